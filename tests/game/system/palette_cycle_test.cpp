// Per-zone palette cycling on an image whose colour tables hold their own addresses, so
// that every colour written tells which table entry it came from.
#include <gtest/gtest.h>

#include <vector>

#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t ZONE_TABLE = 0x00215C;

uint16_t tag(uint32_t address) { return (uint16_t)(address & 0xFFFF); }

void set_zone_entry(uint32_t zone, uint32_t act, uint32_t routine) {
    fixture_rom_poke16(ZONE_TABLE + 4 * zone + 2 * act, (uint16_t)(routine - ZONE_TABLE));
}

void cycle_reset() {
    fixture_rom_reset(0x10000);
    for (uint32_t a = 0x002AF6; a < 0x003AF0; a += 2) fixture_rom_poke16(a, tag(a));
    set_zone_entry(0, 0, 0x0021BC);
    set_zone_entry(0, 1, 0x002382);
    set_zone_entry(1, 0, 0x002440);
    set_zone_entry(2, 1, 0x002884);
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
    for (uint32_t a = 0xFF7800; a < 0xFF7800 + 0x500; a += 2) fixture_ram_write16(a, tag(a));
}

}  // namespace

TEST(PaletteCycling, DispatcherRunsTheEffectThenTheZoneRoutine) {
    struct Case {
        const char* what;
        uint16_t zone_act;
        bool flag_flipped;
        bool cycled;
    };
    const Case cases[] = {
        {"zone 0 act 0: nothing", 0x0000, false, false},
        {"zone 0 act 1: nothing", 0x0001, false, false},
        {"zone 1 act 0: the flag routine", 0x0100, true, false},
        {"zone 2 act 1: a colour cycle", 0x0201, false, true},
    };
    for (const Case& c : cases) {
        cycle_reset();
        fixture_ram_write16(ZONE_ACT, c.zone_act);
        fixture_ram_write8(PAL_EFFECT_B, 1);        // the effect starts its rise this frame
        fixture_ram_write8(PAL_EFFECT_A, 0);
        D2 = 0x12345678;
        uint32_t a7 = A7;
        fixture_call(0x002142);
        EXPECT_EQ(fixture_ram_read16(PALETTE + 4), tag(0x00398E)) << c.what << ": the effect ran first";
        EXPECT_EQ(fixture_ram_read8(LEVEL_OBJECT_FLAG_B) == 1, c.flag_flipped) << c.what;
        EXPECT_EQ(fixture_ram_read16(PALETTE + 0x44) == tag(0x00355C), c.cycled) << c.what;
        EXPECT_EQ(A7, a7) << c.what;
        if (!c.cycled) {
            EXPECT_EQ(D2, 0u) << c.what;
        }
    }
}

