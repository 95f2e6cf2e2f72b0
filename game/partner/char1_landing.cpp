// Character 1's terrain response in the air and its landing.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/partner/ram.h"
#include "runtime/translated.h"

// Air terrain response (A0 = character 1 in the air, already moved by its velocity). The
// direction of the velocity picks the sides that can meet terrain: falling (or at rest)
// probes both walls and the floor; moving left or right probes that wall, the ceiling and,
// while falling (or driven by a push region), the floor; rising probes both walls and the
// ceiling. A wall pushes the character out and stops xvel (sideways it also sets
// ground_vel := yvel); a ceiling pushes it down and stops a rise. A floor, taken when one
// edge is no deeper than the fall speed in pixels plus 8, lands the character: flat floors
// keep xvel as the ground speed, sloped ones take half yvel, steep ones the whole yvel
// (capped to 0xFC0, xvel cleared), signed by the side the slope faces. Rising into a
// ceiling steeper than 0x20 from level lands it on the ceiling the same way. Sideways to
// the left into a ceiling 20 pixels deep or more, only the right wall is resolved.
static uint32_t char1_air_terrain(uint32_t entry) {
    switch (entry) {
    case 0x0153D6: goto loc_0153D6;
    case 0x01541A: goto loc_01541A;
    case 0x01542C: goto loc_01542C;
    case 0x015444: goto loc_015444;
    case 0x015450: goto loc_015450;
    case 0x015472: goto loc_015472;
    case 0x015484: goto loc_015484;
    case 0x015498: goto loc_015498;
    case 0x0154AA: goto loc_0154AA;
    case 0x0154AC: goto loc_0154AC;
    case 0x0154C4: goto loc_0154C4;
    case 0x0154DC: goto loc_0154DC;
    case 0x0154EC: goto loc_0154EC;
    case 0x0154EE: goto loc_0154EE;
    case 0x015500: goto loc_015500;
    case 0x015502: goto loc_015502;
    case 0x01550E: goto loc_01550E;
    case 0x01551E: goto loc_01551E;
    case 0x015536: goto loc_015536;
    case 0x015538: goto loc_015538;
    case 0x01554A: goto loc_01554A;
    case 0x01555C: goto loc_01555C;
    case 0x01556C: goto loc_01556C;
    case 0x015584: goto loc_015584;
    case 0x01559A: goto loc_01559A;
    case 0x01559C: goto loc_01559C;
    case 0x0155B4: goto loc_0155B4;
    case 0x0155C4: goto loc_0155C4;
    case 0x0155D4: goto loc_0155D4;
    case 0x0155D6: goto loc_0155D6;
    case 0x0155E2: goto loc_0155E2;
    case 0x0155F2: goto loc_0155F2;
    case 0x01560A: goto loc_01560A;
    }
loc_0153C2:
    move_l_m(read32(COLLISION_TABLE_1), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B4).w,($F796).w
    cmp_b(0x0C, read8(A0 + OBJ_TOP_SOLID_BIT));     charge(16);  // CMPI.B #$C,$46(A0)
    charge(8); if (Z()) goto loc_0153D6;                         // BEQ.S loc_0153D6
    move_l_m(read32(COLLISION_TABLE_2), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B8).w,($F796).w
loc_0153D6:
    move_b(read8(A0 + OBJ_SIDE_SOLID_BIT), D5);     charge(12);  // MOVE.B $47(A0),D5
    move_w(read16(A0 + OBJ_XVEL), D1);              charge(12);  // MOVE.W $18(A0),D1
    move_w(read16(A0 + OBJ_YVEL), D2);              charge(12);  // MOVE.W $1A(A0),D2
    JSR(0x0153E8, func_001FE4, 20);                              // JSR ($001FE4).l
    sub_b(0x20, D0);                                charge(8);   // SUBI.B #$20,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    cmp_b(0x40, D0);                                charge(8);   // CMPI.B #$40,D0
    charge(12); if (Z()) goto loc_0154AC;                        // BEQ.W loc_0154AC
    cmp_b(0x80, D0);                                charge(8);   // CMPI.B #$80,D0
    charge(12); if (Z()) goto loc_015538;                        // BEQ.W loc_015538
    cmp_b(0xC0, D0);                                charge(8);   // CMPI.B #$C0,D0
    charge(12); if (Z()) goto loc_01559C;                        // BEQ.W loc_01559C
    // Moving down: both walls, then the floor.
    BSR(0x01540C, func_00FD9A, 18);                              // BSR.W $00FD9A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_01541A;                       // BPL.S loc_01541A
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
loc_01541A:
    BSR(0x01541E, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_01542C;                       // BPL.S loc_01542C
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
loc_01542C:
    BSR(0x015430, func_011FD6, 18);                              // BSR.W $011FD6
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_0154AA;                       // BPL.S loc_0154AA
    // Deepest edge taken: the fall speed in whole pixels plus 8.
    move_b(read8(A0 + OBJ_YVEL), D2);               charge(12);  // MOVE.B $1A(A0),D2
    add_b(8, D2);                                   charge(4);   // ADDQ.B #8,D2
    neg_b(D2);                                      charge(4);   // NEG.B D2
    cmp_b(D2, D1);                                  charge(4);   // CMP.B D2,D1
    charge(10); if (cc_ge()) goto loc_015444;                    // BGE.S loc_015444
    cmp_b(D2, D0);                                  charge(4);   // CMP.B D2,D0
    charge(8); if (cc_lt()) goto loc_0154AA;                     // BLT.S loc_0154AA
loc_015444:
    move_b_m(D3, A0 + OBJ_ANGLE);                   charge(12);  // MOVE.B D3,$26(A0)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_015450;                         // BEQ.S loc_015450
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_015450:
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    move_b(D3, D0);                                 charge(4);   // MOVE.B D3,D0
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0x40, D0);                                charge(8);   // ANDI.B #$40,D0
    charge(10); if (!Z()) goto loc_015484;                       // BNE.S loc_015484
    move_b(D3, D0);                                 charge(4);   // MOVE.B D3,D0
    add_b(0x10, D0);                                charge(8);   // ADDI.B #$10,D0
    and_b(0x20, D0);                                charge(8);   // ANDI.B #$20,D0
    charge(8); if (Z()) goto loc_015472;                         // BEQ.S loc_015472
    asr_m(A0 + OBJ_YVEL);                           charge(16);  // ASR.W $1A(A0)
    charge(10); goto loc_015498;                                 // BRA.S loc_015498
loc_015472:
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_w_m(read16(A0 + OBJ_XVEL), A0 + OBJ_GROUND_VEL);  charge(20);  // MOVE.W $18(A0),$1C(A0)
    BSR(0x015482, func_01560C, 18);                              // BSR.W $01560C
    RTS();                                                       // RTS
loc_015484:
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    cmp_w(0x0FC0, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #$FC0,$1A(A0)
    charge(8); if (cc_le()) goto loc_015498;                     // BLE.S loc_015498
    move_w_m(0x0FC0, A0 + OBJ_YVEL);                charge(16);  // MOVE.W #$FC0,$1A(A0)
loc_015498:
    BSR(0x01549C, func_01560C, 18);                              // BSR.W $01560C
    move_w_m(read16(A0 + OBJ_YVEL), A0 + OBJ_GROUND_VEL);  charge(20);  // MOVE.W $1A(A0),$1C(A0)
    tst_b(D3);                                      charge(4);   // TST.B D3
    charge(10); if (!N()) goto loc_0154AA;                       // BPL.S loc_0154AA
    neg_w_m(A0 + OBJ_GROUND_VEL);                   charge(16);  // NEG.W $1C(A0)
loc_0154AA:
    RTS();                                                       // RTS
    // Moving left: the left wall, the ceiling (resolved when less than 20 pixels deep),
    // then the floor while falling.
loc_0154AC:
    BSR(0x0154B0, func_00FD9A, 18);                              // BSR.W $00FD9A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_0154C4;                       // BPL.S loc_0154C4
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(read16(A0 + OBJ_YVEL), A0 + OBJ_GROUND_VEL);  charge(20);  // MOVE.W $1A(A0),$1C(A0)
loc_0154C4:
    BSR(0x0154C8, func_011FEE, 18);                              // BSR.W $011FEE
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_015502;                       // BPL.S loc_015502
    neg_w(D1);                                      charge(4);   // NEG.W D1
    cmp_w(0x0014, D1);                              charge(8);   // CMPI.W #$14,D1
    charge(10); if (cc_cc()) goto loc_0154EE;                    // BCC.S loc_0154EE
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_0154DC;                         // BEQ.S loc_0154DC
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_0154DC:
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(10); if (!N()) goto loc_0154EC;                       // BPL.S loc_0154EC
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
loc_0154EC:
    RTS();                                                       // RTS
loc_0154EE:
    BSR(0x0154F2, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_015500;                       // BPL.S loc_015500
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
loc_015500:
    RTS();                                                       // RTS
loc_015502:
    tst_b(read8(STREAM_FLAG_P2));              charge(12);  // TST.B ($F7C9).w
    charge(10); if (!Z()) goto loc_01550E;                       // BNE.S loc_01550E
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(8); if (N()) goto loc_015500;                         // BMI.S loc_015500
loc_01550E:
    BSR(0x015512, func_011FD6, 18);                              // BSR.W $011FD6
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_015536;                       // BPL.S loc_015536
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_01551E;                         // BEQ.S loc_01551E
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_01551E:
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    move_b_m(D3, A0 + OBJ_ANGLE);                   charge(12);  // MOVE.B D3,$26(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_w_m(read16(A0 + OBJ_XVEL), A0 + OBJ_GROUND_VEL);  charge(20);  // MOVE.W $18(A0),$1C(A0)
    BSR(0x015536, func_01560C, 18);                              // BSR.W $01560C
loc_015536:
    RTS();                                                       // RTS
    // Moving up: both walls, then the ceiling.
loc_015538:
    BSR(0x01553C, func_00FD9A, 18);                              // BSR.W $00FD9A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_01554A;                       // BPL.S loc_01554A
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
loc_01554A:
    BSR(0x01554E, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_01555C;                       // BPL.S loc_01555C
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
loc_01555C:
    BSR(0x015560, func_011FEE, 18);                              // BSR.W $011FEE
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_01559A;                       // BPL.S loc_01559A
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_01556C;                         // BEQ.S loc_01556C
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_01556C:
    sub_w_m(D1, A0 + OBJ_Y);                        charge(16);  // SUB.W D1,$14(A0)
    move_b(D3, D0);                                 charge(4);   // MOVE.B D3,D0
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0x40, D0);                                charge(8);   // ANDI.B #$40,D0
    charge(10); if (!Z()) goto loc_015584;                       // BNE.S loc_015584
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    RTS();                                                       // RTS
loc_015584:
    move_b_m(D3, A0 + OBJ_ANGLE);                   charge(12);  // MOVE.B D3,$26(A0)
    BSR(0x01558C, func_01560C, 18);                              // BSR.W $01560C
    move_w_m(read16(A0 + OBJ_YVEL), A0 + OBJ_GROUND_VEL);  charge(20);  // MOVE.W $1A(A0),$1C(A0)
    tst_b(D3);                                      charge(4);   // TST.B D3
    charge(10); if (!N()) goto loc_01559A;                       // BPL.S loc_01559A
    neg_w_m(A0 + OBJ_GROUND_VEL);                   charge(16);  // NEG.W $1C(A0)
loc_01559A:
    RTS();                                                       // RTS
    // Moving right: the right wall, the ceiling (resolved at any depth), then the floor
    // while falling.
loc_01559C:
    BSR(0x0155A0, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_0155B4;                       // BPL.S loc_0155B4
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(read16(A0 + OBJ_YVEL), A0 + OBJ_GROUND_VEL);  charge(20);  // MOVE.W $1A(A0),$1C(A0)
loc_0155B4:
    BSR(0x0155B8, func_011FEE, 18);                              // BSR.W $011FEE
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_0155D6;                       // BPL.S loc_0155D6
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_0155C4;                         // BEQ.S loc_0155C4
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_0155C4:
    sub_w_m(D1, A0 + OBJ_Y);                        charge(16);  // SUB.W D1,$14(A0)
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(10); if (!N()) goto loc_0155D4;                       // BPL.S loc_0155D4
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
loc_0155D4:
    RTS();                                                       // RTS
loc_0155D6:
    tst_b(read8(STREAM_FLAG_P2));              charge(12);  // TST.B ($F7C9).w
    charge(10); if (!Z()) goto loc_0155E2;                       // BNE.S loc_0155E2
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(8); if (N()) goto loc_0155D4;                         // BMI.S loc_0155D4
loc_0155E2:
    BSR(0x0155E6, func_011FD6, 18);                              // BSR.W $011FD6
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_01560A;                       // BPL.S loc_01560A
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_0155F2;                         // BEQ.S loc_0155F2
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_0155F2:
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    move_b_m(D3, A0 + OBJ_ANGLE);                   charge(12);  // MOVE.B D3,$26(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_w_m(read16(A0 + OBJ_XVEL), A0 + OBJ_GROUND_VEL);  charge(20);  // MOVE.W $18(A0),$1C(A0)
    BSR(0x01560A, func_01560C, 18);                              // BSR.W $01560C
loc_01560A:
    RTS();                                                       // RTS
}
uint32_t func_0153C2(uint32_t) { return char1_air_terrain(0x0153C2); }
uint32_t func_0153D6(uint32_t) { return char1_air_terrain(0x0153D6); }
uint32_t func_01541A(uint32_t) { return char1_air_terrain(0x01541A); }
uint32_t func_01542C(uint32_t) { return char1_air_terrain(0x01542C); }
uint32_t func_015444(uint32_t) { return char1_air_terrain(0x015444); }
uint32_t func_015450(uint32_t) { return char1_air_terrain(0x015450); }
uint32_t func_015472(uint32_t) { return char1_air_terrain(0x015472); }
uint32_t func_015484(uint32_t) { return char1_air_terrain(0x015484); }
uint32_t func_015498(uint32_t) { return char1_air_terrain(0x015498); }
uint32_t func_0154AA(uint32_t) { return char1_air_terrain(0x0154AA); }
uint32_t func_0154AC(uint32_t) { return char1_air_terrain(0x0154AC); }
uint32_t func_0154C4(uint32_t) { return char1_air_terrain(0x0154C4); }
uint32_t func_0154DC(uint32_t) { return char1_air_terrain(0x0154DC); }
uint32_t func_0154EC(uint32_t) { return char1_air_terrain(0x0154EC); }
uint32_t func_0154EE(uint32_t) { return char1_air_terrain(0x0154EE); }
uint32_t func_015500(uint32_t) { return char1_air_terrain(0x015500); }
uint32_t func_015502(uint32_t) { return char1_air_terrain(0x015502); }
uint32_t func_01550E(uint32_t) { return char1_air_terrain(0x01550E); }
uint32_t func_01551E(uint32_t) { return char1_air_terrain(0x01551E); }
uint32_t func_015536(uint32_t) { return char1_air_terrain(0x015536); }
uint32_t func_015538(uint32_t) { return char1_air_terrain(0x015538); }
uint32_t func_01554A(uint32_t) { return char1_air_terrain(0x01554A); }
uint32_t func_01555C(uint32_t) { return char1_air_terrain(0x01555C); }
uint32_t func_01556C(uint32_t) { return char1_air_terrain(0x01556C); }
uint32_t func_015584(uint32_t) { return char1_air_terrain(0x015584); }
uint32_t func_01559A(uint32_t) { return char1_air_terrain(0x01559A); }
uint32_t func_01559C(uint32_t) { return char1_air_terrain(0x01559C); }
uint32_t func_0155B4(uint32_t) { return char1_air_terrain(0x0155B4); }
uint32_t func_0155C4(uint32_t) { return char1_air_terrain(0x0155C4); }
uint32_t func_0155D4(uint32_t) { return char1_air_terrain(0x0155D4); }
uint32_t func_0155D6(uint32_t) { return char1_air_terrain(0x0155D6); }
uint32_t func_0155E2(uint32_t) { return char1_air_terrain(0x0155E2); }
uint32_t func_0155F2(uint32_t) { return char1_air_terrain(0x0155F2); }
uint32_t func_01560A(uint32_t) { return char1_air_terrain(0x01560A); }


// Landing (A0 = character 1). 0x01560C, the terrain response's entry, sets anim 0 first,
// or while a charged roll is being charged keeps radii, animation and roll and clears only
// the air state. 0x015618, the landing reset (the shared landing routine hands character 1
// here), restores the standing radii and, after a roll, clears the rolling bit and moves y
// by the radius change so that the edge stays where it was (the other way on walls and
// ceilings and under reversed gravity). Then the air, push and roll-jump bits, the jump,
// the enemy chain, the somersault state, the look delay and the flight are cleared. D1
// comes back unchanged.
static uint32_t char1_landing(uint32_t entry) {
    switch (entry) {
    case 0x015618: goto loc_015618;
    case 0x01564A: goto loc_01564A;
    case 0x015658: goto loc_015658;
    case 0x01565E: goto loc_01565E;
    }
loc_01560C:
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(10); if (!Z()) goto loc_01565E;                       // BNE.S loc_01565E
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
loc_015618:
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    move_b_m(read8(A0 + OBJ_DEFAULT_Y_RADIUS), A0 + OBJ_Y_RADIUS);  charge(20);  // MOVE.B $44(A0),$1E(A0)
    move_b_m(read8(A0 + OBJ_DEFAULT_X_RADIUS), A0 + OBJ_X_RADIUS);  charge(20);  // MOVE.B $45(A0),$1F(A0)
    btst_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(16);  // BTST #2,$2A(A0)
    charge(8); if (Z()) goto loc_01565E;                         // BEQ.S loc_01565E
    bclr_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(20);  // BCLR #2,$2A(A0)
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    sub_b(read8(A0 + OBJ_DEFAULT_Y_RADIUS), D0);    charge(12);  // SUB.B $44(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_01564A;                         // BEQ.S loc_01564A
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_01564A:
    move_l_m(D1, pd_l(A7));                         charge(12);  // MOVE.L D1,-(A7)
    move_b(read8(A0 + OBJ_ANGLE), D1);              charge(12);  // MOVE.B $26(A0),D1
    add_b(0x40, D1);                                charge(8);   // ADDI.B #$40,D1
    charge(10); if (!N()) goto loc_015658;                       // BPL.S loc_015658
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_015658:
    add_w_m(D0, A0 + OBJ_Y);                        charge(16);  // ADD.W D0,$14(A0)
    move_l(read32(pi_l(A7)), D1);                   charge(12);  // MOVE.L (A7)+,D1
loc_01565E:
    bclr_m(STATUS_IN_AIR, A0 + OBJ_STATUS);         charge(20);  // BCLR #1,$2A(A0)
    bclr_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(20);  // BCLR #5,$2A(A0)
    bclr_m(STATUS_ROLL_JUMP, A0 + OBJ_STATUS);      charge(20);  // BCLR #4,$2A(A0)
    move_b_m(0, A0 + OBJ_JUMPING);                  charge(16);  // MOVE.B #0,$40(A0)
    move_w_m(0, ENEMY_CHAIN);                       charge(16);  // MOVE.W #0,($F7D0).w
    move_b_m(0, A0 + OBJ_FLIP_ANGLE);               charge(16);  // MOVE.B #0,$27(A0)
    move_b_m(0, A0 + OBJ_FLIP_FLAGS);               charge(16);  // MOVE.B #0,$2D(A0)
    move_b_m(0, A0 + OBJ_FLIPS_LEFT);               charge(16);  // MOVE.B #0,$30(A0)
    move_b_m(0, A0 + OBJ_LOOK_DELAY);               charge(16);  // MOVE.B #0,$39(A0)
    move_b_m(0, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #0,$2F(A0)
    RTS();                                                       // RTS
}
uint32_t func_01560C(uint32_t) { return char1_landing(0x01560C); }
uint32_t func_015618(uint32_t) { return char1_landing(0x015618); }
uint32_t func_01564A(uint32_t) { return char1_landing(0x01564A); }
uint32_t func_015658(uint32_t) { return char1_landing(0x015658); }
uint32_t func_01565E(uint32_t) { return char1_landing(0x01565E); }
