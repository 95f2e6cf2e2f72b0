// The continuations that lie inside their calling routines: the return addresses of the
// calls of the one-time priority check (0x085A7A) and of the camera trigger (0x085C36)
// that become an object's code pointer. Each must be a routine of its own in the dispatch
// table (the object run calls it by address) as soon as its calling routine is translated;
// the code after the call then exists both inline in the caller and as that routine. The
// objects tests hold the dispatch table to this list. (The return addresses after the
// calls of the park routine 0x085AAE are routines of their own already.)
#pragma once
#include <cstdint>

struct continuation_site {
    uint32_t callee;        // the routine whose call stores its return address
    uint32_t caller;        // the calling routine
    uint32_t continuation;  // the return address, a dispatch entry of its own
};

inline constexpr continuation_site CONTINUATION_SITES[] = {
    {0x085A7A, 0x0749BE, 0x0749C4},
    {0x085A7A, 0x074ACA, 0x074AD0},
    {0x085A7A, 0x074BAE, 0x074BB4},
    {0x085C36, 0x062112, 0x062124},
    {0x085C36, 0x06229E, 0x0622B2},
    {0x085C36, 0x0624DE, 0x0624F2},
    {0x085C36, 0x0630E0, 0x0630FC},
    {0x085C36, 0x063D1A, 0x063D2E},
    {0x085C36, 0x069EA0, 0x069EAA},
    {0x085C36, 0x06AEC6, 0x06AECC},
    {0x085C36, 0x06C698, 0x06C6A2},
    {0x085C36, 0x06E47E, 0x06E488},
    {0x085C36, 0x06EE68, 0x06EE72},
    {0x085C36, 0x06FD0C, 0x06FD16},
    {0x085C36, 0x071178, 0x07117E},
    {0x085C36, 0x071BCE, 0x071BD8},
    {0x085C36, 0x072FFA, 0x073004},
    {0x085C36, 0x0738D6, 0x0738E0},
    {0x085C36, 0x075F50, 0x075F5A},
    {0x085C36, 0x0784F0, 0x0784FA},
    {0x085C36, 0x07DDB4, 0x07DDBE},
    {0x085C36, 0x07F06C, 0x07F076},
    {0x085C36, 0x088568, 0x088572},
    {0x085C36, 0x08CB56, 0x08CB66},
    {0x085C36, 0x08CF80, 0x08CF8A},
    {0x085C36, 0x0900FE, 0x090104},
};
