// Player queries, facing and gravity moves: the nearer of the two characters by x only
// (ties, equal positions, 16-bit differences), the position of a given object, the three
// ways of facing, and the moves with gravity 0x20, D1 and 0x38 (on A1).
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/objects/lifecycle_fixture.h"

using namespace life;

namespace {

constexpr uint32_t OBJ = 50, OTHER = 51;

class PlayerQueries : public testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x1000);
        start_machine();
    }
};

void place(uint32_t n, uint16_t x, uint16_t y) {
    fixture_ram_write16(slot(n) + OBJ_X, x);
    fixture_ram_write16(slot(n) + OBJ_Y, y);
}

}  // namespace

TEST_F(PlayerQueries, NearerCharacterByHorizontalDistance) {
    struct Case {
        uint16_t ox, oy, p1x, p1y, p2x, p2y;
        uint32_t nearer;                 // slot 0 or 1
        uint16_t d0, d2, d1, d3;
    };
    const Case cases[] = {
        {0x200, 0x100, 0x180, 0x100, 0x300, 0x080, 0, 0, 0x80, 0, 0},        // slot 0 left, same y
        {0x200, 0x100, 0x100, 0x100, 0x250, 0x180, 1, 2, 0x50, 2, 0x80},     // slot 1 right and below
        {0x200, 0x100, 0x1C0, 0x0F0, 0x240, 0x300, 0, 0, 0x40, 0, 0x10},     // a tie keeps slot 0
        {0x200, 0x100, 0x200, 0x140, 0x900, 0x100, 0, 0, 0, 2, 0x40},        // slot 0 at the same x
        {0x200, 0x100, 0x300, 0x0C0, 0x201, 0x100, 1, 2, 1, 0, 0},           // slot 1 a pixel right, same y
        // A difference of 0x8000 has bit 15 set: negated, it stays 0x8000 and reads as "right".
        {0x8000, 0x100, 0x0000, 0x8100, 0x0000, 0x100, 0, 2, 0x8000, 2, 0x8000},
    };
    for (const Case& c : cases) {
        SetUp();
        place(OBJ, c.ox, c.oy);
        place(0, c.p1x, c.p1y);
        place(1, c.p2x, c.p2y);
        D0 = D1 = D2 = D3 = 0xAAAA5555;
        run_on(0x084B18, OBJ);
        SCOPED_TRACE(testing::Message() << std::hex << c.ox << " " << c.p1x << " " << c.p2x);
        EXPECT_EQ(A1, slot_a0(c.nearer));
        EXPECT_EQ(A2, slot_a0(1));
        EXPECT_EQ(D0, c.d0);
        EXPECT_EQ(D1, c.d1);
        EXPECT_EQ(D2 & 0xFFFF, c.d2);
        EXPECT_EQ(D3 & 0xFFFF, c.d3);
    }
}

// The same answers for a given object A1 (here in a free slot), with D0 and D1 cleared
// first.
TEST_F(PlayerQueries, PositionOfAGivenObject) {
    struct Case {
        uint16_t ox, oy, ax, ay;
        uint16_t d0, d2, d1, d3;
    };
    const Case cases[] = {
        {0x200, 0x100, 0x180, 0x140, 0, 0x80, 2, 0x40},
        {0x200, 0x100, 0x210, 0x0F8, 2, 0x10, 0, 0x08},
        {0x200, 0x100, 0x200, 0x100, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        place(OBJ, c.ox, c.oy);
        place(OTHER, c.ax, c.ay);
        D0 = D1 = 0xFFFFFFFF;
        A1 = slot_a0(OTHER);
        run_on(0x084B9C, OBJ);
        EXPECT_EQ(D0, c.d0);
        EXPECT_EQ(D1, c.d1);
        EXPECT_EQ(D2 & 0xFFFF, c.d2);
        EXPECT_EQ(D3 & 0xFFFF, c.d3);
        EXPECT_EQ(A1, slot_a0(OTHER));
    }
}

// Facing by D0's low word, by the x velocity's sign and as the parent: bit 0 of
// render_flags is written either way, the other bits kept.
TEST_F(PlayerQueries, Facing) {
    struct Case {
        uint32_t routine;
        uint32_t d0;
        uint16_t xvel;
        uint8_t parent_flags;
        bool flipped;
    };
    const Case cases[] = {
        {0x084B5C, 2, 0, 0, true},          {0x084B5C, 0, 0, 0, false},
        {0x084B5C, 0x10000, 0, 0, false},   {0x084B6E, 0, 0, 0, true},
        {0x084B6E, 0, 0x0001, 0, true},     {0x084B6E, 0, 0xFFFF, 0, false},
        {0x084B82, 0, 0, 0x05, true},       {0x084B82, 0, 0, 0xFE, false},
    };
    for (const Case& c : cases) {
        for (uint8_t before : {0x84, 0x85}) {
            SetUp();
            fixture_ram_write8(slot(OBJ) + OBJ_RENDER_FLAGS, before);
            fixture_ram_write16(slot(OBJ) + OBJ_XVEL, c.xvel);
            fixture_ram_write16(slot(OBJ) + OBJ_PARENT, slot_word(OTHER));
            fixture_ram_write8(slot(OTHER) + OBJ_RENDER_FLAGS, c.parent_flags);
            D0 = c.d0;
            run_on(c.routine, OBJ);
            SCOPED_TRACE(testing::Message() << std::hex << c.routine << " " << c.d0 << " " << c.xvel);
            EXPECT_EQ(fixture_ram_read8(slot(OBJ) + OBJ_RENDER_FLAGS), (before & 0xFE) | (c.flipped ? 1 : 0));
            if (c.routine == 0x084B82) {
                EXPECT_EQ(A1, slot_a0(OTHER));
            }
        }
    }
}

// Moves with gravity: the position moves by the velocity of before the gravity step.
TEST_F(PlayerQueries, MovesWithGravity) {
    struct Case {
        uint32_t routine;
        uint16_t d1;       // gravity given in D1 (0x084BC2 only)
        bool on_a1;
        uint16_t gravity;
    };
    const Case cases[] = {
        {0x084BC0, 0, false, 0x20}, {0x084BC2, 0x0100, false, 0x100}, {0x084BE0, 0, true, 0x38}};
    for (const Case& c : cases) {
        SetUp();
        uint32_t moved = c.on_a1 ? OTHER : OBJ, still = c.on_a1 ? OBJ : OTHER;
        for (uint32_t n : {OBJ, OTHER}) {
            fixture_ram_write32(slot(n) + OBJ_X, 0x01000000);
            fixture_ram_write32(slot(n) + OBJ_Y, 0x02000000);
            fixture_ram_write16(slot(n) + OBJ_XVEL, 0xFF80);   // -0.5 pixel
            fixture_ram_write16(slot(n) + OBJ_YVEL, 0xFFE0);   // -0x20
        }
        D1 = c.d1;
        A1 = slot_a0(OTHER);
        run_on(c.routine, OBJ);
        SCOPED_TRACE(testing::Message() << std::hex << c.routine);
        EXPECT_EQ(fixture_ram_read32(slot(moved) + OBJ_X), 0x00FF8000u);
        EXPECT_EQ(fixture_ram_read32(slot(moved) + OBJ_Y), 0x01FFE000u);
        EXPECT_EQ(fixture_ram_read16(slot(moved) + OBJ_YVEL), (uint16_t)(0xFFE0 + c.gravity));
        EXPECT_EQ(fixture_ram_read32(slot(still) + OBJ_X), 0x01000000u);
        EXPECT_EQ(fixture_ram_read16(slot(still) + OBJ_YVEL), 0xFFE0);
    }
}
