// The sprite piece writers called directly: the plain writer's positions, flips through its
// mirroring tables, pattern toggles and x rule; the clipped writer's window, its own tables
// and the pieces it drops; both stopping in the middle of a frame when the table is full.
#include "tests/game/objects/sprite_fixture.h"

using namespace sprite_fixture;

namespace {

constexpr uint32_t PIECES = 0x020000;   // the pieces of each call, in ROM
constexpr uint32_t TABLE = SPRITE_TABLE;

void load_pieces(const std::vector<Piece>& pieces) {
    begin_rom();
    for (uint32_t i = 0; i < pieces.size(); i++) poke_piece(PIECES + 6 * i, pieces[i]);
    start_machine();
    fill_table(TABLE);
}

// Calls a writer on the pieces with origin (x, y), pattern base, flips and free count.
fixture_call_result write_pieces(uint32_t writer, uint32_t count, uint16_t x, uint16_t y, uint16_t base,
                                 uint8_t flips, uint16_t free_minus_one) {
    D0 = 0xABCD0000u | x;
    D1 = 0xABCD0000u | y;
    D4 = count - 1;
    D5 = base;
    D6 = flips;
    D7 = free_minus_one;
    A1 = PIECES;
    A6 = TABLE;
    return fixture_call(writer);
}

uint16_t width_of(uint8_t size, bool clipped) { return (uint16_t)((clipped ? CLIP_FLIP_WIDTH_BASE : FLIP_WIDTH_BASE) + size); }
uint16_t height_of(uint8_t size, bool clipped) { return (uint16_t)((clipped ? CLIP_FLIP_HEIGHT_BASE : FLIP_HEIGHT_BASE) + size); }

// The entry a piece gives with the flips, before the x rule of the plain writer.
Entry mirrored(const Piece& p, uint8_t flips, uint16_t x, uint16_t y, uint16_t base, bool clipped,
               uint8_t link = 1) {
    Entry e = plain_entry(p, x, y, base, link);
    if (flips & 1) {
        e.x = (uint16_t)(x - p.x - width_of(p.size, clipped));
        e.pattern ^= 0x0800;
    }
    if (flips & 2) {
        e.y = (uint16_t)(y - p.y - height_of(p.size, clipped));
        e.pattern ^= 0x1000;
    }
    return e;
}

}  // namespace

TEST(PlainPieceWriter, PositionsFlipsAndTheXRule) {
    struct Case {
        const char* what;
        uint8_t flips;
        Piece piece;
        uint16_t x, y, base;
        Entry want;
    };
    const Case cases[] = {
        {"offsets added, base added", 0, {-0x10, 0x0F, 0x8001, 0x20}, 0x100, 0x100, 0x0100, {0xF0, 0x0F, 1, 0x8101, 0x120}},
        {"x 0x200 is written as 1", 0, {0, 0, 0, 0x10}, 0x1F0, 0x100, 0, {0x100, 0, 1, 0, 1}},
        {"x 0x201 is written as 1", 0, {0, 0, 0, 0x11}, 0x1F0, 0x100, 0, {0x100, 0, 1, 0, 1}},
        {"x 0 is written as 1", 0, {0, 0, 0, 0}, 0, 0x100, 0, {0x100, 0, 1, 0, 1}},
        {"x keeps its low 9 bits", 0, {0, 0, 0, 0}, 0x250, 0x100, 0, {0x100, 0, 1, 0, 0x50}},
        {"y is the whole word", 0, {-0x20, 0, 0, 0x80}, 0x100, 0x0010, 0, {0xFFF0, 0, 1, 0, 0x180}},
        {"pattern addition wraps", 0, {0, 0, 0xFFFF, 0x80}, 0x100, 0x100, 1, {0x100, 0, 1, 0x0000, 0x180}},
        {"x flip", 1, {4, 0x06, 0x0830, 8}, 0x100, 0x100, 0, {0x104, 0x06, 1, 0x0030, 0xE2}},
        {"y flip", 2, {4, 0x06, 0x0030, 8}, 0x100, 0x100, 0, {0xC6, 0x06, 1, 0x1030, 0x108}},
        {"both flips", 3, {4, 0x06, 0x1830, 8}, 0x100, 0x100, 0, {0xC6, 0x06, 1, 0x0030, 0xE2}},
        {"x flip to 0 is written as 1", 1, {0, 0, 0, 0}, 0x10, 0x100, 0, {0x100, 0, 1, 0x0800, 1}},
        {"flipped x keeps its low 9 bits", 3, {0, 0x0F, 0, 0x10}, 0x10, 0x200, 0, {0x1C1, 0x0F, 1, 0x1800, 0x1E1}},
    };
    for (const Case& c : cases) {
        load_pieces({c.piece});
        fixture_call_result r = write_pieces(PLAIN_WRITER, 1, c.x, c.y, c.base, c.flips, 0x4F);
        expect_entry(entry(TABLE, 0), c.want, c.what);
        EXPECT_EQ(entry(TABLE, 1).y, 0xEEEE) << c.what;
        EXPECT_EQ(D7, 0x4Eu) << c.what;
        EXPECT_EQ(D0, 0xABCD0000u | c.x) << c.what;
        EXPECT_EQ(D1, 0xABCD0000u | c.y) << c.what;
        EXPECT_EQ(A1, PIECES + 6) << c.what;
        EXPECT_EQ(A6, TABLE + 8) << c.what;
        EXPECT_EQ(A7, r.a7_before) << c.what;
    }
}

