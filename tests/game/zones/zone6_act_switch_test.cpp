// Zone 6's change from act 1 to act 2: the wait for the module-art queue (only the h-scroll
// fill runs), and the switch: act, routine bytes, act 2's layout with patch A, the palette,
// players, camera and plane A 0x3A00 left, the event words, and event_scratch_n's sign by
// camera y.
#include "tests/game/zones/zone6_fixture.h"

using namespace zone6;

namespace {

constexpr uint32_t ZONE_ACT = 0xFFFE10;
constexpr uint32_t BG_EVENT_ROUTINE = 0xFFEEC2;
constexpr uint32_t MODULE_ART_STATE = 0xFFFF60;
constexpr uint32_t EVENT_SCRATCH_N = 0xFFEEE2;
constexpr uint32_t ACT2_LAYOUT_ROM = 0x0B0000;
constexpr uint32_t PALETTE_ROM = 0x0A9000;

void scene(uint16_t camera_y) {
    zone6::begin([] {
        // Act 2's layout: the same header and row pointers, rows 0-13 with bytes of their own.
        fixture_rom_poke32(0x09D5C0 + 0x34, ACT2_LAYOUT_ROM);
        fixture_rom_poke16(ACT2_LAYOUT_ROM, ROW_LENGTH);
        for (uint32_t n = 0; n < ROWS; n++) fixture_rom_poke16(ACT2_LAYOUT_ROM + 8 + 4 * n, (uint16_t)row(n));
        for (uint32_t a = 0x200; a < 0x1000; a++) fixture_rom_poke8(ACT2_LAYOUT_ROM + a, (uint8_t)(a * 7 + 3));
        fixture_rom_poke32(0x0A872C + 8 * 0x17, PALETTE_ROM);
        fixture_rom_poke16(0x0A872C + 8 * 0x17 + 4, 0xFC00);
        fixture_rom_poke16(0x0A872C + 8 * 0x17 + 6, 0);
        fixture_rom_poke32(PALETTE_ROM, 0x0EEE0CCC);
        for (uint32_t i = 0; i < 4; i++) fixture_rom_poke16(0x05433E + 2 * i, 0x0040);
        fixture_rom_poke16(0x054346, 0x0100);
    });
    g_cpu.A[3] = 0xFF800A;
    g_cpu.D[7] = 0xE000;
    fixture_ram_write16(ZONE_ACT, 0x0600);
    fixture_ram_write16(BG_EVENT_ROUTINE, 4);
    for (uint32_t a : {0xFFEE33u, 0xFFF76Cu, 0xFFF710u, 0xFFF7AAu, 0xFFFF97u}) fixture_ram_write8(a, 0xFF);
    fixture_ram_write16(0xFFB010, 0x3C00);
    fixture_ram_write16(0xFFB05A, 0x3B00);
    fixture_ram_write16(0xFFEE78, 0x3B80);
    fixture_ram_write16(0xFFEE7C, camera_y);
    fixture_ram_write16(0xFFEE80, 0x3B80);
    fixture_ram_write16(0xFFEE14, 0x3A10);
    fixture_ram_write16(0xFFEE16, 0x4000);
    fixture_ram_write16(0xFFEEAC, 0x0FF0);
    for (uint32_t a : {0xFFEED2u, 0xFFEED4u, 0xFFEEE6u, 0xFFEEE8u, 0xFFEEA0u, 0xFFEF40u, 0xFFEEBEu}) fixture_ram_write16(a, 0x1234);
    for (uint32_t i = 0; i < 5; i++) fixture_ram_write16(0xFFA808 + 2 * i, (uint16_t)(0x10 * i + 0x10));
}

TEST(Zone6ActSwitch, WaitsForTheModuleArtQueue) {
    scene(0x0300);
    fixture_ram_write8(MODULE_ART_STATE, 2);
    std::vector<uint8_t> before = layout();
    call(0x05427C);
    EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0600);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 4);
    EXPECT_EQ(fixture_ram_read16(0xFFB010), 0x3C00);
    EXPECT_EQ(layout(), before);
    // The h-scroll fill of the last state 0 values: the top line takes band 0's value.
    EXPECT_EQ(fixture_ram_read16(0xFFE002), (uint16_t)-0x10);
}

TEST(Zone6ActSwitch, SwitchesToAct2AndMovesEverything0x3A00Left) {
    for (auto [camera_y, scratch_n] : {std::pair<uint16_t, uint16_t>{0x053F, 0x0040}, {0x0540, 0xFFC0}}) {
        scene(camera_y);
        call(0x05427C);
        EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0601);
        for (uint32_t a : {0xFFEE33u, 0xFFF76Cu, 0xFFF710u, 0xFFF7AAu, 0xFFFF97u}) EXPECT_EQ(fixture_ram_read8(a), 0) << std::hex << a;
        // Act 2's layout with patch A's row 7 and 8 chunks.
        EXPECT_EQ(fixture_ram_read8(row(0)), (uint8_t)(0x200 * 7 + 3));
        EXPECT_EQ(fixture_ram_read8(row(7) + 0x8A), 0x58);
        EXPECT_EQ(fixture_ram_read8(row(8) + 0x8A), 0x55);
        EXPECT_EQ(fixture_ram_read8(row(18) + 5), 0xDB);
        EXPECT_EQ(fixture_ram_read32(0xFFFC00), 0x0EEE0CCCu);
        EXPECT_EQ(fixture_ram_read16(0xFFB010), 0x0200);
        EXPECT_EQ(fixture_ram_read16(0xFFB05A), 0x0100);
        EXPECT_EQ(fixture_ram_read16(0xFFEE78), 0x0180);
        EXPECT_EQ(fixture_ram_read16(0xFFEE80), 0x0180);
        EXPECT_EQ(fixture_ram_read16(0xFFEE14), 0x0010);
        EXPECT_EQ(fixture_ram_read16(0xFFEE16), 0x0600);
        for (uint32_t a : {0xFFEED2u, 0xFFEED4u, 0xFFEEE6u, 0xFFEEE8u, 0xFFEEA0u, 0xFFEF40u, 0xFFEEBEu})
            EXPECT_EQ(fixture_ram_read16(a), 0) << std::hex << a;
        EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_N), scratch_n) << std::hex << camera_y;
        EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 0);
        EXPECT_EQ(g_cpu.A[3], 0xFF800Au);
    }
}

}  // namespace
