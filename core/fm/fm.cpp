// YM2612 register interface, channels, timers, DAC and output stage.
#include "core/fm/fm.h"

// The core's process-wide log; messages are discarded unless the host installs a callback.
#include "core/log/log.h"

enum {
    FM_STATUS_TIMER_A = 0x01,
    FM_STATUS_TIMER_B = 0x02,
    FM_STATUS_BUSY = 0x80,
};

static const uint8_t FM_BUSY_CYCLES = 192;
static const uint16_t FM_DAC_SILENCE = 256;

void FM_Channel_Initialise(FM_Channel* channel) {
    for (FM_Operator& op : channel->operators) FM_Operator_Initialise(&op);
    channel->feedback_shift = 9;
    channel->algorithm = 0;
    channel->feedback_history[0] = 0;
    channel->feedback_history[1] = 0;
    channel->am_shift = 7;
    channel->pms = 0;
}

void FM_Channel_SetFrequencies(FM_Channel* channel, uint8_t pm, uint16_t word) {
    for (FM_Operator& op : channel->operators) FM_Phase_SetFrequency(&op.phase, pm, channel->pms, word);
}

void FM_Channel_SetFeedbackAndAlgorithm(FM_Channel* channel, uint8_t fb, uint8_t algorithm) {
    channel->feedback_shift = (uint8_t)(9 - fb);
    channel->algorithm = algorithm;
}

void FM_Channel_SetModulationSensitivity(FM_Channel* channel, uint8_t pm, uint8_t ams, uint8_t pms) {
    channel->am_shift = (uint8_t)(7 >> ams);
    channel->pms = pms;
    for (FM_Operator& op : channel->operators) FM_Phase_SetModulationAndSensitivity(&op.phase, pm, pms);
}

void FM_Channel_SetPhaseModulation(FM_Channel* channel, uint8_t pm) {
    for (FM_Operator& op : channel->operators) FM_Phase_SetModulationAndSensitivity(&op.phase, pm, channel->pms);
}

// A carrier's signed output as a 9-bit unsigned sample.
static inline int32_t fm_carrier(int32_t o) {
    return (o + 8192) >> 5;
}

// Sum of two carriers around the 256 midpoint, clamped to 9 bits.
static inline int32_t fm_combine(int32_t a, int32_t b) {
    int32_t c = a + b - 256;
    if (c < 0) return 0;
    if (c > 511) return 511;
    return c;
}

