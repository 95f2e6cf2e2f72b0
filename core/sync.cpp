// Master-clock synchronisation: each device is brought up to a time only when something
// needs its state (a bus access, a line, the end of the frame).
//
// Two callers reach the bus: the frame walk with its own context and the runtime with
// the context of the game's accesses, whose times come from the game's own bus clock.
// A device has one position per frame whichever context reaches it, so no device is
// stepped over the same stretch of time twice; the contexts' fields mirror that position
// after each synchronisation. Only the context that walks the frame may run the 68000,
// and never from inside a running slice: the game's own accesses, and interrupt
// handlers run from the line loop, leave the 68000 where it is. A Z80 step is never
// re-entered: a synchronisation of the Z80 made from inside one of its instructions
// (through a game slice that the instruction's 68000 access ran) lets the outer step
// finish the work.
#include <cstdio>
#include <cstring>

#include "core/core_internal.h"

struct DevicePositions {
    uint64_t z80;       // master cycles
    uint64_t fm;        // 68000 cycles
    uint64_t psg;       // PSG samples
    uint64_t pcm;       // PCM frames
    uint64_t io[3];     // I/O microseconds
};

static DevicePositions s_position;
// The frame's length in master cycles and CD units while a frame is walked: the game's
// own clock may run past it, but no device goes beyond the frame it is in.
static uint64_t s_frame_limit = UINT64_MAX;
static uint64_t s_frame_limit_cd = UINT64_MAX;
static SyncContext* s_walking_context;
static bool s_z80_running;
static bool s_m68k_running;
static bool s_interleave_announced;

VoskODEmu_WriteTraceFn g_mem_write_trace_fn;
VoskODEmu_WriteTraceFn g_fm_write_trace_fn;
VoskODEmu_SliceTraceFn g_m68k_slice_trace_fn;
VoskODEmu_Hooks g_voskodemu_hooks;

void Sync_Initialise(void)
{
    memset(&s_position, 0, sizeof(s_position));
    s_walking_context = nullptr;
    s_frame_limit = UINT64_MAX;
    s_frame_limit_cd = UINT64_MAX;
}

void Sync_BeginFrame(SyncContext* walking)
{
    memset(&s_position, 0, sizeof(s_position));
    s_walking_context = walking;
    s_frame_limit = GetOrvaDriveCyclesPerFrame(walking->state);
    s_frame_limit_cd = GetOrvaCDCyclesPerFrame(walking->state);
}

void Sync_EndFrame(void)
{
    s_walking_context = nullptr;
}

static inline uint64_t InFrame(uint64_t time)
{
    return time < s_frame_limit ? time : s_frame_limit;
}

void VoskODEmu_InitialiseSyncContext(VoskODEmu* state, SyncContext* context)
{
    memset(context, 0, sizeof(*context));
    context->state = state;
    context->z80.countdown = &state->z80_countdown;
    context->sub.countdown = &state->cd.sub_countdown;
    context->m68k.countdown = &state->m68k_dma_countdown;
}

uint64_t SyncCommon(uint64_t* counter, uint64_t time, uint32_t divisor)
{
    const uint64_t now = time / divisor;
    if (now <= *counter)
        return 0;
    const uint64_t elapsed = now - *counter;
    *counter = now;
    return elapsed;
}

void SyncCPUCommon(VoskODEmu* state, CPUSync* sync, uint64_t target, bool halted, SyncCPUCallback callback, void* callback_data)
{
    if (!halted) {
        uint64_t countdown = *sync->countdown;
        if (countdown != 0) {
            while (sync->current_cycle < target) {
                const uint64_t remaining = target - sync->current_cycle;
                const uint64_t step = remaining < countdown ? remaining : countdown;
                sync->current_cycle += step;
                countdown -= step;
                if (countdown == 0) {
                    countdown = callback(state, callback_data);
                    if (countdown == 0)
                        break;
                }
            }
        }
        *sync->countdown = countdown;
    }
    if (sync->current_cycle < target)
        sync->current_cycle = target;
}

// ---------------------------------------------------------------------------
// The 68000

static Vosk68000_ReadWriteCallbacks MainCallbacks(SyncContext* context)
{
    Vosk68000_ReadWriteCallbacks callbacks;
    callbacks.read = M68kReadCallback;
    callbacks.write = M68kWriteCallback;
    callbacks.user_data = context;
    return callbacks;
}

