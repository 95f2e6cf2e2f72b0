// Character 1's air control, level bounds, roll start, jump and jump height: steering
// within the top speed, the drag near the top of a rise, the clamp at the camera's bounds
// and the death below the level, the duck and the curl, the head room of a jump with the
// mode's frame ended through the unwind record (A7 balanced), and the cut of the rise.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/partner/char1_fixture.h"

namespace {

using namespace char1;

// Air control with a top speed of 0x600 and an acceleration of 0x0C (0x18 a frame in the
// air): a speed beyond the top speed is kept, one just below is cut to it, both buttons
// end facing right, status bit 4 leaves xvel alone; the drag applies from yvel -0x400 to
// -1 only.
TEST(Char1Air, AirControlAndDrag) {
    struct Case {
        const char* what;
        uint8_t held, status;
        int16_t xvel, yvel, want;
        bool facing_left;
    } cases[] = {
        {"beyond top speed, right", HELD_RIGHT, 0, 0x700, 0, 0x700, false},
        {"beyond top speed, left", HELD_LEFT, 0, 0x700, 0, 0x6E8, true},
        {"top speed - 1, right", HELD_RIGHT, 0, 0x5FF, 0, 0x600, false},
        {"both held", HELD_LEFT | HELD_RIGHT, 1, 0x100, 0, 0x100, false},
        {"roll jump: no control", HELD_LEFT, 0x10, 0x100, 0, 0x100, false},
        {"drag at -0x400", 0, 0, 0x100, -0x400, 0xF8, false},
        {"no drag at -0x401", 0, 0, 0x100, -0x401, 0x100, false},
        {"no drag at 0", 0, 0, 0x100, 0, 0x100, false},
        {"drag of 0x14 is 0", 0, 0, 0x14, -1, 0x14, false},
        {"drag of -0x14", 0, 1, -0x14, -1, -0x13, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        set8(OBJ_STATUS, (uint8_t)(0x02 | c.status));
        set16(OBJ_XVEL, c.xvel);
        set16(OBJ_YVEL, c.yvel);
        pad(c.held);
        call(AIR_CONTROL);
        EXPECT_EQ(s16(OBJ_XVEL), c.want);
        EXPECT_EQ(status_bit(STATUS_FACING_LEFT), c.facing_left);
    }
}

// Level bounds: the predicted x exactly on a line stays, one pixel beyond is set on the
// line with x speed and ground speed 0 (y speed kept); below camera_max_y + 0xE0 the
// character is killed (not with scroll_event_flags_2 set); under reversed gravity the line
// is camera_min_y itself.
TEST(Char1Air, LevelBounds) {
    struct Case {
        const char* what;
        uint16_t x;
        int16_t xvel;
        uint16_t y;
        uint8_t reverse, no_fall;
        uint16_t want_x;
        bool clamped, killed;
    } cases[] = {
        {"on the left line", 0x111, -0x100, 0x100, 0, 0, 0x111, false, false},
        {"past the left line", 0x110, -0x100, 0x100, 0, 0, 0x110, true, false},
        {"on the right line", 0x427, 0x100, 0x100, 0, 0, 0x427, false, false},
        {"past the right line", 0x428, 0x100, 0x100, 0, 0, 0x428, true, false},
        {"0xE0 below the bottom", 0x200, 0, 0x3E0, 0, 0, 0x200, false, false},
        {"0xE1 below the bottom", 0x200, 0, 0x3E1, 0, 0, 0x200, false, true},
        {"fall death off", 0x200, 0, 0x3E1, 0, 1, 0x200, false, false},
        {"reversed, at camera_min_y", 0x200, 0, 0x100, 1, 0, 0x200, false, true},
        {"reversed, below it", 0x200, 0, 0x101, 1, 0, 0x200, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<dispatch_entry> table;
        player::install_overrides(table, {{player::DEATH_BODY, player::record_death}});
        begin();
        player::s_killed = 0;
        fixture_ram_write16(CAMERA_MIN_X, 0x100);
        fixture_ram_write16(CAMERA_MAX_X, 0x300);
        fixture_ram_write16(CAMERA_MIN_Y, 0x100);
        fixture_ram_write16(CAMERA_MAX_Y, 0x300);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse);
        fixture_ram_write8(FALL_DEATH_OFF, c.no_fall);
        fixture_ram_write32(P2 + OBJ_X, (uint32_t)c.x << 16 | 0x8000);
        fixture_ram_write16(P2 + OBJ_Y, c.y);
        set16(OBJ_XVEL, c.xvel);
        set16(OBJ_YVEL, 0x300);
        set16(OBJ_GROUND_VEL, c.xvel);
        call(LEVEL_BOUNDS);
        if (c.clamped) {
            uint16_t line = c.xvel < 0 ? 0x110 : 0x428;
            EXPECT_EQ(fixture_ram_read16(P2 + OBJ_X), line);
            EXPECT_EQ(fixture_ram_read16(P2 + OBJ_X + 2), 0);
            EXPECT_EQ(s16(OBJ_XVEL), 0);
            EXPECT_EQ(s16(OBJ_GROUND_VEL), 0);
        } else {
            EXPECT_EQ(fixture_ram_read16(P2 + OBJ_X), c.want_x);
            EXPECT_EQ(s16(OBJ_XVEL), c.xvel);
        }
        EXPECT_EQ(s16(OBJ_YVEL), 0x300);
        EXPECT_EQ(player::s_killed, c.killed ? P2_A0 : 0u);
        player::restore_program_table();
    }
}

// The roll start: down alone at 0xFF ducks (not on an object), at 0x100 (either way)
// curls with the rolling radii, y + 1 (- 1 under reversed gravity) and sound 0x3C; down
// with left or right does nothing (a duck is not ended); down released ends a duck.
TEST(Char1Air, RollStart) {
    struct Case {
        const char* what;
        uint8_t held, status, anim, reverse;
        int16_t speed;
        uint8_t want_anim;
        bool rolls;
    } cases[] = {
        {"0xFF ducks", HELD_DOWN, 0, 0, 0, 0xFF, 8, false},
        {"0xFF on an object", HELD_DOWN, 0x08, 0, 0, 0xFF, 0, false},
        {"0x100 rolls", HELD_DOWN, 0, 0, 0, 0x100, 2, true},
        {"-0x100 rolls", HELD_DOWN, 0, 0, 0, -0x100, 2, true},
        {"reversed gravity", HELD_DOWN, 0, 0, 1, 0x200, 2, true},
        {"down and left", HELD_DOWN | HELD_LEFT, 0, 8, 0, 0x200, 8, false},
        {"down released", 0, 0, 8, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        set8(OBJ_STATUS, c.status);
        set8(OBJ_ANIM, c.anim);
        set16(OBJ_GROUND_VEL, c.speed);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse);
        sound_effect() = 0;
        pad(c.held);
        call(ROLL_START);
        EXPECT_EQ(u8(OBJ_ANIM), c.want_anim);
        EXPECT_EQ(status_bit(STATUS_ROLLING), c.rolls);
        if (c.rolls) {
            EXPECT_EQ(u8(OBJ_Y_RADIUS), 0x0E);
            EXPECT_EQ(u8(OBJ_X_RADIUS), 7);
            EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), c.reverse ? FLOOR_Y - 1 : FLOOR_Y + 1);
            EXPECT_EQ(sound_effect(), 0x3C);
        } else {
            EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), FLOOR_Y);
        }
    }
}

