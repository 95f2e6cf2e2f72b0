// Zone 10 act 1 near-layer sprites: their init and per-frame bob and drift (the swing step
// stood in by a test routine), and the step that places them on screen from plane A, the
// shake and the swing offset.
#include "tests/game/zones/zone0_events_fixture.h"
#include "tests/game/zones/zone10_fixture.h"

namespace {

constexpr uint32_t SLOT = 0xFFB128;
constexpr uint32_t SLOTS_LIST = 0xFFA9F6;
using namespace zone10;

class Zone10NearLayer : public SwingStoodIn {
protected:
    void SetUp() override {
        SwingStoodIn::SetUp();
        zone0::begin();
    }
};

TEST_F(Zone10NearLayer, InitSetsTheSpriteAndARandomBobSpeedThenRunsTheFirstStep) {
    for (int round = 0; round < 8; round++) {
        zone0::begin();
        fixture_ram_write32(SLOT, 0x057BB2);
        fixture_ram_write16(SLOT + 0x38, 0x90);
        fixture_ram_write32(SLOT + 0x3A, 0x01200000);
        fixture_ram_write32(SLOT + 0x3E, 0x00004000);
        fixture_ram_write32(0xFFF636, 0x12345678u * (round + 1));  // random seed
        g_cpu.A[0] = SLOT;
        zone0::call(0x057BB2);
        EXPECT_EQ(fixture_ram_read32(SLOT), 0x057BF6u);
        EXPECT_EQ(fixture_ram_read8(SLOT + 4), 0x40);
        EXPECT_EQ(fixture_ram_read8(SLOT + 6), 16);
        EXPECT_EQ(fixture_ram_read8(SLOT + 7), 48);
        EXPECT_EQ(fixture_ram_read16(SLOT + 8), 0);
        EXPECT_EQ(fixture_ram_read16(SLOT + 0x0A), 0xE310);
        EXPECT_EQ(fixture_ram_read32(SLOT + 0x0C), 0x058780u);
        EXPECT_EQ(fixture_ram_read16(SLOT + 0x1A), 0x90);
        uint16_t speed = fixture_ram_read16(SLOT + 0x30);
        EXPECT_GE(speed, 0x0C00);
        EXPECT_LE(speed, 0x1BFF);
        // The first step in the same frame.
        EXPECT_EQ(s_swing_calls, (uint32_t)round + 1);
        EXPECT_EQ(fixture_ram_read16(SLOT + 0x38), 0x8D);
        EXPECT_EQ(fixture_ram_read32(SLOT + 0x3A), 0x011FC000u);
    }
}

// The step keeps the base y, moves the layer x by the drift (wrapping at 32 bits) and asks
// the swing step for a $1C00 limit with $80 a frame.
TEST_F(Zone10NearLayer, StepBobsAroundTheBaseAndDriftsWithWrap) {
    fixture_ram_write32(SLOT, 0x057BF6);
    fixture_ram_write16(SLOT + 0x1A, 0x40);
    fixture_ram_write32(SLOT + 0x3A, 0x00002000);
    fixture_ram_write32(SLOT + 0x3E, 0x00008000);
    g_cpu.A[0] = SLOT;
    zone0::call(0x057BF6);
    EXPECT_EQ(s_swing_d0 & 0xFFFF, 0x1C00u);
    EXPECT_EQ(s_swing_d1 & 0xFFFF, 0x80u);
    EXPECT_EQ(fixture_ram_read16(SLOT + 0x38), 0x3D);
    EXPECT_EQ(fixture_ram_read32(SLOT + 0x3A), 0xFFFFA000u);
    g_cpu.A[0] = SLOT;
    zone0::call(0x057BF6);
    EXPECT_EQ(fixture_ram_read16(SLOT + 0x38), 0x3D);
    EXPECT_EQ(fixture_ram_read32(SLOT + 0x3A), 0xFFFF2000u);
}

struct Placement {
    uint16_t plane_x, plane_y, shake, swing, base_x, base_y, x, y;
};

void place(const Placement& c) {
    fixture_ram_write16(0xFFEE80, c.plane_x);
    fixture_ram_write16(0xFFEE84, c.plane_y);
    fixture_ram_write16(0xFFEECE, c.shake);
    fixture_ram_write16(0xFFEE9C, c.swing);
    fixture_ram_write16(SLOTS_LIST, (uint16_t)SLOT);
    fixture_ram_write16(SLOT + 0x38, c.base_y);
    fixture_ram_write16(SLOT + 0x3A, c.base_x);
    zone0::call(0x05758A);
}

TEST_F(Zone10NearLayer, PlacesASpriteFromPlaneAShakeAndSwing) {
    const Placement cases[] = {
        {0, 0, 0, 0, 0x120, 0x90, 0x170, 0x100},
        {0x100, 0, 0, 0, 0x120, 0x90, 0x230, 0x100},
        // dy = $F49 + $3D2 = $131B: ($90 - $131B) & $FF = $75
        {0, 0xF49, 0, 0, 0x120, 0x90, 0x170, 0x75 + 0x70},
        // shake 2: plane A y holds it; ya excludes it, dy adds it once
        {0, 0x12, 2, 0, 0x120, 0x90, 0x170, ((0x90 - (0x10 + 4 + 2)) & 0xFF) + 0x70},
        // swing $20: s = ($20 + 8) asr 1 = $14
        {0, 0, 0, 0x20, 0x120, 0x90, 0x170, ((0x90 - 0x14) & 0xFF) + 0x70},
        // negative swing: -$20 + (-8) = -$28, asr 1 = -$14
        {0, 0, 0, 0xFFE0, 0x120, 0x90, 0x170, ((0x90 + 0x14) & 0xFF) + 0x70},
        // wrap: base below dy and left of dx
        {0x3FF, 0x100, 0, 0, 0, 0, ((0 - (0x3FF + 0xFF)) & 0x1FF) + 0x50, ((0 - 0x140) & 0xFF) + 0x70},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.plane_x << " " << c.plane_y << " " << c.shake << " " << c.swing);
        zone0::begin();
        place(c);
        EXPECT_EQ(fixture_ram_read16(SLOT + 0x10), c.x);
        EXPECT_EQ(fixture_ram_read16(SLOT + 0x14), c.y);
    }
}

TEST_F(Zone10NearLayer, SkipsEmptyEntriesAndStillPlacesTheLaterOnes) {
    const uint32_t slots[5] = {0xFFB128, 0, 0xFFB172, 0, 0xFFB1BC};
    for (int i = 0; i < 5; i++) {
        fixture_ram_write16(SLOTS_LIST + 2 * i, (uint16_t)slots[i]);
        if (slots[i]) {
            fixture_ram_write16(slots[i] + 0x38, 0x90 + i);
            fixture_ram_write16(slots[i] + 0x3A, 0x120 + i);
        }
    }
    // An unlisted slot just after is left alone.
    fixture_ram_write16(0xFFB206 + 0x10, 0x1234);
    zone0::call(0x05758A);
    for (int i = 0; i < 5; i++) {
        if (!slots[i]) continue;
        EXPECT_EQ(fixture_ram_read16(slots[i] + 0x10), 0x170 + i);
        EXPECT_EQ(fixture_ram_read16(slots[i] + 0x14), 0x100 + i);
    }
    EXPECT_EQ(fixture_ram_read16(0xFFB206 + 0x10), 0x1234);
}

}  // namespace
