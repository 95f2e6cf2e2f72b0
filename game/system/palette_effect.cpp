// Level palette effect: three colours of palette line 0 (2 to 4) rise through six steps
// when player or object code starts the effect, then hold a repeating colour cycle, and
// fall back through the same steps when it is ended; in player mode 2 three more colours
// (8, 9 and 11) follow a second table. The colours are mirrored into the water palette
// when the level has water. State byte: 0 idle, 1 rise, 2-0x7F fall, negative sustain.
#include "game/system/load_routines.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t EFFECT_MAIN = 0x00398E;          // rise/fall 0-30, sustain 36-48
static constexpr uint32_t EFFECT_WATER_ZONES_0_5 = 0x0039CA;
static constexpr uint32_t EFFECT_WATER_OTHER = 0x003A06;
static constexpr uint32_t EFFECT_SPECIAL = 0x003A42;       // sustain while player_special_state < 0
static constexpr uint32_t EFFECT_MODE2_SECOND = 0x003A8A;  // colours 8, 9, 11 in player mode 2
static constexpr uint32_t EFFECT_MODE3 = 0x003AAE;
static constexpr uint32_t EFFECT_MODE3_BASE = 0x003AEA;

// One frame of the effect.
uint32_t func_003750(uint32_t v) {
    tst_b(read8(PAL_EFFECT_B));                     charge(12);  // TST.B ($F65F).w
    charge(8); if (Z()) JMP(0x0037EC);                           // BEQ.S idle
    charge(12); if (N()) JMP(0x003854);                          // BMI.W sustain
    cmp_b(1, read8(PAL_EFFECT_B));                  charge(16);  // CMPI.B #1,($F65F).w
    charge(10); if (!Z()) JMP(0x0037EE);                         // BNE.S fall
    sub_b_m(1, PAL_EFFECT_A);                       charge(16);  // SUBQ.B #1,($F65E).w
    charge(10); if (!N()) JMP(0x0037EC);                         // BPL.S
    move_b_m(1, PAL_EFFECT_A);                      charge(16);  // MOVE.B #1,($F65E).w
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(8); if (C()) JMP(0x003792);                           // BCS.S
    move_b_m(0xFF, PAL_EFFECT_B);                   charge(16);  // MOVE.B #$FF,($F65F).w
    clr_w_m(PAL_EFFECT_FRAME);                      charge(16);  // CLR.W ($F65C).w
    clr_b_m(PAL_EFFECT_AUX_FRAME);                  charge(16);  // CLR.B ($F668).w
    clr_b_m(PLAYER_CONTROL_BYTE);                   charge(16);  // CLR.B ($B02E).w
    RTS();
}

// Rise step of player modes 0 and 1: offsets 0 to 30, then sustain.
uint32_t func_003792(uint32_t v) {
    movea_w(EFFECT_MAIN, A0);                       charge(8);   // LEA ($398E).w,A0
    move_w(read16(PAL_EFFECT_FRAME), D0);           charge(12);  // MOVE.W ($F65C).w,D0
    add_w_m(6, PAL_EFFECT_FRAME);                   charge(16);  // ADDQ.W #6,($F65C).w
    cmp_w(36, read16(PAL_EFFECT_FRAME));            charge(16);  // CMPI.W #36,($F65C).w
    charge(8); if (C()) JMP(0x0037B4);                           // BCS.S
    move_b_m(0xFF, PAL_EFFECT_B);                   charge(16);  // MOVE.B #$FF,($F65F).w
    clr_b_m(PLAYER_CONTROL_BYTE);                   charge(16);  // CLR.B ($B02E).w
    JMP(0x0037B4);
}

