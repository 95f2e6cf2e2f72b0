// The object floor, ceiling and wall probes on a synthetic level: each routine's probe
// point (seen from the distance it answers), its collision table and solidity bit, the
// cardinal angle it puts in place of an angle with bit 0 set, the angle byte it clears or
// keeps, the raw probes that leave D3 alone, and the registers A4 to A6.
#include <gtest/gtest.h>

#include "game/level/ram.h"
#include "runtime/translated.h"
#include "tests/game/level/terrain_fixture.h"
#include "tests/support/fixture.h"

namespace {

using namespace terrain;

constexpr uint32_t SLOT = 0xFFB128;
constexpr uint32_t OTHER = 0xFFB172;
constexpr uint32_t ANGLE_A = 0xFFF768;
constexpr uint32_t ANGLE_B = 0xFFF76A;
constexpr uint8_t LAYER_1_ONLY = 20;   // a block solid in the first layer's table only
constexpr uint8_t FULL_24 = 21;        // full, angle 0x24

class ObjectProbes : public ::testing::Test {
protected:
    void SetUp() override {
        begin_image();
        index(0, LAYER_1_ONLY, FULL);
        index(1, LAYER_1_ONLY, 0);
        flat_shape(FULL_24, 0x24, 16, 16);
        fixture_reset();
        begin_ram();
        four_sites();
        fg_fill(0x600, 0x120, 0x6FF, 0x13F, SOLID_ALL | LAYER_1_ONLY);   // floor of the first layer only
        fg_fill(0x100, 0x080, 0x10F, 0x08F, SOLID_ALL | FULL);           // a wall block for the offset probes
        for (uint32_t slot : {SLOT, OTHER}) {
            fixture_ram_write8(slot + OBJ_Y_RADIUS, 0x10);
            fixture_ram_write8(slot + OBJ_TOP_SOLID_BIT, 0x0C);
            fixture_ram_write8(slot + OBJ_SIDE_SOLID_BIT, 0x0D);
        }
        fixture_ram_write8(ANGLE_A, 0x44);
    }
    void place(uint32_t slot, uint16_t x, uint16_t y) {
        fixture_ram_write16(slot + OBJ_X, x);
        fixture_ram_write16(slot + OBJ_Y, y);
    }
    // Calls with A0 = SLOT, A1 = OTHER and the caller's D2, D3, A4; A5 and A6 hold marks.
    void call(uint32_t routine, uint32_t d2 = 0x5555AAAA, uint32_t d3 = 0x12345678, uint32_t a4 = 0) {
        A0 = 0xFFFF0000 | (SLOT & 0xFFFF);
        A1 = 0xFFFF0000 | (OTHER & 0xFFFF);
        D2 = d2;
        D3 = d3;
        A4 = a4;
        A5 = 0x00A5A5A5;
        A6 = 0x00A6A6A6;
        fixture_call_result r = fixture_call(routine);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_FALSE(r.unwound);
    }
    int16_t d1() { return (int16_t)(D1 & 0xFFFF); }
    uint8_t d3() { return (uint8_t)D3; }
    bool registers_kept() { return A5 == 0x00A5A5A5 && A6 == 0x00A6A6A6 && (A4 & 0xFFFFFF) == ANGLE_A; }
};

}  // namespace

// The floor probe: 5 pixels above a floor it answers D1 = 5 and D3 = 0x00 (the floor has
// no usable angle); at the caller's x beyond the floor it meets nothing, and the cleared
// angle byte answers 0x00. A y_radius of 0xF0 is -16: the point lies 16 above y.
TEST_F(ObjectProbes, FloorProbe) {
    place(SLOT, 0x180, 0x11F - 5 - 0x10);
    call(0x00F938);
    EXPECT_EQ(d1(), 5);
    EXPECT_EQ(D3, 0x12340100u);
    EXPECT_EQ(D5, 12u);
    EXPECT_EQ(D2 & 0xFFFF, 0x11Au);
    call(0x00F93C, 0, 0x1F0);
    EXPECT_EQ(d1(), 5);
    call(0x00F93C, 0, 0x210);
    EXPECT_EQ(d1(), 31 - 10);
    EXPECT_EQ(d3(), 0x00);
    EXPECT_EQ(fixture_ram_read8(ANGLE_A), 0x00);
    fixture_ram_write8(SLOT + OBJ_Y_RADIUS, 0xF0);
    place(SLOT, 0x180, 0x11F - 5 + 16);
    call(0x00F938);
    EXPECT_EQ(d1(), 5);
    EXPECT_FALSE(registers_kept());
}