TEST(ClippedPieceWriter, WindowOfTheTopLeftCorner) {
    struct Case {
        const char* what;
        uint8_t flips;
        Piece piece;
        uint16_t x, y;
        bool written;
    };
    const Case cases[] = {
        {"inside", 0, {0, 0, 0, 0}, 0x100, 0x100, true},
        {"y 0x60 dropped", 0, {0, 0, 0, 0}, 0x100, 0x60, false},
        {"y 0x61 kept", 0, {0, 0, 0, 0}, 0x100, 0x61, true},
        {"y 0x15F kept", 0, {0, 0, 0, 0}, 0x100, 0x15F, true},
        {"y 0x160 dropped", 0, {0, 0, 0, 0}, 0x100, 0x160, false},
        {"y below zero counts as large", 0, {-0x20, 0, 0, 0}, 0x100, 0x10, false},
        {"x 0x60 dropped", 0, {0, 0, 0, 0}, 0x60, 0x100, false},
        {"x 0x61 kept", 0, {0, 0, 0, 0}, 0x61, 0x100, true},
        {"x 0x1BF kept", 0, {0, 0, 0, 0}, 0x1BF, 0x100, true},
        {"x 0x1C0 dropped", 0, {0, 0, 0, 0}, 0x1C0, 0x100, false},
        {"x below zero counts as large", 0, {0, 0, 0, -0x20}, 0x10, 0x100, false},
        {"x flip through its own table", 1, {0x10, 0x05, 0x0800, 0x10}, 0x100, 0x100, true},
        {"y flip through its own table", 2, {0x10, 0x05, 0x1000, 0x10}, 0x100, 0x100, true},
        {"both flips", 3, {0x10, 0x05, 0x0000, 0x10}, 0x100, 0x100, true},
        {"x flip out on the left", 1, {0, 0x0F, 0, 0x10}, 0xCF, 0x100, false},
        {"y flip out at the top", 2, {0, 0x0F, 0, 0}, 0x100, 0xDF, false},
    };
    for (const Case& c : cases) {
        load_pieces({c.piece});
        fixture_call_result r = write_pieces(CLIPPED_WRITER, 1, c.x, c.y, 0x0100, c.flips, 0x4F);
        EXPECT_EQ(A1, PIECES + 6) << c.what;
        EXPECT_EQ(A7, r.a7_before) << c.what;
        if (c.written) {
            // No x rule here: the position is written as it is.
            expect_entry(entry(TABLE, 0), mirrored(c.piece, c.flips, c.x, c.y, 0x0100, true), c.what);
            EXPECT_EQ(D7, 0x4Eu) << c.what;
            EXPECT_EQ(A6, TABLE + 8) << c.what;
        } else {
            EXPECT_EQ(D7, 0x4Fu) << c.what;
            EXPECT_EQ(A6, TABLE) << c.what;
        }
    }
}

// Dropped pieces cost nothing and leave the reading of the frame in step: a piece dropped
// on y, one dropped on x, then a kept one, under each flip.
TEST(ClippedPieceWriter, DroppedPiecesKeepTheFrameInStep) {
    const Piece kept = {0x08, 0x09, 0x0123, 0x18};
    for (uint8_t flips = 0; flips < 4; flips++) {
        // Below the picture (mirrored vertically: above it), then right of it (mirrored
        // horizontally: left of it).
        const Piece off_y = {0x60, 0x00, 0x0777, 0};
        const Piece off_x = {0, 0x00, 0x0666, 0xC0};
        load_pieces({off_y, off_x, kept});
        fixture_call_result r = write_pieces(CLIPPED_WRITER, 3, 0x100, 0x100, 0x2000, flips, 0x4F);
        SCOPED_TRACE(testing::Message() << "flips " << (int)flips);
        expect_entry(entry(TABLE, 0), mirrored(kept, flips, 0x100, 0x100, 0x2000, true), "kept piece");
        EXPECT_EQ(entry(TABLE, 1).y, 0xEEEE);
        EXPECT_EQ(D7, 0x4Eu);
        EXPECT_EQ(D4 & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(A1, PIECES + 18);
        EXPECT_EQ(A6, TABLE + 8);
        EXPECT_EQ(A7, r.a7_before);
    }
}

// A frame of 3 pieces with room for two: two entries, D7 = -1, A1 at the third piece.
TEST(PieceWriters, StopWhenTheTableIsFull) {
    const std::vector<Piece> frame = {{0, 1, 0x0011, 0}, {8, 2, 0x0022, 8}, {16, 3, 0x0033, 16}};
    for (uint32_t writer : {PLAIN_WRITER, CLIPPED_WRITER}) {
        for (uint8_t flips = 0; flips < 4; flips++) {
            load_pieces(frame);
            fixture_call_result r = write_pieces(writer, 3, 0x100, 0x100, 0, flips, 1);
            SCOPED_TRACE(testing::Message() << "writer " << std::hex << writer << " flips " << (int)flips);
            for (uint32_t i = 0; i < 2; i++)
                expect_entry(entry(TABLE, i), mirrored(frame[i], flips, 0x100, 0x100, 0, writer == CLIPPED_WRITER,
                                      (uint8_t)(i + 1)),
                             "written");
            EXPECT_EQ(entry(TABLE, 2).y, 0xEEEE);
            EXPECT_EQ(entry(TABLE, 2).pattern, 0xDDDD);
            EXPECT_EQ(D7 & 0xFFFF, 0xFFFFu);
            EXPECT_EQ(A1, PIECES + 12);
            EXPECT_EQ(A6, TABLE + 16);
            EXPECT_EQ(A7, r.a7_before);
        }
    }
}
