// Scattered rings: the throw in mirrored pairs (two speeds, at most 32, fewer when the
// slots run out), the reset of the hurt player's counters (the second player's own in split
// screen), the reversed-gravity code, the floor and ceiling bounce on probing frames, the
// lifetime test and the pick-up for player 1.
#include <gtest/gtest.h>

#include <vector>

#include "game/objects/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "tests/game/common_objects/ring_objects_fixture.h"

using namespace ring_objects;

namespace {

constexpr uint16_t SX = 0x300, SY = 0x100;   // where the player was hurt

// The image's sine table (cosine 0x40 entries on).
int16_t table_word(uint32_t k) {
    const uint8_t* rom = fixture_rom_data();
    return (int16_t)((rom[SINE_TABLE_ROM + 2 * k] << 8) | rom[SINE_TABLE_ROM + 2 * k + 1]);
}
int16_t sine(uint32_t angle) { return table_word(angle & 0xFF); }
int16_t cosine(uint32_t angle) { return table_word((angle & 0xFF) + 0x40); }

// A spawner in slot n as the hurt routine leaves it.
void put_spawner(uint32_t n, uint16_t hurt_player) {
    fixture_ram_write32(slot(n) + OBJ_CODE, SCATTERED_RING);
    fixture_ram_write16(slot(n) + OBJ_X, SX);
    fixture_ram_write16(slot(n) + OBJ_Y, SY);
    fixture_ram_write16(slot(n) + 0x3E, hurt_player);
}

// The slots holding a scattered ring, in slot order.
std::vector<uint32_t> ring_slots() {
    std::vector<uint32_t> found;
    for (uint32_t n = 2; n < 94; n++)
        if (code(n) == SCATTERED_RING || code(n) == SCATTERED_RING_REVERSED) found.push_back(n);
    return found;
}

// The velocity of the i-th thrown ring: pairs at angles 0x88, 0x98, ... with speed shift 2,
// then the same with shift 1; the second of a pair mirrored in x.
void expected_velocity(uint32_t i, int16_t& xvel, int16_t& yvel) {
    uint32_t pair = i / 2, angle = 0x88 + 0x10 * (pair % 8), shift = pair < 8 ? 2 : 1;
    xvel = (int16_t)(sine(angle) * (1 << shift));
    yvel = (int16_t)(cosine(angle) * (1 << shift));
    if (i & 1) xvel = (int16_t)-xvel;
}

// A flying ring in slot 10 (slot counter 99): routine 2, on screen.
constexpr uint32_t FLY = 10;
void put_flying(uint32_t code_pointer, uint16_t x, uint16_t y, int16_t yvel, uint8_t render) {
    fixture_ram_write32(slot(FLY) + OBJ_CODE, code_pointer);
    fixture_ram_write8(slot(FLY) + OBJ_ROUTINE, 2);
    fixture_ram_write16(slot(FLY) + OBJ_X, x);
    fixture_ram_write16(slot(FLY) + OBJ_Y, y);
    fixture_ram_write16(slot(FLY) + OBJ_YVEL, (uint16_t)yvel);
    fixture_ram_write8(slot(FLY) + OBJ_RENDER_FLAGS, render);
    fixture_ram_write8(slot(FLY) + OBJ_Y_RADIUS, 8);
    fixture_ram_write8(slot(FLY) + OBJ_X_RADIUS, 8);
    fixture_ram_write8(slot(FLY) + OBJ_COLLISION_FLAGS, 0x47);
}
// The frame counter's low byte that makes slot 10 probe (or not) this frame.
void probing_frame(bool probe) { fixture_ram_write8(INTERNAL_FRAME + 3, probe ? 5 : 6); }

}  // namespace

