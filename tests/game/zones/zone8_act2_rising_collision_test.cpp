// Zone 8 act 2 rising structure: the rise of 0.625 pixel a frame with the plane offsets
// following its whole pixels, and the rider check skipping players that stand on nothing
// while keeping the drawing registers.
#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

TEST(Zone8Act2RisingCollision, RisesWithTheOffsetsFollowing) {
    begin();
    fixture_ram_write32(0xFFEE9C, 0xFFF88000);   // -7.5
    uint32_t pos = 0xFFF88000;
    for (int frame = 0; frame < 20; frame++) {
        call(0x0569BA);
        pos += 0xA000;
        ASSERT_EQ(fixture_ram_read32(0xFFEE9C), pos) << frame;
        ASSERT_EQ(fixture_ram_read16(0xFFEE40), (uint16_t)-(0x2E0 + (int16_t)(pos >> 16))) << frame;
        ASSERT_EQ(fixture_ram_read16(0xFFEE3E), 0x1930);
        ASSERT_EQ(fixture_ram_read8(0xFFF664), 0xFF);
    }
}

TEST(Zone8Act2RisingCollision, RiderCheckSkipsPlayersOnNothingAndKeepsTheRegisters) {
    begin();
    fixture_ram_write8(0xFFB02A, 0xF7);   // every bit but 3
    fixture_ram_write8(0xFFB074, 0xF7);
    fixture_ram_write16(0xFFB042, 0x1234);
    fixture_ram_write16(0xFFB08C, 0x5678);
    g_cpu.D[7] = 0xE000;
    g_cpu.A[0] = 0xFFF180;
    g_cpu.A[2] = 0xFF9000;
    g_cpu.A[3] = 0xFF800A;
    call(0x0569DC);
    EXPECT_EQ(g_cpu.D[7], 0xE000u);
    EXPECT_EQ(g_cpu.A[0], 0xFFF180u);
    EXPECT_EQ(g_cpu.A[2], 0xFF9000u);
    EXPECT_EQ(g_cpu.A[3], 0xFF800Au);
    EXPECT_EQ(g_cpu.A[1] & 0xFFFFFF, 0xFFB04Au);
}

}  // namespace
