// The split-screen competition player: the entry's per-slot registers, the flicker of two
// players of the same character and the edit-mode switch of slot 0; the set-up by slot,
// character, checkpoint and zone; and the control routine's order of steps, its per-slot
// pad and debug key, and its wraps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scroll/ram.h"
#include "tests/game/players/player_fixture.h"

namespace {

using player::P1;
constexpr uint32_t P2 = PLAYER_2;

constexpr uint32_t ENTRY = 0x0105C4;
constexpr uint32_t OBJECT = 0x01060E;
constexpr uint32_t EDIT_MODE_ROUTINE = 0x092A0E;
constexpr uint32_t STATE_TABLE = 0x01061C;
constexpr uint32_t MODE_TABLE = 0x0107EE;
constexpr uint32_t MODES[4] = {0x0107F6, 0x010868, 0x010896, 0x0108B8};
// Where the competition animation and the narrow touch test go on by address: the
// interpreter and the touch scan stand for them.
constexpr uint32_t ANIMATION = 0x012D48;
constexpr uint32_t TOUCH_SCAN = 0x00FF06;

// What the test routines saw: a letter per call, the registers of the object routine, and
// the pad and flash timer the movement mode found.
std::string s_log;
uint32_t s_a0, s_a4, s_a5, s_a6;
uint16_t s_pad_at_mode;
uint8_t s_flash_at_mode;

uint32_t object_routine(uint32_t) {
    s_log += 'O';
    s_a0 = A0, s_a4 = A4, s_a5 = A5, s_a6 = A6;
    RTS();
}
uint32_t edit_mode_routine(uint32_t) {
    s_log += 'E';
    RTS();
}
template <char Letter>
uint32_t mode(uint32_t) {
    s_log += Letter;
    s_pad_at_mode = fixture_ram_read16(CTRL_P1_HELD);
    s_flash_at_mode = fixture_ram_read8(A0 + OBJ_FLASH_TIMER);
    RTS();
}
uint32_t animation(uint32_t) {
    s_log += 'N';
    RTS();
}
uint32_t touch(uint32_t) {
    s_log += 'H';
    RTS();
}

std::vector<dispatch_entry> s_entry_table;
std::vector<dispatch_entry> s_control_table;

struct ProgramTable {
    ~ProgramTable() { player::restore_program_table(); }
};

// Both slots hold competition players of the given characters.
void begin_competition(uint8_t char1, uint8_t char2) {
    player::begin_image();
    player::offset_table(STATE_TABLE, {0x010628, 0x010740, 0x0122BE, 0x012390, 0x01257C, 0x012590});
    player::offset_table(MODE_TABLE, {MODES[0], MODES[1], MODES[2], MODES[3]});
    fixture_reset();
    g_voskodemu.z80_reset_held = 0;
    player::begin_ram();
    for (uint32_t slot : {P1, P2}) {
        fixture_ram_write32(slot + OBJ_CODE, ENTRY);
        fixture_ram_write8(slot + OBJ_ROUTINE, 2);
        fixture_ram_write8(slot + OBJ_RENDER_FLAGS, 4);
        fixture_ram_write16(slot + OBJ_X, 0x480);
        fixture_ram_write16(slot + OBJ_Y, 0x100);
    }
    fixture_ram_write8(P1 + OBJ_CHAR_ID, char1);
    fixture_ram_write8(P2 + OBJ_CHAR_ID, char2);
    fixture_ram_write16(SPLIT_SCREEN, 1);
    fixture_ram_write16(CAMERA_SETUP_WORD, 0x03FF);
    s_log.clear();
    s_a0 = s_a4 = s_a5 = s_a6 = 0;
}

fixture_call_result run(uint32_t routine, uint32_t a0) {
    A0 = a0;
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    return r;
}

uint8_t render(uint32_t slot) { return fixture_ram_read8(slot + OBJ_RENDER_FLAGS); }

}  // namespace

// Each slot gets its own speed block, camera offset word and effect object before its
// object routine runs.
TEST(CompetitionEntry, PerSlotRegisters) {
    ProgramTable restore;
    begin_competition(0, 2);
    player::install_overrides(s_entry_table, {{OBJECT, object_routine}, {EDIT_MODE_ROUTINE, edit_mode_routine}});
    run(ENTRY, player::P1_A0);
    EXPECT_EQ(s_log, "O");
    EXPECT_EQ(s_a0, player::P1_A0);
    EXPECT_EQ(s_a4, 0xFFFFF760u);
    EXPECT_EQ(s_a5, 0xFFFFEE2Cu);
    EXPECT_EQ(s_a6, 0xFFFFCC54u);
    run(ENTRY, player::P2_A0);
    EXPECT_EQ(s_log, "OO");
    EXPECT_EQ(s_a0, player::P2_A0);
    EXPECT_EQ(s_a4, 0xFFFFFEC0u);
    EXPECT_EQ(s_a5, 0xFFFFEE2Eu);
    EXPECT_EQ(s_a6, 0xFFFFCC9Eu);
}

