// The zone effects run in the level's vertical blank: column scrolling on, uploaded and
// off; the window plane filled row by row from plane A, switched on, folded back into
// plane A and switched off. Checked on the emulated VDP's registers, VRAM and VSRAM.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/scroll/ram.h"
#include "tests/game/system/vblank_test_util.h"

using namespace vbt;

namespace {

constexpr uint32_t EFFECTS = 0x04E800;
constexpr uint32_t PLANE_A = 0xC000;
constexpr uint32_t WINDOW = 0x8000;

void set_vram_word(uint32_t address, uint16_t w) {
    vdp().vram[address & 0xFFFF] = (uint8_t)(w >> 8);
    vdp().vram[(address + 1) & 0xFFFF] = (uint8_t)w;
}

// Cell words that name their table, row and column.
uint16_t plane_cell(uint32_t row, uint32_t col) { return (uint16_t)(0x4000 | row << 6 | col); }
uint16_t window_cell(uint32_t row, uint32_t col) { return (uint16_t)(0x2000 | row << 6 | col); }

// A level's VDP: plane A at 0xC000 and window at 0x8000 filled with their cell words,
// full-screen vertical scroll, no window; 20 column values in work RAM.
void prepare(uint16_t state) {
    build_rom();
    reset_machine();
    const uint16_t regs[] = {0x8B03, 0x8230, 0x8320, 0x9200};
    for (uint16_t r : regs) m68k_write16(VDP_CTRL, r);
    for (uint32_t row = 0; row < 32; row++)
        for (uint32_t col = 0; col < 64; col++) {
            set_vram_word(PLANE_A + row * 128 + col * 2, plane_cell(row, col));
            set_vram_word(WINDOW + row * 128 + col * 2, window_cell(row, col));
        }
    for (uint32_t i = 0; i < 20; i++)
        fixture_ram_write32(COLUMN_VSCROLL + 4 * i, (0x100u + i) << 16 | (0x200u + i));
    fixture_ram_write16(VDP_EFFECT_STATE, state);
}

bool vsram_holds_columns() {
    for (uint32_t i = 0; i < 20; i++)
        if (vdp().vsram[2 * i] != 0x100 + i || vdp().vsram[2 * i + 1] != 0x200 + i) return false;
    return true;
}

bool plane_rows_cleared(uint32_t first, uint32_t last) {
    for (uint32_t row = first; row <= last; row++)
        for (uint32_t col = 0; col < 64; col++)
            if (vram_word(PLANE_A + row * 128 + col * 2) != 0) return false;
    return true;
}

bool plane_rows_intact(uint32_t first, uint32_t last) {
    for (uint32_t row = first; row <= last; row++)
        for (uint32_t col = 0; col < 64; col++)
            if (vram_word(PLANE_A + row * 128 + col * 2) != plane_cell(row, col)) return false;
    return true;
}

// Plane A rows first..last each hold window row 5 turned back by 14 cells.
bool plane_rows_hold_window_row5(uint32_t first, uint32_t last) {
    for (uint32_t row = first; row <= last; row++)
        for (uint32_t col = 0; col < 64; col++)
            if (vram_word(PLANE_A + row * 128 + col * 2) != window_cell(5, (col + 14) & 63)) return false;
    return true;
}

}  // namespace

TEST(VdpEffects, EachStateDoesItsStepAndSetsTheNext) {
    enum Vscroll { FULL, COLUMNS };
    struct Case {
        uint16_t state;
        Vscroll vscroll_before, vscroll_after;
        bool columns_uploaded;
        bool window_on;
        uint16_t next_state;
    };
    const Case cases[] = {
        {4, FULL, COLUMNS, true, false, 8},
        {8, COLUMNS, COLUMNS, true, false, 8},
        {12, COLUMNS, FULL, false, false, 0},
        {20, FULL, FULL, false, true, 0},
        {24, FULL, FULL, false, false, 28},
        {28, FULL, FULL, false, false, 0},
    };
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare(c.state);
        if (c.vscroll_before == COLUMNS) m68k_write16(VDP_CTRL, 0x8B07);
        if (c.state == 28) m68k_write16(VDP_CTRL, 0x9285);   // the window is on
        fixture_call(EFFECTS);
        SCOPED_TRACE(c.state);
        EXPECT_EQ(vdp().vscroll_mode, c.vscroll_after == COLUMNS ? 1 : 0);
        EXPECT_EQ(vsram_holds_columns(), c.columns_uploaded);
        EXPECT_EQ(fixture_ram_read16(VDP_EFFECT_STATE), c.next_state);
        if (c.window_on) {
            EXPECT_EQ(vdp().window, WINDOW);
            EXPECT_EQ(vdp().window_bottom, 1);
            EXPECT_EQ(vdp().window_v_boundary, 5 * 8);
        } else {
            EXPECT_EQ(vdp().window_v_boundary, 0);
        }
        // Only states 20, 24 and 28 change plane A, each its own rows.
        switch (c.state) {
        case 20:
            EXPECT_TRUE(plane_rows_intact(0, 17));
            EXPECT_TRUE(plane_rows_cleared(18, 23));
            EXPECT_TRUE(plane_rows_intact(24, 31));
            break;
        case 24:
            EXPECT_TRUE(plane_rows_intact(0, 11));
            EXPECT_TRUE(plane_rows_cleared(12, 17));
            EXPECT_TRUE(plane_rows_intact(18, 31));
            break;
        case 28:
            EXPECT_TRUE(plane_rows_intact(0, 17));
            EXPECT_TRUE(plane_rows_hold_window_row5(18, 23));
            EXPECT_TRUE(plane_rows_intact(24, 31));
            break;
        default:
            EXPECT_TRUE(plane_rows_intact(0, 31));
        }
        // Every effect leaves the VDP writing with auto-increment 2.
        EXPECT_EQ(vdp().increment, 2);
    }
}

