// The DMA queue: the entry's seven control-port words, the terminator and the pointer,
// the 18-entry limit, and running the queue into the emulated VDP.
#include <gtest/gtest.h>

#include "tests/game/system/vblank_test_util.h"

using namespace vbt;

namespace {

constexpr uint32_t QUEUE_FULL = 0xFFFFFBFC;
constexpr uint32_t QUEUE_EMPTY = 0xFFFFFB00;

void reset_queue_machine() {
    build_rom();
    reset_machine();
}

}  // namespace

TEST(DmaQueue, EntryWordsTerminatorAndPointer) {
    struct Case {
        uint32_t source;
        uint16_t vram;
        uint16_t words;
        uint16_t expected[7];
    };
    const Case cases[] = {
        // Work RAM as $FFFFxxxx and as $00FFxxxx: bit 7 of the top source register is cleared.
        {0xFFFF0000, 0xF000, 0x0040, {0x9340, 0x9400, 0x9500, 0x9680, 0x977F, 0x7000, 0x0083}},
        {0x00FF0000, 0xF000, 0x0040, {0x9340, 0x9400, 0x9500, 0x9680, 0x977F, 0x7000, 0x0083}},
        {0xFFFF2468, 0x0020, 0x1234, {0x9334, 0x9412, 0x9534, 0x9692, 0x977F, 0x4020, 0x0080}},
        {0x00FFD000, 0xC000, 0x0400, {0x9300, 0x9404, 0x9500, 0x96E8, 0x977F, 0x4000, 0x0083}},
        // A ROM source; a length crossing a 128 KB boundary is queued unchanged as one entry.
        {0x0003FFFE, 0x8000, 0xFFFF, {0x93FF, 0x94FF, 0x95FF, 0x96FF, 0x9701, 0x4000, 0x0082}},
        {0x00012345, 0x7FFE, 0x0001, {0x9301, 0x9400, 0x95A2, 0x9691, 0x9700, 0x7FFE, 0x0081}},
    };
    for (const Case& c : cases) {
        reset_queue_machine();
        fixture_ram_write16(DMA_QUEUE + 14, 0x5555);   // stale word where the terminator goes
        queue_dma(c.source, c.vram, c.words);
        for (int w = 0; w < 7; w++)
            EXPECT_EQ(fixture_ram_read16(DMA_QUEUE + 2 * w), c.expected[w]) << std::hex << c.source << " word " << w;
        EXPECT_EQ(fixture_ram_read16(DMA_QUEUE + 14), 0) << "terminator";
        EXPECT_EQ(fixture_ram_read32(DMA_QUEUE_PTR), QUEUE_EMPTY + 14);
        EXPECT_EQ(A1, QUEUE_EMPTY + 14);
        EXPECT_EQ(D2, (uint32_t)c.expected[5] << 16 | c.expected[6]) << "D2 ends holding the command long";
    }
}

TEST(DmaQueue, EighteenEntriesFillItAndFurtherAddsAreDropped) {
    reset_queue_machine();
    for (uint32_t i = 0; i < 18; i++) {
        queue_dma(0xFFFF0000 + 0x100 * i, (uint16_t)(0x1000 + 0x80 * i), 0x10);
        uint32_t ptr = fixture_ram_read32(DMA_QUEUE_PTR);
        EXPECT_EQ(ptr, QUEUE_EMPTY + 14 * (i + 1)) << "entry " << i;
        if (i < 17) {
            EXPECT_EQ(fixture_ram_read16(ptr), 0) << "terminator after entry " << i;
        }
    }
    EXPECT_EQ(fixture_ram_read32(DMA_QUEUE_PTR), QUEUE_FULL) << "full: no terminator over the pointer";
    EXPECT_EQ(fixture_ram_read16(DMA_QUEUE + 17 * 14 + 10), 0x4000 | ((0x1000 + 0x80 * 17) & 0x3FFF));

    uint16_t before[0x80];
    for (uint32_t i = 0; i < 0x80; i++) before[i] = fixture_ram_read16(DMA_QUEUE + 2 * i);
    D0 = 0x11111111;
    queue_dma(0xFFFF8000, 0x2000, 0x20);
    for (uint32_t i = 0; i < 0x80; i++) EXPECT_EQ(fixture_ram_read16(DMA_QUEUE + 2 * i), before[i]) << i;
    EXPECT_EQ(fixture_ram_read32(DMA_QUEUE_PTR), QUEUE_FULL);
    EXPECT_EQ(D0, 0x11111111u) << "a dropped request changes no data register";
    EXPECT_EQ(D1, 0xFFFF8000u);
}

