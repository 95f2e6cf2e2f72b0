// Character 2's animation: plain scripts with their frame time and commands, the walk and
// run frames by speed (with the doubled speed), by angle and facing, the hand-over to the
// shared somersault frames, the roll frames and the push frames.
#include <gtest/gtest.h>

#include <vector>

#include "game/character2/ram.h"
#include "tests/game/players/player_fixture.h"

namespace {

constexpr uint32_t SLOT = PLAYER_1;
constexpr uint32_t ANIMATE = 0x017D30;
constexpr uint32_t WALK_RUN_ENTRY = 0x017DC8;
constexpr uint32_t SOMERSAULT_FRAMES = 0x0127C0;

constexpr uint32_t TABLE = 0x017EF4;
constexpr uint32_t WALK = 0x017F3E, RUN = 0x017F48, ROLL = 0x017F52, FAST_ROLL = 0x017F5C, PUSH = 0x017F66;
constexpr uint32_t SCRIPTS = 0x017F80;   // the test's own scripts, past the fixed ones

// Animation numbers of the test table. Frames tell their source: plain 0x20+, walk 0x40+,
// run 0x50+, roll 0x70+, fast roll 0x78+, push 0x80+.
enum : uint8_t { A_WALK = 0, A_ROLL = 1, A_PLAIN = 2, A_BACK = 3, A_SWITCH = 4, A_HOLD = 5, A_ROLL_FE = 6 };

void bytes(uint32_t at, std::initializer_list<uint8_t> b) {
    for (uint8_t v : b) fixture_rom_poke8(at++, v);
}

void begin_image() {
    fixture_rom_reset(0x200000);
    const uint32_t walkrun = SCRIPTS, roll = SCRIPTS + 0x10, plain = SCRIPTS + 0x20, back = SCRIPTS + 0x30,
                   sw = SCRIPTS + 0x40, hold = SCRIPTS + 0x50, roll_fe = SCRIPTS + 0x60;
    bytes(walkrun, {0xFF, 0x01, 0xFF});
    bytes(roll, {0x80, 0x03, 0xFF});
    bytes(roll_fe, {0xFE, 0x03, 0xFF});
    bytes(plain, {3, 0x20, 0x21, 0x22, 0xFF});
    bytes(back, {0, 0x23, 0x24, 0x25, 0xFE, 2});
    bytes(sw, {0, 0x26, 0xFD, A_PLAIN});
    bytes(hold, {0, 0x27, 0x28, 0xFC});
    uint32_t a = TABLE;
    for (uint32_t s : {walkrun, roll, plain, back, sw, hold, roll_fe}) {
        fixture_rom_poke16(a, (uint16_t)(s - TABLE));
        a += 2;
    }
    // The fixed frame lists (byte 0 is not read; its 0x00 would be a plain script's).
    bytes(WALK, {0x00, 0x40, 0x41, 0x42, 0x43, 0xFF});
    bytes(RUN, {0x00, 0x50, 0x51, 0x52, 0x53, 0xFF});
    bytes(ROLL, {0x00, 0x70, 0x71, 0x72, 0x73, 0xFF});
    bytes(FAST_ROLL, {0x00, 0x78, 0x79, 0x7A, 0x7B, 0xFF});
    bytes(PUSH, {0x00, 0x80, 0x81, 0x82, 0x83, 0xFF});
}

// Character 2 in slot 0 with a just-started animation `anim` (prev_anim equal, frame and
// timer 0).
void begin(uint8_t anim) {
    fixture_reset();
    fixture_ram_write8(SLOT + OBJ_CHAR_ID, 2);
    fixture_ram_write8(SLOT + OBJ_RENDER_FLAGS, 0x84);
    fixture_ram_write8(SLOT + OBJ_ANIM, anim);
    fixture_ram_write8(SLOT + OBJ_PREV_ANIM, anim);
}

uint8_t byte(uint32_t off) { return fixture_ram_read8(SLOT + off); }
void set(uint32_t off, uint8_t v) { fixture_ram_write8(SLOT + off, v); }
void set_ground_vel(int16_t v) { fixture_ram_write16(SLOT + OBJ_GROUND_VEL, (uint16_t)v); }
uint8_t frame() { return byte(OBJ_MAPPING_FRAME); }
uint8_t timer() { return byte(OBJ_ANIM_TIMER); }
uint8_t flips() { return byte(OBJ_RENDER_FLAGS) & 3; }

void call(uint32_t routine = ANIMATE) {
    A0 = 0xFFFFB000;
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(r.unwound, 0);
}

}  // namespace

