// The lead character's control state, one frame at a time: the debug keys, the pad copy
// and its lock, the movement mode by status with A4 to A6 kept across it, object control,
// the vertical wrap, and the order of the services after the movement (display, special
// form, history, water, sensor angles, animation hold, animation and art, touch). A mode
// whose step ends the mode's frame early (as the jump start and the charged spin do) must
// end that one frame only: the services still run and A7 balances.
#include <gtest/gtest.h>

#include <string>

#include "game/hud/ram.h"
#include "tests/game/players/player_fixture.h"

namespace {

using namespace player;

// The touch response (0x00FE8E) is called directly; the touch scan its normal box runs on
// into is reached through the dispatch, so the scan stands for the step.
constexpr uint32_t TOUCH_RESPONSE = 0x00FF06;
constexpr uint32_t DROPPER = STATE_TABLE;              // a test routine inside ROM data
constexpr uint32_t DISPLAY_LIST_2 = 0xFFAD00;

// What each watched step saw when it ran.
struct Seen {
    std::string step;
    uint16_t pad;                 // ctrl_p1_held/press
    uint32_t a4, a5, a6;
    uint16_t displayed;           // display list count
    uint16_t history_index;
    uint8_t status, render_flags, last_angle_a, anim;
    uint16_t x, y;
    int16_t drain;                // the special form's ring drain count
};
std::vector<Seen> s_seen;
void see(const char* step) {
    s_seen.push_back({step, fixture_ram_read16(CTRL_P1_HELD), A4, A5, A6, fixture_ram_read16(DISPLAY_LIST_2),
                      fixture_ram_read16(HISTORY_INDEX), fixture_ram_read8(PLAYER_1 + OBJ_STATUS),
                      fixture_ram_read8(PLAYER_1 + OBJ_RENDER_FLAGS), fixture_ram_read8(PLAYER_1 + OBJ_LAST_SENSOR_ANGLE_A),
                      fixture_ram_read8(PLAYER_1 + OBJ_ANIM), fixture_ram_read16(PLAYER_1 + OBJ_X),
                      fixture_ram_read16(PLAYER_1 + OBJ_Y), (int16_t)fixture_ram_read16(SPECIAL_RING_DRAIN_TIMER)});
}
const Seen* find(const char* step) {
    for (const Seen& s : s_seen)
        if (s.step == step) return &s;
    return nullptr;
}
std::string order() {
    std::string o;
    for (const Seen& s : s_seen) o += (o.empty() ? "" : " ") + s.step;
    return o;
}

// A mode: moves the player 5 pixels right and down into the water, leaves sensor angles,
// and clobbers A4 to A6 as the terrain sensors do.
uint32_t move_and_clobber() {
    add_w_m(5, A0 + OBJ_X);
    add_w_m(0x100, A0 + OBJ_Y);
    write8(SENSOR_ANGLE_A, 0x12);
    write8(SENSOR_ANGLE_B, 0x34);
    A4 = A5 = A6 = 0x00BAD000;
    return 0;
}
uint32_t mode_walking(uint32_t) {
    see("walking");
    return move_and_clobber();
}
uint32_t mode_rolling(uint32_t) {
    see("rolling");
    return move_and_clobber();
}
uint32_t mode_rolled_air(uint32_t) {
    see("rolled-air");
    return move_and_clobber();
}
// The air mode's first step ends the mode's frame: the mode's own code after it never runs.
uint32_t mode_air(uint32_t) {
    see("air");
    move_and_clobber();
    JSR_ADDR(0x010AEC, DROPPER, 18);
    see("air-after-drop");
    return 0;
}
// Drops its caller's return address (ADDQ.L #4,A7) and returns.
uint32_t dropper(uint32_t) {
    see("drop");
    adda_l(4, A7);
    discard_return();
    return recomp_rts();
}
uint32_t touch_response(uint32_t) {
    see("touch");
    return 0;
}

class PlayerControl : public ::testing::Test {
protected:
    void SetUp() override {
        static std::vector<dispatch_entry> table;
        install_overrides(table, {{MODE_TABLE + 0, mode_walking}, {MODE_TABLE + 2, mode_air},
                                  {MODE_TABLE + 4, mode_rolling}, {MODE_TABLE + 6, mode_rolled_air},
                                  {DROPPER, dropper},
                                  {TOUCH_RESPONSE, touch_response}});
        begin_image();
        mode_table(MODE_TABLE + 0, MODE_TABLE + 2, MODE_TABLE + 4, MODE_TABLE + 6);
        fixture_reset();
        g_voskodemu.z80_reset_held = 0;
        begin_ram();
        s_seen.clear();
        // In the special form with the level timer running, so that the special form's
        // step (called directly) shows itself by counting the ring drain down from 100.
        fixture_ram_write8(PLAYER_SPECIAL_STATE, 1);
        fixture_ram_write8(HUD_TIMER_RUNNING, 1);
        fixture_ram_write16(SPECIAL_RING_DRAIN_TIMER, 100);
        // Water whose surface the mode's move crosses.
        fixture_ram_write8(WATER_ON, 1);
        fixture_ram_write16(WATER_LEVEL, FLOOR_Y + 0x80);
    }
    void TearDown() override { restore_program_table(); }
    void frame() {
        load_registers();
        fixture_call_result r = fixture_call(CONTROL);
        EXPECT_EQ(A7, r.a7_before) << "A7 balances over the frame";
        EXPECT_EQ(r.unwound, 0) << "the frame ends in the control routine's own return";
        EXPECT_EQ(A4, 0xFFFFF760u) << "A4 to A6 restored after the mode";
        EXPECT_EQ(A5, 0xFFFFEE2Cu);
        EXPECT_EQ(A6, 0xFFFFCC54u);
    }
};

TEST_F(PlayerControl, AFrameRunsItsStepsInOrder) {
    fixture_ram_write16(JOY_HELD, 0x0808);
    fixture_ram_write16(CAMERA_MIN_Y, 0xFF00);
    fixture_ram_write16(PLANE_A_Y_MASK, 0x01FF);
    fixture_ram_write16(WATER_LEVEL, 0x0008);   // the wrapped position is still under water
    frame();
    EXPECT_EQ(order(), "walking touch");

    const Seen* mode = find("walking");
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->pad, 0x0808) << "the mode sees this frame's pad";
    EXPECT_EQ(mode->a4, 0xFFFFF760u);
    EXPECT_EQ(mode->a5, 0xFFFFEE2Cu);
    EXPECT_EQ(mode->a6, 0xFFFFCC54u);
    EXPECT_EQ(mode->displayed, 0) << "display after the movement";

