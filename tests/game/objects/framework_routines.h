// Test routines for the framework-library tests: the program's dispatch table with routines
// of a test added at addresses the game leaves free, or put in place of the program's
// routine at an address (a terrain probe, a sound call or a character's routine whose
// effect the test chooses). Each test hands the program's own table back when it ends, so
// the other tests of the executable see it unchanged.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "runtime/dispatch.h"

inline void install_framework_routines(std::vector<dispatch_entry>& table,
                                       std::initializer_list<dispatch_entry> routines) {
    table.clear();
    const dispatch_entry* program = game_dispatch_table();
    for (uint32_t i = 0; i < game_dispatch_table_size(); i++) {
        bool replaced = false;
        for (const dispatch_entry& r : routines) replaced = replaced || r.addr == program[i].addr;
        if (!replaced) table.push_back(program[i]);
    }
    table.insert(table.end(), routines.begin(), routines.end());
    std::sort(table.begin(), table.end(), [](const dispatch_entry& a, const dispatch_entry& b) { return a.addr < b.addr; });
    table.push_back({0, nullptr});
    recomp_set_dispatch_table(table.data(), (uint32_t)table.size() - 1);
}

inline void restore_program_routines() { recomp_set_dispatch_table(game_dispatch_table(), game_dispatch_table_size()); }
