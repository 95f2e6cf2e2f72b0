// The debugger's break points and steps: tables of block and instruction break addresses,
// the step state, and the park that hands the game fiber to the host until a step or
// continue command resumes it. The hooks run on the game fiber inside translated code
// that reports its blocks and instructions; everything else runs on the host fiber.
#include "runtime/cpu.h"
#include "runtime/game_ram.h"
#include "runtime/glue.h"
#include "tools/rdb.h"

int32_t g_rdb_break_pending = 0;
int32_t g_rdb_insn_pending = 0;
uint64_t g_rdb_slow_count = 0;
uint64_t g_rdb_park_count = 0;

static int32_t s_rdb_step_mode = RDB_STEP_NONE;
static int32_t s_rdb_step_depth = 0;
static uint32_t s_rdb_breaks[RDB_MAX_BREAKS];
static int32_t s_rdb_break_count = 0;
static int32_t s_rdb_parked = 0;
static uint32_t s_rdb_parked_block = 0;
static uint32_t s_rdb_last_block = 0;
static int32_t s_rdb_step_insn = 0;
static uint32_t s_rdb_insn_breaks[RDB_MAX_INSN_BREAKS];
static int32_t s_rdb_insn_break_count = 0;
static uint32_t s_rdb_parked_pc = 0;

int32_t rdb_stack_depth(uint32_t a7) { return static_cast<int32_t>(STACK_TOP - a7) / 4; }

// Holds the game fiber until the host resumes it.
static void rdb_park(uint32_t address) {
    s_rdb_parked = 1;
    s_rdb_parked_block = address;
    glue_yield_for_break();
    s_rdb_parked = 0;
}

static bool table_has(const uint32_t* table, int32_t count, uint32_t value) {
    for (int32_t i = 0; i < count; i++) {
        if (table[i] == value) return true;
    }
    return false;
}

void rdb_on_block_slow(uint32_t block) {
    g_rdb_slow_count++;
    s_rdb_last_block = block;
    switch (s_rdb_step_mode) {
    case RDB_STEP_OVER:
        // Still inside a routine called after the step began: let it run through.
        if (s_rdb_step_depth < rdb_stack_depth(g_cpu.A[7])) {
            g_rdb_break_pending = 1;
            return;
        }
        s_rdb_step_mode = RDB_STEP_NONE;
        break;
    case RDB_STEP_ONE:
        s_rdb_step_mode = RDB_STEP_NONE;
        break;
    case RDB_STEP_NONE:
        if (!table_has(s_rdb_breaks, s_rdb_break_count, block)) {
            g_rdb_break_pending = s_rdb_break_count > 0;
            return;
        }
        break;
    default:
        g_rdb_break_pending = 1;
        return;
    }
    g_rdb_break_pending = s_rdb_break_count > 0;
    g_rdb_park_count++;
    rdb_park(block);
}

void rdb_on_insn_slow(uint32_t pc) {
    if (s_rdb_step_insn == 1) {
        s_rdb_step_insn = 0;
        g_rdb_insn_pending = s_rdb_insn_break_count > 0;
    } else if (table_has(s_rdb_insn_breaks, s_rdb_insn_break_count, pc)) {
        g_rdb_insn_pending = 1;
    } else {
        g_rdb_insn_pending = s_rdb_insn_break_count > 0;
        return;
    }
    s_rdb_parked_pc = pc;
    rdb_park(pc);
}

int rdb_break_add(uint32_t address) {
    if (s_rdb_break_count >= RDB_MAX_BREAKS) return 0;
    if (table_has(s_rdb_breaks, s_rdb_break_count, address)) return 1;
    s_rdb_breaks[s_rdb_break_count++] = address & 0xFFFFFF;
    g_rdb_break_pending = 1;
    return 1;
}

void rdb_break_clear_all() {
    s_rdb_break_count = 0;
    g_rdb_break_pending = s_rdb_step_mode != RDB_STEP_NONE;
}

int rdb_break_count() { return s_rdb_break_count; }

uint32_t rdb_break_get(int index) {
    if (index < 0 || index >= s_rdb_break_count) return 0;
    return s_rdb_breaks[index];
}

int rdb_insn_break_add(uint32_t pc) {
    if (s_rdb_insn_break_count >= RDB_MAX_INSN_BREAKS) return 0;
    if (!table_has(s_rdb_insn_breaks, s_rdb_insn_break_count, pc)) s_rdb_insn_breaks[s_rdb_insn_break_count++] = pc & 0xFFFFFF;
    g_rdb_insn_pending = s_rdb_step_insn != 0 || s_rdb_insn_break_count > 0;
    return 1;
}

void rdb_insn_break_clear_all() {
    s_rdb_insn_break_count = 0;
    g_rdb_insn_pending = s_rdb_step_insn != 0;
}

int rdb_insn_break_count() { return s_rdb_insn_break_count; }

uint32_t rdb_insn_break_get(int index) {
    if (index < 0 || index >= s_rdb_insn_break_count) return 0;
    return s_rdb_insn_breaks[index];
}

void rdb_cmd_step_one() {
    s_rdb_step_mode = RDB_STEP_ONE;
    g_rdb_break_pending = 1;
    g_rdb_resume_now = 1;
}

void rdb_cmd_step_over() {
    s_rdb_step_mode = RDB_STEP_OVER;
    s_rdb_step_depth = rdb_stack_depth(g_cpu.A[7]);
    g_rdb_break_pending = 1;
    g_rdb_resume_now = 1;
}

void rdb_cmd_step_insn() {
    s_rdb_step_insn = 1;
    g_rdb_insn_pending = 1;
    g_rdb_resume_now = 1;
}

void rdb_cmd_continue() {
    s_rdb_step_mode = RDB_STEP_NONE;
    g_rdb_break_pending = s_rdb_break_count > 0;
    g_rdb_resume_now = 1;
}

int rdb_is_parked() { return s_rdb_parked; }
uint32_t rdb_parked_block() { return s_rdb_parked_block; }
uint32_t rdb_parked_pc() { return s_rdb_parked_pc; }
int32_t rdb_step_mode() { return s_rdb_step_mode; }
