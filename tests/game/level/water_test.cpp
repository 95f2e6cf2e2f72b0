// Water set-up by act (the interrupt routine, heights, palettes and swap lists) and the
// per-frame water step (the mean's movement, the interrupt line and the palette choice,
// the 480-line variant).
#include <gtest/gtest.h>

#include "tests/game/level/water_fixture.h"

using namespace wfx;

namespace {

constexpr uint32_t HEIGHT_TABLE = 0x006D2C;
constexpr uint32_t COLOUR_TABLE = 0x007A4A;
constexpr uint32_t PALETTE_COLOURS = 0x0A9000;

uint16_t start_height(uint16_t za) {
    return (uint16_t)(0x0400 + (za >> 8) * 0x10 + (za & 1));
}

// Every palette id's first two colours are {0x100 + id, 0x200 + id}, loaded to the
// palette's place (0xFC00) and so to the water palettes; each act has its own height.
void poke_water_tables() {
    for (uint32_t id = 0; id < 0x40; id++) {
        fixture_rom_poke32(PALETTE_TABLE + 8 * id, PALETTE_COLOURS + 4 * id);
        fixture_rom_poke16(PALETTE_TABLE + 8 * id + 4, 0xFC00);
        fixture_rom_poke16(PALETTE_TABLE + 8 * id + 6, 0);
        fixture_rom_poke16(PALETTE_COLOURS + 4 * id, (uint16_t)(0x100 + id));
        fixture_rom_poke16(PALETTE_COLOURS + 4 * id + 2, (uint16_t)(0x200 + id));
    }
    for (uint32_t zone = 0; zone < 16; zone++)
        for (uint32_t act = 0; act < 2; act++)
            fixture_rom_poke16(HEIGHT_TABLE + 4 * zone + 2 * act, start_height((uint16_t)(zone << 8 | act)));
    for (uint32_t zone = 0; zone < 7; zone++) {
        fixture_rom_poke32(COLOUR_TABLE + 6 * zone, 0x0A000B00 + zone * 0x00010001);
        fixture_rom_poke16(COLOUR_TABLE + 6 * zone + 4, (uint16_t)(0x0C00 + zone));
    }
}

// The water palettes start black.
void start_water() {
    start(poke_water_tables);
    for (uint32_t i = 0; i < 64; i++) {
        fixture_ram_write16(PALETTE_WATER + 2 * i, 0);
        fixture_ram_write16(PALETTE_WATER_TARGET + 2 * i, 0);
    }
}

// A water act as the set-up leaves it, with the surface's mean, target and speed.
void water_act(uint16_t za, uint16_t mean, uint16_t target, uint8_t speed) {
    fixture_ram_write16(ZONE_ACT, za);
    fixture_ram_write8(WATER_ON, 1);
    fixture_ram_write16(WATER_LEVEL_MEAN, mean);
    fixture_ram_write16(WATER_LEVEL_TARGET, target);
    fixture_ram_write8(WATER_SPEED, speed);
}

}  // namespace

