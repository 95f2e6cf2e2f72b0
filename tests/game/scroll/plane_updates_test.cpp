// Per-frame plane updates: plain planes, planes of horizontal bands (each band's columns
// from its own x, edge rows from the edge bands) and of vertical bands; the band walk's
// visible parts, its clamps, the rounded copies of bands off the screen, and the edge
// band search.
#include <gtest/gtest.h>

#include "tests/game/scroll/level_picture.h"

using namespace lp;

namespace {

constexpr uint32_t PLAIN_A = 0x04ED90;
constexpr uint32_t PLAIN_B = 0x04EDB4;
constexpr uint32_t ROW_BANDS_A = 0x04EDD8;
constexpr uint32_t ROW_BANDS_B = 0x04EDF6;
constexpr uint32_t ROW_EDGE_BANDS = 0x04EE84;
constexpr uint32_t COLUMN_BANDS_A = 0x04EE9E;
constexpr uint32_t COLUMN_EDGE_BANDS = 0x04EF3C;
constexpr uint32_t BANDS = BAND_LIST;

// Plane cameras at their copies: nothing moves.
void planes_still(uint16_t ax, uint16_t ay, uint16_t bx, uint16_t by) {
    fixture_ram_write16(PLANE_A_X, ax);
    fixture_ram_write16(PLANE_A_X_REDRAW, ax & 0xFFF0);
    fixture_ram_write16(PLANE_A_Y, ay);
    fixture_ram_write16(PLANE_A_Y_REDRAW, ay & 0x0FF0);
    fixture_ram_write16(PLANE_B_X, bx);
    fixture_ram_write16(PLANE_B_X_REDRAW, bx & 0xFFF0);
    fixture_ram_write16(PLANE_B_Y, by);
    fixture_ram_write16(PLANE_B_Y_REDRAW, by & 0x0FF0);
}

void call_banded(uint32_t routine, bool plane_b, uint32_t count, uint32_t edge_length) {
    context(plane_b);
    A4 = BAND_TABLE;
    A5 = 0xFF000000u | BANDS;
    D5 = count;
    D6 = edge_length;
    auto r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
}

}  // namespace

// A plain plane: nothing queued while it stands; a move of one block right and one down
// queues a column and a row of that plane.
TEST(PlaneUpdates, PlainPlanes) {
    for (bool plane_b : {false, true}) {
        SCOPED_TRACE(plane_b);
        build_rom();
        prepare_level();
        planes_still(0x0100, 0x0100, 0x0200, 0x0080);
        fixture_ram_write16(TILE_UPDATE_QUEUE, 0x4321);
        context(plane_b);
        fixture_call(plane_b ? PLAIN_B : PLAIN_A);
        EXPECT_EQ(A0, 0xFFFFF100u);
        EXPECT_EQ(fixture_ram_read16(TILE_UPDATE_QUEUE), 0x4321);
        EXPECT_EQ(A6 & 0xFFFFFF, plane_b ? PLANE_B_Y : PLANE_A_Y);

        fixture_ram_write16(plane_b ? PLANE_B_X : PLANE_A_X, plane_b ? 0x0210 : 0x0110);
        fixture_ram_write16(plane_b ? PLANE_B_Y : PLANE_A_Y, plane_b ? 0x0090 : 0x0110);
        context(plane_b);
        fixture_call(plane_b ? PLAIN_B : PLAIN_A);
        auto e = queue_entries();
        uint16_t base = plane_b ? PLANE_B : PLANE_A;
        uint32_t rows = plane_b ? LAYOUT_BG_ROWS : LAYOUT_FG_ROWS;
        uint32_t x = plane_b ? 0x0210 : 0x0110, y = plane_b ? 0x0090 : 0x0110;
        ASSERT_GE(e.size(), 2u);
        // The column entering at the right, from the plane's y.
        EXPECT_EQ(e[0].address, block_address(base, x + 320, y));
        EXPECT_TRUE(column_entry_holds(e[0], rows, x + 320, y, 1));
        // The row entering at the bottom, from the plane's x.
        bool row_found = false;
        for (const entry& r : e)
            if (r.address == block_address(base, x, y + 224) && !(r.count_word & 0x8000))
                row_found = row_entry_holds(r, rows, x, y + 224, 1);
        EXPECT_TRUE(row_found);
    }
}

