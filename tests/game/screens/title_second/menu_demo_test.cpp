// The second title screen's exits: the menu phase's tests (the timer before Start, the
// choice, A held with the extra entry), the new-game and demo counters, the demo cycle and
// zone table with the restart record of zone 7; and the skip into the final scene.
#include <gtest/gtest.h>

#include "game/common_objects/ram.h"
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/save/ram.h"
#include "game/screens/ram.h"
#include "game/screens/title_second/ram.h"
#include "tests/game/level/level_mode_fixture.h"
#include "tests/support/new_game_counters.h"

namespace {

void reset_menu() {
    lvm::build_level_rom();
    for (uint32_t i = 0; i < 16; i++) fixture_rom_poke16(TITLE_FINAL_COLOURS + 2 * i, (uint16_t)(0x0E00 + i));
    lvm::reset_level_machine();
}

void dirty_counters() {
    dirty_new_game_counters();
    fixture_ram_write16(REQUESTED_PLAYER_MODE, 2);
    fixture_ram_write32(PROGRESS_BITS, 0x12345678);
    fixture_ram_write32(SAVE_SLOT_PTR, 0xFFE6AC);
    for (uint32_t a = 0xFFFFB0; a <= 0xFFFFB8; a++) fixture_ram_write8(a, 2);
}

// The menu frame's end, with a menu object in slot 5 (an empty routine as its code).
TEST(SecondTitleMenu, TimerFirstThenTheChoiceDecidesTheMode) {
    struct Case {
        const char* what;
        uint16_t timer;
        uint8_t choice, extra, held;
        uint8_t mode;
        uint16_t player_mode;   // 0: left as it was (2)
        bool new_game_fields;
    };
    const Case cases[] = {
        {"timer out and Start: demo", 0, 1, 0, 0, 0x08, 2, false},
        {"choice 2", 5, 2, 0, 0, 0x28, 2, false},
        {"choice 3", 5, 3, 1, 0x40, 0x28, 2, false},
        {"choice 0", 5, 0, 0, 0, 0x0C, 1, true},
        {"choice 1", 5, 1, 0, 0, 0x0C, 3, true},
        {"A held without the extra entry", 5, 1, 0, 0x40, 0x0C, 3, true},
        {"A held with the extra entry", 5, 0, 1, 0x40, 0x28, 1, true},
        {"extra entry without A", 5, 0, 1, 0x20, 0x0C, 1, true},
    };
    for (const Case& c : cases) {
        reset_menu();
        dirty_counters();
        fixture_ram_write32(TITLE_SLOT_5, 0x004C4E);
        fixture_ram_write16(SCREEN_TIMER, c.timer);
        fixture_ram_write8(JOY_PRESS, 0x80);
        fixture_ram_write8(JOY_HELD, (uint8_t)(0x80 | c.held));
        fixture_ram_write8(TITLE_MENU_CHOICE, c.choice);
        fixture_ram_write8(TITLE_MENU_EXTRA, c.extra);
        fixture_ram_write16(DEMO_COUNTER, 4);
        fixture_call_result r = fixture_call(0x00539A);
        EXPECT_EQ(A7, r.a7_before) << c.what;
        EXPECT_EQ(fixture_ram_read8(GAME_MODE), c.mode) << c.what;
        expect_new_game_counters(c.what);
        if (c.timer == 0) {
            EXPECT_EQ(fixture_ram_read16(DEMO_COUNTER), 5) << c.what;
            EXPECT_EQ(fixture_ram_read8(CONTINUES), 4) << "a demo keeps the continues";
            continue;
        }
        EXPECT_EQ(fixture_ram_read8(CONTINUES), 0) << c.what;
        EXPECT_EQ(fixture_ram_read16(REQUESTED_PLAYER_MODE), c.player_mode) << c.what;
        if (c.new_game_fields) {
            EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0700) << c.what;
            EXPECT_EQ(fixture_ram_read16(APPARENT_ZONE_ACT), 0x0700) << c.what;
            EXPECT_EQ(fixture_ram_read16(SAVED_ZONE_ACT), 0x0700) << c.what;
            EXPECT_EQ(fixture_ram_read32(SAVE_SLOT_PTR), 0u) << c.what;
            EXPECT_EQ(fixture_ram_read32(PROGRESS_BITS), 0u) << c.what;
            for (uint32_t a = 0xFFFFB0; a <= 0xFFFFB8; a++) EXPECT_EQ(fixture_ram_read8(a), 0) << c.what;
        } else {
            EXPECT_EQ(fixture_ram_read32(SAVE_SLOT_PTR), 0xFFE6ACu) << c.what;
            EXPECT_EQ(fixture_ram_read8(0xFFFFB8), 2) << c.what;
        }
    }
}

