// Zone 3 act 1 foreground events: the terrain removal the mid-act boss requests (the
// blocks emptied in the chunk, the blank cells queued for plane A, the request consumed),
// the emptiness count over chunks 100-102 of foreground row 6, the redraw request that
// takes the whole frame, and the queue that refuses entries it has no room for.
#include "core/voskodemu.h"
#include "game/scroll/tile_queue_room.h"
#include "game/system/ram.h"
#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t REMOVAL_X = 0xFFEED2;
constexpr uint32_t REMOVAL_Y = 0xFFEED4;
constexpr uint32_t EMPTY_PAIRS = 0xFFEED6;
constexpr uint32_t REDRAW_NOW = 0xFFEED8;
constexpr uint32_t ROW_MASK = 0xFFEEAE;
constexpr uint32_t QUEUE = 0xFFF100;
constexpr uint32_t QUEUE_END = 0xFFF580;
constexpr uint8_t HIT_CHUNK = 5;
constexpr uint16_t SOLID = 0x1234;

constexpr uint32_t chunk(uint32_t id) { return 0xFF0000 + 0x80 * id; }
constexpr uint32_t block(uint32_t id, uint32_t row, uint32_t col) { return chunk(id) + 0x10 * row + 2 * col; }

// Foreground row 0 starts with the chunk a request at small x, y hits, filled solid;
// row 6 holds chunks 1, 2 and 3 (empty) at columns 100-102.
void level(uint16_t x, uint16_t y) {
    begin();
    fixture_ram_write16(ROW_MASK, 0x007C);
    fixture_ram_write8(fg_row(0), HIT_CHUNK);
    for (uint32_t r = 0; r < 8; r++)
        for (uint32_t c = 0; c < 8; c++) fixture_ram_write16(block(HIT_CHUNK, r, c), SOLID);
    for (uint32_t n = 0; n < 3; n++) fixture_ram_write8(fg_row(6) + 100 + n, (uint8_t)(1 + n));
    for (uint32_t a = QUEUE; a < QUEUE + 0x40; a += 2) fixture_ram_write16(a, 0xAAAA);
    fixture_ram_write16(REMOVAL_X, x);
    fixture_ram_write16(REMOVAL_Y, y);
    fixture_ram_write16(EMPTY_PAIRS, 0x55);
}

// Where the plane A update alone leaves the queue on this level.
uint32_t idle_queue_end() {
    level(0, 0);
    call(0x051B9C);
    return g_cpu.A[0];
}

TEST(Zone3Removal, EmptiesTheTwoByTwoBlocksAndQueuesTheBlankCells) {
    const uint32_t idle = idle_queue_end();
    level(100, 40);
    call(0x051B9C);
    for (uint32_t r = 0; r < 8; r++)
        for (uint32_t c = 0; c < 8; c++) {
            bool hit = (r == 2 || r == 3) && (c == 6 || c == 7);
            EXPECT_EQ(fixture_ram_read16(block(HIT_CHUNK, r, c)), hit ? 0 : SOLID) << "block " << r << "," << c;
        }
    EXPECT_EQ(fixture_ram_read32(REMOVAL_X), 0u);
    // v = (25 & 0x78) + (640 & 0xE00) + 0xC000; the second entry 0x100 (two cell rows) below.
    const uint16_t heads[2] = {0xC218, 0xC318};
    for (uint32_t e = 0; e < 2; e++) {
        uint32_t at = idle + 20 * e;
        EXPECT_EQ(fixture_ram_read16(at), heads[e]);
        EXPECT_EQ(fixture_ram_read16(at + 2), 1u);
        for (uint32_t l = 0; l < 4; l++) EXPECT_EQ(fixture_ram_read32(at + 4 + 4 * l), 0u);
    }
    EXPECT_EQ(g_cpu.A[0], idle + 40);
    EXPECT_EQ(fixture_ram_read16(idle + 40), 0u);
    EXPECT_EQ(g_cpu.D[7], 0xC000u);
    EXPECT_EQ(g_cpu.A[3], 0xFF8008u);
    EXPECT_EQ(g_cpu.A[2], 0xFF9000u);
}

TEST(Zone3Removal, RequestAtTheOriginIsNoRequest) {
    const uint32_t idle = idle_queue_end();
    level(0, 0);
    call(0x051B9C);
    EXPECT_EQ(g_cpu.A[0], idle);
    EXPECT_EQ(fixture_ram_read16(block(HIT_CHUNK, 0, 0)), SOLID);
    EXPECT_EQ(fixture_ram_read16(EMPTY_PAIRS), 0x55u);
}

