// Dispatches per second: the generated table's binary search against the exact-match
// linear scan, on the program's own table and on a table the size of the full game's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "runtime/dispatch.h"
#include "bench/bench_dir.h"

namespace {

uint32_t bench_routine(uint32_t v) { return v; }

const uint32_t kFullGameRoutines = 30447;

// A table of the full game's size: ascending even addresses with uneven gaps, ended by
// the terminator.
const std::vector<dispatch_entry>& full_size_table() {
    static std::vector<dispatch_entry> table;
    if (table.empty()) {
        std::mt19937 rng(1234);
        uint32_t a = 0;
        for (uint32_t i = 0; i < kFullGameRoutines; i++) {
            table.push_back({a, bench_routine});
            a += 2 + 2 * (rng() % 60);
        }
        table.push_back({0, nullptr});
    }
    return table;
}

// Addresses to look up: entries of the table in a shuffled order.
std::vector<uint32_t> targets(const dispatch_entry* table, uint32_t count) {
    std::vector<uint32_t> t;
    for (uint32_t i = 0; i < count; i++) t.push_back(table[i].addr);
    std::shuffle(t.begin(), t.end(), std::mt19937(99));
    return t;
}

template <recomp_func (*Lookup)(const dispatch_entry*, uint32_t, uint32_t)>
void run_lookups(benchmark::State& state, const dispatch_entry* table, uint32_t count) {
    if (count == 0) {
        state.SkipWithError("the table holds no routines");
        return;
    }
    std::vector<uint32_t> t = targets(table, count);
    size_t i = 0;
    for (auto _ : state) {
        recomp_func f = Lookup(table, count, t[i]);
        benchmark::DoNotOptimize(f);
        if (++i == t.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FullSizeTable_Generated(benchmark::State& state) {
    const std::vector<dispatch_entry>& t = full_size_table();
    run_lookups<recomp_lookup_in>(state, t.data(), kFullGameRoutines);
}

void BM_FullSizeTable_LinearScan(benchmark::State& state) {
    const std::vector<dispatch_entry>& t = full_size_table();
    run_lookups<recomp_lookup_linear_in>(state, t.data(), kFullGameRoutines);
}

void BM_ProgramTable_Generated(benchmark::State& state) {
    run_lookups<recomp_lookup_in>(state, game_dispatch_table(), game_dispatch_table_size());
}

void BM_ProgramTable_LinearScan(benchmark::State& state) {
    run_lookups<recomp_lookup_linear_in>(state, game_dispatch_table(), game_dispatch_table_size());
}

}  // namespace

BENCHMARK(BM_FullSizeTable_Generated);
BENCHMARK(BM_FullSizeTable_LinearScan);
BENCHMARK(BM_ProgramTable_Generated);
BENCHMARK(BM_ProgramTable_LinearScan);
