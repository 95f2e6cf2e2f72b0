// The debugger's write trace, vertical-blank ring and iteration count.
#include "tools/rdb.h"

#include <cstdio>
#include <sys/mman.h>
#include <unistd.h>

#include "core/voskodemu.h"
#include "runtime/cpu.h"
#include "runtime/game_ram.h"
#include "tools/cmd_server.h"
#include "tools/work_ram.h"

int32_t g_rdb_resume_now = 0;

struct rdb_range {
    uint32_t lo, hi;
};

// The write trace; slots are the free-running write index masked to the ring.
struct rdb_trace {
    uint32_t active;
    int32_t range_count;
    rdb_range ranges[RDB_MAX_RANGES];
    uint32_t write_index;
    uint32_t fill_count;
    uint32_t snap_start;
    uint32_t snap_count;
    uint32_t snap_active;
    uint32_t tap_installed;
    VoskODEmu_WriteTraceFn prev_hook;
};

// The trace's entries (20 MiB), apart from its bookkeeping so that they start on a page.
alignas(4096) static rdb_write_entry s_ring[RDB_RING_SIZE];
static bool s_ring_backed;

// Backs the trace with memory once: asks for huge pages where the system gives them on
// request, then writes one byte of every page.
static void ring_back_with_memory() {
    if (s_ring_backed) return;
    s_ring_backed = true;
    const uintptr_t huge = 2u << 20;
    uintptr_t begin = (reinterpret_cast<uintptr_t>(s_ring) + huge - 1) & ~(huge - 1);
    uintptr_t end = (reinterpret_cast<uintptr_t>(s_ring) + sizeof s_ring) & ~(huge - 1);
#ifdef MADV_HUGEPAGE
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
    long page = sysconf(_SC_PAGESIZE);
    if (page <= 0) page = 4096;
    volatile uint8_t* bytes = reinterpret_cast<volatile uint8_t*>(s_ring);
    for (size_t i = 0; i < sizeof s_ring; i += static_cast<size_t>(page)) bytes[i] = 0;
}

struct rdb_fires {
    uint32_t write_index;
    uint32_t fill_count;
    uint32_t snap_start;
    uint32_t snap_count;
    uint32_t snap_active;
    rdb_vbla_entry entries[RDB_VBLA_RING_SIZE];
};

static rdb_trace s_rdb;
static rdb_fires s_fires;
static uint64_t s_iterate_count = 0;

void rdb_bus_tap(uint32_t address, uint8_t value, uint32_t cycle) {
    if (s_rdb.prev_hook) s_rdb.prev_hook(address, value, cycle);
    if (!s_rdb.active) return;
    uint32_t a = address & 0xFFFFFF;
    if (s_rdb.range_count != 0) {
        bool hit = false;
        for (int i = 0; i < s_rdb.range_count; i++) {
            if (s_rdb.ranges[i].lo <= a && a <= s_rdb.ranges[i].hi) {
                hit = true;
                break;
            }
        }
        if (!hit) return;
    }
    rdb_write_entry& e = s_ring[s_rdb.write_index & (RDB_RING_SIZE - 1)];
    e.f = cmd_server_current_frame();
    e.vint = work_ram_long(INTERNAL_FRAME & 0xFFFF);
    e.adr_val = a << 8 | value;
    e.func = g_rdb_current_func;
    e.caller = cmd_server_stack_read32(g_cpu.A[7]);
    s_rdb.write_index++;
    if (s_rdb.fill_count < RDB_RING_SIZE) s_rdb.fill_count++;
}

void rdb_install_bus_tap() {
    if (s_rdb.tap_installed) return;
    ring_back_with_memory();
    s_rdb.prev_hook = g_mem_write_trace_fn;
    g_mem_write_trace_fn = rdb_bus_tap;
    s_rdb.tap_installed = 1;
}

void rdb_uninstall_bus_tap() {
    if (!s_rdb.tap_installed) return;
    if (g_mem_write_trace_fn == rdb_bus_tap) g_mem_write_trace_fn = s_rdb.prev_hook;
    s_rdb.prev_hook = nullptr;
    s_rdb.tap_installed = 0;
}

void rdb_autostart() {
    if (s_rdb.tap_installed) return;
    if (s_rdb.range_count < RDB_MAX_RANGES) {
        s_rdb.ranges[s_rdb.range_count].lo = WORK_RAM_START;
        s_rdb.ranges[s_rdb.range_count].hi = 0xFFFFFF;
        s_rdb.range_count++;
        s_rdb.active = 1;
        rdb_install_bus_tap();
    }
}

