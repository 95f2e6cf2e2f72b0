// Zone 8 act 1 events through the background frame routine's state list: the bottom
// limit by player 1's x, the arena test's vertical lock and trigger, the start of the
// sequence with its 8-frame redraw, the three arena objects (and the states that go on
// when no slot is free), the wait for the boss and the players in the exit area, and the
// two 22-step fades on odd frames ending in act 2's art.
#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t BG_EVENT_ROUTINE = 0xFFEEC2;
constexpr uint32_t TRIGGER_B = 0xFFEEC6;
constexpr uint32_t DRAW_REQUEST_B = 0xFFEECA;
constexpr uint32_t SCREEN_SHAKE = 0xFFEECC;
constexpr uint32_t RISE = 0xFFEE9C;
constexpr uint32_t PANEL_REQUEST = 0xFFEED4;
constexpr uint32_t FADE_STEPS = 0xFFEED6;
constexpr uint32_t FADE_DELAY = 0xFFEED8;
constexpr uint32_t FADE_RANGE = 0xFFF626;
constexpr uint32_t FADE_STEPS_LEFT = 0xFFEE50;
constexpr uint32_t LEVEL_FRAME = 0xFFFE04;
constexpr uint32_t CAMERA_X = 0xFFEE78;
constexpr uint32_t CAMERA_Y = 0xFFEE7C;
constexpr uint32_t CAMERA_MAX_Y_TARGET = 0xFFEE12;
constexpr uint32_t CAMERA_MIN_X = 0xFFEE14;
constexpr uint32_t CAMERA_MIN_Y = 0xFFEE18;
constexpr uint32_t CAMERA_MAX_Y = 0xFFEE1A;
constexpr uint32_t PLAYER_MODE = 0xFFFF08;
constexpr uint32_t P1_X = 0xFFB010, P1_Y = 0xFFB014;
constexpr uint32_t P2_X = 0xFFB05A, P2_Y = 0xFFB05E;
constexpr uint32_t SLOTS = 0xFFB000;
constexpr uint32_t SLOT_SIZE = 0x4A;
constexpr uint32_t PLANE_B_Y = 0xFFEE90;
constexpr uint32_t HSCROLL = 0xFFE000;

// A level in zone 8 act 1's arena corner: the band table of the parallax fill (one tall
// band), plane A and the camera at (x, y), and the players somewhere to the left.
void level(uint16_t x = 0x4000, uint16_t y = 0x0900) {
    begin();
    for (uint32_t i = 0; i < 7; i++) fixture_rom_poke16(0x0560DC + 2 * i, 0x7FF0);
    fixture_reset();
    layout_pointers(LAYOUT, [](uint32_t a, uint16_t v) { fixture_ram_write16(a, v); });
    fixture_ram_write16(CAMERA_X, x);
    fixture_ram_write16(CAMERA_Y, y);
    fixture_ram_write16(0xFFEE80, x);
    fixture_ram_write16(0xFFEE84, y);
    fixture_ram_write16(0xFFEEAC, 0x0FF0);
    fixture_ram_write16(P1_X, 0x1000);
    fixture_ram_write16(P2_X, 0x1000);
}

void frame() {
    background_registers();
    call(0x055A7A);
}

TEST(Zone8Act1Events, BottomLimitFollowsPlayer1Unsigned) {
    const struct {
        uint16_t x, limit;
    } cases[] = {{0x3FFF, 0x0B20}, {0x4000, 0x0960}, {0x8000, 0x0960}, {0x0000, 0x0B20}};
    for (auto c : cases) {
        SCOPED_TRACE(c.x);
        level(0x1000, 0x0400);
        fixture_ram_write16(P1_X, c.x);
        frame();
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y), c.limit);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y_TARGET), c.limit);
        EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 0);
    }
}

TEST(Zone8Act1Events, ArenaTestLocksTheCameraAndRaisesTheTrigger) {
    const struct {
        uint16_t cam_x, cam_y;
        uint16_t min_y, min_x, trigger;
    } cases[] = {
        {0x4310, 0x095F, 0x0000, 0x0000, 0x0000},   // not down yet
        {0x430F, 0x0960, 0x0960, 0x0000, 0x0000},   // locked, short of the arena
        {0x4310, 0x0960, 0x0960, 0x4180, 0xFF00},
        {0x4400, 0x0A00, 0x0960, 0x4180, 0xFF00},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.cam_x);
        level(c.cam_x, c.cam_y);
        fixture_ram_write16(P1_X, 0x4300);
        frame();
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_Y), c.min_y);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), c.min_x);
        EXPECT_EQ(fixture_ram_read16(TRIGGER_B), c.trigger);
        EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 0);
    }
    // The lower route's limit is needed: on the upper one nothing is locked.
    level(0x4310, 0x0960);
    fixture_ram_write16(P1_X, 0x3FFF);
    frame();
    EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_Y), 0);
    EXPECT_EQ(fixture_ram_read16(TRIGGER_B), 0);
}

