// Ground movement of the lead character on the synthetic terrain: the walking acceleration
// up to (and never below a speed above) the top speed, braking through zero and the skid
// with its sound and dust, friction that stops at exactly 0, the velocity along the angle,
// the wall stop with its pushing bit and the zone 8 tie-break, and the gates (control lock,
// status_secondary bit 7, object_control bit 6, the angles the wall check runs on).
#include <gtest/gtest.h>

#include "tests/game/players/ground_fixture.h"

namespace {

using namespace ground;

constexpr uint32_t GROUND_MOVEMENT = 0x011060;
constexpr uint32_t MOVE_LEFT = 0x0113F6;
constexpr uint32_t MOVE_RIGHT = 0x011482;

// Open space between the left wall (ends at x 0x30F) and the right wall (from x 0x4F0).
constexpr uint16_t OPEN_X = 0x400, OPEN_Y = 0x100;

void frame() { call(GROUND_MOVEMENT); }

}  // namespace

// Right held from a standstill adds the acceleration every frame up to the top speed and
// stays there; a speed above the top speed (after a spring) is kept, not cut. Left held
// mirrors it. The velocity follows the ground speed on level ground.
TEST(GroundMovement, AccelerationToTopSpeedNeverCutsAFasterSpeed) {
    begin();
    place(OPEN_X, OPEN_Y);
    pad(HELD_RIGHT);
    for (int n = 1; n <= 0x90; n++) {
        frame();
        int16_t expected = (int16_t)std::min(0x0C * n, 0x600);
        ASSERT_EQ(ground_vel(), expected) << "frame " << n;
        ASSERT_EQ(xvel(), expected) << "frame " << n;
        ASSERT_EQ(yvel(), 0) << "frame " << n;
        EXPECT_EQ(anim(), 0);
        EXPECT_EQ(status() & 1, 0);
    }
    struct Case {
        uint8_t held;
        int16_t before, after;
    } cases[] = {
        {HELD_RIGHT, 0x05F8, 0x0600}, {HELD_RIGHT, 0x0700, 0x0700}, {HELD_RIGHT, 0x0601, 0x0601},
        {HELD_LEFT, -0x05F8, -0x0600}, {HELD_LEFT, -0x0700, -0x0700}, {HELD_LEFT, 0, -0x0C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.before);
        set_ground_vel(c.before);
        pad(c.held);
        frame();
        EXPECT_EQ(ground_vel(), c.after);
    }
}

// The first frame of a turn clears pushing and restarts the walking animation; braking
// against the motion passes zero to -$80 / $80, and a speed of exactly the deceleration
// brakes to 0 going left but to $80 going right.
TEST(GroundMovement, TurningAndBraking) {
    begin();
    fixture_ram_write8(SLOT + OBJ_STATUS, 0x20);      // facing right, pushing
    fixture_ram_write8(SLOT + OBJ_PREV_ANIM, 0x05);
    D4 = 0x80, D5 = 0x0C, D6 = 0x600;
    set_ground_vel(0);
    pad(HELD_LEFT);
    call(MOVE_LEFT);
    EXPECT_EQ(ground_vel(), -0x0C);
    EXPECT_EQ(status(), 0x01);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_PREV_ANIM), 1);
    // Already facing left: nothing restarts.
    fixture_ram_write8(SLOT + OBJ_STATUS, 0x21);
    fixture_ram_write8(SLOT + OBJ_PREV_ANIM, 0x05);
    call(MOVE_LEFT);
    EXPECT_EQ(status(), 0x21);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_PREV_ANIM), 5);

    struct Case {
        uint32_t routine;
        int16_t before, after;
    } cases[] = {
        {MOVE_LEFT, 0x0080, 0x0000},  {MOVE_LEFT, 0x0010, -0x0080},  {MOVE_LEFT, 0x0200, 0x0180},
        {MOVE_RIGHT, -0x0080, 0x0080}, {MOVE_RIGHT, -0x0010, 0x0080}, {MOVE_RIGHT, -0x0200, -0x0180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " " << c.before);
        set_ground_vel(c.before);
        D4 = 0x80, D5 = 0x0C, D6 = 0x600;
        call(c.routine);
        EXPECT_EQ(ground_vel(), c.after);
        EXPECT_EQ(D4, 0x80u);
        EXPECT_EQ(D5, 0x0Cu);
        EXPECT_EQ(D6, 0x600u);
    }
}

