// YM2612 operators: phase generation with detune, multiple and LFO phase
// modulation; the envelope generator with its SSG-EG modes; the log-sine and
// exponent output stage; and the LFO shared by all channels.
#include "core/fm/fm.h"

#include <cmath>

// Key-code low bits by F-number bits 10-7.
static const uint8_t key_codes[16] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 3, 3, 3, 3, 3, 3};

// Detune in phase-step units, by block x 16 + key-code low x 4 + (DT & 3).
static const uint8_t detune_lookup[128] = {
    0, 0, 1, 2,  0, 0, 1, 2,  0, 0, 1, 2,  0, 0, 1, 2,
    0, 1, 2, 2,  0, 1, 2, 3,  0, 1, 2, 3,  0, 1, 2, 3,
    0, 1, 2, 4,  0, 1, 3, 4,  0, 1, 3, 4,  0, 1, 3, 5,
    0, 2, 4, 5,  0, 2, 4, 6,  0, 2, 4, 6,  0, 2, 5, 7,
    0, 2, 5, 8,  0, 3, 6, 8,  0, 3, 6, 9,  0, 3, 7, 10,
    0, 4, 8, 11, 0, 4, 8, 12, 0, 4, 9, 13, 0, 5, 10, 14,
    0, 5, 11, 16, 0, 6, 12, 17, 0, 6, 13, 19, 0, 7, 14, 20,
    0, 8, 16, 22, 0, 8, 16, 22, 0, 8, 16, 22, 0, 8, 16, 22,
};

// Two right shifts of the F-number's top seven bits per LFO step, by PMS x 16 + step x 2.
static const uint8_t lfo_shift_lookup[128] = {
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,  // PMS 0
    7, 7, 7, 7, 7, 7, 7, 7, 7, 2, 7, 2, 7, 2, 7, 2,  // PMS 1
    7, 7, 7, 7, 7, 7, 7, 2, 7, 2, 7, 2, 1, 7, 1, 7,  // PMS 2
    7, 7, 7, 7, 7, 2, 7, 2, 1, 7, 1, 7, 1, 2, 1, 2,  // PMS 3
    7, 7, 7, 7, 7, 2, 1, 7, 1, 7, 1, 7, 1, 2, 0, 7,  // PMS 4
    7, 7, 7, 7, 1, 7, 1, 2, 0, 7, 0, 7, 0, 2, 0, 1,  // PMS 5
    7, 7, 7, 7, 1, 7, 1, 2, 0, 7, 0, 7, 0, 2, 0, 1,  // PMS 6
    7, 7, 7, 7, 1, 7, 1, 2, 0, 7, 0, 7, 0, 2, 0, 1,  // PMS 7
};

// Envelope increments (as shift amounts) by effective rate and envelope_cycle & 7.
static const int32_t deltas[64][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 0, 1, 0, 1, 0, 1}, {0, 1, 0, 1, 0, 1, 0, 1},
    {0, 1, 0, 1, 0, 1, 0, 1}, {0, 1, 0, 1, 0, 1, 0, 1},
    {0, 1, 1, 1, 0, 1, 1, 1}, {0, 1, 1, 1, 0, 1, 1, 1},
#define FM_RATE_ROWS_LOW \
    {0, 1, 0, 1, 0, 1, 0, 1}, {0, 1, 0, 1, 1, 1, 0, 1}, \
    {0, 1, 1, 1, 0, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1, 1},
    FM_RATE_ROWS_LOW FM_RATE_ROWS_LOW FM_RATE_ROWS_LOW FM_RATE_ROWS_LOW FM_RATE_ROWS_LOW  // rows 8-27
    FM_RATE_ROWS_LOW FM_RATE_ROWS_LOW FM_RATE_ROWS_LOW FM_RATE_ROWS_LOW FM_RATE_ROWS_LOW  // rows 28-47
#undef FM_RATE_ROWS_LOW
#define FM_RATE_ROWS_HIGH(b) \
    {b, b, b, b, b, b, b, b}, {b, b, b, b + 1, b, b, b, b + 1}, \
    {b, b + 1, b, b + 1, b, b + 1, b, b + 1}, {b, b + 1, b + 1, b + 1, b, b + 1, b + 1, b + 1},
    FM_RATE_ROWS_HIGH(1) FM_RATE_ROWS_HIGH(2) FM_RATE_ROWS_HIGH(3)  // rows 48-59
#undef FM_RATE_ROWS_HIGH
    {4, 4, 4, 4, 4, 4, 4, 4}, {4, 4, 4, 4, 4, 4, 4, 4},
    {4, 4, 4, 4, 4, 4, 4, 4}, {4, 4, 4, 4, 4, 4, 4, 4},
};

