// The audio event ring: every YM2612 and PSG register write of the frame, stamped with
// its master-cycle time, for the private backend to replay after the core's frame.
#include "frontend/frontend.h"

static audio_event s_ring[AUDIO_RING_SIZE];
static size_t s_head;
static size_t s_tail;
static uint64_t s_overflow_count;

void audio_event_push(uint32_t cycle, uint8_t kind, uint8_t value)
{
    size_t next = (s_head + 1) & (AUDIO_RING_SIZE - 1);
    if (next == s_tail) {
        if (g_audio_backend == FRONTEND_BACKEND_OURS) {
            // Full: rather than lose a write, hand what is waiting to the private chips
            // now (they keep their timeline positions, so the rest of the frame continues
            // from there).
            audio_mixer_replay_ring();
            next = (s_head + 1) & (AUDIO_RING_SIZE - 1);
        } else {
            // The core's own chips render under this backend and nothing reads the ring:
            // the newest event is dropped and reported (the first nine times of a run).
            s_overflow_count++;
            if (s_overflow_count <= 9)
                fprintf(stderr, "[audio-queue] OVERFLOW cap=%d head=%zu tail=%zu\n", AUDIO_RING_SIZE, s_head, next);
            return;
        }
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
    return s_overflow_count;
}

void audio_event_queue_reset(void)
{
    s_head = s_tail = 0;
    audio_mixer_reset_timeline();
}
