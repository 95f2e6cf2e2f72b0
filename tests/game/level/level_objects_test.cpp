// Level-start objects and player placement, called by address with the slots and the
// restart state set by the test.
#include <gtest/gtest.h>

#include "tests/game/level/level_mode_fixture.h"

using namespace lvm;

namespace {

constexpr uint32_t SLOT5 = 0xFFB172;
constexpr uint32_t SLOT98 = 0xFFCC54;
constexpr uint32_t SLOT99 = 0xFFCC9E;
constexpr uint32_t SLOT100 = 0xFFCCE8;

void place(uint16_t zone_act, uint16_t player_mode, uint8_t checkpoint = 0) {
    build_level_rom();
    for (uint32_t i = 0; i < 16; i++) fixture_rom_poke16(SPLIT_SCREEN_PALETTE + 2 * i, (uint16_t)(0x0E00 + i));
    reset_level_machine();
    fixture_ram_write16(ZONE_ACT, zone_act);
    fixture_ram_write16(PLAYER_MODE, player_mode);
    fixture_ram_write8(CHECKPOINT_STATE, checkpoint);
    fixture_ram_write16(PLAYER_1 + OBJ_X, 0x0100);
    fixture_ram_write16(PLAYER_1 + OBJ_Y, 0x0200);
    fixture_ram_write8(HUD_RINGS_SPRITES_ON, 1);
    fixture_ram_write8(HUD_TIMER_RUNNING, 1);
    fixture_ram_write16(PARTNER_AI_ROUTINE, 0x55);
}

fixture_call_result run() {
    fixture_call_result r = fixture_call(0x0067EE);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(fixture_ram_read32(FIXED_SLOT_2), 0x006C2Cu);
    return r;
}

}  // namespace

TEST(LevelObjects, CharactersByPlayerMode) {
    struct Case {
        uint16_t mode;
        uint32_t slot0, slot1, s98, s99, s100;
        uint16_t p1_y, p2_x, p2_y, partner;
    };
    const Case cases[] = {
        {0, 0x010A94, 0x01365C, 0x018B3E, 0x018B3E, 0x0194CE, 0x200, 0x0E0, 0x204, 0},
        {1, 0x010A94, 0, 0x018B3E, 0, 0x0194CE, 0x200, 0, 0, 0x55},
        {2, 0x01365C, 0, 0, 0x018B3E, 0, 0x204, 0, 0, 0},
        {3, 0x016444, 0, 0x018B3E, 0, 0, 0x200, 0, 0, 0x55},
    };
    for (const Case& c : cases) {
        place(0x0200, c.mode, 1);
        run();
        EXPECT_EQ(fixture_ram_read32(PLAYER_1), c.slot0) << c.mode;
        EXPECT_EQ(fixture_ram_read32(PLAYER_2), c.slot1) << c.mode;
        EXPECT_EQ(fixture_ram_read32(SLOT98), c.s98) << c.mode;
        EXPECT_EQ(fixture_ram_read32(SLOT99), c.s99) << c.mode;
        EXPECT_EQ(fixture_ram_read32(SLOT100), c.s100) << c.mode;
        EXPECT_EQ(fixture_ram_read16(SLOT100 + 0x42), c.s100 ? 0xB000 : 0) << c.mode;
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_Y), c.p1_y) << c.mode;
        EXPECT_EQ(fixture_ram_read16(PLAYER_2 + OBJ_X), c.p2_x) << c.mode;
        EXPECT_EQ(fixture_ram_read16(PLAYER_2 + OBJ_Y), c.p2_y) << c.mode;
        EXPECT_EQ(fixture_ram_read16(PARTNER_AI_ROUTINE), c.partner) << c.mode;
    }
}

