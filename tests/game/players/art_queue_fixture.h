// Character art on a synthetic image: transfer lists written into the image (an offset
// table by frame, each frame's list a count and piece words), the DMA queue read back as
// (source, destination, length) transfers, and a dispatch table in which a few addresses
// are answered by test routines (for loaders of other characters that these tests only
// need to see reached).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/system/ram.h"
#include "runtime/dispatch.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace art_fx {

constexpr uint32_t QUEUE_EMPTY = 0xFFFFFB00, QUEUE_FULL = 0xFFFFFBFC;

// One queued transfer, decoded from the VDP register words of its queue entry.
struct transfer {
    uint32_t source;   // bytes
    uint32_t dest;     // video-memory bytes
    uint32_t words;
    bool operator==(const transfer& o) const { return source == o.source && dest == o.dest && words == o.words; }
};

inline std::ostream& operator<<(std::ostream& os, const transfer& t) {
    return os << std::hex << "{src 0x" << t.source << ", dest 0x" << t.dest << ", words 0x" << t.words << "}";
}

// Writes frame `frame`'s piece list for the offset table at `table`: the list lies at
// table + 0x200 + 0x20 x frame (up to 15 pieces).
inline void pieces(uint32_t table, uint32_t frame, std::initializer_list<uint16_t> words) {
    const uint32_t list = table + 0x200 + 0x20 * frame;
    fixture_rom_poke16(table + 2 * frame, (uint16_t)(list - table));
    fixture_rom_poke16(list, (uint16_t)words.size());
    uint32_t a = list + 2;
    for (uint16_t w : words) {
        fixture_rom_poke16(a, w);
        a += 2;
    }
}

// Gives every frame of the table an empty list (the table is then safe to read for any
// frame; an empty list queues nothing).
inline void empty_lists(uint32_t table) {
    const uint32_t list = table + 0x200 + 0x20 * 0x100;
    for (uint32_t f = 0; f < 0x100; f++) fixture_rom_poke16(table + 2 * f, (uint16_t)(list - table));
    fixture_rom_poke16(list, 0);
}

inline void empty_queue() {
    fixture_ram_write32(DMA_QUEUE_PTR, QUEUE_EMPTY);
    fixture_ram_write16(DMA_QUEUE, 0);
}

inline std::vector<transfer> queued() {
    std::vector<transfer> out;
    const uint32_t end = fixture_ram_read32(DMA_QUEUE_PTR) & 0xFFFFFF;
    for (uint32_t e = DMA_QUEUE & 0xFFFFFF; e + 14 <= end; e += 14) {
        const uint32_t words = (fixture_ram_read16(e) & 0xFF) | (fixture_ram_read16(e + 2) & 0xFF) << 8;
        const uint32_t half = (fixture_ram_read16(e + 4) & 0xFF) | (fixture_ram_read16(e + 6) & 0xFF) << 8 |
                              (fixture_ram_read16(e + 8) & 0x7F) << 16;
        const uint32_t cmd = fixture_ram_read32(e + 10);
        out.push_back({half * 2, ((cmd >> 16) & 0x3FFF) | (cmd & 3) << 14, words});
    }
    return out;
}

// The program's dispatch table with some addresses answered by test routines instead;
// restore_program_table() puts the program's table back.
inline std::vector<dispatch_entry>& standin_table() {
    static std::vector<dispatch_entry> table;
    return table;
}
inline void install_standins(std::initializer_list<dispatch_entry> replaced) {
    std::vector<dispatch_entry>& table = standin_table();
    const dispatch_entry* program = game_dispatch_table();
    table.assign(program, program + game_dispatch_table_size());
    for (const dispatch_entry& e : replaced) {
        table.erase(std::remove_if(table.begin(), table.end(), [&](const dispatch_entry& d) { return d.addr == e.addr; }),
                    table.end());
        table.push_back(e);
    }
    std::sort(table.begin(), table.end(), [](const dispatch_entry& a, const dispatch_entry& b) { return a.addr < b.addr; });
    table.push_back({0, nullptr});
    recomp_set_dispatch_table(table.data(), (uint32_t)table.size() - 1);
}
inline void restore_program_table() { recomp_set_dispatch_table(game_dispatch_table(), game_dispatch_table_size()); }

// Calls a routine with A0 = `a0`; A7 must balance and the level must not unwind.
inline void call_with(uint32_t routine, uint32_t a0) {
    A0 = a0;
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(r.unwound, 0);
}

}  // namespace art_fx
