// Character 1 in split-screen play: the register set and view toggle of each slot, slot 0's
// edit-mode hand-over and key, the init (small sprite, speeds from the ROM row, the restart
// record and attached sprite of each slot, zone 0x12's priority, a restart keeping the art),
// the pads of the two slots, the wraps; the four movement modes (water gravity, no gravity
// while flying, no jump while a charged roll is held), the flight control's flaps, ceiling,
// time and sounds; the roll start and the charged roll (charge steps, release speed and
// camera lag, the ground mode's frame dropped through the unwind record, A7 balanced).
#include <gtest/gtest.h>

#include <vector>

#include "game/level/ram.h"
#include "tests/game/partner/char1_fixture.h"

namespace {

using namespace char1;

constexpr uint32_t P1 = player::P1;
constexpr uint32_t P1_A0 = player::P1_A0;

constexpr uint32_t ENTRY = 0x013102;
constexpr uint32_t SPLIT_INIT = 0x013166;
constexpr uint32_t SPLIT_CONTROL = 0x013274;
constexpr uint32_t ROUTINE_TABLE = 0x01315A;
constexpr uint32_t MODE_TABLE = 0x01332E;
constexpr uint32_t SPLIT_GROUND = 0x013336;
constexpr uint32_t SPLIT_AIR = 0x01335A;
constexpr uint32_t SPLIT_ROLL = 0x01346A;
constexpr uint32_t SPLIT_JUMP = 0x01348C;
constexpr uint32_t SPLIT_FLIGHT = 0x0133AE;
constexpr uint32_t SPLIT_ROLL_START = 0x0134BA;
constexpr uint32_t SPLIT_CHARGED_ROLL = 0x013520;
constexpr uint32_t RELEASE_SPEEDS = 0x0135EE;
constexpr uint32_t EDIT_MODE_ENTRY = 0x092A0E;

// Test routines: a movement mode that records the registers it was given, and the edit
// mode's entry.
int s_mode_calls, s_edit_calls;
uint32_t s_a4, s_a5, s_a6;
uint32_t mode_probe(uint32_t) {
    s_mode_calls++;
    s_a4 = A4;
    s_a5 = A5;
    s_a6 = A6;
    RTS();
}
uint32_t edit_probe(uint32_t) {
    s_edit_calls++;
    RTS();
}

// The image: routine table (init, control, then routines these tests never reach), the
// mode table, release speeds 0x600 + 0x100 n. The tests of the object put the probe in
// place of the ground mode.
constexpr uint32_t PROBE_MODE = SPLIT_GROUND;
void split_image() {
    player::offset_table(ROUTINE_TABLE, {SPLIT_INIT, SPLIT_CONTROL, 0x013400, 0x013400, 0x013400, 0x013400});
    player::offset_table(MODE_TABLE, {SPLIT_GROUND, SPLIT_AIR, SPLIT_ROLL, SPLIT_JUMP});
    for (uint32_t n = 0; n < 9; n++) fixture_rom_poke16(RELEASE_SPEEDS + 2 * n, (uint16_t)(0x600 + 0x100 * n));
}

// Split-screen play with both slots' wraps open (x mask 0xFFFF), no animation or art.
void split_ram() {
    fixture_ram_write16(SPLIT_SCREEN, 1);
    fixture_ram_write16(CAMERA_SETUP_WORD, 0xFFFF);
    fixture_ram_write16(PLANE_A_Y_MASK, 0x07FF);
    place_char1(P1);
    fixture_ram_write8(P1 + OBJ_OBJECT_CONTROL, 0x02);
    set8(OBJ_OBJECT_CONTROL, 0x02);
}

class SplitChar1 : public testing::Test {
protected:
    void SetUp() override {
        player::install_overrides(s_table, {{PROBE_MODE, mode_probe}, {EDIT_MODE_ENTRY, edit_probe}});
        begin(split_image);
        split_ram();
        s_mode_calls = s_edit_calls = 0;
        s_a4 = s_a5 = s_a6 = 0;
    }
    void TearDown() override { player::restore_program_table(); }
    static inline std::vector<dispatch_entry> s_table;
};

uint32_t a0_of(uint32_t slot) { return slot == P1 ? P1_A0 : P2_A0; }

// Each slot's register set; the view bit of a slot flips every frame only while both
// players play character 1.
TEST_F(SplitChar1, RegisterSetsAndViewToggle) {
    struct Case {
        uint32_t slot;
        uint32_t a4, a5, a6;
        uint8_t bit;
    } cases[] = {{P1, 0xFFFFF760, 0xFFFFEE2C, 0xFFFFCC54, 3}, {P2, 0xFFFFFEC0, 0xFFFFEE2E, 0xFFFFCC9E, 4}};
    for (const Case& c : cases) {
        for (uint8_t other : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "slot " << std::hex << c.slot << " other char " << (int)other);
            SetUp();
            uint32_t other_slot = c.slot == P1 ? P2 : P1;
            fixture_ram_write8(other_slot + OBJ_CHAR_ID, other);
            uint8_t before = fixture_ram_read8(c.slot + OBJ_RENDER_FLAGS);
            for (int frame = 1; frame <= 2; frame++) {
                A0 = a0_of(c.slot);
                fixture_call_result r = fixture_call(ENTRY);
                EXPECT_EQ(A7, r.a7_before);
                uint8_t flipped = (uint8_t)((other == 1 && frame == 1) ? (1u << c.bit) : 0);
                EXPECT_EQ(fixture_ram_read8(c.slot + OBJ_RENDER_FLAGS) & 0x7F, (before ^ flipped) & 0x7F);
            }
            EXPECT_EQ(s_mode_calls, 2);
            EXPECT_EQ(s_a4, c.a4);
            EXPECT_EQ(s_a5, c.a5);
            EXPECT_EQ(s_a6, c.a6);
            TearDown();
        }
    }
}

