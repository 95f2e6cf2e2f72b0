// Zone 4 act 1 foreground events: the start arrangement, the region search over the six
// trigger boxes (edges inside, first box wins), the frozen frame while player 1 dies, and
// the box test that leaves a region by dropping the region routine's return.
#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t REGION = 0xFFEED2;
constexpr uint32_t ARRANGEMENT = 0xFFEED4;
constexpr uint32_t BOXES = 0x05282C;
constexpr uint32_t P1_ROUTINE = 0xFFB005;
constexpr uint32_t P1_X = 0xFFB010;
constexpr uint32_t P1_Y = 0xFFB014;

// Boxes 1-6: box 1 (0x100-0x1FF, 0x100-0x1FF) and box 2 (0x180-0x2FF, same y) overlap;
// the others lie far off.
void level() {
    fixture_rom_reset(ROM_SIZE);
    const uint16_t boxes[6][4] = {{0x100, 0x1FF, 0x100, 0x1FF}, {0x180, 0x2FF, 0x100, 0x1FF},
                                  {0x1000, 0x1100, 0, 0x100},   {0x2000, 0x2100, 0, 0x100},
                                  {0x3000, 0x3100, 0, 0x100},   {0x4000, 0x4100, 0x800, 0x900}};
    for (uint32_t k = 0; k < 6; k++)
        for (uint32_t w = 0; w < 4; w++) fixture_rom_poke16(BOXES + 8 * k + 2 * w, boxes[k][w]);
    fixture_reset();
    layout_pointers(LAYOUT, [](uint32_t a, uint16_t v) { fixture_ram_write16(a, v); });
    g_cpu.A[0] = 0xFFF100;
    g_cpu.A[2] = 0xFF9000;
    g_cpu.A[3] = 0xFF8008;
    g_cpu.D[7] = 0xC000;
    fixture_ram_write16(0xFFEEAA, 0x0FFF);
    fixture_ram_write16(0xFFEEAC, 0x0FF0);
    fixture_ram_write16(0xFFEEAE, 0x007C);
    fixture_ram_write16(0xFF8000, 0x80);
}

TEST(Zone4Regions, StartLeftOf0x180TakesTheAlternateArrangementOtherwiseRowsAreCopied) {
    for (uint16_t x : {0x017F, 0x0180}) {
        SCOPED_TRACE(testing::Message() << std::hex << "x 0x" << x);
        level();
        for (uint32_t n = 17; n <= 20; n++) fixture_ram_write16(0xFF8008 + 4 * n, (uint16_t)(FG_ROW_BASE + 0x80 * n));
        for (uint32_t r = 0; r < 3; r++)
            for (uint32_t c = 0; c < 6; c++) fixture_ram_write8(fg_row(18 + r) + c, (uint8_t)(0x10 * r + c + 1));
        fixture_ram_write16(P1_X, x);
        call(0x0523EC);
        const bool alternate = x < 0x180;
        EXPECT_EQ(fixture_ram_read16(REGION), alternate ? 0x18u : 0u);
        EXPECT_EQ(fixture_ram_read16(ARRANGEMENT), alternate ? 0xFF00u : 0u);
        for (uint32_t r = 0; r < 3; r++)
            for (uint32_t c = 0; c < 6; c++) {
                uint8_t expected = (!alternate && c < 5) ? (uint8_t)(0x10 * r + c + 1) : 0;
                EXPECT_EQ(fixture_ram_read8(fg_row(13 + r) + c), expected) << "row " << 13 + r << " col " << c;
            }
        EXPECT_EQ(g_cpu.A[3], 0xFF8008u);
    }
}

TEST(Zone4Regions, RegionZeroFindsTheFirstBoxHoldingPlayer1) {
    struct Case {
        uint16_t x, y, region;
    };
    const Case cases[] = {
        {0x100, 0x100, 4}, {0x1FF, 0x1FF, 4}, {0x0FF, 0x150, 0}, {0x150, 0x200, 0}, {0x1C0, 0x150, 4},
        {0x200, 0x150, 8}, {0x2FF, 0x1FF, 8}, {0x300, 0x150, 0}, {0x4050, 0x900, 0x18}, {0x4050, 0x901, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "at 0x" << c.x << ",0x" << c.y);
        level();
        fixture_ram_write16(P1_X, c.x);
        fixture_ram_write16(P1_Y, c.y);
        call(0x052424);
        EXPECT_EQ(fixture_ram_read16(REGION), c.region);
    }
    // While player 1 dies nothing runs.
    level();
    fixture_ram_write16(P1_X, 0x150);
    fixture_ram_write16(P1_Y, 0x150);
    fixture_ram_write8(P1_ROUTINE, 6);
    call(0x052424);
    EXPECT_EQ(fixture_ram_read16(REGION), 0u);
}

TEST(Zone4Regions, LeavingTheBoxDropsTheRegionRoutineAndReturnsToRegionZero) {
    level();
    fixture_ram_write16(REGION, 8);
    g_cpu.A[1] = BOXES + 8;
    g_cpu.D[0] = 0x180;
    g_cpu.D[1] = 0x1FF;
    fixture_call_result r = fixture_call(0x052810);
    EXPECT_FALSE(r.unwound) << "inside (edges included): a plain return";
    EXPECT_EQ(g_cpu.A[7], r.a7_before);
    EXPECT_EQ(fixture_ram_read16(REGION), 8u);

    for (uint16_t y : {0x0FF, 0x200}) {
        level();
        fixture_ram_write16(REGION, 8);
        g_cpu.A[1] = BOXES + 8;
        g_cpu.D[0] = 0x180;
        g_cpu.D[1] = y;
        r = fixture_call(0x052810);
        EXPECT_TRUE(r.unwound) << "the region routine's return dropped";
        EXPECT_EQ(g_cpu.A[7], r.a7_before);
        EXPECT_EQ(fixture_ram_read16(REGION), 0u);
    }
}

}  // namespace
