// Air control: steering with twice the acceleration up to the top speed, the facing, the
// roll jump that turns steering off, the camera offset easing back to 0x60 and the air
// drag near the top of a rising arc.
#include <gtest/gtest.h>

#include "tests/game/players/air_fixture.h"

namespace {

using namespace air;

constexpr uint32_t AIR_CONTROL = 0x01164E;

class AirControl : public testing::Test {
protected:
    void SetUp() override { begin(); }
};

// Steering and drag together, as one frame does them (top speed 0x600, acceleration 0xC,
// so a step of 0x18). Drag applies only for yvel from -0x400 to -1 and takes xvel >> 5
// (arithmetic), never past zero: a small rightward speed stands, a small leftward one
// keeps decaying.
TEST_F(AirControl, SteeringAndDrag) {
    constexpr uint8_t LEFT = 0x04, RIGHT = 0x08;
    struct Case {
        uint8_t held;
        bool roll_jump;
        int16_t xvel, yvel, want;
        int facing_left;   // -1: unchanged (starts set)
    } cases[] = {
        {RIGHT, false, 0x5F0, 0x100, 0x600, 0},     // clamped to the top speed
        {RIGHT, false, 0x700, 0x100, 0x700, 0},     // faster after a spring: stands
        {RIGHT, false, 0x100, 0x100, 0x118, 0},
        {LEFT, false, -0x5F0, 0x100, -0x600, 1},
        {LEFT, false, -0x700, 0x100, -0x700, 1},
        {LEFT, false, 0x100, 0x100, 0x0E8, 1},
        {LEFT | RIGHT, false, 0x100, 0x100, 0x100, 0},   // both: left then right, facing right
        {0, false, 0x100, 0x100, 0x100, -1},
        {RIGHT, true, 0x100, 0x100, 0x100, -1},     // roll jump: no steering, facing kept
        {0, false, 0x600, -0x100, 0x5D0, -1},       // drag
        {0, false, 0x600, -0x400, 0x5D0, -1},
        {0, false, 0x600, -0x401, 0x600, -1},       // rising too fast: no drag
        {0, false, 0x600, 0, 0x600, -1},            // falling: no drag
        {0, false, 0x01F, -0x100, 0x01F, -1},       // shift 0: stands
        {0, false, -0x01F, -0x100, -0x01E, -1},     // shift -1: decays
        {0, false, -0x600, -0x100, -0x5D0, -1},
        {RIGHT, true, 0x600, -0x100, 0x5D0, -1},    // roll jump: drag still applies
        {RIGHT, false, 0x5F0, -0x100, 0x5D0, 0},    // steered to 0x600, then dragged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "held " << (int)c.held << " xvel " << c.xvel << " yvel "
                                        << c.yvel);
        SetUp();
        place(0x380, 0x100, c.xvel, c.yvel);
        fixture_ram_write8(SLOT + OBJ_STATUS, (uint8_t)(0x03 | (c.roll_jump ? 0x10 : 0)));
        fixture_ram_write8(CTRL_P1_HELD, c.held);
        call(AIR_CONTROL);
        EXPECT_EQ(s16(OBJ_XVEL), c.want);
        EXPECT_EQ(s16(OBJ_YVEL), c.yvel);
        EXPECT_EQ(status_bit(STATUS_FACING_LEFT), c.facing_left != 0);
    }
}

// The camera offset word at A5 steps by 2 toward 0x60 (compared unsigned), also after a
// roll jump; it is the word A5 points at that moves.
TEST_F(AirControl, CameraOffsetEasesBack) {
    struct Case {
        uint16_t offset, want;
    } cases[] = {{0x60, 0x60}, {0x20, 0x22}, {0x5F, 0x61}, {0x61, 0x5F}, {0xA0, 0x9E}, {0x8000, 0x7FFE}};
    for (bool roll_jump : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << c.offset << " roll jump " << roll_jump);
            SetUp();
            place(0x380, 0x100, 0, 0x100);
            fixture_ram_write8(SLOT + OBJ_STATUS, (uint8_t)(0x02 | (roll_jump ? 0x10 : 0)));
            A5 = abs_w(CAMERA_Y_OFFSET + 2);
            fixture_ram_write16(CAMERA_Y_OFFSET + 2, c.offset);
            call(AIR_CONTROL);
            EXPECT_EQ(fixture_ram_read16(CAMERA_Y_OFFSET + 2), c.want);
            EXPECT_EQ(fixture_ram_read16(CAMERA_Y_OFFSET), 0x60);
        }
    }
}

}  // namespace
