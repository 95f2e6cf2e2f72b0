// Character 2's jump height control and air action: the cut of the rise when the buttons are
// let go, the upward limit without a jump, the glide start (radii, speed and angle by facing,
// yvel + 0x200, the move state and the pose), and the special form's conditions and set-up.
#include <gtest/gtest.h>

#include "game/hud/ram.h"
#include "tests/game/character2/movement_fixture.h"

namespace {

using namespace c2move;

constexpr uint32_t JUMP_HEIGHT = 0x0177EA;
// The glide pose's frame table with frames 0xC0 + n: angle 0 picks 0xC0 facing right, angle
// 0x80 picks 0xC4, drawn as 0xC0 mirrored (facing left).
void glide_frames() {
    for (uint8_t n = 0; n < 8; n++) fixture_rom_poke8(GLIDE_FRAME_TABLE + n, (uint8_t)(0xC0 + n));
}

class JumpHeight : public Movement {
protected:
    void SetUp() override {
        static std::vector<dispatch_entry> table;
        begin_with(table, {}, glide_frames);
    }
};

// The rise: after a jump, faster than 0x400 (0x200 under water) with no action button held
// the rise is cut to that speed; a held button keeps it; at or below it the air action runs
// (here: no press, so nothing). Without the jump flag an upward speed beyond 0xFC0 is cut
// unless the charged-spin flag is set.
TEST_F(JumpHeight, RiseControl) {
    struct Case {
        const char* what;
        bool jumping, underwater;
        uint8_t held, spin;
        int yvel, want;
    } cases[] = {
        {"released at -0x500", true, false, 0, 0, -0x500, -0x400},
        {"released at -0x380", true, false, 0, 0, -0x380, -0x380},
        {"held at -0x500", true, false, BUTTON_B, 0, -0x500, -0x500},
        {"direction held at -0x500", true, false, HELD_LEFT, 0, -0x500, -0x400},
        {"under water released at -0x300", true, true, 0, 0, -0x300, -0x200},
        {"no jump, -0x1000", false, false, 0, 0, -0x1000, -0xFC0},
        {"no jump, -0xFC0", false, false, 0, 0, -0xFC0, -0xFC0},
        {"no jump, charged spin, -0x1000", false, false, 0, 1, -0x1000, -0x1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        put8(OBJ_JUMPING, c.jumping ? 1 : 0);
        put8(OBJ_STATUS, (uint8_t)(2 | (c.underwater ? 0x40 : 0)));
        put8(OBJ_SPIN_CHARGE_FLAG, c.spin);
        put16(OBJ_YVEL, c.yvel);
        pad(c.held);
        call(JUMP_HEIGHT);
        EXPECT_EQ(s16(OBJ_YVEL), c.want);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);
        TearDown();
    }
}

// The glide start on a new press once the rise is slow enough (normal form, too few rings
// for the special form): radii 0x0A, no roll or roll jump, glide state 1, yvel + 0x200
// (rising faster than that stops the rise), glide speed 0x400 with xvel and angle by the
// facing, angle and flip byte cleared, char2_move_state 2, and then the glide pose (anim
// 0x20, the frame by the glide angle). A press while rising faster than the limit, or while
// a glide state is set, does nothing.
TEST_F(JumpHeight, GlideStart) {
    struct Case {
        const char* what;
        bool facing_left;
        int yvel, want_yvel, want_xvel;
        uint8_t want_angle;
    } cases[] = {
        {"falling at 0x300, facing left", true, 0x300, 0x500, -0x400, 0x80},
        {"rising at -0x300, facing right", false, -0x300, 0, 0x400, 0},
        {"rising at -0x100", false, -0x100, 0x100, 0x400, 0},
        {"rising at -0x200 exactly", true, -0x200, 0, -0x400, 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        put8(OBJ_JUMPING, 1);
        put8(OBJ_STATUS, (uint8_t)(0x16 | (c.facing_left ? 1 : 0)));   // in the air, rolling, roll jump
        put16(OBJ_YVEL, c.yvel);
        put16(OBJ_XVEL, 0x123);
        put16(OBJ_ANGLE, 0x1234);
        put8(OBJ_Y_RADIUS, 14);
        put8(OBJ_X_RADIUS, 7);
        fixture_ram_write8(CHAR2_MOVE_STATE, 0xFF);
        fixture_ram_write16(RINGS, 49);
        fixture_ram_write8(PROGRESS_FULL_COUNT, 7);
        fixture_ram_write8(HUD_TIMER_RUNNING, 1);
        pad(BUTTON_A, BUTTON_A);
        call(JUMP_HEIGHT);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_GLIDING);
        EXPECT_EQ(u8(OBJ_Y_RADIUS), 0x0A);
        EXPECT_EQ(u8(OBJ_X_RADIUS), 0x0A);
        EXPECT_FALSE(status_bit(STATUS_ROLLING));
        EXPECT_FALSE(status_bit(STATUS_ROLL_JUMP));
        EXPECT_TRUE(status_bit(STATUS_IN_AIR));
        EXPECT_EQ(status_bit(STATUS_FACING_LEFT), c.facing_left);
        EXPECT_EQ(s16(OBJ_YVEL), c.want_yvel);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), 0x400);
        EXPECT_EQ(s16(OBJ_XVEL), c.want_xvel);
        EXPECT_EQ(u8(OBJ_GLIDE_ANGLE), c.want_angle);
        EXPECT_EQ(s16(OBJ_ANGLE), 0);
        EXPECT_EQ(fixture_ram_read8(CHAR2_MOVE_STATE), 2);
        EXPECT_EQ(u8(OBJ_ANIM), 0x20);
        EXPECT_EQ(u8(OBJ_MAPPING_FRAME), 0xC0);
        EXPECT_EQ(fixture_ram_read8(PLAYER_SPECIAL_STATE), 0);
        TearDown();
    }

    // No new press, or a press while rising faster than the limit, or a glide already on.
    struct Quiet {
        const char* what;
        uint8_t press, state;
        int yvel;
    } quiet[] = {
        {"held only", 0, 0, 0x100},
        {"pressed while rising fast", BUTTON_A, 0, -0x500},
        {"pressed while falling after a glide", BUTTON_A, GLIDE_FALLING, 0x100},
    };
    for (const Quiet& q : quiet) {
        SCOPED_TRACE(q.what);
        SetUp();
        put8(OBJ_JUMPING, 1);
        put8(OBJ_STATUS, 2);
        put8(OBJ_AIR_ACTION, q.state);
        put16(OBJ_YVEL, q.yvel);
        pad(BUTTON_A, q.press);
        call(JUMP_HEIGHT);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), q.state);
        EXPECT_EQ(s16(OBJ_YVEL), q.yvel);
        EXPECT_EQ(u8(OBJ_ANIM), 0);
        TearDown();
    }
}

