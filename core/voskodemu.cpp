// The core's state record, set-up and resets, and the frame walk.
#include <cstddef>
#include <cstring>

#include "core/core_internal.h"

VoskODEmu g_voskodemu;

// ---------------------------------------------------------------------------
// Per-frame constants

uint32_t GetTelevisionVerticalResolution(const VoskODEmu* state)
{
    return state->tv_standard == VOSKODEMU_TV_PAL ? VOSKODEMU_PAL_LINES : VOSKODEMU_NTSC_LINES;
}

uint32_t GetOrvaDriveCyclesPerFrame(const VoskODEmu* state)
{
    return state->tv_standard == VOSKODEMU_TV_PAL ? VOSKODEMU_PAL_CYCLES_PER_FRAME : VOSKODEMU_NTSC_CYCLES_PER_FRAME;
}

uint32_t GetOrvaDriveCyclesPerScanline(const VoskODEmu* state)
{
    return GetOrvaDriveCyclesPerFrame(state) / GetTelevisionVerticalResolution(state);
}

uint32_t GetOrvaCDCyclesPerFrame(const VoskODEmu* state)
{
    return state->tv_standard == VOSKODEMU_TV_PAL ? VOSKODEMU_PAL_CD_CYCLES_PER_FRAME : VOSKODEMU_NTSC_CD_CYCLES_PER_FRAME;
}

// ---------------------------------------------------------------------------
// Set-up

void VoskODEmu_Constant_Initialise(void)
{
    VoskZ80_Constant_Initialise();
    VDP_Constant_Initialise();
}

void VoskODEmu_Initialise(VoskODEmu* state, const VoskODEmu_Configuration* configuration, const VoskODEmu_Callbacks* callbacks)
{
    state->cartridge = nullptr;
    state->cartridge_length = 0;
    state->callbacks = callbacks;

    state->region = configuration->region;
    state->tv_standard = configuration->tv_standard;
    state->low_pass_filter_disabled = configuration->low_pass_filter_disabled;
    state->cd_add_on_attached = configuration->cd_add_on_attached;
    state->controller_manager.type = configuration->controller_manager_type;

    state->vdp.sprites_disabled = configuration->vdp.sprites_disabled;
    state->vdp.window_disabled = configuration->vdp.window_disabled;
    state->vdp.plane_a_disabled = configuration->vdp.plane_a_disabled;
    state->vdp.plane_b_disabled = configuration->vdp.plane_b_disabled;
    state->vdp.extra_width_tiles = VDP_ClampExtraWidthTiles(configuration->vdp.extra_width_tiles);

    memcpy(state->fm.channel_disabled, configuration->fm.channel_disabled, sizeof(state->fm.channel_disabled));
    state->fm.dac_disabled = configuration->fm.dac_disabled;
    state->fm.ladder_effect_disabled = configuration->fm.ladder_effect_disabled;
    memcpy(state->psg.channel_disabled, configuration->psg.channel_disabled, sizeof(state->psg.channel_disabled));
    memcpy(state->pcm.channel_disabled, configuration->pcm.channel_disabled, sizeof(state->pcm.channel_disabled));
    state->cdda.disabled = configuration->cdda.disabled;

    VoskODEmu_State_Initialise(state);
}

void VoskODEmu_SetCartridge(VoskODEmu* state, const uint16_t* words, uint64_t length_in_words)
{
    state->cartridge = words;
    state->cartridge_length = words != nullptr ? length_in_words : 0;
}

// Power-on values of the add-on's shared blocks (the CD add-on is idle in this program:
// the sub-CPU is held, WORD-RAM belongs to the main CPU).
static void InitialiseCDAddOn(VoskODEmu* state)
{
    CD_AddOn* cd = &state->cd;
    cd->sub_bus_requested = 1;
    cd->sub_reset_held = 1;
    cd->prg_ram_bank = 0;
    cd->word_ram_1m_mode = 0;
    cd->word_ram_dmna = 0;
    cd->word_ram_ret = 1;
    cd->communication_flag = 0;
    memset(cd->command, 0, sizeof(cd->command));
    memset(cd->status, 0, sizeof(cd->status));
    memset(cd->interrupt_enabled, 0, sizeof(cd->interrupt_enabled));
    memset(cd->interrupt_mask_extra, 0, sizeof(cd->interrupt_mask_extra));
    cd->graphics_done_pending = 0;
    cd->sub_countdown = 0;
    cd->timer_reload = 0;
    cd->cd_inserted = 0;
    cd->hint_vector_override = 0xFFFF;
    cd->word_ram_dma_latch = 0;
}

