// Palette steps, the four fades, the level loop's palette work and palette loading.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "game/system/ram.h"
#include "runtime/glue.h"
#include "runtime/glue_state.h"
#include "runtime/translated.h"
#include "tests/game/system/stream_builders.h"
#include "tests/support/fixture.h"

namespace {

void palette_reset() {
    fixture_rom_reset(0x100000);
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
    s_glue.vblank_fired = 1;   // the frame's handler has run: the waits only yield
}

// Runs a step routine on colour 0 alone and returns the colour after each call.
std::vector<uint16_t> step_colour(uint32_t routine, uint32_t buffer, uint16_t start, uint16_t target, int calls) {
    fixture_ram_write8(FADE_FIRST, 0);
    fixture_ram_write8(FADE_COUNT, 0);
    fixture_ram_write16(buffer, start);
    fixture_ram_write16(buffer + 0x80, target);   // palette_target lies 0x80 above palette
    std::vector<uint16_t> seen;
    for (int i = 0; i < calls; i++) {
        fixture_call(routine);
        seen.push_back(fixture_ram_read16(buffer));
    }
    return seen;
}

int count_lines(FILE* f) {
    rewind(f);
    int lines = 0;
    for (int ch; (ch = fgetc(f)) != EOF;)
        if (ch == '\n') lines++;
    return lines;
}

}  // namespace

TEST(PaletteSteps, ColourSequences) {
    struct Case {
        const char* what;
        uint32_t routine;
        uint16_t start, target;
        std::vector<uint16_t> sequence;
    };
    const Case cases[] = {
        {"raise: blue first, then green, then red", 0x003B14, 0x0000, 0x0246,
         {0x0200, 0x0220, 0x0240, 0x0242, 0x0244, 0x0246, 0x0246}},
        {"raise: a colour over its target in blue and green gains red", 0x003B14, 0x0E22, 0x0A00,
         {0x0E24, 0x0E26}},
        {"lower to black: red, green, blue", 0x003C04, 0x0246, 0x0000,
         {0x0244, 0x0242, 0x0240, 0x0220, 0x0200, 0x0000, 0x0000}},
        {"raise to white: red, green, blue", 0x003D50, 0x0ECA, 0x0000, {0x0ECC, 0x0ECE, 0x0EEE, 0x0EEE}},
        {"lower toward the target, all components at once", 0x003CF0, 0x0EEE, 0x0468,
         {0x0CCC, 0x0AAA, 0x0888, 0x0668, 0x0468, 0x0468}},
    };
    for (const Case& c : cases) {
        palette_reset();
        std::vector<uint16_t> seen;
        if (c.routine == 0x003CF0) {
            // The per-colour routine itself: A0 colour, A1 target.
            fixture_ram_write16(PALETTE, c.start);
            fixture_ram_write16(PALETTE_TARGET, c.target);
            for (size_t i = 0; i < c.sequence.size(); i++) {
                A0 = PALETTE;
                A1 = PALETTE_TARGET;
                fixture_call(0x003CF0);
                EXPECT_EQ(A0, PALETTE + 2);
                EXPECT_EQ(A1, PALETTE_TARGET + 2);
                seen.push_back(fixture_ram_read16(PALETTE));
            }
        } else {
            seen = step_colour(c.routine, PALETTE, c.start, c.target, (int)c.sequence.size());
        }
        EXPECT_EQ(seen, c.sequence) << c.what;
    }
}

TEST(PaletteSteps, StepCountsFromBlack) {
    struct Case {
        uint16_t target;
        int steps;
    };
    const Case cases[] = {{0x0EEE, 21}, {0x0E00, 7}, {0x00E0, 7}, {0x000E, 7}, {0x0222, 3}, {0x0000, 0}};
    for (const Case& c : cases) {
        palette_reset();
        std::vector<uint16_t> seen = step_colour(0x003B14, PALETTE, 0, c.target, 25);
        int reached = 0;
        while (reached < 25 && seen[(size_t)reached] != c.target) reached++;
        EXPECT_EQ(reached + (c.target ? 1 : 0), c.steps) << std::hex << c.target;
        EXPECT_EQ(seen.back(), c.target) << std::hex << c.target;
    }
}

