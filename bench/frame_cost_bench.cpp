// Where an unthrottled frame's time goes: the whole program (start-up, frame loop, every
// service) runs a synthetic image in turbo, and the frame's cost is split into its parts:
// the VDP's rendering, the colour conversion of the rendered lines, the Z80, FM and PSG
// synthesis, the game and the runtime, the presentation, and everything else. Two images:
// an idle one (every game mode waits for vertical blank, as the boot leaves the game) and a
// busy one (the game's colour-cycling stop: translated code and VDP writes all frame long).
//
// How: the program's functions that do each part are wrapped at link time (--wrap): a
// wrapper only pushes the part's number on a small stack around the real call. A timer
// signals the main thread every 250 microseconds and the handler counts the part on top of
// the stack, so a part's share of the samples is its share of the frame. (A timer on the
// thread's CPU clock would be fairer, but the kernel checks those only at its tick, a few
// hundred times a second.) The frame itself is timed on the main thread's CPU clock, once
// per frame. Each image runs in a child process: a copy of this program
// started in the private directory, so that the program's files land there.
//
// "necessary" is the sum of the parts every frame must do (render, colour, Z80, FM, PSG,
// game and runtime); "whole_over_necessary" is the whole frame divided by that sum.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/bench_dir.h"
#include "frontend/frontend.h"
#include "runtime/dispatch.h"

struct VDP;
struct VoskODEmu;
struct SyncContext;
struct FM_State;
struct PSG_State;
struct LowPassFilter_FirstOrder_State;

namespace {

enum part { OTHER, RENDER, COLOUR, Z80, FM, PSG, GAME, PRESENT, PART_COUNT };
const char* const part_names[PART_COUNT] = {"other", "render", "colour", "z80", "fm", "psg", "game", "present"};

// The part stack and the samples; the signal handler reads the stack's top.
volatile int s_stack[64];
volatile int s_depth;
volatile int s_sampling;
uint64_t s_samples[PART_COUNT];

struct part_scope {
    explicit part_scope(int p) {
        int d = s_depth;
        if (d < 64) s_stack[d] = p;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        s_depth = d + 1;
        std::atomic_signal_fence(std::memory_order_seq_cst);
    }
    ~part_scope() {
        std::atomic_signal_fence(std::memory_order_seq_cst);
        s_depth = s_depth - 1;
        std::atomic_signal_fence(std::memory_order_seq_cst);
    }
};

void on_sample(int) {
    if (!s_sampling) return;
    int d = s_depth;
    int p = d > 0 && d <= 64 ? s_stack[d - 1] : OTHER;
    s_samples[p]++;
}

// Frame boundaries: every core frame starts with VoskODEmu_Iterate.
struct window {
    int warm_frames, measured_frames;
    int frames_seen;
    timespec thread_start, thread_end, process_start, process_end, wall_start, wall_end;
    bool done;
} s_window;

timer_t s_timer;

void start_sampling() {
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_sample;
    sa.sa_flags = SA_RESTART;
    sigaction(SIGPROF, &sa, nullptr);
    sigevent ev;
    memset(&ev, 0, sizeof ev);
    ev.sigev_notify = SIGEV_THREAD_ID;
    ev.sigev_signo = SIGPROF;
    ev._sigev_un._tid = (pid_t)syscall(SYS_gettid);
    timer_create(CLOCK_MONOTONIC, &ev, &s_timer);
    itimerspec spec;
    memset(&spec, 0, sizeof spec);
    spec.it_interval.tv_nsec = 250000;
    spec.it_value.tv_nsec = 250000;
    timer_settime(s_timer, 0, &spec, nullptr);
}

double seconds(const timespec& a, const timespec& b) {
    return (double)(b.tv_sec - a.tv_sec) + (double)(b.tv_nsec - a.tv_nsec) * 1e-9;
}

void frame_boundary() {
    window& w = s_window;
    if (w.done) return;
    if (w.frames_seen == w.warm_frames) {
        memset(s_samples, 0, sizeof s_samples);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &w.thread_start);
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &w.process_start);
        clock_gettime(CLOCK_MONOTONIC, &w.wall_start);
        s_sampling = 1;
    } else if (w.frames_seen == w.warm_frames + w.measured_frames) {
        s_sampling = 0;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &w.thread_end);
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &w.process_end);
        clock_gettime(CLOCK_MONOTONIC, &w.wall_end);
        w.done = true;
    }
    w.frames_seen++;
}

}  // namespace

