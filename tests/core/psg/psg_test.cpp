// PSG: command decoding, tone periods, noise shift register and rates, volume table, block rendering.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/psg/psg.h"

namespace {

void fresh_chip(PSG_State* psg) {
    *psg = PSG_State{};
    PSG_Initialise(psg);
}

void set_tone(PSG_State* psg, unsigned channel, uint16_t wavelength, uint8_t attenuation) {
    PSG_DoCommand(psg, (uint8_t)(0x80 | (channel << 5) | (wavelength & 15)));
    PSG_DoCommand(psg, (uint8_t)((wavelength >> 4) & 0x3F));
    PSG_DoCommand(psg, (uint8_t)(0x90 | (channel << 5) | attenuation));
}

std::vector<int16_t> render(PSG_State* psg, size_t count) {
    std::vector<int16_t> buffer(count, 0);
    PSG_Update(psg, buffer.data(), count);
    return buffer;
}

// Indexes of the samples where the level changes.
std::vector<size_t> edges(const std::vector<int16_t>& samples) {
    std::vector<size_t> at;
    for (size_t n = 1; n < samples.size(); ++n)
        if (samples[n] != samples[n - 1]) at.push_back(n);
    return at;
}

int expected_volume(int attenuation) {
    return attenuation == 15 ? 0 : (int)(32767.0 / 4.0 * std::pow(10.0, -attenuation / 10.0));
}

TEST(Psg, ToneHalfPeriodIsTheWavelengthInSamples) {
    for (uint16_t wavelength : {1, 2, 5, 254, 0x155, 0x3FF}) {
        for (unsigned channel = 0; channel < 3; ++channel) {
            PSG_State psg;
            fresh_chip(&psg);
            set_tone(&psg, channel, wavelength, 0);
            EXPECT_EQ(psg.tones[channel].wavelength, wavelength);
            // Rendered in uneven blocks: the phase carries across calls.
            std::vector<int16_t> out;
            for (size_t block : {7u, 1000u, 1u, 3000u}) {
                std::vector<int16_t> part = render(&psg, block);
                out.insert(out.end(), part.begin(), part.end());
            }
            const std::vector<size_t> at = edges(out);
            ASSERT_GE(at.size(), 2u) << wavelength;
            for (size_t n = 1; n < at.size(); ++n) ASSERT_EQ(at[n] - at[n - 1], wavelength) << wavelength;
            for (int16_t s : out) ASSERT_TRUE(s == 8191 || s == -8191) << wavelength;
        }
    }
}

TEST(Psg, VolumeTableAndAttenuationWrites) {
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(psg_volumes[2 * k], expected_volume(k)) << k;
        EXPECT_EQ(psg_volumes[2 * k + 1], -expected_volume(k)) << k;
        PSG_State psg;
        fresh_chip(&psg);
        set_tone(&psg, 1, 3, (uint8_t)k);
        std::vector<int16_t> out = render(&psg, 12);
        int high = 0, low = 0;
        for (int16_t s : out) {
            high = std::max<int>(high, s);
            low = std::min<int>(low, s);
        }
        EXPECT_EQ(high, expected_volume(k)) << k;
        EXPECT_EQ(low, -expected_volume(k)) << k;
    }

    struct Case {
        std::vector<uint8_t> bytes;
        unsigned channel;
        uint8_t attenuation;
        uint16_t wavelength;
    };
    const std::vector<Case> cases = {
        {{0x8F, 0x3F}, 0, 15, 0x3FF},        // latch low bits, data high bits
        {{0x9F}, 0, 15, 0},                  // tone 1 silenced
        {{0x9F, 0x00}, 0, 0, 0},             // a data byte after a volume latch sets the attenuation
        {{0xA5, 0x12, 0x07}, 1, 15, 0x075},  // later data bytes replace the high bits again
        {{0xC3, 0xD7}, 2, 7, 0x003},
        {{0xC3, 0x01, 0xCA}, 2, 15, 0x01A},  // a latch byte replaces only the low bits
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        PSG_State psg;
        fresh_chip(&psg);
        for (uint8_t b : cases[i].bytes) PSG_DoCommand(&psg, b);
        EXPECT_EQ(psg.tones[cases[i].channel].attenuation, cases[i].attenuation) << i;
        EXPECT_EQ(psg.tones[cases[i].channel].wavelength, cases[i].wavelength) << i;
    }
    // A fresh chip is silent.
    PSG_State psg;
    fresh_chip(&psg);
    for (int16_t s : render(&psg, 500)) ASSERT_EQ(s, 0);
}

TEST(Psg, InitialiseSilencesButKeepsConfiguration) {
    PSG_State psg;
    fresh_chip(&psg);
    set_tone(&psg, 1, 100, 0);
    PSG_DoCommand(&psg, 0xE5);
    PSG_DoCommand(&psg, 0xF0);
    render(&psg, 777);
    psg.channel_disabled[2] = 1;
    PSG_Initialise(&psg);
    EXPECT_EQ(psg.channel_disabled[2], 1);
    EXPECT_EQ(psg.tones[1].wavelength, 0);
    EXPECT_EQ(psg.tones[1].attenuation, 15);
    EXPECT_EQ(psg.noise.attenuation, 15);
    EXPECT_EQ(psg.noise.white, 0);
    EXPECT_EQ(psg.shift_register, 0);
    EXPECT_EQ(psg.latched_channel, 0);
    for (int16_t s : render(&psg, 200)) ASSERT_EQ(s, 0);
}

