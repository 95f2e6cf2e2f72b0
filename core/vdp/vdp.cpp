// VDP ports: command words and registers on the control port, memory access on the data
// port, DMA from 68000 memory, fill and copy, the status word and the debug registers.
#include "core/vdp/vdp.h"
#include "core/vdp/vdp_internal.h"

#include <cstring>

// ---------------------------------------------------------------------------------------
// Sprite cache: the Y and size/link words of every attribute-table entry, kept current
// byte by byte so the renderer never re-reads them from VRAM.

// Mirrors the byte stored for VDP address x (the store lands at x XOR 1, the cache keeps
// each word in host order: x even -> low half, x odd -> high half).
static void VDP_MirrorSpriteByte(VDP* vdp, uint32_t x, uint8_t byte) {
    VDP_State* s = &vdp->state;
    if (x & 4)
        return;
    uint32_t offset = x - VDP_SpriteTableBase(s);
    if (offset >= 32u * VDP_PairCount(vdp))
        return;
    uint16_t* word = &s->sprite_cache[offset >> 3][(offset >> 1) & 1];
    if (x & 1)
        *word = static_cast<uint16_t>((*word & 0x00FF) | (byte << 8));
    else
        *word = static_cast<uint16_t>((*word & 0xFF00) | byte);
    s->sprite_row_cache_dirty = 1;
}

// Stores one byte through the write mapping; dropped when it falls in the absent bank.
static void VDP_StoreVRAMByte(VDP* vdp, uint32_t address, uint8_t byte) {
    VDP_State* s = &vdp->state;
    uint32_t index = VDP_WriteIndex(s, address);
    if (index >= 0x10000)
        return;
    s->vram[index ^ 1] = byte;
    VDP_MirrorSpriteByte(vdp, address, byte);
}

static void VDP_AdvanceAddress(VDP_State* s) {
    s->access_addr = (s->access_addr + s->increment) & 0x1FFFF;
}

static void VDP_PushFIFO(VDP_State* s, uint16_t value) {
    s->fifo[0] = s->fifo[1];
    s->fifo[1] = s->fifo[2];
    s->fifo[2] = s->fifo[3];
    s->fifo[3] = value;
}

// One word into the selected memory, then the auto-increment.
static void WriteAndIncrement(VDP* vdp, uint16_t value, VDP_ColourUpdatedCallback colour_updated, void* colour_user_data) {
    VDP_State* s = &vdp->state;
    uint32_t a = s->access_addr;
    switch (s->selected_buffer) {
    case VDP_BUFFER_VRAM:
        VDP_StoreVRAMByte(vdp, a, static_cast<uint8_t>(value & 0xFF));
        VDP_StoreVRAMByte(vdp, a ^ 1, static_cast<uint8_t>(value >> 8));
        break;
    case VDP_BUFFER_CRAM: {
        unsigned int index = (a >> 1) & 0x3F;
        unsigned int colour = value & 0x0EEE;
        s->cram[index] = static_cast<uint16_t>(colour);
        if (colour_updated) {
            // Each 3-bit channel widened to 4 bits by repeating its top bit.
            colour_updated(colour_user_data, index, colour | ((value >> 3) & 0x111));
            colour_updated(colour_user_data, index + VDP_SHADOW_OFFSET, colour >> 1);
            colour_updated(colour_user_data, index + VDP_HIGHLIGHT_OFFSET, (colour >> 1) | 0x888);
        }
        break;
    }
    case VDP_BUFFER_VSRAM: {
        unsigned int index = (a >> 1) & 0x3F;
        if (index < 40) {
            uint16_t v = value & 0x7FF;
            s->vsram[index] = v;
            if (index < 2)
                for (unsigned int m = 40 + index; m < 64; m += 2)
                    s->vsram[m] = v;
        }
        break;
    }
    default:
        LogMessage("VDP write attempted with invalid access mode specified (0x%X)", static_cast<unsigned int>(s->access_code));
        break;
    }
    VDP_AdvanceAddress(s);
}

// ---------------------------------------------------------------------------------------

void VDP_Initialise(VDP* vdp) {
    VDP_State* s = &vdp->state;
    // Everything not named below starts at zero: addresses, DMA registers, mode flags,
    // memories, caches, the FIFO and the debug fields.
    std::memset(s, 0, sizeof(*s));
    s->selected_buffer = VDP_BUFFER_VRAM;
    s->dma_mode = VDP_DMA_MEMORY_TO_VDP;
    s->plane_w_shift = 5;
    s->plane_h_mask = 0x1F;
    s->in_vblank = 1;
    s->sprite_row_cache_dirty = 1;
}

uint16_t VDP_ReadControl(VDP* vdp) {
    VDP_State* s = &vdp->state;
    s->write_pending = 0;
    // FIFO empty and the fixed bits; DMA never reads as busy since it completes inside
    // the write that starts it.
    return static_cast<uint16_t>(0x3600 | (s->in_vblank << 3));
}

