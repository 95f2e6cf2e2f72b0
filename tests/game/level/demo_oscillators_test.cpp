// Demo playback called frame by frame with the pads set by the test, and the shared
// oscillators and animation counters.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/level/level_mode_fixture.h"

using namespace lvm;

namespace {

constexpr uint32_t SEQUENCE = 0x0A3000;

void start_demo(uint16_t zone_act, const std::vector<uint8_t>& seq) {
    build_level_rom();
    poke_bytes(SEQUENCE, seq);
    fixture_rom_poke32(DEMO_TABLE + 4 * 6, SEQUENCE);
    reset_level_machine();
    fixture_ram_write16(ZONE_ACT, zone_act);
    fixture_ram_write16(DEMO_INDEX, 6);
    fixture_ram_write16(DEMO_NUMBER, 1);
    fixture_ram_write8(GAME_MODE, 0x08);
    fixture_call(0x0075D2);
}

// One frame: the real pads as the vertical blank left them, then the demo step.
void demo_frame(uint8_t real_held, uint8_t real_press, uint16_t pad2 = 0xFFFF) {
    fixture_ram_write8(JOY_HELD, real_held);
    fixture_ram_write8(JOY_PRESS, real_press);
    fixture_ram_write16(JOY2_HELD, pad2);
    fixture_call_result r = fixture_call(0x007616);
    EXPECT_EQ(A7, r.a7_before);
}

}  // namespace

TEST(Demo, StartRewindsAndPresetsBothPads) {
    start_demo(0x0500, {0x40, 0x41});
    EXPECT_EQ(A0, SEQUENCE + 1);
    EXPECT_EQ(fixture_ram_read32(DEMO_PTR), SEQUENCE + 1);
    EXPECT_EQ(fixture_ram_read8(DEMO_RUN_COUNT), 0x40);
    EXPECT_EQ(fixture_ram_read8(DEMO_PREV_BUTTONS), 0);
    EXPECT_EQ(fixture_ram_read16(JOY_HELD), 0x8000);
    EXPECT_EQ(fixture_ram_read16(JOY2_HELD), 0x8000);
    EXPECT_EQ(fixture_ram_read8(DEMO_START_PREV), 0xFF);
}

TEST(Demo, FormatByZone) {
    // The same bytes read as one byte a frame or as runs: {2, 0x10, 0, 0x20}.
    struct Case {
        uint8_t zone;
        uint8_t held[4];
    };
    const Case cases[] = {
        {4, {0x10, 0x10, 0x10, 0x20}}, {7, {0x10, 0x10, 0x10, 0x20}}, {0x0B, {0x10, 0x10, 0x10, 0x20}},
        {5, {0x10, 0x00, 0x20, 0x07}}, {6, {0x10, 0x00, 0x20, 0x07}}, {0, {0x10, 0x00, 0x20, 0x07}},
    };
    for (const Case& c : cases) {
        start_demo((uint16_t)(c.zone << 8), {2, 0x10, 0, 0x20, 0x07, 0x00});
        for (int f = 0; f < 4; f++) {
            demo_frame(0, 0);
            EXPECT_EQ(fixture_ram_read8(JOY_HELD), c.held[f]) << "zone " << (int)c.zone << " frame " << f + 1;
        }
    }
}

TEST(Demo, RealStartLeavesForTheTitleAndIsPlayedOnce) {
    start_demo(0x0500, {0x00, 0x01, 0x01, 0x01, 0x01});
    demo_frame(0x80, 0x00);   // Start already held when the demo began: no press
    EXPECT_EQ(fixture_ram_read8(JOY_HELD), 0x81);
    EXPECT_EQ(fixture_ram_read8(JOY_PRESS), 0x01);
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x08);
    demo_frame(0x00, 0x00);
    demo_frame(0x80, 0x80);   // newly pressed
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x04);
    EXPECT_EQ(fixture_ram_read8(JOY_HELD), 0x81);
    EXPECT_EQ(fixture_ram_read8(JOY_PRESS), 0x80);
    demo_frame(0x80, 0x00);   // still held: no longer newly pressed
    EXPECT_EQ(fixture_ram_read8(JOY_HELD), 0x81);
    EXPECT_EQ(fixture_ram_read8(JOY_PRESS), 0x00);
    EXPECT_EQ(fixture_ram_read16(JOY2_HELD), 0x8080) << "pad 2 keeps only its Start bits";
}

TEST(Demo, NoDemoLeavesThePadsAlone) {
    start_demo(0x0500, {0x00, 0x3F});
    fixture_ram_write16(DEMO_NUMBER, 0);
    demo_frame(0x12, 0x80);
    EXPECT_EQ(fixture_ram_read8(JOY_HELD), 0x12);
    EXPECT_EQ(fixture_ram_read8(JOY_PRESS), 0x80);
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x08);
    EXPECT_EQ(fixture_ram_read32(DEMO_PTR), SEQUENCE + 1);
}

