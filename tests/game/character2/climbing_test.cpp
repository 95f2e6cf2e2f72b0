// Character 2 on a wall and over its top edge: the let-go tests, climbing up and down with
// the frame cycle, the top limit, the start of the climb over the edge, the step-down frame,
// landing on a floor below, the idle floor test's step, the wall jump both ways, and the
// climb-up entries to the landing on top.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/character2/character2_fixture.h"

namespace {

using namespace c2;

// Holding the probe sites' right wall (x from 0x4F0, rows 0x080-0x17F), facing it.
constexpr uint16_t WALL_X = 0x4F0 - 11;

class Char2Wall : public World {
protected:
    void SetUp() override {
        static std::vector<dispatch_entry> table;
        begin_with(table, {});
        hold(WALL_X, 0x100);
    }

public:
    static void hold(uint16_t x_pixel, uint16_t y_pixel) {
        place(x_pixel, y_pixel);
        put16(OBJ_WALL_GRAB_X, x_pixel);
        put8(OBJ_Y_RADIUS, 10);
        put8(OBJ_X_RADIUS, 10);
        put8(OBJ_STATUS, 1 << STATUS_IN_AIR);
        put8(OBJ_AIR_ACTION, GLIDE_ON_WALL);
        put8(OBJ_MAPPING_FRAME, 0xB7);
        put8(OBJ_GLIDE_ANGLE, 3);
        put8(OBJ_ANIM_TIMER, 0x7F);
        pad(0);
    }
};

bool let_go() {
    return u8(OBJ_AIR_ACTION) == GLIDE_FALLING && fixture_ram_read16(SLOT + OBJ_ANIM) == 0x2121 &&
           u8(OBJ_MAPPING_FRAME) == 0xCB && u8(OBJ_ANIM_TIMER) == 7 && u8(OBJ_ANIM_FRAME) == 1 &&
           u8(OBJ_Y_RADIUS) == 19 && u8(OBJ_X_RADIUS) == 9;
}

}  // namespace

// Locked walls, a move off the grab column, or standing on an object: let go.
TEST_F(Char2Wall, LetGoTests) {
    struct Case {
        const char* what;
        uint8_t lock, status;
        uint16_t grab_x;
        bool go;
    } cases[] = {
        {"holding", 0x7F, 0x02, WALL_X, false},
        {"walls locked", 0x80, 0x02, WALL_X, true},
        {"moved off the column", 0, 0x02, WALL_X - 1, true},
        {"on an object", 0, 0x0A, WALL_X, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write8(CHAR2_WALL_LOCK, c.lock);
        put8(OBJ_STATUS, c.status);
        put16(OBJ_WALL_GRAB_X, c.grab_x);
        put16(OBJ_XVEL, 0x40);
        call(ON_WALL);
        EXPECT_EQ(let_go(), c.go);
        if (!c.go) {
            EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_ON_WALL);
            EXPECT_EQ(s16(OBJ_XVEL), 0);
        }
    }
}

// Climbing 1 px a frame (2 in the special form), up or down; every fourth frame of
// movement the frame moves on (up) or back (down) within 0xB7-0xBC; the pose is held.
TEST_F(Char2Wall, ClimbingAndTheFrameCycle) {
    struct Case {
        uint8_t held, special, frame;
        int step;
        uint8_t want_frame;
    } cases[] = {{HELD_UP, 0, 0xB7, -1, 0xB8}, {HELD_UP, 1, 0xBC, -2, 0xB7}, {HELD_DOWN, 0, 0xB7, 1, 0xBC},
                 {HELD_DOWN, 0xFF, 0xBA, 2, 0xB9}, {HELD_UP | HELD_DOWN, 0, 0xB9, -1, 0xBA}};
    for (const auto& c : cases) {
        SCOPED_TRACE((int)c.held);
        SCOPED_TRACE((int)c.special);
        SetUp();
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        put8(OBJ_MAPPING_FRAME, c.frame);
        pad(c.held);
        for (int frame = 1; frame <= 4; frame++) {
            call(ON_WALL);
            EXPECT_EQ(y(), 0x100 + frame * c.step);
            EXPECT_EQ(u8(OBJ_MAPPING_FRAME), frame < 4 ? c.frame : c.want_frame);
            EXPECT_EQ(u8(OBJ_GLIDE_ANGLE), frame < 4 ? 3 - frame : 3);
            EXPECT_EQ(u8(OBJ_ANIM_TIMER), 0x20);
            EXPECT_EQ(u8(OBJ_ANIM_FRAME), 0);
            EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_ON_WALL);
        }
    }
}

// Not above 16 px below the top of a level that does not wrap.
TEST_F(Char2Wall, TopLimit) {
    struct Case {
        uint16_t min_y, want;
    } cases[] = {{0x100 - 0x10, 0x100}, {0x100 - 0x11, 0xFF}, {0xFF00, 0xFF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.min_y);
        SetUp();
        fixture_ram_write16(CAMERA_MIN_Y, c.min_y);
        pad(HELD_UP);
        call(ON_WALL);
        EXPECT_EQ(y(), c.want);
    }
}

