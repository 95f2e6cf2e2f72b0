// The screen-wide pass: every registered object drawn on screen is treated by its class,
// without a box and without stopping at the first one: ordinary enemies destroyed with the
// pass's own points (no bounce), multi-hit and off-screen ones left alone, marked projectiles
// deflected once even when registered twice, specials reported and the second player put
// on them, items untouched; the saved registers.
#include <gtest/gtest.h>

#include "tests/game/collision/touch_fixture.h"

namespace {

using namespace touch;

class ScreenTouch : public testing::Test {
protected:
    void SetUp() override { begin(); }
};

TEST_F(ScreenTouch, TreatsEveryOnScreenObjectByClass) {
    fixture_ram_write16(P1 + OBJ_YVEL, 0x0300);
    object(10, 0x900, 0x900, ENEMY | SIZE_8);              // far away, on screen
    object(11, 0x240, 0x200, ENEMY | SIZE_8);
    fixture_ram_write8(slot(11) + OBJ_RENDER_FLAGS, 0x00);  // off screen
    object(12, 0x240, 0x200, ENEMY | SIZE_8);
    fixture_ram_write8(slot(12) + OBJ_COLLISION_PROPERTY, 3);  // multi-hit
    object(13, 0x100, 0x200, HURTS | SIZE_8);
    fixture_ram_write8(slot(13) + OBJ_STATUS_SECONDARY, 0x08);
    object(14, 0x300, 0x200, HURTS | SIZE_8);               // not deflectable
    object(15, 0x280, 0x180, ITEM | SIZE_8);
    object(16, 0x000, 0x000, ENEMY | SIZE_8);
    // The projectile registered a second time.
    fixture_ram_write16(TOUCH_LIST + 2 + u16(TOUCH_LIST), (uint16_t)slot(13));
    fixture_ram_write16(TOUCH_LIST, (uint16_t)(u16(TOUCH_LIST) + 2));
    fixture_ram_write32(SCORE, 0);
    fixture_ram_write16(ENEMY_CHAIN, 2);
    A2 = 0x11111111;
    A3 = 0x22222222;
    A4 = 0x33333333;
    D0 = 0x12345678;
    call(SWEEP);
    EXPECT_EQ(D0, 0u);
    EXPECT_EQ(A2, 0x11111111u);
    EXPECT_EQ(A3, 0x22222222u);
    EXPECT_EQ(A4, 0x33333333u);

    EXPECT_EQ(fixture_ram_read32(slot(10) + OBJ_CODE), TOUCH_EXPLOSION_CODE);
    EXPECT_EQ(u16(slot(10) + OBJ_POINTS_FRAME), 2);
    EXPECT_EQ(fixture_ram_read32(slot(16) + OBJ_CODE), TOUCH_EXPLOSION_CODE);
    EXPECT_EQ(u16(slot(16) + OBJ_POINTS_FRAME), 4);
    EXPECT_EQ(fixture_ram_read32(SCORE), (uint32_t)(SWEEP_POINT_VALUES[1] + SWEEP_POINT_VALUES[2]));
    EXPECT_EQ(u16(ENEMY_CHAIN), 6);
    EXPECT_EQ(s16(P1 + OBJ_YVEL), 0x0300) << "no bounce";
    EXPECT_EQ(fixture_ram_read32(slot(11) + OBJ_CODE), 0x03000Bu);
    EXPECT_EQ(fixture_ram_read32(slot(12) + OBJ_CODE), 0x03000Cu);
    EXPECT_EQ(u8(slot(12) + OBJ_COLLISION_PROPERTY), 3);

    EXPECT_EQ(u8(slot(13) + OBJ_COLLISION_FLAGS), 0);
    EXPECT_EQ(s16(slot(13) + OBJ_XVEL), -0x800);
    EXPECT_EQ(u8(slot(14) + OBJ_COLLISION_FLAGS), HURTS | SIZE_8);
    EXPECT_EQ(s16(slot(14) + OBJ_XVEL), 0);
    EXPECT_EQ(u8(slot(15) + OBJ_ROUTINE), 0);
    EXPECT_EQ(u8(P1 + OBJ_ROUTINE), 2);
}

TEST_F(ScreenTouch, ChainOfSixteenEndsInThousands) {
    fixture_ram_write16(ENEMY_CHAIN, 28);
    for (uint32_t n = 10; n < 13; n++) object(n, 0x300, 0x300, ENEMY | SIZE_8);
    call(SWEEP);
    EXPECT_EQ(fixture_ram_read32(SCORE), (uint32_t)(SWEEP_POINT_VALUES[3] + 1000 + 1000));
    EXPECT_EQ(u16(slot(10) + OBJ_POINTS_FRAME), 6);
    EXPECT_EQ(u16(slot(11) + OBJ_POINTS_FRAME), 10);
    EXPECT_EQ(u16(slot(12) + OBJ_POINTS_FRAME), 10);
}

TEST_F(ScreenTouch, SpecialsAreReportedForBothPlayers) {
    struct Case {
        uint16_t mode;
        uint16_t p2_x, p2_y;
    } cases[] = {{0, 0x0123, 0x0456}, {3, 0x0340, 0x0350}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        begin();
        fixture_ram_write16(PLAYER_MODE, c.mode);
        fixture_ram_write16(P2 + OBJ_X, 0x0123);
        fixture_ram_write16(P2 + OBJ_Y, 0x0456);
        object(10, 0x340, 0x350, SPECIAL | 8);
        object(10, 0x340, 0x350, SPECIAL | 8);   // twice
        call(SWEEP);
        EXPECT_EQ(u8(slot(10) + OBJ_COLLISION_PROPERTY), 3);
        EXPECT_EQ(u16(P2 + OBJ_X), c.p2_x);
        EXPECT_EQ(u16(P2 + OBJ_Y), c.p2_y);
        EXPECT_EQ(u8(P2 + OBJ_ANIM), 2);
        EXPECT_EQ(u8(P2 + OBJ_STATUS), 0x02);
    }
}

TEST_F(ScreenTouch, EmptyListKeepsD0) {
    D0 = 0x12345678;
    A2 = 0x11111111;
    call(SWEEP);
    EXPECT_EQ(D0, 0x12345678u);
    EXPECT_EQ(A2, 0x11111111u);
}

}  // namespace