TEST(SecondTitleMenu, NoStartKeepsTheScreen) {
    // Without Start the frame loops: run on the game fiber for a few frames.
    reset_menu();
    fixture_ram_write8(GAME_MODE, 0x04);
    fixture_ram_write32(TITLE_SLOT_5, 0x004C4E);
    fixture_ram_write16(SCREEN_TIMER, 200);
    glue_restart_game_fiber(0x00537C);
    for (int frame = 0; frame < 4; frame++) lvm::run_frame();
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x04);
    EXPECT_LT(fixture_ram_read16(SCREEN_TIMER), 200);
}

TEST(SecondTitleDemo, CycleZoneTableAndRestartRecord) {
    struct Case { uint16_t counter; uint16_t entry; uint16_t played, next; uint8_t mode; };
    const Case cases[] = {
        {0, 0x0700, 3, 4, 0x08}, {1, 0x0700, 3, 4, 0x08}, {2, 0x0700, 3, 4, 0x08},
        {3, 0x0201, 3, 4, 0x08}, {6, 0x0500, 6, 3, 0x08}, {5, 0x8003, 5, 6, 0x34},
        {9, 0x0700, 9, 3, 0x08},
    };
    for (const Case& c : cases) {
        lvm::build_level_rom();
        for (uint32_t i = 0; i < 8; i++) fixture_rom_poke16(DEMO_ZONE_TABLE + 2 * i, 0x0100);
        fixture_rom_poke16(DEMO_ZONE_TABLE + 2 * (c.played & 7), c.entry);
        lvm::reset_level_machine();
        dirty_counters();
        fixture_ram_write16(DEMO_COUNTER, c.counter);
        fixture_ram_write8(CHECKPOINT_STATE, 0);
        fixture_ram_write16(SAVED_PLAYER_X, 0x1111);
        fixture_call_result r = fixture_call(0x00546C);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(fixture_ram_read16(DEMO_INDEX), c.played) << c.counter;
        EXPECT_EQ(fixture_ram_read16(DEMO_COUNTER), c.next) << c.counter;
        EXPECT_EQ(fixture_ram_read8(GAME_MODE), c.mode) << c.counter;
        EXPECT_EQ(fixture_ram_read16(DEMO_NUMBER), 1);
        expect_new_game_counters("demo");
        EXPECT_EQ(fixture_ram_read8(CONTINUES), 4);
        EXPECT_EQ(fixture_ram_read32(SAVE_SLOT_PTR), 0xFFE6ACu);
        EXPECT_EQ(fixture_ram_read16(REQUESTED_PLAYER_MODE), 2);
        if (c.mode == 0x34) {
            EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0703) << "zone byte 7, act kept";
            EXPECT_EQ(fixture_ram_read16(APPARENT_ZONE_ACT), c.entry);
            EXPECT_EQ(fixture_ram_read8(MODE34_ENTRY), 1);
            EXPECT_EQ(fixture_ram_read8(SPECIAL_MODE_FLAG), 1);
            for (uint32_t a = 0xFFFFB0; a <= 0xFFFFB8; a++) EXPECT_EQ(fixture_ram_read8(a), 0);
        } else {
            EXPECT_EQ(fixture_ram_read16(ZONE_ACT), c.entry);
            EXPECT_EQ(fixture_ram_read16(SAVED_ZONE_ACT), c.entry);
            EXPECT_EQ(fixture_ram_read8(0xFFFFB8), 2) << "items kept";
        }
        if (c.entry == 0x0700) {
            EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_X), 0x06F4);
            EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_Y), 0x09EC);
            EXPECT_EQ(fixture_ram_read8(CHECKPOINT_STATE), 1);
            EXPECT_EQ(fixture_ram_read8(SAVED_CHECKPOINT_STATE), 1);
            EXPECT_EQ(fixture_ram_read16(SAVED_BG_STATE), 0x0700);
            EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_ART), 0x0680);
            EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_LAYER), 0x0C0D);
            EXPECT_EQ(fixture_ram_read16(SAVED_CAMERA_MAX_Y), 0x0AA0);
            EXPECT_EQ(fixture_ram_read16(SAVED_CAMERA_X), 0x0680);
            EXPECT_EQ(fixture_ram_read16(SAVED_CAMERA_Y), 0x098C);
            EXPECT_EQ(fixture_ram_read16(SAVED_WATER_LEVEL), 0x1000);
        } else {
            EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_X), 0x1111) << "no restart record";
            EXPECT_EQ(fixture_ram_read8(CHECKPOINT_STATE), 0);
        }
    }
}