    EXPECT_EQ(mode->drain, 100) << "the special-form step after the movement";

    const Seen* touch = find("touch");
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->drain, 99) << "the special-form step before the touch";
    EXPECT_EQ(touch->history_index, 4);
    EXPECT_EQ(touch->status & 0x40, 0x40) << "water ran";
    EXPECT_EQ(touch->last_angle_a, 0x12) << "the sensor angles are copied before the touch";
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_LAST_SENSOR_ANGLE_B), 0x34);

    // The history holds the position after the movement and the status before water.
    EXPECT_EQ(fixture_ram_read16(HISTORY_POSITIONS), FLOOR_X + 5);
    EXPECT_EQ(fixture_ram_read16(HISTORY_POSITIONS + 2), (FLOOR_Y + 0x100) & 0x01FF);
    EXPECT_EQ(fixture_ram_read16(HISTORY_PAD_STATUS), 0x0808);
    EXPECT_EQ(fixture_ram_read8(HISTORY_PAD_STATUS + 2), 0x00);
}

TEST_F(PlayerControl, TheModeFollowsTheStatus) {
    struct Case {
        uint8_t status;
        const char* mode;
    } cases[] = {{0x00, "walking"}, {0x01, "walking"}, {0x04, "rolling"}, {0x06, "rolled-air"}, {0xF9, "walking"},
                 {0xFD, "rolling"}, {0x3E, "rolled-air"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << std::hex << (int)c.status);
        SetUp();
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS, c.status);
        frame();
        ASSERT_FALSE(s_seen.empty());
        EXPECT_EQ(s_seen[0].step, c.mode);
    }
}

// The air mode's first step drops the mode's return address: the rest of the mode does
// not run, the control routine goes on with every service after the mode, and A7 and A4
// to A6 come back as they were.
TEST_F(PlayerControl, AStepThatEndsTheModeEndsOnlyTheMode) {
    fixture_ram_write8(PLAYER_1 + OBJ_STATUS, 0x02);
    frame();
    const char* want = "air drop touch";
    EXPECT_EQ(order(), want);
    EXPECT_EQ(fixture_ram_read16(HISTORY_INDEX), 4) << "the history still records";
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_STATUS), 0x42) << "water still runs";
    EXPECT_EQ(fixture_ram_read16(DISPLAY_LIST_2), 2);
    // And again: nothing is left over from the first frame.
    s_seen.clear();
    frame();
    EXPECT_EQ(order(), want);
    EXPECT_EQ(fixture_ram_read16(HISTORY_INDEX), 8);
}