TEST(Zone3Removal, RedrawRequestTakesTheFrameAndTheRemovalWaits) {
    level(100, 40);
    fixture_ram_write16(REDRAW_NOW, 1);
    call(0x051B9C);
    EXPECT_EQ(fixture_ram_read16(REDRAW_NOW), 0u);
    EXPECT_EQ(fixture_ram_read16(REMOVAL_X), 100u);
    EXPECT_EQ(fixture_ram_read16(REMOVAL_Y), 40u);
    EXPECT_EQ(fixture_ram_read16(block(HIT_CHUNK, 2, 6)), SOLID);
    // The next frame serves it.
    g_cpu.A[0] = QUEUE;
    call(0x051B9C);
    EXPECT_EQ(fixture_ram_read16(block(HIT_CHUNK, 2, 6)), 0u);
    EXPECT_EQ(fixture_ram_read32(REMOVAL_X), 0u);
}

// Emptiness of block rows 0, 2, 4, 6 of chunks 1-3 (columns 100-102 of row 6), counted
// from the top until the first pair with a solid block.
TEST(Zone3Removal, CountsLeadingEmptyPairsOfTheArea) {
    struct Case {
        int chunk;  // 0 = none solid
        uint32_t row, col;
        uint16_t expected;
    };
    const Case cases[] = {
        {0, 0, 0, 0x80}, {2, 0, 0, 0}, {1, 0, 7, 0}, {3, 2, 3, 0x20},
        {3, 4, 0, 0x40}, {2, 6, 5, 0x60}, {1, 1, 0, 0x80}, {2, 7, 7, 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chunk " << c.chunk << " row " << c.row << " col " << c.col);
        level(100, 40);
        if (c.chunk) fixture_ram_write16(block((uint32_t)c.chunk, c.row, c.col), 0x0001);
        call(0x051B9C);
        EXPECT_EQ(fixture_ram_read16(EMPTY_PAIRS), c.expected);
    }
}

TEST(Zone3Removal, FullQueueRefusesTheBlankCellsButTheTerrainStillGoes) {
    level(100, 40);
    g_tile_queue_refusals = 0;
    const uint32_t near_end = QUEUE_END - 20;
    for (uint32_t a = near_end; a < QUEUE_END + 8; a += 2) fixture_ram_write16(a, 0xAAAA);
    g_cpu.A[0] = near_end;
    call(0x051BAA);
    EXPECT_EQ(g_tile_queue_refusals, 1u);
    EXPECT_EQ(g_cpu.A[0], near_end);
    EXPECT_EQ(fixture_ram_read16(near_end), 0u);
    for (uint32_t a = near_end + 2; a < QUEUE_END + 8; a += 2) EXPECT_EQ(fixture_ram_read16(a), 0xAAAAu);
    EXPECT_EQ(fixture_ram_read16(block(HIT_CHUNK, 3, 7)), 0u);
    EXPECT_EQ(fixture_ram_read16(EMPTY_PAIRS), 0x80u);
    g_tile_queue_refusals = 0;
}

// ---- Background scrolling ----

constexpr uint32_t PLANE_A_X = 0xFFEE80;
constexpr uint32_t PLANE_A_Y = 0xFFEE84;
constexpr uint32_t PLANE_B_X = 0xFFEE8C;
constexpr uint32_t PLANE_B_Y = 0xFFEE90;
constexpr uint32_t SHAKE_OFFSET = 0xFFEECE;
constexpr uint32_t LIFT = 0xFFEEDA;
constexpr uint32_t ART_X = 0xFFEEE2;
constexpr uint32_t SCROLL_TABLE = 0xFFA800;
constexpr uint32_t CAMERA_Y = 0xFFEE7C;
constexpr uint32_t CAMERA_MIN_Y = 0xFFEE18;
constexpr uint32_t BG_STATE = 0xFFEEC2;

TEST(Zone3Background, OpenModeYIsThirteenOver128OfTheShakeFreeY) {
    struct Case {
        uint16_t y, shake, expected;
    };
    const Case cases[] = {
        {128, 0, 13}, {127, 0, 12}, {132, 4, 17}, {0, 0, 0}, {0xFFFF, 0, 0xFFFF}, {0x8000, 0, 0xF300},
        {0x7FFF, 0, 0x0CFF}, {2, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " shake " << c.shake);
        begin();
        fixture_ram_write16(PLANE_A_Y, c.y);
        fixture_ram_write16(SHAKE_OFFSET, c.shake);
        call(0x051F34);
        EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), c.expected);
    }
}

