// Shared set-up of the level select tests: an image with a line table, a zone table, a
// column table, the names of the list, empty art, a small background map and a palette,
// the machine as the level-mode tests reset it, and a log of the bytes written to the
// sound driver's mailboxes (music, effects) in the order they were written.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "game/screens/level_select/ram.h"
#include "tests/game/level/level_mode_fixture.h"
#include "tests/game/system/stream_builders.h"

namespace lsel {

constexpr uint32_t MUSIC_MAILBOX = 0xA01C0A;
constexpr uint32_t SFX_MAILBOX_1 = 0xA01C0B;
constexpr uint32_t SFX_MAILBOX_2 = 0xA01C0C;
constexpr uint32_t PALETTE_TABLE = 0x0A872C;
constexpr uint32_t PALETTE_4_COLOURS = 0x0A9000;
constexpr uint32_t SOUND_TEST_DIGITS = 0xCB46;
constexpr uint32_t PLAYER_MODE_DIGITS = 0xC19C;

// Each mailbox write: (address, byte).
inline std::vector<std::pair<uint32_t, uint8_t>> g_sound_log;
inline void record_sound(uint32_t address, uint8_t value, uint32_t) {
    if (address >= MUSIC_MAILBOX && address <= SFX_MAILBOX_2) g_sound_log.push_back({address, value});
}
inline std::vector<uint8_t> sounds_at(uint32_t mailbox) {
    std::vector<uint8_t> out;
    for (const auto& w : g_sound_log)
        if (w.first == mailbox) out.push_back(w.second);
    return out;
}

// Where line n is drawn: lines 0x00-0x0F in column 1, rows 2, 3, ... 17; lines 0x10-0x1F
// in column 21 of the same rows, the odd ones with an extra cell two rows further down in
// column 38; the sound-test line in row 22, column 21.
struct LineRecord {
    uint8_t row, column_byte, extra_row, extra_column_byte;
};
inline LineRecord line_record(uint32_t line) {
    if (line == 0x20) return {22, 0x2A, 0, 0};
    uint8_t row = (uint8_t)(2 + (line & 15));
    uint8_t column = line < 0x10 ? 0x02 : 0x2A;
    if (line >= 0x10 && (line & 1)) return {row, column, (uint8_t)(row + 2), 0x4C};
    return {row, column, 0, 0};
}
inline uint32_t map_cell(uint32_t row, uint32_t column_byte) { return LEVEL_SELECT_MAP + row * 80 + column_byte; }
inline uint32_t plane_a_cell(uint32_t row, uint32_t column_byte) { return 0xC000 + row * 128 + column_byte; }

// The list's names: name k is n(k) + 1 tiles 0x40 + k, ...; name 1 fills its field (15
// tiles), name 2 overruns it by two; the others are short.
inline uint8_t name_count(uint32_t k) { return k == 1 ? 14 : k == 2 ? 16 : (uint8_t)(k % 5); }
inline uint32_t name_row(uint32_t k) { return k == 16 ? 20 : 2 + 2 * (k % 8); }
inline uint32_t name_column_byte(uint32_t k) { return k < 8 || k == 16 ? 0x02 : 0x2A; }

// A tile-map stream of 16 words of the common value 5, then the end.
inline std::vector<uint8_t> background_map_stream() {
    std::vector<uint8_t> b = {1, 0, 0, 0, 0, 5};
    BitWriter w;
    w.put(1, 2);
    w.put(15, 4);
    w.put(7, 3);
    w.put(15, 4);
    b.insert(b.end(), w.bytes.begin(), w.bytes.end());
    b.push_back(0);
    b.push_back(0);
    return b;
}

inline void build_rom() {
    lvm::build_level_rom();
    for (uint32_t line = 0; line <= 0x20; line++) {
        LineRecord r = line_record(line);
        const uint8_t bytes[4] = {r.row, r.column_byte, r.extra_row, r.extra_column_byte};
        fixture_rom_poke_bytes(LEVEL_SELECT_LINE_TABLE + 4 * line, bytes, 4);
    }
    // Names, their offsets.
    uint32_t text = LEVEL_SELECT_TEXTS;
    for (uint32_t k = 0; k < 17; k++) {
        fixture_rom_poke16(LEVEL_SELECT_TEXT_OFFSETS + 2 * k, (uint16_t)(name_row(k) * 80 + name_column_byte(k)));
        fixture_rom_poke8(text++, name_count(k));
        for (uint32_t i = 0; i <= name_count(k); i++) fixture_rom_poke8(text++, (uint8_t)(0x40 + k + i));
    }
    // No tile animation.
    fixture_rom_poke16(LEVEL_SELECT_ANIM_SCRIPT, 0xFFFF);
    // One tile of art; the background map.
    TileStream art = tile_encode({{0, 7, 1, 0}}, std::vector<TileSymbol>(8, TileSymbol{0, 0, 0}), 1, false);
    lvm::poke_bytes(LEVEL_SELECT_ART, art.bytes);
    lvm::poke_bytes(LEVEL_SELECT_BACKGROUND_MAP, background_map_stream());
    for (uint32_t k = 0; k <= 16; k++) fixture_rom_poke16(0x001A00 + 2 * k, (uint16_t)((1u << k) - 1));
    // Palette 4: 64 colours for the whole palette.
    fixture_rom_poke32(PALETTE_TABLE + 8 * 4, PALETTE_4_COLOURS);
    fixture_rom_poke16(PALETTE_TABLE + 8 * 4 + 4, 0xFC00);
    fixture_rom_poke16(PALETTE_TABLE + 8 * 4 + 6, 31);
    for (uint32_t i = 0; i < 64; i++) fixture_rom_poke16(PALETTE_4_COLOURS + 2 * i, (uint16_t)((0x222 + 2 * i) & 0x0EEE));
}

inline void poke_zone_word(uint32_t line, uint16_t word) { fixture_rom_poke16(LEVEL_SELECT_ZONE_TABLE + 2 * line, word); }
inline void poke_column(uint32_t line, uint8_t target) { fixture_rom_poke8(LEVEL_SELECT_COLUMN_TABLE + line, target); }

// The machine with the sound log running; undo with end_sound_log().
inline void reset_machine() {
    lvm::reset_level_machine();
    g_sound_log.clear();
    g_mem_write_trace_fn = record_sound;
}
inline void end_sound_log() { g_mem_write_trace_fn = nullptr; }

}  // namespace lsel
