// The last step of character 2's movement on the ground: the ground speed becomes the x and
// y velocity along the slope, and a probe at the next frame's position looks for terrain in
// the direction of motion. Terrain there cuts the velocity toward it by exactly the overlap
// (in the velocity's unit, pixels x 256), so that the move that follows in the same frame
// ends flush with it; a wall also cancels the ground speed and sets pushing when the
// character faces it. The walking movement jumps to the velocity step; the rolling
// movement computes its own velocities and jumps to the wall stop. Both return to the
// caller of the movement routine.
//
// The stop runs on the floor-like angles ($C0-$3F) and on exactly $40 and $80, not while
// an object has set object_control bit 6. In zone 8 the directions $80-$FF are rounded one
// step lower before the quadrant is taken.
#include "game/character2/ram.h"
#include "runtime/translated.h"

static uint32_t ground_velocity(uint32_t entry) {
    switch (entry) {
    case 0x017382: goto loc_017382;
    case 0x0173A2: goto loc_0173A2;
    case 0x0173B0: goto loc_0173B0;
    case 0x0173D2: goto loc_0173D2;
    case 0x017400: goto loc_017400;
    case 0x017402: goto loc_017402;
    case 0x017408: goto loc_017408;
    case 0x017412: goto loc_017412;
    case 0x017422: goto loc_017422;
    case 0x017426: goto loc_017426;
    }
loc_017364:
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    JSR(0x01736E, func_001D4C, 20);                              // JSR ($001D4C).l
    muls(read16(A0 + OBJ_GROUND_VEL), D1);          charge(62);  // MULS.W $1C(A0),D1
    asr_l(8, D1);                                   charge(24);  // ASR.L #8,D1
    move_w_m(D1, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D1,$18(A0)
    muls(read16(A0 + OBJ_GROUND_VEL), D0);          charge(62);  // MULS.W $1C(A0),D0
    asr_l(8, D0);                                   charge(24);  // ASR.L #8,D0
    move_w_m(D0, A0 + OBJ_YVEL);                    charge(12);  // MOVE.W D0,$1A(A0)
    // The wall stop (also the end of the rolling movement).
loc_017382:
    btst_m(6, A0 + OBJ_OBJECT_CONTROL);             charge(16);  // BTST #6,$2E(A0)
    charge(10); if (!Z()) goto loc_017400;                       // BNE.S loc_017400
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    and_b(0x3F, D0);                                charge(8);   // ANDI.B #$3F,D0
    charge(8); if (Z()) goto loc_0173A2;                         // BEQ.S loc_0173A2
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x40, D0);                                charge(8);   // ADDI.B #$40,D0
    and_b(0x80, D0);                                charge(8);   // ANDI.B #$80,D0
    charge(10); if (!Z()) goto loc_017400;                       // BNE.S loc_017400
    // The direction of motion: the angle plus $40 moving left, minus $40 moving right.
loc_0173A2:
    move_b(0x40, D1);                               charge(8);   // MOVE.B #$40,D1
    tst_w(read16(A0 + OBJ_GROUND_VEL));             charge(12);  // TST.W $1C(A0)
    charge(8); if (Z()) goto loc_017400;                         // BEQ.S loc_017400
    charge(8); if (N()) goto loc_0173B0;                         // BMI.S loc_0173B0
    neg_w(D1);                                      charge(4);   // NEG.W D1
    // The probe keeps the direction on the stack; a negative distance is the overlap.
loc_0173B0:
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(D1, D0);                                  charge(4);   // ADD.B D1,D0
    move_w_m(D0, pd_w(A7));                         charge(8);   // MOVE.W D0,-(A7)
    BSR(0x0173BC, func_00F61C, 18);                              // BSR.W $00F61C
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_017400;                       // BPL.S loc_017400
    asl_w(8, D1);                                   charge(22);  // ASL.W #8,D1
    cmp_b(0x08, read8(ZONE_ACT));                   charge(16);  // CMPI.B #8,($FE10).w
    charge(10); if (!Z()) goto loc_0173D2;                       // BNE.S loc_0173D2
    tst_b(D0);                                      charge(4);   // TST.B D0
    charge(10); if (!N()) goto loc_0173D2;                       // BPL.S loc_0173D2
    sub_b(1, D0);                                   charge(4);   // SUBQ.B #1,D0
    // By quadrant: down, left wall, up, right wall (the last falls in here).
loc_0173D2:
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    charge(8); if (Z()) goto loc_017422;                         // BEQ.S loc_017422
    cmp_b(0x40, D0);                                charge(8);   // CMPI.B #$40,D0
    charge(8); if (Z()) goto loc_017408;                         // BEQ.S loc_017408
    cmp_b(0x80, D0);                                charge(8);   // CMPI.B #$80,D0
    charge(8); if (Z()) goto loc_017402;                         // BEQ.S loc_017402
    add_w_m(D1, A0 + OBJ_XVEL);                     charge(16);  // ADD.W D1,$18(A0)
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(10); if (!Z()) goto loc_017400;                       // BNE.S loc_017400
    bset_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(20);  // BSET #5,$2A(A0)
loc_017400:
    RTS();                                                       // RTS
loc_017402:
    sub_w_m(D1, A0 + OBJ_YVEL);                     charge(16);  // SUB.W D1,$1A(A0)
    RTS();                                                       // RTS
loc_017408:
    sub_w_m(D1, A0 + OBJ_XVEL);                     charge(16);  // SUB.W D1,$18(A0)
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
loc_017412:
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto loc_017426;                         // BEQ.S loc_017426
    bset_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(20);  // BSET #5,$2A(A0)
    RTS();                                                       // RTS
loc_017422:
    add_w_m(D1, A0 + OBJ_YVEL);                     charge(16);  // ADD.W D1,$1A(A0)
loc_017426:
    RTS();                                                       // RTS
}
uint32_t func_017364(uint32_t) { return ground_velocity(0x017364); }
uint32_t func_017382(uint32_t) { return ground_velocity(0x017382); }
uint32_t func_0173A2(uint32_t) { return ground_velocity(0x0173A2); }
uint32_t func_0173B0(uint32_t) { return ground_velocity(0x0173B0); }
uint32_t func_0173D2(uint32_t) { return ground_velocity(0x0173D2); }
uint32_t func_017400(uint32_t) { return ground_velocity(0x017400); }
uint32_t func_017402(uint32_t) { return ground_velocity(0x017402); }
uint32_t func_017408(uint32_t) { return ground_velocity(0x017408); }
uint32_t func_017412(uint32_t) { return ground_velocity(0x017412); }
uint32_t func_017422(uint32_t) { return ground_velocity(0x017422); }
uint32_t func_017426(uint32_t) { return ground_velocity(0x017426); }