TEST(Zone3Background, OpenModeBandsAreFractionsOfPlaneAX) {
    struct Case {
        uint16_t x;
        uint16_t bands[5];
        uint16_t plane_b_x, art_x;
    };
    const Case cases[] = {
        {100, {3, 12, 25, 43, 50}, 43, 31},
        {0, {0, 0, 0, 0, 0}, 0, 0},
        {0xFFFF, {0x07FF, 0x1FFF, 0x3FFF, 0x6FFF, 0x7FFF}, 0x6FFF, 0x4FFF},
        {0x8000, {0x0400, 0x1000, 0x2000, 0x3800, 0x4000}, 0x3800, 0x2800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x);
        begin();
        fixture_ram_write16(PLANE_A_X, c.x);
        call(0x051F34);
        for (uint32_t n = 0; n < 5; n++) EXPECT_EQ(fixture_ram_read16(SCROLL_TABLE + 2 * n), c.bands[n]) << "band " << n;
        EXPECT_EQ(fixture_ram_read16(PLANE_B_X), c.plane_b_x);
        EXPECT_EQ(fixture_ram_read16(ART_X), c.art_x);
        EXPECT_EQ(fixture_ram_read16(SCROLL_TABLE + 10), 0u) << "nothing past the five bands";
    }
}

TEST(Zone3Background, LinkedModeFollowsPlaneAWithTheLiftAndAdvancesAt0x1E0) {
    struct Case {
        uint16_t previous_b_y, lift, state_after;
    };
    const Case cases[] = {{0x1E0, 0, 4}, {0x1DF, 0, 0}, {0xFFFF, 0x10, 4}, {0, 0x10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "previous y 0x" << std::hex << c.previous_b_y);
        begin();
        fixture_ram_write16(PLANE_A_X, 0x3000);
        fixture_ram_write16(PLANE_A_Y, 0x200);
        fixture_ram_write16(PLANE_B_Y, c.previous_b_y);
        fixture_ram_write16(LIFT, c.lift);
        fixture_ram_write16(LIFT + 2, 0xFFFF);
        call(0x051FA4);
        EXPECT_EQ(fixture_ram_read16(BG_STATE), c.state_after);
        EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x80u);
        EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), 0x100u + c.lift);
    }
    begin();
    fixture_ram_write16(PLANE_A_X, 0x100);
    fixture_ram_write16(PLANE_A_Y, 0x80);
    call(0x051FB0);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0xD180u) << "16-bit wrap";
    EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), 0xFF80u);
}

TEST(Zone3Background, TopLimitMovesDownTowardTheGoalButNotPastTheCamera) {
    struct Case {
        uint16_t camera_y, min_y, expected;
    };
    const Case cases[] = {
        {0x100, 0x80, 0x100}, {0x300, 0x80, 0x1C0}, {0x300, 0x1C0, 0x1C0}, {0x300, 0x200, 0x200},
        {0x1C0, 0x80, 0x1C0}, {0x100, 0x100, 0x100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "camera 0x" << c.camera_y << " min 0x" << c.min_y);
        begin();
        fixture_ram_write16(CAMERA_Y, c.camera_y);
        fixture_ram_write16(CAMERA_MIN_Y, c.min_y);
        g_cpu.D[0] = 0x1C0;
        call(0x0520E8);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_Y), c.expected);
    }
}

// ---- Background states ----

// The fixture's level with the ROM data these states read poked in before the machine
// reset maps the image: the open-mode band heights (a zero height would never end the
// band walk) and the linked piece's palette line.
void begin_with_rom() {
    fixture_rom_reset(ROM_SIZE);
    for (uint32_t n = 0; n < 5; n++) fixture_rom_poke16(0x0520FE + 2 * n, 0x100);
    for (uint32_t n = 0; n < 16; n++) fixture_rom_poke16(0x06E370 + 2 * n, (uint16_t)(0x0E00 + n));
    fixture_reset();
    layout_pointers(LAYOUT, [](uint32_t a, uint16_t v) { fixture_ram_write16(a, v); });
    background_registers();
}

