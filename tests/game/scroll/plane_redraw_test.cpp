// Redraws that follow a plane's movement: which columns or rows a move of one to four
// blocks queues, the rounded copy, the wrap of the row position, and the banded variants'
// choice of position by the edge the strip enters at.
#include <gtest/gtest.h>

#include "tests/game/scroll/level_picture.h"

using namespace lp;

namespace {

constexpr uint32_t COLUMN_REDRAW = 0x04E92A;
constexpr uint32_t BANDED_COLUMN_REDRAW = 0x04E96C;
constexpr uint32_t ROW_REDRAW = 0x04EAD8;
constexpr uint32_t BANDED_ROW_REDRAW = 0x04EB22;
constexpr uint16_t SENTINEL = 0x4321;

struct Result {
    std::vector<entry> entries;
    uint32_t a0;
};

// One call with plane A's x (columns) or y (rows) at `position` and its copy at `copy`.
Result redraw(uint32_t routine, uint16_t position, uint16_t copy, uint32_t d1, uint32_t d6) {
    bool columns = routine == COLUMN_REDRAW || routine == BANDED_COLUMN_REDRAW;
    prepare_level();
    fixture_ram_write16(TILE_UPDATE_QUEUE, SENTINEL);
    fixture_ram_write16(columns ? PLANE_A_X : PLANE_A_Y, position);
    fixture_ram_write16(columns ? PLANE_A_X_REDRAW : PLANE_A_Y_REDRAW, copy);
    context(false);
    A6 = 0xFFFF0000u | (columns ? PLANE_A_X : PLANE_A_Y);
    A5 = 0xFFFF0000u | (columns ? PLANE_A_X_REDRAW : PLANE_A_Y_REDRAW);
    D1 = d1;
    D6 = d6;
    auto r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(A6 & 0xFFFF, columns ? PLANE_A_X & 0xFFFF : PLANE_A_Y & 0xFFFF) << "A6 kept";
    Result out;
    out.a0 = A0;
    if (fixture_ram_read16(TILE_UPDATE_QUEUE) != SENTINEL) out.entries = queue_entries();
    return out;
}

}  // namespace

TEST(PlaneRedraw, ColumnsForHorizontalMoves) {
    struct Case {
        uint16_t copy, position;
        std::vector<uint32_t> columns;   // x of each column queued
        uint8_t second_strip;
    };
    const Case cases[] = {
        {0x0100, 0x0105, {}, 0},                    // no move: nothing queued
        {0x0100, 0x0110, {0x0250}, 0x00},            // right 16: the column at n + 320
        {0x0100, 0x012F, {0x0250, 0x0260}, 0xFF},    // right 32
        {0x0100, 0x0130, {0x0250, 0x0260}, 0xFF},    // right 48: two of the three
        {0x0100, 0x0140, {0x0250, 0x0260}, 0xFF},    // right 64 (d AND 0x30 = 0)
        {0x0110, 0x0100, {0x0100}, 0x00},            // left 16
        {0x0130, 0x0100, {0x0100, 0x0110}, 0xFF},    // left 48: the outer two
        {0x0000, 0xFFF0, {0xFFF0}, 0x00},            // left 16 below 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.copy << " -> " << c.position);
        Result r = redraw(COLUMN_REDRAW, c.position, c.copy, 0x0100, 15);
        EXPECT_EQ(fixture_ram_read16(PLANE_A_X_REDRAW), c.position & 0xFFF0) << "copy rewritten";
        ASSERT_EQ(r.entries.size(), c.columns.size());
        if (c.columns.empty()) {
            EXPECT_EQ(r.a0, 0xFFFFF100u) << "queue untouched";
            continue;
        }
        EXPECT_EQ(fixture_ram_read8(REDRAW_SECOND_STRIP), c.second_strip);
        for (size_t i = 0; i < c.columns.size(); i++) {
            EXPECT_EQ(r.entries[i].address, block_address(PLANE_A, c.columns[i], 0x0100)) << i;
            EXPECT_EQ(r.entries[i].count_word, 0x800E) << i;
            EXPECT_TRUE(column_entry_holds(r.entries[i], LAYOUT_FG_ROWS, c.columns[i], 0x0100, 15)) << i;
        }
        EXPECT_EQ(r.a0, 0xFF000000u | queue_end());
        if (c.columns.size() == 1) {
            EXPECT_EQ(D1, 0x0100u) << "D1 comes back from around the strip, sign-extended";
            EXPECT_EQ(D6, 15u);
        }
    }
}

