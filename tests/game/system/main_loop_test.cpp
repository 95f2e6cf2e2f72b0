// The game-mode main loop and the colour-cycling error stop, run on the game fiber from
// their own addresses, frame by frame.
#include <gtest/gtest.h>


#include "core/voskodemu.h"
#include "game/system/ram.h"
#include "runtime/glue.h"
#include "runtime/translated.h"
#include "tests/game/system/game_frames.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t MODE_TABLE = 0x0004C6;
constexpr uint32_t SINE_TABLE = 0x001D64;

uint16_t sine_entry(uint32_t i) { return (uint16_t)(0x4000 + i); }

// Mode table: the entry at byte offset 0x40 (modes 0x40, 0xC0) resets the mode, the one
// at 0x0C reads the sine of the angle in D0, every other entry waits for vertical blank.
void build_mode_rom() {
    fixture_rom_reset(0x4000);
    for (uint32_t e = 0; e < 21; e++) fixture_rom_poke32(MODE_TABLE + 4 * e, 0x001D18);
    fixture_rom_poke32(MODE_TABLE + 0x40, 0x00051A);
    fixture_rom_poke32(MODE_TABLE + 0x0C, 0x001D4C);
    for (uint32_t i = 0; i < 320; i++) fixture_rom_poke16(SINE_TABLE + 2 * i, sine_entry(i));
    const uint16_t vdp_table[19] = {0x8004, 0x8174, 0x8230, 0x8328, 0x8407, 0x857C, 0x8600,
                                    0x8700, 0x8800, 0x8900, 0x8A00, 0x8B00, 0x8C81, 0x8D3F,
                                    0x8E00, 0x8F02, 0x9001, 0x9100, 0x9200};
    for (int i = 0; i < 19; i++) fixture_rom_poke16(0x0011A4 + 2 * i, vdp_table[i]);
    fixture_reset();
}

int count_lines(FILE* f) {
    fflush(f);
    rewind(f);
    int n = 0;
    for (int c; (c = fgetc(f)) != EOF;)
        if (c == '\n') n++;
    fseek(f, 0, SEEK_END);
    return n;
}

}  // namespace

TEST(MainLoop, DispatchesByModeBitsTwoToSix) {
    struct Case {
        uint8_t mode;
        uint8_t mode_after;   // the entry at 0x40 resets the mode to 0
        bool waited;          // the entry that ran (or ran next) waits
        bool sine;            // the entry at 0x0C ran with D0.b = 0x0C
    };
    const Case cases[] = {
        {0x00, 0x00, true, false},
        {0x03, 0x03, true, false},    // bits 0-1 ignored: entry 0
        {0x40, 0x00, true, false},
        {0xC0, 0x00, true, false},    // bit 7 ignored: as 0x40
        {0x0C, 0x0C, false, true},
        {0x8D, 0x8D, false, true},    // D0.w = 0x000C at the mode routine
    };
    ScratchDir scratch;
    for (const Case& c : cases) {
        build_mode_rom();
        FILE* log = tmpfile();
        ASSERT_NE(log, nullptr);
        g_yield_log_file = log;
        fixture_ram_write8(GAME_MODE, c.mode);
        glue_restart_game_fiber(0x0004B6);
        D0 = 0xABCD0000;
        D1 = 0x12340000;
        game_run_frame();
        game_run_frame();
        g_yield_log_file = nullptr;
        EXPECT_EQ(fixture_ram_read8(GAME_MODE), c.mode_after) << std::hex << (int)c.mode;
        EXPECT_EQ(count_lines(log) > 0, c.waited) << std::hex << (int)c.mode;
        if (c.sine) {
            EXPECT_EQ(D1, 0x12340000u | sine_entry(0x0C + 0x40)) << "cosine of angle 0x0C";
            EXPECT_EQ(D0 >> 16, 0xABCDu) << "upper word of D0 kept by the loop";
        }
        fclose(log);
    }
}

TEST(MainLoop, ModeRoutineRunsOncePerFrame) {
    ScratchDir scratch;
    build_mode_rom();
    FILE* log = tmpfile();
    ASSERT_NE(log, nullptr);
    g_yield_log_file = log;
    fixture_ram_write8(GAME_MODE, 0x04);
    glue_restart_game_fiber(0x0004B6);
    for (int f = 0; f < 10; f++) {
        game_run_frame();
        EXPECT_EQ(count_lines(log), f + 1) << "frame " << f;
    }
    g_yield_log_file = nullptr;
    fclose(log);
}

TEST(ErrorStop, ColourCyclingChangesOnlyColourZero) {
    ScratchDir scratch;
    build_mode_rom();
    for (int i = 0; i < 64; i++) g_voskodemu.vdp.state.cram[i] = 0x0222;
    glue_restart_game_fiber(0x000522);
    D1 = 0xCAFEF00D;
    D7 = 0x00000000;
    game_run_frame();
    uint32_t d7_first = D7;
    game_run_frame();
    EXPECT_NE(D7, d7_first) << "D7 keeps counting";
    EXPECT_EQ(D1, 0xCAFEF00Du) << "D1 kept around the VDP set-up";
    EXPECT_EQ(g_voskodemu.vdp.state.cram[0], (uint16_t)((D7 - 1) & 0x0EEE)) << "colour 0 holds the last D7 written";
    for (int i = 1; i < 64; i++) EXPECT_EQ(g_voskodemu.vdp.state.cram[i], 0) << "colour " << i;
}

TEST(ErrorStop, RedScreenPaintsEveryColourAndHangs) {
    ScratchDir scratch;
    build_mode_rom();
    fixture_call(0x00111A);   // the VDP as the game leaves it: auto-increment 2
    for (int i = 0; i < 64; i++) g_voskodemu.vdp.state.cram[i] = 0x0222;
    FILE* log = tmpfile();
    ASSERT_NE(log, nullptr);
    g_yield_log_file = log;
    // The branch to itself makes no bus access; under the accurate pacing the spent frame
    // budget hands control back to the host once per frame while it spins.
    g_pacing_mode = PACING_ACCURATE;
    glue_restart_game_fiber(0x00053E);
    D7 = 0x12340000;
    uint64_t insns_before = g_native_insn_count;
    game_run_frame();
    uint64_t insns_first = g_native_insn_count;
    game_run_frame();
    g_yield_log_file = nullptr;
    g_pacing_mode = PACING_FIBER;
    for (int i = 0; i < 64; i++) EXPECT_EQ(g_voskodemu.vdp.state.cram[i], 0x000E) << "colour " << i;
    EXPECT_EQ(D7, 0x0000FFFFu) << "MOVEQ #63 and 64 passes: the count ran out at -1";
    // It never returns: the branch to itself keeps running frame after frame and never
    // waits for vertical blank.
    EXPECT_GT(insns_first, insns_before);
    EXPECT_GT(g_native_insn_count, insns_first) << "still spinning in the second frame";
    EXPECT_EQ(count_lines(log), 0);
    fclose(log);
}
