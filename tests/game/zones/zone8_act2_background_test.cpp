// Zone 8 act 2 background: the start's state by player 1's x, the wait for plane A's
// redraw, the two 22-step fades on odd frames with the title card made once at count 5
// and two steps in the frame where the first fade ends, the opened bounds and released
// players, and plane B at half plane A's speed.
#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t BG_EVENT_ROUTINE = 0xFFEEC2;
constexpr uint32_t SCREEN_EVENT_ROUTINE = 0xFFEEC0;
constexpr uint32_t FADE_STEPS = 0xFFEED2;
constexpr uint32_t FADE_RANGE = 0xFFF626;
constexpr uint32_t LEVEL_FRAME = 0xFFFE04;
constexpr uint32_t DRAW_REQUEST_B = 0xFFEECA;
constexpr uint32_t P1_X = 0xFFB010, P1_Y = 0xFFB014;
constexpr uint32_t PLANE_A_X = 0xFFEE80, PLANE_A_Y = 0xFFEE84;
constexpr uint32_t PLANE_B_X = 0xFFEE8C, PLANE_B_Y = 0xFFEE90;
constexpr uint32_t SLOTS = 0xFFB000, SLOT_SIZE = 0x4A;

void level() {
    begin();
    for (uint32_t n = 10; n < 17; n++) fixture_ram_write16(LAYOUT + 10 + 4 * n, (uint16_t)(0x8A00 + 0x80 * n));
    fixture_ram_write16(0xFFEEAC, 0x07F0);
    fixture_ram_write16(PLANE_A_X, 0x1002);
    fixture_ram_write16(PLANE_A_Y, 0x0404);
    fixture_ram_write16(P1_X, 0x1000);
    fixture_ram_write16(P1_Y, 0x0400);
}

void frame() {
    background_registers();
    call(0x056294);
}

TEST(Zone8Act2Background, StartStateByPlayer1X) {
    for (uint16_t x : {0x297F, 0x2980}) {
        SCOPED_TRACE(x);
        level();
        fixture_ram_write8(bg_row(14) + 0x17, 0x55);
        fixture_ram_write16(P1_X, x);
        background_registers();
        call(0x056268);
        EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), x >= 0x2980 ? 32 : 16);
        EXPECT_EQ(fixture_ram_read8(bg_row(14) + 0x17), 0);
        EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x0801);
        EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), 0x0202);
    }
}

TEST(Zone8Act2Background, WaitsForPlaneAThenRedrawsTwoRowsAFrame) {
    level();
    fixture_ram_write16(SCREEN_EVENT_ROUTINE, 4);
    fixture_ram_write16(DRAW_REQUEST_B, 0x1234);
    frame();
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 0);
    EXPECT_EQ(fixture_ram_read16(DRAW_REQUEST_B), 0x1234);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0);
    fixture_ram_write16(SCREEN_EVENT_ROUTINE, 8);
    int frames = 0;
    do {
        frame();
        frames++;
    } while (fixture_ram_read16(BG_EVENT_ROUTINE) < 8 && frames < 20);
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(fixture_ram_read16(FADE_RANGE), 0x000F);
}

TEST(Zone8Act2Background, TwoFadesWithTheTitleCardThenBoundsAndRelease) {
    level();
    fixture_ram_write16(BG_EVENT_ROUTINE, 8);
    fixture_ram_write16(FADE_STEPS, 21);
    fixture_ram_write16(FADE_RANGE, 0x000F);
    fixture_ram_write16(0xFFEE50, 0xFF00);
    fixture_ram_write16(0xFFF7CA, 0x0101);
    uint16_t n = 0x100;
    int steps = 0;
    int cards = 0;
    while (fixture_ram_read16(BG_EVENT_ROUTINE) == 8 && steps < 40) {
        uint16_t before = fixture_ram_read16(FADE_STEPS);
        fixture_ram_write16(LEVEL_FRAME, ++n);
        frame();
        if (fixture_ram_read32(SLOTS + 4 * SLOT_SIZE) == 0x02D690u && cards == 0) {
            cards = 1;
            EXPECT_EQ(before, 5) << "made on the step that reads 5";
            EXPECT_EQ(fixture_ram_read8(SLOTS + 4 * SLOT_SIZE + 0x3E), 0xFF);
        }
        if (fixture_ram_read16(FADE_STEPS) != before || fixture_ram_read16(BG_EVENT_ROUTINE) != 8) {
            ASSERT_TRUE(n & 1);
            steps++;
        }
    }
    EXPECT_EQ(steps, 22);
    EXPECT_EQ(cards, 1);
    EXPECT_EQ(fixture_ram_read32(SLOTS + 5 * SLOT_SIZE), 0u) << "one card only";
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 12);
    EXPECT_EQ(fixture_ram_read16(FADE_RANGE), 0x401F);
    EXPECT_EQ(fixture_ram_read16(FADE_STEPS), 20) << "the second fade's first step in the same frame";
    while (fixture_ram_read16(BG_EVENT_ROUTINE) == 12 && n < 0x200) {
        fixture_ram_write16(LEVEL_FRAME, ++n);
        frame();
    }
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 16);
    EXPECT_EQ(fixture_ram_read32(0xFFEE14), 0x00006000u);
    EXPECT_EQ(fixture_ram_read32(0xFFEE0C), 0x00006000u);
    EXPECT_EQ(fixture_ram_read32(0xFFEE18), 0xFF000800u);
    EXPECT_EQ(fixture_ram_read32(0xFFEE10), 0xFF000800u);
    EXPECT_EQ(fixture_ram_read16(0xFFEE50), 0);
    EXPECT_EQ(fixture_ram_read16(0xFFF7CA), 0);
    // Half speed from then on.
    fixture_ram_write16(PLANE_A_X, 0x2000);
    frame();
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x1000);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), 0x0202);
}

TEST(Zone8Act2Background, NoSlotForTheTitleCardLeavesTheFadeGoingOn) {
    level();
    for (uint32_t s = 4; s < 94; s++) fixture_ram_write32(SLOTS + s * SLOT_SIZE, 0x00DEAD00);
    fixture_ram_write16(BG_EVENT_ROUTINE, 8);
    fixture_ram_write16(FADE_STEPS, 5);
    fixture_ram_write16(LEVEL_FRAME, 1);
    frame();
    EXPECT_EQ(fixture_ram_read16(FADE_STEPS), 4);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 8);
}

}  // namespace
