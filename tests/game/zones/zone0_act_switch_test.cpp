// Zone 0's change from act 1 to act 2: the wait for the module-art queue, everything the
// switch writes (act, routine bytes, trigger bits, layout, palette, positions, bounds,
// redraw request), the reserved slots moved only with player_state_flags, and act 2's
// layout patch with and without the character-2-alone chunk words.
#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t ZONE_ACT = 0xFFFE10;
constexpr uint32_t BG_EVENT_ROUTINE = 0xFFEEC2;
constexpr uint32_t MODULE_ART_STATE = 0xFFFF60;
constexpr uint32_t HSCROLL = 0xFFE000;
constexpr uint32_t PALETTE_ROM = 0x0A9000;
constexpr uint32_t RESERVED_SLOT = 0xFFCD7C;
constexpr uint32_t LEVEL_SLOT = 0xFFB128;  // slot 4: the arrival platform

// Act 2's layout in ROM (the pointers of the fixture, marked rows), the palette entry
// 11 (four longs to $FFFC60), and an act 1 scene about to switch.
void scene(uint16_t player_mode, uint8_t player_state_flags) {
    begin();
    fixture_rom_poke32(LAYOUT_TABLE + 4, ACT2_LAYOUT_ROM);
    layout_pointers(ACT2_LAYOUT_ROM, fixture_rom_poke16);
    auto rom_fg = [](uint32_t n) { return ACT2_LAYOUT_ROM + FG_ROW_BASE - 0x8000 + 0x80 * n; };
    auto rom_bg = [](uint32_t n) { return ACT2_LAYOUT_ROM + BG_ROW_BASE - 0x8000 + 0x80 * n; };
    fixture_rom_poke8(rom_fg(3) + 0x7F, 0x77);
    for (uint32_t n = 2; n <= 4; n++)
        for (uint32_t i = 0; i < 4; i++) fixture_rom_poke8(rom_bg(n) + i, (uint8_t)(0x10 * n + i + 1));
    fixture_rom_poke32(0x0A872C + 8 * 11, PALETTE_ROM);
    fixture_rom_poke16(0x0A872C + 8 * 11 + 4, 0xFC60);
    fixture_rom_poke16(0x0A872C + 8 * 11 + 6, 3);
    for (uint32_t i = 0; i < 8; i++) fixture_rom_poke16(PALETTE_ROM + 2 * i, (uint16_t)(0x111 * (i + 1)));
    fixture_reset();
    layout_pointers(LAYOUT, [](uint32_t a, uint16_t v) { fixture_ram_write16(a, v); });
    background_registers();

    fixture_ram_write16(ZONE_ACT, 0x0000);
    fixture_ram_write16(BG_EVENT_ROUTINE, 0x14);
    fixture_ram_write16(0xFFFF08, player_mode);
    fixture_ram_write8(0xFFF667, player_state_flags);
    for (uint32_t a : {0xFFEE33u, 0xFFF76Cu, 0xFFF710u, 0xFFF7AAu, 0xFFFF97u}) fixture_ram_write8(a, 0xFF);
    for (uint32_t a = 0xFFF7E0; a < 0xFFF800; a++) fixture_ram_write8(a, 0x5A);
    fixture_ram_write16(0xFFB010, 0x3000);
    fixture_ram_write16(0xFFB014, 0x0300);
    fixture_ram_write16(0xFFB05A, 0x3010);
    fixture_ram_write16(0xFFB05E, 0x0310);
    fixture_ram_write16(0xFFEE78, 0x2F80);
    fixture_ram_write16(0xFFEE7C, 0x0280);
    fixture_ram_write16(0xFFEE80, 0x2F80);
    fixture_ram_write16(0xFFEE84, 0x0285);
    fixture_ram_write16(0xFFEE8C, 0x0123);
    fixture_ram_write16(0xFFEEAC, 0x0FF0);
    fixture_ram_write32(LEVEL_SLOT, 0x04FE38);
    fixture_ram_write8(LEVEL_SLOT + 4, 0x04);
    fixture_ram_write16(LEVEL_SLOT + 0x10, 0x2FB0);
    fixture_ram_write16(LEVEL_SLOT + 0x14, 0x03A0);
    fixture_ram_write32(RESERVED_SLOT, 0x012345);
    fixture_ram_write8(RESERVED_SLOT + 4, 0x04);
    fixture_ram_write16(RESERVED_SLOT + 0x10, 0x3100);
    fixture_ram_write16(RESERVED_SLOT + 0x14, 0x0400);
    for (uint32_t a = 0xFF1000; a < 0xFF6000; a += 2) fixture_ram_write16(a, 0xEEEE);
}

