// The air tests' world: the player fixture's lead character on the synthetic terrain (the
// four probe sites, true sine and arctangent tables) with shapes of chosen angles added,
// and a few short ways to place the player, read its fields and call a routine.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "game/objects/ram.h"
#include "game/system/ram.h"
#include "tests/game/players/player_fixture.h"

namespace air {

constexpr uint32_t SLOT = player::P1;             // slot 0 as the tests read it

// Shapes of the air tests (full blocks with a real angle, and a floor 15 high).
constexpr uint8_t FLAT_00 = 0x20;                 // full, angle 0x00
constexpr uint8_t FLAT_15 = 0x21;                 // columns 15 high (top row 1 below the block's), angle 0x00

// The full block shape 0x40 + n, of the n-th angle given to begin().
inline uint8_t angled(uint8_t n) { return (uint8_t)(0x40 + n); }

// Image (the player fixture's, the shapes above and the angled ones),
// reset with the sound driver running, and the player fixture's RAM: slot 0 standing on the
// floor site with its standing radii, first layer, normal speeds, registers loaded.
inline void begin(std::initializer_list<uint8_t> angles = {}) {
    player::begin_image();
    terrain::flat_shape(FLAT_00, 0x00, 16, 16);
    terrain::flat_shape(FLAT_15, 0x00, 15, 16);
    uint8_t n = 0;
    for (uint8_t a : angles) terrain::flat_shape(angled(n++), a, 16, 16);
    fixture_reset();
    g_voskodemu.z80_reset_held = 0;
    player::begin_ram();
}

inline void place(uint16_t x, uint16_t y, int16_t xvel = 0, int16_t yvel = 0) {
    fixture_ram_write16(SLOT + OBJ_X, x);
    fixture_ram_write16(SLOT + OBJ_Y, y);
    fixture_ram_write16(SLOT + OBJ_XVEL, (uint16_t)xvel);
    fixture_ram_write16(SLOT + OBJ_YVEL, (uint16_t)yvel);
}

inline uint8_t u8(uint32_t field) { return fixture_ram_read8(SLOT + field); }
inline int16_t s16(uint32_t field) { return (int16_t)fixture_ram_read16(SLOT + field); }
inline bool status_bit(int bit) { return (u8(OBJ_STATUS) >> bit) & 1; }

// The first sound-effect slot of the driver's mailbox.
inline uint8_t sound_effect() { return player::z80_mailbox(SOUND_MAILBOX_SFX1); }

// Calls a routine of the player with A0 = slot 0; A7 must balance.
inline fixture_call_result call(uint32_t routine) {
    A0 = player::P1_A0;
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    return r;
}

}  // namespace air
