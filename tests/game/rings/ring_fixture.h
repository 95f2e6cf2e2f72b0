// Fixture of the ring tests: a synthetic image with ring layouts written by the test (the
// sentinel entry, the rings, the terminator) and the layout index pointing at them, eight
// recognisable one-sprite ring frames, and the machine with the Z80 out of reset, so that
// the ring counter the collection jumps to runs whole, sound included: a test sees one
// count of the level's ring total per collected ring.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/voskodemu.h"
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/rings/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace rings {

constexpr uint32_t ROM_SIZE = 0x200000;
constexpr uint32_t LAYOUT_A = 0x100000;   // the tests' layouts
constexpr uint32_t LAYOUT_B = 0x110000;
constexpr uint32_t COLLECT = 0x00EA20;
constexpr uint32_t MANAGER = 0x00E8AA;
constexpr uint32_t DRAW = 0x00EB86;

struct Ring {
    uint16_t x, y;
};

// Frame f of the ring sprites: y offset -8, size 0x05, tile 0xA000 + f, x offset -4 + f.
inline uint16_t frame_tile(uint32_t f) { return (uint16_t)(0xA000 + f); }
inline void poke_frames() {
    for (uint32_t f = 0; f < 8; f++) {
        uint32_t a = RING_SPRITE_TABLE + 8 * f;
        fixture_rom_poke16(a, 0xFFF8);
        fixture_rom_poke16(a + 2, 0x0005);
        fixture_rom_poke16(a + 4, frame_tile(f));
        fixture_rom_poke16(a + 6, (uint16_t)(-4 + (int)f));
    }
}

// The layout at `at`: sentinel (0, 0), the rings, the terminator (0xFFFF, 0xFFFF).
inline void poke_layout(uint32_t at, const std::vector<Ring>& list) {
    fixture_rom_poke32(at, 0);
    for (uint32_t i = 0; i < list.size(); i++) {
        fixture_rom_poke16(at + 4 + 4 * i, list[i].x);
        fixture_rom_poke16(at + 6 + 4 * i, list[i].y);
    }
    fixture_rom_poke32(at + 4 + 4 * (uint32_t)list.size(), 0xFFFFFFFF);
}
inline void set_layout(uint16_t zone_act, uint32_t layout) {
    fixture_rom_poke32(RING_LAYOUT_INDEX + 8 * (zone_act >> 8) + 4 * (zone_act & 1), layout);
}

// Layout entry i (0 = the sentinel) and its status word in either table.
inline uint32_t entry(uint32_t layout, uint32_t i) { return layout + 4 * i; }
inline int index_of(uint32_t pointer, uint32_t layout) { return (int)(pointer - layout) / 4; }
inline uint32_t status(uint32_t i, bool vertical = false) {
    return (vertical ? RING_STATUS_TABLE_VERT : RING_STATUS_TABLE) + 2 * i;
}

// Rings the counter took since the machine started: the level's ring total, which starts
// at 0 and grows by one per counted ring.
inline uint32_t rings_counted() { return fixture_ram_read16(RINGS_COLLECTED_P1); }
// The last sound effect asked for (the ring counter's 0x33), in the driver's first slot.
inline uint8_t sound_requested() { return g_voskodemu.z80_ram[0x1C0B]; }

// The manager's routine offsets: load, follow camera_x, follow camera_y.
inline void poke_manager_routines() {
    fixture_rom_poke16(RING_MANAGER_ROUTINES, 0x00E8BE - RING_MANAGER_ROUTINES);
    fixture_rom_poke16(RING_MANAGER_ROUTINES + 2, 0x00E942 - RING_MANAGER_ROUTINES);
    fixture_rom_poke16(RING_MANAGER_ROUTINES + 4, 0x00E9CA - RING_MANAGER_ROUTINES);
}

// A new image: the manager's routine offsets and the ring frames, then what the test adds.
inline void begin_rom() {
    fixture_rom_reset(ROM_SIZE);
    poke_manager_routines();
    poke_frames();
}

// The machine on the image, the Z80 running its driver with the bus free.
inline void start_machine() {
    fixture_reset();
    g_voskodemu.z80_reset_held = 0;
}

// The window placed by hand over entries [first, past) of a layout.
inline void put_window(uint32_t layout, uint32_t first, uint32_t past, bool vertical = false) {
    fixture_ram_write32(RING_LAYOUT_LEFT, entry(layout, first));
    fixture_ram_write32(RING_LAYOUT_RIGHT, entry(layout, past));
    fixture_ram_write16(RING_STATUS_LEFT, (uint16_t)status(first, vertical));
}

inline uint16_t sparkle_count() { return fixture_ram_read16(RING_SPARKLE_LIST); }
inline uint16_t sparkle_slot(uint32_t n) { return fixture_ram_read16(RING_SPARKLE_SLOTS + 2 * n); }

// Fills [from, to) with a word and tells whether it is still there.
inline void fill_words(uint32_t from, uint32_t to, uint16_t value) {
    for (uint32_t a = from; a < to; a += 2) fixture_ram_write16(a, value);
}
inline bool words_kept(uint32_t from, uint32_t to, uint16_t value) {
    for (uint32_t a = from; a < to; a += 2)
        if (fixture_ram_read16(a) != value) return false;
    return true;
}

}  // namespace rings
