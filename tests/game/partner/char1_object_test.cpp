// Character 1's control stage: the init in both roles, the pad sources of the control
// routine (controller 1 alone, controller 2 or the partner logic as the partner, the two
// locks), the partner logic's human-priority timer, the per-frame body while held by an
// object (a carried lead let go, no movement), the power-up timers and the frame viewer.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/partner/char1_fixture.h"

namespace {

using namespace char1;

// Test routines in place of the partner states the tests reach (following 0x06, the
// scripted states 0x1A and 0x22) and of the ground mode.
constexpr uint32_t FOLLOWING_STATE = 0x013D4A;
constexpr uint32_t RISE_ALONE_STATE = 0x0141F2;
constexpr uint32_t FLY_RIGHT_STATE = 0x014286;

int s_state_calls;
uint32_t s_state_a1;
uint16_t s_state_pad;
int s_mode_calls;

uint32_t state_probe(uint32_t) {
    s_state_calls++;
    s_state_a1 = A1;
    s_state_pad = fixture_ram_read16(CTRL_P2_HELD);
    RTS();
}
uint32_t mode_probe(uint32_t) {
    s_mode_calls++;
    RTS();
}

std::vector<dispatch_entry> s_table;

class Char1Stage : public testing::Test {
protected:
    void SetUp() override {
        player::install_overrides(s_table, {{FOLLOWING_STATE, state_probe},
                                            {RISE_ALONE_STATE, state_probe},
                                            {FLY_RIGHT_STATE, state_probe},
                                            {GROUND_MODE, mode_probe}});
        begin();
        s_state_calls = s_mode_calls = 0;
        s_state_a1 = 0;
        s_state_pad = 0;
        // No animation, art or touch response: the body's other steps are the game's.
        set8(OBJ_OBJECT_CONTROL, 0x22);
    }
    void TearDown() override { player::restore_program_table(); }
};

// The partner's pad: controller 2 copied while control_lock_p2 is 0, then the partner
// logic; a positive lock runs the logic on the pad as it is, a negative one does neither.
// Any button but Start gives a person 600 frames of priority. Split screen never runs the
// logic. The state routine gets A1 = player 1 and the pad as the stage left it.
TEST_F(Char1Stage, PartnerPadSources) {
    struct Case {
        const char* what;
        uint8_t lock;
        uint16_t split;
        uint16_t joy2;
        uint16_t want_pad;
        bool logic;
        uint16_t want_timer;
    } cases[] = {
        {"controller 2, Start only", 0x00, 0, 0x8080, 0x8080, true, 7},
        {"controller 2, A", 0x00, 0, 0x4040, 0x4040, true, 600},
        {"controller 2, held right", 0x00, 0, 0x0800, 0x0800, true, 600},
        {"controller 2, nothing", 0x00, 0, 0x0000, 0x0000, true, 7},
        {"lock 0x80: neither", 0x80, 0, 0x4040, 0x0303, false, 7},
        {"lock 1: the logic on the pad as it is", 0x01, 0, 0x4040, 0x0303, true, 600},
        {"split screen: no logic", 0x00, 1, 0x4040, 0x4040, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write16(PARTNER_AI_STATE, 7);
        fixture_ram_write16(CTRL_P2_HELD, 0x0303);
        fixture_ram_write16(JOY2_HELD, c.joy2);
        fixture_ram_write8(CONTROL_LOCK_P2, c.lock);
        fixture_ram_write16(SPLIT_SCREEN, c.split);
        fixture_ram_write16(PARTNER_AI_ROUTINE, 6);
        call(STAGE);
        EXPECT_EQ(fixture_ram_read16(CTRL_P2_HELD), c.want_pad);
        EXPECT_EQ(s_state_calls, c.logic ? 1 : 0);
        if (c.logic) {
            EXPECT_EQ(s_state_a1, 0xFFFFB000u);
            EXPECT_EQ(s_state_pad, c.want_pad);
        }
        EXPECT_EQ(fixture_ram_read16(PARTNER_AI_STATE), c.want_timer);
        EXPECT_EQ(s_mode_calls, 1);
        TearDown();
    }
}

// Alone in slot 0: player 1's pad and character 1's pad both come from controller 1
// unless player 1's pad is locked (then character 1's pad is player 1's as it stands); the
// partner logic runs only in the scripted states from 0x1A on, and then a button on
// controller 1 sets the human-priority timer.
TEST_F(Char1Stage, AlonePadSources) {
    struct Case {
        const char* what;
        uint8_t lock;
        uint16_t routine;
        uint16_t want_pad;
        bool logic;
    } cases[] = {
        {"state 0x18: no logic", 0, 0x18, 0x4440, false},
        {"state 0x1A: the logic runs", 0, 0x1A, 0x4440, true},
        {"state 0x22", 0, 0x22, 0x4440, true},
        {"player 1 locked", 1, 0x1A, 0x0202, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        place_char1(player::P1);
        fixture_ram_write8(player::P1 + OBJ_OBJECT_CONTROL, 0x22);
        fixture_ram_write16(PLAYER_MODE, 2);
        fixture_ram_write16(CTRL_P1_HELD, 0x0202);
        fixture_ram_write16(CTRL_P2_HELD, 0x0909);
        fixture_ram_write16(JOY_HELD, 0x4440);
        fixture_ram_write8(CONTROL_LOCK_P1, c.lock);
        fixture_ram_write16(PARTNER_AI_ROUTINE, c.routine);
        call(STAGE, player::P1_A0);
        EXPECT_EQ(fixture_ram_read16(CTRL_P2_HELD), c.want_pad);
        EXPECT_EQ(fixture_ram_read16(CTRL_P1_HELD), c.lock ? 0x0202 : 0x4440);
        EXPECT_EQ(s_state_calls, c.logic ? 1 : 0);
        EXPECT_EQ(fixture_ram_read16(PARTNER_AI_STATE), c.logic ? 600 : 0);
        TearDown();
    }
}

// Held by an object (object_control bit 0): no movement mode, the flight ends, and a lead
// that was being carried falls free (its object_control 0, in the air, the carry pair 0).
TEST_F(Char1Stage, HeldByAnObjectLetsTheLeadGo) {
    set8(OBJ_OBJECT_CONTROL, 0x23);
    set8(OBJ_AIR_ACTION, 1);
    fixture_ram_write16(PARTNER_CARRY_FLAG, 0x0105);
    fixture_ram_write8(player::P1 + OBJ_OBJECT_CONTROL, 0x81);
    fixture_ram_write8(CONTROL_LOCK_P2, 0x80);
    call(STAGE);
    EXPECT_EQ(s_mode_calls, 0);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);
    EXPECT_EQ(fixture_ram_read16(PARTNER_CARRY_FLAG), 0);
    EXPECT_EQ(fixture_ram_read8(player::P1 + OBJ_OBJECT_CONTROL), 0);
    EXPECT_TRUE((fixture_ram_read8(player::P1 + OBJ_STATUS) >> 1) & 1);
}

// The init in both roles. Alone on a fresh start: the art, the first layer and the restart
// data; as the partner: the art with player 1's priority bit and player 1's layer. Both:
// radii, mappings, speeds, the attached sprite in slot 97 pointing back at the character,
// the checkpoint copy, and the partner state 0 unless it was 0x12 or 0x20.
TEST_F(Char1Stage, InitInBothRoles) {
    struct Case {
        const char* what;
        bool alone;
        uint16_t state, want_state;
    } cases[] = {
        {"partner, state 6", false, 6, 0},
        {"partner, state 0x12 kept", false, 0x12, 0x12},
        {"alone, state 0x20 kept", true, 0x20, 0x20},
        {"alone, state 0x1A", true, 0x1A, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        uint32_t slot = c.alone ? player::P1 : P2;
        for (uint32_t i = 4; i < 0x4A; i++) fixture_ram_write8(slot + i, 0);
        fixture_ram_write8(slot + OBJ_ROUTINE, 0);
        fixture_ram_write16(slot + OBJ_X, 0x1234);
        fixture_ram_write16(slot + OBJ_Y, 0x0456);
        fixture_ram_write16(PLAYER_MODE, c.alone ? 2 : 0);
        fixture_ram_write16(PARTNER_AI_ROUTINE, c.state);
        fixture_ram_write16(PARTNER_AI_STATE, 9);
        fixture_ram_write8(CHECKPOINT_STATE, 0);
        fixture_ram_write16(player::P1 + OBJ_ART_TILE, 0x8680);
        fixture_ram_write16(player::P1 + OBJ_TOP_SOLID_BIT, 0x0E0F);
        fixture_ram_write8(PLAYER_STATE_FLAGS, 1);
        call(STAGE, c.alone ? player::P1_A0 : P2_A0);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_ROUTINE), 2);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_Y_RADIUS), 0x0F);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_X_RADIUS), 9);
        EXPECT_EQ(fixture_ram_read32(slot + OBJ_MAPPINGS), CHAR1_MAPPINGS);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_RENDER_FLAGS), 0x84);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_CHAR_ID), 1);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_FLIP_SPEED), 4);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_AIR_LEFT), 0x1E);
        EXPECT_EQ(fixture_ram_read16(P2_TOP_SPEED), 0x600);
        EXPECT_EQ(fixture_ram_read16(P2_ACCELERATION), 0x0C);
        EXPECT_EQ(fixture_ram_read16(P2_DECELERATION), 0x80);
        EXPECT_EQ(fixture_ram_read8(PLAYER_STATE_FLAGS), 0);
        EXPECT_EQ(fixture_ram_read16(PARTNER_AI_ROUTINE), c.want_state);
        EXPECT_EQ(fixture_ram_read16(PARTNER_AI_STATE), 0);
        EXPECT_EQ(fixture_ram_read32(ATTACHED_SPRITE_SLOT), 0x0160A6u);
        EXPECT_EQ(fixture_ram_read16(ATTACHED_SPRITE_SLOT + OBJ_ATTACHED_PARENT), (uint16_t)slot);
        if (c.alone) {
            EXPECT_EQ(fixture_ram_read16(slot + OBJ_ART_TILE), 0x06A0);
            EXPECT_EQ(fixture_ram_read16(slot + OBJ_TOP_SOLID_BIT), 0x0C0D);
            EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_X), 0x1234);
            EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_Y), 0x0456);
        } else {
            EXPECT_EQ(fixture_ram_read16(slot + OBJ_ART_TILE), 0x86A0);
            EXPECT_EQ(fixture_ram_read16(slot + OBJ_TOP_SOLID_BIT), 0x0E0F);
        }
        EXPECT_EQ(s_mode_calls, 0);
        TearDown();
    }
}

