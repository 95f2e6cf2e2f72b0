// The player ground sensors on a synthetic level with a floor, a ceiling, a left and a
// right wall, each at its own site: which quadrant each angle probes, the push, pull and
// leave responses with their speed thresholds, the surface lock, the nearer of the two
// probes, the angle update and its snap, the layer's table, standing on an object, and
// the right-wall lock of zone 0 act 0.
#include <gtest/gtest.h>

#include "game/level/ram.h"
#include "runtime/translated.h"
#include "tests/game/level/terrain_fixture.h"
#include "tests/support/fixture.h"

namespace {

using namespace terrain;

constexpr uint32_t GROUND_SENSORS = 0x00EC2E;
constexpr uint32_t SLOT = 0xFFB000;
constexpr uint32_t SLOT_A0 = 0xFFFFB000;
constexpr uint8_t Y_RADIUS = 19;
constexpr uint8_t X_RADIUS = 9;

// Shapes: full blocks with these angles.
constexpr uint8_t FULL_04 = 10, FULL_08 = 11, FULL_1E = 12, FULL_E2 = 13, FULL_03 = 14, FULL_B8 = 15;
constexpr uint8_t LAYER_1_ONLY = 16;   // block index solid in the first layer's table only

enum Site { FLOOR, CEILING, LEFT_WALL, RIGHT_WALL };

class GroundSensors : public ::testing::Test {
protected:
    void SetUp() override {
        begin_image();
        flat_shape(FULL_04, 0x04, 16, 16);
        flat_shape(FULL_08, 0x08, 16, 16);
        flat_shape(FULL_1E, 0x1E, 16, 16);
        flat_shape(FULL_E2, 0xE2, 16, 16);
        flat_shape(FULL_03, 0x03, 16, 16);
        flat_shape(FULL_B8, 0xB8, 16, 16);
        index(0, LAYER_1_ONLY, FULL);
        index(1, LAYER_1_ONLY, 0);
        fixture_reset();
        begin_ram();
        four_sites();
        fixture_ram_write8(SLOT + OBJ_Y_RADIUS, Y_RADIUS);
        fixture_ram_write8(SLOT + OBJ_X_RADIUS, X_RADIUS);
        fixture_ram_write8(SLOT + OBJ_TOP_SOLID_BIT, 0x0C);
        fixture_ram_write8(SLOT + OBJ_SIDE_SOLID_BIT, 0x0D);
        fixture_ram_write16(ZONE_ACT, 0x0100);
    }
    // The floor of the floor site: two block rows from y 0x120, x 0x100-0x1FF.
    void floor(uint16_t word) { fg_fill(0x100, 0x120, 0x1FF, 0x13F, word); }

    // Places the object at a site so that its probes find the surface d pixels beyond its
    // feet (negative: inside), with the angle given.
    void place(Site site, int d, uint8_t angle) {
        uint16_t x = 0, y = 0x100;
        switch (site) {
        case FLOOR: x = 0x180, y = (uint16_t)(0x11F - d - Y_RADIUS); break;
        case CEILING: x = 0x280, y = (uint16_t)(0x0D0 + d + Y_RADIUS); break;
        case LEFT_WALL: x = (uint16_t)(0x310 + d + Y_RADIUS); break;
        case RIGHT_WALL: x = (uint16_t)(0x4EF - d - Y_RADIUS); break;
        }
        fixture_ram_write16(SLOT + OBJ_X, x);
        fixture_ram_write16(SLOT + OBJ_Y, y);
        fixture_ram_write8(SLOT + OBJ_ANGLE, angle);
    }
    void run() {
        A0 = SLOT_A0;
        fixture_call_result r = fixture_call(GROUND_SENSORS);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_FALSE(r.unwound);
    }
    uint16_t x() { return fixture_ram_read16(SLOT + OBJ_X); }
    uint16_t y() { return fixture_ram_read16(SLOT + OBJ_Y); }
    uint8_t angle() { return fixture_ram_read8(SLOT + OBJ_ANGLE); }
    uint8_t status() { return fixture_ram_read8(SLOT + OBJ_STATUS); }
    bool airborne() { return (status() & 0x02) != 0; }
};

}  // namespace

