// The tooling's per-frame and per-write costs: the debugger's write tap (every byte the
// game writes), the frame-history recording (once per frame), the memory-write log's
// callback outside its ranges, and an input-script tick that waits.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/voskodemu.h"
#include "tools/frame_history.h"
#include "tools/input_script.h"
#include "tools/rdb.h"
#include "tools/write_logs.h"
#include "bench/bench_dir.h"

static void BM_RdbBusTap(benchmark::State& state) {
    rdb_reset();
    rdb_add_range(0xFF0000, 0xFFFFFF);
    uint32_t a = 0xFF0000;
    for (auto _ : state) {
        rdb_bus_tap(a, static_cast<uint8_t>(a), 0);
        a = 0xFF0000 | ((a + 1) & 0xFFFF);
    }
    rdb_reset();
}
BENCHMARK(BM_RdbBusTap);

static void BM_RecordFrame(benchmark::State& state) {
    uint32_t f = 0;
    for (auto _ : state) cmd_server_record_frame(f++);
}
BENCHMARK(BM_RecordFrame);

static void BM_MemWriteLogOutsideRanges(benchmark::State& state) {
    uint32_t lo[32], hi[32];
    for (int i = 0; i < 32; i++) lo[i] = hi[i] = 0xFF0000 + 2 * static_cast<uint32_t>(i);
    std::string path = bench_dir() + "mem_write_log.txt";
    cmd_server_mem_write_log_start_ranges(lo, hi, 32, 0, path.c_str());
    for (auto _ : state) mem_write_log_callback(0xFFF600, 1, 0);
    std::remove(path.c_str());
}
BENCHMARK(BM_MemWriteLogOutsideRanges);

static void BM_InputScriptTickWhileWaiting(benchmark::State& state) {
    std::string path = bench_dir() + "script.txt";
    FILE* f = fopen(path.c_str(), "w");
    fputs("HOLD START\nWAIT 100000000\nEXIT 0\n", f);
    fclose(f);
    input_script_load(path.c_str());
    uint64_t frame = 1;
    for (auto _ : state) input_script_tick(frame++, nullptr, nullptr, nullptr, nullptr, nullptr);
    std::remove(path.c_str());
}
BENCHMARK(BM_InputScriptTickWhileWaiting);
