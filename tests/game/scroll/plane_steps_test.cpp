// The level's plane steps with the zone plane routine table pointing at the engine's own
// plain plane updates: the drawing context each routine gets, the act's entries, what the
// set-up clears and keeps, the queue reaching VRAM in the level's vertical blank, plane
// A's jolt, and the camera handler step. Computed targets that name no routine are
// dispatch misses the step survives.
#include <gtest/gtest.h>

#include "runtime/dispatch.h"
#include "tests/game/scroll/level_picture.h"

using namespace lp;

namespace {

constexpr uint32_t PLANE_SETUP = 0x04E35C;
constexpr uint32_t PLANE_STEP = 0x04E408;
constexpr uint32_t CAMERA_HANDLER_STEP = 0x04F33C;
constexpr uint32_t JOLT = 0x04F40C;
constexpr uint32_t LEVEL_VBLANK = 0x00088C;
constexpr uint32_t PLAIN_A = 0x04ED90;
constexpr uint32_t PLAIN_B = 0x04EDB4;
constexpr uint32_t NO_ROUTINE = 0x04F34E;   // table data: nothing is translated there

int8_t jolt_offset(uint32_t i) { return (int8_t)(i * 7 - 60); }

// The image: zone `zone`'s eight routine longs, and the jolt offsets.
void build_image(uint32_t zone, const uint32_t (&routines)[8]) {
    build_rom();
    for (uint32_t i = 0; i < 8; i++) fixture_rom_poke32(ZONE_PLANE_ROUTINES + 32 * zone + 4 * i, routines[i]);
    for (uint32_t i = 0; i < 20; i++) fixture_rom_poke8(JOLT_OFFSETS + i, (uint8_t)jolt_offset(i));
}

// Camera and both planes in place, each rounded copy matching: no plane moves.
void level_at(uint16_t x, uint16_t y, uint16_t bx, uint16_t by) {
    fixture_ram_write16(CAMERA_X, x);
    fixture_ram_write16(CAMERA_Y, y);
    fixture_ram_write16(PLANE_A_X_REDRAW, x & 0xFFF0);
    fixture_ram_write16(PLANE_A_Y_REDRAW, y & 0x0FF0);
    fixture_ram_write16(PLANE_B_X, bx);
    fixture_ram_write16(PLANE_B_Y, by);
    fixture_ram_write16(PLANE_B_X_REDRAW, bx & 0xFFF0);
    fixture_ram_write16(PLANE_B_Y_REDRAW, by & 0x0FF0);
}

}  // namespace

