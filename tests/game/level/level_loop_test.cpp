// The level loops run on the game fiber, frame by frame, with test objects and probes in
// the dispatch table: the restart request, demos in both input formats, the Start button
// and the end of the demo time, and a long run whose stacks stay flat. The split-screen
// loop's extra object steps from the step rate.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/game/level/level_mode_fixture.h"
#include "tests/game/system/game_frames.h"

using namespace lvm;

namespace {

constexpr uint32_t MODE_TABLE = 0x0004C6;
constexpr uint32_t TEST_OBJECT = 0x0FFF00;       // a free address for the test object
constexpr uint32_t BONUS_DRAW = 0x04B356;        // the bonus area's steps, probed in zone 0x15
constexpr uint32_t BONUS_STEP = 0x04C3F0;
constexpr uint32_t TEST_SLOT = 0xFFB000 + 10 * 0x4A;
constexpr uint32_t DEMO_SEQUENCE = 0x0A3000;

struct Frame {
    uint16_t level_frame;
    uint8_t held, press;
    uint32_t a7;
    uintptr_t native;
};

std::vector<Frame> g_object_frames;   // one per run of the test object
std::vector<Frame> g_probe_frames;    // one per bonus-area step
int g_restart_at = -1;                // the object asks for a restart on this run
int g_probe_mode_zero_at = -1;        // the probe leaves the loop on this call
int g_bonus_step_calls = 0;

Frame snapshot() {
    char local = 0;
    return Frame{fixture_ram_read16(LEVEL_FRAME_WORD), fixture_ram_read8(JOY_HELD), fixture_ram_read8(JOY_PRESS),
                 A7, (uintptr_t)&local};
}

uint32_t test_object(uint32_t) {
    g_object_frames.push_back(snapshot());
    if ((int)g_object_frames.size() == g_restart_at) fixture_ram_write16(LEVEL_RESTART, 1);
    return 0;
}

uint32_t bonus_draw_probe(uint32_t) {
    g_probe_frames.push_back(snapshot());
    if ((int)g_probe_frames.size() == g_probe_mode_zero_at) fixture_ram_write8(GAME_MODE, 0x00);
    return 0;
}

uint32_t bonus_step_probe(uint32_t) {
    g_bonus_step_calls++;
    return 0;
}

std::vector<dispatch_entry> g_table;

// The image of the loop tests: modes 0x08 and 0x0C start the level, every other mode
// waits for the vertical blank.
void build_loop_rom() {
    build_level_rom();
    for (uint32_t e = 0; e < 21; e++) fixture_rom_poke32(MODE_TABLE + 4 * e, 0x001D18);
    fixture_rom_poke32(MODE_TABLE + 0x08, 0x005FB2);
    fixture_rom_poke32(MODE_TABLE + 0x0C, 0x005FB2);
}

// The RAM of a level that has started: the mode, the zone, the test object in slot 10.
void start_state(uint8_t mode, uint16_t zone_act) {
    reset_level_machine();
    install_test_routines(g_table, {{TEST_OBJECT, test_object}, {BONUS_DRAW, bonus_draw_probe},
                                    {BONUS_STEP, bonus_step_probe}});
    g_object_frames.clear();
    g_probe_frames.clear();
    g_restart_at = -1;
    g_probe_mode_zero_at = -1;
    g_bonus_step_calls = 0;
    fixture_ram_write8(GAME_MODE, mode);
    fixture_ram_write16(ZONE_ACT, zone_act);
    fixture_ram_write32(TEST_SLOT, TEST_OBJECT);
    fixture_ram_write16(SKIP_TITLE_CARD, 0x0100);
}

// A demo of sequence `seq` (table entry `index`) in zone/act `zone_act`, rewound, with
// 1,800 frames to play, and the loop started on the fiber.
void start_demo_loop(uint16_t zone_act, const std::vector<uint8_t>& seq, uint16_t index) {
    build_loop_rom();
    poke_bytes(DEMO_SEQUENCE, seq);
    fixture_rom_poke32(DEMO_TABLE + 4 * index, DEMO_SEQUENCE);
    start_state(0x08, zone_act);
    fixture_ram_write16(DEMO_NUMBER, 1);
    fixture_ram_write16(DEMO_INDEX, index);
    fixture_ram_write16(SCREEN_TIMER, 1800);
    fixture_call(0x0075D2);
    glue_restart_game_fiber(0x00650C);
}

class LevelLoop : public ::testing::Test {
protected:
    ScratchDir scratch;
    void TearDown() override { recomp_set_dispatch_table(game_dispatch_table(), game_dispatch_table_size()); }
};

}  // namespace

