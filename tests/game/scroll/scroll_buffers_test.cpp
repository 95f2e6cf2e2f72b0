// The horizontal-scroll buffer fills (whole-screen pairs, the offset copy, the three band
// fills) and the column vertical-scroll list, on band and strip tables built here: height
// and width tables in a synthetic ROM, value tables in work RAM. The band fills are held to
// a reference that finds, for every line, the band holding that line's band position.
#include <gtest/gtest.h>

#include <vector>

#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/dispatch.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t PLAIN_FILL = 0x04F072;
constexpr uint32_t SWAPPED_FILL = 0x04F094;
constexpr uint32_t OFFSET_COPY = 0x04F0B6;
constexpr uint32_t FILL_B_SCREEN = 0x04F0CE;     // plane B banded, whole screen
constexpr uint32_t FILL_B = 0x04F0DE;            // plane B banded, caller's registers
constexpr uint32_t FILL_A_SCREEN = 0x04F15A;     // plane A banded, whole screen
constexpr uint32_t FILL_TABLES = 0x04F1F0;       // four tables
constexpr uint32_t COLUMN_LIST = 0x04F28C;

constexpr uint32_t HEIGHTS = 0x050000;           // ROM: band heights or strip widths
constexpr uint32_t VALUES = 0xFFA800;            // RAM: band values
constexpr uint32_t PLANE_A_WORDS = 0xFF9000;     // RAM: per-line plane A words (four-table fill)
constexpr uint32_t PLANE_B_OFFSETS = 0xFF9400;   // RAM: per-line plane B offsets
constexpr uint32_t BUFFER_END = HSCROLL_BUFFER + 224 * 4;
constexpr uint32_t COLUMN_LIST_END = COLUMN_VSCROLL + 20 * 4;
constexpr uint32_t PAINT_LOW = 0xFFDF00;         // painted: below, in and above the buffer,
constexpr uint32_t PAINT_LOW_END = 0xFFEE00;     // up to the plane cameras
constexpr uint32_t PAINT_HIGH_END = 0xFFF100;    // and above the column list

uint32_t addr24(uint32_t a) { return a & 0xFFFFFF; }

// A machine with the height table in ROM and the RAM around the buffer and above the
// column list painted, so that a write outside them shows (a runaway loop runs upward).
void start(const std::vector<uint16_t>& heights) {
    fixture_rom_reset(0x060000);
    for (size_t i = 0; i < heights.size(); i++) fixture_rom_poke16(HEIGHTS + 2 * (uint32_t)i, heights[i]);
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
    for (uint32_t a = PAINT_LOW; a < PAINT_LOW_END; a += 2) fixture_ram_write16(a, 0x5A5A);
    for (uint32_t a = COLUMN_LIST_END; a < PAINT_HIGH_END; a += 2) fixture_ram_write16(a, 0x5A5A);
}

bool painted(uint32_t from, uint32_t to) {
    for (uint32_t a = from; a < to; a += 2)
        if (fixture_ram_read16(a) != 0x5A5A) return false;
    return true;
}

void write_values(uint32_t base, const std::vector<uint16_t>& values) {
    for (size_t i = 0; i < values.size(); i++) fixture_ram_write16(base + 2 * (uint32_t)i, values[i]);
}

// Value word i of a table is 0x1000 + i, so that a line shows which value it took.
std::vector<uint16_t> numbered(size_t count) {
    std::vector<uint16_t> v;
    for (size_t i = 0; i < count; i++) v.push_back((uint16_t)(0x1000 + i));
    return v;
}

// What a band fill should do: for line y the band position is pos + y; the band holding
// it gives the value index (its one value, or its value for that position). Also the
// height words read and the value words passed (up to the last one used).
struct expected_fill {
    std::vector<uint32_t> value_index;
    uint32_t heights_read = 0;
    uint32_t values_passed = 0;
};

expected_fill reference(const std::vector<uint16_t>& heights, uint32_t pos, uint32_t lines) {
    expected_fill e;
    uint32_t band = 0, start = 0, first_value = 0;
    for (uint32_t y = 0; y < lines; y++) {
        uint32_t q = pos + y;
        for (;;) {
            uint32_t h = heights[band] & 0x7FFF;
            if (q < start + h) break;
            first_value += (heights[band] & 0x8000) ? h : 1;
            start += h;
            band++;
        }
        uint32_t index = (heights[band] & 0x8000) ? first_value + (q - start) : first_value;
        e.value_index.push_back(index);
        e.heights_read = band + 1;
        e.values_passed = index + 1;
    }
    return e;
}

