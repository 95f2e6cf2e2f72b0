// Character 1's terrain response in the air and its landing, on the synthetic terrain with
// floors and ceilings of chosen angles: the landing speed by floor angle, the ceiling that
// is steep enough to land on, and the landing reset (the radius change of a roll moving y
// by surface and gravity, the charged roll keeping its roll, the air state cleared).
#include <gtest/gtest.h>

#include "tests/game/partner/char1_fixture.h"

namespace {

using namespace char1;
using terrain::fg_fill;
using terrain::SOLID_ALL;

constexpr uint8_t ANGLES[] = {0x30, 0xD0, 0x18, 0xE8, 0x00, 0xF8, 0x80, 0xB0};
constexpr uint16_t FLOOR_TOP = 0x120;
constexpr uint16_t ON_FLOOR_Y = FLOOR_TOP - 1 - 15;

void angled_shapes() {
    for (uint8_t n = 0; n < sizeof ANGLES; n++) terrain::flat_shape((uint8_t)(0x40 + n), ANGLES[n], 16, 16);
}
uint8_t shape(uint8_t a) {
    for (uint8_t n = 0; n < sizeof ANGLES; n++)
        if (ANGLES[n] == a) return (uint8_t)(0x40 + n);
    ADD_FAILURE() << "no shape of angle " << (int)a;
    return 0;
}

void airborne(uint16_t x, uint16_t y, int16_t xvel, int16_t yvel) {
    fixture_ram_write16(P2 + OBJ_X, x);
    fixture_ram_write16(P2 + OBJ_Y, y);
    set16(OBJ_XVEL, xvel);
    set16(OBJ_YVEL, yvel);
    set8(OBJ_STATUS, 0x02);
    set8(OBJ_ANIM, 2);
    set16(OBJ_GROUND_VEL, 0x1234);
}

// Falling 4 pixels into a floor: steep floors take the whole yvel capped to 0xFC0 (xvel
// cleared), moderate ones half of it, flat ones keep xvel; the sign by the side the floor
// faces; the landing sets anim 0 and ends the air state.
TEST(Char1Landing, FloorByAngle) {
    struct Case {
        uint8_t angle;
        int16_t xvel, yvel, want_xvel, want_yvel, want_ground;
    } cases[] = {
        {0x30, 0x100, 0x1200, 0, 0x0FC0, 0x0FC0},  {0xD0, 0x100, 0x1200, 0, 0x0FC0, -0x0FC0},
        {0x18, 0x100, 0x0500, 0x100, 0x0280, 0x0280}, {0xE8, 0x100, 0x0500, 0x100, 0x0280, -0x0280},
        {0x00, 0x100, 0x0400, 0x100, 0, 0x100},    {0xF8, -0x100, 0x0300, -0x100, 0, -0x100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "angle " << (int)c.angle);
        begin(angled_shapes);
        fg_fill(0x100, FLOOR_TOP, 0x1FF, 0x13F, SOLID_ALL | shape(c.angle));
        airborne(0x180, ON_FLOOR_Y + 4, c.xvel, c.yvel);
        set8(OBJ_JUMPING, 1);
        set8(OBJ_AIR_ACTION, 1);
        call(AIR_TERRAIN);
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), ON_FLOOR_Y);
        EXPECT_EQ(u8(OBJ_ANGLE), c.angle);
        EXPECT_EQ(s16(OBJ_XVEL), c.want_xvel);
        EXPECT_EQ(s16(OBJ_YVEL), c.want_yvel);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.want_ground);
        EXPECT_FALSE(status_bit(STATUS_IN_AIR));
        EXPECT_EQ(u8(OBJ_ANIM), 0);
        EXPECT_EQ(u8(OBJ_JUMPING), 0);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);
    }
}

// Rising into a ceiling: one of angle 0xB0 (steep) lands the character on it with the
// ground speed -yvel; one of 0x80 only stops the rise.
TEST(Char1Landing, RisingIntoACeiling) {
    for (uint8_t a : {0xB0, 0x80}) {
        SCOPED_TRACE(testing::Message() << std::hex << "angle " << (int)a);
        begin(angled_shapes);
        fg_fill(0x200, 0x0C0, 0x2FF, 0x0CF, SOLID_ALL | shape(a));   // free from 0x0D0
        airborne(0x280, 0x0D0 + 15 - 3, 0, -0x400);
        call(AIR_TERRAIN);
        if (a == 0xB0) {
            EXPECT_FALSE(status_bit(STATUS_IN_AIR));
            EXPECT_EQ(u8(OBJ_ANGLE), 0xB0);
            EXPECT_EQ(s16(OBJ_GROUND_VEL), 0x400);
        } else {
            EXPECT_TRUE(status_bit(STATUS_IN_AIR));
            EXPECT_EQ(s16(OBJ_YVEL), 0);
            EXPECT_EQ(s16(OBJ_GROUND_VEL), 0x1234);
        }
    }
}

