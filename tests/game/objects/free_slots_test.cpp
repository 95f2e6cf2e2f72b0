// Free-slot searches and the respawn reset on synthetic slot tables: the three searches
// and their counts, the callers outside the dynamic slots, the respawn bits of the live
// objects and the sparkling rings, and a sparkle count larger than the list.
#include <gtest/gtest.h>

#include <vector>

#include "game/objects/ram.h"
#include "runtime/translated.h"
#include "tests/game/objects/object_slots.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t FIND_NEXT = 0x01BAE2;
constexpr uint32_t FIND_FIRST = 0x01BAF2;
constexpr uint32_t FIND_AFTER = 0x01BAFA;
constexpr uint32_t RESPAWN_RESET = 0x01BB7E;
constexpr uint32_t COUNT_TABLE = 0x01BB16;
constexpr uint32_t RING_STATUS = 0xFFE700;


// The count table as the ROM image supplies it; the bytes past it (the code behind it, and
// far beyond for callers in the reserved slots) are positive, so that a search taking its
// count from them would run on.
void build_rom() {
    fixture_rom_reset(0x20000);
    for (uint32_t k = 4; k <= 93; k++)
        fixture_rom_poke8(COUNT_TABLE + (((93 - k) * 0x4A) >> 6), k == 93 ? 0xFF : (uint8_t)(92 - k));
    for (uint32_t i = 104; i <= 107; i++) fixture_rom_poke8(COUNT_TABLE + i, 0x7F);
    for (uint32_t i = 1000; i <= 1023; i++) fixture_rom_poke8(COUNT_TABLE + i, 0x7F);
    fixture_reset();
}

// Slots 0-109 occupied except the listed ones; work RAM past the slot table is zero.
void occupy_all_but(const std::vector<uint32_t>& free_slots) {
    for (uint32_t n = 0; n < OBJECT_SLOT_COUNT; n++) fixture_ram_write32(slot(n), 0x01AB52);
    for (uint32_t n : free_slots) fixture_ram_write32(slot(n), 0);
}

bool z_set() { return (SR & SR_Z) != 0; }

void call(uint32_t routine) {
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
}

}  // namespace

TEST(FreeSlots, FirstFreeDynamicSlot) {
    struct Case {
        std::vector<uint32_t> free_slots;
        bool found;
        uint32_t slot;
        uint16_t d0;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 94, 109}, false, 93, 0xFFFF},   // fixed and reserved slots are never handed out
        {{93}, true, 93, 0},
        {{4, 10}, true, 4, 89},
        {{10, 70}, true, 10, 83},
    };
    for (const Case& c : cases) {
        build_rom();
        occupy_all_but(c.free_slots);
        D0 = 0x12340000;
        call(FIND_FIRST);
        EXPECT_EQ(z_set(), c.found) << c.slot;
        EXPECT_EQ(A1, slot_a0(c.slot));
        EXPECT_EQ(D0 & 0xFFFF, c.d0) << c.slot;
    }
}

// A continuation tests at most the count it is given; a count of 0 returns at once.
TEST(FreeSlots, ContinuationAfterAFilledSlot) {
    build_rom();
    occupy_all_but({10, 70, 93});
    call(FIND_FIRST);
    ASSERT_EQ(A1, slot_a0(10));
    fixture_ram_write32(slot(10), 0x01AB52);
    call(FIND_NEXT);
    EXPECT_TRUE(z_set());
    EXPECT_EQ(A1, slot_a0(70));
    EXPECT_EQ(D0 & 0xFFFF, 23u);
    fixture_ram_write32(slot(70), 0x01AB52);
    call(FIND_NEXT);
    EXPECT_TRUE(z_set());
    EXPECT_EQ(A1, slot_a0(93));
    EXPECT_EQ(D0 & 0xFFFF, 0u);
    call(FIND_NEXT);
    EXPECT_FALSE(z_set());
    EXPECT_TRUE((SR & SR_N) != 0);
    EXPECT_EQ(A1, slot_a0(93)) << "nothing tested";

    // Only 4 more slots to test: slot 60 lies beyond them.
    occupy_all_but({60});
    A1 = slot_a0(50);
    D0 = 4;
    call(FIND_NEXT);
    EXPECT_FALSE(z_set());
    EXPECT_EQ(A1, slot_a0(54));
}

