// The jump start and the jump height control on the synthetic terrain: the launch along the
// surface normal and its speeds, the headroom test, the curl and the jump out of a roll,
// the frame of the jump ended for the mode routine but not for its caller, and the cut of
// the rise when the button is let go.
#include <gtest/gtest.h>

#include "tests/game/players/air_fixture.h"

namespace {

using namespace air;

constexpr uint32_t JUMP_START = 0x0117DA;
constexpr uint32_t JUMP_HEIGHT = 0x0118BC;
constexpr uint32_t AIR_ACTIONS = 0x011900;

// A mode routine and the control stage above it, standing in for the game's: the mode
// calls the jump start and then runs its other steps (here: counts them); the control
// stage calls the mode and then records the history (here: counts it).
constexpr uint32_t TEST_MODE = 0x3F0100;
constexpr uint32_t TEST_CONTROL = 0x3F0200;
int s_mode_rest;
int s_after_mode;
int s_air_actions;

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
uint32_t air_actions(uint32_t) {
    s_air_actions++;
    RTS();
}

std::vector<dispatch_entry> s_table;

class Jumping : public testing::Test {
protected:
    void SetUp() override {
        begin();
        player::install_overrides(s_table,
                                  {{AIR_ACTIONS, air_actions}, {TEST_MODE, test_mode}, {TEST_CONTROL, test_control}});
        s_mode_rest = s_after_mode = s_air_actions = 0;
    }
    void TearDown() override { player::restore_program_table(); }
};

// The launch adds the jump speed along (angle - 0x40) to the running velocity, with the
// products shifted arithmetically (0x20: 181 x 0x680 / 256 = 1176.5 gives +0x498 and
// -0x499); 0x800 in a special form, 0x380 under water whatever the form. The player is in
// the air, no longer pushing, jumping, slide-off allowed again, and sound 0x62 plays. Its
// return ends the caller's level.
TEST_F(Jumping, LaunchAlongTheSurfaceNormal) {
    struct Case {
        uint8_t angle;
        bool special, underwater;
        int16_t xvel, yvel, want_xvel, want_yvel;
    } cases[] = {
        {0x00, false, false, 0x600, 0, 0x600, -0x680},   // walking at 0x600: xvel kept
        {0x40, false, false, 0, 0, 0x680, 0},
        {0xC0, false, false, 0, 0, -0x680, 0},
        {0x80, false, false, 0, 0, 0, 0x680},
        {0x20, false, false, 0, 0, 0x498, -0x499},
        {0x00, true, false, 0, 0, 0, -0x800},
        {0x00, false, true, 0, 0, 0, -0x380},
        {0x00, true, true, 0, 0, 0, -0x380},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.angle << " special " << c.special << " water "
                                        << c.underwater);
        SetUp();
        place(0x380, 0x100, c.xvel, c.yvel);
        fixture_ram_write8(SLOT + OBJ_ANGLE, c.angle);
        fixture_ram_write8(SLOT + OBJ_STATUS, (uint8_t)(0x20 | (c.underwater ? 0x40 : 0)));
        fixture_ram_write8(SLOT + OBJ_SURFACE_LOCK, 1);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special ? 1 : 0);
        fixture_ram_write8(CTRL_P1_PRESS, 0x40);
        fixture_call_result r = call(JUMP_START);
        EXPECT_EQ(r.unwound, 1);
        EXPECT_EQ(s16(OBJ_XVEL), c.want_xvel);
        EXPECT_EQ(s16(OBJ_YVEL), c.want_yvel);
        EXPECT_TRUE(status_bit(STATUS_IN_AIR));
        EXPECT_FALSE(status_bit(STATUS_PUSHING));
        EXPECT_EQ(u8(OBJ_JUMPING), 1);
        EXPECT_EQ(u8(OBJ_SURFACE_LOCK), 0);
        EXPECT_EQ(sound_effect(), 0x62);
        TearDown();
    }
}

// The frame of a jump: the mode routine's return address is dropped once, so the mode
// stops after the jump start (no ground step, bounds, move or floor follow) while its
// caller goes on (the history is still recorded), with A7 back where it was. Without a
// press, or with the terrain away from the ground nearer than 6 pixels, nothing changes
// and the mode runs on. Under reversed gravity the headroom is measured on the other side
// (here the floor below); the launch itself still goes up.
TEST_F(Jumping, FrameOfTheJump) {
    struct Case {
        const char* what;
        uint8_t press;
        int ceiling, floor;   // distance to a ceiling above or a floor below, 0 = none
        bool reverse, jumps;
    } cases[] = {
        {"A on flat ground", 0x40, 0, 0, false, true},
        {"B", 0x10, 0, 0, false, true},
        {"C", 0x20, 0, 0, false, true},
        {"no action button", 0x0F, 0, 0, false, false},
        {"ceiling 5 above", 0x40, 5, 0, false, false},
        {"ceiling 6 above", 0x40, 6, 0, false, true},
        {"floor 5 below, normal gravity", 0x40, 0, 5, false, true},
        {"floor 5 below, reversed gravity", 0x40, 0, 5, true, false},
        {"floor 6 below, reversed gravity", 0x40, 0, 6, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        uint16_t y = 0x100;
        if (c.ceiling) {
            terrain::fg_fill(0x200, 0x0C0, 0x2FF, 0x0CF, terrain::SOLID_ALL | terrain::FULL);   // free from 0x0D0
            y = (uint16_t)(0x0D0 + 19 + c.ceiling);
        }
        if (c.floor) {
            terrain::fg_fill(0x200, 0x120, 0x2FF, 0x13F, terrain::SOLID_ALL | terrain::FULL);   // free above 0x120
            y = (uint16_t)(0x120 - 1 - 19 - c.floor);
        }
        place(0x280, y);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse ? 1 : 0);
        fixture_ram_write8(CTRL_P1_PRESS, c.press);
        uint32_t a4 = A4, a5 = A5, a6 = A6;
        fixture_call_result r = call(TEST_CONTROL);
        EXPECT_EQ(r.unwound, 0);
        EXPECT_EQ(s_after_mode, 1);
        EXPECT_EQ(s_mode_rest, c.jumps ? 0 : 1);
        EXPECT_EQ(s16(OBJ_YVEL), c.jumps ? -0x680 : 0);
        EXPECT_EQ(status_bit(STATUS_IN_AIR), c.jumps);
        EXPECT_EQ(u8(OBJ_JUMPING), c.jumps ? 1 : 0);
        EXPECT_EQ(s16(OBJ_Y), c.jumps ? (c.reverse ? y - 5 : y + 5) : y);
        EXPECT_EQ(A4, a4);
        EXPECT_EQ(A5, a5);
        EXPECT_EQ(A6, a6);
        TearDown();
    }
}