// The own-layer floor probes: the table by top_solid_bit (0x0C the first, anything else
// the second), D5's low byte = top_solid_bit, A4 = sensor_angle_a and A5, A6 kept.
TEST_F(ObjectProbes, OwnLayerFloor) {
    struct Case {
        uint8_t top;
        uint16_t floor_x;
        int16_t distance;
    } cases[] = {{0x0C, 0x180, 5}, {0x0E, 0x180, 5}, {0x0C, 0x680, 5}, {0x0E, 0x680, 21}, {0x0D, 0x680, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.top << " " << c.floor_x);
        SetUp();
        fixture_ram_write8(SLOT + OBJ_TOP_SOLID_BIT, c.top);
        place(SLOT, c.floor_x, 0x11F - 5 - 0x10);
        D5 = 0xABCDEF00;
        call(0x00F894);
        EXPECT_EQ(d1(), c.distance);
        EXPECT_EQ(d3(), 0x00);
        EXPECT_EQ(D5, 0xABCDEF00u | c.top);
        EXPECT_EQ(fixture_ram_read32(COLLISION_INDEX_PTR), c.top == 0x0C ? TERRAIN_INDEX : TERRAIN_INDEX + 1);
        EXPECT_TRUE(registers_kept());
    }
    // The caller's x (0x00F898), the caller's point (0x00F8A6).
    SetUp();
    place(SLOT, 0x000, 0x11F - 5 - 0x10);
    call(0x00F898, 0, 0x690);
    EXPECT_EQ(d1(), 5);
    EXPECT_TRUE(registers_kept());
    call(0x00F8A6, 0x11F - 7, 0x190);
    EXPECT_EQ(d1(), 7);
    EXPECT_TRUE(registers_kept());
    // 0x00F8BE with A4 = sensor_angle_b: that byte is cleared and written, but the angle is
    // read from sensor_angle_a (0x44: not flagged).
    fixture_ram_write8(ANGLE_A, 0x44);
    fixture_ram_write8(ANGLE_B, 0x99);
    call(0x00F8BE, 0x11F - 7, 0x190, 0xFFFF0000 | ANGLE_B);
    EXPECT_EQ(d1(), 7);
    EXPECT_EQ(fixture_ram_read8(ANGLE_B), 0xFF);
    EXPECT_EQ(d3(), 0x44);
    EXPECT_EQ(A4 & 0xFFFFFF, ANGLE_B);
}

// Below the centre on the wall layer: the point 4 pixels above the origin, the table by
// side_solid_bit (0x0D the first), D5's low byte side_solid_bit, A4-A6 kept; a negative D1
// means the point is inside terrain.
TEST_F(ObjectProbes, CentreOnWallLayer) {
    struct Case {
        uint8_t side;
        uint16_t x, y;
        int16_t distance;
    } cases[] = {{0x0D, 0x180, 0x11F - 5 + 4, 5}, {0x0D, 0x180, 0x127, -4}, {0x0D, 0x680, 0x11E, 5}, {0x0F, 0x680, 0x11E, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.side << " " << c.x << " " << c.y);
        SetUp();
        fixture_ram_write8(SLOT + OBJ_SIDE_SOLID_BIT, c.side);
        place(SLOT, c.x, c.y);
        D5 = 0x77777700;
        call(0x00F846);
        EXPECT_EQ(d1(), c.distance);
        EXPECT_EQ(d3(), 0x00);
        EXPECT_EQ(D5, 0x77777700u | c.side);
        EXPECT_EQ(fixture_ram_read32(COLLISION_INDEX_PTR), c.side == 0x0D ? TERRAIN_INDEX : TERRAIN_INDEX + 1);
        EXPECT_TRUE(registers_kept());
    }
}

// The probes for another object (A1): on A1's layer and at A1's point; the raw one jumps
// to the sensor, so D3 holds the probe x and the angle is only in the byte.
TEST_F(ObjectProbes, ProbesForAnotherObject) {
    place(OTHER, 0x680, 0x11F - 6 - 0x10);
    place(SLOT, 0x480, 0x000);
    call(0x00F8EA);
    EXPECT_EQ(d1(), 6);
    EXPECT_EQ(d3(), 0x00);
    EXPECT_EQ(D5 & 0xFF, 0x0Cu);
    fixture_ram_write8(OTHER + OBJ_TOP_SOLID_BIT, 0x0E);
    call(0x00F8EA);
    EXPECT_EQ(d1(), 22);
    EXPECT_EQ(fixture_ram_read32(COLLISION_INDEX_PTR), TERRAIN_INDEX + 1);
    // Raw, on the table in force and bit 12.
    fixture_ram_write32(COLLISION_INDEX_PTR, TERRAIN_INDEX);
    place(OTHER, 0x180, 0x11F - 6 - 0x10);
    call(0x00F96E);
    EXPECT_EQ(d1(), 6);
    EXPECT_EQ(D3, 0x12340180u);
    EXPECT_EQ(fixture_ram_read8(ANGLE_A), 0xFF);
}

