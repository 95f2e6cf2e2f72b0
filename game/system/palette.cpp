// Palettes, fades and palette loading. Colours are 0x0BGR words with 3-bit components
// at bits 1-3, 5-7 and 9-11. The fades run 22 frames each over the range fade_first /
// fade_count, keeping the vertical-blank work and the pattern-load queue going; the level
// loop's palette work continues a fade-in while the level runs, then cycles colours.
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ACT_WHITE_A = 0x0D01;   // acts that fade in from white
static constexpr uint32_t ACT_WHITE_B = 0x1701;
static constexpr uint32_t VINT_FADE = 0x12;       // the fades' vertical-blank routine

// ---- Fades -------------------------------------------------------------------------------

// Fade in from black (from white in the two white acts), all 64 colours: 22 frames of
// the raise step, each after the vertical blank and with a step of the pattern-load queue.
static uint32_t fade_in_black(uint32_t entry) {
    switch (entry) {
    case 0x003AF0: goto loc_003AF0;
    case 0x003AFE: goto loc_003AFE;
    }
loc_003AF0:
    move_w_m(0x003F, FADE_FIRST);                   charge(16);  // MOVE.W #$3F,($F626).w
    JSR(0x003AFA, func_003B80, 18);                              // BSR.W $003B80
    move_w(21, D4);                                 charge(8);   // MOVE.W #21,D4
loc_003AFE:
    move_b_m(VINT_FADE, VINT_ROUTINE);              charge(16);  // MOVE.B #$12,($F62A).w
    JSR(0x003B08, func_001D18, 18);                              // BSR.W $001D18
    JSR(0x003B0A, func_003B14, 18);                              // BSR.S $003B14
    JSR(0x003B0E, func_001780, 18);                              // BSR.W $001780
    charge(10); if (dbra(D4)) goto loc_003AFE;                   // DBF D4,loc_003AFE
    RTS();                                                       // RTS
}
uint32_t func_003AF0(uint32_t) { return fade_in_black(0x003AF0); }
uint32_t func_003AFE(uint32_t) { return fade_in_black(0x003AFE); }

// One step of the range toward palette_target, and of the water palette when the level
// has water.
static uint32_t raise_step(uint32_t entry) {
    switch (entry) {
    case 0x003B14: goto loc_003B14;
    case 0x003B2A: goto loc_003B2A;
    case 0x003B4C: goto loc_003B4C;
    case 0x003B52: goto loc_003B52;
    }
loc_003B14:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_l(abs_w(PALETTE), A0);                    charge(8);   // LEA ($FC00).w,A0
    movea_l(abs_w(PALETTE_TARGET), A1);             charge(8);   // LEA ($FC80).w,A1
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
loc_003B2A:
    JSR(0x003B2C, func_003B54, 18);                              // BSR.S $003B54
    charge(10); if (dbra(D0)) goto loc_003B2A;                   // DBF D0,loc_003B2A
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(8); if (Z()) goto loc_003B52;                         // BEQ.S loc_003B52
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_l(abs_w(PALETTE_WATER), A0);              charge(8);   // LEA ($F080).w,A0
    movea_l(abs_w(PALETTE_WATER_TARGET), A1);       charge(8);   // LEA ($F000).w,A1
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
loc_003B4C:
    JSR(0x003B4E, func_003B54, 18);                              // BSR.S $003B54
    charge(10); if (dbra(D0)) goto loc_003B4C;                   // DBF D0,loc_003B4C
loc_003B52:
    RTS();                                                       // RTS
}
uint32_t func_003B14(uint32_t) { return raise_step(0x003B14); }
uint32_t func_003B2A(uint32_t) { return raise_step(0x003B2A); }
uint32_t func_003B4C(uint32_t) { return raise_step(0x003B4C); }
uint32_t func_003B52(uint32_t) { return raise_step(0x003B52); }

