// The system services' translated routines, for direct calls (JSR to a known routine)
// from other game code. Every one of them is also reachable by its 68000 address.
#pragma once
#include <cstdint>

// Reset and boot.
uint32_t func_000200(uint32_t v);
uint32_t func_000206(uint32_t v);
uint32_t func_000238(uint32_t v);
uint32_t func_000242(uint32_t v);
uint32_t func_000254(uint32_t v);
uint32_t func_00025A(uint32_t v);
uint32_t func_000266(uint32_t v);
uint32_t func_000272(uint32_t v);
uint32_t func_00027C(uint32_t v);
uint32_t func_000284(uint32_t v);
uint32_t func_000296(uint32_t v);
uint32_t func_000304(uint32_t v);
uint32_t func_000492(uint32_t v);
uint32_t func_000494(uint32_t v);
uint32_t func_000558(uint32_t v);

// Game-mode main loop and error stops.
uint32_t func_0004B6(uint32_t v);
uint32_t func_00051A(uint32_t v);
uint32_t func_000522(uint32_t v);
uint32_t func_00052A(uint32_t v);
uint32_t func_00053E(uint32_t v);
uint32_t func_000556(uint32_t v);

// Pad ports and pad reading.
uint32_t func_0010AE(uint32_t v);
uint32_t func_0010DE(uint32_t v);
uint32_t func_0010EC(uint32_t v);

// VDP set-up, screen clear, tile-map copies.
uint32_t func_00111A(uint32_t v);
uint32_t func_0011CA(uint32_t v);
uint32_t func_001240(uint32_t v);
uint32_t func_00129C(uint32_t v);
uint32_t func_0014E6(uint32_t v);
uint32_t func_001506(uint32_t v);

// Sound driver load and the sound mailboxes.
uint32_t func_0012CE(uint32_t v);
uint32_t func_001358(uint32_t v);
uint32_t func_00137A(uint32_t v);
uint32_t func_001380(uint32_t v);
uint32_t func_0013C0(uint32_t v);
uint32_t func_0013C2(uint32_t v);
uint32_t func_001A32(uint32_t v);

// Pause.
uint32_t func_0013E4(uint32_t v);
uint32_t func_0013EE(uint32_t v);
uint32_t func_001430(uint32_t v);
uint32_t func_001452(uint32_t v);
uint32_t func_001462(uint32_t v);
uint32_t func_001488(uint32_t v);
uint32_t func_001492(uint32_t v);
uint32_t func_0014B4(uint32_t v);
uint32_t func_0014BA(uint32_t v);
uint32_t func_0014BC(uint32_t v);

// Wait for vertical blank, random numbers, sine and cosine, arctangent.
uint32_t func_001D18(uint32_t v);
uint32_t func_001D24(uint32_t v);
uint32_t func_001D4C(uint32_t v);
uint32_t func_001FE4(uint32_t v);
uint32_t func_002036(uint32_t v);
