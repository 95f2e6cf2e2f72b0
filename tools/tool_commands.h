// Handlers of the command server's memory, watchpoint, frame-history, inspection, audio,
// I/O and debugger commands, and the watchpoint slots that the server's poll checks.
// Each handler is called with the request's id while its line is the current request
// line, reads its own fields and sends exactly one reply line.
#pragma once
#include <cstdint>

// ---- Memory commands and watchpoints ---------------------------------------------------

enum { WATCHPOINT_SLOTS = 8 };

struct watchpoint_slot {
    uint32_t addr;   // the address as the request gave it (all 32 bits)
    uint8_t last;    // value of the watched byte when last looked at
    uint8_t active;  // 1 while in use
};

// Frees all slots (the server does this when it starts).
void watchpoints_clear();
// Sends one unsolicited line per watched byte that changed since it was last looked at.
void watchpoints_check();
// Read access for tests and tools; null for a slot number outside 0-7.
const watchpoint_slot* watchpoint_get(int slot);

void handle_write_memory(int id);
void handle_read_ram(int id);
void handle_watch(int id);
void handle_unwatch(int id);
void handle_addr_history(int id);

// ---- Frame-history queries -------------------------------------------------------------

void handle_frame_info(int id);
void handle_vblank_info(int id);
void handle_pellix_history(int id);
void handle_frame_range(int id);
void handle_get_frame(int id);
void handle_frame_timeseries(int id);

// ---- Video and sound-chip inspection ---------------------------------------------------

void handle_read_vram(int id);
void handle_read_cram(int id);
void handle_read_vsram(int id);
void handle_dump_vram(int id);
void handle_vdp_state(int id);
void handle_z80_state(int id);
void handle_read_z80_ram(int id);
void handle_fm_state(int id);
void handle_psg_state(int id);

// ---- Audio, I/O and refused companion commands -----------------------------------------

void handle_audio_stats(int id);
void handle_audio_wav(int id);
void handle_io_log(int id);
void handle_read_joypad_port(int id);
void handle_dispatch_miss_info(int id);
void handle_t3_range(int id);
void handle_t3_reset(int id);
void handle_t3_dump(int id);
void handle_rdb_oracle_break(int id);
void handle_rdb_oracle_break_clear(int id);
void handle_rdb_oracle_step_insn(int id);
void handle_rdb_oracle_continue(int id);
void handle_rdb_oracle_step_back(int id);
void handle_rdb_oracle_state(int id);

// ---- Debugger commands -----------------------------------------------------------------

// Address field: a string is hexadecimal (optional "0x"), a number decimal; 0xFFFFFFFF
// when absent, negative or not a string or number.
uint32_t rdb_parse_hex(const char* name);

void handle_rdb_range(int id);
void handle_rdb_reset(int id);
void handle_rdb_dump(int id);
void handle_rdb_count(int id);
void handle_rdb_break(int id);
void handle_rdb_break_clear(int id);
void handle_rdb_break_list(int id);
void handle_rdb_step(int id);
void handle_rdb_step_over(int id);
void handle_rdb_continue(int id);
void handle_rdb_insn_break(int id);
void handle_rdb_insn_break_clear(int id);
void handle_rdb_step_insn(int id);
void handle_rdb_get_state(int id);
void handle_rdb_vbla_dump(int id);
void handle_rdb_insn_counts(int id);