TEST_F(PlayerControl, DebugKeys) {
    struct Case {
        const char* what;
        uint16_t enable;
        uint8_t held, press;
        uint8_t gravity_after;
        uint16_t edit_mode_after;
        bool moved;
        uint8_t press_seen;   // ctrl_p1_press as the mode saw it
    } cases[] = {
        {"keys off: A is a normal press", 0, 0x40, 0x40, 0, 0, true, 0x40},
        {"A toggles gravity, not seen by the movement", 1, 0x40, 0x40, 1, 0, true, 0x00},
        {"A with other buttons: only A is taken", 1, 0x48, 0x48, 1, 0, true, 0x08},
        {"B enters the edit mode, no movement", 1, 0x10, 0x10, 0, 1, false, 0},
        {"B with C held: the viewer", 1, 0x30, 0x10, 0, 2, false, 0},
        {"A and B together", 1, 0x50, 0x50, 1, 1, false, 0},
        {"B held, not pressed", 1, 0x10, 0x00, 0, 0, true, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write16(EDIT_MODE_ENABLE, c.enable);
        fixture_ram_write8(JOY_HELD, c.held);
        fixture_ram_write8(JOY_PRESS, c.press);
        fixture_ram_write8(CONTROL_LOCK_P1, 0xFF);
        fixture_ram_write16(CTRL_P1_HELD, 0x4040);
        frame();
        EXPECT_EQ(fixture_ram_read8(REVERSE_GRAVITY), c.gravity_after);
        EXPECT_EQ(fixture_ram_read16(EDIT_MODE), c.edit_mode_after);
        EXPECT_EQ(find("walking") != nullptr, c.moved);
        if (c.moved) {
            // The lock set above is only released by the edit mode: the pad stays as written.
            EXPECT_EQ(find("walking")->pad, 0x4040);
        } else {
            EXPECT_EQ(fixture_ram_read8(CONTROL_LOCK_P1), 0) << "the edit mode releases the pad lock";
            EXPECT_TRUE(s_seen.empty()) << "nothing else of the player runs";
            EXPECT_EQ(fixture_ram_read16(DISPLAY_LIST_2), 0);
        }
        // Without the lock the same frame copies the (possibly trimmed) press byte.
        SetUp();
        fixture_ram_write16(EDIT_MODE_ENABLE, c.enable);
        fixture_ram_write8(JOY_HELD, c.held);
        fixture_ram_write8(JOY_PRESS, c.press);
        frame();
        if (c.moved) {
            EXPECT_EQ(find("walking")->pad, (uint16_t)(c.held << 8 | c.press_seen));
        }
    }
    // A toggles back on the next press.
    SetUp();
    fixture_ram_write16(EDIT_MODE_ENABLE, 1);
    fixture_ram_write8(REVERSE_GRAVITY, 1);
    fixture_ram_write8(JOY_PRESS, 0x40);
    frame();
    EXPECT_EQ(fixture_ram_read8(REVERSE_GRAVITY), 0);
}

TEST_F(PlayerControl, ObjectControl) {
    struct Case {
        const char* what;
        uint8_t object_control;
        bool moved, touched;
    } cases[] = {
        {"free", 0x00, true, true},
        {"bit 0: no movement", 0x01, false, true},
        {"bit 7: no touch", 0x80, true, false},
        {"bit 5: no touch", 0x20, true, false},
        {"bit 6 alone still touches", 0x40, true, true},
        {"0x81: neither", 0x81, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write8(PLAYER_1 + OBJ_OBJECT_CONTROL, c.object_control);
        // Air action 2, not 1: with 1 the lead character's touch response takes its large
        // box, whose scan is called directly and not seen here.
        fixture_ram_write8(PLAYER_1 + OBJ_AIR_ACTION, 2);
        frame();
        EXPECT_EQ(find("walking") != nullptr, c.moved);
        EXPECT_EQ(find("touch") != nullptr, c.touched);
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_AIR_ACTION), c.moved ? 2 : 0) << "cleared while held";
        EXPECT_EQ((int16_t)fixture_ram_read16(SPECIAL_RING_DRAIN_TIMER), 99) << "the services run either way";
        EXPECT_EQ(fixture_ram_read16(HISTORY_INDEX), 4);
    }
}

TEST_F(PlayerControl, VerticalWrapOnlyInAWrappingLevel) {
    struct Case {
        uint16_t min_y;
        uint16_t y_after;
    } cases[] = {{0xFF00, (FLOOR_Y + 0x100) & 0x00FF}, {0x0000, FLOOR_Y + 0x100}, {0xFEFF, FLOOR_Y + 0x100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.min_y);
        SetUp();
        fixture_ram_write16(CAMERA_MIN_Y, c.min_y);
        fixture_ram_write16(PLANE_A_Y_MASK, 0x00FF);
        frame();
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_Y), c.y_after);
    }
}

