// Character 2's terrain collision while it glides, falls after a glide or slides after one,
// in place of the general airborne collision.
#include "game/character2/ram.h"
#include "runtime/translated.h"

// Glide collision (A0 = the slot, already moved by its velocity). The quadrant of the
// direction of motion picks the sides that can meet terrain: moving down (or at rest) both
// walls and the floor; moving up both walls and the ceiling; moving sideways that side's
// wall, the ceiling and, unless rising, the floor. Each contact pushes the character out by
// exactly the overlap. A wall clears xvel and sets bit 5 of char2_move_state; a floor sets
// y and the floor's angle, clears yvel and clears bit 1 (the states decide what a landing
// means: no landing reset runs here); a ceiling clears a rise. Moving left, a ceiling
// 20 pixels deep or more is taken as the right-hand wall instead; moving right a ceiling of
// any depth pushes down. Under reversed gravity the floor and ceiling distances are turned
// around before they are applied. ground_vel is never touched. The probes from the later
// part of the routine lie too far below for a BSR.W to reach the right-wall probe.
static uint32_t glide_collision(uint32_t entry) {
    switch (entry) {
    case 0x017952: goto loc_017952;
    case 0x01799C: goto loc_01799C;
    case 0x0179B4: goto loc_0179B4;
    case 0x0179C4: goto loc_0179C4;
    case 0x0179D8: goto loc_0179D8;
    case 0x0179DA: goto loc_0179DA;
    case 0x0179F2: goto loc_0179F2;
    case 0x017A0A: goto loc_017A0A;
    case 0x017A1A: goto loc_017A1A;
    case 0x017A1C: goto loc_017A1C;
    case 0x017A34: goto loc_017A34;
    case 0x017A36: goto loc_017A36;
    case 0x017A4C: goto loc_017A4C;
    case 0x017A60: goto loc_017A60;
    case 0x017A62: goto loc_017A62;
    case 0x017A7A: goto loc_017A7A;
    case 0x017A94: goto loc_017A94;
    case 0x017AA4: goto loc_017AA4;
    case 0x017AAE: goto loc_017AAE;
    case 0x017AB0: goto loc_017AB0;
    case 0x017ACA: goto loc_017ACA;
    case 0x017ADA: goto loc_017ADA;
    case 0x017AEA: goto loc_017AEA;
    case 0x017AEC: goto loc_017AEC;
    case 0x017B02: goto loc_017B02;
    case 0x017B16: goto loc_017B16;
    }
loc_01793E:
    move_l_m(read32(COLLISION_TABLE_1), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B4).w,($F796).w
    cmp_b(0x0C, read8(A0 + OBJ_TOP_SOLID_BIT));     charge(16);  // CMPI.B #$C,$46(A0)
    charge(8); if (Z()) goto loc_017952;                         // BEQ.S loc_017952
    move_l_m(read32(COLLISION_TABLE_2), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B8).w,($F796).w
    // The quadrant of the direction of motion: (angle - $20) AND $C0.
loc_017952:
    move_b(read8(A0 + OBJ_SIDE_SOLID_BIT), D5);     charge(12);  // MOVE.B $47(A0),D5
    move_w(read16(A0 + OBJ_XVEL), D1);              charge(12);  // MOVE.W $18(A0),D1
    move_w(read16(A0 + OBJ_YVEL), D2);              charge(12);  // MOVE.W $1A(A0),D2
    JSR(0x017964, func_001FE4, 20);                              // JSR ($001FE4).l
    sub_b(0x20, D0);                                charge(8);   // SUBI.B #$20,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    cmp_b(0x40, D0);                                charge(8);   // CMPI.B #$40,D0
    charge(12); if (Z()) goto loc_0179DA;                        // BEQ.W loc_0179DA
    cmp_b(0x80, D0);                                charge(8);   // CMPI.B #$80,D0
    charge(12); if (Z()) goto loc_017A62;                        // BEQ.W loc_017A62
    cmp_b(0xC0, D0);                                charge(8);   // CMPI.B #$C0,D0
    charge(12); if (Z()) goto loc_017AB0;                        // BEQ.W loc_017AB0
    // Moving down: the left wall, the right wall, the floor.
    BSR(0x017988, func_00FD9A, 18);                              // BSR.W $00FD9A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_01799C;                       // BPL.S loc_01799C
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    bset_m(MOVE_STATE_WALL, CHAR2_MOVE_STATE);      charge(20);  // BSET #5,($F74E).w
loc_01799C:
    BSR(0x0179A0, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_0179B4;                       // BPL.S loc_0179B4
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    bset_m(MOVE_STATE_WALL, CHAR2_MOVE_STATE);      charge(20);  // BSET #5,($F74E).w
loc_0179B4:
    BSR(0x0179B8, func_011FD6, 18);                              // BSR.W $011FD6
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_0179D8;                       // BPL.S loc_0179D8
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_0179C4;                         // BEQ.S loc_0179C4
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_0179C4:
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    move_b_m(D3, A0 + OBJ_ANGLE);                   charge(12);  // MOVE.B D3,$26(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    bclr_m(MOVE_STATE_IN_AIR, CHAR2_MOVE_STATE);    charge(20);  // BCLR #1,($F74E).w
loc_0179D8:
    RTS();                                                       // RTS
    // Moving left: the left wall, then the ceiling (too deep: the right wall), else the
    // floor unless rising.
loc_0179DA:
    BSR(0x0179DE, func_00FD9A, 18);                              // BSR.W $00FD9A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_0179F2;                       // BPL.S loc_0179F2
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    bset_m(MOVE_STATE_WALL, CHAR2_MOVE_STATE);      charge(20);  // BSET #5,($F74E).w
loc_0179F2:
    BSR(0x0179F6, func_011FEE, 18);                              // BSR.W $011FEE
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_017A36;                       // BPL.S loc_017A36
    neg_w(D1);                                      charge(4);   // NEG.W D1
    cmp_w(0x0014, D1);                              charge(8);   // CMPI.W #$14,D1
    charge(10); if (!C()) goto loc_017A1C;                       // BCC.S loc_017A1C
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_017A0A;                         // BEQ.S loc_017A0A
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_017A0A:
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(10); if (!N()) goto loc_017A1A;                       // BPL.S loc_017A1A
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
loc_017A1A:
    RTS();                                                       // RTS
loc_017A1C:
    BSR(0x017A20, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_017A34;                       // BPL.S loc_017A34
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    bset_m(MOVE_STATE_WALL, CHAR2_MOVE_STATE);      charge(20);  // BSET #5,($F74E).w
loc_017A34:
    RTS();                                                       // RTS
loc_017A36:
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(8); if (N()) goto loc_017A60;                         // BMI.S loc_017A60
    BSR(0x017A40, func_011FD6, 18);                              // BSR.W $011FD6
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_017A60;                       // BPL.S loc_017A60
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_017A4C;                         // BEQ.S loc_017A4C
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_017A4C:
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    move_b_m(D3, A0 + OBJ_ANGLE);                   charge(12);  // MOVE.B D3,$26(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    bclr_m(MOVE_STATE_IN_AIR, CHAR2_MOVE_STATE);    charge(20);  // BCLR #1,($F74E).w
loc_017A60:
    RTS();                                                       // RTS
    // Moving up: the left wall, the right wall, the ceiling.
loc_017A62:
    BSR(0x017A66, func_00FD9A, 18);                              // BSR.W $00FD9A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_017A7A;                       // BPL.S loc_017A7A
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    bset_m(MOVE_STATE_WALL, CHAR2_MOVE_STATE);      charge(20);  // BSET #5,($F74E).w
loc_017A7A:
    JSR(0x017A80, func_00FA7A, 20);                              // JSR ($00FA7A).l
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_017A94;                       // BPL.S loc_017A94
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    bset_m(MOVE_STATE_WALL, CHAR2_MOVE_STATE);      charge(20);  // BSET #5,($F74E).w
loc_017A94:
    BSR(0x017A98, func_011FEE, 18);                              // BSR.W $011FEE
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_017AAE;                       // BPL.S loc_017AAE
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_017AA4;                         // BEQ.S loc_017AA4
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_017AA4:
    sub_w_m(D1, A0 + OBJ_Y);                        charge(16);  // SUB.W D1,$14(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
loc_017AAE:
    RTS();                                                       // RTS
    // Moving right: the right wall, then the ceiling at any depth, else the floor unless
    // rising.
loc_017AB0:
    JSR(0x017AB6, func_00FA7A, 20);                              // JSR ($00FA7A).l
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_017ACA;                       // BPL.S loc_017ACA
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    bset_m(MOVE_STATE_WALL, CHAR2_MOVE_STATE);      charge(20);  // BSET #5,($F74E).w
loc_017ACA:
    BSR(0x017ACE, func_011FEE, 18);                              // BSR.W $011FEE
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_017AEC;                       // BPL.S loc_017AEC
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_017ADA;                         // BEQ.S loc_017ADA
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_017ADA:
    sub_w_m(D1, A0 + OBJ_Y);                        charge(16);  // SUB.W D1,$14(A0)
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(10); if (!N()) goto loc_017AEA;                       // BPL.S loc_017AEA
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
loc_017AEA:
    RTS();                                                       // RTS
loc_017AEC:
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(8); if (N()) goto loc_017B16;                         // BMI.S loc_017B16
    BSR(0x017AF6, func_011FD6, 18);                              // BSR.W $011FD6
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_017B16;                       // BPL.S loc_017B16
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_017B02;                         // BEQ.S loc_017B02
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_017B02:
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    move_b_m(D3, A0 + OBJ_ANGLE);                   charge(12);  // MOVE.B D3,$26(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    bclr_m(MOVE_STATE_IN_AIR, CHAR2_MOVE_STATE);    charge(20);  // BCLR #1,($F74E).w
loc_017B16:
    RTS();                                                       // RTS
}
uint32_t func_01793E(uint32_t) { return glide_collision(0x01793E); }
uint32_t func_017952(uint32_t) { return glide_collision(0x017952); }
uint32_t func_01799C(uint32_t) { return glide_collision(0x01799C); }
uint32_t func_0179B4(uint32_t) { return glide_collision(0x0179B4); }
uint32_t func_0179C4(uint32_t) { return glide_collision(0x0179C4); }
uint32_t func_0179D8(uint32_t) { return glide_collision(0x0179D8); }
uint32_t func_0179DA(uint32_t) { return glide_collision(0x0179DA); }
uint32_t func_0179F2(uint32_t) { return glide_collision(0x0179F2); }
uint32_t func_017A0A(uint32_t) { return glide_collision(0x017A0A); }
uint32_t func_017A1A(uint32_t) { return glide_collision(0x017A1A); }
uint32_t func_017A1C(uint32_t) { return glide_collision(0x017A1C); }
uint32_t func_017A34(uint32_t) { return glide_collision(0x017A34); }
uint32_t func_017A36(uint32_t) { return glide_collision(0x017A36); }
uint32_t func_017A4C(uint32_t) { return glide_collision(0x017A4C); }
uint32_t func_017A60(uint32_t) { return glide_collision(0x017A60); }
uint32_t func_017A62(uint32_t) { return glide_collision(0x017A62); }
uint32_t func_017A7A(uint32_t) { return glide_collision(0x017A7A); }
uint32_t func_017A94(uint32_t) { return glide_collision(0x017A94); }
uint32_t func_017AA4(uint32_t) { return glide_collision(0x017AA4); }
uint32_t func_017AAE(uint32_t) { return glide_collision(0x017AAE); }
uint32_t func_017AB0(uint32_t) { return glide_collision(0x017AB0); }
uint32_t func_017ACA(uint32_t) { return glide_collision(0x017ACA); }
uint32_t func_017ADA(uint32_t) { return glide_collision(0x017ADA); }
uint32_t func_017AEA(uint32_t) { return glide_collision(0x017AEA); }
uint32_t func_017AEC(uint32_t) { return glide_collision(0x017AEC); }
uint32_t func_017B02(uint32_t) { return glide_collision(0x017B02); }
uint32_t func_017B16(uint32_t) { return glide_collision(0x017B16); }
