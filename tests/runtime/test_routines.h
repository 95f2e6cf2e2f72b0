// Routines and host-side records shared by the runtime's tests. The routines themselves
// are defined in the test sources (translated style) and reach the test's dispatch table
// through its generation.
#pragma once
#include <cstdint>

uint32_t func_7E0000(uint32_t);
uint32_t func_7E1D24(uint32_t);
uint32_t func_7E1D18(uint32_t);

// What the test interrupt handlers saw.
struct handler_record {
    int vblank_runs;
    int hblank_runs;
    uint32_t accumulator_at_entry;
    uint32_t a7_at_entry;
    int in_interrupt_seen;
};
extern handler_record g_handler_record;
