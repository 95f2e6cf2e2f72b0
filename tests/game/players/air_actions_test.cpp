// The mid-air actions: the shield kinds' dash, second jump and bounce (and their order),
// the basic action without a shield, the gates (action used, no new press, invincible, the
// special forms, the jump height control's cap), and the transformation test with its
// progress, ring and timer conditions and what the transformation sets.
#include <gtest/gtest.h>

#include "game/hud/ram.h"
#include "tests/game/players/air_fixture.h"

namespace {

using namespace air;

constexpr uint32_t AIR_ACTIONS = 0x011900;
constexpr uint32_t JUMP_HEIGHT = 0x0118BC;
constexpr uint8_t PRESS_A = 0x40;
constexpr uint8_t ROLL_JUMP = 1 << STATUS_ROLL_JUMP;

// In the air after a jump, rolled up with the roll-jump bit, pressing A; shield object
// idle; the level timer running and no progress.
void begin_action(uint8_t status2, uint8_t status = 0x06 | ROLL_JUMP) {
    begin();
    place(0x180, 0x80, 0x0123, -0x0300);
    fixture_ram_write16(SLOT + OBJ_GROUND_VEL, 0x0123);
    fixture_ram_write8(SLOT + OBJ_STATUS, status);
    fixture_ram_write8(SLOT + OBJ_STATUS_SECONDARY, status2);
    fixture_ram_write8(SLOT + OBJ_JUMPING, 1);
    fixture_ram_write8(CTRL_P1_HELD, PRESS_A);
    fixture_ram_write8(CTRL_P1_PRESS, PRESS_A);
    fixture_ram_write8(HUD_TIMER_RUNNING, 1);
    fixture_ram_write16(RINGS, 10);
}

uint8_t shield_anim() { return fixture_ram_read8(ITEM_EFFECT_SLOT + OBJ_ANIM); }
uint8_t music() { return player::z80_mailbox(SOUND_MAILBOX_MUSIC); }

}  // namespace

// Each shield kind's action, tested in the order dash (bit 4), second jump (bit 5), bounce
// (bit 6); no kind and no shield gives the basic action, a shield without a kind nothing,
// and an invincible player nothing. Every press clears the roll-jump bit.
TEST(AirActions, ShieldKinds) {
    struct Case {
        uint8_t status2;
        bool facing_left;
        int16_t xvel, ground_vel, yvel;
        uint8_t jumping, used, sound;
        bool dash;
    } cases[] = {
        {0x11, false, 0x0800, 0x0800, 0, 1, 1, 0x43, true},
        {0x11, true, -0x0800, -0x0800, 0, 1, 1, 0x43, true},
        {0x51, false, 0x0800, 0x0800, 0, 1, 1, 0x43, true},     // dash before bounce
        {0x31, true, -0x0800, -0x0800, 0, 1, 1, 0x43, true},    // dash before second jump
        {0x21, false, 0x0123, 0x0123, -0x0580, 0, 1, 0x45, false},
        {0x61, false, 0x0123, 0x0123, -0x0580, 0, 1, 0x45, false},  // second jump before bounce
        {0x41, false, 0, 0, 0x0800, 1, 1, 0x44, false},
        {0x00, false, 0x0123, 0x0123, -0x0300, 1, 1, 0x42, false},  // basic action
        {0x01, false, 0x0123, 0x0123, -0x0300, 1, 0, 0, false},     // shield without a kind
        {0x13, false, 0x0123, 0x0123, -0x0300, 1, 0, 0, false},     // invincible
        {0x02, false, 0x0123, 0x0123, -0x0300, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "status2 " << (int)c.status2 << " left " << c.facing_left);
        begin_action(c.status2, (uint8_t)(0x06 | ROLL_JUMP | (c.facing_left ? 1 : 0)));
        fixture_ram_write16(HISTORY_POSITIONS + 4 * 20, 0x1111);
        call(AIR_ACTIONS);
        EXPECT_EQ(s16(OBJ_XVEL), c.xvel);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.ground_vel);
        EXPECT_EQ(s16(OBJ_YVEL), c.yvel);
        EXPECT_EQ(u8(OBJ_JUMPING), c.jumping);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), c.used);
        EXPECT_EQ(shield_anim(), c.used);
        EXPECT_EQ(sound_effect(), c.sound);
        EXPECT_FALSE(status_bit(STATUS_ROLL_JUMP));
        EXPECT_EQ(u8(OBJ_STATUS) & 0x07, c.facing_left ? 0x07 : 0x06);
        // The dash lags the camera and restarts the history from the current position.
        EXPECT_EQ(fixture_ram_read16(CAMERA_TRACK_WORD), c.dash ? 0x2000 : 0);
        EXPECT_EQ(fixture_ram_read16(HISTORY_POSITIONS + 4 * 20), c.dash ? 0x180 : 0x1111);
    }
}