// Two horizontal bands of heights 0x60 and 0x7FFF, plane y 0x40: band 0 covers 2 block
// rows from y 0x40, band 1 the other 13 from y 0x60; each band's column comes from its
// own x. The walk ends past the last band with D4 = D5 = 0.
TEST(PlaneUpdates, HorizontalBandsDrawEachBandFromItsX) {
    prepare_bands({0x0060, 0x7FFF}, {{0x0100, 0x00F0}, {0x0200, 0x01F0}});
    planes_still(0x0000, 0x0040, 0x0000, 0x0040);
    call_banded(ROW_BANDS_A, false, 2, 21);
    auto e = queue_entries();
    ASSERT_EQ(e.size(), 3u) << "band 1's column splits at the bottom of the name table";
    EXPECT_EQ(e[0].address, block_address(PLANE_A, 0x0240, 0x0040));
    EXPECT_EQ(e[0].count_word, 0x8001);
    EXPECT_TRUE(column_entry_holds(e[0], LAYOUT_FG_ROWS, 0x0240, 0x0040, 2));
    EXPECT_EQ(e[1].address, block_address(PLANE_A, 0x0340, 0x0060));
    EXPECT_EQ(e[1].count_word, 0x8009);
    EXPECT_TRUE(column_entry_holds(e[1], LAYOUT_FG_ROWS, 0x0340, 0x0060, 10));
    EXPECT_EQ(e[2].count_word, 0x8002);
    EXPECT_TRUE(column_entry_holds(e[2], LAYOUT_FG_ROWS, 0x0340, 0x0100, 3));
    EXPECT_EQ(fixture_ram_read16(BANDS + 2), 0x0100);
    EXPECT_EQ(fixture_ram_read16(BANDS + 6), 0x0200);
    EXPECT_EQ(A6 & 0xFFFFFF, BANDS + 8);
    EXPECT_EQ(D4, 0u);
    EXPECT_EQ(D5 & 0xFFFF, 0u);
}

// A first band taller than the screen gives one column of 15 blocks (clamped) and D4 = 0;
// the bands below only get their copies rounded, moved or not. With one band the walk
// returns without touching what follows the list.
TEST(PlaneUpdates, BandsOffTheScreenOnlyGetTheirCopies) {
    prepare_bands({0x7FFF, 0x0040, 0x0040}, {{0x0100, 0x00F0}, {0x0333, 0x0000}, {0x0444, 0x0000}});
    planes_still(0x0000, 0x0040, 0x0000, 0x0040);
    call_banded(ROW_BANDS_A, false, 3, 21);
    auto e = queue_entries();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].address, block_address(PLANE_A, 0x0240, 0x0040));
    EXPECT_EQ((e[0].count_word & 0x7FFF) + 1 + (e[1].count_word & 0x7FFF) + 1, 15);
    EXPECT_EQ(fixture_ram_read16(BANDS + 6), 0x0330);
    EXPECT_EQ(fixture_ram_read16(BANDS + 10), 0x0440);
    EXPECT_EQ(D4, 0u);

    // Bands above the screen (horizontal) or left of it (vertical) get their copies too:
    // rounded to 16 pixels, or masked with redraw_y_mask.
    prepare_bands({0x0040, 0x7FFF}, {{0x0137, 0x0000}, {0x0200, 0x0200}});
    planes_still(0x0080, 0x0080, 0x0000, 0x0000);
    call_banded(ROW_BANDS_A, false, 2, 21);
    EXPECT_EQ(queue_entries().size(), 0u);
    EXPECT_EQ(fixture_ram_read16(BANDS + 2), 0x0130);
    EXPECT_EQ(A6 & 0xFFFFFF, BANDS + 8);
    prepare_bands({0x0040, 0x7FFF}, {{0x1085, 0x0000}, {0x0080, 0x0080}});
    planes_still(0x0080, 0x0080, 0x0000, 0x0000);
    call_banded(COLUMN_BANDS_A, false, 2, 15);
    EXPECT_EQ(queue_entries().size(), 0u);
    EXPECT_EQ(fixture_ram_read16(BANDS + 2), 0x0080);
    EXPECT_EQ(A6 & 0xFFFFFF, BANDS + 8);

    prepare_bands({0x7FFF}, {{0x0100, 0x00F0}, {0x0333, 0x1234}});
    planes_still(0x0000, 0x0040, 0x0000, 0x0040);
    call_banded(ROW_BANDS_A, false, 1, 21);
    EXPECT_EQ(queue_entries().size(), 2u);
    EXPECT_EQ(fixture_ram_read16(BANDS + 6), 0x1234);
    EXPECT_EQ(A6 & 0xFFFFFF, BANDS + 4);
}

