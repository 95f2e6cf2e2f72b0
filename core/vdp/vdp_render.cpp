// VDP scanline renderer: background, plane B, plane A or the window, and the sprites,
// combined line by line into palette indexes (0-63 normal, +64 shadowed, +128
// highlighted) through three constant lookup tables.
#include "core/vdp/vdp.h"
#include "core/vdp/vdp_internal.h"

#include <cstring>

// A blit table maps [upper layer pixel P*64 + L*16 + C][lower plane-line byte] to the new
// plane-line byte. Plane-line bytes: bits 0-5 colour index, bit 6 priority of the pixel
// shown, bit 7 set once any priority layer pixel (even transparent) covered the position.
typedef uint8_t VDP_BlitTable[128][256];

enum { BLIT_LAYER = 0, BLIT_SHADOW_HIGHLIGHT = 1, BLIT_FORCED_LAYER = 2 };
static VDP_BlitTable s_blit_lookup[3];

// The plane line holds 32 tile pairs with 16 spare pixels on either side for the fine
// scroll; sprite-line pixel N + 31 lies under plane-line pixel N.
enum {
    PLANE_LINE_PAD = 16,
    PLANE_LINE_PIXELS = 512,
    PLANE_LINE_SIZE = PLANE_LINE_PAD + PLANE_LINE_PIXELS + PLANE_LINE_PAD,
    SPRITE_LINE_SIZE = 574,
    SPRITE_LINE_OFFSET = 31,
    MAX_PAIRS = 32
};

void VDP_Constant_Initialise(void) {
    for (unsigned int i = 0; i < 128; ++i) {
        unsigned int p = i >> 6;
        unsigned int c = i & 0xF;
        for (unsigned int j = 0; j < 256; ++j) {
            bool lower_opaque_priority = (j & 0x40) && (j & 0xF);

            // Layer over layer.
            unsigned int t0;
            if (c == 0)
                t0 = j | (p << 7);
            else if (p)
                t0 = i | 0x80;
            else if (lower_opaque_priority)
                t0 = j;
            else
                t0 = (i & 0x3F) | (j & 0x80);
            s_blit_lookup[BLIT_LAYER][i][j] = static_cast<uint8_t>(t0);

            // Sprite over the planes with shadow/highlight: colour + 64 x state.
            bool shadowed = !(j & 0x80);
            bool in_front = c != 0 && (p || !lower_opaque_priority);
            unsigned int colour, state;
            if (in_front && (i & 0x3F) == 0x3E) {
                colour = j & 0x3F;
                state = shadowed ? 0 : 2;
            } else if (in_front && (i & 0x3F) == 0x3F) {
                colour = j & 0x3F;
                state = 1;
            } else if (in_front) {
                colour = i & 0x3F;
                state = (p || c == 14) ? 0 : (shadowed ? 1 : 0);
            } else {
                colour = j & 0x3F;
                state = shadowed ? 1 : 0;
            }
            s_blit_lookup[BLIT_SHADOW_HIGHLIGHT][i][j] = static_cast<uint8_t>(colour + 64 * state);

            // Debug forced layer.
            s_blit_lookup[BLIT_FORCED_LAYER][i][j] = static_cast<uint8_t>(j & (i | 0xC0));
        }
    }
}

void VDP_BeginScanline(VDP* vdp) {
    vdp->state.vsram_latch[0] = vdp->state.vsram[0];
    vdp->state.vsram_latch[1] = vdp->state.vsram[1];
}

// Renderer fetches use the same address mapping as the ports.
static inline uint8_t VDP_FetchByte(const VDP_State* s, uint32_t address) {
    return s->vram_128k ? s->vram[VDP_MapAddress128K(address) ^ 1] : s->vram[address & 0xFFFF];
}

static inline unsigned int VDP_FetchWord(const VDP_State* s, uint32_t address) {
    return (VDP_FetchByte(s, address) << 8) | VDP_FetchByte(s, address ^ 1);
}

