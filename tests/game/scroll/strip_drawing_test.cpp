// Strips drawn from the level layout into the tile-update queue: the entries' addresses
// and count words, their cells against a plain reading of the layout, chunk and block
// tables with the flips applied, the splits at the name table's edges, the wraps and the
// runs past a layout row, and the queue's room.
#include <gtest/gtest.h>

#include "game/scroll/tile_queue_room.h"
#include "tests/game/scroll/level_picture.h"

using namespace lp;

namespace {

constexpr uint32_t ROW_STRIP = 0x04EB6C;
constexpr uint32_t COLUMN_STRIP = 0x04E9AE;
constexpr uint32_t WIDE_ROW_STRIP = 0x04EC6A;
constexpr uint32_t ROW_STRIP_AT = 0x04ECAA;

void draw(uint32_t routine, bool plane_b, uint32_t x, uint32_t y, uint32_t blocks) {
    context(plane_b);
    D0 = routine == COLUMN_STRIP ? x : y;
    D1 = routine == COLUMN_STRIP ? y : x;
    D6 = blocks;
    auto r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
}

}  // namespace

// Rows and columns that fit, that end exactly at an edge, and that cross it: the entries,
// their cells and the registers the drawers keep.
TEST(StripDrawing, RowAndColumnStripsSplitAtTheNameTableEdges) {
    struct Piece {
        uint16_t address, count_word;
        uint32_t x, y, blocks;
    };
    struct Case {
        bool column, plane_b;
        uint32_t x, y, blocks;
        std::vector<Piece> pieces;
    };
    const Case cases[] = {
        // A row of 21 blocks from block column 20 (x 0x540): 12 at column 20, 9 at column 0.
        {false, false, 0x0540, 0x0230, 21, {{0xC350, 11, 0x0540, 0x0230, 12}, {0xC300, 8, 0x0600, 0x0230, 9}}},
        // Ending exactly at the right edge: one entry.
        {false, false, 0x0140, 0x0000, 12, {{0xC050, 11, 0x0140, 0x0000, 12}}},
        {false, true, 0x0000, 0x0F00, 32, {{0xE000, 31, 0x0000, 0x0F00, 32}}},
        // A column of 15 blocks from block row 10 (y 0x1A0): 6 at row 10, 9 at row 0.
        {true, false, 0x0230, 0x01A0, 15, {{0xC000 + 0xA00 + 0x0C, 0x8005, 0x0230, 0x01A0, 6},
                                           {0xC00C, 0x8008, 0x0230, 0x0200, 9}}},
        {true, true, 0x07F0, 0x0000, 16, {{0xE07C, 0x800F, 0x07F0, 0x0000, 16}}},
        // Down across layout row 31 into layout row 0 (the level wraps at 4,096 lines).
        {true, false, 0x0090, 0x0F80, 10, {{0xC824, 0x8007, 0x0090, 0x0F80, 8}, {0xC024, 0x8001, 0x0090, 0x1000, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "x " << c.x << " y " << c.y << " blocks " << c.blocks);
        prepare_level();
        D7 = 0x12340000;
        draw(c.column ? COLUMN_STRIP : ROW_STRIP, c.plane_b, c.x, c.y, c.blocks);
        auto entries = queue_entries();
        ASSERT_EQ(entries.size(), c.pieces.size());
        uint32_t rows = c.plane_b ? LAYOUT_BG_ROWS : LAYOUT_FG_ROWS;
        for (size_t i = 0; i < entries.size(); i++) {
            const Piece& p = c.pieces[i];
            EXPECT_EQ(entries[i].address, p.address) << i;
            EXPECT_EQ(entries[i].count_word, p.count_word) << i;
            EXPECT_TRUE(c.column ? column_entry_holds(entries[i], rows, p.x, p.y, p.blocks)
                                 : row_entry_holds(entries[i], rows, p.x, p.y, p.blocks))
                << i;
        }
        EXPECT_EQ(A0, 0xFF000000u | queue_end());
        EXPECT_EQ(fixture_ram_read16(queue_end()), 0);
        EXPECT_EQ(D0, c.column ? c.x : c.y) << "D0 kept";
        EXPECT_EQ(A2, 0xFFFF9000u);
        EXPECT_EQ(A3, c.plane_b ? 0xFFFF800Au : 0xFFFF8008u);
        EXPECT_EQ(D7 & 0xFFFF, c.plane_b ? PLANE_B : PLANE_A);
        if (!c.column) {
            EXPECT_EQ(D7 >> 16, 0x1234u) << "rows keep D7's high word";
        } else {
            // The column loop leaves the last block's bottom-right word in D7's high word.
            uint32_t last_y = c.pieces.back().y + 16 * (c.pieces.back().blocks - 1);
            uint16_t w = fixture_ram_read16(chunk_word_address(rows, c.x, last_y));
            EXPECT_EQ(D7 >> 16, fixture_ram_read16(BLOCK_TABLE + (w & 0x3FF) * 8 + 6));
        }
    }
}

// The block flips: a block word with both flips turns the block over in both directions
// and toggles both flip bits of every cell; one flip mirrors one way.
TEST(StripDrawing, BlockFlips) {
    struct Case {
        uint16_t flips;
        uint32_t line1[2], line2[2];   // source cells (0 TL, 1 TR, 2 BL, 3 BR)
        uint16_t toggled;
    };
    const Case cases[] = {
        {0x0000, {0, 1}, {2, 3}, 0x0000},
        {0x0400, {1, 0}, {3, 2}, 0x0800},
        {0x0800, {2, 3}, {0, 1}, 0x1000},
        {0x0C00, {3, 2}, {1, 0}, 0x1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flips);
        for (bool column : {false, true}) {
            prepare_level();
            // The block at level (0x10, 0x20): chunk 0, block row 2, column 1.
            uint32_t word = chunk_word_address(LAYOUT_FG_ROWS, 0x10, 0x20);
            uint16_t w = fixture_ram_read16(word);
            fixture_ram_write16(word, (uint16_t)(w | c.flips | 0xF000));
            draw(column ? COLUMN_STRIP : ROW_STRIP, false, 0x10, 0x20, 1);
            uint32_t b = w & 0x3FF;
            // Row entry: line 1 is the top row, line 2 the bottom row. Column entry: line 1
            // is the left column, line 2 the right column.
            uint16_t top_left = fixture_ram_read16(TILE_UPDATE_QUEUE + 4);
            uint16_t second = fixture_ram_read16(TILE_UPDATE_QUEUE + 6);
            uint16_t third = fixture_ram_read16(TILE_UPDATE_QUEUE + 8);
            uint16_t bottom_right = fixture_ram_read16(TILE_UPDATE_QUEUE + 10);
            uint16_t top_right = column ? third : second, bottom_left = column ? second : third;
            EXPECT_EQ(top_left, block_cell(b, c.line1[0]) ^ c.toggled) << column;
            EXPECT_EQ(top_right, block_cell(b, c.line1[1]) ^ c.toggled) << column;
            EXPECT_EQ(bottom_left, block_cell(b, c.line2[0]) ^ c.toggled) << column;
            EXPECT_EQ(bottom_right, block_cell(b, c.line2[1]) ^ c.toggled) << column;
        }
    }
}

// A row crossing chunk boundaries takes the next chunks of the same layout row, and past
// the end of a layout row the bytes that follow it (here the next row's chunk ids).
TEST(StripDrawing, RowRunsOnPastTheLayoutRow) {
    prepare_level();
    draw(ROW_STRIP, false, 0x0F80, 0x0100, 12);
    auto entries = queue_entries();
    ASSERT_EQ(entries.size(), 2u) << "columns 24 to 35 cross the name table's edge";
    EXPECT_TRUE(row_entry_holds(entries[0], LAYOUT_FG_ROWS, 0x0F80, 0x0100, 8));
    EXPECT_TRUE(row_entry_holds(entries[1], LAYOUT_FG_ROWS, 0x1000, 0x0100, 4));
    // Chunk column 32 of layout row 2 is chunk column 0 of layout row 3.
    uint32_t b = chunk_block(fg_chunk(3, 0), 0, 0);
    EXPECT_EQ(fixture_ram_read16(entries[1].at + 4), block_cell(b, 0));
}

// The wide-plane strip: one entry from cell column 0 of a row of plane_row_pitch bytes.
TEST(StripDrawing, WidePlaneRows) {
    struct Case {
        uint16_t pitch;
        uint32_t y;
        uint16_t address;
    };
    const Case cases[] = {{0x100, 0x0230, 0xC600}, {0x100, 0x0FF0, 0xDE00}, {0x080, 0x0230, 0xC300}, {0x080, 0x0FF0, 0xDF00}};
    for (const Case& c : cases) {
        prepare_level();
        fixture_ram_write16(PLANE_ROW_PITCH, c.pitch);
        draw(WIDE_ROW_STRIP, false, 0x0720, c.y, 40);
        auto entries = queue_entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].address, c.address & 0xFFFF) << std::hex << c.pitch << " " << c.y;
        EXPECT_EQ(entries[0].count_word, 39);
        EXPECT_TRUE(row_entry_holds(entries[0], LAYOUT_FG_ROWS, 0x0720, c.y, 40));
    }
}

