// Frame synchronisation: the game's chunks inside the core's frame walk, the vertical- and
// horizontal-blank services, the cycle check in the two pacing modes, the wait for
// vertical blank, interrupt polls, the debugger park and the per-frame calls of the loop.
#include <cstdio>
#include <cstring>

#include "core/voskodemu.h"
#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "runtime/game_record.h"
#include "runtime/glue.h"
#include "runtime/glue_state.h"
#include "runtime/translated.h"


int32_t g_pacing_mode = PACING_FIBER;
uint64_t g_frame_count;
uint64_t g_cvblank_fires_total;
pace_snapshot g_pace_snap;
FILE* g_yield_log_file;

enum : uint32_t {
    CYCLES_PER_FRAME = 127856,        // 262 lines of 488 cycles
    INTERRUPT_RAM_WINDOW = 256,
    CVBLANK_REPORTS = 50,
    FRAMELOG_FRAMES = 10000,
};
static const uint64_t INSN_WATCHDOG_LIMIT = 20000000;

static FILE* s_framelog;
static uint64_t s_snap_insns;
static uint64_t s_snap_bus;

static inline uint32_t interrupt_mask() { return (g_cpu.SR >> 8) & 7; }

static void clear_frame_positions(void) {
    g_hybrid_cycle_counter = 0;
    SyncContext& c = s_glue.bus_context;
    c.m68k_done = 0;
    c.m68k_base = 0;
    c.fm_position = 0;
    c.psg_position = 0;
    c.pcm_position = 0;
    c.io_position[0] = c.io_position[1] = c.io_position[2] = 0;
}

void glue_reset_frame_sync(void) { clear_frame_positions(); }

void glue_run_game_frame(void) { s_glue.waiting_for_vblank = 0; }

void glue_set_callbacks(const Vosk68000_ReadWriteCallbacks*) {}
void glue_signal_vblank(void) {}
void glue_signal_hblank(void) {}
void glue_wait_vblank_done(void) {}

void glue_run_game_chunk(uint32_t cycles) {
    if (!s_glue.ready || !s_glue.game_fiber || s_glue.waiting_for_vblank || s_glue.parked_for_break) return;
    // Only the host hands out chunks; a request reaching the game fiber itself (through a
    // bus access that brings the core's devices up to date) leaves the running chunk alone.
    if (fiber_current() == s_glue.game_fiber) return;
    s_glue.chunk_budget = (int32_t)cycles;
    s_glue.chunk_running = 1;
    s_glue.insn_mark = g_native_insn_count;
    fiber_switch(s_glue.game_fiber);
    s_glue.insn_mark = g_native_insn_count;
    s_glue.chunk_running = 0;
}

// ---------------------------------------------------------------------------------------
// Interrupt handlers run on a private stack with the register file and the RAM window below
// that stack saved before and restored after; the handler's final RTE ends its call chain.

struct handler_save {
    m68k_register_file regs;
    uint16_t window[INTERRUPT_RAM_WINDOW / 2];
    uint32_t window_start;
    int32_t split_sp_popped;
};

static void handler_enter(handler_save& s, uint32_t stack) {
    s.regs = g_cpu;
    s.window_start = (stack - INTERRUPT_RAM_WINDOW) & 0xFFFFu;
    if (s_glue.core)
        for (uint32_t i = 0; i < INTERRUPT_RAM_WINDOW / 2; i++)
            s.window[i] = s_glue.core->work_ram[((s.window_start >> 1) + i) & 0x7FFFu];
    // The handler starts a call chain of its own: the interrupted routine's count of
    // discarded return addresses is not the handler's.
    s.split_sp_popped = g_split_sp_popped;
    g_split_sp_popped = 0;
    g_cpu.A[7] = stack;
    s_glue.in_interrupt = 1;
    *g_rte_pending_ptr = 0;
    s_glue.interrupt_unwind_flag = 0;
    g_rte_pending_ptr = &s_glue.interrupt_unwind_flag;
}