constexpr uint32_t CAMERA_X = 0xFFEE78;
constexpr uint32_t TRIGGER_B = 0xFFEEC6;
constexpr uint32_t DRAW_A = 0xFFEEC8;
constexpr uint32_t DRAW_B = 0xFFEECA;
constexpr uint32_t BG_COLLISION = 0xFFF664;
constexpr uint32_t WALL_FLAG = 0xFFF74F;
constexpr uint32_t P1_Y = 0xFFB014;
constexpr uint32_t P2_Y = 0xFFB05E;
constexpr uint32_t FIRST_FREE_SLOT = 0xFFB128;

// A background call of the frame routine on the fixture's layout, with the level start's
// masks and row lengths of 0x80 (the fixture's rows lie 0x80 bytes apart).
void background_frame(uint16_t state) {
    fixture_ram_write16(0xFFEEAA, 0x0FFF);
    fixture_ram_write16(0xFFEEAC, 0x0FF0);
    fixture_ram_write16(ROW_MASK, 0x007C);
    fixture_ram_write16(0xFF8000, 0x80);
    fixture_ram_write16(0xFF8002, 0x80);
    fixture_ram_write16(BG_STATE, state);
    background_registers();
    call(0x051C86);
}

TEST(Zone3States, OpenModeUntilX0x3000ThenLinkedWithTheOptionalLiftBy0x700) {
    struct Case {
        uint16_t camera_x, camera_y, previous_b_y;
        uint16_t state;
        bool shifted;
    };
    const Case cases[] = {
        {0x2FFF, 0x600, 0, 0, false},  {0x3000, 0x54B, 0, 4, false}, {0x3000, 0x54C, 0, 4, true},
        {0x3400, 0x200, 0x1E0, 8, false}, {0x3000, 0x600, 0x1DF, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "camera 0x" << c.camera_x << ",0x" << c.camera_y);
        begin_with_rom();
        fixture_ram_write16(CAMERA_X, c.camera_x);
        fixture_ram_write16(CAMERA_Y, c.camera_y);
        fixture_ram_write16(PLANE_A_X, c.camera_x);
        fixture_ram_write16(PLANE_A_Y, c.camera_y);
        fixture_ram_write16(P1_Y, 0x0800);
        fixture_ram_write16(P2_Y, 0x0810);
        fixture_ram_write16(PLANE_B_Y, c.previous_b_y);
        background_frame(0);
        EXPECT_EQ(fixture_ram_read16(BG_STATE), c.state);
        const uint16_t lift = c.shifted ? 0x700 : 0;
        EXPECT_EQ(fixture_ram_read16(CAMERA_Y), (uint16_t)(c.camera_y - lift));
        EXPECT_EQ(fixture_ram_read16(P1_Y), (uint16_t)(0x0800 - lift));
        EXPECT_EQ(fixture_ram_read16(P2_Y), (uint16_t)(0x0810 - lift));
        const bool linked = c.state != 0;
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_Y), linked ? 0x1C0u : 0u);
        EXPECT_EQ(fixture_ram_read8(WALL_FLAG), linked ? 0x80u : 0u);
        EXPECT_EQ(fixture_ram_read16(PALETTE_LINE_1 + 30), linked ? 0x0E0Fu : 0u);
        if (linked) {
            EXPECT_EQ(fixture_ram_read16(PLANE_B_X), (uint16_t)(c.camera_x - 0x2F80));
            EXPECT_EQ(fixture_ram_read32(0xFFE000), (uint32_t)(uint16_t)-c.camera_x << 16 |
                                                        (uint16_t)-(uint16_t)(c.camera_x - 0x2F80));
        } else {
            EXPECT_EQ(fixture_ram_read16(PLANE_B_X), (uint16_t)(c.camera_x * 7 / 16));
        }
    }
}

TEST(Zone3States, TriggerInState12RunsTheFirstRowStepInTheSameFrame) {
    begin_with_rom();
    fixture_ram_write16(CAMERA_Y, 0x300);
    fixture_ram_write16(TRIGGER_B, 0xFF00);
    background_frame(12);
    EXPECT_EQ(fixture_ram_read16(TRIGGER_B), 0u);
    EXPECT_EQ(fixture_ram_read16(BG_STATE), 16u);
    EXPECT_EQ(fixture_ram_read16(DRAW_A), 0x2E0u);
    EXPECT_EQ(fixture_ram_read16(DRAW_B), 14u);
    EXPECT_EQ(fixture_ram_read16(0xFFF100), 0xCF00u) << "row 0x2F0 (cell row 30) queued for plane A";
    EXPECT_EQ(g_cpu.D[7], 0xE000u);
    // Without the trigger state 12 stays and the plane offsets follow.
    begin_with_rom();
    fixture_ram_write16(CAMERA_Y, 0x300);
    background_frame(12);
    EXPECT_EQ(fixture_ram_read16(BG_STATE), 12u);
}

