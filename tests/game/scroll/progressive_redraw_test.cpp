// Progressive redraws: a run of strips spread over frames, two per call through the
// two-strip entries; strips outside the part of the level the name table maps are counted
// but not drawn; the caller stops on N; the banded run takes each row's x from its band.
#include <gtest/gtest.h>

#include "tests/game/scroll/level_picture.h"

using namespace lp;

namespace {

constexpr uint32_t TWO_ROWS_UP = 0x04EF56;
constexpr uint32_t ROW_UP = 0x04EF64;
constexpr uint32_t ROW_DOWN = 0x04EF90;
constexpr uint32_t TWO_COLUMNS_LEFT = 0x04EFBC;
constexpr uint32_t COLUMN_LEFT = 0x04EFCA;
constexpr uint32_t TWO_COLUMNS_RIGHT = 0x04EFF6;
constexpr uint32_t COLUMN_RIGHT = 0x04F004;
constexpr uint32_t TWO_BANDED_ROWS = 0x04F030;
constexpr uint32_t BANDED_ROW = 0x04F03E;

bool n_flag() { return (SR & 0x0008) != 0; }

// One frame's call with the queue emptied first; returns the queued entries.
std::vector<entry> frame(uint32_t routine, uint32_t d1, uint32_t d2) {
    fixture_ram_write16(TILE_UPDATE_QUEUE, 0);
    context(false);
    D1 = d1;
    D2 = d2;
    auto r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    return queue_entries();
}

}  // namespace

// Six rows from y 0x180 upward with the camera at y 0x100: two rows a frame, N on the
// third frame, draw_request_b left at 0xFFFF and draw_request_a one step past the last row.
TEST(ProgressiveRedraw, RowRunTwoRowsPerFrame) {
    build_rom();
    prepare_level();
    fixture_ram_write16(DRAW_REQUEST_A, 0x0180);
    fixture_ram_write16(DRAW_REQUEST_B, 5);
    const uint16_t counts[] = {3, 1, 0xFFFF};
    for (uint32_t f = 0; f < 3; f++) {
        SCOPED_TRACE(f);
        auto e = frame(TWO_ROWS_UP, 0x0000, 0x0100);
        ASSERT_EQ(e.size(), 2u);
        for (uint32_t i = 0; i < 2; i++) {
            uint32_t y = 0x0180 - 0x20 * f - 0x10 * i;
            EXPECT_EQ(e[i].address, block_address(PLANE_A, 0x0000, y));
            EXPECT_TRUE(row_entry_holds(e[i], LAYOUT_FG_ROWS, 0x0000, y, 32));
        }
        EXPECT_EQ(fixture_ram_read16(DRAW_REQUEST_B), counts[f]);
        EXPECT_EQ(n_flag(), f == 2);
    }
    EXPECT_EQ(fixture_ram_read16(DRAW_REQUEST_A), 0x0120);
    EXPECT_EQ(D0 & 0xFFFF, 0x0130u) << "the last step's coordinate";
}

// A count of 0 through a two-strip entry: one strip, N set, no second step.
TEST(ProgressiveRedraw, LastStripEndsTheCallEarly) {
    struct Case {
        uint32_t routine;
        uint16_t next;
    };
    const Case cases[] = {{TWO_ROWS_UP, 0x00F0}, {TWO_COLUMNS_LEFT, 0x00F0}, {TWO_COLUMNS_RIGHT, 0x0110}};
    for (const Case& c : cases) {
        build_rom();
        prepare_level();
        fixture_ram_write16(DRAW_REQUEST_A, 0x0100);
        fixture_ram_write16(DRAW_REQUEST_B, 0);
        auto e = frame(c.routine, 0x0000, 0x0100);
        EXPECT_EQ(e.size(), 1u) << std::hex << c.routine;
        EXPECT_TRUE(n_flag());
        EXPECT_EQ(fixture_ram_read16(DRAW_REQUEST_B), 0xFFFF);
        EXPECT_EQ(fixture_ram_read16(DRAW_REQUEST_A), c.next);
    }
}

