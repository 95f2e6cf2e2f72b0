// The save-slot screen's own routines: the VRAM write command, the text writer with its
// blank cells and end byte, the tile-map rectangles on the 128-cell plane, and the end of
// the frame loop: palette line 2 white one frame in three, the loop kept while the mode is
// 0x4C, and the exit with sound 0xAF whatever mode follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "runtime/glue.h"
#include "tests/game/screens/save_slots/slot_start_fixture.h"
#include "tests/game/level/level_mode_fixture.h"
#include "tests/game/system/game_frames.h"
#include "tests/game/system/stream_builders.h"
#include "tests/game/system/vblank_test_util.h"

using namespace ssb;
using vbt::vram_word;

namespace {

constexpr uint32_t FLASH_COLOURS = 0x00CA9A;

class SlotScreen : public ::testing::Test {
protected:
    void SetUp() override {
        build_rom();
        for (uint32_t c = 0; c < 15; c++) fixture_rom_poke16(FLASH_COLOURS + 2 * c, (uint16_t)(0x0200 + c));
        reset();
    }
};

TEST_F(SlotScreen, VramWriteCommand) {
    struct Case { uint32_t d0; uint32_t want; };
    for (Case c : {Case{0xC000, 0x40000003}, Case{0x0020, 0x40200000}, Case{0xFFFFCC06, 0x4C060003},
                   Case{0x1234E000, 0x60000003}, Case{0x8A80, 0x4A800002}}) {
        D0 = c.d0;
        fixture_call(0x00C87E);
        EXPECT_EQ(D0, c.want) << std::hex << c.d0;
    }
}

// Byte 0 draws 0x8000, 0x01-0x7F draw 0xA552 + byte, a byte with bit 7 ends the string;
// A1 ends past the end byte, so the next call draws the next string.
TEST_F(SlotScreen, TextWriter) {
    const uint8_t texts[] = {0x80, 0x01, 0x00, 0xFF, 0x7F, 0x02, 0x9A, 0x55};
    fixture_rom_poke_bytes(0x00DB1C, texts, sizeof texts);
    reset();
    for (uint32_t a = 0xCC00; a < 0xCC20; a += 2) {
        m68k_write32(VDP_CTRL, 0x40000003 | (a & 0x3FFF) << 16);
        m68k_write16(VDP_DATA, 0x1111);
    }
    A1 = 0x00DB1C;
    D0 = 0xCC00;
    fixture_call(0x00D9F4);
    EXPECT_EQ(A1, 0x00DB1Du);
    EXPECT_EQ(vram_word(0xCC00), 0x1111) << "a string that starts with its end byte draws nothing";
    D0 = 0xCC06;
    fixture_call(0x00D9F4);
    EXPECT_EQ(A1, 0x00DB20u);
    EXPECT_EQ(vram_word(0xCC06), 0xA553);
    EXPECT_EQ(vram_word(0xCC08), 0x8000);
    EXPECT_EQ(vram_word(0xCC0A), 0x1111);
    D0 = 0xCC10;
    fixture_call(0x00D9F4);
    EXPECT_EQ(A1, 0x00DB23u);
    EXPECT_EQ(vram_word(0xCC10), 0xA5D1);
    EXPECT_EQ(vram_word(0xCC12), 0xA554);
    EXPECT_EQ(vram_word(0xCC14), 0x1111);
    EXPECT_EQ(D5 & 0xFFFF, 0xA552u);
    EXPECT_EQ(A6, VDP_DATA);
}

// Each entry of the list: the source words drawn as a rectangle, rows 256 bytes apart.
TEST_F(SlotScreen, RectangleList) {
    constexpr uint32_t LIST = 0x010000;
    fixture_rom_poke16(LIST, 1);
    fixture_rom_poke32(LIST + 2, 0xFF0000);
    fixture_rom_poke16(LIST + 6, 0xC21A);
    fixture_rom_poke16(LIST + 8, 2);
    fixture_rom_poke16(LIST + 10, 1);
    fixture_rom_poke32(LIST + 14, 0xFF0100);
    fixture_rom_poke16(LIST + 18, 0xE002);
    fixture_rom_poke16(LIST + 20, 0);
    fixture_rom_poke16(LIST + 22, 2);
    reset();
    for (uint32_t i = 0; i < 6; i++) fixture_ram_write16(0xFF0000 + 2 * i, (uint16_t)(0x0100 + i));
    for (uint32_t i = 0; i < 3; i++) fixture_ram_write16(0xFF0100 + 2 * i, (uint16_t)(0x0200 + i));
    A0 = LIST;
    fixture_call(0x00C866);
    EXPECT_EQ(A0, LIST + 26);
    for (uint32_t row = 0; row < 2; row++)
        for (uint32_t col = 0; col < 3; col++)
            EXPECT_EQ(vram_word(0xC21A + 256 * row + 2 * col), 0x0100 + 3 * row + col) << row << " " << col;
    EXPECT_EQ(vram_word(0xC21A + 6), 0);
    for (uint32_t row = 0; row < 3; row++) EXPECT_EQ(vram_word(0xE002 + 256 * row), 0x0200 + row) << row;
}

// The loop's end from the phase store: phase 0 fills colours 1-15 of line 2 with white,
// others copy them from ROM; mode 0x4C keeps the loop (not followed here), any other
// value, bit 7 set included, leaves with sound 0xAF.
TEST_F(SlotScreen, FlashColoursAndExit) {
    struct Case { uint16_t phase; uint8_t mode; };
    for (Case c : {Case{0, 0x0C}, Case{1, 0x04}, Case{2, 0xCC}}) {
        SetUp();
        fixture_ram_write16(PALETTE + 0x40, 0x0123);
        fixture_ram_write16(PALETTE + 0x60, 0x0456);
        fixture_ram_write8(GAME_MODE, c.mode);
        D0 = c.phase;
        A1 = PALETTE + 0x42;
        D1 = 14;
        uint32_t a7 = A7;
        fixture_call(0x00C83C);
        EXPECT_EQ(A7, a7);
        EXPECT_EQ(fixture_ram_read16(SCREEN_FLASH_PHASE), c.phase);
        for (uint32_t k = 1; k < 16; k++)
            EXPECT_EQ(fixture_ram_read16(PALETTE + 0x40 + 2 * k), c.phase == 0 ? 0x0EEE : 0x0200 + k - 1) << k;
        EXPECT_EQ(fixture_ram_read16(PALETTE + 0x40), 0x0123);
        EXPECT_EQ(fixture_ram_read16(PALETTE + 0x60), 0x0456);
        EXPECT_EQ(sound(), 0xAF) << int(c.mode);
    }
}

// The frame loop run on the game fiber: the frame count, plane B's scroll, the flash phase
// (a phase of 5 or 0xFFFF left by another screen restarts at 0), the loop kept while the mode
// is 0x4C and left with sound 0xAF when bit 7 of it is set; the scripted routine runs in
// the vertical blank of every frame.
uint32_t g_hook_calls;
uint32_t count_hook(uint32_t) {
    g_hook_calls++;
    return 0;
}
std::vector<dispatch_entry> g_table;

TEST_F(SlotScreen, FrameLoopOnTheGameFiber) {
    ScratchDir scratch;
    build_rom();
    for (uint32_t c = 0; c < 15; c++) fixture_rom_poke16(FLASH_COLOURS + 2 * c, (uint16_t)(0x0200 + c));
    set_slot_screen_vblank_table();
    vbt::reset_machine();
    g_voskodemu.z80_ram[0] = 0xF3;
    g_voskodemu.z80_ram[1] = 0x18;
    g_voskodemu.z80_ram[2] = 0xFE;
    m68k_write16(Z80_RESET, 0x0100);
    constexpr uint32_t HOOK = 0x3F0000;
    const dispatch_entry* program = game_dispatch_table();
    g_table.assign(program, program + game_dispatch_table_size());
    g_table.push_back({HOOK, count_hook});
    std::sort(g_table.begin(), g_table.end(), [](const dispatch_entry& a, const dispatch_entry& b) { return a.addr < b.addr; });
    recomp_set_dispatch_table(g_table.data(), g_table.size());
    g_hook_calls = 0;
    fixture_ram_write32(SCRIPTED_SCREEN_ROUTINE, HOOK);
    fixture_ram_write8(GAME_MODE, 0x4C);
    fixture_ram_write16(SCREEN_FLASH_PHASE, 5);
    fixture_ram_write16(PLANE_A_X, 0x58);
    fixture_ram_write16(LEVEL_FRAME_WORD, 0);
    glue_restart_game_fiber(0x00C802);
    auto next_pass = [](uint16_t frame_count) {
        for (int i = 0; i < 20 && fixture_ram_read16(LEVEL_FRAME_WORD) != frame_count; i++) game_run_frame();
        ASSERT_EQ(fixture_ram_read16(LEVEL_FRAME_WORD), frame_count);
    };
    auto line2_white = []() {
        for (uint32_t k = 1; k < 16; k++)
            if (fixture_ram_read16(PALETTE + 0x40 + 2 * k) != 0x0EEE) return false;
        return true;
    };
    auto line2_rom = []() {
        for (uint32_t k = 1; k < 16; k++)
            if (fixture_ram_read16(PALETTE + 0x40 + 2 * k) != 0x0200 + k - 1) return false;
        return true;
    };
    next_pass(1);
    EXPECT_EQ(fixture_ram_read16(SCREEN_FLASH_PHASE), 0);
    EXPECT_TRUE(line2_white());
    EXPECT_EQ(fixture_ram_read16(HSCROLL_BUFFER + 2), (uint16_t)-0x58);
    EXPECT_GE(g_hook_calls, 1u);
    next_pass(2);
    EXPECT_EQ(fixture_ram_read16(SCREEN_FLASH_PHASE), 1);
    EXPECT_TRUE(line2_rom());
    next_pass(3);
    EXPECT_EQ(fixture_ram_read16(SCREEN_FLASH_PHASE), 2);
    next_pass(4);
    EXPECT_EQ(fixture_ram_read16(SCREEN_FLASH_PHASE), 0);
    EXPECT_TRUE(line2_white());
    fixture_ram_write16(SCREEN_FLASH_PHASE, 0xFFFF);
    fixture_ram_write16(PLANE_A_X, 0x2C0);
    next_pass(5);
    EXPECT_EQ(fixture_ram_read16(SCREEN_FLASH_PHASE), 0);
    EXPECT_EQ(fixture_ram_read16(HSCROLL_BUFFER + 2), (uint16_t)-0x2C0);
    EXPECT_EQ(sound(), 0);
    uint32_t hooks = g_hook_calls;
    EXPECT_GE(hooks, 5u);
    fixture_ram_write8(GAME_MODE, 0xCC);
    bool left = false;
    for (int i = 0; i < 4 && !left; i++) {
        game_run_frame();
        left = sound() == 0xAF;
    }
    EXPECT_TRUE(left) << "the loop ends with sound 0xAF";
    EXPECT_EQ(fixture_ram_read16(LEVEL_FRAME_WORD), 6);
    recomp_set_dispatch_table(game_dispatch_table(), game_dispatch_table_size());
}

// The whole set-up on the game fiber, from small streams: the twelve objects from their
// records (run once before the display comes on), the palettes, the slot pictures'
// copies in the buffer, the panel drawing installed, then the frame loop until an object
// changes the mode.
uint32_t g_object_calls;
uint32_t count_object(uint32_t) {
    g_object_calls++;
    return 0;
}

TEST_F(SlotScreen, SetUpOnTheGameFiber) {
    ScratchDir scratch;
    constexpr uint32_t OBJECT_PROBE = 0x3F0000, RECORDS = 0x00D13E;
    build_rom();
    poke_slot_screen_setup_data();
    for (uint32_t k = 0; k < 12; k++) {
        fixture_rom_poke32(RECORDS + 10 * k, OBJECT_PROBE);
        fixture_rom_poke16(RECORDS + 10 * k + 4, (uint16_t)(0x100 + k));
        fixture_rom_poke16(RECORDS + 10 * k + 6, (uint16_t)(0x200 + k));
        fixture_rom_poke8(RECORDS + 10 * k + 8, (uint8_t)(0x30 + k));
        fixture_rom_poke8(RECORDS + 10 * k + 9, (uint8_t)(0x40 + k));
    }
    vbt::reset_machine();
    g_voskodemu.z80_ram[0] = 0xF3;
    g_voskodemu.z80_ram[1] = 0x18;
    g_voskodemu.z80_ram[2] = 0xFE;
    m68k_write16(Z80_RESET, 0x0100);
    const dispatch_entry* program = game_dispatch_table();
    g_table.assign(program, program + game_dispatch_table_size());
    g_table.push_back({OBJECT_PROBE, count_object});
    std::sort(g_table.begin(), g_table.end(), [](const dispatch_entry& a, const dispatch_entry& b) { return a.addr < b.addr; });
    recomp_set_dispatch_table(g_table.data(), g_table.size());
    g_object_calls = 0;
    // The picture buffer holds a pattern the copies can be followed by; line 3 of the
    // palette holds colours the set-up moves to the fade target.
    for (uint32_t a = 0xFF0000; a < 0xFF4000; a += 2) fixture_ram_write16(a, (uint16_t)(a >> 1));
    fixture_ram_write32(OBJECT_SLOTS + 20 * OBJECT_SLOT_SIZE, 0x00123456);
    fixture_ram_write8(GAME_MODE, 0x4C);
    glue_restart_game_fiber(0x00C570);
    for (int i = 0; i < 120 && fixture_ram_read32(SCRIPTED_SCREEN_ROUTINE) != 0x00C890; i++) game_run_frame();
    ASSERT_EQ(fixture_ram_read32(SCRIPTED_SCREEN_ROUTINE), 0x00C890u);
    EXPECT_EQ(g_object_calls, 12u) << "one object pass before the display comes on";
    for (uint32_t k = 0; k < 12; k++) {
        uint32_t o = OBJECT_SLOTS + OBJECT_SLOT_SIZE * k;
        SCOPED_TRACE(k);
        EXPECT_EQ(fixture_ram_read32(o), OBJECT_PROBE);
        EXPECT_EQ(fixture_ram_read8(o + OBJ_RENDER_FLAGS), 0x40);
        EXPECT_EQ(fixture_ram_read16(o + OBJ_ART_TILE), 0x829F);
        EXPECT_EQ(fixture_ram_read32(o + OBJ_MAPPINGS), 0x0000CE0Eu);
        EXPECT_EQ(fixture_ram_read16(o + OBJ_X), 0x100 + k);
        EXPECT_EQ(fixture_ram_read16(o + STRIP_X), 0x100 + k);
        EXPECT_EQ(fixture_ram_read16(o + OBJ_Y), 0x200 + k);
        EXPECT_EQ(fixture_ram_read8(o + OBJ_MAPPING_FRAME), 0x30 + k);
        EXPECT_EQ(fixture_ram_read8(o + SLOT_INDEX), 0x40 + k);
    }
    EXPECT_EQ(fixture_ram_read32(OBJECT_SLOTS + 20 * OBJECT_SLOT_SIZE), 0u) << "the slots were cleared";
    for (uint32_t c = 0; c < 16; c++) {
        EXPECT_EQ(fixture_ram_read16(PALETTE_TARGET + 2 * c), 0x0100 + c) << c;
    }
    for (uint32_t c = 0; c < 32; c++) EXPECT_EQ(fixture_ram_read16(PALETTE_TARGET + 0x20 + 2 * c), 0x0300 + c) << c;
    // Pictures: A at 0, the 0x1180 bytes from 0x2BC0 copied to 0x2300, B and C after them,
    // and the 0x540 bytes from 0x8C0 below the end copied past the end.
    auto before = [](uint32_t a) { return (uint8_t)((a >> 1) >> ((a & 1) ? 0 : 8)); };
    EXPECT_EQ(fixture_ram_read8(0xFF0000), 0xA1);
    EXPECT_EQ(fixture_ram_read8(0xFF0001), 0xA2);
    for (uint32_t i = 0; i < 0x1180; i += 0x101) EXPECT_EQ(fixture_ram_read8(0xFF2300 + i), before(0xFF2BC0 + i)) << i;
    const uint8_t bc[6] = {0xB1, 0xB2, 0xB3, 0xB4, 0xC1, 0xC2};
    for (uint32_t i = 0; i < 6; i++) EXPECT_EQ(fixture_ram_read8(0xFF3480 + i), bc[i]) << i;
    constexpr uint32_t END = 0xFF3486;
    for (uint32_t i = 0; i < 0x540; i += 0x53) {
        uint32_t from = END - 0x8C0 + i;
        uint8_t want = from >= 0xFF2300 && from < 0xFF3480 ? before(0xFF2BC0 + from - 0xFF2300) : before(from);
        EXPECT_EQ(fixture_ram_read8(END + i), want) << i;
    }
    // The loop: the objects run every frame until one of them changes the mode.
    for (int i = 0; i < 60 && fixture_ram_read16(LEVEL_FRAME_WORD) < 3; i++) game_run_frame();
    ASSERT_GE(fixture_ram_read16(LEVEL_FRAME_WORD), 3);
    EXPECT_EQ(g_object_calls, 12u * (1 + fixture_ram_read16(LEVEL_FRAME_WORD)));
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x4C);
    sound();
    fixture_ram_write8(GAME_MODE, 0x04);
    bool left = false;
    for (int i = 0; i < 4 && !left; i++) {
        game_run_frame();
        left = sound() == 0xAF;
    }
    EXPECT_TRUE(left);
    recomp_set_dispatch_table(game_dispatch_table(), game_dispatch_table_size());
}

}  // namespace