// One 8-pixel pattern row (4 bytes at a multiple of 4), first pixel in the top nibble.
[[gnu::always_inline]] static inline uint32_t VDP_FetchPatternRow(const VDP_State* s, uint32_t address) {
    if (!s->vram_128k) {
        const uint8_t* p = &s->vram[address & 0xFFFC];
        return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
               (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
    }
    return (static_cast<uint32_t>(VDP_FetchByte(s, address)) << 24) |
           (static_cast<uint32_t>(VDP_FetchByte(s, address + 1)) << 16) |
           (static_cast<uint32_t>(VDP_FetchByte(s, address + 2)) << 8) |
           static_cast<uint32_t>(VDP_FetchByte(s, address + 3));
}

// Eight pixels of one layer through a blit table row; `bits` holds them leftmost first.
static inline void VDP_BlitEight(uint8_t* __restrict out, const uint8_t (*__restrict row)[256], uint32_t bits) {
    uint8_t o0 = out[0], o1 = out[1], o2 = out[2], o3 = out[3], o4 = out[4], o5 = out[5], o6 = out[6], o7 = out[7];
    out[0] = row[bits >> 28][o0];
    out[1] = row[(bits >> 24) & 0xF][o1];
    out[2] = row[(bits >> 20) & 0xF][o2];
    out[3] = row[(bits >> 16) & 0xF][o3];
    out[4] = row[(bits >> 12) & 0xF][o4];
    out[5] = row[(bits >> 8) & 0xF][o5];
    out[6] = row[(bits >> 4) & 0xF][o6];
    out[7] = row[bits & 0xF][o7];
}

// Reverses the order of the eight pixels of a pattern row (horizontal flip).
static inline uint32_t VDP_FlipPatternRow(uint32_t bits) {
    bits = ((bits & 0x0F0F0F0F) << 4) | ((bits >> 4) & 0x0F0F0F0F);
    bits = ((bits & 0x00FF00FF) << 8) | ((bits >> 8) & 0x00FF00FF);
    return (bits << 16) | (bits >> 16);
}

// Two adjacent cells of a name-table row: 16 pixels into the plane line at `out`.
static void RenderTilePair(const VDP_State* s, unsigned int y, uint32_t entry, uint32_t bit16, uint8_t* out,
                           const VDP_BlitTable& table) {
    unsigned int tile_shift = 3 + s->interlace2;
    unsigned int row_mask = (8u << s->interlace2) - 1;
    // A transparent low-priority row leaves a layer-over-layer line unchanged.
    bool skip_clear = &table == &s_blit_lookup[BLIT_LAYER];
    for (unsigned int cell = 0; cell < 2; ++cell, out += 8) {
        unsigned int word = VDP_FetchWord(s, entry + 2 * cell);
        unsigned int r = y & row_mask;
        if (word & 0x1000)
            r ^= row_mask;
        uint32_t bits = VDP_FetchPatternRow(s, (((word & 0x7FF) << tile_shift) + r) * 4 + bit16);
        if (bits == 0 && !(word & 0x8000) && skip_clear)
            continue;
        if (word & 0x0800)
            bits = VDP_FlipPatternRow(bits);
        VDP_BlitEight(out, &table[((word >> 15) << 6) | (((word >> 13) & 3) << 4)], bits);
    }
}

// Plane A (0) or B (1) over tile pairs [first, end) of picture line `line`.
static void RenderScrollPlane(const VDP* vdp, int first, int end, unsigned int line, uint8_t* plane_line,
                              const VDP_BlitTable& table, unsigned int plane) {
    const VDP_State* s = &vdp->state;
    if (plane == 0 ? vdp->plane_a_disabled : vdp->plane_b_disabled)
        return;
    if (first > end || first > MAX_PAIRS)
        return;
    unsigned int extra = VDP_ExtraTiles(vdp);
    int q_pad = static_cast<int>((8 * extra + 8) & 0xFF0);
    unsigned int tile_shift = 3 + s->interlace2;

    unsigned int scroll = VDP_FetchWord(s, s->hscroll + 4 * ((line >> s->interlace2) & s->hscroll_mask) + 2 * plane);
    int fine = static_cast<int>(scroll & 0xF);
    int coarse = (q_pad + static_cast<int>(scroll)) >> 4;

    uint32_t base = plane == 0 ? s->plane_a : s->plane_b;
    uint32_t bit16 = (plane == 0 ? s->plane_a_bit16 : s->plane_b_bit16) ? 0x10000 : 0;
    int column_mask = (1 << s->plane_w_shift) - 1;
    int column_skew = static_cast<int>((extra + 1) & 0x3E);

    // One extra pair before the range so the fine scroll leaves no gap.
    uint8_t* out = plane_line + first * 16 + fine - 16;
    int last = end < MAX_PAIRS ? end : MAX_PAIRS;
    if (last < first)
        last = first;
    for (int p = first - 1; p < last; ++p, out += 16) {
        unsigned int vscroll = s->vscroll_mode ? s->vsram[((2 * p - column_skew) & 0x3E) | static_cast<int>(plane)]
                                               : s->vsram_latch[plane];
        unsigned int y = line + vscroll;
        unsigned int row = (y >> tile_shift) & s->plane_h_mask;
        // The leading pair of a range that starts inside the line repeats the range's first pair.
        int q = (p == first - 1 && first != 0) ? first : p;
        int column = ((q - coarse) * 2) & column_mask;
        RenderTilePair(s, y, base + ((row << s->plane_w_shift) + column) * 2, bit16, out, table);
    }
}

static void VDP_RebuildSpriteRowCache(VDP* vdp) {
    VDP_State* s = &vdp->state;
    s->sprite_row_cache_dirty = 0;
    for (unsigned int r = 0; r < VDP_SPRITE_ROWS; ++r)
        s->sprite_row_cache[r].count = 0;

    unsigned int tile_shift = 3 + s->interlace2;
    unsigned int top = 128u << s->interlace2;
    unsigned int bottom = top + ((s->v30 ? 30u : 28u) << tile_shift);
    unsigned int y_mask = s->interlace2 ? 0x3FF : 0x1FF;
    unsigned int pair_count = VDP_PairCount(vdp);
    unsigned int sprite_count = 4 * pair_count;

    unsigned int index = 0;
    for (unsigned int n = 0; n < sprite_count; ++n) {
        unsigned int y = s->sprite_cache[index][0] & y_mask;
        unsigned int size = s->sprite_cache[index][1] >> 8;
        unsigned int h = (size & 3) + 1;
        unsigned int w = ((size >> 2) & 3) + 1;
        unsigned int from = y > top ? y : top;
        unsigned int to = y + (h << tile_shift);
        if (to > bottom)
            to = bottom;
        for (unsigned int yy = from; yy < to; ++yy) {
            VDP_SpriteRow* row = &s->sprite_row_cache[yy - top];
            if (row->count >= pair_count)
                continue;
            VDP_SpriteRowEntry* e = &row->entries[row->count++];
            e->index = static_cast<uint8_t>(index);
            e->line = static_cast<uint8_t>((yy - y) & 0xFF);
            e->width = static_cast<uint8_t>(w);
            e->height = static_cast<uint8_t>(h);
        }
        unsigned int link = s->sprite_cache[index][1] & 0x7F;
        if (link == 0 || link >= sprite_count)
            break;
        index = link;
    }
}

// Draws the sprites of one line into the sprite line, front-most first; keeps the
// per-line pixel budget and the X = 0 masking.
static void VDP_DrawSprites(VDP* vdp, unsigned int line, uint8_t* sprite_line) {
    VDP_State* s = &vdp->state;
    if (line >= VDP_SPRITE_ROWS)
        return;
    const VDP_SpriteRow* row = &s->sprite_row_cache[line];
    unsigned int pair_count = VDP_PairCount(vdp);
    int q_pad = static_cast<int>((8 * VDP_ExtraTiles(vdp) + 8) & 0xFF0);
    unsigned int tile_shift = 3 + s->interlace2;
    unsigned int row_mask = (8u << s->interlace2) - 1;
    uint32_t table = VDP_SpriteTableBase(s);
    uint32_t bit16 = s->sprite_bit16 ? 0x10000 : 0;
    int right_edge = 128 + static_cast<int>(pair_count) * 16;

    int budget = static_cast<int>(pair_count) * 16;
    bool masked = false;
    unsigned int count = row->count < pair_count ? row->count : pair_count;
    for (unsigned int i = 0; i < count; ++i) {
        const VDP_SpriteRowEntry* e = &row->entries[i];
        uint32_t entry = table + e->index * 8u;
        int x = static_cast<int>(VDP_FetchWord(s, entry + 6) & 0x1FF);
        int xp = x + q_pad;
        if (x != 0)
            s->sprite_mask_flag = 1;
        else if (s->sprite_mask_flag)
            masked = true;

        int width_px = 8 * e->width;
        if (masked || xp + width_px <= 128 || xp >= right_edge) {
            budget -= width_px;
            if (budget <= 0)
                return;  // out of budget: the mask flag carries to the next line
            continue;
        }

        unsigned int attr = VDP_FetchWord(s, entry + 4);
        unsigned int pixel_base = ((attr >> 15) << 6) | (((attr >> 13) & 3) << 4);
        bool hflip = attr & 0x0800;
        unsigned int sl = e->line;
        if (attr & 0x1000)
            sl = (static_cast<unsigned int>(e->height) << tile_shift) - 1 - sl;
        unsigned int first_tile = (attr & 0x7FF) + (sl >> tile_shift);
        unsigned int tile_row = sl & row_mask;
        uint8_t* dst = sprite_line + (xp - 97);
        for (unsigned int j = 0; j < e->width; ++j, dst += 8) {
            unsigned int k = hflip ? e->width - 1 - j : j;
            uint32_t bits = VDP_FetchPatternRow(s, (((first_tile + k * e->height) << tile_shift) + tile_row) * 4 + bit16);
            if (hflip)
                bits = VDP_FlipPatternRow(bits);
            if (budget > 8) {
                // Whole column within the budget.
                for (unsigned int px = 0; px < 8; ++px, bits <<= 4) {
                    uint8_t d = dst[px];
                    dst[px] = (d & 0xF) ? d : static_cast<uint8_t>(pixel_base | (bits >> 28));
                }
                budget -= 8;
                continue;
            }
            for (unsigned int px = 0; px < 8; ++px, bits <<= 4) {
                uint8_t d = dst[px];
                dst[px] = (d & 0xF) ? d : static_cast<uint8_t>(pixel_base | (bits >> 28));
                if (--budget == 0)
                    return;
            }
        }
    }
    s->sprite_mask_flag = 0;
}

static void VDP_MergeSprites(uint8_t* plane_line, const uint8_t* sprite_line, int first, int end,
                             const VDP_BlitTable& table, uint8_t result_mask) {
    int from = first * 16;
    int to = (end < MAX_PAIRS ? end : MAX_PAIRS) * 16;
    for (int n = from; n < to; ++n)
        plane_line[n] = table[sprite_line[n + SPRITE_LINE_OFFSET]][plane_line[n]] & result_mask;
}

struct VDP_LineGeometry {
    int pair_count;
    int width;    // W
    int height;   // H
    int offset;   // O: plane-line pixel of the first visible pixel
};

// Plane A or the window over one side of the horizontal window split, then the sprites
// over it; reports the finished span.
static void RenderForegroundAndSpritePlanes(VDP* vdp, unsigned int line, uint8_t* plane_line, const uint8_t* sprite_line,
                                            unsigned int side, const VDP_LineGeometry* g,
                                            VDP_ScanlineRenderedCallback scanline_rendered, void* user_data) {
    const VDP_State* s = &vdp->state;
    unsigned int extra = VDP_ExtraTiles(vdp);
    int boundary = s->window_h_boundary ? static_cast<int>(s->window_h_boundary + ((extra + 1) >> 1)) : 0;
    bool in_band = (line < s->window_v_boundary) != (s->window_bottom != 0);

    int first, end;
    if (in_band) {
        if (side != 1)
            return;
        first = 0;
        end = g->pair_count;
    } else if (side == s->window_right) {
        first = boundary;
        end = g->pair_count;
    } else {
        first = 0;
        end = boundary;
    }
    if (first == end)
        return;

    if (s->display) {
        if (!s->debug_layers_off) {
            if (side == 1 && !vdp->window_disabled) {
                unsigned int tile_shift = 3 + s->interlace2;
                unsigned int cells = s->h40 ? 64 : 32;
                uint32_t row_base = s->window + (line >> tile_shift) * cells * 2;
                uint32_t bit16 = s->plane_a_bit16 ? 0x10000 : 0;
                unsigned int column = static_cast<unsigned int>(2 * first - static_cast<int>((extra + 1) & 0x1FE)) & (cells - 1);
                int last = end < MAX_PAIRS ? end : MAX_PAIRS;
                for (int p = first; p < last; ++p, column = (column + 2) & (cells - 1))
                    RenderTilePair(s, line, row_base + column * 2, bit16, plane_line + p * 16, s_blit_lookup[BLIT_LAYER]);
            } else {
                RenderScrollPlane(vdp, first, end, line, plane_line, s_blit_lookup[BLIT_LAYER], 0);
            }
            if (s->shadow_hl)
                VDP_MergeSprites(plane_line, sprite_line, first, end, s_blit_lookup[BLIT_SHADOW_HIGHLIGHT], 0xFF);
            else
                VDP_MergeSprites(plane_line, sprite_line, first, end, s_blit_lookup[BLIT_LAYER], 0x3F);
        }
        switch (s->debug_forced_layer) {
        case 3: RenderScrollPlane(vdp, first, end, line, plane_line, s_blit_lookup[BLIT_FORCED_LAYER], 1); break;
        case 2: RenderScrollPlane(vdp, first, end, line, plane_line, s_blit_lookup[BLIT_FORCED_LAYER], 0); break;
        case 1: VDP_MergeSprites(plane_line, sprite_line, first, end, s_blit_lookup[BLIT_FORCED_LAYER], 0xFF); break;
        default: break;
        }
    }

    if (scanline_rendered) {
        int left = first * 16 - g->offset;
        int right = end * 16 - g->offset;
        left = left < 0 ? 0 : (left > g->width ? g->width : left);
        right = right < 0 ? 0 : (right > g->width ? g->width : right);
        scanline_rendered(user_data, line, plane_line + g->offset, static_cast<unsigned int>(left),
                          static_cast<unsigned int>(right), static_cast<unsigned int>(g->width),
                          static_cast<unsigned int>(g->height));
    }
}

void VDP_EndScanline(VDP* vdp, unsigned int line, VDP_ScanlineRenderedCallback scanline_rendered, void* user_data) {
    VDP_State* s = &vdp->state;
    if (s->sprite_row_cache_dirty)
        VDP_RebuildSpriteRowCache(vdp);

    unsigned int extra = VDP_ExtraTiles(vdp);
    VDP_LineGeometry g;
    g.pair_count = static_cast<int>(VDP_PairCount(vdp));
    g.width = (s->h40 ? 320 : 256) + 16 * static_cast<int>(extra);
    g.height = (s->v30 ? 240 : 224) << s->interlace2;
    g.offset = ((static_cast<int>((16 * extra + 16) & 0x1FE0)) - 16 * static_cast<int>(extra)) / 2;

    uint8_t sprite_line[SPRITE_LINE_SIZE];
    std::memset(sprite_line, 0, sizeof(sprite_line));
    if (!vdp->sprites_disabled)
        VDP_DrawSprites(vdp, line, sprite_line);

    uint8_t plane_buffer[PLANE_LINE_SIZE];
    std::memset(plane_buffer, s->debug_forced_layer ? 0x3F : s->bg_color, sizeof(plane_buffer));
    uint8_t* plane_line = plane_buffer + PLANE_LINE_PAD;

    if (s->display && !s->debug_layers_off)
        RenderScrollPlane(vdp, 0, g.pair_count, line, plane_line, s_blit_lookup[BLIT_LAYER], 1);

    RenderForegroundAndSpritePlanes(vdp, line, plane_line, sprite_line, 1, &g, scanline_rendered, user_data);
    RenderForegroundAndSpritePlanes(vdp, line, plane_line, sprite_line, 0, &g, scanline_rendered, user_data);
}