// edit_mode set: slot 0 hands its frame over (nothing of the character runs), slot 1 plays
// on. The key: slot 0 with edit_mode_enable and B new sets edit_mode 1, clears player 1's
// lock and ends the frame; slot 1 ignores it.
TEST_F(SplitChar1, EditMode) {
    fixture_ram_write16(EDIT_MODE, 0x0201);
    A0 = P1_A0;
    fixture_call(ENTRY);
    EXPECT_EQ(s_edit_calls, 1);
    EXPECT_EQ(s_mode_calls, 0);
    A0 = P2_A0;
    fixture_call(ENTRY);
    EXPECT_EQ(s_edit_calls, 1);
    EXPECT_EQ(s_mode_calls, 1);

    for (uint32_t slot : {P1, P2}) {
        SCOPED_TRACE(slot == P1 ? "slot 0" : "slot 1");
        SetUp();
        fixture_ram_write16(EDIT_MODE_ENABLE, 1);
        fixture_ram_write8(CONTROL_LOCK_P1, 1);
        fixture_ram_write8(JOY_PRESS, PRESS_B);
        A0 = a0_of(slot);
        fixture_call_result r = fixture_call(ENTRY);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(fixture_ram_read16(EDIT_MODE), slot == P1 ? 1 : 0);
        EXPECT_EQ(fixture_ram_read8(CONTROL_LOCK_P1), slot == P1 ? 0 : 1);
        EXPECT_EQ(s_mode_calls, slot == P1 ? 0 : 1);
        TearDown();
    }
}

