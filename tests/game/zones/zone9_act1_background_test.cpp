// Zone 9 act 1 background: the parallax values in thirty-seconds of plane A's x,
// floored for negative positions, plane B's y at 1/8 with the whole shake, and the
// set-up's row repeat and the third player mode's chunk.
#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t PLANE_A_X = 0xFFEE80, PLANE_A_Y = 0xFFEE84;
constexpr uint32_t PLANE_B_X = 0xFFEE8C, PLANE_B_Y = 0xFFEE90;
constexpr uint32_t SHAKE_OFFSET = 0xFFEECE;
constexpr uint32_t ART_X_A = 0xFFEEE2, ART_X_B = 0xFFEEE4;
constexpr uint32_t BANDS = 0xFFA800;

TEST(Zone9Act1Background, ParallaxInThirtySecondsFloored) {
    struct Case {
        uint16_t a_x;
        uint16_t b_x, art_a, art_b;
        int16_t deform[13];
    };
    const Case cases[] = {
        {0x0100, 32, 24, 16, {88, 80, 72, 64, 56, 48, 40, 32, 40, 56, 72, 88, 104}},
        {0xFFF8, 0xFFFF, 0xFFFF, 0xFFFF, {-3, -3, -3, -2, -2, -2, -2, -1, -2, -2, -3, -3, -4}},
        {0x8000, 0xF000, 0xF400, 0xF800, {-11264, -10240, -9216, -8192, -7168, -6144, -5120, -4096, -5120, -7168, -9216, -11264, -13312}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a_x);
        begin();
        fixture_ram_write16(PLANE_A_X, c.a_x);
        call(0x056D40);
        EXPECT_EQ(fixture_ram_read16(PLANE_B_X), c.b_x);
        EXPECT_EQ(fixture_ram_read16(BANDS + 4), c.b_x);
        EXPECT_EQ(fixture_ram_read16(ART_X_A), c.art_a);
        EXPECT_EQ(fixture_ram_read16(ART_X_B), c.art_b);
        for (uint32_t i = 0; i < 13; i++) EXPECT_EQ((int16_t)fixture_ram_read16(BANDS + 0x0C + 2 * i), c.deform[i]) << "band " << i;
    }
}

TEST(Zone9Act1Background, PlaneBYAtAnEighthTakesTheWholeShake) {
    const struct {
        uint16_t a_y, shake, b_y;
    } cases[] = {{0x0200, 0, 0x0040}, {0x0200, 2, 65}, {0x0200, 0xFFFE, 62}, {0x0004, 0, 0}, {0xFFF8, 0, 0xFFFF}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.a_y << " " << c.shake);
        begin();
        fixture_ram_write16(PLANE_A_Y, c.a_y);
        fixture_ram_write16(SHAKE_OFFSET, c.shake);
        call(0x056D40);
        EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), c.b_y);
    }
}

TEST(Zone9Act1Background, InitRepeatsRowZeroAndPatchesRowOneForTheThirdMode) {
    for (uint16_t mode : {0, 1, 3}) {
        SCOPED_TRACE(mode);
        // Drawing and deformation band tables: first bands taller than any walk.
        fixture_rom_reset(ROM_SIZE);
        for (uint32_t a = 0x056F68; a < 0x056FA6; a += 2) fixture_rom_poke16(a, 0x7FF0);
        fixture_reset();
        layout_pointers(LAYOUT, [](uint32_t a, uint16_t v) { fixture_ram_write16(a, v); });
        for (uint32_t n = 10; n < 32; n++) fixture_ram_write16(LAYOUT + 10 + 4 * n, 0x1234);
        fixture_ram_write8(bg_row(1) + 4, 0x22);
        fixture_ram_write16(0xFFFF08, mode);
        fixture_ram_write16(PLANE_A_X, 0x0100);
        fixture_ram_write16(0xFFEEAC, 0x0FF0);
        fixture_ram_write32(BANDS, 0xFFFFFFFF);
        fixture_ram_write32(BANDS + 8, 0xFFFFFFFF);
        background_registers();
        call(0x056B64);
        uint16_t row0 = fixture_ram_read16(LAYOUT + 10);
        for (uint32_t n = 1; n < 7; n++) EXPECT_EQ(fixture_ram_read16(LAYOUT + 10 + 4 * n), 0x8A00 + 0x80 * n) << n;
        for (uint32_t n = 7; n < 32; n++) EXPECT_EQ(fixture_ram_read16(LAYOUT + 10 + 4 * n), row0) << n;
        EXPECT_EQ(fixture_ram_read16(LAYOUT + 10 + 4 * 32), 0) << "row 32 stays";
        EXPECT_EQ(fixture_ram_read8(bg_row(1) + 4), mode == 3 ? 0xF6 : 0x22);
        EXPECT_EQ(fixture_ram_read32(BANDS), 0u);
        EXPECT_EQ(fixture_ram_read32(BANDS + 8), 0u);
        EXPECT_EQ(fixture_ram_read16(BANDS + 4), 32);
        EXPECT_EQ(fixture_ram_read16(BANDS + 6), 32 & 0xFFF0);
    }
}

}  // namespace
