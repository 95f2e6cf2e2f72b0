// Character 2's water entry and exit: the breathing-bubble object, the speed sets (and the
// special form's), the splash and its cuts, the boost and its limit on the way out, and the
// cases the splash is left out.
#include <gtest/gtest.h>

#include <vector>

#include "game/common_objects/ram.h"
#include "tests/game/character2/character2_fixture.h"

namespace {

using namespace c2;

constexpr uint16_t SURFACE = 0x0200;

class Char2Water : public World {
protected:
    void SetUp() override {
        static std::vector<dispatch_entry> table;
        begin_with(table, {});
        fixture_ram_write8(WATER_ON, 1);
        fixture_ram_write16(WATER_LEVEL, SURFACE);
        fixture_ram_write16(EFFECT + OBJ_ANIM, 0x0505);
    }
    // Below the surface (or level with it and above), with the given velocities.
    void at(uint16_t y_pixel, int xvel, int yvel, bool under) {
        place(OPEN_X, y_pixel);
        put16(OBJ_XVEL, xvel);
        put16(OBJ_YVEL, yvel);
        put8(OBJ_STATUS, under ? 1 << STATUS_UNDERWATER : 0);
    }
};

}  // namespace

// Going in: the bubble object in slot 94 (the dispatcher's code pointer, subtype 0x81, the
// character's address), the under-water speeds, full air, the crossing counted, the
// splash (x halved, y quartered, the effect's animation restarted, sound 0x39).
TEST_F(Char2Water, EntryStartsTheBubbleAndSplashes) {
    at(SURFACE + 1, 0x0301, 0x0403, false);
    put8(OBJ_AIR_LEFT, 5);
    call(WATER);
    EXPECT_TRUE(status_bit(STATUS_UNDERWATER));
    EXPECT_EQ(fixture_ram_read32(AIR_P1_CONTROLLER + OBJ_CODE), 0x018164u);
    EXPECT_EQ(fixture_ram_read8(AIR_P1_CONTROLLER + OBJ_SUBTYPE), 0x81);
    EXPECT_EQ(fixture_ram_read32(AIR_P1_CONTROLLER + AIR_PLAYER), 0xFFFFB000u);
    EXPECT_EQ(speed(0), 0x300);
    EXPECT_EQ(speed(1), 6);
    EXPECT_EQ(speed(2), 0x40);
    EXPECT_EQ(u8(OBJ_AIR_LEFT), 30);
    EXPECT_EQ(fixture_ram_read8(WATER_ROUTINE), 1);
    EXPECT_EQ(s16(OBJ_XVEL), 0x0180);
    EXPECT_EQ(s16(OBJ_YVEL), 0x0100);
    EXPECT_EQ(fixture_ram_read16(EFFECT + OBJ_ANIM), 0x0100);
    EXPECT_EQ(sound(), 0x39);

    // Already under water: nothing changes.
    fixture_ram_write32(AIR_P1_CONTROLLER + OBJ_CODE, 0);
    sound() = 0;
    call(WATER);
    EXPECT_EQ(fixture_ram_read8(WATER_ROUTINE), 1);
    EXPECT_EQ(fixture_ram_read32(AIR_P1_CONTROLLER + OBJ_CODE), 0u);
    EXPECT_EQ(s16(OBJ_YVEL), 0x0100);
    EXPECT_EQ(sound(), 0);
}

// The speed sets in and out of the water, with and without the special form.
TEST_F(Char2Water, SpeedSets) {
    struct Case {
        bool going_in;
        uint8_t special;
        uint16_t top, acc, dec;
    } cases[] = {{true, 0, 0x300, 6, 0x40}, {true, 1, 0x400, 0x0C, 0x60}, {false, 0, 0x600, 0x0C, 0x80}, {false, 0xFF, 0x800, 0x18, 0xC0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.going_in ? "in" : "out");
        SCOPED_TRACE((int)c.special);
        SetUp();
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        if (c.going_in) at(SURFACE + 1, 0, 0, false);
        else at(SURFACE, 0, 0, true);
        call(WATER);
        EXPECT_EQ(speed(0), c.top);
        EXPECT_EQ(speed(1), c.acc);
        EXPECT_EQ(speed(2), c.dec);
        EXPECT_EQ(status_bit(STATUS_UNDERWATER), c.going_in);
    }
}

