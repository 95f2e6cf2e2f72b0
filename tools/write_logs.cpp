// Memory-write log and FM trace.
#include "tools/write_logs.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/voskodemu.h"
#include "runtime/bus.h"
#include "runtime/cpu.h"
#include "runtime/game_record.h"
#include "tools/cmd_server.h"
#include "tools/frame_history.h"
#include "tools/rdb.h"
#include "tools/work_ram.h"

static const char s_mem_log_name[] = "mem_write_log_native.log";
static const char s_fm_trace_name[] = "fm_trace_native.log";

static uint8_t s_mem_log_active = 0;
static int32_t s_mem_log_frames = 0;
static int32_t s_mem_log_max_frames = 0;
static FILE* s_mem_log_file = nullptr;
static int32_t s_mem_log_count = 0;
static uint32_t s_mem_log_lo[MEM_LOG_MAX_RANGES];
static uint32_t s_mem_log_hi[MEM_LOG_MAX_RANGES];
// The hook that was installed when the log hung itself in; it is called first.
static VoskODEmu_WriteTraceFn s_mem_log_prev = nullptr;
static bool s_mem_log_hooked = false;

static uint8_t s_fm_trace_active = 0;
static int32_t s_fm_trace_frames = 0;
static int32_t s_fm_trace_max_frames = 0;
static FILE* s_fm_trace_file = nullptr;
static VoskODEmu_WriteTraceFn s_fm_trace_prev = nullptr;
static bool s_fm_trace_hooked = false;

int mem_write_log_active() { return s_mem_log_active; }
int mem_write_log_frames() { return s_mem_log_frames; }
int mem_write_log_range_count() { return s_mem_log_count; }
int fm_trace_active() { return s_fm_trace_active; }
int fm_trace_frames() { return s_fm_trace_frames; }

// Hooks chain: a log puts its callback in front of whatever hook is set and, when it
// stops, gives that hook back if its own callback is still the one installed. When
// another hook has chained in front of it meanwhile, the callback stays in the chain
// and only passes writes on.
static void hook_chain_in(VoskODEmu_WriteTraceFn* hook, VoskODEmu_WriteTraceFn fn, VoskODEmu_WriteTraceFn* prev,
                          bool* hooked) {
    // Still in a chain from an earlier start. An empty hook means the chain was
    // cleared meanwhile (nothing can call the callback any more): chain in afresh.
    if (*hooked && *hook != nullptr) return;
    *prev = *hook == fn ? nullptr : *hook;
    *hook = fn;
    *hooked = true;
}

static void hook_chain_out(VoskODEmu_WriteTraceFn* hook, VoskODEmu_WriteTraceFn fn, VoskODEmu_WriteTraceFn* prev,
                           bool* hooked) {
    if (!*hooked || *hook != fn) return;
    *hook = *prev;
    *prev = nullptr;
    *hooked = false;
}

// Opens a log file for a (re)start without disturbing a log that runs: the running
// file's buffer is written out first, so closing it afterwards writes nothing into the
// new file, and a failed open leaves the running log as it was.
static FILE* log_reopen(FILE* running, const char* path) {
    if (running) fflush(running);
    return fopen(path, "w");
}

static uint32_t stack_ret24(uint32_t a7, uint32_t k) { return cmd_server_stack_read32(a7 + k) & 0xFFFFFF; }

// Set while the hook the log replaced runs. Two hooks that each hold the other as the
// hook they replaced would call each other without end: when that hook calls back into
// the log, the log returns at once and drops its link, since the hook already runs in
// front of it.
static bool s_mem_log_in_prev = false;
static bool s_mem_log_reentered = false;

void mem_write_log_callback(uint32_t address, uint8_t value, uint32_t cycle) {
    if (s_mem_log_in_prev) {
        s_mem_log_reentered = true;
        return;
    }
    if (s_mem_log_prev) {
        s_mem_log_in_prev = true;
        s_mem_log_prev(address, value, cycle);
        s_mem_log_in_prev = false;
        if (s_mem_log_reentered) {
            s_mem_log_reentered = false;
            s_mem_log_prev = nullptr;
        }
    }
    if (!s_mem_log_file) return;
    uint32_t a = address & 0xFFFFFF;
    bool hit = false;
    for (int i = 0; i < s_mem_log_count; i++) {
        if (s_mem_log_lo[i] <= a && a <= s_mem_log_hi[i]) {
            hit = true;
            break;
        }
    }
    if (!hit) return;
    const m68k_register_file& r = g_cpu;
    uint32_t a7 = r.A[7];
    fprintf(s_mem_log_file,
            "%d %u %u 0x%06X 0x%02X 0x%06X 0x%06X 0x%06X 0x%06X 0x%06X %u %llu 0x%06X 0x%06X D0=0x%08X D1=0x%08X "
            "D2=0x%08X D3=0x%08X D4=0x%08X D5=0x%08X D6=0x%08X D7=0x%08X A0=0x%08X A1=0x%08X A2=0x%08X A3=0x%08X "
            "A4=0x%08X A5=0x%08X A6=0x%08X A7=0x%08X\n",
            s_mem_log_frames, cmd_server_stack_read32(g_game_layout.frame_counter_addr),
            work_ram_byte(g_game_layout.game_mode_addr & 0xFFFF), a, value, a7 & 0xFFFFFF, stack_ret24(a7, 0),
            stack_ret24(a7, 4), stack_ret24(a7, 8), stack_ret24(a7, 12), cycle,
            static_cast<unsigned long long>(g_chunk_yield_count), g_rdb_current_func & 0xFFFFFF, r.PC & 0xFFFFFF,
            r.D[0], r.D[1], r.D[2], r.D[3], r.D[4], r.D[5], r.D[6], r.D[7], r.A[0], r.A[1], r.A[2], r.A[3], r.A[4],
            r.A[5], r.A[6], r.A[7]);
}

