// Solid objects against both players: an object that the players cannot walk through calls
// one of these once per frame, after it has moved. For each player (player 1 with D6 = 3,
// player 2 with D6 = 4) a player standing on the object is carried along or released
// when it has left the object's range or jumped off; a player not standing on it goes
// through the contact test, which pushes it out, lands it on top or stops it underneath.
//
// Registers: A0 = the object, D1 = half width of the solid range, D2 = half height,
// D3 = standing height (the offset-box family: the box centre's offset below y), D4 = the
// object's x before this frame's move, A2 = the height profile (profile families).
// Out: D4 = the contact code of the last player handled; D6 bits 16-21 the contacts of
// both players (side 16/17, bottom 18/19, top 20/21); the object's status bits 3 and 4
// say who stands on it.
#include "game/players/ram.h"
#include "runtime/translated.h"

// Box solid for both players; player 2 only while it was drawn on screen, and the contact
// test only while the object itself was. The per-player half (0x01DC74) keeps a standing
// player on for offsets 0 to 2 x D1 - 1, releases it outside or in the air (0x01DC98),
// carries it otherwise (0x01DCAC). 0x01DCB4 is the shared return.
static uint32_t solid_box(uint32_t entry) {
    switch (entry) {
    case 0x01DC74: goto loc_01DC74;
    case 0x01DC98: goto loc_01DC98;
    case 0x01DCAC: goto loc_01DCAC;
    case 0x01DCB4: goto loc_01DCB4;
    }
loc_01DC56:
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    moveq(3, D6);                                   charge(4);   // MOVEQ #3,D6
    movem_l_store_predec(0x001E, A7);               charge(40);  // MOVEM.L D1-D4,-(A7)
    BSR(0x01DC62, func_01DC74, 18);                              // BSR.S $01DC74
    movem_l_load_postinc(0x001E, A7);               charge(44);  // MOVEM.L (A7)+,D1-D4
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    btst_m(7, A1 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #7,4(A1)
    charge(8); if (Z()) goto loc_01DCB4;                         // BEQ.S loc_01DCB4
    add_b(1, D6);                                   charge(4);   // ADDQ.B #1,D6
loc_01DC74:
    btst_m(D6, A0 + OBJ_STATUS);                    charge(12);  // BTST D6,$2A(A0)
    charge(12); if (Z()) JMP(0x01DF88);                          // BEQ.W $01DF88
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    btst_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01DC98;                       // BNE.S loc_01DC98
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(8); if (N()) goto loc_01DC98;                         // BMI.S loc_01DC98
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (C()) goto loc_01DCAC;                         // BCS.S loc_01DCAC
loc_01DC98:
    bclr_m(STATUS_ON_OBJECT, A1 + OBJ_STATUS);      charge(20);  // BCLR #3,$2A(A1)
    bset_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A1)
    bclr_m(D6, A0 + OBJ_STATUS);                    charge(16);  // BCLR D6,$2A(A0)
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
loc_01DCAC:
    move_w(D4, D2);                                 charge(4);   // MOVE.W D4,D2
    BSR(0x01DCB2, func_01E19C, 18);                              // BSR.W $01E19C
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
loc_01DCB4:
    RTS();                                                       // RTS
}
uint32_t func_01DC56(uint32_t) { return solid_box(0x01DC56); }
uint32_t func_01DC74(uint32_t) { return solid_box(0x01DC74); }
uint32_t func_01DC98(uint32_t) { return solid_box(0x01DC98); }
uint32_t func_01DCAC(uint32_t) { return solid_box(0x01DCAC); }
uint32_t func_01DCB4(uint32_t) { return solid_box(0x01DCB4); }

