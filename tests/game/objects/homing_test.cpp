// Homing and approach: facing the lead character with a speed, homing in on an object in
// x and y, the approaches of a point offset from an object, the pieces of the x-and-y
// approach, and the limited velocity step at and beyond its limits.
#include <gtest/gtest.h>

#include "tests/game/objects/lifecycle_fixture.h"

using namespace life;

namespace {

constexpr uint32_t OBJ = 70, TARGET = 71;

class Homing : public testing::Test {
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
uint16_t xvel() { return fixture_ram_read16(slot(OBJ) + OBJ_XVEL); }
uint16_t yvel() { return fixture_ram_read16(slot(OBJ) + OBJ_YVEL); }
void set_vel(uint16_t x, uint16_t y) {
    fixture_ram_write16(slot(OBJ) + OBJ_XVEL, x);
    fixture_ram_write16(slot(OBJ) + OBJ_YVEL, y);
}

}  // namespace

// Speed toward the lead character: D4 (toward the left) is negated and the object
// x-flipped when the character is to the right; at the same x it is stored as given.
TEST_F(Homing, FaceTheLeadCharacterWithASpeed) {
    struct Case {
        uint16_t player_x;
        uint16_t speed;
        bool flipped;
        uint32_t d0;
    };
    const Case cases[] = {{0x300, 0x0200, true, 2}, {0x100, 0xFE00, false, 0}, {0x200, 0xFE00, false, 0}};
    for (const Case& c : cases) {
        SetUp();
        place(OBJ, 0x200, 0x100);
        place(0, c.player_x, 0x180);
        fixture_ram_write8(slot(OBJ) + OBJ_RENDER_FLAGS, 0x85);
        D4 = 0xFE00;
        run_on(0x085416, OBJ);
        EXPECT_EQ(xvel(), c.speed);
        EXPECT_EQ(fixture_ram_read8(slot(OBJ) + OBJ_RENDER_FLAGS), c.flipped ? 0x85 : 0x84);
        EXPECT_EQ(D0, c.d0);
        EXPECT_EQ(D1, 2u);
        EXPECT_EQ(D3 & 0xFFFF, 0x80u);
        EXPECT_EQ(A1, slot_a0(0));
    }
}

// Homing in with limit 0x100 and step 0x20: the step's sign follows the target, an equal
// coordinate takes no step, both equal clears both velocities.
TEST_F(Homing, HomeInOnAnObject) {
    struct Case {
        uint16_t ox, oy;
        uint16_t vx, vy;
        uint16_t want_vx, want_vy;
        uint8_t d5;
    };
    const Case cases[] = {
        {0x100, 0x100, 0x0000, 0x0000, 0x0020, 0x0020, 0x00},   // target right and below
        {0x300, 0x300, 0x0000, 0x0000, 0xFFE0, 0xFFE0, 0x00},   // left and above
        {0x200, 0x100, 0x0050, 0x0050, 0x0050, 0x0070, 0xFF},   // same x: xvel kept
        {0x100, 0x200, 0x0050, 0x0050, 0x0070, 0x0050, 0x00},   // same y: yvel kept
        {0x200, 0x200, 0x0050, 0xFF00, 0x0000, 0x0000, 0xFF},   // on the target: both cleared
        {0x100, 0x100, 0x00F0, 0x00E0, 0x00F0, 0x0100, 0x00},   // 0xF0 + 0x20 passes the limit; 0x100 is stored
        {0x300, 0x300, 0xFF10, 0xFF20, 0xFF10, 0xFF00, 0x00},   // the same on the negative side
        {0x300, 0x100, 0x0180, 0x0000, 0x0180, 0x0020, 0x00},   // beyond the limit: kept until back inside
        {0x300, 0x100, 0x0110, 0x0000, 0x00F0, 0x0020, 0x00},   // one step brings it back inside
    };
    for (const Case& c : cases) {
        SetUp();
        place(OBJ, c.ox, c.oy);
        place(TARGET, 0x200, 0x200);
        set_vel(c.vx, c.vy);
        D0 = 0x100;
        D1 = 0x20;
        D5 = 0x12345678;
        A1 = slot_a0(TARGET);
        run_on(0x085436, OBJ);
        SCOPED_TRACE(testing::Message() << std::hex << c.ox << "," << c.oy << " v " << c.vx << "," << c.vy);
        EXPECT_EQ(xvel(), c.want_vx);
        EXPECT_EQ(yvel(), c.want_vy);
        EXPECT_EQ(D5 & 0xFF, c.d5);
        EXPECT_EQ(D2 & 0xFFFF, 0xFF00u);
        EXPECT_EQ(D0 & 0xFFFF, 0x100u);
    }
    // A step that lands exactly on the limit is stored; one past it is not.
    SetUp();
    place(OBJ, 0x100, 0x100);
    place(TARGET, 0x200, 0x200);
    set_vel(0x00FF, 0x00FE);
    D0 = 0x100;
    D1 = 0x02;
    A1 = slot_a0(TARGET);
    run_on(0x085436, OBJ);
    EXPECT_EQ(xvel(), 0x00FF);
    EXPECT_EQ(yvel(), 0x0100);
}

// Approaching A1's position plus the signed offset bytes, one axis each: the step is
// negated only when the target lies lower; an object on the target still steps by +S.
TEST_F(Homing, ApproachAnOffsetPoint) {
    struct Case {
        uint32_t routine;
        uint16_t own;        // the object's coordinate on the axis
        int8_t offset;
        uint16_t want;       // the velocity after one step from 0x0010
    };
    const Case cases[] = {
        {0x08548E, 0x1F0, 0x10, 0x0018}, {0x08548E, 0x210, 0x10, 0x0018}, {0x08548E, 0x211, 0x10, 0x0008},
        {0x08548E, 0x1F0, -0x10, 0x0018}, {0x08548E, 0x1F1, -0x10, 0x0008},
        {0x0854BA, 0x1F0, 0x10, 0x0018}, {0x0854BA, 0x210, 0x10, 0x0018}, {0x0854BA, 0x211, 0x10, 0x0008},
        {0x0854BA, 0x1F1, -0x10, 0x0008},
    };
    for (const Case& c : cases) {
        SetUp();
        bool in_x = c.routine == 0x08548E;
        place(OBJ, in_x ? c.own : 0x500, in_x ? 0x500 : c.own);
        place(TARGET, 0x200, 0x200);
        fixture_ram_write8(slot(OBJ) + (in_x ? OBJ_CHILD_DX : OBJ_CHILD_DY), (uint8_t)c.offset);
        set_vel(0x0010, 0x0010);
        D0 = 0x40;
        D1 = 0x08;
        A1 = slot_a0(TARGET);
        run_on(c.routine, OBJ);
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " " << c.own << " " << (int)c.offset);
        EXPECT_EQ(in_x ? xvel() : yvel(), c.want);
        EXPECT_EQ(in_x ? yvel() : xvel(), 0x0010);
        EXPECT_EQ(D2 & 0xFFFF, 0xFFC0u);
    }
    // The limit holds here too.
    SetUp();
    place(OBJ, 0x100, 0x100);
    place(TARGET, 0x200, 0x200);
    set_vel(0x003C, 0);
    D0 = 0x40;
    D1 = 0x08;
    A1 = slot_a0(TARGET);
    run_on(0x08548E, OBJ);
    EXPECT_EQ(xvel(), 0x003C);
}