// Nothing at all once the action is used, without a new press of A, B or C (start or a
// held button does not count); in the first special form a press only uses up the action,
// in the higher form it is that form's dash.
TEST(AirActions, Gates) {
    struct Case {
        const char* what;
        uint8_t used, press, special;
        bool clears_roll_jump;
        uint8_t used_after, sound;
        int16_t xvel;
    } cases[] = {
        {"used", 1, PRESS_A, 0, false, 1, 0, 0x0123},
        {"start", 0, 0x80, 0, false, 0, 0, 0x0123},
        {"no press", 0, 0x00, 0, false, 0, 0, 0x0123},
        {"B", 0, 0x10, 0, true, 1, 0x43, 0x0800},
        {"C", 0, 0x20, 0, true, 1, 0x43, 0x0800},
        {"first form", 0, PRESS_A, 1, true, 1, 0, 0x0123},
        {"higher form", 0, PRESS_A, 0xFF, true, 1, 0xB6, 0x0800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin_action(0x11);
        fixture_ram_write8(SLOT + OBJ_AIR_ACTION, c.used);
        fixture_ram_write8(CTRL_P1_PRESS, c.press);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        call(AIR_ACTIONS);
        EXPECT_EQ(status_bit(STATUS_ROLL_JUMP), !c.clears_roll_jump);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), c.used_after);
        EXPECT_EQ(sound_effect(), c.sound);
        EXPECT_EQ(s16(OBJ_XVEL), c.xvel);
    }
}

// Reached through the jump height control: only once the rise has slowed to the release
// cap (or the player falls), and never without a jump.
TEST(AirActions, OnlyFromTheJumpHeightControlBelowTheCap) {
    struct Case {
        uint8_t jumping;
        int16_t yvel;
        bool acts;
    } cases[] = {
        {1, -0x0401, false}, {1, -0x0400, true}, {1, 0x0200, true}, {0, 0x0200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (int)c.jumping << " " << c.yvel);
        begin_action(0x21);
        fixture_ram_write8(SLOT + OBJ_JUMPING, c.jumping);
        fixture_ram_write16(SLOT + OBJ_YVEL, (uint16_t)c.yvel);
        call(JUMP_HEIGHT);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), c.acts ? 1 : 0);
        EXPECT_EQ(s16(OBJ_YVEL), c.acts ? -0x0580 : c.yvel);
    }
}

