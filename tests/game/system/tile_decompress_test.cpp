// Tile decompressor and pattern-load cue queue on self-made streams: runs, escapes,
// XOR mode, the code table, the registers, and the budgeted queue decode against the
// one-piece decode.
#include <gtest/gtest.h>

#include <vector>

#include "core/voskodemu.h"
#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/game/system/stream_builders.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t RAM_OUT = 0xFF0000;

// Prefix-free codes, none starting with six 1 bits.
const std::vector<TileCode> kCodes = {
    {0x0, 7, 2, 0x0},   // 00        eight 0 pixels
    {0x1, 0, 2, 0x1},   // 01        one 1
    {0x5, 2, 3, 0x4},   // 100       three 5
    {0xA, 1, 4, 0xA},   // 1010      two A
    {0xF, 3, 8, 0xB0},  // 10110000  four F
    {0x3, 0, 5, 0x18},  // 11000     one 3
    {0x3, 6, 5, 0x19},  // 11001     seven 3 (second code of the same group)
};

std::vector<TileSymbol> syms(std::initializer_list<int> codes) {
    std::vector<TileSymbol> s;
    for (int c : codes) s.push_back({c, 0, 0});
    return s;
}

// A long, deterministic mix of codes and escapes.
std::vector<TileSymbol> pseudo_random_symbols(uint32_t seed, size_t count) {
    std::vector<TileSymbol> s;
    for (size_t i = 0; i < count; i++) {
        seed = seed * 1103515245u + 12345u;
        uint32_t r = (seed >> 16) % 9;
        if (r >= kCodes.size()) s.push_back({-1, (uint8_t)((seed >> 8) & 7), (uint8_t)((seed >> 4) & 15)});
        else s.push_back({(int)r, 0, 0});
    }
    return s;
}

// Mode 5 with the display on, auto-increment 2.
void vdp_autoincrement_2() {
    m68k_write16(VDP_CTRL, 0x8004);
    m68k_write16(VDP_CTRL, 0x8174);
    m68k_write16(VDP_CTRL, 0x8F02);
}

// A reset that keeps the vertical-blank handler out of the decoding.
void quiet_reset() {
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
}

void vdp_write_address(uint32_t a) {
    m68k_write32(VDP_CTRL, ((0x4000u | (a & 0x3FFF)) << 16) | (a >> 14));
}

uint32_t vram_long(uint32_t a) {
    const uint8_t* v = g_voskodemu.vdp.state.vram;
    return ((uint32_t)v[a] << 24) | ((uint32_t)v[a + 1] << 16) | ((uint32_t)v[a + 2] << 8) | v[a + 3];
}

void expect_rows_in_ram(const TileStream& s, uint32_t at, const char* what) {
    for (size_t r = 0; r < s.rows.size(); r++)
        ASSERT_EQ(fixture_ram_read32(at + 4 * (uint32_t)r), s.rows[r]) << what << ": row " << r;
}

}  // namespace

TEST(TileDecompress, DecodesRunsEscapesAndXorIntoRam) {
    struct Case {
        const char* what;
        std::vector<TileSymbol> symbols;
        uint16_t tiles;
        bool xor_mode;
        bool plain_first;
    };
    std::vector<TileSymbol> escapes = {{-1, 7, 0x9}, {0, 0, 0}, {-1, 0, 0xE}, {-1, 3, 0xF}};
    for (int i = 0; i < 8; i++) escapes.push_back({4, 0, 0});
    const Case cases[] = {
        {"runs cross rows and tiles", syms({0, 2, 1, 3, 6, 4, 5, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2,
                                            2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}), 1, false, false},
        {"first group byte without bit 7", syms({6, 6, 6, 6, 6, 6, 6, 6, 6, 6}), 1, false, true},
        {"escapes whatever the table holds", escapes, 1, false, false},
        {"surplus repeats are dropped", syms({0, 0, 0, 0, 0, 0, 0, 0, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}), 1, false, false},
        {"xor mode, zero rows repeat the last", syms({3, 5, 0, 0, 4, 4, 0, 0, 0, 0, 0, 0, 6, 6, 6, 6, 6, 6, 6, 6,
                                                      6, 6, 6, 6}), 1, true, false},
        {"two tiles of mixed symbols", pseudo_random_symbols(7, 200), 2, false, false},
        {"xor over several tiles", pseudo_random_symbols(99, 300), 3, true, false},
    };
    for (const Case& c : cases) {
        std::vector<TileSymbol> symbols = c.symbols;
        for (int k = 0; k < 8; k++) symbols.push_back({2, 0, 0});  // enough pixels in every case
        TileStream s = tile_encode(kCodes, symbols, c.tiles, c.xor_mode, c.plain_first);
        fixture_rom_reset(0x20000);
        fixture_rom_poke_bytes(0x010001, s.bytes.data(), (uint32_t)s.bytes.size());  // odd start
        quiet_reset();
        // Garbage in the entries that only the escape reaches.
        for (uint32_t e = 0xFC; e <= 0xFF; e++) fixture_ram_write16(TILE_CODE_TABLE + 2 * e, 0x0177);
        uint32_t end = RAM_OUT + c.tiles * 32u;
        fixture_ram_write32(end, 0xCAFEF00D);
        A0 = 0x010001;
        A4 = RAM_OUT;
        fixture_call(0x0015CC);
        expect_rows_in_ram(s, RAM_OUT, c.what);
        EXPECT_EQ(fixture_ram_read32(end), 0xCAFEF00Du) << c.what << ": nothing past N x 32 bytes";
    }
}

