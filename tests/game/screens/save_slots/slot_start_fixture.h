// Shared set-up of the game-start, no-save panel, erase and panel-drawing tests: a synthetic
// image with the tables those routines read (zone_act words, the erase frames, the digit
// and zone-number cells, the panel maps and texts), save RAM mapped on the odd bytes, eight
// slot records and views of both save RAM copies.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "core/voskodemu.h"
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/save/ram.h"
#include "game/screens/save_slots/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"
#include "tests/game/level/level_mode_fixture.h"
#include "tests/game/system/stream_builders.h"
#include "tests/support/fixture.h"

namespace ssb {

using Record = std::array<uint8_t, 10>;

constexpr uint32_t SLOT_COPY1 = 0x200281, SLOT_COPY2 = 0x20032D;
constexpr uint32_t ZONE_ACT_TABLE = 0x00DA6E;
constexpr uint32_t ERASE_FRAMES = 0x00D93A;
constexpr uint32_t DIGIT_TILES = 0x00CA4C;
constexpr uint32_t ZONE_DIGITS = 0x00C95E;
constexpr uint32_t PICTURES = 0x00DA8A;
constexpr uint32_t SIDE_MAP = 0x00DB08;
constexpr uint32_t TEXT_EMPTY = 0x00DB2B, TEXT_LABEL = 0x00DB31, TEXT_COMPLETE = 0x00DB36;
constexpr uint32_t FRAME_EMPTY_MAP = 0x3A20DE, FRAME_ANIM_TABLE = 0x3A216A;
constexpr uint32_t FRAME_IMAGES = 0x100000;   // image k at +0x100 x k, named by the table as - 0x200000
constexpr Record EMPTY_RECORD = {0x80, 0, 0, 0, 0, 0, 0, 0, 3, 0};

constexpr uint8_t PAD_UP = 0x01, PAD_DOWN = 0x02, PAD_LEFT = 0x04, PAD_RIGHT = 0x08, PAD_B = 0x10, PAD_C = 0x20,
                  PAD_A = 0x40, PAD_START = 0x80;

inline uint32_t record(uint32_t n) { return SAVE_BLOCK_B + 10 * n; }
inline uint32_t slot_object(uint32_t n) { return SAVE_SLOT_OBJECTS + OBJECT_SLOT_SIZE * n; }

// Zone index i maps to zone_act 0x0100 x i + 0x40 + i, so every entry is told apart.
inline uint16_t table_zone_act(uint32_t i) { return (uint16_t)(0x0100 * i + 0x40 + i); }
// Counter digit d: upper cell 0x0D00 + 2d, lower 0x0D01 + 2d; the blank entry 10 likewise.
inline uint16_t digit_upper(uint32_t d) { return (uint16_t)(0x0D00 + 2 * d); }
inline uint16_t digit_lower(uint32_t d) { return (uint16_t)(0x0D01 + 2 * d); }

inline void build_rom() {
    fixture_rom_reset(0x400000);
    for (uint32_t i = 0; i < 14; i++) fixture_rom_poke16(ZONE_ACT_TABLE + 2 * i, table_zone_act(i));
    for (uint32_t d = 0; d <= 10; d++) {
        fixture_rom_poke16(DIGIT_TILES + 4 * d, digit_upper(d));
        fixture_rom_poke16(DIGIT_TILES + 4 * d + 2, digit_lower(d));
    }
    // Zone numbers: index i shows "i" as (blank, i) below 10 and (1, i - 10) from 10 on.
    for (uint32_t i = 0; i < 14; i++) {
        fixture_rom_poke8(ZONE_DIGITS + 2 * i, i < 10 ? 0xFF : 0x01);
        fixture_rom_poke8(ZONE_DIGITS + 2 * i + 1, (uint8_t)(i < 10 ? i : i - 10));
    }
    // Pictures: entry k, cell c = 0x0E00 + 0x10 k + c; the side map 0x0F00 + c.
    for (uint32_t k = 0; k < 4; k++)
        for (uint32_t c = 0; c < 15; c++) fixture_rom_poke16(PICTURES + 32 * k + 2 * c, (uint16_t)(0x0E00 + 0x10 * k + c));
    for (uint32_t c = 0; c < 10; c++) fixture_rom_poke16(SIDE_MAP + 2 * c, (uint16_t)(0x0F00 + c));
    // Texts: glyph bytes, bit 7 ends.
    const uint8_t empty[] = {0x11, 0x12, 0xFF}, label[] = {0x21, 0x22, 0x23, 0xFF}, done[] = {0x31, 0xFF};
    fixture_rom_poke_bytes(TEXT_EMPTY, empty, sizeof empty);
    fixture_rom_poke_bytes(TEXT_LABEL, label, sizeof label);
    fixture_rom_poke_bytes(TEXT_COMPLETE, done, sizeof done);
    // Top frames: the empty map 0x0A00 + c, image k 0x0B00 + 0x80 k + c.
    for (uint32_t c = 0; c < 70; c++) fixture_rom_poke16(FRAME_EMPTY_MAP + 2 * c, (uint16_t)(0x0A00 + c));
    for (uint32_t k = 0; k < 4; k++) {
        fixture_rom_poke32(FRAME_ANIM_TABLE + 4 * k, FRAME_IMAGES + 0x100 * k - 0x200000);
        for (uint32_t c = 0; c < 70; c++)
            fixture_rom_poke16(FRAME_IMAGES + 0x100 * k + 2 * c, (uint16_t)(0x0B00 + 0x80 * k + c));
    }
    // Erase frames 0x10, 0x11, 0x12, then the end byte.
    const uint8_t frames[] = {0x10, 0x11, 0x12, 0x80};
    fixture_rom_poke_bytes(ERASE_FRAMES, frames, sizeof frames);
}

inline void set_record(uint32_t n, const Record& r) {
    for (uint32_t i = 0; i < 10; i++) fixture_ram_write8(record(n) + i, r[i]);
}
inline Record ram_record(uint32_t n) {
    Record r{};
    for (uint32_t i = 0; i < 10; i++) r[i] = fixture_ram_read8(record(n) + i);
    return r;
}
// Record n as one save RAM copy holds it (block byte j at the odd byte copy + 2j).
inline Record saved_record(uint32_t copy, uint32_t n) {
    Record r{};
    for (uint32_t i = 0; i < 10; i++) r[i] = g_voskodemu.external_ram[copy - 0x200000 + 2 * (10 * n + i)];
    return r;
}
inline bool save_ram_untouched() {
    for (uint32_t i = 0; i < 0x400; i++)
        if (g_voskodemu.external_ram[i]) return false;
    return true;
}
// The sound effect requested since the last look (the mailbox is emptied, as the driver
// would take it).
inline uint8_t sound() {
    uint8_t effect = g_voskodemu.z80_ram[0x1C0B];
    g_voskodemu.z80_ram[0x1C0B] = 0;
    return effect;
}

// Machine reset; the VDP and Z80 ready; every slot empty, save RAM blank, the block routines leaving SR alone.
inline void reset() {
    fixture_reset();
    memset(g_voskodemu.external_ram, 0, sizeof g_voskodemu.external_ram);
    g_voskodemu.external_ram_info.size = 0x10000;
    g_voskodemu.external_ram_info.data_width = 3;
    g_voskodemu.external_ram_info.mapped = 0;
    // A Z80 program that stays put (DI; JR $), out of reset, so the sound mailbox keeps
    // what is written into it.
    g_voskodemu.z80_ram[0] = 0xF3;
    g_voskodemu.z80_ram[1] = 0x18;
    g_voskodemu.z80_ram[2] = 0xFE;
    m68k_write16(Z80_RESET, 0x0100);
    // Mode 5, display set up, auto-increment 2.
    for (uint16_t r : {0x8004, 0x8174, 0x8C81, 0x8F02}) m68k_write16(VDP_CTRL, r);
    for (uint32_t n = 0; n < 8; n++) set_record(n, EMPTY_RECORD);
    fixture_ram_write16(SAVE_BLOCK_B + 0x50, 0x4244);
    fixture_ram_write16(SAVE_KEEP_SR, 0);
}

// A game in progress: zone, grid-map entry, progress, items and counters all set, so that
// a new game's start shows in each of them.
inline void dirty_progress() {
    fixture_ram_write16(ZONE_ACT, 0x0401);
    fixture_ram_write16(APPARENT_ZONE_ACT, 0x0401);
    fixture_ram_write16(MODE34_ENTRY, 0x0303);
    fixture_ram_write16(PROGRESS_COUNT, 0x0505);
    for (uint32_t i = 0; i < 7; i++) fixture_ram_write8(ITEM_STATES + i, 2);
    fixture_ram_write32(PROGRESS_BITS, 0xFFFFFFFF);
    fixture_ram_write8(ITEM_HIGH_FLAG, 0xFF);
    fixture_ram_write8(LIVES, 42);
    fixture_ram_write8(CONTINUES, 5);
}

// A new game's values: level mode, zone 0, no progress, 3 lives and no continue.
inline void expect_fresh_game() {
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x0C);
    EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0);
    EXPECT_EQ(fixture_ram_read16(APPARENT_ZONE_ACT), 0);
    EXPECT_EQ(fixture_ram_read16(MODE34_ENTRY), 0);
    EXPECT_EQ(fixture_ram_read16(PROGRESS_COUNT), 0);
    for (uint32_t i = 0; i < 7; i++) EXPECT_EQ(fixture_ram_read8(ITEM_STATES + i), 0) << i;
    EXPECT_EQ(fixture_ram_read32(PROGRESS_BITS), 0u);
    EXPECT_EQ(fixture_ram_read8(ITEM_HIGH_FLAG), 0);
    EXPECT_EQ(fixture_ram_read8(LIVES), 3);
    EXPECT_EQ(fixture_ram_read8(CONTINUES), 0);
}