TEST(WaterSetup, WaterByActWithItsInterruptAndHeights) {
    struct Case {
        uint16_t za, apparent, mode, probe;
        bool water;
        uint32_t hint;
    };
    const Case cases[] = {
        {0x0000, 0x0000, 0, 0x0FFF, true, 0x000DD8},  {0x0000, 0x0000, 3, 0x1000, true, 0x000F00},
        {0x0001, 0x0001, 3, 0x0000, false, 0},        {0x0001, 0x0000, 3, 0x0000, true, 0x000DD8},
        {0x0001, 0x0001, 2, 0x0000, true, 0x000DD8},  {0x0100, 0x0000, 0, 0x0FFF, true, 0x001024},
        {0x0101, 0x0000, 3, 0x1000, true, 0x001024},  {0x0301, 0x0301, 3, 0x0000, false, 0},
        {0x0301, 0x0301, 0, 0x0FFF, true, 0x000DD8},  {0x0301, 0x0301, 2, 0x1000, true, 0x000F00},
        {0x0501, 0x0000, 1, 0x0000, true, 0x000DD8},  {0x0601, 0x0000, 0, 0xFFFF, true, 0x000F00},
        {0x0600, 0x0000, 0, 0x0000, false, 0},        {0x0300, 0x0000, 0, 0x0000, false, 0},
        {0x0500, 0x0000, 0, 0x0000, false, 0},        {0x0200, 0x0000, 0, 0x0000, false, 0},
        {0x1401, 0x0000, 0, 0x0000, false, 0},
    };
    for (const Case& c : cases) {
        start_water();
        fixture_ram_write16(ZONE_ACT, c.za);
        fixture_ram_write16(APPARENT_ZONE_ACT, c.apparent);
        fixture_ram_write16(PLAYER_MODE, c.mode);
        fixture_ram_write16(VBLANK_PROBE_COUNT, c.probe);
        fixture_ram_write16(SPLIT_SCREEN, 1);
        fixture_ram_write16(HINT_VECTOR, 0x4EF9);
        fixture_ram_write32(HINT_VECTOR_TARGET, 0x000D10);
        fixture_ram_write8(WATER_ON, 1);
        fixture_ram_write8(WATER_ROUTINE, 4);
        fixture_ram_write8(WATER_PALETTE_FIRST, 1);
        call(WATER_SETUP);
        if (c.water) {
            uint16_t h = start_height(c.za);
            EXPECT_EQ(fixture_ram_read8(WATER_ON), 1) << std::hex << c.za;
            EXPECT_EQ(fixture_ram_read16(SPLIT_SCREEN), 0) << std::hex << c.za;
            EXPECT_EQ(fixture_ram_read16(HINT_VECTOR), 0x4EF9);
            EXPECT_EQ(fixture_ram_read32(HINT_VECTOR_TARGET), c.hint) << std::hex << c.za << " probe " << c.probe;
            EXPECT_EQ(fixture_ram_read16(WATER_LEVEL), h) << std::hex << c.za;
            EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_MEAN), h);
            EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_TARGET), h);
            EXPECT_EQ(fixture_ram_read8(WATER_ROUTINE), 0);
            EXPECT_EQ(fixture_ram_read8(WATER_PALETTE_FIRST), 0);
            EXPECT_EQ(fixture_ram_read8(WATER_SPEED), 1);
        } else {
            EXPECT_EQ(fixture_ram_read8(WATER_ON), 0) << std::hex << c.za;
            EXPECT_EQ(fixture_ram_read16(WATER_LEVEL), 0x1000);
            EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_MEAN), 0x1000);
            EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_TARGET), 0x1000);
            EXPECT_EQ(fixture_ram_read32(HINT_VECTOR_TARGET), 0x000D10u) << "the vector is left as it was";
            EXPECT_EQ(fixture_ram_read16(SPLIT_SCREEN), 1);
            EXPECT_EQ(fixture_ram_read16(PALETTE_WATER), 0x0000) << "no water palette";
        }
    }
}

TEST(WaterSetup, PalettesAndSwapListsByAct) {
    struct Case {
        uint16_t za;
        bool through_setup;   // false: the palettes alone, with water left on
        uint8_t id;
        uint32_t swap_list;
    };
    const Case cases[] = {
        {0x0000, true, 0x2B, 0x0074E0},  {0x0001, true, 0x2C, 0x007502},  {0x0100, true, 0x31, 0x007554},
        {0x0101, true, 0x32, 0x007554},  {0x0301, true, 0x3A, 0x00752A},  {0x0501, true, 0x39, 0x00752A},
        {0x0601, true, 0x2E, 0x00757E},  {0x0600, false, 0x2D, 0x007554}, {0x0200, false, 0x2E, 0x00757E},
        {0x0000, false, 0x2B, 0x12345678},
    };
    for (const Case& c : cases) {
        start_water();
        fixture_ram_write16(ZONE_ACT, c.za);
        fixture_ram_write8(WATER_ON, 1);
        fixture_ram_write32(HINT_PALETTE_PTR, 0x12345678);
        call(c.through_setup ? WATER_SETUP : WATER_PALETTES);
        EXPECT_EQ(fixture_ram_read32(HINT_PALETTE_PTR), c.swap_list) << std::hex << c.za;
        EXPECT_EQ(fixture_ram_read16(PALETTE_WATER), 0x100 + c.id) << std::hex << c.za;
        EXPECT_EQ(fixture_ram_read16(PALETTE_WATER + 2), 0x200 + c.id);
        EXPECT_EQ(fixture_ram_read16(PALETTE_WATER_TARGET), 0x100 + c.id);
        EXPECT_EQ(fixture_ram_read16(PALETTE_WATER_TARGET + 2), 0x200 + c.id);
        EXPECT_EQ(fixture_ram_read16(PALETTE_WATER + 4), 0) << "colours 2 to 4 only for the third character";
    }
}