TEST_F(PlayerControl, AVelocityBoxKeepsTheLastAnimation) {
    struct Case {
        const char* what;
        uint8_t in_box, anim, prev_anim, anim_after;
    } cases[] = {
        {"in a box, animation 0", 1, 0, 0x0F, 0x0F},
        {"in a box, another animation", 1, 0x05, 0x0F, 0x05},
        {"no box", 0, 0, 0x0F, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write8(PLAYER_1 + OBJ_OBJECT_CONTROL, 0x02);   // the animation off, to see the hold alone
        fixture_ram_write8(WATER_CURRENT_FLAGS, c.in_box);
        fixture_ram_write8(PLAYER_1 + OBJ_ANIM, c.anim);
        fixture_ram_write8(PLAYER_1 + OBJ_PREV_ANIM, c.prev_anim);
        frame();
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_ANIM), c.anim_after);
    }
}

// Under reversed gravity the sprite is flipped vertically after the animation has set the
// render flags (the game's animation sets the x-flip from the facing and clears the
// y-flip); object control bit 1 skips the animation and the flip.
TEST_F(PlayerControl, TheReversedGravityFlipFollowsTheAnimation) {
    struct Case {
        const char* what;
        uint8_t gravity, object_control, render_flags, render_flags_after;
    } cases[] = {
        {"normal gravity: the animation's flags", 0, 0x00, 0x07, 0x05},
        {"reversed: flipped after the animation", 1, 0x00, 0x07, 0x07},
        {"reversed, from no flip", 1, 0x00, 0x04, 0x07},
        {"no animation: no flip either", 1, 0x02, 0x05, 0x05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write8(REVERSE_GRAVITY, c.gravity);
        fixture_ram_write8(PLAYER_1 + OBJ_OBJECT_CONTROL, c.object_control);
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS, 0x01);
        fixture_ram_write8(PLAYER_1 + OBJ_RENDER_FLAGS, c.render_flags);
        frame();
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_RENDER_FLAGS), c.render_flags_after);
        EXPECT_NE(find("touch"), nullptr);
    }
}

// The game's own modes: a jump start (walking, rolling) and a charged spin's start drop
// the mode's return address; the frame still ends in the control routine with the
// history, water and touch response run and A7 balanced.
class PlayerControlGameModes : public PlayerControl {
protected:
    void SetUp() override {
        PlayerControl::SetUp();
        begin_image();   // the mode table leading to the game's modes
        fixture_reset();
        g_voskodemu.z80_reset_held = 0;
        begin_ram();
        fixture_ram_write8(WATER_ON, 1);
        fixture_ram_write16(WATER_LEVEL, 0x0008);
        fixture_ram_write8(PLAYER_1 + OBJ_OBJECT_CONTROL, 0x02);
    }
};

TEST_F(PlayerControlGameModes, AModeEndedByItsStepStillEndsInTheControlRoutine) {
    struct Case {
        const char* what;
        uint8_t status, anim, held, press;
        uint8_t status_after, spin_charge_after;
    } cases[] = {
        {"jump from walking", 0x00, 0x00, 0x40, 0x40, 0x46, 0},
        {"jump from a roll", 0x04, 0x02, 0x40, 0x40, 0x56, 0},
        {"charged spin from a crouch", 0x00, 0x08, 0x42, 0x40, 0x40, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS, c.status);
        fixture_ram_write8(PLAYER_1 + OBJ_ANIM, c.anim);
        if (c.status & 0x04) {
            fixture_ram_write8(PLAYER_1 + OBJ_Y_RADIUS, 14);
            fixture_ram_write8(PLAYER_1 + OBJ_X_RADIUS, 7);
            fixture_ram_write16(PLAYER_1 + OBJ_Y, FLOOR_Y + 5);
        }
        fixture_ram_write8(JOY_HELD, c.held);
        fixture_ram_write8(JOY_PRESS, c.press);
        frame();
        EXPECT_EQ(order(), "touch");
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_STATUS), c.status_after) << "the mode's step ran, then water";
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_SPIN_CHARGE_FLAG), c.spin_charge_after);
        EXPECT_EQ(fixture_ram_read16(HISTORY_INDEX), 4) << "the history recorded the frame";
        EXPECT_EQ(fixture_ram_read16(DISPLAY_LIST_2), 2) << "displayed";
    }
}

}  // namespace
