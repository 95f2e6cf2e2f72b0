// Host frontend: start-up, frame loop, picture, sound, input, state files and captures.
// Everything here runs on the host fiber of the program's single thread.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "runtime/paths.h"
#include "tools/cmd_server.h"   // audio_stats

// ---------------------------------------------------------------------------
// Paths (paths.cpp)

// Sets the executable's directory (runtime/paths.h) from the running executable (falls
// back to argv0's directory, then to "./"), whatever its length. Returns 0 when memory for
// it runs out (the program then refuses to start).
int frontend_init_exe_dir(const char* argv0);
// A path beginning with "/", "\\" or a drive letter and ":" is used unchanged; any other
// (also an empty one) is taken in the executable's directory. Returns a new heap string
// that the caller frees, or null when memory runs out.
char* frontend_resolve_path(const char* path);
// Directory part of path including its last "/" or "\\" ("" when there is none).
void frontend_dir_part(const char* path, char* out, size_t out_size);
// The program's own files, which no request (command server, input script, hot key) may
// replace: the executable, "debug.ini", the running cartridge's save-RAM file and the ROM
// image. Start-up notes the ROM path (copied).
void frontend_note_rom_path(const char* rom_path);
// When path names one of the program's own files (the same file, or the same name in
// the same directory when it does not exist yet), what it is ("the ROM image"); else null.
const char* frontend_own_file(const char* path);

// ---------------------------------------------------------------------------
// Command line and debug.ini (options.cpp)

enum {
    FRONTEND_BACKEND_OURS = 0,
    FRONTEND_BACKEND_VOSKODEMU = 1,
};

struct frontend_options {
    const char* rom_path;
    uint32_t max_frames;
    const char* framelog_path;
    int turbo;
    int port;                // 0 = not given
    double target_fps;       // 0 = not given
    uint32_t script_start;
    uint32_t script_right;
    const char* mem_write_log_spec;
    const char* wav_path;
    const char* pacing;      // null = not given
    const char* interlace;   // null = not given
    uint32_t hash_frames;
    const char* input_script;
    int audio_backend;
    int bad;                 // a value was refused; the message has been printed
};

struct frontend_ini {
    int present;
    int port;
    double target_fps;
    char pacing[32];
    char interlace[32];
};

// Lowest and highest frame rates that the pacer accepts.
#define FRONTEND_MIN_FPS 1.0
#define FRONTEND_MAX_FPS 1000.0

// Parses argv[1..argc-1]; the options' texts point into argv. Messages go to stderr.
void frontend_parse_options(int argc, char** argv, frontend_options* out);
// Reads "debug.ini" at path; returns 0 (and leaves out->present 0) when it does not open.
int frontend_read_ini(const char* path, frontend_ini* out);

#define FRONTEND_MAX_MEM_RANGES 32
// Parses a memory-write log range list "A[-B][,A[-B]...][@N]". Returns the number of
// ranges (1..32), or 0 when the text is malformed.
int frontend_parse_mem_ranges(const char* spec, uint32_t* starts, uint32_t* ends, uint32_t* frames);

// ---------------------------------------------------------------------------
// Video (video.cpp)

#define FRONTEND_FB_WIDTH 320
#define FRONTEND_FB_HEIGHT 480

extern uint32_t g_framebuf[FRONTEND_FB_WIDTH * FRONTEND_FB_HEIGHT];
extern uint32_t g_colour_table[192];
extern int g_picture_width;
extern int g_picture_height;

void colour_updated_cb(void* user_data, unsigned int index, unsigned int colour);
void scanline_rendered_cb(void* user_data, unsigned int line, const uint8_t* pixels, unsigned int left,
                          unsigned int right, unsigned int width, unsigned int height);
void set_interlace_display_mode(const char* text);
// Rebuilds the colour table from a CRAM image (after a state was loaded).
void video_colours_from_cram(const uint16_t* cram);
int video_interlace_mode(void);  // 0 tv, 1 raw
// Logical size from the picture size and the interlace display mode.
void video_logical_size(int* w, int* h);
// 64-bit FNV-1a over the picture's rows of the frame buffer.
uint64_t video_picture_hash(void);

