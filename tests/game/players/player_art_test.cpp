// The lead character's art: the art update queues a frame's tiles for DMA only when the
// frame differs from the one loaded last (seen in the DMA queue in work RAM), marks the
// frame loaded even when the queue is full, and takes the special form's pieces while the
// special form is on; the animation-and-art step animates, mirrors the sprite under
// reversed gravity and loads the art, or in the competition runs the competition
// animation and loader instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/objects/ram.h"
#include "runtime/dispatch.h"
#include "tests/game/players/animation_fixture.h"

using namespace anim_fx;

namespace {

constexpr uint32_t ANIMATE_AND_LOAD = 0x0125E0;
constexpr uint32_t ART_FROM_FRAME = 0x012CB4;
constexpr uint32_t ART_UPDATE = 0x012CBA;
constexpr uint32_t COMPETITION_ANIMATE = 0x012D36;
constexpr uint32_t COMPETITION_INTERPRETER = 0x012D48;
constexpr uint32_t COMPETITION_ART = 0x01309A;
constexpr uint32_t PIECES = 0x148182, PIECES_SPECIAL = 0x148378;
constexpr uint32_t QUEUE_EMPTY = 0xFFFFFB00, QUEUE_FULL = 0xFFFFFBFC;

// Test routines standing in for the competition routines, so the test sees their calls.
uint32_t s_interpreter_a1;
int s_interpreter_calls, s_competition_art_calls;

uint32_t standin_interpreter(uint32_t) {
    s_interpreter_calls++;
    s_interpreter_a1 = A1;
    return 0;
}
uint32_t standin_competition_art(uint32_t) {
    s_competition_art_calls++;
    return 0;
}

// The program's dispatch table with the competition routines replaced by their stand-ins.
std::vector<dispatch_entry> s_table;
void install_standins() {
    const dispatch_entry* program = game_dispatch_table();
    s_table.assign(program, program + game_dispatch_table_size());
    const dispatch_entry added[] = {
        {COMPETITION_INTERPRETER, standin_interpreter},
        {COMPETITION_ART, standin_competition_art},
    };
    for (const dispatch_entry& e : added) {
        s_table.erase(std::remove_if(s_table.begin(), s_table.end(),
                                     [&](const dispatch_entry& d) { return d.addr == e.addr; }),
                      s_table.end());
        s_table.push_back(e);
    }
    std::sort(s_table.begin(), s_table.end(),
              [](const dispatch_entry& a, const dispatch_entry& b) { return a.addr < b.addr; });
    s_table.push_back({0, nullptr});
    recomp_set_dispatch_table(s_table.data(), (uint32_t)s_table.size() - 1);
}
void restore_program_table() { recomp_set_dispatch_table(game_dispatch_table(), game_dispatch_table_size()); }

// Piece lists for frames 0-63 in both tables: frame f is one piece of two tiles from tile
// 8 f (special form: tile 8 f + 4).
void poke_piece_tables() {
    for (uint32_t t = 0; t < 2; t++) {
        const uint32_t base = t ? PIECES_SPECIAL : PIECES;
        for (uint32_t f = 0; f < 64; f++) {
            const uint32_t entry = base + 0x80 + 4 * f;
            fixture_rom_poke16(base + 2 * f, (uint16_t)(entry - base));
            fixture_rom_poke16(entry, 1);
            fixture_rom_poke16(entry + 2, (uint16_t)(0x1000 | (8 * f + 4 * t)));
        }
    }
}

void begin_art() {
    begin_image();
    poke_piece_tables();
    begin();
    fixture_ram_write32(DMA_QUEUE_PTR, QUEUE_EMPTY);
    fixture_ram_write16(DMA_QUEUE, 0);
    s_interpreter_calls = s_competition_art_calls = 0;
}

uint32_t queued() { return (fixture_ram_read32(DMA_QUEUE_PTR) - QUEUE_EMPTY) / 14; }

// The first tile a queued entry sends (the source word pair, in words, back to a tile).
uint32_t queued_tile(uint32_t n) {
    const uint32_t e = DMA_QUEUE + 14 * n;
    const uint32_t words = (fixture_ram_read16(e + 4) & 0xFF) | (fixture_ram_read16(e + 6) & 0xFF) << 8 |
                           (fixture_ram_read16(e + 8) & 0x7F) << 16;
    return (words * 2 - 0x100000) / 32;
}

}  // namespace

// A frame's art is queued once: calling again with the frame loaded last queues nothing;
// a new frame queues its pieces. Frame 0 counts as loaded after the reset (the byte is 0).
TEST(PlayerArt, SameFrameQueuesOnce) {
    struct Case {
        const char* what;
        uint32_t entry;
        std::vector<uint8_t> frames;
        std::vector<uint32_t> tiles;   // the first tile of each queued entry
    } cases[] = {
        {"twice the same", ART_FROM_FRAME, {5, 5}, {40}},
        {"a change each call", ART_FROM_FRAME, {5, 6, 5}, {40, 48, 40}},
        {"back and forth with repeats", ART_UPDATE, {3, 3, 4, 4, 3}, {24, 32, 24}},
        {"frame 0 after the reset", ART_UPDATE, {0, 1}, {8}},
    };
    install_standins();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin_art();
        for (uint8_t f : c.frames) {
            set(OBJ_MAPPING_FRAME, f);
            D0 = f;
            call(c.entry);
            EXPECT_EQ(fixture_ram_read8(P1_LOADED_ART_FRAME), f);
        }
        EXPECT_EQ(queued(), c.tiles.size());
        for (uint32_t i = 0; i < c.tiles.size() && i < queued(); i++)
            EXPECT_EQ(queued_tile(i), c.tiles[i]) << "entry " << i;
    }
    restore_program_table();
}

