// Audio output: one SDL queue-mode device; once per frame the FM and PSG accumulators
// are mixed into one stereo block at the PSG rate, queued unless the device already
// holds about three blocks, and handed to the WAV capture.
#include "frontend/frontend.h"

#include <SDL.h>

static SDL_AudioDeviceID s_device;
static audio_stats s_stats;
static audio_stereo s_block[AUDIO_OUT_FRAMES];

int audio_init(int rate)
{
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = rate;
    want.format = AUDIO_S16LSB;
    want.channels = 2;
    want.samples = 1024;
    want.callback = nullptr;
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (id == 0) {
        fprintf(stderr, "audio: SDL_OpenAudioDevice failed: %s\n", SDL_GetError());
        return -1;
    }
    s_device = id;
    SDL_PauseAudioDevice(id, 0);
    return 0;
}

void audio_close(void)
{
    if (s_device) SDL_CloseAudioDevice(s_device);
    s_device = 0;
}

int audio_device_open(void) { return s_device != 0; }

static int16_t clamp16(int32_t v)
{
    if (v > 32767) return 32767;
    if (v < -32768) return -32768;
    return (int16_t)v;
}

size_t audio_mix_block(const audio_stereo* fm, size_t fm_frames, const int16_t* psg,
                       size_t psg_samples, audio_stereo* out)
{
    if (!psg || psg_samples == 0) return 0;
    size_t n = psg_samples < AUDIO_OUT_FRAMES ? psg_samples : AUDIO_OUT_FRAMES;
    int with_fm = fm && fm_frames;
    for (size_t i = 0; i < n; i++) {
        int32_t p = psg[i] / 8;  // one eighth of the PSG level, rounded toward zero
        if (with_fm) {
            // FM frames are repeated to stretch over the PSG rate.
            const audio_stereo& f = fm[(i * fm_frames) / n];
            out[i].left = clamp16(f.left + p);
            out[i].right = clamp16(f.right + p);
        } else {
            out[i].left = out[i].right = (int16_t)p;
        }
    }
    return n;
}

int audio_block_dropped(uint32_t queued, size_t n)
{
    return (uint64_t)queued > 12ull * n;
}

void audio_flush(const audio_stereo* fm, size_t fm_frames, const int16_t* psg, size_t psg_samples)
{
    size_t n = audio_mix_block(fm, fm_frames, psg, psg_samples, s_block);
    if (n == 0) return;
    // Without a device (headless, or it failed to open) the block is still made and
    // captured; only the queueing is skipped.
    if (s_device) {
        if (audio_block_dropped(SDL_GetQueuedAudioSize(s_device), n))
            s_stats.dropped_flushes++;
        else
            SDL_QueueAudio(s_device, s_block, (Uint32)(n * 4));
    }
    if (audio_wav_active()) audio_wav_append(s_block, n);
    s_stats.last_fm_frames = fm_frames;
    s_stats.last_psg_frames = n;
    s_stats.total_fm_frames += fm_frames;
    s_stats.total_psg_frames += n;
    s_stats.total_flushes++;
}

void audio_get_stats(audio_stats* out)
{
    if (out) *out = s_stats;
}

uint32_t audio_queued_bytes(void)
{
    return s_device ? SDL_GetQueuedAudioSize(s_device) : 0;
}
