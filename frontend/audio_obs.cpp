// Audio observation: watches each frame's FM and PSG output for sudden jumps between
// consecutive samples (audible clicks) and reports frames far above the recent median.
#include "frontend/frontend.h"

#include <algorithm>
#include <cstdlib>

#define OBS_HISTORY 120

static uint32_t s_enabled = 1;
static int32_t s_fm_peak, s_psg_peak;
static uint64_t s_fm_jump_sum, s_psg_jump_sum;
static uint32_t s_fm_jump_count, s_psg_jump_count;
static int s_have_fm_last, s_have_psg_last;
static int32_t s_fm_last_left, s_fm_last_right, s_psg_last;
static int32_t s_fm_history[OBS_HISTORY], s_psg_history[OBS_HISTORY];
static uint32_t s_history_index, s_history_count;

void audio_obs_init(void)
{
    s_fm_peak = s_psg_peak = 0;
    s_fm_jump_sum = s_psg_jump_sum = 0;
    s_fm_jump_count = s_psg_jump_count = 0;
    s_have_fm_last = s_have_psg_last = 0;
    s_fm_last_left = s_fm_last_right = s_psg_last = 0;
    for (int i = 0; i < OBS_HISTORY; i++) s_fm_history[i] = s_psg_history[i] = 0;
    s_history_index = s_history_count = 0;
}

void audio_obs_set_enabled(uint32_t flag) { s_enabled = flag; }

void audio_obs_ingest_fm(const audio_stereo* frames, size_t n)
{
    if (!s_enabled || !frames || n == 0) return;
    for (size_t i = 0; i < n; i++) {
        int32_t l = frames[i].left, r = frames[i].right;
        if (s_have_fm_last) {
            int32_t jump = std::max(abs(l - s_fm_last_left), abs(r - s_fm_last_right));
            if (jump > s_fm_peak) s_fm_peak = jump;
            s_fm_jump_sum += (uint64_t)((int64_t)jump * jump);
            s_fm_jump_count++;
        }
        s_fm_last_left = l;
        s_fm_last_right = r;
        s_have_fm_last = 1;
    }
}

void audio_obs_ingest_psg(const int16_t* samples, size_t n)
{
    if (!s_enabled || !samples || n == 0) return;
    for (size_t i = 0; i < n; i++) {
        int32_t x = samples[i];
        if (s_have_psg_last) {
            int32_t jump = abs(x - s_psg_last);
            if (jump > s_psg_peak) s_psg_peak = jump;
            s_psg_jump_sum += (uint64_t)((int64_t)jump * jump);
            s_psg_jump_count++;
        }
        s_psg_last = x;
        s_have_psg_last = 1;
    }
}

static int32_t history_median(const int32_t* history)
{
    int32_t sorted[OBS_HISTORY];
    std::copy(history, history + s_history_count, sorted);
    std::sort(sorted, sorted + s_history_count);
    return sorted[s_history_count / 2];
}

int audio_obs_tick_frame(uint64_t frame, uint32_t intframe, uint8_t gmode)
{
    int reported = 0;
    if (s_enabled) {
        uint64_t fm_ms = s_fm_jump_count ? s_fm_jump_sum / s_fm_jump_count : 0;
        uint64_t psg_ms = s_psg_jump_count ? s_psg_jump_sum / s_psg_jump_count : 0;
        int32_t fm_med = 0, psg_med = 0;
        if (s_history_count >= 1) {
            fm_med = history_median(s_fm_history);
            psg_med = history_median(s_psg_history);
        }
        // Medians are compared in 64 bits so that 8 x median cannot wrap.
        if (s_history_count >= 60 &&
            (s_fm_peak > 20000 || (s_fm_peak > 10000 && s_fm_peak > 8 * (int64_t)fm_med) ||
             s_psg_peak > 20000 || (s_psg_peak > 10000 && s_psg_peak > 8 * (int64_t)psg_med))) {
            fprintf(stderr,
                    "[BOOP] frame=%llu gmode=0x%02X intframe=%u  fm_peak=%d (med=%d)  psg_peak=%d "
                    "(med=%d)  fm_rms^2=%llu  psg_rms^2=%llu\n",
                    (unsigned long long)frame, gmode, intframe, s_fm_peak, fm_med, s_psg_peak,
                    psg_med, (unsigned long long)fm_ms, (unsigned long long)psg_ms);
            reported = 1;
        }
        s_fm_history[s_history_index] = s_fm_peak;
        s_psg_history[s_history_index] = s_psg_peak;
        s_history_index = (s_history_index + 1) % OBS_HISTORY;
        if (s_history_count < OBS_HISTORY) s_history_count++;
    }
    s_fm_peak = s_psg_peak = 0;
    s_fm_jump_sum = s_psg_jump_sum = 0;
    s_fm_jump_count = s_psg_jump_count = 0;
    return reported;
}
