// The horizontal-blank routines: once per frame, the water line's 3-colour groups and
// their count, the two palettes and the two delay sets, the whole-CRAM routine, the
// deferred shared level work, and the split screen's lower half.
#include <gtest/gtest.h>

#include "runtime/glue.h"
#include "runtime/glue_state.h"
#include "tests/game/system/vblank_test_util.h"

using namespace vbt;

namespace {

constexpr uint16_t OLD_COLOUR = 0x0222;

// Water machine: a swap list of `entries` groups with count word `count_word`, CRAM all
// OLD_COLOUR, the flag of a vertical blank set, line register 0x11.
void prepare(uint16_t count_word, uint32_t entries) {
    build_rom();
    poke_swap_list(count_word, entries);
    reset_machine();
    fixture_ram_write32(HINT_PALETTE_PTR, SWAP_LIST);
    fixture_ram_write16(VINT_RAN_FLAG, 1);
    fixture_ram_write16(LAG_FRAME_COUNT, 3);
    fixture_ram_write16(SCREEN_TIMER, 5);
    for (int i = 0; i < 64; i++) vdp().cram[i] = OLD_COLOUR;
    vdp().hint_int = 0x11;
}

// Colour indexes of group g of the swap list (offset 2 + 6g bytes: colours 1 + 3g ...).
bool in_group(uint32_t colour_index, uint32_t groups) {
    return colour_index >= 1 && colour_index < 1 + 3 * groups;
}

// Runs a routine through the horizontal-blank entry and the RAM vector, as the runtime does.
void line_interrupt(uint32_t routine, uint16_t sr = 0x2300) {
    fixture_ram_write16(HINT_VECTOR, 0x4EF9);
    fixture_ram_write32(HINT_VECTOR_TARGET, routine);
    SR = sr;
    glue_handle_interrupt(4);
}

struct Member {
    uint32_t routine;
    uint8_t source_tag;
};
const Member kWaterMembers[] = {
    {0x000DD8, TAG_WATER}, {0x000E6C, TAG_PALETTE}, {0x000F00, TAG_WATER}, {0x000F92, TAG_PALETTE},
};

}  // namespace

TEST(WaterLine, GroupsCopiedByLine) {
    struct Case {
        uint8_t line;
        uint16_t count_word;
        uint32_t groups;        // groups expected in CRAM
    };
    const Case cases[] = {
        {199, 2, 3}, {200, 2, 3}, {205, 2, 0}, {202, 8, 7}, {100, 0, 1}, {202, 2, 1}, {203, 2, 0}, {0xFF, 20, 0},
    };
    ScratchDir scratch;
    for (const Member& m : kWaterMembers) {
        for (const Case& c : cases) {
            prepare(c.count_word, c.count_word + 1u);
            fixture_ram_write8(HINT_LINE, c.line);
            line_interrupt(m.routine);
            std::string where = std::to_string(m.routine) + " line " + std::to_string(c.line);
            for (uint32_t i = 0; i < 64; i++) {
                uint16_t expected = in_group(i, c.groups) ? colour(m.source_tag, i) : OLD_COLOUR;
                EXPECT_EQ(vdp().cram[i], expected) << where << " colour " << i;
            }
            EXPECT_EQ(vdp().hint_int, 0xFF) << where << ": no further line interrupt this frame";
            EXPECT_EQ(fixture_ram_read16(VINT_RAN_FLAG), 0) << where;
            EXPECT_EQ(g_voskodemu.z80_bus_requested, 0) << where;
        }
    }
}

TEST(WaterLine, LongDelaysForSlowConsoles) {
    // The long set: first delay 28 passes instead of 13; per group one no-op instead of
    // two and 52 delay passes instead of 37 (DBF 10 cycles, NOP 4).
    for (uint32_t groups : {1u, 3u, 6u}) {
        uint32_t cycles[4];
        for (int i = 0; i < 4; i++) {
            prepare((uint16_t)(groups - 1), groups);
            fixture_ram_write8(HINT_LINE, 150);
            cycles[i] = fixture_call(kWaterMembers[i].routine).cycles;
        }
        EXPECT_EQ(cycles[0], cycles[1]) << groups;
        EXPECT_EQ(cycles[2], cycles[3]) << groups;
        EXPECT_EQ(cycles[2] - cycles[0], 15 * 10 + groups * (15 * 10 - 4)) << groups;
    }
}

