// Solid boxes against the players: landing, riding and release, the on-screen gates, the
// contact bits of both players, side pushes and the pushing state, the bottom and the
// crush, the top window's edges, reversed gravity and the offset box.
#include "tests/game/collision/solid_fixture.h"

namespace solid {
namespace {

constexpr uint32_t CONTACT_BITS = 0x3F0000;

// A falling player lands on the box, rides it as it moves and is released at its edge.
TEST_F(Solid, LandsRidesAndIsReleased) {
    set_player(P1, OX + 4, above_top(3), true);
    fixture_ram_write16(P1 + OBJ_YVEL, 0x0200);
    fixture_ram_write16(P1 + OBJ_XVEL, 0x0180);
    fixture_ram_write16(ENEMY_CHAIN, 6);
    call(SOLID);
    EXPECT_TRUE(bit(OBJ, 3));
    EXPECT_FALSE(bit(OBJ, 4));
    EXPECT_TRUE(bit(P1, STATUS_ON_OBJECT));
    EXPECT_FALSE(bit(P1, STATUS_IN_AIR));
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_STANDING_ON), 0xB128);
    // Bottom one pixel above the top, where the carry keeps it with D3 = height + 1.
    EXPECT_EQ(y_of(P1), ON_TOP_Y);
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_YVEL), 0);
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_GROUND_VEL), 0x0180);
    EXPECT_EQ(fixture_ram_read16(ENEMY_CHAIN), 0);  // the landing reset ran
    EXPECT_EQ(D6 & CONTACT_BITS, 1u << 20);

    // The object moves 5 right and 2 up: the rider goes with it.
    fixture_ram_write16(OBJ + OBJ_X, OX + 5);
    fixture_ram_write16(OBJ + OBJ_Y, OY - 2);
    box_registers(OX);
    call(SOLID);
    EXPECT_EQ(x_of(P1), OX + 4 + 5);
    EXPECT_EQ(y_of(P1), ON_TOP_Y - 2);
    EXPECT_TRUE(bit(OBJ, 3));
    EXPECT_EQ(D6 & CONTACT_BITS, 0u);

    // Walking right to x(object) + D1 releases it into the air; standing_object stays.
    fixture_ram_write16(P1 + OBJ_X, OX + 5 + HALF_W);
    box_registers(OX + 5);
    call(SOLID);
    EXPECT_FALSE(bit(OBJ, 3));
    EXPECT_FALSE(bit(P1, STATUS_ON_OBJECT));
    EXPECT_TRUE(bit(P1, STATUS_IN_AIR));
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_STANDING_ON), 0xB128);
    EXPECT_EQ(x_of(P1), OX + 5 + HALF_W);
}