TEST(Zone0ActSwitch, WaitsForTheModuleArtQueueRunningOnlyTheFrameTail) {
    scene(0, 0);
    fixture_ram_write8(MODULE_ART_STATE, 2);
    call(0x04FD62);
    EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0000);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 0x14);
    EXPECT_EQ(fixture_ram_read8(0xFFEE33), 0xFF);
    EXPECT_EQ(fixture_ram_read16(0xFFB010), 0x3000);
    EXPECT_EQ(fixture_ram_read16(0xFFEE78), 0x2F80);
    // The one-value h-scroll fill of the tail.
    uint32_t line = (uint32_t)(uint16_t)-0x2F80 << 16 | (uint16_t)-fixture_ram_read16(0xFFEE8C);
    EXPECT_EQ(fixture_ram_read32(HSCROLL), line);
    EXPECT_EQ(fixture_ram_read32(HSCROLL + 4 * 223), line);
}

TEST(Zone0ActSwitch, SwitchesToAct2AndMovesEverythingIntoItsCoordinates) {
    scene(0, 0);
    call(0x04FD62);
    EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0001);
    for (uint32_t a : {0xFFEE33u, 0xFFF76Cu, 0xFFF710u, 0xFFF7AAu, 0xFFFF97u}) EXPECT_EQ(fixture_ram_read8(a), 0) << std::hex << a;
    for (uint32_t a = 0xFFF7E0; a < 0xFFF800; a++) EXPECT_EQ(fixture_ram_read8(a), 0) << std::hex << a;
    // Act 2's layout was loaded (its fixed rows come from ROM).
    EXPECT_EQ(fixture_ram_read16(0xFF8008), FG_ROW_BASE);
    // Palette 11 loaded, then colours 1-6 of line 3 written over it.
    EXPECT_EQ(fixture_ram_read16(0xFFFC60), 0x0111);
    const uint16_t colours[6] = {0x004E, 0x006E, 0x00AE, 0x00CE, 0x02EE, 0x0AEE};
    for (int i = 0; i < 6; i++) EXPECT_EQ(fixture_ram_read16(0xFFFC62 + 2 * i), colours[i]) << i;
    EXPECT_EQ(fixture_ram_read16(0xFFFC6E), 0x0888);
    // Players, camera and plane A 0x2F00 left and 0x80 up.
    EXPECT_EQ(fixture_ram_read16(0xFFB010), 0x0100);
    EXPECT_EQ(fixture_ram_read16(0xFFB014), 0x0280);
    EXPECT_EQ(fixture_ram_read16(0xFFB05A), 0x0110);
    EXPECT_EQ(fixture_ram_read16(0xFFB05E), 0x0290);
    EXPECT_EQ(fixture_ram_read16(0xFFEE78), 0x0080);
    EXPECT_EQ(fixture_ram_read16(0xFFEE7C), 0x0200);
    EXPECT_EQ(fixture_ram_read16(0xFFEE80), 0x0080);
    EXPECT_EQ(fixture_ram_read16(0xFFEE84), 0x0205);
    // The other objects stay where they are, the arrival platform among them.
    EXPECT_EQ(fixture_ram_read16(LEVEL_SLOT + 0x10), 0x2FB0);
    EXPECT_EQ(fixture_ram_read16(LEVEL_SLOT + 0x14), 0x03A0);
    // The reserved slots stay without player_state_flags.
    EXPECT_EQ(fixture_ram_read16(RESERVED_SLOT + 0x10), 0x3100);
    EXPECT_EQ(fixture_ram_read16(RESERVED_SLOT + 0x14), 0x0400);
    // Bounds, plane A copies, the redraw from the bottom row of the screen.
    EXPECT_EQ(fixture_ram_read32(0xFFEE14), 0x00100010u);
    EXPECT_EQ(fixture_ram_read32(0xFFEE18), 0x00000260u);
    EXPECT_EQ(fixture_ram_read16(0xFFEE12), 0x0260);
    EXPECT_EQ(fixture_ram_read16(0xFFEEB4), 0x0080);
    EXPECT_EQ(fixture_ram_read16(0xFFEEB6), 0x0080);
    EXPECT_EQ(fixture_ram_read16(0xFFEE88), 0x0080);
    EXPECT_EQ(fixture_ram_read16(0xFFEE8A), 0x0200);
    EXPECT_EQ(fixture_ram_read16(0xFFEEC8), 0x02E0);
    EXPECT_EQ(fixture_ram_read16(0xFFEECA), 0x000F);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 0);
    // The background registers come back for the rest of the frame.
    EXPECT_EQ(g_cpu.A[3], 0xFF800Au);
    EXPECT_EQ(g_cpu.A[2], 0xFF9000u);
    EXPECT_EQ(g_cpu.D[7] & 0xFFFF, 0xE000u);
    // The h-scroll fill of the new position.
    EXPECT_EQ(fixture_ram_read32(HSCROLL) >> 16, (uint32_t)(uint16_t)-0x0080);
}

