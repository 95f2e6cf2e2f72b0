// The main title's objects, run frame by frame as the object run calls them (A0 = the
// slot): the emblem's spring and its rest that opens the menu, the colour cycle, the mark
// on overseas consoles only, the banner under the emblem, the menu cursor's wrapping and
// sound, the sprites that follow plane A, the walker's crossings and the button sequence.
#include <gtest/gtest.h>

#include "core/voskodemu.h"
#include "game/level/ram.h"
#include "game/screens/ram.h"
#include "tests/game/level/level_mode_fixture.h"

namespace {

constexpr uint32_t SLOT = 0x4A;
constexpr uint32_t EMBLEM = 0xFFB000;
constexpr uint32_t CURSOR = 0xFFB04A;
constexpr uint32_t MARK = 0xFFB094;
constexpr uint32_t SPRITE_A = 0xFFB128;
constexpr uint32_t SPRITE_B = 0xFFB172;
constexpr uint32_t WALKER = 0xFFB1BC;
constexpr uint32_t BANNER = 0xFFB206;
constexpr uint32_t EMBLEM_COLOURS = 0x004904;
constexpr uint32_t EMBLEM_COLOUR_PAIR = 0xFFFCDA;
constexpr uint32_t SFX_SLOT = 0x1C0B;   // the sound driver's first effect slot in Z80 RAM

uint32_t display_entries(uint32_t priority) { return fixture_ram_read16(SPRITE_PRIORITY_LISTS + priority) / 2; }

uint8_t sound_effect() { return g_voskodemu.z80_ram[SFX_SLOT]; }

void reset_title() {
    lvm::build_level_rom();
    for (uint32_t i = 0; i < 8; i++) fixture_rom_poke32(EMBLEM_COLOURS + 4 * i, 0x01110000u * (i + 1) + i);
    lvm::reset_level_machine();
    for (uint32_t a = 0; a < 0x400; a += 2) fixture_ram_write16(SPRITE_PRIORITY_LISTS + a, 0);
    fixture_ram_write16(VSCROLL_FACTOR, 0);
}

// One object frame of the slot: its code pointer with A0 = the slot; A7 comes back even.
void run_slot(uint32_t slot) {
    A0 = slot;
    uint32_t a7 = A7;
    fixture_call(fixture_ram_read32(slot));
    ASSERT_EQ(A7, a7);
}

void start_slot(uint32_t slot, uint32_t init) {
    for (uint32_t i = 0; i < SLOT; i++) fixture_ram_write8(slot + i, 0);
    fixture_ram_write32(slot, init);
}

class TitleObjects : public ::testing::Test {
protected:
    vbt::ScratchDir scratch;
};

// From -96.0 with speed 0x400, a force of 0x40 and halving at each change of side, the
// emblem first meets offset 0 with speed -0x5B in its 100th frame: there it rests at y
// 0xD4, fills slot 2 and stays; plane A has scrolled 16 lines from the 16th frame on.
TEST_F(TitleObjects, EmblemComesToRestInItsHundredthFrameAndOpensTheMenu) {
    reset_title();
    start_slot(EMBLEM, 0x00482C);
    int rest_frame = 0;
    for (int frame = 1; frame <= 300 && rest_frame == 0; frame++) {
        run_slot(EMBLEM);
        if (frame == 15) {
            EXPECT_EQ(fixture_ram_read16(VSCROLL_FACTOR), 15);
        }
        if (fixture_ram_read32(MARK) != 0) rest_frame = frame;
        ASSERT_TRUE(fixture_ram_read16(VSCROLL_FACTOR) <= 16);
    }
    EXPECT_EQ(rest_frame, 100);
    EXPECT_EQ(fixture_ram_read32(MARK), 0x004924u);
    EXPECT_EQ(fixture_ram_read32(EMBLEM), 0x0048DCu) << "only the colour step runs from now on";
    EXPECT_EQ(fixture_ram_read16(EMBLEM + OBJ_Y), 0xD4);
    EXPECT_EQ(fixture_ram_read16(EMBLEM + OBJ_YVEL), 0xFFA5);
    EXPECT_EQ(fixture_ram_read16(VSCROLL_FACTOR), 16);
    for (int frame = 0; frame < 50; frame++) run_slot(EMBLEM);
    EXPECT_EQ(fixture_ram_read16(EMBLEM + OBJ_Y), 0xD4);
    EXPECT_EQ(fixture_ram_read16(VSCROLL_FACTOR), 16);
}

// The first frames of the spring: the offset is below its place, the speed grows by 0x40,
// and the display keeps the emblem at 0xD4 minus the offset.
TEST_F(TitleObjects, EmblemSpringFirstFramesAndSideChange) {
    reset_title();
    start_slot(EMBLEM, 0x00482C);
    run_slot(EMBLEM);
    EXPECT_EQ(fixture_ram_read16(EMBLEM + OBJ_X), 0x120);
    EXPECT_EQ(fixture_ram_read32(EMBLEM + 0x30), 0xFFA40000u) << "-96.0 + 4.0";
    EXPECT_EQ(fixture_ram_read16(EMBLEM + OBJ_YVEL), 0x440);
    EXPECT_EQ(fixture_ram_read16(EMBLEM + OBJ_Y), 0xD4 + 0x5C);
    EXPECT_EQ(fixture_ram_read8(EMBLEM + 0x34), 0x00);
    EXPECT_EQ(display_entries(0x80), 1u);
    // Put it just below its place, rising: the crossing flips the side and halves the speed.
    fixture_ram_write32(EMBLEM + 0x30, 0xFFFF8000u);
    fixture_ram_write16(EMBLEM + OBJ_YVEL, 0x0200);
    run_slot(EMBLEM);
    EXPECT_EQ(fixture_ram_read32(EMBLEM + 0x30), 0x00018000u);
    EXPECT_EQ(fixture_ram_read8(EMBLEM + 0x34), 0xFF);
    EXPECT_EQ(fixture_ram_read16(EMBLEM + OBJ_YVEL), (0x200 - 0x40) >> 1);
    EXPECT_EQ(fixture_ram_read16(EMBLEM + OBJ_Y), 0xD3);
    // Offset exactly 0 with another speed is not rest: the spring pulls on.
    fixture_ram_write32(EMBLEM + 0x30, 0x00000000u);
    fixture_ram_write16(EMBLEM + OBJ_YVEL, 0x0000);
    run_slot(EMBLEM);
    EXPECT_EQ(fixture_ram_read32(MARK), 0u);
    EXPECT_EQ(fixture_ram_read16(EMBLEM + OBJ_YVEL), 0xFFC0);
}

// The colour pair comes from the table entry anim_frame / 4, stepped every tenth frame
// and wrapping after eight entries.
TEST_F(TitleObjects, EmblemCyclesItsColourPairEveryTenFrames) {
    reset_title();
    start_slot(EMBLEM, 0x0048DC);
    std::vector<uint32_t> pairs;
    for (int frame = 0; frame < 90; frame++) {
        run_slot(EMBLEM);
        pairs.push_back(fixture_ram_read32(EMBLEM_COLOUR_PAIR));
    }
    auto entry = [](uint32_t i) { return 0x01110000u * (i % 8 + 1) + i % 8; };
    EXPECT_EQ(pairs[0], entry(1)) << "the timer starts at 0 and runs out at once";
    EXPECT_EQ(pairs[9], entry(1));
    EXPECT_EQ(pairs[10], entry(2));
    EXPECT_EQ(pairs[60], entry(7));
    EXPECT_EQ(pairs[70], entry(0)) << "(frame + 4) AND 0x1C wraps";
    EXPECT_EQ(pairs[80], entry(1));
    EXPECT_EQ(fixture_ram_read16(EMBLEM + OBJ_Y), 0) << "the rest routine leaves the position alone";
}

// The mark occupies slot 2 on every console but is shown on overseas consoles only; the
// banner hangs 0x5C lines under the emblem of the same frame.
TEST_F(TitleObjects, MarkShownOverseasOnlyAndBannerFollowsTheEmblem) {
    for (uint8_t version : {0x00, 0x40, 0x80, 0xC0}) {
        reset_title();
        fixture_ram_write8(CONSOLE_VERSION, version);
        start_slot(MARK, 0x004924);
        run_slot(MARK);
        EXPECT_EQ(fixture_ram_read32(MARK), 0x00495Cu);
        EXPECT_EQ(fixture_ram_read8(MARK + OBJ_MAPPING_FRAME), 1);
        EXPECT_EQ(fixture_ram_read16(MARK + OBJ_X), 0x188);
        EXPECT_EQ(display_entries(0x80), (version & 0x80) ? 1u : 0u) << "version " << int(version);
    }
    reset_title();
    start_slot(BANNER, 0x00496A);
    fixture_ram_write16(EMBLEM + OBJ_Y, 0x0100);
    run_slot(BANNER);
    EXPECT_EQ(fixture_ram_read16(BANNER + OBJ_Y), 0x015C);
    fixture_ram_write16(EMBLEM + OBJ_Y, 0x00D4);
    run_slot(BANNER);
    EXPECT_EQ(fixture_ram_read16(BANNER + OBJ_Y), 0x0130);
    EXPECT_EQ(fixture_ram_read32(BANNER + OBJ_MAPPINGS), 0x0049AEu);
}

// Menu cursor: two entries wrapping both ways, three with the extra entry; Up and Down in
// one frame apply both (Up first) and still sound; a stored 2 becomes 0 on entry.
TEST_F(TitleObjects, MenuCursorMovesAndWraps) {
    struct Case {
        const char* what;
        uint8_t choice, extra, pad1, pad2;
        uint8_t after;
        bool sound;
    };
    const Case cases[] = {
        {"no press", 1, 0, 0x00, 0x00, 1, false},
        {"two entries: up from 0", 0, 0, 0x01, 0x00, 1, true},
        {"two entries: down from 1", 1, 0, 0x02, 0x00, 0, true},
        {"two entries: down from 0", 0, 0, 0x02, 0x00, 1, true},
        {"three entries: up from 0", 0, 1, 0x01, 0x00, 2, true},
        {"three entries: down from 2", 2, 1, 0x00, 0x02, 0, true},
        {"three entries: down from 1", 1, 1, 0x02, 0x00, 2, true},
        {"up and down together", 1, 0, 0x03, 0x00, 1, true},
        {"up on pad 1, down on pad 2", 0, 1, 0x01, 0x02, 0, true},
        {"other buttons", 0, 0, 0xF0, 0x0C, 0, false},
    };
    for (const Case& c : cases) {
        reset_title();
        start_slot(CURSOR, 0x004A88);
        fixture_ram_write8(TITLE_MENU_CHOICE, c.choice);
        fixture_ram_write8(TITLE_MENU_EXTRA, c.extra);
        fixture_ram_write8(JOY_PRESS, c.pad1);
        fixture_ram_write8(JOY2_PRESS, c.pad2);
        g_voskodemu.z80_ram[SFX_SLOT] = 0;
        run_slot(CURSOR);
        EXPECT_EQ(fixture_ram_read8(TITLE_MENU_CHOICE), c.after) << c.what;
        EXPECT_EQ(fixture_ram_read8(CURSOR + OBJ_MAPPING_FRAME), c.after) << c.what;
        EXPECT_EQ(sound_effect(), c.sound ? 0x5B : 0x00) << c.what;
        EXPECT_EQ(display_entries(0), 1u) << c.what;
    }
    for (uint8_t stored : {0, 1, 2, 3}) {
        reset_title();
        start_slot(CURSOR, 0x004A5C);
        fixture_ram_write8(TITLE_MENU_CHOICE, stored);
        run_slot(CURSOR);
        EXPECT_EQ(fixture_ram_read8(TITLE_MENU_CHOICE), stored & 1);
        EXPECT_EQ(fixture_ram_read32(CURSOR), 0x004A88u);
        EXPECT_EQ(fixture_ram_read16(CURSOR + OBJ_Y), 0x140);
    }
}

// Sprites A and B keep their place on plane A: y = start y minus its scroll.
TEST_F(TitleObjects, SpritesFollowPlaneAScroll) {
    reset_title();
    start_slot(SPRITE_A, 0x004AE4);
    start_slot(SPRITE_B, 0x004B54);
    for (uint16_t scroll : {0, 7, 16}) {
        fixture_ram_write16(VSCROLL_FACTOR, scroll);
        run_slot(SPRITE_A);
        run_slot(SPRITE_B);
        EXPECT_EQ(fixture_ram_read16(SPRITE_A + OBJ_Y), 0xDC - scroll);
        EXPECT_EQ(fixture_ram_read16(SPRITE_B + OBJ_Y), 0xC8 - scroll);
    }
    EXPECT_EQ(fixture_ram_read16(SPRITE_A + OBJ_X), 0x148);
    EXPECT_EQ(fixture_ram_read16(SPRITE_B + OBJ_X), 0xF8);
    EXPECT_EQ(display_entries(0x180), 6u);
}

// The walker: x 1 after its first frame, 576 frames a crossing, turning at 0x240 (facing
// left, upper line) and at 0 (facing right, lower line).
TEST_F(TitleObjects, WalkerCrossesBackAndForth) {
    reset_title();
    start_slot(WALKER, 0x004BB2);
    run_slot(WALKER);
    EXPECT_EQ(fixture_ram_read16(WALKER + OBJ_X), 1);
    EXPECT_EQ(fixture_ram_read16(WALKER + OBJ_Y), 0xC0);
    for (int frame = 2; frame < 576; frame++) run_slot(WALKER);
    EXPECT_EQ(fixture_ram_read16(WALKER + OBJ_X), 575);
    EXPECT_EQ(fixture_ram_read8(WALKER + 0x30), 0);
    run_slot(WALKER);
    EXPECT_EQ(fixture_ram_read16(WALKER + OBJ_X), 0x240);
    EXPECT_EQ(fixture_ram_read8(WALKER + 0x30), 1);
    EXPECT_EQ(fixture_ram_read8(WALKER + OBJ_STATUS) & 1, 1);
    EXPECT_EQ(fixture_ram_read16(WALKER + OBJ_Y), 0xD0);
    for (int frame = 0; frame < 575; frame++) run_slot(WALKER);
    EXPECT_EQ(fixture_ram_read16(WALKER + OBJ_X), 1);
    run_slot(WALKER);
    EXPECT_EQ(fixture_ram_read16(WALKER + OBJ_X), 0);
    EXPECT_EQ(fixture_ram_read8(WALKER + 0x30), 0);
    EXPECT_EQ(fixture_ram_read8(WALKER + OBJ_STATUS) & 1, 0);
    EXPECT_EQ(fixture_ram_read16(WALKER + OBJ_Y), 0xC0);
    run_slot(WALKER);
    EXPECT_EQ(fixture_ram_read16(WALKER + OBJ_X), 1);
}

// The button sequence: held buttons at each new press against the list; a wrong press
// starts over, the whole list sets the debug flags with sound 0xB9; only Start newly
// pressed, or nothing, is no press.
TEST_F(TitleObjects, ButtonSequenceUnlocksTheDebugFlags) {
    reset_title();
    const uint8_t list[] = {0x01, 0x02, 0x40, 0x00};
    fixture_rom_poke_bytes(TITLE_BUTTON_SEQUENCE, list, 4);
    lvm::reset_level_machine();
    auto press = [](uint8_t held, uint8_t newly) {
        fixture_ram_write8(MENU_JOY_COPY, held);
        fixture_ram_write8(MENU_JOY_COPY + 1, newly);
        fixture_call(0x0049D6);
    };
    press(0x01, 0x01);
    EXPECT_EQ(fixture_ram_read16(BUTTON_SEQUENCE_INDEX), 1);
    press(0x80, 0x80);
    EXPECT_EQ(fixture_ram_read16(BUTTON_SEQUENCE_INDEX), 1) << "Start alone is no press";
    press(0x04, 0x04);
    EXPECT_EQ(fixture_ram_read16(BUTTON_SEQUENCE_INDEX), 0) << "a wrong press starts over";
    press(0x01, 0x01);
    press(0x02, 0x02);
    EXPECT_EQ(fixture_ram_read16(BUTTON_SEQUENCE_INDEX), 2);
    EXPECT_EQ(fixture_ram_read16(DEBUG_FLAGS), 0);
    press(0x40, 0xC0);
    EXPECT_EQ(fixture_ram_read16(DEBUG_FLAGS), 0x0101);
    EXPECT_EQ(fixture_ram_read16(BUTTON_SEQUENCE_INDEX), 0);
    EXPECT_EQ(sound_effect(), 0xB9);
}

}  // namespace
