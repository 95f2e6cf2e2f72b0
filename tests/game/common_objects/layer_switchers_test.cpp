// Layer switchers: the side bytes from the players' positions at creation, forward and
// backward crossings writing the layer pair and the priority bit by subtype, the span,
// distance and ground tests (which only flip the side), the priority-only switcher, edit
// mode, the horizontal segment, the split-screen routine with slot 94, and the counting
// switcher's skipped writes off layer A.
#include <gtest/gtest.h>

#include "game/objects/ram.h"
#include "game/system/ram.h"
#include "tests/game/common_objects/ring_objects_fixture.h"

using namespace ring_objects;

namespace {

constexpr uint32_t SWITCHER = 0x01CCAE;
constexpr uint32_t COUNTING = 0x01D106;
constexpr uint32_t SLOT = 10;
constexpr uint16_t SX = 0x200, SY = 0x100;
constexpr uint16_t HALF_SPANS[4] = {0x20, 0x40, 0x80, 0x100};

// The image with both size tables; a switcher of `first_routine` and subtype at (SX, SY),
// players 1 and 2 at the given places on layer A without priority.
void start(uint32_t first_routine, uint8_t subtype, uint16_t p1x, uint16_t p1y, uint16_t p2x = 0x100,
           uint16_t p2y = SY) {
    begin_image();
    for (uint32_t i = 0; i < 4; i++) {
        fixture_rom_poke16(0x01CD34 + 2 * i, HALF_SPANS[i]);
        fixture_rom_poke16(0x01D178 + 2 * i, HALF_SPANS[i]);
    }
    start_machine();
    fixture_ram_write16(CAMERA_X_COARSE, 0x100);
    const uint32_t players[2] = {PLAYER_1, PLAYER_2};
    const uint16_t xs[2] = {p1x, p2x}, ys[2] = {p1y, p2y};
    for (int i = 0; i < 2; i++) {
        fixture_ram_write16(players[i] + OBJ_X, xs[i]);
        fixture_ram_write16(players[i] + OBJ_Y, ys[i]);
        fixture_ram_write8(players[i] + OBJ_TOP_SOLID_BIT, 0x0C);
        fixture_ram_write8(players[i] + OBJ_SIDE_SOLID_BIT, 0x0D);
        fixture_ram_write16(players[i] + OBJ_ART_TILE, 0x0680);
    }
    fixture_ram_write32(slot(SLOT) + OBJ_CODE, first_routine);
    fixture_ram_write16(slot(SLOT) + OBJ_X, SX);
    fixture_ram_write16(slot(SLOT) + OBJ_Y, SY);
    fixture_ram_write8(slot(SLOT) + OBJ_SUBTYPE, subtype);
}

void move_to(uint32_t player, uint16_t x, uint16_t y) {
    fixture_ram_write16(player + OBJ_X, x);
    fixture_ram_write16(player + OBJ_Y, y);
}
void put_on_layer(uint32_t player, bool layer_b) {
    fixture_ram_write8(player + OBJ_TOP_SOLID_BIT, layer_b ? 0x0E : 0x0C);
    fixture_ram_write8(player + OBJ_SIDE_SOLID_BIT, layer_b ? 0x0F : 0x0D);
}
uint16_t layer_pair(uint32_t player) { return fixture_ram_read16(player + OBJ_TOP_SOLID_BIT); }
bool priority(uint32_t player) { return (fixture_ram_read16(player + OBJ_ART_TILE) & 0x8000) != 0; }
uint8_t side(uint32_t i) { return byte(SLOT, 0x34 + i); }

}  // namespace

