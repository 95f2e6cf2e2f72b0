// Pause: entry, the exits of the pause loop and single steps. The wait for vertical blank
// runs on the test's own fiber, where it returns at once; the frame's vertical-blank
// handler is marked as already run, so the pad bytes stay as each case sets them and
// every case ends after one paused frame at most.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/voskodemu.h"
#include "game/system/ram.h"
#include "runtime/bus.h"
#include "runtime/glue.h"
#include "runtime/glue_state.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

struct PauseCase {
    const char* what;
    uint16_t pause_disabled;
    uint8_t lives;
    uint16_t flag_before;
    uint8_t held, press;
    uint8_t step_keys;
    uint8_t zone;
    uint8_t menu_b;
    // Expected
    int waits;                 // paused frames
    int mailbox_writes;        // writes of the sound pause byte
    uint16_t flag_after;
    uint8_t mode_after;
};

constexpr uint8_t START = 0x80, BTN_A = 0x40, BTN_C = 0x20, BTN_B = 0x10;
constexpr uint8_t MODE = 0x0C;

int count_lines(FILE* f) {
    fflush(f);
    rewind(f);
    int n = 0;
    for (int c; (c = fgetc(f)) != EOF;)
        if (c == '\n') n++;
    return n;
}

int count_writes(uint32_t address, uint64_t since) {
    int n = 0;
    uint64_t count = g_bus_access_total - since;
    EXPECT_LE(count, (uint64_t)BUS_RING_SIZE) << "ring too short for this case";
    for (uint64_t i = 1; i <= count; i++) {
        const bus_access_entry& e = bus_access_ring[(g_bus_ring_pos - i) % BUS_RING_SIZE];
        if (e.address == address && e.kind == BUS_W8) n++;
    }
    return n;
}

}  // namespace

TEST(Pause, EntryExitsAndSingleSteps) {
    const PauseCase cases[] = {
        // what                          dis lives flag held press     keys zone  menu  waits writes flag mode
        {"pause disabled",                1, 3,   0,   0,   START,     0,   0x00, 0x00, 0, 0, 0, MODE},
        {"pause disabled keeps the flag", 1, 3,   1,   0,   START,     0,   0x00, 0x00, 0, 0, 1, MODE},
        {"no lives clears the flag",      0, 0,   1,   0,   START,     0,   0x00, 0x00, 0, 0, 0, MODE},
        {"Start not newly pressed",       0, 3,   0,   START, 0,       0,   0x00, 0x00, 0, 0, 0, MODE},
        {"Start pauses, Start resumes",   0, 3,   0,   START, START,   0,   0x00, 0x00, 1, 2, 0, MODE},
        {"B leaves in zone 0x10",         0, 3,   0,   0,   START | BTN_B, 0,   0x10, 0x80, 1, 2, 0, 0xC0},
        {"B without the menu flag",       0, 3,   0,   0,   START | BTN_B, 0,   0x10, 0x7F, 1, 2, 0, MODE},
        {"B in zone 0x0E",                0, 3,   0,   0,   START | BTN_B, 0,   0x0E, 0x80, 1, 2, 0, 0xC0},
        {"B in zone 0x12",                0, 3,   0,   0,   START | BTN_B, 0,   0x12, 0x80, 1, 2, 0, 0xC0},
        {"B in zone 0x0D",                0, 3,   0,   0,   START | BTN_B, 0,   0x0D, 0x80, 1, 2, 0, MODE},
        {"B in zone 0x13",                0, 3,   0,   0,   START | BTN_B, 0,   0x13, 0x80, 1, 2, 0, MODE},
        {"A without step keys",           0, 3,   0,   0,   START | BTN_A, 0,   0x00, 0x00, 1, 2, 0, MODE},
        {"A with step keys",              0, 3,   0,   0,   START | BTN_A, 1,   0x00, 0x00, 1, 2, 0, 0x04},
        {"B held steps one frame",        0, 3,   0,   BTN_B, START,   1,   0x00, 0x00, 1, 2, 1, MODE},
        {"C pressed steps one frame",     0, 3,   0,   0,   START | BTN_C, 1,   0x00, 0x00, 1, 2, 1, MODE},
        {"stepping pauses again at once", 0, 3,   1,   BTN_B, 0,       1,   0x00, 0x00, 1, 2, 1, MODE},
        {"paused flag, Start resumes",    0, 3,   1,   0,   START,     0,   0x00, 0x00, 1, 2, 0, MODE},
    };
    for (const PauseCase& c : cases) {
        fixture_rom_reset(0x4000);
        fixture_reset();
        g_voskodemu.z80_reset_held = 0;   // the driver runs
        s_glue.vblank_fired = 1;           // this frame's handler has run
        FILE* log = tmpfile();
        ASSERT_NE(log, nullptr);
        g_yield_log_file = log;

        fixture_ram_write16(PAUSE_DISABLED, c.pause_disabled);
        fixture_ram_write8(LIVES, c.lives);
        fixture_ram_write16(PAUSE_FLAG, c.flag_before);
        fixture_ram_write8(JOY_HELD, c.held);
        fixture_ram_write8(JOY_PRESS, c.press);
        fixture_ram_write8(PAUSE_STEP_KEYS, c.step_keys);
        fixture_ram_write8(ZONE_ACT, c.zone);
        fixture_ram_write8(MENU_STATE_B, c.menu_b);
        fixture_ram_write8(GAME_MODE, MODE);
        g_voskodemu.z80_ram[0x1C10] = 0x00;
        uint32_t a7 = A7;
        uint64_t since = g_bus_access_total;

        fixture_call(0x0013E4);

        g_yield_log_file = nullptr;
        EXPECT_EQ(count_lines(log), c.waits) << c.what;
        fclose(log);
        EXPECT_EQ(count_writes(SOUND_MAILBOX_PAUSE, since), c.mailbox_writes) << c.what;
        if (c.mailbox_writes) {
            EXPECT_EQ(g_voskodemu.z80_ram[0x1C10], 0x80) << c.what << ": sound runs again";
        }
        EXPECT_EQ(fixture_ram_read16(PAUSE_FLAG), c.flag_after) << c.what;
        EXPECT_EQ(fixture_ram_read8(GAME_MODE), c.mode_after) << c.what;
        if (c.waits) {
            EXPECT_EQ(fixture_ram_read8(VINT_ROUTINE), 0x10) << c.what;
        }
        EXPECT_EQ(A7, a7) << c.what;
        EXPECT_EQ(g_voskodemu.z80_bus_requested, 0) << c.what;
    }
}
