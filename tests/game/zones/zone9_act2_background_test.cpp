// Zone 9 act 2 background: plane B at 3/32 of plane A's height with the whole shake, the
// band values, the background sprite placed on screen (hidden at x 0 until the third
// band has moved far enough), and the start drawing plane B whole in state 8.
#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t SPRITE_SLOT = 0xFFEED8;
constexpr uint32_t BANDS = 0xFFA800;
constexpr uint32_t SPRITE = 0xFFB000 + 20 * 0x4A;

TEST(Zone9Act2Background, ParallaxAndTheSpritePosition) {
    const struct {
        uint16_t a_x, a_y, shake;
        uint16_t b_x, b_y, sprite_x;
    } cases[] = {
        {0x0100, 0x0200, 0, 32, 48, 0},
        {0x0100, 0x0200, 2, 32, 49, 0},        // floor(3 x 510 / 32) = 47, plus 2
        {0x0100, 0xFFF8, 0, 32, 0xFFFF, 0},
        {0x4000, 0x0000, 0, 0x0800, 0, 0xF478},  // 0x678 - 4608
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.a_x << " " << c.a_y << " " << c.shake);
        begin();
        fixture_ram_write16(0xFFEE80, c.a_x);
        fixture_ram_write16(0xFFEE84, c.a_y);
        fixture_ram_write16(0xFFEECE, c.shake);
        fixture_ram_write16(SPRITE_SLOT, (uint16_t)(SPRITE & 0xFFFF));
        call(0x057082);
        EXPECT_EQ(fixture_ram_read16(0xFFEE8C), c.b_x);
        EXPECT_EQ(fixture_ram_read16(0xFFEE90), c.b_y);
        EXPECT_EQ(fixture_ram_read16(SPRITE + 0x10), c.sprite_x);
        EXPECT_EQ(fixture_ram_read16(SPRITE + 0x14), (uint16_t)(0xC0 - c.b_y));
    }
    begin();
    fixture_ram_write16(0xFFEE80, 0x0100);
    call(0x057082);
    const int16_t want[13] = {88, 80, 72, 64, 56, 48, 40, 32, 40, 56, 72, 88, 104};
    for (uint32_t i = 0; i < 13; i++) EXPECT_EQ((int16_t)fixture_ram_read16(BANDS + 2 * i), want[i]) << i;
}

TEST(Zone9Act2Background, StartMakesTheSpriteAndGoesToPlay) {
    begin();
    for (uint32_t a = 0x057184; a < 0x05719E; a += 2) fixture_rom_poke16(a, 0x7FF0);
    fixture_reset();
    layout_pointers(LAYOUT, [](uint32_t a, uint16_t v) { fixture_ram_write16(a, v); });
    fixture_ram_write16(0xFFEEAC, 0x0FF0);
    background_registers();
    call(0x056FC0);
    EXPECT_EQ(fixture_ram_read16(0xFFEEC2), 8);
    uint32_t slot4 = 0xFFB000 + 4 * 0x4A;
    EXPECT_EQ(fixture_ram_read32(slot4), 0x05711Eu);
    EXPECT_EQ(fixture_ram_read16(SPRITE_SLOT), slot4 & 0xFFFF);
}

}  // namespace
