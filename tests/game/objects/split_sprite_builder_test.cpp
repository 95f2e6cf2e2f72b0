// The split-screen sprite builder (entered through the sprite builder with split_screen
// set): the pair of tables chosen by split_sprite_bank, the top screen's table from entry 2,
// the bottom screen 0x70 lines lower with its own camera, the players' order in list 2, the
// screen-exclusion bits, the 320 x 112 visibility box with the wrap masks, multi-sprite
// objects, each screen's own entry count, and the ready flag for the vertical blank.
#include "tests/game/objects/sprite_fixture.h"

using namespace sprite_fixture;

namespace {

constexpr uint16_t TOP_X = 0x1000, TOP_Y = 0x0800;
constexpr uint16_t BOTTOM_X = 0x0F80, BOTTOM_Y = 0x0810;
constexpr uint32_t PLAYERS_LIST_HEAD = 0xFFAD02;

void start(uint16_t bank = 0) {
    start_machine();
    fixture_ram_write16(SPLIT_SCREEN, 1);
    fixture_ram_write16(SPLIT_SPRITE_BANK, bank);
    fixture_ram_write16(SPLIT_SPRITE_SWAP, 0x0012);
    for (uint32_t t : {SPRITE_TABLE, SPRITE_TABLE_2, SPRITE_TABLE_LOWER, SPRITE_TABLE_LOWER_2}) fill_table(t);
    set_camera(PLANE_A_X, TOP_X, TOP_Y);
    set_camera(PLANE_A_X_P2, BOTTOM_X, BOTTOM_Y);
}

void build() {
    fixture_call_result r = fixture_call(BUILDER);
    EXPECT_EQ(A7, r.a7_before);
}

struct Drawn {
    uint16_t y, x, pattern;
};

// The entries of a screen's table from `first` on: those drawn, then the rest parked at y 0.
void expect_table(uint32_t table, uint32_t first, const std::vector<Drawn>& drawn, const char* what) {
    for (uint32_t i = 0; i < first; i++) {
        Entry e = entry(table, i);
        EXPECT_EQ(e.y, 0xEEEE) << what << ": fixed entry " << i;
        EXPECT_EQ(e.x, 0x1234) << what << ": fixed entry " << i;
    }
    for (uint32_t i = first; i < 80; i++) {
        Entry e = entry(table, i);
        EXPECT_EQ(e.link, i + 1) << what << ": entry " << i;
        if (i - first < drawn.size()) {
            const Drawn& d = drawn[i - first];
            EXPECT_EQ(e.y, d.y) << what << ": entry " << i;
            EXPECT_EQ(e.x, d.x) << what << ": entry " << i;
            EXPECT_EQ(e.pattern, d.pattern) << what << ": entry " << i;
        } else {
            EXPECT_EQ(e.y, 0u) << what << ": entry " << i;
            EXPECT_EQ(e.pattern, 0xDDDD) << what << ": entry " << i;
        }
    }
}

void expect_untouched(uint32_t table, const char* what) {
    for (uint32_t i = 0; i < 80; i++) EXPECT_EQ(entry(table, i).y, 0xEEEE) << what << ": entry " << i;
}

void expect_lists_empty() {
    for (uint32_t list = 0; list < 8; list++) EXPECT_EQ(list_fill(list), 0u) << "list " << list;
}

// One piece at the origin per frame: frame n has the pattern n << 8.
uint32_t frames_by_pattern() {
    return add_mappings({{}, {{0, 0, 0x0100, 0}}, {{0, 0, 0x0200, 0}}, {{0, 0, 0x0300, 0}}});
}

}  // namespace