static void handler_leave(handler_save& s) {
    s_glue.base_unwind_flag = 0;
    s_glue.interrupt_unwind_flag = 0;
    g_rte_pending_ptr = &s_glue.base_unwind_flag;
    s_glue.in_interrupt = 0;
    g_split_sp_popped = s.split_sp_popped;
    if (s_glue.core)
        for (uint32_t i = 0; i < INTERRUPT_RAM_WINDOW / 2; i++)
            s_glue.core->work_ram[((s.window_start >> 1) + i) & 0x7FFFu] = s.window[i];
    g_cpu = s.regs;
}

void fire_vblank_handler_once(void) {
    s_glue.vblank_fired = 1;
    g_cvblank_fires_total += 1;
    if (s_glue.fire_reports < (int32_t)CVBLANK_REPORTS) {
        s_glue.fire_reports += 1;
        fprintf(stderr, "[CVBLANK] fired at cycle %u (frame %llu) [#%llu]\n", g_cycle_accumulator,
                (unsigned long long)g_frame_count, (unsigned long long)g_cvblank_fires_total);
    }
    int masked = interrupt_mask() >= 6;
    if (g_glue_hooks.vblank_fired) g_glue_hooks.vblank_fired(g_cycle_accumulator, g_frame_count, (uint8_t)masked);
    if (masked) return;

    handler_save save;
    handler_enter(save, g_game_layout.vblank_stack);
    uint32_t saved_accumulator = g_cycle_accumulator;
    uint8_t saved_in_vblank = 0;
    if (s_glue.core) {
        saved_in_vblank = s_glue.core->vdp.state.in_vblank;
        s_glue.core->vdp.state.in_vblank = 1;
    }
    if (g_game_spec.vblank_hook) g_game_spec.vblank_hook();
    s_glue.vblank_serviced = 1;
    if (s_glue.core) s_glue.core->vdp.state.in_vblank = saved_in_vblank;
    g_cycle_accumulator = saved_accumulator;
    handler_leave(save);
}

void glue_handle_interrupt(int level) {
    if (!s_glue.ready || s_glue.in_interrupt) return;
    if (level == 4) {
        if (interrupt_mask() > 3) return;
        handler_save save;
        handler_enter(save, g_game_layout.interrupt_stack);
        if (g_game_spec.hblank_hook) g_game_spec.hblank_hook();
        handler_leave(save);
    } else if (level == 6) {
        if (!s_glue.waiting_for_vblank || interrupt_mask() > 5) return;
        handler_save save;
        handler_enter(save, g_game_layout.interrupt_stack);
        if (g_game_spec.vblank_hook) g_game_spec.vblank_hook();
        handler_leave(save);
        s_glue.waiting_for_vblank = 0;
    }
}

// ---------------------------------------------------------------------------------------
// The cycle check.

uint32_t glue_check_vblank(uint32_t value) {
    uint64_t run = g_native_insn_count - s_glue.insn_mark;
    if (run >= INSN_WATCHDOG_LIMIT) {
        char text[160];
        snprintf(text, sizeof text, "instruction watchdog: %llu native insns without yielding (func=$%06X)",
                 (unsigned long long)run, g_rdb_current_func & 0xFFFFFFu);
        glue_report_crash(text, 0, 0);
        glue_fatal_exit();
    }
    if (s_glue.in_interrupt) return value;
    // A threshold of 0 would keep every instruction due; it is never accepted.
    if (g_vblank_threshold == 0) g_vblank_threshold = M68K_DEFAULT_VBLANK_THRESHOLD;
    if (g_pacing_mode == PACING_ACCURATE) {
        if (!s_glue.vblank_fired && g_cycle_accumulator >= g_vblank_threshold) fire_vblank_handler_once();
        if (g_cycle_accumulator >= CYCLES_PER_FRAME) {
            g_cycle_accumulator -= CYCLES_PER_FRAME;
            s_glue.waiting_for_vblank = 1;
            if (s_glue.host_fiber && fiber_current() != s_glue.host_fiber) fiber_switch(s_glue.host_fiber);
        }
    } else {
        while (g_cycle_accumulator >= g_vblank_threshold) {
            g_cycle_accumulator -= g_vblank_threshold;
            if (!s_glue.vblank_fired) fire_vblank_handler_once();
        }
    }
    return value;
}

// ---------------------------------------------------------------------------------------
// The game's waits.

