// The lead character's movement modes on the synthetic terrain: gravity in the air modes
// (0x10 net under water), a jump start that ends the walking or rolling mode's frame, the
// rolling mode's jump gate while a charged spin is held, the floor follow mirrored under
// reversed gravity, and the background push-out (a kill for an origin inside the second
// plane's terrain, wall overlaps pushed out left first, then right from the new x).
#include <gtest/gtest.h>

#include "tests/game/players/player_fixture.h"

namespace {

using namespace player;

constexpr uint32_t PUSH_OUT_AFTER_ORIGIN_PROBE = 0x01100E;
constexpr uint32_t WALL_PROBE_LEFT = 0x00FD9A;
constexpr uint32_t WALL_PROBE_RIGHT = 0x00FA7A;

class MovementModes : public KillsRecorded {
protected:
    // Calls a mode or entry as the control routine does, with A7 balanced after it (also
    // when a step dropped the mode's return address: the mode then returns from that step).
    void call(uint32_t routine) {
        load_registers();
        fixture_call_result r = fixture_call(routine);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(r.unwound, 0);
    }
    void place(uint16_t x, uint16_t y, uint8_t status) {
        fixture_ram_write32(P1 + OBJ_X, (uint32_t)x << 16);
        fixture_ram_write32(P1 + OBJ_Y, (uint32_t)y << 16);
        fixture_ram_write8(P1 + OBJ_STATUS, status);
    }
};

TEST_F(MovementModes, GravityInTheAirModes) {
    struct Case {
        uint32_t mode;
        uint8_t status;
        int16_t yvel_after;
    } cases[] = {
        {AIRBORNE, 0x02, 0x0138},
        {AIRBORNE, 0x42, 0x0110},
        {ROLLED_AIRBORNE, 0x06, 0x0138},
        {ROLLED_AIRBORNE, 0x46, 0x0110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.mode << " status " << (int)c.status);
        SetUp();
        place(0x0600, 0x0200, c.status);   // in free air, far from every site
        fixture_ram_write16(P1 + OBJ_YVEL, 0x0100);
        call(c.mode);
        EXPECT_EQ((int16_t)fixture_ram_read16(P1 + OBJ_YVEL), c.yvel_after);
        EXPECT_EQ(fixture_ram_read32(P1 + OBJ_Y), 0x02010000u) << "moved by the speed before gravity";
    }
}

// A jump started by the walking or rolling mode ends the mode's frame: no move with the
// speed the player had.
TEST_F(MovementModes, AJumpEndsTheGroundModesFrame) {
    struct Case {
        uint32_t mode;
        uint8_t status, press, spin_charge;
        bool jumps;
    } cases[] = {
        {WALKING, 0x00, 0x40, 0, true},
        {WALKING, 0x00, 0x00, 0, false},
        {ROLLING, 0x04, 0x20, 0, true},
        {ROLLING, 0x04, 0x00, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.mode << " press " << (int)c.press);
        SetUp();
        place(FLOOR_X, FLOOR_Y, c.status);
        if (c.status & 0x04) {
            fixture_ram_write8(P1 + OBJ_Y_RADIUS, 14);
            fixture_ram_write8(P1 + OBJ_X_RADIUS, 7);
            fixture_ram_write32(P1 + OBJ_Y, (uint32_t)(FLOOR_Y + 5) << 16);
        }
        fixture_ram_write16(P1 + OBJ_GROUND_VEL, 0x0400);
        fixture_ram_write16(P1 + OBJ_XVEL, 0x0400);
        fixture_ram_write8(CTRL_P1_HELD, c.press);
        fixture_ram_write8(CTRL_P1_PRESS, c.press);
        call(c.mode);
        EXPECT_EQ((fixture_ram_read8(P1 + OBJ_STATUS) & 0x02) != 0, c.jumps);
        if (c.jumps) {
            EXPECT_EQ(fixture_ram_read16(P1 + OBJ_X), FLOOR_X) << "no move in the jump's frame";
            EXPECT_LT((int16_t)fixture_ram_read16(P1 + OBJ_YVEL), 0);
        } else {
            EXPECT_GT(fixture_ram_read16(P1 + OBJ_X), FLOOR_X) << "the move ran";
        }
    }
}

TEST_F(MovementModes, NoJumpFromARollWhileASpinIsCharged) {
    place(FLOOR_X, FLOOR_Y + 5, 0x04);
    fixture_ram_write8(P1 + OBJ_Y_RADIUS, 14);
    fixture_ram_write8(P1 + OBJ_X_RADIUS, 7);
    fixture_ram_write8(P1 + OBJ_SPIN_CHARGE_FLAG, 1);
    fixture_ram_write8(CTRL_P1_HELD, 0x70);
    fixture_ram_write8(CTRL_P1_PRESS, 0x70);
    call(ROLLING);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_STATUS) & 0x02, 0) << "still on the ground";
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_JUMPING), 0);
}

