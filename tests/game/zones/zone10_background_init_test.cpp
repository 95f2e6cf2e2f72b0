// Zone 10 act 1 background init: the swing driver and the platform list, and the choice
// between the lower and upper background set-ups by the camera's height.
#include "tests/game/zones/zone0_events_fixture.h"

namespace {

constexpr uint32_t CAM_Y = 0xFFEE7C, Y_MASK = 0xFFEEAA, BG_ROUTINE = 0xFFEEC2, SIDE_FLAG = 0xFFEEE2;
constexpr uint32_t PLANE_B_X = 0xFFEE8C, PLANE_A_X = 0xFFEE80;
constexpr uint32_t PLATFORMS = 0x05853E, SLOT_4 = 0xFFB128, SLOT_SIZE = 0x4A;

// A platform list of `count` entries (entry i: flags $0101, x $400 + i, base y $300 + i,
// half width $20, slope table $060000 + i), band heights for the upper background.
void begin(int count) {
    fixture_rom_reset(zone0::ROM_SIZE);
    fixture_rom_poke16(PLATFORMS, (uint16_t)(count - 1));
    for (int i = 0; i < count; i++) {
        uint32_t e = PLATFORMS + 2 + 12 * i;
        fixture_rom_poke16(e, 0x0101);
        fixture_rom_poke16(e + 2, (uint16_t)(0x400 + i));
        fixture_rom_poke16(e + 4, (uint16_t)(0x300 + i));
        fixture_rom_poke16(e + 6, 0x20);
        fixture_rom_poke32(e + 8, 0x060000 + i);
    }
    for (int i = 0; i < 30; i++) fixture_rom_poke16(0x058502 + 2 * i, 8);
    fixture_reset();
    zone0::layout_pointers(zone0::LAYOUT, [](uint32_t a, uint16_t v) { fixture_ram_write16(a, v); });
    zone0::background_registers();
    fixture_ram_write16(Y_MASK, 0x0FFF);
    fixture_ram_write16(0xFFEEAC, 0x0FF0);
    fixture_ram_write16(0xFFEEAE, 0x7F);
}

TEST(Zone10BackgroundInit, CreatesTheDriverAndEveryListedPlatform) {
    for (int count : {1, 3}) {
        SCOPED_TRACE(count);
        begin(count);
        fixture_ram_write16(SIDE_FLAG, 0xFF00);
        fixture_ram_write16(CAM_Y, 0xF49);
        zone0::call(0x0577FA);
        EXPECT_EQ(fixture_ram_read32(SLOT_4), 0x057B6Au);
        for (int i = 0; i < count; i++) {
            uint32_t slot = SLOT_4 + SLOT_SIZE * (i + 1);
            EXPECT_EQ(fixture_ram_read32(slot), 0x057B8Eu);
            EXPECT_EQ(fixture_ram_read8(slot + 4), 0x01);
            EXPECT_EQ(fixture_ram_read8(slot + 6), 0x80);
            EXPECT_EQ(fixture_ram_read16(slot + 0x10), 0x400 + i);
            EXPECT_EQ(fixture_ram_read16(slot + 0x1A), 0x300 + i);
            EXPECT_EQ(fixture_ram_read16(slot + 0x2E), 0x20);
            EXPECT_EQ(fixture_ram_read32(slot + 0x30), 0x060000u + i);
        }
        EXPECT_EQ(fixture_ram_read32(SLOT_4 + SLOT_SIZE * (count + 1)), 0u);
        // The fresh start's camera y $F49: the lower background.
        EXPECT_EQ(fixture_ram_read16(BG_ROUTINE), 0);
        EXPECT_EQ(fixture_ram_read16(SIDE_FLAG), 0);
    }
}

TEST(Zone10BackgroundInit, NoSlotForTheDriverMeansNoPlatformsButStillASetUp) {
    begin(2);
    for (uint32_t a = SLOT_4; a < 0xFFCAE2 + SLOT_SIZE; a += SLOT_SIZE) fixture_ram_write32(a, 0x01ABB6);
    fixture_ram_write16(CAM_Y, 0x900);
    zone0::call(0x0577FA);
    EXPECT_EQ(fixture_ram_read32(SLOT_4), 0x01ABB6u);
    EXPECT_EQ(fixture_ram_read16(BG_ROUTINE), 8);
}

TEST(Zone10BackgroundInit, CameraHeightChoosesTheSetUp) {
    const struct {
        uint16_t cam_y;
        bool upper;
    } cases[] = {{0x7FF, false}, {0x800, true}, {0xEFF, true}, {0xF00, false}, {0x1850, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.cam_y);
        begin(1);
        fixture_ram_write16(CAM_Y, c.cam_y);
        fixture_ram_write16(PLANE_A_X, 0x100);
        zone0::call(0x0577FA);
        EXPECT_EQ(fixture_ram_read16(BG_ROUTINE), c.upper ? 8 : 0);
        // The lower background follows plane A ($28 to the right); the upper one leaves
        // plane B's x alone and fills the band values.
        EXPECT_EQ(fixture_ram_read16(PLANE_B_X), c.upper ? 0 : 0x128);
        if (c.upper) {
            EXPECT_EQ(fixture_ram_read16(0xFFA804), 4);  // L1 = $100 / 64
        }
    }
}

}  // namespace
