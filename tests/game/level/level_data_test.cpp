// Level data and layout loading, the level art by act and the collision index tables,
// each called by address on a synthetic image.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/level/level_mode_fixture.h"
#include "tests/game/system/game_frames.h"

using namespace lvm;

namespace {

constexpr uint32_t STREAM_A = 0x0A4000;
constexpr uint32_t STREAM_B = 0x0A4100;
constexpr uint32_t STREAM_C = 0x0A4200;
constexpr uint32_t STREAM_D = 0x0A4300;
constexpr uint32_t LAYOUT_A = 0x0A6000;
constexpr uint32_t LAYOUT_B = 0x0AA000;
constexpr uint32_t MARKER_LIST = 0x092F10;
constexpr uint32_t PALETTE_SOURCE = 0x0A5000;

void poke_streams() {
    poke_bytes(STREAM_A, lz_literals({0xA1, 0xA2, 0xA3, 0xA4}));
    poke_bytes(STREAM_B, lz_literals({0xB1, 0xB2}));
    poke_bytes(STREAM_C, lz_literals({0xC1, 0xC2, 0xC3}));
    poke_bytes(STREAM_D, lz_literals({0xD1}));
    for (uint32_t i = 0; i < 0x800; i++) {
        fixture_rom_poke16(LAYOUT_A + 2 * i, (uint16_t)(0xA000 + i));
        fixture_rom_poke16(LAYOUT_B + 2 * i, (uint16_t)(0xB000 + i));
    }
    // Pattern-load list 0x33: one cue with a recognisable source; palette 0x21: one long.
    fixture_rom_poke16(PLC_LIST_TABLE + 2 * 0x33, (uint16_t)(MARKER_LIST - PLC_LIST_TABLE));
    fixture_rom_poke16(MARKER_LIST, 0);
    fixture_rom_poke32(MARKER_LIST + 2, 0x00123456);
    fixture_rom_poke16(MARKER_LIST + 6, 0x7000);
    fixture_rom_poke32(PALETTE_SOURCE, 0x0ACE0BDF);
    fixture_rom_poke32(PALETTE_TABLE + 8 * 0x21, PALETTE_SOURCE);
    fixture_rom_poke16(PALETTE_TABLE + 8 * 0x21 + 4, 0xFC00);
    fixture_rom_poke16(PALETTE_TABLE + 8 * 0x21 + 6, 0);
}

std::vector<uint8_t> ram_bytes(uint32_t address, uint32_t count) {
    std::vector<uint8_t> v;
    for (uint32_t i = 0; i < count; i++) v.push_back(fixture_ram_read8(address + i));
    return v;
}

void fill_ram(uint32_t address, uint32_t count, uint8_t value) {
    for (uint32_t i = 0; i < count; i++) fixture_ram_write8(address + i, value);
}

}  // namespace

