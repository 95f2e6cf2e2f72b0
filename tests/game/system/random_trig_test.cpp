// Random numbers, sine and cosine, and the arctangent on small synthetic ROM tables.
#include <gtest/gtest.h>

#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t SINE_TABLE = 0x001D64;
constexpr uint32_t ATAN_TABLE = 0x002040;

// A sine table whose entry i is recognisable (and negative for the upper half), and an
// arctangent table whose entry i is i / 8 (0 at slope 0, 0x20 at slope 1).
void build_trig_rom() {
    fixture_rom_reset(0x4000);
    for (uint32_t i = 0; i < 320; i++) fixture_rom_poke16(SINE_TABLE + 2 * i, (uint16_t)(i * 0x101 + 0x11));
    for (uint32_t i = 0; i <= 256; i++) fixture_rom_poke8(ATAN_TABLE + i, (uint8_t)(i / 8));
    fixture_reset();
}

uint16_t sine_entry(uint32_t i) { return (uint16_t)(i * 0x101 + 0x11); }

}  // namespace

TEST(RandomNumbers, SequenceFromSeed) {
    struct Case {
        uint32_t seed;
        uint32_t d0;       // whole D0 after the call
        uint32_t new_seed; // D1 and random_seed after the call
        uint32_t cycles;   // charged inside the routine
    };
    const Case cases[] = {
        {0x00000000, 0x2A6D8010, 0x8010B493, 140},  // zero seed restarts from 0x2A6D365B
        {0x8010B493, 0x80106E37, 0x6E37EB8B, 128},  // the second number of that sequence
        {0x12340000, 0x2A6D8010, 0x8010B493, 140},  // any zero low word behaves like 0
        {0x00000001, 0x00000029, 0x00290029, 128},  // 41 * 1: low 0x29, sum 0x29
    };
    build_trig_rom();
    for (const Case& c : cases) {
        fixture_ram_write32(RANDOM_SEED, c.seed);
        D0 = 0xDEADBEEF;
        fixture_call_result r = fixture_call(0x001D24);
        EXPECT_EQ(D0, c.d0) << std::hex << c.seed;
        EXPECT_EQ(D1, c.new_seed) << std::hex << c.seed;
        EXPECT_EQ(fixture_ram_read32(RANDOM_SEED), c.new_seed) << std::hex << c.seed;
        EXPECT_EQ(r.cycles, c.cycles) << std::hex << c.seed;
        EXPECT_EQ(r.instructions, c.cycles == 140 ? 16u : 15u);
    }
}

TEST(RandomNumbers, ConsecutiveCallsFollowTheStoredSeed) {
    build_trig_rom();
    fixture_ram_write32(RANDOM_SEED, 0);
    fixture_call(0x001D24);
    fixture_call(0x001D24);
    EXPECT_EQ(D0 & 0xFFFF, 0x6E37u);
    EXPECT_EQ(fixture_ram_read32(RANDOM_SEED), 0x6E37EB8Bu);
}

TEST(Sine, ReadsSineAndCosineEntries) {
    struct Case {
        uint32_t d0_in;
        uint32_t sine_index;
    };
    const Case cases[] = {
        {0x00000000, 0x00},
        {0x00000040, 0x40},
        {0x000000C0, 0xC0},   // sine at 0x001EE4, cosine at 0x001F64 (entry 0x100)
        {0x000000FF, 0xFF},   // cosine from the part past the full turn
        {0x1234AB80, 0x80},   // only the low byte is the angle
    };
    build_trig_rom();
    for (const Case& c : cases) {
        D0 = c.d0_in;
        D1 = 0x5A5A0000;
        fixture_call(0x001D4C);
        EXPECT_EQ(D0 & 0xFFFF, sine_entry(c.sine_index)) << std::hex << c.d0_in;
        EXPECT_EQ(D1 & 0xFFFF, sine_entry(c.sine_index + 0x40)) << std::hex << c.d0_in;
        EXPECT_EQ(D0 >> 16, c.d0_in >> 16) << "upper word of D0 kept";
        EXPECT_EQ(D1 >> 16, 0x5A5Au) << "upper word of D1 kept";
    }
    // The entries the angle 0xC0 reads, by address.
    D0 = 0xC0;
    fixture_call(0x001D4C);
    EXPECT_EQ(D0 & 0xFFFF, m68k_read16(0x001EE4));
    EXPECT_EQ(D1 & 0xFFFF, m68k_read16(0x001F64));
}

TEST(Arctangent, AnglesByQuadrantAndCorners) {
    struct Case {
        int16_t x, y;
        uint32_t d0;   // whole D0
    };
    // Table entry i = i / 8. Slope index = smaller * 256 / larger.
    const Case cases[] = {
        {10, 0, 0x00},              // along +x: entry 0
        {0, 10, 0x40},              // along +y: 0x40 - entry 0
        {-10, 0, 0x80},             // along -x
        {0, -10, 0xC0},             // along -y
        {5, 5, 0x40 - 32},          // equal magnitudes take the second branch: entry 256
        {10, 5, 16},                // slope 128: entry 16
        {-10, 5, 0x80 - 16},        // x negative mirrors
        {10, -5, 0x100 - 16},       // y negative mirrors
        {-10, -5, 0x80 + 16},       // both
        {100, -1, 0x100},           // small negative y: entry 0 gives 0x100
        {-32768, 0, 0x80},          // -32768 has magnitude 32768
        {-32768, 1, 0x80},          // slope 256/32768 = 0
        {-32768, -32768, 0x80 + 32},// equal magnitudes of 32768: entry 256
        {1, -32768, 0xC0},          // |y| larger, slope 0
    };
    build_trig_rom();
    for (const Case& c : cases) {
        D0 = 0xFFFF0000;
        D1 = 0xAAAA0000u | (uint16_t)c.x;
        D2 = 0xBBBB0000u | (uint16_t)c.y;
        D3 = 0x33333333;
        D4 = 0x44444444;
        D5 = 0x55555555;
        uint32_t a7 = A7;
        fixture_call(0x001FE4);
        EXPECT_EQ(D0, c.d0) << c.x << "," << c.y;
        EXPECT_EQ(D1, 0xAAAA0000u | (uint16_t)c.x);
        EXPECT_EQ(D2, 0xBBBB0000u | (uint16_t)c.y);
        EXPECT_EQ(D3, 0x33333333u) << "D3 restored";
        EXPECT_EQ(D4, 0x44444444u) << "D4 restored";
        EXPECT_EQ(D5, 0x55555555u);
        EXPECT_EQ(A7, a7);
    }
}

TEST(Arctangent, OriginKeepsUpperWordOfD0) {
    build_trig_rom();
    D0 = 0x12345678;
    D1 = 0x00010000;   // x = 0 (upper word not part of x)
    D2 = 0x00020000;   // y = 0
    D3 = 0x33333333;
    D4 = 0x44444444;
    uint32_t a7 = A7;
    fixture_call(0x001FE4);
    EXPECT_EQ(D0, 0x12340040u);
    EXPECT_EQ(D3, 0x33333333u);
    EXPECT_EQ(D4, 0x44444444u);
    EXPECT_EQ(A7, a7);
}
