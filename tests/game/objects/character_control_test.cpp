// Character control: running a character's own routine, the scripted pad, the launch,
// turning the characters toward an object, holding the second character, the zone change
// and the warp trigger, and the play-variant query.
#include <gtest/gtest.h>

#include <vector>

#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "runtime/translated.h"
#include "tests/game/objects/framework_routines.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t SLOT = 0xFFB128;
constexpr uint32_t SLOT_A0 = 0xFFFFB128;
constexpr uint32_t CHAR_TABLE = 0x085FB8;
constexpr uint32_t WARP_BOX = 0x086426;
constexpr uint32_t CHARACTER_ROUTINES = 0x3F3300;   // three test routines, one per char_id

struct CharacterCall {
    uint32_t char_id;
    uint32_t a0;
};
std::vector<CharacterCall> s_character_calls;
std::vector<uint32_t> s_sounds;

uint32_t character_routine(uint32_t id) {
    s_character_calls.push_back({id, A0});
    A1 = 0xDEAD;   // a character routine changes registers freely
    return 0;
}
uint32_t test_character_0(uint32_t) { return character_routine(0); }
uint32_t test_character_1(uint32_t) { return character_routine(1); }
uint32_t test_character_2(uint32_t) { return character_routine(2); }
uint32_t test_sound(uint32_t) {
    s_sounds.push_back(D0 & 0xFF);
    return 0;
}

class CharacterControl : public ::testing::Test {
protected:
    std::vector<dispatch_entry> table;
    void SetUp() override {
        fixture_rom_reset(0x90000);
        for (uint32_t i = 0; i < 3; i++) fixture_rom_poke32(CHAR_TABLE + 4 * i, CHARACTER_ROUTINES + 0x10 * i);
        // The warp box: 16 pixels each side of the object.
        fixture_rom_poke16(WARP_BOX, 0xFFF0);
        fixture_rom_poke16(WARP_BOX + 2, 0x20);
        fixture_rom_poke16(WARP_BOX + 4, 0xFFF0);
        fixture_rom_poke16(WARP_BOX + 6, 0x20);
        fixture_reset();
        install_framework_routines(table, {{CHARACTER_ROUTINES, test_character_0},
                                           {CHARACTER_ROUTINES + 0x10, test_character_1},
                                           {CHARACTER_ROUTINES + 0x20, test_character_2},
                                           {0x001380, test_sound}});
        s_character_calls.clear();
        s_sounds.clear();
    }
    void TearDown() override { restore_program_routines(); }
    fixture_call_result call(uint32_t routine) {
        fixture_call_result r = fixture_call(routine);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_FALSE(r.unwound);
        return r;
    }
};

}  // namespace

// The lead character's routine by its char_id, and any slot's unless it is empty; A0 is
// kept.
TEST_F(CharacterControl, RunCharacterRoutines) {
    for (uint32_t id = 0; id < 3; id++) {
        s_character_calls.clear();
        fixture_ram_write32(PLAYER_1 + OBJ_CODE, 0x3F0000);
        fixture_ram_write8(PLAYER_1 + OBJ_CHAR_ID, (uint8_t)id);
        fixture_ram_write32(PLAYER_2 + OBJ_CODE, 0x3F0000);
        fixture_ram_write8(PLAYER_2 + OBJ_CHAR_ID, (uint8_t)(2 - id));
        A0 = SLOT_A0;
        call(0x085FA0);
        A1 = 0xFFFFB04A;
        call(0x085FC4);
        ASSERT_EQ(s_character_calls.size(), 2u);
        EXPECT_EQ(s_character_calls[0].char_id, id);
        EXPECT_EQ(s_character_calls[0].a0, 0xFFFFB000u);
        EXPECT_EQ(s_character_calls[1].char_id, 2 - id);
        EXPECT_EQ(s_character_calls[1].a0, 0xFFFFB04Au);
        EXPECT_EQ(A0, SLOT_A0);
    }
    // An empty slot: nothing runs.
    s_character_calls.clear();
    fixture_ram_write32(PLAYER_2 + OBJ_CODE, 0);
    A0 = SLOT_A0;
    A1 = 0xFFFFB04A;
    call(0x085FC4);
    EXPECT_TRUE(s_character_calls.empty());
    EXPECT_EQ(A0, SLOT_A0);
}

// The scripted pad: right held and newly pressed; A held as well while the timer counts
// down; every frame the lead character pushes, a new 31-frame A hold with A newly pressed.
TEST_F(CharacterControl, ScriptedPad) {
    struct Case {
        uint16_t timer;
        bool pushing;
        uint16_t pad, timer_after;
    } cases[] = {{0, false, 0x0808, 0}, {3, false, 0x4808, 2}, {0, true, 0x4848, 31}, {5, true, 0x4848, 31}};
    for (const Case& c : cases) {
        fixture_ram_write16(SLOT + OBJ_TIMER, c.timer);
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS, c.pushing ? 0x20 : 0x00);
        A0 = SLOT_A0;
        call(0x086334);
        EXPECT_EQ(fixture_ram_read16(CTRL_P1_HELD), c.pad);
        EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_TIMER), c.timer_after);
    }
}

