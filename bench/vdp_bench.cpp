// Cost of drawing one 224-line H40 frame with both planes scrolled, the window off and
// 80 sprites, including the once-per-frame sprite row rebuild after the sprite table changed.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "core/vdp/vdp.h"
#include "bench/bench_dir.h"

namespace {

VDP s_vdp;
uint32_t s_checksum;

void bench_control(uint16_t value) {
    VDP_WriteControl(&s_vdp, value, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
}
void bench_reg(unsigned int r, unsigned int d) { bench_control(static_cast<uint16_t>(0x8000 | (r << 8) | d)); }
void bench_vram_at(uint32_t address) {
    bench_control(static_cast<uint16_t>(0x4000 | (address & 0x3FFF)));
    bench_control(static_cast<uint16_t>((address >> 14) & 3));
}
void bench_data(uint16_t value) { VDP_WriteData(&s_vdp, value, nullptr, nullptr); }

void bench_scanline(void* user, unsigned int line, const uint8_t* pixels, unsigned int left, unsigned int right,
                    unsigned int, unsigned int) {
    // Touch the span the way a frontend would read it.
    uint32_t sum = 0;
    for (unsigned int x = left; x < right; ++x)
        sum += pixels[x];
    s_checksum += sum + line;
}

void bench_setup_scene() {
    std::memset(&s_vdp, 0, sizeof(s_vdp));
    VDP_Constant_Initialise();
    VDP_Initialise(&s_vdp);
    bench_reg(1, 0x44);   // display on, mode 5
    bench_reg(12, 0x81);  // H40
    bench_reg(2, 0x30);   // plane A 0xC000
    bench_reg(4, 0x07);   // plane B 0xE000
    bench_reg(3, 0x2C);   // window 0xB000 (unused)
    bench_reg(5, 0x6C);   // sprites 0xD800
    bench_reg(13, 0x3F);  // horizontal scroll 0xFC00
    bench_reg(16, 0x01);  // 64 x 32 cells
    bench_reg(11, 0x03);  // per-line horizontal scroll
    bench_reg(15, 2);

    // 256 tiles of pseudo-random patterns with some transparent pixels.
    uint32_t seed = 12345;
    bench_vram_at(0);
    for (unsigned int i = 0; i < 256 * 16; ++i) {
        seed = seed * 1103515245u + 12345u;
        bench_data(static_cast<uint16_t>(seed >> 16));
    }
    // Both planes: every cell a tile, mixed palettes, priorities and flips.
    for (uint32_t base : {0xC000u, 0xE000u}) {
        bench_vram_at(base);
        for (unsigned int i = 0; i < 64 * 32; ++i) {
            seed = seed * 1103515245u + 12345u;
            bench_data(static_cast<uint16_t>((seed >> 16) & 0xF8FF));
        }
    }
    // Per-line scroll values for both planes.
    bench_vram_at(0xFC00);
    for (unsigned int line = 0; line < 224; ++line) {
        bench_data(static_cast<uint16_t>(line * 3));
        bench_data(static_cast<uint16_t>(0x3FF - line));
    }
    // 80 sprites of 32 x 32 pixels spread over the screen, linked in order.
    bench_vram_at(0xD800);
    for (unsigned int k = 0; k < 80; ++k) {
        unsigned int y = 128 + (k * 37) % 224;
        unsigned int x = 128 + (k * 53) % 320;
        bench_data(static_cast<uint16_t>(y));
        bench_data(static_cast<uint16_t>(0x0F00 | (k + 1 < 80 ? k + 1 : 0)));
        bench_data(static_cast<uint16_t>(((k & 1) << 15) | ((k & 3) << 13) | (k * 16)));
        bench_data(static_cast<uint16_t>(x));
    }
}

void BM_VDP_RenderFrame(benchmark::State& state) {
    bench_setup_scene();
    unsigned int frame = 0;
    for (auto _ : state) {
        // The game rewrites the sprite table every frame, so the row cache is rebuilt once per frame.
        bench_vram_at(0xD800);
        bench_data(static_cast<uint16_t>(128 + (frame++ & 63)));
        for (unsigned int line = 0; line < 224; ++line) {
            VDP_BeginScanline(&s_vdp);
            VDP_EndScanline(&s_vdp, line, bench_scanline, nullptr);
        }
        benchmark::DoNotOptimize(s_checksum);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_VDP_RenderFrame)->Unit(benchmark::kMicrosecond);

void BM_VDP_RenderFrameShadowHighlight(benchmark::State& state) {
    bench_setup_scene();
    bench_reg(12, 0x89);
    for (auto _ : state) {
        for (unsigned int line = 0; line < 224; ++line) {
            VDP_BeginScanline(&s_vdp);
            VDP_EndScanline(&s_vdp, line, bench_scanline, nullptr);
        }
        benchmark::DoNotOptimize(s_checksum);
    }
}
BENCHMARK(BM_VDP_RenderFrameShadowHighlight)->Unit(benchmark::kMicrosecond);

}  // namespace
