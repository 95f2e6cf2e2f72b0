// Zone 0 act 1 background routines of the second program: the two backgrounds' band
// values held to their formulas, the fall speed and its cap, the column wave, the water
// split of the h-scroll (with a surface at or above the screen's top as all under water),
// and the masked overlay of a layout row onto a queued strip.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/level/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t OVERLAY = 0x23AB96;
constexpr uint32_t FANNED = 0x23AFD2;
constexpr uint32_t DRIFTING = 0x23B03E;
constexpr uint32_t WATER_SPLIT = 0x23B0D4;
constexpr uint32_t FALL = 0x23B152;
constexpr uint32_t COLUMNS = 0x23B17A;

constexpr uint32_t RIPPLE_A = 0x23A170;
constexpr uint32_t RIPPLE_B = 0x23A3B0;
constexpr uint32_t WATER_BANDS = 0x23B258;
constexpr uint32_t WAVE = 0x23B274;
constexpr uint32_t PLAYER_ROUTINE = PLAYER_1 + OBJ_ROUTINE;

const std::vector<uint16_t> kWaterBands = {40, 0x8008, 30, 0x8004, 2000};
const int8_t kWave[16] = {0, 3, -5, 7, 127, -128, 1, -1, 2, -2, 9, -9, 30, -30, 64, -64};

void start() {
    fixture_rom_reset(0x240000);
    for (uint32_t i = 0; i < 288; i++) fixture_rom_poke16(RIPPLE_A + 2 * i, (uint16_t)(0x0010 + i));
    for (uint32_t i = 0; i < 300; i++) fixture_rom_poke16(RIPPLE_B + 2 * i, (uint16_t)(0x0400 + i));
    for (size_t i = 0; i < kWaterBands.size(); i++) fixture_rom_poke16(WATER_BANDS + 2 * (uint32_t)i, kWaterBands[i]);
    for (uint32_t i = 0; i < 16; i++) fixture_rom_poke8(WAVE + i, (uint8_t)kWave[i]);
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
}

void paint(uint32_t from, uint32_t to) {
    for (uint32_t a = from; a < to; a += 2) fixture_ram_write16(a, 0x5A5A);
}

bool untouched(uint32_t from, uint32_t to) {
    for (uint32_t a = from; a < to; a += 2)
        if (fixture_ram_read16(a) != 0x5A5A) return false;
    return true;
}

uint16_t hi(uint32_t v) { return (uint16_t)(v >> 16); }

}  // namespace

// Second background: X = plane_a_x - $1300 in 16.16, the integer words stored.
TEST(Zone0SecondBackground, BandValuesFollowThePlaneAndTheDrift) {
    const uint16_t xs[] = {0x1300, 0x1000, 0x1745, 0x0000, 0x13FF};
    const uint32_t drifts[] = {0, 0x00012000, 0xFFFF8000};
    for (uint16_t x : xs) {
        for (uint32_t drift : drifts) {
            start();
            fixture_ram_write16(PLANE_A_X, x);
            fixture_ram_write16(PLANE_A_Y, 0x0305);
            fixture_ram_write32(ZONE0_BG_DRIFT, drift);
            fixture_call_result r = fixture_call(DRIFTING);
            uint32_t X = (uint32_t)(int32_t)(int16_t)(uint16_t)(x - 0x1300) << 16;
            auto part = [&](int div) { return (uint32_t)((int32_t)X / div); };
            SCOPED_TRACE(::testing::Message() << std::hex << x << " " << drift);
            EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), 0x0182);
            uint16_t far = hi(part(2) - part(16));
            for (uint32_t a = 0xFFA830; a <= 0xFFA83A; a += 2) EXPECT_EQ(fixture_ram_read16(a), far);
            EXPECT_EQ(fixture_ram_read16(0xFFA804), far);
            EXPECT_EQ(fixture_ram_read16(0xFFA814), hi(part(32)));
            for (uint32_t j = 0; j < 6; j++)
                EXPECT_EQ(fixture_ram_read16(0xFFA808 + 2 * j), hi(part(64) + (5 - j) * part(32) + (6 - j) * drift)) << j;
            for (uint32_t j = 0; j < 13; j++)
                EXPECT_EQ(fixture_ram_read16(0xFFA816 + 2 * j), hi(part(32) + (j + 1) * part(256))) << j;
            EXPECT_EQ(fixture_ram_read32(ZONE0_BG_DRIFT), drift + 0x2000);
            EXPECT_EQ(A7, r.a7_before);
        }
    }
}

