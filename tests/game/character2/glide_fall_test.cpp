// Character 2 after a glide: the fall with its gravity (and under water), the landing on
// a flat floor and on a slope with the feet kept in place; the slide slowing frame by
// frame while a button is held, its stop, its sound, and running off the floor's edge.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/character2/character2_fixture.h"

namespace {

using namespace c2;

constexpr uint16_t FLOOR_TOP = 0x120;                 // the floor site's top row (x 0x100-0x1FF)
constexpr uint16_t STAND_Y = FLOOR_TOP - 1 - 19;       // standing with the default radius
constexpr uint16_t GLIDE_Y = FLOOR_TOP - 1 - 10;       // resting with the glide radius 10

// A sloped floor of angle 0x20 (full blocks) at x 0x600-0x6FF, top row 0x200.
constexpr uint16_t SLOPE_X = 0x680, SLOPE_TOP = 0x200;

class Char2AfterGlide : public World {
protected:
    void SetUp() override {
        static std::vector<dispatch_entry> table;
        begin_with(table, {});
        terrain::fg_fill(0x600, SLOPE_TOP, 0x6FF, SLOPE_TOP + 0x0F, terrain::SOLID_ALL | terrain::FULL_ANGLE_20);
        put8(OBJ_Y_RADIUS, 10);
        put8(OBJ_X_RADIUS, 10);
        put8(OBJ_STATUS, 1 << STATUS_IN_AIR);
        pad(0);
    }
    void state(uint8_t s) {
        put8(OBJ_AIR_ACTION, s);
        fixture_ram_write8(CHAR2_MOVE_STATE, s == GLIDE_FALLING ? 1 << MOVE_STATE_IN_AIR : 0);
    }
};

}  // namespace

// Falling: gravity 0x38 a frame, 0x10 under water; still in the air, nothing else.
TEST_F(Char2AfterGlide, FallingGravity) {
    for (bool under : {false, true}) {
        SCOPED_TRACE(under);
        SetUp();
        state(GLIDE_FALLING);
        if (under) put8(OBJ_STATUS, (1 << STATUS_IN_AIR) | (1 << STATUS_UNDERWATER));
        put16(OBJ_YVEL, 0x100);
        call(FALLING);
        EXPECT_EQ(s16(OBJ_YVEL), under ? 0x110 : 0x138);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_FALLING);
        EXPECT_EQ(sound(), 0);
    }
}

// Landing from the fall on a flat floor: stopped, the standing radius taking the glide
// radius's place with the feet kept, sound 0x4C, the landing reset, 15 frames of locked
// controls and the landing pose 0x23.
TEST_F(Char2AfterGlide, FallLandsOnAFlatFloor) {
    state(GLIDE_FALLING);
    place(0x180, GLIDE_Y + 1);
    put16(OBJ_XVEL, 0x80);
    put16(OBJ_YVEL, 0x100);
    put16(OBJ_GROUND_VEL, 0x300);
    call(FALLING);
    EXPECT_EQ(y(), STAND_Y);
    EXPECT_EQ(s16(OBJ_XVEL), 0);
    EXPECT_EQ(s16(OBJ_YVEL), 0);
    EXPECT_EQ(s16(OBJ_GROUND_VEL), 0);
    EXPECT_EQ(sound(), 0x4C);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);
    EXPECT_EQ(u8(OBJ_Y_RADIUS), 19);
    EXPECT_FALSE(status_bit(STATUS_IN_AIR));
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_CONTROL_LOCK_TIMER), 15);
    EXPECT_EQ(u8(OBJ_ANIM), 0x23);
}

