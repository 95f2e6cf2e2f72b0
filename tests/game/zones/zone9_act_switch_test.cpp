// Zone 9's act switch: the act-end trigger seen only in state 0 (and without the trigger
// areas in that frame), the wait for the module art, and the switch that moves players,
// level objects and the camera 0x2C00 left with 16-bit wraps while slots 0-3 and 94-109,
// screen-positioned objects and all y values stay.
#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t BG_EVENT_ROUTINE = 0xFFEEC2;
constexpr uint32_t TRIGGER_B = 0xFFEEC6;
constexpr uint32_t MODULE_ART_STATE = 0xFFFF60;
constexpr uint32_t ZONE_ACT = 0xFFFE10;
constexpr uint32_t MOVING = 0xFFEED2;
constexpr uint32_t SLOTS = 0xFFB000, SLOT_SIZE = 0x4A;

uint32_t slot(uint32_t n) { return SLOTS + n * SLOT_SIZE; }

void level() {
    fixture_rom_reset(ROM_SIZE);
    for (uint32_t a = 0x056F68; a < 0x056F88; a += 2) fixture_rom_poke16(a, 0x7FF0);
    // One trigger area around player 1, its line at its x.
    const uint16_t area[5] = {0x1000, 0x1100, 0x0400, 0x0500, 0x1080};
    for (uint32_t w = 0; w < 5; w++) fixture_rom_poke16(0x056F88 + 2 * w, area[w]);
    for (uint32_t w = 5; w < 15; w++) fixture_rom_poke16(0x056F88 + 2 * w, 0);
    fixture_reset();
    layout_pointers(LAYOUT, [](uint32_t a, uint16_t v) { fixture_ram_write16(a, v); });
    fixture_ram_write16(0xFFEEAC, 0x0FF0);
    fixture_ram_write16(ZONE_ACT, 0x0900);
    fixture_ram_write16(0xFFB010, 0x1080);
    fixture_ram_write16(0xFFB014, 0x0400);
    fixture_ram_write16(0xFFB05A, 0x3000);
    fixture_ram_write16(0xFFB05E, 0x0410);
    fixture_ram_write16(0xFFEE78, 0x3000);
    fixture_ram_write16(0xFFEE7C, 0x0300);
    fixture_ram_write16(0xFFEE80, 0x3000);
    fixture_ram_write16(0xFFEE84, 0x0300);
    fixture_ram_write16(0xFFEE14, 0x2C80);
    fixture_ram_write16(0xFFEE16, 0x3100);
    fixture_ram_write16(0xFFEE18, 0x0100);
}

void frame() {
    background_registers();
    call(0x056BBA);
}

TEST(Zone9ActSwitch, TriggerQueuesTheArtInStateZeroOnly) {
    for (uint16_t state : {4, 8}) {
        level();
        fixture_ram_write16(BG_EVENT_ROUTINE, state);
        fixture_ram_write16(MOVING, state == 4 ? 0xFF00 : 0);
        fixture_ram_write16(TRIGGER_B, 0xFF00);
        frame();
        EXPECT_EQ(fixture_ram_read16(TRIGGER_B), 0xFF00) << state;
    }
    level();
    fixture_ram_write16(TRIGGER_B, 0xFF00);
    frame();
    EXPECT_EQ(fixture_ram_read16(TRIGGER_B), 0);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 12) << "the trigger area at player 1 is not tested";
    EXPECT_EQ(fixture_ram_read16(MOVING), 0);
}

TEST(Zone9ActSwitch, WaitsForTheArtThenMovesEverythingLeft) {
    level();
    fixture_ram_write16(BG_EVENT_ROUTINE, 12);
    fixture_ram_write16(0xFFB010, 0x2000);
    for (uint32_t n : {2u, 4u, 5u, 93u, 94u, 100u}) {
        fixture_ram_write32(slot(n), 0x00DEAD00);
        fixture_ram_write8(slot(n) + 4, n == 5 ? 0x00 : 0x04);
        fixture_ram_write16(slot(n) + 0x10, 0x3000);
        fixture_ram_write16(slot(n) + 0x14, 0x0500);
    }
    fixture_ram_write8(0xFFFE65, 2);
    fixture_ram_write8(MODULE_ART_STATE, 3);
    frame();
    EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0900);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 12);
    EXPECT_EQ(fixture_ram_read16(0xFFB010), 0x2000);

    fixture_ram_write8(MODULE_ART_STATE, 0);
    frame();
    EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0901);
    EXPECT_EQ(fixture_ram_read16(BG_EVENT_ROUTINE), 0);
    EXPECT_EQ(fixture_ram_read8(0xFFFE65), 0);
    EXPECT_EQ(fixture_ram_read16(0xFFB010), 0xF400) << "16-bit wrap";
    EXPECT_EQ(fixture_ram_read16(0xFFB05A), 0x0400);
    EXPECT_EQ(fixture_ram_read16(0xFFB014), 0x0400);
    EXPECT_EQ(fixture_ram_read16(0xFFB05E), 0x0410);
    for (uint32_t n : {2u, 4u, 5u, 93u, 94u, 100u}) {
        bool moved = n >= 4 && n <= 93 && n != 5;
        EXPECT_EQ(fixture_ram_read16(slot(n) + 0x10), moved ? 0x0400 : 0x3000) << n;
        EXPECT_EQ(fixture_ram_read16(slot(n) + 0x14), 0x0500) << n;
    }
    EXPECT_EQ(fixture_ram_read16(0xFFEE78), 0x0400);
    EXPECT_EQ(fixture_ram_read16(0xFFEE80), 0x0400);
    EXPECT_EQ(fixture_ram_read16(0xFFEE14), 0x0080);
    EXPECT_EQ(fixture_ram_read16(0xFFEE16), 0x0500);
    EXPECT_EQ(fixture_ram_read16(0xFFEE18), 0x0100);
    EXPECT_EQ(fixture_ram_read16(0xFFEE7C), 0x0300);
    // Plane A's drawing copy follows the jump.
    EXPECT_EQ(fixture_ram_read16(0xFFEE88), 0x0400);
}

}  // namespace
