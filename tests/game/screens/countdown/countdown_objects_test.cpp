// The countdown screen's objects, frame by frame in object passes run by hand: the
// controller's count, number and Start; the figures of both layouts and of player mode 3
// with the flying object; the continue icons, their overlays and the marker.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/screens/countdown/countdown_fixture.h"

using namespace cdt;

namespace {

constexpr uint8_t START = 0x80;

class CountdownObjects : public ::testing::Test {
protected:
    vbt::ScratchDir scratch;
    void SetUp() override {
        build_rom();
        reset_objects();
    }
};

struct Cells {
    uint16_t top_tens, top_units, bottom_tens, bottom_units;
    bool operator==(const Cells&) const = default;
};

Cells number_cells() {
    return {vram_word(0xC726), vram_word(0xC728), vram_word(0xC7A6), vram_word(0xC7A8)};
}

// The cells of a BCD number: tile 1 + 2d over tile 2 + 2d.
Cells cells_of(uint8_t bcd) {
    uint16_t t = (uint16_t)(2 * (bcd >> 4)), u = (uint16_t)(2 * (bcd & 15));
    return {(uint16_t)(t + 1), (uint16_t)(u + 1), (uint16_t)(t + 2), (uint16_t)(u + 2)};
}

}  // namespace

TEST_F(CountdownObjects, NumberRoutineDrawsTwoStackedDigitsWithInterruptsMaskedOnlyMeanwhile) {
    const uint8_t values[] = {0x09, 0x37, 0x00, 0x90};
    for (uint8_t v : values) {
        fixture_ram_write8(SCREEN_COUNTER_B, v);
        SR = 0x2700;
        fixture_call(0x05CAAE);
        EXPECT_EQ(number_cells(), cells_of(v)) << std::hex << (int)v;
        EXPECT_EQ(fixture_ram_read16(PLANE_BUFFER + 0), cells_of(v).top_tens) << "the scratch buffer";
        EXPECT_EQ(fixture_ram_read16(PLANE_BUFFER + 6), cells_of(v).bottom_units);
        EXPECT_EQ(SR & 0x0700, 0x0300) << "interrupts unmasked at the end";
    }
    // The row to the right of the units is left alone.
    EXPECT_EQ(vram_word(0xC72A), 0);
}

TEST_F(CountdownObjects, CountShowsNineThenStepsEverySixtyFramesAndRunsOutAtFrame600) {
    place_controller();
    pass();   // the set-up's pass: 09 at once
    EXPECT_EQ(number_cells(), cells_of(0x09));
    EXPECT_EQ(fixture_ram_read32(slot(3)), 0x05C4E6u);
    for (uint32_t frame = 1; frame <= 600; frame++) {
        pass();
        uint8_t expected = frame < 600 ? (uint8_t)(9 - frame / 60) : 0;
        ASSERT_EQ(fixture_ram_read8(SCREEN_COUNTER_B), expected) << "frame " << frame;
        ASSERT_EQ(fixture_ram_read8(EVENT_STAGE), frame < 600 ? 0 : 2) << "frame " << frame;
        if (frame == 539) { EXPECT_EQ(number_cells(), cells_of(0x01)); }
        if (frame == 540) { EXPECT_EQ(number_cells(), cells_of(0x00)) << "00 at frame 540"; }
    }
    EXPECT_EQ(number_cells(), cells_of(0x00)) << "the number stays 00 when the count runs out";
    EXPECT_EQ(fixture_ram_read8(slot(3) + OBJ_COUNTDOWN_FLAGS), 0);
}