TEST(Zone3States, MergeCopiesThePieceShiftsBy0x1C0AndCreatesTheObject) {
    begin_with_rom();
    for (uint32_t r = 0; r < 10; r++)
        for (uint32_t c = 0; c < 10; c++) fixture_ram_write8(bg_row(r) + c, (uint8_t)(0x10 * r + c));
    fixture_ram_write16(PLANE_A_Y, 0x100);
    fixture_ram_write16(CAMERA_Y, 0x100);
    fixture_ram_write16(P1_Y, 0x180);
    fixture_ram_write16(P2_Y, 0x190);
    fixture_ram_write8(BG_COLLISION, 0xFF);
    fixture_ram_write16(LIFT, 0x1C0);
    fixture_ram_write16(LIFT + 2, 0x8000);
    fixture_ram_write16(DRAW_A, 0x200);
    fixture_ram_write16(DRAW_B, 0);
    background_frame(16);
    int copied = 0;
    for (uint32_t r = 0; r < 17; r++)
        for (uint32_t c = 0; c < 128; c++) {
            uint8_t v = fixture_ram_read8(fg_row(r) + c);
            bool inside = r >= 5 && r <= 10 && c >= 99 && c <= 103;
            if (inside) {
                EXPECT_EQ(v, 0x10 * (r - 2) + (c - 95)) << "row " << r << " col " << c;
                copied++;
            } else if (!(r == 6 && c >= 100 && c <= 102)) {
                EXPECT_EQ(v, 0) << "row " << r << " col " << c;
            }
        }
    EXPECT_EQ(copied, 30);
    EXPECT_EQ(fixture_ram_read8(BG_COLLISION), 0u);
    EXPECT_EQ(fixture_ram_read16(LIFT), 0u);
    EXPECT_EQ(fixture_ram_read16(LIFT + 2), 0x8000u) << "the fraction is left";
    EXPECT_EQ(fixture_ram_read16(CAMERA_Y), 0x2C0u);
    EXPECT_EQ(fixture_ram_read16(PLANE_A_Y), 0x2C0u);
    EXPECT_EQ(fixture_ram_read16(P1_Y), 0x340u);
    EXPECT_EQ(fixture_ram_read16(P2_Y), 0x350u);
    // State 20's first step ran in the same frame: 0xE0 below the rounded top, one up.
    EXPECT_EQ(fixture_ram_read16(BG_STATE), 20u);
    EXPECT_EQ(fixture_ram_read16(DRAW_A), (uint16_t)(((0x2C0 + 0xE0) & 0x0FF0) - 0x10));
    EXPECT_EQ(fixture_ram_read16(DRAW_B), 14u);
    EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_Y), 0x2C0u) << "goal 0x380, held at the camera";
    EXPECT_EQ(g_cpu.A[3] & 0xFFFFFF, 0xFF800Au);
    EXPECT_EQ(g_cpu.D[7], 0xE000u);
}

TEST(Zone3States, EndOfTheRedrawCreatesTheObjectWhenASlotIsFree) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "no free slot" : "free slot");
        begin_with_rom();
        if (full)
            for (uint32_t n = 0; n < 90; n++) fixture_ram_write32(FIRST_FREE_SLOT + 0x4A * n, 0x000100);
        fixture_ram_write16(PLANE_A_Y, 0x100);
        fixture_ram_write16(CAMERA_Y, 0x100);
        fixture_ram_write16(DRAW_A, 0x800);
        fixture_ram_write16(DRAW_B, 0);
        background_frame(20);
        EXPECT_EQ(fixture_ram_read16(BG_STATE), 24u);
        EXPECT_EQ(fixture_ram_read32(FIRST_FREE_SLOT), full ? 0x000100u : 0x0837B2u);
        EXPECT_EQ(fixture_ram_read16(FIRST_FREE_SLOT + 0x10), full ? 0u : 0x32C0u);
        EXPECT_EQ(g_cpu.A[3] & 0xFFFFFF, 0xFF800Au);
    }
}