// SDL side (video_sdl.cpp). Returns 0 on success; prints its own message otherwise.
int video_open(const char* title);
// Shows the frame buffer's picture.
void video_present(void);
// The same, unless the display showed a picture less than one refresh interval ago
// (unthrottled running).
void video_present_limited(void);
void video_toggle_fullscreen(void);
void video_destroy_texture(void);
// Destroys the renderer and the window (and the texture when still there).
void video_close(void);

// ---------------------------------------------------------------------------
// PNG (png.cpp)

// Writes the top-left width x height pixels of the frame buffer, replacing the file whole
// (frontend_write_replace). 0 on success, -1 on failure, FRONTEND_WRITE_NOT_REGULAR when
// something other than a regular file is at path.
int png_write_argb(const char* path, int width, int height);
// Writes any ARGB picture with the given row pitch in pixels.
int png_write_pixels(const char* path, const uint32_t* pixels, int pitch, int width, int height);
uint32_t png_crc32(const uint8_t* data, size_t length, uint32_t crc);
uint32_t png_adler32(const uint8_t* data, size_t length);

// ---------------------------------------------------------------------------
// Input (input.cpp) and game controllers (gamepad.cpp)

// Frame index published by the frame loop at the start of every frame.
extern uint32_t g_input_frame;
extern uint32_t g_input_script_start;
extern uint32_t g_input_script_right;
extern int g_input_pad_override_active;
extern uint8_t g_input_pad_override;

// The sources an answer is taken from, for one question.
struct input_sources {
    int script_active;
    uint8_t script_mask;
    uint32_t frame;
    uint32_t script_start;
    uint32_t script_right;
    int pad_override_active;
    uint8_t pad_override;
    const uint8_t* keys;     // SDL scancode state, may be null
    int (*gamepad)(int button);
};
int input_answer(const input_sources* sources, int player, int button);
bool input_requested_cb(void* user_data, uint8_t player, uint8_t button);
// Bit of a button in the pad byte, -1 for a button without one.
int input_pad_bit(int button);

union SDL_Event;
void gamepad_init(void);
void open_pad_index(int device_index);
void gamepad_shutdown(void);
void gamepad_handle_event(const SDL_Event* event);
int gamepad_button_pressed(int button);
int gamepad_turbo_held(void);
int gamepad_consume_quicksave(void);
int gamepad_consume_quickload(void);
int gamepad_is_open(void);

// ---------------------------------------------------------------------------
// State files, screenshots, save RAM (state_files.cpp, sram.cpp)

int runner_save_state_file(const char* path);
int runner_load_state_file(const char* path);
int runner_write_screenshot_file(const char* path);
// Size of a state file: core image plus runtime record.
size_t runner_state_file_size(void);

// Save-RAM bookkeeping.
struct sram_book {
    int enabled;
    char* path;              // heap string of any length (sram_set_path); null when none
    uint64_t last_hash;
    int dirty;
    uint32_t last_change_frame;
    int written;  // the save RAM may have changed since the last frame check
};
extern sram_book g_sram;
uint64_t frontend_fnv1a(const uint8_t* data, size_t length, uint64_t hash);
// The save-RAM file name for a ROM path: base name without its extension plus ".srm".
void sram_file_name(const char* rom_path, char* out, size_t out_size);
// Sets the save-RAM file's path (a copy; null for none). Returns 0 when memory runs out.
int sram_set_path(const char* path);
// Loads the save-RAM file into bytes (size bytes); returns the bytes read. A path that is
// not a regular file (a FIFO, a device) is not read: SRAM_LOAD_REFUSED.
#define SRAM_LOAD_REFUSED ((size_t)-1)
size_t sram_load(const char* path, uint8_t* bytes, size_t size);
// Writes the save RAM through a temporary file; 1 on success.
int sram_write_file(const char* path, const uint8_t* bytes, size_t size);

