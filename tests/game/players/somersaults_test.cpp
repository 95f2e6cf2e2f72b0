// Somersaults: the in-air rotation (the angle back toward level, the somersault's turns
// and their count, forward or backward) and the somersault frames (frame, flips and
// anim_timer by type, facing, flip_flags bit 7 and zone).
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/players/animation_fixture.h"

using namespace anim_fx;

// The angle steps 2 toward 0 and stops at 0 from either side.
TEST(Somersaults, AngleReturnsToLevel) {
    struct Case {
        uint8_t angle;
        std::vector<uint8_t> steps;
    } cases[] = {
        {0x03, {0x01, 0x00, 0x00}},
        {0x02, {0x00}},
        {0x01, {0x00}},
        {0xFF, {0x00}},
        {0xFE, {0x00}},
        {0xFD, {0xFF, 0x00}},
        {0x7F, {0x7D, 0x7B}},
        {0x00, {0x00}},
    };
    begin_image();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.angle);
        begin();
        set(OBJ_ANGLE, c.angle);
        for (uint8_t want : c.steps) {
            call(AIR_ROTATION);
            EXPECT_EQ(byte(OBJ_ANGLE), want);
        }
    }
    begin();
    set(OBJ_ANGLE, 0x80);
    for (int i = 0; i < 63; i++) call(AIR_ROTATION);
    EXPECT_EQ(byte(OBJ_ANGLE), 0xFE);
    call(AIR_ROTATION);
    EXPECT_EQ(byte(OBJ_ANGLE), 0x00) << "0x80 is level after 64 frames";
}

// The somersault angle turns by flip_speed; each wrap uses up a turn of flips_left and the
// wrap after the last one ends the somersault at 0. Moving left turns backward unless
// flip_flags bit 7 is set; a ground speed of 0 turns forward; angle 0 does nothing.
TEST(Somersaults, SomersaultTurns) {
    struct Case {
        const char* what;
        uint8_t start, speed, flips_left, flip_flags;
        int16_t gv;
        std::vector<uint8_t> angles;   // flip_angle after each call
        uint8_t flips_left_after;
    } cases[] = {
        {"one turn forward", 0x01, 0x10, 0, 0x00, 0x100,
         {0x11, 0x21, 0x31, 0x41, 0x51, 0x61, 0x71, 0x81, 0x91, 0xA1, 0xB1, 0xC1, 0xD1, 0xE1, 0xF1, 0x00, 0x00}, 0},
        {"two turns forward", 0xE1, 0x10, 1, 0x00, 0x100, {0xF1, 0x01, 0x11}, 0},
        {"second turn ends", 0xF1, 0x10, 1, 0x00, 0x100, {0x01, 0x11}, 0},
        {"standing still turns forward", 0xF1, 0x10, 0, 0x00, 0, {0x00}, 0},
        {"backward when moving left", 0x21, 0x10, 0, 0x00, -0x100, {0x11, 0x01, 0x00}, 0},
        {"backward wrap with a turn left", 0x11, 0x20, 2, 0x00, -1, {0xF1, 0xD1}, 1},
        {"bit 7: forward when moving left", 0xE1, 0x10, 0, 0x80, -0x100, {0xF1, 0x00}, 0},
        {"angle 0: no somersault", 0x00, 0x10, 3, 0x00, 0x100, {0x00, 0x00}, 3},
    };
    begin_image();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        set(OBJ_FLIP_ANGLE, c.start);
        set(OBJ_FLIP_SPEED, c.speed);
        set(OBJ_FLIPS_LEFT, c.flips_left);
        set(OBJ_FLIP_FLAGS, c.flip_flags);
        set_ground_vel(c.gv);
        for (size_t i = 0; i < c.angles.size(); i++) {
            call(AIR_ROTATION);
            EXPECT_EQ(byte(OBJ_FLIP_ANGLE), c.angles[i]) << "call " << i + 1;
        }
        EXPECT_EQ(byte(OBJ_FLIPS_LEFT), c.flips_left_after);
    }
}

