// The grid-map stage's vertical-blank steps: the colour cycle window chosen by the walk
// phase, the plane A view picture rewritten when the view frame changes, and the two
// counters drawn when flagged.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/gridmap/ram.h"
#include "tests/game/system/vblank_test_util.h"

using namespace vbt;

namespace {

constexpr uint32_t COLOUR_CYCLE = 0x0087DA;
constexpr uint32_t PICTURE_STEP = 0x00881A;
constexpr uint32_t DRAW_NUMBER = 0x008C5E;
constexpr uint32_t VIEW_TABLE = 0x0088B6;
constexpr uint32_t COLOUR_BLOCK = 0x040000;
constexpr uint32_t PICTURES = 0x060000;       // one 40 x 28 picture per 0x1000 bytes
constexpr uint16_t UNTOUCHED = 0x0BAD;

uint16_t picture_cell(uint32_t frame, uint32_t row, uint32_t col) {
    return (uint16_t)(frame << 12 | row << 6 | col);
}
uint16_t backdrop_cell(uint32_t row, uint32_t col) { return (uint16_t)(0x8000 | row << 6 | col); }

void set_vram_word(uint32_t address, uint16_t w) {
    vdp().vram[address & 0xFFFF] = (uint8_t)(w >> 8);
    vdp().vram[(address + 1) & 0xFFFF] = (uint8_t)w;
}

// Eight view pictures, a colour block of 20 distinct colours, plane A holding its
// backdrop, palette line 3 colours 8-15 marked.
void prepare() {
    build_rom();
    for (uint32_t i = 0; i < 20; i++) fixture_rom_poke16(COLOUR_BLOCK + 2 * i, (uint16_t)(0x100 + i));
    for (uint32_t frame = 0; frame < 8; frame++) {
        uint32_t picture = PICTURES + frame * 0x1000;
        fixture_rom_poke32(VIEW_TABLE + 8 * frame, picture);
        for (uint32_t row = 0; row < 28; row++)
            for (uint32_t col = 0; col < 40; col++)
                fixture_rom_poke16(picture + row * 80 + col * 2, picture_cell(frame, row, col));
    }
    reset_machine();
    for (uint32_t row = 0; row < 32; row++)
        for (uint32_t col = 0; col < 64; col++) set_vram_word(0xC000 + row * 128 + col * 2, backdrop_cell(row, col));
    for (uint32_t i = 0; i < 8; i++) fixture_ram_write16(0xFFFC70 + 2 * i, UNTOUCHED);
    fixture_ram_write32(MAP_CYCLE_COLOURS, COLOUR_BLOCK);
}

uint16_t plane_a(uint32_t row, uint32_t col) { return vram_word(0xC000 + row * 128 + col * 2); }

// Which plane A cells hold the picture of `frame`: exactly row 3 columns 15-24 and rows
// 4-27 columns 0-39; every other cell keeps the backdrop.
bool plane_shows(int frame) {
    for (uint32_t row = 0; row < 32; row++)
        for (uint32_t col = 0; col < 64; col++) {
            bool drawn = frame >= 0 && ((row == 3 && col >= 15 && col <= 24) || (row >= 4 && row <= 27 && col < 40));
            uint16_t want = drawn ? picture_cell((uint32_t)frame, row, col) : backdrop_cell(row, col);
            if (plane_a(row, col) != want) return false;
        }
    return true;
}

}  // namespace

TEST(GridMapColourCycle, WindowFollowsThePhase) {
    struct Case {
        const char* what;
        uint8_t spin;
        uint16_t view_frame;
        uint8_t turn_step, walk_phase;
        int offset;   // bytes into the colour block, -1: no colours copied
    };
    const Case cases[] = {
        {"walk phase 0", 0, 0, 0, 0, 16},
        {"walk phase 1", 0, 1, 0, 0, 16},
        {"walk phase 2", 0, 2, 0, 0, 14},
        {"walk phase 15", 0, 15, 0, 0, 2},
        {"exit spin", 1, 2, 0, 0, -1},
        {"right turn takes the walk phase", 0, 18, 0xFC, 0x17, 10},
        {"right turn, phase 14", 0, 22, 0xFC, 0x0E, 2},
        {"left turn copies nothing", 0, 18, 0x04, 0x17, -1},
        {"turn frame without a turn", 0, 16, 0x00, 0x03, -1},
    };
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare();
        fixture_ram_write8(SPIN_COUNT, c.spin);
        fixture_ram_write16(MAP_VIEW_FRAME, c.view_frame);
        fixture_ram_write8(MAP_TURN_STEP, c.turn_step);
        fixture_ram_write8(MAP_WALK_PHASE, c.walk_phase);
        fixture_call(COLOUR_CYCLE);
        for (uint32_t i = 0; i < 8; i++) {
            uint16_t want = c.offset < 0 ? UNTOUCHED : (uint16_t)(0x100 + c.offset / 2 + i);
            EXPECT_EQ(fixture_ram_read16(0xFFFC70 + 2 * i), want) << c.what << " colour " << i;
        }
        // The rest of the palette is not touched.
        EXPECT_EQ(fixture_ram_read16(0xFFFC6E), colour(TAG_PALETTE, 55)) << c.what;
        EXPECT_EQ(fixture_ram_read16(0xFFFC80), 0) << c.what;
    }
}

