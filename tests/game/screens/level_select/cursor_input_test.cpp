// The level select's input step called once per frame with pad bytes written by the test:
// the vertical move with its wrap and repeat, the sound-test value and its commands, the
// column jump and the player-mode number.
#include <gtest/gtest.h>

#include "game/level/ram.h"
#include "tests/game/screens/level_select/level_select_fixture.h"

using namespace lsel;

namespace {

enum : uint8_t { P_UP = 0x01, P_DOWN = 0x02, P_LEFT = 0x04, P_RIGHT = 0x08, P_B = 0x10, P_C = 0x20, P_A = 0x40 };

class CursorInput : public ::testing::Test {
protected:
    vbt::ScratchDir scratch;
    void SetUp() override {
        build_rom();
        reset_machine();
        fixture_ram_write16(LEVEL_SELECT_REPEAT, 5);
    }
    void TearDown() override { end_sound_log(); }

    void step(uint8_t press, uint8_t held) {
        fixture_ram_write8(JOY_PRESS, press);
        fixture_ram_write8(JOY_HELD, held);
        fixture_call_result r = fixture_call(0x007E64);
        EXPECT_EQ(A7, r.a7_before);
    }
};

}  // namespace

TEST_F(CursorInput, VerticalMoveWrapsAndCancels) {
    struct Case {
        uint16_t line;
        uint8_t buttons;
        uint16_t expected;
    };
    const Case cases[] = {
        {0x00, P_UP, 0x20}, {0x20, P_DOWN, 0x00}, {0x05, P_UP, 0x04}, {0x05, P_DOWN, 0x06},
        {0x00, P_UP | P_DOWN, 0x00}, {0x20, P_UP | P_DOWN, 0x20}, {0x10, P_UP | P_DOWN, 0x10},
    };
    for (const Case& c : cases) {
        SetUp();
        fixture_ram_write16(LEVEL_SELECT_LINE, c.line);
        step(c.buttons, c.buttons);
        EXPECT_EQ(fixture_ram_read16(LEVEL_SELECT_LINE), c.expected) << "line " << c.line << " buttons " << int(c.buttons);
        EXPECT_EQ(fixture_ram_read16(LEVEL_SELECT_REPEAT), 11);
    }
}

// Down pressed once and held: a move on the press frame and on every 12th frame after it.
// The counter also runs down while nothing is held, and a move is tried when it passes 0.
TEST_F(CursorInput, HeldDirectionRepeatsEveryTwelveFrames) {
    fixture_ram_write16(LEVEL_SELECT_LINE, 0x02);
    std::vector<int> moves;
    for (int frame = 0; frame < 40; frame++) {
        uint16_t before = fixture_ram_read16(LEVEL_SELECT_LINE);
        step(frame == 0 ? P_DOWN : 0, P_DOWN);
        if (fixture_ram_read16(LEVEL_SELECT_LINE) != before) moves.push_back(frame);
    }
    EXPECT_EQ(moves, (std::vector<int>{0, 12, 24, 36}));
    EXPECT_EQ(fixture_ram_read16(LEVEL_SELECT_LINE), 0x06);

    // Nothing held: the counter wraps below 0 back to 11 without a move.
    fixture_ram_write16(LEVEL_SELECT_REPEAT, 0);
    step(0, 0);
    EXPECT_EQ(fixture_ram_read16(LEVEL_SELECT_REPEAT), 11);
    EXPECT_EQ(fixture_ram_read16(LEVEL_SELECT_LINE), 0x06);
}

// A frame with a vertical move runs nothing else, also on the sound-test line.
TEST_F(CursorInput, VerticalMoveFrameIgnoresTheOtherButtons) {
    fixture_ram_write16(LEVEL_SELECT_LINE, 0x20);
    fixture_ram_write16(SOUND_TEST_VALUE, 0x40);
    fixture_ram_write16(REQUESTED_PLAYER_MODE, 1);
    step(P_DOWN | P_RIGHT | P_A | P_B | P_C, P_DOWN);
    EXPECT_EQ(fixture_ram_read16(LEVEL_SELECT_LINE), 0x00);
    EXPECT_EQ(fixture_ram_read16(SOUND_TEST_VALUE), 0x40);
    EXPECT_EQ(fixture_ram_read16(REQUESTED_PLAYER_MODE), 1);
    EXPECT_TRUE(g_sound_log.empty());
}