// Which press becomes the special form: progress_flags 7 or more, or progress_count 7 or
// more with the lock clear; then 50 rings and the level timer running; never from a special
// form already on (that press glides). Every failed test glides instead.
TEST_F(JumpHeight, SpecialFormConditions) {
    struct Case {
        const char* what;
        uint8_t flags, count, lock;
        uint16_t rings;
        uint8_t timer, special;
        uint8_t want_special;   // 0: a glide started instead
    } cases[] = {
        {"flags 7, 50 rings, timer on", 7, 0, 0, 50, 1, 0, 0xFF},
        {"flags 3, count 7, unlocked", 3, 7, 0, 50, 1, 0, 1},
        {"flags 3, count 7, locked", 3, 7, 0xFF, 50, 1, 0, 0},
        {"flags 3, count 6", 3, 6, 0, 50, 1, 0, 0},
        {"flags 7, locked (the lock only guards the count)", 7, 0, 0xFF, 50, 1, 0, 0xFF},
        {"49 rings", 7, 7, 0, 49, 1, 0, 0},
        {"timer stopped", 7, 7, 0, 50, 0, 0, 0},
        {"already in the special form", 7, 7, 0, 999, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        put8(OBJ_JUMPING, 1);
        put8(OBJ_STATUS, 2);
        put16(OBJ_YVEL, 0x100);
        fixture_ram_write8(PROGRESS_FULL_COUNT, c.flags);
        fixture_ram_write8(PROGRESS_COUNT, c.count);
        fixture_ram_write8(ITEM_HIGH_FLAG, c.lock);
        fixture_ram_write16(RINGS, c.rings);
        fixture_ram_write8(HUD_TIMER_RUNNING, c.timer);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        pad(BUTTON_C, BUTTON_C);
        call(JUMP_HEIGHT);
        bool form = c.special == 0 && c.want_special != 0;
        EXPECT_EQ(fixture_ram_read8(PLAYER_SPECIAL_STATE), c.want_special);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), form ? 0 : GLIDE_GLIDING);
        EXPECT_EQ(u8(OBJ_ANIM), form ? 0x1F : 0x20);
        TearDown();
    }
}

