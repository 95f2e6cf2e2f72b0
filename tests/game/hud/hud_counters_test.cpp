// The HUD counters: points with the score limit and extra lives, the per-blank update's
// choice of what to draw, the level clock with its time-over ending, the edit mode's and
// the split screen's variants, the first drawing of the HUD line and killing a player.
//
// What the update draws is read back from the HUD's cells in video memory (see
// hud_fixture.h for how a cell reads). The death routine belongs to other code; while it is
// not in the build, a call of it shows as a dispatch miss at its address, its arguments
// left in the registers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/hud/ram.h"
#include "tests/game/hud/hud_fixture.h"

using namespace hud_fixture;

namespace {

constexpr uint32_t ADD_POINTS = 0x00DCCA;
constexpr uint32_t UPDATE = 0x00DD06;
constexpr uint32_t FIRST_DRAWING = 0x00DE9C;
constexpr uint32_t KILL_PLAYER = 0x010366;

using Calls = std::vector<uint32_t>;

// Score 1234, rings 56, 3 lives; the HUD's cells marked as untouched.
void prepare() {
    build_hud_rom();
    reset_machine();
    g_voskodemu.z80_reset_held = 0;
    fixture_ram_write32(SCORE, 1234);
    fixture_ram_write16(RINGS, 56);
    fixture_ram_write8(LIVES, 3);
    mark_hud();
}

constexpr uint32_t time_of(uint32_t minutes, uint32_t seconds, uint32_t frames) {
    return minutes << 16 | seconds << 8 | frames;
}

// Calls the routine and returns the distinct routines it reached that are not in the build.
Calls run(uint32_t routine) {
    g_miss_unique_count = 0;
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    return Calls(g_miss_unique_addrs, g_miss_unique_addrs + g_miss_unique_count);
}

}  // namespace

TEST(HudPoints, ScoreLimitAndExtraLives) {
    struct Case {
        const char* what;
        uint32_t score, next_life, points;
        uint8_t lives;
        uint32_t score_after, next_life_after;
        uint8_t lives_after, lives_update_after;
        bool music;
    };
    const Case cases[] = {
        {"plain points", 100, 5000, 50, 3, 150, 5000, 3, 0, false},
        {"no points still flag the score", 100, 5000, 0, 3, 100, 5000, 3, 0, false},
        {"held at 999999", 999000, 2000000, 5000, 3, 999999, 2000000, 3, 0, false},
        {"exactly 999999 stays", 999998, 2000000, 1, 3, 999999, 2000000, 3, 0, false},
        {"one life however far past", 4990, 5000, 20000, 3, 24990, 10000, 4, 1, true},
        {"threshold reached exactly", 4000, 5000, 1000, 3, 5000, 10000, 4, 1, true},
        {"lives wrap to 0", 4990, 5000, 20, 255, 5010, 10000, 0, 1, true},
        {"limit can still give a life", 999000, 999999, 5000, 3, 999999, 1004999, 4, 1, true},
    };
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare();
        fixture_ram_write32(SCORE, c.score);
        fixture_ram_write32(NEXT_EXTRA_LIFE_SCORE, c.next_life);
        fixture_ram_write8(LIVES, c.lives);
        g_voskodemu.z80_ram[0x1C0A] = 0;
        D0 = c.points;
        fixture_call(ADD_POINTS);
        EXPECT_EQ(fixture_ram_read8(HUD_SCORE_UPDATE), 1) << c.what;
        EXPECT_EQ(fixture_ram_read32(SCORE), c.score_after) << c.what;
        EXPECT_EQ(fixture_ram_read32(NEXT_EXTRA_LIFE_SCORE), c.next_life_after) << c.what;
        EXPECT_EQ(fixture_ram_read8(LIVES), c.lives_after) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_LIVES_UPDATE), c.lives_update_after) << c.what;
        EXPECT_EQ(g_voskodemu.z80_ram[0x1C0A], c.music ? 0x2A : 0x00) << c.what;
    }
}

