// The vertical-blank handler: the interrupt mask, the dispatch through the routine table,
// the lag frames of the level modes and of the other modes, and the extra delay.
#include <gtest/gtest.h>

#include "runtime/glue.h"
#include "runtime/glue_state.h"
#include "tests/game/system/vblank_test_util.h"

using namespace vbt;

namespace {

// Runs the handler as the runtime does (private stack, registers and RAM window restored).
void service_vblank(uint16_t sr) {
    SR = sr;
    s_glue.vblank_fired = 0;
    fire_vblank_handler_once();
}

void reset_handler_machine() {
    build_rom();
    set_vint_entry(0x0C, 0x000A88);   // common work, then requests 0x0E again
    set_vint_entry(0x0E, 0x0007DA);   // common work
    reset_machine();
    fixture_ram_write32(VSCROLL_FACTOR, 0x01230456);
    fixture_ram_write16(HINT_REG_CACHE, 0x8A5F);
    vdp().hint_int = 0x11;
}

}  // namespace

TEST(VblankHandler, MaskSixOrSevenSuppressesTheHandler) {
    struct Case {
        uint16_t sr;
        bool runs;
    };
    const Case cases[] = {{0x2700, false}, {0x2600, false}, {0x2500, true}, {0x2300, true}, {0x2000, true}};
    for (const Case& c : cases) {
        reset_handler_machine();
        fixture_ram_write8(VINT_ROUTINE, 0x0E);
        fixture_ram_write32(INTERNAL_FRAME, 41);
        uint64_t fires = g_cvblank_fires_total;
        service_vblank(c.sr);
        EXPECT_EQ(fixture_ram_read32(INTERNAL_FRAME), c.runs ? 42u : 41u) << std::hex << c.sr;
        EXPECT_EQ(fixture_ram_read8(VINT_ROUTINE), c.runs ? 0 : 0x0E) << std::hex << c.sr;
        EXPECT_EQ(cram_holds(TAG_PALETTE), c.runs) << std::hex << c.sr;
        EXPECT_EQ(g_cvblank_fires_total, fires + 1) << "the fire counts either way";
        EXPECT_EQ(s_glue.vblank_fired, 1);
        EXPECT_EQ(SR, c.sr) << "the interrupted state comes back";
    }
}

TEST(VblankHandler, RequestSelectsTheRoutineByBitsOneToFive) {
    struct Case {
        uint8_t request;
        bool routine_0c;      // the routine of 0x0C ran (it requests 0x0E again)
        bool lag;             // handled as a lag frame (table index 0)
    };
    const Case cases[] = {
        {0x0C, true, false}, {0x8C, true, false}, {0x0D, true, false}, {0x4C, true, false},
        {0x0E, false, false}, {0x01, false, true}, {0x40, false, true}, {0x80, false, true},
    };
    for (const Case& c : cases) {
        reset_handler_machine();
        fixture_ram_write8(GAME_MODE, 0x04);
        fixture_ram_write8(VINT_ROUTINE, c.request);
        fixture_ram_write16(LAG_FRAME_COUNT, 7);
        fixture_ram_write32(INTERNAL_FRAME, 0xFFFFFFFF);
        service_vblank(0x2300);
        EXPECT_EQ(fixture_ram_read8(VINT_ROUTINE), c.routine_0c ? 0x0E : 0) << std::hex << (int)c.request;
        EXPECT_EQ(fixture_ram_read16(LAG_FRAME_COUNT), c.lag ? 8 : 7) << std::hex << (int)c.request;
        EXPECT_EQ(fixture_ram_read32(INTERNAL_FRAME), 0u) << "counted once, wrapping";
        EXPECT_EQ(cram_holds(TAG_PALETTE), !c.lag) << std::hex << (int)c.request;
        // With any request the vertical scroll went out and the flag for the line interrupt is set.
        EXPECT_EQ(vdp().vsram[0], 0x0123) << std::hex << (int)c.request;
        EXPECT_EQ(vdp().vsram[1], 0x0456);
        EXPECT_EQ(fixture_ram_read16(VINT_RAN_FLAG), 1);
        EXPECT_EQ(g_voskodemu.z80_bus_requested, 0);
    }
}