// Hard braking on near-level ground skids: sound $36, anim $0D, facing the way the player
// still slides, dust from the effect object (routine 6, frame $15) unless short of air.
// The thresholds differ: $400 or more sliding right, -$301 or less sliding left.
TEST(GroundMovement, Skid) {
    struct Case {
        uint32_t routine;
        int16_t before;
        uint8_t angle, flip_flags, air;
        int16_t after;
        bool skid, dust;
    } cases[] = {
        {MOVE_LEFT, 0x0480, 0x00, 0x00, 30, 0x0400, true, true},
        {MOVE_LEFT, 0x0470, 0x00, 0x00, 30, 0x03F0, false, false},
        {MOVE_RIGHT, -0x0381, 0x00, 0x00, 30, -0x0301, true, true},
        {MOVE_RIGHT, -0x0380, 0x00, 0x00, 30, -0x0300, false, false},
        {MOVE_LEFT, 0x0600, 0x1F, 0x00, 30, 0x0580, true, true},      // $E0-$1F is near-level
        {MOVE_LEFT, 0x0600, 0x30, 0x00, 30, 0x0580, false, false},    // on a slope: brakes only
        {MOVE_LEFT, 0x0600, 0x00, 0x80, 30, 0x0580, false, false},    // flip_flags bit 7
        {MOVE_LEFT, 0x0600, 0x00, 0x00, 11, 0x0580, true, false},     // short of air: no dust
        {MOVE_RIGHT, -0x0600, 0xE0, 0x00, 12, -0x0580, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " " << c.before << " angle " << (int)c.angle);
        begin();
        fixture_ram_write8(SLOT + OBJ_ANGLE, c.angle);
        fixture_ram_write8(SLOT + OBJ_FLIP_FLAGS, c.flip_flags);
        fixture_ram_write8(SLOT + OBJ_AIR_LEFT, c.air);
        fixture_ram_write8(SLOT + OBJ_ANIM, 0x00);
        fixture_ram_write8(SLOT + OBJ_STATUS, c.routine == MOVE_LEFT ? 0x01 : 0x00);
        set_ground_vel(c.before);
        sound_mailbox() = 0;
        D4 = 0x80, D5 = 0x0C, D6 = 0x600;
        call(c.routine);
        EXPECT_EQ(ground_vel(), c.after);
        EXPECT_EQ(sound_mailbox(), c.skid ? 0x36 : 0x00);
        EXPECT_EQ(anim(), c.skid ? 0x0D : 0x00);
        if (c.skid) {
            EXPECT_EQ(status() & 1, c.routine == MOVE_LEFT ? 0 : 1);
        }
        EXPECT_EQ(fixture_ram_read8(EFFECT + OBJ_ROUTINE), c.dust ? 6 : 0);
        EXPECT_EQ(fixture_ram_read8(EFFECT + OBJ_MAPPING_FRAME), c.dust ? 0x15 : 0);
    }
}

