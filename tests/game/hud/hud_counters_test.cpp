// The HUD counters: points with the score limit and extra lives, the per-blank update's
// choice of what to draw, the level clock with its time-over ending, the edit mode's and
// the split screen's variants, the first drawing of the HUD line and killing a player.
//
// The digit and text writers and the death routine belong to other code; while they are
// not in the build, a call of one shows as a dispatch miss at its address, its arguments
// left in the registers. The tests read the order of the calls from the runtime's list of
// distinct missed addresses.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/hud/ram.h"
#include "tests/game/system/vblank_test_util.h"

using namespace vbt;

namespace {

constexpr uint32_t ADD_POINTS = 0x00DCCA;
constexpr uint32_t UPDATE = 0x00DD06;
constexpr uint32_t FIRST_DRAWING = 0x00DE9C;
constexpr uint32_t KILL_PLAYER = 0x010366;

constexpr uint32_t DRAW_RINGS = 0x00DF80;
constexpr uint32_t DRAW_SCORE = 0x00DF8A;
constexpr uint32_t BLANK_RINGS = 0x00DE88;
constexpr uint32_t HEX_DISPLAY = 0x00DEFC;
constexpr uint32_t TEXT_WRITER = 0x00DEBE;
constexpr uint32_t ONE_DIGIT = 0x00E058;
constexpr uint32_t TWO_DIGITS = 0x00E062;
constexpr uint32_t DRAW_LIVES = 0x00E11E;
constexpr uint32_t DEATH = 0x01036E;
constexpr uint32_t DEATH_END = 0x0103B6;

using Calls = std::vector<uint32_t>;

void prepare() {
    build_rom();
    reset_machine();
    g_voskodemu.z80_reset_held = 0;
    fixture_ram_write32(SCORE, 1234);
    fixture_ram_write16(RINGS, 56);
    fixture_ram_write8(LIVES, 3);
}

constexpr uint32_t time_of(uint32_t minutes, uint32_t seconds, uint32_t frames) {
    return minutes << 16 | seconds << 8 | frames;
}

// Calls the routine and returns the distinct routines it reached that are not in the build.
Calls run(uint32_t routine) {
    g_miss_unique_count = 0;
    fixture_call(routine);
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
        Calls calls;
    };
    const Case cases[] = {
        {"quiet frame", 0, 0, 0, 0, 0, {}},
        {"score", 1, 0, 0, 0, 0, {DRAW_SCORE}},
        {"rings", 0, 1, 0, 0, 0, {DRAW_RINGS}},
        {"rings blanked first", 0, 0x80, 0, 0, 0, {BLANK_RINGS, DRAW_RINGS}},
        {"lives", 0, 0, 5, 0, 0, {DRAW_LIVES}},
        {"timer started now", 0, 0, 0, 0x80, 0, {ONE_DIGIT, TWO_DIGITS}},
        {"all, in order", 1, 0xFF, 1, 0x80, 0, {DRAW_SCORE, BLANK_RINGS, DRAW_RINGS, ONE_DIGIT, TWO_DIGITS, DRAW_LIVES}},
        {"paused still draws flagged counters", 1, 1, 1, 1, 1, {DRAW_SCORE, DRAW_RINGS, DRAW_LIVES}},
        {"running clock within a second", 0, 0, 0, 1, 0, {}},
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
        EXPECT_EQ(run(UPDATE), c.calls) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_SCORE_UPDATE), 0) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_RINGS_UPDATE), 0) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_LIVES_UPDATE), 0) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_TIMER_RUNNING), c.timer ? 1 : 0) << c.what;
        EXPECT_EQ(A6, VDP_DATA) << c.what;
        if (c.calls.empty()) {
            EXPECT_EQ(vdp().access_addr, vdp_address) << c.what;
        }
    }
}

