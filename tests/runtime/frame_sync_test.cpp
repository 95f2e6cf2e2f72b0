// The game fiber inside host frames: chunks, the wait for vertical blank, the vertical-
// and horizontal-blank services with their register and RAM-window restores, both pacing
// modes, interrupt masks, and restarting the fiber.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "runtime/game_record.h"
#include "runtime/glue.h"
#include "runtime/glue_state.h"
#include "runtime/translated.h"
#include "tests/runtime/test_routines.h"
#include "tests/support/fixture.h"

handler_record g_handler_record;

// ---- Routines ----------------------------------------------------------------------------

uint32_t func_000606(uint32_t);
// Test vertical-blank handler: notes what it sees, calls a routine that drops its return
// address and ends with RTE; its own exit code must then not run.
uint32_t func_000584(uint32_t) {
    g_handler_record.vblank_runs += 1;
    g_handler_record.accumulator_at_entry = g_cycle_accumulator;
    g_handler_record.a7_at_entry = A7;
    g_handler_record.in_interrupt_seen = s_glue.in_interrupt;
    moveq(0x55, D0);                                charge(4);
    JSR(0x00058A, func_000606, 18);
    write16(0xFFFC02, 0xDEAD);                      charge(16);   // exit code
    RTE();
}

// V-int routine: drops its return address, stores into RAM inside and outside the
// interrupt window, then RTE.
uint32_t func_000606(uint32_t) {
    adda_l(4, A7); discard_return();                charge(8);
    write16(0xFFFC00, read16(0xFFFC00) + 1);        charge(20);
    write16(0xFFFD80, 0x5678);                      charge(16);
    move_to_sr(0x2000);                             charge(12);
    RTE();
}

// Test horizontal-blank handler.
uint32_t func_000D0C(uint32_t) {
    g_handler_record.hblank_runs += 1;
    g_handler_record.a7_at_entry = A7;
    moveq(0x66, D1);                                charge(4);
    write16(0xFFFD90, 0x1111);                      charge(16);
    RTE();
}

// The game-mode dispatcher a restarted fiber continues at: two pieces, the first jumping
// to the second.
static int s_dispatcher_runs;
static int s_dispatcher_tail_runs;
uint32_t func_0004B6(uint32_t) {
    s_dispatcher_runs += 1;
    moveq(0, D0);                                   charge(4);
    JMP(0x0004BA);
}
uint32_t func_0004BA(uint32_t) {
    s_dispatcher_tail_runs += 1;
    RTS();
}

// Wait for vertical blank (the translation of the game's wait routine).
uint32_t func_7E1D18(uint32_t v) {
    SR = 0x2300;
    return glue_yield_for_vblank(v);
}

// A game main loop: per frame, D6 cycles of work in steps of 1,000, then the wait.
static uint32_t s_acc_at_wait;
uint32_t func_7E2000(uint32_t) {
    move_l(D6, D5);                                 charge(4);
    return recomp_tail_call(0x7E2010);
}
uint32_t func_7E2010(uint32_t) {
    charge(1000);
    sub_l(1000, D5);                                charge(16);
    if (!Z()) { JMP(0x7E2010); }
    s_acc_at_wait = g_cycle_accumulator;
    JSR(0x7E2020, func_7E1D18, 18);
    add_l(1, D7);                                   charge(8);      // frames completed
    charge(10);
    JMP(0x7E2000);
}

// Work that never waits: 1,000 cycles per instruction.
uint32_t func_7E2100(uint32_t) {
    charge(1000);
    add_l(1, D7);                                   charge(8);
    JMP(0x7E2100);
}

// Restart target that returns: the fiber goes on at the dispatcher.
uint32_t func_7E2200(uint32_t) {
    g_handler_record.a7_at_entry = A7;
    RTS();
}

// Restart targets that end their level with an unwind: a dropped return address, and RTE.
uint32_t func_7E2210(uint32_t) {
    adda_l(4, A7); discard_return();                charge(8);
    RTS();
}
uint32_t func_7E2220(uint32_t) {
    RTE();
}

// Parks itself for the debugger once per pass.
uint32_t func_7E2300(uint32_t) {
    add_l(1, D7);                                   charge(8);
    glue_yield_for_break();
    charge(10);
    JMP(0x7E2300);
}

// ---- Host frames ----------------------------------------------------------------------

