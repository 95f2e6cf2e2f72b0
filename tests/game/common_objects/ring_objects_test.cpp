// The attracted ring (homing accelerations, the spin, turning into a scattered ring,
// giving the ring back out of range, the pick-up), the placed ring (art by presentation,
// shared frame, range, pick-up) and the converging ring (15/16 of the distance kept per
// frame, counted after 26 frames).
#include <gtest/gtest.h>

#include "game/objects/ram.h"
#include "game/rings/ram.h"
#include "game/system/ram.h"
#include "tests/game/common_objects/ring_objects_fixture.h"

using namespace ring_objects;

namespace {

constexpr uint32_t ATTRACTED = 0x01A84E, ATTRACTED_FRAME = 0x01A88C, ATTRACTED_PICKUP = 0x01A920;
constexpr uint32_t PLACED = 0x01A51A, CONVERGING = 0x01A9EE;
constexpr uint32_t SLOT = 12;
constexpr uint16_t RX = 0x200, RY = 0x200;
constexpr uint32_t STATUS_WORD = RING_STATUS_TABLE + 0x10;

void start() {
    begin_image();
    const uint32_t placed[5] = {0x01A532, 0x01A568, 0x01A572, 0x01A584, 0x01A592};
    for (uint32_t i = 0; i < 5; i++) fixture_rom_poke16(0x01A528 + 2 * i, (uint16_t)(placed[i] - 0x01A528));
    const uint32_t converging[3] = {0x01AA02, 0x01AA56, 0x01AA62};
    for (uint32_t i = 0; i < 3; i++) fixture_rom_poke16(0x01A9FC + 2 * i, (uint16_t)(converging[i] - 0x01A9FC));
    fixture_rom_poke16(0x01AA66, 2);
    const uint8_t spin[] = {3, 0, 1, 2, 3, 0xFF};
    fixture_rom_poke_bytes(0x01AA68, spin, sizeof spin);
    start_machine();
    fixture_ram_write16(CAMERA_X_COARSE, 0x100);
    fixture_ram_write8(PLAYER_1 + OBJ_STATUS_SECONDARY, 1 << STATUS2_RING_ATTRACTION);
    fixture_ram_write16(ACT_RINGS_LEFT, 40);
    fixture_ram_write16(RINGS, 5);
}

// An attracted ring as the ring manager makes it.
void put_attracted(int16_t xvel, int16_t yvel) {
    fixture_ram_write32(slot(SLOT) + OBJ_CODE, ATTRACTED);
    fixture_ram_write16(slot(SLOT) + OBJ_X, RX);
    fixture_ram_write16(slot(SLOT) + OBJ_Y, RY);
    fixture_ram_write16(slot(SLOT) + OBJ_RING_STATUS_WORD, (uint16_t)STATUS_WORD);
    fixture_ram_write16(STATUS_WORD, 0xFFFF);
    fixture_ram_write16(slot(SLOT) + OBJ_XVEL, (uint16_t)xvel);
    fixture_ram_write16(slot(SLOT) + OBJ_YVEL, (uint16_t)yvel);
}

}  // namespace

// Towards player 1 at 0x30 a frame, at 0xC0 while still moving away (equal counts as not
// left or above); the move uses the new velocity.
TEST(AttractedRing, HomingAccelerations) {
    struct Case {
        const char* what;
        int dx, dy;
        int16_t xvel, yvel, want_xvel, want_yvel;
    };
    const Case cases[] = {
        {"straight below, standing", 0, 40, 0, 0, 0x30, 0x30},
        {"left, moving right", -40, 0, 0x100, 0, 0x40, 0x30},
        {"left, moving left", -40, 0, -0x100, 0, -0x130, 0x30},
        {"left, standing", -40, 0, 0, 0, -0xC0, 0x30},
        {"right, moving left", 40, 0, -0x100, 0, -0x40, 0x30},
        {"above, standing", 0, -40, 0, 0, 0x30, -0xC0},
        {"above, moving up", 0, -40, 0, -0x100, 0x30, -0x130},
    };
    for (const Case& c : cases) {
        start();
        fixture_ram_write16(PLAYER_1 + OBJ_X, (uint16_t)(RX + c.dx));
        fixture_ram_write16(PLAYER_1 + OBJ_Y, (uint16_t)(RY + c.dy));
        put_attracted(c.xvel, c.yvel);
        run_slot(SLOT);
        EXPECT_EQ((int16_t)word(SLOT, OBJ_XVEL), c.want_xvel) << c.what;
        EXPECT_EQ((int16_t)word(SLOT, OBJ_YVEL), c.want_yvel) << c.what;
        EXPECT_EQ(fixture_ram_read32(slot(SLOT) + OBJ_X), (uint32_t)((RX << 16) + (c.want_xvel << 8))) << c.what;
        EXPECT_EQ(fixture_ram_read32(slot(SLOT) + OBJ_Y), (uint32_t)((RY << 16) + (c.want_yvel << 8))) << c.what;
    }
}