// The init in each slot: the small sprite, the speeds of character 1's ROM row (the player
// fixture's rows: 0x110, 3, 0x23), art tile (priority in zone 0x12), the layer, the slot's
// restart record and attached sprite, the partner words; then the control routine in the
// same frame. A restart (checkpoint_state set) keeps art, layer, record and attached sprite.
TEST_F(SplitChar1, Init) {
    struct Case {
        const char* what;
        uint32_t slot;
        uint8_t zone, checkpoint;
        uint16_t art;
        uint32_t saved_x, attached;
    } cases[] = {
        {"slot 0", P1, 0, 0, 0x0680, SAVED_PLAYER_X, FORM_EFFECT_SLOT},
        {"slot 1", P2, 0, 0, 0x06A0, SAVED_P2_X, ATTACHED_SPRITE_SLOT},
        {"slot 0, zone 0x12", P1, 0x12, 0, 0x8680, SAVED_PLAYER_X, FORM_EFFECT_SLOT},
        {"slot 1, zone 0x12", P2, 0x12, 0, 0x86A0, SAVED_P2_X, ATTACHED_SPRITE_SLOT},
        {"slot 1 restarting", P2, 0x12, 1, 0x1234, SAVED_P2_X, ATTACHED_SPRITE_SLOT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        for (uint32_t i = 0; i < 0x4A; i++) fixture_ram_write8(c.slot + i, 0);
        fixture_ram_write32(c.slot + OBJ_CODE, ENTRY);
        fixture_ram_write16(c.slot + OBJ_X, 0x0345);
        fixture_ram_write16(c.slot + OBJ_Y, 0x0123);
        fixture_ram_write16(c.slot + OBJ_ART_TILE, 0x1234);
        fixture_ram_write8(c.slot + OBJ_OBJECT_CONTROL, 0x02);
        fixture_ram_write8(ZONE_ACT, c.zone);
        fixture_ram_write8(CHECKPOINT_STATE, c.checkpoint);
        fixture_ram_write16(PARTNER_AI_ROUTINE, 0x12);
        fixture_ram_write16(PARTNER_AI_TIMER, 7);
        A0 = a0_of(c.slot);
        fixture_call_result r = fixture_call(ENTRY);
        EXPECT_EQ(A7, r.a7_before);
        uint32_t s = c.slot;
        EXPECT_EQ(fixture_ram_read8(s + OBJ_ROUTINE), 2);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_Y_RADIUS), 0x0B);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_X_RADIUS), 0x05);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_DEFAULT_Y_RADIUS), 0x0B);
        EXPECT_EQ(fixture_ram_read32(s + OBJ_MAPPINGS), 0x29FEE6u);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_WIDTH_PIXELS), 0x0C);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_CHAR_ID), 1);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_AIR_LEFT), 0x1E);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_FLIP_SPEED), 4);
        uint32_t speeds = c.slot == P1 ? P1_TOP_SPEED : P2_TOP_SPEED;
        EXPECT_EQ(fixture_ram_read16(speeds), 0x110);
        EXPECT_EQ(fixture_ram_read16(speeds + 2), 3);
        EXPECT_EQ(fixture_ram_read16(speeds + 4), 0x23);
        EXPECT_EQ(fixture_ram_read16(PARTNER_AI_ROUTINE), 0);
        EXPECT_EQ(fixture_ram_read16(PARTNER_AI_STATE), 600);
        EXPECT_EQ(fixture_ram_read16(PARTNER_AI_TIMER), 0);
        EXPECT_EQ(fixture_ram_read16(s + OBJ_ART_TILE), c.art);
        // The record and the attached sprite (the x words of the two records are 0x1E apart).
        uint32_t other_x = c.saved_x == SAVED_PLAYER_X ? SAVED_P2_X : SAVED_PLAYER_X;
        uint32_t other_attached = c.attached == FORM_EFFECT_SLOT ? ATTACHED_SPRITE_SLOT : FORM_EFFECT_SLOT;
        EXPECT_EQ(fixture_ram_read32(other_attached), 0u);
        EXPECT_EQ(fixture_ram_read16(other_x), 0);
        if (c.checkpoint) {
            EXPECT_EQ(fixture_ram_read16(s + OBJ_TOP_SOLID_BIT), 0);
            EXPECT_EQ(fixture_ram_read16(c.saved_x), 0);
            EXPECT_EQ(fixture_ram_read32(c.attached), 0u);
        } else {
            EXPECT_EQ(fixture_ram_read16(s + OBJ_TOP_SOLID_BIT), 0x0C0D);
            EXPECT_EQ(fixture_ram_read16(c.saved_x), 0x0345);
            EXPECT_EQ(fixture_ram_read16(c.saved_x + 2), 0x0123);
            EXPECT_EQ(fixture_ram_read16(c.saved_x + 0x0A), c.art);
            EXPECT_EQ(fixture_ram_read16(c.saved_x + 0x0C), 0x0C0D);
            EXPECT_EQ(fixture_ram_read32(c.attached), 0x0161FAu);
            EXPECT_EQ(fixture_ram_read16(c.attached + 0x30), (uint16_t)c.slot);
        }
        EXPECT_EQ(s_mode_calls, 1);
        TearDown();
    }
}

