// The vertical-blank handler with its lag path, the vertical-blank routines and their
// common work, the horizontal-blank routines and the DMA queue: the translated routines
// that other game code calls directly (JSR to a known routine). Every one of them is also
// reachable by its 68000 address.
#pragma once
#include <cstdint>

// Vertical-blank handler, its exit and the lag path.
uint32_t func_000584(uint32_t v);
uint32_t func_0005DC(uint32_t v);
uint32_t func_000606(uint32_t v);
uint32_t func_000608(uint32_t v);
uint32_t func_00062E(uint32_t v);
uint32_t func_000690(uint32_t v);
uint32_t func_0006B4(uint32_t v);
uint32_t func_0006C4(uint32_t v);
uint32_t func_000762(uint32_t v);

// Vertical-blank routines, the level work, the common work and the shared level work.
uint32_t func_00076E(uint32_t v);
uint32_t func_000780(uint32_t v);
uint32_t func_0007BA(uint32_t v);
uint32_t func_0007DA(uint32_t v);
uint32_t func_0007E0(uint32_t v);
uint32_t func_0007EA(uint32_t v);
uint32_t func_000838(uint32_t v);
uint32_t func_00088C(uint32_t v);
uint32_t func_00095A(uint32_t v);
uint32_t func_000978(uint32_t v);
uint32_t func_000A88(uint32_t v);
uint32_t func_000A94(uint32_t v);
uint32_t func_000AA0(uint32_t v);
uint32_t func_000B5C(uint32_t v);
uint32_t func_000C00(uint32_t v);
uint32_t func_000C20(uint32_t v);
uint32_t func_000C3E(uint32_t v);
uint32_t func_000C50(uint32_t v);

// Horizontal-blank entry and routines.
uint32_t func_000D0C(uint32_t v);
uint32_t func_000D10(uint32_t v);
uint32_t func_000DD6(uint32_t v);
uint32_t func_000DD8(uint32_t v);
uint32_t func_000E56(uint32_t v);
uint32_t func_000E58(uint32_t v);
uint32_t func_000E6C(uint32_t v);
uint32_t func_000EEA(uint32_t v);
uint32_t func_000EEC(uint32_t v);
uint32_t func_000F00(uint32_t v);
uint32_t func_000F7C(uint32_t v);
uint32_t func_000F7E(uint32_t v);
uint32_t func_000F92(uint32_t v);
uint32_t func_00100E(uint32_t v);
uint32_t func_001010(uint32_t v);
uint32_t func_001024(uint32_t v);
uint32_t func_00109A(uint32_t v);
uint32_t func_00109C(uint32_t v);

// DMA queue: add an entry, its full-queue return, run and empty the queue.
uint32_t func_001526(uint32_t v);
uint32_t func_001586(uint32_t v);
uint32_t func_001588(uint32_t v);