// The transformation needs progress (progress_flags 7 or more, or progress_count 7 or
// more while not locked), 50 rings and the level timer running; otherwise the basic action
// (no shield) or nothing (a shield without a kind). The flags choose the form.
TEST(AirActions, TransformationConditions) {
    struct Case {
        uint8_t flags, count, lock;
        uint16_t rings;
        uint8_t timer, status2;
        uint8_t form;   // 0: no transformation
        uint8_t sound;
    } cases[] = {
        {0, 7, 0, 50, 1, 0x00, 1, 0x9F},
        {6, 7, 0, 50, 1, 0x00, 1, 0x9F},
        {6, 7, 0xFF, 50, 1, 0x00, 0, 0x42},
        {7, 0, 0xFF, 50, 1, 0x00, 0xFF, 0x9F},
        {0x80, 0, 0, 50, 1, 0x00, 0xFF, 0x9F},       // compared unsigned
        {0, 0x80, 0, 50, 1, 0x00, 1, 0x9F},
        {6, 6, 0, 500, 1, 0x00, 0, 0x42},
        {7, 7, 0, 49, 1, 0x00, 0, 0x42},
        {7, 7, 0, 0xFFFF, 1, 0x00, 0xFF, 0x9F},      // rings compared unsigned
        {7, 7, 0, 50, 0, 0x00, 0, 0x42},
        {7, 7, 0, 50, 0x80, 0x00, 0xFF, 0x9F},
        {7, 7, 0, 49, 1, 0x01, 0, 0},                // shield without a kind: nothing
        {7, 7, 0, 50, 1, 0x01, 0xFF, 0x9F},          // a plain shield still transforms
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << (int)c.flags << " count " << (int)c.count << " lock "
                                        << (int)c.lock << " rings " << c.rings << " timer " << (int)c.timer);
        begin_action(c.status2);
        fixture_ram_write8(PROGRESS_FULL_COUNT, c.flags);
        fixture_ram_write8(0xFFFFB0, c.count);
        fixture_ram_write8(ITEM_HIGH_FLAG, c.lock);
        fixture_ram_write16(RINGS, c.rings);
        fixture_ram_write8(HUD_TIMER_RUNNING, c.timer);
        call(AIR_ACTIONS);
        EXPECT_EQ(fixture_ram_read8(PLAYER_SPECIAL_STATE), c.form);
        EXPECT_EQ(sound_effect(), c.sound);
        EXPECT_EQ(music(), c.form ? 0x2C : 0);
        // The transformation leaves the action available; the basic action uses it.
        EXPECT_EQ(u8(OBJ_AIR_ACTION), c.sound == 0x42 ? 1 : 0);
        EXPECT_EQ(fixture_ram_read16(RINGS), c.rings);
    }
}

// What the transformation sets: the palette effect that freezes the player, the ring
// drain's first count, the form's mappings, animation and speeds, invincibility without a
// count-down, the companions of each form; the velocities stay.
TEST(AirActions, TransformationSetsTheForm) {
    for (uint8_t flags : {6, 7}) {
        SCOPED_TRACE(testing::Message() << "progress_flags " << (int)flags);
        begin_action(0x00);
        fixture_ram_write8(PROGRESS_FULL_COUNT, flags);
        fixture_ram_write8(0xFFFFB0, 7);
        fixture_ram_write16(RINGS, 50);
        fixture_ram_write8(SLOT + OBJ_INVINCIBILITY_TIMER, 0x40);
        fixture_ram_write32(FORM_EFFECT_SLOT, 0);
        fixture_ram_write32(FORM_ORBIT_SLOTS, 0);
        call(AIR_ACTIONS);
        EXPECT_EQ(fixture_ram_read8(PAL_EFFECT_B), 1);
        EXPECT_EQ(fixture_ram_read8(PAL_EFFECT_A), 0x0F);
        EXPECT_EQ(fixture_ram_read16(SPECIAL_RING_DRAIN_TIMER), 60);
        EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_MAPPINGS), 0x146816u);
        EXPECT_EQ(u8(OBJ_OBJECT_CONTROL), 0x81);
        EXPECT_EQ(u8(OBJ_ANIM), 0x1F);
        EXPECT_EQ(fixture_ram_read16(P1_TOP_SPEED), 0x0A00);
        EXPECT_EQ(fixture_ram_read16(P1_ACCELERATION), 0x0030);
        EXPECT_EQ(fixture_ram_read16(P1_DECELERATION), 0x0100);
        EXPECT_EQ(u8(OBJ_INVINCIBILITY_TIMER), 0);
        EXPECT_TRUE((u8(OBJ_STATUS_SECONDARY) >> STATUS2_INVINCIBLE) & 1);
        EXPECT_EQ(s16(OBJ_XVEL), 0x0123);
        EXPECT_EQ(s16(OBJ_YVEL), -0x0300);
        EXPECT_EQ(shield_anim(), 0);
        if (flags < 7) {
            EXPECT_EQ(fixture_ram_read8(PLAYER_SPECIAL_STATE), 1);
            EXPECT_EQ(fixture_ram_read32(FORM_EFFECT_SLOT), 0x019156u);
            EXPECT_EQ(fixture_ram_read32(FORM_ORBIT_SLOTS), 0u);
        } else {
            EXPECT_EQ(fixture_ram_read8(PLAYER_SPECIAL_STATE), 0xFF);
            EXPECT_EQ(fixture_ram_read32(FORM_EFFECT_SLOT), 0x01A494u);
            EXPECT_EQ(fixture_ram_read32(FORM_ORBIT_SLOTS), 0x019348u);
        }
    }
}
