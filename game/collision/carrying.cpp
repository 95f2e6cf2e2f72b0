// Carrying a player on an object and putting a player on an object: the two services that
// every solid object and platform shares. The carry keeps a standing player (A1) on the
// top of its object (A0) and moves it by the object's horizontal motion of the frame; the
// put-on makes the player stand on the object and lands it when it came from the air.
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Carry: D2 = the object's x before its move, D3 = the standing height (the top surface
// is D3 above the object's y; under reversed gravity the player hangs D3 below it).
// 0x01E1C2 carries at a standing height of 9; 0x01E1CA and 0x01E1F4 place the player on
// the surface in D0 (normal and reversed). Nothing happens while an object holds the
// player, while it is dying or later (routine 6 or more) or in the edit mode.
static uint32_t carry(uint32_t entry) {
    switch (entry) {
    case 0x01E1AA: goto loc_01E1AA;
    case 0x01E1C2: goto loc_01E1C2;
    case 0x01E1CA: goto loc_01E1CA;
    case 0x01E1F2: goto loc_01E1F2;
    case 0x01E1F4: goto loc_01E1F4;
    case 0x01E21C: goto loc_01E21C;
    }
loc_01E19C:
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(10); if (!Z()) goto loc_01E1AA;                       // BNE.S loc_01E1AA
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    sub_w(D3, D0);                                  charge(4);   // SUB.W D3,D0
    charge(10); goto loc_01E1CA;                                 // BRA.S loc_01E1CA
loc_01E1AA:
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    add_w(D3, D0);                                  charge(4);   // ADD.W D3,D0
    charge(10); goto loc_01E1F4;                                 // BRA.S loc_01E1F4
loc_01E1C2:
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    sub_w(9, D0);                                   charge(8);   // SUBI.W #9,D0
loc_01E1CA:
    tst_b(read8(A1 + OBJ_OBJECT_CONTROL));          charge(12);  // TST.B $2E(A1)
    charge(8); if (N()) goto loc_01E1F2;                         // BMI.S loc_01E1F2
    cmp_b(PLAYER_ROUTINE_DEATH, read8(A1 + OBJ_ROUTINE));  charge(16);  // CMPI.B #6,5(A1)
    charge(10); if (!C()) goto loc_01E1F2;                       // BCC.S loc_01E1F2
    tst_w(read16(EDIT_MODE));                       charge(12);  // TST.W ($FE08).w
    charge(10); if (!Z()) goto loc_01E1F2;                       // BNE.S loc_01E1F2
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A1 + OBJ_Y_RADIUS), D1);           charge(12);  // MOVE.B $1E(A1),D1
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    move_w_m(D0, A1 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A1)
    sub_w(read16(A0 + OBJ_X), D2);                  charge(12);  // SUB.W $10(A0),D2
    sub_w_m(D2, A1 + OBJ_X);                        charge(16);  // SUB.W D2,$10(A1)
loc_01E1F2:
    RTS();                                                       // RTS
loc_01E1F4:
    tst_b(read8(A1 + OBJ_OBJECT_CONTROL));          charge(12);  // TST.B $2E(A1)
    charge(8); if (N()) goto loc_01E21C;                         // BMI.S loc_01E21C
    cmp_b(PLAYER_ROUTINE_DEATH, read8(A1 + OBJ_ROUTINE));  charge(16);  // CMPI.B #6,5(A1)
    charge(10); if (!C()) goto loc_01E21C;                       // BCC.S loc_01E21C
    tst_w(read16(EDIT_MODE));                       charge(12);  // TST.W ($FE08).w
    charge(10); if (!Z()) goto loc_01E21C;                       // BNE.S loc_01E21C
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A1 + OBJ_Y_RADIUS), D1);           charge(12);  // MOVE.B $1E(A1),D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, A1 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A1)
    sub_w(read16(A0 + OBJ_X), D2);                  charge(12);  // SUB.W $10(A0),D2
    sub_w_m(D2, A1 + OBJ_X);                        charge(16);  // SUB.W D2,$10(A1)
loc_01E21C:
    RTS();                                                       // RTS
}
uint32_t func_01E19C(uint32_t) { return carry(0x01E19C); }
uint32_t func_01E1AA(uint32_t) { return carry(0x01E1AA); }
uint32_t func_01E1C2(uint32_t) { return carry(0x01E1C2); }
uint32_t func_01E1CA(uint32_t) { return carry(0x01E1CA); }
uint32_t func_01E1F2(uint32_t) { return carry(0x01E1F2); }
uint32_t func_01E1F4(uint32_t) { return carry(0x01E1F4); }
uint32_t func_01E21C(uint32_t) { return carry(0x01E21C); }

// Put on: the player (A1) stands on the object (A0) with its rider bit D6. A player that
// stood on another object leaves it (that object's bit D6 cleared, A3 = that object);
// standing_object names the new one; angle and y velocity are cleared and the ground speed
// takes the horizontal speed. A player that was in the air runs the landing reset (with
// A0 = the player, the object's A0 kept on the stack). 0x01E4D4 is also the return of the
// platform landing tests.
static uint32_t put_on(uint32_t entry) {
    switch (entry) {
    case 0x01E4A0: goto loc_01E4A0;
    case 0x01E4D4: goto loc_01E4D4;
    }
loc_01E490:
    btst_m(STATUS_ON_OBJECT, A1 + OBJ_STATUS);      charge(16);  // BTST #3,$2A(A1)
    charge(8); if (Z()) goto loc_01E4A0;                         // BEQ.S loc_01E4A0
    movea_w(read16(A1 + OBJ_STANDING_ON), A3);      charge(12);  // MOVEA.W $42(A1),A3
    bclr_m(D6, A3 + OBJ_STATUS);                    charge(16);  // BCLR D6,$2A(A3)
loc_01E4A0:
    move_w_m(A0, A1 + OBJ_STANDING_ON);             charge(12);  // MOVE.W A0,$42(A1)
    move_b_m(0, A1 + OBJ_ANGLE);                    charge(16);  // MOVE.B #0,$26(A1)
    move_w_m(0, A1 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A1)
    move_w_m(read16(A1 + OBJ_XVEL), A1 + OBJ_GROUND_VEL);  charge(20);  // MOVE.W $18(A1),$1C(A1)
    bset_m(STATUS_ON_OBJECT, A1 + OBJ_STATUS);      charge(20);  // BSET #3,$2A(A1)
    bset_m(D6, A0 + OBJ_STATUS);                    charge(16);  // BSET D6,$2A(A0)
    bclr_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(20);  // BCLR #1,$2A(A1)
    charge(8); if (Z()) goto loc_01E4D4;                         // BEQ.S loc_01E4D4
    move_l_m(A0, pd_l(A7));                         charge(12);  // MOVE.L A0,-(A7)
    movea_l(A1, A0);                                charge(4);   // MOVEA.L A1,A0
    JSR(0x01E4D2, func_01217E, 20);                              // JSR ($01217E).l
    movea_l(read32(pi_l(A7)), A0);                  charge(12);  // MOVEA.L (A7)+,A0
loc_01E4D4:
    RTS();                                                       // RTS
}
uint32_t func_01E490(uint32_t) { return put_on(0x01E490); }
uint32_t func_01E4A0(uint32_t) { return put_on(0x01E4A0); }
uint32_t func_01E4D4(uint32_t) { return put_on(0x01E4D4); }