TEST(PaletteCycling, CycleTimingAndWrap) {
    struct Case {
        const char* what;
        uint32_t routine;
        uint32_t delay;      // 0: no delay of its own (every frame)
        uint32_t reload;
        uint32_t offset;
        uint32_t step, wrap;
        uint32_t table, dest;
        int colours;
    };
    const Case cases[] = {
        {"10 frames, 10 entries", 0x00221E, PAL_CYCLE_DELAY_A, 9, PAL_CYCLE_FRAME_A, 8, 0x50, 0x002B16, 0xFFFC64, 4},
        {"8 frames, 3 entries", 0x00281A, PAL_CYCLE_DELAY_A, 7, PAL_CYCLE_FRAME_A, 6, 0x12, 0x0034CC, 0xFFFC5A, 3},
        {"8 frames, 17 single colours", 0x00266C, PAL_CYCLE_DELAY_B, 7, PAL_CYCLE_FRAME_C, 2, 0x22, 0x003322, 0xFFFC56, 1},
        {"16 frames on the third delay", 0x00277E, PAL_CYCLE_DELAY_C, 15, PAL_CYCLE_FRAME_C, 8, 0x30, 0x00349C, 0xFFFC78, 4},
        {"20 frames, 5 colours", 0x00277E, PAL_CYCLE_DELAY_B, 19, PAL_CYCLE_INDEX_B, 10, 0x28, 0x003474, 0xFFFC50, 5},
        {"every frame from RAM, 7 colours", 0x002918, PAL_CYCLE_DELAY_A, 0, PAL_CYCLE_FRAME_A, 14, 0xFC, 0xFF7800, 0xFFFC70, 7},
        {"second entry's table", 0x002510, PAL_CYCLE_DELAY_A, 3, PAL_CYCLE_FRAME_A, 6, 0x12, 0x0030C8, 0xFFFC50, 3},
        {"first entry's table", 0x002508, PAL_CYCLE_DELAY_A, 3, PAL_CYCLE_FRAME_A, 6, 0x12, 0x0030B6, 0xFFFC50, 3},
        {"set 0 without stages", 0x002546, PAL_CYCLE_DELAY_C, 5, PAL_CYCLE_FRAME_C, 8, 0x20, 0x0030DA, 0xFFFC58, 4},
        {"no delay: every frame", 0x002384, 0, 0, PAL_CYCLE_INDEX_B, 6, 0xB4, 0x002D8E, 0xFFFC52, 3},
        {"only while the mode is 0", 0x002AC0, PAL_CYCLE_DELAY_A, 7, PAL_CYCLE_FRAME_A, 4, 0x28, 0x003728, 0xFFFC62, 2},
        {"32 frames, 13 entries", 0x0028BA, PAL_CYCLE_DELAY_B, 31, PAL_CYCLE_INDEX_B, 4, 0x34, 0x0035E8, 0xFFFC72, 2},
    };
    for (const Case& c : cases) {
        cycle_reset();
        uint32_t period = c.delay ? c.reload + 1 : 1;
        uint32_t entries = c.wrap / c.step;
        uint32_t shown = 0, steps = 0;
        for (uint32_t frame = 1; frame <= period * (entries + 2); frame++) {
            for (int k = 0; k < c.colours; k++) fixture_ram_write16(c.dest + 2 * (uint32_t)k, 0xDEAD);
            fixture_call(c.routine);
            bool due = (frame - 1) % period == 0;   // a cleared delay steps in the first frame
            uint32_t expect_offset = due ? ((steps + 1) % entries) * c.step : (steps % entries) * c.step;
            if (due) {
                shown = (steps % entries) * c.step;
                steps++;
            }
            for (int k = 0; k < c.colours; k++) {
                uint16_t got = fixture_ram_read16(c.dest + 2 * (uint32_t)k);
                ASSERT_EQ(got, due ? tag(c.table + shown + 2 * (uint32_t)k) : 0xDEAD)
                    << c.what << ": frame " << frame << " colour " << k;
            }
            ASSERT_EQ(fixture_ram_read16(c.offset), expect_offset) << c.what << ": frame " << frame;
            if (c.delay) {
                ASSERT_EQ(fixture_ram_read16(c.delay), (period - 1) - (frame - 1) % period) << c.what << ": frame " << frame;
            }
        }
    }
}

