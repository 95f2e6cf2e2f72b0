// End to end: a synthetic image boots through the real reset chain on the game fiber, frame
// by frame as the frame loop drives it, into the game-mode main loop.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "core/voskodemu.h"
#include "game/system/ram.h"
#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "runtime/glue.h"
#include "runtime/glue_state.h"
#include "runtime/translated.h"
#include "tests/game/system/game_frames.h"
#include "tests/support/fixture.h"

namespace {

// Z80 code that stays put: DI, then JR to itself, then recognisable filler.
const uint8_t kZ80StartUp[38] = {
    0xF3, 0x18, 0xFE, 0x00, 0x5A, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
    0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15,
    0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0x20, 0x21,
};

// The driver as LZ streams: eight literals (descriptor bits 1 x 8, then 0,1 and the end
// marker b0, b1 = 0, b2 = 0), unpacking to DI; JR $ and five marker bytes.
const uint8_t kDriverPart1[] = {0xFF, 0x02, 0xF3, 0x18, 0xFE, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0x00, 0x00, 0x00};
const uint8_t kDriverPart2[] = {0xFF, 0x02, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0x00, 0x00, 0x00};

void build_boot_rom() {
    fixture_rom_reset(0x100000);
    fixture_rom_poke32(0x000000, 0x00FFFE00);   // initial stack pointer
    fixture_rom_poke32(0x000004, 0x00000206);
    // Start-up table: D5 register-write word, D6 longs to clear - 1, D7 register step.
    fixture_rom_poke16(0x000298, 0x8000);
    fixture_rom_poke16(0x00029A, 0x3FFF);
    fixture_rom_poke16(0x00029C, 0x0100);
    const uint32_t ports[5] = {0xA00000, 0xA11100, 0xA11200, 0xC00000, 0xC00004};
    for (int i = 0; i < 5; i++) fixture_rom_poke32(0x00029E + 4 * i, ports[i]);
    const uint8_t regs[24] = {0x04, 0x14, 0x30, 0x3C, 0x07, 0x6C, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00,
                              0x81, 0x37, 0x00, 0x01, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x80};
    fixture_rom_poke_bytes(0x0002B2, regs, 24);
    fixture_rom_poke32(0x0002CA, 0x40000080);   // VRAM fill from 0
    fixture_rom_poke_bytes(0x0002CE, kZ80StartUp, 38);
    fixture_rom_poke32(0x0002F4, 0x81048F02);
    fixture_rom_poke32(0x0002F8, 0xC0000000);   // CRAM write
    fixture_rom_poke32(0x0002FC, 0x40000010);   // VSRAM write
    const uint8_t psg[4] = {0x9F, 0xBF, 0xDF, 0xFF};
    fixture_rom_poke_bytes(0x000300, psg, 4);
    // Game-mode table: every mode waits for vertical blank once and returns.
    for (int i = 0; i < 21; i++) fixture_rom_poke32(0x0004C6 + 4 * i, 0x001D18);
    // VDP register table of the set-up (plane A at 0xC000, display on).
    const uint16_t vdp_table[19] = {0x8004, 0x8174, 0x8230, 0x8328, 0x8407, 0x857C, 0x8600,
                                    0x8700, 0x8800, 0x8900, 0x8A00, 0x8B00, 0x8C81, 0x8D3F,
                                    0x8E00, 0x8F02, 0x9001, 0x9100, 0x9200};
    for (int i = 0; i < 19; i++) fixture_rom_poke16(0x0011A4 + 2 * i, vdp_table[i]);
    for (uint32_t i = 0; i < 16; i++) fixture_rom_poke8(0x001348 + i, (uint8_t)(0xB0 + i));
    fixture_rom_poke_bytes(0x0F6960, kDriverPart1, sizeof kDriverPart1);
    fixture_rom_poke_bytes(0x0F7760, kDriverPart2, sizeof kDriverPart2);
}

// Frame numbers of the waits for vertical blank logged so far.
std::vector<unsigned long long> wait_frames(FILE* log) {
    std::vector<unsigned long long> frames;
    fflush(log);
    rewind(log);
    unsigned long long frame;
    unsigned a, b, c;
    while (fscanf(log, "%llu %u %u %u", &frame, &a, &b, &c) == 4) frames.push_back(frame);
    fseek(log, 0, SEEK_END);
    return frames;
}

bool in_unique_misses(uint32_t address) {
    for (uint32_t i = 0; i < g_miss_unique_count; i++)
        if (g_miss_unique_addrs[i] == address) return true;
    return false;
}

}  // namespace

