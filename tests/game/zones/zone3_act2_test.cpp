// Zone 3 act 2 foreground events: the shake and the top limit of the act's start, the
// redraw request that holds the state machine for one frame, and character 2 alone's
// end-of-act arena (the objects made, the camera locked, the release after the tally).
#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t STATE = 0xFFEEC0;
constexpr uint32_t REDRAW_NOW = 0xFFEED8;
constexpr uint32_t SHAKE_OFFSET = 0xFFEECE;
constexpr uint32_t PLANE_A_Y = 0xFFEE84;
constexpr uint32_t CAMERA_MIN_X = 0xFFEE14;
constexpr uint32_t CAMERA_MAX_X = 0xFFEE16;
constexpr uint32_t CAMERA_MIN_Y = 0xFFEE18;
constexpr uint32_t MAX_X_GOAL = 0xFFFA92;
constexpr uint32_t END_OF_ACT = 0xFFFAAA;
constexpr uint32_t PLAYER_MODE = 0xFFFF08;
constexpr uint32_t P1_X = 0xFFB010;
constexpr uint32_t P1_Y = 0xFFB014;
constexpr uint32_t SLOT4 = 0xFFB128;
constexpr uint32_t SLOT5 = 0xFFB172;

void frame(uint16_t mode, uint16_t x, uint16_t y, uint16_t state = 0) {
    fixture_ram_write16(0xFFEEAA, 0x0FFF);
    fixture_ram_write16(0xFFEEAC, 0x0FF0);
    fixture_ram_write16(0xFFEEAE, 0x007C);
    fixture_ram_write16(PLAYER_MODE, mode);
    fixture_ram_write16(P1_X, x);
    fixture_ram_write16(P1_Y, y);
    fixture_ram_write16(STATE, state);
    call(0x052110);
    EXPECT_EQ(g_cpu.D[7], 0xC000u);
    EXPECT_EQ(g_cpu.A[3], 0xFF8008u);
}

TEST(Zone3Act2Screen, ShakeAndTheTopLimitOfTheActStart) {
    struct Case {
        uint16_t x, expected_min_y;
    };
    const Case cases[] = {{0x0100, 0x580}, {0x093F, 0x580}, {0x0940, 0}, {0x45FF, 0}, {0x4600, 0x123}, {0x8000, 0x123}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "x 0x" << c.x);
        begin();
        fixture_ram_write16(CAMERA_MIN_Y, 0x123);
        fixture_ram_write16(PLANE_A_Y, 0x200);
        fixture_ram_write16(SHAKE_OFFSET, 0xFFFD);
        frame(1, c.x, 0x100);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_Y), c.expected_min_y);
        EXPECT_EQ(fixture_ram_read16(PLANE_A_Y), 0x1FDu);
    }
}

TEST(Zone3Act2Screen, OtherModesGoIdleAndARedrawHoldsTheMachineOneFrame) {
    begin();
    fixture_ram_write16(REDRAW_NOW, 1);
    frame(0, 0x1000, 0x100);
    EXPECT_EQ(fixture_ram_read16(REDRAW_NOW), 0u);
    EXPECT_EQ(fixture_ram_read16(STATE), 0u);
    call(0x052110);
    EXPECT_EQ(fixture_ram_read16(STATE), 8u);
    fixture_ram_write16(CAMERA_MIN_X, 0x1111);
    frame(2, 0x4900, 0xB80, 8);
    EXPECT_EQ(fixture_ram_read16(STATE), 8u);
    EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), 0x1111u);
    EXPECT_EQ(fixture_ram_read32(SLOT4), 0u);
}

