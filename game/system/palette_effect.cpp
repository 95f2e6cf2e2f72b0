// Level palette effect: three colours of palette line 0 (2 to 4) rise through six steps
// when player or object code starts the effect, then hold a repeating colour cycle, and
// fall back through the same steps when it is ended; in player mode 2 three more colours
// (8, 9 and 11) follow a second table. The colours are mirrored into the water palette
// when the level has water. State byte: 0 idle, 1 rise, 2-0x7F fall, negative sustain.
// Between the pieces D0 holds the offset shown, A0 the colour table, A1 the destination.
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t EFFECT_MAIN = 0x00398E;          // rise/fall 0-30, sustain 36-48
static constexpr uint32_t EFFECT_WATER_ZONES_0_5 = 0x0039CA;
static constexpr uint32_t EFFECT_WATER_OTHER = 0x003A06;
static constexpr uint32_t EFFECT_SPECIAL = 0x003A42;       // sustain while player_special_state < 0
static constexpr uint32_t EFFECT_MODE2_SECOND = 0x003A8A;  // colours 8, 9, 11 in player mode 2
static constexpr uint32_t EFFECT_MODE3 = 0x003AAE;
static constexpr uint32_t EFFECT_MODE3_BASE = 0x003AEA;

// One frame of the effect, by its state byte.
static uint32_t palette_effect(uint32_t entry) {
    switch (entry) {
    case 0x003750: goto loc_003750;
    case 0x003792: goto loc_003792;
    case 0x0037B4: goto loc_0037B4;
    case 0x0037E0: goto loc_0037E0;
    case 0x0037EC: goto loc_0037EC;
    case 0x0037EE: goto loc_0037EE;
    case 0x00381E: goto loc_00381E;
    case 0x003820: goto loc_003820;
    case 0x00384A: goto loc_00384A;
    case 0x003854: goto loc_003854;
    case 0x00386E: goto loc_00386E;
    case 0x003898: goto loc_003898;
    case 0x00389C: goto loc_00389C;
    case 0x0038C6: goto loc_0038C6;
    case 0x0038E8: goto loc_0038E8;
    case 0x003914: goto loc_003914;
    case 0x00393C: goto loc_00393C;
    case 0x00396C: goto loc_00396C;
    }
loc_003750:
    tst_b(read8(PAL_EFFECT_B));                     charge(12);  // TST.B ($F65F).w
    charge(8); if (Z()) goto rise_done;                          // BEQ.S rise_done
    charge(12); if (N()) goto loc_003854;                        // BMI.W loc_003854
    cmp_b(1, read8(PAL_EFFECT_B));                  charge(16);  // CMPI.B #1,($F65F).w
    charge(10); if (!Z()) goto loc_0037EE;                       // BNE.W loc_0037EE
    // Rise: a step every 2 frames; player modes 2 and 3 go straight to the sustain.
    sub_b_m(1, PAL_EFFECT_A);                       charge(16);  // SUBQ.B #1,($F65E).w
    charge(10); if (!N()) goto rise_done;                        // BPL.S rise_done
    move_b_m(1, PAL_EFFECT_A);                      charge(16);  // MOVE.B #1,($F65E).w
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(8); if (C()) goto loc_003792;                         // BCS.S loc_003792
    move_b_m(0xFF, PAL_EFFECT_B);                   charge(16);  // MOVE.B #$FF,($F65F).w
    move_w_m(0, PAL_EFFECT_FRAME);                  charge(16);  // MOVE.W #0,($F65C).w
    move_b_m(0, PAL_EFFECT_AUX_FRAME);              charge(16);  // MOVE.B #0,($F668).w
    move_b_m(0, PLAYER_1 + OBJ_OBJECT_CONTROL);     charge(16);  // MOVE.B #0,($B02E).w
rise_done:
    RTS();                                                       // RTS
    // Rise step of player modes 0 and 1: offsets 0 to 30, then sustain.
loc_003792:
    movea_l(EFFECT_MAIN, A0);                       charge(12);  // LEA ($00398E).l,A0
    move_w(read16(PAL_EFFECT_FRAME), D0);           charge(12);  // MOVE.W ($F65C).w,D0
    add_w_m(6, PAL_EFFECT_FRAME);                   charge(16);  // ADDQ.W #6,($F65C).w
    cmp_w(36, read16(PAL_EFFECT_FRAME));            charge(16);  // CMPI.W #36,($F65C).w
    charge(8); if (C()) goto loc_0037B4;                         // BCS.S loc_0037B4
    move_b_m(0xFF, PAL_EFFECT_B);                   charge(16);  // MOVE.B #$FF,($F65F).w
    move_b_m(0, PLAYER_1 + OBJ_OBJECT_CONTROL);     charge(16);  // MOVE.B #0,($B02E).w
    // Main write: entry D0 of the table at A0 to colours 2-4; with water, the same offset of
    // the zone's water table to the water palette.
loc_0037B4:
    movea_l(abs_w(PALETTE + 4), A1);                charge(8);   // LEA ($FC04).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_w_m(read16(A0 + 4 + sext_w(D0)), A1);      charge(18);  // MOVE.W 4(A0,D0.W),(A1)
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(8); if (Z()) goto loc_0037EC;                         // BEQ.S loc_0037EC
    movea_l(EFFECT_WATER_ZONES_0_5, A0);            charge(12);  // LEA ($0039CA).l,A0
    tst_b(read8(ZONE_ACT));                         charge(12);  // TST.B ($FE10).w
    charge(8); if (Z()) goto loc_0037E0;                         // BEQ.S loc_0037E0
    cmp_b(5, read8(ZONE_ACT));                      charge(16);  // CMPI.B #5,($FE10).w
    charge(8); if (Z()) goto loc_0037E0;                         // BEQ.S loc_0037E0
    movea_l(EFFECT_WATER_OTHER, A0);                charge(12);  // LEA ($003A06).l,A0
loc_0037E0:
    movea_l(abs_w(PALETTE_WATER + 4), A1);          charge(8);   // LEA ($F084).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_w_m(read16(A0 + 4 + sext_w(D0)), A1);      charge(18);  // MOVE.W 4(A0,D0.W),(A1)
loc_0037EC:
    RTS();                                                       // RTS
    // Fall: a step every 4 frames down to offset 0; player modes 2 and 3 reset at once.
loc_0037EE:
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!C()) goto loc_003820;                       // BCC.S loc_003820
    sub_b_m(1, PAL_EFFECT_A);                       charge(16);  // SUBQ.B #1,($F65E).w
    charge(10); if (!N()) goto loc_0037EC;                       // BPL.S loc_0037EC
    move_b_m(3, PAL_EFFECT_A);                      charge(16);  // MOVE.B #3,($F65E).w
    movea_l(EFFECT_MAIN, A0);                       charge(12);  // LEA ($00398E).l,A0
    move_w(read16(PAL_EFFECT_FRAME), D0);           charge(12);  // MOVE.W ($F65C).w,D0
    sub_w_m(6, PAL_EFFECT_FRAME);                   charge(16);  // SUBQ.W #6,($F65C).w
    charge(10); if (!C()) goto loc_00381E;                       // BCC.S loc_00381E
    move_w_m(0, PAL_EFFECT_FRAME);                  charge(16);  // MOVE.W #0,($F65C).w
    move_b_m(0, PAL_EFFECT_B);                      charge(16);  // MOVE.B #0,($F65F).w
