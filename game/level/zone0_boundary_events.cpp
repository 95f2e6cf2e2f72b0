// Camera-boundary events of zone 0's two acts, the largest of the per-act state machines
// (dispatch and easing in boundary_events.cpp).
#include "game/level/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t WORKING_COLOUR = PALETTE + 0x5E;           // line 2, colour 15
static constexpr uint32_t FADE_TARGET_COLOUR = PALETTE_TARGET + 0x5E;
static constexpr uint32_t LINE3_COLOURS = PALETTE + 0x70;             // line 3, colours 8 to 11
static constexpr uint32_t MODE3_COLOURS = 0x04FAE4;                   // ROM: four colour words

// Act 0. The zone palette cycle is held until camera x 0x1000; from there the left limit
// follows the camera (it cannot scroll back). At 0x1308 the level art changes in place;
// at 0x1400 a restart point is saved; the bottom limit then follows bottom_bound_x_list
// and the colour of line 2 changes on the way; at 0x2D80 the boss art is queued, and at
// 0x2E00 the art for the change to act 1.
//
// Pieces: 0x01C456 dispatcher (state table 0x01C464); state 0 0x01C46E, 0x01C4A6,
// 0x01C4C4 (return 0x01C4CE); state 2 0x01C4D0, 0x01C522 (return 0x01C54E); state 4
// 0x01C550, 0x01C578, 0x01C586, 0x01C594, 0x01C5AE (return 0x01C5C4); state 6 0x01C5C6
// (return 0x01C600); state 8 0x01C602. The bottom-limit list follows at 0x01C60A.
static uint32_t zone0_act0_events(uint32_t entry) {
    switch (entry) {
    case 0x01C46E: goto loc_01C46E;
    case 0x01C4A6: goto loc_01C4A6;
    case 0x01C4C4: goto loc_01C4C4;
    case 0x01C4CE: goto loc_01C4CE;
    case 0x01C4D0: goto loc_01C4D0;
    case 0x01C522: goto loc_01C522;
    case 0x01C54E: goto loc_01C54E;
    case 0x01C550: goto loc_01C550;
    case 0x01C578: goto loc_01C578;
    case 0x01C586: goto loc_01C586;
    case 0x01C594: goto loc_01C594;
    case 0x01C5AE: goto loc_01C5AE;
    case 0x01C5C4: goto loc_01C5C4;
    case 0x01C5C6: goto loc_01C5C6;
    case 0x01C600: goto loc_01C600;
    case 0x01C602: goto loc_01C602;
    }
loc_01C456:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(BOUNDS_EVENT_ROUTINE), D0);        charge(12);  // MOVE.B ($EE33).w,D0
    move_w(read16(0x01C464 + sext_w(D0)), D0);      charge(14);  // MOVE.W $1C464(PC,D0.W),D0
    charge(14); JMP(0x01C464 + sext_w(D0));                      // JMP $1C464(PC,D0.W)
loc_01C46E:
    move_b_m(1, PALETTE_CYCLE_HOLD);                charge(16);  // MOVE.B #1,($F72E).w
    cmp_w(0x1000, read16(CAMERA_X));                charge(16);  // CMPI.W #$1000,($EE78).w
    charge(8); if (C()) goto loc_01C4CE;                         // BCS.S loc_01C4CE
    clr_b_m(PALETTE_CYCLE_HOLD);                    charge(16);  // CLR.B ($F72E).w
    move_w_m(read16(CAMERA_X), CAMERA_MIN_X);       charge(20);  // MOVE.W ($EE78).w,($EE14).w
    cmp_w(0x1308, read16(CAMERA_X));                charge(16);  // CMPI.W #$1308,($EE78).w
    charge(8); if (C()) goto loc_01C4CE;                         // BCS.S loc_01C4CE
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(10); if (!Z()) goto loc_01C4A6;                       // BNE.S loc_01C4A6
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!C()) goto loc_01C4A6;                       // BCC.S loc_01C4A6
    move_w(11, D0);                                 charge(8);   // MOVE.W #11,D0
    JSR(0x01C4A6, func_0016FA, 20);                              // JSR ($0016FA).l
