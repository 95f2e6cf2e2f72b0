// The zone-select screen's one-shot panel repaint, run by the scripted-screen vertical-blank
// routine: plane A columns 2-10, rows 4-41 become priority cells, the auto-increment is 2
// again, the page boxes are cleared next, and the hook removes itself.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/system/vblank_test_util.h"

using namespace vbt;

namespace {

constexpr uint32_t PANEL_CLEAR = 0x00AFC8;
constexpr uint32_t SCRIPTED_VBLANK = 0x000C3E;
constexpr uint32_t PAGE_BOX_CLEAR = 0x00B006;
constexpr uint32_t IDLE = 0x00A85C;

uint16_t cell(uint32_t row, uint32_t col) { return (uint16_t)(0x0100 | (row & 0x3F) << 6 | (col & 0x3F)); }

void set_vram_word(uint32_t address, uint16_t w) {
    vdp().vram[address & 0xFFFF] = (uint8_t)(w >> 8);
    vdp().vram[(address + 1) & 0xFFFF] = (uint8_t)w;
}

void prepare() {
    build_rom();
    reset_machine();
    for (uint32_t row = 0; row < 48; row++)
        for (uint32_t col = 0; col < 64; col++) set_vram_word(0xC000 + row * 128 + col * 2, cell(row, col));
    fixture_ram_write32(SCRIPTED_SCREEN_ROUTINE, PANEL_CLEAR);
}

bool panel_repainted() {
    for (uint32_t row = 0; row < 48; row++)
        for (uint32_t col = 0; col < 64; col++) {
            bool inside = row >= 4 && row <= 41 && col >= 2 && col <= 10;
            if (vram_word(0xC000 + row * 128 + col * 2) != (inside ? 0x8000 : cell(row, col))) return false;
        }
    return true;
}

std::vector<uint32_t> missed() { return std::vector<uint32_t>(g_miss_unique_addrs, g_miss_unique_addrs + g_miss_unique_count); }

}  // namespace

TEST(PanelClear, RepaintsOnceThenGoesIdle) {
    ScratchDir scratch;
    prepare();
    g_miss_unique_count = 0;
    fixture_call(SCRIPTED_VBLANK);
    EXPECT_TRUE(panel_repainted());
    EXPECT_EQ(vdp().increment, 2);
    EXPECT_EQ(fixture_ram_read32(SCRIPTED_SCREEN_ROUTINE), IDLE);
    EXPECT_EQ(missed(), std::vector<uint32_t>{PAGE_BOX_CLEAR});

    // The next blank runs the idle routine: nothing repainted, the page boxes left alone.
    for (uint32_t col = 2; col <= 10; col++) set_vram_word(0xC000 + 4 * 128 + col * 2, cell(4, col));
    g_miss_unique_count = 0;
    fixture_call(SCRIPTED_VBLANK);
    EXPECT_EQ(vram_word(0xC000 + 4 * 128 + 2 * 2), cell(4, 2));
    EXPECT_TRUE(missed().empty());
    EXPECT_EQ(fixture_ram_read32(SCRIPTED_SCREEN_ROUTINE), IDLE);
}

// Called directly, the hook leaves the page box clearing its registers: A6 the data port.
TEST(PanelClear, LeavesTheDataPortForThePageBoxes) {
    ScratchDir scratch;
    prepare();
    g_miss_unique_count = 0;
    fixture_call(PANEL_CLEAR);
    EXPECT_TRUE(panel_repainted());
    EXPECT_EQ(A6, VDP_DATA);
    EXPECT_EQ(missed(), std::vector<uint32_t>{PAGE_BOX_CLEAR});
}
