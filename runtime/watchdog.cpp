// Watchdogs, traps and the runtime's save-state record.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/bus.h"
#include "runtime/cpu.h"
#include "runtime/glue.h"
#include "runtime/glue_state.h"

static const uint32_t BUS_WATCHDOG_LIMIT = 10000000;

static const char* kind_name(uint8_t kind) {
    static const char* const names[] = {"R8", "R16", "R32", "W8", "W16", "W32"};
    return kind < 6 ? names[kind] : "??";
}

void watchdog_check(uint32_t address, int is_write) {
    s_glue.bus_watchdog_count += 1;
    if (s_glue.bus_watchdog_count < BUS_WATCHDOG_LIMIT) return;
    char text[96];
    snprintf(text, sizeof text, "watchdog: %u bus accesses without yield", BUS_WATCHDOG_LIMIT);
    glue_report_crash(text, address, is_write);
    uint64_t total = g_bus_access_total;
    uint32_t n = total < BUS_RING_SIZE ? (uint32_t)total : (uint32_t)BUS_RING_SIZE;
    fprintf(stderr, "\n  Bus ring (last %u of %llu accesses):\n", n, (unsigned long long)total);
    for (uint32_t i = 0; i < n; i++) {
        const bus_access_entry& e = bus_access_ring[(g_bus_ring_pos - n + i) % BUS_RING_SIZE];
        fprintf(stderr, "    [%2u] %s $%06X\n", i, kind_name(e.kind), e.address);
    }
    glue_fatal_exit();
}

static void trap_abort(uint32_t vector, uint32_t pc, uint32_t opcode) {
    fprintf(stderr, "[ILLEGAL] m68k trap vec=%u pc=%06X opcode=%04X \xE2\x80\x94 abort\n", vector, pc & 0xFFFFFFu,
            opcode & 0xFFFFu);
    glue_before_exit();
    abort();
}

void m68k_illegal_trap(uint32_t pc, uint16_t opcode) {
    uint32_t vector = 4;
    if ((opcode & 0xF000) == 0xA000) vector = 10;
    else if ((opcode & 0xF000) == 0xF000) vector = 11;
    trap_abort(vector, pc, opcode);
}

void m68k_trap_vector(uint32_t vector) { trap_abort(vector, g_cpu.PC, 0); }

// ---------------------------------------------------------------------------------------
// The save-state record: the register file (76 bytes), g_frame_count, the accumulator
// and the vertical-blank threshold, in host byte order.

void glue_state_record(uint8_t out[GLUE_STATE_RECORD_SIZE]) {
    memcpy(out, &g_cpu, sizeof g_cpu);
    memcpy(out + 76, &g_frame_count, 8);
    memcpy(out + 84, &g_cycle_accumulator, 4);
    memcpy(out + 88, &g_vblank_threshold, 4);
}

int glue_apply_state_record(const uint8_t* record, uint32_t size) {
    if (!record || size != GLUE_STATE_RECORD_SIZE) return 0;
    uint32_t threshold;
    memcpy(&threshold, record + 88, 4);
    if (threshold == 0) return 0;
    memcpy(&g_cpu, record, sizeof g_cpu);
    memcpy(&g_frame_count, record + 76, 8);
    memcpy(&g_cycle_accumulator, record + 84, 4);
    g_vblank_threshold = threshold;
    return 1;
}

void glue_save_state(FILE* file) {
    uint8_t record[GLUE_STATE_RECORD_SIZE];
    glue_state_record(record);
    fwrite(record, 1, sizeof record, file);
}

// All or nothing: a record cut short, followed by further bytes, or holding a threshold of
// 0 changes nothing and fails.
int glue_load_state(FILE* file) {
    uint8_t record[GLUE_STATE_RECORD_SIZE];
    size_t got = fread(record, 1, sizeof record, file);
    if (got != sizeof record) return 0;
    int extra = fgetc(file);
    if (extra != EOF) {
        ungetc(extra, file);
        return 0;
    }
    return glue_apply_state_record(record, GLUE_STATE_RECORD_SIZE);
}
