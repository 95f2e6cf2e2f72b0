// Translated code's own cost: a routine of 16 instructions with bus accesses called by JSR
// and returning by RTS (the worked example of the cycle rules), and a chain of jumps by
// address through the dispatcher. Reported as instructions per second; the game needs
// about 20,000 per 59.94 Hz frame.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/voskodemu.h"
#include "runtime/glue.h"
#include "runtime/glue_state.h"
#include "runtime/translated.h"
#include "bench/bench_dir.h"

namespace {

// The worked example: seed = 41 * seed folded into 16 bits.
uint32_t bench_random(uint32_t) {
    D1 = read32(0xFFF636); flags_move_l(D1);        charge(16);
    tst_w(D1);                                      charge(4);
    charge(10); if (!Z()) goto seeded;
    move_l(0x2A6D365B, D1);                         charge(12);
seeded:
    move_l(D1, D0);                                 charge(4);
    asl_l(2, D1);                                   charge(12);
    add_l(D0, D1);                                  charge(8);
    asl_l(3, D1);                                   charge(14);
    add_l(D0, D1);                                  charge(8);
    move_w(D1, D0);                                 charge(4);
    swap_words(D1);                                 charge(4);
    add_w(D1, D0);                                  charge(4);
    move_w(D0, D1);                                 charge(4);
    swap_words(D1);                                 charge(4);
    write32(0xFFF636, D1); flags_move_l(D1);        charge(16);
    RTS();
}

uint32_t bench_caller(uint32_t) {
    JSR(0x000104, bench_random, 18);
    RTS();
}

void set_up_machine() {
    static bool done;
    if (done) return;
    done = true;
    static VoskODEmu_Callbacks callbacks;
    static VoskODEmu_Configuration config;
    static uint16_t cartridge[0x200];
    VoskODEmu_Constant_Initialise();
    VoskODEmu_Initialise(&g_voskodemu, &config, &callbacks);
    VoskODEmu_SetCartridge(&g_voskodemu, cartridge, 0x200);
    VoskODEmu_HardReset(&g_voskodemu, true, false);
    glue_init(&g_voskodemu, nullptr, 0);
    g_cpu.A[7] = 0xFFFE00;
    g_cpu.SR = 0x2700;
}

void BM_CallRandomByJsr(benchmark::State& state) {
    set_up_machine();
    uint64_t insns = g_native_insn_count;
    for (auto _ : state) {
        g_cycle_accumulator = 0;  // stay within one frame: the bookkeeping's fast path
        s_glue.bus_watchdog_count = 0;  // the host never yields here: no runaway to watch
        recomp_call_func(bench_caller);
        benchmark::DoNotOptimize(g_cpu.D[1]);
    }
    state.counters["insns_per_second"] =
        benchmark::Counter((double)(g_native_insn_count - insns), benchmark::Counter::kIsRate);
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_CallRandomByJsr);