// Raise the colour at A0 toward the one at A1: blue while that stays at or below the
// target (as whole words), else green, else red.
static uint32_t raise_colour(uint32_t entry) {
    switch (entry) {
    case 0x003B54: goto loc_003B54;
    case 0x003B6A: goto loc_003B6A;
    case 0x003B78: goto loc_003B78;
    case 0x003B7C: goto loc_003B7C;
    }
loc_003B54:
    move_w(read16(pi_w(A1)), D2);                   charge(8);   // MOVE.W (A1)+,D2
    move_w(read16(A0), D3);                         charge(8);   // MOVE.W (A0),D3
    cmp_w(D2, D3);                                  charge(4);   // CMP.W D2,D3
    charge(8); if (Z()) goto loc_003B7C;                         // BEQ.S loc_003B7C
    move_w(D3, D1);                                 charge(4);   // MOVE.W D3,D1
    add_w(0x0200, D1);                              charge(8);   // ADDI.W #$200,D1
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(10); if (cc_hi()) goto loc_003B6A;                    // BHI.S loc_003B6A
    move_w_m(D1, pi_w(A0));                         charge(8);   // MOVE.W D1,(A0)+
    RTS();                                                       // RTS
loc_003B6A:
    move_w(D3, D1);                                 charge(4);   // MOVE.W D3,D1
    add_w(0x0020, D1);                              charge(8);   // ADDI.W #$20,D1
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(10); if (cc_hi()) goto loc_003B78;                    // BHI.S loc_003B78
    move_w_m(D1, pi_w(A0));                         charge(8);   // MOVE.W D1,(A0)+
    RTS();                                                       // RTS
loc_003B78:
    add_w_m(2, pi_w(A0));                           charge(12);  // ADDQ.W #2,(A0)+
    RTS();                                                       // RTS
loc_003B7C:
    adda_w(2, A0);                                  charge(8);   // ADDQ.W #2,A0
    RTS();                                                       // RTS
}
uint32_t func_003B54(uint32_t) { return raise_colour(0x003B54); }
uint32_t func_003B6A(uint32_t) { return raise_colour(0x003B6A); }
uint32_t func_003B78(uint32_t) { return raise_colour(0x003B78); }
uint32_t func_003B7C(uint32_t) { return raise_colour(0x003B7C); }

// Prepare a fade-in: blacken the range (and the water palette's when the level has
// water); the two white acts whiten it instead.
static uint32_t prepare_fade_in(uint32_t entry) {
    switch (entry) {
    case 0x003B80: goto loc_003B80;
    case 0x003BA6: goto loc_003BA6;
    case 0x003BB2: goto loc_003BB2;
    }
loc_003B80:
    cmp_w(ACT_WHITE_A, read16(ZONE_ACT));           charge(16);  // CMPI.W #$D01,($FE10).w
    charge(12); if (Z()) JMP(0x003C62);                          // BEQ.W $003C62
    cmp_w(ACT_WHITE_B, read16(ZONE_ACT));           charge(16);  // CMPI.W #$1701,($FE10).w
    charge(12); if (Z()) JMP(0x003C62);                          // BEQ.W $003C62
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_l(abs_w(PALETTE), A0);                    charge(8);   // LEA ($FC00).w,A0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
loc_003BA6:
    move_w_m(D1, pi_w(A0));                         charge(8);   // MOVE.W D1,(A0)+
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(8); if (Z()) goto loc_003BB2;                         // BEQ.S loc_003BB2
    move_w_m(D1, A0 - 0xB82);                       charge(12);  // MOVE.W D1,-$B82(A0)
loc_003BB2:
    charge(10); if (dbra(D0)) goto loc_003BA6;                   // DBF D0,loc_003BA6
    RTS();                                                       // RTS
}
uint32_t func_003B80(uint32_t) { return prepare_fade_in(0x003B80); }
uint32_t func_003BA6(uint32_t) { return prepare_fade_in(0x003BA6); }
uint32_t func_003BB2(uint32_t) { return prepare_fade_in(0x003BB2); }

