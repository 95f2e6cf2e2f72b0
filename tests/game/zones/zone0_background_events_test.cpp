// Zone 0 act 1 background events through the frame routine's state list: the start with
// the first or the second background by camera x, the first cue held back while RAM
// decompression is pending, the two-rows-a-frame redraws of planes B and A, the second
// cue, the easing step compared as an unsigned long, the freeze while player 1 dies, the
// height that loads act 2's data and places the arrival platform (or not, with no free
// slot), and the hand-over to the act switch.
#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t BG_EVENT_ROUTINE = 0xFFEEC2;
constexpr uint32_t TRIGGER_B = 0xFFEEC6;
constexpr uint32_t DRAW_REQUEST_A = 0xFFEEC8;
constexpr uint32_t DRAW_REQUEST_B = 0xFFEECA;
constexpr uint32_t PLANE_B_Y = 0xFFEE90;
constexpr uint32_t PLANE_B_Y_REDRAW = 0xFFEE96;
constexpr uint32_t TARGET_Y = 0xFFEED2;
constexpr uint32_t FALL_SPEED = 0xFFEED4;
constexpr uint32_t VDP_EFFECT = 0xFFEEA6;
constexpr uint32_t RAM_DECOMP_COUNT = 0xFFFF0E;
constexpr uint32_t RAM_DECOMP_JOBS = 0xFFFF40;
constexpr uint32_t MODULE_ART_STATE = 0xFFFF60;
constexpr uint32_t PLC_QUEUE = 0xFFF680;
constexpr uint32_t SCROLL_TABLE = 0xFFA800;
constexpr uint32_t PLAYER_1_ROUTINE = 0xFFB005;
constexpr uint32_t SLOT4 = 0xFFB128;

// Band tables of both backgrounds (the three lie one after the other from 0x23B1F6; one
// band of 0x7FF0 lines after another, read as heights or as bottom edges, so that every
// band walk ends in its first band), the act 2 pattern-load list,
// and a level at plane A (camera_x, 0x300) with the background registers.
void level(uint16_t camera_x = 0x1000) {
    begin();
    for (uint32_t a = 0x23B1F6; a < 0x23B600; a += 2) fixture_rom_poke16(a, 0x7FF0);
    fixture_rom_poke16(0x08399A, 0);
    fixture_rom_poke32(0x08399C, 0x123456);
    fixture_rom_poke16(0x0839A0, 0x4000);
    fixture_reset();
    layout_pointers(LAYOUT, [](uint32_t a, uint16_t v) { fixture_ram_write16(a, v); });
    background_registers();
    fixture_ram_write16(0xFFEE78, camera_x);
    fixture_ram_write16(0xFFEE7C, 0x300);
    fixture_ram_write16(0xFFEE80, camera_x);
    fixture_ram_write16(0xFFEE84, 0x300);
    fixture_ram_write16(0xFFEEAA, 0x0FFF);
    fixture_ram_write16(0xFFEEAC, 0x0FF0);
    fixture_ram_write16(0xFFEEAE, 0x007C);
    fixture_ram_write8(PLAYER_1_ROUTINE, 2);
}

void frame(uint16_t state) {
    fixture_ram_write16(BG_EVENT_ROUTINE, state);
    background_registers();
    call(0x04FB48);
}

TEST(Zone0BackgroundEvents, StartsWithTheSecondBackgroundFromCameraX0x1300) {
    for (uint16_t camera_x : {0x12FF, 0x1300, 0x2000}) {
        SCOPED_TRACE(camera_x);
        level(camera_x);
        for (uint32_t a = SCROLL_TABLE; a < SCROLL_TABLE + 0x28; a += 4) fixture_ram_write32(a, 0x55555555);
        call(0x04FAEC);
        bool second = camera_x >= 0x1300;
        EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), second ? 8 : 0);
        if (second) {
            // The second background's first band pair: x 0 and plane B's rounded x.
            EXPECT_EQ(fixture_ram_read32(SCROLL_TABLE), 0u);
            EXPECT_EQ(fixture_ram_read16(SCROLL_TABLE + 6), fixture_ram_read16(0xFFEE94));
        }
    }
}