TEST(LevelData, BlocksChunksLayoutListAndPalette) {
    struct Case {
        const char* name;
        uint32_t blocks2, chunks2;
        std::vector<uint8_t> blocks, chunks;
    };
    const Case cases[] = {
        {"two different streams each", STREAM_B, STREAM_D, {0xA1, 0xA2, 0xA3, 0xA4, 0xB1, 0xB2, 0xEE},
         {0xC1, 0xC2, 0xC3, 0xD1, 0xEE}},
        {"equal streams unpacked once", STREAM_A, STREAM_C, {0xA1, 0xA2, 0xA3, 0xA4, 0xEE},
         {0xC1, 0xC2, 0xC3, 0xEE}},
    };
    for (const Case& c : cases) {
        build_level_rom();
        poke_streams();
        poke_level_data(0x0501, 0x10, 0x33, 0x21, SMALL_ART, SMALL_ART, STREAM_A, c.blocks2, STREAM_C, c.chunks2);
        fixture_rom_poke32(LAYOUT_POINTER_TABLE + 5 * 8 + 4, LAYOUT_A);
        reset_level_machine();
        fixture_ram_write16(ZONE_ACT, 0x0501);
        fill_ram(BLOCK_TABLE, 16, 0xEE);
        fill_ram(CHUNK_TABLE, 16, 0xEE);
        fixture_call_result r = fixture_call(0x01C2B0);
        EXPECT_EQ(A7, r.a7_before) << c.name;
        EXPECT_EQ(ram_bytes(BLOCK_TABLE, (uint32_t)c.blocks.size()), c.blocks) << c.name;
        EXPECT_EQ(ram_bytes(CHUNK_TABLE, (uint32_t)c.chunks.size()), c.chunks) << c.name;
        // The layout, 4096 bytes at $FF8000, as in ROM.
        bool layout_ok = true;
        for (uint32_t i = 0; i < 0x800; i++)
            layout_ok &= fixture_ram_read16(LEVEL_LAYOUT + 2 * i) == (uint16_t)(0xA000 + i);
        EXPECT_TRUE(layout_ok) << c.name;
        // The second list (0x33, not the first 0x10) queued; the palette into the fade target.
        EXPECT_EQ(fixture_ram_read32(PLC_QUEUE), 0x00123456u) << c.name;
        EXPECT_EQ(fixture_ram_read32(PALETTE_TARGET), 0x0ACE0BDFu) << c.name;
    }
}

TEST(LevelData, SecondListQueuedOnlyWhenNonzeroAndDifferent) {
    const uint8_t lists[][2] = {{0x10, 0x00}, {0x33, 0x33}, {0x00, 0x33}};
    for (const auto& l : lists) {
        build_level_rom();
        poke_streams();
        poke_level_data(0x0300, l[0], l[1], 0, SMALL_ART, SMALL_ART, STREAM_A, STREAM_A, STREAM_C, STREAM_C);
        reset_level_machine();
        fixture_ram_write16(ZONE_ACT, 0x0300);
        fixture_call(0x01C2B0);
        EXPECT_EQ(fixture_ram_read32(PLC_QUEUE), l[0] == 0 ? 0x00123456u : 0u) << (int)l[0] << " " << (int)l[1];
    }
}

TEST(LevelData, ZoneZeroActZeroTakesZone13DataButItsOwnLayout) {
    struct Case {
        uint16_t player_mode;
        uint8_t checkpoint;
        uint8_t first_block;
    };
    const Case cases[] = {{1, 0, 0xA1}, {2, 0, 0xB1}, {3, 0, 0xB1}, {0, 1, 0xB1}};
    for (const Case& c : cases) {
        build_level_rom();
        poke_streams();
        poke_level_data(0x0000, 0, 0, 0, SMALL_ART, SMALL_ART, STREAM_A, STREAM_A, STREAM_C, STREAM_C);
        poke_level_data(0x0D00, 0, 0, 0, SMALL_ART, SMALL_ART, STREAM_B, STREAM_B, STREAM_D, STREAM_D);
        fixture_rom_poke32(LAYOUT_POINTER_TABLE + 0, LAYOUT_A);
        fixture_rom_poke32(LAYOUT_POINTER_TABLE + 0x0D * 8, LAYOUT_B);
        reset_level_machine();
        fixture_ram_write16(ZONE_ACT, 0x0000);
        fixture_ram_write16(PLAYER_MODE, c.player_mode);
        fixture_ram_write8(CHECKPOINT_STATE, c.checkpoint);
        fixture_call(0x01C2B0);
        EXPECT_EQ(fixture_ram_read8(BLOCK_TABLE), c.first_block) << c.player_mode << " " << (int)c.checkpoint;
        EXPECT_EQ(fixture_ram_read16(LEVEL_LAYOUT), 0xA000) << "zone 0's own layout";
    }
}

