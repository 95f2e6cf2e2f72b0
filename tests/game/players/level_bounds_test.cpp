// Level bounds of a player: the horizontal stop at the camera's limits judged on the x the
// player would reach this frame (unsigned, so a predicted x below 0 stops at the right
// limit), and the fall-out death below the level (above it under reversed gravity), off
// with fall_death_off and harmless in the edit mode.
#include <gtest/gtest.h>

#include "tests/game/players/player_fixture.h"

namespace {

using namespace player;

class LevelBounds : public KillsRecorded {
protected:
    void SetUp() override {
        KillsRecorded::SetUp();
        fixture_ram_write8(P1 + OBJ_STATUS, 0x02);   // in the air, off the terrain sites
    }
    // Runs the bounds check; true when the player was killed.
    bool run() {
        load_registers();
        fixture_call_result r = fixture_call(LEVEL_BOUNDS);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_TRUE(s_killed == 0 || s_killed == P1_A0);
        return s_killed != 0;
    }
};

TEST_F(LevelBounds, StopsAtTheLimitsByThePredictedX) {
    struct Case {
        const char* what;
        uint16_t min_x, max_x;
        uint32_t x;      // 16.16
        int16_t xvel;
        bool stopped;
        uint16_t stop_x;
    } cases[] = {
        {"one pixel short of the left limit", 0x0100, 0x1000, 0x01100000, -0x100, true, 0x0110},
        {"still at the left limit", 0x0100, 0x1000, 0x01100000, 0, false, 0},
        {"exactly on the right limit", 0x0000, 0x1000, 0x11270000, 0x100, false, 0},
        {"a pixel past the right limit", 0x0000, 0x1000, 0x11280000, 0x100, true, 0x1128},
        {"the fraction carries into a pixel past", 0x0000, 0x1000, 0x1128C000, 0x40, true, 0x1128},
        {"a predicted x below 0 goes to the right limit", 0x0000, 0x1000, 0x00020000, -0xA00, true, 0x1128},
        {"inside", 0x0100, 0x0200, 0x01800000, 0x300, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write16(CAMERA_MIN_X, c.min_x);
        fixture_ram_write16(CAMERA_MAX_X, c.max_x);
        fixture_ram_write32(P1 + OBJ_X, c.x);
        fixture_ram_write16(P1 + OBJ_XVEL, (uint16_t)c.xvel);
        fixture_ram_write16(P1 + OBJ_YVEL, 0x0123);
        fixture_ram_write16(P1 + OBJ_GROUND_VEL, 0x0456);
        fixture_ram_write16(P1 + OBJ_Y, 0x0200);
        EXPECT_FALSE(run());
        if (c.stopped) {
            EXPECT_EQ(fixture_ram_read32(P1 + OBJ_X), (uint32_t)c.stop_x << 16) << "on the limit, no fraction";
            EXPECT_EQ(fixture_ram_read16(P1 + OBJ_XVEL), 0);
            EXPECT_EQ(fixture_ram_read16(P1 + OBJ_GROUND_VEL), 0);
        } else {
            EXPECT_EQ(fixture_ram_read32(P1 + OBJ_X), c.x) << "not moved here";
            EXPECT_EQ(fixture_ram_read16(P1 + OBJ_XVEL), (uint16_t)c.xvel);
            EXPECT_EQ(fixture_ram_read16(P1 + OBJ_GROUND_VEL), 0x0456);
        }
        EXPECT_EQ(fixture_ram_read16(P1 + OBJ_YVEL), 0x0123) << "y speed is left alone";
    }
}

TEST_F(LevelBounds, FallingOutOfTheLevelKills) {
    struct Case {
        const char* what;
        uint8_t reverse_gravity, fall_death_off;
        uint16_t edit_mode;
        uint16_t y;
        bool dies;
    } cases[] = {
        {"just above the bottom", 0, 0, 0, 0x03E0, false},
        {"one pixel below it", 0, 0, 0, 0x03E1, true},
        {"far below, signed compare", 0, 0, 0, 0x7FF0, true},
        {"negative y is above the level", 0, 0, 0, 0xFFF0, false},
        {"fall death off", 0, 0xFF, 0, 0x7000, false},
        {"edit mode", 0, 0, 1, 0x03E1, false},
        {"reversed: at the top limit", 1, 0, 0, 0x0100, true},
        {"reversed: a pixel below it", 1, 0, 0, 0x0101, false},
        {"reversed: far below does not matter", 1, 0, 0, 0x0800, false},
        {"reversed, fall death off", 1, 0xFF, 0, 0x0080, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write16(CAMERA_MIN_Y, 0x0100);
        fixture_ram_write16(CAMERA_MAX_Y, 0x0300);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse_gravity);
        fixture_ram_write8(FALL_DEATH_OFF, c.fall_death_off);
        fixture_ram_write16(EDIT_MODE, c.edit_mode);
        fixture_ram_write16(P1 + OBJ_X, 0x0200);
        fixture_ram_write16(P1 + OBJ_Y, c.y);
        EXPECT_EQ(run(), c.dies);
    }
}

// A stop at a limit still goes on to the fall-out test.
TEST_F(LevelBounds, AStoppedPlayerCanStillFallOut) {
    fixture_ram_write16(CAMERA_MAX_Y, 0x0300);
    fixture_ram_write32(P1 + OBJ_X, 0x00050000);
    fixture_ram_write16(P1 + OBJ_XVEL, (uint16_t)-0x100);
    fixture_ram_write16(P1 + OBJ_Y, 0x0400);
    EXPECT_TRUE(run());
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_X), 0x0010);
}

}  // namespace
