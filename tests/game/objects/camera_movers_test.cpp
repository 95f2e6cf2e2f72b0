// Camera-bound movers: the accelerating steps of each limit, the finish at the goal
// (unsigned for the right limit, signed for the others, strictly above for the bottom
// limit), goals already reached or on the wrong side, and a starting speed.
#include <gtest/gtest.h>

#include <vector>

#include "game/level/ram.h"
#include "tests/game/objects/lifecycle_fixture.h"

using namespace life;

namespace {

constexpr uint32_t OBJ = 90;

struct Mover {
    uint32_t code, limit, goal;
    int direction;   // +1 upward, -1 downward
};
const Mover MAX_X = {0x084A48, CAMERA_MAX_X, CAMERA_MAX_X_GOAL, +1};
const Mover MIN_X = {0x084A76, CAMERA_MIN_X, CAMERA_MIN_X_GOAL, -1};
const Mover MIN_Y = {0x084AA4, CAMERA_MIN_Y, CAMERA_MIN_Y_GOAL, -1};
const Mover MAX_Y = {0x084AD2, CAMERA_MAX_Y, CAMERA_MAX_Y_GOAL, +1};

class CameraMovers : public testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x1000);
        start_machine();
    }
};

// Runs the mover from `from` toward `goal` with a starting speed; returns the limit after
// each frame until the mover deleted itself (at most `frames` frames).
std::vector<uint16_t> run_mover(const Mover& m, uint16_t from, uint16_t goal, uint32_t speed = 0, int frames = 400) {
    fixture_ram_write16(m.limit, from);
    fixture_ram_write16(m.goal, goal);
    put_object(OBJ, m.code);
    fixture_ram_write32(slot(OBJ) + OBJ_SCRIPT_PTR, speed);
    std::vector<uint16_t> limits;
    for (int f = 0; f < frames && fixture_ram_read32(slot(OBJ)) != 0; f++) {
        run_on(m.code, OBJ);
        limits.push_back(fixture_ram_read16(m.limit));
    }
    return limits;
}

bool deleted() { return fixture_ram_read32(slot(OBJ)) == 0; }

}  // namespace

// From speed 0: the 0x4000 movers stay three frames, then go 1, 1, 1, 1, 2, 2, 2, 2 ...;
// the 0x8000 mover stays one frame, then goes 1, 1, 2, 2, 3, 3 ... pixels per frame.
TEST_F(CameraMovers, AcceleratingSteps) {
    struct Case {
        Mover m;
        uint16_t from, goal;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {MAX_X, 0x100, 0x400, {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3}},
        {MIN_X, 0x400, 0x100, {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3}},
        {MIN_Y, 0x400, 0x100, {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3}},
        {MAX_Y, 0x100, 0x400, {0, 1, 1, 2, 2, 3, 3, 4, 4}},
    };
    for (const Case& c : cases) {
        SetUp();
        std::vector<uint16_t> limits = run_mover(c.m, c.from, c.goal, 0, (int)c.steps.size());
        ASSERT_EQ(limits.size(), c.steps.size());
        uint16_t expect = c.from;
        for (size_t i = 0; i < c.steps.size(); i++) {
            expect = (uint16_t)(expect + c.m.direction * c.steps[i]);
            EXPECT_EQ(limits[i], expect) << std::hex << c.m.code << " frame " << i + 1;
        }
        EXPECT_FALSE(deleted());
        EXPECT_EQ(fixture_ram_read16(c.m.goal), c.goal);
    }
}

// The last step lands on the goal, not past it, and the mover deletes itself; the bottom
// limit reaching its goal exactly runs one frame more.
TEST_F(CameraMovers, FinishAtTheGoal) {
    for (const Mover& m : {MAX_X, MIN_X, MIN_Y}) {
        SetUp();
        uint16_t from = 0x200, goal = (uint16_t)(0x200 + m.direction * 7);
        std::vector<uint16_t> limits = run_mover(m, from, goal);
        // 0,0,0,1,1,1,1 reaches 4 and frame 8 reaches 6; the step of frame 9 passes 7: done.
        ASSERT_EQ(limits.size(), 9u) << std::hex << m.code;
        EXPECT_EQ(limits[6], (uint16_t)(0x200 + m.direction * 4));
        EXPECT_EQ(limits.back(), goal);
        EXPECT_TRUE(deleted());
    }
    // Bottom limit: 0,1,1,2 reaches the goal +4 exactly on frame 4, stored; frame 5 finishes.
    SetUp();
    std::vector<uint16_t> limits = run_mover(MAX_Y, 0x200, 0x204);
    ASSERT_EQ(limits.size(), 5u);
    EXPECT_EQ(limits[3], 0x204);
    EXPECT_EQ(limits[4], 0x204);
    EXPECT_TRUE(deleted());
}

// A goal equal to the limit: finished on the first frame, except the bottom limit, which
// keeps storing the same value until its speed's integer word reaches 1. A goal on the
// wrong side: finished at once, the limit jumps to the goal.
TEST_F(CameraMovers, GoalsReachedOrOnTheWrongSide) {
    for (const Mover& m : {MAX_X, MIN_X, MIN_Y}) {
        SetUp();
        EXPECT_EQ(run_mover(m, 0x300, 0x300).size(), 1u);
        EXPECT_TRUE(deleted());
        SetUp();
        std::vector<uint16_t> limits = run_mover(m, 0x300, (uint16_t)(0x300 - m.direction * 0x80));
        EXPECT_EQ(limits.size(), 1u);
        EXPECT_EQ(limits[0], (uint16_t)(0x300 - m.direction * 0x80));
    }
    SetUp();
    EXPECT_EQ(run_mover(MAX_Y, 0x300, 0x300), (std::vector<uint16_t>{0x300, 0x300}));
    SetUp();
    EXPECT_EQ(run_mover(MAX_Y, 0x300, 0x280), (std::vector<uint16_t>{0x280}));
}

// The right limit compares unsigned, the others signed; a starting speed is not reset.
TEST_F(CameraMovers, ComparisonsAndStartingSpeed) {
    // 0x7FFF below 0x8000 unsigned: the right limit keeps moving.
    std::vector<uint16_t> limits = run_mover(MAX_X, 0x7FFF, 0x8000, 0, 2);
    EXPECT_EQ(limits, (std::vector<uint16_t>{0x7FFF, 0x7FFF}));
    // 0x0010 above -0x10 signed: the left and top limits keep moving.
    for (const Mover& m : {MIN_X, MIN_Y}) {
        SetUp();
        EXPECT_EQ(run_mover(m, 0x0010, 0xFFF0, 0, 2), (std::vector<uint16_t>{0x0010, 0x0010}));
    }
    // Signed, 0x7FF1 is above the goal 0x8000 (negative): the bottom limit finishes at once.
    SetUp();
    EXPECT_EQ(run_mover(MAX_Y, 0x7FF0, 0x8000, 0x8000), (std::vector<uint16_t>{0x8000}));
    // A speed of 2.0 left by the creator: 2, 2, 2, 3, 3 ...
    SetUp();
    limits = run_mover(MAX_X, 0x100, 0x400, 0x20000, 5);
    EXPECT_EQ(limits, (std::vector<uint16_t>{0x102, 0x104, 0x106, 0x109, 0x10C}));
}