TEST(LevelData, LayoutLoaderAloneByAct) {
    build_level_rom();
    poke_streams();
    fixture_rom_poke32(LAYOUT_POINTER_TABLE + 9 * 8, LAYOUT_A);
    fixture_rom_poke32(LAYOUT_POINTER_TABLE + 9 * 8 + 4, LAYOUT_B);
    reset_level_machine();
    fixture_ram_write16(ZONE_ACT, 0x0901);
    fixture_call(0x01C362);
    EXPECT_EQ(fixture_ram_read16(LEVEL_LAYOUT), 0xB000);
    EXPECT_EQ(fixture_ram_read16(LEVEL_LAYOUT + 0xFFE), 0xB7FF);
    EXPECT_EQ(A1, BLOCK_TABLE);
    EXPECT_EQ(D2 & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(D0 & 0xFFFF, 9u * 8 + 4);
    EXPECT_EQ(A0, LAYOUT_B + 0x1000);
}

TEST(CollisionIndex, SecondLayerByTheFirstOnesAddress) {
    struct Case {
        uint16_t zone_act;
        uint32_t first;
        uint32_t second;
    };
    const Case cases[] = {
        {0x0000, 0x250000, 0x250001},
        {0x0001, 0x25FFFF, 0x260000},   // interleaved: one byte on
        {0x0501, 0x260000, 0x260600},   // separate block: 0x600 on
        {0x1200, 0x2A0000, 0x2A0600},
    };
    for (const Case& c : cases) {
        build_level_rom();
        uint32_t entry = LEVEL_COLLISION_INDEX_TABLE + (c.zone_act >> 8) * 8 + (c.zone_act & 1) * 4;
        fixture_rom_poke32(entry, c.first);
        reset_level_machine();
        fixture_ram_write16(ZONE_ACT, c.zone_act);
        fixture_ram_write32(COLLISION_INDEX_PTR, 0x12345678);
        fixture_call(0x0076A6);
        EXPECT_EQ(fixture_ram_read32(COLLISION_TABLE_1), c.first) << std::hex << c.zone_act;
        EXPECT_EQ(fixture_ram_read32(COLLISION_TABLE_2), c.second) << std::hex << c.zone_act;
        EXPECT_EQ(fixture_ram_read32(COLLISION_INDEX_PTR), c.first) << std::hex << c.zone_act;
        EXPECT_EQ(D0, c.second);
        EXPECT_EQ(A1, entry);
    }
}

TEST(LevelArt, ZoneZeroActZeroArtByPlayerModeAndRestart) {
    struct Case {
        uint16_t player_mode;
        uint8_t checkpoint;
        uint8_t first_tile_byte;
    };
    const Case cases[] = {{0, 0, 0x51}, {1, 0, 0x51}, {2, 0, 0x5D}, {1, 1, 0x5D}};
    for (const Case& c : cases) {
        ScratchDir scratch;
        build_level_rom();
        // Two one-module art blocks that differ in their first byte.
        const uint32_t art0 = 0x0A7000, art13 = 0x0A7100;
        fixture_rom_poke16(art0, 0x1000);
        poke_bytes(art0 + 2, lz_literals({0x51, 0x52}));
        fixture_rom_poke16(art13, 0x1000);
        poke_bytes(art13 + 2, lz_literals({0x5D, 0x5E}));
        poke_level_data(0x0000, 0, 0, 0, art0, art0, EMPTY_STREAM, EMPTY_STREAM, EMPTY_STREAM, EMPTY_STREAM);
        poke_level_data(0x0D00, 0, 0, 0, art13, art13, EMPTY_STREAM, EMPTY_STREAM, EMPTY_STREAM, EMPTY_STREAM);
        reset_level_machine();
        fixture_ram_write16(ZONE_ACT, 0x0000);
        fixture_ram_write16(PLAYER_MODE, c.player_mode);
        fixture_ram_write8(CHECKPOINT_STATE, c.checkpoint);
        fixture_call_result r = fixture_call(0x007812);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(fixture_ram_read8(MODULE_ART_STATE), 0) << "returns once the art is in";
        // The last module is unpacked and its transfer queued when the queue goes idle.
        EXPECT_EQ(fixture_ram_read8(DECOMP_BUFFER), c.first_tile_byte) << c.player_mode << " " << (int)c.checkpoint;
    }
}