// The pieces of the x-and-y approach, entered with the homing step's registers.
TEST_F(Homing, PiecesOfTheXAndYApproach) {
    struct Case {
        uint32_t entry;
        uint16_t oy;
        int8_t dy;
        uint8_t d5;
        uint16_t want_vx, want_vy;
    };
    const Case cases[] = {
        {0x085504, 0x100, 0x10, 0x00, 0x0030, 0x0030},   // x step +0x20, y target below
        {0x085504, 0x300, 0x10, 0x00, 0x0030, 0xFFF0},   // y target above: D3 negated
        {0x085516, 0x210, 0x10, 0x00, 0x0010, 0x0010},   // y on target, x not met: return
        {0x085516, 0x210, 0x10, 0xFF, 0x0000, 0x0000},   // both met: cleared
        {0x08552C, 0x300, 0x10, 0x00, 0x0010, 0x0030},   // the y step alone, as given
        {0x085540, 0x300, 0x10, 0xFF, 0x0000, 0x0000},
    };
    for (const Case& c : cases) {
        SetUp();
        place(OBJ, 0x100, c.oy);
        place(TARGET, 0x200, 0x200);
        fixture_ram_write8(slot(OBJ) + OBJ_CHILD_DY, (uint8_t)c.dy);
        set_vel(0x0010, 0x0010);
        D0 = 0x100;
        D2 = 0xFF00;
        D1 = 0x20;
        D3 = 0x20;
        D5 = c.d5;
        A1 = slot_a0(TARGET);
        run_on(c.entry, OBJ);
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << c.oy);
        EXPECT_EQ(xvel(), c.want_vx);
        EXPECT_EQ(yvel(), c.want_vy);
    }
}
