// Character 1's flight: the flight control frame by frame (flaps, glide, tiring, the
// ceiling line), the flight animation with its sounds, and the flight start from the jump
// height step with the powered-up transformation of character 1 playing alone.
#include <gtest/gtest.h>

#include <vector>

#include "game/hud/ram.h"
#include "game/scroll/ram.h"
#include "tests/game/partner/char1_fixture.h"

namespace {

using namespace char1;

constexpr uint32_t FLIGHT_ANIMATION = 0x0148AC;
constexpr uint32_t MUSIC_MAILBOX = 0x1C0A;

class Char1Flight : public testing::Test {
protected:
    // Flying high in the level (well below the camera's top bound), gliding, on screen,
    // on an even level frame (no flight time spent), no pad.
    void SetUp() override {
        begin();
        fixture_ram_write16(P2 + OBJ_Y, 0x200);
        fixture_ram_write16(CAMERA_MIN_Y, 0);
        set8(OBJ_STATUS, 0x02);
        set8(OBJ_AIR_ACTION, 1);
        set8(OBJ_FLIGHT_TIMER, 0xF0);
        fixture_ram_write8(LEVEL_FRAME, 0x02);
        pad(0);
    }
    // One frame of the flight control with `press` newly pressed.
    void frame(uint8_t press = 0) {
        pad(0, press);
        sound_effect() = 0;
        call(FLIGHT_CONTROL);
    }
};

// Issue example: a flap pressed while falling at 0x80. The press frame still glides
// (0x88), 13 frames take 0x20 each down to -0x118, the 14th ends the flap with yvel
// unchanged, and the glide's +8 resumes.
TEST_F(Char1Flight, FlapFromAFall) {
    set16(OBJ_YVEL, 0x80);
    frame(PRESS_A);
    EXPECT_EQ(s16(OBJ_YVEL), 0x88);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 2);
    for (int i = 1; i <= 13; i++) {
        frame();
        EXPECT_EQ(s16(OBJ_YVEL), 0x88 - 0x20 * i);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), 2 + i);
    }
    EXPECT_EQ(s16(OBJ_YVEL), -0x118);
    frame();
    EXPECT_EQ(s16(OBJ_YVEL), -0x118);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 1);
    frame();
    EXPECT_EQ(s16(OBJ_YVEL), -0x110);
}

// A flap from a fast fall runs its 30 frames (state 2 up to 0x20) and ends on the counter.
TEST_F(Char1Flight, FlapEndsOnItsCounter) {
    set16(OBJ_YVEL, 0x300);
    frame(PRESS_B);
    EXPECT_EQ(s16(OBJ_YVEL), 0x308);
    for (int i = 1; i <= 30; i++) frame();
    EXPECT_EQ(s16(OBJ_YVEL), 0x308 - 30 * 0x20);
    EXPECT_EQ(s16(OBJ_YVEL), -0xB8);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 1);
    frame();
    EXPECT_EQ(s16(OBJ_YVEL), -0xB0);
}

// Presses that start no flap: rising faster than 0x100, tired, or carrying the lead under
// water; the glide adds 8 in every case. Under water without the lead, or carrying above
// water, the flap starts.
TEST_F(Char1Flight, FlapRefused) {
    struct Case {
        const char* what;
        int16_t yvel;
        uint8_t timer;
        uint8_t status;
        uint8_t carrying;
        bool flaps;
    } cases[] = {
        {"rising at -0x180", -0x180, 0xF0, 0x02, 0, false},
        {"rising at -0x100", -0x100, 0xF0, 0x02, 0, true},
        {"tired", 0x40, 0, 0x02, 0, false},
        {"carrying under water", 0x40, 0xF0, 0x42, 1, false},
        {"under water", 0x40, 0xF0, 0x42, 0, true},
        {"carrying", 0x40, 0xF0, 0x02, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        set16(OBJ_YVEL, c.yvel);
        set8(OBJ_FLIGHT_TIMER, c.timer);
        set8(OBJ_STATUS, c.status);
        fixture_ram_write8(PARTNER_CARRY_FLAG, c.carrying);
        frame(PRESS_C);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), c.flaps ? 2 : 1);
        EXPECT_EQ(s16(OBJ_YVEL), c.yvel + 8);
    }
}