// The blink: shown when the timer is 0 or its bit 2 was set before this frame's step (a
// timer of 1 is one hidden frame). The display list of priority 0x100 counts the entries.
TEST_F(Char1Stage, BlinkAfterAHit) {
    struct Case {
        uint8_t timer;
        bool shown;
    } cases[] = {{0, true}, {1, false}, {3, false}, {4, true}, {7, true}, {8, false}, {0x0C, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "timer " << (int)c.timer);
        SetUp();
        set8(OBJ_FLASH_TIMER, c.timer);
        uint16_t before = fixture_ram_read16(0xFFAD00);
        call(TIMERS);
        EXPECT_EQ(fixture_ram_read16(0xFFAD00), (uint16_t)(before + (c.shown ? 2 : 0)));
        EXPECT_EQ(u8(OBJ_FLASH_TIMER), c.timer ? c.timer - 1 : 0);
        TearDown();
    }
}

// The end of a speed-up: the normal speeds (the powered-up form's 0x800/0x18/0xC0) and a
// 0 to the driver's third mailbox; in split screen the row of the character's char_id from
// the image and no sound command. The step counts only on every 8th frame.
TEST_F(Char1Stage, SpeedUpEnds) {
    struct Case {
        const char* what;
        bool split, powered;
        uint8_t frame;
        uint16_t top, acc, dec;
        bool ends;
    } cases[] = {
        {"normal", false, false, 0x08, 0x600, 0x0C, 0x80, true},
        {"powered-up form", false, true, 0x10, 0x800, 0x18, 0xC0, true},
        {"split screen", true, false, 0x00, 0x110, 0x03, 0x23, true},
        {"not an 8th frame", false, false, 0x09, 0xC00, 0x18, 0x100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write16(P2_TOP_SPEED, 0xC00);
        fixture_ram_write16(P2_ACCELERATION, 0x18);
        fixture_ram_write16(P2_DECELERATION, 0x100);
        set8(OBJ_STATUS_SECONDARY, 0x04);
        set8(OBJ_SPEED_SHOES_TIMER, 1);
        fixture_ram_write16(SPLIT_SCREEN, c.split ? 1 : 0);
        fixture_ram_write8(PLAYER_STATE_FLAGS, c.powered ? 1 : 0);
        fixture_ram_write8(LEVEL_FRAME, c.frame);
        player::z80_mailbox(0x1C08) = 0x55;
        call(TIMERS);
        EXPECT_EQ(fixture_ram_read16(P2_TOP_SPEED), c.top);
        EXPECT_EQ(fixture_ram_read16(P2_ACCELERATION), c.acc);
        EXPECT_EQ(fixture_ram_read16(P2_DECELERATION), c.dec);
        EXPECT_EQ(u8(OBJ_STATUS_SECONDARY), c.ends ? 0 : 4);
        EXPECT_EQ(player::z80_mailbox(0x1C08), (c.ends && !c.split) ? 0 : 0x55);
        TearDown();
    }
}

// The frame viewer alone in slot 0: the mapping frame steps 0xFA -> 0; B leaves the viewer
// but the frame's step and display still happen; nothing else of the character runs.
TEST_F(Char1Stage, FrameViewer) {
    for (bool b : {false, true}) {
        SCOPED_TRACE(b ? "B pressed" : "no B");
        SetUp();
        place_char1(player::P1);
        fixture_ram_write16(PLAYER_MODE, 2);
        fixture_ram_write16(EDIT_MODE, 2);
        fixture_ram_write8(JOY_PRESS, b ? 0x10 : 0);
        fixture_ram_write8(player::P1 + OBJ_MAPPING_FRAME, 0xFA);
        uint16_t before = fixture_ram_read16(0xFFAD00);
        call(STAGE, player::P1_A0);
        EXPECT_EQ(fixture_ram_read8(player::P1 + OBJ_MAPPING_FRAME), 0);
        EXPECT_EQ(fixture_ram_read16(EDIT_MODE), b ? 0 : 2);
        EXPECT_EQ(fixture_ram_read16(0xFFAD00), (uint16_t)(before + 2));
        EXPECT_EQ(s_mode_calls, 0);
        TearDown();
    }
}

}  // namespace

