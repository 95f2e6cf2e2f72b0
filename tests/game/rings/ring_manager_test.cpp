// The ring manager: the act's layout loaded and counted, the status words and the sparkle
// list reset (or kept on a return from the grid map), the window placed on the camera and
// moved with it any distance in both sorted layouts, and the sparkle step that ends a
// collected ring 24 updates after its collection, without ever stepping past the list.
#include <gtest/gtest.h>

#include <vector>

#include "game/players/ram.h"
#include "tests/game/rings/ring_fixture.h"

using namespace rings;

namespace {

// The machine with one x-sorted layout for zone 5 act 0 and the manager about to load it.
void start_with_layout(const std::vector<Ring>& list, uint16_t zone_act = 0x0500) {
    begin_rom();
    poke_layout(LAYOUT_A, list);
    set_layout(zone_act, LAYOUT_A);
    start_machine();
    fixture_ram_write16(ZONE_ACT, zone_act);
}

void call_manager() {
    fixture_call_result r = fixture_call(MANAGER);
    EXPECT_EQ(A7, r.a7_before);
}

// Window ends for the camera at c by a fresh search over the sorted coordinates: the first
// entry at or past the edge e = c - 8 (at least 1), the first at or past e + span. Entry
// n + 1 is the terminator.
void expected_window(const std::vector<uint16_t>& coords, uint16_t camera, uint16_t span, int* left, int* right) {
    uint16_t e = camera <= 8 ? 1 : (uint16_t)(camera - 8);
    uint16_t f = (uint16_t)(e + span);
    *left = *right = (int)coords.size() + 1;
    for (int i = (int)coords.size() - 1; i >= 0; i--) {
        if (coords[i] >= e) *left = i + 1;
        if (coords[i] >= f) *right = i + 1;
    }
}

}  // namespace

TEST(RingManager, FirstCallCountsTheRingsAndPlacesTheWindowOnCameraX) {
    // Edges for camera_x 0 to 9 are 1 and 337; for 10, 2 and 338; for 0x200, 0x1F8 and 0x348.
    const std::vector<Ring> list = {{1, 0x50},   {2, 0x50},     {336, 0x50},   {337, 0x50},  {338, 0x50},
                                    {0x1F7, 0x50}, {0x1F8, 0x50}, {0x347, 0x50}, {0x348, 0x50}};
    struct Case {
        uint16_t camera_x;
        int left, right;
    };
    const Case cases[] = {{0, 1, 4}, {8, 1, 4}, {9, 1, 4}, {10, 2, 5}, {0x200, 7, 9}};
    for (const Case& c : cases) {
        start_with_layout(list);
        fixture_ram_write16(CAMERA_X, c.camera_x);
        fixture_ram_write16(CAMERA_Y, 0x3000);
        fixture_ram_write16(ACT_RINGS_AUX, 0x5555);
        call_manager();
        EXPECT_EQ(fixture_ram_read8(RING_MANAGER_ROUTINE), 2) << c.camera_x;
        EXPECT_EQ(fixture_ram_read16(ACT_RINGS_LEFT), list.size()) << c.camera_x;
        EXPECT_EQ(fixture_ram_read16(ACT_RINGS_AUX), 0) << c.camera_x;
        EXPECT_EQ(index_of(fixture_ram_read32(RING_LAYOUT_LEFT), LAYOUT_A), c.left) << c.camera_x;
        EXPECT_EQ(index_of(fixture_ram_read32(RING_LAYOUT_RIGHT), LAYOUT_A), c.right) << c.camera_x;
        EXPECT_EQ(fixture_ram_read16(RING_STATUS_LEFT), (uint16_t)status((uint32_t)c.left)) << c.camera_x;
    }
}

