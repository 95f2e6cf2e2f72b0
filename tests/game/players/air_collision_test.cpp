// The airborne terrain collision on the synthetic terrain: landings on flat, sloped and
// steep floors, the landing depth by fall speed, walls by direction, ceilings sideways and
// rising (the deep ceiling that only the right wall resolves, the steep ceiling the player
// lands on), the floor that a sideways rise passes unless a velocity box carries the
// player, reversed gravity, and the three probe adapters.
#include <gtest/gtest.h>

#include "tests/game/players/air_fixture.h"

namespace {

using namespace air;
using terrain::fg_fill;
using terrain::SOLID_ALL;

constexpr uint32_t AIR_COLLISION = 0x011EEC;
constexpr uint32_t FLOOR_PAIR = 0x011FD6;
constexpr uint32_t CEILING_PAIR = 0x011FEE;
constexpr uint32_t FLOOR_BELOW_POINT = 0x012006;

constexpr uint16_t FLOOR_TOP = 0x120;             // the floor's first solid row
constexpr uint16_t ON_FLOOR_Y = FLOOR_TOP - 1 - 19;   // y of a standing player whose feet touch it
constexpr uint16_t UNCHANGED = 0x1234;            // ground_vel before the call

class AirCollision : public testing::Test {
protected:
    void SetUp() override { begin({0x30, 0xD0, 0x18, 0xE8, 0x08, 0xF8, 0x70, 0xA0, 0x50, 0x80, 0x90, 0xB0, 0x10}); }
    // Shape of angle a among those of SetUp.
    static uint8_t shape(uint8_t a) {
        const uint8_t angles[] = {0x30, 0xD0, 0x18, 0xE8, 0x08, 0xF8, 0x70, 0xA0, 0x50, 0x80, 0x90, 0xB0, 0x10};
        for (uint8_t n = 0; n < sizeof angles; n++)
            if (angles[n] == a) return angled(n);
        ADD_FAILURE() << "no shape of angle " << (int)a;
        return 0;
    }
    // Slot 0 in the air, not rolling, with its ground speed marked.
    void airborne(uint16_t x, uint16_t y, int16_t xvel, int16_t yvel) {
        place(x, y, xvel, yvel);
        fixture_ram_write8(SLOT + OBJ_STATUS, 0x02);
        fixture_ram_write8(SLOT + OBJ_ANIM, 2);
        fixture_ram_write16(SLOT + OBJ_GROUND_VEL, UNCHANGED);
    }
    // The ceiling depth the pair reports for the current state (negative: inside), on the
    // wall and ceiling layer bit as the collision routine gives it.
    int16_t ceiling_depth() {
        D5 = 0x0D;
        call(CEILING_PAIR);
        return (int16_t)D1;
    }
};

// Falling 4 pixels into a floor: the player stands on it (feet on the row above it) with
// the floor's angle; flat floors (within 0x10 of level) keep xvel as the ground speed,
// sloped ones take half yvel, steep ones (0x20 or more) the whole yvel capped to 0xFC0 with
// xvel cleared, the sign by the side the floor faces. The landing reset runs (anim 0).
TEST_F(AirCollision, FloorLandings) {
    struct Case {
        uint8_t angle;
        int16_t xvel, yvel, want_xvel, want_yvel, want_ground;
    } cases[] = {
        {0x30, 0x100, 0x1200, 0, 0x0FC0, 0x0FC0},
        {0xD0, 0x100, 0x1200, 0, 0x0FC0, -0x0FC0},
        {0x30, 0x100, 0x0800, 0, 0x0800, 0x0800},
        {0x18, 0x100, 0x0401, 0x100, 0x0200, 0x0200},
        {0xE8, 0x100, 0x0401, 0x100, 0x0200, -0x0200},
        {0x08, 0x100, 0x0401, 0x100, 0, 0x100},
        {0xF8, -0x100, 0x0300, -0x100, 0, -0x100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "angle " << (int)c.angle << " yvel " << c.yvel);
        SetUp();
        fg_fill(0x100, FLOOR_TOP, 0x1FF, 0x13F, SOLID_ALL | shape(c.angle));
        airborne(0x180, ON_FLOOR_Y + 4, c.xvel, c.yvel);
        call(AIR_COLLISION);
        EXPECT_EQ(s16(OBJ_Y), ON_FLOOR_Y);
        EXPECT_EQ(u8(OBJ_ANGLE), c.angle);
        EXPECT_EQ(s16(OBJ_XVEL), c.want_xvel);
        EXPECT_EQ(s16(OBJ_YVEL), c.want_yvel);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.want_ground);
        EXPECT_FALSE(status_bit(STATUS_IN_AIR));
        EXPECT_EQ(u8(OBJ_ANIM), 0);
    }
}

