// Palettes, fades and palette loading. Colours are 0x0BGR words with 3-bit components
// at bits 1-3, 5-7 and 9-11. The fades run 22 frames each over the range fade_first /
// fade_count, keeping the vertical-blank work and the pattern-load queue going; the level
// loop's palette work continues a fade-in while the level runs, then cycles colours.
#include "game/system/load_routines.h"
#include "game/system/ram.h"
#include "game/system/routines.h"
#include "runtime/translated.h"

static constexpr uint32_t ACT_WHITE_A = 0x0D01;   // acts that fade in from white
static constexpr uint32_t ACT_WHITE_B = 0x1701;
static constexpr uint32_t VINT_FADE = 0x12;       // the fades' vertical-blank routine

// ---- Fades -------------------------------------------------------------------------------

// Fade in from black (from white in the two white acts), all 64 colours.
uint32_t func_003AF0(uint32_t v) {
    move_w_m(0x003F, FADE_FIRST);                   charge(16);  // MOVE.W #$3F,($F626).w
    BSR(0x003AFA, func_003B80, 18);                              // BSR.W prepare
    move_w(21, D4);                                 charge(8);   // MOVE.W #21,D4
    JMP(0x003AFE);
}

uint32_t func_003AFE(uint32_t v) {
    move_b_m(VINT_FADE, VINT_ROUTINE);              charge(16);  // MOVE.B #$12,($F62A).w
    BSR(0x003B08, func_001D18, 18);                              // BSR.W wait for vertical blank
    BSR(0x003B0A, func_003B14, 18);                              // BSR.S raise step
    BSR(0x003B0E, func_001780, 18);                              // BSR.W pattern-load step
    charge(10); if (dbra(D4)) JMP(0x003AFE);                     // DBF D4
    RTS();
}

// One step of the range toward palette_target, and of the water palette when the level
// has water.
uint32_t func_003B14(uint32_t v) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_w(PALETTE, A0);                           charge(8);   // LEA ($FC00).w,A0
    movea_w(PALETTE_TARGET, A1);                    charge(8);   // LEA ($FC80).w,A1
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
    JMP(0x003B2A);
}

uint32_t func_003B2A(uint32_t v) {
    BSR(0x003B2C, func_003B54, 18);                              // BSR.S raise one colour
    charge(10); if (dbra(D0)) JMP(0x003B2A);                     // DBF D0
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(8); if (Z()) JMP(0x003B52);                           // BEQ.S
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_w(PALETTE_WATER, A0);                     charge(8);   // LEA ($F080).w,A0
    movea_w(PALETTE_WATER_TARGET, A1);              charge(8);   // LEA ($F000).w,A1
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
    JMP(0x003B4C);
}

uint32_t func_003B4C(uint32_t v) {
    BSR(0x003B4E, func_003B54, 18);                              // BSR.S raise one colour
    charge(10); if (dbra(D0)) JMP(0x003B4C);                     // DBF D0
    JMP(0x003B52);
}

uint32_t func_003B52(uint32_t v) {
    RTS();
}

// Raise the colour at A0 toward the one at A1: blue while that stays at or below the
// target (as whole words), else green, else red.
uint32_t func_003B54(uint32_t v) {
    { uint32_t w = read16(A1); A1 += 2; move_w(w, D2); } charge(8); // MOVE.W (A1)+,D2
    move_w(read16(A0), D3);                         charge(8);   // MOVE.W (A0),D3
    cmp_w(D2, D3);                                  charge(4);   // CMP.W D2,D3
    charge(8); if (Z()) JMP(0x003B7C);                           // BEQ.S
    move_w(D3, D1);                                 charge(4);   // MOVE.W D3,D1
    add_w(0x0200, D1);                              charge(8);   // ADDI.W #$200,D1
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(10); if (cc_hi()) JMP(0x003B6A);                      // BHI.S
    write16(A0, D1); A0 += 2; flags_move_w(D1);     charge(8);   // MOVE.W D1,(A0)+
    RTS();
}

