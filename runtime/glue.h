// The runtime's host-side interface: start and end, the game fiber, the per-frame calls of
// the frame loop, the core's calls, the debugger park, pacing, and the save-state record.
#pragma once
#include <cstdint>
#include <cstdio>

struct VoskODEmu;
struct Vosk68000_ReadWriteCallbacks;
struct m68k_register_file;

// The runtime's reports to the layers above it: the report of a fatal stop, each
// vertical-blank service as it is decided, and the end of every host frame. Filled at
// start-up by the program (the tooling's crash report and debugger ring, the frontend's
// audio event ring); a test fills what it looks at. Every entry may be null: a fatal stop
// then prints only its reason on stderr (no crash report, no crash log), and the other
// reports go nowhere.
struct glue_hooks {
    // Writes the crash report of a fatal stop; the runtime ends the program after it.
    void (*crash_report)(const char* reason, const m68k_register_file* regs, uint32_t last_addr, int is_write,
                         uint64_t frame);
    // A vertical-blank service is due: the accumulator, g_frame_count, 1 when SR's mask skips it.
    void (*vblank_fired)(uint32_t accumulator, uint64_t frame, uint8_t masked);
    // The host frame has ended (glue_end_of_wall_frame): the frame's sound events are spent.
    void (*frame_ended)(void);
    // The program is about to end at once (a fatal stop, a failed script assertion, a
    // trap): write what must not be lost, such as the save RAM and a capture's header.
    // Called at most once, on whichever fiber the stop happened.
    void (*exiting)(void);
};
extern glue_hooks g_glue_hooks;

// Ends the program with status at once, after the exiting hook: the way the layers below
// the frontend end it (fatal runtime stops with 2, failed script assertions with 3).
[[noreturn]] void glue_exit(int status);

// The runtime's copy of the ROM image in file byte order (big-endian), at most 4 MiB.
enum { GLUE_ROM_MAX = 4 * 1024 * 1024 };
extern uint8_t g_rom[GLUE_ROM_MAX];
extern uint32_t g_rom_size;
extern int32_t g_step2_active;

// Start and end. glue_init copies the image, creates the game fiber and puts it in the
// core's 68000 slot (the slot's entries of g_voskodemu_hooks).
void glue_init(VoskODEmu* core, const uint8_t* rom, uint32_t size);
void glue_shutdown(void);
void glue_restart_game_fiber(uint32_t address);
int glue_is_ready(void);

// Pacing: 0 "fiber" (default), 1 "accurate".
enum { PACING_FIBER = 0, PACING_ACCURATE = 1 };
extern int32_t g_pacing_mode;
extern uint64_t g_frame_count;
extern uint64_t g_cvblank_fires_total;

struct pace_snapshot {
    uint64_t insns;          // instructions this frame
    uint64_t bus_accesses;   // bus accesses this frame
    uint32_t audio_cycles;   // g_audio_cycle_counter
    uint8_t vblank_serviced;
};
extern pace_snapshot g_pace_snap;
extern FILE* g_yield_log_file;

// The frame loop, once per host frame, in this order around the core's iteration.
void glue_reset_frame_sync(void);
void glue_run_game_frame(void);
void glue_service_vblank(void);
void glue_end_of_wall_frame(void);

// Called by the core.
void glue_set_callbacks(const Vosk68000_ReadWriteCallbacks* callbacks);
void glue_run_game_chunk(uint32_t cycles);
void glue_handle_interrupt(int level);

// Nothing to do in this program.
void glue_signal_vblank(void);
void glue_signal_hblank(void);
void glue_wait_vblank_done(void);

// Debugger park.
void glue_yield_for_break(void);
int glue_game_yielded_for_break(void);
void glue_resume_from_break(void);

// The game fiber's stack watch, called at every yield with the address of a local.
void game_stack_note(const char* reason, const void* position);

// Called by every bus access first.
void watchdog_check(uint32_t address, int is_write);

// The runtime's record of a save state (92 bytes, host byte order).
enum { GLUE_STATE_RECORD_SIZE = 92 };
void glue_save_state(FILE* file);
// Reads the whole record or nothing: a short record changes nothing. Returns 1 on success.
int glue_load_state(FILE* file);
// The same on a memory image; a size other than the record's changes nothing (returns 0).
void glue_state_record(uint8_t out[GLUE_STATE_RECORD_SIZE]);
int glue_apply_state_record(const uint8_t* record, uint32_t size);
