// The frame loop: one console frame per displayed frame, with input, sound, tooling,
// automatic files, presentation and pacing in a fixed order; then the shutdown.
#include "frontend/frontend.h"
#include "core/voskodemu.h"
#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "runtime/game_ram.h"
#include "runtime/game_record.h"
#include "runtime/glue.h"
#include "tools/cmd_server.h"
#include "tools/frame_history.h"
#include "tools/input_script.h"
#include "tools/rdb.h"
#include "tools/write_logs.h"

#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

// Counters of the shutdown report that nothing in this program increments.
int32_t g_dbg_b64_count;
int32_t g_dbg_b5e_count;
int32_t g_dbg_b88_count;

static frontend_loop_config s_cfg;
static uint32_t s_frame;
static int s_running;
static int s_quit_at_once;
static int s_script_exit;
static int s_script_exit_code;
static int s_stopped_at_limit;
static uint32_t s_gameplay_frames;
static int s_ramdump_attempted;
static uint64_t s_deadline;
static uint64_t s_counter_frequency;

// Work RAM as the game sees it (big-endian), read straight from the core.
static uint8_t ram8(uint32_t addr)
{
    uint16_t w = g_voskodemu.work_ram[(addr & 0xFFFF) >> 1];
    return (addr & 1) ? (uint8_t)w : (uint8_t)(w >> 8);
}
static uint16_t ram16(uint32_t addr) { return (uint16_t)(ram8(addr) << 8 | ram8(addr + 1)); }
static uint32_t ram32(uint32_t addr) { return (uint32_t)ram16(addr) << 16 | ram16(addr + 2); }

static void slot_file(int slot, int save)
{
    char name[64];
    snprintf(name, sizeof name, "native_save_%d.bin", slot);
    if (save)
        runner_save_state_file(name);
    else
        runner_load_state_file(name);
}

void frontend_handle_event(const SDL_Event* event)
{
    const SDL_Event& e = *event;
    gamepad_handle_event(&e);
    if (e.type == SDL_QUIT) {
        s_running = 0;
        return;
    }
    if (e.type != SDL_KEYDOWN || e.key.repeat) return;
    SDL_Keycode key = e.key.keysym.sym;
    Uint16 mod = e.key.keysym.mod;
    if (key == SDLK_ESCAPE) {
        s_running = 0;
    } else if (key == SDLK_F11 || (key == SDLK_RETURN && (mod & KMOD_ALT)) ||
               (key == SDLK_f && (mod & (KMOD_CTRL | KMOD_GUI)))) {
        video_toggle_fullscreen();
    } else if (key >= SDLK_F1 && key <= SDLK_F9) {
        slot_file((int)(key - SDLK_F1) + 1, (mod & KMOD_SHIFT) != 0);
    }
}

// Polls the command server; returns the frames of a batch request.
static int32_t poll_server(void)
{
    if (!s_cfg.server_running) return 0;
    cmd_poll_result r = cmd_server_poll();
    if (r.input_valid) {
        g_input_pad_override_active = 1;
        g_input_pad_override = r.input_keys;
    }
    if (r.quit) s_running = 0;
    return r.run_frames > 0 ? r.run_frames : 0;
}

// While the debugger holds the game: events, the server, and resuming on request.
// Returns 0 when a quit event asks to end everything at once.
static int debugger_park(void)
{
    while (glue_game_yielded_for_break()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            gamepad_handle_event(&e);
            if (e.type == SDL_QUIT) {
                s_quit_at_once = 1;
                return 0;
            }
        }
        poll_server();
        if (g_rdb_resume_now) {
            g_rdb_resume_now = 0;
            glue_resume_from_break();
        } else {
            SDL_Delay(2);
        }
    }
    return 1;
}

static uint8_t s_ram_image[0x10000];

static void work_ram_image(int big_endian)
{
    for (uint32_t i = 0; i < VOSKODEMU_WORK_RAM_WORDS; i++) {
        uint16_t w = g_voskodemu.work_ram[i];
        if (big_endian) {
            s_ram_image[2 * i] = (uint8_t)(w >> 8);
            s_ram_image[2 * i + 1] = (uint8_t)w;
        } else {
            memcpy(s_ram_image + 2 * i, &w, 2);
        }
    }
}

static void write_work_ram(FILE* f, int big_endian, int* ok)
{
    work_ram_image(big_endian);
    if (fwrite(s_ram_image, 1, sizeof s_ram_image, f) != sizeof s_ram_image) *ok = 0;
}

