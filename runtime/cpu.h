// The 68000 register file and the cycle and unwinding state shared by translated code,
// the runtime and the tooling.
#pragma once
#include <cstdint>

// Condition-code bits of SR.
enum {
    SR_C = 0x0001,
    SR_V = 0x0002,
    SR_Z = 0x0004,
    SR_N = 0x0008,
    SR_X = 0x0010,
    SR_CCR_MASK = 0x001F,
    SR_INT_MASK = 0x0700,
    SR_SUPERVISOR = 0x2000,
};

// The register file. Field order and sizes are fixed: the save-state record and the
// crash report read it in this layout (D0-D7, A0-A7, SR, two spare bytes, PC, USP).
struct m68k_register_file {
    uint32_t D[8];
    uint32_t A[8];       // A7 is the one stack pointer of all code
    uint16_t SR;
    uint16_t SR_pad;     // no meaning of its own; kept for the record layout
    uint32_t PC;         // written only by RTE
    uint32_t USP;        // MOVE USP only; never used as a stack
};
static_assert(sizeof(m68k_register_file) == 76, "register file layout");

extern m68k_register_file g_cpu;

// 68000 cycles charged since the frame position the pacing keeps.
extern uint32_t g_cycle_accumulator;
// Receives the same additions; zeroed at the end of every host frame.
extern uint32_t g_audio_cycle_counter;
// Translated instructions executed; feeds the instruction watchdog.
extern uint64_t g_native_insn_count;
// Accumulator value at which the vertical-blank service is due (never 0).
extern uint32_t g_vblank_threshold;
// Return addresses that the routine at the current call level has discarded itself.
extern int32_t g_split_sp_popped;
// The unwind flag of the current level (the game's own, or an interrupt handler's).
extern int32_t* g_rte_pending_ptr;

enum { M68K_DEFAULT_VBLANK_THRESHOLD = 109312 };  // 224 lines of 488 cycles

// Sets the vertical-blank threshold; a threshold of 0 would make every instruction
// due for the service and is refused (returns 0, threshold unchanged), else returns 1.
int m68k_set_vblank_threshold(uint32_t threshold);

// Prints "LOG %s = $%08X" when the label or the value differs from the previous call.
void log_on_change(const char* label, uint32_t value);
