// Character 2's landing reset and damage states: the radius change after a roll in every
// orientation, what the reset clears and keeps; the hurt throw with its gravity, landing
// back in control, the kill lines and the vertical wrap; the edit-mode key; the death fall,
// the restart count-down, the camera wait, the drowned body; and the states' tail (flip
// under reversed gravity, art).
#include <gtest/gtest.h>

#include "game/character2/ram.h"
#include "game/hud/ram.h"
#include "tests/game/players/air_fixture.h"
#include "tests/game/players/art_queue_fixture.h"

namespace {

using namespace air;

constexpr uint32_t LANDING = 0x017B24;
constexpr uint32_t LANDING_KEEP_RADII = 0x017B6A;
constexpr uint32_t HURT = 0x017BB6;
constexpr uint32_t HURT_AFTER_MOVE = 0x017BFA;
constexpr uint32_t DYING = 0x017C88;
constexpr uint32_t COUNTDOWN = 0x017CBA;
constexpr uint32_t CAMERA_WAIT = 0x017CCE;
constexpr uint32_t DROWNED = 0x017CEA;
constexpr uint32_t TAIL = 0x017D1E;
constexpr uint32_t DISPLAY_LISTS = 0xFFAC00;
constexpr uint32_t ANIM_SCRIPTS = 0x017EF4;
constexpr uint32_t TILE_LISTS = 0x14BD0A;

uint32_t displayed() {
    uint32_t n = 0;
    for (uint32_t list = 0; list < 8; list++) n += fixture_ram_read16(DISPLAY_LISTS + 0x80 * list) / 2;
    return n;
}

// The player fixture's world with character 2 in slot 0: every animation a plain script
// showing frame 5 (frame time 0), whose art is one tile.
void begin_char2() {
    player::begin_image();
    terrain::flat_shape(FLAT_00, 0x00, 16, 16);
    for (uint32_t a = 0; a < 0x40; a++) fixture_rom_poke16(ANIM_SCRIPTS + 2 * a, 0x100);
    fixture_rom_poke8(ANIM_SCRIPTS + 0x100, 0);
    fixture_rom_poke8(ANIM_SCRIPTS + 0x101, 5);
    fixture_rom_poke8(ANIM_SCRIPTS + 0x102, 0xFF);
    art_fx::empty_lists(TILE_LISTS);
    art_fx::pieces(TILE_LISTS, 5, {0x0007});
    fixture_reset();
    g_voskodemu.z80_reset_held = 0;
    player::begin_ram();
    fixture_ram_write8(SLOT + OBJ_CHAR_ID, 2);
    fixture_ram_write8(P1_LOADED_ART_FRAME, 0xFF);
    art_fx::empty_queue();
}

void set(uint32_t field, uint8_t v) { fixture_ram_write8(SLOT + field, v); }

}  // namespace

// After a roll the standing box replaces the rolling one with its ground side kept: y moves
// by the radius change, the other way on walls and ceilings (angles 0x40-0xBF) and under
// reversed gravity; rolling and the animation are cleared. Not rolling, only the radii.
TEST(Char2Landing, RadiusChangeKeepsTheGroundSide) {
    struct Case {
        const char* what;
        uint8_t status, angle, reverse;
        int dy;
        uint8_t anim;
    } cases[] = {
        {"roll, flat", 0x06, 0x00, 0, -5, 0},
        {"roll, reversed gravity", 0x06, 0x00, 1, +5, 0},
        {"roll, ceiling", 0x06, 0x80, 0, +5, 0},
        {"roll, wall 0x40", 0x06, 0x40, 0, +5, 0},
        {"roll, wall 0xC0", 0x06, 0xC0, 0, -5, 0},
        {"roll, ceiling, reversed", 0x06, 0x80, 1, -5, 0},
        {"not rolling", 0x02, 0x80, 0, 0, 0x1F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin_char2();
        place(0x300, 0x200);
        set(OBJ_Y_RADIUS, 14);
        set(OBJ_X_RADIUS, 7);
        set(OBJ_STATUS, c.status);
        set(OBJ_ANGLE, c.angle);
        set(OBJ_ANIM, 0x1F);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse);
        D1 = 0x12345678;
        call(LANDING);
        EXPECT_EQ(s16(OBJ_Y), 0x200 + c.dy);
        EXPECT_EQ(u8(OBJ_Y_RADIUS), 19);
        EXPECT_EQ(u8(OBJ_X_RADIUS), 9);
        EXPECT_EQ(u8(OBJ_ANIM), c.anim);
        EXPECT_EQ(u8(OBJ_STATUS), 0x00);
        EXPECT_EQ(D1, 0x12345678u);
    }
}