// ---- The wrappers (the names are the functions' C++ link names on this ABI) ----------------

#define REAL(name) __real_##name
#define WRAP(name) __wrap_##name
// Weak: a function renamed or given another signature leaves its wrapper unused (its time
// then counts as "other") instead of failing the link.
#define WEAK __attribute__((weak))
extern "C" {
WEAK void REAL(_Z17VoskODEmu_IterateP9VoskODEmu)(VoskODEmu*);
void WRAP(_Z17VoskODEmu_IterateP9VoskODEmu)(VoskODEmu* s) {
    frame_boundary();
    REAL(_Z17VoskODEmu_IterateP9VoskODEmu)(s);
}

WEAK void REAL(_Z15VDP_EndScanlineP3VDPjPFvPvjPKhjjjjES1_)(VDP*, unsigned, void (*)(void*, unsigned, const unsigned char*, unsigned, unsigned, unsigned, unsigned), void*);
void WRAP(_Z15VDP_EndScanlineP3VDPjPFvPvjPKhjjjjES1_)(VDP* v, unsigned line, void (*cb)(void*, unsigned, const unsigned char*, unsigned, unsigned, unsigned, unsigned), void* user) {
    part_scope p(RENDER);
    REAL(_Z15VDP_EndScanlineP3VDPjPFvPvjPKhjjjjES1_)(v, line, cb, user);
}
WEAK void REAL(_Z17VDP_BeginScanlineP3VDP)(VDP*);
void WRAP(_Z17VDP_BeginScanlineP3VDP)(VDP* v) {
    part_scope p(RENDER);
    REAL(_Z17VDP_BeginScanlineP3VDP)(v);
}

WEAK void REAL(_Z20scanline_rendered_cbPvjPKhjjjj)(void*, unsigned, const unsigned char*, unsigned, unsigned, unsigned, unsigned);
void WRAP(_Z20scanline_rendered_cbPvjPKhjjjj)(void* u, unsigned line, const unsigned char* px, unsigned l, unsigned r, unsigned w, unsigned h) {
    part_scope p(COLOUR);
    REAL(_Z20scanline_rendered_cbPvjPKhjjjj)(u, line, px, l, r, w, h);
}
WEAK void REAL(_Z17colour_updated_cbPvjj)(void*, unsigned, unsigned);
void WRAP(_Z17colour_updated_cbPvjj)(void* u, unsigned i, unsigned c) {
    part_scope p(COLOUR);
    REAL(_Z17colour_updated_cbPvjj)(u, i, c);
}

WEAK void REAL(_Z7SyncZ80P9VoskODEmuP11SyncContextm)(VoskODEmu*, SyncContext*, uint64_t);
void WRAP(_Z7SyncZ80P9VoskODEmuP11SyncContextm)(VoskODEmu* s, SyncContext* c, uint64_t t) {
    part_scope p(Z80);
    REAL(_Z7SyncZ80P9VoskODEmuP11SyncContextm)(s, c, t);
}

WEAK uint8_t REAL(_Z9FM_UpdateP8FM_StatemPFvPvmES1_)(FM_State*, uint64_t, void (*)(void*, size_t), void*);
uint8_t WRAP(_Z9FM_UpdateP8FM_StatemPFvPvmES1_)(FM_State* fm, uint64_t cycles, void (*gen)(void*, size_t), void* user) {
    part_scope p(FM);
    return REAL(_Z9FM_UpdateP8FM_StatemPFvPvmES1_)(fm, cycles, gen, user);
}

WEAK void REAL(_Z10PSG_UpdateP9PSG_StatePsm)(PSG_State*, int16_t*, size_t);
void WRAP(_Z10PSG_UpdateP9PSG_StatePsm)(PSG_State* psg, int16_t* out, size_t n) {
    part_scope p(PSG);
    REAL(_Z10PSG_UpdateP9PSG_StatePsm)(psg, out, n);
}
WEAK void REAL(_Z30LowPassFilter_FirstOrder_ApplyP30LowPassFilter_FirstOrder_StatejPsmjj)(LowPassFilter_FirstOrder_State*, unsigned, int16_t*, size_t, unsigned, unsigned);
void WRAP(_Z30LowPassFilter_FirstOrder_ApplyP30LowPassFilter_FirstOrder_StatejPsmjj)(LowPassFilter_FirstOrder_State* f, unsigned ch, int16_t* s, size_t n, unsigned a, unsigned b) {
    part_scope p(PSG);
    REAL(_Z30LowPassFilter_FirstOrder_ApplyP30LowPassFilter_FirstOrder_StatejPsmjj)(f, ch, s, n, a, b);
}

WEAK void REAL(_Z19glue_run_game_chunkj)(uint32_t);
void WRAP(_Z19glue_run_game_chunkj)(uint32_t cycles) {
    part_scope p(GAME);
    REAL(_Z19glue_run_game_chunkj)(cycles);
}
WEAK void REAL(_Z8SyncM68kP9VoskODEmuP11SyncContextm)(VoskODEmu*, SyncContext*, uint64_t);
void WRAP(_Z8SyncM68kP9VoskODEmuP11SyncContextm)(VoskODEmu* s, SyncContext* c, uint64_t t) {
    part_scope p(GAME);
    REAL(_Z8SyncM68kP9VoskODEmuP11SyncContextm)(s, c, t);
}
WEAK void REAL(_Z19glue_service_vblankv)();
void WRAP(_Z19glue_service_vblankv)() {
    part_scope p(GAME);
    REAL(_Z19glue_service_vblankv)();
}
WEAK void REAL(_Z22glue_end_of_wall_framev)();
void WRAP(_Z22glue_end_of_wall_framev)() {
    part_scope p(GAME);
    REAL(_Z22glue_end_of_wall_framev)();
}
WEAK void REAL(_Z21glue_reset_frame_syncv)();
void WRAP(_Z21glue_reset_frame_syncv)() {
    part_scope p(GAME);
    REAL(_Z21glue_reset_frame_syncv)();
}

WEAK void REAL(_Z13video_presentv)();
void WRAP(_Z13video_presentv)() {
    part_scope p(PRESENT);
    REAL(_Z13video_presentv)();
}
WEAK void REAL(_Z21video_present_limitedv)();
void WRAP(_Z21video_present_limitedv)() {
    part_scope p(PRESENT);
    REAL(_Z21video_present_limitedv)();
}
}  // extern "C"