TEST(GridMapPicture, RewrittenOnlyWhenTheFrameChanges) {
    struct Case {
        const char* what;
        uint16_t view_frame;
        uint8_t drawn_before;
        int shown;   // picture on plane A afterwards, -1: the backdrop only
        uint8_t drawn_after;
    };
    const Case cases[] = {
        {"new frame", 3, 0, 3, 3},
        {"frame 7 after 6", 7, 6, 7, 7},
        {"first blank, frame 0", 0, 0, -1, 0},
        {"same frame", 5, 5, -1, 5},
        {"only the low byte is compared", 0x0105, 5, -1, 5},
    };
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare();
        fixture_ram_write16(MAP_VIEW_FRAME, c.view_frame);
        fixture_ram_write8(MAP_VIEW_DRAWN, c.drawn_before);
        fixture_call(PICTURE_STEP);
        EXPECT_TRUE(plane_shows(c.shown)) << c.what;
        EXPECT_EQ(fixture_ram_read8(MAP_VIEW_DRAWN), c.drawn_after) << c.what;
        EXPECT_EQ(vdp().increment, 2) << c.what;
    }
}

// The number drawing belongs to the stage's counter code; while that routine is not in
// the build a call of it shows as a dispatch miss at its address, its arguments left in
// D0 and D1.
TEST(GridMapCounters, DrawnWhenFlaggedAndFlagsCleared) {
    struct Case {
        const char* what;
        uint8_t cells_redraw, pickup_flags, special_exit;
        uint32_t draws;
        uint32_t last_command;
        uint16_t last_number;
        uint8_t pickup_flags_after;
    };
    const Case cases[] = {
        {"nothing flagged", 0x00, 0x03, 0, 0, 0, 0, 0x03},
        {"cells left", 0xFF, 0x00, 0, 1, 0x40860003, 123, 0x00},
        {"pickups collected", 0x00, 0x83, 0, 1, 0x40BE0003, 45, 0x03},
        {"pickups left with special exits", 0x00, 0x80, 1, 1, 0x40BE0003, 67, 0x00},
        {"both, cells left first", 0x01, 0x87, 0, 2, 0x40BE0003, 45, 0x07},
    };
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare();
        fixture_ram_write16(MAP_VIEW_FRAME, 2);
        fixture_ram_write8(MAP_VIEW_DRAWN, 2);
        fixture_ram_write16(CELLS_LEFT, 123);
        fixture_ram_write16(MAP_PICKUPS, 45);
        fixture_ram_write16(MAP_PICKUPS_LEFT, 67);
        fixture_ram_write8(CELLS_LEFT_REDRAW, c.cells_redraw);
        fixture_ram_write8(MAP_PICKUP_FLAGS, c.pickup_flags);
        fixture_ram_write8(SPECIAL_EXIT_CHOICE, c.special_exit);
        uint32_t misses = g_miss_count_any;
        D0 = 0;
        D1 = 0;
        fixture_call(PICTURE_STEP);
        EXPECT_EQ(g_miss_count_any - misses, c.draws) << c.what;
        if (c.draws) {
            EXPECT_EQ(g_miss_last_addr, DRAW_NUMBER) << c.what;
            EXPECT_EQ(D0, c.last_command) << c.what;
            EXPECT_EQ(D1 & 0xFFFF, c.last_number) << c.what;
            EXPECT_EQ(A6, VDP_DATA) << c.what;
        }
        EXPECT_EQ(fixture_ram_read8(CELLS_LEFT_REDRAW), 0) << c.what;
        EXPECT_EQ(fixture_ram_read8(MAP_PICKUP_FLAGS), c.pickup_flags_after) << c.what;
        EXPECT_TRUE(plane_shows(-1)) << c.what;
    }
}

// In the stage's vertical-blank routine the colour cycle runs before the common work, so
// the new colours reach the colour memory in the same blank, and the picture step follows.
TEST(GridMapVerticalBlank, CycledColoursReachCramTheSameBlank) {
    ScratchDir scratch;
    prepare();
    fixture_ram_write8(GAME_MODE, 0x34);
    fixture_ram_write16(MAP_VIEW_FRAME, 4);
    fixture_ram_write8(MAP_VIEW_DRAWN, 0);
    fixture_call(0x000C20);
    for (uint32_t i = 0; i < 8; i++) EXPECT_EQ(vdp().cram[56 + i], (0x100 + 6 + i) & 0x0EEE) << "colour " << 56 + i;
    EXPECT_EQ(vdp().cram[55], colour(TAG_PALETTE, 55));
    EXPECT_TRUE(plane_shows(4));
}