// The camera 16 pixels right of what plane A holds: the frame step queues plane A's one
// new column (x = n + 320) from $FFF100 with its 0 word; the level's vertical blank writes
// it to VRAM, a block with both flips turned over (top row BR, BL; bottom row TR, TL; bits
// 11 and 12 toggled), and marks the entry consumed.
TEST(PlaneSteps, FrameStepQueuesTheNewColumnAndTheVerticalBlankDrawsIt) {
    ScratchDir scratch;
    build_image(0, {NO_ROUTINE, NO_ROUTINE, NO_ROUTINE, NO_ROUTINE, PLAIN_A, PLAIN_B, NO_ROUTINE, NO_ROUTINE});
    prepare_level();
    level_at(0x0100, 0x0100, 0x0080, 0x0040);
    fixture_ram_write16(CAMERA_X, 0x0110);
    // Both flips on the block at (0x250, 0x120).
    uint32_t word = chunk_word_address(LAYOUT_FG_ROWS, 0x0250, 0x0120);
    uint16_t w = fixture_ram_read16(word);
    fixture_ram_write16(word, (uint16_t)(w | 0x0C00));

    auto r = fixture_call(PLANE_STEP);
    EXPECT_EQ(A7, r.a7_before);
    auto e = queue_entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].at, TILE_UPDATE_QUEUE);
    EXPECT_EQ(e[0].address, block_address(PLANE_A, 0x0250, 0x0100));
    EXPECT_EQ(e[0].count_word, 0x800E);
    EXPECT_EQ(fixture_ram_read16(TILE_UPDATE_QUEUE + 4 + 8 * 15), 0) << "the 0 word after it";
    EXPECT_EQ(fixture_ram_read16(PLANE_A_X), 0x0110);
    EXPECT_EQ(fixture_ram_read32(VSCROLL_FACTOR), 0x01000040u);

    fixture_call(LEVEL_VBLANK);
    for (uint32_t j = 0; j < 15; j++) EXPECT_TRUE(vram_has_block(PLANE_A, LAYOUT_FG_ROWS, 0x0250, 0x0100 + 16 * j)) << j;
    uint32_t at = block_address(PLANE_A, 0x0250, 0x0120), b = w & 0x3FF;
    EXPECT_EQ(vram_word(at), block_cell(b, 3) ^ 0x1800);
    EXPECT_EQ(vram_word(at + 2), block_cell(b, 2) ^ 0x1800);
    EXPECT_EQ(vram_word(at + 0x80), block_cell(b, 1) ^ 0x1800);
    EXPECT_EQ(vram_word(at + 0x82), block_cell(b, 0) ^ 0x1800);
    EXPECT_EQ(fixture_ram_read16(TILE_UPDATE_QUEUE), 0) << "consumed";
}

// The set-up of zone 3, act 1: the act 1 init routines (the second pair of the zone's init
// half), plane A's from $FFF100 with the foreground rows and base 0xC000, plane B's after
// it with A3 + 2 and base 0xE000; the event words cleared, the others kept, the masks set.
TEST(PlaneSteps, SetUpRunsTheActsInitRoutinesWithTheDrawingContext) {
    for (bool plane_a_moves : {true, false}) {
        SCOPED_TRACE(plane_a_moves);
        ScratchDir scratch;
        build_image(3, {PLAIN_B, PLAIN_A, PLAIN_A, PLAIN_B, NO_ROUTINE, NO_ROUTINE, NO_ROUTINE, NO_ROUTINE});
        prepare_level();
        fixture_ram_write16(ZONE_ACT, 0x0301);
        level_at(0x0200, 0x0300, 0x0300, 0x0100);
        if (plane_a_moves) fixture_ram_write16(CAMERA_X, 0x0210);
        fixture_ram_write16(PLANE_B_X, 0x0310);
        const uint32_t cleared_words[] = {0xFFEEA4, 0xFFEEA6, 0xFFEEB2, 0xFFEEBC, 0xFFEEBE, 0xFFEEC0, 0xFFEEC2, 0xFFEEC4,
                                          0xFFEEC6, 0xFFEECC, 0xFFEECE, 0xFFEED0, 0xFFEF74, 0xFFEF76, 0xFFEF66, 0xFFEF68,
                                          0xFFEF6C, 0xFFFAC0, 0xFFEF70, 0xFFEE50, 0xFFEED2, 0xFFEED4, 0xFFEED6, 0xFFEED8,
                                          0xFFEEDA, 0xFFEEDC, 0xFFEEDE, 0xFFEEE0};
        const uint32_t kept_words[] = {0xFFEEA0, 0xFFEEA2, 0xFFEEA8, 0xFFEEB0, 0xFFEEB4, 0xFFEEB6,
                                       0xFFEEC8, 0xFFEECA, 0xFFEEE2, 0xFFEF6E, 0xFFEF72};
        for (uint32_t a : cleared_words) fixture_ram_write16(a, 0xFFFF);
        for (uint32_t a : kept_words) fixture_ram_write16(a, 0x1357);
        fixture_ram_write8(BG_COLLISION, 0xFF);
        fixture_ram_write8(CHAR2_WALL_LOCK, 0xFF);

        auto r = fixture_call(PLANE_SETUP);
        EXPECT_EQ(A7, r.a7_before);
        auto e = queue_entries();
        ASSERT_EQ(e.size(), plane_a_moves ? 2u : 1u);
        if (plane_a_moves) {
            EXPECT_EQ(e[0].at, TILE_UPDATE_QUEUE);
            EXPECT_EQ(e[0].address, block_address(PLANE_A, 0x0350, 0x0300));
            EXPECT_TRUE(column_entry_holds(e[0], LAYOUT_FG_ROWS, 0x0350, 0x0300, 15));
        }
        const entry& b = e.back();
        EXPECT_EQ(b.at, plane_a_moves ? TILE_UPDATE_QUEUE + 124 : TILE_UPDATE_QUEUE) << "plane B's entries follow";
        EXPECT_EQ(b.address, block_address(PLANE_B, 0x0450, 0x0100));
        EXPECT_TRUE(column_entry_holds(b, LAYOUT_BG_ROWS, 0x0450, 0x0100, 15));

        for (uint32_t a : cleared_words) EXPECT_EQ(fixture_ram_read16(a), 0) << std::hex << a;
        for (uint32_t a : kept_words) EXPECT_EQ(fixture_ram_read16(a), 0x1357) << std::hex << a;
        EXPECT_EQ(fixture_ram_read8(BG_COLLISION), 0);
        EXPECT_EQ(fixture_ram_read8(CHAR2_WALL_LOCK), 0x7F);
        EXPECT_EQ(fixture_ram_read16(PLANE_A_Y_MASK), 0x0FFF);
        EXPECT_EQ(fixture_ram_read16(REDRAW_Y_MASK), 0x0FF0);
        EXPECT_EQ(fixture_ram_read16(LAYOUT_ROW_MASK), 0x007C);
        EXPECT_EQ(fixture_ram_read16(PLANE_A_X), plane_a_moves ? 0x0210 : 0x0200);
        EXPECT_EQ(fixture_ram_read16(PLANE_A_Y), 0x0300);
        EXPECT_EQ(fixture_ram_read32(VSCROLL_FACTOR), 0x03000100u);
    }
}

