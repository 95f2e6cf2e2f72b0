// The ground tests' world: the lead character of tests/game/players/player_fixture.h on the
// synthetic terrain (the four probe sites: a floor, a ceiling, a left and a right wall, with
// the sine table in the image), with the sound driver out of reset so the effect mailbox
// answers, plus the pad, the fields and the calls the ground movement tests use.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "core/voskodemu.h"
#include "game/objects/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "tests/game/players/player_fixture.h"

namespace ground {

constexpr uint32_t SLOT = player::P1;
constexpr uint32_t SLOT_A0 = player::P1_A0;
constexpr uint32_t EFFECT = P1_EFFECT_SLOT;

constexpr uint8_t HELD_UP = 0x01, HELD_DOWN = 0x02, HELD_LEFT = 0x04, HELD_RIGHT = 0x08;
constexpr uint8_t PRESS_A = 0x40, PRESS_B = 0x10, PRESS_C = 0x20;

inline void load_registers() { player::load_registers(); }

// `image`, when given, adds to the image before the machine reset. The player stands on
// the floor site until a test places it.
inline void begin(void (*image)() = nullptr) {
    player::begin_image();
    if (image) image();
    fixture_reset();
    g_voskodemu.z80_reset_held = 0;
    player::begin_ram();
}

// The player's pixel position (sub-pixels cleared).
inline void place(uint16_t x, uint16_t y) {
    fixture_ram_write32(SLOT + OBJ_X, (uint32_t)x << 16);
    fixture_ram_write32(SLOT + OBJ_Y, (uint32_t)y << 16);
}
inline void pad(uint8_t held, uint8_t press = 0) {
    fixture_ram_write8(CTRL_P1_HELD, held);
    fixture_ram_write8(CTRL_P1_PRESS, press);
}

inline int16_t s16(uint32_t address) { return (int16_t)fixture_ram_read16(address); }
inline int16_t ground_vel() { return s16(SLOT + OBJ_GROUND_VEL); }
inline int16_t xvel() { return s16(SLOT + OBJ_XVEL); }
inline int16_t yvel() { return s16(SLOT + OBJ_YVEL); }
inline uint8_t status() { return fixture_ram_read8(SLOT + OBJ_STATUS); }
inline uint8_t anim() { return fixture_ram_read8(SLOT + OBJ_ANIM); }
inline uint16_t camera_offset() { return fixture_ram_read16(CAMERA_Y_OFFSET); }
inline void set_ground_vel(int16_t v) { fixture_ram_write16(SLOT + OBJ_GROUND_VEL, (uint16_t)v); }

// The effect mailbox of the sound driver (cleared by the caller before the routine runs).
inline uint8_t& sound_mailbox() { return g_voskodemu.z80_ram[0x1C0B]; }

// Calls a routine as a JSR from outside with the player's registers and expects it to
// return normally with the stack balanced.
inline void call(uint32_t routine) {
    load_registers();
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_FALSE(r.unwound);
}

}  // namespace ground
