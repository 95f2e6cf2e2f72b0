// The system services' own cost: the arctangent and the pad read called as the game calls
// them, and a whole boot of a small synthetic image through the reset chain into the main
// loop, frame by frame with the core (the boot clears all of work RAM twice).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "core/voskodemu.h"
#include "game/system/ram.h"
#include "runtime/glue.h"
#include "runtime/glue_state.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"
#include "bench/bench_dir.h"

// The routines called directly.
uint32_t func_0010AE(uint32_t);
uint32_t func_0010DE(uint32_t);
uint32_t func_001FE4(uint32_t);

namespace {

void poke8(uint32_t a, uint8_t v) { fixture_rom_poke8(a, v); }
void poke16(uint32_t a, uint16_t v) { fixture_rom_poke16(a, v); }
void poke32(uint32_t a, uint32_t v) { fixture_rom_poke32(a, v); }

// Start-up table, mode table (every mode waits for vertical blank), arctangent table,
// VDP register table and two empty LZ streams for the sound driver.
void build_rom() {
    fixture_rom_reset(0x100000);
    poke32(0x000000, 0x00FFFE00);
    poke16(0x000298, 0x8000);
    poke16(0x00029A, 0x3FFF);
    poke16(0x00029C, 0x0100);
    const uint32_t ports[5] = {0xA00000, 0xA11100, 0xA11200, 0xC00000, 0xC00004};
    for (int i = 0; i < 5; i++) poke32(0x00029E + 4 * i, ports[i]);
    const uint8_t regs[24] = {0x04, 0x14, 0x30, 0x3C, 0x07, 0x6C, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00,
                              0x81, 0x37, 0x00, 0x01, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x80};
    for (int i = 0; i < 24; i++) poke8(0x0002B2 + i, regs[i]);
    poke32(0x0002CA, 0x40000080);
    poke8(0x0002CE, 0xF3);
    poke8(0x0002CF, 0x18);
    poke8(0x0002D0, 0xFE);
    poke32(0x0002F4, 0x81048F02);
    poke32(0x0002F8, 0xC0000000);
    poke32(0x0002FC, 0x40000010);
    for (int i = 0; i < 21; i++) poke32(0x0004C6 + 4 * i, 0x001D18);
    const uint16_t vdp[19] = {0x8004, 0x8174, 0x8230, 0x8328, 0x8407, 0x857C, 0x8600, 0x8700, 0x8800, 0x8900,
                              0x8A00, 0x8B00, 0x8C81, 0x8D3F, 0x8E00, 0x8F02, 0x9001, 0x9100, 0x9200};
    for (int i = 0; i < 19; i++) poke16(0x0011A4 + 2 * i, vdp[i]);
    for (int i = 0; i <= 256; i++) poke8(0x002040 + i, (uint8_t)(i / 8));
    const uint8_t end_stream[5] = {0x02, 0x00, 0x00, 0x00, 0x00};
    for (int i = 0; i < 5; i++) {
        poke8(0x0F6960 + i, end_stream[i]);
        poke8(0x0F7760 + i, end_stream[i]);
    }
}

void reset_machine() {
    static bool built;
    if (!built) {
        build_rom();
        built = true;
    }
    fixture_reset();
}

void run_frame() {
    glue_reset_frame_sync();
    glue_run_game_frame();
    VoskODEmu_Iterate(&g_voskodemu);
    glue_service_vblank();
    glue_end_of_wall_frame();
}

void BM_Arctangent(benchmark::State& state) {
    reset_machine();
    int16_t x = -300;
    for (auto _ : state) {
        g_cycle_accumulator = 0;  // stay within one frame: no vertical-blank service
        s_glue.bus_watchdog_count = 0;  // the host never yields here
        D1 = (uint16_t)x;
        D2 = (uint16_t)(x * 3 + 7);
        recomp_push_return(0x000100);
        recomp_call_func(func_001FE4);
        A7 += 4;
        benchmark::DoNotOptimize(D0);
        x = (int16_t)(x + 13);
    }
}
BENCHMARK(BM_Arctangent);

void BM_PadRead(benchmark::State& state) {
    reset_machine();
    recomp_push_return(0x000100);
    recomp_call_func(func_0010AE);
    A7 += 4;
    for (auto _ : state) {
        g_cycle_accumulator = 0;
        s_glue.bus_watchdog_count = 0;
        recomp_push_return(0x000100);
        recomp_call_func(func_0010DE);
        A7 += 4;
        benchmark::DoNotOptimize(D0);
    }
}
BENCHMARK(BM_PadRead);

// Host frames from the reset entry until the main loop first waits, per boot.
void BM_BootToMainLoop(benchmark::State& state) {
    FILE* log = tmpfile();
    uint64_t frames = 0;
    for (auto _ : state) {
        reset_machine();
        rewind(log);
        g_yield_log_file = log;
        for (int f = 0; f < 60 && ftell(log) == 0; f++) {
            run_frame();
            frames++;
        }
        g_yield_log_file = nullptr;
    }
    state.counters["frames_per_boot"] = benchmark::Counter((double)frames / (double)state.iterations());
    fclose(log);
}
BENCHMARK(BM_BootToMainLoop)->Unit(benchmark::kMillisecond);

// The same boot's frames alone: the machine's reset before each boot is not timed.
void BM_BootFramesOnly(benchmark::State& state) {
    FILE* log = tmpfile();
    uint64_t frames = 0;
    for (auto _ : state) {
        reset_machine();
        rewind(log);
        g_yield_log_file = log;
        auto t0 = std::chrono::steady_clock::now();
        for (int f = 0; f < 60 && ftell(log) == 0; f++) {
            run_frame();
            frames++;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        g_yield_log_file = nullptr;
    }
    state.counters["frames_per_boot"] = benchmark::Counter((double)frames / (double)state.iterations());
    fclose(log);
}
BENCHMARK(BM_BootFramesOnly)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
