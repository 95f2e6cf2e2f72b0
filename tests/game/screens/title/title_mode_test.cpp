// The title screen's mode routines: mode 0x00, the set-up's clearing (run on the game
// fiber up to the hand-over to the second title screen), the main title loop's exits
// (nothing before slot 2 is filled, the timeout before Start, the mode by menu choice),
// the demo selection, and the picture sequence's step and picture loader.
#include <gtest/gtest.h>

#include <vector>

#include "core/voskodemu.h"
#include "game/common_objects/ram.h"
#include "game/objects/ram.h"
#include "game/screens/ram.h"
#include "tests/game/level/level_mode_fixture.h"
#include "tests/game/system/stream_builders.h"
#include "tests/support/new_game_counters.h"

namespace {

constexpr uint32_t MODE_TABLE = 0x0004C6;
constexpr uint32_t SFX_SLOT = 0x1C0B;
constexpr uint32_t MUSIC_SLOT = 0x1C0A;

bool g_pad2_start = false;

bool input_both_pads(void*, uint8_t player, uint8_t button) {
    if (player == 0) return (vbt::g_pad1_held >> button) & 1;
    return player == 1 && g_pad2_start && button == CONTROLLER_BUTTON_START;
}

// The image: every mode but 0x04 waits for the vertical blank, mode 0x04 is the title.
void build_title_rom() {
    lvm::build_level_rom();
    for (uint32_t e = 0; e < 21; e++) fixture_rom_poke32(MODE_TABLE + 4 * e, 0x001D18);
    fixture_rom_poke32(MODE_TABLE + 0x00, 0x003E2A);
    fixture_rom_poke32(MODE_TABLE + 0x04, 0x003E32);
}

void reset_title_machine() {
    lvm::reset_level_machine();
    vbt::g_callbacks.input_requested = input_both_pads;
    g_pad2_start = false;
    g_voskodemu.z80_ram[SFX_SLOT] = 0;
}

class TitleMode : public ::testing::Test {
protected:
    vbt::ScratchDir scratch;
};

TEST_F(TitleMode, ModeZeroGoesToTheTitle) {
    build_title_rom();
    reset_title_machine();
    fixture_call(0x003E2A);
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x04);
}

// The set-up clears the game state it names and keeps the rest (the menu choice, the demo
// counter, the extra entry), sets the VDP for two 64 x 32 planes and an empty DMA queue,
// then hands over to the second title screen when the cartridge is attached.
TEST_F(TitleMode, SetUpClearsTheGameStateAndKeepsTheTitleVariables) {
    build_title_rom();
    reset_title_machine();
    fixture_ram_write8(GAME_MODE, 0x04);
    fixture_ram_write16(BOOT_CONFIG, 1);
    fixture_ram_write8(TITLE_MENU_CHOICE, 2);
    fixture_ram_write16(DEMO_COUNTER, 5);
    fixture_ram_write8(TITLE_MENU_EXTRA, 1);
    fixture_ram_write16(ZONE_ACT, 0x0501);
    fixture_ram_write8(CHECKPOINT_STATE, 1);
    fixture_ram_write16(DEMO_NUMBER, 1);
    fixture_ram_write16(SPLIT_SCREEN, 1);
    fixture_ram_write16(BUTTON_SEQUENCE_INDEX, 3);
    fixture_ram_write32(0xFFB000 + 20 * 0x4A, 0x12345678);
    fixture_ram_write32(0xFFCFFC, 0x12345678);
    fixture_ram_write32(0xFFD000, 0x0BADF00D);
    fixture_ram_write16(RAM_DECOMP_COUNT, 2);
    glue_restart_game_fiber(0x003E32);
    for (int frame = 0; frame < 24; frame++) lvm::run_frame();

    EXPECT_EQ(fixture_ram_read8(TITLE_MENU_CHOICE), 2);
    EXPECT_EQ(fixture_ram_read16(DEMO_COUNTER), 5);
    EXPECT_EQ(fixture_ram_read8(TITLE_MENU_EXTRA), 1);
    EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0);
    EXPECT_EQ(fixture_ram_read8(CHECKPOINT_STATE), 0);
    EXPECT_EQ(fixture_ram_read16(DEMO_NUMBER), 0);
    EXPECT_EQ(fixture_ram_read16(SPLIT_SCREEN), 0);
    EXPECT_EQ(fixture_ram_read16(BUTTON_SEQUENCE_INDEX), 0);
    EXPECT_EQ(fixture_ram_read16(RAM_DECOMP_COUNT), 0);
    EXPECT_EQ(fixture_ram_read32(0xFFB000 + 20 * 0x4A), 0u);
    EXPECT_EQ(fixture_ram_read32(0xFFCFFC), 0u) << "the clear runs to $FFCFFF";
    EXPECT_EQ(fixture_ram_read32(0xFFD000), 0x0BADF00Du) << "and no further";
    EXPECT_EQ(fixture_ram_read16(DMA_QUEUE), 0);
    EXPECT_EQ(fixture_ram_read32(DMA_QUEUE_PTR), 0xFFFFFB00u);
    EXPECT_EQ(vbt::vdp().plane_a, 0xC000u);
    EXPECT_EQ(vbt::vdp().plane_b, 0xE000u);
    EXPECT_EQ(g_voskodemu.z80_ram[MUSIC_SLOT], 0xE1);
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x04);
}

