// A small touch world for the touch tests: a ROM image with the size table, the two points
// tables and the sine and arctangent tables; the player in slot 0 standing still; objects
// put in chosen slots and registered in the touch list in the order the test gives.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "core/voskodemu.h"
#include "game/collision/ram.h"
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/game/objects/framework_fixture.h"
#include "tests/support/fixture.h"

// slot(n) and slot_a0(n) come from tests/game/objects/object_slots.h.
namespace touch {

constexpr uint32_t P1 = PLAYER_1;
constexpr uint32_t P1_A0 = 0xFFFFB000;
constexpr uint32_t P2 = PLAYER_2;
constexpr uint32_t P2_A0 = 0xFFFFB04A;

constexpr uint32_t SCAN = 0x00FF06;
constexpr uint32_t RESPONSE = 0x00FE8E;
constexpr uint32_t NARROW = 0x00FE6E;
constexpr uint32_t DEFLECTION = 0x01041E;
constexpr uint32_t HURT_REACTION = 0x01021E;
constexpr uint32_t HURT = 0x010294;
constexpr uint32_t KILL = 0x010366;
constexpr uint32_t SWEEP = 0x0104EA;
constexpr uint32_t SWEEP_DESTROY = 0x01052E;

// Touch classes.
constexpr uint8_t ENEMY = 0x00, ITEM = 0x40, HURTS = 0x80, SPECIAL = 0xC0;

// Sizes: index i has half width 2 i and half height i, except these.
constexpr uint8_t SIZE_POINT = 0;      // 0 x 0
constexpr uint8_t SIZE_BOX = 6;        // the item box, 12 x 6
constexpr uint8_t SIZE_8 = 8;          // 16 x 8
constexpr uint8_t SIZE_WIDE = 10;      // 20 x 10
constexpr uint16_t TOUCH_POINT_VALUES[4] = {10, 20, 50, 100};
constexpr uint16_t SWEEP_POINT_VALUES[4] = {11, 22, 55, 111};

constexpr uint32_t SFX_MAILBOX = 0x1C0B;

inline void begin() {
    fixture_rom_reset(0x20000);
    poke_sine_table();
    poke_atan_table();
    for (uint32_t i = 0; i < 57; i++) {
        fixture_rom_poke8(TOUCH_SIZES + 2 * i, (uint8_t)(2 * i));
        fixture_rom_poke8(TOUCH_SIZES + 2 * i + 1, (uint8_t)i);
    }
    for (uint32_t i = 0; i < 4; i++) {
        fixture_rom_poke16(TOUCH_POINTS + 2 * i, TOUCH_POINT_VALUES[i]);
        fixture_rom_poke16(SWEEP_POINTS + 2 * i, SWEEP_POINT_VALUES[i]);
    }
    fixture_reset();
    g_voskodemu.z80_reset_held = 0;
    g_voskodemu.z80_ram[SFX_MAILBOX] = 0;
    fixture_ram_write32(NEXT_EXTRA_LIFE_SCORE, 0x7FFFFFFF);
    fixture_ram_write32(P1 + OBJ_CODE, 0x010A94);
    fixture_ram_write8(P1 + OBJ_ROUTINE, 2);
    fixture_ram_write16(P1 + OBJ_X, 0x200);
    fixture_ram_write16(P1 + OBJ_Y, 0x200);
    fixture_ram_write8(P1 + OBJ_Y_RADIUS, 19);
    fixture_ram_write8(P1 + OBJ_X_RADIUS, 9);
    fixture_ram_write8(P1 + OBJ_DEFAULT_Y_RADIUS, 19);
    fixture_ram_write8(P1 + OBJ_DEFAULT_X_RADIUS, 9);
    fixture_ram_write16(P1 + OBJ_ART_TILE, 0x0680);
    A0 = P1_A0;
}

// An object in slot n at (x, y) with the flags byte, on screen, registered after the others.
inline void object(uint32_t n, uint16_t x, uint16_t y, uint8_t flags, bool registered = true) {
    uint32_t s = slot(n);
    fixture_ram_write32(s + OBJ_CODE, 0x030000 + n);
    fixture_ram_write8(s + OBJ_RENDER_FLAGS, 0x80);
    fixture_ram_write16(s + OBJ_X, x);
    fixture_ram_write16(s + OBJ_Y, y);
    fixture_ram_write8(s + OBJ_COLLISION_FLAGS, flags);
    if (!registered) return;
    uint16_t count = fixture_ram_read16(TOUCH_LIST);
    fixture_ram_write16(TOUCH_LIST + 2 + count, (uint16_t)s);
    fixture_ram_write16(TOUCH_LIST, (uint16_t)(count + 2));
}

inline uint8_t u8(uint32_t a) { return fixture_ram_read8(a); }
inline uint16_t u16(uint32_t a) { return fixture_ram_read16(a); }
inline int16_t s16(uint32_t a) { return (int16_t)fixture_ram_read16(a); }

// Calls a routine with A0 = the given player; A7 must balance.
inline fixture_call_result call(uint32_t routine, uint32_t a0 = P1_A0) {
    A0 = a0;
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    return r;
}

// The tester box of the scan.
inline fixture_call_result scan(uint16_t left, uint16_t top, uint16_t width, uint16_t height, uint32_t a0 = P1_A0) {
    D2 = left;
    D3 = top;
    D4 = width;
    D5 = height;
    return call(SCAN, a0);
}

inline uint8_t sound() { return g_voskodemu.z80_ram[SFX_MAILBOX]; }

}  // namespace touch
