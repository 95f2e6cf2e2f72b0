// Watchdogs, traps, the stack watch, the vertical-blank threshold and the runtime's
// save-state record.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "runtime/bus.h"
#include "runtime/glue.h"
#include "runtime/glue_state.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

class Watchdog : public ::testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x1000);
        fixture_reset();
    }
};

using WatchdogDeath = Watchdog;

TEST_F(WatchdogDeath, BusWatchdogStopsAtThe10000000thAccess) {
    s_glue.bus_watchdog_count = 10000000 - 2;
    m68k_read16(0xFF0000);  // the 9,999,999th passes
    EXPECT_EXIT(m68k_write16(0xFF0002, 1), ::testing::ExitedWithCode(2),
                "watchdog: 10000000 bus accesses without yield(.|\n)*Bus ring \\(last");
}

TEST_F(WatchdogDeath, BusRingPrintoutListsOnlyTheAccessesMade) {
    EXPECT_EXIT(
        {
            g_bus_access_total = 0;
            g_bus_ring_pos = 0;
            m68k_read8(0xFF0001);
            m68k_write32(0xFF0004, 2);
            s_glue.bus_watchdog_count = 10000000 - 1;
            m68k_read16(0xFF0008);
        },
        ::testing::ExitedWithCode(2),
        "Bus ring \\(last 2 of 2 accesses\\):\n    \\[ 0\\] R8 \\$FF0001\n    \\[ 1\\] W32 \\$FF0004\n");
}

// The program's exiting hook (it writes the save RAM and finishes a capture) runs once
// before every fatal end, also when it ends the program itself by another fatal stop.
TEST_F(WatchdogDeath, FatalEndsRunTheExitingHookOnce) {
    g_glue_hooks.exiting = [] { fprintf(stderr, "[exiting hook]\n"); };
    s_glue.bus_watchdog_count = 10000000 - 1;
    EXPECT_EXIT(m68k_read16(0xFF0000), ::testing::ExitedWithCode(2),
                "Bus ring(.|\n)*\\[exiting hook\\]\n$");
    EXPECT_EXIT(glue_exit(3), ::testing::ExitedWithCode(3), "^\\[exiting hook\\]\n$");
    EXPECT_DEATH(m68k_illegal_trap(0x1234, 0x4AFC), "opcode=4AFC(.|\n)*\\[exiting hook\\]\n$");
    // A hook that meets a fatal stop of its own is not run again.
    g_glue_hooks.exiting = [] {
        fprintf(stderr, "[exiting hook]\n");
        glue_fatal_exit();
    };
    EXPECT_EXIT(glue_exit(3), ::testing::ExitedWithCode(2), "^\\[exiting hook\\]\n$");
    g_glue_hooks.exiting = nullptr;
    s_glue.bus_watchdog_count = 0;
}

TEST_F(Watchdog, WaitsAndInterruptPollsRestartTheBusCount) {
    s_glue.bus_watchdog_count = 10000000 - 2;
    glue_yield_for_interrupt_poll(0);
    EXPECT_EQ(s_glue.bus_watchdog_count, 0u);
    s_glue.bus_watchdog_count = 10000000 - 2;
    g_cpu.SR = 0x2700;  // a masked fire: the wait's resume path runs no handler
    glue_yield_for_vblank(0);
    EXPECT_EQ(s_glue.bus_watchdog_count, 0u);
    m68k_read16(0xFF0000);
    m68k_read16(0xFF0000);
}

TEST_F(WatchdogDeath, InstructionWatchdogStopsAChunkOf20000000Instructions) {
    s_glue.insn_mark = 5;
    g_native_insn_count = 5 + 20000000;
    EXPECT_EXIT(glue_check_vblank(0), ::testing::ExitedWithCode(2),
                "instruction watchdog: 20000000 native insns without yielding \\(func=\\$000000\\)");
}

TEST_F(WatchdogDeath, StackWatchReportsEveryMegabyteAndStopsAt28) {
    // Stack positions are only compared, never used: addresses below a marker stand for
    // deeper use of a stack that grows downwards.
    static char base_marker;
    s_glue.stack_base = &base_marker;
    s_glue.stack_reported = 0;
    auto below = [](size_t n) { return (const void*)((uintptr_t)&base_marker - n); };
    testing::internal::CaptureStderr();
    game_stack_note("spin-read", below(512 * 1024));
    game_stack_note("spin-read", below(1024 * 1024));
    game_stack_note("spin-read", below(1536 * 1024));
    game_stack_note("cycle-budget", below(2048 * 1024));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err,
              "[STACK] reason=spin-read used=1048576 frame=0 a7=FFFE00 vblank_service=0\n"
              "[STACK] reason=cycle-budget used=2097152 frame=0 a7=FFFE00 vblank_service=0\n");
    EXPECT_EXIT(game_stack_note("WaitForVint", below(28 * 1024 * 1024)), ::testing::ExitedWithCode(2),
                "game fiber stack runaway: 29360128 bytes used at WaitForVint");
    s_glue.stack_base = nullptr;
}

TEST_F(WatchdogDeath, TrapsReportTheirVectorAndAbort) {
    struct trap_case {
        uint16_t opcode;
        const char* expect;
    } cases[] = {
        {0xA123, "\\[ILLEGAL\\] m68k trap vec=10 pc=001234 opcode=A123"},
        {0x4AFC, "\\[ILLEGAL\\] m68k trap vec=4 pc=001234 opcode=4AFC"},
        {0xF000, "\\[ILLEGAL\\] m68k trap vec=11 pc=001234 opcode=F000"},
        {0x4E40, "\\[ILLEGAL\\] m68k trap vec=4 pc=001234 opcode=4E40"},
    };
    for (const trap_case& c : cases) EXPECT_DEATH(m68k_illegal_trap(0x1234, c.opcode), c.expect);
    g_cpu.PC = 0x00ABCD;
    EXPECT_DEATH(m68k_trap_vector(32 + 9), "vec=41 pc=00ABCD opcode=0000");
}

