// The save-slot screen's own routines: the VRAM write command, the text writer with its
// blank cells and end byte, the tile-map rectangles on the 128-cell plane, and the end of
// the frame loop: palette line 2 white one frame in three, the loop kept while the mode is
// 0x4C, and the exit with sound 0xAF whatever mode follows.
#include <gtest/gtest.h>

#include "tests/game/screens/save_slots/slot_start_fixture.h"
#include "tests/game/system/vblank_test_util.h"

using namespace ssb;
using vbt::vram_word;

namespace {

constexpr uint32_t FLASH_COLOURS = 0x00CA9A;

class SlotScreen : public ::testing::Test {
protected:
    void SetUp() override {
        build_rom();
        for (uint32_t c = 0; c < 15; c++) fixture_rom_poke16(FLASH_COLOURS + 2 * c, (uint16_t)(0x0200 + c));
        reset();
    }
};

TEST_F(SlotScreen, VramWriteCommand) {
    struct Case { uint32_t d0; uint32_t want; };
    for (Case c : {Case{0xC000, 0x40000003}, Case{0x0020, 0x40200000}, Case{0xFFFFCC06, 0x4C060003},
                   Case{0x1234E000, 0x60000003}, Case{0x8A80, 0x4A800002}}) {
        D0 = c.d0;
        fixture_call(0x00C87E);
        EXPECT_EQ(D0, c.want) << std::hex << c.d0;
    }
}

// Byte 0 draws 0x8000, 0x01-0x7F draw 0xA552 + byte, a byte with bit 7 ends the string;
// A1 ends past the end byte, so the next call draws the next string.
TEST_F(SlotScreen, TextWriter) {
    const uint8_t texts[] = {0x80, 0x01, 0x00, 0xFF, 0x7F, 0x02, 0x9A, 0x55};
    fixture_rom_poke_bytes(0x00DB1C, texts, sizeof texts);
    reset();
    for (uint32_t a = 0xCC00; a < 0xCC20; a += 2) {
        m68k_write32(VDP_CTRL, 0x40000003 | (a & 0x3FFF) << 16);
        m68k_write16(VDP_DATA, 0x1111);
    }
    A1 = 0x00DB1C;
    D0 = 0xCC00;
    fixture_call(0x00D9F4);
    EXPECT_EQ(A1, 0x00DB1Du);
    EXPECT_EQ(vram_word(0xCC00), 0x1111) << "a string that starts with its end byte draws nothing";
    D0 = 0xCC06;
    fixture_call(0x00D9F4);
    EXPECT_EQ(A1, 0x00DB20u);
    EXPECT_EQ(vram_word(0xCC06), 0xA553);
    EXPECT_EQ(vram_word(0xCC08), 0x8000);
    EXPECT_EQ(vram_word(0xCC0A), 0x1111);
    D0 = 0xCC10;
    fixture_call(0x00D9F4);
    EXPECT_EQ(A1, 0x00DB23u);
    EXPECT_EQ(vram_word(0xCC10), 0xA5D1);
    EXPECT_EQ(vram_word(0xCC12), 0xA554);
    EXPECT_EQ(vram_word(0xCC14), 0x1111);
    EXPECT_EQ(D5 & 0xFFFF, 0xA552u);
    EXPECT_EQ(A6, VDP_DATA);
}

// Each entry of the list: the source words drawn as a rectangle, rows 256 bytes apart.
TEST_F(SlotScreen, RectangleList) {
    constexpr uint32_t LIST = 0x010000;
    fixture_rom_poke16(LIST, 1);
    fixture_rom_poke32(LIST + 2, 0xFF0000);
    fixture_rom_poke16(LIST + 6, 0xC21A);
    fixture_rom_poke16(LIST + 8, 2);
    fixture_rom_poke16(LIST + 10, 1);
    fixture_rom_poke32(LIST + 14, 0xFF0100);
    fixture_rom_poke16(LIST + 18, 0xE002);
    fixture_rom_poke16(LIST + 20, 0);
    fixture_rom_poke16(LIST + 22, 2);
    reset();
    for (uint32_t i = 0; i < 6; i++) fixture_ram_write16(0xFF0000 + 2 * i, (uint16_t)(0x0100 + i));
    for (uint32_t i = 0; i < 3; i++) fixture_ram_write16(0xFF0100 + 2 * i, (uint16_t)(0x0200 + i));
    A0 = LIST;
    fixture_call(0x00C866);
    EXPECT_EQ(A0, LIST + 26);
    for (uint32_t row = 0; row < 2; row++)
        for (uint32_t col = 0; col < 3; col++)
            EXPECT_EQ(vram_word(0xC21A + 256 * row + 2 * col), 0x0100 + 3 * row + col) << row << " " << col;
    EXPECT_EQ(vram_word(0xC21A + 6), 0);
    for (uint32_t row = 0; row < 3; row++) EXPECT_EQ(vram_word(0xE002 + 256 * row), 0x0200 + row) << row;
}

// The loop's end from the phase store: phase 0 fills colours 1-15 of line 2 with white,
// others copy them from ROM; mode 0x4C keeps the loop (not followed here), any other
// value, bit 7 set included, leaves with sound 0xAF.
TEST_F(SlotScreen, FlashColoursAndExit) {
    struct Case { uint16_t phase; uint8_t mode; };
    for (Case c : {Case{0, 0x0C}, Case{1, 0x04}, Case{2, 0xCC}}) {
        SetUp();
        fixture_ram_write16(PALETTE + 0x40, 0x0123);
        fixture_ram_write16(PALETTE + 0x60, 0x0456);
        fixture_ram_write8(GAME_MODE, c.mode);
        D0 = c.phase;
        A1 = PALETTE + 0x42;
        D1 = 14;
        uint32_t a7 = A7;
        fixture_call(0x00C83C);
        EXPECT_EQ(A7, a7);
        EXPECT_EQ(fixture_ram_read16(SCREEN_FLASH_PHASE), c.phase);
        for (uint32_t k = 1; k < 16; k++)
            EXPECT_EQ(fixture_ram_read16(PALETTE + 0x40 + 2 * k), c.phase == 0 ? 0x0EEE : 0x0200 + k - 1) << k;
        EXPECT_EQ(fixture_ram_read16(PALETTE + 0x40), 0x0123);
        EXPECT_EQ(fixture_ram_read16(PALETTE + 0x60), 0x0456);
        EXPECT_EQ(sound(), 0xAF) << int(c.mode);
    }
}

}  // namespace
