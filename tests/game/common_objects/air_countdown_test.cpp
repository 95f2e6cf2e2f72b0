// The air count-down of a player under water: the tick once a second, the warnings at 25,
// 20 and 15 and the count-down music at 12 (player 1 only), the bursts of bubbles with one
// count-down number every second tick from 12 down, the drowning at 0 and the death 120
// frames later, and the air refill with the music it restores.
#include "tests/game/common_objects/effects_fixture.h"

namespace {

using namespace effects;

constexpr uint32_t P1 = PLAYER_1;
constexpr uint32_t P2 = PLAYER_2;
constexpr uint32_t CONTROLLER = AIR_P1_CONTROLLER;
constexpr uint32_t REFILL = 0x018682;
constexpr uint16_t WATER = 0x0100;

uint8_t same_frame(uint32_t n) { return (uint8_t)n; }

struct Bubble {
    uint8_t subtype;
    uint16_t number_timer;
    uint16_t x, y;
    uint8_t angle;
};

class AirCountdown : public ::testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x200000);
        offset_table(AIR_BUBBLE_ROUTINES,
                     {0x018184, 0x0181DC, 0x01824E, 0x018254, 0x01826C, 0x018466, 0x018272, 0x018254, 0x0182AC});
        loop_anims(AIR_BUBBLE_ANIMS, 24, same_frame);
        reset_machine();
        fixture_ram_write16(WATER_LEVEL, WATER);
        fixture_ram_write16(LEVEL_MUSIC, 0x0005);
        for (uint32_t p : {P1, P2}) {
            fixture_ram_write8(p + OBJ_ROUTINE, 2);
            fixture_ram_write8(p + OBJ_STATUS, 1u << STATUS_UNDERWATER);
            fixture_ram_write16(p + OBJ_X, 0x0200);
            fixture_ram_write16(p + OBJ_Y, 0x0300);
            fixture_ram_write8(p + OBJ_AIR_LEFT, 30);
            fixture_ram_write8(p + OBJ_Y_RADIUS, 19);
            fixture_ram_write8(p + OBJ_DEFAULT_Y_RADIUS, 19);
            fixture_ram_write8(p + OBJ_DEFAULT_X_RADIUS, 9);
        }
        create(P1);
    }
    // What the water entry writes into the slot: code pointer, subtype 0x81, the player.
    void create(uint32_t player) {
        fixture_ram_write32(CONTROLLER + OBJ_CODE, AIR_BUBBLE_CODE);
        fixture_ram_write8(CONTROLLER + OBJ_SUBTYPE, 0x81);
        fixture_ram_write32(CONTROLLER + AIR_PLAYER, 0xFF000000u | player);
    }
    // A controller that has run before: routine 0x0A, the tick due in `frames` frames.
    void running(uint32_t player, uint8_t air, uint16_t tick_in = 1) {
        create(player);
        fixture_ram_write8(CONTROLLER + OBJ_ROUTINE, 0x0A);
        fixture_ram_write8(CONTROLLER + AIR_NUMBER_PERIOD, 1);
        fixture_ram_write16(CONTROLLER + AIR_TICK_TIMER, (uint16_t)(tick_in - 1));
        fixture_ram_write8(player + OBJ_AIR_LEFT, air);
    }
    // One frame of the controller; the bubbles it made are taken out of their slots (so
    // that slots stay free) and kept in `bubbles`.
    void frame(bool take_bubbles = true) {
        run_object(CONTROLLER);
        if (!take_bubbles) return;
        for (uint32_t s = 0xFFB000 + 4 * 0x4A; s < 0xFFB000 + 94 * 0x4A; s += 0x4A) {
            if (fixture_ram_read32(s + OBJ_CODE) == 0) continue;
            EXPECT_EQ(fixture_ram_read32(s + OBJ_CODE), AIR_BUBBLE_CODE);
            EXPECT_EQ(fixture_ram_read8(s + OBJ_ROUTINE), 0) << "set up by its own first run";
            bubbles.push_back({fixture_ram_read8(s + OBJ_SUBTYPE), fixture_ram_read16(s + BUBBLE_NUMBER_TIMER),
                               fixture_ram_read16(s + OBJ_X), fixture_ram_read16(s + OBJ_Y),
                               fixture_ram_read8(s + OBJ_ANGLE)});
            for (uint32_t i = 0; i < 0x4A; i += 2) fixture_ram_write16(s + i, 0);
        }
    }
    std::vector<uint8_t> numbers() const {
        std::vector<uint8_t> out;
        for (const Bubble& b : bubbles)
            if (b.number_timer) {
                EXPECT_EQ(b.number_timer, 28);
                out.push_back(b.subtype);
            }
        return out;
    }
    uint8_t air(uint32_t player = P1) { return fixture_ram_read8(player + OBJ_AIR_LEFT); }
    std::vector<Bubble> bubbles;
};