void VoskODEmu_State_Initialise(VoskODEmu* state)
{
    ControllerManager_Initialise(&state->controller_manager);
    VoskZ80_State_Initialise(&state->z80);
    VDP_Initialise(&state->vdp);
    FM_Initialise(&state->fm);
    PSG_Initialise(&state->psg);
    CDC_Initialise(&state->cdc);
    CDDA_Initialise(&state->cdda);
    PCM_Initialise(&state->pcm);
    InitialiseCDAddOn(state);

    memset(state->work_ram, 0, sizeof(state->work_ram));
    memset(state->z80_ram, 0, sizeof(state->z80_ram));
    state->h_int_pending = 0;
    state->v_int_pending = 0;
    state->m68k_held_by_dma = 0;

    state->z80_countdown = 1;
    state->z80_bank = 0;
    state->z80_bus_requested = 0;
    state->z80_reset_held = 1;
    state->z80_waiting_for_m68k_bus = 0;

    for (IOPort& port : state->io_ports)
        IOPort_Initialise(&port);

    // The external RAM's bytes survive: save RAM outlives a reset.
    memset(&state->external_ram_info, 0, sizeof(state->external_ram_info));
    for (uint8_t i = 0; i < 8; ++i)
        state->cartridge_bank[i] = i;
    state->cartridge_inserted = 0;
    state->m68k_dma_countdown = 0;

    LowPassFilter_FirstOrder_Initialise(state->fm_filter, 2);
    LowPassFilter_FirstOrder_Initialise(state->psg_filter, 1);
    LowPassFilter_SecondOrder_Initialise(state->pcm_filter, 2);

    Sync_Initialise();
}

// ---------------------------------------------------------------------------
// Resets

static uint32_t SectorLong(const uint8_t* sector, unsigned int offset)
{
    return ((uint32_t)sector[offset] << 24) | ((uint32_t)sector[offset + 1] << 16) |
           ((uint32_t)sector[offset + 2] << 8) | sector[offset + 3];
}

// Stores `bytes` big-endian bytes into a word array from byte offset `offset`, keeping
// inside `total_words`.
static void StoreBytes(uint16_t* words, size_t total_words, size_t offset, const uint8_t* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const size_t byte_index = offset + i;
        const size_t word_index = byte_index / 2;
        if (word_index >= total_words)
            return;
        if (byte_index & 1)
            words[word_index] = (uint16_t)((words[word_index] & 0xFF00) | bytes[i]);
        else
            words[word_index] = (uint16_t)((words[word_index] & 0x00FF) | (bytes[i] << 8));
    }
}

static void ReadSectors(VoskODEmu* state, uint32_t first_sector, uint32_t count, uint16_t* words, size_t total_words, size_t offset)
{
    static uint8_t sector[2048];
    const VoskODEmu_Callbacks* callbacks = state->callbacks;
    if (callbacks->cd_seeked != nullptr)
        callbacks->cd_seeked(callbacks->user_data, first_sector);
    for (uint32_t i = 0; i < count; ++i) {
        memset(sector, 0, sizeof(sector));
        if (callbacks->cd_sector_read != nullptr)
            callbacks->cd_sector_read(callbacks->user_data, sector);
        StoreBytes(words, total_words, offset + (size_t)i * sizeof(sector), sector, sizeof(sector));
    }
}