// Runs the 68000 from its time done up to `time` (rounded down to whole 68000 cycles),
// or skips that time while a DMA holds it.
static void RunM68kUpTo(VoskODEmu* state, SyncContext* context, uint64_t time)
{
    if (time <= context->m68k_done)
        return;
    if (state->m68k_held_by_dma) {
        context->m68k_done = time / VOSKODEMU_M68K_CLOCK_DIVIDER * VOSKODEMU_M68K_CLOCK_DIVIDER;
        return;
    }
    const uint64_t cycles = (time - context->m68k_done) / VOSKODEMU_M68K_CLOCK_DIVIDER;
    context->m68k_base = context->m68k_done;
    context->m68k_done += cycles * VOSKODEMU_M68K_CLOCK_DIVIDER;
    const Vosk68000_ReadWriteCallbacks callbacks = MainCallbacks(context);
    Vosk68000_DoCycles(&state->m68k, &callbacks, (uint32_t)cycles);
}

// The DMA hold has run out at the 68000's current time.
static uint64_t SyncM68kCallback(VoskODEmu* state, void* user_data)
{
    SyncContext* context = (SyncContext*)user_data;
    const uint64_t time = context->m68k.current_cycle;
    RunM68kUpTo(state, context, time);
    SyncZ80(state, context, time);
    state->m68k_held_by_dma = 0;
    state->z80_waiting_for_m68k_bus = 0;
    return 0;
}

void SyncM68k(VoskODEmu* state, SyncContext* context, uint64_t target)
{
    if (context != s_walking_context || s_m68k_running)
        return;
    SyncCPUCommon(state, &context->m68k, target, false, SyncM68kCallback, context);
    RunM68kUpTo(state, context, target);
}

void Vosk68000_DoCycles(Vosk68000_State* slot, const Vosk68000_ReadWriteCallbacks* callbacks, uint32_t cycles)
{
    SyncContext* context = callbacks->user_data;
    VoskODEmu* state = context->state;
    // The sub-CPU has no interpreter here: only the main slot runs anything.
    if (slot != &state->m68k)
        return;
    state->m68k_held_by_dma = 0;
    state->z80_waiting_for_m68k_bus = 0;
    if (g_voskodemu_hooks.m68k_bus != nullptr)
        g_voskodemu_hooks.m68k_bus(callbacks);
    if (cycles == 0)
        return;
    if (!s_interleave_announced) {
        s_interleave_announced = true;
        fprintf(stderr, "[INTERLEAVE] DoCycles active, cycles=%u\n", cycles);
    }
    s_m68k_running = true;
    if (g_m68k_slice_trace_fn != nullptr)
        g_m68k_slice_trace_fn(context, cycles);
    if (g_voskodemu_hooks.m68k_run != nullptr)
        g_voskodemu_hooks.m68k_run(cycles);
    s_m68k_running = false;
}

void Vosk68000_Interrupt(Vosk68000_State* slot, uint8_t level)
{
    // Only the game's horizontal-blank service is driven from here; its vertical-blank
    // routine runs from the runtime's own cycle threshold.
    if (slot == &g_voskodemu.m68k && level == 4 && g_voskodemu_hooks.m68k_interrupt != nullptr)
        g_voskodemu_hooks.m68k_interrupt(4);
}

void Vosk68000_Reset(Vosk68000_State*, const Vosk68000_ReadWriteCallbacks*)
{
    // The translated game starts through the runtime; the slot has nothing to reset.
}

void Vosk68000_SetErrorCallback(VoskODEmu_LogCallback)
{
    // No interpreter, so no interpreter errors to report.
}

void VoskODEmu_SetLogCallback(VoskODEmu_LogCallback callback, void* user_data)
{
    SetLogCallback(callback, user_data);
    Vosk68000_SetErrorCallback(callback);
}

void VDPDMATransferBeginCallback(void* user_data, unsigned int size)
{
    SyncContext* context = (SyncContext*)user_data;
    VoskODEmu* state = context->state;
    const VDP_State* vdp = &state->vdp.state;
    const uint64_t line_cycles = GetOrvaDriveCyclesPerScanline(state);
    uint64_t bytes_per_line;
    if (vdp->in_vblank || !vdp->display)
        bytes_per_line = vdp->h40 ? 204 : 166;
    else
        bytes_per_line = vdp->h40 ? 18 : 16;
    state->m68k_dma_countdown = line_cycles * size / bytes_per_line;
    state->m68k_held_by_dma = 1;
}

// ---------------------------------------------------------------------------
// The Z80

struct Z80StepData {
    SyncContext* context;
    VoskZ80_Callbacks callbacks;
};

static uint64_t SyncZ80Callback(VoskODEmu* state, void* user_data)
{
    Z80StepData* data = (Z80StepData*)user_data;
    const uint16_t cycles = VoskZ80_DoInstruction(&state->z80, &data->callbacks);
    return (uint64_t)cycles * VOSKODEMU_Z80_CLOCK_DIVIDER;
}

