// The register file and the cycle and unwinding state.
#include <cstdio>
#include <cstring>

#include "runtime/cpu.h"
#include "runtime/glue_state.h"

m68k_register_file g_cpu;

uint32_t g_cycle_accumulator;
uint32_t g_audio_cycle_counter;
uint64_t g_native_insn_count;
uint32_t g_vblank_threshold = M68K_DEFAULT_VBLANK_THRESHOLD;
int32_t g_split_sp_popped;

// Points at the game's own unwind flag; the interrupt service points it at its own flag
// while a handler runs.
int32_t* g_rte_pending_ptr = &s_glue.base_unwind_flag;

int m68k_set_vblank_threshold(uint32_t threshold) {
    if (threshold == 0) return 0;
    g_vblank_threshold = threshold;
    return 1;
}

static char s_log_label[64];
static uint32_t s_log_value;
static int s_log_has_previous;

void log_on_change(const char* label, uint32_t value) {
    if (!label) label = "";
    if (s_log_has_previous && s_log_value == value && strncmp(s_log_label, label, sizeof s_log_label - 1) == 0)
        return;
    fprintf(stderr, "LOG %s = $%08X\n", label, value);
    snprintf(s_log_label, sizeof s_log_label, "%s", label);
    s_log_value = value;
    s_log_has_previous = 1;
}