// The quadrant of the angle, seen from the move it makes: each site has its surface 2
// pixels beyond the feet of its quadrant only (open space in every other direction, where
// the object would leave the surface). The diagonals 0x20, 0x60, 0xA0 and 0xE0 belong to
// the floor and the ceiling. The blocks have no usable angle, so the angle snaps.
TEST_F(GroundSensors, QuadrantOfTheAngle) {
    struct Case {
        uint8_t angle;
        Site site;
        int dx, dy;
        uint8_t snapped;
    } cases[] = {{0x00, FLOOR, 0, 2, 0x00},       {0x20, FLOOR, 0, 2, 0x40},      {0xE0, FLOOR, 0, 2, 0x00},
                 {0x21, LEFT_WALL, -2, 0, 0x40},  {0x5F, LEFT_WALL, -2, 0, 0x40}, {0x60, CEILING, 0, -2, 0x80},
                 {0xA0, CEILING, 0, -2, 0xC0},    {0xA1, RIGHT_WALL, 2, 0, 0xC0}, {0xDF, RIGHT_WALL, 2, 0, 0xC0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.angle);
        SetUp();
        place(c.site, 2, c.angle);
        uint16_t x0 = x(), y0 = y();
        run();
        EXPECT_FALSE(airborne());
        EXPECT_EQ(x(), (uint16_t)(x0 + c.dx));
        EXPECT_EQ(y(), (uint16_t)(y0 + c.dy));
        EXPECT_EQ(angle(), c.snapped);
        EXPECT_EQ(D5 & 0xFF, 0x0Cu);
    }
}

// The distance responses on the floor and their mirror images on the other surfaces:
// 0 nothing; down to -14 pushed out; below -14 nothing; positive pulled on up to the
// threshold |speed byte| + 4 (at most 14), beyond it airborne (status bit 1 set, bit 5
// cleared, prev_anim 1, no move).
TEST_F(GroundSensors, DistanceResponses) {
    struct Case {
        int d;
        uint8_t speed;   // high byte of xvel (floor, ceiling) or yvel (walls)
        bool moves, leaves;
    } cases[] = {{0, 0, false, false},    {-1, 0, true, false},    {-14, 0, true, false},   {-15, 0, false, false},
                 {4, 0, true, false},     {5, 0, false, true},     {6, 0x02, true, false},  {7, 0xFE, false, true},
                 {14, 0x0A, true, false}, {15, 0x0A, false, true}, {14, 0xF6, true, false}, {15, 0xF6, false, true},
                 {14, 0x80, true, false}, {15, 0x80, false, true}, {31, 0x7F, false, true}};
    const Site sites[] = {FLOOR, CEILING, LEFT_WALL, RIGHT_WALL};
    const uint8_t angles[] = {0x00, 0x80, 0x40, 0xC0};
    const int dirs[][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    for (int s = 0; s < 4; s++) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "site " << s << " d " << c.d << " speed " << (int)c.speed);
            SetUp();
            place(sites[s], c.d, angles[s]);
            bool wall = sites[s] == LEFT_WALL || sites[s] == RIGHT_WALL;
            fixture_ram_write16(SLOT + (wall ? OBJ_YVEL : OBJ_XVEL), (uint16_t)(c.speed << 8 | 0xFF));
            fixture_ram_write16(SLOT + (wall ? OBJ_XVEL : OBJ_YVEL), 0x7F00);
            fixture_ram_write8(SLOT + OBJ_STATUS, 0x20);
            fixture_ram_write8(SLOT + OBJ_PREV_ANIM, 9);
            uint16_t x0 = x(), y0 = y();
            run();
            int move = c.moves ? c.d : 0;
            EXPECT_EQ(x(), (uint16_t)(x0 + dirs[s][0] * move));
            EXPECT_EQ(y(), (uint16_t)(y0 + dirs[s][1] * move));
            EXPECT_EQ(status(), c.leaves ? 0x02 : 0x20);
            EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_PREV_ANIM), c.leaves ? 1 : 9);
            EXPECT_EQ(angle(), angles[s]);
            EXPECT_EQ((int16_t)(D1 & 0xFFFF), c.d);
        }
    }
}