// Friction, with no direction held, is the acceleration (12 in the special form whatever
// the speed block says) and stops at exactly 0. A held direction (even under the control
// lock, which skips the input) gets no friction; status_secondary bit 7 skips input and
// friction but not the velocity.
TEST(GroundMovement, FrictionAndGates) {
    struct Case {
        int16_t before;
        uint8_t held, special;
        uint16_t accel, lock;
        uint8_t status2;
        int16_t after;
    } cases[] = {
        {0x0005, 0, 0, 0x0C, 0, 0, 0},              {-0x000C, 0, 0, 0x0C, 0, 0, 0},
        {0x0100, 0, 0, 0x0C, 0, 0, 0x00F4},         {-0x0100, 0, 0, 0x0C, 0, 0, -0x00F4},
        {0x0100, 0, 1, 0x30, 0, 0, 0x00F4},         {0x0100, 0, 0, 0x30, 0, 0, 0x00D0},
        {0x0100, HELD_RIGHT, 0, 0x0C, 5, 0, 0x0100}, {0x0100, 0, 0, 0x0C, 5, 0, 0x00F4},
        {0x0100, HELD_LEFT | HELD_RIGHT, 0, 0x0C, 0, 0, 0x0100 - 0x80 + 0x0C},
        {0x0100, HELD_RIGHT, 0, 0x0C, 0, 0x80, 0x0100}, {0x0100, 0, 0, 0x0C, 0, 0x80, 0x0100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.before << " held " << (int)c.held << " lock " << c.lock
                                        << " status2 " << (int)c.status2);
        begin();
        place(OPEN_X, OPEN_Y);
        set_ground_vel(c.before);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        fixture_ram_write16(P1_ACCELERATION, c.accel);
        fixture_ram_write16(SLOT + OBJ_CONTROL_LOCK_TIMER, c.lock);
        fixture_ram_write8(SLOT + OBJ_STATUS_SECONDARY, c.status2);
        fixture_ram_write16(CAMERA_Y_OFFSET, 0x50);
        fixture_ram_write8(SLOT + OBJ_LOOK_DELAY, 7);
        pad(c.held);
        frame();
        EXPECT_EQ(ground_vel(), c.after);
        EXPECT_EQ(xvel(), c.after);
        EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_CONTROL_LOCK_TIMER), c.lock) << "the slide-off counts it, not this";
        // Moving or locked, the look delay resets and the offset relaxes; with bit 7 neither.
        EXPECT_EQ(camera_offset(), c.status2 ? 0x50 : 0x52);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_LOOK_DELAY), c.status2 ? 7 : 0);
    }
    // Both held moving left: left speeds up first, then right brakes through zero to $80.
    begin();
    place(OPEN_X, OPEN_Y);
    set_ground_vel(-0x0010);
    pad(HELD_LEFT | HELD_RIGHT);
    frame();
    EXPECT_EQ(ground_vel(), 0x0080);
}

// The velocity follows the ground angle: x by the cosine, y by the sine (0x100 = 1.0).
TEST(GroundMovement, VelocityAlongTheAngle) {
    struct Case {
        uint8_t angle;
        int16_t gv, x, y;
    } cases[] = {{0x00, 0x0200, 0x0200, 0}, {0x40, 0x0200, 0, 0x0200}, {0x80, 0x0200, -0x0200, 0},
                 {0x20, 0x0400, 0x02D4, 0x02D4}, {0xE0, -0x0400, -0x02D4, 0x02D4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.angle);
        begin();
        place(OPEN_X, OPEN_Y);
        fixture_ram_write8(SLOT + OBJ_ANGLE, c.angle);
        fixture_ram_write8(SLOT + OBJ_STATUS_SECONDARY, 0x80);   // no input, no friction
        set_ground_vel(c.gv);
        frame();
        EXPECT_EQ(ground_vel(), c.gv);
        EXPECT_EQ(xvel(), c.x);
        EXPECT_EQ(yvel(), c.y);
    }
}

