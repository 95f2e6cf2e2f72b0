// Slot addresses for the object-manager tests: the bus address of slot n and the A0 an
// object routine receives for it (the sign-extended short address).
#pragma once
#include <cstdint>

#include "runtime/game_ram.h"

inline uint32_t slot(uint32_t n) { return OBJECT_SLOTS + OBJECT_SLOT_SIZE * n; }
inline uint32_t slot_a0(uint32_t n) { return 0xFFFF0000u | (slot(n) & 0xFFFF); }