loc_01C4A6:
    moveq(42, D0);                                  charge(4);   // MOVEQ #42,D0
    JSR(0x01C4AE, func_003DDA, 20);                              // JSR ($003DDA).l
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_01C4C4;                       // BNE.S loc_01C4C4
    movea_l(MODE3_COLOURS, A1);                     charge(12);  // LEA ($04FAE4).l,A1
    movea_w(LINE3_COLOURS, A2);                     charge(8);   // LEA ($FC70).w,A2
    move_l_m(read32(pi_l(A1)), pi_l(A2));           charge(20);  // MOVE.L (A1)+,(A2)+
    move_l_m(read32(pi_l(A1)), pi_l(A2));           charge(20);  // MOVE.L (A1)+,(A2)+
loc_01C4C4:
    move_w_m(2, PARTNER_AI_ROUTINE);                charge(16);  // MOVE.W #2,($F708).w
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C4CE:
    RTS();                                                       // RTS
loc_01C4D0:
    move_w_m(0x1308, CAMERA_MIN_X);                 charge(16);  // MOVE.W #$1308,($EE14).w
    cmp_w(0x1400, read16(CAMERA_X));                charge(16);  // CMPI.W #$1400,($EE78).w
    charge(8); if (C()) goto loc_01C54E;                         // BCS.S loc_01C54E
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(10); if (!Z()) goto loc_01C522;                       // BNE.S loc_01C522
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!C()) goto loc_01C522;                       // BCC.S loc_01C522
    movea_l(0x3A458A, A1);                          charge(12);  // LEA ($3A458A).l,A1
    movea_w(BLOCK_TABLE + 0x268, A2);               charge(8);   // LEA ($9268).w,A2
    JSR(0x01C4FC, func_001BD8, 20);                              // JSR ($001BD8).l
    movea_l(0x3A944E, A1);                          charge(12);  // LEA ($3A944E).l,A1
    move_w(0x17C0, D2);                             charge(8);   // MOVE.W #$17C0,D2
    JSR(0x01C50C, func_001AD2, 20);                              // JSR ($001AD2).l
    scc_m(true, EVENT_TRIGGER_B);                   charge(16);  // ST ($EEC6).w
    move_w_m(0x0500, OBJECT_SCRIPT_STATE);          charge(16);  // MOVE.W #$500,($F7F0).w
    move_w_m(0x0500, OBJECT_SCRIPT_STATE + 2);      charge(16);  // MOVE.W #$500,($F7F2).w
    move_w_m(0x0500, OBJECT_SCRIPT_STATE + 4);      charge(16);  // MOVE.W #$500,($F7F4).w
loc_01C522:
    // The restart point.
    move_b_m(1, CHECKPOINT_STATE);                  charge(16);  // MOVE.B #1,($FE2A).w
    move_w_m(0x13A0, SAVED_PLAYER_X);               charge(16);  // MOVE.W #$13A0,($FE2E).w
    move_w_m(0x041A, SAVED_PLAYER_Y);               charge(16);  // MOVE.W #$41A,($FE30).w
    JSR(0x01C53A, func_02D176, 20);                              // JSR ($02D176).l
    move_l_m(0, SAVED_LEVEL_TIME);                  charge(24);  // MOVE.L #0,($FE34).w
    moveq(8, D0);                                   charge(4);   // MOVEQ #8,D0
    JSR(0x01C54A, func_0016FA, 20);                              // JSR ($0016FA).l
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C54E:
    RTS();                                                       // RTS