// The registers of a band fill: tables at HEIGHTS and VALUES, lines from `a1`, band
// position `pos`, `d1` + 1 lines.
void band_registers(uint32_t a1, uint32_t pos, uint32_t d1) {
    A1 = a1;
    A4 = HEIGHTS;
    A5 = VALUES;
    D0 = pos;
    D1 = d1;
}

uint32_t neg16(uint32_t v) { return (uint32_t)(-(int32_t)v) & 0xFFFF; }

// The heights of the band tests: flat 16, per-line 32, flat 8, per-line 48, flat 256.
const std::vector<uint16_t> kBands = {0x0010, 0x8020, 0x0008, 0x8030, 0x0100};
constexpr uint32_t kBandValues = 1 + 32 + 1 + 48 + 1;

}  // namespace

TEST(HscrollPlainFills, EveryLineTakesOnePair) {
    struct Case {
        uint32_t routine;
        uint32_t expected;   // the long of every line
    };
    // plane_a_x = 0x0123, plane_b_x = 0xFF00: minus them 0xFEDD and 0x0100.
    const Case cases[] = {{PLAIN_FILL, 0xFEDD0100}, {SWAPPED_FILL, 0x0100FEDD}};
    for (const Case& c : cases) {
        start({});
        fixture_ram_write16(PLANE_A_X, 0x0123);
        fixture_ram_write16(PLANE_B_X, 0xFF00);
        fixture_call_result r = fixture_call(c.routine);
        for (uint32_t line = 0; line < 224; line++)
            ASSERT_EQ(fixture_ram_read32(HSCROLL_BUFFER + 4 * line), c.expected) << std::hex << c.routine << " " << line;
        EXPECT_TRUE(painted(BUFFER_END, PAINT_LOW_END));
        EXPECT_TRUE(painted(PAINT_LOW, HSCROLL_BUFFER));
        EXPECT_EQ(addr24(A1), 0xFFE380u);
        EXPECT_EQ(D0, c.expected);
        EXPECT_EQ(D1, 0x0000FFFFu);
        EXPECT_EQ(A7, r.a7_before);
    }
}