// The same character in both slots: slot 0's render bit 3 and slot 1's bit 4 change every
// frame; different characters leave both alone.
TEST(CompetitionEntry, SameCharacterFlickers) {
    ProgramTable restore;
    struct Case {
        uint8_t char1, char2;
        bool flickers;
    } cases[] = {{0, 0, true}, {2, 2, true}, {0, 2, false}, {2, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (int)c.char1 << " " << (int)c.char2);
        begin_competition(c.char1, c.char2);
        player::install_overrides(s_entry_table, {{OBJECT, object_routine}, {EDIT_MODE_ROUTINE, edit_mode_routine}});
        for (int frame = 1; frame <= 4; frame++) {
            run(ENTRY, player::P1_A0);
            run(ENTRY, player::P2_A0);
            bool on = c.flickers && (frame & 1);
            EXPECT_EQ(render(P1), on ? 0x0C : 0x04) << "frame " << frame;
            EXPECT_EQ(render(P2), on ? 0x14 : 0x04) << "frame " << frame;
        }
    }
}

// With the edit mode on, slot 0 runs the edit mode in place of its object; slot 1 runs
// its object as ever.
TEST(CompetitionEntry, EditModeOnlyForSlot0) {
    ProgramTable restore;
    begin_competition(0, 0);
    player::install_overrides(s_entry_table, {{OBJECT, object_routine}, {EDIT_MODE_ROUTINE, edit_mode_routine}});
    fixture_ram_write16(EDIT_MODE, 1);
    run(ENTRY, player::P1_A0);
    EXPECT_EQ(s_log, "E");
    run(ENTRY, player::P2_A0);
    EXPECT_EQ(s_log, "EO");
}

// The set-up by slot and character: radii, sizes, the character's speed row, then with a
// fresh start the layer, art and mappings (palette line 1 and the second mappings for any
// character but 0, the priority bit in zone $12) and the slot's own restart data; a
// restart keeps art, mappings and restart data. Either way the history starts from the
// player's position and the control runs in the same frame.
TEST(CompetitionPlayer, SetUp) {
    struct Case {
        uint32_t slot;
        uint8_t char_id, zone, checkpoint;
        uint16_t art;
        uint32_t mappings;
    } cases[] = {
        {P1, 0, 0x00, 0, 0x0680, 0x29FC3A}, {P1, 2, 0x00, 0, 0x2680, 0x2A02AA}, {P1, 0, 0x12, 0, 0x8680, 0x29FC3A},
        {P2, 0, 0x00, 0, 0x06A0, 0x29FC3A}, {P2, 2, 0x12, 0, 0xA6A0, 0x2A02AA}, {P2, 1, 0x00, 0, 0x26A0, 0x2A02AA},
        {P1, 2, 0x12, 1, 0x1234, 0x000000}, {P2, 0, 0x00, 1, 0x1234, 0x000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "slot " << c.slot << " char " << (int)c.char_id << " zone "
                                        << (int)c.zone << " checkpoint " << (int)c.checkpoint);
        begin_competition(c.char_id, c.char_id);
        uint32_t slot = c.slot;
        fixture_ram_write8(slot + OBJ_ROUTINE, 0);
        fixture_ram_write8(slot + OBJ_OBJECT_CONTROL, 0x83);   // no movement, animation or touch
        fixture_ram_write16(slot + OBJ_ART_TILE, 0x1234);
        fixture_ram_write32(slot + OBJ_MAPPINGS, 0);
        fixture_ram_write16(slot + OBJ_TOP_SOLID_BIT, 0x0E0F);
        fixture_ram_write8(slot + OBJ_FLIPS_LEFT, 3);
        fixture_ram_write8(slot + OBJ_FLIP_SPEED, 9);
        fixture_ram_write8(slot + OBJ_AIR_LEFT, 5);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, 1);
        fixture_ram_write8(ZONE_ACT, c.zone);
        fixture_ram_write8(CHECKPOINT_STATE, c.checkpoint);
        fixture_ram_write16(slot + OBJ_X, 0x4A0);
        fixture_ram_write16(slot + OBJ_Y, 0x0C0);
        player::load_registers(slot == P1 ? player::P1_A0 : player::P2_A0);
        if (slot == P2) A4 = abs_w(P2_TOP_SPEED);
        run(OBJECT, A0);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_ROUTINE), 2);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_Y_RADIUS), 11);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_DEFAULT_Y_RADIUS), 11);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_X_RADIUS), 5);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_DEFAULT_X_RADIUS), 5);
        EXPECT_EQ(fixture_ram_read16(slot + OBJ_PRIORITY), 0x0100);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_WIDTH_PIXELS), 12);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_HEIGHT_PIXELS), 12);
        EXPECT_EQ(render(slot), 4);
        uint32_t speeds = slot == P1 ? P1_TOP_SPEED : P2_TOP_SPEED;
        EXPECT_EQ(fixture_ram_read16(speeds), 0x0100 * c.char_id + 0x10);
        EXPECT_EQ(fixture_ram_read16(speeds + 2), 2 * c.char_id + 1);
        EXPECT_EQ(fixture_ram_read16(speeds + 4), 0x20 * c.char_id + 3);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_FLIPS_LEFT), 0);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_FLIP_SPEED), 4);
        EXPECT_EQ(fixture_ram_read8(PLAYER_SPECIAL_STATE), 0);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_AIR_LEFT), 30);
        EXPECT_EQ(fixture_ram_read16(slot + OBJ_ART_TILE), c.art);
        EXPECT_EQ(fixture_ram_read32(slot + OBJ_MAPPINGS), c.mappings);
        bool fresh = c.checkpoint == 0;
        EXPECT_EQ(fixture_ram_read16(slot + OBJ_TOP_SOLID_BIT), fresh ? 0x0C0D : 0x0E0F);
        uint32_t saved_x = slot == P1 ? SAVED_PLAYER_X : SAVED_P2_X;
        uint32_t saved_y = slot == P1 ? SAVED_PLAYER_Y : SAVED_P2_Y;
        uint32_t saved_art = slot == P1 ? SAVED_PLAYER_ART : SAVED_P2_ART;
        uint32_t saved_layer = slot == P1 ? SAVED_PLAYER_LAYER : SAVED_P2_LAYER;
        EXPECT_EQ(fixture_ram_read16(saved_x), fresh ? 0x4A0 : 0);
        EXPECT_EQ(fixture_ram_read16(saved_y), fresh ? 0x0C0 : 0);
        EXPECT_EQ(fixture_ram_read16(saved_art), fresh ? c.art : 0);
        EXPECT_EQ(fixture_ram_read16(saved_layer), fresh ? 0x0C0D : 0);
        // The other slot's restart data stays untouched.
        EXPECT_EQ(fixture_ram_read16(slot == P1 ? SAVED_P2_X : SAVED_PLAYER_X), 0);
        // The history holds the player's own position (no offset), the control ran
        // (sensor angles copied) and x stays inside the wrap window.
        EXPECT_EQ(fixture_ram_read16((slot == P1 ? HISTORY_POSITIONS : HISTORY_PAD_STATUS) + 4 * 7), 0x4A0);
        EXPECT_EQ(fixture_ram_read16(slot + OBJ_X), 0x4A0);
    }
}

