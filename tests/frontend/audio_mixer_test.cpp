// The audio event ring and the private backend: replay timing, per-frame sample counts,
// pitch of a PSG tone and an FM note, and a full ring that loses nothing.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_test_util.h"
#include "tests/support/fixture.h"
#include "core/filter/filter.h"
#include "core/voskodemu.h"
#include "runtime/bus.h"
#include "runtime/glue.h"
#include "runtime/glue_state.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace {

struct frame_out {
    audio_stereo fm[AUDIO_FM_ACC_FRAMES];
    int16_t psg[AUDIO_PSG_ACC_SAMPLES];
    size_t fm_n = 0, psg_n = 0;
};

void drain(frame_out* out)
{
    audio_mixer_drain(AUDIO_FRAME_CYCLES, out->fm, AUDIO_FM_ACC_FRAMES, &out->fm_n, out->psg,
                      AUDIO_PSG_ACC_SAMPLES, &out->psg_n);
    audio_event_queue_reset();
}

void fresh_backend()
{
    g_audio_backend = FRONTEND_BACKEND_OURS;
    audio_event_queue_reset();
    audio_mixer_init();
    // Empty the scratch buffers left by earlier tests.
    static frame_out sink;
    drain(&sink);
}

// Rising crossings of the mean per second.
double tone_frequency(const int16_t* x, size_t n, size_t stride, double rate)
{
    double mean = 0;
    for (size_t i = 0; i < n; i++) mean += x[i * stride];
    mean /= (double)n;
    long first = -1, last = -1, crossings = 0;
    bool above = x[0] > mean;
    for (size_t i = 1; i < n; i++) {
        bool now = x[i * stride] > mean;
        if (now && !above) {
            if (first < 0) first = (long)i;
            last = (long)i;
            crossings++;
        }
        above = now;
    }
    if (crossings < 2) return 0;
    return (double)(crossings - 1) * rate / (double)(last - first);
}

void psg_tone(uint32_t cycle, int channel, uint16_t period, uint8_t attenuation)
{
    audio_event_push(cycle, 4, (uint8_t)(0x80 | channel << 5 | (period & 0x0F)));
    audio_event_push(cycle, 4, (uint8_t)(period >> 4));
    audio_event_push(cycle, 4, (uint8_t)(0x90 | channel << 5 | attenuation));
}

TEST(AudioMixer, SampleCountsPerFrame)
{
    fresh_backend();
    static frame_out out;
    size_t fm_total = 0;
    for (int f = 0; f < 7; f++) {
        drain(&out);
        EXPECT_EQ(out.psg_n, 3732u) << f;  // 895780 / 240, the remainder dropped every frame
        EXPECT_TRUE(out.fm_n == 888 || out.fm_n == 889) << out.fm_n;
        fm_total += out.fm_n;
    }
    // The FM keeps its remainders: 7 frames of 895780 master cycles = 6270460 / 1008.
    EXPECT_NEAR((double)fm_total, 7.0 * 895780 / 1008, 1.0);
}

TEST(AudioMixer, PsgToneAt440Hz)
{
    fresh_backend();
    static frame_out out;
    static int16_t all[3732 * 10];
    for (int f = 0; f < 10; f++) {
        if (f == 0) psg_tone(1000, 0, 0x0FE, 0);
        drain(&out);
        ASSERT_EQ(out.psg_n, 3732u);
        memcpy(all + f * 3732, out.psg, 3732 * sizeof(int16_t));
    }
    double hz = tone_frequency(all + 3732, 9 * 3732, 1, AUDIO_PSG_RATE);
    EXPECT_NEAR(hz, 3579545.0 / (32 * 254), 2.0);
}

TEST(AudioMixer, EventTimingOnEachChipsTimeline)
{
    fresh_backend();
    static frame_out out;
    // Tone starts at master cycle 240 x 2000: the first 2000 samples are silent.
    psg_tone(240 * 2000, 0, 0x020, 0);
    drain(&out);
    int quiet_nonzero = 0, loud_nonzero = 0;
    for (int i = 0; i < 1990; i++) quiet_nonzero += out.psg[i] != 0;
    for (int i = 2010; i < 3732; i++) loud_nonzero += out.psg[i] != 0;
    EXPECT_EQ(quiet_nonzero, 0);
    EXPECT_GT(loud_nonzero, 1000);

    // A stamp earlier than the PSG position is applied at the position; the FM timeline
    // is not moved by PSG events.
    fresh_backend();
    psg_tone(240 * 3000, 1, 0x020, 15);    // silent tone on channel 1 at sample 3000
    psg_tone(240 * 100, 0, 0x020, 0);      // stamped earlier: lands at sample 3000
    audio_event_push(10, 0, 0x22);         // FM address write near the frame start
    audio_event_push(10, 1, 0x00);
    drain(&out);
    int early = 0;
    for (int i = 0; i < 2990; i++) early += out.psg[i] != 0;
    EXPECT_EQ(early, 0);
    int late = 0;
    for (int i = 3010; i < 3732; i++) late += out.psg[i] != 0;
    EXPECT_GT(late, 300);
}