// The init draws plane B whole and fills the h-scroll from the bands: the top band covers
// the screen, so every line gets -plane_a_x and the slowest band's -x/32.
TEST(Zone3States, InitFillsTheHScrollFromTheBands) {
    begin_with_rom();
    fixture_ram_write16(0xFFEEAA, 0x0FFF);
    fixture_ram_write16(0xFFEEAC, 0x0FF0);
    fixture_ram_write16(ROW_MASK, 0x007C);
    fixture_ram_write16(PLANE_A_X, 0x400);
    call(0x051C6C);
    EXPECT_EQ(fixture_ram_read16(SCROLL_TABLE), 0x20u);
    EXPECT_EQ(fixture_ram_read32(0xFFE000), 0xFC00FFE0u);
    EXPECT_EQ(fixture_ram_read32(0xFFE000 + 4 * 223), 0xFC00FFE0u);
    EXPECT_EQ(g_cpu.D[7], 0xE000u);
}

TEST(Zone3States, State24KeepsTheLinkedFrameWithoutTheTrigger) {
    begin_with_rom();
    fixture_ram_write16(PLANE_A_X, 0x3100);
    fixture_ram_write16(PLANE_A_Y, 0x300);
    for (int n = 0; n < 3; n++) {
        background_frame(24);
        EXPECT_EQ(fixture_ram_read16(BG_STATE), 24u);
        EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x180u);
        EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), 0x200u);
    }
}

// ---- The switch to act 2 ----

constexpr uint32_t ZONE_ACT = 0xFFFE10;
constexpr uint32_t LEVEL_OBJECT = 0xFFB128;   // slot 4
constexpr uint32_t SCREEN_OBJECT = 0xFFB172;  // slot 5

// An act 1 scene in state 24, and the registers of the background call marked so that the
// test sees them come back.
void switch_scene(uint16_t player_mode, uint16_t trigger) {
    begin_with_rom();
    fixture_ram_write16(ZONE_ACT, 0x0300);
    fixture_ram_write16(0xFFFF08, player_mode);
    fixture_ram_write16(TRIGGER_B, trigger);
    for (uint32_t a : {0xFFEE33u, 0xFFF76Cu, 0xFFF710u, 0xFFF7AAu, 0xFFFF97u}) fixture_ram_write8(a, 0xFF);
    fixture_ram_write8(WALL_FLAG, 0x85);
    fixture_ram_write16(0xFFB010, 0x3400);
    fixture_ram_write16(0xFFB012, 0x1234);
    fixture_ram_write16(P1_Y, 0x0300);
    fixture_ram_write16(0xFFB05A, 0x3410);
    fixture_ram_write16(P2_Y, 0x0310);
    fixture_ram_write16(CAMERA_X, 0x3380);
    fixture_ram_write16(CAMERA_Y, 0x0280);
    fixture_ram_write16(PLANE_A_X, 0x3380);
    fixture_ram_write16(PLANE_A_Y, 0x0280);
    fixture_ram_write16(0xFFEE14, 0x3000);
    fixture_ram_write16(0xFFEE16, 0x3600);
    fixture_ram_write16(CAMERA_MIN_Y, 0x01C0);
    fixture_ram_write16(0xFFEE1A, 0x0400);
    fixture_ram_write16(0xFFEE12, 0x0123);
    fixture_ram_write32(LEVEL_OBJECT, 0x012345);
    fixture_ram_write8(LEVEL_OBJECT + 4, 0x04);
    fixture_ram_write16(LEVEL_OBJECT + 0x10, 0x3500);
    fixture_ram_write16(LEVEL_OBJECT + 0x14, 0x0200);
    fixture_ram_write32(SCREEN_OBJECT, 0x012345);
    fixture_ram_write8(SCREEN_OBJECT + 4, 0x00);
    fixture_ram_write16(SCREEN_OBJECT + 0x10, 0x0120);
    fixture_ram_write16(SCREEN_OBJECT + 0x14, 0x00F0);
    g_voskodemu.vdp.state.hint = 0;
}