// The main title loop: nothing counts while slot 2 is empty; once it is filled the
// timeout (tested first) starts a demo, else Start on either pad starts a game.
TEST_F(TitleMode, LoopWaitsForSlotTwoAndTheTimeoutBeatsStart) {
    build_title_rom();
    reset_title_machine();
    fixture_ram_write8(GAME_MODE, 0x04);
    fixture_ram_write16(SCREEN_TIMER, 0);
    glue_restart_game_fiber(0x0041D4);
    vbt::g_pad1_held = 1u << CONTROLLER_BUTTON_START;
    for (int frame = 0; frame < 5; frame++) lvm::run_frame();
    vbt::g_pad1_held = 0;
    for (int frame = 0; frame < 3; frame++) lvm::run_frame();
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x04) << "neither Start nor the timeout before slot 2";

    fixture_ram_write32(FIXED_SLOT_2, 0x00495C);
    vbt::g_pad1_held = 1u << CONTROLLER_BUTTON_START;
    for (int frame = 0; frame < 3; frame++) lvm::run_frame();
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x08) << "the timeout wins over Start";
    EXPECT_EQ(fixture_ram_read16(DEMO_NUMBER), 1);
}

TEST_F(TitleMode, StartLeavesByMenuChoiceWithNewGameCounters) {
    struct Case {
        uint8_t choice;
        bool pad2;
        uint8_t mode;
    };
    const Case cases[] = {{0, false, 0x4C}, {1, false, 0x38}, {2, true, 0x28}, {7, false, 0x28}};
    for (const Case& c : cases) {
        build_title_rom();
        reset_title_machine();
        fixture_ram_write8(GAME_MODE, 0x04);
        fixture_ram_write16(SCREEN_TIMER, 500);
        fixture_ram_write32(FIXED_SLOT_2, 0x00495C);
        fixture_ram_write8(TITLE_MENU_CHOICE, c.choice);
        dirty_new_game_counters();
        glue_restart_game_fiber(0x0041D4);
        lvm::run_frame();
        ASSERT_EQ(fixture_ram_read8(GAME_MODE), 0x04);
        g_pad2_start = c.pad2;
        vbt::g_pad1_held = c.pad2 ? 0 : 1u << CONTROLLER_BUTTON_START;
        for (int frame = 0; frame < 3; frame++) lvm::run_frame();
        EXPECT_EQ(fixture_ram_read8(GAME_MODE), c.mode) << "choice " << int(c.choice);
        expect_new_game_counters("start");
        EXPECT_EQ(fixture_ram_read8(CONTINUES), 0);
        EXPECT_EQ(fixture_ram_read16(DEMO_NUMBER), 0);
        EXPECT_EQ(g_voskodemu.z80_ram[SFX_SLOT], 0xE1);
    }
}