// Under reversed gravity the floor follow measures toward the ceiling: a player just below
// the ceiling site is pulled onto it and stays on the "ground"; under normal gravity the
// same player finds no floor below and leaves the ground.
TEST_F(MovementModes, TheFloorFollowIsMirroredUnderReversedGravity) {
    struct Case {
        uint8_t reverse_gravity;
        bool airborne;
        uint16_t y_after;
    } cases[] = {{1, false, 0x00D0 + 19}, {0, true, 0x00D0 + 19 + 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reverse_gravity " << (int)c.reverse_gravity);
        SetUp();
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse_gravity);
        place(0x0280, 0x00D0 + 19 + 2, 0x00);
        call(FLOOR_FOLLOW_GRAVITY);
        EXPECT_EQ((fixture_ram_read8(P1 + OBJ_STATUS) & 0x02) != 0, c.airborne);
        EXPECT_EQ(fixture_ram_read16(P1 + OBJ_Y), c.y_after);
        EXPECT_EQ(fixture_ram_read8(P1 + OBJ_ANGLE), 0) << "the ceiling's 0x80, mirrored back";
    }
    // On an object the floor follow leaves the angle alone: the two mirrors cancel.
    const uint8_t angles[] = {0x00, 0x10, 0x70, 0x40, 0x80, 0xC0, 0xF0, 0x3F};
    for (uint8_t angle : angles) {
        SCOPED_TRACE(testing::Message() << "angle " << std::hex << (int)angle);
        SetUp();
        fixture_ram_write8(REVERSE_GRAVITY, 1);
        place(0x0600, 0x0200, 0x08);
        fixture_ram_write8(P1 + OBJ_ANGLE, angle);
        call(FLOOR_FOLLOW_GRAVITY);
        EXPECT_EQ(fixture_ram_read8(P1 + OBJ_ANGLE), angle);
    }
}

// The push-out after the origin probe (D1 its distance): inside the ground kills without a
// wall probe; otherwise the left overlap moves the player right, then the right probe,
// measured from there, may move it back left.
TEST_F(MovementModes, PushOutOfTheSecondPlane) {
    fixture_ram_write8(BG_COLLISION, 1);
    // A corridor 0x310-0x31F (the left wall site, its right side a block column at 0x320):
    // the player overlaps the left wall.
    terrain::fg_fill(0x320, 0x080, 0x32F, 0x17F, terrain::SOLID_ALL | terrain::FULL);
    place(0x0314, 0x0100, 0x00);
    fixture_ram_write16(P1 + OBJ_X + 2, 0x8000);

    // Inside the ground: killed, nothing pushed.
    D1 = 0xFFFF;
    call(PUSH_OUT_AFTER_ORIGIN_PROBE);
    EXPECT_EQ(s_killed, P1_A0);
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_X), 0x0314);

    // What the wall probes measure from here and from where the left push puts the player.
    load_registers();
    fixture_call(WALL_PROBE_LEFT);
    int16_t left = (int16_t)D1;
    ASSERT_LT(left, 0) << "the fixture overlaps the left wall";
    fixture_ram_write16(P1 + OBJ_X, (uint16_t)(0x0314 - left));
    load_registers();
    fixture_call(WALL_PROBE_RIGHT);
    int16_t right = (int16_t)D1;
    fixture_ram_write16(P1 + OBJ_X, 0x0314);

    s_killed = 0;
    D1 = 0;
    call(PUSH_OUT_AFTER_ORIGIN_PROBE);
    EXPECT_EQ(s_killed, 0u);
    uint16_t want = (uint16_t)(0x0314 - left + (right < 0 ? right : 0));
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_X), want);
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_X + 2), 0x8000) << "the pixel word only";
    EXPECT_EQ(A4, 0xFFFFF760u) << "A4 to A6 restored after the probes";
    EXPECT_EQ(A5, 0xFFFFEE2Cu);
    EXPECT_EQ(A6, 0xFFFFCC54u);
}

// A whole walking frame standing on the floor with a second-plane block around the origin:
// with the second plane solid the player is killed; without it nothing happens.
TEST_F(MovementModes, AnOriginInsideTheSecondPlaneKills) {
    for (uint8_t bg : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "bg_collision " << (int)bg);
        SetUp();
        fixture_ram_write8(BG_COLLISION, bg);
        terrain::bg(FLOOR_X, FLOOR_Y, terrain::SOLID_ALL | terrain::FULL);
        place(FLOOR_X, FLOOR_Y, 0x00);
        call(WALKING);
        EXPECT_EQ(s_killed, bg ? P1_A0 : 0u);
        EXPECT_EQ(fixture_ram_read16(P1 + OBJ_Y), FLOOR_Y) << "still standing on the floor";
    }
}

}  // namespace