// 17 rings held: the spawner and the next free slots after it (an occupied slot passed
// over) become 8 mirrored pairs at shift 2 and one ring at angle 0x88 with shift 1; the
// spawner flies its first step at once. Player 1's ring state is reset and the sound 0xB9
// sent; every ring restarts the shared count-down.
TEST(ScatteredRings, SeventeenRingsMakeEightPairsAndOneSlowRing) {
    begin_image();
    start_machine();
    fixture_ram_write16(RINGS, 17);
    fixture_ram_write8(HUD_RINGS_UPDATE, 1);
    fixture_ram_write8(RING_AWARD_FLAGS, 6);
    fixture_ram_write32(slot(7) + OBJ_CODE, 0x0FFF00);
    put_spawner(6, 0xB000);
    probing_frame(false);
    run_slot(6);

    std::vector<uint32_t> want_slots = {6};
    for (uint32_t n = 8; n <= 23; n++) want_slots.push_back(n);
    ASSERT_EQ(ring_slots(), want_slots);
    for (uint32_t i = 0; i < want_slots.size(); i++) {
        uint32_t n = want_slots[i];
        int16_t xvel, yvel;
        expected_velocity(i, xvel, yvel);
        if (i == 0) yvel = (int16_t)(yvel + 0x18);   // the spawner's own first step
        EXPECT_EQ((int16_t)word(n, OBJ_XVEL), xvel) << "ring " << i;
        EXPECT_EQ((int16_t)word(n, OBJ_YVEL), yvel) << "ring " << i;
        EXPECT_EQ(byte(n, OBJ_ROUTINE), 2) << "ring " << i;
    }
    int16_t first_x, first_y;
    expected_velocity(0, first_x, first_y);
    EXPECT_LT(first_x, 0) << "the first ring goes up and to the left";
    EXPECT_LT(first_y, 0);
    int16_t last_x, last_y;
    expected_velocity(16, last_x, last_y);
    EXPECT_EQ(last_x, (int16_t)(sine(0x88) * 2));

    // A fresh ring as set up.
    EXPECT_EQ(word(8, OBJ_X), SX);
    EXPECT_EQ(word(8, OBJ_Y), SY);
    EXPECT_EQ(byte(8, OBJ_Y_RADIUS), 8);
    EXPECT_EQ(byte(8, OBJ_X_RADIUS), 8);
    EXPECT_EQ(fixture_ram_read32(slot(8) + OBJ_MAPPINGS), RING_MAPPINGS);
    EXPECT_EQ(word(8, OBJ_ART_TILE), 0xA6BC);
    EXPECT_EQ(byte(8, OBJ_RENDER_FLAGS), 0x84);
    EXPECT_EQ(word(8, OBJ_PRIORITY), 0x180);
    EXPECT_EQ(byte(8, OBJ_COLLISION_FLAGS), 0x47);
    EXPECT_EQ(byte(8, OBJ_WIDTH_PIXELS), 8);
    EXPECT_EQ(code(7), 0x0FFF00u) << "the occupied slot is left alone";
    EXPECT_EQ(code(24), 0u);

    EXPECT_EQ(fixture_ram_read8(PICKUP_FLAGS), 0xFF);
    EXPECT_EQ(fixture_ram_read16(RINGS), 0);
    EXPECT_EQ(fixture_ram_read8(HUD_RINGS_UPDATE), 0x80);
    EXPECT_EQ(fixture_ram_read8(RING_AWARD_FLAGS), 0);
    EXPECT_EQ(sound_sent(), 0xB9);
    EXPECT_EQ(fixture_ram_read16(TOUCH_LIST), 2) << "the spawner flew its first step";
}

// How many rings are thrown: at most 32, and fewer when the free slots run out; the reset
// and the sound happen all the same.
TEST(ScatteredRings, AtMostThirtyTwoAndNoMoreThanTheFreeSlots) {
    struct Case {
        const char* what;
        uint16_t held;
        uint32_t free_slots;   // free slots after the spawner in slot 4
        size_t thrown;
    };
    const Case cases[] = {
        {"one ring", 1, 89, 1},
        {"two rings", 2, 89, 2},
        {"40 held", 40, 89, 32},
        {"32 held", 32, 89, 32},
        {"three free slots", 20, 3, 4},
        {"no free slot", 10, 0, 1},
    };
    for (const Case& c : cases) {
        begin_image();
        start_machine();
        for (uint32_t n = 5 + c.free_slots; n <= 93; n++) fixture_ram_write32(slot(n) + OBJ_CODE, 0x0FFF00);
        fixture_ram_write16(RINGS, c.held);
        put_spawner(4, 0xB000);
        probing_frame(false);
        run_slot(4);
        EXPECT_EQ(ring_slots().size(), c.thrown) << c.what;
        EXPECT_EQ(fixture_ram_read16(RINGS), 0) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_RINGS_UPDATE), 0x80) << c.what;
        EXPECT_EQ(sound_sent(), 0xB9) << c.what;
    }
    // Two rings: the same y velocity, opposite x velocities.
    begin_image();
    start_machine();
    fixture_ram_write16(RINGS, 2);
    put_spawner(4, 0xB000);
    probing_frame(false);
    run_slot(4);
    run_slot(5);
    EXPECT_EQ(word(4, OBJ_YVEL), word(5, OBJ_YVEL));
    EXPECT_EQ((int16_t)word(4, OBJ_XVEL), (int16_t)-(int16_t)word(5, OBJ_XVEL));
}

