// The level select's line redraw called on its own: the name cells of the line's record
// (row x 80 + column in the picture, row x 128 + column in plane A) with the added word,
// the extra cell when the record has one, and the two digits of the line's number.
#include <gtest/gtest.h>

#include "game/level/ram.h"
#include "tests/game/screens/level_select/level_select_fixture.h"

using namespace lsel;

namespace {

class LineRedraw : public ::testing::Test {
protected:
    vbt::ScratchDir scratch;
    void SetUp() override {
        build_rom();
        reset_machine();
        // The picture of the list: word k of the map holds 0x0100 + k (palette line 0).
        for (uint32_t k = 0; k < 0x460; k++) fixture_ram_write16(LEVEL_SELECT_MAP + 2 * k, (uint16_t)(0x0100 + k));
    }
    void TearDown() override { end_sound_log(); }

    void draw(uint16_t line, uint16_t added) {
        fixture_ram_write16(LEVEL_SELECT_LINE, line);
        D3 = added;
        fixture_call_result r = fixture_call(0x007F62);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(A6, 0xC00000u);
    }
};

uint16_t map_word(uint32_t row, uint32_t column_byte) { return fixture_ram_read16(map_cell(row, column_byte)); }

}  // namespace

// The 15 name cells and the extra cell carry the map's words plus the added word; the cell
// after the field is not written. Row 3, column 16 lies 0x110 bytes into the map, which a
// byte add of the column would have put at 0x010.
TEST_F(LineRedraw, NameCellsAndExtraCell) {
    struct Case {
        uint16_t line;
        uint16_t added;
        LineRecord record;
    };
    const Case cases[] = {
        {0x05, 0x6000, line_record(0x05)},
        {0x13, 0x0000, line_record(0x13)},
        {0x13, 0x6000, line_record(0x13)},
        {0x07, 0x6000, {3, 0x20, 0, 0}},
    };
    for (const Case& c : cases) {
        SetUp();
        const uint8_t bytes[4] = {c.record.row, c.record.column_byte, c.record.extra_row, c.record.extra_column_byte};
        fixture_rom_poke_bytes(LEVEL_SELECT_LINE_TABLE + 4 * c.line, bytes, 4);
        reset_machine();
        for (uint32_t k = 0; k < 0x460; k++) fixture_ram_write16(LEVEL_SELECT_MAP + 2 * k, (uint16_t)(0x0100 + k));
        draw(c.line, c.added);
        for (uint32_t i = 0; i < 15; i++) {
            uint32_t column = c.record.column_byte + 2 * i;
            EXPECT_EQ(vbt::vram_word(plane_a_cell(c.record.row, column)),
                      (uint16_t)(map_word(c.record.row, column) + c.added))
                << "line " << c.line << " cell " << i;
        }
        EXPECT_EQ(vbt::vram_word(plane_a_cell(c.record.row, c.record.column_byte + 30)), 0) << "line " << c.line;
        if (c.record.extra_row != 0) {
            EXPECT_EQ(vbt::vram_word(plane_a_cell(c.record.extra_row, c.record.extra_column_byte)),
                      (uint16_t)(map_word(c.record.extra_row, c.record.extra_column_byte) + c.added))
                << "line " << c.line;
        }
    }
    // The row-3 case read the map from 0x110 on.
    EXPECT_EQ(vbt::vram_word(plane_a_cell(3, 0x20)), 0x6100 + 0x110 / 2);
}

// Line 0x20 draws the sound-test digits, the others the player-mode digits, from the low
// byte of the number: 0-9 as tiles 0x10-0x19, A-F as 0x1E-0x23, plus the added word; the
// other pair is left alone.
TEST_F(LineRedraw, DigitsOfTheLinesNumber) {
    struct Case {
        uint16_t line;
        uint16_t number;
        uint16_t added;
        uint16_t high_tile, low_tile;
    };
    const Case cases[] = {
        {0x20, 0x000A, 0x0000, 0x10, 0x1E}, {0x20, 0x00FF, 0x6000, 0x23, 0x23}, {0x20, 0x0000, 0x0000, 0x10, 0x10},
        {0x20, 0x01A5, 0x6000, 0x1E, 0x15}, {0x04, 0x0003, 0x6000, 0x10, 0x13}, {0x1F, 0x0102, 0x0000, 0x10, 0x12},
    };
    for (const Case& c : cases) {
        SetUp();
        bool sound = c.line == 0x20;
        fixture_ram_write16(sound ? SOUND_TEST_VALUE : REQUESTED_PLAYER_MODE, c.number);
        fixture_ram_write16(sound ? REQUESTED_PLAYER_MODE : SOUND_TEST_VALUE, 0x0011);
        draw(c.line, c.added);
        uint32_t at = sound ? SOUND_TEST_DIGITS : PLAYER_MODE_DIGITS;
        uint32_t other = sound ? PLAYER_MODE_DIGITS : SOUND_TEST_DIGITS;
        EXPECT_EQ(vbt::vram_word(at), (uint16_t)(c.high_tile + c.added)) << "number " << c.number;
        EXPECT_EQ(vbt::vram_word(at + 2), (uint16_t)(c.low_tile + c.added)) << "number " << c.number;
        EXPECT_EQ(vbt::vram_word(other), 0) << "number " << c.number;
        EXPECT_EQ(vbt::vram_word(other + 2), 0) << "number " << c.number;
    }
}

// The highlighted redraw followed by the plain one gives back the map's words exactly; the
// set-up's digit entry draws the sound-test value on its own.
TEST_F(LineRedraw, PlainRedrawRestoresAndTheSoundTestEntry) {
    draw(0x11, 0x6000);
    draw(0x11, 0x0000);
    LineRecord r = line_record(0x11);
    for (uint32_t i = 0; i < 15; i++)
        EXPECT_EQ(vbt::vram_word(plane_a_cell(r.row, r.column_byte + 2 * i)), map_word(r.row, r.column_byte + 2 * i));
    EXPECT_EQ(vbt::vram_word(plane_a_cell(r.extra_row, r.extra_column_byte)), map_word(r.extra_row, r.extra_column_byte));

    fixture_ram_write16(SOUND_TEST_VALUE, 0x3C);
    A6 = 0xC00000;
    D3 = 0;
    fixture_call(0x008012);
    EXPECT_EQ(vbt::vram_word(SOUND_TEST_DIGITS), 0x0013);
    EXPECT_EQ(vbt::vram_word(SOUND_TEST_DIGITS + 2), 0x0020);
}