TEST(PaletteCycling, RulesOfParticularRoutines) {
    // Masked cycle: offset 0x1234 shows the entry at 0x10 and stores 0x123C.
    cycle_reset();
    fixture_ram_write16(PAL_CYCLE_FRAME_A, 0x1234);
    fixture_ram_write8(PAL_CYCLE_MODE, 1);
    fixture_ram_write16(PAL_CYCLE_INDEX_B, 0x0012);
    fixture_call(0x0021BE);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x56), tag(0x002AF6 + 0x10));
    EXPECT_EQ(fixture_ram_read16(PAL_CYCLE_FRAME_A), 0x123C);
    EXPECT_EQ(fixture_ram_read16(PAL_CYCLE_INDEX_B), 0x0012) << "cycle b waits while the mode is set";
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x78), 0);

    // With the partner flag the routine is the next one's.
    cycle_reset();
    fixture_ram_write8(PALETTE_CYCLE_HOLD, 1);
    fixture_call(0x0021BE);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x64), tag(0x002B16));
    EXPECT_EQ(fixture_ram_read16(PAL_CYCLE_DELAY_A), 9);

    // An offset at or past the wrap shows that entry once, then 0.
    cycle_reset();
    fixture_ram_write16(PAL_CYCLE_FRAME_A, 0x60);
    fixture_call(0x00221E);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x64), tag(0x002B16 + 0x60));
    EXPECT_EQ(fixture_ram_read16(PAL_CYCLE_FRAME_A), 0);

    // Camera-dependent tables and the colour at $FFFC5C.
    struct CameraCase {
        uint16_t camera_x;
        uint32_t table_b, table_c;
        bool override_5c;
    };
    const CameraCase cams[] = {{0x3800, 0x002C76, 0x002CDA, false}, {0x37FF, 0x002C46, 0x002CA6, false},
                               {0x01C0, 0x002C46, 0x002CA6, false}, {0x01BF, 0x002C46, 0x002CA6, true}};
    for (const CameraCase& cc : cams) {
        cycle_reset();
        fixture_ram_write16(CAMERA_X, cc.camera_x);
        fixture_call(0x00227C);
        EXPECT_EQ(fixture_ram_read16(PALETTE + 0x48), tag(cc.table_b)) << std::hex << cc.camera_x;
        EXPECT_EQ(fixture_ram_read16(PALETTE + 0x50), tag(cc.table_b + 2)) << std::hex << cc.camera_x;
        EXPECT_EQ(fixture_ram_read16(PALETTE + 0x76), tag(cc.table_b + 4)) << std::hex << cc.camera_x;
        EXPECT_EQ(fixture_ram_read16(PALETTE + 0x5C), cc.override_5c ? tag(cc.table_b + 4) : 0x0A0E) << std::hex << cc.camera_x;
        EXPECT_EQ(fixture_ram_read16(PALETTE + 0x62), tag(cc.table_c)) << std::hex << cc.camera_x;
    }
    // Cycle c of that routine runs while cycle a waits.
    cycle_reset();
    fixture_ram_write16(PAL_CYCLE_DELAY_A, 3);
    fixture_call(0x00227C);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x48), 0);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x62), tag(0x002CA6));

    // The flag routine flips bit 0 whenever the low byte of level_frame is 0.
    cycle_reset();
    const uint16_t frames[] = {0x0100, 0x0101, 0xFF00, 0x00FF};
    const uint8_t flags[] = {1, 1, 0, 0};
    for (int i = 0; i < 4; i++) {
        fixture_ram_write16(LEVEL_FRAME - 1, frames[i]);
        fixture_call(0x002440);
        EXPECT_EQ(fixture_ram_read8(LEVEL_OBJECT_FLAG_B), flags[i]) << i;
    }

    // Mode 0x80: no delay counts down and no colour changes.
    for (uint32_t routine : {0x0029A8u, 0x002A50u}) {
        cycle_reset();
        fixture_ram_write8(PAL_CYCLE_MODE, 0x80);
        fixture_ram_write16(PAL_CYCLE_DELAY_A, 5);
        fixture_ram_write16(PAL_CYCLE_DELAY_B, 5);
        fixture_call(routine);
        EXPECT_EQ(fixture_ram_read16(PAL_CYCLE_DELAY_A), 5) << std::hex << routine;
        EXPECT_EQ(fixture_ram_read16(PAL_CYCLE_DELAY_B), 5) << std::hex << routine;
        EXPECT_EQ(fixture_ram_read16(PALETTE + 0x54), 0) << std::hex << routine;
        EXPECT_EQ(fixture_ram_read16(PALETTE + 0x42), 0) << std::hex << routine;
    }
    // Mode 0 and positive modes of the two mode routines.
    cycle_reset();
    fixture_call(0x0029A8);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x54), tag(0x003620));
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x5C), 0x0E02);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x7C), 0x0E02);
    cycle_reset();
    fixture_ram_write8(PAL_CYCLE_MODE, 1);
    fixture_ram_write16(PAL_CYCLE_FRAME_C, 4);
    fixture_call(0x0029A8);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x54), tag(0x003660));
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x5C), tag(0x0036E0 + 4));
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x7C), tag(0x0036E0 + 4));
    EXPECT_EQ(fixture_ram_read16(PAL_CYCLE_DELAY_A), 0) << "cycle a does not run";
    cycle_reset();
    fixture_call(0x002A50);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x42), tag(0x00327E));
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x78), 0) << "cycle b only with a positive mode";
    cycle_reset();
    fixture_ram_write8(PAL_CYCLE_MODE, 3);
    fixture_call(0x002A50);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x42), tag(0x00327E));
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x78), tag(0x0036EC));

    // Reload 0 while the mode is set; both palettes get the colours.
    cycle_reset();
    fixture_ram_write8(PAL_CYCLE_MODE, 1);
    fixture_call(0x002334);
    EXPECT_EQ(fixture_ram_read16(PAL_CYCLE_DELAY_A), 0);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x46), tag(0x002D0E));
    EXPECT_EQ(fixture_ram_read16(PALETTE_WATER + 0x46), tag(0x002D0E));
    fixture_ram_write8(PAL_CYCLE_MODE, 0);
    fixture_call(0x002334);
    EXPECT_EQ(fixture_ram_read16(PAL_CYCLE_DELAY_A), 7);

    // Cycles b and c advance without writing while event_scratch_q is 0.
    cycle_reset();
    fixture_call(0x00244E);
    EXPECT_EQ(fixture_ram_read16(PAL_CYCLE_INDEX_B), 4);
    EXPECT_EQ(fixture_ram_read16(PAL_CYCLE_FRAME_C), 4);
    EXPECT_EQ(fixture_ram_read16(PAL_CYCLE_FRAME_D), 4);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x7C), 0);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x78), 0);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x58), tag(0x003076));
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x5C), tag(0x002FD6));
    fixture_ram_write16(EVENT_SCRATCH_Q, 1);
    fixture_ram_write16(PAL_CYCLE_DELAY_B, 0);
    fixture_ram_write16(PAL_CYCLE_DELAY_C, 0);
    fixture_call(0x00244E);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x7C), tag(0x003016 + 4));
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x78), tag(0x00305E + 4));

    // The third cycle of 0x0026F2 writes one long twice.
    cycle_reset();
    fixture_call(0x0026F2);
    EXPECT_EQ(fixture_ram_read32(PALETTE + 0x76), ((uint32_t)tag(0x003344) << 16) | tag(0x003346));
    EXPECT_EQ(fixture_ram_read32(PALETTE + 0x7A), ((uint32_t)tag(0x003344) << 16) | tag(0x003346));

    // One colour read 4 bytes into the entry.
    cycle_reset();
    fixture_ram_write16(PAL_CYCLE_FRAME_A, 58);
    fixture_call(0x0028BA);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x5C), tag(0x0035AC + 58 + 4));

    // The RAM table's three 10-byte blocks, last first.
    cycle_reset();
    fixture_ram_write16(PAL_CYCLE_INDEX_B, 30);
    fixture_ram_write16(PAL_CYCLE_DELAY_A, 5);
    fixture_call(0x002918);
    const uint32_t b = 0xFF78FC + 30;
    for (uint32_t k = 0; k < 5; k++) {
        EXPECT_EQ(fixture_ram_read16(PALETTE + 0x42 + 2 * k), tag(b + 80 + 2 * k)) << k;
        EXPECT_EQ(fixture_ram_read16(PALETTE + 0x4C + 2 * k), tag(b + 40 + 2 * k)) << k;
        EXPECT_EQ(fixture_ram_read16(PALETTE + 0x56 + 2 * k), tag(b + 2 * k)) << k;
    }
}

