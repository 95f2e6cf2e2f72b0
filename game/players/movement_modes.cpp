// The lead character's four movement modes, chosen each frame by status bits 1 (in the
// air) and 2 (rolling): walking, in the air, rolling, rolled in the air. Each is a fixed
// order of steps on A0 = the player: input changes the ground speed before the move, the
// floor follow runs after it. The charged spin and the jump start may end a mode's frame
// early by dropping its return address. The ground modes end with the background push-
// out while the second plane is solid: an origin inside that terrain kills the player,
// wall overlaps on the left and then on the right push it back out.
#include "game/level/ram.h"
#include "game/players/ram.h"
#include "runtime/translated.h"

// Walking: charged spin, jump start, slope force, ground movement, crouch and roll start,
// level bounds, move, floor follow, slide-off, push-out.
static uint32_t walking_mode(uint32_t entry) {
    switch (entry) {
    case 0x010F6E: goto loc_010F6E;
    case 0x010F72: goto loc_010F72;
    case 0x010F7E: goto loc_010F7E;
    case 0x010F82: goto loc_010F82;
    }
loc_010F2C:
    JSR(0x010F30, func_011BDE, 18);                              // BSR.W $011BDE
    JSR(0x010F34, func_0117DA, 18);                              // BSR.W $0117DA
    JSR(0x010F38, func_011DA6, 18);                              // BSR.W $011DA6
    BSR(0x010F3C, func_011060, 18);                              // BSR.W $011060
    JSR(0x010F40, func_01174A, 18);                              // BSR.W $01174A
    BSR(0x010F44, func_0116DE, 18);                              // BSR.W $0116DE
    JSR(0x010F4A, func_01AB94, 20);                              // JSR ($01AB94).l
    BSR(0x010F4E, func_010F84, 18);                              // BSR.W $010F84
    JSR(0x010F52, func_011E2A, 18);                              // BSR.W $011E2A
    tst_b(read8(BG_COLLISION));                     charge(12);  // TST.B ($F664).w
    charge(8); if (Z()) goto loc_010F82;                         // BEQ.S loc_010F82
    BSR(0x010F5C, func_00F846, 18);                              // BSR.W $00F846
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(12); if (N()) JMP(0x010366);                          // BMI.W $010366
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x010F6A, func_00FD9A, 18);                              // BSR.W $00FD9A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_010F72;                       // BPL.S loc_010F72
loc_010F6E:
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
loc_010F72:
    BSR(0x010F76, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_010F7E;                       // BPL.S loc_010F7E
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
loc_010F7E:
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
loc_010F82:
    RTS();                                                       // RTS
}
uint32_t func_010F2C(uint32_t) { return walking_mode(0x010F2C); }
uint32_t func_010F6E(uint32_t) { return walking_mode(0x010F6E); }
uint32_t func_010F72(uint32_t) { return walking_mode(0x010F72); }
uint32_t func_010F7E(uint32_t) { return walking_mode(0x010F7E); }
uint32_t func_010F82(uint32_t) { return walking_mode(0x010F82); }

// Floor follow measured against gravity: under reversed gravity the angle is mirrored to
// 0x80 - angle around the floor follow and mirrored back after it (the mirror is its own
// inverse; 0x40 and 0xC0 stay). The second and third characters' modes call it too.
uint32_t func_010F84(uint32_t) {
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(10); if (!Z()) goto reversed;                         // BNE.S reversed
    charge(12); JMP(0x00EC2E);                                   // JMP ($00EC2E).l
reversed:
    add_b_m(0x40, A0 + OBJ_ANGLE);                  charge(20);  // ADDI.B #$40,$26(A0)
    neg_b_m(A0 + OBJ_ANGLE);                        charge(16);  // NEG.B $26(A0)
    sub_b_m(0x40, A0 + OBJ_ANGLE);                  charge(20);  // SUBI.B #$40,$26(A0)
    BSR(0x010FA4, func_00EC2E, 18);                              // BSR.W $00EC2E
    add_b_m(0x40, A0 + OBJ_ANGLE);                  charge(20);  // ADDI.B #$40,$26(A0)
    neg_b_m(A0 + OBJ_ANGLE);                        charge(16);  // NEG.B $26(A0)
    sub_b_m(0x40, A0 + OBJ_ANGLE);                  charge(20);  // SUBI.B #$40,$26(A0)
    RTS();                                                       // RTS
}

