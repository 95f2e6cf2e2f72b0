// The directional probes and sensor pairs on a synthetic level: the players' wall checks
// with their split-screen reach, the reach of x_radius in all four directions, the cardinal
// angles, the angle bytes they never clear, and the six pairs with the nearer of the two.
#include <gtest/gtest.h>

#include "game/level/ram.h"
#include "runtime/translated.h"
#include "tests/game/level/terrain_fixture.h"
#include "tests/support/fixture.h"

namespace {

using namespace terrain;

constexpr uint32_t SLOT = 0xFFB000;
constexpr uint8_t FULL_24 = 20;   // full, angle 0x24

class DirectionalProbes : public ::testing::Test {
protected:
    void SetUp() override {
        begin_image();
        flat_shape(FULL_24, 0x24, 16, 16);
        fixture_reset();
        begin_ram();
        four_sites();
        fixture_ram_write8(SLOT + OBJ_Y_RADIUS, 19);
        fixture_ram_write8(SLOT + OBJ_X_RADIUS, 9);
    }
    void place(uint16_t x, uint16_t y) {
        fixture_ram_write16(SLOT + OBJ_X, x);
        fixture_ram_write16(SLOT + OBJ_Y, y);
    }
    // A0 = the object, D5 = the caller's solidity bit 13, D2 and D3 the caller's point.
    void call(uint32_t routine, uint16_t d2 = 0, uint16_t d3 = 0) {
        A0 = 0xFFFF0000 | (SLOT & 0xFFFF);
        D2 = d2;
        D3 = d3;
        D5 = 13;
        fixture_call_result r = fixture_call(routine);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_FALSE(r.unwound);
        EXPECT_EQ(D5, 13u);
    }
    int16_t d1() { return (int16_t)(D1 & 0xFFFF); }
    int16_t d0() { return (int16_t)(D0 & 0xFFFF); }
    uint8_t d3() { return (uint8_t)D3; }
};

}  // namespace

// The players' wall checks from the object's position: 10 pixels out, or x_radius out
// while split_screen is set; the cardinal angle of their side for a flagged angle.
TEST_F(DirectionalProbes, WallChecks) {
    struct Case {
        uint32_t routine;
        uint16_t x;
        bool split;
        int16_t distance;
        uint8_t angle;
    } cases[] = {{0x00FA7A, 0x4E0, false, 0x4EF - 0x4EA, 0xC0}, {0x00FA7A, 0x4E0, true, 0x4EF - 0x4E9, 0xC0},
                 {0x00FD9A, 0x320, false, 0x316 - 0x310, 0x40}, {0x00FD9A, 0x320, true, 0x317 - 0x310, 0x40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " split " << c.split);
        SetUp();
        fixture_ram_write16(SPLIT_SCREEN, c.split ? 0x8000 : 0);
        place(c.x, 0x100);
        call(c.routine);
        EXPECT_EQ(d1(), c.distance);
        EXPECT_EQ(d3(), c.angle);
        EXPECT_EQ(fixture_ram_read8(SENSOR_ANGLE_A), 0xFF);
    }
}

// The single probes from the caller's point: 10 pixels or x_radius (never y_radius) in
// each direction, the search coordinate mirrored for up and left; the angle tail puts the
// direction's cardinal angle in place of a flagged one.
TEST_F(DirectionalProbes, SingleProbes) {
    struct Case {
        uint32_t routine;
        uint16_t d2, d3;
        int16_t distance;
        uint8_t angle;
    } cases[] = {
        {0x00F802, 0x110, 0x180, 0x11F - 0x11A, 0x00}, {0x00F828, 0x110, 0x180, 0x11F - 0x119, 0x00},
        {0x00FA88, 0x100, 0x4E0, 0x4EF - 0x4EA, 0xC0}, {0x00FAA4, 0x100, 0x4E0, 0x4EF - 0x4E9, 0xC0},
        {0x00FBCE, 0x0E0, 0x280, 0x0D6 - 0x0D0, 0x80}, {0x00FBEE, 0x0E0, 0x280, 0x0D7 - 0x0D0, 0x80},
        {0x00FDA8, 0x100, 0x320, 0x316 - 0x310, 0x40}, {0x00FDC8, 0x100, 0x320, 0x317 - 0x310, 0x40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine);
        SetUp();
        place(0x7000, 0x7000);
        call(c.routine, c.d2, c.d3);
        EXPECT_EQ(d1(), c.distance);
        EXPECT_EQ(d3(), c.angle);
    }
    // The up probe from the object's own position, whatever split_screen holds.
    fixture_ram_write16(SPLIT_SCREEN, 1);
    place(0x280, 0x0E0);
    call(0x00FBC6);
    EXPECT_EQ(d1(), 6);
    EXPECT_EQ(d3(), 0x80);
}

