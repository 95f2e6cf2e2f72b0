// Test fixture for the VDP: one record, recorders for every callback and the core log,
// a small fake 68000 memory for DMA, and helpers that program the chip through its ports.
#pragma once
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/vdp/vdp.h"
#include "core/voskodemu.h"

namespace vdptest {

struct ColourCall { unsigned int index, colour; };
struct SpanCall { unsigned int line, left, right, width, height; };

struct Recorder {
    std::vector<ColourCall> colours;
    std::vector<unsigned int> dma_sizes;
    std::vector<uint32_t> dma_reads;
    std::vector<std::string> kdebug;
    std::vector<std::string> log;
    std::vector<SpanCall> spans;
    // Picture assembled the way the frontend does: each span copies [left, right).
    uint8_t picture[480][512];
    uint16_t memory[0x20000];  // fake 68000 memory: word n = bytes 2n, 2n+1 (first 256 KB)
};

inline Recorder g_rec;
inline VDP g_vdp;

inline void record_colour(void* user, unsigned int index, unsigned int colour) {
    static_cast<Recorder*>(user)->colours.push_back({index, colour});
}
inline void record_dma_begin(void* user, unsigned int size) {
    static_cast<Recorder*>(user)->dma_sizes.push_back(size);
}
inline unsigned int read_memory(void* user, uint32_t address, uint64_t) {
    Recorder* r = static_cast<Recorder*>(user);
    r->dma_reads.push_back(address);
    return r->memory[(address >> 1) & 0x1FFFF];
}
inline void record_kdebug(void* user, const char* text) {
    static_cast<Recorder*>(user)->kdebug.push_back(text);
}
inline void record_log(void* user, const char* format, va_list arguments) {
    char text[512];
    std::vsnprintf(text, sizeof(text), format, arguments);
    static_cast<Recorder*>(user)->log.push_back(text);
}
inline void record_span(void* user, unsigned int line, const uint8_t* pixels, unsigned int left, unsigned int right,
                        unsigned int width, unsigned int height) {
    Recorder* r = static_cast<Recorder*>(user);
    r->spans.push_back({line, left, right, width, height});
    if (line < 480)
        for (unsigned int x = left; x < right && x < 512; ++x)
            r->picture[line][x] = pixels[x];
}

class VdpTest : public ::testing::Test {
public:
    VDP* vdp = &g_vdp;
    VDP_State* s = &g_vdp.state;
    Recorder* rec = &g_rec;

    void SetUp() override {
        static bool constants = false;
        if (!constants) {
            VDP_Constant_Initialise();
            constants = true;
        }
        std::memset(&g_vdp, 0, sizeof(g_vdp));
        VDP_Initialise(&g_vdp);
        g_rec.colours.clear();
        g_rec.dma_sizes.clear();
        g_rec.dma_reads.clear();
        g_rec.kdebug.clear();
        g_rec.log.clear();
        g_rec.spans.clear();
        std::memset(g_rec.picture, 0xEE, sizeof(g_rec.picture));
        std::memset(g_rec.memory, 0, sizeof(g_rec.memory));
        SetLogCallback(record_log, &g_rec);
    }
    void TearDown() override { SetLogCallback(nullptr, nullptr); }

    void control(uint16_t value) {
        VDP_WriteControl(vdp, value, record_colour, rec, record_dma_begin, read_memory, rec, record_kdebug, rec, 0);
    }
    void data(uint16_t value) { VDP_WriteData(vdp, value, record_colour, rec); }
    void reg(unsigned int r, unsigned int d) { control(static_cast<uint16_t>(0x8000 | (r << 8) | (d & 0xFF))); }

    // Command code CD0-CD5 and a 17-bit address as the two control words.
    void command(unsigned int code, uint32_t address) {
        control(static_cast<uint16_t>(((code & 3) << 14) | (address & 0x3FFF)));
        control(static_cast<uint16_t>(((address >> 14) & 7) | ((code >> 2) << 4)));
    }
    static constexpr unsigned int VRAM_WRITE = 0x01, VRAM_READ = 0x00, CRAM_WRITE = 0x03, CRAM_READ = 0x08,
                                  VSRAM_WRITE = 0x05, VSRAM_READ = 0x04, VRAM8_READ = 0x0C, DMA = 0x20;

    void mode5() { reg(1, 0x04); }
    void write_vram(uint32_t address, std::initializer_list<uint16_t> words) {
        reg(15, 2);
        command(VRAM_WRITE, address);
        for (uint16_t w : words)
            data(w);
    }
    void write_vram_words(uint32_t address, const std::vector<uint16_t>& words) {
        reg(15, 2);
        command(VRAM_WRITE, address);
        for (uint16_t w : words)
            data(w);
    }
    void write_cram(unsigned int index, uint16_t colour) {
        reg(15, 2);
        command(CRAM_WRITE, index * 2);
        data(colour);
    }
    void write_vsram(unsigned int index, uint16_t value) {
        reg(15, 2);
        command(VSRAM_WRITE, index * 2);
        data(value);
    }
    uint8_t vram(uint32_t address) const { return s->vram[address & 0xFFFF]; }
    bool logged(const std::string& text) const {
        for (const std::string& l : rec->log)
            if (l == text)
                return true;
        return false;
    }
};

}  // namespace vdptest
