// A synthetic level for the terrain tests: collision shapes and the index table in the
// image, then (after the machine reset) a layout whose foreground cells (rows 0-7, columns
// 0-15) and background cells (rows 0-3, columns 0-15) each have a chunk of their own, so a
// test places block words by pixel position. Everything else in the level is empty.
//
// Image: the chunk table at 0x00F02A gives chunk n the address $FF0000 + 0x80 n; the index
// table of the first layer is at TERRAIN_INDEX (the second layer's, as the game's
// interleaved tables, one byte on); block index b uses shape b in both layers unless a test
// says otherwise. Work RAM: foreground row r at $FF8100 + 0x20 r, background row r at
// $FF8500 + 0x20 r (0x20 chunk columns each), row mask 0x7C, collision tables set.
#pragma once
#include <cstdint>

#include "game/level/ram.h"
#include "tests/support/fixture.h"

namespace terrain {

constexpr uint32_t TERRAIN_INDEX = 0x0A0000;
constexpr uint32_t FG_ROWS = 0xFF8100;
constexpr uint32_t BG_ROWS = 0xFF8500;
constexpr uint32_t ROW_BYTES = 0x20;

// Block word flags.
constexpr uint16_t XFLIP = 0x0400;
constexpr uint16_t YFLIP = 0x0800;
constexpr uint16_t SOLID_ALL = 0xF000;   // solid for bits 12 to 15

// Shapes every test image has.
constexpr uint8_t FULL = 1;              // heights and widths 16, angle 0xFF (no usable angle)
constexpr uint8_t FULL_ANGLE_20 = 2;     // heights and widths 16, angle 0x20
constexpr uint8_t EMPTY_ANGLE_30 = 3;    // no solid column or row, angle 0x30

// A shape: its angle byte, 16 column heights and 16 row widths.
inline void shape(uint8_t s, uint8_t angle, const int8_t* heights, const int8_t* widths) {
    fixture_rom_poke8(COLLISION_ANGLE_TABLE + s, angle);
    for (int i = 0; i < 16; i++) {
        fixture_rom_poke8(COLLISION_HEIGHT_TABLE + 16 * s + i, (uint8_t)heights[i]);
        fixture_rom_poke8(COLLISION_WIDTH_TABLE + 16 * s + i, (uint8_t)widths[i]);
    }
}
// A shape whose every column has height h and every row width w.
inline void flat_shape(uint8_t s, uint8_t angle, int8_t h, int8_t w) {
    int8_t hs[16], ws[16];
    for (int i = 0; i < 16; i++) hs[i] = h, ws[i] = w;
    shape(s, angle, hs, ws);
}
// The shape of block index b in one layer (0 first, 1 second).
inline void index(uint32_t layer, uint32_t block, uint8_t s) { fixture_rom_poke8(TERRAIN_INDEX + 2 * block + layer, s); }

// Starts the image: 1 MiB, the chunk table, the common shapes, block index b -> shape b
// for b < 256 in both layers.
inline void begin_image() {
    fixture_rom_reset(0x100000);
    for (uint32_t n = 0; n < 256; n++) fixture_rom_poke16(CHUNK_ADDRESS_TABLE + 2 * n, (uint16_t)(0x80 * n));
    for (uint32_t b = 1; b < 256; b++) index(0, b, (uint8_t)b), index(1, b, (uint8_t)b);
    flat_shape(FULL, 0xFF, 16, 16);
    flat_shape(FULL_ANGLE_20, 0x20, 16, 16);
    flat_shape(EMPTY_ANGLE_30, 0x30, 0, 0);
}

inline uint8_t fg_chunk(uint32_t col, uint32_t row) { return (uint8_t)(1 + 16 * row + col); }
inline uint8_t bg_chunk(uint32_t col, uint32_t row) { return (uint8_t)(129 + 16 * row + col); }

// After fixture_reset: the layout, the row mask and the collision tables (first layer in
// use); chunk RAM empty.
inline void begin_ram() {
    fixture_ram_write16(LAYOUT_ROW_MASK, 0x007C);
    for (uint32_t r = 0; r < 32; r++) {
        fixture_ram_write16(LAYOUT_FG_ROWS + 4 * r, (uint16_t)(FG_ROWS + ROW_BYTES * r));
        fixture_ram_write16(LAYOUT_BG_ROWS + 4 * r, (uint16_t)(BG_ROWS + ROW_BYTES * r));
    }
    for (uint32_t r = 0; r < 8; r++)
        for (uint32_t c = 0; c < 16; c++) fixture_ram_write8(FG_ROWS + ROW_BYTES * r + c, fg_chunk(c, r));
    for (uint32_t r = 0; r < 4; r++)
        for (uint32_t c = 0; c < 16; c++) fixture_ram_write8(BG_ROWS + ROW_BYTES * r + c, bg_chunk(c, r));
    fixture_ram_write32(COLLISION_TABLE_1, TERRAIN_INDEX);
    fixture_ram_write32(COLLISION_TABLE_2, TERRAIN_INDEX + 1);
    fixture_ram_write32(COLLISION_INDEX_PTR, TERRAIN_INDEX);
}

// The block word of the 16-pixel block holding pixel (x, y) in chunk `chunk`.
inline void chunk_block(uint8_t chunk, uint32_t x, uint32_t y, uint16_t word) {
    fixture_ram_write16(CHUNK_TABLE + 0x80 * chunk + 16 * ((y >> 4) & 7) + 2 * ((x >> 4) & 7), word);
}
// The block word at pixel (x, y) of the foreground (x < 0x800, y < 0x400) or background
// (y < 0x200).
inline void fg(uint32_t x, uint32_t y, uint16_t word) { chunk_block(fg_chunk(x >> 7, y >> 7), x, y, word); }
inline void bg(uint32_t x, uint32_t y, uint16_t word) { chunk_block(bg_chunk(x >> 7, y >> 7), x, y, word); }
// A rectangle of foreground blocks, both corners included, in pixels.
inline void fg_fill(uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint16_t word) {
    for (uint32_t y = y0 & ~15u; y <= y1; y += 16)
        for (uint32_t x = x0 & ~15u; x <= x1; x += 16) fg(x, y, word);
}

// The four sites of the probe tests, of full blocks solid for every bit: a floor two rows
// deep (free above y 0x120, x 0x100-0x1FF), a ceiling (free from y 0x0D0, x 0x200-0x2FF), a
// left wall (free from x 0x310, y 0x080-0x17F) and a right wall two blocks thick (free
// below x 0x4F0, y 0x080-0x17F).
inline void four_sites() {
    fg_fill(0x100, 0x120, 0x1FF, 0x13F, SOLID_ALL | FULL);
    fg_fill(0x200, 0x0C0, 0x2FF, 0x0CF, SOLID_ALL | FULL);
    fg_fill(0x300, 0x080, 0x30F, 0x17F, SOLID_ALL | FULL);
    fg_fill(0x4F0, 0x080, 0x50F, 0x17F, SOLID_ALL | FULL);
}

}  // namespace terrain
