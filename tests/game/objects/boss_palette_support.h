// Helpers of the boss-sequence and palette-effect tests: a machine on a synthetic image
// with the vertical-blank check out of the way and the Z80 bus free for the sound
// mailbox, object slots whose code pointer runs once per call (as the object run would
// call it), and palette words.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/voskodemu.h"
#include "game/objects/ram.h"
#include "runtime/translated.h"
#include "tests/game/objects/object_slots.h"
#include "tests/support/fixture.h"

// Starts a fresh machine on the image built so far (fixture_rom_reset and pokes first).
inline void effects_machine_reset() {
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
    g_voskodemu.z80_reset_held = 0;
}

// The music mailbox byte of the sound driver (Z80 RAM 0x1C0A).
inline uint8_t music_mailbox() { return g_voskodemu.z80_ram[0x1C0A]; }

// One run of the object in slot n: its code pointer called with A0 = the slot, as the
// object run calls it; the stack must balance.
inline void run_slot(uint32_t n) {
    A0 = slot_a0(n);
    fixture_call_result r = fixture_call(fixture_ram_read32(slot(n) + OBJ_CODE), 0x01AB04);
    EXPECT_EQ(A7, r.a7_before) << "object in slot " << n;
}

// Calls a routine by address with A0 = slot n; the stack must balance.
inline fixture_call_result call_with_slot(uint32_t routine, uint32_t n) {
    A0 = slot_a0(n);
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before) << std::hex << "routine " << routine;
    return r;
}

inline uint16_t colour(uint32_t index) { return fixture_ram_read16(PALETTE + 2 * index); }
inline void set_colour(uint32_t index, uint16_t value) { fixture_ram_write16(PALETTE + 2 * index, value); }
inline uint16_t target_colour(uint32_t index) { return fixture_ram_read16(PALETTE_TARGET + 2 * index); }
inline void set_target_colour(uint32_t index, uint16_t value) { fixture_ram_write16(PALETTE_TARGET + 2 * index, value); }

// Each component of the colour c (blue: high byte, mask 0x0E; green: low byte, 0xE0; red:
// low byte, 0x0E) moved one level toward the same component of t, only upward (raise) or
// only downward (lower); bits outside the components dropped.
inline uint16_t step_components(uint16_t c, uint16_t t, bool up) {
    const uint16_t masks[3] = {0x0E00, 0x00E0, 0x000E};
    const uint16_t levels[3] = {0x0200, 0x0020, 0x0002};
    uint16_t out = 0;
    for (int k = 0; k < 3; k++) {
        uint16_t v = c & masks[k], goal = t & masks[k];
        if (up && v < goal) v += levels[k];
        if (!up && v > goal) v -= levels[k];
        out |= v;
    }
    return out;
}
inline uint16_t raise_toward(uint16_t c, uint16_t t) { return step_components(c, t, true); }
inline uint16_t lower_toward(uint16_t c, uint16_t t) { return step_components(c, t, false); }
