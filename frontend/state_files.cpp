// Save states (the raw core record followed by the runtime's record), screenshots on
// request, and the core-facing half of the save-RAM file.
#include "frontend/frontend.h"
#include "core/voskodemu.h"
#include "runtime/game_record.h"
#include "runtime/glue.h"

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// One state image, built or read whole before anything is written or committed.
alignas(VoskODEmu) static uint8_t s_state_image[sizeof(VoskODEmu) + GLUE_STATE_RECORD_SIZE];

size_t runner_state_file_size(void)
{
    return sizeof(VoskODEmu) + GLUE_STATE_RECORD_SIZE;
}

int runner_save_state_file(const char* path)
{
    char full[512];
    if (!frontend_resolve_path(path, full, sizeof full)) {
        fprintf(stderr, "[SAVE] failed to open %s\n", path ? path : "");
        return 0;
    }
    // Host addresses mean nothing in another run: they are written as zeros.
    VoskODEmu* image = (VoskODEmu*)s_state_image;
    memcpy(image, &g_voskodemu, sizeof(VoskODEmu));
    image->callbacks = nullptr;
    image->cartridge = nullptr;
    image->cartridge_length = 0;
    glue_state_record(s_state_image + sizeof(VoskODEmu));

    // Written beside the slot and renamed over it only when complete, so a failed save
    // never destroys the state that was there.
    int written = frontend_write_replace(full, s_state_image, runner_state_file_size());
    if (written == 0) {
        fprintf(stderr, "[SAVE] failed to open %s\n", full);
        return 0;
    }
    if (written < 0) {
        fprintf(stderr, "[SAVE] failed while writing %s\n", full);
        return 0;
    }
    fprintf(stderr, "[SAVE] saved %s\n", full);
    return 1;
}

// Checks the fields of a core image that the devices use as array indexes or bounds.
// Returns null when all are in range, else the name of the first bad field.
static const char* validate_core_image(const VoskODEmu* s)
{
    struct check { bool ok; const char* name; };
    const VDP_State& v = s->vdp.state;
    const check checks[] = {
        {s->controller_manager.type <= 2, "controller manager type"},
        {s->controller_manager.ea.selected <= 7, "four-player adapter selection"},
        {v.selected_buffer <= VDP_BUFFER_INVALID, "VDP selected buffer"},
        {v.kdebug_length < sizeof v.kdebug_buffer, "VDP debug text length"},
        {v.access_addr <= 0x1FFFF, "VDP access address"},
        // The renderer shifts by these and sizes its sprite rows from them: an interlace
        // flag above 1 would index past the 480 sprite rows.
        {v.interlace2 <= 1, "VDP interlace mode"},
        {v.plane_w_shift <= 7, "VDP plane width"},
        {s->fm.port_channel_base == 0 || s->fm.port_channel_base == 3, "FM port"},
        {s->fm.lfo.frequency <= 7 && s->fm.lfo.pm <= 31 && s->fm.lfo.am <= 126 && s->fm.lfo.counter <= 127, "FM LFO"},
        {s->psg.latched_channel <= 3, "PSG latched channel"},
        {s->psg.noise.rate <= 3 && s->psg.noise.attenuation <= 15 && s->psg.noise.output <= 1, "PSG noise"},
        {s->cdc.host_buffer < 5 && s->cdc.read_buffer < 5 && s->cdc.write_buffer < 5, "CD data buffer"},
        {s->cdc.host_word_index <= 1026 && s->cdc.buffered_sectors <= 5, "CD data transfer"},
        {s->pcm.current_channel <= 7 && s->pcm.wave_bank <= 15, "PCM channel"},
        {s->z80_bank <= 0x1FF, "Z80 bank"},
        {s->external_ram_info.size <= VOSKODEMU_EXTERNAL_RAM_BYTES && s->external_ram_info.data_width <= 3, "external RAM"},
        {s->cd.prg_ram_bank <= 3, "PRG-RAM bank"},
    };
    for (const check& c : checks)
        if (!c.ok) return c.name;
    for (int r = 0; r < VDP_SPRITE_ROWS; r++) {
        const VDP_SpriteRow& row = v.sprite_row_cache[r];
        if (row.count > VDP_SPRITE_ROW_ENTRIES) return "VDP sprite row";
        for (int e = 0; e < row.count; e++) {
            const VDP_SpriteRowEntry& en = row.entries[e];
            if (en.index >= 80 || en.width < 1 || en.width > 4 || en.height < 1 || en.height > 4)
                return "VDP sprite row entry";
        }
    }
    for (int t = 0; t < 3; t++)
        if (s->psg.tones[t].attenuation > 15 || s->psg.tones[t].output > 1) return "PSG tone";
    for (int c = 0; c < 6; c++) {
        const FM_Channel& ch = s->fm.channels[c];
        if (ch.algorithm > 7 || ch.feedback_shift > 9 || ch.am_shift > 7 || ch.pms > 7) return "FM channel";
        for (int o = 0; o < 4; o++) {
            const FM_Operator& op = ch.operators[o];
            if (op.envelope_state > FM_ENVELOPE_RELEASE || op.attenuation > 1023 || op.key_scale_shift > 3 ||
                op.phase.detune > 7 || op.phase.key_code > 31)
                return "FM operator";
        }
    }
    for (int p = 0; p < 4; p++)
        if (s->controller_manager.ea.pads[p].counter > 3) return "controller";
    return nullptr;
}

