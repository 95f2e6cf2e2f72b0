// LZ streams decoded whole, by RAM decompression jobs and through the module-art queue;
// a stream without an end marker ends in the bus watchdog's report.
#include <gtest/gtest.h>

#include <vector>

#include "game/system/ram.h"
#include "runtime/glue_state.h"
#include "runtime/translated.h"
#include "tests/game/system/stream_builders.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t STREAM_AT = 0x010000;
constexpr uint32_t OUT = 0xFF4000;

void quiet_reset() {
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
}

// A stream that exercises every command kind and the descriptor boundaries.
LzWriter mixed_stream() {
    LzWriter w;
    for (int i = 0; i < 15; i++) w.literal((uint8_t)(0x30 + i));  // the 16th bit begins the next command
    w.literal(0x99);               // a literal after the reload
    w.short_copy(-3, 5);
    w.short_copy(-1, 2);
    w.long_copy(-1, 9);            // repeats the last byte 9 times
    w.marker();
    w.long_copy(-20, 7);
    w.long_copy(-30, 250, true);
    w.short_copy(-256, 4);
    for (int i = 0; i < 3; i++) w.literal((uint8_t)(0xE0 + i));
    w.end();
    return w;
}

}  // namespace

TEST(LzDecompress, WholeStreamDecodesEveryCommand) {
    struct Case {
        const char* what;
        LzWriter stream;
    };
    LzWriter straddle;  // a short copy whose two count bits straddle a descriptor
    for (int i = 0; i < 14; i++) straddle.literal((uint8_t)i);
    straddle.short_copy(-14, 5);
    straddle.end();
    LzWriter only_end;
    only_end.end();
    Case cases[] = {
        {"mixed commands", mixed_stream()},
        {"short copy across a descriptor boundary", straddle},
        {"only the end marker", only_end},
    };
    for (Case& c : cases) {
        fixture_rom_reset(0x20000);
        fixture_rom_poke_bytes(STREAM_AT, c.stream.bytes.data(), (uint32_t)c.stream.bytes.size());
        quiet_reset();
        uint32_t after = OUT + (uint32_t)c.stream.output.size();
        fixture_ram_write8(after, 0x77);
        A0 = STREAM_AT;
        A1 = OUT;
        D7 = 0x77777777;
        A2 = 0x2222;
        uint32_t a7 = A7;
        fixture_call(0x001A32);
        for (size_t i = 0; i < c.stream.output.size(); i++)
            ASSERT_EQ(fixture_ram_read8(OUT + (uint32_t)i), c.stream.output[i]) << c.what << ": byte " << i;
        EXPECT_EQ(fixture_ram_read8(after), 0x77) << c.what;
        EXPECT_EQ(A0, STREAM_AT + (uint32_t)c.stream.bytes.size()) << c.what << ": A0 right after the end marker";
        EXPECT_EQ(A1, after) << c.what;
        EXPECT_EQ(A7, a7) << c.what << ": the descriptor word is released";
        EXPECT_EQ(D7, 0x77777777u) << c.what;
        EXPECT_EQ(A2, 0x2222u) << c.what;
    }
}

TEST(LzDecompressDeath, StreamsWithoutAnEndRunIntoTheBusWatchdog) {
    struct Case {
        const char* what;
        uint32_t routine;
        uint8_t fill;    // the image from the stream on
        bool as_job;
    };
    const Case cases[] = {
        {"LZ literals without an end marker", 0x001A32, 0xFF, false},
        {"RAM job without an end marker", 0x001C1A, 0xFF, true},
        {"tile map without an end command", 0x0018B4, 0x00, false},
    };
    for (const Case& c : cases) {
        fixture_rom_reset(0x20000);
        for (uint32_t a = STREAM_AT; a < 0x20000; a++) fixture_rom_poke8(a, c.fill);
        fixture_rom_poke8(STREAM_AT, 8);   // a tile map's value width
        quiet_reset();
        A0 = STREAM_AT;
        A1 = OUT;
        if (c.as_job) {
            fixture_ram_write16(RAM_DECOMP_COUNT, 1);
            fixture_ram_write32(RAM_DECOMP_JOBS, STREAM_AT);
            fixture_ram_write32(RAM_DECOMP_JOBS + 4, OUT);
        }
        s_glue.bus_watchdog_count = 10000000 - 200000;
        EXPECT_EXIT(fixture_call(c.routine), ::testing::ExitedWithCode(2),
                    "watchdog: 10000000 bus accesses without yield") << c.what;
    }
}

