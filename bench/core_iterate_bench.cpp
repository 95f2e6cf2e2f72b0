// One console frame of the emulation core with the Z80 running a busy sound-driver-like
// loop (RAM, YM2612 and bank-window accesses) and the VDP drawing every line.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/voskodemu.h"
#include "bench/bench_dir.h"

namespace {

// LD HL,0 / loop: LD A,(8000h) / LD (4000h),A / LD A,(4000h) / INC HL / LD (1000h),HL / JR loop
const uint8_t kDriverLoop[] = {
    0x21, 0x00, 0x00,
    0x3A, 0x00, 0x80,
    0x32, 0x00, 0x40,
    0x3A, 0x00, 0x40,
    0x23,
    0x22, 0x00, 0x10,
    0x18, 0xF1,
};

void NoScanline(void*, unsigned int, const uint8_t*, unsigned int, unsigned int, unsigned int, unsigned int) {}

void BM_CoreFrame(benchmark::State& bench_state)
{
    static std::vector<uint16_t> cartridge(0x100000, 0x4E71);
    static VoskODEmu_Callbacks callbacks = {};
    callbacks.scanline_rendered = NoScanline;
    VoskODEmu_Configuration configuration = {};
    configuration.region = VOSKODEMU_REGION_OVERSEAS;
    VoskODEmu_Constant_Initialise();
    VoskODEmu_Initialise(&g_voskodemu, &configuration, &callbacks);
    VoskODEmu_SetCartridge(&g_voskodemu, cartridge.data(), cartridge.size());
    VoskODEmu_HardReset(&g_voskodemu, true, false);
    memcpy(g_voskodemu.z80_ram, kDriverLoop, sizeof(kDriverLoop));
    g_voskodemu.z80_reset_held = 0;
    g_voskodemu.vdp.state.display = 1;
    for (auto _ : bench_state)
        VoskODEmu_Iterate(&g_voskodemu);
    bench_state.counters["frames_per_second"] =
        benchmark::Counter((double)bench_state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CoreFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