TEST(Boot, ColdStartReachesMainLoopAndDispatchesEveryFrame) {
    ScratchDir scratch;
    build_boot_rom();
    fixture_reset();
    FILE* log = tmpfile();
    ASSERT_NE(log, nullptr);
    g_yield_log_file = log;
    // Work RAM before the boot: the whole of it is cleared on a cold start.
    fixture_ram_write32(0xFFFD80, 0x11111111);
    fixture_ram_write32(0xFFFF00, 0x22222222);
    fixture_ram_write32(0xFF0000, 0x33333333);
    fixture_ram_write32(0xFFFFFC, 0x44444444);   // the first long the set-up chain clears
    for (int i = 0; i < 64; i++) g_voskodemu.vdp.state.cram[i] = 0x0EEE;
    for (int i = 0; i < 40; i++) g_voskodemu.vdp.state.vsram[i] = 0x0155;

    uint32_t misses_before = g_miss_count_any;
    int boot_frames = 0;
    while (wait_frames(log).empty() && boot_frames < 60) {
        game_run_frame();
        boot_frames++;
    }
    ASSERT_FALSE(wait_frames(log).empty()) << "the boot never reached the main loop";

    // Misses during the boot: 0x00043A once; routines of other folders that are not built
    // yet miss too, and so does the vertical-blank routine if it ran after the first wait
    // (the interrupt mask is 7 until then).
    uint32_t expected = 1;
    if (!recomp_lookup(0x00C154)) expected += 1;
    if (!recomp_lookup(0x001A3E)) expected += 2;
    EXPECT_TRUE(in_unique_misses(0x00043A));
    if (!recomp_lookup(0x000584)) expected += g_pace_snap.vblank_serviced ? 1 : 0;
    EXPECT_EQ(g_miss_count_any - misses_before, expected) << "0x00043A misses once per boot";

    // RAM vectors, boot variables, cleared RAM.
    const uint8_t vectors[12] = {0x4E, 0xF9, 0x00, 0x00, 0x05, 0x84, 0x4E, 0xF9, 0x00, 0x00, 0x0D, 0x10};
    for (int i = 0; i < 12; i++) EXPECT_EQ(fixture_ram_read8(0xFFFFF0 + i), vectors[i]) << i;
    EXPECT_EQ(fixture_ram_read16(BOOT_CONFIG), 0);
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0);
    EXPECT_NE(fixture_ram_read16(VBLANK_PROBE_COUNT), 0) << "probe counted status reads";
    // (the boot's return addresses lie just below $FFFE00)
    EXPECT_EQ(fixture_ram_read32(0xFFFD80), 0u);
    EXPECT_EQ(fixture_ram_read32(0xFFFF00), 0u) << "cold start clears above $FFFE00 too";
    EXPECT_EQ(fixture_ram_read32(0xFF0000), 0u);
    EXPECT_EQ(fixture_ram_read32(0xFFFFFC), 0u);
    EXPECT_EQ(fixture_ram_read16(VDP_REG1_CACHE), 0x8174);
    EXPECT_EQ(fixture_ram_read16(HINT_REG_CACHE), 0x8ADF);

    // Devices as the boot leaves them.
    for (int i = 0; i < 64; i++) EXPECT_EQ(g_voskodemu.vdp.state.cram[i], 0) << i;
    // The set-up chain clears all 40 VSRAM words (the VDP set-up only the first two).
    for (int i = 0; i < 40; i++) EXPECT_EQ(g_voskodemu.vdp.state.vsram[i], 0) << i;
    EXPECT_EQ(g_voskodemu.vdp.state.plane_a, 0xC000u);
    for (int port = 0; port < 3; port++) EXPECT_EQ(g_voskodemu.io_ports[port].control, 0x40) << port;
    EXPECT_EQ(g_voskodemu.z80_reset_held, 0) << "the Z80 runs the driver";
    EXPECT_EQ(g_voskodemu.z80_bus_requested, 0);
    for (uint32_t i = 0; i < 16; i++) EXPECT_EQ(g_voskodemu.z80_ram[0x1C00 + i], 0xB0 + i) << i;
    if (recomp_lookup(0x001A3E)) {
        const uint8_t part1[8] = {0xF3, 0x18, 0xFE, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5};
        const uint8_t part2[8] = {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8};
        for (int i = 0; i < 8; i++) EXPECT_EQ(g_voskodemu.z80_ram[i], part1[i]) << i;
        for (int i = 0; i < 8; i++) EXPECT_EQ(g_voskodemu.z80_ram[0x1300 + i], part2[i]) << i;
    } else {
        // Without the LZ decoder the start-up program of the set-up chain stays in place.
        for (int i = 0; i < 8; i++) EXPECT_EQ(g_voskodemu.z80_ram[i], kZ80StartUp[i]) << i;
    }
    // Beyond the driver's first bytes the set-up chain's 38-byte program remains.
    for (int i = 8; i < 38; i++) EXPECT_EQ(g_voskodemu.z80_ram[i], kZ80StartUp[i]) << i;
    EXPECT_EQ(g_voskodemu.z80_ram[38], 0) << "exactly 38 bytes copied";

    // From here on the main loop dispatches the mode once per frame: one wait each.
    unsigned long long first = wait_frames(log).back();
    for (int f = 0; f < 8; f++) game_run_frame();
    std::vector<unsigned long long> frames = wait_frames(log);
    ASSERT_EQ(frames.size(), 9u);
    for (size_t i = 0; i < frames.size(); i++) EXPECT_EQ(frames[i], first + i);
    EXPECT_EQ(SR & 0x0700, 0x0300) << "the wait lowered the interrupt mask";

    g_yield_log_file = nullptr;
    fclose(log);
}