TEST(FreeSlots, FirstFreeSlotAfterTheCaller) {
    struct Case {
        uint32_t caller;
        std::vector<uint32_t> free_slots;
        bool found;
        uint32_t slot;
        uint16_t d0;
    };
    const Case cases[] = {
        {93, {3, 10, 94}, false, 93, 0xFFFF},   // nothing after slot 93: nothing tested
        {4, {3, 4, 60}, true, 60, 33},
        {4, {5}, true, 5, 88},
        {30, {10, 29, 30}, false, 93, 0xFFFF},  // never a slot at or before the caller
        {92, {93}, true, 93, 0},
        {50, {51, 52}, true, 51, 42},
    };
    for (const Case& c : cases) {
        build_rom();
        occupy_all_but(c.free_slots);
        A0 = slot_a0(c.caller);
        call(FIND_AFTER);
        EXPECT_EQ(z_set(), c.found) << c.caller;
        EXPECT_EQ(A1, slot_a0(c.slot)) << c.caller;
        EXPECT_EQ(D0 & 0xFF, c.d0 & 0xFFu) << c.caller;
        if (c.caller == 93) {
            EXPECT_TRUE((SR & SR_N) != 0) << "the table's negative byte";
        }
        EXPECT_EQ(A0, slot_a0(c.caller));
    }
}

// Callers outside the dynamic slots: slots 0-3 search the dynamic slots 4-93 only (never
// a fixed slot, never past slot 93); slots 94-109 get no slot, with nothing tested, even
// though the bytes past the table would let the search run past the slot table.
TEST(FreeSlots, CallersOutsideTheDynamicSlots) {
    for (uint32_t caller = 0; caller <= 3; caller++) {
        build_rom();
        occupy_all_but({1, 2, 3, 40, 95, 100});
        A0 = slot_a0(caller);
        call(FIND_AFTER);
        EXPECT_TRUE(z_set()) << caller;
        EXPECT_EQ(A1, slot_a0(40)) << caller;
        EXPECT_EQ(D0 & 0xFFFF, 53u) << caller;

        occupy_all_but({1, 2, 3, 95, 100});
        call(FIND_AFTER);
        EXPECT_FALSE(z_set()) << caller;
        EXPECT_EQ(A1, slot_a0(93)) << caller;
    }
    for (uint32_t caller = 94; caller <= 109; caller++) {
        build_rom();
        occupy_all_but({50, 100, 109});
        A0 = slot_a0(caller);
        call(FIND_AFTER);
        EXPECT_FALSE(z_set()) << caller;
        EXPECT_TRUE((SR & SR_N) != 0) << caller;
        EXPECT_EQ(A1, A0) << caller;
        EXPECT_EQ(fixture_ram_read32(slot(50)), 0u);
    }
}

