// Shared set-up of the animated-art tests: a synthetic 4 MB image (the art and tables that
// a test needs are poked into it), an empty DMA queue, running a routine by address with
// its stack checked, and the queued VRAM transfers read back from the queue's entries.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace art {

// An act script that runs no entries, for members whose own work is under test.
constexpr uint32_t NO_SCRIPT = 0x3F0000;

struct Transfer {
    uint32_t source;   // bytes (work RAM as $FFxxxx)
    uint32_t vram;     // bytes
    uint32_t words;
    bool operator==(const Transfer& o) const { return source == o.source && vram == o.vram && words == o.words; }
};

inline std::ostream& operator<<(std::ostream& os, const Transfer& t) {
    return os << std::hex << "{src $" << t.source << ", vram $" << t.vram << ", $" << t.words << " words}";
}

// A new image: 4 MB of zeros with a count word of -1 at NO_SCRIPT.
inline void new_rom() {
    fixture_rom_reset(0x400000);
    fixture_rom_poke16(NO_SCRIPT, 0xFFFF);
}

// Machine reset on the current image with an empty DMA queue.
inline void reset() {
    fixture_reset();
    fixture_ram_write32(DMA_QUEUE_PTR, 0xFFFFFB00);
    fixture_ram_write16(DMA_QUEUE, 0);
}

// Empties the DMA queue, as the vertical blank does after sending it.
inline void clear_queue() {
    fixture_ram_write32(DMA_QUEUE_PTR, 0xFFFFFB00);
    fixture_ram_write16(DMA_QUEUE, 0);
}

// Calls the routine at `address` as a subroutine; the stack must balance.
inline void run(uint32_t address) {
    g_cycle_accumulator = 0;
    fixture_call_result r = fixture_call(address);
    ASSERT_EQ(A7, r.a7_before) << std::hex << address;
    ASSERT_FALSE(r.unwound) << std::hex << address;
}

// A member as the per-frame entry enters it: A2 = the act's script.
inline void run_member(uint32_t member, uint32_t script = NO_SCRIPT) {
    A2 = script;
    run(member);
}

// The transfers in the DMA queue, in order.
inline std::vector<Transfer> queued() {
    std::vector<Transfer> out;
    uint32_t end = fixture_ram_read32(DMA_QUEUE_PTR) & 0xFFFFFF;
    for (uint32_t e = DMA_QUEUE; e + 14 <= end; e += 14) {
        uint32_t w[7];
        for (int i = 0; i < 7; i++) w[i] = fixture_ram_read16(e + 2 * i);
        uint32_t words = (w[1] & 0xFF) << 8 | (w[0] & 0xFF);
        uint32_t half = (w[4] & 0x7F) << 16 | (w[3] & 0xFF) << 8 | (w[2] & 0xFF);
        uint32_t cmd = w[5] << 16 | w[6];
        uint32_t vram = ((cmd >> 16) & 0x3FFF) | (cmd & 3) << 14;
        out.push_back({half * 2, vram, words});
    }
    return out;
}

inline std::vector<Transfer> take_queued() {
    std::vector<Transfer> q = queued();
    clear_queue();
    return q;
}

// Fills the DMA queue (18 entries) so that every further request is dropped.
inline void fill_queue() { fixture_ram_write32(DMA_QUEUE_PTR, 0xFFFFFBFC); }

// Script building: a count word and entries {duration, art, VRAM, n, tiles, images}.
struct ScriptEntry {
    uint8_t duration;          // bit 7: per-image durations
    uint32_t art;
    uint16_t vram;
    uint8_t tiles;
    std::vector<uint8_t> images;   // tile offsets, or offset/duration pairs
};

// Writes the script at `address`; returns the address after it.
inline uint32_t poke_script(uint32_t address, const std::vector<ScriptEntry>& entries) {
    fixture_rom_poke16(address, (uint16_t)(entries.size() - 1));
    uint32_t a = address + 2;
    for (const ScriptEntry& e : entries) {
        uint8_t n = (uint8_t)((e.duration & 0x80) ? e.images.size() / 2 : e.images.size());
        fixture_rom_poke32(a, (uint32_t)e.duration << 24 | (e.art & 0xFFFFFF));
        fixture_rom_poke16(a + 4, e.vram);
        fixture_rom_poke8(a + 6, n);
        fixture_rom_poke8(a + 7, e.tiles);
        for (size_t i = 0; i < e.images.size(); i++) fixture_rom_poke8(a + 8 + (uint32_t)i, e.images[i]);
        a += 8 + (uint32_t)((e.images.size() + 1) & ~1u);
    }
    return a;
}

// A script of one entry that queues a transfer in every run: its transfers mark the runs
// in which a member ran its script (source = art, VRAM = vram).
inline void poke_marker_script(uint32_t address, uint32_t art, uint16_t vram) {
    poke_script(address, {{0, art, vram, 1, {0}}});
}

}  // namespace art