namespace {

using namespace char1;

// The game's own ground mode under the stage: a jump, or the start of a charged roll from a
// duck, ends only the mode's frame (one return address dropped through the unwind record):
// the rest of the ground mode does not run (no move), the stage's body goes on (the sensor
// angles are copied, the character is displayed) and A7 balances.
TEST(Char1StageFrames, JumpAndChargedRollEndOnlyTheModesFrame) {
    struct Case {
        const char* what;
        uint8_t anim;
        bool charges;
    } cases[] = {{"jump", 0, false}, {"charged roll from a duck", 8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        set8(OBJ_OBJECT_CONTROL, 0x22);
        set8(OBJ_ANIM, c.anim);
        set16(OBJ_XVEL, 0x300);
        set16(OBJ_GROUND_VEL, c.charges ? 0 : 0x300);
        fixture_ram_write8(CONTROL_LOCK_P2, 0x80);
        pad(c.charges ? HELD_DOWN : 0, PRESS_A);
        set8(OBJ_LAST_SENSOR_ANGLE_A, 0x55);
        uint16_t shown = fixture_ram_read16(0xFFAD00);
        fixture_call_result r = call(STAGE);
        EXPECT_EQ(r.unwound, 0);
        EXPECT_EQ(u8(OBJ_LAST_SENSOR_ANGLE_A), fixture_ram_read8(SENSOR_ANGLE_A));
        EXPECT_NE(u8(OBJ_LAST_SENSOR_ANGLE_A), 0x55);
        EXPECT_EQ(fixture_ram_read16(0xFFAD00), (uint16_t)(shown + 2));
        // Not moved by the mode's later steps.
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_X), FLOOR_X);
        if (c.charges) {
            EXPECT_EQ(u8(OBJ_SPIN_CHARGE_FLAG), 1);
            EXPECT_EQ(u8(OBJ_ANIM), 9);
        } else {
            EXPECT_EQ(s16(OBJ_YVEL), -0x680);
            EXPECT_TRUE(status_bit(STATUS_IN_AIR));
        }
    }
}

}  // namespace