// The floor is taken when one edge is no deeper than the fall speed in whole pixels plus 8
// (14 at yvel 0x600, 8 at rest, which counts as falling); the deeper edge then sets y.
// Edges at x - 9 (block 0x170) and x + 9 (block 0x180); a 15-high block is one pixel
// shallower.
TEST_F(AirCollision, LandingDepth) {
    struct Case {
        int16_t yvel;
        uint8_t left, right;
        int depth;   // of the feet below the full block's top row
        bool lands;
    } cases[] = {
        {0x600, FLAT_00, FLAT_00, 14, true}, {0x600, FLAT_00, FLAT_15, 15, true}, {0x600, FLAT_15, FLAT_00, 15, true},
        {0x600, FLAT_00, FLAT_00, 15, false}, {0x0FF, FLAT_00, FLAT_00, 9, false}, {0x0000, FLAT_00, FLAT_00, 8, true},
        {0x0000, FLAT_00, FLAT_00, 9, false}, {0x0000, FLAT_00, FLAT_00, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "yvel " << c.yvel << " depth " << std::dec << c.depth
                                        << " shapes " << (int)c.left << "/" << (int)c.right);
        SetUp();
        fg_fill(0x170, FLOOR_TOP, 0x17F, FLOOR_TOP, SOLID_ALL | c.left);
        fg_fill(0x180, FLOOR_TOP, 0x18F, FLOOR_TOP, SOLID_ALL | c.right);
        fg_fill(0x170, FLOOR_TOP + 16, 0x18F, FLOOR_TOP + 16, SOLID_ALL | FLAT_00);
        uint16_t y = (uint16_t)(ON_FLOOR_Y + c.depth);
        airborne(0x180, y, 0, c.yvel);
        call(AIR_COLLISION);
        EXPECT_EQ(s16(OBJ_Y), c.lands ? ON_FLOOR_Y : y);
        EXPECT_EQ(status_bit(STATUS_IN_AIR), !c.lands);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.lands ? 0 : UNCHANGED);
    }
}

// Walls: the side toward the motion is pushed out and xvel stopped (moving down and up:
// both walls); moving left or right the hit also sets ground_vel := yvel. A left wall is
// free from x 0x310 and probed 10 pixels left of x; a right wall ends at 0x4EF and is
// probed 10 pixels right. Moving left the right wall is not probed, nor the left one
// moving right (1 pixel in, so that the ceiling probes 9 pixels out stay clear).
TEST_F(AirCollision, Walls) {
    struct Case {
        const char* what;
        uint16_t x;
        int16_t xvel, yvel;
        int dx;
        int16_t want_ground;
    } cases[] = {
        {"falling into the left wall", 0x317, -0x100, 0x200, 3, UNCHANGED},
        {"moving left into it", 0x317, -0x400, 0x100, 3, 0x100},
        {"rising into it", 0x317, -0x100, -0x400, 3, UNCHANGED},
        {"falling into the right wall", 0x4E8, 0x100, 0x200, -3, UNCHANGED},
        {"moving right into it", 0x4E8, 0x400, 0x100, -3, 0x100},
        {"rising into it", 0x4E8, 0x100, -0x400, -3, UNCHANGED},
        {"moving left, the right wall 1 in", 0x4E6, -0x400, 0x100, 0, UNCHANGED},
        {"moving right, the left wall 1 in", 0x319, 0x400, 0x100, 0, UNCHANGED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fg_fill(0x300, 0x080, 0x30F, 0x17F, SOLID_ALL | terrain::FULL);
        fg_fill(0x4F0, 0x080, 0x50F, 0x17F, SOLID_ALL | terrain::FULL);
        airborne(c.x, 0x100, c.xvel, c.yvel);
        call(AIR_COLLISION);
        EXPECT_EQ(s16(OBJ_X), c.x + c.dx);
        EXPECT_EQ(s16(OBJ_XVEL), c.dx ? 0 : c.xvel);
        EXPECT_EQ(s16(OBJ_YVEL), c.yvel);
        EXPECT_EQ(s16(OBJ_Y), 0x100);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.want_ground);
        EXPECT_TRUE(status_bit(STATUS_IN_AIR));
    }
}

