// Cost of one NTSC frame of sound: 889 YM2612 output frames with all six channels
// keyed and the LFO running, and 3732 PSG samples with three tones and noise, each
// through its low-pass filter.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/filter/filter.h"
#include "core/fm/fm.h"
#include "core/psg/psg.h"
#include "bench/bench_dir.h"

namespace {

constexpr size_t kFmFramesPerVideoFrame = 889;
constexpr size_t kPsgSamplesPerVideoFrame = 3732;

FM_State s_fm;
PSG_State s_psg;
LowPassFilter_FirstOrder_State s_fm_filter[2];
LowPassFilter_FirstOrder_State s_psg_filter[1];
int16_t s_fm_buffer[2 * kFmFramesPerVideoFrame];
int16_t s_psg_buffer[kPsgSamplesPerVideoFrame];

void bench_fm_write(unsigned port, uint8_t address, uint8_t value) {
    FM_DoAddress(&s_fm, port, address);
    FM_DoData(&s_fm, value);
}

void bench_setup_fm() {
    s_fm = FM_State{};
    FM_Initialise(&s_fm);
    LowPassFilter_FirstOrder_Initialise(s_fm_filter, 2);
    bench_fm_write(0, 0x22, 0x0B);  // LFO on
    for (unsigned ch = 0; ch < 6; ++ch) {
        const unsigned port = ch / 3;
        const uint8_t c = ch % 3;
        for (uint8_t o : {0, 4, 8, 12}) {
            bench_fm_write(port, 0x30 + o + c, (uint8_t)(0x11 + o));
            bench_fm_write(port, 0x40 + o + c, (uint8_t)(o * 2));
            bench_fm_write(port, 0x50 + o + c, 0x1C);
            bench_fm_write(port, 0x60 + o + c, 0x85);
            bench_fm_write(port, 0x70 + o + c, 0x02);
            bench_fm_write(port, 0x80 + o + c, 0x47);
        }
        bench_fm_write(port, 0xB0 + c, (uint8_t)(0x20 | ch));  // feedback, algorithms 0-5
        bench_fm_write(port, 0xB4 + c, 0xF3);                  // both sides, AMS 3, PMS 3
        bench_fm_write(port, 0xA4 + c, (uint8_t)(0x20 | ch));
        bench_fm_write(port, 0xA0 + c, (uint8_t)(0x40 + 16 * ch));
        bench_fm_write(0, 0x28, (uint8_t)(0xF0 | (ch < 3 ? ch : ch + 1)));
    }
}

void bench_setup_psg() {
    s_psg = PSG_State{};
    PSG_Initialise(&s_psg);
    LowPassFilter_FirstOrder_Initialise(s_psg_filter, 1);
    const uint8_t commands[] = {0x85, 0x0C, 0x92, 0xAA, 0x05, 0xB4, 0xC7, 0x02, 0xD6, 0xE4, 0xF3};
    for (uint8_t b : commands) PSG_DoCommand(&s_psg, b);
}

void render_fm_frame() {
    std::memset(s_fm_buffer, 0, sizeof s_fm_buffer);
    FM_OutputSamples(&s_fm, s_fm_buffer, kFmFramesPerVideoFrame);
    LowPassFilter_FirstOrder_Apply(s_fm_filter, 2, s_fm_buffer, kFmFramesPerVideoFrame, 9484, 46568);
}

void render_psg_frame() {
    std::memset(s_psg_buffer, 0, sizeof s_psg_buffer);
    PSG_Update(&s_psg, s_psg_buffer, kPsgSamplesPerVideoFrame);
    LowPassFilter_FirstOrder_Apply(s_psg_filter, 1, s_psg_buffer, kPsgSamplesPerVideoFrame, 2516, 60503);
}

void BM_SoundFrame(benchmark::State& state) {
    bench_setup_fm();
    bench_setup_psg();
    for (auto _ : state) {
        render_fm_frame();
        render_psg_frame();
        benchmark::DoNotOptimize(s_fm_buffer);
        benchmark::DoNotOptimize(s_psg_buffer);
    }
    state.counters["frames/s"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SoundFrame);

void BM_FmFrame(benchmark::State& state) {
    bench_setup_fm();
    for (auto _ : state) {
        render_fm_frame();
        benchmark::DoNotOptimize(s_fm_buffer);
    }
}
BENCHMARK(BM_FmFrame);

void BM_PsgFrame(benchmark::State& state) {
    bench_setup_psg();
    for (auto _ : state) {
        render_psg_frame();
        benchmark::DoNotOptimize(s_psg_buffer);
    }
}
BENCHMARK(BM_PsgFrame);

}  // namespace
