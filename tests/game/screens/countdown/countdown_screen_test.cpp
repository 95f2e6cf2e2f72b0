// The countdown screen run whole on the game fiber, frame by frame: the set-up's layout by
// player mode and cartridge, its video and sound, the count running out to the title, a
// continue on either pad with its new-game values, and other exit requests. The loop's
// frames are counted by a probe in place of the runner's art upload, which the runner in
// slot 2 calls by address once in every object pass; the save of the lives is a probe too.
#include <gtest/gtest.h>

#include <vector>

#include "game/common_objects/ram.h"
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/save/ram.h"
#include "tests/game/screens/countdown/countdown_fixture.h"
#include "tests/game/system/game_frames.h"
#include "tests/support/new_game_counters.h"

using namespace cdt;

namespace {

constexpr uint32_t RUNNER_ART_UPLOAD = 0x0661E0;

struct LoopFrame {
    uint8_t counter_b;
    uint8_t event_stage;
    uint8_t press1, press2;
};

std::vector<LoopFrame> g_passes;   // one per object pass that ran the runner
int g_force_stage_at = -1;         // the probe writes event_stage 0x80 in this pass
constexpr uint32_t SAVED_RECORD = SAVE_BLOCK_B;   // the current save slot's record (slot 0)

uint32_t runner_art_probe(uint32_t) {
    g_passes.push_back({fixture_ram_read8(SCREEN_COUNTER_B), fixture_ram_read8(EVENT_STAGE),
                        fixture_ram_read8(JOY_PRESS), fixture_ram_read8(JOY2_PRESS)});
    if ((int)g_passes.size() == g_force_stage_at) fixture_ram_write8(EVENT_STAGE, 0x80);
    return 0;
}

uint32_t g_pads_held[2];   // core button bits of pads 1 and 2
bool both_pads(void*, uint8_t player, uint8_t button) {
    return player < 2 && ((g_pads_held[player] >> button) & 1);
}

std::vector<dispatch_entry> g_table;

class CountdownScreen : public ::testing::Test {
protected:
    ScratchDir scratch;
    void TearDown() override { restore_program_table(); }

    // The screen entered from the main loop's dispatch with the given state.
    void start(uint16_t player_mode, uint16_t cartridge, uint8_t continues) {
        build_rom();
        vbt::reset_machine();
        // A Z80 program that stays put, out of reset, so the sound mailbox keeps its byte.
        g_voskodemu.z80_ram[0] = 0xF3;
        g_voskodemu.z80_ram[1] = 0x18;
        g_voskodemu.z80_ram[2] = 0xFE;
        m68k_write16(Z80_RESET, 0x0100);
        vbt::g_callbacks.input_requested = both_pads;
        g_pads_held[0] = g_pads_held[1] = 0;
        install_probes(g_table, {{RUNNER_ART_UPLOAD, runner_art_probe}});
        g_passes.clear();
        g_force_stage_at = -1;
        fixture_ram_write16(PLAYER_MODE, player_mode);
        fixture_ram_write16(BOOT_CONFIG, cartridge);
        fixture_ram_write8(CONTINUES, continues);
        fixture_ram_write8(GAME_MODE, 0x14);
        fixture_ram_write8(LIVES, 0);
        fixture_ram_write32(SCORE, 0x1234);
        fixture_ram_write16(RINGS, 77);
        fixture_ram_write8(P2_LIVES, 1);
        fixture_ram_write32(P2_SCORE, 0x5678);
        fixture_ram_write32(LEVEL_TIME, 0x00010203);
        fixture_ram_write32(P2_LEVEL_TIME, 0x00030201);
        fixture_ram_write16(P2_RINGS, 12);
        fixture_ram_write32(NEXT_EXTRA_LIFE_SCORE, 0x9999);
        fixture_ram_write32(P2_NEXT_EXTRA_LIFE_SCORE, 0x8888);
        fixture_ram_write16(SAVE_KEEP_SR, 0x0001);
        fixture_ram_write32(SAVE_SLOT_PTR, SAVED_RECORD);
        fixture_ram_write8(SAVED_RECORD + 8, 0x66);
        fixture_ram_write8(SAVED_RECORD + 9, 0x77);
        fixture_ram_write32(slot(40), 0x12345678);   // a stale object the set-up clears
        glue_restart_game_fiber(0x05C2E0);
    }

    // Runs until the screen has left (the mode changed), at most `limit` frames.
    int run_until_exit(int limit) {
        int frames = 0;
        while (frames < limit && fixture_ram_read8(GAME_MODE) == 0x14) {
            game_run_frame();
            frames++;
        }
        return frames;
    }