uint16_t FM_Channel_GetSample(FM_Channel* channel, uint8_t am) {
    FM_Operator* ops = channel->operators;
    const uint8_t ams = channel->am_shift;

    int32_t feedback = 0;
    if (channel->feedback_shift != 9)
        feedback = ((int32_t)channel->feedback_history[0] + channel->feedback_history[1]) >> channel->feedback_shift;

    const int32_t o1 = FM_Operator_Process(&ops[0], am, ams, feedback);
    int32_t o2, o3, o4, sample;
    switch (channel->algorithm & 7) {
    case 0:
        o2 = FM_Operator_Process(&ops[1], am, ams, o1);
        o3 = FM_Operator_Process(&ops[2], am, ams, o2);
        o4 = FM_Operator_Process(&ops[3], am, ams, o3);
        sample = fm_carrier(o4);
        break;
    case 1:
        o2 = FM_Operator_Process(&ops[1], am, ams, 0);
        o3 = FM_Operator_Process(&ops[2], am, ams, o1 + o2);
        o4 = FM_Operator_Process(&ops[3], am, ams, o3);
        sample = fm_carrier(o4);
        break;
    case 2:
        o2 = FM_Operator_Process(&ops[1], am, ams, 0);
        o3 = FM_Operator_Process(&ops[2], am, ams, o2);
        o4 = FM_Operator_Process(&ops[3], am, ams, o1 + o3);
        sample = fm_carrier(o4);
        break;
    case 3:
        o2 = FM_Operator_Process(&ops[1], am, ams, o1);
        o3 = FM_Operator_Process(&ops[2], am, ams, 0);
        o4 = FM_Operator_Process(&ops[3], am, ams, o2 + o3);
        sample = fm_carrier(o4);
        break;
    case 4:
        o2 = FM_Operator_Process(&ops[1], am, ams, o1);
        o3 = FM_Operator_Process(&ops[2], am, ams, 0);
        o4 = FM_Operator_Process(&ops[3], am, ams, o3);
        sample = fm_combine(fm_carrier(o2), fm_carrier(o4));
        break;
    case 5:
        o2 = FM_Operator_Process(&ops[1], am, ams, o1);
        o3 = FM_Operator_Process(&ops[2], am, ams, o1);
        o4 = FM_Operator_Process(&ops[3], am, ams, o1);
        sample = fm_combine(fm_combine(fm_carrier(o2), fm_carrier(o3)), fm_carrier(o4));
        break;
    case 6:
        o2 = FM_Operator_Process(&ops[1], am, ams, o1);
        o3 = FM_Operator_Process(&ops[2], am, ams, 0);
        o4 = FM_Operator_Process(&ops[3], am, ams, 0);
        sample = fm_combine(fm_combine(fm_carrier(o2), fm_carrier(o3)), fm_carrier(o4));
        break;
    default:
        o2 = FM_Operator_Process(&ops[1], am, ams, 0);
        o3 = FM_Operator_Process(&ops[2], am, ams, 0);
        o4 = FM_Operator_Process(&ops[3], am, ams, 0);
        sample = fm_combine(fm_combine(fm_combine(fm_carrier(o1), fm_carrier(o2)), fm_carrier(o3)), fm_carrier(o4));
        break;
    }

    channel->feedback_history[1] = channel->feedback_history[0];
    channel->feedback_history[0] = (int16_t)o1;
    return (uint16_t)sample;
}

void FM_Initialise(FM_State* fm) {
    for (FM_Channel& channel : fm->channels) {
        FM_Channel_Initialise(&channel);
        channel.pan_left = 1;
        channel.pan_right = 1;
    }
    for (uint16_t& word : fm->channel_3_frequencies) word = 0;
    fm->channel_3_mode = 0;
    fm->csm_mode = 0;
    fm->port_channel_base = 0;
    fm->address = 0;
    fm->frequency_latch = 0;
    fm->channel_3_frequency_latch = 0;
    fm->dac_sample = FM_DAC_SILENCE;
    fm->dac_enabled = 0;
    fm->dac_test = 0;
    fm->timer_a_value = 0;
    fm->timer_a_reload = 1024;
    fm->timer_a_counter = 1024;
    fm->timer_a_flag_enabled = 0;
    fm->timer_b_reload = 4096;
    fm->timer_b_counter = 4096;
    fm->timer_b_flag_enabled = 0;
    fm->last_timer_control = 0;
    fm->sample_remainder = 0;
    fm->status = 0;
    fm->busy_counter = 0;
    FM_LFO_Initialise(&fm->lfo);
}

void FM_DoAddress(FM_State* fm, unsigned port, uint8_t address) {
    fm->port_channel_base = (uint8_t)(3 * (port & 1));
    fm->address = address;
}

// Operator index for address bits 3-2: offsets +0, +4, +8, +12 reach operators 1, 3, 2, 4.
static inline unsigned fm_operator_index(uint8_t address) {
    return ((address >> 2) & 1) * 2 + ((address >> 3) & 1);
}

static void fm_write_timer_control(FM_State* fm, uint8_t value) {
    if ((value & 0x01) && !(fm->last_timer_control & 0x01)) fm->timer_a_counter = fm->timer_a_reload;
    fm->timer_a_flag_enabled = (value >> 2) & 1;
    if (value & 0x10) fm->status &= (uint8_t)~FM_STATUS_TIMER_A;
    if ((value & 0x02) && !(fm->last_timer_control & 0x02)) fm->timer_b_counter = fm->timer_b_reload;
    fm->timer_b_flag_enabled = (value >> 3) & 1;
    if (value & 0x20) fm->status &= (uint8_t)~FM_STATUS_TIMER_B;
    fm->last_timer_control = value;

    const uint8_t special = (value & 0xC0) != 0;
    if (special != fm->channel_3_mode) {
        fm->channel_3_mode = special;
        FM_Channel* channel = &fm->channels[2];
        for (unsigned n = 0; n < 4; ++n) {
            const uint16_t word = fm->channel_3_frequencies[special ? n : 3];
            FM_Phase_SetFrequency(&channel->operators[n].phase, fm->lfo.pm, channel->pms, word);
        }
    }
    fm->csm_mode = (value & 0xC0) == 0x80;
}

