// The erase item, frame by frame: set-up and idle, erase mode on, the choice of a slot,
// the prompt, confirm and cancel, leaving erase mode and the slide back to its place, and
// the frame animation.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/screens/save_slots/slot_start_fixture.h"

using namespace ssb;

namespace {

constexpr uint32_t ERASE = OBJECT_SLOTS + 13 * OBJECT_SLOT_SIZE;
constexpr uint16_t HOME_X = 0x448;
constexpr Record USED = {0x02, 0x11, 0x20, 7, 0x12, 0x34, 0x56, 0x78, 5, 2};

class SlotErase : public ::testing::Test {
protected:
    void SetUp() override {
        build_rom();
        reset();
        set_record(1, USED);
        fixture_ram_write16(ERASE + STRIP_X, HOME_X);
        fixture_ram_write16(ERASE + OBJ_Y, 0x100);
        fixture_ram_write16(PLANE_A_X, 0x3A8);
        fixture_ram_write8(SLOT_SELECTOR_POS, 9);
        fixture_ram_write16(SELECTOR_X, 0x120);
    }
    uint8_t routine() { return fixture_ram_read8(ERASE + OBJ_ROUTINE); }
    void frame(uint8_t buttons = 0) {
        fixture_ram_write8(JOY_PRESS, buttons);
        call(0x00D782, ERASE);
    }
    // Set-up, then erase mode on with a start button at position 9.
    void into_erase_mode() {
        frame();
        frame(PAD_START);
        sound();
    }
    // The selector moved to save slot n, a start button: back from the prompt's opening.
    int choose_slot(uint32_t n) {
        fixture_ram_write8(SLOT_SELECTOR_POS, (uint8_t)(n + 1));
        fixture_ram_write16(SELECTOR_X, (uint16_t)(0x90 + 8 * n));
        frame(PAD_START);
        int frames = 0;
        while (routine() == 0x10 && frames < 40) {
            frame();
            frames++;
        }
        return frames;
    }
};

TEST_F(SlotErase, SetUpIdleAndEraseModeOn) {
    fixture_ram_write8(SLOT_SELECTOR_POS, 3);
    frame(PAD_START);
    EXPECT_EQ(routine(), 4);
    EXPECT_EQ(fixture_ram_read8(ERASE + OBJ_RENDER_FLAGS), 0x40);
    EXPECT_EQ(fixture_ram_read8(ERASE + OBJ_WIDTH_PIXELS), 0x30);
    EXPECT_EQ(fixture_ram_read16(ERASE + OBJ_SUB_SPRITE_COUNT), 1);
    EXPECT_EQ(fixture_ram_read8(ERASE + SUB1_FRAME), 8);
    EXPECT_EQ(fixture_ram_read16(ERASE + OBJ_X), HOME_X - 0x3A8) << "placed on the strip";
    EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_O), 0) << "a start button elsewhere is not its own";
    EXPECT_EQ(sound(), 0);
    fixture_ram_write8(SLOT_SELECTOR_POS, 9);
    frame(PAD_B);
    EXPECT_EQ(routine(), 4);
    frame(PAD_A);
    EXPECT_EQ(routine(), 8);
    EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_O), 0xFF00);
    EXPECT_EQ(sound(), 0x63);
}

// Left in the prompt empties the slot in RAM and in both save RAM copies; the item then
// slides home, erase mode cleared on its first returning frame.
TEST_F(SlotErase, ConfirmedEraseAndSlideHome) {
    into_erase_mode();
    int opening = choose_slot(1);
    EXPECT_EQ(fixture_ram_read32(ERASE + ERASE_RECORD_PTR) & 0xFFFFFF, record(1));
    EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_N), 0xFF00);
    EXPECT_EQ(sound(), 0x63);
    EXPECT_GE(opening, 1);
    EXPECT_LE(opening, 12);
    ASSERT_EQ(routine(), 0x14);
    EXPECT_EQ(fixture_ram_read8(ERASE + SUB1_FRAME), 0x0C);
    frame();
    EXPECT_EQ(routine(), 0x14) << "waits for left or right";
    EXPECT_EQ(fixture_ram_read16(ERASE + OBJ_X), 0x98) << "follows the selector";
    frame(PAD_LEFT);
    EXPECT_EQ(ram_record(1), EMPTY_RECORD);
    EXPECT_EQ(saved_record(SLOT_COPY1, 1), EMPTY_RECORD);
    EXPECT_EQ(saved_record(SLOT_COPY2, 1), EMPTY_RECORD);
    EXPECT_EQ(saved_record(SLOT_COPY1, 0), EMPTY_RECORD) << "the other slots as they were";
    EXPECT_EQ(sound(), 0x68);
    EXPECT_EQ(fixture_ram_read8(SAVE_KEEP_SR), 0xFF);
    EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_N), 0);
    EXPECT_EQ(routine(), 0x0C);
    EXPECT_EQ(fixture_ram_read8(ERASE + OBJ_MAPPING_FRAME), 0x0D);
    EXPECT_EQ(fixture_ram_read8(ERASE + SUB1_FRAME), 8);
    uint16_t x = (uint16_t)(0x98 + 0x3A8);
    EXPECT_EQ(fixture_ram_read16(ERASE + STRIP_X), x) << "world x where the selector shows it";
    EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_O), 0xFF00) << "still on until the first returning frame";
    int frames = 0;
    while (routine() == 0x0C && frames < 200) {
        frame();
        frames++;
        EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_O), 0);
    }
    EXPECT_EQ(routine(), 4);
    EXPECT_EQ(fixture_ram_read16(ERASE + STRIP_X), HOME_X);
    EXPECT_EQ(frames, (HOME_X - x) / 8 + 1);
}