// Main write: entry D0 of the table at A0 to colours 2-4; with water, the same offset of
// the zone's water table to the water palette.
uint32_t func_0037B4(uint32_t v) {
    movea_w(PALETTE + 4, A1);                       charge(8);   // LEA ($FC04).w,A1
    { uint32_t l = read32(A0 + sext_w(D0)); write32(A1, l); A1 += 4; flags_move_l(l); } charge(26); // MOVE.L (A0,D0.W),(A1)+
    { uint32_t w = read16(A0 + sext_w(D0) + 4); write16(A1, w); flags_move_w(w); } charge(18);      // MOVE.W 4(A0,D0.W),(A1)
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(8); if (Z()) JMP(0x0037EC);                           // BEQ.S
    movea_w(EFFECT_WATER_ZONES_0_5, A0);            charge(8);   // LEA ($39CA).w,A0
    tst_b(read8(ZONE_ACT));                         charge(12);  // TST.B ($FE10).w
    charge(8); if (Z()) JMP(0x0037E0);                           // BEQ.S
    cmp_b(5, read8(ZONE_ACT));                      charge(16);  // CMPI.B #5,($FE10).w
    charge(8); if (Z()) JMP(0x0037E0);                           // BEQ.S
    movea_w(EFFECT_WATER_OTHER, A0);                charge(8);   // LEA ($3A06).w,A0
    JMP(0x0037E0);
}

uint32_t func_0037E0(uint32_t v) {
    movea_w(PALETTE_WATER + 4, A1);                 charge(8);   // LEA ($F084).w,A1
    { uint32_t l = read32(A0 + sext_w(D0)); write32(A1, l); A1 += 4; flags_move_l(l); } charge(26); // MOVE.L (A0,D0.W),(A1)+
    { uint32_t w = read16(A0 + sext_w(D0) + 4); write16(A1, w); flags_move_w(w); } charge(18);      // MOVE.W 4(A0,D0.W),(A1)
    JMP(0x0037EC);
}

uint32_t func_0037EC(uint32_t v) {
    RTS();
}

// Fall: a step every 4 frames down to offset 0; player modes 2 and 3 reset at once.
uint32_t func_0037EE(uint32_t v) {
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!C()) JMP(0x003820);                         // BCC.S reset
    sub_b_m(1, PAL_EFFECT_A);                       charge(16);  // SUBQ.B #1,($F65E).w
    charge(10); if (!N()) JMP(0x0037EC);                         // BPL.S
    move_b_m(3, PAL_EFFECT_A);                      charge(16);  // MOVE.B #3,($F65E).w
    movea_w(EFFECT_MAIN, A0);                       charge(8);   // LEA ($398E).w,A0
    move_w(read16(PAL_EFFECT_FRAME), D0);           charge(12);  // MOVE.W ($F65C).w,D0
    sub_w_m(6, PAL_EFFECT_FRAME);                   charge(16);  // SUBQ.W #6,($F65C).w
    charge(10); if (!C()) JMP(0x00381E);                         // BCC.S
    clr_w_m(PAL_EFFECT_FRAME);                      charge(16);  // CLR.W ($F65C).w
    clr_b_m(PAL_EFFECT_B);                          charge(16);  // CLR.B ($F65F).w
    JMP(0x00381E);
}

uint32_t func_00381E(uint32_t v) {
    charge(10);                                                  // BRA.S
    JMP(0x0037B4);
}

// Reset of player modes 2 and 3: offsets and state to 0, base colours written.
uint32_t func_003820(uint32_t v) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w_m(D0, PAL_EFFECT_FRAME);                 charge(12);  // MOVE.W D0,($F65C).w
    move_b_m(D0, PAL_EFFECT_B);                     charge(12);  // MOVE.B D0,($F65F).w
    move_b_m(D0, PAL_EFFECT_AUX_FRAME);             charge(12);  // MOVE.B D0,($F668).w
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!C()) JMP(0x00384A);                         // BCC.S
    movea_w(EFFECT_MODE2_SECOND, A0);               charge(8);   // LEA ($3A8A).w,A0
    BSR(0x00383E, func_003914, 18);                              // BSR.W second write
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_w(EFFECT_MAIN, A0);                       charge(8);   // LEA ($398E).w,A0
    charge(10);                                                  // BRA.W
    JMP(0x00396C);
}

uint32_t func_00384A(uint32_t v) {
    movea_w(EFFECT_MODE3_BASE, A0);                 charge(8);   // LEA ($3AEA).w,A0
    charge(10);                                                  // BRA.W
    JMP(0x00396C);
}

// Sustain: by player mode, then by player_special_state.
uint32_t func_003854(uint32_t v) {
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(8); if (Z()) JMP(0x0038E8);                           // BEQ.S S2
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(12); if (Z()) JMP(0x00393C);                          // BEQ.W S3
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (N()) JMP(0x00389C);                           // BMI.S S4
    JMP(0x00386E);
}

