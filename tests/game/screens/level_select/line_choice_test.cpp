// Start on the level select, called at its entry with the line's word in the zone table:
// the exits to mode 0x00, the grid-map stage and a level with its fresh counters, the
// refusals by player mode, the attached cartridge's zone 0x0700 and its player mode 1.
// The jump back to the frame loop is caught by a stand-in at the loop's address.
#include <gtest/gtest.h>

#include "game/common_objects/ram.h"
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/system/ram.h"
#include "tests/game/players/player_fixture.h"
#include "tests/game/screens/level_select/level_select_fixture.h"
#include "tests/support/new_game_counters.h"

using namespace lsel;

namespace {

constexpr uint32_t FRAME_LOOP = 0x007C4A;
constexpr uint16_t LINE = 0x07;

int g_back_to_loop = 0;
uint32_t back_to_loop(uint32_t) {
    g_back_to_loop++;
    return 0;
}
std::vector<dispatch_entry> g_table;

class LineChoice : public ::testing::Test {
protected:
    vbt::ScratchDir scratch;
    void TearDown() override {
        end_sound_log();
        player::restore_program_table();
    }

    // Start on a line whose word is `word`.
    void choose(uint16_t word, uint16_t requested_mode, uint16_t cartridge, uint16_t debug = 0,
                uint16_t zone_before = 0) {
        build_rom();
        poke_zone_word(LINE, word);
        reset_machine();
        player::install_overrides(g_table, {{FRAME_LOOP, back_to_loop}});
        g_back_to_loop = 0;
        fixture_ram_write16(LEVEL_SELECT_LINE, LINE);
        fixture_ram_write16(REQUESTED_PLAYER_MODE, requested_mode);
        fixture_ram_write16(BOOT_CONFIG, cartridge);
        fixture_ram_write16(DEBUG_FLAGS, debug);
        fixture_ram_write8(GAME_MODE, 0x28);
        fixture_ram_write16(ZONE_ACT, zone_before);
        fixture_ram_write16(SAVED_ZONE_ACT, 0x7777);
        dirty_new_game_counters();
        fixture_ram_write8(SPECIAL_MODE_FLAG, 7);
        fixture_ram_write16(PLAYER_MODE, 0x55);
        fixture_ram_write16(DEMO_NUMBER, 1);
        fixture_ram_write16(MENU_STATE_A, 0x77);
        fixture_ram_write16(SPLIT_SCREEN, 0x77);
        fixture_call_result r = fixture_call(0x007C8C);
        EXPECT_EQ(A7, r.a7_before);
    }
};

}  // namespace

// 0x5555 changes only the player mode and goes back to the loop; a negative word leaves
// for mode 0x00 before lives are touched.
TEST_F(LineChoice, NoActionAndBackToModeZero) {
    choose(0x5555, 2, 0);
    EXPECT_EQ(g_back_to_loop, 1);
    EXPECT_EQ(fixture_ram_read16(PLAYER_MODE), 2);
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x28);
    EXPECT_EQ(fixture_ram_read8(LIVES), 9);
    EXPECT_EQ(fixture_ram_read8(SPECIAL_MODE_FLAG), 7);
    EXPECT_TRUE(g_sound_log.empty());

    choose(0x8123, 1, 0);
    EXPECT_EQ(g_back_to_loop, 0);
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x00);
    EXPECT_EQ(fixture_ram_read16(PLAYER_MODE), 1);
    EXPECT_EQ(fixture_ram_read8(LIVES), 9);
}

// Refused levels play 0xB2 and go back to the loop with lives 3, the flag 0 and the player
// mode already written; the debug flags let every one through.
TEST_F(LineChoice, RefusalsByPlayerMode) {
    struct Case {
        uint16_t mode;
        uint16_t word;
        bool refused;
    };
    const Case cases[] = {
        {3, 0x0A00, true},  {3, 0x0C00, true},  {3, 0x1600, true},  {3, 0x1700, true},  {3, 0x0A01, false},
        {3, 0x0B00, false}, {0, 0x0A01, true},  {1, 0x0A01, true},  {2, 0x0A01, true},  {2, 0x0C00, true},
        {1, 0x0C00, false}, {0, 0x1600, false}, {2, 0x0A00, false},
    };
    for (const Case& c : cases) {
        for (uint16_t debug : {0, 1}) {
            choose(c.word, c.mode, 0, debug);
            bool refused = c.refused && debug == 0;
            EXPECT_EQ(g_back_to_loop, refused ? 1 : 0) << "mode " << c.mode << " word " << c.word << " debug " << debug;
            EXPECT_EQ(fixture_ram_read8(GAME_MODE), refused ? 0x28 : 0x0C) << "mode " << c.mode << " word " << c.word;
            EXPECT_EQ(sounds_at(SFX_MAILBOX_1), std::vector<uint8_t>{(uint8_t)(refused ? 0xB2 : 0xE1)});
            EXPECT_EQ(fixture_ram_read8(LIVES), 3);
            EXPECT_EQ(fixture_ram_read8(SPECIAL_MODE_FLAG), 0);
            EXPECT_EQ(fixture_ram_read16(PLAYER_MODE), c.mode);
        }
    }
}