// The jolt: x_shake_timer counts down and plane A moves by the table byte at the new
// count, for that frame only; the frame step starts again from the camera each frame.
TEST(PlaneSteps, JoltMovesPlaneAForItsFramesOnly) {
    struct Case {
        uint16_t timer;
        int offset;   // -1: none
    };
    const Case cases[] = {{0, -1}, {1, 0}, {20, 19}, {7, 6}};
    for (const Case& c : cases) {
        ScratchDir scratch;
        build_image(0, {NO_ROUTINE, NO_ROUTINE, NO_ROUTINE, NO_ROUTINE, PLAIN_A, PLAIN_B, NO_ROUTINE, NO_ROUTINE});
        prepare_level();
        fixture_ram_write16(PLANE_A_X, 0x0400);
        fixture_ram_write16(X_SHAKE_TIMER, c.timer);
        D0 = 0xABCD0000;
        fixture_call(JOLT);
        uint16_t moved = (uint16_t)(0x0400 + (c.offset < 0 ? 0 : jolt_offset((uint32_t)c.offset)));
        EXPECT_EQ(fixture_ram_read16(PLANE_A_X), moved) << c.timer;
        EXPECT_EQ(fixture_ram_read16(X_SHAKE_TIMER), c.timer ? c.timer - 1 : 0);
        EXPECT_EQ(D0 >> 16, 0xABCDu) << "D0's high word kept";
    }

    ScratchDir scratch;
    build_image(0, {NO_ROUTINE, NO_ROUTINE, NO_ROUTINE, NO_ROUTINE, PLAIN_A, PLAIN_B, NO_ROUTINE, NO_ROUTINE});
    prepare_level();
    level_at(0x0400, 0x0100, 0x0080, 0x0040);
    fixture_ram_write16(X_SHAKE_TIMER, 2);
    const int expected[] = {1, 0, -1};
    for (int f = 0; f < 3; f++) {
        fixture_call(PLANE_STEP);
        int off = expected[f] < 0 ? 0 : jolt_offset((uint32_t)expected[f]);
        EXPECT_EQ(fixture_ram_read16(PLANE_A_X), (uint16_t)(0x0400 + off)) << f;
    }
}