// The somersault frames by type, facing, bit 7 and zone: frame = base + v / 22, flips set
// from clear (the other render bits kept), anim_timer 0. Types 1 to 3 take their base from
// the byte table (0x90, 0xA0, 0xB0 in the image).
TEST(Somersaults, SomersaultFrames) {
    struct Case {
        const char* what;
        uint8_t flip_flags, facing_left, zone, angle;
        uint8_t frame, flips;
    } cases[] = {
        {"type 0 right, A 0", 0x00, 0, 0, 0x00, 0x31, 0},
        {"type 0 right, A 0x80", 0x00, 0, 0, 0x80, 0x37, 0},
        {"type 0 right, A 0xF5 wraps to 0", 0x00, 0, 0, 0xF5, 0x31, 0},
        {"type 0 right, A 0xF4 gives 0xFF", 0x00, 0, 0, 0xF4, 0x3C, 0},
        {"type 0 left, A 0x80", 0x00, 1, 0, 0x80, 0x31, 3},
        {"type 0 left, A 0", 0x00, 1, 0, 0x00, 0x37, 3},
        {"bit 7 right, zone 4: A alone", 0x80, 0, 4, 0x0B, 0x31, 0},
        {"bit 7 right, zone 11: A alone", 0x80, 0, 11, 0x16, 0x32, 0},
        {"bit 7 right, zone 7: y-flip", 0x80, 0, 7, 0x0B, 0x37, 2},
        {"bit 7 right, zone 0: y-flip", 0x80, 0, 0, 0x8F, 0x31, 2},
        {"bit 7 left, zone 4", 0x80, 1, 4, 0x00, 0x31, 1},
        {"bit 7 left, zone 7", 0x80, 1, 7, 0x80, 0x37, 1},
        {"bit 7 left, zone 11", 0x80, 1, 11, 0x0B, 0x32, 1},
        {"bit 7 left, zone 2", 0x80, 1, 2, 0x00, 0x37, 3},
        {"type 1 right", 0x01, 0, 0, 0x08, 0x90, 0},
        {"type 1 right, A below 8 wraps", 0x01, 0, 0, 0x07, 0x9B, 0},
        {"type 1 left", 0x81, 1, 4, 0x1E, 0x91, 1},
        {"type 2 right", 0x02, 0, 0, 0x0B, 0xA1, 0},
        {"type 2 left", 0x02, 1, 0, 0x8F, 0xA0, 3},
        {"type 3 right", 0x03, 0, 0, 0x00, 0xB6, 2},
        {"type 3 left", 0x03, 1, 0, 0x00, 0xB0, 1},
        {"type 4 right", 0x04, 0, 4, 0x0B, 0x32, 0},
        {"type 4 right, bit 7 in zone 4", 0x84, 0, 4, 0x0B, 0x32, 0},
        {"type 4 left", 0x04, 1, 4, 0x00, 0x37, 3},
        {"type 4 left, bit 7 in zone 4", 0x84, 1, 4, 0x00, 0x37, 3},
        {"type 5 right", 0x05, 0, 0, 0x80, 0x37, 0},
        {"type 5 left", 0x05, 1, 0, 0x80, 0x37, 1},
        {"type 127 left, bit 7", 0xFF, 1, 4, 0xF4, 0x3C, 1},
    };
    begin_image();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        set(OBJ_FLIP_FLAGS, c.flip_flags);
        set(OBJ_FLIP_ANGLE, c.angle);
        set(OBJ_STATUS, c.facing_left);
        set(OBJ_RENDER_FLAGS, 0x87);
        set(OBJ_ANIM_TIMER, 7);
        fixture_ram_write8(ZONE_ACT, c.zone);
        fixture_ram_write8(ZONE_ACT + 1, 1);
        D0 = 0;
        call(SOMERSAULT_FRAMES);
        EXPECT_EQ(frame(), c.frame);
        EXPECT_EQ(byte(OBJ_RENDER_FLAGS), 0x84 | c.flips);
        EXPECT_EQ(timer(), 0);
    }
}