// A mode routine and the stage above it, standing in for the game's: the mode calls the
// jump and then counts its own remaining steps; the stage counts what follows the mode.
constexpr uint32_t TEST_MODE = 0x3F0500;
constexpr uint32_t TEST_STAGE = 0x3F0510;
int s_mode_rest;
int s_after_mode;
uint32_t test_mode(uint32_t) {
    JSR_ADDR(0x3F0506, JUMP, 20);
    s_mode_rest++;
    RTS();
}
uint32_t test_stage(uint32_t) {
    JSR_ADDR(0x3F0516, TEST_MODE, 20);
    s_after_mode++;
    RTS();
}

// The jump and its head room: 5 pixels refuse it (the mode runs on), 6 give -0x680 on
// level ground (-0x380 under water); a jump ends the mode's frame by dropping exactly one
// return address (the stage goes on, A7 balances). From standing the character curls (radii
// 0x0E/7, anim 2, y down by 1); from a roll it keeps its anim, takes the standing radii and
// sets status bit 4.
TEST(Char1Air, JumpAndHeadRoom) {
    struct Case {
        const char* what;
        uint8_t press;
        int room;   // 0: open sky
        uint8_t status;
        bool jumps;
        int16_t want_yvel;
    } cases[] = {
        {"A, open sky", PRESS_A, 0, 0, true, -0x680},
        {"no action button", 0x0F, 0, 0, false, 0},
        {"5 pixels of room", PRESS_B, 5, 0, false, 0},
        {"6 pixels of room", PRESS_C, 6, 0, true, -0x680},
        {"under water", PRESS_A, 0, 0x40, true, -0x380},
        {"from a roll", PRESS_A, 0, 0x04, true, -0x680},
    };
    std::vector<dispatch_entry> table;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player::install_overrides(table, {{TEST_MODE, test_mode}, {TEST_STAGE, test_stage}});
        begin();
        s_mode_rest = s_after_mode = 0;
        uint16_t y = 0x100;
        if (c.room) {
            terrain::fg_fill(0x200, 0x0C0, 0x2FF, 0x0CF, terrain::SOLID_ALL | terrain::FULL);   // free from 0x0D0
            y = (uint16_t)(0x0D0 + 15 + c.room);
        }
        fixture_ram_write16(P2 + OBJ_X, 0x280);
        fixture_ram_write16(P2 + OBJ_Y, y);
        set8(OBJ_STATUS, c.status);
        set8(OBJ_ANIM, 0x11);
        if (c.status & 0x04) set8(OBJ_Y_RADIUS, 0x0E);
        pad(0, c.press);
        sound_effect() = 0;
        fixture_call_result r = call(TEST_STAGE);
        EXPECT_EQ(r.unwound, 0);
        EXPECT_EQ(s_after_mode, 1);
        EXPECT_EQ(s_mode_rest, c.jumps ? 0 : 1);
        EXPECT_EQ(s16(OBJ_YVEL), c.want_yvel);
        EXPECT_EQ(s16(OBJ_XVEL), 0);
        EXPECT_EQ(status_bit(STATUS_IN_AIR), c.jumps);
        if (c.jumps) {
            EXPECT_EQ(u8(OBJ_JUMPING), 1);
            EXPECT_EQ(sound_effect(), 0x62);
            if (c.status & 0x04) {
                EXPECT_EQ(u8(OBJ_ANIM), 0x11);
                EXPECT_EQ(u8(OBJ_Y_RADIUS), 0x0F);
                EXPECT_TRUE(status_bit(STATUS_ROLL_JUMP));
                EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), y);
            } else {
                EXPECT_EQ(u8(OBJ_ANIM), 2);
                EXPECT_EQ(u8(OBJ_Y_RADIUS), 0x0E);
                EXPECT_TRUE(status_bit(STATUS_ROLLING));
                EXPECT_FALSE(status_bit(STATUS_ROLL_JUMP));
                EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), y + 1);
            }
        }
        player::restore_program_table();
    }
}

