// The picture: colour table, the 320 x 480 ARGB frame buffer painted by the VDP's
// scanline callback, and the interlace display mode.
#include "frontend/frontend.h"

#include <cstring>

uint32_t g_framebuf[FRONTEND_FB_WIDTH * FRONTEND_FB_HEIGHT];
uint32_t g_colour_table[192];
int g_picture_width = 320;
int g_picture_height = 224;
static int s_interlace_mode = 0;  // 0 tv, 1 raw

void colour_updated_cb(void*, unsigned int index, unsigned int colour)
{
    if (index > 191) return;
    // 0000BBB0GGG0RRR0: each three-bit channel becomes 0..252 in steps of 36.
    uint32_t r = (colour >> 1) & 7;
    uint32_t g = (colour >> 5) & 7;
    uint32_t b = (colour >> 9) & 7;
    g_colour_table[index] = 0xFF000000u + ((r * 36) << 16) + ((g * 36) << 8) + b * 36;
}

void scanline_rendered_cb(void*, unsigned int line, const uint8_t* pixels, unsigned int left,
                          unsigned int right, unsigned int width, unsigned int height)
{
    g_picture_width = (int)width;
    g_picture_height = (int)height;
    if (line > 479 || !pixels) return;
    if (right > FRONTEND_FB_WIDTH) right = FRONTEND_FB_WIDTH;
    uint32_t* row = g_framebuf + line * FRONTEND_FB_WIDTH;
    for (unsigned int x = left; x < right; x++) {
        uint8_t index = pixels[x];
        row[x] = index < 192 ? g_colour_table[index] : 0xFF000000u;
    }
}

void video_colours_from_cram(const uint16_t* cram)
{
    // The VDP reports colours only as CRAM is written, so a machine state loaded from a
    // file brings colours the table has never seen: announce all 64 in their normal,
    // shadowed and highlighted forms, as the VDP does on a CRAM write.
    for (unsigned int i = 0; i < 64; i++) {
        unsigned int c = cram[i] & 0x0EEE;
        colour_updated_cb(nullptr, i, c);
        colour_updated_cb(nullptr, i + 64, c >> 1);
        colour_updated_cb(nullptr, i + 128, (c >> 1) | 0x888);
    }
}

void set_interlace_display_mode(const char* text)
{
    if (!text || !text[0]) return;
    if (!strcmp(text, "tv") || !strcmp(text, "original") || !strcmp(text, "squash")) {
        s_interlace_mode = 0;
    } else if (!strcmp(text, "raw") || !strcmp(text, "full") || !strcmp(text, "expanded")) {
        s_interlace_mode = 1;
    } else {
        fprintf(stderr, "[display] unknown interlace_display=%s (use tv|raw); using tv\n", text);
        s_interlace_mode = 0;
    }
}

int video_interlace_mode(void) { return s_interlace_mode; }

void video_logical_size(int* w, int* h)
{
    *w = g_picture_width;
    if (g_picture_height < 241 || s_interlace_mode == 1)
        *h = g_picture_height;
    else
        *h = (g_picture_height + 1) / 2;
}

// The hash runs over the rows in order, so the hash after a row depends on every row
// above it. The last hashed picture and the hash after each of its rows are kept: a frame
// is hashed again only from its first row that differs, and an unchanged picture costs
// one comparison. The value is that of hashing every row.
static uint32_t s_hashed[FRONTEND_FB_WIDTH * FRONTEND_FB_HEIGHT];
static uint64_t s_hash_after[FRONTEND_FB_HEIGHT + 1];  // [y]: the hash before row y
static int s_hashed_width = -1;
static int s_hashed_rows;

uint64_t video_picture_hash(void)
{
    int w = g_picture_width, h = g_picture_height;
    if (w > FRONTEND_FB_WIDTH) w = FRONTEND_FB_WIDTH;
    if (h > FRONTEND_FB_HEIGHT) h = FRONTEND_FB_HEIGHT;
    if (w < 0) w = 0;
    if (h < 0) h = 0;
    if (w != s_hashed_width) {
        s_hashed_width = w;
        s_hashed_rows = 0;
    }
    const size_t row_bytes = (size_t)w * 4;
    s_hash_after[0] = 0xCBF29CE484222325ull;
    int y = 0;
    const int known = s_hashed_rows < h ? s_hashed_rows : h;
    while (y < known &&
           memcmp(g_framebuf + y * FRONTEND_FB_WIDTH, s_hashed + y * FRONTEND_FB_WIDTH, row_bytes) == 0)
        y++;
    if (y < h) {
        uint64_t hash = s_hash_after[y];
        for (; y < h; y++) {
            const uint32_t* row = g_framebuf + y * FRONTEND_FB_WIDTH;
            hash = frontend_fnv1a((const uint8_t*)row, row_bytes, hash);
            memcpy(s_hashed + y * FRONTEND_FB_WIDTH, row, row_bytes);
            s_hash_after[y + 1] = hash;
        }
        s_hashed_rows = h;  // rows below were chained to rows that changed
    }
    return s_hash_after[h];
}

uint64_t frontend_fnv1a(const uint8_t* data, size_t length, uint64_t hash)
{
    for (size_t i = 0; i < length; i++) {
        hash ^= data[i];
        hash *= 0x100000001B3ull;
    }
    return hash;
}
