// Master-clock synchronisation records shared by the core and the runtime.
#pragma once
#include <cstdint>

struct VoskODEmu;

// A processor's position in the current frame and a reference to its countdown
// (master cycles or CD units until its next event), which lives in the state record.
struct CPUSync {
    uint64_t current_cycle;
    uint64_t* countdown;
};

// One per caller of the core's bus: the frame iteration builds a fresh one every frame,
// the runtime keeps its own for the game's accesses.
struct SyncContext {
    VoskODEmu* state;
    uint64_t m68k_done;        // master cycles, a multiple of 7 after a slice
    uint64_t m68k_base;        // master cycle at which the current 68000 slice began
    CPUSync z80;
    uint64_t sub_done;         // CD units
    uint64_t sub_base;         // CD units
    CPUSync sub;
    CPUSync m68k;              // countdown: the 68000's DMA hold
    uint64_t fm_position;      // 68000 cycles
    uint64_t psg_position;     // PSG samples
    uint64_t pcm_position;     // PCM frames
    uint64_t io_position[3];   // I/O microseconds
};

// The main 68000's bus, as word accesses with byte enables; cycles are 68000 cycles
// into the caller's slice (master time = context's slice base + 7 x cycles).
uint16_t M68kReadCallback(SyncContext* context, uint32_t word_address, bool high, bool low, uint32_t cycles);
void M68kWriteCallback(SyncContext* context, uint32_t word_address, bool high, bool low, uint32_t cycles, uint16_t value);
