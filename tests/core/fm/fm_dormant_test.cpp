// Dormant FM channels: the output stage skips channels whose operators are all released to
// silence. Its samples and the chip's whole state must stay exactly those of computing
// every channel every frame; the reference here is that computation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "core/fm/fm.h"

namespace {

void fm_write(FM_State* fm, unsigned port, uint8_t address, uint8_t value) {
    FM_DoAddress(fm, port, address);
    FM_DoData(fm, value);
}

int16_t add_wrapping(int16_t sample, int32_t add) {
    return (int16_t)(uint16_t)((uint16_t)sample + (uint16_t)add);
}

// The output stage computing all six channels every frame.
void reference_output(FM_State* fm, int16_t* buffer, size_t frames) {
    for (size_t f = 0; f < frames; ++f) {
        if (FM_LFO_Advance(&fm->lfo))
            for (FM_Channel& channel : fm->channels) FM_Channel_SetPhaseModulation(&channel, fm->lfo.pm);
        const uint8_t am = fm->lfo.am;
        int32_t left_sum = 0, right_sum = 0;
        for (unsigned n = 0; n < 6; ++n) {
            FM_Channel* channel = &fm->channels[n];
            const uint16_t s = FM_Channel_GetSample(channel, am);
            uint8_t mute;
            int32_t raw;
            if (n == 5 && fm->dac_enabled) {
                mute = fm->dac_disabled;
                raw = fm->dac_sample;
            } else {
                mute = fm->dac_test ? fm->dac_disabled : fm->channel_disabled[n];
                raw = fm->dac_test ? fm->dac_sample : s;
            }
            if (mute) continue;
            int32_t v = raw - 256;
            if (!fm->ladder_effect_disabled && v < 0) v += 1;
            int32_t left = channel->pan_left ? v : 0;
            int32_t right = channel->pan_right ? v : 0;
            if (!fm->dac_test) {
                const int32_t offset = fm->ladder_effect_disabled ? 0 : (raw < 256 ? -4 : 4);
                left_sum += 16 * (left + offset);
                right_sum += 16 * (right + offset);
            } else {
                left = std::clamp(left * 4, -255, 255);
                right = std::clamp(right * 4, -255, 255);
                left_sum += 16 * left;
                right_sum += 16 * right;
            }
        }
        buffer[2 * f] = add_wrapping(buffer[2 * f], left_sum);
        buffer[2 * f + 1] = add_wrapping(buffer[2 * f + 1], right_sum);
        if (--fm->timer_a_counter == 0) {
            if (fm->timer_a_flag_enabled) fm->status |= 0x01;
            fm->timer_a_counter = fm->timer_a_reload;
            if (fm->csm_mode)
                for (FM_Operator& op : fm->channels[2].operators) {
                    FM_Operator_SetKeyOn(&op, 1);
                    FM_Operator_SetKeyOn(&op, 0);
                }
        }
        if (--fm->timer_b_counter == 0) {
            if (fm->timer_b_flag_enabled) fm->status |= 0x02;
            fm->timer_b_counter = fm->timer_b_reload;
        }
    }
}

// One random register write of the kinds a sound driver makes; key-offs and fast release
// rates are frequent, so that channels fall silent and wake again often.
void random_write(std::mt19937& rng, FM_State* a, FM_State* b) {
    auto pick = [&](unsigned n) { return (unsigned)(rng() % n); };
    unsigned port = pick(2);
    uint8_t address, value = (uint8_t)rng();
    switch (pick(12)) {
    case 0:
    case 1:
    case 2:  // key on or off, any operators
        port = 0;
        address = 0x28;
        value = (uint8_t)((pick(4) == 0 ? 0 : (pick(16) << 4)) | (pick(2) * 4 + pick(3)));
        break;
    case 3:  // sustain level and a release rate that is usually fast
        address = (uint8_t)(0x80 + pick(16));
        value = (uint8_t)((pick(16) << 4) | (pick(3) == 0 ? pick(16) : 15));
        break;
    case 4:  // attack and key scale
        address = (uint8_t)(0x50 + pick(16));
        break;
    case 5:  // total level
        address = (uint8_t)(0x40 + pick(16));
        value &= 0x7F;
        break;
    case 6:  // decay rates, AM enable
        address = (uint8_t)(0x60 + pick(32));
        break;
    case 7:  // detune and multiple
        address = (uint8_t)(0x30 + pick(16));
        break;
    case 8:  // frequency: latch then low byte
        fm_write(a, port, (uint8_t)(0xA4 + pick(3)), value & 0x3F);
        fm_write(b, port, (uint8_t)(0xA4 + pick(3)), value & 0x3F);
        address = (uint8_t)(0xA0 + pick(3));
        value = (uint8_t)rng();
        break;
    case 9:  // algorithm, feedback, pan, sensitivities
        address = (uint8_t)(0xB0 + pick(2) * 4 + pick(3));
        break;
    case 10:  // LFO, timers (CSM and channel 3 special mode included), DAC
        port = 0;
        {
            static const uint8_t globals[] = {0x22, 0x24, 0x25, 0x26, 0x27, 0x2A, 0x2B};
            address = globals[pick(sizeof globals)];
            if (address == 0x2B && pick(3) != 0) value &= 0x7F;  // the DAC mostly off
        }
        break;
    default:  // SSG-EG, rarely on
        address = (uint8_t)(0x90 + pick(16));
        value = pick(4) == 0 ? value : 0;
        break;
    }
    fm_write(a, port, address, value);
    fm_write(b, port, address, value);
}

bool all_dormant(const FM_State& fm) {
    for (const FM_Channel& c : fm.channels)
        for (const FM_Operator& op : c.operators)
            if (!FM_Operator_IsDormant(&op)) return false;
    return true;
}

TEST(FmDormant, SamplesAndStateMatchTheComputationOfEveryChannel) {
    int calls_all_dormant = 0, calls_some_dormant = 0;
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        std::mt19937 rng(seed);
        FM_State fast, slow;
        memset(&fast, 0, sizeof fast);
        memset(&slow, 0, sizeof slow);
        fast.ladder_effect_disabled = slow.ladder_effect_disabled = (uint8_t)(seed & 1);
        FM_Initialise(&fast);
        FM_Initialise(&slow);
        for (int step = 0; step < 300; ++step) {
            const unsigned writes = rng() % 4;
            for (unsigned w = 0; w < writes; ++w) random_write(rng, &fast, &slow);
            // Calls of the lengths a frame's replay makes: single frames up to a whole frame.
            const size_t frames = (rng() % 3 == 0) ? 1 + rng() % 8 : 1 + rng() % 1200;
            bool some = false;
            for (const FM_Channel& c : fast.channels) {
                bool d = true;
                for (const FM_Operator& op : c.operators) d = d && FM_Operator_IsDormant(&op);
                some = some || d;
            }
            calls_all_dormant += all_dormant(fast);
            calls_some_dormant += some;
            std::vector<int16_t> out_fast(2 * frames, 7), out_slow(2 * frames, 7);
            FM_OutputSamples(&fast, out_fast.data(), frames);
            reference_output(&slow, out_slow.data(), frames);
            ASSERT_EQ(out_fast, out_slow) << "seed " << seed << " step " << step;
            ASSERT_EQ(memcmp(&fast, &slow, sizeof fast), 0) << "seed " << seed << " step " << step;
        }
    }
    // The scenarios reached the skipped path, for some channels and for all six.
    EXPECT_GT(calls_some_dormant, 1000);
    EXPECT_GT(calls_all_dormant, 10);
}

