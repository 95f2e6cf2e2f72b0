// Enemy defeat, hurting and touch results: who touched, the attack tests by character,
// the chain bonus across sixteen and more defeats, the character's bounce, the hurt call
// and the escape counter of a held character, on synthetic ROM tables.
#include <gtest/gtest.h>

#include <vector>

#include "game/hud/ram.h"
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"
#include "tests/game/objects/framework_fixture.h"
#include "tests/game/objects/object_slots.h"
#include "tests/game/objects/test_routines.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t ENEMY = 20;
constexpr uint32_t CHAIN_POINTS = 0x0857AC;
constexpr uint32_t ATTACK_TESTS = 0x0857EA;
constexpr uint32_t TOUCHER_SLOTS = 0x085890;
constexpr uint32_t HURT_PLAYER = 0x010294;
constexpr uint32_t EXPLOSION = 0x01E5E0;
constexpr uint16_t POINTS[4] = {10, 20, 50, 100};
constexpr uint32_t INPUT_WORD = 0xFFF602;

void build() {
    fixture_rom_reset(0x90000);
    poke_atan_table();
    for (uint32_t i = 0; i < 4; i++) fixture_rom_poke16(CHAIN_POINTS + 2 * i, POINTS[i]);
    // char_id 0: never; 1: attack from below; 2: move state 1 or 3.
    fixture_rom_poke16(ATTACK_TESTS + 0, 0x0857F0 - ATTACK_TESTS);
    fixture_rom_poke16(ATTACK_TESTS + 2, 0x0857F4 - ATTACK_TESTS);
    fixture_rom_poke16(ATTACK_TESTS + 4, 0x085826 - ATTACK_TESTS);
    const uint16_t toucher[4] = {0x0000, 0xB000, 0xB04A, 0xB000};
    for (uint32_t i = 0; i < 4; i++) fixture_rom_poke16(TOUCHER_SLOTS + 2 * i, toucher[i]);
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
    fixture_ram_write32(NEXT_EXTRA_LIFE_SCORE, 0x7FFFFFFF);
}

void call(uint32_t routine) { call_for_slot(routine, ENEMY); }

void arm_enemy(uint32_t n) {
    uint32_t e = slot(n);
    fixture_ram_write32(e + OBJ_CODE, 0x00123456);
    fixture_ram_write8(e + OBJ_ROUTINE, 4);
    fixture_ram_write8(e + OBJ_COLLISION_FLAGS, 0x0B);
    fixture_ram_write8(e + OBJ_STATUS, 0x01);
}


}  // namespace

// Who touched: the low two bits of the touch result pick the character (3 = both: the
// table's entry, the player); nothing touched leaves D1, +$44 and the result alone.
TEST(EnemyDefeat, WhoTouched) {
    struct Case {
        uint8_t result;
        uint32_t want_a1;   // 0: not touched
    };
    const Case cases[] = {{0, 0}, {1, 0xFFFFB000}, {2, 0xFFFFB04A}, {3, 0xFFFFB000}, {5, 0xFFFFB000}};
    for (const Case& c : cases) {
        build();
        fixture_ram_write8(slot(ENEMY) + OBJ_COLLISION_PROPERTY, c.result);
        fixture_ram_write16(slot(ENEMY) + 0x44, 0x7777);
        D0 = 0x11223344;
        D1 = 0x55667788;
        call(0x085870);
        if (c.want_a1 == 0) {
            EXPECT_TRUE(Z());
            EXPECT_EQ(D0, 0x11223300u);
            EXPECT_EQ(D1, 0x55667788u);
            EXPECT_EQ(fixture_ram_read16(slot(ENEMY) + 0x44), 0x7777u);
        } else {
            EXPECT_FALSE(Z()) << (int)c.result;
            EXPECT_EQ(D1, 1u);
            EXPECT_EQ(A1, c.want_a1);
            EXPECT_EQ(fixture_ram_read16(slot(ENEMY) + 0x44), c.want_a1 & 0xFFFF);
            EXPECT_EQ(fixture_ram_read8(slot(ENEMY) + OBJ_COLLISION_PROPERTY), 0u);
        }
    }
}

