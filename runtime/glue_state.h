// The runtime's private state, shared by its source files.
#pragma once
#include <cstdint>

#include "core/sync.h"
#include "runtime/fiber.h"

struct VoskODEmu;

struct poll_state {
    uint32_t address;
    uint32_t repeats;
};

struct glue_state {
    uint8_t ready;               // the game fiber exists and may be resumed
    uint8_t waiting_for_vblank;  // the game finished its frame; chunks do not resume it
    uint8_t parked_for_break;    // the debugger holds the game fiber
    uint8_t chunk_running;       // the game fiber runs inside glue_run_game_chunk
    uint8_t in_interrupt;        // a vertical- or horizontal-blank handler runs
    uint8_t vblank_fired;        // the handler has run (or was masked) in this host frame
    uint8_t vblank_serviced;     // the handler has completed in this host frame
    int32_t base_unwind_flag;
    int32_t interrupt_unwind_flag;
    int32_t chunk_budget;
    uint32_t bus_watchdog_count;
    poll_state z80_poll;
    poll_state spin_read;
    uint32_t restart_address;
    fiber* host_fiber;
    fiber* game_fiber;
    VoskODEmu* core;
    SyncContext bus_context;
    const char* stack_base;
    size_t stack_reported;
    uint64_t insn_mark;
    int32_t fire_reports;
};

extern glue_state s_glue;

// Switch from the game fiber to the host with a stack note (does nothing on the host fiber).
void glue_yield_to_host(const char* reason);
// The vertical-blank service (fires the handler once, as the pacing decides).
void fire_vblank_handler_once(void);
// Reads the big-endian word of the runtime's ROM copy at a ROM address (0 outside the copy).
uint16_t glue_rom_word(uint32_t address);
// Work RAM of the core, read directly (big-endian view); 0 when no core is known.
uint16_t glue_work_ram_word(uint32_t address);
uint8_t glue_work_ram_byte(uint32_t address);
// Ends the program after a fatal runtime error (status 2).
[[noreturn]] void glue_fatal_exit(void);
// Runs the exiting hook once (later calls do nothing); then flushes the standard streams.
void glue_before_exit(void);
// The crash report of a fatal stop through g_glue_hooks (only the reason on stderr when
// no report is installed); the caller then ends the program.
void glue_report_crash(const char* reason, uint32_t last_addr, int is_write);