// The level loop's palette work: a fade-in step while fade_steps_left counts down, then
// the zone's palette cycling; negative means no palette work.
static uint32_t palette_work(uint32_t entry) {
    switch (entry) {
    case 0x003BB8: goto loc_003BB8;
    case 0x003BDC: goto loc_003BDC;
    case 0x003BE2: goto loc_003BE2;
    }
loc_003BB8:
    tst_w(read16(FADE_STEPS_LEFT));                 charge(12);  // TST.W ($EE50).w
    charge(8); if (N()) goto loc_003BE2;                         // BMI.S loc_003BE2
    charge(8); if (Z()) goto loc_003BDC;                         // BEQ.S loc_003BDC
    sub_w_m(1, FADE_STEPS_LEFT);                    charge(16);  // SUBQ.W #1,($EE50).w
    cmp_w(ACT_WHITE_A, read16(ZONE_ACT));           charge(16);  // CMPI.W #$D01,($FE10).w
    charge(12); if (Z()) JMP(0x003CA4);                          // BEQ.W $003CA4
    cmp_w(ACT_WHITE_B, read16(ZONE_ACT));           charge(16);  // CMPI.W #$1701,($FE10).w
    charge(12); if (Z()) JMP(0x003CA4);                          // BEQ.W $003CA4
    charge(10); JMP(0x003B14);                                   // BRA.W $003B14
loc_003BDC:
    charge(12); JMP(0x002142);                                   // JMP ($002142).l
loc_003BE2:
    RTS();                                                       // RTS
}
uint32_t func_003BB8(uint32_t) { return palette_work(0x003BB8); }
uint32_t func_003BDC(uint32_t) { return palette_work(0x003BDC); }
uint32_t func_003BE2(uint32_t) { return palette_work(0x003BE2); }

// Fade out to black.
static uint32_t fade_out_black(uint32_t entry) {
    switch (entry) {
    case 0x003BE4: goto loc_003BE4;
    case 0x003BEE: goto loc_003BEE;
    }
loc_003BE4:
    move_w_m(0x003F, FADE_FIRST);                   charge(16);  // MOVE.W #$3F,($F626).w
    move_w(21, D4);                                 charge(8);   // MOVE.W #21,D4
loc_003BEE:
    move_b_m(VINT_FADE, VINT_ROUTINE);              charge(16);  // MOVE.B #$12,($F62A).w
    JSR(0x003BF8, func_001D18, 18);                              // BSR.W $001D18
    JSR(0x003BFA, func_003C04, 18);                              // BSR.S $003C04
    JSR(0x003BFE, func_001780, 18);                              // BSR.W $001780
    charge(10); if (dbra(D4)) goto loc_003BEE;                   // DBF D4,loc_003BEE
    RTS();                                                       // RTS
}
uint32_t func_003BE4(uint32_t) { return fade_out_black(0x003BE4); }
uint32_t func_003BEE(uint32_t) { return fade_out_black(0x003BEE); }

// One step of the range toward black, in the palette and always in the water palette.
static uint32_t darken_step(uint32_t entry) {
    switch (entry) {
    case 0x003C04: goto loc_003C04;
    case 0x003C14: goto loc_003C14;
    case 0x003C2A: goto loc_003C2A;
    }
loc_003C04:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_l(abs_w(PALETTE), A0);                    charge(8);   // LEA ($FC00).w,A0
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
loc_003C14:
    JSR(0x003C16, func_003C32, 18);                              // BSR.S $003C32
    charge(10); if (dbra(D0)) goto loc_003C14;                   // DBF D0,loc_003C14
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_l(abs_w(PALETTE_WATER), A0);              charge(8);   // LEA ($F080).w,A0
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
loc_003C2A:
    JSR(0x003C2C, func_003C32, 18);                              // BSR.S $003C32
    charge(10); if (dbra(D0)) goto loc_003C2A;                   // DBF D0,loc_003C2A
    RTS();                                                       // RTS
}
uint32_t func_003C04(uint32_t) { return darken_step(0x003C04); }
uint32_t func_003C14(uint32_t) { return darken_step(0x003C14); }
uint32_t func_003C2A(uint32_t) { return darken_step(0x003C2A); }

