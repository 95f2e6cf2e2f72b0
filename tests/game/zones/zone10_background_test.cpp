// Zone 10 act 1 background: the swing driver and platforms, the lower background's two
// sides with their resynchronisation, and the upper background's y and band values.
#include "tests/game/zones/zone0_events_fixture.h"
#include "tests/game/zones/zone10_fixture.h"

namespace {

using namespace zone10;

constexpr uint32_t SLOT = 0xFFB128;
constexpr uint32_t CAM_X = 0xFFEE78, PLANE_A_X = 0xFFEE80, PLANE_A_Y = 0xFFEE84;
constexpr uint32_t PLANE_B_X = 0xFFEE8C, PLANE_B_Y = 0xFFEE90, PLANE_B_X_REDRAW = 0xFFEE94;
constexpr uint32_t SWING = 0xFFEE9C, SIDE_FLAG = 0xFFEEE2, Y_MASK = 0xFFEEAA;
constexpr uint32_t DRIFT = 0xFFA800, BAND_X = 0xFFA804;

class Zone10Background : public SwingStoodIn {
protected:
    void SetUp() override {
        SwingStoodIn::SetUp();
        zone0::begin();
    }
};

TEST_F(Zone10Background, SwingDriverStartsAtHalfAPixelAndPublishesTheOffset) {
    fixture_ram_write32(SLOT, 0x057B6A);
    g_cpu.A[0] = SLOT;
    s_swing_answer = 0;
    zone0::call(0x057B6A);
    EXPECT_EQ(fixture_ram_read32(SLOT), 0x057B76u);
    EXPECT_EQ(fixture_ram_read32(SLOT + 0x2E), 0x00008000u);
    EXPECT_EQ(s_swing_calls, 1u);
    EXPECT_EQ(s_swing_d0 & 0xFFFF, 0x8000u);
    EXPECT_EQ(s_swing_d1 & 0xFFFF, 0x100u);
    EXPECT_EQ(fixture_ram_read16(SWING), 0);
    s_swing_answer = 0xFFDF;  // -33
    zone0::call(0x057B76);
    EXPECT_EQ(fixture_ram_read16(SWING), 0xFFDF);
}

// The platform moves against the swing: base y less the offset; no player is near, so
// the platform call leaves the players alone.
TEST_F(Zone10Background, PlatformFollowsTheSwingInTheOppositeSense) {
    const struct {
        uint16_t swing, y;
    } cases[] = {{0, 0x300}, {32, 0x2E0}, {0xFFDF, 0x321}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.swing);
        zone0::begin();
        fixture_ram_write32(SLOT, 0x057B8E);
        fixture_ram_write16(SLOT + 0x10, 0x800);
        fixture_ram_write16(SLOT + 0x1A, 0x300);
        fixture_ram_write16(SLOT + 0x2E, 0x20);
        fixture_ram_write32(SLOT + 0x30, 0x060000);
        fixture_ram_write16(SWING, c.swing);
        g_cpu.A[0] = SLOT;
        zone0::call(0x057B8E);
        EXPECT_EQ(fixture_ram_read16(SLOT + 0x14), c.y);
        EXPECT_EQ(fixture_ram_read8(SLOT + 0x2A) & 0x80, 0x80);
        EXPECT_EQ(fixture_ram_read16(SLOT + 0x10), 0x800);
    }
}

void lower(uint16_t cam_x, uint16_t flag, uint16_t swing = 0) {
    fixture_ram_write16(CAM_X, cam_x);
    fixture_ram_write16(SIDE_FLAG, flag);
    fixture_ram_write16(SWING, swing);
    fixture_ram_write16(PLANE_A_X, 0x1234);
    fixture_ram_write16(PLANE_A_Y, 0x500);
    fixture_ram_write16(PLANE_B_X_REDRAW, 0x7777);
    zone0::call(0x0579F0);
}

TEST_F(Zone10Background, LowerBackgroundSidesAndTheirChange) {
    lower(0x17FF, 0, 32);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x125C);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), 0x680);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X_REDRAW), 0x7777);
    // First frame at $1800: flag, right side, resync.
    lower(0x1800, 0, 32);
    EXPECT_EQ(fixture_ram_read8(SIDE_FLAG), 0xFF);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x1234);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), 0x680);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X_REDRAW), 0x1230);
    // Staying right: no resync.
    lower(0x1900, 0xFF00);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X_REDRAW), 0x7777);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), 0x680);
    // Back to $17FF: flag cleared, left side, resync in the same call.
    lower(0x17FF, 0xFF00, 0xFFF0);
    EXPECT_EQ(fixture_ram_read16(SIDE_FLAG), 0);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x125C);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), 0x650);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X_REDRAW), 0x1250);
}

TEST_F(Zone10Background, UpperBackgroundYUsesHalfTheSwing) {
    const struct {
        uint16_t plane_a_y, swing, plane_b_y;
    } cases[] = {
        {0x900, 0, 0x120},     // ($900 - $800) / 2 + $A0
        {0x900, 32, 0x128},    // +16 before halving: 8 more
        {0x900, 0xFFDF, 0x117},  // -33 asr 1 = -17: ($8EF - $800) asr 1 = $77
        {0x700, 0, 0x20},      // below $800: under $A0
        {0x1900, 0, 0x120},    // the level's wrap mask first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.plane_a_y << " " << c.swing);
        zone0::begin();
        fixture_ram_write16(Y_MASK, 0x0FFF);
        fixture_ram_write16(PLANE_A_Y, c.plane_a_y);
        fixture_ram_write16(SWING, c.swing);
        zone0::call(0x057A60);
        EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), c.plane_b_y);
    }
}

// Band i shows Lk; with drift T = 0 and x a multiple of 64, Lk = x * m / 64 exactly; with
// x = 0 and T = one pixel, Lk = n (13.5 for L11 gives 13).
TEST_F(Zone10Background, UpperBackgroundBandValues) {
    static const int band_value[30] = {1, 4, 3, 1, 2, 1, 3, 2, 4, 3, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3};
    static const int m[13] = {0, 1, 3, 5, 7, 9, 11, 13, 15, 17, 21, 26, 31};
    static const int n[13] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 16};
    fixture_ram_write16(PLANE_A_X, 0x400);
    fixture_ram_write32(DRIFT, 0);
    zone0::call(0x057A60);
    EXPECT_EQ(fixture_ram_read32(DRIFT), 0x500u);
    for (int i = 0; i < 30; i++) EXPECT_EQ(fixture_ram_read16(BAND_X + 2 * i), 16 * m[band_value[i]]) << i;

    zone0::begin();
    fixture_ram_write16(PLANE_A_X, 0);
    fixture_ram_write32(DRIFT, 0xFFFFFF00u);  // wraps silently
    zone0::call(0x057A60);
    EXPECT_EQ(fixture_ram_read32(DRIFT), 0x400u);
    zone0::begin();
    fixture_ram_write32(DRIFT, 0x10000);
    zone0::call(0x057A60);
    for (int i = 0; i < 30; i++) EXPECT_EQ(fixture_ram_read16(BAND_X + 2 * i), n[band_value[i]]) << i;
}

}  // namespace