// A row strip to an address the caller gives: D6 = 3 makes a 28-byte entry at D5, not
// split; a negative x counts block and chunk columns down from -1.
TEST(StripDrawing, RowStripToAnExplicitAddress) {
    prepare_level();
    context(false);
    D0 = 0x0100;
    D1 = 0x0200;
    D5 = 0xC07C;
    D6 = 3;
    fixture_call(ROW_STRIP_AT);
    EXPECT_EQ(A0, 0xFFFFF100u + 28);
    EXPECT_EQ(fixture_ram_read16(TILE_UPDATE_QUEUE), 0xC07C);
    EXPECT_EQ(fixture_ram_read16(TILE_UPDATE_QUEUE + 2), 2);
    EXPECT_EQ(fixture_ram_read16(TILE_UPDATE_QUEUE + 28), 0);
    EXPECT_TRUE(row_entry_holds(queue_entries()[0], LAYOUT_FG_ROWS, 0x0200, 0x0100, 3));

    prepare_level();
    context(false);
    D0 = 0x0100;
    D1 = 0xFFE0;   // x = -32: block column -2, chunk column -1
    D5 = 0xC000;
    D6 = 2;
    fixture_call(ROW_STRIP_AT);
    // Chunk column -1 of layout row 2 is the last chunk id of layout row 1.
    uint32_t chunk = fg_chunk(1, ROW_LENGTH - 1);
    EXPECT_EQ(fixture_ram_read16(TILE_UPDATE_QUEUE + 4), block_cell(chunk_block(chunk, 0, 6), 0));
    EXPECT_EQ(fixture_ram_read16(TILE_UPDATE_QUEUE + 8), block_cell(chunk_block(chunk, 0, 7), 0));
}

