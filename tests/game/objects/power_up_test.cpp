// The power-up set-up and the object step that jumps to it: the rings given past the cap,
// the palette effect, player 1's speeds, special state and animation by player mode, the
// effect objects started by their code pointers alone, object control, and the registers
// left as they were.
#include <gtest/gtest.h>

#include "game/hud/ram.h"
#include "game/players/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t POWER_UP = 0x08648C;
constexpr uint32_t POWER_UP_STEP = 0x05E39E;
constexpr uint32_t SLOT_96 = 0xFFCBC0;
constexpr uint32_t SLOT_102 = 0xFFCD7C;
constexpr uint32_t STEP_OBJECT = 0xFFB128;

// Slots 96 and 102 in use: every byte a recognisable leftover.
void start() {
    fixture_rom_reset(0x1000);
    fixture_reset();
    for (uint32_t i = 0; i < OBJECT_SLOT_SIZE; i++) {
        fixture_ram_write8(SLOT_96 + i, (uint8_t)(0x60 + i));
        fixture_ram_write8(SLOT_102 + i, (uint8_t)(0xA0 + i));
    }
    fixture_ram_write32(PLAYER_1 + OBJ_MAPPINGS, 0x00123456);
    fixture_ram_write8(PLAYER_1 + OBJ_STATUS_SECONDARY, 0x85);
    fixture_ram_write8(PLAYER_1 + OBJ_INVINCIBILITY_TIMER, 0x33);
    fixture_ram_write8(PLAYER_1 + OBJ_OBJECT_CONTROL, 0);
    fixture_ram_write16(P2_TOP_SPEED, 0x0600);
    fixture_ram_write16(P2_ACCELERATION, 0x000C);
    fixture_ram_write16(P2_DECELERATION, 0x0080);
}

// Does the slot hold its leftovers from `from` on?
bool slot_kept(uint32_t slot, uint8_t base, uint32_t from) {
    for (uint32_t i = from; i < OBJECT_SLOT_SIZE; i++)
        if (fixture_ram_read8(slot + i) != (uint8_t)(base + i)) return false;
    return true;
}

}  // namespace

TEST(PowerUp, ByPlayerMode) {
    struct Case {
        uint16_t mode;
        uint16_t top, accel, decel;
        uint8_t special, anim, state_flags;
        uint32_t mappings, slot_96_code, slot_102_code;
        bool partner_speeds;
    };
    const uint32_t KEPT_96 = 0x60616263, KEPT_102 = 0xA0A1A2A3;
    const Case cases[] = {
        {0, 0xA00, 0x30, 0x100, 0xFF, 0x1F, 0, 0x146816, KEPT_96, 0x019348, false},
        {1, 0xA00, 0x30, 0x100, 0xFF, 0x1F, 0, 0x146816, KEPT_96, 0x019348, false},
        {2, 0x800, 0x18, 0xC0, 0x00, 0x29, 1, 0x123456, KEPT_96, 0x01A170, true},
        {3, 0x800, 0x18, 0xC0, 0x01, 0x1F, 0, 0x123456, 0x01A494, KEPT_102, false},
        {0x8000, 0x800, 0x18, 0xC0, 0x01, 0x1F, 0, 0x123456, 0x01A494, KEPT_102, false},
    };
    for (const Case& c : cases) {
        start();
        fixture_ram_write16(PLAYER_MODE, c.mode);
        fixture_call_result r = fixture_call(POWER_UP);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(fixture_ram_read16(P1_TOP_SPEED), c.top) << c.mode;
        EXPECT_EQ(fixture_ram_read16(P1_ACCELERATION), c.accel) << c.mode;
        EXPECT_EQ(fixture_ram_read16(P1_DECELERATION), c.decel) << c.mode;
        EXPECT_EQ(fixture_ram_read8(PLAYER_SPECIAL_STATE), c.special) << c.mode;
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_ANIM), c.anim) << c.mode;
        EXPECT_EQ(fixture_ram_read8(PLAYER_STATE_FLAGS), c.state_flags) << c.mode;
        EXPECT_EQ(fixture_ram_read32(PLAYER_1 + OBJ_MAPPINGS), c.mappings) << c.mode;
        EXPECT_EQ(fixture_ram_read32(SLOT_96), c.slot_96_code) << c.mode;
        EXPECT_EQ(fixture_ram_read32(SLOT_102), c.slot_102_code) << c.mode;
        // Only the code pointer of a slot in use is replaced.
        EXPECT_TRUE(slot_kept(SLOT_96, 0x60, 4)) << c.mode;
        EXPECT_TRUE(slot_kept(SLOT_102, 0xA0, 4)) << c.mode;
        EXPECT_EQ(fixture_ram_read16(P2_TOP_SPEED), c.partner_speeds ? 0x800 : 0x600) << c.mode;
        EXPECT_EQ(fixture_ram_read16(P2_ACCELERATION), c.partner_speeds ? 0x18 : 0x0C) << c.mode;
        EXPECT_EQ(fixture_ram_read16(P2_DECELERATION), c.partner_speeds ? 0xC0 : 0x80) << c.mode;
        // In every mode: the palette effect, object control, invincibility bit.
        EXPECT_EQ(fixture_ram_read8(PAL_EFFECT_B), 1) << c.mode;
        EXPECT_EQ(fixture_ram_read8(PAL_EFFECT_A), 0x0F) << c.mode;
        EXPECT_EQ(fixture_ram_read16(SPECIAL_RING_DRAIN_TIMER), 60) << c.mode;
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_OBJECT_CONTROL), 0x81) << c.mode;
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_INVINCIBILITY_TIMER), 0) << c.mode;
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_STATUS_SECONDARY), 0x87) << c.mode;
    }
}

