// SN76489-type programmable sound generator: three square-wave tone channels and
// one noise channel with 4-bit attenuations, one mono sample per PSG clock tick
// (240 master cycles). A plain record per chip; the chip allocates nothing.
#pragma once
#include <cstddef>
#include <cstdint>

struct PSG_Tone {
    uint16_t countdown;
    uint16_t wavelength;   // 10 bits
    uint8_t attenuation;   // 0 loudest, 15 silent
    uint8_t output;        // 0 or 1
};

struct PSG_Noise {
    uint16_t countdown;
    uint8_t attenuation;
    uint8_t half_toggle;
    uint8_t output;
    uint8_t rate;          // 0-2: 16 << rate samples per half step; 3: tone 3's wavelength
    uint8_t white;         // 1 white noise, 0 periodic
};

struct PSG_State {
    // Configuration, set by the owner; PSG_Initialise leaves these alone.
    uint8_t channel_disabled[4];  // tone 1, tone 2, tone 3, noise

    PSG_Tone tones[3];
    PSG_Noise noise;
    uint16_t shift_register;
    uint8_t latched_channel;      // 0-2 tones, 3 noise
    uint8_t latched_volume;       // 1: attenuation latched; 0: wavelength or noise control
};

// Output level pairs {+v, -v} by attenuation x 2 + output.
extern const int16_t psg_volumes[32];

void PSG_Initialise(PSG_State* psg);
// One write to the command port.
void PSG_DoCommand(PSG_State* psg, uint8_t byte);
// Adds count mono samples into buffer with wrapping 16-bit additions.
void PSG_Update(PSG_State* psg, int16_t* buffer, size_t count);