TEST(Zone0ActSwitch, PlayerStateFlagsMoveTheReservedSlotsToo) {
    scene(0, 1);
    call(0x04FD62);
    EXPECT_EQ(fixture_ram_read16(RESERVED_SLOT + 0x10), 0x0200);
    EXPECT_EQ(fixture_ram_read16(RESERVED_SLOT + 0x14), 0x0380);
}

// The layout copies always; the chunk words only with character 2 alone.
TEST(Zone0ActSwitch, Act2PatchCopiesLayoutRowsAndPatchesChunksInMode3) {
    for (uint16_t mode : {0, 3}) {
        SCOPED_TRACE(mode);
        scene(mode, 0);
        call(0x04FD62);
        EXPECT_EQ(fixture_ram_read8(fg_row(16) + 0x63), 0x77);
        for (uint32_t n = 2; n <= 4; n++)
            for (uint32_t i = 0; i < 4; i++)
                EXPECT_EQ(fixture_ram_read8(bg_row(n + 5) + i), 0x10 * n + i + 1) << n << " " << i;
        EXPECT_EQ(fixture_ram_read8(bg_row(7) + 4), 0);

        struct Word {
            uint32_t address;
            uint16_t value;
        };
        const Word mode3[] = {
            {0xFF101E, 0xEEEE}, {0xFF1020, 0x005B}, {0xFF1022, 0xEEEE},
            {0xFF3420, 0x005B}, {0xFF342E, 0x005B}, {0xFF3430, 0x0CAE}, {0xFF3432, 0x005B},
            {0xFF343C, 0x005B}, {0xFF343E, 0x08AE}, {0xFF3440, 0xEEEE},
            {0xFF3FA0, 0x005B}, {0xFF3FAE, 0x005B}, {0xFF3FB0, 0xEEEE}, {0xFF3FB2, 0xEEEE},
            {0xFF3FB4, 0x04B6}, {0xFF3FB6, 0x04CC}, {0xFF3FB8, 0x005B}, {0xFF3FBA, 0x005B},
            {0xFF3FBC, 0xEEEE}, {0xFF3FBE, 0x04B7},
            {0xFF5820, 0xEEEE}, {0xFF5822, 0x005B}, {0xFF582C, 0x005B}, {0xFF582E, 0xEEEE},
            {0xFF5830, 0xEEEE}, {0xFF5832, 0xEEEE}, {0xFF5834, 0x04B6}, {0xFF5836, 0x04CC},
            {0xFF5838, 0x005B}, {0xFF583A, 0x005B}, {0xFF583C, 0xEEEE},
        };
        for (const Word& w : mode3)
            EXPECT_EQ(fixture_ram_read16(w.address), mode == 3 ? w.value : 0xEEEE) << std::hex << w.address;
    }
}

}  // namespace
