// Fixed-point IIR low-pass filters that smooth the sound chips' output in place.
// Coefficients are unsigned with 16 fractional bits (65536 = 1.0); buffers are
// interleaved frames of signed 16-bit samples, one state record per audio channel.
#pragma once
#include <cstddef>
#include <cstdint>

struct LowPassFilter_FirstOrder_State {
    int16_t previous_input;
    int16_t previous_output;
};

struct LowPassFilter_SecondOrder_State {
    int16_t input_1;    // last input
    int16_t input_2;    // second-to-last input
    int16_t output_1;   // last output
    int16_t output_2;   // second-to-last output
};

void LowPassFilter_FirstOrder_Initialise(LowPassFilter_FirstOrder_State* state, unsigned channels);
void LowPassFilter_FirstOrder_Apply(LowPassFilter_FirstOrder_State* state, unsigned channels, int16_t* buffer,
                                    size_t frames, uint32_t input_coefficient, uint32_t feedback_coefficient);
void LowPassFilter_SecondOrder_Initialise(LowPassFilter_SecondOrder_State* state, unsigned channels);
void LowPassFilter_SecondOrder_Apply(LowPassFilter_SecondOrder_State* state, unsigned channels, int16_t* buffer,
                                     size_t frames, uint32_t input_coefficient, uint32_t feedback_coefficient_1,
                                     uint32_t feedback_coefficient_2);