// A hurt second player (split screen) throws its own rings and loses its own counters;
// player 1, who was not hurt, keeps its rings, HUD state and award flags.
TEST(ScatteredRings, HurtSecondPlayerResetsItsOwnCounters) {
    begin_image();
    start_machine();
    fixture_ram_write16(SPLIT_SCREEN, 1);
    fixture_ram_write16(RINGS, 30);
    fixture_ram_write8(HUD_RINGS_UPDATE, 0);
    fixture_ram_write8(RING_AWARD_FLAGS, 2);
    fixture_ram_write16(P2_RINGS, 5);
    fixture_ram_write8(P2_HUD_RINGS_UPDATE, 0);
    fixture_ram_write8(P2_RING_AWARD_FLAGS, 6);
    put_spawner(4, 0xB04A);
    probing_frame(false);
    run_slot(4);
    EXPECT_EQ(ring_slots().size(), 5u) << "the second player's count";
    EXPECT_EQ(fixture_ram_read16(P2_RINGS), 0);
    EXPECT_EQ(fixture_ram_read8(P2_HUD_RINGS_UPDATE), 0x80);
    EXPECT_EQ(fixture_ram_read8(P2_RING_AWARD_FLAGS), 0);
    EXPECT_EQ(fixture_ram_read16(RINGS), 30);
    EXPECT_EQ(fixture_ram_read8(HUD_RINGS_UPDATE), 0);
    EXPECT_EQ(fixture_ram_read8(RING_AWARD_FLAGS), 2);
    EXPECT_EQ(sound_sent(), 0xB9);
}

// Reversed gravity at the throw: every ring takes the reversed code, and the spawner's
// first step moves it by minus its y velocity (it goes down the screen).
TEST(ScatteredRings, ReversedGravityGivesTheReversedCode) {
    begin_image();
    start_machine();
    fixture_ram_write8(REVERSE_GRAVITY, 1);
    fixture_ram_write16(RINGS, 3);
    put_spawner(4, 0xB000);
    probing_frame(false);
    run_slot(4);
    EXPECT_EQ(code(4), SCATTERED_RING_REVERSED);
    EXPECT_EQ(code(5), SCATTERED_RING_REVERSED);
    EXPECT_EQ(code(6), SCATTERED_RING_REVERSED);
    int16_t xvel, yvel;
    expected_velocity(0, xvel, yvel);
    uint32_t y = ((uint32_t)SY << 16) - (uint32_t)((int32_t)yvel << 8);
    EXPECT_EQ(fixture_ram_read32(slot(4) + OBJ_Y), y);
}

// A ring meeting the floor with y velocity 0x400 after the gravity step lands on it and
// leaves with -0x300; only on its probing frame and only when it was drawn. Under reversed
// gravity the same against a ceiling.
TEST(ScatteredRings, BounceOnProbingFramesOnly) {
    struct Case {
        const char* what;
        bool reversed, probe;
        uint8_t render;
        uint16_t want_y;
        int16_t want_yvel;
    };
    const Case cases[] = {
        {"floor, probing frame", false, true, 0x84, 0x117, -0x300},
        {"floor, other frame", false, false, 0x84, 0x11B, 0x400},
        {"floor, not drawn", false, true, 0x04, 0x11B, 0x400},
        {"ceiling, probing frame", true, true, 0x84, 0x0D8, -0x300},
        {"ceiling, other frame", true, false, 0x84, 0x0D4, 0x400},
    };
    for (const Case& c : cases) {
        begin_image();
        start_machine();
        terrain::four_sites();
        fixture_ram_write8(PICKUP_FLAGS, 0xFF);
        fixture_ram_write8(REVERSE_GRAVITY, c.reversed ? 1 : 0);
        if (c.reversed) {
            put_flying(SCATTERED_RING_REVERSED, 0x250, 0x0D8, 0x3E8, c.render);
        } else {
            put_flying(SCATTERED_RING, 0x150, 0x118, 0x3E8, c.render);
        }
        probing_frame(c.probe);
        run_slot(FLY);
        EXPECT_EQ(word(FLY, OBJ_Y), c.want_y) << c.what;
        EXPECT_EQ((int16_t)word(FLY, OBJ_YVEL), c.want_yvel) << c.what;
        EXPECT_EQ(code(FLY), c.reversed ? SCATTERED_RING_REVERSED : SCATTERED_RING) << c.what;
    }
}