TEST(Fades, TwentyTwoFramesEachWithTheirWaterRules) {
    struct Case {
        const char* what;
        uint32_t routine;
        uint16_t zone_act;
        uint8_t water;
        uint16_t palette_before, target, water_before, water_target;
        uint16_t palette_after, water_after;
    };
    const Case cases[] = {
        {"in from black", 0x003AF0, 0x0000, 0, 0x0444, 0x0EEE, 0x0123, 0x0444, 0x0EEE, 0x0123},
        {"in from black with water", 0x003AF0, 0x0000, 1, 0x0444, 0x0E00, 0x0123, 0x0246, 0x0E00, 0x0246},
        {"in from white", 0x003C82, 0x0000, 0, 0x0000, 0x0246, 0x0123, 0x0000, 0x0246, 0x0123},
        {"out to black, water too without water", 0x003BE4, 0x0000, 0, 0x0EEE, 0x0000, 0x0EEE, 0x0000, 0x0000, 0x0000},
        {"out to white, water too without water", 0x003D30, 0x0000, 0, 0x0000, 0x0000, 0x0246, 0x0000, 0x0EEE, 0x0EEE},
    };
    for (const Case& c : cases) {
        palette_reset();
        FILE* log = tmpfile();
        ASSERT_NE(log, nullptr);
        g_yield_log_file = log;
        fixture_ram_write16(ZONE_ACT, c.zone_act);
        fixture_ram_write8(WATER_ON, c.water);
        for (uint32_t i = 0; i < 64; i++) {
            fixture_ram_write16(PALETTE + 2 * i, c.palette_before);
            fixture_ram_write16(PALETTE_TARGET + 2 * i, c.target);
            fixture_ram_write16(PALETTE_WATER + 2 * i, c.water_before);
            fixture_ram_write16(PALETTE_WATER_TARGET + 2 * i, c.water_target);
        }
        fixture_ram_write16(FADE_FIRST, 0x1234);
        uint32_t a7 = A7;
        fixture_call(c.routine);
        g_yield_log_file = nullptr;
        EXPECT_EQ(count_lines(log), 22) << c.what << ": 22 frames";
        fclose(log);
        EXPECT_EQ(fixture_ram_read16(FADE_FIRST), 0x003F) << c.what;
        EXPECT_EQ(D4 & 0xFFFF, 0xFFFFu) << c.what;
        EXPECT_EQ(fixture_ram_read8(VINT_ROUTINE), 0x12) << c.what;
        EXPECT_EQ(A7, a7) << c.what;
        for (uint32_t i = 0; i < 64; i++) {
            ASSERT_EQ(fixture_ram_read16(PALETTE + 2 * i), c.palette_after) << c.what << ": colour " << i;
            ASSERT_EQ(fixture_ram_read16(PALETTE_WATER + 2 * i), c.water_after) << c.what << ": water " << i;
        }
    }
}

TEST(Fades, KeepThePatternLoadQueueGoing) {
    // A queued cue is prepared by the fade's per-frame pattern-load step.
    TileStream t = tile_encode({{0x3, 7, 1, 0x0}}, std::vector<TileSymbol>(24, TileSymbol{0, 0, 0}), 3, false);
    fixture_rom_reset(0x100000);
    fixture_rom_poke_bytes(0x010000, t.bytes.data(), (uint32_t)t.bytes.size());
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
    s_glue.vblank_fired = 1;
    fixture_ram_write32(PLC_QUEUE, 0x010000);
    fixture_ram_write16(PLC_QUEUE + 4, 0x2000);
    fixture_call(0x003BE4);
    EXPECT_EQ(fixture_ram_read16(PLC_TILES_LEFT), 3);
    EXPECT_EQ(fixture_ram_read32(PLC_DECODER_STATE), 0x0000167Cu);
}

TEST(Fades, WhiteFadeStepsOnEveryThirdCall) {
    palette_reset();
    fixture_ram_write8(FADE_FIRST, 0);
    fixture_ram_write8(FADE_COUNT, 0);
    fixture_ram_write16(PALETTE_TARGET, 0x0000);
    fixture_call(0x003C62);   // white fill: the delay becomes 0
    EXPECT_EQ(fixture_ram_read16(PALETTE), 0x0EEE);
    EXPECT_EQ(fixture_ram_read16(WHITE_FADE_DELAY), 0);
    std::vector<int> stepped;
    uint16_t last = 0x0EEE;
    for (int frame = 1; frame <= 22; frame++) {
        fixture_call(0x003CA4);
        uint16_t now = fixture_ram_read16(PALETTE);
        if (now != last) stepped.push_back(frame);
        last = now;
    }
    EXPECT_EQ(stepped, (std::vector<int>{1, 4, 7, 10, 13, 16, 19}));
    EXPECT_EQ(last, 0x0000);
}