// LFO divider thresholds by LFO frequency: the LFO steps every threshold + 1 frames.
static const uint8_t lfo_thresholds[8] = {108, 77, 71, 67, 62, 44, 8, 5};

// Quarter sine as attenuation (-log2, 8 fractional bits) and the exponent table
// that turns attenuation back into amplitude; built once at start-up.
static uint16_t logarithmic_attenuation_sine_table[256];
static uint16_t power_table[256];
static bool s_tables_built;

static bool fm_build_tables() {
    if (s_tables_built) return true;
    const double pi = 3.14159265358979323846;
    for (int i = 0; i < 256; ++i) {
        double s = std::sin((i + 0.5) / 256.0 * pi / 2.0);
        logarithmic_attenuation_sine_table[i] = (uint16_t)std::lround(-std::log2(s) * 256.0);
        power_table[i] = (uint16_t)std::lround(std::pow(2.0, -(i + 1) / 256.0) * 2048.0);
    }
    s_tables_built = true;
    return true;
}

[[maybe_unused]] static const bool s_tables_ready_at_startup = fm_build_tables();

// Phase step from the stored frequency word, detune and multiplier, with the LFO's pm and the channel's pms.
static void fm_recalculate_phase_step(FM_Phase* phase, uint8_t pm, uint8_t pms) {
    const uint32_t w = phase->frequency;
    const uint32_t block = (w >> 11) & 7;
    const uint32_t kc = key_codes[(w >> 7) & 15];

    int32_t dt = detune_lookup[block * 16 + kc * 4 + (phase->detune & 3)];
    if (phase->detune & 4) dt = -dt;

    uint32_t s = pm & 7;
    if (pm & 8) s = 7 - s;
    const uint32_t f7 = (w >> 4) & 0x7F;
    const uint8_t* shifts = &lfo_shift_lookup[(pms & 7) * 16 + s * 2];
    const uint32_t extra = pms >= 5 ? pms - 5u : 0u;
    int32_t offset = (int32_t)((((f7 >> shifts[0]) + (f7 >> shifts[1])) << extra) >> 2);
    if (pm & 16) offset = -offset;

    const int32_t g = ((int32_t)(2 * w) + offset) & 0xFFF;
    const int32_t base = ((g << block) >> 2) + dt;
    phase->step = ((uint64_t)(base & 0x1FFFF) * phase->multiplier) >> 1;
}

void FM_Phase_Initialise(FM_Phase* phase) {
    phase->position = 0;
    phase->step = 0;
    phase->frequency = 0;
    phase->key_code = 0;
    phase->detune = 0;
    phase->multiplier = 1;
}

void FM_Phase_SetFrequency(FM_Phase* phase, uint8_t pm, uint8_t pms, uint16_t word) {
    phase->frequency = word;
    phase->key_code = (uint16_t)(word >> 9);
    fm_recalculate_phase_step(phase, pm, pms);
}

void FM_Phase_SetDetuneAndMultiplier(FM_Phase* phase, uint8_t pm, uint8_t pms, uint8_t dt, uint8_t mul) {
    phase->detune = dt;
    phase->multiplier = mul != 0 ? (uint16_t)(2 * mul) : 1;
    fm_recalculate_phase_step(phase, pm, pms);
}

void FM_Phase_SetModulationAndSensitivity(FM_Phase* phase, uint8_t pm, uint8_t pms) {
    fm_recalculate_phase_step(phase, pm, pms);
}

void FM_Operator_Initialise(FM_Operator* op) {
    fm_build_tables();
    FM_Phase_Initialise(&op->phase);
    op->envelope_countdown = 1;
    op->envelope_counter = 0;
    op->envelope_cycle = 0;
    op->attenuation = 1023;
    op->total_level = 1016;
    op->sustain_level = 0;
    op->key_scale_shift = 3;
    op->rates[FM_ENVELOPE_ATTACK] = 0;
    op->rates[FM_ENVELOPE_DECAY] = 0;
    op->rates[FM_ENVELOPE_SUSTAIN] = 0;
    op->rates[FM_ENVELOPE_RELEASE] = 1;
    op->envelope_state = FM_ENVELOPE_RELEASE;
    op->key_on = 0;
    op->am_enabled = 0;
    op->ssgeg_enabled = 0;
    op->ssgeg_attack = 0;
    op->ssgeg_alternate = 0;
    op->ssgeg_hold = 0;
    op->ssgeg_invert = 0;
}