static void gameplay_ram_dump(void)
{
    uint8_t mode = ram8(g_game_layout.game_mode_addr) & 0x7F;
    int gameplay = 0;
    for (uint32_t i = 0; i < g_game_layout.gameplay_mode_count && i < 16; i++)
        if (g_game_layout.gameplay_modes[i] == mode) gameplay = 1;
    if (!gameplay || ram8(g_game_layout.player_object_addr) != 1) return;
    s_gameplay_frames++;
    if (s_gameplay_frames != 50 || s_ramdump_attempted) return;
    s_ramdump_attempted = 1;
    const char* path = exe_relative("ramdump_native.bin");
    // Only a regular file: a FIFO there would hold the frame loop.
    int not_regular = 0;
    FILE* f = open_regular_write(path, &not_regular);
    if (!f) {
        if (not_regular) fprintf(stderr, "[RAMDUMP] refused %s: not a regular file\n", path);
        return;
    }
    int ok = 1;
    write_work_ram(f, 0, &ok);
    if (fclose(f) != 0) ok = 0;
    if (ok) fprintf(stderr, "[RAMDUMP] Wrote %s (50 gameplay frames in)\n", path);
}

// A dump the script asked for replaces its file whole, and never one of the program's own
// files or anything but a regular file.
static void script_ram_dump(const char* path)
{
    char* full = frontend_resolve_path(path);
    const char* own = full ? frontend_own_file(full) : nullptr;
    int r = FRONTEND_WRITE_OPEN_FAILED;
    if (full && !own) {
        work_ram_image(1);
        r = frontend_write_replace(full, s_ram_image, sizeof s_ram_image);
    }
    if (own)
        fprintf(stderr, "[RAMDUMP] refused %s: it is %s\n", full, own);
    else if (r == FRONTEND_WRITE_OK)
        fprintf(stderr, "[RAMDUMP] wrote %s\n", full);
    else if (r == FRONTEND_WRITE_NOT_REGULAR)
        fprintf(stderr, "[RAMDUMP] refused %s: not a regular file\n", full);
    else if (r == FRONTEND_WRITE_FAILED)
        fprintf(stderr, "[RAMDUMP] failed while writing %s\n", full);
    else
        fprintf(stderr, "[RAMDUMP] failed to open %s\n", full ? full : path);
    free(full);
}

static void write_framelog_line(void)
{
    if (!s_cfg.framelog || s_frame > 9999) return;
    const uint32_t p = g_game_layout.player_object_addr;
    const uint32_t v = g_game_layout.vint_routine_addr;
    fprintf(s_cfg.framelog,
            "F%03u mode=%02X vbl=%02X cnt=%04X scrl=%04X plc=%04X fcnt=%08X obj0=%02X/%02X xpos=%04X "
            "ypos=%04X xvel=%04X yvel=%04X inrt=%04X rtn=%02X log=%02X/%02X phys=%02X/%02X st=%02X "
            "lk=%02X pc=%06X tc=%02X/%02X x=%04X tgt=%04X dur=%02X bg=%02X/%02X left=%02X/%02X "
            "bottom=%02X/%02X tf=%02X\n",
            s_frame, ram8(g_game_layout.game_mode_addr), ram8(v), ram16(0xFFF628), ram16(0xFFF700),
            ram16(0xFFF680), ram32(g_game_layout.frame_counter_addr), ram8(p), ram8(p + 1),
            ram16(p + 0x08), ram16(p + 0x0C), ram16(p + 0x10), ram16(p + 0x12), ram16(p + 0x14),
            ram8(p + 0x24), ram8(CTRL_P1_HELD), ram8(CTRL_P1_PRESS), ram8(JOY_HELD), ram8(JOY_PRESS),
            ram8(p + 0x22), ram8(v), g_rdb_current_func & 0xFFFFFF, ram8(OBJECT_SLOTS + 0x80),
            ram8(OBJECT_SLOTS + 0xA4), ram16(OBJECT_SLOTS + 0x88), ram16(OBJECT_SLOTS + 0xB0),
            ram8(OBJECT_SLOTS + 0x9E), ram8(OBJECT_SLOTS + 0x140), ram8(OBJECT_SLOTS + 0x164),
            ram8(OBJECT_SLOTS + 0x1C0), ram8(OBJECT_SLOTS + 0x1E4), ram8(OBJECT_SLOTS + 0x180),
            ram8(OBJECT_SLOTS + 0x1A4), ram8(0xFFF623));
    // Buffered: written out as the buffer fills, at the shutdown, and before a crash
    // report (the runtime flushes every stream then).
}

