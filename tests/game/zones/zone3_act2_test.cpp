// Zone 3 act 2 foreground events: the shake and the top limit of the act's start, the
// redraw request that holds the state machine for one frame, and character 2 alone's
// end-of-act arena (the objects made, the camera locked, the release after the tally).
#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t STATE = 0xFFEEC0;
constexpr uint32_t REDRAW_NOW = 0xFFEED8;
constexpr uint32_t SHAKE_OFFSET = 0xFFEECE;
constexpr uint32_t PLANE_A_Y = 0xFFEE84;
constexpr uint32_t CAMERA_MIN_X = 0xFFEE14;
constexpr uint32_t CAMERA_MAX_X = 0xFFEE16;
constexpr uint32_t CAMERA_MIN_Y = 0xFFEE18;
constexpr uint32_t MAX_X_GOAL = 0xFFFA92;
constexpr uint32_t END_OF_ACT = 0xFFFAAA;
constexpr uint32_t PLAYER_MODE = 0xFFFF08;
constexpr uint32_t P1_X = 0xFFB010;
constexpr uint32_t P1_Y = 0xFFB014;
constexpr uint32_t SLOT4 = 0xFFB128;
constexpr uint32_t SLOT5 = 0xFFB172;

void frame(uint16_t mode, uint16_t x, uint16_t y, uint16_t state = 0) {
    fixture_ram_write16(0xFFEEAA, 0x0FFF);
    fixture_ram_write16(0xFFEEAC, 0x0FF0);
    fixture_ram_write16(0xFFEEAE, 0x007C);
    fixture_ram_write16(PLAYER_MODE, mode);
    fixture_ram_write16(P1_X, x);
    fixture_ram_write16(P1_Y, y);
    fixture_ram_write16(STATE, state);
    call(0x052110);
    EXPECT_EQ(g_cpu.D[7], 0xC000u);
    EXPECT_EQ(g_cpu.A[3], 0xFF8008u);
}

TEST(Zone3Act2Screen, ShakeAndTheTopLimitOfTheActStart) {
    struct Case {
        uint16_t x, expected_min_y;
    };
    const Case cases[] = {{0x0100, 0x580}, {0x093F, 0x580}, {0x0940, 0}, {0x45FF, 0}, {0x4600, 0x123}, {0x8000, 0x123}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "x 0x" << c.x);
        begin();
        fixture_ram_write16(CAMERA_MIN_Y, 0x123);
        fixture_ram_write16(PLANE_A_Y, 0x200);
        fixture_ram_write16(SHAKE_OFFSET, 0xFFFD);
        frame(1, c.x, 0x100);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_Y), c.expected_min_y);
        EXPECT_EQ(fixture_ram_read16(PLANE_A_Y), 0x1FDu);
    }
}

TEST(Zone3Act2Screen, OtherModesGoIdleAndARedrawHoldsTheMachineOneFrame) {
    begin();
    fixture_ram_write16(REDRAW_NOW, 1);
    frame(0, 0x1000, 0x100);
    EXPECT_EQ(fixture_ram_read16(REDRAW_NOW), 0u);
    EXPECT_EQ(fixture_ram_read16(STATE), 0u);
    call(0x052110);
    EXPECT_EQ(fixture_ram_read16(STATE), 8u);
    fixture_ram_write16(CAMERA_MIN_X, 0x1111);
    frame(2, 0x4900, 0xB80, 8);
    EXPECT_EQ(fixture_ram_read16(STATE), 8u);
    EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), 0x1111u);
    EXPECT_EQ(fixture_ram_read32(SLOT4), 0u);
}

TEST(Zone3Act2Screen, ArenaForCharacter2AloneLocksTheCameraAndWaitsForTheTally) {
    begin();
    frame(3, 0x4880, 0x0AFF);
    EXPECT_EQ(fixture_ram_read16(STATE), 0u);
    EXPECT_EQ(fixture_ram_read32(SLOT4), 0u);

    fixture_ram_write8(END_OF_ACT, 0xFF);
    frame(3, 0x4880, 0x0B00);
    EXPECT_EQ(fixture_ram_read16(STATE), 4u) << "state 4 found the flag it just cleared";
    EXPECT_EQ(fixture_ram_read8(END_OF_ACT), 0u);
    EXPECT_EQ(fixture_ram_read32(SLOT4), 0x0522A0u);
    EXPECT_EQ(fixture_ram_read32(SLOT5), 0x086540u);
    EXPECT_EQ(fixture_ram_read16(SLOT5 + 0x10), 0x4980u);
    EXPECT_EQ(fixture_ram_read16(SLOT5 + 0x14), 0x0A20u);
    EXPECT_EQ(fixture_ram_read16(SLOT4 + 0x10), 0u) << "the scene object gets only its code";
    EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), 0x4750u);
    EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_X), 0x48E0u);

    // No free slot: the release waits with the flag kept.
    for (uint32_t n = 0; n < 90; n++) fixture_ram_write32(SLOT4 + 0x4A * n, 0x000100);
    fixture_ram_write8(END_OF_ACT, 0xFF);
    frame(3, 0x4880, 0x0B00, 4);
    EXPECT_EQ(fixture_ram_read16(STATE), 4u);
    EXPECT_EQ(fixture_ram_read8(END_OF_ACT), 0xFFu);
    fixture_ram_write32(SLOT5, 0);
    frame(3, 0x4880, 0x0B00, 4);
    EXPECT_EQ(fixture_ram_read16(STATE), 8u);
    EXPECT_EQ(fixture_ram_read32(SLOT5), 0x084A48u);
    EXPECT_EQ(fixture_ram_read16(MAX_X_GOAL), 0x49A0u);
    EXPECT_EQ(g_cpu.A[2], 0xFF9000u);
}

}  // namespace
