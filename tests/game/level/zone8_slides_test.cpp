// Zone 8's slides: the chunk under the feet, the modes (whole chunk, one half, direction
// by layer), the braking of a character arriving the wrong way, the crouched posture and
// its undoing, and the slide's sound.
#include <gtest/gtest.h>

#include "tests/game/level/water_fixture.h"

using namespace wfx;

namespace {

constexpr uint32_t ZONE8_SLIDES = 0x0072FA;
constexpr uint32_t ZONE8_IDS = 0x0074AC;
constexpr uint32_t ZONE8_PAIRS = 0x0074BD;

// Chunks 0x30 + n (n = 0 to 16), each with {speed, mode}.
struct Pair {
    int8_t speed;
    uint8_t mode;
};
const Pair PAIRS[17] = {
    {-8, 0}, {-6, 0}, {4, 1}, {4, 2}, {8, 3}, {6, 0}, {8, 0}, {-4, 0x80}, {0, 0},
    {1, 0},  {1, 0},  {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {2, 0},
};
constexpr uint8_t MINUS_8 = 0x30, MINUS_6 = 0x31, LEFT_HALF = 0x32, RIGHT_HALF = 0x33, BY_LAYER = 0x34,
                  PLUS_6 = 0x35, PLUS_8 = 0x36, BY_LAYER_2 = 0x37;

void poke_zone8_lists() {
    for (uint8_t i = 0; i < 17; i++) {
        fixture_rom_poke8(ZONE8_IDS + i, (uint8_t)(0x30 + i));
        fixture_rom_poke8(ZONE8_PAIRS + 2 * i, (uint8_t)PAIRS[i].speed);
        fixture_rom_poke8(ZONE8_PAIRS + 2 * i + 1, PAIRS[i].mode);
    }
}

// Player 1 at (x, 0x0560) with the feet's chunk (20 below) `id`, speed `speed`, radii
// 19 x 9 (the defaults), on layer 0x0E; slot 1 far away on an empty chunk.
constexpr uint16_t Y = 0x0560;
void start_zone8(uint8_t id, uint16_t speed, uint16_t x = 0x0220) {
    start(poke_zone8_lists);
    fixture_ram_write16(ZONE_ACT, 0x0801);
    set_position(PLAYER_1, x, Y);
    set_position(PLAYER_2, 0x0A00, 0x0A00);
    fixture_ram_write8(chunk_at(x, Y + 20), id);
    fixture_ram_write16(PLAYER_1 + OBJ_GROUND_VEL, speed);
    fixture_ram_write8(PLAYER_1 + OBJ_Y_RADIUS, 19);
    fixture_ram_write8(PLAYER_1 + OBJ_X_RADIUS, 9);
    fixture_ram_write8(PLAYER_1 + OBJ_DEFAULT_Y_RADIUS, 19);
    fixture_ram_write8(PLAYER_1 + OBJ_DEFAULT_X_RADIUS, 9);
    fixture_ram_write8(PLAYER_1 + OBJ_TOP_SOLID_BIT, 0x0E);
    fixture_ram_write8(PLAYER_1 + OBJ_ANIM, 7);
    fixture_ram_write8(INTERNAL_FRAME + 3, 0x01);
}

bool sliding(uint32_t slot) {
    return (fixture_ram_read8(slot + OBJ_STATUS_SECONDARY) & 0x80) != 0;
}

}  // namespace

TEST(Zone8Slides, ChunkUnderTheFeet) {
    // y + 20 decides the row: 0x056C + 20 = 0x0580 is row 11, 0x056B + 20 row 10.
    for (uint16_t y : {0x056B, 0x056C}) {
        start_zone8(0x00, 0x0000);
        set_position(PLAYER_1, 0x0220, y);
        fixture_ram_write8(chunk_at(0x0220, 0x0580), MINUS_6);
        call(ZONE8_SLIDES);
        EXPECT_EQ(sliding(PLAYER_1), y == 0x056C) << std::hex << y;
    }
}

TEST(Zone8Slides, SpeedStepAndFirstFrameBraking) {
    struct Case {
        uint8_t id;
        uint16_t speed;
        bool already;
        uint16_t frames[3];
    };
    const Case cases[] = {
        {MINUS_8, 0x0300, false, {0x0000, 0xFFC0, 0xFF80}},   // braked to a stop
        {MINUS_6, 0x0300, false, {0x0160, 0x0120, 0x00E0}},   // halved once
        {MINUS_8, 0x0300, true, {0x02C0, 0x0280, 0x0240}},    // already sliding
        {MINUS_6, 0xFF00, false, {0xFEC0, 0xFE80, 0xFE40}},   // the right way
        {MINUS_6, 0xFA40, false, {0xFA40, 0xFA40, 0xFA40}},   // H is -6 already
        {PLUS_6, 0xFD00, false, {0xFEA0, 0xFEE0, 0xFF20}},    // -0x2C0 halved
        {PLUS_8, 0xFD00, false, {0x0000, 0x0040, 0x0080}},
        {PLUS_6, 0x0040, false, {0x0080, 0x00C0, 0x0100}},
        {PLUS_6, 0x0600, false, {0x0600, 0x0600, 0x0600}},
    };
    for (const Case& c : cases) {
        start_zone8(c.id, c.speed);
        if (c.already) fixture_ram_write8(PLAYER_1 + OBJ_STATUS_SECONDARY, 0x80);
        for (int f = 0; f < 3; f++) {
            call(ZONE8_SLIDES);
            EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_GROUND_VEL), c.frames[f])
                << "chunk " << std::hex << (int)c.id << " from " << c.speed << " frame " << f;
        }
    }
}

