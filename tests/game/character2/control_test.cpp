// Character 2's control stage and control routine: the set-up (fields, speeds, the
// checkpoint and return cases, the partner history filled from an offset point, the
// position kept), the register set and the routine table, the frame viewer and the edit
// mode hand-over; the control routine's developer keys, pad, held-by-object case, mode
// table, vertical wrap and per-frame copies; the display blink and the power-up timers.
#include <gtest/gtest.h>

#include <vector>

#include "game/level/ram.h"
#include "tests/game/character2/character2_fixture.h"

namespace {

using namespace c2;

constexpr uint32_t DISPLAY_LISTS = 0xFFAC00;

uint32_t displayed() {
    uint32_t n = 0;
    for (uint32_t list = 0; list < 8; list++) n += fixture_ram_read16(DISPLAY_LISTS + 0x80 * list) / 2;
    return n;
}

// Test routines in place of the state and mode routines, the edit mode and the display.
uint32_t s_called;
uint32_t s_a0, s_a4, s_a5, s_a6;
int s_display_jumps;

uint32_t record(uint32_t address) {
    s_called = address;
    s_a0 = A0;
    s_a4 = A4;
    s_a5 = A5;
    s_a6 = A6;
    return 0;
}
uint32_t control_probe(uint32_t) { record(CONTROL); RTS(); }
uint32_t hurt_probe(uint32_t) { record(HURT); RTS(); }
uint32_t dying_probe(uint32_t) { record(DYING); RTS(); }
uint32_t countdown_probe(uint32_t) { record(COUNTDOWN); RTS(); }
uint32_t camera_wait_probe(uint32_t) { record(CAMERA_WAIT); RTS(); }
uint32_t drowned_probe(uint32_t) { record(DROWNED); RTS(); }
uint32_t edit_probe(uint32_t) { record(EDIT_MODE_ENTRY); RTS(); }
uint32_t display_probe(uint32_t) {
    s_display_jumps++;
    RTS();
}
// The mode probes clobber A4-A6, as a mode routine may.
uint32_t mode_probe(uint32_t address) {
    record(address);
    A4 = A5 = A6 = 0x12345678;
    RTS();
}
uint32_t ground_probe(uint32_t) { return mode_probe(GROUND_MODE); }
uint32_t air_probe(uint32_t) { return mode_probe(AIR_MODE); }
uint32_t roll_probe(uint32_t) { return mode_probe(ROLL_MODE); }
uint32_t roll_air_probe(uint32_t) { return mode_probe(ROLL_AIR_MODE); }

// The stage with the states after the set-up, the edit mode and the display replaced.
class Char2Stage : public World {
protected:
    void SetUp() override {
        static std::vector<dispatch_entry> table;
        begin_with(table, {{CONTROL, control_probe},
                           {HURT, hurt_probe},
                           {DYING, dying_probe},
                           {COUNTDOWN, countdown_probe},
                           {CAMERA_WAIT, camera_wait_probe},
                           {DROWNED, drowned_probe},
                           {EDIT_MODE_ENTRY, edit_probe},
                           {0x01ABC6, display_probe}});
        s_called = s_a0 = s_a4 = s_a5 = s_a6 = 0;
        s_display_jumps = 0;
    }
};

// The control routine with the four movement modes replaced.
class Char2Control : public World {
protected:
    void SetUp() override {
        static std::vector<dispatch_entry> table;
        begin_with(table, {{GROUND_MODE, ground_probe},
                           {AIR_MODE, air_probe},
                           {ROLL_MODE, roll_probe},
                           {ROLL_AIR_MODE, roll_air_probe}});
        s_called = 0;
        // No animation, art or touch response: the routine's other steps are the game's.
        put8(OBJ_OBJECT_CONTROL, 0x22);
    }
};

class Char2Timers : public World {
protected:
    void SetUp() override {
        static std::vector<dispatch_entry> table;
        begin_with(table, {});
    }
};

}  // namespace