// The curl: standing radii give way to the rolling ones (14 and 7) with anim 2 and the
// rolling bit, and y moves by the radius change (down, or up under reversed gravity, none
// for a standing radius of 14). A jump out of a roll sets the roll-jump bit instead and
// takes the default radii without moving y or changing anim.
TEST_F(Jumping, CurlOrRollJump) {
    struct Case {
        bool rolling, reverse;
        uint8_t default_y_radius;
        int dy;
    } cases[] = {
        {false, false, 19, 5}, {false, true, 19, -5}, {false, false, 14, 0}, {false, false, 10, -4},
        {true, false, 19, 0},  {true, true, 19, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rolling " << c.rolling << " reverse " << c.reverse << " radius "
                                        << (int)c.default_y_radius);
        SetUp();
        place(0x380, 0x100);
        fixture_ram_write8(SLOT + OBJ_DEFAULT_Y_RADIUS, c.default_y_radius);
        fixture_ram_write8(SLOT + OBJ_Y_RADIUS, c.rolling ? 14 : c.default_y_radius);
        fixture_ram_write8(SLOT + OBJ_X_RADIUS, c.rolling ? 7 : 9);
        fixture_ram_write8(SLOT + OBJ_ANIM, 5);
        fixture_ram_write8(SLOT + OBJ_STATUS, c.rolling ? 0x04 : 0x00);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse ? 1 : 0);
        fixture_ram_write8(CTRL_P1_PRESS, 0x40);
        call(JUMP_START);
        EXPECT_EQ(s16(OBJ_Y), 0x100 + c.dy);
        EXPECT_TRUE(status_bit(STATUS_ROLLING));
        EXPECT_EQ(status_bit(STATUS_ROLL_JUMP), c.rolling);
        EXPECT_EQ(u8(OBJ_Y_RADIUS), c.rolling ? c.default_y_radius : 14);
        EXPECT_EQ(u8(OBJ_X_RADIUS), c.rolling ? 9 : 7);
        EXPECT_EQ(u8(OBJ_ANIM), c.rolling ? 5 : 2);
        TearDown();
    }
}

// The height control: while jumping and rising faster than the cap (0x400, 0x200 under
// water) the rise is cut to the cap when no action button is held; at or below the cap the
// mid-air actions take over. Not jumping, an upward speed beyond 0xFC0 is cut to 0xFC0
// unless a charged spin is on.
TEST_F(Jumping, HeightControl) {
    struct Case {
        bool jumping, underwater;
        uint8_t held;
        bool spin_charge;
        int16_t yvel, want;
        bool air_actions;
    } cases[] = {
        {true, false, 0x40, false, -0x500, -0x500, false},
        {true, false, 0x0C, false, -0x500, -0x400, false},   // directions are no action button
        {true, true, 0x00, false, -0x500, -0x200, false},
        {true, true, 0x20, false, -0x500, -0x500, false},
        {true, false, 0x00, false, -0x401, -0x400, false},
        {true, false, 0x00, false, -0x400, -0x400, true},
        {true, false, 0x00, false, -0x300, -0x300, true},
        {true, true, 0x00, false, -0x300, -0x200, false},
        {true, false, 0x00, false, 0x300, 0x300, true},
        {false, false, 0x00, false, -0x1000, -0xFC0, false},
        {false, false, 0x00, true, -0x1000, -0x1000, false},
        {false, false, 0x00, false, -0xFC0, -0xFC0, false},
        {false, false, 0x00, false, -0x500, -0x500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "jumping " << c.jumping << " water " << c.underwater << " held "
                                        << (int)c.held << " yvel " << c.yvel);
        SetUp();
        place(0x380, 0x100, 0, c.yvel);
        fixture_ram_write8(SLOT + OBJ_JUMPING, c.jumping ? 1 : 0);
        fixture_ram_write8(SLOT + OBJ_STATUS, (uint8_t)(0x02 | (c.underwater ? 0x40 : 0)));
        fixture_ram_write8(SLOT + OBJ_SPIN_CHARGE_FLAG, c.spin_charge ? 1 : 0);
        fixture_ram_write8(CTRL_P1_HELD, c.held);
        fixture_call_result r = call(JUMP_HEIGHT);
        EXPECT_EQ(r.unwound, 0);
        EXPECT_EQ(s16(OBJ_YVEL), c.want);
        EXPECT_EQ(s_air_actions, c.air_actions ? 1 : 0);
        TearDown();
    }
}

}  // namespace