TEST(WaterLine, WholePaletteAtOnce) {
    ScratchDir scratch;
    prepare(0, 1);
    line_interrupt(0x001024);
    EXPECT_TRUE(cram_holds(TAG_WATER));
    EXPECT_EQ(vdp().hint_int, 0xDF);
    EXPECT_EQ(fixture_ram_read16(VINT_RAN_FLAG), 0);
}

TEST(WaterLine, ActsOncePerVerticalBlank) {
    // Flag clear: the routine returns at once, without touching the VDP.
    ScratchDir scratch;
    for (uint32_t routine : {0x000D10u, 0x000DD8u, 0x000E6Cu, 0x000F00u, 0x000F92u, 0x001024u}) {
        prepare(2, 3);
        fixture_ram_write8(HINT_LINE, 100);
        fixture_ram_write16(VINT_RAN_FLAG, 0);
        fixture_ram_write8(DEFERRED_VINT_WORK, 1);
        vdp().vsram[0] = 0x0155;
        fixture_ram_write16(VDP_REG1_CACHE, 0x8134);
        line_interrupt(routine);
        EXPECT_EQ(vdp().cram[1], OLD_COLOUR) << routine;
        EXPECT_EQ(vdp().cram[0], OLD_COLOUR) << routine;
        EXPECT_EQ(vdp().hint_int, 0x11) << routine;
        EXPECT_EQ(vdp().vsram[0], 0x0155) << routine;
        EXPECT_TRUE(vdp().display) << routine;
        EXPECT_EQ(fixture_ram_read8(DEFERRED_VINT_WORK), 1) << routine;
        EXPECT_EQ(fixture_ram_read16(LAG_FRAME_COUNT), 3) << routine;
    }
}

TEST(WaterLine, DeferredSharedLevelWork) {
    ScratchDir scratch;
    for (uint32_t routine : {0x000DD8u, 0x000E6Cu, 0x000F00u, 0x000F92u, 0x001024u}) {
        for (uint8_t deferred : {0, 1}) {
            prepare(0, 1);
            fixture_ram_write8(HINT_LINE, 50);
            fixture_ram_write8(DEFERRED_VINT_WORK, deferred);
            line_interrupt(routine);
            EXPECT_EQ(fixture_ram_read8(DEFERRED_VINT_WORK), 0) << routine;
            EXPECT_EQ(fixture_ram_read16(LAG_FRAME_COUNT), deferred ? 0 : 3) << routine << " " << (int)deferred;
            EXPECT_EQ(fixture_ram_read16(SCREEN_TIMER), deferred ? 4 : 5) << routine << " " << (int)deferred;
            EXPECT_NE(vdp().cram[1], OLD_COLOUR) << routine << ": palette work done first";
        }
    }
}

TEST(WaterLine, MaskedLineInterruptDoesNothing) {
    prepare(0, 1);
    fixture_ram_write8(HINT_LINE, 50);
    line_interrupt(0x000DD8, 0x2400);
    EXPECT_EQ(vdp().cram[1], OLD_COLOUR);
    EXPECT_EQ(fixture_ram_read16(VINT_RAN_FLAG), 1);
}

TEST(SplitScreenLine, LowerHalfScrollAndSprites) {
    struct Case {
        uint16_t bank;
        uint8_t sent;
    };
    const Case cases[] = {{0, TAG_SPLIT_LOWER_0}, {0xFFFF, TAG_SPLIT_LOWER_1}, {1, TAG_SPLIT_LOWER_1}};
    for (const Case& c : cases) {
        prepare(0, 1);
        fixture_ram_write16(SPLIT_SPRITE_BANK, c.bank);
        fixture_ram_write32(VSCROLL_LOWER_LATCH, 0x02340567);
        fixture_ram_write16(VDP_REG1_CACHE, 0x8134);   // display bit clear in the cache
        m68k_write16(VDP_CTRL, 0x8134);
        line_interrupt(0x000D10);
        EXPECT_TRUE(vram_holds(0xF800, 0x140, c.sent)) << c.bank;
        EXPECT_EQ(vdp().vsram[0], 0x0234) << c.bank;
        EXPECT_EQ(vdp().vsram[1], 0x0567) << c.bank;
        EXPECT_TRUE(vdp().display) << "display switched on again";
        EXPECT_EQ(fixture_ram_read16(VINT_RAN_FLAG), 0);
        EXPECT_EQ(fixture_ram_read16(VDP_DMA_CMD_LOW), 0x0083);
        EXPECT_EQ(g_voskodemu.z80_bus_requested, 0);
    }
}