// Runs the start frame and the redraw; returns the frames state 4 took (the start frame
// counted).
int start_arena() {
    fixture_ram_write16(TRIGGER_B, 0xFF00);
    int frames = 0;
    do {
        frame();
        frames++;
    } while (fixture_ram_read16(BG_EVENT_ROUTINE) == 4 && frames < 50);
    return frames;
}

uint32_t slot(uint32_t n) { return SLOTS + n * SLOT_SIZE; }

TEST(Zone8Act1Events, StartRedrawsPlaneBOverEightFramesThenCreatesTheArenaObjects) {
    level(0x4310, 0x0960);
    fixture_ram_write16(TRIGGER_B, 0xFF00);
    frame();
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 4);
    EXPECT_EQ(fixture_ram_read16(TRIGGER_B), 0);
    EXPECT_EQ(fixture_ram_read16(RISE), 0xFFF8);
    EXPECT_TRUE(fixture_ram_read16(SCREEN_SHAKE) & 0x8000);
    // Attached: plane B at plane A's y - 0x900 - 8.
    EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), 0x0058);
    EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y), 0) << "the start frame skips the bounds";

    level(0x4310, 0x0960);
    EXPECT_EQ(start_arena(), 8);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 8);
    EXPECT_EQ(fixture_ram_read32(slot(4)), 0x055F48u);
    EXPECT_EQ(fixture_ram_read32(slot(5)), 0x055F98u);
    EXPECT_EQ(fixture_ram_read32(slot(6)), 0x055FDAu);
}

TEST(Zone8Act1Events, FullSlotsSkipTheObjectsAndTheStateGoesOn) {
    for (uint32_t free_slots : {0u, 1u}) {
        SCOPED_TRACE(free_slots);
        level(0x4310, 0x0960);
        for (uint32_t n = 4; n < 94; n++) fixture_ram_write32(slot(n), 0x00DEAD00);
        for (uint32_t n = 0; n < free_slots; n++) fixture_ram_write32(slot(90 + n), 0);
        start_arena();
        EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 8);
        if (free_slots) {
            EXPECT_EQ(fixture_ram_read32(slot(90)), 0x055F48u);
        }
        for (uint32_t n = 4; n < 90; n++) ASSERT_EQ(fixture_ram_read32(slot(n)), 0x00DEAD00u) << n;
    }
}

TEST(Zone8Act1Events, BossEndWaitsForThePlayersInTheExitArea) {
    const struct {
        uint16_t trigger, mode, p1x, p1y, p2x, p2y;
        bool leaves;
    } cases[] = {
        {0x0055, 1, 0x4378, 0x09A8, 0, 0, true},
        {0x0054, 1, 0x4378, 0x09A8, 0, 0, false},
        {0x0056, 1, 0x4378, 0x09A8, 0, 0, false},
        {0x0055, 1, 0x4377, 0x09A8, 0, 0, false},
        {0x0055, 1, 0x4378, 0x09A7, 0, 0, false},
        {0x0055, 0, 0x4378, 0x09A8, 0x4379, 0x0000, true},   // player 2 right of the line
        {0x0055, 0, 0x4378, 0x09A8, 0x4378, 0x09A7, false},
        {0x0055, 0, 0x4378, 0x09A8, 0x4378, 0x09A8, true},   // or low enough
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.trigger << " " << c.mode << " " << c.p1x << "," << c.p1y
                                        << " " << c.p2x << "," << c.p2y);
        level(0x4310, 0x0960);
        fixture_ram_write16(BG_EVENT_ROUTINE, 8);
        fixture_ram_write16(TRIGGER_B, c.trigger);
        fixture_ram_write16(PLAYER_MODE, c.mode);
        fixture_ram_write16(P1_X, c.p1x);
        fixture_ram_write16(P1_Y, c.p1y);
        fixture_ram_write16(P2_X, c.p2x);
        fixture_ram_write16(P2_Y, c.p2y);
        frame();
        EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), c.leaves ? 12 : 8);
        if (c.leaves) {
            EXPECT_EQ(fixture_ram_read16(FADE_RANGE), 0x000F);
            EXPECT_EQ(fixture_ram_read16(FADE_STEPS), 21);
            EXPECT_EQ(fixture_ram_read16(FADE_DELAY), 15) << "the entering frame counts once";
            EXPECT_TRUE(fixture_ram_read16(FADE_STEPS_LEFT) & 0x8000);
        }
    }
}

