// Zone 6 act 1 on a synthetic level: a foreground layout of 24 rows of 0x100 bytes, each
// byte distinct enough to show a misplaced copy, with the row-pointer list at $FF8008 and
// A0, A2, A3 and D7 as the act's foreground routines have them, plane A's band widths; the ROM image is handed over by the
// test's `rom` callback before the machine reset.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/voskodemu.h"
#include "runtime/cpu.h"
#include "tests/support/fixture.h"

namespace zone6 {

constexpr uint32_t ROW_LENGTH = 0x100;
constexpr uint32_t ROWS = 24;
constexpr uint32_t ROW0 = 0xFF8200;
constexpr uint32_t EVENT_SCRATCH_F = 0xFFEED2;
constexpr uint32_t EVENT_SCRATCH_G = 0xFFEED4;

constexpr uint32_t row(uint32_t n) { return ROW0 + ROW_LENGTH * n; }

template <typename Rom> void begin(Rom rom) {
    fixture_rom_reset(0x400000);
    // Plane A's vertical bands: eleven of 0x100 pixels, the last one to the level's end.
    for (uint32_t i = 0; i < 12; i++) fixture_rom_poke16(0x23E598 + 2 * i, i < 11 ? 0x0100 : 0x7F00);
    rom();
    fixture_reset();
    g_voskodemu.z80_reset_held = 0;
    fixture_ram_write16(0xFF8000, ROW_LENGTH);
    for (uint32_t n = 0; n < ROWS; n++) fixture_ram_write16(0xFF8008 + 4 * n, (uint16_t)row(n));
    for (uint32_t n = 0; n < ROWS; n++)
        for (uint32_t c = 0; c < ROW_LENGTH; c++) fixture_ram_write8(row(n) + c, (uint8_t)(n * 37 + c * 3 + 1));
    g_cpu.A[0] = 0xFFF100;
    g_cpu.A[2] = 0xFF9000;
    g_cpu.A[3] = 0xFF8008;
    g_cpu.D[7] = 0xC000;
}

inline std::vector<uint8_t> layout() {
    std::vector<uint8_t> v;
    for (uint32_t a = row(0); a < row(ROWS); a++) v.push_back(fixture_ram_read8(a));
    return v;
}

// Block 3 replaced for good, applied to a layout copy: its 12 rows of 4 bytes at column
// 0x74 cleared, then the top three rows of column 0x98 copied to its bottom three rows.
inline void replace_block3(std::vector<uint8_t>& v) {
    for (uint32_t r = 0; r < 12; r++)
        for (uint32_t i = 0; i < 4; i++) v[r * ROW_LENGTH + 0x74 + i] = 0;
    for (uint32_t r = 0; r < 3; r++)
        for (uint32_t i = 0; i < 4; i++) v[(9 + r) * ROW_LENGTH + 0x74 + i] = v[r * ROW_LENGTH + 0x98 + i];
}

inline uint8_t& sound_mailbox() { return g_voskodemu.z80_ram[0x1C0B]; }

// Calls a routine and checks that the stack is as before.
inline fixture_call_result call(uint32_t address) {
    fixture_call_result r = fixture_call(address);
    EXPECT_EQ(g_cpu.A[7], r.a7_before) << std::hex << "A7 after 0x" << address;
    return r;
}

}  // namespace zone6
