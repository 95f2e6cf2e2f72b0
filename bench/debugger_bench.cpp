// Per-frame and per-block costs of the debugging aids: the watchpoint check that every
// poll of the command server runs, the block hook when no break or step applies, and the
// largest page of the write-trace dump formatting.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "tools/rdb.h"
#include "tools/tool_commands.h"
#include "bench/bench_dir.h"

static void BM_WatchpointCheckIdle(benchmark::State& state) {
    watchpoints_clear();
    for (auto _ : state) watchpoints_check();
}
BENCHMARK(BM_WatchpointCheckIdle);

static void BM_BlockHookWithoutBreak(benchmark::State& state) {
    rdb_break_clear_all();
    for (int i = 0; i < RDB_MAX_BREAKS; i++) rdb_break_add(0x100000 + 2 * static_cast<uint32_t>(i));
    uint32_t block = 0x001000;
    for (auto _ : state) {
        rdb_on_block_slow(block);
        block = (block + 6) & 0xFFFFF;
    }
    rdb_break_clear_all();
}
BENCHMARK(BM_BlockHookWithoutBreak);

static void BM_FormatTracePage(benchmark::State& state) {
    rdb_reset();
    rdb_add_range(0xFF0000, 0xFFFFFF);
    for (uint32_t i = 0; i < 200000; i++) rdb_bus_tap(0xFF0000 | (i & 0xFFFF), static_cast<uint8_t>(i), 0);
    char* buf = static_cast<char*>(malloc(200000 * 160));
    for (auto _ : state) {
        rdb_snapshot_begin();
        size_t len = 0;
        for (uint32_t i = 0; i < rdb_snapshot_count(); i++)
            len += static_cast<size_t>(rdb_format_entry(i, buf + len, 160));
        rdb_snapshot_end();
        benchmark::DoNotOptimize(len);
    }
    free(buf);
    rdb_reset();
}
BENCHMARK(BM_FormatTracePage)->Unit(benchmark::kMillisecond);