// Ceilings met sideways, with a tall player (y_radius 40, so that its centre stays below
// the ceiling): moving left, a ceiling less than 20 pixels deep pushes the player down by
// its depth and stops a rise; 20 or more is left alone and only the right wall is resolved
// (here 4 pixels into a wall that starts at 0x2A0, below the ceiling). Moving right, any
// depth pushes the player out. A fall (yvel positive) is not stopped.
TEST_F(AirCollision, CeilingsSideways) {
    struct Case {
        const char* what;
        int16_t xvel, yvel;
        int depth;
        bool right_wall;
        int dy, dx;
        int16_t want_yvel;
    } cases[] = {
        {"left, 19 deep", -0x400, -0x100, 19, true, 19, 0, 0},
        {"left, 20 deep", -0x400, -0x100, 20, true, 0, -4, -0x100},
        {"left, 19 deep, falling", -0x400, 0x100, 19, true, 19, 0, 0x100},
        {"right, 19 deep", 0x400, -0x100, 19, false, 19, 0, 0},
        {"right, 25 deep", 0x400, -0x100, 25, false, 25, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fg_fill(0x200, 0x0A0, 0x2FF, 0x0CF, SOLID_ALL | terrain::FULL);   // free from 0x0D0
        if (c.right_wall) fg_fill(0x2A0, 0x0E0, 0x2AF, 0x10F, SOLID_ALL | terrain::FULL);
        uint16_t x = 0x299, y = (uint16_t)(0x0D0 + 40 - c.depth);
        airborne(x, y, c.xvel, c.yvel);
        fixture_ram_write8(SLOT + OBJ_Y_RADIUS, 40);
        ASSERT_EQ(ceiling_depth(), -c.depth);
        call(AIR_COLLISION);
        EXPECT_EQ(s16(OBJ_Y), y + c.dy);
        EXPECT_EQ(s16(OBJ_X), x + c.dx);
        EXPECT_EQ(s16(OBJ_XVEL), c.dx ? 0 : c.xvel);
        EXPECT_EQ(s16(OBJ_YVEL), c.want_yvel);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), UNCHANGED);
        EXPECT_TRUE(status_bit(STATUS_IN_AIR));
    }
}

// Rising 3 pixels into a ceiling: pushed down; a ceiling within 0x20 of level (0x60 to
// 0xA0 exclusive, or a shape without an angle, taken as 0x80) stops the rise; a steeper
// one is landed on with its angle, ground_vel := yvel, negated for a negative angle.
TEST_F(AirCollision, RisingIntoCeilings) {
    struct Case {
        uint8_t shape, angle;
        bool lands;
        int16_t want_yvel, want_ground;
    } cases[] = {
        {0, 0x70, false, 0, UNCHANGED},
        {1, 0x80, false, 0, UNCHANGED},   // no angle in the shape
        {0, 0xA0, true, -0x400, 0x400},
        {0, 0x50, true, -0x400, -0x400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.angle);
        SetUp();
        fg_fill(0x200, 0x0C0, 0x2FF, 0x0CF, SOLID_ALL | (c.shape ? terrain::FULL : shape(c.angle)));
        uint16_t y = 0x0D0 + 19 - 3;
        airborne(0x280, y, 0x80, -0x400);
        fixture_ram_write8(SLOT + OBJ_ANGLE, 0x11);
        call(AIR_COLLISION);
        EXPECT_EQ(s16(OBJ_Y), y + 3);
        EXPECT_EQ(s16(OBJ_YVEL), c.want_yvel);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.want_ground);
        EXPECT_EQ(u8(OBJ_ANGLE), c.lands ? c.angle : 0x11);
        EXPECT_EQ(status_bit(STATUS_IN_AIR), !c.lands);
    }
}

