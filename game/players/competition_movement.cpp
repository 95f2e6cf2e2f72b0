// The movement modes of the split-screen competition player (walking, airborne, rolling,
// airborne rolled up), with its own roll start and charged spin. They use the lead
// character's physics routines but never test the level bounds, reversed gravity or the
// second plane's terrain; the walking mode adds an idle pose that holds the player still.
// A0 = the player, A4 its speed block, A5 its camera offset word, A6 its effect object.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "runtime/translated.h"

// The release speeds: nine words by the charge's high byte (0 to 8).
constexpr uint32_t COMPETITION_SPIN_SPEEDS = 0x010A14;

// Walking mode. A new press of a jump button always walks (and so can jump); otherwise the
// stand-up animations 10 and 11 freeze the player, and an idle pose past position 30
// turns any held button into the stand-up animation (11 late in the pose) without moving.
static uint32_t competition_walk(uint32_t entry) {
    switch (entry) {
    case 0x010844: goto loc_010844;
    case 0x01085E: goto loc_01085E;
    case 0x010866: goto loc_010866;
    }
loc_0107F6:
    move_b(read8(CTRL_P1_PRESS), D0);               charge(12);  // MOVE.B ($F603).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(10); if (!Z()) goto loc_010844;                       // BNE.S loc_010844
    cmp_b(10, read8(A0 + OBJ_ANIM));                charge(16);  // CMPI.B #10,$20(A0)
    charge(8); if (Z()) goto loc_010866;                         // BEQ.S loc_010866
    cmp_b(11, read8(A0 + OBJ_ANIM));                charge(16);  // CMPI.B #11,$20(A0)
    charge(8); if (Z()) goto loc_010866;                         // BEQ.S loc_010866
    cmp_b(5, read8(A0 + OBJ_ANIM));                 charge(16);  // CMPI.B #5,$20(A0)
    charge(10); if (!Z()) goto loc_010844;                       // BNE.S loc_010844
    cmp_b(30, read8(A0 + OBJ_ANIM_FRAME));          charge(16);  // CMPI.B #30,$23(A0)
    charge(8); if (C()) goto loc_010844;                         // BCS.S loc_010844
    BSR(0x010824, func_011DA6, 18);                              // BSR.W $011DA6
    move_b(read8(CTRL_P1_HELD), D0);                charge(12);  // MOVE.B ($F602).w,D0
    and_b(0x7F, D0);                                charge(8);   // ANDI.B #$7F,D0
    charge(8); if (Z()) goto loc_01085E;                         // BEQ.S loc_01085E
    move_b_m(10, A0 + OBJ_ANIM);                    charge(16);  // MOVE.B #10,$20(A0)
    cmp_b(0xAC, read8(A0 + OBJ_ANIM_FRAME));        charge(16);  // CMPI.B #$AC,$23(A0)
    charge(8); if (C()) goto loc_01085E;                         // BCS.S loc_01085E
    move_b_m(11, A0 + OBJ_ANIM);                    charge(16);  // MOVE.B #11,$20(A0)
    charge(10); goto loc_01085E;                                 // BRA.S loc_01085E
loc_010844:
    BSR(0x010848, func_01094C, 18);                              // BSR.W $01094C
    BSR(0x01084C, func_0117DA, 18);                              // BSR.W $0117DA
    BSR(0x010850, func_011DA6, 18);                              // BSR.W $011DA6
    BSR(0x010854, func_011060, 18);                              // BSR.W $011060
    BSR(0x010858, func_0108E6, 18);                              // BSR.W $0108E6
    JSR(0x01085E, func_01AB52, 20);                              // JSR ($01AB52).l
loc_01085E:
    BSR(0x010862, func_00EC2E, 18);                              // BSR.W $00EC2E
    BSR(0x010866, func_011E2A, 18);                              // BSR.W $011E2A
loc_010866:
    RTS();                                                       // RTS
}
uint32_t func_0107F6(uint32_t) { return competition_walk(0x0107F6); }
uint32_t func_010844(uint32_t) { return competition_walk(0x010844); }
uint32_t func_01085E(uint32_t) { return competition_walk(0x01085E); }
uint32_t func_010866(uint32_t) { return competition_walk(0x010866); }