static void host_frame(int chunks, uint32_t chunk_cycles) {
    glue_reset_frame_sync();
    glue_run_game_frame();
    for (int i = 0; i < chunks; i++) glue_run_game_chunk(chunk_cycles);
    glue_service_vblank();
    glue_end_of_wall_frame();
}

class FrameSync : public ::testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x1000);
        fixture_reset();
        g_handler_record = handler_record{};
        s_dispatcher_runs = 0;
        s_dispatcher_tail_runs = 0;
    }
    void TearDown() override { g_pacing_mode = PACING_FIBER; }
};

TEST_F(FrameSync, HandlerRunsWithRegistersAndRamWindowRestored) {
    for (int i = 0; i < 8; i++) g_cpu.D[i] = 0x100 + i;
    g_cpu.A[7] = 0xFFF000;
    g_cpu.SR = 0x2300;
    g_cpu.PC = 0x4444;
    m68k_register_file before = g_cpu;
    fixture_ram_write16(0xFFFD80, 0x4242);
    g_cycle_accumulator = 5000;

    fire_vblank_handler_once();

    EXPECT_EQ(g_handler_record.vblank_runs, 1);
    EXPECT_EQ(g_handler_record.a7_at_entry, 0xFFFE00u);
    EXPECT_EQ(g_handler_record.in_interrupt_seen, 1);
    EXPECT_EQ(fixture_ram_read16(0xFFFC00), 1u);      // outside the window: stays
    EXPECT_EQ(fixture_ram_read16(0xFFFC02), 0u);      // the handler's exit code did not run
    EXPECT_EQ(fixture_ram_read16(0xFFFD80), 0x4242u); // inside the window: undone
    EXPECT_EQ(0, memcmp(&before, &g_cpu, sizeof g_cpu)); // SR and PC popped by RTE do not survive
    EXPECT_EQ(g_cycle_accumulator, 5000u);            // the handler's cycles are not charged
    EXPECT_GT(g_audio_cycle_counter, 0u);             // but they count for audio
    EXPECT_EQ(g_rte_pending_ptr, &s_glue.base_unwind_flag);
    EXPECT_EQ(*g_rte_pending_ptr, 0);
    EXPECT_EQ(s_glue.in_interrupt, 0);
    EXPECT_EQ(s_glue.vblank_serviced, 1);
}

TEST_F(FrameSync, VblankMaskSixOrSevenCountsTheFireWithoutRunningTheHandler) {
    for (uint16_t sr : {0x2600, 0x2700}) {
        s_glue.vblank_fired = 0;
        g_cpu.SR = sr;
        uint64_t fires = g_cvblank_fires_total;
        fire_vblank_handler_once();
        EXPECT_EQ(g_cvblank_fires_total, fires + 1);
        EXPECT_EQ(s_glue.vblank_fired, 1);
        EXPECT_EQ(g_handler_record.vblank_runs, 0);
    }
}

TEST_F(FrameSync, HandlerRunsAtTheInstructionThatCrossesTheThreshold) {
    g_cpu.SR = 0x2300;
    g_cycle_accumulator = g_vblank_threshold - 10;
    charge(4);
    EXPECT_EQ(g_handler_record.vblank_runs, 0);
    charge(4);
    EXPECT_EQ(g_handler_record.vblank_runs, 0);
    charge(4);  // 109,314: crosses
    EXPECT_EQ(g_handler_record.vblank_runs, 1);
    EXPECT_EQ(g_handler_record.accumulator_at_entry, 2u);  // fiber mode: the threshold was subtracted
    EXPECT_EQ(g_cycle_accumulator, 2u);
    g_cycle_accumulator = g_vblank_threshold;
    charge(4);  // already fired in this host frame: only the subtraction
    EXPECT_EQ(g_handler_record.vblank_runs, 1);
    EXPECT_EQ(g_cycle_accumulator, 4u);
}

TEST_F(FrameSync, CalleeCrossingTheThresholdRunsTheHandlerBeforeTheJsrCharge) {
    g_cpu.SR = 0x2300;
    g_cycle_accumulator = g_vblank_threshold - 10;
    fixture_call(0x7E0000);  // callee chain charges 28, then 18, 18, 8, 16
    EXPECT_EQ(g_handler_record.vblank_runs, 1);
    // The crossing happened inside the dropper (at +12 of its 28), before any JSR charge.
    EXPECT_EQ(g_handler_record.accumulator_at_entry, 2u);
    EXPECT_EQ(g_cycle_accumulator, 2u + 16u + 18u + 18u + 8u + 16u);
}

