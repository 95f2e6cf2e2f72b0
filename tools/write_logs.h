// Memory-write log and FM trace: text logs of what the game writes, hung into the
// core's write hooks, each running for a set number of frames.
#pragma once
#include <cstdint>

enum { MEM_LOG_MAX_RANGES = 32 };

// Command-line start: 1 to 32 inclusive ranges (ends in either order), a frame limit
// (0 or less: none) and the log path. 1 when armed; 0 (and nothing changed) for a bad
// count or a file that cannot be opened.
int cmd_server_mem_write_log_start_ranges(const uint32_t* lo, const uint32_t* hi, int n, int frames,
                                          const char* path);
// The same with single addresses.
int cmd_server_mem_write_log_start(const uint32_t* addrs, int n, int frames, const char* path);
// Frame counting by the frame loop; each closes its log at its frame limit.
void cmd_server_mem_write_log_tick();
void cmd_server_fm_trace_tick();

// The hooks (byte address, byte, master-cycle time). Each first calls the hook that was
// installed before it, so starting a log never switches another hook off.
void mem_write_log_callback(uint32_t address, uint8_t value, uint32_t cycle);
void fm_trace_callback(uint32_t address, uint8_t value, uint32_t cycle);

// State for status replies and tests.
int mem_write_log_active();
int mem_write_log_frames();
int mem_write_log_range_count();
int fm_trace_active();
int fm_trace_frames();