TEST_F(LevelLoop, RestartRequestSkipsTheRestOfThePassAndStartsTheLevelAgain) {
    build_loop_rom();
    start_state(0x0C, 0x1500);
    g_restart_at = 3;
    g_probe_mode_zero_at = 3;
    glue_restart_game_fiber(0x00650C);
    for (int frame = 0; frame < 400 && fixture_ram_read8(GAME_MODE) != 0x00; frame++) run_frame();

    ASSERT_EQ(fixture_ram_read8(GAME_MODE), 0x00) << "the probe ended the loop after the restart";
    // The object ran in passes 1 to 3; the bonus-area steps (after the camera, planes,
    // water, rings, art, oscillators and sprites) only in passes 1 and 2.
    ASSERT_EQ(g_object_frames.size(), 3u) << "the start-up cleared the object's slot";
    EXPECT_EQ(g_object_frames[2].level_frame, 3);
    ASSERT_EQ(g_probe_frames.size(), 3u);
    EXPECT_EQ(g_probe_frames[0].level_frame, 1);
    EXPECT_EQ(g_probe_frames[1].level_frame, 2);
    // The start-up ran again: level_frame counts from 0, the restart request is gone,
    // slot 2 holds the touch-list reset, and the mode lost its start-up bit.
    EXPECT_EQ(g_probe_frames[2].level_frame, 1) << "first pass after the restart";
    EXPECT_EQ(fixture_ram_read16(LEVEL_RESTART), 0);
    EXPECT_EQ(fixture_ram_read32(FIXED_SLOT_2), 0x006C2Cu);
    EXPECT_EQ(g_bonus_step_calls, 3);
    EXPECT_EQ(g_probe_frames[0].a7, g_probe_frames[2].a7) << "A7 the same before and after the restart";
}

TEST_F(LevelLoop, DemoInTheOneByteFormatPlaysItsBytesWithTheirPresses) {
    start_demo_loop(0x0500, {0x40, 0x40, 0x41, 0x01, 0x08, 0x88}, 2);
    for (int frame = 0; frame < 6; frame++) run_frame();

    ASSERT_GE(g_object_frames.size(), 5u);
    const uint8_t held[5] = {0x40, 0x41, 0x01, 0x08, 0x88};
    const uint8_t press[5] = {0x00, 0x01, 0x00, 0x08, 0x80};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(g_object_frames[i].held, held[i]) << "frame " << i + 1;
        EXPECT_EQ(g_object_frames[i].press, press[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x08);
}

TEST_F(LevelLoop, DemoInTheRunLengthFormatHoldsEachRun) {
    start_demo_loop(0x0400, {2, 0x10, 0, 0x20, 1, 0x30, 0, 0x00}, 0);
    for (int frame = 0; frame < 7; frame++) run_frame();

    ASSERT_GE(g_object_frames.size(), 6u);
    const uint8_t held[6] = {0x10, 0x10, 0x10, 0x20, 0x30, 0x30};
    const uint8_t press[6] = {0x10, 0x00, 0x00, 0x20, 0x10, 0x00};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(g_object_frames[i].held, held[i]) << "frame " << i + 1;
        EXPECT_EQ(g_object_frames[i].press, press[i]) << "frame " << i + 1;
    }
}