TEST_F(FrameSync, UnwindSurvivesAVblankServiceStartedByTheRts) {
    g_cpu.SR = 0x2300;
    g_cpu.A[7] = 0xFFFD00;
    // The dropper charges 8 and 4, then its RTS's 16 crosses the threshold.
    g_cycle_accumulator = g_vblank_threshold - 12 - 10;
    fixture_call_result r = fixture_call(0x7E0000);
    EXPECT_EQ(g_handler_record.vblank_runs, 1);
    EXPECT_EQ(g_cpu.D[6], 0u);  // the middle routine still ended at its JSR
    EXPECT_EQ(g_cpu.D[7], 1u);
    EXPECT_EQ(g_cpu.A[7], 0xFFFD00u);
    EXPECT_FALSE(r.unwound);
}

TEST_F(FrameSync, HblankServiceHonoursTheMaskAndChargesItsCycles) {
    g_cpu.SR = 0x2400;
    glue_handle_interrupt(4);
    EXPECT_EQ(g_handler_record.hblank_runs, 0);
    g_cpu.SR = 0x2300;
    g_cpu.D[1] = 7;
    g_cycle_accumulator = 100;
    fixture_ram_write16(0xFFFD90, 0x2222);
    glue_handle_interrupt(4);
    EXPECT_EQ(g_handler_record.hblank_runs, 1);
    EXPECT_EQ(g_cpu.D[1], 7u);
    EXPECT_EQ(fixture_ram_read16(0xFFFD90), 0x2222u);
    EXPECT_EQ(g_cycle_accumulator, 100u + 4u + 16u + 20u);
    glue_handle_interrupt(2);  // other levels are ignored
    EXPECT_EQ(g_handler_record.hblank_runs, 1);
}

TEST_F(FrameSync, FiberModeRunsTheHandlerOncePerFrameAtTheResume) {
    g_cpu.D[6] = 60000;
    glue_restart_game_fiber(0x7E2000);
    host_frame(4, 100000);
    // The game waited after its 60,000 cycles (60 steps of 1,016 and the 4 of its first
    // instruction); nothing fired during the frame, so the end of the frame forced the
    // handler on the host.
    EXPECT_EQ(s_acc_at_wait, 4u + 60u * 1016u);
    EXPECT_EQ(g_handler_record.vblank_runs, 1);
    for (int f = 2; f <= 5; f++) {
        host_frame(4, 100000);
        EXPECT_EQ(g_handler_record.vblank_runs, f) << "frame " << f;
        EXPECT_EQ(g_cpu.D[7], (uint32_t)(f - 1));
        // The handler ran at the resume, with the accumulator raised to the threshold
        // and the threshold subtracted; then the accumulator restarted at 0, so the wait
        // sees only this frame's work (and the JSR and loop tail after the resume).
        EXPECT_EQ(g_handler_record.accumulator_at_entry, 0u);
        EXPECT_EQ(s_acc_at_wait, 18u + 8u + 10u + 4u + 60u * 1016u);
    }
}

TEST_F(FrameSync, GameRunsInsideTheCoresFrameOneHandlerPerFrame) {
    g_cpu.D[6] = 60000;
    glue_restart_game_fiber(0x7E2000);
    for (int f = 1; f <= 4; f++) {
        fixture_run_frame();
        EXPECT_EQ(g_handler_record.vblank_runs, f) << "frame " << f;
    }
    EXPECT_EQ(g_cpu.D[7], 3u);
    EXPECT_EQ(g_frame_count, 4u);
}

TEST_F(FrameSync, LagFrameCrossesTheThresholdAndTheNextResumeRaisesTheRest) {
    g_cpu.D[6] = 150000;
    g_cpu.SR = 0x2300;
    glue_restart_game_fiber(0x7E2000);
    host_frame(8, 1000000);  // frame 1: 152,404 cycles of work
    EXPECT_EQ(g_handler_record.vblank_runs, 1);
    // 4 + 107 steps of 1,016 + 1,000 = 109,716 is the first charge at or above 109,312.
    EXPECT_EQ(g_handler_record.accumulator_at_entry, 109716u - 109312u);
    // Crossing only subtracted the threshold; the wait left the remainder.
    EXPECT_EQ(s_acc_at_wait, 4u + 150u * 1016u - 109312u);
    host_frame(8, 1000000);  // frame 2: the resume raises it to the threshold and fires
    EXPECT_EQ(g_handler_record.vblank_runs, 2);
    EXPECT_EQ(g_handler_record.accumulator_at_entry, 0u);
    EXPECT_EQ(g_cpu.D[7], 1u);
}

