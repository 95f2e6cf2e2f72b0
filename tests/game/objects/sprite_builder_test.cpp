// The single-screen sprite-table builder on display lists placed in RAM: order of the
// entries, camera-relative positions, the visibility test and the on-screen bit, the HUD_ROUTINE,
// rings and item sprites around list 0, a table that runs full, multi-sprite objects, the
// parking of unused entries, sprites_used and the sprite-mask pass.
#include "tests/game/objects/sprite_fixture.h"

using namespace sprite_fixture;

namespace {

constexpr uint16_t CAM_X = 0x1000, CAM_Y = 0x0800;

void start() {
    start_machine();
    fill_table(SPRITE_TABLE);
    set_camera(PLANE_A_X, CAM_X, CAM_Y);
}

fixture_call_result build() {
    fixture_call_result r = fixture_call(BUILDER);
    EXPECT_EQ(A7, r.a7_before);
    return r;
}

void expect_lists_empty() {
    for (uint32_t list = 0; list < 8; list++) EXPECT_EQ(list_fill(list), 0u) << "list " << list;
}

// Entries from `first` on are the leftovers of fill_table with y 0.
void expect_parked_from(uint32_t first) {
    for (uint32_t i = first; i < 80; i++) {
        Entry e = entry(SPRITE_TABLE, i);
        EXPECT_EQ(e.y, 0u) << "entry " << i;
        EXPECT_EQ(e.size, 0x0F) << "entry " << i;
        EXPECT_EQ(e.link, i + 1) << "entry " << i;
        EXPECT_EQ(e.pattern, 0xDDDD) << "entry " << i;
        EXPECT_EQ(e.x, 0x1234) << "entry " << i;
    }
}

struct Drawn {
    uint16_t y, x, pattern;
};

void expect_drawn(uint32_t first, const std::vector<Drawn>& want, const char* what) {
    for (uint32_t i = 0; i < want.size(); i++) {
        Entry e = entry(SPRITE_TABLE, first + i);
        EXPECT_EQ(e.y, want[i].y) << what << ": entry " << first + i;
        EXPECT_EQ(e.x, want[i].x) << what << ": entry " << first + i;
        EXPECT_EQ(e.pattern, want[i].pattern) << what << ": entry " << first + i;
    }
}

}  // namespace

// Two priorities with self-made mappings: entries in list order, camera-relative at +0x80,
// x 0 written as 1, an x flip through the flip table, a frame without pieces, a single
// piece without a frame table; unused entries parked; sprites_used; the lists emptied; the
// on-screen bit for the queued objects only.
TEST(SpriteBuilder, ListsBecomeEntriesInOrder) {
    begin_rom();
    const Frame two_pieces = {{-8, 0x05, 0x0010, -16}, {0, 0x0A, 0x0020, 4}};
    const Frame flipped = {{4, 0x06, 0x0830, 8}};
    const Frame left = {{0, 0x00, 0x0040, -0x10}};
    uint32_t m = add_mappings({{}, two_pieces, flipped, left});
    uint32_t single = add_single_piece({2, 0x0C, 0x0050, 3});
    start();
    put_object(10, {0x04, 0x1040, 0x0830, 0x10, 0x10, m, 1, 0x2100});      // level, list 0
    put_object(11, {0x00, 0x0010, 0x0100, 0x08, 0x08, m, 3, 0x0000});      // hardware, list 0
    put_object(12, {0x05, 0x1100, 0x0880, 0x08, 0x08, m, 2, 0x0000});      // x flip, list 3
    put_object(13, {0x84, 0x1200, 0x0800, 0x08, 0x08, m, 1, 0x0000});      // off screen, list 3
    put_object(14, {0x04, 0x1080, 0x0880, 0x08, 0x08, m, 0, 0x0000});      // no pieces, list 5
    put_object(15, {0x20, 0x0120, 0x0130, 0x08, 0x08, single, 7, 0x0100}); // one piece, list 5
    put_object(16, {0x84, 0x1200, 0x0800, 0x08, 0x08, m, 1, 0x0000});      // not queued
    put_list(0, {10, 11});
    put_list(3, {12, 13});
    put_list(5, {14, 15});
    build();

    // Slot 10: origin (0x40 + 0x80, 0x30 + 0x80); slot 11 at its own coordinates, its piece
    // at x 0 written as 1; slot 12 at (0x180, 0x100) mirrored with width 0x10 + 6, its
    // pattern bit 11 toggled off; slot 15's piece read straight from the mappings address.
    expect_entry(entry(SPRITE_TABLE, 0), {0xA8, 0x05, 1, 0x2110, 0xB0}, "slot 10, piece 0");
    expect_entry(entry(SPRITE_TABLE, 1), {0xB0, 0x0A, 2, 0x2120, 0xC4}, "slot 10, piece 1");
    expect_entry(entry(SPRITE_TABLE, 2), {0x100, 0x00, 3, 0x0040, 0x0001}, "slot 11");
    expect_entry(entry(SPRITE_TABLE, 3), {0x104, 0x06, 4, 0x0030, 0x162}, "slot 12");
    expect_entry(entry(SPRITE_TABLE, 4), {0x132, 0x0C, 5, 0x0150, 0x123}, "slot 15");
    expect_parked_from(5);
    EXPECT_EQ(fixture_ram_read8(SPRITES_USED), 5u);
    expect_lists_empty();
    for (uint32_t n : {10u, 11u, 12u, 14u, 15u}) EXPECT_TRUE(on_screen(n)) << "slot " << n;
    EXPECT_FALSE(on_screen(13));
    EXPECT_TRUE(on_screen(16)) << "an object that was not queued keeps its bit";
    EXPECT_EQ(fixture_ram_read8(slot(12) + OBJ_RENDER_FLAGS), 0x85u) << "only bit 7 changes";
}