// The attack tests: protection, rolling and jumping animations answer yes for every
// character; otherwise the character's own test: never, from below (in motion, not
// pushing, direction $20..$5F from the object), or a move state of 1 or 3.
TEST(EnemyDefeat, CanTheCharacterHurtIt) {
    struct Case {
        const char* what;
        uint8_t char_id, anim, status, status2, move_state;
        int16_t dx, dy;   // character minus object
        uint32_t want;
    };
    const Case cases[] = {
        {"protected, char 0", 0, 0, 0, 0x02, 0, 0, -50, 1},
        {"protected, char 2", 2, 0, 0, 0x02, 0, 0, -50, 1},
        {"rolling", 0, 9, 0, 0, 0, 0, 0, 1},
        {"jumping", 0, 2, 0, 0, 0, 0, 0, 1},
        {"char 0 never", 0, 5, 0, 0, 1, 0, 40, 0},
        {"char 1 straight below", 1, 5, 0, 0, 1, 0, 40, 1},
        {"char 1 at 45 degrees below", 1, 5, 0, 0, 1, 40, 40, 1},
        {"char 1 below-left", 1, 5, 0, 0, 1, -40, 45, 1},
        {"char 1 beside it", 1, 5, 0, 0, 1, 100, 50, 0},
        {"char 1 above", 1, 5, 0, 0, 1, 0, -40, 0},
        {"char 1 at rest", 1, 5, 0, 0, 0, 0, 40, 0},
        {"char 1 pushing", 1, 5, 0x40, 0, 1, 0, 40, 0},
        {"char 2 state 1", 2, 5, 0, 0, 1, 0, 0, 1},
        {"char 2 state 3", 2, 5, 0, 0, 3, 0, 0, 1},
        {"char 2 state 2", 2, 5, 0, 0, 2, 0, 0, 0},
        {"char 2 state 0", 2, 5, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        build();
        uint32_t ch = PLAYER_1;
        fixture_ram_write8(ch + OBJ_CHAR_ID, c.char_id);
        fixture_ram_write8(ch + OBJ_ANIM, c.anim);
        fixture_ram_write8(ch + OBJ_STATUS, c.status);
        fixture_ram_write8(ch + OBJ_STATUS_SECONDARY, c.status2);
        fixture_ram_write8(ch + 0x2F, c.move_state);
        fixture_ram_write16(slot(ENEMY) + OBJ_X, 0x0400);
        fixture_ram_write16(slot(ENEMY) + OBJ_Y, 0x0300);
        fixture_ram_write16(ch + OBJ_X, (uint16_t)(0x0400 + c.dx));
        fixture_ram_write16(ch + OBJ_Y, (uint16_t)(0x0300 + c.dy));
        A1 = 0xFFFFB000;
        call(0x0857C2);
        EXPECT_EQ(D0, c.want) << c.what;
        EXPECT_EQ(Z(), c.want == 0) << c.what;
    }
}

// The chain: the first enemy gives entry 0, the second 2, the third 4, the fourth to the
// fifteenth 6, the sixteenth and later 1000 points with index 10. Each defeated enemy is
// marked, stops touching and becomes the explosion at its routine 0.
TEST(EnemyDefeat, ChainBonusOverSeventeenDefeats) {
    build();
    uint32_t score = 0;
    for (uint32_t n = 1; n <= 17; n++) {
        arm_enemy(ENEMY);
        call(0x085760);
        uint32_t index = n >= 16 ? 10 : (n - 1 < 3 ? 2 * (n - 1) : 6);
        uint32_t points = n >= 16 ? 1000 : POINTS[index / 2];
        score += points;
        uint32_t e = slot(ENEMY);
        EXPECT_EQ(fixture_ram_read16(e + 0x3E), index) << "enemy " << n;
        EXPECT_EQ(fixture_ram_read32(SCORE), score) << "enemy " << n;
        EXPECT_EQ(fixture_ram_read16(ENEMY_CHAIN), 2 * n);
        EXPECT_EQ(fixture_ram_read32(e + OBJ_CODE), EXPLOSION);
        EXPECT_EQ(fixture_ram_read8(e + OBJ_ROUTINE), 0u);
        EXPECT_EQ(fixture_ram_read8(e + OBJ_COLLISION_FLAGS), 0u);
        EXPECT_EQ(fixture_ram_read8(e + OBJ_STATUS), 0x81u);
    }
}

// Defeat and bounce: a character moving up is slowed, one above the object rebounds with
// its own speed, one level with or below it is pushed up by one pixel per frame.
TEST(EnemyDefeat, BounceAfterTheDefeat) {
    struct Case {
        const char* what;
        uint32_t character;
        int16_t dy;        // character y minus object y
        int16_t yvel, want;
    };
    const Case cases[] = {
        {"moving up", PLAYER_1, -20, -0x300, -0x200},
        {"falling from above", PLAYER_1, -20, 0x480, -0x480},
        {"level with it, falling", PLAYER_2, 0, 0x200, 0x100},
        {"below it", PLAYER_2, 12, 0x80, -0x80},
        {"resting above", PLAYER_1, -1, 0, 0},
    };
    for (const Case& c : cases) {
        build();
        arm_enemy(ENEMY);
        fixture_ram_write16(slot(ENEMY) + OBJ_Y, 0x0200);
        fixture_ram_write16(slot(ENEMY) + 0x44, (uint16_t)c.character);
        fixture_ram_write16(c.character + OBJ_Y, (uint16_t)(0x0200 + c.dy));
        fixture_ram_write16(c.character + OBJ_YVEL, (uint16_t)c.yvel);
        call(0x085732);
        EXPECT_EQ((int16_t)fixture_ram_read16(c.character + OBJ_YVEL), c.want) << c.what;
        EXPECT_EQ(fixture_ram_read32(slot(ENEMY) + OBJ_CODE), EXPLOSION) << c.what;
        EXPECT_EQ(A1, 0xFFFF0000u | (c.character & 0xFFFF));
    }
}

// Hurting: the hurt routine gets the character in A0 and the object in A2; A0 is the
// object again afterwards, whatever the hurt routine left in it. The partner in slot 1,
// one player on the screen, is knocked back away from the enemy (its routine 4, 120 frames
// of flash time) and the enemy is left as it was.
TEST(EnemyDefeat, HurtPassesCharacterAndObject) {
    struct Case {
        const char* what;
        uint16_t partner_x;
        int16_t want_xvel;
    };
    const Case cases[] = {{"partner left of the enemy", 0x0100, -0x200}, {"partner right of it", 0x0300, 0x200}};
    for (const Case& c : cases) {
        build();
        const uint32_t p2 = 0xFFB04A, e = slot(ENEMY);
        fixture_ram_write16(p2 + OBJ_X, c.partner_x);
        fixture_ram_write16(p2 + OBJ_Y, 0x0200);
        fixture_ram_write8(p2 + OBJ_ROUTINE, 2);
        fixture_ram_write16(e + OBJ_X, 0x0200);
        fixture_ram_write16(e + OBJ_Y, 0x0200);
        fixture_ram_write8(e + OBJ_ROUTINE, 2);
        A1 = 0xFFFFB04A;
        call(0x0857B4);
        EXPECT_EQ(A0, slot_a0(ENEMY)) << c.what;
        EXPECT_EQ(fixture_ram_read8(p2 + OBJ_ROUTINE), 4u) << c.what;
        EXPECT_EQ(fixture_ram_read8(p2 + OBJ_FLASH_TIMER), 0x78u) << c.what;
        EXPECT_EQ((int16_t)fixture_ram_read16(p2 + OBJ_XVEL), c.want_xvel) << c.what;
        EXPECT_EQ((int16_t)fixture_ram_read16(p2 + OBJ_YVEL), -0x400) << c.what;
        EXPECT_EQ(fixture_ram_read8(e + OBJ_ROUTINE), 2u) << c.what;
        EXPECT_EQ(fixture_ram_read16(e + OBJ_XVEL), 0u) << c.what;
    }
}

// The escape counter over a run of frames: each step gives the input word before the
// call and whether D0 is nonzero after it (Z then clear).
TEST(EnemyDefeat, EscapeCounter) {
    struct Step {
        uint16_t input;
        bool escapes;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        uint8_t want_changes_left, want_window_left;
    };
    const Case cases[] = {
        {"held steady: one change from nothing, then none", {{4, false}, {4, false}, {4, false}, {4, false}}, 4, 57},
        {"six switches break free; later switches too",
         {{4, false}, {8, false}, {4, false}, {8, false}, {0xC, false}, {8, true}, {4, true}}, 0xFE, 54},
        {"letting go and pressing the same way again is no switch",
         {{4, false}, {0, false}, {4, false}, {0x10, false}, {0x14, false}}, 4, 56},
        {"other buttons are masked off", {{0xF3, false}}, 5, 60},
    };
    for (const Case& c : cases) {
        build();
        uint32_t e = slot(ENEMY);
        fixture_ram_write16(e + 0x3E, (uint16_t)INPUT_WORD);
        for (size_t i = 0; i < c.steps.size(); i++) {
            fixture_ram_write16(INPUT_WORD, c.steps[i].input);
            call(0x085838);
            EXPECT_EQ(D0 != 0, c.steps[i].escapes) << c.what << ", step " << i;
            EXPECT_EQ(Z(), D0 == 0) << c.what << ", step " << i;
            if (c.steps[i].escapes) {
                EXPECT_EQ(D0 & 0xFFFF, (uint32_t)((c.steps[i].input ^ c.steps[i - 1].input) & 0xC));
            }
        }
        EXPECT_EQ(fixture_ram_read8(e + 0x3C), c.want_changes_left) << c.what;
        EXPECT_EQ(fixture_ram_read8(e + 0x3D), c.want_window_left) << c.what;
    }
}

// The window: a fresh object starts one at its first call; after 61 calls a new window
// asks for six switches again.
TEST(EnemyDefeat, EscapeWindowRestarts) {
    build();
    uint32_t e = slot(ENEMY);
    fixture_ram_write16(e + 0x3E, (uint16_t)INPUT_WORD);
    uint16_t input = 4;
    int escapes = 0;
    for (int frame = 0; frame < 61; frame++) {
        input ^= 0xC;
        fixture_ram_write16(INPUT_WORD, input);
        call(0x085838);
        escapes += D0 != 0;
    }
    EXPECT_EQ(escapes, 61 - 5);
    EXPECT_EQ(fixture_ram_read8(e + 0x3D), 0u);
    for (int frame = 0; frame < 6; frame++) {
        input ^= 0xC;
        fixture_ram_write16(INPUT_WORD, input);
        call(0x085838);
        EXPECT_EQ(D0 != 0, frame == 5) << "new window, switch " << frame;
    }
    EXPECT_EQ(fixture_ram_read8(e + 0x3D), 55u);
}
