// The private sound backend: the frame's logged YM2612 and PSG writes are replayed, at
// their master-cycle times, into a YM2612 and a PSG of the frontend's own, which render
// the frame's sound into scratch buffers for the frame accumulators.
#include "frontend/frontend.h"
#include "core/filter/filter.h"
#include "core/fm/fm.h"
#include "core/psg/psg.h"

#include <cstring>

enum { SCRATCH_FRAMES = 8192 };
static_assert(sizeof(audio_stereo) == 4, "the FM accumulator is interleaved s16 stereo");

struct private_fm {
    int initialised;
    uint32_t cycle_remainder;   // master cycles not yet worth one 68000 cycle
    int16_t scratch[SCRATCH_FRAMES * 2];
    size_t read_index, write_index;
    FM_State chip;
};

struct private_psg {
    int initialised;
    LowPassFilter_FirstOrder_State filter;
    uint32_t cycle_remainder;   // master cycles not yet worth one PSG sample
    int16_t scratch[SCRATCH_FRAMES];
    size_t read_index, write_index;
    PSG_State chip;
};

static private_fm s_fm;
static private_psg s_psg;
// Timeline positions of the frame being replayed (master cycles from the frame start).
static uint32_t s_fm_position, s_psg_position;
// Length of the frame being replayed. The 68000's bus clock can run past the frame's end
// in a busy frame; the core holds its own chips at the frame's end then, and so do we:
// a later stamp is applied at the end, so a frame never yields more than a frame of sound.
static uint32_t s_frame_limit = AUDIO_FRAME_CYCLES;

int g_audio_backend = FRONTEND_BACKEND_OURS;
audio_stereo g_fm_acc[AUDIO_FM_ACC_FRAMES];
size_t g_fm_count;
int16_t g_psg_acc[AUDIO_PSG_ACC_SAMPLES];
size_t g_psg_count;

void ym2612_init(void)
{
    memset(s_fm.chip.channel_disabled, 0, sizeof s_fm.chip.channel_disabled);
    s_fm.chip.dac_disabled = 0;
    s_fm.chip.ladder_effect_disabled = 0;
    FM_Initialise(&s_fm.chip);
    s_fm.read_index = s_fm.write_index = 0;
    s_fm.cycle_remainder = 0;
    s_fm.initialised = 1;
}

void psg_init(void)
{
    memset(s_psg.chip.channel_disabled, 0, sizeof s_psg.chip.channel_disabled);
    PSG_Initialise(&s_psg.chip);
    LowPassFilter_FirstOrder_Initialise(&s_psg.filter, 1);
    s_psg.read_index = s_psg.write_index = 0;
    s_psg.cycle_remainder = 0;
    s_psg.initialised = 1;
}

void audio_mixer_init(void)
{
    ym2612_init();
    psg_init();
    s_fm_position = s_psg_position = 0;
}

void fm_emit_callback(void*, size_t frames)
{
    // Frames that do not fit are not rendered, so the chip does not advance for them.
    while (frames > 0 && s_fm.write_index < SCRATCH_FRAMES) {
        size_t n = SCRATCH_FRAMES - s_fm.write_index;
        if (n > frames) n = frames;
        int16_t* dst = s_fm.scratch + s_fm.write_index * 2;
        memset(dst, 0, n * 2 * sizeof(int16_t));
        FM_OutputSamples(&s_fm.chip, dst, n);
        s_fm.write_index += n;
        frames -= n;
    }
}

void ym2612_advance(uint32_t master_cycles)
{
    if (!s_fm.initialised) ym2612_init();
    if (master_cycles == 0) return;
    uint64_t total = (uint64_t)master_cycles + s_fm.cycle_remainder;
    s_fm.cycle_remainder = (uint32_t)(total % 7);
    if (total >= 7) FM_Update(&s_fm.chip, total / 7, fm_emit_callback, nullptr);
}

void ym2612_write(uint8_t kind, uint8_t value)
{
    if (!s_fm.initialised) ym2612_init();
    switch (kind) {
    case 0: FM_DoAddress(&s_fm.chip, 0, value); break;
    case 2: FM_DoAddress(&s_fm.chip, 1, value); break;
    case 1:
    case 3: FM_DoData(&s_fm.chip, value); break;
    default: break;
    }
}

size_t ym2612_render(audio_stereo* destination, size_t max_frames)
{
    if (!destination || max_frames == 0) return 0;
    size_t count = s_fm.write_index - s_fm.read_index;
    if (count > max_frames) count = max_frames;
    for (size_t i = 0; i < count; i++) {
        destination[i].left = s_fm.scratch[(s_fm.read_index + i) * 2];
        destination[i].right = s_fm.scratch[(s_fm.read_index + i) * 2 + 1];
    }
    s_fm.read_index += count;
    if (s_fm.read_index == s_fm.write_index) s_fm.read_index = s_fm.write_index = 0;
    return count;
}

size_t ym2612_samples_available(void) { return s_fm.write_index - s_fm.read_index; }
uint32_t ym2612_sample_rate(void) { return 53267; }