TEST(Zone8Act1Events, PanelRequestThenTwoFadesOfTwentyTwoOddFrameSteps) {
    level(0x4310, 0x0960);
    fixture_ram_write16(BG_EVENT_ROUTINE, 8);
    fixture_ram_write16(TRIGGER_B, 0x0055);
    fixture_ram_write16(PLAYER_MODE, 1);
    fixture_ram_write16(P1_X, 0x4378);
    fixture_ram_write16(P1_Y, 0x09A8);
    fixture_ram_write16(SCREEN_SHAKE, 0);
    uint16_t n = 0x100;
    fixture_ram_write16(LEVEL_FRAME, n);
    frame();
    ASSERT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 12);
    // The request is written 15 frames after the entering one.
    for (int i = 0; i < 14; i++) {
        fixture_ram_write16(LEVEL_FRAME, ++n);
        frame();
        ASSERT_EQ(fixture_ram_read16(PANEL_REQUEST), 0) << i;
    }
    fixture_ram_write16(LEVEL_FRAME, ++n);
    frame();
    EXPECT_EQ(fixture_ram_read16(PANEL_REQUEST), 0xFF00);
    // No fade while the panel moves.
    for (int i = 0; i < 4; i++) {
        fixture_ram_write16(LEVEL_FRAME, ++n);
        frame();
    }
    EXPECT_EQ(fixture_ram_read16(FADE_STEPS), 21);
    fixture_ram_write16(PANEL_REQUEST, 0);

    for (uint16_t state : {12, 16}) {
        SCOPED_TRACE(state);
        int steps = 0;
        while (fixture_ram_read16(BG_EVENT_ROUTINE) == state && steps < 30) {
            uint16_t before = fixture_ram_read16(FADE_STEPS);
            fixture_ram_write16(LEVEL_FRAME, ++n);
            frame();
            bool stepped = fixture_ram_read16(FADE_STEPS) != before || fixture_ram_read16(BG_EVENT_ROUTINE) != state;
            if (stepped) {
                steps++;
                ASSERT_TRUE(n & 1) << "a step on an even frame";
            }
        }
        EXPECT_EQ(steps, 22);
        EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), state + 4);
        if (state == 12) {
            EXPECT_EQ(fixture_ram_read16(FADE_RANGE), 0x401F);
            EXPECT_EQ(fixture_ram_read16(FADE_DELAY), 7) << "the entering frame counts once";
            EXPECT_EQ(fixture_ram_read16(FADE_STEPS), 21);
        }
    }
}

TEST(Zone8Act1Events, LastFadeFrameQueuesAct2ArtWithoutAnHScrollFill) {
    level(0x4310, 0x0960);
    fixture_ram_write16(BG_EVENT_ROUTINE, 16);
    fixture_ram_write16(FADE_STEPS, 0);
    fixture_ram_write16(FADE_DELAY, 0);
    fixture_ram_write16(LEVEL_FRAME, 1);
    fixture_ram_write32(HSCROLL, 0x12345678);
    frame();
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 20);
    EXPECT_EQ(fixture_ram_read32(HSCROLL), 0x12345678u);
    // A frame of state 16 that does not end it fills the table.
    level(0x4310, 0x0960);
    fixture_ram_write16(BG_EVENT_ROUTINE, 16);
    fixture_ram_write16(FADE_STEPS, 5);
    fixture_ram_write16(FADE_DELAY, 0);
    fixture_ram_write16(LEVEL_FRAME, 2);
    fixture_ram_write32(HSCROLL, 0x12345678);
    frame();
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 16);
    EXPECT_NE(fixture_ram_read32(HSCROLL), 0x12345678u);
}

TEST(Zone8Act1Events, InitPatchesTheBackgroundRows) {
    level(0x1000, 0x0400);
    fixture_ram_write8(bg_row(6) + 13, 0);
    background_registers();
    call(0x055A58);
    EXPECT_EQ(fixture_ram_read16(LAYOUT + 10 + 0x1C), fixture_ram_read16(LAYOUT + 10));
    EXPECT_EQ(fixture_ram_read8(bg_row(6) + 13), 0xFD);
    EXPECT_EQ(fixture_ram_read16(0xFFEE8C), 0x0100);
}

}  // namespace
