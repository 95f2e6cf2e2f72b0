// Character 2's rolling movement modes (status AND 6 = 4 and 6): rolling on the ground, and
// rolled up in the air (the flight of a jump). Fixed orders of the shared steps on A0 = the
// character; neither runs the special-move dispatcher (a glide starts inside the jump
// height step). The ground roll ends with the background push-out while the second plane
// is solid, as the ground mode does.
#include "game/character2/ram.h"
#include "runtime/translated.h"

// Rolling: jump (not while a charged spin is held), slope factor while rolling, rolling
// speed, level bounds, move, floor follow, slide on steep slopes, push-out.
static uint32_t char2_roll_mode(uint32_t entry) {
    switch (entry) {
    case 0x0170CC: goto loc_0170CC;
    }
loc_0170C2:
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(10); if (!Z()) goto loc_0170CC;                       // BNE.S loc_0170CC
    BSR(0x0170CC, func_017710, 18);                              // BSR.W $017710
loc_0170CC:
    BSR(0x0170D0, func_011DEE, 18);                              // BSR.W $011DEE
    BSR(0x0170D4, func_01753A, 18);                              // BSR.W $01753A
    BSR(0x0170D8, func_0116DE, 18);                              // BSR.W $0116DE
    JSR(0x0170DE, func_01AB94, 20);                              // JSR ($01AB94).l
    BSR(0x0170E2, func_010F84, 18);                              // BSR.W $010F84
    BSR(0x0170E6, func_011E2A, 18);                              // BSR.W $011E2A
    tst_b(read8(BG_COLLISION));                     charge(12);  // TST.B ($F664).w
    charge(8); if (Z()) goto done;                               // BEQ.S done
    BSR(0x0170F0, func_00F846, 18);                              // BSR.W $00F846
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(12); if (N()) JMP(0x010366);                          // BMI.W $010366
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x0170FE, func_00FD9A, 18);                              // BSR.W $00FD9A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto right_wall;                       // BPL.S right_wall
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
right_wall:
    BSR(0x01710A, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto pushed;                           // BPL.S pushed
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
pushed:
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
done:
    RTS();                                                       // RTS
}
uint32_t func_0170C2(uint32_t) { return char2_roll_mode(0x0170C2); }
uint32_t func_0170CC(uint32_t) { return char2_roll_mode(0x0170CC); }

// Rolled in the air: jump height and glide start, air steering, level bounds, move with
// gravity (0x10 net under water), air angle step, airborne terrain and landing.
uint32_t func_017118(uint32_t) {
    BSR(0x01711C, func_0177EA, 18);                              // BSR.W $0177EA
    BSR(0x017120, func_017680, 18);                              // BSR.W $017680
    BSR(0x017124, func_0116DE, 18);                              // BSR.W $0116DE
    JSR(0x01712A, func_01AB6C, 20);                              // JSR ($01AB6C).l
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto dry;                                // BEQ.S dry
    sub_w_m(0x28, A0 + OBJ_YVEL);                   charge(20);  // SUBI.W #$28,$1A(A0)
dry:
    BSR(0x01713C, func_011E8C, 18);                              // BSR.W $011E8C
    BSR(0x017140, func_011EEC, 18);                              // BSR.W $011EEC
    RTS();                                                       // RTS
}
