// Character 2's special-move dispatcher and the glide's outcomes: the state routing, the
// glide's landing, wall and held-on branches, the let-go fall; the landing by floor angle
// and the slide start; the wall grab (flush, onto a ledge's edge, let go, locked walls) with
// its sounds and the special form's screen jolt.
#include <gtest/gtest.h>

#include <vector>

#include "game/scroll/ram.h"
#include "tests/game/character2/character2_fixture.h"

namespace {

using namespace c2;

uint32_t s_reached;
uint32_t reach(uint32_t address) {
    s_reached = address;
    return 0;
}
uint32_t falling_probe(uint32_t) { reach(FALLING); RTS(); }
uint32_t sliding_probe(uint32_t) { reach(SLIDING); RTS(); }
uint32_t on_wall_probe(uint32_t) { reach(ON_WALL); RTS(); }
uint32_t climbing_probe(uint32_t) { reach(CLIMBING_LEDGE); RTS(); }
uint32_t landing_probe(uint32_t) { reach(GLIDE_LANDING); RTS(); }
uint32_t wall_probe(uint32_t) { reach(WALL_CONTACT); RTS(); }
uint32_t pose_probe(uint32_t) { reach(GLIDE_POSE); RTS(); }
uint32_t reset_probe(uint32_t) { reach(LANDING_RESET); RTS(); }

// The dispatcher with every routine it jumps to replaced.
class Char2Dispatch : public World {
protected:
    void SetUp() override {
        static std::vector<dispatch_entry> table;
        begin_with(table, {{FALLING, falling_probe},
                           {SLIDING, sliding_probe},
                           {ON_WALL, on_wall_probe},
                           {CLIMBING_LEDGE, climbing_probe},
                           {GLIDE_LANDING, landing_probe},
                           {WALL_CONTACT, wall_probe},
                           {GLIDE_POSE, pose_probe}});
        s_reached = 0;
        glide();
    }

public:
    // Gliding in open space with the glide radii, the glide collision's in-air bit set.
    static void glide() {
        put8(OBJ_AIR_ACTION, GLIDE_GLIDING);
        put8(OBJ_Y_RADIUS, 10);
        put8(OBJ_X_RADIUS, 10);
        put8(OBJ_STATUS, 1 << STATUS_IN_AIR);
        fixture_ram_write8(CHAR2_MOVE_STATE, 1 << MOVE_STATE_IN_AIR);
    }
};

// The outcomes with the landing reset replaced.
class Char2Outcomes : public World {
protected:
    void SetUp() override {
        static std::vector<dispatch_entry> table;
        begin_with(table, {{LANDING_RESET, reset_probe}});
        s_reached = 0;
        Char2Dispatch::glide();
    }
};

}  // namespace

// States 2 to 5 run their routines; 0 runs nothing.
TEST_F(Char2Dispatch, StateRouting) {
    struct Case {
        uint8_t state;
        uint32_t want;
    } cases[] = {{0, 0}, {2, FALLING}, {3, SLIDING}, {4, ON_WALL}, {5, CLIMBING_LEDGE}};
    for (const auto& c : cases) {
        SCOPED_TRACE((int)c.state);
        SetUp();
        put8(OBJ_AIR_ACTION, c.state);
        put16(OBJ_XVEL, 0x123);
        call(SPECIAL_MOVES);
        EXPECT_EQ(s_reached, c.want);
        EXPECT_EQ(s16(OBJ_XVEL), 0x123);
    }
}

// Gliding (1, or any state above 5) in open air: held on with A, B or C; let go into a
// fall at a quarter of the x speed, facing the way it moves, with the standing radii.
TEST_F(Char2Dispatch, HeldOnOrLetGo) {
    struct Case {
        uint8_t state, held;
        int xvel;
        uint32_t want;
        int want_xvel;
        bool left;
    } cases[] = {
        {1, BUTTON_A, 0x27F, GLIDE_POSE, 0x27F, false},
        {9, BUTTON_C, 0x27F, GLIDE_POSE, 0x27F, false},
        {1, HELD_LEFT, 0x27F, 0, 0x9F, false},
        {1, 0, -0x27F, 0, -0xA0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xvel);
        SetUp();
        put8(OBJ_AIR_ACTION, c.state);
        put16(OBJ_XVEL, c.xvel);
        put8(OBJ_STATUS, c.left ? 0x02 : 0x03);
        pad(c.held);
        call(SPECIAL_MOVES);
        EXPECT_EQ(s_reached, c.want);
        EXPECT_EQ(s16(OBJ_XVEL), c.want_xvel);
        if (c.want) continue;
        EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_FALLING);
        EXPECT_EQ(u8(OBJ_ANIM), 0x21);
        EXPECT_EQ(status_bit(STATUS_FACING_LEFT), c.left);
        EXPECT_EQ(u8(OBJ_Y_RADIUS), 19);
        EXPECT_EQ(u8(OBJ_X_RADIUS), 9);
    }
}

