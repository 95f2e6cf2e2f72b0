// The lead character's animation: plain scripts with their frame time and commands, the
// walk/run frames by speed (with the doubled speed and its 16-bit wrap) and by angle and
// facing, the hand-over to the somersault frames, the roll frames and the push frames, in
// both forms.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/players/animation_fixture.h"

using namespace anim_fx;

// Plain scripts from a change of animation on: the first frame shows in the same call; a
// frame time of 3 shows each frame for 4 calls; 0xFF restarts, 0xFE n steps back, 0xFD
// switches the animation without changing the frame, 0xFC holds the last frame.
TEST(PlayerAnimation, PlainScriptsAndCommands) {
    struct Case {
        const char* what;
        uint8_t anim, special;
        std::vector<uint8_t> frames;   // mapping_frame after each call
        uint8_t anim_after;
    } cases[] = {
        {"frame time 3, restart", A_PLAIN, 0,
         {0x20, 0x20, 0x20, 0x20, 0x21, 0x21, 0x21, 0x21, 0x22, 0x22, 0x22, 0x22, 0x20, 0x20}, A_PLAIN},
        {"back 2", A_BACK, 0, {0x23, 0x24, 0x25, 0x24, 0x25, 0x24}, A_BACK},
        {"switch: the next call starts the new script", A_SWITCH, 0, {0x26, 0x26, 0x20}, A_PLAIN},
        {"hold", A_HOLD, 0, {0x27, 0x28, 0x28, 0x28}, A_HOLD},
        {"special form's table", A_PLAIN, 1, {0x60, 0x61, 0x60}, A_PLAIN},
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
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        for (size_t i = 0; i < c.frames.size(); i++) {
            call(ANIMATE);
            EXPECT_EQ(frame(), c.frames[i]) << "call " << i + 1;
        }
        EXPECT_EQ(byte(OBJ_ANIM), c.anim_after);
        EXPECT_EQ(byte(OBJ_STATUS), 0x01) << "a new animation clears the pushing bit";
        EXPECT_EQ(byte(OBJ_RENDER_FLAGS), 0x85) << "x-flip by the facing, y-flip cleared, the rest kept";
    }
}

// Walk and run frames by speed on flat ground facing right (frame set 0): the first call of
// a fresh animation shows the first frame and sets the frame time (0x800 - speed) >> 8.
TEST(PlayerAnimation, WalkRunFramesBySpeed) {
    struct Case {
        int16_t gv;
        uint8_t status2, special;
        uint8_t frame, timer;
    } cases[] = {
        {0x0000, 0x00, 0, 0x40, 8},
        {0x05FF, 0x00, 0, 0x40, 2},
        {0x0600, 0x00, 0, 0x50, 2},
        {0x0700, 0x00, 0, 0x50, 1},
        {-0x0700, 0x00, 0, 0x50, 1},
        {0x0800, 0x00, 0, 0x50, 0},
        {0x7FFF, 0x00, 0, 0x50, 0},
        {0x0300, 0x80, 0, 0x50, 2},              // doubled: 0x600
        {0x02FF, 0x80, 0, 0x40, 2},              // doubled: 0x5FE
        {0x4400, 0x80, 0, 0x50, 0},              // doubled: 0x8800, 0x800 - 0x8800 negative
        {0x4401, 0x80, 0, 0x50, 0x7F},           // doubled: 0x8802 wraps positive
        {0x4800, 0x80, 0, 0x50, 0x78},           // doubled: 0x9000
        {-0x4800, 0x80, 0, 0x50, 0x78},
        {0x07FF, 0x00, 1, 0xA0, 0},
        {0x0800, 0x00, 1, 0xB0, 0},
        {0x0000, 0x00, 1, 0xA0, 8},
    };
    begin_image();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "gv " << c.gv << " status2 " << (int)c.status2
                                        << " special " << (int)c.special);
        begin(A_WALK);
        set_ground_vel(c.gv);
        set(OBJ_STATUS_SECONDARY, c.status2);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        call(ANIMATE);
        EXPECT_EQ(frame(), c.frame);
        EXPECT_EQ(timer(), c.timer);
        EXPECT_EQ(byte(OBJ_ANIM_FRAME), 1);
    }
}

