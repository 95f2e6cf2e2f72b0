// Character 2's art loader: a frame's tile runs queued to 0xD000 one after another, only
// when the frame is not the one loaded last (a number left in the shared frame byte by any
// writer suppresses the load, as in the game), empty lists, and the unconditional entry
// with a VRAM address of the caller's.
#include <gtest/gtest.h>

#include <vector>

#include "game/character2/ram.h"
#include "tests/game/players/art_queue_fixture.h"

namespace {

using art_fx::transfer;

constexpr uint32_t SLOT_A0 = 0xFFFFB000;
constexpr uint32_t ART_UPDATE = 0x01810E;
constexpr uint32_t LOAD_FRAME = 0x018114;
constexpr uint32_t LOAD_FRAME_TO = 0x018122;
constexpr uint32_t TILE_LISTS = 0x14BD0A;
constexpr uint32_t ART = 0x1200E0;

void begin() {
    fixture_rom_reset(0x200000);
    art_fx::empty_lists(TILE_LISTS);
    art_fx::pieces(TILE_LISTS, 5, {0xF123, 0x0002, 0x3FFF});
    art_fx::pieces(TILE_LISTS, 6, {});
    fixture_reset();
    art_fx::empty_queue();
    fixture_ram_write8(P1_LOADED_ART_FRAME, 0xFF);
}

void show(uint8_t frame) {
    fixture_ram_write8(PLAYER_1 + OBJ_MAPPING_FRAME, frame);
    art_fx::call_with(ART_UPDATE, SLOT_A0);
    EXPECT_EQ(A0, SLOT_A0);
}

}  // namespace

// An entry 0xF123 is 16 tiles (256 words) from tile 0x123; the next entry lands 0x200
// bytes further on; a run of 4 tiles from tile 0xFFF ends the list.
TEST(Char2Art, QueuesTheFramesTileRuns) {
    begin();
    show(5);
    const std::vector<transfer> expected = {
        {ART + 0x123 * 32, 0xD000, 0x100},
        {ART + 0x002 * 32, 0xD200, 0x010},
        {ART + 0xFFF * 32, 0xD220, 0x040},
    };
    EXPECT_EQ(art_fx::queued(), expected);
    EXPECT_EQ(fixture_ram_read8(P1_LOADED_ART_FRAME), 5);
}

// The same frame again queues nothing; another frame and back queues again.
TEST(Char2Art, LoadsOnlyWhenTheFrameChanges) {
    begin();
    show(5);
    show(5);
    EXPECT_EQ(art_fx::queued().size(), 3u);
    show(6);
    show(5);
    EXPECT_EQ(art_fx::queued().size(), 6u);
}

// An empty list queues nothing but still marks the frame loaded.
TEST(Char2Art, EmptyListMarksTheFrame) {
    begin();
    show(6);
    EXPECT_TRUE(art_fx::queued().empty());
    EXPECT_EQ(fixture_ram_read8(P1_LOADED_ART_FRAME), 6);
}

// The frame byte is shared with character 0's loader: a number already there suppresses
// the load of that frame, whoever wrote it (kept as the game does).
TEST(Char2Art, SharedFrameByteSuppressesTheLoad) {
    begin();
    fixture_ram_write8(P1_LOADED_ART_FRAME, 5);
    show(5);
    EXPECT_TRUE(art_fx::queued().empty());
    // The frame entry takes D0 as given and compares it with the byte the same way.
    D0 = 5;
    art_fx::call_with(LOAD_FRAME, SLOT_A0);
    EXPECT_TRUE(art_fx::queued().empty());
}

// The unconditional entry loads to the caller's address whatever was loaded before and
// leaves the shared frame byte alone; D4 ends past the last tile.
TEST(Char2Art, UnconditionalEntryWithItsOwnAddress) {
    begin();
    fixture_ram_write8(P1_LOADED_ART_FRAME, 5);
    D0 = 5;
    D4 = 0xD400;
    art_fx::call_with(LOAD_FRAME_TO, SLOT_A0);
    const std::vector<transfer> got = art_fx::queued();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], (transfer{ART + 0x123 * 32, 0xD400, 0x100}));
    EXPECT_EQ(got[2].dest, 0xD620u);
    EXPECT_EQ(D4 & 0xFFFF, 0xD6A0u);
    EXPECT_EQ(fixture_ram_read8(P1_LOADED_ART_FRAME), 5);
}