// The writers get the cell's VDP command in D0 and the number in D1.
TEST(HudUpdate, WritersGetCommandAndValue) {
    struct Case {
        const char* what;
        uint8_t score_flag, rings_flag, lives_flag, timer;
        uint32_t command, value;
    };
    const Case cases[] = {
        {"score", 1, 0, 0, 0, 0x5C800003, 987654},
        {"rings", 0, 1, 0, 0, 0x5F400003, 0xFEDC},
        {"seconds", 0, 0, 0, 0x80, 0x5EC00003, 0x2B},
    };
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare();
        fixture_ram_write32(SCORE, 987654);
        fixture_ram_write16(RINGS, 0xFEDC);
        fixture_ram_write32(LEVEL_TIME, time_of(7, 0x2B, 3));
        fixture_ram_write8(HUD_SCORE_UPDATE, c.score_flag);
        fixture_ram_write8(HUD_RINGS_UPDATE, c.rings_flag);
        fixture_ram_write8(HUD_TIMER_RUNNING, c.timer);
        D1 = 0xFFFFFFFF;
        fixture_call(UPDATE);
        EXPECT_EQ(D0, c.command) << c.what;
        EXPECT_EQ(D1, c.value) << c.what;
    }
}

TEST(HudClock, CountsDrawsAndRunsOut) {
    enum Kill { NO, YES };
    struct Case {
        const char* what;
        uint32_t time;
        uint8_t timer;
        uint16_t pause;
        uint8_t zone, player_routine;
        uint32_t time_after;
        uint8_t timer_after, time_over;
        Calls calls;
    };
    const Case cases[] = {
        {"a frame", time_of(0, 0, 10), 1, 0, 1, 2, time_of(0, 0, 11), 1, 0, {}},
        {"a second", time_of(0, 0, 59), 1, 0, 1, 2, time_of(0, 1, 0), 1, 0, {ONE_DIGIT, TWO_DIGITS}},
        {"a minute", time_of(0, 59, 59), 1, 0, 1, 2, time_of(1, 0, 0), 1, 0, {ONE_DIGIT, TWO_DIGITS}},
        {"the ninth minute", time_of(8, 59, 59), 1, 0, 1, 2, time_of(9, 0, 0), 1, 0, {ONE_DIGIT, TWO_DIGITS}},
        {"stands", time_of(0, 0, 59), 0, 0, 1, 2, time_of(0, 0, 59), 0, 0, {}},
        {"paused", time_of(0, 0, 59), 1, 1, 1, 2, time_of(0, 0, 59), 1, 0, {}},
        {"started now: drawn, not counted", time_of(2, 3, 4), 0x80, 0, 1, 2, time_of(2, 3, 4), 1, 0,
         {ONE_DIGIT, TWO_DIGITS}},
        {"time over kills player 1", time_of(9, 59, 59), 1, 0, 1, 2, time_of(9, 59, 59), 0, 1, {DEATH}},
        {"time over, player already dying", time_of(9, 59, 59), 1, 0, 1, 6, time_of(9, 59, 59), 0, 1, {}},
        {"time over in the bonus zone", time_of(9, 59, 59), 1, 0, 0x15, 2, time_of(9, 59, 59), 0, 1, {}},
        {"no time over while paused", time_of(9, 59, 59), 1, 1, 1, 2, time_of(9, 59, 59), 1, 0, {}},
        {"no time over while the clock stands", time_of(9, 59, 59), 0, 0, 1, 2, time_of(9, 59, 59), 0, 0, {}},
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
        Calls calls = run(UPDATE);
        if (!c.time_over) calls.erase(std::remove(calls.begin(), calls.end(), DRAW_LIVES), calls.end());
        EXPECT_EQ(calls, c.calls) << c.what;
        EXPECT_EQ(fixture_ram_read32(LEVEL_TIME), c.time_after) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_TIMER_RUNNING), c.timer_after) << c.what;
        EXPECT_EQ(fixture_ram_read8(LEVEL_FLAG_FE1A), c.time_over) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_LIVES_UPDATE), c.time_over ? 1 : 0) << c.what;
        if (!c.calls.empty() && c.calls.back() == DEATH) {
            EXPECT_EQ(D0 & 0xFF, 0x35u) << c.what;   // the death sound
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
    for (int i = 0; i < 60; i++) draws += (uint32_t)run(UPDATE).size();
    EXPECT_EQ(fixture_ram_read32(LEVEL_TIME), time_of(0, 6, 0));
    EXPECT_EQ(draws, 2u);
}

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
        Calls want = {HEX_DISPLAY, BLANK_RINGS, DRAW_RINGS, ONE_DIGIT, TWO_DIGITS, DRAW_LIVES};
        EXPECT_EQ(run(UPDATE), want) << c.what;
        EXPECT_EQ(fixture_ram_read32(LEVEL_TIME), c.time_after) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_SCORE_UPDATE), 1) << c.what;   // neither drawn nor cleared
        EXPECT_EQ(fixture_ram_read8(HUD_RINGS_UPDATE), 0) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_LIVES_UPDATE), 0) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_TIMER_RUNNING), c.timer) << c.what;
        EXPECT_EQ(fixture_ram_read8(LEVEL_FLAG_FE1A), 0) << c.what;
    }
    // The time cells get the lag count and the sprites left.
    prepare();
    fixture_ram_write16(EDIT_MODE, 1);
    fixture_ram_write16(LAG_FRAME_COUNT, 12);
    fixture_ram_write8(SPRITES_USED, 0x4F);
    fixture_call(UPDATE);
    EXPECT_EQ(D0, 0x5EC00003u);
    EXPECT_EQ(D1, 0x4Fu);
}

