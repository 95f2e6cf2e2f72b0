// SN76489-type PSG: command decoding and block rendering, one channel at a time.
#include "core/psg/psg.h"

// v = trunc(32767 / 4 x 10^(-k / 10)) for attenuation k = 0-14, silence for 15.
const int16_t psg_volumes[32] = {
    8191, -8191, 6506, -6506, 5168, -5168, 4105, -4105,
    3261, -3261, 2590, -2590, 2057, -2057, 1634, -1634,
    1298, -1298, 1031, -1031, 819, -819, 650, -650,
    516, -516, 410, -410, 326, -326, 0, 0,
};

void PSG_Initialise(PSG_State* psg) {
    for (PSG_Tone& tone : psg->tones) {
        tone.countdown = 0;
        tone.wavelength = 0;
        tone.attenuation = 15;
        tone.output = 0;
    }
    psg->noise.countdown = 0;
    psg->noise.attenuation = 15;
    psg->noise.half_toggle = 0;
    psg->noise.output = 0;
    psg->noise.rate = 0;
    psg->noise.white = 0;
    psg->shift_register = 0;
    psg->latched_channel = 0;
    psg->latched_volume = 0;
}

void PSG_DoCommand(PSG_State* psg, uint8_t byte) {
    const bool latch = (byte & 0x80) != 0;
    if (latch) {
        psg->latched_channel = (byte >> 5) & 3;
        psg->latched_volume = (byte >> 4) & 1;
    }
    const unsigned channel = psg->latched_channel;
    if (psg->latched_volume) {
        if (channel < 3)
            psg->tones[channel].attenuation = byte & 15;
        else
            psg->noise.attenuation = byte & 15;
    } else if (channel < 3) {
        PSG_Tone* tone = &psg->tones[channel];
        if (latch)
            tone->wavelength = (uint16_t)((tone->wavelength & 0x3F0) | (byte & 15));
        else
            tone->wavelength = (uint16_t)((tone->wavelength & 15) | ((byte & 0x3F) << 4));
    } else {
        psg->noise.white = (byte >> 2) & 1;
        psg->noise.rate = byte & 3;
        psg->shift_register = 1;
    }
}

static inline int16_t psg_add_wrapping(int16_t sample, int16_t add) {
    return (int16_t)(uint16_t)((uint16_t)sample + (uint16_t)add);
}

static void psg_render_tone(PSG_Tone* tone, int16_t* buffer, size_t count) {
    const int16_t* pair = &psg_volumes[tone->attenuation * 2];
    const uint16_t wavelength = tone->wavelength;
    uint16_t countdown = tone->countdown;
    uint8_t output = tone->output;
    for (size_t n = 0; n < count; ++n) {
        if (countdown == 0 || --countdown == 0) {
            if (wavelength != 0) {
                countdown = wavelength;
                output ^= 1;
            }
        }
        buffer[n] = psg_add_wrapping(buffer[n], pair[output]);
    }
    tone->countdown = countdown;
    tone->output = output;
}

static void psg_render_noise(PSG_State* psg, int16_t* buffer, size_t count) {
    PSG_Noise* noise = &psg->noise;
    const int16_t* pair = &psg_volumes[noise->attenuation * 2];
    const uint16_t reload = noise->rate == 3 ? psg->tones[2].wavelength : (uint16_t)(16u << noise->rate);
    const bool white = noise->white != 0;
    uint16_t countdown = noise->countdown;
    uint16_t reg = psg->shift_register;
    uint8_t half = noise->half_toggle;
    uint8_t output = noise->output;
    for (size_t n = 0; n < count; ++n) {
        if (countdown == 0 || --countdown == 0) {
            countdown = reload;
            half ^= 1;
            if (half) {  // was 0 before the inversion
                const uint16_t bit = (uint16_t)(reg >> 15);
                output = (uint8_t)bit;
                uint16_t next = (uint16_t)((reg << 1) | bit);
                if (white) next ^= (uint16_t)((reg >> 12) & 1);
                reg = next;
            }
        }
        buffer[n] = psg_add_wrapping(buffer[n], pair[output]);
    }
    noise->countdown = countdown;
    noise->half_toggle = half;
    noise->output = output;
    psg->shift_register = reg;
}

void PSG_Update(PSG_State* psg, int16_t* buffer, size_t count) {
    if (count == 0) return;
    for (unsigned n = 0; n < 3; ++n)
        if (!psg->channel_disabled[n]) psg_render_tone(&psg->tones[n], buffer, count);
    if (!psg->channel_disabled[3]) psg_render_noise(psg, buffer, count);
}
