// Character 2's jump start on the synthetic terrain: the room needed, the launch along the
// surface normal (0x600, 0x300 under water), the curl or the roll jump, the frame of the jump
// ended for the mode routine but not for its caller with A7 balanced, and the landing entry
// that tests the charged-spin flag.
#include <gtest/gtest.h>

#include "tests/game/character2/movement_fixture.h"

namespace {

using namespace c2move;

constexpr uint32_t JUMP_START = 0x017710;
constexpr uint32_t LANDING_ENTRY = 0x017B18;
constexpr uint32_t LANDING_RESET = 0x017B24;          // the full reset
constexpr uint32_t LANDING_COMMON = 0x017B6A;         // its common part

// A ground mode and the control stage above it, standing in for the game's: the mode calls
// the jump start and then runs the rest of its steps (here: counts them); the control stage
// calls the mode and then goes on (here: counts it).
constexpr uint32_t TEST_MODE = 0x3F0100;
constexpr uint32_t TEST_CONTROL = 0x3F0200;
int s_mode_rest;
int s_after_mode;
uint32_t s_landing;   // which part of the landing reset ran
uint32_t test_mode(uint32_t) {
    JSR_ADDR(0x3F0106, JUMP_START, 20);
    s_mode_rest++;
    RTS();
}
uint32_t test_control(uint32_t) {
    JSR_ADDR(0x3F0206, TEST_MODE, 20);
    s_after_mode++;
    RTS();
}
uint32_t landing_reset(uint32_t) {
    s_landing = LANDING_RESET;
    RTS();
}
uint32_t landing_common(uint32_t) {
    s_landing = LANDING_COMMON;
    RTS();
}

class JumpStart : public Movement {
protected:
    void SetUp() override {
        static std::vector<dispatch_entry> table;
        begin_with(table, {{TEST_MODE, test_mode},
                           {TEST_CONTROL, test_control},
                           {LANDING_RESET, landing_reset},
                           {LANDING_COMMON, landing_common}});
        s_mode_rest = s_after_mode = 0;
        s_landing = 0;
    }
};

// The frame of a jump through a mode and its caller: a new press of A, B or C with room of 6
// pixels or more away from the ground jumps, and the mode's return address is dropped, so
// the rest of the mode does not run while its caller goes on, with A7 where it was and A4-A6
// kept around the probe. Room of 5, a button only held, or a direction pressed: no jump, the
// mode runs on. The room is that above the character (the ceiling site), or under reversed
// gravity that below it (the floor site).
TEST_F(JumpStart, FrameOfTheJump) {
    struct Case {
        const char* what;
        uint8_t held, press;
        int ceiling, floor;   // room to a ceiling above or a floor below, 0 = none near
        bool reverse, jumps;
    } cases[] = {
        {"A pressed in the open", 0x40, 0x40, 0, 0, false, true},
        {"B pressed", 0x10, 0x10, 0, 0, false, true},
        {"C pressed", 0x20, 0x20, 0, 0, false, true},
        {"ceiling 6 above", 0x40, 0x40, 6, 0, false, true},
        {"ceiling 5 above", 0x40, 0x40, 5, 0, false, false},
        {"floor 5 below, normal gravity", 0x40, 0x40, 0, 5, false, true},
        {"floor 5 below, reversed gravity", 0x40, 0x40, 0, 5, true, false},
        {"floor 6 below, reversed gravity", 0x40, 0x40, 0, 6, true, true},
        {"held, not newly pressed", 0x70, 0x00, 0, 0, false, false},
        {"directions and start pressed", 0x8F, 0x8F, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        uint16_t y0 = OPEN_Y;
        if (c.ceiling) {
            y0 = (uint16_t)(0x0D0 + 0x13 + c.ceiling);   // the ceiling site is free from y 0x0D0
            place(0x280, y0);
        }
        if (c.floor) {
            y0 = (uint16_t)(0x120 - 1 - 0x13 - c.floor);   // the floor site is free above y 0x120
            place(0x180, y0);
        }
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse ? 1 : 0);
        pad(c.held, c.press);
        player::load_registers();
        uint32_t a4 = A4, a5 = A5, a6 = A6;
        fixture_call_result r = fixture_call(TEST_CONTROL);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(r.unwound, 0);
        EXPECT_EQ(s_after_mode, 1);
        EXPECT_EQ(s_mode_rest, c.jumps ? 0 : 1);
        EXPECT_EQ(s16(OBJ_YVEL), c.jumps ? -0x600 : 0);
        EXPECT_EQ(status_bit(STATUS_IN_AIR), c.jumps);
        EXPECT_EQ(u8(OBJ_JUMPING), c.jumps ? 1 : 0);
        EXPECT_EQ(sound_mailbox(), c.jumps ? 0x62 : 0);
        EXPECT_EQ(y(), c.jumps ? (c.reverse ? y0 - 5 : y0 + 5) : y0);
        EXPECT_EQ(A4, a4);
        EXPECT_EQ(A5, a5);
        EXPECT_EQ(A6, a6);
        TearDown();
    }
}

// The launch in the open: 0x600 (0x300 under water) along angle - 0x40 added to the
// velocities the character had, the same under reversed gravity. From standing: radii 14 and 7, anim 2, rolling, and y
// moved by the radius change (down 5 from 0x13, up 5 under reversed gravity). From a roll:
// the default radii, the roll-jump bit, anim and y untouched.
TEST_F(JumpStart, LaunchCurlAndRollJump) {
    struct Case {
        const char* what;
        uint8_t angle;
        bool underwater, reverse, rolling;
        int xvel, yvel;
        int want_xvel, want_yvel, dy;
    } cases[] = {
        {"level ground", 0x00, false, false, false, 0x300, 0, 0x300, -0x600, 5},
        {"under water", 0x00, true, false, false, 0, 0, 0, -0x300, 5},
        {"on a wall, angle 0xC0", 0xC0, false, false, false, 0, 0x100, -0x600, 0x100, 5},
        {"angle 0x20", 0x20, false, false, false, 0, 0, 0x43E, -0x43E, 5},
        {"reversed gravity", 0x00, false, true, false, 0, 0, 0, -0x600, -5},
        {"reversed gravity, angle 0x20", 0x20, false, true, false, 0, 0, 0x43E, -0x43E, -5},
        {"from a roll", 0x00, false, false, true, 0, 0, 0, -0x600, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        put8(OBJ_ANGLE, c.angle);
        put16(OBJ_XVEL, c.xvel);
        put16(OBJ_YVEL, c.yvel);
        put8(OBJ_STATUS, (uint8_t)(0x20 | (c.underwater ? 0x40 : 0) | (c.rolling ? 0x04 : 0)));
        put8(OBJ_Y_RADIUS, c.rolling ? 14 : 0x13);
        put8(OBJ_X_RADIUS, c.rolling ? 7 : 9);
        put8(OBJ_ANIM, 5);
        put8(OBJ_SURFACE_LOCK, 1);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse ? 1 : 0);
        pad(0x40, 0x40);
        fixture_call_result r = call(JUMP_START);
        EXPECT_EQ(r.unwound, 1);
        EXPECT_EQ(s16(OBJ_XVEL), c.want_xvel);
        EXPECT_EQ(s16(OBJ_YVEL), c.want_yvel);
        EXPECT_EQ(y(), OPEN_Y + c.dy);
        EXPECT_TRUE(status_bit(STATUS_IN_AIR));
        EXPECT_FALSE(status_bit(STATUS_PUSHING));
        EXPECT_TRUE(status_bit(STATUS_ROLLING));
        EXPECT_EQ(status_bit(STATUS_ROLL_JUMP), c.rolling);
        EXPECT_EQ(u8(OBJ_Y_RADIUS), c.rolling ? 0x13 : 14);
        EXPECT_EQ(u8(OBJ_X_RADIUS), c.rolling ? 9 : 7);
        EXPECT_EQ(u8(OBJ_ANIM), c.rolling ? 5 : 2);
        EXPECT_EQ(u8(OBJ_SURFACE_LOCK), 0);
        EXPECT_EQ(u8(OBJ_JUMPING), 1);
        TearDown();
    }
}

// The landing entry: with the charged-spin flag only the common part of the reset runs and
// anim stays; without it anim 0 and the full reset.
TEST_F(JumpStart, LandingEntry) {
    for (uint8_t flag : {0, 1, 0x80}) {
        SCOPED_TRACE(testing::Message() << "flag " << (int)flag);
        SetUp();
        put8(OBJ_SPIN_CHARGE_FLAG, flag);
        put8(OBJ_ANIM, 2);
        fixture_call_result r = call(LANDING_ENTRY);
        EXPECT_EQ(r.unwound, 0);
        EXPECT_EQ(s_landing, flag ? LANDING_COMMON : LANDING_RESET);
        EXPECT_EQ(u8(OBJ_ANIM), flag ? 2 : 0);
        TearDown();
    }
}

}  // namespace
