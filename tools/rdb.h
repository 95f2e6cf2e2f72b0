// The debugger's always-on recorders: the write trace of work RAM (every byte the game
// writes into the watched ranges), the vertical-blank ring and the core-iteration count,
// with the flags that translated code, the runtime and the frame loop share.
#pragma once
#include <cstdint>

// g_rdb_current_func, the routine that translated code last reported, is the runtime's.
#include "runtime/dispatch.h"

// Resume request for a parked game fiber; the frame loop clears it and resumes the game.
extern int32_t g_rdb_resume_now;

// One byte written by the game, as the write trace keeps it (20 bytes; every entry is a
// write, so the kind is not stored).
struct rdb_write_entry {
    uint32_t f;         // the command server's current wall frame
    uint32_t vint;      // the game's internal_frame long ($FFFE0C)
    uint32_t adr_val;   // 24-bit byte address << 8 | the byte written
    uint32_t func;      // g_rdb_current_func at the write
    uint32_t caller;    // the long on top of the game stack
};

// One vertical-blank service as the VBlank ring keeps it.
struct rdb_vbla_entry {
    uint32_t wall;    // the command server's current wall frame
    uint32_t acc;     // g_cycle_accumulator when the handler was due
    uint64_t game;    // g_frame_count
    uint8_t reason;   // 1: skipped because SR's interrupt mask was 6 or 7
};

enum { RDB_MAX_RANGES = 8, RDB_RING_SIZE = 0x100000, RDB_VBLA_RING_SIZE = 0x10000 };

// The memory-write hook of the trace: calls the hook it replaced first, then records
// the byte when recording is on and the address lies in a watched range.
void rdb_bus_tap(uint32_t address, uint8_t value, uint32_t cycle);
// Puts the tap in front of the current memory-write hook (once).
void rdb_install_bus_tap();
// Takes the tap out again when it is still the installed hook.
void rdb_uninstall_bus_tap();
// Start-up arming: watches all of work RAM ($FF0000-$FFFFFF) and installs the tap; once.
// The first arming (here or by rdb_add_range) backs the whole trace with memory at once,
// so that filling it never takes a page fault in the frame loop.
void rdb_autostart();
// Adds a watched range (ends in either order, 24 bits); 0 when 8 ranges are in use.
int rdb_add_range(uint32_t a, uint32_t b);
// Stops recording, empties the trace and its ranges and takes the tap out.
void rdb_reset();
int rdb_range_count();
int rdb_range_get(int index, uint32_t* lo, uint32_t* hi);

// A stable view of the trace: entry 0 is the oldest entry held.
void rdb_snapshot_begin();
void rdb_snapshot_end();
uint32_t rdb_snapshot_count();
// Formats snapshot entry i as a JSON object; its length, or -1 (outside the snapshot,
// no snapshot open, or buffer too small).
int rdb_format_entry(uint32_t i, char* buf, uint32_t size);

// The runtime reports each vertical-blank service before it decides whether to run it.
void rdb_record_vbla_fire(uint32_t acc, uint64_t game, uint8_t reason);
void rdb_vbla_snapshot_begin();
void rdb_vbla_snapshot_end();
uint32_t rdb_vbla_snapshot_count();
int rdb_vbla_format_entry(uint32_t i, char* buf, uint32_t size);

// The frontend counts every iteration of the emulation core (the argument is not used).
void rdb_record_iterate(int unused = 0);
uint64_t rdb_iterate_count();
uint64_t rdb_native_insn_count();
uint64_t rdb_oracle_insn_count();

// ---- Break points, stepping and parking the game fiber (debugger.cpp) ------------------

enum { RDB_STEP_NONE = 0, RDB_STEP_ONE = 1, RDB_STEP_OVER = 2 };
enum { RDB_MAX_BREAKS = 64, RDB_MAX_INSN_BREAKS = 128 };

// 1 while translated code must call rdb_on_block_slow at block entries.
extern int32_t g_rdb_break_pending;
// 1 while translated code must call rdb_on_insn_slow before instructions.
extern int32_t g_rdb_insn_pending;
// Calls of the block hook, and the parks it made.
extern uint64_t g_rdb_slow_count;
extern uint64_t g_rdb_park_count;

// Block hook (game fiber): parks at a break address or at the end of a step.
void rdb_on_block_slow(uint32_t block);
// Instruction hook (game fiber): parks at an instruction break or after an instruction step.
void rdb_on_insn_slow(uint32_t pc);

// Block breaks: adding a stored value again succeeds without a second entry; 0 when full.
int rdb_break_add(uint32_t address);
void rdb_break_clear_all();
int rdb_break_count();
uint32_t rdb_break_get(int index);
int rdb_insn_break_add(uint32_t pc);
void rdb_insn_break_clear_all();
int rdb_insn_break_count();
uint32_t rdb_insn_break_get(int index);

// Step and continue requests: each sets the resume request for the frame loop.
void rdb_cmd_step_one();
void rdb_cmd_step_over();
void rdb_cmd_step_insn();
void rdb_cmd_continue();

int rdb_is_parked();
// Address of the last park (block or instruction), kept after resuming.
uint32_t rdb_parked_block();
uint32_t rdb_parked_pc();
int32_t rdb_step_mode();
// Stack depth of A7: longs on the game stack below its top at 0xFFFE00.
int32_t rdb_stack_depth(uint32_t a7);
