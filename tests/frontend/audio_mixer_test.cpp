// The audio event ring and the private backend: replay timing, per-frame sample counts,
// pitch of a PSG tone and an FM note, and a full ring that loses nothing.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_test_util.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstring>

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

// One FM channel with only operator 4 audible, algorithm 7, sounding fnum in block.
void fm_note(uint32_t cycle, uint16_t fnum, uint8_t block)
{
    auto reg = [&](uint8_t r, uint8_t v) {
        audio_event_push(cycle, 0, r);
        audio_event_push(cycle, 1, v);
    };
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
    EXPECT_GT(audio_event_overflow_count(), before);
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

}  // namespace