// Results of the writers below.
enum {
    FRONTEND_WRITE_OK = 1,
    FRONTEND_WRITE_OPEN_FAILED = 0,
    FRONTEND_WRITE_FAILED = -1,
    FRONTEND_WRITE_NOT_REGULAR = -2,
};
// Writes a temporary file beside path, syncs it and renames it over path. Refuses (and
// writes nothing) when path exists and is not a regular file: a device, a FIFO, a
// symbolic link or a directory is never replaced. Returns FRONTEND_WRITE_OK, or
// FRONTEND_WRITE_OPEN_FAILED when the temporary file did not open, FRONTEND_WRITE_FAILED
// when writing failed (the old file is then untouched and the temporary one removed), or
// FRONTEND_WRITE_NOT_REGULAR.
int frontend_write_replace(const char* path, const uint8_t* bytes, size_t size);
// Start-up: enable the bookkeeping for the core's save RAM and load its file. Returns 0
// (after its message) when the save-RAM file is there but not a regular file, or its path
// cannot be built: the program then refuses to start rather than run without saving.
int sram_startup(const char* rom_path);
void runner_sram_flush(void);
// Per-frame check with the frame index after the increment.
void sram_frame_check(uint32_t frame);
// The same check on any buffer (the core's save RAM in the program).
void sram_check_bytes(const uint8_t* bytes, size_t size, uint32_t frame);
// The core's hook: a bus write or a replaced image may have changed the save RAM.
void sram_mark_written(void);
// The check for a buffer whose every change is marked: it hashes only after a mark; with
// no mark nothing can have changed, and only the 30-frame rule applies.
void sram_check_marked_bytes(const uint8_t* bytes, size_t size, uint32_t frame);
void sram_flush_bytes(const uint8_t* bytes, size_t size);

// ---------------------------------------------------------------------------
// Audio event ring and backends (audio_ring.cpp, audio_mixer.cpp)

struct audio_event {
    uint32_t cycle;
    uint8_t kind;
    uint8_t value;
};

struct audio_stereo {
    int16_t left;
    int16_t right;
};

#define AUDIO_RING_SIZE 4096
#define AUDIO_FM_ACC_FRAMES 4096
#define AUDIO_PSG_ACC_SAMPLES 16384
#define AUDIO_FRAME_CYCLES 895780u
#define AUDIO_PSG_RATE 223721

extern int g_audio_backend;
extern audio_stereo g_fm_acc[AUDIO_FM_ACC_FRAMES];
extern size_t g_fm_count;
extern int16_t g_psg_acc[AUDIO_PSG_ACC_SAMPLES];
extern size_t g_psg_count;

void audio_event_push(uint32_t cycle, uint8_t kind, uint8_t value);
int audio_event_pop(audio_event* out);
void audio_event_queue_reset(void);
size_t audio_event_queue_count(void);
// Events dropped by a full ring under the core's backend (never reset; under the private
// backend a full ring is replayed into the chips instead, and nothing is dropped).
uint64_t audio_event_overflow_count(void);

void audio_mixer_init(void);
void ym2612_init(void);
void ym2612_advance(uint32_t master_cycles);
void ym2612_write(uint8_t kind, uint8_t value);
void fm_emit_callback(void* user, size_t frames);
size_t ym2612_render(audio_stereo* destination, size_t max_frames);
size_t ym2612_samples_available(void);
uint32_t ym2612_sample_rate(void);
void psg_init(void);
void psg_advance(uint32_t master_cycles);
void psg_write(uint8_t value);
size_t psg_render(int16_t* destination, size_t max_samples);
size_t psg_samples_available(void);
uint32_t psg_sample_rate(void);
void psg_reset_leftover(void);
// Replays every event in the ring into the private chips (up to its stamp), keeping
// the chips' timeline positions for the rest of the frame.
void audio_mixer_replay_ring(void);
// Both chips' timeline positions back to the frame start.
void audio_mixer_reset_timeline(void);
void audio_mixer_drain(uint32_t frame_cycles, audio_stereo* fm_destination, size_t fm_max,
                       size_t* fm_count_out, int16_t* psg_destination, size_t psg_max,
                       size_t* psg_count_out);