// Plane B above the level's top (y = 0xFFF8): the walk starts from 0xFFF0, not from the
// wrapped copy 0x0FF0; band 0's visible part is its height plus 16 pixels from y 0xFFF0.
TEST(PlaneUpdates, PlaneBAboveTheTopStartsFromItsOwnY) {
    prepare_bands({0x0060, 0x7FFF}, {{0x0100, 0x00F0}, {0x0200, 0x0200}});
    planes_still(0x0000, 0x0040, 0x0000, 0xFFF8);
    call_banded(ROW_BANDS_B, true, 2, 32);
    auto e = queue_entries();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].address, block_address(PLANE_B, 0x0240, 0xFFF0));
    EXPECT_EQ(e[0].count_word, 0x8000);
    EXPECT_TRUE(column_entry_holds(e[0], LAYOUT_BG_ROWS, 0x0240, 0xFFF0, 1));
    EXPECT_EQ(e[1].count_word, 0x8005);
    EXPECT_TRUE(column_entry_holds(e[1], LAYOUT_BG_ROWS, 0x0240, 0x0000, 6));
}

// The edge bands: the band of the screen's first line in D1's low word, the band of the
// line below the screen in its high word. Horizontal bands compare signed (a difference of
// 0 is not negative: the line at a band's edge belongs to the next band), vertical bands
// unsigned.
TEST(PlaneUpdates, EdgeBandSearch) {
    struct Case {
        uint32_t routine;
        uint16_t position;
        uint32_t d1;
    };
    // Band edges 0x100, 0x180, 0x7F80 and 0xFF7F; band positions 0x10, 0x20, 0x30, 0x40.
    const Case cases[] = {
        {ROW_EDGE_BANDS, 0x0100, 0x00300020},      // 0x100 is band 1's first line; 0x1E0 lies in band 2
        {ROW_EDGE_BANDS, 0x00FF, 0x00300010},
        {ROW_EDGE_BANDS, 0x8100, 0x00100010},      // 0x8100 - 0x100 is negative as a word
        {COLUMN_EDGE_BANDS, 0x0100, 0x00300020},
        {COLUMN_EDGE_BANDS, 0x0040, 0x00300010},   // 0x180 is band 2's first column
        {COLUMN_EDGE_BANDS, 0x8100, 0x00400040},   // unsigned: far right, in band 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " " << c.position);
        prepare_bands({0x0100, 0x0080, 0x7E00, 0x7FFF}, {{0x0010, 0}, {0x0020, 0}, {0x0030, 0}, {0x0040, 0}});
        fixture_ram_write16(PLANE_A_Y, c.position);
        A6 = 0xFF000000u | PLANE_A_Y;
        A4 = BAND_TABLE;
        A5 = 0xFF000000u | BANDS;
        D1 = 0;
        fixture_call(c.routine);
        EXPECT_EQ(D1, c.d1);
    }
}

// Vertical bands: each visible band's rows come from its own y, over the columns it
// covers on screen; copies are masked with redraw_y_mask.
TEST(PlaneUpdates, VerticalBandsDrawEachBandFromItsY) {
    prepare_bands({0x0100, 0x7FFF}, {{0x0040, 0x0030}, {0x1085, 0x0080}});
    planes_still(0x0080, 0x0000, 0x0000, 0x0000);
    call_banded(COLUMN_BANDS_A, false, 2, 15);
    auto e = queue_entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].address, block_address(PLANE_A, 0x0080, 0x0120));
    EXPECT_EQ(e[0].count_word, 7) << "band 0 is 8 blocks wide on screen";
    EXPECT_TRUE(row_entry_holds(e[0], LAYOUT_FG_ROWS, 0x0080, 0x0120, 8));
    EXPECT_EQ(fixture_ram_read16(BANDS + 2), 0x0040);
    EXPECT_EQ(fixture_ram_read16(BANDS + 6), 0x0080) << "0x1085 AND 0x0FF0";
}