TEST(DmaQueue, RunSendsEveryEntryToVramAndEmptiesTheQueue) {
    struct Case {
        uint32_t entries;   // 0 = empty queue, 18 = full
    };
    const Case cases[] = {{0}, {1}, {5}, {18}};
    for (const Case& c : cases) {
        reset_queue_machine();
        // Each entry: 16 words of a tagged block from work RAM to its own VRAM slot.
        for (uint32_t i = 0; i < 18; i++) fill_words(0xFF0000 + 0x100 * i, 16, (uint8_t)(TAG_QUEUED + i));
        for (uint32_t i = 0; i < c.entries; i++)
            queue_dma(0xFFFF0000 + 0x100 * i, (uint16_t)(0x2000 + 0x100 * i), 16);
        fixture_call(0x001588);
        for (uint32_t i = 0; i < 18; i++) {
            bool sent = vram_holds(0x2000 + 0x100 * i, 16, (uint8_t)(TAG_QUEUED + i));
            EXPECT_EQ(sent, i < c.entries) << c.entries << " entries, entry " << i;
        }
        EXPECT_EQ(fixture_ram_read16(DMA_QUEUE), 0) << c.entries;
        EXPECT_EQ(fixture_ram_read32(DMA_QUEUE_PTR), QUEUE_EMPTY) << c.entries;
        EXPECT_EQ(A5, 0xC00004u);
        EXPECT_EQ(A1, c.entries == 0 ? QUEUE_EMPTY + 2 : c.entries == 18 ? QUEUE_FULL : QUEUE_EMPTY + 14 * c.entries + 2)
            << "the run stops at the terminator or at the pointer";

        // A second run sends nothing again.
        for (uint32_t a = 0x2000; a < 0x3200; a += 2) { vdp().vram[a] = 0; vdp().vram[a + 1] = 0; }
        fixture_call(0x001588);
        EXPECT_TRUE(vram_word(0x2000) == 0 && vram_word(0x2000 + 0x100 * 17) == 0) << c.entries;
    }
}

TEST(DmaQueue, RomSourceReachesVram) {
    build_rom();
    for (uint32_t i = 0; i < 32; i++) fixture_rom_poke16(0x040000 + 2 * i, pattern(0x3C, i));
    reset_machine();
    queue_dma(0x00040000, 0xA000, 32);
    fixture_call(0x001588);
    EXPECT_TRUE(vram_holds(0xA000, 32, 0x3C));
}

TEST(DmaQueue, CyclesOfAddAndRun) {
    // Published 68000 times, instruction by instruction. Add: MOVEA.L abs.w 16, CMPA.W #imm
    // 10, BEQ.S 8; then five register words (MOVE.W #imm,Dn 8 + MOVE.B 4 + MOVE.W Dn,(A1)+ 8
    // each) with LSR.W #8 22, LSR.L #1 10, LSR.L #8 24 twice, ANDI.B 8; the command long
    // (ANDI.L #imm,Dn 14, LSL.L #2 12, LSR.W #2 10, SWAP 4, ORI.L 16, MOVE.L 12); MOVE.L A1,abs.w 16,
    // CMPA.W 10, BEQ.S 8, the terminator MOVE.W #0,(A1) 12 (not when full), RTS 16.
    // Run: LEA 12 + LEA 8, per entry MOVE.W 8, BEQ.S 8, MOVE.W 8, six MOVE.W (A1)+,(A5) 72,
    // CMPA.W 10, BNE.S 10; at the terminator MOVE.W 8 + BEQ.S 8; then MOVE.W #0 16,
    // MOVE.L #imm 24, RTS 16.
    const uint32_t add_full = 16 + 10 + 8 + 16;
    const uint32_t add_body = 16 + 10 + 8 + 5 * 20 + 22 + 10 + 24 + 24 + 8 + 14 + 12 + 10 + 4 + 16 + 12 + 16 + 10 + 8 + 16;
    const uint32_t run_base = 12 + 8 + 16 + 24 + 16;
    const uint32_t run_entry = 8 + 8 + 8 + 72 + 10 + 10;
    const uint32_t run_end = 8 + 8;

    reset_queue_machine();
    D1 = 0xFFFF0000;
    D2 = 0x2000;
    D3 = 0x10;
    EXPECT_EQ(fixture_call(0x001526).cycles, add_body + 12) << "add with terminator";
    EXPECT_EQ(fixture_call(0x001588).cycles, run_base + run_entry + run_end) << "run of one entry";
    EXPECT_EQ(fixture_call(0x001588).cycles, run_base + run_end) << "run of the empty queue";

    for (uint32_t i = 0; i < 17; i++) queue_dma(0xFFFF0000, 0x2000, 0x10);
    D1 = 0xFFFF0000;
    D2 = 0x2000;
    D3 = 0x10;
    EXPECT_EQ(fixture_call(0x001526).cycles, add_body) << "the 18th add writes no terminator";
    EXPECT_EQ(fixture_call(0x001526).cycles, add_full) << "a full queue drops the add";
    EXPECT_EQ(fixture_call(0x001588).cycles, run_base + 18 * run_entry) << "a full run stops at the pointer";
}