loc_00381E:
    charge(10); goto loc_0037B4;                                 // BRA.S loc_0037B4
    // Reset of player modes 2 and 3: offsets and state to 0, base colours written.
loc_003820:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w_m(D0, PAL_EFFECT_FRAME);                 charge(12);  // MOVE.W D0,($F65C).w
    move_b_m(D0, PAL_EFFECT_B);                     charge(12);  // MOVE.B D0,($F65F).w
    move_b_m(D0, PAL_EFFECT_AUX_FRAME);             charge(12);  // MOVE.B D0,($F668).w
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!C()) goto loc_00384A;                       // BCC.S loc_00384A
    movea_l(abs_w(EFFECT_MODE2_SECOND), A0);        charge(8);   // LEA ($3A8A).w,A0
    JSR(0x00383E, func_003914, 18);                              // BSR.W $003914
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_l(EFFECT_MAIN, A0);                       charge(12);  // LEA ($00398E).l,A0
    charge(10); goto loc_00396C;                                 // BRA.W loc_00396C
loc_00384A:
    movea_l(EFFECT_MODE3_BASE, A0);                 charge(12);  // LEA ($003AEA).l,A0
    charge(10); goto loc_00396C;                                 // BRA.W loc_00396C
    // Sustain: by player mode, then by player_special_state.
