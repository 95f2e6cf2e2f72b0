// The camera's frame step and its horizontal follow: the dead zone 0x90-0x9F, the step cap
// (24, 16 in split screen), the bounds, the lag that replays the position history, the
// focus point, the freezes and locks, and the hand-over to the boundary events.
//
// The followed players stand on the ground exactly at the vertical rest line, so that the
// vertical follow leaves the cameras' y alone unless a test moves them.
#include "tests/game/level/camera_fixture.h"

using namespace camfx;

namespace {

constexpr uint16_t CAMERA_Y_AT = 0x0400;

// Bounds wide open, offsets at rest, both players on the ground on their rest lines.
void prepare(uint16_t split = 0) {
    build_image();
    reset();
    fixture_ram_write16(SPLIT_SCREEN, split);
    fixture_ram_write32(CAMERA_MIN_X, 0x00007000);
    fixture_ram_write32(CAMERA_MIN_Y, 0x00000FFF);
    fixture_ram_write32(CAMERA_BOUNDS_COPY, 0x00007000);
    fixture_ram_write32(CAMERA_BOUNDS_COPY_2, 0x00000FFF);
    fixture_ram_write16(CAMERA_Y_OFFSET, 0x60);
    fixture_ram_write16(CAMERA_Y_OFFSET_DEFAULT, 0x60);
    fixture_ram_write16(CAMERA_SETUP_WORD, 0xFFFF);
    fixture_ram_write16(PLANE_A_Y_MASK, 0x0FFF);
    fixture_ram_write16(CAMERA_Y, CAMERA_Y_AT);
    fixture_ram_write16(CAMERA_Y_P2, CAMERA_Y_AT);
    // In split screen the rest line is half the offset below the top.
    uint16_t rest = split ? 0x30 : 0x60;
    fixture_ram_write16(PLAYER_1 + OBJ_Y, CAMERA_Y_AT + rest);
    fixture_ram_write16(PLAYER_2 + OBJ_Y, CAMERA_Y_AT + rest);
}

}  // namespace

