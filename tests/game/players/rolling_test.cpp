// Crouching, starting a roll and the rolling speed: down alone below $100 crouches (not on
// an object), from $100 curls up (radii 14/7, y moved by 5, sound $3C); the roll brakes on
// opposite input, loses half the acceleration to friction, stands up below $80 unless a
// forced roll kicks it back to $400, eases the camera offset, limits x velocity to $1000
// and ends in the wall stop.
#include <gtest/gtest.h>

#include "tests/game/players/ground_fixture.h"

namespace {

using namespace ground;

constexpr uint32_t CROUCH = 0x01174A;
constexpr uint32_t ROLL_SPEED = 0x011508;
constexpr uint16_t OPEN_X = 0x400, OPEN_Y = 0x100;

}  // namespace

// Down alone: slower than $100 either way crouches, from $100 either way curls into a roll.
// Left or right held, status_secondary bit 7 or an object underfoot (for the crouch) stop
// it; letting go of down turns only a crouch back into walking.
TEST(Rolling, CrouchAndRollStart) {
    struct Case {
        int16_t gv;
        uint8_t held, status, status2, anim_before, reverse;
        uint8_t anim, status_after;
        int16_t dy;
        uint8_t sound;
    } cases[] = {
        {0x00FF, HELD_DOWN, 0x00, 0x00, 0, 0, 8, 0x00, 0, 0},
        {-0x00FF, HELD_DOWN, 0x00, 0x00, 0, 0, 8, 0x00, 0, 0},
        {0x0100, HELD_DOWN, 0x00, 0x00, 0, 0, 2, 0x04, 5, 0x3C},
        {-0x0100, HELD_DOWN, 0x01, 0x00, 0, 0, 2, 0x05, 5, 0x3C},
        {0x0100, HELD_DOWN, 0x00, 0x00, 0, 1, 2, 0x04, -5, 0x3C},
        {0x0000, HELD_DOWN, 0x08, 0x00, 5, 0, 5, 0x08, 0, 0},         // on an object: no crouch
        {0x0000, HELD_DOWN | HELD_RIGHT, 0x00, 0x00, 5, 0, 5, 0x00, 0, 0},
        {0x0200, HELD_DOWN, 0x00, 0x80, 0, 0, 0, 0x00, 0, 0},
        {0x0000, 0, 0x00, 0x00, 8, 0, 0, 0x00, 0, 0},                 // down let go: crouch ends
        {0x0000, 0, 0x00, 0x00, 7, 0, 7, 0x00, 0, 0},
        {0x0300, HELD_DOWN, 0x04, 0x00, 2, 0, 2, 0x04, 0, 0},         // already rolling
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.gv << " held " << (int)c.held << " status "
                                        << (int)c.status << " reverse " << (int)c.reverse);
        begin();
        place(OPEN_X, OPEN_Y);
        set_ground_vel(c.gv);
        fixture_ram_write8(SLOT + OBJ_STATUS, c.status);
        fixture_ram_write8(SLOT + OBJ_STATUS_SECONDARY, c.status2);
        fixture_ram_write8(SLOT + OBJ_ANIM, c.anim_before);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse);
        sound_mailbox() = 0;
        pad(c.held);
        call(CROUCH);
        EXPECT_EQ(anim(), c.anim);
        EXPECT_EQ(status(), c.status_after);
        EXPECT_EQ(s16(SLOT + OBJ_Y), OPEN_Y + c.dy);
        EXPECT_EQ(sound_mailbox(), c.sound);
        EXPECT_EQ(ground_vel(), c.gv);
        bool curled = c.sound != 0;
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_Y_RADIUS), curled ? 14 : 19);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_X_RADIUS), curled ? 7 : 9);
    }
}

// A free roll at $90 on flat ground loses 6 a frame ($8A, $84, $7E); in the frame it drops
// below $80 it stands up: default radii, anim 5, y moved by 14 - 19 (the other way under
// reversed gravity), the speed kept. A forced roll (flag 1) is kicked to $400 (-$400
// facing left) instead; with the flag negative nothing changes the speed at all.
TEST(Rolling, FrictionAndStandingUp) {
    struct Case {
        uint8_t flag, facing, reverse;
        int16_t speeds[3];
        bool unrolled;
        int16_t dy;
    } cases[] = {
        {0x00, 0, 0, {0x8A, 0x84, 0x7E}, true, -5},
        {0x00, 0, 1, {0x8A, 0x84, 0x7E}, true, 5},
        {0x01, 0, 0, {0x8A, 0x84, 0x400}, false, 0},
        {0x01, 1, 0, {0x8A, 0x84, -0x400}, false, 0},
        {0x81, 0, 0, {0x90, 0x90, 0x90}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << (int)c.flag << " facing " << (int)c.facing << " reverse "
                                        << (int)c.reverse);
        begin();
        place(OPEN_X, OPEN_Y);
        fixture_ram_write8(SLOT + OBJ_STATUS, (uint8_t)(0x04 | c.facing));
        fixture_ram_write8(SLOT + OBJ_Y_RADIUS, 14);
        fixture_ram_write8(SLOT + OBJ_X_RADIUS, 7);
        fixture_ram_write8(SLOT + OBJ_ANIM, 2);
        fixture_ram_write8(SLOT + OBJ_SPIN_CHARGE_FLAG, c.flag);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse);
        fixture_ram_write16(CAMERA_Y_OFFSET, 0x50);
        set_ground_vel(0x90);
        pad(0);
        for (int n = 0; n < 3; n++) {
            call(ROLL_SPEED);
            EXPECT_EQ(ground_vel(), c.speeds[n]) << n;
            EXPECT_EQ(xvel(), c.speeds[n]) << n;
            EXPECT_EQ(camera_offset(), 0x52 + 2 * n) << "eased in every case";
        }
        EXPECT_EQ((status() & 0x04) != 0, !c.unrolled);
        EXPECT_EQ(anim(), c.unrolled ? 5 : 2);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_Y_RADIUS), c.unrolled ? 19 : 14);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_X_RADIUS), c.unrolled ? 9 : 7);
        EXPECT_EQ(s16(SLOT + OBJ_Y), OPEN_Y + c.dy);
    }
}

