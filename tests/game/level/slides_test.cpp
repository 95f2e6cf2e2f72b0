// Sliding surfaces of zone/acts 0x0101 and 0x0500: the dispatch by act, the chunk under
// a character, the speed step toward a target, the pad-driven slide and leaving a slide.
#include <gtest/gtest.h>

#include "tests/game/level/water_fixture.h"

using namespace wfx;

namespace {

constexpr uint32_t IDS_0101 = 0x00748E;
constexpr uint32_t IDS_0500 = 0x007498;
constexpr uint32_t SPEEDS_0500 = 0x0074A2;
constexpr uint32_t ZONE8_IDS = 0x0074AC;
constexpr uint32_t ZONE8_PAIRS = 0x0074BD;

// 0x0101 slides on chunks 0x10-0x19; 0x0500 on 0x20-0x29 with the speeds below (0x23 and
// 0x27 both sit at two places, 0x27 last: the last match wins); zone 8 on 0x30-0x40, all
// mode 0 at speed -4. Chunk 0x5A is in every list.
const int8_t SPEEDS[10] = {-8, -4, 0, 6, 8, 2, 0, 3, -2, 0x7F};
void poke_slide_lists() {
    for (uint8_t i = 0; i < 10; i++) {
        fixture_rom_poke8(IDS_0101 + i, (uint8_t)(0x10 + i));
        fixture_rom_poke8(IDS_0500 + i, (uint8_t)(0x20 + i));
        fixture_rom_poke8(SPEEDS_0500 + i, (uint8_t)SPEEDS[i]);
    }
    fixture_rom_poke8(IDS_0500 + 7, 0x23);
    for (uint8_t i = 0; i < 17; i++) {
        fixture_rom_poke8(ZONE8_IDS + i, (uint8_t)(0x30 + i));
        fixture_rom_poke8(ZONE8_PAIRS + 2 * i, 0xFC);
        fixture_rom_poke8(ZONE8_PAIRS + 2 * i + 1, 0);
    }
    fixture_rom_poke8(IDS_0101 + 9, 0x5A);
    fixture_rom_poke8(IDS_0500 + 9, 0x5A);
    fixture_rom_poke8(ZONE8_IDS + 16, 0x5A);
}

// Player 1 stands at (0x0240, 0x0580) on chunk `id`, facing left, with speed `speed`;
// slot 1 stays over an empty chunk far away.
void start_slide(uint16_t za, uint8_t id, uint16_t speed) {
    start(poke_slide_lists);
    fixture_ram_write16(ZONE_ACT, za);
    set_position(PLAYER_1, 0x0240, 0x0580);
    set_position(PLAYER_2, 0x0A00, 0x0A00);
    fixture_ram_write8(chunk_at(0x0240, 0x0580), id);
    fixture_ram_write8(chunk_at(0x0240, 0x0580 + 20), id);
    fixture_ram_write16(PLAYER_1 + OBJ_GROUND_VEL, speed);
    fixture_ram_write8(PLAYER_1 + OBJ_STATUS, 0x01);
    fixture_ram_write8(PLAYER_1 + OBJ_ANIM, 7);
    fixture_ram_write8(PLAYER_1 + OBJ_TOP_SOLID_BIT, 0x0E);
    fixture_ram_write8(PLAYER_2 + OBJ_TOP_SOLID_BIT, 0x0E);
}

bool sliding(uint32_t slot) {
    return (fixture_ram_read8(slot + OBJ_STATUS_SECONDARY) & 0x80) != 0;
}

}  // namespace

TEST(Slides, DispatchByAct) {
    // Chunk 0x5A: speed -8 in 0x0101, 127 in 0x0500, -4 in zone 8 (whose first frame on
    // a slide halves a speed still pointing the other way).
    struct Case {
        uint16_t za;
        uint16_t speed;
    };
    const Case cases[] = {{0x0101, 0x00C0}, {0x0500, 0x0140}, {0x0800, 0x0060}, {0x0801, 0x0060},
                          {0x0100, 0x0100}, {0x0501, 0x0100}, {0x0001, 0x0100}, {0x0900, 0x0100}};
    for (const Case& c : cases) {
        start_slide(c.za, 0x5A, 0x0100);
        call(SLIDES);
        EXPECT_EQ(sliding(PLAYER_1), c.speed != 0x0100) << std::hex << c.za;
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_GROUND_VEL), c.speed) << std::hex << c.za;
    }
}

