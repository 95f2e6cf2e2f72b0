// The competition screens' helpers that the save-slot screen shares: compressed art
// through a RAM buffer into the DMA queue, and the counters of a new game without split
// screen.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/common_objects/ram.h"
#include "runtime/translated.h"
#include "tests/game/level/level_mode_fixture.h"
#include "tests/support/new_game_counters.h"

namespace {

constexpr uint32_t ART = 0x020000;
constexpr uint32_t BUFFER = 0xFF4000;

// The art decompresses to `count` bytes (literal bytes 1, 2, 3 ...; at most 8).
void build_art_rom(uint32_t count) {
    fixture_rom_reset(0x40000);
    std::vector<uint8_t> bytes;
    for (uint32_t i = 0; i < count; i++) bytes.push_back((uint8_t)(i + 1));
    lvm::poke_bytes(ART, lvm::lz_literals(bytes));
    fixture_reset();
}

TEST(CompetitionHelpers, ArtThroughTheBufferIsQueuedInWholeWords) {
    struct Case {
        uint32_t bytes;
        uint16_t vram;
        uint16_t words;
    };
    const Case cases[] = {{6, 0x2000, 3}, {7, 0xA020, 3}};
    for (const Case& c : cases) {
        build_art_rom(c.bytes);
        fixture_ram_write32(DMA_QUEUE_PTR, 0xFFFFFB00u);
        A0 = ART;
        A1 = BUFFER;
        A2 = 0xFFFF0000u | c.vram;
        uint32_t a7 = A7;
        fixture_call(0x00C006);
        ASSERT_EQ(A7, a7);
        EXPECT_EQ(A1, BUFFER + c.bytes) << "A1 past the data";
        EXPECT_EQ(A3, BUFFER + c.bytes);
        for (uint32_t i = 0; i < c.bytes; i++) EXPECT_EQ(fixture_ram_read8(BUFFER + i), i + 1);
        EXPECT_EQ(fixture_ram_read16(DMA_QUEUE + 0), 0x9300 | c.words);
        EXPECT_EQ(fixture_ram_read16(DMA_QUEUE + 2), 0x9400);
        EXPECT_EQ(fixture_ram_read16(DMA_QUEUE + 4), 0x9500 | ((BUFFER >> 1) & 0xFF));
        EXPECT_EQ(fixture_ram_read16(DMA_QUEUE + 6), 0x9600 | ((BUFFER >> 9) & 0xFF));
        EXPECT_EQ(fixture_ram_read16(DMA_QUEUE + 8), 0x9700 | ((BUFFER >> 17) & 0x7F));
        EXPECT_EQ(fixture_ram_read32(DMA_QUEUE + 10),
                  0x40000080u | (uint32_t)(c.vram & 0x3FFF) << 16 | (uint32_t)(c.vram >> 14));
    }
}

TEST(CompetitionHelpers, NewGameCountersWithoutSplitScreen) {
    fixture_rom_reset(0x10000);
    fixture_reset();
    fixture_ram_write16(SPLIT_SCREEN, 1);
    fixture_ram_write8(LIVES, 9);
    fixture_ram_write8(P2_LIVES, 9);
    fixture_ram_write8(CHECKPOINT_STATE, 1);
    fixture_ram_write8(SPECIAL_RETURN_FLAG, 1);
    fixture_ram_write16(RINGS, 10);
    fixture_ram_write32(LEVEL_TIME, 10);
    fixture_ram_write32(SCORE, 10);
    fixture_ram_write16(P2_RINGS, 10);
    fixture_ram_write32(P2_LEVEL_TIME, 10);
    fixture_ram_write32(P2_SCORE, 10);
    fixture_ram_write8(CONTINUES, 7);
    fixture_ram_write32(0xFFFF92, 0x12345678);   // progress bits
    fixture_ram_write8(ITEM_STATES, 3);
    fixture_ram_write32(0xFFE660, 0xFFE6AC);      // the current save slot
    A0 = 0x11111111;
    A1 = 0x22222222;
    D1 = 0x33333333;
    D0 = 0x44444444;
    fixture_call(0x00C10C);
    EXPECT_EQ(fixture_ram_read16(SPLIT_SCREEN), 0);
    expect_new_game_counters("new game");
    EXPECT_EQ(fixture_ram_read8(CHECKPOINT_STATE), 0);
    EXPECT_EQ(fixture_ram_read8(SPECIAL_RETURN_FLAG), 0);
    EXPECT_EQ(fixture_ram_read8(CONTINUES), 0);
    EXPECT_EQ(fixture_ram_read32(0xFFFF92), 0x12345678u) << "progress kept";
    EXPECT_EQ(fixture_ram_read8(ITEM_STATES), 3);
    EXPECT_EQ(fixture_ram_read32(0xFFE660), 0xFFE6ACu);
    EXPECT_EQ(D0, 0u);
    EXPECT_EQ(A0, 0x11111111u);
    EXPECT_EQ(A1, 0x22222222u);
    EXPECT_EQ(D1, 0x33333333u);
}

}  // namespace
