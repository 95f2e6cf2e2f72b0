// The object primitives: moves with and without gravity and reversed gravity, deletion,
// and display into the eight priority lists with a full list spilling into the next.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/objects/ram.h"
#include "runtime/translated.h"
#include "tests/game/objects/object_slots.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t MOVE_GRAVITY = 0x01AB32;
constexpr uint32_t MOVE = 0x01AB52;
constexpr uint32_t MOVE_GRAVITY_REVERSIBLE = 0x01AB6C;
constexpr uint32_t MOVE_REVERSIBLE = 0x01AB94;
constexpr uint32_t DELETE = 0x01ABB6;
constexpr uint32_t CLEAR_SLOT = 0x01ABB8;
constexpr uint32_t DISPLAY = 0x01ABC6;

uint32_t list_address(uint32_t list) { return SPRITE_PRIORITY_LISTS + 0x80 * list; }

void reset_machine() {
    fixture_rom_reset(0x1000);
    fixture_reset();
}

// Fills a display list with `count` entries (slot words 0xC000 + i).
void fill_list(uint32_t list, uint32_t count) {
    fixture_ram_write16(list_address(list), (uint16_t)(2 * count));
    for (uint32_t i = 0; i < count; i++) fixture_ram_write16(list_address(list) + 2 + 2 * i, (uint16_t)(0xC000 + i));
}

}  // namespace

TEST(ObjectMove, VelocityGravityAndReversedGravity) {
    struct Case {
        const char* what;
        uint32_t routine;
        uint8_t reversed;
        uint32_t x, y;
        uint16_t xvel, yvel;
        uint32_t x_after, y_after;
        uint16_t yvel_after;
    };
    const Case cases[] = {
        {"plain move", MOVE, 0, 0x00100000, 0x00200000, 0x0180, 0xFF00, 0x00118000, 0x001F0000, 0xFF00},
        {"xvel -1 is 0x100 of the 16.16 long", MOVE, 0, 0x00100000, 0x00200000, 0xFFFF, 0x0000, 0x000FFF00, 0x00200000, 0x0000},
        {"x wraps modulo 2^32", MOVE, 0, 0xFFFFFF00, 0, 0x0002, 0, 0x00000100, 0, 0},
        {"gravity from rest: no y step, yvel 0x38", MOVE_GRAVITY, 0, 0x00100000, 0x00200000, 0, 0, 0x00100000, 0x00200000, 0x0038},
        {"gravity steps by the old yvel", MOVE_GRAVITY, 0, 0, 0x00200000, 0, 0x0100, 0, 0x00210000, 0x0138},
        {"gravity wraps yvel", MOVE_GRAVITY, 0, 0, 0, 0, 0x7FF0, 0, 0x007FF000, 0x8028},
        {"reversed, flag clear: plain move", MOVE_REVERSIBLE, 0, 0, 0x00200000, 0x0100, 0x0100, 0x00010000, 0x00210000, 0x0100},
        {"reversed: y goes up", MOVE_REVERSIBLE, 1, 0, 0x00200000, 0x0100, 0x0100, 0x00010000, 0x001F0000, 0x0100},
        {"reversed: -0x8000 negates to itself", MOVE_REVERSIBLE, 1, 0, 0x00900000, 0, 0x8000, 0, 0x00100000, 0x8000},
        {"reversed gravity, flag clear", MOVE_GRAVITY_REVERSIBLE, 0, 0, 0x00200000, 0, 0x0100, 0, 0x00210000, 0x0138},
        {"reversed gravity: up by the old yvel", MOVE_GRAVITY_REVERSIBLE, 0xFF, 0, 0x00200000, 0x0100, 0x0100, 0x00010000, 0x001F0000, 0x0138},
    };
    for (const Case& c : cases) {
        reset_machine();
        fixture_ram_write8(REVERSE_GRAVITY, c.reversed);
        uint32_t s = slot(7);
        fixture_ram_write32(s + OBJ_X, c.x);
        fixture_ram_write32(s + OBJ_Y, c.y);
        fixture_ram_write16(s + OBJ_XVEL, c.xvel);
        fixture_ram_write16(s + OBJ_YVEL, c.yvel);
        A0 = slot_a0(7);
        fixture_call_result r = fixture_call(c.routine);
        EXPECT_EQ(A7, r.a7_before) << c.what;
        EXPECT_EQ(fixture_ram_read32(s + OBJ_X), c.x_after) << c.what;
        EXPECT_EQ(fixture_ram_read32(s + OBJ_Y), c.y_after) << c.what;
        EXPECT_EQ(fixture_ram_read16(s + OBJ_YVEL), c.yvel_after) << c.what;
        EXPECT_EQ(fixture_ram_read16(s + OBJ_XVEL), c.xvel) << c.what;
        EXPECT_EQ(A0, slot_a0(7)) << c.what;
    }
}