TEST(AudioMixer, StampsPastTheFrameEndApplyAtTheEnd)
{
    // In a busy frame the 68000's bus clock runs past the frame's end; such writes take
    // effect at the end, and the frame still yields one frame of sound.
    const uint32_t past[] = {AUDIO_FRAME_CYCLES, AUDIO_FRAME_CYCLES + 1, AUDIO_FRAME_CYCLES + 300000, 0xFFFFFFF0u};
    for (uint32_t stamp : past) {
        fresh_backend();
        static frame_out out;
        psg_tone(stamp, 0, 0x020, 0);
        audio_event_push(stamp, 0, 0x28);
        audio_event_push(stamp, 1, 0x00);
        drain(&out);
        EXPECT_EQ(out.psg_n, 3732u) << stamp;
        EXPECT_TRUE(out.fm_n == 888 || out.fm_n == 889) << out.fm_n;
        int loud = 0;
        for (size_t i = 0; i < out.psg_n; i++) loud += out.psg[i] != 0;
        EXPECT_EQ(loud, 0) << stamp;
        // The next frame sounds the tone from its start.
        drain(&out);
        EXPECT_EQ(out.psg_n, 3732u);
        loud = 0;
        for (size_t i = 10; i < 500; i++) loud += out.psg[i] != 0;
        EXPECT_GT(loud, 400) << stamp;
    }
}

// One FM channel with only operator 4 audible, algorithm 7, sounding fnum in block;
// each register is handed to reg.
void fm_note_registers(uint16_t fnum, uint8_t block, const std::function<void(uint8_t, uint8_t)>& reg)
{
    reg(0x22, 0x00);
    reg(0x27, 0x00);
    reg(0x2B, 0x00);
    const uint8_t ops[4] = {0x00, 0x04, 0x08, 0x0C};
    for (uint8_t o : ops) {
        reg((uint8_t)(0x30 + o), 0x01);                    // DT 0, MUL 1
        reg((uint8_t)(0x40 + o), o == 0x0C ? 0x00 : 0x7F); // only operator 4 audible
        reg((uint8_t)(0x50 + o), 0x1F);                    // fastest attack
        reg((uint8_t)(0x60 + o), 0x00);
        reg((uint8_t)(0x70 + o), 0x00);
        reg((uint8_t)(0x80 + o), 0x0F);
        reg((uint8_t)(0x90 + o), 0x00);
    }
    reg(0xB0, 0x07);
    reg(0xB4, 0xC0);
    reg(0xA4, (uint8_t)(block << 3 | fnum >> 8));
    reg(0xA0, (uint8_t)fnum);
    reg(0x28, 0xF0);
}

void fm_note(uint32_t cycle, uint16_t fnum, uint8_t block)
{
    fm_note_registers(fnum, block, [&](uint8_t r, uint8_t v) {
        audio_event_push(cycle, 0, r);
        audio_event_push(cycle, 1, v);
    });
}

TEST(AudioMixer, FmNoteAtFormulaPitch)
{
    struct row { uint16_t fnum; uint8_t block; };
    const row rows[] = {{0x284, 4}, {0x2A0, 3}, {0x400, 5}};
    for (const row& r : rows) {
        fresh_backend();
        static frame_out out;
        static int16_t left[889 * 12];
        size_t n = 0;
        for (int f = 0; f < 12; f++) {
            if (f == 0) fm_note(0, r.fnum, r.block);
            drain(&out);
            for (size_t i = 0; i < out.fm_n; i++) left[n++] = out.fm[i].left;
        }
        // Frequency = fnum x 2^(block - 1) x output rate / 2^20.
        double expect = r.fnum * std::pow(2.0, r.block - 1) * 53267.0 / 1048576.0;
        std::vector<int16_t> tail(left + 889, left + n);
        double hz = tone_frequency(tail.data(), tail.size(), 1, 53267.0);
        EXPECT_NEAR(hz, expect, expect * 0.01) << r.fnum << " block " << (int)r.block;
    }
}

