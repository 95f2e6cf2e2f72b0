// Zone 6's background: the scroll values from plane A (positive, zero and negative x, the
// shake kept out of the divided y), act 1's init (character 2's six background bytes only in
// player mode 3, the band records), and the frame's state 0 taking the act 2 request and
// still running the whole background step in that frame.
#include "tests/game/zones/zone6_fixture.h"

using namespace zone6;

namespace {

constexpr uint32_t PLAYER_MODE = 0xFFFF08;
constexpr uint32_t PLANE_A_X = 0xFFEE80;
constexpr uint32_t PLANE_A_Y = 0xFFEE84;
constexpr uint32_t PLANE_B_X = 0xFFEE8C;
constexpr uint32_t PLANE_B_Y = 0xFFEE90;
constexpr uint32_t SHAKE_OFFSET = 0xFFEECE;
constexpr uint32_t EVENT_SCRATCH_N = 0xFFEEE2;
constexpr uint32_t BG_EVENT_ROUTINE = 0xFFEEC2;
constexpr uint32_t EVENT_TRIGGER_B = 0xFFEEC6;
constexpr uint32_t SCROLL_TABLE = 0xFFA800;
constexpr uint32_t BG_ROW0 = 0xFF9A00;  // plane B rows 0 and 1, 0x100 apart

void begin() {
    zone6::begin([] {
        fixture_rom_poke16(0x05433A, 0x0100);
        fixture_rom_poke16(0x05433C, 0x7FFF);
        for (uint32_t i = 0; i < 4; i++) fixture_rom_poke16(0x05433E + 2 * i, 0x0040);
        fixture_rom_poke16(0x054346, 0x0100);
    });
    for (uint32_t n = 0; n < 16; n++) fixture_ram_write16(0xFF800A + 4 * n, (uint16_t)(BG_ROW0 + 0x100 * n));
    fixture_ram_write16(0xFFEEAC, 0x0FF0);
    g_cpu.A[3] = 0xFF800A;
    g_cpu.D[7] = 0xE000;
}

TEST(Zone6Background, ScrollValuesFollowPlaneA) {
    struct Case { uint16_t x; uint16_t b_x, scratch_n, w0, w1, w2, w3; } cases[] = {
        {0x1000, 0x010A, 0x008A, 0x0204, 0x021E, 0x0247, 0x0260},
        {0x0000, 0x000A, 0x000A, 0x0004, 0xFFFE, 0x0007, 0x0000},
        // x = -0x11: x/16 = -2, x/32 = -1, the band sum -2.125 stepped by -0.1328125.
        {0xFFEF, 0x0008, 0x0009, 0x0001, 0xFFFB, 0x0004, 0xFFFD},
    };
    for (const Case& c : cases) {
        begin();
        fixture_ram_write16(PLANE_A_X, c.x);
        call(0x23E756);
        EXPECT_EQ(fixture_ram_read16(PLANE_B_X), c.b_x) << std::hex << c.x;
        EXPECT_EQ(fixture_ram_read16(SCROLL_TABLE), c.b_x) << std::hex << c.x;
        EXPECT_EQ(fixture_ram_read16(SCROLL_TABLE + 8), c.b_x) << std::hex << c.x;
        EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_N), c.scratch_n) << std::hex << c.x;
        EXPECT_EQ(fixture_ram_read16(SCROLL_TABLE + 0x0A), c.w0) << std::hex << c.x;
        EXPECT_EQ(fixture_ram_read16(SCROLL_TABLE + 0x0C), c.w1) << std::hex << c.x;
        EXPECT_EQ(fixture_ram_read16(SCROLL_TABLE + 0x0E), c.w2) << std::hex << c.x;
        EXPECT_EQ(fixture_ram_read16(SCROLL_TABLE + 0x10), c.w3) << std::hex << c.x;
    }
    for (auto [shake, b_y] : {std::pair<uint16_t, uint16_t>{0, 0x34}, {3, 0x37}, {0xFFFD, 0x31}}) {
        begin();
        fixture_ram_write16(PLANE_A_Y, 0x0345);
        fixture_ram_write16(SHAKE_OFFSET, shake);
        call(0x23E756);
        EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), b_y) << shake;
    }
}

TEST(Zone6Background, InitGivesCharacterTwoItsBackgroundBytes) {
    for (uint16_t mode : {0, 3}) {
        begin();
        fixture_ram_write16(PLAYER_MODE, mode);
        fixture_ram_write16(PLANE_A_X, 0x1000);
        fixture_ram_write32(SCROLL_TABLE + 4, 0x12345678);
        const uint8_t before[2][5] = {
            {fixture_ram_read8(BG_ROW0), fixture_ram_read8(BG_ROW0 + 1), 0, 0, 0},
            {fixture_ram_read8(BG_ROW0 + 0x100), fixture_ram_read8(BG_ROW0 + 0x101), 0, 0, 0},
        };
        const uint8_t after5 = fixture_ram_read8(BG_ROW0 + 5);
        call(0x05419C);
        const uint8_t want[2][3] = {{0xE4, 0xE6, 0xE0}, {0xEC, 0xEE, 0xE8}};
        for (uint32_t r = 0; r < 2; r++) {
            EXPECT_EQ(fixture_ram_read8(BG_ROW0 + 0x100 * r), before[r][0]) << mode;
            EXPECT_EQ(fixture_ram_read8(BG_ROW0 + 0x100 * r + 1), before[r][1]) << mode;
            if (mode == 3) {
                for (uint32_t i = 0; i < 3; i++) {
                    EXPECT_EQ(fixture_ram_read8(BG_ROW0 + 0x100 * r + 2 + i), want[r][i]) << mode;
                }
            }
        }
        EXPECT_EQ(fixture_ram_read8(BG_ROW0 + 5), after5) << mode;
        if (mode != 3) {
            EXPECT_NE(fixture_ram_read8(BG_ROW0 + 2), 0xE4);
        }
        EXPECT_EQ(fixture_ram_read32(SCROLL_TABLE + 4), 0u) << mode;
        EXPECT_EQ(fixture_ram_read16(SCROLL_TABLE + 2), 0x0100) << mode << ": plane B x rounded to 16";
        EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x010A) << mode;
    }
}

TEST(Zone6Background, RequestIsTakenAndTheFrameStillRunsTheBackgroundStep) {
    begin();
    fixture_ram_write16(PLANE_A_X, 0x1000);
    call(0x0541F0);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 0);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x010A);
    fixture_ram_write16(PLANE_A_X, 0x2000);
    fixture_ram_write16(EVENT_TRIGGER_B, 1);
    // Art already going out, so act 2's art waits in the module-art queue.
    fixture_ram_write32(0xFFFF64, 0x003E0000);
    const uint32_t a3 = g_cpu.A[3], a2 = g_cpu.A[2];
    call(0x0541F0);
    EXPECT_EQ(fixture_ram_read16(EVENT_TRIGGER_B), 0);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 4);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x020A);
    EXPECT_EQ(g_cpu.A[3], a3);
    EXPECT_EQ(g_cpu.A[2], a2);
    EXPECT_EQ(fixture_ram_read32(0xFFFF6A), 0x003E77D0u);
    EXPECT_EQ(fixture_ram_read16(0xFFFF6E), 0x33A0);
}

}  // namespace
