// The vertical-blank routines: which transfers each one makes (into the emulated VDP's
// CRAM, VRAM, VSRAM and registers), the pads, the DMA queue, the timer, and the level
// work's flash frames, water deferral, sprite banks and plane transfer.
#include <gtest/gtest.h>

#include "game/scroll/ram.h"
#include "tests/game/system/vblank_test_util.h"

using namespace vbt;

namespace {

enum Palette { NONE, NORMAL, WATER };

constexpr uint16_t QUEUED_VRAM = 0x3000;

// Machine ready for one routine: every buffer tagged, the water palette asked for, one
// queued DMA, a running timer, pad 1 holding A, a line register that differs from the
// VDP's, and the lag counter at 3.
void prepare(uint8_t mode) {
    build_rom();
    reset_machine();
    fixture_ram_write8(GAME_MODE, mode);
    fixture_ram_write8(WATER_PALETTE_FIRST, 1);
    fill_words(0xFF0000, 16, TAG_QUEUED);
    queue_dma(0xFFFF0000, QUEUED_VRAM, 16);
    fixture_ram_write16(SCREEN_TIMER, 5);
    fixture_ram_write16(LAG_FRAME_COUNT, 3);
    fixture_ram_write16(HINT_REG_CACHE, 0x8A6B);
    fixture_ram_write16(MENU_JOY_COPY, 0xBEEF);
    vdp().hint_int = 0x11;
    g_pad1_held = 1u << CONTROLLER_BUTTON_A;
}

}  // namespace

TEST(VblankRoutines, TransfersOfEachRoutine) {
    struct Case {
        uint32_t routine;
        uint8_t mode;
        bool pads;
        Palette palette;
        bool sprites, hscroll, queue, timer, menu_copy, line_register, lag_cleared;
        uint8_t request_after;
    };
    const Case cases[] = {
        // routine   mode  pads  palette sprt  hscr  queue timer menu  line  lag   request
        {0x00076E, 0x04, true, WATER, true, true, true, true, false, false, false, 0x00},
        {0x000780, 0x04, true, NONE, false, false, false, true, false, false, false, 0x00},
        {0x0007BA, 0x04, true, WATER, true, true, true, true, true, false, false, 0x00},
        {0x0007DA, 0x04, true, WATER, true, true, true, false, false, false, false, 0x00},
        {0x0007E0, 0x0C, true, WATER, true, true, true, true, false, true, true, 0x00},
        {0x0007E0, 0xB4, true, WATER, true, true, true, true, false, true, true, 0x00},
        {0x0007E0, 0x34, true, WATER, true, true, true, true, false, false, false, 0x00},
        {0x000978, 0x04, true, WATER, true, true, true, false, false, true, false, 0x00},
        {0x000A88, 0x04, true, WATER, true, true, true, false, false, false, false, 0x0E},
        {0x000A94, 0x04, true, WATER, true, true, true, false, false, true, false, 0x00},
        {0x000AA0, 0x04, true, NORMAL, true, true, true, false, false, false, false, 0x00},
        {0x000B5C, 0x04, true, NORMAL, true, true, true, true, false, false, false, 0x00},
        {0x000C00, 0x04, true, WATER, true, true, true, true, true, false, false, 0x00},
        {0x000C20, 0x34, true, WATER, true, true, true, true, false, false, false, 0x00},
        {0x000C3E, 0x04, true, WATER, true, true, true, false, false, false, false, 0x00},
        {0x000C50, 0x04, true, WATER, true, true, true, false, false, false, false, 0x00},
    };
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare(c.mode);
        fixture_ram_write32(SCRIPTED_SCREEN_ROUTINE, 0x000492);   // a lone return
        fixture_call(c.routine);
        std::string where = std::to_string(c.routine) + " mode " + std::to_string(c.mode);
        EXPECT_EQ(fixture_ram_read8(JOY_HELD) == 0x40, c.pads) << where;
        EXPECT_EQ(cram_holds(TAG_PALETTE), c.palette == NORMAL) << where;
        EXPECT_EQ(cram_holds(TAG_WATER), c.palette == WATER) << where;
        EXPECT_EQ(vram_holds(0xF800, 0x140, TAG_SPRITES), c.sprites) << where;
        EXPECT_EQ(vram_holds(0xF000, 0x1C0, TAG_HSCROLL), c.hscroll) << where;
        EXPECT_EQ(vram_holds(QUEUED_VRAM, 16, TAG_QUEUED), c.queue) << where;
        EXPECT_EQ(fixture_ram_read32(DMA_QUEUE_PTR), c.queue ? 0xFFFFFB00u : 0xFFFFFB0Eu) << where;
        EXPECT_EQ(fixture_ram_read16(SCREEN_TIMER), c.timer ? 4 : 5) << where;
        EXPECT_EQ(fixture_ram_read16(MENU_JOY_COPY), c.menu_copy ? 0x4040 : 0xBEEF) << where;
        EXPECT_EQ(vdp().hint_int, c.line_register ? 0x6B : 0x11) << where;
        EXPECT_EQ(fixture_ram_read16(LAG_FRAME_COUNT), c.lag_cleared ? 0 : 3) << where;
        EXPECT_EQ(fixture_ram_read8(VINT_ROUTINE), c.request_after) << where;
        EXPECT_EQ(g_voskodemu.z80_bus_requested, 0) << where << ": Z80 bus released";
        if (c.palette != NONE) {
            EXPECT_EQ(fixture_ram_read16(VDP_DMA_CMD_LOW) & 0xFF80, 0x0080) << where;
        }
    }
}