// Standing still, each walk frame shows for 9 calls (the frame byte is read before the
// frame time runs out, so a fresh animation's first frame shows for one call); the walk
// list restarts at its 0xFF.
TEST(PlayerAnimation, WalkFrameTimeAtRestAndRestart) {
    begin_image();
    begin(A_WALK);
    std::vector<uint8_t> seen;
    for (int i = 0; i < 1 + 9 * 5; i++) {
        call(ANIMATE);
        seen.push_back(frame());
    }
    EXPECT_EQ(seen[0], 0x40);
    for (int i = 1; i < 1 + 9 * 5; i++) EXPECT_EQ(seen[(size_t)i], 0x40 + ((i - 1) / 9 + 1) % 4) << "call " << i + 1;
}

// The frame set and flips follow the angle and facing (walking: frame 0x40 + 4 x set;
// running: 0x50 + 2 x set), and are set again on every call.
TEST(PlayerAnimation, WalkRunFrameSetByAngle) {
    struct Case {
        uint8_t facing_left, angle, flips, set;
    } cases[] = {
        {0, 0x00, 0, 0}, {0, 0xF0, 0, 0}, {0, 0x10, 0, 0}, {0, 0x11, 3, 6}, {0, 0x30, 3, 6},
        {0, 0x31, 3, 4}, {0, 0x50, 3, 4}, {0, 0x51, 3, 2}, {0, 0x70, 3, 2}, {0, 0x71, 3, 0},
        {0, 0x80, 3, 0}, {0, 0x8F, 3, 0}, {0, 0x90, 0, 6}, {0, 0xAF, 0, 6}, {0, 0xB0, 0, 4},
        {0, 0xCF, 0, 4}, {0, 0xD0, 0, 2}, {0, 0xEF, 0, 2},
        {1, 0x00, 1, 0}, {1, 0xF0, 1, 0}, {1, 0x10, 1, 0}, {1, 0x11, 1, 2}, {1, 0x30, 1, 2},
        {1, 0x31, 1, 4}, {1, 0x50, 1, 4}, {1, 0x51, 1, 6}, {1, 0x70, 1, 6}, {1, 0x71, 2, 0},
        {1, 0x80, 2, 0}, {1, 0x8F, 2, 0}, {1, 0x90, 2, 2}, {1, 0xAF, 2, 2}, {1, 0xB0, 2, 4},
        {1, 0xD0, 2, 6}, {1, 0xEF, 2, 6},
    };
    begin_image();
    for (int run = 0; run < 2; run++) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << "left " << (int)c.facing_left << " angle " << (int)c.angle
                                            << " run " << run);
            begin(A_WALK);
            set(OBJ_STATUS, c.facing_left);
            set(OBJ_ANGLE, c.angle);
            set(OBJ_RENDER_FLAGS, 0x87);
            set_ground_vel(run ? 0x0600 : 0);
            call(ANIMATE);
            EXPECT_EQ(byte(OBJ_RENDER_FLAGS), 0x84 | c.flips);
            EXPECT_EQ(frame(), run ? 0x50 + 2 * c.set : 0x40 + 4 * c.set);
            // The next call, in the middle of the frame time, follows a new angle at once.
            set(OBJ_ANGLE, 0x00);
            if (!run) {
                call(ANIMATE);
                EXPECT_EQ(frame(), 0x41);
                EXPECT_EQ(flips(), c.facing_left);
            }
        }
    }
}

// With a somersault angle or flip_flags bit 7 the walk/run script hands over to the
// somersault frames: the speed logic does not run (anim_frame stays, anim_timer is 0).
TEST(PlayerAnimation, WalkRunHandsOverToSomersaultFrames) {
    struct Case {
        uint8_t flip_angle, flip_flags;
        uint8_t frame, flips;
    } cases[] = {
        {0x40, 0x00, 0x34, 0},    // type 0 facing right: (0x40 + 0x0B) / 22 = 3
        {0x00, 0x80, 0x37, 2},    // bit 7 in zone 0: y-flip, (0x8F - 0) / 22 = 6
        {0x16, 0x80, 0x36, 2},    // (0x8F - 0x16) / 22 = 5
    };
    begin_image();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.flip_angle << " " << (int)c.flip_flags);
        begin(A_WALK);
        set(OBJ_FLIP_ANGLE, c.flip_angle);
        set(OBJ_FLIP_FLAGS, c.flip_flags);
        set(OBJ_ANIM_TIMER, 5);
        set_ground_vel(0x0700);
        call(ANIMATE);
        EXPECT_EQ(frame(), c.frame);
        EXPECT_EQ(flips(), c.flips);
        EXPECT_EQ(timer(), 0);
        EXPECT_EQ(byte(OBJ_ANIM_FRAME), 0);
    }
}

