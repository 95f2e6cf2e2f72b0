// Top-only platforms: the landing window and range, rising players passing through, the
// ride one pixel lower than the landing, release, the caller's own range, the variant that
// refuses players standing elsewhere, the guards and reversed gravity.
#include "tests/game/collision/solid_fixture.h"

namespace solid {
namespace {

// The platform in slot 4: half width 0x20, top surface 8 above its y.
constexpr uint16_t PW = 0x20, TOP = 8;
constexpr uint16_t SURFACE = OY - TOP;

void platform_registers(uint16_t old_x = OX) {
    A0 = OBJ_A0;
    D1 = PW;
    D3 = TOP;
    D4 = old_x;
}

// Player 1 falling with its bottom `below` pixels below the surface (negative: above).
uint16_t bottom_at(int below) { return (uint16_t)(SURFACE + below - RADIUS); }

// Landing: the bottom from 3 pixels above to 12 below the surface lands, one pixel above
// it; 4 above or 13 below does not; a rising player passes, one at rest is tested; the
// range is x(object) - D1 .. x(object) + D1 - 1; an object holding the player or a dying
// player is not landed. D4 keeps its value when the player is not standing.
TEST_F(Solid, PlatformLanding) {
    struct Case {
        int dx, below;
        int16_t yvel;
        uint8_t control, routine;
        bool lands;
    } cases[] = {
        {0, -4, 0x100, 0, 2, false},  {0, -3, 0x100, 0, 2, true},   {0, 0, 0x100, 0, 2, true},
        {0, 12, 0x100, 0, 2, true},   {0, 13, 0x100, 0, 2, false},  {0, -3, -1, 0, 2, false},
        {0, 5, -0x400, 0, 2, false},  {0, -3, 0, 0, 2, true},       {-PW, 0, 0x100, 0, 2, true},
        {PW - 1, 0, 0x100, 0, 2, true}, {PW, 0, 0x100, 0, 2, false}, {-PW - 1, 0, 0x100, 0, 2, false},
        {0, 0, 0x100, 0x80, 2, false}, {0, 0, 0x100, 0, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.below << " " << c.yvel << " " << (int)c.control << " "
                                        << (int)c.routine);
        SetUp();
        set_player(P1, (uint16_t)(OX + c.dx), bottom_at(c.below), true);
        fixture_ram_write16(P1 + OBJ_YVEL, (uint16_t)c.yvel);
        fixture_ram_write8(P1 + OBJ_OBJECT_CONTROL, c.control);
        fixture_ram_write8(P1 + OBJ_ROUTINE, c.routine);
        platform_registers();
        A1 = P1_A1;
        D6 = 3;
        call(PLATFORM_ONE);
        EXPECT_EQ(bit(OBJ, 3), c.lands);
        EXPECT_EQ(bit(P1, STATUS_ON_OBJECT), c.lands);
        EXPECT_EQ(bit(P1, STATUS_IN_AIR), !c.lands);
        EXPECT_EQ(y_of(P1), c.lands ? bottom_at(-1) : bottom_at(c.below));
        EXPECT_EQ(D4, (uint32_t)OX);
        EXPECT_EQ(D6, 3u);
    }
}

// Both players; the rider is carried one pixel lower than it landed, and released at the
// range's right end; D4 = 0 after a standing player.
TEST_F(Solid, PlatformRide) {
    set_player(P1, OX + 4, bottom_at(2), true);
    set_player(P2, OX - 4, bottom_at(-3), true);
    fixture_ram_write16(P1 + OBJ_YVEL, 0x100);
    platform_registers();
    call(PLATFORM);
    EXPECT_EQ(fixture_ram_read8(OBJ + OBJ_STATUS), 0x18);
    EXPECT_EQ(D6, 4u);
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_STANDING_ON), 0xB128);
    EXPECT_EQ(fixture_ram_read16(P2 + OBJ_STANDING_ON), 0xB128);

    fixture_ram_write16(OBJ + OBJ_X, OX - 6);
    platform_registers(OX);
    call(PLATFORM);
    EXPECT_EQ(y_of(P1), bottom_at(0));
    EXPECT_EQ(y_of(P2), bottom_at(0));
    EXPECT_EQ(x_of(P1), OX - 2);
    EXPECT_EQ(x_of(P2), OX - 10);
    EXPECT_EQ(D4, 0u);