    void expect_counters_kept(const char* what) {
        EXPECT_EQ(fixture_ram_read8(LIVES), 0) << what;
        EXPECT_EQ(fixture_ram_read32(SCORE), 0x1234u) << what;
        EXPECT_EQ(fixture_ram_read16(RINGS), 77) << what;
        EXPECT_EQ(fixture_ram_read32(NEXT_EXTRA_LIFE_SCORE), 0x9999u) << what;
        EXPECT_EQ(fixture_ram_read8(SAVE_KEEP_SR), 0x00) << what;
        EXPECT_EQ(fixture_ram_read8(SAVED_RECORD + 9), 0x77) << what << ": nothing saved";
    }
};

}  // namespace

TEST_F(CountdownScreen, SetUpPlacesTheFiguresByPlayerModeAndCartridge) {
    struct Case {
        uint16_t player_mode, cartridge;
        uint32_t slot0, slot1, slot2;   // code pointers once the objects have run
    };
    const Case cases[] = {
        {0, 0, 0x05C55C, 0x05C74A, 0x05C8C8},
        {2, 0, 0x05C55C, 0x05C74A, 0x05C8C8},
        {1, 0x0100, 0x05C660, 0, 0x05C8C8},
        {3, 0, 0, 0, 0x05C88C},
        {3, 0x0100, 0, 0, 0x05C88C},
    };
    for (const Case& c : cases) {
        start(c.player_mode, c.cartridge, 4);
        for (int frame = 0; frame < 60; frame++) game_run_frame();
        ASSERT_EQ(fixture_ram_read8(GAME_MODE), 0x14) << "still counting";
        EXPECT_EQ(fixture_ram_read32(slot(0)), c.slot0) << "mode " << c.player_mode << " cartridge " << c.cartridge;
        EXPECT_EQ(fixture_ram_read32(slot(1)), c.slot1) << "mode " << c.player_mode << " cartridge " << c.cartridge;
        EXPECT_EQ(fixture_ram_read32(slot(2)), c.slot2) << "mode " << c.player_mode << " cartridge " << c.cartridge;
        EXPECT_EQ(fixture_ram_read32(slot(3)), 0x05C4E6u);
        EXPECT_EQ(fixture_ram_read16(EVENT_OBJECT_SLOT), 0xB0DE);
        EXPECT_EQ(fixture_ram_read32(slot(4)), 0x05CA14u) << "the marker";
        for (uint32_t k = 0; k < 3; k++) EXPECT_EQ(fixture_ram_read32(slot(5 + k)), 0x05CA5Cu) << "icons for 4 continues";
        // Player mode 2's overlays take the free slots after them.
        EXPECT_EQ(fixture_ram_read32(slot(8)), c.player_mode == 2 ? 0x05CA9Eu : 0u);
        EXPECT_EQ(fixture_ram_read32(slot(40)), 0u) << "the slots were cleared";
    }
}

TEST_F(CountdownScreen, SetUpLoadsArtPaletteAndMusicAndShowsNineWithTheDisplayOn) {
    start(0, 0, 2);
    for (int frame = 0; frame < 60; frame++) game_run_frame();
    EXPECT_EQ(vram_word(0xC726), 0x0001) << "09: the tens digit 0";
    EXPECT_EQ(vram_word(0xC728), 0x0013) << "09: the units digit 9";
    EXPECT_EQ(vram_word(0xC7A6), 0x0002);
    EXPECT_EQ(vram_word(0xC7A8), 0x0014);
    EXPECT_EQ(g_voskodemu.z80_ram[0x1C0A], 0x28) << "the screen's music";
    EXPECT_EQ(vdp().display, 1) << "display on";
    EXPECT_EQ(vdp().bg_color, 0x00) << "backdrop colour 0";
    for (uint32_t c = 0; c < 64; c++)
        ASSERT_EQ(fixture_ram_read16(PALETTE_TARGET + 2 * c), (uint16_t)((c * 0x22) & 0x0EEE)) << "colour " << c;
    EXPECT_EQ(fixture_ram_read8(HUD_RINGS_SPRITES_ON), 0);
}

