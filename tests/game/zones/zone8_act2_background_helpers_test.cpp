// Zone 8 act 2 background subroutines: plane B's three placements with their signed
// halving and 16-bit wraps, the ten cleared cells, the switch area's unsigned and
// inclusive borders, and the band objects made in as many free slots as there are.
#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t PLANE_A_X = 0xFFEE80, PLANE_A_Y = 0xFFEE84;
constexpr uint32_t PLANE_B_X = 0xFFEE8C, PLANE_B_Y = 0xFFEE90;
constexpr uint32_t RISE = 0xFFEE9C;
constexpr uint32_t P1_X = 0xFFB010, P1_Y = 0xFFB014;
constexpr uint32_t SLOTS = 0xFFB000, SLOT_SIZE = 0x4A;

TEST(Zone8Act2BackgroundHelpers, PlaneBPlacements) {
    const struct {
        uint32_t routine;
        uint16_t a_x, a_y, rise, b_x, b_y;
    } cases[] = {
        {0x0566D2, 0x1001, 0xFFFE, 0, 0x0800, 0xFFFF},
        {0x0566D2, 0x8000, 0x0001, 0, 0xC000, 0x0000},
        {0x056964, 0x1001, 0xFFFE, 0, 0x0A00, 0xFFFF},
        {0x056964, 0xFFFE, 0x0100, 0, 0x01FF, 0x0080},
        {0x0566E8, 0x1000, 0x0500, 0x0080, 0xF6D0, 0x0860},
        {0x0566E8, 0x2000, 0xFE00, 0xFFF0, 0x06D0, 0x00D0},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " " << c.a_x << "," << c.a_y);
        begin();
        fixture_ram_write16(PLANE_A_X, c.a_x);
        fixture_ram_write16(PLANE_A_Y, c.a_y);
        fixture_ram_write16(RISE, c.rise);
        call(c.routine);
        EXPECT_EQ(fixture_ram_read16(PLANE_B_X), c.b_x);
        EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), c.b_y);
    }
}

TEST(Zone8Act2BackgroundHelpers, ClearsColumns0x17To0x20OfRows14And15) {
    begin();
    for (uint32_t n = 13; n < 17; n++) {
        fixture_ram_write16(LAYOUT + 10 + 4 * n, (uint16_t)(0x8A00 + 0x80 * n));
        for (uint32_t c = 0; c < 0x30; c++) fixture_ram_write8(bg_row(n) + c, 0x55);
    }
    background_registers();
    call(0x05697E);
    for (uint32_t n = 13; n < 17; n++)
        for (uint32_t c = 0; c < 0x30; c++) {
            bool cleared = (n == 14 || n == 15) && c >= 0x17 && c <= 0x20;
            ASSERT_EQ(fixture_ram_read8(bg_row(n) + c), cleared ? 0 : 0x55) << "row " << n << " column " << c;
        }
}

TEST(Zone8Act2BackgroundHelpers, SwitchAreaIsUnsignedAndInclusive) {
    const struct {
        uint16_t x, y;
        bool in;
    } cases[] = {{0x29FF, 0x0150, false}, {0x2A00, 0x013F, false}, {0x2A00, 0x0140, true}, {0x2A00, 0x0180, true},
                 {0x2A00, 0x0181, false}, {0xFFFF, 0x0150, true}, {0x2A00, 0xFFFF, false}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.x << "," << c.y);
        begin();
        fixture_ram_write16(P1_X, c.x);
        fixture_ram_write16(P1_Y, c.y);
        g_cpu.D[0] = 0x12345678;
        call(0x05699A);
        EXPECT_EQ(g_cpu.D[0], c.in ? 0xFFFFFFFFu : 0u);
        EXPECT_EQ((g_cpu.SR & 4) != 0, !c.in) << "Z";
    }
}

TEST(Zone8Act2BackgroundHelpers, BandObjectsTakeTheFreeSlotsInOrder) {
    for (uint32_t free_count : {0u, 3u, 8u, 10u}) {
        SCOPED_TRACE(free_count);
        begin();
        for (uint32_t n = 4; n < 94; n++) fixture_ram_write32(SLOTS + n * SLOT_SIZE, 0x00DEAD00);
        // Free slots 10, 12, 14, ...
        for (uint32_t i = 0; i < free_count; i++) fixture_ram_write32(SLOTS + (10 + 2 * i) * SLOT_SIZE, 0);
        call(0x056A12);
        for (uint32_t i = 0; i < free_count; i++) {
            uint32_t s = SLOTS + (10 + 2 * i) * SLOT_SIZE;
            if (i < 8) {
                EXPECT_EQ(fixture_ram_read32(s), 0x056A34u) << i;
                EXPECT_EQ(fixture_ram_read16(s + 0x2C), 7 - i) << i;
            } else {
                EXPECT_EQ(fixture_ram_read32(s), 0u) << "a ninth slot stays free";
            }
        }
    }
}

}  // namespace