// Set-up, the spin (a step every fourth frame), and the attraction bit lost: a scattered
// ring from the next frame, still spun, drawn and touchable in this one.
TEST(AttractedRing, SetUpSpinAndLosingTheBit) {
    start();
    fixture_ram_write16(PLAYER_1 + OBJ_X, RX);
    fixture_ram_write16(PLAYER_1 + OBJ_Y, RY);
    put_attracted(0, 0);
    run_slot(SLOT);
    EXPECT_EQ(code(SLOT), ATTRACTED_FRAME);
    EXPECT_EQ(byte(SLOT, OBJ_COLLISION_FLAGS), 0x47);
    EXPECT_EQ(word(SLOT, OBJ_PRIORITY), 0x100);
    EXPECT_EQ(word(SLOT, OBJ_ART_TILE), 0xA6BC);
    EXPECT_EQ(byte(SLOT, OBJ_Y_RADIUS), 8);
    EXPECT_EQ(byte(SLOT, OBJ_MAPPING_FRAME), 1);
    for (int n = 0; n < 4; n++) run_slot(SLOT);
    EXPECT_EQ(byte(SLOT, OBJ_MAPPING_FRAME), 2);
    EXPECT_EQ(fixture_ram_read16(TOUCH_LIST), 2 * 5);

    fixture_ram_write8(PLAYER_1 + OBJ_STATUS_SECONDARY, 0);
    fixture_ram_write16(TOUCH_LIST, 0);
    run_slot(SLOT);
    EXPECT_EQ(code(SLOT), SCATTERED_RING);
    EXPECT_EQ(byte(SLOT, OBJ_ROUTINE), 2);
    EXPECT_EQ(fixture_ram_read8(PICKUP_FLAGS), 0xFF);
    EXPECT_EQ(fixture_ram_read16(TOUCH_LIST), 2);
    EXPECT_EQ(fixture_ram_read16(STATUS_WORD), 0xFFFF) << "the layout ring stays gone";
}

// Out of range: the ring goes back to the layout, the respawn bit is cleared, the object
// deleted.
TEST(AttractedRing, OutOfRangeGivesTheRingBack) {
    start();
    put_attracted(0, 0);
    fixture_ram_write8(RESPAWN_TABLE + 5, 0x80);
    fixture_ram_write16(slot(SLOT) + OBJ_RESPAWN_ENTRY, (uint16_t)(RESPAWN_TABLE + 5));
    fixture_ram_write16(CAMERA_X_COARSE, 0x1000);
    run_slot(SLOT);
    EXPECT_EQ(code(SLOT), 0u);
    EXPECT_EQ(fixture_ram_read16(STATUS_WORD), 0);
    EXPECT_EQ(fixture_ram_read8(RESPAWN_TABLE + 5), 0);
}

// Touched: one ring fewer in the layout, one ring for player 1, the sparkle once, gone.
TEST(AttractedRing, PickUp) {
    start();
    put_attracted(0, 0);
    run_slot(SLOT);
    fixture_ram_write8(slot(SLOT) + OBJ_ROUTINE, 4);
    run_slot(SLOT);
    EXPECT_EQ(code(SLOT), ATTRACTED_PICKUP);
    EXPECT_EQ(byte(SLOT, OBJ_COLLISION_FLAGS), 0);
    EXPECT_EQ(word(SLOT, OBJ_PRIORITY), 0x80);
    EXPECT_EQ(fixture_ram_read16(ACT_RINGS_LEFT), 39);
    EXPECT_EQ(fixture_ram_read16(RINGS), 6);
    EXPECT_EQ(sound_sent(), 0x33);
    // The sparkle goes on from the spin's timer (the script is not restarted); it shows
    // the sparkle frames and ends by advancing the routine, and the next run deletes.
    bool sparkled = false;
    for (int n = 0; n < 20 && byte(SLOT, OBJ_ROUTINE) == 0; n++) {
        run_slot(SLOT);
        sparkled = sparkled || byte(SLOT, OBJ_MAPPING_FRAME) >= 4;
    }
    EXPECT_TRUE(sparkled);
    EXPECT_NE(byte(SLOT, OBJ_ROUTINE), 0) << "the script's end";
    run_slot(SLOT);
    EXPECT_EQ(code(SLOT), 0u);
    EXPECT_EQ(fixture_ram_read16(RINGS), 6);
    EXPECT_EQ(fixture_ram_read16(STATUS_WORD), 0xFFFF);
}

