// Runtime start-up and shutdown, the game fiber's body and its restart, the stack watch,
// and the runtime's views of the ROM image and of work RAM.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/voskodemu.h"
#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "runtime/game_record.h"
#include "runtime/glue.h"
#include "runtime/glue_state.h"
#include "runtime/translated.h"

glue_state s_glue;
glue_hooks g_glue_hooks;
uint8_t g_rom[GLUE_ROM_MAX];
uint32_t g_rom_size;
int32_t g_step2_active;

enum : uint32_t {
    GAME_STACK_COMMIT = 1048576,
    GAME_STACK_RESERVE = 33554432,
};
static const size_t STACK_REPORT_STEP = 1024 * 1024;
static const size_t STACK_RUNAWAY = 28u * 1024 * 1024;

static void game_fiber_func(void*);

uint16_t glue_rom_word(uint32_t address) {
    uint32_t a = address & 0xFFFFFEu;
    if (a + 1 >= g_rom_size) return 0;
    return (uint16_t)((g_rom[a] << 8) | g_rom[a + 1]);
}

uint16_t glue_work_ram_word(uint32_t address) {
    if (!s_glue.core) return 0;
    return s_glue.core->work_ram[(address & 0xFFFFu) >> 1];
}

uint8_t glue_work_ram_byte(uint32_t address) {
    uint16_t w = glue_work_ram_word(address);
    return (address & 1) ? (uint8_t)w : (uint8_t)(w >> 8);
}

void glue_report_crash(const char* reason, uint32_t last_addr, int is_write) {
    // The frame logs are buffered: they hold every frame up to the crash before it is told.
    fflush(nullptr);
    if (g_glue_hooks.crash_report) {
        g_glue_hooks.crash_report(reason, &g_cpu, last_addr, is_write, g_frame_count);
        return;
    }
    fprintf(stderr, "[crash] frame=%llu reason: %s\n", (unsigned long long)g_frame_count, reason);
    fflush(stderr);
}

void glue_before_exit(void) {
    static int ran;
    if (!ran) {
        ran = 1;
        if (g_glue_hooks.exiting) g_glue_hooks.exiting();
    }
    // Every output stream, the buffered frame logs included: an abort writes none of them.
    fflush(nullptr);
}

void glue_exit(int status) {
    glue_before_exit();
    exit(status);
}

void glue_fatal_exit(void) { glue_exit(2); }

int glue_is_ready(void) { return s_glue.ready; }

static void setup_bus_context(VoskODEmu* core) {
    memset(&s_glue.bus_context, 0, sizeof s_glue.bus_context);
    s_glue.bus_context.state = core;
    if (core) {
        s_glue.bus_context.z80.countdown = &core->z80_countdown;
        s_glue.bus_context.m68k.countdown = &core->m68k_dma_countdown;
    }
}

static bool create_game_fiber(void) {
    s_glue.game_fiber = fiber_create(GAME_STACK_COMMIT, GAME_STACK_RESERVE, game_fiber_func, nullptr);
    return s_glue.game_fiber != nullptr;
}

void glue_init(VoskODEmu* core, const uint8_t* rom, uint32_t size) {
    s_glue.core = core;
    setup_bus_context(core);
    // The game runs in the core's 68000 slot.
    g_voskodemu_hooks.m68k_bus = glue_set_callbacks;
    g_voskodemu_hooks.m68k_run = glue_run_game_chunk;
    g_voskodemu_hooks.m68k_interrupt = glue_handle_interrupt;
    if (rom && size) {
        uint32_t n = size < (uint32_t)GLUE_ROM_MAX ? size : (uint32_t)GLUE_ROM_MAX;
        memcpy(g_rom, rom, n);
        if (n < GLUE_ROM_MAX) memset(g_rom + n, 0, GLUE_ROM_MAX - n);
        g_rom_size = n;
    }
    g_step2_active = 1;
    s_glue.z80_poll.address = 0xFFFFFFFFu;
    s_glue.spin_read.address = 0xFFFFFFFFu;
    // A second start replaces the game fiber and keeps the host fiber.
    if (s_glue.game_fiber) {
        fiber_destroy(s_glue.game_fiber);
        s_glue.game_fiber = nullptr;
    }
    s_glue.ready = 0;
    if (!s_glue.host_fiber) {
        s_glue.host_fiber = fiber_convert_thread();
        if (!s_glue.host_fiber) {
            fprintf(stderr, "glue: fiber_convert_thread failed\n");
            return;
        }
    }
    s_glue.restart_address = 0;
    if (!create_game_fiber()) {
        fprintf(stderr, "glue: fiber_create failed\n");
        return;
    }
    s_glue.ready = 1;
    fprintf(stderr, "[fiber] game stack reserve=%u commit=%u bytes\n", (unsigned)GAME_STACK_RESERVE,
            (unsigned)GAME_STACK_COMMIT);
}