loc_003854:
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(12); if (Z()) goto loc_0038E8;                        // BEQ.W loc_0038E8
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(12); if (Z()) goto loc_00393C;                        // BEQ.W loc_00393C
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (N()) goto loc_00389C;                         // BMI.S loc_00389C
    // S1: offsets 36, 42, 48 every 7 frames.
loc_00386E:
    sub_b_m(1, PAL_EFFECT_A);                       charge(16);  // SUBQ.B #1,($F65E).w
    charge(10); if (!N()) goto loc_0037EC;                       // BPL.W loc_0037EC
    move_b_m(6, PAL_EFFECT_A);                      charge(16);  // MOVE.B #6,($F65E).w
    movea_l(EFFECT_MAIN, A0);                       charge(12);  // LEA ($00398E).l,A0
    move_w(read16(PAL_EFFECT_FRAME), D0);           charge(12);  // MOVE.W ($F65C).w,D0
    add_w_m(6, PAL_EFFECT_FRAME);                   charge(16);  // ADDQ.W #6,($F65C).w
    cmp_w(54, read16(PAL_EFFECT_FRAME));            charge(16);  // CMPI.W #54,($F65C).w
    charge(8); if (C()) goto loc_003898;                         // BCS.S loc_003898
    move_w_m(36, PAL_EFFECT_FRAME);                 charge(16);  // MOVE.W #36,($F65C).w
loc_003898:
    charge(10); goto loc_0037B4;                                 // BRA.W loc_0037B4
    // S4: offsets 0 to 66 of the special table every 5 frames.
loc_00389C:
    sub_b_m(1, PAL_EFFECT_A);                       charge(16);  // SUBQ.B #1,($F65E).w
    charge(10); if (!N()) goto loc_0037EC;                       // BPL.W loc_0037EC
    move_b_m(4, PAL_EFFECT_A);                      charge(16);  // MOVE.B #4,($F65E).w
    movea_l(EFFECT_SPECIAL, A0);                    charge(12);  // LEA ($003A42).l,A0
    move_w(read16(PAL_EFFECT_FRAME), D0);           charge(12);  // MOVE.W ($F65C).w,D0
    add_w_m(6, PAL_EFFECT_FRAME);                   charge(16);  // ADDQ.W #6,($F65C).w
    cmp_w(72, read16(PAL_EFFECT_FRAME));            charge(16);  // CMPI.W #72,($F65C).w
    charge(8); if (C()) goto loc_0038C6;                         // BCS.S loc_0038C6
    move_w_m(0, PAL_EFFECT_FRAME);                  charge(16);  // MOVE.W #0,($F65C).w
    // Plain write: entry D0 of the table at A0 to colours 2-4, and the same entry to the
    // water palette when the level has water.
loc_0038C6:
    movea_l(abs_w(PALETTE + 4), A1);                charge(8);   // LEA ($FC04).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_w_m(read16(A0 + 4 + sext_w(D0)), A1);      charge(18);  // MOVE.W 4(A0,D0.W),(A1)
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(12); if (Z()) goto plain_done;                        // BEQ.W plain_done
    movea_l(abs_w(PALETTE_WATER + 4), A1);          charge(8);   // LEA ($F084).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_w_m(read16(A0 + 4 + sext_w(D0)), A1);      charge(18);  // MOVE.W 4(A0,D0.W),(A1)
plain_done:
    RTS();                                                       // RTS
    // S2 (player mode 2): S1 every frame, and every 12 frames the second table's next entry.
loc_0038E8:
    sub_b_m(1, PAL_EFFECT_AUX_DELAY);               charge(16);  // SUBQ.B #1,($F669).w
    charge(10); if (!N()) goto loc_00386E;                       // BPL.W loc_00386E
    move_b_m(11, PAL_EFFECT_AUX_DELAY);             charge(16);  // MOVE.B #11,($F669).w
    movea_l(EFFECT_MODE2_SECOND, A0);               charge(12);  // LEA ($003A8A).l,A0
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(PAL_EFFECT_AUX_FRAME), D0);        charge(12);  // MOVE.B ($F668).w,D0
    add_b_m(6, PAL_EFFECT_AUX_FRAME);               charge(16);  // ADDQ.B #6,($F668).w
    cmp_b(36, read8(PAL_EFFECT_AUX_FRAME));         charge(16);  // CMPI.B #36,($F668).w
    charge(8); if (C()) goto loc_003914;                         // BCS.S loc_003914
    move_b_m(0, PAL_EFFECT_AUX_FRAME);              charge(16);  // MOVE.B #0,($F668).w
    // Second write: colours 8 and 9, then colour 11 (colour 10 is skipped), mirrored to the
    // water palette with water; then S1.