// Demo selection from the counter: without the attached cartridge 0 1 2 4 5 6 0 (3 and 7
// skipped); with it 0 1 2 0. A negative table word starts the grid-map stage in zone 7.
TEST_F(TitleMode, TimeoutPicksTheNextDemo) {
    build_title_rom();
    const uint16_t zones[8] = {0x0000, 0x0101, 0x0200, 0x0301, 0x0400, 0x0501, 0x0600, 0x0701};
    for (uint32_t i = 0; i < 7; i++) fixture_rom_poke16(DEMO_ZONE_TABLE + 2 * i, zones[i]);
    reset_title_machine();
    std::vector<uint16_t> played;
    for (int run = 0; run < 7; run++) {
        dirty_new_game_counters();
        uint16_t counter = fixture_ram_read16(DEMO_COUNTER);
        fixture_call(0x004278);
        played.push_back(counter);
        EXPECT_EQ(fixture_ram_read16(DEMO_INDEX), counter);
        EXPECT_EQ(fixture_ram_read16(ZONE_ACT), zones[counter & 7]);
        EXPECT_EQ(fixture_ram_read16(APPARENT_ZONE_ACT), zones[counter & 7]);
        EXPECT_EQ(fixture_ram_read16(SAVED_ZONE_ACT), zones[counter & 7]);
        EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x08);
        EXPECT_EQ(fixture_ram_read16(DEMO_NUMBER), 1);
        expect_new_game_counters("demo");
        EXPECT_EQ(fixture_ram_read8(CONTINUES), 4) << "a demo keeps the continues";
    }
    EXPECT_EQ(played, (std::vector<uint16_t>{0, 1, 2, 4, 5, 6, 0}));

    reset_title_machine();
    fixture_ram_write16(BOOT_CONFIG, 1);
    played.clear();
    for (int run = 0; run < 4; run++) {
        played.push_back(fixture_ram_read16(DEMO_COUNTER));
        fixture_call(0x004278);
    }
    EXPECT_EQ(played, (std::vector<uint16_t>{0, 1, 2, 0}));
}

TEST_F(TitleMode, NegativeDemoWordStartsTheGridMapInZoneSeven) {
    build_title_rom();
    fixture_rom_poke16(DEMO_ZONE_TABLE + 2 * 2, 0x8003);
    reset_title_machine();
    fixture_ram_write16(DEMO_COUNTER, 2);
    for (uint32_t a = PROGRESS_COUNT; a <= 0xFFFFB8; a++) fixture_ram_write8(a, 0x33);
    fixture_call(0x004278);
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x34);
    EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0703) << "zone 7, the word's low byte as the act";
    EXPECT_EQ(fixture_ram_read16(SAVED_ZONE_ACT), 0x8003);
    EXPECT_EQ(fixture_ram_read8(MODE34_ENTRY), 1);
    EXPECT_EQ(fixture_ram_read8(SPECIAL_MODE_FLAG), 1);
    for (uint32_t a = PROGRESS_COUNT; a <= 0xFFFFB8; a++)
        EXPECT_EQ(fixture_ram_read8(a), a == ITEM_STATES + 1 ? 2 : 0) << std::hex << a;
    EXPECT_EQ(fixture_ram_read16(DEMO_COUNTER), 4);
    EXPECT_EQ(fixture_ram_read16(DEMO_NUMBER), 1);
}

// ---- Picture sequence ------------------------------------------------------------------

constexpr uint32_t SEQUENCE = 0x004400;
constexpr uint32_t PICTURES = 0x004500;
constexpr uint32_t PAL_AT = 0x0B0000;
constexpr uint32_t MAP_AT = 0x0B1000;
constexpr uint32_t ART_AT = 0x0B2000;

void build_picture_rom() {
    build_title_rom();
    for (uint32_t n = 0; n < 12; n++) {
        fixture_rom_poke32(PICTURES + 12 * n + 0, 0xAB000000u | ART_AT);
        fixture_rom_poke32(PICTURES + 12 * n + 4, PAL_AT);
        fixture_rom_poke32(PICTURES + 12 * n + 8, MAP_AT);
    }
    for (uint32_t i = 0; i < 32; i++) fixture_rom_poke16(PAL_AT + 2 * i, (uint16_t)(0x0E00 | i));
    lvm::poke_bytes(MAP_AT, two_word_map());
    lvm::poke_bytes(ART_AT, lvm::lz_literals({1, 2, 3, 4, 5, 6}));
}

// Loads picture n with the back buffer given; the RAM map buffer holds 0x5555 words.
void load_picture(uint16_t n, uint8_t back, uint8_t version) {
    build_picture_rom();
    reset_title_machine();
    for (uint32_t i = 0; i < 40 * 28; i++) fixture_ram_write16(0xFF8000 + 2 * i, 0x5555);
    fixture_ram_write8(TITLE_BACK_BUFFER, back);
    fixture_ram_write8(CONSOLE_VERSION, version);
    D0 = n;
    uint32_t a7 = A7;
    fixture_call(0x00440C);
    EXPECT_EQ(A7, a7);
}