TEST(SpriteBuilder, NothingQueued) {
    begin_rom();
    start();
    fixture_ram_write8(SPRITES_USED, 0x33);
    build();
    expect_parked_from(0);
    EXPECT_EQ(fixture_ram_read8(SPRITES_USED), 0u);
    expect_lists_empty();
}

// The box of half width 0x10 and half height 8 around the object against the 320 x 224
// picture; objects in hardware coordinates are never culled.
TEST(SpriteBuilder, VisibilityTest) {
    struct Case {
        const char* what;
        uint8_t flags;
        uint16_t x, y, mask;
        bool visible;
        uint16_t hw_x, hw_y;
    };
    const Case cases[] = {
        {"left edge touches the picture", 0x04, CAM_X - 0x10, CAM_Y, 0xFFFF, true, 0x70, 0x80},
        {"one pixel further left", 0x04, CAM_X - 0x11, CAM_Y, 0xFFFF, false, 0, 0},
        {"right edge inside", 0x04, CAM_X + 0x14F, CAM_Y, 0xFFFF, true, 0x1CF, 0x80},
        {"left edge at 320", 0x04, CAM_X + 0x150, CAM_Y, 0xFFFF, false, 0, 0},
        {"bottom edge touches the top", 0x04, CAM_X, CAM_Y - 8, 0xFFFF, true, 0x80, 0x78},
        {"one line further up", 0x04, CAM_X, CAM_Y - 9, 0xFFFF, false, 0, 0},
        {"top edge on the last line", 0x04, CAM_X, CAM_Y + 0xE7, 0xFFFF, true, 0x80, 0x167},
        {"top edge below the picture", 0x04, CAM_X, CAM_Y + 0xE8, 0xFFFF, false, 0, 0},
        {"wrapped by the level's height", 0x04, CAM_X, CAM_Y + 0x820, 0x07FF, true, 0x80, 0xA0},
        {"the same without a wrap", 0x04, CAM_X, CAM_Y + 0x820, 0xFFFF, false, 0, 0},
        {"hardware coordinates anywhere", 0x00, 0x7001, 0x9000, 0xFFFF, true, 0x0001, 0x9000},
    };
    for (const Case& c : cases) {
        begin_rom();
        uint32_t m = add_mappings({{{0, 0x00, 0x0077, 0}}});
        start();
        fixture_ram_write16(PLANE_A_Y_MASK, c.mask);
        put_object(20, {(uint8_t)(c.flags | (c.visible ? 0x00 : 0x80)), (int16_t)c.x, (int16_t)c.y, 0x10, 0x08, m, 0, 0});
        put_list(1, {20});
        build();
        EXPECT_EQ(on_screen(20), c.visible) << c.what;
        EXPECT_EQ(fixture_ram_read8(SPRITES_USED), c.visible ? 1u : 0u) << c.what;
        if (c.visible) expect_drawn(0, {{c.hw_y, c.hw_x, 0x0077}}, c.what);
        expect_parked_from(c.visible ? 1 : 0);
        expect_lists_empty();
    }
}