// Lower the colour at A0 toward black: red first, then green, then blue.
static uint32_t darken_colour(uint32_t entry) {
    switch (entry) {
    case 0x003C32: goto loc_003C32;
    case 0x003C42: goto loc_003C42;
    case 0x003C50: goto loc_003C50;
    case 0x003C5E: goto loc_003C5E;
    }
loc_003C32:
    move_w(read16(A0), D2);                         charge(8);   // MOVE.W (A0),D2
    charge(8); if (Z()) goto loc_003C5E;                         // BEQ.S loc_003C5E
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    and_w(0x000E, D1);                              charge(8);   // ANDI.W #$E,D1
    charge(8); if (Z()) goto loc_003C42;                         // BEQ.S loc_003C42
    sub_w_m(2, pi_w(A0));                           charge(12);  // SUBQ.W #2,(A0)+
    RTS();                                                       // RTS
loc_003C42:
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    and_w(0x00E0, D1);                              charge(8);   // ANDI.W #$E0,D1
    charge(8); if (Z()) goto loc_003C50;                         // BEQ.S loc_003C50
    sub_w_m(0x0020, pi_w(A0));                      charge(16);  // SUBI.W #$20,(A0)+
    RTS();                                                       // RTS
loc_003C50:
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    and_w(0x0E00, D1);                              charge(8);   // ANDI.W #$E00,D1
    charge(8); if (Z()) goto loc_003C5E;                         // BEQ.S loc_003C5E
    sub_w_m(0x0200, pi_w(A0));                      charge(16);  // SUBI.W #$200,(A0)+
    RTS();                                                       // RTS
loc_003C5E:
    adda_w(2, A0);                                  charge(8);   // ADDQ.W #2,A0
    RTS();                                                       // RTS
}
uint32_t func_003C32(uint32_t) { return darken_colour(0x003C32); }
uint32_t func_003C42(uint32_t) { return darken_colour(0x003C42); }
uint32_t func_003C50(uint32_t) { return darken_colour(0x003C50); }
uint32_t func_003C5E(uint32_t) { return darken_colour(0x003C5E); }

// Whiten the range of the palette (not the water palette); the white fade then steps
// on its first call.
static uint32_t white_fill(uint32_t entry) {
    switch (entry) {
    case 0x003C62: goto loc_003C62;
    case 0x003C76: goto loc_003C76;
    }
loc_003C62:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_l(abs_w(PALETTE), A0);                    charge(8);   // LEA ($FC00).w,A0
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    move_w(0x0EEE, D1);                             charge(8);   // MOVE.W #$EEE,D1
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
loc_003C76:
    move_w_m(D1, pi_w(A0));                         charge(8);   // MOVE.W D1,(A0)+
    charge(10); if (dbra(D0)) goto loc_003C76;                   // DBF D0,loc_003C76
    clr_w_m(WHITE_FADE_DELAY);                      charge(16);  // CLR.W ($FACE).w
    RTS();                                                       // RTS
}
uint32_t func_003C62(uint32_t) { return white_fill(0x003C62); }
uint32_t func_003C76(uint32_t) { return white_fill(0x003C76); }

// Fade in from white.
static uint32_t fade_in_white(uint32_t entry) {
    switch (entry) {
    case 0x003C82: goto loc_003C82;
    case 0x003C8E: goto loc_003C8E;
    }
loc_003C82:
    move_w_m(0x003F, FADE_FIRST);                   charge(16);  // MOVE.W #$3F,($F626).w
    JSR(0x003C8A, func_003C62, 18);                              // BSR.S $003C62
    move_w(21, D4);                                 charge(8);   // MOVE.W #21,D4
loc_003C8E:
    move_b_m(VINT_FADE, VINT_ROUTINE);              charge(16);  // MOVE.B #$12,($F62A).w
    JSR(0x003C98, func_001D18, 18);                              // BSR.W $001D18
    JSR(0x003C9A, func_003CA4, 18);                              // BSR.S $003CA4
    JSR(0x003C9E, func_001780, 18);                              // BSR.W $001780
    charge(10); if (dbra(D4)) goto loc_003C8E;                   // DBF D4,loc_003C8E
    RTS();                                                       // RTS
}
uint32_t func_003C82(uint32_t) { return fade_in_white(0x003C82); }
uint32_t func_003C8E(uint32_t) { return fade_in_white(0x003C8E); }

