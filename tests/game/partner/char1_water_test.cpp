// Character 1 crossing the water surface: the underwater bit once per crossing, the water
// routine count, the air refill, the breath countdown in slot 95, the speed constants by
// form, the slowing on entry with its splash threshold, the boost and cap on exit, and what
// an object holding the character, the flying-in partner state and the hurt state change.
#include <gtest/gtest.h>

#include "game/common_objects/ram.h"
#include "tests/game/partner/char1_fixture.h"

namespace {

using namespace char1;

constexpr uint32_t WATER = 0x014632;
constexpr uint32_t BREATH_SLOT = AIR_P2_CONTROLLER;
constexpr uint16_t SURFACE = 0x0300;

struct Char1Water : ::testing::Test {
    void SetUp() override { prepare(); }
    // Slot 1 on a level with water at SURFACE, a little air used, marker values in the speed
    // block and the effect object so that every write shows.
    void prepare() {
        begin();
        sound_effect() = 0;
        fixture_ram_write8(WATER_ON, 1);
        fixture_ram_write16(WATER_LEVEL, SURFACE);
        fixture_ram_write8(WATER_ROUTINE, 5);
        fixture_ram_write16(PARTNER_AI_ROUTINE, 0);
        fixture_ram_write16(P2_TOP_SPEED, 0x1111);
        fixture_ram_write16(P2_ACCELERATION, 0x2222);
        fixture_ram_write16(P2_DECELERATION, 0x3333);
        fixture_ram_write16(P2_EFFECT_SLOT + OBJ_ANIM, 0x0505);
        set8(OBJ_AIR_LEFT, 13);
    }
    void speeds(uint16_t top, uint16_t accel, uint16_t decel) {
        EXPECT_EQ(fixture_ram_read16(P2_TOP_SPEED), top);
        EXPECT_EQ(fixture_ram_read16(P2_ACCELERATION), accel);
        EXPECT_EQ(fixture_ram_read16(P2_DECELERATION), decel);
    }
    bool splashed() {
        bool effect = fixture_ram_read16(P2_EFFECT_SLOT + OBJ_ANIM) == 0x0100;
        bool sound = sound_effect() == 0x39;
        EXPECT_EQ(effect, sound) << "the splash effect and its sound go together";
        return effect;
    }
};

TEST_F(Char1Water, NothingWithoutWaterOrWithoutACrossing) {
    struct Case {
        const char* what;
        uint8_t water_on, status;
        uint16_t y;
    } cases[] = {
        {"no water in the level", 0, 0x00, SURFACE + 0x100},
        {"already under water", 1, 0x40, SURFACE + 0x100},
        {"already out of it", 1, 0x00, SURFACE - 0x100},
        {"level with the surface counts as out", 1, 0x00, SURFACE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare();
        fixture_ram_write8(WATER_ON, c.water_on);
        set8(OBJ_STATUS, c.status);
        fixture_ram_write16(P2 + OBJ_Y, c.y);
        set16(OBJ_YVEL, 0x0400);
        call(WATER);
        EXPECT_EQ(u8(OBJ_STATUS), c.status);
        EXPECT_EQ(fixture_ram_read8(WATER_ROUTINE), 5);
        EXPECT_EQ(s16(OBJ_YVEL), 0x0400);
        EXPECT_EQ(u8(OBJ_AIR_LEFT), 13) << "no air refill";
        speeds(0x1111, 0x2222, 0x3333);
        EXPECT_FALSE(splashed());
    }
    // Level with the surface while under water: that is leaving it.
    prepare();
    set8(OBJ_STATUS, 0x40);
    fixture_ram_write16(P2 + OBJ_Y, SURFACE);
    call(WATER);
    EXPECT_EQ(u8(OBJ_STATUS), 0x00);
    EXPECT_EQ(fixture_ram_read8(WATER_ROUTINE), 6);
}

TEST_F(Char1Water, EnteringSlowsTheCharacterAndStartsTheBreathCountdown) {
    struct Case {
        const char* what;
        uint8_t object_control, powered;
        uint16_t partner_state;
        int16_t xvel, yvel, xvel_after, yvel_after;
        bool splash;
        uint16_t top, accel, decel;
    } cases[] = {
        {"falling in", 0, 0, 0, 0x0301, 0x0403, 0x0180, 0x0100, true, 0x0300, 0x0006, 0x0040},
        {"negative speeds round down", 0, 0, 0, -0x0301, -0x0403, -0x0181, -0x0101, true, 0x0300, 0x0006, 0x0040},
        {"y speed 3 quarters to 0: no splash", 0, 0, 0, 0x0100, 3, 0x0080, 0, false, 0x0300, 0x0006, 0x0040},
        {"y speed 4 quarters to 1: a splash", 0, 0, 0, 0x0100, 4, 0x0080, 1, true, 0x0300, 0x0006, 0x0040},
        {"powered-up form", 0, 1, 0, 0x0200, 0x0800, 0x0100, 0x0200, true, 0x0400, 0x000C, 0x0060},
        {"held by an object: speeds kept, no splash", 0x81, 0, 0, 0x0301, 0x0403, 0x0301, 0x0403, false, 0x0300, 0x0006, 0x0040},
        {"held while flying in (state 4): slowed, a splash", 0x81, 0, 4, 0x0301, 0x0403, 0x0180, 0x0100, true, 0x0300, 0x0006, 0x0040},
        {"state 4 and free: as ever", 0, 0, 4, 0x0200, 0x0400, 0x0100, 0x0100, true, 0x0300, 0x0006, 0x0040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare();
        fixture_ram_write32(BREATH_SLOT + OBJ_CODE, 0x00ABCDEF);
        fixture_ram_write8(BREATH_SLOT + OBJ_SUBTYPE, 0x12);
        fixture_ram_write16(PARTNER_AI_ROUTINE, c.partner_state);
        fixture_ram_write8(PLAYER_STATE_FLAGS, c.powered);
        set8(OBJ_OBJECT_CONTROL, c.object_control);
        fixture_ram_write16(P2 + OBJ_Y, SURFACE + 1);
        set16(OBJ_XVEL, c.xvel);
        set16(OBJ_YVEL, c.yvel);
        call(WATER);
        EXPECT_EQ(u8(OBJ_STATUS), 0x40);
        EXPECT_EQ(fixture_ram_read8(WATER_ROUTINE), 6);
        EXPECT_EQ(u8(OBJ_AIR_LEFT), 30) << "the air refill of this character";
        EXPECT_EQ(fixture_ram_read32(BREATH_SLOT + OBJ_CODE), 0x018164u) << "written over what the slot held";
        EXPECT_EQ(fixture_ram_read8(BREATH_SLOT + OBJ_SUBTYPE), 0x81);
        EXPECT_EQ(fixture_ram_read32(BREATH_SLOT + AIR_PLAYER), P2_A0);
        speeds(c.top, c.accel, c.decel);
        EXPECT_EQ(s16(OBJ_XVEL), c.xvel_after);
        EXPECT_EQ(s16(OBJ_YVEL), c.yvel_after);
        EXPECT_EQ(splashed(), c.splash);
    }
}

// Played alone the character runs in slot 0: the breath countdown follows that slot.
TEST_F(Char1Water, TheBreathCountdownFollowsTheSlotTheCharacterRunsIn) {
    place_char1(PLAYER_1);
    fixture_ram_write8(PLAYER_1 + OBJ_AIR_LEFT, 20);
    fixture_ram_write16(PLAYER_1 + OBJ_Y, SURFACE + 8);
    fixture_ram_write16(PLAYER_1 + OBJ_YVEL, 0x0200);
    call(WATER, player::P1_A0);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_STATUS), 0x40);
    EXPECT_EQ(fixture_ram_read32(BREATH_SLOT + AIR_PLAYER), player::P1_A0);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_AIR_LEFT), 30);
    EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_YVEL), 0x0080);
    EXPECT_EQ(u8(OBJ_STATUS), 0x00) << "slot 1 untouched";
}

