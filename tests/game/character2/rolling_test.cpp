// Character 2's rolling movement: braking and facing by the pad, friction, standing up below
// 0x80 or the charged roll at 0x400, the switches that freeze the roll, the camera offset,
// and the velocities with x limited to 0x1000, ending in the wall stop, in the open or at
// the right wall of the synthetic terrain.
#include <gtest/gtest.h>

#include "tests/game/character2/movement_fixture.h"

namespace {

using namespace c2move;

constexpr uint32_t ROLLING = 0x01753A;

using Rolling = Movement;

// One frame of rolling on level ground (top speed 0x600, acceleration 0xC: friction 6, or 6
// in the special form too; with acceleration 0x18 friction is 0xC outside it).
TEST_F(Rolling, OneFrame) {
    struct Case {
        const char* what;
        int gv;
        uint8_t held;
        uint16_t accel;
        uint8_t special, spin, status2, face_left;
        uint16_t lock;
        int want_gv;
        bool stands;
        uint8_t want_anim;
        bool want_face_left;
    } cases[] = {
        {"left brakes a roll to the right", 0x1F0, HELD_LEFT, 0xC, 0, 0, 0, 0, 0, 0x1CA, false, 1, false},
        {"left brakes through zero, stands up", 0x10, HELD_LEFT, 0xC, 0, 0, 0, 0, 0, -0x7A, true, 5, false},
        {"right brakes onto zero: +0x80, then friction", -0x20, HELD_RIGHT, 0xC, 0, 0, 0, 1, 0, 0x7A, true, 5, true},
        {"left along the motion faces left", -0x300, HELD_LEFT, 0xC, 0, 0, 0, 0, 0, -0x2FA, false, 2, true},
        {"both held rolling right: brake, then face right", 0x300, HELD_LEFT | HELD_RIGHT, 0xC, 0, 0, 0, 1, 0,
         0x2DA, false, 2, false},
        {"friction is half the acceleration", 0x300, 0, 0x18, 0, 0, 0, 0, 0, 0x2F4, false, 1, false},
        {"special form friction 6", 0x300, 0, 0x18, 1, 0, 0, 0, 0, 0x2FA, false, 1, false},
        {"friction stops at zero", 0x4, 0, 0xC, 0, 0, 0, 0, 0, 0, true, 5, false},
        {"0x80 after friction keeps rolling", 0x86, 0, 0xC, 0, 0, 0, 0, 0, 0x80, false, 1, false},
        {"move lock: no pad, friction still", 0x300, HELD_LEFT, 0xC, 0, 0, 0, 0, 1, 0x2FA, false, 1, false},
        {"charged roll facing left", 5, 0, 0xC, 0, 1, 0, 1, 0, -0x400, false, 1, true},
        {"charged roll facing right", 5, 0, 0xC, 0, 1, 0, 0, 0, 0x400, false, 1, false},
        {"negative charged-spin flag freezes it", 0x10, HELD_LEFT, 0xC, 0, 0x80, 0, 0, 0, 0x10, false, 1, false},
        {"status_secondary bit 7 freezes it", 0x10, HELD_LEFT, 0xC, 0, 0, 0x80, 0, 0, 0x10, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write16(P1_ACCELERATION, c.accel);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        put16(OBJ_GROUND_VEL, c.gv);
        put8(OBJ_STATUS, (uint8_t)(0x04 | c.face_left));
        put8(OBJ_STATUS_SECONDARY, c.status2);
        put8(OBJ_SPIN_CHARGE_FLAG, c.spin);
        put16(OBJ_MOVE_LOCK, c.lock);
        put8(OBJ_Y_RADIUS, 14);
        put8(OBJ_X_RADIUS, 7);
        put8(OBJ_ANIM, 1);
        place(OPEN_X, 0x100);
        pad(c.held);
        call(ROLLING);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.want_gv);
        EXPECT_EQ(s16(OBJ_XVEL), c.want_gv);
        EXPECT_EQ(s16(OBJ_YVEL), 0);
        EXPECT_EQ(status_bit(STATUS_ROLLING), !c.stands);
        EXPECT_EQ(u8(OBJ_ANIM), c.want_anim);
        EXPECT_EQ(status_bit(STATUS_FACING_LEFT), c.want_face_left);
        EXPECT_EQ(u8(OBJ_Y_RADIUS), c.stands ? 0x13 : 14);
        EXPECT_EQ(u8(OBJ_X_RADIUS), c.stands ? 9 : 7);
        EXPECT_EQ(y(), c.stands ? 0x100 - 5 : 0x100);
        TearDown();
    }
}

// Standing up under reversed gravity moves y the other way.
TEST_F(Rolling, StandUpUnderReversedGravity) {
    fixture_ram_write8(REVERSE_GRAVITY, 1);
    put16(OBJ_GROUND_VEL, 0x40);
    put8(OBJ_STATUS, 0x04);
    put8(OBJ_Y_RADIUS, 14);
    place(OPEN_X, 0x100);
    call(ROLLING);
    EXPECT_FALSE(status_bit(STATUS_ROLLING));
    EXPECT_EQ(y(), 0x105);
}

// The velocities: only x is limited to 0x1000 (the ground speed stays); on a wall the same
// ground speed is all y and is not limited. The camera offset steps 2 toward 0x60. The wall
// stop runs last and corrects what it finds.
TEST_F(Rolling, VelocitiesCameraAndWallStop) {
    struct Case {
        uint8_t angle;
        int gv, xvel, yvel;
        uint16_t x;
        uint16_t camera, want_camera;
    } cases[] = {
        {0x00, 0x1800, 0x1000, 0, OPEN_X, 0x60, 0x60},
        {0x00, -0x1800, -0x1000, 0, OPEN_X, 0x70, 0x6E},
        {0x40, 0x1800, 0, 0x17FA, OPEN_X, 0x50, 0x52},
        // 0x7FA after friction: next x 0x4EA, the probe at 0x4F4 is 5 into the wall.
        {0x00, 0x800, 0x2FA, 0, 0x4E3, 0x60, 0x60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "angle " << (int)c.angle << " gv " << c.gv);
        SetUp();
        put8(OBJ_ANGLE, c.angle);
        put16(OBJ_GROUND_VEL, c.gv);
        put8(OBJ_STATUS, 0x04);
        fixture_ram_write16(CAMERA_Y_OFFSET, c.camera);
        place(c.x, OPEN_Y);
        pad(0);
        call(ROLLING);
        EXPECT_EQ(s16(OBJ_XVEL), c.xvel);
        EXPECT_EQ(s16(OBJ_YVEL), c.yvel);
        EXPECT_EQ(fixture_ram_read16(CAMERA_Y_OFFSET), c.want_camera);
        TearDown();
    }
}

}  // namespace