TEST(LevelObjects, StartScenesOnAFreshStart) {
    struct Case {
        uint16_t zone_act;
        uint16_t mode;
        uint32_t slot5;
        uint8_t p1_anim;
        bool p1_air;
        uint32_t slot1;
    };
    const Case cases[] = {
        {0x0000, 0, 0x067472, 0, false, 0x01365C},
        {0x0000, 2, 0, 0, false, 0},
        {0x0100, 3, 0, 0x21, true, 0},
        {0x0300, 1, 0, 0, false, 0x01365C},    // a partner at the lead's place
        {0x0300, 3, 0x044A0C, 0, false, 0},
        {0x0300, 0, 0, 0, false, 0x01365C},
        {0x0500, 1, 0x0396E4, 0, false, 0},
        {0x0500, 2, 0x039B66, 0, false, 0},
        {0x0500, 3, 0, 0, false, 0},
        {0x0600, 1, 0x039A40, 0, false, 0},
        {0x0700, 3, 0, 0x1B, true, 0},
        {0x0800, 0, 0x041FEE, 2, true, 0x01365C},
        {0x0900, 1, 0, 0x1B, true, 0},
        {0x0900, 3, 0x044A0C, 0, false, 0},
        {0x0B00, 1, 0x044A0C, 0, false, 0},
        {0x1601, 1, 0x044A0C, 0, false, 0},
    };
    for (const Case& c : cases) {
        place(c.zone_act, c.mode);
        run();
        EXPECT_EQ(fixture_ram_read32(SLOT5), c.slot5) << std::hex << c.zone_act << " mode " << c.mode;
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_ANIM), c.p1_anim) << std::hex << c.zone_act << " mode " << c.mode;
        EXPECT_EQ((fixture_ram_read8(PLAYER_1 + OBJ_STATUS) & 2) != 0, c.p1_air) << std::hex << c.zone_act;
        EXPECT_EQ(fixture_ram_read32(PLAYER_2), c.slot1) << std::hex << c.zone_act << " mode " << c.mode;
    }
    // Details: zone 0 act 0 turns the HUD sprites off; 0x0100 in mode 3 starts animation
    // 0x21 at position 1; the mode-1 partner of 0x0300 stands on the lead.
    place(0x0000, 1);
    run();
    EXPECT_EQ(fixture_ram_read8(HUD_RINGS_SPRITES_ON), 0);
    place(0x0000, 2);
    run();
    EXPECT_EQ(fixture_ram_read8(HUD_RINGS_SPRITES_ON), 1);
    place(0x0100, 3);
    run();
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_PREV_ANIM), 0x21);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_ANIM_FRAME), 1);
    place(0x0300, 1);
    run();
    EXPECT_EQ(fixture_ram_read16(PLAYER_2 + OBJ_X), 0x100);
    EXPECT_EQ(fixture_ram_read16(PLAYER_2 + OBJ_Y), 0x200);
    EXPECT_EQ(fixture_ram_read16(PARTNER_AI_ROUTINE), 0);
    place(0x0700, 1);
    fixture_ram_write16(BOOT_CONFIG, 1);
    run();
    EXPECT_EQ(fixture_ram_read32(PLAYER_2), 0u) << "no partner with the attached cartridge";
    place(0x0500, 1, 1);
    run();
    EXPECT_EQ(fixture_ram_read32(SLOT5), 0u) << "no scene on a restart";
}

TEST(LevelObjects, ItemEffectRestoredFromTheSavedBytes) {
    struct Case {
        uint16_t zone_act;
        uint8_t state_c, status2;
        uint32_t effect;
        uint8_t secondary;
        uint8_t state_c_after, status2_after;
    };
    const Case cases[] = {
        {0x0200, 0x20, 0x10, 0x0196C2, 0xA1, 0x00, 0x10},
        {0x0200, 0x00, 0x10, 0x0195A6, 0x91, 0x00, 0x00},
        {0x0200, 0x40, 0x00, 0x0198BE, 0xC1, 0x00, 0x00},
        {0x0200, 0x8F, 0x0F, 0x0194CE, 0xF0, 0x00, 0x00},   // no kind: the default stays
        {0x0D01, 0x20, 0x00, 0x0194CE, 0xF0, 0x20, 0x00},   // skipped zones
        {0x1200, 0x20, 0x00, 0x0194CE, 0xF0, 0x20, 0x00},
        {0x1300, 0x20, 0x00, 0x0196C2, 0xA1, 0x00, 0x00},
    };
    for (const Case& c : cases) {
        place(c.zone_act, 1, 1);
        fixture_ram_write8(SAVED_STATE_C, c.state_c);
        fixture_ram_write8(SAVED_PLAYER_STATUS2, c.status2);
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS_SECONDARY, 0xF0);
        run();
        EXPECT_EQ(fixture_ram_read32(SLOT100), c.effect) << std::hex << c.zone_act << " " << (int)c.state_c;
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_STATUS_SECONDARY), c.secondary) << std::hex << (int)c.state_c;
        EXPECT_EQ(fixture_ram_read8(SAVED_STATE_C), c.state_c_after) << std::hex << (int)c.state_c;
        EXPECT_EQ(fixture_ram_read8(SAVED_PLAYER_STATUS2), c.status2_after) << std::hex << (int)c.state_c;
    }
}