// Flight time goes on odd level frames only, and not below 0; from 0xF0 it lasts 480 frames.
TEST_F(Char1Flight, FlightTime) {
    for (uint32_t f = 0; f < 480; f++) {
        fixture_ram_write8(LEVEL_FRAME, (uint8_t)f);
        frame();
        set16(OBJ_YVEL, 0);
    }
    EXPECT_EQ(u8(OBJ_FLIGHT_TIMER), 0);
    fixture_ram_write8(LEVEL_FRAME, 1);
    frame();
    EXPECT_EQ(u8(OBJ_FLIGHT_TIMER), 0);
}

// At the line 0x10 below the camera's top bound a rise is stopped, a fall is not; a flap
// there is cut again on the next frame.
TEST_F(Char1Flight, CeilingLine) {
    fixture_ram_write16(CAMERA_MIN_Y, 0x100);
    struct Case {
        uint16_t y;
        int16_t yvel;
        int16_t after;
    } cases[] = {
        {0x110, -0x80, 0},       // on the line, rising: stopped
        {0x111, -0x80, -0x78},   // below it: the glide only
        {0x108, 0x80, 0x88},     // above it, falling: untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        fixture_ram_write16(P2 + OBJ_Y, c.y);
        set8(OBJ_AIR_ACTION, 1);
        set16(OBJ_YVEL, c.yvel);
        frame();
        EXPECT_EQ(s16(OBJ_YVEL), c.after);
    }
    fixture_ram_write16(P2 + OBJ_Y, 0x100);
    set16(OBJ_YVEL, 0);
    set8(OBJ_AIR_ACTION, 5);
    frame();
    EXPECT_EQ(s16(OBJ_YVEL), 0);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 6);
}

// The animation by situation, above and under water, in split screen and not.
TEST_F(Char1Flight, Animations) {
    struct Case {
        bool water;
        bool rising;
        bool carrying;
        bool tired;
        bool split;
        uint8_t anim;
    } cases[] = {
        {false, false, false, false, false, 0x20}, {false, true, false, false, false, 0x21},
        {false, false, true, false, false, 0x22},  {false, true, true, false, false, 0x23},
        {false, true, true, true, false, 0x24},    {false, false, false, true, false, 0x24},
        {false, true, true, true, true, 0x20},     {false, false, false, false, true, 0x20},
        {true, false, false, false, false, 0x25},  {true, true, false, false, false, 0x26},
        {true, true, true, false, false, 0x27},    {true, false, true, false, false, 0x27},
        {true, true, true, true, false, 0x28},     {true, false, false, true, true, 0x28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "water " << c.water << " rising " << c.rising << " carrying " << c.carrying
                                        << " tired " << c.tired << " split " << c.split);
        set8(OBJ_STATUS, c.water ? 0x42 : 0x02);
        set16(OBJ_YVEL, c.rising ? -0x10 : 0x10);
        fixture_ram_write8(PARTNER_CARRY_FLAG, c.carrying);
        set8(OBJ_FLIGHT_TIMER, c.tired ? 0 : 0x80);
        fixture_ram_write16(SPLIT_SCREEN, c.split);
        set8(OBJ_ANIM, 0);
        call(FLIGHT_ANIMATION);
        EXPECT_EQ(u8(OBJ_ANIM), c.anim);
    }
}