// Placed ring: its art by presentation, the level rings' frame, the touch list; touched it
// counts once and sparkles, and keeps its respawn bit; out of range it clears it.
TEST(PlacedRing, WaitTouchAndRange) {
    for (bool split : {false, true}) {
        start();
        fixture_ram_write16(SPLIT_SCREEN, split);
        fixture_ram_write8(RING_ANIM_FRAME, 3);
        fixture_ram_write32(slot(SLOT) + OBJ_CODE, PLACED);
        fixture_ram_write16(slot(SLOT) + OBJ_X, RX);
        fixture_ram_write16(slot(SLOT) + OBJ_Y, RY);
        fixture_ram_write8(RESPAWN_TABLE + 5, 0x80);
        fixture_ram_write16(slot(SLOT) + OBJ_RESPAWN_ENTRY, (uint16_t)(RESPAWN_TABLE + 5));
        run_slot(SLOT);
        EXPECT_EQ(word(SLOT, OBJ_ART_TILE), split ? 0x63D2 : 0xA6BC);
        EXPECT_EQ(byte(SLOT, OBJ_ROUTINE), 2);
        EXPECT_EQ(byte(SLOT, OBJ_MAPPING_FRAME), 3);
        EXPECT_EQ(byte(SLOT, OBJ_COLLISION_FLAGS), 0x47);
        EXPECT_EQ(fixture_ram_read16(TOUCH_LIST), 2);
    }
    fixture_ram_write8(slot(SLOT) + OBJ_ROUTINE, 4);
    run_slot(SLOT);
    EXPECT_EQ(fixture_ram_read16(RINGS), 6);
    EXPECT_EQ(byte(SLOT, OBJ_ROUTINE), 6);
    EXPECT_EQ(byte(SLOT, OBJ_MAPPING_FRAME), 4);
    for (int n = 0; n < 3; n++) run_slot(SLOT);
    EXPECT_EQ(byte(SLOT, OBJ_ROUTINE), 8);
    run_slot(SLOT);
    EXPECT_EQ(code(SLOT), 0u);
    EXPECT_EQ(fixture_ram_read8(RESPAWN_TABLE + 5), 0x80);
    EXPECT_EQ(fixture_ram_read16(RINGS), 6);

    start();
    fixture_ram_write32(slot(SLOT) + OBJ_CODE, PLACED);
    fixture_ram_write16(slot(SLOT) + OBJ_X, RX);
    fixture_ram_write8(RESPAWN_TABLE + 5, 0x80);
    fixture_ram_write16(slot(SLOT) + OBJ_RESPAWN_ENTRY, (uint16_t)(RESPAWN_TABLE + 5));
    fixture_ram_write16(CAMERA_X_COARSE, 0x1000);
    run_slot(SLOT);
    EXPECT_EQ(code(SLOT), 0u);
    EXPECT_EQ(fixture_ram_read8(RESPAWN_TABLE + 5), 0);
}

// Converging ring: 128 px right of its target it is counted at target + 23 after 26
// frames (128 px left: target - 24); the creator's counter drops, player 1 gains a ring.
TEST(ConvergingRing, CountedAfterTwentySixFrames) {
    struct Case {
        int start_dx, want_dx;
    };
    const Case cases[] = {{128, 23}, {-128, -24}};
    for (const Case& c : cases) {
        start();
        constexpr uint32_t COUNTER = 0xFFB5E0;
        fixture_ram_write16(COUNTER, 3);
        fixture_ram_write32(slot(SLOT) + OBJ_CODE, CONVERGING);
        fixture_ram_write32(slot(SLOT) + 0x2E, COUNTER);
        fixture_ram_write32(slot(SLOT) + 0x34, (uint32_t)((RX + c.start_dx) << 16));
        fixture_ram_write32(slot(SLOT) + 0x38, (uint32_t)(RY << 16));
        fixture_ram_write16(slot(SLOT) + 0x3C, RX);
        fixture_ram_write16(slot(SLOT) + 0x3E, RY);
        fixture_ram_write16(slot(SLOT) + 0x40, 26);
        for (int n = 0; n < 25; n++) run_slot(SLOT);
        EXPECT_EQ(fixture_ram_read16(RINGS), 5) << c.start_dx;
        EXPECT_EQ(byte(SLOT, OBJ_ROUTINE), 0) << c.start_dx;
        run_slot(SLOT);
        EXPECT_EQ((int16_t)(word(SLOT, OBJ_X) - RX), c.want_dx) << c.start_dx;
        EXPECT_EQ(word(SLOT, OBJ_Y), RY) << c.start_dx;
        EXPECT_EQ(fixture_ram_read16(RINGS), 6) << c.start_dx;
        EXPECT_EQ(fixture_ram_read16(COUNTER), 2) << c.start_dx;
        EXPECT_EQ(byte(SLOT, OBJ_ROUTINE), 2) << c.start_dx;
        for (int n = 0; n < 20 && code(SLOT) != 0; n++) run_slot(SLOT);
        EXPECT_EQ(code(SLOT), 0u) << c.start_dx << ": gone after the sparkle";
        EXPECT_EQ(fixture_ram_read16(RINGS), 6) << c.start_dx;
    }
}
