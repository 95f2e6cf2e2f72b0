// The carry and the put-on: the carry's guards, reversed gravity and the fixed height of 9;
// the put-on moving the rider bit from the previous object, and the landing reset only for
// a player coming from the air.
#include "tests/game/collision/solid_fixture.h"

namespace solid {
namespace {

// The object moved from x 0x1F0 to 0x200: a carried player moves 0x10 right and is put at
// y(object) - 13 - y_radius; while an object holds it, while it dies (routine 6 and up) or
// in the edit mode it stays where it is. Routine 4 (hurt) is still carried.
TEST_F(Solid, CarryGuards) {
    struct Case {
        uint8_t control, routine;
        uint16_t edit_mode;
        bool carried;
    } cases[] = {{0, 2, 0, true},     {0, 4, 0, true},  {0x80, 2, 0, false}, {0x7F, 2, 0, true},
                 {0, 6, 0, false},    {0, 12, 0, false}, {0, 2, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (int)c.control << " " << (int)c.routine << " " << c.edit_mode);
        SetUp();
        set_player(P1, OX + 3, 0x100, false);
        fixture_ram_write8(P1 + OBJ_OBJECT_CONTROL, c.control);
        fixture_ram_write8(P1 + OBJ_ROUTINE, c.routine);
        fixture_ram_write16(EDIT_MODE, c.edit_mode);
        A1 = P1_A1;
        D2 = 0x1F0;
        D3 = STAND;
        call(CARRY);
        EXPECT_EQ(x_of(P1), c.carried ? OX + 3 + 0x10 : OX + 3);
        EXPECT_EQ(y_of(P1), c.carried ? ON_TOP_Y : 0x100);
    }
}

// Under reversed gravity the player hangs below: y = y(object) + D3 + y_radius; the fixed
// entry carries at a height of 9 with normal placement. y_radius is taken unsigned.
TEST_F(Solid, CarryPlacement) {
    struct Case {
        uint32_t routine;
        uint8_t reverse, radius;
        uint16_t y;
    } cases[] = {{CARRY, 0, RADIUS, ON_TOP_Y},
                 {CARRY, 1, RADIUS, OY + STAND + RADIUS},
                 {CARRY_AT_9, 0, RADIUS, OY - 9 - RADIUS},
                 {CARRY_AT_9, 1, RADIUS, OY - 9 - RADIUS},
                 {CARRY, 0, 0x90, (uint16_t)(OY - STAND - 0x90)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " " << (int)c.reverse << " " << (int)c.radius);
        SetUp();
        set_player(P1, OX, 0x100, false);
        fixture_ram_write8(P1 + OBJ_Y_RADIUS, c.radius);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse);
        A1 = P1_A1;
        D2 = OX + 1;
        D3 = STAND;
        call(c.routine);
        EXPECT_EQ(y_of(P1), c.y);
        EXPECT_EQ(x_of(P1), OX - 1);
    }
}

// Putting a player that stands on slot 5 onto slot 4 moves its rider bit; standing_object
// names slot 4; angle and y speed are cleared and the ground speed takes the x speed. The
// landing reset runs only for a player that was in the air (it clears the enemy chain).
TEST_F(Solid, PutOn) {
    for (bool in_air : {false, true}) {
        SCOPED_TRACE(in_air);
        SetUp();
        set_player(P1, OX, 0x100, in_air);
        standing_on(P1, OBJ2, 3);
        fixture_ram_write8(OBJ2 + OBJ_STATUS, 0x18);
        fixture_ram_write8(P1 + OBJ_ANGLE, 0x20);
        fixture_ram_write16(P1 + OBJ_YVEL, 0x300);
        fixture_ram_write16(P1 + OBJ_XVEL, 0xFF00);
        fixture_ram_write16(P1 + OBJ_GROUND_VEL, 0x0123);
        fixture_ram_write16(ENEMY_CHAIN, 6);
        A0 = OBJ_A0;
        A1 = P1_A1;
        D6 = 0x00300003;
        call(PUT_ON);
        EXPECT_EQ(fixture_ram_read8(OBJ2 + OBJ_STATUS), 0x10);
        EXPECT_EQ(fixture_ram_read8(OBJ + OBJ_STATUS), 0x08);
        EXPECT_EQ(A3, OBJ2_A0);
        EXPECT_EQ(fixture_ram_read16(P1 + OBJ_STANDING_ON), 0xB128);
        EXPECT_EQ(fixture_ram_read8(P1 + OBJ_ANGLE), 0);
        EXPECT_EQ(fixture_ram_read16(P1 + OBJ_YVEL), 0);
        EXPECT_EQ(fixture_ram_read16(P1 + OBJ_GROUND_VEL), 0xFF00);
        EXPECT_TRUE(bit(P1, STATUS_ON_OBJECT));
        EXPECT_FALSE(bit(P1, STATUS_IN_AIR));
        EXPECT_EQ(fixture_ram_read16(ENEMY_CHAIN), in_air ? 0 : 6);
        EXPECT_EQ(D6, 0x00300003u);
    }
    // Landing again on the same object clears and sets the same bit: it stays set.
    A0 = OBJ_A0;
    A1 = P1_A1;
    D6 = 3;
    call(PUT_ON);
    EXPECT_EQ(fixture_ram_read8(OBJ + OBJ_STATUS), 0x08);
}

}  // namespace
}  // namespace solid
