// Helpers shared by the VDP's port code and its renderer.
#pragma once
#include <cstdint>
#include "core/vdp/vdp.h"

// Reports go through the core's log (formats and arguments handed to the host's callback).
#include "core/log/log.h"

// 128 KB mode: address bits 2-9 stay, bit 10 moves to bit 1, bit 1 to bit 0, bits 11-16 to 10-15.
static inline uint32_t VDP_MapAddress128K(uint32_t address) {
    return (address & 0x3FC) | ((address >> 9) & 2) | ((address >> 1) & 0xFC01);
}

// VRAM index of an access address for reads (always inside the 64 KB array).
static inline uint32_t VDP_ReadIndex(const VDP_State* s, uint32_t address) {
    return s->vram_128k ? VDP_MapAddress128K(address) : (address & 0xFFFF);
}

// VRAM index for writes; in 128 KB mode address bit 0 becomes index bit 16, and an index
// of 0x10000 or more addresses the absent second bank.
static inline uint32_t VDP_WriteIndex(const VDP_State* s, uint32_t address) {
    return s->vram_128k ? (VDP_MapAddress128K(address) | ((address & 1) << 16)) : (address & 0xFFFF);
}

// Line geometry derived from the mode and the configured extra width.
static inline unsigned int VDP_ExtraTiles(const VDP* vdp) {
    return VDP_ClampExtraWidthTiles(vdp->extra_width_tiles);
}

static inline unsigned int VDP_PairCount(const VDP* vdp) {
    unsigned int extra = VDP_ExtraTiles(vdp);
    return ((extra + 1) & ~1u) + (vdp->state.h40 ? 20 : 16);
}

static inline uint32_t VDP_SpriteTableBase(const VDP_State* s) {
    return s->h40 ? (s->sprite_table & ~0x3FFu) : (s->sprite_table & ~0x1FFu);
}