// The common reset clears the air, push and roll-jump bits (the rest stay), the jump flag,
// the enemy chain, the somersault bytes, the look delay and the glide state; animations
// 0x20 and above go back to 0. The second entry keeps the radii and y even in a roll.
TEST(Char2Landing, CommonResetClearsTheAirState) {
    struct Case {
        uint32_t entry;
        uint8_t anim, anim_after;
    } cases[] = {{LANDING, 0x20, 0}, {LANDING, 0x1F, 0x1F}, {LANDING_KEEP_RADII, 0xFF, 0}, {LANDING_KEEP_RADII, 0x00, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim);
        begin_char2();
        place(0x300, 0x200);
        set(OBJ_Y_RADIUS, 14);
        set(OBJ_STATUS, c.entry == LANDING ? 0xF3 : 0xF7);
        set(OBJ_ANIM, c.anim);
        for (uint32_t f : {OBJ_JUMPING, OBJ_FLIP_ANGLE, OBJ_FLIP_FLAGS, OBJ_FLIPS_LEFT, OBJ_LOOK_DELAY, OBJ_AIR_ACTION})
            set(f, 0x44);
        fixture_ram_write16(ENEMY_CHAIN, 6);
        call(c.entry);
        for (uint32_t f : {OBJ_JUMPING, OBJ_FLIP_ANGLE, OBJ_FLIP_FLAGS, OBJ_FLIPS_LEFT, OBJ_LOOK_DELAY, OBJ_AIR_ACTION})
            EXPECT_EQ(u8(f), 0) << "field +" << f;
        EXPECT_EQ(fixture_ram_read16(ENEMY_CHAIN), 0);
        EXPECT_EQ(u8(OBJ_ANIM), c.anim_after);
        if (c.entry == LANDING) {
            EXPECT_EQ(u8(OBJ_STATUS), 0xC1);
            EXPECT_EQ(u8(OBJ_Y_RADIUS), 19);
        } else {
            EXPECT_EQ(u8(OBJ_STATUS), 0xC5) << "the rolling bit is the first entry's";
            EXPECT_EQ(u8(OBJ_Y_RADIUS), 14);
            EXPECT_EQ(s16(OBJ_Y), 0x200);
        }
    }
}

class Char2Hurt : public testing::Test {
protected:
    void SetUp() override {
        begin_char2();
        // Thrown back in open air, right of the terrain's sites.
        place(0x700, 0x200, -0x200, -0x400);
        set(OBJ_ROUTINE, PLAYER_ROUTINE_HURT);
        set(OBJ_STATUS, 0x02);
        set(OBJ_ANIM, 0x1A);
    }
};

// Gravity 0x30, 0x10 under water; the throw's first frame moves by the old velocity; the
// character is animated, its art loaded and shown.
TEST_F(Char2Hurt, FliesUnderItsOwnGravity) {
    struct Case {
        uint8_t status;
        int16_t after;
    } cases[] = {{0x02, -0x3D0}, {0x42, -0x3F0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        SetUp();
        set(OBJ_STATUS, c.status);
        call(HURT);
        EXPECT_EQ(s16(OBJ_X), 0x6FE);
        EXPECT_EQ(s16(OBJ_Y), 0x1FC);
        EXPECT_EQ(s16(OBJ_YVEL), c.after);
        EXPECT_EQ(u8(OBJ_ROUTINE), PLAYER_ROUTINE_HURT);
        EXPECT_EQ(u8(OBJ_MAPPING_FRAME), 5);
        EXPECT_EQ(art_fx::queued().size(), 1u);
        EXPECT_EQ(displayed(), 1u);
    }
}

// Landing on the floor through the shared landing dispatch (character 2's reset: the glide
// state goes too) gives control back with 120 frames of invulnerability.
TEST_F(Char2Hurt, LandingGivesControlBack) {
    place(0x180, player::FLOOR_Y - 2, 0x100, 0x400);
    set(OBJ_OBJECT_CONTROL, 0x01);
    set(OBJ_SPIN_CHARGE_FLAG, 1);
    set(OBJ_AIR_ACTION, GLIDE_FALLING);
    fixture_ram_write16(SLOT + OBJ_PRIORITY, 0x0300);
    call(HURT);
    EXPECT_FALSE(status_bit(STATUS_IN_AIR));
    EXPECT_EQ(u8(OBJ_ROUTINE), PLAYER_ROUTINE_CONTROL);
    EXPECT_EQ(s16(OBJ_XVEL), 0);
    EXPECT_EQ(s16(OBJ_YVEL), 0);
    EXPECT_EQ(s16(OBJ_GROUND_VEL), 0);
    EXPECT_EQ(u8(OBJ_ANIM), 0);
    EXPECT_EQ(u8(OBJ_OBJECT_CONTROL), 0);
    EXPECT_EQ(u8(OBJ_SPIN_CHARGE_FLAG), 0);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);
    EXPECT_EQ(u8(OBJ_FLASH_TIMER), 0x78);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_PRIORITY), 0x0100);
}

