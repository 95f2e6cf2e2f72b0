// Music change objects and zone music: the command 0xE1 on the first run, the wait of
// 120 or 90 frames, the track sent when it runs out (the zone's, or the subtype's), the
// level music words, and the track 0x2C while the lead character's secondary status bit 1
// is set.
#include <gtest/gtest.h>

#include "core/voskodemu.h"
#include "game/level/ram.h"
#include "tests/game/objects/lifecycle_fixture.h"

using namespace life;

namespace {

constexpr uint32_t OBJ = 80;
constexpr uint32_t ZONE_MUSIC_TABLE = 0x005F82;
constexpr uint8_t ZONE_3_ACT_1_TRACK = 0x87;

uint8_t mailbox() { return g_voskodemu.z80_ram[0x1C0A]; }

class MusicObjects : public testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x8000);
        for (uint32_t i = 0; i < 16; i++) fixture_rom_poke8(ZONE_MUSIC_TABLE + i, (uint8_t)(0x80 + i));
        start_machine();
        g_voskodemu.z80_reset_held = 0;
        fixture_ram_write16(APPARENT_ZONE_ACT, 0x0301);
        fixture_ram_write16(ZONE_ACT, 0x0500);   // not the one that counts
        fixture_ram_write16(LEVEL_MUSIC, 0x5566);
    }
};

// Runs the object in its slot `runs` times (as the object run calls it).
void run_object(uint32_t runs) {
    for (uint32_t i = 0; i < runs; i++) run_on(fixture_ram_read32(slot(OBJ)), OBJ);
}

}  // namespace

TEST_F(MusicObjects, RestoreObjectStartsTheZoneMusicOnItsRun121) {
    put_object(OBJ, 0x085B0A);
    run_object(1);
    EXPECT_EQ(mailbox(), 0xE1);
    EXPECT_EQ(fixture_ram_read32(slot(OBJ)), 0x085B1Eu);
    EXPECT_EQ(fixture_ram_read16(slot(OBJ) + OBJ_TIMER), 0x77u);
    run_object(119);
    EXPECT_EQ(mailbox(), 0xE1);
    EXPECT_EQ(fixture_ram_read32(slot(OBJ)), 0x085B1Eu);
    EXPECT_EQ(fixture_ram_read16(LEVEL_MUSIC), 0x5566u);
    run_object(1);
    EXPECT_EQ(mailbox(), ZONE_3_ACT_1_TRACK);
    EXPECT_EQ(fixture_ram_read16(LEVEL_MUSIC), ZONE_3_ACT_1_TRACK);
    for (uint32_t i = 0; i < OBJECT_SLOT_SIZE; i++) EXPECT_EQ(fixture_ram_read8(slot(OBJ) + i), 0);
}

TEST_F(MusicObjects, ChangeObjectStartsTheSubtypesTrackOnItsRun91) {
    put_object(OBJ, 0x085B30);
    fixture_ram_write8(slot(OBJ) + OBJ_SUBTYPE, 0x2F);
    run_object(1);
    EXPECT_EQ(mailbox(), 0xE1);
    EXPECT_EQ(fixture_ram_read32(slot(OBJ)), 0x085B44u);
    run_object(89);
    EXPECT_EQ(mailbox(), 0xE1);
    EXPECT_EQ(fixture_ram_read32(slot(OBJ)), 0x085B44u);
    run_object(1);
    EXPECT_EQ(mailbox(), 0x2F);
    // Only the low byte of the level music changes.
    EXPECT_EQ(fixture_ram_read16(LEVEL_MUSIC), 0x552Fu);
    EXPECT_EQ(fixture_ram_read32(slot(OBJ)), 0u);
}

// The zone music by the apparent zone and act; the level music word always gets the
// zone's track, the secondary status bit 1 only changes what is sent.
TEST_F(MusicObjects, ZoneMusic) {
    for (uint8_t status2 : {0x00, 0x02, 0xFD}) {
        SetUp();
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS_SECONDARY, status2);
        D0 = 0xFFFFFFFF;
        fixture_call_result r = fixture_call(0x085B60);
        EXPECT_EQ(A7, r.a7_before);
        bool special = status2 & 2;
        EXPECT_EQ(mailbox(), special ? 0x2C : ZONE_3_ACT_1_TRACK);
        EXPECT_EQ(D0, special ? 0x2Cu : ZONE_3_ACT_1_TRACK);
        EXPECT_EQ(fixture_ram_read16(LEVEL_MUSIC), ZONE_3_ACT_1_TRACK);
        EXPECT_EQ(A1 & 0xFFFFFF, APPARENT_ZONE_ACT + 1);
        EXPECT_EQ(A2, ZONE_MUSIC_TABLE);
    }
}
