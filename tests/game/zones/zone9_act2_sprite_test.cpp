// Zone 9 act 2 background sprite: gone (with its slot word cleared) in the third player
// mode; otherwise set up, and its art queued only once it has been placed at a non-zero x.
#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t OBJ = 0xFFB000 + 4 * 0x4A;
constexpr uint32_t SLOT_WORD = 0xFFEED8;

void run() {
    g_cpu.A[0] = OBJ;
    call(fixture_ram_read32(OBJ));
}

TEST(Zone9Act2Sprite, ThirdPlayerModeDeletesIt) {
    begin();
    fixture_ram_write16(0xFFFF08, 3);
    fixture_ram_write32(OBJ, 0x05711E);
    fixture_ram_write16(SLOT_WORD, OBJ & 0xFFFF);
    run();
    EXPECT_EQ(fixture_ram_read32(OBJ), 0u);
    EXPECT_EQ(fixture_ram_read16(SLOT_WORD), 0);
}

TEST(Zone9Act2Sprite, ArtQueuedOnceItIsPlaced) {
    begin();
    fixture_ram_write32(OBJ, 0x05711E);
    fixture_ram_write16(SLOT_WORD, OBJ & 0xFFFF);
    run();
    EXPECT_EQ(fixture_ram_read32(OBJ), 0x057156u);
    EXPECT_EQ(fixture_ram_read16(OBJ + 0x0A), 0x639F);
    EXPECT_EQ(fixture_ram_read32(OBJ + 0x0C), 0x05719Eu);
    EXPECT_EQ(fixture_ram_read8(OBJ + 0x2E), 0) << "hidden at x 0: no art yet";
    fixture_ram_write16(OBJ + 0x10, 0x0040);
    run();
    EXPECT_EQ(fixture_ram_read8(OBJ + 0x2E), 0xFF);
    EXPECT_EQ(fixture_ram_read16(SLOT_WORD), OBJ & 0xFFFF);
}

}  // namespace
