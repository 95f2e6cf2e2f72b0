// Shared set-up of the level-mode tests: a synthetic image with the vertical-blank table,
// empty pattern-load lists, one small art block and empty level-data streams for every
// act, and a machine reset with pad 1 answered from a button mask. Test routines (objects
// and probes) go into the dispatch table at addresses the game leaves free.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/voskodemu.h"
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "runtime/glue.h"
#include "runtime/translated.h"
#include "tests/game/objects/test_routines.h"
#include "tests/game/system/vblank_test_util.h"
#include "tests/support/fixture.h"

namespace lvm {

constexpr uint32_t EMPTY_PLC_LIST = 0x092F00;       // count word 0xFFFF: no cue
constexpr uint32_t SMALL_ART = 0x0A0000;            // one module, an empty stream
constexpr uint32_t EMPTY_STREAM = 0x0A0100;         // LZ stream with no output
constexpr uint32_t ZERO_LAYOUT = 0x0A1000;          // 4 KB of zeros

// Level data entry of zone/act `za`: list ids, palette id and the four stream addresses.
inline uint32_t level_data_entry(uint16_t za) {
    return LEVEL_DATA_TABLE + (((za >> 8) & 0x1F) * 2 + (za & 1)) * 24;
}

inline void poke_level_data(uint16_t za, uint8_t list1, uint8_t list2, uint8_t palette, uint32_t art1,
                            uint32_t art2, uint32_t blocks1, uint32_t blocks2, uint32_t chunks1,
                            uint32_t chunks2) {
    uint32_t e = level_data_entry(za);
    fixture_rom_poke32(e + 0, (uint32_t)list1 << 24 | art1);
    fixture_rom_poke32(e + 4, (uint32_t)list2 << 24 | art2);
    fixture_rom_poke32(e + 8, (uint32_t)palette << 24 | blocks1);
    fixture_rom_poke32(e + 12, blocks2);
    fixture_rom_poke32(e + 16, chunks1);
    fixture_rom_poke32(e + 20, chunks2);
}

// An LZ stream of up to 8 literal bytes, then the end code.
inline std::vector<uint8_t> lz_literals(const std::vector<uint8_t>& bytes) {
    uint32_t n = (uint32_t)bytes.size();
    uint16_t descriptor = (uint16_t)(((1u << n) - 1) | (1u << (n + 1)));
    std::vector<uint8_t> s;
    s.push_back((uint8_t)descriptor);
    s.push_back((uint8_t)(descriptor >> 8));
    for (uint8_t b : bytes) s.push_back(b);
    for (int i = 0; i < 3; i++) s.push_back(0x00);
    return s;
}

inline void poke_bytes(uint32_t address, const std::vector<uint8_t>& bytes) {
    fixture_rom_poke_bytes(address, bytes.data(), (uint32_t)bytes.size());
}

// The image: vertical-blank routines (level work for 0x08, common work elsewhere), every
// pattern-load list empty, every act's level data pointing at the small art and the empty
// streams, every layout at the zero layout.
inline void build_level_rom() {
    fixture_rom_reset(0x200000);
    for (uint32_t value = 0; value < 0x40; value += 2) vbt::set_vint_entry(value, 0x00076E);
    vbt::set_vint_entry(0, 0x000606);
    vbt::set_vint_entry(0x08, 0x0007E0);
    fixture_rom_poke16(EMPTY_PLC_LIST, 0xFFFF);
    // The act item list's routine offsets (set-up, follow).
    fixture_rom_poke16(0x01CADA, 0x0004);
    fixture_rom_poke16(0x01CADC, 0x0046);
    fixture_rom_poke16(SMALL_ART, 0x1000);
    // The HUD writers' place values (the digit loops subtract them until they borrow).
    const uint32_t places[6] = {100000, 10000, 1000, 100, 10, 1};
    for (uint32_t i = 0; i < 6; i++) fixture_rom_poke32(0x00E040 + 4 * i, places[i]);
    poke_bytes(SMALL_ART + 2, lz_literals({}));
    poke_bytes(EMPTY_STREAM, lz_literals({}));
    // 24 zones: the pattern-load list table follows the level data table.
    for (uint32_t zone = 0; zone < 0x18; zone++)
        for (uint32_t act = 0; act < 2; act++) {
            uint16_t za = (uint16_t)(zone << 8 | act);
            poke_level_data(za, 0, 0, 0, SMALL_ART, SMALL_ART, EMPTY_STREAM, EMPTY_STREAM, EMPTY_STREAM,
                            EMPTY_STREAM);
            fixture_rom_poke32(LAYOUT_POINTER_TABLE + zone * 8 + act * 4, ZERO_LAYOUT);
        }
    for (uint32_t id = 0; id < 0x80; id++)
        fixture_rom_poke16(PLC_LIST_TABLE + 2 * id, (uint16_t)(EMPTY_PLC_LIST - PLC_LIST_TABLE));
}

// The machine as the vertical-blank tests reset it (pads answered from vbt::g_pad1_held,
// bits of the core's button ids, the display set up, the buffers filled), with a Z80
// program that stays put (DI; JR $) and out of reset, so that the sound mailbox keeps
// what the game writes into it.
inline void reset_level_machine() {
    vbt::reset_machine();
    g_voskodemu.z80_ram[0] = 0xF3;
    g_voskodemu.z80_ram[1] = 0x18;
    g_voskodemu.z80_ram[2] = 0xFE;
    m68k_write16(Z80_RESET, 0x0100);
}

inline void run_frame() {
    glue_reset_frame_sync();
    glue_run_game_frame();
    VoskODEmu_Iterate(&g_voskodemu);
    glue_service_vblank();
    glue_end_of_wall_frame();
}

}  // namespace lvm