TEST(HudUpdate, SplitScreenDrawsOnlyTheEditDisplay) {
    struct Case {
        uint16_t edit_enable;
        Calls calls;
    };
    const Case cases[] = {{0, {}}, {1, {HEX_DISPLAY}}};
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare();
        fixture_ram_write16(SPLIT_SCREEN, 1);
        fixture_ram_write16(EDIT_MODE_ENABLE, c.edit_enable);
        fixture_ram_write8(HUD_SCORE_UPDATE, 1);
        fixture_ram_write8(HUD_LIVES_UPDATE, 1);
        fixture_ram_write8(HUD_TIMER_RUNNING, 1);
        fixture_ram_write32(LEVEL_TIME, time_of(0, 0, 59));
        EXPECT_EQ(run(UPDATE), c.calls) << c.edit_enable;
        EXPECT_EQ(fixture_ram_read8(HUD_SCORE_UPDATE), 1);
        EXPECT_EQ(fixture_ram_read8(HUD_LIVES_UPDATE), 1);
        EXPECT_EQ(fixture_ram_read32(LEVEL_TIME), time_of(0, 0, 59));
    }
}

TEST(HudFirstDrawing, LivesThenTheHudLine) {
    struct Case {
        uint16_t split;
        Calls calls;
    };
    const Case cases[] = {{0, {DRAW_LIVES, TEXT_WRITER}}, {1, {DRAW_LIVES}}};
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare();
        fixture_ram_write16(SPLIT_SCREEN, c.split);
        A2 = 0;
        D2 = 0;
        EXPECT_EQ(run(FIRST_DRAWING), c.calls) << c.split;
        EXPECT_EQ(A6, VDP_DATA);
        if (c.split == 0) {
            EXPECT_EQ(vdp().access_addr, 0xDC40u);   // the HUD line's first cell
            EXPECT_EQ(A2, 0x00DEECu);
            EXPECT_EQ(D2 & 0xFFFF, 14u);
        } else {
            EXPECT_EQ(A2, 0u);
        }
    }
}

TEST(HudKillPlayer, EditModeSparesThePlayer) {
    struct Case {
        uint16_t edit_mode;
        Calls calls;
    };
    const Case cases[] = {{0, {DEATH}}, {1, {DEATH_END}}};
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare();
        fixture_ram_write16(EDIT_MODE, c.edit_mode);
        A0 = PLAYER_1;
        D0 = 0;
        EXPECT_EQ(run(KILL_PLAYER), c.calls) << c.edit_mode;
        if (!c.edit_mode) {
            EXPECT_EQ(D0, 0x35u);   // the death sound for the death routine
        }
    }
}