// Calls a routine for the object at `object` and checks that A7 balances.
inline void call(uint32_t routine, uint32_t object) {
    A0 = object;
    uint32_t a7 = A7;
    fixture_call(routine);
    ASSERT_EQ(A7, a7) << std::hex << "routine " << routine;
}

// The vertical-blank routine table the screen runs under.
inline void set_slot_screen_vblank_table() {
    for (uint32_t value = 0; value < 0x40; value += 2) vbt::set_vint_entry(value, 0x0007DA);
    vbt::set_vint_entry(0, 0x000606);
    vbt::set_vint_entry(0x1E, 0x000C3E);
}

// What the screen's set-up loads, as small streams: the vertical-blank table, both plane
// maps, the rectangle list, the glyphs, the art, the pictures and the palettes.
inline void poke_slot_screen_setup_data() {
    set_slot_screen_vblank_table();
    for (uint32_t map : {0x39D2A2u, 0x3A2020u}) lvm::poke_bytes(map, two_word_map());
    fixture_rom_poke16(0x00CD58, 0);
    fixture_rom_poke32(0x00CD5A, 0xFF0000);
    fixture_rom_poke16(0x00CD5E, 0xC000);
    TileStream one_tile = tile_encode({{0, 7, 1, 0}}, std::vector<TileSymbol>(8, TileSymbol{0, 7, 0}), 1, false);
    lvm::poke_bytes(0x0CA5E0, one_tile.bytes);
    for (uint32_t art : {0x39D4A4u, 0x3A23AAu, 0x15A774u}) lvm::poke_bytes(art, lvm::lz_literals({1, 2, 3, 4}));
    lvm::poke_bytes(0x20C7E0, lvm::lz_literals({0xA1, 0xA2}));
    lvm::poke_bytes(0x15CD62, lvm::lz_literals({0xB1, 0xB2, 0xB3, 0xB4}));
    lvm::poke_bytes(0x15EDB2, lvm::lz_literals({0xC1, 0xC2}));
    for (uint32_t c = 0; c < 16; c++) fixture_rom_poke16(0x39D262 + 2 * c, (uint16_t)(0x0100 + c));
    for (uint32_t c = 0; c < 32; c++) fixture_rom_poke16(0x00CA78 + 2 * c, (uint16_t)(0x0300 + c));
}

}  // namespace ssb
