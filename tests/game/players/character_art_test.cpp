// Character art loading on synthetic transfer lists: the pieces of a frame become DMA
// transfers that fill the slot from its base (tile count and first tile from each piece
// word, the art block by frame), the art refresh reaches the loader of the player's
// character, and the competition loader queues on every call into the slot of its object.
#include <gtest/gtest.h>

#include "game/players/ram.h"
#include "tests/game/players/art_queue_fixture.h"

using namespace art_fx;

namespace {

constexpr uint32_t P1_ART_UPDATE = 0x012CBA;    // compares the frame, then the pieces
constexpr uint32_t ART_REFRESH = 0x012D22;
constexpr uint32_t COMPETITION_ART = 0x01309A;
constexpr uint32_t P1_PIECES = 0x148182, P1_PIECES_SPECIAL = 0x148378;
constexpr uint32_t COMP_PIECES_0 = 0x29FDE4, COMP_PIECES = 0x2A0498;
constexpr uint32_t SLOT0 = 0xFFFFB000, SLOT1 = 0xFFFFB04A;

// A new image with empty lists in every table; the test adds its lists, then start().
void begin_art() {
    fixture_rom_reset(0x400000);
    for (uint32_t t : {P1_PIECES, P1_PIECES_SPECIAL, COMP_PIECES_0, COMP_PIECES}) empty_lists(t);
}
void start() {
    fixture_reset();
    empty_queue();
}

// Test routines for the loaders of characters 1 and 2: which one the refresh reached, with
// what frame, and whether the caller's A0 came through untouched.
uint32_t s_reached, s_frame, s_a0;
uint32_t standin_char1(uint32_t) {
    s_reached = 0x015C74;
    s_frame = D0;
    s_a0 = A0;
    return 0;
}
uint32_t standin_char2(uint32_t) {
    s_reached = 0x018114;
    s_frame = D0;
    s_a0 = A0;
    return 0;
}

}  // namespace

// A frame's pieces fill the slot from 0xD000 in list order; tiles - 1 in bits 12-15, the
// first tile in bits 0-11; frames from 0xDA take the second art block.
TEST(CharacterArt, PiecesBecomeTransfers) {
    struct Case {
        const char* what;
        uint8_t frame;
        std::initializer_list<uint16_t> words;
        std::vector<transfer> expect;
    } cases[] = {
        {"3 tiles from tile 5, then 16 from tile 0", 3, {0x2005, 0xF000},
         {{0x1000A0, 0xD000, 0x30}, {0x100000, 0xD060, 0x100}}},
        {"one tile each, consecutive destinations", 7, {0x0001, 0x0002, 0x0003},
         {{0x100020, 0xD000, 0x10}, {0x100040, 0xD020, 0x10}, {0x100060, 0xD040, 0x10}}},
        {"last frame of the first block", 0xD9, {0x0001}, {{0x100020, 0xD000, 0x10}}},
        {"first frame of the second block", 0xDA, {0x0001}, {{0x140080, 0xD000, 0x10}}},
        {"highest tile index", 0xFF, {0x1FFF}, {{0x140060 + 0xFFF * 0x20, 0xD000, 0x20}}},
        {"an empty list", 9, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin_art();
        pieces(P1_PIECES, c.frame, c.words);
        start();
        D0 = c.frame;
        call_with(P1_ART_UPDATE, SLOT0);
        EXPECT_EQ(queued(), c.expect);
        EXPECT_EQ(fixture_ram_read8(P1_LOADED_ART_FRAME), c.frame) << "marked loaded, also when empty";
    }
}

// While the special form is on, the special form's lists give the pieces.
TEST(CharacterArt, SpecialFormLists) {
    begin_art();
    pieces(P1_PIECES, 4, {0x0010});
    pieces(P1_PIECES_SPECIAL, 4, {0x0020});
    start();
    fixture_ram_write8(PLAYER_SPECIAL_STATE, 1);
    D0 = 4;
    call_with(P1_ART_UPDATE, SLOT0);
    EXPECT_EQ(queued(), (std::vector<transfer>{{0x100400, 0xD000, 0x10}}));
}

// The refresh sends character 0's frame through its loader (once for a repeated frame) and
// any other character to its own loader, with the frame in D0 and the player in A1 only.
TEST(CharacterArt, RefreshByCharacter) {
    install_standins({{0x015C74, standin_char1}, {0x018114, standin_char2}});
    struct Case {
        uint8_t char_id;
        uint32_t reached;   // 0: character 0's loader, seen in the queue
    } cases[] = {{0, 0}, {1, 0x015C74}, {2, 0x018114}, {3, 0x018114}, {0xFF, 0x018114}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "char_id " << (int)c.char_id);
        begin_art();
        pieces(P1_PIECES, 0x21, {0x3004});
        start();
        s_reached = s_frame = s_a0 = 0;
        fixture_ram_write8(SLOT1 + OBJ_CHAR_ID, c.char_id);
        fixture_ram_write8(SLOT1 + OBJ_MAPPING_FRAME, 0x21);
        for (int i = 0; i < 2; i++) {
            A1 = SLOT1;
            D0 = 0x21;
            call_with(ART_REFRESH, 0x00ABCDEF);
        }
        EXPECT_EQ(s_reached, c.reached);
        if (c.reached) {
            EXPECT_EQ(s_frame, 0x21u);
            EXPECT_EQ(s_a0, 0x00ABCDEFu);
            EXPECT_TRUE(queued().empty());
            EXPECT_EQ(fixture_ram_read8(P1_LOADED_ART_FRAME), 0);
        } else {
            EXPECT_EQ(queued(), (std::vector<transfer>{{0x100080, 0xD000, 0x40}})) << "queued once";
        }
    }
    restore_program_table();
}

// The competition loader: lists and tiles by character, slot 0's object to 0xD000 and any
// other to 0xD400, queued again on every call; no loaded-frame byte is kept.
TEST(CharacterArt, CompetitionLoader) {
    struct Case {
        uint8_t char_id;
        uint32_t slot;
        uint32_t block, dest;
    } cases[] = {
        {0, SLOT0, 0x337780, 0xD000},
        {0, SLOT1, 0x337780, 0xD400},
        {1, SLOT0, 0x33DB60, 0xD000},
        {2, SLOT1, 0x33DB60, 0xD400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "char_id " << (int)c.char_id << std::hex << " slot " << c.slot);
        begin_art();
        pieces(COMP_PIECES_0, 0x12, {0x1002, 0x0000});
        pieces(COMP_PIECES, 0x12, {0x1003, 0x0000});
        start();
        const uint32_t first = c.char_id ? 3 : 2;
        fixture_ram_write8(c.slot + OBJ_CHAR_ID, c.char_id);
        fixture_ram_write8(c.slot + OBJ_MAPPING_FRAME, 0x12);
        call_with(COMPETITION_ART, c.slot);
        call_with(COMPETITION_ART, c.slot);
        const transfer a{c.block + first * 0x20, c.dest, 0x20}, b{c.block, c.dest + 0x40, 0x10};
        EXPECT_EQ(queued(), (std::vector<transfer>{a, b, a, b}));
        EXPECT_EQ(fixture_ram_read8(P1_LOADED_ART_FRAME), 0);
    }
}

// A frame with an empty list queues nothing in the competition either.
TEST(CharacterArt, CompetitionEmptyList) {
    begin_art();
    start();
    fixture_ram_write8(SLOT0 + OBJ_MAPPING_FRAME, 0x40);
    call_with(COMPETITION_ART, SLOT0);
    EXPECT_TRUE(queued().empty());
}
