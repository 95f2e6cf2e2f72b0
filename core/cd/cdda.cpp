// CD audio playback: frames from the frontend, scaled by a volume with an optional fade.
#include <cstring>

#include "core/cd/cd.h"

void CDDA_Initialise(CDDA_State* cdda)
{
    cdda->volume = 0x400;
    cdda->master_volume = 0x400;
    cdda->fade_target = 0;
    cdda->fade_step = 0;
    cdda->fade_remaining = 0;
    cdda->fade_downward = 0;
    cdda->playing = 0;
    cdda->paused = 0;
}

void CDDA_SetVolume(CDDA_State* cdda, uint16_t volume)
{
    cdda->volume = (uint16_t)(((uint32_t)volume * cdda->master_volume >> 10) & 0xFFF);
    cdda->fade_remaining = 0;
}

void CDDA_SetMasterVolume(CDDA_State* cdda, uint16_t master)
{
    const uint32_t unscaled = cdda->master_volume != 0 ? (uint32_t)cdda->volume * 1024 / cdda->master_volume : 0;
    cdda->volume = (uint16_t)(((unscaled * master) >> 10) & 0xFFF);
    cdda->master_volume = master;
    cdda->fade_remaining = 0;
}

void CDDA_FadeToVolume(CDDA_State* cdda, uint16_t target, uint16_t step)
{
    cdda->fade_target = (uint16_t)(((uint32_t)target * cdda->master_volume >> 10) & 0xFFF);
    cdda->fade_step = step;
    cdda->fade_downward = target < cdda->volume;
    cdda->fade_remaining = (uint16_t)(target < cdda->volume ? cdda->volume - target : target - cdda->volume);
}

void CDDA_UpdateFade(CDDA_State* cdda)
{
    if (cdda->fade_remaining == 0)
        return;
    cdda->fade_remaining = cdda->fade_step > cdda->fade_remaining ? 0 : (uint16_t)(cdda->fade_remaining - cdda->fade_step);
    // The distance is counted on the unscaled target, the volume moves about the scaled
    // one: with a master other than unity the two differ, so the volume is held inside
    // 0-0xFFF instead of wrapping round to a huge gain.
    if (cdda->fade_downward) {
        const uint32_t volume = (uint32_t)cdda->fade_target + cdda->fade_remaining;
        cdda->volume = (uint16_t)(volume > 0xFFF ? 0xFFF : volume);
    } else {
        cdda->volume = cdda->fade_remaining > cdda->fade_target ? 0 : (uint16_t)(cdda->fade_target - cdda->fade_remaining);
    }
}

void CDDA_Update(CDDA_State* cdda, CDDA_AudioReadCallback audio_read, void* user_data, int16_t* buffer, size_t frames)
{
    size_t delivered = 0;
    if (cdda->playing && !cdda->paused && audio_read != nullptr) {
        delivered = audio_read(user_data, buffer, frames);
        if (delivered > frames)
            delivered = frames;
        if (cdda->disabled)
            delivered = 0;
    }
    // Volumes above unity amplify: a scaled sample is clipped to 16 bits, never wrapped.
    for (size_t i = 0; i < delivered * 2; ++i) {
        const int32_t scaled = (int32_t)buffer[i] * cdda->volume / 1024;
        buffer[i] = (int16_t)(scaled > 32767 ? 32767 : scaled < -32768 ? -32768 : scaled);
    }
    memset(buffer + delivered * 2, 0, (frames - delivered) * 2 * sizeof(int16_t));
}
