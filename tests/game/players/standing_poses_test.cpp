// Standing poses and looking through the whole ground movement: balancing on the object
// stood on (the edge measures of both sides, the stronger pose, the special form, an object
// being deleted), balancing at a terrain edge of the synthetic floor, the look delay of 120
// frames before the view pans, the pan targets under normal and reversed gravity, and the
// camera offset easing back to 96.
#include <gtest/gtest.h>

#include "tests/game/players/ground_fixture.h"

namespace {

using namespace ground;

constexpr uint32_t GROUND_MOVEMENT = 0x011060;
constexpr uint32_t OBJECT = 0xFFB128;               // slot 4: the object stood on
constexpr uint16_t OBJECT_X = 0x400;

void frame() { call(GROUND_MOVEMENT); }

// The player standing still on the object (half width 16) at object x + dx.
void on_object(int dx, uint8_t status_bits = 0) {
    begin();
    fixture_ram_write8(OBJECT + OBJ_WIDTH_PIXELS, 16);
    fixture_ram_write16(OBJECT + OBJ_X, OBJECT_X);
    place((uint16_t)(OBJECT_X + dx), 0x100);
    fixture_ram_write8(SLOT + OBJ_STATUS, (uint8_t)(0x08 | status_bits));
    fixture_ram_write16(SLOT + OBJ_STANDING_ON, (uint16_t)OBJECT);
    fixture_ram_write8(SLOT + OBJ_ANIM, 0x00);
    pad(0);
}

}  // namespace

// On an object: 2 pixels in from either side is an edge (anim 6), the player turns toward
// the drop; beyond -4 on the left or D2 + 6 on the right it is the stronger pose (12). The
// special form shows anim 6 only; an object being deleted gives no balance. Standing still
// also clears pushing.
TEST(StandingPoses, BalanceOnAnObject) {
    struct Case {
        int dx;
        uint8_t facing, special, object_status;
        uint8_t anim, facing_after;
    } cases[] = {
        {-14, 0, 0, 0x00, 5, 0},    {-15, 0, 0, 0x00, 6, 1},    {-20, 0, 0, 0x00, 6, 1},
        {-21, 0, 0, 0x00, 12, 1},   {-21, 1, 0, 0x00, 12, 1},   {13, 1, 0, 0x00, 5, 1},
        {14, 1, 0, 0x00, 6, 0},     {14, 0, 0, 0x00, 6, 0},     {19, 0, 0, 0x00, 6, 0},
        {20, 1, 0, 0x00, 12, 0},    {-21, 0, 1, 0x00, 6, 1},    {20, 1, 1, 0x00, 6, 0},
        {0, 0, 1, 0x00, 5, 0},      {-21, 0, 0, 0x80, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " facing " << (int)c.facing << " special "
                                        << (int)c.special << " object " << (int)c.object_status);
        on_object(c.dx, (uint8_t)(c.facing | 0x20));
        fixture_ram_write8(OBJECT + OBJ_STATUS, c.object_status);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        frame();
        EXPECT_EQ(anim(), c.anim);
        EXPECT_EQ(status(), 0x08 | c.facing_after);
        EXPECT_EQ(ground_vel(), 0);
    }
}

// At a terrain edge (the sensor on one side found no floor last frame and the floor lies
// 12 or more pixels below the player's x) the player balances toward the drop; a second
// probe 6 pixels further in picks the stronger pose. On the floor's middle it just stands.
TEST(StandingPoses, BalanceAtATerrainEdge) {
    // The floor site spans x 0x100-0x1FF with its top at y 0x120.
    struct Case {
        uint16_t x;
        uint8_t sensor_a, sensor_b, facing, special;
        uint8_t anim, facing_after;
    } cases[] = {
        {0x180, 0x00, 0x00, 0, 0, 5, 0},     // both feet on the floor
        {0x204, 0x03, 0x00, 1, 0, 6, 0},     // right edge, 6 pixels in is still floor
        {0x20A, 0x03, 0x00, 0, 0, 12, 0},    // right edge, 6 pixels in is over the drop
        {0x0FA, 0x00, 0x03, 0, 0, 6, 1},     // left edge
        {0x0F4, 0x00, 0x03, 1, 0, 12, 1},
        {0x20A, 0x03, 0x00, 1, 1, 6, 0},     // the special form: anim 6 only
        {0x0F4, 0x00, 0x03, 0, 1, 6, 1},
        {0x20A, 0x00, 0x00, 0, 0, 5, 0},     // no sensor missed the floor: no balance
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.x);
        begin();
        place(c.x, 0x120 - 19);
        fixture_ram_write8(SLOT + OBJ_STATUS, c.facing);
        fixture_ram_write8(SLOT + OBJ_LAST_SENSOR_ANGLE_A, c.sensor_a);
        fixture_ram_write8(SLOT + OBJ_LAST_SENSOR_ANGLE_B, c.sensor_b);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        pad(0);
        frame();
        EXPECT_EQ(anim(), c.anim);
        EXPECT_EQ(status(), c.facing_after);
    }
}

