// Character 1's attached sprite, both versions, on a synthetic image: the set-up, the parent's
// place, facing, priority and high-priority bit taken every frame, the animation chosen from
// the parent's through the selection table (with the push exceptions), the y-flip under
// reversed gravity, and the art and display of the new frame.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "game/partner/ram.h"
#include "tests/game/players/art_queue_fixture.h"

using namespace art_fx;

namespace {

constexpr uint32_t INIT = 0x0160A6, SPLIT_INIT = 0x0161FA;
constexpr uint32_t SCRIPTS = 0x016196, SELECTION = 0x016164;
constexpr uint32_t SPLIT_SCRIPTS = 0x0162C2, SPLIT_SELECTION = 0x0162A0;
constexpr uint32_t PIECES = 0x344D74, SPLIT_PIECES = 0x2A024C;
constexpr uint32_t PARENT = 0xFFB04A;
constexpr uint32_t SPRITE = 0xFFCC0A, SPRITE_96 = 0xFFCBC0;
constexpr uint32_t SCRIPT_AREA = 0x017000;

// Both versions' tables: animation n shows frame 0x10 + n, and n + 1 for the split version's
// scripts' second table (0x30 + n); selection index d gives animation d + 1 (index 4: 5).
// Art: frame f is one tile, tile f.
void begin() {
    fixture_rom_reset(0x400000);
    for (uint32_t n = 0; n < 8; n++) {
        const uint32_t s = SCRIPT_AREA + 4 * n, t = SCRIPT_AREA + 0x40 + 4 * n;
        fixture_rom_poke16(SCRIPTS + 2 * n, (uint16_t)(s - SCRIPTS));
        fixture_rom_poke8(s, 0);
        fixture_rom_poke8(s + 1, (uint8_t)(0x10 + n));
        fixture_rom_poke8(s + 2, 0xFF);
        fixture_rom_poke16(SPLIT_SCRIPTS + 2 * n, (uint16_t)(t - SPLIT_SCRIPTS));
        fixture_rom_poke8(t, 0);
        fixture_rom_poke8(t + 1, (uint8_t)(0x30 + n));
        fixture_rom_poke8(t + 2, 0xFF);
        fixture_rom_poke8(SELECTION + n, (uint8_t)(n + 1));
        fixture_rom_poke8(SPLIT_SELECTION + n, (uint8_t)(n + 1));
    }
    for (uint32_t f = 0x10; f < 0x20; f++) pieces(PIECES, f, {(uint16_t)f});
    for (uint32_t f = 0x30; f < 0x40; f++) pieces(SPLIT_PIECES, f, {(uint16_t)f});
    fixture_reset();
    empty_queue();
    fixture_ram_write16(PARENT + OBJ_X, 0x1234);
    fixture_ram_write16(PARENT + OBJ_X + 2, 0x5678);
    fixture_ram_write16(PARENT + OBJ_Y, 0x0456);
    fixture_ram_write16(PARENT + OBJ_Y + 2, 0x9ABC);
    fixture_ram_write16(PARENT + OBJ_PRIORITY, 0x0180);
    fixture_ram_write16(PARENT + OBJ_ART_TILE, 0x86A0);
    fixture_ram_write8(PARENT + OBJ_ANGLE, 0x20);
    fixture_ram_write8(PARENT + OBJ_STATUS, 0x01);
    fixture_ram_write8(PARENT + OBJ_ANIM, 1);
}

void place(uint32_t slot, uint32_t init) {
    fixture_ram_write32(slot + OBJ_CODE, init);
    fixture_ram_write16(slot + OBJ_ATTACHED_PARENT, 0xB04A);
    fixture_ram_write8(slot + OBJ_ATTACHED_LAST_ANIM, 0xFF);
    fixture_ram_write8(slot + OBJ_PREV_ANIM, 0xFF);
}

void run(uint32_t slot) {
    call_with(fixture_ram_read32(slot + OBJ_CODE), 0xFF000000 | slot);
}

uint8_t sb(uint32_t slot, uint32_t off) { return fixture_ram_read8(slot + off); }

}  // namespace