TEST(WaterSetup, PalettesWithoutWaterChangeNothing) {
    start_water();
    fixture_ram_write16(ZONE_ACT, 0x0100);
    fixture_ram_write8(WATER_ON, 0);
    fixture_ram_write32(HINT_PALETTE_PTR, 0x12345678);
    fixture_ram_write16(PALETTE_WATER, 0x0EEE);
    fixture_ram_write16(PALETTE_WATER_TARGET, 0x0DDD);
    fixture_ram_write8(WATER_PALETTE_FIRST, 1);
    fixture_ram_write8(CHECKPOINT_STATE, 1);
    fixture_ram_write8(SAVED_STATE_A, 0);
    call(WATER_PALETTES);
    EXPECT_EQ(fixture_ram_read32(HINT_PALETTE_PTR), 0x12345678u);
    EXPECT_EQ(fixture_ram_read16(PALETTE_WATER), 0x0EEE);
    EXPECT_EQ(fixture_ram_read16(PALETTE_WATER_TARGET), 0x0DDD);
    EXPECT_EQ(fixture_ram_read8(WATER_PALETTE_FIRST), 1);
}

TEST(WaterSetup, RestartKeepsThePaletteChoiceAndThirdCharacterGetsZoneColours) {
    // {checkpoint, saved choice, player mode, zone/act}
    struct Case {
        uint8_t checkpoint, saved;
        uint16_t mode, za;
        uint8_t first;
        bool colours;
    };
    const Case cases[] = {
        {0, 1, 0, 0x0100, 0, false}, {1, 1, 0, 0x0100, 1, false}, {1, 0, 0, 0x0100, 0, false},
        {0, 0, 3, 0x0100, 0, true},  {0, 0, 3, 0x0000, 0, true},  {2, 1, 3, 0x0601, 1, true},
    };
    for (const Case& c : cases) {
        start_water();
        fixture_ram_write16(ZONE_ACT, c.za);
        fixture_ram_write16(APPARENT_ZONE_ACT, 0x0000);
        fixture_ram_write16(PLAYER_MODE, c.mode);
        fixture_ram_write8(CHECKPOINT_STATE, c.checkpoint);
        fixture_ram_write8(SAVED_STATE_A, c.saved);
        call(WATER_SETUP);
        EXPECT_EQ(fixture_ram_read8(WATER_PALETTE_FIRST), c.first) << std::hex << c.za;
        uint32_t zone = c.za >> 8;
        for (uint32_t base : {PALETTE_WATER, PALETTE_WATER_TARGET}) {
            if (c.colours) {
                EXPECT_EQ(fixture_ram_read16(base + 4), 0x0A00 + zone) << std::hex << c.za;
                EXPECT_EQ(fixture_ram_read16(base + 6), 0x0B00 + zone);
                EXPECT_EQ(fixture_ram_read16(base + 8), 0x0C00 + zone);
            } else {
                EXPECT_EQ(fixture_ram_read16(base + 4), 0);
                EXPECT_EQ(fixture_ram_read16(base + 8), 0);
            }
        }
    }
}

TEST(WaterLevel, InterruptLineAndPaletteBySurfaceOnScreen) {
    struct Case {
        uint16_t level, camera_y;
        uint8_t hint, palette_first;
    };
    const Case cases[] = {
        {0x0500, 0x0500, 0xFF, 1},        // at the top line: all under water
        {0x0501, 0x0500, 1, 0},           // 1 line below
        {0x0500 + 222, 0x0500, 222, 0},   // the last line that switches
        {0x0500 + 223, 0x0500, 0xFF, 0},  // the bottom line: no switch
        {0x0900, 0x0500, 0xFF, 0},        // far below
        {0x04FF, 0x0500, 0xFF, 1},        // 1 line above
        {0x0000, 0x8000, 0xFF, 1},        // 0x8000 lines above
        {0x0000, 0x8001, 0xFF, 0},        // 0x8001 above reads as below
        {0x8000, 0x0000, 0xFF, 0},        // 0x8000 lines below
    };
    for (const Case& c : cases) {
        start();
        water_act(0x0200, c.level, c.level, 1);
        fixture_ram_write16(CAMERA_Y, c.camera_y);
        fixture_ram_write8(HINT_LINE, 0x55);
        fixture_ram_write8(WATER_PALETTE_FIRST, 1);
        call(WATER_FRAME);
        EXPECT_EQ(fixture_ram_read16(WATER_LEVEL), c.level);
        EXPECT_EQ(fixture_ram_read8(HINT_LINE), c.hint) << std::hex << c.level << " " << c.camera_y;
        EXPECT_EQ(fixture_ram_read8(WATER_PALETTE_FIRST), c.palette_first) << std::hex << c.level << " " << c.camera_y;
    }
}