TEST_F(FrameSync, AccurateModeEndsTheGamesFrameAfter127856Cycles) {
    g_pacing_mode = PACING_ACCURATE;
    g_cpu.SR = 0x2300;
    glue_restart_game_fiber(0x7E2100);
    glue_reset_frame_sync();
    glue_run_game_frame();
    glue_run_game_chunk(100000000);
    // The game switched back once its charges reached a whole frame.
    EXPECT_EQ(s_glue.waiting_for_vblank, 1);
    EXPECT_EQ(g_handler_record.vblank_runs, 1);
    // 126 loops of 1,008 make 127,008; the next charge of 1,000 reaches 128,008.
    EXPECT_EQ(g_cycle_accumulator, 128008u - 127856u);
    glue_run_game_chunk(100000000);  // waiting: no resume within this frame
    EXPECT_EQ(g_cpu.D[7], 126u);
    glue_service_vblank();
    glue_end_of_wall_frame();
    EXPECT_EQ(g_handler_record.vblank_runs, 1);  // already fired in this frame
}

TEST_F(FrameSync, RestartRunsTheTargetAtTheStackTopThenTheDispatcher) {
    g_cpu.A[7] = 0x123456;
    glue_restart_game_fiber(0x7E2200);
    ASSERT_TRUE(glue_is_ready());
    glue_run_game_chunk(1000);
    EXPECT_EQ(g_handler_record.a7_at_entry, 0xFFFE00u);
    EXPECT_EQ(s_dispatcher_runs, 1);
    glue_run_game_chunk(1000);  // the fiber only switches back from now on
    EXPECT_EQ(s_dispatcher_runs, 1);
}

TEST_F(FrameSync, RestartTargetsUnwindDoesNotCutTheDispatcherShort) {
    struct restart_case {
        const char* what;
        uint32_t target;
    } cases[] = {
        {"plain RTS", 0x7E2200},
        {"dropped return address, then RTS", 0x7E2210},
        {"RTE at the top level", 0x7E2220},
    };
    for (const restart_case& c : cases) {
        s_dispatcher_runs = 0;
        s_dispatcher_tail_runs = 0;
        glue_restart_game_fiber(c.target);
        glue_run_game_chunk(1000);
        EXPECT_EQ(s_dispatcher_runs, 1) << c.what;
        EXPECT_EQ(s_dispatcher_tail_runs, 1) << c.what;  // the jump to the second piece ran
        EXPECT_EQ(*g_rte_pending_ptr, 0) << c.what;
    }
}

TEST_F(FrameSync, RestartForgetsTheOldFibersControlFlow) {
    dispatch_frame stale = {1, 0x1234, nullptr};
    g_recomp_tail_frame = &stale;
    g_split_sp_popped = 3;
    s_glue.interrupt_unwind_flag = 1;
    g_rte_pending_ptr = &s_glue.interrupt_unwind_flag;
    g_cycle_accumulator = 777;
    glue_restart_game_fiber(0x7E2200);
    EXPECT_EQ(g_recomp_tail_frame, nullptr);
    EXPECT_EQ(g_split_sp_popped, 0);
    EXPECT_EQ(g_rte_pending_ptr, &s_glue.base_unwind_flag);
    EXPECT_EQ(*g_rte_pending_ptr, 0);
    EXPECT_EQ(g_cycle_accumulator, 0u);
}

TEST_F(FrameSync, FiberSwitchToCurrentReturnsAndSmallStacksAreRaised) {
    fiber* self = fiber_current();
    ASSERT_NE(self, nullptr);  // the fixture's glue_init converted the thread
    fiber_switch(self);
    fiber* f = fiber_create(4096, 0, [](void*) {}, nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->stack_size, 131072u);
    fiber_destroy(f);
}

