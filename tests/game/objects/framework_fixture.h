// Shared pieces of the framework-library tests: the ROM tables that the geometry
// routines read through the system services (the sine table of the sine/cosine lookup
// and the octant table of the arctangent, filled with true values so that tests can
// reason in angles), the test for a routine of another subsystem that the program does
// not define yet, and a call of a routine for an object slot with the stack checked.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "runtime/dispatch.h"
#include "runtime/translated.h"
#include "tests/game/objects/object_slots.h"
#include "tests/support/fixture.h"

constexpr uint32_t SINE_TABLE_ROM = 0x001D64;          // 320 words: sine of 0..255, then 64 more for the cosine
constexpr uint32_t ATAN_TABLE_ROM = 0x002040;          // 257 bytes: octant angle of ratio k / 256

// The sine word (0x100 = 1.0) of angle k, as the table holds it: exact at the quarter turns.
inline int16_t sine_value(uint32_t k) { return (int16_t)std::lround(std::sin(2.0 * M_PI * (double)k / 256.0) * 256.0); }
inline int16_t table_sine(uint8_t a) { return sine_value(a); }
inline int16_t table_cosine(uint8_t a) { return sine_value((uint8_t)(a + 0x40)); }

// Sine words for the angles 0..319.
inline void poke_sine_table() {
    for (uint32_t k = 0; k < 320; k++) fixture_rom_poke16(SINE_TABLE_ROM + 2 * k, (uint16_t)sine_value(k));
}

// atan(k / 256) in 256ths of a turn: 0 for k = 0, $20 for k = 256.
inline void poke_atan_table() {
    for (uint32_t k = 0; k <= 256; k++) {
        double v = std::atan((double)k / 256.0) * 128.0 / M_PI;
        fixture_rom_poke8(ATAN_TABLE_ROM + k, (uint8_t)std::lround(v));
    }
}

// Whether the program's own dispatch table has a routine at `address`.
inline bool program_defines(uint32_t address) {
    const dispatch_entry* t = game_dispatch_table();
    for (uint32_t i = 0; i < game_dispatch_table_size(); i++)
        if (t[i].addr == address) return true;
    return false;
}

// Calls `routine` with A0 = slot n's address, as the object run would; A7 must balance.
inline fixture_call_result call_for_slot(uint32_t routine, uint32_t n) {
    A0 = slot_a0(n);
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    return r;
}