TEST_F(Watchdog, ThresholdOfZeroIsRefused) {
    EXPECT_EQ(m68k_set_vblank_threshold(0), 0);
    EXPECT_EQ(g_vblank_threshold, 109312u);
    EXPECT_EQ(m68k_set_vblank_threshold(50000), 1);
    EXPECT_EQ(g_vblank_threshold, 50000u);
    // A threshold of 0 written directly does not hang the cycle check.
    g_vblank_threshold = 0;
    g_cpu.SR = 0x2700;
    charge(4);
    EXPECT_EQ(g_vblank_threshold, 109312u);
}

// Writes `bytes` of a record into a temporary file, positioned at its start.
FILE* record_file(const uint8_t* bytes, size_t n) {
    FILE* f = tmpfile();
    fwrite(bytes, 1, n, f);
    rewind(f);
    return f;
}

TEST_F(Watchdog, StateRecordRoundTrip) {
    for (int i = 0; i < 8; i++) {
        g_cpu.D[i] = 0x1000 + i;
        g_cpu.A[i] = 0x2000 + i;
    }
    g_cpu.SR = 0x2514;
    g_cpu.PC = 0x3456;
    g_cpu.USP = 0x789A;
    g_frame_count = 1234567;
    g_cycle_accumulator = 4321;
    g_vblank_threshold = 99999;

    // The record's layout, field by field (host byte order).
    uint8_t record[GLUE_STATE_RECORD_SIZE];
    glue_state_record(record);
    struct field_case {
        const char* what;
        uint32_t offset, size;
        uint64_t value;
    } fields[] = {
        {"D0", 0, 4, 0x1000}, {"D7", 28, 4, 0x1007}, {"A0", 32, 4, 0x2000}, {"A7", 60, 4, 0x2007},
        {"SR", 64, 2, 0x2514}, {"PC", 68, 4, 0x3456}, {"USP", 72, 4, 0x789A},
        {"frame count", 76, 8, 1234567}, {"accumulator", 84, 4, 4321}, {"threshold", 88, 4, 99999},
    };
    for (const field_case& c : fields) {
        uint64_t v = 0;
        if (c.size == 2) { uint16_t w; memcpy(&w, record + c.offset, 2); v = w; }
        if (c.size == 4) { uint32_t w; memcpy(&w, record + c.offset, 4); v = w; }
        if (c.size == 8) memcpy(&v, record + c.offset, 8);
        EXPECT_EQ(v, c.value) << c.what;
    }

    FILE* f = tmpfile();
    glue_save_state(f);
    EXPECT_EQ(ftell(f), 92);
    m68k_register_file saved = g_cpu;

    memset(&g_cpu, 0, sizeof g_cpu);
    g_frame_count = 0;
    g_cycle_accumulator = 0;
    g_vblank_threshold = 109312;
    rewind(f);
    EXPECT_EQ(glue_load_state(f), 1);
    fclose(f);
    EXPECT_EQ(0, memcmp(&saved, &g_cpu, sizeof g_cpu));
    EXPECT_EQ(g_frame_count, 1234567u);
    EXPECT_EQ(g_cycle_accumulator, 4321u);
    EXPECT_EQ(g_vblank_threshold, 99999u);
}

TEST_F(Watchdog, StateRecordLoadsAllOrNothing) {
    uint8_t record[GLUE_STATE_RECORD_SIZE + 1];
    g_cpu.D[0] = 0xAAAA;
    g_frame_count = 77;
    glue_state_record(record);
    record[GLUE_STATE_RECORD_SIZE] = 0;
    uint8_t zero_threshold[GLUE_STATE_RECORD_SIZE];
    memcpy(zero_threshold, record, sizeof zero_threshold);
    memset(zero_threshold + 88, 0, 4);

    struct bad_case {
        const char* what;
        const uint8_t* bytes;
        size_t n;
    } cases[] = {
        {"cut short", record, 50},
        {"empty", record, 0},
        {"oversized", record, GLUE_STATE_RECORD_SIZE + 1},
        {"threshold 0", zero_threshold, GLUE_STATE_RECORD_SIZE},
    };
    for (const bad_case& c : cases) {
        g_cpu.D[0] = 0x5555;
        g_frame_count = 5;
        g_vblank_threshold = 109312;
        FILE* f = record_file(c.bytes, c.n);
        EXPECT_EQ(glue_load_state(f), 0) << c.what;
        fclose(f);
        EXPECT_EQ(g_cpu.D[0], 0x5555u) << c.what;
        EXPECT_EQ(g_frame_count, 5u) << c.what;
        EXPECT_EQ(g_vblank_threshold, 109312u) << c.what;
    }
    EXPECT_EQ(glue_apply_state_record(record, GLUE_STATE_RECORD_SIZE - 1), 0);
    EXPECT_EQ(glue_apply_state_record(record, GLUE_STATE_RECORD_SIZE), 1);
    EXPECT_EQ(g_cpu.D[0], 0xAAAAu);
    EXPECT_EQ(g_frame_count, 77u);
}

TEST_F(Watchdog, LogOnChangePrintsOnlyChanges) {
    testing::internal::CaptureStderr();
    log_on_change("mode", 1);
    log_on_change("mode", 1);
    log_on_change("mode", 2);
    log_on_change("other", 2);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "LOG mode = $00000001\nLOG mode = $00000002\nLOG other = $00000002\n");
}

}  // namespace