TEST_F(CountdownObjects, StartOnEitherPadStopsTheCountOnlyAsANewPress) {
    struct Case {
        const char* what;
        uint32_t frame;
        uint8_t press1, press2, held1;
        bool stops;
    };
    const Case cases[] = {
        {"pad 1", 100, START, 0, 0, true},
        {"pad 2 alone", 100, 0, START, 0, true},
        {"in the frame the count runs out", 600, START, 0, 0, true},
        {"Start held, not newly pressed", 100, 0, 0, START, false},
        {"other buttons", 100, 0x70, 0x70, 0, false},
    };
    for (const Case& c : cases) {
        reset_objects();
        place_controller();
        pass();
        for (uint32_t frame = 1; frame <= 700; frame++) {
            fixture_ram_write8(JOY_HELD, frame >= c.frame ? c.held1 : 0);
            bool now = frame == c.frame;
            pass(now ? c.press1 : 0, now ? c.press2 : 0);
        }
        uint8_t flags = fixture_ram_read8(slot(3) + OBJ_COUNTDOWN_FLAGS);
        if (c.stops) {
            EXPECT_EQ(flags, 0x08) << c.what;
            EXPECT_EQ(fixture_ram_read32(slot(3)), 0x05C528u) << c.what;
            EXPECT_EQ(fixture_ram_read8(EVENT_STAGE), 0) << c.what << ": never runs out after Start";
            uint8_t shown = (uint8_t)(c.frame < 600 ? 9 - (c.frame - 1) / 60 : 0);
            EXPECT_EQ(fixture_ram_read8(SCREEN_COUNTER_B), shown) << c.what << ": the number stops";
            EXPECT_EQ(number_cells(), cells_of(shown)) << c.what;
        } else {
            EXPECT_EQ(flags, 0) << c.what;
            EXPECT_EQ(fixture_ram_read8(EVENT_STAGE), 2) << c.what;
        }
    }
}