TEST(VblankRoutines, ScreenTimerCountsDownToZero) {
    const uint16_t timers[][2] = {{0, 0}, {1, 0}, {2, 1}, {0xFFFF, 0xFFFE}};
    for (const auto& t : timers) {
        prepare(0x04);
        fixture_ram_write16(SCREEN_TIMER, t[0]);
        fixture_call(0x00076E);
        EXPECT_EQ(fixture_ram_read16(SCREEN_TIMER), t[1]) << t[0];
    }
}

TEST(VblankRoutines, CommonWorkPaletteFollowsWaterPaletteFirst) {
    for (uint8_t first : {0x00, 0x01, 0x80}) {
        prepare(0x04);
        fixture_ram_write8(WATER_PALETTE_FIRST, first);
        fixture_call(0x000C50);
        EXPECT_EQ(cram_holds(TAG_WATER), first != 0) << (int)first;
        EXPECT_EQ(cram_holds(TAG_PALETTE), first == 0) << (int)first;
        EXPECT_EQ(A5, 0xC00004u);
    }
}

TEST(VblankRoutines, SparsePadReadEverySixteenthFrame) {
    const uint32_t frames[] = {0x00, 0x10, 0x1230, 0x01, 0x0F, 0x18};
    ScratchDir scratch;
    for (uint32_t frame : frames) {
        prepare(0x04);
        fixture_ram_write32(INTERNAL_FRAME, frame);
        fixture_call(0x000780);
        EXPECT_EQ(fixture_ram_read8(JOY_HELD) == 0x40, (frame & 15) == 0) << frame;
        EXPECT_EQ(fixture_ram_read16(SCREEN_TIMER), 4) << frame;
    }
}

TEST(VblankRoutines, ScriptedScreenRoutineRunsAfterTheCommonWork) {
    ScratchDir scratch;
    prepare(0x20);
    fixture_ram_write32(SCRIPTED_SCREEN_ROUTINE, 0x00051A);   // back to game mode 0
    fixture_call(0x000C3E);
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0);
    EXPECT_TRUE(cram_holds(TAG_WATER));
}

TEST(VblankRoutines, LevelWorkFlashFrames) {
    ScratchDir scratch;
    prepare(0x0C);
    fixture_ram_write8(SCREEN_FLASH_FRAMES, 2);
    for (int frame = 0; frame < 3; frame++) {
        for (int i = 0; i < 64; i++) vdp().cram[i] = 0x0222;
        vdp().hint_int = 0x11;
        fixture_call(0x0007E0);
        bool flash = frame < 2;
        EXPECT_EQ(fixture_ram_read8(SCREEN_FLASH_FRAMES), flash ? 1 - frame : 0) << frame;
        for (int i = 0; flash && i < 64; i++) {
            EXPECT_EQ(vdp().cram[i], i == 32 ? 0x0000 : 0x0EEE) << frame << " colour " << i;
        }
        EXPECT_EQ(cram_holds(TAG_WATER), !flash) << frame;
        EXPECT_EQ(vdp().hint_int, flash ? 0x11 : 0x6B) << frame << ": line register only outside flashes";
        EXPECT_TRUE(vram_holds(0xF000, 0x1C0, TAG_HSCROLL)) << frame;
    }
}