TEST_F(TitleMode, PictureLoadGoesToTheBackBuffer) {
    struct Case {
        const char* what;
        uint16_t n;
        uint8_t back;
        uint8_t version;
        bool dma;
        uint16_t dma_words, dma_command_high;
        uint32_t table;
        uint16_t tile_base;
        bool cells_cleared;
    };
    const Case cases[] = {
        {"own art to the back", 8, 0xFF, 0x80, true, 3, 0x6000, 0xE000, 0x300, false},
        {"own art to the front", 9, 0x00, 0x00, true, 3, 0x4000, 0xC000, 0x000, false},
        {"background job's art", 7, 0xFF, 0x00, true, 0x2C60, 0x6000, 0xE000, 0x300, false},
        {"no art, back, domestic", 1, 0xFF, 0x00, false, 0, 0, 0xE000, 0x000, true},
        {"no art, front, overseas", 6, 0x00, 0x80, false, 0, 0, 0xC000, 0x000, false},
    };
    for (const Case& c : cases) {
        load_picture(c.n, c.back, c.version);
        EXPECT_EQ(SR & 0x0700, 0x0300) << c.what;
        if (c.dma) {
            EXPECT_EQ(fixture_ram_read16(DMA_QUEUE + 0), 0x9300 | (c.dma_words & 0xFF)) << c.what;
            EXPECT_EQ(fixture_ram_read16(DMA_QUEUE + 2), 0x9400 | (c.dma_words >> 8)) << c.what;
            EXPECT_EQ(fixture_ram_read16(DMA_QUEUE + 6), 0x9680) << c.what << ": source $FF0000";
            EXPECT_EQ(fixture_ram_read16(DMA_QUEUE + 8), 0x977F) << c.what;
            EXPECT_EQ(fixture_ram_read16(DMA_QUEUE + 10), c.dma_command_high) << c.what;
        } else {
            EXPECT_EQ(fixture_ram_read16(DMA_QUEUE), 0) << c.what;
        }
        for (uint32_t i = 0; i < 32; i++)
            ASSERT_EQ(fixture_ram_read16(PALETTE_TARGET + 2 * i), 0x0E00 | i) << c.what;
        EXPECT_EQ(vbt::vram_word(c.table), 0x0123 + c.tile_base) << c.what;
        EXPECT_EQ(vbt::vram_word(c.table + 2), 0x0124 + c.tile_base) << c.what;
        EXPECT_EQ(vbt::vram_word(c.table + 4), 0x5555) << c.what;
        EXPECT_EQ(vbt::vram_word(c.table + 27 * 128 + 78), 0x5555) << c.what << ": 40 x 28 cells";
        uint32_t cell = c.table + 11 * 128 + 60;
        EXPECT_EQ(vbt::vram_word(cell), c.cells_cleared ? 0 : 0x5555) << c.what;
        EXPECT_EQ(vbt::vram_word(cell + 2), c.cells_cleared ? 0 : 0x5555) << c.what;
    }
}

// The picture step works only when the flip timer is 1: it loads the next picture and
// advances, or ends the sequence at a negative entry.
TEST_F(TitleMode, PictureStepLoadsOnTimerOneAndEndsAtANegativeEntry) {
    build_picture_rom();
    const uint8_t sequence[12] = {0, 1, 2, 3, 4, 0xFF, 5, 6, 7, 8, 9, 10};
    fixture_rom_poke_bytes(SEQUENCE, sequence, 12);
    reset_title_machine();
    fixture_ram_write8(TITLE_BACK_BUFFER, 0xFF);
    fixture_ram_write16(TITLE_SEQUENCE_INDEX, 3);
    for (uint8_t timer : {0, 2, 3}) {
        fixture_ram_write8(TITLE_FLIP_TIMER, timer);
        fixture_call(0x0043D4);
        EXPECT_EQ(fixture_ram_read16(TITLE_SEQUENCE_INDEX), 3);
        EXPECT_EQ(fixture_ram_read16(PALETTE_TARGET), 0);
    }
    fixture_ram_write8(TITLE_FLIP_TIMER, 1);
    fixture_call(0x0043D4);
    EXPECT_EQ(fixture_ram_read16(TITLE_SEQUENCE_INDEX), 4);
    EXPECT_EQ(fixture_ram_read16(PALETTE_TARGET), 0x0E00) << "picture 3 loaded";
    EXPECT_EQ(vbt::vram_word(0xE000), 0x0123);
    fixture_ram_write16(TITLE_SEQUENCE_INDEX, 5);
    fixture_call(0x0043D4);
    EXPECT_EQ(fixture_ram_read16(TITLE_SEQUENCE_INDEX), 12);
    EXPECT_EQ(fixture_ram_read8(TITLE_FLIP_TIMER), 3);
}

}  // namespace