// Forward (rightward) and backward (leftward) crossings of a vertical segment write the
// layer pair of bit 3 or 4 and the priority of bit 5 or 6; the pair is written even when
// the player already has it, and a clear priority bit clears a set one.
TEST(LayerSwitcher, CrossingsWriteLayerPairAndPriorityBySubtype) {
    struct Case {
        const char* what;
        uint8_t subtype;
        uint16_t fwd_pair;
        bool fwd_prio;
        uint16_t back_pair;
        bool back_prio;
    };
    const Case cases[] = {
        {"A both ways, no priority", 0x00, 0x0C0D, false, 0x0C0D, false},
        {"forward to B with priority", 0x28, 0x0E0F, true, 0x0C0D, false},
        {"backward to B with priority", 0x50, 0x0C0D, false, 0x0E0F, true},
        {"B both ways, priority both ways", 0x78, 0x0E0F, true, 0x0E0F, true},
    };
    for (const Case& c : cases) {
        start(SWITCHER, c.subtype, SX - 0x10, SY);
        fixture_ram_write16(PLAYER_1 + OBJ_ART_TILE, 0x8680);   // priority set by another switcher
        run_slot(SLOT);
        EXPECT_EQ(code(SLOT), 0x01CD8Au) << c.what;
        EXPECT_EQ(side(0), 0) << c.what;
        EXPECT_EQ(side(1), 0) << c.what;
        move_to(PLAYER_1, SX + 0x08, SY + 0x10);
        run_slot(SLOT);
        EXPECT_EQ(side(0), 1) << c.what;
        EXPECT_EQ(layer_pair(PLAYER_1), c.fwd_pair) << c.what;
        EXPECT_EQ(priority(PLAYER_1), c.fwd_prio) << c.what;
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_ART_TILE) & 0x7FFF, 0x0680) << c.what;
        move_to(PLAYER_1, SX - 0x01, SY);
        run_slot(SLOT);
        EXPECT_EQ(side(0), 0) << c.what;
        EXPECT_EQ(layer_pair(PLAYER_1), c.back_pair) << c.what;
        EXPECT_EQ(priority(PLAYER_1), c.back_prio) << c.what;
        EXPECT_EQ(layer_pair(PLAYER_2), 0x0C0D) << c.what << ": player 2 stayed left";
    }
}

// A crossing stopped by the span (low end inclusive, high end exclusive), by the distance
// (0x40 or more past the segment) or, with bit 7, by being airborne only flips the side,
// so that crossing back applies the other direction. Size 1 gives the half span 0x40.
TEST(LayerSwitcher, StoppedCrossingsOnlyFlipTheSide) {
    struct Case {
        const char* what;
        uint8_t subtype;
        uint16_t x, y;
        bool airborne, applied;
    };
    const Case cases[] = {
        {"span low end", 0x09, SX + 1, SY - 0x40, false, true},
        {"above the span", 0x09, SX + 1, SY - 0x41, false, false},
        {"span high end (excluded)", 0x09, SX + 1, SY + 0x40, false, false},
        {"just inside the high end", 0x09, SX + 1, SY + 0x3F, false, true},
        {"0x3F past the segment", 0x09, SX + 0x3F, SY, false, true},
        {"0x40 past the segment", 0x09, SX + 0x40, SY, false, false},
        {"airborne, grounded-only", 0x89, SX + 1, SY, true, false},
        {"airborne, any", 0x09, SX + 1, SY, true, true},
        {"grounded, grounded-only", 0x89, SX + 1, SY, false, true},
    };
    for (const Case& c : cases) {
        start(SWITCHER, c.subtype, SX - 0x10, SY);
        run_slot(SLOT);
        move_to(PLAYER_1, c.x, c.y);
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS, c.airborne ? 2 : 0);
        run_slot(SLOT);
        EXPECT_EQ(side(0), 1) << c.what;
        EXPECT_EQ(layer_pair(PLAYER_1), c.applied ? 0x0E0F : 0x0C0D) << c.what;
    }
    // Passed while airborne to layer A's side; back on the ground, crossing back applies
    // the backward direction's layer B.
    start(SWITCHER, 0x91, SX - 0x10, SY);
    run_slot(SLOT);
    move_to(PLAYER_1, SX + 4, SY);
    fixture_ram_write8(PLAYER_1 + OBJ_STATUS, 2);
    run_slot(SLOT);
    EXPECT_EQ(layer_pair(PLAYER_1), 0x0C0D);
    move_to(PLAYER_1, SX - 4, SY);
    fixture_ram_write8(PLAYER_1 + OBJ_STATUS, 0);
    run_slot(SLOT);
    EXPECT_EQ(layer_pair(PLAYER_1), 0x0E0F);
}

