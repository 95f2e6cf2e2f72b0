// Zone 9's act item list: the window over the act's list as the camera moves, and the
// item sprites written into the sprite table, alone and through the sprite builder, which
// must not run past the table's 80th entry however many items are on screen.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/level/level_mode_fixture.h"

using namespace lvm;

namespace {

struct Item {
    uint16_t frame, x, y;
};

// The act's list: an entry of x 0 first, the items (sorted by x), the closing 0xFFFF.
void poke_item_list(uint32_t list, const std::vector<Item>& items) {
    uint32_t a = list;
    auto put = [&](Item it) {
        fixture_rom_poke16(a, it.frame);
        fixture_rom_poke16(a + 2, it.x);
        fixture_rom_poke16(a + 4, it.y);
        a += 6;
    };
    put({0, 0, 0});
    for (const Item& it : items) put(it);
    put({0, 0xFFFF, 0});
}

// Items every 16 pixels from x 16 on.
std::vector<Item> spaced_items(int count, uint16_t y) {
    std::vector<Item> v;
    for (int i = 0; i < count; i++) v.push_back({(uint16_t)(i & 1), (uint16_t)(16 + 16 * i), y});
    return v;
}

// Index of the entry a window pointer points at (0 = the leading x-0 entry).
int entry_index(uint32_t pointer, uint32_t list) { return (int)(pointer - list) / 6; }

void poke_frames() {
    // Frame 0: y offset -8, size 0x05, tile 0x8123, x offset -4; frame 1: 0, 0x0F, 0x2456, 8.
    fixture_rom_poke16(ITEM_SPRITE_TABLE + 0, 0xFFF8);
    fixture_rom_poke16(ITEM_SPRITE_TABLE + 2, 0x0005);
    fixture_rom_poke16(ITEM_SPRITE_TABLE + 4, 0x8123);
    fixture_rom_poke16(ITEM_SPRITE_TABLE + 6, 0xFFFC);
    fixture_rom_poke16(ITEM_SPRITE_TABLE + 8, 0x0000);
    fixture_rom_poke16(ITEM_SPRITE_TABLE + 10, 0xAA0F);
    fixture_rom_poke16(ITEM_SPRITE_TABLE + 12, 0x2456);
    fixture_rom_poke16(ITEM_SPRITE_TABLE + 14, 0x0008);
}

// The window for the camera at x, by a fresh search: first x >= L, first x >= L + 0x150.
void expected_window(const std::vector<Item>& items, uint16_t camera_x, int* start, int* end) {
    uint16_t left = camera_x <= 8 ? 1 : (uint16_t)(camera_x - 8);
    uint16_t right = (uint16_t)(left + 0x150);
    *start = (int)items.size() + 1;
    *end = (int)items.size() + 1;
    for (int i = (int)items.size() - 1; i >= 0; i--) {
        if (items[i].x >= left) *start = i + 1;
        if (items[i].x >= right) *end = i + 1;
    }
}

}  // namespace

TEST(ActItems, WindowFollowsTheCameraAnyDistance) {
    const std::vector<Item> items = spaced_items(200, 0x100);
    build_level_rom();
    poke_item_list(ITEM_LIST_ACT0, items);
    reset_level_machine();
    fixture_ram_write16(ZONE_ACT, 0x0900);
    const uint16_t cameras[] = {0, 8, 9, 0x40, 0x400, 0x401, 0x900, 0x20, 0x7F0, 0x600, 0};
    bool first = true;
    for (uint16_t cx : cameras) {
        fixture_ram_write16(CAMERA_X, cx);
        fixture_call_result r = fixture_call(0x01CACC);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(fixture_ram_read8(ITEM_LIST_ROUTINE), 2);
        int start, end;
        expected_window(items, cx, &start, &end);
        EXPECT_EQ(entry_index(fixture_ram_read32(ITEM_LIST_START), ITEM_LIST_ACT0), start) << cx << (first ? " set-up" : "");
        EXPECT_EQ(entry_index(fixture_ram_read32(ITEM_LIST_END), ITEM_LIST_ACT0), end) << cx;
        first = false;
    }
}

TEST(ActItems, SetUpTakesTheListOfTheAct) {
    build_level_rom();
    poke_item_list(ITEM_LIST_ACT0, spaced_items(10, 0));
    poke_item_list(ITEM_LIST_ACT1, spaced_items(3, 0));
    reset_level_machine();
    fixture_ram_write16(ZONE_ACT, 0x0901);
    fixture_call(0x01CACC);
    EXPECT_EQ(fixture_ram_read32(ITEM_LIST_START), ITEM_LIST_ACT1 + 6);
    EXPECT_EQ(fixture_ram_read32(ITEM_LIST_END), ITEM_LIST_ACT1 + 4 * 6) << "up to the closing entry";
}