TEST(Zone0BackgroundEvents, FirstCueWaitsForPendingRamDecompression) {
    level();
    fixture_ram_write16(TRIGGER_B, 0xFF00);
    fixture_ram_write16(RAM_DECOMP_COUNT, 1);
    frame(0);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 0);
    EXPECT_EQ(fixture_ram_read16(TRIGGER_B), 0xFF00);

    fixture_ram_write16(RAM_DECOMP_COUNT, 0);
    frame(0);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 4);
    EXPECT_EQ(fixture_ram_read16(TRIGGER_B), 0);
    // Redraw from the screen's bottom row, two rows already in this frame.
    uint16_t bottom = (uint16_t)(((fixture_ram_read16(PLANE_B_Y_REDRAW)) + 0xE0) & 0x0FF0);
    EXPECT_EQ(fixture_ram_read16(DRAW_REQUEST_A), (uint16_t)(bottom - 0x20));
    EXPECT_EQ(fixture_ram_read16(DRAW_REQUEST_B), 0x000D);
    EXPECT_EQ(fixture_ram_read32(SCROLL_TABLE), 0u);
}

TEST(Zone0BackgroundEvents, PlaneBRedrawEndsWhenItsRowCountGoesNegative) {
    const struct {
        uint16_t rows_left, state_after;
    } cases[] = {{3, 4}, {2, 4}, {1, 8}, {0, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows_left);
        level();
        fixture_ram_write16(DRAW_REQUEST_A, 0x3E0);
        fixture_ram_write16(DRAW_REQUEST_B, c.rows_left);
        frame(4);
        EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), c.state_after);
    }
}

TEST(Zone0BackgroundEvents, SecondCueSetsColoursAndStartsEasingPlaneB) {
    level();
    frame(8);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 8);
    fixture_ram_write16(TRIGGER_B, 0xFFFF);
    frame(8);
    EXPECT_EQ(fixture_ram_read16(TRIGGER_B), 0);
    const uint16_t colours[6] = {0x004E, 0x006E, 0x00AE, 0x00CE, 0x02EE, 0x0AEE};
    for (int i = 0; i < 6; i++) EXPECT_EQ(fixture_ram_read16(0xFFFC62 + 2 * i), colours[i]) << i;
    EXPECT_EQ(fixture_ram_read16(TARGET_Y), 0x68);
    EXPECT_EQ(fixture_ram_read16(VDP_EFFECT), 4);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 0x0C);
    // State 0x0C ran in the same frame: one easing step from y 0x20 toward 0x68.
    EXPECT_EQ(fixture_ram_read32(PLANE_B_Y), 0x00200000u + (0x00480000u >> 5));
    EXPECT_EQ(fixture_ram_read16(FALL_SPEED), 0);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_Y_REDRAW), 0x20);
}

// The step (target - y) / 32 is tested as an unsigned long: below 0x1400 the fall starts,
// 0x1400 and more, or a negative step (past the target), keep easing.
TEST(Zone0BackgroundEvents, FallStartsOnlyWhenTheEasingStepIsBetween0And0x13FF) {
    const struct {
        uint32_t y;
        bool falls;
    } cases[] = {
        {0x00680000u - 0x1400 * 32, false},
        {0x00680000u - 0x13FF * 32, true},
        {0x00678000u, true},
        {0x00680000u, true},
        {0x00700000u, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.y);
        level();
        fixture_ram_write16(TARGET_Y, 0x68);
        fixture_ram_write32(PLANE_B_Y, c.y);
        frame(0x0C);
        uint32_t eased = c.y + (uint32_t)((int32_t)(0x00680000u - c.y) >> 5);
        if (c.falls) {
            EXPECT_NE(fixture_ram_read16(FALL_SPEED), 0);
            EXPECT_GT(fixture_ram_read32(PLANE_B_Y), eased);
        } else {
            EXPECT_EQ(fixture_ram_read16(FALL_SPEED), 0);
            EXPECT_EQ(fixture_ram_read32(PLANE_B_Y), eased);
        }
        EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 0x0C);
    }
}

TEST(Zone0BackgroundEvents, PlaneBHoldsStillWhilePlayer1Dies) {
    level();
    fixture_ram_write8(PLAYER_1_ROUTINE, 6);
    fixture_ram_write16(TARGET_Y, 0x68);
    fixture_ram_write32(PLANE_B_Y, 0x00300000);
    frame(0x0C);
    EXPECT_EQ(fixture_ram_read32(PLANE_B_Y), 0x00300000u);
    fixture_ram_write16(FALL_SPEED, 0x0400);
    frame(0x0C);
    EXPECT_EQ(fixture_ram_read32(PLANE_B_Y), 0x00300000u);
    EXPECT_EQ(fixture_ram_read16(FALL_SPEED), 0x0400);
}

