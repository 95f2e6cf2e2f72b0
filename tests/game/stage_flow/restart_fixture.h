// Shared set-up of the restart-point tests (level state, checkpoint posts, zone gates,
// end-of-play messages): an image with the sine table and the posts' animation scripts,
// the machine with a Z80 that keeps its mailboxes, a log of the sound effects written,
// and object slots addressed as the object run hands them over.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/stage_flow/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/game/level/level_mode_fixture.h"
#include "tests/game/objects/framework_fixture.h"
#include "tests/support/fixture.h"

namespace rsp {

constexpr uint32_t POST_CODE = 0x02CFA8;
constexpr uint32_t POST_ANIMATIONS = 0x02D338;
constexpr uint32_t POST_ROUTINES = 0x02CFB6;
constexpr uint32_t SFX_MAILBOX = 0xA01C0B;
constexpr uint32_t RESPAWN_BYTE = 0xFFFC10;            // a respawn table byte for the posts under test
constexpr uint32_t DISPLAY_LISTS = 0xFFAC00;

inline std::vector<uint8_t> g_sounds;
inline void record_sound(uint32_t address, uint8_t value, uint32_t) {
    if (address == SFX_MAILBOX) g_sounds.push_back(value);
}

// The image: sine table, the post's routine table, and the post's three animation scripts (a long delay, frames
// 0, 1 and 2 shown, each script repeating).
inline void build_image() {
    fixture_rom_reset(0x200000);
    poke_sine_table();
    // The post's routine table: set-up, waiting, passed, ball, zone gate.
    const uint32_t routines[5] = {0x02CFC0, 0x02D012, 0x02D0F8, 0x02D10A, 0x02D47E};
    for (uint32_t i = 0; i < 5; i++) fixture_rom_poke16(POST_ROUTINES + 2 * i, (uint16_t)(routines[i] - POST_ROUTINES));
    for (uint32_t i = 0; i < 3; i++) {
        fixture_rom_poke16(POST_ANIMATIONS + 2 * i, (uint16_t)(6 + 4 * i));
        const uint8_t script[4] = {0x7F, (uint8_t)i, 0xFF, 0};
        fixture_rom_poke_bytes(POST_ANIMATIONS + 6 + 4 * i, script, 4);
    }
}

inline void reset() {
    lvm::reset_level_machine();
    g_sounds.clear();
    g_mem_write_trace_fn = record_sound;
}
inline void end() { g_mem_write_trace_fn = nullptr; }

// Runs the object code in slot n as the object run would; A7 must balance.
inline void run_slot(uint32_t n) {
    A0 = slot_a0(n);
    uint32_t code = fixture_ram_read32(slot(n));
    fixture_call_result r = fixture_call(code);
    EXPECT_EQ(A7, r.a7_before);
}

// Whether slot n is listed for display (any priority).
inline bool displayed(uint32_t n) {
    for (uint32_t list = 0; list < 8; list++) {
        uint32_t base = DISPLAY_LISTS + 0x80 * list;
        uint16_t count = fixture_ram_read16(base);
        for (uint32_t i = 0; i < count / 2u; i++)
            if (fixture_ram_read16(base + 2 + 2 * i) == (slot(n) & 0xFFFF)) return true;
    }
    return false;
}

inline void clear_display_lists() {
    for (uint32_t list = 0; list < 8; list++) fixture_ram_write16(DISPLAY_LISTS + 0x80 * list, 0);
}

}  // namespace rsp
