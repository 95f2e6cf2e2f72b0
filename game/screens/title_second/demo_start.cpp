// The second title screen's demo start: the next demo of the cycle 3, 4, 5, 6, its zone
// from the demo table (a negative entry is a grid-map stage demo), the restart point of
// zone 7's demo, fresh counters; then back to the main loop with the demo's game mode.
#include "game/common_objects/ram.h"
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/screens/ram.h"
#include "game/screens/title_second/ram.h"
#include "runtime/translated.h"

static uint32_t second_title_demo(uint32_t entry) {
    switch (entry) {
    case 0x00547E: goto loc_00547E;
    case 0x0054AE: goto loc_0054AE;
    case 0x0054E0: goto loc_0054E0;
    case 0x0054EA: goto loc_0054EA;
    case 0x0054F0: goto loc_0054F0;
    }
loc_00546C:
    moveq(0xE1, D0);                                charge(4);   // MOVEQ #-31,D0
    JSR(0x005472, func_001380, 18);                              // JSR ($1380).w
    move_w(read16(DEMO_COUNTER), D0);               charge(12);  // MOVE.W ($FFD2).w,D0
    cmp_w(3, D0);                                   charge(8);   // CMPI.W #3,D0
    charge(10); if (!C()) goto loc_00547E;                       // BCC.S loc_00547E
    moveq(3, D0);                                   charge(4);   // MOVEQ #3,D0
loc_00547E:
    move_w_m(D0, DEMO_COUNTER);                     charge(12);  // MOVE.W D0,($FFD2).w
    move_w_m(D0, DEMO_INDEX);                       charge(12);  // MOVE.W D0,($EF7A).w
    and_w(7, D0);                                   charge(8);   // ANDI.W #7,D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    movea_l(abs_w(DEMO_ZONE_TABLE), A1);            charge(8);   // LEA ($4344).w,A1
    move_w(read16(A1 + sext_w(D0)), D0);            charge(14);  // MOVE.W 0(A1,D0.W),D0
    move_w_m(D0, ZONE_ACT);                         charge(12);  // MOVE.W D0,($FE10).w
    move_w_m(D0, APPARENT_ZONE_ACT);                charge(12);  // MOVE.W D0,($EE4E).w
    move_w_m(D0, SAVED_ZONE_ACT);                   charge(12);  // MOVE.W D0,($FE2C).w
    move_w(read16(DEMO_COUNTER), D1);               charge(12);  // MOVE.W ($FFD2).w,D1
    add_w(1, D1);                                   charge(4);   // ADDQ.W #1,D1
    cmp_w(7, D1);                                   charge(8);   // CMPI.W #7,D1
    charge(8); if (C()) goto loc_0054AE;                         // BCS.S loc_0054AE
    moveq(3, D1);                                   charge(4);   // MOVEQ #3,D1
loc_0054AE:
    move_w_m(D1, DEMO_COUNTER);                     charge(12);  // MOVE.W D1,($FFD2).w
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(10); if (!N()) goto loc_0054E0;                       // BPL.S loc_0054E0
    // A grid-map stage demo.
    move_b_m(0x34, GAME_MODE);                      charge(16);  // MOVE.B #$34,($F600).w
    move_b_m(1, MODE34_ENTRY);                      charge(16);  // MOVE.B #1,($FE16).w
    move_b_m(1, SPECIAL_MODE_FLAG);                 charge(16);  // MOVE.B #1,($FFBB).w
    move_b_m(7, ZONE_ACT);                          charge(16);  // MOVE.B #7,($FE10).w
    clr_w_m(PROGRESS_COUNT);                        charge(16);  // CLR.W ($FFB0).w
    clr_l_m(ITEM_STATES);                           charge(24);  // CLR.L ($FFB2).w
    clr_w_m(ITEM_STATES + 4);                       charge(16);  // CLR.W ($FFB6).w
    clr_b_m(ITEM_STATES + 6);                       charge(16);  // CLR.B ($FFB8).w
    charge(10); goto loc_0054F0;                                 // BRA.S loc_0054F0
loc_0054E0:
    cmp_w(0x0700, D0);                              charge(8);   // CMPI.W #$700,D0
    charge(10); if (!Z()) goto loc_0054EA;                       // BNE.S loc_0054EA
    BSR(0x0054EA, func_00552E, 18);                              // BSR.W $00552E
loc_0054EA:
    move_b_m(0x08, GAME_MODE);                      charge(16);  // MOVE.B #8,($F600).w
loc_0054F0:
    move_w_m(1, DEMO_NUMBER);                       charge(16);  // MOVE.W #1,($FFD0).w
    move_b_m(3, LIVES);                             charge(16);  // MOVE.B #3,($FE12).w
    move_b_m(3, P2_LIVES);                          charge(16);  // MOVE.B #3,($FEC6).w
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w_m(D0, RINGS);                            charge(12);  // MOVE.W D0,($FE20).w
    move_l_m(D0, LEVEL_TIME);                       charge(16);  // MOVE.L D0,($FE22).w
    move_l_m(D0, SCORE);                            charge(16);  // MOVE.L D0,($FE26).w
    move_w_m(D0, P2_RINGS);                         charge(12);  // MOVE.W D0,($FED0).w
    move_l_m(D0, P2_LEVEL_TIME);                    charge(16);  // MOVE.L D0,($FED2).w
    move_l_m(D0, P2_SCORE);                         charge(16);  // MOVE.L D0,($FED6).w
    move_l_m(5000, NEXT_EXTRA_LIFE_SCORE);          charge(24);  // MOVE.L #5000,($FFC0).w
    move_l_m(5000, P2_NEXT_EXTRA_LIFE_SCORE);       charge(24);  // MOVE.L #5000,($FFC4).w
    RTS();                                                       // RTS
}
uint32_t func_00546C(uint32_t) { return second_title_demo(0x00546C); }
uint32_t func_00547E(uint32_t) { return second_title_demo(0x00547E); }
uint32_t func_0054AE(uint32_t) { return second_title_demo(0x0054AE); }
uint32_t func_0054E0(uint32_t) { return second_title_demo(0x0054E0); }
uint32_t func_0054EA(uint32_t) { return second_title_demo(0x0054EA); }
uint32_t func_0054F0(uint32_t) { return second_title_demo(0x0054F0); }

