// Ring collection by a player: the edges of the normal and of the attraction box, the hurt
// flash gate, several rings in one call, rings that are already sparkling, attracted rings
// that become moving ring objects (one a call, or collected when no slot is free), and a
// full sparkle list, which must not be written past.
#include <gtest/gtest.h>

#include <vector>

#include "game/players/ram.h"
#include "tests/game/rings/ring_fixture.h"

using namespace rings;

namespace {

constexpr uint16_t PX = 0x400, PY = 0x300;   // the player's centre
constexpr uint32_t FIRST_FREE_SLOT = 0xFFB128;  // slot 4, the free-slot search's first

// The machine with `list` as the act's layout and the window over all of it, player 1 at
// (PX, PY) with y_radius 19.
void start_with_window(const std::vector<Ring>& list) {
    begin_rom();
    poke_layout(LAYOUT_A, list);
    start_machine();
    put_window(LAYOUT_A, 1, (uint32_t)list.size() + 1);
    fixture_ram_write16(ACT_RINGS_LEFT, 100);
    fixture_ram_write16(RINGS, 10);
    fixture_ram_write16(PLAYER_1 + OBJ_X, PX);
    fixture_ram_write16(PLAYER_1 + OBJ_Y, PY);
    fixture_ram_write8(PLAYER_1 + OBJ_Y_RADIUS, 19);
}

void set_attraction(bool on) { fixture_ram_write8(PLAYER_1 + OBJ_STATUS_SECONDARY, on ? 0x20 : 0x00); }

void collect() {
    A0 = PLAYER_1;
    fixture_call_result r = fixture_call(COLLECT);
    EXPECT_EQ(A7, r.a7_before);
}

}  // namespace

// Normal box: ring x within x +- 14 and y within y +- (y_radius + 3); with attraction +- 70
// on both axes; both ends included. The hurt flash stops collection from 90 frames on.
TEST(RingCollection, TouchEdgesOfBothBoxesAndTheHurtGate) {
    struct Case {
        const char* what;
        bool attraction;
        int dx, dy;
        uint8_t flash;
        uint16_t status;    // the ring's status afterwards
    };
    const Case cases[] = {
        {"normal, centre", false, 0, 0, 0, 0x0604},
        {"normal, right edge", false, 14, 0, 0, 0x0604},
        {"normal, past the right edge", false, 15, 0, 0, 0},
        {"normal, left edge", false, -14, 0, 0, 0x0604},
        {"normal, past the left edge", false, -15, 0, 0, 0},
        {"normal, bottom edge", false, 0, 22, 0, 0x0604},
        {"normal, below", false, 0, 23, 0, 0},
        {"normal, top edge", false, 0, -22, 0, 0x0604},
        {"normal, above", false, 0, -23, 0, 0},
        {"attraction, corner", true, 70, -70, 0, 0xFFFF},
        {"attraction, past x", true, 71, 0, 0, 0},
        {"attraction, past -x", true, -71, 0, 0, 0},
        {"attraction, other corner", true, -70, 70, 0, 0xFFFF},
        {"attraction, past y", true, 0, 71, 0, 0},
        {"attraction, past -y", true, 0, -71, 0, 0},
        {"hurt flash 89", false, 0, 0, 89, 0x0604},
        {"hurt flash 90", false, 0, 0, 90, 0},
        {"hurt flash 200", true, 0, 0, 200, 0},
    };
    for (const Case& c : cases) {
        start_with_window({{(uint16_t)(PX + c.dx), (uint16_t)(PY + c.dy)}});
        set_attraction(c.attraction);
        fixture_ram_write8(PLAYER_1 + OBJ_FLASH_TIMER, c.flash);
        collect();
        EXPECT_EQ(fixture_ram_read16(status(1)), c.status) << c.what;
        bool collected = c.status == 0x0604, attracted = c.status == 0xFFFF;
        EXPECT_EQ(fixture_ram_read16(ACT_RINGS_LEFT), collected ? 99 : 100) << c.what;
        EXPECT_EQ(rings_counted(), collected ? 1u : 0u) << c.what;
        EXPECT_EQ(sparkle_count(), collected ? 1 : 0) << c.what;
        EXPECT_EQ(fixture_ram_read32(FIRST_FREE_SLOT), attracted ? 0x01A84Eu : 0u) << c.what;
    }
}

// Three touched rings in one call: all collected, each counted once (the counter returns
// into the collection through the sound routine), each in the first free slot of the sparkle list. A ring already
// sparkling and a gone ring are passed over; so is a ring out of reach.
TEST(RingCollection, SeveralRingsInOneCall) {
    start_with_window({{PX - 10, PY}, {PX - 4, PY + 5}, {PX, PY}, {PX + 3, PY - 20}, {PX + 8, PY}, {PX + 40, PY}});
    fixture_ram_write16(status(2), 0x0604);  // collected earlier in the frame by the other player
    fixture_ram_write16(status(5), 0xFFFF);
    // Slots 0 and 2 taken.
    fixture_ram_write16(RING_SPARKLE_LIST, 2);
    fixture_ram_write16(RING_SPARKLE_SLOTS, 0xE900);
    fixture_ram_write16(RING_SPARKLE_SLOTS + 4, 0xE902);
    collect();
    const uint16_t want[6] = {0x0604, 0x0604, 0x0604, 0x0604, 0xFFFF, 0};
    for (uint32_t i = 0; i < 6; i++) EXPECT_EQ(fixture_ram_read16(status(i + 1)), want[i]) << "ring " << i + 1;
    EXPECT_EQ(fixture_ram_read16(ACT_RINGS_LEFT), 97);
    EXPECT_EQ(fixture_ram_read16(RINGS), 13);
    EXPECT_EQ(rings_counted(), 3u);
    EXPECT_EQ(sound_requested(), 0x33);
    EXPECT_EQ(sparkle_count(), 5);
    EXPECT_EQ(sparkle_slot(0), 0xE900);
    EXPECT_EQ(sparkle_slot(1), (uint16_t)status(1));
    EXPECT_EQ(sparkle_slot(2), 0xE902);
    EXPECT_EQ(sparkle_slot(3), (uint16_t)status(3));
    EXPECT_EQ(sparkle_slot(4), (uint16_t)status(4));
    EXPECT_EQ(sparkle_slot(5), 0);
}