// No single probe or pair clears its angle byte: a probe that meets no shape answers the
// angle an earlier probe left there (a flagged one becomes the cardinal angle).
TEST_F(DirectionalProbes, StaleAngles) {
    struct Case {
        uint32_t routine;
        uint8_t stale, angle;
    } cases[] = {{0x00FA88, 0x24, 0x24}, {0x00FA88, 0x25, 0xC0}, {0x00FDC8, 0x30, 0x30}, {0x00F828, 0x31, 0x00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " " << (int)c.stale);
        fixture_ram_write8(SENSOR_ANGLE_A, c.stale);
        place(0x7000, 0x7000);
        call(c.routine, 0x100, 0x180);
        EXPECT_EQ(d3(), c.angle);
        EXPECT_EQ(fixture_ram_read8(SENSOR_ANGLE_A), c.stale);
    }
    fixture_ram_write8(SENSOR_ANGLE_A, 0x10);
    fixture_ram_write8(SENSOR_ANGLE_B, 0x20);
    place(0x180, 0x100);
    call(0x00FAF2);
    EXPECT_EQ(d3(), 0x20);
}

// The pairs: both probes hold on a flat surface (a tie: D0 = D1, the second probe's
// angle); the cardinal angle of their side for flagged angles.
TEST_F(DirectionalProbes, PairsOnFlatSurfaces) {
    struct Case {
        uint32_t routine;
        uint16_t x, y;
        int16_t distance;
        uint8_t angle;
    } cases[] = {
        {0x00F9BA, 0x4EF - 5 - 19, 0x100, 5, 0xC0},   // right, x + y_radius
        {0x00FA1A, 0x4EF - 5 - 9, 0x100, 5, 0xC0},    // right, x + x_radius
        {0x00FAF2, 0x280, 0x0D0 + 4 + 19, 4, 0x80},   // up, y - y_radius
        {0x00FB5A, 0x280, 0x0D0 + 4 + 19, 4, 0x80},
        {0x00FCCA, 0x310 + 5 + 19, 0x100, 5, 0x40},   // left, x - y_radius
        {0x00FD32, 0x310 + 5 + 9, 0x100, 5, 0x40},    // left, x - x_radius
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine);
        SetUp();
        place(c.x, c.y);
        call(c.routine);
        EXPECT_EQ(d1(), c.distance);
        EXPECT_EQ(d0(), c.distance);
        EXPECT_EQ(d3(), c.angle);
        EXPECT_EQ(fixture_ram_read8(SENSOR_ANGLE_A), 0xFF);
        EXPECT_EQ(fixture_ram_read8(SENSOR_ANGLE_B), 0xFF);
    }
}

// Where each pair's two probes lie: the first (sensor_angle_a) on the near side of the
// spread, the second on the far side. The walls end at y 0x17F, so only the upper probe of
// an object low on the wall meets it; on the ceiling a block one row lower under one edge
// makes that edge's probe nearer.
TEST_F(DirectionalProbes, PairSpread) {
    struct Case {
        uint32_t routine;
        uint16_t x, y;
        uint8_t angle;
    } cases[] = {
        {0x00F9BA, 0x4EF - 5 - 19, 0x17A, 0xC0},   // probes at y - 9 (on the wall) and y + 9
        {0x00FA1A, 0x4EF - 5 - 9, 0x172, 0xC0},    // at y - 19 and y + 19
        {0x00FCCA, 0x310 + 5 + 19, 0x17A, 0x40},
        {0x00FD32, 0x310 + 5 + 9, 0x172, 0x40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine);
        SetUp();
        fixture_ram_write8(SENSOR_ANGLE_B, 0x50);
        place(c.x, c.y);
        call(c.routine);
        EXPECT_EQ(d1(), 5);
        EXPECT_EQ(d0(), 31 - 10);
        EXPECT_EQ(d3(), c.angle);
        EXPECT_EQ(fixture_ram_read8(SENSOR_ANGLE_B), 0x50);
    }
    // Ceiling: a full block with angle 0x24 one row lower at x 0x290-0x29F. x_radius 9:
    // the first probe (x + 9 = 0x291) is 12 pixels inside it. With x_radius 1 the narrowed
    // pair's edges are x - 1 (first) and x + 1 (second): the second probe meets it.
    fg(0x290, 0x0D0, SOLID_ALL | FULL_24);
    place(0x288, 0x0D0 + 4 + 19);
    call(0x00FAF2);
    EXPECT_EQ(d1(), -12);
    EXPECT_EQ(d0(), 4);
    EXPECT_EQ(d3(), 0x24);
    EXPECT_EQ(fixture_ram_read8(SENSOR_ANGLE_A), 0x24);
    fixture_ram_write8(SLOT + OBJ_X_RADIUS, 1);
    place(0x290, 0x0D0 + 4 + 19);
    call(0x00FB5A);
    EXPECT_EQ(d1(), -12);
    EXPECT_EQ(d0(), 4);
    EXPECT_EQ(d3(), 0x24);
    EXPECT_EQ(fixture_ram_read8(SENSOR_ANGLE_B), 0x24);
    EXPECT_EQ(fixture_ram_read8(SENSOR_ANGLE_A), 0xFF);
    call(0x00FAF2);
    EXPECT_EQ(fixture_ram_read8(SENSOR_ANGLE_A), 0x24);
}