// The first frame: the display set-up, the parent's place (pixel words only), angle, status
// and priority, the art tile with the parent's bit 15, the animation selected from the
// parent's, its art queued and the sprite displayed; the code pointer is the frame routine.
TEST(Char1AttachedSprite, SetUpAndFollow) {
    struct Case {
        uint32_t init, slot, code, mappings;
        uint16_t art_tile;
        uint8_t frame;
        std::vector<transfer> art;
    } cases[] = {
        {INIT, SPRITE, 0x0160D2, 0x344BB8, 0x06B0, 0x12, {{0x336620 + 0x12 * 0x20, 0xD600, 0x10}}},
        {SPLIT_INIT, SPRITE, 0x016232, 0x2A00A4, 0x06B0, 0x32, {{0x33D5E0 + 0x32 * 0x20, 0xD600, 0x10}}},
        {SPLIT_INIT, SPRITE_96, 0x016232, 0x2A00A4, 0x0690, 0x32, {{0x33D5E0 + 0x32 * 0x20, 0xD200, 0x10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.init << " slot " << c.slot);
        begin();
        place(c.slot, c.init);
        run(c.slot);
        EXPECT_EQ(fixture_ram_read32(c.slot + OBJ_CODE), c.code);
        EXPECT_EQ(fixture_ram_read32(c.slot + OBJ_MAPPINGS), c.mappings);
        EXPECT_EQ(fixture_ram_read16(c.slot + OBJ_ART_TILE), 0x8000 | c.art_tile);
        EXPECT_EQ(fixture_ram_read16(c.slot + OBJ_PRIORITY), 0x0180);
        EXPECT_EQ(sb(c.slot, OBJ_WIDTH_PIXELS), 0x18);
        EXPECT_EQ(sb(c.slot, OBJ_HEIGHT_PIXELS), 0x18);
        EXPECT_EQ(sb(c.slot, OBJ_RENDER_FLAGS), 4 | 1) << "level coordinates, x-flip of a parent facing left";
        EXPECT_EQ(fixture_ram_read32(c.slot + OBJ_X), 0x12340000u);
        EXPECT_EQ(fixture_ram_read32(c.slot + OBJ_Y), 0x04560000u);
        EXPECT_EQ(sb(c.slot, OBJ_ANGLE), 0x20);
        EXPECT_EQ(sb(c.slot, OBJ_STATUS), 0x01);
        EXPECT_EQ(sb(c.slot, OBJ_ANIM), 2);
        EXPECT_EQ(sb(c.slot, OBJ_ATTACHED_LAST_ANIM), 1);
        EXPECT_EQ(sb(c.slot, OBJ_MAPPING_FRAME), c.frame);
        EXPECT_EQ(queued(), c.art);
        EXPECT_EQ(fixture_ram_read16(0xFFAD80), 2) << "one entry in the parent's display list";
        EXPECT_EQ(fixture_ram_read16(0xFFAD82), c.slot & 0xFFFF);
        // The parent's bit 15 cleared: cleared on the sprite on its next frame, the other
        // bits of its art tile as the set-up left them.
        fixture_ram_write16(PARENT + OBJ_ART_TILE, 0x06A0);
        run(c.slot);
        EXPECT_EQ(fixture_ram_read16(c.slot + OBJ_ART_TILE), c.art_tile);
    }
}

// The selection index: the parent's animation, or 4 while it pushes: full screen only in
// its frames 0xA9-0xAC and with no push region driving it; split screen unless its
// animation is 5. The index picks the animation through the selection table.
TEST(Char1AttachedSprite, SelectionIndex) {
    struct Case {
        const char* what;
        uint32_t init;
        uint8_t status, stream, frame, anim;
        uint8_t expect_anim;
    } cases[] = {
        {"full, pushing in 0xA8", INIT, 0x20, 0, 0xA8, 1, 2},
        {"full, pushing in 0xA9", INIT, 0x20, 0, 0xA9, 1, 5},
        {"full, pushing in 0xAC", INIT, 0x20, 0, 0xAC, 1, 5},
        {"full, pushing in 0xAD", INIT, 0x20, 0, 0xAD, 1, 2},
        {"full, pushing in a push region", INIT, 0x20, 1, 0xAA, 1, 2},
        {"full, not pushing", INIT, 0x00, 0, 0xAA, 1, 2},
        {"split, pushing in animation 5", SPLIT_INIT, 0x20, 0, 0, 5, 6},
        {"split, pushing in animation 2", SPLIT_INIT, 0x20, 0, 0, 2, 5},
        {"split, not pushing", SPLIT_INIT, 0x00, 0, 0, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        fixture_ram_write8(PARENT + OBJ_STATUS, c.status);
        fixture_ram_write8(STREAM_FLAG_P2, c.stream);
        fixture_ram_write8(PARENT + OBJ_MAPPING_FRAME, c.frame);
        fixture_ram_write8(PARENT + OBJ_ANIM, c.anim);
        place(SPRITE, c.init);
        run(SPRITE);
        EXPECT_EQ(sb(SPRITE, OBJ_ANIM), c.expect_anim);
    }
}

// An unchanged index leaves the sprite's anim alone, also one set by something else; a
// changed one selects again.
TEST(Char1AttachedSprite, UnchangedIndexKeepsTheAnimation) {
    begin();
    place(SPRITE, INIT);
    fixture_ram_write8(SPRITE + OBJ_ATTACHED_LAST_ANIM, 1);
    fixture_ram_write8(SPRITE + OBJ_ANIM, 6);
    run(SPRITE);
    EXPECT_EQ(sb(SPRITE, OBJ_ANIM), 6);
    EXPECT_EQ(sb(SPRITE, OBJ_MAPPING_FRAME), 0x16);
    fixture_ram_write8(PARENT + OBJ_ANIM, 0);
    run(SPRITE);
    EXPECT_EQ(sb(SPRITE, OBJ_ANIM), 1);
}

// Under reversed gravity the full-screen sprite's y-flip is inverted, except in animation 3;
// the split-screen one is never flipped.
TEST(Char1AttachedSprite, ReversedGravity) {
    struct Case {
        uint32_t init;
        uint8_t parent_anim, reverse;
        uint8_t flips;
    } cases[] = {
        {INIT, 1, 0, 1}, {INIT, 1, 1, 3}, {INIT, 2, 1, 1}, {SPLIT_INIT, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.init << " anim " << (int)c.parent_anim);
        begin();
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse);
        fixture_ram_write8(PARENT + OBJ_ANIM, c.parent_anim);
        place(SPRITE, c.init);
        run(SPRITE);
        EXPECT_EQ(sb(SPRITE, OBJ_RENDER_FLAGS) & 3, c.flips);
    }
}
