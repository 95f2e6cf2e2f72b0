// The level select run whole on the game fiber: the set-up's screen (planes, background,
// the list built from the names, the digits, palette and music), what it clears and what
// it keeps, and the frame loop's highlighted line, input and Start on either pad.
#include <gtest/gtest.h>

#include "game/level/ram.h"
#include "game/save/ram.h"
#include "game/screens/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "tests/game/screens/level_select/level_select_fixture.h"

using namespace lsel;

namespace {

uint32_t g_pads[2];   // core button bits held on pads 1 and 2
bool both_pads(void*, uint8_t player, uint8_t button) { return player < 2 && ((g_pads[player] >> button) & 1); }

class LevelSelectMode : public ::testing::Test {
protected:
    vbt::ScratchDir scratch;
    void TearDown() override { end_sound_log(); }

    void start(uint16_t line) {
        build_rom();
        poke_zone_word(0x05, 0x5555);
        poke_zone_word(0x06, 0x0301);
        reset_machine();
        vbt::g_callbacks.input_requested = both_pads;
        g_pads[0] = g_pads[1] = 0;
        fixture_ram_write8(GAME_MODE, 0x28);
        fixture_ram_write16(LEVEL_SELECT_LINE, line);
        fixture_ram_write16(SOUND_TEST_VALUE, 0x3C);
        fixture_ram_write16(REQUESTED_PLAYER_MODE, 2);
        fixture_ram_write16(ZONE_ACT, 0x0501);
        fixture_ram_write16(PLAYER_MODE, 0x55);
        fixture_ram_write16(LEVEL_SELECT_WORD_FF02, 0x55);
        fixture_ram_write8(HUD_RINGS_SPRITES_ON, 1);
        fixture_ram_write16(OBJECT_SCRIPT_STATE, 0x1234);
        fixture_ram_write32(CAMERA_X, 0x00100000);
        fixture_ram_write32(CAMERA_Y, 0x00200000);
        fixture_ram_write32(SAVE_SLOT_PTR, 0xFFE6AC);
        fixture_ram_write32(PROGRESS_BITS, 0x12345678);
        fixture_ram_write8(CHECKPOINT_STATE, 1);
        fixture_ram_write8(SPECIAL_RETURN_FLAG, 1);
        fixture_ram_write8(SPECIAL_EXIT_CHOICE, 1);
        fixture_ram_write16(TITLE_WORD_FFE4, 1);
        fixture_ram_write16(BUTTON_SEQUENCE_INDEX, 1);
        fixture_ram_write16(SPLIT_SCREEN, 0);
        glue_restart_game_fiber(0x007A74);
        for (int frame = 0; frame < 60; frame++) lvm::run_frame();
    }

    // One frame with these buttons held, then one with none.
    void tap(int pad, uint32_t buttons) {
        g_pads[pad] = buttons;
        lvm::run_frame();
        g_pads[pad] = 0;
        lvm::run_frame();
    }
};

uint16_t map_at(uint32_t row, uint32_t cell) { return fixture_ram_read16(LEVEL_SELECT_MAP + row * 80 + 2 * cell); }
uint16_t plane_a_at(uint32_t row, uint32_t cell) { return vbt::vram_word(0xC000 + row * 128 + 2 * cell); }

}  // namespace

// The list: each name's tiles, then its digit 1 after the 15-cell field (further right for
// a longer name) with the digit 2 below; the last name has tile 0x1A and nothing below;
// the digits 3 and 4 in column 37.
TEST_F(LevelSelectMode, SetUpBuildsTheList) {
    start(0x02);
    for (uint32_t k = 0; k < 17; k++) {
        uint32_t row = name_row(k), first = name_column_byte(k) / 2, n = name_count(k);
        for (uint32_t i = 0; i <= n; i++) EXPECT_EQ(map_at(row, first + i), 0x40 + k + i) << "name " << k;
        uint32_t digit = first + (n < 15 ? 15 : n + 1);
        EXPECT_EQ(map_at(row, digit - 1), n >= 14 ? 0x40 + k + n : 0) << "name " << k;
        EXPECT_EQ(map_at(row, digit), k == 16 ? 0x1A : 0x11) << "name " << k;
        EXPECT_EQ(map_at(row + 1, digit), k == 16 ? 0 : 0x12) << "name " << k;
    }
    EXPECT_EQ(map_at(4, 37), 0x13);
    EXPECT_EQ(map_at(5, 37), 0x14);

    // Plane A holds the list, the current line (2: row 4 from column 1) highlighted.
    EXPECT_EQ(vbt::vdp().plane_a, 0xC000u);
    EXPECT_EQ(vbt::vdp().plane_b, 0xE000u);
    EXPECT_EQ(plane_a_at(2, 1), 0x0040);
    EXPECT_EQ(plane_a_at(2, 16), 0x0011);
    EXPECT_EQ(plane_a_at(4, 1), 0x6041);
    EXPECT_EQ(plane_a_at(4, 15), 0x604F);
    EXPECT_EQ(plane_a_at(4, 16), 0x0011);
    EXPECT_EQ(plane_a_at(20, 16), 0x001A);
    // Plane B holds the background map with palette line 3.
    for (uint32_t i = 0; i < 16; i++) EXPECT_EQ(vbt::vram_word(0xE000 + 2 * i), 0x6005) << i;
}