// The pads: slot 0 takes controller 1 into both logical pads, or player 1's pad while it is
// locked; slot 1 takes controller 2 unless control_lock_p2 keeps the pad as it is.
TEST_F(SplitChar1, Pads) {
    struct Case {
        const char* what;
        uint32_t slot;
        uint8_t lock1, lock2;
        uint16_t want_p2, want_p1;
    } cases[] = {
        {"slot 0", P1, 0, 0, 0x0A0B, 0x0A0B},
        {"slot 0 locked", P1, 1, 0, 0x1C1D, 0x1C1D},
        {"slot 1", P2, 0, 0, 0x2E2F, 0x1C1D},
        {"slot 1 locked", P2, 0, 0xFF, 0x3031, 0x1C1D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write16(JOY_HELD, 0x0A0B);
        fixture_ram_write16(JOY2_HELD, 0x2E2F);
        fixture_ram_write16(CTRL_P1_HELD, 0x1C1D);
        fixture_ram_write16(CTRL_P2_HELD, 0x3031);
        fixture_ram_write8(CONTROL_LOCK_P1, c.lock1);
        fixture_ram_write8(CONTROL_LOCK_P2, c.lock2);
        A0 = a0_of(c.slot);
        fixture_call(SPLIT_CONTROL);
        EXPECT_EQ(fixture_ram_read16(CTRL_P2_HELD), c.want_p2);
        EXPECT_EQ(fixture_ram_read16(CTRL_P1_HELD), c.want_p1);
        TearDown();
    }
}

// Held by an object (object_control bit 0) no mode runs; the wraps and the angle copies
// still do: x masked and moved 0x400 on (the fraction kept), y masked only in a vertically
// wrapping level.
TEST_F(SplitChar1, WrapsAndHeld) {
    for (uint16_t min_y : {0xFF00, 0x0000}) {
        SCOPED_TRACE(testing::Message() << std::hex << min_y);
        SetUp();
        set8(OBJ_OBJECT_CONTROL, 0x03);
        fixture_ram_write16(CAMERA_MIN_Y, min_y);
        fixture_ram_write16(CAMERA_SETUP_WORD, 0x0FFF);
        fixture_ram_write32(P2 + OBJ_X, 0x1234ABCD);
        fixture_ram_write16(P2 + OBJ_Y, 0x0900);
        fixture_ram_write8(SENSOR_ANGLE_A, 0x11);
        fixture_ram_write8(SENSOR_ANGLE_B, 0x22);
        A0 = P2_A0;
        fixture_call(SPLIT_CONTROL);
        EXPECT_EQ(s_mode_calls, 0);
        EXPECT_EQ(fixture_ram_read32(P2 + OBJ_X), 0x0634ABCDu);
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), min_y == 0xFF00 ? 0x0100 : 0x0900);
        EXPECT_EQ(u8(OBJ_LAST_SENSOR_ANGLE_A), 0x11);
        EXPECT_EQ(u8(OBJ_LAST_SENSOR_ANGLE_B), 0x22);
        TearDown();
    }
}

// ---- Movement modes -------------------------------------------------------------------------

