// Character 1's states out of control, on the synthetic terrain: the hurt throw with its
// gravity, landing back in control and its own fall-out line, the death fall with the
// partner parked or a life taken, the restart count-down, the camera wait, the drowned
// sinking, the carried lead let go and the edit-mode key of the character played alone.
#include <gtest/gtest.h>

#include "tests/game/partner/char1_fixture.h"

namespace {

using namespace char1;

constexpr uint32_t HURT = 0x01569C;
constexpr uint32_t DEATH = 0x01578E;
constexpr uint32_t RESTART_WAIT = 0x0157E0;
constexpr uint32_t CAMERA_WAIT = 0x0157F4;
constexpr uint32_t DROWNED = 0x015810;

// Open air above the floor site (its top row is 0x120).
constexpr uint16_t AIR_X = 0x180, AIR_Y = 0x60;

// Whether the display list of priority 0x100 holds the slot.
bool displayed(uint32_t slot = P2) {
    uint32_t list = SPRITE_PRIORITY_LISTS + 0x100;
    uint16_t bytes = fixture_ram_read16(list);
    for (uint16_t n = 2; n <= bytes && n < 0x80; n += 2)
        if (fixture_ram_read16(list + n) == (uint16_t)slot) return true;
    return false;
}

// Character 1 in slot 1 thrown back in the open air: routine 4, in the air.
void thrown(int16_t xvel, int16_t yvel, uint16_t y = AIR_Y) {
    set8(OBJ_ROUTINE, 4);
    set8(OBJ_STATUS, 0x02);
    set8(OBJ_ANIM, 0x1A);
    fixture_ram_write16(P2 + OBJ_X, AIR_X);
    fixture_ram_write16(P2 + OBJ_Y, y);
    set16(OBJ_XVEL, xvel);
    set16(OBJ_YVEL, yvel);
}

bool killed() { return u8(OBJ_ROUTINE) == 6 && s16(OBJ_YVEL) == -0x700 && u8(OBJ_ANIM) == 0x18; }

TEST(Char1Hurt, ThrowGravityIsLessUnderWater) {
    struct Case {
        const char* what;
        uint8_t status;
        int16_t yvel_after;
    } cases[] = {
        {"on land", 0x02, 0x0130},
        {"under water", 0x42, 0x0110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        thrown(-0x0200, 0x0100);
        set8(OBJ_STATUS, c.status);
        call(HURT);
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_X), AIR_X - 2) << "moved by the old speeds";
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), AIR_Y + 1);
        EXPECT_EQ(s16(OBJ_YVEL), c.yvel_after);
        EXPECT_EQ(u8(OBJ_ROUTINE), 4);
        EXPECT_TRUE(displayed());
    }
}

// Landing ends the hurt state: the speeds the landing gave are dropped and control comes
// back with 120 frames of flash time.
TEST(Char1Hurt, LandingGivesControlBack) {
    begin();
    thrown(0x0180, 0x0200, FLOOR_Y + 2);
    set8(OBJ_OBJECT_CONTROL, 0x01);
    set8(OBJ_SPIN_CHARGE_FLAG, 1);
    fixture_ram_write16(P2 + OBJ_PRIORITY, 0x0100);
    call(HURT);
    EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), FLOOR_Y);
    EXPECT_FALSE(status_bit(1));
    EXPECT_EQ(u8(OBJ_ROUTINE), 2);
    EXPECT_EQ(s16(OBJ_XVEL), 0);
    EXPECT_EQ(s16(OBJ_YVEL), 0);
    EXPECT_EQ(s16(OBJ_GROUND_VEL), 0) << "the landing's ground speed is dropped";
    EXPECT_EQ(u8(OBJ_OBJECT_CONTROL), 0);
    EXPECT_EQ(u8(OBJ_ANIM), 0);
    EXPECT_EQ(fixture_ram_read16(P2 + OBJ_PRIORITY), 0x0100);
    EXPECT_EQ(u8(OBJ_FLASH_TIMER), 0x78);
    EXPECT_EQ(u8(OBJ_SPIN_CHARGE_FLAG), 0);
}

// The hurt state's own kill line, ahead of the terrain response: a body one pixel past it
// dies even where the floor would have caught it; at the line the floor lands it. The same
// body with falling deaths off lands too. Under reversed gravity the top bound itself kills.
TEST(Char1Hurt, FallOutLineKillsBeforeTheTerrain) {
    struct Case {
        const char* what;
        uint8_t reverse, fall_death_off;
        uint16_t y;
        uint8_t routine;
    } cases[] = {
        // The line: camera_max_y 0x31 + 0xE0 = 0x111, where the lower edge (y + 15) reaches
        // one pixel into the floor site.
        {"at the line: the floor lands it", 0, 0, 0x111, 2},
        {"one pixel past it: killed where the floor would land it", 0, 0, 0x112, 6},
        {"falling deaths off: lands", 0, 1, 0x112, 2},
        // Reversed gravity: camera_min_y 0x40.
        {"reversed, at the top bound: killed", 1, 0, 0x040, 6},
        {"reversed, below it: lives", 1, 0, 0x041, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        fixture_ram_write16(CAMERA_MAX_Y, 0x31);
        fixture_ram_write16(CAMERA_MIN_Y, 0x40);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse);
        fixture_ram_write8(FALL_DEATH_OFF, c.fall_death_off);
        thrown(0, 0, c.y);
        call(HURT);
        EXPECT_EQ(u8(OBJ_ROUTINE), c.routine);
        EXPECT_EQ(killed(), c.routine == 6);
        if (c.routine == 2) {
            EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), FLOOR_Y);
        }
        if (c.routine == 6) {
            EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), c.y) << "no terrain response after the kill";
        }
        EXPECT_TRUE(displayed()) << "the rest of the frame runs";
    }
}