TEST(CameraTracking, HorizontalFollowOneScreen) {
    struct Case {
        const char* what;
        uint16_t camera_x, player_x, min_x, max_x;
        uint16_t camera_after, diff;
    };
    const Case cases[] = {
        {"dead zone, left edge 0x90", 0x1000, 0x1090, 0, 0x7000, 0x1000, 0},
        {"dead zone, right edge 0x9F", 0x1000, 0x109F, 0, 0x7000, 0x1000, 0},
        {"0x8F: one pixel left", 0x1000, 0x108F, 0, 0x7000, 0x0FFF, 0xFF00},
        {"0xA1: one pixel right", 0x1000, 0x10A1, 0, 0x7000, 0x1001, 0x0100},
        {"0xA0: no step, but the right bound pulls the camera back", 0x1000, 0x10A0, 0, 0x0F80, 0x0F80, 0x8000},
        {"300 pixels ahead: the cap of 24", 0x1000, 0x1000 + 0xA0 + 300, 0, 0x7000, 0x1018, 0x1800},
        {"far behind: the cap of -24", 0x1000, 0x1010, 0, 0x7000, 0x0FE8, 0xE800},
        {"the left bound stops a leftward step", 0x1008, 0x1010, 0x1000, 0x7000, 0x1000, 0xF800},
        {"the left bound reached exactly", 0x1018, 0x1010, 0x1000, 0x7000, 0x1000, 0xE800},
        {"the right bound stops a rightward step", 0x1000, 0x1200, 0, 0x1010, 0x1010, 0x1000},
        {"beyond a lowered right bound in the dead zone: stays", 0x1000, 0x1095, 0, 0x0F00, 0x1000, 0},
        {"bounds compared signed: a step below 0 meets the left bound 0", 0x0008, 0x0010, 0, 0x7000, 0x0000, 0xF800},
        {"bounds compared signed: a right bound of 0x8000 lies below every x", 0x1000, 0x10A1, 0, 0x8000, 0x8000, 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare();
        fixture_ram_write16(CAMERA_MIN_X, c.min_x);
        fixture_ram_write16(CAMERA_MAX_X, c.max_x);
        fixture_ram_write16(CAMERA_X, c.camera_x);
        fixture_ram_write16(PLAYER_1 + OBJ_X, c.player_x);
        fixture_ram_write16(CAMERA_X_DIFF, 0x5555);
        call(CAMERA_STEP);
        EXPECT_EQ(fixture_ram_read16(CAMERA_X), c.camera_after);
        EXPECT_EQ(fixture_ram_read16(CAMERA_X_DIFF), c.diff);
        EXPECT_EQ(fixture_ram_read16(CAMERA_Y), CAMERA_Y_AT);
        EXPECT_EQ(fixture_ram_read16(CAMERA_Y_DIFF), 0);
    }
}

// Direct calls of the follow keep D4 = the camera x before the step.
TEST(CameraTracking, HorizontalFollowLeavesTheOldXInD4) {
    prepare();
    fixture_ram_write16(CAMERA_X, 0x2000);
    fixture_ram_write16(PLAYER_1 + OBJ_X, 0x2200);
    A0 = PLAYER_1;
    A1 = CAMERA_X;
    A2 = CAMERA_MIN_X;
    A4 = CAMERA_X_DIFF;
    A5 = CAMERA_TRACK_WORD;
    A6 = HISTORY_POSITIONS;
    call(HORIZONTAL_FOLLOW);
    EXPECT_EQ(D4 & 0xFFFF, 0x2000u);
    EXPECT_EQ(fixture_ram_read16(CAMERA_X), 0x2018);
}

// Split screen: both cameras, a cap of 16, the distance and the new x through the wrap mask,
// no bounds, and the stored x moved on by 0x400 as the game stores it.
TEST(CameraTracking, HorizontalFollowSplitScreen) {
    struct Case {
        const char* what;
        uint16_t mask, camera_x, player_x;
        uint16_t camera_after, diff;
    };
    const Case cases[] = {
        {"dead zone", 0xFFFF, 0x1000, 0x1095, 0x1000, 0},
        {"far ahead: 16", 0xFFFF, 0x1000, 0x1300, 0x1410, 0x1000},
        {"far behind: -16", 0xFFFF, 0x1000, 0x1000, 0x13F0, 0xF000},
        {"one pixel right", 0xFFFF, 0x1000, 0x10A1, 0x1401, 0x0100},
        {"no bounds", 0xFFFF, 0x7000, 0x7300, 0x7410, 0x1000},
        {"the distance wraps through the mask", 0x0FFF, 0x0FF8, 0x00A8, 0x0408, 0x1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(1);
        fixture_ram_write32(CAMERA_MIN_X, 0x00000100);
        fixture_ram_write32(CAMERA_BOUNDS_COPY, 0x00000100);
        fixture_ram_write16(CAMERA_SETUP_WORD, c.mask);
        fixture_ram_write16(CAMERA_X, c.camera_x);
        fixture_ram_write16(PLAYER_1 + OBJ_X, c.player_x);
        fixture_ram_write16(CAMERA_X_P2, c.camera_x);
        fixture_ram_write16(PLAYER_2 + OBJ_X, c.player_x);
        call(CAMERA_STEP);
        EXPECT_EQ(fixture_ram_read16(CAMERA_X), c.camera_after);
        EXPECT_EQ(fixture_ram_read16(CAMERA_X_DIFF), c.diff);
        EXPECT_EQ(fixture_ram_read16(CAMERA_X_P2), c.camera_after);
        EXPECT_EQ(fixture_ram_read16(CAMERA_X_DIFF_P2), c.diff);
    }
}

// The lag word replays the position history: n = the high byte after the count-down, the
// entry 4(n + 1) bytes before the index (byte arithmetic, the index's high byte kept),
// bit 15 of the recorded x cleared. The camera stands at 0x1000 and the recorded x of entry
// k is 0x10A1 + k mod 23, so the step tells which entry was read.
TEST(CameraTracking, LagReadsThePositionHistory) {
    struct Case {
        const char* what;
        uint16_t lag, index;
        int entry;   // byte offset of the entry read from the history start; -1 = the live x
        uint16_t lag_after;
    };
    const Case cases[] = {
        {"no lag: the live x", 0x0000, 0x0040, -1, 0x0000},
        {"0x2000: 32 entries back", 0x2000, 0x0040, 0xC0, 0x1F00},
        {"0x2000 from index 0 wraps in the byte", 0x2000, 0x0000, 0x80, 0x1F00},
        {"0x0100: the entry just before the index", 0x0100, 0x0000, 0xFC, 0x0000},
        {"a low byte keeps the lag through the high byte's wrap", 0x0005, 0x0020, 0x20, 0xFF05},
        {"the index word's high byte stays in the offset", 0x2000, 0x0140, 0x1C0, 0x1F00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare();
        for (uint32_t k = 0; k < 0x80; k++) {
            uint16_t x = (uint16_t)(0x10A1 + k % 23);
            fixture_ram_write16(HISTORY_POSITIONS + 4 * k, (uint16_t)(k & 1 ? x | 0x8000 : x));
        }
        fixture_ram_write16(CAMERA_X, 0x1000);
        fixture_ram_write16(PLAYER_1 + OBJ_X, 0x10A0 + 24);
        fixture_ram_write16(CAMERA_TRACK_WORD, c.lag);
        fixture_ram_write16(HISTORY_INDEX, c.index);
        call(CAMERA_STEP);
        uint16_t step = c.entry < 0 ? 24 : (uint16_t)(1 + (c.entry / 4) % 23);
        EXPECT_EQ(fixture_ram_read16(CAMERA_X), 0x1000 + step);
        EXPECT_EQ(fixture_ram_read16(CAMERA_TRACK_WORD), c.lag_after);
        EXPECT_EQ(fixture_ram_read16(HISTORY_INDEX), c.index);
    }
}

// A launch sets the lag word to 0x2000 while player 1 records its position every frame
// before the camera step: for 32 frames the camera follows the x recorded 31, 30 ... 0
// frames before, then the live x. (The camera is put back at 0x1000 before every frame,
// so each step shows the target.)
TEST(CameraTracking, LagAfterALaunchCatchesUpOverThirtyTwoFrames) {
    prepare();
    auto x_of_frame = [](int g) { return (uint16_t)(0x10A1 + (g + 31) % 23); };
    uint32_t index = 0x40;
    for (int g = -31; g < 0; g++) {
        fixture_ram_write16(HISTORY_POSITIONS + index, x_of_frame(g));
        index = (index + 4) & 0xFF;
    }
    fixture_ram_write16(CAMERA_TRACK_WORD, 0x2000);
    for (int f = 0; f <= 33; f++) {
        SCOPED_TRACE(f);
        fixture_ram_write16(PLAYER_1 + OBJ_X, x_of_frame(f));
        fixture_ram_write16(HISTORY_POSITIONS + index, x_of_frame(f));
        index = (index + 4) & 0xFF;
        fixture_ram_write16(HISTORY_INDEX, (uint16_t)index);
        fixture_ram_write16(CAMERA_X, 0x1000);
        call(CAMERA_STEP);
        int frames_back = f < 32 ? 31 - f : 0;
        EXPECT_EQ(fixture_ram_read16(CAMERA_X), x_of_frame(f - frames_back) - 0xA0);
    }
    EXPECT_EQ(fixture_ram_read16(CAMERA_TRACK_WORD), 0);
}

// The frame step's switches: frozen (nothing at all), camera 1 locked (no move, the
// events run), the focus point (one frame, lag dropped), objects frozen (no horizontal
// follow), and the offset player mode 2 uses. The boundary events show by the easing of
// the bottom limit (target 2 pixels below it).
TEST(CameraTracking, FrameStepSwitches) {
    struct Case {
        const char* what;
        uint8_t frozen, x_locked, effect, objects_frozen;
        uint16_t player_mode, offset;
        uint16_t camera_x, camera_y, x_diff, y_diff, lag;
        bool events_ran;
    };
    const Case cases[] = {
        {"plain step", 0, 0, 0, 0, 0, 0x60, 0x1018, 0x0400, 0x1800, 0, 0x0300, true},
        {"frozen: nothing changes", 1, 0, 0, 0, 0, 0x60, 0x1000, 0x0400, 0x5555, 0x5555, 0x0400, false},
        {"camera 1 locked: no move, the events run", 0, 1, 1, 0, 0, 0x60, 0x1000, 0x0400, 0, 0, 0x0400, true},
        {"focus point: followed for a frame, lag dropped", 0, 0, 1, 0, 0, 0x60, 0x0FE8, 0x03FA, 0xE800, 0xFA00, 0, true},
        {"objects frozen: only the vertical follow", 0, 0, 0, 1, 0, 0x40, 0x1000, 0x0402, 0, 0x0200, 0x0400, true},
        {"an offset other than 0x60 creeps 2 pixels", 0, 0, 0, 0, 0, 0x40, 0x1018, 0x0402, 0x1800, 0x0200, 0x0300, true},
        {"player mode 2 uses the resting offset", 0, 0, 0, 0, 2, 0x40, 0x1018, 0x0400, 0x1800, 0, 0x0300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare();
        fixture_ram_write8(CAMERA_FROZEN, c.frozen);
        fixture_ram_write8(CAMERA_X_LOCKED, c.x_locked);
        fixture_ram_write8(CAMERA_EFFECT_BYTE, c.effect);
        fixture_ram_write8(OBJECTS_FROZEN, c.objects_frozen);
        fixture_ram_write16(PLAYER_MODE, c.player_mode);
        fixture_ram_write16(CAMERA_Y_OFFSET, c.offset);
        fixture_ram_write16(CAMERA_X, 0x1000);
        fixture_ram_write16(PLAYER_1 + OBJ_X, 0x1400);
        fixture_ram_write16(CAMERA_FOCUS_X, 0x0F00);
        fixture_ram_write16(CAMERA_FOCUS_Y, 0x0300);
        fixture_ram_write16(CAMERA_TRACK_WORD, 0x0400);
        for (uint32_t a = HISTORY_POSITIONS; a < HISTORY_POSITIONS + 0x100; a += 4) fixture_ram_write16(a, 0x1400);
        for (uint32_t a : {CAMERA_X_DIFF, CAMERA_Y_DIFF, CAMERA_X_DIFF_P2, CAMERA_Y_DIFF_P2}) fixture_ram_write16(a, 0x5555);
        fixture_ram_write16(CAMERA_MAX_Y, 0x0FFF);
        fixture_ram_write16(CAMERA_MAX_Y_TARGET, 0x1001);
        call(CAMERA_STEP);
        EXPECT_EQ(fixture_ram_read16(CAMERA_X), c.camera_x);
        EXPECT_EQ(fixture_ram_read16(CAMERA_Y), c.camera_y);
        EXPECT_EQ(fixture_ram_read16(CAMERA_X_DIFF), c.x_diff);
        EXPECT_EQ(fixture_ram_read16(CAMERA_Y_DIFF), c.y_diff);
        EXPECT_EQ(fixture_ram_read16(CAMERA_X_DIFF_P2), c.frozen ? 0x5555 : 0);
        EXPECT_EQ(fixture_ram_read16(CAMERA_TRACK_WORD), c.lag);
        EXPECT_EQ(fixture_ram_read8(CAMERA_EFFECT_BYTE), c.effect && c.x_locked ? 1 : 0);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y), c.events_ran ? 0x1001 : 0x0FFF);
    }
}

// In split screen camera 2 follows player 2 with its own registers and bounds block, and
// the locks hold each camera apart.
TEST(CameraTracking, SplitScreenLocksHoldEachCamera) {
    for (int lock = 0; lock < 3; lock++) {
        SCOPED_TRACE(lock);
        prepare(1);
        fixture_ram_write8(CAMERA_X_LOCKED, lock == 1);
        fixture_ram_write8(CAMERA_Y_LOCKED, lock == 2);
        fixture_ram_write16(CAMERA_X, 0x1000);
        fixture_ram_write16(CAMERA_X_P2, 0x2000);
        fixture_ram_write16(PLAYER_1 + OBJ_X, 0x1300);
        fixture_ram_write16(PLAYER_2 + OBJ_X, 0x1000);
        // Player 2 below its rest line: camera 2 moves down onto its own bottom bound.
        fixture_ram_write16(PLAYER_2 + OBJ_Y, CAMERA_Y_AT + 0x130);
        fixture_ram_write16(CAMERA_BOUNDS_COPY_2 + 2, 0x0300);
        call(CAMERA_STEP);
        EXPECT_EQ(fixture_ram_read16(CAMERA_X), lock == 1 ? 0x1000 : 0x1410);
        EXPECT_EQ(fixture_ram_read16(CAMERA_X_P2), lock == 2 ? 0x2000 : 0x23F0);
        EXPECT_EQ(fixture_ram_read16(CAMERA_Y), CAMERA_Y_AT);
        EXPECT_EQ(fixture_ram_read16(CAMERA_Y_P2), lock == 2 ? CAMERA_Y_AT : 0x0300);
    }
}