// Slot 0's code runs the set-up once (routine 0 -> 2) and from the next frame dispatches to
// the control routine with the register set loaded: A4 the speed block, A5 the camera
// offset word, A6 the effect object.
TEST_F(Char2Stage, SetUpThenControlWithTheRegisterSet) {
    put8(OBJ_ROUTINE, 0);
    fixture_ram_write8(PLAYER_SPECIAL_STATE, 1);
    put8(OBJ_AIR_LEFT, 3);
    speeds(0x111, 0x22, 0x33);
    A4 = A5 = A6 = 0;
    A0 = SLOT_A0;
    fixture_call_result r = fixture_call(STAGE);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(A4, 0xFFFFF760u);
    EXPECT_EQ(A5, 0xFFFFEE2Cu);
    EXPECT_EQ(A6, 0xFFFFCC54u);
    EXPECT_EQ(u8(OBJ_ROUTINE), 2);
    EXPECT_EQ(speed(0), 0x600);
    EXPECT_EQ(speed(1), 0x00C);
    EXPECT_EQ(speed(2), 0x080);
    EXPECT_EQ(u8(OBJ_Y_RADIUS), 0x13);
    EXPECT_EQ(u8(OBJ_X_RADIUS), 9);
    EXPECT_EQ(u8(OBJ_DEFAULT_Y_RADIUS), 0x13);
    EXPECT_EQ(u8(OBJ_DEFAULT_X_RADIUS), 9);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_MAPPINGS), 0x14A8D6u);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_PRIORITY), 0x100);
    EXPECT_EQ(u8(OBJ_WIDTH_PIXELS), 0x18);
    EXPECT_EQ(u8(OBJ_HEIGHT_PIXELS), 0x18);
    EXPECT_EQ(u8(OBJ_RENDER_FLAGS), 4);
    EXPECT_EQ(u8(OBJ_CHAR_ID), 2);
    EXPECT_EQ(u8(OBJ_FLIPS_LEFT), 0);
    EXPECT_EQ(u8(OBJ_FLIP_SPEED), 4);
    EXPECT_EQ(u8(OBJ_AIR_LEFT), 30);
    EXPECT_EQ(fixture_ram_read8(PLAYER_SPECIAL_STATE), 0);
    // The history starts filled with a point 32 px left of and 4 px below the character,
    // which itself stays where it was.
    EXPECT_EQ(x(), OPEN_X);
    EXPECT_EQ(y(), OPEN_Y);
    EXPECT_EQ(fixture_ram_read16(HISTORY_POSITIONS), OPEN_X - 32);
    EXPECT_EQ(fixture_ram_read16(HISTORY_POSITIONS + 2), OPEN_Y + 4);
    EXPECT_EQ(fixture_ram_read16(HISTORY_POSITIONS + 4 * 63), OPEN_X - 32);
    EXPECT_EQ(s_called, 0u);

    A4 = A5 = A6 = 0;
    A0 = SLOT_A0;
    r = fixture_call(STAGE);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(s_called, CONTROL);
    EXPECT_EQ(s_a0, SLOT_A0);
    EXPECT_EQ(s_a4, 0xFFFFF760u);
    EXPECT_EQ(s_a5, 0xFFFFEE2Cu);
    EXPECT_EQ(s_a6, 0xFFFFCC54u);
}

// A fresh start sets the art tile and the collision layer and saves the restart data,
// except back from the separate play area; a restart keeps all of them.
TEST_F(Char2Stage, SetUpByCheckpointState) {
    struct Case {
        const char* what;
        uint8_t checkpoint, special_return;
        bool art, saved;
    } cases[] = {
        {"fresh start", 0, 0, true, true},
        {"fresh start, return flag 1", 0, 1, true, true},
        {"back from the separate area", 0, 2, true, false},
        {"restart", 1, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        put8(OBJ_ROUTINE, 0);
        fixture_ram_write8(CHECKPOINT_STATE, c.checkpoint);
        fixture_ram_write8(SPECIAL_RETURN_FLAG, c.special_return);
        put16(OBJ_ART_TILE, 0x1234);
        put8(OBJ_TOP_SOLID_BIT, 0x0E);
        put8(OBJ_SIDE_SOLID_BIT, 0x0F);
        for (uint32_t a : {SAVED_PLAYER_X, SAVED_PLAYER_Y, SAVED_PLAYER_ART, SAVED_PLAYER_LAYER})
            fixture_ram_write16(a, 0xBEEF);
        call(SETUP);
        EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_ART_TILE), c.art ? 0x680 : 0x1234);
        EXPECT_EQ(u8(OBJ_TOP_SOLID_BIT), c.art ? 0x0C : 0x0E);
        EXPECT_EQ(u8(OBJ_SIDE_SOLID_BIT), c.art ? 0x0D : 0x0F);
        EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_X), c.saved ? OPEN_X : 0xBEEF);
        EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_Y), c.saved ? OPEN_Y : 0xBEEF);
        EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_ART), c.saved ? 0x680 : 0xBEEF);
        EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_LAYER), c.saved ? 0x0C0D : 0xBEEF);
    }
}