// Delete clears all 74 bytes of the object's slot and nothing around it; the clear entry
// clears any block at A1.
TEST(ObjectDelete, ClearsExactlyTheSlot) {
    struct Case {
        uint32_t routine;
        uint32_t block;
    };
    const Case cases[] = {
        {DELETE, slot(12)},
        {DELETE, slot(109)},
        {CLEAR_SLOT, 0xFFE002},   // any 74-byte block
    };
    for (const Case& c : cases) {
        reset_machine();
        for (uint32_t a = c.block - 8; a < c.block + OBJECT_SLOT_SIZE + 8; a++) fixture_ram_write8(a, 0xA5);
        if (c.routine == DELETE) A0 = 0xFFFF0000u | (c.block & 0xFFFF);
        else A1 = c.block;
        D0 = 0x12345678;
        fixture_call_result r = fixture_call(c.routine);
        EXPECT_EQ(A7, r.a7_before);
        for (uint32_t i = 0; i < OBJECT_SLOT_SIZE; i++) EXPECT_EQ(fixture_ram_read8(c.block + i), 0) << i;
        for (uint32_t i = 1; i <= 8; i++) {
            EXPECT_EQ(fixture_ram_read8(c.block - i), 0xA5);
            EXPECT_EQ(fixture_ram_read8(c.block + OBJECT_SLOT_SIZE - 1 + i), 0xA5);
        }
        EXPECT_EQ(A1 & 0xFFFFFF, (c.block + OBJECT_SLOT_SIZE) & 0xFFFFFF);
        EXPECT_EQ(D0, 0x0000FFFFu);
        EXPECT_EQ(D1, 0u);
    }
}

// Display appends the slot word to the list of its priority; a full list (63 entries)
// spills into the next; the object is dropped when every list to the last is full.
TEST(ObjectDisplay, PriorityListsAndSpill) {
    struct Case {
        const char* what;
        uint16_t priority;
        std::vector<std::pair<uint32_t, uint32_t>> prefill;   // list, entries
        int list;                                              // -1: dropped
        uint32_t index;                                        // entry index in that list
    };
    const Case cases[] = {
        {"empty list 0", 0x000, {}, 0, 0},
        {"list 5 with 3 entries", 0x280, {{5, 3}}, 5, 3},
        {"list 2 full, list 3 with 5", 0x100, {{2, 63}, {3, 5}}, 3, 5},
        {"lists 2 and 3 full", 0x100, {{2, 63}, {3, 63}}, 4, 0},
        {"list 7 with 62 entries takes the last", 0x380, {{7, 62}}, 7, 62},
        {"lists 6 and 7 full", 0x300, {{6, 63}, {7, 63}}, -1, 0},
        {"list 7 full", 0x380, {{7, 63}}, -1, 0},
    };
    for (const Case& c : cases) {
        reset_machine();
        for (const auto& p : c.prefill) fill_list(p.first, p.second);
        uint32_t s = slot(33);
        fixture_ram_write16(s + OBJ_PRIORITY, c.priority);
        uint8_t before[0x400];
        for (uint32_t i = 0; i < 0x400; i++) before[i] = fixture_ram_read8(SPRITE_PRIORITY_LISTS + i);
        A0 = slot_a0(33);
        fixture_call_result r = fixture_call(DISPLAY);
        EXPECT_EQ(A7, r.a7_before) << c.what;
        for (uint32_t i = 0; i < 0x400; i++) {
            uint32_t a = SPRITE_PRIORITY_LISTS + i;
            uint32_t expected = before[i];
            if (c.list >= 0) {
                uint32_t fill_word = list_address((uint32_t)c.list);
                uint32_t entry = fill_word + 2 + 2 * c.index;
                if (a == fill_word + 1) expected = (uint8_t)(2 * c.index + 2);
                if (a == entry) expected = (s >> 8) & 0xFF;
                if (a == entry + 1) expected = s & 0xFF;
            }
            EXPECT_EQ(fixture_ram_read8(a), expected) << c.what << " at " << std::hex << a;
        }
    }
}

// The same object displayed twice is queued twice; delete leaves a queued entry alone.
TEST(ObjectDisplay, NoDuplicateCheckAndDeleteKeepsTheEntry) {
    reset_machine();
    fixture_ram_write16(slot(40) + OBJ_PRIORITY, 0x180);
    A0 = slot_a0(40);
    fixture_call(DISPLAY);
    fixture_call(DISPLAY);
    fixture_call(DELETE);
    EXPECT_EQ(fixture_ram_read16(list_address(3)), 4u);
    EXPECT_EQ(fixture_ram_read16(list_address(3) + 2), slot(40) & 0xFFFF);
    EXPECT_EQ(fixture_ram_read16(list_address(3) + 4), slot(40) & 0xFFFF);
    EXPECT_EQ(fixture_ram_read32(slot(40)), 0u);
}

// A priority outside 0x000-0x380 is the caller's fault and keeps the game's behaviour:
// the list address lies wherever the offset points in work RAM (0x400: the first slot's
// code long is taken as a fill word and an entry).
TEST(ObjectDisplay, PriorityOutsideTheListsWritesWhereItPoints) {
    reset_machine();
    fixture_ram_write16(slot(20) + OBJ_PRIORITY, 0x400);
    A0 = slot_a0(20);
    fixture_call_result r = fixture_call(DISPLAY);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(fixture_ram_read16(OBJECT_SLOTS), 2u);
    EXPECT_EQ(fixture_ram_read16(OBJECT_SLOTS + 2), slot(20) & 0xFFFF);
    for (uint32_t list = 0; list < 8; list++) EXPECT_EQ(fixture_ram_read16(list_address(list)), 0u);
}
