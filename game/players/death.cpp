// The states after a fatal hit or a drowning: the dead body falls off the screen and the
// outcome is decided (a competition respawn, the partner's return, a life lost and the level
// restarted after a count-down, or the end of the game with its texts); the drowned body
// sinks; after a restart the player waits for the camera to come to rest.
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Routine 6, death: the edit-mode key, then the death check, the fall with gravity 0x38,
// the partner history, animation and art, and the display.
static uint32_t death_state(uint32_t entry) {
    switch (entry) {
    case 0x0123AA: goto loc_0123AA;
    }
loc_012390:
    tst_w(read16(EDIT_MODE_ENABLE));                charge(12);  // TST.W ($FFDA).w
    charge(8); if (Z()) goto loc_0123AA;                         // BEQ.S loc_0123AA
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(8); if (Z()) goto loc_0123AA;                         // BEQ.S loc_0123AA
    move_w_m(1, EDIT_MODE);                         charge(16);  // MOVE.W #1,($FE08).w
    clr_b_m(CONTROL_LOCK_P1);                       charge(16);  // CLR.B ($F7CA).w
    RTS();                                                       // RTS
loc_0123AA:
    BSR(0x0123AE, func_0123C2, 18);                              // BSR.W $0123C2
    JSR(0x0123B4, func_01AB6C, 20);                              // JSR ($01AB6C).l
    BSR(0x0123B8, func_010D66, 18);                              // BSR.W $010D66
    BSR(0x0123BC, func_0125E0, 18);                              // BSR.W $0125E0
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_012390(uint32_t) { return death_state(0x012390); }
uint32_t func_0123AA(uint32_t) { return death_state(0x0123AA); }

// The death check, shared by the three characters' death states: hold the dead player's
// camera, and once the body has left the screen (0x100 below camera_y, 0x90 in split screen,
// 0x10 above it under reversed gravity) respawn it in the competition, bring the partner
// back, or take a life: the count-down of 60 frames restarts the level while lives remain
// and the time did not run out; else the game-over (frames 0 and 1) or time-over texts
// (frames 2 and 3) take over with their music and art.
static uint32_t death_check(uint32_t entry) {
    switch (entry) {
    case 0x0123D4: goto loc_0123D4;
    case 0x0123DE: goto loc_0123DE;
    case 0x0123FA: goto loc_0123FA;
    case 0x012408: goto loc_012408;
    case 0x012410: goto loc_012410;
    case 0x012432: goto loc_012432;
    case 0x012478: goto loc_012478;
    case 0x012498: goto loc_012498;
    case 0x0124C6: goto loc_0124C6;
    case 0x0124C8: goto loc_0124C8;
    case 0x012502: goto loc_012502;
    case 0x01252A: goto loc_01252A;
    }
loc_0123C2:
    cmpa_w(0xB000, A0);                             charge(10);   // CMPA.W #$B000,A0
    charge(10); if (!Z()) goto loc_0123D4;                       // BNE.S loc_0123D4
    move_b_m(1, CAMERA_X_LOCKED);                   charge(16);  // MOVE.B #1,($EE0A).w
    move_w(read16(CAMERA_Y), D1);                   charge(12);  // MOVE.W ($EE7C).w,D1
    charge(10); goto loc_0123DE;                                 // BRA.S loc_0123DE
loc_0123D4:
    move_b_m(1, CAMERA_Y_LOCKED);                   charge(16);  // MOVE.B #1,($EE0B).w
    move_w(read16(CAMERA_Y), D1);                   charge(12);  // MOVE.W ($EE7C).w,D1
loc_0123DE:
    move_b_m(0, A0 + OBJ_SPIN_CHARGE_FLAG);         charge(16);  // MOVE.B #0,$3D(A0)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_0123FA;                         // BEQ.S loc_0123FA
    sub_w(0x0010, D1);                              charge(8);   // SUBI.W #$10,D1
    cmp_w(read16(A0 + OBJ_Y), D1);                  charge(12);  // CMP.W $14(A0),D1
    charge(12); if (cc_lt()) goto loc_0124C6;                    // BLT.W loc_0124C6
    charge(10); goto loc_012410;                                 // BRA.W loc_012410
loc_0123FA:
    add_w(0x0100, D1);                              charge(8);   // ADDI.W #$100,D1
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(8); if (Z()) goto loc_012408;                         // BEQ.S loc_012408
    sub_w(0x0070, D1);                              charge(8);   // SUBI.W #$70,D1
loc_012408:
    cmp_w(read16(A0 + OBJ_Y), D1);                  charge(12);  // CMP.W $14(A0),D1
    charge(10); if (cc_ge()) goto loc_0124C6;                    // BGE.W loc_0124C6
loc_012410:
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto loc_0124C8;                       // BNE.W loc_0124C8
    cmp_b(1, read8(A0 + OBJ_CHAR_ID));              charge(16);  // CMPI.B #1,$38(A0)
    charge(10); if (!Z()) goto loc_012432;                       // BNE.S loc_012432
    cmp_w(0x0002, read16(PLAYER_MODE));             charge(16);  // CMPI.W #2,($FF08).w
    charge(8); if (Z()) goto loc_012432;                         // BEQ.S loc_012432
    move_b_m(PLAYER_ROUTINE_CONTROL, A0 + OBJ_ROUTINE);  charge(16);  // MOVE.B #2,5(A0)
    charge(10); JMP(0x013ECA);                                   // BRA.W $013ECA
loc_012432:
    move_b_m(PLAYER_ROUTINE_RESTART, A0 + OBJ_ROUTINE);  charge(16);  // MOVE.B #8,5(A0)
    move_w_m(0x003C, A0 + OBJ_SPIN_CHARGE_COUNTER); charge(16);  // MOVE.W #$3C,$3E(A0)
    move_b_m(0, SPECIAL_ENTRY_FLAG);                charge(16);  // MOVE.B #0,($FF97).w
    add_b_m(1, HUD_LIVES_UPDATE);                   charge(16);  // ADDQ.B #1,($FE1C).w
    sub_b_m(1, LIVES);                              charge(16);  // SUBQ.B #1,($FE12).w
    charge(10); if (!Z()) goto loc_012498;                       // BNE.S loc_012498
    move_w_m(0, A0 + OBJ_SPIN_CHARGE_COUNTER);      charge(16);  // MOVE.W #0,$3E(A0)
    move_l_m(END_OF_GAME_TEXT_CODE, FIXED_SLOT_2 + OBJ_CODE);  charge(24);  // MOVE.L #$02D5C6,($B094).w
    move_l_m(END_OF_GAME_TEXT_CODE, FIXED_SLOT_3 + OBJ_CODE);  charge(24);  // MOVE.L #$02D5C6,($B0DE).w
    move_b_m(0, FIXED_SLOT_2 + OBJ_MAPPING_FRAME);  charge(16);  // MOVE.B #0,($B0B6).w
    move_b_m(1, FIXED_SLOT_3 + OBJ_MAPPING_FRAME);  charge(16);  // MOVE.B #1,($B100).w
    move_w_m(A0, FIXED_SLOT_2 + OBJ_CHILD_VALUE);   charge(12);  // MOVE.W A0,($B0D2).w
    clr_b_m(LEVEL_FLAG_FE1A);                       charge(16);  // CLR.B ($FE1A).w
loc_012478:
    move_b_m(0, HUD_TIMER_RUNNING);                 charge(16);  // MOVE.B #0,($FE1E).w
    clr_b_m(P2_COUNT);                              charge(16);  // CLR.B ($FEC7).w
    move_b_m(PLAYER_ROUTINE_RESTART, A0 + OBJ_ROUTINE);  charge(16);  // MOVE.B #8,5(A0)
    moveq(0x27, D0);                                charge(4);   // MOVEQ #$27,D0
    JSR(0x012490, func_001358, 20);                              // JSR ($001358).l
    moveq(3, D0);                                   charge(4);   // MOVEQ #3,D0
    charge(12); JMP(0x001746);                                   // JMP ($001746).l
loc_012498:
    tst_b(read8(LEVEL_FLAG_FE1A));                  charge(12);  // TST.B ($FE1A).w
    charge(8); if (Z()) goto loc_0124C6;                         // BEQ.S loc_0124C6
    move_w_m(0, A0 + OBJ_SPIN_CHARGE_COUNTER);      charge(16);  // MOVE.W #0,$3E(A0)
    move_l_m(END_OF_GAME_TEXT_CODE, FIXED_SLOT_2 + OBJ_CODE);  charge(24);  // MOVE.L #$02D5C6,($B094).w
    move_l_m(END_OF_GAME_TEXT_CODE, FIXED_SLOT_3 + OBJ_CODE);  charge(24);  // MOVE.L #$02D5C6,($B0DE).w
    move_b_m(2, FIXED_SLOT_2 + OBJ_MAPPING_FRAME);  charge(16);  // MOVE.B #2,($B0B6).w
    move_b_m(3, FIXED_SLOT_3 + OBJ_MAPPING_FRAME);  charge(16);  // MOVE.B #3,($B100).w
    move_w_m(A0, FIXED_SLOT_2 + OBJ_CHILD_VALUE);   charge(12);  // MOVE.W A0,($B0D2).w
    charge(10); goto loc_012478;                                 // BRA.S loc_012478
loc_0124C6:
    RTS();                                                       // RTS
loc_0124C8:
    move_b_m(PLAYER_ROUTINE_CONTROL, A0 + OBJ_ROUTINE);  charge(16);  // MOVE.B #2,5(A0)
    cmpa_w(0xB000, A0);                             charge(10);   // CMPA.W #$B000,A0
    charge(10); if (!Z()) goto loc_012502;                       // BNE.S loc_012502
    move_b_m(0, CAMERA_X_LOCKED);                   charge(16);  // MOVE.B #0,($EE0A).w
    move_w_m(read16(SAVED_PLAYER_X), A0 + OBJ_X);   charge(20);  // MOVE.W ($FE2E).w,$10(A0)
    move_w_m(read16(SAVED_PLAYER_Y), A0 + OBJ_Y);   charge(20);  // MOVE.W ($FE30).w,$14(A0)
    move_w_m(read16(SAVED_PLAYER_ART), A0 + OBJ_ART_TILE);  charge(20);  // MOVE.W ($FE38).w,$A(A0)
    move_w_m(read16(SAVED_PLAYER_LAYER), A0 + OBJ_TOP_SOLID_BIT);  charge(20);  // MOVE.W ($FE3A).w,$46(A0)
    clr_w_m(RINGS);                                 charge(16);  // CLR.W ($FE20).w
    clr_b_m(RING_AWARD_FLAGS);                      charge(16);  // CLR.B ($FE1B).w
    move_b_m(1, P1_RESPAWN_FLAG);                   charge(16);  // MOVE.B #1,($F74A).w
    charge(10); goto loc_01252A;                                 // BRA.S loc_01252A
loc_012502:
    move_b_m(0, CAMERA_Y_LOCKED);                   charge(16);  // MOVE.B #0,($EE0B).w
    move_w_m(read16(SAVED_P2_X), A0 + OBJ_X);       charge(20);  // MOVE.W ($FE4C).w,$10(A0)
    move_w_m(read16(SAVED_P2_Y), A0 + OBJ_Y);       charge(20);  // MOVE.W ($FE4E).w,$14(A0)
    move_w_m(read16(SAVED_P2_ART), A0 + OBJ_ART_TILE);  charge(20);  // MOVE.W ($FE56).w,$A(A0)
    move_w_m(read16(SAVED_P2_LAYER), A0 + OBJ_TOP_SOLID_BIT);  charge(20);  // MOVE.W ($FE58).w,$46(A0)
    clr_w_m(P2_RINGS);                              charge(16);  // CLR.W ($FED0).w
    move_b_m(1, P2_RESPAWN_FLAG);                   charge(16);  // MOVE.B #1,($F74B).w
loc_01252A:
    move_b_m(0, A0 + OBJ_OBJECT_CONTROL);           charge(16);  // MOVE.B #0,$2E(A0)
    move_b_m(5, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #5,$20(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    move_b_m(2, A0 + OBJ_STATUS);                   charge(16);  // MOVE.B #2,$2A(A0)
    clr_w_m(A0 + OBJ_CONTROL_LOCK_TIMER);           charge(16);  // CLR.W $32(A0)
    clr_w_m(A0 + OBJ_SPIN_CHARGE_COUNTER);          charge(16);  // CLR.W $3E(A0)
    move_b_m(0, A0 + OBJ_SPEED_SHOES_TIMER);        charge(16);  // MOVE.B #0,$36(A0)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_CHAR_ID), D0);            charge(12);  // MOVE.B $38(A0),D0
    lsl_w(3, D0);                                   charge(12);  // LSL.W #3,D0
    movea_l(PLAYER_SPEED_ROWS, A1);                 charge(12);  // LEA ($1E3C00).l,A1
    move_w_m(read16(A1 + sext_w(D0)), A4);          charge(18);  // MOVE.W 0(A1,D0.W),(A4)
    move_w_m(read16(A1 + sext_w(D0) + 2), A4 + 2);  charge(22);  // MOVE.W 2(A1,D0.W),2(A4)
    move_w_m(read16(A1 + sext_w(D0) + 4), A4 + 4);  charge(22);  // MOVE.W 4(A1,D0.W),4(A4)
    RTS();                                                       // RTS
}
uint32_t func_0123C2(uint32_t) { return death_check(0x0123C2); }
uint32_t func_0123D4(uint32_t) { return death_check(0x0123D4); }
uint32_t func_0123DE(uint32_t) { return death_check(0x0123DE); }
uint32_t func_0123FA(uint32_t) { return death_check(0x0123FA); }
uint32_t func_012408(uint32_t) { return death_check(0x012408); }
uint32_t func_012410(uint32_t) { return death_check(0x012410); }
uint32_t func_012432(uint32_t) { return death_check(0x012432); }
uint32_t func_012478(uint32_t) { return death_check(0x012478); }
uint32_t func_012498(uint32_t) { return death_check(0x012498); }
uint32_t func_0124C6(uint32_t) { return death_check(0x0124C6); }
uint32_t func_0124C8(uint32_t) { return death_check(0x0124C8); }
uint32_t func_012502(uint32_t) { return death_check(0x012502); }
uint32_t func_01252A(uint32_t) { return death_check(0x01252A); }

// Routine 8, the restart count-down: 60 frames, then the level loop restarts the level;
// a count of 0 (the end of the game) waits for ever. Nothing is moved or shown.
static uint32_t restart_countdown(uint32_t entry) {
    switch (entry) {
    case 0x01258E: goto loc_01258E;
    }
loc_01257C:
    tst_w(read16(A0 + OBJ_SPIN_CHARGE_COUNTER));    charge(12);  // TST.W $3E(A0)
    charge(8); if (Z()) goto loc_01258E;                         // BEQ.S loc_01258E
    sub_w_m(1, A0 + OBJ_SPIN_CHARGE_COUNTER);       charge(16);  // SUBQ.W #1,$3E(A0)
    charge(10); if (!Z()) goto loc_01258E;                       // BNE.S loc_01258E
    move_w_m(1, LEVEL_RESTART);                     charge(16);  // MOVE.W #1,($FE02).w
loc_01258E:
    RTS();                                                       // RTS
}
uint32_t func_01257C(uint32_t) { return restart_countdown(0x01257C); }
uint32_t func_01258E(uint32_t) { return restart_countdown(0x01258E); }

// Routine 10, the camera wait: control comes back once camera 1 no longer moves; the body
// is animated and shown every frame.
static uint32_t camera_wait(uint32_t entry) {
    switch (entry) {
    case 0x0125A2: goto loc_0125A2;
    }
loc_012590:
    tst_w(read16(CAMERA_X_DIFF));                   charge(12);  // TST.W ($EE00).w
    charge(10); if (!Z()) goto loc_0125A2;                       // BNE.S loc_0125A2
    tst_w(read16(CAMERA_Y_DIFF));                   charge(12);  // TST.W ($EE02).w
    charge(10); if (!Z()) goto loc_0125A2;                       // BNE.S loc_0125A2
    move_b_m(PLAYER_ROUTINE_CONTROL, A0 + OBJ_ROUTINE);  charge(16);  // MOVE.B #2,5(A0)
loc_0125A2:
    BSR(0x0125A6, func_0125E0, 18);                              // BSR.W $0125E0
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_012590(uint32_t) { return camera_wait(0x012590); }
uint32_t func_0125A2(uint32_t) { return camera_wait(0x0125A2); }

// Routine 12, drowned: the edit-mode key, then the body sinks (0x10 a frame more each
// frame) without collision; the breath countdown moves it on to the death state.
static uint32_t drowned_state(uint32_t entry) {
    switch (entry) {
    case 0x0125C6: goto loc_0125C6;
    }
loc_0125AC:
    tst_w(read16(EDIT_MODE_ENABLE));                charge(12);  // TST.W ($FFDA).w
    charge(8); if (Z()) goto loc_0125C6;                         // BEQ.S loc_0125C6
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(8); if (Z()) goto loc_0125C6;                         // BEQ.S loc_0125C6
    move_w_m(1, EDIT_MODE);                         charge(16);  // MOVE.W #1,($FE08).w
    clr_b_m(CONTROL_LOCK_P1);                       charge(16);  // CLR.B ($F7CA).w
    RTS();                                                       // RTS
loc_0125C6:
    JSR(0x0125CC, func_01AB94, 20);                              // JSR ($01AB94).l
    add_w_m(0x0010, A0 + OBJ_YVEL);                 charge(20);  // ADDI.W #$10,$1A(A0)
    BSR(0x0125D6, func_010D66, 18);                              // BSR.W $010D66
    BSR(0x0125DA, func_0125E0, 18);                              // BSR.W $0125E0
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_0125AC(uint32_t) { return drowned_state(0x0125AC); }
uint32_t func_0125C6(uint32_t) { return drowned_state(0x0125C6); }
