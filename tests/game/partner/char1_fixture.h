// Character 1 on the synthetic terrain of the player fixture: its ROM tables (routine table,
// movement-mode table, partner state table) in the image, its record in slot 1 as the init
// leaves it standing on the floor site, the lead character in slot 0 as the player fixture
// places it, and the second register set (speed block $FFFEC0, camera offset word $FFEE2E,
// effect object slot 99) that character 1's stage loads in either slot.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/voskodemu.h"
#include "game/objects/ram.h"
#include "game/partner/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "tests/game/players/player_fixture.h"

namespace char1 {

constexpr uint32_t P2 = PLAYER_2;                      // slot 1 as the tests read RAM
constexpr uint32_t P2_A0 = 0xFFFFB04A;                 // slot 1 as the object run leaves A0

// Character 1's routines.
constexpr uint32_t STAGE = 0x01365C;
constexpr uint32_t INIT = 0x0136CA;
constexpr uint32_t CONTROL = 0x0137C4;
constexpr uint32_t TIMERS = 0x0138FE;
constexpr uint32_t PARTNER_LOGIC = 0x0139CC;
constexpr uint32_t GROUND_MODE = 0x014748;
constexpr uint32_t AIR_MODE = 0x0147B8;
constexpr uint32_t ROLL_MODE = 0x014934;
constexpr uint32_t JUMP_MODE = 0x0149A2;
constexpr uint32_t GROUND_INPUT = 0x0149E4;
constexpr uint32_t WALL_CHECK = 0x014B7A;
constexpr uint32_t MOVE_LEFT = 0x014C20;
constexpr uint32_t MOVE_RIGHT = 0x014CAC;
constexpr uint32_t ROLLING_SPEED = 0x014D32;
constexpr uint32_t AIR_CONTROL = 0x014E78;
constexpr uint32_t LEVEL_BOUNDS = 0x014F08;
constexpr uint32_t ROLL_START = 0x014F74;
constexpr uint32_t JUMP = 0x015002;
constexpr uint32_t JUMP_HEIGHT = 0x0150DA;
constexpr uint32_t FLIGHT_TEST = 0x01511C;
constexpr uint32_t CHARGED_ROLL = 0x0151FC;
constexpr uint32_t AIR_TERRAIN = 0x0153C2;
constexpr uint32_t LANDING = 0x01560C;
constexpr uint32_t LANDING_RESET = 0x015618;
constexpr uint32_t FLIGHT_CONTROL = 0x014822;
constexpr uint32_t CARRY_STEP = 0x0143BA;

// Standing on the floor site: the lower edge (y + 15) on the floor's top row 0x120.
constexpr uint16_t FLOOR_X = 0x180;
constexpr uint16_t FLOOR_Y = 0x120 - 1 - 15;

constexpr uint8_t HELD_UP = 0x01, HELD_DOWN = 0x02, HELD_LEFT = 0x04, HELD_RIGHT = 0x08;
constexpr uint8_t PRESS_A = 0x40, PRESS_B = 0x10, PRESS_C = 0x20;

// The image: the player fixture's (terrain, sine and arctangent, the lead's tables) and
// character 1's routine and movement-mode tables leading to the game's routines; every
// partner state leads to the game's own state routine.
inline void begin_image() {
    player::begin_image();
    player::offset_table(CHAR1_ROUTINE_TABLE,
                         {INIT, CONTROL, 0x01569C, 0x01578E, 0x0157E0, 0x0157F4, 0x015810});
    player::offset_table(CHAR1_MODE_TABLE, {GROUND_MODE, AIR_MODE, ROLL_MODE, JUMP_MODE});
    player::offset_table(PARTNER_STATE_TABLE,
                         {0x013A10, 0x013B26, 0x013BF8, 0x013D4A, 0x013F40, 0x013FC0, 0x013FC2, 0x013FFA, 0x01408A,
                          0x0140C6, 0x0140CE, 0x014106, 0x01414C, 0x0141F2, 0x01421C, 0x014254, 0x01425C, 0x014286});
}

inline void load_registers(uint32_t a0 = P2_A0) {
    A0 = a0;
    A4 = abs_w(P2_TOP_SPEED);
    A5 = abs_w(CAMERA_Y_OFFSET_DEFAULT);
    A6 = abs_w(P2_EFFECT_SLOT);
}

// Character 1's record as the init leaves it, at `slot`, standing on the floor site.
inline void place_char1(uint32_t slot) {
    for (uint32_t i = 0; i < 0x4A; i++) fixture_ram_write8(slot + i, 0);
    fixture_ram_write32(slot + OBJ_CODE, STAGE);
    fixture_ram_write8(slot + OBJ_ROUTINE, 2);
    fixture_ram_write8(slot + OBJ_RENDER_FLAGS, 0x84);
    fixture_ram_write16(slot + OBJ_PRIORITY, 0x0100);
    fixture_ram_write16(slot + OBJ_ART_TILE, 0x06A0);
    fixture_ram_write32(slot + OBJ_MAPPINGS, CHAR1_MAPPINGS);
    fixture_ram_write16(slot + OBJ_X, FLOOR_X);
    fixture_ram_write16(slot + OBJ_Y, FLOOR_Y);
    fixture_ram_write8(slot + OBJ_Y_RADIUS, 15);
    fixture_ram_write8(slot + OBJ_X_RADIUS, 9);
    fixture_ram_write8(slot + OBJ_DEFAULT_Y_RADIUS, 15);
    fixture_ram_write8(slot + OBJ_DEFAULT_X_RADIUS, 9);
    fixture_ram_write8(slot + OBJ_TOP_SOLID_BIT, 0x0C);
    fixture_ram_write8(slot + OBJ_SIDE_SOLID_BIT, 0x0D);
    fixture_ram_write8(slot + OBJ_FLIP_SPEED, 4);
    fixture_ram_write8(slot + OBJ_AIR_LEFT, 30);
    fixture_ram_write8(slot + OBJ_CHAR_ID, 1);
}

// After fixture_reset: the player fixture's RAM (lead in slot 0) and character 1 in slot 1
// with its normal speeds, the camera offset word at rest, registers loaded for slot 1.
inline void begin_ram() {
    player::begin_ram();
    place_char1(P2);
    fixture_ram_write16(P2_TOP_SPEED, 0x0600);
    fixture_ram_write16(P2_ACCELERATION, 0x000C);
    fixture_ram_write16(P2_DECELERATION, 0x0080);
    fixture_ram_write16(CAMERA_Y_OFFSET_DEFAULT, 0x60);
    load_registers();
}

// Image (with `image` added before the reset), reset with the sound driver running, RAM.
inline void begin(void (*image)() = nullptr) {
    begin_image();
    if (image) image();
    fixture_reset();
    g_voskodemu.z80_reset_held = 0;
    begin_ram();
}

// Character 1's pad (the logical pad its code reads).
inline void pad(uint8_t held, uint8_t press = 0) {
    fixture_ram_write8(CTRL_P2_HELD, held);
    fixture_ram_write8(CTRL_P2_HELD + 1, press);
}

inline uint8_t u8(uint32_t field) { return fixture_ram_read8(P2 + field); }
inline int16_t s16(uint32_t field) { return (int16_t)fixture_ram_read16(P2 + field); }
inline void set8(uint32_t field, uint8_t v) { fixture_ram_write8(P2 + field, v); }
inline void set16(uint32_t field, int32_t v) { fixture_ram_write16(P2 + field, (uint16_t)v); }
inline bool status_bit(int bit) { return (u8(OBJ_STATUS) >> bit) & 1; }
inline uint16_t camera_offset() { return fixture_ram_read16(CAMERA_Y_OFFSET_DEFAULT); }

// The driver's first sound-effect mailbox, cleared by the caller before the routine runs.
inline uint8_t& sound_effect() { return g_voskodemu.z80_ram[0x1C0B]; }

// Calls a routine with character 1's registers (slot 1 unless `a0` says otherwise) and
// expects the stack to balance.
inline fixture_call_result call(uint32_t routine, uint32_t a0 = P2_A0) {
    load_registers(a0);
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    return r;
}

}  // namespace char1