// The control's steps in order: display and timers (the flash timer already stepped when
// the mode runs), the movement mode by status AND 6 (none while an object holds the
// player), animation (not under object_control bit 1), the narrow touch test (not under
// bits 5 or 7); each slot's pad copied from its own controller unless its own lock is set.
TEST(CompetitionPlayer, ControlSteps) {
    ProgramTable restore;
    struct Case {
        bool slot1;
        uint8_t status, object_control, lock1, lock2;
        const char* log;
        uint16_t pad;
    } cases[] = {
        {false, 0x00, 0x00, 0, 0, "WNH", 0x0401}, {true, 0x02, 0x00, 0, 0, "ANH", 0x0802},
        {false, 0x04, 0x00, 0, 0, "RNH", 0x0401}, {true, 0x06, 0x00, 0, 0, "SNH", 0x0802},
        {false, 0x01, 0x00, 0, 0, "WNH", 0x0401}, {false, 0x00, 0x01, 0, 0, "NH", 0x0401},
        {false, 0x00, 0x02, 0, 0, "WH", 0x0401},   {false, 0x00, 0x80, 0, 0, "WN", 0x0401},
        {true, 0x00, 0x20, 0, 0, "WN", 0x0802},   {false, 0x00, 0x00, 1, 0, "WNH", 0xEEEE},
        {true, 0x00, 0x00, 1, 0, "WNH", 0x0802},  {true, 0x00, 0x00, 0, 1, "WNH", 0xEEEE},
        {false, 0x00, 0x00, 0, 1, "WNH", 0x0401},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot1 " << c.slot1 << " status " << (int)c.status << " oc "
                                        << (int)c.object_control << " locks " << (int)c.lock1 << (int)c.lock2);
        begin_competition(0, 2);
        player::install_overrides(s_control_table, {{MODES[0], mode<'W'>}, {MODES[1], mode<'A'>}, {MODES[2], mode<'R'>},
                                                    {MODES[3], mode<'S'>}, {ANIMATION, animation}, {TOUCH_SCAN, touch}});
        uint32_t slot = c.slot1 ? P2 : P1;
        fixture_ram_write8(slot + OBJ_STATUS, c.status);
        fixture_ram_write8(slot + OBJ_OBJECT_CONTROL, c.object_control);
        fixture_ram_write8(CONTROL_LOCK_P1, c.lock1);
        fixture_ram_write8(CONTROL_LOCK_P2, c.lock2);
        fixture_ram_write16(JOY_HELD, 0x0401);
        fixture_ram_write16(JOY2_HELD, 0x0802);
        fixture_ram_write16(CTRL_P1_HELD, 0xEEEE);
        fixture_ram_write8(SENSOR_ANGLE_A, 0x12);
        fixture_ram_write8(SENSOR_ANGLE_B, 0x34);
        s_pad_at_mode = 0;
        fixture_ram_write8(slot + OBJ_FLASH_TIMER, 9);
        run(OBJECT, c.slot1 ? player::P2_A0 : player::P1_A0);
        EXPECT_EQ(s_log, c.log);
        EXPECT_EQ(fixture_ram_read16(CTRL_P1_HELD), c.pad);
        if (c.object_control == 0) {
            EXPECT_EQ(s_pad_at_mode, c.pad);
            EXPECT_EQ(s_flash_at_mode, 8) << "display and timers before the movement";
        }
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_LAST_SENSOR_ANGLE_A), 0x12);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_LAST_SENSOR_ANGLE_B), 0x34);
    }
}