uint32_t func_003B6A(uint32_t v) {
    move_w(D3, D1);                                 charge(4);   // MOVE.W D3,D1
    add_w(0x0020, D1);                              charge(8);   // ADDI.W #$20,D1
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(10); if (cc_hi()) JMP(0x003B78);                      // BHI.S
    write16(A0, D1); A0 += 2; flags_move_w(D1);     charge(8);   // MOVE.W D1,(A0)+
    RTS();
}

uint32_t func_003B78(uint32_t v) {
    add_w_m(2, A0); A0 += 2;                        charge(12);  // ADDQ.W #2,(A0)+
    RTS();
}

uint32_t func_003B7C(uint32_t v) {
    adda_w(2, A0);                                  charge(8);   // ADDQ.W #2,A0
    RTS();
}

// Prepare a fade-in: blacken the range (and the water palette's when the level has
// water); the two white acts whiten it instead.
uint32_t func_003B80(uint32_t v) {
    cmp_w(ACT_WHITE_A, read16(ZONE_ACT));           charge(16);  // CMPI.W #$D01,($FE10).w
    charge(12); if (Z()) JMP(0x003C62);                          // BEQ.W white fill
    cmp_w(ACT_WHITE_B, read16(ZONE_ACT));           charge(16);  // CMPI.W #$1701,($FE10).w
    charge(12); if (Z()) JMP(0x003C62);                          // BEQ.W white fill
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_w(PALETTE, A0);                           charge(8);   // LEA ($FC00).w,A0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
    JMP(0x003BA6);
}

uint32_t func_003BA6(uint32_t v) {
    write16(A0, D1); A0 += 2; flags_move_w(D1);     charge(8);   // MOVE.W D1,(A0)+
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(8); if (Z()) JMP(0x003BB2);                           // BEQ.S
    write16(A0 - 0xB82, D1); flags_move_w(D1);      charge(12);  // MOVE.W D1,-$B82(A0)
    JMP(0x003BB2);
}

uint32_t func_003BB2(uint32_t v) {
    charge(10); if (dbra(D0)) JMP(0x003BA6);                     // DBF D0
    RTS();
}

// The level loop's palette work: a fade-in step while fade_steps_left counts down, then
// the zone's palette cycling; negative means no palette work.
uint32_t func_003BB8(uint32_t v) {
    tst_w(read16(FADE_STEPS_LEFT));                 charge(12);  // TST.W ($EE50).w
    charge(8); if (N()) JMP(0x003BE2);                           // BMI.S
    charge(8); if (Z()) JMP(0x003BDC);                           // BEQ.S
    sub_w_m(1, FADE_STEPS_LEFT);                    charge(16);  // SUBQ.W #1,($EE50).w
    cmp_w(ACT_WHITE_A, read16(ZONE_ACT));           charge(16);  // CMPI.W #$D01,($FE10).w
    charge(12); if (Z()) JMP(0x003CA4);                          // BEQ.W
    cmp_w(ACT_WHITE_B, read16(ZONE_ACT));           charge(16);  // CMPI.W #$1701,($FE10).w
    charge(12); if (Z()) JMP(0x003CA4);                          // BEQ.W
    charge(10);                                                  // BRA.W
    JMP(0x003B14);
}

uint32_t func_003BDC(uint32_t v) {
    charge(12);                                                  // JMP ($2142).l
    JMP(0x002142);
}

uint32_t func_003BE2(uint32_t v) {
    RTS();
}

// Fade out to black.
uint32_t func_003BE4(uint32_t v) {
    move_w_m(0x003F, FADE_FIRST);                   charge(16);  // MOVE.W #$3F,($F626).w
    move_w(21, D4);                                 charge(8);   // MOVE.W #21,D4
    JMP(0x003BEE);
}

uint32_t func_003BEE(uint32_t v) {
    move_b_m(VINT_FADE, VINT_ROUTINE);              charge(16);  // MOVE.B #$12,($F62A).w
    BSR(0x003BF8, func_001D18, 18);                              // BSR.W wait for vertical blank
    BSR(0x003BFA, func_003C04, 18);                              // BSR.S darken step
    BSR(0x003BFE, func_001780, 18);                              // BSR.W pattern-load step
    charge(10); if (dbra(D4)) JMP(0x003BEE);                     // DBF D4
    RTS();
}