// ---- RAM decompression jobs -------------------------------------------------------------

namespace {

constexpr uint32_t STREAM_B_AT = 0x012001;   // streams start at any byte
constexpr uint32_t OUT_B = 0xFF6000;

LzWriter second_stream() {
    LzWriter w;
    for (int i = 0; i < 40; i++) w.literal((uint8_t)(i * 7));
    w.long_copy(-40, 150, true);
    w.end();
    return w;
}

}  // namespace

TEST(RamDecompressJobs, TwoJobsEndOnePerCall) {
    LzWriter a = mixed_stream();
    LzWriter b = second_stream();
    fixture_rom_reset(0x20000);
    fixture_rom_poke_bytes(STREAM_AT, a.bytes.data(), (uint32_t)a.bytes.size());
    fixture_rom_poke_bytes(STREAM_B_AT, b.bytes.data(), (uint32_t)b.bytes.size());
    quiet_reset();
    A1 = STREAM_AT;
    A2 = OUT;
    fixture_call(0x001BD8);
    A1 = STREAM_B_AT;
    A2 = OUT_B;
    fixture_call(0x001BD8);
    EXPECT_EQ(fixture_ram_read16(RAM_DECOMP_COUNT), 2);
    EXPECT_EQ(fixture_ram_read32(RAM_DECOMP_JOBS + 8), STREAM_B_AT);
    EXPECT_EQ(fixture_ram_read32(RAM_DECOMP_JOBS + 12), OUT_B);

    D7 = 0x7777;
    A3 = 0x3333;
    uint32_t a7 = A7;
    fixture_call(0x001C1A);  // job 1 runs to its end within the call
    for (size_t i = 0; i < a.output.size(); i++) ASSERT_EQ(fixture_ram_read8(OUT + (uint32_t)i), a.output[i]);
    EXPECT_EQ(fixture_ram_read16(RAM_DECOMP_COUNT), 1);
    EXPECT_EQ(fixture_ram_read32(RAM_DECOMP_JOBS), STREAM_B_AT) << "job 2 is the head";
    EXPECT_EQ(fixture_ram_read32(RAM_DECOMP_JOBS + 4), OUT_B);
    EXPECT_EQ(fixture_ram_read8(OUT_B), 0) << "job 2 starts only at the next call";
    EXPECT_EQ(D7, 0x7777u);
    EXPECT_EQ(A3, 0x3333u);
    EXPECT_EQ(A7, a7);

    fixture_call(0x001C1A);
    for (size_t i = 0; i < b.output.size(); i++) ASSERT_EQ(fixture_ram_read8(OUT_B + (uint32_t)i), b.output[i]);
    EXPECT_EQ(fixture_ram_read16(RAM_DECOMP_COUNT), 0);
    EXPECT_EQ(fixture_ram_read32(RAM_DECOMP_JOBS), STREAM_B_AT + (uint32_t)b.bytes.size()) << "end pointers stay";
    EXPECT_EQ(fixture_ram_read32(RAM_DECOMP_JOBS + 4), OUT_B + (uint32_t)b.output.size());

    // No job: nothing happens.
    fixture_ram_write8(OUT_B, 0x42);
    fixture_call(0x001C1A);
    EXPECT_EQ(fixture_ram_read8(OUT_B), 0x42);
}

TEST(RamDecompressJobs, QueueingWhileAJobRunsUsesTheNextPlace) {
    quiet_reset();
    fixture_ram_write16(RAM_DECOMP_COUNT, 0x8002);   // head running, one more queued
    A1 = 0x00ABCDEF;
    A2 = 0x00FF1234;
    fixture_call(0x001BD8);
    EXPECT_EQ(fixture_ram_read32(RAM_DECOMP_JOBS + 16), 0x00ABCDEFu);
    EXPECT_EQ(fixture_ram_read32(RAM_DECOMP_JOBS + 20), 0x00FF1234u);
    EXPECT_EQ(fixture_ram_read16(RAM_DECOMP_COUNT), 0x8003);
}