TEST(Zone0SecondBackground, AtTheSwitchPointOnlyTheDriftRemains) {
    start();
    fixture_ram_write16(PLANE_A_X, 0x1300);
    fixture_ram_write32(ZONE0_BG_DRIFT, 0x00034000);
    fixture_call(DRIFTING);
    for (uint32_t a = 0xFFA814; a <= 0xFFA83A; a += 2) EXPECT_EQ(fixture_ram_read16(a), 0) << std::hex << a;
    // $FFA808 holds 6A, $FFA812 holds A: the integer words 0x13, 0x10, 0xD, 0x9, 0x6, 0x3.
    const uint16_t six[] = {0x13, 0x10, 0x0D, 0x09, 0x06, 0x03};
    for (uint32_t j = 0; j < 6; j++) EXPECT_EQ(fixture_ram_read16(0xFFA808 + 2 * j), six[j]) << j;
}

// First background: H = x / 2; flat at H >= $580, else fanned from $580.
TEST(Zone0FirstBackground, FlatOrFannedValuesAndClampedRedrawCopies) {
    struct Case {
        uint16_t plane_a_x, draw_flags_b;
    };
    const Case cases[] = {{0x0B00, 0}, {0x2000, 0}, {0x0000, 0}, {0x0453, 0}, {0x0AFF, 0}, {0x0700, 0x8000}, {0x0700, 0xFF00}};
    for (const Case& c : cases) {
        start();
        paint(0xFFA800, 0xFFA828);
        fixture_ram_write16(PLANE_A_X, c.plane_a_x);
        fixture_ram_write16(PLANE_A_Y, 0x0456);
        fixture_ram_write16(DRAW_FLAGS_B, c.draw_flags_b);
        fixture_call_result r = fixture_call(FANNED);
        SCOPED_TRACE(::testing::Message() << std::hex << c.plane_a_x << " " << c.draw_flags_b);
        uint16_t x = (c.draw_flags_b & 0x8000) ? c.draw_flags_b : c.plane_a_x;
        int16_t h = (int16_t)((int16_t)x >> 1);
        uint16_t words[37];
        words[0] = (uint16_t)h;
        uint32_t d = (uint32_t)(int32_t)(int16_t)(uint16_t)(h - 0x580) << 16;
        for (uint32_t k = 1; k < 37; k++)
            words[k] = h >= 0x580 ? (uint16_t)h : (uint16_t)(hi(d + k * (uint32_t)((int32_t)d >> 5)) + 0x580);
        for (uint32_t k = 0; k < 37; k++) EXPECT_EQ(fixture_ram_read16(0xFFA828 + 2 * k), words[k]) << k;
        auto clamp = [](uint16_t v) { return (v & 0x8000) ? (uint16_t)0 : v; };
        EXPECT_EQ(fixture_ram_read16(0xFFA800), clamp(words[0]));
        for (uint32_t m = 0; m < 9; m++) EXPECT_EQ(fixture_ram_read16(0xFFA804 + 4 * m), clamp(words[1 + 4 * m])) << m;
        for (uint32_t m = 0; m < 10; m++) EXPECT_EQ(fixture_ram_read16(0xFFA802 + 4 * m), 0x5A5A) << m;
        EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), 0x0456);
        EXPECT_EQ(A7, r.a7_before);
    }
    // The fixed example: x = 0 gives word 1 = $580 + floor(-$580 * 33 / 32) = -$2C, stored as 0.
    start();
    fixture_call(FANNED);
    EXPECT_EQ(fixture_ram_read16(0xFFA82A), 0xFFD4);
    EXPECT_EQ(fixture_ram_read16(0xFFA804), 0);
}

