// Crash reports: the last words of the program before a fatal stop, on standard error
// and appended to a crash log, with return addresses on the game stack named from a
// routine-name table loaded from a CSV file.
#pragma once
#include <cstdint>
#include <cstdio>

#include "runtime/cpu.h"

// One routine name: 68000 address and a heap copy of the name, owned by the table.
struct crash_symbol {
    uint32_t addr;
    char* name;
};

// The register record a caller passes is the runtime's register file (`g_cpu`).
// Writes one report to out: banner, frame and reason, last bus access, registers,
// stack walk over the top 256 bytes of the game stack, block trail, symbol count.
void crash_report_dump(FILE* out, const char* reason, const m68k_register_file* regs, uint32_t last_addr, int is_write,
                       uint64_t frame);

// Report to standard error (flushed), then appended with a local time stamp to the
// crash log unless the log is switched off. Returns; the caller ends the program.
void crash_report_dump_persistent(const char* reason, const m68k_register_file* regs, uint32_t last_addr, int is_write,
                                  uint64_t frame);

// Loads the routine-name table from a CSV file (replacing the old one); returns the
// number of names, 0 for a null path or a file that cannot be opened (the old table
// then stays).
int crash_report_load_symbols(const char* path);

// Name of the nearest table address at or below addr when at most 256 bytes away, else null.
const char* crash_report_lookup(uint32_t addr);

// "$%06X name", "$%06X name+off" (nearest entry below within 512 bytes) or "$%06X".
void format_addr(char* buf, uint32_t addr);

// Sort order of the table: by unsigned address.
int symbol_cmp(const void* a, const void* b);

// Entry point for translated code that reports block entries (nothing calls it here).
void crash_report_record_block(uint32_t block);

// Null switches the crash log off; else sets its path (at most 255 characters).
void crash_report_set_log_path(const char* path);

// Number of names in the table.
int crash_report_symbol_count();
