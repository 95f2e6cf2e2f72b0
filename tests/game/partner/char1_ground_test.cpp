// Character 1's ground input and walking on the synthetic terrain: the skid and its speed
// test (the low byte of the speed takes no part on the right), acceleration held at the
// top speed, balancing on an object and on a ledge, crouching with the delayed camera pan,
// friction, and the wall check in front of the character.
#include <gtest/gtest.h>

#include "tests/game/partner/char1_fixture.h"

namespace {

using namespace char1;

// Braking against the motion: the speed, the skid (sound 0x36, anim 0x0D, facing the way
// it still slides) on level ground only, and the skid dust on the effect object unless the
// character is short of air.
TEST(Char1Walking, BrakeAndSkid) {
    struct Case {
        const char* what;
        uint32_t routine;
        int16_t speed, want;
        uint8_t angle, air;
        bool skid, dust;
    } cases[] = {
        {"0x480, left held", MOVE_LEFT, 0x480, 0x400, 0, 30, true, true},
        {"0x47F, left held", MOVE_LEFT, 0x47F, 0x3FF, 0, 30, false, false},
        {"0x20 turns to -0x80", MOVE_LEFT, 0x20, -0x80, 0, 30, false, false},
        {"slope 0x30", MOVE_LEFT, 0x600, 0x580, 0x30, 30, false, false},
        {"short of air", MOVE_LEFT, 0x480, 0x400, 0, 11, true, false},
        {"-0x380, right held", MOVE_RIGHT, -0x380, -0x300, 0, 30, false, false},
        {"-0x381, right held", MOVE_RIGHT, -0x381, -0x301, 0, 30, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        set16(OBJ_GROUND_VEL, c.speed);
        set8(OBJ_ANGLE, c.angle);
        set8(OBJ_AIR_LEFT, c.air);
        set8(OBJ_STATUS, c.routine == MOVE_LEFT ? 0x00 : 0x01);
        sound_effect() = 0;
        D4 = 0x80;
        D5 = 0x0C;
        D6 = 0x600;
        call(c.routine);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.want);
        EXPECT_EQ(sound_effect(), c.skid ? 0x36 : 0);
        if (c.skid) {
            EXPECT_EQ(u8(OBJ_ANIM), 0x0D);
            EXPECT_EQ(status_bit(STATUS_FACING_LEFT), c.routine == MOVE_RIGHT);
        }
        EXPECT_EQ(fixture_ram_read8(P2_EFFECT_SLOT + OBJ_ROUTINE), c.dust ? 6 : 0);
        EXPECT_EQ(fixture_ram_read8(P2_EFFECT_SLOT + OBJ_MAPPING_FRAME), c.dust ? 0x15 : 0);
    }
}

// Accelerating: from a standstill by the acceleration, turning (push bit cleared,
// prev_anim 1), held at exactly the top speed, and a speed beyond it kept.
TEST(Char1Walking, Accelerate) {
    struct Case {
        uint32_t routine;
        int16_t speed, want;
    } cases[] = {
        {MOVE_LEFT, 0, -0x0C},  {MOVE_LEFT, -0x5F8, -0x600}, {MOVE_LEFT, -0x900, -0x900},
        {MOVE_RIGHT, 0, 0x0C},  {MOVE_RIGHT, 0x5FF, 0x600},  {MOVE_RIGHT, 0x900, 0x900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.speed);
        begin();
        set16(OBJ_GROUND_VEL, c.speed);
        set8(OBJ_STATUS, (uint8_t)(0x20 | (c.routine == MOVE_LEFT ? 0 : 1)));
        set8(OBJ_ANIM, 5);
        D4 = 0x80;
        D5 = 0x0C;
        D6 = 0x600;
        call(c.routine);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.want);
        EXPECT_EQ(u8(OBJ_ANIM), 0);
        EXPECT_EQ(status_bit(STATUS_FACING_LEFT), c.routine == MOVE_LEFT);
        EXPECT_FALSE(status_bit(STATUS_PUSHING));
        EXPECT_EQ(u8(OBJ_PREV_ANIM), 1);
    }
}

