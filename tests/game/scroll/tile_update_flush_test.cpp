// The plane tile-update flush that the level's vertical blank runs: horizontal and vertical
// strips, the consumed address words, the second queue, the wide-plane flush, and the VRAM
// write and read of a run of longs.
#include <gtest/gtest.h>

#include <vector>

#include "game/scroll/ram.h"
#include "tests/game/system/vblank_test_util.h"

using namespace vbt;

namespace {

// An entry at `at`: address, count word, then 2 lines of `longs` longs of words
// (tag << 8 | running index). Returns the address after it.
uint32_t put_entry(uint32_t at, uint16_t vram, uint16_t count_word, uint32_t longs, uint8_t tag) {
    fixture_ram_write16(at, vram);
    fixture_ram_write16(at + 2, count_word);
    for (uint32_t i = 0; i < 4 * longs; i++) fixture_ram_write16(at + 4 + 2 * i, pattern(tag, i));
    return at + 4 + 8 * longs;
}

void prepare() {
    build_rom();
    reset_machine();
    for (uint32_t a = 0xC000; a < 0x10000; a++) vdp().vram[a] = 0;
}

}  // namespace

TEST(TileUpdateFlush, HorizontalAndVerticalStrips) {
    struct Entry {
        uint16_t vram, count_word;
        uint32_t longs;
        bool vertical;
    };
    const std::vector<std::vector<Entry>> queues = {
        {},
        {{0xC000, 0x0000, 1, false}},
        {{0xC104, 0x0003, 4, false}},
        {{0xC020, 0x8002, 3, true}, {0xE000, 0x0001, 2, false}},
        {{0xE200, 0x8000, 1, true}},
    };
    for (const auto& queue : queues) {
        prepare();
        m68k_write16(VDP_CTRL, 0x8F04);
        uint32_t at = TILE_UPDATE_QUEUE;
        for (size_t e = 0; e < queue.size(); e++)
            at = put_entry(at, queue[e].vram, queue[e].count_word, queue[e].longs, (uint8_t)(0x30 + e));
        fixture_ram_write16(at, 0);
        fixture_call(0x04E758);

        at = TILE_UPDATE_QUEUE;
        for (size_t e = 0; e < queue.size(); e++) {
            const Entry& n = queue[e];
            uint8_t tag = (uint8_t)(0x30 + e);
            // Word k of line l (0 or 1): cell k of the row (horizontal) or column (vertical).
            for (uint32_t l = 0; l < 2; l++) {
                for (uint32_t k = 0; k < 2 * n.longs; k++) {
                    uint32_t cell = n.vertical ? n.vram + 2 * l + 0x80 * k : n.vram + 0x80 * l + 2 * k;
                    EXPECT_EQ(vram_word(cell), pattern(tag, l * 2 * n.longs + k))
                        << "entry " << e << " line " << l << " cell " << k;
                }
            }
            EXPECT_EQ(fixture_ram_read16(at), 0) << "consumed entry " << e;
            EXPECT_EQ(fixture_ram_read16(at + 2), n.count_word) << "the rest stays";
            at += 4 + 8 * n.longs;
        }
        EXPECT_EQ(vdp().increment, 2) << queue.size() << " entries: auto-increment back to 2";
        EXPECT_EQ(A6, 0xC00000u);
    }
}

TEST(TileUpdateFlush, SecondQueue) {
    for (uint32_t second : {0u, 0xFFFF1000u}) {
        prepare();
        fixture_ram_write16(put_entry(TILE_UPDATE_QUEUE, 0xC000, 0, 1, 0x41), 0);
        fixture_ram_write16(put_entry(0xFF1000, 0xD000, 1, 2, 0x42), 0);
        fixture_ram_write32(EXTRA_TILE_QUEUE_PTR, second);
        fixture_call(0x04E758);
        EXPECT_EQ(vram_word(0xC000), pattern(0x41, 0));
        EXPECT_EQ(vram_word(0xD000) == pattern(0x42, 0), second != 0) << std::hex << second;
        EXPECT_EQ(vram_word(0xD086) == pattern(0x42, 7), second != 0) << std::hex << second;
        EXPECT_EQ(fixture_ram_read16(0xFF1000) == 0, second != 0) << std::hex << second;
    }
}