// Input: only the opposite direction brakes (by $20, passing zero to -$80 / $80); holding
// the direction of motion gives nothing but the facing and anim 2. The special form's
// friction is 6; the control lock ignores input but not friction.
TEST(Rolling, InputAndFriction) {
    struct Case {
        int16_t before;
        uint8_t held, special;
        uint16_t accel, lock;
        int16_t after;
        uint8_t facing;
    } cases[] = {
        {0x0400, HELD_LEFT, 0, 0x0C, 0, 0x0400 - 0x20 - 6, 0},
        {0x0400, HELD_RIGHT, 0, 0x0C, 0, 0x0400 - 6, 0},
        {-0x0400, HELD_LEFT, 0, 0x0C, 0, -0x0400 + 6, 1},
        {-0x0400, HELD_RIGHT, 0, 0x0C, 0, -0x0400 + 0x20 + 6, 1},
        {0x0400, 0, 1, 0x30, 0, 0x0400 - 6, 0},
        {0x0400, 0, 0, 0x30, 0, 0x0400 - 0x18, 0},
        {0x0400, HELD_LEFT, 0, 0x0C, 1, 0x0400 - 6, 0},
        {0x0200, HELD_LEFT | HELD_RIGHT, 0, 0x0C, 0, 0x0200 - 0x20 - 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.before << " held " << (int)c.held);
        begin();
        place(OPEN_X, OPEN_Y);
        fixture_ram_write8(SLOT + OBJ_STATUS, (uint8_t)(0x04 | (c.before < 0 ? 1 : 0)));
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        fixture_ram_write16(P1_ACCELERATION, c.accel);
        fixture_ram_write16(SLOT + OBJ_CONTROL_LOCK_TIMER, c.lock);
        set_ground_vel(c.before);
        pad(c.held);
        call(ROLL_SPEED);
        EXPECT_EQ(ground_vel(), c.after);
        EXPECT_EQ(status() & 1, c.facing);
    }
    // Rolling right at $10 with left held: $10 - $20 borrows to -$80, friction takes it
    // to -$7A and the player stands up in the same frame.
    begin();
    place(OPEN_X, OPEN_Y);
    fixture_ram_write8(SLOT + OBJ_STATUS, 0x04);
    fixture_ram_write8(SLOT + OBJ_Y_RADIUS, 14);
    set_ground_vel(0x0010);
    pad(HELD_LEFT);
    call(ROLL_SPEED);
    EXPECT_EQ(ground_vel(), -0x7A);
    EXPECT_EQ(status() & 0x04, 0);
    EXPECT_EQ(anim(), 5);
}

// Velocity along the slope: x is limited to $1000 either way, y is not.
TEST(Rolling, VelocityLimit) {
    struct Case {
        uint8_t angle;
        int16_t gv, x, y;
    } cases[] = {{0x00, 0x1800, 0x1000, 0}, {0x00, -0x1800, -0x1000, 0}, {0x40, 0x1800, 0, 0x1800},
                 {0x00, 0x0FFF, 0x0FFF, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.angle << " " << c.gv);
        begin();
        place(OPEN_X, OPEN_Y);
        fixture_ram_write8(SLOT + OBJ_STATUS, 0x04);
        fixture_ram_write8(SLOT + OBJ_ANGLE, c.angle);
        fixture_ram_write8(SLOT + OBJ_SPIN_CHARGE_FLAG, 0x81);   // the speed as it is
        set_ground_vel(c.gv);
        pad(0);
        call(ROLL_SPEED);
        EXPECT_EQ(xvel(), c.x);
        EXPECT_EQ(yvel(), c.y);
    }
}

// The roll ends in the ground movement's wall stop: rolling into the right wall trims x
// velocity and clears the ground speed.
TEST(Rolling, EndsInTheWallStop) {
    begin();
    place(0x4E0, 0x100);
    fixture_ram_write8(SLOT + OBJ_STATUS, 0x04);
    fixture_ram_write8(SLOT + OBJ_SPIN_CHARGE_FLAG, 0x81);
    set_ground_vel(0x0800);
    pad(0);
    call(ROLL_SPEED);
    EXPECT_EQ(xvel(), 0x0500);
    EXPECT_EQ(ground_vel(), 0);
    EXPECT_EQ(status(), 0x24);
}
