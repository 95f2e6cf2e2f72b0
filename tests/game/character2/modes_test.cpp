// Character 2's movement modes: the jump ending the ground mode's frame, the second plane's
// crush test and push-outs at the end of the ground and rolling modes, the rolling jump
// held back by a charged spin, the air mode's gravity (and under water), and a special move
// flying without gravity.
#include <gtest/gtest.h>

#include <vector>

#include "game/scroll/ram.h"
#include "tests/game/character2/character2_fixture.h"

namespace {

using namespace c2;

constexpr uint16_t FLOOR_X = player::FLOOR_X, FLOOR_Y = player::FLOOR_Y;

class Char2Modes : public World {
protected:
    void SetUp() override {
        static std::vector<dispatch_entry> table;
        begin_with(table, {{player::DEATH_BODY, player::record_death}});
        player::s_killed = 0;
        place(FLOOR_X, FLOOR_Y);
        pad(0);
    }
};

}  // namespace

// A jump pressed on the ground: the jump start drops the ground mode's return address, so
// nothing after it runs that frame (no move by the new velocity, no floor follow), and the
// stack balances.
TEST_F(Char2Modes, JumpEndsTheGroundModeFrame) {
    put16(OBJ_GROUND_VEL, 0x100);
    put16(OBJ_XVEL, 0x100);
    pad(0, BUTTON_A);
    fixture_call_result r = call(GROUND_MODE);
    EXPECT_TRUE(status_bit(STATUS_IN_AIR));
    EXPECT_EQ(s16(OBJ_YVEL), -0x600);
    EXPECT_EQ(s16(OBJ_XVEL), 0x100);
    // Where the jump left it: the rolling radius's 5 px lower, not moved by the velocity.
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_X), (uint32_t)FLOOR_X << 16);
    EXPECT_EQ(y(), FLOOR_Y + 5);
    EXPECT_EQ(A7, r.a7_before);

    // Without the press the same frame runs on: the move by velocity and the floor follow.
    SetUp();
    put16(OBJ_GROUND_VEL, 0x100);
    call(GROUND_MODE);
    EXPECT_FALSE(status_bit(STATUS_IN_AIR));
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_X), ((uint32_t)FLOOR_X << 16) + 0x10000 * s16(OBJ_XVEL) / 0x100);
}

// The second plane at the end of the ground and rolling modes: an origin inside it kills
// the character (the frame ends there); without background collision nothing is probed.
TEST_F(Char2Modes, OriginInsideTheSecondPlane) {
    struct Case {
        const char* what;
        uint32_t mode;
        uint8_t status, bg;
        bool killed;
    } cases[] = {
        {"ground", GROUND_MODE, 0x00, 1, true},
        {"rolling", ROLL_MODE, 0x04, 1, true},
        {"ground, no background collision", GROUND_MODE, 0x00, 0, false},
        {"rolling, no background collision", ROLL_MODE, 0x04, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write8(BG_COLLISION, c.bg);
        terrain::bg(FLOOR_X, FLOOR_Y - 4, terrain::SOLID_ALL | terrain::FULL);
        put8(OBJ_STATUS, c.status);
        if (c.status & 0x04) {
            put8(OBJ_Y_RADIUS, 0x0E);
            place(FLOOR_X, FLOOR_Y + 5);
            put16(OBJ_GROUND_VEL, 0x200);
        }
        call(c.mode);
        EXPECT_EQ(player::s_killed, c.killed ? SLOT_A0 : 0u);
    }
}

// In a corridor between two walls (0x300-0x30F and from 0x320) with the second plane
// solid, the left overlap moves the character right and the right probe, measured from
// there, moves it back left, in both modes.
TEST_F(Char2Modes, PushOutOfTheSecondPlaneWalls) {
    for (uint32_t mode : {GROUND_MODE, ROLL_MODE}) {
        SCOPED_TRACE(mode);
        SetUp();
        terrain::fg_fill(0x320, 0x080, 0x32F, 0x17F, terrain::SOLID_ALL | terrain::FULL);
        place(0x314, 0x100);
        call(0x00FD9A);
        int16_t left = (int16_t)D1;
        ASSERT_LT(left, 0) << "the fixture overlaps the left wall";
        place((uint16_t)(0x314 - left), 0x100);
        call(0x00FA7A);
        int16_t right = (int16_t)D1;
        ASSERT_LT(right, 0) << "the fixture overlaps the right wall from there";
        place(0x314, 0x100);
        put8(OBJ_STATUS, mode == ROLL_MODE ? 0x04 : 0x00);
        fixture_ram_write8(BG_COLLISION, 1);
        call(mode);
        EXPECT_EQ(x(), (uint16_t)(0x314 - left + right));
        EXPECT_EQ(player::s_killed, 0u);
    }
}

// Rolling with a press: the jump starts unless a charged spin is held.
TEST_F(Char2Modes, RollJumpBlockedByCharge) {
    for (uint8_t charge : {0, 1}) {
        SCOPED_TRACE((int)charge);
        SetUp();
        put8(OBJ_STATUS, 0x04);
        put8(OBJ_Y_RADIUS, 0x0E);
        place(FLOOR_X, FLOOR_Y + 5);
        put16(OBJ_GROUND_VEL, 0x400);
        put8(OBJ_SPIN_CHARGE_FLAG, charge);
        pad(0, BUTTON_A);
        call(ROLL_MODE);
        EXPECT_EQ(status_bit(STATUS_IN_AIR), charge == 0);
    }
}

// In the air, normal flight: gravity 0x38, of which 0x28 is taken back under water; the
// rolled-up flight the same.
TEST_F(Char2Modes, AirGravity) {
    struct Case {
        uint32_t mode;
        uint8_t status;
        int want;
    } cases[] = {{AIR_MODE, 0x02, 0x138}, {AIR_MODE, 0x42, 0x110}, {ROLL_AIR_MODE, 0x06, 0x138}, {ROLL_AIR_MODE, 0x46, 0x110}};
    for (const auto& c : cases) {
        SCOPED_TRACE((int)c.status);
        SetUp();
        place(OPEN_X, OPEN_Y);
        put8(OBJ_STATUS, c.status);
        put16(OBJ_YVEL, 0x100);
        call(c.mode);
        EXPECT_EQ(s16(OBJ_YVEL), c.want);
    }
}

// A glide in progress: the glide physics and the move without gravity (the sink rate
// swings, no 0x38 is added), and the dispatcher keeps it gliding while A is held.
TEST_F(Char2Modes, GlideFliesWithoutGravity) {
    place(OPEN_X, OPEN_Y);
    put8(OBJ_STATUS, 0x02);
    put8(OBJ_AIR_ACTION, GLIDE_GLIDING);
    put8(OBJ_Y_RADIUS, 10);
    put8(OBJ_X_RADIUS, 10);
    fixture_ram_write8(CHAR2_MOVE_STATE, 1 << MOVE_STATE_IN_AIR);
    put16(OBJ_GROUND_VEL, 0x400);
    put16(OBJ_YVEL, 0x80);
    pad(BUTTON_A);
    call(AIR_MODE);
    EXPECT_EQ(s16(OBJ_XVEL), 0x404);
    EXPECT_EQ(s16(OBJ_YVEL), 0x60);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_X), ((uint32_t)OPEN_X << 16) + 0x40400);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_Y), ((uint32_t)OPEN_Y << 16) + 0x6000);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_GLIDING);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_ANIM), 0x2020);
}
