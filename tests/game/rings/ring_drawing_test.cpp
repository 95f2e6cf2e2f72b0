// Ring drawing into the sprite table: which rings of the window take a sprite (present and
// sparkling ones within the screen's height, with the level's vertical wrap), the frame each
// shows, the sprite's words, the frame offset's high byte left over from the previous ring,
// and a table that fills up: the drawing stops at its 80th entry.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/rings/ring_fixture.h"

using namespace rings;

namespace {

constexpr uint16_t PLANE_X = 0x300, PLANE_Y = 0x200;

struct Sprite {
    uint16_t y;
    uint8_t size, link;
    uint16_t tile, x;
};
Sprite sprite_at(uint32_t a) {
    return {fixture_ram_read16(a), fixture_ram_read8(a + 2), fixture_ram_read8(a + 3), fixture_ram_read16(a + 4),
            fixture_ram_read16(a + 6)};
}

// The machine with `list` as the window and the plane at (PLANE_X, PLANE_Y), the builder's
// registers set for a table at `table` with d7 entries left minus one; the RAM from the
// table on filled with 0x5A5A.
void start_drawing(const std::vector<Ring>& list, const std::vector<uint16_t>& statuses, uint32_t table, uint16_t d7) {
    begin_rom();
    poke_layout(LAYOUT_A, list);
    start_machine();
    put_window(LAYOUT_A, 1, (uint32_t)list.size() + 1);
    for (uint32_t i = 0; i < statuses.size(); i++) fixture_ram_write16(status(i + 1), statuses[i]);
    fixture_ram_write16(PLANE_A_X, PLANE_X);
    fixture_ram_write16(PLANE_A_Y, PLANE_Y);
    fixture_ram_write16(PLANE_A_Y_MASK, 0x07FF);
    fixture_ram_write8(RING_ANIM_FRAME, 3);
    fill_words(table, 0xFFFB00, 0x5A5A);
    A3 = PLANE_A_X;
    A6 = table;
    D6 = 0;
    D7 = d7;
}

void draw() {
    fixture_call_result r = fixture_call(DRAW);
    EXPECT_EQ(A7, r.a7_before);
}

}  // namespace

// Rings from 8 pixels above the screen's top to 231 below it are drawn (9 above and 232
// below are not), gone rings never; a present ring turns with ring_anim_frame, a sparkling
// one shows the frame in its status word.
TEST(RingDrawing, VisibleRingsAndTheirFrames) {
    const std::vector<Ring> list = {{0x310, PLANE_Y - 8}, {0x318, PLANE_Y - 9}, {0x320, PLANE_Y + 231},
                                    {0x328, PLANE_Y + 232}, {0x330, PLANE_Y + 0x40}, {0x338, PLANE_Y + 0x50},
                                    {0x340, PLANE_Y + 0x60}};
    start_drawing(list, {0, 0, 0x0306, 0, 0xFFFF, 0x0207, 0}, SPRITE_TABLE + 8, 0x4E);
    draw();
    ASSERT_EQ(A6, SPRITE_TABLE + 8 + 4 * 8);
    EXPECT_EQ(D7 & 0xFFFF, 0x4Au);
    struct Want {
        uint16_t ring_x, ring_y;
        uint32_t frame;
    };
    const Want want[4] = {{0x310, PLANE_Y - 8, 3}, {0x320, PLANE_Y + 231, 6}, {0x338, PLANE_Y + 0x50, 7},
                          {0x340, PLANE_Y + 0x60, 3}};
    for (uint32_t i = 0; i < 4; i++) {
        Sprite s = sprite_at(SPRITE_TABLE + 8 + 8 * i);
        // y: distance below the top + 0x80 + the frame's -8; x: + 0x80 + the frame's -4 + f.
        EXPECT_EQ(s.y, (uint16_t)(want[i].ring_y - PLANE_Y + 0x80 - 8)) << "sprite " << i;
        EXPECT_EQ(s.size, 0x05) << "sprite " << i;
        EXPECT_EQ(s.link, 0x5A) << "the link byte is the builder's";
        EXPECT_EQ(s.tile, frame_tile(want[i].frame)) << "sprite " << i;
        EXPECT_EQ(s.x, (uint16_t)(want[i].ring_x - PLANE_X + 0x80 - 4 + (int)want[i].frame)) << "sprite " << i;
    }
    EXPECT_EQ(fixture_ram_read16(SPRITE_TABLE + 8 + 4 * 8), 0x5A5A);
}