void psg_advance(uint32_t master_cycles)
{
    if (!s_psg.initialised) psg_init();
    if (master_cycles == 0) return;
    uint64_t total = (uint64_t)master_cycles + s_psg.cycle_remainder;
    s_psg.cycle_remainder = (uint32_t)(total % 240);
    size_t samples = (size_t)(total / 240);
    size_t room = SCRATCH_FRAMES - s_psg.write_index;
    if (samples > room) samples = room;  // beyond the scratch: not produced
    if (samples == 0) return;
    int16_t* dst = s_psg.scratch + s_psg.write_index;
    memset(dst, 0, samples * sizeof(int16_t));
    PSG_Update(&s_psg.chip, dst, samples);
    LowPassFilter_FirstOrder_Apply(&s_psg.filter, 1, dst, samples, 2516, 60503);
    s_psg.write_index += samples;
}

void psg_write(uint8_t value)
{
    if (!s_psg.initialised) psg_init();
    PSG_DoCommand(&s_psg.chip, value);
}

size_t psg_render(int16_t* destination, size_t max_samples)
{
    if (!destination || max_samples == 0) return 0;
    size_t count = s_psg.write_index - s_psg.read_index;
    if (count > max_samples) count = max_samples;
    memcpy(destination, s_psg.scratch + s_psg.read_index, count * sizeof(int16_t));
    s_psg.read_index += count;
    if (s_psg.read_index == s_psg.write_index) s_psg.read_index = s_psg.write_index = 0;
    return count;
}

size_t psg_samples_available(void) { return s_psg.write_index - s_psg.read_index; }
uint32_t psg_sample_rate(void) { return AUDIO_PSG_RATE; }
void psg_reset_leftover(void) { s_psg.cycle_remainder = 0; }

void audio_mixer_reset_timeline(void)
{
    s_fm_position = s_psg_position = 0;
}

void audio_mixer_replay_ring(void)
{
    audio_event e;
    while (audio_event_pop(&e)) {
        if (e.cycle > s_frame_limit) e.cycle = s_frame_limit;
        // A stamp earlier than the chip's position is applied at the position; each chip
        // keeps its own timeline.
        if (e.kind == 4) {
            if (e.cycle > s_psg_position) {
                psg_advance(e.cycle - s_psg_position);
                s_psg_position = e.cycle;
            }
            psg_write(e.value);
        } else {
            if (e.cycle > s_fm_position) {
                ym2612_advance(e.cycle - s_fm_position);
                s_fm_position = e.cycle;
            }
            ym2612_write(e.kind, e.value);
        }
    }
}

void audio_mixer_drain(uint32_t frame_cycles, audio_stereo* fm_destination, size_t fm_max,
                       size_t* fm_count_out, int16_t* psg_destination, size_t psg_max,
                       size_t* psg_count_out)
{
    s_frame_limit = frame_cycles;
    audio_mixer_replay_ring();
    if (frame_cycles > s_psg_position) psg_advance(frame_cycles - s_psg_position);
    if (frame_cycles > s_fm_position) ym2612_advance(frame_cycles - s_fm_position);
    s_fm_position = s_psg_position = 0;
    psg_reset_leftover();

    size_t fm_n = ym2612_samples_available();
    if (fm_n > fm_max) fm_n = fm_max;
    size_t psg_n = psg_samples_available();
    if (psg_n > psg_max) psg_n = psg_max;
    fm_n = fm_destination ? ym2612_render(fm_destination, fm_n) : 0;
    psg_n = psg_destination ? psg_render(psg_destination, psg_n) : 0;
    if (fm_count_out) *fm_count_out = fm_n;
    if (psg_count_out) *psg_count_out = psg_n;
}

void audio_clear_accumulators(int whole)
{
    size_t fm = whole ? AUDIO_FM_ACC_FRAMES : g_fm_count;
    size_t psg = whole ? AUDIO_PSG_ACC_SAMPLES : g_psg_count;
    memset(g_fm_acc, 0, fm * sizeof g_fm_acc[0]);
    memset(g_psg_acc, 0, psg * sizeof g_psg_acc[0]);
    g_fm_count = 0;
    g_psg_count = 0;
}

// The core backend: the core's own chips render into the accumulators while the frame runs.
void fm_audio_cb(void*, VoskODEmu* state, size_t frames, void (*generator)(VoskODEmu*, int16_t*, size_t))
{
    if (g_audio_backend != FRONTEND_BACKEND_VOSKODEMU) return;
    size_t n = AUDIO_FM_ACC_FRAMES - g_fm_count;
    if (n > frames) n = frames;
    if (n == 0) return;
    generator(state, &g_fm_acc[g_fm_count].left, n);
    g_fm_count += n;
}

void psg_audio_cb(void*, VoskODEmu* state, size_t samples, void (*generator)(VoskODEmu*, int16_t*, size_t))
{
    if (g_audio_backend != FRONTEND_BACKEND_VOSKODEMU) return;
    size_t n = AUDIO_PSG_ACC_SAMPLES - g_psg_count;
    if (n > samples) n = samples;
    if (n == 0) return;
    generator(state, &g_psg_acc[g_psg_count], n);
    g_psg_count += n;
}