// Standing still: balancing on the edge of an object whose half width is 0x10 (left of
// x - 0x0C facing left, from x + 0x0C facing right; never on an object being deleted), on
// a ledge by the sensor copies (both: facing right), otherwise the standing pose.
TEST(Char1GroundInput, StandingPoses) {
    constexpr uint32_t OBJECT = 0xFFB400;
    struct Case {
        const char* what;
        bool on_object;
        int16_t dx;
        uint8_t obj_status, sensor_a, sensor_b;
        uint16_t y;
        uint8_t want_anim;
        int facing;   // -1 unchanged
    } cases[] = {
        {"object, 0x0D left", true, -0x0D, 0, 0, 0, FLOOR_Y, 6, 1},
        {"object, 0x0C left", true, -0x0C, 0, 0, 0, FLOOR_Y, 5, -1},
        {"object, 0x0C right", true, 0x0C, 0, 0, 0, FLOOR_Y, 6, 0},
        {"object, 0x0B right", true, 0x0B, 0, 0, 0, FLOOR_Y, 5, -1},
        {"object being deleted", true, -0x0D, 0x80, 0, 0, FLOOR_Y, 5, -1},
        {"ledge, sensor a", false, 0, 0, 3, 0, FLOOR_Y - 12, 6, 0},
        {"ledge, sensor b", false, 0, 0, 0, 3, FLOOR_Y - 12, 6, 1},
        {"ledge, both", false, 0, 0, 3, 3, FLOOR_Y - 12, 6, 0},
        {"floor 11 below", false, 0, 0, 3, 3, FLOOR_Y - 11, 5, -1},
        {"on the floor", false, 0, 0, 3, 3, FLOOR_Y, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        fixture_ram_write16(P2 + OBJ_Y, c.y);
        // Pushing; facing right, or left where the facing must stay.
        set8(OBJ_STATUS, (uint8_t)((c.on_object ? 0x08 : 0) | 0x20 | (c.facing == -1 ? 1 : 0)));
        set16(OBJ_STANDING_ON, (int32_t)(OBJECT & 0xFFFF));
        fixture_ram_write16(OBJECT + OBJ_X, (uint16_t)(FLOOR_X - c.dx));
        fixture_ram_write8(OBJECT + OBJ_WIDTH_PIXELS, 0x10);
        fixture_ram_write8(OBJECT + OBJ_STATUS, c.obj_status);
        set8(OBJ_LAST_SENSOR_ANGLE_A, c.sensor_a);
        set8(OBJ_LAST_SENSOR_ANGLE_B, c.sensor_b);
        pad(0);
        call(GROUND_INPUT);
        EXPECT_EQ(u8(OBJ_ANIM), c.want_anim);
        EXPECT_FALSE(status_bit(STATUS_PUSHING));
        if (c.facing >= 0) EXPECT_EQ(status_bit(STATUS_FACING_LEFT), c.facing == 1);
        else EXPECT_TRUE(status_bit(STATUS_FACING_LEFT));
    }
}

// Holding down: the crouch from the first frame, the pan only from the 120th frame, down
// by 2 a frame to 0x08 (up to 0xD8 under reversed gravity); up and down together crouch;
// released, the offset eases back by 2 a frame (from an odd value it alternates around 0x60).
TEST(Char1GroundInput, CrouchAndCameraPan) {
    begin();
    pad(HELD_DOWN | HELD_UP);
    for (int frame = 1; frame <= 119; frame++) call(GROUND_INPUT);
    EXPECT_EQ(u8(OBJ_ANIM), 8);
    EXPECT_EQ(u8(OBJ_LOOK_DELAY), 119);
    EXPECT_EQ(camera_offset(), 0x60);
    call(GROUND_INPUT);
    EXPECT_EQ(camera_offset(), 0x5E);
    for (int frame = 0; frame < 60; frame++) call(GROUND_INPUT);
    EXPECT_EQ(camera_offset(), 0x08);
    pad(0);
    call(GROUND_INPUT);
    EXPECT_EQ(u8(OBJ_LOOK_DELAY), 0);
    EXPECT_EQ(u8(OBJ_ANIM), 5);
    EXPECT_EQ(camera_offset(), 0x0A);

    begin();
    fixture_ram_write8(REVERSE_GRAVITY, 1);
    set8(OBJ_LOOK_DELAY, 0x78);
    pad(HELD_UP);
    call(GROUND_INPUT);
    EXPECT_EQ(u8(OBJ_ANIM), 7);
    EXPECT_EQ(camera_offset(), 0x5E);

    begin();
    fixture_ram_write16(CAMERA_Y_OFFSET_DEFAULT, 0x5F);
    pad(0);
    call(GROUND_INPUT);
    EXPECT_EQ(camera_offset(), 0x61);
    call(GROUND_INPUT);
    EXPECT_EQ(camera_offset(), 0x5F);
}

// Friction with no direction held stops at exactly 0 (5 and -5 with 0x0C); 0x0C in the
// powered-up form whatever the speed block says; a move lock with a direction held keeps
// the speed exactly; status_secondary bit 7 keeps it and only turns it into velocity.
TEST(Char1GroundInput, FrictionAndLocks) {
    struct Case {
        const char* what;
        int16_t speed;
        uint16_t accel;
        uint8_t held, status2, powered;
        uint16_t lock;
        int16_t want;
    } cases[] = {
        {"5", 5, 0x0C, 0, 0, 0, 0, 0},
        {"-5", -5, 0x0C, 0, 0, 0, 0, 0},
        {"0x100", 0x100, 0x0C, 0, 0, 0, 0, 0xF4},
        {"-0x100", -0x100, 0x0C, 0, 0, 0, 0, -0xF4},
        {"powered-up, speed block 0x30", 0x100, 0x30, 0, 0, 1, 0, 0xF4},
        {"move lock, left held", 0x100, 0x0C, HELD_LEFT, 0, 0, 30, 0x100},
        {"status_secondary bit 7", 0x100, 0x0C, HELD_LEFT, 0x80, 0, 0, 0x100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        fixture_ram_write16(P2_ACCELERATION, c.accel);
        fixture_ram_write8(PLAYER_STATE_FLAGS, c.powered);
        set16(OBJ_GROUND_VEL, c.speed);
        set16(OBJ_CONTROL_LOCK_TIMER, c.lock);
        set8(OBJ_STATUS_SECONDARY, c.status2);
        pad(c.held);
        call(GROUND_INPUT);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.want);
        EXPECT_EQ(s16(OBJ_XVEL), c.want);
        EXPECT_EQ(s16(OBJ_YVEL), 0);
    }
}

// The wall check: moving right toward the wall site on level ground, xvel is trimmed so
// that the move ends flush, the speed stops and the character pushes when facing it; on a
// wall angle of 0x50 no check runs; with object_control bit 6 none either.
TEST(Char1GroundInput, WallAhead) {
    struct Case {
        const char* what;
        uint8_t angle, control;
        bool stops;
    } cases[] = {
        {"level ground", 0x00, 0, true},
        {"angle 0x50", 0x50, 0, false},
        {"object_control bit 6", 0x00, 0x40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        // The right wall site of the terrain fixture starts at x 0x300 (solid from there).
        fixture_ram_write16(P2 + OBJ_X, 0x300 - 10 - 4);
        fixture_ram_write16(P2 + OBJ_Y, 0x100);
        set8(OBJ_ANGLE, c.angle);
        set8(OBJ_OBJECT_CONTROL, c.control);
        set16(OBJ_XVEL, 0x800);
        set16(OBJ_GROUND_VEL, 0x800);
        call(WALL_CHECK);
        if (c.stops) {
            EXPECT_LT(s16(OBJ_XVEL), 0x800);
            EXPECT_EQ(s16(OBJ_GROUND_VEL), 0);
            EXPECT_TRUE(status_bit(STATUS_PUSHING));
        } else {
            EXPECT_EQ(s16(OBJ_XVEL), 0x800);
            EXPECT_EQ(s16(OBJ_GROUND_VEL), 0x800);
        }
    }
}

}  // namespace