// The surface lock pulls the object onto any surface beyond its feet, even 31 pixels off
// (no surface within reach).
TEST_F(GroundSensors, SurfaceLockPulls) {
    for (int d : {5, 15, 31}) {
        SCOPED_TRACE(d);
        SetUp();
        place(FLOOR, d, 0x00);
        fixture_ram_write8(SLOT + OBJ_SURFACE_LOCK, 1);
        uint16_t y0 = y();
        run();
        EXPECT_EQ(y(), (uint16_t)(y0 + d));
        EXPECT_FALSE(airborne());
    }
}

// The nearer probe wins with its angle; a tie takes probe 2 (x - x_radius) and its angle.
// D1 = the nearer distance, D2.b its angle, D3 the other distance. A probe that meets no
// shape (18 pixels: its second block is empty) keeps the preset 3.
TEST_F(GroundSensors, NearerProbe) {
    struct Case {
        uint16_t probe2_row;   // where the floor under probe 2 starts
        int16_t d1, d3;
        uint8_t angle, angle_b;
    } cases[] = {{0x120, 2, 2, 0x08, 0x08}, {0x130, 2, 18, 0x04, 3}, {0x110, -14, 2, 0x08, 0x08}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probe2_row);
        SetUp();
        floor(0);
        fg_fill(0x180, 0x120, 0x18F, 0x13F, SOLID_ALL | FULL_04);       // under probe 1 (x + 9)
        fg_fill(0x170, c.probe2_row, 0x17F, 0x13F, SOLID_ALL | FULL_08);  // under probe 2 (x - 9)
        place(FLOOR, 2, 0x00);
        run();
        EXPECT_EQ((int16_t)(D1 & 0xFFFF), c.d1);
        EXPECT_EQ((int16_t)(D3 & 0xFFFF), c.d3);
        EXPECT_EQ(D2 & 0xFF, c.angle);
        EXPECT_EQ(angle(), c.angle);
        EXPECT_EQ(fixture_ram_read8(SENSOR_ANGLE_A), 0x04);
        EXPECT_EQ(fixture_ram_read8(SENSOR_ANGLE_B), c.angle_b);
    }
}

// The angle update: a sensed angle within 0x20 of the current one is taken; a larger
// difference or an angle with bit 0 set snaps the current angle to the nearest multiple
// of 0x40 (0x20 past one rounds up). It runs whatever the distance then does.
TEST_F(GroundSensors, AngleUpdate) {
    struct Case {
        uint8_t current, shape;
        Site site;
        int d;
        uint8_t result;
    } cases[] = {{0x00, FULL_1E, FLOOR, 2, 0x1E}, {0x00, FULL_ANGLE_20, FLOOR, 2, 0x00}, {0x00, FULL_E2, FLOOR, 2, 0xE2},
                 {0x00, FULL_03, FLOOR, 2, 0x00}, {0x1F, FULL_03, FLOOR, 2, 0x00},       {0x10, FULL_1E, FLOOR, 10, 0x1E},
                 {0x10, FULL_1E, FLOOR, -20, 0x1E}, {0x30, FULL, LEFT_WALL, 2, 0x40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.current << " shape " << (int)c.shape);
        SetUp();
        if (c.site == FLOOR) floor(SOLID_ALL | c.shape);
        place(c.site, c.d, c.current);
        run();
        EXPECT_EQ(angle(), c.result);
    }
    // No surface within reach: both angle bytes keep their preset 3, so the angle snaps.
    SetUp();
    floor(0);
    place(FLOOR, 2, 0x12);
    run();
    EXPECT_EQ(fixture_ram_read8(SENSOR_ANGLE_A), 3);
    EXPECT_EQ(fixture_ram_read8(SENSOR_ANGLE_B), 3);
    EXPECT_EQ(angle(), 0x00);
    EXPECT_TRUE(airborne());
}

