// Low-pass filters: step responses, rounding toward zero, wrap and clamp, block splitting.
#include <gtest/gtest.h>

#include <vector>

#include "core/filter/filter.h"

namespace {

struct FirstOrderSet {
    const char* name;
    uint32_t input, feedback;
};
const FirstOrderSet kFm = {"FM", 9484, 46568};
const FirstOrderSet kPsg = {"PSG", 2516, 60503};
constexpr uint32_t kPcmInput = 18587, kPcmFeedback1 = 2453, kPcmFeedback2 = 11263;

TEST(LowPassFilter, FirstOrderStepResponseSettlesWithRoundingTowardZero) {
    struct Case {
        FirstOrderSet set;
        int16_t input;
        int16_t first, second;  // first two outputs from a cleared state
        int16_t settled;
    };
    const Case cases[] = {
        {kFm, 1000, 144, 391, 997},
        {kFm, -1000, -144, -391, -997},
        {kPsg, 1000, 38, 111, 987},
        {kPsg, -1000, -38, -111, -987},
    };
    for (const Case& c : cases) {
        LowPassFilter_FirstOrder_State state[1];
        LowPassFilter_FirstOrder_Initialise(state, 1);
        std::vector<int16_t> buffer(4000, c.input);
        LowPassFilter_FirstOrder_Apply(state, 1, buffer.data(), buffer.size(), c.set.input, c.set.feedback);
        EXPECT_EQ(buffer[0], c.first) << c.set.name << " " << c.input;
        EXPECT_EQ(buffer[1], c.second) << c.set.name << " " << c.input;
        for (size_t n = 1; n < buffer.size(); ++n)  // a monotonic approach, never past the input
            ASSERT_LE(std::abs(buffer[n - 1]), std::abs(buffer[n])) << n;
        EXPECT_EQ(buffer.back(), c.settled) << c.set.name << " " << c.input;
        EXPECT_EQ(state[0].previous_input, c.input);
        EXPECT_EQ(state[0].previous_output, c.settled);
    }
}

TEST(LowPassFilter, SecondOrderStepResponse) {
    struct Case {
        int16_t input;
        std::vector<int16_t> first;  // first outputs from a cleared state
    };
    const Case cases[] = {
        {1000, {283, 860, 1118}},
        {-1000, {-283, -860, -1118}},
    };
    for (const Case& c : cases) {
        LowPassFilter_SecondOrder_State state[1];
        LowPassFilter_SecondOrder_Initialise(state, 1);
        std::vector<int16_t> buffer(2000, c.input);
        LowPassFilter_SecondOrder_Apply(state, 1, buffer.data(), buffer.size(), kPcmInput, kPcmFeedback1, kPcmFeedback2);
        for (size_t n = 0; n < c.first.size(); ++n) EXPECT_EQ(buffer[n], c.first[n]) << c.input << " sample " << n;
        EXPECT_NEAR(buffer.back(), c.input, 3) << c.input;
        EXPECT_EQ(state[0].input_1, c.input);
        EXPECT_EQ(state[0].input_2, c.input);
        EXPECT_EQ(state[0].output_1, buffer.back());
        EXPECT_EQ(state[0].output_2, buffer[buffer.size() - 2]);
    }
}

TEST(LowPassFilter, FirstOrderWrapsAndSecondOrderClamps) {
    struct Case {
        int16_t input;
        int16_t first_order;   // y = x + previous x (coefficient 1.0, no feedback), low 16 bits
        int16_t second_order;  // the same sum of two terms, clamped
    };
    const Case cases[] = {
        {30000, (int16_t)(uint16_t)60000, 32767},
        {-30000, (int16_t)(uint16_t)(-60000 & 0xFFFF), -32767},
        {-32768, 0, -32767},
        {10000, 20000, 20000},
    };
    for (const Case& c : cases) {
        LowPassFilter_FirstOrder_State first[1];
        LowPassFilter_FirstOrder_Initialise(first, 1);
        std::vector<int16_t> a(3, c.input);
        LowPassFilter_FirstOrder_Apply(first, 1, a.data(), a.size(), 65536, 0);
        EXPECT_EQ(a[1], c.first_order) << c.input;

        LowPassFilter_SecondOrder_State second[1];
        LowPassFilter_SecondOrder_Initialise(second, 1);
        std::vector<int16_t> b(3, c.input);
        // With input coefficient 0.5 and no feedback the third output is (x + x) / 2 + (x + x) / 2.
        LowPassFilter_SecondOrder_Apply(second, 1, b.data(), b.size(), 32768, 0, 0);
        const int64_t sum = (int64_t)c.input / 2 + (int64_t)c.input + (int64_t)c.input / 2;
        EXPECT_EQ(b[2], sum > 32767 ? 32767 : (sum < -32767 ? -32767 : sum)) << c.input;
    }
}

// A stereo signal with some movement in it.
std::vector<int16_t> test_signal(size_t frames) {
    std::vector<int16_t> s(2 * frames);
    uint32_t seed = 12345;
    for (size_t n = 0; n < s.size(); ++n) {
        seed = seed * 1103515245u + 12345u;
        s[n] = (int16_t)(seed >> 16);
    }
    return s;
}

TEST(LowPassFilter, ChannelsAreIndependentAndBlocksJoinSeamlessly) {
    const std::vector<int16_t> input = test_signal(100);

    // First order: one call of 100 frames, two of 50, and each channel filtered alone.
    std::vector<int16_t> whole = input, halves = input;
    LowPassFilter_FirstOrder_State s1[2], s2[2];
    LowPassFilter_FirstOrder_Initialise(s1, 2);
    LowPassFilter_FirstOrder_Initialise(s2, 2);
    LowPassFilter_FirstOrder_Apply(s1, 2, whole.data(), 100, kFm.input, kFm.feedback);
    LowPassFilter_FirstOrder_Apply(s2, 2, halves.data(), 50, kFm.input, kFm.feedback);
    LowPassFilter_FirstOrder_Apply(s2, 2, halves.data() + 100, 50, kFm.input, kFm.feedback);
    EXPECT_EQ(whole, halves);
    for (unsigned ch = 0; ch < 2; ++ch) {
        std::vector<int16_t> mono(100);
        for (size_t f = 0; f < 100; ++f) mono[f] = input[2 * f + ch];
        LowPassFilter_FirstOrder_State s[1];
        LowPassFilter_FirstOrder_Initialise(s, 1);
        LowPassFilter_FirstOrder_Apply(s, 1, mono.data(), 100, kFm.input, kFm.feedback);
        for (size_t f = 0; f < 100; ++f) ASSERT_EQ(mono[f], whole[2 * f + ch]) << ch << " " << f;
    }

    // Second order, the same.
    std::vector<int16_t> whole2 = input, halves2 = input;
    LowPassFilter_SecondOrder_State t1[2], t2[2];
    LowPassFilter_SecondOrder_Initialise(t1, 2);
    LowPassFilter_SecondOrder_Initialise(t2, 2);
    LowPassFilter_SecondOrder_Apply(t1, 2, whole2.data(), 100, kPcmInput, kPcmFeedback1, kPcmFeedback2);
    LowPassFilter_SecondOrder_Apply(t2, 2, halves2.data(), 50, kPcmInput, kPcmFeedback1, kPcmFeedback2);
    LowPassFilter_SecondOrder_Apply(t2, 2, halves2.data() + 100, 50, kPcmInput, kPcmFeedback1, kPcmFeedback2);
    EXPECT_EQ(whole2, halves2);
    EXPECT_NE(whole2, input);
}

TEST(LowPassFilter, NothingHappensForZeroFramesOrChannels) {
    const std::vector<int16_t> input = test_signal(8);
    struct Case {
        unsigned channels;
        size_t frames;
    };
    for (const Case& c : {Case{0, 8}, Case{2, 0}}) {
        std::vector<int16_t> a = input;
        LowPassFilter_FirstOrder_State s[2] = {{5, 6}, {7, 8}};
        LowPassFilter_FirstOrder_Apply(s, c.channels, a.data(), c.frames, kFm.input, kFm.feedback);
        EXPECT_EQ(a, input);
        EXPECT_EQ(s[0].previous_input, 5);
        EXPECT_EQ(s[1].previous_output, 8);

        LowPassFilter_SecondOrder_State t[2] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
        LowPassFilter_SecondOrder_Apply(t, c.channels, a.data(), c.frames, kPcmInput, kPcmFeedback1, kPcmFeedback2);
        EXPECT_EQ(a, input);
        EXPECT_EQ(t[0].input_1, 1);
        EXPECT_EQ(t[1].output_2, 8);
    }
    // Initialise clears exactly the given records.
    LowPassFilter_FirstOrder_State s[3] = {{1, 1}, {2, 2}, {3, 3}};
    LowPassFilter_FirstOrder_Initialise(s, 2);
    EXPECT_EQ(s[1].previous_output, 0);
    EXPECT_EQ(s[2].previous_output, 3);
}

}  // namespace