int rdb_add_range(uint32_t a, uint32_t b) {
    if (s_rdb.range_count >= RDB_MAX_RANGES) return 0;
    // The ends are ordered after masking, so that a range never ends below its start.
    a &= 0xFFFFFF;
    b &= 0xFFFFFF;
    s_rdb.ranges[s_rdb.range_count].lo = a < b ? a : b;
    s_rdb.ranges[s_rdb.range_count].hi = a < b ? b : a;
    s_rdb.range_count++;
    s_rdb.active = 1;
    rdb_install_bus_tap();
    return 1;
}

void rdb_reset() {
    s_rdb.active = 0;
    s_rdb.range_count = 0;
    s_rdb.write_index = 0;
    s_rdb.fill_count = 0;
    s_rdb.snap_start = 0;
    s_rdb.snap_count = 0;
    s_rdb.snap_active = 0;
    rdb_uninstall_bus_tap();
}

int rdb_range_count() { return s_rdb.range_count; }

int rdb_range_get(int index, uint32_t* lo, uint32_t* hi) {
    if (index < 0 || index >= s_rdb.range_count) return 0;
    if (lo) *lo = s_rdb.ranges[index].lo;
    if (hi) *hi = s_rdb.ranges[index].hi;
    return 1;
}

void rdb_snapshot_begin() {
    s_rdb.snap_start = s_rdb.fill_count < RDB_RING_SIZE ? 0 : (s_rdb.write_index & (RDB_RING_SIZE - 1));
    s_rdb.snap_count = s_rdb.fill_count;
    s_rdb.snap_active = 1;
}

void rdb_snapshot_end() { s_rdb.snap_active = 0; }

uint32_t rdb_snapshot_count() { return s_rdb.snap_active ? s_rdb.snap_count : 0; }

int rdb_format_entry(uint32_t i, char* buf, uint32_t size) {
    if (!s_rdb.snap_active || i >= s_rdb.snap_count) return -1;
    const rdb_write_entry& e = s_ring[(s_rdb.snap_start + i) & (RDB_RING_SIZE - 1)];
    int n = snprintf(buf, size,
                     "{\"f\":%u,\"vint\":%u,\"adr\":\"0x%06X\",\"val\":\"0x%02X\",\"w\":1,\"func\":\"0x%06X\",\"caller\":"
                     "\"0x%06X\"}",
                     e.f, e.vint, e.adr_val >> 8, e.adr_val & 0xFF, e.func & 0xFFFFFF, e.caller & 0xFFFFFF);
    if (n < 0 || static_cast<uint32_t>(n) >= size) return -1;
    return n;
}

void rdb_record_vbla_fire(uint32_t acc, uint64_t game, uint8_t reason) {
    rdb_vbla_entry& e = s_fires.entries[s_fires.write_index & (RDB_VBLA_RING_SIZE - 1)];
    e.wall = cmd_server_current_frame();
    e.acc = acc;
    e.game = game;
    e.reason = reason;
    s_fires.write_index++;
    if (s_fires.fill_count < RDB_VBLA_RING_SIZE) s_fires.fill_count++;
}

void rdb_vbla_snapshot_begin() {
    s_fires.snap_start =
        s_fires.fill_count < RDB_VBLA_RING_SIZE ? 0 : (s_fires.write_index & (RDB_VBLA_RING_SIZE - 1));
    s_fires.snap_count = s_fires.fill_count;
    s_fires.snap_active = 1;
}

void rdb_vbla_snapshot_end() { s_fires.snap_active = 0; }

uint32_t rdb_vbla_snapshot_count() { return s_fires.snap_active ? s_fires.snap_count : 0; }

int rdb_vbla_format_entry(uint32_t i, char* buf, uint32_t size) {
    if (!s_fires.snap_active || i >= s_fires.snap_count) return -1;
    const rdb_vbla_entry& e = s_fires.entries[(s_fires.snap_start + i) & (RDB_VBLA_RING_SIZE - 1)];
    int n = snprintf(buf, size, "{\"wall\":%u,\"acc\":%u,\"game\":%llu,\"reason\":%u}", e.wall, e.acc,
                     static_cast<unsigned long long>(e.game), static_cast<unsigned>(e.reason));
    if (n < 0 || static_cast<uint32_t>(n) >= size) return -1;
    return n;
}

void rdb_record_iterate(int) { s_iterate_count++; }
uint64_t rdb_iterate_count() { return s_iterate_count; }
uint64_t rdb_native_insn_count() { return g_native_insn_count; }
uint64_t rdb_oracle_insn_count() { return 0; }
