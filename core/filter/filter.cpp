// First- and second-order fixed-point low-pass filters.
#include "core/filter/filter.h"

// v / 65536 rounded toward zero.
static inline int64_t lowpass_scale(int64_t v) {
    return v / 65536;
}

void LowPassFilter_FirstOrder_Initialise(LowPassFilter_FirstOrder_State* state, unsigned channels) {
    for (unsigned c = 0; c < channels; ++c) state[c] = LowPassFilter_FirstOrder_State{0, 0};
}

void LowPassFilter_FirstOrder_Apply(LowPassFilter_FirstOrder_State* state, unsigned channels, int16_t* buffer,
                                    size_t frames, uint32_t input_coefficient, uint32_t feedback_coefficient) {
    if (frames == 0 || channels == 0) return;
    const int64_t a = input_coefficient;
    const int64_t b = feedback_coefficient;
    for (unsigned c = 0; c < channels; ++c) {
        int64_t previous_input = state[c].previous_input;
        int64_t previous_output = state[c].previous_output;
        int16_t* sample = buffer + c;
        for (size_t f = 0; f < frames; ++f, sample += channels) {
            const int64_t x = *sample;
            // The output keeps only its low 16 bits: an overflow wraps.
            const int16_t y = (int16_t)(uint16_t)lowpass_scale(a * (x + previous_input) + b * previous_output);
            previous_input = x;
            previous_output = y;
            *sample = y;
        }
        state[c].previous_input = (int16_t)previous_input;
        state[c].previous_output = (int16_t)previous_output;
    }
}

void LowPassFilter_SecondOrder_Initialise(LowPassFilter_SecondOrder_State* state, unsigned channels) {
    for (unsigned c = 0; c < channels; ++c) state[c] = LowPassFilter_SecondOrder_State{0, 0, 0, 0};
}

void LowPassFilter_SecondOrder_Apply(LowPassFilter_SecondOrder_State* state, unsigned channels, int16_t* buffer,
                                     size_t frames, uint32_t input_coefficient, uint32_t feedback_coefficient_1,
                                     uint32_t feedback_coefficient_2) {
    if (frames == 0 || channels == 0) return;
    const int64_t a = input_coefficient;
    const int64_t b1 = feedback_coefficient_1;
    const int64_t b2 = feedback_coefficient_2;
    for (unsigned c = 0; c < channels; ++c) {
        LowPassFilter_SecondOrder_State s = state[c];
        int16_t* sample = buffer + c;
        for (size_t f = 0; f < frames; ++f, sample += channels) {
            const int64_t x = *sample;
            int64_t y = lowpass_scale(a * (x + s.input_1)) + lowpass_scale(a * ((int64_t)s.input_1 + s.input_2)) +
                        lowpass_scale(b1 * s.output_1) - lowpass_scale(b2 * s.output_2);
            if (y > 32767) y = 32767;
            if (y < -32767) y = -32767;
            s.input_2 = s.input_1;
            s.input_1 = (int16_t)x;
            s.output_2 = s.output_1;
            s.output_1 = (int16_t)y;
            *sample = (int16_t)y;
        }
        state[c] = s;
    }
}