void fm_trace_callback(uint32_t address, uint8_t value, uint32_t cycle) {
    if (s_fm_trace_prev) s_fm_trace_prev(address, value, cycle);
    if (!s_fm_trace_file) return;
    uint32_t a7 = g_cpu.A[7];
    fprintf(s_fm_trace_file, "%d %u 0x%06X 0x%02X 0x%06X 0x%06X 0x%06X 0x%06X 0x%06X\n", s_fm_trace_frames, cycle,
            address, value, a7 & 0xFFFFFF, stack_ret24(a7, 0), stack_ret24(a7, 4), stack_ret24(a7, 8),
            stack_ret24(a7, 12));
}

static void mem_log_write_header(FILE* f, const uint32_t* lo, const uint32_t* hi, int n) {
    fputs("# wall_frame internal_frame game_mode address value a7 ret0 ret1 ret2 ret3 target_cycle yield func pc D0 "
          "D1 D2 D3 D4 D5 D6 D7 A0 A1 A2 A3 A4 A5 A6 A7\n",
          f);
    fputs("# watching:", f);
    for (int i = 0; i < n; i++) {
        if (lo[i] == hi[i]) fprintf(f, " 0x%06X", lo[i]);
        else fprintf(f, " 0x%06X-0x%06X", lo[i], hi[i]);
    }
    fputs("\n", f);
}

// Arms the log with ranges already ordered and masked, into an opened file.
static void mem_log_arm(FILE* f, const uint32_t* lo, const uint32_t* hi, int n, int frames) {
    if (s_mem_log_file) fclose(s_mem_log_file);
    s_mem_log_file = f;
    s_mem_log_count = n;
    memcpy(s_mem_log_lo, lo, sizeof(uint32_t) * static_cast<size_t>(n));
    memcpy(s_mem_log_hi, hi, sizeof(uint32_t) * static_cast<size_t>(n));
    mem_log_write_header(f, lo, hi, n);
    s_mem_log_active = 1;
    s_mem_log_max_frames = frames < 0 ? 0 : frames;
    s_mem_log_frames = 0;
    hook_chain_in(&g_mem_write_trace_fn, mem_write_log_callback, &s_mem_log_prev, &s_mem_log_hooked);
}

static void mem_log_stop() {
    if (s_mem_log_file) fclose(s_mem_log_file);
    s_mem_log_file = nullptr;
    s_mem_log_active = 0;
    hook_chain_out(&g_mem_write_trace_fn, mem_write_log_callback, &s_mem_log_prev, &s_mem_log_hooked);
}

int cmd_server_mem_write_log_start_ranges(const uint32_t* lo, const uint32_t* hi, int n, int frames,
                                          const char* path) {
    if (n < 1 || n > MEM_LOG_MAX_RANGES || !path) return 0;
    uint32_t l[MEM_LOG_MAX_RANGES], h[MEM_LOG_MAX_RANGES];
    for (int i = 0; i < n; i++) {
        uint32_t a = lo[i] & 0xFFFFFF, b = hi[i] & 0xFFFFFF;
        l[i] = a < b ? a : b;
        h[i] = a < b ? b : a;
    }
    FILE* f = log_reopen(s_mem_log_file, path);
    if (!f) return 0;
    mem_log_arm(f, l, h, n, frames);
    fprintf(stderr, "[MEM-WRITE-LOG] Started (CLI): %s (%d addrs, %d frames)\n", path, n, frames);
    return 1;
}

int cmd_server_mem_write_log_start(const uint32_t* addrs, int n, int frames, const char* path) {
    return cmd_server_mem_write_log_start_ranges(addrs, addrs, n, frames, path);
}

void cmd_server_mem_write_log_tick() {
    if (!s_mem_log_active) return;
    s_mem_log_frames++;
    if (s_mem_log_max_frames >= 1 && s_mem_log_frames >= s_mem_log_max_frames) {
        mem_log_stop();
        fprintf(stderr, "[MEM-WRITE-LOG] Captured %d frames\n", s_mem_log_frames);
    }
}

static void fm_trace_stop() {
    if (s_fm_trace_file) fclose(s_fm_trace_file);
    s_fm_trace_file = nullptr;
    s_fm_trace_active = 0;
    hook_chain_out(&g_fm_write_trace_fn, fm_trace_callback, &s_fm_trace_prev, &s_fm_trace_hooked);
}