// Right cancels: nothing erased, nothing written, erase mode left.
TEST_F(SlotErase, RightCancels) {
    into_erase_mode();
    choose_slot(1);
    ASSERT_EQ(routine(), 0x14);
    EXPECT_EQ(sound(), 0x63) << "the prompt opened";
    frame(PAD_LEFT | PAD_RIGHT);
    EXPECT_EQ(ram_record(1), USED);
    EXPECT_TRUE(save_ram_untouched());
    EXPECT_EQ(routine(), 0x0C);
    EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_N), 0);
    EXPECT_EQ(sound(), 0);
}

// B, a start button on the item itself or on an empty slot leaves erase mode without a
// sound; while the strip scrolls the item only follows the selector.
TEST_F(SlotErase, LeavingAndScrolling) {
    struct Case { const char* what; uint8_t pos; uint8_t buttons; uint16_t step; uint8_t want; };
    const Case cases[] = {
        {"B on a used slot", 2, PAD_B, 0, 0x0C},      {"start on the item", 9, PAD_START, 0, 0x0C},
        {"start on an empty slot", 1, PAD_C, 0, 0x0C}, {"nothing pressed", 2, 0, 0, 8},
        {"scrolling", 2, PAD_START | PAD_B, 8, 8},
    };
    for (const Case& c : cases) {
        SetUp();
        into_erase_mode();
        fixture_ram_write8(SLOT_SELECTOR_POS, c.pos);
        fixture_ram_write16(SELECTOR_STEP, c.step);
        fixture_ram_write16(SELECTOR_X, 0x150);
        frame(c.buttons);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(routine(), c.want);
        EXPECT_EQ(sound(), 0);
        EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_N), 0);
        EXPECT_EQ(ram_record(1), USED);
        if (c.want == 8) {
            EXPECT_EQ(fixture_ram_read16(ERASE + OBJ_X), 0x150);
            EXPECT_EQ(fixture_ram_read16(ERASE + SUB1_X), 0x150);
            EXPECT_EQ(fixture_ram_read16(ERASE + SUB1_Y), 0x100);
            EXPECT_EQ(fixture_ram_read16(ERASE + STRIP_X), HOME_X);
        } else {
            EXPECT_EQ(fixture_ram_read16(ERASE + STRIP_X), 0x150 + 0x3A8);
        }
    }
}

// The slide home steps 8 pixels a frame and stops at the first step at or past 0x448, so a
// distance that is no multiple of 8 ends beyond the item's place, as the game has it.
TEST_F(SlotErase, SlideHomeStopsAtTheFirstStepPastItsPlace) {
    struct Case { uint16_t from, want_x; int frames; };
    for (Case c : {Case{0x440, 0x448, 2}, Case{0x439, 0x449, 3}, Case{0x448, 0x448, 1}, Case{0x460, 0x460, 1}}) {
        SetUp();
        fixture_ram_write8(ERASE + OBJ_ROUTINE, 0x0C);
        fixture_ram_write16(ERASE + STRIP_X, c.from);
        fixture_ram_write16(EVENT_SCRATCH_O, 0xFF00);
        int frames = 0;
        while (routine() == 0x0C && frames < 50) {
            frame();
            frames++;
        }
        EXPECT_EQ(routine(), 4) << c.from;
        EXPECT_EQ(frames, c.frames) << c.from;
        EXPECT_EQ(fixture_ram_read16(ERASE + STRIP_X), c.want_x) << c.from;
        EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_O), 0) << c.from;
    }
}

// In erase mode the item steps through the frame table every 6 frames, restarting at the
// end byte, and the prompt sprite through frames 8-11 every 4 frames.
TEST_F(SlotErase, FrameAnimationAndPrompt) {
    into_erase_mode();
    fixture_ram_write8(SLOT_SELECTOR_POS, 2);
    std::vector<uint8_t> frames, prompt;
    for (int i = 0; i < 24; i++) {
        frame();
        frames.push_back(fixture_ram_read8(ERASE + OBJ_MAPPING_FRAME));
        prompt.push_back(fixture_ram_read8(ERASE + SUB1_FRAME));
    }
    std::vector<uint8_t> want_frames, want_prompt;
    for (int i = 0; i < 24; i++) {
        want_frames.push_back((uint8_t)(0x10 + (i / 6) % 3));
        want_prompt.push_back((uint8_t)(8 + (i / 4 + 1) % 4));
    }
    EXPECT_EQ(frames, want_frames);
    EXPECT_EQ(prompt, want_prompt);
}

}  // namespace