TEST(HscrollOffsetCopy, WritesCountPlusOneWordsWithTheOffset) {
    // Even counts enter the pass at its second word, odd ones at its first.
    for (uint32_t d1 : {0u, 1u, 4u, 5u}) {
        start({});
        for (uint32_t i = 0; i < 8; i++) fixture_ram_write16(0xFF9000 + 2 * i, (uint16_t)(0xFFF0 + i));
        A6 = 0xFF9000;
        A1 = 0xFF9100;
        D1 = 0xABCD0000 | d1;
        D6 = 0x0012;
        fixture_call(OFFSET_COPY);
        for (uint32_t i = 0; i <= d1; i++)
            EXPECT_EQ(fixture_ram_read16(0xFF9100 + 2 * i), (uint16_t)(0xFFF0 + i + 0x12)) << d1 << " " << i;
        EXPECT_EQ(fixture_ram_read16(0xFF9102 + 2 * d1), 0u) << d1;
        EXPECT_EQ(A1, 0xFF9102 + 2 * d1);
        EXPECT_EQ(A6, 0xFF9002 + 2 * d1);
        EXPECT_EQ(D5 & 0xFFFF, (0xFFF0 + d1 + 0x12) & 0xFFFF);
        EXPECT_EQ(D0 & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(D1, 0xABCD0000 | d1);
    }
}

TEST(HscrollBandFill, LinesTakeTheBandOfTheirPosition) {
    struct Case {
        const char* what;
        uint32_t pos;
        uint32_t d1;   // lines minus one
    };
    const Case cases[] = {
        {"whole screen from the top", 0, 223},
        {"a band ending at the position is skipped", 16, 223},
        {"a per-line band straddles the first line", 20, 223},
        {"a per-line band cut at the bottom", 20, 9},
        {"one line left after the first band reads the next one", 0, 16},
        {"the first band is taller than the lines asked for", 110, 99},
        {"one line", 57, 0},
    };
    for (const Case& c : cases) {
        start(kBands);
        write_values(VALUES, numbered(kBandValues));
        band_registers(HSCROLL_BUFFER, c.pos, c.d1);
        D3 = 0x0040;
        fixture_call_result r = fixture_call(FILL_B);
        expected_fill e = reference(kBands, c.pos, c.d1 + 1);
        for (uint32_t y = 0; y <= c.d1; y++) {
            uint32_t value = 0x1000 + e.value_index[y];
            ASSERT_EQ(fixture_ram_read32(HSCROLL_BUFFER + 4 * y), 0xFFC00000u | neg16(value)) << c.what << " line " << y;
        }
        EXPECT_TRUE(painted(HSCROLL_BUFFER + 4 * (c.d1 + 1), PAINT_LOW_END)) << c.what;
        EXPECT_EQ(A1, HSCROLL_BUFFER + 4 * (c.d1 + 1)) << c.what;
        EXPECT_EQ(A4, HEIGHTS + 2 * e.heights_read) << c.what;
        EXPECT_EQ(A5, VALUES + 2 * e.values_passed) << c.what;
        EXPECT_EQ(D1, c.d1) << c.what;
        EXPECT_EQ(A7, r.a7_before);
    }
}

TEST(HscrollBandFill, WholeScreenEntriesTakeTheCameras) {
    // Plane B banded from plane_b_y with plane A at -plane_a_x; plane A banded from
    // plane_a_y with plane B at -plane_b_x (that one builds its longs in D1).
    start(kBands);
    write_values(VALUES, numbered(kBandValues));
    fixture_ram_write16(PLANE_A_X, 0x0300);
    fixture_ram_write16(PLANE_A_Y, 30);
    fixture_ram_write16(PLANE_B_X, 0x0011);
    fixture_ram_write16(PLANE_B_Y, 5);
    A4 = HEIGHTS;
    A5 = VALUES;
    fixture_call(FILL_B_SCREEN);
    expected_fill b = reference(kBands, 5, 224);
    for (uint32_t y = 0; y < 224; y++)
        ASSERT_EQ(fixture_ram_read32(HSCROLL_BUFFER + 4 * y), 0xFD000000u | neg16(0x1000 + b.value_index[y])) << y;
    EXPECT_EQ(addr24(A1), BUFFER_END);
    EXPECT_EQ(D1 & 0xFFFF, 223u);

    A4 = HEIGHTS;
    A5 = VALUES;
    fixture_call(FILL_A_SCREEN);
    expected_fill a = reference(kBands, 30, 224);
    for (uint32_t y = 0; y < 224; y++)
        ASSERT_EQ(fixture_ram_read32(HSCROLL_BUFFER + 4 * y), neg16(0x1000 + a.value_index[y]) << 16 | 0xFFEF) << y;
    EXPECT_EQ(addr24(A1), BUFFER_END);
    EXPECT_EQ(A4, HEIGHTS + 2 * a.heights_read);
    EXPECT_EQ(A5, VALUES + 2 * a.values_passed);
    EXPECT_TRUE(painted(BUFFER_END, PAINT_LOW_END));
}

TEST(HscrollBandFill, NegativePositionWidensTheFirstBand) {
    // Position -3 with a per-line first band of 4: seven lines come from it, and its value
    // pointer starts three words before the table (the game's quirk, kept).
    start({0x8004, 0x0100});
    write_values(VALUES - 6, {0x0007, 0x0008, 0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0014});
    band_registers(HSCROLL_BUFFER, 0xFFFD, 9);
    D3 = 0;
    fixture_call(FILL_B);
    const uint16_t expected[10] = {7, 8, 9, 10, 11, 12, 13, 20, 20, 20};
    for (uint32_t y = 0; y < 10; y++)
        EXPECT_EQ(fixture_ram_read32(HSCROLL_BUFFER + 4 * y), neg16(expected[y])) << y;
    EXPECT_EQ(A5, VALUES + 10);
}

TEST(HscrollBandFill, FourTablesKeepD3AndD7) {
    // Plane A words from A2 as they are; plane B = A6's word minus the band value. A2 and
    // A6 start at the first line written and move one word per line, flat bands included.
    start(kBands);
    write_values(VALUES, numbered(kBandValues));
    for (uint32_t i = 0; i < 60; i++) {
        fixture_ram_write16(PLANE_A_WORDS + 2 * i, (uint16_t)(0xA000 + i));
        fixture_ram_write16(PLANE_B_OFFSETS + 2 * i, (uint16_t)(0x0100 + 3 * i));
    }
    band_registers(HSCROLL_BUFFER + 8, 12, 59);
    A2 = PLANE_A_WORDS;
    A6 = PLANE_B_OFFSETS;
    D2 = 0x22222222;
    D3 = 0x33331234;
    D7 = 0x7777ABCD;
    fixture_call_result r = fixture_call(FILL_TABLES);
    expected_fill e = reference(kBands, 12, 60);
    for (uint32_t y = 0; y < 60; y++) {
        uint32_t low = (0x0100 + 3 * y - (0x1000 + e.value_index[y])) & 0xFFFF;
        ASSERT_EQ(fixture_ram_read32(HSCROLL_BUFFER + 8 + 4 * y), (0xA000 + y) << 16 | low) << y;
    }
    EXPECT_EQ(A1, HSCROLL_BUFFER + 8 + 240);
    EXPECT_EQ(A2, PLANE_A_WORDS + 120);
    EXPECT_EQ(A6, PLANE_B_OFFSETS + 120);
    EXPECT_EQ(A4, HEIGHTS + 2 * e.heights_read);
    EXPECT_EQ(A5, VALUES + 2 * e.values_passed);
    EXPECT_EQ(D3 & 0xFFFF, 0x1234u);
    EXPECT_EQ(D7 & 0xFFFF, 0xABCDu);
    EXPECT_EQ(D1, 59u);
    EXPECT_EQ(D2, 0x22222222u);
    EXPECT_EQ(A7, r.a7_before);
}

// Mend: a band of height 0 after the first visible one is an empty band (a flat one takes
// its value word, a per-line one none); the game's loop would write 65,536 longs over the
// work RAM above the buffer.
TEST(HscrollBandFill, EmptyBandAfterTheFirstWritesNothing) {
    // Flat 8 (value 0), empty flat (value 1, passed), empty per-line (no value), flat 300
    // (value 2).
    const std::vector<uint16_t> heights = {0x0008, 0x0000, 0x8000, 0x012C};
    struct Case {
        const char* what;
        uint32_t routine;
    };
    const Case cases[] = {{"plane B banded", FILL_B_SCREEN}, {"plane A banded", FILL_A_SCREEN},
                          {"four tables", FILL_TABLES}};
    for (const Case& c : cases) {
        start(heights);
        write_values(VALUES, {0x0010, 0x0020, 0x0030});
        for (uint32_t i = 0; i < 224; i++) {
            fixture_ram_write16(PLANE_A_WORDS + 2 * i, 0);
            fixture_ram_write16(PLANE_B_OFFSETS + 2 * i, 0);
        }
        band_registers(HSCROLL_BUFFER, 0, 223);
        A2 = PLANE_A_WORDS;
        A6 = PLANE_B_OFFSETS;
        fixture_call_result r = fixture_call(c.routine);
        for (uint32_t y = 0; y < 224; y++) {
            uint32_t v = neg16(y < 8 ? 0x0010 : 0x0030);
            uint32_t word = fixture_ram_read32(HSCROLL_BUFFER + 4 * y);
            ASSERT_EQ(c.routine == FILL_A_SCREEN ? word >> 16 : word & 0xFFFF, v) << c.what << " line " << y;
        }
        EXPECT_TRUE(painted(BUFFER_END, PAINT_LOW_END)) << c.what;
        EXPECT_EQ(addr24(A1), BUFFER_END) << c.what;
        EXPECT_EQ(A4, HEIGHTS + 8) << c.what;
        EXPECT_EQ(A5, VALUES + 6) << c.what;
        EXPECT_EQ(A7, r.a7_before);
    }
}

TEST(ColumnVscroll, TwentyColumnsFromTheStripsOnScreen) {
    struct Case {
        const char* what;
        uint16_t plane_a_x;
        std::vector<uint16_t> widths;
        std::vector<uint32_t> strip_of_column;   // 20 entries
        uint32_t widths_read;
    };
    const std::vector<uint32_t> s0_4_s1_16 = {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    const Case cases[] = {
        {"a multiple of 16; a strip ending at the left edge is passed", 0x0020, {0x0020, 0x0040, 0x0100, 0x0200},
         s0_4_s1_16, 3},
        {"rounded up to the next column", 0x0011, {0x0010, 0x0010, 0x0040, 0x00C0, 0x0200},
         {2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4}, 5},
        {"$FFF8 rounds up to 0", 0xFFF8, {0x0040, 0x1000},
         {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 2},
        {"a first strip wider than the screen", 0x0100, {0x2000, 0x0010},
         std::vector<uint32_t>(20, 0), 1},
        {"the last strip is cut at the right edge", 0x0000, {0x00C0, 0x0100, 0x0010},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}, 2},
    };
    for (const Case& c : cases) {
        start(c.widths);
        write_values(VALUES, {0xEEEE, 0x0100, 0x0101, 0x0102, 0x0103, 0x0104, 0x0105});
        fixture_ram_write16(PLANE_A_X, c.plane_a_x);
        fixture_ram_write16(PLANE_B_Y, 0x0456);
        A4 = HEIGHTS;
        A5 = VALUES;
        fixture_call_result r = fixture_call(COLUMN_LIST);
        for (uint32_t i = 0; i < 20; i++)
            EXPECT_EQ(fixture_ram_read32(COLUMN_VSCROLL + 4 * i), (0x0100 + c.strip_of_column[i]) << 16 | 0x0456)
                << c.what << " column " << i;
        EXPECT_TRUE(painted(COLUMN_LIST_END, PAINT_HIGH_END)) << c.what;
        EXPECT_EQ(addr24(A1), 0xFFEF3Au) << c.what;
        EXPECT_EQ(A4, HEIGHTS + 2 * c.widths_read) << c.what;
        EXPECT_EQ(A5, VALUES + 2 * (c.strip_of_column[19] + 2)) << c.what;
        EXPECT_EQ(D1 & 0xFFFF, 0x0456u) << c.what;
        EXPECT_EQ(A7, r.a7_before);
    }
}

// Mend: a strip narrower than a column after the first visible one is passed over with its
// value; the game's loop would write 65,536 entries from $FFEEEA up through the stack.
TEST(ColumnVscroll, StripUnderOneColumnWritesNothing) {
    start({0x0040, 0x0008, 0x0000, 0x0200});
    write_values(VALUES, {0xEEEE, 0x0100, 0x0101, 0x0102, 0x0103});
    fixture_ram_write16(PLANE_A_X, 0);
    fixture_ram_write16(PLANE_B_Y, 0x0007);
    A4 = HEIGHTS;
    A5 = VALUES;
    fixture_call_result r = fixture_call(COLUMN_LIST);
    for (uint32_t i = 0; i < 20; i++)
        EXPECT_EQ(fixture_ram_read32(COLUMN_VSCROLL + 4 * i), (i < 4 ? 0x01000007u : 0x01030007u)) << i;
    EXPECT_TRUE(painted(COLUMN_LIST_END, PAINT_HIGH_END) && painted(PAINT_LOW, PAINT_LOW_END));
    EXPECT_EQ(addr24(A1), 0xFFEF3Au);
    EXPECT_EQ(A4, HEIGHTS + 8);
    EXPECT_EQ(A5, VALUES + 10);
    EXPECT_EQ(A7, r.a7_before);
}

// Every entry of the fills and the column list is reached by its address through the
// dispatch table, and a fill entered at one of its pieces carries on from there.
TEST(ScrollBufferEntries, ReachedByAddress) {
    const uint32_t entries[] = {
        0x04F072, 0x04F086, 0x04F094, 0x04F0A8, 0x04F0B6, 0x04F0BC, 0x04F0C2, 0x04F0CE, 0x04F0D2, 0x04F0DE,
        0x04F0E8, 0x04F0FA, 0x04F104, 0x04F110, 0x04F114, 0x04F116, 0x04F11E, 0x04F124, 0x04F130, 0x04F138,
        0x04F13A, 0x04F140, 0x04F14E, 0x04F158, 0x04F15A, 0x04F16A, 0x04F174, 0x04F186, 0x04F190, 0x04F19C,
        0x04F19E, 0x04F1A0, 0x04F1A8, 0x04F1B2, 0x04F1C2, 0x04F1CE, 0x04F1D0, 0x04F1D6, 0x04F1E4, 0x04F1EE,
        0x04F1F0, 0x04F1F4, 0x04F1FE, 0x04F210, 0x04F21A, 0x04F228, 0x04F22A, 0x04F232, 0x04F23E, 0x04F250,
        0x04F258, 0x04F262, 0x04F270, 0x04F27E, 0x04F288, 0x04F28C, 0x04F2A4, 0x04F2A6, 0x04F2BA, 0x04F2BC,
        0x04F2BE, 0x04F2D8,
    };
    start({});
    for (uint32_t a : entries) EXPECT_NE(recomp_lookup(a), nullptr) << std::hex << a;

    // The flat writer's loop at its second long: D0 = 2 passes left, then the next band
    // (flat 16, value 0x0042) for the three lines left, then the return.
    start({0x0010});
    write_values(VALUES, {0x0042});
    band_registers(HSCROLL_BUFFER, 2, 0);
    D2 = 2;
    D3 = 0x12340005;
    uint32_t misses = glue_miss_count_any();
    fixture_call(0x04F13A);
    const uint32_t expected[8] = {0x12340005, 0x12340005, 0x12340005, 0x12340005, 0x12340005,
                                  0x1234FFBE, 0x1234FFBE, 0x1234FFBE};
    for (uint32_t y = 0; y < 8; y++) EXPECT_EQ(fixture_ram_read32(HSCROLL_BUFFER + 4 * y), expected[y]) << y;
    EXPECT_TRUE(painted(HSCROLL_BUFFER + 32, PAINT_LOW_END));
    EXPECT_EQ(glue_miss_count_any(), misses);
}