TEST(RingCollection, EmptyWindowTouchesNothing) {
    start_with_window({{PX, PY}});
    put_window(LAYOUT_A, 1, 1);
    collect();
    EXPECT_EQ(fixture_ram_read16(status(1)), 0);
    EXPECT_EQ(rings_counted(), 0u);
}

// With attraction the first touched ring becomes a moving ring object at the ring's place,
// holding the ring's status word; the layout ring is gone and the next touched ring waits.
// With no free slot every touched ring is collected as usual.
TEST(RingCollection, AttractedRingsBecomeMovingRingObjectsOneACall) {
    start_with_window({{PX - 30, PY + 10}, {PX + 30, PY - 10}});
    set_attraction(true);
    collect();
    EXPECT_EQ(fixture_ram_read16(status(1)), 0xFFFF);
    EXPECT_EQ(fixture_ram_read16(status(2)), 0);
    EXPECT_EQ(fixture_ram_read32(FIRST_FREE_SLOT + OBJ_CODE), 0x01A84Eu);
    EXPECT_EQ(fixture_ram_read16(FIRST_FREE_SLOT + OBJ_X), PX - 30);
    EXPECT_EQ(fixture_ram_read16(FIRST_FREE_SLOT + OBJ_Y), PY + 10);
    EXPECT_EQ(fixture_ram_read16(FIRST_FREE_SLOT + OBJ_RING_STATUS_WORD), (uint16_t)status(1));
    EXPECT_EQ(fixture_ram_read16(ACT_RINGS_LEFT), 100) << "the object counts the ring itself";
    EXPECT_EQ(rings_counted(), 0u);
    EXPECT_EQ(sparkle_count(), 0);

    collect();
    EXPECT_EQ(fixture_ram_read16(status(2)), 0xFFFF) << "the next call takes the second ring";
    EXPECT_EQ(fixture_ram_read16(FIRST_FREE_SLOT + OBJECT_SLOT_SIZE + OBJ_X), PX + 30);

    // Every slot of the free-slot search taken.
    start_with_window({{PX - 30, PY + 10}, {PX + 30, PY - 10}});
    set_attraction(true);
    for (uint32_t s = 4; s <= 93; s++) fixture_ram_write32(OBJECT_SLOTS + OBJECT_SLOT_SIZE * s, 0x0FFF00);
    collect();
    EXPECT_EQ(fixture_ram_read16(status(1)), 0x0604);
    EXPECT_EQ(fixture_ram_read16(status(2)), 0x0604);
    EXPECT_EQ(fixture_ram_read16(ACT_RINGS_LEFT), 98);
    EXPECT_EQ(rings_counted(), 2u);
    EXPECT_EQ(sparkle_count(), 2);
}

// The sparkle list has 63 slots. With one slot left, the first ring takes it; a ring
// collected while all are taken is counted and gone at once (no sparkle), and nothing is
// written past $FFEFFF. That player's pass ends there; the ring after it stays present.
TEST(RingCollection, FullSparkleListSendsTheRingStraightToGone) {
    start_with_window({{PX - 8, PY}, {PX, PY}, {PX + 8, PY}});
    for (uint32_t n = 0; n < 62; n++) fixture_ram_write16(RING_SPARKLE_SLOTS + 2 * n, (uint16_t)(0xEA00 + 2 * n));
    fixture_ram_write16(RING_SPARKLE_LIST, 62);
    fill_words(RING_SPARKLE_LIST_END, RING_SPARKLE_LIST_END + 0x80, 0);
    collect();
    EXPECT_EQ(fixture_ram_read16(status(1)), 0x0604);
    EXPECT_EQ(sparkle_slot(62), (uint16_t)status(1)) << "the last slot";
    EXPECT_EQ(fixture_ram_read16(status(2)), 0xFFFF);
    EXPECT_EQ(fixture_ram_read16(status(3)), 0);
    EXPECT_EQ(sparkle_count(), 63);
    EXPECT_EQ(fixture_ram_read16(ACT_RINGS_LEFT), 98);
    EXPECT_EQ(fixture_ram_read16(RINGS), 12);
    EXPECT_EQ(rings_counted(), 2u);
    EXPECT_TRUE(words_kept(RING_SPARKLE_LIST_END, RING_SPARKLE_LIST_END + 0x80, 0)) << "nothing past the list";

    // The next call: the third ring goes the same way.
    collect();
    EXPECT_EQ(fixture_ram_read16(status(3)), 0xFFFF);
    EXPECT_EQ(sparkle_count(), 63);
    EXPECT_EQ(fixture_ram_read16(ACT_RINGS_LEFT), 97);
    EXPECT_TRUE(words_kept(RING_SPARKLE_LIST_END, RING_SPARKLE_LIST_END + 0x80, 0));
}
