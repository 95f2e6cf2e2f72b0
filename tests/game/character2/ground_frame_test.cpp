// Character 2's ground input frame: friction (and the special form's fixed step), the
// movement lock, both directions held, the skip while input is off, balancing at the ends
// of a supporting object and at the terrain's edge (turning round to face the drop),
// looking down and up with the camera pan after the delay, under both gravities.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/character2/character2_fixture.h"

namespace {

using namespace c2;

constexpr uint16_t FLOOR_X = player::FLOOR_X, FLOOR_Y = player::FLOOR_Y;
// A supporting object in slot 10, its half width 0x10.
constexpr uint32_t OBJECT = OBJECT_SLOTS + 10 * OBJECT_SLOT_SIZE;

class Char2GroundFrame : public World {
protected:
    void SetUp() override {
        static std::vector<dispatch_entry> table;
        begin_with(table, {});
        place(FLOOR_X, FLOOR_Y);
        pad(0);
    }
    // Standing on the object, D1 = half width + x - the object's x.
    void on_object(int d1, uint8_t object_status = 0) {
        put8(OBJ_STATUS, (u8(OBJ_STATUS) & 1) | (1 << STATUS_ON_OBJECT));
        put16(OBJ_STANDING_ON, OBJECT & 0xFFFF);
        fixture_ram_write8(OBJECT + OBJ_WIDTH_PIXELS, 0x10);
        fixture_ram_write16(OBJECT + OBJ_X, (uint16_t)(FLOOR_X + 0x10 - d1));
        fixture_ram_write8(OBJECT + OBJ_STATUS, object_status);
    }
};

}  // namespace

// Friction with neither left nor right held, by the acceleration (12 in the special form
// whatever the speed block holds), stopping at exactly 0.
TEST_F(Char2GroundFrame, Friction) {
    struct Case {
        int speed;
        uint16_t acceleration;
        uint8_t special;
        int want;
    } cases[] = {{5, 0x0C, 0, 0}, {-5, 0x0C, 0, 0}, {0x100, 0x0C, 0, 0xF4}, {-0x100, 0x0C, 0, -0xF4},
                 {0x100, 0x30, 0, 0xD0}, {0x100, 0x30, 1, 0xF4}, {0, 0x0C, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        SetUp();
        speeds(0x600, c.acceleration, 0x80);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        put16(OBJ_GROUND_VEL, c.speed);
        call(GROUND_FRAME);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.want);
        EXPECT_EQ(s16(OBJ_XVEL), c.want);
    }
}

