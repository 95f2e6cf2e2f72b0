// YM2612 FM synthesiser: six four-operator channels, channel 3's special and CSM
// modes, the 9-bit DAC on channel 6, timers A and B, the shared LFO and the
// stereo output stage. A plain record per chip; the chip allocates nothing and
// knows nothing of its owner.
#pragma once
#include <cstddef>
#include <cstdint>

// Phase generator of one operator.
struct FM_Phase {
    uint64_t position;    // phase accumulator; bits 10-19 are the 10-bit phase
    uint64_t step;        // added to position every output frame
    uint16_t frequency;   // 14-bit word: block in bits 13-11, F-number in bits 10-0
    uint16_t key_code;    // frequency >> 9
    uint16_t detune;      // 3-bit DT setting
    uint16_t multiplier;  // 2 x MUL, or 1 when MUL is 0
};

enum {
    FM_ENVELOPE_ATTACK = 0,
    FM_ENVELOPE_DECAY = 1,
    FM_ENVELOPE_SUSTAIN = 2,
    FM_ENVELOPE_RELEASE = 3,
};

struct FM_Operator {
    FM_Phase phase;
    uint16_t envelope_countdown;  // frames to the next envelope tick (3, 2, 1)
    uint16_t envelope_counter;    // envelope ticks seen
    uint16_t envelope_cycle;      // envelope updates taken
    uint16_t attenuation;         // 10-bit envelope level, 0 loudest, 1023 silent
    uint16_t total_level;         // TL x 8
    uint16_t sustain_level;       // SL x 32, or 992 for SL 15
    uint8_t key_scale_shift;      // 3 - KS
    uint16_t rates[4];            // attack, decay, sustain, release (2 x RR + 1)
    uint32_t envelope_state;      // FM_ENVELOPE_*
    uint8_t key_on;
    uint8_t am_enabled;
    uint8_t ssgeg_enabled;
    uint8_t ssgeg_attack;
    uint8_t ssgeg_alternate;
    uint8_t ssgeg_hold;
    uint8_t ssgeg_invert;         // current output inversion of an SSG-EG envelope
};

struct FM_LFO {
    uint8_t frequency;      // 0-7
    uint8_t am;             // 0-126
    uint8_t pm;             // 0-31
    uint8_t divider_count;
    uint8_t counter;        // 0-127
    uint8_t enabled;
};

struct FM_Channel {
    FM_Operator operators[4];     // chip order: operators 1, 2, 3, 4
    uint8_t feedback_shift;       // 9 - FB; 9 means no feedback
    uint16_t algorithm;           // 0-7
    int16_t feedback_history[2];  // operator 1's last and second-to-last outputs
    uint8_t am_shift;             // 7 >> AMS
    uint8_t pms;                  // 0-7
    uint8_t pan_left;
    uint8_t pan_right;
};

struct FM_State {
    // Configuration, set by the owner; FM_Initialise leaves these alone.
    uint8_t channel_disabled[6];
    uint8_t dac_disabled;
    uint8_t ladder_effect_disabled;

    FM_Channel channels[6];
    uint16_t channel_3_frequencies[4];  // operators 1-4 in special mode; [3] is also the ordinary word
    uint8_t channel_3_mode;
    uint8_t csm_mode;
    uint8_t port_channel_base;          // 0 after an address write to port 0, 3 to port 1
    uint8_t address;
    uint16_t dac_sample;                // 9-bit unsigned, 256 = silence
    uint8_t dac_enabled;
    uint8_t dac_test;
    uint16_t timer_a_value;
    uint64_t timer_a_reload;            // output frames
    uint64_t timer_a_counter;
    uint8_t timer_a_flag_enabled;
    uint64_t timer_b_reload;            // output frames
    uint64_t timer_b_counter;
    uint8_t timer_b_flag_enabled;
    uint8_t last_timer_control;
    uint8_t frequency_latch;            // high byte from 0xA4-0xA6, shared by all channels
    uint8_t channel_3_frequency_latch;  // high byte from 0xAC-0xAE
    uint8_t sample_remainder;           // 68000 cycles not yet worth a frame (0-143)
    uint8_t status;                     // bit 0 timer A, bit 1 timer B, bit 7 busy
    uint8_t busy_counter;               // 68000 cycles of busy time left
    FM_LFO lfo;
};

