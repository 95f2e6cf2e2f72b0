// Hurt, knock-back and death: the protections of the hurt reaction, the deflection, the
// shield lost before the rings, the ring scatter in the first free slot (none when every
// slot is taken), the knock-back away from the object and halved under water, the partner
// and the held player who lose nothing, the death with its sound (the spikes' own), and the
// kill entry.
#include <gtest/gtest.h>

#include "tests/game/collision/touch_fixture.h"

namespace {

using namespace touch;

constexpr uint32_t O = 10;          // the hurting object's slot
constexpr uint32_t SCATTER_SLOT = 4;

class Hurt : public testing::Test {
protected:
    void SetUp() override {
        begin();
        object(O, 0x210, 0x200, HURTS | SIZE_8);
    }
    fixture_call_result hurt_by_touch(uint32_t a0 = P1_A0) {
        A1 = slot_a0(O);
        return call(HURT_REACTION, a0);
    }
    void expect_unharmed(uint32_t p = P1) {
        EXPECT_EQ(D0, 0xFFFFFFFFu);
        EXPECT_EQ(u8(p + OBJ_ROUTINE), p == P1 ? 2 : 0);
        EXPECT_EQ(s16(p + OBJ_YVEL), 0);
        EXPECT_EQ(fixture_ram_read32(slot(SCATTER_SLOT) + OBJ_CODE), 0u);
    }
    void expect_knocked_back(uint32_t p, int16_t xvel, int16_t yvel) {
        EXPECT_EQ(D0, 0xFFFFFFFFu);
        EXPECT_EQ(u8(p + OBJ_ROUTINE), PLAYER_ROUTINE_HURT);
        EXPECT_EQ(s16(p + OBJ_XVEL), xvel);
        EXPECT_EQ(s16(p + OBJ_YVEL), yvel);
        EXPECT_EQ(s16(p + OBJ_GROUND_VEL), 0);
        EXPECT_EQ(u8(p + OBJ_STATUS) & 0x02, 0x02);
        EXPECT_EQ(u8(p + OBJ_ANIM), 0x1A);
        EXPECT_EQ(u8(p + OBJ_FLASH_TIMER), 0x78);
        EXPECT_EQ(sound(), SOUND_HURT);
    }
};

TEST_F(Hurt, Protections) {
    struct Case {
        const char* what;
        uint8_t status2, object_status2, flash, air_action;
    } cases[] = {
        {"flashing after a hit", 0x00, 0x00, 1, 0},
        {"invincible", 0x02, 0x00, 0, 0},
        {"a shield whose kind the object names", 0x11, 0x10, 0, 0},
        {"invincibility the object names", 0x02, 0x02, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        fixture_ram_write16(RINGS, 5);
        object(O, 0x210, 0x200, HURTS | SIZE_8);
        fixture_ram_write8(P1 + OBJ_STATUS_SECONDARY, c.status2);
        fixture_ram_write8(slot(O) + OBJ_STATUS_SECONDARY, c.object_status2);
        fixture_ram_write8(P1 + OBJ_FLASH_TIMER, c.flash);
        hurt_by_touch();
        expect_unharmed();
        EXPECT_EQ(u8(P1 + OBJ_STATUS_SECONDARY), c.status2);
        EXPECT_EQ(u8(slot(O) + OBJ_COLLISION_FLAGS), HURTS | SIZE_8);
    }
}

TEST_F(Hurt, DeflectionByShieldOrAirAction) {
    // A shield deflects a marked projectile; the object flies off away from the player.
    fixture_ram_write8(P1 + OBJ_STATUS_SECONDARY, 0x01);
    fixture_ram_write8(slot(O) + OBJ_STATUS_SECONDARY, 0x08);
    hurt_by_touch();
    expect_unharmed();
    EXPECT_EQ(s16(slot(O) + OBJ_XVEL), 0x800);
    EXPECT_EQ(u8(slot(O) + OBJ_COLLISION_FLAGS), 0);
    EXPECT_EQ(u8(P1 + OBJ_STATUS_SECONDARY), 0x01);

    // Air action 1 without a shield deflects too (the partner's case) ...
    begin();
    fixture_ram_write8(P2 + OBJ_CHAR_ID, 1);
    fixture_ram_write8(P2 + OBJ_AIR_ACTION, 1);
    fixture_ram_write16(P2 + OBJ_X, 0x200);
    fixture_ram_write16(P2 + OBJ_Y, 0x220);
    object(O, 0x200, 0x200, HURTS | SIZE_8);
    fixture_ram_write8(slot(O) + OBJ_STATUS_SECONDARY, 0x08);
    hurt_by_touch(P2_A0);
    expect_unharmed(P2);
    EXPECT_EQ(s16(slot(O) + OBJ_YVEL), -0x800);
    // ... and is hurt by an unmarked one.
    object(O, 0x210, 0x200, HURTS | SIZE_8);
    fixture_ram_write8(slot(O) + OBJ_STATUS_SECONDARY, 0x00);
    hurt_by_touch(P2_A0);
    EXPECT_EQ(u8(P2 + OBJ_ROUTINE), PLAYER_ROUTINE_HURT);
}

TEST_F(Hurt, RingsAreScatteredIntoTheFirstFreeSlot) {
    fixture_ram_write16(RINGS, 12);
    fixture_ram_write32(slot(SCATTER_SLOT) + OBJ_CODE, 0x030000);   // taken
    hurt_by_touch();
    uint32_t s = slot(SCATTER_SLOT + 1);
    EXPECT_EQ(fixture_ram_read32(s + OBJ_CODE), RING_SCATTER_CODE);
    EXPECT_EQ(u16(s + OBJ_X), 0x200);
    EXPECT_EQ(u16(s + OBJ_Y), 0x200);
    EXPECT_EQ(u16(s + OBJ_SCATTER_OWNER), 0xB000);
    EXPECT_EQ(u16(RINGS), 12) << "the scatter object takes the rings";
    // The object lies to the right: thrown to the left.
    expect_knocked_back(P1, -0x200, -0x400);
}

TEST_F(Hurt, KnockBackDirectionAndWater) {
    struct Case {
        uint16_t object_x;
        uint8_t status;
        int16_t xvel, yvel;
    } cases[] = {
        {0x210, 0x00, -0x200, -0x400},
        {0x1F0, 0x00, 0x200, -0x400},
        {0x200, 0x00, 0x200, -0x400},   // level with it: to the right
        {0x210, 0x40, -0x100, -0x200},
        {0x1F0, 0x40, 0x100, -0x200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object_x);
        begin();
        fixture_ram_write16(RINGS, 1);
        fixture_ram_write8(P1 + OBJ_STATUS, c.status);
        object(O, c.object_x, 0x200, HURTS | SIZE_8);
        hurt_by_touch();
        expect_knocked_back(P1, c.xvel, c.yvel);
    }
}

TEST_F(Hurt, ShieldIsLostBeforeTheRings) {
    fixture_ram_write16(RINGS, 0);
    fixture_ram_write8(P1 + OBJ_STATUS_SECONDARY, 0xFD);   // every bit but invincibility
    fixture_ram_write8(P1 + OBJ_SOLID_REPORT, 0x80);
    hurt_by_touch();
    EXPECT_EQ(u8(P1 + OBJ_STATUS_SECONDARY), 0x8C);
    EXPECT_EQ(fixture_ram_read32(slot(SCATTER_SLOT) + OBJ_CODE), 0u);
    expect_knocked_back(P1, -0x200, -0x400);
}

TEST_F(Hurt, NoFreeSlotKeepsTheRings) {
    for (uint32_t n = 4; n < 94; n++) fixture_ram_write32(slot(n) + OBJ_CODE, 0x030000 + n);
    object(O, 0x210, 0x200, HURTS | SIZE_8);
    fixture_ram_write16(RINGS, 7);
    fixture_ram_write8(P1 + OBJ_STATUS_SECONDARY, 0x80);
    A2 = slot_a0(O);
    call(HURT);
    for (uint32_t n = 4; n < 94; n++) ASSERT_EQ(fixture_ram_read32(slot(n) + OBJ_CODE), 0x030000 + n);
    EXPECT_EQ(u16(RINGS), 7);
    EXPECT_EQ(u8(P1 + OBJ_STATUS_SECONDARY), 0x80);
    EXPECT_EQ(u8(P1 + OBJ_ROUTINE), PLAYER_ROUTINE_HURT);
    EXPECT_EQ(s16(P1 + OBJ_YVEL), -0x400);
}

TEST_F(Hurt, PartnerAndHeldPlayerLoseNothing) {
    // The partner of single-player play: no rings, a shield, still only knocked back.
    fixture_ram_write16(RINGS, 0);
    fixture_ram_write8(P2 + OBJ_STATUS_SECONDARY, 0x11);
    fixture_ram_write16(P2 + OBJ_X, 0x200);
    hurt_by_touch(P2_A0);
    expect_knocked_back(P2, -0x200, -0x400);
    EXPECT_EQ(u8(P2 + OBJ_STATUS_SECONDARY), 0x11);
    EXPECT_EQ(fixture_ram_read32(slot(SCATTER_SLOT) + OBJ_CODE), 0u);

    // In split screen the second player has its own rings: none, so it dies.
    begin();
    object(O, 0x210, 0x200, HURTS | SIZE_8);
    fixture_ram_write16(SPLIT_SCREEN, 1);
    fixture_ram_write16(RINGS, 9);
    fixture_ram_write16(P2_RINGS, 0);
    hurt_by_touch(P2_A0);
    EXPECT_EQ(u8(P2 + OBJ_ROUTINE), PLAYER_ROUTINE_DEATH);

    // A player held by an object (solid_report bit 7) with no rings and no shield.
    begin();
    object(O, 0x210, 0x200, HURTS | SIZE_8);
    fixture_ram_write8(P1 + OBJ_SOLID_REPORT, 0x80);
    hurt_by_touch();
    expect_knocked_back(P1, -0x200, -0x400);
    EXPECT_EQ(fixture_ram_read32(slot(SCATTER_SLOT) + OBJ_CODE), 0u);
}

TEST_F(Hurt, NoRingsNoShieldDies) {
    struct Case {
        uint32_t code;
        uint8_t sound;
    } cases[] = {{0x030000, SOUND_HURT},
                 {SPIKE_CODE_START - 1, SOUND_HURT},
                 {SPIKE_CODE_START, SOUND_HURT_SPIKES},
                 {SPIKE_CODE_END - 2, SOUND_HURT_SPIKES},
                 {SPIKE_CODE_END, SOUND_HURT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        begin();
        object(O, 0x210, 0x200, HURTS | SIZE_8);
        fixture_ram_write32(slot(O) + OBJ_CODE, c.code);
        fixture_ram_write16(P1 + OBJ_XVEL, 0x0345);
        fixture_ram_write16(P1 + OBJ_GROUND_VEL, 0x0345);
        fixture_ram_write8(P1 + OBJ_SOLID_REPORT, 0x40);
        hurt_by_touch();
        EXPECT_EQ(D0, 0xFFFFFFFFu);
        EXPECT_EQ(u8(P1 + OBJ_ROUTINE), PLAYER_ROUTINE_DEATH);
        EXPECT_EQ(s16(P1 + OBJ_YVEL), -0x700);
        EXPECT_EQ(s16(P1 + OBJ_XVEL), 0);
        EXPECT_EQ(s16(P1 + OBJ_GROUND_VEL), 0);
        EXPECT_EQ(u8(P1 + OBJ_ANIM), 0x18);
        EXPECT_EQ(u8(P1 + OBJ_STATUS) & 0x02, 0x02);
        EXPECT_EQ(u8(P1 + OBJ_SOLID_REPORT), 0);
        EXPECT_EQ(u16(EDIT_SAVED_ART_TILE), 0x0680);
        EXPECT_EQ(u16(P1 + OBJ_ART_TILE), 0x8680);
        EXPECT_EQ(sound(), c.sound);
        EXPECT_EQ(fixture_ram_read32(slot(SCATTER_SLOT) + OBJ_CODE), 0u);
    }
}

TEST_F(Hurt, KillEntry) {
    fixture_ram_write8(P1 + OBJ_STATUS_SECONDARY, 0x13);
    fixture_ram_write16(EDIT_MODE, 1);
    call(KILL);
    EXPECT_EQ(D0, 0xFFFFFFFFu);
    EXPECT_EQ(u8(P1 + OBJ_ROUTINE), 2);
    fixture_ram_write16(EDIT_MODE, 0);
    call(KILL);
    EXPECT_EQ(D0, 0xFFFFFFFFu);
    EXPECT_EQ(u8(P1 + OBJ_ROUTINE), PLAYER_ROUTINE_DEATH);
    EXPECT_EQ(u8(P1 + OBJ_STATUS_SECONDARY), 0);
    EXPECT_EQ(sound(), SOUND_HURT);
}

// Hazards outside the touch list save their own A0 in A2, hurt the player through the
// hurt routine and restore A0: the framework library's call does just that.
TEST_F(Hurt, HazardsHurtThroughTheHurtRoutine) {
    constexpr uint32_t FRAMEWORK_HURT = 0x0857B4;
    fixture_ram_write16(RINGS, 3);
    A1 = P1_A0;
    call(FRAMEWORK_HURT, slot_a0(O));
    EXPECT_EQ(A0, slot_a0(O));
    expect_knocked_back(P1, -0x200, -0x400);
    EXPECT_EQ(fixture_ram_read32(slot(SCATTER_SLOT) + OBJ_CODE), RING_SCATTER_CODE);
}

}  // namespace
