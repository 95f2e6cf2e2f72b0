// The level start-up from game mode 0x0C on the game fiber, frame by frame, up to its
// hand-over to the level loop (the loop's first wait, with vint_routine 0x08).
#include <gtest/gtest.h>

#include "tests/game/level/level_mode_fixture.h"
#include "tests/game/system/game_frames.h"

using namespace lvm;

namespace {

VDP_State& vdp() { return g_voskodemu.vdp.state; }

// Runs the start-up from 0x005FB2 until the loop's first wait; returns whether game_mode
// had its start-up bit set on the way.
bool run_start_up(int* frames_out) {
    glue_restart_game_fiber(0x005FB2);
    bool initialising = false;
    int frames = 0;
    while (frames < 600 && fixture_ram_read8(VINT_ROUTINE) != 0x08) {
        run_frame();
        frames++;
        if (fixture_ram_read8(GAME_MODE) & 0x80) initialising = true;
    }
    *frames_out = frames;
    return initialising;
}

}  // namespace

TEST(LevelStart, LevelModeWithoutTitleCardReachesTheLoop) {
    ScratchDir scratch;
    build_level_rom();
    fixture_rom_poke8(LEVEL_MUSIC_TABLE + 0x0D * 2 + 1, 0x9A);
    fixture_rom_poke8(LEVEL_MUSIC_TABLE + 0x0D * 2, 0x11);
    reset_level_machine();
    fixture_ram_write8(GAME_MODE, 0x0C);
    fixture_ram_write16(ZONE_ACT, 0x0D01);
    fixture_ram_write8(SKIP_TITLE_CARD, 1);
    fixture_ram_write16(REQUESTED_PLAYER_MODE, 1);
    fixture_ram_write8(HUD_TIMER_RUNNING, 0x55);
    for (uint32_t i = 0; i < 64; i++) fixture_ram_write16(PALETTE + 2 * i, 0x0222);

    int frames = 0;
    EXPECT_TRUE(run_start_up(&frames));
    ASSERT_LT(frames, 600) << "the start-up reached the loop";

    // The hand-over: bit 7 clear, the loop's first wait.
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x0C);
    EXPECT_EQ(fixture_ram_read16(LEVEL_FRAME_WORD), 0);
    // VDP registers 11, 2, 4, 5, 16, 0, 18, 7, 12 as the start-up wrote them.
    EXPECT_EQ(vdp().vscroll_mode, 0) << "register 11: full-screen vertical scroll";
    EXPECT_EQ(vdp().plane_a, 0xC000u);
    EXPECT_EQ(vdp().plane_b, 0xE000u);
    EXPECT_EQ(vdp().sprite_table, 0xF800u);
    EXPECT_EQ(vdp().plane_w_shift, 6) << "register 16: 64 cells wide";
    EXPECT_EQ(vdp().hint, 0) << "register 0: no horizontal interrupt";
    EXPECT_EQ(vdp().window_v_boundary, 0) << "register 18";
    EXPECT_EQ(vdp().bg_color, 0x20);
    EXPECT_EQ(vdp().h40, 1) << "register 12";
    EXPECT_EQ(vdp().interlace2, 0);
    EXPECT_EQ(vdp().shadow_hl, 0);
    EXPECT_EQ(fixture_ram_read16(HINT_REG_CACHE), 0x8AFF);
    // The act's music from the table at 0x005F82 (zone 13, act 1) in the music mailbox.
    EXPECT_EQ(g_voskodemu.z80_ram[0x1C0A], 0x9A);
    EXPECT_EQ(fixture_ram_read16(LEVEL_MUSIC), 0x9A);
    // Zone/act 0x0D01: faded out to white (colours 0-15 keep it), the fade-in from white
    // prepared for colours 16-63, no HUD timer and no HUD sprites.
    for (uint32_t i = 0; i < 64; i++) EXPECT_EQ(fixture_ram_read16(PALETTE + 2 * i), 0x0EEE) << i;
    EXPECT_EQ(fixture_ram_read16(FADE_STEPS_LEFT), 22);
    EXPECT_EQ(fixture_ram_read8(FADE_FIRST), 0x20);
    EXPECT_EQ(fixture_ram_read8(FADE_COUNT), 0x2F);
    EXPECT_EQ(fixture_ram_read8(HUD_TIMER_RUNNING), 0);
    EXPECT_EQ(fixture_ram_read8(HUD_RINGS_SPRITES_ON), 0);
    EXPECT_EQ(fixture_ram_read8(SKIP_TITLE_CARD), 0);
    EXPECT_EQ(fixture_ram_read16(PLAYER_MODE), 1) << "normal play takes the chosen mode";
    EXPECT_EQ(fixture_ram_read16(SCREEN_TIMER), 1800);
    EXPECT_EQ(fixture_ram_read16(TITLE_CARD_SLOT + 0x2E), 22);
    EXPECT_EQ(fixture_ram_read32(FIXED_SLOT_2), 0x006C2Cu);
    EXPECT_EQ(fixture_ram_read32(PLAYER_1), 0x010A94u);
}

