// Cost of the vertical-blank work per frame as the runtime runs it: the handler with the
// common work (pads, palette, sprite table, horizontal scroll and a DMA queue of four
// entries), the level work, and a water-line routine of eight colour groups.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/voskodemu.h"
#include "game/system/ram.h"
#include "runtime/glue.h"
#include "runtime/glue_state.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"
#include "bench/bench_dir.h"

namespace {

constexpr uint32_t VINT_TABLE = 0x0005E6;
constexpr uint32_t SWAP_LIST = 0x0074E0;

void poke16(uint32_t a, uint16_t v) { fixture_rom_poke16(a, v); }

// Request 0x0E runs the common work, 0x08 the level value's routine; a swap list of 8 groups.
void build_rom() {
    fixture_rom_reset(0x10000);
    for (uint32_t value = 0; value < 0x40; value += 2) poke16(VINT_TABLE + value, 0x0007DA - VINT_TABLE);
    poke16(VINT_TABLE + 0x08, 0x0007E0 - VINT_TABLE);
    poke16(SWAP_LIST, 7);
    for (uint32_t i = 0; i < 8; i++) poke16(SWAP_LIST + 2 + 2 * i, (uint16_t)(2 + 6 * i));
}

void reset_machine() {
    static bool built;
    if (!built) {
        build_rom();
        built = true;
    }
    fixture_reset();
    g_cpu.SR = 0x2300;
    for (uint16_t r : {0x8004, 0x8174, 0x8C81, 0x8F02}) m68k_write16(VDP_CTRL, r);
    m68k_write32(DMA_QUEUE_PTR, 0xFFFFFB00);
    m68k_write16(DMA_QUEUE, 0);
}

void queue_four_transfers() {
    for (uint32_t i = 0; i < 4; i++) {
        D1 = 0xFFFF0000 + 0x400 * i;
        D2 = 0x2000 + 0x400 * i;
        D3 = 0x200;
        recomp_push_return(0x000100);
        recomp_call_addr(0x001526);
        A7 += 4;
    }
}

void run_vblank(uint8_t request) {
    s_glue.bus_watchdog_count = 0;           // each vertical blank stands for a frame that waited
    m68k_write8(VINT_ROUTINE, request);
    s_glue.vblank_fired = 0;
    fire_vblank_handler_once();
}

void BM_VblankCommonWork(benchmark::State& state) {
    reset_machine();
    for (auto _ : state) {
        queue_four_transfers();
        run_vblank(0x0E);
        benchmark::DoNotOptimize(g_voskodemu.vdp.state.cram[0]);
    }
}
BENCHMARK(BM_VblankCommonWork);

void BM_VblankLevelWork(benchmark::State& state) {
    reset_machine();
    m68k_write8(GAME_MODE, 0x0C);
    for (auto _ : state) {
        queue_four_transfers();
        run_vblank(0x08);
        benchmark::DoNotOptimize(g_voskodemu.vdp.state.cram[0]);
    }
}
BENCHMARK(BM_VblankLevelWork);

void BM_VblankLagFrame(benchmark::State& state) {
    reset_machine();
    m68k_write8(GAME_MODE, 0x0C);
    m68k_write16(SPLIT_SCREEN, 1);
    for (auto _ : state) {
        run_vblank(0x00);
        benchmark::DoNotOptimize(g_voskodemu.vdp.state.vsram[0]);
    }
}
BENCHMARK(BM_VblankLagFrame);

void BM_WaterLine(benchmark::State& state) {
    reset_machine();
    m68k_write32(HINT_PALETTE_PTR, SWAP_LIST);
    m68k_write8(HINT_LINE, 120);
    m68k_write16(HINT_VECTOR, 0x4EF9);
    m68k_write32(HINT_VECTOR_TARGET, 0x000DD8);
    for (auto _ : state) {
        m68k_write16(VINT_RAN_FLAG, 1);
        g_cycle_accumulator = 0;             // the line interrupt's cycles are charged: stay in the frame
        s_glue.insn_mark = g_native_insn_count;
        s_glue.bus_watchdog_count = 0;
        glue_handle_interrupt(4);
        benchmark::DoNotOptimize(g_voskodemu.vdp.state.cram[1]);
    }
}
BENCHMARK(BM_WaterLine);

}  // namespace