// Left, right and A on the sound-test line, in that order within a frame; a value of 0x100
// or more keeps its high byte until right, or left on a low byte of 0, clears it.
TEST_F(CursorInput, SoundTestValue) {
    struct Case {
        uint16_t value;
        uint8_t press;
        uint16_t expected;
    };
    const Case cases[] = {
        {0x00, P_LEFT, 0x00},   {0x05, P_LEFT, 0x04},    {0xFF, P_RIGHT, 0x00},  {0x00, P_LEFT | P_RIGHT, 0x01},
        {0xF8, P_A, 0x08},      {0x1A5, 0, 0x1A5},     {0x1A5, P_LEFT, 0x1A4}, {0x100, P_LEFT, 0x00},
        {0x1A5, P_RIGHT, 0x00}, {0x1A5, P_A, 0x1B5},     {0x0F, P_RIGHT | P_A, 0x20},
    };
    for (const Case& c : cases) {
        SetUp();
        fixture_ram_write16(LEVEL_SELECT_LINE, 0x20);
        fixture_ram_write16(SOUND_TEST_VALUE, c.value);
        step(c.press, c.press);
        EXPECT_EQ(fixture_ram_read16(SOUND_TEST_VALUE), c.expected) << "value " << c.value << " press " << int(c.press);
        EXPECT_EQ(fixture_ram_read16(LEVEL_SELECT_LINE), 0x20);
    }
}

// C sends the value's low byte as it stands after this frame's change, B the command 0xE3;
// both in one frame send the value first. C does not step the player-mode number here.
TEST_F(CursorInput, SoundTestCommands) {
    struct Case {
        uint16_t value;
        uint8_t press;
        std::vector<uint8_t> sent;
    };
    const Case cases[] = {
        {0x1A5, P_C, {0xA5}},
        {0x31, P_B, {0xE3}},
        {0x31, P_C | P_B, {0x31, 0xE3}},
        {0x31, P_C | P_RIGHT, {0x32}},
        {0x31, 0, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        fixture_ram_write16(LEVEL_SELECT_LINE, 0x20);
        fixture_ram_write16(SOUND_TEST_VALUE, c.value);
        fixture_ram_write16(REQUESTED_PLAYER_MODE, 2);
        step(c.press, c.press);
        EXPECT_EQ(sounds_at(MUSIC_MAILBOX), c.sent) << "press " << int(c.press);
        EXPECT_EQ(fixture_ram_read16(REQUESTED_PLAYER_MODE), 2);
    }
}

// Off the sound-test line: left or right jumps to the column table's line, C steps the
// player-mode number 0, 1, 2, 3, 0 (a value above 3 becomes 0); both apply in one frame.
// A and B do nothing and the sound-test value is left alone.
TEST_F(CursorInput, LevelLinesColumnJumpAndPlayerMode) {
    struct Case {
        uint16_t line;
        uint16_t mode;
        uint8_t press;
        uint16_t line_after;
        uint16_t mode_after;
    };
    const Case cases[] = {
        {0x03, 0, P_LEFT, 0x13, 0},  {0x03, 0, P_RIGHT, 0x13, 0}, {0x13, 0, P_LEFT, 0x03, 0},
        {0x03, 0, P_C, 0x03, 1},     {0x03, 2, P_C, 0x03, 3},     {0x03, 3, P_C, 0x03, 0},
        {0x03, 9, P_C, 0x03, 0},     {0x03, 1, P_RIGHT | P_C, 0x13, 2}, {0x03, 1, P_A | P_B, 0x03, 1},
    };
    for (const Case& c : cases) {
        build_rom();
        poke_column(0x03, 0x13);
        poke_column(0x13, 0x03);
        reset_machine();
        fixture_ram_write16(LEVEL_SELECT_REPEAT, 5);
        fixture_ram_write16(LEVEL_SELECT_LINE, c.line);
        fixture_ram_write16(REQUESTED_PLAYER_MODE, c.mode);
        fixture_ram_write16(SOUND_TEST_VALUE, 0x44);
        step(c.press, c.press);
        EXPECT_EQ(fixture_ram_read16(LEVEL_SELECT_LINE), c.line_after) << "press " << int(c.press);
        EXPECT_EQ(fixture_ram_read16(REQUESTED_PLAYER_MODE), c.mode_after) << "press " << int(c.press);
        EXPECT_EQ(fixture_ram_read16(SOUND_TEST_VALUE), 0x44);
        EXPECT_TRUE(g_sound_log.empty());
    }
}