static std::string read_text(const std::string& path) {
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

TEST_F(FrameSync, FrameLogsAndTheFrameSnapshot) {
    fixture_ram_write32(0xFFFE0C, 0x0A0B0C0D);  // frame counter
    fixture_ram_write8(0xFFF62A, 0x14);         // V-int routine
    fixture_ram_write8(0xFFF600, 0x0C);         // game mode
    fixture_ram_write16(0xFFF628, 0x0102);
    fixture_ram_write16(0xFFF700, 0x0304);
    fixture_ram_write16(0xFFF680, 0x0506);
    fixture_ram_write8(0xFFB000, 0xE1);         // player object, first two bytes
    fixture_ram_write8(0xFFB001, 0x02);

    // The wait log: frame, accumulator, frame counter and V-int routine as the bus reads them.
    FILE* wait_log = tmpfile();
    ASSERT_NE(wait_log, nullptr);
    g_yield_log_file = wait_log;
    g_frame_count = 41;
    g_cycle_accumulator = 777;
    g_cpu.SR = 0x2700;
    glue_yield_for_vblank(0);
    g_yield_log_file = nullptr;
    rewind(wait_log);
    char line[128] = {0};
    ASSERT_NE(fgets(line, sizeof line, wait_log), nullptr);
    fclose(wait_log);
    EXPECT_STREQ(line, "41 777 168496141 20\n");

    // The frame-state line goes to the current directory. In a process of its own this test
    // opens it first, in a private directory; run after other frames of the same process, the
    // log is already open where that process started.
    char start_dir[1024];
    ASSERT_NE(getcwd(start_dir, sizeof start_dir), nullptr);
    char private_dir[] = "/tmp/tsl_framelog_XXXXXX";
    ASSERT_NE(mkdtemp(private_dir), nullptr);
    ASSERT_EQ(chdir(private_dir), 0);
    struct frame_case {
        uint64_t frame;
        const char* line;  // null: no line for this frame
    } cases[] = {
        {7, "F007 mode=0C vbl=14 cnt=0102 scrl=0304 plc=0506 fcnt=0A0B0C0D obj0=E1/02\n"},
        {9999, "F9999 mode=0C vbl=14 cnt=0102 scrl=0304 plc=0506 fcnt=0A0B0C0D obj0=E1/02\n"},
        {10000, nullptr},
    };
    for (const frame_case& c : cases) {
        g_frame_count = c.frame;
        glue_service_vblank();
        EXPECT_EQ(g_frame_count, c.frame + 1);
    }
    fflush(nullptr);  // the log is buffered
    std::string private_log = std::string(private_dir) + "/framelog_step2.txt";
    std::string text = read_text(private_log);
    if (access(private_log.c_str(), F_OK) != 0) text = read_text(std::string(start_dir) + "/framelog_step2.txt");
    ASSERT_EQ(chdir(start_dir), 0);
    remove(private_log.c_str());  // an open log keeps writing to the removed file
    rmdir(private_dir);
    for (const frame_case& c : cases) {
        if (c.line) {
            EXPECT_NE(text.find(c.line), std::string::npos) << c.line;
        }
    }
    EXPECT_EQ(text.find("F10000"), std::string::npos);

    // The snapshot: instructions and bus accesses since the previous one, the audio cycles
    // and the serviced flag; then the frame's flags and audio cycles start again.
    glue_end_of_wall_frame();
    g_cycle_accumulator = 0;
    charge(4);
    charge(6);
    for (int i = 0; i < 5; i++) m68k_read16(0xFF0000 + 2 * i);
    s_glue.vblank_fired = 1;
    s_glue.vblank_serviced = 1;
    glue_end_of_wall_frame();
    EXPECT_EQ(g_pace_snap.insns, 2u);
    EXPECT_EQ(g_pace_snap.bus_accesses, 5u);
    EXPECT_EQ(g_pace_snap.audio_cycles, 10u);
    EXPECT_EQ(g_pace_snap.vblank_serviced, 1);
    EXPECT_EQ(g_audio_cycle_counter, 0u);
    EXPECT_EQ(s_glue.vblank_fired, 0);
    EXPECT_EQ(s_glue.vblank_serviced, 0);
}

TEST_F(FrameSync, LevelSixRunsTheVblankHookOnlyWhileTheGameWaits) {
    struct level6_case {
        const char* what;
        uint8_t waiting;
        uint16_t sr;
        int runs;
    } cases[] = {
        {"waiting, mask 5", 1, 0x2500, 1},
        {"waiting, mask 6", 1, 0x2600, 0},
        {"not waiting", 0, 0x2300, 0},
    };
    for (const level6_case& c : cases) {
        g_handler_record = handler_record{};
        s_glue.waiting_for_vblank = c.waiting;
        g_cpu.SR = c.sr;
        g_cpu.D[0] = 0x1234;
        glue_handle_interrupt(6);
        EXPECT_EQ(g_handler_record.vblank_runs, c.runs) << c.what;
        EXPECT_EQ(g_cpu.D[0], 0x1234u) << c.what;  // registers restored after a run
        EXPECT_EQ(s_glue.waiting_for_vblank, c.runs ? 0 : c.waiting) << c.what;
    }
}

TEST_F(FrameSync, ParkedGameIsResumedOnlyByTheDebugger) {
    g_cpu.D[7] = 0;
    glue_restart_game_fiber(0x7E2300);
    glue_run_game_chunk(100000);
    EXPECT_EQ(g_cpu.D[7], 1u);
    EXPECT_EQ(glue_game_yielded_for_break(), 1);
    glue_run_game_chunk(100000);  // parked: chunks do not resume it
    EXPECT_EQ(g_cpu.D[7], 1u);
    glue_resume_from_break();
    EXPECT_EQ(g_cpu.D[7], 2u);
    EXPECT_EQ(glue_game_yielded_for_break(), 1);
}

// ---- The runtime's reports through its hook record --------------------------------------

struct hook_calls {
    std::vector<std::string> seen;
};
hook_calls g_hook_calls;

TEST_F(FrameSync, VblankDecisionsAndFrameEndsReachTheirHooksWhenSet) {
    g_hook_calls = hook_calls{};
    g_glue_hooks.vblank_fired = [](uint32_t acc, uint64_t frame, uint8_t masked) {
        g_hook_calls.seen.push_back("vblank " + std::to_string(acc) + " " + std::to_string(frame) + " " +
                                    std::to_string(masked));
    };
    g_glue_hooks.frame_ended = [] { g_hook_calls.seen.push_back("frame end"); };
    g_frame_count = 7;
    g_cycle_accumulator = 1234;
    g_cpu.SR = 0x2700;
    fire_vblank_handler_once();
    g_cpu.SR = 0x2300;
    s_glue.vblank_fired = 0;
    fire_vblank_handler_once();
    glue_end_of_wall_frame();
    EXPECT_EQ(g_hook_calls.seen, (std::vector<std::string>{"vblank 1234 7 1", "vblank 1234 7 0", "frame end"}));

    // Unset, the same frame reports nowhere and runs as before.
    g_glue_hooks = glue_hooks{};
    g_hook_calls = hook_calls{};
    s_glue.vblank_fired = 0;
    fire_vblank_handler_once();
    glue_end_of_wall_frame();
    EXPECT_TRUE(g_hook_calls.seen.empty());
    EXPECT_EQ(g_handler_record.vblank_runs, 2);
}

using FrameSyncDeath = FrameSync;

TEST_F(FrameSyncDeath, AFatalStopWritesItsReportThroughTheHookOrItsReasonAlone) {
    s_glue.insn_mark = 0;
    g_native_insn_count = 20000000;
    g_frame_count = 3;
    // No report installed: the reason on stderr, and the stop.
    EXPECT_EXIT(glue_check_vblank(0), ::testing::ExitedWithCode(2),
                "\\[crash\\] frame=3 reason: instruction watchdog: 20000000 native insns");
    g_glue_hooks.crash_report = [](const char* reason, const m68k_register_file* regs, uint32_t last_addr,
                                   int is_write, uint64_t frame) {
        fprintf(stderr, "REPORT <%s> a7=%06X last=%06X/%d frame=%llu\n", reason, regs->A[7], last_addr, is_write,
                (unsigned long long)frame);
    };
    g_cpu.A[7] = 0xFFFD00;
    EXPECT_EXIT(glue_check_vblank(0), ::testing::ExitedWithCode(2),
                "REPORT <instruction watchdog: 20000000 native insns without yielding \\(func=\\$000000\\)> "
                "a7=FFFD00 last=000000/0 frame=3");
    g_glue_hooks = glue_hooks{};
}