TEST(Zone3ActSwitch, SwitchesToAct2AndMovesEverythingByTheActOffset) {
    switch_scene(0, 0xFF00);
    background_frame(24);
    EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0301u);
    EXPECT_EQ(fixture_ram_read16(TRIGGER_B), 0u);
    for (uint32_t a : {0xFFEE33u, 0xFFF76Cu, 0xFFF710u, 0xFFF7AAu, 0xFFFF97u}) EXPECT_EQ(fixture_ram_read8(a), 0u) << std::hex << a;
    EXPECT_EQ(fixture_ram_read8(WALL_FLAG), 0x05u);
    EXPECT_EQ(fixture_ram_read16(0xFFB010), 0x0400u);
    EXPECT_EQ(fixture_ram_read16(0xFFB012), 0x1234u) << "fraction kept";
    EXPECT_EQ(fixture_ram_read16(P1_Y), 0x0500u);
    EXPECT_EQ(fixture_ram_read16(0xFFB05A), 0x0410u);
    EXPECT_EQ(fixture_ram_read16(P2_Y), 0x0510u);
    EXPECT_EQ(fixture_ram_read16(LEVEL_OBJECT + 0x10), 0x0500u);
    EXPECT_EQ(fixture_ram_read16(LEVEL_OBJECT + 0x14), 0x0400u);
    EXPECT_EQ(fixture_ram_read16(SCREEN_OBJECT + 0x10), 0x0120u) << "screen-fixed object stays";
    EXPECT_EQ(fixture_ram_read16(SCREEN_OBJECT + 0x14), 0x00F0u);
    EXPECT_EQ(fixture_ram_read16(CAMERA_X), 0x0380u);
    EXPECT_EQ(fixture_ram_read16(CAMERA_Y), 0x0480u);
    EXPECT_EQ(fixture_ram_read16(PLANE_A_X), 0x0380u);
    EXPECT_EQ(fixture_ram_read16(PLANE_A_Y), 0x0480u);
    EXPECT_EQ(fixture_ram_read16(0xFFEE14), 0x0000u);
    EXPECT_EQ(fixture_ram_read16(0xFFEE16), 0x0600u);
    EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_Y), 0x03C0u);
    EXPECT_EQ(fixture_ram_read16(0xFFEE1A), 0x0600u);
    EXPECT_EQ(fixture_ram_read16(0xFFEE12), 0x0600u) << "target follows the shifted bottom";
    EXPECT_EQ(fixture_ram_read16(DRAW_A), 0x02F0u);
    EXPECT_EQ(fixture_ram_read16(DRAW_B), 15u);
    EXPECT_EQ(fixture_ram_read16(BG_STATE), 0u);
    // The frame's last step is the linked-mode frame from the shifted plane A, with the
    // registers the switch saved.
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X), (uint16_t)(0x0380 - 0x2F80));
    EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), 0x0380u);
    EXPECT_EQ(g_cpu.D[7], 0xE000u);
    EXPECT_EQ(g_cpu.A[2], 0xFF9000u);
    EXPECT_EQ(g_cpu.A[3], 0xFF800Au);
    EXPECT_EQ(g_voskodemu.vdp.state.hint, 1u);
}

TEST(Zone3ActSwitch, Character2AloneLeavesTheInterruptRegisterAndNoTriggerNoSwitch) {
    for (uint16_t mode : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "player mode " << mode);
        switch_scene(mode, 0xFF00);
        background_frame(24);
        EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0301u);
        EXPECT_EQ(g_voskodemu.vdp.state.hint, mode == 3 ? 0u : 1u);
    }
    switch_scene(0, 0);
    background_frame(24);
    EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0300u);
    EXPECT_EQ(fixture_ram_read16(BG_STATE), 24u);
    EXPECT_EQ(fixture_ram_read16(CAMERA_X), 0x3380u);
    EXPECT_EQ(g_voskodemu.vdp.state.hint, 0u);
}

// ---- The lift object ----

constexpr uint32_t LIFT_SLOT = 0xFFB128;
constexpr uint32_t LIFT_SPEED = 0xFFEEDE;

void lift_frame(uint8_t routine, uint32_t position, uint32_t speed, uint16_t trigger = 0) {
    begin_with_rom();
    fixture_ram_write16(0xFF8000, 0x80);
    fixture_ram_write16(0xFF8002, 0x80);
    fixture_ram_write32(LIFT_SLOT, 0x051FCE);
    fixture_ram_write8(LIFT_SLOT + 5, routine);
    fixture_ram_write32(LIFT, position);
    fixture_ram_write32(LIFT_SPEED, speed);
    fixture_ram_write16(TRIGGER_B, trigger);
    fixture_ram_write16(BG_STATE, 8);
    g_cpu.A[0] = LIFT_SLOT;
    call(0x051FCE);
}