// Creation: a player exactly on the segment's coordinate starts on side 0 and is crossed
// forward in the same frame; one to the right starts on side 1 and is not.
TEST(LayerSwitcher, SidesAtCreation) {
    start(SWITCHER, 0x28, SX, SY, SX + 5, SY);
    run_slot(SLOT);
    EXPECT_EQ(side(0), 1);
    EXPECT_EQ(layer_pair(PLAYER_1), 0x0E0F);
    EXPECT_TRUE(priority(PLAYER_1));
    EXPECT_EQ(side(1), 1);
    EXPECT_EQ(layer_pair(PLAYER_2), 0x0C0D);
    EXPECT_FALSE(priority(PLAYER_2));
    EXPECT_EQ(byte(SLOT, OBJ_MAPPING_FRAME), 0);
    EXPECT_EQ(word(SLOT, 0x32), HALF_SPANS[0]);
    EXPECT_EQ(word(SLOT, OBJ_ART_TILE), 0x26BC);
}

// A priority-only switcher (x flip) keeps the layer bytes and rewrites the priority; in
// edit mode nobody is tested and the side bytes keep their values.
TEST(LayerSwitcher, PriorityOnlyAndEditMode) {
    start(SWITCHER, 0x28, SX - 0x10, SY);
    fixture_ram_write8(slot(SLOT) + OBJ_RENDER_FLAGS, 0x01);
    put_on_layer(PLAYER_1, false);
    run_slot(SLOT);
    move_to(PLAYER_1, SX + 2, SY);
    run_slot(SLOT);
    EXPECT_EQ(layer_pair(PLAYER_1), 0x0C0D);
    EXPECT_TRUE(priority(PLAYER_1));

    start(SWITCHER, 0x28, SX - 0x10, SY);
    run_slot(SLOT);
    fixture_ram_write16(EDIT_MODE, 1);
    move_to(PLAYER_1, SX + 2, SY);
    run_slot(SLOT);
    EXPECT_EQ(side(0), 0);
    EXPECT_EQ(layer_pair(PLAYER_1), 0x0C0D);
    EXPECT_EQ(code(SLOT), 0x01CD8Au);
    fixture_ram_write16(EDIT_MODE, 0);
    run_slot(SLOT);
    EXPECT_EQ(side(0), 1) << "crossed in the first tested frame";
    EXPECT_EQ(layer_pair(PLAYER_1), 0x0E0F);
}

// A horizontal segment (bit 2) is crossed in y: downward is forward; the frame is subtype
// & 7 and the span lies along x.
TEST(LayerSwitcher, HorizontalSegment) {
    start(SWITCHER, 0x2D, SX, SY - 0x10);
    run_slot(SLOT);
    EXPECT_EQ(code(SLOT), 0x01CEF2u);
    EXPECT_EQ(byte(SLOT, OBJ_MAPPING_FRAME), 5);
    EXPECT_EQ(word(SLOT, 0x32), HALF_SPANS[1]);
    move_to(PLAYER_1, SX + 0x3F, SY + 2);
    run_slot(SLOT);
    EXPECT_EQ(layer_pair(PLAYER_1), 0x0E0F);
    EXPECT_TRUE(priority(PLAYER_1));
    move_to(PLAYER_1, SX + 0x40, SY - 2);
    run_slot(SLOT);
    EXPECT_EQ(side(0), 0);
    EXPECT_TRUE(priority(PLAYER_1)) << "outside the span: only the side flips";
}

// Split screen: the split-screen routine and art, slot 94 tested from side 0 whatever its
// place, drawn only with edit_mode_enable, never deleted.
TEST(LayerSwitcher, SplitScreenTestsSlot94) {
    start(SWITCHER, 0x28, SX - 0x10, SY);
    fixture_ram_write16(SPLIT_SCREEN, 1);
    const uint32_t slot94 = RESERVED_SLOTS;
    fixture_ram_write16(slot94 + OBJ_X, SX + 8);
    fixture_ram_write16(slot94 + OBJ_Y, SY);
    run_slot(SLOT);
    EXPECT_EQ(code(SLOT), 0x01CDB2u);
    EXPECT_EQ(word(SLOT, OBJ_ART_TILE), 0x63D2);
    EXPECT_EQ(side(2), 1) << "slot 94 starts on side 0 and crosses at once";
    EXPECT_EQ(fixture_ram_read16(slot94 + OBJ_TOP_SOLID_BIT), 0x0E0F);
    fixture_ram_write16(CAMERA_X_COARSE, 0x1000);   // far out of range
    run_slot(SLOT);
    EXPECT_EQ(code(SLOT), 0x01CDB2u) << "never deleted";
    fixture_ram_write16(EDIT_MODE_ENABLE, 1);
    uint16_t before = fixture_ram_read16(0xFFAC00 + 0x280);
    run_slot(SLOT);
    EXPECT_EQ(fixture_ram_read16(0xFFAC00 + 0x280), before + 2) << "drawn";
}