// In the air well above the terrain: the air and jump modes add 0x38 of gravity, 0x10 under
// water; the flying step adds only the glide's 8.
TEST(SplitChar1Modes, Gravity) {
    struct Case {
        const char* what;
        uint32_t mode;
        uint8_t status, flying;
        int16_t want;
    } cases[] = {
        {"air", SPLIT_AIR, 0x02, 0, 0x38},
        {"air under water", SPLIT_AIR, 0x42, 0, 0x10},
        {"jump", SPLIT_JUMP, 0x06, 0, 0x38},
        {"jump under water", SPLIT_JUMP, 0x46, 0, 0x10},
        {"flying", SPLIT_AIR, 0x02, 1, 8},
        {"flying under water", SPLIT_AIR, 0x42, 1, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        fixture_ram_write16(SPLIT_SCREEN, 1);
        fixture_ram_write16(P2 + OBJ_Y, 0x40);
        set8(OBJ_STATUS, c.status);
        set8(OBJ_AIR_ACTION, c.flying);
        set8(OBJ_FLIGHT_TIMER, 0x80);
        fixture_ram_write8(LEVEL_FRAME, 2);
        pad(0, 0);
        call(c.mode);
        EXPECT_EQ(s16(OBJ_YVEL), c.want);
    }
}

// A stand-in dispatch above a mode, to see whether the mode's frame was cut short.
constexpr uint32_t TEST_DISPATCH = 0x3F0610;
uint32_t s_mode_under_test;
int s_after_mode;
uint32_t test_dispatch(uint32_t) {
    JSR_ADDR(0x3F0616, s_mode_under_test, 20);
    s_after_mode++;
    RTS();
}

class SplitChar1Steps : public testing::Test {
protected:
    void SetUp() override {
        player::install_overrides(s_table, {{TEST_DISPATCH, test_dispatch}});
        begin(split_image);
        fixture_ram_write16(SPLIT_SCREEN, 1);
        s_after_mode = 0;
    }
    void TearDown() override { player::restore_program_table(); }
    // One frame of `mode` under the stand-in dispatch, from `slot`.
    void frame(uint32_t mode, uint32_t a0 = P2_A0) {
        s_mode_under_test = mode;
        s_after_mode = 0;
        fixture_call_result r = call(TEST_DISPATCH, a0);
        EXPECT_EQ(r.unwound, 0);
        EXPECT_EQ(s_after_mode, 1);
    }
    static inline std::vector<dispatch_entry> s_table;
};

// Rolling on the floor with a jump pressed: the jump starts (in the air) unless a charged
// roll is held, in which case the roll goes on along the floor.
TEST_F(SplitChar1Steps, RollJumpsUnlessCharging) {
    for (uint8_t charging : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "charging " << (int)charging);
        SetUp();
        set8(OBJ_STATUS, 0x04);
        fixture_ram_write16(P2 + OBJ_Y, 0x120 - 1 - 7);
        set8(OBJ_Y_RADIUS, 7);
        set8(OBJ_X_RADIUS, 3);
        set8(OBJ_SPIN_CHARGE_FLAG, charging);
        set16(OBJ_GROUND_VEL, 0x300);
        pad(0, PRESS_A);
        frame(SPLIT_ROLL);
        EXPECT_EQ(status_bit(STATUS_IN_AIR), charging == 0);
        TearDown();
    }
}

// ---- Flight control -------------------------------------------------------------------------

struct Flight {
    void begin_flight(int16_t yvel, uint8_t time = 0x80) {
        begin();
        fixture_ram_write16(SPLIT_SCREEN, 1);
        fixture_ram_write16(P2 + OBJ_Y, 0x200);
        fixture_ram_write16(CAMERA_MIN_Y, 0);
        set8(OBJ_STATUS, 0x02);
        set8(OBJ_AIR_ACTION, 1);
        set8(OBJ_FLIGHT_TIMER, time);
        set16(OBJ_YVEL, yvel);
        fixture_ram_write8(LEVEL_FRAME, 0);
    }
    void step(uint8_t press = 0) {
        pad(0, press);
        call(SPLIT_FLIGHT);
    }
};

// A flap from a fall at 0x80: the press frame still glides (0x88), 13 frames of -0x20 reach
// -0x118, the 14th ends the flap with the speed kept, gliding resumes. From 0x300 the flap
// runs its 30 frames to -0xB8. Rising faster than -0x100 a press is ignored.
TEST(SplitChar1Flight, Flaps) {
    Flight f;
    f.begin_flight(0x80);
    f.step(PRESS_C);
    EXPECT_EQ(s16(OBJ_YVEL), 0x88);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 2);
    for (int i = 0; i < 13; i++) f.step();
    EXPECT_EQ(s16(OBJ_YVEL), -0x118);
    f.step();
    EXPECT_EQ(s16(OBJ_YVEL), -0x118);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 1);
    f.step();
    EXPECT_EQ(s16(OBJ_YVEL), -0x110);

    f.begin_flight(0x300);
    f.step(PRESS_B);
    EXPECT_EQ(s16(OBJ_YVEL), 0x308);
    for (int i = 0; i < 29; i++) f.step();
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 0x1F);
    f.step();
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 1);
    EXPECT_EQ(s16(OBJ_YVEL), -0xB8);

    f.begin_flight(-0x180);
    f.step(PRESS_A);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 1);
    EXPECT_EQ(s16(OBJ_YVEL), -0x178);
}