// The camera handler runs the table entry bg_routine selects while the lead character's
// routine is below 6; a handler address with no routine is a logged miss and the step
// returns.
TEST(PlaneSteps, CameraHandlerStep) {
    struct Case {
        uint8_t player_routine;
        uint16_t bg_routine;
        uint32_t handlers[6];
        bool jolted;
        bool miss;
    };
    const Case cases[] = {
        {4, 8, {NO_ROUTINE, NO_ROUTINE, JOLT, NO_ROUTINE, NO_ROUTINE, NO_ROUTINE}, true, false},
        {0, 0, {JOLT, NO_ROUTINE, NO_ROUTINE, NO_ROUTINE, NO_ROUTINE, NO_ROUTINE}, true, false},
        {0, 20, {NO_ROUTINE, NO_ROUTINE, NO_ROUTINE, NO_ROUTINE, NO_ROUTINE, JOLT}, true, false},
        {6, 8, {JOLT, JOLT, JOLT, JOLT, JOLT, JOLT}, false, false},
        {0x80, 0, {JOLT, JOLT, JOLT, JOLT, JOLT, JOLT}, false, false},
        {2, 4, {JOLT, NO_ROUTINE, JOLT, JOLT, JOLT, JOLT}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "routine " << (int)c.player_routine << " bg_routine " << c.bg_routine);
        ScratchDir scratch;
        build_rom();
        for (uint32_t i = 0; i < 6; i++) fixture_rom_poke32(CAMERA_HANDLERS + 4 * i, c.handlers[i]);
        for (uint32_t i = 0; i < 20; i++) fixture_rom_poke8(JOLT_OFFSETS + i, (uint8_t)jolt_offset(i));
        prepare_level();
        fixture_ram_write8(PLAYER_1 + OBJ_ROUTINE, c.player_routine);
        fixture_ram_write16(BG_ROUTINE, c.bg_routine);
        fixture_ram_write16(X_SHAKE_TIMER, 1);
        fixture_ram_write16(PLANE_A_X, 0x0400);
        uint32_t misses = g_miss_count_any;
        A0 = 0;
        auto r = fixture_call(CAMERA_HANDLER_STEP);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(fixture_ram_read16(PLANE_A_X) != 0x0400, c.jolted);
        EXPECT_EQ(g_miss_count_any > misses, c.miss);
        if (c.player_routine < 6) {
            EXPECT_EQ(A0, c.handlers[c.bg_routine / 4]) << "A0 = the handler";
        }
    }
}

// A zone routine address with no translated routine: the step logs the miss and goes on
// with the background routine and the vertical scroll.
TEST(PlaneSteps, MissingZoneRoutineIsADispatchMiss) {
    ScratchDir scratch;
    build_image(0, {NO_ROUTINE, NO_ROUTINE, NO_ROUTINE, NO_ROUTINE, NO_ROUTINE, PLAIN_B, NO_ROUTINE, NO_ROUTINE});
    prepare_level();
    level_at(0x0100, 0x0100, 0x0080, 0x0100);
    fixture_ram_write16(PLANE_B_X, 0x0090);
    uint32_t misses = g_miss_count_any;
    auto r = fixture_call(PLANE_STEP);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_GT(g_miss_count_any, misses);
    auto e = queue_entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].address, block_address(PLANE_B, 0x01D0, 0x0100));
    EXPECT_EQ(fixture_ram_read32(VSCROLL_FACTOR), 0x01000100u);
}