// The glide collision decides: a floor met lands, a wall met is grabbed (before the
// buttons are looked at).
TEST_F(Char2Dispatch, FloorAndWallFromTheGlideCollision) {
    // Into the floor site (free above y 0x120): 2 px inside it, sinking.
    place(0x180, 0x120 - 10 + 2);
    put16(OBJ_XVEL, 0x100);
    put16(OBJ_YVEL, 0x80);
    pad(BUTTON_A);
    call(SPECIAL_MOVES);
    EXPECT_EQ(s_reached, GLIDE_LANDING);

    // Into the right wall (from x 0x4F0): 2 px inside it, flying right.
    SetUp();
    place(0x4F0 - 10 + 2, 0x100);
    put16(OBJ_XVEL, 0x400);
    put16(OBJ_YVEL, 0);
    pad(BUTTON_A);
    call(SPECIAL_MOVES);
    EXPECT_EQ(s_reached, WALL_CONTACT);
}

// The landing: within 0x20 of level the slide starts (with the skid dust unless the
// drowning countdown runs); steeper, the glide speed becomes the x speed and the landing
// reset follows. The character faces the way it moves.
TEST_F(Char2Outcomes, LandingByAngle) {
    struct Case {
        uint8_t angle, air;
        bool slide, dust;
    } cases[] = {{0x00, 30, true, true}, {0xE0, 30, true, true}, {0x1F, 12, true, true}, {0x10, 11, true, false},
                 {0x20, 30, false, false}, {0xDF, 30, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE((int)c.angle);
        SetUp();
        put8(OBJ_ANGLE, c.angle);
        put8(OBJ_AIR_LEFT, c.air);
        put16(OBJ_XVEL, -0x300);
        put16(OBJ_YVEL, 0x80);
        put16(OBJ_GROUND_VEL, 0x500);
        call(GLIDE_LANDING);
        EXPECT_TRUE(status_bit(STATUS_FACING_LEFT));
        if (c.slide) {
            EXPECT_EQ(s_reached, 0u);
            EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_SLIDING);
            EXPECT_EQ(u8(OBJ_MAPPING_FRAME), 0xCC);
            EXPECT_EQ(u8(OBJ_ANIM_TIMER), 0x7F);
            EXPECT_EQ(u8(OBJ_ANIM_FRAME), 0);
            EXPECT_EQ(s16(OBJ_XVEL), -0x300);
            EXPECT_EQ(fixture_ram_read8(EFFECT + OBJ_ROUTINE), c.dust ? 6 : 0);
            EXPECT_EQ(fixture_ram_read8(EFFECT + OBJ_MAPPING_FRAME), c.dust ? 0x15 : 0);
        } else {
            EXPECT_EQ(s_reached, LANDING_RESET);
            EXPECT_EQ(s16(OBJ_XVEL), 0x500);
            EXPECT_EQ(s16(OBJ_YVEL), 0);
            EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_GLIDING);
        }
    }
}