// Digits: the sound-test value drawn plain by the set-up, the player-mode number by the
// loop; what the set-up clears; what survives from the last visit; the music.
TEST_F(LevelSelectMode, SetUpDigitsClearsAndKeeps) {
    start(0x02);
    EXPECT_EQ(vbt::vram_word(SOUND_TEST_DIGITS), 0x0013);
    EXPECT_EQ(vbt::vram_word(SOUND_TEST_DIGITS + 2), 0x0020);
    EXPECT_EQ(vbt::vram_word(PLAYER_MODE_DIGITS), 0x6010);
    EXPECT_EQ(vbt::vram_word(PLAYER_MODE_DIGITS + 2), 0x6012);

    EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0);
    EXPECT_EQ(fixture_ram_read16(PLAYER_MODE), 0);
    EXPECT_EQ(fixture_ram_read16(LEVEL_SELECT_WORD_FF02), 0);
    EXPECT_EQ(fixture_ram_read8(HUD_RINGS_SPRITES_ON), 0);
    EXPECT_EQ(fixture_ram_read32(CAMERA_X), 0u);
    EXPECT_EQ(fixture_ram_read32(CAMERA_Y), 0u);
    EXPECT_EQ(fixture_ram_read32(SAVE_SLOT_PTR), 0u);
    EXPECT_EQ(fixture_ram_read32(PROGRESS_BITS), 0u);
    EXPECT_EQ(fixture_ram_read8(CHECKPOINT_STATE), 0);
    EXPECT_EQ(fixture_ram_read8(SPECIAL_RETURN_FLAG), 0);
    EXPECT_EQ(fixture_ram_read8(SPECIAL_EXIT_CHOICE), 0);
    EXPECT_EQ(fixture_ram_read16(TITLE_WORD_FFE4), 0);
    EXPECT_EQ(fixture_ram_read16(BUTTON_SEQUENCE_INDEX), 0);

    EXPECT_EQ(fixture_ram_read16(LEVEL_SELECT_LINE), 0x02);
    EXPECT_EQ(fixture_ram_read16(SOUND_TEST_VALUE), 0x3C);
    EXPECT_EQ(fixture_ram_read16(REQUESTED_PLAYER_MODE), 2);
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x28);
    EXPECT_EQ(sounds_at(MUSIC_MAILBOX), std::vector<uint8_t>{0x2F});

    // Palette 4 in the target with line 2 taken from the faded-out (black) working
    // palette; the fade-in brings the working palette to the target.
    for (uint32_t i = 0; i < 64; i++) {
        uint16_t expected = (i >= 32 && i < 48) ? 0 : (uint16_t)((0x222 + 2 * i) & 0x0EEE);
        EXPECT_EQ(fixture_ram_read16(PALETTE_TARGET + 2 * i), expected) << "colour " << i;
        EXPECT_EQ(fixture_ram_read16(PALETTE + 2 * i), expected) << "colour " << i;
    }
}

// The loop: down moves the highlight (the old line back to plain), Start on a 0x5555 line
// keeps the loop running, Start on pad 2 on a level line starts it.
TEST_F(LevelSelectMode, LoopHighlightsAndStartLeaves) {
    start(0x04);
    EXPECT_EQ(plane_a_at(6, 1), 0x6042);
    tap(0, 1u << CONTROLLER_BUTTON_DOWN);
    EXPECT_EQ(fixture_ram_read16(LEVEL_SELECT_LINE), 0x05);
    EXPECT_EQ(plane_a_at(6, 1), 0x0042);
    EXPECT_EQ(plane_a_at(7, 1), 0x6000);

    tap(0, 1u << CONTROLLER_BUTTON_START);
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x28) << "0x5555 does nothing";
    tap(0, 1u << CONTROLLER_BUTTON_DOWN);
    EXPECT_EQ(fixture_ram_read16(LEVEL_SELECT_LINE), 0x06) << "the loop goes on";

    tap(1, 1u << CONTROLLER_BUTTON_START);
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x0C);
    EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0301);
    EXPECT_EQ(fixture_ram_read16(PLAYER_MODE), 2);
}