// Restart point of the demo in zone 7, act 0 (D0 = 0x0700): the record the level start
// takes its start position, camera and water from.
uint32_t func_00552E(uint32_t) {
    move_w_m(0x06F4, SAVED_PLAYER_X);               charge(16);  // MOVE.W #$6F4,($FE2E).w
    move_w_m(0x09EC, SAVED_PLAYER_Y);               charge(16);  // MOVE.W #$9EC,($FE30).w
    move_b_m(1, CHECKPOINT_STATE);                  charge(16);  // MOVE.B #1,($FE2A).w
    move_b_m(1, SAVED_CHECKPOINT_STATE);            charge(16);  // MOVE.B #1,($FE2B).w
    move_w_m(D0, SAVED_ZONE_ACT);                   charge(12);  // MOVE.W D0,($FE2C).w
    move_w_m(D0, SAVED_BG_STATE);                   charge(12);  // MOVE.W D0,($FF9A).w
    move_w_m(0x0680, SAVED_PLAYER_ART);             charge(16);  // MOVE.W #$680,($FE38).w
    move_w_m(0x0C0D, SAVED_PLAYER_LAYER);           charge(16);  // MOVE.W #$C0D,($FE3A).w
    clr_w_m(SAVED_RINGS);                           charge(16);  // CLR.W ($FE32).w
    clr_b_m(SAVED_RING_AWARD_FLAGS);                charge(16);  // CLR.B ($FE43).w
    clr_l_m(SAVED_LEVEL_TIME);                      charge(24);  // CLR.L ($FE34).w
    clr_b_m(SAVED_STATE_B);                         charge(16);  // CLR.B ($FE46).w
    move_w_m(0x0AA0, SAVED_CAMERA_MAX_Y);           charge(16);  // MOVE.W #$AA0,($FE44).w
    move_w_m(0x0680, SAVED_CAMERA_X);               charge(16);  // MOVE.W #$680,($FE3C).w
    move_w_m(0x098C, SAVED_CAMERA_Y);               charge(16);  // MOVE.W #$98C,($FE3E).w
    move_w_m(0x1000, SAVED_WATER_LEVEL);            charge(16);  // MOVE.W #$1000,($FE40).w
    clr_b_m(SAVED_STATE_A);                         charge(16);  // CLR.B ($FE42).w
    RTS();                                                       // RTS
}