// Box solid for both players, player 2 and the contact test always (objects that must stay
// solid off screen). Per player 0x01DCCC, release 0x01DCF0, carry 0x01DD04.
static uint32_t solid_box_always(uint32_t entry) {
    switch (entry) {
    case 0x01DCCC: goto loc_01DCCC;
    case 0x01DCF0: goto loc_01DCF0;
    case 0x01DD04: goto loc_01DD04;
    }
loc_01DCB6:
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    moveq(3, D6);                                   charge(4);   // MOVEQ #3,D6
    movem_l_store_predec(0x001E, A7);               charge(40);  // MOVEM.L D1-D4,-(A7)
    BSR(0x01DCC2, func_01DCCC, 18);                              // BSR.S $01DCCC
    movem_l_load_postinc(0x001E, A7);               charge(44);  // MOVEM.L (A7)+,D1-D4
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    add_b(1, D6);                                   charge(4);   // ADDQ.B #1,D6
loc_01DCCC:
    btst_m(D6, A0 + OBJ_STATUS);                    charge(12);  // BTST D6,$2A(A0)
    charge(12); if (Z()) JMP(0x01DF90);                          // BEQ.W $01DF90
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    btst_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01DCF0;                       // BNE.S loc_01DCF0
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(8); if (N()) goto loc_01DCF0;                         // BMI.S loc_01DCF0
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (C()) goto loc_01DD04;                         // BCS.S loc_01DD04
loc_01DCF0:
    bclr_m(STATUS_ON_OBJECT, A1 + OBJ_STATUS);      charge(20);  // BCLR #3,$2A(A1)
    bset_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A1)
    bclr_m(D6, A0 + OBJ_STATUS);                    charge(16);  // BCLR D6,$2A(A0)
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
loc_01DD04:
    move_w(D4, D2);                                 charge(4);   // MOVE.W D4,D2
    BSR(0x01DD0A, func_01E19C, 18);                              // BSR.W $01E19C
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
}
uint32_t func_01DCB6(uint32_t) { return solid_box_always(0x01DCB6); }
uint32_t func_01DCCC(uint32_t) { return solid_box_always(0x01DCCC); }
uint32_t func_01DCF0(uint32_t) { return solid_box_always(0x01DCF0); }
uint32_t func_01DD04(uint32_t) { return solid_box_always(0x01DD04); }

// Solid with a half-pixel height profile (A2) for both players: the profile contact test,
// and a carry that follows the profile and reports the rider as a top contact in D6.
// Per player 0x01DD24, release 0x01DD48, carry 0x01DD5C.
static uint32_t solid_profile(uint32_t entry) {
    switch (entry) {
    case 0x01DD24: goto loc_01DD24;
    case 0x01DD48: goto loc_01DD48;
    case 0x01DD5C: goto loc_01DD5C;
    }
loc_01DD0E:
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    moveq(3, D6);                                   charge(4);   // MOVEQ #3,D6
    movem_l_store_predec(0x001E, A7);               charge(40);  // MOVEM.L D1-D4,-(A7)
    BSR(0x01DD1A, func_01DD24, 18);                              // BSR.S $01DD24
    movem_l_load_postinc(0x001E, A7);               charge(44);  // MOVEM.L (A7)+,D1-D4
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    add_b(1, D6);                                   charge(4);   // ADDQ.B #1,D6
loc_01DD24:
    btst_m(D6, A0 + OBJ_STATUS);                    charge(12);  // BTST D6,$2A(A0)
    charge(12); if (Z()) JMP(0x01DECE);                          // BEQ.W $01DECE
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    btst_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01DD48;                       // BNE.S loc_01DD48
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(8); if (N()) goto loc_01DD48;                         // BMI.S loc_01DD48
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (C()) goto loc_01DD5C;                         // BCS.S loc_01DD5C
loc_01DD48:
    bclr_m(STATUS_ON_OBJECT, A1 + OBJ_STATUS);      charge(20);  // BCLR #3,$2A(A1)
    bset_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A1)
    bclr_m(D6, A0 + OBJ_STATUS);                    charge(16);  // BCLR D6,$2A(A0)
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
loc_01DD5C:
    move_w(D4, D2);                                 charge(4);   // MOVE.W D4,D2
    BSR(0x01DD62, func_01E240, 18);                              // BSR.W $01E240
    move_w(D6, D4);                                 charge(4);   // MOVE.W D6,D4
    add_b(17, D4);                                  charge(8);   // ADDI.B #17,D4
    bset_l(D4, D6);                                 charge(8);   // BSET D4,D6
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
}
uint32_t func_01DD0E(uint32_t) { return solid_profile(0x01DD0E); }
uint32_t func_01DD24(uint32_t) { return solid_profile(0x01DD24); }
uint32_t func_01DD48(uint32_t) { return solid_profile(0x01DD48); }
uint32_t func_01DD5C(uint32_t) { return solid_profile(0x01DD5C); }