// Each call gives at most one life; the next call gives the next while the score is
// still at or above the raised threshold.
TEST(HudPoints, LivesComeOneCallAtATime) {
    ScratchDir scratch;
    prepare();
    fixture_ram_write32(SCORE, 4990);
    fixture_ram_write32(NEXT_EXTRA_LIFE_SCORE, 5000);
    const uint32_t thresholds[] = {10000, 15000, 20000, 25000, 25000};
    for (uint32_t i = 0; i < 5; i++) {
        D0 = i == 0 ? 20000 : 0;
        fixture_call(ADD_POINTS);
        EXPECT_EQ(fixture_ram_read32(NEXT_EXTRA_LIFE_SCORE), thresholds[i]) << "call " << i;
        EXPECT_EQ(fixture_ram_read8(LIVES), 3 + (i < 4 ? i + 1 : 4)) << "call " << i;
        EXPECT_EQ(fixture_ram_read8(HUD_LIVES_UPDATE), i < 4 ? i + 1 : 4) << "call " << i;
    }
}

TEST(HudUpdate, DrawsOnlyWhatIsFlagged) {
    struct Case {
        const char* what;
        uint8_t score_flag, rings_flag, lives_flag, timer;
        uint16_t pause;
        const char* line;
        const char* lives;
    };
    const Case cases[] = {
        {"quiet frame", 0, 0, 0, 0, 0, "...............", ".."},
        {"score", 1, 0, 0, 0, 0, "...1234........", ".."},
        {"rings", 0, 1, 0, 0, 0, ".............56", ".."},
        {"rings blanked first", 0, 0x80, 0, 0, 0, "............ 56", ".."},
        {"lives", 0, 0, 5, 0, 0, "...............", " 3"},
        {"timer started now", 0, 0, 0, 0x80, 0, "........1.02...", ".."},
        {"all", 1, 0xFF, 1, 0x80, 0, "...1234.1.02 56", " 3"},
        {"paused still draws flagged counters", 1, 1, 1, 1, 1, "...1234......56", " 3"},
        {"running clock within a second", 0, 0, 0, 1, 0, "...............", ".."},
    };
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare();
        fixture_ram_write32(LEVEL_TIME, time_of(1, 2, 3));
        fixture_ram_write8(HUD_SCORE_UPDATE, c.score_flag);
        fixture_ram_write8(HUD_RINGS_UPDATE, c.rings_flag);
        fixture_ram_write8(HUD_LIVES_UPDATE, c.lives_flag);
        fixture_ram_write8(HUD_TIMER_RUNNING, c.timer);
        fixture_ram_write16(PAUSE_FLAG, c.pause);
        uint32_t vdp_address = vdp().access_addr;
        EXPECT_EQ(run(UPDATE), Calls{}) << c.what;
        EXPECT_EQ(hud_line(), c.line) << c.what;
        EXPECT_EQ(lives_line(), c.lives) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_SCORE_UPDATE), 0) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_RINGS_UPDATE), 0) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_LIVES_UPDATE), 0) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_TIMER_RUNNING), c.timer ? 1 : 0) << c.what;
        EXPECT_EQ(A6, VDP_DATA) << c.what;
        if (std::string(c.line) == "..............." && std::string(c.lives) == "..") {
            EXPECT_EQ(vdp().access_addr, vdp_address) << c.what;
        }
    }
}

