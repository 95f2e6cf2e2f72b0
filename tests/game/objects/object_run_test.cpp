// The object run on synthetic slot tables: which slots are called or only displayed for
// each mode, what an object routine sees (A0, D7, its return address), objects created
// during the run, frozen objects, and code pointers without a routine.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/objects/ram.h"
#include "runtime/translated.h"
#include "tests/game/objects/object_slots.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t OBJECT_RUN = 0x01AADA;
constexpr uint32_t MOVE = 0x01AB52;

// Test object routines, registered beside the program's routines at addresses the game
// leaves free.
constexpr uint32_t RECORDER = 0x3F0000;       // records the call
constexpr uint32_t SPAWN_ABOVE = 0x3F0010;    // records, then creates a recorder 3 slots higher
constexpr uint32_t SPAWN_BELOW = 0x3F0020;    // records, then creates a recorder 3 slots lower
constexpr uint32_t NO_ROUTINE = 0x3E0000;     // no routine at all

struct Call {
    uint32_t a0;
    uint32_t d7;
    uint32_t return_address;
    uint32_t code;
};
std::vector<Call> s_calls;

uint32_t record(uint32_t code) {
    s_calls.push_back({A0, D7, read32(A7), code});
    return 0;
}
uint32_t test_recorder(uint32_t) { return record(RECORDER); }
uint32_t test_spawn_above(uint32_t) {
    record(SPAWN_ABOVE);
    write32(A0 + 3 * OBJECT_SLOT_SIZE, RECORDER);
    return 0;
}
uint32_t test_spawn_below(uint32_t) {
    record(SPAWN_BELOW);
    write32(A0 - 3 * OBJECT_SLOT_SIZE, RECORDER);
    return 0;
}

// The program's dispatch table with the test routines added (a superset of it, so the
// other tests of this executable see the program's routines unchanged).
void install_test_routines() {
    static std::vector<dispatch_entry> table;
    if (table.empty()) {
        const dispatch_entry* program = game_dispatch_table();
        table.assign(program, program + game_dispatch_table_size());
        table.push_back({RECORDER, test_recorder});
        table.push_back({SPAWN_ABOVE, test_spawn_above});
        table.push_back({SPAWN_BELOW, test_spawn_below});
        std::sort(table.begin(), table.end(),
                  [](const dispatch_entry& a, const dispatch_entry& b) { return a.addr < b.addr; });
        table.push_back({0, nullptr});
    }
    recomp_set_dispatch_table(table.data(), (uint32_t)table.size() - 1);
}

uint32_t list_fill(uint32_t list) { return fixture_ram_read16(SPRITE_PRIORITY_LISTS + 0x80 * list); }
uint32_t list_entry(uint32_t list, uint32_t i) {
    return fixture_ram_read16(SPRITE_PRIORITY_LISTS + 0x80 * list + 2 + 2 * i);
}

void reset_machine() {
    fixture_rom_reset(0x1000);
    fixture_reset();
    install_test_routines();
    s_calls.clear();
}

void put_object(uint32_t n, uint32_t code, bool on_screen, uint16_t priority = 0x100) {
    fixture_ram_write32(slot(n) + OBJ_CODE, code);
    fixture_ram_write8(slot(n) + OBJ_RENDER_FLAGS, on_screen ? 0x84 : 0x04);
    fixture_ram_write16(slot(n) + OBJ_PRIORITY, priority);
}

std::vector<uint32_t> called_slots() {
    std::vector<uint32_t> out;
    for (const Call& c : s_calls) out.push_back(((c.a0 & 0xFFFF) - (slot(0) & 0xFFFF)) / OBJECT_SLOT_SIZE);
    return out;
}

}  // namespace

// Which slots run and which are only displayed, by the lead character's routine byte and
// the split-screen flag.
TEST(ObjectRun, FullOrRestrictedRunByTheLeadCharactersRoutine) {
    struct Case {
        uint16_t split;
        uint8_t routine;
        bool restricted;
    };
    const Case cases[] = {
        {0, 0x00, false}, {0, 0x02, false}, {0, 0x04, false}, {0, 0x05, false},
        {0, 0x06, true},  {0, 0x08, true},  {0, 0x0A, true},  {0, 0x0C, false},
        {0, 0x0E, true},  {0, 0xFF, true},  {1, 0x06, false}, {1, 0x0E, false},
    };
    const uint32_t recorded[] = {0, 2, 3, 4, 60, 93, 94, 109};
    for (const Case& c : cases) {
        reset_machine();
        fixture_ram_write16(SPLIT_SCREEN, c.split);
        for (uint32_t n : recorded) put_object(n, RECORDER, n == 60 || n == 93);
        fixture_ram_write8(PLAYER_1 + OBJ_ROUTINE, c.routine);
        // Slot 50 moves, on screen; slot 95 moves too (a reserved slot).
        put_object(50, MOVE, true, 0x080);
        put_object(95, MOVE, false);
        for (uint32_t n : {50u, 95u}) {
            fixture_ram_write32(slot(n) + OBJ_X, 0x01000000);
            fixture_ram_write16(slot(n) + OBJ_XVEL, 0x0100);
        }
        fixture_call_result r = fixture_call(OBJECT_RUN);
        EXPECT_EQ(A7, r.a7_before);
        SCOPED_TRACE(testing::Message() << "split " << c.split << " routine " << (int)c.routine);

        std::vector<uint32_t> expected_calls =
            c.restricted ? std::vector<uint32_t>{0, 2, 3, 94, 109} : std::vector<uint32_t>{0, 2, 3, 4, 60, 93, 94, 109};
        EXPECT_EQ(called_slots(), expected_calls);
        EXPECT_EQ(fixture_ram_read32(slot(95) + OBJ_X), 0x01010000u) << "slot 95 moves in every run";
        EXPECT_EQ(fixture_ram_read32(slot(50) + OBJ_X), c.restricted ? 0x01000000u : 0x01010000u);
        if (c.restricted) {
            // Only the on-screen objects of slots 4-93 are displayed, in slot order; slot 4
            // (off screen) and the reserved slots are not.
            EXPECT_EQ(list_fill(1), 2u);
            EXPECT_EQ(list_entry(1, 0), slot(50) & 0xFFFF);
            EXPECT_EQ(list_fill(2), 4u);
            EXPECT_EQ(list_entry(2, 0), slot(60) & 0xFFFF);
            EXPECT_EQ(list_entry(2, 1), slot(93) & 0xFFFF);
        } else {
            EXPECT_EQ(list_fill(1), 0u);
            EXPECT_EQ(list_fill(2), 0u);
        }
    }
}