TEST(Zone3Act2Screen, ArenaForCharacter2AloneLocksTheCameraAndWaitsForTheTally) {
    begin();
    frame(3, 0x4880, 0x0AFF);
    EXPECT_EQ(fixture_ram_read16(STATE), 0u);
    EXPECT_EQ(fixture_ram_read32(SLOT4), 0u);

    fixture_ram_write8(END_OF_ACT, 0xFF);
    frame(3, 0x4880, 0x0B00);
    EXPECT_EQ(fixture_ram_read16(STATE), 4u) << "state 4 found the flag it just cleared";
    EXPECT_EQ(fixture_ram_read8(END_OF_ACT), 0u);
    EXPECT_EQ(fixture_ram_read32(SLOT4), 0x0522A0u);
    EXPECT_EQ(fixture_ram_read32(SLOT5), 0x086540u);
    EXPECT_EQ(fixture_ram_read16(SLOT5 + 0x10), 0x4980u);
    EXPECT_EQ(fixture_ram_read16(SLOT5 + 0x14), 0x0A20u);
    EXPECT_EQ(fixture_ram_read16(SLOT4 + 0x10), 0u) << "the scene object gets only its code";
    EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), 0x4750u);
    EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_X), 0x48E0u);

    // No free slot: the release waits with the flag kept.
    for (uint32_t n = 0; n < 90; n++) fixture_ram_write32(SLOT4 + 0x4A * n, 0x000100);
    fixture_ram_write8(END_OF_ACT, 0xFF);
    frame(3, 0x4880, 0x0B00, 4);
    EXPECT_EQ(fixture_ram_read16(STATE), 4u);
    EXPECT_EQ(fixture_ram_read8(END_OF_ACT), 0xFFu);
    fixture_ram_write32(SLOT5, 0);
    frame(3, 0x4880, 0x0B00, 4);
    EXPECT_EQ(fixture_ram_read16(STATE), 8u);
    EXPECT_EQ(fixture_ram_read32(SLOT5), 0x084A48u);
    EXPECT_EQ(fixture_ram_read16(MAX_X_GOAL), 0x49A0u);
    EXPECT_EQ(g_cpu.A[2], 0xFF9000u);
}

// ---- Background events ----

constexpr uint32_t BG_STATE = 0xFFEEC2;
constexpr uint32_t DRAW_A = 0xFFEEC8;
constexpr uint32_t DRAW_B = 0xFFEECA;
constexpr uint32_t PLANE_A_X = 0xFFEE80;
constexpr uint32_t PLANE_B_X = 0xFFEE8C;
constexpr uint32_t QUEUE = 0xFFF100;
constexpr uint32_t HSCROLL = 0xFFE000;

// The fixture's level with act 1's band heights in ROM (poked before the reset maps the
// image), plane A at x 0x400, y 0, and the registers of a background call.
void background(uint16_t state, uint16_t draw_a, uint16_t draw_b) {
    fixture_rom_reset(ROM_SIZE);
    for (uint32_t n = 0; n < 5; n++) fixture_rom_poke16(0x0520FE + 2 * n, 0x100);
    fixture_reset();
    layout_pointers(LAYOUT, [](uint32_t a, uint16_t v) { fixture_ram_write16(a, v); });
    background_registers();
    fixture_ram_write16(0xFFEEAA, 0x0FFF);
    fixture_ram_write16(0xFFEEAC, 0x0FF0);
    fixture_ram_write16(0xFFEEAE, 0x007C);
    fixture_ram_write16(PLANE_A_X, 0x400);
    fixture_ram_write16(PLANE_B_X, 0x0123);
    fixture_ram_write16(BG_STATE, state);
    fixture_ram_write16(DRAW_A, draw_a);
    fixture_ram_write16(DRAW_B, draw_b);
}

TEST(Zone3Act2Background, InitStartsInTheNormalStateWithTheBands) {
    background(0, 0, 0);
    call(0x052204);
    EXPECT_EQ(fixture_ram_read16(BG_STATE), 8u);
    EXPECT_EQ(fixture_ram_read32(HSCROLL), 0xFC00FFE0u);
    EXPECT_EQ(fixture_ram_read32(HSCROLL + 4 * 223), 0xFC00FFE0u);
}

TEST(Zone3Act2Background, FirstPhaseDrawsTheFixedWindowWithThePlainScroll) {
    struct Case {
        uint16_t draw_a;
        bool queued;
    };
    const Case cases[] = {{0x2F0, true}, {0x200, true}, {0x1F0, false}, {0x300, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "row 0x" << c.draw_a);
        background(0, c.draw_a, 15);
        call(0x052224);
        EXPECT_EQ(fixture_ram_read16(BG_STATE), 0u);
        EXPECT_EQ(fixture_ram_read16(DRAW_A), (uint16_t)(c.draw_a - 0x10));
        EXPECT_EQ(fixture_ram_read16(DRAW_B), 14u);
        EXPECT_EQ(g_cpu.A[0] != QUEUE, c.queued);
        if (c.queued) {
            EXPECT_EQ(fixture_ram_read16(QUEUE), (uint16_t)(0xE000 + ((c.draw_a >> 3) & 31) * 0x80));
        }
        EXPECT_EQ(fixture_ram_read32(HSCROLL), 0xFC00FEDDu) << "plain: plane B keeps its x";
    }
}