// Airborne mode: jump height, air control, the move with gravity (a net 0x10 under water),
// the air angle and the airborne terrain collision.
static uint32_t competition_air(uint32_t entry) {
    switch (entry) {
    case 0x010884: goto loc_010884;
    }
loc_010868:
    BSR(0x01086C, func_0118BC, 18);                              // BSR.W $0118BC
    BSR(0x010870, func_01164E, 18);                              // BSR.W $01164E
    JSR(0x010876, func_01AB32, 20);                              // JSR ($01AB32).l
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_010884;                         // BEQ.S loc_010884
    sub_w_m(0x0028, A0 + OBJ_YVEL);                 charge(20);  // SUBI.W #$28,$1A(A0)
loc_010884:
    BSR(0x010888, func_011E8C, 18);                              // BSR.W $011E8C
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x010890, func_011EEC, 18);                              // BSR.W $011EEC
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
    RTS();                                                       // RTS
}
uint32_t func_010868(uint32_t) { return competition_air(0x010868); }
uint32_t func_010884(uint32_t) { return competition_air(0x010884); }

// Rolling mode: a jump unless the roll is a charged spin's, then the rolling physics.
static uint32_t competition_roll(uint32_t entry) {
    switch (entry) {
    case 0x0108A0: goto loc_0108A0;
    }
loc_010896:
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(10); if (!Z()) goto loc_0108A0;                       // BNE.S loc_0108A0
    BSR(0x0108A0, func_0117DA, 18);                              // BSR.W $0117DA
loc_0108A0:
    BSR(0x0108A4, func_011DEE, 18);                              // BSR.W $011DEE
    BSR(0x0108A8, func_011508, 18);                              // BSR.W $011508
    JSR(0x0108AE, func_01AB52, 20);                              // JSR ($01AB52).l
    BSR(0x0108B2, func_00EC2E, 18);                              // BSR.W $00EC2E
    BSR(0x0108B6, func_011E2A, 18);                              // BSR.W $011E2A
    RTS();                                                       // RTS
}
uint32_t func_010896(uint32_t) { return competition_roll(0x010896); }
uint32_t func_0108A0(uint32_t) { return competition_roll(0x0108A0); }

// Airborne rolled-up mode: the same steps as the airborne mode.
static uint32_t competition_rolled_air(uint32_t entry) {
    switch (entry) {
    case 0x0108D4: goto loc_0108D4;
    }
loc_0108B8:
    BSR(0x0108BC, func_0118BC, 18);                              // BSR.W $0118BC
    BSR(0x0108C0, func_01164E, 18);                              // BSR.W $01164E
    JSR(0x0108C6, func_01AB32, 20);                              // JSR ($01AB32).l
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_0108D4;                         // BEQ.S loc_0108D4
    sub_w_m(0x0028, A0 + OBJ_YVEL);                 charge(20);  // SUBI.W #$28,$1A(A0)
loc_0108D4:
    BSR(0x0108D8, func_011E8C, 18);                              // BSR.W $011E8C
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x0108E0, func_011EEC, 18);                              // BSR.W $011EEC
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
    RTS();                                                       // RTS
}
uint32_t func_0108B8(uint32_t) { return competition_rolled_air(0x0108B8); }
uint32_t func_0108D4(uint32_t) { return competition_rolled_air(0x0108D4); }