// Every routine value reaches its entry of the table.
TEST_F(Char2Stage, RoutineTable) {
    const uint32_t want[] = {0, CONTROL, HURT, DYING, COUNTDOWN, CAMERA_WAIT, DROWNED};
    for (uint8_t routine = 2; routine <= 12; routine += 2) {
        SCOPED_TRACE((int)routine);
        SetUp();
        put8(OBJ_ROUTINE, routine);
        A0 = SLOT_A0;
        fixture_call_result r = fixture_call(STAGE);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(s_called, want[routine / 2]);
    }
}

// edit_mode 1 hands the slot to the placement edit mode; any other nonzero value is the
// frame viewer: one frame further (0xFA wraps to 0, and so does any value above), the
// character displayed, never dispatched; B leaves it, the frame still runs.
TEST_F(Char2Stage, EditModeAndFrameViewer) {
    fixture_ram_write16(EDIT_MODE, 1);
    A0 = SLOT_A0;
    fixture_call(STAGE);
    EXPECT_EQ(s_called, EDIT_MODE_ENTRY);

    struct Case {
        uint8_t frame, want;
        uint8_t press;
    } cases[] = {{0x05, 0x06, 0}, {0xF9, 0xFA, 0}, {0xFA, 0x00, 0}, {0xFB, 0x00, 0}, {0xFF, 0x00, 0}, {0x10, 0x11, BUTTON_B}};
    for (const auto& c : cases) {
        SCOPED_TRACE((int)c.frame);
        SetUp();
        fixture_ram_write16(EDIT_MODE, 2);
        fixture_ram_write8(JOY_PRESS, c.press);
        put8(OBJ_MAPPING_FRAME, c.frame);
        put8(OBJ_ROUTINE, 2);
        A0 = SLOT_A0;
        fixture_call_result r = fixture_call(STAGE);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(u8(OBJ_MAPPING_FRAME), c.want);
        EXPECT_EQ(s_display_jumps, 1);
        EXPECT_EQ(s_called, 0u);
        EXPECT_EQ(fixture_ram_read16(EDIT_MODE), c.press ? 0 : 2);
    }
}

// The developer keys: A flips gravity and is taken out of the press byte, B enters the
// edit mode (the frame viewer with C held), unlocks the pad and ends the frame at once.
TEST_F(Char2Control, DeveloperKeys) {
    struct Case {
        const char* what;
        uint16_t enable;
        uint8_t press, held;
        uint8_t want_gravity;
        uint16_t want_edit;
        uint8_t want_press;
        bool mode_runs;
    } cases[] = {
        {"keys off", 0, BUTTON_A | BUTTON_B, 0, 0, 0, BUTTON_A | BUTTON_B, true},
        {"A and B together", 1, BUTTON_A | BUTTON_B, 0, 1, 1, BUTTON_B, false},
        {"B with C held", 1, BUTTON_B, BUTTON_C, 0, 2, BUTTON_B, false},
        {"A alone", 1, BUTTON_A, 0, 1, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write16(EDIT_MODE_ENABLE, c.enable);
        fixture_ram_write8(JOY_PRESS, c.press);
        fixture_ram_write8(JOY_HELD, c.held);
        fixture_ram_write8(CONTROL_LOCK_P1, 1);
        call(CONTROL);
        EXPECT_EQ(fixture_ram_read8(REVERSE_GRAVITY), c.want_gravity);
        EXPECT_EQ(fixture_ram_read16(EDIT_MODE), c.want_edit);
        EXPECT_EQ(fixture_ram_read8(JOY_PRESS), c.want_press);
        EXPECT_EQ(s_called != 0, c.mode_runs);
        EXPECT_EQ(fixture_ram_read8(CONTROL_LOCK_P1), c.want_edit ? 0 : 1);
    }
}

// The logical pad takes controller 1 unless the pad is locked; the mode routine comes from
// status AND 6, and A4-A6 are the stage's again after it; held by an object, no mode runs
// and the glide state ends.
TEST_F(Char2Control, PadAndModeTable) {
    struct Case {
        uint8_t status, object_control;
        uint32_t want;
    } cases[] = {{0x00, 0, GROUND_MODE}, {0x02, 0x22, AIR_MODE},     {0x04, 0, ROLL_MODE},
                 {0x06, 0, ROLL_AIR_MODE}, {0xFE, 0, ROLL_AIR_MODE}, {0x02, 0x23, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE((int)c.status);
        SetUp();
        put8(OBJ_STATUS, c.status);
        put8(OBJ_OBJECT_CONTROL, c.object_control | 0x22);
        put8(OBJ_AIR_ACTION, 3);
        fixture_ram_write16(JOY_HELD, 0x0C04);
        call(CONTROL);
        EXPECT_EQ(s_called, c.want);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), c.want ? 3 : 0);
        EXPECT_EQ(fixture_ram_read16(CTRL_P1_HELD), 0x0C04);
        EXPECT_EQ(A4, 0xFFFFF760u);
        EXPECT_EQ(A5, 0xFFFFEE2Cu);
        EXPECT_EQ(A6, 0xFFFFCC54u);
    }
    SetUp();
    fixture_ram_write8(CONTROL_LOCK_P1, 1);
    fixture_ram_write16(CTRL_P1_HELD, 0x0101);
    fixture_ram_write16(JOY_HELD, 0x0C04);
    call(CONTROL);
    EXPECT_EQ(fixture_ram_read16(CTRL_P1_HELD), 0x0101);
}