// Down held: crouching at once, the pan after 120 frames, two pixels a frame toward 8 (216
// under reversed gravity); up: looking up toward 200 (24). Both held crouch. Letting go
// clears the delay and the offset walks back to 96.
TEST(StandingPoses, LookDelayAndPan) {
    struct Case {
        uint8_t held, reverse, anim;
        uint16_t target;
    } cases[] = {{HELD_DOWN, 0, 8, 8},      {HELD_DOWN, 1, 8, 0xD8}, {HELD_UP, 0, 7, 0xC8},
                 {HELD_UP, 1, 7, 0x18},     {HELD_UP | HELD_DOWN, 0, 8, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "held " << (int)c.held << " reverse " << (int)c.reverse);
        on_object(0);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse);
        pad(c.held);
        for (int n = 1; n <= 119; n++) {
            frame();
            ASSERT_EQ(anim(), c.anim) << n;
            ASSERT_EQ(camera_offset(), 0x60) << n;
            ASSERT_EQ(fixture_ram_read8(SLOT + OBJ_LOOK_DELAY), n) << n;
        }
        int step = c.target < 0x60 ? -2 : 2;
        uint16_t expected = 0x60;
        for (int n = 120; n < 120 + 80; n++) {
            frame();
            if (expected != c.target) expected = (uint16_t)(expected + step);
            ASSERT_EQ(camera_offset(), expected) << n;
            ASSERT_EQ(fixture_ram_read8(SLOT + OBJ_LOOK_DELAY), 120) << n;
        }
        EXPECT_EQ(camera_offset(), c.target);
        pad(0);
        frame();
        EXPECT_EQ(anim(), 5);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_LOOK_DELAY), 0);
        EXPECT_EQ(camera_offset(), (uint16_t)(c.target - step));
    }
}

// The offset relaxes by two a frame, on any path away from the look: moving, a slope, the
// control lock. From an odd value it never settles (0x5F, 0x61, 0x5F ...).
TEST(StandingPoses, OffsetRelaxes) {
    struct Case {
        uint16_t from, to;
    } cases[] = {{0x60, 0x60}, {0x40, 0x42}, {0x80, 0x7E}, {0x5F, 0x61}, {0x61, 0x5F}, {0x00, 0x02}, {0xFFFE, 0xFFFC}};
    for (int path = 0; path < 3; path++) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "path " << path << " from " << std::hex << c.from);
            on_object(0);
            fixture_ram_write8(SLOT + OBJ_LOOK_DELAY, 50);
            fixture_ram_write16(CAMERA_Y_OFFSET, c.from);
            if (path == 0) set_ground_vel(0x0100);
            if (path == 1) fixture_ram_write8(SLOT + OBJ_ANGLE, 0x20);
            if (path == 2) fixture_ram_write16(SLOT + OBJ_CONTROL_LOCK_TIMER, 3);
            pad(HELD_DOWN);
            frame();
            EXPECT_EQ(camera_offset(), c.to);
            EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_LOOK_DELAY), 0);
            EXPECT_EQ(anim(), 0) << "no pose chosen";
        }
    }
}

// The edge needs the floor 12 or more pixels below the player's x: a step block beside
// the floor site whose surface lies 12 pixels down gives the balance, 11 the plain stand.
TEST(StandingPoses, EdgeAtTwelvePixels) {
    constexpr uint8_t STEP_12 = 0x30, STEP_11 = 0x31;   // columns 4 and 5 high
    struct Case {
        uint8_t shape;
        int16_t distance;
        uint8_t anim;
    } cases[] = {{STEP_12, 12, 6}, {STEP_11, 11, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        begin([] {
            terrain::flat_shape(0x30, 0x00, 4, 16);
            terrain::flat_shape(0x31, 0x00, 5, 16);
        });
        terrain::fg(0x200, 0x120, (uint16_t)(terrain::SOLID_ALL | c.shape));
        place(0x204, 0x120 - 20);
        // The setup: the floor probe below the player's x measures the intended distance.
        load_registers();
        D3 = 0x204;
        fixture_call(0x00F898);
        ASSERT_EQ((int16_t)D1, c.distance);
        fixture_ram_write8(SLOT + OBJ_LAST_SENSOR_ANGLE_A, 3);
        pad(0);
        frame();
        EXPECT_EQ(anim(), c.anim);
    }
}
