// Character 2's walking routines: acceleration up to the top speed (a faster speed kept), the
// turn, braking through zero to the slow walk the other way, and the skid with its sound,
// animation, facing and dust, on land speeds 0x600 / 0xC / 0x80.
#include <gtest/gtest.h>

#include "tests/game/character2/movement_fixture.h"

namespace {

using namespace c2move;

constexpr uint32_t WALK_LEFT = 0x017428;
constexpr uint32_t WALK_RIGHT = 0x0174B4;

// Calls a walking routine with the speed block in D4-D6 as the ground movement loads it.
void walk(uint32_t routine, int top = 0x600, int accel = 0xC, int decel = 0x80) {
    player::load_registers();
    D6 = (uint32_t)top;
    D5 = (uint32_t)accel;
    D4 = (uint32_t)decel;
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_FALSE(r.unwound);
}

using Walking = Movement;

// Accelerating: the speed grows by the acceleration and stops exactly at the top speed; a
// speed already beyond the top speed is kept. Facing follows the direction; a turn clears
// pushing and restarts the walking animation (prev_anim 1); anim is always 0.
TEST_F(Walking, AccelerationAndTurn) {
    struct Case {
        uint32_t routine;
        int start, want;
        bool faced_left;   // before
    } cases[] = {
        {WALK_LEFT, 0, -0xC, false},          // from a standstill, turning left
        {WALK_LEFT, -0x100, -0x10C, true},
        {WALK_LEFT, -0x5F8, -0x600, true},    // within one step of the top speed: clamped
        {WALK_LEFT, -0x5F4, -0x600, true},    // exactly one step: reaches it
        {WALK_LEFT, -0x700, -0x700, true},    // beyond it: kept
        {WALK_RIGHT, 0, 0xC, true},           // turning right
        {WALK_RIGHT, 0x5F8, 0x600, false},
        {WALK_RIGHT, 0x700, 0x700, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " from " << c.start);
        SetUp();
        put16(OBJ_GROUND_VEL, c.start);
        put8(OBJ_STATUS, (uint8_t)((c.faced_left ? 1 : 0) | 0x20));
        put8(OBJ_ANIM, 5);
        put8(OBJ_PREV_ANIM, 5);
        walk(c.routine);
        bool turned = c.faced_left != (c.routine == WALK_LEFT);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.want);
        EXPECT_EQ(status_bit(STATUS_FACING_LEFT), c.routine == WALK_LEFT);
        EXPECT_EQ(status_bit(STATUS_PUSHING), !turned);
        EXPECT_EQ(u8(OBJ_PREV_ANIM), turned ? 1 : 5);
        EXPECT_EQ(u8(OBJ_ANIM), 0);
        TearDown();
    }
}

// Braking against the motion: the deceleration through zero to the slow walk the other way
// (left: -0x80 when it borrows, exactly 0 stays; right: +0x80 when it carries, also onto 0).
// A new speed of 0x400 or more (left) or of -0x301 or less (right) on ground within 0x20 of
// level skids: sound 0x36, anim 0x0D, the character faces the way it slides, dust from the
// effect object unless short of air. No skid on a slope or with the flip byte negative.
TEST_F(Walking, BrakingAndSkid) {
    struct Case {
        const char* what;
        uint32_t routine;
        int start;
        uint8_t angle, flip, air;
        int want;
        bool skid, dust;
    } cases[] = {
        {"0x480 skids", WALK_LEFT, 0x480, 0, 0, 30, 0x400, true, true},
        {"0x47F does not", WALK_LEFT, 0x47F, 0, 0, 30, 0x3FF, false, false},
        {"through zero", WALK_LEFT, 0x30, 0, 0, 30, -0x80, false, false},
        {"exactly onto zero", WALK_LEFT, 0x80, 0, 0, 30, 0, false, false},
        {"angle 0x1F is level enough", WALK_LEFT, 0x480, 0x1F, 0, 30, 0x400, true, true},
        {"angle 0x20 is a slope", WALK_LEFT, 0x800, 0x20, 0, 30, 0x780, false, false},
        {"flip byte negative", WALK_LEFT, 0x800, 0, 0x80, 30, 0x780, false, false},
        {"short of air: no dust", WALK_LEFT, 0x480, 0, 0, 11, 0x400, true, false},
        {"air 12 is enough", WALK_LEFT, 0x480, 0, 0, 12, 0x400, true, true},
        {"right: -0x381 skids", WALK_RIGHT, -0x381, 0, 0, 30, -0x301, true, true},
        {"right: -0x380 does not", WALK_RIGHT, -0x380, 0, 0, 30, -0x300, false, false},
        {"right: through zero", WALK_RIGHT, -0x30, 0, 0, 30, 0x80, false, false},
        {"right: exactly onto zero", WALK_RIGHT, -0x80, 0, 0, 30, 0x80, false, false},
        {"right: angle 0xE0 is level enough", WALK_RIGHT, -0x480, 0xE0, 0, 30, -0x400, true, true},
        {"right: angle 0xDF is a slope", WALK_RIGHT, -0x480, 0xDF, 0, 30, -0x400, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        bool left = c.routine == WALK_LEFT;
        uint8_t facing = left ? 0 : 1;   // facing the way it moves
        put16(OBJ_GROUND_VEL, c.start);
        put8(OBJ_STATUS, facing);
        put8(OBJ_ANGLE, c.angle);
        put8(OBJ_FLIP_FLAGS, c.flip);
        put8(OBJ_AIR_LEFT, c.air);
        put8(OBJ_ANIM, 0);
        walk(c.routine);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.want);
        EXPECT_EQ(sound_mailbox(), c.skid ? 0x36 : 0);
        EXPECT_EQ(u8(OBJ_ANIM), c.skid ? 0x0D : 0);
        // Braking never turns the character; the skid faces it the way it still slides.
        EXPECT_EQ(status_bit(STATUS_FACING_LEFT), c.skid ? !left : facing == 1);
        EXPECT_EQ(fixture_ram_read8(EFFECT + OBJ_ROUTINE), c.dust ? 6 : 0);
        EXPECT_EQ(fixture_ram_read8(EFFECT + OBJ_MAPPING_FRAME), c.dust ? 0x15 : 0);
        TearDown();
    }
}

}  // namespace
