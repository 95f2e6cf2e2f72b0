// Shared by the tests of the framework's object life cycle (deletion and despawn windows,
// child endings, player queries, movers, homing, music objects, combined routines,
// continuations): a machine on a synthetic image, object slots, the display lists and
// the touch list, and test routines beside the program's in the dispatch table.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "game/objects/ram.h"
#include "runtime/translated.h"
#include "tests/game/objects/object_slots.h"
#include "tests/support/fixture.h"

namespace life {

constexpr uint32_t DELETE_ROUTINE = 0x01ABB6;
constexpr uint32_t TOUCH_ROUTINE = 0x01040C;
constexpr uint16_t PRIORITY = 0x180;   // display list 3

// The touch-list routine belongs to the collision layer. While the program has none, the
// tests stand in for it with a routine that does what the collision layer specifies: add
// the low word of A0 to the touch list when it holds fewer than 63 entries.
inline uint32_t touch_stand_in(uint32_t) {
    uint32_t count = read16(TOUCH_LIST);
    if (count < 0x7E) {
        write16(TOUCH_LIST, count + 2);
        write16(TOUCH_LIST + count + 2, A0);
    }
    return recomp_rts();
}

// The program's table plus `added` (and the touch stand-in while the program lacks the
// touch routine). Each caller keeps its own table.
inline void install(std::vector<dispatch_entry>& table, std::initializer_list<dispatch_entry> added = {}) {
    if (table.empty()) {
        const dispatch_entry* program = game_dispatch_table();
        uint32_t count = game_dispatch_table_size();
        table.assign(program, program + count);
        if (!recomp_lookup_in(program, count, TOUCH_ROUTINE)) table.push_back({TOUCH_ROUTINE, touch_stand_in});
        table.insert(table.end(), added.begin(), added.end());
        std::sort(table.begin(), table.end(),
                  [](const dispatch_entry& a, const dispatch_entry& b) { return a.addr < b.addr; });
        table.push_back({0, nullptr});
    }
    recomp_set_dispatch_table(table.data(), (uint32_t)table.size() - 1);
}

// The program's own table again (other tests of the executable expect it).
inline void restore_program_table() { recomp_set_dispatch_table(game_dispatch_table(), game_dispatch_table_size()); }

// Machine start after the image is built: no vertical blank in the middle of a test.
inline void start_machine() {
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
}

inline uint16_t slot_word(uint32_t n) { return (uint16_t)(slot(n) & 0xFFFF); }

// An object in slot n: code, priority 0x180, a position in pixels.
inline void put_object(uint32_t n, uint32_t code, uint16_t x = 0x200, uint16_t y = 0x100) {
    fixture_ram_write32(slot(n) + OBJ_CODE, code);
    fixture_ram_write16(slot(n) + OBJ_PRIORITY, PRIORITY);
    fixture_ram_write16(slot(n) + OBJ_X, x);
    fixture_ram_write16(slot(n) + OBJ_Y, y);
}

inline bool in_list(uint32_t list_address, uint32_t n) {
    uint32_t fill = fixture_ram_read16(list_address);
    for (uint32_t i = 2; i <= fill && i < 0x80; i += 2)
        if (fixture_ram_read16(list_address + i) == slot_word(n)) return true;
    return false;
}
inline bool displayed(uint32_t n) { return in_list(SPRITE_PRIORITY_LISTS + PRIORITY, n); }
inline bool touched(uint32_t n) { return in_list(TOUCH_LIST, n); }
inline void clear_lists() {
    fixture_ram_write16(SPRITE_PRIORITY_LISTS + PRIORITY, 0);
    fixture_ram_write16(TOUCH_LIST, 0);
}

// Runs the routine at `address` on slot n as an object's routine is run; A7 must balance.
inline fixture_call_result run_on(uint32_t address, uint32_t n) {
    A0 = slot_a0(n);
    fixture_call_result r = fixture_call(address);
    EXPECT_EQ(A7, r.a7_before) << std::hex << "routine " << address;
    EXPECT_EQ(A0, slot_a0(n)) << std::hex << "routine " << address;
    return r;
}

// One pass of the object run over all slots (the lead character's routine byte 0, so
// every slot runs); A7 must balance.
inline void object_pass() {
    fixture_call_result r = fixture_call(0x01AADA);
    EXPECT_EQ(A7, r.a7_before) << "object pass";
    EXPECT_EQ(r.unwound, 0) << "object pass";
}

}  // namespace life