// The kill lines (signed compares): 0xE0 below the bottom bound does not kill, one more
// pixel does; under reversed gravity the top bound itself kills; with falling deaths off
// nothing kills. The frame of the kill still shows the character.
TEST_F(Char2Hurt, KillLines) {
    struct Case {
        const char* what;
        uint8_t reverse, fall_death_off;
        uint16_t y;
        bool killed;
    } cases[] = {
        {"0xE0 below the bottom bound", 0, 0, 0x4E0, false},
        {"past it", 0, 0, 0x4E1, true},
        {"top bound, reversed gravity", 1, 0, 0x100, true},
        {"above it, reversed gravity (signed)", 1, 0, 0xFFF0, true},
        {"below the top bound, reversed gravity", 1, 0, 0x101, false},
        {"falling deaths off", 0, 1, 0x600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write16(CAMERA_MIN_Y, 0x100);
        fixture_ram_write16(CAMERA_MAX_Y, 0x400);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse);
        fixture_ram_write8(FALL_DEATH_OFF, c.fall_death_off);
        place(0x700, c.y, 0, 0);
        call(HURT);
        EXPECT_EQ(u8(OBJ_ROUTINE), c.killed ? PLAYER_ROUTINE_DEATH : PLAYER_ROUTINE_HURT);
        EXPECT_EQ(displayed(), 1u);
    }
}

// In a level that wraps vertically (camera_min_y 0xFF00) y is masked; elsewhere not. The
// entry after the move (0x017BFA) runs the check, bounds, history, tail and display only.
TEST_F(Char2Hurt, VerticalWrapAndTheLaterEntry) {
    fixture_ram_write16(CAMERA_MIN_Y, 0xFF00);
    fixture_ram_write16(PLANE_A_Y_MASK, 0x07FF);
    place(0x700, 0x904, 0, 0);
    call(HURT);
    EXPECT_EQ(s16(OBJ_Y), 0x104);
    fixture_ram_write16(CAMERA_MIN_Y, 0);
    place(0x700, 0x904, 0, 0);
    call(HURT);
    EXPECT_EQ(s16(OBJ_Y), 0x904);
    SetUp();
    call(HURT_AFTER_MOVE);
    EXPECT_EQ(s16(OBJ_Y), 0x200);
    EXPECT_EQ(s16(OBJ_YVEL), -0x400);
    EXPECT_EQ(displayed(), 1u);
}

// The edit-mode key ends the hurt, dying and drowned states' frames before anything moves
// or is shown; without the enable word the key does nothing.
TEST_F(Char2Hurt, EditModeKey) {
    for (uint32_t state : {HURT, DYING, DROWNED}) {
        SCOPED_TRACE(state);
        SetUp();
        fixture_ram_write16(EDIT_MODE_ENABLE, 1);
        fixture_ram_write8(JOY_PRESS, 0x10);
        fixture_ram_write8(CONTROL_LOCK_P1, 1);
        call(state);
        EXPECT_EQ(fixture_ram_read16(EDIT_MODE), 1);
        EXPECT_EQ(fixture_ram_read8(CONTROL_LOCK_P1), 0);
        EXPECT_EQ(s16(OBJ_Y), 0x200);
        EXPECT_EQ(s16(OBJ_YVEL), -0x400);
        EXPECT_EQ(displayed(), 0u);
        SetUp();
        fixture_ram_write8(JOY_PRESS, 0x10);
        call(state);
        EXPECT_EQ(fixture_ram_read16(EDIT_MODE), 0);
        EXPECT_NE(s16(OBJ_YVEL), -0x400);
        EXPECT_EQ(displayed(), 1u);
    }
}