static void run_console_frame(void)
{
    glue_reset_frame_sync();
    glue_run_game_frame();
    VoskODEmu_Iterate(&g_voskodemu);
}

// Replays the frame's logged sound writes into the private chips.
static void drain_frame_audio(void)
{
    if (g_audio_backend != FRONTEND_BACKEND_OURS) return;
    audio_mixer_drain(AUDIO_FRAME_CYCLES, g_fm_acc, AUDIO_FM_ACC_FRAMES, &g_fm_count, g_psg_acc,
                      AUDIO_PSG_ACC_SAMPLES, &g_psg_count);
}

// Frames asked for by the command server: no picture, no pacing.
static void run_batch(int32_t k)
{
    int32_t run = 0;
    for (; run < k; run++) {
        s_frame++;
        g_input_frame = s_frame;
        audio_clear_accumulators(1);
        run_console_frame();
        // The sound writes still reach the private chips, so their state follows the game.
        drain_frame_audio();
        rdb_record_iterate();
        if (!debugger_park()) {
            s_running = 0;
            break;
        }
        glue_service_vblank();
        glue_end_of_wall_frame();
        cmd_server_record_frame(s_frame);
    }
    cmd_server_send_frame_result(run);
}

static void take_step_screenshot(void)
{
    if (!frontend_step_screenshot_due(s_frame) || g_picture_width < 1 || g_picture_height < 1) return;
    mkdir("screenshots", 0755);
    char path[64];
    snprintf(path, sizeof path, "screenshots/step2_f%04u.png", s_frame);
    if (png_write_argb(path, g_picture_width, g_picture_height) != 0)
        fprintf(stderr, "[SCREENSHOT] failed to write %s\n", path);
}

static void run_input_script(void)
{
    if (!input_script_active()) return;
    input_script_tick(s_frame, m68k_read8, m68k_read16, m68k_write8, m68k_write16, m68k_write32);
    char path[INPUT_SCRIPT_PATH_MAX];
    if (input_script_take_save_state(path, sizeof path)) runner_save_state_file(path);
    if (input_script_take_load_state(path, sizeof path)) runner_load_state_file(path);
    if (input_script_take_ram_dump(path, sizeof path)) script_ram_dump(path);
    if (input_script_take_screenshot(path, sizeof path)) runner_write_screenshot_file(path);
    if (input_script_should_exit()) {
        s_script_exit_code = input_script_exit_code();
        fprintf(stderr, "[input_script] exiting per script directive (code=%d)\n", s_script_exit_code);
        // A change made in this very frame has not been hashed yet: look first, so it
        // is not lost.
        sram_frame_check(s_frame);
        if (g_sram.dirty) runner_sram_flush();
        s_script_exit = 1;
        s_running = 0;
    }
}

static void pace(void)
{
    if (s_counter_frequency == 0) {
        s_counter_frequency = SDL_GetPerformanceFrequency();
        s_deadline = SDL_GetPerformanceCounter();
    }
    s_deadline = frontend_pace_deadline(s_deadline, s_counter_frequency, s_cfg.target_fps);
    uint64_t now = SDL_GetPerformanceCounter();
    if (now < s_deadline) {
        uint64_t ms = (s_deadline - now) * 1000 / s_counter_frequency;
        if (ms >= 3) SDL_Delay((Uint32)(ms - 1));
        while (SDL_GetPerformanceCounter() < s_deadline) {
        }
    } else {
        s_deadline = now;  // lost time is not made up
    }
}