TEST(LevelObjects, SplitScreenBonusAreaAndZone1400) {
    for (uint8_t screen_state : {0, 1}) {
        place(0x0200, 0);
        fixture_ram_write16(SPLIT_SCREEN, 1);
        fixture_ram_write8(SPLIT_CHAR_P1, 2);
        fixture_ram_write8(SPLIT_CHAR_P2, 1);
        fixture_ram_write8(SCREEN_STATE, screen_state);
        fixture_ram_write32(PLAYER_2, 0x00ABCDEF);
        run();
        EXPECT_EQ(fixture_ram_read32(PLAYER_1), 0x0105C4u) << "character 2 takes character 0's entry";
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_CHAR_ID), 2);
        EXPECT_EQ(fixture_ram_read16(PLAYER_2 + OBJ_X), 0x100);
        EXPECT_EQ(fixture_ram_read32(SLOT98), 0x018F86u);
        EXPECT_EQ(fixture_ram_read32(PLAYER_2), screen_state ? 0x013102u : 0x00ABCDEFu);
        EXPECT_EQ(fixture_ram_read32(SLOT99), screen_state ? 0x018F86u : 0u);
        EXPECT_EQ(fixture_ram_read16(PALETTE_TARGET + 0x20), 0x0E00);
        EXPECT_EQ(fixture_ram_read16(PALETTE_TARGET + 0x3E), 0x0E0F);
    }
    // Zone 21 wins over the split screen.
    place(0x1500, 0);
    fixture_ram_write16(SPLIT_SCREEN, 1);
    run();
    EXPECT_EQ(fixture_ram_read32(PLAYER_1), 0x04B958u);
    EXPECT_EQ(fixture_ram_read8(CAMERA_FROZEN), 0xFF);
    EXPECT_EQ(fixture_ram_read16(PALETTE_TARGET + 0x20), 0);
    EXPECT_EQ(fixture_ram_read8(HUD_TIMER_RUNNING), 0);
    // Zone/act 0x1400: its object and the saved rings.
    place(0x1400, 1, 1);
    fixture_ram_write16(SAVED_RINGS, 77);
    fixture_ram_write8(SAVED_RING_AWARD_FLAGS, 2);
    run();
    EXPECT_EQ(fixture_ram_read32(SLOT5), 0x049EEEu);
    EXPECT_EQ(fixture_ram_read16(SLOT5 + OBJ_X), 120);
    EXPECT_EQ(fixture_ram_read16(SLOT5 + OBJ_Y), 0x0F30);
    EXPECT_EQ(fixture_ram_read16(RINGS), 77);
    EXPECT_EQ(fixture_ram_read8(RING_AWARD_FLAGS), 2);
    EXPECT_EQ(fixture_ram_read8(HUD_RINGS_UPDATE), 1);
    EXPECT_EQ(fixture_ram_read8(HUD_TIMER_RUNNING), 0);
}

TEST(LevelObjects, TouchListResetObject) {
    build_level_rom();
    reset_level_machine();
    fixture_ram_write16(TOUCH_LIST, 0x0010);
    fixture_call(0x006C2C);
    EXPECT_EQ(fixture_ram_read16(TOUCH_LIST), 0);
}