uint16_t VDP_ReadData(VDP* vdp) {
    VDP_State* s = &vdp->state;
    s->write_pending = 0;
    if (s->access_code & 1) {
        LogMessage("Data was read from the VDP data port while the VDP was in write mode");
        return 0;
    }
    uint16_t f = s->fifo[0];
    uint16_t result;
    switch (s->selected_buffer) {
    case VDP_BUFFER_VRAM: {
        uint32_t index = VDP_ReadIndex(s, s->access_addr & ~1u);
        if (s->vram_128k) {
            uint8_t b = s->vram[index ^ 1];
            result = static_cast<uint16_t>((b << 8) | b);
        } else {
            result = static_cast<uint16_t>((s->vram[index] << 8) | s->vram[(index + 1) & 0xFFFF]);
        }
        break;
    }
    case VDP_BUFFER_CRAM:
        result = static_cast<uint16_t>((f & 0xF111) | s->cram[(s->access_addr & 0x7E) >> 1]);
        break;
    case VDP_BUFFER_VSRAM:
        result = static_cast<uint16_t>((f & 0xF800) | s->vsram[(s->access_addr & 0x7E) >> 1]);
        break;
    case VDP_BUFFER_VRAM_8BIT_READ:
        result = static_cast<uint16_t>((f & 0xFF00) | s->vram[VDP_ReadIndex(s, s->access_addr) ^ 1]);
        break;
    default:
        LogMessage("VDP read attempted with invalid access mode specified (0x%X)", static_cast<unsigned int>(s->access_code));
        result = f;
        break;
    }
    VDP_AdvanceAddress(s);
    return result;
}

void VDP_WriteData(VDP* vdp, uint16_t value, VDP_ColourUpdatedCallback colour_updated, void* colour_user_data) {
    VDP_State* s = &vdp->state;
    s->write_pending = 0;
    VDP_PushFIFO(s, value);
    if (!(s->access_code & 1)) {
        LogMessage("Data was written to the VDP data port while the VDP was in read mode");
        VDP_AdvanceAddress(s);
        return;
    }
    WriteAndIncrement(vdp, value, colour_updated, colour_user_data);

    if (s->access_code & 0x20) {
        // A pending fill runs now, repeating the written byte (VRAM) or the oldest FIFO word.
        s->access_code &= ~0x20;
        uint32_t count = s->dma_len ? s->dma_len : 0x10000;
        for (uint32_t n = 0; n < count; ++n) {
            if (s->selected_buffer == VDP_BUFFER_VRAM) {
                VDP_StoreVRAMByte(vdp, s->access_addr, static_cast<uint8_t>(value >> 8));
                VDP_AdvanceAddress(s);
            } else {
                WriteAndIncrement(vdp, s->fifo[0], colour_updated, colour_user_data);
            }
            s->dma_src_low = static_cast<uint16_t>(s->dma_src_low + 1);
        }
        s->dma_len = 0;
    }
}

static void VDP_SetPlaneSize(VDP_State* s, uint8_t d) {
    unsigned int m = ((d << 1) | 0x1F) & 0xFF;
    switch (d & 3) {
    case 0: s->plane_w_shift = 5; s->plane_h_mask = static_cast<uint8_t>(m & 0x7F); break;
    case 1: s->plane_w_shift = 6; s->plane_h_mask = static_cast<uint8_t>(m & 0x3F); break;
    case 2: s->plane_w_shift = 5; s->plane_h_mask = 0x00; break;
    default: s->plane_w_shift = 7; s->plane_h_mask = 0x1F; break;
    }
}

// Debug text register: printable characters collect until a 0 or a full buffer.
static void VDP_WriteKDebug(VDP_State* s, uint8_t d, VDP_KDebugCallback kdebug_callback, void* kdebug_user_data) {
    if ((d >= 1 && d <= 31) || d >= 128)
        return;
    if (s->kdebug_length >= 255)  // only a damaged saved state can hold this
        s->kdebug_length = 0;
    s->kdebug_buffer[s->kdebug_length] = static_cast<char>(d);
    s->kdebug_length++;
    if (d == 0 || s->kdebug_length >= 255) {
        s->kdebug_length = 0;
        s->kdebug_buffer[255] = 0;
        if (kdebug_callback)
            kdebug_callback(kdebug_user_data, s->kdebug_buffer);
    }
}