TEST(WaterLevel, MeanStepsTowardTargetAndOvershoots) {
    struct Case {
        uint16_t mean, target;
        uint8_t speed;
        uint16_t frames[4];
    };
    const Case cases[] = {
        {0x0500, 0x0503, 2, {0x0502, 0x0504, 0x0502, 0x0504}},
        {0x0500, 0x0504, 2, {0x0502, 0x0504, 0x0504, 0x0504}},
        {0x0510, 0x0500, 3, {0x050D, 0x050A, 0x0507, 0x0504}},
        {0x0500, 0x0600, 0, {0x0500, 0x0500, 0x0500, 0x0500}},
        {0xFFFF, 0x0000, 1, {0xFFFE, 0xFFFD, 0xFFFC, 0xFFFB}},   // unsigned: 0 is below
    };
    for (const Case& c : cases) {
        start();
        water_act(0x0200, c.mean, c.target, c.speed);
        for (uint16_t expected : c.frames) {
            call(WATER_FRAME);
            EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_MEAN), expected) << std::hex << c.mean << " -> " << c.target;
            EXPECT_EQ(fixture_ram_read16(WATER_LEVEL), expected);
        }
    }
}

TEST(WaterLevel, FrozenCameraOrDyingLeadHoldsTheWaterButTheLineFollows) {
    struct Case {
        uint8_t frozen, routine;
        bool moves;
    };
    const Case cases[] = {{0, 0, true}, {0, 5, true}, {1, 0, false}, {0, 6, false}, {0, 0x80, false}};
    for (const Case& c : cases) {
        start();
        water_act(0x0200, 0x0500, 0x0600, 1);
        fixture_ram_write8(CAMERA_FROZEN, c.frozen);
        fixture_ram_write8(PLAYER_1 + OBJ_ROUTINE, c.routine);
        fixture_ram_write16(CAMERA_Y, 0x0480);
        call(WATER_FRAME);
        uint16_t mean = c.moves ? 0x0501 : 0x0500;
        EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_MEAN), mean) << (int)c.frozen << " " << (int)c.routine;
        EXPECT_EQ(fixture_ram_read8(HINT_LINE), mean - 0x0480);
        fixture_ram_write16(CAMERA_Y, 0x0490);
        call(WATER_FRAME);
        EXPECT_EQ(fixture_ram_read8(HINT_LINE), (uint8_t)(fixture_ram_read16(WATER_LEVEL) - 0x0490));
    }
}

TEST(WaterLevel, ActEventRunsThroughTheOffsetTableBeforeTheStep) {
    // Zone 5 act 1's event sets the target 0x510 from camera x 0x1DE0; the mean then
    // steps toward it in the same frame.
    for (uint16_t camera_x : {0x1DDF, 0x1DE0}) {
        start([] { set_water_event(5, 1, 0x006F1C); });
        water_act(0x0501, 0x0500, 0x0500, 1);
        fixture_ram_write16(CAMERA_X, camera_x);
        call(WATER_FRAME);
        bool reached = camera_x >= 0x1DE0;
        EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_TARGET), reached ? 0x0510 : 0x0500);
        EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_MEAN), reached ? 0x0501 : 0x0500);
    }
}

TEST(WaterLevel, NoWaterInTheFirstStretchOfZoneOneActZero) {
    struct Case {
        uint16_t za, camera_x;
        uint8_t hint;
    };
    const Case cases[] = {{0x0100, 0x08FF, 0xFF}, {0x0100, 0x0900, 5}, {0x0101, 0x0000, 5}};
    for (const Case& c : cases) {
        start();
        water_act(c.za, 0x0505, 0x0505, 1);
        fixture_ram_write16(CAMERA_Y, 0x0500);
        fixture_ram_write16(CAMERA_X, c.camera_x);
        fixture_ram_write8(WATER_PALETTE_FIRST, 1);
        call(WATER_FRAME);
        EXPECT_EQ(fixture_ram_read8(HINT_LINE), c.hint) << std::hex << c.za << " " << c.camera_x;
        EXPECT_EQ(fixture_ram_read8(WATER_PALETTE_FIRST), 0);
    }
}