// The debug key: B pressed with the edit mode enabled switches slot 0 to the edit mode
// (and frees its pad) and ends the frame; slot 1 ignores it.
TEST(CompetitionPlayer, DebugKeyOnlyForSlot0) {
    ProgramTable restore;
    struct Case {
        bool slot1;
        uint16_t enable;
        uint8_t press;
        bool edit;
    } cases[] = {
        {false, 1, 0x10, true}, {false, 0, 0x10, false}, {false, 1, 0x40, false}, {true, 1, 0x10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot1 " << c.slot1 << " enable " << c.enable << " press " << (int)c.press);
        begin_competition(0, 0);
        player::install_overrides(s_control_table, {{MODES[0], mode<'W'>}, {MODES[1], mode<'A'>}, {MODES[2], mode<'R'>},
                                                    {MODES[3], mode<'S'>}, {ANIMATION, animation}, {TOUCH_SCAN, touch}});
        fixture_ram_write16(EDIT_MODE_ENABLE, c.enable);
        fixture_ram_write8(JOY_PRESS, c.press);
        fixture_ram_write8(CONTROL_LOCK_P1, 1);
        fixture_ram_write8(CONTROL_LOCK_P2, 1);
        run(OBJECT, c.slot1 ? player::P2_A0 : player::P1_A0);
        EXPECT_EQ(fixture_ram_read16(EDIT_MODE), c.edit ? 1 : 0);
        EXPECT_EQ(fixture_ram_read8(CONTROL_LOCK_P1), c.edit ? 0 : 1);
        EXPECT_EQ(s_log, c.edit ? "" : "WNH");
    }
}

// Every frame x is wrapped by the level's mask and moved up by $400; y wraps by the plane
// mask only in a level that wraps vertically.
TEST(CompetitionPlayer, Wraps) {
    ProgramTable restore;
    struct Case {
        uint16_t x, y, min_y, x_after, y_after;
    } cases[] = {
        {0x0800, 0x0100, 0x0000, 0x0400, 0x0100}, {0x03FF, 0x0100, 0x0000, 0x07FF, 0x0100},
        {0x0500, 0x0900, 0x0000, 0x0500, 0x0900}, {0x0500, 0x0900, 0xFF00, 0x0500, 0x0100},
        {0x0500, 0x0900, 0xFE00, 0x0500, 0x0900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.x << " " << c.y << " " << c.min_y);
        begin_competition(0, 2);
        player::install_overrides(s_control_table, {{MODES[0], mode<'W'>}, {MODES[1], mode<'A'>}, {MODES[2], mode<'R'>},
                                                    {MODES[3], mode<'S'>}, {ANIMATION, animation}, {TOUCH_SCAN, touch}});
        fixture_ram_write16(P1 + OBJ_X, c.x);
        fixture_ram_write16(P1 + OBJ_Y, c.y);
        fixture_ram_write16(CAMERA_MIN_Y, c.min_y);
        fixture_ram_write16(PLANE_A_Y_MASK, 0x07FF);
        run(OBJECT, player::P1_A0);
        EXPECT_EQ(fixture_ram_read16(P1 + OBJ_X), c.x_after);
        EXPECT_EQ(fixture_ram_read16(P1 + OBJ_Y), c.y_after);
    }
}
