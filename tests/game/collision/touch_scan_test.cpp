// The touch scan and the players' touch response: the closed-interval overlap on 16-bit
// words (edges touch, the wrap near 0 misses), the first registered overlap alone reacting,
// the class dispatch, the item collect step gated by player 1's flash time, the boxes of the
// players (normal, narrow, large with the invincible scan, the y_radius wrap) and the shield
// deflection.
#include <gtest/gtest.h>

#include "tests/game/collision/touch_fixture.h"

namespace {

using namespace touch;

class TouchScan : public testing::Test {
protected:
    void SetUp() override { begin(); }
};

// Item objects are collected (routine 4) when the scan finds them: a plain overlap probe.
TEST_F(TouchScan, BoxesOverlapOnClosedIntervalsOfWords) {
    struct Case {
        const char* what;
        uint16_t x, y;
        uint8_t size;
        uint16_t left, width;
        bool touched;
    } cases[] = {
        {"right edge on the box's left edge", 0x0EC, 0x110, SIZE_WIDE, 0x100, 0x10, true},
        {"right edge one pixel short", 0x0EB, 0x110, SIZE_WIDE, 0x100, 0x10, false},
        {"left edge on the box's right edge", 0x124, 0x110, SIZE_WIDE, 0x100, 0x10, true},
        {"left edge one pixel past", 0x125, 0x110, SIZE_WIDE, 0x100, 0x10, false},
        {"bottom edge on the box's top", 0x108, 0x0F6, SIZE_WIDE, 0x100, 0x10, true},
        {"bottom edge one pixel above", 0x108, 0x0F5, SIZE_WIDE, 0x100, 0x10, false},
        {"top edge on the box's bottom", 0x108, 0x12A, SIZE_WIDE, 0x100, 0x10, true},
        {"top edge one pixel below", 0x108, 0x12B, SIZE_WIDE, 0x100, 0x10, false},
        {"a point on the left edge", 0x100, 0x110, SIZE_POINT, 0x100, 0x10, true},
        {"a point left of the box", 0x0FF, 0x110, SIZE_POINT, 0x100, 0x10, false},
        {"a point on the bottom edge", 0x104, 0x120, SIZE_POINT, 0x100, 0x10, true},
        // x 5 with half width 10: the left edge 0xFFFB does not borrow against D2 = 0 and
        // lies beyond the width: missed, though the boxes overlap on a number line.
        {"the 16-bit wrap near x 0", 0x005, 0x110, 5, 0x000, 0x10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        object(10, c.x, c.y, ITEM | c.size);
        D0 = 0x12345678;
        scan(c.left, 0x100, c.width, 0x20);
        EXPECT_EQ(u8(slot(10) + OBJ_ROUTINE), c.touched ? 4 : 0);
        if (!c.touched) {
            EXPECT_EQ(D0, 0u);
        }
        EXPECT_EQ(D2, c.left);
        EXPECT_EQ(D4, c.width);
    }
}

TEST_F(TouchScan, EmptyListKeepsD0AndZeroFlagsAreSkipped) {
    D0 = 0x12345678;
    scan(0x100, 0x100, 0x10, 0x20);
    EXPECT_EQ(D0, 0x12345678u);

    // An entry whose flags were cleared after registering is passed over, also when it
    // sits right in the box; the next one reacts.
    object(10, 0x108, 0x110, 0x00);
    object(11, 0x108, 0x110, ITEM | SIZE_8);
    scan(0x100, 0x100, 0x10, 0x20);
    EXPECT_EQ(u8(slot(10) + OBJ_ROUTINE), 0);
    EXPECT_EQ(u8(slot(11) + OBJ_ROUTINE), 4);
}

TEST_F(TouchScan, OnlyTheFirstRegisteredOverlapReacts) {
    object(20, 0x108, 0x110, ITEM | SIZE_8);
    object(12, 0x108, 0x110, ITEM | SIZE_8);
    scan(0x100, 0x100, 0x10, 0x20);
    EXPECT_EQ(u8(slot(20) + OBJ_ROUTINE), 4);
    EXPECT_EQ(u8(slot(12) + OBJ_ROUTINE), 0);
    EXPECT_EQ(A1, slot_a0(20));
}

TEST_F(TouchScan, CollectStepFollowsPlayerOnesFlashTime) {
    struct Case {
        uint32_t tester;
        uint8_t p1_flash, p2_flash;
        uint16_t split;
        bool collected;
    } cases[] = {
        {P1_A0, 89, 0, 0, true},
        {P1_A0, 90, 0, 0, false},
        {P2_A0, 90, 0, 0, false},    // the partner is held back by player 1's flash time
        {P2_A0, 0, 120, 0, true},
        {P2_A0, 90, 0, 1, true},     // split screen: each tester's own
        {P2_A0, 0, 90, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tester << " " << (int)c.p1_flash << " " << (int)c.p2_flash);
        begin();
        fixture_ram_write8(P1 + OBJ_FLASH_TIMER, c.p1_flash);
        fixture_ram_write8(P2 + OBJ_FLASH_TIMER, c.p2_flash);
        fixture_ram_write16(SPLIT_SCREEN, c.split);
        object(10, 0x108, 0x110, ITEM | SIZE_8);
        scan(0x100, 0x100, 0x10, 0x20, c.tester);
        EXPECT_EQ(u8(slot(10) + OBJ_ROUTINE), c.collected ? 4 : 0);
    }
}

TEST_F(TouchScan, ClassDispatch) {
    // Special class: the touch report (player 1 adds 1).
    object(10, 0x108, 0x110, SPECIAL | 7);
    scan(0x100, 0x100, 0x10, 0x20);
    EXPECT_EQ(u8(slot(10) + OBJ_COLLISION_PROPERTY), 1);
    EXPECT_EQ(u8(slot(10) + OBJ_ROUTINE), 0);

    // Hurt class: the player is hurt (no rings: it dies).
    begin();
    object(10, 0x108, 0x110, HURTS | SIZE_8);
    scan(0x100, 0x100, 0x10, 0x20);
    EXPECT_EQ(u8(P1 + OBJ_ROUTINE), PLAYER_ROUTINE_DEATH);
    EXPECT_EQ(D0, 0xFFFFFFFFu);

    // Item class with size 6: the item box (a rolling player breaks it).
    begin();
    fixture_ram_write8(P1 + OBJ_ANIM, 2);
    object(10, 0x108, 0x110, ITEM | SIZE_BOX);
    scan(0x100, 0x100, 0x10, 0x20);
    EXPECT_EQ(u8(slot(10) + OBJ_ROUTINE), 4);
    EXPECT_EQ(u16(slot(10) + OBJ_BROKEN_BY), 0xB000);

    // Enemy class: a standing player is hurt.
    begin();
    fixture_ram_write16(RINGS, 5);
    object(10, 0x108, 0x110, ENEMY | SIZE_8);
    scan(0x100, 0x100, 0x10, 0x20);
    EXPECT_EQ(u8(P1 + OBJ_ROUTINE), PLAYER_ROUTINE_HURT);
}

class TouchResponse : public testing::Test {
protected:
    void SetUp() override { begin(); }
    // A zero-size item at (player x + dx, player y + dy): is it collected by the response?
    bool reaches(uint32_t routine, int dx, int dy) {
        fixture_ram_write16(TOUCH_LIST, 0);
        object(10, (uint16_t)(0x200 + dx), (uint16_t)(0x200 + dy), ITEM | SIZE_POINT);
        fixture_ram_write8(slot(10) + OBJ_ROUTINE, 0);
        call(routine);
        return u8(slot(10) + OBJ_ROUTINE) == 4;
    }
};

TEST_F(TouchResponse, NormalAndNarrowBoxes) {
    // y_radius 19: 16 above and below; 8 to each side (4 for the narrow box).
    EXPECT_TRUE(reaches(RESPONSE, -8, 0));
    EXPECT_TRUE(reaches(RESPONSE, 8, 16));
    EXPECT_FALSE(reaches(RESPONSE, 9, 0));
    EXPECT_FALSE(reaches(RESPONSE, 0, -17));
    EXPECT_FALSE(reaches(RESPONSE, 0, 17));
    EXPECT_TRUE(reaches(NARROW, 4, -16));
    EXPECT_FALSE(reaches(NARROW, 5, 0));
    EXPECT_FALSE(reaches(NARROW, -5, 0));
    // y_radius 2: r = 0xFF after the byte subtraction wraps.
    fixture_ram_write8(P1 + OBJ_Y_RADIUS, 2);
    EXPECT_TRUE(reaches(RESPONSE, 0, 255));
    EXPECT_TRUE(reaches(RESPONSE, 0, -255));
    EXPECT_FALSE(reaches(RESPONSE, 0, 256));
}

TEST_F(TouchResponse, InAirActionGivesTheLargeInvincibleBox) {
    fixture_ram_write8(P1 + OBJ_AIR_ACTION, 1);
    EXPECT_TRUE(reaches(RESPONSE, 24, -24));
    EXPECT_FALSE(reaches(RESPONSE, 25, 0));
    EXPECT_EQ(D0, 0u);

    // An enemy whose box touches the large box's corner is destroyed as by an invincible
    // player; the bit goes again afterwards. (Flags 0 would not be touchable at all.)
    fixture_ram_write16(TOUCH_LIST, 0);
    object(11, 0x200 - 24 - 16, 0x200 + 24 + 8, ENEMY | SIZE_8);
    call(RESPONSE);
    EXPECT_EQ(fixture_ram_read32(slot(11) + OBJ_CODE), TOUCH_EXPLOSION_CODE);
    EXPECT_EQ(u8(P1 + OBJ_STATUS_SECONDARY), 0);
    EXPECT_EQ(u8(P1 + OBJ_ROUTINE), 2);

    // A hurting object does no harm during that scan.
    fixture_ram_write16(TOUCH_LIST, 0);
    object(12, 0x200, 0x200, HURTS | SIZE_8);
    call(RESPONSE);
    EXPECT_EQ(u8(P1 + OBJ_ROUTINE), 2);
    EXPECT_EQ(u8(P1 + OBJ_FLASH_TIMER), 0);

    // Other characters, or a shield, keep the normal box.
    fixture_ram_write8(P1 + OBJ_CHAR_ID, 1);
    EXPECT_FALSE(reaches(RESPONSE, 24, 0));
    fixture_ram_write8(P1 + OBJ_CHAR_ID, 0);
    fixture_ram_write8(P1 + OBJ_STATUS_SECONDARY, 0x01);
    EXPECT_FALSE(reaches(RESPONSE, 24, 0));
}

TEST_F(TouchResponse, ShieldDeflectsTheFirstMarkedProjectile) {
    fixture_ram_write8(P1 + OBJ_STATUS_SECONDARY, 0x01);
    fixture_ram_write16(RINGS, 5);
    // Not marked, size index 0, out of range, then two marked ones in range.
    object(10, 0x208, 0x200, HURTS | SIZE_POINT);
    fixture_ram_write8(slot(10) + OBJ_STATUS_SECONDARY, 0x08);
    object(11, 0x200 + 41, 0x200, HURTS | SIZE_8);
    fixture_ram_write8(slot(11) + OBJ_STATUS_SECONDARY, 0x08);
    object(12, 0x200 + 20, 0x200, HURTS | SIZE_8);
    fixture_ram_write8(slot(12) + OBJ_STATUS_SECONDARY, 0x08);
    object(13, 0x200, 0x200 - 20, HURTS | SIZE_8);
    fixture_ram_write8(slot(13) + OBJ_STATUS_SECONDARY, 0x08);
    call(DEFLECTION);
    EXPECT_EQ(u8(slot(10) + OBJ_COLLISION_FLAGS), HURTS | SIZE_POINT);
    EXPECT_EQ(u8(slot(11) + OBJ_COLLISION_FLAGS), HURTS | SIZE_8) << "its left edge is one pixel past the 48-pixel box";
    EXPECT_EQ(u8(slot(12) + OBJ_COLLISION_FLAGS), 0);
    EXPECT_EQ(s16(slot(12) + OBJ_XVEL), 0x800) << "away from the player, to the right";
    EXPECT_EQ(s16(slot(12) + OBJ_YVEL), 0);
    EXPECT_EQ(u8(slot(13) + OBJ_COLLISION_FLAGS), HURTS | SIZE_8) << "one a frame";

    // The whole response: the deflected object no longer hurts; the next one, above the
    // player, is deflected upwards by the next frame's response.
    call(RESPONSE);
    EXPECT_EQ(s16(slot(13) + OBJ_YVEL), -0x800);
    EXPECT_EQ(u8(slot(13) + OBJ_COLLISION_FLAGS), 0);
    EXPECT_EQ(u8(P1 + OBJ_ROUTINE), 2);
    EXPECT_EQ(u8(P1 + OBJ_STATUS_SECONDARY), 0x01);

    // Without a shield nothing is deflected.
    begin();
    object(12, 0x200 + 20, 0x200, HURTS | SIZE_8);
    fixture_ram_write8(slot(12) + OBJ_STATUS_SECONDARY, 0x08);
    call(DEFLECTION);
    EXPECT_EQ(u8(slot(12) + OBJ_COLLISION_FLAGS), HURTS | SIZE_8);
}

}  // namespace