TEST_F(Char1Water, LeavingBoostsCapsAndSplashes) {
    struct Case {
        const char* what;
        uint8_t routine, object_control, anim, powered;
        uint16_t partner_state;
        int16_t yvel, yvel_after;
        bool splash;
    } cases[] = {
        {"rising: doubled", 2, 0, 0, 0, 0, -0x0300, -0x0600, true},
        {"exactly 4 pixels a frame: doubled", 2, 0, 0, 0, 0, -0x0400, -0x0800, true},
        {"faster than 4 pixels: kept", 2, 0, 0, 0, 0, -0x0401, -0x0401, true},
        {"falling out (surface moved down): doubled too", 2, 0, 0, 0, 0, 0x0200, 0x0400, true},
        {"16 pixels a frame or faster: capped", 2, 0, 0, 0, 0, -0x1100, -0x1000, true},
        {"the cap keeps exactly -0x1000", 2, 0, 0, 0, 0, -0x1000, -0x1000, true},
        {"hurt: no boost, still capped", 4, 0, 0, 0, 0, -0x1200, -0x1000, true},
        {"hurt, slow: no boost, a splash", 4, 0, 0, 0, 0, -0x0200, -0x0200, true},
        {"held by an object: no boost, a splash", 2, 0x01, 0, 0, 0, -0x0200, -0x0200, true},
        {"held while flying in (state 4): doubled", 2, 0x81, 0, 0, 4, -0x0200, -0x0400, true},
        {"hurt while flying in: no boost", 4, 0x81, 0, 0, 4, -0x0200, -0x0200, true},
        {"animation 0x1C: boost, no splash", 2, 0, 0x1C, 0, 0, -0x0200, -0x0400, false},
        {"animation 0x1C: no splash, so no cap", 2, 0, 0x1C, 0, 0, -0x1100, -0x1100, false},
        {"no y speed: no splash", 2, 0, 0, 0, 0, 0, 0, false},
        {"powered-up form", 2, 0, 0, 1, 0, -0x0100, -0x0200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare();
        fixture_ram_write32(BREATH_SLOT + OBJ_CODE, 0x00ABCDEF);
        fixture_ram_write16(PARTNER_AI_ROUTINE, c.partner_state);
        fixture_ram_write8(PLAYER_STATE_FLAGS, c.powered);
        set8(OBJ_STATUS, 0x42);
        set8(OBJ_ROUTINE, c.routine);
        set8(OBJ_OBJECT_CONTROL, c.object_control);
        set8(OBJ_ANIM, c.anim);
        set16(OBJ_XVEL, 0x0123);
        set16(OBJ_YVEL, c.yvel);
        fixture_ram_write16(P2 + OBJ_Y, SURFACE - 1);
        call(WATER);
        EXPECT_EQ(u8(OBJ_STATUS), 0x02);
        EXPECT_EQ(fixture_ram_read8(WATER_ROUTINE), 6);
        EXPECT_EQ(u8(OBJ_AIR_LEFT), 30);
        EXPECT_EQ(fixture_ram_read32(BREATH_SLOT + OBJ_CODE), 0x00ABCDEFu) << "no countdown on the way out";
        if (c.powered)
            speeds(0x0800, 0x0018, 0x00C0);
        else
            speeds(0x0600, 0x000C, 0x0080);
        EXPECT_EQ(s16(OBJ_XVEL), 0x0123);
        EXPECT_EQ(s16(OBJ_YVEL), c.yvel_after);
        EXPECT_EQ(splashed(), c.splash);
    }
}

}  // namespace
