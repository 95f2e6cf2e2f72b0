// The terrain probe wrappers on a synthetic level (a floor, a ceiling, a left and a right
// wall): the wall check ahead along the motion with its rounded quadrant, its 8-pixel
// drop and reversed gravity, its split-screen variant at x_radius, the ground probe in the
// plain quadrant of an angle, the floor under both corners, the nearer of two probes, and
// the floor probe 10 pixels down with its angle fallback.
#include <gtest/gtest.h>

#include "game/level/ram.h"
#include "runtime/translated.h"
#include "tests/game/level/terrain_fixture.h"
#include "tests/support/fixture.h"

namespace {

using namespace terrain;

constexpr uint32_t PROBE_AHEAD = 0x00F61C;
constexpr uint32_t PROBE_AHEAD_RADIUS = 0x00F6B4;
constexpr uint32_t PROBE_QUADRANT = 0x00F72E;
constexpr uint32_t FLOOR_CORNERS = 0x00F76E;
constexpr uint32_t NEARER = 0x00F7E2;
constexpr uint32_t FLOOR_10 = 0x00F7FA;
constexpr uint32_t SLOT = 0xFFB000;
constexpr uint32_t SLOT_A0 = 0xFFFFB000;
constexpr uint8_t FULL_38 = 10;   // full, angle 0x38
constexpr uint8_t FULL_04 = 11, FULL_08 = 12;

class TerrainProbes : public ::testing::Test {
protected:
    void SetUp() override {
        begin_image();
        flat_shape(FULL_38, 0x38, 16, 16);
        flat_shape(FULL_04, 0x04, 16, 16);
        flat_shape(FULL_08, 0x08, 16, 16);
        fixture_reset();
        begin_ram();
        fg_fill(0x100, 0x120, 0x1FF, 0x13F, SOLID_ALL | FULL);      // floor, free above 0x120
        fg_fill(0x200, 0x0C0, 0x2FF, 0x0CF, SOLID_ALL | FULL);      // ceiling, free from 0x0D0
        fg_fill(0x300, 0x080, 0x30F, 0x0FF, SOLID_ALL | FULL_38);   // left wall, free from 0x310, y < 0x100
        fg_fill(0x4F0, 0x080, 0x4FF, 0x0FF, SOLID_ALL | FULL_38);   // right wall, free below 0x4F0, y < 0x100
        fixture_ram_write8(SLOT + OBJ_Y_RADIUS, 19);
        fixture_ram_write8(SLOT + OBJ_X_RADIUS, 9);
        fixture_ram_write8(SLOT + OBJ_TOP_SOLID_BIT, 0x0C);
        fixture_ram_write8(SLOT + OBJ_SIDE_SOLID_BIT, 0x0D);
    }
    void object(uint16_t x, uint16_t y, uint16_t xvel = 0, uint16_t yvel = 0) {
        fixture_ram_write32(SLOT + OBJ_X, (uint32_t)x << 16);
        fixture_ram_write32(SLOT + OBJ_Y, (uint32_t)y << 16);
        fixture_ram_write16(SLOT + OBJ_XVEL, xvel);
        fixture_ram_write16(SLOT + OBJ_YVEL, yvel);
    }
    void call(uint32_t routine, uint8_t d0) {
        A0 = SLOT_A0;
        D0 = d0;
        fixture_call_result r = fixture_call(routine);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_FALSE(r.unwound);
    }
    int16_t d1() { return (int16_t)(D1 & 0xFFFF); }
    uint8_t d3() { return (uint8_t)D3; }
};

}  // namespace

