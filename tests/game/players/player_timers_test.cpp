// Display and the timed power-ups: the flicker while the post-hit flash timer runs, the
// invincibility and speed-shoes count-downs paced by the level timer, the music brought
// back at the end of invincibility (not in a boss fight, not while the air runs out), and
// the speeds and tempo restored at the end of the speed shoes (dry speeds even under
// water; the character's own row in split screen, with no tempo command).
#include <gtest/gtest.h>

#include <string>

#include "tests/game/players/player_fixture.h"

namespace {

using namespace player;

constexpr uint32_t DISPLAY_LIST_2 = 0xFFAD00;          // priority 0x100: count word, then entries
constexpr uint32_t MUSIC_MAILBOX = 0x1C0A;
constexpr uint32_t THIRD_MAILBOX = 0x1C08;

class PlayerTimers : public ::testing::Test {
protected:
    void SetUp() override {
        begin();
        fixture_ram_write16(LEVEL_MUSIC, 0x0081);
        z80_mailbox(MUSIC_MAILBOX) = 0;
        z80_mailbox(THIRD_MAILBOX) = 0xEE;
    }
    void run() {
        load_registers();
        fixture_call_result r = fixture_call(TIMERS);
        EXPECT_EQ(A7, r.a7_before);
    }
    bool displayed() { return fixture_ram_read16(DISPLAY_LIST_2) == 2 && fixture_ram_read16(DISPLAY_LIST_2 + 2) == 0xB000; }
};

TEST_F(PlayerTimers, FlashesFourFramesOnFourOff) {
    struct Case {
        uint8_t flash;
        bool shown;
    } cases[] = {{0, true}, {1, false}, {3, false}, {4, true}, {7, true}, {8, false}, {0x78, false}, {0x7C, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flash_timer " << (int)c.flash);
        SetUp();
        fixture_ram_write8(P1 + OBJ_FLASH_TIMER, c.flash);
        run();
        EXPECT_EQ(displayed(), c.shown);
        EXPECT_EQ(fixture_ram_read16(DISPLAY_LIST_2), c.shown ? 2 : 0);
        EXPECT_EQ(fixture_ram_read8(P1 + OBJ_FLASH_TIMER), c.flash ? c.flash - 1 : 0);
    }
    // A whole run from 9: hidden 9, 8; shown 7 to 4; hidden 3 to 1; then shown for good.
    SetUp();
    fixture_ram_write8(P1 + OBJ_FLASH_TIMER, 9);
    std::string seen;
    for (int frame = 0; frame < 11; frame++) {
        fixture_ram_write16(DISPLAY_LIST_2, 0);
        run();
        seen += displayed() ? '#' : '.';
    }
    EXPECT_EQ(seen, "..####...##");
}

TEST_F(PlayerTimers, InvincibilityRunsOutAndBringsTheMusicBack) {
    struct Case {
        const char* what;
        uint8_t status2, timer, frame, boss, air;
        uint8_t timer_after;
        bool bit_after;
        uint8_t music;
    } cases[] = {
        {"steps on a frame that is a multiple of 8", 0x02, 5, 0x10, 0, 30, 4, true, 0},
        {"not on other frames", 0x02, 5, 0x11, 0, 30, 5, true, 0},
        {"ends: the level music", 0x02, 1, 0x08, 0, 30, 0, false, 0x81},
        {"ends in a boss fight: no music", 0x02, 1, 0x08, 1, 30, 0, false, 0},
        {"ends with 12 air: music", 0x02, 1, 0x08, 0, 12, 0, false, 0x81},
        {"ends with 11 air: no music", 0x02, 1, 0x08, 0, 11, 0, false, 0},
        {"bit clear: timer untouched", 0x00, 1, 0x08, 0, 30, 1, false, 0},
        {"bit set with timer 0 stays on", 0x02, 0, 0x08, 0, 30, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write8(P1 + OBJ_STATUS_SECONDARY, c.status2);
        fixture_ram_write8(P1 + OBJ_INVINCIBILITY_TIMER, c.timer);
        fixture_ram_write8(LEVEL_FRAME, c.frame);
        fixture_ram_write8(BOSS_ACTIVE, c.boss);
        fixture_ram_write8(P1 + OBJ_AIR_LEFT, c.air);
        run();
        EXPECT_EQ(fixture_ram_read8(P1 + OBJ_INVINCIBILITY_TIMER), c.timer_after);
        EXPECT_EQ((fixture_ram_read8(P1 + OBJ_STATUS_SECONDARY) & 0x02) != 0, c.bit_after);
        EXPECT_EQ(z80_mailbox(MUSIC_MAILBOX), c.music);
        EXPECT_TRUE(displayed());
    }
}

TEST_F(PlayerTimers, SpeedShoesRunOutAndRestoreTheSpeeds) {
    struct Case {
        const char* what;
        uint8_t timer, frame, status, special, char_id;
        uint16_t split;
        uint16_t top, accel, decel;   // the speed block after (0x1111... = untouched)
        bool bit_after;
        uint8_t third_mailbox;
    } cases[] = {
        {"steps without ending", 3, 0x00, 0x00, 0, 0, 0, 0x1111, 0x2222, 0x3333, true, 0xEE},
        {"not on other frames", 1, 0x07, 0x00, 0, 0, 0, 0x1111, 0x2222, 0x3333, true, 0xEE},
        {"ends: normal speeds, tempo ends", 1, 0x00, 0x00, 0, 0, 0, 0x0600, 0x000C, 0x0080, false, 0x00},
        {"ends under water: dry speeds", 1, 0x00, 0x40, 0, 0, 0, 0x0600, 0x000C, 0x0080, false, 0x00},
        {"ends in the special form", 1, 0x00, 0x00, 1, 0, 0, 0x0A00, 0x0030, 0x0100, false, 0x00},
        {"ends in split screen: the character's row", 1, 0x00, 0x00, 0, 2, 1, 0x0210, 0x0005, 0x0043, false, 0xEE},
        {"split screen, character 0", 1, 0x00, 0x40, 1, 0, 1, 0x0010, 0x0001, 0x0003, false, 0xEE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write8(P1 + OBJ_STATUS_SECONDARY, 0x04);
        fixture_ram_write8(P1 + OBJ_SPEED_SHOES_TIMER, c.timer);
        fixture_ram_write8(LEVEL_FRAME, c.frame);
        fixture_ram_write8(P1 + OBJ_STATUS, c.status);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        fixture_ram_write8(P1 + OBJ_CHAR_ID, c.char_id);
        fixture_ram_write16(SPLIT_SCREEN, c.split);
        fixture_ram_write16(P1_TOP_SPEED, 0x1111);
        fixture_ram_write16(P1_ACCELERATION, 0x2222);
        fixture_ram_write16(P1_DECELERATION, 0x3333);
        run();
        EXPECT_EQ(fixture_ram_read16(P1_TOP_SPEED), c.top);
        EXPECT_EQ(fixture_ram_read16(P1_ACCELERATION), c.accel);
        EXPECT_EQ(fixture_ram_read16(P1_DECELERATION), c.decel);
        EXPECT_EQ((fixture_ram_read8(P1 + OBJ_STATUS_SECONDARY) & 0x04) != 0, c.bit_after);
        EXPECT_EQ(z80_mailbox(THIRD_MAILBOX), c.third_mailbox);
    }
}

// Both power-ups end on the same frame: invincibility's music, then the speed shoes'.
TEST_F(PlayerTimers, BothPowerUpsEndTogether) {
    fixture_ram_write8(P1 + OBJ_STATUS_SECONDARY, 0x06);
    fixture_ram_write8(P1 + OBJ_INVINCIBILITY_TIMER, 1);
    fixture_ram_write8(P1 + OBJ_SPEED_SHOES_TIMER, 1);
    fixture_ram_write16(P1_TOP_SPEED, 0x0C00);
    run();
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_STATUS_SECONDARY), 0);
    EXPECT_EQ(z80_mailbox(MUSIC_MAILBOX), 0x81);
    EXPECT_EQ(z80_mailbox(THIRD_MAILBOX), 0x00);
    EXPECT_EQ(fixture_ram_read16(P1_TOP_SPEED), 0x0600);
}

}  // namespace