loc_01C550:
    movea_l(BOTTOM_BOUND_X_LIST, A1);               charge(12);  // LEA ($01C60A).l,A1
    JSR(0x01C55A, func_01CAAE, 18);                              // BSR.W $01CAAE
    clr_w_m(CAMERA_MIN_Y);                          charge(16);  // CLR.W ($EE18).w
    move_w_m(0x020E, FADE_TARGET_COLOUR);           charge(16);  // MOVE.W #$20E,($FCDE).w
    btst_m(7, GAME_MODE);                           charge(16);  // BTST #7,($F600).w
    charge(10); if (!Z()) goto loc_01C578;                       // BNE.S loc_01C578
    tst_w(read16(FADE_STEPS_LEFT));                 charge(12);  // TST.W ($EE50).w
    charge(10); if (!Z()) goto loc_01C578;                       // BNE.S loc_01C578
    move_w_m(0x020E, WORKING_COLOUR);               charge(16);  // MOVE.W #$20E,($FC5E).w
loc_01C578:
    cmp_w(0x2B00, read16(CAMERA_X));                charge(16);  // CMPI.W #$2B00,($EE78).w
    charge(8); if (C()) goto loc_01C586;                         // BCS.S loc_01C586
    move_w_m(0x0004, WORKING_COLOUR);               charge(16);  // MOVE.W #4,($FC5E).w
loc_01C586:
    cmp_w(0x2C00, read16(CAMERA_X));                charge(16);  // CMPI.W #$2C00,($EE78).w
    charge(8); if (C()) goto loc_01C594;                         // BCS.S loc_01C594
    move_w_m(0x02E0, CAMERA_MIN_Y);                 charge(16);  // MOVE.W #$2E0,($EE18).w
loc_01C594:
    cmp_w(0x2D80, read16(CAMERA_X));                charge(16);  // CMPI.W #$2D80,($EE78).w
    charge(8); if (C()) goto loc_01C5C4;                         // BCS.S loc_01C5C4
    move_w(0x0C02, D0);                             charge(8);   // MOVE.W #$C02,D0
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_01C5AE;                       // BNE.S loc_01C5AE
    move_w(read16(MODE3_COLOURS + 6), D0);          charge(16);  // MOVE.W ($04FAEA).l,D0
loc_01C5AE:
    move_w_m(D0, WORKING_COLOUR);                   charge(12);  // MOVE.W D0,($FC5E).w
    move_w_m(0x2D80, CAMERA_MIN_X);                 charge(16);  // MOVE.W #$2D80,($EE14).w
    moveq(90, D0);                                  charge(4);   // MOVEQ #90,D0
    JSR(0x01C5C0, func_0016FA, 20);                              // JSR ($0016FA).l
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C5C4:
    RTS();                                                       // RTS
loc_01C5C6:
    movea_l(BOTTOM_BOUND_X_LIST, A1);               charge(12);  // LEA ($01C60A).l,A1
    JSR(0x01C5D0, func_01CAAE, 18);                              // BSR.W $01CAAE
    move_w_m(read16(CAMERA_X), CAMERA_MIN_X);       charge(20);  // MOVE.W ($EE78).w,($EE14).w
    cmp_w(0x2E00, read16(CAMERA_X));                charge(16);  // CMPI.W #$2E00,($EE78).w
    charge(8); if (C()) goto loc_01C600;                         // BCS.S loc_01C600
    tst_b(read8(MODULE_ART_STATE));                 charge(12);  // TST.B ($FF60).w
    charge(10); if (!Z()) goto loc_01C600;                       // BNE.S loc_01C600
    movea_l(0x3AF5D0, A1);                          charge(12);  // LEA ($3AF5D0).l,A1
    move_w(0xA000, D2);                             charge(8);   // MOVE.W #$A000,D2
    JSR(0x01C5F4, func_001AD2, 20);                              // JSR ($001AD2).l
    moveq(12, D0);                                  charge(4);   // MOVEQ #12,D0
    JSR(0x01C5FC, func_0016FA, 20);                              // JSR ($0016FA).l
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C600:
    RTS();                                                       // RTS
