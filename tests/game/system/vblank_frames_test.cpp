// End to end: a synthetic image boots through the real reset chain into a screen that
// requests a vertical-blank routine every frame (the pause loop, value 0x10); frames are
// driven as the frame loop drives them, with picture callbacks that record what the VDP
// hands over. The frame counter, the palette's way into CRAM and the picture, and the pads.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "runtime/glue.h"
#include "runtime/glue_state.h"
#include "tests/game/system/vblank_test_util.h"

using namespace vbt;

namespace {

// Z80 code that stays put: DI, then JR to itself.
const uint8_t kZ80StartUp[38] = {0xF3, 0x18, 0xFE};
// The sound driver as LZ streams of a few literals (DI; JR $ and filler), then the end.
const uint8_t kDriverPart[] = {0xFF, 0x02, 0xF3, 0x18, 0xFE, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0x00, 0x00, 0x00};

void build_game_rom() {
    build_rom();
    fixture_rom_poke32(0x000000, 0x00FFFE00);
    fixture_rom_poke32(0x000004, 0x00000206);
    // Start-up table: register-write word, longs to clear - 1, register step, the ports,
    // 24 VDP registers, the VRAM fill, the Z80 program, CRAM and VSRAM commands, PSG.
    fixture_rom_poke16(0x000298, 0x8000);
    fixture_rom_poke16(0x00029A, 0x3FFF);
    fixture_rom_poke16(0x00029C, 0x0100);
    const uint32_t ports[5] = {0xA00000, 0xA11100, 0xA11200, 0xC00000, 0xC00004};
    for (int i = 0; i < 5; i++) fixture_rom_poke32(0x00029E + 4 * i, ports[i]);
    const uint8_t regs[24] = {0x04, 0x14, 0x30, 0x3C, 0x07, 0x6C, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00,
                              0x81, 0x37, 0x00, 0x01, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x80};
    fixture_rom_poke_bytes(0x0002B2, regs, 24);
    fixture_rom_poke32(0x0002CA, 0x40000080);
    fixture_rom_poke_bytes(0x0002CE, kZ80StartUp, 38);
    fixture_rom_poke32(0x0002F4, 0x81048F02);
    fixture_rom_poke32(0x0002F8, 0xC0000000);
    fixture_rom_poke32(0x0002FC, 0x40000010);
    const uint8_t psg[4] = {0x9F, 0xBF, 0xDF, 0xFF};
    fixture_rom_poke_bytes(0x000300, psg, 4);
    // Every game mode is the pause loop: vint_routine 0x10 and a wait, frame after frame.
    for (int i = 0; i < 21; i++) fixture_rom_poke32(0x0004C6 + 4 * i, 0x001430);
    set_vint_entry(0x10, 0x00076E);
    // VDP set-up registers: plane A at 0xC000, display on, H40.
    const uint16_t vdp_table[19] = {0x8004, 0x8174, 0x8230, 0x8328, 0x8407, 0x857C, 0x8600,
                                    0x8700, 0x8800, 0x8900, 0x8A00, 0x8B00, 0x8C81, 0x8D3F,
                                    0x8E00, 0x8F02, 0x9001, 0x9100, 0x9200};
    for (int i = 0; i < 19; i++) fixture_rom_poke16(0x0011A4 + 2 * i, vdp_table[i]);
    fixture_rom_poke_bytes(0x0F6960, kDriverPart, sizeof kDriverPart);
    fixture_rom_poke_bytes(0x0F7760, kDriverPart, sizeof kDriverPart);
}

void run_frame() {
    glue_reset_frame_sync();
    glue_run_game_frame();
    VoskODEmu_Iterate(&g_voskodemu);
    glue_service_vblank();
    glue_end_of_wall_frame();
}

// The picture as the VDP hands it over: the colour it announces for each index, and the
// index it draws at pixel (100, 100).
uint32_t g_announced[192];
int g_pixel_index = -1;

void colour_updated(void*, unsigned int index, unsigned int colour) {
    if (index < 192) g_announced[index] = colour;
}

void scanline_rendered(void*, unsigned int line, const uint8_t* pixels, unsigned int left, unsigned int right,
                       unsigned int, unsigned int) {
    if (line == 100 && pixels && left <= 100 && 100 < right) g_pixel_index = pixels[100];
}

}  // namespace

TEST(VblankFrames, CounterPaletteAndPadsFrameByFrame) {
    build_game_rom();
    fixture_reset();
    memset(&g_callbacks, 0, sizeof g_callbacks);
    g_callbacks.input_requested = input_requested;
    g_callbacks.colour_updated = colour_updated;
    g_callbacks.scanline_rendered = scanline_rendered;
    g_voskodemu.callbacks = &g_callbacks;
    g_pad1_held = 0;

    // Boot (the work-RAM clear alone spans a few frames) until the screen waits with its request.
    int frames = 0;
    while (fixture_ram_read8(VINT_ROUTINE) != 0x10 && frames < 60) {
        run_frame();
        frames++;
    }
    ASSERT_EQ(fixture_ram_read8(VINT_ROUTINE), 0x10) << "the screen runs after " << frames << " frames";

    // One handler run per frame, each a normal frame (the request is there every time).
    for (int i = 0; i < 8; i++) {
        uint32_t before = fixture_ram_read32(INTERNAL_FRAME);
        uint16_t lag = fixture_ram_read16(LAG_FRAME_COUNT);
        run_frame();
        EXPECT_EQ(fixture_ram_read32(INTERNAL_FRAME), before + 1) << "frame " << i;
        EXPECT_EQ(fixture_ram_read16(LAG_FRAME_COUNT), lag) << "frame " << i;
        EXPECT_EQ(fixture_ram_read8(VINT_ROUTINE), 0x10) << "requested again by the screen";
    }

    // A colour stored in the palette reaches CRAM and the picture: the backdrop drawn after
    // the transfer is announced in that colour.
    const uint16_t shades[] = {0x000E, 0x0EA0, 0x0000};
    for (uint16_t shade : shades) {
        fixture_ram_write16(PALETTE, shade);
        run_frame();
        EXPECT_EQ(vdp().cram[0], shade);
        g_pixel_index = -1;
        run_frame();   // the picture drawn after the transfer
        ASSERT_GE(g_pixel_index, 0);
        EXPECT_EQ(g_announced[g_pixel_index] & 0x0EEEu, shade) << std::hex << shade;   // its three-bit channels
    }

    // Buttons held on pad 1 reach joy_held, and joy_press in the first frame only.
    struct Step {
        uint32_t buttons;
        uint8_t held, press;
    };
    const uint32_t A = 1u << CONTROLLER_BUTTON_A, RIGHT = 1u << CONTROLLER_BUTTON_RIGHT,
                   C = 1u << CONTROLLER_BUTTON_C;
    const Step steps[] = {
        {A | RIGHT, 0x48, 0x48}, {A | RIGHT, 0x48, 0x00}, {A | C, 0x60, 0x20}, {0, 0x00, 0x00}, {C, 0x20, 0x20},
    };
    for (const Step& s : steps) {
        g_pad1_held = s.buttons;
        run_frame();
        EXPECT_EQ(fixture_ram_read8(JOY_HELD), s.held) << s.buttons;
        EXPECT_EQ(fixture_ram_read8(JOY_PRESS), s.press) << s.buttons;
    }
}
