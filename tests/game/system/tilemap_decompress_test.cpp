// Tile-map decompressor on self-made command streams.
#include <gtest/gtest.h>

#include <vector>

#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/game/system/stream_builders.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t MAP_AT = 0x010000;
constexpr uint32_t OUT = 0xFF2000;

// One command of the stream; `values` are the inline values (with their flag bits) it
// carries.
struct MapInline {
    uint8_t flags;   // bits in the order priority, palette high, palette low, v-flip, h-flip (bit 4 first)
    uint16_t value;
};
struct MapCommand {
    int kind;        // 0 incrementing, 1 common, 4 inline repeated, 5 inline rising, 6 falling, 7 list
    int count;       // words - 1 (15 with kind 7 ends the stream)
    std::vector<MapInline> values;
};

struct MapCase {
    const char* what;
    uint8_t n;
    uint8_t flag_mask;
    uint16_t increment_start;
    uint16_t common;
    uint16_t add;
    std::vector<MapCommand> commands;
    std::vector<uint16_t> expected;
};

std::vector<uint8_t> encode_map(const MapCase& c) {
    std::vector<uint8_t> b = {c.n, c.flag_mask, (uint8_t)(c.increment_start >> 8), (uint8_t)c.increment_start,
                              (uint8_t)(c.common >> 8), (uint8_t)c.common};
    BitWriter w;
    auto put_inline = [&](const MapInline& v) {
        for (int bit = 4; bit >= 0; bit--)
            if (c.flag_mask & (1 << bit)) w.put((v.flags >> bit) & 1, 1);
        w.put(v.value, c.n);
    };
    for (const MapCommand& cmd : c.commands) {
        if (cmd.kind < 4) {
            w.put((uint32_t)cmd.kind, 2);
            w.put((uint32_t)cmd.count, 4);
        } else {
            w.put((uint32_t)cmd.kind, 3);
            w.put((uint32_t)cmd.count, 4);
        }
        for (const MapInline& v : cmd.values) put_inline(v);
    }
    w.put(7, 3);
    w.put(15, 4);
    b.insert(b.end(), w.bytes.begin(), w.bytes.end());
    return b;
}

// Field masks: the word at 0x001A00 + 2k keeps the low k bits (k = 0 to 16; the mask of
// no bits serves a value that the window holds exactly).
void build_mask_table() {
    for (uint32_t k = 0; k <= 16; k++) fixture_rom_poke16(0x001A00 + 2 * k, (uint16_t)((1u << k) - 1));
}

}  // namespace

TEST(TileMapDecompress, CommandsFlagsAndValues) {
    std::vector<MapInline> straddle;
    std::vector<uint16_t> straddle_out;
    for (uint16_t i = 0; i < 15; i++) {
        uint16_t v = (uint16_t)((i * 0x2B7 + 0x155) & 0x7FF);
        uint8_t flags = (uint8_t)(i & 3);
        straddle.push_back({flags, v});
        straddle_out.push_back((uint16_t)(0x0040 + v + ((flags & 2) ? 0x1000 : 0) + ((flags & 1) ? 0x0800 : 0)));
    }
    const MapCase cases[] = {
        {"no flags: values plus the add value", 8, 0x00, 0x0010, 0x0200, 0x0100,
         {{7, 2, {{0, 0x12}, {0, 0x34}, {0, 0xFF}}}},
         {0x0112, 0x0134, 0x01FF}},
        {"palette bits carry, priority and flips are ORed", 5, 0x1F, 0, 0, 0x6000,
         {{4, 1, {{0x1A, 3}}}, {7, 1, {{0x04, 1}, {0x11, 2}}}},
         {0x3003, 0x3003, 0x8001, 0xE802}},
        {"the incrementing value continues across commands", 8, 0x00, 0x0005, 0x0777, 0x0000,
         {{0, 2, {}}, {1, 1, {}}, {0, 1, {}}},
         {0x0005, 0x0006, 0x0007, 0x0777, 0x0777, 0x0008, 0x0009}},
        {"rising from 0xFFFF wraps, falling from 0 wraps", 16, 0x00, 0, 0, 0,
         {{5, 2, {{0, 0xFFFF}}}, {6, 1, {{0, 0x0000}}}},
         {0xFFFF, 0x0000, 0x0001, 0x0000, 0xFFFF}},
        {"values straddling the window", 11, 0x03, 0, 0, 0x0040, {{7, 14, straddle}}, straddle_out},
        {"the end at once", 4, 0x00, 0, 0, 0, {}, {}},
        // After the 7 command bits, 9 bits are unread: the first value takes them exactly
        // and a fresh window follows, from which the others come.
        {"a value that the window holds exactly", 9, 0x00, 0, 0, 0x0200,
         {{7, 2, {{0, 0x1A5}, {0, 0x0F3}, {0, 0x155}}}},
         {0x03A5, 0x02F3, 0x0355}},
    };
    for (const MapCase& c : cases) {
        std::vector<uint8_t> map = encode_map(c);
        fixture_rom_reset(0x20000);
        build_mask_table();
        fixture_rom_poke_bytes(MAP_AT, map.data(), (uint32_t)map.size());
        for (uint32_t k = 0; k < 8; k++) fixture_rom_poke8(MAP_AT + (uint32_t)map.size() + k, 0xA5);
        fixture_reset();
        g_vblank_threshold = 0xFFFFFFFFu;
        fixture_ram_write16(OUT + 2 * (uint32_t)c.expected.size(), 0xBEEF);
        for (int i = 0; i < 8; i++) g_cpu.D[i] = 0x01010101u * (uint32_t)(i + 1);
        D0 = 0xABCD0000u | c.add;
        A1 = OUT;
        A2 = 0x22;
        A3 = 0x33;
        A4 = 0x44;
        A5 = 0x55;
        A6 = 0x66;
        A0 = MAP_AT;
        m68k_register_file before = g_cpu;
        fixture_call(0x0018B4);
        for (size_t i = 0; i < c.expected.size(); i++)
            EXPECT_EQ(fixture_ram_read16(OUT + 2 * (uint32_t)i), c.expected[i]) << c.what << ": word " << i;
        EXPECT_EQ(fixture_ram_read16(OUT + 2 * (uint32_t)c.expected.size()), 0xBEEF) << c.what << ": no extra word";
        uint32_t end = MAP_AT + (uint32_t)map.size();
        EXPECT_EQ(A0, (end + 1) & ~1u) << c.what << ": A0 past the map, even";
        for (int i = 0; i < 8; i++) EXPECT_EQ(g_cpu.D[i], before.D[i]) << c.what << ": D" << i;
        for (int i = 1; i < 8; i++) EXPECT_EQ(g_cpu.A[i], before.A[i]) << c.what << ": A" << i;
    }
}