// A wall ahead, measured from the position after this frame's move, trims x velocity by
// the overlap (in the velocity's unit), clears the ground speed and sets pushing when the
// player faces it. object_control bit 6 lets the player run into it.
TEST(GroundMovement, WallStop) {
    // The right wall starts at x 0x4F0; at x 0x4E0 and speed $800 the next position is
    // 0x4E8 and the probe 10 pixels on meets the wall 3 pixels deep.
    struct Case {
        uint8_t held, status, control;
        int16_t xvel;
        uint16_t ground;
        uint8_t status_after;
    } cases[] = {
        {HELD_RIGHT, 0x00, 0x00, 0x0500, 0, 0x20},
        {0, 0x01, 0x00, 0x07F4 - 0x0200, 0, 0x01},     // facing away: trimmed, not pushing
        {HELD_RIGHT, 0x00, 0x40, 0x0800, 0x0800, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "held " << (int)c.held << " status " << (int)c.status);
        begin();
        place(0x4E0, 0x100);
        fixture_ram_write8(SLOT + OBJ_STATUS, c.status);
        fixture_ram_write8(SLOT + OBJ_OBJECT_CONTROL, c.control);
        set_ground_vel(0x0800);
        pad(c.held);
        frame();
        EXPECT_EQ(xvel(), c.xvel);
        EXPECT_EQ(yvel(), 0);
        EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_GROUND_VEL), c.ground);
        EXPECT_EQ(status(), c.status_after);
    }
    // Moving left into the left wall (ends at x 0x30F) while facing left pushes too.
    begin();
    place(0x320, 0x100);
    fixture_ram_write8(SLOT + OBJ_STATUS, 0x01);
    set_ground_vel(-0x0800);
    pad(HELD_LEFT);
    frame();
    EXPECT_GT(xvel(), -0x0800);
    EXPECT_EQ(ground_vel(), 0);
    EXPECT_EQ(status(), 0x21);
    EXPECT_EQ(xvel() & 0xFF, 0) << "whole pixels of overlap";
}

// The wall check runs on the angles $C0-$3F and exactly $40 and $80, and is skipped on
// the others (seen by the probe's layer bit it leaves in D5 in place of the friction).
TEST(GroundMovement, WallCheckAngles) {
    struct Case {
        uint8_t angle;
        bool runs;
    } cases[] = {{0x00, true}, {0x3F, true}, {0x40, true}, {0x41, false}, {0x7F, false},
                 {0x80, true}, {0x81, false}, {0xBF, false}, {0xC0, true}, {0xFF, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.angle);
        begin();
        place(OPEN_X, OPEN_Y);
        fixture_ram_write8(SLOT + OBJ_ANGLE, c.angle);
        set_ground_vel(0x0100);
        pad(0);
        frame();
        EXPECT_EQ(D5 & 0xFF, c.runs ? 0x0Du : 0x0Cu);
    }
}

// The zone 8 tie-break: moving right on angle $20 the direction of motion is $E0, which
// resolves to the floor in other zones (y velocity trimmed) but to the right wall in zone 8
// (x velocity trimmed by the same overlap, ground speed cleared, pushing).
TEST(GroundMovement, ZoneEightTieBreak) {
    int16_t trim[2];
    for (int zone8 = 0; zone8 < 2; zone8++) {
        SCOPED_TRACE(zone8 ? "zone 8" : "zone 0");
        begin();
        fixture_ram_write16(ZONE_ACT, zone8 ? 0x0801 : 0x0001);
        place(0x180, 0x118);                            // over the floor site (top at y 0x120)
        fixture_ram_write8(SLOT + OBJ_ANGLE, 0x20);
        fixture_ram_write8(SLOT + OBJ_STATUS_SECONDARY, 0x80);
        set_ground_vel(0x0400);
        frame();
        if (!zone8) {
            EXPECT_EQ(xvel(), 0x02D4);
            trim[0] = (int16_t)(yvel() - 0x02D4);
            EXPECT_LT(trim[0], 0);
            EXPECT_EQ(ground_vel(), 0x0400);
            EXPECT_EQ(status(), 0x00);
        } else {
            EXPECT_EQ(yvel(), 0x02D4);
            trim[1] = (int16_t)(xvel() - 0x02D4);
            EXPECT_EQ(ground_vel(), 0);
            EXPECT_EQ(status(), 0x20);
        }
    }
    EXPECT_EQ(trim[0], trim[1]);
}