// The counters reach the writers whole: a flagged score of 0 draws nothing, 1200 draws only
// cells 3-6; rings past 999 and seconds out of range are drawn as the writers take them.
TEST(HudUpdate, CountersAsDrawn) {
    struct Case {
        const char* what;
        uint8_t score_flag, rings_flag, timer;
        uint32_t score;
        uint16_t rings;
        uint32_t time;
        const char* line;
    };
    const Case cases[] = {
        {"score 0 draws nothing", 1, 0, 0, 0, 56, time_of(7, 0x2B, 3), "..............."},
        {"score 1200: cells 3-6", 1, 0, 0, 1200, 56, time_of(7, 0x2B, 3), "...1200........"},
        {"score 987654", 1, 0, 0, 987654, 56, time_of(7, 0x2B, 3), ".987654........"},
        {"rings 1030", 0, 1, 0, 0, 1030, time_of(7, 0x2B, 3), "............A30"},
        {"seconds 43", 0, 0, 0x80, 0, 56, time_of(7, 0x2B, 3), "........7.43..."},
    };
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare();
        fixture_ram_write32(SCORE, c.score);
        fixture_ram_write16(RINGS, c.rings);
        fixture_ram_write32(LEVEL_TIME, c.time);
        fixture_ram_write8(HUD_SCORE_UPDATE, c.score_flag);
        fixture_ram_write8(HUD_RINGS_UPDATE, c.rings_flag);
        fixture_ram_write8(HUD_TIMER_RUNNING, c.timer);
        run(UPDATE);
        EXPECT_EQ(hud_line(), c.line) << c.what;
    }
}

// Over the HUD line as the first drawing leaves it: rings falling from 10 to 9 with a
// positive flag rewrite only the units cell (the tens keep their 1); with bit 7 the ring
// cells go back to the line's characters first.
TEST(HudUpdate, RingsFallingBelowTen) {
    struct Case {
        uint8_t flag;
        const char* line;
    };
    const Case cases[] = {{0x01, "A     0~0B00 19"}, {0x80, "A     0~0B00  9"}};
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare();
        fixture_call(FIRST_DRAWING);
        ASSERT_EQ(hud_line(), LINE_AS_DRAWN);
        fixture_ram_write16(RINGS, 10);
        fixture_ram_write8(HUD_RINGS_UPDATE, 1);
        run(UPDATE);
        ASSERT_EQ(hud_line(), "A     0~0B00 10");
        fixture_ram_write16(RINGS, 9);
        fixture_ram_write8(HUD_RINGS_UPDATE, c.flag);
        run(UPDATE);
        EXPECT_EQ(hud_line(), c.line) << int(c.flag);
    }
}