TEST(VblankHandler, LagFrames) {
    enum Palette { NONE, NORMAL, WATER };
    struct Case {
        uint8_t mode;
        uint8_t water_on, water_first;
        uint16_t split, bank;
        Palette palette;
        bool level;            // a level lag path ran (flag, line register)
        bool split_sent;       // VSRAM and the upper half's sprites went out
    };
    const Case cases[] = {
        {0x00, 1, 0, 1, 0, NONE, false, false},
        {0x04, 0, 0, 0, 0, NONE, false, false},
        {0x34, 1, 1, 1, 0, NONE, false, false},
        {0x48, 1, 0, 0, 0, NONE, false, false},
        {0x08, 0, 0, 0, 0, NONE, true, false},
        {0x0C, 0, 1, 0, 0, NONE, true, false},
        {0x88, 1, 0, 0, 0, NORMAL, true, false},
        {0x8C, 1, 1, 0, 0, WATER, true, false},
        {0x0C, 1, 0, 1, 0, NORMAL, true, false},      // water wins over split screen
        {0x08, 0, 0, 1, 0, NONE, true, true},
        {0x88, 0, 0, 1, 0xFFFF, NONE, true, true},
    };
    for (const Case& c : cases) {
        reset_handler_machine();
        fixture_ram_write8(GAME_MODE, c.mode);
        fixture_ram_write8(WATER_ON, c.water_on);
        fixture_ram_write8(WATER_PALETTE_FIRST, c.water_first);
        fixture_ram_write16(SPLIT_SCREEN, c.split);
        fixture_ram_write16(SPLIT_SPRITE_BANK, c.bank);
        fixture_ram_write16(SPLIT_SPRITE_SWAP, 1);
        fixture_ram_write16(LAG_FRAME_COUNT, 0xFFFF);
        fixture_ram_write32(INTERNAL_FRAME, 9);
        fixture_ram_write16(DMA_QUEUE, 0x9301);   // a queued entry stays queued
        fixture_ram_write32(DMA_QUEUE_PTR, 0xFFFFFB0E);
        g_pad1_held = 1u << CONTROLLER_BUTTON_A;   // a pad read would show it
        service_vblank(0x2300);
        std::string where = "mode " + std::to_string(c.mode) + " water " + std::to_string(c.water_on) +
                            " split " + std::to_string(c.split);
        EXPECT_EQ(fixture_ram_read16(LAG_FRAME_COUNT), 0) << where << ": wraps";
        EXPECT_EQ(fixture_ram_read32(INTERNAL_FRAME), 10u) << where;
        EXPECT_EQ(fixture_ram_read16(VINT_RAN_FLAG), c.level ? 1 : 0) << where;
        EXPECT_EQ(vdp().hint_int, c.level ? 0x5F : 0x11) << where << ": line register";
        EXPECT_EQ(cram_holds(TAG_PALETTE), c.palette == NORMAL) << where;
        EXPECT_EQ(cram_holds(TAG_WATER), c.palette == WATER) << where;
        EXPECT_EQ(vdp().vsram[0] == 0x0123 && vdp().vsram[1] == 0x0456, c.split_sent) << where;
        uint8_t sprites = c.bank ? TAG_SPRITES : TAG_SPLIT_UPPER;
        EXPECT_EQ(vram_holds(0xF800, 0x140, sprites), c.split_sent) << where;
        EXPECT_FALSE(vram_holds(0xF000, 0x1C0, TAG_HSCROLL)) << where << ": no h-scroll in a lag frame";
        EXPECT_EQ(fixture_ram_read16(SPLIT_SPRITE_SWAP), 1) << where << ": no bank swap";
        EXPECT_EQ(fixture_ram_read16(SPLIT_SPRITE_BANK), c.bank) << where;
        EXPECT_EQ(fixture_ram_read32(DMA_QUEUE_PTR), 0xFFFFFB0Eu) << where << ": the queue waits";
        EXPECT_EQ(fixture_ram_read16(JOY_HELD), 0) << where << ": no pad read";
        EXPECT_EQ(g_voskodemu.z80_bus_requested, 0) << where;
    }
}