TEST(PaletteCycling, StagedZonePalette) {
    cycle_reset();
    fixture_ram_write8(LEVEL_OBJECT_FLAG_C, 1);
    fixture_ram_write16(PAL_CYCLE_DELAY_A, 0);
    fixture_ram_write16(PAL_CYCLE_DELAY_C, 3);
    // Frame 1: the clock ticks (counter 2, even) and the first stage step follows at once.
    fixture_call(0x002598);
    EXPECT_EQ(fixture_ram_read8(LEVEL_OBJECT_FLAG_C), 2);
    EXPECT_EQ(fixture_ram_read16(PAL_CYCLE_DELAY_A), 899);
    EXPECT_EQ((int8_t)fixture_ram_read8(PAL_CYCLE_MODE), 1);
    EXPECT_EQ(fixture_ram_read16(PAL_CYCLE_INDEX_B), 52);
    EXPECT_EQ(fixture_ram_read16(PAL_CYCLE_FRAME_D), 1);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x42), tag(0x00317A + 52));
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x56), tag(0x00317A + 52 + 20));
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x58), tag(0x0030DA + 32)) << "the new set's current entry";
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x62), tag(0x00317A + 52 + 22));
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x7E), tag(0x00317A + 52 + 50));
    // The second step 4 frames later.
    for (int f = 2; f <= 5; f++) fixture_call(0x002598);
    EXPECT_EQ(fixture_ram_read8(PAL_CYCLE_MODE), 0);
    EXPECT_EQ(fixture_ram_read16(PAL_CYCLE_INDEX_B), 104);
    EXPECT_EQ(fixture_ram_read16(PAL_CYCLE_FRAME_D), 2);

    // The counter: 2 -> 3 (no change), 4 (change), 5 (no change), then it stops.
    const uint8_t expect_counter[] = {3, 4, 5, 5};
    const uint8_t expect_mode[] = {0, 1, 0, 0};   // a started change makes its first step at once
    for (int tick = 0; tick < 4; tick++) {
        cycle_reset();
        fixture_ram_write8(LEVEL_OBJECT_FLAG_C, (uint8_t)(tick == 3 ? 5 : 2 + tick));
        fixture_ram_write16(PAL_CYCLE_DELAY_A, 0);
        fixture_ram_write16(PAL_CYCLE_DELAY_B, 5);
        fixture_call(0x002598);
        EXPECT_EQ(fixture_ram_read8(LEVEL_OBJECT_FLAG_C), expect_counter[tick]) << tick;
        EXPECT_EQ(fixture_ram_read8(PAL_CYCLE_MODE), expect_mode[tick]) << tick;
    }

    // A mode of -2 makes two backward steps.
    cycle_reset();
    fixture_ram_write16(PAL_CYCLE_DELAY_A, 100);
    fixture_ram_write8(PAL_CYCLE_MODE, 0xFE);
    fixture_ram_write16(PAL_CYCLE_INDEX_B, 156);
    fixture_ram_write16(PAL_CYCLE_FRAME_D, 3);
    for (int f = 0; f < 5; f++) fixture_call(0x002598);
    EXPECT_EQ(fixture_ram_read8(PAL_CYCLE_MODE), 0);
    EXPECT_EQ(fixture_ram_read16(PAL_CYCLE_INDEX_B), 52);
    EXPECT_EQ(fixture_ram_read16(PAL_CYCLE_FRAME_D), 1);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x42), tag(0x00317A + 52));

    // Without stage steps, the four-colour cycle of the current set every 6 frames.
    cycle_reset();
    fixture_ram_write16(PAL_CYCLE_DELAY_A, 100);
    fixture_ram_write16(PAL_CYCLE_FRAME_D, 2);
    std::vector<uint16_t> shown;
    for (int f = 0; f < 13; f++) {
        fixture_ram_write16(PALETTE + 0x58, 0);
        fixture_call(0x002598);
        shown.push_back(fixture_ram_read16(PALETTE + 0x58));
    }
    const uint16_t s = tag(0x0030DA + 64);
    EXPECT_EQ(shown, (std::vector<uint16_t>{s, 0, 0, 0, 0, 0, (uint16_t)(s + 8), 0, 0, 0, 0, 0, (uint16_t)(s + 16)}));
}