// Roll scripts (byte 0 of 0x80-0xFE): slow or fast roll frames by speed, the same in both
// forms and without the doubled speed; frame time (0x400 - speed) >> 8; x-flip by the
// facing, y-flip cleared.
TEST(PlayerAnimation, RollFramesBySpeed) {
    struct Case {
        uint8_t anim;
        int16_t gv;
        uint8_t status2, special;
        uint8_t frame, timer;
    } cases[] = {
        {A_ROLL, 0x0000, 0x00, 0, 0x70, 4},
        {A_ROLL, 0x0100, 0x00, 0, 0x70, 3},
        {A_ROLL, 0x03FF, 0x00, 0, 0x70, 0},
        {A_ROLL, 0x0400, 0x00, 0, 0x70, 0},
        {A_ROLL, 0x05FF, 0x00, 0, 0x70, 0},
        {A_ROLL, 0x0600, 0x00, 0, 0x78, 0},
        {A_ROLL, -0x0600, 0x00, 0, 0x78, 0},
        {A_ROLL, 0x0300, 0x80, 0, 0x70, 1},     // bit 7 plays no part
        {A_ROLL, 0x0600, 0x00, 1, 0x78, 0},     // the same in the special form
        {A_ROLL_FF, 0x0000, 0x00, 0, 0x70, 4},  // byte 0 of 0xFE is a roll script too
    };
    begin_image();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "anim " << (int)c.anim << " gv " << c.gv);
        begin(c.anim);
        set_ground_vel(c.gv);
        set(OBJ_STATUS, 0x01);
        set(OBJ_STATUS_SECONDARY, c.status2);
        set(OBJ_RENDER_FLAGS, 0x86);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        call(ANIMATE);
        EXPECT_EQ(frame(), c.frame);
        EXPECT_EQ(timer(), c.timer);
        EXPECT_EQ(byte(OBJ_RENDER_FLAGS), 0x85);
    }
    // From 0x400 up a new frame every call, the list restarting at its 0xFF.
    begin(A_ROLL);
    set_ground_vel(0x0600);
    const uint8_t want[] = {0x78, 0x79, 0x7A, 0x7B, 0x78, 0x79};
    for (uint8_t w : want) {
        call(ANIMATE);
        EXPECT_EQ(frame(), w);
    }
}

// Pushing (status bit 5 under the walk/run script): push frames with the frame time
// (0x800 - speed) >> 6, taken only when the frame time runs out; the flips from the angle
// stay (a push on a ceiling facing left keeps the y-flip).
TEST(PlayerAnimation, PushFrames) {
    struct Case {
        int16_t gv;
        uint8_t special, facing_left, angle;
        uint8_t frame, timer, flips;
    } cases[] = {
        {0x0000, 0, 0, 0x00, 0x80, 32, 0},
        {0x07C0, 0, 0, 0x00, 0x80, 1, 0},
        {0x0800, 0, 0, 0x00, 0x80, 0, 0},
        {-0x0100, 0, 0, 0x00, 0x80, 28, 0},
        {0x0000, 1, 0, 0x00, 0xC0, 32, 0},
        {0x0000, 0, 1, 0x80, 0x80, 32, 2},
    };
    begin_image();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "gv " << c.gv << " special " << (int)c.special);
        begin(A_WALK);
        set_ground_vel(c.gv);
        set(OBJ_STATUS, (uint8_t)(0x20 | c.facing_left));
        set(OBJ_ANGLE, c.angle);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        call(ANIMATE);
        EXPECT_EQ(frame(), c.frame);
        EXPECT_EQ(timer(), c.timer);
        EXPECT_EQ(flips(), c.flips);
        EXPECT_EQ(byte(OBJ_STATUS) & 0x20, 0x20);
        if (c.timer > 0) {
            call(ANIMATE);
            EXPECT_EQ(frame(), c.frame) << "the push frame waits for its frame time";
            EXPECT_EQ(timer(), c.timer - 1);
        }
    }
}