TEST(RingManager, LayoutIsTheActsAndItsCountStopsAtTheTerminatorOr511) {
    struct Case {
        uint16_t zone_act;
        uint32_t rings;
        uint16_t counted;
    };
    const Case cases[] = {{0x0300, 0, 0}, {0x0301, 3, 3}, {0x0A00, 511, 511}, {0x0A01, 600, 511}};
    for (const Case& c : cases) {
        std::vector<Ring> list;
        for (uint32_t i = 0; i < c.rings; i++) list.push_back({(uint16_t)(0x20 + 4 * i), 0x80});
        begin_rom();
        // The other act of the zone has a layout of its own, which must not be the one read.
        poke_layout(LAYOUT_A, list);
        poke_layout(LAYOUT_B, {{0x30, 0}, {0x40, 0}, {0x50, 0}, {0x60, 0}, {0x70, 0}});
        set_layout(c.zone_act, LAYOUT_A);
        set_layout(c.zone_act ^ 1, LAYOUT_B);
        start_machine();
        fixture_ram_write16(ZONE_ACT, c.zone_act);
        fixture_ram_write16(CAMERA_X, 0x2000);
        call_manager();
        EXPECT_EQ(fixture_ram_read16(ACT_RINGS_LEFT), c.counted) << std::hex << c.zone_act;
        if (c.rings == 0) {
            // Sentinel then terminator: an empty window on the terminator.
            EXPECT_EQ(fixture_ram_read32(RING_LAYOUT_LEFT), entry(LAYOUT_A, 1));
            EXPECT_EQ(fixture_ram_read32(RING_LAYOUT_RIGHT), entry(LAYOUT_A, 1));
        }
    }
}

TEST(RingManager, WindowFollowsTheCameraAnyDistanceInBothSortedLayouts) {
    struct Layout {
        const char* what;
        uint16_t zone_act;
        uint32_t camera;      // the coordinate the window follows
        uint32_t other;       // the one it ignores
        uint16_t span;
        uint8_t routine;
        bool vertical;
    };
    const Layout layouts[] = {{"x-sorted", 0x0500, CAMERA_X, CAMERA_Y, 0x150, 2, false},
                              {"y-sorted, zone 0x14", 0x1400, CAMERA_Y, CAMERA_X, 0xF0, 4, true}};
    for (const Layout& l : layouts) {
        std::vector<Ring> list;
        std::vector<uint16_t> coords;
        for (uint16_t i = 0; i < 150; i++) {
            uint16_t along = (uint16_t)(16 + 16 * i), across = (uint16_t)(0x7000 - 0x35 * i);
            list.push_back(l.vertical ? Ring{across, along} : Ring{along, across});
            coords.push_back(along);
        }
        start_with_layout(list, l.zone_act);
        // 0x408 and 0x418 put both edges exactly on rings, going forward and back.
        const uint16_t cameras[] = {0, 0x40, 0x408, 0x401, 0x900, 0x418, 0x408, 0x20, 0x7F0, 0x600, 0x9A8, 0};
        bool first = true;
        for (uint16_t c : cameras) {
            fixture_ram_write16(l.camera, c);
            fixture_ram_write16(l.other, (uint16_t)(c * 7 + 0x123));
            call_manager();
            int left, right;
            expected_window(coords, c, l.span, &left, &right);
            const char* when = first ? " (load)" : "";
            EXPECT_EQ(fixture_ram_read8(RING_MANAGER_ROUTINE), l.routine) << l.what;
            EXPECT_EQ(index_of(fixture_ram_read32(RING_LAYOUT_LEFT), LAYOUT_A), left) << l.what << " " << c << when;
            EXPECT_EQ(index_of(fixture_ram_read32(RING_LAYOUT_RIGHT), LAYOUT_A), right) << l.what << " " << c << when;
            EXPECT_EQ(fixture_ram_read16(RING_STATUS_LEFT), (uint16_t)status((uint32_t)left, l.vertical))
                << l.what << " " << c << when;
            first = false;
        }
    }
}