TEST(RamDecompressJobs, VerticalBlankPartOnlyRedirectsAFrameInTheDecoder) {
    struct Case {
        const char* what;
        uint16_t count;
        uint32_t a7;           // the stack pointer at the part's entry
        uint32_t stacked_pc;   // the long at A7 + 66
        bool redirected;
    };
    const Case cases[] = {
        {"interrupted inside the decoder", 0x8001, 0xFFFD00, 0x001C50, true},
        {"first decoder address", 0x8001, 0xFFFD00, 0x001C26, true},
        {"just past the decoder", 0x8001, 0xFFFD00, 0x001CFA, false},
        {"just before the decoder", 0x8001, 0xFFFD00, 0x001C24, false},
        {"no job running", 0x0001, 0xFFFD00, 0x001C50, false},
        // The runtime's handler stack: no frame, the long is game RAM at $FFFE02.
        {"handler stack without a frame", 0x8001, 0xFFFDC0, 0x001C50, false},
    };
    for (const Case& c : cases) {
        quiet_reset();
        fixture_ram_write16(RAM_DECOMP_COUNT, c.count);
        fixture_ram_write32(c.a7 + 66, c.stacked_pc);
        fixture_ram_write32(RAM_DECOMP_SAVED + 0x2A, 0);
        A7 = c.a7 + 4;  // the fixture's call pushes the return address
        fixture_call(0x001BF0);
        EXPECT_EQ(fixture_ram_read32(c.a7 + 66), c.redirected ? 0x001D0Cu : c.stacked_pc) << c.what;
        EXPECT_EQ(fixture_ram_read32(RAM_DECOMP_SAVED + 0x2A), c.redirected ? c.stacked_pc : 0u) << c.what;
    }
}

TEST(RamDecompressJobs, HandlerStackTopIsNeitherReadNorWritten) {
    quiet_reset();
    fixture_ram_write16(RAM_DECOMP_COUNT, 0x8001);
    fixture_ram_write32(0xFFFE02, 0x00001C50);   // looks like a decoder address
    A7 = 0xFFFE00 - 60;                          // the handler's 15 saved registers
    uint64_t total_before = g_bus_access_total;
    fixture_call(0x001BF0);                      // pushes the return address: A7 + 66 = $FFFE02
    EXPECT_EQ(fixture_ram_read32(0xFFFE02), 0x00001C50u);
    EXPECT_EQ(fixture_ram_read32(RAM_DECOMP_SAVED + 0x2A), 0u);
    uint64_t made = g_bus_access_total - total_before;
    ASSERT_LT(made, (uint64_t)BUS_RING_SIZE);
    for (uint64_t i = 0; i < made; i++) {
        const bus_access_entry& e = bus_access_ring[(g_bus_ring_pos - 1 - i) % BUS_RING_SIZE];
        uint32_t a = e.address & 0xFFFFFF;
        bool overlaps = a + (e.kind % 3 == 2 ? 4 : e.kind % 3 == 1 ? 2 : 1) > 0xFFFE02 && a < 0xFFFE06;
        EXPECT_FALSE(overlaps) << std::hex << a;
    }
}