// The window: rows from the camera's rounded y to 240 below it (wrapped by redraw_y_mask),
// columns from its rounded x to 0x1F0 right of it; a strip outside is counted, not drawn,
// and the position moves on in the run's direction.
TEST(ProgressiveRedraw, StripsOutsideTheWindowAreCountedNotDrawn) {
    struct Case {
        uint32_t routine;
        uint16_t camera, request;
        bool drawn;
        uint16_t next;
    };
    const Case cases[] = {
        {ROW_UP, 0x0100, 0x00F0, false, 0x00E0},
        {ROW_UP, 0x0108, 0x0100, true, 0x00F0},
        {ROW_UP, 0x0100, 0x01F0, true, 0x01E0},
        {ROW_UP, 0x0100, 0x0200, false, 0x01F0},
        {ROW_DOWN, 0x0100, 0x0200, false, 0x0210},
        {ROW_DOWN, 0x0100, 0x0150, true, 0x0160},
        // Window top 0x0F80: its high end wraps to 0x0070, below the low end: nothing fits.
        {ROW_UP, 0x0F80, 0x0F80, false, 0x0F70},
        {ROW_UP, 0x0F80, 0x0010, false, 0x0000},
        {COLUMN_LEFT, 0x0234, 0x0420, true, 0x0410},
        {COLUMN_LEFT, 0x0234, 0x0430, false, 0x0420},
        {COLUMN_LEFT, 0x0234, 0x0220, false, 0x0210},
        {COLUMN_RIGHT, 0x0234, 0x0230, true, 0x0240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " camera " << c.camera << " request " << c.request);
        build_rom();
        prepare_level();
        fixture_ram_write16(DRAW_REQUEST_A, c.request);
        fixture_ram_write16(DRAW_REQUEST_B, 7);
        bool rows = c.routine == ROW_UP || c.routine == ROW_DOWN;
        auto e = frame(c.routine, rows ? 0x0000 : 0x0100, c.camera);
        ASSERT_EQ(e.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            EXPECT_TRUE(rows ? row_entry_holds(e[0], LAYOUT_FG_ROWS, 0x0000, c.request, 32)
                             : column_entry_holds(e[0], LAYOUT_FG_ROWS, c.request, 0x0100, 16));
        }
        EXPECT_EQ(fixture_ram_read16(DRAW_REQUEST_A), c.next);
        EXPECT_EQ(fixture_ram_read16(DRAW_REQUEST_B), 6);
        EXPECT_FALSE(n_flag());
    }
}

// The banded run: band edges {0x00C0, 0x7FFF} compared one by one, A5 one entry before the
// band positions: rows below 0x00C0 take the first band's x, rows from 0x00C0 the second's.
TEST(ProgressiveRedraw, BandedRowsTakeTheirBandsX) {
    prepare_bands({0x00C0, 0x7FFF}, {{0x0200, 0}, {0x0400, 0}});
    fixture_ram_write16(DRAW_REQUEST_A, 0x00D0);
    fixture_ram_write16(DRAW_REQUEST_B, 3);
    fixture_ram_write16(TILE_UPDATE_QUEUE, 0);
    context(false);
    D1 = 0x0000;
    A4 = BAND_TABLE;
    A5 = 0xFFFFA7FC;
    fixture_call(TWO_BANDED_ROWS);
    auto e = queue_entries();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_TRUE(row_entry_holds(e[0], LAYOUT_FG_ROWS, 0x0400, 0x00D0, 32));
    EXPECT_TRUE(row_entry_holds(e[1], LAYOUT_FG_ROWS, 0x0400, 0x00C0, 32));
    EXPECT_EQ(fixture_ram_read16(DRAW_REQUEST_B), 1);
    EXPECT_EQ(fixture_ram_read16(DRAW_REQUEST_A), 0x00B0);

    context(false);
    fixture_ram_write16(TILE_UPDATE_QUEUE, 0);
    fixture_ram_write16(DRAW_REQUEST_A, 0x00B0);
    fixture_ram_write16(DRAW_REQUEST_B, 0);
    D1 = 0x0000;
    A4 = BAND_TABLE;
    A5 = 0xFFFFA7FC;
    fixture_call(BANDED_ROW);
    e = queue_entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_TRUE(row_entry_holds(e[0], LAYOUT_FG_ROWS, 0x0200, 0x00B0, 32));
    EXPECT_TRUE(n_flag());
}