    // Player 1 at offset 2 x D1: released into the air; player 2 stays.
    fixture_ram_write16(P1 + OBJ_X, OX - 6 + PW);
    platform_registers(OX - 6);
    call(PLATFORM);
    EXPECT_EQ(fixture_ram_read8(OBJ + OBJ_STATUS), 0x10);
    EXPECT_TRUE(bit(P1, STATUS_IN_AIR));
    EXPECT_FALSE(bit(P1, STATUS_ON_OBJECT));
    EXPECT_TRUE(bit(P2, STATUS_ON_OBJECT));
}

// The landing test on the caller's range: D1 = 0x10 left of x(object), D2 = 0x40 wide, so
// the range reaches 0x30 right of x(object), further than D1.
TEST_F(Solid, PlatformCallerRange) {
    struct Case {
        int dx;
        bool lands;
    } cases[] = {{-0x10, true}, {-0x11, false}, {0x2F, true}, {0x30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        SetUp();
        set_player(P1, (uint16_t)(OX + c.dx), bottom_at(0), true);
        A0 = OBJ_A0;
        A1 = P1_A1;
        D1 = 0x10;
        D2 = 0x40;
        D3 = TOP;
        D6 = 3;
        call(PLATFORM_RANGE);
        EXPECT_EQ(bit(OBJ, 3), c.lands);
        EXPECT_EQ(y_of(P1), c.lands ? bottom_at(-1) : bottom_at(0));
    }
}

// A player standing on slot 5 lands on the platform through the common routine (the rider
// bit moves), but the refusing variant leaves it alone with D4 = 0; a player standing on
// nothing lands through both.
TEST_F(Solid, PlatformRefusesRidersOfOtherObjects) {
    struct Case {
        uint32_t routine;
        bool on_other, lands;
    } cases[] = {{PLATFORM_ONE, true, true},
                 {PLATFORM_REFUSING, true, false},
                 {PLATFORM_REFUSING, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " " << c.on_other);
        SetUp();
        set_player(P1, OX, bottom_at(0), c.on_other ? false : true);
        if (c.on_other) standing_on(P1, OBJ2, 3);
        platform_registers();
        A1 = P1_A1;
        D6 = 3;
        call(c.routine);
        EXPECT_EQ(bit(OBJ, 3), c.lands);
        EXPECT_EQ(bit(OBJ2, 3), c.on_other && !c.lands);
        EXPECT_EQ(fixture_ram_read16(P1 + OBJ_STANDING_ON), c.lands ? 0xB128 : (c.on_other ? 0xB172 : 0));
        EXPECT_EQ(D4, c.lands ? (uint32_t)OX : 0u);
    }
    // The refusing variant carries and releases its own riders like the common one.
    SetUp();
    set_player(P1, OX, bottom_at(-1), false);
    standing_on(P1, OBJ, 3);
    platform_registers(OX - 1);
    A1 = P1_A1;
    D6 = 3;
    call(PLATFORM_REFUSING);
    EXPECT_EQ(x_of(P1), OX + 1);
    EXPECT_EQ(y_of(P1), bottom_at(0));
    EXPECT_EQ(D4, 0u);
}

// Reversed gravity: the surface is D3 below the object's y and the player's feet are
// y - y_radius; it lands with its feet from 12 pixels above to 3 below the surface, placed
// exactly on it.
TEST_F(Solid, PlatformReversedGravity) {
    const uint16_t surface = OY + TOP;
    struct Case {
        int feet_below;
        bool lands;
    } cases[] = {{3, true}, {4, false}, {-12, true}, {-13, false}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feet_below);
        SetUp();
        fixture_ram_write8(REVERSE_GRAVITY, 1);
        const uint16_t y = (uint16_t)(surface + c.feet_below + RADIUS);
        set_player(P1, OX, y, true);
        platform_registers();
        A1 = P1_A1;
        D6 = 3;
        call(PLATFORM_ONE);
        EXPECT_EQ(bit(OBJ, 3), c.lands);
        EXPECT_EQ(y_of(P1), c.lands ? surface + RADIUS : y);
    }
}

}  // namespace
}  // namespace solid
