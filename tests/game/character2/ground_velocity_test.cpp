// Character 2's ground velocity and wall stop on the synthetic terrain: the velocities along
// the slope, the angles and switches under which the probe runs, the correction by the
// overlap at the walls with the pushing bit, and zone 8's lowered rounding.
#include <gtest/gtest.h>

#include "tests/game/character2/movement_fixture.h"

namespace {

using namespace c2move;

constexpr uint32_t GROUND_VELOCITY = 0x017364;
constexpr uint32_t WALL_STOP = 0x017382;

using GroundVelocity = Movement;

// In open space the velocities are the ground speed times cosine and sine (0x20: 181/256).
// The probe (seen by the layer bit 0x0D it leaves in D5) does not run with no ground speed,
// with object_control bit 6, or on the angles 0x41-0x7F and 0x81-0xBF.
TEST_F(GroundVelocity, VelocityAndWhenTheProbeRuns) {
    struct Case {
        uint8_t angle, control;
        int gv, xvel, yvel;
        bool probe;
    } cases[] = {
        {0x00, 0, 0x600, 0x600, 0, true},    {0x00, 0, -0x600, -0x600, 0, true},
        {0x00, 0, 0, 0, 0, false},           {0x00, 0x40, 0x600, 0x600, 0, false},
        {0x20, 0, 0x100, 0xB5, 0xB5, true},  {0x3F, 0, 0x100, 0x6, 0x100, true},
        {0x40, 0, 0x100, 0, 0x100, true},    {0x41, 0, 0x100, -0x6, 0x100, false},
        {0x50, 0, 0x100, -0x62, 0xED, false}, {0x80, 0, 0x100, -0x100, 0, true},
        {0x90, 0, 0x100, -0xED, -0x62, false}, {0xBF, 0, 0x100, -0x6, -0x100, false},
        {0xC0, 0, -0x100, 0, 0x100, true},   {0xF0, 0, 0x100, 0xED, -0x62, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "angle " << (int)c.angle << " gv " << c.gv);
        SetUp();
        put8(OBJ_ANGLE, c.angle);
        put8(OBJ_OBJECT_CONTROL, c.control);
        put16(OBJ_GROUND_VEL, c.gv);
        D5 = 0;
        call(GROUND_VELOCITY);
        EXPECT_EQ(s16(OBJ_XVEL), c.xvel);
        EXPECT_EQ(s16(OBJ_YVEL), c.yvel);
        EXPECT_EQ(D5 & 0xFF, c.probe ? 0x0Du : 0u);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.gv);
        TearDown();
    }
}

// A wall met at the next frame's position cuts xvel by the overlap x 256 so that the move
// ends flush, cancels the ground speed and sets pushing only when the character faces the
// wall. Running right at 0x600 from x 0x4E3 the probe 10 pixels past the next x (0x4E9)
// is 4 pixels into the right wall (from x 0x4F0); running left at -0x600 from 0x31E it is 2
// pixels into the left wall (to x 0x30F).
TEST_F(GroundVelocity, WallStop) {
    struct Case {
        const char* what;
        uint16_t x;
        int gv;
        bool face_left;
        int xvel;
        bool pushing;
    } cases[] = {
        {"right, facing the wall", 0x4E3, 0x600, false, 0x200, true},
        {"right, facing away", 0x4E3, 0x600, true, 0x200, false},
        {"left, facing the wall", 0x31E, -0x600, true, -0x400, true},
        {"left, facing away", 0x31E, -0x600, false, -0x400, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        place(c.x, 0x100);
        put16(OBJ_GROUND_VEL, c.gv);
        put8(OBJ_STATUS, c.face_left ? 1 : 0);
        call(GROUND_VELOCITY);
        EXPECT_EQ(s16(OBJ_XVEL), c.xvel);
        EXPECT_EQ(s16(OBJ_YVEL), 0);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), 0);
        EXPECT_EQ(status_bit(STATUS_PUSHING), c.pushing);
        EXPECT_EQ(status_bit(STATUS_FACING_LEFT), c.face_left);
        TearDown();
    }
}