// One player against a solid with a paired profile (top height and thickness per two
// pixels): the paired contact test, release 0x01DDA8, carry on the profile 0x01DDBC.
static uint32_t solid_paired_profile(uint32_t entry) {
    switch (entry) {
    case 0x01DDA8: goto loc_01DDA8;
    case 0x01DDBC: goto loc_01DDBC;
    }
loc_01DD84:
    btst_m(D6, A0 + OBJ_STATUS);                    charge(12);  // BTST D6,$2A(A0)
    charge(12); if (Z()) JMP(0x01DF28);                          // BEQ.W $01DF28
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    btst_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01DDA8;                       // BNE.S loc_01DDA8
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(8); if (N()) goto loc_01DDA8;                         // BMI.S loc_01DDA8
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (C()) goto loc_01DDBC;                         // BCS.S loc_01DDBC
loc_01DDA8:
    bclr_m(STATUS_ON_OBJECT, A1 + OBJ_STATUS);      charge(20);  // BCLR #3,$2A(A1)
    bset_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A1)
    bclr_m(D6, A0 + OBJ_STATUS);                    charge(16);  // BCLR D6,$2A(A0)
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
loc_01DDBC:
    move_w(D4, D2);                                 charge(4);   // MOVE.W D4,D2
    BSR(0x01DDC2, func_01E282, 18);                              // BSR.W $01E282
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
}
uint32_t func_01DD84(uint32_t) { return solid_paired_profile(0x01DD84); }
uint32_t func_01DDA8(uint32_t) { return solid_paired_profile(0x01DDA8); }
uint32_t func_01DDBC(uint32_t) { return solid_paired_profile(0x01DDBC); }

// Half-pixel profile solid whose release (0x01DE00) leaves the player on the ground: a
// player walking off keeps its ground state and its own terrain code decides whether it
// falls. Per player 0x01DDDC, carry 0x01DE0E.
static uint32_t solid_profile_walk_off(uint32_t entry) {
    switch (entry) {
    case 0x01DDDC: goto loc_01DDDC;
    case 0x01DE00: goto loc_01DE00;
    case 0x01DE0E: goto loc_01DE0E;
    }
loc_01DDC6:
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    moveq(3, D6);                                   charge(4);   // MOVEQ #3,D6
    movem_l_store_predec(0x001E, A7);               charge(40);  // MOVEM.L D1-D4,-(A7)
    BSR(0x01DDD2, func_01DDDC, 18);                              // BSR.S $01DDDC
    movem_l_load_postinc(0x001E, A7);               charge(44);  // MOVEM.L (A7)+,D1-D4
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    add_b(1, D6);                                   charge(4);   // ADDQ.B #1,D6
loc_01DDDC:
    btst_m(D6, A0 + OBJ_STATUS);                    charge(12);  // BTST D6,$2A(A0)
    charge(12); if (Z()) JMP(0x01DECE);                          // BEQ.W $01DECE
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    btst_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01DE00;                       // BNE.S loc_01DE00
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(8); if (N()) goto loc_01DE00;                         // BMI.S loc_01DE00
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (C()) goto loc_01DE0E;                         // BCS.S loc_01DE0E
loc_01DE00:
    bclr_m(STATUS_ON_OBJECT, A1 + OBJ_STATUS);      charge(20);  // BCLR #3,$2A(A1)
    bclr_m(D6, A0 + OBJ_STATUS);                    charge(16);  // BCLR D6,$2A(A0)
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
loc_01DE0E:
    move_w(D4, D2);                                 charge(4);   // MOVE.W D4,D2
    BSR(0x01DE14, func_01E240, 18);                              // BSR.W $01E240
    move_w(D6, D4);                                 charge(4);   // MOVE.W D6,D4
    add_b(17, D4);                                  charge(8);   // ADDI.B #17,D4
    bset_l(D4, D6);                                 charge(8);   // BSET D4,D6
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
}
uint32_t func_01DDC6(uint32_t) { return solid_profile_walk_off(0x01DDC6); }
uint32_t func_01DDDC(uint32_t) { return solid_profile_walk_off(0x01DDDC); }
uint32_t func_01DE00(uint32_t) { return solid_profile_walk_off(0x01DE00); }
uint32_t func_01DE0E(uint32_t) { return solid_profile_walk_off(0x01DE0E); }

