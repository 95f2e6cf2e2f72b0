// Crash reports and the routine-name table.
#include "tools/crash_report.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "runtime/paths.h"
#include "tools/work_ram.h"

static char s_log_path[256] = "last_error.log";
static uint8_t s_log_disabled = 0;

static crash_symbol* s_symbols = nullptr;
static int s_symbol_count = 0;

static uint32_t s_block_trail[64];
static uint32_t s_trail_index = 0;
static uint32_t s_trail_total = 0;

static const char s_ruler[] = "=========================================================================\n";

int symbol_cmp(const void* a, const void* b) {
    uint32_t x = static_cast<const crash_symbol*>(a)->addr;
    uint32_t y = static_cast<const crash_symbol*>(b)->addr;
    return x < y ? -1 : (x > y ? 1 : 0);
}

int crash_report_symbol_count() { return s_symbol_count; }

static void crash_free_symbols() {
    for (int i = 0; i < s_symbol_count; i++) free(s_symbols[i].name);
    free(s_symbols);
    s_symbols = nullptr;
    s_symbol_count = 0;
}

static int crash_is_hex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

static uint32_t crash_hex_value(char c) {
    if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
    return static_cast<uint32_t>(c - 'A' + 10);
}

// Parses one line of the symbols file; returns 1 and fills addr and the name span
// when the line names a routine.
static int crash_parse_symbol_line(char* line, uint32_t* addr, char** name) {
    char* p = line;
    while (*p == ' ' || *p == '\t') p++;
    if (*p == '\0' || *p == '\r' || *p == '\n' || *p == '#') return 0;
    if (strncmp(p, "addr,", 5) == 0 || strncmp(p, "address,", 8) == 0) return 0;
    char* comma = strchr(p, ',');
    if (!comma) return 0;

    const char* q = p;
    if (q[0] == '0' && (q[1] == 'x' || q[1] == 'X')) q += 2;
    uint32_t v = 0;
    while (q < comma && crash_is_hex(*q)) {
        v = (v << 4) | crash_hex_value(*q);
        q++;
    }
    if (v == 0 && p[0] != '0') return 0;

    char* n = comma + 1;
    char* end = strchr(n, ',');
    if (!end) end = n + strlen(n);
    while (end > n && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r' || end[-1] == '\n')) end--;
    if (end == n) return 0;
    *end = '\0';
    *addr = v;
    *name = n;
    return 1;
}

int crash_report_load_symbols(const char* path) {
    if (!path) return 0;
    // Only a regular file: a FIFO or a device there would hold up start-up.
    int not_regular = 0;
    FILE* f = open_regular_file(path, "r", &not_regular);
    if (!f) {
        if (not_regular) fprintf(stderr, "[crash_report] %s is not a regular file; no symbols\n", path);
        return 0;
    }
    crash_free_symbols();

    int capacity = 0;
    char line[512];
    bool continuation = false;
    while (fgets(line, sizeof line, f)) {
        size_t len = strlen(line);
        bool whole = len > 0 && line[len - 1] == '\n';
        // A line longer than the buffer is read in pieces; only its first piece is a
        // line of the file, the rest is not taken for a routine of its own.
        bool piece_of_longer = continuation;
        continuation = !whole && !feof(f);
        if (piece_of_longer) continue;

        uint32_t addr;
        char* name;
        if (!crash_parse_symbol_line(line, &addr, &name)) continue;
        if (s_symbol_count == capacity) {
            int grown = capacity ? capacity * 2 : 1024;
            void* p = realloc(s_symbols, sizeof(crash_symbol) * static_cast<size_t>(grown));
            if (!p) break;
            s_symbols = static_cast<crash_symbol*>(p);
            capacity = grown;
        }
        char* copy = strdup(name);
        if (!copy) break;
        s_symbols[s_symbol_count].addr = addr;
        s_symbols[s_symbol_count].name = copy;
        s_symbol_count++;
    }
    fclose(f);
    // Sorted in every case, also after an allocation failure, since lookups are binary searches.
    if (s_symbol_count > 1) qsort(s_symbols, static_cast<size_t>(s_symbol_count), sizeof(crash_symbol), symbol_cmp);
    return s_symbol_count;
}

// Index of the last entry whose address is at or below addr, or -1.
static int crash_find_floor(uint32_t addr) {
    int lo = 0, hi = s_symbol_count - 1, found = -1;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (s_symbols[mid].addr <= addr) {
            found = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return found;
}

const char* crash_report_lookup(uint32_t addr) {
    int i = crash_find_floor(addr);
    if (i < 0 || addr - s_symbols[i].addr > 256) return nullptr;
    return s_symbols[i].name;
}

void format_addr(char* buf, uint32_t addr) {
    int i = crash_find_floor(addr);
    if (i >= 0 && s_symbols[i].addr == addr) {
        snprintf(buf, 128, "$%06X %s", addr, s_symbols[i].name);
    } else if (i >= 0 && addr - s_symbols[i].addr <= 512) {
        snprintf(buf, 128, "$%06X %s+%u", addr, s_symbols[i].name, addr - s_symbols[i].addr);
    } else {
        snprintf(buf, 128, "$%06X", addr);
    }
}

void crash_report_record_block(uint32_t block) {
    s_block_trail[s_trail_index & 63] = block;
    s_trail_index++;
    s_trail_total++;
}

void crash_report_set_log_path(const char* path) {
    if (!path) {
        s_log_disabled = 1;
        return;
    }
    s_log_disabled = 0;
    snprintf(s_log_path, sizeof s_log_path, "%s", path);
}

static void crash_stack_walk(FILE* out, uint32_t a7) {
    uint32_t s = a7 & 0xFFFF;
    int printed = 0;
    for (uint32_t j = 0; j <= 254 && s + j <= 0xFFFF; j += 2) {
        uint32_t v = 0;
        for (uint32_t k = 0; k < 4; k++) v = (v << 8) | work_ram_byte((s + j + k) & 0xFFFF);
        uint32_t a24 = v & 0xFFFFFF;
        if ((v & 1) || v == 0 || v == 0xFFFFFFFFu || a24 < 0x000200 || a24 > 0x3FFFFF) continue;
        char name[128];
        format_addr(name, v & 0xFFFFFE);
        fprintf(out, "    [SP+$%03X] %s\n", j, name);
        if (++printed == 12) break;
    }
    if (printed == 0) fputs("    (no plausible return addresses found in top 256 bytes)\n", out);
}

void crash_report_dump(FILE* out, const char* reason, const m68k_register_file* regs, uint32_t last_addr, int is_write,
                       uint64_t frame) {
    fprintf(out, "\n%s  CRASH REPORT  frame=%llu  reason: %s\n%s", s_ruler, static_cast<unsigned long long>(frame),
            reason ? reason : "(unspecified)", s_ruler);
    fprintf(out, "  Last access: %s $%06X\n", is_write ? "WRITE" : "READ", last_addr);
    if (regs) {
        const m68k_register_file& r = *regs;
        fputs("\n  Registers:\n", out);
        fprintf(out, "    D0=$%08X D1=$%08X D2=$%08X D3=$%08X\n", r.D[0], r.D[1], r.D[2], r.D[3]);
        fprintf(out, "    D4=$%08X D5=$%08X D6=$%08X D7=$%08X\n", r.D[4], r.D[5], r.D[6], r.D[7]);
        fprintf(out, "    A0=$%08X A1=$%08X A2=$%08X A3=$%08X\n", r.A[0], r.A[1], r.A[2], r.A[3]);
        fprintf(out, "    A4=$%08X A5=$%08X A6=$%08X A7=$%08X (SP)\n", r.A[4], r.A[5], r.A[6], r.A[7]);
        fprintf(out, "    SR=$%04X\n", r.SR);
        fprintf(out, "\n  Stack walk (A7=$%06X, scanning for return addresses):\n", r.A[7] & 0xFFFFFF);
        crash_stack_walk(out, r.A[7]);
    }
    if (s_trail_total == 0) {
        fputs("\n  Recent execution trail: (empty \xE2\x80\x94 rdb_on_block hooks not firing;\n", out);
        fputs("                            regen with --reverse-debug to populate)\n", out);
    } else {
        uint32_t n = s_trail_total < 64 ? s_trail_total : 64;
        fprintf(out, "\n  Recent execution trail (last %u of %u block transitions):\n", n, s_trail_total);
        for (uint32_t i = 0; i < n; i++) {
            char name[128];
            format_addr(name, s_block_trail[(s_trail_index - n + i) & 63]);
            fprintf(out, "    [%2u] %s\n", i, name);
        }
    }
    fprintf(out, "\n  Symbol table: %d entries loaded%s\n", s_symbol_count,
            s_symbol_count > 0 ? "" : "  (call crash_report_load_symbols at startup)");
    fputs(s_ruler, out);
}

void crash_report_dump_persistent(const char* reason, const m68k_register_file* regs, uint32_t last_addr, int is_write,
                                  uint64_t frame) {
    crash_report_dump(stderr, reason, regs, last_addr, is_write, frame);
    fflush(stderr);
    if (s_log_disabled) return;
    FILE* f = fopen(s_log_path, "a");
    if (!f) return;
    char stamp[64];
    time_t now = time(nullptr);
    struct tm tmv;
    if (now != static_cast<time_t>(-1) && localtime_r(&now, &tmv) && strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tmv) > 0) {
        // stamp filled
    } else {
        snprintf(stamp, sizeof stamp, "(no time)");
    }
    fprintf(f, "\n\n========== crash @ %s ==========\n", stamp);
    crash_report_dump(f, reason, regs, last_addr, is_write, frame);
    fclose(f);
}