loc_003914:
    movea_l(abs_w(PALETTE + 0x10), A1);             charge(8);   // LEA ($FC10).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_w_m(read16(A0 + 4 + sext_w(D0)), A1 + 2);  charge(22);  // MOVE.W 4(A0,D0.W),2(A1)
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(12); if (Z()) goto loc_00386E;                        // BEQ.W loc_00386E
    movea_l(abs_w(PALETTE_WATER + 0x10), A1);       charge(8);   // LEA ($F090).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_w_m(read16(A0 + 4 + sext_w(D0)), A1 + 2);  charge(22);  // MOVE.W 4(A0,D0.W),2(A1)
    charge(10); goto loc_00386E;                                 // BRA.W loc_00386E
    // S3 (player mode 3): offsets 0 to 54 every 3 frames, then a 15-frame pause.
loc_00393C:
    sub_b_m(1, PAL_EFFECT_A);                       charge(16);  // SUBQ.B #1,($F65E).w
    charge(10); if (!N()) goto loc_0037EC;                       // BPL.W loc_0037EC
    move_b_m(2, PAL_EFFECT_A);                      charge(16);  // MOVE.B #2,($F65E).w
    movea_l(EFFECT_MODE3, A0);                      charge(12);  // LEA ($003AAE).l,A0
    move_w(read16(PAL_EFFECT_FRAME), D0);           charge(12);  // MOVE.W ($F65C).w,D0
    add_w_m(6, PAL_EFFECT_FRAME);                   charge(16);  // ADDQ.W #6,($F65C).w
    cmp_w(60, read16(PAL_EFFECT_FRAME));            charge(16);  // CMPI.W #60,($F65C).w
    charge(8); if (C()) goto loc_00396C;                         // BCS.S loc_00396C
    move_w_m(0, PAL_EFFECT_FRAME);                  charge(16);  // MOVE.W #0,($F65C).w
    move_b_m(14, PAL_EFFECT_A);                     charge(16);  // MOVE.B #14,($F65E).w
    // Plain write again: the program holds this code twice.
loc_00396C:
    movea_l(abs_w(PALETTE + 4), A1);                charge(8);   // LEA ($FC04).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_w_m(read16(A0 + 4 + sext_w(D0)), A1);      charge(18);  // MOVE.W 4(A0,D0.W),(A1)
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(12); if (Z()) goto plain_again_done;                  // BEQ.W plain_again_done
    movea_l(abs_w(PALETTE_WATER + 4), A1);          charge(8);   // LEA ($F084).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_w_m(read16(A0 + 4 + sext_w(D0)), A1);      charge(18);  // MOVE.W 4(A0,D0.W),(A1)
plain_again_done:
    RTS();                                                       // RTS
}
uint32_t func_003750(uint32_t) { return palette_effect(0x003750); }
uint32_t func_003792(uint32_t) { return palette_effect(0x003792); }
uint32_t func_0037B4(uint32_t) { return palette_effect(0x0037B4); }
uint32_t func_0037E0(uint32_t) { return palette_effect(0x0037E0); }
uint32_t func_0037EC(uint32_t) { return palette_effect(0x0037EC); }
uint32_t func_0037EE(uint32_t) { return palette_effect(0x0037EE); }
uint32_t func_00381E(uint32_t) { return palette_effect(0x00381E); }
uint32_t func_003820(uint32_t) { return palette_effect(0x003820); }
uint32_t func_00384A(uint32_t) { return palette_effect(0x00384A); }
uint32_t func_003854(uint32_t) { return palette_effect(0x003854); }
uint32_t func_00386E(uint32_t) { return palette_effect(0x00386E); }
uint32_t func_003898(uint32_t) { return palette_effect(0x003898); }
uint32_t func_00389C(uint32_t) { return palette_effect(0x00389C); }
uint32_t func_0038C6(uint32_t) { return palette_effect(0x0038C6); }
uint32_t func_0038E8(uint32_t) { return palette_effect(0x0038E8); }
uint32_t func_003914(uint32_t) { return palette_effect(0x003914); }
uint32_t func_00393C(uint32_t) { return palette_effect(0x00393C); }
uint32_t func_00396C(uint32_t) { return palette_effect(0x00396C); }