loc_01C602:
    move_w_m(read16(CAMERA_X), CAMERA_MIN_X);       charge(20);  // MOVE.W ($EE78).w,($EE14).w
    RTS();                                                       // RTS
}
uint32_t func_01C456(uint32_t) { return zone0_act0_events(0x01C456); }
uint32_t func_01C46E(uint32_t) { return zone0_act0_events(0x01C46E); }
uint32_t func_01C4A6(uint32_t) { return zone0_act0_events(0x01C4A6); }
uint32_t func_01C4C4(uint32_t) { return zone0_act0_events(0x01C4C4); }
uint32_t func_01C4CE(uint32_t) { return zone0_act0_events(0x01C4CE); }
uint32_t func_01C4D0(uint32_t) { return zone0_act0_events(0x01C4D0); }
uint32_t func_01C522(uint32_t) { return zone0_act0_events(0x01C522); }
uint32_t func_01C54E(uint32_t) { return zone0_act0_events(0x01C54E); }
uint32_t func_01C550(uint32_t) { return zone0_act0_events(0x01C550); }
uint32_t func_01C578(uint32_t) { return zone0_act0_events(0x01C578); }
uint32_t func_01C586(uint32_t) { return zone0_act0_events(0x01C586); }
uint32_t func_01C594(uint32_t) { return zone0_act0_events(0x01C594); }
uint32_t func_01C5AE(uint32_t) { return zone0_act0_events(0x01C5AE); }
uint32_t func_01C5C4(uint32_t) { return zone0_act0_events(0x01C5C4); }
uint32_t func_01C5C6(uint32_t) { return zone0_act0_events(0x01C5C6); }
uint32_t func_01C600(uint32_t) { return zone0_act0_events(0x01C600); }
uint32_t func_01C602(uint32_t) { return zone0_act0_events(0x01C602); }

// Act 1. Main path (states 2 to 16): the bottom limit at 0x2E0, the boss near the start
// (skipped when apparent_zone_act is 0x0001), the limits of the middle, an art swap at
// 0x3C00 and the camera's height fixed for the act's end. Player mode 3 takes its own path
// (states 18 to 28): other positions, a water level target, a shorter end.
//
// Pieces: 0x01C622 dispatcher (state table 0x01C630); state 0 0x01C64E, 0x01C660; state 2
// 0x01C664 (return 0x01C68E); state 4 0x01C690, 0x01C6A0, 0x01C6D6 (return 0x01C6DA);
// state 6 0x01C6DC (0x01C6F4); state 8 0x01C6F6 (0x01C744); state 10 0x01C746 (0x01C75E);
// state 12 0x01C760 (0x01C778); state 14 0x01C77A (0x01C78A); state 18 0x01C78C
// (0x01C7B6); state 20 0x01C7B8, 0x01C7C8, 0x01C7FE (0x01C808); state 22 0x01C80A
// (0x01C81C); state 24 0x01C81E (0x01C868); state 26 0x01C86A (0x01C87C).
static uint32_t zone0_act1_events(uint32_t entry) {
    switch (entry) {
    case 0x01C64E: goto loc_01C64E;
    case 0x01C660: goto loc_01C660;
    case 0x01C664: goto loc_01C664;
    case 0x01C68E: goto loc_01C68E;
    case 0x01C690: goto loc_01C690;
    case 0x01C6A0: goto loc_01C6A0;
    case 0x01C6D6: goto loc_01C6D6;
    case 0x01C6DA: goto loc_01C6DA;
    case 0x01C6DC: goto loc_01C6DC;
    case 0x01C6F4: goto loc_01C6F4;
    case 0x01C6F6: goto loc_01C6F6;
    case 0x01C744: goto loc_01C744;
    case 0x01C746: goto loc_01C746;
    case 0x01C75E: goto loc_01C75E;
    case 0x01C760: goto loc_01C760;
    case 0x01C778: goto loc_01C778;
    case 0x01C77A: goto loc_01C77A;
    case 0x01C78A: goto loc_01C78A;
    case 0x01C78C: goto loc_01C78C;
    case 0x01C7B6: goto loc_01C7B6;
    case 0x01C7B8: goto loc_01C7B8;
    case 0x01C7C8: goto loc_01C7C8;
    case 0x01C7FE: goto loc_01C7FE;
    case 0x01C808: goto loc_01C808;
    case 0x01C80A: goto loc_01C80A;
    case 0x01C81C: goto loc_01C81C;
    case 0x01C81E: goto loc_01C81E;
    case 0x01C868: goto loc_01C868;
    case 0x01C86A: goto loc_01C86A;
    case 0x01C87C: goto loc_01C87C;
    }
loc_01C622:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(BOUNDS_EVENT_ROUTINE), D0);        charge(12);  // MOVE.B ($EE33).w,D0
    move_w(read16(0x01C630 + sext_w(D0)), D0);      charge(14);  // MOVE.W $1C630(PC,D0.W),D0
    charge(14); JMP(0x01C630 + sext_w(D0));                      // JMP $1C630(PC,D0.W)
