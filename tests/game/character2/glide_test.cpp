// Character 2's glide physics and glide pose: the speed build-up and its cap, the turning
// rules, the x speed from the angle, the sink rate, the top limit, the camera offset's
// return to rest, and the pose frame by angle sector.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/character2/character2_fixture.h"

namespace {

using namespace c2;

class Char2Glide : public World {
protected:
    void SetUp() override {
        static std::vector<dispatch_entry> table;
        begin_with(table, {});
        put8(OBJ_AIR_ACTION, GLIDE_GLIDING);
        put16(OBJ_YVEL, 0x80);
        pad(0);
    }
};

}  // namespace

// Below 0x400 the speed grows by 8; from there by 4 (12 in the special form) while flying
// straight right or left, up to 0x1800; otherwise it stays.
TEST_F(Char2Glide, SpeedBuildsUpToTheCap) {
    struct Case {
        uint16_t speed;
        uint8_t angle, special;
        uint16_t want;
    } cases[] = {{0x3FF, 0x20, 0, 0x407}, {0x000, 0x40, 0, 0x008}, {0x400, 0x00, 0, 0x404},  {0x400, 0x80, 1, 0x40C},
                 {0x400, 0x40, 0, 0x400}, {0x17FF, 0x00, 0xFF, 0x180B}, {0x1800, 0x80, 1, 0x1800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        SetUp();
        put16(OBJ_GROUND_VEL, c.speed);
        put8(OBJ_GLIDE_ANGLE, c.angle);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        call(GLIDE_PHYSICS);
        EXPECT_EQ((uint16_t)s16(OBJ_GROUND_VEL), c.want);
    }
}

// Left turns toward 0x80 through the positive angles, right toward 0 through the negative
// ones (a turn the other way is mirrored first); with neither a turn in progress goes on.
TEST_F(Char2Glide, Turning) {
    struct Case {
        uint8_t angle, held, want;
    } cases[] = {
        {0x00, HELD_LEFT, 0x02},  {0x80, HELD_LEFT, 0x80}, {0x80, HELD_LEFT | HELD_RIGHT, 0x82},
        {0xE0, HELD_LEFT, 0x22},  {0x20, HELD_RIGHT, 0xE2}, {0x00, HELD_RIGHT, 0x00},
        {0x80, HELD_RIGHT, 0x82}, {0x40, 0, 0x42},          {0xC0, 0, 0xC2},
        {0xFE, 0, 0x00},          {0x7E, 0, 0x80},          {0x00, 0, 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((int)c.angle);
        SCOPED_TRACE((int)c.held);
        SetUp();
        put16(OBJ_GROUND_VEL, 0x400);
        put8(OBJ_GLIDE_ANGLE, c.angle);
        pad(c.held);
        call(GLIDE_PHYSICS);
        EXPECT_EQ(u8(OBJ_GLIDE_ANGLE), c.want);
    }
}

// The x speed is the glide speed times the cosine of the new angle; the sink rate swings
// between 0x60 and 0x80.
TEST_F(Char2Glide, VelocityAndSink) {
    struct Case {
        uint8_t angle, held;
        int yvel;
        int want_xvel, want_yvel;
    } cases[] = {{0x00, 0, 0x80, 0x404, 0x60}, {0x80, HELD_LEFT, 0x60, -0x404, 0x80}, {0x3E, 0, 0x7F, 0x000, 0x9F}, {0x00, 0, -0x200, 0x404, -0x1E0}};
    for (const auto& c : cases) {
        SCOPED_TRACE((int)c.angle);
        SetUp();
        put16(OBJ_GROUND_VEL, 0x400);
        put8(OBJ_GLIDE_ANGLE, c.angle);
        put16(OBJ_YVEL, c.yvel);
        pad(c.held);
        call(GLIDE_PHYSICS);
        EXPECT_EQ(s16(OBJ_XVEL), c.want_xvel);
        EXPECT_EQ(s16(OBJ_YVEL), c.want_yvel);
    }
}

// Above 16 px below the top of the level the x speed and the glide speed are halved; a
// level that wraps vertically has no top.
TEST_F(Char2Glide, TopLimit) {
    struct Case {
        uint16_t min_y, y;
        bool halved;
    } cases[] = {{0x100, 0x10F, true}, {0x100, 0x110, false}, {0xFF00, 0x000, false}, {0x000, 0x00F, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        SetUp();
        fixture_ram_write16(CAMERA_MIN_Y, c.min_y);
        place(OPEN_X, c.y);
        put16(OBJ_GROUND_VEL, 0x800);
        put8(OBJ_GLIDE_ANGLE, 0x80);
        pad(HELD_LEFT);
        call(GLIDE_PHYSICS);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.halved ? 0x402 : 0x804);
        EXPECT_EQ(s16(OBJ_XVEL), c.halved ? -0x402 : -0x804);
    }
}

// The camera offset moves 2 toward 0x60 in every frame of a special move, gliding or not
// (an odd offset never settles); outside the glide nothing else changes.
TEST_F(Char2Glide, CameraOffsetReturns) {
    struct Case {
        uint8_t state;
        uint16_t offset, want;
    } cases[] = {{1, 0x5F, 0x61}, {1, 0x61, 0x5F}, {1, 0x60, 0x60}, {4, 0x40, 0x42}, {2, 0x80, 0x7E}, {5, 0x60, 0x60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        SetUp();
        put8(OBJ_AIR_ACTION, c.state);
        put16(OBJ_GROUND_VEL, 0x300);
        put8(OBJ_GLIDE_ANGLE, 0x40);
        fixture_ram_write16(CAMERA_Y_OFFSET, c.offset);
        call(GLIDE_PHYSICS);
        EXPECT_EQ(camera_offset(), c.want);
        if (c.state != 1) {
            EXPECT_EQ(s16(OBJ_GROUND_VEL), 0x300);
            EXPECT_EQ(u8(OBJ_GLIDE_ANGLE), 0x40);
            EXPECT_EQ(s16(OBJ_YVEL), 0x80);
        }
    }
}

// The pose: animation held, facing right, the sector's frame ($F0-$0F is sector 0); the
// left-facing frame 0xC4 is 0xC0 mirrored.
TEST_F(Char2Glide, PoseBySector) {
    struct Case {
        uint8_t angle, frame;
        bool left;
    } cases[] = {{0xF0, 0xC8, false}, {0x0F, 0xC8, false}, {0x10, 0xC9, false}, {0x2F, 0xC9, false},
                 {0x70, 0xC0, true},  {0x80, 0xC0, true},  {0x8F, 0xC0, true},  {0xD0, 0xCF, false}, {0xEF, 0xCF, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE((int)c.angle);
        SetUp();
        put8(OBJ_GLIDE_ANGLE, c.angle);
        put8(OBJ_STATUS, (1 << STATUS_FACING_LEFT) | (1 << STATUS_PUSHING) | (1 << STATUS_IN_AIR));
        put8(OBJ_ANIM_TIMER, 3);
        put8(OBJ_ANIM_FRAME, 5);
        call(GLIDE_POSE);
        EXPECT_EQ(u8(OBJ_MAPPING_FRAME), c.frame);
        EXPECT_EQ(status_bit(STATUS_FACING_LEFT), c.left);
        EXPECT_FALSE(status_bit(STATUS_PUSHING));
        EXPECT_TRUE(status_bit(STATUS_IN_AIR));
        EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_ANIM), 0x2020);
        EXPECT_EQ(u8(OBJ_ANIM_TIMER), 0x20);
        EXPECT_EQ(u8(OBJ_ANIM_FRAME), 0);
    }
}