// The single-block probes, raw: 16 when the block at the point holds no surface.
TEST_F(ObjectProbes, SingleBlockProbes) {
    place(SLOT, 0x180, 0x11F - 5 - 0x10);
    call(0x00F994);
    EXPECT_EQ(d1(), 16);
    EXPECT_EQ(D3, 0x12340180u);
    EXPECT_EQ(fixture_ram_read8(ANGLE_A), 0x00);
    place(SLOT, 0x180, 0x124 - 0x10);
    call(0x00F994);
    EXPECT_EQ(d1(), -5);
    EXPECT_EQ(fixture_ram_read8(ANGLE_A), 0xFF);
    place(SLOT, 0x280, 0x0D5 + 0x10);
    call(0x00FCA0);
    EXPECT_EQ(d1(), 16);
    place(SLOT, 0x280, 0x0CC + 0x10);
    call(0x00FCA0);
    EXPECT_EQ(d1(), -4);
    EXPECT_EQ(D3, 0x12340280u);
}

// The cardinal angle of each direction for an angle with bit 0 set: floor 0x00, ceiling
// 0x80 (the own-layer ceiling, the players' floor under reversed gravity, 0x00), wall to
// the right 0xC0, to the left 0x40; and the probe point of each.
TEST_F(ObjectProbes, DirectionsAndFallbacks) {
    struct Case {
        uint32_t routine;
        uint16_t x, y;
        uint32_t d2, d3;
        int16_t distance;
        uint8_t angle;
    } cases[] = {
        {0x00F938, 0x180, 0x11F - 5 - 0x10, 0, 0, 5, 0x00},
        {0x00FC12, 0x280, 0x0D0 + 5 + 0x10, 0, 0, 5, 0x80},
        {0x00FC4A, 0x000, 0x0D0 + 6 + 0x10, 0, 0x280, 6, 0x00},
        {0x00FC5C, 0x000, 0x000, (0x0D0 + 7) ^ 0x0F, 0x280, 7, 0x00},
        {0x00FAC4, 0x4E0, 0x100, 0, 5, 0x4EF - 0x4E5, 0xC0},
        {0x00FDEC, 0x310 + 5 + 0x10, 0x100, 0, 0, 5, 0x40},
        {0x00FE3C, 0x0123, 0x088, 0, 0xFFF8, 0x11B - 0x110, 0x40},   // probes at 0x11B: 0x114 mirrored
        {0x00FE44, 0x0000, 0x088, 0, 0x114, 0x11B - 0x110, 0x40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine);
        SetUp();
        place(SLOT, c.x, c.y);
        call(c.routine, c.d2, c.d3);
        EXPECT_EQ(d1(), c.distance);
        EXPECT_EQ(d3(), c.angle);
        EXPECT_EQ(A4 & 0xFFFFFF, ANGLE_A);
    }
}

// The solidity bits: floor probes test bit 12 (the own-layer ones top_solid_bit), the
// ceiling and wall probes bit 13 (0x00FDEC side_solid_bit), the single-block ceiling 12.
TEST_F(ObjectProbes, SolidityBits) {
    fg_fill(0x200, 0x0C0, 0x2FF, 0x0CF, 0x1000 | FULL);   // the ceiling now solid for bit 12 only
    fg_fill(0x4F0, 0x080, 0x4FF, 0x17F, 0x1000 | FULL);   // the right wall too
    place(SLOT, 0x280, 0x0D0 + 5 + 0x10);
    call(0x00FC12);
    EXPECT_EQ(d1(), 31 - 10);
    EXPECT_EQ(D5, 13u);
    call(0x00FCA0);
    EXPECT_EQ(d1(), 16);
    place(SLOT, 0x280, 0x0CC + 0x10);
    call(0x00FCA0);
    EXPECT_EQ(d1(), -4);
    place(SLOT, 0x4E0, 0x100);
    call(0x00FAC4, 0, 5);
    EXPECT_EQ(d1(), 31 - 5);
    fg_fill(0x300, 0x080, 0x30F, 0x17F, 0x1000 | FULL);
    place(SLOT, 0x310 + 5 + 0x10, 0x100);
    call(0x00FDEC);
    EXPECT_EQ(d1(), 31 - 10);
    fixture_ram_write8(SLOT + OBJ_SIDE_SOLID_BIT, 0x0C);
    call(0x00FDEC);
    EXPECT_EQ(d1(), 5);
}

// The ceiling probe keeps the angle byte as it was: when it meets no shape it answers the
// angle an earlier probe left there (0x24), where the others answer their cleared 0x00.
TEST_F(ObjectProbes, CeilingKeepsAStaleAngle) {
    place(SLOT, 0x180, 0x100);
    fixture_ram_write8(ANGLE_A, 0x24);
    call(0x00FC12);
    EXPECT_EQ(d1(), 16);
    EXPECT_EQ(d3(), 0x24);
    fixture_ram_write8(ANGLE_A, 0x24);
    call(0x00FC4A, 0, 0x180);
    EXPECT_EQ(d3(), 0x00);
    fixture_ram_write8(ANGLE_A, 0x24);
    call(0x00FAC4, 0, 0);
    EXPECT_EQ(d3(), 0x00);
    // A surface with a usable angle is reported as it is.
    fg(0x200, 0x0C0, SOLID_ALL | FULL_24);
    place(SLOT, 0x208, 0x0D0 + 5 + 0x10);
    call(0x00FC12);
    EXPECT_EQ(d3(), 0x24);
}