// The entry splash: cut velocities; a y speed that the cut leaves 0 gets no splash; an
// object holding the character keeps both speeds and the splash away.
TEST_F(Char2Water, EntrySplashCases) {
    struct Case {
        const char* what;
        int yvel;
        uint8_t object_control;
        int want_xvel, want_yvel;
        bool splash;
    } cases[] = {
        {"y 3 cut to 0", 3, 0, 0x40, 0, false},
        {"y 0", 0, 0, 0x40, 0, false},
        {"y -1 stays -1", -1, 0, 0x40, -1, true},
        {"y -4 becomes -1", -4, 0, 0x40, -1, true},
        {"held by an object", 0x400, 0x81, 0x80, 0x400, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        at(SURFACE + 8, 0x80, c.yvel, false);
        put8(OBJ_OBJECT_CONTROL, c.object_control);
        call(WATER);
        EXPECT_EQ(s16(OBJ_XVEL), c.want_xvel);
        EXPECT_EQ(s16(OBJ_YVEL), c.want_yvel);
        EXPECT_EQ(sound(), c.splash ? 0x39 : 0);
        EXPECT_EQ(fixture_ram_read16(EFFECT + OBJ_ANIM), c.splash ? 0x0100 : 0x0505);
        EXPECT_EQ(fixture_ram_read32(AIR_P1_CONTROLLER + OBJ_CODE), 0x018164u);
    }
}

// Coming out (y level with the surface counts as out): the boost doubles a y speed from
// -0x400 up, not a faster one, not while hurt or held; the splash limits the result to
// -0x1000; the animation 0x1C gets no splash and no limit.
TEST_F(Char2Water, ExitBoostAndSplash) {
    struct Case {
        const char* what;
        int yvel;
        uint8_t routine, anim;
        int want;
        bool splash;
    } cases[] = {
        {"-0x400 doubled", -0x400, 2, 0, -0x800, true},
        {"-0x200 doubled", -0x200, 2, 0, -0x400, true},
        {"-0x500 kept", -0x500, 2, 0, -0x500, true},
        {"-0x1200 limited", -0x1200, 2, 0, -0x1000, true},
        {"falling 0x100 doubled", 0x100, 2, 0, 0x200, true},
        {"hurt: not doubled", -0x200, 4, 0, -0x200, true},
        {"animation 0x1C: doubled, no splash", -0x300, 2, 0x1C, -0x600, false},
        {"animation 0x1C: no limit", -0x1200, 2, 0x1C, -0x1200, false},
        {"y speed 0: no splash", 0, 2, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        at(SURFACE, 0x40, c.yvel, true);
        put8(OBJ_ROUTINE, c.routine);
        put8(OBJ_ANIM, c.anim);
        call(WATER);
        EXPECT_FALSE(status_bit(STATUS_UNDERWATER));
        EXPECT_EQ(s16(OBJ_YVEL), c.want);
        EXPECT_EQ(s16(OBJ_XVEL), 0x40);
        EXPECT_EQ(sound(), c.splash ? 0x39 : 0);
        EXPECT_EQ(fixture_ram_read16(EFFECT + OBJ_ANIM), c.splash ? 0x0100 : 0x0505);
        EXPECT_EQ(fixture_ram_read8(WATER_ROUTINE), 1);
    }
}

// Without water in the level nothing is checked.
TEST_F(Char2Water, NoWater) {
    fixture_ram_write8(WATER_ON, 0);
    at(SURFACE + 0x40, 0x80, 0x80, false);
    call(WATER);
    EXPECT_FALSE(status_bit(STATUS_UNDERWATER));
    EXPECT_EQ(s16(OBJ_XVEL), 0x80);
    EXPECT_EQ(fixture_ram_read8(WATER_ROUTINE), 0);
}