// No flap when tired, nor carrying the lead under water; carrying above water, or under
// water alone, a flap starts.
TEST(SplitChar1Flight, FlapConditions) {
    struct Case {
        const char* what;
        uint8_t time, status, carry;
        bool flaps;
    } cases[] = {
        {"tired", 0, 0x02, 0, false},
        {"under water carrying", 0x80, 0x42, 1, false},
        {"carrying above water", 0x80, 0x02, 1, true},
        {"under water alone", 0x80, 0x42, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Flight f;
        f.begin_flight(0, c.time);
        set8(OBJ_STATUS, c.status);
        fixture_ram_write8(PARTNER_CARRY_FLAG, c.carry);
        f.step(PRESS_A);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), c.flaps ? 2 : 1);
        EXPECT_EQ(s16(OBJ_YVEL), 8);
    }
}

// Time runs on odd frames only; the sound comes on frames ending in 8: 0xBA with time left,
// 0xBB tired (also under water, also off screen).
TEST(SplitChar1Flight, TimeAndSounds) {
    struct Case {
        uint8_t frame, time, status;
        uint8_t want_time, sound;
    } cases[] = {
        {0x01, 5, 0x02, 4, 0},     {0x02, 5, 0x02, 5, 0},    {0x18, 5, 0x02, 5, 0xBA},
        {0x28, 0, 0x42, 0, 0xBB},  {0x09, 1, 0x02, 0, 0},    {0x19, 1, 0x42, 0, 0},
        {0x38, 0x20, 0x42, 0x20, 0xBA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << std::hex << (int)c.frame << " time " << (int)c.time);
        Flight f;
        f.begin_flight(0, c.time);
        set8(OBJ_STATUS, c.status);
        set8(OBJ_RENDER_FLAGS, 0x04);
        fixture_ram_write8(LEVEL_FRAME, c.frame);
        sound_effect() = 0;
        f.step();
        EXPECT_EQ(u8(OBJ_FLIGHT_TIMER), c.want_time);
        EXPECT_EQ(sound_effect(), c.sound);
        EXPECT_EQ(u8(OBJ_ANIM), 0);
    }
}

// The ceiling line camera_min_y + 0x10: a rise is cut there, a fall is not.
TEST(SplitChar1Flight, Ceiling) {
    struct Case {
        int16_t y, yvel, want;
    } cases[] = {{0x110, -0x100, 0}, {0x111, -0x100, -0xF8}, {0x100, 0x40, 0x48}, {0x0F0, -8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.y << " " << c.yvel);
        Flight f;
        f.begin_flight(c.yvel);
        fixture_ram_write16(CAMERA_MIN_Y, 0x100);
        fixture_ram_write16(P2 + OBJ_Y, (uint16_t)c.y);
        f.step();
        EXPECT_EQ(s16(OBJ_YVEL), c.want);
    }
}

// ---- Roll start and charged roll --------------------------------------------------------------