TEST(HudClock, CountsDrawsAndRunsOut) {
    struct Case {
        const char* what;
        uint32_t time;
        uint8_t timer;
        uint16_t pause;
        uint8_t zone, player_routine;
        uint32_t time_after;
        uint8_t timer_after, time_over;
        const char* time_cells;
        Calls calls;
    };
    const Case cases[] = {
        {"a frame", time_of(0, 0, 10), 1, 0, 1, 2, time_of(0, 0, 11), 1, 0, "....", {}},
        {"a second", time_of(0, 0, 59), 1, 0, 1, 2, time_of(0, 1, 0), 1, 0, "0.01", {}},
        {"a minute", time_of(0, 59, 59), 1, 0, 1, 2, time_of(1, 0, 0), 1, 0, "1.00", {}},
        {"the ninth minute", time_of(8, 59, 59), 1, 0, 1, 2, time_of(9, 0, 0), 1, 0, "9.00", {}},
        {"stands", time_of(0, 0, 59), 0, 0, 1, 2, time_of(0, 0, 59), 0, 0, "....", {}},
        {"paused", time_of(0, 0, 59), 1, 1, 1, 2, time_of(0, 0, 59), 1, 0, "....", {}},
        {"started now: drawn, not counted", time_of(2, 3, 4), 0x80, 0, 1, 2, time_of(2, 3, 4), 1, 0, "2.03", {}},
        {"time over kills player 1", time_of(9, 59, 59), 1, 0, 1, 2, time_of(9, 59, 59), 0, 1, "....", {}},
        {"time over, player already dying", time_of(9, 59, 59), 1, 0, 1, 6, time_of(9, 59, 59), 0, 1, "....", {}},
        {"time over in the bonus zone", time_of(9, 59, 59), 1, 0, 0x15, 2, time_of(9, 59, 59), 0, 1, "....", {}},
        {"no time over while paused", time_of(9, 59, 59), 1, 1, 1, 2, time_of(9, 59, 59), 1, 0, "....", {}},
        {"no time over while the clock stands", time_of(9, 59, 59), 0, 0, 1, 2, time_of(9, 59, 59), 0, 0, "....", {}},
    };
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare();
        fixture_ram_write32(LEVEL_TIME, c.time);
        fixture_ram_write8(HUD_TIMER_RUNNING, c.timer);
        fixture_ram_write16(PAUSE_FLAG, c.pause);
        fixture_ram_write8(ZONE_ACT, c.zone);
        fixture_ram_write8(PLAYER_1 + 5, c.player_routine);
        fixture_ram_write8(HUD_LIVES_UPDATE, 1);   // not looked at on time over
        EXPECT_EQ(run(UPDATE), c.calls) << c.what;
        EXPECT_EQ(hud_line().substr(8, 4), c.time_cells) << c.what;
        EXPECT_EQ(lives_line(), c.time_over ? ".." : " 3") << c.what;
        EXPECT_EQ(fixture_ram_read32(LEVEL_TIME), c.time_after) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_TIMER_RUNNING), c.timer_after) << c.what;
        EXPECT_EQ(fixture_ram_read8(LEVEL_FLAG_FE1A), c.time_over) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_LIVES_UPDATE), c.time_over ? 1 : 0) << c.what;
        // The kill runs on into the death routine: player 1 dying (routine 6) with the death sound.
        bool killed = std::string(c.what) == "time over kills player 1";
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + 5), killed ? 6 : c.player_routine) << c.what;
        if (killed) {
            EXPECT_EQ(g_voskodemu.z80_ram[0x1C0B], 0x35) << c.what;   // the death sound
            EXPECT_EQ(A0 & 0xFFFFFF, PLAYER_1) << c.what;
            EXPECT_EQ(A2 & 0xFFFFFF, PLAYER_1) << c.what;
        }
    }
}

// Sixty updates make a second; the time is drawn once, at the new second.
TEST(HudClock, SixtyUpdatesMakeASecond) {
    ScratchDir scratch;
    prepare();
    fixture_ram_write32(LEVEL_TIME, time_of(0, 5, 0));
    fixture_ram_write8(HUD_TIMER_RUNNING, 1);
    uint32_t draws = 0;
    for (int i = 0; i < 60; i++) {
        mark_hud();
        run(UPDATE);
        std::string line = hud_line();
        if (line != "...............") {
            draws++;
            EXPECT_EQ(line, "........0.06...") << "update " << i;
        }
    }
    EXPECT_EQ(fixture_ram_read32(LEVEL_TIME), time_of(0, 6, 0));
    EXPECT_EQ(draws, 1u);
}