TEST_F(AirCountdown, AFreshControllerTicksAtOnceAndThenEverySixtyFrames) {
    std::vector<int> tick_frames;
    uint8_t last = air();
    for (int f = 1; f <= 130; f++) {
        frame();
        if (air() != last) tick_frames.push_back(f);
        last = air();
    }
    EXPECT_EQ(tick_frames, (std::vector<int>{1, 61, 121}));
    EXPECT_EQ(air(), 27);
    EXPECT_EQ(fixture_ram_read8(CONTROLLER + OBJ_ROUTINE), 0x0A);
    EXPECT_EQ(fixture_ram_read8(CONTROLLER + AIR_NUMBER_PERIOD), 1);
    EXPECT_EQ(fixture_ram_read8(CONTROLLER + OBJ_RENDER_FLAGS), 0x84);
    // Each tick's burst has one or two bubbles, 6 pixels to the right of the player.
    EXPECT_GE(bubbles.size(), 3u);
    EXPECT_LE(bubbles.size(), 6u);
    for (const Bubble& b : bubbles) {
        EXPECT_EQ(b.subtype, 6);
        EXPECT_EQ(b.x, 0x0206);
        EXPECT_EQ(b.y, 0x0300);
    }
    EXPECT_TRUE(numbers().empty()) << "no numbers above 12 seconds";
}

TEST_F(AirCountdown, WarningsAndCountdownMusicByTheAirTheTickFinds) {
    struct Case {
        uint32_t player;
        uint8_t air;
        uint8_t sound, music;
    } cases[] = {
        {P1, 26, 0, 0},    {P1, 25, 0xA9, 0}, {P1, 24, 0, 0}, {P1, 20, 0xA9, 0}, {P1, 15, 0xA9, 0},
        {P1, 13, 0, 0},    {P1, 12, 0, 0x31}, {P1, 11, 0, 0}, {P2, 25, 0, 0},    {P2, 12, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "air " << int(c.air) << (c.player == P2 ? " of player 2" : ""));
        SetUp();
        running(c.player, c.air);
        frame();
        EXPECT_EQ(air(c.player), c.air - 1);
        EXPECT_EQ(z80_mailbox(SOUND_MAILBOX), c.sound);
        EXPECT_EQ(z80_mailbox(MUSIC_MAILBOX), c.music);
    }
}

TEST_F(AirCountdown, TwentySixToTwentyFiveIsSilentAndTheNextTickWarns) {
    running(P1, 26);
    frame();
    EXPECT_EQ(air(), 25);
    EXPECT_EQ(z80_mailbox(SOUND_MAILBOX), 0);
    for (int f = 0; f < 59; f++) frame();
    EXPECT_EQ(air(), 25);
    EXPECT_EQ(z80_mailbox(SOUND_MAILBOX), 0);
    frame();
    EXPECT_EQ(air(), 24);
    EXPECT_EQ(z80_mailbox(SOUND_MAILBOX), 0xA9);
}

TEST_F(AirCountdown, NumbersFiveToZeroFromTwelveSeconds) {
    running(P1, 12);
    for (int f = 0; f < 12 * 60; f++) frame();
    EXPECT_EQ(air(), 0);
    EXPECT_EQ(numbers(), (std::vector<uint8_t>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_ROUTINE), 2) << "still breathing at 0";
}

TEST_F(AirCountdown, NoCountWhileDyingProtectedInTheNegativeStateOrOutOfWater) {
    struct Case {
        const char* what;
        uint8_t routine, status, status2, special;
    } cases[] = {
        {"dying", 6, 0x40, 0, 0},
        {"no-air-count protection", 2, 0x40, 0x40, 0},
        {"negative special state", 2, 0x40, 0, 0xFF},
        {"out of the water", 2, 0x00, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        running(P1, 20);
        fixture_ram_write8(P1 + OBJ_ROUTINE, c.routine);
        fixture_ram_write8(P1 + OBJ_STATUS, c.status);
        fixture_ram_write8(P1 + OBJ_STATUS_SECONDARY, c.status2);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        for (int f = 0; f < 100; f++) frame();
        EXPECT_EQ(air(), 20);
        EXPECT_EQ(fixture_ram_read16(CONTROLLER + AIR_TICK_TIMER), 0) << "the tick waits";
        EXPECT_TRUE(bubbles.empty());
        EXPECT_EQ(z80_mailbox(SOUND_MAILBOX), 0);
    }
}

TEST_F(AirCountdown, DrowningAtZeroThenDeathAfterHundredTwentyFrames) {
    fixture_ram_write16(P1 + OBJ_XVEL, 0x0123);
    fixture_ram_write16(P1 + OBJ_YVEL, 0x0456);
    fixture_ram_write16(P1 + OBJ_GROUND_VEL, 0x0789);
    fixture_ram_write16(P1 + OBJ_ART_TILE, 0x0680);
    running(P1, 0);
    z80_mailbox(MUSIC_MAILBOX) = 0x31;
    frame();
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_ROUTINE), PLAYER_ROUTINE_DROWNED);
    EXPECT_EQ(air(), 30);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_ANIM), 0x17);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_OBJECT_CONTROL), 0x81);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_STATUS) & 0x42, 0x42);
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_ART_TILE), 0x8680);
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_XVEL), 0);
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_YVEL), 0);
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_GROUND_VEL), 0);
    EXPECT_EQ(fixture_ram_read8(CAMERA_FROZEN), 1);
    EXPECT_EQ(z80_mailbox(SOUND_MAILBOX), 0x3B);
    EXPECT_EQ(z80_mailbox(MUSIC_MAILBOX), 0x31) << "the refill found 0xFF: no music sent";
    EXPECT_TRUE(bubbles.empty()) << "no bubble in the frame the drowning starts";
    for (int f = 0; f < 119; f++) {
        fixture_ram_write8(P1 + OBJ_ANIM, 0);
        frame();
        ASSERT_EQ(fixture_ram_read8(P1 + OBJ_ROUTINE), PLAYER_ROUTINE_DROWNED) << "frame " << f + 2;
        EXPECT_EQ(fixture_ram_read8(P1 + OBJ_ANIM), 0x17);
    }
    frame();
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_ROUTINE), PLAYER_ROUTINE_DEATH);
    // The drowning burst: eleven bubbles 12 pixels higher, no numbers.
    EXPECT_EQ(bubbles.size(), 11u);
    EXPECT_TRUE(numbers().empty());
    for (const Bubble& b : bubbles) {
        EXPECT_EQ(b.y, 0x0300 - 12);
        EXPECT_TRUE(b.subtype == 6 || b.subtype == 14);
    }
    frame();
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_ROUTINE), PLAYER_ROUTINE_DEATH) << "the controller idles after the death";
}