// The launch: the y speed, in the air, off any object, the two bytes cleared, animation
// $10, routine 2, sound $B1.
TEST_F(CharacterControl, Launch) {
    const uint32_t c = PLAYER_2;
    fixture_ram_write8(c + OBJ_STATUS, 0x09);
    fixture_ram_write8(c + 0x3D, 0x55);
    fixture_ram_write8(c + 0x40, 0x66);
    A1 = 0xFFFFB04A;
    D0 = 0xF800;
    call(0x08635E);
    EXPECT_EQ(fixture_ram_read16(c + OBJ_YVEL), 0xF800u);
    EXPECT_EQ(fixture_ram_read8(c + OBJ_STATUS), 0x03u);
    EXPECT_EQ(fixture_ram_read8(c + 0x3D), 0u);
    EXPECT_EQ(fixture_ram_read8(c + 0x40), 0u);
    EXPECT_EQ(fixture_ram_read8(c + OBJ_ANIM), 0x10u);
    EXPECT_EQ(fixture_ram_read8(c + OBJ_ROUTINE), 2u);
    EXPECT_EQ(s_sounds, (std::vector<uint32_t>{0xB1}));
}

// Turning toward the object: left of the character faces left (x-flip and status bit 0),
// equal x or right of it faces right; the second character turns only while on screen.
TEST_F(CharacterControl, TurnTowardObject) {
    struct Case {
        uint16_t object_x;
        uint8_t p2_render;
        uint8_t p1_bits, p2_bits;
    } cases[] = {{0x100, 0x80, 0x01, 0x01}, {0x200, 0x80, 0x00, 0x00}, {0x300, 0x80, 0x00, 0x00}, {0x100, 0x00, 0x01, 0xFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object_x);
        fixture_ram_write16(SLOT + OBJ_X, c.object_x);
        fixture_ram_write16(PLAYER_1 + OBJ_X, 0x200);
        fixture_ram_write16(PLAYER_2 + OBJ_X, 0x200);
        fixture_ram_write8(PLAYER_1 + OBJ_RENDER_FLAGS, 0x81);
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS, 0x01);
        fixture_ram_write8(PLAYER_2 + OBJ_RENDER_FLAGS, (uint8_t)(c.p2_render | 0x01));
        fixture_ram_write8(PLAYER_2 + OBJ_STATUS, 0x01);
        A0 = SLOT_A0;
        call(0x08638A);
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_RENDER_FLAGS), 0x80u | c.p1_bits);
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_STATUS), c.p1_bits);
        if (c.p2_bits == 0xFF) {
            EXPECT_EQ(fixture_ram_read8(PLAYER_2 + OBJ_RENDER_FLAGS), 0x01u);   // untouched
        } else {
            EXPECT_EQ(fixture_ram_read8(PLAYER_2 + OBJ_RENDER_FLAGS), 0x80u | c.p2_bits);
            EXPECT_EQ(fixture_ram_read8(PLAYER_2 + OBJ_STATUS), c.p2_bits);
        }
    }
}

// Holding the second character: without one the object deletes itself at once and locks
// nothing; with one it locks the pad, keeps it empty each frame while the lock holds, and
// when other code releases the lock clears pad 2 and deletes itself.
TEST_F(CharacterControl, HoldPartner) {
    fixture_ram_write32(SLOT + OBJ_CODE, 0x0863C0);
    fixture_ram_write32(SLOT + OBJ_X, 0x12345678);
    A0 = SLOT_A0;
    call(0x0863C0);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_CODE), 0u);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_X), 0u);
    EXPECT_EQ(fixture_ram_read8(CONTROL_LOCK_P2), 0u);

    fixture_ram_write32(PLAYER_2 + OBJ_CODE, 0x3F0000);
    fixture_ram_write32(SLOT + OBJ_CODE, 0x0863C0);
    fixture_ram_write16(PARTNER_AI_STATE, 6);
    fixture_ram_write16(CTRL_P2_HELD, 0x0808);
    fixture_ram_write16(JOY2_HELD, 0x4040);
    A0 = SLOT_A0;
    call(0x0863C0);
    EXPECT_EQ(fixture_ram_read8(CONTROL_LOCK_P2), 1u);
    EXPECT_EQ(fixture_ram_read16(PARTNER_AI_STATE), 0u);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_CODE), 0x0863D6u);
    EXPECT_EQ(fixture_ram_read16(CTRL_P2_HELD), 0u);
    for (int frame = 0; frame < 3; frame++) {
        fixture_ram_write16(CTRL_P2_HELD, 0x0404);
        A0 = SLOT_A0;
        call(fixture_ram_read32(SLOT + OBJ_CODE));
        EXPECT_EQ(fixture_ram_read16(CTRL_P2_HELD), 0u);
        EXPECT_EQ(fixture_ram_read16(JOY2_HELD), 0x4040u);
    }
    fixture_ram_write8(CONTROL_LOCK_P2, 0);
    fixture_ram_write16(CTRL_P2_HELD, 0x0404);
    A0 = SLOT_A0;
    call(fixture_ram_read32(SLOT + OBJ_CODE));
    EXPECT_EQ(fixture_ram_read16(JOY2_HELD), 0u);
    EXPECT_EQ(fixture_ram_read16(CTRL_P2_HELD), 0x0404u);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_CODE), 0u);
}