TEST_F(LevelLoop, StartInADemoLeavesForTheTitleAfterThePass) {
    start_demo_loop(0x1500, std::vector<uint8_t>(64, 0x00), 0);
    for (int frame = 0; frame < 4; frame++) run_frame();
    ASSERT_EQ(fixture_ram_read8(GAME_MODE), 0x08);
    size_t passes = g_probe_frames.size();
    vbt::g_pad1_held = 1u << CONTROLLER_BUTTON_START;
    for (int frame = 0; frame < 4; frame++) run_frame();

    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x04);
    // The pass of the press ran to its end (the bonus-area steps), then the loop left.
    EXPECT_EQ(g_probe_frames.size(), passes + 1);
    EXPECT_EQ(g_object_frames.back().press & 0x80, 0x80) << "the real Start, newly pressed, is played";
}

TEST_F(LevelLoop, DemoTimeOf1800FramesEndsTheDemoWithModeZero) {
    start_demo_loop(0x1500, std::vector<uint8_t>(4096, 0x00), 0);
    int frames = 0;
    while (frames < 2000 && fixture_ram_read8(GAME_MODE) == 0x08) {
        run_frame();
        frames++;
    }
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x00);
    EXPECT_EQ(fixture_ram_read16(SCREEN_TIMER), 0);
    EXPECT_EQ(g_probe_frames.size(), 1800u) << "the last pass still ran all its steps";
}

TEST_F(LevelLoop, FiveThousandFramesLeaveBothStacksFlat) {
    build_loop_rom();
    start_state(0x0C, 0x1500);
    g_probe_mode_zero_at = 5000;
    glue_restart_game_fiber(0x00650C);
    for (int frame = 0; frame < 5100 && fixture_ram_read8(GAME_MODE) == 0x0C; frame++) run_frame();

    ASSERT_EQ(g_probe_frames.size(), 5000u);
    ASSERT_EQ(g_object_frames.size(), 5000u);
    for (const Frame& f : g_probe_frames) {
        ASSERT_EQ(f.a7, g_probe_frames[0].a7) << "pass at level_frame " << f.level_frame;
        ASSERT_EQ(f.native, g_probe_frames[0].native) << "pass at level_frame " << f.level_frame;
    }
    EXPECT_EQ(g_probe_frames.back().level_frame, 5000);
}

TEST_F(LevelLoop, SplitScreenStepRateRunsExtraObjectStepsAndKeepsTheStackBalanced) {
    struct Case {
        uint8_t debug;
        uint8_t pad2;          // controller 2's held buttons at level start
        uint16_t sound_test;
        uint16_t rate;         // the rate the split-screen start sets
    };
    const Case cases[] = {
        {1, 0xA0, 0x00FF, 0xFF00},
        {0, 0xA0, 0x00FF, 0x0000},   // debug off
        {1, 0xA1, 0x00FF, 0x0000},   // another button held too
        {1, 0xA0, 0x1201, 0x0100},   // the low byte only
    };
    for (const Case& c : cases) {
        build_loop_rom();
        start_state(0x0C, 0x0200);
        fixture_ram_write16(SPLIT_SCREEN, 1);
        fixture_ram_write8(DEBUG_FLAGS, c.debug);
        fixture_ram_write8(SPLIT_STEP_ACCUMULATOR, c.pad2);
        fixture_ram_write16(SOUND_TEST_VALUE, c.sound_test);
        glue_restart_game_fiber(0x00663A);
        for (int frame = 0; frame < 10; frame++) run_frame();
        EXPECT_EQ(fixture_ram_read16(SPLIT_STEP_RATE), c.rate) << std::hex << c.pad2 << " " << c.sound_test;
        size_t steps = g_object_frames.size();
        if (c.rate == 0xFF00) {
            // Nearly every addition carries: up to four object steps a frame.
            EXPECT_GE(steps, 30u);
            EXPECT_LE(steps, 40u);
        } else if (c.rate == 0) {
            EXPECT_GE(steps, 9u);
            EXPECT_LE(steps, 10u);
        }
        EXPECT_EQ(fixture_ram_read8(GAME_MODE) & 0x80, 0);
        // The step count is on the stack during every object step of every frame.
        for (const Frame& f : g_object_frames) EXPECT_EQ(f.a7, g_object_frames[0].a7);
    }
}