// A wall flush at both probe heights is held where it is (1 px further right on a wall to
// the left): the wall pose, the climb counter 3, the grab column, no speed, sound 0x4A.
TEST_F(Char2Outcomes, WallGrabFlush) {
    struct Case {
        uint8_t angle;
        uint16_t x, want_x;
        bool left;
    } cases[] = {{0x00, 0x4F0 - 11, 0x4F0 - 11, false}, {0x80, 0x310 + 10, 0x310 + 11, true}, {0x40, 0x310 + 10, 0x310 + 11, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE((int)c.angle);
        SetUp();
        place(c.x, 0x100);
        put8(OBJ_GLIDE_ANGLE, c.angle);
        put8(OBJ_STATUS, c.left ? 0x02 : 0x03);
        put16(OBJ_GROUND_VEL, 0x480);
        put16(OBJ_XVEL, 0x100);
        put16(OBJ_YVEL, 0x80);
        call(WALL_CONTACT);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_ON_WALL);
        EXPECT_EQ(x(), c.want_x);
        EXPECT_EQ(y(), 0x100);
        EXPECT_EQ(status_bit(STATUS_FACING_LEFT), c.left);
        EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_WALL_GRAB_X), c.want_x);
        EXPECT_EQ(u8(OBJ_MAPPING_FRAME), 0xB7);
        EXPECT_EQ(u8(OBJ_ANIM_TIMER), 0x7F);
        EXPECT_EQ(u8(OBJ_ANIM_FRAME), 0);
        EXPECT_EQ(u8(OBJ_GLIDE_ANGLE), 3);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), 0);
        EXPECT_EQ(s16(OBJ_XVEL), 0);
        EXPECT_EQ(s16(OBJ_YVEL), 0);
        EXPECT_EQ(sound(), 0x4A);
        EXPECT_EQ(fixture_ram_read16(X_SHAKE_TIMER), 0);
    }
}

// The grab sound: 0x49 with the screen jolt only in the higher special form at 0x480 or
// more.
TEST_F(Char2Outcomes, WallGrabInTheSpecialForm) {
    struct Case {
        uint8_t special;
        uint16_t speed;
        uint8_t want_sound;
        uint16_t want_shake;
    } cases[] = {{0xFF, 0x480, 0x49, 20}, {0xFF, 0x47F, 0x4A, 0}, {0x01, 0x800, 0x4A, 0}, {0x00, 0x800, 0x4A, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE((int)c.special);
        SetUp();
        place(0x4F0 - 11, 0x100);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        put16(OBJ_GROUND_VEL, c.speed);
        call(WALL_CONTACT);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_ON_WALL);
        EXPECT_EQ(sound(), c.want_sound);
        EXPECT_EQ(fixture_ram_read16(X_SHAKE_TIMER), c.want_shake);
    }
}

// Near the wall's top edge (the right wall's top surface is row 0x80; the floor probe
// counts the free rows above it): an edge 0 to 11 rows below the point 11 px above the
// centre moves the character down by that much and holds; 12 or more, or the point inside
// the wall (the character 1 px into it), lets go. Locked walls are never held.
TEST_F(Char2Outcomes, LedgeAndLetGo) {
    struct Case {
        const char* what;
        uint16_t x, y;
        uint8_t lock;
        bool held;
        uint16_t want_y;
    } cases[] = {
        {"edge 5 below", 0x4F0 - 11, 0x80 - 1 - 5 + 11, 0, true, 0x80 - 1 + 11},
        {"edge 0 below", 0x4F0 - 11, 0x80 - 1 + 11, 0, true, 0x80 - 1 + 11},
        {"edge 11 below", 0x4F0 - 11, 0x80 - 1 - 11 + 11, 0, true, 0x80 - 1 + 11},
        {"edge 12 below", 0x4F0 - 11, 0x80 - 1 - 12 + 11, 0, false, 0x80 - 1 - 12 + 11},
        {"probe point inside the wall", 0x4F0 - 10, 0x100, 0, false, 0x100},
        {"walls locked", 0x4F0 - 11, 0x100, 0x80, false, 0x100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        place(c.x, c.y);
        fixture_ram_write8(CHAR2_WALL_LOCK, c.lock);
        fixture_ram_write8(CHAR2_MOVE_STATE, 0);
        put16(OBJ_GROUND_VEL, 0x300);
        call(WALL_CONTACT);
        EXPECT_EQ(y(), c.want_y);
        if (c.held) {
            EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_ON_WALL);
            EXPECT_EQ(sound(), 0x4A);
        } else {
            EXPECT_EQ(u8(OBJ_AIR_ACTION), GLIDE_FALLING);
            EXPECT_EQ(u8(OBJ_ANIM), 0x21);
            EXPECT_EQ(u8(OBJ_Y_RADIUS), 19);
            EXPECT_EQ(u8(OBJ_X_RADIUS), 9);
            EXPECT_EQ(fixture_ram_read8(CHAR2_MOVE_STATE), 1 << MOVE_STATE_IN_AIR);
            EXPECT_EQ(s16(OBJ_GROUND_VEL), 0x300);
            EXPECT_EQ(sound(), 0);
        }
    }
}