// The level's vertical wrap: a ring near the level's top is on screen when the plane is near
// its bottom.
TEST(RingDrawing, DistanceBelowTheTopWrapsWithTheLevel) {
    start_drawing({{0x310, 0x0010}}, {}, SPRITE_TABLE, 0x4F);
    fixture_ram_write16(PLANE_A_Y, 0x07C0);
    draw();
    ASSERT_EQ(A6, SPRITE_TABLE + 8);
    EXPECT_EQ(sprite_at(SPRITE_TABLE).y, (uint16_t)(0x0010 + 0x800 - 0x7C0 + 0x80 - 8));
}

// The frame offset is the whole low word of D6 times 8: its high byte is the high byte of
// the previous sprite's size word (0 for the first ring, as the builder passes D6).
TEST(RingDrawing, FrameOffsetKeepsTheHighByteOfThePreviousSizeWord) {
    begin_rom();
    fixture_rom_poke16(RING_SPRITE_TABLE + 8 * 5 + 2, 0x0209);   // frame 5's size word
    const uint32_t far_frame = RING_SPRITE_TABLE + 8 * 0x0203;     // offset of (0x02 << 8 | 3) x 8
    fixture_rom_poke16(far_frame, 0x0000);
    fixture_rom_poke16(far_frame + 2, 0x000D);
    fixture_rom_poke16(far_frame + 4, 0x7777);
    fixture_rom_poke16(far_frame + 6, 0x0000);
    poke_layout(LAYOUT_A, {{0x310, 0x210}, {0x320, 0x220}});
    start_machine();
    put_window(LAYOUT_A, 1, 3);
    fixture_ram_write16(status(1), 0x0405);
    fixture_ram_write16(PLANE_A_X, PLANE_X);
    fixture_ram_write16(PLANE_A_Y, PLANE_Y);
    fixture_ram_write16(PLANE_A_Y_MASK, 0x07FF);
    fixture_ram_write8(RING_ANIM_FRAME, 3);
    A3 = PLANE_A_X;
    A6 = SPRITE_TABLE;
    D6 = 0;
    D7 = 0x4F;
    draw();
    EXPECT_EQ(sprite_at(SPRITE_TABLE).tile, frame_tile(5));
    EXPECT_EQ(sprite_at(SPRITE_TABLE).size, 0x09);
    EXPECT_EQ(sprite_at(SPRITE_TABLE + 8).tile, 0x7777);
    EXPECT_EQ(sprite_at(SPRITE_TABLE + 8).size, 0x0D);
}

TEST(RingDrawing, EmptyWindowLeavesTheTableAndRegisters) {
    start_drawing({{0x310, 0x210}}, {}, SPRITE_TABLE + 0x40, 0x30);
    put_window(LAYOUT_A, 1, 1);
    draw();
    EXPECT_EQ(A6, SPRITE_TABLE + 0x40);
    EXPECT_EQ(D7, 0x30u);
    EXPECT_EQ(fixture_ram_read16(SPRITE_TABLE + 0x40), 0x5A5A);
}

// More visible rings than entries left: the drawing stops when D7 goes negative, so nothing
// lands at $FFFA80 or after, whatever the HUD left.
TEST(RingDrawing, StopsWhenTheSpriteTableIsFull) {
    std::vector<Ring> list;
    for (uint16_t i = 0; i < 120; i++) list.push_back({(uint16_t)(0x300 + 2 * i), (uint16_t)(PLANE_Y + (i % 200))});
    struct Case {
        uint16_t d7;          // entries left minus one
        uint32_t written;
    };
    const Case cases[] = {{0x4F, 80}, {0x4D, 78}, {5, 6}, {0, 1}, {0xFFFF, 0}};
    for (const Case& c : cases) {
        // The table's last d7 + 1 entries are left.
        uint32_t table = SPRITE_TABLE + 8 * (80 - (uint32_t)((c.d7 + 1) & 0xFFFF));
        start_drawing(list, {}, table, c.d7);
        draw();
        EXPECT_EQ(A6, table + 8 * c.written) << c.d7;
        EXPECT_EQ(D7 & 0xFFFF, (uint32_t)((c.d7 - c.written) & 0xFFFF)) << c.d7;
        EXPECT_TRUE(words_kept(SPRITE_TABLE + 80 * 8, 0xFFFB00, 0x5A5A)) << c.d7 << ": nothing past $FFFA7F";
    }
}