// The core backend's entries of the callback table.
struct VoskODEmu;
void fm_audio_cb(void* user_data, VoskODEmu* state, size_t frames, void (*generator)(VoskODEmu*, int16_t*, size_t));
void psg_audio_cb(void* user_data, VoskODEmu* state, size_t samples, void (*generator)(VoskODEmu*, int16_t*, size_t));
// Clears the used parts of the accumulators (whole = 1: all of them) and their counts.
void audio_clear_accumulators(int whole);

// ---------------------------------------------------------------------------
// Audio output (audio_out.cpp), WAV capture (wav.cpp), observation (audio_obs.cpp)

#define AUDIO_OUT_FRAMES 16384

int audio_init(int rate);
void audio_close(void);
int audio_device_open(void);
// Mixes one frame's block into out (stereo frames); returns its frame count.
size_t audio_mix_block(const audio_stereo* fm, size_t fm_frames, const int16_t* psg,
                       size_t psg_samples, audio_stereo* out);
void audio_flush(const audio_stereo* fm, size_t fm_frames, const int16_t* psg, size_t psg_samples);
void audio_get_stats(audio_stats* out);
uint32_t audio_queued_bytes(void);
// The queue limit rule: 1 when a block of n frames must be dropped with queued bytes waiting.
int audio_block_dropped(uint32_t queued, size_t n);

int audio_wav_start(const char* path);
void audio_wav_stop(void);
int audio_wav_active(void);
int wav_write_header(FILE* file, uint32_t data_bytes);
// 1 when n more frames keep the header's 32-bit sizes (data + 36) from wrapping.
int wav_block_fits(uint32_t data_bytes, size_t frames);
// Appends interleaved stereo frames to the running capture.
void audio_wav_append(const audio_stereo* frames, size_t n);
uint32_t audio_wav_data_bytes(void);

void audio_obs_init(void);
void audio_obs_set_enabled(uint32_t flag);
void audio_obs_ingest_fm(const audio_stereo* frames, size_t n);
void audio_obs_ingest_psg(const int16_t* samples, size_t n);
// Returns 1 when the frame was reported.
int audio_obs_tick_frame(uint64_t frame, uint32_t intframe, uint8_t gmode);

// ---------------------------------------------------------------------------
// Frame loop (frame_loop.cpp) and start-up (startup.cpp)

struct frontend_loop_config {
    uint32_t max_frames;
    int turbo;
    uint32_t hash_frames;
    int server_running;
    double target_fps;
    FILE* framelog;
};

// Hot keys and window events of the loop (quit, Escape, full screen, F1-F9 slots).
void frontend_handle_event(const SDL_Event* event);
void frontend_loop_begin(void);
int frontend_loop_running(void);
// Runs frames until a stop; returns the program's exit status after the shutdown.
int frontend_frame_loop(const frontend_loop_config* config);
// The frame loop's pacer: next deadline from the previous one and now (counter units).
uint64_t frontend_pace_deadline(uint64_t previous_deadline, uint64_t frequency, double rate);
// Whether a step screenshot is taken at frame index f.
int frontend_step_screenshot_due(uint32_t f);
// Runs the program on the dispatch table that the executable links (see main.cpp).
int frontend_main(int argc, char** argv);
// Fills the hook records of the layers below with the frontend's and the tooling's
// services: the core's sound-write listener (the audio event ring), the runtime's crash
// report, vertical-blank ring and end-of-frame report, and the command server's sound,
// capture, state-file and screenshot services. Called first thing by frontend_main.
void frontend_install_hooks(void);
// Frees the core's cartridge words (the last step of the shutdown).
void frontend_free_cartridge(void);
// What an end the frame loop does not see (a fatal stop of the runtime, a failed script
// assertion, a trap) must not lose: the save RAM not written back yet and the header of a
// running WAV capture. The runtime's exiting hook.
void frontend_before_exit(void);