// The layer: top_solid_bit 0x0C probes the first table, anything else the second, and the
// top solidity bit serves all four directions.
TEST_F(GroundSensors, LayerTable) {
    for (uint8_t bit : {0x0C, 0x0E}) {
        SCOPED_TRACE(bit);
        SetUp();
        floor(SOLID_ALL | LAYER_1_ONLY);
        place(FLOOR, 2, 0x00);
        fixture_ram_write8(SLOT + OBJ_TOP_SOLID_BIT, bit);
        uint16_t y0 = y();
        run();
        EXPECT_EQ(fixture_ram_read32(COLLISION_INDEX_PTR), bit == 0x0C ? TERRAIN_INDEX : TERRAIN_INDEX + 1);
        EXPECT_EQ(D5 & 0xFF, bit);
        EXPECT_EQ(y(), (uint16_t)(bit == 0x0C ? y0 + 2 : y0));
        EXPECT_EQ(airborne(), bit != 0x0C);
    }
    // A wall solid for the side bit (13) only is no wall to the ground sensors.
    SetUp();
    fg_fill(0x300, 0x080, 0x30F, 0x17F, 0x2000 | FULL);
    place(LEFT_WALL, 2, 0x40);
    run();
    EXPECT_TRUE(airborne());
}

// Standing on an object: both angle bytes become 0 and nothing else changes.
TEST_F(GroundSensors, StandingOnAnObject) {
    place(FLOOR, 2, 0x12);
    fixture_ram_write8(SLOT + OBJ_STATUS, 0x08);
    fixture_ram_write8(SENSOR_ANGLE_A, 0x55);
    fixture_ram_write8(SENSOR_ANGLE_B, 0x55);
    uint16_t y0 = y();
    run();
    EXPECT_EQ(fixture_ram_read8(SENSOR_ANGLE_A), 0);
    EXPECT_EQ(fixture_ram_read8(SENSOR_ANGLE_B), 0);
    EXPECT_EQ(y(), y0);
    EXPECT_EQ(angle(), 0x12);
    EXPECT_EQ(status(), 0x08);
    EXPECT_EQ(D0, 0u);
}

// The right-wall lock of zone 0 act 0: a wall 20 pixels deep sets the angle to 0xC0 and
// the lock to 3; while the lock counts down, walls 1 to 14 pixels deep hold the angle at
// 0xC0 without moving x; then the push works again. Elsewhere the deep wall changes
// nothing but the angle update.
TEST_F(GroundSensors, RightWallLock) {
    fg_fill(0x4F0, 0x080, 0x50F, 0x17F, SOLID_ALL | FULL_B8);
    fixture_ram_write16(ZONE_ACT, 0x0000);
    place(RIGHT_WALL, -20, 0xB0);
    uint16_t x0 = x();
    run();
    EXPECT_EQ(angle(), 0xC0);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_RIGHT_WALL_LOCK), 3);
    EXPECT_EQ(x(), x0);
    for (int lock = 2; lock >= 0; lock--) {
        place(RIGHT_WALL, -5, 0xB0);
        x0 = x();
        run();
        EXPECT_EQ(angle(), 0xC0);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_RIGHT_WALL_LOCK), lock);
        EXPECT_EQ(x(), x0);
    }
    place(RIGHT_WALL, -5, 0xB0);
    x0 = x();
    run();
    EXPECT_EQ(angle(), 0xB8);
    EXPECT_EQ(x(), (uint16_t)(x0 - 5));

    for (uint16_t zone_act : {0x0001, 0x0100}) {
        SetUp();
        fg_fill(0x4F0, 0x080, 0x50F, 0x17F, SOLID_ALL | FULL_B8);
        fixture_ram_write16(ZONE_ACT, zone_act);
        place(RIGHT_WALL, -20, 0xB0);
        x0 = x();
        run();
        EXPECT_EQ(angle(), 0xB8);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_RIGHT_WALL_LOCK), 0);
        EXPECT_EQ(x(), x0);
    }
}
