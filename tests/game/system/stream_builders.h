// Encoders for the game's compressed formats, used by the tests to build their own small
// streams: the tile code (code definitions and bit stream), the tile-map commands and the
// LZ descriptor/byte stream. Each encoder also records what the stream must decode to,
// taken from the symbols it was given, not from a decoder.
#pragma once
#include <cstdint>
#include <vector>

// Most-significant-bit-first bit writer.
struct BitWriter {
    std::vector<uint8_t> bytes;
    int used = 8;  // bits used in the last byte
    void put(uint32_t value, int count) {
        for (int i = count - 1; i >= 0; i--) {
            if (used == 8) {
                bytes.push_back(0);
                used = 0;
            }
            if ((value >> i) & 1) bytes.back() |= (uint8_t)(0x80 >> used);
            used++;
        }
    }
};

// A tile-map command stream of two incrementing words from 0x0123 (the rest of the buffer
// stays), for the screens whose set-up decodes a map.
inline std::vector<uint8_t> two_word_map() {
    std::vector<uint8_t> b = {8, 0, 0x01, 0x23, 0x00, 0x00};
    BitWriter w;
    w.put(0, 2);
    w.put(1, 4);
    w.put(7, 3);
    w.put(15, 4);
    b.insert(b.end(), w.bytes.begin(), w.bytes.end());
    return b;
}

// ---- Tile code ---------------------------------------------------------------------------

struct TileCode {
    uint8_t pixel;   // 0-15
    uint8_t repeat;  // further pixels, 0-7
    uint8_t length;  // code length, 1-8
    uint8_t code;    // right-aligned
};

// A symbol: a code of the table (index >= 0) or an escape (index -1) with its own count
// and pixel.
struct TileSymbol {
    int code;
    uint8_t repeat;
    uint8_t pixel;
};

struct TileStream {
    std::vector<uint8_t> bytes;
    std::vector<uint32_t> rows;   // the rows the decoder must write (XOR applied), N x 8
};

// Codes are grouped by pixel in the order given; `plain_first` writes the first group's
// byte without bit 7 (it starts a group all the same).
inline TileStream tile_encode(const std::vector<TileCode>& codes, const std::vector<TileSymbol>& symbols,
                              uint16_t tiles, bool xor_mode, bool plain_first = false) {
    TileStream s;
    uint16_t header = (uint16_t)(tiles | (xor_mode ? 0x8000 : 0));
    s.bytes.push_back((uint8_t)(header >> 8));
    s.bytes.push_back((uint8_t)header);
    int current = -1;
    for (size_t i = 0; i < codes.size(); i++) {
        const TileCode& c = codes[i];
        if (c.pixel != current) {
            s.bytes.push_back((uint8_t)((i == 0 && plain_first) ? c.pixel : (0x80 | c.pixel)));
            current = c.pixel;
        }
        s.bytes.push_back((uint8_t)((c.repeat << 4) | c.length));
        s.bytes.push_back(c.code);
    }
    s.bytes.push_back(0xFF);
    BitWriter w;
    std::vector<uint8_t> pixels;
    for (const TileSymbol& sym : symbols) {
        uint8_t pixel, repeat;
        if (sym.code < 0) {
            w.put(0x3F, 6);
            w.put(sym.repeat, 3);
            w.put(sym.pixel, 4);
            pixel = sym.pixel;
            repeat = sym.repeat;
        } else {
            const TileCode& c = codes[(size_t)sym.code];
            w.put(c.code, c.length);
            pixel = c.pixel;
            repeat = c.repeat;
        }
        for (int k = 0; k <= repeat; k++) pixels.push_back(pixel);
    }
    s.bytes.insert(s.bytes.end(), w.bytes.begin(), w.bytes.end());
    for (int k = 0; k < 4; k++) s.bytes.push_back(0);  // the window reads ahead
    uint32_t acc = 0;
    for (uint32_t r = 0; r < tiles * 8u; r++) {
        uint32_t row = 0;
        for (int k = 0; k < 8; k++) row = (row << 4) | pixels.at(r * 8 + k);
        acc = xor_mode ? (acc ^ row) : row;
        s.rows.push_back(acc);
    }
    return s;
}

// ---- LZ ------------------------------------------------------------------------------------

struct LzWriter {
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> output;  // what the stream decodes to
    size_t descriptor_at = 0;
    uint16_t descriptor = 0;
    int bits = 0;
    LzWriter() { bytes.assign(2, 0); }
    void bit(int b) {
        if (b) descriptor |= (uint16_t)(1u << bits);
        bits++;
        if (bits == 16) {
            flush_descriptor();
            descriptor_at = bytes.size();
            bytes.push_back(0);
            bytes.push_back(0);
            descriptor = 0;
            bits = 0;
        }
    }
    void flush_descriptor() {
        bytes[descriptor_at] = (uint8_t)descriptor;
        bytes[descriptor_at + 1] = (uint8_t)(descriptor >> 8);
    }
    void copy(int distance, int count) {
        for (int i = 0; i < count; i++) output.push_back(output.at(output.size() + (size_t)(long)distance));
    }
    void literal(uint8_t b) {
        bit(1);
        bytes.push_back(b);
        output.push_back(b);
    }
    // 2 to 5 bytes from -256 to -1.
    void short_copy(int distance, int count) {
        int c = count - 2;
        bit(0);
        bit(0);
        bit((c >> 1) & 1);
        bit(c & 1);
        bytes.push_back((uint8_t)(distance + 256));
        copy(distance, count);
    }
    // 3 to 9 bytes (count in the second byte) or up to 256 (count byte), -8192 to -1.
    void long_copy(int distance, int count, bool count_byte = false) {
        bit(0);
        bit(1);
        uint16_t d = (uint16_t)distance;
        bytes.push_back((uint8_t)d);
        uint8_t b1 = (uint8_t)((d >> 5) & 0xF8);
        if (!count_byte) {
            bytes.push_back((uint8_t)(b1 | (count - 2)));
        } else {
            bytes.push_back(b1);
            bytes.push_back((uint8_t)(count - 1));
        }
        copy(distance, count);
    }
    void marker() {
        bit(0);
        bit(1);
        bytes.push_back(0x00);
        bytes.push_back(0x00);
        bytes.push_back(0x01);
    }
    void end() {
        bit(0);
        bit(1);
        bytes.push_back(0x00);
        bytes.push_back(0x00);
        bytes.push_back(0x00);
        flush_descriptor();
    }
};