// Roll start from the walking mode: at $80 or more with down alone held (no left or
// right), not already rolling and not with status_secondary bit 7: the rolling radii, y
// moved 4 down so the feet stay on the ground, anim 2 and sound $3C.
static uint32_t competition_roll_start(uint32_t entry) {
    switch (entry) {
    case 0x0108F4: goto loc_0108F4;
    case 0x01090C: goto loc_01090C;
    case 0x01090E: goto loc_01090E;
    case 0x010918: goto loc_010918;
    case 0x01094A: goto loc_01094A;
    }
loc_0108E6:
    tst_b(read8(A0 + OBJ_STATUS_SECONDARY));        charge(12);  // TST.B $2B(A0)
    charge(8); if (N()) goto loc_01090C;                         // BMI.S loc_01090C
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(10); if (!N()) goto loc_0108F4;                       // BPL.S loc_0108F4
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_0108F4:
    cmp_w(0x0080, D0);                              charge(8);   // CMPI.W #$80,D0
    charge(8); if (C()) goto loc_01090C;                         // BCS.S loc_01090C
    move_b(read8(CTRL_P1_HELD), D0);                charge(12);  // MOVE.B ($F602).w,D0
    and_b(0x0C, D0);                                charge(8);   // ANDI.B #$C,D0
    charge(10); if (!Z()) goto loc_01090C;                       // BNE.S loc_01090C
    btst_m(1, CTRL_P1_HELD);                        charge(16);  // BTST #1,($F602).w
    charge(10); if (!Z()) goto loc_01090E;                       // BNE.S loc_01090E
loc_01090C:
    RTS();                                                       // RTS
loc_01090E:
    btst_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(16);  // BTST #2,$2A(A0)
    charge(8); if (Z()) goto loc_010918;                         // BEQ.S loc_010918
    RTS();                                                       // RTS
loc_010918:
    bset_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(20);  // BSET #2,$2A(A0)
    move_b_m(7, A0 + OBJ_Y_RADIUS);                 charge(16);  // MOVE.B #7,$1E(A0)
    move_b_m(3, A0 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #3,$1F(A0)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
    add_w_m(4, A0 + OBJ_Y);                         charge(16);  // ADDQ.W #4,$14(A0)
    move_w(0x003C, D0);                             charge(8);   // MOVE.W #$3C,D0
    JSR(0x01093E, func_001380, 20);                              // JSR ($001380).l
    // A roll never starts below $80 here, so the $200 kick for a standstill is never taken.
    tst_w(read16(A0 + OBJ_GROUND_VEL));             charge(12);  // TST.W $1C(A0)
    charge(10); if (!Z()) goto loc_01094A;                       // BNE.S loc_01094A
    move_w_m(0x0200, A0 + OBJ_GROUND_VEL);          charge(16);  // MOVE.W #$200,$1C(A0)
loc_01094A:
    RTS();                                                       // RTS
}
uint32_t func_0108E6(uint32_t) { return competition_roll_start(0x0108E6); }
uint32_t func_0108F4(uint32_t) { return competition_roll_start(0x0108F4); }
uint32_t func_01090C(uint32_t) { return competition_roll_start(0x01090C); }
uint32_t func_01090E(uint32_t) { return competition_roll_start(0x01090E); }
uint32_t func_010918(uint32_t) { return competition_roll_start(0x010918); }
uint32_t func_01094A(uint32_t) { return competition_roll_start(0x01094A); }

// Charged spin, the walking mode's first step. From a crouch (anim 8) a new press of A, B
// or C starts charging (anim 9, sound $AB, dust on the effect object unless short of air);
// each further press adds $200 up to $800 while the charge leaks by 1/32 a frame; letting
// go of down releases it as a roll at the table's speed for the charge's high byte, with
// the camera lag of the player's own slot set by that speed.
//
// While it starts, charges or releases, the routine ends the walking mode's frame: it
// drops the mode's return address (exactly one frame, through the runtime's unwind
// record), eases the camera offset toward 96 and keeps the player on the floor, and its
// return goes to the control routine. Otherwise it returns to the walking mode normally.
static uint32_t competition_spin(uint32_t entry) {
    switch (entry) {
    case 0x01097E: goto loc_01097E;
    case 0x010992: goto loc_010992;
    case 0x010996: goto loc_010996;
    case 0x010998: goto loc_010998;
    case 0x0109F0: goto loc_0109F0;
    case 0x0109FE: goto loc_0109FE;
    case 0x010A38: goto loc_010A38;
    case 0x010A50: goto loc_010A50;
    case 0x010A80: goto loc_010A80;
    case 0x010A8C: goto loc_010A8C;
    case 0x010A8E: goto loc_010A8E;
    }
loc_01094C:
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(10); if (!Z()) goto loc_010998;                       // BNE.S loc_010998
    cmp_b(8, read8(A0 + OBJ_ANIM));                 charge(16);  // CMPI.B #8,$20(A0)
    charge(10); if (!Z()) goto loc_010996;                       // BNE.S loc_010996
    move_b(read8(CTRL_P1_PRESS), D0);               charge(12);  // MOVE.B ($F603).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(8); if (Z()) goto loc_010996;                         // BEQ.S loc_010996
    move_b_m(9, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #9,$20(A0)
    move_w(0xFFAB, D0);                             charge(8);   // MOVE.W #$FFAB,D0
    JSR(0x010974, func_001380, 20);                              // JSR ($001380).l
    // The walking mode's return address goes: this routine's RTS ends the mode's frame.
    adda_w(4, A7); discard_return();                charge(12);  // ADDA.W #4,A7
    move_b_m(1, A0 + OBJ_SPIN_CHARGE_FLAG);         charge(16);  // MOVE.B #1,$3D(A0)
loc_01097E:
    move_w_m(0, A0 + OBJ_SPIN_CHARGE_COUNTER);      charge(16);  // MOVE.W #0,$3E(A0)
    cmp_b(0x0C, read8(A0 + OBJ_AIR_LEFT));          charge(16);  // CMPI.B #$C,$2C(A0)
    charge(8); if (C()) goto loc_010992;                         // BCS.S loc_010992
    move_b_m(2, A6 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A6)
loc_010992:
    BSR(0x010996, func_00EC2E, 18);                              // BSR.W $00EC2E
loc_010996:
    RTS();                                                       // RTS
    // Charging: down let go releases the spin as a roll.
loc_010998:
    btst_m(1, CTRL_P1_HELD);                        charge(16);  // BTST #1,($F602).w
    charge(10); if (!Z()) goto loc_010A38;                       // BNE.W loc_010A38
    move_b_m(7, A0 + OBJ_Y_RADIUS);                 charge(16);  // MOVE.B #7,$1E(A0)
    move_b_m(3, A0 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #3,$1F(A0)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
    add_w_m(4, A0 + OBJ_Y);                         charge(16);  // ADDQ.W #4,$14(A0)
    move_b_m(0, A0 + OBJ_SPIN_CHARGE_FLAG);         charge(16);  // MOVE.B #0,$3D(A0)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_SPIN_CHARGE_COUNTER), D0);  charge(12);  // MOVE.B $3E(A0),D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_w_m(read16(COMPETITION_SPIN_SPEEDS + sext_w(D0)), A0 + OBJ_GROUND_VEL);  charge(22);  // MOVE.W $010A14(PC,D0.W),$1C(A0)
    // The camera's lag: $2000 less twice the speed beyond $800 (in steps of $100), for
    // the camera of the player's own slot; taken before the speed turns left.
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    sub_w(0x0800, D0);                              charge(8);   // SUBI.W #$800,D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    and_w(0x1F00, D0);                              charge(8);   // ANDI.W #$1F00,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(0x2000, D0);                              charge(8);   // ADDI.W #$2000,D0
    movea_w(CAMERA_TRACK_WORD, A1);                 charge(8);   // LEA ($EE24).w,A1
    cmpa_l(0xFFFFB000, A0);                         charge(14);  // CMPA.L #$FFFFB000,A0
    charge(8); if (Z()) goto loc_0109F0;                         // BEQ.S loc_0109F0
    movea_w(CAMERA_TRACK_WORD_P2, A1);              charge(8);   // LEA ($EE28).w,A1
loc_0109F0:
    move_w_m(D0, A1);                               charge(8);   // MOVE.W D0,(A1)
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto loc_0109FE;                         // BEQ.S loc_0109FE
    neg_w_m(A0 + OBJ_GROUND_VEL);                   charge(16);  // NEG.W $1C(A0)
loc_0109FE:
    bset_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(20);  // BSET #2,$2A(A0)
    move_b_m(0, A6 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A6)
    move_w(0x00B6, D0);                             charge(8);   // MOVE.W #$B6,D0
    JSR(0x010A12, func_001380, 18);                              // JSR ($1380).w
    charge(10); goto loc_010A80;                                 // BRA.S loc_010A80
    // Down still held: the charge leaks by 1/32, and a new press adds $200 up to $800 and
    // restarts the charging animation.
loc_010A38:
    tst_w(read16(A0 + OBJ_SPIN_CHARGE_COUNTER));    charge(12);  // TST.W $3E(A0)
    charge(8); if (Z()) goto loc_010A50;                         // BEQ.S loc_010A50
    move_w(read16(A0 + OBJ_SPIN_CHARGE_COUNTER), D0);  charge(12);  // MOVE.W $3E(A0),D0
    lsr_w(5, D0);                                   charge(16);  // LSR.W #5,D0
    sub_w_m(D0, A0 + OBJ_SPIN_CHARGE_COUNTER);      charge(16);  // SUB.W D0,$3E(A0)
    charge(10); if (!C()) goto loc_010A50;                       // BCC.S loc_010A50
    move_w_m(0, A0 + OBJ_SPIN_CHARGE_COUNTER);      charge(16);  // MOVE.W #0,$3E(A0)
loc_010A50:
    move_b(read8(CTRL_P1_PRESS), D0);               charge(12);  // MOVE.B ($F603).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(12); if (Z()) goto loc_010A80;                        // BEQ.W loc_010A80
    move_w_m(0x0900, A0 + OBJ_ANIM);                charge(16);  // MOVE.W #$900,$20(A0)
    move_w(0xFFAB, D0);                             charge(8);   // MOVE.W #$FFAB,D0
    JSR(0x010A6C, func_001380, 20);                              // JSR ($001380).l
    add_w_m(0x0200, A0 + OBJ_SPIN_CHARGE_COUNTER);  charge(20);  // ADDI.W #$200,$3E(A0)
    cmp_w(0x0800, read16(A0 + OBJ_SPIN_CHARGE_COUNTER));  charge(16);  // CMPI.W #$800,$3E(A0)
    charge(8); if (C()) goto loc_010A80;                         // BCS.S loc_010A80
    move_w_m(0x0800, A0 + OBJ_SPIN_CHARGE_COUNTER);  charge(16);  // MOVE.W #$800,$3E(A0)
    // The walking mode's frame ends here; the camera offset eases back toward 96.
loc_010A80:
    adda_l(4, A7); discard_return();                charge(8);   // ADDQ.L #4,A7
    cmp_w(0x0060, read16(A5));                      charge(12);  // CMPI.W #$60,(A5)
    charge(8); if (Z()) goto loc_010A8E;                         // BEQ.S loc_010A8E
    charge(10); if (!C()) goto loc_010A8C;                       // BCC.S loc_010A8C
    add_w_m(4, A5);                                 charge(12);  // ADDQ.W #4,(A5)
loc_010A8C:
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
loc_010A8E:
    BSR(0x010A92, func_00EC2E, 18);                              // BSR.W $00EC2E
    RTS();                                                       // RTS
}
uint32_t func_01094C(uint32_t) { return competition_spin(0x01094C); }
uint32_t func_01097E(uint32_t) { return competition_spin(0x01097E); }
uint32_t func_010992(uint32_t) { return competition_spin(0x010992); }
uint32_t func_010996(uint32_t) { return competition_spin(0x010996); }
uint32_t func_010998(uint32_t) { return competition_spin(0x010998); }
uint32_t func_0109F0(uint32_t) { return competition_spin(0x0109F0); }
uint32_t func_0109FE(uint32_t) { return competition_spin(0x0109FE); }
uint32_t func_010A38(uint32_t) { return competition_spin(0x010A38); }
uint32_t func_010A50(uint32_t) { return competition_spin(0x010A50); }
uint32_t func_010A80(uint32_t) { return competition_spin(0x010A80); }
uint32_t func_010A8C(uint32_t) { return competition_spin(0x010A8C); }
uint32_t func_010A8E(uint32_t) { return competition_spin(0x010A8E); }
