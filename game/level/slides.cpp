// Sliding surfaces of zone/acts 0x0101 and 0x0500 (zone 8 has slides of its own): a
// character standing on one of the listed chunks has its ground speed pushed toward the
// chunk's speed, faces the way it moves, takes the slide animation and is marked sliding
// (status_secondary bit 7, which the player objects test). A slide chunk with speed 0 is
// steered by the pad. Leaving the slide gives 5 frames of locked ground control.
#include "game/level/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t SLIDE_IDS_0101 = 0x00748E;       // ROM: 10 chunk ids
static constexpr uint32_t SLIDE_IDS_0500 = 0x007498;       // ROM: 10 chunk ids
static constexpr uint32_t SLIDE_SPEEDS_0500 = 0x0074A2;    // ROM: 10 signed speed bytes, 0 = pad-driven
static constexpr uint32_t SLIDE_ID_COUNT = 10;

// The slides of the act, once a frame after the water step: 0x0101 and 0x0500 here, zone
// 8 in its own file.
uint32_t func_00714E(uint32_t) {
    cmp_w(0x0101, read16(ZONE_ACT));                charge(16);  // CMPI.W #$101,($FE10).w
    charge(8); if (Z()) JMP(0x00716A);                           // BEQ.S $00716A
    cmp_w(0x0500, read16(ZONE_ACT));                charge(16);  // CMPI.W #$500,($FE10).w
    charge(8); if (Z()) JMP(0x0071D2);                           // BEQ.S $0071D2
    cmp_b(8, read8(ZONE_ACT));                      charge(16);  // CMPI.B #8,($FE10).w
    charge(12); if (Z()) JMP(0x0072FA);                          // BEQ.W $0072FA
    RTS();                                                       // RTS
}