// The roll start needs 0x80 of speed either way, down alone, and no status_secondary bit 7;
// it keeps the speed, curls (7/3, anim 2), moves 4 down and plays 0x3C.
TEST(SplitChar1RollStart, Cases) {
    struct Case {
        const char* what;
        int16_t speed;
        uint8_t held, status2, status;
        bool rolls;
    } cases[] = {
        {"0x80", 0x80, HELD_DOWN, 0, 0, true},
        {"-0x80", -0x80, HELD_DOWN, 0, 0, true},
        {"0x7F", 0x7F, HELD_DOWN, 0, 0, false},
        {"down and right", 0x200, HELD_DOWN | HELD_RIGHT, 0, 0, false},
        {"down and left", 0x200, HELD_DOWN | HELD_LEFT, 0, 0, false},
        {"no down", 0x200, 0, 0, 0, false},
        {"status_secondary bit 7", 0x200, HELD_DOWN, 0x80, 0, false},
        {"already rolling", 0x200, HELD_DOWN, 0, 0x04, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        set16(OBJ_GROUND_VEL, c.speed);
        set8(OBJ_STATUS_SECONDARY, c.status2);
        set8(OBJ_STATUS, c.status);
        set8(OBJ_Y_RADIUS, 0x0B);
        fixture_ram_write16(P2 + OBJ_Y, 0x100);
        pad(c.held);
        sound_effect() = 0;
        call(SPLIT_ROLL_START);
        bool curled = c.rolls;
        EXPECT_EQ(status_bit(STATUS_ROLLING), curled || c.status == 0x04);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.speed);
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), curled ? 0x104 : 0x100);
        EXPECT_EQ(u8(OBJ_Y_RADIUS), curled ? 7 : 0x0B);
        if (curled) {
            EXPECT_EQ(u8(OBJ_X_RADIUS), 3);
            EXPECT_EQ(u8(OBJ_ANIM), 2);
            EXPECT_EQ(sound_effect(), 0x3C);
        }
    }
}

// Pressing on every charge frame from 0: 0x200, 0x3F0, 0x5D1, 0x7A3, then the cap 0x800;
// at the cap the leak takes 0x40 before the press adds 0x200 back. Each of these frames and
// the start drop the ground mode's frame: the character does not move by its speed.
TEST_F(SplitChar1Steps, ChargeSteps) {
    set8(OBJ_ANIM, 8);
    set16(OBJ_XVEL, 0x300);
    fixture_ram_write16(P2 + OBJ_X, 0x180);
    set8(OBJ_AIR_LEFT, 30);
    pad(HELD_DOWN, PRESS_A);
    frame(SPLIT_GROUND);
    EXPECT_EQ(u8(OBJ_SPIN_CHARGE_FLAG), 1);
    EXPECT_EQ(fixture_ram_read16(P2 + OBJ_SPIN_CHARGE_COUNTER), 0);
    EXPECT_EQ(fixture_ram_read8(P2_EFFECT_SLOT + OBJ_ANIM), 2);
    for (uint16_t want : {0x200, 0x3F0, 0x5D1, 0x7A3, 0x800, 0x800}) {
        SCOPED_TRACE(testing::Message() << std::hex << want);
        pad(HELD_DOWN, PRESS_C);
        frame(SPLIT_GROUND);
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_SPIN_CHARGE_COUNTER), want);
        EXPECT_EQ(u8(OBJ_ANIM), 9);
    }
    EXPECT_EQ(fixture_ram_read16(P2 + OBJ_X), 0x180);
}

// Only the charged-roll start keeps the character inside the level: left of the camera's
// left bound + 0x10 a ground frame leaves it there, the start frame puts it on the bound.
TEST_F(SplitChar1Steps, LevelBoundsOnlyAtChargeStart) {
    for (bool start : {false, true}) {
        SCOPED_TRACE(start ? "charged-roll start" : "standing");
        SetUp();
        fixture_ram_write16(CAMERA_MIN_X, 0x0180);
        set8(OBJ_ANIM, start ? 8 : 0);
        pad(start ? HELD_DOWN : 0, start ? PRESS_A : 0);
        frame(SPLIT_GROUND);
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_X), start ? 0x0190 : FLOOR_X);
        TearDown();
    }
}

