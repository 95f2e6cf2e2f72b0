// YM2612 operators: phase steps, output stage, envelopes, SSG-EG and the LFO.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "core/fm/fm.h"

namespace {

uint16_t freq_word(unsigned block, unsigned fnum) {
    return (uint16_t)((block << 11) | fnum);
}

// An operator keyed on and held at full level in the sustain state, its phase standing still.
FM_Operator loud_operator() {
    FM_Operator op;
    FM_Operator_Initialise(&op);
    op.key_on = 1;
    op.attenuation = 0;
    op.total_level = 0;
    op.envelope_state = FM_ENVELOPE_SUSTAIN;
    return op;
}

// Output at a given 10-bit phase, taken through the modulation input with the accumulator at 0.
int16_t output_at_phase(FM_Operator* op, uint32_t phase) {
    op->phase.position = 0;
    op->phase.step = 0;
    return FM_Operator_Process(op, 0, 7, (int32_t)(2 * phase));
}

TEST(FmPhase, StepFollowsFrequencyDetuneMultipleAndLfo) {
    struct Case {
        const char* what;
        uint16_t word;
        uint8_t dt, mul, pm, pms;
        uint64_t step;
    };
    const uint16_t a440 = freq_word(4, 1083);
    const Case cases[] = {
        {"block 4 F 1083 MUL 1", a440, 0, 1, 0, 0, 8664},
        {"MUL 0 halves", a440, 0, 0, 0, 0, 4332},
        {"MUL 3", a440, 0, 3, 0, 0, 25992},
        {"one block lower", freq_word(3, 1083), 0, 1, 0, 0, 4332},
        {"DT 1 adds", a440, 1, 1, 0, 0, 8667},
        {"DT 5 subtracts", a440, 5, 1, 0, 0, 8661},
        {"detune below zero wraps in 17 bits", freq_word(0, 0), 7, 1, 0, 0, 0x1FFFE},
        {"wrapped detune with MUL 0", freq_word(0, 0), 7, 0, 0, 0, 0xFFFF},
        {"PMS 0 ignores the LFO", a440, 0, 1, 4, 0, 8664},
        {"PMS 7 raises the pitch", a440, 0, 1, 4, 7, 8932},
        {"PMS 7 with pm bit 4 lowers it", a440, 0, 1, 20, 7, 8396},
        {"PMS 7 pm 11 mirrors pm 4", a440, 0, 1, 11, 7, 8932},
        {"PMS 7 pm 3", a440, 0, 1, 3, 7, 8860},
    };
    for (const Case& c : cases) {
        FM_Phase phase;
        FM_Phase_Initialise(&phase);
        FM_Phase_SetDetuneAndMultiplier(&phase, c.pm, c.pms, c.dt, c.mul);
        FM_Phase_SetFrequency(&phase, c.pm, c.pms, c.word);
        EXPECT_EQ(phase.step, c.step) << c.what;
        EXPECT_EQ(phase.key_code, c.word >> 9) << c.what;
        // Re-deriving with the same modulation changes nothing.
        FM_Phase_SetModulationAndSensitivity(&phase, c.pm, c.pms);
        EXPECT_EQ(phase.step, c.step) << c.what;
    }
}

TEST(FmPhase, DetuneTableByBlockAndKeyCode) {
    // Detune in phase-step units: rows by block, groups by key-code low bits, DT 0-3 within.
    const char* rows[8] = {
        "0 0 1 2 0 0 1 2 0 0 1 2 0 0 1 2",      "0 1 2 2 0 1 2 3 0 1 2 3 0 1 2 3",
        "0 1 2 4 0 1 3 4 0 1 3 4 0 1 3 5",      "0 2 4 5 0 2 4 6 0 2 4 6 0 2 5 7",
        "0 2 5 8 0 3 6 8 0 3 6 9 0 3 7 10",     "0 4 8 11 0 4 8 12 0 4 9 13 0 5 10 14",
        "0 5 11 16 0 6 12 17 0 6 13 19 0 7 14 20", "0 8 16 22 0 8 16 22 0 8 16 22 0 8 16 22",
    };
    // F-numbers whose bits 10-7 give key-code low bits 0, 1, 2 and 3.
    const unsigned fnums[4] = {0x300, 0x380, 0x400, 0x780};
    for (unsigned block = 0; block < 8; ++block) {
        std::istringstream row(rows[block]);
        for (unsigned kc = 0; kc < 4; ++kc) {
            for (unsigned dt = 0; dt < 4; ++dt) {
                int expected;
                row >> expected;
                FM_Phase plain, up, down;
                for (FM_Phase* p : {&plain, &up, &down}) FM_Phase_Initialise(p);
                FM_Phase_SetDetuneAndMultiplier(&plain, 0, 0, 0, 1);
                FM_Phase_SetDetuneAndMultiplier(&up, 0, 0, (uint8_t)dt, 1);
                FM_Phase_SetDetuneAndMultiplier(&down, 0, 0, (uint8_t)(dt | 4), 1);
                for (FM_Phase* p : {&plain, &up, &down}) FM_Phase_SetFrequency(p, 0, 0, freq_word(block, fnums[kc]));
                EXPECT_EQ((int64_t)up.step - (int64_t)plain.step, expected) << block << " " << kc << " " << dt;
                EXPECT_EQ((int64_t)plain.step - (int64_t)down.step, expected) << block << " " << kc << " " << dt;
            }
        }
    }
}

TEST(FmPhase, LfoPitchOffsetByPmsAndStep) {
    // Shift pairs (a, b) by PMS and LFO step; the offset is ((f7 >> a) + (f7 >> b)) << max(PMS - 5, 0) >> 2
    // on the doubled F-number, with f7 the F-number's top seven bits.
    const char* rows[6] = {
        "7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7", "7 7 7 7 7 7 7 7 7 2 7 2 7 2 7 2",
        "7 7 7 7 7 7 7 2 7 2 7 2 1 7 1 7", "7 7 7 7 7 2 7 2 1 7 1 7 1 2 1 2",
        "7 7 7 7 7 2 1 7 1 7 1 7 1 2 0 7", "7 7 7 7 1 7 1 2 0 7 0 7 0 2 0 1",
    };
    const unsigned fnum = 0x7F0;  // f7 = 127
    const unsigned block = 3;     // step = doubled F-number x 2
    for (unsigned pms = 0; pms < 8; ++pms) {
        std::istringstream row(rows[pms < 5 ? pms : 5]);
        for (unsigned s = 0; s < 8; ++s) {
            unsigned a, b;
            row >> a >> b;
            const int offset = (int)((((127u >> a) + (127u >> b)) << (pms >= 5 ? pms - 5 : 0)) >> 2);
            struct Mod {
                uint8_t pm;
                int sign;
            };
            // Step s is reached by pm = s and by its mirror 15 - s; pm bit 4 negates.
            for (Mod m : {Mod{(uint8_t)s, 1}, Mod{(uint8_t)(15 - s), 1}, Mod{(uint8_t)(16 + s), -1}}) {
                FM_Phase phase;
                FM_Phase_Initialise(&phase);
                FM_Phase_SetDetuneAndMultiplier(&phase, m.pm, (uint8_t)pms, 0, 1);
                FM_Phase_SetFrequency(&phase, m.pm, (uint8_t)pms, freq_word(block, fnum));
                const int g = (2 * (int)fnum + m.sign * offset) & 0xFFF;
                EXPECT_EQ(phase.step, (uint64_t)(g * 2)) << "PMS " << pms << " pm " << int(m.pm);
            }
        }
    }
}

// Envelope increment shift for an effective rate and envelope cycle, from the rate rules.
int rate_delta(unsigned r, unsigned cycle) {
    static const char* low[4] = {"01010101", "01011101", "01110111", "01111111"};
    static const char* high[4] = {"00000000", "00010001", "01010101", "01110111"};
    if (r > 63) r = 63;
    if (r < 2) return 0;
    if (r < 6) return low[0][cycle] - '0';
    if (r < 8) return low[2][cycle] - '0';
    if (r < 48) return low[r % 4][cycle] - '0';
    if (r < 60) return 1 + (int)(r - 48) / 4 + (high[r % 4][cycle] - '0');
    return 4;
}

TEST(FmEnvelope, DecayTimingFollowsTheRateRules) {
    // Every effective rate 2-63 and one past the end: even ones from DR alone, odd ones with KS 3 and key code 1.
    for (unsigned r = 2; r <= 65; ++r) {
        const unsigned dr = r > 63 ? 31 : r / 2;
        const bool odd = r > 63 ? true : (r & 1) != 0;
        const unsigned effective = 2 * dr + (odd ? (r > 63 ? 3 : 1) : 0);
        FM_Operator op;
        FM_Operator_Initialise(&op);
        // Key code 1 (block 0, F-number top bits 01) or 3 (block 0, top bits 11).
        FM_Phase_SetFrequency(&op.phase, 0, 0, freq_word(0, odd ? (r > 63 ? 0x600 : 0x200) : 0));
        FM_Operator_SetKeyScaleAndAttackRate(&op, odd ? 3 : 0, 31);
        op.rates[FM_ENVELOPE_DECAY] = (uint16_t)dr;
        FM_Operator_SetSustainLevelAndReleaseRate(&op, 15, 0);
        FM_Operator_SetKeyOn(&op, 1);
        ASSERT_EQ(op.attenuation, 0);

        const int ticks = 4200;
        unsigned attenuation = 0, cycle = 0;
        for (int t = 0; t < ticks; ++t) {
            if (attenuation >= 992) {  // sustaining at rate 0: the cycle moves every 2048 ticks
                if (t % 2048 == 0) ++cycle;
                continue;
            }
            const unsigned k = effective < 44 ? 11 - (effective >> 2) : 0;
            if ((t & ((1 << k) - 1)) != 0) continue;
            const int d = rate_delta(effective, cycle & 7);
            ++cycle;
            if (d > 0) attenuation += 1u << (d - 1);
        }
        for (int f = 0; f < 3 * ticks; ++f) FM_Operator_Process(&op, 0, 7, 0);
        EXPECT_EQ(op.attenuation, attenuation) << "effective rate " << effective;
        EXPECT_EQ(op.envelope_cycle, cycle) << "effective rate " << effective;
    }
}

TEST(FmOperator, OutputIsASineWithExactPeaksAndSymmetry) {
    FM_Operator op = loud_operator();
    const double pi = 3.14159265358979323846;
    std::vector<int> out(1024);
    for (uint32_t p = 0; p < 1024; ++p) out[p] = output_at_phase(&op, p);
    for (uint32_t p = 0; p < 1024; ++p) {
        const double ideal = 8192.0 * std::sin(2.0 * pi * (p + 0.5) / 1024.0);
        EXPECT_NEAR(out[p], ideal, 50.0) << "phase " << p;
        EXPECT_EQ(out[(p + 512) & 1023], -out[p]) << "phase " << p;
        EXPECT_EQ(out[511 - (p & 511) + (p & 512)], out[p]) << "phase " << p;
    }
    EXPECT_EQ(out[255], 8168);
    EXPECT_EQ(out[256], 8168);
    EXPECT_EQ(out[767], -8168);
    // Phase bits above bit 9 fall away.
    EXPECT_EQ(output_at_phase(&op, 1024 + 100), out[100]);
}

TEST(FmOperator, OutputFollowsTheLogSineAndExponentTables) {
    // Exact outputs from the quarter-sine attenuation table (rounded -log2 sin, 8 fractional bits)
    // and the exponent table (rounded 2^(-(i + 1) / 256) x 2048); truncating either table moves them.
    struct Case {
        uint32_t phase;
        uint16_t level;
        int16_t output;
    };
    const Case cases[] = {
        {0, 0, 25},       {1, 0, 75},       {5, 0, 275},      {37, 0, 1863},   {100, 0, 4728},
        {200, 0, 7696},   {247, 0, 8148},   {255, 0, 8168},   {300, 0, 7864},  {700, 0, -7472},
        {0, 1, 24},       {128, 1, 5732},   {255, 1, 8080},   {255, 37, 5472}, {64, 100, 1066},
        {255, 300, 317},  {3, 200, 20},     {255, 700, 4},    {255, 1023, 0},
    };
    for (const Case& c : cases) {
        FM_Operator op = loud_operator();
        op.attenuation = c.level;
        EXPECT_EQ(output_at_phase(&op, c.phase), c.output) << "phase " << c.phase << " level " << c.level;
    }
}

TEST(FmOperator, LevelFromTotalLevelEnvelopeAndAmplitudeModulation) {
    struct Case {
        const char* what;
        uint8_t tl;
        uint16_t attenuation;
        uint8_t am, am_shift, am_enabled;
        double level;  // expected 10-bit level; 64 steps halve the amplitude
    };
    const Case cases[] = {
        {"full", 0, 0, 0, 7, 0, 0},
        {"TL 8 halves", 8, 0, 0, 7, 0, 64},
        {"TL 32", 32, 0, 0, 7, 0, 256},
        {"envelope adds to TL", 16, 100, 0, 7, 0, 228},
        {"AM ignored unless enabled", 0, 0, 126, 0, 0, 0},
        {"AM at AMS 3", 0, 0, 126, 0, 1, 126},
        {"AM at AMS 1", 0, 0, 126, 3, 1, 15},
        {"level saturates at 1023", 127, 600, 0, 7, 0, 1023},
    };
    for (const Case& c : cases) {
        FM_Operator op = loud_operator();
        FM_Operator_SetTotalLevel(&op, c.tl);
        op.attenuation = c.attenuation;
        op.am_enabled = c.am_enabled;
        op.phase.position = 0;
        op.phase.step = 0;
        const int peak = FM_Operator_Process(&op, c.am, c.am_shift, 2 * 255);
        const double expected = c.level >= 1023 ? 0.0 : 8192.0 * std::pow(2.0, -c.level / 64.0);
        EXPECT_NEAR(peak, expected, expected * 0.006 + 1.0) << c.what;
    }
}

TEST(FmEnvelope, KeyOnSkipsAttackOnlyAtEffectiveRate62) {
    struct Case {
        uint8_t ar, ks;
        uint16_t word;
        bool instant;
    };
    const Case cases[] = {
        {31, 0, freq_word(0, 0), true},        // 62
        {30, 0, freq_word(0, 0), false},       // 60
        {30, 3, freq_word(1, 0), true},        // 2 x 30 + key code 4 >> 0
        {30, 2, freq_word(1, 0), true},        // 60 + (4 >> 1)
        {30, 1, freq_word(1, 0), false},       // 60 + (4 >> 2) = 61
        {0, 3, freq_word(7, 0x7FF), false},    // a zero attack rate never skips
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        FM_Operator op;
        FM_Operator_Initialise(&op);
        FM_Phase_SetFrequency(&op.phase, 0, 0, c.word);
        FM_Operator_SetKeyScaleAndAttackRate(&op, c.ks, c.ar);
        op.phase.position = 12345;
        FM_Operator_SetKeyOn(&op, 1);
        const bool expect_instant = c.instant;
        EXPECT_EQ(op.envelope_state, expect_instant ? (uint32_t)FM_ENVELOPE_DECAY : (uint32_t)FM_ENVELOPE_ATTACK) << i;
        EXPECT_EQ(op.attenuation, expect_instant ? 0 : 1023) << i;
        EXPECT_EQ(op.phase.position, 0u) << i;
        // A second key-on changes nothing.
        op.phase.position = 77;
        FM_Operator_SetKeyOn(&op, 1);
        EXPECT_EQ(op.phase.position, 77u) << i;
    }
}

TEST(FmEnvelope, AttackFallsByTheRateDeltaOnTheFirstTick) {
    struct Case {
        uint8_t ar;
        uint16_t after;  // attenuation after the first tick from 1023
    };
    // Effective rates 48, 56 and 60 give deltas 1, 3 and 4: falls of 64, 256 and 512.
    const Case cases[] = {{24, 959}, {28, 767}, {30, 511}};
    for (const Case& c : cases) {
        FM_Operator op;
        FM_Operator_Initialise(&op);
        FM_Operator_SetKeyScaleAndAttackRate(&op, 0, c.ar);
        FM_Operator_SetKeyOn(&op, 1);
        FM_Operator_Process(&op, 0, 7, 0);
        EXPECT_EQ(op.attenuation, c.after) << "AR " << int(c.ar);
        // The next two frames are between ticks.
        FM_Operator_Process(&op, 0, 7, 0);
        FM_Operator_Process(&op, 0, 7, 0);
        EXPECT_EQ(op.attenuation, c.after) << "AR " << int(c.ar);
        // The attack ends at 0 and the decay begins.
        for (int n = 0; n < 3000 && op.envelope_state == FM_ENVELOPE_ATTACK; ++n) FM_Operator_Process(&op, 0, 7, 0);
        EXPECT_EQ(op.attenuation, 0);
        EXPECT_EQ(op.envelope_state, (uint32_t)FM_ENVELOPE_DECAY);
    }
}

TEST(FmEnvelope, DecayStopsAtSustainLevelAndHighLevelsJumpToRelease) {
    // Decay at rate 31 climbs 8 per tick and hands over to sustain at the sustain level.
    for (uint8_t sl : {1, 2, 7, 15}) {
        FM_Operator op;
        FM_Operator_Initialise(&op);
        FM_Operator_SetKeyScaleAndAttackRate(&op, 0, 31);
        op.rates[FM_ENVELOPE_DECAY] = 31;
        FM_Operator_SetSustainLevelAndReleaseRate(&op, sl, 0);
        FM_Operator_SetKeyOn(&op, 1);
        for (int n = 0; n < 2000; ++n) FM_Operator_Process(&op, 0, 7, 0);
        const uint16_t target = sl == 15 ? 992 : sl * 32;
        EXPECT_EQ(op.envelope_state, (uint32_t)FM_ENVELOPE_SUSTAIN) << int(sl);
        EXPECT_GE(op.attenuation, target) << int(sl);
        EXPECT_LT(op.attenuation, target + 8) << int(sl);
    }

    // Without SSG-EG, a level of 1008 or more becomes 1023 in release on the next frame, tick or not.
    struct Case {
        uint32_t state;
        uint16_t attenuation;
        bool jumps;
    };
    const Case cases[] = {
        {FM_ENVELOPE_SUSTAIN, 1008, true},
        {FM_ENVELOPE_RELEASE, 1010, true},
        {FM_ENVELOPE_SUSTAIN, 1007, false},
    };
    for (const Case& c : cases) {
        FM_Operator op;
        FM_Operator_Initialise(&op);
        op.key_on = 1;
        op.envelope_state = c.state;
        op.attenuation = c.attenuation;
        op.rates[FM_ENVELOPE_RELEASE] = 0;
        op.envelope_countdown = 3;  // no tick in this frame
        FM_Operator_Process(&op, 0, 7, 0);
        EXPECT_EQ(op.envelope_state, c.jumps ? (uint32_t)FM_ENVELOPE_RELEASE : c.state) << c.attenuation;
        EXPECT_EQ(op.attenuation, c.jumps ? 1023 : c.attenuation) << c.attenuation;
    }
}

TEST(FmEnvelope, EachStageRunsAtItsOwnRate) {
    // One stage at a time: only the rate of the current stage moves the level (attack down, the
    // others up). Release rate 0 is stored as 1, too slow to move within the run.
    struct Case {
        const char* what;
        uint32_t state;
        uint8_t ar, dr, sr, rr;
        int direction;  // -1 falls, 0 holds, +1 rises
    };
    const Case cases[] = {
        {"attack at AR 20", FM_ENVELOPE_ATTACK, 20, 0, 0, 0, -1},
        {"attack at AR 0", FM_ENVELOPE_ATTACK, 0, 31, 31, 15, 0},
        {"decay at DR 31", FM_ENVELOPE_DECAY, 0, 31, 0, 0, 1},
        {"decay at DR 0", FM_ENVELOPE_DECAY, 31, 0, 31, 15, 0},
        {"sustain at SR 31", FM_ENVELOPE_SUSTAIN, 0, 0, 31, 0, 1},
        {"sustain at SR 0", FM_ENVELOPE_SUSTAIN, 31, 31, 0, 15, 0},
        {"release at RR 15", FM_ENVELOPE_RELEASE, 0, 0, 0, 15, 1},
        {"release at RR 0", FM_ENVELOPE_RELEASE, 31, 31, 31, 0, 0},
    };
    for (const Case& c : cases) {
        FM_Operator op;
        FM_Operator_Initialise(&op);
        FM_Operator_SetKeyScaleAndAttackRate(&op, 0, c.ar);
        op.rates[FM_ENVELOPE_DECAY] = c.dr;
        op.rates[FM_ENVELOPE_SUSTAIN] = c.sr;
        FM_Operator_SetSustainLevelAndReleaseRate(&op, 15, c.rr);
        op.key_on = c.state != FM_ENVELOPE_RELEASE;
        op.envelope_state = c.state;
        op.attenuation = 500;
        for (int n = 0; n < 30; ++n) FM_Operator_Process(&op, 0, 7, 0);
        const int moved = op.attenuation < 500 ? -1 : (op.attenuation > 500 ? 1 : 0);
        EXPECT_EQ(moved, c.direction) << c.what << ": " << op.attenuation;
        EXPECT_EQ(op.envelope_state, c.state) << c.what;
    }
}

TEST(FmEnvelope, RateZeroCountsTicksWithoutMoving) {
    FM_Operator op = loud_operator();
    op.attenuation = 300;
    for (int n = 0; n < 3 * 2049; ++n) FM_Operator_Process(&op, 0, 7, 0);
    EXPECT_EQ(op.attenuation, 300);
    EXPECT_EQ(op.envelope_counter, 2049);
    EXPECT_EQ(op.envelope_cycle, 2);  // at ticks 0 and 2048
}

// SSG-EG: a key held through a fast decay so the level reaches 512 again and again.
struct SsgRun {
    int restarts = 0;            // frames where the level fell back to 0 from 512 or more
    int phase_resets = 0;        // of those, frames that left the phase at 0
    std::vector<uint8_t> inverts;  // inversion after each frame
    FM_Operator op;
};

SsgRun run_ssg(uint8_t ssg, int frames) {
    SsgRun run;
    FM_Operator& op = run.op;
    FM_Operator_Initialise(&op);
    FM_Phase_SetDetuneAndMultiplier(&op.phase, 0, 0, 0, 1);
    FM_Phase_SetFrequency(&op.phase, 0, 0, freq_word(4, 1083));
    FM_Operator_SetKeyScaleAndAttackRate(&op, 0, 31);
    op.rates[FM_ENVELOPE_DECAY] = 31;
    op.rates[FM_ENVELOPE_SUSTAIN] = 31;
    FM_Operator_SetSustainLevelAndReleaseRate(&op, 15, 15);
    FM_Operator_SetTotalLevel(&op, 0);
    FM_Operator_SetSSGEG(&op, ssg);
    FM_Operator_SetKeyOn(&op, 1);
    for (int n = 0; n < frames; ++n) {
        const uint16_t before = op.attenuation;
        FM_Operator_Process(&op, 0, 7, 0);
        if (before >= 512 && op.attenuation == 0) {
            ++run.restarts;
            if (op.phase.position == 0) ++run.phase_resets;
        }
        run.inverts.push_back(op.ssgeg_invert);
    }
    return run;
}

TEST(FmSsgEg, RepeatModes) {
    // With SSG-EG the decay climbs 32 per tick, so 512 is reached after 16 ticks.
    const int frames = 1000;
    {
        SsgRun run = run_ssg(0x08, frames);  // repeat: phase and attack restart
        EXPECT_GE(run.restarts, 15);
        EXPECT_EQ(run.phase_resets, run.restarts);
        for (uint8_t inv : run.inverts) EXPECT_EQ(inv, 0);
    }
    {
        SsgRun run = run_ssg(0x0A, frames);  // alternate: inversion toggles, the phase runs on
        EXPECT_GE(run.restarts, 15);
        EXPECT_EQ(run.phase_resets, 0);
        int toggles = 0;
        for (size_t n = 1; n < run.inverts.size(); ++n) toggles += run.inverts[n] != run.inverts[n - 1];
        EXPECT_EQ(toggles, run.restarts);
    }
    {
        SsgRun run = run_ssg(0x0B, frames);  // alternate and hold: inverted once, level held
        EXPECT_EQ(run.restarts, 0);
        EXPECT_EQ(run.op.ssgeg_invert, 1);
        EXPECT_EQ(run.op.attenuation, 512);
        EXPECT_NE(run.op.envelope_state, (uint32_t)FM_ENVELOPE_RELEASE);
        // Held at 512 but inverted: heard at full level.
        run.op.phase.position = 0;
        run.op.phase.step = 0;
        EXPECT_EQ(FM_Operator_Process(&run.op, 0, 7, 2 * 255), 8168);
    }
    {
        SsgRun run = run_ssg(0x09, frames);  // hold only: ends silent in release
        EXPECT_EQ(run.restarts, 0);
        EXPECT_EQ(run.op.envelope_state, (uint32_t)FM_ENVELOPE_RELEASE);
        EXPECT_EQ(run.op.attenuation, 1023);
    }
}

TEST(FmSsgEg, ReleasedNoteStaysSilent) {
    // The repeat restarts the attack only while the key is held: after key off every mode ends
    // at 1023 in release and the operator is silent, even though the level stays above 512.
    for (uint8_t ssg = 0x08; ssg <= 0x0F; ++ssg) {
        SsgRun run = run_ssg(ssg, 300);
        FM_Operator& op = run.op;
        FM_Operator_SetKeyOn(&op, 0);
        for (int n = 0; n < 300; ++n) FM_Operator_Process(&op, 0, 7, 0);
        for (int n = 0; n < 200; ++n) {
            const int16_t out = FM_Operator_Process(&op, 0, 7, 0);
            ASSERT_EQ(out, 0) << std::hex << int(ssg) << std::dec << " frame " << n;
            ASSERT_EQ(op.envelope_state, (uint32_t)FM_ENVELOPE_RELEASE) << std::hex << int(ssg);
            ASSERT_EQ(op.attenuation, 1023) << std::hex << int(ssg);
        }
    }
}

TEST(FmSsgEg, KeyOffInInvertedPhaseReleasesFromTheHeardLevel) {
    struct Case {
        uint8_t ssg, invert;
        uint16_t attenuation, after;
    };
    const Case cases[] = {
        {0x0A, 1, 100, 412},  // inverted by alternation
        {0x0C, 0, 100, 412},  // inverted by the attack bit
        {0x0E, 1, 100, 100},  // attack bit and inversion cancel
        {0x08, 0, 100, 100},  // not inverted
        {0x00, 1, 100, 100},  // SSG-EG off
    };
    for (const Case& c : cases) {
        FM_Operator op;
        FM_Operator_Initialise(&op);
        FM_Operator_SetSSGEG(&op, c.ssg);
        FM_Operator_SetKeyOn(&op, 1);
        op.attenuation = c.attenuation;
        op.ssgeg_invert = c.invert;
        FM_Operator_SetKeyOn(&op, 0);
        EXPECT_EQ(op.attenuation, c.after) << std::hex << int(c.ssg);
        EXPECT_EQ(op.ssgeg_invert, 0);
        EXPECT_EQ(op.envelope_state, (uint32_t)FM_ENVELOPE_RELEASE);
    }
    // The setting bits other than enable count only while bit 3 is set.
    FM_Operator op;
    FM_Operator_Initialise(&op);
    FM_Operator_SetSSGEG(&op, 0x07);
    EXPECT_EQ(op.ssgeg_enabled | op.ssgeg_attack | op.ssgeg_alternate | op.ssgeg_hold, 0);
}

TEST(FmLfo, StepIntervalsAndTriangle) {
    const int intervals[8] = {109, 78, 72, 68, 63, 45, 9, 6};
    for (uint8_t f = 0; f < 8; ++f) {
        FM_LFO lfo;
        FM_LFO_Initialise(&lfo);
        EXPECT_FALSE(FM_LFO_SetEnabled(&lfo, 1));
        lfo.frequency = f;
        int frame = 0, steps = 0, last_step = 0, new_pm = 0;
        std::vector<int> am;
        while (steps < 256) {
            ++frame;
            const uint8_t counter = lfo.counter;
            const bool pm_changed = FM_LFO_Advance(&lfo);
            if (lfo.counter != counter) {
                ++steps;
                if (steps > 1) ASSERT_EQ(frame - last_step, intervals[f]) << "frequency " << int(f);
                else ASSERT_EQ(frame, intervals[f]) << "frequency " << int(f);
                last_step = frame;
                am.push_back(lfo.am);
                EXPECT_EQ(lfo.pm, ((steps % 128) >> 2) & 31);
            }
            new_pm += pm_changed;
        }
        EXPECT_EQ(new_pm, 64);  // every fourth step
        // am runs 124, 122, ..., 0, 0, 2, ..., 126 and repeats.
        EXPECT_EQ(am[0], 124);
        EXPECT_EQ(am[62], 0);
        EXPECT_EQ(am[63], 0);
        EXPECT_EQ(am[127], 126);
        EXPECT_EQ(am[128], 124);
    }
}

TEST(FmLfo, DisabledLfoStaysAtZeroWhileTheDividerCycles) {
    FM_LFO lfo;
    FM_LFO_Initialise(&lfo);
    for (int n = 0; n < 109; ++n) EXPECT_FALSE(FM_LFO_Advance(&lfo));
    EXPECT_EQ(lfo.divider_count, 0);
    EXPECT_EQ(lfo.am, 0);
    EXPECT_EQ(lfo.pm, 0);

    struct Case {
        uint8_t enabled, on;
        bool result;
    };
    const Case cases[] = {{0, 0, false}, {1, 1, false}, {0, 1, false}, {1, 0, true}};
    for (const Case& c : cases) {
        FM_LFO_Initialise(&lfo);
        lfo.enabled = c.enabled;
        lfo.am = 40;
        lfo.pm = 5;
        lfo.counter = 21;
        EXPECT_EQ(FM_LFO_SetEnabled(&lfo, c.on), c.result);
        EXPECT_EQ(lfo.enabled, c.on);
        EXPECT_EQ(lfo.pm, c.result ? 0 : 5);
        EXPECT_EQ(lfo.am, c.result ? 0 : 40);
        EXPECT_EQ(lfo.counter, c.result ? 0 : 21);
    }
}

}  // namespace
