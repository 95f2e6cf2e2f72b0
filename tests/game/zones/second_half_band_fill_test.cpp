// The second program's band h-scroll fills: the band walk held to a line-by-line model
// (which band holds each line's band position), the whole-screen entry's bounds, the
// offset copy's counts, the registers the four-table fill keeps, and the two guards
// (a band of height 0 after the first visible one, a negative line count).
#include <gtest/gtest.h>

#include <vector>

#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t COPY = 0x239E74;
constexpr uint32_t FILL_SCREEN = 0x239E8C;
constexpr uint32_t FILL = 0x239E9C;
constexpr uint32_t FILL_TABLES = 0x239F18;

constexpr uint32_t HEIGHTS = 0x200000;           // ROM: band heights
constexpr uint32_t VALUES = 0xFFA800;            // RAM: band values, 0x2000 + index
constexpr uint32_t LINE_WORDS = 0xFF9000;        // RAM: per-line plane A words, 0x3000 + line
constexpr uint32_t LINE_OFFSETS = 0xFF9400;      // RAM: per-line plane B offsets, 0x0100 + line
constexpr uint32_t BUFFER_END = HSCROLL_BUFFER + 224 * 4;

void start(const std::vector<uint16_t>& heights) {
    fixture_rom_reset(0x210000);
    for (size_t i = 0; i < heights.size(); i++) fixture_rom_poke16(HEIGHTS + 2 * (uint32_t)i, heights[i]);
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
    for (uint32_t a = 0xFFDF00; a < 0xFFEE00; a += 2) fixture_ram_write16(a, 0x5A5A);
    for (uint32_t i = 0; i < 0x200; i++) fixture_ram_write16(VALUES + 2 * i, (uint16_t)(0x2000 + i));
    for (uint32_t i = 0; i < 0x200; i++) fixture_ram_write16(LINE_WORDS + 2 * i, (uint16_t)(0x3000 + i));
    for (uint32_t i = 0; i < 0x200; i++) fixture_ram_write16(LINE_OFFSETS + 2 * i, (uint16_t)(0x0100 + i));
}

bool untouched(uint32_t from, uint32_t to) {
    for (uint32_t a = from; a < to; a += 2)
        if (fixture_ram_read16(a) != 0x5A5A) return false;
    return true;
}

// The value index of each line: line y lies at band position pos + y, in the band whose
// [start, start + height) holds it; a flat band has one value, a per-line band one per line.
std::vector<uint32_t> model(const std::vector<uint16_t>& heights, uint32_t pos, uint32_t lines) {
    std::vector<uint32_t> out;
    for (uint32_t y = 0; y < lines; y++) {
        uint32_t q = pos + y, start = 0, first = 0;
        size_t b = 0;
        while (q >= start + (heights[b] & 0x7FFFu)) {
            first += (heights[b] & 0x8000) ? (heights[b] & 0x7FFFu) : 1;
            start += heights[b] & 0x7FFFu;
            b++;
        }
        out.push_back((heights[b] & 0x8000) ? first + (q - start) : first);
    }
    return out;
}

uint16_t neg16(uint32_t v) { return (uint16_t)(0u - v); }

struct WalkCase {
    const char* what;
    std::vector<uint16_t> heights;
    uint32_t pos;
    uint32_t lines;
};

const WalkCase kWalks[] = {
    {"first band ends on the first line", {16, 32, 16, 300}, 16, 40},
    {"first band taller than the lines", {500}, 20, 7},
    {"per-line band with 4 lines above", {0x800A, 8, 300}, 4, 30},
    {"odd and even counts over mixed bands", {3, 0x8005, 1, 0x8002, 7, 400}, 1, 21},
    {"whole screen", {16, 0x8030, 100, 0x8040, 200}, 5, 224},
};

}  // namespace

TEST(SecondBandFill, EachLineTakesTheValueOfTheBandHoldingIt) {
    for (const WalkCase& c : kWalks) {
        SCOPED_TRACE(c.what);
        start(c.heights);
        A1 = HSCROLL_BUFFER; A4 = HEIGHTS; A5 = VALUES;
        D0 = c.pos; D1 = c.lines - 1; D3 = 0x0040;
        fixture_call_result r = fixture_call(FILL);
        std::vector<uint32_t> want = model(c.heights, c.pos, c.lines);
        for (uint32_t y = 0; y < c.lines; y++)
            ASSERT_EQ(fixture_ram_read32(HSCROLL_BUFFER + 4 * y), (0xFFC0u << 16) | neg16(0x2000 + want[y])) << y;
        EXPECT_EQ(A1 & 0xFFFFFF, HSCROLL_BUFFER + 4 * c.lines);
        EXPECT_TRUE(untouched(HSCROLL_BUFFER + 4 * c.lines, 0xFFEE00));
        EXPECT_EQ(D1 & 0xFFFF, c.lines - 1);
        EXPECT_EQ(D3 >> 16, 0xFFC0u);
        EXPECT_EQ(A7, r.a7_before);
    }
}