void cmd_server_fm_trace_tick() {
    if (!s_fm_trace_active) return;
    s_fm_trace_frames++;
    if (s_fm_trace_max_frames >= 1 && s_fm_trace_frames >= s_fm_trace_max_frames) {
        fm_trace_stop();
        fprintf(stderr, "[FM-TRACE] Captured %d frames\n", s_fm_trace_frames);
    }
}

// The "addrs" array of a "memory_write_log" request: numbers in C notation. Returns the
// count (0 to 32), or -1 with the error text in *err.
static int mem_log_parse_addrs(const char* line, uint32_t* out, const char** err) {
    const char* key = strstr(line, "\"addrs\"");
    if (!key) {
        *err = "missing addrs array";
        return -1;
    }
    const char* p = strchr(key + 7, '[');
    if (!p) {
        *err = "addrs must be an array";
        return -1;
    }
    p++;
    int n = 0;
    while (n < MEM_LOG_MAX_RANGES) {
        while (*p == '\t' || *p == '\n' || *p == ' ' || *p == ',') p++;
        if (*p == '\0' || *p == ']') break;
        char* end;
        errno = 0;
        unsigned long long v = strtoull(p, &end, 0);
        if (end == p || *p == '-' || *p == '+') {
            // An element that is not a number would otherwise be read as address 0.
            *err = "addrs must hold numbers only";
            return -1;
        }
        out[n++] = static_cast<uint32_t>(v) & 0xFFFFFF;
        p = end;
    }
    if (n == 0) {
        *err = "addrs empty";
        return -1;
    }
    return n;
}

void handle_memory_write_log(int id) {
    char action[16];
    char buf[256];
    if (!json_get_str("action", action, sizeof action)) {
        snprintf(buf, sizeof buf, "{\"id\":%d,\"active\":%s,\"frames\":%d,\"addrs\":%d}", id,
                 s_mem_log_active ? "true" : "false", s_mem_log_frames, s_mem_log_count);
        send_response(buf);
        return;
    }
    if (strcmp(action, "off") == 0) {
        mem_log_stop();
        fprintf(stderr, "[MEM-WRITE-LOG] Stopped (%d frames)\n", s_mem_log_frames);
        send_ok(id);
        return;
    }
    if (strcmp(action, "on") != 0) {
        send_err(id, "action must be on or off");
        return;
    }
    uint32_t addrs[MEM_LOG_MAX_RANGES];
    const char* err = nullptr;
    int n = mem_log_parse_addrs(cmd_server_request_line(), addrs, &err);
    if (n < 0) {
        send_err(id, err);
        return;
    }
    int frames = json_get_int("frames", 600);
    if (frames < 1) frames = 600;
    FILE* f = log_reopen(s_mem_log_file, s_mem_log_name);
    if (!f) {
        send_err(id, "failed to open log file");
        return;
    }
    mem_log_arm(f, addrs, addrs, n, frames);
    snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true,\"file\":\"%s\",\"max_frames\":%d,\"addrs\":%d}", id,
             s_mem_log_name, frames, n);
    send_response(buf);
    fprintf(stderr, "[MEM-WRITE-LOG] Started: %s (%d addrs, %d frames)\n", s_mem_log_name, n, frames);
}

void handle_fm_trace(int id) {
    char action[16];
    char buf[256];
    if (!json_get_str("action", action, sizeof action)) {
        snprintf(buf, sizeof buf, "{\"id\":%d,\"active\":%s,\"frames\":%d}", id, s_fm_trace_active ? "true" : "false",
                 s_fm_trace_frames);
        send_response(buf);
        return;
    }
    if (strcmp(action, "off") == 0) {
        fm_trace_stop();
        fprintf(stderr, "[FM-TRACE] Stopped (%d frames)\n", s_fm_trace_frames);
        send_ok(id);
        return;
    }
    if (strcmp(action, "on") != 0) {
        send_err(id, "action must be on or off");
        return;
    }
    int frames = json_get_int("frames", 300);
    if (frames < 1) frames = 300;
    FILE* f = log_reopen(s_fm_trace_file, s_fm_trace_name);
    if (!f) {
        send_err(id, "failed to open trace file");
        return;
    }
    if (s_fm_trace_file) fclose(s_fm_trace_file);
    s_fm_trace_file = f;
    fputs("# frame master_cycle address value a7 ret0 ret1 ret2 ret3\n", f);
    s_fm_trace_active = 1;
    s_fm_trace_frames = 0;
    s_fm_trace_max_frames = frames;
    hook_chain_in(&g_fm_write_trace_fn, fm_trace_callback, &s_fm_trace_prev, &s_fm_trace_hooked);
    snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true,\"file\":\"%s\",\"max_frames\":%d,\"start_frame\":%llu}", id,
             s_fm_trace_name, frames, static_cast<unsigned long long>(frame_history_last_frame()));
    send_response(buf);
    fprintf(stderr, "[FM-TRACE] Started: %s (%d frames)\n", s_fm_trace_name, frames);
}
