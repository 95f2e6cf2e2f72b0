// The audio event ring: every YM2612 and PSG register write of the frame, stamped with
// its master-cycle time, for the private backend to replay after the core's frame.
#include "frontend/frontend.h"

static audio_event s_ring[AUDIO_RING_SIZE];
static size_t s_head;
static size_t s_tail;
static uint64_t s_full_count;

void audio_event_push(uint32_t cycle, uint8_t kind, uint8_t value)
{
    size_t next = (s_head + 1) & (AUDIO_RING_SIZE - 1);
    if (next == s_tail) {
        // Full: rather than lose a write, hand what is waiting to the chips now (they
        // keep their timeline positions, so the rest of the frame continues from there).
        // The core's own chips render under the other backend, so nothing reads the ring.
        s_full_count++;
        if (g_audio_backend == FRONTEND_BACKEND_OURS)
            audio_mixer_replay_ring();
        else
            s_head = s_tail = 0;
        next = (s_head + 1) & (AUDIO_RING_SIZE - 1);
    }
    s_ring[s_head].cycle = cycle;
    s_ring[s_head].kind = kind;
    s_ring[s_head].value = value;
    s_head = next;
}

int audio_event_pop(audio_event* out)
{
    if (s_head == s_tail) return 0;
    *out = s_ring[s_tail];
    s_tail = (s_tail + 1) & (AUDIO_RING_SIZE - 1);
    return 1;
}

size_t audio_event_queue_count(void)
{
    return (s_head - s_tail) & (AUDIO_RING_SIZE - 1);
}

uint64_t audio_event_overflow_count(void)
{
    return s_full_count;
}

void audio_event_queue_reset(void)
{
    s_head = s_tail = 0;
    audio_mixer_reset_timeline();
}