TEST_F(CountdownObjects, FirstLayoutPosesRunsAndEndsNinetyFramesAfterStart) {
    fixture_ram_write16(PLAYER_MODE, 0);
    fixture_ram_write32(slot(0), 0x05C52A);
    fixture_ram_write32(slot(1), 0x05C718);
    fixture_ram_write32(slot(2), 0x05C838);
    place_controller();
    const uint32_t lead = slot(0), second = slot(1), part = slot(97), fixup = slot(98);
    pass();
    EXPECT_EQ(fixture_ram_read32(lead), 0x05C55Cu);
    EXPECT_EQ(fixture_ram_read16(lead + OBJ_X), 0x118);
    EXPECT_EQ(fixture_ram_read16(second + OBJ_X), 0x12C);
    EXPECT_EQ(fixture_ram_read16(second + OBJ_PRIORITY), 0x200);

    // Waiting: images 0/1 by bit 4 and 5/6 by bit 5 of the frame counter.
    const uint32_t N = 70;
    for (uint32_t frame = 1; frame < N; frame++) {
        uint8_t counter = fixture_ram_read8(INTERNAL_FRAME + 3);
        pass(0, 0, [&] {
            ASSERT_EQ(fixture_ram_read8(lead + OBJ_MAPPING_FRAME), (counter & 0x10) ? 1 : 0) << "frame " << frame;
            ASSERT_EQ(fixture_ram_read8(second + OBJ_MAPPING_FRAME), (counter & 0x20) ? 6 : 5) << "frame " << frame;
            ASSERT_TRUE(displayed(lead) && displayed(second));
        });
    }
    pass(START);   // frame N: the controller (slot 3) sees it after the figures
    EXPECT_EQ(fixture_ram_read32(lead), 0x05C55Cu) << "the figures see Start one frame later";
    EXPECT_EQ(fixture_ram_read32(part), 0u);

    // Frame N + 1: both switch; the attached part comes in, drawn in screen coordinates.
    pass();
    EXPECT_EQ(fixture_ram_read32(lead), 0x05C588u);
    EXPECT_EQ(fixture_ram_read32(lead + OBJ_MAPPINGS), 0x146620u);
    EXPECT_EQ(fixture_ram_read16(lead + OBJ_ART_TILE), 0x0680);
    EXPECT_EQ(fixture_ram_read8(lead + OBJ_MAPPING_FRAME), 0x5A);
    EXPECT_EQ(fixture_ram_read32(second), 0x05C790u);
    EXPECT_EQ(fixture_ram_read32(second + OBJ_MAPPINGS), 0x148EB8u);
    EXPECT_EQ(fixture_ram_read16(second + OBJ_ART_TILE), 0x06A0);
    EXPECT_EQ(fixture_ram_read16(second + OBJ_PRIORITY), 0x280);
    EXPECT_EQ(fixture_ram_read8(second + OBJ_MAPPING_FRAME), 0xAD);
    EXPECT_EQ(fixture_ram_read8(second + OBJ_ANIM), 5);
    EXPECT_NE(fixture_ram_read32(part), 0u) << "the attached part runs";
    EXPECT_EQ(fixture_ram_read16(part + 0x30), (uint16_t)second) << "its parent";
    EXPECT_EQ(fixture_ram_read8(part + OBJ_RENDER_FLAGS) & 0x04, 0) << "screen coordinates";
    EXPECT_EQ(fixture_ram_read32(fixup), 0u) << "the fix-up deleted itself";

    bool stage_seen = false;
    for (uint32_t k = 2; k <= 90; k++) {
        pass(0, 0, [&] {
            ASSERT_TRUE(displayed(lead)) << "N + " << k;
        });
        ASSERT_EQ(fixture_ram_read16(second + OBJ_Y), 0x124) << "N + " << k;
        uint8_t frame = fixture_ram_read8(lead + OBJ_MAPPING_FRAME);
        if (k <= 7) {
            ASSERT_EQ(frame, 0x5A) << "N + " << k;
        } else if (k <= 35) {
            uint32_t pose = (k - 8) / 7;
            ASSERT_EQ(frame, POSES[pose][0]) << "N + " << k;
            ASSERT_EQ(fixture_ram_read8(lead + OBJ_RENDER_FLAGS) & 1, POSES[pose][1] ? 1 : 0) << "N + " << k;
        }
        if (k == 36) { EXPECT_EQ(fixture_ram_read8(lead + OBJ_ROUTINE), 4) << "after the fourth pose"; }
        if (k == 52) { EXPECT_EQ(fixture_ram_read8(lead + OBJ_ROUTINE), 6) << "16 frames in place"; }
        if (k <= 52) { ASSERT_EQ(fixture_ram_read16(lead + OBJ_X), 0x118) << "N + " << k; }
        if (k == 85) { EXPECT_EQ(fixture_ram_read8(lead + OBJ_ROUTINE), 6); }
        if (k == 86) {
            EXPECT_EQ(fixture_ram_read16(lead + OBJ_X), 0x1E4);
            EXPECT_EQ(fixture_ram_read8(lead + OBJ_ROUTINE), 8);
        }
        if (k <= 60) { ASSERT_EQ(fixture_ram_read16(second + OBJ_X), 0x12C) << "N + " << k; }
        if (k == 41) { EXPECT_EQ(fixture_ram_read8(second + OBJ_ROUTINE), 4) << "frame 0xAD for 40 frames"; }
        if (k == 60) { EXPECT_EQ(fixture_ram_read8(second + OBJ_ROUTINE), 6) << "20 frames in place"; }
        if (k == 38) { EXPECT_EQ(fixture_ram_read8(slot(3) + OBJ_COUNTDOWN_FLAGS), 0x0C) << "the runner passed 0x120"; }
        if (k < 90) { ASSERT_EQ(fixture_ram_read8(EVENT_STAGE), 0) << "N + " << k; }
        stage_seen = fixture_ram_read8(EVENT_STAGE) == 1;
    }
    EXPECT_TRUE(stage_seen) << "the second figure ends the screen at N + 90";
    EXPECT_EQ(fixture_ram_read16(second + OBJ_X), 0x1E0);
    EXPECT_EQ(fixture_ram_read16(lead + OBJ_X), 0x1E4) << "past the edge, it stays";
    EXPECT_EQ(fixture_ram_read16(slot(2) + OBJ_X), 0x1E4) << "the runner stopped past the edge";
    EXPECT_EQ(fixture_ram_read8(slot(2) + OBJ_ROUTINE), 6);
}

