// YM2612 chip: register decoding, rendered pitch and levels, timers, DAC, output stage, CSM.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "core/fm/fm.h"
#include "core/voskodemu.h"

namespace {

constexpr double kFrameRate = 53267.0;

void fm_write(FM_State* fm, unsigned port, uint8_t address, uint8_t value) {
    FM_DoAddress(fm, port, address);
    FM_DoData(fm, value);
}

void fresh_chip(FM_State* fm, bool ladder = false) {
    *fm = FM_State{};
    fm->ladder_effect_disabled = ladder ? 0 : 1;
    FM_Initialise(fm);
}

// Channel 0-5 as a plain sine on one operator (algorithm 7), the other three silent.
void setup_sine(FM_State* fm, unsigned channel, unsigned block, unsigned fnum, uint8_t mul = 1, uint8_t tl = 0,
                unsigned sounding_operator = 3) {
    const unsigned port = channel / 3;
    const uint8_t c = channel % 3;
    static const uint8_t offsets[4] = {0, 8, 4, 12};  // operators 1, 2, 3, 4
    fm_write(fm, port, 0xB0 + c, 0x07);
    fm_write(fm, port, 0xB4 + c, 0xC0);
    for (unsigned n = 0; n < 4; ++n) {
        const uint8_t o = offsets[n];
        fm_write(fm, port, 0x30 + o + c, mul & 15);
        fm_write(fm, port, 0x40 + o + c, n == sounding_operator ? tl : 0x7F);
        fm_write(fm, port, 0x50 + o + c, 0x1F);
        fm_write(fm, port, 0x60 + o + c, 0x00);
        fm_write(fm, port, 0x70 + o + c, 0x00);
        fm_write(fm, port, 0x80 + o + c, 0x0F);
    }
    fm_write(fm, port, 0xA4 + c, (uint8_t)((block << 3) | (fnum >> 8)));
    fm_write(fm, port, 0xA0 + c, (uint8_t)(fnum & 0xFF));
}

uint8_t key_code_of(unsigned channel) {
    return (uint8_t)(channel < 3 ? channel : channel + 1);
}

void key(FM_State* fm, unsigned channel, uint8_t operators_mask) {
    fm_write(fm, 0, 0x28, (uint8_t)((operators_mask << 4) | key_code_of(channel)));
}

std::vector<int16_t> render(FM_State* fm, size_t frames) {
    std::vector<int16_t> buffer(2 * frames, 0);
    FM_OutputSamples(fm, buffer.data(), frames);
    return buffer;
}

int rising_crossings(const std::vector<int16_t>& stereo) {
    int count = 0;
    for (size_t f = 1; 2 * f < stereo.size(); ++f)
        if (stereo[2 * (f - 1)] < 0 && stereo[2 * f] >= 0) ++count;
    return count;
}

int peak(const std::vector<int16_t>& stereo, size_t from_frame) {
    int p = 0;
    for (size_t f = from_frame; 2 * f < stereo.size(); ++f) p = std::max(p, std::abs((int)stereo[2 * f]));
    return p;
}

TEST(FmChip, InitialiseResetsStateButKeepsConfiguration) {
    FM_State fm;
    fresh_chip(&fm);
    setup_sine(&fm, 2, 4, 1083);
    key(&fm, 2, 0xF);
    fm_write(&fm, 0, 0x22, 0x0F);
    fm_write(&fm, 0, 0x24, 0x40);
    fm_write(&fm, 0, 0x26, 0x40);
    fm_write(&fm, 0, 0x27, 0xCF);
    fm_write(&fm, 0, 0x2B, 0x80);
    fm_write(&fm, 0, 0x2A, 0x10);
    fm_write(&fm, 0, 0xAC, 0x11);
    fm_write(&fm, 1, 0xB5, 0x00);
    render(&fm, 5000);
    fm.channel_disabled[4] = 1;
    fm.dac_disabled = 1;
    fm.ladder_effect_disabled = 1;

    FM_Initialise(&fm);
    EXPECT_EQ(fm.channel_disabled[4], 1);
    EXPECT_EQ(fm.dac_disabled, 1);
    EXPECT_EQ(fm.ladder_effect_disabled, 1);
    for (const FM_Channel& ch : fm.channels) {
        EXPECT_EQ(ch.pan_left, 1);
        EXPECT_EQ(ch.pan_right, 1);
        EXPECT_EQ(ch.feedback_shift, 9);
        EXPECT_EQ(ch.algorithm, 0);
        EXPECT_EQ(ch.am_shift, 7);
        for (const FM_Operator& op : ch.operators) {
            EXPECT_EQ(op.key_on, 0);
            EXPECT_EQ(op.attenuation, 1023);
            EXPECT_EQ(op.envelope_state, (uint32_t)FM_ENVELOPE_RELEASE);
            EXPECT_EQ(op.total_level, 1016);
            EXPECT_EQ(op.phase.multiplier, 1);
            EXPECT_EQ(op.rates[FM_ENVELOPE_RELEASE], 1);
        }
    }
    EXPECT_EQ(fm.dac_sample, 256);
    EXPECT_EQ(fm.dac_enabled, 0);
    EXPECT_EQ(fm.channel_3_mode, 0);
    EXPECT_EQ(fm.csm_mode, 0);
    EXPECT_EQ(fm.channel_3_frequency_latch, 0);
    EXPECT_EQ(fm.timer_a_reload, 1024u);
    EXPECT_EQ(fm.timer_a_counter, 1024u);
    EXPECT_EQ(fm.timer_b_reload, 4096u);
    EXPECT_EQ(fm.timer_b_counter, 4096u);
    EXPECT_EQ(fm.last_timer_control, 0);
    EXPECT_EQ(fm.status, 0);
    EXPECT_EQ(fm.lfo.enabled, 0);
    EXPECT_EQ(fm.lfo.am, 0);
}

TEST(FmChip, NotePitchFollowsBlockAndFNumber) {
    struct Case {
        unsigned channel, block, fnum;
        uint8_t mul;
    };
    const Case cases[] = {
        {0, 4, 1083, 1},  // about 440 Hz
        {1, 3, 1083, 1},
        {5, 4, 1083, 2},
        {3, 4, 1083, 0},  // MUL 0 is half
        {2, 5, 600, 1},
        {4, 2, 2000, 1},
    };
    for (const Case& c : cases) {
        FM_State fm;
        fresh_chip(&fm);
        setup_sine(&fm, c.channel, c.block, c.fnum, c.mul);
        key(&fm, c.channel, 0xF);
        const double factor = c.mul == 0 ? 0.5 : c.mul;
        const double expected_hz = c.fnum * std::pow(2.0, c.block) * factor * kFrameRate / (1 << 21);
        const int hz = rising_crossings(render(&fm, (size_t)kFrameRate));  // one second
        EXPECT_NEAR(hz, expected_hz, 1.5) << "channel " << c.channel << " block " << c.block << " F " << c.fnum;
    }
    // Concert A: block 4, F-number 1083.
    FM_State fm;
    fresh_chip(&fm);
    setup_sine(&fm, 0, 4, 1083);
    key(&fm, 0, 0xF);
    EXPECT_NEAR(rising_crossings(render(&fm, (size_t)kFrameRate)), 440.0, 1.0);
}

TEST(FmChip, TotalLevelAndSustainLevelSteps) {
    // Eight TL steps or two SL steps halve the amplitude (255 at full level, times 16 in the buffer).
    struct Case {
        uint8_t tl, sl;
    };
    const Case cases[] = {{0, 0}, {8, 0}, {16, 0}, {24, 0}, {40, 0}, {0, 2}, {0, 4}, {8, 6}, {0, 15}};
    for (const Case& c : cases) {
        FM_State fm;
        fresh_chip(&fm);
        setup_sine(&fm, 0, 4, 1083, 1, c.tl);
        fm_write(&fm, 0, 0x6C, 0x1F);                          // operator 4 decay rate 31
        fm_write(&fm, 0, 0x8C, (uint8_t)((c.sl << 4) | 0x0F));  // sustain level
        key(&fm, 0, 0xF);
        const std::vector<int16_t> out = render(&fm, 3000);
        const double sl_units = c.sl == 15 ? 992.0 : c.sl * 32.0;
        const double expected = 16.0 * 255.0 * std::pow(2.0, -(c.tl * 8.0 + sl_units) / 64.0);
        // The decay stops within one step (8 units) past the sustain level.
        EXPECT_LE(peak(out, 2000), expected * 1.01 + 16) << "TL " << int(c.tl) << " SL " << int(c.sl);
        EXPECT_GE(peak(out, 2000), expected * std::pow(2.0, -8.0 / 64.0) * 0.99 - 16)
            << "TL " << int(c.tl) << " SL " << int(c.sl);
    }
    // Key off releases to silence.
    FM_State fm;
    fresh_chip(&fm);
    setup_sine(&fm, 0, 4, 1083);
    key(&fm, 0, 0xF);
    render(&fm, 100);
    key(&fm, 0, 0x0);
    EXPECT_EQ(peak(render(&fm, 3000), 2000), 0);
}

TEST(FmChip, AlgorithmCarriers) {
    // Bit n set when operator n + 1 reaches the output.
    const uint8_t carriers[8] = {0x8, 0x8, 0x8, 0x8, 0xA, 0xE, 0xE, 0xF};
    for (uint8_t algorithm = 0; algorithm < 8; ++algorithm) {
        for (unsigned op = 0; op < 4; ++op) {
            FM_State fm;
            fresh_chip(&fm);
            setup_sine(&fm, 0, 4, 1083, 1, 0, op);
            fm_write(&fm, 0, 0xB0, algorithm);
            key(&fm, 0, 0xF);
            const bool heard = peak(render(&fm, 400), 0) > 0;
            EXPECT_EQ(heard, ((carriers[algorithm] >> op) & 1) != 0) << "algorithm " << int(algorithm) << " op " << op + 1;
        }
    }
}

TEST(FmChip, AlgorithmRoutingAndFeedback) {
    // The routing of each algorithm as data: for operators 2-4 the set of earlier outputs summed
    // into its modulation input, and the carriers. All four operators sound at different pitches;
    // the channel must equal the operators run one by one in that routing, with operator 1's
    // feedback taken from its last two outputs.
    struct Routing {
        uint8_t inputs[4];  // bit n: output of operator n + 1
        uint8_t carriers;
    };
    const Routing routings[8] = {
        {{0, 0x1, 0x2, 0x4}, 0x8}, {{0, 0x0, 0x3, 0x4}, 0x8}, {{0, 0x0, 0x2, 0x5}, 0x8},
        {{0, 0x1, 0x0, 0x6}, 0x8}, {{0, 0x1, 0x0, 0x4}, 0xA}, {{0, 0x1, 0x1, 0x1}, 0xE},
        {{0, 0x1, 0x0, 0x0}, 0xE}, {{0, 0x0, 0x0, 0x0}, 0xF},
    };
    for (uint8_t algorithm = 0; algorithm < 8; ++algorithm) {
        for (uint8_t fb : {0, 3, 7}) {
            FM_State fm;
            fresh_chip(&fm);
            setup_sine(&fm, 0, 4, 1083);
            static const uint8_t offsets[4] = {0, 8, 4, 12};
            for (unsigned n = 0; n < 4; ++n) {
                fm_write(&fm, 0, 0x30 + offsets[n], (uint8_t)(n + 1));    // MUL 1-4
                fm_write(&fm, 0, 0x40 + offsets[n], (uint8_t)(4 * n));    // all audible
            }
            fm_write(&fm, 0, 0xB0, (uint8_t)((fb << 3) | algorithm));
            key(&fm, 0, 0xF);
            FM_Channel reference = fm.channels[0];
            int16_t history[2] = {0, 0};
            const Routing& r = routings[algorithm];
            for (int frame = 0; frame < 300; ++frame) {
                int32_t out[4];
                out[0] = FM_Operator_Process(&reference.operators[0], 0, 7,
                                             fb == 0 ? 0 : ((int32_t)history[0] + history[1]) >> (9 - fb));
                for (unsigned n = 1; n < 4; ++n) {
                    int32_t modulation = 0;
                    for (unsigned m = 0; m < n; ++m)
                        if ((r.inputs[n] >> m) & 1) modulation += out[m];
                    out[n] = FM_Operator_Process(&reference.operators[n], 0, 7, modulation);
                }
                int32_t sample = -1;
                for (unsigned n = 0; n < 4; ++n) {
                    if (!((r.carriers >> n) & 1)) continue;
                    const int32_t c = (out[n] + 8192) >> 5;
                    sample = sample < 0 ? c : std::clamp(sample + c - 256, 0, 511);
                }
                history[1] = history[0];
                history[0] = (int16_t)out[0];
                ASSERT_EQ(FM_Channel_GetSample(&fm.channels[0], 0), sample)
                    << "algorithm " << int(algorithm) << " FB " << int(fb) << " frame " << frame;
            }
        }
    }
}

TEST(FmChip, KeyOnRegisterChannelsAndOperators) {
    const int channel_for_code[8] = {0, 1, 2, -1, 3, 4, 5, -1};
    for (uint8_t code = 0; code < 8; ++code) {
        FM_State fm;
        fresh_chip(&fm);
        fm_write(&fm, 0, 0x28, (uint8_t)(0xA0 | code));  // operators 2 and 4
        for (int ch = 0; ch < 6; ++ch) {
            const bool keyed = ch == channel_for_code[code];
            EXPECT_EQ(fm.channels[ch].operators[0].key_on, 0);
            EXPECT_EQ(fm.channels[ch].operators[1].key_on, keyed ? 1 : 0) << int(code) << " " << ch;
            EXPECT_EQ(fm.channels[ch].operators[2].key_on, 0);
            EXPECT_EQ(fm.channels[ch].operators[3].key_on, keyed ? 1 : 0) << int(code) << " " << ch;
        }
    }
    // Key-on writes are ignored on port 1.
    FM_State fm;
    fresh_chip(&fm);
    fm_write(&fm, 1, 0x28, 0xF0);
    EXPECT_EQ(fm.channels[0].operators[0].key_on, 0);
}

TEST(FmChip, FrequencyLatchesAndPorts) {
    FM_State fm;
    fresh_chip(&fm);
    // The high-byte latch is shared: written through port 0, used by port 1's channel 5.
    fm_write(&fm, 0, 0xA4, 0x22);
    fm_write(&fm, 1, 0xA1, 0x5A);
    for (const FM_Operator& op : fm.channels[4].operators) {
        EXPECT_EQ(op.phase.frequency, 0x225A);
        EXPECT_EQ(op.phase.key_code, 0x225A >> 9);
    }
    EXPECT_EQ(fm.channels[1].operators[0].phase.frequency, 0);
    // Both writes through port 1: the latch is the same one.
    fm_write(&fm, 1, 0xA4, 0x1B);
    fm_write(&fm, 1, 0xA1, 0x33);
    for (const FM_Operator& op : fm.channels[4].operators) EXPECT_EQ(op.phase.frequency, 0x1B33);
    fm_write(&fm, 0, 0xA0, 0x44);
    EXPECT_EQ(fm.channels[0].operators[0].phase.frequency, 0x1B44);
    // Operator registers with (address & 3) == 3 and port-1 globals are ignored.
    fm_write(&fm, 0, 0x43, 0x00);
    for (const FM_Channel& ch : fm.channels) EXPECT_EQ(ch.operators[0].total_level, 1016);
    fm_write(&fm, 1, 0x22, 0x08);
    EXPECT_EQ(fm.lfo.enabled, 0);
    fm_write(&fm, 1, 0x2B, 0x80);
    EXPECT_EQ(fm.dac_enabled, 0);
    // Operator addressing: +0, +4, +8, +12 reach operators 1, 3, 2, 4; port 1 adds three channels.
    fm_write(&fm, 1, 0x44 + 1, 10);
    fm_write(&fm, 1, 0x48 + 1, 20);
    fm_write(&fm, 1, 0x4C + 1, 30);
    EXPECT_EQ(fm.channels[4].operators[2].total_level, 80);
    EXPECT_EQ(fm.channels[4].operators[1].total_level, 160);
    EXPECT_EQ(fm.channels[4].operators[3].total_level, 240);
    // Feedback, algorithm, pan and sensitivities.
    fm_write(&fm, 1, 0xB2, 0x2D);
    EXPECT_EQ(fm.channels[5].feedback_shift, 4);
    EXPECT_EQ(fm.channels[5].algorithm, 5);
    fm_write(&fm, 1, 0xB2 + 4, 0x65);
    EXPECT_EQ(fm.channels[5].pan_left, 0);
    EXPECT_EQ(fm.channels[5].pan_right, 1);
    EXPECT_EQ(fm.channels[5].am_shift, 1);
    EXPECT_EQ(fm.channels[5].pms, 5);
}

TEST(FmChip, Channel3SpecialModeRetunesOperators) {
    FM_State fm;
    fresh_chip(&fm);
    const uint16_t op1 = 0x1101, op2 = 0x1202, op3 = 0x1303, normal = 0x2404;
    fm_write(&fm, 0, 0xAC, op1 >> 8);
    fm_write(&fm, 0, 0xA9, op1 & 0xFF);
    fm_write(&fm, 0, 0xAC, op2 >> 8);
    fm_write(&fm, 0, 0xAA, op2 & 0xFF);
    fm_write(&fm, 0, 0xAC, op3 >> 8);
    fm_write(&fm, 0, 0xA8, op3 & 0xFF);
    fm_write(&fm, 0, 0xA4, normal >> 8);
    fm_write(&fm, 0, 0xA2, normal & 0xFF);
    FM_Channel* ch3 = &fm.channels[2];
    for (const FM_Operator& op : ch3->operators) EXPECT_EQ(op.phase.frequency, normal);

    fm_write(&fm, 0, 0x27, 0x40);
    EXPECT_EQ(ch3->operators[0].phase.frequency, op1);
    EXPECT_EQ(ch3->operators[1].phase.frequency, op2);
    EXPECT_EQ(ch3->operators[2].phase.frequency, op3);
    EXPECT_EQ(ch3->operators[3].phase.frequency, normal);

    // In special mode an ordinary write reaches operator 4 only; 0xA8-0xAA apply at once.
    const uint16_t normal2 = 0x2505, op1b = 0x0606;
    fm_write(&fm, 0, 0xA4, normal2 >> 8);
    fm_write(&fm, 0, 0xA2, normal2 & 0xFF);
    fm_write(&fm, 0, 0xAC, op1b >> 8);
    fm_write(&fm, 0, 0xA9, op1b & 0xFF);
    EXPECT_EQ(ch3->operators[0].phase.frequency, op1b);
    EXPECT_EQ(ch3->operators[1].phase.frequency, op2);
    EXPECT_EQ(ch3->operators[3].phase.frequency, normal2);
    // Port 1's 0xA8-0xAA do nothing.
    fm_write(&fm, 1, 0xA9, 0x77);
    EXPECT_EQ(ch3->operators[0].phase.frequency, op1b);

    fm_write(&fm, 0, 0x27, 0x00);
    for (const FM_Operator& op : ch3->operators) EXPECT_EQ(op.phase.frequency, normal2);
}

struct Counter {
    FM_State* fm;
    size_t frames = 0;
    int calls = 0;
};

void count_and_render(void* user, size_t frames) {
    Counter* c = static_cast<Counter*>(user);
    std::vector<int16_t> buffer(2 * frames, 0);
    FM_OutputSamples(c->fm, buffer.data(), frames);
    c->frames += frames;
    ++c->calls;
}

// Frames rendered until the status bit appears, at most limit.
int frames_until(FM_State* fm, uint8_t bit, int limit) {
    Counter c{fm};
    for (int n = 1; n <= limit; ++n) {
        if (FM_Update(fm, FM_CYCLES_PER_FRAME, count_and_render, &c) & bit) return n;
    }
    return -1;
}

TEST(FmChip, TimerPeriods) {
    struct Case {
        bool timer_b;
        unsigned value;
        int period;  // output frames
    };
    const Case cases[] = {
        {false, 0, 1024}, {false, 1, 1023}, {false, 512, 512}, {false, 1000, 24}, {false, 1023, 1},
        {true, 0, 4096},  {true, 1, 4080},  {true, 200, 896},  {true, 255, 16},
    };
    for (const Case& c : cases) {
        FM_State fm;
        fresh_chip(&fm);
        uint8_t bit;
        if (c.timer_b) {
            fm_write(&fm, 0, 0x26, (uint8_t)c.value);
            fm_write(&fm, 0, 0x27, 0x0A);
            bit = 0x02;
        } else {
            fm_write(&fm, 0, 0x24, (uint8_t)(c.value >> 2));
            fm_write(&fm, 0, 0x25, (uint8_t)(c.value & 3));
            fm_write(&fm, 0, 0x27, 0x05);
            bit = 0x01;
        }
        EXPECT_EQ(frames_until(&fm, bit, 5000), c.period) << (c.timer_b ? "B " : "A ") << c.value;
        // Reset the flag (keeping load and enable): the counter was reloaded, so the next period is the same.
        fm_write(&fm, 0, 0x27, c.timer_b ? 0x2A : 0x15);
        EXPECT_EQ(fm.status & bit, 0);
        EXPECT_EQ(frames_until(&fm, bit, 5000), c.period) << (c.timer_b ? "B " : "A ") << c.value;
    }
}

TEST(FmChip, TimerLoadBitRestartsOnlyOnItsRisingEdge) {
    struct Case {
        uint8_t second_write_first;  // written before the second 0x05, or 0xFF for none
        int expected;                // frames from the first load to the overflow
    };
    const Case cases[] = {{0xFF, 24}, {0x04, 34}};
    for (const Case& c : cases) {
        FM_State fm;
        fresh_chip(&fm);
        fm_write(&fm, 0, 0x24, 1000 >> 2);  // timer A 1000: 24 frames
        fm_write(&fm, 0, 0x25, 0);
        fm_write(&fm, 0, 0x27, 0x05);
        EXPECT_EQ(frames_until(&fm, 0x01, 10), -1);
        if (c.second_write_first != 0xFF) fm_write(&fm, 0, 0x27, c.second_write_first);
        fm_write(&fm, 0, 0x27, 0x05);
        EXPECT_EQ(10 + frames_until(&fm, 0x01, 100), c.expected);
    }
    // With the flag disabled the timer runs but never raises its status bit.
    FM_State fm;
    fresh_chip(&fm);
    fm_write(&fm, 0, 0x26, 255);
    fm_write(&fm, 0, 0x27, 0x02);
    EXPECT_EQ(frames_until(&fm, 0x02, 100), -1);
}

TEST(FmChip, UpdateCallsTheGeneratorPerWholeFrameAndAgesBusy) {
    struct Case {
        std::vector<uint64_t> steps;
        size_t frames;
        int calls;
        uint8_t remainder;
    };
    const Case cases[] = {
        {{143}, 0, 0, 143},
        {{143, 1}, 1, 1, 0},
        {{300}, 2, 1, 12},
        {{100, 100, 100}, 2, 2, 12},
        {{144 * 888 + 50}, 888, 1, 50},
    };
    for (const Case& c : cases) {
        FM_State fm;
        fresh_chip(&fm);
        Counter counter{&fm};
        for (uint64_t s : c.steps) FM_Update(&fm, s, count_and_render, &counter);
        EXPECT_EQ(counter.frames, c.frames);
        EXPECT_EQ(counter.calls, c.calls);
        EXPECT_EQ(fm.sample_remainder, c.remainder);
    }
    // Any data write, even to a register that does not exist, is busy for 192 cycles.
    for (uint8_t address : {0x30, 0x21, 0xB8, 0x33}) {
        FM_State fm;
        fresh_chip(&fm);
        fm_write(&fm, 0, address, 0);
        Counter counter{&fm};
        EXPECT_EQ(FM_Update(&fm, 100, count_and_render, &counter) & 0x80, 0x80);
        EXPECT_EQ(FM_Update(&fm, 91, count_and_render, &counter) & 0x80, 0x80);
        EXPECT_EQ(FM_Update(&fm, 1, count_and_render, &counter) & 0x80, 0);
    }
}

TEST(FmChip, DacReplacesChannel6) {
    struct Case {
        bool ladder;
        uint8_t dac_disabled;
        uint8_t high, low_bit;  // 0x2A value and 0x2C bit 3
        int left;               // buffer value of every frame
    };
    const Case cases[] = {
        {false, 0, 0x80, 0, 0},
        {false, 0, 0xFF, 1, 16 * 255},
        {false, 0, 0xFF, 0, 16 * 254},
        {false, 0, 0x00, 0, 16 * -256},
        {false, 0, 0x7F, 1, 16 * -1},
        // Ladder on: five silent channels add +64 each; a negative DAC value gets +1 and -4.
        {true, 0, 0x00, 0, 5 * 64 + 16 * (-255 - 4)},
        {true, 0, 0x80, 0, 6 * 64},
        {true, 0, 0x90, 0, 5 * 64 + 16 * (32 + 4)},
        {true, 1, 0xFF, 1, 5 * 64},  // DAC muted: channel 6 adds nothing
    };
    for (const Case& c : cases) {
        FM_State fm;
        fresh_chip(&fm, c.ladder);
        fm.dac_disabled = c.dac_disabled;
        setup_sine(&fm, 5, 4, 1083);  // channel 6 plays a note underneath
        key(&fm, 5, 0xF);
        fm_write(&fm, 0, 0x2B, 0x80);
        fm_write(&fm, 0, 0x2A, c.high);
        fm_write(&fm, 0, 0x2C, (uint8_t)(c.low_bit << 3));
        const uint64_t position = fm.channels[5].operators[3].phase.position;
        const std::vector<int16_t> out = render(&fm, 200);
        for (size_t f = 0; f < 200; ++f) {
            ASSERT_EQ(out[2 * f], c.left) << "frame " << f;
            ASSERT_EQ(out[2 * f + 1], c.left) << "frame " << f;
        }
        // The FM operators keep running underneath.
        EXPECT_EQ(fm.channels[5].operators[3].phase.position, position + 200 * 8664);
    }
    // The low bit written first survives a later high-byte write, and the reverse.
    {
        FM_State fm;
        fresh_chip(&fm);
        fm_write(&fm, 0, 0x2B, 0x80);
        fm_write(&fm, 0, 0x2C, 0x08);
        fm_write(&fm, 0, 0x2A, 0x80);
        EXPECT_EQ(fm.dac_sample, 0x101);
        EXPECT_EQ(render(&fm, 1)[0], 16);
        fm_write(&fm, 0, 0x2C, 0x00);
        EXPECT_EQ(fm.dac_sample, 0x100);
    }
    // With the DAC switched off again the note is heard.
    FM_State fm;
    fresh_chip(&fm);
    setup_sine(&fm, 5, 4, 1083);
    key(&fm, 5, 0xF);
    fm_write(&fm, 0, 0x2B, 0x80);
    EXPECT_EQ(peak(render(&fm, 400), 0), 0);
    fm_write(&fm, 0, 0x2B, 0x00);
    EXPECT_GT(peak(render(&fm, 400), 0), 16 * 250);
}

TEST(FmChip, LadderOffsetsPanAndMutes) {
    struct Case {
        bool ladder;
        uint8_t pan;         // 0xB4 value for every channel
        int muted_channels;  // channels 1..n disabled
        int left, right;
    };
    const Case cases[] = {
        {true, 0xC0, 0, 6 * 64, 6 * 64},
        {true, 0x00, 0, 6 * 64, 6 * 64},  // the offset ignores the pan flags
        {true, 0xC0, 2, 4 * 64, 4 * 64},  // muted channels add nothing
        {false, 0xC0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        FM_State fm;
        fresh_chip(&fm, c.ladder);
        for (int ch = 0; ch < c.muted_channels; ++ch) fm.channel_disabled[ch] = 1;
        for (unsigned ch = 0; ch < 6; ++ch) fm_write(&fm, ch / 3, 0xB4 + ch % 3, c.pan);
        const std::vector<int16_t> out = render(&fm, 10);
        EXPECT_EQ(out[18], c.left);
        EXPECT_EQ(out[19], c.right);
    }
    // A note panned right only: the left side stays at the ladder offset of a positive or negative sample.
    FM_State fm;
    fresh_chip(&fm, true);
    for (int ch = 1; ch < 6; ++ch) fm.channel_disabled[ch] = 1;
    setup_sine(&fm, 0, 4, 1083);
    fm_write(&fm, 0, 0xB4, 0x40);
    key(&fm, 0, 0xF);
    const std::vector<int16_t> out = render(&fm, 400);
    for (size_t f = 0; f < 400; ++f) {
        ASSERT_TRUE(out[2 * f] == 64 || out[2 * f] == -64) << f;
        ASSERT_EQ(out[2 * f] > 0, out[2 * f + 1] >= 0) << f;
    }
    // A muted channel, or any channel in DAC test mode, still runs its operators.
    for (const bool test_mode : {false, true}) {
        FM_State chip;
        fresh_chip(&chip);
        chip.channel_disabled[0] = 1;
        setup_sine(&chip, 0, 4, 1083);
        key(&chip, 0, 0xF);
        if (test_mode) fm_write(&chip, 0, 0x2C, 0x20);  // DAC sample 256: silence on every channel
        const std::vector<int16_t> muted = render(&chip, 200);
        EXPECT_EQ(peak(muted, 0), 0) << test_mode;
        const FM_Operator& op = chip.channels[0].operators[3];
        EXPECT_EQ(op.phase.position, 200u * 8664) << test_mode;
        EXPECT_EQ(op.envelope_counter, 67) << test_mode;  // a tick every third frame
    }
    // The buffer is added to, with 16-bit wrap-around.
    std::vector<int16_t> buffer(2, 32767);
    FM_OutputSamples(&fm, buffer.data(), 1);
    EXPECT_TRUE(buffer[0] == (int16_t)(32767 + 64) || buffer[0] == (int16_t)(32767 - 64));
}

TEST(FmChip, DacTestModeFeedsEveryChannel) {
    struct Case {
        uint8_t high, low_bit;
        uint8_t pan_channel_1;
        int left, right;
    };
    const Case cases[] = {
        {0x90, 0, 0xC0, 6 * 16 * 128, 6 * 16 * 128},  // (288 - 256) x 4
        {0xFF, 1, 0xC0, 6 * 16 * 255, 6 * 16 * 255},  // 1020 clamped to 255
        {0x00, 0, 0x80, 6 * 16 * -255, 5 * 16 * -255},  // channel 1 left only
    };
    for (const Case& c : cases) {
        FM_State fm;
        fresh_chip(&fm, true);
        fm_write(&fm, 0, 0xB4, c.pan_channel_1);
        fm_write(&fm, 0, 0x2A, c.high);
        fm_write(&fm, 0, 0x2C, (uint8_t)(0x20 | (c.low_bit << 3)));
        const std::vector<int16_t> out = render(&fm, 4);
        EXPECT_EQ(out[6], (int16_t)c.left);
        EXPECT_EQ(out[7], (int16_t)c.right);
    }
    // In test mode the DAC mute silences every channel.
    FM_State fm;
    fresh_chip(&fm, true);
    fm.dac_disabled = 1;
    fm_write(&fm, 0, 0x2C, 0x20);
    EXPECT_EQ(render(&fm, 4)[6], 0);
}

TEST(FmChip, CsmRetriggersChannel3OnTimerA) {
    struct Case {
        bool held;  // the game keyed channel 3 on before
    };
    for (const Case c : {Case{false}, Case{true}}) {
        FM_State fm;
        fresh_chip(&fm);
        setup_sine(&fm, 2, 4, 1083);
        if (c.held) key(&fm, 2, 0xF);
        fm_write(&fm, 0, 0x24, 0xFF);  // timer A 1023: one frame
        fm_write(&fm, 0, 0x25, 0x03);
        fm_write(&fm, 0, 0x27, 0x81);  // CSM, load A, flag disabled
        EXPECT_EQ(fm.csm_mode, 1);
        EXPECT_EQ(fm.channel_3_mode, 1);
        render(&fm, 1);
        EXPECT_EQ(fm.status & 1, 0);
        for (const FM_Operator& op : fm.channels[2].operators) {
            EXPECT_EQ(op.key_on, 0);
            EXPECT_EQ(op.envelope_state, (uint32_t)FM_ENVELOPE_RELEASE);
            // A fresh retrigger went through the instant attack; a held key was only released.
            EXPECT_EQ(op.attenuation, 0);
        }
    }
    // Special mode without CSM does not retrigger.
    FM_State fm;
    fresh_chip(&fm);
    setup_sine(&fm, 2, 4, 1083);
    fm_write(&fm, 0, 0x24, 0xFF);
    fm_write(&fm, 0, 0x25, 0x03);
    fm_write(&fm, 0, 0x27, 0x41);
    EXPECT_EQ(fm.csm_mode, 0);
    render(&fm, 3);
    for (const FM_Operator& op : fm.channels[2].operators) EXPECT_EQ(op.attenuation, 1023);
}

TEST(FmChip, LfoAmplitudeModulationDepthFollowsAms) {
    // A high note (exactly eight frames per cycle, sampled at its crest) under the slowest LFO:
    // within one LFO step of 109 frames the peak shows the level am >> (7 >> AMS), from 0 to
    // 126 >> (7 >> AMS) over the 128-step cycle. An operator without its AM bit is not modulated.
    struct Case {
        uint8_t ams;
        bool am_enabled;
        int deepest;  // largest level added by the LFO
    };
    const Case cases[] = {{0, true, 0}, {1, true, 15}, {2, true, 63}, {3, true, 126}, {3, false, 0}};
    for (const Case& c : cases) {
        FM_State fm;
        fresh_chip(&fm);
        setup_sine(&fm, 0, 7, 1024, 2);  // a phase step of 128 of 1024 per frame
        fm_write(&fm, 0, 0x6C, c.am_enabled ? 0x80 : 0x00);  // operator 4's AM bit
        fm_write(&fm, 0, 0xB4, (uint8_t)(0xC0 | (c.ams << 4)));
        fm_write(&fm, 0, 0x22, 0x08);  // LFO on, frequency 0
        key(&fm, 0, 0xF);
        const size_t step = 109;
        const std::vector<int16_t> out = render(&fm, step * 131);
        int loudest = 0, quietest = 1 << 20;
        for (size_t start = step - 1; start + step <= out.size() / 2; start += step) {
            int p = 0;
            for (size_t f = start; f < start + step; ++f) p = std::max(p, std::abs((int)out[2 * f]));
            loudest = std::max(loudest, p);
            quietest = std::min(quietest, p);
        }
        const double full = 16.0 * 255.0;
        EXPECT_NEAR(loudest, full, 16.0) << "AMS " << int(c.ams);
        EXPECT_NEAR(quietest, full * std::pow(2.0, -c.deepest / 64.0), full * 0.01 + 16.0) << "AMS " << int(c.ams);
    }
}

TEST(FmChip, LfoSwitchOffRetunesEveryChannel) {
    FM_State fm;
    fresh_chip(&fm);
    for (unsigned ch = 0; ch < 6; ++ch) {
        setup_sine(&fm, ch, 4, 1083);
        fm_write(&fm, ch / 3, 0xB4 + ch % 3, 0xC7);  // PMS 7
    }
    const uint64_t base = fm.channels[0].operators[3].phase.step;
    fm_write(&fm, 0, 0x22, 0x0F);  // LFO on, fastest
    render(&fm, 6 * 8);           // eight LFO steps: pm 2
    EXPECT_EQ(fm.lfo.pm, 2);
    for (const FM_Channel& ch : fm.channels) EXPECT_NE(ch.operators[3].phase.step, base);
    fm_write(&fm, 0, 0x22, 0x07);
    EXPECT_EQ(fm.lfo.pm, 0);
    EXPECT_EQ(fm.lfo.frequency, 7);
    for (const FM_Channel& ch : fm.channels) EXPECT_EQ(ch.operators[3].phase.step, base);
}

std::string g_logged;

void capture_log(void*, const char* format, va_list arguments) {
    char line[256];
    std::vsnprintf(line, sizeof line, format, arguments);
    g_logged += line;
    g_logged += '\n';
}

TEST(FmChip, UnrecognisedAddressesAreLogged) {
    struct Case {
        unsigned port;
        uint8_t address;
        const char* message;
    };
    const Case cases[] = {
        {0, 0x21, "Unrecognised FM address latched (0x21)\n"},
        {0, 0x29, "Unrecognised FM address latched (0x29)\n"},
        {0, 0xB8, "Unrecognised FM address latched (0xB8)\n"},
        {1, 0xBA, "Unrecognised FM address latched (0xBA)\n"},
        {1, 0x21, ""},  // port-1 globals are ignored silently
        {0, 0xBB, ""},
        {0, 0x37, ""},
        {0, 0x22, ""},
    };
    for (const Case& c : cases) {
        FM_State fm;
        fresh_chip(&fm);
        g_logged.clear();
        SetLogCallback(capture_log, nullptr);
        fm_write(&fm, c.port, c.address, 0x55);
        SetLogCallback(nullptr, nullptr);
        EXPECT_EQ(g_logged, c.message);
    }
}

}  // namespace
