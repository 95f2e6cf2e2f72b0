// Shared set-up of the player-effect tests: a synthetic image with the tables these objects
// read, the machine reset with the Z80 running (so sound commands reach their mailboxes),
// object runs by code pointer with A7 checked, and a reader of the DMA queue's entries.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/voskodemu.h"
#include "game/common_objects/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace effects {

// A word table of offsets from its own address.
inline void offset_table(uint32_t table, std::initializer_list<uint32_t> targets) {
    uint32_t a = table;
    for (uint32_t t : targets) {
        fixture_rom_poke16(a, (uint16_t)(t - table));
        a += 2;
    }
}

// An animation table at `table` whose animation n shows mapping frame frame_of(n) for
// `duration` + 1 frames, over and over (scripts after the `count` offset words).
inline void loop_anims(uint32_t table, uint32_t count, uint8_t (*frame_of)(uint32_t), uint8_t duration = 0) {
    for (uint32_t n = 0; n < count; n++) {
        uint32_t script = table + 2 * count + 4 * n;
        fixture_rom_poke16(table + 2 * n, (uint16_t)(script - table));
        fixture_rom_poke8(script, duration);
        fixture_rom_poke8(script + 1, frame_of(n));
        fixture_rom_poke8(script + 2, 0xFF);
    }
}

// Machine reset on the image built so far, the Z80 out of reset, an empty DMA queue.
inline void reset_machine() {
    fixture_reset();
    g_voskodemu.z80_reset_held = 0;
    fixture_ram_write32(DMA_QUEUE_PTR, 0xFFFFFB00);
}

// The sound driver's mailboxes in Z80 RAM: music ($1C0A), effects ($1C0B).
inline uint8_t& z80_mailbox(uint32_t address) { return g_voskodemu.z80_ram[address & 0x1FFF]; }
constexpr uint32_t MUSIC_MAILBOX = 0x1C0A;
constexpr uint32_t SOUND_MAILBOX = 0x1C0B;

// Runs the object in `slot` once through its code pointer, as the object manager does.
inline void run_object(uint32_t slot) {
    A0 = 0xFF000000u | slot;
    uint32_t code = fixture_ram_read32(slot + OBJ_CODE);
    ASSERT_NE(code, 0u) << "slot is empty";
    fixture_call_result r = fixture_call(code);
    EXPECT_EQ(A7, r.a7_before);
}

// One queued DMA transfer, decoded from its control words.
struct dma_entry {
    uint32_t source;   // byte address
    uint32_t vram;     // byte address
    uint32_t words;
};
inline std::vector<dma_entry> dma_entries() {
    std::vector<dma_entry> out;
    uint32_t end = fixture_ram_read32(DMA_QUEUE_PTR) & 0xFFFFFF;
    for (uint32_t a = 0xFFFB00; a < end; a += 14) {
        uint32_t words = (fixture_ram_read16(a) & 0xFF) | (fixture_ram_read16(a + 2) & 0xFF) << 8;
        uint32_t source = ((fixture_ram_read16(a + 4) & 0xFF) | (fixture_ram_read16(a + 6) & 0xFF) << 8 |
                           (fixture_ram_read16(a + 8) & 0x7F) << 16) << 1;
        uint32_t cmd = fixture_ram_read32(a + 10);
        uint32_t vram = ((cmd >> 16) & 0x3FFF) | (cmd & 3) << 14;
        out.push_back({source, vram, words});
    }
    return out;
}

}  // namespace effects
