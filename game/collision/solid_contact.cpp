// Contact between a player (A1) and a solid object (A0) the player does not stand on:
// whether they touch, and how the player is put back: pushed out at the nearer side,
// stopped under the object's bottom, crushed against it, or landed on its top. D6 holds
// the player's standing bit number (3 or 4) in its low byte; the result is D4 (1 side,
// -1 landed, -2 bottom or crushed, 0 nothing) and a contact bit in D6 (side: bit + 13,
// bottom: bit + 15, top: bit + 17). The object's status bits 5 and 6 and the player's
// status bit 5 hold the pushing state.
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Offset-box test: the box's centre lies D3 pixels below the object's y, half width D1,
// half height D2. No reversed-gravity mirror and no 12-bit wrap here.
uint32_t func_01DE8C(uint32_t) {
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(12); if (N()) JMP(0x01E0A2);                          // BMI.W $01E0A2
    move_w(D1, D4);                                 charge(4);   // MOVE.W D1,D4
    add_w(D4, D4);                                  charge(4);   // ADD.W D4,D4
    cmp_w(D4, D0);                                  charge(4);   // CMP.W D4,D0
    charge(10); if (cc_hi()) JMP(0x01E0A2);                      // BHI.W $01E0A2
    move_w(read16(A0 + OBJ_Y), D5);                 charge(12);  // MOVE.W $14(A0),D5
    add_w(D3, D5);                                  charge(4);   // ADD.W D3,D5
    move_b(read8(A1 + OBJ_Y_RADIUS), D3);           charge(12);  // MOVE.B $1E(A1),D3
    ext_w(D3);                                      charge(4);   // EXT.W D3
    add_w(D3, D2);                                  charge(4);   // ADD.W D3,D2
    move_w(read16(A1 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A1),D3
    sub_w(D5, D3);                                  charge(4);   // SUB.W D5,D3
    add_w(4, D3);                                   charge(4);   // ADDQ.W #4,D3
    add_w(D2, D3);                                  charge(4);   // ADD.W D2,D3
    charge(12); if (N()) JMP(0x01E0A2);                          // BMI.W $01E0A2
    move_w(D2, D4);                                 charge(4);   // MOVE.W D2,D4
    add_w(D4, D4);                                  charge(4);   // ADD.W D4,D4
    cmp_w(D4, D3);                                  charge(4);   // CMP.W D4,D3
    charge(12); if (C()) JMP(0x01DFFE);                          // BCS.W $01DFFE
    charge(10); JMP(0x01E0A2);                                   // BRA.W $01E0A2
}

// Box test: the player's x within x(object) - D1 .. x(object) + D1, and the vertical
// offset, taken modulo 4096, within the box grown by the player's radii. 0x01DF88 skips
// the test (no contact) while the object was not drawn on screen; 0x01DFD6 is the test
// for normal gravity, the code from 0x01DF90 on the one mirrored around the object's y.
static uint32_t box_test(uint32_t entry) {
    switch (entry) {
    case 0x01DF90: goto loc_01DF90;
    case 0x01DFD6: goto loc_01DFD6;
    }
loc_01DF88:
    tst_b(read8(A0 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A0)
    charge(10); if (!N()) JMP(0x01E0A2);                         // BPL.W $01E0A2
loc_01DF90:
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    add_w(D3, D3);                                  charge(4);   // ADD.W D3,D3
    cmp_w(D3, D0);                                  charge(4);   // CMP.W D3,D0
    charge(10); if (cc_hi()) JMP(0x01E0A2);                      // BHI.W $01E0A2
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_01DFD6;                         // BEQ.S loc_01DFD6
    move_b(read8(A1 + OBJ_DEFAULT_Y_RADIUS), D4);   charge(12);  // MOVE.B $44(A1),D4
    ext_w(D4);                                      charge(4);   // EXT.W D4
    add_w(D2, D4);                                  charge(4);   // ADD.W D2,D4
    move_b(read8(A1 + OBJ_Y_RADIUS), D3);           charge(12);  // MOVE.B $1E(A1),D3
    ext_w(D3);                                      charge(4);   // EXT.W D3
    add_w(D3, D2);                                  charge(4);   // ADD.W D3,D2
    move_w(read16(A0 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A0),D3
    sub_w(read16(A1 + OBJ_Y), D3);                  charge(12);  // SUB.W $14(A1),D3
    add_w(4, D3);                                   charge(4);   // ADDQ.W #4,D3
    add_w(D2, D3);                                  charge(4);   // ADD.W D2,D3
    and_w(0x0FFF, D3);                              charge(8);   // ANDI.W #$FFF,D3
    add_w(D2, D4);                                  charge(4);   // ADD.W D2,D4
    cmp_w(D4, D3);                                  charge(4);   // CMP.W D4,D3
    charge(12); if (C()) JMP(0x01DFFE);                          // BCS.W $01DFFE
    charge(10); JMP(0x01E0A2);                                   // BRA.W $01E0A2
loc_01DFD6:
    move_b(read8(A1 + OBJ_DEFAULT_Y_RADIUS), D4);   charge(12);  // MOVE.B $44(A1),D4
    ext_w(D4);                                      charge(4);   // EXT.W D4
    add_w(D2, D4);                                  charge(4);   // ADD.W D2,D4
    move_b(read8(A1 + OBJ_Y_RADIUS), D3);           charge(12);  // MOVE.B $1E(A1),D3
    ext_w(D3);                                      charge(4);   // EXT.W D3
    add_w(D3, D2);                                  charge(4);   // ADD.W D3,D2
    move_w(read16(A1 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A1),D3
    sub_w(read16(A0 + OBJ_Y), D3);                  charge(12);  // SUB.W $14(A0),D3
    add_w(4, D3);                                   charge(4);   // ADDQ.W #4,D3
    add_w(D2, D3);                                  charge(4);   // ADD.W D2,D3
    and_w(0x0FFF, D3);                              charge(8);   // ANDI.W #$FFF,D3
    add_w(D2, D4);                                  charge(4);   // ADD.W D2,D4
    cmp_w(D4, D3);                                  charge(4);   // CMP.W D4,D3
    charge(10); if (!C()) JMP(0x01E0A2);                         // BCC.W $01E0A2
    FALL_THROUGH(0x01DFFE);
}
uint32_t func_01DF88(uint32_t) { return box_test(0x01DF88); }
uint32_t func_01DF90(uint32_t) { return box_test(0x01DF90); }
uint32_t func_01DFD6(uint32_t) { return box_test(0x01DFD6); }

// Response to a contact found by a test. In: D0 = horizontal offset from the range's left
// end, D1 = half width, D2 = the upper-half limit, D3 = the vertical offset in the contact
// range, D4 = the range's height. The nearer side and the smaller depth decide between a
// side push (0x01E042 on) and a vertical contact (0x01E0D4 on): the bottom (0x01E0E0 on,
// with the crush test at 0x01E126) or the top (0x01E154 on). 0x01E0A2 is "no contact",
// which ends a pushing state. An object that has taken the player over (object_control
// bit 7) has no contact; a dying player or the edit mode gets D4 = 0 and no change.
static uint32_t contact_response(uint32_t entry) {
    switch (entry) {
    case 0x01E026: goto loc_01E026;
    case 0x01E034: goto loc_01E034;
    case 0x01E042: goto loc_01E042;
    case 0x01E050: goto loc_01E050;
    case 0x01E056: goto loc_01E056;
    case 0x01E06E: goto loc_01E06E;
    case 0x01E094: goto loc_01E094;
    case 0x01E0A2: goto loc_01E0A2;
    case 0x01E0C2: goto loc_01E0C2;
    case 0x01E0D0: goto loc_01E0D0;
    case 0x01E0D4: goto loc_01E0D4;
    case 0x01E0E0: goto loc_01E0E0;
    case 0x01E0F6: goto loc_01E0F6;
    case 0x01E0FC: goto loc_01E0FC;
    case 0x01E104: goto loc_01E104;
    case 0x01E10E: goto loc_01E10E;
    case 0x01E11A: goto loc_01E11A;
    case 0x01E126: goto loc_01E126;
    case 0x01E134: goto loc_01E134;
    case 0x01E154: goto loc_01E154;
    case 0x01E17E: goto loc_01E17E;
    case 0x01E198: goto loc_01E198;
    }
loc_01DFFE:
    tst_b(read8(A1 + OBJ_OBJECT_CONTROL));          charge(12);  // TST.B $2E(A1)
    charge(12); if (N()) goto loc_01E0A2;                        // BMI.W loc_01E0A2
    cmp_b(PLAYER_ROUTINE_DEATH, read8(A1 + OBJ_ROUTINE));  charge(16);  // CMPI.B #6,5(A1)
    charge(10); if (!C()) goto loc_01E0D0;                       // BCC.W loc_01E0D0
    tst_w(read16(EDIT_MODE));                       charge(12);  // TST.W ($FE08).w
    charge(10); if (!Z()) goto loc_01E0D0;                       // BNE.W loc_01E0D0
    move_w(D0, D5);                                 charge(4);   // MOVE.W D0,D5
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(8); if (cc_ls()) goto loc_01E026;                     // BLS.S loc_01E026
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    move_w(D0, D5);                                 charge(4);   // MOVE.W D0,D5
    neg_w(D5);                                      charge(4);   // NEG.W D5
loc_01E026:
    move_w(D3, D1);                                 charge(4);   // MOVE.W D3,D1
    cmp_w(D2, D3);                                  charge(4);   // CMP.W D2,D3
    charge(8); if (cc_ls()) goto loc_01E034;                     // BLS.S loc_01E034
    sub_w(4, D3);                                   charge(4);   // SUBQ.W #4,D3
    sub_w(D4, D3);                                  charge(4);   // SUB.W D4,D3
    move_w(D3, D1);                                 charge(4);   // MOVE.W D3,D1
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_01E034:
    cmp_w(D1, D5);                                  charge(4);   // CMP.W D1,D5
    charge(10); if (cc_hi()) goto loc_01E0D4;                    // BHI.W loc_01E0D4
    cmp_w(4, D1);                                   charge(8);   // CMPI.W #4,D1
    charge(12); if (cc_ls()) goto loc_01E0D4;                    // BLS.W loc_01E0D4
loc_01E042:
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (Z()) goto loc_01E06E;                         // BEQ.S loc_01E06E
    charge(8); if (N()) goto loc_01E050;                         // BMI.S loc_01E050
    tst_w(read16(A1 + OBJ_XVEL));                   charge(12);  // TST.W $18(A1)
    charge(8); if (N()) goto loc_01E06E;                         // BMI.S loc_01E06E
    charge(10); goto loc_01E056;                                 // BRA.S loc_01E056
loc_01E050:
    tst_w(read16(A1 + OBJ_XVEL));                   charge(12);  // TST.W $18(A1)
    charge(10); if (!N()) goto loc_01E06E;                       // BPL.S loc_01E06E
loc_01E056:
    move_w_m(0, A1 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A1)
    move_w_m(0, A1 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A1)
    tst_b(read8(A1 + OBJ_SOLID_REPORT));            charge(12);  // TST.B $37(A1)
    charge(10); if (!N()) goto loc_01E06E;                       // BPL.S loc_01E06E
    bset_m(6, A1 + OBJ_SOLID_REPORT);               charge(20);  // BSET #6,$37(A1)
loc_01E06E:
    sub_w_m(D0, A1 + OBJ_X);                        charge(16);  // SUB.W D0,$10(A1)
    btst_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01E094;                       // BNE.S loc_01E094
    move_l(D6, D4);                                 charge(4);   // MOVE.L D6,D4
    add_b(2, D4);                                   charge(4);   // ADDQ.B #2,D4
    bset_m(D4, A0 + OBJ_STATUS);                    charge(16);  // BSET D4,$2A(A0)
    bset_m(STATUS_PUSHING, A1 + OBJ_STATUS);        charge(20);  // BSET #5,$2A(A1)
    move_w(D6, D4);                                 charge(4);   // MOVE.W D6,D4
    add_b(13, D4);                                  charge(8);   // ADDI.B #13,D4
    bset_l(D4, D6);                                 charge(8);   // BSET D4,D6
    moveq(1, D4);                                   charge(4);   // MOVEQ #1,D4
    RTS();                                                       // RTS
loc_01E094:
    BSR(0x01E096, func_01E0C2, 18);                              // BSR.S $01E0C2
    move_w(D6, D4);                                 charge(4);   // MOVE.W D6,D4
    add_b(13, D4);                                  charge(8);   // ADDI.B #13,D4
    bset_l(D4, D6);                                 charge(8);   // BSET D4,D6
    moveq(1, D4);                                   charge(4);   // MOVEQ #1,D4
    RTS();                                                       // RTS
loc_01E0A2:
    move_l(D6, D4);                                 charge(4);   // MOVE.L D6,D4
    add_b(2, D4);                                   charge(4);   // ADDQ.B #2,D4
    btst_m(D4, A0 + OBJ_STATUS);                    charge(12);  // BTST D4,$2A(A0)
    charge(8); if (Z()) goto loc_01E0D0;                         // BEQ.S loc_01E0D0
    cmp_b(2, read8(A1 + OBJ_ANIM));                 charge(16);  // CMPI.B #2,$20(A1)
    charge(8); if (Z()) goto loc_01E0C2;                         // BEQ.S loc_01E0C2
    cmp_b(9, read8(A1 + OBJ_ANIM));                 charge(16);  // CMPI.B #9,$20(A1)
    charge(8); if (Z()) goto loc_01E0C2;                         // BEQ.S loc_01E0C2
    move_w_m(1, A1 + OBJ_ANIM);                     charge(16);  // MOVE.W #1,$20(A1)
loc_01E0C2:
    move_l(D6, D4);                                 charge(4);   // MOVE.L D6,D4
    add_b(2, D4);                                   charge(4);   // ADDQ.B #2,D4
    bclr_m(D4, A0 + OBJ_STATUS);                    charge(16);  // BCLR D4,$2A(A0)
    bclr_m(STATUS_PUSHING, A1 + OBJ_STATUS);        charge(20);  // BCLR #5,$2A(A1)
loc_01E0D0:
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
loc_01E0D4:
    tst_w(D3);                                      charge(4);   // TST.W D3
    charge(8); if (N()) goto loc_01E0E0;                         // BMI.S loc_01E0E0
    cmp_w(16, D3);                                  charge(8);   // CMPI.W #16,D3
    charge(8); if (C()) goto loc_01E154;                         // BCS.S loc_01E154
    charge(10); goto loc_01E0A2;                                 // BRA.S loc_01E0A2
loc_01E0E0:
    btst_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01E0F6;                       // BNE.S loc_01E0F6
    tst_w(read16(A1 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A1)
    charge(8); if (Z()) goto loc_01E126;                         // BEQ.S loc_01E126
    charge(10); if (!N()) goto loc_01E10E;                       // BPL.S loc_01E10E
    tst_w(D3);                                      charge(4);   // TST.W D3
    charge(8); if (N()) goto loc_01E0FC;                         // BMI.S loc_01E0FC
    charge(10); goto loc_01E10E;                                 // BRA.S loc_01E10E
loc_01E0F6:
    move_w_m(0, A1 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A1)
loc_01E0FC:
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_01E104;                         // BEQ.S loc_01E104
    neg_w(D3);                                      charge(4);   // NEG.W D3
loc_01E104:
    sub_w_m(D3, A1 + OBJ_Y);                        charge(16);  // SUB.W D3,$14(A1)
    move_w_m(0, A1 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A1)
loc_01E10E:
    tst_b(read8(A1 + OBJ_SOLID_REPORT));            charge(12);  // TST.B $37(A1)
    charge(10); if (!N()) goto loc_01E11A;                       // BPL.S loc_01E11A
    bset_m(5, A1 + OBJ_SOLID_REPORT);               charge(20);  // BSET #5,$37(A1)
loc_01E11A:
    move_w(D6, D4);                                 charge(4);   // MOVE.W D6,D4
    add_b(15, D4);                                  charge(8);   // ADDI.B #15,D4
    bset_l(D4, D6);                                 charge(8);   // BSET D4,D6
    moveq(-2, D4);                                  charge(4);   // MOVEQ #-2,D4
    RTS();                                                       // RTS
loc_01E126:
    btst_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01E10E;                       // BNE.S loc_01E10E
    move_w(D0, D4);                                 charge(4);   // MOVE.W D0,D4
    charge(10); if (!N()) goto loc_01E134;                       // BPL.S loc_01E134
    neg_w(D4);                                      charge(4);   // NEG.W D4
loc_01E134:
    cmp_w(16, D4);                                  charge(8);   // CMPI.W #16,D4
    charge(12); if (C()) goto loc_01E042;                        // BCS.W loc_01E042
    move_l_m(A0, pd_l(A7));                         charge(12);  // MOVE.L A0,-(A7)
    movea_l(A1, A0);                                charge(4);   // MOVEA.L A1,A0
    JSR(0x01E146, func_010366, 20);                              // JSR ($010366).l
    movea_l(read32(pi_l(A7)), A0);                  charge(12);  // MOVEA.L (A7)+,A0
    move_w(D6, D4);                                 charge(4);   // MOVE.W D6,D4
    add_b(15, D4);                                  charge(8);   // ADDI.B #15,D4
    bset_l(D4, D6);                                 charge(8);   // BSET D4,D6
    moveq(-2, D4);                                  charge(4);   // MOVEQ #-2,D4
    RTS();                                                       // RTS
loc_01E154:
    sub_w(4, D3);                                   charge(4);   // SUBQ.W #4,D3
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A0 + OBJ_WIDTH_PIXELS), D1);       charge(12);  // MOVE.B 7(A0),D1
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(read16(A1 + OBJ_X), D1);                  charge(12);  // ADD.W $10(A1),D1
    sub_w(read16(A0 + OBJ_X), D1);                  charge(12);  // SUB.W $10(A0),D1
    charge(8); if (N()) goto loc_01E198;                         // BMI.S loc_01E198
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(10); if (!C()) goto loc_01E198;                       // BCC.S loc_01E198
    sub_w_m(1, A1 + OBJ_Y);                         charge(16);  // SUBQ.W #1,$14(A1)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_01E17E;                         // BEQ.S loc_01E17E
    neg_w(D3);                                      charge(4);   // NEG.W D3
    add_w_m(2, A1 + OBJ_Y);                         charge(16);  // ADDQ.W #2,$14(A1)
loc_01E17E:
    sub_w_m(D3, A1 + OBJ_Y);                        charge(16);  // SUB.W D3,$14(A1)
    tst_w(read16(A1 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A1)
    charge(8); if (N()) goto loc_01E198;                         // BMI.S loc_01E198
    BSR(0x01E18C, func_01E490, 18);                              // BSR.W $01E490
    move_w(D6, D4);                                 charge(4);   // MOVE.W D6,D4
    add_b(17, D4);                                  charge(8);   // ADDI.B #17,D4
    bset_l(D4, D6);                                 charge(8);   // BSET D4,D6
    moveq(-1, D4);                                  charge(4);   // MOVEQ #-1,D4
    RTS();                                                       // RTS
loc_01E198:
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
}
uint32_t func_01DFFE(uint32_t) { return contact_response(0x01DFFE); }
uint32_t func_01E026(uint32_t) { return contact_response(0x01E026); }
uint32_t func_01E034(uint32_t) { return contact_response(0x01E034); }
uint32_t func_01E042(uint32_t) { return contact_response(0x01E042); }
uint32_t func_01E050(uint32_t) { return contact_response(0x01E050); }
uint32_t func_01E056(uint32_t) { return contact_response(0x01E056); }
uint32_t func_01E06E(uint32_t) { return contact_response(0x01E06E); }
uint32_t func_01E094(uint32_t) { return contact_response(0x01E094); }
uint32_t func_01E0A2(uint32_t) { return contact_response(0x01E0A2); }
uint32_t func_01E0C2(uint32_t) { return contact_response(0x01E0C2); }
uint32_t func_01E0D0(uint32_t) { return contact_response(0x01E0D0); }
uint32_t func_01E0D4(uint32_t) { return contact_response(0x01E0D4); }
uint32_t func_01E0E0(uint32_t) { return contact_response(0x01E0E0); }
uint32_t func_01E0F6(uint32_t) { return contact_response(0x01E0F6); }
uint32_t func_01E0FC(uint32_t) { return contact_response(0x01E0FC); }
uint32_t func_01E104(uint32_t) { return contact_response(0x01E104); }
uint32_t func_01E10E(uint32_t) { return contact_response(0x01E10E); }
uint32_t func_01E11A(uint32_t) { return contact_response(0x01E11A); }
uint32_t func_01E126(uint32_t) { return contact_response(0x01E126); }
uint32_t func_01E134(uint32_t) { return contact_response(0x01E134); }
uint32_t func_01E154(uint32_t) { return contact_response(0x01E154); }
uint32_t func_01E17E(uint32_t) { return contact_response(0x01E17E); }
uint32_t func_01E198(uint32_t) { return contact_response(0x01E198); }
