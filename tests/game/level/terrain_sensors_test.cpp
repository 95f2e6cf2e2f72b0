// The terrain sensor core on a synthetic level: open space, full and partial columns and
// rows, hanging solid, the flips of a block and of the probe, the solidity bits, the
// background plane, and the layout's unbounded chunk column and wrapping rows.
#include <gtest/gtest.h>

#include "game/level/ram.h"
#include "runtime/translated.h"
#include "tests/game/level/terrain_fixture.h"
#include "tests/support/fixture.h"

namespace {

using namespace terrain;

constexpr uint32_t VERTICAL = 0x00F22A;
constexpr uint32_t VERTICAL_ONE = 0x00F3A4;
constexpr uint32_t HORIZONTAL = 0x00F47E;
constexpr uint32_t LOOKUP_FG = 0x00EFF0;
constexpr uint32_t LOOKUP_BG = 0x00EFB6;
constexpr uint32_t ANGLE = 0xFFF768;

// Extra shapes of these tests.
constexpr uint8_t HEIGHT_15 = 4;
constexpr uint8_t HANGING_4 = 5;       // heights and widths -4: solid from the top (left) edge
constexpr uint8_t RAMP = 6;            // heights 1..16 left to right, widths 1..16 top to bottom, angle 0xF0
constexpr uint8_t FLOOR_5 = 7;         // heights and widths 5, angle 0x00
constexpr uint8_t FULL_ANGLE_10 = 8;   // full, angle 0x10
constexpr uint8_t SHAPE_NONE = 9;      // block index whose index entry is shape 0

enum Dir { DOWN, UP, RIGHT, LEFT };

class TerrainSensors : public ::testing::Test {
protected:
    void SetUp() override {
        begin_image();
        flat_shape(HEIGHT_15, 0x04, 15, 15);
        flat_shape(HANGING_4, 0x80, -4, -4);
        int8_t ramp[16];
        for (int i = 0; i < 16; i++) ramp[i] = (int8_t)(i + 1);
        shape(RAMP, 0xF0, ramp, ramp);
        flat_shape(FLOOR_5, 0x00, 5, 5);
        flat_shape(FULL_ANGLE_10, 0x10, 16, 16);
        index(0, SHAPE_NONE, 0);
        fixture_reset();
        begin_ram();
    }

    // Probes from the real pixel (x, y) in a direction, with the registers each direction
    // takes (the search coordinate mirrored within its block for up and left). Checks the
    // registers the sensors keep and the stack. Returns D1.w.
    int16_t sense(uint32_t routine, Dir dir, uint32_t x, uint32_t y, uint32_t d5 = 12) {
        uint32_t d2 = y, d3 = x, a3 = 0x10, d6 = 0x12340000;
        if (dir == UP) d2 ^= 0x0F, a3 = 0xFFFFFFF0, d6 |= 0x0800;
        if (dir == LEFT) d3 ^= 0x0F, a3 = 0xFFFFFFF0, d6 |= 0x0400;
        D2 = 0xAAAA0000 | d2;
        D3 = 0xBBBB0000 | d3;
        A3 = a3;
        D6 = d6;
        D5 = d5;
        A4 = 0xFFFF0000 | ANGLE;
        fixture_call_result r = fixture_call(routine);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_FALSE(r.unwound);
        EXPECT_EQ(D2, 0xAAAA0000 | d2);
        EXPECT_EQ(D3, 0xBBBB0000 | d3);
        EXPECT_EQ(A3, a3);
        EXPECT_EQ(D6, d6);
        EXPECT_EQ(D5, d5);
        EXPECT_EQ(A4 & 0xFFFFFF, ANGLE);
        return (int16_t)(D1 & 0xFFFF);
    }
    uint8_t angle() { return fixture_ram_read8(ANGLE); }
};

}  // namespace