TEST(ActItems, ItemSpritesOnScreenVertically) {
    // plane_a at (0x300, 0x200): items 8 above the top and 231 below it are drawn.
    const std::vector<Item> items = {
        {0, 0x310, 0x1F8}, {1, 0x320, 0x1F7}, {1, 0x330, 0x200 + 231}, {0, 0x340, 0x200 + 232}};
    build_level_rom();
    poke_frames();
    poke_item_list(ITEM_LIST_ACT0, items);
    reset_level_machine();
    fixture_ram_write32(ITEM_LIST_START, ITEM_LIST_ACT0 + 6);
    fixture_ram_write32(ITEM_LIST_END, ITEM_LIST_ACT0 + 5 * 6);
    fixture_ram_write16(PLANE_A_X, 0x300);
    fixture_ram_write16(PLANE_A_Y, 0x200);
    for (uint32_t i = 0; i < 0x280; i++) fixture_ram_write16(SPRITE_TABLE + 2 * i, 0x5A5A);
    A3 = PLANE_A_X;
    A6 = SPRITE_TABLE + 8;
    D7 = 0x4E;
    fixture_call(0x01CB68);
    EXPECT_EQ(A6, SPRITE_TABLE + 24);
    EXPECT_EQ(D7 & 0xFFFF, 0x4Cu);
    // y - plane y + 0x80 + offset; size; link byte untouched; tile; x - plane x + 0x80 + offset.
    EXPECT_EQ(fixture_ram_read16(SPRITE_TABLE + 8), 0x1F8 - 0x200 + 0x80 - 8);
    EXPECT_EQ(fixture_ram_read8(SPRITE_TABLE + 10), 0x05);
    EXPECT_EQ(fixture_ram_read8(SPRITE_TABLE + 11), 0x5A);
    EXPECT_EQ(fixture_ram_read16(SPRITE_TABLE + 12), 0x8123);
    EXPECT_EQ(fixture_ram_read16(SPRITE_TABLE + 14), 0x310 - 0x300 + 0x80 - 4);
    EXPECT_EQ(fixture_ram_read16(SPRITE_TABLE + 16), 231 + 0x80);
    EXPECT_EQ(fixture_ram_read8(SPRITE_TABLE + 18), 0x0F);
    EXPECT_EQ(fixture_ram_read16(SPRITE_TABLE + 20), 0x2456);
    EXPECT_EQ(fixture_ram_read16(SPRITE_TABLE + 22), 0x330 - 0x300 + 0x80 + 8);
    EXPECT_EQ(fixture_ram_read16(SPRITE_TABLE + 24), 0x5A5A);

    // An empty window writes nothing.
    fixture_ram_write32(ITEM_LIST_END, ITEM_LIST_ACT0 + 6);
    A6 = SPRITE_TABLE + 0x100;
    D7 = 0x10;
    fixture_call(0x01CB68);
    EXPECT_EQ(A6, SPRITE_TABLE + 0x100);
    EXPECT_EQ(fixture_ram_read16(SPRITE_TABLE + 0x100), 0x5A5A);
}

TEST(ActItems, DrawingStopsWhenTheSpriteTableIsFull) {
    struct Case {
        uint16_t d7;         // entries left minus one at the call
        uint32_t written;
    };
    const Case cases[] = {{5, 6}, {0, 1}, {0xFFFF, 0}, {0x4F, 80}};
    for (const Case& c : cases) {
        build_level_rom();
        poke_frames();
        poke_item_list(ITEM_LIST_ACT0, spaced_items(120, 0x180));
        reset_level_machine();
        fixture_ram_write32(ITEM_LIST_START, ITEM_LIST_ACT0 + 6);
        fixture_ram_write32(ITEM_LIST_END, ITEM_LIST_ACT0 + 121 * 6);
        fixture_ram_write16(PLANE_A_Y, 0x100);
        A3 = PLANE_A_X;
        A6 = 0xFF0000;
        D7 = c.d7;
        for (uint32_t i = 0; i < 0x400; i++) fixture_ram_write16(0xFF0000 + 2 * i, 0x5A5A);
        fixture_call(0x01CB68);
        EXPECT_EQ(A6, 0xFF0000 + 8 * c.written) << c.d7;
        EXPECT_EQ(fixture_ram_read16(0xFF0000 + 8 * c.written), 0x5A5A) << c.d7;
    }
}

TEST(ActItems, SpriteBuilderWithManyItemsKeepsToEightyEntries) {
    build_level_rom();
    poke_frames();
    poke_item_list(ITEM_LIST_ACT0, spaced_items(120, 0x180));
    reset_level_machine();
    fixture_ram_write16(ZONE_ACT, 0x0900);
    fixture_ram_write16(PLANE_A_Y, 0x100);
    fixture_ram_write32(ITEM_LIST_START, ITEM_LIST_ACT0 + 6);
    fixture_ram_write32(ITEM_LIST_END, ITEM_LIST_ACT0 + 121 * 6);
    // The camera goals and other variables after the table.
    for (uint32_t a = 0xFFFA80; a < 0xFFFB00; a += 2) fixture_ram_write16(a, 0x1234);
    fixture_call_result r = fixture_call(0x01AD20);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(fixture_ram_read8(SPRITES_USED), 0x50);
    bool untouched = true;
    for (uint32_t a = 0xFFFA80; a < 0xFFFB00; a += 2) untouched &= fixture_ram_read16(a) == 0x1234;
    EXPECT_TRUE(untouched) << "nothing written past the 80th entry";
    EXPECT_EQ(fixture_ram_read16(SPRITE_TABLE + 79 * 8 + 4), 0x2456) << "the 80th entry is an item";
}
