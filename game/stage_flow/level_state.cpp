// Level-state save and restore: the restart record that a checkpoint post or a scripted
// restart point fills, the area return record kept while the player visits the grid-map
// stage or zone 0x17, and the restore that the level start runs to put the player, the
// camera, the rings, the time and the water back where the record left them. The time
// comes back with its frames at 59 and one second less (a saved 0 seconds reads 255 for
// a frame, as the game has it); a restart from the restart record keeps the saved rings
// only when the start is a return from another zone.
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/players/ram.h"
#include "game/stage_flow/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

static uint32_t level_state(uint32_t entry) {
    switch (entry) {
    case 0x02D164: goto loc_02D164;
    case 0x02D176: goto loc_02D176;
    case 0x02D1CC: goto loc_02D1CC;
    case 0x02D234: goto loc_02D234;
    case 0x02D274: goto loc_02D274;
    case 0x02D2C0: goto loc_02D2C0;
    case 0x02D2C2: goto loc_02D2C2;
    case 0x02D336: goto loc_02D336;
    }
loc_02D164:
    // A checkpoint post passed now: its number and its position make the restart point.
    move_b_m(read8(A0 + OBJ_SUBTYPE), CHECKPOINT_STATE);  charge(20);  // MOVE.B $2C(A0),($FE2A).w
    move_w_m(read16(A0 + OBJ_X), SAVED_PLAYER_X);   charge(20);  // MOVE.W $10(A0),($FE2E).w
    move_w_m(read16(A0 + OBJ_Y), SAVED_PLAYER_Y);   charge(20);  // MOVE.W $14(A0),($FE30).w
loc_02D176:
    move_b_m(read8(CHECKPOINT_STATE), SAVED_CHECKPOINT_STATE);  charge(20);  // MOVE.B ($FE2A).w,($FE2B).w
    move_w_m(read16(ZONE_ACT), SAVED_ZONE_ACT);     charge(20);  // MOVE.W ($FE10).w,($FE2C).w
    move_w_m(read16(APPARENT_ZONE_ACT), SAVED_BG_STATE);  charge(20);  // MOVE.W ($EE4E).w,($FF9A).w
    move_w_m(read16(PLAYER_1 + OBJ_ART_TILE), SAVED_PLAYER_ART);  charge(20);  // MOVE.W ($B00A).w,($FE38).w
    move_w_m(read16(PLAYER_1 + OBJ_TOP_SOLID_BIT), SAVED_PLAYER_LAYER);  charge(20);  // MOVE.W ($B046).w,($FE3A).w
    move_w_m(read16(RINGS), SAVED_RINGS);           charge(20);  // MOVE.W ($FE20).w,($FE32).w
    move_b_m(read8(RING_AWARD_FLAGS), SAVED_RING_AWARD_FLAGS);  charge(20);  // MOVE.B ($FE1B).w,($FE43).w
    move_l_m(read32(LEVEL_TIME), SAVED_LEVEL_TIME); charge(28);  // MOVE.L ($FE22).w,($FE34).w
    move_b_m(read8(BOUNDS_EVENT_ROUTINE), SAVED_STATE_B);  charge(20);  // MOVE.B ($EE33).w,($FE46).w
    move_w_m(read16(CAMERA_MAX_Y), SAVED_CAMERA_MAX_Y);  charge(20);  // MOVE.W ($EE1A).w,($FE44).w
    move_w_m(read16(CAMERA_X), SAVED_CAMERA_X);     charge(20);  // MOVE.W ($EE78).w,($FE3C).w
    move_w_m(read16(CAMERA_Y), SAVED_CAMERA_Y);     charge(20);  // MOVE.W ($EE7C).w,($FE3E).w
    move_w_m(read16(WATER_LEVEL_MEAN), SAVED_WATER_LEVEL);  charge(20);  // MOVE.W ($F648).w,($FE40).w
    move_b_m(read8(WATER_PALETTE_FIRST), SAVED_STATE_A);  charge(20);  // MOVE.B ($F64E).w,($FE42).w
    RTS();                                                       // RTS
loc_02D1CC:
    // Leaving the level for the grid-map stage or zone 0x17: the object in A0 marks the
    // place to come back to.
    move_b_m(read8(CHECKPOINT_STATE), RETURN_CHECKPOINT);  charge(20);  // MOVE.B ($FE2A).w,($FE49).w
    move_w_m(read16(ZONE_ACT), RETURN_ZONE_ACT);    charge(20);  // MOVE.W ($FE10).w,($FE4A).w
    move_w_m(read16(APPARENT_ZONE_ACT), RETURN_APPARENT_ZONE_ACT);  charge(20);  // MOVE.W ($EE4E).w,($FF9C).w
    move_w_m(read16(A0 + OBJ_X), SAVED_P2_X);       charge(20);  // MOVE.W $10(A0),($FE4C).w
    move_w_m(read16(A0 + OBJ_Y), SAVED_P2_Y);       charge(20);  // MOVE.W $14(A0),($FE4E).w
    move_w_m(read16(PLAYER_1 + OBJ_ART_TILE), SAVED_P2_ART);  charge(20);  // MOVE.W ($B00A).w,($FE56).w
    move_w_m(read16(PLAYER_1 + OBJ_TOP_SOLID_BIT), SAVED_P2_LAYER);  charge(20);  // MOVE.W ($B046).w,($FE58).w
    move_w_m(read16(RINGS), RETURN_RINGS);          charge(20);  // MOVE.W ($FE20).w,($FE50).w
    move_b_m(read8(RING_AWARD_FLAGS), RETURN_RING_AWARD_FLAGS);  charge(20);  // MOVE.B ($FE1B).w,($FE61).w
    move_l_m(read32(LEVEL_TIME), RETURN_LEVEL_TIME);  charge(28);  // MOVE.L ($FE22).w,($FE52).w
    move_b_m(read8(BOUNDS_EVENT_ROUTINE), RETURN_BOUNDS_ROUTINE);  charge(20);  // MOVE.B ($EE33).w,($FE64).w
    move_w_m(read16(CAMERA_MAX_Y), RETURN_CAMERA_MAX_Y);  charge(20);  // MOVE.W ($EE1A).w,($FE62).w
    move_w_m(read16(CAMERA_X), RETURN_CAMERA_X);    charge(20);  // MOVE.W ($EE78).w,($FE5A).w
    move_w_m(read16(CAMERA_Y), RETURN_CAMERA_Y);    charge(20);  // MOVE.W ($EE7C).w,($FE5C).w
    move_w_m(read16(WATER_LEVEL_MEAN), RETURN_WATER_LEVEL);  charge(20);  // MOVE.W ($F648).w,($FE5E).w
    move_b_m(read8(WATER_PALETTE_FIRST), RETURN_WATER_PALETTE);  charge(20);  // MOVE.B ($F64E).w,($FE60).w
    move_b_m(read8(PLAYER_1 + OBJ_STATUS_SECONDARY), SAVED_PLAYER_STATUS2);  charge(20);  // MOVE.B ($B02B).w,($FF96).w
    RTS();                                                       // RTS
loc_02D234:
    // Level start after a restart point: from the area return record when coming back
    // from the grid-map stage or zone 0x17, else from the restart record.
    tst_b(read8(SPECIAL_RETURN_FLAG));              charge(12);  // TST.B ($FE48).w
    charge(10); if (!Z()) goto loc_02D2C2;                       // BNE.W loc_02D2C2
    move_b_m(read8(SAVED_CHECKPOINT_STATE), CHECKPOINT_STATE);  charge(20);  // MOVE.B ($FE2B).w,($FE2A).w
    move_w_m(read16(SAVED_ZONE_ACT), ZONE_ACT);     charge(20);  // MOVE.W ($FE2C).w,($FE10).w
    move_w_m(read16(SAVED_BG_STATE), APPARENT_ZONE_ACT);  charge(20);  // MOVE.W ($FF9A).w,($EE4E).w
    move_w_m(read16(SAVED_PLAYER_X), PLAYER_1 + OBJ_X);  charge(20);  // MOVE.W ($FE2E).w,($B010).w
    move_w_m(read16(SAVED_PLAYER_Y), PLAYER_1 + OBJ_Y);  charge(20);  // MOVE.W ($FE30).w,($B014).w
    move_w_m(read16(SAVED_RINGS), RINGS);           charge(20);  // MOVE.W ($FE32).w,($FE20).w
    move_b_m(read8(SAVED_RING_AWARD_FLAGS), RING_AWARD_FLAGS);  charge(20);  // MOVE.B ($FE43).w,($FE1B).w
    tst_b(read8(SPECIAL_ENTRY_FLAG));               charge(12);  // TST.B ($FF97).w
    charge(10); if (!Z()) goto loc_02D274;                       // BNE.S loc_02D274
    clr_w_m(RINGS);                                 charge(16);  // CLR.W ($FE20).w
    clr_b_m(RING_AWARD_FLAGS);                      charge(16);  // CLR.B ($FE1B).w
loc_02D274:
    move_l_m(read32(SAVED_LEVEL_TIME), LEVEL_TIME); charge(28);  // MOVE.L ($FE34).w,($FE22).w
    move_b_m(59, LEVEL_TIME_FRAMES);                charge(16);  // MOVE.B #59,($FE25).w
    sub_b_m(1, LEVEL_TIME_SECONDS);                 charge(16);  // SUBQ.B #1,($FE24).w
    move_w_m(read16(SAVED_PLAYER_ART), PLAYER_1 + OBJ_ART_TILE);  charge(20);  // MOVE.W ($FE38).w,($B00A).w
    move_w_m(read16(SAVED_PLAYER_LAYER), PLAYER_1 + OBJ_TOP_SOLID_BIT);  charge(20);  // MOVE.W ($FE3A).w,($B046).w
    move_b_m(read8(SAVED_STATE_B), BOUNDS_EVENT_ROUTINE);  charge(20);  // MOVE.B ($FE46).w,($EE33).w
    move_w_m(read16(SAVED_CAMERA_MAX_Y), CAMERA_MAX_Y);  charge(20);  // MOVE.W ($FE44).w,($EE1A).w
    move_w_m(read16(SAVED_CAMERA_MAX_Y), CAMERA_MAX_Y_TARGET);  charge(20);  // MOVE.W ($FE44).w,($EE12).w
    move_w_m(read16(SAVED_CAMERA_X), CAMERA_X);     charge(20);  // MOVE.W ($FE3C).w,($EE78).w
    move_w_m(read16(SAVED_CAMERA_Y), CAMERA_Y);     charge(20);  // MOVE.W ($FE3E).w,($EE7C).w
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(8); if (Z()) goto loc_02D2C0;                         // BEQ.S loc_02D2C0
    move_w_m(read16(SAVED_WATER_LEVEL), WATER_LEVEL_MEAN);  charge(20);  // MOVE.W ($FE40).w,($F648).w
    move_b_m(read8(SAVED_STATE_A), WATER_PALETTE_FIRST);  charge(20);  // MOVE.B ($FE42).w,($F64E).w
loc_02D2C0:
    RTS();                                                       // RTS
loc_02D2C2:
    clr_b_m(SPECIAL_RETURN_FLAG);                   charge(16);  // CLR.B ($FE48).w
    move_w_m(read16(RETURN_ZONE_ACT), ZONE_ACT);    charge(20);  // MOVE.W ($FE4A).w,($FE10).w
    move_w_m(read16(RETURN_APPARENT_ZONE_ACT), APPARENT_ZONE_ACT);  charge(20);  // MOVE.W ($FF9C).w,($EE4E).w
    move_w_m(read16(SAVED_P2_X), PLAYER_1 + OBJ_X); charge(20);  // MOVE.W ($FE4C).w,($B010).w
    move_w_m(read16(SAVED_P2_Y), PLAYER_1 + OBJ_Y); charge(20);  // MOVE.W ($FE4E).w,($B014).w
    move_w_m(read16(RETURN_RINGS), RINGS);          charge(20);  // MOVE.W ($FE50).w,($FE20).w
    move_b_m(read8(RETURN_RING_AWARD_FLAGS), RING_AWARD_FLAGS);  charge(20);  // MOVE.B ($FE61).w,($FE1B).w
    move_l_m(read32(RETURN_LEVEL_TIME), LEVEL_TIME);  charge(28);  // MOVE.L ($FE52).w,($FE22).w
    move_b_m(59, LEVEL_TIME_FRAMES);                charge(16);  // MOVE.B #59,($FE25).w
    sub_b_m(1, LEVEL_TIME_SECONDS);                 charge(16);  // SUBQ.B #1,($FE24).w
    move_w_m(read16(SAVED_P2_ART), PLAYER_1 + OBJ_ART_TILE);  charge(20);  // MOVE.W ($FE56).w,($B00A).w
    move_w_m(read16(SAVED_P2_LAYER), PLAYER_1 + OBJ_TOP_SOLID_BIT);  charge(20);  // MOVE.W ($FE58).w,($B046).w
    move_b_m(read8(RETURN_BOUNDS_ROUTINE), BOUNDS_EVENT_ROUTINE);  charge(20);  // MOVE.B ($FE64).w,($EE33).w
    move_w_m(read16(RETURN_CAMERA_MAX_Y), CAMERA_MAX_Y);  charge(20);  // MOVE.W ($FE62).w,($EE1A).w
    move_w_m(read16(RETURN_CAMERA_MAX_Y), CAMERA_MAX_Y_TARGET);  charge(20);  // MOVE.W ($FE62).w,($EE12).w
    move_w_m(read16(RETURN_CAMERA_X), CAMERA_X);    charge(20);  // MOVE.W ($FE5A).w,($EE78).w
    move_w_m(read16(RETURN_CAMERA_Y), CAMERA_Y);    charge(20);  // MOVE.W ($FE5C).w,($EE7C).w
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(8); if (Z()) goto loc_02D336;                         // BEQ.S loc_02D336
    move_w_m(read16(RETURN_WATER_LEVEL), WATER_LEVEL_MEAN);  charge(20);  // MOVE.W ($FE5E).w,($F648).w
    move_b_m(read8(RETURN_WATER_PALETTE), WATER_PALETTE_FIRST);  charge(20);  // MOVE.B ($FE60).w,($F64E).w
loc_02D336:
    RTS();                                                       // RTS
}

// Checkpoint post passed: subtype and position into the restart record, then the rest.
uint32_t func_02D164(uint32_t) { return level_state(0x02D164); }
// Save the restart record (the caller has set checkpoint_state and the position).
uint32_t func_02D176(uint32_t) { return level_state(0x02D176); }
// Save the area return record at the object in A0.
uint32_t func_02D1CC(uint32_t) { return level_state(0x02D1CC); }
// Restore one of the records at a level start.
uint32_t func_02D234(uint32_t) { return level_state(0x02D234); }
uint32_t func_02D274(uint32_t) { return level_state(0x02D274); }
uint32_t func_02D2C0(uint32_t) { return level_state(0x02D2C0); }
uint32_t func_02D2C2(uint32_t) { return level_state(0x02D2C2); }
uint32_t func_02D336(uint32_t) { return level_state(0x02D336); }
