// Aiming and private positions: velocities toward a point or the lead character at a
// speed shift, the coarse angle between two objects through the octant routines, and the
// private 16.16 position moved by the velocity and projected with the size offset.
#include <gtest/gtest.h>

#include "runtime/game_ram.h"
#include "runtime/translated.h"
#include "tests/game/objects/framework_fixture.h"
#include "tests/game/objects/object_slots.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t OBJ = 40;
constexpr uint32_t OTHER = 41;
constexpr uint32_t OCTANT_TABLE = 0x08626E;

void build() {
    fixture_rom_reset(0x90000);
    // Octant index (8: target left, 4: target above, 2: x distance the larger) to the
    // routine that turns the ratio into the angle of the arctangent's convention.
    const uint32_t routines[8] = {0x086280, 0x08627E, 0x08629A, 0x086296,
                                  0x086290, 0x086288, 0x0862A6, 0x0862A0};
    for (uint32_t i = 0; i < 8; i++) fixture_rom_poke16(OCTANT_TABLE + 2 * i, (uint16_t)(routines[i] - OCTANT_TABLE));
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
}

void call(uint32_t routine) { call_for_slot(routine, OBJ); }

int16_t xvel() { return (int16_t)fixture_ram_read16(slot(OBJ) + OBJ_XVEL); }
int16_t yvel() { return (int16_t)fixture_ram_read16(slot(OBJ) + OBJ_YVEL); }

}  // namespace

// Velocity toward a point: the larger distance at $100 << D5, the smaller in proportion
// (its ratio's 16-bit fraction shifted right by 8 - D5), signs by direction; equal
// distances give both axes full speed; a target on the object moves it right.
TEST(Aiming, VelocityTowardAPoint) {
    struct Case {
        const char* what;
        int16_t dx, dy;
        uint32_t shift;
        int16_t want_x, want_y;
    };
    const Case cases[] = {
        {"on the object", 0, 0, 0, 0x100, 0},
        {"on the object, faster", 0, 0, 2, 0x400, 0},
        {"diagonal down-right", 50, 50, 0, 0x100, 0x100},
        {"diagonal up-right", 50, -50, 0, 0x100, -0x100},
        {"diagonal down-left, faster", -50, 50, 1, -0x200, 0x200},
        {"x the larger", 100, 50, 0, 0x100, 0x80},
        {"x the larger, up", 100, -50, 0, 0x100, -0x80},
        {"y the larger, left", -30, 120, 0, -0x40, 0x100},
        {"y the larger, up, faster", 30, -120, 2, 0x100, -0x400},
        {"shift 7", 100, 50, 7, (int16_t)0x8000, 0x4000},
        {"straight up", 0, -80, 0, 0, -0x100},
    };
    for (const Case& c : cases) {
        build();
        fixture_ram_write16(slot(OBJ) + OBJ_X, 0x0800);
        fixture_ram_write16(slot(OBJ) + OBJ_Y, 0x0400);
        D0 = (uint16_t)(0x0800 + c.dx);
        D1 = (uint16_t)(0x0400 + c.dy);
        D5 = c.shift;
        call(0x0861D0);
        EXPECT_EQ(xvel(), c.want_x) << c.what;
        EXPECT_EQ(yvel(), c.want_y) << c.what;
    }
}

// The same toward the lead character, whose position is read from its slot.
TEST(Aiming, VelocityTowardTheLeadCharacter) {
    build();
    fixture_ram_write16(slot(OBJ) + OBJ_X, 0x0800);
    fixture_ram_write16(slot(OBJ) + OBJ_Y, 0x0400);
    fixture_ram_write16(PLAYER_1 + OBJ_X, 0x0800 - 100);
    fixture_ram_write16(PLAYER_1 + OBJ_Y, 0x0400 + 25);
    D0 = 0xFFFFFFFF;
    D1 = 0xFFFFFFFF;
    D5 = 1;
    call(0x0861C0);
    EXPECT_EQ(xvel(), -0x200);
    EXPECT_EQ(yvel(), 0x80);
}

// The coarse angle from A1 to A2 in 256ths of a turn ($40 along +y, $80 toward -x): the
// ratio of the smaller to the larger distance, 0 to $20, placed in its octant. Distances
// of 2048 pixels lose their high bits in the ratio's shift.
TEST(Aiming, CoarseAngle) {
    struct Case {
        int16_t dx, dy;
        uint8_t want;
    };
    const Case cases[] = {
        {0, 0, 0x00},        {100, 0, 0x00},     {0, 100, 0x40},     {-100, 0, 0x80},
        {0, -100, 0xC0},     {100, 100, 0x20},   {-100, -100, 0xA0}, {50, 100, 0x30},
        {100, 50, 0x10},     {100, -50, 0xF0},   {50, -100, 0xD0},   {-50, 100, 0x50},
        {-100, 50, 0x70},    {-100, -50, 0x90},  {-50, -100, 0xB0},  {2048, 4000, 0x40},
    };
    for (const Case& c : cases) {
        build();
        fixture_ram_write16(slot(OTHER) + OBJ_X, 0x1000);
        fixture_ram_write16(slot(OTHER) + OBJ_Y, 0x1000);
        fixture_ram_write16(slot(OBJ) + OBJ_X, (uint16_t)(0x1000 + c.dx));
        fixture_ram_write16(slot(OBJ) + OBJ_Y, (uint16_t)(0x1000 + c.dy));
        A1 = slot_a0(OTHER);
        A2 = slot_a0(OBJ);
        D0 = 0xFFFFFFFF;
        call(0x08622C);
        EXPECT_EQ(D0 & 0xFF, c.want) << c.dx << "," << c.dy;
    }
}

// The private position moves by the velocity in 16.16 (velocity x 256, sign-extended).
TEST(Aiming, PrivatePositionMovesByTheVelocity) {
    build();
    uint32_t o = slot(OBJ);
    fixture_ram_write32(o + 0x30, 0x01000000);
    fixture_ram_write32(o + 0x34, 0x00800080);
    fixture_ram_write16(o + OBJ_XVEL, (uint16_t)-0x180);
    fixture_ram_write16(o + OBJ_YVEL, 0x7FFF);
    call(0x086180);
    EXPECT_EQ(fixture_ram_read32(o + 0x30), 0x01000000u - 0x18000u);
    EXPECT_EQ(fixture_ram_read32(o + 0x34), 0x00800080u + 0x7FFF00u);
}

// Projection: display x and y = the private pixel words less 256 / (size step + 4).
TEST(Aiming, PrivatePositionProjection) {
    struct Case {
        uint8_t step;
        uint16_t amount, remainder;
    };
    const Case cases[] = {{0, 64, 0}, {28, 8, 0}, {12, 16, 0}, {1, 51, 1}, {0xFF, 0, 256}};
    for (const Case& c : cases) {
        build();
        uint32_t o = slot(OBJ);
        fixture_ram_write32(o + 0x30, 0x0300ABCD);
        fixture_ram_write32(o + 0x34, 0x0200ABCD);
        fixture_ram_write8(o + 0x40, c.step);
        call(0x08619A);
        EXPECT_EQ(fixture_ram_read16(o + OBJ_X), (uint16_t)(0x0300 - c.amount)) << (int)c.step;
        EXPECT_EQ(fixture_ram_read16(o + OBJ_Y), (uint16_t)(0x0200 - c.amount)) << (int)c.step;
        EXPECT_EQ(D4, (uint32_t)c.remainder << 16 | c.amount) << (int)c.step;
    }
}