// The block lookups: A1 = the block word's address in chunk RAM; D2 and D3 are kept; the
// background lookup reads the background row pointers.
TEST_F(TerrainSensors, BlockLookup) {
    struct Case {
        uint32_t routine;
        uint16_t x, y;
        uint8_t chunk;
    } cases[] = {{LOOKUP_FG, 0x0000, 0x0000, fg_chunk(0, 0)}, {LOOKUP_FG, 0x0135, 0x00A7, fg_chunk(2, 1)},
                 {LOOKUP_FG, 0x07FF, 0x03FF, fg_chunk(15, 7)}, {LOOKUP_BG, 0x0135, 0x00A7, bg_chunk(2, 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        D2 = c.y;
        D3 = c.x;
        fixture_call_result r = fixture_call(c.routine);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(A1 & 0xFFFFFF, CHUNK_TABLE + 0x80u * c.chunk + 16u * ((c.y >> 4) & 7) + 2u * ((c.x >> 4) & 7));
        EXPECT_EQ(D2, c.y);
        EXPECT_EQ(D3, c.x);
    }
}

// Open space (both blocks empty by index, by the tested solidity bit or by shape 0): the
// two-block sensors answer 31 - (p AND 15), the one-block sensor 16, and the angle byte is
// left alone.
TEST_F(TerrainSensors, OpenSpace) {
    const uint16_t empties[] = {SOLID_ALL | 0, (uint16_t)(0x2000 | FULL), (uint16_t)(SOLID_ALL | SHAPE_NONE)};
    for (uint16_t word : empties) {
        for (uint32_t r : {0u, 5u, 15u}) {
            SCOPED_TRACE(testing::Message() << std::hex << word << " r " << r);
            SetUp();
            fg_fill(0x100, 0x100, 0x11F, 0x11F, word);
            fixture_ram_write8(ANGLE, 0x5A);
            EXPECT_EQ(sense(VERTICAL, DOWN, 0x108, 0x100 + r), (int16_t)(31 - r));
            EXPECT_EQ(sense(VERTICAL_ONE, DOWN, 0x108, 0x100 + r), 16);
            EXPECT_EQ(sense(HORIZONTAL, RIGHT, 0x100 + r, 0x108), (int16_t)(31 - r));
            EXPECT_EQ(angle(), 0x5A);
        }
    }
}

// A full column (or row) at the probe point: -1 - r with an empty block before it,
// -17 - r with a second full block before it; the one-block sensor regresses the same way.
TEST_F(TerrainSensors, FullColumns) {
    for (uint32_t r : {0u, 7u, 15u}) {
        SCOPED_TRACE(r);
        SetUp();
        fg(0x100, 0x110, SOLID_ALL | FULL);
        fg(0x110, 0x100, SOLID_ALL | FULL);
        EXPECT_EQ(sense(VERTICAL, DOWN, 0x108, 0x110 + r), (int16_t)(-1 - (int)r));
        EXPECT_EQ(sense(VERTICAL_ONE, DOWN, 0x108, 0x110 + r), (int16_t)(-1 - (int)r));
        EXPECT_EQ(sense(HORIZONTAL, RIGHT, 0x110 + r, 0x108), (int16_t)(-1 - (int)r));
        fg(0x100, 0x100, SOLID_ALL | FULL);
        EXPECT_EQ(sense(VERTICAL, DOWN, 0x108, 0x110 + r), (int16_t)(-17 - (int)r));
        EXPECT_EQ(sense(HORIZONTAL, RIGHT, 0x110 + r, 0x108), (int16_t)(-17 - (int)r));
        // A floor further on: the next block's surface, plus 16.
        EXPECT_EQ(sense(VERTICAL, DOWN, 0x108, 0x0F0 + r), (int16_t)(15 - (int)r));
    }
}

// Partial heights: 15 at r = 0 is flush (0), at r = 1 one pixel inside (-1); a hanging
// solid of 4 holds the probe at r = 3 (regress) and lets it through at r = 4 (extend to
// the empty next block).
TEST_F(TerrainSensors, PartialAndHangingHeights) {
    fg(0x100, 0x100, SOLID_ALL | HEIGHT_15);
    fg(0x200, 0x100, SOLID_ALL | HANGING_4);
    struct Case {
        uint32_t x, y;
        int16_t vertical;
    } cases[] = {{0x108, 0x100, 0}, {0x108, 0x101, -1}, {0x208, 0x103, -4}, {0x208, 0x104, 27}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(sense(VERTICAL, DOWN, c.x, c.y), c.vertical);
    }
    // The same along x, and the one-block sensor, which answers 16 where the others extend.
    EXPECT_EQ(sense(HORIZONTAL, RIGHT, 0x100, 0x108), 0);
    EXPECT_EQ(sense(HORIZONTAL, RIGHT, 0x203, 0x108), -4);
    EXPECT_EQ(sense(HORIZONTAL, RIGHT, 0x204, 0x108), 27);
    EXPECT_EQ(sense(VERTICAL_ONE, DOWN, 0x208, 0x104), 16);
    EXPECT_EQ(sense(VERTICAL_ONE, DOWN, 0x208, 0x103), -4);
}

// The block's flips turn its angle (x: negated, y: 0x80 minus it, both: + 0x80) and mirror
// the probed column or row; an angle with bit 0 set keeps it through any flip.
TEST_F(TerrainSensors, BlockFlips) {
    struct Case {
        uint16_t flips;
        uint8_t angle;
    } cases[] = {{0, 0x20}, {XFLIP, 0xE0}, {YFLIP, 0x60}, {XFLIP | YFLIP, 0xA0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flips);
        SetUp();
        fg(0x100, 0x100, SOLID_ALL | c.flips | FULL_ANGLE_20);
        fixture_ram_write8(ANGLE, 0);
        sense(VERTICAL, DOWN, 0x108, 0x0F8);
        EXPECT_EQ(angle(), c.angle);
        fixture_ram_write8(ANGLE, 0);
        sense(HORIZONTAL, RIGHT, 0x0F8, 0x108);
        EXPECT_EQ(angle(), c.angle);
        fg(0x100, 0x100, SOLID_ALL | c.flips | FULL);
        sense(VERTICAL, DOWN, 0x108, 0x0F8);
        EXPECT_EQ(angle() & 1, 1);
        sense(HORIZONTAL, RIGHT, 0x0F8, 0x108);
        EXPECT_EQ(angle() & 1, 1);
    }
    // Column 2 of the ramp is 3 high (r = 8: 15 - 11 = 4); x-flipped it reads column 13,
    // 14 high (15 - 22 = -7). The same for row 2 of the widths with a y flip.
    fg(0x100, 0x100, SOLID_ALL | RAMP);
    EXPECT_EQ(sense(VERTICAL, DOWN, 0x102, 0x108), 4);
    EXPECT_EQ(sense(HORIZONTAL, RIGHT, 0x108, 0x102), 4);
    fg(0x100, 0x100, SOLID_ALL | XFLIP | RAMP);
    EXPECT_EQ(sense(VERTICAL, DOWN, 0x102, 0x108), -7);
    fg(0x100, 0x100, SOLID_ALL | YFLIP | RAMP);
    EXPECT_EQ(sense(HORIZONTAL, RIGHT, 0x108, 0x102), -7);
}

// The probe's own flip bits (D6) only change the sign of the height: an upward probe meets
// a full block's underside like a floor from above, and reads an unflipped floor shape as
// solid hanging from its far edge; the same for leftward probes and widths.
TEST_F(TerrainSensors, UpwardAndLeftwardProbes) {
    fg(0x100, 0x100, SOLID_ALL | FULL);
    fg(0x200, 0x100, SOLID_ALL | FLOOR_5);
    // 4 free pixels (0x113 to 0x110) below the full block; 4 to the right of it.
    EXPECT_EQ(sense(VERTICAL, UP, 0x108, 0x114), 4);
    EXPECT_EQ(sense(HORIZONTAL, LEFT, 0x114, 0x108), 4);
    EXPECT_EQ(sense(VERTICAL, UP, 0x108, 0x10E), -2);
    // The floor shape from below: 3 pixels into its solid (mirrored row 2) regresses;
    // mirrored row 12 lies outside it and extends into the empty block above.
    EXPECT_EQ(sense(VERTICAL, UP, 0x208, 0x10D), -3);
    EXPECT_EQ(sense(VERTICAL, UP, 0x208, 0x103), 19);
    EXPECT_EQ(sense(HORIZONTAL, LEFT, 0x20D, 0x108), -3);
}

// The angle byte is written as soon as a block with a shape is examined, even when the
// probed column is empty and the search goes on into an empty block.
TEST_F(TerrainSensors, AngleOfAnEmptyColumn) {
    fg(0x100, 0x100, SOLID_ALL | EMPTY_ANGLE_30);
    fixture_ram_write8(ANGLE, 0x5A);
    EXPECT_EQ(sense(VERTICAL, DOWN, 0x108, 0x105), 26);
    EXPECT_EQ(angle(), 0x30);
}

// Each probe tests only its own solidity bit: a block solid for walls (bit 13) only is
// open space to a floor probe on bit 12 and a wall to a probe on bit 13.
TEST_F(TerrainSensors, SolidityBits) {
    fg(0x100, 0x100, 0x2000 | FULL);
    EXPECT_EQ(sense(VERTICAL, DOWN, 0x108, 0x0F8, 12), 23);
    EXPECT_EQ(sense(VERTICAL, DOWN, 0x108, 0x0F8, 13), 7);
    EXPECT_EQ(sense(HORIZONTAL, RIGHT, 0x0F8, 0x108, 12), 23);
    EXPECT_EQ(sense(HORIZONTAL, RIGHT, 0x0F8, 0x108, 13), 7);
    fg(0x100, 0x100, 0x8000 | FULL);
    EXPECT_EQ(sense(VERTICAL, DOWN, 0x108, 0x0F8, 15), 7);
    EXPECT_EQ(sense(VERTICAL, DOWN, 0x108, 0x0F8, 14), 23);
}

// The background plane: each sensor probes the foreground, then the background at the
// point moved back by the plane offsets, and keeps the nearer surface (the background on
// a tie); D0 returns the foreground distance and A4 + 1 its angle.
TEST_F(TerrainSensors, BackgroundPlane) {
    struct Case {
        uint32_t fg_top, bg_top;   // surface rows of the two planes under the probe
        int16_t distance;
        uint8_t angle;
        int16_t one_block;
    } cases[] = {{0x110, 0x100, -9, 0x10, -9}, {0x110, 0x110, 7, 0x10, 16}, {0x100, 0x110, -9, 0x20, -9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fg_top);
        SetUp();
        fixture_ram_write8(BG_COLLISION, 1);
        fixture_ram_write16(PLANE_OFFSET_X, 0x0040);
        fixture_ram_write16(PLANE_OFFSET_Y, 0x0020);
        // Probe (0x148, 0x108): the foreground below it, the background below (0x108, 0xE8).
        fg(0x140, c.fg_top, SOLID_ALL | FULL_ANGLE_20);
        bg(0x100, c.bg_top - 0x20, SOLID_ALL | FULL_ANGLE_10);
        EXPECT_EQ(sense(VERTICAL, DOWN, 0x148, 0x108), c.distance);
        EXPECT_EQ(angle(), c.angle);
        EXPECT_EQ((int16_t)(D0 & 0xFFFF), (int16_t)(c.fg_top - 0x109));
        EXPECT_EQ(fixture_ram_read8(ANGLE + 1), 0x20);
        EXPECT_EQ(sense(VERTICAL_ONE, DOWN, 0x148, 0x108), c.one_block);
    }
    // Along x: the caller's mirror of a leftward probe is undone around the offset, so the
    // background wall 4 pixels left of (0x114 - 0x40) is found 4 pixels out; rightward the
    // same wall lies 7 pixels beyond (0xF8 - 0x40).
    SetUp();
    fixture_ram_write8(BG_COLLISION, 1);
    fixture_ram_write16(PLANE_OFFSET_X, 0x0040);
    fixture_ram_write16(PLANE_OFFSET_Y, 0x0020);
    bg(0x0C0, 0x0E8, SOLID_ALL | FULL_ANGLE_10);
    EXPECT_EQ(sense(HORIZONTAL, LEFT, 0x114, 0x108), 4);
    EXPECT_EQ(angle(), 0x10);
    EXPECT_EQ(sense(HORIZONTAL, RIGHT, 0x0F8, 0x108), 7);
    EXPECT_EQ((int16_t)(D0 & 0xFFFF), 23);
}

// The layout as the game reads it: the chunk column x >> 7 is added to the row pointer
// without a bound, so a probe past the row's 0x20 columns reads the next row's chunks; a
// negative y wraps through the row mask to the last row.
TEST_F(TerrainSensors, LayoutColumnsAndRows) {
    // Row 0, column 0x22 is the byte of row 1, column 2: its chunk's bottom block row.
    chunk_block(fg_chunk(2, 1), 0x000, 0x070, SOLID_ALL | FULL);
    EXPECT_EQ(sense(VERTICAL, DOWN, 0x1108, 0x068), 7);
    // y 0xFFF8: row 31, block row 7. Row 31, column 0 given a chunk of its own.
    fixture_ram_write8(FG_ROWS + ROW_BYTES * 31, 200);
    chunk_block(200, 0x000, 0x070, SOLID_ALL | FULL);
    EXPECT_EQ(sense(VERTICAL, DOWN, 0x008, 0xFFF8), -9);
    EXPECT_EQ(sense(VERTICAL, DOWN, 0x008, 0xFFE8), 7);
}
