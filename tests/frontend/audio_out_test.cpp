// Audio output mixing, the queue limit, WAV capture and audio observation.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_test_util.h"

#include <gtest/gtest.h>

namespace {

TEST(AudioMix, LevelsStretchAndClamp)
{
    static audio_stereo fm[4096];
    static int16_t psg[20000];
    static audio_stereo out[AUDIO_OUT_FRAMES];
    for (int i = 0; i < 4096; i++) fm[i] = {(int16_t)i, (int16_t)-i};

    // 3732 PSG samples over 889 FM frames: frame 3731 uses FM frame 888.
    for (int i = 0; i < 3732; i++) psg[i] = 0;
    ASSERT_EQ(audio_mix_block(fm, 889, psg, 3732, out), 3732u);
    EXPECT_EQ(out[3731].left, 888);
    EXPECT_EQ(out[3731].right, -888);
    EXPECT_EQ(out[0].left, 0);
    EXPECT_EQ(out[5].left, (5 * 889) / 3732);

    struct row { int16_t fm_l, fm_r, psg; int16_t l, r; };
    const row rows[] = {
        {0, 0, -7, 0, 0},
        {0, 0, -8, -1, -1},
        {0, 0, 7, 0, 0},
        {32000, -32000, 8191, 32767, -30977},
        {-32000, 100, -8192, -32768, -924},
    };
    for (const row& r : rows) {
        audio_stereo f = {r.fm_l, r.fm_r};
        int16_t p = r.psg;
        ASSERT_EQ(audio_mix_block(&f, 1, &p, 1, out), 1u);
        EXPECT_EQ(out[0].left, r.l) << r.fm_l << "+" << r.psg;
        EXPECT_EQ(out[0].right, r.r) << r.fm_r << "+" << r.psg;
    }
    // Without FM both sides carry the PSG alone.
    int16_t p = 800;
    audio_mix_block(nullptr, 0, &p, 1, out);
    EXPECT_EQ(out[0].left, 100);
    EXPECT_EQ(out[0].right, 100);
    // Nothing without PSG samples; more than 16384 are cut.
    EXPECT_EQ(audio_mix_block(fm, 10, psg, 0, out), 0u);
    EXPECT_EQ(audio_mix_block(fm, 10, nullptr, 5, out), 0u);
    EXPECT_EQ(audio_mix_block(fm, 10, psg, 20000, out), 16384u);
}

TEST(AudioMix, QueueLimit)
{
    struct row { uint32_t queued; size_t n; int dropped; };
    const row rows[] = {{44800, 3732, 1}, {44784, 3732, 0}, {44785, 3732, 1}, {0, 1, 0}, {13, 1, 1}};
    for (const row& r : rows) EXPECT_EQ(audio_block_dropped(r.queued, r.n), r.dropped) << r.queued;
}

TEST(AudioFlush, WithoutDeviceStillMixesCapturesAndCounts)
{
    ASSERT_FALSE(audio_device_open());
    std::string path = fe_scratch_dir("flush") + "cap.wav";
    ASSERT_EQ(audio_wav_start(path.c_str()), 0);
    static int16_t psg[3732];
    static audio_stereo fm[889];
    for (int i = 0; i < 3732; i++) psg[i] = (int16_t)(i * 8);
    for (int i = 0; i < 889; i++) fm[i] = {(int16_t)1000, (int16_t)-1000};
    audio_stats before;
    audio_get_stats(&before);
    audio_flush(fm, 889, psg, 3732);
    audio_flush(fm, 888, psg, 3732);
    audio_flush(fm, 888, psg, 0);  // no PSG: nothing at all
    audio_stats after;
    audio_get_stats(&after);
    EXPECT_EQ(after.total_flushes - before.total_flushes, 2u);
    EXPECT_EQ(after.total_psg_frames - before.total_psg_frames, 2u * 3732);
    EXPECT_EQ(after.total_fm_frames - before.total_fm_frames, 889u + 888u);
    EXPECT_EQ(after.last_fm_frames, 888u);
    EXPECT_EQ(after.last_psg_frames, 3732u);
    EXPECT_EQ(after.dropped_flushes, before.dropped_flushes);
    audio_wav_stop();
    std::vector<uint8_t> f = fe_read_file(path);
    ASSERT_EQ(f.size(), 44u + 2 * 14928);
    EXPECT_EQ(fe_le32(&f[4]), 2u * 14928 + 36);
    EXPECT_EQ(fe_le32(&f[40]), 2u * 14928);
    // Frame 10 of the block: FM 1000 / -1000 plus PSG 80 / 8 = 10.
    EXPECT_EQ((int16_t)fe_le16(&f[44 + 40]), 1010);
    EXPECT_EQ((int16_t)fe_le16(&f[44 + 42]), -990);
}

TEST(AudioFlush, OverlongFrameIsCutTo16384AndCountedSo)
{
    std::string path = fe_scratch_dir("flushcut") + "cut.wav";
    ASSERT_EQ(audio_wav_start(path.c_str()), 0);
    static int16_t psg[20000];
    for (int i = 0; i < 20000; i++) psg[i] = (int16_t)(i < 16384 ? 80 : 8000);
    audio_stats before;
    audio_get_stats(&before);
    audio_flush(nullptr, 0, psg, 20000);
    audio_stats after;
    audio_get_stats(&after);
    EXPECT_EQ(after.last_psg_frames, 16384u);
    EXPECT_EQ(after.total_psg_frames - before.total_psg_frames, 16384u);
    EXPECT_EQ(after.last_fm_frames, 0u);
    EXPECT_EQ(audio_wav_data_bytes(), 16384u * 4);
    audio_wav_stop();
    std::vector<uint8_t> f = fe_read_file(path);
    ASSERT_EQ(f.size(), 44u + 16384 * 4);
    // Only the first 16384 samples were used: the last frame holds 80 / 8 on both sides.
    EXPECT_EQ((int16_t)fe_le16(&f[f.size() - 4]), 10);
    EXPECT_EQ((int16_t)fe_le16(&f[f.size() - 2]), 10);
}

TEST(WavCapture, HeaderRestartAndStop)
{
    std::string dir = fe_scratch_dir("wav");
    std::string a = dir + "a.wav", b = dir + "b.wav";
    static audio_stereo block[3732];
    for (int i = 0; i < 3732; i++) block[i] = {(int16_t)i, (int16_t)(-i)};

    ASSERT_EQ(audio_wav_start(a.c_str()), 0);
    EXPECT_TRUE(audio_wav_active());
    audio_wav_append(block, 3732);
    EXPECT_EQ(audio_wav_data_bytes(), 14928u);
    // Starting another capture finishes the first one with its byte count.
    ASSERT_EQ(audio_wav_start(b.c_str()), 0);
    audio_wav_append(block, 100);
    audio_wav_stop();
    EXPECT_FALSE(audio_wav_active());

    std::vector<uint8_t> fa = fe_read_file(a);
    ASSERT_EQ(fa.size(), 44u + 14928);
    const struct { int off; uint32_t value; int size; } fields[] = {
        {4, 14964, 4}, {16, 16, 4}, {20, 1, 2}, {22, 2, 2}, {24, 223721, 4},
        {28, 894884, 4}, {32, 4, 2}, {34, 16, 2}, {40, 14928, 4},
    };
    for (const auto& fl : fields)
        EXPECT_EQ(fl.size == 4 ? fe_le32(&fa[fl.off]) : fe_le16(&fa[fl.off]), fl.value) << fl.off;
    EXPECT_EQ(std::string(fa.begin(), fa.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(fa.begin() + 8, fa.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(std::string(fa.begin() + 36, fa.begin() + 40), "data");
    EXPECT_EQ((int16_t)fe_le16(&fa[44 + 4 * 3731 + 2]), -3731);
    std::vector<uint8_t> fb = fe_read_file(b);
    EXPECT_EQ(fe_le32(&fb[40]), 400u);

    std::string out = fe_check_media("wav " + a);
    if (out.find("python3") != std::string::npos) GTEST_SKIP() << out;
    EXPECT_EQ(out, "wav 223721 2 2 3732");

    // Stopping without a capture prints nothing.
    testing::internal::CaptureStderr();
    audio_wav_stop();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(audio_wav_start((dir + "no/such/dir.wav").c_str()), -1);
    EXPECT_FALSE(audio_wav_active());
}

TEST(WavCapture, SizeLimitOfTheHeader)
{
    struct row { uint32_t data; size_t frames; int fits; };
    const row rows[] = {
        {0, 3732, 1},
        {0xFFFFFFFFu - 36 - 14928, 3732, 1},      // exactly up to the limit
        {0xFFFFFFFFu - 36 - 14928 + 4, 3732, 0},  // one frame over
        {0xFFFFFFF0u, 1, 0},
    };
    for (const row& r : rows) EXPECT_EQ(wav_block_fits(r.data, r.frames), r.fits) << r.data;
}

TEST(WavCapture, WriteFailureStopsTheCapture)
{
    std::string path = fe_scratch_dir("wavfail") + "c.wav";
    static audio_stereo block[3732];
    ASSERT_EQ(audio_wav_start(path.c_str()), 0);
    {
        fe_file_size_limit limit(20000);  // room for one block, not two
        audio_wav_append(block, 3732);
        EXPECT_TRUE(audio_wav_active());
        testing::internal::CaptureStderr();
        audio_wav_append(block, 3732);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(audio_wav_active());
        EXPECT_NE(err.find("write failed"), std::string::npos);
    }
    // The header describes exactly the bytes that reached the file.
    std::vector<uint8_t> f = fe_read_file(path);
    ASSERT_GE(f.size(), 44u);
    EXPECT_EQ(fe_le32(&f[40]), f.size() - 44);
}

// Drives whole frames through the observer: quiet history, then a frame with one jump.
struct obs_run {
    int reported_quiet = 0;
    void quiet_frames(int n, int16_t fm_step)
    {
        for (int k = 0; k < n; k++) {
            audio_stereo fm[4] = {{0, 0}, {fm_step, 0}, {0, 0}, {fm_step, 0}};
            int16_t psg[4] = {0, 0, 0, 0};
            audio_obs_ingest_fm(fm, 4);
            audio_obs_ingest_psg(psg, 4);
            reported_quiet += audio_obs_tick_frame((uint64_t)k, 0, 0x0C);
        }
    }
};

TEST(AudioObservation, SuddenJumps)
{
    struct row { int history; int16_t quiet_step; int16_t jump; bool psg; int expect; };
    const row rows[] = {
        {60, 2500, 20001, false, 1},  // above 20000 whatever the median
        {60, 2500, 20000, false, 0},  // not above 20000, nor above 8 x 2500
        {59, 0, 30000, false, 0},     // no line within the first 60 frames
        {120, 1874, 15000, false, 1}, // median 1874 < 1875
        {120, 1875, 15000, false, 0},
        {60, 0, 20001, true, 1},
        {60, 0, 10001, true, 1},      // above 10000 and 8 x median 0
    };
    for (const row& r : rows) {
        audio_obs_init();
        obs_run run;
        run.quiet_frames(r.history, r.quiet_step);
        EXPECT_EQ(run.reported_quiet, 0);
        testing::internal::CaptureStderr();
        if (r.psg) {
            int16_t psg[2] = {0, r.jump};
            audio_obs_ingest_psg(psg, 2);
        } else {
            audio_stereo fm[2] = {{0, 0}, {0, r.jump}};
            audio_obs_ingest_fm(fm, 2);
        }
        int rep = audio_obs_tick_frame(777, 5, 0x8C);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rep, r.expect) << r.jump << " after " << r.history;
        if (rep) {
            EXPECT_NE(err.find("[BOOP] frame=777 gmode=0x8C intframe=5"), std::string::npos) << err;
        }
    }
}

TEST(AudioObservation, MedianAndContinuity)
{
    // Even history count: the upper of the two middle peaks is the median. A history of
    // 60 frames with peak 1000 and 60 with peak 2000 has the median 2000, so a jump of
    // 15999 (not above 8 x 2000) is not reported and 16001 is.
    for (int jump : {15999, 16001}) {
        audio_obs_init();
        for (int k = 0; k < 60; k++) {
            int16_t step = k < 30 ? 1000 : 2000;
            audio_stereo fm[2] = {{0, 0}, {step, step}};
            audio_obs_ingest_fm(fm, 2);
            audio_obs_tick_frame((uint64_t)k, 0, 0);
            audio_stereo back = {0, 0};
            audio_obs_ingest_fm(&back, 1);  // next frame begins from 0 again
            audio_obs_tick_frame((uint64_t)k, 0, 0);
        }
        audio_stereo fm[1] = {{(int16_t)jump, 0}};
        testing::internal::CaptureStderr();
        int rep = audio_obs_tick_frame(1, 0, 0);  // empty frame: nothing to judge
        EXPECT_EQ(rep, 0);
        audio_obs_ingest_fm(fm, 1);  // continues from the last FM frame (0, 0)
        rep = audio_obs_tick_frame(2, 0, 0);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(rep, jump > 16000 ? 1 : 0) << jump;
    }
    // Disabled: nothing is measured or reported, but the frame still closes.
    audio_obs_init();
    audio_obs_set_enabled(0);
    audio_stereo big[2] = {{0, 0}, {30000, 30000}};
    for (int k = 0; k < 70; k++) {
        audio_obs_ingest_fm(big, 2);
        EXPECT_EQ(audio_obs_tick_frame((uint64_t)k, 0, 0), 0);
    }
    audio_obs_set_enabled(1);
}

}  // namespace