TEST(AudioRing, FullRingLosesNothing)
{
    // 5000 writes in one frame (more than the ring holds): the silent-tone writes first,
    // then the audible one at the end; the tone must still start at its stamp.
    fresh_backend();
    uint64_t before = audio_event_overflow_count();
    testing::internal::CaptureStderr();
    for (int i = 0; i < 5000; i++) audio_event_push((uint32_t)i * 10, 4, 0x9F);  // keep channel 0 silent
    psg_tone(240 * 1000, 0, 0x030, 0);
    std::string err = testing::internal::GetCapturedStderr();
    // Nothing was dropped, so nothing is reported.
    EXPECT_EQ(audio_event_overflow_count(), before);
    EXPECT_EQ(err.find("OVERFLOW"), std::string::npos) << err;
    EXPECT_LT(audio_event_queue_count(), (size_t)AUDIO_RING_SIZE);
    static frame_out out;
    drain(&out);
    EXPECT_EQ(out.psg_n, 3732u);
    int before_stamp = 0, after_stamp = 0;
    for (int i = 0; i < 990; i++) before_stamp += out.psg[i] != 0;
    for (int i = 1010; i < 3732; i++) after_stamp += out.psg[i] != 0;
    EXPECT_EQ(before_stamp, 0);
    EXPECT_GT(after_stamp, 1000);
}

TEST(AudioRing, FullRingUnderCoreBackendDropsTheNewestAndReportsNineTimes)
{
    // Under the core's backend nothing reads the ring: once 4095 events wait, every
    // further push is dropped and counted; only the first nine drops of a run print.
    fresh_backend();
    g_audio_backend = FRONTEND_BACKEND_VOSKODEMU;
    uint64_t before = audio_event_overflow_count();
    testing::internal::CaptureStderr();
    for (uint32_t i = 0; i < AUDIO_RING_SIZE + 11; i++) audio_event_push(i, 4, (uint8_t)i);
    std::string err = testing::internal::GetCapturedStderr();
    g_audio_backend = FRONTEND_BACKEND_OURS;
    EXPECT_EQ(audio_event_overflow_count() - before, 12u);
    EXPECT_EQ(audio_event_queue_count(), (size_t)AUDIO_RING_SIZE - 1);

    size_t lines = 0;
    for (size_t at = err.find("[audio-queue]"); at != std::string::npos; at = err.find("[audio-queue]", at + 1)) lines++;
    uint64_t expect_lines = before >= 9 ? 0 : std::min<uint64_t>(9 - before, 12);
    EXPECT_EQ(lines, expect_lines) << err;
    if (expect_lines > 0) {
        EXPECT_EQ(err.substr(0, err.find('\n') + 1), "[audio-queue] OVERFLOW cap=4096 head=4095 tail=0\n");
    }

    // The oldest events are kept in order; the newest were the ones dropped.
    audio_event e;
    uint32_t popped = 0, last = 0;
    while (audio_event_pop(&e)) {
        last = e.cycle;
        popped++;
    }
    EXPECT_EQ(popped, (uint32_t)AUDIO_RING_SIZE - 1);
    EXPECT_EQ(last, (uint32_t)AUDIO_RING_SIZE - 2);
    audio_event_queue_reset();
}

TEST(AudioRing, PushPopOrderAndReset)
{
    fresh_backend();
    for (uint32_t i = 0; i < 10; i++) audio_event_push(i * 3, (uint8_t)(i % 5), (uint8_t)i);
    EXPECT_EQ(audio_event_queue_count(), 10u);
    audio_event e;
    for (uint32_t i = 0; i < 4; i++) {
        ASSERT_TRUE(audio_event_pop(&e));
        EXPECT_EQ(e.cycle, i * 3);
        EXPECT_EQ(e.kind, i % 5);
        EXPECT_EQ(e.value, i);
    }
    audio_event_queue_reset();
    EXPECT_EQ(audio_event_queue_count(), 0u);
    EXPECT_FALSE(audio_event_pop(&e));
}