static void VDP_WriteRegister(VDP_State* s, unsigned int r, uint8_t d, VDP_KDebugCallback kdebug_callback, void* kdebug_user_data) {
    switch (r) {
    case 0:
        s->hint = (d >> 4) & 1;
        if (d & 0x20)
            LogMessage("'Blank 8 leftmost pixel columns' flag set but is currently unemulated.");
        if (d & 0x02)
            LogMessage("'Latch H/V counter' flag set but is currently unemulated.");
        break;
    case 1:
        s->vram_128k = (d >> 7) & 1;
        s->display = (d >> 6) & 1;
        s->vint = (d >> 5) & 1;
        s->dma = (d >> 4) & 1;
        s->v30 = (d >> 3) & 1;
        s->mode5 = (d >> 2) & 1;
        break;
    case 2: s->plane_a = (static_cast<uint32_t>(d) << 10) & 0x1E000; break;
    case 3: s->window = (static_cast<uint32_t>(d) << 10) & 0x1F800; break;
    case 4: s->plane_b = static_cast<uint32_t>(d & 0xF) << 13; break;
    case 5: s->sprite_table = static_cast<uint32_t>(d) << 9; break;
    case 6: s->sprite_bit16 = (d >> 5) & 1; break;
    case 7: s->bg_color = d & 0x3F; break;
    case 8:
    case 9:
        break;
    case 10: s->hint_int = d; break;
    case 11: {
        static const uint8_t masks[4] = {0x00, 0x07, 0xF8, 0xFF};
        s->vscroll_mode = (d >> 2) & 1;
        s->hscroll_mask = masks[d & 3];
        if (d & 0x08)
            LogMessage("'External interrupt' flag set but is currently unemulated.");
        break;
    }
    case 12: {
        s->h40 = (d & 0x81) != 0;
        s->shadow_hl = (d >> 3) & 1;
        unsigned int interlace = (d >> 1) & 3;
        s->interlace2 = interlace == 3;
        if (interlace == 2)
            LogMessage("Invalid interlace setting '2' used.");
        break;
    }
    case 13: s->hscroll = static_cast<uint32_t>(d & 0x7F) << 10; break;
    case 14:
        s->plane_a_bit16 = d & 1;
        s->plane_b_bit16 = (d & 0x11) == 0x11;
        break;
    case 15: s->increment = d; break;
    case 16: VDP_SetPlaneSize(s, d); break;
    case 17:
        s->window_right = (d >> 7) & 1;
        s->window_h_boundary = d & 0x1F;
        break;
    case 18:
        s->window_bottom = (d >> 7) & 1;
        s->window_v_boundary = static_cast<uint16_t>((d & 0x1F) << (3 + s->interlace2));
        break;
    case 19: s->dma_len = static_cast<uint16_t>((s->dma_len & 0xFF00) | d); break;
    case 20: s->dma_len = static_cast<uint16_t>((s->dma_len & 0x00FF) | (d << 8)); break;
    case 21: s->dma_src_low = static_cast<uint16_t>((s->dma_src_low & 0xFF00) | d); break;
    case 22: s->dma_src_low = static_cast<uint16_t>((s->dma_src_low & 0x00FF) | (d << 8)); break;
    case 23:
        if (d & 0x80) {
            s->dma_src_high = d & 0x3F;
            s->dma_mode = (d & 0x40) ? VDP_DMA_COPY : VDP_DMA_FILL;
        } else {
            s->dma_src_high = d;
            s->dma_mode = VDP_DMA_MEMORY_TO_VDP;
        }
        break;
    case 30:
        VDP_WriteKDebug(s, d, kdebug_callback, kdebug_user_data);
        break;
    default:
        LogMessage("Attempted to set invalid VDP register (0x%X)", r);
        break;
    }
}

static void VDP_RunMemoryToVDP(VDP* vdp, VDP_ColourUpdatedCallback colour_updated, void* colour_user_data,
                               VDP_DMATransferBeginCallback dma_transfer_begin, VDP_ReadCallback read_callback,
                               void* callback_user_data, uint64_t time) {
    VDP_State* s = &vdp->state;
    uint32_t count = s->dma_len ? s->dma_len : 0x10000;
    if (dma_transfer_begin) {
        // VRAM takes a byte per slot, the other memories a word.
        uint32_t size = (s->selected_buffer == VDP_BUFFER_VRAM && !s->vram_128k) ? count * 2 : count;
        dma_transfer_begin(callback_user_data, size);
    }
    for (uint32_t n = 0; n < count; ++n) {
        // The source never carries out of its 128 KB window.
        uint32_t address = (static_cast<uint32_t>(s->dma_src_high) << 17) | (static_cast<uint32_t>(s->dma_src_low) << 1);
        uint16_t word = read_callback ? static_cast<uint16_t>(read_callback(callback_user_data, address, time)) : 0;
        VDP_PushFIFO(s, word);
        WriteAndIncrement(vdp, word, colour_updated, colour_user_data);
        s->dma_src_low = static_cast<uint16_t>(s->dma_src_low + 1);
    }
    s->dma_len = 0;
}