// Plane B at y 0x190 (held there: player 1 dying stops the fall step) loads act 2.
void at_height(uint32_t y) {
    level();
    fixture_ram_write8(PLAYER_1_ROUTINE, 6);
    fixture_ram_write16(FALL_SPEED, 1);
    fixture_ram_write32(PLANE_B_Y, y);
    frame(0x0C);
}

TEST(Zone0BackgroundEvents, HeightBelow0x190KeepsFalling) {
    at_height(0x018FFFFF);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 0x0C);
    EXPECT_EQ(fixture_ram_read16(RAM_DECOMP_COUNT), 0);
    EXPECT_EQ(fixture_ram_read32(SLOT4), 0u);
}

TEST(Zone0BackgroundEvents, Height0x190QueuesAct2DataPlacesThePlatformAndRedrawsPlaneA) {
    at_height(0x01900000);
    EXPECT_EQ(fixture_ram_read16(RAM_DECOMP_COUNT), 3);
    const uint32_t jobs[3][2] = {{0x3B51E8, 0xFF0000}, {0x3B0052, 0xFF9000}, {0x3B08F2, 0xFF9AB8}};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(fixture_ram_read32(RAM_DECOMP_JOBS + 8 * i), jobs[i][0]) << i;
        EXPECT_EQ(fixture_ram_read32(RAM_DECOMP_JOBS + 8 * i + 4) & 0xFFFFFF, jobs[i][1]) << i;
    }
    EXPECT_EQ(fixture_ram_read32(PLC_QUEUE), 0x123456u);
    EXPECT_EQ(fixture_ram_read16(PLC_QUEUE + 4), 0x4000);
    EXPECT_EQ(fixture_ram_read32(SLOT4), 0x04FE38u);
    EXPECT_EQ(fixture_ram_read16(SLOT4 + 0x10), 0x2FB0);
    EXPECT_EQ(fixture_ram_read16(SLOT4 + 0x14), 0x03A0);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 0x10);
    // Plane A's redraw from row 0xF0 upward started in the same frame: two rows done.
    EXPECT_EQ(fixture_ram_read16(DRAW_REQUEST_A), 0xD0);
    EXPECT_EQ(fixture_ram_read16(DRAW_REQUEST_B), 0x0D);
    // The frame's registers survived the queueing.
    EXPECT_EQ(g_cpu.A[2], 0xFF9000u);
}

TEST(Zone0BackgroundEvents, NoFreeSlotNoPlatformTheActGoesOn) {
    level();
    for (uint32_t slot = 4; slot < 94; slot++) fixture_ram_write32(0xFFB000 + 0x4A * slot, 0x01ABB6);
    fixture_ram_write8(PLAYER_1_ROUTINE, 6);
    fixture_ram_write16(FALL_SPEED, 1);
    fixture_ram_write32(PLANE_B_Y, 0x01A00000);
    frame(0x0C);
    EXPECT_EQ(fixture_ram_read32(SLOT4), 0x01ABB6u);
    EXPECT_EQ(fixture_ram_read16(SLOT4 + 0x10), 0);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 0x10);
    EXPECT_EQ(fixture_ram_read16(RAM_DECOMP_COUNT), 3);
}

// The end of plane A's redraw enters the switch at once; the switch waits for module art.
TEST(Zone0BackgroundEvents, PlaneARedrawEndsInTheActSwitch) {
    for (uint8_t art_busy : {1, 0}) {
        SCOPED_TRACE(art_busy);
        level(0x2F80);
        fixture_ram_write8(MODULE_ART_STATE, art_busy);
        fixture_ram_write16(DRAW_REQUEST_A, 0x10);
        fixture_ram_write16(DRAW_REQUEST_B, 1);
        frame(0x10);
        EXPECT_EQ(fixture_ram_read16(0xFFFE10), art_busy ? 0x0000 : 0x0001);
        EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), art_busy ? 0x14 : 0);
        if (art_busy) {
            // State 0x14 retries the switch every frame.
            fixture_ram_write8(MODULE_ART_STATE, 0);
            frame(0x14);
            EXPECT_EQ(fixture_ram_read16(0xFFFE10), 0x0001);
            EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 0);
        }
    }
}

}  // namespace