TEST(AudioBackends, CoreCallbacksFillOnlyUnderTheirBackend)
{
    static int calls;
    calls = 0;
    // The FM generator renders n stereo frames, the PSG one n mono samples.
    auto fm_gen = [](VoskODEmu*, int16_t* buf, size_t n) {
        calls++;
        for (size_t i = 0; i < 2 * n; i++) buf[i] += 7;
    };
    auto gen = [](VoskODEmu*, int16_t* buf, size_t n) {
        calls++;
        for (size_t i = 0; i < n; i++) buf[i] += 7;
    };
    g_audio_backend = FRONTEND_BACKEND_OURS;
    audio_clear_accumulators(1);
    fm_audio_cb(nullptr, nullptr, 100, fm_gen);
    psg_audio_cb(nullptr, nullptr, 100, gen);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(g_fm_count + g_psg_count, 0u);

    g_audio_backend = FRONTEND_BACKEND_VOSKODEMU;
    fm_audio_cb(nullptr, nullptr, 4000, fm_gen);
    fm_audio_cb(nullptr, nullptr, 500, fm_gen);   // only 96 frames of room are left
    fm_audio_cb(nullptr, nullptr, 10, fm_gen);    // full: the generator is not called
    psg_audio_cb(nullptr, nullptr, 16000, gen);
    psg_audio_cb(nullptr, nullptr, 1000, gen);
    EXPECT_EQ(g_fm_count, 4096u);
    EXPECT_EQ(g_psg_count, 16384u);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(g_fm_acc[4095].right, 7);
    EXPECT_EQ(g_psg_acc[16383], 7);
    audio_clear_accumulators(0);
    EXPECT_EQ(g_fm_acc[4095].right, 0);
    g_audio_backend = FRONTEND_BACKEND_OURS;
}

// ---------------------------------------------------------------------------
// Writes made by the 68000 side through the core's bus, as the game makes them.

// A machine on an empty image, the Z80 out of reset and its bus held by the 68000 (so
// the YM2612 ports in the Z80 window answer), the bus clock at the frame start.
void core_on_empty_image()
{
    frontend_install_hooks();
    fixture_rom_reset(0);
    fixture_reset();
    glue_reset_frame_sync();
    m68k_write16(0xA11200, 0x0100);
    m68k_write16(0xA11100, 0x0100);
}

// Moves the 68000's bus clock forward to `at` (68000 cycles since the frame start).
void bus_clock_to(uint32_t at)
{
    if (g_hybrid_cycle_counter < at) g_hybrid_cycle_counter = at;
}

void bus_psg(uint8_t byte) { m68k_write8(0xC00011, byte); }

void bus_fm(int part, uint8_t reg, uint8_t value)
{
    m68k_write8(0xA04000 + 2 * part, reg);
    m68k_write8(0xA04001 + 2 * part, value);
}

TEST(AudioFromTheGame, PsgToneReachesTheWavAt440Hz)
{
    fresh_backend();
    core_on_empty_image();
    std::string path = fe_scratch_dir("tone") + "tone.wav";
    ASSERT_EQ(audio_wav_start(path.c_str()), 0);
    const int frames = 12;
    for (int f = 0; f < frames; f++) {
        glue_reset_frame_sync();
        if (f == 0) {
            bus_clock_to(2000);
            bus_psg(0x80 | (0x0FE & 0x0F));
            bus_psg(0x0FE >> 4);
            bus_psg(0x90);
        }
        // The frame loop's audio steps for one frame.
        audio_clear_accumulators(0);
        audio_mixer_drain(AUDIO_FRAME_CYCLES, g_fm_acc, AUDIO_FM_ACC_FRAMES, &g_fm_count, g_psg_acc,
                          AUDIO_PSG_ACC_SAMPLES, &g_psg_count);
        uint32_t bytes_before = audio_wav_data_bytes();
        audio_flush(g_fm_acc, g_fm_count, g_psg_acc, g_psg_count);
        audio_event_queue_reset();
        EXPECT_EQ(audio_wav_data_bytes() - bytes_before, 3732u * 4) << "frame " << f;
    }
    audio_wav_stop();

    std::vector<uint8_t> wav = fe_read_file(path);
    ASSERT_EQ(wav.size(), 44u + frames * 14928u);
    EXPECT_EQ(fe_le32(&wav[40]), frames * 14928u);
    EXPECT_EQ(fe_le32(&wav[4]), frames * 14928u + 36);
    // Left and right carry the same PSG sound; skip the first frame's onset.
    size_t n = (wav.size() - 44) / 4;
    std::vector<int16_t> left(n), right(n);
    for (size_t i = 0; i < n; i++) {
        left[i] = (int16_t)fe_le16(&wav[44 + 4 * i]);
        right[i] = (int16_t)fe_le16(&wav[44 + 4 * i + 2]);
    }
    EXPECT_EQ(left, right);
    double hz = tone_frequency(left.data() + 3732, n - 3732, 1, AUDIO_PSG_RATE);
    EXPECT_NEAR(hz, 3579545.0 / (32 * 254), 1.0);
    std::string info = fe_check_media("wav " + path);
    if (info.find("python3") != std::string::npos) GTEST_SKIP() << info;
    EXPECT_EQ(info, "wav 223721 2 2 " + std::to_string(n));
}