TEST(WaterLevel, SlidesRunUnlessAnEarlyReturnWasTaken) {
    // Zone/act 0x0500 with player 1 standing on a slide chunk: the slide marks it
    // sliding in frames that reach the end, with or without water.
    struct Case {
        uint8_t water_on;
        uint16_t level;
        bool slides;
    };
    const Case cases[] = {
        {0, 0x0000, true},    // no water
        {1, 0x0580, true},    // surface on the screen
        {1, 0x0800, true},    // surface below the screen
        {1, 0x0500, false},   // all under water
        {1, 0x0400, false},
    };
    for (const Case& c : cases) {
        start([] {
            fixture_rom_poke8(0x007498, 0x33);
            fixture_rom_poke8(0x0074A2, 0x04);
        });
        water_act(0x0500, c.level, c.level, 1);
        fixture_ram_write8(WATER_ON, c.water_on);
        fixture_ram_write16(CAMERA_Y, 0x0500);
        set_position(PLAYER_1, 0x0240, 0x0580);
        fixture_ram_write8(chunk_at(0x0240, 0x0580), 0x33);
        call(WATER_FRAME);
        EXPECT_EQ((fixture_ram_read8(PLAYER_1 + OBJ_STATUS_SECONDARY) & 0x80) != 0, c.slides)
            << (int)c.water_on << " " << std::hex << c.level;
    }
}

TEST(WaterLevel, TallPictureLine) {
    struct Case {
        uint16_t level, camera_y, probe;
        uint8_t hint, palette_first;
        uint32_t hint_target;
    };
    const Case cases[] = {
        {0x0500, 0x0500, 0, 0xFF, 1, 0x000DD8},          // at the top
        {0x0505, 0x0500, 0, 5, 0, 0x000DD8},             // on the screen
        {0x0600, 0x0500, 0, 0xFF, 0, 0x000DD8},          // below
        {0x0500 - 300, 0x0500, 0x0FFF, 180, 1, 0x000E6C},   // 300 above: line 480 - 300
        {0x0500 - 1, 0x0500, 0x1000, 0xFF, 1, 0x000F92},    // 1 above: line 479
        {0x0500 - 480, 0x0500, 0, 0xFF, 1, 0x000DD8},    // 480 above: all under water
        {0x0500 - 481, 0x0500, 0, 0xFF, 1, 0x000DD8},
    };
    for (const Case& c : cases) {
        start();
        fixture_ram_write16(ZONE_ACT, 0x0200);
        fixture_ram_write16(WATER_LEVEL, c.level);
        fixture_ram_write16(CAMERA_Y, c.camera_y);
        fixture_ram_write16(VBLANK_PROBE_COUNT, c.probe);
        fixture_ram_write32(HINT_VECTOR_TARGET, 0x000DD8);
        call(WATER_FRAME_TALL);
        EXPECT_EQ(fixture_ram_read8(HINT_LINE), c.hint) << std::hex << c.level;
        EXPECT_EQ(fixture_ram_read8(WATER_PALETTE_FIRST), c.palette_first) << std::hex << c.level;
        EXPECT_EQ(fixture_ram_read32(HINT_VECTOR_TARGET), c.hint_target) << std::hex << c.level;
    }
}

TEST(WaterLevel, ActsWithoutWaterLeaveTheWaterAlone) {
    start();
    fixture_ram_write16(ZONE_ACT, 0x0200);
    fixture_ram_write8(WATER_ON, 0);
    fixture_ram_write16(WATER_LEVEL, 0x1000);
    fixture_ram_write16(WATER_LEVEL_MEAN, 0x0800);
    fixture_ram_write16(WATER_LEVEL_TARGET, 0x0900);
    fixture_ram_write8(WATER_SPEED, 1);
    fixture_ram_write8(HINT_LINE, 0x44);
    fixture_ram_write8(WATER_PALETTE_FIRST, 1);
    call(WATER_FRAME);
    EXPECT_EQ(fixture_ram_read16(WATER_LEVEL), 0x1000);
    EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_MEAN), 0x0800);
    EXPECT_EQ(fixture_ram_read8(HINT_LINE), 0x44);
    EXPECT_EQ(fixture_ram_read8(WATER_PALETTE_FIRST), 1);
}
