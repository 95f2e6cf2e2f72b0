// Water entry and exit on the frame the player crosses the surface: the underwater bit,
// the water routine count, the music check, the breath countdown started in slot 94, the
// speed constants, the slowing on entry and the boost and cap on exit (a falling player
// leaving the water is doubled too), the splash, and what an object holding the player,
// the hurt state and the special form change.
#include <gtest/gtest.h>

#include "tests/game/players/player_fixture.h"

namespace {

using namespace player;

constexpr uint32_t BREATH_SLOT = RESERVED_SLOTS;
constexpr uint32_t EFFECT_MAILBOX = 0x1C0B;

class PlayerWater : public ::testing::Test {
protected:
    void SetUp() override {
        begin();
        // 13 seconds of air: the air refill (called with A1 = the player) gives 30 and
        // sends no music.
        fixture_ram_write8(P1 + OBJ_AIR_LEFT, 13);
        z80_mailbox(EFFECT_MAILBOX) = 0;
        fixture_ram_write8(WATER_ON, 1);
        fixture_ram_write16(WATER_LEVEL, 0x0300);
        fixture_ram_write8(WATER_ROUTINE, 5);
        fixture_ram_write16(P1_TOP_SPEED, 0x1111);
        fixture_ram_write16(P1_ACCELERATION, 0x2222);
        fixture_ram_write16(P1_DECELERATION, 0x3333);
        fixture_ram_write16(P1_EFFECT_SLOT + OBJ_ANIM, 0x0505);
    }
    void TearDown() override { restore_program_table(); }
    void run() {
        load_registers();
        fixture_call_result r = fixture_call(WATER);
        EXPECT_EQ(A7, r.a7_before);
    }
    void speeds(uint16_t top, uint16_t accel, uint16_t decel) {
        EXPECT_EQ(fixture_ram_read16(P1_TOP_SPEED), top);
        EXPECT_EQ(fixture_ram_read16(P1_ACCELERATION), accel);
        EXPECT_EQ(fixture_ram_read16(P1_DECELERATION), decel);
    }
    bool splashed() {
        bool effect = fixture_ram_read16(P1_EFFECT_SLOT + OBJ_ANIM) == 0x0100;
        bool sound = z80_mailbox(EFFECT_MAILBOX) == 0x39;
        EXPECT_EQ(effect, sound) << "the splash effect and its sound go together";
        return effect;
    }
};

TEST_F(PlayerWater, NothingWithoutWaterOrWithoutACrossing) {
    struct Case {
        const char* what;
        uint8_t water_on, status;
        uint16_t y;
    } cases[] = {
        {"no water in the level", 0, 0x00, 0x0400},
        {"already under water", 1, 0x40, 0x0400},
        {"already out of it", 1, 0x00, 0x0200},
        {"level with the surface counts as out", 1, 0x00, 0x0300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write8(WATER_ON, c.water_on);
        fixture_ram_write8(P1 + OBJ_STATUS, c.status);
        fixture_ram_write16(P1 + OBJ_Y, c.y);
        fixture_ram_write16(P1 + OBJ_YVEL, 0x0400);
        run();
        EXPECT_EQ(fixture_ram_read8(P1 + OBJ_STATUS), c.status);
        EXPECT_EQ(fixture_ram_read8(WATER_ROUTINE), 5);
        EXPECT_EQ(fixture_ram_read16(P1 + OBJ_YVEL), 0x0400);
        EXPECT_EQ(fixture_ram_read8(P1 + OBJ_AIR_LEFT), 13) << "no air refill";
        speeds(0x1111, 0x2222, 0x3333);
        EXPECT_FALSE(splashed());
    }
    // Level with the surface while under water: that is leaving it.
    SetUp();
    fixture_ram_write8(P1 + OBJ_STATUS, 0x40);
    fixture_ram_write16(P1 + OBJ_Y, 0x0300);
    run();
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_STATUS), 0x00);
}

