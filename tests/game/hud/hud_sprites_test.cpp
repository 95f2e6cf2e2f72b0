// The HUD's sprites on a synthetic frame table: the frame chosen by zone, rings, minutes
// and the warning phase, the slide-in from the left, the placement handed to the builder's
// piece writer, the split screen's entries, and a frame without pieces.
#include <gtest/gtest.h>

#include <vector>

#include "game/objects/ram.h"
#include "game/hud/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t HUD = 0x00DB44;
constexpr uint32_t SPLIT_HUD = 0x00DB3C;
constexpr uint32_t SPLIT_HUD_LOWER = 0x00DBB4;
constexpr uint32_t FRAME_TABLE = 0x00DBB6;
constexpr uint32_t TABLE = SPRITE_TABLE;
constexpr uint16_t ART = 0x86CA;

struct Piece {
    int8_t y;
    uint8_t size;
    uint16_t pattern;
    int16_t x;
};

// Frame f (offset D4 = 2f) has f % 2 + 1 pieces with pattern words 0x10 f + i, so that an
// entry's pattern tells the frame; `empty_frame` gets none.
void build(int empty_frame = -1) {
    fixture_rom_reset(0x20000);
    uint32_t at = FRAME_TABLE + 12;
    for (uint32_t f = 0; f < 6; f++) {
        fixture_rom_poke16(FRAME_TABLE + 2 * f, (uint16_t)(at - FRAME_TABLE));
        uint32_t count = (int)f == empty_frame ? 0 : f % 2 + 1;
        fixture_rom_poke16(at, (uint16_t)count);
        at += 2;
        for (uint32_t i = 0; i < count; i++) {
            const Piece p = {(int8_t)(-8 + 16 * (int)i), 0x05, (uint16_t)(0x10 * f + i), (int16_t)(0x18 * i)};
            fixture_rom_poke8(at, (uint8_t)p.y);
            fixture_rom_poke8(at + 1, p.size);
            fixture_rom_poke16(at + 2, p.pattern);
            fixture_rom_poke16(at + 4, (uint16_t)p.x);
            at += 6;
        }
    }
    fixture_reset();
    for (uint32_t a = TABLE; a < TABLE + 0x80; a += 2) fixture_ram_write16(a, 0xEEEE);
}

struct Drawing {
    uint32_t entries;
    uint32_t a7_before;
};

// Calls the routine as the builder does and returns how many entries it wrote.
Drawing draw(uint32_t routine) {
    A6 = TABLE;
    D7 = 0x4F;
    D6 = 0;
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    uint32_t written = (A6 - TABLE) / 8;
    EXPECT_EQ(D7 & 0xFFFF, 0x4F - written);
    return {written, r.a7_before};
}

uint16_t entry_word(uint32_t i, uint32_t offset) { return fixture_ram_read16(TABLE + 8 * i + offset); }

// The frame the single drawn entry (or the first of two) came from.
int frame_drawn() {
    return (int)((uint16_t)(entry_word(0, 4) - ART) >> 4);
}

void set_state(uint8_t zone, uint8_t level_frame, uint16_t rings, uint8_t minutes) {
    fixture_ram_write8(ZONE_ACT, zone);
    fixture_ram_write8(LEVEL_FRAME, level_frame);
    fixture_ram_write16(RINGS, rings);
    fixture_ram_write8(LEVEL_TIME_MINUTES, minutes);
    fixture_ram_write8(HUD_RINGS_SPRITES_ON, 1);
}

}  // namespace

TEST(HudSprites, FrameChoice) {
    struct Case {
        const char* what;
        uint8_t zone, level_frame;
        uint16_t rings;
        uint8_t minutes;
        int frame;
    };
    const Case cases[] = {
        {"nothing to warn of", 1, 0, 5, 3, 0},
        {"outside the warning phase", 1, 8, 0, 9, 0},
        {"no rings", 1, 0, 0, 3, 1},
        {"9 minutes", 1, 0x17, 5, 9, 2},
        {"both", 1, 0xF0, 0, 9, 3},
        {"8 minutes are no warning", 1, 0, 5, 8, 0},
        {"rings tested as a word", 1, 0, 0x0100, 3, 0},
        {"zone 0x12 warns as the others", 0x12, 0, 0, 9, 3},
        {"zone 0x13", 0x13, 0, 5, 3, 4},
        {"zone 0x13 without rings", 0x13, 0, 0, 3, 5},
        {"zone 0x14: no time warning", 0x14, 0, 5, 9, 4},
        {"zone 0x15 outside the warning phase", 0x15, 8, 0, 9, 4},
        {"zone 0x15 without rings and at 9 minutes", 0x15, 0, 0, 9, 5},
        {"zone 0x16 warns as the others", 0x16, 0, 0, 9, 3},
    };
    for (const Case& c : cases) {
        build();
        set_state(c.zone, c.level_frame, c.rings, c.minutes);
        Drawing d = draw(HUD);
        EXPECT_EQ(d.entries, (uint32_t)(c.frame % 2 + 1)) << c.what;
        EXPECT_EQ(frame_drawn(), c.frame) << c.what;
    }
}

