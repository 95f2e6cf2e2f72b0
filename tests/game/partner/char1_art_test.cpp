// Character 1's art and its attached sprite's on synthetic transfer lists: the art block by
// frame, the slot at 0xD400 (0xD600 for the sprite), one load per new frame (also when the
// DMA queue had no room), and the art refresh reaching character 1's loader by char_id.
#include <gtest/gtest.h>

#include "game/partner/ram.h"
#include "tests/game/players/art_queue_fixture.h"

using namespace art_fx;

namespace {

constexpr uint32_t CHAR1_ART_FROM_FRAME = 0x015C6E;
constexpr uint32_t CHAR1_ART = 0x015C74;
constexpr uint32_t ATTACHED_ART = 0x015C3E;
constexpr uint32_t ART_REFRESH = 0x012D22;
constexpr uint32_t CHAR1_PIECES = 0x14A08A, ATTACHED_PIECES = 0x344D74;
constexpr uint32_t SLOT1 = 0xFFFFB04A, ATTACHED = 0xFFFFCC0A;

void begin_art() {
    fixture_rom_reset(0x400000);
    empty_lists(CHAR1_PIECES);
    empty_lists(ATTACHED_PIECES);
}
void start() {
    fixture_reset();
    empty_queue();
}

}  // namespace

// Frames below 0xD1 take their tiles from 0x3200E0, the others from 0x143D00; the pieces
// fill the slot from 0xD400.
TEST(Char1Art, ArtBlockByFrame) {
    struct Case {
        uint8_t frame;
        std::vector<transfer> expect;
    } cases[] = {
        {0xD0, {{0x3200E0 + 0x20 * 5, 0xD400, 0x30}, {0x3200E0, 0xD460, 0x100}}},
        {0xD1, {{0x143D00 + 0x20 * 5, 0xD400, 0x30}, {0x143D00, 0xD460, 0x100}}},
        {0x01, {{0x3200E0 + 0x20 * 5, 0xD400, 0x30}, {0x3200E0, 0xD460, 0x100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "frame " << (int)c.frame);
        begin_art();
        pieces(CHAR1_PIECES, c.frame, {0x2005, 0xF000});
        start();
        fixture_ram_write8(SLOT1 + OBJ_MAPPING_FRAME, c.frame);
        call_with(CHAR1_ART_FROM_FRAME, SLOT1);
        EXPECT_EQ(queued(), c.expect);
        EXPECT_EQ(fixture_ram_read8(P2_LOADED_ART_FRAME), c.frame);
    }
}

// One load per new frame: a repeat queues nothing, and while the byte holds 0 (after the
// reset) frame 0 counts as loaded. A full queue drops the pieces and the frame still counts
// as loaded; an empty list is marked too.
TEST(Char1Art, LoadsOncePerFrame) {
    begin_art();
    pieces(CHAR1_PIECES, 0, {0x0001});
    pieces(CHAR1_PIECES, 2, {0x0002});
    pieces(CHAR1_PIECES, 3, {0x0003});
    start();
    for (uint8_t f : {0, 2, 2, 0, 0}) {
        D0 = f;
        call_with(CHAR1_ART, 0);
    }
    EXPECT_EQ(queued(), (std::vector<transfer>{{0x3200E0 + 0x40, 0xD400, 0x10}, {0x3200E0 + 0x20, 0xD400, 0x10}}));
    empty_queue();
    fixture_ram_write32(DMA_QUEUE_PTR, QUEUE_FULL);
    D0 = 3;
    call_with(CHAR1_ART, 0);
    EXPECT_EQ(fixture_ram_read32(DMA_QUEUE_PTR), QUEUE_FULL);
    EXPECT_EQ(fixture_ram_read8(P2_LOADED_ART_FRAME), 3);
    empty_queue();
    call_with(CHAR1_ART, 0);
    EXPECT_TRUE(queued().empty()) << "frame 3 is not sent again once the queue has room";
    D0 = 9;
    call_with(CHAR1_ART, 0);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(fixture_ram_read8(P2_LOADED_ART_FRAME), 9);
}

// The art refresh with a char_id of 1 loads character 1's art for the frame in D0, whatever
// A0 holds; character 0's loaded frame is left alone.
TEST(Char1Art, RefreshReachesCharacter1) {
    begin_art();
    pieces(CHAR1_PIECES, 0x44, {0x1010});
    start();
    fixture_ram_write8(SLOT1 + OBJ_CHAR_ID, 1);
    A1 = SLOT1;
    D0 = 0x44;
    call_with(ART_REFRESH, 0xFFFFB000);
    EXPECT_EQ(queued(), (std::vector<transfer>{{0x3200E0 + 0x200, 0xD400, 0x20}}));
    EXPECT_EQ(fixture_ram_read8(P2_LOADED_ART_FRAME), 0x44);
    EXPECT_EQ(fixture_ram_read8(0xFFF766), 0);
}

// The attached sprite's loader: its own lists and tiles into 0xD600, its own loaded-frame
// byte, independent of character 1's.
TEST(Char1Art, AttachedSpriteLoader) {
    begin_art();
    pieces(ATTACHED_PIECES, 7, {0x1003, 0x0000});
    start();
    fixture_ram_write8(P2_LOADED_ART_FRAME, 7);
    fixture_ram_write8(ATTACHED + OBJ_MAPPING_FRAME, 7);
    call_with(ATTACHED_ART, ATTACHED);
    call_with(ATTACHED_ART, ATTACHED);
    EXPECT_EQ(queued(), (std::vector<transfer>{{0x336620 + 0x60, 0xD600, 0x20}, {0x336620, 0xD640, 0x10}}));
    EXPECT_EQ(fixture_ram_read8(ATTACHED_LOADED_ART_FRAME), 7);
    empty_queue();
    fixture_ram_write8(ATTACHED + OBJ_MAPPING_FRAME, 0);
    call_with(ATTACHED_ART, ATTACHED);
    EXPECT_TRUE(queued().empty()) << "frame 0's list is empty";
    EXPECT_EQ(fixture_ram_read8(ATTACHED_LOADED_ART_FRAME), 0);
}
