// Pad ports and the per-frame pad read, with buttons supplied through the core's input
// callback.
#include <gtest/gtest.h>

#include <cstring>

#include "core/voskodemu.h"
#include "game/system/ram.h"
#include "runtime/bus.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

// Buttons held per player, as the core's button ids.
uint32_t s_held[2];
VoskODEmu_Callbacks s_callbacks;

bool input_requested(void*, uint8_t player, uint8_t button) {
    return player < 2 && (s_held[player] >> button) & 1;
}

void reset_with_pads() {
    fixture_rom_reset(0x4000);
    fixture_reset();
    memset(&s_callbacks, 0, sizeof s_callbacks);
    s_callbacks.input_requested = input_requested;
    g_voskodemu.callbacks = &s_callbacks;
    s_held[0] = s_held[1] = 0;
}

uint32_t bit(int button) { return 1u << button; }

// A frame's time passes for the pads (well beyond any multi-read window).
void next_frame() {
    for (int i = 0; i < 2; i++) Controller_DoMicroseconds(&g_voskodemu.controller_manager.ea.pads[i], 20000);
}

}  // namespace

TEST(PadPorts, SetUpMakesSelectLineAnOutput) {
    reset_with_pads();
    fixture_call(0x0010AE);
    for (int port = 0; port < 3; port++) EXPECT_EQ(g_voskodemu.io_ports[port].control, 0x40) << port;
    EXPECT_EQ(D0, 0x40u);
    EXPECT_EQ(g_voskodemu.z80_bus_requested, 0) << "Z80 bus released again";
}

TEST(PadRead, HeldAndNewlyPressedBytes) {
    struct Frame {
        uint32_t pad1, pad2;      // core buttons held in this frame
        uint8_t held1, press1;    // expected joy_held, joy_press
        uint8_t held2, press2;    // expected joy2_held, joy2_press
    };
    const uint32_t START = bit(CONTROLLER_BUTTON_START), RIGHT = bit(CONTROLLER_BUTTON_RIGHT);
    const uint32_t A = bit(CONTROLLER_BUTTON_A), B = bit(CONTROLLER_BUTTON_B), C = bit(CONTROLLER_BUTTON_C);
    const uint32_t UP = bit(CONTROLLER_BUTTON_UP), DOWN = bit(CONTROLLER_BUTTON_DOWN), LEFT = bit(CONTROLLER_BUTTON_LEFT);
    const Frame frames[] = {
        {START | RIGHT, 0, 0x88, 0x88, 0x00, 0x00},      // held at start-up counts as newly pressed
        {START | RIGHT, 0, 0x88, 0x00, 0x00, 0x00},      // still held: nothing new
        {RIGHT | A, B, 0x48, 0x40, 0x10, 0x10},          // Start released, A new; pad 2 B new
        {0, B | C | UP, 0x00, 0x00, 0x31, 0x21},         // release never sets a press bit
        {UP | DOWN | LEFT | RIGHT | A | B | C | START, 0, 0xFF, 0xFF, 0x00, 0x00},
    };
    reset_with_pads();
    fixture_call(0x0010AE);
    for (size_t i = 0; i < sizeof frames / sizeof frames[0]; i++) {
        const Frame& f = frames[i];
        s_held[0] = f.pad1;
        s_held[1] = f.pad2;
        fixture_call(0x0010DE);
        EXPECT_EQ(fixture_ram_read8(JOY_HELD), f.held1) << "frame " << i;
        EXPECT_EQ(fixture_ram_read8(JOY_PRESS), f.press1) << "frame " << i;
        EXPECT_EQ(fixture_ram_read8(JOY2_HELD), f.held2) << "frame " << i;
        EXPECT_EQ(fixture_ram_read8(JOY2_PRESS), f.press2) << "frame " << i;
        next_frame();
    }
    // Registers as the read leaves them: pad 2's bytes, A0 behind them, A1 at pad 2's port.
    EXPECT_EQ(A0 & 0xFFFFFF, 0xFFF608u);
    EXPECT_EQ(A1, 0xA10005u);
    EXPECT_EQ(D0 & 0xFF, 0x00u);
    EXPECT_EQ(g_voskodemu.io_ports[0].data & 0x40, 0x40) << "select line left high";
}

TEST(PadRead, NoButtonsReadAsZero) {
    // A port that answers 0xFF in both select phases: nothing held, nothing new, whatever
    // the bytes held before.
    reset_with_pads();
    fixture_ram_write16(JOY_HELD, 0xFFFF);
    fixture_ram_write16(JOY2_HELD, 0xFFFF);
    fixture_call(0x0010AE);
    fixture_call(0x0010DE);
    EXPECT_EQ(fixture_ram_read8(JOY_HELD), 0x00);
    EXPECT_EQ(fixture_ram_read8(JOY_PRESS), 0x00);
    EXPECT_EQ(fixture_ram_read8(JOY2_HELD), 0x00);
    EXPECT_EQ(fixture_ram_read8(JOY2_PRESS), 0x00);
}

TEST(PadRead, OnePadKeepsUpperRegisterBytes) {
    reset_with_pads();
    fixture_call(0x0010AE);
    s_held[0] = bit(CONTROLLER_BUTTON_C);
    A0 = 0xFFFFF604;
    A1 = 0xA10003;
    D0 = 0x12345600;
    D1 = 0x9ABCDE00;
    fixture_call(0x0010EC);
    EXPECT_EQ(D0, 0x12345620u);
    EXPECT_EQ(D1, 0x9ABCDE20u);
    EXPECT_EQ(A0, 0xFFFFF606u);
    EXPECT_EQ(A1, 0xA10003u);
}