namespace {

// ---- The images ---------------------------------------------------------------------------

// Stack pointer, reset entry, header name; the mode table at 0x4C6 points every game mode
// at one routine: the wait for vertical blank (idle) or the colour-cycling stop (busy).
std::vector<uint8_t> image(uint32_t mode_routine) {
    std::vector<uint8_t> rom(0x10000, 0);
    const uint8_t head[8] = {0x00, 0xFF, 0xFE, 0x00, 0x00, 0x00, 0x02, 0x06};
    memcpy(rom.data(), head, 8);
    memcpy(rom.data() + 0x100, "ORVA DRIVE      ", 16);
    for (int i = 0; i < 21; i++) {
        uint8_t* p = rom.data() + 0x4C6 + 4 * i;
        p[0] = (uint8_t)(mode_routine >> 24);
        p[1] = (uint8_t)(mode_routine >> 16);
        p[2] = (uint8_t)(mode_routine >> 8);
        p[3] = (uint8_t)mode_routine;
    }
    return rom;
}

struct result {
    int ok;
    int frames;
    double thread_seconds, process_seconds, wall_seconds;
    uint64_t samples[PART_COUNT];
};

// The child: runs the program on the image and writes the result to fd 3.
int child_main(const char* rom, int warm, int measured) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    s_window.warm_frames = warm;
    s_window.measured_frames = measured;
    recomp_set_dispatch_table(game_dispatch_table(), game_dispatch_table_size());
    start_sampling();
    std::string frames = std::to_string(warm + measured + 2);
    char arg0[] = "tessaline";
    char turbo[] = "--turbo";
    char max[] = "--max-frames";
    char* argv[] = {arg0, (char*)rom, turbo, max, frames.data(), nullptr};
    frontend_main(5, argv);
    result r;
    memset(&r, 0, sizeof r);
    r.ok = s_window.done;
    r.frames = measured;
    r.thread_seconds = seconds(s_window.thread_start, s_window.thread_end);
    r.process_seconds = seconds(s_window.process_start, s_window.process_end);
    r.wall_seconds = seconds(s_window.wall_start, s_window.wall_end);
    memcpy(r.samples, s_samples, sizeof r.samples);
    ssize_t n = write(3, &r, sizeof r);
    bench_dir_remove();  // this copy's own working directory (the frame-state log)
    _exit(n == (ssize_t)sizeof r ? 0 : 1);
}

