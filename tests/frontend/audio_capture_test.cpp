// A whole WAV capture of a long sound script, byte for byte: the private chips replay
// stamped YM2612 and PSG writes frame by frame (notes keyed on and released to silence,
// the LFO, timers with CSM, the DAC, PSG tones and noise), the frames are mixed and
// captured as the frame loop does. The capture's size and FNV-1a hash were taken from the
// chips before their silent channels were skipped; any change to what is heard changes
// them.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_test_util.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// The events of one frame, at increasing master-cycle stamps.
void script_frame(std::mt19937& rng, int frame)
{
    auto pick = [&](unsigned n) { return (unsigned)(rng() % n); };
    auto fm = [&](uint32_t cycle, unsigned port, uint8_t reg, uint8_t value) {
        audio_event_push(cycle, (uint8_t)(2 * port), reg);
        audio_event_push(cycle + 40, (uint8_t)(2 * port + 1), value);
    };
    uint32_t cycle = 500;
    const unsigned writes = frame % 90 < 30 ? pick(12) : pick(3);  // busy stretches, then quiet ones
    for (unsigned w = 0; w < writes; w++) {
        cycle += 1000 + pick(40000);
        if (cycle > AUDIO_FRAME_CYCLES - 1000) break;
        const unsigned port = pick(2);
        const unsigned ch = pick(3);
        switch (pick(10)) {
        case 0:
        case 1:  // key on or off; releases are fast, so channels fall silent
            fm(cycle, 0, 0x28, (uint8_t)((pick(3) == 0 ? 0 : pick(16) << 4) | (port * 4 + ch)));
            break;
        case 2:
            fm(cycle, port, (uint8_t)(0x80 + pick(16)), (uint8_t)((pick(16) << 4) | (pick(3) ? 15 : pick(16))));
            break;
        case 3:
            fm(cycle, port, (uint8_t)(0x40 + pick(16)), (uint8_t)(pick(128)));
            break;
        case 4:
            fm(cycle, port, (uint8_t)(0x50 + pick(16)), (uint8_t)rng());
            break;
        case 5:
            fm(cycle, port, (uint8_t)(0xA4 + ch), (uint8_t)(pick(64)));
            fm(cycle + 100, port, (uint8_t)(0xA0 + ch), (uint8_t)rng());
            break;
        case 6:
            fm(cycle, port, (uint8_t)(0xB0 + pick(2) * 4 + ch), (uint8_t)rng());
            break;
        case 7: {
            static const uint8_t globals[] = {0x22, 0x24, 0x25, 0x26, 0x27, 0x2A, 0x2B};
            uint8_t reg = globals[pick(sizeof globals)];
            fm(cycle, 0, reg, reg == 0x2B ? (uint8_t)(pick(4) == 0 ? 0x80 : 0) : (uint8_t)rng());
            break;
        }
        case 8:
            fm(cycle, port, (uint8_t)(0x30 + pick(16)), (uint8_t)rng());
            break;
        default: {  // PSG: a tone, a volume or the noise
            const uint8_t psg[] = {(uint8_t)(0x80 | (pick(3) << 5) | pick(16)), (uint8_t)pick(64),
                                   (uint8_t)(0x90 | (pick(4) << 5) | pick(16)), (uint8_t)(0xE0 | pick(8))};
            audio_event_push(cycle, 4, psg[pick(4)]);
            break;
        }
        }
    }
}

uint64_t fnv1a(const std::vector<uint8_t>& bytes)
{
    uint64_t h = 0xCBF29CE484222325ull;
    for (uint8_t b : bytes) {
        h ^= b;
        h *= 0x100000001B3ull;
    }
    return h;
}

TEST(AudioCapture, ALongScriptGivesTheSameCaptureByteForByte)
{
    g_audio_backend = FRONTEND_BACKEND_OURS;
    audio_event_queue_reset();
    audio_mixer_init();
    audio_clear_accumulators(1);
    const std::string path = fe_scratch_dir("capture") + "capture.wav";
    ASSERT_EQ(audio_wav_start(path.c_str()), 0);
    std::mt19937 rng(20261218);
    for (int frame = 0; frame < 900; frame++) {
        script_frame(rng, frame);
        audio_clear_accumulators(0);
        audio_mixer_drain(AUDIO_FRAME_CYCLES, g_fm_acc, AUDIO_FM_ACC_FRAMES, &g_fm_count, g_psg_acc,
                          AUDIO_PSG_ACC_SAMPLES, &g_psg_count);
        audio_event_queue_reset();
        audio_flush(g_fm_acc, g_fm_count, g_psg_acc, g_psg_count);
    }
    audio_wav_stop();
    std::vector<uint8_t> wav = fe_read_file(path);
    EXPECT_EQ(wav.size(), 13435244u);
    EXPECT_EQ(fnv1a(wav), 0xA1D388715DB2D2DDULL);
}

}  // namespace