TEST(Boot, WarmStartSkipsSetUpChainAndKeepsStackArea) {
    ScratchDir scratch;
    build_boot_rom();
    fixture_reset();
    FILE* log = tmpfile();
    ASSERT_NE(log, nullptr);
    g_yield_log_file = log;
    for (int f = 0; f < 60 && wait_frames(log).empty(); f++) game_run_frame();
    ASSERT_FALSE(wait_frames(log).empty());

    // Restart at the reset entry with the pad ports already set up.
    fixture_ram_write32(0xFFFE00, 0x22222222);
    fixture_ram_write32(0xFFFD80, 0x11111111);
    g_voskodemu.z80_ram[0x0010] = 0x77;   // the start-up program is not copied again
    size_t waits = wait_frames(log).size();
    glue_restart_game_fiber(0x000206);
    SR = 0x2700;
    for (int f = 0; f < 60 && wait_frames(log).size() == waits; f++) game_run_frame();
    ASSERT_GT(wait_frames(log).size(), waits) << "the warm boot never reached the main loop";

    EXPECT_EQ(fixture_ram_read32(0xFFFE00), 0x22222222u) << "RAM from $FFFE00 up is kept";
    EXPECT_EQ(fixture_ram_read32(0xFFFD80), 0u) << "RAM below $FFFE00 is cleared";
    EXPECT_EQ(fixture_ram_read8(0xFFFFF4), 0x05);
    if (!recomp_lookup(0x001A3E)) {
        EXPECT_EQ(g_voskodemu.z80_ram[0x0010], 0x77);
    }
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0);

    g_yield_log_file = nullptr;
    fclose(log);
}