// The core's backend renders while the frame runs; the private one replays the ring
// afterwards. Fed the same writes, they produce the same samples, apart from the one
// documented difference: the core filters its FM output, the private FM is unfiltered.
TEST(AudioBackends, AgreeOnAScriptedFrame)
{
    struct step { uint32_t at; int psg; int part; uint8_t reg, value; };
    // PSG: psg >= 0 is a command byte; otherwise an FM register write.
    const step script[] = {
        {40000, 0x8E, 0, 0, 0},  {40000, 0x0F, 0, 0, 0},  {40000, 0x90, 0, 0, 0},   // tone 0 on
        {52345, 0xE4, 0, 0, 0},  {52345, 0xF3, 0, 0, 0},                           // noise on
        {70000, -1, 0, 0x28, 0x00},                                                // key off
        {81111, -1, 0, 0xA4, 0x1A}, {81111, -1, 0, 0xA0, 0x40},                     // new pitch
        {81111, -1, 0, 0x28, 0xF0},                                                // key on
        {90001, -1, 1, 0x3C, 0x01}, {90001, -1, 1, 0x4C, 0x00}, {90001, -1, 1, 0x5C, 0x1F},  // channel 4
        {90001, -1, 1, 0x8C, 0x0F}, {90001, -1, 1, 0xB0, 0x07}, {90001, -1, 1, 0xB4, 0xC0},
        {90001, -1, 1, 0xA4, 0x22}, {90001, -1, 1, 0xA0, 0x69}, {90001, -1, 0, 0x28, 0xF4},
        {100000, 0x98, 0, 0, 0}, {100000, 0xC5, 0, 0, 0}, {100000, 0x08, 0, 0, 0},  // tone 2
        {110500, 0xFF, 0, 0, 0},                                                   // noise off
        {127000, 0x9F, 0, 0, 0},
    };

    fresh_backend();
    audio_mixer_init();  // both sides' chips start from their initial state at the frame start
    core_on_empty_image();
    static const VoskODEmu_Callbacks core_audio = [] {
        VoskODEmu_Callbacks c;
        memset(&c, 0, sizeof c);
        c.fm_audio = fm_audio_cb;
        c.psg_audio = psg_audio_cb;
        return c;
    }();
    const VoskODEmu_Callbacks* saved = g_voskodemu.callbacks;
    g_voskodemu.callbacks = &core_audio;
    g_audio_backend = FRONTEND_BACKEND_VOSKODEMU;
    audio_clear_accumulators(1);
    audio_event_queue_reset();

    bus_clock_to(1000);
    fm_note_registers(0x284, 4, [](uint8_t r, uint8_t v) { bus_fm(0, r, v); });
    for (const step& s : script) {
        bus_clock_to(s.at);
        if (s.psg >= 0)
            bus_psg((uint8_t)s.psg);
        else
            bus_fm(s.part, s.reg, s.value);
    }
    SyncFM(&s_glue.bus_context, AUDIO_FRAME_CYCLES);
    SyncPSG(&s_glue.bus_context, AUDIO_FRAME_CYCLES);
    g_voskodemu.callbacks = saved;
    g_audio_backend = FRONTEND_BACKEND_OURS;
    std::vector<audio_stereo> core_fm(g_fm_acc, g_fm_acc + g_fm_count);
    std::vector<int16_t> core_psg(g_psg_acc, g_psg_acc + g_psg_count);

    static frame_out ours;
    drain(&ours);
    ASSERT_EQ(core_psg.size(), 3732u);
    ASSERT_EQ(ours.psg_n, core_psg.size());
    ASSERT_EQ(ours.fm_n, core_fm.size());
    ASSERT_TRUE(core_fm.size() == 888 || core_fm.size() == 889) << core_fm.size();
    size_t psg_diff = 0, psg_loud = 0;
    for (size_t i = 0; i < core_psg.size(); i++) {
        psg_diff += ours.psg[i] != core_psg[i];
        psg_loud += core_psg[i] != 0;
    }
    EXPECT_EQ(psg_diff, 0u);
    EXPECT_GT(psg_loud, 1000u);

    LowPassFilter_FirstOrder_State filter[2];
    LowPassFilter_FirstOrder_Initialise(filter, 2);
    LowPassFilter_FirstOrder_Apply(filter, 2, &ours.fm[0].left, ours.fm_n, 9484, 46568);
    size_t fm_diff = 0, fm_loud = 0;
    for (size_t i = 0; i < core_fm.size(); i++) {
        fm_diff += ours.fm[i].left != core_fm[i].left || ours.fm[i].right != core_fm[i].right;
        fm_loud += core_fm[i].left != 0;
    }
    EXPECT_EQ(fm_diff, 0u);
    EXPECT_GT(fm_loud, 300u);
}

}  // namespace
