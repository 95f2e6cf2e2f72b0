// Zone 6 act 2's scene motion: skipped while player 1 dies, the right-only camera follow
// (160 pixels moves nothing, 161 moves one), the lock's release at either limit with the
// limits closing in, the 60-frame delay, the two positions' whole-pixel changes carrying
// the object and the camera only while locked, and the water target's limit.
#include "tests/game/zones/zone6_fixture.h"

using namespace zone6;

namespace {

constexpr uint32_t P1_ROUTINE = 0xFFB005;
constexpr uint32_t P1_X = 0xFFB010;
constexpr uint32_t CAMERA_X = 0xFFEE78;
constexpr uint32_t CAMERA_Y = 0xFFEE7C;
constexpr uint32_t LOCKED = 0xFFEE0A;
constexpr uint32_t MIN_X = 0xFFEE14, MAX_X = 0xFFEE16, MIN_Y = 0xFFEE18, MAX_Y = 0xFFEE1A;
constexpr uint32_t DELAY = 0xFFEEE0;
constexpr uint32_t POS_A = 0xFFEED4, POS_B = 0xFFEED8, LAST_A = 0xFFEEDC, LAST_B = 0xFFEEDE;
constexpr uint32_t SPEED_A = 0xFFEEA2;
constexpr uint32_t SPEED_B = 0xFFEE9C;
constexpr uint32_t WATER = 0xFFF64A;
constexpr uint32_t CHANGE = 0xFFEEE6;
constexpr uint32_t CARRIED = 0xFFB000 + 20 * 0x4A;

// The scene just after the trigger: locked, limits 0x4390 / 0x668, no delay left.
void begin() {
    zone6::begin([] {});
    fixture_ram_write8(LOCKED, 1);
    fixture_ram_write16(CAMERA_X, 0x4000);
    fixture_ram_write16(CAMERA_Y, 0x0500);
    fixture_ram_write16(P1_X, 0x4000);
    fixture_ram_write16(MIN_X, 0x3F00);
    fixture_ram_write16(MAX_X, 0x4390);
    fixture_ram_write16(MIN_Y, 0x0400);
    fixture_ram_write16(MAX_Y, 0x0668);
    fixture_ram_write16(EVENT_SCRATCH_F, (uint16_t)CARRIED);
    fixture_ram_write16(CARRIED + 0x14, 0x0580);
    fixture_ram_write16(SPEED_A, 0x1E00);
    fixture_ram_write32(SPEED_B, 0xFFFE0000);
    fixture_ram_write16(WATER, 0x0700);
    fixture_ram_write16(CHANGE, 0x7777);
}

TEST(Zone6Act2Scene, NothingWhilePlayerOneDies) {
    begin();
    fixture_ram_write8(P1_ROUTINE, 6);
    fixture_ram_write16(P1_X, 0x4200);
    fixture_ram_write16(DELAY, 3);
    call(0x0549C6);
    EXPECT_EQ(fixture_ram_read16(CAMERA_X), 0x4000);
    EXPECT_EQ(fixture_ram_read16(DELAY), 3);
    EXPECT_EQ(fixture_ram_read32(POS_A), 0u);
    EXPECT_EQ(fixture_ram_read16(CHANGE), 0x7777);
}

TEST(Zone6Act2Scene, CameraFollowsRightOnlyAndTheDelayHoldsTheMotion) {
    // Player 1 left of the camera: the unsigned difference wraps and the camera jumps to
    // 160 pixels left of player 1, as the game does.
    struct Case { uint16_t p1_x, camera_x; } cases[] = {{0x40A0, 0x4000}, {0x40A1, 0x4001}, {0x3F00, 0x3E60}};
    for (const Case& c : cases) {
        begin();
        fixture_ram_write16(P1_X, c.p1_x);
        fixture_ram_write16(DELAY, 2);
        call(0x0549C6);
        EXPECT_EQ(fixture_ram_read16(CAMERA_X), c.camera_x) << std::hex << c.p1_x;
        EXPECT_EQ(fixture_ram_read16(DELAY), 1);
        EXPECT_EQ(fixture_ram_read32(POS_A), 0u);
        EXPECT_EQ(fixture_ram_read16(CHANGE), 0x7777);
    }
}

TEST(Zone6Act2Scene, WhileLockedBothPositionsMoveAndACarriesObjectAndCamera) {
    begin();
    fixture_ram_write32(POS_A, 0x0000F000);
    fixture_ram_write32(POS_B, 0x0000F000);
    call(0x0549C6);
    EXPECT_EQ(fixture_ram_read32(POS_A), 0x00010E00u);
    EXPECT_EQ(fixture_ram_read32(POS_B), 0x00011200u);
    EXPECT_EQ(fixture_ram_read16(LAST_A), 1);
    EXPECT_EQ(fixture_ram_read16(LAST_B), 1);
    EXPECT_EQ(fixture_ram_read16(CARRIED + 0x14), 0x0581);
    EXPECT_EQ(fixture_ram_read16(CAMERA_Y), 0x0501);
    EXPECT_EQ(fixture_ram_read16(WATER), 0x0702);
    EXPECT_EQ(fixture_ram_read16(CHANGE), 2);
    // The next frame: no whole pixel changes.
    call(0x0549C6);
    EXPECT_EQ(fixture_ram_read16(CHANGE), 0);
    EXPECT_EQ(fixture_ram_read16(CAMERA_Y), 0x0501);
}

TEST(Zone6Act2Scene, ReleaseAtTheBottomLimitPinsTheTopAndBUsesItsOwnSpeed) {
    begin();
    fixture_ram_write16(CAMERA_Y, 0x0668);
    fixture_ram_write32(POS_B, 0x00050000);
    fixture_ram_write16(LAST_B, 5);
    call(0x0549C6);
    EXPECT_EQ(fixture_ram_read8(LOCKED), 0);
    EXPECT_EQ(fixture_ram_read16(MIN_Y), 0x0668);
    EXPECT_EQ(fixture_ram_read16(MIN_X), 0x3F00);
    EXPECT_EQ(fixture_ram_read32(POS_B), 0x00030000u);
    EXPECT_EQ(fixture_ram_read16(CHANGE), (uint16_t)-2);
    EXPECT_EQ(fixture_ram_read16(CAMERA_Y), 0x0668);
    EXPECT_EQ(fixture_ram_read16(CARRIED + 0x14), 0x0580);
    // At the right limit the left one is pinned too.
    begin();
    fixture_ram_write16(CAMERA_X, 0x4390);
    fixture_ram_write16(P1_X, 0x4390);
    call(0x0549C6);
    EXPECT_EQ(fixture_ram_read8(LOCKED), 0);
    EXPECT_EQ(fixture_ram_read16(MIN_X), 0x4390);
    EXPECT_EQ(fixture_ram_read16(MIN_Y), 0x0400);
}

TEST(Zone6Act2Scene, WaterTargetAtOrPastItsLimitBecomes0xF80) {
    struct Case { uint16_t water, want; } cases[] = {{0x0EFF, 0x0EFF}, {0x0F00, 0x0F80}, {0x8000, 0x0F80}, {0x0F7F, 0x0F80}};
    for (const Case& c : cases) {
        begin();
        fixture_ram_write8(LOCKED, 0);
        fixture_ram_write32(SPEED_B, 0);
        fixture_ram_write16(SPEED_A, 0);
        fixture_ram_write16(WATER, c.water);
        call(0x0549C6);
        EXPECT_EQ(fixture_ram_read16(WATER), c.want) << std::hex << c.water;
    }
}

}  // namespace
