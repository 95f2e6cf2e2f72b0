// Character 2 in slot 0 on the synthetic terrain of the player fixture: its ROM tables
// (routine table, movement-mode table, glide frames, climb-up entries) in the image, its
// record as the set-up leaves it, the register set its control stage loads (speed block
// $FFF760, camera offset word $FFEE2C, effect object slot 98), the sound driver running, and
// a dispatch table in which chosen routines are replaced by test routines.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/voskodemu.h"
#include "game/character2/ram.h"
#include "game/objects/ram.h"
#include "game/system/ram.h"
#include "tests/game/players/player_fixture.h"

namespace c2 {

constexpr uint32_t SLOT = player::P1;
constexpr uint32_t SLOT_A0 = player::P1_A0;
constexpr uint32_t EFFECT = P1_EFFECT_SLOT;

// Character 2's routines.
constexpr uint32_t STAGE = 0x016444;
constexpr uint32_t SETUP = 0x0164AA;
constexpr uint32_t CONTROL = 0x01656C;
constexpr uint32_t TIMERS = 0x01664A;
constexpr uint32_t WATER = 0x0166EE;
constexpr uint32_t GROUND_MODE = 0x0167F4;
constexpr uint32_t AIR_MODE = 0x01684C;
constexpr uint32_t SPECIAL_MOVES = 0x016890;
constexpr uint32_t GLIDE_LANDING = 0x01690E;
constexpr uint32_t SLIDE_START = 0x01693E;
constexpr uint32_t WALL_CONTACT = 0x01696C;
constexpr uint32_t FALLING = 0x016A8E;
constexpr uint32_t SLIDING = 0x016B06;
constexpr uint32_t ON_WALL = 0x016BB6;
constexpr uint32_t CLIMB_START = 0x016EBA;
constexpr uint32_t LET_GO = 0x016ED2;
constexpr uint32_t CLIMB_STEP = 0x016EFE;
constexpr uint32_t WALL_AHEAD = 0x016F4E;
constexpr uint32_t CLIMBING_LEDGE = 0x016F6C;
constexpr uint32_t GLIDE_POSE = 0x016FA8;
constexpr uint32_t GLIDE_PHYSICS = 0x016FF6;
constexpr uint32_t ROLL_MODE = 0x0170C2;
constexpr uint32_t ROLL_AIR_MODE = 0x017118;
constexpr uint32_t GROUND_FRAME = 0x017142;
// Other parts of the character the tests reach.
constexpr uint32_t HURT = 0x017BB6, DYING = 0x017C88, COUNTDOWN = 0x017CBA, CAMERA_WAIT = 0x017CCE,
                   DROWNED = 0x017CEA;
constexpr uint32_t LANDING_RESET = 0x017B24;
constexpr uint32_t GLIDE_COLLISION = 0x01793E;
constexpr uint32_t GROUND_VELOCITY = 0x017364;
constexpr uint32_t EDIT_MODE_ENTRY = 0x092A0E;

constexpr uint8_t HELD_UP = 0x01, HELD_DOWN = 0x02, HELD_LEFT = 0x04, HELD_RIGHT = 0x08;
constexpr uint8_t BUTTON_B = 0x10, BUTTON_C = 0x20, BUTTON_A = 0x40;

// Open space between the probe sites' left wall (ends at x 0x30F) and right wall (from x
// 0x4F0), with nothing above or below within the probes' reach.
constexpr uint16_t OPEN_X = 0x400, OPEN_Y = 0x100;

// The test image's glide frames (sector n shows 0xC8 + n, sector 4 the mirrored 0xC4) and
// climb-up entries (frame, x step, y step, delay).
constexpr uint8_t GLIDE_FRAMES[8] = {0xC8, 0xC9, 0xCA, 0xCB, 0xC4, 0xCD, 0xCE, 0xCF};
constexpr int8_t CLIMB_ENTRIES[4][4] = {{(int8_t)0xB8, 3, -6, 6}, {(int8_t)0xB9, 2, -5, 5},
                                        {(int8_t)0xBA, 1, -4, 4}, {(int8_t)0xBB, 4, -3, 3}};

// The image: the player fixture's (terrain, sine and arctangent, the lead's tables) and
// character 2's tables leading to its own routines.
inline void begin_image() {
    player::begin_image();
    player::offset_table(CHAR2_ROUTINE_TABLE, {SETUP, CONTROL, HURT, DYING, COUNTDOWN, CAMERA_WAIT, DROWNED});
    player::offset_table(CHAR2_MODE_TABLE, {GROUND_MODE, AIR_MODE, ROLL_MODE, ROLL_AIR_MODE});
    for (uint32_t i = 0; i < 8; i++) fixture_rom_poke8(GLIDE_FRAME_TABLE + i, GLIDE_FRAMES[i]);
    for (uint32_t i = 0; i < 4; i++)
        for (uint32_t j = 0; j < 4; j++) fixture_rom_poke8(CLIMB_UP_TABLE + 4 * i + j, (uint8_t)CLIMB_ENTRIES[i][j]);
}

// The character's pixel position (sub-pixels cleared).
inline void place(uint16_t x, uint16_t y) {
    fixture_ram_write32(SLOT + OBJ_X, (uint32_t)x << 16);
    fixture_ram_write32(SLOT + OBJ_Y, (uint32_t)y << 16);
}
inline uint16_t x() { return fixture_ram_read16(SLOT + OBJ_X); }
inline uint16_t y() { return fixture_ram_read16(SLOT + OBJ_Y); }

inline uint8_t u8(uint32_t field) { return fixture_ram_read8(SLOT + field); }
inline int16_t s16(uint32_t field) { return (int16_t)fixture_ram_read16(SLOT + field); }
inline void put8(uint32_t field, uint8_t v) { fixture_ram_write8(SLOT + field, v); }
inline void put16(uint32_t field, int v) { fixture_ram_write16(SLOT + field, (uint16_t)v); }
inline bool status_bit(int bit) { return (u8(OBJ_STATUS) >> bit) & 1; }
inline void pad(uint8_t held, uint8_t press = 0) {
    fixture_ram_write8(CTRL_P1_HELD, held);
    fixture_ram_write8(CTRL_P1_PRESS, press);
}
inline uint16_t speed(uint32_t n) { return fixture_ram_read16(P1_TOP_SPEED + 2 * n); }
inline void speeds(uint16_t top, uint16_t acc, uint16_t dec) {
    fixture_ram_write16(P1_TOP_SPEED, top);
    fixture_ram_write16(P1_ACCELERATION, acc);
    fixture_ram_write16(P1_DECELERATION, dec);
}
inline uint16_t camera_offset() { return fixture_ram_read16(CAMERA_Y_OFFSET); }

// The driver's mailboxes: sound effects, music, the third one.
inline uint8_t& sound() { return player::z80_mailbox(0x1C0B); }
inline uint8_t& music() { return player::z80_mailbox(0x1C0A); }
inline uint8_t& extra_mailbox() { return player::z80_mailbox(0x1C08); }

// Calls a routine with the character's registers, as its mode would (a JSR from outside);
// A7 must balance whether or not the routine ended its caller's level.
inline fixture_call_result call(uint32_t routine) {
    player::load_registers();
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    return r;
}

// A fixture with test routines put in the program's dispatch table in place of (or beside)
// the program's own (each test file keeps its own table), the program's table given back
// after each test. Character 2 as the set-up leaves it, standing in open space, its
// radii 19 and 9, no sound sent yet.
class World : public ::testing::Test {
protected:
    void begin_with(std::vector<dispatch_entry>& table, std::initializer_list<dispatch_entry> routines) {
        player::install_overrides(table, routines);
        begin_image();
        fixture_reset();
        g_voskodemu.z80_reset_held = 0;
        player::begin_ram();
        fixture_ram_write32(SLOT + OBJ_CODE, STAGE);
        fixture_ram_write32(SLOT + OBJ_MAPPINGS, CHAR2_MAPPINGS);
        fixture_ram_write8(SLOT + OBJ_CHAR_ID, 2);
        place(OPEN_X, OPEN_Y);
        sound() = 0;
        music() = 0;
        extra_mailbox() = 0;
    }
    void TearDown() override { player::restore_program_table(); }
};

}  // namespace c2