TEST(Zone3Act2Background, PhasesHandOverInTheFrameTheyEnd) {
    background(0, 0x200, 0);
    call(0x052224);
    EXPECT_EQ(fixture_ram_read16(BG_STATE), 4u);
    EXPECT_EQ(fixture_ram_read16(DRAW_A), 0xD0u) << "armed at 0xE0 below the top, first step made";
    EXPECT_EQ(fixture_ram_read16(DRAW_B), 14u);
    EXPECT_EQ(fixture_ram_read32(HSCROLL), 0xFC00FFE0u) << "band fill already running";

    background(4, 0x100, 0);
    call(0x052224);
    EXPECT_EQ(fixture_ram_read16(BG_STATE), 8u);
    background(4, 0x100, 3);
    call(0x052224);
    EXPECT_EQ(fixture_ram_read16(BG_STATE), 4u);
    EXPECT_EQ(fixture_ram_read16(DRAW_B), 2u);
    background(8, 0x100, 3);
    call(0x052224);
    EXPECT_EQ(fixture_ram_read16(BG_STATE), 8u);
    EXPECT_EQ(fixture_ram_read16(DRAW_B), 3u) << "the normal frame draws no progressive rows";
}

// ---- Exit scene for character 2 alone ----

constexpr uint32_t SCENE = 0xFFB128;    // slot 4
constexpr uint32_t CARRIER = 0xFFB172;  // slot 5, the first free one after it
constexpr uint32_t P1_STATUS = 0xFFB02A;
constexpr uint32_t P1_CONTROL = 0xFFB02E;
constexpr uint32_t P1_ANIM = 0xFFB020;
constexpr uint32_t CAMERA_Y = 0xFFEE7C;

void scene_frame(uint32_t code, uint16_t x, bool in_air) {
    fixture_ram_write32(SCENE, code);
    fixture_ram_write16(P1_X, x);
    fixture_ram_write8(P1_STATUS, in_air ? 0x02 : 0x00);
    g_cpu.A[0] = SCENE;
    call(code);
}

TEST(Zone3ExitScene, WaitsForPlayer1AtTheExitAndFreezesThePad) {
    struct Case {
        uint16_t x;
        bool in_air;
        bool starts;
        uint16_t x_after;
    };
    const Case cases[] = {
        {0x4A37, false, false, 0x4A37}, {0x4A38, false, true, 0x4A38}, {0x4A3F, false, true, 0x4A3F},
        {0x4A3F, true, false, 0x4A3F},  {0x4A40, true, true, 0x4A40},  {0x4A47, true, true, 0x4A40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "x 0x" << c.x << (c.in_air ? " in the air" : " standing"));
        begin();
        fixture_ram_write16(0xFFB018, 0x0300);
        fixture_ram_write16(0xFFF602, 0x1234);
        scene_frame(0x0522A0, c.x, c.in_air);
        EXPECT_EQ(fixture_ram_read32(SCENE), c.starts ? 0x052300u : 0x0522A0u);
        EXPECT_EQ(fixture_ram_read16(P1_X), c.x_after);
        EXPECT_EQ(fixture_ram_read16(0xFFB018), c.starts ? 0u : 0x0300u);
        EXPECT_EQ(fixture_ram_read16(0xFFF602), c.starts ? 0u : 0x1234u);
        EXPECT_EQ(fixture_ram_read8(0xFFF7CA), c.starts ? 0xFFu : 0u);
        EXPECT_EQ(fixture_ram_read16(0xFFFC22), c.starts ? 0x0EEEu : 0u);
        EXPECT_EQ(fixture_ram_read16(0xFFFC34), c.starts ? 0x0E80u : 0u);
    }
}