// The floor and ceiling quadrants correct yvel only (the ground speed stays, no pushing):
// on angle 0x40 moving down at 0x300 from y 0x118 the probe 10 below the next y (0x11B) is 6
// into the floor site (top 0x120); on angle 0xC0 moving up at 0x300 from y 0xD8 the probe 10
// above the next y (0xD5) is 5 into the ceiling site (free from 0xD0).
TEST_F(GroundVelocity, FloorAndCeilingQuadrants) {
    struct Case {
        const char* what;
        uint16_t x, y;
        uint8_t angle;
        int yvel;
    } cases[] = {
        {"moving down onto the floor", 0x180, 0x118, 0x40, 0x300 - 0x600},
        {"moving up into the ceiling", 0x280, 0x0D8, 0xC0, -0x300 + 0x500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        place(c.x, c.y);
        put8(OBJ_ANGLE, c.angle);
        put16(OBJ_GROUND_VEL, 0x300);
        call(GROUND_VELOCITY);
        EXPECT_EQ(s16(OBJ_XVEL), 0);
        EXPECT_EQ(s16(OBJ_YVEL), c.yvel);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), 0x300);
        EXPECT_FALSE(status_bit(STATUS_PUSHING));
        TearDown();
    }
}

// Zone 8's rounding: moving right on angle 0xE0 the direction of motion is 0xA0, which the
// probe measures upward (here into the ceiling site). In zone 8 the direction becomes 0x9F
// and the overlap corrects yvel; in every other zone the direction falls in the right-wall
// quadrant, so the same overlap cuts xvel, cancels the ground speed and sets pushing.
TEST_F(GroundVelocity, ZoneEightRounding) {
    int trim[2];
    for (int zone8 = 0; zone8 < 2; zone8++) {
        SCOPED_TRACE(zone8 ? "zone 8" : "zone 7");
        SetUp();
        fixture_ram_write16(ZONE_ACT, zone8 ? 0x0801 : 0x0701);
        place(0x280, 0xD7);
        put8(OBJ_ANGLE, 0xE0);
        put16(OBJ_GROUND_VEL, 0x100);
        call(GROUND_VELOCITY);
        if (zone8) {
            EXPECT_EQ(s16(OBJ_XVEL), 0xB5);
            trim[1] = s16(OBJ_YVEL) + 0xB5;
            EXPECT_GT(trim[1], 0);   // the up quadrant: yvel - overlap
            EXPECT_EQ(s16(OBJ_GROUND_VEL), 0x100);
            EXPECT_FALSE(status_bit(STATUS_PUSHING));
        } else {
            EXPECT_EQ(s16(OBJ_YVEL), -0xB5);
            trim[0] = 0xB5 - s16(OBJ_XVEL);
            EXPECT_GT(trim[0], 0);
            EXPECT_EQ(trim[0] & 0xFF, 0);
            EXPECT_EQ(s16(OBJ_GROUND_VEL), 0);
            EXPECT_TRUE(status_bit(STATUS_PUSHING));
        }
        TearDown();
    }
    EXPECT_EQ(trim[0], trim[1]);
}

// The wall stop entered on its own (the rolling movement's end) corrects the velocities it
// finds: xvel 0x1000 from 0x4E3 meets the wall 14 pixels deep (next x 0x4F3, probe 0x4FD).
TEST_F(GroundVelocity, WallStopKeepsGivenVelocities) {
    place(0x4E3, 0x100);
    put16(OBJ_GROUND_VEL, 0x1800);
    put16(OBJ_XVEL, 0x1000);
    put16(OBJ_YVEL, 0x0012);
    call(WALL_STOP);
    EXPECT_EQ(s16(OBJ_XVEL), 0x1000 - 0xE00);
    EXPECT_EQ(s16(OBJ_YVEL), 0x0012);
    EXPECT_EQ(s16(OBJ_GROUND_VEL), 0);
}

}  // namespace