// Up with no wall left at head height: the climb over the edge starts with its first
// entry; from the step-down frame 0xBD no entry is applied that frame.
TEST_F(Char2Wall, ClimbOverTheEdgeStarts) {
    hold(WALL_X, 0x80 + 11 - 8);
    pad(HELD_UP);
    call(ON_WALL);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_CLIMBING_LEDGE);
    EXPECT_EQ(u8(OBJ_MAPPING_FRAME), 0xB8);
    EXPECT_EQ(x(), WALL_X + 3);
    EXPECT_EQ(y(), 0x80 + 11 - 8 - 6);
    EXPECT_EQ(u8(OBJ_ANIM_TIMER), 6);
    EXPECT_EQ(u8(OBJ_GLIDE_ANGLE), 4);

    SetUp();
    put8(OBJ_MAPPING_FRAME, 0xBD);
    put8(OBJ_GLIDE_ANGLE, 8);
    put8(OBJ_ANIM_TIMER, 2);
    call(CLIMB_START);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_CLIMBING_LEDGE);
    EXPECT_EQ(u8(OBJ_MAPPING_FRAME), 0xBD);
    EXPECT_EQ(u8(OBJ_GLIDE_ANGLE), 8);
    EXPECT_EQ(u8(OBJ_ANIM_TIMER), 2);
    EXPECT_EQ(x(), WALL_X);
}

// Down: the wall must still touch at the feet (the wall ends at row 0x17F), or the
// character lets go; off the step-down frame it first moves 3 px down and away from the
// wall, which lets go at once.
TEST_F(Char2Wall, DownLetsGo) {
    hold(WALL_X, 0x180 - 11);
    pad(HELD_DOWN);
    call(ON_WALL);
    EXPECT_TRUE(let_go());
    EXPECT_EQ(y(), 0x180 - 11);

    SetUp();
    put8(OBJ_MAPPING_FRAME, 0xBD);
    pad(HELD_DOWN);
    call(ON_WALL);
    EXPECT_TRUE(let_go());
    EXPECT_EQ(y(), 0x103);
    EXPECT_EQ(x(), WALL_X - 3);
}

// A floor below: moving down onto it, or hanging still into it, lands standing (pose 5);
// hanging still above it, the floor's distance is the frame cycle's step (5: 0xB7 becomes
// 0xBC, 0xBC becomes 0xB7); touching it (distance 0) changes nothing.
TEST_F(Char2Wall, FloorBelow) {
    struct Case {
        const char* what;
        uint16_t y;
        uint8_t held, frame;
        bool lands;
        uint8_t want_frame;
    } cases[] = {
        {"down into it", 0x180 - 19, HELD_DOWN, 0xB7, true, 0},
        {"hanging into it", 0x180 - 19, 0, 0xB7, true, 0},
        {"5 above, 0xB7", 0x180 - 1 - 5 - 19, 0, 0xB7, false, 0xBC},
        {"5 above, 0xBC", 0x180 - 1 - 5 - 19, 0, 0xBC, false, 0xB7},
        {"touching", 0x180 - 1 - 19, 0, 0xB9, false, 0xB9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        terrain::fg_fill(0x480, 0x180, 0x4FF, 0x18F, terrain::SOLID_ALL | terrain::FULL);
        hold(WALL_X, c.y);
        put8(OBJ_MAPPING_FRAME, c.frame);
        put8(OBJ_GLIDE_ANGLE, 0);
        pad(c.held);
        call(ON_WALL);
        if (c.lands) {
            EXPECT_EQ(y(), 0x180 - 1 - 19);
            EXPECT_EQ(u8(OBJ_ANIM), 5);
            EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);
            EXPECT_FALSE(status_bit(STATUS_IN_AIR));
        } else {
            EXPECT_EQ(y(), c.y);
            EXPECT_EQ(u8(OBJ_MAPPING_FRAME), c.want_frame);
            EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_ON_WALL);
        }
    }
}

// A, B or C newly pressed jumps off, away from the wall: rolled up in the air, the jump
// radii, facing away.
TEST_F(Char2Wall, WallJump) {
    struct Case {
        bool facing_left;
        int want_xvel;
    } cases[] = {{false, -0x400}, {true, 0x400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.facing_left);
        SetUp();
        put8(OBJ_STATUS, (1 << STATUS_IN_AIR) | (c.facing_left ? 1 : 0));
        pad(0, BUTTON_C);
        call(ON_WALL);
        EXPECT_EQ(s16(OBJ_XVEL), c.want_xvel);
        EXPECT_EQ(s16(OBJ_YVEL), -0x380);
        EXPECT_EQ(status_bit(STATUS_FACING_LEFT), !c.facing_left);
        EXPECT_TRUE(status_bit(STATUS_IN_AIR));
        EXPECT_TRUE(status_bit(STATUS_ROLLING));
        EXPECT_EQ(u8(OBJ_JUMPING), 1);
        EXPECT_EQ(u8(OBJ_Y_RADIUS), 14);
        EXPECT_EQ(u8(OBJ_X_RADIUS), 7);
        EXPECT_EQ(u8(OBJ_ANIM), 2);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);
    }
}