// Start during the intro once the fade is over: the final state of the scene in one frame.
TEST(SecondTitleSkip, PutsTheSceneInItsFinalState) {
    reset_menu();
    fixture_ram_write8(GAME_MODE, 0x04);
    fixture_ram_write16(SCREEN_EVENT_ROUTINE, 1);
    fixture_ram_write16(SCREEN_SHAKE, 12);
    fixture_ram_write16(SCREEN_TIMER, 500);
    glue_restart_game_fiber(0x0052F0);
    lvm::run_frame();
    lvm::run_frame();
    EXPECT_EQ(fixture_ram_read32(OBJECT_SLOTS), 0x00576Eu);
    EXPECT_EQ(fixture_ram_read32(TITLE_SLOT_3), 0x0058A8u);
    EXPECT_EQ(fixture_ram_read8(TITLE_SLOT_3 + OBJ_ANIM_TIMER), 30);
    EXPECT_EQ(fixture_ram_read32(TITLE_SLOT_1), 0x005802u);
    EXPECT_EQ(fixture_ram_read16(TITLE_SLOT_1 + OBJ_HOME_X), 0x140);
    EXPECT_EQ(fixture_ram_read16(TITLE_SLOT_1 + OBJ_HOME_Y), 0x70);
    EXPECT_EQ(fixture_ram_read16(SCREEN_EVENT_ROUTINE), 3);
    EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE), 0);
    EXPECT_EQ(fixture_ram_read16(CAMERA_Y), 0x100);
    EXPECT_EQ(fixture_ram_read16(TITLE_PLANE_B_Y), 0x100);
    EXPECT_EQ(fixture_ram_read16(VSCROLL_PLANE_B), 0x100);
    for (uint32_t i = 0; i < 16; i++) {
        EXPECT_EQ(fixture_ram_read16(PALETTE_LINE_1 + 2 * i), 0x0E00 + i);
        EXPECT_EQ(fixture_ram_read16(PALETTE_TARGET_LINE_1 + 2 * i), 0x0E00 + i);
    }
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x04) << "the menu waits for its objects";
}

TEST(SecondTitleSkip, NotWhileTheSceneFades) {
    reset_menu();
    fixture_ram_write8(GAME_MODE, 0x04);
    fixture_ram_write16(FADE_STEPS_LEFT, 10);
    fixture_ram_write8(JOY_PRESS, 0x80);
    glue_restart_game_fiber(0x0052F0);
    lvm::run_frame();
    EXPECT_EQ(fixture_ram_read32(OBJECT_SLOTS), 0u);
    EXPECT_EQ(fixture_ram_read32(TITLE_SLOT_3), 0u);
    EXPECT_EQ(fixture_ram_read16(SCREEN_EVENT_ROUTINE), 0);
}

}  // namespace