// Port-0 registers 0x00-0x2F.
static void fm_write_global(FM_State* fm, uint8_t address, uint8_t value) {
    static const int8_t table[8] = {0, 1, 2, -1, 3, 4, 5, -1};
    switch (address) {
    case 0x22:
        if (FM_LFO_SetEnabled(&fm->lfo, (value >> 3) & 1))
            for (FM_Channel& channel : fm->channels) FM_Channel_SetPhaseModulation(&channel, fm->lfo.pm);
        fm->lfo.frequency = value & 7;
        break;
    case 0x24:
        fm->timer_a_value = (uint16_t)((value << 2) | (fm->timer_a_value & 3));
        fm->timer_a_reload = 1024u - fm->timer_a_value;
        break;
    case 0x25:
        fm->timer_a_value = (uint16_t)((fm->timer_a_value & 0x3FC) | (value & 3));
        fm->timer_a_reload = 1024u - fm->timer_a_value;
        break;
    case 0x26:
        fm->timer_b_reload = 4096u - 16u * value;
        break;
    case 0x27:
        fm_write_timer_control(fm, value);
        break;
    case 0x28: {
        if ((value & 3) == 3) break;
        FM_Channel* channel = &fm->channels[table[value & 7]];
        for (unsigned n = 0; n < 4; ++n) FM_Operator_SetKeyOn(&channel->operators[n], (value >> (4 + n)) & 1);
        break;
    }
    case 0x2A:
        fm->dac_sample = (uint16_t)((value << 1) | (fm->dac_sample & 1));
        break;
    case 0x2B:
        fm->dac_enabled = (value >> 7) & 1;
        break;
    case 0x2C:
        fm->dac_sample = (uint16_t)((fm->dac_sample & 0x1FE) | ((value >> 3) & 1));
        fm->dac_test = (value >> 5) & 1;
        break;
    default:
        LogMessage("Unrecognised FM address latched (0x%02X)", (unsigned)address);
        break;
    }
}

// Per-operator registers 0x30-0x9F.
static void fm_write_operator(FM_State* fm, uint8_t address, uint8_t value) {
    FM_Channel* channel = &fm->channels[(address & 3) + fm->port_channel_base];
    FM_Operator* op = &channel->operators[fm_operator_index(address)];
    switch (address >> 4) {
    case 0x3:
        FM_Phase_SetDetuneAndMultiplier(&op->phase, fm->lfo.pm, channel->pms, (value >> 4) & 7, value & 15);
        break;
    case 0x4:
        FM_Operator_SetTotalLevel(op, value & 0x7F);
        break;
    case 0x5:
        FM_Operator_SetKeyScaleAndAttackRate(op, (value >> 6) & 3, value & 31);
        break;
    case 0x6:
        op->rates[FM_ENVELOPE_DECAY] = value & 31;
        op->am_enabled = (value >> 7) & 1;
        break;
    case 0x7:
        op->rates[FM_ENVELOPE_SUSTAIN] = value & 31;
        break;
    case 0x8:
        FM_Operator_SetSustainLevelAndReleaseRate(op, (value >> 4) & 15, value & 15);
        break;
    default:  // 0x9x
        FM_Operator_SetSSGEG(op, value);
        break;
    }
}