TEST(TileDecompress, CodeTableFillsTwoToTheEightMinusLengthEntries) {
    const std::vector<TileCode> codes = {
        {0x2, 5, 1, 0x0},   // 0xxxxxxx: 128 entries
        {0x7, 0, 8, 0x9C},  // exactly entry 0x9C
        {0x7, 3, 3, 0x5},   // 101xxxxx: 32 entries
    };
    TileStream s = tile_encode(codes, std::vector<TileSymbol>(11, TileSymbol{0, 0, 0}), 1, false);
    fixture_rom_reset(0x20000);
    fixture_rom_poke_bytes(0x010000, s.bytes.data(), (uint32_t)s.bytes.size());
    quiet_reset();
    for (uint32_t e = 0; e < 256; e++) fixture_ram_write16(TILE_CODE_TABLE + 2 * e, 0xBEEF);
    A0 = 0x010000;
    A4 = RAM_OUT;
    fixture_call(0x0015CC);
    int short_code = 0, long_code = 0, three = 0, untouched = 0;
    for (uint32_t e = 0; e < 256; e++) {
        uint16_t w = fixture_ram_read16(TILE_CODE_TABLE + 2 * e);
        if (w == 0x0152) {
            short_code++;
            EXPECT_LT(e, 0x80u);
        } else if (w == 0x0807) {
            long_code++;
            EXPECT_EQ(e, 0x9Cu);
        } else if (w == 0x0337) {
            three++;
            EXPECT_EQ(e >> 5, 5u);
        } else if (w == 0xBEEF) {
            untouched++;
        }
    }
    EXPECT_EQ(short_code, 128);
    EXPECT_EQ(long_code, 1);
    EXPECT_EQ(three, 32);
    EXPECT_EQ(untouched, 256 - 128 - 1 - 32) << "the builder never clears the table";
}

TEST(TileDecompress, AnEntryNoDefinitionFilledGivesItsRepeatCountFromBitsFourToSeven) {
    // One definition: code 0 (one bit) = eight 0 pixels, filling entries 0x00-0x7F. The
    // stream starts with the bits 10, whose entries (0x80-0xBF) hold 0x0295 from before:
    // length 2, repeat count 9 (bit 7 of the low byte set), pixel 5, so ten 5 pixels.
    const uint8_t stream[] = {0x00, 0x01, 0x80, 0x71, 0x00, 0xFF, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00};
    fixture_rom_reset(0x20000);
    fixture_rom_poke_bytes(0x010000, stream, sizeof stream);
    quiet_reset();
    for (uint32_t e = 0x80; e < 0xC0; e++) fixture_ram_write16(TILE_CODE_TABLE + 2 * e, 0x0295);
    A0 = 0x010000;
    A4 = RAM_OUT;
    fixture_call(0x0015CC);
    const uint32_t rows[8] = {0x55555555, 0x55000000, 0, 0, 0, 0, 0, 0};
    for (uint32_t r = 0; r < 8; r++) EXPECT_EQ(fixture_ram_read32(RAM_OUT + 4 * r), rows[r]) << "row " << r;
}

