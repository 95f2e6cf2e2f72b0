// Shared set-up of the countdown screen tests: a synthetic image with the screen's ROM
// tables (routine tables, poses, icon places and frame pairs, scripts, small tile streams
// for its art), object passes run by hand, and probes put into the dispatch table in place
// of (or beside) routines the screen calls by address.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/voskodemu.h"
#include "game/screens/countdown/ram.h"
#include "game/system/ram.h"
#include "runtime/dispatch.h"
#include "runtime/game_ram.h"
#include "runtime/glue.h"
#include "runtime/translated.h"
#include "tests/game/system/stream_builders.h"
#include "tests/game/system/vblank_test_util.h"
#include "tests/support/fixture.h"

namespace cdt {

constexpr uint32_t MODE_TABLE = 0x0004C6;
constexpr uint32_t LEAD1_ROUTINES = 0x05C5A2;
constexpr uint32_t LEAD1_POSES = 0x05C622;
constexpr uint32_t LEAD2_ROUTINES = 0x05C67A;
constexpr uint32_t SECOND_ROUTINES = 0x05C7AA;
constexpr uint32_t RUNNER_ROUTINES = 0x05C8E2;
constexpr uint32_t ICON_X_TABLE = 0x05CB58;
constexpr uint32_t ICON_OVERLAY_LIST = 0x05CB88;
constexpr uint32_t ICON_FRAME_PAIRS = 0x05CB8E;
constexpr uint32_t RUNNER_SCRIPT = 0x05CBB4;
constexpr uint32_t OVERLAY_SCRIPT = 0x05CBBB;
constexpr uint32_t SINGLE_FIGURE_SCRIPT = 0x05CBC0;
constexpr uint32_t LEAD2_WAIT_SCRIPT = 0x05CBC5;
constexpr uint32_t COUNTDOWN_PALETTE = 0x05CBCA;
constexpr uint32_t PAIR_BYTES = 0x0A0000;            // the frame pairs the table points at
constexpr uint32_t FREE_SLOT_COUNTS = 0x01BB16;      // ROM bytes read by the free-slot search
constexpr uint32_t SPRITE_LISTS = 0xFFAC00;          // eight display lists of 0x80 bytes

inline uint32_t slot(uint32_t n) { return OBJECT_SLOTS + n * OBJECT_SLOT_SIZE; }

// Lead figure 1's poses 1-4: (mapping frame, x-flip flag).
constexpr uint8_t POSES[4][2] = {{0x60, 1}, {0x61, 0}, {0x62, 7}, {0x63, 0}};

// Icon frame pair of player mode m: (0x10 + 2m, 0x11 + 2m).
inline uint8_t icon_frame(uint32_t mode, bool bit4) { return (uint8_t)(0x10 + 2 * mode + (bit4 ? 1 : 0)); }
inline uint16_t icon_x(uint32_t index) { return (uint16_t)(0x0E0 + 0x12 * index); }

inline void poke_offsets(uint32_t base, std::initializer_list<uint32_t> targets) {
    uint32_t i = 0;
    for (uint32_t t : targets) fixture_rom_poke16(base + 2 * i++, (uint16_t)(t - base));
}

inline void poke_bytes(uint32_t address, std::initializer_list<uint8_t> bytes) {
    uint32_t i = 0;
    for (uint8_t b : bytes) fixture_rom_poke8(address + i++, b);
}

// One tile of zero pixels, for each art block the set-up decompresses.
inline void poke_small_art(uint32_t address) {
    std::vector<TileSymbol> symbols(8, TileSymbol{0, 0, 0});
    TileStream s = tile_encode({{0x0, 7, 1, 0x0}}, symbols, 1, false);
    fixture_rom_poke_bytes(address, s.bytes.data(), (uint32_t)s.bytes.size());
}

// The image: vertical-blank routines (common work and the screen timer), every game mode
// waiting for the vertical blank, and the screen's tables.
inline void build_rom() {
    fixture_rom_reset(0x200000);
    for (uint32_t value = 0; value < 0x40; value += 2) vbt::set_vint_entry(value, 0x00076E);
    vbt::set_vint_entry(0, 0x000606);
    for (uint32_t e = 0; e < 32; e++) fixture_rom_poke32(MODE_TABLE + 4 * e, 0x001D18);
    // The free-slot search after slot k looks at the slots up to slot 93.
    for (uint32_t k = 4; k <= 93; k++)
        fixture_rom_poke8(FREE_SLOT_COUNTS + (((93 - k) * OBJECT_SLOT_SIZE) >> 6), (uint8_t)(93 - k - 1));
    poke_offsets(LEAD1_ROUTINES, {0x05C5AC, 0x05C5D0, 0x05C62C, 0x05C642, 0x05C65E});
    poke_offsets(LEAD2_ROUTINES, {0x05C684, 0x05C6B6, 0x05C6E0, 0x05C6F4, 0x05C716});
    poke_offsets(SECOND_ROUTINES, {0x05C7B2, 0x05C7E2, 0x05C802, 0x05C814});
    poke_offsets(RUNNER_ROUTINES, {0x05C8EA, 0x05C91E, 0x05C932, 0x05C970});
    for (uint32_t k = 0; k < 4; k++) {
        fixture_rom_poke8(LEAD1_POSES + 2 + 2 * k, POSES[k][0]);
        fixture_rom_poke8(LEAD1_POSES + 3 + 2 * k, POSES[k][1]);
    }
    for (uint32_t i = 0; i < 9; i++) fixture_rom_poke16(ICON_X_TABLE + 2 * i, icon_x(i));
    fixture_rom_poke16(ICON_OVERLAY_LIST, 0);
    fixture_rom_poke32(ICON_OVERLAY_LIST + 2, 0x05CA78);
    for (uint32_t m = 0; m < 4; m++) {
        fixture_rom_poke32(ICON_FRAME_PAIRS + 4 * m, PAIR_BYTES + 2 * m);
        fixture_rom_poke8(PAIR_BYTES + 2 * m, icon_frame(m, false));
        fixture_rom_poke8(PAIR_BYTES + 2 * m + 1, icon_frame(m, true));
    }
    // One-byte scripts: delay, frames, 0xFC restart (the 0xFF forms see 0xFC as a frame).
    poke_bytes(RUNNER_SCRIPT, {0, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35});
    poke_bytes(OVERLAY_SCRIPT, {0, 0x20, 0x21, 0x22, 0xFC});
    poke_bytes(SINGLE_FIGURE_SCRIPT, {0, 0x50, 0x51, 0x52, 0xFC});
    poke_bytes(LEAD2_WAIT_SCRIPT, {0, 0x40, 0x41, 0x42, 0x43});
    for (uint32_t c = 0; c < 64; c++) fixture_rom_poke16(COUNTDOWN_PALETTE + 2 * c, (uint16_t)((c * 0x22) & 0x0EEE));
    for (uint32_t art : {0x05D788u, 0x0DDE34u, 0x05CD66u, 0x05D3C6u}) poke_small_art(art);
}

// ---- Object passes by hand --------------------------------------------------------------------

// The machine for object passes: the vertical-blank tests' reset, no vertical blank
// during the calls.
inline void reset_objects() {
    vbt::reset_machine();
    g_vblank_threshold = 0xFFFFFFFFu;
}

// The countdown controller in slot 3, found through event_object_slot.
inline void place_controller() {
    fixture_ram_write32(slot(3), 0x05C4D6);
    fixture_ram_write16(EVENT_OBJECT_SLOT, (uint16_t)slot(3));
}

// Is the slot in one of the display lists?
inline bool displayed(uint32_t address) {
    for (uint32_t list = 0; list < 8; list++) {
        uint32_t base = SPRITE_LISTS + 0x80 * list;
        uint16_t bytes = fixture_ram_read16(base);
        for (uint32_t i = 0; i < bytes; i += 2)
            if (fixture_ram_read16(base + 2 + i) == (uint16_t)address) return true;
    }
    return false;
}

// One frame of the screen's objects: the pads' press bytes for this frame, the object
// run (the display lists are looked at by `look` before the sprite table is built from
// them and clears them), then the frame counter.
template <typename Look>
inline void pass(uint8_t press1, uint8_t press2, Look look) {
    fixture_ram_write8(JOY_PRESS, press1);
    fixture_ram_write8(JOY2_PRESS, press2);
    uint32_t a7 = A7;
    fixture_call(0x01AADA);
    EXPECT_EQ(A7, a7) << "the object pass keeps A7";
    look();
    fixture_call(0x01AD20);
    fixture_ram_write32(INTERNAL_FRAME, fixture_ram_read32(INTERNAL_FRAME) + 1);
}
inline void pass(uint8_t press1 = 0, uint8_t press2 = 0) {
    pass(press1, press2, [] {});
}

inline VDP_State& vdp() { return g_voskodemu.vdp.state; }
inline uint16_t vram_word(uint32_t a) { return vbt::vram_word(a); }

// ---- Probes in the dispatch table ------------------------------------------------------------

// The program's table with the given routines put in: an address the program has is
// replaced, any other is added.
inline void install_probes(std::vector<dispatch_entry>& table, std::initializer_list<dispatch_entry> probes) {
    const dispatch_entry* program = game_dispatch_table();
    table.assign(program, program + game_dispatch_table_size());
    for (const dispatch_entry& p : probes) {
        auto same = std::find_if(table.begin(), table.end(), [&](const dispatch_entry& e) { return e.addr == p.addr; });
        if (same != table.end()) *same = p;
        else table.push_back(p);
    }
    std::sort(table.begin(), table.end(), [](const dispatch_entry& a, const dispatch_entry& b) { return a.addr < b.addr; });
    table.push_back({0, nullptr});
    recomp_set_dispatch_table(table.data(), (uint32_t)table.size() - 1);
}

inline void restore_program_table() {
    recomp_set_dispatch_table(game_dispatch_table(), game_dispatch_table_size());
}

}  // namespace cdt