static void VDP_RunCopy(VDP* vdp) {
    VDP_State* s = &vdp->state;
    uint32_t count = s->dma_len ? s->dma_len : 0x10000;
    for (uint32_t n = 0; n < count; ++n) {
        uint8_t byte = s->vram[VDP_ReadIndex(s, s->dma_src_low) ^ 1];
        VDP_StoreVRAMByte(vdp, s->access_addr, byte);
        VDP_AdvanceAddress(s);
        s->dma_src_low = static_cast<uint16_t>(s->dma_src_low + 1);
    }
    s->dma_len = 0;
}

void VDP_WriteControl(VDP* vdp, uint16_t value,
                      VDP_ColourUpdatedCallback colour_updated, void* colour_user_data,
                      VDP_DMATransferBeginCallback dma_transfer_begin, VDP_ReadCallback read_callback,
                      void* callback_user_data,
                      VDP_KDebugCallback kdebug_callback, void* kdebug_user_data,
                      uint64_t time) {
    VDP_State* s = &vdp->state;
    if ((value & 0xC000) == 0x8000 && !s->write_pending) {
        s->selected_buffer = VDP_BUFFER_INVALID;
        unsigned int r = (value >> 8) & 0x1F;
        if (r < 11 || s->mode5)
            VDP_WriteRegister(s, r, static_cast<uint8_t>(value & 0xFF), kdebug_callback, kdebug_user_data);
    } else {
        if (!s->write_pending) {
            s->write_pending = 1;
            s->access_addr = (s->access_addr & ~0x3FFFu) | (value & 0x3FFF);
            s->access_code = static_cast<uint16_t>((s->access_code & ~3u) | (value >> 14));
        } else {
            s->write_pending = 0;
            s->access_addr = (s->access_addr & 0x3FFF) | (static_cast<uint32_t>(value & 7) << 14);
            unsigned int code = (s->access_code & ~0x1Cu) | ((value >> 2) & 0x1C);
            if (s->dma)
                code = (code & ~0x20u) | ((value >> 2) & 0x20);
            s->access_code = static_cast<uint16_t>(code);
        }
        static const uint8_t buffers[8] = {
            VDP_BUFFER_VRAM, VDP_BUFFER_CRAM, VDP_BUFFER_VSRAM, VDP_BUFFER_INVALID,
            VDP_BUFFER_CRAM, VDP_BUFFER_INVALID, VDP_BUFFER_VRAM_8BIT_READ, VDP_BUFFER_INVALID};
        s->selected_buffer = buffers[(s->access_code >> 1) & 7];
    }

    // A DMA request runs at once, except a fill, which waits for its data word.
    if ((s->access_code & 0x20) && s->dma_mode != VDP_DMA_FILL) {
        s->access_code &= ~0x20;
        if (s->dma_mode == VDP_DMA_COPY)
            VDP_RunCopy(vdp);
        else
            VDP_RunMemoryToVDP(vdp, colour_updated, colour_user_data, dma_transfer_begin, read_callback, callback_user_data, time);
    }
}

void VDP_WriteDebugControl(VDP* vdp, uint16_t value) {
    vdp->state.debug_register = (value >> 8) & 0xF;
}

void VDP_WriteDebugData(VDP* vdp, uint16_t value) {
    VDP_State* s = &vdp->state;
    if (s->debug_register != 0)
        return;
    s->debug_layers_off = (value >> 6) & 1;
    s->debug_forced_layer = (value >> 7) & 3;
}

uint16_t VDP_ReadVRAMWord(const VDP_State* state, uint32_t address) {
    uint32_t index = VDP_ReadIndex(state, address);
    if (state->vram_128k) {
        uint8_t b = state->vram[index ^ 1];
        return static_cast<uint16_t>((b << 8) | b);
    }
    return static_cast<uint16_t>((state->vram[index] << 8) | state->vram[index ^ 1]);
}

VDP_TileMetadata VDP_DecomposeTileMetadata(uint16_t word) {
    VDP_TileMetadata m;
    m.tile_index = word & 0x7FF;
    m.palette_line = (word >> 13) & 3;
    m.x_flip = (word >> 11) & 1;
    m.y_flip = (word >> 12) & 1;
    m.priority = (word >> 15) & 1;
    return m;
}

VDP_CachedSprite VDP_GetCachedSprite(const VDP_State* state, unsigned int index) {
    const uint16_t* entry = state->sprite_cache[index & 0x7F];
    VDP_CachedSprite sprite;
    sprite.y = entry[0] & (state->interlace2 ? 0x3FF : 0x1FF);
    sprite.link = entry[1] & 0x7F;
    sprite.width = ((entry[1] >> 10) & 3) + 1;
    sprite.height = ((entry[1] >> 8) & 3) + 1;
    return sprite;
}