// Edit mode: the position display in cells 0-7 in place of the score (neither drawn nor its
// flag cleared), the rings as usual, the lag count and the sprites left in the time cells
// every update, and a clock that counts while it stands and passes 9:59:59 to 9:00:00.
TEST(HudUpdate, EditModeShowsLagAndSpritesAndKeepsCounting) {
    struct Case {
        const char* what;
        uint32_t time;
        uint8_t timer;
        uint16_t pause;
        uint32_t time_after;
    };
    const Case cases[] = {
        {"counts with the clock standing", time_of(0, 0, 10), 0, 0, time_of(0, 0, 11)},
        {"a second", time_of(0, 0, 59), 1, 0, time_of(0, 1, 0)},
        {"no time over: 9:59:59 turns to 9:00:00", time_of(9, 59, 59), 1, 0, time_of(9, 0, 0)},
        {"paused", time_of(0, 0, 59), 1, 1, time_of(0, 0, 59)},
    };
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare();
        fixture_ram_write16(EDIT_MODE, 1);
        fixture_ram_write32(LEVEL_TIME, c.time);
        fixture_ram_write8(HUD_TIMER_RUNNING, c.timer);
        fixture_ram_write16(PAUSE_FLAG, c.pause);
        fixture_ram_write8(HUD_SCORE_UPDATE, 1);
        fixture_ram_write8(HUD_RINGS_UPDATE, 0x80);
        fixture_ram_write8(HUD_LIVES_UPDATE, 1);
        fixture_ram_write16(LAG_FRAME_COUNT, 12);
        fixture_ram_write8(SPRITES_USED, 0x4F);
        EXPECT_EQ(run(UPDATE), Calls{}) << c.what;
        // The lag count of 12 selects the font's entry 12.
        EXPECT_EQ(hud_line(), "????????C.79 56") << c.what;
        EXPECT_EQ(lives_line(), " 3") << c.what;
        EXPECT_EQ(fixture_ram_read32(LEVEL_TIME), c.time_after) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_SCORE_UPDATE), 1) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_RINGS_UPDATE), 0) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_LIVES_UPDATE), 0) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_TIMER_RUNNING), c.timer) << c.what;
        EXPECT_EQ(fixture_ram_read8(LEVEL_FLAG_FE1A), 0) << c.what;
    }
}

TEST(HudUpdate, SplitScreenDrawsOnlyTheEditDisplay) {
    struct Case {
        uint16_t edit_enable;
        const char* line;
    };
    const Case cases[] = {{0, "..............."}, {1, "????????......."}};
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare();
        fixture_ram_write16(SPLIT_SCREEN, 1);
        fixture_ram_write16(EDIT_MODE_ENABLE, c.edit_enable);
        fixture_ram_write8(HUD_SCORE_UPDATE, 1);
        fixture_ram_write8(HUD_LIVES_UPDATE, 1);
        fixture_ram_write8(HUD_TIMER_RUNNING, 1);
        fixture_ram_write32(LEVEL_TIME, time_of(0, 0, 59));
        run(UPDATE);
        EXPECT_EQ(hud_line(), c.line) << c.edit_enable;
        EXPECT_EQ(lives_line(), "..") << c.edit_enable;
        EXPECT_EQ(fixture_ram_read8(HUD_SCORE_UPDATE), 1);
        EXPECT_EQ(fixture_ram_read8(HUD_LIVES_UPDATE), 1);
        EXPECT_EQ(fixture_ram_read32(LEVEL_TIME), time_of(0, 0, 59));
    }
}

TEST(HudFirstDrawing, LivesThenTheHudLine) {
    struct Case {
        uint16_t split;
        const char* line;
    };
    const Case cases[] = {{0, LINE_AS_DRAWN}, {1, "..............."}};
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare();
        fixture_ram_write16(SPLIT_SCREEN, c.split);
        run(FIRST_DRAWING);
        EXPECT_EQ(A6, VDP_DATA);
        EXPECT_EQ(hud_line(), c.line) << c.split;
        EXPECT_EQ(lives_line(), " 3") << c.split;
    }
}

TEST(HudKillPlayer, EditModeSparesThePlayer) {
    struct Case {
        uint16_t edit_mode;
        Calls calls;
    };
    // The death routine is built: the kill shows in the player's routine and the sound.
    const Case cases[] = {{0, {}}, {1, {}}};
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare();
        fixture_ram_write8(PLAYER_1 + 5, 2);
        fixture_ram_write16(EDIT_MODE, c.edit_mode);
        A0 = PLAYER_1;
        D0 = 0;
        EXPECT_EQ(run(KILL_PLAYER), c.calls) << c.edit_mode;
        EXPECT_EQ(D0, 0xFFFFFFFFu) << c.edit_mode;
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + 5), c.edit_mode ? 2 : 6) << c.edit_mode;
        EXPECT_EQ(g_voskodemu.z80_ram[0x1C0B], c.edit_mode ? 0 : 0x35) << c.edit_mode;   // the death sound
    }
}
