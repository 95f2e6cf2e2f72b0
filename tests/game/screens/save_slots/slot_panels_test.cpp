// The save-slot panels drawn in vertical blank, read back from VRAM: top frames by slot
// state and frame count, label rows (empty, completed, label and zone number), pictures by
// player mode, the empty block, and the two-digit counters with a blank leading zero.
#include <gtest/gtest.h>

#include "tests/game/screens/save_slots/slot_start_fixture.h"
#include "tests/game/system/vblank_test_util.h"

using namespace ssb;
using vbt::vram_word;

extern uint32_t g_slot_counter_clamps;

namespace {

struct Slot {
    Record r;
    uint16_t player_mode, cursor;
    uint8_t completion;
};

uint32_t cell(uint32_t base, uint32_t n, uint32_t row, uint32_t col) { return base + 0x1A * n + 256 * row + 2 * col; }

class SlotPanels : public ::testing::Test {
protected:
    void SetUp() override {
        build_rom();
        reset();
    }
    void put(uint32_t n, const Slot& s) {
        set_record(n, s.r);
        uint32_t o = slot_object(n);
        fixture_ram_write16(o + SLOT_PLAYER_MODE, s.player_mode);
        fixture_ram_write16(o + SLOT_ZONE_CURSOR, s.cursor);
        fixture_ram_write8(o + SLOT_PROGRESS_COPY, s.r[3]);
        fixture_ram_write8(o + SLOT_COMPLETION, s.completion);
        fixture_ram_write8(o + SLOT_LIVES_COPY, s.r[8]);
        fixture_ram_write8(o + SLOT_CONTINUES_COPY, s.r[9]);
    }
    void draw(uint16_t frame_count) {
        fixture_ram_write16(LEVEL_FRAME_WORD, frame_count);
        call(0x00C890, 0);
    }
    // The 2 x 2 counter block at `address`: tens upper, ones upper, tens lower, ones lower.
    std::array<uint16_t, 4> counter(uint32_t address) {
        return {vram_word(address), vram_word(address + 2), vram_word(address + 256), vram_word(address + 258)};
    }
    static std::array<uint16_t, 4> digits(uint32_t tens, uint32_t ones) {
        return {digit_upper(tens), digit_upper(ones), digit_lower(tens), digit_lower(ones)};
    }
};

// Two-digit block: tens and ones, 0 tens drawn from the blank entry; above 99 drawn as 99.
TEST_F(SlotPanels, TwoDigitBlock) {
    struct Case { uint8_t value; uint32_t tens, ones; };
    const Case cases[] = {{0, 10, 0}, {7, 10, 7}, {10, 1, 0}, {42, 4, 2}, {99, 9, 9}, {100, 9, 9}, {109, 9, 9}, {255, 9, 9}};
    for (const Case& c : cases) {
        uint32_t clamps = g_slot_counter_clamps;
        D0 = 0x12345600u | c.value;
        call(0x00CA14, 0);
        EXPECT_EQ(A1 & 0xFFFFFF, DIGIT_BLOCK_BUFFER) << int(c.value);
        std::array<uint16_t, 4> got;
        for (uint32_t i = 0; i < 4; i++) got[i] = fixture_ram_read16(DIGIT_BLOCK_BUFFER + 2 * i);
        EXPECT_EQ(got, digits(c.tens, c.ones)) << int(c.value);
        EXPECT_EQ(g_slot_counter_clamps, clamps + (c.value > 99 ? 1 : 0)) << int(c.value);
    }
}

// Top frames: empty slots the fixed map; used ones image (frame AND 12) / 4, every 4 frames.
TEST_F(SlotPanels, TopFrames) {
    put(3, {{0x00, 0, 0x00, 2, 0, 0, 0, 0, 3, 0}, 1, 2, 0});
    for (uint16_t f : {0, 3, 4, 7, 12, 15, 16, 0x1234}) {
        draw(f);
        uint32_t k = (f & 12) / 4;
        for (uint32_t row : {0u, 6u})
            for (uint32_t col : {0u, 9u}) {
                EXPECT_EQ(vram_word(cell(0xC21A, 3, row, col)), 0x0B00 + 0x80 * k + 10 * row + col) << f;
                EXPECT_EQ(vram_word(cell(0xC21A, 2, row, col)), 0x0A00 + 10 * row + col) << f;
                EXPECT_EQ(vram_word(cell(0xC21A, 7, row, col)), 0x0A00 + 10 * row + col) << f;
            }
    }
}

// Label rows and zone numbers.
TEST_F(SlotPanels, LabelRows) {
    put(1, {{0x00, 0, 0x00, 6, 0, 0, 0, 0, 3, 0}, 0, 6, 0});    // completion 0: label even at the progress
    put(2, {{0x01, 0, 0x00, 6, 0, 0, 0, 0, 3, 0}, 0, 6, 1});    // completed, cursor at the progress
    put(3, {{0x02, 0, 0x00, 6, 0, 0, 0, 0, 3, 0}, 0, 12, 2});   // completed, another zone chosen
    draw(0);
    const uint16_t G = 0xA552, Z = 0xA562;
    // Slot 0: empty.
    EXPECT_EQ(vram_word(cell(0xCA1E, 0, 0, 0)), 0x82B1);
    EXPECT_EQ(vram_word(cell(0xCA1E, 0, 0, 1)), G + 0x11);
    EXPECT_EQ(vram_word(cell(0xCA1E, 0, 0, 2)), G + 0x12);
    // Slot 1: label, then a blank left cell and 6.
    EXPECT_EQ(vram_word(cell(0xCA1E, 1, 0, 0)), G + 0x21);
    EXPECT_EQ(vram_word(cell(0xCA1E, 1, 0, 2)), G + 0x23);
    EXPECT_EQ(vram_word(cell(0xCA1E, 1, 0, 3)), 0x8000);
    EXPECT_EQ(vram_word(cell(0xCA1E, 1, 0, 4)), Z + 6);
    // Slot 2: the completed text beside the 0x82B1 cell.
    EXPECT_EQ(vram_word(cell(0xCA1E, 2, 0, 0)), 0x82B1);
    EXPECT_EQ(vram_word(cell(0xCA1E, 2, 0, 1)), G + 0x31);
    // Slot 3: zone 12 as "1 2".
    EXPECT_EQ(vram_word(cell(0xCA1E, 3, 0, 3)), Z + 1);
    EXPECT_EQ(vram_word(cell(0xCA1E, 3, 0, 4)), Z + 2);
}

// Pictures by player mode (0 and 1 share one, an empty slot its own), the empty block,
// and the lives and continues counters ("1 0" and "9 9").
TEST_F(SlotPanels, PicturesAndCounters) {
    put(1, {{0x00, 0, 0x00, 1, 0, 0, 0, 0, 10, 99}, 0, 1, 0});
    put(2, {{0x00, 0, 0x10, 1, 0, 0, 0, 0, 7, 0}, 1, 1, 0});
    put(3, {{0x00, 0, 0x30, 1, 0, 0, 0, 0, 150, 0}, 3, 1, 0});
    fixture_ram_write16(slot_object(0) + SLOT_PLAYER_MODE, 2);   // an empty slot's choice
    draw(0);
    auto picture = [](uint32_t n, uint32_t row, uint32_t col) { return vram_word(cell(0xD220, n, row, col)); };
    EXPECT_EQ(picture(0, 0, 0), 0x0E00);
    EXPECT_EQ(picture(0, 4, 2), 0x0E00 + 14);
    EXPECT_EQ(picture(1, 0, 0), 0x0E10);
    EXPECT_EQ(picture(2, 2, 1), 0x0E10 + 7);
    EXPECT_EQ(picture(3, 4, 2), 0x0E30 + 14);
    EXPECT_EQ(vram_word(cell(0xD226, 0, 0, 0)), 0x0F00);
    EXPECT_EQ(vram_word(cell(0xD226, 0, 4, 1)), 0x0F09);
    EXPECT_EQ(counter(cell(0xD226, 1, 0, 0)), digits(1, 0));
    EXPECT_EQ(counter(cell(0xD226, 1, 3, 0)), digits(9, 9));
    EXPECT_EQ(counter(cell(0xD226, 2, 0, 0)), digits(10, 7));
    EXPECT_EQ(counter(cell(0xD226, 2, 3, 0)), digits(10, 0));
    EXPECT_EQ(counter(cell(0xD226, 3, 0, 0)), digits(9, 9)) << "a damaged 150 shows as 99";
}

}  // namespace
