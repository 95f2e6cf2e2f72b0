// Fixture of the HUD tests: a synthetic image whose fonts hold bytes that tell every
// 32-byte unit apart, a HUD line text, the place values, and views of what the HUD's cells
// in video memory show. Before a test draws, the cells are filled with a marker so that a
// cell nobody wrote reads as untouched.
//
// A cell of the HUD line reads as one character:
//   '.'  untouched (still the marker)
//   ' '  blank (64 zero bytes)
//   '0'-'9'  the font's digit (the 64 bytes at font + 64 x d)
//   'A', 'B', ...  the font's entries 10, 11, ... (a digit value past 9, or a text character)
//   '~'  the 64 bytes from an odd 32-byte unit of the font (text bytes are in 32-byte units)
//   '?'  anything else (the hex display's tiles)
// The two lives tiles read likewise: '.', ' ', '0'-'9', 'A'... for tiles past the ten digits.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "tests/game/system/vblank_test_util.h"

namespace hud_fixture {

using namespace vbt;

constexpr uint32_t PLACE_VALUES = 0x00E040;
constexpr uint32_t FONT = 0x00E18A;
constexpr uint32_t LIVES_FONT = 0x00E48A;
constexpr uint32_t HEX_FONT = 0x00E5CA;
constexpr uint32_t FONTS_END = HEX_FONT + 23 * 32;   // hex values 0-9 and 10-15 at tiles 17-22
constexpr uint32_t LINE_TEXT = 0x00DEEC;

constexpr uint32_t LINE_VRAM = 0xDC40;               // 15 cells of 64 bytes
constexpr uint32_t LIVES_TENS_VRAM = 0xFBA0;
constexpr uint32_t LIVES_UNITS_VRAM = 0xFBE0;
constexpr uint8_t MARKER = 0xEE;

// The HUD line's text: "A" (font entry 10), five blanks, 0 for the score; an odd unit; the
// time "0", "B" (entry 11), "00"; the rings "  0".
constexpr int8_t LINE[15] = {20, -1, -1, -1, -1, -1, 0, 21, 0, 22, 0, 0, -1, -1, 0};
constexpr const char* LINE_AS_DRAWN = "A     0~0B00  0";

// Font bytes: a hash of the address, so that no two 32-byte units are alike.
inline uint8_t font_byte(uint32_t address) { return (uint8_t)((address * 2654435761u) >> 24); }

inline void build_hud_rom() {
    build_rom();
    const uint32_t places[6] = {100000, 10000, 1000, 100, 10, 1};
    for (uint32_t i = 0; i < 6; i++) fixture_rom_poke32(PLACE_VALUES + 4 * i, places[i]);
    for (uint32_t a = FONT; a < FONTS_END; a++) fixture_rom_poke8(a, font_byte(a));
    for (uint32_t i = 0; i < 15; i++) fixture_rom_poke8(LINE_TEXT + i, (uint8_t)LINE[i]);
}

inline uint8_t rom_byte(uint32_t address) {
    return address < fixture_rom_size() ? fixture_rom_data()[address] : 0;
}

// Fills the HUD line and the lives tiles (and the tile between them) with the marker.
inline void mark_hud() {
    for (uint32_t a = LINE_VRAM; a < LINE_VRAM + 15 * 64; a++) vdp().vram[a] = MARKER;
    for (uint32_t a = LIVES_TENS_VRAM; a < LIVES_UNITS_VRAM + 32; a++) vdp().vram[a] = MARKER;
}

inline bool vram_all(uint32_t vram, uint32_t bytes, uint8_t value) {
    for (uint32_t i = 0; i < bytes; i++)
        if (vdp().vram[vram + i] != value) return false;
    return true;
}

inline bool vram_matches_rom(uint32_t vram, uint32_t rom, uint32_t bytes) {
    for (uint32_t i = 0; i < bytes; i++)
        if (vdp().vram[vram + i] != rom_byte(rom + i)) return false;
    return true;
}

inline char cell_char(uint32_t cell) {
    uint32_t vram = LINE_VRAM + 64 * cell;
    if (vram_all(vram, 64, MARKER)) return '.';
    if (vram_all(vram, 64, 0)) return ' ';
    for (uint32_t unit = 0; unit < 40; unit++) {
        if (!vram_matches_rom(vram, FONT + 32 * unit, 64)) continue;
        if (unit & 1) return '~';
        return unit < 20 ? (char)('0' + unit / 2) : (char)('A' + (unit - 20) / 2);
    }
    return '?';
}

// What the 15 cells of the HUD line show.
inline std::string hud_line() {
    std::string s;
    for (uint32_t cell = 0; cell < 15; cell++) s += cell_char(cell);
    return s;
}

inline char lives_char(uint32_t vram) {
    if (vram_all(vram, 32, MARKER)) return '.';
    if (vram_all(vram, 32, 0)) return ' ';
    for (uint32_t d = 0; d < 40; d++)
        if (vram_matches_rom(vram, LIVES_FONT + 32 * d, 32)) return d < 10 ? (char)('0' + d) : (char)('A' + d - 10);
    return '?';
}

// What the two lives tiles show.
inline std::string lives_line() {
    return std::string{lives_char(LIVES_TENS_VRAM), lives_char(LIVES_UNITS_VRAM)};
}

// The hex tile of a value, as the hex display chooses it.
inline uint32_t hex_tile(uint32_t v) { return HEX_FONT + 32 * (v < 10 ? v : v + 7); }

// Sets the VDP write address as the writers' callers do.
inline void set_vram_write(uint32_t address) {
    m68k_write32(VDP_CTRL, (0x4000u | (address & 0x3FFF)) << 16 | address >> 14);
}

}  // namespace hud_fixture
