// Zone 9 act 1 moving-background object: its first frame, the 770-frame bob turning
// exactly at 0 after 385 frames each way with the integer offset from -73 to 72, the
// platform's y following it, and the deletion once the moving mode has ended.
#include <algorithm>

#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t MOVING = 0xFFEED2;
constexpr uint32_t BOB = 0xFFEE9C;
constexpr uint32_t OBJ = 0xFFB000 + 10 * 0x4A;

void run() {
    g_cpu.A[0] = OBJ;
    call(fixture_ram_read32(OBJ));
}

TEST(Zone9MovingBackgroundObject, FirstFrameAndTheWholeBobCycle) {
    begin();
    fixture_ram_write16(0xFFB010, 0x0100);   // players far from the platform
    fixture_ram_write16(0xFFB05A, 0x0100);
    fixture_ram_write16(MOVING, 0xFF00);
    fixture_ram_write16(BOB, 0x0033);
    fixture_ram_write32(OBJ, 0x056EA0);
    run();
    EXPECT_EQ(fixture_ram_read32(OBJ), 0x056EC2u);
    EXPECT_EQ(fixture_ram_read16(OBJ + 0x10), 0x1E80);
    EXPECT_EQ(fixture_ram_read8(OBJ + 6), 0x80);
    EXPECT_TRUE(fixture_ram_read8(OBJ + 0x2A) & 0x80);
    EXPECT_EQ(fixture_ram_read32(OBJ + 0x2E), 0x0000C000u);
    EXPECT_EQ(fixture_ram_read32(OBJ + 0x32), 0x0000BF00u);
    EXPECT_EQ(fixture_ram_read16(BOB), 0);
    EXPECT_EQ(fixture_ram_read16(OBJ + 0x14), 0x0988);

    int16_t low = 0, high = 0;
    for (int frame = 2; frame <= 770; frame++) {
        run();
        int16_t bob = (int16_t)fixture_ram_read16(BOB);
        ASSERT_EQ(fixture_ram_read16(OBJ + 0x14), (uint16_t)(0x0988 - bob)) << frame;
        low = std::min(low, bob);
        high = std::max(high, bob);
        if (frame == 385) {
            EXPECT_EQ(fixture_ram_read32(OBJ + 0x2E), 0u);
            EXPECT_EQ(fixture_ram_read32(OBJ + 0x32), 0xFFFF4000u);
            EXPECT_EQ(fixture_ram_read8(OBJ + 0x36), 0xFF);
        }
    }
    EXPECT_EQ(fixture_ram_read32(OBJ + 0x2E), 0u);
    EXPECT_EQ(fixture_ram_read32(OBJ + 0x32), 0x0000C000u);
    EXPECT_EQ(fixture_ram_read8(OBJ + 0x36), 0);
    EXPECT_EQ(low, -73);
    EXPECT_EQ(high, 72);
}

TEST(Zone9MovingBackgroundObject, LeavesOnceTheModeHasEnded) {
    begin();
    fixture_ram_write32(OBJ, 0x056EC2);
    fixture_ram_write32(OBJ + 0x2E, 0x00050000);
    fixture_ram_write16(BOB, 5);
    fixture_ram_write16(MOVING, 0);
    run();
    EXPECT_EQ(fixture_ram_read32(OBJ), 0u);
    EXPECT_EQ(fixture_ram_read16(BOB), 5) << "no bob step on the way out";
}

}  // namespace
