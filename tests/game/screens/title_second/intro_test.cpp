// The second title screen's first phases on the game fiber: the first picture held until
// Start or its timer, the scene set-up (objects, music timer at 60 and 50 Hz), and the
// intro frame that waits for slot 3.
#include <gtest/gtest.h>

#include "game/common_objects/ram.h"
#include "game/screens/title_second/ram.h"
#include "tests/game/level/level_mode_fixture.h"
#include "tests/game/system/stream_builders.h"

namespace {

void start_at(uint32_t address, uint8_t console) {
    lvm::build_level_rom();
    for (uint32_t i = 0; i < 64; i++) fixture_rom_poke16(TITLE_SCENE_PALETTE + 2 * i, (uint16_t)(0x0200 + 2 * i));
    lvm::reset_level_machine();
    fixture_ram_write8(GAME_MODE, 0x04);
    fixture_ram_write8(CONSOLE_VERSION, console);
    glue_restart_game_fiber(address);
}

TEST(SecondTitleIntro, FirstPictureWaitsForStartOrItsTimer) {
    start_at(0x00520C, 0x80);
    fixture_ram_write16(SCREEN_TIMER, 50);
    for (int frame = 0; frame < 4; frame++) lvm::run_frame();
    EXPECT_EQ(fixture_ram_read32(OBJECT_SLOTS), 0u) << "still the first picture";
    EXPECT_EQ(fixture_ram_read8(VINT_ROUTINE), 0x14);

    vbt::g_pad1_held = 1u << CONTROLLER_BUTTON_START;
    lvm::run_frame();
    lvm::run_frame();
    vbt::g_pad1_held = 0;
    EXPECT_EQ(fixture_ram_read32(TITLE_SLOT_2), 0x00587Cu) << "Start ends the first picture";
}

// The set-up on empty art streams and empty tile maps (the map buffers keep what the test
// put there): plane A shows the first picture, with tile 0x49C in palette line 1 in six
// cells on a domestic console only; every row of plane B shows the background's first row.
TEST(SecondTitleIntro, SetUpPlanesAndTheDomesticCells) {
    const uint32_t art[] = {0x0CCA20, 0x0CC6A0, 0x0D2504, 0x0D33E4, 0x0D3A64, 0x0D4BA6};
    const uint32_t maps[] = {0x0CBA68, 0x0CC3AA, 0x0CBB32, 0x0CBCE0, 0x0CBF3E, 0x0CC1C4};
    const std::vector<uint8_t> empty_map = {1, 0, 0, 0, 0, 0, 0xFE, 0};
    const uint32_t domestic_cells[] = {0xFF775C, 0xFF775E, 0xFF7760, 0xFF77AC, 0xFF77AE, 0xFF77B0};
    for (uint8_t console : {0x00, 0x80}) {
        lvm::build_level_rom();
        for (uint32_t a : art) lvm::poke_bytes(a, lvm::lz_literals({}));
        for (uint32_t m : maps) lvm::poke_bytes(m, empty_map);
        lvm::reset_level_machine();
        m68k_write16(VDP_CTRL, 0x8F02);
        fixture_ram_write8(GAME_MODE, 0x04);
        fixture_ram_write8(CONSOLE_VERSION, console);
        for (uint32_t i = 0; i < 40 * 28; i++) {
            fixture_ram_write16(TITLE_PLANE_A_MAP0 + 2 * i, (uint16_t)(0x1000 + i));
            fixture_ram_write16(TITLE_PLANE_B_MAP + 2 * i, (uint16_t)(0x3000 + i));
        }
        glue_restart_game_fiber(0x005048);
        lvm::run_frame();
        for (uint32_t cell : domestic_cells) {
            uint32_t i = (cell - TITLE_PLANE_A_MAP0) / 2;
            uint16_t want = console & 0x80 ? (uint16_t)(0x1000 + i) : 0xA49C;
            EXPECT_EQ(fixture_ram_read16(cell), want) << console;
            EXPECT_EQ(vbt::vram_word(0xC000 + 128 * (i / 40) + 2 * (i % 40)), want) << console;
        }
        EXPECT_EQ(vbt::vram_word(0xC000 + 128 * 27 + 2 * 39), 0x1000 + 27 * 40 + 39);
        for (uint32_t row = 0; row < 32; row++) {
            EXPECT_EQ(vbt::vram_word(0xE000 + 128 * row), 0x3000) << row;
            EXPECT_EQ(vbt::vram_word(0xE000 + 128 * row + 78), 0x3000 + 39) << row;
        }
        EXPECT_EQ(fixture_ram_read16(RAM_DECOMP_COUNT), 1) << "the animated art waits as a job";
    }
}

// A long RAM decompression job keeps the module-art queue busy (its last module waits for
// the job): Start pressed meanwhile is not seen; once the queue is idle the picture stays
// until Start is pressed again.
TEST(SecondTitleIntro, FirstPictureIgnoresStartWhileTheModuleArtQueueIsBusy) {
    constexpr uint32_t LONG_STREAM = 0x100000;
    lvm::build_level_rom();
    LzWriter w;
    for (uint32_t i = 0; i < 0x6000; i++) w.literal((uint8_t)i);
    w.end();
    lvm::poke_bytes(LONG_STREAM, w.bytes);
    lvm::reset_level_machine();
    fixture_ram_write8(GAME_MODE, 0x04);
    fixture_ram_write8(CONSOLE_VERSION, 0x80);
    fixture_ram_write32(RAM_DECOMP_JOBS, LONG_STREAM);
    fixture_ram_write32(RAM_DECOMP_JOBS + 4, 0xFF0000);
    fixture_ram_write16(RAM_DECOMP_COUNT, 1);
    fixture_ram_write8(MODULE_ART_STATE, 0x81);
    fixture_ram_write16(SCREEN_TIMER, 5000);
    glue_restart_game_fiber(0x00520C);
    vbt::g_pad1_held = 1u << CONTROLLER_BUTTON_START;
    lvm::run_frame();
    lvm::run_frame();
    vbt::g_pad1_held = 0;
    EXPECT_NE(fixture_ram_read8(MODULE_ART_STATE), 0) << "the job spans frames";
    int frames = 2;
    while (fixture_ram_read8(MODULE_ART_STATE) != 0 && frames < 300) {
        lvm::run_frame();
        frames++;
    }
    ASSERT_EQ(fixture_ram_read8(MODULE_ART_STATE), 0);
    for (int frame = 0; frame < 3; frame++) lvm::run_frame();
    EXPECT_EQ(fixture_ram_read32(OBJECT_SLOTS), 0u) << "the early Start was not seen";
    vbt::g_pad1_held = 1u << CONTROLLER_BUTTON_START;
    lvm::run_frame();
    lvm::run_frame();
    vbt::g_pad1_held = 0;
    EXPECT_NE(fixture_ram_read32(OBJECT_SLOTS), 0u) << "Start once the queue is idle";
}

// The scene's timer is 1080 frames, 900 on a 50 Hz console; the first three objects are
// installed, three lives set, the fade toward the scene's palette armed.
TEST(SecondTitleIntro, SceneSetUpAtSixtyAndFiftyHertz) {
    for (uint8_t console : {0x80, 0xC0}) {
        start_at(0x00520C, console);
        fixture_ram_write16(SCREEN_TIMER, 0);
        for (int frame = 0; frame < 3; frame++) lvm::run_frame();
        uint16_t full = console & 0x40 ? 900 : 1080;
        uint16_t timer = fixture_ram_read16(SCREEN_TIMER);
        EXPECT_LE(timer, full) << console;
        EXPECT_GE(timer, full - 3) << console;
        // The three scene objects, each past its first frame.
        EXPECT_EQ(fixture_ram_read32(OBJECT_SLOTS), 0x00565Au);
        EXPECT_EQ(fixture_ram_read32(TITLE_SLOT_1), 0x0057A2u);
        EXPECT_EQ(fixture_ram_read32(TITLE_SLOT_2), 0x00587Cu);
        EXPECT_EQ(fixture_ram_read8(LIVES), 3);
        EXPECT_EQ(fixture_ram_read16(FADE_FIRST), 0x003F);
        EXPECT_LT(fixture_ram_read16(FADE_STEPS_LEFT), 22);
        EXPECT_EQ(fixture_ram_read16(PALETTE_TARGET + 2 * 63), 0x0200 + 126);
        EXPECT_EQ(fixture_ram_read8(VINT_ROUTINE), 0x1A);
    }
}

// The first picture's timer: 180 frames, 150 at 50 Hz; palette lines 0, 2 and 3 of the
// target are white on black.
TEST(SecondTitleIntro, FirstPictureTimerAndTargetPalette) {
    for (uint8_t console : {0x80, 0xC0}) {
        lvm::build_level_rom();
        for (uint32_t i = 0; i < 16; i++) fixture_rom_poke16(TITLE_FIRST_COLOURS + 2 * i, (uint16_t)(0x0A00 + i));
        lvm::reset_level_machine();
        fixture_ram_write8(CONSOLE_VERSION, console);
        fixture_ram_write8(GAME_MODE, 0x04);
        A1 = PALETTE_TARGET;
        D1 = 3;
        glue_restart_game_fiber(0x0051BC);
        lvm::run_frame();
        // The fade-in has begun; the timer counts down once a frame from its start value.
        uint16_t full = console & 0x40 ? 150 : 180;
        EXPECT_LE(fixture_ram_read16(SCREEN_TIMER), full);
        EXPECT_GE(fixture_ram_read16(SCREEN_TIMER), full - 1);
        for (uint32_t line = 0; line < 4; line++)
            for (uint32_t i = 0; i < 16; i++) {
                uint16_t want = line == 1 ? (uint16_t)(0x0A00 + i) : (i == 0 ? 0 : 0x0EEE);
                EXPECT_EQ(fixture_ram_read16(PALETTE_TARGET + 32 * line + 2 * i), want) << line << " " << i;
            }
    }
}

}  // namespace