// The climb over the edge: each entry waits for its delay; the x step mirrors facing
// left, the y step under reversed gravity; after the fourth the character stands on top.
TEST_F(Char2Wall, ClimbUpEntries) {
    put8(OBJ_AIR_ACTION, GLIDE_CLIMBING_LEDGE);
    put8(OBJ_GLIDE_ANGLE, 4);
    put8(OBJ_ANIM_TIMER, 1);
    call(CLIMBING_LEDGE);
    EXPECT_EQ(u8(OBJ_GLIDE_ANGLE), 4);
    EXPECT_EQ(x(), WALL_X);

    put8(OBJ_ANIM_TIMER, 0);
    put8(OBJ_STATUS, (1 << STATUS_IN_AIR) | 1);
    fixture_ram_write8(REVERSE_GRAVITY, 1);
    call(CLIMBING_LEDGE);
    EXPECT_EQ(u8(OBJ_MAPPING_FRAME), 0xB9);
    EXPECT_EQ(x(), WALL_X - 2);
    EXPECT_EQ(y(), 0x100 + 5);
    EXPECT_EQ(u8(OBJ_ANIM_TIMER), 5);
    EXPECT_EQ(u8(OBJ_GLIDE_ANGLE), 8);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_CLIMBING_LEDGE);

    SetUp();
    put8(OBJ_AIR_ACTION, GLIDE_CLIMBING_LEDGE);
    put8(OBJ_GLIDE_ANGLE, 12);
    put8(OBJ_ANIM_TIMER, 0);
    put8(OBJ_STATUS, (1 << STATUS_IN_AIR) | 1);
    put16(OBJ_XVEL, 0x100);
    call(CLIMBING_LEDGE);
    EXPECT_EQ(x(), WALL_X - 4 - 1);
    EXPECT_EQ(y(), 0x100 - 3);
    EXPECT_EQ(u8(OBJ_GLIDE_ANGLE), 16);
    EXPECT_EQ(s16(OBJ_XVEL), 0);
    EXPECT_EQ(u8(OBJ_ANIM), 5);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);
    EXPECT_FALSE(status_bit(STATUS_IN_AIR));
}

// A ceiling in the way of the up step pushes the character back down by its overlap, and
// the step still counts as movement for the frame cycle.
TEST_F(Char2Wall, CeilingBlocksTheUpStep) {
    terrain::fg_fill(0x4E0, 0x0E0, 0x4EF, 0x0EF, terrain::SOLID_ALL | terrain::FULL);
    pad(HELD_UP);
    call(ON_WALL);
    EXPECT_GT(y(), 0x100);
    EXPECT_EQ(u8(OBJ_GLIDE_ANGLE), 2);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_ON_WALL);
}

// Under reversed gravity the climb is mirrored: up is +y, limited at camera_max_y + 0xD0
// (while camera_min_y is not 0xFF00), down is -y, and the ceiling below lands the
// character with its angle mirrored (0x80 - a).
TEST_F(Char2Wall, ReversedGravity) {
    struct Case {
        uint8_t held, special;
        uint16_t max_y, min_y;
        uint16_t want;
    } cases[] = {{HELD_UP, 0, 0x1000, 0, 0x101}, {HELD_UP, 1, 0x1000, 0, 0x102}, {HELD_UP, 0, 0x100 - 0xD0, 0, 0x100},
                 {HELD_UP, 0, 0x100 - 0xD0, 0xFF00, 0x101}, {HELD_DOWN, 0, 0x1000, 0, 0xFF}, {HELD_DOWN, 1, 0x1000, 0, 0xFE}};
    for (const auto& c : cases) {
        SCOPED_TRACE((int)c.held);
        SCOPED_TRACE(c.max_y);
        SetUp();
        fixture_ram_write8(REVERSE_GRAVITY, 1);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        fixture_ram_write16(CAMERA_MAX_Y, c.max_y);
        fixture_ram_write16(CAMERA_MIN_Y, c.min_y);
        pad(c.held);
        call(ON_WALL);
        EXPECT_EQ(y(), c.want);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_ON_WALL);
    }

    SetUp();
    fixture_ram_write8(REVERSE_GRAVITY, 1);
    terrain::fg_fill(0x4E0, 0x0E0, 0x4EF, 0x0EF, terrain::SOLID_ALL | terrain::FULL_ANGLE_20);
    hold(WALL_X, 0x0EF + 19);
    pad(HELD_DOWN);
    call(ON_WALL);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);
    EXPECT_EQ(u8(OBJ_ANIM), 5);
    EXPECT_EQ(u8(OBJ_ANGLE), 0x60);
    EXPECT_GT(y(), 0x0EF + 19);
}
