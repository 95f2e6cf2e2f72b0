// The restart record and the area return record: what the saves copy and from where, and
// what the restore puts back on each path (rings kept or cleared, the time one second
// back with frames 59, water only in a level with water, both bottom bounds).
#include "tests/game/stage_flow/restart_fixture.h"

using namespace rsp;

namespace {

constexpr uint32_t P1_ART = PLAYER_1 + OBJ_ART_TILE;
constexpr uint32_t P1_LAYER = PLAYER_1 + OBJ_TOP_SOLID_BIT;

void call_checked(uint32_t routine) {
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(r.unwound, 0);
}

// A running level with distinct values in every field the records take.
void running_level() {
    build_image();
    reset();
    fixture_ram_write8(CHECKPOINT_STATE, 0x05);
    fixture_ram_write16(ZONE_ACT, 0x0301);
    fixture_ram_write16(APPARENT_ZONE_ACT, 0x0300);
    fixture_ram_write16(P1_ART, 0x06A0);
    fixture_ram_write16(P1_LAYER, 0x0E0F);
    fixture_ram_write16(RINGS, 42);
    fixture_ram_write8(RING_AWARD_FLAGS, 0x02);
    fixture_ram_write32(LEVEL_TIME, 0x00021733);
    fixture_ram_write8(BOUNDS_EVENT_ROUTINE, 6);
    fixture_ram_write16(CAMERA_MAX_Y, 0x0720);
    fixture_ram_write16(CAMERA_X, 0x1230);
    fixture_ram_write16(CAMERA_Y, 0x0340);
    fixture_ram_write16(WATER_LEVEL_MEAN, 0x0600);
    fixture_ram_write8(WATER_PALETTE_FIRST, 0x01);
    fixture_ram_write8(PLAYER_1 + OBJ_STATUS_SECONDARY, 0x93);
}

}  // namespace

TEST(LevelState, SaveRestartRecordCopiesTheLevel) {
    running_level();
    fixture_ram_write16(SAVED_PLAYER_X, 0x1111);
    fixture_ram_write16(SAVED_PLAYER_Y, 0x2222);
    fixture_ram_write8(SAVED_STATE_C, 0x55);
    call_checked(0x02D176);
    EXPECT_EQ(fixture_ram_read8(SAVED_CHECKPOINT_STATE), 0x05);
    EXPECT_EQ(fixture_ram_read16(SAVED_ZONE_ACT), 0x0301);
    EXPECT_EQ(fixture_ram_read16(SAVED_BG_STATE), 0x0300);
    EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_X), 0x1111);  // the caller's position stays
    EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_Y), 0x2222);
    EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_ART), 0x06A0);
    EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_LAYER), 0x0E0F);
    EXPECT_EQ(fixture_ram_read16(SAVED_RINGS), 42);
    EXPECT_EQ(fixture_ram_read8(SAVED_RING_AWARD_FLAGS), 0x02);
    EXPECT_EQ(fixture_ram_read32(SAVED_LEVEL_TIME), 0x00021733u);
    EXPECT_EQ(fixture_ram_read8(SAVED_STATE_B), 6);
    EXPECT_EQ(fixture_ram_read16(SAVED_CAMERA_MAX_Y), 0x0720);
    EXPECT_EQ(fixture_ram_read16(SAVED_CAMERA_X), 0x1230);
    EXPECT_EQ(fixture_ram_read16(SAVED_CAMERA_Y), 0x0340);
    EXPECT_EQ(fixture_ram_read16(SAVED_WATER_LEVEL), 0x0600);
    EXPECT_EQ(fixture_ram_read8(SAVED_STATE_A), 0x01);
    EXPECT_EQ(fixture_ram_read8(SAVED_STATE_C), 0x55);      // not the save's to write
    end();
}