// Lifetime: once the shared count-down is 0, or below the camera's bottom limit + 0xE0, a
// falling ring is deleted on its probing frame; a rising ring, or one on another frame,
// lives on, is put on the touch list and shifted left by the event offset.
TEST(ScatteredRings, LifetimeEndsOnProbingFramesWhileFalling) {
    struct Case {
        const char* what;
        uint8_t timer;
        bool probe;
        uint16_t y;
        int16_t yvel;
        bool deleted;
    };
    const Case cases[] = {
        {"count-down over, falling", 0, true, 0x100, 0x100, true},
        {"count-down over, rising", 0, true, 0x100, -0x200, false},
        {"count-down over, other frame", 0, false, 0x100, 0x100, false},
        {"at the bottom limit + 0xE0", 5, true, 0x1E0, 0, false},
        {"one pixel below it", 5, true, 0x1E1, 0, true},
        {"below it but rising", 5, true, 0x1F0, -0x100, false},
    };
    for (const Case& c : cases) {
        begin_image();
        start_machine();
        fixture_ram_write16(CAMERA_MAX_Y, 0x100);
        fixture_ram_write16(EVENT_SCRATCH_E, 3);
        fixture_ram_write8(PICKUP_FLAGS, c.timer);
        put_flying(SCATTERED_RING, 0x150, c.y, c.yvel, 0x04);
        probing_frame(c.probe);
        run_slot(FLY);
        EXPECT_EQ(code(FLY) == 0, c.deleted) << c.what;
        EXPECT_EQ(fixture_ram_read16(TOUCH_LIST), c.deleted ? 0 : 2) << c.what;
        if (!c.deleted) {
            EXPECT_EQ(word(FLY, OBJ_X), 0x150 - 3) << c.what;
        }
    }
}

// A touched ring counts once for player 1, loses its touch box, plays the sparkle script
// and is deleted after it.
TEST(ScatteredRings, PickUpCountsOnceAndSparkles) {
    begin_image();
    start_machine();
    fixture_ram_write16(RINGS, 5);
    put_flying(SCATTERED_RING, 0x150, 0x100, 0, 0x84);
    fixture_ram_write8(slot(FLY) + OBJ_ROUTINE, 4);
    run_slot(FLY);
    EXPECT_EQ(byte(FLY, OBJ_ROUTINE), 6);
    EXPECT_EQ(byte(FLY, OBJ_COLLISION_FLAGS), 0);
    EXPECT_EQ(word(FLY, OBJ_PRIORITY), 0x80);
    EXPECT_EQ(fixture_ram_read16(RINGS), 6);
    EXPECT_EQ(fixture_ram_read16(RINGS_COLLECTED_P1), 1);
    EXPECT_EQ(sound_sent(), 0x33);
    EXPECT_EQ(byte(FLY, OBJ_MAPPING_FRAME), 4);
    const uint8_t frames[] = {5, 6};
    for (uint8_t f : frames) {
        run_slot(FLY);
        EXPECT_EQ(byte(FLY, OBJ_MAPPING_FRAME), f);
    }
    run_slot(FLY);
    EXPECT_EQ(byte(FLY, OBJ_ROUTINE), 8) << "the script's end";
    run_slot(FLY);
    EXPECT_EQ(code(FLY), 0u);
    EXPECT_EQ(fixture_ram_read16(RINGS), 6);
}
