// VDP set-up, screen clear and tile-map copies against the emulated VDP.
#include <gtest/gtest.h>

#include "core/voskodemu.h"
#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

VDP_State& vdp() { return g_voskodemu.vdp.state; }

uint16_t vram_word(uint32_t address) {
    return (uint16_t)(vdp().vram[address & 0xFFFF] << 8 | vdp().vram[(address + 1) & 0xFFFF]);
}

// The 19-word register table of the set-up (register 1 with display and DMA enabled).
const uint16_t kRegisterTable[19] = {
    0x8004, 0x8174, 0x8230, 0x8328, 0x8407, 0x857C, 0x8600, 0x8700, 0x8800, 0x8900,
    0x8A00, 0x8B00, 0x8C81, 0x8D3F, 0x8E00, 0x8F02, 0x9001, 0x9100, 0x9200,
};

void build_vdp_rom() {
    fixture_rom_reset(0x4000);
    for (int i = 0; i < 19; i++) fixture_rom_poke16(0x0011A4 + 2 * i, kRegisterTable[i]);
    fixture_reset();
}

void fill_garbage() {
    for (int i = 0; i < 64; i++) vdp().cram[i] = 0x0EEE;
    for (int i = 0; i < 40; i++) vdp().vsram[i] = 0x155;
    for (uint32_t a = 0; a < 0x10000; a++) vdp().vram[a] = 0xA5;
}

}  // namespace