TEST_F(CountdownObjects, SecondLayoutWaitsForTheRunnerAndEndsTheScreenItself) {
    fixture_ram_write16(PLAYER_MODE, 1);
    fixture_ram_write32(slot(0), 0x05C660);
    fixture_ram_write32(slot(2), 0x05C838);
    place_controller();
    const uint32_t lead = slot(0), runner = slot(2);
    pass();
    EXPECT_EQ(fixture_ram_read32(lead + OBJ_MAPPINGS), 0x146620u);
    EXPECT_EQ(fixture_ram_read16(lead + OBJ_X), 0x120);
    uint8_t waiting = fixture_ram_read8(lead + OBJ_MAPPING_FRAME);
    EXPECT_TRUE(waiting >= 0x40 && waiting <= 0x43) << "the waiting script";
    EXPECT_EQ(fixture_ram_read32(runner), 0x05C8C8u);
    EXPECT_EQ(fixture_ram_read16(runner + OBJ_X), 0x40);
    EXPECT_EQ(fixture_ram_read16(runner + OBJ_Y), 0x120);
    EXPECT_EQ(fixture_ram_read16(runner + OBJ_ART_TILE), 0x64DA);
    EXPECT_EQ(fixture_ram_read8(runner + OBJ_MAPPING_FRAME), 7);

    const uint32_t N = 40;
    for (uint32_t frame = 1; frame < N; frame++) pass();
    EXPECT_EQ(fixture_ram_read8(lead + OBJ_ROUTINE), 2);
    EXPECT_EQ(fixture_ram_read8(runner + OBJ_ROUTINE), 2);
    pass(0, START);
    for (uint32_t k = 1; k <= 79; k++) {
        pass();
        uint16_t runner_x = fixture_ram_read16(runner + OBJ_X);
        ASSERT_EQ(runner_x, std::min<uint32_t>(0x40 + 6 * k, 0x40 + 6 * 70)) << "N + " << k;
        bool bit2 = fixture_ram_read8(slot(3) + OBJ_COUNTDOWN_FLAGS) & 0x04;
        ASSERT_EQ(bit2, k >= 38) << "N + " << k << ": bit 2 from x 0x124";
        if (k <= 38) { ASSERT_EQ(fixture_ram_read8(lead + OBJ_ROUTINE), 2) << "N + " << k; }
        if (k >= 39 && k <= 46) { ASSERT_EQ(fixture_ram_read8(lead + OBJ_MAPPING_FRAME), 0xBA) << "N + " << k; }
        if (k == 47) { EXPECT_EQ(fixture_ram_read8(lead + OBJ_MAPPING_FRAME), 0x21); }
        if (k <= 47) { ASSERT_EQ(fixture_ram_read16(lead + OBJ_X), 0x120) << "N + " << k; }
        if (k == 70) { EXPECT_EQ(fixture_ram_read8(runner + OBJ_ROUTINE), 6) << "past the edge"; }
        if (k < 79) { ASSERT_EQ(fixture_ram_read8(EVENT_STAGE), 0) << "N + " << k << ": the runner does not end it"; }
    }
    EXPECT_EQ(fixture_ram_read8(EVENT_STAGE), 1);
    EXPECT_EQ(fixture_ram_read16(lead + OBJ_X), 0x1E0);
    EXPECT_EQ(fixture_ram_read8(lead + OBJ_ROUTINE), 8);
}

TEST_F(CountdownObjects, WithoutStartNoFigureLeavesItsWaitingRoutine) {
    fixture_ram_write16(PLAYER_MODE, 0);
    fixture_ram_write32(slot(0), 0x05C52A);
    fixture_ram_write32(slot(1), 0x05C718);
    fixture_ram_write32(slot(2), 0x05C838);
    place_controller();
    for (uint32_t frame = 0; frame <= 600; frame++) pass();
    EXPECT_EQ(fixture_ram_read8(EVENT_STAGE), 2);
    EXPECT_EQ(fixture_ram_read32(slot(0)), 0x05C55Cu);
    EXPECT_EQ(fixture_ram_read32(slot(1)), 0x05C74Au);
    EXPECT_EQ(fixture_ram_read8(slot(2) + OBJ_ROUTINE), 2);
    EXPECT_EQ(fixture_ram_read16(slot(2) + OBJ_X), 0x40);
    EXPECT_EQ(fixture_ram_read32(slot(97)), 0u);
}