TEST(Zone0BackgroundFall, SpeedGrowsToItsCapWhileTheLeadLives) {
    struct Case {
        uint8_t routine;
        uint16_t speed, next;
    };
    const Case cases[] = {
        {2, 0x0000, 0x0280}, {2, 0x9F00, 0xA000}, {4, 0xA000, 0xA000}, {2, 0x9C00, 0x9E80}, {2, 0x9D80, 0xA000},
        {2, 0xFF00, 0x0180},   // the 16-bit sum wraps below the cap
        {6, 0x1000, 0x1000}, {0x0A, 0x1000, 0x1000},
    };
    for (const Case& c : cases) {
        start();
        fixture_ram_write8(PLAYER_ROUTINE, c.routine);
        fixture_ram_write16(EVENT_SCRATCH_G, c.speed);
        fixture_ram_write32(PLANE_B_Y, 0x01008000);
        fixture_call(FALL);
        uint32_t moved = c.routine >= 6 ? 0 : (uint32_t)c.next << 4;
        EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_G), c.next) << std::hex << c.speed;
        EXPECT_EQ(fixture_ram_read32(PLANE_B_Y), 0x01008000u + moved) << std::hex << c.speed;
    }
}

TEST(Zone0ColumnWave, PlaneBStepsAndColumnsTakeTheWave) {
    const uint16_t frames[] = {0, 0x0007, 0x1235, 0x8004};
    for (uint16_t frame : frames) {
        start();
        fixture_ram_write8(PLAYER_ROUTINE, 4);
        fixture_ram_write16(PLANE_B_X_STEP, 0xFFFE);
        fixture_ram_write16(LEVEL_FRAME_WORD, frame);
        fixture_ram_write16(PLANE_A_Y, 0x0222);
        fixture_ram_write16(PLANE_B_Y, 0x0190);
        fixture_call_result r = fixture_call(COLUMNS);
        EXPECT_EQ(fixture_ram_read16(PLANE_B_X_STEP), 0x0004);
        EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x1000);
        for (uint32_t n = 0; n < 20; n++) {
            uint32_t i = (uint32_t)((int16_t)frame >> 2) + 2 * (n + 1);
            uint16_t low = (uint16_t)(0x0190 + kWave[i & 0xF]);
            EXPECT_EQ(fixture_ram_read32(COLUMN_VSCROLL + 4 * n), (0x0222u << 16) | low) << frame << " " << n;
        }
        EXPECT_EQ(A7, r.a7_before);
    }
    // The step counter walks plane B x through $1000, $1020, $1040, $1060.
    start();
    fixture_ram_write16(PLANE_B_X_STEP, 0x001C);
    fixture_call(COLUMNS);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x1020);
    fixture_ram_write16(PLANE_B_X_STEP, 0x005E);
    fixture_call(COLUMNS);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x1060);
}

TEST(Zone0ColumnWave, NothingChangesWhileTheLeadDies) {
    start();
    paint(COLUMN_VSCROLL, COLUMN_VSCROLL + 80);
    fixture_ram_write8(PLAYER_ROUTINE, 6);
    fixture_ram_write16(PLANE_B_X_STEP, 0x0010);
    fixture_ram_write16(PLANE_B_X, 0x1234);
    fixture_call(COLUMNS);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x1234);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X_STEP), 0x0010);
    EXPECT_TRUE(untouched(COLUMN_VSCROLL, COLUMN_VSCROLL + 80));
}

