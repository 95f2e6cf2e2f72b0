// Zone 8 act 2 foreground: the start (masks, state 8, the layout patch from player 1 at
// x 0x4E80), the patch itself (the 4-cell copy in row 7 and the 9 x 4 block reached
// through the row length, idempotent), the trigger served in any state, and the redraw
// after the switch from act 1 taking 8 frames.
#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t SCREEN_EVENT_ROUTINE = 0xFFEEC0;
constexpr uint32_t TRIGGER_A = 0xFFEEC4;
constexpr uint32_t P1_X = 0xFFB010;
constexpr uint32_t ROW_LENGTH = 0x100;

// Foreground rows 0 to 16 of 0x100 cells at $FFC000 + 0x100 n, each cell holding its
// column number plus 16 x its row number.
uint32_t row(uint32_t n) { return 0xFFC000 + ROW_LENGTH * n; }
uint8_t cell(uint32_t n, uint32_t c) { return (uint8_t)(c + 16 * n); }

void level() {
    begin();
    fixture_ram_write16(LAYOUT, ROW_LENGTH);
    for (uint32_t n = 0; n < 17; n++) {
        fixture_ram_write16(LAYOUT + 8 + 4 * n, (uint16_t)(row(n) & 0xFFFF));
        for (uint32_t c = 0; c < ROW_LENGTH; c++) fixture_ram_write8(row(n) + c, cell(n, c));
    }
    fixture_ram_write16(0xFFEE80, 0x4000);
    fixture_ram_write16(0xFFEE84, 0x0300);
}

// The cell values after one patch.
uint8_t patched(uint32_t n, uint32_t c) {
    if (n == 7 && c >= 0x95 && c <= 0x98) return cell(7, c - 0x95 + 0xAB);
    if (n >= 10 && n <= 13 && c >= 0x8C && c <= 0x94) return cell(n, c - 0x8C + 0xAB);
    return cell(n, c);
}

void expect_layout(bool patch) {
    for (uint32_t n = 0; n < 17; n++)
        for (uint32_t c = 0; c < ROW_LENGTH; c++)
            ASSERT_EQ(fixture_ram_read8(row(n) + c), patch ? patched(n, c) : cell(n, c)) << "row " << n << " column " << c;
}

TEST(Zone8Act2Foreground, StartSetsTheWrapAndPatchesFromX0x4E80) {
    for (uint16_t x : {0x4E7F, 0x4E80, 0x8000}) {
        SCOPED_TRACE(x);
        level();
        fixture_ram_write16(P1_X, x);
        call(0x05618C);
        EXPECT_EQ(fixture_ram_read16(0xFFEEAA), 0x07FF);
        EXPECT_EQ(fixture_ram_read16(0xFFEEAC), 0x07F0);
        EXPECT_EQ(fixture_ram_read16(0xFFEEAE), 0x003C);
        EXPECT_EQ(fixture_ram_read16(SCREEN_EVENT_ROUTINE), 8);
        expect_layout(x >= 0x4E80);
    }
}

TEST(Zone8Act2Foreground, TriggerPatchesOnceInAnyStateAndRepeatsHarmlessly) {
    for (uint16_t state : {0, 4, 8}) {
        SCOPED_TRACE(state);
        level();
        fixture_ram_write16(SCREEN_EVENT_ROUTINE, state);
        fixture_ram_write16(0xFFEECA, 5);
        fixture_ram_write16(TRIGGER_A, 0xFFFF);
        call(0x0561BC);
        EXPECT_EQ(fixture_ram_read16(TRIGGER_A), 0);
        expect_layout(true);
        fixture_ram_write16(TRIGGER_A, 1);
        call(0x0561BC);
        expect_layout(true);
    }
    level();
    fixture_ram_write16(SCREEN_EVENT_ROUTINE, 8);
    call(0x0561BC);
    expect_layout(false);
}

TEST(Zone8Act2Foreground, RedrawAfterTheSwitchTakesEightFrames) {
    level();
    fixture_ram_write16(0xFFEE84, 0x0720);
    int frames = 0;
    do {
        call(0x0561BC);
        frames++;
        if (frames == 1) {
            // Start row (0x720 + 0xE0) AND 0x7F0 = 0, two rows drawn.
            EXPECT_EQ(fixture_ram_read16(0xFFEEC8), 0xFFE0);
            EXPECT_EQ(fixture_ram_read16(0xFFEECA), 13);
        }
    } while (fixture_ram_read16(SCREEN_EVENT_ROUTINE) != 8 && frames < 20);
    EXPECT_EQ(frames, 8);
}

}  // namespace