// 68000 clock cycles per output frame.
constexpr uint32_t FM_CYCLES_PER_FRAME = 144;

// Called by FM_Update when output frames are due; expected to render them with
// FM_OutputSamples on the same chip.
typedef void (*FM_FrameGenerator)(void* user, size_t frames);

// Chip
void FM_Initialise(FM_State* fm);
void FM_DoAddress(FM_State* fm, unsigned port, uint8_t address);
void FM_DoData(FM_State* fm, uint8_t value);
uint8_t FM_Update(FM_State* fm, uint64_t cycles, FM_FrameGenerator generate, void* user);
// Adds frames interleaved stereo frames (left, right) into buffer with wrapping 16-bit additions.
void FM_OutputSamples(FM_State* fm, int16_t* buffer, size_t frames);

// Channels
void FM_Channel_Initialise(FM_Channel* channel);
void FM_Channel_SetFrequencies(FM_Channel* channel, uint8_t pm, uint16_t word);
void FM_Channel_SetFeedbackAndAlgorithm(FM_Channel* channel, uint8_t fb, uint8_t algorithm);
void FM_Channel_SetModulationSensitivity(FM_Channel* channel, uint8_t pm, uint8_t ams, uint8_t pms);
void FM_Channel_SetPhaseModulation(FM_Channel* channel, uint8_t pm);
// One frame of the channel's four operators; a 9-bit unsigned sample, 256 for silence.
uint16_t FM_Channel_GetSample(FM_Channel* channel, uint8_t am);

// Phase generators
void FM_Phase_Initialise(FM_Phase* phase);
void FM_Phase_SetFrequency(FM_Phase* phase, uint8_t pm, uint8_t pms, uint16_t word);
void FM_Phase_SetDetuneAndMultiplier(FM_Phase* phase, uint8_t pm, uint8_t pms, uint8_t dt, uint8_t mul);
void FM_Phase_SetModulationAndSensitivity(FM_Phase* phase, uint8_t pm, uint8_t pms);

// Operators
void FM_Operator_Initialise(FM_Operator* op);
void FM_Operator_SetSSGEG(FM_Operator* op, uint8_t value);
void FM_Operator_SetTotalLevel(FM_Operator* op, uint8_t tl);
void FM_Operator_SetKeyScaleAndAttackRate(FM_Operator* op, uint8_t ks, uint8_t ar);
void FM_Operator_SetSustainLevelAndReleaseRate(FM_Operator* op, uint8_t sl, uint8_t rr);
void FM_Operator_SetKeyOn(FM_Operator* op, uint8_t on);
// One frame of the operator; a signed sample of magnitude at most 8168.
int16_t FM_Operator_Process(FM_Operator* op, uint8_t am, uint8_t am_shift, int32_t modulation);
// A dormant operator: released to full attenuation, without SSG-EG. Until a register
// write wakes it, every frame gives 0 (whatever its phase and modulation) and leaves its
// envelope where it is; only its phase and its envelope clock move on.
bool FM_Operator_IsDormant(const FM_Operator* op);
// Moves a dormant operator on by frames frames exactly as that many FM_Operator_Process
// calls would, with its phase step unchanged throughout.
void FM_Operator_AdvanceDormant(FM_Operator* op, uint64_t frames);

// LFO
void FM_LFO_Initialise(FM_LFO* lfo);
// True only when the LFO has just been switched off.
bool FM_LFO_SetEnabled(FM_LFO* lfo, uint8_t on);
// One output frame of the LFO; true when pm took a new value.
bool FM_LFO_Advance(FM_LFO* lfo);