TEST(VdpSetUp, RegistersCachesAndClearedMemories) {
    build_vdp_rom();
    fill_garbage();
    fixture_ram_write32(VSCROLL_FACTOR, 0x11112222);
    fixture_ram_write32(VSCROLL_FACTOR_2, 0x33334444);
    D1 = 0xCAFEF00D;
    uint32_t a7 = A7;
    fixture_call(0x00111A);

    EXPECT_EQ(fixture_ram_read16(VDP_REG1_CACHE), kRegisterTable[1]);
    EXPECT_EQ(fixture_ram_read16(HINT_REG_CACHE), 0x8ADF);
    EXPECT_EQ(fixture_ram_read32(VSCROLL_FACTOR), 0u);
    EXPECT_EQ(fixture_ram_read32(VSCROLL_FACTOR_2), 0u);
    for (int i = 0; i < 64; i++) EXPECT_EQ(vdp().cram[i], 0) << "colour " << i;
    EXPECT_EQ(vdp().vsram[0], 0);
    EXPECT_EQ(vdp().vsram[1], 0);
    EXPECT_EQ(vdp().increment, 2) << "auto-increment 2 after the fill";
    for (uint32_t a : {0x0000u, 0x8000u, 0xC000u, 0xFFFEu}) EXPECT_EQ(vram_word(a), 0) << std::hex << a;
    EXPECT_TRUE(vdp().display) << "register 1 from the table";
    EXPECT_EQ(vdp().plane_a, 0xC000u) << "register 2 from the table";

    EXPECT_EQ(D1, 0xCAFEF00Du) << "D1 preserved";
    EXPECT_EQ(D0, 0u);
    EXPECT_EQ(D7 & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(A0, 0xC00004u);
    EXPECT_EQ(A1, 0xC00000u);
    EXPECT_EQ(A2, 0x0011CAu);
    EXPECT_EQ(A5, 0xC00004u);
    EXPECT_EQ(A7, a7);
}

TEST(ScreenClear, BuffersAndPlaneTables) {
    struct Case {
        uint16_t split_screen;
        bool planes_filled;   // VRAM 0xC000 and 0xE000 cleared
        bool upper_filled;    // VRAM 0x8000 cleared (split-screen area)
    };
    const Case cases[] = {
        {0, true, false},
        {1, false, true},
    };
    for (const Case& c : cases) {
        build_vdp_rom();
        fixture_call(0x00111A);
        fill_garbage();
        fixture_ram_write16(SPLIT_SCREEN, c.split_screen);
        for (uint32_t a = SPRITE_TABLE; a < SPRITE_TABLE + 0x290; a += 2) fixture_ram_write16(a, 0x7777);
        for (uint32_t a = HSCROLL_BUFFER; a < HSCROLL_BUFFER + 0x410; a += 2) fixture_ram_write16(a, 0x6666);
        fixture_ram_write32(VSCROLL_FACTOR, 0x11112222);
        fixture_ram_write32(VSCROLL_FACTOR_2, 0x33334444);
        fixture_call(0x0011CA);

        EXPECT_EQ(fixture_ram_read32(SPRITE_TABLE), 0u);
        EXPECT_EQ(fixture_ram_read32(0xFFFA7C), 0u) << "last sprite entry";
        EXPECT_EQ(fixture_ram_read32(0xFFFA80), 0u) << "the long behind the sprite table";
        EXPECT_EQ(fixture_ram_read16(0xFFFA84), 0x7777) << "nothing further";
        EXPECT_EQ(fixture_ram_read32(HSCROLL_BUFFER), 0u);
        EXPECT_EQ(fixture_ram_read32(0xFFE400), 0u) << "the long behind the h-scroll buffer";
        EXPECT_EQ(fixture_ram_read16(0xFFE404), 0x6666) << "nothing further";
        EXPECT_EQ(fixture_ram_read32(VSCROLL_FACTOR), 0u);
        EXPECT_EQ(fixture_ram_read32(VSCROLL_FACTOR_2), 0u);

        EXPECT_EQ(vram_word(0x0000), 0) << "start of VRAM";
        EXPECT_EQ(vram_word(0xC000) == 0, c.planes_filled) << c.split_screen;
        EXPECT_EQ(vram_word(0xE000) == 0, c.planes_filled) << c.split_screen;
        EXPECT_EQ(vram_word(0x8000) == 0, c.upper_filled) << c.split_screen;
        EXPECT_EQ(vdp().increment, 2);
        EXPECT_EQ(g_voskodemu.z80_bus_requested, 0) << "Z80 bus released";
        EXPECT_EQ(A5, 0xC00004u);
        EXPECT_EQ(D0, 0u);
    }
}

TEST(TileMapCopy, RectanglesInto64And128CellRows) {
    struct Case {
        uint32_t routine;
        uint32_t row_bytes;   // VRAM distance between rows
        uint16_t width_m1, height_m1;
    };
    const Case cases[] = {
        {0x0014E6, 0x80, 0, 0},    // one command, one word
        {0x0014E6, 0x80, 2, 1},
        {0x001506, 0x100, 1, 2},
    };
    for (const Case& c : cases) {
        build_vdp_rom();
        fixture_call(0x00111A);   // auto-increment 2
        const uint32_t base = 0xC104;
        const uint32_t cmd = (uint32_t)((0x4000 | (base & 0x3FFF)) << 16) | (base >> 14);
        for (uint32_t i = 0; i < 16; i++) fixture_ram_write16(DECOMP_BUFFER + 2 * i, (uint16_t)(0x1000 + i));
        A1 = DECOMP_BUFFER;
        D0 = cmd;
        D1 = 0xABCD0000u | c.width_m1;
        D2 = 0x12340000u | c.height_m1;
        fixture_call(c.routine);
        uint32_t w = 0;
        for (uint32_t row = 0; row <= c.height_m1; row++)
            for (uint32_t col = 0; col <= c.width_m1; col++, w++)
                EXPECT_EQ(vram_word(base + row * c.row_bytes + 2 * col), 0x1000 + w) << row << "," << col;
        // The cell after each row is untouched.
        EXPECT_EQ(vram_word(base + 2 * (c.width_m1 + 1)), 0);
        EXPECT_EQ(D0, cmd + (c.height_m1 + 1) * (c.row_bytes << 16));
        EXPECT_EQ(A1, DECOMP_BUFFER + 2 * w);
        EXPECT_EQ(A6, 0xC00000u);
        EXPECT_EQ(D4, c.row_bytes << 16);
        EXPECT_EQ(D2, 0x1234FFFFu);
        EXPECT_EQ(D3 & 0xFFFF, 0xFFFFu);
    }
}
