// Start-up: read the ROM image, open the window and the sound, build the emulation core
// with the frontend's callbacks, start the runtime, read "debug.ini", then run frames.
#include "frontend/frontend.h"
#include "core/voskodemu.h"
#include "runtime/game_record.h"
#include "runtime/glue.h"
#include "tools/cmd_server.h"
#include "tools/crash_report.h"
#include "tools/input_script.h"
#include "tools/rdb.h"
#include "tools/write_logs.h"

#include <SDL.h>
#include <csignal>
#include <cstdlib>
#include <cstring>

#define ROM_MAX_BYTES 8388608L

static uint16_t* s_cartridge;

// The CD add-on and its backup-RAM files are not part of this program: inert callbacks.
static void pcm_audio_cb(void*, VoskODEmu*, size_t, VoskODEmu_AudioGenerator) {}
static void cdda_audio_cb(void*, VoskODEmu*, size_t, VoskODEmu_AudioGenerator) {}
static void cd_seeked_cb(void*, uint32_t) {}
static void cd_sector_read_cb(void*, uint8_t*) {}
static bool cd_track_seeked_cb(void*, uint16_t, uint8_t) { return false; }
static size_t cd_audio_read_cb(void*, int16_t*, size_t) { return 0; }
static bool save_opened_read_cb(void*, const char*) { return false; }
static int16_t save_read_cb(void*) { return -1; }
static bool save_opened_write_cb(void*, const char*) { return false; }
static void save_written_cb(void*, uint8_t) {}
static void save_closed_cb(void*) {}
static bool save_removed_cb(void*, const char*) { return false; }
static bool save_size_cb(void*, const char*, size_t*) { return false; }

static const VoskODEmu_Callbacks s_callbacks = {
    nullptr,
    colour_updated_cb,
    scanline_rendered_cb,
    input_requested_cb,
    fm_audio_cb,
    psg_audio_cb,
    pcm_audio_cb,
    cdda_audio_cb,
    cd_seeked_cb,
    cd_sector_read_cb,
    cd_track_seeked_cb,
    cd_audio_read_cb,
    save_opened_read_cb,
    save_read_cb,
    save_opened_write_cb,
    save_written_cb,
    save_closed_cb,
    save_removed_cb,
    save_size_cb,
};

void frontend_free_cartridge(void)
{
    free(s_cartridge);
    s_cartridge = nullptr;
}

static int usage(const char* program)
{
    fprintf(stderr, "Usage: %s <pellix.bin>\n", program);
    return 1;
}

// Reads the whole image; returns 0 and prints the reason on failure.
static int read_rom(const char* path, uint8_t** bytes, long* size)
{
    // A FIFO would hold start-up for ever: only a regular file is read.
    int not_regular = 0;
    FILE* f = open_regular_file(path, "rb", &not_regular);
    if (!f && not_regular) {
        fprintf(stderr, "ROM image %s is not a regular file\n", path);
        return 0;
    }
    if (!f) {
        perror("fopen");
        return 0;
    }
    long n = -1;
    if (fseek(f, 0, SEEK_END) == 0) n = ftell(f);
    if (n < 1 || n > ROM_MAX_BYTES) {
        fprintf(stderr, "ROM size out of range: %ld bytes\n", n < 0 ? 0L : n);
        fclose(f);
        return 0;
    }
    rewind(f);
    uint8_t* buf = (uint8_t*)malloc((size_t)n);
    if (!buf) {
        fclose(f);
        return 0;
    }
    size_t got = fread(buf, 1, (size_t)n, f);
    fclose(f);
    if (got != (size_t)n) {
        fprintf(stderr, "ROM read error\n");
        free(buf);
        return 0;
    }
    *bytes = buf;
    *size = n;
    return 1;
}