// The respawn bits of the live dynamic objects are cleared (bits 0-6 kept); free slots,
// slots without an entry and slots outside 4-93 are left alone. The sparkling rings are
// finished in list order, the walk ending with the count.
TEST(RespawnReset, ReleasesLiveObjectsAndFinishesSparkles) {
    build_rom();
    struct Object {
        uint32_t slot;
        uint32_t code;
        uint32_t entry;   // respawn table entry, or none
        bool released;
    };
    const Object objects[] = {
        {4, 0x01AB52, 0, true},    {50, 0x01AB52, 1, true},  {93, 0x01AB52, 2, true},
        {20, 0, 3, false},         {2, 0x01AB52, 4, false},  {100, 0x01AB52, 5, false},
        {0, 0x01AB52, 6, false},   {94, 0x01AB52, 7, false},
    };
    for (uint32_t i = 0; i < 16; i++) fixture_ram_write8(RESPAWN_TABLE + i, 0xD5);
    for (const Object& o : objects) {
        fixture_ram_write32(slot(o.slot), o.code);
        fixture_ram_write16(slot(o.slot) + OBJ_RESPAWN_ENTRY, (RESPAWN_TABLE + o.entry) & 0xFFFF);
    }
    fixture_ram_write32(slot(30), 0x01AB52);   // live, no respawn entry

    // Count 2 with the entries 0, a, 0, b, c: a and b are finished, c is not.
    const uint16_t entries[] = {0, 0xE710, 0, 0xE720, 0xE730};
    fixture_ram_write16(RING_SPARKLE_LIST, 2);
    for (uint32_t i = 0; i < 5; i++) fixture_ram_write16(RING_SPARKLE_LIST + 2 + 2 * i, entries[i]);
    for (uint32_t a : {0x10u, 0x20u, 0x30u}) fixture_ram_write16(RING_STATUS + a, 0x0005);

    call(RESPAWN_RESET);
    for (const Object& o : objects)
        EXPECT_EQ(fixture_ram_read8(RESPAWN_TABLE + o.entry), o.released ? 0x55 : 0xD5) << o.slot;
    EXPECT_EQ(fixture_ram_read8(RESPAWN_TABLE + 8), 0xD5);
    EXPECT_EQ(fixture_ram_read32(slot(20)), 0u) << "free slots stay free";

    EXPECT_EQ(fixture_ram_read16(RING_SPARKLE_LIST), 0u);
    EXPECT_EQ(fixture_ram_read16(RING_STATUS + 0x10), 0xFFFFu);
    EXPECT_EQ(fixture_ram_read16(RING_STATUS + 0x20), 0xFFFFu);
    EXPECT_EQ(fixture_ram_read16(RING_STATUS + 0x30), 0x0005u);
    const uint16_t after[] = {0, 0, 0, 0, 0xE730};
    for (uint32_t i = 0; i < 5; i++) EXPECT_EQ(fixture_ram_read16(RING_SPARKLE_LIST + 2 + 2 * i), after[i]) << i;

    // An empty list: nothing to finish.
    fixture_ram_write16(RING_STATUS + 0x30, 0x0005);
    call(RESPAWN_RESET);
    EXPECT_EQ(fixture_ram_read16(RING_STATUS + 0x30), 0x0005u);
    EXPECT_EQ(fixture_ram_read16(RING_SPARKLE_LIST + 10), 0xE730u);
}

// A count larger than the list's live entries: the walk finishes the live entries and
// stops at the list's end instead of finishing words beyond it.
TEST(RespawnReset, SparkleCountLargerThanTheList) {
    struct Case {
        uint16_t count;
        uint16_t count_after;
    };
    for (const Case& c : {Case{5, 3}, Case{0xFFFF, 0xFFFD}, Case{63, 61}}) {
        build_rom();
        fixture_ram_write16(RING_SPARKLE_LIST, c.count);
        fixture_ram_write16(RING_SPARKLE_LIST + 2, 0xE710);           // entry 0
        fixture_ram_write16(RING_SPARKLE_LIST + 2 + 2 * 62, 0xE720);  // entry 62, the last
        fixture_ram_write16(RING_SPARKLE_LIST + 0x80, 0xE740);        // the word past the list
        fixture_ram_write16(RING_STATUS + 0x40, 0x0005);
        call(RESPAWN_RESET);
        EXPECT_EQ(fixture_ram_read16(RING_STATUS + 0x10), 0xFFFFu);
        EXPECT_EQ(fixture_ram_read16(RING_STATUS + 0x20), 0xFFFFu);
        EXPECT_EQ(fixture_ram_read16(RING_SPARKLE_LIST + 2), 0u);
        EXPECT_EQ(fixture_ram_read16(RING_SPARKLE_LIST + 2 + 2 * 62), 0u);
        EXPECT_EQ(fixture_ram_read16(RING_SPARKLE_LIST + 0x80), 0xE740u) << "past the list: untouched";
        EXPECT_EQ(fixture_ram_read16(RING_STATUS + 0x40), 0x0005u);
        EXPECT_EQ(fixture_ram_read16(RING_SPARKLE_LIST), c.count_after);
        EXPECT_EQ(A2 & 0xFFFF, (RING_SPARKLE_LIST + 0x80) & 0xFFFF) << "the walk ends after the last entry";
    }
}
