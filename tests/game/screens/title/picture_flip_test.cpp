// The title picture sequence's flip in vertical blank: the four-blank cycle, the colours
// brought from the target palette, and the name tables the two planes show.
#include <gtest/gtest.h>

#include "game/screens/ram.h"
#include "tests/game/system/vblank_test_util.h"

using namespace vbt;

namespace {

constexpr uint32_t FLIP_STEP = 0x004352;
constexpr uint8_t TAG_TARGET = 0x0A;

void prepare(uint8_t timer, uint16_t index, uint8_t back_buffer) {
    build_rom();
    reset_machine();
    fill_words(PALETTE_TARGET, 64, TAG_TARGET, true);
    m68k_write16(VDP_CTRL, 0x8228);   // both planes elsewhere (0xA000) before the step
    m68k_write16(VDP_CTRL, 0x8405);
    fixture_ram_write8(TITLE_FLIP_TIMER, timer);
    fixture_ram_write16(TITLE_SEQUENCE_INDEX, index);
    fixture_ram_write8(TITLE_BACK_BUFFER, back_buffer);
}

// How many colours from the start of the working palette came from the target.
uint32_t colours_from_target() {
    uint32_t n = 0;
    while (n < 64 && fixture_ram_read16(PALETTE + 2 * n) == colour(TAG_TARGET, n)) n++;
    for (uint32_t i = n; i < 64; i++)
        if (fixture_ram_read16(PALETTE + 2 * i) != colour(TAG_PALETTE, i)) return 999;   // a mix
    return n;
}

}  // namespace

TEST(TitleFlip, FlipOrCountDown) {
    struct Case {
        const char* what;
        uint8_t timer;
        uint16_t index;
        uint8_t back;
        uint8_t timer_after, back_after;
        uint32_t colours;
        uint32_t plane_a, plane_b;
    };
    const Case cases[] = {
        {"counting down", 2, 3, 0x00, 1, 0x00, 0, 0xA000, 0xA000},
        {"last count", 1, 3, 0xFF, 0, 0xFF, 0, 0xA000, 0xA000},
        {"flip to the table at 0xE000", 0, 1, 0xFF, 3, 0x00, 32, 0xE000, 0xE000},
        {"flip to the table at 0xC000", 0, 5, 0x00, 3, 0xFF, 32, 0xC000, 0xC000},
        {"last entry still flips", 0, 11, 0x00, 3, 0xFF, 32, 0xC000, 0xC000},
        {"sequence over", 0, 12, 0x00, 3, 0x00, 64, 0xC000, 0xE000},
        {"index far past the end", 0, 0x8000, 0xFF, 3, 0xFF, 64, 0xC000, 0xE000},
    };
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare(c.timer, c.index, c.back);
        fixture_call(FLIP_STEP);
        EXPECT_EQ(fixture_ram_read8(TITLE_FLIP_TIMER), c.timer_after) << c.what;
        EXPECT_EQ(fixture_ram_read8(TITLE_BACK_BUFFER), c.back_after) << c.what;
        EXPECT_EQ(fixture_ram_read16(TITLE_SEQUENCE_INDEX), c.index) << c.what;
        EXPECT_EQ(colours_from_target(), c.colours) << c.what;
        EXPECT_EQ(vdp().plane_a, c.plane_a) << c.what;
        EXPECT_EQ(vdp().plane_b, c.plane_b) << c.what;
    }
}

// The step works with A0 (target colours), A1 (working colours) and D0 alone: a flip leaves
// A0 and A1 behind the colours it copied, and the vertical-blank routine's A2 is untouched.
TEST(TitleFlip, RegistersOfTheCopy) {
    struct Case {
        const char* what;
        uint16_t index;
        uint32_t colours;
    };
    const Case cases[] = {{"two lines", 3, 32}, {"after the sequence", 12, 64}};
    ScratchDir scratch;
    for (const Case& c : cases) {
        prepare(0, c.index, 0x00);
        A2 = 0x00123456;
        fixture_call(FLIP_STEP);
        EXPECT_EQ(A0 & 0xFFFFFF, PALETTE_TARGET + 2 * c.colours) << c.what;
        EXPECT_EQ(A1 & 0xFFFFFF, PALETTE + 2 * c.colours) << c.what;
        EXPECT_EQ(A2, 0x00123456u) << c.what;
    }
}

// From the sequence start (timer 0, picture 1 in the table at 0xE000) the flip comes every
// fourth blank, alternating the front table.
TEST(TitleFlip, FourBlankCycle) {
    ScratchDir scratch;
    prepare(0, 1, 0xFF);
    const uint8_t timers[] = {3, 2, 1, 0, 3, 2, 1, 0, 3};
    const uint32_t fronts[] = {0xE000, 0xE000, 0xE000, 0xE000, 0xC000, 0xC000, 0xC000, 0xC000, 0xE000};
    for (int blank = 0; blank < 9; blank++) {
        fixture_call(FLIP_STEP);
        EXPECT_EQ(fixture_ram_read8(TITLE_FLIP_TIMER), timers[blank]) << "blank " << blank;
        EXPECT_EQ(vdp().plane_a, fronts[blank]) << "blank " << blank;
        EXPECT_EQ(vdp().plane_b, fronts[blank]) << "blank " << blank;
    }
}