TEST(VblankHandler, SavesAndRestoresTheRegistersItself) {
    // Called directly (no register save by the runtime): the handler's own save and restore.
    const uint8_t requests[] = {0x00, 0x0E, 0x80};
    for (uint8_t request : requests) {
        reset_handler_machine();
        fixture_ram_write8(GAME_MODE, 0x0C);
        fixture_ram_write8(WATER_ON, 1);
        fixture_ram_write8(VINT_ROUTINE, request);
        uint32_t values[15];
        for (int i = 0; i < 8; i++) g_cpu.D[i] = values[i] = 0x10101010u * (i + 1);
        for (int i = 0; i < 7; i++) g_cpu.A[i] = values[8 + i] = 0xFF0000u + 0x1000u * i;
        fixture_ram_write16(STACK_TOP, 0x2304);       // the status word the return pops
        fixture_ram_write32(STACK_TOP + 2, 0x00ABCD); // and the program counter
        // Entered as the runtime enters it: A7 at the stack top, nothing stacked.
        A7 = STACK_TOP;
        recomp_call_addr(0x000584);
        // The return from exception ends the handler's call; when the table's index-0 routine
        // was called (it dropped its return address), the handler's own call site consumed it.
        EXPECT_EQ(*g_rte_pending_ptr, request == 0x80 ? 0 : 1) << (int)request;
        *g_rte_pending_ptr = 0;
        EXPECT_EQ(A7, STACK_TOP + 6);
        for (int i = 0; i < 8; i++) EXPECT_EQ(g_cpu.D[i], values[i]) << "request " << (int)request << " D" << i;
        for (int i = 0; i < 7; i++) EXPECT_EQ(g_cpu.A[i], values[8 + i]) << "request " << (int)request << " A" << i;
        EXPECT_EQ(SR, 0x2304);
        EXPECT_EQ(g_cpu.PC, 0x00ABCDu);
        EXPECT_EQ(fixture_ram_read32(INTERNAL_FRAME), 1u) << "one frame counted, lag path or not";
        if (request != 0) {
            EXPECT_EQ(fixture_ram_read32(STACK_TOP - 64), 0x000005DCu) << "the routine's return address";
        }
        EXPECT_EQ(fixture_ram_read32(STACK_TOP - 60), values[0]) << "D0 saved lowest";
    }
}

TEST(VblankHandler, ConsoleVersionDelay) {
    // Bit 6 of console_version adds MOVE.W #$700,D0 and 0x701 passes of DBF.
    struct Case {
        uint8_t request, mode, water_on;
        bool delayed;
    };
    const Case cases[] = {
        {0x0E, 0x04, 0, true},   // normal path
        {0x00, 0x0C, 1, true},   // level lag path with water
        {0x00, 0x88, 0, true},   // level lag path without water
        {0x00, 0x04, 0, false},  // lag path of other modes
    };
    for (const Case& c : cases) {
        uint64_t instructions[2];
        for (int version = 0; version < 2; version++) {
            reset_handler_machine();
            fixture_ram_write8(CONSOLE_VERSION, version ? 0x40 : 0x80);
            fixture_ram_write8(VINT_ROUTINE, c.request);
            fixture_ram_write8(GAME_MODE, c.mode);
            fixture_ram_write8(WATER_ON, c.water_on);
            instructions[version] = fixture_call(0x000584).instructions;
        }
        EXPECT_EQ(instructions[1] - instructions[0], c.delayed ? 0x702u : 0u) << (int)c.request << " " << (int)c.mode;
    }
}