TEST(Fades, PreparationWhitensInTheWhiteActs) {
    struct Case {
        uint16_t zone_act;
        uint16_t palette_after;
    };
    const Case cases[] = {{0x0D01, 0x0EEE}, {0x1701, 0x0EEE}, {0x0D00, 0x0000}, {0x1700, 0x0000}, {0x0101, 0x0000}};
    for (const Case& c : cases) {
        palette_reset();
        fixture_ram_write16(ZONE_ACT, c.zone_act);
        fixture_ram_write8(WATER_ON, 1);
        fixture_ram_write16(FADE_FIRST, 0x003F);
        fixture_ram_write16(WHITE_FADE_DELAY, 5);
        for (uint32_t i = 0; i < 64; i++) {
            fixture_ram_write16(PALETTE + 2 * i, 0x0444);
            fixture_ram_write16(PALETTE_WATER + 2 * i, 0x0444);
        }
        fixture_call(0x003B80);
        bool white = c.palette_after == 0x0EEE;
        for (uint32_t i = 0; i < 64; i++) {
            ASSERT_EQ(fixture_ram_read16(PALETTE + 2 * i), c.palette_after) << std::hex << c.zone_act;
            ASSERT_EQ(fixture_ram_read16(PALETTE_WATER + 2 * i), white ? 0x0444 : 0x0000) << std::hex << c.zone_act;
        }
        EXPECT_EQ(fixture_ram_read16(WHITE_FADE_DELAY), white ? 0 : 5) << std::hex << c.zone_act;
    }
}

TEST(Fades, RangeAndPreparation) {
    palette_reset();
    for (uint32_t i = 0; i < 64; i++) {
        fixture_ram_write16(PALETTE + 2 * i, 0x0888);
        fixture_ram_write16(PALETTE_WATER + 2 * i, 0x0888);
    }
    // Colours 16 to 19: fade_first is the byte offset, fade_count the count minus 1.
    fixture_ram_write8(FADE_FIRST, 32);
    fixture_ram_write8(FADE_COUNT, 3);
    fixture_ram_write8(WATER_ON, 1);
    fixture_call(0x003B80);
    for (uint32_t i = 0; i < 64; i++) {
        uint16_t expect = (i >= 16 && i <= 19) ? 0x0000 : 0x0888;
        EXPECT_EQ(fixture_ram_read16(PALETTE + 2 * i), expect) << i;
        EXPECT_EQ(fixture_ram_read16(PALETTE_WATER + 2 * i), expect) << "water " << i;
    }
}

TEST(PaletteWork, FadeStepsThenCycling) {
    struct Case {
        const char* what;
        int16_t steps_before;
        int16_t steps_after;
        bool faded;     // palette stepped toward its target
        bool cycled;    // the palette cycling ran
    };
    const Case cases[] = {
        {"negative: no palette work", -1, -1, false, false},
        {"one step left", 1, 0, true, false},
        {"several left", 22, 21, true, false},
        {"done: palette cycling", 0, 0, false, true},
    };
    for (const Case& c : cases) {
        fixture_rom_reset(0x100000);
        // Zone 0 act 0 leads to the routine that flips the level object flag.
        fixture_rom_poke16(0x00215C, 0x002440 - 0x00215C);
        fixture_reset();
        g_vblank_threshold = 0xFFFFFFFFu;
        fixture_ram_write16(FADE_STEPS_LEFT, (uint16_t)c.steps_before);
        fixture_ram_write16(FADE_FIRST, 0x003F);
        fixture_ram_write16(PALETTE_TARGET, 0x0E00);
        fixture_call(0x003BB8);
        EXPECT_EQ((int16_t)fixture_ram_read16(FADE_STEPS_LEFT), c.steps_after) << c.what;
        EXPECT_EQ(fixture_ram_read16(PALETTE) == 0x0200, c.faded) << c.what;
        EXPECT_EQ(fixture_ram_read8(LEVEL_OBJECT_FLAG_B) == 1, c.cycled) << c.what;
    }
}

TEST(PaletteLoad, EntryDestinationsOfTheFourLoaders) {
    struct Case {
        uint32_t routine;
        uint32_t destination;
    };
    const Case cases[] = {{0x003DDA, 0xFFFC20}, {0x003DBE, 0xFFFCA0}, {0x003DF2, 0xFFF0A0}, {0x003E0E, 0xFFF020}};
    for (const Case& c : cases) {
        fixture_rom_reset(0x100000);
        // Palette id 3: the entry at 0x0A872C + 24.
        fixture_rom_poke32(0x0A872C + 24, 0x0B0000);
        fixture_rom_poke16(0x0A872C + 28, 0xFC20);
        fixture_rom_poke16(0x0A872C + 30, 3);
        for (uint32_t i = 0; i < 10; i++) fixture_rom_poke16(0x0B0000 + 2 * i, (uint16_t)(0x0100 + i));
        fixture_reset();
        g_vblank_threshold = 0xFFFFFFFFu;
        D0 = 3;
        fixture_call(c.routine);
        for (uint32_t i = 0; i < 8; i++) EXPECT_EQ(fixture_ram_read16(c.destination + 2 * i), 0x0100 + i) << std::hex << c.routine;
        EXPECT_EQ(fixture_ram_read16(c.destination + 16), 0) << "4 longs only";
        EXPECT_EQ(D0 & 0xFFFF, 24u);
        EXPECT_EQ(D7 & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(A1, 0x0A872Cu + 32);
        EXPECT_EQ(A2, 0x0B0010u);
        EXPECT_EQ(A3 & 0xFFFFFF, c.destination + 16);
    }
}