// On a slope of 0x20 the landing is the reset alone: no lock, no landing pose.
TEST_F(Char2AfterGlide, FallLandsOnASlope) {
    state(GLIDE_FALLING);
    place(SLOPE_X, SLOPE_TOP - 1 - 10 + 1);
    put16(OBJ_YVEL, 0x100);
    put8(OBJ_ANIM, 0x21);
    call(FALLING);
    EXPECT_EQ(sound(), 0x4C);
    EXPECT_EQ(u8(OBJ_ANGLE), 0x20);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);
    EXPECT_FALSE(status_bit(STATUS_IN_AIR));
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_CONTROL_LOCK_TIMER), 0);
    EXPECT_NE(u8(OBJ_ANIM), 0x23);
    EXPECT_EQ(y(), SLOPE_TOP - 1 - 19);
}

// The slide slows by 0x20 a frame while A, B or C is held and stops when it would pass 0
// (0 itself counts as not yet past on the right, as past on the left); the stop restores
// the standing radius, runs the landing reset, locks the controls for 15 frames and shows
// the pose 0x22, without a sound.
TEST_F(Char2AfterGlide, SlideSlowsAndStops) {
    struct Case {
        int start;
        std::vector<int> frames;
    } cases[] = {{0x90, {0x70, 0x50, 0x30, 0x10}}, {0x20, {0x00}}, {-0x50, {-0x30, -0x10}}, {-0x40, {-0x20}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        SetUp();
        state(GLIDE_SLIDING);
        put8(OBJ_STATUS, 0);
        place(0x180, GLIDE_Y);
        put16(OBJ_XVEL, c.start);
        pad(BUTTON_B);
        fixture_ram_write8(LEVEL_FRAME, 1);
        for (int want : c.frames) {
            call(SLIDING);
            EXPECT_EQ(s16(OBJ_XVEL), want);
            EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_SLIDING);
            EXPECT_EQ(y(), GLIDE_Y);
        }
        call(SLIDING);
        EXPECT_EQ(s16(OBJ_XVEL), 0);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);
        EXPECT_EQ(y(), STAND_Y);
        EXPECT_EQ(u8(OBJ_Y_RADIUS), 19);
        EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_CONTROL_LOCK_TIMER), 15);
        EXPECT_EQ(u8(OBJ_ANIM), 0x22);
        EXPECT_EQ(sound(), 0);
    }
}

// Letting go of the buttons stops the slide at once; the slide sound plays on every 8th
// frame only.
TEST_F(Char2AfterGlide, SlideReleaseAndSound) {
    state(GLIDE_SLIDING);
    put8(OBJ_STATUS, 0);
    place(0x180, GLIDE_Y);
    put16(OBJ_XVEL, 0x200);
    pad(HELD_RIGHT);
    call(SLIDING);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);
    EXPECT_EQ(u8(OBJ_ANIM), 0x22);

    for (uint8_t frame : {8, 9}) {
        SCOPED_TRACE((int)frame);
        SetUp();
        state(GLIDE_SLIDING);
        put8(OBJ_STATUS, 0);
        place(0x180, GLIDE_Y);
        put16(OBJ_XVEL, 0x200);
        pad(BUTTON_A);
        fixture_ram_write8(LEVEL_FRAME, frame);
        call(SLIDING);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_SLIDING);
        EXPECT_EQ(sound(), frame == 8 ? 0x7E : 0);
    }
}

// With no floor within 14 px the slide becomes a fall at the same speed with the standing
// radii.
TEST_F(Char2AfterGlide, SlideOffTheEdge) {
    state(GLIDE_SLIDING);
    put8(OBJ_STATUS, 0);
    place(OPEN_X, OPEN_Y);
    put16(OBJ_XVEL, 0x200);
    pad(BUTTON_A);
    call(SLIDING);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_FALLING);
    EXPECT_EQ(u8(OBJ_ANIM), 0x21);
    EXPECT_EQ(s16(OBJ_XVEL), 0x1E0);
    EXPECT_EQ(u8(OBJ_Y_RADIUS), 19);
    EXPECT_EQ(u8(OBJ_X_RADIUS), 9);
    EXPECT_EQ(fixture_ram_read8(CHAR2_MOVE_STATE) & (1 << MOVE_STATE_IN_AIR), 1 << MOVE_STATE_IN_AIR);
}