// One step of the range toward black, in the palette and always in the water palette.
uint32_t func_003C04(uint32_t v) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_w(PALETTE, A0);                           charge(8);   // LEA ($FC00).w,A0
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
    JMP(0x003C14);
}

uint32_t func_003C14(uint32_t v) {
    BSR(0x003C16, func_003C32, 18);                              // BSR.S darken one colour
    charge(10); if (dbra(D0)) JMP(0x003C14);                     // DBF D0
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_w(PALETTE_WATER, A0);                     charge(8);   // LEA ($F080).w,A0
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
    JMP(0x003C2A);
}

uint32_t func_003C2A(uint32_t v) {
    BSR(0x003C2C, func_003C32, 18);                              // BSR.S darken one colour
    charge(10); if (dbra(D0)) JMP(0x003C2A);                     // DBF D0
    RTS();
}

// Lower the colour at A0 toward black: red first, then green, then blue.
uint32_t func_003C32(uint32_t v) {
    move_w(read16(A0), D2);                         charge(8);   // MOVE.W (A0),D2
    charge(8); if (Z()) JMP(0x003C5E);                           // BEQ.S
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    and_w(0x000E, D1);                              charge(8);   // ANDI.W #$E,D1
    charge(8); if (Z()) JMP(0x003C42);                           // BEQ.S
    sub_w_m(2, A0); A0 += 2;                        charge(12);  // SUBQ.W #2,(A0)+
    RTS();
}

uint32_t func_003C42(uint32_t v) {
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    and_w(0x00E0, D1);                              charge(8);   // ANDI.W #$E0,D1
    charge(8); if (Z()) JMP(0x003C50);                           // BEQ.S
    sub_w_m(0x0020, A0); A0 += 2;                   charge(16);  // SUBI.W #$20,(A0)+
    RTS();
}

uint32_t func_003C50(uint32_t v) {
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    and_w(0x0E00, D1);                              charge(8);   // ANDI.W #$E00,D1
    charge(8); if (Z()) JMP(0x003C5E);                           // BEQ.S
    sub_w_m(0x0200, A0); A0 += 2;                   charge(16);  // SUBI.W #$200,(A0)+
    RTS();
}

uint32_t func_003C5E(uint32_t v) {
    adda_w(2, A0);                                  charge(8);   // ADDQ.W #2,A0
    RTS();
}

// Whiten the range of the palette (not the water palette); the white fade then steps
// on its first call.
uint32_t func_003C62(uint32_t v) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_w(PALETTE, A0);                           charge(8);   // LEA ($FC00).w,A0
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    move_w(0x0EEE, D1);                             charge(8);   // MOVE.W #$EEE,D1
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
    JMP(0x003C76);
}

uint32_t func_003C76(uint32_t v) {
fill:
    write16(A0, D1); A0 += 2; flags_move_w(D1);     charge(8);   // MOVE.W D1,(A0)+
    charge(10); if (dbra(D0)) goto fill;                         // DBF D0
    clr_w_m(WHITE_FADE_DELAY);                      charge(16);  // CLR.W ($FACE).w
    RTS();
}

// Fade in from white.
uint32_t func_003C82(uint32_t v) {
    move_w_m(0x003F, FADE_FIRST);                   charge(16);  // MOVE.W #$3F,($F626).w
    BSR(0x003C8A, func_003C62, 18);                              // BSR.S white fill
    move_w(21, D4);                                 charge(8);   // MOVE.W #21,D4
    JMP(0x003C8E);
}

uint32_t func_003C8E(uint32_t v) {
    move_b_m(VINT_FADE, VINT_ROUTINE);              charge(16);  // MOVE.B #$12,($F62A).w
    BSR(0x003C98, func_001D18, 18);                              // BSR.W wait for vertical blank
    BSR(0x003C9A, func_003CA4, 18);                              // BSR.S white fade step
    BSR(0x003C9E, func_001780, 18);                              // BSR.W pattern-load step
    charge(10); if (dbra(D4)) JMP(0x003C8E);                     // DBF D4
    RTS();
}