TEST(RamDecompressJobs, SuspensionAndResumptionUseTheSavedRegisterLayout) {
    // Suspension: D0-D6 as 7 longs from $FFFF10, A0-A2 from $FFFF2C, SR at $FFFF38.
    quiet_reset();
    for (int i = 0; i < 7; i++) g_cpu.D[i] = 0x11110000u * (uint32_t)(i + 1) + (uint32_t)i;
    A0 = 0x00A0A0A0;
    A1 = 0x00A1A1A1;
    A2 = 0x00A2A2A2;
    g_cpu.SR = 0x2715;
    fixture_call(0x001D0C);
    for (uint32_t i = 0; i < 7; i++)
        EXPECT_EQ(fixture_ram_read32(RAM_DECOMP_SAVED + 4 * i), 0x11110000u * (i + 1) + i) << "D" << i;
    EXPECT_EQ(fixture_ram_read32(RAM_DECOMP_SAVED + 0x1C), 0x00A0A0A0u) << "A0";
    EXPECT_EQ(fixture_ram_read32(RAM_DECOMP_SAVED + 0x20), 0x00A1A1A1u) << "A1";
    EXPECT_EQ(fixture_ram_read32(RAM_DECOMP_SAVED + 0x24), 0x00A2A2A2u) << "A2";
    EXPECT_EQ(fixture_ram_read16(RAM_DECOMP_SAVED + 0x28) & 0x1F, 0x15) << "condition codes";

    // Resumption: a job saved right after its first descriptor was loaded continues at
    // the command-bit fetch and decodes the rest of the stream within the job step.
    LzWriter s = mixed_stream();
    fixture_rom_reset(0x20000);
    fixture_rom_poke_bytes(STREAM_AT, s.bytes.data(), (uint32_t)s.bytes.size());
    quiet_reset();
    uint16_t descriptor = (uint16_t)(s.bytes[0] | (s.bytes[1] << 8));
    fixture_ram_write16(RAM_DECOMP_COUNT, 0x8001);
    fixture_ram_write32(RAM_DECOMP_JOBS, STREAM_AT);
    fixture_ram_write32(RAM_DECOMP_JOBS + 4, OUT);
    fixture_ram_write16(RAM_DECOMP_DESCRIPTOR, descriptor);
    fixture_ram_write32(RAM_DECOMP_SAVED + 4 * 4, 15);                   // D4: bits left - 1
    fixture_ram_write32(RAM_DECOMP_SAVED + 4 * 5, descriptor);           // D5
    fixture_ram_write32(RAM_DECOMP_SAVED + 4 * 6, 0xBEEF0000);           // D6
    fixture_ram_write32(RAM_DECOMP_SAVED + 0x1C, STREAM_AT + 2);         // A0
    fixture_ram_write32(RAM_DECOMP_SAVED + 0x20, OUT);                   // A1
    fixture_ram_write32(RAM_DECOMP_SAVED + 0x24, RAM_DECOMP_DESCRIPTOR); // A2
    fixture_ram_write16(RAM_DECOMP_SAVED + 0x28, 0x2000);
    fixture_ram_write32(RAM_DECOMP_SAVED + 0x2A, 0x001C42);
    for (int i = 0; i < 7; i++) g_cpu.D[i] = 0x5A5A5A5A;
    A0 = A1 = A2 = 0x00123456;
    D7 = 0x7777;
    uint32_t a7 = A7;
    fixture_call(0x001C1A);
    for (size_t i = 0; i < s.output.size(); i++) ASSERT_EQ(fixture_ram_read8(OUT + (uint32_t)i), s.output[i]) << "byte " << i;
    EXPECT_EQ(fixture_ram_read16(RAM_DECOMP_COUNT), 0);
    EXPECT_EQ(fixture_ram_read32(RAM_DECOMP_JOBS), STREAM_AT + (uint32_t)s.bytes.size());
    EXPECT_EQ(fixture_ram_read32(RAM_DECOMP_JOBS + 4), OUT + (uint32_t)s.output.size());
    EXPECT_EQ(D6 >> 16, 0xBEEFu) << "D6 was reloaded (the decoder changes only its low word)";
    EXPECT_EQ(D7, 0x7777u);
    EXPECT_EQ(A7, a7);
}

// ---- Module-art queue -------------------------------------------------------------------

namespace {

constexpr uint32_t ART_A = 0x014000;
constexpr uint32_t ART_B = 0x018000;

// A module stream of `size` bytes: a seed of literals, then long copies.
LzWriter module_stream(uint32_t size, uint8_t seed) {
    LzWriter w;
    for (int i = 0; i < 32; i++) w.literal((uint8_t)(seed + i * 3));
    while (w.output.size() < size) {
        uint32_t left = size - (uint32_t)w.output.size();
        w.long_copy(-32, (int)(left < 256 ? left : 256), true);
    }
    w.end();
    return w;
}

// Module-compressed art: header, then the module streams at 16-byte steps from each
// stream's start.
std::vector<uint8_t> module_art(uint16_t header, const std::vector<LzWriter>& modules) {
    std::vector<uint8_t> b = {(uint8_t)(header >> 8), (uint8_t)header};
    for (const LzWriter& m : modules) {
        size_t start = b.size();
        b.insert(b.end(), m.bytes.begin(), m.bytes.end());
        while ((b.size() - start) % 16) b.push_back(0xEE);
    }
    return b;
}

struct DmaEntry {
    uint32_t length;
    uint32_t source;
    uint32_t command;
};

DmaEntry dma_entry(uint32_t i) {
    uint32_t e = DMA_QUEUE + 14 * i;
    DmaEntry d;
    d.length = (fixture_ram_read16(e) & 0xFF) | ((fixture_ram_read16(e + 2) & 0xFF) << 8);
    d.source = ((fixture_ram_read16(e + 4) & 0xFF) | ((fixture_ram_read16(e + 6) & 0xFF) << 8) |
                ((fixture_ram_read16(e + 8) & 0x7F) << 16)) << 1;
    d.command = fixture_ram_read32(e + 10);
    return d;
}

uint32_t vram_command(uint32_t a) { return (((0x4000u | (a & 0x3FFF)) << 16) | (a >> 14)) | 0x80; }

}  // namespace