TEST(Psg, WavelengthZeroHoldsTheLevel) {
    PSG_State psg;
    fresh_chip(&psg);
    set_tone(&psg, 0, 3, 0);
    render(&psg, 2);  // toggled once: output 1
    set_tone(&psg, 0, 0, 0);
    for (int16_t s : render(&psg, 100)) ASSERT_EQ(s, -8191);
}

// Independent model of the noise register: output bit per shift.
std::vector<int> reference_noise_bits(bool white, int shifts) {
    uint32_t reg = 1;
    std::vector<int> bits;
    for (int n = 0; n < shifts; ++n) {
        const int out = (reg >> 15) & 1;
        uint32_t next = ((reg << 1) | out) & 0xFFFF;
        if (white) next ^= (reg >> 12) & 1;
        reg = next;
        bits.push_back(out);
    }
    return bits;
}

TEST(Psg, NoiseFollowsTheShiftRegisterAtItsRate) {
    struct Case {
        uint8_t control;        // noise control bits: white << 2 | rate
        uint16_t tone3;         // tone 3 wavelength (for rate 3)
        size_t shift_interval;  // samples between register shifts
    };
    const Case cases[] = {
        {0x0, 0, 32}, {0x1, 0, 64}, {0x2, 0, 128}, {0x3, 10, 20}, {0x3, 0, 2},
        {0x4, 0, 32}, {0x5, 0, 64}, {0x6, 0, 128}, {0x7, 7, 14},
    };
    for (const Case& c : cases) {
        PSG_State psg;
        fresh_chip(&psg);
        set_tone(&psg, 2, c.tone3, 15);  // tone 3 sets the rate but stays silent
        PSG_DoCommand(&psg, (uint8_t)(0xE0 | c.control));
        PSG_DoCommand(&psg, 0xF0);  // noise at full level
        EXPECT_EQ(psg.shift_register, 1);

        const int shifts = 120;
        const std::vector<int16_t> out = render(&psg, c.shift_interval * shifts);
        const std::vector<int> bits = reference_noise_bits((c.control & 4) != 0, shifts);
        // The first shift happens at the first sample, then every interval.
        for (int n = 0; n < shifts; ++n) {
            for (size_t s = 0; s < c.shift_interval; ++s) {
                const int16_t expected = bits[n] ? -8191 : 8191;
                ASSERT_EQ(out[n * c.shift_interval + s], expected)
                    << "control " << int(c.control) << " shift " << n << " sample " << s;
            }
        }
        if (!(c.control & 4)) {
            // Periodic noise: one high output bit in every 16 shifts.
            int ones = 0;
            for (int n = 0; n < 16; ++n) ones += bits[n];
            EXPECT_EQ(ones, 1);
        }
    }
}

TEST(Psg, NoiseControlWritesReseed) {
    PSG_State psg;
    fresh_chip(&psg);
    // The register stays 0 until the first control write; its output stays constant.
    PSG_DoCommand(&psg, 0xF0);
    const std::vector<int16_t> before = render(&psg, 300);
    for (int16_t s : before) ASSERT_EQ(s, 8191);
    EXPECT_EQ(psg.shift_register, 0);

    PSG_DoCommand(&psg, 0xE4);
    render(&psg, 1000);
    EXPECT_NE(psg.shift_register, 1);
    PSG_DoCommand(&psg, 0xE4);
    EXPECT_EQ(psg.shift_register, 1);
    EXPECT_EQ(psg.noise.white, 1);
    PSG_DoCommand(&psg, 0x02);  // a data byte reaches the latched noise control too
    EXPECT_EQ(psg.shift_register, 1);
    EXPECT_EQ(psg.noise.white, 0);
    EXPECT_EQ(psg.noise.rate, 2);
}

TEST(Psg, DisabledChannelsFreezeAndAddNothing) {
    PSG_State psg;
    fresh_chip(&psg);
    set_tone(&psg, 0, 5, 0);
    set_tone(&psg, 1, 7, 2);
    PSG_DoCommand(&psg, 0xE4);
    PSG_DoCommand(&psg, 0xF0);
    render(&psg, 3);
    psg.channel_disabled[0] = 1;
    psg.channel_disabled[3] = 1;
    const PSG_Tone tone1 = psg.tones[0];
    const PSG_Noise noise = psg.noise;
    const uint16_t reg = psg.shift_register;
    const std::vector<int16_t> out = render(&psg, 50);
    EXPECT_EQ(psg.tones[0].countdown, tone1.countdown);
    EXPECT_EQ(psg.tones[0].output, tone1.output);
    EXPECT_EQ(psg.noise.countdown, noise.countdown);
    EXPECT_EQ(psg.shift_register, reg);
    for (int16_t s : out) ASSERT_TRUE(s == 5168 || s == -5168);  // tone 2 only

    // Channels sum, and the sum wraps in 16 bits; a zero count changes nothing.
    fresh_chip(&psg);
    for (unsigned ch = 0; ch < 3; ++ch) set_tone(&psg, ch, 1000, 0);
    PSG_DoCommand(&psg, 0xE0);
    PSG_DoCommand(&psg, 0xF0);
    std::vector<int16_t> buffer(4, -20000);
    PSG_Update(&psg, buffer.data(), 0);
    EXPECT_EQ(buffer[0], -20000);
    EXPECT_EQ(psg.tones[0].countdown, 0);
    PSG_Update(&psg, buffer.data(), 4);
    // Three tones toggled to their low half, the noise's first output bit 0 (high half).
    EXPECT_EQ(buffer[1], (int16_t)(uint16_t)(-20000 - 3 * 8191 + 8191));
}

}  // namespace
