// The no-save panel: the player-mode choice with its wrap and sound, the blinking marker,
// the frames in which it takes no input, and a game started without a save slot.
#include <gtest/gtest.h>

#include "tests/game/screens/save_slots/slot_start_fixture.h"

using namespace ssb;

namespace {

constexpr uint32_t PANEL = OBJECT_SLOTS + 3 * OBJECT_SLOT_SIZE;

class NoSavePanel : public ::testing::Test {
protected:
    void SetUp() override {
        build_rom();
        reset();
        fixture_ram_write8(SLOT_SELECTOR_POS, 0);
    }
    void frame(int buttons) {
        fixture_ram_write8(JOY_PRESS, (uint8_t)buttons);
        call(0x00D30C, PANEL);
    }
};

// Up steps on (3 wraps to 0), down back (0 wraps to 3), up wins over down; a change plays
// 0x5B; nothing moves while the selector's move timer runs.
TEST_F(NoSavePanel, PlayerModeChoice) {
    struct Case { uint16_t mode; uint8_t buttons; uint16_t timer; uint16_t want; bool sound; };
    const Case cases[] = {
        {3, PAD_UP, 0, 0, true},    {0, PAD_DOWN, 0, 3, true},   {1, PAD_UP | PAD_DOWN, 0, 2, true}, {2, PAD_DOWN, 0, 1, true},
        {1, 0, 0, 1, false},    {1, PAD_UP, 5, 1, false},    {1, PAD_LEFT | PAD_RIGHT, 0, 1, false},
    };
    for (const Case& c : cases) {
        SetUp();
        fixture_ram_write16(NO_SAVE_PLAYER_MODE, c.mode);
        fixture_ram_write16(SELECTOR_MOVE_TIMER, c.timer);
        frame(c.buttons);
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " buttons " << int(c.buttons));
        EXPECT_EQ(fixture_ram_read16(NO_SAVE_PLAYER_MODE), c.want);
        EXPECT_EQ(fixture_ram_read8(PANEL + OBJ_MAPPING_FRAME), c.want + 4);
        EXPECT_EQ(sound(), c.sound ? 0x5B : 0);
        EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0);
        EXPECT_EQ(fixture_ram_read8(PANEL + SUB1_FRAME), 0x0F);
    }
}

// The marker shows for 16 frames and hides for 16; the panel is placed on the strip.
TEST_F(NoSavePanel, MarkerBlinksAndPanelIsPlaced) {
    fixture_ram_write16(PANEL + STRIP_X, 0x120);
    fixture_ram_write16(PANEL + OBJ_Y, 0xE0);
    fixture_ram_write16(PLANE_A_X, 0x20);
    for (uint16_t frame_count : {0x00, 0x0F, 0x10, 0x1F, 0x20, 0x31}) {
        fixture_ram_write16(LEVEL_FRAME_WORD, frame_count);
        frame(0);
        EXPECT_EQ(fixture_ram_read16(PANEL + OBJ_SUB_SPRITE_COUNT), (frame_count & 0x10) ? 1 : 0) << frame_count;
        EXPECT_EQ(fixture_ram_read16(PANEL + OBJ_X), 0x100);
        EXPECT_EQ(fixture_ram_read16(PANEL + SUB1_Y), 0xE0);
    }
}

// Elsewhere, gliding, or in erase mode: no marker, no choice, no start.
TEST_F(NoSavePanel, InactiveAwayFromPositionZeroWhileGlidingOrErasing) {
    struct Case { uint8_t pos; uint16_t step, erase; };
    for (Case c : {Case{1, 0, 0}, Case{9, 0, 0}, Case{0, 8, 0}, Case{0, 0xFFF8, 0}, Case{0, 0, 0xFF00}}) {
        for (uint8_t buttons : {PAD_START, PAD_UP}) {
            SetUp();
            fixture_ram_write8(SLOT_SELECTOR_POS, c.pos);
            fixture_ram_write16(SELECTOR_STEP, c.step);
            fixture_ram_write16(EVENT_SCRATCH_O, c.erase);
            fixture_ram_write16(NO_SAVE_PLAYER_MODE, 2);
            fixture_ram_write16(LEVEL_FRAME_WORD, 0x10);
            fixture_ram_write16(PANEL + OBJ_SUB_SPRITE_COUNT, 1);
            frame(buttons);
            SCOPED_TRACE(testing::Message() << int(c.pos) << " " << c.step << " " << c.erase << " " << int(buttons));
            EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0);
            EXPECT_EQ(fixture_ram_read16(NO_SAVE_PLAYER_MODE), 2);
            EXPECT_EQ(fixture_ram_read8(PANEL + OBJ_MAPPING_FRAME), 6);
            EXPECT_EQ(fixture_ram_read16(PANEL + OBJ_SUB_SPRITE_COUNT), 0);
            EXPECT_EQ(sound(), 0);
        }
    }
}

// A start button begins a game without a save slot at zone 0, with the choice as it was
// (an up pressed in the same frame is not looked at) and fresh counters.
TEST_F(NoSavePanel, StartWithoutSaveSlot) {
    for (int buttons : {int(PAD_START), int(PAD_A), PAD_C | PAD_UP}) {
        SetUp();
        fixture_ram_write16(NO_SAVE_PLAYER_MODE, 3);
        fixture_ram_write32(SAVE_SLOT_PTR, 0xFFFFE6AC);
        dirty_progress();
        frame(buttons);
        SCOPED_TRACE(buttons);
        expect_fresh_game();
        EXPECT_EQ(fixture_ram_read16(REQUESTED_PLAYER_MODE), 3);
        EXPECT_EQ(fixture_ram_read16(NO_SAVE_PLAYER_MODE), 3);
        EXPECT_EQ(sound(), 0);
        EXPECT_EQ(fixture_ram_read32(SAVE_SLOT_PTR), 0u);
        EXPECT_TRUE(save_ram_untouched());
    }
}

}  // namespace