TEST(Slides, SpeedStepTowardTheTarget) {
    struct Case {
        uint16_t za;
        uint8_t id;
        uint16_t speed;
        uint16_t frames[3];
        bool facing_left;
        uint8_t anim;
    };
    const Case cases[] = {
        {0x0101, 0x15, 0x0500, {0x04C0, 0x0480, 0x0440}, false, 0x1B},   // -8, faces right (H was 5)
        {0x0101, 0x10, 0xF800, {0xF800, 0xF800, 0xF800}, true, 0x1B},    // H = -8: no change
        {0x0101, 0x10, 0xF840, {0xF840, 0xF840, 0xF840}, true, 0x1B},   // only the high byte counts
        {0x0500, 0x23, 0x05F0, {0x05F0, 0x05F0, 0x05F0}, false, 0x19},   // last 0x23 is speed 3: H = 5
        {0x0500, 0x24, 0x05F0, {0x0630, 0x0670, 0x06B0}, false, 0x19},   // 8
        {0x0500, 0x25, 0x01F0, {0x0230, 0x0230, 0x0230}, false, 0x19},   // 2
        {0x0500, 0x21, 0xFD00, {0xFCC0, 0xFCC0, 0xFCC0}, true, 0x19},    // -4
        {0x0500, 0x20, 0x0000, {0xFFC0, 0xFF80, 0xFF40}, false, 0x19},   // -8 from rest: faces right
    };
    for (const Case& c : cases) {
        start_slide(c.za, c.id, c.speed);
        for (int f = 0; f < 3; f++) {
            call(SLIDES);
            EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_GROUND_VEL), c.frames[f])
                << std::hex << c.za << " chunk " << (int)c.id << " frame " << f;
            if (f == 0) {
                EXPECT_EQ((fixture_ram_read8(PLAYER_1 + OBJ_STATUS) & 1) != 0, c.facing_left) << std::hex << c.za;
                EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_ANIM), c.anim);
                EXPECT_TRUE(sliding(PLAYER_1));
            }
        }
    }
}

TEST(Slides, PadDrivenSlide) {
    // Chunk 0x22 has speed 0. Held: left 4, right 8.
    struct Case {
        uint16_t speed;
        uint8_t held;
        uint16_t new_speed;
        uint8_t anim;
        uint8_t status;   // bit 0: facing left (it starts set)
    };
    const Case cases[] = {
        {0x0003, 0x00, 0x0000, 5, 1},  {0xFFFC, 0x00, 0x0000, 5, 1},  {0x0000, 0x00, 0x0000, 7, 1},
        {0x0004, 0x00, 0x0000, 5, 1},  {0x0100, 0x00, 0x00FC, 7, 1},  {0xFF00, 0x00, 0xFF04, 7, 1},
        {0x0002, 0x04, 0xFFFE, 0, 1},  {0x0100, 0x04, 0x00F8, 0, 1},  {0xFF00, 0x04, 0xFEFC, 0, 1},
        {0x0100, 0x08, 0x0104, 0, 0},  {0x0000, 0x08, 0x0004, 0, 0},  {0xFF00, 0x08, 0xFF08, 0, 0},
        {0x0005, 0x0C, 0x0005, 0, 0},
    };
    for (const Case& c : cases) {
        start_slide(0x0500, 0x22, c.speed);
        fixture_ram_write8(CTRL_P1_HELD, c.held);
        call(SLIDES);
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_GROUND_VEL), c.new_speed) << std::hex << c.speed << " held " << (int)c.held;
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_ANIM), c.anim) << std::hex << c.speed << " held " << (int)c.held;
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_STATUS) & 1, c.status) << std::hex << c.speed;
        EXPECT_TRUE(sliding(PLAYER_1));
    }
}

