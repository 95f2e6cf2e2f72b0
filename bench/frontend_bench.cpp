// Frontend speed: the whole program unthrottled (--turbo) on a synthetic image, one
// console frame in-process, the per-frame sound work, a screenshot, and the frame-hash
// trace's hash of a 320 x 224 picture.
#include "frontend/frontend.h"
#include "core/voskodemu.h"
#include "runtime/glue.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>
#include "bench/bench_dir.h"

namespace {

std::string program_path()
{
    char buf[512];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "";
    buf[n] = '\0';
    std::string dir(buf);
    dir = dir.substr(0, dir.find_last_of('/'));  // .../bench
    dir = dir.substr(0, dir.find_last_of('/'));  // build directory
    return dir + "/frontend/tessaline";
}

std::vector<uint8_t> synthetic_rom()
{
    std::vector<uint8_t> rom(0x10000, 0);
    const uint8_t head[8] = {0x00, 0xFF, 0xFE, 0x00, 0x00, 0x00, 0x02, 0x06};
    memcpy(rom.data(), head, 8);
    memcpy(rom.data() + 0x100, "ORVA DRIVE      ", 16);
    // Every game mode waits for vertical blank (0x001D18): the game idles a frame at a time.
    for (int i = 0; i < 21; i++) {
        const uint8_t wait[4] = {0x00, 0x00, 0x1D, 0x18};
        memcpy(rom.data() + 0x4C6 + 4 * i, wait, 4);
    }
    return rom;
}

// The built program, headless and unthrottled; reports frames per second (start-up included).
// A copy of the program runs in the private directory, where it writes its files.
void BM_ProgramTurbo(benchmark::State& state)
{
    const int frames = (int)state.range(0);
    std::string dir = bench_dir();
    std::string exe = dir + "tessaline";
    std::error_code ec;
    if (dir.empty() || !std::filesystem::copy_file(program_path(), exe, std::filesystem::copy_options::overwrite_existing, ec)) {
        state.SkipWithError("the program is not built");
        return;
    }
    std::string rom = dir + "game.bin";
    std::vector<uint8_t> bytes = synthetic_rom();
    FILE* f = fopen(rom.c_str(), "wb");
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    std::string cmd = "cd '" + dir + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "
                      "SDL_RENDER_DRIVER=software '" + exe + "' game.bin --turbo --max-frames " +
                      std::to_string(frames) + " > /dev/null 2>&1";
    double seconds = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        if (std::system(cmd.c_str()) != 0) {
            state.SkipWithError("the program failed");
            return;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["fps"] = benchmark::Counter((double)frames * (double)state.iterations() / seconds);
}
BENCHMARK(BM_ProgramTurbo)->Arg(1200)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The private backend's replay and render of one frame with a tone playing, and the mix.
void BM_AudioFrame(benchmark::State& state)
{
    g_audio_backend = FRONTEND_BACKEND_OURS;
    audio_mixer_init();
    static audio_stereo out[AUDIO_OUT_FRAMES];
    for (auto _ : state) {
        audio_event_push(1000, 4, 0x8E);
        audio_event_push(1000, 4, 0x0F);
        audio_event_push(1000, 4, 0x90);
        audio_clear_accumulators(0);
        audio_mixer_drain(AUDIO_FRAME_CYCLES, g_fm_acc, AUDIO_FM_ACC_FRAMES, &g_fm_count, g_psg_acc,
                          AUDIO_PSG_ACC_SAMPLES, &g_psg_count);
        audio_event_queue_reset();
        benchmark::DoNotOptimize(audio_mix_block(g_fm_acc, g_fm_count, g_psg_acc, g_psg_count, out));
    }
}
BENCHMARK(BM_AudioFrame)->Unit(benchmark::kMicrosecond);

// A 320 x 224 screenshot.
void BM_PngScreenshot(benchmark::State& state)
{
    for (int i = 0; i < FRONTEND_FB_WIDTH * FRONTEND_FB_HEIGHT; i++) g_framebuf[i] = 0xFF000000u | (uint32_t)i * 2654435761u;
    const std::string path = bench_dir() + "shot.png";
    for (auto _ : state) benchmark::DoNotOptimize(png_write_pixels(path.c_str(), g_framebuf, 320, 320, 224));
    remove(path.c_str());
}
BENCHMARK(BM_PngScreenshot)->Unit(benchmark::kMicrosecond);

// The picture hash of --hash-frames: Arg 0 hashes the same picture again (rows already
// hashed are only compared), Arg 1 changes the top row before each hash (every row hashed).
void BM_PictureHash(benchmark::State& state)
{
    for (int i = 0; i < FRONTEND_FB_WIDTH * FRONTEND_FB_HEIGHT; i++) g_framebuf[i] = 0xFF000000u | (uint32_t)i * 2654435761u;
    g_picture_width = 320;
    g_picture_height = 224;
    benchmark::DoNotOptimize(video_picture_hash());
    uint32_t n = 0;
    for (auto _ : state) {
        if (state.range(0)) g_framebuf[0] = 0xFF000000u | ++n;
        benchmark::DoNotOptimize(video_picture_hash());
    }
}
BENCHMARK(BM_PictureHash)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