TEST(ModuleArt, ModulesDecodeAndQueueOneTransferEach) {
    struct Case {
        const char* what;
        uint16_t header;
        std::vector<uint32_t> sizes;   // bytes per module
    };
    const Case cases[] = {
        {"one full module", 0x1000, {0x1000}},
        {"a full and a half module", 0x1800, {0x1000, 0x0800}},
        {"0xA000 counts as 0x8000", 0xA000, {0x1000, 0x1000, 0x1000, 0x1000, 0x1000, 0x1000, 0x1000, 0x1000}},
    };
    for (const Case& c : cases) {
        std::vector<LzWriter> modules;
        for (size_t i = 0; i < c.sizes.size(); i++) modules.push_back(module_stream(c.sizes[i], (uint8_t)(i * 40)));
        std::vector<uint8_t> art = module_art(c.header, modules);
        fixture_rom_reset(0x40000);
        fixture_rom_poke_bytes(ART_A, art.data(), (uint32_t)art.size());
        quiet_reset();
        fixture_ram_write32(DMA_QUEUE_PTR, 0xFFFFFB00u);
        A1 = ART_A;
        D2 = 0x2000;
        fixture_call(0x001AD2);
        EXPECT_EQ(fixture_ram_read8(MODULE_ART_STATE), c.sizes.size()) << c.what;
        size_t transfers = 0;
        for (int frame = 0; frame < 40 && fixture_ram_read8(MODULE_ART_STATE) != 0; frame++) {
            uint8_t state = fixture_ram_read8(MODULE_ART_STATE);
            fixture_call(0x001B28);            // queue the job, or the transfer
            if (state & 0x80) {
                // The transfer of a decoded module.
                ASSERT_LT(transfers, c.sizes.size()) << c.what;
                const std::vector<uint8_t>& out = modules[transfers].output;
                for (size_t i = 0; i < out.size(); i++)
                    ASSERT_EQ(fixture_ram_read8(DECOMP_BUFFER + (uint32_t)i), out[i]) << c.what << " module " << transfers;
                ASSERT_EQ(fixture_ram_read32(DMA_QUEUE_PTR), 0xFFFFFB00u + 14u) << c.what;
                DmaEntry d = dma_entry(0);
                EXPECT_EQ(d.length, c.sizes[transfers] / 2) << c.what;
                EXPECT_EQ(d.source, 0xFFD000u & 0xFFFFFF) << c.what;
                EXPECT_EQ(d.command, vram_command(0x2000 + 0x1000 * (uint32_t)transfers)) << c.what;
                fixture_ram_write32(DMA_QUEUE_PTR, 0xFFFFFB00u);   // the vertical blank performs it
                transfers++;
            } else {
                EXPECT_EQ(fixture_ram_read8(MODULE_ART_STATE) & 0x80, 0x80) << c.what << ": job queued";
                fixture_call(0x001C1A);        // the frame's job step
            }
        }
        EXPECT_EQ(transfers, c.sizes.size()) << c.what;
        EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE), 0u) << c.what;
    }
}