void glue_shutdown(void) {
    if (s_glue.game_fiber) fiber_destroy(s_glue.game_fiber);
    s_glue.game_fiber = nullptr;
    if (s_glue.host_fiber) fiber_revert_thread();
    s_glue.host_fiber = nullptr;
    s_glue.ready = 0;
}

void glue_restart_game_fiber(uint32_t address) {
    if (!s_glue.host_fiber) return;
    // Only the host may discard the game fiber's stack.
    if (fiber_current() != s_glue.host_fiber) return;
    if (s_glue.game_fiber) fiber_destroy(s_glue.game_fiber);
    s_glue.game_fiber = nullptr;
    s_glue.ready = 0;
    s_glue.waiting_for_vblank = 0;
    s_glue.parked_for_break = 0;
    s_glue.chunk_running = 0;
    s_glue.in_interrupt = 0;
    s_glue.chunk_budget = 0;
    s_glue.bus_watchdog_count = 0;
    s_glue.vblank_fired = 0;
    s_glue.vblank_serviced = 0;
    g_cycle_accumulator = 0;
    g_audio_cycle_counter = 0;
    s_glue.stack_base = nullptr;
    s_glue.stack_reported = 0;
    // Nothing of the discarded fiber's control flow survives: no open dispatch frame, no
    // discarded return addresses, no pending unwind.
    *g_rte_pending_ptr = 0;
    g_rte_pending_ptr = &s_glue.base_unwind_flag;
    s_glue.base_unwind_flag = 0;
    s_glue.interrupt_unwind_flag = 0;
    g_recomp_tail_frame = nullptr;
    g_split_sp_popped = 0;
    s_glue.restart_address = address & 0xFFFFFFu;
    if (!create_game_fiber()) {
        fprintf(stderr, "glue: fiber_create failed\n");
        s_glue.restart_address = 0;
        return;
    }
    s_glue.ready = 1;
    fprintf(stderr, "[fiber] restarted game fiber at $%06X\n", s_glue.restart_address);
}

static void game_fiber_func(void*) {
    char base_marker = 0;
    s_glue.stack_base = &base_marker;
    s_glue.stack_reported = 0;
    const char* name = g_game_spec.short_name ? g_game_spec.short_name : "";
    if (s_glue.restart_address) {
        uint32_t a = s_glue.restart_address;
        s_glue.restart_address = 0;
        g_cpu.A[7] = g_game_layout.stack_top;
        recomp_call_addr(a);
        // The fiber body is the call site of the restarted routine: an unwind it left
        // (a dropped return address, or RTE, at its top level) ends here, and must not
        // stop the dispatcher's drain after its first piece.
        *g_rte_pending_ptr = 0;
        g_split_sp_popped = 0;
        if (g_game_spec.dispatcher_address) {
            fprintf(stderr, "[GAME] %s resume loop returned at $%06X; continuing at dispatcher $%06X\n", name, a,
                    g_game_spec.dispatcher_address);
            recomp_call_addr(g_game_spec.dispatcher_address);
            fprintf(stderr, "[GAME] %s resume/dispatch returned unexpectedly!\n", name);
        }
    } else {
        g_cpu.A[7] = ((uint32_t)g_rom[0] << 24) | ((uint32_t)g_rom[1] << 16) | ((uint32_t)g_rom[2] << 8) | g_rom[3];
        g_cpu.SR = 0x2700;
        if (g_game_spec.entry_hook) g_game_spec.entry_hook();
        fprintf(stderr, "[GAME] %s entry point returned unexpectedly!\n", name);
    }
    for (;;) fiber_switch(s_glue.host_fiber);
}

void glue_yield_to_host(const char* reason) {
    if (!s_glue.host_fiber || fiber_current() == s_glue.host_fiber) return;
    char position = 0;
    game_stack_note(reason, &position);
    fiber_switch(s_glue.host_fiber);
}

void game_stack_note(const char* reason, const void* position) {
    if (!s_glue.stack_base) return;
    const char* p = (const char*)position;
    size_t used = p < s_glue.stack_base ? (size_t)(s_glue.stack_base - p) : (size_t)(p - s_glue.stack_base);
    if (used >= STACK_RUNAWAY || used >= s_glue.stack_reported + STACK_REPORT_STEP) {
        fprintf(stderr, "[STACK] reason=%s used=%zu frame=%llu a7=%06X vblank_service=%d\n", reason, used,
                (unsigned long long)g_frame_count, g_cpu.A[7] & 0xFFFFFFu, (int)s_glue.in_interrupt);
        s_glue.stack_reported = used;
    }
    if (used >= STACK_RUNAWAY) {
        char text[160];
        snprintf(text, sizeof text, "game fiber stack runaway: %zu bytes used at %s", used, reason);
        const bus_access_entry& last = bus_access_ring[(g_bus_ring_pos + BUS_RING_SIZE - 1) % BUS_RING_SIZE];
        glue_report_crash(text, last.address, last.kind >= BUS_W8);
        glue_fatal_exit();
    }
}