// Solid whose box lies D3 pixels below the object's y (D2 = the box's half height): the
// offset-box contact test, and a carry of its own (0x01DE6C) that puts the player on the
// box top without the guards of the common carry. Per player 0x01DE36, release 0x01DE58.
static uint32_t solid_offset_box(uint32_t entry) {
    switch (entry) {
    case 0x01DE36: goto loc_01DE36;
    case 0x01DE58: goto loc_01DE58;
    case 0x01DE6C: goto loc_01DE6C;
    }
loc_01DE20:
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    moveq(3, D6);                                   charge(4);   // MOVEQ #3,D6
    movem_l_store_predec(0x001E, A7);               charge(40);  // MOVEM.L D1-D4,-(A7)
    BSR(0x01DE2C, func_01DE36, 18);                              // BSR.S $01DE36
    movem_l_load_postinc(0x001E, A7);               charge(44);  // MOVEM.L (A7)+,D1-D4
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    add_b(1, D6);                                   charge(4);   // ADDQ.B #1,D6
loc_01DE36:
    btst_m(D6, A0 + OBJ_STATUS);                    charge(12);  // BTST D6,$2A(A0)
    charge(12); if (Z()) JMP(0x01DE8C);                          // BEQ.W $01DE8C
    btst_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01DE58;                       // BNE.S loc_01DE58
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(8); if (N()) goto loc_01DE58;                         // BMI.S loc_01DE58
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(8); if (C()) goto loc_01DE6C;                         // BCS.S loc_01DE6C
loc_01DE58:
    bclr_m(STATUS_ON_OBJECT, A1 + OBJ_STATUS);      charge(20);  // BCLR #3,$2A(A1)
    bset_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A1)
    bclr_m(D6, A0 + OBJ_STATUS);                    charge(16);  // BCLR D6,$2A(A0)
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
loc_01DE6C:
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    sub_w(D2, D0);                                  charge(4);   // SUB.W D2,D0
    add_w(D3, D0);                                  charge(4);   // ADD.W D3,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A1 + OBJ_Y_RADIUS), D1);           charge(12);  // MOVE.B $1E(A1),D1
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    move_w_m(D0, A1 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A1)
    sub_w(read16(A0 + OBJ_X), D4);                  charge(12);  // SUB.W $10(A0),D4
    sub_w_m(D4, A1 + OBJ_X);                        charge(16);  // SUB.W D4,$10(A1)
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
}
uint32_t func_01DE20(uint32_t) { return solid_offset_box(0x01DE20); }
uint32_t func_01DE36(uint32_t) { return solid_offset_box(0x01DE36); }
uint32_t func_01DE58(uint32_t) { return solid_offset_box(0x01DE58); }
uint32_t func_01DE6C(uint32_t) { return solid_offset_box(0x01DE6C); }