TEST(PlaneRedraw, RowsForVerticalMovesWrapWithTheMask) {
    struct Case {
        uint16_t copy, position;
        std::vector<uint32_t> rows;
    };
    const Case cases[] = {
        {0x0200, 0x0208, {}},
        {0x0200, 0x01F0, {0x01F0}},                  // up 16
        {0x0200, 0x0220, {0x02F0, 0x0300}},          // down 32: the two that entered at the bottom
        {0x0FF0, 0x0003, {0x00E0}},                  // 0x0FF0 to 0: one block down
        {0x0000, 0x0FF0, {0x0FF0}},                  // 0 to 0x0FF0: one block up
        {0x0FE0, 0x1010, {0x00D0, 0x00E0}},          // three blocks down across the wrap: two rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.copy << " -> " << c.position);
        Result r = redraw(ROW_REDRAW, c.position, c.copy, 0x0040, 21);
        EXPECT_EQ(fixture_ram_read16(PLANE_A_Y_REDRAW), c.position & 0x0FF0);
        ASSERT_EQ(r.entries.size(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); i++) {
            EXPECT_EQ(r.entries[i].address, block_address(PLANE_A, 0x0040, c.rows[i])) << i;
            EXPECT_EQ(r.entries[i].count_word, 20) << i;
            EXPECT_TRUE(row_entry_holds(r.entries[i], LAYOUT_FG_ROWS, 0x0040, c.rows[i], 21)) << i;
        }
    }
}

// The banded redraws take D1's high word for strips entering at the right or bottom edge
// and its low word for those entering at the left or top; a second strip uses the same.
TEST(PlaneRedraw, BandedVariantsPickThePositionByEdge) {
    struct Case {
        uint32_t routine;
        uint16_t copy, position;
        uint32_t strip_at, other_coordinate;   // the first strip's x (columns) or y (rows), and its y or x
        size_t strips;   // strips queued (each may be split at the name table's edge)
    };
    const Case cases[] = {
        {BANDED_COLUMN_REDRAW, 0x0100, 0x0110, 0x0250, 0x0040, 1},
        {BANDED_COLUMN_REDRAW, 0x0110, 0x0100, 0x0100, 0x0100, 1},
        {BANDED_COLUMN_REDRAW, 0x0100, 0x0120, 0x0250, 0x0040, 2},
        {BANDED_ROW_REDRAW, 0x0200, 0x0210, 0x02F0, 0x0040, 1},
        {BANDED_ROW_REDRAW, 0x0210, 0x0200, 0x0200, 0x0100, 1},
        {BANDED_ROW_REDRAW, 0x0200, 0x0220, 0x02F0, 0x0040, 2},
    };
    for (const Case& c : cases) {
        bool columns = c.routine == BANDED_COLUMN_REDRAW;
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " " << c.copy << " -> " << c.position);
        Result r = redraw(c.routine, c.position, c.copy, 0x00400100, columns ? 15 : 21);
        ASSERT_FALSE(r.entries.empty());
        uint32_t x = columns ? c.strip_at : c.other_coordinate, y = columns ? c.other_coordinate : c.strip_at;
        EXPECT_EQ(r.entries[0].address, block_address(PLANE_A, x, y));
        EXPECT_TRUE(columns ? column_entry_holds(r.entries[0], LAYOUT_FG_ROWS, x, y, 1)
                            : row_entry_holds(r.entries[0], LAYOUT_FG_ROWS, x, y, 1));
        if (c.strips == 2) {
            uint32_t x2 = columns ? x + 16 : x, y2 = columns ? y : y + 16;
            bool found = false;
            for (const entry& e : r.entries) found |= e.address == block_address(PLANE_A, x2, y2);
            EXPECT_TRUE(found) << "second strip from the same position";
        }
    }
}
