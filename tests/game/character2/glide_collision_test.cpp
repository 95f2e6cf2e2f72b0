// Character 2's glide collision on the synthetic terrain: for each quadrant of motion the
// sides that are probed, the pushes by exactly the overlap (flush with the surface after),
// the velocities cleared, the floor's angle, the two bits of char2_move_state, the
// ceiling's depth test moving left, reversed gravity, and the layer's solidity table.
#include <gtest/gtest.h>

#include "tests/game/character2/movement_fixture.h"

namespace {

using namespace c2move;

constexpr uint32_t GLIDE_COLLISION = 0x01793E;
constexpr uint16_t SOLID = terrain::SOLID_ALL | terrain::FULL;

// Terrain besides the four probe sites (floor free above y 0x120 at x 0x100-0x1FF, ceiling
// free from y 0xD0 at x 0x200-0x2FF, left wall to x 0x30F, right wall from x 0x4F0): a
// corridor free at x 0x710-0x71F, one block high (y 0x100-0x10F); a corner of a left wall
// (to x 0x74F) and a floor (free above y 0x120); a ceiling mass to y 0xCF whose left edge is
// x 0x5B0, and one whose right edge is x 0x68F, each deep enough for the character's centre
// to be inside it.
void more_terrain() {
    terrain::fg_fill(0x700, 0x100, 0x70F, 0x10F, SOLID);
    terrain::fg_fill(0x720, 0x100, 0x72F, 0x10F, SOLID);
    terrain::fg_fill(0x740, 0x080, 0x74F, 0x13F, SOLID);
    terrain::fg_fill(0x740, 0x120, 0x7FF, 0x13F, SOLID);
    terrain::fg_fill(0x5B0, 0x040, 0x5FF, 0x0CF, SOLID);
    terrain::fg_fill(0x600, 0x040, 0x68F, 0x0CF, SOLID);
}

class GlideCollision : public Movement {
protected:
    void SetUp() override {
        Movement::SetUp();
        more_terrain();
        put8(OBJ_Y_RADIUS, 0x0A);   // the glide's radii
        put8(OBJ_X_RADIUS, 0x0A);
    }
};

// Pushes out of every surface met; a floor gives its angle (0 for these flat blocks, also
// under reversed gravity, where the ceiling above is the floor) and clears bit 1, a wall sets
// bit 5. Moving sideways the floor is probed only unless rising; moving up never.
TEST_F(GlideCollision, ContactsByDirection) {
    struct Case {
        const char* what;
        uint16_t x, y;
        int xvel, yvel;
        bool reverse;
        uint16_t want_x, want_y;
        int want_xvel, want_yvel;
        bool landed;       // angle taken from the floor, bit 1 cleared
        bool wall;         // bit 5 set
    } cases[] = {
        {"at rest in the open", OPEN_X, OPEN_Y, 0, 0, false, OPEN_X, OPEN_Y, 0, 0, false, false},
        {"falling onto the floor 3 deep", 0x180, 0x118, 0x100, 0x400, false, 0x180, 0x115, 0x100, 0, true, false},
        // Both walls apply, left first: 2 out of the left, then 5 out of the right.
        {"falling between two walls", 0x718, 0x10F, 0, 0x400, false, 0x715, 0x10F, 0, 0x400, false, true},
        {"gliding right into the wall 3 deep", 0x4E8, 0x100, 0x400, 0x80, false, 0x4E5, 0x100, 0, 0x80, false, true},
        {"gliding right, falling onto the floor", 0x180, 0x118, 0x400, 0x80, false, 0x180, 0x115, 0x400, 0, true, false},
        {"moving right and rising over the floor", 0x180, 0x118, 0x400, -0x80, false, 0x180, 0x118, 0x400, -0x80, false, false},
        {"moving right under the ceiling 30 deep", 0x690, 0xD0 + 0x0A - 30, 0x400, -0x80, false, 0x690, 0xDA, 0x400, 0, false, false},
        {"moving right, falling, ceiling 2 deep", 0x280, 0xD0 + 0x0A - 2, 0x400, 0x80, false, 0x280, 0xDA, 0x400, 0x80, false, false},
        {"moving left into the wall and onto the floor", 0x758, 0x118, -0x400, 0x80, false, 0x75A, 0x115, 0, 0, true, true},
        {"moving left and rising over the floor", 0x180, 0x118, -0x400, -0x80, false, 0x180, 0x118, -0x400, -0x80, false, false},
        {"moving left under the ceiling 19 deep", 0x5B0, 0xD0 + 0x0A - 19, -0x400, -0x80, false, 0x5B0, 0xDA, -0x400, 0, false, false},
        {"rising into the ceiling 5 deep", 0x280, 0xD0 + 0x0A - 5, 0, -0x400, false, 0x280, 0xDA, 0, 0, false, false},
        {"rising between two walls", 0x718, 0x100, 0, -0x400, false, 0x715, 0x100, 0, -0x400, false, true},
        {"reversed: falling onto the ceiling 3 deep", 0x280, 0xD0 + 0x0A - 3, 0, 0x400, true, 0x280, 0xDA, 0, 0, true, false},
        {"reversed: rising into the floor 5 deep", 0x180, 0x11F - 0x0A + 5, 0, -0x400, true, 0x180, 0x115, 0, 0, false, false},
        {"reversed: moving right into the floor", 0x180, 0x11F - 0x0A + 4, 0x400, -0x80, true, 0x180, 0x115, 0x400, 0, false, false},
        {"reversed: moving left into the floor", 0x180, 0x11F - 0x0A + 4, -0x400, -0x80, true, 0x180, 0x115, -0x400, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        place(c.x, c.y);
        put16(OBJ_XVEL, c.xvel);
        put16(OBJ_YVEL, c.yvel);
        put16(OBJ_GROUND_VEL, 0x400);
        put8(OBJ_ANGLE, 0x55);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse ? 1 : 0);
        fixture_ram_write8(CHAR2_MOVE_STATE, 0x02);
        fixture_call_result r = call(GLIDE_COLLISION);
        EXPECT_EQ(r.unwound, 0);
        EXPECT_EQ(x(), c.want_x);
        EXPECT_EQ(y(), c.want_y);
        EXPECT_EQ(s16(OBJ_XVEL), c.want_xvel);
        EXPECT_EQ(s16(OBJ_YVEL), c.want_yvel);
        EXPECT_EQ(u8(OBJ_ANGLE), c.landed ? 0x00 : 0x55);
        EXPECT_EQ(fixture_ram_read8(CHAR2_MOVE_STATE), (c.landed ? 0 : 2) | (c.wall ? 0x20 : 0));
        EXPECT_EQ(s16(OBJ_GROUND_VEL), 0x400);
        TearDown();
    }
}

// Moving left, a ceiling 20 pixels deep or more is not pushed out of: the right-hand wall is
// tested instead (here the mass the character's centre is in, so it is pushed left, xvel
// cleared and bit 5 set), and y stays. 19 deep is a ceiling (above). Moving right there is no
// such test (above: 30 deep).
TEST_F(GlideCollision, DeepCeilingMovingLeftIsAWall) {
    place(0x5B0, 0xD0 + 0x0A - 20);
    put16(OBJ_XVEL, -0x400);
    put16(OBJ_YVEL, -0x80);
    fixture_ram_write8(CHAR2_MOVE_STATE, 0x02);
    call(GLIDE_COLLISION);
    EXPECT_LT(x(), 0x5B0);
    EXPECT_EQ(y(), 0xD0 + 0x0A - 20);
    EXPECT_EQ(s16(OBJ_XVEL), 0);
    EXPECT_EQ(s16(OBJ_YVEL), -0x80);
    EXPECT_EQ(fixture_ram_read8(CHAR2_MOVE_STATE), 0x22);
}

// The probes read the solidity table of the character's layer: the first for a top bit of
// 0x0C, the second otherwise. Bits of char2_move_state other than 1 and 5 are left alone.
TEST_F(GlideCollision, LayerAndStateBits) {
    struct Case {
        uint8_t top, side;
        uint32_t table;
    } cases[] = {{0x0C, 0x0D, 0}, {0x0E, 0x0F, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "top bit " << (int)c.top);
        SetUp();
        uint32_t tables[2] = {fixture_ram_read32(COLLISION_TABLE_1), fixture_ram_read32(COLLISION_TABLE_2)};
        put8(OBJ_TOP_SOLID_BIT, c.top);
        put8(OBJ_SIDE_SOLID_BIT, c.side);
        place(0x180, 0x118);
        put16(OBJ_YVEL, 0x100);
        fixture_ram_write8(CHAR2_MOVE_STATE, 0xDF);
        call(GLIDE_COLLISION);
        EXPECT_EQ(fixture_ram_read32(COLLISION_INDEX_PTR), tables[c.table]);
        EXPECT_EQ(fixture_ram_read8(CHAR2_MOVE_STATE), 0xDD);
        EXPECT_EQ(y(), 0x115);
        TearDown();
    }
}

}  // namespace
