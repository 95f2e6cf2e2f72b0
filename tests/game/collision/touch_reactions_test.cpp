// The enemy, item-box and special reactions: who attacks, the chain points with their
// table and the 1000 from the sixteenth enemy on, the parent bit, the bounce, multi-hit
// enemies and the third character's rebound, boxes broken or bumped, and the special touch
// report.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/collision/touch_fixture.h"

namespace {

using namespace touch;

constexpr uint32_t ENEMY_REACTION = 0x0100BC;
constexpr uint32_t ITEM_BOX = 0x01001A;
constexpr uint32_t SPECIAL_REACTION = 0x0103BA;
constexpr uint32_t E = 10;   // the enemy's slot

class TouchReactions : public testing::Test {
protected:
    void SetUp() override { begin(); }
    fixture_call_result react(uint32_t routine, uint32_t n = E, uint32_t a0 = P1_A0) {
        A1 = slot_a0(n);
        return call(routine, a0);
    }
    bool destroyed() { return fixture_ram_read32(slot(E) + OBJ_CODE) == TOUCH_EXPLOSION_CODE; }
};

TEST_F(TouchReactions, WhoAttacks) {
    struct Case {
        const char* what;
        uint8_t char_id, anim, air_action, status, status2;
        int16_t dx, dy;   // player minus enemy
        bool attacks;
    } cases[] = {
        {"standing", 0, 0, 0, 0, 0, 0, 0, false},
        {"invincible", 0, 0, 0, 0, 0x02, 0, 0, true},
        {"curled up", 0, 2, 0, 0, 0, 0, 0, true},
        {"charging a spin", 0, 9, 0, 0, 0, 0, 0, true},
        {"third character, air action 1", 2, 0, 1, 0, 0, 0, 0, true},
        {"third character, air action 3", 2, 0, 3, 0, 0, 0, 0, true},
        {"third character, air action 2", 2, 0, 2, 0, 0, 0, 0, false},
        {"second character below the enemy", 1, 0, 1, 0, 0, 0, 20, true},
        {"second character 40 degrees off straight down", 1, 0, 1, 0, 0, 17, 20, true},
        {"second character beside the enemy", 1, 0, 1, 0, 0, 20, 0, false},
        {"second character above the enemy", 1, 0, 1, 0, 0, 0, -20, false},
        {"second character without its air action", 1, 0, 0, 0, 0, 0, 20, false},
        {"second character under water", 1, 0, 1, 0x40, 0, 0, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        fixture_ram_write16(RINGS, 3);
        fixture_ram_write8(P1 + OBJ_CHAR_ID, c.char_id);
        fixture_ram_write8(P1 + OBJ_ANIM, c.anim);
        fixture_ram_write8(P1 + OBJ_AIR_ACTION, c.air_action);
        fixture_ram_write8(P1 + OBJ_STATUS, c.status);
        fixture_ram_write8(P1 + OBJ_STATUS_SECONDARY, c.status2);
        object(E, (uint16_t)(0x200 - c.dx), (uint16_t)(0x200 - c.dy), ENEMY | SIZE_8);
        react(ENEMY_REACTION);
        EXPECT_EQ(destroyed(), c.attacks);
        EXPECT_EQ(u8(P1 + OBJ_ROUTINE), c.attacks ? 2 : PLAYER_ROUTINE_HURT);
    }
}

TEST_F(TouchReactions, ChainPointsAndTheExplosion) {
    // enemy_chain before the hit -> points and points_frame.
    for (uint16_t chain = 0; chain <= 40; chain += 2) {
        SCOPED_TRACE(chain);
        begin();
        fixture_ram_write8(P1 + OBJ_ANIM, 2);
        fixture_ram_write16(ENEMY_CHAIN, chain);
        fixture_ram_write32(SCORE, 500);
        object(E, 0x200, 0x210, ENEMY | SIZE_8);
        fixture_ram_write8(slot(E) + OBJ_ROUTINE, 6);
        react(ENEMY_REACTION);
        uint16_t index = chain < 6 ? chain : 6;
        uint16_t points = chain + 2 >= 32 ? 1000 : TOUCH_POINT_VALUES[index / 2];
        EXPECT_EQ(fixture_ram_read32(SCORE), 500u + points);
        EXPECT_EQ(u16(slot(E) + OBJ_POINTS_FRAME), chain + 2 >= 32 ? 10 : index);
        EXPECT_EQ(u16(ENEMY_CHAIN), chain + 2);
        EXPECT_TRUE(destroyed());
        EXPECT_EQ(u8(slot(E) + OBJ_ROUTINE), 0);
        EXPECT_EQ(u8(slot(E) + OBJ_STATUS) & 0x80, 0x80);
    }
}

TEST_F(TouchReactions, DestroyedEnemyClearsItsParentBit) {
    fixture_ram_write8(P1 + OBJ_ANIM, 2);
    fixture_ram_write8(0xFFF800, 0xFF);
    object(E, 0x200, 0x210, ENEMY | SIZE_8);
    fixture_ram_write8(slot(E) + OBJ_STATUS, 0x04);
    fixture_ram_write8(slot(E) + OBJ_PARENT_BIT, 11);   // taken modulo 8: bit 3
    fixture_ram_write16(slot(E) + OBJ_PARENT_FLAGS_PTR, 0xF800);
    react(ENEMY_REACTION);
    EXPECT_EQ(u8(0xFFF800), 0xF7);
    EXPECT_EQ(u8(slot(E) + OBJ_STATUS), 0x84);
    // Without status bit 2 the byte is left alone.
    begin();
    fixture_ram_write8(P1 + OBJ_ANIM, 2);
    fixture_ram_write8(0xFFF800, 0xFF);
    object(E, 0x200, 0x210, ENEMY | SIZE_8);
    fixture_ram_write8(slot(E) + OBJ_PARENT_BIT, 3);
    fixture_ram_write16(slot(E) + OBJ_PARENT_FLAGS_PTR, 0xF800);
    react(ENEMY_REACTION);
    EXPECT_EQ(u8(0xFFF800), 0xFF);
}

TEST_F(TouchReactions, BounceOffTheDestroyedEnemy) {
    struct Case {
        int16_t yvel;
        int16_t player_y;
        int16_t after;
    } cases[] = {
        {0x0300, 0x1F0, -0x0300},   // falling onto it from above
        {-0x0300, 0x1F0, -0x0200},  // moving up through it
        {0x0300, 0x200, 0x0200},    // level with it
        {0x0300, 0x210, 0x0200},    // below it
        {0x0000, 0x1F0, 0x0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yvel);
        begin();
        fixture_ram_write8(P1 + OBJ_ANIM, 2);
        fixture_ram_write16(P1 + OBJ_Y, (uint16_t)c.player_y);
        fixture_ram_write16(P1 + OBJ_YVEL, (uint16_t)c.yvel);
        object(E, 0x200, 0x200, ENEMY | SIZE_8);
        react(ENEMY_REACTION);
        EXPECT_EQ(s16(P1 + OBJ_YVEL), c.after);
    }
}

TEST_F(TouchReactions, MultiHitEnemyCountsHits) {
    fixture_ram_write8(P1 + OBJ_ANIM, 2);
    fixture_ram_write16(P1 + OBJ_XVEL, 0x0400);
    fixture_ram_write16(P1 + OBJ_YVEL, 0x0300);
    fixture_ram_write16(P1 + OBJ_GROUND_VEL, 0x0200);
    object(E, 0x200, 0x210, ENEMY | 9);
    fixture_ram_write8(slot(E) + OBJ_COLLISION_PROPERTY, 2);
    react(ENEMY_REACTION);
    EXPECT_FALSE(destroyed());
    EXPECT_EQ(s16(P1 + OBJ_XVEL), -0x0400);
    EXPECT_EQ(s16(P1 + OBJ_YVEL), -0x0300);
    EXPECT_EQ(s16(P1 + OBJ_GROUND_VEL), -0x0200);
    EXPECT_EQ(u8(slot(E) + OBJ_SAVED_COLLISION_FLAGS), 9);
    EXPECT_EQ(u8(slot(E) + OBJ_COLLISION_FLAGS), 0);
    EXPECT_EQ(u8(slot(E) + OBJ_COLLISION_PROPERTY), 1);
    EXPECT_EQ(u8(slot(E) + OBJ_HIT_BY), 0x00);
    EXPECT_EQ(u8(slot(E) + OBJ_STATUS), 0);
    EXPECT_EQ(u16(ENEMY_CHAIN), 0);

    // The last hit, by the third character in its attack from slot 1: bit 7, the rebound
    // pose, the default radii, facing left as its negated xvel is zero.
    fixture_ram_write8(slot(E) + OBJ_COLLISION_FLAGS, 9);
    fixture_ram_write8(P2 + OBJ_CHAR_ID, 2);
    fixture_ram_write8(P2 + OBJ_AIR_ACTION, 1);
    fixture_ram_write8(P2 + OBJ_STATUS, 0x02);
    fixture_ram_write8(P2 + OBJ_Y_RADIUS, 7);
    fixture_ram_write8(P2 + OBJ_X_RADIUS, 7);
    fixture_ram_write8(P2 + OBJ_DEFAULT_Y_RADIUS, 15);
    fixture_ram_write8(P2 + OBJ_DEFAULT_X_RADIUS, 9);
    react(ENEMY_REACTION, E, P2_A0);
    EXPECT_EQ(u8(slot(E) + OBJ_COLLISION_PROPERTY), 0);
    EXPECT_EQ(u8(slot(E) + OBJ_STATUS), 0x80);
    EXPECT_EQ(u8(slot(E) + OBJ_HIT_BY), 0x4A);
    EXPECT_EQ(u8(P2 + OBJ_AIR_ACTION), 2);
    EXPECT_EQ(u8(P2 + OBJ_ANIM), 0x21);
    EXPECT_EQ(u8(P2 + OBJ_STATUS), 0x03);
    EXPECT_EQ(u8(P2 + OBJ_Y_RADIUS), 15);
    EXPECT_EQ(u8(P2 + OBJ_X_RADIUS), 9);

    // Moving right before the hit, its negated xvel is negative: facing right (bit 0 clear).
    fixture_ram_write8(slot(E) + OBJ_COLLISION_FLAGS, 9);
    fixture_ram_write8(slot(E) + OBJ_COLLISION_PROPERTY, 3);
    fixture_ram_write8(P2 + OBJ_AIR_ACTION, 1);
    fixture_ram_write8(P2 + OBJ_STATUS, 0x03);
    fixture_ram_write16(P2 + OBJ_XVEL, 0x0100);
    react(ENEMY_REACTION, E, P2_A0);
    EXPECT_EQ(u8(P2 + OBJ_STATUS), 0x02);
}

TEST_F(TouchReactions, ItemBoxBreaksOrIsBumped) {
    struct Case {
        const char* what;
        uint32_t tester;
        uint8_t anim, char_id, air_action;
        int16_t yvel, player_y;
        uint8_t box_render, box_status;
        uint8_t reverse, split;
        int outcome;   // 0 nothing, 1 broken, 2 bumped
    } cases[] = {
        {"rolling at zero vertical speed", P1_A0, 2, 0, 0, 0, 0x1F0, 0, 0, 0, 0, 1},
        {"rolling, falling", P1_A0, 2, 0, 0, 0x200, 0x1F0, 0, 0, 0, 0, 1},
        {"standing", P1_A0, 0, 0, 0, 0x200, 0x1F0, 0, 0, 0, 0, 0},
        {"third character attacking", P1_A0, 0, 2, 3, 0x200, 0x1F0, 0, 0, 0, 0, 1},
        {"the partner rolling", P2_A0, 2, 0, 0, 0x200, 0x1F0, 0, 0, 0, 0, 0},
        {"the second player in split screen", P2_A0, 2, 0, 0, 0x200, 0x1F0, 0, 0, 0, 1, 1},
        {"rising from below", P1_A0, 2, 0, 0, -0x300, 0x220, 0, 0x02, 0, 0, 2},
        {"rising, box not bumpable: breaks", P1_A0, 2, 0, 0, -0x300, 0x220, 0, 0x00, 0, 0, 1},
        {"rising, but not 16 below the box", P1_A0, 2, 0, 0, -0x300, 0x20F, 0, 0x02, 0, 0, 0},
        {"the partner bumps from below", P2_A0, 0, 0, 0, -0x300, 0x220, 0, 0x02, 0, 0, 2},
        {"reversed gravity: falling up into it", P1_A0, 2, 0, 0, 0x300, 0x220, 0, 0x02, 1, 0, 2},
        {"upside-down box, falling from above", P1_A0, 0, 0, 0, 0x300, 0x1E0, 0x02, 0x02, 0, 0, 2},
        {"upside-down box, not 16 above", P1_A0, 0, 0, 0, 0x300, 0x1F0, 0x02, 0x02, 0, 0, 0},
        {"upside-down box, rising", P1_A0, 2, 0, 0, -0x300, 0x220, 0x02, 0x02, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        uint32_t p = c.tester & 0xFFFFFF;
        fixture_ram_write8(p + OBJ_ANIM, c.anim);
        fixture_ram_write8(p + OBJ_CHAR_ID, c.char_id);
        fixture_ram_write8(p + OBJ_AIR_ACTION, c.air_action);
        fixture_ram_write16(p + OBJ_YVEL, (uint16_t)c.yvel);
        fixture_ram_write16(p + OBJ_Y, (uint16_t)c.player_y);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse);
        fixture_ram_write16(SPLIT_SCREEN, c.split);
        object(E, 0x200, 0x200, ITEM | SIZE_BOX);
        fixture_ram_write8(slot(E) + OBJ_RENDER_FLAGS, (uint8_t)(0x80 | c.box_render));
        fixture_ram_write8(slot(E) + OBJ_STATUS, c.box_status);
        react(ITEM_BOX, E, c.tester);
        EXPECT_EQ(u8(slot(E) + OBJ_ROUTINE), c.outcome == 1 ? 4 : 0);
        EXPECT_EQ(u16(slot(E) + OBJ_BROKEN_BY), c.outcome == 1 ? (uint16_t)c.tester : 0);
        EXPECT_EQ(s16(slot(E) + OBJ_YVEL), c.outcome == 2 ? -0x180 : 0);
        EXPECT_EQ(u8(slot(E) + OBJ_BUMP_STATE), c.outcome == 2 ? 4 : 0);
        EXPECT_EQ(s16(p + OBJ_YVEL), c.outcome ? -c.yvel : c.yvel);
    }
    // A bump leaves a running bump state alone.
    begin();
    fixture_ram_write16(P1 + OBJ_YVEL, (uint16_t)-0x300);
    fixture_ram_write16(P1 + OBJ_Y, 0x220);
    object(E, 0x200, 0x200, ITEM | SIZE_BOX);
    fixture_ram_write8(slot(E) + OBJ_STATUS, 0x02);
    fixture_ram_write8(slot(E) + OBJ_BUMP_STATE, 2);
    react(ITEM_BOX);
    EXPECT_EQ(u8(slot(E) + OBJ_BUMP_STATE), 2);
    EXPECT_EQ(s16(slot(E) + OBJ_YVEL), -0x180);
}

TEST_F(TouchReactions, SpecialObjectsLearnWhoTouchedThem) {
    const uint8_t noted[] = {7, 6, 10, 12, 21, 22, 23, 24, 33};
    for (uint8_t size = 0; size < 64; size++) {
        SCOPED_TRACE((int)size);
        bool takes_note = std::find(std::begin(noted), std::end(noted), size) != std::end(noted);
        begin();
        object(E, 0x200, 0x200, SPECIAL | size);
        react(SPECIAL_REACTION);
        react(SPECIAL_REACTION, E, P2_A0);
        EXPECT_EQ(u8(slot(E) + OBJ_COLLISION_PROPERTY), takes_note ? 3 : 0);
    }
    // Size 8 stops the scan all the same: the item behind it is not collected.
    begin();
    object(E, 0x200, 0x200, SPECIAL | SIZE_8);
    object(11, 0x200, 0x200, ITEM | SIZE_8);
    scan(0x1F8, 0x1F0, 0x10, 0x20);
    EXPECT_EQ(u8(slot(E) + OBJ_COLLISION_PROPERTY), 0);
    EXPECT_EQ(u8(slot(11) + OBJ_ROUTINE), 0);
}

}  // namespace
