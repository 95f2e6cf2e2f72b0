// The save-slot screen's selector: where it rests at each place after the set-up, the
// glide of 13 frames at 8 pixels, the ends of the strip and the erase-mode floor with its
// sound, B back to the title, the frames in which it takes no input, the blinking, and
// left and right pressed together.
#include <gtest/gtest.h>

#include "tests/game/screens/save_slots/slot_start_fixture.h"

using namespace ssb;

namespace {

struct Rest { uint16_t base_x, scroll, x; uint8_t frame; };
// Resting values by place: selector x, strip scroll, drawn x, mapping frame.
constexpr Rest RESTING[10] = {
    {0xA8, 0, 0xB0, 2},       {0x110, 0, 0x110, 1},     {0x120, 0x58, 0x120, 1},  {0x120, 0xC0, 0x120, 1},
    {0x120, 0x128, 0x120, 1}, {0x120, 0x190, 0x120, 1}, {0x120, 0x1F8, 0x120, 1}, {0x120, 0x260, 0x120, 1},
    {0x128, 0x2C0, 0x128, 1}, {0x190, 0x2C0, 0x188, 2},
};

class Selector : public ::testing::Test {
protected:
    void SetUp() override {
        build_rom();
        reset();
        fixture_ram_write16(LEVEL_FRAME_WORD, 4);   // shown
    }
    void init(uint8_t place) {
        fixture_ram_write8(SLOT_SELECTOR_POS, place);
        fixture_ram_write32(SELECTOR_SLOT, 0x00D1B6);
        fixture_ram_write8(JOY_PRESS, 0);
        call(0x00D1B6, SELECTOR_SLOT);
    }
    void frame(uint8_t press) {
        fixture_ram_write8(JOY_PRESS, press);
        call(0x00D1FA, SELECTOR_SLOT);
    }
    uint16_t base_x() { return fixture_ram_read16(SELECTOR_SLOT + SELECTOR_BASE_X); }
    uint16_t scroll() { return fixture_ram_read16(PLANE_A_X); }
    uint16_t timer() { return fixture_ram_read16(SELECTOR_MOVE_TIMER); }
    uint16_t step() { return fixture_ram_read16(SELECTOR_STEP); }
    uint8_t place() { return fixture_ram_read8(SLOT_SELECTOR_POS); }
    uint16_t displayed() { return fixture_ram_read16(SPRITE_PRIORITY_LISTS); }
    void expect_rest(uint8_t p) {
        SCOPED_TRACE(testing::Message() << "place " << int(p));
        EXPECT_EQ(place(), p);
        EXPECT_EQ(base_x(), RESTING[p].base_x);
        EXPECT_EQ(scroll(), RESTING[p].scroll);
        EXPECT_EQ(fixture_ram_read16(SELECTOR_X), RESTING[p].x);
        EXPECT_EQ(fixture_ram_read8(SELECTOR_SLOT + OBJ_MAPPING_FRAME), RESTING[p].frame);
    }
};

// The set-up reaches every place by whole glides from place 0 and draws it in the same
// frame; plane B's scroll word follows.
TEST_F(Selector, InitialisationRestsOnTheStoredPlace) {
    for (uint8_t p = 0; p < 10; p++) {
        SetUp();
        init(p);
        expect_rest(p);
        EXPECT_EQ(fixture_ram_read16(HSCROLL_BUFFER + 2), (uint16_t)-RESTING[p].scroll);
        EXPECT_EQ(fixture_ram_read32(SELECTOR_SLOT), 0x00D1FAu);
        EXPECT_EQ(step(), 0);
        EXPECT_EQ(displayed(), 2);
        EXPECT_EQ(sound(), 0);
    }
}

// Right from 0 to 9 and back: the place changes in the frame of the press, the glide takes
// 13 frames of 8 pixels (selector or strip), presses during it are ignored, a press in the
// first frame after it is taken, and each glide ends on the resting values.
TEST_F(Selector, GlidesThirteenFramesOfEightPixels) {
    init(0);
    for (int dir : {+1, -1}) {
        for (int moves = 0; moves < 9; moves++) {
            uint8_t from = place();
            frame(dir > 0 ? PAD_RIGHT : PAD_LEFT);
            ASSERT_EQ(place(), from + dir);
            EXPECT_EQ(sound(), 0xB7);
            EXPECT_EQ(step(), (uint16_t)(8 * dir));
            EXPECT_EQ(timer(), 12);
            for (int f = 1; f < 13; f++) {
                uint32_t before = base_x() + scroll();
                frame(f == 5 ? (PAD_LEFT | PAD_RIGHT | PAD_DOWN) : f == 6 ? PAD_RIGHT : f == 7 ? PAD_LEFT : 0);
                EXPECT_EQ((int)(base_x() + scroll()) - (int)before, 8 * dir) << int(from) << " frame " << f;
                EXPECT_EQ(sound(), 0);
            }
            EXPECT_EQ(timer(), 0);
            EXPECT_EQ(step(), (uint16_t)(8 * dir));
            frame(0);
            EXPECT_EQ(step(), 0);
            expect_rest((uint8_t)(from + dir));
        }
    }
}

// Left at 0 and right at 9 do nothing; in erase mode the floor is 1 and a move sounds 0x7B.
TEST_F(Selector, EndsOfTheStripAndEraseMode) {
    struct Case { uint8_t place; uint16_t erase; uint8_t press; uint8_t want_place; uint8_t want_sound; };
    const Case cases[] = {
        {0, 0, PAD_LEFT, 0, 0},          {9, 0, PAD_RIGHT, 9, 0},         {1, 0xFF00, PAD_LEFT, 1, 0},
        {2, 0xFF00, PAD_LEFT, 1, 0x7B},  {8, 0xFF00, PAD_RIGHT, 9, 0x7B}, {9, 0xFF00, PAD_RIGHT, 9, 0},
        {1, 0, PAD_LEFT, 0, 0xB7},
    };
    for (const Case& c : cases) {
        SetUp();
        init(c.place);
        fixture_ram_write16(EVENT_SCRATCH_O, c.erase);
        frame(c.press);
        SCOPED_TRACE(testing::Message() << int(c.place) << " erase " << c.erase << " press " << int(c.press));
        EXPECT_EQ(place(), c.want_place);
        EXPECT_EQ(sound(), c.want_sound);
        EXPECT_EQ(timer(), c.want_sound ? 12 : 0);
        EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0);
    }
}