// After the mode: the y wrap of a level that wraps vertically, the sensor angles copied,
// and with edit_mode_flag an animation 0 keeps last frame's.
TEST_F(Char2Control, PerFrameCopies) {
    fixture_ram_write16(CAMERA_MIN_Y, 0xFF00);
    fixture_ram_write16(PLANE_A_Y_MASK, 0x07FF);
    place(OPEN_X, 0x0900);
    fixture_ram_write8(SENSOR_ANGLE_A, 0x12);
    fixture_ram_write8(SENSOR_ANGLE_B, 0x34);
    fixture_ram_write8(WATER_CURRENT_FLAGS, 1);
    put8(OBJ_ANIM, 0);
    put8(OBJ_PREV_ANIM, 7);
    call(CONTROL);
    EXPECT_EQ(y(), 0x0100);
    EXPECT_EQ(u8(OBJ_LAST_SENSOR_ANGLE_A), 0x12);
    EXPECT_EQ(u8(OBJ_LAST_SENSOR_ANGLE_B), 0x34);
    EXPECT_EQ(u8(OBJ_ANIM), 7);

    SetUp();
    fixture_ram_write16(CAMERA_MIN_Y, 0);
    fixture_ram_write16(PLANE_A_Y_MASK, 0x07FF);
    place(OPEN_X, 0x0900);
    put8(OBJ_ANIM, 0);
    put8(OBJ_PREV_ANIM, 7);
    call(CONTROL);
    EXPECT_EQ(y(), 0x0900);
    EXPECT_EQ(u8(OBJ_ANIM), 0);
}