// The HUD_ROUTINE and the rings come first when hud_rings_sprites_on is set; the act's item sprites
// come right after list 0 in zone 9, even when list 0 is empty.
TEST(SpriteBuilder, HudRingsAndItemSpritesAroundListZero) {
    struct Case {
        const char* what;
        uint8_t hud;
        uint16_t zone_act;
        bool list0;
        std::vector<uint16_t> patterns;
    };
    const uint16_t hud = stub_pattern(HUD_ROUTINE), rings = stub_pattern(RINGS_ROUTINE), items = stub_pattern(ITEMS_ROUTINE);
    const uint16_t first = 0x0111, second = 0x0222;
    const Case cases[] = {
        {"zone 9 with the HUD_ROUTINE", 1, 0x0900, true, {hud, rings, first, items, second}},
        {"zone 9, list 0 empty", 0x80, 0x0901, false, {hud, rings, items, second}},
        {"zone 9 without the HUD_ROUTINE", 0, 0x0900, true, {first, items, second}},
        {"another zone", 1, 0x0809, true, {hud, rings, first, second}},
    };
    for (const Case& c : cases) {
        begin_rom();
        uint32_t m = add_mappings({{{0, 0, first, 0}}, {{0, 0, second, 0}}});
        start();
        fixture_ram_write8(HUD_RINGS_SPRITES_ON, c.hud);
        fixture_ram_write16(ZONE_ACT, c.zone_act);
        put_one_item(CAM_X, CAM_Y);
        put_one_ring(CAM_X, CAM_Y);
        put_object(20, {0x00, 0x100, 0x100, 8, 8, m, 0, 0});
        put_object(21, {0x00, 0x100, 0x100, 8, 8, m, 1, 0});
        if (c.list0) put_list(0, {20});
        put_list(1, {21});
        build();
        for (uint32_t i = 0; i < c.patterns.size(); i++)
            EXPECT_EQ(entry(SPRITE_TABLE, i).pattern, c.patterns[i]) << c.what << ": entry " << i;
        EXPECT_EQ(fixture_ram_read8(SPRITES_USED), c.patterns.size()) << c.what;
        expect_parked_from((uint32_t)c.patterns.size());
        expect_lists_empty();
    }
}

// 27 objects of 3 pieces for 80 entries: the 27th loses its last piece; the objects after
// it still get their on-screen bit set or cleared; no entry is parked.
TEST(SpriteBuilder, FullTable) {
    begin_rom();
    uint32_t m = add_mappings({{{0, 0, 0x0001, 0}, {0, 0, 0x0002, 8}, {0, 0, 0x0003, 16}}});
    start();
    fixture_ram_write8(HUD_RINGS_SPRITES_ON, 0);
    std::vector<uint32_t> queued;
    for (uint32_t i = 0; i < 27; i++) {
        put_object(10 + i, {0x00, (int16_t)(0x100 + i), 0x100, 8, 8, m, 0, (uint16_t)(i << 4)});
        queued.push_back(10 + i);
    }
    put_object(40, {0x04, (int16_t)(CAM_X + 0x20), (int16_t)(CAM_Y + 0x20), 8, 8, m, 0, 0});
    put_object(41, {0x84, (int16_t)(CAM_X + 0x400), (int16_t)(CAM_Y + 0x20), 8, 8, m, 0, 0});
    queued.push_back(40);
    queued.push_back(41);
    put_list(0, queued);
    build();
    for (uint32_t i = 0; i < 80; i++) {
        uint32_t object = i / 3, piece = i % 3;
        Entry e = entry(SPRITE_TABLE, i);
        EXPECT_EQ(e.pattern, (object << 4) + piece + 1) << "entry " << i;
        EXPECT_EQ(e.x, 0x100 + object + 8 * piece) << "entry " << i;
        EXPECT_EQ(e.y, 0x100u) << "entry " << i;
    }
    EXPECT_EQ(fixture_ram_read8(SPRITES_USED), 0x50u);
    EXPECT_TRUE(on_screen(36));
    EXPECT_TRUE(on_screen(40));
    EXPECT_FALSE(on_screen(41));
    expect_lists_empty();
}

