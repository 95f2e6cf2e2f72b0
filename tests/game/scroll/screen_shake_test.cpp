// The vertical screen shake on synthetic offset tables, the object shifts of an act switch,
// the clear of the event flag area and the strip-redraw advance.
#include <gtest/gtest.h>

#include <vector>

#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t SHAKE_STEP = 0x04F3D4;
constexpr uint32_t SHIFT_SLOTS = 0x04F3B0;
constexpr uint32_t SHIFT_SPRITE_SLOTS = 0x04F3A0;
constexpr uint32_t CLEAR_TRIGGER_BITS = 0x04F8F8;
constexpr uint32_t REDRAW_ADVANCE = 0x04F066;
constexpr uint32_t TIMED_TABLE = 0x04F424;
constexpr uint32_t ENDLESS_TABLE = 0x04F438;

// Timed table byte i = 0x10 + i, except byte 2 = 0xFF; continuous table byte i = 0x80 + i,
// except byte 5 = 0xFF.
void start() {
    fixture_rom_reset(0x060000);
    for (uint32_t i = 0; i < 20; i++) fixture_rom_poke8(TIMED_TABLE + i, (uint8_t)(i == 2 ? 0xFF : 0x10 + i));
    for (uint32_t i = 0; i < 64; i++) fixture_rom_poke8(ENDLESS_TABLE + i, (uint8_t)(i == 5 ? 0xFF : 0x80 + i));
    fixture_reset();
}

uint16_t timed_offset(uint32_t i) { return i == 2 ? 0xFFFF : (uint16_t)(0x10 + i); }

uint32_t slot(uint32_t n) { return OBJECT_SLOTS + n * OBJECT_SLOT_SIZE; }

}  // namespace

TEST(ScreenShake, TimedShakeReadsItsBytesDownToZero) {
    start();
    fixture_ram_write16(SCREEN_SHAKE, 5);
    fixture_ram_write16(SCREEN_SHAKE_OFFSET, 0x0077);
    uint16_t previous = 0x0077;
    for (uint32_t frame = 0; frame < 5; frame++) {
        fixture_call(SHAKE_STEP);
        uint16_t expected = timed_offset(4 - frame);   // bytes 4, 3, 2 (0xFF: -1), 1, 0
        EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE), 4 - frame) << frame;
        EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE_OFFSET), expected) << frame;
        EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE_OFFSET_PREV), previous) << frame;
        EXPECT_EQ(D1 & 0xFFFF, expected) << frame;
        previous = expected;
    }
    // Over: the offset returns to 0 and stays there.
    fixture_call(SHAKE_STEP);
    EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE), 0u);
    EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE_OFFSET), 0u);
    EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE_OFFSET_PREV), timed_offset(0));
}

TEST(ScreenShake, HeldWhilePlayerOneRoutineIsSixOrMore) {
    for (uint8_t held : {6, 8, 0x80}) {
        start();
        fixture_ram_write16(SCREEN_SHAKE, 3);
        fixture_ram_write16(SCREEN_SHAKE_OFFSET, 0x0012);
        fixture_ram_write8(PLAYER_1 + OBJ_ROUTINE, held);
        fixture_call(SHAKE_STEP);
        fixture_call(SHAKE_STEP);
        EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE), 3u) << (int)held;
        EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE_OFFSET), 0u) << (int)held;
        EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE_OFFSET_PREV), 0u) << (int)held;
        // Back below 6: the shake resumes where it stopped.
        fixture_ram_write8(PLAYER_1 + OBJ_ROUTINE, 4);
        fixture_call(SHAKE_STEP);
        EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE), 2u);
        EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE_OFFSET), 0xFFFFu);   // byte 2
    }
}

TEST(ScreenShake, ContinuousShakeFollowsTheLevelFrame) {
    struct Case {
        uint16_t level_frame;
        uint16_t offset;
    };
    // The low six bits index the table; its bytes are taken unsigned.
    const Case cases[] = {{0x0000, 0x0080}, {0x0145, 0x00FF}, {0x003F, 0x00BF}, {0xFFC1, 0x0081}};
    start();
    fixture_ram_write16(SCREEN_SHAKE, 0xFFFF);
    for (const Case& c : cases) {
        fixture_ram_write16(LEVEL_FRAME_WORD, c.level_frame);
        fixture_call(SHAKE_STEP);
        EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE_OFFSET), c.offset) << std::hex << c.level_frame;
        EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE), 0xFFFFu);
    }
}