// Zone/act 0x0101: slot 0 with pad 1, then slot 1 with its pad. A character on the
// ground, not on the 0x0C layer, over one of the listed chunks slides left (speed -8).
//
// Pieces: 0x00717C one character (A1 = slot, D2 = held buttons); 0x0071B0 the search,
// last id first; 0x0071B8 leaving the slide; 0x0071CA return; 0x0071CC the speed.
static uint32_t slides_0101(uint32_t entry) {
    switch (entry) {
    case 0x00717C: goto loc_00717C;
    case 0x0071B0: goto loc_0071B0;
    case 0x0071B8: goto loc_0071B8;
    case 0x0071CA: goto loc_0071CA;
    case 0x0071CC: goto loc_0071CC;
    }
loc_00716A:
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    move_b(read8(CTRL_P1_HELD), D2);                charge(12);  // MOVE.B ($F602).w,D2
    BSR(0x007174, func_00717C, 18);                              // BSR.S $00717C
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    move_b(read8(CTRL_P2_HELD), D2);                charge(12);  // MOVE.B ($F66A).w,D2
loc_00717C:
    btst_m(1, A1 + OBJ_STATUS);                     charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_0071B8;                       // BNE.S loc_0071B8
    cmp_b(0x0C, read8(A1 + OBJ_TOP_SOLID_BIT));     charge(16);  // CMPI.B #$C,$46(A1)
    charge(8); if (Z()) goto loc_0071B8;                         // BEQ.S loc_0071B8
    // The chunk under (x, y).
    move_w(read16(A1 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A1),D0
    lsr_w(5, D0);                                   charge(16);  // LSR.W #5,D0
    and_w(read16(LAYOUT_ROW_MASK), D0);             charge(12);  // AND.W ($EEAE).w,D0
    move_w(read16(A1 + OBJ_X), D1);                 charge(12);  // MOVE.W $10(A1),D1
    lsr_w(7, D1);                                   charge(20);  // LSR.W #7,D1
    movea_w(LAYOUT_FG_ROWS, A2);                    charge(8);   // LEA ($8008).w,A2
    add_w(read16(A2 + sext_w(D0)), D1);             charge(14);  // ADD.W 0(A2,D0.W),D1
    movea_w(D1, A2);                                charge(4);   // MOVEA.W D1,A2
    move_b(read8(A2), D1);                          charge(8);   // MOVE.B (A2),D1
    moveq(SLIDE_ID_COUNT - 1, D0);                  charge(4);   // MOVEQ #9,D0
    movea_l(SLIDE_IDS_0101 + SLIDE_ID_COUNT, A2);   charge(12);  // LEA ($007498).l,A2
loc_0071B0:
    cmp_b(read8(pd_b(A2)), D1);                     charge(10);  // CMP.B -(A2),D1
    charge(8); if (Z()) goto loc_0071CC;                         // BEQ.S loc_0071CC
    charge(10); if (dbra(D0)) goto loc_0071B0;                   // DBF D0,loc_0071B0
loc_0071B8:
    tst_b(read8(A1 + OBJ_STATUS_SECONDARY));        charge(12);  // TST.B $2B(A1)
    charge(10); if (!N()) goto loc_0071CA;                       // BPL.S loc_0071CA
    move_w_m(5, A1 + OBJ_MOVE_LOCK);                charge(16);  // MOVE.W #5,$32(A1)
    bclr_m(7, A1 + OBJ_STATUS_SECONDARY);           charge(20);  // BCLR #7,$2B(A1)
loc_0071CA:
    RTS();                                                       // RTS
loc_0071CC:
    move_b(0xF8, D0);                               charge(8);   // MOVE.B #-8,D0
    charge(10); JMP(0x00723E);                                   // BRA.S $00723E
}
uint32_t func_00716A(uint32_t) { return slides_0101(0x00716A); }
uint32_t func_00717C(uint32_t) { return slides_0101(0x00717C); }
uint32_t func_0071B0(uint32_t) { return slides_0101(0x0071B0); }
uint32_t func_0071B8(uint32_t) { return slides_0101(0x0071B8); }
uint32_t func_0071CA(uint32_t) { return slides_0101(0x0071CA); }
uint32_t func_0071CC(uint32_t) { return slides_0101(0x0071CC); }

// Zone/act 0x0500: slot 0 with pad 1, then slot 1 with its pad. A character on the
// ground and not on an object, over one of the listed chunks, slides at that chunk's
// speed.
//
// Pieces: 0x0071E4 one character (A1 = slot, D2 = held buttons); 0x007218 the search,
// last id first; 0x007220 leaving the slide; 0x007232 return; 0x007234 the chunk's speed.
static uint32_t slides_0500(uint32_t entry) {
    switch (entry) {
    case 0x0071E4: goto loc_0071E4;
    case 0x007218: goto loc_007218;
    case 0x007220: goto loc_007220;
    case 0x007232: goto loc_007232;
    case 0x007234: goto loc_007234;
    }
loc_0071D2:
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    move_b(read8(CTRL_P1_HELD), D2);                charge(12);  // MOVE.B ($F602).w,D2
    BSR(0x0071DC, func_0071E4, 18);                              // BSR.S $0071E4
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    move_b(read8(CTRL_P2_HELD), D2);                charge(12);  // MOVE.B ($F66A).w,D2
loc_0071E4:
    btst_m(1, A1 + OBJ_STATUS);                     charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_007220;                       // BNE.S loc_007220
    btst_m(3, A1 + OBJ_STATUS);                     charge(16);  // BTST #3,$2A(A1)
    charge(10); if (!Z()) goto loc_007220;                       // BNE.S loc_007220
    // The chunk under (x, y).
    move_w(read16(A1 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A1),D0
    lsr_w(5, D0);                                   charge(16);  // LSR.W #5,D0
    and_w(read16(LAYOUT_ROW_MASK), D0);             charge(12);  // AND.W ($EEAE).w,D0
    move_w(read16(A1 + OBJ_X), D1);                 charge(12);  // MOVE.W $10(A1),D1
    lsr_w(7, D1);                                   charge(20);  // LSR.W #7,D1
    movea_w(LAYOUT_FG_ROWS, A2);                    charge(8);   // LEA ($8008).w,A2
    add_w(read16(A2 + sext_w(D0)), D1);             charge(14);  // ADD.W 0(A2,D0.W),D1
    movea_w(D1, A2);                                charge(4);   // MOVEA.W D1,A2
    move_b(read8(A2), D1);                          charge(8);   // MOVE.B (A2),D1
    moveq(SLIDE_ID_COUNT - 1, D0);                  charge(4);   // MOVEQ #9,D0
    movea_l(SLIDE_IDS_0500 + SLIDE_ID_COUNT, A2);   charge(12);  // LEA ($0074A2).l,A2
loc_007218:
    cmp_b(read8(pd_b(A2)), D1);                     charge(10);  // CMP.B -(A2),D1
    charge(8); if (Z()) goto loc_007234;                         // BEQ.S loc_007234
    charge(10); if (dbra(D0)) goto loc_007218;                   // DBF D0,loc_007218
loc_007220:
    tst_b(read8(A1 + OBJ_STATUS_SECONDARY));        charge(12);  // TST.B $2B(A1)
    charge(10); if (!N()) goto loc_007232;                       // BPL.S loc_007232
    move_w_m(5, A1 + OBJ_MOVE_LOCK);                charge(16);  // MOVE.W #5,$32(A1)
    bclr_m(7, A1 + OBJ_STATUS_SECONDARY);           charge(20);  // BCLR #7,$2B(A1)
loc_007232:
    RTS();                                                       // RTS
loc_007234:
    movea_l(SLIDE_SPEEDS_0500, A2);                 charge(12);  // LEA ($0074A2).l,A2
    move_b(read8(A2 + sext_w(D0)), D0);             charge(14);  // MOVE.B 0(A2,D0.W),D0
    FALL_THROUGH(0x00723E);
}
uint32_t func_0071D2(uint32_t) { return slides_0500(0x0071D2); }
uint32_t func_0071E4(uint32_t) { return slides_0500(0x0071E4); }
uint32_t func_007218(uint32_t) { return slides_0500(0x007218); }
uint32_t func_007220(uint32_t) { return slides_0500(0x007220); }
uint32_t func_007232(uint32_t) { return slides_0500(0x007232); }
uint32_t func_007234(uint32_t) { return slides_0500(0x007234); }

// The speed step of a slide (A1 = the character, D2 = its held buttons, D0.b = the
// target's high byte T, Z set when it is 0). T not 0: 0x40 a frame toward T x 256 until
// the high byte reaches T; the character faces the way its speed pointed before the
// step; animation 0x1B (0x19 in zone 5). T = 0: left and right push the speed by 4 (8
// more when it already runs that way), then a friction of 4 brings it to rest with
// animation 5. Either way the character is marked sliding.
//
// Pieces: 0x007254 toward a positive target; 0x00725E facing; 0x00726E animation;
// 0x007282 marked sliding; 0x00728A, 0x0072AC the pad's left and right; 0x0072C6,
// 0x0072E0 friction of a positive and a negative speed; 0x0072DE on to the store;
// 0x0072EE the speed stored.
static uint32_t slide_speed_step(uint32_t entry) {
    switch (entry) {
    case 0x007254: goto loc_007254;
    case 0x00725E: goto loc_00725E;
    case 0x00726E: goto loc_00726E;
    case 0x007282: goto loc_007282;
    case 0x00728A: goto loc_00728A;
    case 0x0072AC: goto loc_0072AC;
    case 0x0072C6: goto loc_0072C6;
    case 0x0072DE: goto loc_0072DE;
    case 0x0072E0: goto loc_0072E0;
    case 0x0072EE: goto loc_0072EE;
    }
loc_00723E:
    charge(8); if (Z()) goto loc_00728A;                         // BEQ.S loc_00728A
    move_b(read8(A1 + OBJ_GROUND_VEL), D1);         charge(12);  // MOVE.B $1C(A1),D1
    tst_b(D0);                                      charge(4);   // TST.B D0
    charge(10); if (!N()) goto loc_007254;                       // BPL.S loc_007254
    cmp_b(D0, D1);                                  charge(4);   // CMP.B D0,D1
    charge(8); if (cc_le()) goto loc_00725E;                     // BLE.S loc_00725E
    sub_w_m(0x40, A1 + OBJ_GROUND_VEL);             charge(20);  // SUBI.W #$40,$1C(A1)
    charge(10); goto loc_00725E;                                 // BRA.S loc_00725E
loc_007254:
    cmp_b(D0, D1);                                  charge(4);   // CMP.B D0,D1
    charge(10); if (cc_ge()) goto loc_00725E;                    // BGE.S loc_00725E
    add_w_m(0x40, A1 + OBJ_GROUND_VEL);             charge(20);  // ADDI.W #$40,$1C(A1)
loc_00725E:
    bclr_m(0, A1 + OBJ_STATUS);                     charge(20);  // BCLR #0,$2A(A1)
    tst_b(D1);                                      charge(4);   // TST.B D1
    charge(10); if (!N()) goto loc_00726E;                       // BPL.S loc_00726E
    bset_m(0, A1 + OBJ_STATUS);                     charge(20);  // BSET #0,$2A(A1)
loc_00726E:
    move_b_m(0x1B, A1 + OBJ_ANIM);                  charge(16);  // MOVE.B #$1B,$20(A1)
    cmp_b(5, read8(ZONE_ACT));                      charge(16);  // CMPI.B #5,($FE10).w
    charge(10); if (!Z()) goto loc_007282;                       // BNE.S loc_007282
    move_b_m(0x19, A1 + OBJ_ANIM);                  charge(16);  // MOVE.B #$19,$20(A1)
loc_007282:
    bset_m(7, A1 + OBJ_STATUS_SECONDARY);           charge(20);  // BSET #7,$2B(A1)
    RTS();                                                       // RTS
loc_00728A:
    move_w(read16(A1 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A1),D0
    btst_l(2, D2);                                  charge(10);  // BTST #2,D2
    charge(8); if (Z()) goto loc_0072AC;                         // BEQ.S loc_0072AC
    move_b_m(0, A1 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A1)
    bset_m(0, A1 + OBJ_STATUS);                     charge(20);  // BSET #0,$2A(A1)
    sub_w(4, D0);                                   charge(8);   // SUBI.W #4,D0
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(10); if (!N()) goto loc_0072AC;                       // BPL.S loc_0072AC
    sub_w(4, D0);                                   charge(8);   // SUBI.W #4,D0
loc_0072AC:
    btst_l(3, D2);                                  charge(10);  // BTST #3,D2
    charge(8); if (Z()) goto loc_0072C6;                         // BEQ.S loc_0072C6
    move_b_m(0, A1 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A1)
    bclr_m(0, A1 + OBJ_STATUS);                     charge(20);  // BCLR #0,$2A(A1)
    add_w(4, D0);                                   charge(4);   // ADDQ.W #4,D0
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (N()) goto loc_0072C6;                         // BMI.S loc_0072C6
    add_w(4, D0);                                   charge(4);   // ADDQ.W #4,D0
loc_0072C6:
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (Z()) goto loc_0072EE;                         // BEQ.S loc_0072EE
    charge(8); if (N()) goto loc_0072E0;                         // BMI.S loc_0072E0
    sub_w(4, D0);                                   charge(8);   // SUBI.W #4,D0
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(10); if (cc_gt()) goto loc_0072DE;                    // BGT.S loc_0072DE
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
    move_b_m(5, A1 + OBJ_ANIM);                     charge(16);  // MOVE.B #5,$20(A1)
loc_0072DE:
    charge(10); goto loc_0072EE;                                 // BRA.S loc_0072EE
loc_0072E0:
    add_w(4, D0);                                   charge(4);   // ADDQ.W #4,D0
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (N()) goto loc_0072EE;                         // BMI.S loc_0072EE
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b_m(5, A1 + OBJ_ANIM);                     charge(16);  // MOVE.B #5,$20(A1)
loc_0072EE:
    move_w_m(D0, A1 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A1)
    bset_m(7, A1 + OBJ_STATUS_SECONDARY);           charge(20);  // BSET #7,$2B(A1)
    RTS();                                                       // RTS
}
uint32_t func_00723E(uint32_t) { return slide_speed_step(0x00723E); }
uint32_t func_007254(uint32_t) { return slide_speed_step(0x007254); }
uint32_t func_00725E(uint32_t) { return slide_speed_step(0x00725E); }
uint32_t func_00726E(uint32_t) { return slide_speed_step(0x00726E); }
uint32_t func_007282(uint32_t) { return slide_speed_step(0x007282); }
uint32_t func_00728A(uint32_t) { return slide_speed_step(0x00728A); }
uint32_t func_0072AC(uint32_t) { return slide_speed_step(0x0072AC); }
uint32_t func_0072C6(uint32_t) { return slide_speed_step(0x0072C6); }
uint32_t func_0072DE(uint32_t) { return slide_speed_step(0x0072DE); }
uint32_t func_0072E0(uint32_t) { return slide_speed_step(0x0072E0); }
uint32_t func_0072EE(uint32_t) { return slide_speed_step(0x0072EE); }