TEST_F(PlayerWater, EnteringSlowsTheCharacterAndStartsTheBreathCountdown) {
    struct Case {
        const char* what;
        uint8_t object_control, special;
        int16_t xvel, yvel;
        int16_t xvel_after, yvel_after;
        bool splash;
        uint16_t top, accel, decel;
    } cases[] = {
        {"falling in", 0, 0, 0x0301, 0x0403, 0x0180, 0x0100, true, 0x0300, 0x0006, 0x0040},
        {"negative speeds round down", 0, 0, -0x0301, -0x0403, -0x0181, -0x0101, true, 0x0300, 0x0006, 0x0040},
        {"special form", 0, 1, 0x0200, 0x0800, 0x0100, 0x0200, true, 0x0500, 0x0018, 0x0080},
        {"y speed 3 quarters to 0: no splash", 0, 0, 0x0100, 3, 0x0080, 0, false, 0x0300, 0x0006, 0x0040},
        {"y speed -1 stays -1: a splash", 0, 0, 0, -1, 0, -1, true, 0x0300, 0x0006, 0x0040},
        {"y speed -4 becomes -1: a splash", 0, 0, 0, -4, 0, -1, true, 0x0300, 0x0006, 0x0040},
        {"held by an object: speeds kept, no splash", 0x81, 0, 0x0301, 0x0403, 0x0301, 0x0403, false, 0x0300, 0x0006, 0x0040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write32(BREATH_SLOT + OBJ_CODE, 0x00ABCDEF);
        fixture_ram_write8(P1 + OBJ_OBJECT_CONTROL, c.object_control);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        fixture_ram_write16(P1 + OBJ_Y, 0x0301);
        fixture_ram_write16(P1 + OBJ_XVEL, (uint16_t)c.xvel);
        fixture_ram_write16(P1 + OBJ_YVEL, (uint16_t)c.yvel);
        run();
        EXPECT_EQ(fixture_ram_read8(P1 + OBJ_STATUS), 0x40);
        EXPECT_EQ(fixture_ram_read8(WATER_ROUTINE), 6);
        EXPECT_EQ(fixture_ram_read8(P1 + OBJ_AIR_LEFT), 30) << "the air refill of this player";
        EXPECT_EQ(fixture_ram_read32(BREATH_SLOT + OBJ_CODE), 0x018164u) << "written over what the slot held";
        EXPECT_EQ(fixture_ram_read8(BREATH_SLOT + OBJ_SUBTYPE), 0x81);
        EXPECT_EQ(fixture_ram_read32(BREATH_SLOT + 0x40), P1_A0);
        speeds(c.top, c.accel, c.decel);
        EXPECT_EQ((int16_t)fixture_ram_read16(P1 + OBJ_XVEL), c.xvel_after);
        EXPECT_EQ((int16_t)fixture_ram_read16(P1 + OBJ_YVEL), c.yvel_after);
        EXPECT_EQ(splashed(), c.splash);
    }
}

TEST_F(PlayerWater, LeavingBoostsCapsAndSplashes) {
    struct Case {
        const char* what;
        uint8_t routine, object_control, anim, special;
        int16_t yvel, yvel_after;
        bool splash;
    } cases[] = {
        {"rising: doubled", 2, 0, 0, 0, -0x0300, -0x0600, true},
        {"exactly 4 pixels a frame: doubled", 2, 0, 0, 0, -0x0400, -0x0800, true},
        {"faster than 4 pixels: kept", 2, 0, 0, 0, -0x0401, -0x0401, true},
        {"falling out (surface moved down): doubled too", 2, 0, 0, 0, 0x0200, 0x0400, true},
        {"faster than 16 pixels: capped", 2, 0, 0, 0, -0x1100, -0x1000, true},
        {"the cap keeps exactly -0x1000", 2, 0, 0, 0, -0x1000, -0x1000, true},
        {"hurt: no boost, still capped", 4, 0, 0, 0, -0x1200, -0x1000, true},
        {"hurt, slow: no boost, a splash", 4, 0, 0, 0, -0x0200, -0x0200, true},
        {"held by an object: no boost, a splash", 2, 0x01, 0, 0, -0x0200, -0x0200, true},
        {"animation 0x1C: boost, no splash", 2, 0, 0x1C, 0, -0x0200, -0x0400, false},
        {"no y speed: no splash", 2, 0, 0, 0, 0, 0, false},
        {"special form", 2, 0, 0, 1, -0x0100, -0x0200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write8(P1 + OBJ_STATUS, 0x42);
        fixture_ram_write8(P1 + OBJ_ROUTINE, c.routine);
        fixture_ram_write8(P1 + OBJ_OBJECT_CONTROL, c.object_control);
        fixture_ram_write8(P1 + OBJ_ANIM, c.anim);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        fixture_ram_write16(P1 + OBJ_Y, 0x02FF);
        fixture_ram_write16(P1 + OBJ_XVEL, 0x0345);
        fixture_ram_write16(P1 + OBJ_YVEL, (uint16_t)c.yvel);
        run();
        EXPECT_EQ(fixture_ram_read8(P1 + OBJ_STATUS), 0x02);
        EXPECT_EQ(fixture_ram_read8(WATER_ROUTINE), 6);
        EXPECT_EQ(fixture_ram_read8(P1 + OBJ_AIR_LEFT), 30) << "the air refill of this player";
        if (c.special) speeds(0x0A00, 0x0030, 0x0100);
        else speeds(0x0600, 0x000C, 0x0080);
        EXPECT_EQ((int16_t)fixture_ram_read16(P1 + OBJ_YVEL), c.yvel_after);
        EXPECT_EQ(fixture_ram_read16(P1 + OBJ_XVEL), 0x0345) << "x speed is left alone";
        EXPECT_EQ(splashed(), c.splash);
    }
}

}  // namespace
