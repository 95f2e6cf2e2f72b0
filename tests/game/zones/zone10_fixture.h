// Zone 10 tests: the swing step (0x0465D6) stood in by a test routine that records its
// limit and step and answers a chosen offset, installed over the program's table.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "runtime/cpu.h"
#include "runtime/dispatch.h"

namespace zone10 {

constexpr uint32_t SWING_STEP = 0x0465D6;

inline uint32_t s_swing_d0, s_swing_d1, s_swing_calls, s_swing_answer;
inline uint32_t swing_stand_in(uint32_t) {
    s_swing_d0 = g_cpu.D[0];
    s_swing_d1 = g_cpu.D[1];
    s_swing_calls++;
    g_cpu.D[0] = s_swing_answer;
    return 0;
}

// A test whose swing step is the stand-in; the program's table is given back after it.
class SwingStoodIn : public ::testing::Test {
protected:
    void SetUp() override {
        static std::vector<dispatch_entry> table;
        if (table.empty()) {
            const dispatch_entry* program = game_dispatch_table();
            for (uint32_t i = 0; i < game_dispatch_table_size(); i++)
                if (program[i].addr != SWING_STEP) table.push_back(program[i]);
            table.push_back({SWING_STEP, swing_stand_in});
            std::sort(table.begin(), table.end(),
                      [](const dispatch_entry& a, const dispatch_entry& b) { return a.addr < b.addr; });
            table.push_back({0, nullptr});
        }
        recomp_set_dispatch_table(table.data(), (uint32_t)table.size() - 1);
        s_swing_calls = 0;
        s_swing_answer = 0xFFFD;
    }
    void TearDown() override { recomp_set_dispatch_table(game_dispatch_table(), game_dispatch_table_size()); }
};

}  // namespace zone10