TEST(ObjectShift, OccupiedLevelCoordinateSlotsMove) {
    struct Slot {
        uint32_t n;
        uint32_t code;
        uint8_t render_flags;
        bool moves_by_0x04F3B0, moves_by_0x04F3A0;
    };
    const Slot slots[] = {
        {0, 0x012345, 0x04, false, false},   // the players are moved by the caller
        {3, 0x012345, 0x04, false, false},
        {4, 0x012345, 0x04, true, false},
        {5, 0x000000, 0x04, false, false},   // free slot
        {6, 0x012345, 0x00, false, false},   // screen coordinates
        {50, 0x012345, 0xFF, true, false},
        {93, 0x012345, 0x04, true, false},
        {94, 0x012345, 0x04, false, false},  // reserved
        {101, 0x012345, 0x04, false, false},
        {102, 0x012345, 0x04, false, true},
        {105, 0x012345, 0x04, false, true},
        {106, 0x012345, 0x04, false, false},
    };
    struct Call {
        uint32_t routine;
        uint8_t state_flags;
    };
    const Call calls[] = {{SHIFT_SLOTS, 0}, {SHIFT_SPRITE_SLOTS, 1}, {SHIFT_SPRITE_SLOTS, 0}};
    for (const Call& call : calls) {
        start();
        for (const Slot& s : slots) {
            fixture_ram_write32(slot(s.n), s.code);
            fixture_ram_write8(slot(s.n) + OBJ_RENDER_FLAGS, s.render_flags);
            fixture_ram_write32(slot(s.n) + OBJ_X, 0x0400ABCD);
            fixture_ram_write32(slot(s.n) + OBJ_Y, 0x0300ABCD);
        }
        fixture_ram_write8(PLAYER_STATE_FLAGS, call.state_flags);
        D0 = 0x00000100;
        D1 = 0x0000FF00;   // a negative y shift moves objects down
        fixture_call(call.routine);
        for (const Slot& s : slots) {
            bool moves = call.routine == SHIFT_SLOTS ? s.moves_by_0x04F3B0 : s.moves_by_0x04F3A0 && call.state_flags;
            EXPECT_EQ(fixture_ram_read32(slot(s.n) + OBJ_X), moves ? 0x0300ABCDu : 0x0400ABCDu)
                << std::hex << call.routine << " slot " << std::dec << s.n;
            EXPECT_EQ(fixture_ram_read32(slot(s.n) + OBJ_Y), moves ? 0x0400ABCDu : 0x0300ABCDu)
                << std::hex << call.routine << " slot " << std::dec << s.n;
        }
        EXPECT_EQ(D0, 0x00000100u);
        EXPECT_EQ(D1, 0x0000FF00u);
    }
}

TEST(EventFlagArea, ClearedAndNothingElse) {
    start();
    for (uint32_t a = LEVEL_TRIGGER_BITS - 4; a < LEVEL_TRIGGER_BITS + 36; a++) fixture_ram_write8(a, 0xA5);
    fixture_call(CLEAR_TRIGGER_BITS);
    for (uint32_t a = LEVEL_TRIGGER_BITS - 4; a < LEVEL_TRIGGER_BITS + 36; a++) {
        bool inside = a >= LEVEL_TRIGGER_BITS && a < LEVEL_TRIGGER_BITS + 32;
        EXPECT_EQ(fixture_ram_read8(a), inside ? 0 : 0xA5) << std::hex << a;
    }
    EXPECT_EQ(A1 & 0xFFFFFF, 0xFFF800u);
    EXPECT_EQ(D0 & 0xFFFF, 0xFFFFu);
}

TEST(StripRedrawAdvance, ReturnsTheFlagsOfTheCountDown) {
    struct Case {
        uint16_t row, rows_left;
        bool n, z;
    };
    const Case cases[] = {{0x0180, 5, false, false}, {0x0100, 1, false, true}, {0x0000, 0, true, false}};
    for (const Case& c : cases) {
        start();
        fixture_ram_write16(DRAW_REQUEST_A, c.row);
        fixture_ram_write16(DRAW_REQUEST_B, c.rows_left);
        fixture_call(REDRAW_ADVANCE);
        EXPECT_EQ(fixture_ram_read16(DRAW_REQUEST_A), (uint16_t)(c.row - 16));
        EXPECT_EQ(fixture_ram_read16(DRAW_REQUEST_B), (uint16_t)(c.rows_left - 1));
        EXPECT_EQ(N(), c.n) << c.rows_left;
        EXPECT_EQ(Z(), c.z) << c.rows_left;
    }
}