// Both players and an object in hardware coordinates in list 2: the top screen draws the
// lead player in front, the bottom screen the second one, 0x70 lines lower and with its own
// camera; the pair of tables is the one split_sprite_bank does not show.
TEST(SplitSpriteBuilder, TwoScreensIntoTheIdlePair) {
    struct Case {
        uint16_t bank;
        uint32_t top, bottom, top_idle, bottom_idle;
    };
    const Case cases[] = {
        {0x0000, SPRITE_TABLE, SPRITE_TABLE_LOWER, SPRITE_TABLE_2, SPRITE_TABLE_LOWER_2},
        {0xFFFF, SPRITE_TABLE_2, SPRITE_TABLE_LOWER_2, SPRITE_TABLE, SPRITE_TABLE_LOWER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bank " << std::hex << c.bank);
        begin_rom();
        uint32_t m = frames_by_pattern();
        start(c.bank);
        fixture_ram_write16(SPRITES_USED, 0x3344);
        put_object(0, {0x04, 0x1040, 0x0830, 8, 8, m, 1, 0});
        put_object(1, {0x04, 0x1060, 0x0840, 8, 8, m, 2, 0});
        put_object(10, {0x00, 0x0100, 0x00C0, 8, 8, m, 3, 0});
        put_list(2, {0, 1, 10});
        build();
        // Top: (0x40, 0x30) and (0x60, 0x40) from the first camera, +0x80.
        expect_table(c.top, 2, {{0xB0, 0xC0, 0x0100}, {0xC0, 0xE0, 0x0200}, {0xC0, 0x100, 0x0300}}, "top");
        // Bottom: (0xE0, 0x30) and (0xC0, 0x20) from the second camera, +0x80, then 0x70 lower.
        expect_table(c.bottom, 0, {{0x120, 0x160, 0x0200}, {0x110, 0x140, 0x0100}, {0x130, 0x100, 0x0300}}, "bottom");
        expect_untouched(c.top_idle, "idle top table");
        expect_untouched(c.bottom_idle, "idle bottom table");
        EXPECT_EQ(fixture_ram_read32(PLAYERS_LIST_HEAD), 0xB04AB000u);
        EXPECT_EQ(fixture_ram_read16(SPLIT_SPRITE_SWAP), 0xFF12u) << "only the high byte is set";
        EXPECT_EQ(fixture_ram_read16(SPLIT_SPRITE_BANK), c.bank);
        EXPECT_EQ(fixture_ram_read16(SPRITES_USED), 0x3344u);
        for (uint32_t n : {0u, 1u, 10u}) EXPECT_TRUE(on_screen(n)) << "slot " << n;
        expect_lists_empty();
    }
}

// The two players trade places only when list 2 starts with slot 0 and then slot 1.
TEST(SplitSpriteBuilder, PlayersOrderInListTwo) {
    struct Case {
        const char* what;
        std::vector<uint32_t> list2;
        uint16_t stale;              // the word behind the list's entries
        uint32_t head_after;         // the long at $FFAD02
        std::vector<uint16_t> top, bottom;
    };
    const uint16_t p0 = 0x0100, p1 = 0x0200, other = 0x0300;
    const Case cases[] = {
        {"slot 0, slot 1 and more", {0, 1, 10}, 0, 0xB04AB000, {p0, p1, other}, {p1, p0, other}},
        {"slot 1 first", {1, 0}, 0, 0xB04AB000, {p1, p0}, {p1, p0}},
        {"another object between", {0, 10, 1}, 0, 0xB000B2E4, {p0, other, p1}, {p0, other, p1}},
        {"another object first", {10, 0, 1}, 0, 0xB2E4B000, {other, p0, p1}, {other, p0, p1}},
        // The test reads the two words whatever the count says.
        {"slot 0 alone, slot 1 left behind it", {0}, 0xB04A, 0xB04AB000, {p0}, {p1}},
    };
    for (const Case& c : cases) {
        begin_rom();
        uint32_t m = frames_by_pattern();
        start();
        put_object(0, {0x00, 0x0100, 0x0100, 8, 8, m, 1, 0});
        put_object(1, {0x00, 0x0100, 0x0100, 8, 8, m, 2, 0});
        put_object(10, {0x00, 0x0100, 0x0100, 8, 8, m, 3, 0});
        put_list(2, c.list2);
        fixture_ram_write16(list_address(2) + 2 + 2 * (uint32_t)c.list2.size(), c.stale);
        build();
        for (uint32_t i = 0; i < c.top.size(); i++) {
            EXPECT_EQ(entry(SPRITE_TABLE, 2 + i).pattern, c.top[i]) << c.what << ": top " << i;
            EXPECT_EQ(entry(SPRITE_TABLE_LOWER, i).pattern, c.bottom[i]) << c.what << ": bottom " << i;
        }
        EXPECT_EQ(entry(SPRITE_TABLE, 2 + (uint32_t)c.top.size()).y, 0u) << c.what;
        EXPECT_EQ(entry(SPRITE_TABLE_LOWER, (uint32_t)c.bottom.size()).y, 0u) << c.what;
        EXPECT_EQ(fixture_ram_read32(PLAYERS_LIST_HEAD), c.head_after) << c.what;
    }
}

// Bit 4 keeps an object off the top screen, bit 3 off the bottom one; bit 7 ends set when
// the object is drawn on either.
TEST(SplitSpriteBuilder, ScreenExclusionAndTheOnScreenBit) {
    struct Case {
        const char* what;
        uint8_t flags;
        int16_t x, y;
        bool top, bottom;
    };
    const Case cases[] = {
        {"both screens", 0x00, 0x100, 0x100, true, true},
        {"not on the top screen", 0x10, 0x100, 0x100, false, true},
        {"not on the bottom screen", 0x08, 0x100, 0x100, true, false},
        {"on neither", 0x18, 0x100, 0x100, false, false},
        {"only in the top camera's view", 0x04, (int16_t)(TOP_X + 0x130), TOP_Y + 0x10, true, false},
        {"only in the bottom camera's view", 0x04, (int16_t)(BOTTOM_X + 0x10), BOTTOM_Y + 0x60, false, true},
        {"in the top view but kept off it", 0x14, (int16_t)(TOP_X + 0x130), TOP_Y + 0x10, false, false},
    };
    for (const Case& c : cases) {
        begin_rom();
        uint32_t m = frames_by_pattern();
        start();
        put_object(20, {(uint8_t)(c.flags | 0x80), c.x, c.y, 8, 8, m, 1, 0});
        put_list(6, {20});
        build();
        EXPECT_EQ(entry(SPRITE_TABLE, 2).pattern == 0x0100, c.top) << c.what;
        EXPECT_EQ(entry(SPRITE_TABLE_LOWER, 0).pattern == 0x0100, c.bottom) << c.what;
        EXPECT_EQ(on_screen(20), c.top || c.bottom) << c.what;
        if (c.flags == 0x00) {
            EXPECT_EQ(entry(SPRITE_TABLE, 2).y, 0x100u) << c.what;
            EXPECT_EQ(entry(SPRITE_TABLE_LOWER, 0).y, 0x170u) << c.what;
        }
        expect_lists_empty();
    }
}

// The top screen's box: 320 columns and 112 lines grown by the half width and half height,
// after the wrap masks.
TEST(SplitSpriteBuilder, TopScreenVisibility) {
    struct Case {
        const char* what;
        int16_t dx, dy;
        uint16_t x_mask;
        bool visible;
        uint16_t hw_x, hw_y;
    };
    const Case cases[] = {
        {"left edge touches", -0x10, 0, 0xFFFF, true, 0x70, 0x80},
        {"one column further left", -0x11, 0, 0xFFFF, false, 0, 0},
        {"right edge inside", 0x14F, 0, 0xFFFF, true, 0x1CF, 0x80},
        {"left edge at 320", 0x150, 0, 0xFFFF, false, 0, 0},
        {"top edge on line 111", 0, 0x6F + 8, 0xFFFF, true, 0x80, 0xEF + 8},
        {"top edge on line 112", 0, 0x70 + 8, 0xFFFF, false, 0, 0},
        {"bottom edge touches the top", 0, -8, 0xFFFF, true, 0x80, 0x78},
        {"wrapped horizontally", 0x1040, 0, 0x0FFF, true, 0xC0, 0x80},
        {"the same without a wrap", 0x1040, 0, 0xFFFF, false, 0, 0},
    };
    for (const Case& c : cases) {
        begin_rom();
        uint32_t m = frames_by_pattern();
        start();
        fixture_ram_write16(CAMERA_SETUP_WORD, c.x_mask);
        // The bottom camera looks elsewhere.
        set_camera(PLANE_A_X_P2, 0x7000, 0x7000);
        put_object(20, {0x84, (int16_t)(TOP_X + c.dx), (int16_t)(TOP_Y + c.dy), 0x10, 8, m, 1, 0});
        put_list(0, {20});
        build();
        EXPECT_EQ(on_screen(20), c.visible) << c.what;
        if (c.visible)
            expect_table(SPRITE_TABLE, 2, {{c.hw_y, c.hw_x, 0x0100}}, c.what);
        else
            expect_table(SPRITE_TABLE, 2, {}, c.what);
        expect_table(SPRITE_TABLE_LOWER, 0, {}, c.what);
    }
}

// Multi-sprite objects are taken in level coordinates whatever bit 2 says; the bottom
// screen's main frame and extra frames come 0x70 lines lower.
TEST(SplitSpriteBuilder, MultiSpriteObjects) {
    for (uint8_t flags : {0x44, 0x40}) {
        begin_rom();
        uint32_t m = frames_by_pattern();
        start();
        put_object(30, {flags, (int16_t)(TOP_X + 0x40), (int16_t)(TOP_Y + 0x20), 0x10, 0x10, m, 1, 0});
        put_sub_sprites(30, {{(int16_t)(TOP_X + 0x50), (int16_t)(TOP_Y + 0x30), 2},
                             {(int16_t)(TOP_X + 0x60), (int16_t)(TOP_Y + 0x10), 3}});
        put_list(7, {30});
        build();
        SCOPED_TRACE(testing::Message() << "flags " << std::hex << (int)flags);
        expect_table(SPRITE_TABLE, 2, {{0xA0, 0xC0, 0x0100}, {0xB0, 0xD0, 0x0200}, {0x90, 0xE0, 0x0300}}, "top");
        // From the bottom camera: (0xC0, 0x10), (0xD0, 0x20), (0xE0, 0x00), then 0x70 lower.
        expect_table(SPRITE_TABLE_LOWER, 0, {{0x100, 0x140, 0x0100}, {0x110, 0x150, 0x0200}, {0xF0, 0x160, 0x0300}},
                     "bottom");
        EXPECT_TRUE(on_screen(30));
        expect_lists_empty();
    }
}

// Each screen stops at its own count (78 entries on top, 80 below); the bottom pass runs
// after a full top table.
TEST(SplitSpriteBuilder, EachScreenHasItsOwnCount) {
    begin_rom();
    uint32_t m = frames_by_pattern();
    start();
    std::vector<uint32_t> queued;
    for (uint32_t i = 0; i < 79; i++) {
        put_object(10 + i, {0x00, (int16_t)(0x100 + i), 0x0C0, 8, 8, m, 1, (uint16_t)i});
        queued.push_back(10 + i);
    }
    put_list(0, {queued.begin(), queued.begin() + 60});
    put_list(1, {queued.begin() + 60, queued.end()});
    build();
    std::vector<Drawn> top, bottom;
    for (uint32_t i = 0; i < 79; i++) {
        if (i < 78) top.push_back({0x0C0, (uint16_t)(0x100 + i), (uint16_t)(0x0100 + i)});
        bottom.push_back({0x130, (uint16_t)(0x100 + i), (uint16_t)(0x0100 + i)});
    }
    expect_table(SPRITE_TABLE, 2, top, "top");
    expect_table(SPRITE_TABLE_LOWER, 0, bottom, "bottom");
    EXPECT_TRUE(on_screen(88)) << "drawn on the bottom screen only";
    expect_lists_empty();
}

// The HUD on the top screen while the edit mode is enabled, none on the bottom screen; no
// rings, item sprites, mask pass or sprites_used in split screen.
TEST(SplitSpriteBuilder, HudOnlyAndNothingElse) {
    for (uint16_t edit_enable : {0, 1}) {
        begin_rom();
        uint32_t m = add_mappings({{{0, 0, 0x07C0, 0}}});
        start();
        fixture_ram_write8(HUD_RINGS_SPRITES_ON, 1);
        fixture_ram_write16(EDIT_MODE_ENABLE, edit_enable);
        fixture_ram_write16(ZONE_ACT, 0x0900);
        fixture_ram_write16(SPRITE_MASK_REQUEST, 1);
        fixture_ram_write8(SPRITES_USED, 0x44);
        put_object(20, {0x00, 0x100, 0x100, 8, 8, m, 0, 0});
        put_list(0, {20});
        put_one_ring(TOP_X, TOP_Y);
        build();
        std::vector<Drawn> top = {{0x100, 0x100, 0x07C0}};
        if (edit_enable) top.insert(top.begin(), {0x100, 0x100, stub_pattern(HUD_ROUTINE)});
        expect_table(SPRITE_TABLE, 2, top, edit_enable ? "top with the HUD" : "top");
        expect_table(SPRITE_TABLE_LOWER, 0, {{0x170, 0x100, 0x07C0}}, "bottom");
        EXPECT_EQ(fixture_ram_read16(SPRITE_MASK_REQUEST), 1u);
        EXPECT_EQ(fixture_ram_read8(SPRITES_USED), 0x44u);
    }
}