// The water split: above the surface line W the plain band fill; below it plane A from
// the first ripple minus plane_a_x, plane B minus the band value plus the second ripple.
// A surface at or above the top line (W <= 0) makes the whole screen the ripple part.
TEST(Zone0WaterSplit, LinesAboveAndBelowTheSurface) {
    const int16_t lines[] = {224, 300, 223, 100, 1, 0, -50};
    for (int16_t w : lines) {
        start();
        paint(0xFFDF00, 0xFFE400);
        paint(ZONE0_RIPPLE_PLANE_A, ZONE0_RIPPLE_PLANE_A + 0x200);
        for (uint32_t i = 0; i < 26; i++) fixture_ram_write16(0xFFA808 + 2 * i, (uint16_t)(0x2000 + i));
        const uint16_t plane_a_x = 0x0123, plane_a_y = 0x0400, plane_b_y = 0x0011, frame = 0x0133;
        const uint16_t water = (uint16_t)(plane_a_y + w);
        fixture_ram_write16(PLANE_A_X, plane_a_x);
        fixture_ram_write16(PLANE_A_Y, plane_a_y);
        fixture_ram_write16(PLANE_B_Y, plane_b_y);
        fixture_ram_write16(WATER_LEVEL, water);
        fixture_ram_write16(LEVEL_FRAME_WORD, frame);
        fixture_call_result r = fixture_call(WATER_SPLIT);
        SCOPED_TRACE(w);
        int top = w < 0 ? 0 : w > 224 ? 224 : w;
        uint32_t ripple_a = ((frame + 2u * water) & 0x7E) / 2;
        uint32_t ripple_b = (((uint32_t)(frame >> 1) + 2u * (uint32_t)(top + plane_b_y)) & 0x7E) / 2;
        for (int y = 0; y < 224; y++) {
            // Band of line y at position plane_b_y + y: 40 flat, 8 per line, 30 flat, 4 per line, rest.
            uint32_t q = plane_b_y + y;
            uint32_t index = q < 40 ? 0 : q < 48 ? 1 + (q - 40) : q < 78 ? 9 : q < 82 ? 10 + (q - 78) : 14;
            uint16_t b = (uint16_t)(0u - (0x2000 + index));
            uint32_t want;
            if (y < top) {
                want = ((uint32_t)(uint16_t)(0u - plane_a_x) << 16) | b;
            } else {
                uint32_t n = (uint32_t)(y - top);
                uint16_t a = (uint16_t)(0x0010 + ripple_a + n - plane_a_x);
                want = ((uint32_t)a << 16) | (uint16_t)(b + 0x0400 + ripple_b + n);
                ASSERT_EQ(fixture_ram_read16(ZONE0_RIPPLE_PLANE_A + 2 * n), a) << y;
            }
            ASSERT_EQ(fixture_ram_read32(HSCROLL_BUFFER + 4 * (uint32_t)y), want) << y;
        }
        EXPECT_TRUE(untouched(HSCROLL_BUFFER + 224 * 4, 0xFFE400));
        EXPECT_TRUE(untouched(0xFFDF00, HSCROLL_BUFFER));
        EXPECT_TRUE(untouched(ZONE0_RIPPLE_PLANE_A + 2 * (224 - top), ZONE0_RIPPLE_PLANE_A + 0x200));
        EXPECT_EQ(A7, r.a7_before);
    }
}