TEST(Zone3ExitScene, CarrierIsMadeWhenTheArtIsInAndPlayer1Stands) {
    begin();
    fixture_ram_write8(0xFFFF60, 1);
    scene_frame(0x052300, 0x4A38, false);
    EXPECT_EQ(fixture_ram_read32(SCENE), 0x052300u);
    fixture_ram_write8(0xFFFF60, 0);
    scene_frame(0x052300, 0x4A38, true);
    EXPECT_EQ(fixture_ram_read32(SCENE), 0x052300u);
    scene_frame(0x052300, 0x4A38, false);
    EXPECT_EQ(fixture_ram_read32(SCENE), 0x05234Au);
    EXPECT_EQ(fixture_ram_read16(SCENE + 0x3C), 0xB172u);
    EXPECT_EQ(fixture_ram_read16(SCENE + 0x10), 0x4A40u);
    EXPECT_EQ(fixture_ram_read32(CARRIER), 0x0458B4u);
    EXPECT_EQ(fixture_ram_read16(CARRIER + 0x48), 0xB128u);
    EXPECT_EQ(fixture_ram_read16(CARRIER + 0x10), 0x4A40u);
    EXPECT_EQ(fixture_ram_read16(CARRIER + 0x14), 0x0A38u);
}

TEST(Zone3ExitScene, CarrierCounterDrivesTheLiftAndTheHandOver) {
    struct Case {
        uint8_t counter, frame;
        uint16_t x;
        uint16_t x_after, y_after;
        uint8_t control;
        uint32_t code_after;
    };
    const Case cases[] = {
        {7, 3, 0x4A30, 0x4A30, 0x0A00, 0, 0x05234A},    {0x80, 3, 0x4A30, 0x4A30, 0x0A00, 0, 0x05234A},
        {8, 3, 0x4A30, 0x4A30, 0x0A00, 1, 0x05234A},    {9, 0, 0x4A30, 0x4A30, 0x0A00, 0, 0x05234A},
        {9, 1, 0x4A30, 0x4A30, 0x09FF, 0, 0x05234A},    {0x17, 3, 0x4A30, 0x4A31, 0x09FF, 0, 0x05234A},
        {0x10, 3, 0x4A50, 0x4A4F, 0x09FF, 0, 0x05234A}, {0x10, 3, 0x4A40, 0x4A40, 0x09FF, 0, 0x05234A},
        {0x18, 3, 0x4A30, 0x4A30, 0x0000, 3, 0x0523CA}, {0x7F, 0, 0x4A30, 0x4A30, 0x0000, 3, 0x0523CA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "counter 0x" << (int)c.counter << " frame " << (int)c.frame);
        begin();
        fixture_ram_write16(SCENE + 0x10, 0x4A40);
        fixture_ram_write16(SCENE + 0x3C, 0xB172);
        fixture_ram_write8(CARRIER + 0x46, c.counter);
        fixture_ram_write8(0xFFFE05, c.frame);
        fixture_ram_write16(P1_Y, 0x0A00);
        fixture_ram_write8(P1_ANIM, 7);
        scene_frame(0x05234A, c.x, false);
        EXPECT_EQ(fixture_ram_read16(P1_X), c.x_after);
        EXPECT_EQ(fixture_ram_read16(P1_Y), c.y_after);
        EXPECT_EQ(fixture_ram_read8(P1_CONTROL), c.control);
        EXPECT_EQ(fixture_ram_read32(SCENE), c.code_after);
        EXPECT_EQ(fixture_ram_read8(P1_ANIM), c.control == 1 ? 2u : c.control == 3 ? 0u : 7u);
        EXPECT_EQ(fixture_ram_read8(P1_STATUS), c.control == 1 ? 0x04u : 0u);
        EXPECT_EQ(fixture_ram_read8(0xFFEE0A), c.control == 3 ? 0xFFu : 0u);
    }
}

TEST(Zone3ExitScene, ViewMovesUpAndTheLevelGoesToZone5BelowY0x780) {
    begin();
    fixture_ram_write16(0xFFFE10, 0x0301);
    fixture_ram_write16(CAMERA_Y, 0x0790);
    scene_frame(0x0523CA, 0x4A40, false);
    EXPECT_EQ(fixture_ram_read16(CAMERA_Y), 0x0780u);
    EXPECT_EQ(fixture_ram_read16(0xFFFE10), 0x0301u);
    fixture_ram_write16(CAMERA_Y, 0x078F);
    scene_frame(0x0523CA, 0x4A40, false);
    EXPECT_EQ(fixture_ram_read16(CAMERA_Y), 0x077Fu);
    EXPECT_EQ(fixture_ram_read16(0xFFFE10), 0x0500u);
    EXPECT_EQ(fixture_ram_read16(0xFFFE02), 1u);
}

}  // namespace