// Fade-from-white step, on every third call: every component of the range one step down
// toward palette_target (and the water palettes' when the level has water).
static uint32_t white_fade_step(uint32_t entry) {
    switch (entry) {
    case 0x003CA4: goto loc_003CA4;
    case 0x003CC6: goto loc_003CC6;
    case 0x003CE8: goto loc_003CE8;
    case 0x003CEE: goto loc_003CEE;
    }
loc_003CA4:
    sub_w_m(1, WHITE_FADE_DELAY);                   charge(16);  // SUBQ.W #1,($FACE).w
    charge(10); if (!N()) goto loc_003CEE;                       // BPL.S loc_003CEE
    move_w_m(2, WHITE_FADE_DELAY);                  charge(16);  // MOVE.W #2,($FACE).w
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_l(abs_w(PALETTE), A0);                    charge(8);   // LEA ($FC00).w,A0
    movea_l(abs_w(PALETTE_TARGET), A1);             charge(8);   // LEA ($FC80).w,A1
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
loc_003CC6:
    JSR(0x003CC8, func_003CF0, 18);                              // BSR.S $003CF0
    charge(10); if (dbra(D0)) goto loc_003CC6;                   // DBF D0,loc_003CC6
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(8); if (Z()) goto loc_003CEE;                         // BEQ.S loc_003CEE
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_l(abs_w(PALETTE_WATER), A0);              charge(8);   // LEA ($F080).w,A0
    movea_l(abs_w(PALETTE_WATER_TARGET), A1);       charge(8);   // LEA ($F000).w,A1
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
loc_003CE8:
    JSR(0x003CEA, func_003CF0, 18);                              // BSR.S $003CF0
    charge(10); if (dbra(D0)) goto loc_003CE8;                   // DBF D0,loc_003CE8
loc_003CEE:
    RTS();                                                       // RTS
}
uint32_t func_003CA4(uint32_t) { return white_fade_step(0x003CA4); }
uint32_t func_003CC6(uint32_t) { return white_fade_step(0x003CC6); }
uint32_t func_003CE8(uint32_t) { return white_fade_step(0x003CE8); }
uint32_t func_003CEE(uint32_t) { return white_fade_step(0x003CEE); }

// Lower every component of the colour at A0 toward the one at A1, byte by byte: blue in
// the high byte, green and red in the low byte. No component rises.
static uint32_t lower_colour(uint32_t entry) {
    switch (entry) {
    case 0x003CF0: goto loc_003CF0;
    case 0x003D02: goto loc_003D02;
    case 0x003D1C: goto loc_003D1C;
    case 0x003D2A: goto loc_003D2A;
    }
loc_003CF0:
    move_b(read8(pi_b(A1)), D2);                    charge(8);   // MOVE.B (A1)+,D2
    and_b(0x0E, D2);                                charge(8);   // ANDI.B #$E,D2
    move_b(read8(A0), D3);                          charge(8);   // MOVE.B (A0),D3
    and_b(0x0E, D3);                                charge(8);   // ANDI.B #$E,D3
    cmp_b(D2, D3);                                  charge(4);   // CMP.B D2,D3
    charge(8); if (cc_ls()) goto loc_003D02;                     // BLS.S loc_003D02
    sub_b(2, D3);                                   charge(4);   // SUBQ.B #2,D3
loc_003D02:
    move_b_m(D3, pi_b(A0));                         charge(8);   // MOVE.B D3,(A0)+
    move_b(read8(pi_b(A1)), D1);                    charge(8);   // MOVE.B (A1)+,D1
    move_b(D1, D2);                                 charge(4);   // MOVE.B D1,D2
    and_b(0xE0, D1);                                charge(8);   // ANDI.B #$E0,D1
    move_b(read8(A0), D3);                          charge(8);   // MOVE.B (A0),D3
    move_b(D3, D5);                                 charge(4);   // MOVE.B D3,D5
    and_b(0xE0, D3);                                charge(8);   // ANDI.B #$E0,D3
    cmp_b(D1, D3);                                  charge(4);   // CMP.B D1,D3
    charge(8); if (cc_ls()) goto loc_003D1C;                     // BLS.S loc_003D1C
    sub_b(0x20, D3);                                charge(8);   // SUBI.B #$20,D3
loc_003D1C:
    and_b(0x0E, D2);                                charge(8);   // ANDI.B #$E,D2
    and_b(0x0E, D5);                                charge(8);   // ANDI.B #$E,D5
    cmp_b(D2, D5);                                  charge(4);   // CMP.B D2,D5
    charge(8); if (cc_ls()) goto loc_003D2A;                     // BLS.S loc_003D2A
    sub_b(2, D5);                                   charge(4);   // SUBQ.B #2,D5
loc_003D2A:
    or_b(D3, D5);                                   charge(4);   // OR.B D3,D5
    move_b_m(D5, pi_b(A0));                         charge(8);   // MOVE.B D5,(A0)+
    RTS();                                                       // RTS
}
uint32_t func_003CF0(uint32_t) { return lower_colour(0x003CF0); }
uint32_t func_003D02(uint32_t) { return lower_colour(0x003D02); }
uint32_t func_003D1C(uint32_t) { return lower_colour(0x003D1C); }
uint32_t func_003D2A(uint32_t) { return lower_colour(0x003D2A); }

