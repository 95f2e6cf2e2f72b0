// Character 1's movement modes on the synthetic terrain: a carried lead let go by the
// ground, roll and jump modes but kept in the air mode, the net gravity of 0x10 under
// water, the flying step (no gravity, the carry step with controller 1's pad only when both
// characters play), and the roll mode refusing a jump while a charged roll is on.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/partner/char1_fixture.h"

namespace {

using namespace char1;

class Char1Modes : public testing::Test {
protected:
    void SetUp() override { begin(); }
    void TearDown() override {}
};

// The lead hangs below (object_control 0x81, carry pair set): the ground, roll and jump
// modes let it go; the air mode keeps it.
TEST_F(Char1Modes, CarriedLeadReleased) {
    struct Case {
        const char* what;
        uint32_t mode;
        uint8_t status;
        bool released;
    } cases[] = {
        {"ground", GROUND_MODE, 0x00, true},
        {"roll", ROLL_MODE, 0x04, true},
        {"jump", JUMP_MODE, 0x06, true},
        {"air", AIR_MODE, 0x02, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.status & 0x02) fixture_ram_write16(P2 + OBJ_Y, 0x60);
        set8(OBJ_STATUS, c.status);
        if (c.status & 0x04) set16(OBJ_GROUND_VEL, 0x400);
        fixture_ram_write16(PARTNER_CARRY_FLAG, 0x0103);
        fixture_ram_write8(player::P1 + OBJ_OBJECT_CONTROL, 0x81);
        fixture_ram_write8(player::P1 + OBJ_STATUS, 0);
        pad(0);
        call(c.mode);
        EXPECT_EQ(fixture_ram_read16(PARTNER_CARRY_FLAG), c.released ? 0 : 0x0103);
        EXPECT_EQ(fixture_ram_read8(player::P1 + OBJ_OBJECT_CONTROL), c.released ? 0 : 0x81);
        EXPECT_EQ((fixture_ram_read8(player::P1 + OBJ_STATUS) >> 1) & 1, c.released ? 1 : 0);
        TearDown();
    }
}

// Falling from rest high above the terrain: 0x38 a frame, 0x10 under water, in the air
// and jump modes alike.
TEST_F(Char1Modes, GravityUnderWater) {
    struct Case {
        uint32_t mode;
        uint8_t status;
        int16_t want;
    } cases[] = {
        {AIR_MODE, 0x02, 0x38}, {AIR_MODE, 0x42, 0x10}, {JUMP_MODE, 0x06, 0x38}, {JUMP_MODE, 0x46, 0x10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.mode << " status " << (int)c.status);
        SetUp();
        fixture_ram_write16(P2 + OBJ_Y, 0x60);
        set8(OBJ_STATUS, c.status);
        pad(0);
        call(c.mode);
        EXPECT_EQ(s16(OBJ_YVEL), c.want);
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), 0x60);
        TearDown();
    }
}

// Flying (the flight state byte nonzero): the flight control instead of the jump height,
// no gravity, and the carry step with A1 = player 1, A2 = the carry pair and D0 =
// controller 1's pad only when both characters play.
TEST_F(Char1Modes, FlyingStep) {
    for (uint16_t mode : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "player_mode " << mode);
        SetUp();
        fixture_ram_write16(PLAYER_MODE, mode);
        fixture_ram_write16(P2 + OBJ_Y, 0x60);
        set8(OBJ_STATUS, 0x02);
        set8(OBJ_AIR_ACTION, 1);
        set16(OBJ_YVEL, 0x100);
        // The lead hangs as the carry left it; controller 1 holds right and presses C.
        fixture_ram_write16(PARTNER_CARRY_FLAG, 0x0100);
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS, 0x02);
        fixture_ram_write8(PLAYER_1 + OBJ_OBJECT_CONTROL, 3);
        fixture_ram_write16(JOY_HELD, 0x0820);
        pad(0);
        call(AIR_MODE);
        // The flight control's glide adds 8; the move adds no gravity of its own.
        EXPECT_EQ(s16(OBJ_YVEL), 0x108);
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), 0x61);
        // The carry step ran on player 1 and the carry pair with controller 1's word: the
        // lead jumped off to the right.
        EXPECT_EQ(fixture_ram_read16(PARTNER_CARRY_FLAG), mode == 0 ? 0x003C : 0x0100);
        EXPECT_EQ((int16_t)fixture_ram_read16(PLAYER_1 + OBJ_XVEL), mode == 0 ? 0x200 : 0);
        EXPECT_EQ((int16_t)fixture_ram_read16(PLAYER_1 + OBJ_YVEL), mode == 0 ? -0x380 : 0);
        TearDown();
    }
}

