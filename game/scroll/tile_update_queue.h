// The tile-update queue's flushes and the VRAM write and read of a run of longs, for
// direct calls (JSR to a known routine) from other game code.
#pragma once
#include <cstdint>

uint32_t func_04E758(uint32_t v);   // flush the tile-update queue and the second queue
uint32_t func_04E76C(uint32_t v);   // flush the queue at A0
uint32_t func_04E7A6(uint32_t v);   // VRAM write: D0.w address, D1.w longs - 1, A0 source
uint32_t func_04E7C2(uint32_t v);   // VRAM read: D0.w address, D1.w longs - 1, A0 destination
uint32_t func_04E7DA(uint32_t v);   // flush for the wide plane
uint32_t func_04E7E4(uint32_t v);