// B goes to the title without the glide step of that frame; in erase mode B is not taken.
TEST_F(Selector, ButtonBLeavesForTheTitleOutsideEraseMode) {
    init(3);
    frame(PAD_RIGHT);
    uint16_t x = base_x(), s = scroll(), t = timer();
    frame(PAD_B);
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x04);
    EXPECT_EQ(base_x(), x);
    EXPECT_EQ(scroll(), s);
    EXPECT_EQ(timer(), t);

    SetUp();
    init(3);
    fixture_ram_write16(EVENT_SCRATCH_O, 1);
    frame(PAD_B);
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0);
    expect_rest(3);
}

// While an erase waits for confirmation the selector takes no input and does not glide,
// but is placed and blinks; it is drawn only while bit 2 of the frame count is set.
TEST_F(Selector, ConfirmationWaitAndBlinking) {
    init(4);
    frame(PAD_RIGHT);
    fixture_ram_write16(EVENT_SCRATCH_N, 1);
    uint16_t x = base_x();
    fixture_ram_write16(SELECTOR_X, 0);
    frame(PAD_LEFT);
    EXPECT_EQ(place(), 5);
    EXPECT_EQ(base_x(), x);
    EXPECT_EQ(timer(), 12);
    EXPECT_EQ(fixture_ram_read16(SELECTOR_X), x);
    EXPECT_EQ(sound(), 0xB7);

    for (uint16_t count : {0, 3, 4, 7, 8, 12, 0x1F}) {
        SetUp();
        fixture_ram_write16(LEVEL_FRAME_WORD, count);
        init(2);
        EXPECT_EQ(displayed(), (count & 4) ? 2 : 0) << count;
    }
}

// Left and right newly pressed together: neither is taken (no move, no sound, no glide).
TEST_F(Selector, LeftAndRightTogetherTakeNeither) {
    for (uint8_t p : {0, 1, 5, 9}) {
        SetUp();
        init(p);
        frame(PAD_LEFT | PAD_RIGHT);
        EXPECT_EQ(sound(), 0) << int(p);
        EXPECT_EQ(step(), 0) << int(p);
        EXPECT_EQ(timer(), 0) << int(p);
        expect_rest(p);
    }
}

}  // namespace