TEST(TileUpdateFlush, WidePlaneRowsAndUnchangedIncrement) {
    prepare();
    m68k_write16(VDP_CTRL, 0x8F02);
    fixture_ram_write16(PLANE_ROW_PITCH, 0x100);
    fixture_ram_write32(EXTRA_TILE_QUEUE_PTR, 0xFFFF1000);
    fixture_ram_write16(put_entry(0xFF1000, 0xD000, 0, 1, 0x42), 0);
    // A vertical flag in the count word is not looked at: it would be a huge count, so the
    // test keeps to plain counts.
    uint32_t end = put_entry(TILE_UPDATE_QUEUE, 0xC010, 0x0001, 2, 0x43);
    fixture_ram_write16(put_entry(end, 0xE000, 0x0000, 1, 0x44), 0);
    fixture_call(0x04E7DA);
    for (uint32_t k = 0; k < 4; k++) {
        EXPECT_EQ(vram_word(0xC010 + 2 * k), pattern(0x43, k)) << k;
        EXPECT_EQ(vram_word(0xC110 + 2 * k), pattern(0x43, 4 + k)) << k;
    }
    EXPECT_EQ(vram_word(0xE100), pattern(0x44, 2));
    EXPECT_EQ(fixture_ram_read16(TILE_UPDATE_QUEUE), 0);
    EXPECT_EQ(fixture_ram_read16(end), 0);
    EXPECT_EQ(vram_word(0xD000), 0) << "no second queue";

    // The increment is left as it was.
    prepare();
    m68k_write16(VDP_CTRL, 0x8F04);
    fixture_ram_write16(PLANE_ROW_PITCH, 0x100);
    fixture_ram_write16(put_entry(TILE_UPDATE_QUEUE, 0xC000, 0, 1, 0x45), 0);
    fixture_call(0x04E7DA);
    EXPECT_EQ(vdp().increment, 4);
    EXPECT_EQ(vram_word(0xC004), pattern(0x45, 1));
}

TEST(TileUpdateFlush, VramWriteAndReadOfLongs) {
    struct Case {
        uint16_t vram;
        uint16_t longs_m1;
        uint32_t command;
    };
    const Case cases[] = {{0xC19E, 0, 0x419E0003}, {0x0020, 3, 0x40200000}, {0x7FFC, 1, 0x7FFC0001}};
    for (const Case& c : cases) {
        prepare();
        fill_words(0xFF0000, 2 * (c.longs_m1 + 1u), 0x66);
        A6 = VDP_DATA;
        A0 = 0xFFFF0000;
        D0 = 0xABCD0000 | c.vram;
        D1 = 0x55550000 | c.longs_m1;
        fixture_call(0x04E7A6);
        EXPECT_EQ(D0, c.command);
        EXPECT_EQ(D1, 0x5555FFFFu);
        EXPECT_EQ(A0, 0xFFFF0000u + 4 * (c.longs_m1 + 1u));
        EXPECT_TRUE(vram_holds(c.vram, 2 * (c.longs_m1 + 1u), 0x66)) << std::hex << c.vram;

        A0 = 0xFFFF8000;
        D0 = c.vram;
        D1 = c.longs_m1;
        fixture_call(0x04E7C2);
        for (uint32_t i = 0; i < 2 * (c.longs_m1 + 1u); i++)
            EXPECT_EQ(fixture_ram_read16(0xFF8000 + 2 * i), pattern(0x66, i)) << std::hex << c.vram << " " << i;
        EXPECT_EQ(D0, c.command & 0x3FFFFFFF);
    }
}