static void arm_memory_write_log(const char* spec)
{
    uint32_t starts[FRONTEND_MAX_MEM_RANGES], ends[FRONTEND_MAX_MEM_RANGES], frames = 0;
    int count = frontend_parse_mem_ranges(spec, starts, ends, &frames);
    if (count == 0 ||
        !cmd_server_mem_write_log_start_ranges(starts, ends, count, (int)frames, exe_relative("mem_write_log_native.log")))
        fprintf(stderr, "[MEM-WRITE-LOG] failed to arm (spec=%s)\n", spec);
}

void frontend_install_hooks(void)
{
    g_voskodemu_hooks.sound_write = audio_event_push;
    g_voskodemu_hooks.external_ram_written = sram_mark_written;
    g_glue_hooks.crash_report = crash_report_dump_persistent;
    g_glue_hooks.vblank_fired = rdb_record_vbla_fire;
    g_glue_hooks.frame_ended = audio_event_queue_reset;
    g_cmd_server_hooks.audio_stats = audio_get_stats;
    g_cmd_server_hooks.wav_start = audio_wav_start;
    g_cmd_server_hooks.wav_stop = audio_wav_stop;
    g_cmd_server_hooks.wav_active = audio_wav_active;
    g_cmd_server_hooks.save_state = runner_save_state_file;
    g_cmd_server_hooks.load_state = runner_load_state_file;
    g_cmd_server_hooks.screenshot = runner_write_screenshot_file;
    g_cmd_server_hooks.own_file = frontend_own_file;
    g_glue_hooks.exiting = frontend_before_exit;
}

// A hang-up (the terminal closed) ends the program as SIGTERM does: with SDL's handler in
// place that is a quit event, and the shutdown writes the save RAM and finishes a capture.
static void on_hangup(int) { raise(SIGTERM); }