// Rolling with a press: the jump starts unless a charged roll is on.
TEST_F(Char1Modes, RollJumpBlockedByCharge) {
    for (uint8_t charge : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "charge flag " << (int)charge);
        SetUp();
        set8(OBJ_STATUS, 0x04);
        set8(OBJ_Y_RADIUS, 0x0E);
        fixture_ram_write16(P2 + OBJ_Y, FLOOR_Y + 1);
        set16(OBJ_GROUND_VEL, 0x400);
        set8(OBJ_SPIN_CHARGE_FLAG, charge);
        pad(0, PRESS_A);
        call(ROLL_MODE);
        EXPECT_EQ(status_bit(STATUS_IN_AIR), charge == 0);
        TearDown();
    }
}

// The second plane's tests at the end of the ground and roll modes: an origin inside it
// kills the character (nothing in the edit mode, and the frame ends without a push-out);
// without background collision nothing happens.
TEST_F(Char1Modes, OriginInsideTheSecondPlane) {
    struct Case {
        const char* what;
        uint32_t mode;
        uint8_t status, bg;
        uint16_t edit;
        bool killed;
    } cases[] = {
        {"ground", GROUND_MODE, 0x00, 1, 0, true},
        {"roll", ROLL_MODE, 0x04, 1, 0, true},
        {"ground, edit mode", GROUND_MODE, 0x00, 1, 1, false},
        {"ground, no background collision", GROUND_MODE, 0x00, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<dispatch_entry> table;
        player::install_overrides(table, {{player::DEATH_BODY, player::record_death}});
        begin();
        player::s_killed = 0;
        fixture_ram_write8(BG_COLLISION, c.bg);
        fixture_ram_write16(EDIT_MODE, c.edit);
        // The block around the origin probe's point (x, y - 4).
        terrain::bg(FLOOR_X, FLOOR_Y - 4, terrain::SOLID_ALL | terrain::FULL);
        set8(OBJ_STATUS, c.status);
        if (c.status & 0x04) {
            set8(OBJ_Y_RADIUS, 0x0E);
            fixture_ram_write16(P2 + OBJ_Y, FLOOR_Y + 1);
            set16(OBJ_GROUND_VEL, 0x200);
        }
        pad(0);
        call(c.mode);
        EXPECT_EQ(player::s_killed, c.killed ? P2_A0 : 0u);
        player::restore_program_table();
    }
}

// In a corridor between two second-plane walls (0x300-0x30F and from 0x320), with the
// second plane solid, the left overlap moves the character right and the right probe,
// measured from there, moves it back left; the walls are the probes' own measure.
TEST_F(Char1Modes, PushOutOfTheSecondPlaneWalls) {
    terrain::fg_fill(0x320, 0x080, 0x32F, 0x17F, terrain::SOLID_ALL | terrain::FULL);
    fixture_ram_write16(P2 + OBJ_X, 0x314);
    fixture_ram_write16(P2 + OBJ_Y, 0x100);
    call(0x00F846);
    call(0x00FD9A);
    int16_t left = (int16_t)D1;
    ASSERT_LT(left, 0) << "the fixture overlaps the left wall";
    fixture_ram_write16(P2 + OBJ_X, (uint16_t)(0x314 - left));
    call(0x00FA7A);
    int16_t right = (int16_t)D1;
    fixture_ram_write16(P2 + OBJ_X, 0x314);

    fixture_ram_write8(BG_COLLISION, 1);
    pad(0);
    call(GROUND_MODE);
    EXPECT_EQ(fixture_ram_read16(P2 + OBJ_X), (uint16_t)(0x314 - left + (right < 0 ? right : 0)));
}

}  // namespace