// The zone change and the warp trigger: the zone is subtype >> 1, the act (byte +$2D &
// $FE) | (subtype & 1); outside the box nothing happens; in player mode 3 in zone 9 the
// progress is recorded first with saving disabled.
TEST_F(CharacterControl, WarpTrigger) {
    struct Case {
        uint16_t player_x;
        uint8_t subtype, byte_2d;
        uint16_t player_mode, zone_act_before;
        bool warps, records;
        uint16_t zone_act;
    } cases[] = {
        {0x300, 0x13, 0x00, 0, 0x0500, false, false, 0x0500},
        {0x210, 0x13, 0x00, 0, 0x0500, false, false, 0x0500},   // right edge: outside
        {0x20F, 0x13, 0x00, 0, 0x0500, true, false, 0x0901},
        {0x1F0, 0x13, 0x06, 0, 0x0500, true, false, 0x0907},
        {0x200, 0x0A, 0xFF, 0, 0x0500, true, false, 0x05FE},
        {0x200, 0x04, 0x00, 3, 0x0900, true, true, 0x0200},
        {0x200, 0x04, 0x00, 3, 0x0800, true, false, 0x0200},
        {0x200, 0x04, 0x00, 2, 0x0900, true, false, 0x0200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.player_x << " " << (int)c.subtype);
        SetUp();
        fixture_ram_write16(SLOT + OBJ_X, 0x200);
        fixture_ram_write16(SLOT + OBJ_Y, 0x100);
        fixture_ram_write8(SLOT + OBJ_SUBTYPE, c.subtype);
        fixture_ram_write8(SLOT + OBJ_SUBTYPE + 1, c.byte_2d);
        fixture_ram_write16(PLAYER_1 + OBJ_X, c.player_x);
        fixture_ram_write16(PLAYER_1 + OBJ_Y, 0x100);
        fixture_ram_write16(PLAYER_MODE, c.player_mode);
        fixture_ram_write16(ZONE_ACT, c.zone_act_before);
        fixture_ram_write8(CHECKPOINT_STATE, 3);
        fixture_ram_write8(SPECIAL_RETURN_FLAG, 1);
        fixture_ram_write32(0xFFFF92, 0xFFFFFFFF);   // progress bits: the progress record clears them
        fixture_ram_write16(0xFFEF56, 0);
        A0 = SLOT_A0;
        call(0x0863EC);
        EXPECT_EQ(fixture_ram_read16(ZONE_ACT), c.zone_act);
        EXPECT_EQ(fixture_ram_read16(LEVEL_RESTART), c.warps ? 1u : 0u);
        if (c.warps) {
            EXPECT_EQ(fixture_ram_read16(APPARENT_ZONE_ACT), c.zone_act);
            EXPECT_EQ(fixture_ram_read8(CHECKPOINT_STATE), 0u);
            EXPECT_EQ(fixture_ram_read8(SPECIAL_RETURN_FLAG), 0u);
        } else {
            EXPECT_EQ(fixture_ram_read8(CHECKPOINT_STATE), 3u);
        }
        EXPECT_EQ(fixture_ram_read32(0xFFFF92), c.records ? 0u : 0xFFFFFFFFu);
        if (c.records) {
            EXPECT_EQ(fixture_ram_read8(0xFFEF56), 0xFFu);
        }
    }
}

// D0 = 1 in player mode 2, else 2 when the progress word is 7, else 0; Z exactly for 0.
TEST_F(CharacterControl, PlayVariant) {
    struct Case {
        uint16_t mode, progress;
        uint32_t d0;
    } cases[] = {{2, 7, 1}, {0, 7, 2}, {3, 0, 0}, {0, 0x0107, 0}};
    for (const Case& c : cases) {
        fixture_ram_write16(PLAYER_MODE, c.mode);
        fixture_ram_write16(PROGRESS_COUNT, c.progress);
        call(0x085F68);
        EXPECT_EQ(D0, c.d0);
        EXPECT_EQ(Z(), c.d0 == 0);
    }
}
