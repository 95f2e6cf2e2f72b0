// Zone 9 act 1 background states: the trigger areas (right border inside, bottom border
// outside, first area in table order decides) and their thresholds starting and ending
// the moving background, the start without a free slot, plane B's moving position, the
// held position during the 8-frame return, and the return to the parallax. A start or an
// end drops the state routine's return address: the stack still balances.
#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t BG_EVENT_ROUTINE = 0xFFEEC2;
constexpr uint32_t MOVING = 0xFFEED2;
constexpr uint32_t HELD = 0xFFEED4;
constexpr uint32_t BOB = 0xFFEE9C;
constexpr uint32_t DRAW_REQUEST_B = 0xFFEECA;
constexpr uint32_t PLANE_A_X = 0xFFEE80, PLANE_A_Y = 0xFFEE84;
constexpr uint32_t PLANE_B_X = 0xFFEE8C, PLANE_B_Y = 0xFFEE90;
constexpr uint32_t P1_X = 0xFFB010, P1_Y = 0xFFB014;
constexpr uint32_t AREAS = 0x056F88;
constexpr uint32_t SLOTS = 0xFFB000, SLOT_SIZE = 0x4A;

// Three areas 0x100 wide and tall: entry 0 starts right of its line, entry 1 left of it,
// entry 2 below it.
void level(bool overlap = false) {
    fixture_rom_reset(ROM_SIZE);
    for (uint32_t a = 0x056F68; a < AREAS; a += 2) fixture_rom_poke16(a, 0x7FF0);
    const uint16_t areas[3][5] = {{0x1000, 0x1100, 0x0400, 0x0500, 0x1080},
                                  {uint16_t(overlap ? 0x1000 : 0x2000), uint16_t(overlap ? 0x1100 : 0x2100), 0x0400, 0x0500, 0x2080},
                                  {0x3000, 0x3100, 0x0400, 0x0500, 0x0480}};
    for (uint32_t e = 0; e < 3; e++)
        for (uint32_t w = 0; w < 5; w++) fixture_rom_poke16(AREAS + 10 * e + 2 * w, areas[e][w]);
    fixture_reset();
    layout_pointers(LAYOUT, [](uint32_t a, uint16_t v) { fixture_ram_write16(a, v); });
    fixture_ram_write16(0xFFEEAC, 0x0FF0);
    fixture_ram_write16(PLANE_A_X, 0x1800);
    fixture_ram_write16(PLANE_A_Y, 0x0900);
    fixture_ram_write16(BOB, 0x0010);
}

// One frame of the state in bg_event_routine (state 0 from its area test on).
void frame() {
    background_registers();
    uint16_t state = fixture_ram_read16(BG_EVENT_ROUTINE);
    call(state == 0 ? 0x056C28 : 0x056BBA);
}