// The landing reset of a rolling character (radius 0x0E against 0x0F): y - 1 on a floor,
// + 1 under reversed gravity, + 1 on a ceiling; not rolling: y and anim unchanged. Through
// the landing with a charged roll on: radii, roll and anim kept, the air state cleared.
TEST(Char1Landing, LandingReset) {
    struct Case {
        const char* what;
        uint32_t routine;
        uint8_t status, angle, reverse, charge;
        int dy;
        uint8_t want_anim, want_radius;
        bool rolling_after;
    } cases[] = {
        {"rolling, floor", LANDING_RESET, 0x16, 0x00, 0, 0, -1, 0, 0x0F, false},
        {"rolling, reversed gravity", LANDING_RESET, 0x16, 0x00, 1, 0, 1, 0, 0x0F, false},
        {"rolling, ceiling", LANDING_RESET, 0x16, 0x80, 0, 0, 1, 0, 0x0F, false},
        {"not rolling", LANDING_RESET, 0x12, 0x00, 0, 0, 0, 9, 0x0F, false},
        {"landing, charged roll on", LANDING, 0x16, 0x00, 0, 1, 0, 9, 0x0E, true},
        {"landing, no charge", LANDING, 0x12, 0x00, 0, 0, 0, 0, 0x0F, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        fixture_ram_write16(P2 + OBJ_Y, 0x100);
        set8(OBJ_STATUS, (uint8_t)(c.status | 0x20));
        set8(OBJ_ANGLE, c.angle);
        set8(OBJ_Y_RADIUS, 0x0E);
        set8(OBJ_X_RADIUS, 7);
        set8(OBJ_ANIM, 9);
        set8(OBJ_SPIN_CHARGE_FLAG, c.charge);
        set8(OBJ_JUMPING, 1);
        set8(OBJ_FLIP_ANGLE, 0x40);
        set8(OBJ_FLIP_FLAGS, 0x81);
        set8(OBJ_FLIPS_LEFT, 2);
        set8(OBJ_LOOK_DELAY, 5);
        set8(OBJ_AIR_ACTION, 1);
        fixture_ram_write16(ENEMY_CHAIN, 6);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse);
        D1 = 0x12345678;
        call(c.routine);
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), (uint16_t)(0x100 + c.dy));
        EXPECT_EQ(u8(OBJ_ANIM), c.want_anim);
        EXPECT_EQ(u8(OBJ_Y_RADIUS), c.want_radius);
        EXPECT_EQ(status_bit(STATUS_ROLLING), c.rolling_after);
        EXPECT_EQ(u8(OBJ_STATUS) & 0x32, 0);
        EXPECT_EQ(u8(OBJ_JUMPING), 0);
        EXPECT_EQ(u8(OBJ_FLIP_ANGLE), 0);
        EXPECT_EQ(u8(OBJ_FLIP_FLAGS), 0);
        EXPECT_EQ(u8(OBJ_FLIPS_LEFT), 0);
        EXPECT_EQ(u8(OBJ_LOOK_DELAY), 0);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);
        EXPECT_EQ(fixture_ram_read16(ENEMY_CHAIN), 0);
        EXPECT_EQ(D1, 0x12345678u);
    }
}

// The catch test while falling at 0x300 on a level floor: both edges 11 pixels deep are
// still caught (the limit is the fall speed in pixels plus 8), 12 deep pass on this frame.
// Moving right while rising, a floor is looked for only while a push region drives the
// character (stream_flag_p2).
TEST(Char1Landing, CatchDepthAndRisingSideways) {
    for (int depth : {11, 12}) {
        SCOPED_TRACE(testing::Message() << "depth " << depth);
        begin(angled_shapes);
        fg_fill(0x100, FLOOR_TOP, 0x1FF, 0x13F, SOLID_ALL | shape(0x00));
        airborne(0x180, (uint16_t)(ON_FLOOR_Y + depth), 0, 0x300);
        call(AIR_TERRAIN);
        EXPECT_EQ(status_bit(STATUS_IN_AIR), depth == 12);
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), depth == 12 ? ON_FLOOR_Y + 12 : ON_FLOOR_Y);
    }
    for (uint8_t stream : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "stream flag " << (int)stream);
        begin(angled_shapes);
        fg_fill(0x100, FLOOR_TOP, 0x1FF, 0x13F, SOLID_ALL | shape(0x00));
        airborne(0x180, ON_FLOOR_Y + 2, 0x400, -0x100);
        fixture_ram_write8(STREAM_FLAG_P2, stream);
        call(AIR_TERRAIN);
        EXPECT_EQ(status_bit(STATUS_IN_AIR), stream == 0);
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), stream ? ON_FLOOR_Y : ON_FLOOR_Y + 2);
        if (stream) {
            EXPECT_EQ(s16(OBJ_YVEL), 0);
            EXPECT_EQ(s16(OBJ_GROUND_VEL), 0x400);
        }
    }
}

}  // namespace