TEST(Char1Hurt, VerticallyWrappingLevelMasksY) {
    begin();
    fixture_ram_write16(CAMERA_MIN_Y, 0xFF00);
    fixture_ram_write16(PLANE_A_Y_MASK, 0x07FF);
    thrown(0, 0, 0x0800 + AIR_Y);
    call(HURT);
    EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), AIR_Y);
    EXPECT_EQ(u8(OBJ_ROUTINE), 4);
}

// Hurt, dead or drowned, a partner that carries the lead lets it go in the first frame.
TEST(Char1Hurt, CarriedLeadIsLetGo) {
    struct Case {
        const char* what;
        uint32_t routine;
        uint8_t state;
    } cases[] = {{"hurt", HURT, 4}, {"dying", DEATH, 6}, {"drowned", DROWNED, 0x0C}};
    for (const Case& c : cases) {
        for (bool carrying : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.what << (carrying ? ", carrying" : ", not carrying"));
            begin();
            thrown(0, 0);
            set8(OBJ_ROUTINE, c.state);
            fixture_ram_write8(PLAYER_1 + OBJ_OBJECT_CONTROL, 0x81);
            fixture_ram_write8(PLAYER_1 + OBJ_STATUS, 0x00);
            fixture_ram_write8(PARTNER_CARRY_FLAG, carrying ? 1 : 0);
            fixture_ram_write8(PARTNER_REGRAB_TIMER, 0x20);
            call(c.routine);
            EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_OBJECT_CONTROL), carrying ? 0x00 : 0x81);
            EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_STATUS), carrying ? 0x02 : 0x00);
            EXPECT_EQ(fixture_ram_read8(PARTNER_REGRAB_TIMER), carrying ? 0x00 : 0x20) << "both bytes of the pair";
            EXPECT_EQ(fixture_ram_read8(PARTNER_CARRY_FLAG), 0);
            EXPECT_TRUE(displayed());
        }
    }
}

// The edit-mode key of the character played alone: a new press of B with the edit mode
// enabled; that frame nothing else happens (no move, no display, no lead let go).
TEST(Char1Hurt, EditModeKeyWhenPlayedAlone) {
    struct Case {
        const char* what;
        uint16_t mode, enable;
        uint8_t held, press;
        bool fires;
    } cases[] = {
        {"alone, enabled, B pressed", 2, 1, 0x10, 0x10, true},
        {"as the partner", 0, 1, 0x10, 0x10, false},
        {"edit mode not enabled", 2, 0, 0x10, 0x10, false},
        {"B only held", 2, 1, 0x10, 0x00, false},
        {"another button pressed", 2, 1, 0x20, 0x20, false},
    };
    for (uint32_t routine : {HURT, DEATH}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (routine == HURT ? " (hurt)" : " (death)"));
            begin();
            thrown(0, 0x0100);
            set8(OBJ_ROUTINE, routine == HURT ? 4 : 6);
            fixture_ram_write16(PLAYER_MODE, c.mode);
            fixture_ram_write16(EDIT_MODE_ENABLE, c.enable);
            fixture_ram_write8(JOY_HELD, c.held);
            fixture_ram_write8(JOY_PRESS, c.press);
            fixture_ram_write8(CONTROL_LOCK_P1, 1);
            fixture_ram_write8(PARTNER_CARRY_FLAG, 1);
            call(routine);
            EXPECT_EQ(fixture_ram_read16(EDIT_MODE), c.fires ? 1 : 0);
            EXPECT_EQ(fixture_ram_read8(CONTROL_LOCK_P1), c.fires ? 0 : 1);
            EXPECT_EQ(fixture_ram_read8(PARTNER_CARRY_FLAG), c.fires ? 1 : 0);
            EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), c.fires ? AIR_Y : AIR_Y + 1);
            EXPECT_EQ(displayed(), !c.fires);
        }
    }
}