// The special form's set-up: palette effect 0x0F / 1 with the effect word 60, the character
// frozen in the transformation animation, the form's effect object in slot 96 by
// progress_flags, its speeds in the speed block, invincibility without a count-down, sound
// 0x9F and music command 0x2C; the velocities stay as they were.
TEST_F(JumpHeight, SpecialFormSetUp) {
    struct Case {
        uint8_t flags, count, want_state;
        uint32_t want_code;
    } cases[] = {
        {7, 0, 0xFF, 0x01A494},
        {3, 7, 1, 0x019156},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << (int)c.flags);
        SetUp();
        put8(OBJ_JUMPING, 1);
        put8(OBJ_STATUS, 2);
        put16(OBJ_XVEL, 0x345);
        put16(OBJ_YVEL, 0x100);
        put8(OBJ_INVINCIBILITY_TIMER, 20);
        fixture_ram_write8(PROGRESS_FULL_COUNT, c.flags);
        fixture_ram_write8(PROGRESS_COUNT, c.count);
        fixture_ram_write16(RINGS, 50);
        fixture_ram_write8(HUD_TIMER_RUNNING, 1);
        pad(BUTTON_A, BUTTON_A);
        fixture_call_result r = call(JUMP_HEIGHT);
        EXPECT_EQ(r.unwound, 0);
        EXPECT_EQ(fixture_ram_read8(PLAYER_SPECIAL_STATE), c.want_state);
        EXPECT_EQ(fixture_ram_read32(FORM_EFFECT_SLOT), c.want_code);
        EXPECT_EQ(fixture_ram_read8(PAL_EFFECT_A), 0x0F);
        EXPECT_EQ(fixture_ram_read8(PAL_EFFECT_B), 1);
        EXPECT_EQ(fixture_ram_read16(SPECIAL_RING_DRAIN_TIMER), 60);
        EXPECT_EQ(u8(OBJ_OBJECT_CONTROL), 0x81);
        EXPECT_EQ(u8(OBJ_ANIM), 0x1F);
        EXPECT_EQ(fixture_ram_read16(P1_TOP_SPEED), 0x800);
        EXPECT_EQ(fixture_ram_read16(P1_ACCELERATION), 0x18);
        EXPECT_EQ(fixture_ram_read16(P1_DECELERATION), 0xC0);
        EXPECT_EQ(u8(OBJ_INVINCIBILITY_TIMER), 0);
        EXPECT_TRUE((u8(OBJ_STATUS_SECONDARY) >> STATUS2_INVINCIBLE) & 1);
        EXPECT_EQ(sound_mailbox(), 0x9F);
        EXPECT_EQ(music_mailbox(), 0x2C);
        EXPECT_EQ(s16(OBJ_XVEL), 0x345);
        EXPECT_EQ(s16(OBJ_YVEL), 0x100);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);
        TearDown();
    }
}

}  // namespace