// Multi-sprite objects: the main frame (none for frame 0) and the extra frames go through
// the clipped writer; their flips hold for every frame.
TEST(SpriteBuilder, MultiSpriteObjects) {
    struct Case {
        const char* what;
        uint8_t flags;
        int16_t x, y;
        uint8_t frame;
        std::vector<SubSprite> subs;
        uint16_t mask;
        bool visible;
        std::vector<Drawn> drawn;
    };
    const int16_t cx = CAM_X, cy = CAM_Y;
    const Case cases[] = {
        {"frame 0: extra frames only", 0x44, (int16_t)(cx + 0x40), (int16_t)(cy + 0x40), 0,
         {{(int16_t)(cx + 0x10), (int16_t)(cy + 0x20), 2}, {(int16_t)(cx + 0x30), (int16_t)(cy + 0x30), 3}}, 0xFFFF,
         true, {{0xA0, 0x90, 0x0200}, {0xB0, 0xB0, 0x0300}}},
        {"extra frames wrapped by the mask after +0x80", 0x44, (int16_t)(cx + 0x40), (int16_t)(cy + 0x40), 0,
         {{(int16_t)(cx + 0x10), (int16_t)(cy + 0x820), 2}}, 0x07FF, true, {{0xA0, 0x90, 0x0200}}},
        {"no extra frames: main frame only", 0x44, (int16_t)(cx + 0x40), (int16_t)(cy + 0x40), 1, {}, 0xFFFF, true,
         {{0xC0, 0xC0, 0x0100}}},
        {"x flip for all frames", 0x45, (int16_t)(cx + 0x40), (int16_t)(cy + 0x40), 1,
         {{(int16_t)(cx + 0x60), (int16_t)(cy + 0x20), 2}, {(int16_t)(cx + 0x70), (int16_t)(cy + 0x30), 3}}, 0xFFFF,
         true, {{0xC0, 0x70, 0x0900}, {0xA0, 0x90, 0x0A00}, {0xB0, 0xA0, 0x0B00}}},
        {"hardware coordinates, frames unconverted", 0x40, 0x100, 0x100, 1, {{0xF0, 0xE0, 2}}, 0xFFFF, true,
         {{0x100, 0x100, 0x0100}, {0xE0, 0xF0, 0x0200}}},
        {"hardware coordinates, off the left", 0x40, 0x80 - 0x21, 0x100, 1, {{0xF0, 0xE0, 2}}, 0xFFFF, false, {}},
        {"hardware coordinates, off the bottom", 0x40, 0x100, 0x80 + 0xE0 + 0x20, 1, {{0xF0, 0xE0, 2}}, 0xFFFF, false,
         {}},
        {"an extra frame off the picture is dropped", 0x44, (int16_t)(cx + 0x40), (int16_t)(cy + 0x40), 0,
         {{(int16_t)(cx - 0x40), (int16_t)(cy + 0x20), 2}, {(int16_t)(cx + 0x30), (int16_t)(cy + 0x30), 3}}, 0xFFFF,
         true, {{0xB0, 0xB0, 0x0300}}},
        {"level coordinates, off the right", 0x44, (int16_t)(cx + 0x160), (int16_t)(cy + 0x40), 1,
         {{(int16_t)(cx + 0x30), (int16_t)(cy + 0x30), 3}}, 0xFFFF, false, {}},
    };
    for (const Case& c : cases) {
        begin_rom();
        uint32_t m = add_mappings({{}, {{0, 0, 0x0100, 0}}, {{0, 0, 0x0200, 0}}, {{0, 0, 0x0300, 0}}});
        start();
        fixture_ram_write16(PLANE_A_Y_MASK, c.mask);
        put_object(30, {(uint8_t)(c.flags | (c.visible ? 0 : 0x80)), c.x, c.y, 0x20, 0x20, m, c.frame, 0});
        put_sub_sprites(30, c.subs);
        put_list(4, {30});
        build();
        EXPECT_EQ(on_screen(30), c.visible) << c.what;
        expect_drawn(0, c.drawn, c.what);
        EXPECT_EQ(fixture_ram_read8(SPRITES_USED), c.drawn.size()) << c.what;
        expect_parked_from((uint32_t)c.drawn.size());
        expect_lists_empty();
    }
}