void SyncZ80(VoskODEmu* state, SyncContext* context, uint64_t target)
{
    if (s_z80_running)
        return;
    Z80StepData data;
    data.context = context;
    data.callbacks.read = Z80ReadCallback;
    data.callbacks.write = Z80WriteCallback;
    data.callbacks.log = Z80LogCallback;
    data.callbacks.user_data = context;
    const bool halted = state->z80_bus_requested || state->z80_reset_held || state->z80_waiting_for_m68k_bus;

    CPUSync* sync = &context->z80;
    if (sync->countdown == nullptr)
        sync->countdown = &state->z80_countdown;
    sync->current_cycle = s_position.z80;
    s_z80_running = true;
    SyncCPUCommon(state, sync, InFrame(target), halted, SyncZ80Callback, &data);
    s_z80_running = false;
    if (sync->current_cycle > s_position.z80)
        s_position.z80 = sync->current_cycle;
}

// ---------------------------------------------------------------------------
// The sub-CPU of the CD add-on

static void RunSubUpTo(VoskODEmu* state, SyncContext* context, uint64_t time_cd)
{
    if (time_cd <= context->sub_done)
        return;
    if (state->cd.sub_bus_requested || state->cd.sub_reset_held) {
        context->sub_done = time_cd / 4 * 4;
        return;
    }
    const uint64_t before = context->sub_done;
    context->sub_base = before;
    context->sub_done += (time_cd - before) / 4 * 4;
    Vosk68000_ReadWriteCallbacks callbacks;
    callbacks.read = OCDM68kReadCallback;
    callbacks.write = OCDM68kWriteCallback;
    callbacks.user_data = context;
    Vosk68000_DoCycles(&state->sub_m68k, &callbacks, (uint32_t)((time_cd - before) / 4));
}

static uint64_t SyncOCDM68kCallback(VoskODEmu* state, void* user_data)
{
    SyncContext* context = (SyncContext*)user_data;
    RunSubUpTo(state, context, context->sub.current_cycle);
    if (state->cd.interrupt_enabled[3])
        Vosk68000_Interrupt(&state->sub_m68k, 3);
    return state->cd.timer_reload;
}

void SyncOCDM68k(VoskODEmu* state, SyncContext* context, uint64_t target_cd)
{
    if (context != s_walking_context)
        return;
    SyncCPUCommon(state, &context->sub, target_cd, false, SyncOCDM68kCallback, context);
    RunSubUpTo(state, context, target_cd);
}

// ---------------------------------------------------------------------------
// Sound chips

static void FMCallbackWrapper(VoskODEmu* state, int16_t* buffer, size_t frames)
{
    FM_OutputSamples(&state->fm, buffer, frames);
    if (!state->low_pass_filter_disabled)
        LowPassFilter_FirstOrder_Apply(state->fm_filter, 2, buffer, frames, 9484, 46568);
}

static void GenerateFMAudio(void* user_data, size_t frames)
{
    SyncContext* context = (SyncContext*)user_data;
    VoskODEmu* state = context->state;
    if (state->callbacks != nullptr && state->callbacks->fm_audio != nullptr)
        state->callbacks->fm_audio(state->callbacks->user_data, state, frames, FMCallbackWrapper);
}

uint8_t SyncFM(SyncContext* context, uint64_t target)
{
    VoskODEmu* state = context->state;
    const uint64_t position = InFrame(target) / VOSKODEMU_M68K_CLOCK_DIVIDER;
    uint64_t cycles = 0;
    if (position > s_position.fm) {
        cycles = position - s_position.fm;
        s_position.fm = position;
    }
    context->fm_position = s_position.fm;
    return FM_Update(&state->fm, cycles, GenerateFMAudio, context);
}

static void GeneratePSGAudio(VoskODEmu* state, int16_t* buffer, size_t samples)
{
    PSG_Update(&state->psg, buffer, samples);
    if (!state->low_pass_filter_disabled)
        LowPassFilter_FirstOrder_Apply(state->psg_filter, 1, buffer, samples, 2516, 60503);
}

void SyncPSG(SyncContext* context, uint64_t target)
{
    VoskODEmu* state = context->state;
    const uint64_t position = InFrame(target) / VOSKODEMU_PSG_SAMPLE_DIVIDER;
    if (position > s_position.psg) {
        const uint64_t samples = position - s_position.psg;
        s_position.psg = position;
        if (state->callbacks != nullptr && state->callbacks->psg_audio != nullptr)
            state->callbacks->psg_audio(state->callbacks->user_data, state, samples, GeneratePSGAudio);
    }
    context->psg_position = s_position.psg;
}

static void GeneratePCMAudio(VoskODEmu* state, int16_t* buffer, size_t frames)
{
    PCM_Update(&state->pcm, buffer, frames);
    if (!state->low_pass_filter_disabled)
        LowPassFilter_SecondOrder_Apply(state->pcm_filter, 2, buffer, frames, 18587, 2453, 11263);
}