int runner_load_state_file(const char* path)
{
    char full[512];
    if (!frontend_resolve_path(path, full, sizeof full)) {
        fprintf(stderr, "[LOAD] empty/missing %s\n", path ? path : "");
        return 0;
    }
    FILE* f = fopen(full, "rb");
    if (!f) {
        fprintf(stderr, "[LOAD] empty/missing %s\n", full);
        return 0;
    }
    // The whole file is read and checked first; the machine changes only when all is well.
    size_t size = runner_state_file_size();
    size_t got = fread(s_state_image, 1, size, f);
    int extra = fgetc(f) != EOF;
    int read_error = ferror(f);
    fclose(f);
    const char* bad = nullptr;
    if (read_error)
        bad = "read error";
    else if (got != size || extra)
        bad = "size is not that of a state file";
    else
        bad = validate_core_image((const VoskODEmu*)s_state_image);
    if (bad) {
        fprintf(stderr, "[LOAD] %s: %s\n", full, bad);
        fprintf(stderr, "[LOAD] failed/truncated %s\n", full);
        return 0;
    }

    // The runtime checks its record and takes it whole or not at all; only then is the
    // core committed, so a refused record leaves the machine as it was.
    if (!glue_apply_state_record(s_state_image + sizeof(VoskODEmu), GLUE_STATE_RECORD_SIZE)) {
        fprintf(stderr, "[LOAD] %s: %s\n", full, "runtime record refused");
        fprintf(stderr, "[LOAD] failed/truncated %s\n", full);
        return 0;
    }
    const VoskODEmu_Callbacks* callbacks = g_voskodemu.callbacks;
    const uint16_t* cartridge = g_voskodemu.cartridge;
    uint64_t cartridge_length = g_voskodemu.cartridge_length;
    memcpy(&g_voskodemu, s_state_image, sizeof(VoskODEmu));
    g_voskodemu.callbacks = callbacks;
    g_voskodemu.cartridge = cartridge;
    g_voskodemu.cartridge_length = cartridge_length;
    sram_mark_written();  // the image brought its own save RAM
    video_colours_from_cram(g_voskodemu.vdp.state.cram);

    if (g_game_spec.restart_address) glue_restart_game_fiber(g_game_spec.restart_address);
    fprintf(stderr, "[LOAD] loaded %s\n", full);
    return 1;
}

int runner_write_screenshot_file(const char* path)
{
    char full[512];
    if (!frontend_resolve_path(path, full, sizeof full) ||
        png_write_argb(full, g_picture_width, g_picture_height) != 0) {
        fprintf(stderr, "[SCREENSHOT] failed to write %s\n", path ? path : "");
        return 0;
    }
    fprintf(stderr, "[SCREENSHOT] wrote %s\n", full);
    return 1;
}

static size_t core_sram_size(void)
{
    uint64_t n = g_voskodemu.external_ram_info.size;
    return n > VOSKODEMU_EXTERNAL_RAM_BYTES ? VOSKODEMU_EXTERNAL_RAM_BYTES : (size_t)n;
}

void sram_startup(const char* rom_path)
{
    memset(&g_sram, 0, sizeof g_sram);
    if (!g_voskodemu.external_ram_info.non_volatile || core_sram_size() == 0) return;
    g_sram.enabled = 1;
    char name[300];
    sram_file_name(rom_path, name, sizeof name);
    snprintf(g_sram.path, sizeof g_sram.path, "%s", exe_relative(name));
    sram_load(g_sram.path, g_voskodemu.external_ram, core_sram_size());
    g_sram.last_hash = frontend_fnv1a(g_voskodemu.external_ram, core_sram_size(), 0xCBF29CE484222325ull);
    g_sram.dirty = 0;
}

void runner_sram_flush(void)
{
    sram_flush_bytes(g_voskodemu.external_ram, core_sram_size());
}

void sram_frame_check(uint32_t frame)
{
    sram_check_marked_bytes(g_voskodemu.external_ram, core_sram_size(), frame);
}