// Fade out to white.
static uint32_t fade_out_white(uint32_t entry) {
    switch (entry) {
    case 0x003D30: goto loc_003D30;
    case 0x003D3A: goto loc_003D3A;
    }
loc_003D30:
    move_w_m(0x003F, FADE_FIRST);                   charge(16);  // MOVE.W #$3F,($F626).w
    move_w(21, D4);                                 charge(8);   // MOVE.W #21,D4
loc_003D3A:
    move_b_m(VINT_FADE, VINT_ROUTINE);              charge(16);  // MOVE.B #$12,($F62A).w
    JSR(0x003D44, func_001D18, 18);                              // BSR.W $001D18
    JSR(0x003D46, func_003D50, 18);                              // BSR.S $003D50
    JSR(0x003D4A, func_001780, 18);                              // BSR.W $001780
    charge(10); if (dbra(D4)) goto loc_003D3A;                   // DBF D4,loc_003D3A
    RTS();                                                       // RTS
}
uint32_t func_003D30(uint32_t) { return fade_out_white(0x003D30); }
uint32_t func_003D3A(uint32_t) { return fade_out_white(0x003D3A); }

// One step of the range toward white, in the palette and always in the water palette.
static uint32_t whiten_step(uint32_t entry) {
    switch (entry) {
    case 0x003D50: goto loc_003D50;
    case 0x003D60: goto loc_003D60;
    case 0x003D76: goto loc_003D76;
    }
loc_003D50:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_l(abs_w(PALETTE), A0);                    charge(8);   // LEA ($FC00).w,A0
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
loc_003D60:
    JSR(0x003D62, func_003D7E, 18);                              // BSR.S $003D7E
    charge(10); if (dbra(D0)) goto loc_003D60;                   // DBF D0,loc_003D60
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_l(abs_w(PALETTE_WATER), A0);              charge(8);   // LEA ($F080).w,A0
    move_b(read8(FADE_FIRST), D0);                  charge(12);  // MOVE.B ($F626).w,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    move_b(read8(FADE_COUNT), D0);                  charge(12);  // MOVE.B ($F627).w,D0
loc_003D76:
    JSR(0x003D78, func_003D7E, 18);                              // BSR.S $003D7E
    charge(10); if (dbra(D0)) goto loc_003D76;                   // DBF D0,loc_003D76
    RTS();                                                       // RTS
}
uint32_t func_003D50(uint32_t) { return whiten_step(0x003D50); }
uint32_t func_003D60(uint32_t) { return whiten_step(0x003D60); }
uint32_t func_003D76(uint32_t) { return whiten_step(0x003D76); }

// Raise the colour at A0 toward white: red first, then green, then blue.
static uint32_t whiten_colour(uint32_t entry) {
    switch (entry) {
    case 0x003D7E: goto loc_003D7E;
    case 0x003D96: goto loc_003D96;
    case 0x003DA8: goto loc_003DA8;
    case 0x003DBA: goto loc_003DBA;
    }
loc_003D7E:
    move_w(read16(A0), D2);                         charge(8);   // MOVE.W (A0),D2
    cmp_w(0x0EEE, D2);                              charge(8);   // CMPI.W #$EEE,D2
    charge(8); if (Z()) goto loc_003DBA;                         // BEQ.S loc_003DBA
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    and_w(0x000E, D1);                              charge(8);   // ANDI.W #$E,D1
    cmp_w(0x000E, D1);                              charge(8);   // CMPI.W #$E,D1
    charge(8); if (Z()) goto loc_003D96;                         // BEQ.S loc_003D96
    add_w_m(2, pi_w(A0));                           charge(12);  // ADDQ.W #2,(A0)+
    RTS();                                                       // RTS
loc_003D96:
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    and_w(0x00E0, D1);                              charge(8);   // ANDI.W #$E0,D1
    cmp_w(0x00E0, D1);                              charge(8);   // CMPI.W #$E0,D1
    charge(8); if (Z()) goto loc_003DA8;                         // BEQ.S loc_003DA8
    add_w_m(0x0020, pi_w(A0));                      charge(16);  // ADDI.W #$20,(A0)+
    RTS();                                                       // RTS
loc_003DA8:
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    and_w(0x0E00, D1);                              charge(8);   // ANDI.W #$E00,D1
    cmp_w(0x0E00, D1);                              charge(8);   // CMPI.W #$E00,D1
    charge(8); if (Z()) goto loc_003DBA;                         // BEQ.S loc_003DBA
    add_w_m(0x0200, pi_w(A0));                      charge(16);  // ADDI.W #$200,(A0)+
    RTS();                                                       // RTS
loc_003DBA:
    adda_w(2, A0);                                  charge(8);   // ADDQ.W #2,A0
    RTS();                                                       // RTS
}
uint32_t func_003D7E(uint32_t) { return whiten_colour(0x003D7E); }
uint32_t func_003D96(uint32_t) { return whiten_colour(0x003D96); }
uint32_t func_003DA8(uint32_t) { return whiten_colour(0x003DA8); }
uint32_t func_003DBA(uint32_t) { return whiten_colour(0x003DBA); }