// A dormant operator moved on in one step equals the same number of single frames, over
// envelope countdowns (0 included: it wraps first), counters near their wrap, every rate
// period and frame counts around the clock's period of three.
TEST(FmDormant, OneStepEqualsSingleFrames) {
    struct start {
        uint16_t countdown, counter, cycle, key_code;
        uint8_t release, key_scale_shift;
    } starts[] = {
        {1, 0, 0, 0, 0, 3},       {3, 65535, 7, 31, 15, 0}, {2, 2047, 65535, 17, 7, 1},
        {0, 100, 3, 5, 1, 2},     {1, 63, 0, 31, 15, 0},    {3, 65530, 1, 12, 9, 3},
    };
    const uint64_t lengths[] = {1, 2, 3, 4, 5, 6, 7, 887, 888, 889, 4096, 70000};
    for (const start& s : starts) {
        for (uint64_t n : lengths) {
            FM_Operator op;
            memset(&op, 0, sizeof op);
            FM_Operator_Initialise(&op);
            op.phase.step = 0x12345 + s.key_code;
            op.phase.position = 0xFFFFFFFFFFFF0000ull;
            op.phase.key_code = s.key_code;
            op.key_scale_shift = s.key_scale_shift;
            FM_Operator_SetSustainLevelAndReleaseRate(&op, 15, s.release);
            op.envelope_countdown = s.countdown;
            op.envelope_counter = s.counter;
            op.envelope_cycle = s.cycle;
            ASSERT_TRUE(FM_Operator_IsDormant(&op));
            FM_Operator stepped = op;
            for (uint64_t i = 0; i < n; ++i) ASSERT_EQ(FM_Operator_Process(&stepped, 126, 0, (int32_t)i * 37), 0);
            FM_Operator_AdvanceDormant(&op, n);
            EXPECT_EQ(memcmp(&op, &stepped, sizeof op), 0) << "countdown " << s.countdown << " counter " << s.counter
                                                            << " frames " << n;
            EXPECT_TRUE(FM_Operator_IsDormant(&stepped));
        }
    }
}

}  // namespace