// In the air: jump height control, air control, level bounds, move with gravity (0x38;
// under water 0x28 of it is taken back, 0x10 net), in-air rotation, terrain collision.
static uint32_t air_mode(uint32_t entry) {
    switch (entry) {
    case 0x010FD6: goto loc_010FD6;
    }
loc_010FB6:
    JSR(0x010FBA, func_0118BC, 18);                              // BSR.W $0118BC
    JSR(0x010FBE, func_01164E, 18);                              // BSR.W $01164E
    BSR(0x010FC2, func_0116DE, 18);                              // BSR.W $0116DE
    JSR(0x010FC8, func_01AB6C, 20);                              // JSR ($01AB6C).l
    btst_m(6, A0 + OBJ_STATUS);                     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_010FD6;                         // BEQ.S loc_010FD6
    sub_w_m(0x28, A0 + OBJ_YVEL);                   charge(20);  // SUBI.W #$28,$1A(A0)
loc_010FD6:
    JSR(0x010FDA, func_011E8C, 18);                              // BSR.W $011E8C
    JSR(0x010FDE, func_011EEC, 18);                              // BSR.W $011EEC
    RTS();                                                       // RTS
}
uint32_t func_010FB6(uint32_t) { return air_mode(0x010FB6); }
uint32_t func_010FD6(uint32_t) { return air_mode(0x010FD6); }

// Rolling: jump start (not while a charged spin is held), slope force and rolling speed,
// level bounds, move, floor follow, slide-off, push-out.
static uint32_t rolling_mode(uint32_t entry) {
    switch (entry) {
    case 0x010FEA: goto loc_010FEA;
    case 0x01100E: goto loc_01100E;
    case 0x011024: goto loc_011024;
    case 0x011030: goto loc_011030;
    case 0x011034: goto loc_011034;
    }
loc_010FE0:
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(10); if (!Z()) goto loc_010FEA;                       // BNE.S loc_010FEA
    JSR(0x010FEA, func_0117DA, 18);                              // BSR.W $0117DA
loc_010FEA:
    JSR(0x010FEE, func_011DEE, 18);                              // BSR.W $011DEE
    JSR(0x010FF2, func_011508, 18);                              // BSR.W $011508
    BSR(0x010FF6, func_0116DE, 18);                              // BSR.W $0116DE
    JSR(0x010FFC, func_01AB94, 20);                              // JSR ($01AB94).l
    BSR(0x011000, func_010F84, 18);                              // BSR.W $010F84
    JSR(0x011004, func_011E2A, 18);                              // BSR.W $011E2A
    tst_b(read8(BG_COLLISION));                     charge(12);  // TST.B ($F664).w
    charge(8); if (Z()) goto loc_011034;                         // BEQ.S loc_011034
    BSR(0x01100E, func_00F846, 18);                              // BSR.W $00F846
loc_01100E:
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(12); if (N()) JMP(0x010366);                          // BMI.W $010366
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x01101C, func_00FD9A, 18);                              // BSR.W $00FD9A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_011024;                       // BPL.S loc_011024
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
loc_011024:
    BSR(0x011028, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_011030;                       // BPL.S loc_011030
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
loc_011030:
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
loc_011034:
    RTS();                                                       // RTS
}
uint32_t func_010FE0(uint32_t) { return rolling_mode(0x010FE0); }
uint32_t func_010FEA(uint32_t) { return rolling_mode(0x010FEA); }
uint32_t func_01100E(uint32_t) { return rolling_mode(0x01100E); }
uint32_t func_011024(uint32_t) { return rolling_mode(0x011024); }
uint32_t func_011030(uint32_t) { return rolling_mode(0x011030); }
uint32_t func_011034(uint32_t) { return rolling_mode(0x011034); }

// Rolled in the air: the same steps as the air mode, a copy of its own.
static uint32_t rolled_air_mode(uint32_t entry) {
    switch (entry) {
    case 0x011056: goto loc_011056;
    }
loc_011036:
    JSR(0x01103A, func_0118BC, 18);                              // BSR.W $0118BC
    JSR(0x01103E, func_01164E, 18);                              // BSR.W $01164E
    BSR(0x011042, func_0116DE, 18);                              // BSR.W $0116DE
    JSR(0x011048, func_01AB6C, 20);                              // JSR ($01AB6C).l
    btst_m(6, A0 + OBJ_STATUS);                     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_011056;                         // BEQ.S loc_011056
    sub_w_m(0x28, A0 + OBJ_YVEL);                   charge(20);  // SUBI.W #$28,$1A(A0)
loc_011056:
    JSR(0x01105A, func_011E8C, 18);                              // BSR.W $011E8C
    JSR(0x01105E, func_011EEC, 18);                              // BSR.W $011EEC
    RTS();                                                       // RTS
}
uint32_t func_011036(uint32_t) { return rolled_air_mode(0x011036); }
uint32_t func_011056(uint32_t) { return rolled_air_mode(0x011056); }