// ---- Palette loading ------------------------------------------------------------------
// Palette id D0: the table entry gives the colours' ROM address, the RAM destination (a
// short address) and the number of longs minus 1.

// Into palette_target (the entry's destination + 0x80).
uint32_t func_003DBE(uint32_t) {
    movea_l(PALETTE_TABLE, A1);                     charge(12);  // LEA ($0A872C).l,A1
    lsl_w(3, D0);                                   charge(12);  // LSL.W #3,D0
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    movea_l(read32(pi_l(A1)), A2);                  charge(12);  // MOVEA.L (A1)+,A2
    movea_w(read16(pi_w(A1)), A3);                  charge(8);   // MOVEA.W (A1)+,A3
    adda_w(0x0080, A3);                             charge(12);  // ADDA.W #$80,A3
    move_w(read16(pi_w(A1)), D7);                   charge(8);   // MOVE.W (A1)+,D7
copy:
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    charge(10); if (dbra(D7)) goto copy;                         // DBF D7,copy
    RTS();                                                       // RTS
}

// Into the entry's destination.
uint32_t func_003DDA(uint32_t) {
    movea_l(PALETTE_TABLE, A1);                     charge(12);  // LEA ($0A872C).l,A1
    lsl_w(3, D0);                                   charge(12);  // LSL.W #3,D0
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    movea_l(read32(pi_l(A1)), A2);                  charge(12);  // MOVEA.L (A1)+,A2
    movea_w(read16(pi_w(A1)), A3);                  charge(8);   // MOVEA.W (A1)+,A3
    move_w(read16(pi_w(A1)), D7);                   charge(8);   // MOVE.W (A1)+,D7
copy:
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    charge(10); if (dbra(D7)) goto copy;                         // DBF D7,copy
    RTS();                                                       // RTS
}

// Into palette_water (the entry's destination - 0xB80).
uint32_t func_003DF2(uint32_t) {
    movea_l(PALETTE_TABLE, A1);                     charge(12);  // LEA ($0A872C).l,A1
    lsl_w(3, D0);                                   charge(12);  // LSL.W #3,D0
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    movea_l(read32(pi_l(A1)), A2);                  charge(12);  // MOVEA.L (A1)+,A2
    movea_w(read16(pi_w(A1)), A3);                  charge(8);   // MOVEA.W (A1)+,A3
    suba_w(0x0B80, A3);                             charge(12);  // SUBA.W #$B80,A3
    move_w(read16(pi_w(A1)), D7);                   charge(8);   // MOVE.W (A1)+,D7
copy:
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    charge(10); if (dbra(D7)) goto copy;                         // DBF D7,copy
    RTS();                                                       // RTS
}

// Into palette_water_target (the entry's destination - 0xC00).
uint32_t func_003E0E(uint32_t) {
    movea_l(PALETTE_TABLE, A1);                     charge(12);  // LEA ($0A872C).l,A1
    lsl_w(3, D0);                                   charge(12);  // LSL.W #3,D0
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    movea_l(read32(pi_l(A1)), A2);                  charge(12);  // MOVEA.L (A1)+,A2
    movea_w(read16(pi_w(A1)), A3);                  charge(8);   // MOVEA.W (A1)+,A3
    suba_w(0x0C00, A3);                             charge(12);  // SUBA.W #$C00,A3
    move_w(read16(pi_w(A1)), D7);                   charge(8);   // MOVE.W (A1)+,D7
copy:
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    charge(10); if (dbra(D7)) goto copy;                         // DBF D7,copy
    RTS();                                                       // RTS
}