// Blinking after a hit: shown while bit 2 of the time (before the step) is set.
TEST_F(Char2Timers, Blink) {
    struct Case {
        uint8_t time, left;
        bool shown;
    } cases[] = {{0, 0, true}, {1, 0, false}, {4, 3, true}, {8, 7, false}, {0x0C, 0x0B, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE((int)c.time);
        SetUp();
        put8(OBJ_FLASH_TIMER, c.time);
        call(TIMERS);
        EXPECT_EQ(u8(OBJ_FLASH_TIMER), c.left);
        EXPECT_EQ(displayed(), c.shown ? 1u : 0u);
    }
}

// Invincibility ends on a step frame: the level music comes back unless a boss fight runs
// or air is short; the bit is cleared in every case. A bit whose time is 0 stays.
TEST_F(Char2Timers, InvincibilityEnds) {
    struct Case {
        const char* what;
        uint8_t time, frame, boss, air;
        uint8_t want_time, want_music;
        bool want_bit;
    } cases[] = {
        {"ends", 1, 0x08, 0, 30, 0, 0x19, false},
        {"not a step frame", 1, 0x09, 0, 30, 1, 0, true},
        {"counts down", 5, 0x10, 0, 30, 4, 0, true},
        {"boss fight", 1, 0x08, 1, 30, 0, 0, false},
        {"short of air", 1, 0x08, 0, 11, 0, 0, false},
        {"air 12", 1, 0x08, 0, 12, 0, 0x19, false},
        {"time already 0", 0, 0x08, 0, 30, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        put8(OBJ_STATUS_SECONDARY, 1 << STATUS2_INVINCIBLE);
        put8(OBJ_INVINCIBILITY_TIMER, c.time);
        fixture_ram_write8(LEVEL_FRAME, c.frame);
        fixture_ram_write8(BOSS_ACTIVE, c.boss);
        put8(OBJ_AIR_LEFT, c.air);
        fixture_ram_write16(LEVEL_MUSIC, 0x0019);
        call(TIMERS);
        EXPECT_EQ(u8(OBJ_INVINCIBILITY_TIMER), c.want_time);
        EXPECT_EQ(music(), c.want_music);
        EXPECT_EQ(((u8(OBJ_STATUS_SECONDARY) >> STATUS2_INVINCIBLE) & 1) != 0, c.want_bit);
    }
}

// Speed shoes end: the normal speeds, or the special form's while it lasts, and the tempo
// command 0 to the third mailbox.
TEST_F(Char2Timers, SpeedShoesEnd) {
    for (uint8_t special : {0, 1}) {
        SCOPED_TRACE((int)special);
        SetUp();
        put8(OBJ_STATUS_SECONDARY, 1 << STATUS2_SPEED_SHOES);
        put8(OBJ_SPEED_SHOES_TIMER, 1);
        fixture_ram_write8(LEVEL_FRAME, 0x20);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, special);
        speeds(0xC00, 0x18, 0x80);
        extra_mailbox() = 0x55;
        call(TIMERS);
        EXPECT_EQ(speed(0), special ? 0x800 : 0x600);
        EXPECT_EQ(speed(1), special ? 0x18 : 0x0C);
        EXPECT_EQ(speed(2), special ? 0xC0 : 0x80);
        EXPECT_EQ(u8(OBJ_STATUS_SECONDARY), 0);
        EXPECT_EQ(extra_mailbox(), 0);
    }
    SetUp();
    put8(OBJ_STATUS_SECONDARY, 1 << STATUS2_SPEED_SHOES);
    put8(OBJ_SPEED_SHOES_TIMER, 0);
    speeds(0xC00, 0x18, 0x80);
    call(TIMERS);
    EXPECT_EQ(speed(0), 0xC00);
    EXPECT_EQ(u8(OBJ_STATUS_SECONDARY), 1 << STATUS2_SPEED_SHOES);
}

// Whole frames of slot 0 through the stage with the game's own routines: standing still
// on the floor the character stays put, is displayed and keeps routine 2; holding right it
// walks off to the right; the stack balances every frame.
TEST_F(Char2Timers, WholeFramesThroughTheStage) {
    place(player::FLOOR_X, player::FLOOR_Y);
    put8(OBJ_ROUTINE, 2);
    for (int frame = 0; frame < 4; frame++) {
        A0 = SLOT_A0;
        fixture_call_result r = fixture_call(STAGE);
        EXPECT_EQ(A7, r.a7_before);
    }
    EXPECT_EQ(x(), player::FLOOR_X);
    EXPECT_EQ(y(), player::FLOOR_Y);
    EXPECT_EQ(u8(OBJ_ROUTINE), 2);
    EXPECT_EQ(u8(OBJ_ANIM), 5);
    EXPECT_GE(displayed(), 1u);

    fixture_ram_write8(JOY_HELD, HELD_RIGHT);
    for (int frame = 0; frame < 8; frame++) {
        A0 = SLOT_A0;
        fixture_call_result r = fixture_call(STAGE);
        EXPECT_EQ(A7, r.a7_before);
    }
    EXPECT_GT(x(), player::FLOOR_X);
    EXPECT_EQ(y(), player::FLOOR_Y);
    EXPECT_GT(s16(OBJ_GROUND_VEL), 0);
    EXPECT_EQ(fixture_ram_read8(CTRL_P1_HELD), HELD_RIGHT);
}