namespace {

// Oscillator k's record and parameters.
uint16_t osc_value(int k) { return fixture_ram_read16(OSCILLATORS + 4 * k); }
uint16_t osc_speed(int k) { return fixture_ram_read16(OSCILLATORS + 4 * k + 2); }

void build_oscillator_rom() {
    build_level_rom();
    fixture_rom_poke16(OSCILLATOR_INIT_TABLE, 0x8000);   // oscillator 0 above its centre
    for (int k = 0; k < 16; k++) {
        fixture_rom_poke16(OSCILLATOR_INIT_TABLE + 2 + 4 * k, (uint16_t)(0x7E00 + k));
        fixture_rom_poke16(OSCILLATOR_INIT_TABLE + 4 + 4 * k, (uint16_t)(0x0100 + k));
        fixture_rom_poke16(OSCILLATOR_PARAM_TABLE + 4 * k, 2);          // acceleration
        fixture_rom_poke16(OSCILLATOR_PARAM_TABLE + 4 * k + 2, 0x0080); // centre
    }
}

}  // namespace

TEST(Oscillators, InitCopiesTheDirectionsAndRecords) {
    build_oscillator_rom();
    reset_level_machine();
    fixture_call(0x0076E6);
    EXPECT_EQ(fixture_ram_read16(OSCILLATOR_DIRECTIONS), 0x8000);
    for (int k = 0; k < 16; k++) {
        EXPECT_EQ(osc_value(k), 0x7E00 + k);
        EXPECT_EQ(osc_speed(k), 0x0100 + k);
    }
    EXPECT_EQ(fixture_ram_read16(OSCILLATORS + 64), 0) << "33 words";
}

TEST(Oscillators, SwingAroundTheCentre) {
    build_oscillator_rom();
    reset_level_machine();
    fixture_call(0x0076E6);
    fixture_call(0x00773C);
    // Oscillator 0 (bit 15 set): slows down; 0x7E00 + 0x00FE = 0x7EFE, still below the
    // centre 0x80, so the bit is cleared.
    EXPECT_EQ(osc_speed(0), 0x00FE);
    EXPECT_EQ(osc_value(0), 0x7EFE);
    // Oscillator 1 (bit 14 clear): speeds up, 0x7E01 + 0x0103.
    EXPECT_EQ(osc_speed(1), 0x0103);
    EXPECT_EQ(osc_value(1), 0x7F04);
    EXPECT_EQ(fixture_ram_read16(OSCILLATOR_DIRECTIONS), 0x0000);
    // Reaching the centre exactly sets the bit.
    fixture_ram_write16(OSCILLATORS + 4 * 2, 0x7F00);
    fixture_ram_write16(OSCILLATORS + 4 * 2 + 2, 0x00FE);
    fixture_call(0x00773C);
    EXPECT_EQ(osc_value(2), 0x8000);
    EXPECT_EQ(fixture_ram_read16(OSCILLATOR_DIRECTIONS) & 0x2000, 0x2000);
}

TEST(Oscillators, StandStillWhileTheLeadIsInRoutineSixOutsideSplitScreen) {
    for (uint16_t split : {0, 1}) {
        build_oscillator_rom();
        reset_level_machine();
        fixture_call(0x0076E6);
        fixture_ram_write8(PLAYER_1 + OBJ_ROUTINE, 6);
        fixture_ram_write16(SPLIT_SCREEN, split);
        fixture_call(0x00773C);
        EXPECT_EQ(osc_value(3) != 0x7E03, split != 0) << split;
    }
}

TEST(Oscillators, CountersRingPickupAndSwing) {
    build_level_rom();
    reset_level_machine();
    fixture_ram_write8(RING_ANIM_TIMER, 0);
    fixture_ram_write8(RING_ANIM_FRAME, 3);
    fixture_ram_write8(PICKUP_FLAGS, 0xFF);
    fixture_ram_write16(SWING_ANGLE, 0xFF00);
    fixture_call(0x0077D2);
    EXPECT_EQ(fixture_ram_read8(RING_ANIM_TIMER), 7);
    EXPECT_EQ(fixture_ram_read8(RING_ANIM_FRAME), 0);
    EXPECT_EQ(fixture_ram_read16(SWING_ANGLE), 0x0080);
    fixture_call(0x0077D2);
    fixture_call(0x0077D2);
    EXPECT_EQ(fixture_ram_read16(PICKUP_ANIM_ACCUM), 0x2FA);
    EXPECT_EQ(fixture_ram_read8(PICKUP_ANIM_FRAME), 1);
    for (int i = 3; i < 8; i++) fixture_call(0x0077D2);
    EXPECT_EQ(fixture_ram_read8(RING_ANIM_FRAME), 0) << "the next advance 8 steps after the last";
    fixture_call(0x0077D2);
    EXPECT_EQ(fixture_ram_read8(RING_ANIM_FRAME), 1);
    for (int i = 9; i < 300; i++) fixture_call(0x0077D2);
    EXPECT_EQ(fixture_ram_read8(PICKUP_FLAGS), 0);
    uint16_t accum = fixture_ram_read16(PICKUP_ANIM_ACCUM);
    fixture_call(0x0077D2);
    EXPECT_EQ(fixture_ram_read16(PICKUP_ANIM_ACCUM), accum) << "stays put once the speed is spent";
}