TEST_F(CountdownScreen, CountRunsOutAfter600LoopFramesToModeZeroWithoutContinuing) {
    start(0, 0, 5);
    int frames = run_until_exit(1000);
    ASSERT_EQ(fixture_ram_read8(GAME_MODE), 0x00) << "after " << frames << " frames";
    // The set-up's pass, then 600 loop frames; the last ends the screen.
    ASSERT_EQ(g_passes.size(), 601u);
    for (size_t k = 1; k < g_passes.size(); k++) {
        // The runner (slot 2) sees the number after the controller's previous frame.
        uint8_t expected = (uint8_t)(9 - (k - 1) / 60);
        ASSERT_EQ(g_passes[k].counter_b, expected) << "loop frame " << k;
        ASSERT_EQ(g_passes[k].event_stage, 0) << "loop frame " << k;
    }
    EXPECT_EQ(g_passes[541].counter_b, 0) << "00 after loop frame 540";
    EXPECT_EQ(fixture_ram_read8(EVENT_STAGE), 2);
    EXPECT_EQ(fixture_ram_read8(CONTINUES), 5);
    expect_counters_kept("count ran out");
}

TEST_F(CountdownScreen, AnyOtherExitRequestGoesToModeZeroToo) {
    start(0, 0, 5);
    g_force_stage_at = 6;
    run_until_exit(1000);
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x00);
    EXPECT_EQ(g_passes.size(), 6u) << "the screen ends with the frame of the request";
    EXPECT_EQ(fixture_ram_read8(CONTINUES), 5);
    expect_counters_kept("event_stage 0x80");
}

TEST_F(CountdownScreen, StartContinuesTheGameNinetyFramesLaterWithOneContinueSpent) {
    struct Case {
        const char* what;
        int pad;
        uint8_t continues, continues_after;
    };
    const Case cases[] = {
        {"pad 1", 0, 5, 4},
        {"pad 2", 1, 2, 1},
        {"no continue left wraps", 0, 0, 0xFF},
    };
    for (const Case& c : cases) {
        start(0, 0, c.continues);
        for (int frame = 0; frame < 100; frame++) game_run_frame();
        g_pads_held[c.pad] = 1u << CONTROLLER_BUTTON_START;
        int frames = run_until_exit(300);
        ASSERT_EQ(fixture_ram_read8(GAME_MODE), 0x0C) << c.what << " after " << frames << " frames";
        // N: the loop frame whose pass saw the new press.
        size_t n = 0;
        for (size_t k = 1; k < g_passes.size() && !n; k++)
            if ((c.pad ? g_passes[k].press2 : g_passes[k].press1) & 0x80) n = k;
        ASSERT_NE(n, 0u) << c.what;
        ASSERT_EQ(g_passes.size(), n + 91) << c.what << ": the screen ends in loop frame N + 90";
        EXPECT_EQ(g_passes[n + 90].event_stage, 1) << c.what << ": written by slot 1 before the runner ran";
        EXPECT_EQ(g_passes[n + 89].event_stage, 0) << c.what;
        EXPECT_EQ(g_passes[n + 90].counter_b, g_passes[n].counter_b) << c.what << ": the count stopped";
        expect_new_game_counters(c.what);
        // The save after the continue is spent stores it in the slot, both capped at 99.
        uint8_t saved = c.continues_after > 99 ? 99 : c.continues_after;
        EXPECT_EQ(fixture_ram_read8(CONTINUES), saved) << c.what;
        EXPECT_EQ(fixture_ram_read8(SAVED_RECORD + 9), saved) << c.what;
        EXPECT_EQ(fixture_ram_read8(SAVED_RECORD + 8), 3) << c.what;
        EXPECT_EQ(fixture_ram_read8(SAVE_KEEP_SR), 0xFF) << c.what;
        EXPECT_EQ(fixture_ram_read8(SAVE_KEEP_SR + 1), 0x01) << c.what << ": only the first byte is written";
    }
}

TEST_F(CountdownScreen, PlayerMode3CreatesTheFlyingObjectOnlyAfterStart) {
    start(3, 0, 3);
    for (int frame = 0; frame < 200; frame++) {
        game_run_frame();
        ASSERT_EQ(fixture_ram_read32(slot(16)), 0u) << "frame " << frame;
    }
    g_pads_held[0] = 1u << CONTROLLER_BUTTON_START;
    int frames = 0;
    while (frames < 10 && fixture_ram_read32(slot(16)) == 0) {
        game_run_frame();
        frames++;
    }
    EXPECT_EQ(fixture_ram_read32(slot(16)), 0x05C9C4u) << "after Start";
    frames += run_until_exit(200);
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x0C);
    EXPECT_EQ(fixture_ram_read8(CONTINUES), 2);
}
