// Water entry and exit of character 2 (A0, speed block A4, effect object A6), checked once
// a frame by the control routine in levels with water. On the frame it crosses the
// surface: the under-water status bit, the water routine count, the air refill (with the
// music restart when the drowning countdown had begun) and the speed set (the special
// form's larger one while it lasts). Going in starts the breathing-bubble object in slot
// 94 and slows the character (x speed halved, y speed quartered) with a splash; coming out
// doubles the y speed unless it rises faster than 4 pixels a frame, and caps it at 16
// pixels a frame upward when it splashes. An object holding the character keeps its speeds
// and its splash away; a hurt character is not boosted on the way out.
#include "game/character2/ram.h"
#include "runtime/translated.h"

static uint32_t char2_water(uint32_t entry) {
    switch (entry) {
    case 0x0166F4: goto loc_0166F4;
    case 0x0166F6: goto loc_0166F6;
    case 0x01674A: goto loc_01674A;
    case 0x01676E: goto loc_01676E;
    case 0x0167A8: goto loc_0167A8;
    case 0x0167C4: goto loc_0167C4;
    case 0x0167EA: goto loc_0167EA;
    }
loc_0166EE:
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(10); if (!Z()) goto loc_0166F6;                       // BNE.S loc_0166F6
loc_0166F4:
    RTS();                                                       // RTS
loc_0166F6:
    // Below the surface when water_level < y; level with it counts as out.
    move_w(read16(WATER_LEVEL), D0);                charge(12);  // MOVE.W ($F646).w,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(10); if (cc_ge()) goto loc_01676E;                    // BGE.S loc_01676E
    bset_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(20);  // BSET #6,$2A(A0)
    charge(10); if (!Z()) goto loc_0166F4;                       // BNE.S loc_0166F4
    add_b_m(1, WATER_ROUTINE);                      charge(16);  // ADDQ.B #1,($F64D).w
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
    BSR(0x016712, func_018682, 18);                              // BSR.W $018682
    move_l_m(AIR_BUBBLE_CODE, AIR_P1_CONTROLLER + OBJ_CODE);  charge(24);  // MOVE.L #$018164,($CB2C).w
    move_b_m(0x81, AIR_P1_CONTROLLER + OBJ_SUBTYPE);  charge(16);  // MOVE.B #$81,($CB58).w
    move_l_m(A0, AIR_P1_CONTROLLER + AIR_PLAYER);   charge(16);  // MOVE.L A0,($CB6C).w
    move_w_m(C2_WATER_TOP_SPEED, A4);               charge(12);  // MOVE.W #$300,(A4)
    move_w_m(C2_WATER_ACCELERATION, A4 + 2);        charge(16);  // MOVE.W #6,2(A4)
    move_w_m(C2_WATER_DECELERATION, A4 + 4);        charge(16);  // MOVE.W #$40,4(A4)
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto loc_01674A;                         // BEQ.S loc_01674A
    move_w_m(C2_FORM_WATER_TOP_SPEED, A4);          charge(12);  // MOVE.W #$400,(A4)
    move_w_m(C2_FORM_WATER_ACCELERATION, A4 + 2);   charge(16);  // MOVE.W #$C,2(A4)
    move_w_m(C2_FORM_WATER_DECELERATION, A4 + 4);   charge(16);  // MOVE.W #$60,4(A4)
    // The splash going in.
loc_01674A:
    tst_b(read8(A0 + OBJ_OBJECT_CONTROL));          charge(12);  // TST.B $2E(A0)
    charge(10); if (!Z()) goto loc_0166F4;                       // BNE.S loc_0166F4
    asr_m(A0 + OBJ_XVEL);                           charge(16);  // ASR.W $18(A0)
    asr_m(A0 + OBJ_YVEL);                           charge(16);  // ASR.W $1A(A0)
    asr_m(A0 + OBJ_YVEL);                           charge(16);  // ASR.W $1A(A0)
    charge(8); if (Z()) goto loc_0166F4;                         // BEQ.S loc_0166F4
    move_w_m(0x0100, A6 + OBJ_ANIM);                charge(16);  // MOVE.W #$100,$20(A6)
    move_w(0x39, D0);                               charge(8);   // MOVE.W #$39,D0
    charge(12); JMP(0x001380);                                   // JMP ($001380).l
    // Out of the water.
loc_01676E:
    bclr_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(20);  // BCLR #6,$2A(A0)
    charge(12); if (Z()) goto loc_0166F4;                        // BEQ.W loc_0166F4
    add_b_m(1, WATER_ROUTINE);                      charge(16);  // ADDQ.B #1,($F64D).w
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
    BSR(0x016782, func_018682, 18);                              // BSR.W $018682
    move_w_m(C2_TOP_SPEED, A4);                     charge(12);  // MOVE.W #$600,(A4)
    move_w_m(C2_ACCELERATION, A4 + 2);              charge(16);  // MOVE.W #$C,2(A4)
    move_w_m(C2_DECELERATION, A4 + 4);              charge(16);  // MOVE.W #$80,4(A4)
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto loc_0167A8;                         // BEQ.S loc_0167A8
    move_w_m(C2_FORM_TOP_SPEED, A4);                charge(12);  // MOVE.W #$800,(A4)
    move_w_m(C2_FORM_ACCELERATION, A4 + 2);         charge(16);  // MOVE.W #$18,2(A4)
    move_w_m(C2_FORM_DECELERATION, A4 + 4);         charge(16);  // MOVE.W #$C0,4(A4)
    // The boost doubles any y speed from -0x400 up, a falling one as well.
loc_0167A8:
    cmp_b(PLAYER_ROUTINE_HURT, read8(A0 + OBJ_ROUTINE));  charge(16);  // CMPI.B #4,5(A0)
    charge(8); if (Z()) goto loc_0167C4;                         // BEQ.S loc_0167C4
    tst_b(read8(A0 + OBJ_OBJECT_CONTROL));          charge(12);  // TST.B $2E(A0)
    charge(10); if (!Z()) goto loc_0167C4;                       // BNE.S loc_0167C4
    move_w(read16(A0 + OBJ_YVEL), D0);              charge(12);  // MOVE.W $1A(A0),D0
    cmp_w(0xFC00, D0);                              charge(8);   // CMPI.W #-$400,D0
    charge(8); if (cc_lt()) goto loc_0167C4;                     // BLT.S loc_0167C4
    asl_m(A0 + OBJ_YVEL);                           charge(16);  // ASL.W $1A(A0)
    // The splash coming out (not in the animation 0x1C).
loc_0167C4:
    cmp_b(0x1C, read8(A0 + OBJ_ANIM));              charge(16);  // CMPI.B #$1C,$20(A0)
    charge(12); if (Z()) goto loc_0166F4;                        // BEQ.W loc_0166F4
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(12); if (Z()) goto loc_0166F4;                        // BEQ.W loc_0166F4
    move_w_m(0x0100, A6 + OBJ_ANIM);                charge(16);  // MOVE.W #$100,$20(A6)
    cmp_w(0xF000, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #-$1000,$1A(A0)
    charge(10); if (cc_gt()) goto loc_0167EA;                    // BGT.S loc_0167EA
    move_w_m(0xF000, A0 + OBJ_YVEL);                charge(16);  // MOVE.W #-$1000,$1A(A0)
loc_0167EA:
    move_w(0x39, D0);                               charge(8);   // MOVE.W #$39,D0
    charge(12); JMP(0x001380);                                   // JMP ($001380).l
}
uint32_t func_0166EE(uint32_t) { return char2_water(0x0166EE); }
uint32_t func_0166F4(uint32_t) { return char2_water(0x0166F4); }
uint32_t func_0166F6(uint32_t) { return char2_water(0x0166F6); }
uint32_t func_01674A(uint32_t) { return char2_water(0x01674A); }
uint32_t func_01676E(uint32_t) { return char2_water(0x01676E); }
uint32_t func_0167A8(uint32_t) { return char2_water(0x0167A8); }
uint32_t func_0167C4(uint32_t) { return char2_water(0x0167C4); }
uint32_t func_0167EA(uint32_t) { return char2_water(0x0167EA); }