void FM_Operator_SetSSGEG(FM_Operator* op, uint8_t value) {
    const uint8_t enabled = (value >> 3) & 1;
    op->ssgeg_enabled = enabled;
    op->ssgeg_attack = enabled & (value >> 2);
    op->ssgeg_alternate = enabled & (value >> 1);
    op->ssgeg_hold = enabled & value;
}

void FM_Operator_SetTotalLevel(FM_Operator* op, uint8_t tl) {
    op->total_level = (uint16_t)(tl * 8);
}

void FM_Operator_SetKeyScaleAndAttackRate(FM_Operator* op, uint8_t ks, uint8_t ar) {
    op->key_scale_shift = (uint8_t)(3 - ks);
    op->rates[FM_ENVELOPE_ATTACK] = ar;
}

void FM_Operator_SetSustainLevelAndReleaseRate(FM_Operator* op, uint8_t sl, uint8_t rr) {
    op->sustain_level = sl == 15 ? 992 : (uint16_t)(sl * 32);
    op->rates[FM_ENVELOPE_RELEASE] = (uint16_t)(2 * rr + 1);
}

static inline uint32_t fm_effective_rate(const FM_Operator* op, uint32_t rate) {
    return (uint32_t)(op->phase.key_code >> op->key_scale_shift) + 2 * rate;
}

// Enters the attack; an effective attack rate of 62 or more skips it.
static inline void fm_start_attack(FM_Operator* op) {
    op->envelope_state = FM_ENVELOPE_ATTACK;
    const uint32_t ar = op->rates[FM_ENVELOPE_ATTACK];
    if (ar != 0 && fm_effective_rate(op, ar) >= 62) {
        op->envelope_state = FM_ENVELOPE_DECAY;
        op->attenuation = 0;
    }
}

void FM_Operator_SetKeyOn(FM_Operator* op, uint8_t on) {
    if (op->key_on == on) return;
    op->key_on = on;
    if (on) {
        fm_start_attack(op);
        op->phase.position = 0;
    } else {
        op->envelope_state = FM_ENVELOPE_RELEASE;
        // Release from the level that was heard in an inverted SSG-EG phase.
        if (op->ssgeg_enabled && op->ssgeg_invert != op->ssgeg_attack)
            op->attenuation = (uint16_t)((512 - op->attenuation) & 1023);
        op->ssgeg_invert = 0;
    }
}

int16_t FM_Operator_Process(FM_Operator* op, uint8_t am, uint8_t am_shift, int32_t modulation) {
    op->phase.position += op->phase.step;

    // SSG-EG repeat at half level.
    if (op->ssgeg_enabled && op->attenuation >= 512) {
        bool restart = false;
        if (op->ssgeg_alternate) {
            if (op->ssgeg_hold) {
                op->ssgeg_invert = 1;
            } else {
                op->ssgeg_invert ^= 1;
                restart = true;
            }
        } else if (!op->ssgeg_hold) {
            op->phase.position = 0;
            restart = true;
        }
        if (restart && op->key_on) fm_start_attack(op);
    }

    // Envelope clock: one tick every third frame.
    uint32_t delta = 0;
    if (--op->envelope_countdown == 0) {
        op->envelope_countdown = 3;
        const uint32_t rate = op->rates[op->envelope_state];
        const uint32_t before = op->envelope_counter++;
        if (rate != 0) {
            const uint32_t r = fm_effective_rate(op, rate);
            const uint32_t k = r < 44 ? 11 - (r >> 2) : 0;
            if ((before & ((1u << k) - 1)) == 0) {
                delta = (uint32_t)deltas[r < 63 ? r : 63][op->envelope_cycle & 7];
                ++op->envelope_cycle;
            }
        } else if ((before & 2047) == 0) {
            ++op->envelope_cycle;
        }
    }

    // Envelope state, every frame.
    const uint32_t limit = op->ssgeg_enabled ? 512 : 1008;
    switch (op->envelope_state) {
    case FM_ENVELOPE_ATTACK:
        if (op->attenuation == 0) {
            op->envelope_state = FM_ENVELOPE_DECAY;
        } else if (delta != 0) {
            const int32_t a = op->attenuation;
            op->attenuation = (uint16_t)(a + ((int32_t)(~a * (1 << (delta - 1))) >> 4));
        }
        break;
    case FM_ENVELOPE_DECAY:
        if (op->attenuation >= op->sustain_level) {
            op->envelope_state = FM_ENVELOPE_SUSTAIN;
            break;
        }
        [[fallthrough]];
    default: {
        const uint32_t before = op->attenuation;
        if (delta != 0 && before < limit)
            op->attenuation = (uint16_t)(before + (op->ssgeg_enabled ? 1u << (delta + 1) : 1u << (delta - 1)));
        if (before >= limit) {
            const bool held = op->key_on && op->ssgeg_hold && op->ssgeg_invert != op->ssgeg_attack;
            if (!held) {
                op->envelope_state = FM_ENVELOPE_RELEASE;
                op->attenuation = 1023;
            }
        }
        break;
    }
    }

    // Output level.
    uint32_t e = op->attenuation;
    if (op->ssgeg_enabled && op->key_on && op->ssgeg_invert != op->ssgeg_attack) e = (512 - e) & 1023;
    uint32_t level = e + op->total_level + (op->am_enabled ? (uint32_t)(am >> am_shift) : 0u);
    if (level > 1023) level = 1023;

    // Log-sine of the phase, back through the exponent table.
    const uint32_t p = (uint32_t)((int64_t)(op->phase.position >> 10) + (modulation >> 1));
    const uint32_t i = (p & 0x100) ? (~p & 255) : (p & 255);
    const uint32_t x = logarithmic_attenuation_sine_table[i] + 4 * level;
    const int32_t magnitude = (int32_t)((4u * power_table[x & 255]) >> (x >> 8));
    return (int16_t)((p & 0x200) ? -magnitude : magnitude);
}