TEST(VdpEffects, IdleStateLeavesTheVdpAlone) {
    ScratchDir scratch;
    prepare(0);
    std::vector<uint8_t> vram(vdp().vram, vdp().vram + sizeof vdp().vram);
    uint16_t vsram[64];
    memcpy(vsram, vdp().vsram, sizeof vsram);
    uint32_t access_addr = vdp().access_addr;
    uint16_t access_code = vdp().access_code;
    fixture_call(EFFECTS);
    EXPECT_EQ(memcmp(vram.data(), vdp().vram, vram.size()), 0);
    EXPECT_EQ(memcmp(vsram, vdp().vsram, sizeof vsram), 0);
    EXPECT_EQ(vdp().access_addr, access_addr);
    EXPECT_EQ(vdp().access_code, access_code);
    EXPECT_EQ(vdp().vscroll_mode, 0);
    EXPECT_EQ(fixture_ram_read16(VDP_EFFECT_STATE), 0);
}

// The window sequence from row 27: one window row per vertical blank, each the plane A
// row 13 further down (wrapping at 32) turned by 14 cells, then state 20.
TEST(VdpEffects, WindowFillRunsRowByRowDownToRowZero) {
    ScratchDir scratch;
    prepare(16);
    fixture_ram_write16(DRAW_REQUEST_B, 27);
    for (int blank = 0; blank < 28; blank++) {
        ASSERT_EQ(fixture_ram_read16(VDP_EFFECT_STATE), 16) << "blank " << blank;
        fixture_call(EFFECTS);
    }
    EXPECT_EQ(fixture_ram_read16(VDP_EFFECT_STATE), 20);
    EXPECT_EQ(fixture_ram_read16(DRAW_REQUEST_B), 0xFFFF);

    struct Row {
        uint32_t window_row, plane_row;
    };
    const Row rows[] = {{27, 8}, {19, 0}, {18, 31}, {5, 18}, {0, 13}};
    for (const Row& r : rows)
        for (uint32_t j = 0; j < 64; j++)
            ASSERT_EQ(vram_word(WINDOW + r.window_row * 128 + ((j + 14) & 63) * 2), plane_cell(r.plane_row, j))
                << "window row " << r.window_row << " cell " << j;
    // Window rows past the starting row are not touched; plane A is only read.
    EXPECT_EQ(vram_word(WINDOW + 28 * 128), window_cell(28, 0));
    EXPECT_TRUE(plane_rows_intact(0, 31));

    // The next blank clears plane A rows 18-23 and turns the window on.
    fixture_call(EFFECTS);
    EXPECT_TRUE(plane_rows_cleared(18, 23));
    EXPECT_EQ(vdp().window_v_boundary, 5 * 8);
    EXPECT_EQ(fixture_ram_read16(VDP_EFFECT_STATE), 0);
}

// Column scrolling keeps uploading the values the zone changes every frame.
TEST(VdpEffects, ColumnScrollUploadsEveryBlank) {
    ScratchDir scratch;
    prepare(4);
    fixture_call(EFFECTS);
    EXPECT_TRUE(vsram_holds_columns());
    fixture_ram_write32(COLUMN_VSCROLL + 4 * 19, 0x03330444);
    fixture_call(EFFECTS);
    EXPECT_EQ(vdp().vsram[38], 0x333);
    EXPECT_EQ(vdp().vsram[39], 0x444);
    EXPECT_EQ(fixture_ram_read16(VDP_EFFECT_STATE), 8);
    fixture_ram_write16(VDP_EFFECT_STATE, 12);
    fixture_call(EFFECTS);
    EXPECT_EQ(vdp().vscroll_mode, 0);
    EXPECT_EQ(fixture_ram_read16(VDP_EFFECT_STATE), 0);
}

// The handler is reached through the dispatch table by its computed address: a state
// that lands between the table's entries names no routine and is a logged miss with no
// VDP access; state 32 lands on state 4's handler, as the jump does in the game.
TEST(VdpEffects, ComputedHandlerAddressGoesThroughTheDispatchTable) {
    ScratchDir scratch;
    for (uint16_t state : {2, 6, 36, 0xFFFE}) {
        prepare(state);
        std::vector<uint8_t> vram(vdp().vram, vdp().vram + sizeof vdp().vram);
        uint32_t misses = g_miss_count_any;
        auto r = fixture_call(EFFECTS);
        EXPECT_EQ(A7, r.a7_before) << state;
        EXPECT_GT(g_miss_count_any, misses) << state;
        EXPECT_EQ(memcmp(vram.data(), vdp().vram, vram.size()), 0) << state;
        EXPECT_EQ(vdp().vscroll_mode, 0) << state;
        EXPECT_EQ(fixture_ram_read16(VDP_EFFECT_STATE), state);
    }
    prepare(32);
    fixture_call(EFFECTS);
    EXPECT_EQ(vdp().vscroll_mode, 1);
    EXPECT_TRUE(vsram_holds_columns());
    EXPECT_EQ(fixture_ram_read16(VDP_EFFECT_STATE), 36);
}
