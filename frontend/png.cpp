// PNG screenshots: RGB, 8 bits, stored (uncompressed) deflate blocks in one IDAT chunk,
// so no compression library is needed.
#include "frontend/frontend.h"

#include <cstdlib>
#include <cstring>

static uint32_t s_crc_table[256];
static int s_crc_ready;

static void crc_build(void)
{
    for (uint32_t n = 0; n < 256; n++) {
        uint32_t c = n;
        for (int k = 0; k < 8; k++) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        s_crc_table[n] = c;
    }
    s_crc_ready = 1;
}

// Continues a CRC-32 (start with 0); the complement is handled inside.
uint32_t png_crc32(const uint8_t* data, size_t length, uint32_t crc)
{
    if (!s_crc_ready) crc_build();
    uint32_t c = crc ^ 0xFFFFFFFFu;
    for (size_t i = 0; i < length; i++) c = s_crc_table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t png_adler32(const uint8_t* data, size_t length)
{
    uint32_t a = 1, b = 0;
    while (length > 0) {
        // 5552 bytes keep both sums below 2^32 before the modulo.
        size_t n = length < 5552 ? length : 5552;
        length -= n;
        while (n--) {
            a += *data++;
            b += a;
        }
        a %= 65521;
        b %= 65521;
    }
    return (b << 16) | a;
}

static void put_be32(uint8_t* p, uint32_t v)
{
    p[0] = (uint8_t)(v >> 24);
    p[1] = (uint8_t)(v >> 16);
    p[2] = (uint8_t)(v >> 8);
    p[3] = (uint8_t)v;
}

// Writes one chunk (length, type, data, CRC) at out; returns the bytes written. The data
// may already lie at out + 8.
static size_t put_chunk(uint8_t* out, const char* type, const uint8_t* data, uint32_t length)
{
    put_be32(out, length);
    memcpy(out + 4, type, 4);
    if (length && data != out + 8) memmove(out + 8, data, length);
    put_be32(out + 8 + length, png_crc32(out + 4, 4 + (size_t)length, 0));
    return 12 + (size_t)length;
}

// The filtered rows and the whole file are built in buffers kept from one picture to the
// next: fresh memory for every screenshot (one every 30 frames at start-up) would be mapped,
// faulted in and unmapped each time.
static uint8_t* s_raw;
static size_t s_raw_capacity;
static uint8_t* s_file;
static size_t s_file_capacity;

static int reserve(uint8_t** buffer, size_t* capacity, size_t size)
{
    if (*capacity >= size) return 1;
    uint8_t* grown = (uint8_t*)realloc(*buffer, size);
    if (!grown) return 0;
    *buffer = grown;
    *capacity = size;
    return 1;
}

int png_write_pixels(const char* path, const uint32_t* pixels, int pitch, int width, int height)
{
    if (!path || !pixels || width < 1 || width > FRONTEND_FB_WIDTH || height < 1 ||
        height > FRONTEND_FB_HEIGHT || pitch < width)
        return -1;
    // The picture is built in memory and then replaces the file whole, so a failure never
    // leaves a broken picture and nothing but a regular file is ever replaced.
    const size_t row_bytes = (size_t)width * 3 + 1;
    const size_t raw_size = row_bytes * (size_t)height;
    const size_t blocks = (raw_size + 65534) / 65535;
    const size_t zsize = 2 + blocks * 5 + raw_size + 4;
    // Signature, IHDR (13 bytes of data), IDAT, IEND.
    const size_t file_size = 8 + (12 + 13) + (12 + zsize) + 12;
    if (!reserve(&s_raw, &s_raw_capacity, raw_size) || !reserve(&s_file, &s_file_capacity, file_size)) return -1;

    uint8_t* p = s_raw;
    for (int y = 0; y < height; y++) {
        const uint32_t* row = pixels + (size_t)y * (size_t)pitch;
        *p++ = 0;  // filter: none
        for (int x = 0; x < width; x++) {
            uint32_t c = row[x];
            *p++ = (uint8_t)(c >> 16);
            *p++ = (uint8_t)(c >> 8);
            *p++ = (uint8_t)c;
        }
    }

    static const uint8_t signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    uint8_t* out = s_file;
    memcpy(out, signature, 8);
    size_t at = 8;
    uint8_t ihdr[13];
    put_be32(ihdr, (uint32_t)width);
    put_be32(ihdr + 4, (uint32_t)height);
    ihdr[8] = 8;   // bit depth
    ihdr[9] = 2;   // RGB
    ihdr[10] = 0;
    ihdr[11] = 0;
    ihdr[12] = 0;
    at += put_chunk(out + at, "IHDR", ihdr, 13);

    // The zlib stream of stored blocks, written in place as the IDAT chunk's data.
    uint8_t* q = out + at + 8;
    *q++ = 0x78;
    *q++ = 0x01;
    size_t left = raw_size, offset = 0;
    while (left > 0) {
        uint16_t len = (uint16_t)(left > 65535 ? 65535 : left);
        uint16_t nlen = (uint16_t)(len ^ 0xFFFF);
        *q++ = left == len ? 1 : 0;
        *q++ = (uint8_t)len;
        *q++ = (uint8_t)(len >> 8);
        *q++ = (uint8_t)nlen;
        *q++ = (uint8_t)(nlen >> 8);
        memcpy(q, s_raw + offset, len);
        q += len;
        offset += len;
        left -= len;
    }
    put_be32(q, png_adler32(s_raw, raw_size));
    at += put_chunk(out + at, "IDAT", out + at + 8, (uint32_t)zsize);
    at += put_chunk(out + at, "IEND", nullptr, 0);

    int written = frontend_write_replace(path, out, at);
    if (written == FRONTEND_WRITE_NOT_REGULAR) return FRONTEND_WRITE_NOT_REGULAR;
    return written == FRONTEND_WRITE_OK ? 0 : -1;
}

int png_write_argb(const char* path, int width, int height)
{
    return png_write_pixels(path, g_framebuf, FRONTEND_FB_WIDTH, width, height);
}
