// Character 1's animation tests: scripts and frame lists written into a synthetic image, the
// animated object in slot 1 with the object whose velocity the direction animation follows
// in slot 0, and calls with A7 checked (through the art queue fixture).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "game/partner/ram.h"
#include "tests/game/players/art_queue_fixture.h"

namespace c1anim_fx {

constexpr uint32_t SLOT = 0xFFB04A, SLOT_A0 = 0xFFFFB04A, OTHER = 0xFFFFB000;

inline void bytes(uint32_t at, std::initializer_list<uint8_t> b) {
    for (uint8_t v : b) fixture_rom_poke8(at++, v);
}

// A script table at `table` whose animation n is the n-th script, the scripts 0x10 bytes
// apart from `area`.
inline void script_table(uint32_t table, uint32_t area, std::initializer_list<std::initializer_list<uint8_t>> scripts) {
    uint32_t n = 0;
    for (const auto& s : scripts) {
        fixture_rom_poke16(table + 2 * n, (uint16_t)(area + 0x10 * n - table));
        bytes(area + 0x10 * n, s);
        n++;
    }
}

// Resets the machine on the image built so far, empties the DMA queue and starts `anim`
// in slot 1 (a new animation: prev_anim differs).
inline void start(uint8_t anim) {
    fixture_reset();
    art_fx::empty_queue();
    fixture_ram_write8(SLOT + OBJ_ANIM, anim);
    fixture_ram_write8(SLOT + OBJ_PREV_ANIM, 0x7F);
    fixture_ram_write8(SLOT + OBJ_RENDER_FLAGS, 0x84);
}

inline uint8_t get(uint32_t off) { return fixture_ram_read8(SLOT + off); }
inline void set(uint32_t off, uint8_t v) { fixture_ram_write8(SLOT + off, v); }
inline void set_speed(int16_t v) { fixture_ram_write16(SLOT + OBJ_GROUND_VEL, (uint16_t)v); }
inline uint8_t flips() { return get(OBJ_RENDER_FLAGS) & 3; }

inline void step(uint32_t routine) {
    A2 = OTHER;
    art_fx::call_with(routine, SLOT_A0);
}

}  // namespace c1anim_fx
