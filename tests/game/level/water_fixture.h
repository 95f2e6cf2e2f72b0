// Shared set-up of the water, current and slide tests: the level image with every act's
// water event sent to a bare return, a level layout whose rows lie at known addresses in
// work RAM, and the character slots.
#pragma once
#include <gtest/gtest.h>

#include "tests/game/level/level_mode_fixture.h"

namespace wfx {

constexpr uint32_t WATER_FRAME = 0x006C34;
constexpr uint32_t WATER_FRAME_TALL = 0x006CC4;
constexpr uint32_t WATER_MOVE = 0x006D6C;
constexpr uint32_t WATER_SETUP = 0x007892;
constexpr uint32_t WATER_PALETTES = 0x00796C;
constexpr uint32_t WATER_EVENT_OFFSETS = 0x006D9C;
constexpr uint32_t NO_WATER_EVENT = 0x006DDC;
constexpr uint32_t CURRENTS = 0x006F4A;
constexpr uint32_t SLIDES = 0x00714E;

// Layout row r starts at LAYOUT_ROW_BASE + r x 0x40 (chunk column c at + c).
constexpr uint32_t LAYOUT_ROW_BASE = 0xFF8100;
constexpr uint32_t LAYOUT_ROWS = 32;

// The act of zone z (0-15) and act bit a runs `routine` as its water event.
inline void set_water_event(uint32_t zone, uint32_t act, uint32_t routine) {
    fixture_rom_poke16(WATER_EVENT_OFFSETS + 4 * zone + 2 * (act & 1), (uint16_t)(routine - WATER_EVENT_OFFSETS));
}

// The level image, with a ROM poke step of the test before the machine reset.
template <typename Poke>
void start(Poke poke) {
    lvm::build_level_rom();
    for (uint32_t zone = 0; zone < 16; zone++)
        for (uint32_t act = 0; act < 2; act++) set_water_event(zone, act, NO_WATER_EVENT);
    poke();
    lvm::reset_level_machine();
    fixture_ram_write16(LAYOUT_ROW_MASK, 0x007C);
    for (uint32_t r = 0; r < LAYOUT_ROWS; r++)
        fixture_ram_write16(LAYOUT_FG_ROWS + 4 * r, (uint16_t)(LAYOUT_ROW_BASE + r * 0x40));
}
inline void start() {
    start([] {});
}

// The layout byte of the chunk that holds level pixel (x, y).
inline uint32_t chunk_at(uint16_t x, uint16_t y) {
    return LAYOUT_ROW_BASE + (uint32_t)(y >> 7) * 0x40 + (x >> 7);
}

// Calls a routine and checks that the stack is where it was.
inline void call(uint32_t address) {
    fixture_call_result r = fixture_call(address);
    EXPECT_EQ(A7, r.a7_before) << std::hex << "stack after 0x" << address;
    EXPECT_FALSE(r.unwound) << std::hex << "0x" << address;
}

inline void set_position(uint32_t slot, uint16_t x, uint16_t y) {
    fixture_ram_write16(slot + OBJ_X, x);
    fixture_ram_write16(slot + OBJ_Y, y);
}

}  // namespace wfx