TEST(RingManager, LoadClearsStatusWordsUnlessBackFromTheGridMapAndAlwaysTheSparkleList) {
    struct Case {
        uint8_t special_entry;
        uint16_t zone_act;
        bool x_cleared, y_cleared;
    };
    const Case cases[] = {{0, 0x0500, true, false}, {1, 0x0500, false, false}, {1, 0x1400, false, true},
                          {0, 0x1400, true, true}};
    for (const Case& c : cases) {
        start_with_layout({{0x100, 0x100}}, c.zone_act);
        // The tables and a word on each side of them.
        fill_words(RING_STATUS_TABLE - 2, RING_STATUS_TABLE + 0x402, 0x1234);
        fill_words(RING_STATUS_TABLE_VERT - 2, RING_STATUS_TABLE_VERT + 0x402, 0x1234);
        fill_words(RING_SPARKLE_LIST - 2, RING_SPARKLE_LIST_END + 2, 0x1234);
        fixture_ram_write8(SPECIAL_ENTRY_FLAG, c.special_entry);
        call_manager();
        const char* what = c.zone_act == 0x1400 ? "zone 0x14" : "zone 5";
        EXPECT_EQ(words_kept(RING_STATUS_TABLE, RING_STATUS_TABLE + 0x400, 0), c.x_cleared) << what;
        EXPECT_EQ(words_kept(RING_STATUS_TABLE, RING_STATUS_TABLE + 0x400, 0x1234), !c.x_cleared) << what;
        EXPECT_EQ(words_kept(RING_STATUS_TABLE_VERT, RING_STATUS_TABLE_VERT + 0x400, 0), c.y_cleared) << what;
        EXPECT_EQ(words_kept(RING_STATUS_TABLE_VERT, RING_STATUS_TABLE_VERT + 0x400, 0x1234), !c.y_cleared) << what;
        EXPECT_TRUE(words_kept(RING_SPARKLE_LIST, RING_SPARKLE_LIST_END, 0)) << what;
        for (uint32_t outside : {RING_STATUS_TABLE - 2, RING_STATUS_TABLE + 0x400, RING_STATUS_TABLE_VERT - 2,
                                 RING_STATUS_TABLE_VERT + 0x400, RING_SPARKLE_LIST - 2, RING_SPARKLE_LIST_END})
            EXPECT_EQ(fixture_ram_read16(outside), 0x1234) << what << std::hex << " at " << outside;
    }
}

// A collected ring shows sparkle frame 4 until the 6th update after its collection, 5 until
// the 12th, 6 until the 18th and 7 until the 24th, when it is gone and its slot is free.
// The drawing after each update shows the same frame.
TEST(RingManager, CollectedRingSparklesAndIsGoneOnThe24thUpdate) {
    start_with_layout({{0x180, 0x100}, {0x1A0, 0x100}});
    fixture_ram_write16(CAMERA_X, 0x100);
    fixture_ram_write16(CAMERA_Y, 0x80);
    fixture_ram_write16(PLANE_A_X, 0x100);
    fixture_ram_write16(PLANE_A_Y, 0x80);
    fixture_ram_write16(PLANE_A_Y_MASK, 0x07FF);
    fixture_ram_write8(RING_ANIM_FRAME, 2);
    call_manager();
    // Player 1 on the first ring only.
    fixture_ram_write16(PLAYER_1 + OBJ_X, 0x180);
    fixture_ram_write16(PLAYER_1 + OBJ_Y, 0x100);
    fixture_ram_write8(PLAYER_1 + OBJ_Y_RADIUS, 19);
    fixture_ram_write16(RINGS, 41);
    A0 = PLAYER_1;
    fixture_call_result r = fixture_call(COLLECT);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(fixture_ram_read16(status(1)), 0x0604);
    EXPECT_EQ(fixture_ram_read16(status(2)), 0);
    EXPECT_EQ(fixture_ram_read16(ACT_RINGS_LEFT), 1);
    EXPECT_EQ(fixture_ram_read16(RINGS), 42);
    EXPECT_EQ(sparkle_count(), 1);
    EXPECT_EQ(sparkle_slot(0), (uint16_t)status(1));

    for (uint32_t update = 1; update <= 24; update++) {
        call_manager();
        uint16_t want = update == 24 ? 0xFFFF
                                     : (uint16_t)((update % 6 ? 6 - update % 6 : 6) << 8 | (4 + update / 6));
        EXPECT_EQ(fixture_ram_read16(status(1)), want) << "update " << update;
        EXPECT_EQ(sparkle_count(), update == 24 ? 0 : 1) << "update " << update;
        EXPECT_EQ(sparkle_slot(0), update == 24 ? 0 : (uint16_t)status(1)) << "update " << update;

        fill_words(SPRITE_TABLE, SPRITE_TABLE + 0x20, 0x5A5A);
        A3 = PLANE_A_X;
        A6 = SPRITE_TABLE;
        D6 = 0;
        D7 = 0x4F;
        fixture_call(DRAW);
        uint32_t drawn = (A6 - SPRITE_TABLE) / 8;
        ASSERT_EQ(drawn, update == 24 ? 1u : 2u) << "update " << update;
        EXPECT_EQ(fixture_ram_read16(SPRITE_TABLE + 4), update == 24 ? frame_tile(2) : frame_tile(want & 0xFF))
            << "update " << update;
    }
}