// Fade-from-white step, on every third call: every component of the range one step down
// toward palette_target (and the water palettes' when the level has water).
uint32_t func_003CA4(uint32_t v) {
    sub_w_m(1, WHITE_FADE_DELAY);                   charge(16);  // SUBQ.W #1,($FACE).w
    charge(10); if (!N()) JMP(0x003CEE);                         // BPL.S
    move_w_m(2, WHITE_FADE_DELAY);                  charge(16);  // MOVE.W #2,($FACE).w
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_w(PALETTE, A0);                           charge(8);   // LEA ($FC00).w,A0
    movea_w(PALETTE_TARGET, A1);                    charge(8);   // LEA ($FC80).w,A1
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
    JMP(0x003CC6);
}

uint32_t func_003CC6(uint32_t v) {
    BSR(0x003CC8, func_003CF0, 18);                              // BSR.S lower one colour
    charge(10); if (dbra(D0)) JMP(0x003CC6);                     // DBF D0
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(8); if (Z()) JMP(0x003CEE);                           // BEQ.S
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_w(PALETTE_WATER, A0);                     charge(8);   // LEA ($F080).w,A0
    movea_w(PALETTE_WATER_TARGET, A1);              charge(8);   // LEA ($F000).w,A1
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
    JMP(0x003CE8);
}

uint32_t func_003CE8(uint32_t v) {
    BSR(0x003CEA, func_003CF0, 18);                              // BSR.S lower one colour
    charge(10); if (dbra(D0)) JMP(0x003CE8);                     // DBF D0
    JMP(0x003CEE);
}

uint32_t func_003CEE(uint32_t v) {
    RTS();
}

// Lower every component of the colour at A0 toward the one at A1, byte by byte: blue in
// the high byte, green and red in the low byte. No component rises.
uint32_t func_003CF0(uint32_t v) {
    { uint32_t b = read8(A1); A1 += 1; move_b(b, D2); } charge(8); // MOVE.B (A1)+,D2
    and_b(0x0E, D2);                                charge(8);   // ANDI.B #$E,D2
    move_b(read8(A0), D3);                          charge(8);   // MOVE.B (A0),D3
    and_b(0x0E, D3);                                charge(8);   // ANDI.B #$E,D3
    cmp_b(D2, D3);                                  charge(4);   // CMP.B D2,D3
    charge(8); if (cc_ls()) JMP(0x003D02);                       // BLS.S
    sub_b(2, D3);                                   charge(4);   // SUBQ.B #2,D3
    JMP(0x003D02);
}

uint32_t func_003D02(uint32_t v) {
    write8(A0, D3); A0 += 1; flags_move_b(D3);      charge(8);   // MOVE.B D3,(A0)+
    { uint32_t b = read8(A1); A1 += 1; move_b(b, D1); } charge(8); // MOVE.B (A1)+,D1
    move_b(D1, D2);                                 charge(4);   // MOVE.B D1,D2
    and_b(0xE0, D1);                                charge(8);   // ANDI.B #$E0,D1
    move_b(read8(A0), D3);                          charge(8);   // MOVE.B (A0),D3
    move_b(D3, D5);                                 charge(4);   // MOVE.B D3,D5
    and_b(0xE0, D3);                                charge(8);   // ANDI.B #$E0,D3
    cmp_b(D1, D3);                                  charge(4);   // CMP.B D1,D3
    charge(8); if (cc_ls()) JMP(0x003D1C);                       // BLS.S
    sub_b(0x20, D3);                                charge(8);   // SUBI.B #$20,D3
    JMP(0x003D1C);
}

uint32_t func_003D1C(uint32_t v) {
    and_b(0x0E, D2);                                charge(8);   // ANDI.B #$E,D2
    and_b(0x0E, D5);                                charge(8);   // ANDI.B #$E,D5
    cmp_b(D2, D5);                                  charge(4);   // CMP.B D2,D5
    charge(8); if (cc_ls()) JMP(0x003D2A);                       // BLS.S
    sub_b(2, D5);                                   charge(4);   // SUBQ.B #2,D5
    JMP(0x003D2A);
}

