// Test object routines beside the program's: the program's dispatch table with routines of
// a test added at addresses the game leaves free (a superset, so the other tests of the
// executable still see the program's routines). Each caller keeps its own table.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "runtime/dispatch.h"

inline void install_test_routines(std::vector<dispatch_entry>& table, std::initializer_list<dispatch_entry> added) {
    if (table.empty()) {
        const dispatch_entry* program = game_dispatch_table();
        table.assign(program, program + game_dispatch_table_size());
        table.insert(table.end(), added.begin(), added.end());
        std::sort(table.begin(), table.end(),
                  [](const dispatch_entry& a, const dispatch_entry& b) { return a.addr < b.addr; });
        table.push_back({0, nullptr});
    }
    recomp_set_dispatch_table(table.data(), (uint32_t)table.size() - 1);
}