TEST(Slides, LeavingGivesLockedControlOnce) {
    struct Case {
        const char* what;
        uint16_t za;
        uint8_t id, status, layer;
    };
    const Case cases[] = {
        {"in the air", 0x0101, 0x10, 0x02, 0x0E},  {"other chunk", 0x0101, 0x09, 0x00, 0x0E},
        {"layer 0x0C", 0x0101, 0x10, 0x00, 0x0C},  {"in the air", 0x0500, 0x20, 0x02, 0x0E},
        {"on an object", 0x0500, 0x20, 0x08, 0x0E}, {"other chunk", 0x0500, 0x11, 0x00, 0x0E},
    };
    for (const Case& c : cases) {
        start_slide(c.za, c.id, 0x0200);
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS, c.status);
        fixture_ram_write8(PLAYER_1 + OBJ_TOP_SOLID_BIT, c.layer);
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS_SECONDARY, 0x81);
        call(SLIDES);
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_STATUS_SECONDARY), 0x01) << c.what << std::hex << " " << c.za;
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_MOVE_LOCK), 5) << c.what;
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_GROUND_VEL), 0x0200) << c.what;
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_ANIM), 7) << c.what;
        fixture_ram_write16(PLAYER_1 + OBJ_MOVE_LOCK, 0);
        call(SLIDES);
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_MOVE_LOCK), 0) << c.what << ": only the first frame off";
    }
}

TEST(Slides, ChunkLookupFollowsTheRowMaskAndTheRows) {
    // The row table entry is (y >> 5) & mask; the column x >> 7.
    struct Case {
        uint16_t mask, x, y, chunk_x, chunk_y;
        bool slides;
    };
    const Case cases[] = {
        {0x007C, 0x0285, 0x01A0, 0x0285, 0x01A0, true},
        {0x007C, 0x0285, 0x01A0, 0x0305, 0x01A0, false},
        {0x007C, 0x0285, 0x01A0, 0x0285, 0x0220, false},
        {0x003C, 0x0285, 0x0880, 0x0285, 0x0080, true},   // row 17 masked to row 1
        {0x007C, 0x0285, 0x0880, 0x0285, 0x0080, false},
    };
    for (const Case& c : cases) {
        start_slide(0x0101, 0x00, 0x0100);
        fixture_ram_write16(LAYOUT_ROW_MASK, c.mask);
        set_position(PLAYER_1, c.x, c.y);
        fixture_ram_write8(chunk_at(c.chunk_x, c.chunk_y), 0x12);
        call(SLIDES);
        EXPECT_EQ(sliding(PLAYER_1), c.slides) << std::hex << c.mask << " " << c.y << " chunk " << c.chunk_x << "," << c.chunk_y;
    }
}

TEST(Slides, SecondSlotIsCheckedWhateverItHolds) {
    // Slot 1 is empty: its zero position lies on chunk (0, 0), a slide chunk here, so its
    // zero fields slide too, with pad 2.
    start_slide(0x0101, 0x00, 0x0100);
    fixture_ram_write32(PLAYER_2 + OBJ_X, 0);
    fixture_ram_write32(PLAYER_2 + OBJ_Y, 0);
    fixture_ram_write8(PLAYER_2 + OBJ_TOP_SOLID_BIT, 0);
    fixture_ram_write8(chunk_at(0, 0), 0x11);
    call(SLIDES);
    EXPECT_FALSE(sliding(PLAYER_1));
    EXPECT_TRUE(sliding(PLAYER_2));
    EXPECT_EQ(fixture_ram_read16(PLAYER_2 + OBJ_GROUND_VEL), 0xFFC0);
    EXPECT_EQ(fixture_ram_read8(PLAYER_2 + OBJ_ANIM), 0x1B);

    // 0x0500's pad-driven chunk under slot 1 takes pad 2 (right).
    start_slide(0x0500, 0x00, 0x0100);
    fixture_ram_write8(PLAYER_2 + OBJ_TOP_SOLID_BIT, 0);
    set_position(PLAYER_2, 0, 0);
    fixture_ram_write8(chunk_at(0, 0), 0x22);
    fixture_ram_write8(CTRL_P1_HELD, 0x04);
    fixture_ram_write8(CTRL_P2_HELD, 0x08);
    call(SLIDES);
    EXPECT_EQ(fixture_ram_read16(PLAYER_2 + OBJ_GROUND_VEL), 0x0004);
}