// ---- The whole sequence on the game fiber ----------------------------------------------------

namespace {

constexpr uint32_t COLOUR_SEQUENCE = 0x00459C;

// Everything the title reads from the opening picture's end on: three colour groups (the
// third starts with colour 0), twelve pictures without art of their own, the background
// job's stream, and the main title's art, maps and object art.
void build_sequence_rom() {
    fixture_rom_reset(0x400000);
    for (uint32_t value = 0; value < 0x40; value += 2) vbt::set_vint_entry(value, 0x0007DA);
    vbt::set_vint_entry(0, 0x000606);
    vbt::set_vint_entry(0x04, 0x0007BA);
    vbt::set_vint_entry(0x14, 0x00076E);   // common work and the screen timer
    for (uint32_t e = 0; e < 21; e++) fixture_rom_poke32(MODE_TABLE + 4 * e, 0x001D18);
    for (uint32_t g = 0; g < 3; g++)
        for (uint32_t i = 0; i < 7; i++)
            fixture_rom_poke16(COLOUR_SEQUENCE + 14 * g + 2 * i, (uint16_t)(g == 2 && i == 0 ? 0 : 0x0200 * (g + 1) + i));
    const uint8_t sequence[12] = {0, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6};
    fixture_rom_poke_bytes(SEQUENCE, sequence, 12);
    for (uint32_t n = 0; n < 12; n++) {
        fixture_rom_poke32(PICTURES + 12 * n + 0, ART_AT);
        fixture_rom_poke32(PICTURES + 12 * n + 4, PAL_AT + 0x40 * n);
        fixture_rom_poke32(PICTURES + 12 * n + 8, MAP_AT);
        for (uint32_t i = 0; i < 32; i++) fixture_rom_poke16(PAL_AT + 0x40 * n + 2 * i, (uint16_t)(n << 8 | i));
    }
    lvm::poke_bytes(MAP_AT, two_word_map());
    for (uint32_t art : {0x351C86u, 0x359FC6u}) lvm::poke_bytes(art, lvm::lz_literals({1, 2, 3, 4}));
    for (uint32_t map : {0x350018u, 0x350112u}) lvm::poke_bytes(map, two_word_map());
    TileStream one_tile = tile_encode({{0, 7, 1, 0}}, std::vector<TileSymbol>(8, TileSymbol{0, 7, 0}), 1, false);
    for (uint32_t art : {0x35026Cu, 0x004D2Au, 0x2C49CCu, 0x0D6498u}) lvm::poke_bytes(art, one_tile.bytes);
}

struct SequenceRun {
    int colour_frames = 0;       // frames run with vint_routine 0x02
    int main_title_frame = -1;   // the first frame with the emblem in slot 0
    std::vector<uint16_t> index_by_frame;
    uint16_t timer_after_colours = 0;
};

SequenceRun run_sequence(uint8_t version, int start_pad, int press_at) {
    build_sequence_rom();
    reset_title_machine();
    fixture_ram_write8(GAME_MODE, 0x04);
    fixture_ram_write8(CONSOLE_VERSION, version);
    glue_restart_game_fiber(0x003FE4);
    SequenceRun r;
    for (int frame = 0; frame < 120 && r.main_title_frame < 0; frame++) {
        if (frame == press_at) {
            vbt::g_pad1_held = start_pad == 1 ? 1u << CONTROLLER_BUTTON_START : 0;
            g_pad2_start = start_pad == 2;
        }
        lvm::run_frame();
        if (fixture_ram_read8(VINT_ROUTINE) == 0x02) r.colour_frames++;
        else if (r.timer_after_colours == 0) r.timer_after_colours = fixture_ram_read16(SCREEN_TIMER);
        r.index_by_frame.push_back(fixture_ram_read16(TITLE_SEQUENCE_INDEX));
        if (fixture_ram_read32(0xFFB000) != 0) r.main_title_frame = frame;
    }
    return r;
}

}  // namespace