// S1: offsets 36, 42, 48 every 7 frames.
uint32_t func_00386E(uint32_t v) {
    sub_b_m(1, PAL_EFFECT_A);                       charge(16);  // SUBQ.B #1,($F65E).w
    charge(10); if (!N()) JMP(0x0037EC);                         // BPL.S
    move_b_m(6, PAL_EFFECT_A);                      charge(16);  // MOVE.B #6,($F65E).w
    movea_w(EFFECT_MAIN, A0);                       charge(8);   // LEA ($398E).w,A0
    move_w(read16(PAL_EFFECT_FRAME), D0);           charge(12);  // MOVE.W ($F65C).w,D0
    add_w_m(6, PAL_EFFECT_FRAME);                   charge(16);  // ADDQ.W #6,($F65C).w
    cmp_w(54, read16(PAL_EFFECT_FRAME));            charge(16);  // CMPI.W #54,($F65C).w
    charge(8); if (C()) JMP(0x003898);                           // BCS.S
    move_w_m(36, PAL_EFFECT_FRAME);                 charge(16);  // MOVE.W #36,($F65C).w
    JMP(0x003898);
}

uint32_t func_003898(uint32_t v) {
    charge(10);                                                  // BRA.W
    JMP(0x0037B4);
}

// S4: offsets 0 to 66 of the special table every 5 frames.
uint32_t func_00389C(uint32_t v) {
    sub_b_m(1, PAL_EFFECT_A);                       charge(16);  // SUBQ.B #1,($F65E).w
    charge(10); if (!N()) JMP(0x0037EC);                         // BPL.S
    move_b_m(4, PAL_EFFECT_A);                      charge(16);  // MOVE.B #4,($F65E).w
    movea_w(EFFECT_SPECIAL, A0);                    charge(8);   // LEA ($3A42).w,A0
    move_w(read16(PAL_EFFECT_FRAME), D0);           charge(12);  // MOVE.W ($F65C).w,D0
    add_w_m(6, PAL_EFFECT_FRAME);                   charge(16);  // ADDQ.W #6,($F65C).w
    cmp_w(72, read16(PAL_EFFECT_FRAME));            charge(16);  // CMPI.W #72,($F65C).w
    charge(8); if (C()) JMP(0x0038C6);                           // BCS.S
    clr_w_m(PAL_EFFECT_FRAME);                      charge(16);  // CLR.W ($F65C).w
    JMP(0x0038C6);
}

// Plain write: entry D0 of the table at A0 to colours 2-4, and the same entry to the
// water palette when the level has water. (The program holds this code twice; the second
// copy is func_00396C.)
uint32_t func_0038C6(uint32_t v) {
    movea_w(PALETTE + 4, A1);                       charge(8);   // LEA ($FC04).w,A1
    { uint32_t l = read32(A0 + sext_w(D0)); write32(A1, l); A1 += 4; flags_move_l(l); } charge(26); // MOVE.L (A0,D0.W),(A1)+
    { uint32_t w = read16(A0 + sext_w(D0) + 4); write16(A1, w); flags_move_w(w); } charge(18);      // MOVE.W 4(A0,D0.W),(A1)
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(8); if (Z()) goto done;                               // BEQ.S
    movea_w(PALETTE_WATER + 4, A1);                 charge(8);   // LEA ($F084).w,A1
    { uint32_t l = read32(A0 + sext_w(D0)); write32(A1, l); A1 += 4; flags_move_l(l); } charge(26); // MOVE.L (A0,D0.W),(A1)+
    { uint32_t w = read16(A0 + sext_w(D0) + 4); write16(A1, w); flags_move_w(w); } charge(18);      // MOVE.W 4(A0,D0.W),(A1)
done:
    RTS();
}

// S2 (player mode 2): S1 every frame, and every 12 frames the second table's next entry.
uint32_t func_0038E8(uint32_t v) {
    sub_b_m(1, PAL_EFFECT_AUX_DELAY);               charge(16);  // SUBQ.B #1,($F669).w
    charge(10); if (!N()) JMP(0x00386E);                         // BPL.S S1
    move_b_m(11, PAL_EFFECT_AUX_DELAY);             charge(16);  // MOVE.B #11,($F669).w
    movea_w(EFFECT_MODE2_SECOND, A0);               charge(8);   // LEA ($3A8A).w,A0
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(PAL_EFFECT_AUX_FRAME), D0);        charge(12);  // MOVE.B ($F668).w,D0
    add_b_m(6, PAL_EFFECT_AUX_FRAME);               charge(16);  // ADDQ.B #6,($F668).w
    cmp_b(36, read8(PAL_EFFECT_AUX_FRAME));         charge(16);  // CMPI.B #36,($F668).w
    charge(8); if (C()) JMP(0x003914);                           // BCS.S
    clr_b_m(PAL_EFFECT_AUX_FRAME);                  charge(16);  // CLR.B ($F668).w
    JMP(0x003914);
}