// Over 32 frames the warning frame shows in the 8 of every 16 with bit 3 of level_frame
// clear.
TEST(HudSprites, WarningsAlternate) {
    struct Case {
        uint16_t rings;
        uint8_t minutes;
        int warning;
    };
    const Case cases[] = {{0, 3, 1}, {0, 9, 3}, {7, 9, 2}};
    for (const Case& c : cases) {
        build();
        for (uint32_t frame = 0; frame < 32; frame++) {
            set_state(1, (uint8_t)frame, c.rings, c.minutes);
            draw(HUD);
            EXPECT_EQ(frame_drawn(), frame & 8 ? 0 : c.warning) << "frame " << frame;
        }
    }
}

// Placement: x = 0x8F + the offset, y = 0x108, each piece's offsets added, the art base on
// the pattern; the size is the piece's, the link byte left alone.
TEST(HudSprites, Placement) {
    build();
    set_state(0x13, 0, 0, 0);   // frame 5: two pieces
    fixture_ram_write8(HUD_RINGS_SPRITES_ON, 5);
    ASSERT_EQ(draw(HUD).entries, 2u);
    EXPECT_EQ(entry_word(0, 0), 0x108 - 8);
    EXPECT_EQ(fixture_ram_read8(TABLE + 2), 0x05);
    EXPECT_EQ(fixture_ram_read8(TABLE + 3), 0xEE);
    EXPECT_EQ(entry_word(0, 4), (uint16_t)(ART + 0x50));
    EXPECT_EQ(entry_word(0, 6), 0x8F + 5);
    EXPECT_EQ(entry_word(1, 0), 0x108 + 8);
    EXPECT_EQ(entry_word(1, 4), (uint16_t)(ART + 0x51));
    EXPECT_EQ(entry_word(1, 6), 0x8F + 5 + 0x18);
    EXPECT_EQ(fixture_ram_read8(HUD_RINGS_SPRITES_ON), 5);
}

// Slide-in from 0x91: 8 more each drawing, the grown value used at once; from the 14th
// drawing on it rests at offset 1 (x 0x90).
TEST(HudSprites, SlideIn) {
    build();
    set_state(1, 8, 5, 0);
    fixture_ram_write8(HUD_RINGS_SPRITES_ON, 0x91);
    for (int n = 1; n <= 16; n++) {
        int offset = n < 14 ? -111 + 8 * n : 1;
        draw(HUD);
        EXPECT_EQ(entry_word(0, 6), (uint16_t)(0x8F + offset)) << "drawing " << n;
        EXPECT_EQ(fixture_ram_read8(HUD_RINGS_SPRITES_ON), (uint8_t)offset) << "drawing " << n;
    }
}

// Split screen: the upper half draws the HUD only while the word at edit_mode_enable is
// nonzero; the lower half draws nothing.
TEST(HudSprites, SplitScreen) {
    struct Case {
        const char* what;
        uint32_t routine;
        uint16_t edit_enable;
        uint32_t entries;
    };
    const Case cases[] = {
        {"edit mode disabled", SPLIT_HUD, 0, 0},
        {"edit mode enabled", SPLIT_HUD, 0x0100, 1},
        {"the byte after it counts too", SPLIT_HUD, 0x0001, 1},
        {"lower half", SPLIT_HUD_LOWER, 0x0100, 0},
    };
    for (const Case& c : cases) {
        build();
        set_state(1, 8, 5, 0);
        fixture_ram_write16(EDIT_MODE_ENABLE, c.edit_enable);
        EXPECT_EQ(draw(c.routine).entries, c.entries) << c.what;
        EXPECT_EQ(entry_word(0, 0), c.entries ? 0x108 - 8 : 0xEEEE) << c.what;
    }
}

// A frame of no pieces draws nothing, and a slide still steps.
TEST(HudSprites, EmptyFrame) {
    build(0);
    set_state(1, 8, 5, 0);
    fixture_ram_write8(HUD_RINGS_SPRITES_ON, 0x91);
    EXPECT_EQ(draw(HUD).entries, 0u);
    EXPECT_EQ(entry_word(0, 0), 0xEEEE);
    EXPECT_EQ(fixture_ram_read8(HUD_RINGS_SPRITES_ON), 0x99);
}