uint32_t func_003D2A(uint32_t v) {
    or_b(D3, D5);                                   charge(4);   // OR.B D3,D5
    write8(A0, D5); A0 += 1; flags_move_b(D5);      charge(8);   // MOVE.B D5,(A0)+
    RTS();
}

// Fade out to white.
uint32_t func_003D30(uint32_t v) {
    move_w_m(0x003F, FADE_FIRST);                   charge(16);  // MOVE.W #$3F,($F626).w
    move_w(21, D4);                                 charge(8);   // MOVE.W #21,D4
    JMP(0x003D3A);
}

uint32_t func_003D3A(uint32_t v) {
    move_b_m(VINT_FADE, VINT_ROUTINE);              charge(16);  // MOVE.B #$12,($F62A).w
    BSR(0x003D44, func_001D18, 18);                              // BSR.W wait for vertical blank
    BSR(0x003D46, func_003D50, 18);                              // BSR.S whiten step
    BSR(0x003D4A, func_001780, 18);                              // BSR.W pattern-load step
    charge(10); if (dbra(D4)) JMP(0x003D3A);                     // DBF D4
    RTS();
}

// One step of the range toward white, in the palette and always in the water palette.
uint32_t func_003D50(uint32_t v) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_w(PALETTE, A0);                           charge(8);   // LEA ($FC00).w,A0
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
    JMP(0x003D60);
}

uint32_t func_003D60(uint32_t v) {
    BSR(0x003D62, func_003D7E, 18);                              // BSR.S whiten one colour
    charge(10); if (dbra(D0)) JMP(0x003D60);                     // DBF D0
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_w(PALETTE_WATER, A0);                     charge(8);   // LEA ($F080).w,A0
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
    JMP(0x003D76);
}

uint32_t func_003D76(uint32_t v) {
    BSR(0x003D78, func_003D7E, 18);                              // BSR.S whiten one colour
    charge(10); if (dbra(D0)) JMP(0x003D76);                     // DBF D0
    RTS();
}

// Raise the colour at A0 toward white: red first, then green, then blue.
uint32_t func_003D7E(uint32_t v) {
    move_w(read16(A0), D2);                         charge(8);   // MOVE.W (A0),D2
    cmp_w(0x0EEE, D2);                              charge(8);   // CMPI.W #$EEE,D2
    charge(8); if (Z()) JMP(0x003DBA);                           // BEQ.S
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    and_w(0x000E, D1);                              charge(8);   // ANDI.W #$E,D1
    cmp_w(0x000E, D1);                              charge(8);   // CMPI.W #$E,D1
    charge(8); if (Z()) JMP(0x003D96);                           // BEQ.S
    add_w_m(2, A0); A0 += 2;                        charge(12);  // ADDQ.W #2,(A0)+
    RTS();
}

uint32_t func_003D96(uint32_t v) {
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    and_w(0x00E0, D1);                              charge(8);   // ANDI.W #$E0,D1
    cmp_w(0x00E0, D1);                              charge(8);   // CMPI.W #$E0,D1
    charge(8); if (Z()) JMP(0x003DA8);                           // BEQ.S
    add_w_m(0x0020, A0); A0 += 2;                   charge(16);  // ADDI.W #$20,(A0)+
    RTS();
}

uint32_t func_003DA8(uint32_t v) {
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    and_w(0x0E00, D1);                              charge(8);   // ANDI.W #$E00,D1
    cmp_w(0x0E00, D1);                              charge(8);   // CMPI.W #$E00,D1
    charge(8); if (Z()) JMP(0x003DBA);                           // BEQ.S
    add_w_m(0x0200, A0); A0 += 2;                   charge(16);  // ADDI.W #$200,(A0)+
    RTS();
}

uint32_t func_003DBA(uint32_t v) {
    adda_w(2, A0);                                  charge(8);   // ADDQ.W #2,A0
    RTS();
}

// ---- Palette loading ------------------------------------------------------------------
// Palette id D0: the table entry gives the colours' ROM address, the RAM destination (a
// short address) and the number of longs minus 1.