// Every object routine is called with A0 = its slot (the sign-extended short address),
// the return address 0x01AB04 and D7 = the slots still to run in its group.
TEST(ObjectRun, WhatAnObjectRoutineSees) {
    struct Case {
        uint8_t routine;
        std::vector<std::pair<uint32_t, uint32_t>> slot_d7;
    };
    const Case cases[] = {
        {0x02, {{0, 109}, {3, 106}, {4, 105}, {93, 16}, {94, 15}, {109, 0}}},
        {0x06, {{0, 3}, {3, 0}, {94, 15}, {109, 0}}},
    };
    for (const Case& c : cases) {
        reset_machine();
        for (uint32_t n : {0u, 3u, 4u, 93u, 94u, 109u}) put_object(n, RECORDER, false);
        fixture_ram_write8(PLAYER_1 + OBJ_ROUTINE, c.routine);
        D7 = 0x12340000;
        fixture_call_result r = fixture_call(OBJECT_RUN);
        EXPECT_EQ(A7, r.a7_before);
        ASSERT_EQ(s_calls.size(), c.slot_d7.size()) << (int)c.routine;
        for (size_t i = 0; i < s_calls.size(); i++) {
            EXPECT_EQ(s_calls[i].a0, slot_a0(c.slot_d7[i].first));
            EXPECT_EQ(s_calls[i].d7 & 0xFFFF, c.slot_d7[i].second) << "slot " << c.slot_d7[i].first;
            EXPECT_EQ(s_calls[i].return_address, 0x01AB04u);
        }
        EXPECT_EQ(A0, slot_a0(110)) << "A0 ends past the last slot";
    }
}

TEST(ObjectRun, FrozenObjectsNeitherRunNorDisplay) {
    for (uint8_t routine : {0x02, 0x06}) {
        reset_machine();
        fixture_ram_write8(OBJECTS_FROZEN, 1);
        fixture_ram_write8(PLAYER_1 + OBJ_ROUTINE, routine);
        for (uint32_t n : {0u, 10u, 60u, 100u}) put_object(n, RECORDER, true);
        A0 = 0x00ABCDEF;
        fixture_call_result r = fixture_call(OBJECT_RUN);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_TRUE(s_calls.empty());
        for (uint32_t list = 0; list < 8; list++) EXPECT_EQ(list_fill(list), 0u);
        EXPECT_EQ(A0, 0x00ABCDEFu) << "returns before choosing a run";
    }
}

// An object created above the running slot runs in the same frame; one created below runs
// first in the next frame.
TEST(ObjectRun, ObjectsCreatedDuringTheRun) {
    reset_machine();
    put_object(10, SPAWN_ABOVE, false);
    put_object(20, SPAWN_BELOW, false);
    fixture_call(OBJECT_RUN);
    EXPECT_EQ(called_slots(), (std::vector<uint32_t>{10, 13, 20}));
    EXPECT_EQ(s_calls[1].code, RECORDER);
    EXPECT_EQ(s_calls[1].a0, slot_a0(13));

    s_calls.clear();
    fixture_call(OBJECT_RUN);
    EXPECT_EQ(called_slots(), (std::vector<uint32_t>{10, 13, 17, 20}));
}

// A code pointer without a routine is a logged dispatch miss; the run goes on with the
// next slot and the stack balances.
TEST(ObjectRun, CodePointerWithoutARoutineIsAMiss) {
    reset_machine();
    put_object(5, NO_ROUTINE, false);
    put_object(6, RECORDER, false);
    uint32_t misses = g_miss_count_any;
    fixture_call_result r = fixture_call(OBJECT_RUN);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(g_miss_count_any, misses + 1);
    EXPECT_EQ(g_miss_last_addr, NO_ROUTINE);
    EXPECT_EQ(called_slots(), (std::vector<uint32_t>{6}));
}
