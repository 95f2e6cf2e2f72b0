// The decompressors, the art and RAM-decompression queues, palettes, fades and palette
// cycling, for direct calls (JSR to a known routine) from other game code. Every one of
// them is also reachable by its 68000 address.
#pragma once
#include <cstdint>

// Tile decompressor (whole stream to VRAM or RAM) and its shared pieces.
uint32_t func_0015BA(uint32_t v);
uint32_t func_0015CC(uint32_t v);
uint32_t func_0015D6(uint32_t v);
uint32_t func_001604(uint32_t v);
uint32_t func_001646(uint32_t v);
uint32_t func_0016A8(uint32_t v);

// Pattern-load cue queue.
uint32_t func_0016FA(uint32_t v);
uint32_t func_00172C(uint32_t v);
uint32_t func_001746(uint32_t v);
uint32_t func_001772(uint32_t v);
uint32_t func_001780(uint32_t v);
uint32_t func_0017D8(uint32_t v);
uint32_t func_0017F4(uint32_t v);
uint32_t func_001872(uint32_t v);
uint32_t func_001892(uint32_t v);

// Tile-map decompressor.
uint32_t func_0018B4(uint32_t v);
uint32_t func_001972(uint32_t v);
uint32_t func_001A22(uint32_t v);

// Module-art queue and RAM decompression jobs.
uint32_t func_001AD2(uint32_t v);
uint32_t func_001AEA(uint32_t v);
uint32_t func_001B28(uint32_t v);
uint32_t func_001BD8(uint32_t v);
uint32_t func_001BF0(uint32_t v);
uint32_t func_001C1A(uint32_t v);

// Palette cycling and the level palette effect.
uint32_t func_002142(uint32_t v);
uint32_t func_0021BE(uint32_t v);
uint32_t func_002334(uint32_t v);
uint32_t func_003750(uint32_t v);
uint32_t func_003914(uint32_t v);

// Palettes, fades and palette loading.
uint32_t func_003AF0(uint32_t v);
uint32_t func_003B14(uint32_t v);
uint32_t func_003B54(uint32_t v);
uint32_t func_003B80(uint32_t v);
uint32_t func_003BB8(uint32_t v);
uint32_t func_003BE4(uint32_t v);
uint32_t func_003C04(uint32_t v);
uint32_t func_003C32(uint32_t v);
uint32_t func_003C62(uint32_t v);
uint32_t func_003C82(uint32_t v);
uint32_t func_003CA4(uint32_t v);
uint32_t func_003CF0(uint32_t v);
uint32_t func_003D30(uint32_t v);
uint32_t func_003D50(uint32_t v);
uint32_t func_003D7E(uint32_t v);
uint32_t func_003DBE(uint32_t v);
uint32_t func_003DDA(uint32_t v);
uint32_t func_003DF2(uint32_t v);
uint32_t func_003E0E(uint32_t v);