// Into palette_target (the entry's destination + 0x80).
uint32_t func_003DBE(uint32_t v) {
    movea_l(PALETTE_TABLE, A1);                     charge(12);  // LEA (palette table).l,A1
    lsl_w(3, D0);                                   charge(12);  // LSL.W #3,D0
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    { uint32_t l = read32(A1); A1 += 4; movea_l(l, A2); } charge(12); // MOVEA.L (A1)+,A2
    { uint32_t w = read16(A1); A1 += 2; movea_w(w, A3); } charge(8);  // MOVEA.W (A1)+,A3
    adda_w(0x0080, A3);                             charge(12);  // ADDA.W #$80,A3
    { uint32_t w = read16(A1); A1 += 2; move_w(w, D7); } charge(8);   // MOVE.W (A1)+,D7
copy:
    { uint32_t l = read32(A2); A2 += 4; write32(A3, l); A3 += 4; flags_move_l(l); } charge(20); // MOVE.L (A2)+,(A3)+
    charge(10); if (dbra(D7)) goto copy;                         // DBF D7
    RTS();
}

// Into the entry's destination.
uint32_t func_003DDA(uint32_t v) {
    movea_l(PALETTE_TABLE, A1);                     charge(12);  // LEA (palette table).l,A1
    lsl_w(3, D0);                                   charge(12);  // LSL.W #3,D0
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    { uint32_t l = read32(A1); A1 += 4; movea_l(l, A2); } charge(12); // MOVEA.L (A1)+,A2
    { uint32_t w = read16(A1); A1 += 2; movea_w(w, A3); } charge(8);  // MOVEA.W (A1)+,A3
    { uint32_t w = read16(A1); A1 += 2; move_w(w, D7); } charge(8);   // MOVE.W (A1)+,D7
copy:
    { uint32_t l = read32(A2); A2 += 4; write32(A3, l); A3 += 4; flags_move_l(l); } charge(20); // MOVE.L (A2)+,(A3)+
    charge(10); if (dbra(D7)) goto copy;                         // DBF D7
    RTS();
}

// Into palette_water (the entry's destination - 0xB80).
uint32_t func_003DF2(uint32_t v) {
    movea_l(PALETTE_TABLE, A1);                     charge(12);  // LEA (palette table).l,A1
    lsl_w(3, D0);                                   charge(12);  // LSL.W #3,D0
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    { uint32_t l = read32(A1); A1 += 4; movea_l(l, A2); } charge(12); // MOVEA.L (A1)+,A2
    { uint32_t w = read16(A1); A1 += 2; movea_w(w, A3); } charge(8);  // MOVEA.W (A1)+,A3
    suba_w(0x0B80, A3);                             charge(12);  // SUBA.W #$B80,A3
    { uint32_t w = read16(A1); A1 += 2; move_w(w, D7); } charge(8);   // MOVE.W (A1)+,D7
copy:
    { uint32_t l = read32(A2); A2 += 4; write32(A3, l); A3 += 4; flags_move_l(l); } charge(20); // MOVE.L (A2)+,(A3)+
    charge(10); if (dbra(D7)) goto copy;                         // DBF D7
    RTS();
}

// Into palette_water_target (the entry's destination - 0xC00).
uint32_t func_003E0E(uint32_t v) {
    movea_l(PALETTE_TABLE, A1);                     charge(12);  // LEA (palette table).l,A1
    lsl_w(3, D0);                                   charge(12);  // LSL.W #3,D0
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    { uint32_t l = read32(A1); A1 += 4; movea_l(l, A2); } charge(12); // MOVEA.L (A1)+,A2
    { uint32_t w = read16(A1); A1 += 2; movea_w(w, A3); } charge(8);  // MOVEA.W (A1)+,A3
    suba_w(0x0C00, A3);                             charge(12);  // SUBA.W #$C00,A3
    { uint32_t w = read16(A1); A1 += 2; move_w(w, D7); } charge(8);   // MOVE.W (A1)+,D7
copy:
    { uint32_t l = read32(A2); A2 += 4; write32(A3, l); A3 += 4; flags_move_l(l); } charge(20); // MOVE.L (A2)+,(A3)+
    charge(10); if (dbra(D7)) goto copy;                         // DBF D7
    RTS();
}
