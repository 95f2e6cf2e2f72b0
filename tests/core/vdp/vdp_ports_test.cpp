// VDP ports: registers, command words, memory access, DMA, status and the debug registers.
#include "tests/core/vdp/vdp_fixture.h"

#include <functional>

namespace vdptest {
namespace {

using Ports = VdpTest;

TEST_F(Ports, InitialStateIsPowerOn) {
    s->write_pending = 1;
    s->vram[0x1234] = 7;
    s->cram[5] = 0xEEE;
    VDP_Initialise(vdp);
    EXPECT_EQ(s->write_pending, 0);
    EXPECT_EQ(s->vram[0x1234], 0);
    EXPECT_EQ(s->cram[5], 0);
    EXPECT_EQ(s->plane_w_shift, 5);
    EXPECT_EQ(s->plane_h_mask, 0x1F);
    EXPECT_EQ(s->in_vblank, 1);
    EXPECT_EQ(s->mode5, 0);
    EXPECT_EQ(s->selected_buffer, VDP_BUFFER_VRAM);
    EXPECT_EQ(s->sprite_row_cache_dirty, 1);
    EXPECT_TRUE(rec->colours.empty());
}

TEST_F(Ports, RegisterWritesSetTheirFields) {
    struct Case {
        unsigned int r, d;
        std::function<unsigned int(const VDP_State*)> field;
        unsigned int expected;
    };
    const Case cases[] = {
        {0, 0x10, [](const VDP_State* v) { return v->hint; }, 1},
        {1, 0xF4, [](const VDP_State* v) { return v->vram_128k + 2 * v->display + 4 * v->vint + 8 * v->dma + 16 * v->v30 + 32 * v->mode5; }, 1 + 2 + 4 + 8 + 0 + 32},
        {1, 0x0C, [](const VDP_State* v) { return v->v30 + 2 * v->display; }, 1},
        {2, 0x38, [](const VDP_State* v) { return v->plane_a; }, 0xE000},
        {2, 0xFF, [](const VDP_State* v) { return v->plane_a; }, 0x1E000},
        {3, 0xFF, [](const VDP_State* v) { return v->window; }, 0x1F800},
        {3, 0x2C, [](const VDP_State* v) { return v->window; }, 0xB000},
        {4, 0x17, [](const VDP_State* v) { return v->plane_b; }, 0xE000},
        {5, 0x7F, [](const VDP_State* v) { return v->sprite_table; }, 0xFE00},
        {5, 0xFF, [](const VDP_State* v) { return v->sprite_table; }, 0x1FE00},
        {6, 0x20, [](const VDP_State* v) { return v->sprite_bit16; }, 1},
        {7, 0xFF, [](const VDP_State* v) { return v->bg_color; }, 0x3F},
        {10, 0xDF, [](const VDP_State* v) { return v->hint_int; }, 0xDF},
        {11, 0x00, [](const VDP_State* v) { return v->hscroll_mask + 256u * v->vscroll_mode; }, 0x00},
        {11, 0x01, [](const VDP_State* v) { return v->hscroll_mask + 256u * v->vscroll_mode; }, 0x07},
        {11, 0x02, [](const VDP_State* v) { return v->hscroll_mask + 256u * v->vscroll_mode; }, 0xF8},
        {11, 0x07, [](const VDP_State* v) { return v->hscroll_mask + 256u * v->vscroll_mode; }, 0x1FF},
        {12, 0x81, [](const VDP_State* v) { return v->h40; }, 1},
        {12, 0x01, [](const VDP_State* v) { return v->h40; }, 1},
        {12, 0x80, [](const VDP_State* v) { return v->h40; }, 1},
        {12, 0x7E, [](const VDP_State* v) { return v->h40; }, 0},
        {12, 0x08, [](const VDP_State* v) { return v->shadow_hl; }, 1},
        {12, 0x06, [](const VDP_State* v) { return v->interlace2; }, 1},
        {12, 0x02, [](const VDP_State* v) { return v->interlace2; }, 0},
        {13, 0xFF, [](const VDP_State* v) { return v->hscroll; }, 0x1FC00},
        {13, 0x3F, [](const VDP_State* v) { return v->hscroll; }, 0xFC00},
        {14, 0x01, [](const VDP_State* v) { return v->plane_a_bit16 + 2 * v->plane_b_bit16; }, 1},
        {14, 0x10, [](const VDP_State* v) { return v->plane_a_bit16 + 2 * v->plane_b_bit16; }, 0},
        {14, 0x11, [](const VDP_State* v) { return v->plane_a_bit16 + 2 * v->plane_b_bit16; }, 3},
        {15, 0x80, [](const VDP_State* v) { return v->increment; }, 0x80},
        {17, 0x9F, [](const VDP_State* v) { return v->window_right * 256u + v->window_h_boundary; }, 0x11F},
        {17, 0x05, [](const VDP_State* v) { return v->window_right * 256u + v->window_h_boundary; }, 0x005},
        {18, 0x83, [](const VDP_State* v) { return v->window_bottom * 1024u + v->window_v_boundary; }, 1024 + 24},
        {19, 0x34, [](const VDP_State* v) { return v->dma_len; }, 0x0034},
        {20, 0x12, [](const VDP_State* v) { return v->dma_len; }, 0x1200},
        {21, 0x78, [](const VDP_State* v) { return v->dma_src_low; }, 0x0078},
        {22, 0x56, [](const VDP_State* v) { return v->dma_src_low; }, 0x5600},
        {23, 0x7F, [](const VDP_State* v) { return v->dma_src_high * 4u + v->dma_mode; }, 0x7F * 4 + VDP_DMA_MEMORY_TO_VDP},
        {23, 0xBF, [](const VDP_State* v) { return v->dma_src_high * 4u + v->dma_mode; }, 0x3F * 4 + VDP_DMA_FILL},
        {23, 0xC5, [](const VDP_State* v) { return v->dma_src_high * 4u + v->dma_mode; }, 0x05 * 4 + VDP_DMA_COPY},
    };
    for (const Case& c : cases) {
        SetUp();
        mode5();
        reg(c.r, c.d);
        EXPECT_EQ(c.field(s), c.expected) << "register " << c.r << " = 0x" << std::hex << c.d;
        EXPECT_EQ(s->selected_buffer, VDP_BUFFER_INVALID);
    }
}

TEST_F(Ports, PlaneSizeRegister) {
    struct Case { unsigned int d, shift, mask; };
    const Case cases[] = {
        {0x00, 5, 0x1F}, {0x10, 5, 0x3F}, {0x20, 5, 0x5F}, {0x30, 5, 0x7F},
        {0x01, 6, 0x1F}, {0x11, 6, 0x3F}, {0x31, 6, 0x3F},
        {0x22, 5, 0x00}, {0x02, 5, 0x00},
        {0x03, 7, 0x1F}, {0x33, 7, 0x1F},
    };
    for (const Case& c : cases) {
        SetUp();
        mode5();
        reg(16, c.d);
        EXPECT_EQ(s->plane_w_shift, c.shift) << std::hex << c.d;
        EXPECT_EQ(s->plane_h_mask, c.mask) << std::hex << c.d;
    }
}

TEST_F(Ports, WindowVerticalBoundaryUsesInterlaceAtWriteTime) {
    mode5();
    reg(18, 0x03);
    EXPECT_EQ(s->window_v_boundary, 24);
    reg(12, 0x06);
    EXPECT_EQ(s->window_v_boundary, 24);  // not recomputed
    reg(18, 0x03);
    EXPECT_EQ(s->window_v_boundary, 48);
}

TEST_F(Ports, RegistersAboveTenNeedMode5) {
    reg(15, 0x02);
    reg(23, 0x80);
    reg(12, 0x81);
    reg(2, 0x38);  // below 11: always accepted
    EXPECT_EQ(s->increment, 0);
    EXPECT_EQ(s->dma_mode, VDP_DMA_MEMORY_TO_VDP);
    EXPECT_EQ(s->h40, 0);
    EXPECT_EQ(s->plane_a, 0xE000u);
    EXPECT_TRUE(rec->log.empty());
    EXPECT_EQ(s->selected_buffer, VDP_BUFFER_INVALID);
    mode5();
    reg(15, 0x02);
    EXPECT_EQ(s->increment, 2);
}

TEST_F(Ports, UnemulatedAndInvalidSettingsAreLogged) {
    struct Case { unsigned int r, d; const char* message; };
    const Case cases[] = {
        {0, 0x20, "'Blank 8 leftmost pixel columns' flag set but is currently unemulated."},
        {0, 0x02, "'Latch H/V counter' flag set but is currently unemulated."},
        {11, 0x08, "'External interrupt' flag set but is currently unemulated."},
        {12, 0x04, "Invalid interlace setting '2' used."},
        {24, 0x00, "Attempted to set invalid VDP register (0x18)"},
        {29, 0x00, "Attempted to set invalid VDP register (0x1D)"},
        {31, 0x00, "Attempted to set invalid VDP register (0x1F)"},
    };
    for (const Case& c : cases) {
        SetUp();
        mode5();
        reg(c.r, c.d);
        ASSERT_EQ(rec->log.size(), 1u) << c.message;
        EXPECT_EQ(rec->log[0], c.message);
    }
    SetUp();
    mode5();
    reg(12, 0x04);
    EXPECT_EQ(s->interlace2, 0);
    reg(0, 0x10);
    reg(12, 0x00);
    EXPECT_EQ(rec->log.size(), 1u);  // ordinary settings are silent
}

TEST_F(Ports, CommandWordsSetAddressCodeAndBuffer) {
    struct Case { uint16_t first, second; uint32_t addr; uint16_t code; uint8_t buffer; };
    const Case cases[] = {
        {0x4000, 0x0000, 0x00000, 0x01, VDP_BUFFER_VRAM},
        {0x7FFF, 0x0003, 0x0FFFF, 0x01, VDP_BUFFER_VRAM},
        {0x4000, 0x0007, 0x1C000, 0x01, VDP_BUFFER_VRAM},
        {0xC000, 0x0000, 0x00000, 0x03, VDP_BUFFER_CRAM},
        {0x0000, 0x0020, 0x00000, 0x08, VDP_BUFFER_CRAM},
        {0x4000, 0x0010, 0x00000, 0x05, VDP_BUFFER_VSRAM},
        {0x0000, 0x0010, 0x00000, 0x04, VDP_BUFFER_VSRAM},
        {0x0000, 0x0030, 0x00000, 0x0C, VDP_BUFFER_VRAM_8BIT_READ},
        {0xC000, 0x0010, 0x00000, 0x07, VDP_BUFFER_INVALID},
        {0x4000, 0x0020, 0x00000, 0x09, VDP_BUFFER_CRAM},
        {0xC000, 0x0020, 0x00000, 0x0B, VDP_BUFFER_INVALID},
        {0x4000, 0x0070, 0x00000, 0x1D, VDP_BUFFER_VRAM_8BIT_READ},
        {0x4123, 0x0080, 0x00123, 0x01, VDP_BUFFER_VRAM},  // DMA bit ignored while DMA is off
    };
    for (const Case& c : cases) {
        SetUp();
        control(c.first);
        EXPECT_EQ(s->write_pending, 1);
        control(c.second);
        EXPECT_EQ(s->write_pending, 0);
        EXPECT_EQ(s->access_addr, c.addr) << std::hex << c.first << " " << c.second;
        EXPECT_EQ(s->access_code, c.code) << std::hex << c.first << " " << c.second;
        EXPECT_EQ(s->selected_buffer, c.buffer) << std::hex << c.first << " " << c.second;
    }
}

TEST_F(Ports, FirstCommandWordKeepsHighAddressAndCode) {
    command(VSRAM_WRITE | 0x10, 0x1C000);
    control(0x4ABC);  // first word only
    EXPECT_EQ(s->access_addr, 0x1CABCu);
    EXPECT_EQ(s->access_code, 0x15);
    EXPECT_EQ(s->selected_buffer, VDP_BUFFER_VSRAM);
}

TEST_F(Ports, RegisterWordWhilePendingIsSecondCommandWord) {
    mode5();
    control(0x4000);
    control(0x8F02);
    EXPECT_EQ(s->increment, 0);
    EXPECT_EQ(s->write_pending, 0);
    EXPECT_EQ(s->access_addr, 0x08000u);  // bits 0-2 = 2 -> address bit 15
    EXPECT_EQ(s->access_code, 0x01);
}

TEST_F(Ports, StatusReadAndDataAccessEndAPendingCommand) {
    EXPECT_EQ(VDP_ReadControl(vdp), 0x3608);
    s->in_vblank = 0;
    control(0x4000);
    EXPECT_EQ(VDP_ReadControl(vdp), 0x3600);
    EXPECT_EQ(s->write_pending, 0);
    control(0x4000);
    VDP_ReadData(vdp);
    EXPECT_EQ(s->write_pending, 0);
    control(0x4000);
    data(0);
    EXPECT_EQ(s->write_pending, 0);
}

TEST_F(Ports, DataWriteAfterRegisterWriteIsInvalidUntilNewCommand) {
    mode5();
    command(VRAM_WRITE, 0x100);
    reg(15, 2);
    data(0x1234);
    data(0x5678);
    EXPECT_EQ(rec->log.size(), 2u);
    EXPECT_TRUE(logged("VDP write attempted with invalid access mode specified (0x1)"));
    EXPECT_EQ(vram(0x100), 0);
    EXPECT_EQ(s->access_addr, 0x104u);  // the address still advances
    command(VRAM_WRITE, 0x100);
    data(0x1234);
    EXPECT_EQ(vram(0x100), 0x12);
    EXPECT_EQ(rec->log.size(), 2u);
}

TEST_F(Ports, VRAMWordsEvenAndOddAddresses) {
    mode5();
    reg(15, 2);
    command(VRAM_WRITE, 0x2000);
    data(0xA1B2);
    data(0xC3D4);
    EXPECT_EQ(vram(0x2000), 0xA1);
    EXPECT_EQ(vram(0x2001), 0xB2);
    EXPECT_EQ(vram(0x2002), 0xC3);
    EXPECT_EQ(vram(0x2003), 0xD4);
    command(VRAM_WRITE, 0x3001);
    data(0xA1B2);
    EXPECT_EQ(vram(0x3000), 0xB2);  // odd address: the bytes land swapped
    EXPECT_EQ(vram(0x3001), 0xA1);
    EXPECT_EQ(s->access_addr, 0x3003u);

    command(VRAM_READ, 0x2001);  // reads ignore address bit 0
    EXPECT_EQ(VDP_ReadData(vdp), 0xA1B2);
    EXPECT_EQ(VDP_ReadData(vdp), 0xC3D4);
    EXPECT_EQ(s->access_addr, 0x2005u);
    EXPECT_EQ(VDP_ReadVRAMWord(s, 0x2002), 0xC3D4);
    EXPECT_EQ(VDP_ReadVRAMWord(s, 0x3000), 0xB2A1);
}

TEST_F(Ports, AddressWrapsAt17Bits) {
    mode5();
    reg(15, 4);
    command(VRAM_WRITE, 0x1FFFE);
    data(0x1122);
    EXPECT_EQ(s->access_addr, 0x00002u);
    EXPECT_EQ(vram(0xFFFE), 0x11);  // 64 KB mode ignores bit 16
    EXPECT_EQ(vram(0xFFFF), 0x22);
}

TEST_F(Ports, VRAM128KModeMapsAndDropsSecondBank) {
    mode5();
    reg(1, 0x84);
    reg(15, 1);
    // Address 0x0402: bit 10 moves to index bit 1, bit 1 to index bit 0 -> index 3.
    command(VRAM_WRITE, 0x0402);
    data(0xAABB);  // even address: only the low byte, at index 3 XOR 1
    EXPECT_EQ(s->vram[2], 0xBB);
    EXPECT_EQ(s->vram[3], 0);
    data(0xCCDD);  // odd address 0x0403: only the high byte, at the same place
    EXPECT_EQ(s->vram[2], 0xCC);
    // Bits 11-16 move to 10-15.
    command(VRAM_WRITE, 0x10800);
    data(0x0055);
    EXPECT_EQ(s->vram[0x8400 ^ 1], 0x55);
    command(VRAM_READ, 0x0402);
    EXPECT_EQ(VDP_ReadData(vdp), 0xCCCC);
    EXPECT_EQ(VDP_ReadVRAMWord(s, 0x0402), 0xCCCC);
    command(VRAM_WRITE, 0x0403);  // odd address: the low byte is dropped, the high byte stored
    data(0x0077);
    EXPECT_EQ(s->vram[2], 0x00);
    EXPECT_EQ(s->vram[3], 0x00);
}

TEST_F(Ports, CRAMWriteReportsThreeColoursAndReadsBackWithFifoBits) {
    mode5();
    reg(15, 2);
    command(CRAM_WRITE, 0x0A);
    data(0xFEEE);
    EXPECT_EQ(s->cram[5], 0x0EEE);
    ASSERT_EQ(rec->colours.size(), 3u);
    EXPECT_EQ(rec->colours[0].index, 5u);
    EXPECT_EQ(rec->colours[0].colour, 0xFFFu);
    EXPECT_EQ(rec->colours[1].index, 69u);
    EXPECT_EQ(rec->colours[1].colour, 0x777u);
    EXPECT_EQ(rec->colours[2].index, 133u);
    EXPECT_EQ(rec->colours[2].colour, 0xFFFu);

    struct Case { uint16_t value, normal, shadow, highlight; };
    const Case cases[] = {
        {0x0000, 0x000, 0x000, 0x888},
        {0x0008, 0x009, 0x004, 0x88C},  // red 4 of 7: top bit repeated below
        {0x0246, 0x246, 0x123, 0x9AB},
        {0x0E00, 0xF00, 0x700, 0xF88},
    };
    for (const Case& c : cases) {
        rec->colours.clear();
        command(CRAM_WRITE, 0x7E);
        data(c.value);
        ASSERT_EQ(rec->colours.size(), 3u);
        EXPECT_EQ(rec->colours[0].index, 63u);
        EXPECT_EQ(rec->colours[0].colour, c.normal) << std::hex << c.value;
        EXPECT_EQ(rec->colours[1].colour, c.shadow) << std::hex << c.value;
        EXPECT_EQ(rec->colours[2].colour, c.highlight) << std::hex << c.value;
    }

    // The unused bits of a CRAM read come from the oldest of the last four data words.
    SetUp();
    mode5();
    reg(15, 2);
    command(CRAM_WRITE, 0x0A);
    data(0x0EEE);
    data(0xFFFF);
    data(0xFFFF);
    data(0xFFFF);
    command(CRAM_READ, 0x0A);
    EXPECT_EQ(VDP_ReadData(vdp), 0x0EEE);  // fifo[0] = 0x0EEE
    data(0xF000);                          // read mode: logged, fifo shifts
    command(CRAM_READ, 0x0A);
    EXPECT_EQ(VDP_ReadData(vdp), 0x0EEE | (0xFFFF & 0xF111));
}

TEST_F(Ports, VSRAMWritesMirrorEntriesZeroAndOne) {
    mode5();
    reg(15, 2);
    command(VSRAM_WRITE, 0);
    data(0xFFFF);
    EXPECT_EQ(s->vsram[0], 0x7FF);
    for (unsigned int i = 40; i < 64; i += 2)
        EXPECT_EQ(s->vsram[i], 0x7FF) << i;
    for (unsigned int i = 41; i < 64; i += 2)
        EXPECT_EQ(s->vsram[i], 0) << i;
    data(0x0123);  // entry 1
    EXPECT_EQ(s->vsram[63], 0x123);

    uint16_t before[64];
    std::memcpy(before, s->vsram, sizeof(before));
    command(VSRAM_WRITE, 80);  // entry 40: dropped
    data(0x0555);
    EXPECT_EQ(std::memcmp(before, s->vsram, sizeof(before)), 0);

    command(VSRAM_WRITE, 78);  // entry 39: stored, no mirror
    data(0x0444);
    EXPECT_EQ(s->vsram[39], 0x444);

    for (unsigned int i = 0; i < 4; ++i)
        data(0xF800);  // entries 40-43: dropped, but they fill the FIFO
    command(VSRAM_READ, 84);  // entry 42 reads the mirror of entry 0
    EXPECT_EQ(VDP_ReadData(vdp), 0xF800 | 0x7FF);
    EXPECT_EQ(VDP_ReadData(vdp), 0xF800 | 0x123);
}

TEST_F(Ports, EightBitVRAMRead) {
    mode5();
    write_vram(0x400, {0x1234, 0xAB00, 0xAB00, 0xAB00, 0xAB00});
    reg(15, 1);
    command(VRAM8_READ, 0x400);
    EXPECT_EQ(VDP_ReadData(vdp), 0xAB00 | 0x34);  // byte at 0x400 XOR 1
    EXPECT_EQ(VDP_ReadData(vdp), 0xAB00 | 0x12);
}

TEST_F(Ports, WrongDirectionAccesses) {
    mode5();
    reg(15, 2);
    command(VRAM_WRITE, 0x100);
    EXPECT_EQ(VDP_ReadData(vdp), 0);
    EXPECT_EQ(s->access_addr, 0x100u);
    EXPECT_TRUE(logged("Data was read from the VDP data port while the VDP was in write mode"));

    command(VRAM_READ, 0x100);
    data(0x5555);
    EXPECT_EQ(vram(0x100), 0);
    EXPECT_EQ(s->access_addr, 0x102u);
    EXPECT_EQ(s->fifo[3], 0x5555);
    EXPECT_TRUE(logged("Data was written to the VDP data port while the VDP was in read mode"));

    data(0x0001);
    data(0x0002);
    data(0x0003);
    rec->log.clear();
    command(VSRAM_READ, 0x100);
    reg(15, 2);  // a register write leaves no valid memory selected
    EXPECT_EQ(VDP_ReadData(vdp), 0x5555);  // the oldest FIFO word
    EXPECT_TRUE(logged("VDP read attempted with invalid access mode specified (0x4)"));
    EXPECT_EQ(s->access_addr, 0x102u);
}

// ---------------------------------------------------------------------------------------
// DMA

TEST_F(Ports, MemoryToVRAMTransfer) {
    mode5();
    reg(1, 0x14);  // DMA on
    reg(15, 2);
    for (unsigned int i = 0; i < 8; ++i)
        rec->memory[0x8000 + i] = static_cast<uint16_t>(0x1100 * (i + 1) + i);
    reg(19, 4);
    reg(20, 0);
    reg(21, 0x00);  // source 0x010000 = words 0x8000
    reg(22, 0x80);
    reg(23, 0x00);
    command(VRAM_WRITE | DMA, 0x0C00);
    ASSERT_EQ(rec->dma_sizes.size(), 1u);
    EXPECT_EQ(rec->dma_sizes[0], 8u);  // four words, doubled for VRAM
    ASSERT_EQ(rec->dma_reads.size(), 4u);
    EXPECT_EQ(rec->dma_reads[0], 0x010000u);
    EXPECT_EQ(rec->dma_reads[3], 0x010006u);
    for (unsigned int i = 0; i < 4; ++i)
        EXPECT_EQ(VDP_ReadVRAMWord(s, 0x0C00 + 2 * i), rec->memory[0x8000 + i]) << i;
    EXPECT_EQ(VDP_ReadVRAMWord(s, 0x0C08), 0);
    EXPECT_EQ(s->dma_len, 0);
    EXPECT_EQ(s->dma_src_low, 0x8004);
    EXPECT_EQ(s->access_addr, 0x0C08u);
    EXPECT_EQ(s->access_code & 0x20, 0);
    EXPECT_EQ(s->fifo[3], rec->memory[0x8003]);
    EXPECT_EQ(s->fifo[0], rec->memory[0x8000]);
}

TEST_F(Ports, MemoryToVDPSizesAndTargets) {
    struct Case { unsigned int code; bool vram128; unsigned int len; unsigned int size; };
    const Case cases[] = {
        {VRAM_WRITE, false, 3, 6},
        {VRAM_WRITE, true, 3, 3},
        {CRAM_WRITE, false, 3, 3},
        {VSRAM_WRITE, false, 3, 3},
        {VRAM_WRITE, false, 0, 0x20000},  // length 0 means 65,536 words
    };
    for (const Case& c : cases) {
        SetUp();
        mode5();
        reg(1, c.vram128 ? 0x94 : 0x14);
        reg(15, 2);
        reg(19, c.len);
        reg(20, 0);
        command(c.code | DMA, 0);
        ASSERT_EQ(rec->dma_sizes.size(), 1u);
        EXPECT_EQ(rec->dma_sizes[0], c.size);
        EXPECT_EQ(rec->dma_reads.size(), c.len ? c.len : 0x10000u);
    }
}

TEST_F(Ports, MemoryToCRAMAndVSRAM) {
    mode5();
    reg(1, 0x14);
    reg(15, 2);
    rec->memory[0x100] = 0x0E00;
    rec->memory[0x101] = 0x00E0;
    reg(19, 2);
    reg(21, 0x00);
    reg(22, 0x01);
    reg(23, 0x00);
    command(CRAM_WRITE | DMA, 0x20);
    EXPECT_EQ(s->cram[16], 0x0E00);
    EXPECT_EQ(s->cram[17], 0x00E0);
    EXPECT_EQ(rec->colours.size(), 6u);

    reg(19, 1);
    reg(21, 0x00);
    reg(22, 0x01);
    command(VSRAM_WRITE | DMA, 0x02);
    EXPECT_EQ(s->vsram[1], 0x600);
    EXPECT_EQ(s->vsram[41], 0x600);
}

TEST_F(Ports, MemoryToVDPSourceWrapsInside128KWindow) {
    mode5();
    reg(1, 0x14);
    reg(15, 2);
    reg(19, 2);
    reg(21, 0xFF);
    reg(22, 0xFF);
    reg(23, 0x01);  // window 0x020000-0x03FFFF
    command(VRAM_WRITE | DMA, 0);
    ASSERT_EQ(rec->dma_reads.size(), 2u);
    EXPECT_EQ(rec->dma_reads[0], 0x03FFFEu);
    EXPECT_EQ(rec->dma_reads[1], 0x020000u);
    EXPECT_EQ(s->dma_src_high, 1);
    EXPECT_EQ(s->dma_src_low, 0x0001);
}

TEST_F(Ports, MemoryToInvalidTargetLogsEveryWord) {
    mode5();
    reg(1, 0x14);
    reg(15, 2);
    reg(19, 3);
    reg(20, 0);
    command(0x07 | DMA, 0x0100);  // code 7: no memory behind it
    ASSERT_EQ(rec->dma_sizes.size(), 1u);
    EXPECT_EQ(rec->dma_sizes[0], 3u);  // not doubled: the target is not VRAM
    EXPECT_EQ(rec->dma_reads.size(), 3u);
    ASSERT_EQ(rec->log.size(), 3u);
    for (const std::string& line : rec->log)
        EXPECT_EQ(line, "VDP write attempted with invalid access mode specified (0x7)");
    EXPECT_EQ(s->access_addr, 0x0106u);
    EXPECT_EQ(s->dma_len, 0);
}

TEST_F(Ports, FillAndCopyOfLengthZeroRun65536Steps) {
    struct Case { const char* name; unsigned int reg23; bool fill; };
    const Case cases[] = {{"fill", 0x80, true}, {"copy", 0xC0, false}};
    for (const Case& c : cases) {
        SetUp();
        mode5();
        reg(1, 0x14);
        reg(15, 1);
        reg(19, 0);
        reg(20, 0);
        reg(21, 0x34);
        reg(22, 0x12);
        reg(23, c.reg23);
        command(VRAM_WRITE | DMA, 0x0000);
        if (c.fill) {
            data(0xAB12);
            for (uint32_t a = 0; a < 0x10000; ++a)
                ASSERT_EQ(vram(a), 0xAB) << c.name << " byte " << a;
            EXPECT_EQ(s->access_addr, 0x10001u) << c.name;
        } else {
            EXPECT_EQ(s->access_addr, 0x10000u) << c.name;
        }
        EXPECT_EQ(s->dma_src_low, 0x1234) << c.name;  // 65,536 steps wrap it back
        EXPECT_EQ(s->dma_len, 0) << c.name;
        EXPECT_EQ(s->access_code & 0x20, 0) << c.name;
    }
}

TEST_F(Ports, DMARequestIgnoredWhileDMADisabled) {
    mode5();
    reg(15, 2);
    reg(19, 2);
    command(VRAM_WRITE | DMA, 0);
    EXPECT_TRUE(rec->dma_sizes.empty());
    EXPECT_EQ(s->access_code & 0x20, 0);
    EXPECT_EQ(s->dma_len, 2);
}

TEST_F(Ports, VRAMFillRepeatsTheHighByte) {
    mode5();
    reg(1, 0x14);
    reg(15, 1);
    reg(19, 4);
    reg(20, 0);
    reg(23, 0x80);
    command(VRAM_WRITE | DMA, 0x1000);
    EXPECT_TRUE(rec->dma_sizes.empty());  // waits for the data word
    EXPECT_NE(s->access_code & 0x20, 0);
    data(0xAB12);
    EXPECT_EQ(vram(0x1000), 0xAB);
    EXPECT_EQ(vram(0x1001), 0x12);
    EXPECT_EQ(vram(0x1002), 0xAB);
    EXPECT_EQ(vram(0x1003), 0xAB);
    EXPECT_EQ(vram(0x1004), 0x00);
    EXPECT_EQ(vram(0x1005), 0xAB);
    EXPECT_EQ(vram(0x1006), 0x00);
    EXPECT_EQ(s->access_addr, 0x1005u);
    EXPECT_EQ(s->dma_len, 0);
    EXPECT_EQ(s->dma_src_low, 4);
    EXPECT_EQ(s->access_code & 0x20, 0);
    data(0xCDCD);  // an ordinary write afterwards
    EXPECT_EQ(s->access_addr, 0x1006u);
}

TEST_F(Ports, VRAMFillWithWordIncrement) {
    mode5();
    reg(1, 0x14);
    reg(15, 2);
    reg(19, 3);
    reg(23, 0x80);
    command(VRAM_WRITE | DMA, 0x2000);
    data(0x5A00);
    // Ordinary write at 0x2000, then the high byte at 0x2002 XOR 1, 0x2004 XOR 1, 0x2006 XOR 1.
    const uint8_t expected[8] = {0x5A, 0x00, 0x00, 0x5A, 0x00, 0x5A, 0x00, 0x5A};
    for (unsigned int i = 0; i < 8; ++i)
        EXPECT_EQ(vram(0x2000 + i), expected[i]) << i;
}

TEST_F(Ports, CRAMFillRepeatsOldestFifoWord) {
    mode5();
    reg(1, 0x14);
    reg(15, 2);
    reg(19, 2);
    reg(23, 0x80);
    command(CRAM_WRITE, 0x40);
    data(0x0002);
    data(0x0004);
    data(0x0006);
    command(CRAM_WRITE | DMA, 0x00);
    data(0x0EEE);
    EXPECT_EQ(s->cram[0], 0x0EEE);
    EXPECT_EQ(s->cram[1], 0x0002);  // fifo[0] at the time: three writes before
    EXPECT_EQ(s->cram[2], 0x0002);
    EXPECT_EQ(s->cram[3], 0x0000);
}

TEST_F(Ports, VRAMCopy) {
    mode5();
    reg(1, 0x14);
    write_vram(0x0100, {0x0102, 0x0304, 0x0506});
    reg(15, 1);
    reg(19, 5);
    reg(20, 0);
    reg(21, 0x00);
    reg(22, 0x01);
    reg(23, 0xC0);
    rec->colours.clear();
    command(CRAM_WRITE | DMA, 0x0300);  // copy always targets VRAM
    EXPECT_TRUE(rec->dma_sizes.empty());
    EXPECT_TRUE(rec->colours.empty());
    // Bytes move in address-XOR-1 order, so an odd length leaves the fifth byte's partner
    // unwritten and lands the sixth source byte instead.
    const uint8_t expected[7] = {0x01, 0x02, 0x03, 0x04, 0x00, 0x06, 0x00};
    for (unsigned int i = 0; i < 7; ++i)
        EXPECT_EQ(vram(0x0300 + i), expected[i]) << i;
    EXPECT_EQ(s->access_addr, 0x0305u);
    EXPECT_EQ(s->dma_src_low, 0x0105);
    EXPECT_EQ(s->dma_len, 0);
}

// ---------------------------------------------------------------------------------------
// Sprite cache

TEST_F(Ports, SpriteCacheMirrorsTheAttributeTable) {
    mode5();
    reg(12, 0x81);
    reg(5, 0x6C);  // 0xD800
    write_vram(0xD800 + 3 * 8, {0x01A5, 0x0B07, 0x8123, 0x0150});
    EXPECT_EQ(s->sprite_cache[3][0], 0x01A5);
    EXPECT_EQ(s->sprite_cache[3][1], 0x0B07);
    VDP_CachedSprite c = VDP_GetCachedSprite(s, 3);
    EXPECT_EQ(c.y, 0x1A5u);
    EXPECT_EQ(c.link, 7u);
    EXPECT_EQ(c.width, 3u);
    EXPECT_EQ(c.height, 4u);
    EXPECT_EQ(s->sprite_row_cache_dirty, 1);

    s->sprite_row_cache_dirty = 0;
    write_vram(0xD800 + 79 * 8 + 8, {0x1111, 0x2222});  // sprite 80: beyond the H40 table
    write_vram(0xD7F8, {0x3333, 0x4444});               // before the table
    EXPECT_EQ(s->sprite_row_cache_dirty, 0);
    for (unsigned int i = 0; i < 128; ++i) {
        if (i != 3) {
            EXPECT_EQ(s->sprite_cache[i][0] | s->sprite_cache[i][1], 0) << i;
        }
    }

    write_vram(0xD800 + 79 * 8, {0x0080, 0x0000});
    EXPECT_EQ(s->sprite_cache[79][0], 0x0080);

    // A single byte store (odd address write) updates half a word.
    reg(15, 2);
    command(VRAM_WRITE, 0xD800 + 3 * 8 + 1);
    data(0xEEFF);  // byte 0xFF at 0xD818, 0xEE at 0xD819
    EXPECT_EQ(s->sprite_cache[3][0], 0xFFEE);
}

TEST_F(Ports, SpriteCacheFollowsFillAndCopy) {
    mode5();
    reg(1, 0x14);
    reg(5, 0x78);  // H32 table at 0xF000 (64 sprites, 512 bytes)
    reg(15, 1);
    reg(19, 3);
    reg(23, 0x80);
    command(VRAM_WRITE | DMA, 0xF000 + 8);
    data(0x4400);
    EXPECT_EQ(s->sprite_cache[1][0], 0x4400);
    EXPECT_EQ(s->sprite_cache[1][1], 0x4444);
    EXPECT_EQ(VDP_ReadVRAMWord(s, 0xF008), 0x4400);
    EXPECT_EQ(VDP_ReadVRAMWord(s, 0xF00A), 0x4444);

    write_vram(0x0000, {0x0123, 0x0F00});
    reg(15, 1);
    reg(19, 4);
    reg(21, 0);
    reg(22, 0);
    reg(23, 0xC0);
    command(VRAM_WRITE | DMA, 0xF000 + 63 * 8);
    EXPECT_EQ(s->sprite_cache[63][0], 0x0123);
    EXPECT_EQ(s->sprite_cache[63][1], 0x0F00);
    EXPECT_EQ(VDP_GetCachedSprite(s, 63).width, 4u);
}

TEST_F(Ports, H40SpriteTableBaseIgnoresRegisterBitZero) {
    mode5();
    reg(12, 0x81);
    reg(5, 0x6D);  // 0xDA00: bit 9 dropped in H40 -> base 0xD800
    write_vram(0xD800, {0x0099});
    EXPECT_EQ(s->sprite_cache[0][0], 0x0099);
    reg(12, 0x00);  // H32 keeps it: base 0xDA00
    write_vram(0xDA00, {0x0077});
    EXPECT_EQ(s->sprite_cache[0][0], 0x0077);
}

// ---------------------------------------------------------------------------------------
// Debug registers and tool services

TEST_F(Ports, DebugTextRegister) {
    mode5();
    reg(30, 'A');
    reg(30, 0x07);  // control characters are ignored
    reg(30, 0x90);  // so are bytes with bit 7 set
    reg(30, 'B');
    EXPECT_TRUE(rec->kdebug.empty());
    reg(30, 0);
    ASSERT_EQ(rec->kdebug.size(), 1u);
    EXPECT_EQ(rec->kdebug[0], "AB");
    reg(30, 'C');
    reg(30, 0);
    ASSERT_EQ(rec->kdebug.size(), 2u);
    EXPECT_EQ(rec->kdebug[1], "C");

    for (unsigned int i = 0; i < 254; ++i)
        reg(30, '0' + i % 10);
    EXPECT_EQ(rec->kdebug.size(), 2u);
    reg(30, 'Z');
    ASSERT_EQ(rec->kdebug.size(), 3u);
    EXPECT_EQ(rec->kdebug[2].size(), 255u);
    EXPECT_EQ(rec->kdebug[2].back(), 'Z');
    EXPECT_EQ(s->kdebug_length, 0);
    EXPECT_TRUE(rec->log.empty());
}

TEST_F(Ports, DebugLayerRegister) {
    VDP_WriteDebugControl(vdp, 0x0500);
    VDP_WriteDebugData(vdp, 0x01C0);
    EXPECT_EQ(s->debug_layers_off, 0);  // register 5 selected: ignored
    VDP_WriteDebugControl(vdp, 0x1000);  // only bits 8-11 select
    EXPECT_EQ(s->debug_register, 0);
    VDP_WriteDebugData(vdp, 0x01C0);
    EXPECT_EQ(s->debug_layers_off, 1);
    EXPECT_EQ(s->debug_forced_layer, 3);
    VDP_WriteDebugData(vdp, 0x0080);
    EXPECT_EQ(s->debug_layers_off, 0);
    EXPECT_EQ(s->debug_forced_layer, 1);
}

TEST_F(Ports, TileMetadataDecomposition) {
    struct Case { uint16_t word; unsigned int tile, palette; bool hf, vf, pr; };
    const Case cases[] = {
        {0x0000, 0, 0, false, false, false},
        {0x87FF, 0x7FF, 0, false, false, true},
        {0x6000, 0, 3, false, false, false},
        {0x0800, 0, 0, true, false, false},
        {0x1000, 0, 0, false, true, false},
        {0xB123, 0x123, 1, false, true, true},
    };
    for (const Case& c : cases) {
        VDP_TileMetadata m = VDP_DecomposeTileMetadata(c.word);
        EXPECT_EQ(m.tile_index, c.tile) << std::hex << c.word;
        EXPECT_EQ(m.palette_line, c.palette) << std::hex << c.word;
        EXPECT_EQ(m.x_flip, c.hf) << std::hex << c.word;
        EXPECT_EQ(m.y_flip, c.vf) << std::hex << c.word;
        EXPECT_EQ(m.priority, c.pr) << std::hex << c.word;
    }
}

TEST_F(Ports, ExtraWidthClampKeepsLineBuffersSafe) {
    struct Case { unsigned int configured, clamped; };
    const Case cases[] = {{0, 0}, {1, 1}, {12, 12}, {13, 12}, {255, 12}, {1000, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(VDP_ClampExtraWidthTiles(c.configured), c.clamped) << c.configured;
}

}  // namespace
}  // namespace vdptest