TEST(SecondBandFill, FourTablesTakePlaneAFromItsTableAndAddTheRipple) {
    for (const WalkCase& c : kWalks) {
        SCOPED_TRACE(c.what);
        start(c.heights);
        A1 = HSCROLL_BUFFER; A2 = LINE_WORDS; A4 = HEIGHTS; A5 = VALUES; A6 = LINE_OFFSETS;
        D0 = c.pos; D1 = c.lines - 1; D2 = 0x12345678; D3 = 0xAAAA1357; D7 = 0xBBBB2468;
        fixture_call_result r = fixture_call(FILL_TABLES);
        std::vector<uint32_t> want = model(c.heights, c.pos, c.lines);
        for (uint32_t y = 0; y < c.lines; y++) {
            uint16_t b = (uint16_t)(neg16(0x2000 + want[y]) + 0x0100 + y);
            ASSERT_EQ(fixture_ram_read32(HSCROLL_BUFFER + 4 * y), ((0x3000u + y) << 16) | b) << y;
        }
        EXPECT_TRUE(untouched(HSCROLL_BUFFER + 4 * c.lines, 0xFFEE00));
        EXPECT_EQ(A2, LINE_WORDS + 2 * c.lines);
        EXPECT_EQ(A6, LINE_OFFSETS + 2 * c.lines);
        EXPECT_EQ(D3 & 0xFFFF, 0x1357u);
        EXPECT_EQ(D7 & 0xFFFF, 0x2468u);
        EXPECT_EQ(D1 & 0xFFFF, c.lines - 1);
        EXPECT_EQ(D2, 0x12345678u);
        EXPECT_EQ(A7, r.a7_before);
    }
}

TEST(SecondBandFill, WholeScreenStopsAtTheBufferEnd) {
    const std::vector<uint16_t> heights = {0x8010, 40, 0x8020, 1000};
    start(heights);
    fixture_ram_write16(PLANE_A_X, 0x0123);
    fixture_ram_write16(PLANE_B_Y, 0x0008);
    A4 = HEIGHTS; A5 = VALUES; D1 = 0x5555;
    fixture_call(FILL_SCREEN);
    std::vector<uint32_t> want = model(heights, 8, 224);
    for (uint32_t y = 0; y < 224; y++)
        ASSERT_EQ(fixture_ram_read32(HSCROLL_BUFFER + 4 * y), (0xFEDDu << 16) | neg16(0x2000 + want[y])) << y;
    EXPECT_TRUE(untouched(BUFFER_END, 0xFFEE00));
    EXPECT_TRUE(untouched(0xFFDF00, HSCROLL_BUFFER));
    EXPECT_EQ(D1 & 0xFFFF, 223u);
}

TEST(SecondBandFill, OffsetCopyWritesCountPlusOneWords) {
    for (uint32_t d1 : {0u, 1u, 5u}) {
        start({});
        A1 = 0xFFE000; A6 = LINE_WORDS; D1 = d1; D6 = 0xF000;
        fixture_call(COPY);
        for (uint32_t i = 0; i <= d1; i++) EXPECT_EQ(fixture_ram_read16(0xFFE000 + 2 * i), (uint16_t)(0x3000 + i + 0xF000));
        EXPECT_EQ(fixture_ram_read16(0xFFE000 + 2 * (d1 + 1)), 0x5A5A) << d1;
        EXPECT_EQ(A1, 0xFFE000 + 2 * (d1 + 1));
        EXPECT_EQ(A6, LINE_WORDS + 2 * (d1 + 1));
        EXPECT_EQ(D5 & 0xFFFF, (0x3000u + d1 + 0xF000) & 0xFFFF);
        EXPECT_EQ(D0 & 0xFFFF, 0xFFFFu);
    }
}

// A band of height 0 after the first visible one would be taken as 65,536 lines: it is
// passed over (a flat one still takes its value), and exactly D1 + 1 lines are written.
TEST(SecondBandFill, ZeroHeightBandIsPassedOver) {
    const std::vector<uint16_t> heights = {10, 0, 0x8000, 0x8004, 0, 500};
    for (uint32_t routine : {FILL, FILL_TABLES}) {
        start(heights);
        A1 = HSCROLL_BUFFER; A2 = LINE_WORDS; A4 = HEIGHTS; A5 = VALUES; A6 = LINE_OFFSETS;
        D0 = 0; D1 = 19; D3 = 0;
        fixture_call(routine);
        // Values: band 0 -> 0, the empty flat band 1 -> 1 (passed), the per-line band ->
        // 2..5, the empty flat band -> 6 (passed), the last band -> 7.
        for (uint32_t y = 0; y < 20; y++) {
            uint32_t index = y < 10 ? 0 : y < 14 ? 2 + (y - 10) : 7;
            uint16_t low = (uint16_t)(neg16(0x2000 + index) + (routine == FILL_TABLES ? 0x0100 + y : 0));
            ASSERT_EQ(fixture_ram_read16(HSCROLL_BUFFER + 4 * y + 2), low) << std::hex << routine << " " << y;
        }
        EXPECT_TRUE(untouched(HSCROLL_BUFFER + 80, 0xFFEE00)) << std::hex << routine;
        EXPECT_EQ(A5, VALUES + 2 * 8);
    }
}

// A negative line count is outside the fills' use; the walk would still write its first
// visible band. Here nothing is written, and the four-table fill still gives back D3 and D7.
TEST(SecondBandFill, NegativeLineCountWritesNothing) {
    for (uint32_t routine : {FILL, FILL_TABLES}) {
        start({0x8040, 300});
        A1 = HSCROLL_BUFFER; A2 = LINE_WORDS; A4 = HEIGHTS; A5 = VALUES; A6 = LINE_OFFSETS;
        D0 = 3; D1 = 0xFFFF; D3 = 0x11112222; D7 = 0x33334444;
        fixture_call_result r = fixture_call(routine);
        EXPECT_TRUE(untouched(0xFFDF00, 0xFFEE00)) << std::hex << routine;
        EXPECT_EQ(A1, HSCROLL_BUFFER);
        if (routine == FILL_TABLES) {
            EXPECT_EQ(D3 & 0xFFFF, 0x2222u);
            EXPECT_EQ(D7 & 0xFFFF, 0x4444u);
        }
        EXPECT_EQ(A7, r.a7_before);
    }
}