// Out of range in the normal presentation the switcher deletes itself.
TEST(LayerSwitcher, DeletedOutOfRange) {
    start(SWITCHER, 0x00, SX - 0x10, SY);
    run_slot(SLOT);
    fixture_ram_write16(CAMERA_X_COARSE, 0x1000);
    run_slot(SLOT);
    EXPECT_EQ(code(SLOT), 0u);
}

// Counting switcher: a forward crossing with bit 3 clear moves a layer-B player to A and
// counts 1; the next crossing, made on layer A, counts 0. With bit 4 set, a player on B
// crossing back and forth keeps B: the second write in a row is skipped. A layer-B target
// never moves a player off layer A. The priority bit is written all the same.
TEST(CountingSwitcher, SkipsEverySecondWriteOffLayerA) {
    start(COUNTING, 0x20, SX - 0x10, SY);
    put_on_layer(PLAYER_1, true);
    run_slot(SLOT);
    EXPECT_EQ(code(SLOT), 0x01D1BAu);
    move_to(PLAYER_1, SX + 4, SY);
    run_slot(SLOT);
    EXPECT_EQ(layer_pair(PLAYER_1), 0x0C0D);
    EXPECT_EQ(byte(SLOT, 0x36), 1);
    EXPECT_TRUE(priority(PLAYER_1));
    move_to(PLAYER_1, SX - 4, SY);
    run_slot(SLOT);
    EXPECT_EQ(byte(SLOT, 0x36), 0) << "crossed on layer A";

    // Bit 3 clear, bit 4 set; player on layer B on side 1.
    start(COUNTING, 0x10, SX + 0x10, SY);
    put_on_layer(PLAYER_1, true);
    run_slot(SLOT);
    struct Step {
        int16_t dx;
        uint16_t pair;
        uint8_t count;
    };
    const Step steps[] = {
        {-4, 0x0E0F, 1},   // backward to B: written (count 1)
        {4, 0x0E0F, 0},    // forward to A: second in a row, skipped
        {-4, 0x0E0F, 1},   // counting again
    };
    for (const Step& s : steps) {
        move_to(PLAYER_1, (uint16_t)(SX + s.dx), SY);
        run_slot(SLOT);
        EXPECT_EQ(layer_pair(PLAYER_1), s.pair) << s.dx;
        EXPECT_EQ(byte(SLOT, 0x36), s.count) << s.dx;
    }

    // A player on layer A crossing towards B stays on A, count 0; player 2 has its own count.
    start(COUNTING, 0x08, SX - 0x10, SY, SX - 0x10, SY);
    run_slot(SLOT);
    fixture_ram_write8(slot(SLOT) + 0x36, 1);
    move_to(PLAYER_1, SX + 4, SY);
    put_on_layer(PLAYER_2, true);
    move_to(PLAYER_2, SX + 4, SY);
    run_slot(SLOT);
    EXPECT_EQ(layer_pair(PLAYER_1), 0x0C0D);
    EXPECT_EQ(byte(SLOT, 0x36), 0);
    EXPECT_EQ(layer_pair(PLAYER_2), 0x0E0F);
    EXPECT_EQ(byte(SLOT, 0x37), 1);
}

// The counting switcher in split screen keeps its art and routine and ignores slot 94.
TEST(CountingSwitcher, SameInSplitScreen) {
    start(COUNTING, 0x0C, SX, SY - 0x10);
    fixture_ram_write16(SPLIT_SCREEN, 1);
    fixture_ram_write16(RESERVED_SLOTS + OBJ_X, SX);
    fixture_ram_write16(RESERVED_SLOTS + OBJ_Y, SY + 8);
    run_slot(SLOT);
    EXPECT_EQ(code(SLOT), 0x01D390u);
    EXPECT_EQ(word(SLOT, OBJ_ART_TILE), 0x26BC);
    EXPECT_EQ(fixture_ram_read8(RESERVED_SLOTS + OBJ_TOP_SOLID_BIT), 0);
    EXPECT_EQ(byte(SLOT, 0x36), 0);
    fixture_ram_write16(CAMERA_X_COARSE, 0x1000);
    run_slot(SLOT);
    EXPECT_EQ(code(SLOT), 0u) << "still deleted out of range";
}