static void install_hangup_handler(void)
{
    struct sigaction action;
    // A hang-up ignored by whoever started the program (nohup) stays ignored.
    if (sigaction(SIGHUP, nullptr, &action) != 0 || action.sa_handler != SIG_DFL) return;
    memset(&action, 0, sizeof action);
    action.sa_handler = on_hangup;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

int frontend_main(int argc, char** argv)
{
    frontend_install_hooks();
    if (!frontend_init_exe_dir(argc > 0 ? argv[0] : nullptr)) {
        fprintf(stderr, "cannot build the path of the program's directory: out of memory\n");
        return 1;
    }
    const char* program = argc > 0 ? argv[0] : "tessaline";
    if (argc < 2) return usage(program);

    frontend_options opt;
    frontend_parse_options(argc, argv, &opt);
    if (!opt.rom_path) return usage(program);
    g_audio_backend = opt.audio_backend;
    g_input_script_start = opt.script_start;
    g_input_script_right = opt.script_right;

    uint8_t* rom = nullptr;
    long rom_size = 0;
    if (!read_rom(opt.rom_path, &rom, &rom_size)) return 1;
    frontend_note_rom_path(opt.rom_path);
    size_t words = (size_t)rom_size / 2;
    s_cartridge = (uint16_t*)malloc(words ? words * 2 : 2);
    if (!s_cartridge) {
        free(rom);
        return 1;
    }
    for (size_t i = 0; i < words; i++) s_cartridge[i] = (uint16_t)(rom[2 * i] << 8 | rom[2 * i + 1]);

    if (opt.input_script) input_script_load(opt.input_script);

    size_t rom_dir_size = strlen(opt.rom_path) + 1;
    char* rom_dir = (char*)malloc(rom_dir_size);
    if (rom_dir) frontend_dir_part(opt.rom_path, rom_dir, rom_dir_size);
    char* symbols = rom_dir ? path_concat(rom_dir, "annotations_from_disasm.csv") : nullptr;
    free(rom_dir);
    int symbol_count = symbols ? crash_report_load_symbols(symbols) : 0;
    if (symbol_count > 0) fprintf(stderr, "[crash_report] loaded %d symbols from %s\n", symbol_count, symbols);
    free(symbols);

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    // Sound is optional: a machine without an audio driver runs silent.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) fprintf(stderr, "[audio] SDL audio unavailable: %s\n", SDL_GetError());
    install_hangup_handler();
    gamepad_init();

    char title[256];
    const char* name = g_game_spec.title ? g_game_spec.title : "Pellix the Drummock";
    if (opt.port)
        snprintf(title, sizeof title, "%s  [ %s ]  port %d", name, "RECOMPILED - native", opt.port);
    else
        snprintf(title, sizeof title, "%s  [ %s ]", name, "RECOMPILED - native");
    if (video_open(title) != 0) {
        video_close();
        SDL_Quit();
        return 1;
    }
    audio_init(AUDIO_PSG_RATE);

    VoskODEmu_Constant_Initialise();
    VoskODEmu_Configuration config;
    memset(&config, 0, sizeof config);
    config.region = VOSKODEMU_REGION_OVERSEAS;
    config.tv_standard = VOSKODEMU_TV_NTSC;
    VoskODEmu_Initialise(&g_voskodemu, &config, &s_callbacks);
    VoskODEmu_SetCartridge(&g_voskodemu, s_cartridge, words);
    VoskODEmu_HardReset(&g_voskodemu, true, false);

    if (!sram_startup(opt.rom_path)) {
        free(rom);
        audio_close();
        gamepad_shutdown();
        video_close();
        SDL_Quit();
        frontend_free_cartridge();
        return 1;
    }

    glue_init(&g_voskodemu, rom, (uint32_t)rom_size);
    audio_mixer_init();
    audio_obs_init();
    free(rom);

    frontend_ini ini;
    frontend_read_ini(exe_relative("debug.ini"), &ini);

    if (opt.interlace)
        set_interlace_display_mode(opt.interlace);
    else if (ini.interlace[0])
        set_interlace_display_mode(ini.interlace);
    fprintf(stderr, "[display] interlace_display=%s\n", video_interlace_mode() ? "raw" : "tv");

    double fps = opt.target_fps > 0 ? opt.target_fps : ini.target_fps > 0 ? ini.target_fps : 60000.0 / 1001.0;
    fprintf(stderr, "[pacer] target frame rate: %.4f fps\n", fps);

    // The write trace first (it backs its ring with memory, which takes a moment): a client
    // of the server is then served only once the frames run.
    rdb_autostart();
    if (ini.present) cmd_server_init(opt.port ? opt.port : ini.port ? ini.port : CMD_DEFAULT_PORT);

    const char* pacing = opt.pacing ? opt.pacing : ini.pacing[0] ? ini.pacing : nullptr;
    if (pacing) {
        if (strcmp(pacing, "accurate") == 0)
            g_pacing_mode = PACING_ACCURATE;
        else if (strcmp(pacing, "fiber") == 0)
            g_pacing_mode = PACING_FIBER;
        else
            fprintf(stderr, "[pacing] unknown mode '%s' \xE2\x80\x94 using compiled default\n", pacing);
    }
    fprintf(stderr, "[pacing] mode=%s\n", g_pacing_mode == PACING_ACCURATE ? "accurate" : "fiber");

    if (opt.mem_write_log_spec) arm_memory_write_log(opt.mem_write_log_spec);
    if (opt.wav_path && audio_wav_start(opt.wav_path) != 0) fprintf(stderr, "[WAV] failed to open %s\n", opt.wav_path);

    frontend_loop_config loop;
    memset(&loop, 0, sizeof loop);
    if (opt.framelog_path) loop.framelog = fopen(opt.framelog_path, "w");
    g_yield_log_file = fopen(exe_relative("yield_log_native.log"), "w");
    if (g_yield_log_file) fprintf(g_yield_log_file, "# frame cycle_acc v_vblank_count vbla_routine\n");

    loop.max_frames = opt.max_frames;
    loop.turbo = opt.turbo;
    loop.hash_frames = opt.hash_frames;
    loop.server_running = ini.present;
    loop.target_fps = fps;
    return frontend_frame_loop(&loop);
}
