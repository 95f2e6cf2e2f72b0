// Zone 6 act 1's layout blocks on a synthetic layout of 0x100-byte rows: the box search
// (bounds, the first box's cut corner, the first box winning, box 2's lock), each block's
// copy moving exactly its rectangle, the range test and removal, and block 3's replacement
// for good. Every check compares the whole layout with a model of the copy.
#include "runtime/dispatch.h"
#include "tests/game/zones/zone6_fixture.h"

using namespace zone6;

namespace {

constexpr uint32_t BOXES = 0x23E5B0;
constexpr uint32_t RANGES = 0x23E5CC;

struct Block { uint32_t dest_row, dest_col, width, rows, enter_row, enter_col, leave_row, leave_col; };
constexpr Block BLOCKS[5] = {
    {},
    {2, 0x26, 8, 9, 0, 0x80, 0, 0x88},
    {0, 0x42, 10, 14, 9, 0x80, 9, 0x8A},
    {0, 0x74, 4, 12, 0, 0x94, 0, 0x98},
    {0, 0x7A, 6, 6, 12, 0x94, 12, 0x9A},
};

// Box k in ROM.
void box(uint32_t k, uint16_t x0, uint16_t x1, uint16_t y0, uint16_t y1) {
    fixture_rom_poke16(BOXES + 8 * k, x0);
    fixture_rom_poke16(BOXES + 8 * k + 2, x1);
    fixture_rom_poke16(BOXES + 8 * k + 4, y0);
    fixture_rom_poke16(BOXES + 8 * k + 6, y1);
}

// Boxes 1 to 3 lie far from box 0 unless `wide_box3` makes box 3 cover the whole plane,
// over every other box.
void begin(bool wide_box3 = false) {
    zone6::begin([wide_box3] {
        box(0, 0x1000, 0x1800, 0x0300, 0x0500);
        box(1, 0x2000, 0x2100, 0x0100, 0x0200);
        box(2, 0x3000, 0x3100, 0x0100, 0x0200);
        if (wide_box3) box(3, 0x0000, 0xFFFF, 0x0000, 0xFFFF);
        else box(3, 0x4000, 0x4100, 0x0100, 0x0200);
        for (uint32_t k = 1; k <= 4; k++) {
            fixture_rom_poke16(RANGES + 4 * k, (uint16_t)(0x1000 * k));
            fixture_rom_poke16(RANGES + 4 * k + 2, (uint16_t)(0x1000 * k + 0x200));
        }
    });
}

// The model: copy block k's version from (src_row, src_col) into `v`.
void copy_block(std::vector<uint8_t>& v, uint32_t k, uint32_t src_row, uint32_t src_col) {
    const Block& b = BLOCKS[k];
    for (uint32_t r = 0; r < b.rows; r++)
        for (uint32_t i = 0; i < b.width; i++)
            v[(b.dest_row + r) * ROW_LENGTH + b.dest_col + i] = v[(src_row + r) * ROW_LENGTH + src_col + i];
}

uint32_t search(uint16_t x, uint16_t y) {
    g_cpu.D[0] = x;
    g_cpu.D[1] = y;
    g_cpu.D[2] = 0;
    call(0x23E458);
    return g_cpu.D[3];
}

TEST(Zone6Blocks, FirstBoxLeavesOutItsLowerRightCornerAndBoundsAreInside) {
    struct Case { uint16_t x, y; bool hit; } cases[] = {
        {0x1580, 0x0400, false}, {0x1800, 0x0500, false}, {0x157F, 0x0400, true},
        {0x1580, 0x03FF, true},  {0x1000, 0x0300, true},  {0x1000, 0x0500, true},
        {0x0FFF, 0x0300, false}, {0x1000, 0x02FF, false}, {0x157F, 0x0501, false},
    };
    for (const Case& c : cases) {
        begin();
        std::vector<uint8_t> want = layout();
        if (c.hit) copy_block(want, 1, 0, 0x80);
        uint32_t d3 = search(c.x, c.y);
        EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_F), c.hit ? 4 : 0) << std::hex << c.x << "," << c.y;
        EXPECT_EQ((uint16_t)d3, c.hit ? 3 : 0xFFFF) << std::hex << c.x << "," << c.y;
        EXPECT_EQ(layout(), want) << std::hex << c.x << "," << c.y;
    }
}

TEST(Zone6Blocks, EachBoxInstallsItsOwnBlockAndTheLowerBoxWins) {
    for (uint32_t k = 1; k <= 4; k++) {
        // Box 3 covers the other three boxes' test points too: the lower box must win.
        begin(true);
        std::vector<uint8_t> want = layout();
        copy_block(want, k, BLOCKS[k].enter_row, BLOCKS[k].enter_col);
        uint16_t x = k == 1 ? 0x1100 : k == 4 ? 0x9000 : (uint16_t)(0x1000 * k + 0x50);
        uint16_t y = k == 1 ? 0x0300 : 0x0150;
        uint32_t d3 = search(x, y);
        EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_F), 4 * k) << k;
        EXPECT_EQ((uint16_t)d3, 4 - k) << k;
        EXPECT_EQ(layout(), want) << k;
    }
}

TEST(Zone6Blocks, LockedBlockThreeCopiesNothing) {
    begin();
    fixture_ram_write16(EVENT_SCRATCH_G, 0xFF00);
    std::vector<uint8_t> want = layout();
    EXPECT_EQ((uint16_t)search(0x3050, 0x0150), 0xFFFF);
    EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_F), 0);
    EXPECT_EQ(layout(), want);
}

TEST(Zone6Blocks, LeavingTheRangeRestoresTheBlockAndRedraws) {
    for (uint32_t k = 1; k <= 4; k++) {
        begin();
        std::vector<uint8_t> want = layout();
        copy_block(want, k, BLOCKS[k].leave_row, BLOCKS[k].leave_col);
        fixture_ram_write16(EVENT_SCRATCH_F, (uint16_t)(4 * k));
        g_cpu.D[0] = 0x1000 * k + 0x201;
        g_cpu.D[2] = 4 * k;
        uint32_t misses = g_miss_count_any;
        call(0x053F86);
        EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_F), 0) << k;
        EXPECT_EQ(layout(), want) << k;
        EXPECT_EQ(g_miss_count_any, misses) << k;
    }
}

TEST(Zone6Blocks, InsideTheRangeTheBlockStays) {
    for (uint32_t x : {0x2000u, 0x2200u}) {
        begin();
        std::vector<uint8_t> want = layout();
        fixture_ram_write16(EVENT_SCRATCH_F, 8);
        g_cpu.D[0] = x;
        g_cpu.D[2] = 8;
        fixture_ram_write16(0xFFEE84, 0x0123);
        call(0x053F86);
        // The frame goes on with the column step: the bands' plane A y written.
        EXPECT_EQ(fixture_ram_read16(0xFFA900), 0x0123) << std::hex << x;
        EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_F), 8) << std::hex << x;
        EXPECT_EQ(layout(), want) << std::hex << x;
    }
}

TEST(Zone6Blocks, BlockThreeReplacedForGoodAndThenLocked) {
    begin();
    std::vector<uint8_t> want = layout();
    replace_block3(want);
    call(0x0540D0);
    EXPECT_EQ(layout(), want);
    EXPECT_EQ(fixture_ram_read8(EVENT_SCRATCH_G), 0xFF);
    EXPECT_EQ(fixture_ram_read8(EVENT_SCRATCH_G + 1), 0x00);
    EXPECT_EQ((uint16_t)search(0x3050, 0x0150), 0xFFFF);
    EXPECT_EQ(layout(), want);
}

}  // namespace