// Boot from the disc: the boot sector, the initial program into WORD-RAM (and from there
// into work RAM) and the system program into PRG-RAM.
static void BootFromDisc(VoskODEmu* state)
{
    static uint8_t sector[2048];
    CD_AddOn* cd = &state->cd;
    const VoskODEmu_Callbacks* callbacks = state->callbacks;
    if (callbacks == nullptr)
        return;

    memset(sector, 0, sizeof(sector));
    if (callbacks->cd_seeked != nullptr)
        callbacks->cd_seeked(callbacks->user_data, 0);
    if (callbacks->cd_sector_read != nullptr)
        callbacks->cd_sector_read(callbacks->user_data, sector);
    StoreBytes(cd->prg_ram, VOSKODEMU_PRG_RAM_WORDS, 0x6000, sector, sizeof(sector));

    const uint32_t ip_offset = SectorLong(sector, 0x30);
    const uint32_t ip_size = SectorLong(sector, 0x34);
    const uint32_t sp_offset = SectorLong(sector, 0x40);
    const uint32_t sp_size = SectorLong(sector, 0x44);

    StoreBytes(cd->word_ram, VOSKODEMU_WORD_RAM_WORDS, 0, sector + 0x200, 0x600);
    if (ip_offset != 0x200 || ip_size != 0x600)
        ReadSectors(state, ip_offset / 2048, 32, cd->word_ram, VOSKODEMU_WORD_RAM_WORDS, 0x600);
    memcpy(state->work_ram, cd->word_ram, 32768);

    const uint32_t sp_bytes = sp_size < 0x7A000 ? sp_size : 0x7A000;
    ReadSectors(state, sp_offset / 2048, (sp_bytes + 2047) / 2048, cd->prg_ram, VOSKODEMU_PRG_RAM_WORDS, 0x6000);

    cd->word_ram_dmna = 0;
    cd->word_ram_ret = 0;
}

static void ExternalRAMReplaced(void)
{
    if (g_voskodemu_hooks.external_ram_written != nullptr)
        g_voskodemu_hooks.external_ram_written();
}

void VoskODEmu_SoftReset(VoskODEmu* state, bool cartridge_inserted, bool cd_inserted)
{
    VoskODEmu_ParseExternalRAMHeader(state);
    ExternalRAMReplaced();
    state->cartridge_inserted = cartridge_inserted ? 1 : 0;
    state->cd.cd_inserted = cd_inserted ? 1 : 0;
    if (!cartridge_inserted)
        BootFromDisc(state);
    Vosk68000_Reset(&state->m68k, nullptr);
    Vosk68000_Reset(&state->sub_m68k, nullptr);
}

void VoskODEmu_HardReset(VoskODEmu* state, bool cartridge_inserted, bool cd_inserted)
{
    VoskODEmu_State_Initialise(state);
    VoskODEmu_SoftReset(state, cartridge_inserted, cd_inserted);  // reports the external RAM
}

// ---------------------------------------------------------------------------
// Interrupts

void RaiseHorizontalInterruptIfNeeded(VoskODEmu* state)
{
    if (state->h_int_pending && state->vdp.state.hint) {
        state->h_int_pending = 0;
        Vosk68000_Interrupt(&state->m68k, 4);
    }
}

void RaiseVerticalInterruptIfNeeded(VoskODEmu* state)
{
    if (state->v_int_pending && state->vdp.state.vint) {
        state->v_int_pending = 0;
        Vosk68000_Interrupt(&state->m68k, 6);
    }
}

// ---------------------------------------------------------------------------
// The frame walk

