// Level palette effect: rise, sustain variants, fall and reset, on an image whose colour
// tables hold their own addresses.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

uint16_t tag(uint32_t address) { return (uint16_t)(address & 0xFFFF); }

void effect_reset() {
    fixture_rom_reset(0x10000);
    for (uint32_t a = 0x003900; a < 0x003AF0; a += 2) fixture_rom_poke16(a, tag(a));
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
}

using Shown = std::vector<std::pair<int, int>>;   // (frame, offset into the table)

// Runs the effect for `frames` frames and records the frames in which colour 2 of line 0
// was written, as offsets from `table`.
Shown run_effect(int frames, uint32_t table) {
    Shown shown;
    for (int f = 1; f <= frames; f++) {
        fixture_ram_write16(PALETTE + 4, 0);
        fixture_call(0x003750);
        uint16_t c = fixture_ram_read16(PALETTE + 4);
        if (c) shown.push_back({f, (int)c - (int)tag(table)});
    }
    return shown;
}

}  // namespace

TEST(PaletteEffect, StatesAndTheirSteps) {
    struct Case {
        const char* what;
        uint16_t player_mode;
        uint8_t special;
        uint8_t state, delay;
        uint16_t frame;
        int frames;
        uint32_t table;
        Shown shown;
        uint8_t state_after;
        uint16_t frame_after;
    };
    const Case cases[] = {
        {"rise: every 2 frames, 0 to 30", 0, 0, 1, 0, 0, 12, 0x00398E,
         {{1, 0}, {3, 6}, {5, 12}, {7, 18}, {9, 24}, {11, 30}}, 0xFF, 36},
        {"rise from 36 shows it once and sustains", 0, 0, 1, 0, 36, 1, 0x00398E, {{1, 36}}, 0xFF, 42},
        {"rise in player mode 2 writes no colour", 2, 0, 1, 2, 20, 3, 0x00398E, {}, 0xFF, 0},
        {"rise in player mode 3 writes no colour", 3, 0, 1, 0, 20, 1, 0x00398E, {}, 0xFF, 0},
        {"fall: every 4 frames, 30 to 0", 0, 0, 2, 0, 30, 24, 0x00398E,
         {{1, 30}, {5, 24}, {9, 18}, {13, 12}, {17, 6}, {21, 0}}, 0, 0},
        {"fall from 32 ends at 2", 1, 0, 0x7F, 0, 32, 24, 0x00398E,
         {{1, 32}, {5, 26}, {9, 20}, {13, 14}, {17, 8}, {21, 2}}, 0, 0},
        {"S1: 36, 42, 48 every 7 frames", 0, 0, 0xFF, 0, 36, 22, 0x00398E,
         {{1, 36}, {8, 42}, {15, 48}, {22, 36}}, 0xFF, 42},
        {"S1 from 60 shows it once, then 36", 0, 0, 0x80, 0, 60, 8, 0x00398E, {{1, 60}, {8, 36}}, 0x80, 42},
        {"S4 from 36 every 5 frames", 1, 0x80, 0xFF, 0, 36, 36, 0x003A42,
         {{1, 36}, {6, 42}, {11, 48}, {16, 54}, {21, 60}, {26, 66}, {31, 0}, {36, 6}}, 0xFF, 12},
        {"S3 every 3 frames, then a 15-frame pause", 3, 0, 0xFF, 0, 48, 24, 0x003AAE,
         {{1, 48}, {4, 54}, {19, 0}, {22, 6}}, 0xFF, 12},
    };
    for (const Case& c : cases) {
        effect_reset();
        fixture_ram_write16(PLAYER_MODE, c.player_mode);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        fixture_ram_write8(PAL_EFFECT_B, c.state);
        fixture_ram_write8(PAL_EFFECT_A, c.delay);
        fixture_ram_write16(PAL_EFFECT_FRAME, c.frame);
        fixture_ram_write8(PAL_EFFECT_AUX_DELAY, 100);
        fixture_ram_write8(PLAYER_CONTROL_BYTE, 0x55);
        Shown shown = run_effect(c.frames, c.table);
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_EQ(fixture_ram_read8(PAL_EFFECT_B), c.state_after) << c.what;
        EXPECT_EQ(fixture_ram_read16(PAL_EFFECT_FRAME), c.frame_after) << c.what;
        if (c.state == 1) {
            EXPECT_EQ(fixture_ram_read8(PLAYER_CONTROL_BYTE), c.state_after == 0xFF ? 0 : 0x55) << c.what;
        }
        EXPECT_EQ(fixture_ram_read16(PALETTE_WATER + 4), 0) << c.what << ": no water, no water colours";
    }
}

