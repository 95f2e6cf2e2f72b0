// Dispatch by 68000 address: frames and their drain loop, calls and jumps by address,
// jump instructions that the game keeps in work RAM, and the logs of missing routines.
#include <cstdio>
#include <cstdlib>

#include "runtime/dispatch.h"
#include "runtime/game_record.h"
#include "runtime/glue.h"
#include "runtime/glue_state.h"
#include "runtime/paths.h"
#include "runtime/translated.h"


dispatch_frame* g_recomp_tail_frame;
uint32_t g_rdb_current_func;
const dispatch_entry* g_dispatch_table;
uint32_t g_dispatch_count;

uint32_t g_miss_count_any;
uint32_t g_miss_last_addr;
uint64_t g_miss_last_frame;
uint32_t g_miss_unique_addrs[MISS_UNIQUE_MAX];
uint32_t g_miss_unique_count;
int32_t g_interp_total_calls;
static uint32_t s_interp_seen[INTERP_SEEN_MAX];
static int32_t s_interp_seen_count;

// ---------------------------------------------------------------------------------------
// Lookup. The table is sorted and its addresses are unique, so a binary search gives
// exactly the entry that a scan from the start would find.

recomp_func recomp_lookup_in(const dispatch_entry* table, uint32_t count, uint32_t addr) {
    uint32_t lo = 0, hi = count;
    while (lo < hi) {
        uint32_t mid = lo + (hi - lo) / 2;
        if (table[mid].addr < addr) lo = mid + 1;
        else hi = mid;
    }
    if (lo < count && table[lo].addr == addr) return table[lo].func;
    return nullptr;
}

recomp_func recomp_lookup_linear_in(const dispatch_entry* table, uint32_t count, uint32_t addr) {
    for (uint32_t i = 0; i < count; i++)
        if (table[i].addr == addr) return table[i].func;
    return nullptr;
}

void recomp_set_dispatch_table(const dispatch_entry* table, uint32_t count) {
    g_dispatch_table = table;
    g_dispatch_count = table ? count : 0;
}

recomp_func recomp_lookup(uint32_t addr) { return recomp_lookup_in(g_dispatch_table, g_dispatch_count, addr); }

recomp_func recomp_lookup_linear(uint32_t addr) {
    return recomp_lookup_linear_in(g_dispatch_table, g_dispatch_count, addr);
}

// ---------------------------------------------------------------------------------------
// Calls and jumps.

void recomp_push_return(uint32_t return_address) {
    uint32_t top = g_game_layout.stack_top;
    if (top != 0 && g_cpu.A[7] > top) g_cpu.A[7] = top;
    g_cpu.A[7] -= 4;
    m68k_write32(g_cpu.A[7], return_address & 0xFFFFFFu);
}

uint32_t recomp_call_func(recomp_func routine) {
    if (!routine) return 0;
    dispatch_frame frame = {0, 0, g_recomp_tail_frame};
    g_recomp_tail_frame = &frame;
    routine(0);
    uint32_t r = recomp_drain_tailcalls(&frame);
    g_recomp_tail_frame = frame.previous;
    return r;
}

uint32_t recomp_call_addr(uint32_t addr) {
    dispatch_frame frame = {1, addr & 0xFFFFFFu, g_recomp_tail_frame};
    g_recomp_tail_frame = &frame;
    uint32_t r = recomp_drain_tailcalls(&frame);
    g_recomp_tail_frame = frame.previous;
    return r;
}

uint32_t call_by_address(uint32_t addr) { return recomp_call_addr(addr); }

uint32_t recomp_tail_call(uint32_t addr) {
    dispatch_frame* f = g_recomp_tail_frame;
    if (!f) {
        fprintf(stderr, "recompiled tail call without dispatch frame at $%06X\n", addr & 0xFFFFFFu);
        glue_fatal_exit();
    }
    f->pending = 1;
    f->target = addr & 0xFFFFFFu;
    return addr;
}

uint32_t recomp_drain_tailcalls(dispatch_frame* frame) {
    uint32_t result = 0;
    uint32_t dispatches = 0;
    while (frame->pending) {
        uint32_t target = frame->target;
        frame->pending = 0;
        uint32_t a = recomp_resolve_ram_trampoline(target);
        recomp_func f = nullptr;
        if (a == 0) f = g_dispatch_table && g_dispatch_table[0].addr == 0 ? g_dispatch_table[0].func : nullptr;
        else f = recomp_lookup(a);
        if (f) {
            result = f(a);
        } else if (game_dispatch_override(a) == 0) {
            quenmar_log_dispatch_miss(a);
        }
        if (*g_rte_pending_ptr) break;
        dispatches += 1;
        if (dispatches > DISPATCH_RUNAWAY_LIMIT) {
            fprintf(stderr, "recompiled tail-dispatch runaway at $%06X\n", target);
            glue_fatal_exit();
        }
    }
    return result;
}