TEST(Zone9Act1BackgroundStates, AreasAndThresholdsStartAndEndTheMovingBackground) {
    const struct {
        const char* what;
        uint16_t state, x, y;
        uint16_t new_state;
    } cases[] = {
        {"entry 0 at its line", 0, 0x1080, 0x0400, 4},
        {"entry 0 short of it", 0, 0x107F, 0x0400, 0},
        {"entry 0 right border is inside", 0, 0x1100, 0x04FF, 4},
        {"right of the area", 0, 0x1101, 0x0400, 0},
        {"bottom border is outside", 0, 0x1080, 0x0500, 0},
        {"above the area", 0, 0x1080, 0x03FF, 0},
        {"entry 1 left of its line", 0, 0x2000, 0x0400, 4},
        {"entry 1 at its line", 0, 0x2080, 0x0400, 0},
        {"entry 2 at its line", 0, 0x3000, 0x0480, 4},
        {"entry 2 above it", 0, 0x3000, 0x047F, 0},
        {"moving: entry 2 one above ends", 4, 0x3000, 0x047F, 8},
        {"moving: entry 2 at the line goes on", 4, 0x3000, 0x0480, 4},
        {"moving: entry 0 left of the line ends", 4, 0x107F, 0x0400, 8},
        {"moving: entry 1 at the line ends", 4, 0x2080, 0x0400, 8},
        {"moving: outside every area goes on", 4, 0x0000, 0x0000, 4},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        level();
        fixture_ram_write16(BG_EVENT_ROUTINE, c.state);
        fixture_ram_write16(MOVING, c.state == 4 ? 0xFF00 : 0);
        fixture_ram_write16(P1_X, c.x);
        fixture_ram_write16(P1_Y, c.y);
        fixture_ram_write16(PLANE_B_X, 0x1234);
        fixture_ram_write16(PLANE_B_Y, 0x0567);
        frame();
        EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), c.new_state);
        if (c.new_state == 4) {
            EXPECT_EQ(fixture_ram_read16(MOVING), 0xFF00);
            // Plane B at plane A - (0x1500, 0x788) + the bob.
            EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x0300);
            EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), 0x0188);
        }
        if (c.state == 0 && c.new_state == 4) {
            EXPECT_EQ(fixture_ram_read32(SLOTS + 4 * SLOT_SIZE), 0x056EA0u);
        }
        if (c.new_state == 8) {
            EXPECT_EQ(fixture_ram_read16(MOVING), 0);
            EXPECT_EQ(fixture_ram_read32(HELD), 0x12340567u) << "the position of the frame before";
            EXPECT_EQ(fixture_ram_read16(DRAW_REQUEST_B), 13) << "the first two rows are drawn at once";
        }
    }
}

TEST(Zone9Act1BackgroundStates, FirstAreaInTableOrderDecidesEvenWhenItsLineDoesNotFire) {
    level(true);
    fixture_ram_write16(P1_X, 0x1000);   // left of entry 0's line, so entry 1 would start
    fixture_ram_write16(P1_Y, 0x0400);
    frame();
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 0);
    EXPECT_EQ(fixture_ram_read16(MOVING), 0);
}

TEST(Zone9Act1BackgroundStates, StartWithoutAFreeSlotStillMovesThePlane) {
    level();
    for (uint32_t n = 4; n < 94; n++) fixture_ram_write32(SLOTS + n * SLOT_SIZE, 0x00DEAD00);
    fixture_ram_write16(P1_X, 0x1080);
    fixture_ram_write16(P1_Y, 0x0400);
    frame();
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 4);
    for (uint32_t n = 4; n < 94; n++) ASSERT_EQ(fixture_ram_read32(SLOTS + n * SLOT_SIZE), 0x00DEAD00u) << n;
    // The next frame moves plane B with the bob left as it was.
    fixture_ram_write16(PLANE_A_X, 0x1900);
    frame();
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x0400);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), 0x0188);
}

TEST(Zone9Act1BackgroundStates, ReturnHoldsPlaneBForEightFramesThenParallaxResumes) {
    level();
    fixture_ram_write16(BG_EVENT_ROUTINE, 4);
    fixture_ram_write16(MOVING, 0xFF00);
    fixture_ram_write16(P1_X, 0x107F);
    fixture_ram_write16(P1_Y, 0x0400);
    fixture_ram_write16(PLANE_B_X, 0x1234);
    fixture_ram_write16(PLANE_B_Y, 0x0567);
    frame();
    ASSERT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 8);
    int frames = 1;
    while (fixture_ram_read16(BG_EVENT_ROUTINE) == 8 && frames < 20) {
        // Held: plane B shows the held position in every frame of the return.
        EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x1234);
        EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), 0x0567);
        frame();
        frames++;
    }
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 0);
    EXPECT_EQ(fixture_ram_read32(HELD), 0u);
    // Parallax again: plane B at 1/8 of plane A's x.
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x0300);
}

TEST(Zone9Act1BackgroundStates, ZeroHeldPositionResumesTheParallaxAtOnce) {
    level();
    fixture_ram_write16(BG_EVENT_ROUTINE, 8);
    fixture_ram_write16(DRAW_REQUEST_B, 9);
    fixture_ram_write32(HELD, 0);
    frame();
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 8);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x0300);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), 0x0120);
}

}  // namespace
