// The CD add-on's PCM sound chip: eight channels playing 8-bit sign-magnitude samples
// from 64 KB of wave RAM, with per-channel envelope, panning, step and loop point.
#include <cstring>

#include "core/cd/cd.h"

void PCM_Initialise(PCM_State* pcm)
{
    for (PCM_Channel& channel : pcm->channels) {
        memset(&channel, 0, sizeof(channel));
        channel.off = 1;
    }
    pcm->master_on = 0;
    pcm->wave_bank = 0;
    pcm->current_channel = 0;
    memset(pcm->wave_ram, 0, sizeof(pcm->wave_ram));
}

void PCM_CheckChannelResets(PCM_State* pcm)
{
    for (PCM_Channel& channel : pcm->channels)
        if (channel.off || !pcm->master_on)
            channel.address = (uint64_t)channel.start << 19;
}

void PCM_WriteRegister(PCM_State* pcm, uint16_t reg, uint8_t value)
{
    PCM_Channel* channel = &pcm->channels[pcm->current_channel & 7];
    switch (reg) {
    case 0:
        channel->envelope = value;
        break;
    case 1:
        channel->pan[0] = value & 0xF;
        channel->pan[1] = value >> 4;
        break;
    case 2:
        channel->frequency = (uint16_t)((channel->frequency & 0xFF00) | value);
        break;
    case 3:
        channel->frequency = (uint16_t)((channel->frequency & 0x00FF) | (value << 8));
        break;
    case 4:
        channel->loop_start = (uint16_t)((channel->loop_start & 0xFF00) | value);
        break;
    case 5:
        channel->loop_start = (uint16_t)((channel->loop_start & 0x00FF) | (value << 8));
        break;
    case 6:
        channel->start = value;
        if (channel->off || !pcm->master_on)
            channel->address = (uint64_t)value << 19;
        break;
    case 7:
        pcm->master_on = (value >> 7) & 1;
        PCM_CheckChannelResets(pcm);
        if (value & 0x40)
            pcm->current_channel = value & 7;
        else
            pcm->wave_bank = value & 0xF;
        break;
    case 8:
        for (int i = 0; i < 8; ++i)
            pcm->channels[i].off = (value >> i) & 1;
        PCM_CheckChannelResets(pcm);
        break;
    default:
        break;
    }
}

uint8_t PCM_ReadRegister(const PCM_State* pcm, uint16_t reg)
{
    const PCM_Channel* channel = &pcm->channels[pcm->current_channel & 7];
    switch (reg) {
    case 0:
        return channel->envelope;
    case 1:
        return (uint8_t)((channel->pan[1] << 4) | channel->pan[0]);
    case 2:
        return (uint8_t)channel->frequency;
    case 3:
        return (uint8_t)(channel->frequency >> 8);
    case 4:
        return (uint8_t)channel->loop_start;
    case 5:
        return (uint8_t)(channel->loop_start >> 8);
    case 6:
        return channel->start;
    case 8: {
        uint8_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= (uint8_t)(pcm->channels[i].off << i);
        return bits;
    }
    default:
        if (reg >= 16 && reg <= 31) {
            const uint64_t address = pcm->channels[(reg - 16) / 2].address;
            return (reg & 1) ? (uint8_t)(address >> 19) : (uint8_t)(address >> 11);
        }
        return 0;
    }
}

uint8_t PCM_ReadWaveRAM(const PCM_State* pcm, uint16_t offset)
{
    return pcm->wave_ram[((pcm->wave_bank & 0xF) << 12) | (offset & 0xFFF)];
}

void PCM_WriteWaveRAM(PCM_State* pcm, uint16_t offset, uint8_t value)
{
    pcm->wave_ram[((pcm->wave_bank & 0xF) << 12) | (offset & 0xFFF)] = value;
}

void PCM_Update(PCM_State* pcm, int16_t* buffer, size_t frames)
{
    for (size_t frame = 0; frame < frames; ++frame) {
        uint32_t accumulator[2] = {0x8000, 0x8000};
        for (int i = 0; i < 8 && pcm->master_on; ++i) {
            PCM_Channel* channel = &pcm->channels[i];
            if (channel->off)
                continue;
            // The address is 27 bits, so its sample index always lies inside the wave RAM.
            uint8_t sample = pcm->wave_ram[(channel->address >> 11) & 0xFFFF];
            channel->address = (channel->address + channel->frequency) & 0x7FFFFFF;
            if (sample == 0xFF) {
                channel->address = (uint64_t)channel->loop_start << 11;
                sample = pcm->wave_ram[channel->loop_start];
            }
            if (pcm->channel_disabled[i])
                continue;
            const uint32_t magnitude = (uint32_t)channel->envelope * (sample & 0x7F);
            const uint32_t parts[2] = {(magnitude * channel->pan[0]) >> 5, (magnitude * channel->pan[1]) >> 5};
            for (int side = 0; side < 2; ++side) {
                if (sample & 0x80) {
                    accumulator[side] += parts[side];
                    if (accumulator[side] > 0xFFFF)
                        accumulator[side] = 0xFFFF;
                } else {
                    accumulator[side] = accumulator[side] > parts[side] ? accumulator[side] - parts[side] : 0;
                }
            }
        }
        for (int side = 0; side < 2; ++side) {
            const int32_t value = accumulator[side] == 0 ? -32767 : (int32_t)accumulator[side] - 0x8000;
            buffer[frame * 2 + side] = (int16_t)(uint16_t)((uint16_t)buffer[frame * 2 + side] + (uint16_t)value);
        }
    }
}