TEST(LevelStart, FadeColourAndHudByZoneAct) {
    struct Case {
        uint16_t zone_act;
        uint8_t special_entry;
        uint16_t faded;        // colours 0-15 after the fade-out
        uint8_t hud_timer;
        uint8_t hud_sprites;
    };
    const Case cases[] = {
        {0x0200, 0, 0x0000, 1, 1},
        {0x1701, 1, 0x0EEE, 0, 0},
        {0x1701, 0, 0x0000, 0, 0},
        {0x1300, 0, 0x0000, 0, 1},   // zones 0x13-0x15: the timer off at placement
    };
    for (const Case& c : cases) {
        ScratchDir scratch;
        build_level_rom();
        reset_level_machine();
        fixture_ram_write8(GAME_MODE, 0x0C);
        fixture_ram_write16(ZONE_ACT, c.zone_act);
        fixture_ram_write8(SKIP_TITLE_CARD, 1);
        fixture_ram_write8(SPECIAL_ENTRY_FLAG, c.special_entry);
        for (uint32_t i = 0; i < 64; i++) fixture_ram_write16(PALETTE + 2 * i, 0x0666);
        int frames = 0;
        run_start_up(&frames);
        ASSERT_LT(frames, 600);
        EXPECT_EQ(fixture_ram_read16(PALETTE), c.faded) << std::hex << c.zone_act;
        EXPECT_EQ(fixture_ram_read8(HUD_TIMER_RUNNING), c.hud_timer) << std::hex << c.zone_act;
        EXPECT_EQ(fixture_ram_read8(HUD_RINGS_SPRITES_ON), c.hud_sprites) << std::hex << c.zone_act;
    }
}

TEST(LevelStart, QuickStartKeepsZoneAndFrameAndSendsNoMusic) {
    ScratchDir scratch;
    build_level_rom();
    fixture_rom_poke8(LEVEL_MUSIC_TABLE + 0x02 * 2, 0x9A);
    reset_level_machine();
    fixture_ram_write8(GAME_MODE, 0x08);
    fixture_ram_write16(DEMO_NUMBER, 0x8000);
    fixture_ram_write16(ZONE_ACT, 0x0200);
    fixture_ram_write8(CHECKPOINT_STATE, 1);
    fixture_ram_write16(SAVED_ZONE_ACT, 0x0501);
    fixture_ram_write16(LEVEL_FRAME_WORD, 0x1234);
    fixture_ram_write16(PLAYER_MODE, 2);
    // The level start keeps the zone; the camera placement's restore of the restart
    // record (checkpoint_state is nonzero) then writes the record's zone back.
    int frames = 0;
    run_start_up(&frames);
    ASSERT_LT(frames, 600);
    EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0501) << "the restart record's zone, from the restore";
    EXPECT_EQ(fixture_ram_read16(LEVEL_FRAME_WORD), 0x1234);
    EXPECT_EQ(g_voskodemu.z80_ram[0x1C0A], 0x00) << "no music";
    EXPECT_EQ(g_voskodemu.z80_ram[0x1C0B], 0x00) << "no music fade-out";
    EXPECT_EQ(fixture_ram_read16(PLAYER_MODE), 2) << "the player mode is not chosen";
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x08);
}

TEST(LevelStart, RestartRestoresTheSavedZoneAndKeepsRings) {
    ScratchDir scratch;
    build_level_rom();
    reset_level_machine();
    fixture_ram_write8(GAME_MODE, 0x0C);
    fixture_ram_write16(ZONE_ACT, 0x0200);
    fixture_ram_write8(CHECKPOINT_STATE, 0x81);
    fixture_ram_write16(SAVED_ZONE_ACT, 0x0301);
    fixture_ram_write16(SAVED_BG_STATE, 0x0302);
    // The restart record as the post left it; a return from a gate zone keeps the rings.
    fixture_ram_write8(0xFFFE2B, 0x81);
    fixture_ram_write16(SAVED_RINGS, 42);
    fixture_ram_write8(SPECIAL_ENTRY_FLAG, 1);
    fixture_ram_write16(RINGS, 42);
    fixture_ram_write16(LEVEL_RESTART, 1);
    fixture_ram_write8(SKIP_TITLE_CARD, 1);
    int frames = 0;
    run_start_up(&frames);
    ASSERT_LT(frames, 600);
    EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0301);
    EXPECT_EQ(fixture_ram_read16(APPARENT_ZONE_ACT), 0x0302);
    EXPECT_EQ(fixture_ram_read16(RINGS), 42);
    EXPECT_EQ(fixture_ram_read16(LEVEL_RESTART), 0);
    EXPECT_EQ(fixture_ram_read8(CHECKPOINT_STATE), 0x01) << "bit 7 cleared at the hand-over";
}

TEST(LevelStart, PlayerModeByPresentation) {
    struct Case {
        uint8_t mode;
        uint16_t split;
        uint8_t zone;
        uint16_t cartridge;
        uint16_t chosen;
        uint16_t player_mode;
    };
    const Case cases[] = {
        {0x8C, 0, 2, 0, 2, 2},   // normal play: the chosen mode
        {0x88, 0, 7, 0, 2, 3},   // a demo in zone 7
        {0x88, 0, 2, 0, 2, 0},
        {0x88, 0, 2, 1, 2, 1},   // with the attached cartridge
        {0x8C, 1, 2, 0, 3, 0},   // split screen
    };
    for (const Case& c : cases) {
        build_level_rom();
        reset_level_machine();
        fixture_ram_write8(GAME_MODE, c.mode);
        fixture_ram_write16(SPLIT_SCREEN, c.split);
        fixture_ram_write8(ZONE_ACT, c.zone);
        fixture_ram_write16(BOOT_CONFIG, c.cartridge);
        fixture_ram_write16(REQUESTED_PLAYER_MODE, c.chosen);
        fixture_ram_write16(PLAYER_MODE, 0x77);
        fixture_call_result r = fixture_call(0x0067B6);
        EXPECT_EQ(fixture_ram_read16(PLAYER_MODE), c.player_mode) << std::hex << (int)c.mode << " zone " << (int)c.zone;
        EXPECT_EQ(A7, r.a7_before);
    }
}