// Runs a copy of this program in the private directory as the child for one image.
bool run_child(const std::string& name, uint32_t mode_routine, int warm, int measured, result* out) {
    const std::string dir = bench_dir();
    if (dir.empty()) return false;
    const std::string self = dir + "frame_cost_child";
    std::error_code ec;
    if (!std::filesystem::exists(self)) {
        char buf[4096];
        ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        if (n <= 0) return false;
        buf[n] = '\0';
        if (!std::filesystem::copy_file(buf, self, ec)) return false;
    }
    const std::string rom = dir + name + ".bin";
    std::vector<uint8_t> bytes = image(mode_routine);
    FILE* f = fopen(rom.c_str(), "wb");
    if (!f) return false;
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);

    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 3);
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 1);
            dup2(null, 2);
        }
        std::string w = std::to_string(warm), m = std::to_string(measured);
        execl(self.c_str(), self.c_str(), "--frame-cost-child", rom.c_str(), w.c_str(), m.c_str(), (char*)nullptr);
        _exit(127);
    }
    close(fds[1]);
    result r;
    size_t got = 0;
    while (got < sizeof r) {
        ssize_t n = read(fds[0], (char*)&r + got, sizeof r - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += (size_t)n;
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got != sizeof r || !r.ok) return false;
    *out = r;
    return true;
}

void frame_cost(benchmark::State& state, const char* name, uint32_t mode_routine, int warm, int measured) {
    result r;
    for (auto _ : state) {
        if (!run_child(name, mode_routine, warm, measured, &r)) {
            state.SkipWithError("the program did not run its frames");
            return;
        }
    }
    uint64_t total = 0;
    for (uint64_t s : r.samples) total += s;
    if (total == 0) total = 1;
    const double frame_us = r.thread_seconds * 1e6 / r.frames;
    double necessary = 0;
    for (int p = 0; p < PART_COUNT; p++) {
        const double us = frame_us * (double)r.samples[p] / (double)total;
        state.counters[std::string(part_names[p]) + "_us"] = us;
        if (p != OTHER && p != PRESENT) necessary += us;
    }
    state.counters["frame_us"] = frame_us;
    state.counters["frame_all_threads_us"] = r.process_seconds * 1e6 / r.frames;
    state.counters["necessary_us"] = necessary;
    state.counters["whole_over_necessary"] = necessary > 0 ? frame_us / necessary : 0;
    state.counters["fps"] = r.wall_seconds > 0 ? r.frames / r.wall_seconds : 0;
    state.counters["samples"] = (double)total;
}

void BM_FrameCost_Idle(benchmark::State& state) { frame_cost(state, "idle", 0x001D18, 200, 6000); }
void BM_FrameCost_Busy(benchmark::State& state) { frame_cost(state, "busy", 0x00052A, 50, 600); }
BENCHMARK(BM_FrameCost_Idle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameCost_Busy)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && strcmp(argv[1], "--frame-cost-child") == 0)
        return child_main(argv[2], atoi(argv[3]), atoi(argv[4]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
