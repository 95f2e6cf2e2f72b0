// Mid-air actions of the lead character: one per jump, on a new press of A, B or C once the
// rise has slowed to the release cap. The kind of shield decides which: the horizontal
// dash, the second jump or the downward bounce; without any of them the transformation
// when progress, 50 rings and a running level timer allow it, else (no shield at all) a
// basic action that only flashes the shield object and marks the action as used. In the
// first special form the press only uses up the action; the higher form has its own dash.
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Reached from the jump height control with A0 = the player; every action returns to the
// airborne mode through the sound routine, the transformation through its own tail.
static uint32_t air_actions(uint32_t entry) {
    switch (entry) {
    case 0x01192C: goto loc_01192C;
    case 0x011958: goto loc_011958;
    case 0x01197A: goto loc_01197A;
    case 0x0119A2: goto loc_0119A2;
    case 0x0119D2: goto loc_0119D2;
    case 0x0119E8: goto loc_0119E8;
    case 0x0119F6: goto loc_0119F6;
    case 0x011A14: goto loc_011A14;
    }
loc_011900:
    tst_b(read8(A0 + OBJ_AIR_ACTION));              charge(12);  // TST.B $2F(A0)
    charge(10); if (!Z()) goto loc_011A14;                       // BNE.W loc_011A14
    move_b(read8(CTRL_P1_PRESS), D0);               charge(12);  // MOVE.B ($F603).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(12); if (Z()) goto loc_011A14;                        // BEQ.W loc_011A14
    // Any new press gives the steering back after a roll jump.
    bclr_m(STATUS_ROLL_JUMP, A0 + OBJ_STATUS);      charge(20);  // BCLR #4,$2A(A0)
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto loc_01192C;                         // BEQ.S loc_01192C
    charge(12); if (N()) JMP(0x011A96);                          // BMI.W $011A96
    move_b_m(1, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #1,$2F(A0)
    RTS();                                                       // RTS
    // The normal form: nothing while invincible; the first shield kind dashes ahead.
loc_01192C:
    btst_m(STATUS2_INVINCIBLE, A0 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #1,$2B(A0)
    charge(10); if (!Z()) goto loc_011A14;                       // BNE.W loc_011A14
    btst_m(STATUS2_DASH_SHIELD, A0 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #4,$2B(A0)
    charge(8); if (Z()) goto loc_01197A;                         // BEQ.S loc_01197A
    move_b_m(1, ITEM_EFFECT_SLOT + OBJ_ANIM);            charge(16);  // MOVE.B #1,($CD08).w
    move_b_m(1, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #1,$2F(A0)
    move_w(0x0800, D0);                             charge(8);   // MOVE.W #$800,D0
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto loc_011958;                         // BEQ.S loc_011958
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_011958:
    move_w_m(D0, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D0,$18(A0)
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    // The camera lags behind the dash, and the history starts again from here.
    move_w_m(0x2000, CAMERA_TRACK_WORD);            charge(16);  // MOVE.W #$2000,($EE24).w
    BSR(0x011970, func_010DDA, 18);                              // BSR.W $010DDA
    move_w(0x0043, D0);                             charge(8);   // MOVE.W #$43,D0
    charge(12); JMP(0x001380);                                   // JMP ($001380).l
    // The second shield kind: a second jump with no release cap for the rest of the arc.
loc_01197A:
    btst_m(STATUS2_JUMP_SHIELD, A0 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #5,$2B(A0)
    charge(8); if (Z()) goto loc_0119A2;                         // BEQ.S loc_0119A2
    move_b_m(1, ITEM_EFFECT_SLOT + OBJ_ANIM);            charge(16);  // MOVE.B #1,($CD08).w
    move_b_m(1, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #1,$2F(A0)
    move_w_m(0xFA80, A0 + OBJ_YVEL);                charge(16);  // MOVE.W #-$580,$1A(A0)
    clr_b_m(A0 + OBJ_JUMPING);                      charge(16);  // CLR.B $40(A0)
    move_w(0x0045, D0);                             charge(8);   // MOVE.W #$45,D0
    charge(12); JMP(0x001380);                                   // JMP ($001380).l
    // The third shield kind: straight down, to bounce up again on landing.
loc_0119A2:
    btst_m(STATUS2_BOUNCE_SHIELD, A0 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #6,$2B(A0)
    charge(8); if (Z()) goto loc_0119D2;                         // BEQ.S loc_0119D2
    move_b_m(1, ITEM_EFFECT_SLOT + OBJ_ANIM);            charge(16);  // MOVE.B #1,($CD08).w
    move_b_m(1, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #1,$2F(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    move_w_m(0x0800, A0 + OBJ_YVEL);                charge(16);  // MOVE.W #$800,$1A(A0)
    move_w(0x0044, D0);                             charge(8);   // MOVE.W #$44,D0
    charge(12); JMP(0x001380);                                   // JMP ($001380).l
    // No shield kind: the transformation needs progress (the flags, or the count while it
    // is not locked), 50 rings and the level timer running.
loc_0119D2:
    cmp_b(7, read8(PROGRESS_FULL_COUNT));                charge(16);  // CMPI.B #7,($FFB1).w
    charge(10); if (!C()) goto loc_0119E8;                       // BCC.S loc_0119E8
    cmp_b(7, read8(PROGRESS_COUNT));                charge(16);  // CMPI.B #7,($FFB0).w
    charge(8); if (C()) goto loc_0119F6;                         // BCS.S loc_0119F6
    tst_b(read8(ITEM_HIGH_FLAG));              charge(12);  // TST.B ($FFBA).w
    charge(10); if (!Z()) goto loc_0119F6;                       // BNE.S loc_0119F6
loc_0119E8:
    cmp_w(50, read16(RINGS));                       charge(16);  // CMPI.W #50,($FE20).w
    charge(8); if (C()) goto loc_0119F6;                         // BCS.S loc_0119F6
    tst_b(read8(HUD_TIMER_RUNNING));                charge(12);  // TST.B ($FE1E).w
    charge(10); if (!Z()) JMP(0x011A16);                         // BNE.S $011A16
    // The basic action, only without a shield.
loc_0119F6:
    btst_m(STATUS2_SHIELD, A0 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #0,$2B(A0)
    charge(10); if (!Z()) goto loc_011A14;                       // BNE.S loc_011A14
    move_b_m(1, ITEM_EFFECT_SLOT + OBJ_ANIM);            charge(16);  // MOVE.B #1,($CD08).w
    move_b_m(1, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #1,$2F(A0)
    move_w(0x0042, D0);                             charge(8);   // MOVE.W #$42,D0
    charge(12); JMP(0x001380);                                   // JMP ($001380).l
loc_011A14:
    RTS();                                                       // RTS
}
uint32_t func_011900(uint32_t) { return air_actions(0x011900); }
uint32_t func_01192C(uint32_t) { return air_actions(0x01192C); }
uint32_t func_011958(uint32_t) { return air_actions(0x011958); }
uint32_t func_01197A(uint32_t) { return air_actions(0x01197A); }
uint32_t func_0119A2(uint32_t) { return air_actions(0x0119A2); }
uint32_t func_0119D2(uint32_t) { return air_actions(0x0119D2); }
uint32_t func_0119E8(uint32_t) { return air_actions(0x0119E8); }
uint32_t func_0119F6(uint32_t) { return air_actions(0x0119F6); }
uint32_t func_011A14(uint32_t) { return air_actions(0x011A14); }
