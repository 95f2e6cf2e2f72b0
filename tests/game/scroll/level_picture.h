// A small synthetic level picture for the plane tests: a layout of 32 rows of 32 chunk
// columns per plane, 32 chunks whose block words name blocks that differ per chunk
// position, and a block table whose 1,024 blocks carry four distinct name-table words
// each. A reference reading of the tables gives the cells a block should put on screen,
// flips applied, to compare with the tile-update queue and VRAM.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/scroll/ram.h"
#include "tests/game/system/vblank_test_util.h"

namespace lp {

using namespace vbt;

constexpr uint32_t FG_ROW_DATA = 0xFF8200;   // 32 rows of 32 chunk ids
constexpr uint32_t BG_ROW_DATA = 0xFF8600;
constexpr uint32_t ROW_LENGTH = 0x20;
constexpr uint16_t PLANE_A = 0xC000;
constexpr uint16_t PLANE_B = 0xE000;

inline uint8_t fg_chunk(uint32_t row, uint32_t col) { return (uint8_t)((row * 3 + col) & 0x0F); }
inline uint8_t bg_chunk(uint32_t row, uint32_t col) { return (uint8_t)(0x10 | ((row * 5 + col + 7) & 0x0F)); }

// Name-table word of cell `cell` (0 TL, 1 TR, 2 BL, 3 BR) of block b: pattern b x 2 + the
// cell's column, palette line 1 for the bottom cells; no flip bits.
inline uint16_t block_cell(uint32_t b, uint32_t cell) {
    return (uint16_t)((cell >> 1) << 13 | ((b * 2 + (cell & 1)) & 0x7FF));
}

// Chunk c's block word at block row i, block column k (before any flip bits).
inline uint16_t chunk_block(uint32_t c, uint32_t i, uint32_t k) {
    return (uint16_t)(((c & 0x0F) << 6 | i << 3 | k) + ((c & 0x10) ? 0x1F : 0)) & 0x3FF;
}

// Lays the picture into work RAM and sets the masks of the level set-up.
inline void build_picture() {
    for (uint32_t r = 0; r < 32; r++) {
        fixture_ram_write16(LAYOUT_FG_ROWS + 4 * r, (uint16_t)(FG_ROW_DATA + ROW_LENGTH * r));
        fixture_ram_write16(LAYOUT_BG_ROWS + 4 * r, (uint16_t)(BG_ROW_DATA + ROW_LENGTH * r));
        for (uint32_t c = 0; c < ROW_LENGTH; c++) {
            fixture_ram_write8(FG_ROW_DATA + ROW_LENGTH * r + c, fg_chunk(r, c));
            fixture_ram_write8(BG_ROW_DATA + ROW_LENGTH * r + c, bg_chunk(r, c));
        }
    }
    for (uint32_t c = 0; c < 32; c++)
        for (uint32_t i = 0; i < 8; i++)
            for (uint32_t k = 0; k < 8; k++)
                fixture_ram_write16(CHUNK_TABLE + 128 * c + 16 * i + 2 * k, chunk_block(c, i, k));
    for (uint32_t b = 0; b < 1024; b++)
        for (uint32_t cell = 0; cell < 4; cell++) fixture_ram_write16(BLOCK_TABLE + 8 * b + 2 * cell, block_cell(b, cell));
    fixture_ram_write16(PLANE_A_Y_MASK, 0x0FFF);
    fixture_ram_write16(REDRAW_Y_MASK, 0x0FF0);
    fixture_ram_write16(LAYOUT_ROW_MASK, 0x007C);
}

// The address of the chunk word of the block at level (x, y) through a plane's row
// pointers (LAYOUT_FG_ROWS or LAYOUT_BG_ROWS), read as the tables say.
inline uint32_t chunk_word_address(uint32_t rows, uint32_t x, uint32_t y) {
    uint32_t row_ptr = 0xFF0000 | fixture_ram_read16(rows + ((y >> 5) & 0x7C));
    uint32_t chunk = fixture_ram_read8(row_ptr + ((x & 0xFFFF) >> 7));
    return CHUNK_TABLE + chunk * 128 + (y & 0x70) + ((x >> 4) & 7) * 2;
}

// The cell at column cx, row cy (0 or 1) of the block drawn for level (x, y): the source
// cell mirrored by the block's flips, with the flip bits of the name-table word toggled.
inline uint16_t drawn_cell(uint32_t rows, uint32_t x, uint32_t y, uint32_t cx, uint32_t cy) {
    uint16_t w = fixture_ram_read16(chunk_word_address(rows, x, y));
    bool xflip = w & 0x0400, yflip = w & 0x0800;
    uint32_t sx = xflip ? 1 - cx : cx, sy = yflip ? 1 - cy : cy;
    uint16_t cell = fixture_ram_read16(BLOCK_TABLE + (w & 0x3FF) * 8 + 2 * (sy * 2 + sx));
    return (uint16_t)(cell ^ (xflip ? 0x0800 : 0) ^ (yflip ? 0x1000 : 0));
}

// Name-table address of the block at level (x, y) in a 64 x 32-cell table at `base`.
inline uint32_t block_address(uint16_t base, uint32_t x, uint32_t y) {
    return base + ((y & 0xF0) << 4) + ((x >> 4) & 31) * 4;
}

// Does VRAM hold the drawn block of level (x, y) at its place in the table at `base`?
inline ::testing::AssertionResult vram_has_block(uint16_t base, uint32_t rows, uint32_t x, uint32_t y) {
    uint32_t at = block_address(base, x, y);
    for (uint32_t cy = 0; cy < 2; cy++)
        for (uint32_t cx = 0; cx < 2; cx++) {
            uint16_t got = vram_word(at + 0x80 * cy + 2 * cx), want = drawn_cell(rows, x, y, cx, cy);
            if (got != want)
                return ::testing::AssertionFailure() << std::hex << "block (" << x << ", " << y << ") cell " << cx << ","
                                                     << cy << ": VRAM " << got << ", drawn " << want;
        }
    return ::testing::AssertionSuccess();
}

// Machine reset with the picture in RAM, the VDP in vertical blank, plane VRAM cleared.
inline void prepare_level() {
    reset_machine();
    for (uint32_t a = 0x8000; a < 0x10000; a++) vdp().vram[a] = 0;
    build_picture();
}

// Band tables: the extents (or edges) in ROM, the band list in RAM with each band's
// position and rounded copy. Builds the image, then resets the machine with the picture.
constexpr uint32_t BAND_TABLE = 0x070000;
constexpr uint32_t BAND_LIST = 0xFFA800;

struct band {
    uint16_t position, copy;
};

inline void prepare_bands(std::initializer_list<uint16_t> extents, std::initializer_list<band> bands) {
    build_rom();
    uint32_t a = BAND_TABLE;
    for (uint16_t e : extents) {
        fixture_rom_poke16(a, e);
        a += 2;
    }
    prepare_level();
    a = BAND_LIST;
    for (const band& b : bands) {
        fixture_ram_write16(a, b.position);
        fixture_ram_write16(a + 2, b.copy);
        a += 4;
    }
}

// The drawing context of a zone plane routine for plane A or B, writing from $FFF100.
inline void context(bool plane_b, uint32_t queue = TILE_UPDATE_QUEUE) {
    A0 = 0xFF000000u | queue;
    A2 = 0xFFFF9000u;
    A3 = plane_b ? 0xFFFF800Au : 0xFFFF8008u;
    D7 = (D7 & 0xFFFF0000u) | (plane_b ? PLANE_B : PLANE_A);
}

// One queue entry as written by the drawers.
struct entry {
    uint16_t address, count_word;
    uint32_t at;        // where it starts
};

// The entries from `from` up to the 0 word (at most 16).
inline std::vector<entry> queue_entries(uint32_t from = TILE_UPDATE_QUEUE) {
    std::vector<entry> out;
    uint32_t at = from;
    while (out.size() < 16) {
        uint16_t a = fixture_ram_read16(at);
        if (a == 0) break;
        uint16_t c = fixture_ram_read16(at + 2);
        out.push_back({a, c, at});
        at += 4 + 8 * ((c & 0x7FFF) + 1u);
    }
    return out;
}

// The address after the last entry (where the 0 word stands).
inline uint32_t queue_end(uint32_t from = TILE_UPDATE_QUEUE) {
    auto e = queue_entries(from);
    if (e.empty()) return from;
    return e.back().at + 4 + 8 * ((e.back().count_word & 0x7FFF) + 1u);
}

// Does the horizontal entry at `e` hold, in its first `blocks` blocks, the blocks from
// level (x, y) rightwards?
inline ::testing::AssertionResult row_entry_holds(const entry& e, uint32_t rows, uint32_t x, uint32_t y, uint32_t blocks) {
    for (uint32_t line = 0; line < 2; line++)
        for (uint32_t j = 0; j < 2 * blocks; j++) {
            uint16_t got = fixture_ram_read16(e.at + 4 + 4 * ((e.count_word & 0x7FFFu) + 1) * line + 2 * j);
            uint16_t want = drawn_cell(rows, x + 16 * (j / 2), y, j % 2, line);
            if (got != want)
                return ::testing::AssertionFailure() << std::hex << "line " << line << " word " << j << ": " << got
                                                     << ", drawn " << want;
        }
    return ::testing::AssertionSuccess();
}

// Does the vertical entry at `e` hold, in its first `blocks` blocks, the blocks from
// level (x, y) downwards?
inline ::testing::AssertionResult column_entry_holds(const entry& e, uint32_t rows, uint32_t x, uint32_t y, uint32_t blocks) {
    for (uint32_t line = 0; line < 2; line++)
        for (uint32_t j = 0; j < 2 * blocks; j++) {
            uint16_t got = fixture_ram_read16(e.at + 4 + 4 * ((e.count_word & 0x7FFFu) + 1) * line + 2 * j);
            uint16_t want = drawn_cell(rows, x, y + 16 * (j / 2), line, j % 2);
            if (got != want)
                return ::testing::AssertionFailure() << std::hex << "line " << line << " word " << j << ": " << got
                                                     << ", drawn " << want;
        }
    return ::testing::AssertionSuccess();
}

}  // namespace lp