uint32_t hybrid_jmp_interpret(uint32_t addr) {
    g_interp_total_calls += 1;
    return call_by_address(addr);
}

uint32_t hybrid_call_interpret(uint32_t addr) {
    g_interp_total_calls += 1;
    return call_by_address(addr);
}

uint32_t game_dispatch_override(uint32_t) { return 0; }

// ---------------------------------------------------------------------------------------
// RAM trampolines: follow up to four JMP/JSR absolute instructions that the game keeps in
// work RAM. The words are read from the core's work RAM directly, wrapping inside its 64 KB.

uint32_t recomp_resolve_ram_trampoline(uint32_t addr) {
    uint32_t a = addr & 0xFFFFFFu;
    if (a < 0xFF0000u || !s_glue.core) return a;
    for (int step = 0; step < 4; step++) {
        uint16_t op = glue_work_ram_word(a) & ~0x0040u;
        uint32_t next;
        if (op == 0x4EB8u) {
            next = sext_w(glue_work_ram_word(a + 2)) & 0xFFFFFFu;
        } else if (op == 0x4EB9u) {
            next = (((uint32_t)glue_work_ram_word(a + 2) << 16) | glue_work_ram_word(a + 4)) & 0xFFFFFFu;
        } else {
            return a;
        }
        if (next == a) return a;
        if (next < 0xFF0000u) return next;
        a = next;
    }
    return a;
}

// ---------------------------------------------------------------------------------------
// Miss logger.

static int in_list(const uint32_t* list, uint32_t count, uint32_t a) {
    for (uint32_t i = 0; i < count; i++)
        if (list[i] == a) return 1;
    return 0;
}

// Appends one line to a log in the executable's directory; a file that cannot be opened
// is skipped without a message.
static void append_line(const char* name, const char* fmt, uint32_t a, uint32_t b, unsigned long long frame) {
    FILE* f = fopen(exe_relative(name), "a");
    if (!f) return;
    fprintf(f, fmt, a, b, frame);
    fclose(f);
}

// Last entry at or below a; -1 when none.
static int32_t last_entry_at_or_below(uint32_t a) {
    const dispatch_entry* t = g_dispatch_table;
    int32_t lo = 0, hi = (int32_t)g_dispatch_count - 1, found = -1;
    while (lo <= hi) {
        int32_t mid = lo + (hi - lo) / 2;
        if (t[mid].addr <= a) {
            found = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return found;
}

void quenmar_log_dispatch_miss(uint32_t a) {
    g_miss_count_any += 1;
    g_miss_last_addr = a;
    g_miss_last_frame = g_frame_count;

    uint32_t rom_size = g_game_spec.rom_size_for_misses ? g_game_spec.rom_size_for_misses : 0x400000u;
    if (a >= rom_size) return;

    int32_t i = last_entry_at_or_below(a);
    if (i >= 0 && g_dispatch_table[i].addr < a && glue_rom_word(a) != 0x6000u) {
        if (in_list(g_miss_unique_addrs, g_miss_unique_count, a)) return;
        if (g_miss_unique_count < MISS_UNIQUE_MAX) g_miss_unique_addrs[g_miss_unique_count++] = a;
        uint32_t in_func = g_rdb_current_func;
        fprintf(stderr,
                "[dispatch] interior-label miss: $%06X inside func $%06X at frame %llu \xE2\x80\x94 likely "
                "JMP-table into uniform instruction sequence (e.g. Duff's device). Recompiler should emit an "
                "in-function switch, not call_by_address.\n",
                a, in_func, (unsigned long long)g_frame_count);
        append_line("interior_label_misses.log", "addr=0x%06X in_func=0x%06X frame=%llu\n", a, in_func,
                    (unsigned long long)g_frame_count);
        return;
    }

    if (in_list(g_miss_unique_addrs, g_miss_unique_count, a)) return;
    fprintf(stderr, "dispatch miss: $%06X (frame %llu)\n", a, (unsigned long long)g_frame_count);
    if (g_miss_unique_count < MISS_UNIQUE_MAX) g_miss_unique_addrs[g_miss_unique_count++] = a;
    append_line("dispatch_misses.log", "extra_func 0x%06X\n", a, 0, 0);

    if (in_list(s_interp_seen, (uint32_t)s_interp_seen_count, a)) return;
    if (s_interp_seen_count < INTERP_SEEN_MAX) s_interp_seen[s_interp_seen_count++] = a;
    append_line("interp_fallbacks.log", "extra_func 0x%06X\n", a, 0, 0);
}

int32_t glue_interp_total_calls() { return g_interp_total_calls; }
int32_t glue_interp_seen_count() { return s_interp_seen_count; }
uint32_t glue_interp_seen_addr(int32_t i) {
    return (i >= 0 && i < s_interp_seen_count) ? s_interp_seen[i] : 0;
}
uint32_t glue_miss_count_any() { return g_miss_count_any; }
