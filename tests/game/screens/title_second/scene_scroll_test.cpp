// The second title screen's scene routines: the row copy on 8-pixel steps (with the wrap
// at 32 rows), the shake step, the per-frame vertical scroll with the shake, and the
// horizontal scroll of each stage (flat, jitter, the line split with its stops and its end).
#include <gtest/gtest.h>

#include "game/screens/title_second/ram.h"
#include "tests/game/level/level_mode_fixture.h"

namespace {

constexpr uint32_t MAP = 0xFF8580;

void reset_scene() {
    lvm::build_level_rom();
    for (uint32_t i = 0; i < 128; i++) fixture_rom_poke8(TITLE_SHAKE_TABLE + i, (uint8_t)(0x40 + i));
    for (uint32_t i = 0; i < 16; i++) fixture_rom_poke16(TITLE_FINAL_COLOURS + 2 * i, (uint16_t)(0x0E00 + i));
    lvm::reset_level_machine();
    m68k_write16(VDP_CTRL, 0x8F02);
}

uint16_t map_word(uint32_t row, uint32_t column) { return (uint16_t)(0x1000 + row * 0x40 + column); }

// 40 words a row, each telling its row and column apart; the plane is first zeroed.
void fill_map_and_clear_plane() {
    for (uint32_t row = 0; row < 32; row++)
        for (uint32_t column = 0; column < 40; column++)
            fixture_ram_write16(MAP + 80 * row + 2 * column, map_word(row, column));
    for (uint32_t a = 0xC000; a < 0xE000; a++) vbt::vdp().vram[a] = 0;
}

int copied_row(uint32_t plane_row) {
    uint16_t first = vbt::vram_word(0xC000 + 128 * plane_row);
    if (first == 0) return -1;
    for (uint32_t column = 0; column < 40; column++)
        if (vbt::vram_word(0xC000 + 128 * plane_row + 2 * column) != first + column) return -2;
    return (first - 0x1000) / 0x40;
}

TEST(SecondTitleScene, RowCopyOnlyOnEightPixelStepsAndWrapsAtThirtyTwoRows) {
    struct Case { uint16_t y; int plane_row; };  // -1: nothing copied
    const Case cases[] = {{8, -1}, {15, -1}, {16, 0}, {20, -1}, {0x18, 1}, {0xF0, 28}, {0x110, 0}, {0x118, 1}};
    for (const Case& c : cases) {
        reset_scene();
        fill_map_and_clear_plane();
        A1 = MAP;
        D0 = 0x40000003;
        D1 = c.y;
        fixture_call(0x005CE8);
        if (c.plane_row < 0) {
            for (uint32_t row = 0; row < 32; row++) EXPECT_EQ(copied_row(row), -1) << "y " << c.y;
            continue;
        }
        for (uint32_t row = 0; row < 32; row++)
            EXPECT_EQ(copied_row(row), row == (uint32_t)c.plane_row ? c.plane_row : -1) << "y " << c.y << " row " << row;
        EXPECT_EQ(SR & 0x0700, 0x0300) << "interrupts open again";
    }
}

TEST(SecondTitleScene, ShakeStepCountsDownRaisesTheStageAndLoadsTheOffsets) {
    reset_scene();
    fixture_ram_write16(TITLE_SHAKE_X, 0x1111);
    fixture_ram_write16(TITLE_SHAKE_Y, 0x2222);
    fixture_ram_write16(SCREEN_EVENT_ROUTINE, 1);
    fixture_call(0x005D62);
    EXPECT_EQ(fixture_ram_read16(TITLE_SHAKE_X), 0x1111) << "no shake: offsets kept";
    EXPECT_EQ(fixture_ram_read16(TITLE_SHAKE_Y), 0x2222);
    EXPECT_EQ(fixture_ram_read16(SCREEN_EVENT_ROUTINE), 1);

    fixture_ram_write16(SCREEN_SHAKE, 2);
    fixture_ram_write32(INTERNAL_FRAME, 0x12340045);   // index 5
    fixture_call(0x005D62);
    EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE), 1);
    EXPECT_EQ(fixture_ram_read16(SCREEN_EVENT_ROUTINE), 1);
    EXPECT_EQ(fixture_ram_read16(TITLE_SHAKE_Y), 0x45);
    EXPECT_EQ(fixture_ram_read16(TITLE_SHAKE_X), 0x46);
    fixture_ram_write32(INTERNAL_FRAME, 0x0000003F);   // index 63 reads bytes 63 and 64
    fixture_call(0x005D62);
    EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE), 0);
    EXPECT_EQ(fixture_ram_read16(SCREEN_EVENT_ROUTINE), 2) << "the end of the shake starts the split";
    EXPECT_EQ(fixture_ram_read16(TITLE_SHAKE_Y), 0x7F);
    EXPECT_EQ(fixture_ram_read16(TITLE_SHAKE_X), 0x80);
}