// The jump height: released while rising faster than the cut speed, the rise is cut to
// -0x400 (-0x200 under water); held, it runs on; at or slower than the cut the flight test
// follows (here a test routine); without a jump the rise is held to -0xFC0 unless a
// charged roll is on.
constexpr uint32_t FLIGHT_PROBE = FLIGHT_TEST;
int s_flight_tests;
uint32_t flight_probe(uint32_t) {
    s_flight_tests++;
    RTS();
}

TEST(Char1Air, JumpHeight) {
    struct Case {
        const char* what;
        uint8_t jumping, status, held, charge;
        int16_t yvel, want;
        bool flight_test;
    } cases[] = {
        {"released at -0x600", 1, 0, 0, 0, -0x600, -0x400, false},
        {"held at -0x600", 1, 0, PRESS_A, 0, -0x600, -0x600, false},
        {"released under water", 1, 0x40, 0, 0, -0x600, -0x200, false},
        {"at the cut speed", 1, 0, 0, 0, -0x400, -0x400, true},
        {"thrown at -0x1000", 0, 0, 0, 0, -0x1000, -0xFC0, false},
        {"thrown, charged roll on", 0, 0, 0, 1, -0x1000, -0x1000, false},
    };
    std::vector<dispatch_entry> table;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player::install_overrides(table, {{FLIGHT_PROBE, flight_probe}});
        begin();
        s_flight_tests = 0;
        set8(OBJ_JUMPING, c.jumping);
        set8(OBJ_STATUS, (uint8_t)(0x02 | c.status));
        set8(OBJ_SPIN_CHARGE_FLAG, c.charge);
        set16(OBJ_YVEL, c.yvel);
        pad(c.held);
        call(JUMP_HEIGHT);
        EXPECT_EQ(s16(OBJ_YVEL), c.want);
        EXPECT_EQ(s_flight_tests, c.flight_test ? 1 : 0);
        player::restore_program_table();
    }
}

}  // namespace