// One iteration of the loop; returns 0 when the loop must end at once.
static int run_iteration(void)
{
    if (s_cfg.max_frames && s_frame >= s_cfg.max_frames) {
        fprintf(stderr, "[DONE] %u frames completed\n", s_frame);
        s_stopped_at_limit = 1;
        s_running = 0;
        return 0;
    }
    int32_t batch = poll_server();
    if (s_cfg.server_running && cmd_server_is_paused()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) frontend_handle_event(&e);
        SDL_Delay(5);
        return 1;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) frontend_handle_event(&e);

    int quick_save = gamepad_consume_quicksave();
    int quick_load = gamepad_consume_quickload();
    if (quick_save)
        slot_file(1, 1);
    else if (quick_load)
        slot_file(1, 0);

    const uint8_t* keys = SDL_GetKeyboardState(nullptr);
    int turbo = s_cfg.turbo || gamepad_turbo_held() || (keys && keys[SDL_SCANCODE_TAB]);

    audio_clear_accumulators(0);
    g_input_frame = s_frame;
    run_console_frame();
    drain_frame_audio();

    audio_obs_ingest_fm(g_fm_acc, g_fm_count);
    audio_obs_ingest_psg(g_psg_acc, g_psg_count);
    audio_obs_tick_frame(g_frame_count, m68k_read32(INTERNAL_FRAME), m68k_read8(GAME_MODE));
    rdb_record_iterate();

    if (!debugger_park()) return 0;
    glue_service_vblank();
    glue_end_of_wall_frame();

    gameplay_ram_dump();
    write_framelog_line();
    if (s_cfg.server_running) {
        cmd_server_record_frame(s_frame);
        cmd_server_fm_trace_tick();
    }
    cmd_server_mem_write_log_tick();

    if (batch > 0) {
        run_batch(batch);
        // A batch has no sound of its own: with the private chips nothing of it is played.
        if (g_audio_backend == FRONTEND_BACKEND_OURS) audio_clear_accumulators(0);
    }
    if (s_quit_at_once) return 0;

    if (!turbo || audio_wav_active()) audio_flush(g_fm_acc, g_fm_count, g_psg_acc, g_psg_count);
    if (s_cfg.server_running && !turbo && s_frame != 0 && s_frame % 300 == 0) {
        uint32_t queued = audio_queued_bytes();
        fprintf(stderr, "[AUDIO-Q] frame=%u  queued=%u bytes (%.1f frames worth)  psg_count=%zu  fm_count=%zu\n",
                s_frame, queued, g_psg_count ? (double)queued / (4.0 * (double)g_psg_count) : 0.0, g_psg_count,
                g_fm_count);
    }
    take_step_screenshot();
    s_frame++;

    run_input_script();
    if (s_script_exit) return 0;  // the script's exit shuts down at once
    if (s_cfg.hash_frames && s_frame % s_cfg.hash_frames == 0)
        fprintf(stderr, "[FBHASH] frame=%u w=%d h=%d hash=0x%016llX\n", s_frame, g_picture_width, g_picture_height,
                (unsigned long long)video_picture_hash());
    sram_frame_check(s_frame);
    if (turbo)
        video_present_limited();
    else
        video_present();
    if (!turbo) pace();
    return 1;
}

void frontend_before_exit(void)
{
    // A change made since the last look has not been hashed yet: look first.
    sram_frame_check(s_frame);
    if (g_sram.dirty) runner_sram_flush();
    audio_wav_stop();
}

static int shutdown_all(void)
{
    if (s_cfg.max_frames && !s_stopped_at_limit) fprintf(stderr, "[DONE] %u frames completed\n", s_frame);
    fprintf(stderr, "[INTERP] hybrid_jmp/call_interpret: %d total calls, %d unique true-miss addrs, %llu raw miss events\n",
            glue_interp_total_calls(), glue_interp_seen_count(), (unsigned long long)glue_miss_count_any());
    fprintf(stderr, "[VBLA] cvblank_fires=%llu VBla_Exit=%d VBla_Music=%d loc_B88=%d\n",
            (unsigned long long)g_cvblank_fires_total, g_dbg_b64_count, g_dbg_b5e_count, g_dbg_b88_count);
    // A loop that ended inside a frame (a quit while the debugger held the game) may
    // carry a change not hashed yet.
    sram_frame_check(s_frame);
    if (g_sram.dirty) runner_sram_flush();
    if (VoskODEmu_ExternalRAMStrayAccesses() > 1)
        fprintf(stderr, "[SRAM] %llu accesses reached past the end of save RAM (only the first was logged)\n",
                (unsigned long long)VoskODEmu_ExternalRAMStrayAccesses());
    if (s_cfg.server_running) cmd_server_shutdown();
    if (s_cfg.framelog) fclose(s_cfg.framelog);
    s_cfg.framelog = nullptr;
    audio_wav_stop();
    glue_shutdown();
    audio_close();
    video_destroy_texture();
    gamepad_shutdown();
    video_close();
    SDL_Quit();
    frontend_free_cartridge();
    return s_script_exit ? s_script_exit_code : 0;
}

void frontend_loop_begin(void)
{
    s_frame = 0;
    s_running = 1;
}

int frontend_loop_running(void) { return s_running; }

int frontend_frame_loop(const frontend_loop_config* config)
{
    s_cfg = *config;
    frontend_loop_begin();
    while (s_running) {
        if (!run_iteration()) break;
    }
    return shutdown_all();
}