// Second write: colours 8 and 9, then colour 11 (colour 10 is skipped), mirrored to the
// water palette with water; then S1.
uint32_t func_003914(uint32_t v) {
    movea_w(PALETTE + 0x10, A1);                    charge(8);   // LEA ($FC10).w,A1
    { uint32_t l = read32(A0 + sext_w(D0)); write32(A1, l); A1 += 4; flags_move_l(l); } charge(26); // MOVE.L (A0,D0.W),(A1)+
    { uint32_t w = read16(A0 + sext_w(D0) + 4); write16(A1 + 2, w); flags_move_w(w); } charge(22);  // MOVE.W 4(A0,D0.W),2(A1)
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(8); if (Z()) JMP(0x00386E);                           // BEQ.S
    movea_w(PALETTE_WATER + 0x10, A1);              charge(8);   // LEA ($F090).w,A1
    { uint32_t l = read32(A0 + sext_w(D0)); write32(A1, l); A1 += 4; flags_move_l(l); } charge(26); // MOVE.L (A0,D0.W),(A1)+
    { uint32_t w = read16(A0 + sext_w(D0) + 4); write16(A1 + 2, w); flags_move_w(w); } charge(22);  // MOVE.W 4(A0,D0.W),2(A1)
    charge(10);                                                  // BRA.W
    JMP(0x00386E);
}

// S3 (player mode 3): offsets 0 to 54 every 3 frames, then a 15-frame pause.
uint32_t func_00393C(uint32_t v) {
    sub_b_m(1, PAL_EFFECT_A);                       charge(16);  // SUBQ.B #1,($F65E).w
    charge(10); if (!N()) JMP(0x0037EC);                         // BPL.S
    move_b_m(2, PAL_EFFECT_A);                      charge(16);  // MOVE.B #2,($F65E).w
    movea_w(EFFECT_MODE3, A0);                      charge(8);   // LEA ($3AAE).w,A0
    move_w(read16(PAL_EFFECT_FRAME), D0);           charge(12);  // MOVE.W ($F65C).w,D0
    add_w_m(6, PAL_EFFECT_FRAME);                   charge(16);  // ADDQ.W #6,($F65C).w
    cmp_w(60, read16(PAL_EFFECT_FRAME));            charge(16);  // CMPI.W #60,($F65C).w
    charge(8); if (C()) JMP(0x00396C);                           // BCS.S
    clr_w_m(PAL_EFFECT_FRAME);                      charge(16);  // CLR.W ($F65C).w
    move_b_m(14, PAL_EFFECT_A);                     charge(16);  // MOVE.B #14,($F65E).w
    JMP(0x00396C);
}

// Plain write (second copy of func_0038C6's code).
uint32_t func_00396C(uint32_t v) {
    movea_w(PALETTE + 4, A1);                       charge(8);   // LEA ($FC04).w,A1
    { uint32_t l = read32(A0 + sext_w(D0)); write32(A1, l); A1 += 4; flags_move_l(l); } charge(26); // MOVE.L (A0,D0.W),(A1)+
    { uint32_t w = read16(A0 + sext_w(D0) + 4); write16(A1, w); flags_move_w(w); } charge(18);      // MOVE.W 4(A0,D0.W),(A1)
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(8); if (Z()) goto done;                               // BEQ.S
    movea_w(PALETTE_WATER + 4, A1);                 charge(8);   // LEA ($F084).w,A1
    { uint32_t l = read32(A0 + sext_w(D0)); write32(A1, l); A1 += 4; flags_move_l(l); } charge(26); // MOVE.L (A0,D0.W),(A1)+
    { uint32_t w = read16(A0 + sext_w(D0) + 4); write16(A1, w); flags_move_w(w); } charge(18);      // MOVE.W 4(A0,D0.W),(A1)
done:
    RTS();
}