TEST(Zone3Lift, PhasesMoveTheLiftAndAdvanceAtTheirEdges) {
    struct Case {
        uint8_t routine;
        uint32_t position, speed;
        uint16_t trigger;
        uint8_t routine_after;
        uint32_t position_after, speed_after;
    };
    const Case cases[] = {
        {4, 0x01000000, 0x3FE00, 0, 4, 0x01040000, 0x40000},
        {4, 0x01000000, 0x40000, 0, 4, 0x01040000, 0x40000},
        {4, 0x01000000, 0, 0, 4, 0x01000200, 0x200},
        {4, 0x02FE0000, 0x40000, 0xFF00, 8, 0x03020000, 0x40000},    // coasting in the same frame
        {8, 0x02FE0000, 0x40000, 0, 8, 0x03020000, 0x40000},
        {8, 0x03010000, 0x40000, 0, 12, 0x0304FC00, 0x3FC00},        // braking in the same frame
        {12, 0x01000000, 0x10400, 0, 12, 0x01010000, 0x10000},
        {12, 0x01100000, 0x10000, 0, 16, 0x01110000, 0x10000},
        {16, 0x03FF0000, 0x10000, 0, 16, 0x04000000, 0x10000},
        {20, 0x01BF0000, 0x10000, 0, 20, 0x01C00000, 0x10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "routine " << (int)c.routine << " position 0x" << c.position);
        lift_frame(c.routine, c.position, c.speed, c.trigger);
        EXPECT_EQ(fixture_ram_read8(LIFT_SLOT + 5), c.routine_after);
        EXPECT_EQ(fixture_ram_read32(LIFT), c.position_after);
        EXPECT_EQ(fixture_ram_read32(LIFT_SPEED), c.speed_after);
        EXPECT_EQ(fixture_ram_read16(TRIGGER_B), 0u);
    }
}

TEST(Zone3Lift, FirstFrameCopiesTheChunksOfBothLayouts) {
    begin_with_rom();
    fixture_ram_write16(0xFF8000, 0x80);
    fixture_ram_write16(0xFF8002, 0x80);
    fixture_ram_write8(fg_row(5) + 0x63, 0x42);
    fixture_ram_write8(bg_row(0) + 4, 0x37);
    fixture_ram_write32(LIFT_SLOT, 0x051FCE);
    g_cpu.A[0] = LIFT_SLOT;
    call(0x051FCE);
    EXPECT_EQ(fixture_ram_read8(fg_row(4) + 0x63), 0x42u);
    EXPECT_EQ(fixture_ram_read8(bg_row(1) + 4), 0x37u);
    EXPECT_EQ(fixture_ram_read8(bg_row(2) + 4), 0x37u);
    EXPECT_EQ(fixture_ram_read8(bg_row(3) + 4), 0u);
    EXPECT_EQ(fixture_ram_read8(LIFT_SLOT + 5), 4u);
    EXPECT_EQ(fixture_ram_read32(LIFT), 0x200u) << "routine 4 ran in the same frame";
}

TEST(Zone3Lift, AtTheMultipleOf256TheLiftDropsAndCollisionGoesOn) {
    lift_frame(0, 0, 0);  // layout and slot in place
    for (uint32_t r = 0; r < 8; r++) fixture_ram_write8(fg_row(r) + 0x67, 0x55);
    fixture_ram_write8(LIFT_SLOT + 5, 16);
    fixture_ram_write32(LIFT, 0x0402ABCD);
    fixture_ram_write32(LIFT_SPEED, 0x10000);
    fixture_ram_write16(BG_STATE, 8);
    call(0x051FCE);
    EXPECT_EQ(fixture_ram_read32(LIFT), 0x0003ABCDu) << "0x002 kept with its fraction, then routine 20 moved it";
    EXPECT_EQ(fixture_ram_read16(0xFFEE12), 0x1000u);
    EXPECT_EQ(fixture_ram_read8(BG_COLLISION), 0xFFu);
    EXPECT_EQ(fixture_ram_read16(BG_STATE), 12u);
    for (uint32_t r = 0; r < 8; r++) EXPECT_EQ(fixture_ram_read8(fg_row(r) + 0x67), r < 7 ? 0u : 0x55u) << "row " << r;
    EXPECT_EQ(fixture_ram_read8(LIFT_SLOT + 5), 20u);
}

TEST(Zone3Lift, ReachingTheTopSignalsTheBackgroundAndDeletesTheObject) {
    lift_frame(20, 0x01C00000, 0x10000, 0x0012);
    EXPECT_EQ(fixture_ram_read16(TRIGGER_B), 0xFF12u) << "only the high byte";
    EXPECT_EQ(fixture_ram_read32(LIFT_SLOT), 0u);
    EXPECT_EQ(fixture_ram_read32(LIFT), 0x01C00000u);
}

}  // namespace