// Plain scripts from a change of animation on: the first frame shows in the same call; a
// frame time of 3 shows each frame for 4 calls; 0xFF restarts, 0xFE n steps back, 0xFD
// switches the animation without changing the frame, 0xFC holds the last frame.
TEST(Char2Animation, PlainScriptsAndCommands) {
    struct Case {
        const char* what;
        uint8_t anim;
        std::vector<uint8_t> frames;   // mapping_frame after each call
        uint8_t anim_after;
    } cases[] = {
        {"frame time 3, restart", A_PLAIN,
         {0x20, 0x20, 0x20, 0x20, 0x21, 0x21, 0x21, 0x21, 0x22, 0x22, 0x22, 0x22, 0x20, 0x20}, A_PLAIN},
        {"back 2", A_BACK, {0x23, 0x24, 0x25, 0x24, 0x25, 0x24}, A_BACK},
        {"switch: the next call starts the new script", A_SWITCH, {0x26, 0x26, 0x20}, A_PLAIN},
        {"hold", A_HOLD, {0x27, 0x28, 0x28, 0x28, 0x28}, A_HOLD},
    };
    begin_image();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(c.anim);
        set(OBJ_PREV_ANIM, 0x7F);              // a change of animation
        set(OBJ_ANIM_FRAME, 9);
        set(OBJ_ANIM_TIMER, 5);
        set(OBJ_STATUS, 0x21);                 // facing left, pushing
        set(OBJ_RENDER_FLAGS, 0x86);           // y-flip set, other bits to keep
        for (size_t i = 0; i < c.frames.size(); i++) {
            call();
            EXPECT_EQ(frame(), c.frames[i]) << "call " << i + 1;
        }
        EXPECT_EQ(byte(OBJ_ANIM), c.anim_after);
        EXPECT_EQ(byte(OBJ_PREV_ANIM), c.anim_after == c.anim ? c.anim : (uint8_t)A_PLAIN);
        EXPECT_EQ(byte(OBJ_STATUS), 0x01) << "a new animation clears the pushing bit";
        EXPECT_EQ(byte(OBJ_RENDER_FLAGS), 0x85) << "x-flip by the facing, y-flip cleared, the rest kept";
    }
}

// Walk and run frames by speed on flat ground facing right (angle class 0): the first call
// shows the first frame and sets the frame time (0x800 - speed) >> 8, 0 from 0x800 on; the
// doubled speed of status_secondary bit 7 chooses the run frames from 0x300.
TEST(Char2Animation, WalkRunFramesBySpeed) {
    struct Case {
        int16_t gv;
        uint8_t status2;
        uint8_t frame, timer;
    } cases[] = {
        {0x0000, 0x00, 0x40, 8},  {0x05FF, 0x00, 0x40, 2},  {-0x0600, 0x00, 0x50, 2},
        {0x0800, 0x00, 0x50, 0},  {0x0900, 0x00, 0x50, 0},  {0x0300, 0x80, 0x50, 2},
        {0x02FF, 0x80, 0x40, 2},
    };
    begin_image();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gv);
        begin(A_WALK);
        set_ground_vel(c.gv);
        set(OBJ_STATUS_SECONDARY, c.status2);
        call();
        EXPECT_EQ(frame(), c.frame);
        EXPECT_EQ(timer(), c.timer);
        EXPECT_EQ(byte(OBJ_ANIM_FRAME), 1);
        EXPECT_EQ(flips(), 0);
    }
}

// The frame is set on every call while the timer runs; the frame index advances only when
// it runs out, and the list's 0xFF starts it again.
TEST(Char2Animation, WalkFramesAdvanceWithTheTimer) {
    begin_image();
    begin(A_WALK);
    set_ground_vel(0x0600);   // run frames, frame time 2: three calls per frame
    std::vector<uint8_t> seen;
    for (int i = 0; i < 15; i++) {
        call();
        seen.push_back(frame());
    }
    EXPECT_EQ(seen, (std::vector<uint8_t>{0x50, 0x51, 0x51, 0x51, 0x52, 0x52, 0x52, 0x53, 0x53, 0x53, 0x50, 0x50,
                                          0x50, 0x51, 0x51}));
}