void SyncPCM(SyncContext* context, uint64_t target_cd)
{
    VoskODEmu* state = context->state;
    const uint64_t position = (target_cd < s_frame_limit_cd ? target_cd : s_frame_limit_cd) / VOSKODEMU_PCM_SAMPLE_DIVIDER;
    uint64_t frames = 0;
    if (position > s_position.pcm) {
        frames = position - s_position.pcm;
        s_position.pcm = position;
    }
    context->pcm_position = s_position.pcm;
    if (state->callbacks != nullptr && state->callbacks->pcm_audio != nullptr)
        state->callbacks->pcm_audio(state->callbacks->user_data, state, frames, GeneratePCMAudio);
}

static void GenerateCDDAAudio(VoskODEmu* state, int16_t* buffer, size_t frames)
{
    const VoskODEmu_Callbacks* callbacks = state->callbacks;
    CDDA_Update(&state->cdda, callbacks != nullptr ? callbacks->cd_audio_read : nullptr,
                callbacks != nullptr ? callbacks->user_data : nullptr, buffer, frames);
}

void SyncCDDA(SyncContext* context, size_t frames)
{
    VoskODEmu* state = context->state;
    if (state->callbacks != nullptr && state->callbacks->cdda_audio != nullptr)
        state->callbacks->cdda_audio(state->callbacks->user_data, state, frames, GenerateCDDAAudio);
}

// ---------------------------------------------------------------------------
// I/O ports

struct PortDevice {
    VoskODEmu* state;
    uint8_t port;
};

bool FrontendControllerCallback(void* user_data, uint8_t player, uint8_t button)
{
    const VoskODEmu_Callbacks* callbacks = (const VoskODEmu_Callbacks*)user_data;
    if (button >= CONTROLLER_BUTTON_COUNT || callbacks == nullptr || callbacks->input_requested == nullptr)
        return false;
    return callbacks->input_requested(callbacks->user_data, player, button);
}

static uint8_t IOPortToController_ReadCallback(void* user_data, uint32_t microseconds)
{
    PortDevice* device = (PortDevice*)user_data;
    return ControllerManager_Read(&device->state->controller_manager, device->port, microseconds,
                                  FrontendControllerCallback, (void*)device->state->callbacks);
}

static void IOPortToController_WriteCallback(void* user_data, uint8_t value, uint32_t microseconds)
{
    PortDevice* device = (PortDevice*)user_data;
    ControllerManager_Write(&device->state->controller_manager, device->port, value, microseconds);
}

static uint32_t ElapsedMicroseconds(SyncContext* context, uint64_t time, uint8_t port)
{
    const uint64_t elapsed = SyncCommon(&s_position.io[port], InFrame(time), VOSKODEMU_IO_MICROSECOND_DIVIDER);
    context->io_position[port] = s_position.io[port];
    return elapsed > 0xFFFFFFFFu ? 0xFFFFFFFFu : (uint32_t)elapsed;
}

uint8_t SyncIOPortAndRead(SyncContext* context, uint64_t time, uint8_t port)
{
    VoskODEmu* state = context->state;
    const uint32_t microseconds = ElapsedMicroseconds(context, time, port);
    PortDevice device = {state, port};
    return IOPort_ReadData(&state->io_ports[port], microseconds, port < 2 ? IOPortToController_ReadCallback : nullptr, &device);
}

void SyncIOPortAndWrite(SyncContext* context, uint64_t time, uint8_t port, uint8_t value)
{
    VoskODEmu* state = context->state;
    const uint32_t microseconds = ElapsedMicroseconds(context, time, port);
    PortDevice device = {state, port};
    IOPort_WriteData(&state->io_ports[port], value, microseconds, port < 2 ? IOPortToController_WriteCallback : nullptr, &device);
}

// ---------------------------------------------------------------------------
// Clock conversions

static uint64_t ConvertClock(uint64_t time, uint64_t a, uint64_t b)
{
    const uint64_t high = time >> 16;
    const uint64_t low = time & 0xFFFF;
    return ((low * a) >> 15) + (high * a * 2) + ((high * b) >> 15);
}

uint64_t CycleOrvaDriveToOrvaCD(const VoskODEmu* state, uint64_t time)
{
    return state->tv_standard == VOSKODEMU_TV_PAL ? ConvertClock(time, 30795, 687) : ConvertClock(time, 30514, 7882);
}

uint64_t CycleOrvaCDToOrvaDrive(const VoskODEmu* state, uint64_t time)
{
    return state->tv_standard == VOSKODEMU_TV_PAL ? ConvertClock(time, 34867, 25949) : ConvertClock(time, 35188, 23538);
}
