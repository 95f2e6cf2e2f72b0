// Calls, returns and jumps by 68000 address: dispatch frames, the dispatch table's lookup,
// RAM trampolines and the dispatch-miss logs.
#pragma once
#include <cstdint>

// A translated routine: takes one integer and returns one; neither carries meaning.
typedef uint32_t (*recomp_func)(uint32_t);

// One entry of the dispatch table; the table is ascending by address and ends with {0, null}.
struct dispatch_entry {
    uint32_t addr;
    recomp_func func;
};

// One level of 68000 control flow; lives on the native stack of the function that opens it.
struct dispatch_frame {
    uint32_t pending;         // 1 while a jump target waits to be executed
    uint32_t target;          // its 68000 address (24 bits)
    dispatch_frame* previous; // the enclosing frame
};

// The innermost frame; null outside any dispatch.
extern dispatch_frame* g_recomp_tail_frame;

// 68000 address of the routine that translated code last reported through its block
// hooks (read by the crash reports and the debugger); the translated routines of this
// program report none, so it stays 0.
extern uint32_t g_rdb_current_func;

// The dispatch table generated from the translated routines at build time (see
// game/CMakeLists.txt), linked into the program; a test executable may carry its own.
const dispatch_entry* game_dispatch_table();
uint32_t game_dispatch_table_size();            // entries before the terminator
uint32_t game_dispatch_table_addr(uint32_t i);  // address of entry i, 0 past the end

// The table the runtime dispatches through, handed over at start-up (the program's
// generated table; in tests the fixture's or a test's own). `count` entries before the
// {0, null} terminator. No table (null, the state at load) makes every lookup a miss.
void recomp_set_dispatch_table(const dispatch_entry* table, uint32_t count);
extern const dispatch_entry* g_dispatch_table;
extern uint32_t g_dispatch_count;

// Translated routine at exactly this address, or null (binary search of the table).
recomp_func recomp_lookup(uint32_t addr);
// The same answer by the linear scan from the table's start (kept for comparison).
recomp_func recomp_lookup_linear(uint32_t addr);
// Both searches on a given table of `count` entries (ascending, unique addresses).
recomp_func recomp_lookup_in(const dispatch_entry* table, uint32_t count, uint32_t addr);
recomp_func recomp_lookup_linear_in(const dispatch_entry* table, uint32_t count, uint32_t addr);

void recomp_push_return(uint32_t return_address);
uint32_t recomp_call_func(recomp_func routine);
uint32_t recomp_call_addr(uint32_t addr);
uint32_t call_by_address(uint32_t addr);
uint32_t recomp_tail_call(uint32_t addr);
uint32_t recomp_drain_tailcalls(dispatch_frame* frame);
uint32_t recomp_resolve_ram_trampoline(uint32_t addr);
uint32_t hybrid_jmp_interpret(uint32_t addr);
uint32_t hybrid_call_interpret(uint32_t addr);
uint32_t game_dispatch_override(uint32_t addr);
void quenmar_log_dispatch_miss(uint32_t addr);

enum {
    MISS_UNIQUE_MAX = 64,
    INTERP_SEEN_MAX = 1024,
    DISPATCH_RUNAWAY_LIMIT = 1000000,
};

extern uint32_t g_miss_count_any;
extern uint32_t g_miss_last_addr;
extern uint64_t g_miss_last_frame;
extern uint32_t g_miss_unique_addrs[MISS_UNIQUE_MAX];
extern uint32_t g_miss_unique_count;
extern int32_t g_interp_total_calls;

int32_t glue_interp_total_calls();
int32_t glue_interp_seen_count();
uint32_t glue_interp_seen_addr(int32_t i);
uint32_t glue_miss_count_any();