// 50 rings by a plain 16-bit addition: past the cap of 999, and the HUD not asked to redraw.
TEST(PowerUp, RingsPastTheCap) {
    struct Case {
        uint16_t before, after;
    };
    const Case cases[] = {{0, 50}, {980, 1030}, {999, 1049}, {0xFFF0, 0x0022}};
    for (const Case& c : cases) {
        start();
        fixture_ram_write16(RINGS, c.before);
        fixture_call(POWER_UP);
        EXPECT_EQ(fixture_ram_read16(RINGS), c.after) << c.before;
        EXPECT_EQ(fixture_ram_read8(HUD_RINGS_UPDATE), 0) << c.before;
    }
}

// Every value is an immediate: no register changes.
TEST(PowerUp, RegistersKept) {
    start();
    for (uint32_t i = 0; i < 8; i++) g_cpu.D[i] = 0x11111111u * (i + 1);
    for (uint32_t i = 0; i < 7; i++) g_cpu.A[i] = 0xFF0000u + 0x100 * i;
    fixture_call(POWER_UP);
    for (uint32_t i = 0; i < 8; i++) EXPECT_EQ(g_cpu.D[i], 0x11111111u * (i + 1)) << "D" << i;
    for (uint32_t i = 0; i < 7; i++) EXPECT_EQ(g_cpu.A[i], 0xFF0000u + 0x100 * i) << "A" << i;
}

// The object step: its routine moves on to 10, the clock runs, the palette effect's frame
// word is cleared, then the set-up runs and returns to the step's caller.
TEST(PowerUp, ObjectStep) {
    start();
    fixture_ram_write16(PLAYER_MODE, 3);
    fixture_ram_write8(STEP_OBJECT + OBJ_ROUTINE, 8);
    fixture_ram_write8(HUD_TIMER_RUNNING, 0);
    fixture_ram_write16(PAL_EFFECT_FRAME, 0x1234);
    fixture_ram_write16(RINGS, 7);
    A0 = STEP_OBJECT;
    fixture_call_result r = fixture_call(POWER_UP_STEP);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(r.unwound, 0);
    EXPECT_EQ(fixture_ram_read8(STEP_OBJECT + OBJ_ROUTINE), 10);
    EXPECT_EQ(fixture_ram_read8(HUD_TIMER_RUNNING), 1);
    EXPECT_EQ(fixture_ram_read16(PAL_EFFECT_FRAME), 0);
    EXPECT_EQ(fixture_ram_read16(RINGS), 57);
    EXPECT_EQ(fixture_ram_read32(SLOT_96), 0x01A494u);
    EXPECT_EQ(A0, STEP_OBJECT);
}