TEST_F(CountdownObjects, PlayerMode3SingleFigureSendsTheFlyingObjectOnlyAfterStart) {
    fixture_ram_write16(PLAYER_MODE, 3);
    fixture_ram_write32(slot(2), 0x05C838);
    place_controller();
    const uint32_t figure = slot(2), flyer = slot(16);
    pass();
    EXPECT_EQ(fixture_ram_read32(figure), 0x05C88Cu);
    EXPECT_EQ(fixture_ram_read16(figure + OBJ_ART_TILE), 0x608C);
    EXPECT_EQ(fixture_ram_read16(figure + OBJ_X), 0x11C);
    EXPECT_EQ(fixture_ram_read16(figure + OBJ_Y), 0x120);
    const uint32_t N = 300;
    for (uint32_t frame = 1; frame < N; frame++) {
        pass();
        ASSERT_EQ(fixture_ram_read32(flyer), 0u) << "frame " << frame;
        ASSERT_EQ(fixture_ram_read16(figure + OBJ_TIMER), 0x2E) << "reloaded while waiting";
    }
    EXPECT_GE(fixture_ram_read8(figure + OBJ_MAPPING_FRAME), 0x50) << "the idle script";
    pass(START);
    EXPECT_EQ(fixture_ram_read32(flyer), 0u);

    pass();   // N + 1: the flying object starts in the same pass
    EXPECT_EQ(fixture_ram_read32(figure), 0x05C8ACu);
    EXPECT_EQ(fixture_ram_read32(flyer), 0x05C9C4u);
    EXPECT_EQ(fixture_ram_read16(flyer + OBJ_X), 0x60);
    EXPECT_EQ(fixture_ram_read16(flyer + OBJ_Y), 0xF0);
    EXPECT_EQ(fixture_ram_read16(flyer + OBJ_XVEL), 0x600);
    EXPECT_EQ(fixture_ram_read8(flyer + OBJ_RENDER_FLAGS) & 0x05, 0x01) << "screen coordinates, x-flipped";
    for (uint32_t k = 2; k <= 82; k++) {
        pass();
        ASSERT_EQ(fixture_ram_read16(flyer + OBJ_X), 0x60 + 6 * (k - 1)) << "N + " << k;
        if (k <= 48) { ASSERT_EQ(fixture_ram_read16(figure + OBJ_X), 0x11C) << "N + " << k; }
        if (k == 47) { EXPECT_EQ(fixture_ram_read32(figure), 0x05C8ACu); }
        if (k == 48) { EXPECT_EQ(fixture_ram_read32(figure), 0x05C8C8u) << "the runner after 48 frames"; }
        if (k == 50) {
            EXPECT_EQ(fixture_ram_read16(figure + OBJ_X), 0x122);
            EXPECT_EQ(fixture_ram_read8(slot(3) + OBJ_COUNTDOWN_FLAGS), 0x0C) << "bit 2 in the first running frame";
        }
        if (k < 82) { ASSERT_EQ(fixture_ram_read8(EVENT_STAGE), 0) << "N + " << k; }
    }
    EXPECT_EQ(fixture_ram_read8(EVENT_STAGE), 1) << "82 frames after Start";
    EXPECT_EQ(fixture_ram_read16(figure + OBJ_X), 0x1E2);
}

