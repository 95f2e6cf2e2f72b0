// Zone 0 act 1 events on a synthetic level: a layout whose row pointers lead to 128-byte
// rows (foreground rows 0-16, background rows 0-9), the registers the level's plane step
// passes, and the same layout as act 2's ROM layout for the act switch.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "runtime/cpu.h"
#include "tests/support/fixture.h"

namespace zone0 {

constexpr uint32_t ROM_SIZE = 0x400000;
constexpr uint32_t LAYOUT = 0xFF8000;
constexpr uint32_t FG_ROW_BASE = 0x8100;   // row n at $FF8100 + $80 n
constexpr uint32_t BG_ROW_BASE = 0x8A00;
constexpr uint32_t ACT2_LAYOUT_ROM = 0x0A0000;
constexpr uint32_t LAYOUT_TABLE = 0x09D5C0;  // ROM: layout address per zone and act

constexpr uint32_t fg_row(uint32_t n) { return 0xFF0000 + FG_ROW_BASE + 0x80 * n; }
constexpr uint32_t bg_row(uint32_t n) { return 0xFF0000 + BG_ROW_BASE + 0x80 * n; }

// The layout's row-pointer words, written through `poke16` (RAM or ROM image).
template <typename Poke16> void layout_pointers(uint32_t base, Poke16 poke16) {
    for (uint32_t n = 0; n < 17; n++) poke16(base + 8 + 4 * n, (uint16_t)(FG_ROW_BASE + 0x80 * n));
    for (uint32_t n = 0; n < 10; n++) poke16(base + 10 + 4 * n, (uint16_t)(BG_ROW_BASE + 0x80 * n));
}

// A zero image of 4 MB (the act 2 data lies at 0x3Bxxxx), the machine reset, the layout in
// RAM, and the registers of a foreground call.
inline void begin() {
    fixture_rom_reset(ROM_SIZE);
    fixture_reset();
    layout_pointers(LAYOUT, [](uint32_t a, uint16_t v) { fixture_ram_write16(a, v); });
    g_cpu.A[0] = 0xFFF100;
    g_cpu.A[2] = 0xFF9000;
    g_cpu.A[3] = 0xFF8008;
    g_cpu.D[7] = 0xC000;
}

// The registers of a background call.
inline void background_registers() {
    g_cpu.A[0] = 0xFFF100;
    g_cpu.A[2] = 0xFF9000;
    g_cpu.A[3] = 0xFF800A;
    g_cpu.D[7] = 0xE000;
}

// Calls a routine and checks that the stack is as before.
inline fixture_call_result call(uint32_t address) {
    fixture_call_result r = fixture_call(address);
    EXPECT_EQ(g_cpu.A[7], r.a7_before) << std::hex << "A7 after 0x" << address;
    return r;
}

}  // namespace zone0