// The mask pass over a frame of 79 pieces at x 0x100 + i: a marker (pattern 0x07C0) gets
// x 1 and the entry after it x 0; a marker costs the pass one more entry. The request is
// cleared unless player 1's routine byte is 6 or more.
TEST(SpriteBuilder, SpriteMaskPass) {
    struct Case {
        const char* what;
        uint16_t request;
        uint8_t routine;
        std::vector<uint32_t> markers;
        uint16_t request_after;
        std::vector<std::pair<uint32_t, uint16_t>> x_after;   // entries whose x changed
    };
    const Case cases[] = {
        {"no request, no pass", 0, 0, {3}, 0, {}},
        {"a marker and its partner", 1, 4, {3}, 0, {{3, 1}, {4, 0}}},
        {"the request stays from routine 6 on", 0xFF00, 6, {3}, 0xFF00, {{3, 1}, {4, 0}}},
        {"and above", 1, 0x0C, {3}, 1, {{3, 1}, {4, 0}}},
        {"a marker at entry 78 clears entry 79's x", 1, 0, {78}, 0, {{78, 1}, {79, 0}}},
        {"an earlier marker ends the pass before entry 78", 1, 0, {0, 78}, 0, {{0, 1}, {1, 0}}},
        {"a marker right after a marker", 1, 0, {3, 4}, 0, {{3, 1}, {4, 1}, {5, 0}}},
    };
    for (const Case& c : cases) {
        begin_rom();
        Frame frame;
        for (uint32_t i = 0; i < 79; i++) {
            bool marker = std::find(c.markers.begin(), c.markers.end(), i) != c.markers.end();
            frame.push_back({0, 0, (uint16_t)(marker ? 0x07C0 : 0x1000 + i), (int16_t)i});
        }
        uint32_t m = add_mappings({frame});
        start();
        fixture_ram_write16(SPRITE_MASK_REQUEST, c.request);
        fixture_ram_write8(PLAYER_1 + OBJ_ROUTINE, c.routine);
        put_object(20, {0x00, 0x100, 0x100, 8, 8, m, 0, 0});
        put_list(2, {20});
        build();
        EXPECT_EQ(fixture_ram_read16(SPRITE_MASK_REQUEST), c.request_after) << c.what;
        EXPECT_EQ(fixture_ram_read8(SPRITES_USED), 79u) << c.what;
        for (uint32_t i = 0; i < 80; i++) {
            uint16_t x = i < 79 ? (uint16_t)(0x100 + i) : 0x1234;
            for (const auto& changed : c.x_after)
                if (changed.first == i) x = changed.second;
            EXPECT_EQ(entry(SPRITE_TABLE, i).x, x) << c.what << ": entry " << i;
        }
    }
}

// Objects queued by the display routine in the order they ran, built on two frames in a
// row: the emptied lists take the next frame's objects from their start.
TEST(SpriteBuilder, ObjectsQueuedByTheDisplayRoutine) {
    constexpr uint32_t DISPLAY = 0x01ABC6;
    begin_rom();
    uint32_t m = add_mappings({{{0, 0, 0x0001, 0}}, {{0, 0, 0x0002, 0}}, {{0, 0, 0x0003, 0}}});
    start();
    const struct {
        uint32_t slot;
        uint16_t priority;
        uint8_t frame;
    } objects[] = {{20, 0x180, 0}, {21, 0x080, 1}, {22, 0x180, 2}};
    for (uint32_t frame = 0; frame < 2; frame++) {
        fill_table(SPRITE_TABLE);
        for (const auto& o : objects) {
            put_object(o.slot, {0x00, (int16_t)(0x100 + o.slot), 0x100, 8, 8, m, o.frame, 0});
            fixture_ram_write16(slot(o.slot) + OBJ_PRIORITY, o.priority);
            A0 = 0xFFFF0000u | (slot(o.slot) & 0xFFFF);
            fixture_call(DISPLAY);
        }
        build();
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        expect_drawn(0, {{0x100, 0x115, 0x0002}, {0x100, 0x114, 0x0001}, {0x100, 0x116, 0x0003}}, "queued");
        EXPECT_EQ(fixture_ram_read8(SPRITES_USED), 3u);
        expect_parked_from(3);
        expect_lists_empty();
    }
}