TEST(TileDecompress, VideoEntryWritesTheDataPortAndKeepsEveryRegister) {
    TileStream s = tile_encode(kCodes, pseudo_random_symbols(3, 120), 2, true);
    fixture_rom_reset(0x20000);
    fixture_rom_poke_bytes(0x010000, s.bytes.data(), (uint32_t)s.bytes.size());
    quiet_reset();
    vdp_autoincrement_2();
    vdp_write_address(0x1240);
    for (int i = 0; i < 8; i++) g_cpu.D[i] = 0x11111111u * (uint32_t)(i + 1);
    for (int i = 0; i < 7; i++) g_cpu.A[i] = 0x00FF8000u + 0x100u * (uint32_t)i;
    A0 = 0x010000;
    m68k_register_file before = g_cpu;
    fixture_call_result r = fixture_call(0x0015BA);
    for (size_t i = 0; i < s.rows.size(); i++)
        ASSERT_EQ(vram_long(0x1240 + 4 * (uint32_t)i), s.rows[i]) << "row " << i;
    for (int i = 0; i < 8; i++) EXPECT_EQ(g_cpu.D[i], before.D[i]) << "D" << i;
    for (int i = 0; i < 8; i++) EXPECT_EQ(g_cpu.A[i], before.A[i]) << "A" << i;
    EXPECT_FALSE(r.unwound);
    EXPECT_GT(r.cycles, 0u);
}

// ---- Pattern-load cue queue -----------------------------------------------------------------

namespace {

constexpr uint32_t LIST_TABLE = 0x09238C;
constexpr uint32_t STREAM_A = 0x010001;
constexpr uint32_t STREAM_B = 0x012000;

struct PlcRom {
    TileStream a, b;
};

// Lists: 0 = {A -> 0x2000, B -> 0x6000}; 1 = {A -> 0x0400}; 2 = none (count 0xFFFF);
// 3 = sixteen cues of A, a full queue.
PlcRom build_plc_rom() {
    PlcRom rom;
    rom.a = tile_encode(kCodes, pseudo_random_symbols(11, 400), 8, false);
    rom.b = tile_encode(kCodes, pseudo_random_symbols(23, 300), 5, true);
    fixture_rom_reset(0x100000);
    fixture_rom_poke_bytes(STREAM_A, rom.a.bytes.data(), (uint32_t)rom.a.bytes.size());
    fixture_rom_poke_bytes(STREAM_B, rom.b.bytes.data(), (uint32_t)rom.b.bytes.size());
    uint32_t list = LIST_TABLE + 0x10;
    auto put_list = [&](uint32_t id, std::vector<std::pair<uint32_t, uint16_t>> cues, uint16_t count_word) {
        fixture_rom_poke16(LIST_TABLE + 2 * id, (uint16_t)(list - LIST_TABLE));
        fixture_rom_poke16(list, count_word);
        list += 2;
        for (auto& c : cues) {
            fixture_rom_poke32(list, c.first);
            fixture_rom_poke16(list + 4, c.second);
            list += 6;
        }
    };
    put_list(0, {{STREAM_A, 0x2000}, {STREAM_B, 0x6000}}, 1);
    put_list(1, {{STREAM_A, 0x0400}}, 0);
    put_list(2, {}, 0xFFFF);
    std::vector<std::pair<uint32_t, uint16_t>> many;
    for (int i = 0; i < 16; i++) many.push_back({STREAM_A, (uint16_t)(0x100 * i)});
    put_list(3, many, 15);
    quiet_reset();
    vdp_autoincrement_2();
    return rom;
}

void queue_list(uint16_t id) {
    D0 = id;
    fixture_call(0x0016FA);
}

}  // namespace