// Only the low byte of D0 is compared and stored.
TEST(PlayerArt, ComparesTheLowByte) {
    install_standins();
    begin_art();
    fixture_ram_write8(P1_LOADED_ART_FRAME, 7);
    D0 = 0x00000107;
    call(ART_UPDATE);
    EXPECT_EQ(queued(), 0u);
    restore_program_table();
}

// On a full DMA queue the frame is still marked loaded: the queue drops the transfer, and
// the same frame is not queued again once the queue has room.
TEST(PlayerArt, FullQueueStillMarksTheFrameLoaded) {
    install_standins();
    begin_art();
    fixture_ram_write32(DMA_QUEUE_PTR, QUEUE_FULL);
    set(OBJ_MAPPING_FRAME, 9);
    call(ART_FROM_FRAME);
    EXPECT_EQ(fixture_ram_read32(DMA_QUEUE_PTR), QUEUE_FULL);
    EXPECT_EQ(fixture_ram_read8(P1_LOADED_ART_FRAME), 9);
    fixture_ram_write32(DMA_QUEUE_PTR, QUEUE_EMPTY);
    call(ART_FROM_FRAME);
    EXPECT_EQ(queued(), 0u);
    restore_program_table();
}

// The special form's pieces while the special form is on; switching the form without a
// frame change loads nothing until the loaded frame no longer matches.
TEST(PlayerArt, SpecialFormPieces) {
    install_standins();
    begin_art();
    set(OBJ_MAPPING_FRAME, 2);
    call(ART_FROM_FRAME);
    fixture_ram_write8(PLAYER_SPECIAL_STATE, 1);
    call(ART_FROM_FRAME);
    EXPECT_EQ(queued(), 1u) << "the form changed, the frame did not";
    fixture_ram_write8(P1_LOADED_ART_FRAME, 0xFF);
    call(ART_FROM_FRAME);
    EXPECT_EQ(queued(), 2u);
    EXPECT_EQ(queued_tile(0), 16u);
    EXPECT_EQ(queued_tile(1), 20u) << "from the special form's table";
    restore_program_table();
}

// The step animates and loads the new frame's art; under reversed gravity the y-flip the
// animation wrote is inverted: a plain script facing left (x-flip, y-flip clear) is shown
// upside down, a somersault frame with the y-flip (flip_flags bit 7, zone 0, facing right)
// upright.
TEST(PlayerArt, AnimationAndArtStep) {
    struct Case {
        uint8_t anim, flip_flags, status, reverse;
        uint8_t frame, flips;
    } cases[] = {
        {A_BACK, 0x00, 0x01, 0, 0x23, 1},
        {A_BACK, 0x00, 0x01, 1, 0x23, 3},
        {A_WALK, 0x80, 0x00, 0, 0x37, 2},
        {A_WALK, 0x80, 0x00, 1, 0x37, 0},
    };
    install_standins();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "anim " << (int)c.anim << " reverse " << (int)c.reverse);
        begin_art();
        set(OBJ_ANIM, c.anim);
        set(OBJ_PREV_ANIM, 0x7F);
        set(OBJ_STATUS, c.status);
        set(OBJ_FLIP_FLAGS, c.flip_flags);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse);
        call(ANIMATE_AND_LOAD);
        EXPECT_EQ(frame(), c.frame);
        EXPECT_EQ(flips(), c.flips);
        EXPECT_EQ(fixture_ram_read8(P1_LOADED_ART_FRAME), c.frame);
        EXPECT_EQ(queued(), 1u);
        EXPECT_EQ(queued_tile(0), 8u * c.frame);
        EXPECT_EQ(s_competition_art_calls, 0);
        EXPECT_EQ(s_interpreter_calls, 0);
    }
    restore_program_table();
}

// In the competition the step runs the competition animation (script table by char_id)
// and loader only: no animation of the full-screen game, no gravity flip, no art update.
TEST(PlayerArt, CompetitionStep) {
    struct Case {
        uint32_t entry;
        uint8_t char_id;
        uint32_t table;
    } cases[] = {
        {ANIMATE_AND_LOAD, 0, 0x012F84},
        {ANIMATE_AND_LOAD, 2, 0x012FCC},
        {COMPETITION_ANIMATE, 0, 0x012F84},
        {COMPETITION_ANIMATE, 1, 0x012FCC},
    };
    install_standins();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " char " << (int)c.char_id);
        begin_art();
        fixture_ram_write16(SPLIT_SCREEN, 1);
        fixture_ram_write8(REVERSE_GRAVITY, 1);
        set(OBJ_CHAR_ID, c.char_id);
        set(OBJ_ANIM, A_PLAIN);
        set(OBJ_PREV_ANIM, 0x7F);
        set(OBJ_MAPPING_FRAME, 5);
        set(OBJ_RENDER_FLAGS, 0x84);
        call(c.entry);
        EXPECT_EQ(s_interpreter_calls, 1);
        EXPECT_EQ(s_interpreter_a1, c.table);
        EXPECT_EQ(s_competition_art_calls, c.entry == ANIMATE_AND_LOAD ? 1 : 0);
        EXPECT_EQ(frame(), 5);
        EXPECT_EQ(byte(OBJ_PREV_ANIM), 0x7F);
        EXPECT_EQ(byte(OBJ_RENDER_FLAGS), 0x84);
        EXPECT_EQ(queued(), 0u);
        EXPECT_EQ(fixture_ram_read8(P1_LOADED_ART_FRAME), 0);
    }
    restore_program_table();
}