// The flapping sound on the level frames ending in 8, on screen and above water only: 0xBA,
// or 0xBB when tired (in split screen always 0xBA).
TEST_F(Char1Flight, Sounds) {
    struct Case {
        const char* what;
        uint8_t frame;
        uint8_t render_flags;
        uint8_t status;
        uint8_t timer;
        uint16_t split;
        uint8_t sound;
    } cases[] = {
        {"flying", 0x18, 0x84, 0x02, 0x80, 0, 0xBA},
        {"tired", 0x28, 0x84, 0x02, 0, 0, 0xBB},
        {"tired in split screen", 0x28, 0x84, 0x02, 0, 1, 0xBA},
        {"other frame", 0x19, 0x84, 0x02, 0x80, 0, 0},
        {"tired, other frame", 0x20, 0x84, 0x02, 0, 0, 0},
        {"off screen", 0x18, 0x04, 0x02, 0x80, 0, 0},
        {"tired off screen", 0x18, 0x04, 0x02, 0, 0, 0},
        {"under water", 0x18, 0x84, 0x42, 0x80, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture_ram_write8(LEVEL_FRAME, c.frame);
        set8(OBJ_RENDER_FLAGS, c.render_flags);
        set8(OBJ_STATUS, c.status);
        set8(OBJ_FLIGHT_TIMER, c.timer);
        fixture_ram_write16(SPLIT_SCREEN, c.split);
        sound_effect() = 0;
        call(FLIGHT_ANIMATION);
        EXPECT_EQ(sound_effect(), c.sound);
    }
}

// Tired: no flap, sinking by 8 a frame, and sound 0xBB once every 16 frames.
TEST_F(Char1Flight, TiredSinks) {
    set8(OBJ_FLIGHT_TIMER, 0);
    set16(OBJ_YVEL, 0);
    int sounds = 0;
    for (uint32_t f = 0; f < 64; f++) {
        fixture_ram_write8(LEVEL_FRAME, (uint8_t)f);
        frame(f % 3 == 0 ? PRESS_A : 0);
        if (sound_effect() == 0xBB) sounds++;
    }
    EXPECT_EQ(s16(OBJ_YVEL), 64 * 8);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 1);
    EXPECT_EQ(u8(OBJ_ANIM), 0x24);
    EXPECT_EQ(sounds, 4);
}

// ---- Flight start --------------------------------------------------------------------

class Char1FlightStart : public testing::Test {
protected:
    // Just after a jump whose rise has slowed to the cut speed, A newly pressed.
    void SetUp() override {
        begin();
        fixture_ram_write16(P2 + OBJ_Y, 0x200);
        set8(OBJ_STATUS, 0x02);
        set8(OBJ_JUMPING, 1);
        set16(OBJ_YVEL, -0x400);
        set8(OBJ_ANIM, 2);
        pad(PRESS_A, PRESS_A);
        fixture_ram_write16(PARTNER_AI_STATE, 600);
        g_voskodemu.z80_ram[MUSIC_MAILBOX] = 0;
        sound_effect() = 0;
    }
    void start() { call(JUMP_HEIGHT); }
    bool flying() { return u8(OBJ_AIR_ACTION) == 1 && u8(OBJ_FLIGHT_TIMER) == 0xF0 && u8(OBJ_ANIM) == 0x21; }
    bool transformed() { return fixture_ram_read8(PLAYER_STATE_FLAGS) == 1; }
    // Character 1 alone in slot 0 with everything the powered-up form needs.
    void alone() {
        fixture_ram_write16(PLAYER_MODE, 2);
        fixture_ram_write8(PROGRESS_FULL_COUNT, 7);
        fixture_ram_write16(RINGS, 50);
        fixture_ram_write8(HUD_TIMER_RUNNING, 1);
    }
};

// Issue example: the second press once the rise has slowed starts the flight (timer 0xF0,
// rising animation); while still rising faster than the cut speed nothing starts.
TEST_F(Char1FlightStart, SecondPressStartsTheFlight) {
    start();
    EXPECT_TRUE(flying());
    EXPECT_EQ(s16(OBJ_YVEL), -0x400);

    SetUp();
    set16(OBJ_YVEL, -0x401);
    start();
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);

    SetUp();
    set8(OBJ_STATUS, 0x42);
    set16(OBJ_YVEL, -0x201);
    start();
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);
}

// Nothing while already flying (the flight state is left as it is) or without a new press.
TEST_F(Char1FlightStart, OncePerJump) {
    set8(OBJ_AIR_ACTION, 5);
    set8(OBJ_FLIGHT_TIMER, 0x10);
    start();
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 5);
    EXPECT_EQ(u8(OBJ_FLIGHT_TIMER), 0x10);

    SetUp();
    pad(PRESS_A, 0);
    start();
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);
}