// The queue ends at $FFF580. A strip that would not fit with the 0 word after it is
// refused: nothing past the queue is written, A0 stays on a 0 word, the first refusal is
// logged once; one that fits exactly is drawn. The second queue that zone code keeps
// inside chunk_table is not looked at.
TEST(StripDrawing, QueueRoomIsChecked) {
    ScratchDir scratch;
    struct Case {
        uint32_t routine;
        uint32_t at;           // write position
        uint32_t x, y, blocks;
        bool drawn;
    };
    const Case cases[] = {
        // 32 blocks: 260 bytes and the 0 word. From $FFF47A they end exactly at $FFF580.
        {ROW_STRIP, 0xFFF47A, 0x0000, 0x0100, 32, true},
        {ROW_STRIP, 0xFFF47C, 0x0000, 0x0100, 32, false},
        // Split rows need a second header: 21 blocks from column 20 take 8 + 168 + 2.
        {ROW_STRIP, 0xFFF4CE, 0x0540, 0x0100, 21, true},
        {ROW_STRIP, 0xFFF4D0, 0x0540, 0x0100, 21, false},
        {COLUMN_STRIP, 0xFFF502, 0x0100, 0x0000, 15, true},     // 4 + 120 + 2 = 126
        {COLUMN_STRIP, 0xFFF504, 0x0100, 0x0000, 15, false},
        {COLUMN_STRIP, 0xFFF57E, 0x0100, 0x01A0, 15, false},    // split, at the very end
        {WIDE_ROW_STRIP, 0xFFF500, 0x0000, 0x0100, 16, false},  // 4 + 128 + 2
        {ROW_STRIP_AT, 0xFFF570, 0x0000, 0x0100, 1, true},      // 4 + 8 + 2
        {ROW_STRIP_AT, 0xFFF574, 0x0000, 0x0100, 1, false},
        // A count of 0 is a loop of 65,536 blocks: never room for it.
        {ROW_STRIP, 0xFFF100, 0x0000, 0x0100, 0, false},
        // The second queue in chunk_table: the game's own, drawn as always.
        {ROW_STRIP, 0xFF1000, 0x0000, 0x0100, 32, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " at " << c.at << " blocks " << c.blocks);
        prepare_level();
        fixture_ram_write16(PLANE_ROW_PITCH, 0x100);
        for (uint32_t a = TILE_UPDATE_QUEUE_END; a < 0xFFF600; a += 2) fixture_ram_write16(a, 0x5A5A);
        fixture_ram_write8(GAME_MODE, 0x0C);
        fixture_ram_write16(c.at, 0x7777);
        g_tile_queue_refusals = 0;
        context(false, c.at);
        D0 = c.routine == COLUMN_STRIP ? c.x : c.y;
        D1 = c.routine == COLUMN_STRIP ? c.y : c.x;
        D5 = 0xC000;
        D6 = c.blocks;
        testing::internal::CaptureStderr();
        auto r = fixture_call(c.routine);
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(A7, r.a7_before);
        if (c.drawn) {
            EXPECT_NE(fixture_ram_read16(c.at), 0x7777);
            EXPECT_GT(A0 & 0xFFFFFF, c.at);
            EXPECT_EQ(fixture_ram_read16(A0 & 0xFFFFFF), 0);
            EXPECT_EQ(g_tile_queue_refusals, 0u);
        } else {
            EXPECT_EQ(A0 & 0xFFFFFF, c.at) << "A0 stays";
            EXPECT_EQ(fixture_ram_read16(c.at), c.at + 2 <= TILE_UPDATE_QUEUE_END ? 0 : 0x7777);
            EXPECT_EQ(g_tile_queue_refusals, 1u);
            EXPECT_NE(log.find("tile-update queue full"), std::string::npos) << log;
        }
        for (uint32_t a = TILE_UPDATE_QUEUE_END; a < 0xFFF600; a += 2)
            ASSERT_EQ(fixture_ram_read16(a), 0x5A5A) << std::hex << a;
        EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x0C);
    }

    // Further refusals are counted, not logged again.
    prepare_level();
    g_tile_queue_refusals = 0;
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; i++) draw(ROW_STRIP, false, 0, 0x100, 0);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_tile_queue_refusals, 3u);
    EXPECT_EQ(log.find("tile-update queue full"), log.rfind("tile-update queue full"));
    EXPECT_NE(log.find("tile-update queue full"), std::string::npos);
}