// The wall check ahead: from the next frame's position (velocities in 1/256 pixel,
// yvel mirrored under reversed gravity), 10 pixels out in the rounded quadrant (the
// diagonals to the floor and the ceiling); a wall probe of a direction with no bit of
// 0x38 set looks 8 pixels lower (here: below the walls' last row). The answer: D1 and D3
// with the direction's fallback; a probe that meets no shape answers the motion angle.
TEST_F(TerrainProbes, ProbeAhead) {
    struct Case {
        uint8_t direction;
        uint16_t x, y, xvel, yvel;
        bool reverse;
        int16_t distance;
        uint8_t angle;
    } cases[] = {
        {0x00, 0x180, 0x108, 0x0100, 0x0200, false, 11, 0x00},   // floor: probe y 0x10A + 10
        {0x00, 0x180, 0x108, 0x0100, 0x0200, true, 15, 0x00},    // reversed: y 0x106 + 10
        {0x20, 0x180, 0x108, 0x0000, 0x0200, false, 11, 0x00},   // the diagonal rounds to the floor
        {0xE0, 0x180, 0x108, 0x0000, 0x0200, false, 11, 0x00},
        {0x80, 0x280, 0x0E0, 0x0000, 0x0000, false, 6, 0x80},    // ceiling: 0xD6 up to 0xD0
        {0x60, 0x280, 0x0E0, 0x0000, 0x0000, false, 6, 0x80},
        {0xA0, 0x280, 0x0E2, 0x0000, 0xFE00, false, 6, 0x80},
        {0x48, 0x320, 0x0F8, 0x0000, 0x0000, false, 6, 0x38},    // left: x 0x316, at y 0xF8
        {0x40, 0x320, 0x0F8, 0x0000, 0x0000, false, 22, 0x40},   // left, 8 lower: no wall at 0x100
        {0x21, 0x320, 0x0F8, 0x0000, 0x0000, false, 6, 0x38},
        {0xC8, 0x4E0, 0x0F8, 0x0000, 0x0000, false, 5, 0x38},    // right: x 0x4EA
        {0xC0, 0x4E0, 0x0F8, 0x0000, 0x0000, false, 21, 0xC0},
        {0xA1, 0x4E0, 0x0F8, 0x0000, 0x0000, false, 5, 0x38},
        {0xC8, 0x4D8, 0x0F8, 0x0800, 0x0000, false, 5, 0x38},    // right, 8 pixels ahead
        {0x41, 0x320, 0x0F8, 0x0000, 0x0000, false, 22, 0x40},  // dropped, nothing met: 0x41 flagged
        {0x01, 0x180, 0x080, 0x0000, 0x0000, false, 21, 0x00},   // nothing met: 0x01 flagged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.direction << " at " << c.x << "," << c.y);
        SetUp();
        object(c.x, c.y, c.xvel, c.yvel);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse ? 1 : 0);
        call(PROBE_AHEAD, c.direction);
        EXPECT_EQ(d1(), c.distance);
        EXPECT_EQ(d3(), c.angle);
        EXPECT_EQ(D5 & 0xFF, 0x0Du);
    }
}

// In split screen the check ahead is its x_radius variant: no reversed-gravity step, no
// drop, the probe x_radius (9) out from the next position (2 pixels lower) in every
// direction.
TEST_F(TerrainProbes, ProbeAheadSplitScreen) {
    struct Case {
        uint8_t direction;
        uint16_t x, y;
        int16_t distance;
        uint8_t angle;
    } cases[] = {{0x00, 0x180, 0x100, 20, 0x00}, {0x80, 0x280, 0x0E0, 9, 0x80},
                 {0x40, 0x31D, 0x0F8, 4, 0x38},  {0xC0, 0x4E0, 0x0F8, 6, 0x38}};
    for (uint32_t routine : {PROBE_AHEAD, PROBE_AHEAD_RADIUS}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << routine << " " << (int)c.direction);
            SetUp();
            object(c.x, c.y, 0, 0x0200);
            fixture_ram_write16(SPLIT_SCREEN, 1);
            fixture_ram_write8(REVERSE_GRAVITY, 1);
            call(routine, c.direction);
            EXPECT_EQ(d1(), c.distance);
            EXPECT_EQ(d3(), c.angle);
        }
    }
}

// The collision table of the wrappers: top_solid_bit 12 selects the first table, any
// other value the second.
TEST_F(TerrainProbes, LayerTable) {
    for (uint8_t bit : {0x0C, 0x0E, 0x0D}) {
        for (uint32_t routine : {PROBE_AHEAD, PROBE_AHEAD_RADIUS, PROBE_QUADRANT, FLOOR_CORNERS}) {
            SCOPED_TRACE(testing::Message() << std::hex << routine << " " << (int)bit);
            SetUp();
            object(0x180, 0x100);
            fixture_ram_write8(SLOT + OBJ_TOP_SOLID_BIT, bit);
            call(routine, 0x00);
            EXPECT_EQ(fixture_ram_read32(COLLISION_INDEX_PTR), bit == 0x0C ? TERRAIN_INDEX : TERRAIN_INDEX + 1);
        }
    }
}

// The ground probe in the plain quadrant (D0 + 0x20) AND 0xC0: the diagonals 0x20 and
// 0xA0 go to the walls' sensor pairs; the floor pair (0xE0) probes on top_solid_bit, the
// others on side_solid_bit. Both angle bytes start as D0.
TEST_F(TerrainProbes, ProbeQuadrant) {
    struct Case {
        uint8_t direction;
        uint16_t x, y;
        int16_t distance;
        uint8_t angle, d5;
    } cases[] = {
        {0xE0, 0x180, 0x10C - 2, 2, 0x00, 0x0C},           // floor pair at y + 19
        {0x20, 0x310 + 3 + 19, 0x0C0, 3, 0x38, 0x0D},      // left pair at x - 19
        {0xA0, 0x4EF - 5 - 19, 0x0C0, 5, 0x38, 0x0D},      // right pair at x + 19
        {0x60, 0x280, 0x0D0 + 4 + 19, 4, 0x80, 0x0D},      // ceiling pair at y - 19
        {0x60, 0x180, 0x100, 29, 0x60, 0x0D},              // no ceiling: the preset angle
        {0x61, 0x180, 0x100, 29, 0x80, 0x0D},              // ... flagged: the fallback
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.direction << " at " << c.x);
        SetUp();
        object(c.x, c.y, 0x7F00, 0x7F00);
        call(PROBE_QUADRANT, c.direction);
        EXPECT_EQ(d1(), c.distance);
        EXPECT_EQ(d3(), c.angle);
        EXPECT_EQ(D5 & 0xFF, c.d5);
    }
    // The floor pair tests the top bit and the walls the side bit: a wall solid for
    // bit 12 only is no wall to them.
    SetUp();
    fg_fill(0x300, 0x080, 0x30F, 0x0FF, 0x1000 | FULL_38);
    object(0x310 + 3 + 19, 0x0C0);
    call(PROBE_QUADRANT, 0x40);
    EXPECT_EQ(d1(), 19);
}

