// Shared pieces of the ring-object tests: a synthetic image on the terrain fixture's level
// (empty unless a test lays blocks) with the true sine table, the free-slot count table,
// the scattered rings' two routine tables and a short pick-up sparkle script; the machine
// with the sound driver out of reset so the ring counters' sounds reach the Z80 mailboxes;
// and one object run for a slot with the slot counter D7 the object loop would give it.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "core/voskodemu.h"
#include "game/common_objects/ram.h"
#include "runtime/translated.h"
#include "tests/game/level/terrain_fixture.h"
#include "tests/game/objects/framework_fixture.h"
#include "tests/support/fixture.h"

namespace ring_objects {

constexpr uint32_t ADD_RING_P1 = 0x01A596;
constexpr uint32_t ADD_RING_P2 = 0x01A5F0;
constexpr uint32_t SCATTERED_RING = 0x01A64A;
constexpr uint32_t SCATTERED_RING_REVERSED = 0x01A662;
constexpr uint32_t SCATTERED_TABLE = 0x01A658;
constexpr uint32_t SCATTERED_TABLE_REVERSED = 0x01A670;
constexpr uint32_t PICKUP_SCRIPTS = 0x01A992;
constexpr uint32_t RING_MAPPINGS = 0x01A99A;
constexpr uint32_t ITEM_BOX = 0x01D566;
constexpr uint32_t ITEM_BOX_ROUTINES = 0x01D574;
constexpr uint32_t ITEM_BOX_SCRIPTS = 0x01DB3A;
constexpr uint32_t ITEM_BOX_MAPPINGS = 0x01DBA2;
constexpr uint32_t FREE_SLOT_COUNT_TABLE = 0x01BB16;   // read by the search for a free slot after A0

// Sparkle after a pick-up: frames 4, 5 and 6 for one frame each, then the next routine.
inline void poke_pickup_script() {
    fixture_rom_poke16(PICKUP_SCRIPTS, 2);
    const uint8_t script[] = {0, 4, 5, 6, 0xFC};
    fixture_rom_poke_bytes(PICKUP_SCRIPTS + 2, script, sizeof script);
}

// The routine tables: word offsets from each table to routines 0, 2, 4, 6 and 8.
inline void poke_scattered_tables() {
    const uint32_t normal[5] = {0x01A67A, 0x01A75C, 0x01A7C2, 0x01A7D6, 0x01A7E4};
    const uint32_t reversed[5] = {0x01A67A, 0x01A7E8, 0x01A7C2, 0x01A7D6, 0x01A7E4};
    for (uint32_t i = 0; i < 5; i++) {
        fixture_rom_poke16(SCATTERED_TABLE + 2 * i, (uint16_t)(normal[i] - SCATTERED_TABLE));
        fixture_rom_poke16(SCATTERED_TABLE_REVERSED + 2 * i, (uint16_t)(reversed[i] - SCATTERED_TABLE_REVERSED));
    }
}

// The item box's routine offsets (set-up, main, break) and its scripts: every subtype
// shows frames 1 and 2 for four frames each; script 0x0A breaks through frame 0x0C to the
// broken frame 0x0B and stays there.
inline void poke_item_box() {
    const uint32_t routines[3] = {0x01D57E, 0x01D5DC, 0x01D716};
    for (uint32_t i = 0; i < 3; i++)
        fixture_rom_poke16(ITEM_BOX_ROUTINES + 2 * i, (uint16_t)(routines[i] - ITEM_BOX_ROUTINES));
    const uint32_t whole = ITEM_BOX_SCRIPTS + 0x20, broken = ITEM_BOX_SCRIPTS + 0x30;
    for (uint32_t a = 0; a < 11; a++)
        fixture_rom_poke16(ITEM_BOX_SCRIPTS + 2 * a, (uint16_t)((a == 0x0A ? broken : whole) - ITEM_BOX_SCRIPTS));
    const uint8_t whole_script[] = {3, 1, 2, 0xFF};
    const uint8_t broken_script[] = {0, 0x0C, 0x0B, 0xFE, 1};
    fixture_rom_poke_bytes(whole, whole_script, sizeof whole_script);
    fixture_rom_poke_bytes(broken, broken_script, sizeof broken_script);
}

inline void begin_image() {
    terrain::begin_image();
    poke_sine_table();
    poke_scattered_tables();
    poke_pickup_script();
    poke_item_box();
    for (uint32_t k = 4; k <= 93; k++)
        fixture_rom_poke8(FREE_SLOT_COUNT_TABLE + (((93 - k) * 0x4A) >> 6), (uint8_t)(93 - k - 1));
}

// The machine on the image: level RAM of the terrain fixture, the Z80 running its driver,
// the camera's bottom limit far below everything the tests use.
inline void start_machine() {
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
    terrain::begin_ram();
    g_voskodemu.z80_reset_held = 0;
    fixture_ram_write16(CAMERA_MAX_Y, 0x0700);
}

// The last sound effect and the last music or driver command the Z80 was sent.
inline uint8_t sound_sent() { return g_voskodemu.z80_ram[0x1C0B]; }
inline uint8_t command_sent() { return g_voskodemu.z80_ram[0x1C0A]; }
inline void clear_mailboxes() {
    g_voskodemu.z80_ram[0x1C0B] = 0;
    g_voskodemu.z80_ram[0x1C0A] = 0;
}

// One run of slot n's code pointer as the object loop gives it (D7 = 109 - n); A7 must
// balance. An empty slot is not run.
inline void run_slot(uint32_t n) {
    uint32_t code = fixture_ram_read32(slot(n) + OBJ_CODE);
    if (code == 0) return;
    D7 = 109 - n;
    call_for_slot(code, n);
}
// One pass of the object loop over slots [first, past).
inline void run_slots(uint32_t first, uint32_t past) {
    for (uint32_t n = first; n < past; n++) run_slot(n);
}

inline uint16_t word(uint32_t n, uint32_t field) { return fixture_ram_read16(slot(n) + field); }
inline uint8_t byte(uint32_t n, uint32_t field) { return fixture_ram_read8(slot(n) + field); }
inline uint32_t code(uint32_t n) { return fixture_ram_read32(slot(n) + OBJ_CODE); }

}  // namespace ring_objects