// The area return record takes its position from the object in A0, not from player 1,
// and the whole secondary status byte.
TEST(LevelState, SaveAreaReturnRecordUsesTheObject) {
    running_level();
    fixture_ram_write16(PLAYER_1 + OBJ_X, 0x0100);
    fixture_ram_write16(PLAYER_1 + OBJ_Y, 0x0200);
    fixture_ram_write16(slot(9) + OBJ_X, 0x0A0A);
    fixture_ram_write16(slot(9) + OBJ_Y, 0x0B0B);
    A0 = slot_a0(9);
    call_checked(0x02D1CC);
    EXPECT_EQ(fixture_ram_read8(RETURN_CHECKPOINT), 0x05);
    EXPECT_EQ(fixture_ram_read16(RETURN_ZONE_ACT), 0x0301);
    EXPECT_EQ(fixture_ram_read16(RETURN_APPARENT_ZONE_ACT), 0x0300);
    EXPECT_EQ(fixture_ram_read16(SAVED_P2_X), 0x0A0A);
    EXPECT_EQ(fixture_ram_read16(SAVED_P2_Y), 0x0B0B);
    EXPECT_EQ(fixture_ram_read16(SAVED_P2_ART), 0x06A0);
    EXPECT_EQ(fixture_ram_read16(SAVED_P2_LAYER), 0x0E0F);
    EXPECT_EQ(fixture_ram_read16(RETURN_RINGS), 42);
    EXPECT_EQ(fixture_ram_read8(RETURN_RING_AWARD_FLAGS), 0x02);
    EXPECT_EQ(fixture_ram_read32(RETURN_LEVEL_TIME), 0x00021733u);
    EXPECT_EQ(fixture_ram_read8(RETURN_BOUNDS_ROUTINE), 6);
    EXPECT_EQ(fixture_ram_read16(RETURN_CAMERA_MAX_Y), 0x0720);
    EXPECT_EQ(fixture_ram_read16(RETURN_CAMERA_X), 0x1230);
    EXPECT_EQ(fixture_ram_read16(RETURN_CAMERA_Y), 0x0340);
    EXPECT_EQ(fixture_ram_read16(RETURN_WATER_LEVEL), 0x0600);
    EXPECT_EQ(fixture_ram_read8(RETURN_WATER_PALETTE), 0x01);
    EXPECT_EQ(fixture_ram_read8(SAVED_PLAYER_STATUS2), 0x93);
    // The restart record is not touched.
    EXPECT_EQ(fixture_ram_read16(SAVED_RINGS), 0);
    end();
}

// Save, change everything, restore: the level comes back (time one second back, frames 59).
// The rings come back only for a return from another zone; water only where there is water.
TEST(LevelState, RestoreFromTheRestartRecord) {
    struct Case {
        const char* what;
        uint8_t entry_flag, water_on;
        uint32_t saved_time, restored_time;
        uint16_t rings;
        uint8_t awards;
    };
    const Case cases[] = {
        {"death: rings cleared", 0, 1, 0x0001172D, 0x0001163B, 0, 0},
        {"return from a gate zone: rings kept", 1, 1, 0x0001172D, 0x0001163B, 42, 0x02},
        {"no water: water fields left alone", 0, 0, 0x0001172D, 0x0001163B, 0, 0},
        {"seconds 0 become 255 for a frame", 0, 1, 0x00020005, 0x0002FF3B, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        running_level();
        fixture_ram_write32(LEVEL_TIME, c.saved_time);
        fixture_ram_write16(SAVED_PLAYER_X, 0x1111);
        fixture_ram_write16(SAVED_PLAYER_Y, 0x2222);
        call_checked(0x02D176);
        // The level start after the death or the visit: everything elsewhere.
        fixture_ram_write8(CHECKPOINT_STATE, 0x01);
        fixture_ram_write16(ZONE_ACT, 0x1400);
        fixture_ram_write16(APPARENT_ZONE_ACT, 0x1400);
        fixture_ram_write16(P1_ART, 0);
        fixture_ram_write16(P1_LAYER, 0);
        fixture_ram_write16(RINGS, 99);
        fixture_ram_write8(RING_AWARD_FLAGS, 0x06);
        fixture_ram_write32(LEVEL_TIME, 0x00090909);
        fixture_ram_write8(BOUNDS_EVENT_ROUTINE, 0);
        fixture_ram_write16(CAMERA_MAX_Y, 0x1000);
        fixture_ram_write16(CAMERA_MAX_Y_TARGET, 0x1000);
        fixture_ram_write16(CAMERA_X, 0);
        fixture_ram_write16(CAMERA_Y, 0);
        fixture_ram_write16(WATER_LEVEL_MEAN, 0x0777);
        fixture_ram_write8(WATER_PALETTE_FIRST, 0);
        fixture_ram_write8(WATER_ON, c.water_on);
        fixture_ram_write8(SPECIAL_ENTRY_FLAG, c.entry_flag);
        call_checked(0x02D234);
        EXPECT_EQ(fixture_ram_read8(CHECKPOINT_STATE), 0x05);
        EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0301);
        EXPECT_EQ(fixture_ram_read16(APPARENT_ZONE_ACT), 0x0300);
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_X), 0x1111);
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_Y), 0x2222);
        EXPECT_EQ(fixture_ram_read16(RINGS), c.rings);
        EXPECT_EQ(fixture_ram_read8(RING_AWARD_FLAGS), c.awards);
        EXPECT_EQ(fixture_ram_read32(LEVEL_TIME), c.restored_time);
        EXPECT_EQ(fixture_ram_read16(P1_ART), 0x06A0);
        EXPECT_EQ(fixture_ram_read16(P1_LAYER), 0x0E0F);
        EXPECT_EQ(fixture_ram_read8(BOUNDS_EVENT_ROUTINE), 6);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y), 0x0720);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y_TARGET), 0x0720);
        EXPECT_EQ(fixture_ram_read16(CAMERA_X), 0x1230);
        EXPECT_EQ(fixture_ram_read16(CAMERA_Y), 0x0340);
        EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_MEAN), c.water_on ? 0x0600 : 0x0777);
        EXPECT_EQ(fixture_ram_read8(WATER_PALETTE_FIRST), c.water_on ? 0x01 : 0x00);
        end();
    }
}