TEST(ModuleArt, StartingQueueingAndWaiting) {
    struct Case {
        uint16_t header;
        uint8_t state;
        uint16_t last_size;
    };
    const Case starts[] = {{0x1000, 1, 0x800}, {0x1800, 2, 0x400}, {0xA000, 8, 0x800}, {0x0802, 1, 0x401}};
    for (const Case& c : starts) {
        fixture_rom_reset(0x40000);
        fixture_rom_poke16(ART_A, c.header);
        quiet_reset();
        A1 = ART_A;
        D2 = 0xABCD1234;
        fixture_call(0x001AD2);
        EXPECT_EQ(fixture_ram_read8(MODULE_ART_STATE), c.state) << std::hex << c.header;
        EXPECT_EQ(fixture_ram_read16(MODULE_ART_LAST_SIZE), c.last_size) << std::hex << c.header;
        EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE), ART_A + 2) << std::hex << c.header;
        EXPECT_EQ(fixture_ram_read16(MODULE_ART_QUEUE + 4), 0x1234) << std::hex << c.header;
    }

    // Art queued behind art in progress waits in places 1-3; a full queue leaves what
    // lies behind it alone. (Queueing does not check for room: a caller queues no more
    // than fits.)
    fixture_ram_write32(0xFFFF7C, 0);
    for (uint32_t i = 0; i < 3; i++) {
        A1 = ART_B + 0x100 * i;
        D2 = 0x100 * i;
        fixture_call(0x001AD2);
    }
    for (uint32_t i = 0; i < 3; i++) {
        EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE + 6 + 6 * i), ART_B + 0x100 * i);
        EXPECT_EQ(fixture_ram_read16(MODULE_ART_QUEUE + 10 + 6 * i), 0x100 * i);
    }
    EXPECT_EQ(fixture_ram_read32(0xFFFF7C), 0u) << "nothing behind the queue";

    // While a module's job is pending, steps do nothing until no job is left.
    fixture_ram_write8(MODULE_ART_STATE, 0x81);
    fixture_ram_write16(RAM_DECOMP_COUNT, 0x8001);
    fixture_call(0x001B28);
    EXPECT_EQ(fixture_ram_read8(MODULE_ART_STATE), 0x81);
    // Four jobs queued: no module job is added.
    fixture_ram_write8(MODULE_ART_STATE, 0x01);
    fixture_ram_write16(RAM_DECOMP_COUNT, 4);
    fixture_call(0x001B28);
    EXPECT_EQ(fixture_ram_read8(MODULE_ART_STATE), 0x01);
    EXPECT_EQ(fixture_ram_read16(RAM_DECOMP_COUNT), 4);
}

TEST(ModuleArt, NextModuleStartsAtTheNextSixteenByteStep) {
    struct Case {
        uint32_t stream_length;   // end pointer - start
        uint32_t next;            // next source - start
    };
    const Case cases[] = {{0x23, 0x30}, {0x20, 0x20}, {0x21, 0x30}, {0x0F, 0x10}};
    for (const Case& c : cases) {
        quiet_reset();
        fixture_ram_write32(DMA_QUEUE_PTR, 0xFFFFFB00u);
        fixture_ram_write8(MODULE_ART_STATE, 0x82);
        fixture_ram_write32(MODULE_ART_QUEUE, 0x00012345);
        fixture_ram_write16(MODULE_ART_QUEUE + 4, 0x4000);
        fixture_ram_write32(RAM_DECOMP_JOBS, 0x00012345 + c.stream_length);
        fixture_call(0x001B28);
        EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE), 0x00012345 + c.next) << c.stream_length;
        EXPECT_EQ(fixture_ram_read16(MODULE_ART_QUEUE + 4), 0x5000) << c.stream_length;
        EXPECT_EQ(fixture_ram_read8(MODULE_ART_STATE), 0x01) << c.stream_length;
    }
}

TEST(ModuleArt, WaitingArtStartsWhenTheLastModuleIsQueuedForTransfer) {
    LzWriter a = module_stream(0x800, 1);
    LzWriter b = module_stream(0x400, 2);
    std::vector<uint8_t> art_a = module_art(0x0800, {a});
    std::vector<uint8_t> art_b = module_art(0x0400, {b});
    fixture_rom_reset(0x40000);
    fixture_rom_poke_bytes(ART_A, art_a.data(), (uint32_t)art_a.size());
    fixture_rom_poke_bytes(ART_B, art_b.data(), (uint32_t)art_b.size());
    quiet_reset();
    fixture_ram_write32(DMA_QUEUE_PTR, 0xFFFFFB00u);
    A1 = ART_A;
    D2 = 0x1000;
    fixture_call(0x001AD2);
    A1 = ART_B;
    D2 = 0x3000;
    fixture_call(0x001AD2);
    EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE + 6), ART_B);
    fixture_call(0x001B28);   // job of A's only module
    fixture_call(0x001C1A);
    EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE + 6), ART_B) << "B still waits";
    fixture_call(0x001B28);   // A's transfer: B starts in the same step
    EXPECT_EQ(dma_entry(0).command, vram_command(0x1000));
    EXPECT_EQ(dma_entry(0).length, 0x400u);
    EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE), ART_B + 2);
    EXPECT_EQ(fixture_ram_read16(MODULE_ART_QUEUE + 4), 0x3000);
    EXPECT_EQ(fixture_ram_read8(MODULE_ART_STATE), 1);
    EXPECT_EQ(fixture_ram_read16(MODULE_ART_LAST_SIZE), 0x200);
    EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE + 6), 0u);
}