// Colour groups one a frame up to the group starting with 0; then a picture every fourth
// frame from entry 1 on, until the index reaches 12; then the main title with its objects.
TEST_F(TitleMode, PictureSequenceRunsItsTwelveEntriesThenTheMainTitle) {
    SequenceRun r = run_sequence(0x80, 0, -1);
    EXPECT_EQ(r.colour_frames, 2) << "the third group, starting with 0, ends the loop in its own frame";
    ASSERT_GE(r.main_title_frame, 0);
    EXPECT_EQ(g_voskodemu.z80_ram[MUSIC_SLOT], 0x25) << "the title music";
    // The index climbs from 1 to 12, one step every four frames.
    int first_two = -1, last = -1;
    for (size_t f = 0; f < r.index_by_frame.size(); f++) {
        if (r.index_by_frame[f] == 2 && first_two < 0) first_two = (int)f;
        if (r.index_by_frame[f] == 11) last = (int)f;
    }
    ASSERT_GE(first_two, 0);
    ASSERT_GE(last, 0);
    EXPECT_EQ(last - first_two, 4 * 9 + 3) << "nine further loads four frames apart";
    EXPECT_GT(r.main_title_frame, last);
    EXPECT_EQ(fixture_ram_read16(TITLE_SEQUENCE_INDEX), 12);
    for (int frame = 0; frame < 2; frame++) lvm::run_frame();
    EXPECT_EQ(fixture_ram_read32(0xFFB04A), 0x004A88u) << "the menu cursor runs";
    EXPECT_EQ(fixture_ram_read32(0xFFB000), 0x00486Cu) << "the emblem moves";
    EXPECT_EQ(fixture_ram_read32(FIXED_SLOT_2), 0u) << "the menu waits for the emblem";
    EXPECT_LE(r.timer_after_colours, 900);
    EXPECT_GT(r.timer_after_colours, 890);
}

// Start on pad 1 ends the picture loop at once; pad 2 does not. At 50 Hz the demo timeout
// is 750 frames.
TEST_F(TitleMode, StartOnPadOneCutsThePictureSequenceShort) {
    SequenceRun full = run_sequence(0xC0, 0, -1);
    SequenceRun pad1 = run_sequence(0xC0, 1, 10);
    SequenceRun pad2 = run_sequence(0xC0, 2, 10);
    ASSERT_GE(full.main_title_frame, 0);
    ASSERT_GE(pad1.main_title_frame, 0);
    EXPECT_LT(pad1.main_title_frame, 14);
    EXPECT_EQ(pad2.main_title_frame, full.main_title_frame);
    EXPECT_LE(full.timer_after_colours, 750);
    EXPECT_GT(full.timer_after_colours, 740);
}

// The opening picture: its map in plane A (two cells of row 11 blank on a domestic
// console), held 180 frames after the fade-in, or until Start is newly pressed on pad 1.
TEST_F(TitleMode, OpeningPictureWaitsOrEndsOnStart) {
    struct Case {
        const char* what;
        uint8_t version;
        int start_pad;   // pressed from frame 60 on
        bool early;
    };
    const Case cases[] = {
        {"domestic, no press", 0x00, 0, false},
        {"overseas, Start on pad 1", 0x80, 1, true},
        {"Start on pad 2 does not end it", 0x80, 2, false},
    };
    for (const Case& c : cases) {
        build_sequence_rom();
        lvm::poke_bytes(0x350D26, lvm::lz_literals({9, 9}));
        lvm::poke_bytes(0x34F6A0, two_word_map());
        reset_title_machine();
        for (uint32_t i = 0; i < 40 * 28; i++) fixture_ram_write16(0xFF8000 + 2 * i, 0x5555);
        fixture_ram_write8(GAME_MODE, 0x04);
        fixture_ram_write8(CONSOLE_VERSION, c.version);
        fixture_ram_write16(VDP_REG1_CACHE, 0x8134);
        m68k_write16(VDP_CTRL, 0x8134);
        glue_restart_game_fiber(0x003E32);
        int colours_at = -1;
        for (int frame = 0; frame < 400 && colours_at < 0; frame++) {
            if (frame == 60) {
                vbt::g_pad1_held = c.start_pad == 1 ? 1u << CONTROLLER_BUTTON_START : 0;
                g_pad2_start = c.start_pad == 2;
            }
            lvm::run_frame();
            if (fixture_ram_read8(VINT_ROUTINE) == 0x02) colours_at = frame;
        }
        ASSERT_GE(colours_at, 0) << c.what;
        if (c.early) {
            EXPECT_LE(colours_at, 62) << c.what;
        } else {
            EXPECT_GT(colours_at, 200) << c.what << ": 180 frames after the fades";
        }
        EXPECT_EQ(vbt::vram_word(0xC000), 0x0123) << c.what;
        EXPECT_EQ(vbt::vram_word(0xC000 + 11 * 128 + 60), c.version & 0x80 ? 0x5555 : 0) << c.what;
        EXPECT_NE(vbt::vdp().display, 0) << c.what << ": display on";
    }
}