loc_01C64E:
    // The path is chosen and its first state runs in the same frame.
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_01C660;                       // BNE.S loc_01C660
    move_b_m(18, BOUNDS_EVENT_ROUTINE);             charge(16);  // MOVE.B #18,($EE33).w
    charge(10); goto loc_01C78C;                                 // BRA.W loc_01C78C
loc_01C660:
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C664:
    cmp_w(0x02E0, read16(CAMERA_X));                charge(16);  // CMPI.W #$2E0,($EE78).w
    charge(8); if (C()) goto loc_01C68E;                         // BCS.S loc_01C68E
    move_w_m(0x0590, CAMERA_MAX_Y);                 charge(16);  // MOVE.W #$590,($EE1A).w
    move_w_m(0x0590, CAMERA_MAX_Y_TARGET);          charge(16);  // MOVE.W #$590,($EE12).w
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
    cmp_w(0x0001, read16(APPARENT_ZONE_ACT));       charge(16);  // CMPI.W #1,($EE4E).w
    charge(10); if (!Z()) goto loc_01C68E;                       // BNE.S loc_01C68E
    move_w_m(0x0F50, CAMERA_MIN_X);                 charge(16);  // MOVE.W #$F50,($EE14).w
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C68E:
    RTS();                                                       // RTS
loc_01C690:
    move_w(0x0590, D0);                             charge(8);   // MOVE.W #$590,D0
    cmp_w(0x0ED0, read16(CAMERA_X));                charge(16);  // CMPI.W #$ED0,($EE78).w
    charge(8); if (C()) goto loc_01C6A0;                         // BCS.S loc_01C6A0
    move_w(0x02B8, D0);                             charge(8);   // MOVE.W #$2B8,D0
