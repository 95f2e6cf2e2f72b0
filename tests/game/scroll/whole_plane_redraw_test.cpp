// Whole-plane and screen-area redraws: every strip goes to VRAM at once and leaves the
// queue empty; rows take the x of their horizontal band and columns the y of their
// vertical band; the masked screen-area redraw always returns with interrupt mask 3.
#include <gtest/gtest.h>

#include "tests/game/scroll/level_picture.h"

using namespace lp;

namespace {

constexpr uint32_t WHOLE_PLANE = 0x04ECCE;
constexpr uint32_t HORIZONTAL_BANDS = 0x04ECEC;
constexpr uint32_t VERTICAL_BANDS = 0x04ED18;
constexpr uint32_t WIDE_ROWS = 0x04ED44;
constexpr uint32_t SCREEN_32 = 0x04ED5E;
constexpr uint32_t SCREEN_21 = 0x04ED62;
constexpr uint32_t SCREEN_AREA = 0x04ED6C;
// A whole-plane redraw by bands from D0, with the band tables at their places.
void draw_bands(uint32_t routine, uint16_t d0) {
    context(false);
    D0 = d0;
    A4 = BAND_TABLE;
    A5 = 0xFF000000u | BAND_LIST;
    auto r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
}

// The plane's row at y (all 32 name-table columns) holds the blocks from x rightwards.
::testing::AssertionResult plane_row_holds(uint16_t base, uint32_t rows, uint32_t x, uint32_t y) {
    for (uint32_t i = 0; i < 32; i++) {
        auto r = vram_has_block(base, rows, x + 16 * i, y);
        if (!r) return r << " (row " << std::hex << y << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// 16 rows of 32 blocks, each flushed to VRAM at once: D0 = 0x0300, D1 = 0x1200 (the layout
// columns past the row's 32 chunk ids read on into the next row's).
TEST(WholePlaneRedraw, WholePlaneFromOneX) {
    for (bool plane_b : {false, true}) {
        build_rom();
        prepare_level();
        context(plane_b);
        D0 = 0x0300;
        D1 = 0x1200;
        auto r = fixture_call(WHOLE_PLANE);
        EXPECT_EQ(A7, r.a7_before);
        uint16_t base = plane_b ? PLANE_B : PLANE_A;
        uint32_t rows = plane_b ? LAYOUT_BG_ROWS : LAYOUT_FG_ROWS;
        for (uint32_t y = 0x0300; y < 0x0400; y += 16) EXPECT_TRUE(plane_row_holds(base, rows, 0x1200, y));
        EXPECT_EQ(D0, 0x0400u);
        EXPECT_EQ(D1, 0x1200u);
        EXPECT_EQ(D2 & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(A0, 0xFFFFF100u);
        EXPECT_EQ(A6, 0xC00000u);
        EXPECT_EQ(fixture_ram_read16(TILE_UPDATE_QUEUE), 0) << "the queue is empty again";
        EXPECT_EQ(vdp().increment, 2);
    }
}

// Rows by horizontal band: heights {0x40, 0x80, 0x7FFF}: rows 0-0x30 from band 0's x,
// 0x40-0xB0 from band 1's, the rest from band 2's; a first height of 0 starts at band 1.
TEST(WholePlaneRedraw, RowsTakeTheirBandsX) {
    prepare_bands({0x0040, 0x0080, 0x7FFF}, {{0x0100, 0}, {0x0300, 0}, {0x0500, 0}});
    draw_bands(HORIZONTAL_BANDS, 0);
    for (uint32_t y = 0; y < 0x100; y += 16) {
        uint32_t x = y < 0x40 ? 0x0100 : y < 0xC0 ? 0x0300 : 0x0500;
        EXPECT_TRUE(plane_row_holds(PLANE_A, LAYOUT_FG_ROWS, x, y));
    }
    EXPECT_EQ(D0, 0x0100u);
    EXPECT_EQ(A5 & 0xFFFFFF, BAND_LIST + 8) << "left at the last row's band";
    EXPECT_EQ(A4, BAND_TABLE + 6);
    EXPECT_EQ(D2 & 0xFFFF, 0x80BFu) << "that band's bottom edge";
    EXPECT_EQ(D3 & 0xFFFF, 0xFFFFu);

    prepare_bands({0x0000, 0x7FFF}, {{0x0100, 0}, {0x0300, 0}});
    draw_bands(HORIZONTAL_BANDS, 0);
    EXPECT_TRUE(plane_row_holds(PLANE_A, LAYOUT_FG_ROWS, 0x0300, 0));

    // The search tests the sign of the difference: a row 0x8000 or more past a band's
    // edge counts as inside it.
    prepare_bands({0x0010, 0x0010, 0x7FFF}, {{0x0100, 0}, {0x0300, 0}, {0x0500, 0}});
    draw_bands(HORIZONTAL_BANDS, 0x8010);
    EXPECT_TRUE(plane_row_holds(PLANE_A, LAYOUT_FG_ROWS, 0x0100, 0x8010));
}

// Columns by vertical band: 32 columns of 16 blocks, each from its band's top y.
TEST(WholePlaneRedraw, ColumnsTakeTheirBandsY) {
    prepare_bands({0x0100, 0x7FFF}, {{0x0040, 0}, {0x0200, 0}});
    draw_bands(VERTICAL_BANDS, 0x0080);
    for (uint32_t i = 0; i < 32; i++) {
        uint32_t x = 0x0080 + 16 * i, top = x < 0x100 ? 0x0040 : 0x0200;
        for (uint32_t j = 0; j < 16; j++) ASSERT_TRUE(vram_has_block(PLANE_A, LAYOUT_FG_ROWS, x, top + 16 * j)) << i;
    }
    EXPECT_EQ(D0, 0x0280u);
    EXPECT_EQ(D3 & 0xFFFF, 0xFFFFu);
}

// Wide-plane rows: D2 + 1 rows, flushed with the wide-plane flush; D2 = 0 draws one.
TEST(WholePlaneRedraw, WidePlaneRows) {
    for (uint16_t count : {0, 2}) {
        build_rom();
        prepare_level();
        fixture_ram_write16(PLANE_ROW_PITCH, 0x100);
        context(false);
        D0 = 0x0040;
        D1 = 0x0100;
        D2 = count;
        D6 = 40;
        fixture_call(WIDE_ROWS);
        for (uint32_t row = 0; row < 4; row++) {
            uint32_t y = 0x0040 + 16 * row, at = PLANE_A + (((y << 5) & 0x1F00));
            bool drawn = row <= count;
            EXPECT_EQ(vram_word(at + 2 * 79) == drawn_cell(LAYOUT_FG_ROWS, 0x0100 + 16 * 39, y, 1, 0), drawn) << row;
            EXPECT_EQ(vram_word(at + 0x100) == drawn_cell(LAYOUT_FG_ROWS, 0x0100, y, 0, 1), drawn) << row;
        }
        EXPECT_EQ(D0, 0x0040u + 16 * (count + 1u));
        EXPECT_EQ(D2 & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(D6, 40u);
    }
}

// The screen's area with interrupts masked: 15 rows from plane A's camera, 21 or 32
// blocks wide, and SR = 0x2300 afterwards whatever it was.
TEST(WholePlaneRedraw, ScreenAreaRedrawReturnsWithMaskThree) {
    struct Case {
        uint32_t routine;
        uint16_t sr;
        uint32_t blocks;
    };
    const Case cases[] = {{SCREEN_21, 0x2700, 21}, {SCREEN_21, 0x2300, 21}, {SCREEN_32, 0x2000, 32}, {SCREEN_AREA, 0x2700, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " SR " << c.sr);
        build_rom();
        prepare_level();
        fixture_ram_write16(PLANE_A_X, 0x0123);
        fixture_ram_write16(PLANE_A_Y, 0x0234);
        context(false);
        D0 = 0x0400;
        D1 = 0x0040;
        D6 = c.blocks;
        SR = c.sr;
        fixture_call(c.routine);
        EXPECT_EQ(SR, 0x2300);
        uint32_t x = c.routine == SCREEN_AREA ? 0x0040 : 0x0123, y = c.routine == SCREEN_AREA ? 0x0400 : 0x0234;
        for (uint32_t row = 0; row < 15; row++)
            for (uint32_t i = 0; i < c.blocks; i++)
                ASSERT_TRUE(vram_has_block(PLANE_A, LAYOUT_FG_ROWS, x + 16 * i, y + 16 * row)) << row << " " << i;
        // The block after the last one of a row is not drawn (the plane was cleared).
        if (c.blocks < 32) {
            EXPECT_EQ(vram_word(block_address(PLANE_A, x + 16 * c.blocks, y)), 0);
        }
        EXPECT_EQ(D0, y + 240u);
        EXPECT_EQ(D6, c.blocks);
        EXPECT_EQ(D2 & 0xFFFF, 0xFFFFu);
    }
}