TEST(PatternLoadQueue, BudgetedDecodeEqualsTheOnePieceDecode) {
    struct Case {
        const char* what;
        uint32_t step;   // vertical-blank step
        uint32_t budget;
    };
    const Case cases[] = {{"6 tiles a frame", 0x0017D8, 6}, {"3 tiles a frame", 0x0017F4, 3}};
    for (const Case& c : cases) {
        PlcRom rom = build_plc_rom();
        queue_list(0);
        ASSERT_EQ(fixture_ram_read32(PLC_QUEUE), STREAM_A);
        ASSERT_EQ(fixture_ram_read32(PLC_QUEUE + 6), STREAM_B);
        ASSERT_EQ(fixture_ram_read16(PLC_QUEUE + 10), 0x6000);
        std::vector<uint16_t> tiles_left;
        for (int frame = 0; frame < 40 && fixture_ram_read32(PLC_QUEUE) != 0; frame++) {
            fixture_call(0x001780);
            uint16_t vram_before = fixture_ram_read16(PLC_QUEUE + 4);
            uint16_t left_before = fixture_ram_read16(PLC_TILES_LEFT);
            fixture_call(c.step);
            uint16_t left = fixture_ram_read16(PLC_TILES_LEFT);
            tiles_left.push_back(left);
            if (left != 0) {
                EXPECT_EQ(left_before - left, c.budget) << c.what;
                EXPECT_EQ(fixture_ram_read16(PLC_QUEUE + 4), (uint16_t)(vram_before + 32 * c.budget))
                    << c.what << ": the VRAM word advances by the whole budget";
            }
        }
        // The queue's result against the expected rows of both cues.
        for (size_t i = 0; i < rom.a.rows.size(); i++)
            ASSERT_EQ(vram_long(0x2000 + 4 * (uint32_t)i), rom.a.rows[i]) << c.what << ": A row " << i;
        for (size_t i = 0; i < rom.b.rows.size(); i++)
            ASSERT_EQ(vram_long(0x6000 + 4 * (uint32_t)i), rom.b.rows[i]) << c.what << ": B row " << i;
        // And against a one-piece decode of the same streams.
        vdp_write_address(0x8000);
        A0 = STREAM_A;
        fixture_call(0x0015BA);
        vdp_write_address(0xA000);
        A0 = STREAM_B;
        fixture_call(0x0015BA);
        for (uint32_t i = 0; i < 8 * 32; i++)
            ASSERT_EQ(g_voskodemu.vdp.state.vram[0x2000 + i], g_voskodemu.vdp.state.vram[0x8000 + i]) << c.what;
        for (uint32_t i = 0; i < 5 * 32; i++)
            ASSERT_EQ(g_voskodemu.vdp.state.vram[0x6000 + i], g_voskodemu.vdp.state.vram[0xA000 + i]) << c.what;
        // Frames per cue: ceil(8 / b) for A, then ceil(5 / b) for B.
        size_t expected_frames = (8 + c.budget - 1) / c.budget + (5 + c.budget - 1) / c.budget;
        EXPECT_EQ(tiles_left.size(), expected_frames) << c.what;
        EXPECT_EQ(fixture_ram_read16(PLC_TILES_LEFT), 0) << c.what;
    }
}

TEST(PatternLoadQueue, QueueingReplacingClearingAndRemoving) {
    build_plc_rom();
    // A list with a count word of 0xFFFF queues nothing; A1 and A2 are kept.
    A1 = 0x12345678;
    A2 = 0x9ABCDEF0;
    queue_list(2);
    EXPECT_EQ(fixture_ram_read32(PLC_QUEUE), 0u);
    EXPECT_EQ(A1, 0x12345678u);
    EXPECT_EQ(A2, 0x9ABCDEF0u);

    // Appending after queued cues.
    queue_list(1);
    queue_list(0);
    EXPECT_EQ(fixture_ram_read16(PLC_QUEUE + 4), 0x0400);
    EXPECT_EQ(fixture_ram_read16(PLC_QUEUE + 10), 0x2000);
    EXPECT_EQ(fixture_ram_read16(PLC_QUEUE + 16), 0x6000);

    // A cue in progress is abandoned by a replace; the tiles written stay.
    fixture_call(0x001780);
    fixture_call(0x0017D8);
    ASSERT_EQ(fixture_ram_read16(PLC_TILES_LEFT), 2);
    uint32_t written = vram_long(0x0400);
    D0 = 1;
    fixture_call(0x001746);
    EXPECT_EQ(fixture_ram_read16(PLC_TILES_LEFT), 0);
    EXPECT_EQ(fixture_ram_read32(PLC_DECODER_STATE), 0u);
    EXPECT_EQ(fixture_ram_read32(PLC_QUEUE), STREAM_A);
    EXPECT_EQ(fixture_ram_read16(PLC_QUEUE + 4), 0x0400);
    EXPECT_EQ(fixture_ram_read32(PLC_QUEUE + 6), 0u);
    EXPECT_EQ(vram_long(0x0400), written);

    // The clear zeroes $FFF680-$FFF6FF.
    for (uint32_t a = 0xFFF680; a < 0xFFF700; a += 2) fixture_ram_write16(a, 0x5A5A);
    fixture_call(0x001772);
    for (uint32_t a = 0xFFF680; a < 0xFFF700; a += 2) ASSERT_EQ(fixture_ram_read16(a), 0) << std::hex << a;

    // Sixteen cues fill the queue exactly; the state behind it is not touched. (Queueing
    // does not check for room: a caller queues no more than fits.)
    fixture_call(0x001772);
    fixture_ram_write32(PLC_DECODER_STATE, 0x0000167C);
    queue_list(3);
    for (uint32_t i = 0; i < 16; i++) EXPECT_EQ(fixture_ram_read16(PLC_QUEUE + 6 * i + 4), 0x100 * i);
    EXPECT_EQ(fixture_ram_read32(PLC_DECODER_STATE), 0x0000167Cu);

    // Removing the head of a full queue: 15 cues move down, the last place is empty.
    fixture_call(0x001872);
    for (uint32_t i = 0; i < 15; i++) EXPECT_EQ(fixture_ram_read16(PLC_QUEUE + 6 * i + 4), 0x100 * (i + 1));
    EXPECT_EQ(fixture_ram_read32(PLC_QUEUE + 90), 0u);
    EXPECT_EQ(fixture_ram_read16(PLC_QUEUE + 94), 0);
}