namespace {

// A layout for the overlay: row pointers at $FF8000 (row 0xD of the mask $7C points at
// the chunk list at $FF8100: chunks 1, 2, 3 in columns 0, 1, 2), chunk rows of block
// numbers chunk * 16 + block with flips on some, and a block table whose pairs tell the
// block number.
constexpr uint32_t ROWS = 0xFF8000;
constexpr uint32_t CHUNKS = 0xFF8100;
constexpr uint32_t BLOCKS = 0xFF9000;
constexpr uint32_t MASKS = 0xFF7000;
constexpr uint32_t ENTRY = TILE_UPDATE_QUEUE;
constexpr uint16_t ROW_Y = 0x01A0;   // layout row 0xD, chunk row 2

uint16_t block_word(uint32_t chunk, uint32_t block) {
    return (uint16_t)((chunk * 16 + block) | ((block % 3 == 1) ? 0x0800 : 0) | ((block % 4 == 2) ? 0x0400 : 0));
}

void layout() {
    fixture_ram_write16(LAYOUT_ROW_MASK, 0x007C);
    fixture_ram_write16(ROWS + 0xC, (uint16_t)(CHUNKS & 0xFFFF));
    for (uint32_t c = 0; c < 3; c++) fixture_ram_write8(CHUNKS + c, (uint8_t)(c + 1));
    for (uint32_t chunk = 1; chunk <= 3; chunk++)
        for (uint32_t b = 0; b < 8; b++) fixture_ram_write16(CHUNK_TABLE + 128 * chunk + 0x20 + 2 * b, block_word(chunk, b));
    for (uint32_t n = 0; n < 64; n++) {
        fixture_ram_write32(BLOCKS + 8 * n, 0x01000200u + (n << 16) + n);
        fixture_ram_write32(BLOCKS + 8 * n + 4, 0x03000400u + (n << 16) + n);
    }
}

// The pairs a block word gives: y-flip toggles the flip bits and exchanges top and bottom,
// x-flip toggles them and exchanges the two tiles of each pair.
void pairs(uint16_t w, uint32_t& top, uint32_t& bottom) {
    uint32_t n = w & 0x3FF;
    top = 0x01000200u + (n << 16) + n;
    bottom = 0x03000400u + (n << 16) + n;
    if (w & 0x0800) {
        top ^= 0x10001000; bottom ^= 0x10001000;
        uint32_t t = top; top = bottom; bottom = t;
    }
    if (w & 0x0400) {
        top ^= 0x08000800; bottom ^= 0x08000800;
        top = (top << 16) | (top >> 16);
        bottom = (bottom << 16) | (bottom >> 16);
    }
}

}  // namespace

TEST(Zone0RowOverlay, MaskedBlocksReplaceTheQueuedTiles) {
    start();
    layout();
    paint(ENTRY, ENTRY + 0x100);
    for (uint32_t i = 0; i < 32; i++) fixture_ram_write8(MASKS + i, (uint8_t)((i < 16 ? i % 2 == 0 : i % 3 == 0) ? 1 : 0));
    A0 = ENTRY; A2 = BLOCKS; A3 = ROWS; A6 = MASKS;
    D0 = ROW_Y; D1 = 0x0060; D6 = 15;
    fixture_call_result r = fixture_call(OVERLAY);
    // Block 6: two blocks of chunk column 0, eight of column 1, six of column 2.
    for (uint32_t i = 0; i < 16; i++) {
        uint32_t chunk = i < 2 ? 1 : i < 10 ? 2 : 3;
        uint32_t block = i < 2 ? 6 + i : i < 10 ? i - 2 : i - 10;
        uint32_t top, bottom;
        pairs(block_word(chunk, block), top, bottom);
        uint32_t got_top = fixture_ram_read32(ENTRY + 4 + 4 * i), got_bottom = fixture_ram_read32(ENTRY + 0x44 + 4 * i);
        EXPECT_EQ(got_top, i % 2 == 0 ? top : 0x5A5A5A5Au) << i;
        EXPECT_EQ(got_bottom, (16 + i) % 3 == 0 ? bottom : 0x5A5A5A5Au) << i;
    }
    EXPECT_EQ(fixture_ram_read16(ENTRY + 0x84), 0);
    EXPECT_EQ(fixture_ram_read16(ENTRY + 0x86), 0x5A5A);
    EXPECT_EQ(fixture_ram_read16(ENTRY), 0x5A5A);
    EXPECT_EQ(A0, ENTRY + 0x84);
    EXPECT_EQ(A1, ENTRY + 0x44);
    EXPECT_EQ(A6, MASKS + 16);
    EXPECT_EQ(D6 & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(A7, r.a7_before);
}

TEST(Zone0RowOverlay, ZeroMasksLeaveTheEntryButEndTheQueue) {
    start();
    layout();
    paint(ENTRY, ENTRY + 0x100);
    A0 = ENTRY; A2 = BLOCKS; A3 = ROWS; A6 = MASKS;
    D0 = ROW_Y; D1 = 0; D6 = 15;
    fixture_call(OVERLAY);
    EXPECT_TRUE(untouched(ENTRY, ENTRY + 0x84));
    EXPECT_EQ(fixture_ram_read16(ENTRY + 0x84), 0);
    EXPECT_TRUE(untouched(ENTRY + 0x86, ENTRY + 0x100));
}