// The dying body falls with gravity 0x38 while in view; once it is out of view a partner is
// handed back to the partner logic with no life lost, while the character played alone in
// slot 0 loses a life and waits 60 frames for the restart.
TEST(Char1Hurt, DeathParksThePartnerOrTakesALife) {
    begin();
    fixture_ram_write16(CAMERA_Y, 0);
    fixture_ram_write8(LIVES, 3);
    thrown(0, -0x0700);
    set8(OBJ_ROUTINE, 6);
    call(DEATH);
    EXPECT_EQ(u8(OBJ_ROUTINE), 6);
    EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), AIR_Y - 7);
    EXPECT_EQ(s16(OBJ_YVEL), -0x0700 + 0x38);
    EXPECT_EQ(fixture_ram_read8(CAMERA_Y_LOCKED), 1) << "slot 1 holds the second camera";
    EXPECT_TRUE(displayed());

    struct Case {
        const char* what;
        uint16_t mode;
        uint32_t slot, a0;
        uint8_t routine, lives;
        uint16_t count;
    } cases[] = {
        {"the partner", 0, P2, P2_A0, 2, 3, 0},
        {"played alone", 2, PLAYER_1, player::P1_A0, 8, 2, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        fixture_ram_write16(CAMERA_Y, 0);
        fixture_ram_write8(LIVES, 3);
        fixture_ram_write16(PLAYER_MODE, c.mode);
        place_char1(c.slot);
        fixture_ram_write8(c.slot + OBJ_ROUTINE, 6);
        fixture_ram_write16(c.slot + OBJ_X, AIR_X);
        fixture_ram_write16(c.slot + OBJ_Y, 0x0200);
        call(DEATH, c.a0);
        EXPECT_EQ(fixture_ram_read8(c.slot + OBJ_ROUTINE), c.routine);
        EXPECT_EQ(fixture_ram_read8(LIVES), c.lives);
        EXPECT_EQ(fixture_ram_read16(c.slot + OBJ_SPIN_CHARGE_COUNTER), c.count);
    }
}

TEST(Char1Hurt, RestartWaitCountsDownToTheLevelRestart) {
    begin();
    set8(OBJ_ROUTINE, 8);
    set16(OBJ_SPIN_CHARGE_COUNTER, 60);
    for (int frame = 1; frame < 60; frame++) call(RESTART_WAIT);
    EXPECT_EQ(fixture_ram_read16(LEVEL_RESTART), 0) << "not before the 60th frame";
    call(RESTART_WAIT);
    EXPECT_EQ(fixture_ram_read16(LEVEL_RESTART), 1);
    EXPECT_FALSE(displayed()) << "the waiting character is not drawn";

    // Game over or time over: a count of 0 waits for ever.
    begin();
    set8(OBJ_ROUTINE, 8);
    set16(OBJ_SPIN_CHARGE_COUNTER, 0);
    for (int frame = 0; frame < 100; frame++) call(RESTART_WAIT);
    EXPECT_EQ(fixture_ram_read16(LEVEL_RESTART), 0);
    EXPECT_EQ(s16(OBJ_SPIN_CHARGE_COUNTER), 0);
}

TEST(Char1Hurt, CameraWaitEndsWhenTheSecondCameraRests) {
    struct Case {
        int16_t x_diff, y_diff;
        uint8_t routine;
    } cases[] = {{0, 0, 2}, {0x0100, 0, 0x0A}, {0, -0x0100, 0x0A}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x_diff << ", " << c.y_diff);
        begin();
        thrown(0x0300, 0x0300);
        set8(OBJ_ROUTINE, 0x0A);
        fixture_ram_write16(CAMERA_X_DIFF_P2, (uint16_t)c.x_diff);
        fixture_ram_write16(CAMERA_Y_DIFF_P2, (uint16_t)c.y_diff);
        fixture_ram_write16(CAMERA_X_DIFF, 0x0100);
        call(CAMERA_WAIT);
        EXPECT_EQ(u8(OBJ_ROUTINE), c.routine);
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_X), AIR_X) << "not moved";
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), AIR_Y);
        EXPECT_TRUE(displayed());
    }
}

// The drowned body sinks through the floor with gravity 0x10, held, for as long as it stays
// in this state; under reversed gravity it sinks up the screen.
TEST(Char1Hurt, DrownedBodySinksThroughTheTerrain) {
    for (uint8_t reverse : {0, 1}) {
        SCOPED_TRACE(reverse ? "reversed gravity" : "normal gravity");
        begin();
        fixture_ram_write8(REVERSE_GRAVITY, reverse);
        set8(OBJ_ROUTINE, 0x0C);
        set8(OBJ_OBJECT_CONTROL, 0x81);
        set8(OBJ_STATUS, 0x42);
        fixture_ram_write16(P2 + OBJ_Y, FLOOR_Y + 16);
        set16(OBJ_YVEL, 0);
        for (int frame = 0; frame < 4; frame++) call(DROWNED);
        // Speeds 0, 0x10, 0x20, 0x30 moved it by 0x60 / 256 of a pixel in total.
        EXPECT_EQ(s16(OBJ_YVEL), 0x40);
        uint32_t y = fixture_ram_read32(P2 + OBJ_Y);
        uint32_t start = (uint32_t)(FLOOR_Y + 16) << 16;
        EXPECT_EQ(y, reverse ? start - 0x6000 : start + 0x6000);
        EXPECT_EQ(u8(OBJ_ROUTINE), 0x0C);
        EXPECT_EQ(u8(OBJ_OBJECT_CONTROL), 0x81);
        EXPECT_TRUE(displayed());
    }
}

}  // namespace