// The floor under both corners: (x + x_radius) into sensor_angle_a, (x - x_radius) into
// sensor_angle_b, the nearer returned (a tie takes the second); the angle bytes are not
// preset, so a corner that meets no shape keeps what the byte held.
TEST_F(TerrainProbes, FloorCorners) {
    struct Case {
        uint16_t second_row;   // where the floor under x - x_radius starts
        int16_t d1, d0;
        uint8_t angle, angle_b;
    } cases[] = {{0x120, 2, 2, 0x08, 0x08}, {0x130, 2, 18, 0x04, 0x66}, {0x110, -14, 2, 0x08, 0x08}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second_row);
        SetUp();
        fg_fill(0x100, 0x120, 0x1FF, 0x13F, 0);
        fg_fill(0x180, 0x120, 0x18F, 0x13F, SOLID_ALL | FULL_04);
        fg_fill(0x170, c.second_row, 0x17F, 0x13F, SOLID_ALL | FULL_08);
        fixture_ram_write8(SENSOR_ANGLE_A, 0x55);
        fixture_ram_write8(SENSOR_ANGLE_B, 0x66);
        object(0x180, 0x10C - 2);
        call(FLOOR_CORNERS, 0);
        EXPECT_EQ(d1(), c.d1);
        EXPECT_EQ((int16_t)(D0 & 0xFFFF), c.d0);
        EXPECT_EQ(d3(), c.angle);
        EXPECT_EQ(fixture_ram_read8(SENSOR_ANGLE_A), 0x04);
        EXPECT_EQ(fixture_ram_read8(SENSOR_ANGLE_B), c.angle_b);
        EXPECT_EQ(D5 & 0xFF, 0x0Cu);
    }
}

// The nearer of two distances (signed), the second on a tie; whole registers exchanged;
// a flagged angle replaced by D2.b.
TEST_F(TerrainProbes, NearerOfTwo) {
    struct Case {
        int16_t first, second;
        uint8_t angle_a, angle_b;
        int16_t d1, d0;
        uint8_t d3;
    } cases[] = {{-3, 5, 0x10, 0x20, -3, 5, 0x10}, {5, -3, 0x10, 0x20, -3, 5, 0x20}, {4, 4, 0x10, 0x20, 4, 4, 0x20},
                 {-3, 5, 0x11, 0x20, -3, 5, 0xC0}, {5, 7, 0x10, 0xFF, 5, 7, 0x10},  {7, 5, 0x10, 0xFF, 5, 7, 0xC0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
        fixture_ram_write8(SENSOR_ANGLE_A, c.angle_a);
        fixture_ram_write8(SENSOR_ANGLE_B, c.angle_b);
        D0 = 0x11110000 | (uint16_t)c.first;
        D1 = 0x22220000 | (uint16_t)c.second;
        D2 = 0x123456C0;
        D3 = 0x99999999;
        fixture_call_result r = fixture_call(NEARER);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(d1(), c.d1);
        EXPECT_EQ((int16_t)(D0 & 0xFFFF), c.d0);
        bool swapped = c.second > c.first;
        EXPECT_EQ(D1 >> 16, swapped ? 0x1111u : 0x2222u);
        EXPECT_EQ(D3, 0x99999900u | c.d3);
    }
}

// The floor probe 10 pixels below the object (or the caller's point): the caller's D5 and
// table; the fallback sets only D2's low byte to 0x00.
TEST_F(TerrainProbes, FloorTenPixelsDown) {
    object(0x180, 0x100);
    fixture_ram_write8(SENSOR_ANGLE_A, 0x55);
    D5 = 12;
    call(FLOOR_10, 0);
    EXPECT_EQ(d1(), 0x11F - 0x10A);
    EXPECT_EQ(d3(), 0x00);
    EXPECT_EQ(D2, 0x0100u);
    // The caller's point, on a bit the floor is not solid for: nothing met, the angle byte
    // kept (0x54, not flagged).
    fg_fill(0x100, 0x120, 0x1FF, 0x13F, 0x2000 | FULL);
    fixture_ram_write8(SENSOR_ANGLE_A, 0x54);
    D2 = 0xABCD0110;
    D3 = 0x0180;
    A0 = SLOT_A0;
    fixture_call_result r = fixture_call(0x00F802);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(d1(), 31 - 10);
    EXPECT_EQ(d3(), 0x54);
    EXPECT_EQ(D2, 0xABCD0100u);
}