TEST(RingManager, SparkleStepSkipsFreeSlotsWithoutCountingThem) {
    start_with_layout({{0x180, 0x100}});
    // Three sparkling rings in slots 1, 4 and 62; slot 62 is the list's last.
    const uint16_t before[3] = {0x0104, 0x0306, 0x0107};
    const uint32_t slots[3] = {1, 4, 62};
    for (int i = 0; i < 3; i++) {
        fixture_ram_write16(status(10 + i), before[i]);
        fixture_ram_write16(RING_SPARKLE_SLOTS + 2 * slots[i], (uint16_t)status(10 + i));
    }
    fixture_ram_write16(RING_SPARKLE_LIST, 3);
    fixture_call_result r = fixture_call(0x00E994);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(fixture_ram_read16(status(10)), 0x0605) << "timer ran out: next frame";
    EXPECT_EQ(fixture_ram_read16(status(11)), 0x0206) << "timer counts down";
    EXPECT_EQ(fixture_ram_read16(status(12)), 0xFFFF) << "after frame 7: gone";
    EXPECT_EQ(sparkle_slot(62), 0);
    EXPECT_EQ(sparkle_slot(1), (uint16_t)status(10));
    EXPECT_EQ(sparkle_count(), 2);
}

// A count above the slots taken would have the step read on past $FFEFFF and step the
// words there as status words: it stops at the list's end.
TEST(RingManager, SparkleStepNeverReadsPastTheList) {
    start_with_layout({{0x180, 0x100}});
    fixture_ram_write16(status(10), 0x0304);
    fixture_ram_write16(status(11), 0x0304);
    fixture_ram_write16(RING_SPARKLE_SLOTS + 2 * 7, (uint16_t)status(10));
    fixture_ram_write16(RING_SPARKLE_SLOTS + 2 * 62, (uint16_t)status(11));
    fixture_ram_write16(RING_SPARKLE_LIST, 5);
    // Beyond the list: words that name a status word of the table.
    fixture_ram_write16(status(20), 0x0304);
    fill_words(RING_SPARKLE_LIST_END, RING_SPARKLE_LIST_END + 0x80, (uint16_t)status(20));
    fixture_call_result r = fixture_call(0x00E994);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(fixture_ram_read16(status(10)), 0x0204);
    EXPECT_EQ(fixture_ram_read16(status(11)), 0x0204);
    EXPECT_EQ(fixture_ram_read16(status(20)), 0x0304) << "nothing stepped through a word past the list";
    EXPECT_TRUE(words_kept(RING_SPARKLE_LIST_END, RING_SPARKLE_LIST_END + 0x80, (uint16_t)status(20)));
}
