// Video output: colour conversion, painting spans into the frame buffer, logical size.
#include "frontend/frontend.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(Video, ColourConversion)
{
    struct row { uint32_t index, colour, expect; };
    const row rows[] = {
        {0, 0x0EEE, 0xFFFCFCFCu},
        {1, 0x0000, 0xFF000000u},
        {2, 0x000E, 0xFFFC0000u},  // red only
        {3, 0x00E0, 0xFF00FC00u},  // green only
        {4, 0x0E00, 0xFF0000FCu},  // blue only
        {191, 0x0246, 0xFF6C4824u},
        {70, 0x0F0F, 0xFF0000FCu | 0x00FC0000u},  // unused bits 0, 4, 8, 12 ignored
    };
    for (const row& r : rows) {
        colour_updated_cb(nullptr, r.index, r.colour);
        EXPECT_EQ(g_colour_table[r.index], r.expect) << r.index;
    }
    uint32_t before = g_colour_table[191];
    colour_updated_cb(nullptr, 192, 0x0EEE);
    colour_updated_cb(nullptr, 1000, 0x0EEE);
    EXPECT_EQ(g_colour_table[191], before);
}

TEST(Video, SpansPaintOnlyTheirColumns)
{
    for (uint32_t i = 0; i < 192; i++) g_colour_table[i] = 0xFF000000u | i;
    uint8_t line[352];
    for (int x = 0; x < 352; x++) line[x] = (uint8_t)(x % 192);
    const uint32_t marker = 0x12345678;
    struct row { uint32_t line, left, right, width, height; int first, last; };
    const row rows[] = {
        {10, 160, 320, 320, 224, 160, 319},
        {11, 0, 352, 320, 224, 0, 319},        // wider than 320: cut at 320
        {12, 320, 340, 320, 224, -1, -1},     // starts beyond the buffer: nothing
        {479, 0, 256, 256, 480, 0, 255},
        {480, 0, 320, 320, 480, -1, -1},      // beyond the buffer's rows
    };
    for (const row& r : rows) {
        uint32_t y = r.line < 480 ? r.line : 479;
        for (int x = 0; x < 320; x++) g_framebuf[y * 320 + x] = marker;
        scanline_rendered_cb(nullptr, r.line, line, r.left, r.right, r.width, r.height);
        EXPECT_EQ(g_picture_width, (int)r.width);
        EXPECT_EQ(g_picture_height, (int)r.height);
        for (int x = 0; x < 320; x++) {
            bool painted = r.first >= 0 && x >= r.first && x <= r.last;
            uint32_t expect = painted ? (0xFF000000u | (uint32_t)(x % 192)) : marker;
            ASSERT_EQ(g_framebuf[y * 320 + x], expect) << "line " << r.line << " x " << x;
        }
    }
}

TEST(Video, InterlaceModesAndLogicalSize)
{
    struct row { const char* mode; int height; int width; int expect_w, expect_h; };
    const row rows[] = {
        {"tv", 448, 320, 320, 224},
        {"raw", 448, 320, 320, 448},
        {"squash", 480, 320, 320, 240},
        {"expanded", 480, 320, 320, 480},
        {"original", 240, 256, 256, 240},
        {"full", 224, 320, 320, 224},
        {"tv", 241, 320, 320, 121},
    };
    for (const row& r : rows) {
        set_interlace_display_mode(r.mode);
        uint8_t px[320] = {0};
        scanline_rendered_cb(nullptr, 0, px, 0, 0, (uint32_t)r.width, (uint32_t)r.height);
        int w, h;
        video_logical_size(&w, &h);
        EXPECT_EQ(w, r.expect_w) << r.mode;
        EXPECT_EQ(h, r.expect_h) << r.mode << " " << r.height;
    }
    set_interlace_display_mode("raw");
    set_interlace_display_mode("");  // empty: unchanged
    EXPECT_EQ(video_interlace_mode(), 1);
    set_interlace_display_mode("sideways");  // unknown: tv
    EXPECT_EQ(video_interlace_mode(), 0);
}

TEST(Video, PictureHashCoversOnlyThePicture)
{
    uint8_t px[320] = {0};
    scanline_rendered_cb(nullptr, 0, px, 0, 0, 256, 224);
    for (int i = 0; i < 320 * 480; i++) g_framebuf[i] = (uint32_t)i * 2654435761u;
    uint64_t h = video_picture_hash();
    // FNV-1a computed independently over the 256 x 224 picture.
    uint64_t ref = 0xCBF29CE484222325ull;
    for (int y = 0; y < 224; y++)
        for (int x = 0; x < 256; x++)
            for (int b = 0; b < 4; b++) {
                ref ^= (uint8_t)(g_framebuf[y * 320 + x] >> (8 * b));
                ref *= 0x100000001B3ull;
            }
    EXPECT_EQ(h, ref);
    g_framebuf[300] ^= 1;        // outside the 256-wide picture
    g_framebuf[224 * 320] ^= 1;  // below it
    EXPECT_EQ(video_picture_hash(), h);
    g_framebuf[255] ^= 1;
    EXPECT_NE(video_picture_hash(), h);
}

// The hash of a sequence of pictures (frames that change a few rows, none, every row; the
// size growing, shrinking and changing width; interlaced heights) equals FNV-1a over every
// row of each picture from the top, however much of the previous picture it reuses.
TEST(Video, PictureHashOfEachFrameEqualsHashingEveryRow)
{
    std::mt19937 rng(7);
    uint8_t px[320] = {0};
    for (int i = 0; i < 320 * 480; i++) g_framebuf[i] = 0xFF000000u | (uint32_t)(i * 2654435761u);
    struct frame {
        int width, height, changed_rows;  // changed_rows: -1 every row
    } frames[] = {
        {320, 224, 0}, {320, 224, 0}, {320, 224, 1}, {320, 224, 3}, {320, 224, -1}, {320, 240, 0},
        {320, 224, 0}, {320, 240, 0}, {256, 224, 0}, {256, 224, 2}, {320, 448, 1}, {320, 480, 0},
        {320, 224, 0}, {320, 224, 1}, {320, 0, 0},   {320, 224, 0}, {320, 1, 1},   {320, 224, 0},
    };
    for (const frame& f : frames) {
        for (int n = 0; n < (f.changed_rows < 0 ? 480 : f.changed_rows); n++) {
            int y = f.changed_rows < 0 ? n : (int)(rng() % (unsigned)(f.height > 0 ? f.height : 1));
            g_framebuf[y * 320 + (int)(rng() % (unsigned)f.width)] ^= 1u << (rng() % 24);
        }
        scanline_rendered_cb(nullptr, 0, px, 0, 0, (unsigned)f.width, (unsigned)f.height);
        uint64_t ref = 0xCBF29CE484222325ull;
        for (int y = 0; y < f.height; y++)
            ref = frontend_fnv1a((const uint8_t*)(g_framebuf + y * 320), (size_t)f.width * 4, ref);
        EXPECT_EQ(video_picture_hash(), ref) << f.width << "x" << f.height;
    }
}

}  // namespace
