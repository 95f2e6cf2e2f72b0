// Save states (the raw core record followed by the runtime's record), screenshots on
// request, and the core-facing half of the save-RAM file.
#include "frontend/frontend.h"
#include "core/voskodemu.h"
#include "runtime/game_record.h"
#include "runtime/glue.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

// One state image, built or read whole before anything is written or committed.
alignas(VoskODEmu) static uint8_t s_state_image[sizeof(VoskODEmu) + GLUE_STATE_RECORD_SIZE];

size_t runner_state_file_size(void)
{
    return sizeof(VoskODEmu) + GLUE_STATE_RECORD_SIZE;
}

// Refuses a write request for one of the program's own files; 1 when refused.
static int refuse_own_file(const char* tag, const char* full)
{
    const char* own = frontend_own_file(full);
    if (!own) return 0;
    fprintf(stderr, "[%s] refused %s: it is %s\n", tag, full, own);
    return 1;
}

int runner_save_state_file(const char* path)
{
    char* full = frontend_resolve_path(path);
    if (!full) {
        fprintf(stderr, "[SAVE] failed to open %s\n", path ? path : "");
        return 0;
    }
    if (refuse_own_file("SAVE", full)) {
        free(full);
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
    if (written == FRONTEND_WRITE_NOT_REGULAR)
        fprintf(stderr, "[SAVE] refused %s: not a regular file\n", full);
    else if (written == FRONTEND_WRITE_OPEN_FAILED)
        fprintf(stderr, "[SAVE] failed to open %s\n", full);
    else if (written != FRONTEND_WRITE_OK)
        fprintf(stderr, "[SAVE] failed while writing %s\n", full);
    else
        fprintf(stderr, "[SAVE] saved %s\n", full);
    free(full);
    return written == FRONTEND_WRITE_OK;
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

// The save-RAM size and layout come from the running cartridge, never from a state: a
// state of another cartridge (or with a damaged size) would set the size the save-RAM
// file is written with. Returns null when the image agrees, else the reason.
static const char* check_external_ram(const VoskODEmu* image, char* text, size_t text_size)
{
    const ExternalRAM& then = image->external_ram_info;
    const ExternalRAM& now = g_voskodemu.external_ram_info;
    if (then.size != now.size) {
        snprintf(text, text_size, "save-RAM size %llu differs from the cartridge's %llu",
                 (unsigned long long)then.size, (unsigned long long)now.size);
        return text;
    }
    if (then.non_volatile != now.non_volatile || then.data_width != now.data_width ||
        then.device_type != now.device_type)
        return "save-RAM kind differs from the cartridge's";
    return nullptr;
}

// Reads a whole state image from path; returns null when all is well, else the reason
// ("" when the file does not open).
static const char* read_state_image(const char* full)
{
    int not_regular = 0;
    FILE* f = open_regular_file(full, "rb", &not_regular);
    if (!f) return not_regular ? "not a regular file" : "";
    size_t size = runner_state_file_size();
    size_t got = fread(s_state_image, 1, size, f);
    int extra = fgetc(f) != EOF;
    int read_error = ferror(f);
    fclose(f);
    if (read_error) return "read error";
    if (got != size || extra) return "size is not that of a state file";
    return nullptr;
}

int runner_load_state_file(const char* path)
{
    char* full = frontend_resolve_path(path);
    if (!full) {
        fprintf(stderr, "[LOAD] empty/missing %s\n", path ? path : "");
        return 0;
    }
    // The whole file is read and checked first; the machine changes only when all is well.
    char text[128];
    const char* bad = read_state_image(full);
    if (bad && !bad[0]) {
        fprintf(stderr, "[LOAD] empty/missing %s\n", full);
        free(full);
        return 0;
    }
    if (!bad) bad = validate_core_image((const VoskODEmu*)s_state_image);
    if (!bad) bad = check_external_ram((const VoskODEmu*)s_state_image, text, sizeof text);
    if (bad) {
        fprintf(stderr, "[LOAD] %s: %s\n", full, bad);
        fprintf(stderr, "[LOAD] failed/truncated %s\n", full);
        free(full);
        return 0;
    }

    // The runtime checks its record and takes it whole or not at all; only then is the
    // core committed, so a refused record leaves the machine as it was.
    if (!glue_apply_state_record(s_state_image + sizeof(VoskODEmu), GLUE_STATE_RECORD_SIZE)) {
        fprintf(stderr, "[LOAD] %s: %s\n", full, "runtime record refused");
        fprintf(stderr, "[LOAD] failed/truncated %s\n", full);
        free(full);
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
    free(full);
    return 1;
}

int runner_write_screenshot_file(const char* path)
{
    char* full = frontend_resolve_path(path);
    if (full && refuse_own_file("SCREENSHOT", full)) {
        free(full);
        return 0;
    }
    int r = full ? png_write_argb(full, g_picture_width, g_picture_height) : -1;
    if (r != 0) {
        if (r == FRONTEND_WRITE_NOT_REGULAR)
            fprintf(stderr, "[SCREENSHOT] refused %s: not a regular file\n", full);
        else
            fprintf(stderr, "[SCREENSHOT] failed to write %s\n", full ? full : path ? path : "");
        free(full);
        return 0;
    }
    fprintf(stderr, "[SCREENSHOT] wrote %s\n", full);
    free(full);
    return 1;
}

static size_t core_sram_size(void)
{
    uint64_t n = g_voskodemu.external_ram_info.size;
    return n > VOSKODEMU_EXTERNAL_RAM_BYTES ? VOSKODEMU_EXTERNAL_RAM_BYTES : (size_t)n;
}

int sram_startup(const char* rom_path)
{
    sram_set_path(nullptr);
    memset(&g_sram, 0, sizeof g_sram);
    if (!g_voskodemu.external_ram_info.non_volatile || core_sram_size() == 0) return 1;
    char name[NAME_MAX + 16];
    sram_file_name(rom_path, name, sizeof name);
    // A ROM image whose name is near the longest a directory entry takes (a short
    // extension, or none) gives a save-RAM name longer than that: no file of that name
    // could ever be written, and every save would be lost.
    if (strlen(name) > NAME_MAX) {
        fprintf(stderr, "[SRAM] the save-RAM file's name for %s is longer than a file name may be (%zu > %d); "
                "refusing to start (rename the ROM image)\n", rom_path, strlen(name), NAME_MAX);
        return 0;
    }
    char* path = path_concat(exe_dir(), name);
    int ok = path && sram_set_path(path);
    free(path);
    if (!ok) {
        fprintf(stderr, "[SRAM] cannot build the save-RAM file's path\n");
        return 0;
    }
    // Whatever is at the path is replaced at the first write-back: a device, a FIFO or a
    // symbolic link there would be refused then, and the game's saves lost.
    struct stat st;
    if (lstat(g_sram.path, &st) == 0 && !S_ISREG(st.st_mode)) {
        fprintf(stderr, "[SRAM] %s is not a regular file; refusing to start (move it away to start fresh)\n",
                g_sram.path);
        return 0;
    }
    if (sram_load(g_sram.path, g_voskodemu.external_ram, core_sram_size()) == SRAM_LOAD_REFUSED) return 0;
    g_sram.enabled = 1;
    g_sram.last_hash = frontend_fnv1a(g_voskodemu.external_ram, core_sram_size(), 0xCBF29CE484222325ull);
    g_sram.dirty = 0;
    return 1;
}

void runner_sram_flush(void)
{
    sram_flush_bytes(g_voskodemu.external_ram, core_sram_size());
}

void sram_frame_check(uint32_t frame)
{
    sram_check_marked_bytes(g_voskodemu.external_ram, core_sram_size(), frame);
}