// Per-channel registers 0xA0-0xFF.
static void fm_write_channel(FM_State* fm, uint8_t address, uint8_t value) {
    static const uint8_t operator_mappings[3] = {2, 0, 1};  // 0xA8, 0xA9, 0xAA: operators 3, 1, 2
    const unsigned index = (address & 3) + fm->port_channel_base;
    FM_Channel* channel = &fm->channels[index];
    const uint8_t pm = fm->lfo.pm;
    switch (address & 0xFC) {
    case 0xA0: {
        const uint16_t word = (uint16_t)((fm->frequency_latch << 8) | value);
        if (index == 2) {
            fm->channel_3_frequencies[3] = word;
            if (fm->channel_3_mode) {
                FM_Phase_SetFrequency(&channel->operators[3].phase, pm, channel->pms, word);
                break;
            }
        }
        FM_Channel_SetFrequencies(channel, pm, word);
        break;
    }
    case 0xA4:
        fm->frequency_latch = value & 0x3F;
        break;
    case 0xA8: {
        if (fm->port_channel_base != 0) break;
        const unsigned n = operator_mappings[address & 3];
        const uint16_t word = (uint16_t)((fm->channel_3_frequency_latch << 8) | value);
        fm->channel_3_frequencies[n] = word;
        if (fm->channel_3_mode) {
            FM_Channel* channel_3 = &fm->channels[2];
            FM_Phase_SetFrequency(&channel_3->operators[n].phase, pm, channel_3->pms, word);
        }
        break;
    }
    case 0xAC:
        fm->channel_3_frequency_latch = value & 0x3F;
        break;
    case 0xB0:
        FM_Channel_SetFeedbackAndAlgorithm(channel, (value >> 3) & 7, value & 7);
        break;
    case 0xB4:
        channel->pan_left = (value >> 7) & 1;
        channel->pan_right = (value >> 6) & 1;
        FM_Channel_SetModulationSensitivity(channel, pm, (value >> 4) & 3, value & 7);
        break;
    default:
        LogMessage("Unrecognised FM address latched (0x%02X)", (unsigned)address);
        break;
    }
}

void FM_DoData(FM_State* fm, uint8_t value) {
    fm->status |= FM_STATUS_BUSY;
    fm->busy_counter = FM_BUSY_CYCLES;

    const uint8_t address = fm->address;
    if (address < 0x30) {
        if (fm->port_channel_base == 0) fm_write_global(fm, address, value);
        return;
    }
    if ((address & 3) == 3) return;
    if (address < 0xA0)
        fm_write_operator(fm, address, value);
    else
        fm_write_channel(fm, address, value);
}

uint8_t FM_Update(FM_State* fm, uint64_t cycles, FM_FrameGenerator generate, void* user) {
    const uint64_t total = cycles + fm->sample_remainder;
    fm->sample_remainder = (uint8_t)(total % FM_CYCLES_PER_FRAME);
    if (total >= FM_CYCLES_PER_FRAME && generate) generate(user, (size_t)(total / FM_CYCLES_PER_FRAME));
    if (fm->busy_counter != 0) {
        fm->busy_counter = (uint8_t)(fm->busy_counter - (cycles < fm->busy_counter ? cycles : fm->busy_counter));
        if (fm->busy_counter == 0) fm->status &= (uint8_t)~FM_STATUS_BUSY;
    }
    return fm->status;
}

static inline int16_t fm_add_wrapping(int16_t sample, int32_t add) {
    return (int16_t)(uint16_t)((uint16_t)sample + (uint16_t)add);
}

// A channel whose four operators are dormant: its sample is 256 (every operator gives 0,
// and every algorithm turns four zeros into the midpoint) until a register write. Channel
// 3 in CSM mode is never counted: timer A keys its operators on during the call.
static bool fm_channel_dormant(const FM_State* fm, unsigned n) {
    if (n == 2 && fm->csm_mode) return false;
    for (const FM_Operator& op : fm->channels[n].operators)
        if (!FM_Operator_IsDormant(&op)) return false;
    return true;
}

// Brings a dormant channel's operators and feedback history up to date with the frames it
// was skipped for, as FM_Channel_GetSample would have moved them.
static void fm_channel_settle(FM_Channel* channel, uint64_t frames) {
    if (frames == 0) return;
    for (FM_Operator& op : channel->operators) FM_Operator_AdvanceDormant(&op, frames);
    channel->feedback_history[1] = frames == 1 ? channel->feedback_history[0] : (int16_t)0;
    channel->feedback_history[0] = 0;
}