// Under the movement lock the pad does not change the speed and the look delay restarts,
// but a held direction still holds friction off; with input off (status_secondary bit 7)
// only the velocity step runs.
TEST_F(Char2GroundFrame, LockAndInputOff) {
    struct Case {
        const char* what;
        uint16_t lock;
        uint8_t secondary, held;
        int want;
        uint8_t want_delay;
    } cases[] = {
        {"lock, right held", 5, 0, HELD_RIGHT, 0x100, 0},
        {"lock, nothing held", 5, 0, 0, 0xF4, 0},
        {"input off", 0, 0x80, HELD_LEFT, 0x100, 0x33},
        {"left and right", 0, 0, HELD_LEFT | HELD_RIGHT, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        put16(OBJ_CONTROL_LOCK_TIMER, c.lock);
        put8(OBJ_STATUS_SECONDARY, c.secondary);
        put8(OBJ_LOOK_DELAY, 0x33);
        put16(OBJ_GROUND_VEL, 0x100);
        pad(c.held);
        call(GROUND_FRAME);
        if (c.want >= 0) {
            EXPECT_EQ(s16(OBJ_GROUND_VEL), c.want);
        } else {
            // Left brakes, then right accelerates from there: no friction on top.
            EXPECT_EQ(s16(OBJ_GROUND_VEL), 0x100 - 0x80 + 0x0C);
        }
        EXPECT_EQ(u8(OBJ_LOOK_DELAY), c.want_delay);
    }
}

// Standing on an object: 1 px inside its left end balances at the left edge, 2 px does
// not; from 2 x half width - 2 on it balances at the right edge. Facing away from the drop,
// the character turns round and the balancing animation restarts. An object being deleted
// gives no balance.
TEST_F(Char2GroundFrame, BalanceOnAnObject) {
    struct Case {
        const char* what;
        int d1;
        bool facing_left, deleting;
        uint8_t want_anim;
        bool want_left, restarted;
    } cases[] = {
        {"left end, facing left", 1, true, false, 6, true, false},
        {"left end, facing right", 1, false, false, 6, true, true},
        {"2 px in", 2, false, false, 5, false, false},
        {"right end, facing right", 0x1E, false, false, 6, false, false},
        {"right end, facing left", 0x1E, true, false, 6, false, true},
        {"just short of the right end", 0x1D, true, false, 5, true, false},
        {"object being deleted", 1, false, true, 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        put8(OBJ_STATUS, c.facing_left ? 1 : 0);
        on_object(c.d1, c.deleting ? 0x80 : 0);
        put8(OBJ_ANIM_FRAME, 2);
        put8(OBJ_ANIM_TIMER, 9);
        put8(OBJ_PREV_ANIM, 5);
        call(GROUND_FRAME);
        EXPECT_EQ(u8(OBJ_ANIM), c.want_anim);
        EXPECT_EQ(status_bit(STATUS_FACING_LEFT), c.want_left);
        EXPECT_EQ(u8(OBJ_ANIM_FRAME), c.restarted ? 4 : 2);
        EXPECT_EQ(u8(OBJ_ANIM_TIMER), c.restarted ? 0 : 9);
        EXPECT_EQ(u8(OBJ_PREV_ANIM), c.restarted ? 6 : 5);
    }
}

// On terrain: the floor under the centre 12 px or more away and the sensor angle of that
// side exactly 3 (the right one first).
TEST_F(Char2GroundFrame, BalanceAtTheTerrainEdge) {
    struct Case {
        const char* what;
        uint16_t x;
        uint8_t angle_a, angle_b;
        uint8_t want_anim;
        bool want_left;
    } cases[] = {
        {"past the right end, sensor a 3", 0x205, 3, 0, 6, false},
        {"past the right end, sensor b 3", 0x205, 0, 3, 6, true},
        {"both 3: the right edge", 0x205, 3, 3, 6, false},
        {"sensors 2", 0x205, 2, 2, 5, false},
        {"floor under the centre", FLOOR_X, 3, 3, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        place(c.x, FLOOR_Y);
        put8(OBJ_LAST_SENSOR_ANGLE_A, c.angle_a);
        put8(OBJ_LAST_SENSOR_ANGLE_B, c.angle_b);
        call(GROUND_FRAME);
        EXPECT_EQ(u8(OBJ_ANIM), c.want_anim);
        EXPECT_EQ(status_bit(STATUS_FACING_LEFT), c.want_left);
    }
}

// Looking down or up: the pose at once; for the first 119 frames the camera offset keeps
// returning to rest, from the 120th it moves 2 a frame toward its limit (8 down and 0xC8
// up; 0xD8 and 0x18 under reversed gravity).
TEST_F(Char2GroundFrame, LookingAndThePan) {
    struct Case {
        uint8_t held, gravity;
        uint8_t want_anim;
        uint16_t limit;
        int step;
    } cases[] = {{HELD_DOWN, 0, 8, 0x08, -2}, {HELD_UP, 0, 7, 0xC8, 2}, {HELD_DOWN, 1, 8, 0xD8, 2},
                 {HELD_UP, 1, 7, 0x18, -2}, {HELD_DOWN | HELD_UP, 0, 8, 0x08, -2}};
    for (const auto& c : cases) {
        SCOPED_TRACE((int)c.held);
        SCOPED_TRACE((int)c.gravity);
        SetUp();
        fixture_ram_write8(REVERSE_GRAVITY, c.gravity);
        fixture_ram_write16(CAMERA_Y_OFFSET, 0x64);
        pad(c.held);
        for (int frame = 1; frame <= 119; frame++) call(GROUND_FRAME);
        EXPECT_EQ(u8(OBJ_ANIM), c.want_anim);
        EXPECT_EQ(u8(OBJ_LOOK_DELAY), 119);
        EXPECT_EQ(camera_offset(), 0x60);
        call(GROUND_FRAME);
        EXPECT_EQ(u8(OBJ_LOOK_DELAY), 0x78);
        EXPECT_EQ(camera_offset(), 0x60 + c.step);
        fixture_ram_write16(CAMERA_Y_OFFSET, c.limit);
        call(GROUND_FRAME);
        EXPECT_EQ(camera_offset(), c.limit);
        EXPECT_EQ(u8(OBJ_LOOK_DELAY), 0x78);
    }
    // Let go: the delay restarts and the offset relaxes.
    SetUp();
    put8(OBJ_LOOK_DELAY, 0x78);
    fixture_ram_write16(CAMERA_Y_OFFSET, 0x40);
    call(GROUND_FRAME);
    EXPECT_EQ(u8(OBJ_LOOK_DELAY), 0);
    EXPECT_EQ(u8(OBJ_ANIM), 5);
    EXPECT_EQ(camera_offset(), 0x42);
}