TEST_F(AirCountdown, PlayerTwoDrownsWithoutFreezingTheCamera) {
    running(P2, 0);
    frame();
    EXPECT_EQ(fixture_ram_read8(P2 + OBJ_ROUTINE), PLAYER_ROUTINE_DROWNED);
    EXPECT_EQ(fixture_ram_read8(CAMERA_FROZEN), 0);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_ROUTINE), 2);
}

TEST_F(AirCountdown, BubblesOfAPlayerFacingLeftStartOnItsLeftAtPhase0x40) {
    fixture_ram_write8(P1 + OBJ_STATUS, (1u << STATUS_UNDERWATER) | 1);
    running(P1, 20);
    frame();
    ASSERT_FALSE(bubbles.empty());
    EXPECT_EQ(bubbles[0].x, 0x0200 - 6);
    EXPECT_EQ(bubbles[0].angle, 0x40);
}

TEST_F(AirCountdown, NoFreeSlotLeavesTheBurstForTheNextTry) {
    for (uint32_t s = 0xFFB000 + 4 * 0x4A; s < 0xFFB000 + 94 * 0x4A; s += 0x4A) fixture_ram_write32(s, 0x01E5E0);
    running(P1, 20);
    frame(false);
    EXPECT_EQ(air(), 19);
    uint8_t left = fixture_ram_read8(CONTROLLER + AIR_BUBBLES_LEFT);
    uint16_t delay = fixture_ram_read16(CONTROLLER + AIR_BUBBLE_DELAY);
    EXPECT_GE(delay, 8);
    EXPECT_LE(delay, 23);
    EXPECT_NE(fixture_ram_read16(CONTROLLER + AIR_BURST_FLAGS), 0) << "the burst goes on";
    for (uint16_t f = 0; f <= delay; f++) frame(false);
    EXPECT_EQ(fixture_ram_read8(CONTROLLER + AIR_BUBBLES_LEFT), left) << "nothing spent without a slot";
}

TEST_F(AirCountdown, RefillRestoresTheMusicTheCountdownReplaced) {
    struct Case {
        const char* what;
        uint32_t player;
        uint8_t air, status2, special, boss;
        uint8_t music;
    } cases[] = {
        {"12 seconds: the level's music", P1, 12, 0, 0, 0, 0x05},
        {"0 seconds", P1, 0, 0, 0, 0, 0x05},
        {"13 seconds: nothing", P1, 13, 0, 0, 0, 0},
        {"drowning's 0xFF: nothing", P1, 0xFF, 0, 0, 0, 0},
        {"invulnerable", P1, 12, 0x02, 0, 0, 0x2C},
        {"special state", P1, 12, 0, 1, 0, 0x2C},
        {"boss fight wins", P1, 12, 0x02, 1, 1, 0x18},
        {"player 2 never", P2, 5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write8(c.player + OBJ_AIR_LEFT, c.air);
        fixture_ram_write8(c.player + OBJ_STATUS_SECONDARY, c.status2);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        fixture_ram_write8(BOSS_ACTIVE, c.boss);
        A1 = 0xFF000000u | c.player;
        fixture_call_result r = fixture_call(REFILL);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(air(c.player), 30);
        EXPECT_EQ(z80_mailbox(MUSIC_MAILBOX), c.music);
    }
}

}  // namespace