// One channel's contribution to the left and right sums of a frame, from its 9-bit sample.
static inline void fm_channel_mix(const FM_State* fm, unsigned n, uint16_t s, int32_t* left_sum, int32_t* right_sum) {
    const FM_Channel* channel = &fm->channels[n];
    uint8_t mute;
    int32_t raw;
    if (n == 5 && fm->dac_enabled) {
        mute = fm->dac_disabled;
        raw = fm->dac_sample;
    } else {
        mute = fm->dac_test ? fm->dac_disabled : fm->channel_disabled[n];
        raw = fm->dac_test ? fm->dac_sample : s;
    }
    if (mute) return;

    int32_t v = raw - 256;
    if (!fm->ladder_effect_disabled && v < 0) v += 1;
    int32_t left = channel->pan_left ? v : 0;
    int32_t right = channel->pan_right ? v : 0;
    if (!fm->dac_test) {
        // The ladder offset reaches both sides even when a side is panned off.
        const int32_t offset = fm->ladder_effect_disabled ? 0 : (raw < 256 ? -4 : 4);
        *left_sum += 16 * (left + offset);
        *right_sum += 16 * (right + offset);
    } else {
        left *= 4;
        right *= 4;
        left = left < -255 ? -255 : (left > 255 ? 255 : left);
        right = right < -255 ? -255 : (right > 255 ? 255 : right);
        *left_sum += 16 * left;
        *right_sum += 16 * right;
    }
}

void FM_OutputSamples(FM_State* fm, int16_t* buffer, size_t frames) {
    // Dormant channels are not computed frame by frame: their sample is the constant 256,
    // so their share of the mix is the same every frame of the call (registers change only
    // between calls), and they are moved on in one step where their phase step changes (an
    // LFO step) and at the end. Output and state come out exactly as with the computation.
    bool dormant[6];
    uint64_t skipped = 0;  // frames since the dormant channels were last moved on
    unsigned live[6];
    unsigned live_count = 0;
    int32_t dormant_left = 0, dormant_right = 0;
    for (unsigned n = 0; n < 6; ++n) {
        dormant[n] = fm_channel_dormant(fm, n);
        if (dormant[n])
            fm_channel_mix(fm, n, 256, &dormant_left, &dormant_right);
        else
            live[live_count++] = n;
    }

    for (size_t f = 0; f < frames; ++f) {
        if (FM_LFO_Advance(&fm->lfo)) {
            for (unsigned n = 0; n < 6; ++n) {
                FM_Channel* channel = &fm->channels[n];
                if (dormant[n]) fm_channel_settle(channel, skipped);
                FM_Channel_SetPhaseModulation(channel, fm->lfo.pm);
            }
            skipped = 0;
        }

        const uint8_t am = fm->lfo.am;
        int32_t left_sum = dormant_left;
        int32_t right_sum = dormant_right;
        for (unsigned i = 0; i < live_count; ++i) {
            const unsigned n = live[i];
            fm_channel_mix(fm, n, FM_Channel_GetSample(&fm->channels[n], am), &left_sum, &right_sum);
        }
        ++skipped;
        buffer[2 * f] = fm_add_wrapping(buffer[2 * f], left_sum);
        buffer[2 * f + 1] = fm_add_wrapping(buffer[2 * f + 1], right_sum);

        if (--fm->timer_a_counter == 0) {
            if (fm->timer_a_flag_enabled) fm->status |= FM_STATUS_TIMER_A;
            fm->timer_a_counter = fm->timer_a_reload;
            if (fm->csm_mode) {
                for (FM_Operator& op : fm->channels[2].operators) {
                    FM_Operator_SetKeyOn(&op, 1);
                    FM_Operator_SetKeyOn(&op, 0);
                }
            }
        }
        if (--fm->timer_b_counter == 0) {
            if (fm->timer_b_flag_enabled) fm->status |= FM_STATUS_TIMER_B;
            fm->timer_b_counter = fm->timer_b_reload;
        }
    }
    for (unsigned n = 0; n < 6; ++n)
        if (dormant[n]) fm_channel_settle(&fm->channels[n], skipped);
}