bool FM_Operator_IsDormant(const FM_Operator* op) {
    // Released and at 1023: the level clamps to 1023 whatever the total level and the
    // amplitude modulation, and 4 x the largest exponent entry shifted right by at least
    // 15 (4092 / 256) is 0. The release keeps the attenuation at 1023 (it is at or above
    // the non-SSG limit of 1008, and nothing holds it).
    return !op->ssgeg_enabled && op->envelope_state == FM_ENVELOPE_RELEASE && op->attenuation == 1023;
}

void FM_Operator_AdvanceDormant(FM_Operator* op, uint64_t frames) {
    if (frames == 0) return;
    op->phase.position += op->phase.step * frames;  // wraps as the per-frame additions do

    // The envelope clock counts the countdown down once a frame and ticks when it reaches
    // 0 (a countdown of 0 first wraps round to 65535), then starts again from 3.
    const uint64_t first = op->envelope_countdown != 0 ? op->envelope_countdown : 65536;
    if (frames < first) {
        op->envelope_countdown = (uint16_t)(op->envelope_countdown - frames);
        return;
    }
    const uint64_t ticks = (frames - first) / 3 + 1;
    op->envelope_countdown = (uint16_t)(3 - (frames - first) % 3);

    // Each tick takes an envelope update when the counter before it is a multiple of the
    // rate's period (2048 for a rate of 0); 65536 is a multiple of every period, so the
    // 16-bit counter's wrap does not disturb the count.
    const uint32_t rate = op->rates[op->envelope_state];
    uint64_t period = 2048;
    if (rate != 0) {
        const uint32_t r = fm_effective_rate(op, rate);
        const uint32_t k = r < 44 ? 11 - (r >> 2) : 0;
        period = (uint64_t)1 << k;
    }
    const uint64_t start = op->envelope_counter;
    const uint64_t updates = (start + ticks + period - 1) / period - (start + period - 1) / period;
    op->envelope_counter = (uint16_t)(start + ticks);
    op->envelope_cycle = (uint16_t)(op->envelope_cycle + updates);
}

void FM_LFO_Initialise(FM_LFO* lfo) {
    lfo->frequency = 0;
    lfo->am = 0;
    lfo->pm = 0;
    lfo->divider_count = 0;
    lfo->counter = 0;
    lfo->enabled = 0;
}

bool FM_LFO_SetEnabled(FM_LFO* lfo, uint8_t on) {
    if (lfo->enabled == on) return false;
    lfo->enabled = on;
    if (on) return false;
    lfo->am = 0;
    lfo->pm = 0;
    lfo->counter = 0;
    return true;
}

bool FM_LFO_Advance(FM_LFO* lfo) {
    const uint8_t t = lfo_thresholds[lfo->frequency & 7];
    const uint8_t old = lfo->divider_count++;
    if ((old & t) != t) return false;
    lfo->divider_count = 0;
    if (!lfo->enabled) return false;
    const uint32_t c = lfo->counter + 1u;
    lfo->counter = (uint8_t)(c & 127);
    lfo->pm = (uint8_t)((c >> 2) & 31);
    lfo->am = (uint8_t)((c & 64) ? 2 * (c & 63) : 126 - 2 * (c & 63));
    return (c & 3) == 0;
}