TEST(VblankRoutines, LevelWorkLeavesTheSharedWorkToTheWaterLine) {
    struct Case {
        uint8_t water_on, line;
        bool deferred;
    };
    const Case cases[] = {
        {1, 91, true}, {1, 0, true}, {1, 92, false}, {1, 200, false}, {0, 10, false}, {0, 92, false},
    };
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare(0x08);
        fixture_ram_write8(WATER_ON, c.water_on);
        fixture_ram_write8(HINT_LINE, c.line);
        fixture_ram_write32(VSCROLL_FACTOR_LOWER, 0x00110022);
        SR = 0x2700;
        fixture_call(0x0007E0);
        std::string where = std::to_string(c.water_on) + "/" + std::to_string(c.line);
        EXPECT_EQ(fixture_ram_read8(DEFERRED_VINT_WORK), c.deferred ? 1 : 0) << where;
        EXPECT_EQ(fixture_ram_read16(LAG_FRAME_COUNT), c.deferred ? 3 : 0) << where;
        EXPECT_EQ(fixture_ram_read16(SCREEN_TIMER), c.deferred ? 5 : 4) << where;
        EXPECT_EQ(SR & 0x0700, 0x0300) << where << ": the line interrupt may come in";
        EXPECT_EQ(fixture_ram_read32(VSCROLL_LOWER_LATCH), 0x00110022u) << where;
        EXPECT_EQ(g_voskodemu.z80_bus_requested, 0) << where;
    }
}

TEST(VblankRoutines, SplitScreenSpriteBanks) {
    struct Case {
        uint16_t split, swap, bank;
        uint8_t sent;
        uint16_t bank_after, swap_after;
    };
    const Case cases[] = {
        {0, 1, 0, TAG_SPRITES, 0, 1},                 // no split screen: no swap either
        {1, 0, 0, TAG_SPLIT_UPPER, 0, 0},
        {1, 0, 0xFFFF, TAG_SPRITES, 0xFFFF, 0},
        {1, 1, 0, TAG_SPRITES, 0xFFFF, 0},
        {1, 0x80, 0xFFFF, TAG_SPLIT_UPPER, 0, 0},
    };
    ScratchDir scratch;
    for (uint32_t routine : {0x0007E0u, 0x000978u}) {
        for (const Case& c : cases) {
            prepare(0x0C);
            fixture_ram_write16(SPLIT_SCREEN, c.split);
            fixture_ram_write16(SPLIT_SPRITE_SWAP, c.swap);
            fixture_ram_write16(SPLIT_SPRITE_BANK, c.bank);
            fixture_call(routine);
            std::string where = std::to_string(routine) + ": " + std::to_string(c.split) + "/" +
                                std::to_string(c.swap) + "/" + std::to_string(c.bank);
            EXPECT_TRUE(vram_holds(0xF800, 0x140, c.sent)) << where;
            EXPECT_EQ(fixture_ram_read16(SPLIT_SPRITE_BANK), c.bank_after) << where;
            EXPECT_EQ(fixture_ram_read16(SPLIT_SPRITE_SWAP), c.swap_after) << where;
        }
    }
}

TEST(VblankRoutines, PlaneBufferSentOncePerRequest) {
    ScratchDir scratch;
    prepare(0x04);
    fixture_ram_write8(EVENT_COUNTER, 0x81);
    const bool sent_expected[] = {true, false};
    for (bool expected : sent_expected) {
        for (uint32_t a = 0xC000; a < 0xE000; a++) vdp().vram[a] = 0;
        fixture_call(0x000AA0);
        EXPECT_EQ(vram_holds(0xC000, 0x1000, TAG_PLANE), expected);
        EXPECT_EQ(fixture_ram_read8(EVENT_COUNTER), 0x80) << "only bit 0 is consumed";
        EXPECT_EQ(fixture_ram_read16(VDP_DMA_CMD_LOW), 0x0083);
        EXPECT_TRUE(cram_holds(TAG_PALETTE)) << "fixed palette despite water_palette_first";
    }
}

TEST(VblankRoutines, LevelWorkFlushesPlaneTileUpdates) {
    // Only the level work sends the plane updates queued during the frame.
    ScratchDir scratch;
    for (uint32_t routine : {0x0007E0u, 0x000978u, 0x000C50u}) {
        prepare(0x0C);
        fixture_ram_write16(TILE_UPDATE_QUEUE, 0xC000);
        fixture_ram_write16(TILE_UPDATE_QUEUE + 2, 0x0000);
        for (uint32_t i = 0; i < 4; i++) fixture_ram_write16(TILE_UPDATE_QUEUE + 4 + 2 * i, pattern(0x77, i));
        fixture_ram_write16(TILE_UPDATE_QUEUE + 12, 0);
        fixture_call(routine);
        bool level = routine == 0x0007E0;
        EXPECT_EQ(vram_word(0xC000) == pattern(0x77, 0) && vram_word(0xC082) == pattern(0x77, 3), level) << routine;
        EXPECT_EQ(fixture_ram_read16(TILE_UPDATE_QUEUE) == 0, level) << routine;
    }
}
