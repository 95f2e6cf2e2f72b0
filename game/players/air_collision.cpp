// Airborne terrain collision of the player characters, and the three probe adapters that
// turn the floor and ceiling probes around while gravity is reversed.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "runtime/translated.h"

// Airborne terrain collision (A0 = a player in the air, already moved by its velocity).
// The direction of the velocity picks the sides that can meet terrain: falling (or at
// rest) probes both walls and the floor; moving left or right probes that wall, the
// ceiling and, while falling (or carried by a velocity box), the floor; rising probes both
// walls and the ceiling. A wall pushes the player out and stops xvel (sideways it also
// sets ground_vel := yvel); a ceiling pushes it down and stops a rise. A floor, taken when
// one edge is no deeper than the fall speed in pixels plus 8, lands the player: flat floors
// keep xvel as the ground speed, sloped ones take half yvel, steep ones the whole yvel
// (capped to 0xFC0, xvel cleared), signed by the side the slope faces. Rising into a ceiling
// steeper than 0x20 from level lands the player on it the same way. Sideways into a
// ceiling 20 pixels deep or more, only the right wall is resolved that frame.
static uint32_t air_collision(uint32_t entry) {
    switch (entry) {
    case 0x011F00: goto loc_011F00;
    case 0x011F44: goto loc_011F44;
    case 0x011F56: goto loc_011F56;
    case 0x011F6E: goto loc_011F6E;
    case 0x011F7A: goto loc_011F7A;
    case 0x011F9C: goto loc_011F9C;
    case 0x011FAE: goto loc_011FAE;
    case 0x011FC2: goto loc_011FC2;
    case 0x011FD4: goto loc_011FD4;
    case 0x012012: goto loc_012012;
    case 0x01202A: goto loc_01202A;
    case 0x012042: goto loc_012042;
    case 0x012052: goto loc_012052;
    case 0x012054: goto loc_012054;
    case 0x012066: goto loc_012066;
    case 0x012068: goto loc_012068;
    case 0x012074: goto loc_012074;
    case 0x012084: goto loc_012084;
    case 0x01209C: goto loc_01209C;
    case 0x01209E: goto loc_01209E;
    case 0x0120B0: goto loc_0120B0;
    case 0x0120C2: goto loc_0120C2;
    case 0x0120D2: goto loc_0120D2;
    case 0x0120EA: goto loc_0120EA;
    case 0x012100: goto loc_012100;
    case 0x012102: goto loc_012102;
    case 0x01211A: goto loc_01211A;
    case 0x01212A: goto loc_01212A;
    case 0x01213A: goto loc_01213A;
    case 0x01213C: goto loc_01213C;
    case 0x012148: goto loc_012148;
    case 0x012158: goto loc_012158;
    case 0x012170: goto loc_012170;
    }
loc_011EEC:
    move_l_m(read32(COLLISION_TABLE_1), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B4).w,($F796).w
    cmp_b(0x0C, read8(A0 + OBJ_TOP_SOLID_BIT));     charge(16);  // CMPI.B #$C,$46(A0)
    charge(8); if (Z()) goto loc_011F00;                         // BEQ.S loc_011F00
    move_l_m(read32(COLLISION_TABLE_2), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B8).w,($F796).w
loc_011F00:
    move_b(read8(A0 + OBJ_SIDE_SOLID_BIT), D5);     charge(12);  // MOVE.B $47(A0),D5
    move_w(read16(A0 + OBJ_XVEL), D1);              charge(12);  // MOVE.W $18(A0),D1
    move_w(read16(A0 + OBJ_YVEL), D2);              charge(12);  // MOVE.W $1A(A0),D2
    JSR(0x011F12, func_001FE4, 20);                              // JSR ($001FE4).l
    sub_b(0x20, D0);                                charge(8);   // SUBI.B #$20,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    cmp_b(0x40, D0);                                charge(8);   // CMPI.B #$40,D0
    charge(12); if (Z()) goto loc_012012;                        // BEQ.W loc_012012
    cmp_b(0x80, D0);                                charge(8);   // CMPI.B #$80,D0
    charge(12); if (Z()) goto loc_01209E;                        // BEQ.W loc_01209E
    cmp_b(0xC0, D0);                                charge(8);   // CMPI.B #$C0,D0
    charge(12); if (Z()) goto loc_012102;                        // BEQ.W loc_012102
    // Moving down: both walls, then the floor.
    BSR(0x011F36, func_00FD9A, 18);                              // BSR.W $00FD9A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_011F44;                       // BPL.S loc_011F44
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
loc_011F44:
    BSR(0x011F48, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_011F56;                       // BPL.S loc_011F56
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
loc_011F56:
    BSR(0x011F5A, func_011FD6, 18);                              // BSR.W $011FD6
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_011FD4;                       // BPL.S loc_011FD4
    // Deepest edge taken: the fall speed in whole pixels plus 8.
    move_b(read8(A0 + OBJ_YVEL), D2);               charge(12);  // MOVE.B $1A(A0),D2
    add_b(8, D2);                                   charge(4);   // ADDQ.B #8,D2
    neg_b(D2);                                      charge(4);   // NEG.B D2
    cmp_b(D2, D1);                                  charge(4);   // CMP.B D2,D1
    charge(10); if (cc_ge()) goto loc_011F6E;                    // BGE.S loc_011F6E
    cmp_b(D2, D0);                                  charge(4);   // CMP.B D2,D0
    charge(8); if (cc_lt()) goto loc_011FD4;                     // BLT.S loc_011FD4
loc_011F6E:
    move_b_m(D3, A0 + OBJ_ANGLE);                   charge(12);  // MOVE.B D3,$26(A0)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_011F7A;                         // BEQ.S loc_011F7A
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_011F7A:
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    move_b(D3, D0);                                 charge(4);   // MOVE.B D3,D0
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0x40, D0);                                charge(8);   // ANDI.B #$40,D0
    charge(10); if (!Z()) goto loc_011FAE;                       // BNE.S loc_011FAE
    move_b(D3, D0);                                 charge(4);   // MOVE.B D3,D0
    add_b(0x10, D0);                                charge(8);   // ADDI.B #$10,D0
    and_b(0x20, D0);                                charge(8);   // ANDI.B #$20,D0
    charge(8); if (Z()) goto loc_011F9C;                         // BEQ.S loc_011F9C
    asr_m(A0 + OBJ_YVEL);                           charge(16);  // ASR.W $1A(A0)
    charge(10); goto loc_011FC2;                                 // BRA.S loc_011FC2
loc_011F9C:
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_w_m(read16(A0 + OBJ_XVEL), A0 + OBJ_GROUND_VEL);  charge(20);  // MOVE.W $18(A0),$1C(A0)
    BSR(0x011FAC, func_012172, 18);                              // BSR.W $012172
    RTS();                                                       // RTS
loc_011FAE:
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    cmp_w(0x0FC0, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #$FC0,$1A(A0)
    charge(8); if (cc_le()) goto loc_011FC2;                     // BLE.S loc_011FC2
    move_w_m(0x0FC0, A0 + OBJ_YVEL);                charge(16);  // MOVE.W #$FC0,$1A(A0)
loc_011FC2:
    BSR(0x011FC6, func_012172, 18);                              // BSR.W $012172
    move_w_m(read16(A0 + OBJ_YVEL), A0 + OBJ_GROUND_VEL);  charge(20);  // MOVE.W $1A(A0),$1C(A0)
    tst_b(D3);                                      charge(4);   // TST.B D3
    charge(10); if (!N()) goto loc_011FD4;                       // BPL.S loc_011FD4
    neg_w_m(A0 + OBJ_GROUND_VEL);                   charge(16);  // NEG.W $1C(A0)
loc_011FD4:
    RTS();                                                       // RTS
    // Moving left: the left wall, the ceiling (resolved when less than 20 pixels deep),
    // then the floor while falling.
loc_012012:
    BSR(0x012016, func_00FD9A, 18);                              // BSR.W $00FD9A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_01202A;                       // BPL.S loc_01202A
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(read16(A0 + OBJ_YVEL), A0 + OBJ_GROUND_VEL);  charge(20);  // MOVE.W $1A(A0),$1C(A0)
loc_01202A:
    BSR(0x01202E, func_011FEE, 18);                              // BSR.W $011FEE
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_012068;                       // BPL.S loc_012068
    neg_w(D1);                                      charge(4);   // NEG.W D1
    cmp_w(0x0014, D1);                              charge(8);   // CMPI.W #$14,D1
    charge(10); if (cc_cc()) goto loc_012054;                    // BCC.S loc_012054
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_012042;                         // BEQ.S loc_012042
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_012042:
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(10); if (!N()) goto loc_012052;                       // BPL.S loc_012052
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
loc_012052:
    RTS();                                                       // RTS
loc_012054:
    BSR(0x012058, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_012066;                       // BPL.S loc_012066
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
loc_012066:
    RTS();                                                       // RTS
loc_012068:
    tst_b(read8(WATER_CURRENT_FLAGS));              charge(12);  // TST.B ($F7C8).w
    charge(10); if (!Z()) goto loc_012074;                       // BNE.S loc_012074
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(8); if (N()) goto loc_012066;                         // BMI.S loc_012066
loc_012074:
    BSR(0x012078, func_011FD6, 18);                              // BSR.W $011FD6
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_01209C;                       // BPL.S loc_01209C
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_012084;                         // BEQ.S loc_012084
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_012084:
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    move_b_m(D3, A0 + OBJ_ANGLE);                   charge(12);  // MOVE.B D3,$26(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_w_m(read16(A0 + OBJ_XVEL), A0 + OBJ_GROUND_VEL);  charge(20);  // MOVE.W $18(A0),$1C(A0)
    BSR(0x01209C, func_012172, 18);                              // BSR.W $012172
loc_01209C:
    RTS();                                                       // RTS
    // Moving up: both walls, then the ceiling.
loc_01209E:
    BSR(0x0120A2, func_00FD9A, 18);                              // BSR.W $00FD9A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_0120B0;                       // BPL.S loc_0120B0
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
loc_0120B0:
    BSR(0x0120B4, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_0120C2;                       // BPL.S loc_0120C2
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
loc_0120C2:
    BSR(0x0120C6, func_011FEE, 18);                              // BSR.W $011FEE
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_012100;                       // BPL.S loc_012100
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_0120D2;                         // BEQ.S loc_0120D2
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_0120D2:
    sub_w_m(D1, A0 + OBJ_Y);                        charge(16);  // SUB.W D1,$14(A0)
    move_b(D3, D0);                                 charge(4);   // MOVE.B D3,D0
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0x40, D0);                                charge(8);   // ANDI.B #$40,D0
    charge(10); if (!Z()) goto loc_0120EA;                       // BNE.S loc_0120EA
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    RTS();                                                       // RTS
loc_0120EA:
    move_b_m(D3, A0 + OBJ_ANGLE);                   charge(12);  // MOVE.B D3,$26(A0)
    BSR(0x0120F2, func_012172, 18);                              // BSR.W $012172
    move_w_m(read16(A0 + OBJ_YVEL), A0 + OBJ_GROUND_VEL);  charge(20);  // MOVE.W $1A(A0),$1C(A0)
    tst_b(D3);                                      charge(4);   // TST.B D3
    charge(10); if (!N()) goto loc_012100;                       // BPL.S loc_012100
    neg_w_m(A0 + OBJ_GROUND_VEL);                   charge(16);  // NEG.W $1C(A0)
loc_012100:
    RTS();                                                       // RTS
    // Moving right: the right wall, the ceiling (resolved at any depth), then the floor
    // while falling.
loc_012102:
    BSR(0x012106, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_01211A;                       // BPL.S loc_01211A
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(read16(A0 + OBJ_YVEL), A0 + OBJ_GROUND_VEL);  charge(20);  // MOVE.W $1A(A0),$1C(A0)
loc_01211A:
    BSR(0x01211E, func_011FEE, 18);                              // BSR.W $011FEE
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_01213C;                       // BPL.S loc_01213C
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_01212A;                         // BEQ.S loc_01212A
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_01212A:
    sub_w_m(D1, A0 + OBJ_Y);                        charge(16);  // SUB.W D1,$14(A0)
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(10); if (!N()) goto loc_01213A;                       // BPL.S loc_01213A
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
loc_01213A:
    RTS();                                                       // RTS
loc_01213C:
    tst_b(read8(WATER_CURRENT_FLAGS));              charge(12);  // TST.B ($F7C8).w
    charge(10); if (!Z()) goto loc_012148;                       // BNE.S loc_012148
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(8); if (N()) goto loc_01213A;                         // BMI.S loc_01213A
loc_012148:
    BSR(0x01214C, func_011FD6, 18);                              // BSR.W $011FD6
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_012170;                       // BPL.S loc_012170
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_012158;                         // BEQ.S loc_012158
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_012158:
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    move_b_m(D3, A0 + OBJ_ANGLE);                   charge(12);  // MOVE.B D3,$26(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_w_m(read16(A0 + OBJ_XVEL), A0 + OBJ_GROUND_VEL);  charge(20);  // MOVE.W $18(A0),$1C(A0)
    BSR(0x012170, func_012172, 18);                              // BSR.W $012172
loc_012170:
    RTS();                                                       // RTS
}
uint32_t func_011EEC(uint32_t) { return air_collision(0x011EEC); }
uint32_t func_011F00(uint32_t) { return air_collision(0x011F00); }
uint32_t func_011F44(uint32_t) { return air_collision(0x011F44); }
uint32_t func_011F56(uint32_t) { return air_collision(0x011F56); }
uint32_t func_011F6E(uint32_t) { return air_collision(0x011F6E); }
uint32_t func_011F7A(uint32_t) { return air_collision(0x011F7A); }
uint32_t func_011F9C(uint32_t) { return air_collision(0x011F9C); }
uint32_t func_011FAE(uint32_t) { return air_collision(0x011FAE); }
uint32_t func_011FC2(uint32_t) { return air_collision(0x011FC2); }
uint32_t func_011FD4(uint32_t) { return air_collision(0x011FD4); }
uint32_t func_012012(uint32_t) { return air_collision(0x012012); }
uint32_t func_01202A(uint32_t) { return air_collision(0x01202A); }
uint32_t func_012042(uint32_t) { return air_collision(0x012042); }
uint32_t func_012052(uint32_t) { return air_collision(0x012052); }
uint32_t func_012054(uint32_t) { return air_collision(0x012054); }
uint32_t func_012066(uint32_t) { return air_collision(0x012066); }
uint32_t func_012068(uint32_t) { return air_collision(0x012068); }
uint32_t func_012074(uint32_t) { return air_collision(0x012074); }
uint32_t func_012084(uint32_t) { return air_collision(0x012084); }
uint32_t func_01209C(uint32_t) { return air_collision(0x01209C); }
uint32_t func_01209E(uint32_t) { return air_collision(0x01209E); }
uint32_t func_0120B0(uint32_t) { return air_collision(0x0120B0); }
uint32_t func_0120C2(uint32_t) { return air_collision(0x0120C2); }
uint32_t func_0120D2(uint32_t) { return air_collision(0x0120D2); }
uint32_t func_0120EA(uint32_t) { return air_collision(0x0120EA); }
uint32_t func_012100(uint32_t) { return air_collision(0x012100); }
uint32_t func_012102(uint32_t) { return air_collision(0x012102); }
uint32_t func_01211A(uint32_t) { return air_collision(0x01211A); }
uint32_t func_01212A(uint32_t) { return air_collision(0x01212A); }
uint32_t func_01213A(uint32_t) { return air_collision(0x01213A); }
uint32_t func_01213C(uint32_t) { return air_collision(0x01213C); }
uint32_t func_012148(uint32_t) { return air_collision(0x012148); }
uint32_t func_012158(uint32_t) { return air_collision(0x012158); }
uint32_t func_012170(uint32_t) { return air_collision(0x012170); }

// Floor probe pair honouring reversed gravity: under normal gravity the floor pair itself;
// reversed, the ceiling pair with its angle mirrored (0x80 - angle), so that the ceiling
// above reads as a floor. D1 keeps the probe's sign; the callers negate it.
uint32_t func_011FD6(uint32_t) {
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(12); if (Z()) JMP(0x00F76E);                          // BEQ.W $00F76E
    BSR(0x011FE2, func_00FAF2, 18);                              // BSR.W $00FAF2
    add_b(0x40, D3);                                charge(8);   // ADDI.B #$40,D3
    neg_b(D3);                                      charge(4);   // NEG.B D3
    sub_b(0x40, D3);                                charge(8);   // SUBI.B #$40,D3
    RTS();                                                       // RTS
}

// Ceiling probe pair honouring reversed gravity: the ceiling pair, or reversed the floor
// pair with its angle mirrored.
uint32_t func_011FEE(uint32_t) {
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(12); if (Z()) JMP(0x00FAF2);                          // BEQ.W $00FAF2
    BSR(0x011FFA, func_00F76E, 18);                              // BSR.W $00F76E
    add_b(0x40, D3);                                charge(8);   // ADDI.B #$40,D3
    neg_b(D3);                                      charge(4);   // NEG.B D3
    sub_b(0x40, D3);                                charge(8);   // SUBI.B #$40,D3
    RTS();                                                       // RTS
}

// The floor below the caller's point (D3 = x) honouring reversed gravity: the floor probe
// of the object's own layer, or reversed the ceiling probe above the point.
uint32_t func_012006(uint32_t) {
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(12); if (Z()) JMP(0x00F898);                          // BEQ.W $00F898
    charge(10); JMP(0x00FC4A);                                   // BRA.W $00FC4A
}