TEST(Zone8Slides, Modes) {
    // Sliding at speed 4 from 0x0100 (already sliding): 0x0140. By layer: 0x0C -8
    // (0x00C0), otherwise +8 (0x0140), whatever the pair's speed.
    struct Case {
        uint8_t id;
        uint16_t x;
        uint8_t layer;
        bool slides;
        uint16_t speed;
    };
    const Case cases[] = {
        {LEFT_HALF, 0x023F, 0x0E, true, 0x0140},   {LEFT_HALF, 0x0240, 0x0E, false, 0x0100},
        {LEFT_HALF, 0x0200, 0x0E, true, 0x0140},   {LEFT_HALF, 0x027F, 0x0E, false, 0x0100},
        {RIGHT_HALF, 0x0240, 0x0E, true, 0x0140},  {RIGHT_HALF, 0x023F, 0x0E, false, 0x0100},
        {RIGHT_HALF, 0x027F, 0x0E, true, 0x0140},  {BY_LAYER, 0x0220, 0x0C, true, 0x00C0},
        {BY_LAYER, 0x0220, 0x0E, true, 0x0140},    {BY_LAYER_2, 0x0220, 0x0C, true, 0x00C0},
        {BY_LAYER_2, 0x0220, 0x0D, true, 0x0140},
    };
    for (const Case& c : cases) {
        start_zone8(c.id, 0x0100, c.x);
        fixture_ram_write8(PLAYER_1 + OBJ_TOP_SOLID_BIT, c.layer);
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS_SECONDARY, 0x80);
        call(ZONE8_SLIDES);
        EXPECT_EQ(sliding(PLAYER_1), c.slides) << std::hex << (int)c.id << " x " << c.x;
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_GROUND_VEL), c.speed) << std::hex << (int)c.id << " x " << c.x;
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_MOVE_LOCK), c.slides ? 0 : 5) << std::hex << (int)c.id;
    }
}

TEST(Zone8Slides, FacingFollowsTheSpeedBeforeTheStep) {
    struct Case {
        uint16_t speed;
        uint8_t status, facing;
    };
    const Case cases[] = {
        {0x0100, 0x01, 0}, {0xFF00, 0x00, 1}, {0x0000, 0x01, 1}, {0x0000, 0x00, 0}, {0x00FF, 0x01, 1},
    };
    for (const Case& c : cases) {
        start_zone8(PLUS_6, c.speed);
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS, c.status);
        call(ZONE8_SLIDES);
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_STATUS) & 1, c.facing) << std::hex << c.speed;
    }
}

TEST(Zone8Slides, PostureOnAndOff) {
    start_zone8(PLUS_6, 0x0000);
    fixture_ram_write8(PLAYER_1 + OBJ_STATUS, 0x14);
    call(ZONE8_SLIDES);
    EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_Y), Y + 5) << "down by the radius change";
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_Y_RADIUS), 14);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_X_RADIUS), 7);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_ANIM), 0x19);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_STATUS) & 0x14, 0);
    EXPECT_TRUE(sliding(PLAYER_1));
    // Still on it: y_radius is 14 now, no further move.
    call(ZONE8_SLIDES);
    EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_Y), Y + 5);

    // Off it on the ground: the defaults back, y as it is.
    fixture_ram_write8(chunk_at(0x0220, Y + 5 + 20), 0x00);
    fixture_ram_write8(PLAYER_1 + OBJ_STATUS, 0x14);
    call(ZONE8_SLIDES);
    EXPECT_FALSE(sliding(PLAYER_1));
    EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_MOVE_LOCK), 5);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_Y_RADIUS), 19);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_X_RADIUS), 9);
    EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_Y), Y + 5);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_STATUS) & 0x14, 0);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_ANIM), 0);

    // Off it in the air: the small box stays.
    start_zone8(PLUS_6, 0x0000);
    call(ZONE8_SLIDES);
    fixture_ram_write8(PLAYER_1 + OBJ_STATUS, 0x16);
    fixture_ram_write8(PLAYER_1 + OBJ_ANIM, 0x19);
    call(ZONE8_SLIDES);
    EXPECT_FALSE(sliding(PLAYER_1));
    EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_MOVE_LOCK), 5);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_Y_RADIUS), 14);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_X_RADIUS), 7);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_STATUS), 0x16);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_ANIM), 0x19);

    // Not sliding and off it: nothing at all.
    start_zone8(0x00, 0x0200);
    call(ZONE8_SLIDES);
    EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_MOVE_LOCK), 0);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_ANIM), 7);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_Y_RADIUS), 19);
}

TEST(Zone8Slides, OnAnObjectOrInTheAirIsOff) {
    for (uint8_t status : {0x02, 0x08}) {
        start_zone8(PLUS_6, 0x0100);
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS, status);
        call(ZONE8_SLIDES);
        EXPECT_FALSE(sliding(PLAYER_1)) << (int)status;
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_GROUND_VEL), 0x0100) << (int)status;
    }
}

TEST(Zone8Slides, SoundEverySixteenFrames) {
    for (uint8_t frame : {0x20, 0x21, 0x2F, 0x30}) {
        start_zone8(PLUS_6, 0x0100);
        fixture_ram_write8(INTERNAL_FRAME + 3, frame);
        g_voskodemu.z80_ram[0x1C0B] = 0;
        call(ZONE8_SLIDES);
        EXPECT_EQ(g_voskodemu.z80_ram[0x1C0B], (frame & 0x0F) == 0 ? 0xC8 : 0x00) << (int)frame;
    }
}