TEST(PatternLoadQueue, WholeListLoadDecodesEveryCue) {
    PlcRom rom = build_plc_rom();
    A1 = LIST_TABLE + fixture_rom_data()[LIST_TABLE] * 256u + fixture_rom_data()[LIST_TABLE + 1];
    uint32_t list_end = A1 + 2 + 2 * 6;
    fixture_call(0x001892);
    EXPECT_EQ(A1, list_end);
    for (size_t i = 0; i < rom.a.rows.size(); i++) ASSERT_EQ(vram_long(0x2000 + 4 * (uint32_t)i), rom.a.rows[i]);
    for (size_t i = 0; i < rom.b.rows.size(); i++) ASSERT_EQ(vram_long(0x6000 + 4 * (uint32_t)i), rom.b.rows[i]);
}

TEST(TileDecompress, GarbageCodesEndWithTheirRowCount) {
    // Terminated definitions of random codes, random bits, and garbage (any length, any
    // count) in the entries that no definition covers: the decoder still ends after
    // N x 8 rows and writes nothing past them.
    uint32_t seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (uint8_t)(seed >> 16);
    };
    for (int round = 0; round < 24; round++) {
        fixture_rom_reset(0x20000);
        uint16_t tiles = (uint16_t)(1 + round % 4);
        std::vector<uint8_t> b = {(uint8_t)((round & 1 ? 0x80 : 0) | (tiles >> 8)), (uint8_t)tiles, (uint8_t)(0x80 | (next() & 15))};
        for (int d = 0; d < 6; d++) {
            b.push_back((uint8_t)((next() & 0x70) | (1 + next() % 8)));
            b.push_back(next());
        }
        b.push_back(0xFF);
        for (int k = 0; k < 0x300; k++) b.push_back(next());
        fixture_rom_poke_bytes(0x010000, b.data(), (uint32_t)b.size());
        quiet_reset();
        for (uint32_t e = 0; e < 256; e++) fixture_ram_write16(TILE_CODE_TABLE + 2 * e, (uint16_t)((next() << 8) | next()));
        uint32_t end = RAM_OUT + tiles * 32u;
        fixture_ram_write32(end, 0xCAFEF00D);
        A0 = 0x010000;
        A4 = RAM_OUT;
        m68k_register_file before = g_cpu;
        fixture_call(0x0015CC);
        EXPECT_EQ(fixture_ram_read32(end), 0xCAFEF00Du) << round;
        for (int i = 0; i < 8; i++) EXPECT_EQ(g_cpu.D[i], before.D[i]) << round << " D" << i;
        for (int i = 0; i < 8; i++) EXPECT_EQ(g_cpu.A[i], before.A[i]) << round << " A" << i;
    }
}

TEST(TileDecompressDeath, DefinitionsWithoutAnEndRunIntoTheBusWatchdog) {
    // No 0xFF after the header: the table builder reads on through the image, filling
    // 256 entries for every zero pair, until the bus watchdog stops it.
    fixture_rom_reset(0x20000);
    fixture_rom_poke16(0x010000, 0x0001);
    quiet_reset();
    A0 = 0x010000;
    A4 = RAM_OUT;
    EXPECT_EXIT(fixture_call(0x0015CC), ::testing::ExitedWithCode(2), "watchdog: 10000000 bus accesses without yield");
}
