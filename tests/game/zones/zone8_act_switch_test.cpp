// Zone 8's act switch: held back (with no h-scroll fill either) while module art is
// unpacked; then zone/act 0x0801, the managers restarted, act 2's colours in the target
// palette with lines 2 and 3 black in the working one, the players placed with player 2
// keeping its 16-bit offset, and the camera locked at (0xA0, 0x34C).
#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t BG_EVENT_ROUTINE = 0xFFEEC2;
constexpr uint32_t TRIGGER_B = 0xFFEEC6;
constexpr uint32_t ZONE_ACT = 0xFFFE10;
constexpr uint32_t MODULE_ART_STATE = 0xFFFF60;
constexpr uint32_t PLAYER_MODE = 0xFFFF08;
constexpr uint32_t P1_X = 0xFFB010, P1_Y = 0xFFB014;
constexpr uint32_t P2_X = 0xFFB05A, P2_Y = 0xFFB05E;
constexpr uint32_t PALETTE = 0xFFFC00;
constexpr uint32_t TARGET = 0xFFFC80;
constexpr uint32_t HSCROLL = 0xFFE000;
constexpr uint32_t PALETTE_TABLE = 0x0A872C;
constexpr uint32_t LINE2_COLOURS = 0x0560EA;
constexpr uint32_t LINE3_COLOURS = 0x056100;

// Palette ids 3 and 5 fill line 0 with 0x333 or 0x555, id 27 line 1 with 0xEEE.
void palette(uint32_t id, uint32_t source, uint16_t dest, uint16_t colour) {
    fixture_rom_poke32(PALETTE_TABLE + 8 * id, source);
    fixture_rom_poke16(PALETTE_TABLE + 8 * id + 4, dest);
    fixture_rom_poke16(PALETTE_TABLE + 8 * id + 6, 7);
    for (uint32_t i = 0; i < 16; i++) fixture_rom_poke16(source + 2 * i, colour);
}

void level() {
    begin();
    palette(3, 0x0B0000, 0xFC00, 0x0333);
    palette(5, 0x0B0100, 0xFC00, 0x0555);
    palette(27, 0x0B0200, 0xFC20, 0x0EEE);
    for (uint32_t i = 0; i < 11; i++) fixture_rom_poke16(LINE2_COLOURS + 2 * i, (uint16_t)(0x200 + i));
    for (uint32_t i = 0; i < 15; i++) fixture_rom_poke16(LINE3_COLOURS + 2 * i, (uint16_t)(0x300 + i));
    fixture_reset();
    layout_pointers(LAYOUT, [](uint32_t a, uint16_t v) { fixture_ram_write16(a, v); });
    fixture_ram_write16(ZONE_ACT, 0x0800);
    fixture_ram_write16(BG_EVENT_ROUTINE, 0x14);
    fixture_ram_write16(TRIGGER_B, 0x0055);
    fixture_ram_write32(0xFFEED4, 0xFFFF0005);
    fixture_ram_write8(0xFFEE33, 4);
    fixture_ram_write8(0xFFF76C, 8);
    fixture_ram_write8(0xFFF710, 2);
    fixture_ram_write8(0xFFF7AA, 1);
    fixture_ram_write8(0xFFFF97, 1);
    fixture_ram_write32(0xFFF7E0, 0xFFFFFFFF);
    for (uint32_t a = PALETTE + 0x40; a < PALETTE + 0x80; a += 2) fixture_ram_write16(a, 0x0AAA);
    fixture_ram_write16(P1_X, 0x4378);
    fixture_ram_write16(P1_Y, 0x09A8);
    fixture_ram_write16(P2_X, 0x4178);
    fixture_ram_write16(P2_Y, 0x0998);
    fixture_ram_write32(HSCROLL, 0x12345678);
}

void frame() {
    background_registers();
    call(0x055A7A);
}

TEST(Zone8ActSwitch, WaitsWithoutAnyWorkWhileModuleArtIsUnpacked) {
    level();
    fixture_ram_write8(MODULE_ART_STATE, 1);
    frame();
    EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0800);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 0x14);
    EXPECT_EQ(fixture_ram_read16(P1_X), 0x4378);
    EXPECT_EQ(fixture_ram_read32(HSCROLL), 0x12345678u);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x42), 0x0AAA);
}

TEST(Zone8ActSwitch, TurnsTheLevelIntoAct2InPlace) {
    level();
    frame();
    EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0801);
    for (uint32_t a : {0xFFEE33u, 0xFFF76Cu, 0xFFF710u, 0xFFF7AAu, 0xFFFF97u}) EXPECT_EQ(fixture_ram_read8(a), 0) << std::hex << a;
    EXPECT_EQ(fixture_ram_read32(0xFFF7E0), 0u);
    // Player 2 was 0x200 left of and 0x10 above player 1: x wraps to 0xFF40.
    EXPECT_EQ(fixture_ram_read16(P1_X), 0x0140);
    EXPECT_EQ(fixture_ram_read16(P1_Y), 0x03AC);
    EXPECT_EQ(fixture_ram_read16(P2_X), 0xFF40);
    EXPECT_EQ(fixture_ram_read16(P2_Y), 0x039C);
    for (uint32_t a : {0xFFEE78u, 0xFFEE80u, 0xFFEE14u, 0xFFEE16u}) EXPECT_EQ(fixture_ram_read16(a), 0x00A0) << std::hex << a;
    for (uint32_t a : {0xFFEE7Cu, 0xFFEE84u, 0xFFEE18u, 0xFFEE1Au, 0xFFEE12u}) EXPECT_EQ(fixture_ram_read16(a), 0x034C) << std::hex << a;
    EXPECT_EQ(fixture_ram_read32(0xFFEED4), 0u);
    EXPECT_EQ(fixture_ram_read16(TRIGGER_B), 0);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 0);
    // Palettes: line 0 target from id 3, line 1 from id 27 in both, act 2's colours in
    // the target lines 2 and 3, whose working colours are all black.
    EXPECT_EQ(fixture_ram_read16(TARGET), 0x0333);
    EXPECT_EQ(fixture_ram_read16(TARGET + 0x20), 0x0EEE);
    EXPECT_EQ(fixture_ram_read16(PALETTE + 0x20), 0x0EEE);
    for (uint32_t i = 0; i < 11; i++) EXPECT_EQ(fixture_ram_read16(TARGET + 0x42 + 2 * i), 0x200 + i);
    for (uint32_t i = 0; i < 15; i++) EXPECT_EQ(fixture_ram_read16(TARGET + 0x62 + 2 * i), 0x300 + i);
    for (uint32_t a = PALETTE + 0x40; a < PALETTE + 0x80; a += 2) ASSERT_EQ(fixture_ram_read16(a), 0) << std::hex << a;
    EXPECT_EQ(fixture_ram_read8(0xFFF7C3), 5);
    EXPECT_EQ(fixture_ram_read16(0xFFF634), 0x0707);
    EXPECT_EQ(fixture_ram_read8(0xFFF650), 0);
    EXPECT_EQ(fixture_ram_read16(0xFFF656), 4);
    EXPECT_EQ(fixture_ram_read16(0xFFF652), 0x00D0);
}

TEST(Zone8ActSwitch, ThirdPlayerModeLoadsPalette5) {
    level();
    fixture_ram_write16(PLAYER_MODE, 3);
    frame();
    EXPECT_EQ(fixture_ram_read16(TARGET), 0x0555);
    EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0801);
}

}  // namespace