// A level: zone and act with bits 14 and 15 cleared, the new-game counters, the sound, and
// the split screen for zones 0x0E to 0x12.
TEST_F(LineChoice, LevelStartWritesTheNewGame) {
    struct Case {
        uint16_t word;
        uint16_t zone_act;
        uint16_t split;
    };
    const Case cases[] = {
        {0x0100, 0x0100, 0}, {0x4301, 0x0301, 0}, {0x0D01, 0x0D01, 0}, {0x0E00, 0x0E00, 1},
        {0x1201, 0x1201, 1}, {0x1300, 0x1300, 0}, {0x5001, 0x1001, 1},
    };
    for (const Case& c : cases) {
        choose(c.word, 0, 0);
        EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x0C) << "word " << c.word;
        EXPECT_EQ(fixture_ram_read16(ZONE_ACT), c.zone_act) << "word " << c.word;
        EXPECT_EQ(fixture_ram_read16(APPARENT_ZONE_ACT), c.zone_act);
        EXPECT_EQ(fixture_ram_read16(SAVED_ZONE_ACT), c.zone_act);
        EXPECT_EQ(fixture_ram_read16(SAVED_BG_STATE), c.zone_act);
        EXPECT_EQ(fixture_ram_read16(SPLIT_SCREEN), c.split) << "word " << c.word;
        EXPECT_EQ(fixture_ram_read16(SAVED_CAMERA_MAX_Y), 0x1000);
        EXPECT_EQ(fixture_ram_read16(RETURN_CAMERA_MAX_Y), 0x1000);
        expect_new_game_counters("level start");
        EXPECT_EQ(fixture_ram_read8(CONTINUES), 0);
        EXPECT_EQ(fixture_ram_read16(DEMO_NUMBER), 0);
        EXPECT_EQ(fixture_ram_read16(MENU_STATE_A), 0);
        EXPECT_EQ(g_back_to_loop, 0);
    }
}

// With the attached cartridge: player modes 0-2 become 1 (also when refused), 3 stays; the
// zones 0x00-0x03, 0x05 and 0x06 start zone and act 0x0700, 0x04 and 0x07 up their own.
TEST_F(LineChoice, AttachedCartridge) {
    struct Case {
        uint16_t word;
        uint16_t zone_act;
    };
    const Case cases[] = {
        {0x0000, 0x0700}, {0x0301, 0x0700}, {0x0501, 0x0700}, {0x0600, 0x0700}, {0x0401, 0x0401},
        {0x0701, 0x0701}, {0x0900, 0x0900}, {0x1600, 0x1600},
    };
    for (const Case& c : cases) {
        choose(c.word, 0, 1);
        EXPECT_EQ(fixture_ram_read16(ZONE_ACT), c.zone_act) << "word " << c.word;
        EXPECT_EQ(fixture_ram_read16(SAVED_BG_STATE), c.zone_act) << "word " << c.word;
        EXPECT_EQ(fixture_ram_read16(REQUESTED_PLAYER_MODE), 1);
        EXPECT_EQ(fixture_ram_read16(PLAYER_MODE), 1);
    }
    choose(0x0A01, 2, 1);
    EXPECT_EQ(g_back_to_loop, 1) << "player mode 1 is refused 0x0A01";
    EXPECT_EQ(fixture_ram_read16(REQUESTED_PLAYER_MODE), 1);
    choose(0x0100, 3, 1);
    EXPECT_EQ(fixture_ram_read16(REQUESTED_PLAYER_MODE), 3);
    EXPECT_EQ(fixture_ram_read16(PLAYER_MODE), 3);
}

// The grid-map words: mode 0x34; 0x4001 sets the flag, 0x4000 only with the cartridge,
// which also moves a zone_act other than 0x0400 and below 0x0700 to 0x0700. Without it the
// zone is never written.
TEST_F(LineChoice, GridMapStage) {
    struct Case {
        uint16_t word;
        uint16_t cartridge;
        uint16_t zone_before;
        uint8_t flag;
        uint16_t zone_after;
    };
    const Case cases[] = {
        {0x4000, 0, 0x0000, 0, 0x0000}, {0x4001, 0, 0x0000, 1, 0x0000}, {0x4000, 0, 0x0300, 0, 0x0300},
        {0x4000, 1, 0x0000, 1, 0x0700}, {0x4001, 1, 0x0300, 1, 0x0700}, {0x4000, 1, 0x0400, 1, 0x0400},
        {0x4000, 1, 0x0801, 1, 0x0801},
    };
    for (const Case& c : cases) {
        choose(c.word, 0, c.cartridge, 0, c.zone_before);
        EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x34) << "word " << c.word;
        EXPECT_EQ(fixture_ram_read8(SPECIAL_MODE_FLAG), c.flag) << "word " << c.word << " cartridge " << c.cartridge;
        EXPECT_EQ(fixture_ram_read16(ZONE_ACT), c.zone_after) << "word " << c.word << " zone " << c.zone_before;
        EXPECT_EQ(fixture_ram_read16(SAVED_ZONE_ACT), c.zone_after == c.zone_before ? 0x7777 : c.zone_after);
        EXPECT_EQ(fixture_ram_read8(LIVES), 3);
    }
}
