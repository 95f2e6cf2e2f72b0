// Sprite table initialisation: the chained tables of single and split screen, the fixed
// leading sprites of the top-screen tables, and the bytes it leaves alone.
#include <gtest/gtest.h>

#include "game/objects/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t SPRITE_TABLE_INIT = 0x01AA6E;

// Fills $FF7800-$FF7FFF and the single table with a marker byte.
void reset_machine(uint16_t split) {
    fixture_rom_reset(0x1000);
    fixture_reset();
    for (uint32_t a = 0xFF7800; a < 0xFF8000; a++) fixture_ram_write8(a, 0xA5);
    for (uint32_t a = SPRITE_TABLE; a < SPRITE_TABLE + 0x280; a++) fixture_ram_write8(a, 0xA5);
    fixture_ram_write16(SPLIT_SCREEN, split);
    fixture_ram_write16(SPRITE_MASK_REQUEST, 0x1234);
    fixture_ram_write32(SPLIT_SPRITE_BANK, 0xFFFF0101);
}

// Entries `first` to 79 are chained and parked at y 0 with their other bytes kept.
void expect_chained(uint32_t table, uint32_t first) {
    for (uint32_t i = first; i < 80; i++) {
        uint32_t e = table + 8 * i;
        EXPECT_EQ(fixture_ram_read16(e), 0u) << std::hex << table << " entry " << std::dec << i;
        EXPECT_EQ(fixture_ram_read8(e + 2), 0xA5);
        EXPECT_EQ(fixture_ram_read8(e + 3), i == 79 ? 0u : i + 1) << std::hex << table << " entry " << std::dec << i;
        EXPECT_EQ(fixture_ram_read32(e + 4), 0xA5A5A5A5u);
    }
}

void expect_fixed_sprites(uint32_t table) {
    EXPECT_EQ(fixture_ram_read32(table), 0x00EB0301u);
    EXPECT_EQ(fixture_ram_read32(table + 4), 0x00000001u);
    EXPECT_EQ(fixture_ram_read32(table + 8), 0x00EB0302u);
    EXPECT_EQ(fixture_ram_read32(table + 12), 0x00000000u);
}

}  // namespace

TEST(SpriteTableInit, SingleScreenChainsOneTable) {
    reset_machine(0);
    fixture_call_result r = fixture_call(SPRITE_TABLE_INIT);
    EXPECT_EQ(A7, r.a7_before);
    expect_chained(SPRITE_TABLE, 0);
    for (uint32_t a = 0xFF7800; a < 0xFF8000; a++) ASSERT_EQ(fixture_ram_read8(a), 0xA5) << std::hex << a;
    EXPECT_EQ(fixture_ram_read16(SPRITE_MASK_REQUEST), 0u);
    EXPECT_EQ(fixture_ram_read32(SPLIT_SPRITE_BANK), 0u);
    EXPECT_EQ(A0, 0xFFFFF800u + 0x280);
}

TEST(SpriteTableInit, SplitScreenChainsFourTables) {
    reset_machine(1);
    fixture_call_result r = fixture_call(SPRITE_TABLE_INIT);
    EXPECT_EQ(A7, r.a7_before);
    for (uint32_t table : {SPRITE_TABLE, SPRITE_TABLE_2}) {
        expect_fixed_sprites(table);
        expect_chained(table, 2);
    }
    for (uint32_t table : {SPRITE_TABLE_LOWER, SPRITE_TABLE_LOWER_2}) expect_chained(table, 0);
    for (uint32_t a = 0xFF7800; a < SPRITE_TABLE_2; a++) EXPECT_EQ(fixture_ram_read8(a), 0xA5);
    EXPECT_EQ(fixture_ram_read16(SPRITE_MASK_REQUEST), 0u);
    EXPECT_EQ(fixture_ram_read32(SPLIT_SPRITE_BANK), 0u);
}