// Moving sideways with the feet 3 pixels in a floor: a rise passes it unless the velocity
// box flag of player 1 is set; a fall lands (angle, yvel 0, ground_vel := xvel).
TEST_F(AirCollision, SidewaysOverAFloor) {
    struct Case {
        int16_t xvel, yvel;
        bool box, lands;
    } cases[] = {
        {-0x400, -0x100, false, false}, {-0x400, -0x100, true, true}, {-0x400, 0x100, false, true},
        {0x400, -0x100, false, false},  {0x400, -0x100, true, true},  {0x400, 0x100, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.xvel << "," << c.yvel << " box " << c.box);
        SetUp();
        fg_fill(0x100, FLOOR_TOP, 0x1FF, 0x13F, SOLID_ALL | shape(0x08));
        airborne(0x180, ON_FLOOR_Y + 3, c.xvel, c.yvel);
        fixture_ram_write8(WATER_CURRENT_FLAGS, c.box ? 1 : 0);
        call(AIR_COLLISION);
        EXPECT_EQ(s16(OBJ_Y), c.lands ? ON_FLOOR_Y : ON_FLOOR_Y + 3);
        EXPECT_EQ(status_bit(STATUS_IN_AIR), !c.lands);
        EXPECT_EQ(s16(OBJ_YVEL), c.lands ? 0 : c.yvel);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.lands ? c.xvel : UNCHANGED);
        EXPECT_EQ(u8(OBJ_ANGLE), c.lands ? 0x08 : 0x00);
    }
}

// Reversed gravity: falling (yvel positive) probes the ceiling above for the floor, its
// angle mirrored (0x80 reads 0x00, 0x90 0xF0, 0xB0 0xD0), and the correction moves the
// player down out of it.
TEST_F(AirCollision, ReversedGravityLandsOnTheCeiling) {
    struct Case {
        uint8_t ceiling, angle;
        int16_t want_xvel, want_yvel, want_ground;
    } cases[] = {
        {0x80, 0x00, 0x100, 0, 0x100},
        {0x90, 0xF0, 0x100, 0, 0x100},
        {0xB0, 0xD0, 0, 0x400, -0x400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.ceiling);
        SetUp();
        fg_fill(0x200, 0x0C0, 0x2FF, 0x0CF, SOLID_ALL | shape(c.ceiling));
        uint16_t y = 0x0D0 + 19 - 3;
        airborne(0x280, y, 0x100, 0x400);
        fixture_ram_write8(REVERSE_GRAVITY, 1);
        call(AIR_COLLISION);
        EXPECT_EQ(s16(OBJ_Y), y + 3);
        EXPECT_EQ(u8(OBJ_ANGLE), c.angle);
        EXPECT_EQ(s16(OBJ_XVEL), c.want_xvel);
        EXPECT_EQ(s16(OBJ_YVEL), c.want_yvel);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.want_ground);
        EXPECT_FALSE(status_bit(STATUS_IN_AIR));
    }
}

// The adapters between a floor (angle 0x10, 4 pixels below the feet) and a ceiling
// (angle 0x90, 5 above the head): reversed gravity swaps the pairs and mirrors their
// angles, but leaves the distance's sign to the caller; the single floor probe below the
// caller's x becomes the ceiling probe above it, angle as found.
TEST_F(AirCollision, ProbeAdapters) {
    struct Case {
        uint32_t routine;
        bool reverse;
        int16_t distance;
        uint8_t angle;
    } cases[] = {
        {FLOOR_PAIR, false, 4, 0x10},        {FLOOR_PAIR, true, 5, 0xF0},
        {CEILING_PAIR, false, 5, 0x90},      {CEILING_PAIR, true, 4, 0x70},
        {FLOOR_BELOW_POINT, false, 4, 0x10}, {FLOOR_BELOW_POINT, true, 5, 0x90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " reverse " << c.reverse);
        SetUp();
        fg_fill(0x200, 0x0E0, 0x2FF, 0x0EF, SOLID_ALL | shape(0x90));   // free from 0x0F0
        fg_fill(0x200, FLOOR_TOP, 0x2FF, 0x13F, SOLID_ALL | shape(0x10));
        airborne(0x280, 0x108, 0, 0);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse ? 1 : 0);
        D3 = 0x280;
        D5 = 0x0D;   // the caller's layer bit, which the ceiling pair uses
        fixture_call_result r = call(c.routine);
        EXPECT_EQ(r.unwound, 0);
        EXPECT_EQ((int16_t)D1, c.distance);
        EXPECT_EQ((uint8_t)D3, c.angle);
    }
}

}  // namespace