// Dying: gravity 0x38 without collision while on screen; once the body is 0x100 below the
// camera the death check moves it to the restart count-down of 60 frames.
TEST_F(Char2Hurt, DyingFallsOffTheScreen) {
    set(OBJ_ROUTINE, PLAYER_ROUTINE_DEATH);
    fixture_ram_write16(CAMERA_Y, 0x100);
    fixture_ram_write8(LIVES, 3);
    place(0x180, player::FLOOR_Y, 0, -0x700);
    call(DYING);
    EXPECT_EQ(s16(OBJ_YVEL), -0x700 + 0x38);
    EXPECT_EQ(s16(OBJ_Y), player::FLOOR_Y - 7) << "no terrain collision";
    EXPECT_EQ(u8(OBJ_ROUTINE), PLAYER_ROUTINE_DEATH);
    EXPECT_EQ(displayed(), 1u);
    place(0x180, 0x201, 0, 0x100);
    call(DYING);
    EXPECT_EQ(u8(OBJ_ROUTINE), PLAYER_ROUTINE_RESTART);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_SPIN_CHARGE_COUNTER), 60);
}

// The count-down: the level restarts on the frame it reaches 0; a count of 0 waits for
// ever; nothing is shown.
TEST_F(Char2Hurt, RestartCountDown) {
    struct Case {
        uint16_t count, after;
        uint16_t restart;
    } cases[] = {{60, 59, 0}, {1, 0, 1}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        SetUp();
        fixture_ram_write16(SLOT + OBJ_SPIN_CHARGE_COUNTER, c.count);
        call(COUNTDOWN);
        EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_SPIN_CHARGE_COUNTER), c.after);
        EXPECT_EQ(fixture_ram_read16(LEVEL_RESTART), c.restart);
        EXPECT_EQ(displayed(), 0u);
    }
}

// The camera wait gives control back only when the camera stood still on both axes; the
// character is shown either way.
TEST_F(Char2Hurt, CameraWait) {
    struct Case {
        uint16_t dx, dy;
        uint8_t routine;
    } cases[] = {{0, 0, PLAYER_ROUTINE_CONTROL}, {0x100, 0, PLAYER_ROUTINE_WAIT_CAMERA},
                 {0, 0xFF00, PLAYER_ROUTINE_WAIT_CAMERA}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx + c.dy);
        SetUp();
        set(OBJ_ROUTINE, PLAYER_ROUTINE_WAIT_CAMERA);
        fixture_ram_write16(CAMERA_X_DIFF, c.dx);
        fixture_ram_write16(CAMERA_Y_DIFF, c.dy);
        call(CAMERA_WAIT);
        EXPECT_EQ(u8(OBJ_ROUTINE), c.routine);
        EXPECT_EQ(displayed(), 1u);
        EXPECT_EQ(u8(OBJ_MAPPING_FRAME), 5);
    }
}

// The drowned body sinks, 0x10 a frame faster each frame, through the terrain.
TEST_F(Char2Hurt, DrownedBodySinks) {
    set(OBJ_ROUTINE, PLAYER_ROUTINE_DROWNED);
    place(0x180, player::FLOOR_Y + 0x10, 0, 0x100);
    call(DROWNED);
    call(DROWNED);
    EXPECT_EQ(s16(OBJ_YVEL), 0x120);
    EXPECT_EQ(s16(OBJ_Y), player::FLOOR_Y + 0x10 + 1 + 1);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_ROUTINE), PLAYER_ROUTINE_DROWNED);
    EXPECT_EQ(displayed(), 2u);
}

// The tail: the animation rewrites both flips, then reversed gravity turns the frame upside
// down; the art of the frame is queued once.
TEST_F(Char2Hurt, TailFlipsUnderReversedGravity) {
    for (uint8_t reverse : {0, 1}) {
        SCOPED_TRACE(reverse);
        SetUp();
        set(OBJ_STATUS, 0x03);
        set(OBJ_RENDER_FLAGS, 0x06);
        fixture_ram_write8(REVERSE_GRAVITY, reverse);
        call(TAIL);
        EXPECT_EQ(u8(OBJ_RENDER_FLAGS), reverse ? 0x07 : 0x05);
        const std::vector<art_fx::transfer> got = art_fx::queued();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], (art_fx::transfer{0x1200E0 + 7 * 32, 0xD000, 0x10}));
        EXPECT_EQ(displayed(), 0u);
    }
}