// With special_return_flag set the area return record is restored whatever
// special_entry_flag holds; the rings always come back, checkpoint_state stays, and the
// flag is cleared.
TEST(LevelState, RestoreFromTheAreaReturnRecord) {
    for (uint8_t water_on : {0, 1}) {
        SCOPED_TRACE(water_on);
        running_level();
        fixture_ram_write32(LEVEL_TIME, 0x0003000A);
        fixture_ram_write16(slot(9) + OBJ_X, 0x0A0A);
        fixture_ram_write16(slot(9) + OBJ_Y, 0x0B0B);
        A0 = slot_a0(9);
        call_checked(0x02D1CC);
        fixture_ram_write8(CHECKPOINT_STATE, 0x85);
        fixture_ram_write16(ZONE_ACT, 0x1701);
        fixture_ram_write16(RINGS, 0);
        fixture_ram_write8(RING_AWARD_FLAGS, 0);
        fixture_ram_write16(CAMERA_MAX_Y, 0);
        fixture_ram_write16(CAMERA_MAX_Y_TARGET, 0);
        fixture_ram_write16(WATER_LEVEL_MEAN, 0x0777);
        fixture_ram_write8(WATER_PALETTE_FIRST, 0);
        fixture_ram_write8(WATER_ON, water_on);
        fixture_ram_write8(SPECIAL_ENTRY_FLAG, 0);
        fixture_ram_write8(SPECIAL_RETURN_FLAG, 1);
        // The restart record holds something else: it must not be used.
        fixture_ram_write16(SAVED_ZONE_ACT, 0x0500);
        fixture_ram_write16(SAVED_RINGS, 7);
        call_checked(0x02D234);
        EXPECT_EQ(fixture_ram_read8(SPECIAL_RETURN_FLAG), 0);
        EXPECT_EQ(fixture_ram_read8(CHECKPOINT_STATE), 0x85);
        EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0301);
        EXPECT_EQ(fixture_ram_read16(APPARENT_ZONE_ACT), 0x0300);
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_X), 0x0A0A);
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_Y), 0x0B0B);
        EXPECT_EQ(fixture_ram_read16(RINGS), 42);
        EXPECT_EQ(fixture_ram_read8(RING_AWARD_FLAGS), 0x02);
        EXPECT_EQ(fixture_ram_read32(LEVEL_TIME), 0x0003FF3Bu);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y), 0x0720);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y_TARGET), 0x0720);
        EXPECT_EQ(fixture_ram_read8(BOUNDS_EVENT_ROUTINE), 6);
        EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_MEAN), water_on ? 0x0600 : 0x0777);
        EXPECT_EQ(fixture_ram_read8(WATER_PALETTE_FIRST), water_on ? 0x01 : 0x00);
        end();
    }
}
