// End to end: a synthetic image boots through the real reset chain into a screen that
// requests a vertical-blank routine every frame (the pause loop, value 0x10); frames are
// driven as the frame loop drives them, with the frontend's picture callbacks. The frame
// counter, the palette's way into CRAM, the picture and a screenshot, and the pads.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "frontend/frontend.h"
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

std::vector<uint8_t> read_file(const std::string& path) {
    std::vector<uint8_t> out;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return out;
    int c;
    while ((c = fgetc(f)) != EOF) out.push_back((uint8_t)c);
    fclose(f);
    return out;
}

// RGB of pixel (x, y) of a PNG as the frontend writes it (8-bit RGB, stored deflate blocks).
bool png_pixel(const std::vector<uint8_t>& png, int x, int y, uint8_t rgb[3]) {
    if (png.size() < 33) return false;
    auto be32 = [&](size_t at) {
        return (uint32_t)png[at] << 24 | (uint32_t)png[at + 1] << 16 | (uint32_t)png[at + 2] << 8 | png[at + 3];
    };
    uint32_t width = be32(16);
    std::vector<uint8_t> z;
    for (size_t at = 8; at + 12 <= png.size();) {
        uint32_t len = be32(at);
        if (at + 12 + len > png.size()) return false;
        if (memcmp(&png[at + 4], "IDAT", 4) == 0) z.insert(z.end(), png.begin() + at + 8, png.begin() + at + 8 + len);
        at += 12 + len;
    }
    std::vector<uint8_t> raw;
    for (size_t at = 2; at + 5 <= z.size();) {
        uint8_t head = z[at];
        uint32_t len = z[at + 1] | z[at + 2] << 8;
        if ((head & 6) != 0 || at + 5 + len > z.size()) return false;
        raw.insert(raw.end(), z.begin() + at + 5, z.begin() + at + 5 + len);
        at += 5 + len;
        if (head & 1) break;
    }
    size_t row = 1 + 3 * (size_t)width;
    size_t at = (size_t)y * row + 1 + 3 * (size_t)x;
    if (at + 3 > raw.size() || raw[(size_t)y * row] != 0) return false;
    memcpy(rgb, &raw[at], 3);
    return true;
}

}  // namespace

TEST(VblankFrames, CounterPaletteAndPadsFrameByFrame) {
    ScratchDir scratch;
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    build_game_rom();
    fixture_reset();
    memset(&g_callbacks, 0, sizeof g_callbacks);
    g_callbacks.input_requested = input_requested;
    g_callbacks.colour_updated = colour_updated_cb;
    g_callbacks.scanline_rendered = scanline_rendered_cb;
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

    // A colour stored in the palette reaches CRAM, the picture and the next screenshot.
    struct Shade {
        uint16_t colour;
        uint32_t argb;
    };
    const Shade shades[] = {{0x000E, 0xFFFC0000}, {0x0EA0, 0xFF00B4FC}, {0x0000, 0xFF000000}};
    for (const Shade& s : shades) {
        fixture_ram_write16(PALETTE, s.colour);
        run_frame();
        EXPECT_EQ(vdp().cram[0], s.colour);
        run_frame();   // the picture drawn after the transfer
        ASSERT_GT(g_picture_width, 0);
        EXPECT_EQ(g_framebuf[100 * FRONTEND_FB_WIDTH + 100], s.argb) << std::hex << s.colour;
        std::string shot = std::string(cwd) + "/shot.png";
        ASSERT_EQ(runner_write_screenshot_file(shot.c_str()), 1);
        uint8_t rgb[3] = {1, 2, 3};
        ASSERT_TRUE(png_pixel(read_file(shot), 100, 100, rgb));
        EXPECT_EQ((uint32_t)(rgb[0] << 16 | rgb[1] << 8 | rgb[2]), s.argb & 0xFFFFFF) << std::hex << s.colour;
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