// The angle class and flips: facing right flat gives class 0 without flips; upside down
// (angle 0x80) facing left flips only vertically, facing right both ways; a rising angle
// counts one lower; each class moves the walk frames 8 further on and the run frames 4.
TEST(Char2Animation, AngleClassAndFlips) {
    struct Case {
        const char* what;
        uint8_t angle, status;
        int16_t gv;
        uint8_t frame, flips;
    } cases[] = {
        {"flat, facing right", 0x00, 0x00, 0x100, 0x40, 0},
        {"flat, facing left", 0x00, 0x01, 0x100, 0x40, 1},
        {"ceiling, facing left", 0x80, 0x01, 0x100, 0x40, 2},
        {"ceiling, facing right", 0x80, 0x00, 0x100, 0x40, 3},
        {"wall 0x40, facing left: class 4, walk", 0x40, 0x01, 0x100, 0x50, 1},
        {"wall 0x40, facing left: class 4, run", 0x40, 0x01, 0x600, 0x58, 1},
        {"0x31 counts as 0x30: class 4", 0x31, 0x01, 0x100, 0x50, 1},
        {"0x30 counts as 0x2F: class 2", 0x30, 0x01, 0x100, 0x48, 1},
    };
    begin_image();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(A_WALK);
        set(OBJ_ANGLE, c.angle);
        set(OBJ_STATUS, c.status);
        set_ground_vel(c.gv);
        call();
        EXPECT_EQ(frame(), c.frame);
        EXPECT_EQ(flips(), c.flips);
        EXPECT_EQ(byte(OBJ_RENDER_FLAGS) & 0xFC, 0x84);
    }
}

// A somersault (flip angle non-zero, or bit 7 of the flip control) hands the walk script to
// the shared somersault frames, whose return ends the animation; nothing else is set. The
// walk/run entry 0x017DC8 does the same with the kind byte in D0.
TEST(Char2Animation, SomersaultHandOver) {
    static int s_calls;
    s_calls = 0;
    std::vector<dispatch_entry> table;
    begin_image();
    player::install_overrides(table, {{SOMERSAULT_FRAMES, [](uint32_t) -> uint32_t {
                                           s_calls++;
                                           return recomp_rts();
                                       }}});
    for (int how = 0; how < 3; how++) {
        SCOPED_TRACE(how);
        begin(A_WALK);
        set(OBJ_MAPPING_FRAME, 0x99);
        if (how == 0) set(OBJ_FLIP_ANGLE, 0x10);
        else set(OBJ_FLIP_FLAGS, 0x80);
        s_calls = 0;
        if (how == 2) {
            D0 = 0xFF;
            call(WALK_RUN_ENTRY);
        } else {
            call();
        }
        EXPECT_EQ(s_calls, 1);
        EXPECT_EQ(frame(), 0x99);
        EXPECT_EQ(timer(), 0);
    }
    player::restore_program_table();
}

// Roll frames: x-flip by the facing, no y-flip, slow or fast frames by |speed| (not
// doubled), frame time (0x400 - |speed|) >> 8; any kind byte 0x80-0xFE is a roll.
TEST(Char2Animation, RollFrames) {
    struct Case {
        uint8_t anim;
        int16_t gv;
        uint8_t status2, frame, timer;
    } cases[] = {
        {A_ROLL, 0x0000, 0x00, 0x70, 4},    {A_ROLL, -0x0300, 0x00, 0x70, 1}, {A_ROLL, 0x0400, 0x00, 0x70, 0},
        {A_ROLL, 0x0600, 0x00, 0x78, 0},    {A_ROLL, 0x0300, 0x80, 0x70, 1},  {A_ROLL_FE, -0x0700, 0x00, 0x78, 0},
    };
    begin_image();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gv);
        begin(c.anim);
        set_ground_vel(c.gv);
        set(OBJ_STATUS_SECONDARY, c.status2);
        set(OBJ_STATUS, 0x01);
        set(OBJ_RENDER_FLAGS, 0x86);
        call();
        EXPECT_EQ(frame(), c.frame);
        EXPECT_EQ(timer(), c.timer);
        EXPECT_EQ(flips(), 1);
    }
    // The frame stays while the timer runs.
    begin(A_ROLL);
    set_ground_vel(0x0100);   // frame time 3
    std::vector<uint8_t> seen;
    for (int i = 0; i < 5; i++) {
        call();
        seen.push_back(frame());
    }
    EXPECT_EQ(seen, (std::vector<uint8_t>{0x70, 0x70, 0x70, 0x70, 0x71}));
}

// Push frames while pushing on the walk script: the flips from the angle stay, frame time
// (0x800 - |speed|) >> 8 with the speed never doubled.
TEST(Char2Animation, PushFrames) {
    struct Case {
        int16_t gv;
        uint8_t status2, timer;
    } cases[] = {{0x0000, 0x00, 8}, {0x0300, 0x80, 5}, {-0x0300, 0x00, 5}, {0x0900, 0x00, 0}};
    begin_image();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gv);
        begin(A_WALK);
        set(OBJ_STATUS, 0x21);   // facing left, pushing
        set(OBJ_STATUS_SECONDARY, c.status2);
        set_ground_vel(c.gv);
        call();
        EXPECT_EQ(frame(), 0x80);
        EXPECT_EQ(timer(), c.timer);
        EXPECT_EQ(flips(), 1);
        EXPECT_EQ(byte(OBJ_STATUS), 0x21) << "pushing is kept while the animation does not change";
    }
}