// As the partner the flight starts only while a person has used controller 2 lately; no
// transformation is possible, whatever the rings and progress.
TEST_F(Char1FlightStart, PartnerNeedsAPerson) {
    for (uint16_t mode : {0, 1}) {
        for (uint16_t human : {0, 600}) {
            SCOPED_TRACE(testing::Message() << "player_mode " << mode << " human " << human);
            SetUp();
            alone();
            fixture_ram_write16(PLAYER_MODE, mode);
            fixture_ram_write16(PARTNER_AI_STATE, human);
            start();
            EXPECT_EQ(flying(), human != 0);
            EXPECT_FALSE(transformed());
        }
    }
}

// Issue example: alone, with rings and progress, the character transforms; each missing
// condition makes it fly instead.
TEST_F(Char1FlightStart, TransformOrFly) {
    struct Case {
        const char* what;
        uint8_t powered;
        uint8_t progress;
        uint16_t rings;
        uint8_t timer_running;
        bool transforms;
    } cases[] = {
        {"everything", 0, 7, 50, 1, true},
        {"49 rings", 0, 7, 49, 1, false},
        {"progress 6", 0, 6, 50, 1, false},
        {"timer stopped", 0, 7, 50, 0, false},
        {"already powered up", 1, 7, 50, 1, false},
        {"timer drawing now", 0, 0xFF, 0xFFFF, 0x80, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        alone();
        fixture_ram_write8(PLAYER_STATE_FLAGS, c.powered);
        fixture_ram_write8(PROGRESS_FULL_COUNT, c.progress);
        fixture_ram_write16(RINGS, c.rings);
        fixture_ram_write8(HUD_TIMER_RUNNING, c.timer_running);
        fixture_ram_write16(PARTNER_AI_STATE, 0);
        start();
        EXPECT_EQ(flying(), !c.transforms);
        EXPECT_EQ(u8(OBJ_ANIM) == 0x29, c.transforms);
    }
}

// The transformation: palette effect, form flag and count, held in its animation, the
// sparkles in slot 102, the form's speeds, invincibility; sound 0x9F and music 0x2C.
TEST_F(Char1FlightStart, Transformation) {
    alone();
    set8(OBJ_INVINCIBILITY_TIMER, 0x33);
    start();
    EXPECT_EQ(fixture_ram_read8(PAL_EFFECT_B), 1);
    EXPECT_EQ(fixture_ram_read8(PAL_EFFECT_A), 0x0F);
    EXPECT_EQ(fixture_ram_read8(PLAYER_STATE_FLAGS), 1);
    EXPECT_EQ(fixture_ram_read16(SPECIAL_RING_DRAIN_TIMER), 60);
    EXPECT_EQ(u8(OBJ_OBJECT_CONTROL), 0x81);
    EXPECT_EQ(u8(OBJ_ANIM), 0x29);
    EXPECT_EQ(fixture_ram_read32(FORM_ORBIT_SLOTS + OBJ_CODE), 0x01A170u);
    EXPECT_EQ(fixture_ram_read16(P2_TOP_SPEED), 0x800);
    EXPECT_EQ(fixture_ram_read16(P2_ACCELERATION), 0x18);
    EXPECT_EQ(fixture_ram_read16(P2_DECELERATION), 0xC0);
    EXPECT_EQ(u8(OBJ_INVINCIBILITY_TIMER), 0);
    EXPECT_EQ(u8(OBJ_STATUS_SECONDARY) & 2, 2);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);
    EXPECT_EQ(sound_effect(), 0x9F);
    EXPECT_EQ(g_voskodemu.z80_ram[MUSIC_MAILBOX], 0x2C);
}

// A flight out of a roll: the standing radii come back and y moves by the difference, the
// other way under reversed gravity; the roll-jump bit goes.
TEST_F(Char1FlightStart, OutOfARoll) {
    for (uint8_t reversed : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "reversed " << (int)reversed);
        SetUp();
        fixture_ram_write8(REVERSE_GRAVITY, reversed);
        set8(OBJ_STATUS, 0x02 | 0x04 | 0x10);
        set8(OBJ_Y_RADIUS, 0x0E);
        set8(OBJ_X_RADIUS, 7);
        start();
        EXPECT_TRUE(flying());
        EXPECT_EQ(u8(OBJ_STATUS), 0x02);
        EXPECT_EQ(u8(OBJ_Y_RADIUS), 15);
        EXPECT_EQ(u8(OBJ_X_RADIUS), 9);
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), reversed ? 0x201 : 0x1FF);
    }
}

}  // namespace