TEST(PaletteEffect, WaterTablesByZone) {
    struct Case {
        uint8_t zone;
        uint32_t water_table;
    };
    const Case cases[] = {{0, 0x0039CA}, {5, 0x0039CA}, {1, 0x003A06}, {0x0D, 0x003A06}};
    for (const Case& c : cases) {
        effect_reset();
        fixture_ram_write8(WATER_ON, 1);
        fixture_ram_write8(ZONE_ACT, c.zone);
        fixture_ram_write8(PAL_EFFECT_B, 1);
        fixture_ram_write16(PAL_EFFECT_FRAME, 12);
        fixture_call(0x003750);
        EXPECT_EQ(fixture_ram_read16(PALETTE + 4), tag(0x00398E + 12));
        EXPECT_EQ(fixture_ram_read16(PALETTE + 8), tag(0x00398E + 16));
        EXPECT_EQ(fixture_ram_read16(PALETTE_WATER + 4), tag(c.water_table + 12)) << (int)c.zone;
        EXPECT_EQ(fixture_ram_read16(PALETTE_WATER + 6), tag(c.water_table + 14)) << (int)c.zone;
        EXPECT_EQ(fixture_ram_read16(PALETTE_WATER + 8), tag(c.water_table + 16)) << (int)c.zone;
    }
    // Sustain S4 writes the same table to both palettes.
    effect_reset();
    fixture_ram_write8(WATER_ON, 1);
    fixture_ram_write8(PAL_EFFECT_B, 0xFF);
    fixture_ram_write8(PLAYER_SPECIAL_STATE, 0xFF);
    fixture_ram_write16(PAL_EFFECT_FRAME, 6);
    fixture_call(0x003750);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 4), tag(0x003A42 + 6));
    EXPECT_EQ(fixture_ram_read16(PALETTE_WATER + 4), tag(0x003A42 + 6));
}

TEST(PaletteEffect, PlayerModeTwoSecondTableAndResets) {
    // S2: S1 every frame it is due, the second table every 12 frames; colour 10 untouched.
    for (uint8_t water : {0, 1}) {
        effect_reset();
        fixture_ram_write8(WATER_ON, water);
        fixture_ram_write16(PLAYER_MODE, 2);
        fixture_ram_write8(PAL_EFFECT_B, 0xFF);
        fixture_ram_write8(PAL_EFFECT_A, 100);
        fixture_ram_write16(PALETTE + 0x14, 0x0ABC);
        fixture_ram_write16(PALETTE_WATER + 0x14, 0x0ABC);
        std::vector<int> second;
        for (int f = 1; f <= 25; f++) {
            fixture_ram_write16(PALETTE + 0x10, 0);
            fixture_call(0x003750);
            uint16_t c = fixture_ram_read16(PALETTE + 0x10);
            if (c) second.push_back(c - tag(0x003A8A));
        }
        EXPECT_EQ(second, (std::vector<int>{0, 6, 12}));
        EXPECT_EQ(fixture_ram_read16(PALETTE + 0x16), tag(0x003A8A + 12 + 4));
        EXPECT_EQ(fixture_ram_read16(PALETTE + 0x14), 0x0ABC) << "colour 10 is skipped";
        EXPECT_EQ(fixture_ram_read16(PALETTE_WATER + 0x14), 0x0ABC);
        EXPECT_EQ(fixture_ram_read16(PALETTE_WATER + 0x16), water ? tag(0x003A8A + 12 + 4) : 0);
        EXPECT_EQ(fixture_ram_read8(PAL_EFFECT_A), 100 - 25) << "S1's delay counts every frame";
    }

    // Fall in player mode 3: reset to the base colours at once.
    effect_reset();
    fixture_ram_write16(PLAYER_MODE, 3);
    fixture_ram_write8(PAL_EFFECT_B, 5);
    fixture_ram_write16(PAL_EFFECT_FRAME, 24);
    fixture_ram_write8(PAL_EFFECT_AUX_FRAME, 18);
    fixture_call(0x003750);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 4), tag(0x003AEA));
    EXPECT_EQ(fixture_ram_read8(PAL_EFFECT_B), 0);
    EXPECT_EQ(fixture_ram_read16(PAL_EFFECT_FRAME), 0);
    EXPECT_EQ(fixture_ram_read8(PAL_EFFECT_AUX_FRAME), 0);

    // Fall in player mode 2: the second table's first entry, S1, then the main table at 0.
    effect_reset();
    fixture_ram_write8(WATER_ON, 1);
    fixture_ram_write16(PLAYER_MODE, 2);
    fixture_ram_write8(PAL_EFFECT_B, 5);
    fixture_ram_write8(PAL_EFFECT_A, 0);
    fixture_ram_write16(PAL_EFFECT_FRAME, 24);
    fixture_call(0x003750);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x10), tag(0x003A8A));
    EXPECT_EQ(fixture_ram_read16(PALETTE + 4), tag(0x00398E));
    EXPECT_EQ(fixture_ram_read16(PALETTE_WATER + 4), tag(0x00398E)) << "the plain write comes last";
    EXPECT_EQ(fixture_ram_read16(PAL_EFFECT_FRAME), 6);
    EXPECT_EQ(fixture_ram_read8(PAL_EFFECT_A), 6);
    EXPECT_EQ(fixture_ram_read8(PAL_EFFECT_B), 0);

    // Idle: nothing.
    effect_reset();
    fixture_ram_write8(PAL_EFFECT_A, 3);
    fixture_call(0x003750);
    EXPECT_EQ(fixture_ram_read8(PAL_EFFECT_A), 3);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 4), 0);
}