// The standing range is x(object) - D1 .. x(object) + D1 - 1; a player in the air is
// released anywhere. The object moved 2 left this frame.
TEST_F(Solid, StandingRange) {
    struct Case {
        int dx;
        bool in_air, stays;
    } cases[] = {{-HALF_W, false, true},     {HALF_W - 1, false, true}, {HALF_W, false, false},
                 {-HALF_W - 1, false, false}, {0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        SetUp();
        set_player(P1, (uint16_t)(OX + c.dx), ON_TOP_Y, c.in_air);
        standing_on(P1, OBJ, 3);
        box_registers(OX + 2);
        A1 = P1_A1;
        D6 = 3;
        D4 = OX + 2;
        call(SOLID_ONE);
        EXPECT_EQ(D4, 0u);
        EXPECT_EQ(bit(OBJ, 3), c.stays);
        EXPECT_EQ(bit(P1, STATUS_ON_OBJECT), c.stays);
        EXPECT_EQ(bit(P1, STATUS_IN_AIR), !c.stays);
        EXPECT_EQ(x_of(P1), (uint16_t)(OX + c.dx - (c.stays ? 2 : 0)));
        EXPECT_EQ(fixture_ram_read16(P1 + OBJ_STANDING_ON), 0xB128);
    }
}

// The on-screen entry skips player 2 while it is off screen (D4 is then the caller's own
// value) and the contact test while the object is; the other entry does neither.
TEST_F(Solid, OnScreenGates) {
    struct Case {
        uint32_t routine;
        bool object_drawn, p2_drawn;
        bool p1_lands, p2_lands;
    } cases[] = {{SOLID_ON_SCREEN, true, true, true, true},  {SOLID_ON_SCREEN, true, false, true, false},
                 {SOLID_ON_SCREEN, false, true, false, false}, {SOLID, false, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << c.object_drawn << c.p2_drawn);
        SetUp();
        set_player(P1, OX - 4, above_top(3), true);
        set_player(P2, OX + 4, above_top(2), true);
        fixture_ram_write8(P2 + OBJ_RENDER_FLAGS, c.p2_drawn ? 0x84 : 0x04);
        fixture_ram_write8(OBJ + OBJ_RENDER_FLAGS, c.object_drawn ? 0x84 : 0x04);
        box_registers();
        D4 = 0x000001F0;
        call(c.routine);
        EXPECT_EQ(bit(OBJ, 3), c.p1_lands);
        EXPECT_EQ(bit(OBJ, 4), c.p2_lands);
        EXPECT_EQ(D6 & CONTACT_BITS, (c.p1_lands ? 1u << 20 : 0) | (c.p2_lands ? 1u << 21 : 0));
        if (c.routine == SOLID_ON_SCREEN && !c.p2_drawn) {
            EXPECT_EQ(D4, 0x1F0u);
            EXPECT_EQ(y_of(P2), above_top(2));
        } else {
            EXPECT_EQ(D4, c.p2_lands ? 0xFFFFFFFFu : 0u);
        }
    }
}

// D6 collects both players' contacts: player 1 pushed at the side, player 2 landing.
TEST_F(Solid, ContactBitsOfBothPlayers) {
    set_player(P1, OX - HALF_W + 2, OY, false);
    set_player(P2, OX + 4, above_top(3), true);
    D6 = 0xFFFFFFFF;
    call(SOLID);
    EXPECT_EQ(D6, (1u << 16) | (1u << 21) | 4u);
    EXPECT_EQ(D4, 0xFFFFFFFFu);
    EXPECT_EQ(x_of(P1), OX - HALF_W);
    EXPECT_TRUE(bit(OBJ, 5));
    EXPECT_TRUE(bit(OBJ, 4));
}

// Side pushes: out at the nearer side (the centre belongs to the left), the horizontal
// speed stopped when it points into the object (a player at rest only on the left half),
// the pushing state set on the ground and cleared in the air.
TEST_F(Solid, SidePush) {
    struct Case {
        int dx;
        int16_t xvel;
        bool in_air;
        int new_dx;
        bool stopped;
    } cases[] = {
        {-HALF_W + 2, 0x100, false, -HALF_W, true},  {-HALF_W + 2, -0x100, false, -HALF_W, false},
        {-HALF_W + 2, 0, false, -HALF_W, true},      {HALF_W - 2, 0, false, HALF_W, false},
        {HALF_W - 2, -0x100, false, HALF_W, true},   {HALF_W - 2, 0x100, false, HALF_W, false},
        {0, 0x10, false, -HALF_W, true},             {-HALF_W + 2, 0x100, true, -HALF_W, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.xvel << " " << c.in_air);
        SetUp();
        set_player(P1, (uint16_t)(OX + c.dx), OY, c.in_air);
        fixture_ram_write16(P1 + OBJ_XVEL, (uint16_t)c.xvel);
        fixture_ram_write16(P1 + OBJ_GROUND_VEL, (uint16_t)c.xvel);
        fixture_ram_write8(P1 + OBJ_SOLID_REPORT, 0x80);
        if (c.in_air) {
            fixture_ram_write8(OBJ + OBJ_STATUS, 1 << 5);
            fixture_ram_write8(P1 + OBJ_STATUS, (1 << STATUS_IN_AIR) | (1 << STATUS_PUSHING));
        }
        A1 = P1_A1;
        D6 = 3;
        call(SOLID_ONE);
        EXPECT_EQ(D4, 1u);
        EXPECT_EQ(D6, 3u | 1u << 16);
        EXPECT_EQ(x_of(P1), (uint16_t)(OX + c.new_dx));
        EXPECT_EQ(y_of(P1), OY);
        EXPECT_EQ(fixture_ram_read16(P1 + OBJ_XVEL), c.stopped ? 0 : (uint16_t)c.xvel);
        EXPECT_EQ(fixture_ram_read16(P1 + OBJ_GROUND_VEL), c.stopped ? 0 : (uint16_t)c.xvel);
        EXPECT_EQ(fixture_ram_read8(P1 + OBJ_SOLID_REPORT), c.stopped ? 0xC0 : 0x80);
        EXPECT_EQ(bit(OBJ, 5), !c.in_air);
        EXPECT_EQ(bit(P1, STATUS_PUSHING), !c.in_air);
    }
}

// The first frame without contact ends a pushing state and restarts animation 0 unless
// the player rolls or charges a spin; a player taken over by an object (object_control
// bit 7) has no contact even when it overlaps.
TEST_F(Solid, PushingEnds) {
    struct Case {
        bool pushing;
        uint8_t anim;
        uint8_t control;
        uint16_t anim_word_after;
    } cases[] = {{true, 5, 0, 0x0001}, {true, 2, 0, 0x0207}, {true, 9, 0, 0x0907},
                 {false, 5, 0, 0x0507}, {true, 5, 0x80, 0x0001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pushing << " " << (int)c.anim << " " << (int)c.control);
        SetUp();
        // Overlapping at the side when taken over, else far away.
        set_player(P1, c.control ? OX - HALF_W + 2 : OX - 0x80, OY, false);
        fixture_ram_write8(P1 + OBJ_OBJECT_CONTROL, c.control);
        fixture_ram_write8(P1 + OBJ_ANIM, c.anim);
        fixture_ram_write8(P1 + OBJ_PREV_ANIM, 7);
        if (c.pushing) {
            fixture_ram_write8(OBJ + OBJ_STATUS, 1 << 5);
            fixture_ram_write8(P1 + OBJ_STATUS, 1 << STATUS_PUSHING);
        }
        A1 = P1_A1;
        D6 = 3;
        call(SOLID_ONE);
        EXPECT_EQ(D4, 0u);
        EXPECT_EQ(D6, 3u);
        EXPECT_FALSE(bit(OBJ, 5));
        EXPECT_EQ(bit(P1, STATUS_PUSHING), false);
        EXPECT_EQ(fixture_ram_read16(P1 + OBJ_ANIM), c.anim_word_after);
        EXPECT_EQ(x_of(P1), c.control ? OX - HALF_W + 2 : OX - 0x80);
    }
    // Not pushing this object: a pushing bit the player has from elsewhere stays.
    SetUp();
    set_player(P1, OX - 0x80, OY, false);
    fixture_ram_write8(P1 + OBJ_STATUS, 1 << STATUS_PUSHING);
    A1 = P1_A1;
    D6 = 3;
    call(SOLID_ONE);
    EXPECT_TRUE(bit(P1, STATUS_PUSHING));
}

// Under the box: the player's top 7 pixels inside its bottom. A grounded player standing
// still is crushed 16 pixels or more from the nearer side (not in the edit mode, where
// the response does nothing), pushed out sideways nearer; a grounded player moving down is
// only reported; a player in the air or moving up is pushed out below.
TEST_F(Solid, BottomAndCrush) {
    constexpr uint16_t UNDER_Y = 0x158;
    struct Case {
        int dx;
        bool in_air;
        int16_t yvel;
        uint16_t edit_mode;
        bool killed;
        uint32_t d4;
        int new_dx;
        uint16_t new_y;
    } cases[] = {
        {0, false, 0, 0, true, 0xFFFFFFFE, 0, UNDER_Y},
        {-HALF_W + 16, false, 0, 0, true, 0xFFFFFFFE, -HALF_W + 16, UNDER_Y},
        {-HALF_W + 15, false, 0, 0, false, 1, -HALF_W, UNDER_Y},
        {HALF_W - 15, false, 0, 0, false, 1, HALF_W, UNDER_Y},
        {0, false, 0, 1, false, 0, 0, UNDER_Y},
        {0, false, 0x100, 0, false, 0xFFFFFFFE, 0, UNDER_Y},
        {0, false, -0x100, 0, false, 0xFFFFFFFE, 0, UNDER_Y + 7},
        {0, true, -0x300, 0, false, 0xFFFFFFFE, 0, UNDER_Y + 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.in_air << " " << c.yvel << " " << c.edit_mode);
        SetUp();
        set_player(P1, (uint16_t)(OX + c.dx), UNDER_Y, c.in_air);
        fixture_ram_write16(P1 + OBJ_YVEL, (uint16_t)c.yvel);
        fixture_ram_write16(P1 + OBJ_GROUND_VEL, 0x55);
        fixture_ram_write16(EDIT_MODE, c.edit_mode);
        fixture_ram_write8(P1 + OBJ_SOLID_REPORT, 0x80);
        A1 = P1_A1;
        D6 = 3;
        call(SOLID_ONE);
        EXPECT_EQ(player::s_killed, c.killed ? P1_A1 : 0u);
        EXPECT_EQ(D4, c.d4);
        EXPECT_EQ(x_of(P1), (uint16_t)(OX + c.new_dx));
        EXPECT_EQ(y_of(P1), c.new_y);
        if (c.d4 == 0xFFFFFFFE) {
            EXPECT_EQ(D6, 3u | 1u << 18);
            // The crush leaves solid_report alone; the other bottom contacts report.
            EXPECT_EQ(fixture_ram_read8(P1 + OBJ_SOLID_REPORT), c.killed ? 0x80 : 0xA0);
            EXPECT_EQ(fixture_ram_read16(P1 + OBJ_YVEL), c.yvel < 0 ? 0 : (uint16_t)c.yvel);
            EXPECT_EQ(fixture_ram_read16(P1 + OBJ_GROUND_VEL), c.in_air ? 0 : 0x55);
        }
        EXPECT_FALSE(bit(OBJ, 3));
    }
}

// The top window: a box lands a player from 4 pixels above its top (not 5), also 4,096
// pixels lower (the vertical offset wraps); a rising player is only moved; the landing
// uses the object's own width, not D1; a dying player is left alone.
TEST_F(Solid, TopWindow) {
    struct Case {
        int dx;
        uint16_t y;
        int16_t yvel;
        uint8_t routine;
        bool lands;
        uint16_t new_y;
        uint32_t d4;
    } cases[] = {
        {0, above_top(4), 0x100, 2, true, ON_TOP_Y, 0xFFFFFFFF},
        {0, above_top(5), 0x100, 2, false, above_top(5), 0},
        {0, (uint16_t)(above_top(3) + 0x1000), 0x100, 2, true, ON_TOP_Y + 0x1000, 0xFFFFFFFF},
        {0, above_top(-2), -0x100, 2, false, ON_TOP_Y, 0},
        {20, above_top(3), 0x100, 2, false, above_top(3), 0},
        {-17, above_top(3), 0x100, 2, false, above_top(3), 0},
        {-16, above_top(3), 0x100, 2, true, ON_TOP_Y, 0xFFFFFFFF},
        {0, above_top(3), 0x100, 6, false, above_top(3), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.y << " " << c.yvel << " " << (int)c.routine);
        SetUp();
        set_player(P1, (uint16_t)(OX + c.dx), c.y, true);
        fixture_ram_write16(P1 + OBJ_YVEL, (uint16_t)c.yvel);
        fixture_ram_write8(P1 + OBJ_ROUTINE, c.routine);
        A1 = P1_A1;
        D6 = 3;
        call(SOLID_ONE);
        EXPECT_EQ(bit(OBJ, 3), c.lands);
        EXPECT_EQ(bit(P1, STATUS_IN_AIR), !c.lands);
        EXPECT_EQ(y_of(P1), c.new_y);
        EXPECT_EQ(D4, c.d4);
        EXPECT_EQ(D6, c.lands ? (3u | 1u << 20) : 3u);
    }
}

// Reversed gravity mirrors the box around the object's y: a player under the box with its
// top 3 pixels below the bottom lands there, 1 pixel below it, and hangs on under it.
TEST_F(Solid, ReversedGravity) {
    fixture_ram_write8(REVERSE_GRAVITY, 1);
    const uint16_t y = OY + HALF_H + RADIUS + 3;
    set_player(P1, OX, y, true);
    fixture_ram_write16(P1 + OBJ_YVEL, 0x100);
    A1 = P1_A1;
    D6 = 3;
    call(SOLID_ONE);
    EXPECT_EQ(D4, 0xFFFFFFFFu);
    EXPECT_TRUE(bit(OBJ, 3));
    EXPECT_EQ(y_of(P1), OY + HALF_H + RADIUS + 1);
    box_registers();
    A1 = P1_A1;
    D6 = 3;
    call(SOLID_ONE);
    EXPECT_EQ(y_of(P1), OY + STAND + RADIUS);
}

// The offset box: half width D1, half height D2, centre D3 below the object's y. Its own
// carry puts the player's bottom on the box top, also in the edit mode.
TEST_F(Solid, OffsetBox) {
    constexpr uint16_t W = 20, H = 8, BELOW = 0x20;
    const uint16_t top = OY + BELOW - H;
    auto regs = [&](uint16_t old_x) {
        A0 = OBJ_A0;
        D1 = W;
        D2 = H;
        D3 = BELOW;
        D4 = old_x;
    };
    set_player(P1, OX, (uint16_t)(top - RADIUS - 3), true);
    fixture_ram_write16(P1 + OBJ_YVEL, 0x100);
    regs(OX);
    call(SOLID_OFFSET);
    EXPECT_TRUE(bit(OBJ, 3));
    EXPECT_EQ(D6 & CONTACT_BITS, 1u << 20);
    EXPECT_EQ(y_of(P1), top - RADIUS - 1);

    fixture_ram_write16(EDIT_MODE, 1);
    fixture_ram_write16(OBJ + OBJ_X, OX + 3);
    regs(OX);
    call(SOLID_OFFSET);
    EXPECT_EQ(y_of(P1), top - RADIUS);
    EXPECT_EQ(x_of(P1), OX + 3);
    EXPECT_EQ(D4, 0u);

    // Standing range: x(object) - D1 stays, x(object) + D1 is released.
    fixture_ram_write16(EDIT_MODE, 0);
    fixture_ram_write16(P1 + OBJ_X, OX + 3 - W);
    regs(OX + 3);
    call(SOLID_OFFSET);
    EXPECT_TRUE(bit(OBJ, 3));
    fixture_ram_write16(P1 + OBJ_X, OX + 3 + W);
    regs(OX + 3);
    call(SOLID_OFFSET);
    EXPECT_FALSE(bit(OBJ, 3));
    EXPECT_TRUE(bit(P1, STATUS_IN_AIR));
}

}  // namespace
}  // namespace solid
