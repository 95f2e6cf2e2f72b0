// PNG writer: file layout, stored deflate blocks, checksums, refused sizes and failures.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_test_util.h"

#include <gtest/gtest.h>

namespace {

struct parsed_png {
    uint32_t width = 0, height = 0;
    uint32_t idat_length = 0;
    std::vector<uint32_t> block_lengths;
    std::vector<int> block_final;
    std::vector<uint8_t> raw;
    uint32_t adler = 0;
    bool crcs_ok = true;
    uint32_t iend_crc = 0;
    uint16_t zlib_header = 0;
    std::vector<std::string> chunks;  // the chunk types in file order
    size_t end = 0;                   // where the last chunk ends
};

parsed_png parse(const std::vector<uint8_t>& f)
{
    parsed_png p;
    size_t pos = 8;
    while (pos + 12 <= f.size()) {
        uint32_t len = fe_be32(&f[pos]);
        std::string type(f.begin() + pos + 4, f.begin() + pos + 8);
        const uint8_t* body = &f[pos + 8];
        uint32_t crc = fe_be32(&f[pos + 8 + len]);
        if (png_crc32(&f[pos + 4], 4 + len, 0) != crc) p.crcs_ok = false;
        p.chunks.push_back(type);
        if (type == "IHDR") {
            p.width = fe_be32(body);
            p.height = fe_be32(body + 4);
        } else if (type == "IDAT") {
            p.idat_length = len;
            p.zlib_header = (uint16_t)(body[0] << 8 | body[1]);
            size_t q = 2;
            for (;;) {
                int final = body[q];
                uint16_t bl = (uint16_t)(body[q + 1] | body[q + 2] << 8);
                uint16_t nl = (uint16_t)(body[q + 3] | body[q + 4] << 8);
                EXPECT_EQ(bl ^ 0xFFFF, nl);
                p.block_lengths.push_back(bl);
                p.block_final.push_back(final);
                p.raw.insert(p.raw.end(), body + q + 5, body + q + 5 + bl);
                q += 5 + bl;
                if (final) break;
            }
            p.adler = fe_be32(body + q);
        } else if (type == "IEND") {
            p.iend_crc = crc;
        }
        pos += 12 + len;
    }
    p.end = pos;
    return p;
}

TEST(PngWriter, ChecksumsMatchPublishedValues)
{
    const uint8_t check[] = "123456789";
    EXPECT_EQ(png_crc32(check, 9, 0), 0xCBF43926u);
    const uint8_t wiki[] = "Wikipedia";
    EXPECT_EQ(png_adler32(wiki, 9), 0x11E60398u);
    const uint8_t iend[] = "IEND";
    EXPECT_EQ(png_crc32(iend, 4, 0), 0xAE426082u);
    // Long runs of 0xFF exercise the deferred modulo of the Adler sums.
    std::vector<uint8_t> ff(100000, 0xFF);
    uint32_t a = 1, b = 0;
    for (uint8_t x : ff) { a = (a + x) % 65521; b = (b + a) % 65521; }
    EXPECT_EQ(png_adler32(ff.data(), ff.size()), (b << 16) | a);
}

TEST(PngWriter, LayoutAndBlocksBySize)
{
    // A pattern with distinct red, green and blue in every pixel.
    static uint32_t pixels[320 * 480];
    for (int i = 0; i < 320 * 480; i++)
        pixels[i] = 0xFF000000u | (uint32_t)(i * 7 & 0xFF) << 16 | (uint32_t)(i * 13 & 0xFF) << 8 | (uint32_t)(i & 0xFF);

    struct row { int w, h; std::vector<uint32_t> blocks; uint32_t idat; };
    const row rows[] = {
        {320, 224, {65535, 65535, 65535, 18659}, 215290},
        {1, 1, {4}, 2 + 5 + 4 + 4},
        {5, 4369, {}, 0},   // height too large: refused
        {256, 1, {769}, 2 + 5 + 769 + 4},
        {320, 480, {}, 0},  // filled in below
    };
    std::string dir = fe_scratch_dir("png");
    for (const row& r : rows) {
        std::string path = dir + "p.png";
        remove(path.c_str());
        int rc = png_write_pixels(path.c_str(), pixels, 320, r.w, r.h);
        if (r.h > 480) {
            EXPECT_EQ(rc, -1);
            EXPECT_FALSE(fe_exists(path));
            continue;
        }
        ASSERT_EQ(rc, 0) << r.w << "x" << r.h;
        std::vector<uint8_t> f = fe_read_file(path);
        const uint8_t sig[8] = {137, 80, 78, 71, 13, 10, 26, 10};
        ASSERT_TRUE(std::equal(sig, sig + 8, f.begin()));
        parsed_png p = parse(f);
        EXPECT_TRUE(p.crcs_ok);
        // Exactly the three chunks and nothing after them; a zlib stream without a dictionary.
        EXPECT_EQ(p.chunks, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
        EXPECT_EQ(p.end, f.size());
        EXPECT_EQ(p.zlib_header, 0x7801);
        EXPECT_EQ(p.width, (uint32_t)r.w);
        EXPECT_EQ(p.height, (uint32_t)r.h);
        EXPECT_EQ(p.iend_crc, 0xAE426082u);
        size_t raw_size = (size_t)(3 * r.w + 1) * r.h;
        ASSERT_EQ(p.raw.size(), raw_size);
        if (!r.blocks.empty()) {
            EXPECT_EQ(p.block_lengths, r.blocks);
            EXPECT_EQ(p.idat_length, r.idat);
        }
        for (size_t k = 0; k < p.block_final.size(); k++)
            EXPECT_EQ(p.block_final[k], k + 1 == p.block_final.size() ? 1 : 0);
        EXPECT_EQ(p.adler, png_adler32(p.raw.data(), p.raw.size()));
        // Every row: filter 0 then R, G, B of the source pixels, alpha dropped.
        bool same = true;
        for (int y = 0; y < r.h && same; y++) {
            const uint8_t* rowp = &p.raw[(size_t)y * (3 * r.w + 1)];
            if (rowp[0] != 0) same = false;
            for (int x = 0; x < r.w; x++) {
                uint32_t c = pixels[y * 320 + x];
                if (rowp[1 + 3 * x] != (uint8_t)(c >> 16) || rowp[2 + 3 * x] != (uint8_t)(c >> 8) ||
                    rowp[3 + 3 * x] != (uint8_t)c)
                    same = false;
            }
        }
        EXPECT_TRUE(same) << r.w << "x" << r.h;
    }
}

TEST(PngWriter, BlockBoundary)
{
    // No picture within 320 x 480 has a raw image of exactly 65535 bytes, so the block
    // boundary is checked on both sides: 68 rows (65348 bytes) and 69 rows (66309 bytes).
    static uint32_t pixels[320 * 480];
    std::string dir = fe_scratch_dir("png1");
    std::string path = dir + "b.png";
    ASSERT_EQ(png_write_pixels(path.c_str(), pixels, 320, 320, 68), 0);
    parsed_png a = parse(fe_read_file(path));
    EXPECT_EQ(a.block_lengths, std::vector<uint32_t>{65348});
    EXPECT_EQ(a.block_final, std::vector<int>{1});
    ASSERT_EQ(png_write_pixels(path.c_str(), pixels, 320, 320, 69), 0);
    parsed_png b = parse(fe_read_file(path));
    EXPECT_EQ(b.block_lengths, (std::vector<uint32_t>{65535, 774}));
    EXPECT_EQ(b.block_final, (std::vector<int>{0, 1}));
}

TEST(PngWriter, RefusesBadSizesAndRemovesFailedFiles)
{
    std::string dir = fe_scratch_dir("png2");
    std::string path = dir + "x.png";
    const int bad[][2] = {{0, 1}, {1, 0}, {321, 10}, {10, 481}, {-1, 5}};
    for (const auto& s : bad) {
        EXPECT_EQ(png_write_argb(path.c_str(), s[0], s[1]), -1);
        EXPECT_FALSE(fe_exists(path));
    }
    EXPECT_EQ(png_write_argb((dir + "missing/dir/x.png").c_str(), 10, 10), -1);
    {
        // The disk "fills" after 4 KiB: the write fails and no partial file stays.
        fe_file_size_limit limit(4096);
        EXPECT_EQ(png_write_argb(path.c_str(), 320, 224), -1);
    }
    EXPECT_FALSE(fe_exists(path));
}

TEST(PngWriter, StandardDecoderReadsScreenshot)
{
    for (int i = 0; i < 320 * 480; i++) g_framebuf[i] = 0xFF000000u | (uint32_t)i;
    std::string path = fe_scratch_dir("png3") + "shot.png";
    ASSERT_EQ(png_write_argb(path.c_str(), 256, 224), 0);
    std::string out = fe_check_media("png " + path);
    if (out.rfind("error: ", 0) == 0 && out.find("python3") != std::string::npos) GTEST_SKIP() << out;
    EXPECT_EQ(out, "png 256 224 172256");
}

}  // namespace
