// Character 2's steering in the air: the pad at twice the ground acceleration with the top
// speed kept, no steering after a jump out of a roll, the camera offset's return to 0x60,
// and the drag near the top of a rise.
#include <gtest/gtest.h>

#include "tests/game/character2/movement_fixture.h"

namespace {

using namespace c2move;

constexpr uint32_t AIR_STEERING = 0x017680;

using AirSteering = Movement;

// The pad (top speed 0x600, acceleration 0xC: steps of 0x18), falling so that no drag
// applies. A speed beyond the top speed is kept; with both held left runs first; without a
// button nothing slows the character. After a roll jump neither speed nor facing change.
TEST_F(AirSteering, Pad) {
    struct Case {
        const char* what;
        uint8_t held;
        bool roll_jump, faced_left;
        int xvel, want;
        bool facing_left;
    } cases[] = {
        {"left from rest", HELD_LEFT, false, false, 0, -0x18, true},
        {"left near the top speed", HELD_LEFT, false, true, -0x5F4, -0x600, true},
        {"left beyond the top speed", HELD_LEFT, false, true, -0x700, -0x700, true},
        {"right near the top speed", HELD_RIGHT, false, false, 0x5F0, 0x600, false},
        {"right beyond the top speed", HELD_RIGHT, false, false, 0x680, 0x680, false},
        {"right against the motion", HELD_RIGHT, false, true, -0x100, -0xE8, false},
        {"both: left, then right", HELD_LEFT | HELD_RIGHT, false, true, 0x100, 0x100, false},
        {"nothing held", 0, false, true, 0x300, 0x300, true},
        {"after a roll jump", HELD_LEFT, true, false, 0x300, 0x300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        put16(OBJ_XVEL, c.xvel);
        put16(OBJ_YVEL, 0x100);
        put8(OBJ_STATUS, (uint8_t)((c.roll_jump ? 0x10 : 0) | (c.faced_left ? 1 : 0) | 2));
        pad(c.held);
        call(AIR_STEERING);
        EXPECT_EQ(s16(OBJ_XVEL), c.want);
        EXPECT_EQ(status_bit(STATUS_FACING_LEFT), c.facing_left);
        TearDown();
    }
}

// The drag, a thirty-second of xvel, only while -0x400 <= yvel < 0; the arithmetic shift
// lets a small leftward speed decay (-31 to -30) and leaves a small rightward one (31). It
// applies after a roll jump too.
TEST_F(AirSteering, DragNearTheTop) {
    struct Case {
        int yvel, xvel, want;
        bool roll_jump;
    } cases[] = {
        {-0x300, 0x400, 0x3E0, false}, {-0x400, 0x400, 0x3E0, false}, {-0x401, 0x400, 0x400, false},
        {0, 0x400, 0x400, false},      {-0x100, 31, 31, false},       {-0x100, -31, -30, false},
        {-0x100, -1, 0, false},        {-0x100, -0x400, -0x3E0, false}, {-0x300, 0x400, 0x3E0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yvel " << c.yvel << " xvel " << c.xvel);
        SetUp();
        put16(OBJ_XVEL, c.xvel);
        put16(OBJ_YVEL, c.yvel);
        put8(OBJ_STATUS, c.roll_jump ? 0x12 : 0x02);
        pad(0);
        call(AIR_STEERING);
        EXPECT_EQ(s16(OBJ_XVEL), c.want);
        TearDown();
    }
}

// The camera offset moves 2 a frame toward 0x60: an even offset settles, an odd one swings
// around it for good.
TEST_F(AirSteering, CameraOffsetReturns) {
    struct Case {
        uint16_t start;
        uint16_t after[3];
    } cases[] = {
        {0x60, {0x60, 0x60, 0x60}},
        {0x64, {0x62, 0x60, 0x60}},
        {0x5E, {0x60, 0x60, 0x60}},
        {0x5F, {0x61, 0x5F, 0x61}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.start);
        SetUp();
        put16(OBJ_YVEL, 0x100);
        pad(0);
        fixture_ram_write16(CAMERA_Y_OFFSET, c.start);
        for (uint16_t want : c.after) {
            call(AIR_STEERING);
            EXPECT_EQ(fixture_ram_read16(CAMERA_Y_OFFSET), want);
        }
        TearDown();
    }
}

}  // namespace