TEST_F(CountdownObjects, IconsAreOneFewerThanTheContinuesUpToNine) {
    struct Case {
        uint8_t continues;
        uint32_t icons;
    };
    const Case cases[] = {{1, 0}, {2, 1}, {3, 2}, {10, 9}, {0, 9}, {11, 9}, {12, 9}, {0xFF, 9}};
    for (const Case& c : cases) {
        reset_objects();
        fixture_ram_write8(CONTINUES, c.continues);
        uint32_t a7 = A7;
        fixture_call(0x05CB1C);
        EXPECT_EQ(A7, a7);
        for (uint32_t k = 0; k < 10; k++) {
            uint32_t s = slot(5 + k);
            bool icon = k < c.icons;
            EXPECT_EQ(fixture_ram_read32(s), icon ? 0x05CA1Au : 0u) << (int)c.continues << " continues, slot " << 5 + k;
            if (icon) { EXPECT_EQ(fixture_ram_read8(s + OBJ_SUBTYPE), 2 * k); }
        }
        EXPECT_EQ(fixture_ram_read8(CONTINUES), c.continues) << "the count is only read";
    }
}

TEST_F(CountdownObjects, IconsBlinkByPlayerModeAndMode2AddsOverlays) {
    for (uint32_t mode = 0; mode < 4; mode++) {
        reset_objects();
        fixture_ram_write16(PLAYER_MODE, (uint16_t)mode);
        fixture_ram_write8(CONTINUES, 10);
        fixture_call(0x05CB1C);
        fixture_ram_write32(slot(4), 0x05C9DC);
        for (uint32_t frame = 0; frame < 40; frame++) {
            bool bit4 = fixture_ram_read8(INTERNAL_FRAME + 3) & 0x10;
            pass(0, 0, [&] {
                for (uint32_t k = 0; k < 9; k++) {
                    uint32_t s = slot(5 + k);
                    ASSERT_EQ(fixture_ram_read8(s + OBJ_MAPPING_FRAME), icon_frame(mode, bit4))
                        << "mode " << mode << " frame " << frame << " icon " << k;
                    ASSERT_TRUE(displayed(s));
                }
                ASSERT_TRUE(displayed(slot(4)));
            });
        }
        for (uint32_t k = 0; k < 9; k++) {
            uint32_t s = slot(5 + k);
            EXPECT_EQ(fixture_ram_read32(s), 0x05CA5Cu);
            EXPECT_EQ(fixture_ram_read32(s + OBJ_MAPPINGS), 0x05CD00u);
            EXPECT_EQ(fixture_ram_read16(s + OBJ_ART_TILE), mode == 3 ? 0x60D9 : 0x00D9) << "mode " << mode;
            EXPECT_EQ(fixture_ram_read16(s + OBJ_PRIORITY), 0x380);
            EXPECT_EQ(fixture_ram_read16(s + OBJ_X), icon_x(k));
            EXPECT_EQ(fixture_ram_read16(s + OBJ_Y), 0xD8);
            // The overlays of mode 2 take the first free slots after the icons.
            uint32_t o = slot(14 + k);
            if (mode == 2) {
                EXPECT_EQ(fixture_ram_read32(o), 0x05CA9Eu) << "overlay " << k;
                EXPECT_EQ(fixture_ram_read16(o + OBJ_PARENT), (uint16_t)s);
                EXPECT_EQ(fixture_ram_read16(o + OBJ_PRIORITY), 0x280);
                EXPECT_EQ(fixture_ram_read16(o + OBJ_X), icon_x(k)) << "at its icon";
                EXPECT_EQ(fixture_ram_read16(o + OBJ_Y), 0xD8);
                uint8_t f = fixture_ram_read8(o + OBJ_MAPPING_FRAME);
                EXPECT_TRUE(f >= 0x20 && f <= 0x22) << "the overlay script";
            } else {
                EXPECT_EQ(fixture_ram_read32(o), 0u) << "mode " << mode;
            }
        }
        uint32_t m = slot(4);
        EXPECT_EQ(fixture_ram_read32(m), 0x05CA14u);
        EXPECT_EQ(fixture_ram_read16(m + OBJ_ART_TILE), 0x408C);
        EXPECT_EQ(fixture_ram_read16(m + OBJ_PRIORITY), 0x380);
        EXPECT_EQ(fixture_ram_read8(m + OBJ_MAPPING_FRAME), 7);
        EXPECT_EQ(fixture_ram_read16(m + OBJ_X), 0x120);
        EXPECT_EQ(fixture_ram_read16(m + OBJ_Y), 0xF5);
    }
}