void VoskODEmu_Iterate(VoskODEmu* state)
{
    const uint32_t lines = GetTelevisionVerticalResolution(state);
    const uint64_t frame_cycles = GetOrvaDriveCyclesPerFrame(state);
    const uint64_t line_cycles = GetOrvaDriveCyclesPerScanline(state);
    const uint64_t frame_cd_cycles = GetOrvaCDCyclesPerFrame(state);
    VDP_State* vdp = &state->vdp.state;
    const uint16_t visible = vdp->v30 ? 240 : 224;
    const uint16_t blank_lines = (uint16_t)(lines - visible - 19) >> 1;
    const uint16_t jump_from = (uint16_t)((visible + blank_lines) | 3);
    const uint16_t jump_to = (uint16_t)((blank_lines & 0xFFFC) - (lines - visible) + 3);
    const uint64_t half_line = line_cycles / 2;

    SyncContext context;
    VoskODEmu_InitialiseSyncContext(state, &context);
    Sync_BeginFrame(&context);

    const VoskODEmu_Callbacks* callbacks = state->callbacks;
    const VDP_ScanlineRenderedCallback scanline_rendered = callbacks != nullptr ? callbacks->scanline_rendered : nullptr;
    void* user_data = callbacks != nullptr ? callbacks->user_data : nullptr;

    uint64_t time = 0;
    unsigned int h_int_counter = vdp->hint_int;
    state->current_line = visible;

    for (uint32_t i = 0; i < lines; ++i) {
        const uint16_t line = state->current_line;
        if (line < visible) {
            if (h_int_counter == 0) {
                h_int_counter = vdp->hint_int;
                state->h_int_pending = 1;
                RaiseHorizontalInterruptIfNeeded(state);
            } else {
                --h_int_counter;
            }
            VDP_BeginScanline(&state->vdp);
            SyncM68k(state, &context, time + half_line);
            if (vdp->interlace2) {
                VDP_EndScanline(&state->vdp, line * 2u, scanline_rendered, user_data);
                VDP_EndScanline(&state->vdp, line * 2u + 1, scanline_rendered, user_data);
            } else {
                VDP_EndScanline(&state->vdp, line, scanline_rendered, user_data);
            }
            time += half_line * 2;
        } else if (line == 0xFFFF) {
            vdp->in_vblank = 0;
            h_int_counter = vdp->hint_int;
            time += line_cycles;
        } else if (line == visible) {
            vdp->in_vblank = 1;
            state->v_int_pending = 1;
            RaiseVerticalInterruptIfNeeded(state);
            SyncZ80(state, &context, time);
            VoskZ80_Interrupt(&state->z80, true);
            time += line_cycles;
        } else if (line == visible + 1) {
            SyncZ80(state, &context, time);
            VoskZ80_Interrupt(&state->z80, false);
            time += line_cycles;
        } else {
            time += line_cycles;
        }
        SyncM68k(state, &context, time);

        uint16_t next = (uint16_t)(line + 1);
        if (next == jump_from)
            next = jump_to;
        state->current_line = next;
    }

    SyncM68k(state, &context, frame_cycles);
    SyncZ80(state, &context, frame_cycles);
    SyncOCDM68k(state, &context, frame_cd_cycles);
    SyncFM(&context, frame_cycles);
    SyncPSG(&context, frame_cycles);
    SyncPCM(&context, frame_cd_cycles);
    SyncCDDA(&context, state->tv_standard == VOSKODEMU_TV_PAL ? 882 : 735);
    for (uint8_t port = 0; port < 3; ++port)
        SyncIOPortAndRead(&context, frame_cycles, port);

    if (state->cd.graphics_done_pending) {
        state->cd.graphics_done_pending = 0;
        Vosk68000_Interrupt(&state->sub_m68k, 1);
    }
    CDDA_UpdateFade(&state->cdda);

    Sync_EndFrame();
}

// ---------------------------------------------------------------------------
// Save image

namespace {
struct ImagePart {
    size_t offset;  // within VoskODEmu
    size_t size;
};
}  // namespace

// The parts of the record in the image's order: the block from the work RAM to the end,
// then each device record without its configuration bytes.
static const ImagePart s_image_parts[] = {
    {offsetof(VoskODEmu, work_ram), sizeof(VoskODEmu) - offsetof(VoskODEmu, work_ram)},
    {offsetof(VoskODEmu, m68k), sizeof(Vosk68000_State)},
    {offsetof(VoskODEmu, z80), sizeof(VoskZ80_State)},
    {offsetof(VoskODEmu, vdp) + offsetof(VDP, state), sizeof(VDP) - offsetof(VDP, state)},
    {offsetof(VoskODEmu, fm) + offsetof(FM_State, channels), sizeof(FM_State) - offsetof(FM_State, channels)},
    {offsetof(VoskODEmu, psg) + offsetof(PSG_State, tones), sizeof(PSG_State) - offsetof(PSG_State, tones)},
    {offsetof(VoskODEmu, sub_m68k), sizeof(Vosk68000_State)},
    {offsetof(VoskODEmu, cdc), sizeof(CDC_State)},
    {offsetof(VoskODEmu, cdda) + offsetof(CDDA_State, volume), sizeof(CDDA_State) - offsetof(CDDA_State, volume)},
    {offsetof(VoskODEmu, pcm) + offsetof(PCM_State, channels), sizeof(PCM_State) - offsetof(PCM_State, channels)},
};

size_t VoskODEmu_SaveStateSize(void)
{
    size_t total = 0;
    for (const ImagePart& part : s_image_parts)
        total += part.size;
    return total;
}

void VoskODEmu_SaveState(const VoskODEmu* state, uint8_t* image)
{
    const uint8_t* record = (const uint8_t*)state;
    for (const ImagePart& part : s_image_parts) {
        memcpy(image, record + part.offset, part.size);
        image += part.size;
    }
}

void VoskODEmu_LoadState(VoskODEmu* state, const uint8_t* image)
{
    uint8_t* record = (uint8_t*)state;
    for (const ImagePart& part : s_image_parts) {
        memcpy(record + part.offset, image, part.size);
        image += part.size;
    }
    ExternalRAMReplaced();
}