uint32_t glue_yield_for_vblank(uint32_t value) {
    if (s_glue.in_interrupt) return value;
    s_glue.bus_watchdog_count = 0;
    if (g_yield_log_file) {
        uint32_t counter = m68k_read32(g_game_layout.frame_counter_addr);
        uint32_t routine = m68k_read8(g_game_layout.vint_routine_addr);
        fprintf(g_yield_log_file, "%llu %u %u %u\n", (unsigned long long)g_frame_count, g_cycle_accumulator, counter,
                routine);
    }
    if (g_game_layout.stack_top && g_cpu.A[7] > g_game_layout.stack_top) g_cpu.A[7] = g_game_layout.stack_top;
    s_glue.waiting_for_vblank = 1;
    glue_yield_to_host("WaitForVint");
    if (!s_glue.vblank_fired) {
        if (g_cycle_accumulator < g_vblank_threshold) g_cycle_accumulator = g_vblank_threshold;
        glue_check_vblank(0);
        s_glue.vblank_fired = 1;
    }
    if (g_pacing_mode == PACING_FIBER) g_cycle_accumulator = 0;
    if (g_game_spec.after_wait_hook && g_game_layout.after_wait_flag_addr &&
        m68k_read16(g_game_layout.after_wait_flag_addr) != 0) {
        m68k_register_file saved = g_cpu;
        g_game_spec.after_wait_hook();
        g_cpu = saved;
    }
    return value;
}

uint32_t glue_yield_for_interrupt_poll(uint32_t value) {
    if (s_glue.in_interrupt || !s_glue.host_fiber) return value;
    s_glue.bus_watchdog_count = 0;
    glue_yield_to_host("irq-poll");
    return value;
}

void glue_yield_for_break(void) {
    s_glue.parked_for_break = 1;
    if (s_glue.host_fiber && fiber_current() != s_glue.host_fiber) fiber_switch(s_glue.host_fiber);
    s_glue.parked_for_break = 0;
}

int glue_game_yielded_for_break(void) { return s_glue.parked_for_break; }

void glue_resume_from_break(void) {
    if (s_glue.ready && s_glue.game_fiber) fiber_switch(s_glue.game_fiber);
}

// ---------------------------------------------------------------------------------------
// End of the host frame.

static void write_frame_state_line(void) {
    if (!s_framelog) s_framelog = fopen("framelog_step2.txt", "w");
    if (!s_framelog || g_frame_count >= FRAMELOG_FRAMES) return;
    const game_layout& l = g_game_layout;
    uint32_t fcnt = ((uint32_t)glue_work_ram_word(l.frame_counter_addr) << 16) | glue_work_ram_word(l.frame_counter_addr + 2);
    fprintf(s_framelog, "F%03llu mode=%02X vbl=%02X cnt=%04X scrl=%04X plc=%04X fcnt=%08X obj0=%02X/%02X\n",
            (unsigned long long)g_frame_count, glue_work_ram_byte(l.game_mode_addr), glue_work_ram_byte(l.vint_routine_addr),
            glue_work_ram_word(0xFFF628), glue_work_ram_word(0xFFF700), glue_work_ram_word(0xFFF680), fcnt,
            glue_work_ram_byte(l.player_object_addr), glue_work_ram_byte(l.player_object_addr + 1));
    // Buffered: written out as the buffer fills, at exit, and before a crash report.
}

void glue_service_vblank(void) {
    s_glue.waiting_for_vblank = 0;
    clear_frame_positions();
    write_frame_state_line();
    g_frame_count += 1;
}

void glue_end_of_wall_frame(void) {
    if (!s_glue.vblank_fired) {
        if (g_cycle_accumulator < g_vblank_threshold) g_cycle_accumulator = g_vblank_threshold;
        glue_check_vblank(0);
    }
    g_pace_snap.insns = g_native_insn_count - s_snap_insns;
    g_pace_snap.bus_accesses = g_bus_access_total - s_snap_bus;
    g_pace_snap.audio_cycles = g_audio_cycle_counter;
    g_pace_snap.vblank_serviced = s_glue.vblank_serviced;
    s_snap_insns = g_native_insn_count;
    s_snap_bus = g_bus_access_total;
    s_glue.vblank_fired = 0;
    s_glue.vblank_serviced = 0;
    if (g_glue_hooks.frame_ended) g_glue_hooks.frame_ended();
    g_audio_cycle_counter = 0;
}