// Short of air (below 0x0C) the start shows no dust; a crouch without a press, or a press
// without a crouch, starts nothing and the ground mode goes on.
TEST_F(SplitChar1Steps, StartConditions) {
    set8(OBJ_ANIM, 8);
    set8(OBJ_AIR_LEFT, 0x0B);
    pad(HELD_DOWN, PRESS_B);
    frame(SPLIT_GROUND);
    EXPECT_EQ(u8(OBJ_SPIN_CHARGE_FLAG), 1);
    EXPECT_EQ(fixture_ram_read8(P2_EFFECT_SLOT + OBJ_ANIM), 0);

    for (uint8_t anim : {8, 0}) {
        SetUp();
        set8(OBJ_ANIM, anim);
        pad(HELD_DOWN, anim == 8 ? 0 : PRESS_A);
        fixture_call_result r = call(SPLIT_CHARGED_ROLL);
        EXPECT_EQ(r.unwound, 0);
        EXPECT_EQ(u8(OBJ_SPIN_CHARGE_FLAG), 0);
        TearDown();
    }
}

// The release: the table's speed by the charge's high byte (negated facing left), rolling
// with the small radii, 4 down, the dust off, sound 0xB6; the camera lag by the speed
// (0x800: 0x2000, 0xC00: 0x1800, 0x600: 0x0400) into the camera word of the slot.
TEST_F(SplitChar1Steps, Release) {
    struct Case {
        const char* what;
        uint16_t counter;
        uint8_t facing;
        bool slot0;
        int16_t speed;
        uint16_t lag;
    } cases[] = {
        {"no charge: first entry 0x600", 0x0000, 0, false, 0x600, 0x0400},
        {"0x2FF: 0x800", 0x02FF, 0, false, 0x800, 0x2000},
        {"0x600: 0xC00", 0x0600, 0, false, 0xC00, 0x1800},
        {"facing left", 0x0200, 1, false, -0x800, 0x2000},
        {"slot 0", 0x0600, 0, true, 0xC00, 0x1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        uint32_t slot = c.slot0 ? P1 : P2;
        if (c.slot0) place_char1(P1);
        fixture_ram_write8(slot + OBJ_SPIN_CHARGE_FLAG, 1);
        fixture_ram_write16(slot + OBJ_SPIN_CHARGE_COUNTER, c.counter);
        fixture_ram_write8(slot + OBJ_STATUS, c.facing);
        fixture_ram_write16(slot + OBJ_Y, 0x100);
        fixture_ram_write16(CAMERA_TRACK_WORD, 0x1111);
        fixture_ram_write16(CAMERA_TRACK_WORD_P2, 0x2222);
        fixture_ram_write8(P2_EFFECT_SLOT + OBJ_ANIM, 2);
        sound_effect() = 0;
        pad(0, 0);
        frame(SPLIT_GROUND, c.slot0 ? P1_A0 : P2_A0);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_SPIN_CHARGE_FLAG), 0);
        EXPECT_EQ(fixture_ram_read16(slot + OBJ_SPIN_CHARGE_COUNTER), c.counter);
        EXPECT_EQ((int16_t)fixture_ram_read16(slot + OBJ_GROUND_VEL), c.speed);
        EXPECT_EQ(fixture_ram_read16(CAMERA_TRACK_WORD), c.slot0 ? c.lag : 0x1111);
        EXPECT_EQ(fixture_ram_read16(CAMERA_TRACK_WORD_P2), c.slot0 ? 0x2222 : c.lag);
        EXPECT_TRUE((fixture_ram_read8(slot + OBJ_STATUS) >> STATUS_ROLLING) & 1);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_Y_RADIUS), 7);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_X_RADIUS), 3);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_ANIM), 2);
        EXPECT_EQ(fixture_ram_read8(P2_EFFECT_SLOT + OBJ_ANIM), 0);
        EXPECT_EQ(sound_effect(), 0xB6);
        TearDown();
    }
}

// The camera offset word eases back toward 0x60 by 2 on charge and release frames.
TEST_F(SplitChar1Steps, CameraOffsetEases) {
    struct Case {
        uint16_t from, want;
    } cases[] = {{0x60, 0x60}, {0x70, 0x6E}, {0x20, 0x22}};
    for (const Case& c : cases) {
        SetUp();
        set8(OBJ_SPIN_CHARGE_FLAG, 1);
        fixture_ram_write16(CAMERA_Y_OFFSET_DEFAULT, c.from);
        pad(HELD_DOWN, 0);
        frame(SPLIT_GROUND);
        EXPECT_EQ(camera_offset(), c.want);
        TearDown();
    }
}

}  // namespace