loc_01C6A0:
    move_w_m(D0, CAMERA_MAX_Y);                     charge(12);  // MOVE.W D0,($EE1A).w
    move_w_m(D0, CAMERA_MAX_Y_TARGET);              charge(12);  // MOVE.W D0,($EE12).w
    cmp_w(0x0F50, read16(CAMERA_X));                charge(16);  // CMPI.W #$F50,($EE78).w
    charge(8); if (C()) goto loc_01C6DA;                         // BCS.S loc_01C6DA
    move_w_m(0x0F50, CAMERA_MIN_X);                 charge(16);  // MOVE.W #$F50,($EE14).w
    tst_w(read16(EDIT_MODE));                       charge(12);  // TST.W ($FE08).w
    charge(10); if (!Z()) goto loc_01C6D6;                       // BNE.S loc_01C6D6
    JSR(0x01C6C2, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_01C6D6;                       // BNE.S loc_01C6D6
    move_l_m(0x068A24, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$68A24,(A1)
    move_w_m(0x11F0, A1 + OBJ_X);                   charge(16);  // MOVE.W #$11F0,$10(A1)
    move_w_m(0x0289, A1 + OBJ_Y);                   charge(16);  // MOVE.W #$289,$14(A1)
loc_01C6D6:
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C6DA:
    RTS();                                                       // RTS
loc_01C6DC:
    cmp_w(0x1500, read16(CAMERA_X));                charge(16);  // CMPI.W #$1500,($EE78).w
    charge(8); if (C()) goto loc_01C6F4;                         // BCS.S loc_01C6F4
    move_w_m(0x0630, CAMERA_MAX_Y);                 charge(16);  // MOVE.W #$630,($EE1A).w
    move_w_m(0x0630, CAMERA_MAX_Y_TARGET);          charge(16);  // MOVE.W #$630,($EE12).w
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C6F4:
    RTS();                                                       // RTS
loc_01C6F6:
    cmp_w(0x3C00, read16(CAMERA_X));                charge(16);  // CMPI.W #$3C00,($EE78).w
    charge(8); if (C()) goto loc_01C744;                         // BCS.S loc_01C744
    tst_b(read8(MODULE_ART_STATE));                 charge(12);  // TST.B ($FF60).w
    charge(10); if (!Z()) goto loc_01C744;                       // BNE.S loc_01C744
    movea_l(0x3B1372, A1);                          charge(12);  // LEA ($3B1372).l,A1
    movea_w(BLOCK_TABLE + 0xAB8, A2);               charge(8);   // LEA ($9AB8).w,A2
    JSR(0x01C714, func_001BD8, 20);                              // JSR ($001BD8).l
    movea_l(0x3B48C6, A1);                          charge(12);  // LEA ($3B48C6).l,A1
    move_w(0x3F80, D2);                             charge(8);   // MOVE.W #$3F80,D2
    JSR(0x01C724, func_001AD2, 20);                              // JSR ($001AD2).l
    movea_l(0x399CC4, A1);                          charge(12);  // LEA ($399CC4).l,A1
    move_w(0xA000, D2);                             charge(8);   // MOVE.W #$A000,D2
    JSR(0x01C734, func_001AD2, 20);                              // JSR ($001AD2).l
    moveq(48, D0);                                  charge(4);   // MOVEQ #48,D0
    JSR(0x01C73C, func_003DDA, 20);                              // JSR ($003DDA).l
    scc_m(true, EVENT_TRIGGER_B);                   charge(16);  // ST ($EEC6).w
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C744:
    RTS();                                                       // RTS
loc_01C746:
    cmp_w(0x3F00, read16(CAMERA_X));                charge(16);  // CMPI.W #$3F00,($EE78).w
    charge(8); if (C()) goto loc_01C75E;                         // BCS.S loc_01C75E
    move_w_m(0x015A, CAMERA_MIN_Y);                 charge(16);  // MOVE.W #$15A,($EE18).w
    move_w_m(0x015A, CAMERA_MIN_Y_TARGET);          charge(16);  // MOVE.W #$15A,($EE10).w
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C75E:
    RTS();                                                       // RTS
loc_01C760:
    cmp_w(0x4000, read16(CAMERA_X));                charge(16);  // CMPI.W #$4000,($EE78).w
    charge(8); if (C()) goto loc_01C778;                         // BCS.S loc_01C778
    move_w_m(0x015A, CAMERA_MAX_Y);                 charge(16);  // MOVE.W #$15A,($EE1A).w
    move_w_m(0x015A, CAMERA_MAX_Y_TARGET);          charge(16);  // MOVE.W #$15A,($EE12).w
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C778:
    RTS();                                                       // RTS
loc_01C77A:
    cmp_w(0x4160, read16(CAMERA_X));                charge(16);  // CMPI.W #$4160,($EE78).w
    charge(8); if (C()) goto loc_01C78A;                         // BCS.S loc_01C78A
    scc_m(true, EVENT_TRIGGER_A);                   charge(16);  // ST ($EEC4).w
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C78A:
    RTS();                                                       // RTS
loc_01C78C:
    cmp_w(0x02E0, read16(CAMERA_X));                charge(16);  // CMPI.W #$2E0,($EE78).w
    charge(8); if (C()) goto loc_01C7B6;                         // BCS.S loc_01C7B6
    move_w_m(0x0590, CAMERA_MAX_Y);                 charge(16);  // MOVE.W #$590,($EE1A).w
    move_w_m(0x0590, CAMERA_MAX_Y_TARGET);          charge(16);  // MOVE.W #$590,($EE12).w
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
    cmp_w(0x0001, read16(APPARENT_ZONE_ACT));       charge(16);  // CMPI.W #1,($EE4E).w
    charge(10); if (!Z()) goto loc_01C7B6;                       // BNE.S loc_01C7B6
    move_w_m(0x1040, CAMERA_MIN_X);                 charge(16);  // MOVE.W #$1040,($EE14).w
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C7B6:
    RTS();                                                       // RTS
loc_01C7B8:
    move_w(0x0590, D0);                             charge(8);   // MOVE.W #$590,D0
    cmp_w(0x0E80, read16(CAMERA_X));                charge(16);  // CMPI.W #$E80,($EE78).w
    charge(8); if (C()) goto loc_01C7C8;                         // BCS.S loc_01C7C8
    move_w(0x0450, D0);                             charge(8);   // MOVE.W #$450,D0
loc_01C7C8:
    move_w_m(D0, CAMERA_MAX_Y);                     charge(12);  // MOVE.W D0,($EE1A).w
    move_w_m(D0, CAMERA_MAX_Y_TARGET);              charge(12);  // MOVE.W D0,($EE12).w
    cmp_w(0x1040, read16(CAMERA_X));                charge(16);  // CMPI.W #$1040,($EE78).w
    charge(8); if (C()) goto loc_01C808;                         // BCS.S loc_01C808
    move_w_m(0x1040, CAMERA_MIN_X);                 charge(16);  // MOVE.W #$1040,($EE14).w
    tst_w(read16(EDIT_MODE));                       charge(12);  // TST.W ($FE08).w
    charge(10); if (!Z()) goto loc_01C7FE;                       // BNE.S loc_01C7FE
    JSR(0x01C7EA, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_01C7FE;                       // BNE.S loc_01C7FE
    move_l_m(0x068A24, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$68A24,(A1)
    move_w_m(0x11D0, A1 + OBJ_X);                   charge(16);  // MOVE.W #$11D0,$10(A1)
    move_w_m(0x0420, A1 + OBJ_Y);                   charge(16);  // MOVE.W #$420,$14(A1)
loc_01C7FE:
    move_w_m(0x0F80, WATER_LEVEL_TARGET);           charge(16);  // MOVE.W #$F80,($F64A).w
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C808:
    RTS();                                                       // RTS
loc_01C80A:
    cmp_w(0x11A0, read16(CAMERA_X));                charge(16);  // CMPI.W #$11A0,($EE78).w
    charge(8); if (C()) goto loc_01C81C;                         // BCS.S loc_01C81C
    move_w_m(0x0820, CAMERA_MAX_Y_TARGET);          charge(16);  // MOVE.W #$820,($EE12).w
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C81C:
    RTS();                                                       // RTS
loc_01C81E:
    cmp_w(0x3B80, read16(CAMERA_X));                charge(16);  // CMPI.W #$3B80,($EE78).w
    charge(8); if (C()) goto loc_01C868;                         // BCS.S loc_01C868
    tst_b(read8(MODULE_ART_STATE));                 charge(12);  // TST.B ($FF60).w
    charge(10); if (!Z()) goto loc_01C868;                       // BNE.S loc_01C868
    movea_l(0x3B1372, A1);                          charge(12);  // LEA ($3B1372).l,A1
    movea_w(BLOCK_TABLE + 0xAB8, A2);               charge(8);   // LEA ($9AB8).w,A2
    JSR(0x01C83C, func_001BD8, 20);                              // JSR ($001BD8).l
    movea_l(0x3B48C6, A1);                          charge(12);  // LEA ($3B48C6).l,A1
    move_w(0x3F80, D2);                             charge(8);   // MOVE.W #$3F80,D2
    JSR(0x01C84C, func_001AD2, 20);                              // JSR ($001AD2).l
    moveq(48, D0);                                  charge(4);   // MOVEQ #48,D0
    JSR(0x01C854, func_003DDA, 20);                              // JSR ($003DDA).l
    move_w_m(0x3B80, CAMERA_MIN_X);                 charge(16);  // MOVE.W #$3B80,($EE14).w
    move_w_m(0x05DA, CAMERA_MAX_Y_TARGET);          charge(16);  // MOVE.W #$5DA,($EE12).w
    scc_m(true, EVENT_TRIGGER_B);                   charge(16);  // ST ($EEC6).w
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C868:
    RTS();                                                       // RTS
loc_01C86A:
    cmp_w(0x3F80, read16(CAMERA_X));                charge(16);  // CMPI.W #$3F80,($EE78).w
    charge(8); if (C()) goto loc_01C87C;                         // BCS.S loc_01C87C
    move_w_m(0x3F80, CAMERA_MIN_X);                 charge(16);  // MOVE.W #$3F80,($EE14).w
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C87C:
    RTS();                                                       // RTS
}
uint32_t func_01C622(uint32_t) { return zone0_act1_events(0x01C622); }
uint32_t func_01C64E(uint32_t) { return zone0_act1_events(0x01C64E); }
uint32_t func_01C660(uint32_t) { return zone0_act1_events(0x01C660); }
uint32_t func_01C664(uint32_t) { return zone0_act1_events(0x01C664); }
uint32_t func_01C68E(uint32_t) { return zone0_act1_events(0x01C68E); }
uint32_t func_01C690(uint32_t) { return zone0_act1_events(0x01C690); }
uint32_t func_01C6A0(uint32_t) { return zone0_act1_events(0x01C6A0); }
uint32_t func_01C6D6(uint32_t) { return zone0_act1_events(0x01C6D6); }
uint32_t func_01C6DA(uint32_t) { return zone0_act1_events(0x01C6DA); }
uint32_t func_01C6DC(uint32_t) { return zone0_act1_events(0x01C6DC); }
uint32_t func_01C6F4(uint32_t) { return zone0_act1_events(0x01C6F4); }
uint32_t func_01C6F6(uint32_t) { return zone0_act1_events(0x01C6F6); }
uint32_t func_01C744(uint32_t) { return zone0_act1_events(0x01C744); }
uint32_t func_01C746(uint32_t) { return zone0_act1_events(0x01C746); }
uint32_t func_01C75E(uint32_t) { return zone0_act1_events(0x01C75E); }
uint32_t func_01C760(uint32_t) { return zone0_act1_events(0x01C760); }
uint32_t func_01C778(uint32_t) { return zone0_act1_events(0x01C778); }
uint32_t func_01C77A(uint32_t) { return zone0_act1_events(0x01C77A); }
uint32_t func_01C78A(uint32_t) { return zone0_act1_events(0x01C78A); }
uint32_t func_01C78C(uint32_t) { return zone0_act1_events(0x01C78C); }
uint32_t func_01C7B6(uint32_t) { return zone0_act1_events(0x01C7B6); }
uint32_t func_01C7B8(uint32_t) { return zone0_act1_events(0x01C7B8); }
uint32_t func_01C7C8(uint32_t) { return zone0_act1_events(0x01C7C8); }
uint32_t func_01C7FE(uint32_t) { return zone0_act1_events(0x01C7FE); }
uint32_t func_01C808(uint32_t) { return zone0_act1_events(0x01C808); }
uint32_t func_01C80A(uint32_t) { return zone0_act1_events(0x01C80A); }
uint32_t func_01C81C(uint32_t) { return zone0_act1_events(0x01C81C); }
uint32_t func_01C81E(uint32_t) { return zone0_act1_events(0x01C81E); }
uint32_t func_01C868(uint32_t) { return zone0_act1_events(0x01C868); }
uint32_t func_01C86A(uint32_t) { return zone0_act1_events(0x01C86A); }
uint32_t func_01C87C(uint32_t) { return zone0_act1_events(0x01C87C); }