// The frame's scroll: the vertical words from the positions, the shake added only while it
// runs; stage 0 and 3 or more fill all 224 lines flat with the horizontal shake.
TEST(SecondTitleScene, VerticalScrollAndFlatFillFollowTheShake) {
    for (uint16_t stage : {0, 3, 7}) {
        for (bool shaking : {false, true}) {
            reset_scene();
            fixture_ram_write16(CAMERA_Y, 0x40);
            fixture_ram_write16(TITLE_PLANE_B_Y, 0x90);
            fixture_ram_write16(CAMERA_X, 0x10);
            fixture_ram_write16(TITLE_PLANE_B_X, 0x20);
            fixture_ram_write16(TITLE_SHAKE_X, 3);
            fixture_ram_write16(TITLE_SHAKE_Y, 5);
            fixture_ram_write16(SCREEN_SHAKE, shaking ? 9 : 0);
            fixture_ram_write16(SCREEN_EVENT_ROUTINE, stage);
            fixture_call(0x005D94);
            uint16_t dy = shaking ? 5 : 0, dx = shaking ? 3 : 0;
            EXPECT_EQ(fixture_ram_read16(VSCROLL_FACTOR), 0x40 + dy);
            EXPECT_EQ(fixture_ram_read16(VSCROLL_PLANE_B), 0x90 + dy);
            uint32_t line = (uint32_t)(uint16_t)-(0x10 + dx) << 16 | (uint16_t)-(0x20 + dx);
            for (uint32_t i = 0; i < 224; i++)
                ASSERT_EQ(fixture_ram_read32(HSCROLL_BUFFER + 4 * i), line) << "stage " << stage << " line " << i;
            EXPECT_EQ(fixture_ram_read32(HSCROLL_BUFFER + 4 * 224), 0u) << "224 lines only";
        }
    }
}

TEST(SecondTitleScene, StageOneJittersTheForegroundWithinSevenPixels) {
    reset_scene();
    fixture_ram_write16(SCREEN_EVENT_ROUTINE, 1);
    fixture_ram_write16(TITLE_PLANE_B_X, 0x20);
    D2 = 2;
    fixture_call(0x005DB8);
    for (uint32_t i = 0; i < 224; i++) {
        int16_t a = (int16_t)fixture_ram_read16(HSCROLL_BUFFER + 4 * i);
        if (i % 2 == 0) EXPECT_TRUE(a >= 0 && a <= 7) << i;
        else EXPECT_TRUE(a <= 0 && a >= -7) << i;
        EXPECT_EQ(fixture_ram_read16(HSCROLL_BUFFER + 4 * i + 2), (uint16_t)-0x22) << i;
    }
}

// Stage 2: even lines move right and stop at 0xFC, odd lines left to -0x104; the shake is
// not added. On the split's last frame the band is cleared, the final colours put up and
// slot 4 started, and the buffer is filled flat.
TEST(SecondTitleScene, LineSplitStopsItsLinesAndEndsInTheFinalState) {
    reset_scene();
    fixture_ram_write16(SCREEN_EVENT_ROUTINE, 2);
    fixture_ram_write16(TITLE_SPLIT_TIMER, 3);
    fixture_ram_write16(TITLE_PLANE_B_X, 0x20);
    for (uint32_t i = 0; i < 224; i++)
        fixture_ram_write16(HSCROLL_BUFFER + 4 * i, (uint16_t)(i % 2 == 0 ? 0xF0 : -0xF8));
    for (int frame = 0; frame < 2; frame++) {
        D2 = 5;
        fixture_call(0x005DB8);
    }
    EXPECT_EQ(fixture_ram_read16(TITLE_SPLIT_TIMER), 1);
    for (uint32_t i = 0; i < 224; i++) {
        EXPECT_EQ(fixture_ram_read16(HSCROLL_BUFFER + 4 * i), (uint16_t)(i % 2 == 0 ? 0xFC : -0x104)) << i;
        EXPECT_EQ(fixture_ram_read16(HSCROLL_BUFFER + 4 * i + 2), (uint16_t)-0x20) << i;
    }
    for (uint32_t a = 0xC500; a < 0xC900; a++) vbt::vdp().vram[a] = 0x5A;
    fixture_ram_write16(CAMERA_X, 4);
    D2 = 5;
    fixture_call(0x005DB8);
    EXPECT_EQ(fixture_ram_read16(SCREEN_EVENT_ROUTINE), 3);
    EXPECT_EQ(fixture_ram_read32(TITLE_SLOT_4), 0x005972u);
    for (uint32_t i = 0; i < 16; i++) EXPECT_EQ(fixture_ram_read16(PALETTE_LINE_1 + 2 * i), 0x0E00 + i);
    for (uint32_t a = 0xC500; a < 0xC900; a++) ASSERT_EQ(vbt::vdp().vram[a], 0) << std::hex << a;
    for (uint32_t i = 0; i < 224; i++)
        ASSERT_EQ(fixture_ram_read32(HSCROLL_BUFFER + 4 * i), (uint32_t)(uint16_t)-4 << 16 | (uint16_t)-0x20) << i;
}

}  // namespace
