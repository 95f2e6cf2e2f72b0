// The band h-scroll fills of the second program: the engine's generic band fill again, at
// its own addresses, for the background deformations of the zone events (zone 0's water
// ripple among them). hscroll_buffer ($FFE000) holds one long per screen line, plane A's
// scroll word (minus its x) above plane B's. The screen is cut into horizontal bands whose
// heights come from a band height table (A4: bit 15 set = one value per line, bits 0-14 =
// the height) and whose x values come from a band value table (A5). The walk subtracts
// heights from the band position of the first line until it goes negative; that band is
// the first visible one, and its values above the first line are passed over. The lines
// are then written band by band until D1 + 1 lines have been written, two lines a pass,
// entered in the middle of a pass for an odd count.
//
// Two guards keep the fills inside their buffer: a band after the first visible one with
// a height of 0 is passed over (the walk would take it as 65,536 lines), the same host
// helper the first program's fills use; and a negative line count (D1 < 0) writes
// nothing, where the walk would still write the whole first visible band.
#include "game/scroll/band_walk.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Whether the caller asked for no lines at all (D1 negative as a signed word): the fill
// then ends before its first write.
static bool band_fill_no_lines() {
    return (int16_t)(uint16_t)(D1 & 0xFFFF) < 0;
}

// Offset copy: D1 + 1 words from (A6)+ to (A1)+, each plus D6 (the zones build per-line
// plane A tables from a ROM ripple table with D6 = -plane_a_x). The low bit of D1 picks
// the entry into the two-word pass. Leaves D5 = the last word written, D0.w = $FFFF.
static uint32_t second_offset_copy(uint32_t entry) {
    switch (entry) {
    case 0x239E7A: goto loc_239E7A;
    case 0x239E80: goto loc_239E80;
    }
loc_239E74:
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
    lsr_w(1, D0);                                   charge(8);   // LSR.W #1,D0
    charge(10); if (!C()) goto loc_239E80;                       // BCC.S loc_239E80
loc_239E7A:
    move_w(read16(pi_w(A6)), D5);                   charge(8);   // MOVE.W (A6)+,D5
    add_w(D6, D5);                                  charge(4);   // ADD.W D6,D5
    move_w_m(D5, pi_w(A1));                         charge(8);   // MOVE.W D5,(A1)+
loc_239E80:
    move_w(read16(pi_w(A6)), D5);                   charge(8);   // MOVE.W (A6)+,D5
    add_w(D6, D5);                                  charge(4);   // ADD.W D6,D5
    move_w_m(D5, pi_w(A1));                         charge(8);   // MOVE.W D5,(A1)+
    charge(10); if (dbra(D0)) goto loc_239E7A;                   // DBF D0,loc_239E7A
    RTS();                                                       // RTS
}
uint32_t func_239E74(uint32_t) { return second_offset_copy(0x239E74); }
uint32_t func_239E7A(uint32_t) { return second_offset_copy(0x239E7A); }
uint32_t func_239E80(uint32_t) { return second_offset_copy(0x239E80); }

// Band fill, plane B banded: each line's long = (-D3, -its band's value), the band
// position of the first line in D0, D1 + 1 lines from A1 (0x239E9C). 0x239E8C does the
// whole screen with the band position plane_b_y and D3 = plane_a_x; 0x239E90 the same for
// the caller's D1 lines. D2 counts the lines left after each band (negative: done), D4.b
// holds the band's per-line flag. D1 is kept.
static uint32_t second_band_fill(uint32_t entry) {
    switch (entry) {
    case 0x239E90: goto loc_239E90;
    case 0x239E9C: goto loc_239E9C;
    case 0x239EA6: goto loc_239EA6;
    case 0x239EB8: goto loc_239EB8;
    case 0x239EC2: goto loc_239EC2;
    case 0x239ECE: goto loc_239ECE;
    case 0x239ED2: goto loc_239ED2;
    case 0x239ED4: goto loc_239ED4;
    case 0x239EDC: goto loc_239EDC;
    case 0x239EE2: goto loc_239EE2;
    case 0x239EEE: goto loc_239EEE;
    case 0x239EF6: goto loc_239EF6;
    case 0x239EF8: goto loc_239EF8;
    case 0x239EFE: goto loc_239EFE;
    case 0x239F0C: goto loc_239F0C;
    case 0x239F16: goto loc_239F16;
    }
loc_239E8C:
    move_w(223, D1);                                charge(8);   // MOVE.W #223,D1
loc_239E90:
    movea_w(HSCROLL_BUFFER, A1);                    charge(8);   // LEA ($E000).w,A1
    move_w(read16(PLANE_B_Y), D0);                  charge(12);  // MOVE.W ($EE90).w,D0
    move_w(read16(PLANE_A_X), D3);                  charge(12);  // MOVE.W ($EE80).w,D3
loc_239E9C:
    // Walk past the bands that end at or above the first line.
    move_w(read16(pi_w(A4)), D2);                   charge(8);   // MOVE.W (A4)+,D2
    scc(N(), D4);                                   charge(4);   // SMI D4
    charge(10); if (!N()) goto loc_239EA6;                       // BPL.S loc_239EA6
    and_w(0x7FFF, D2);                              charge(8);   // ANDI.W #$7FFF,D2
loc_239EA6:
    sub_w(D2, D0);                                  charge(4);   // SUB.W D2,D0
    charge(8); if (N()) goto loc_239EB8;                         // BMI.S loc_239EB8
    tst_b(D4);                                      charge(4);   // TST.B D4
    charge(8); if (Z()) goto skip_flat;                          // BEQ.S skip_flat
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    adda_w(D2, A5);                                 charge(8);   // ADDA.W D2,A5
    charge(10); goto loc_239E9C;                                 // BRA.S loc_239E9C
skip_flat:
    adda_l(2, A5);                                  charge(8);   // ADDQ.L #2,A5
    charge(10); goto loc_239E9C;                                 // BRA.S loc_239E9C
loc_239EB8:
    // The first visible band: a per-line band's values above the first line are passed
    // over (h + position of them, the position being negative now).
    tst_b(D4);                                      charge(4);   // TST.B D4
    charge(8); if (Z()) goto loc_239EC2;                         // BEQ.S loc_239EC2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    adda_w(D2, A5);                                 charge(8);   // ADDA.W D2,A5
loc_239EC2:
    // Its lines: minus the position, at most the D1 + 1 asked for; D2 = lines left after it.
    neg_w(D0);                                      charge(4);   // NEG.W D0
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    charge(10); if (!C()) { if (band_fill_no_lines()) goto loc_239F16; goto loc_239ECE; }  // BCC.S loc_239ECE
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
loc_239ECE:
    neg_w(D3);                                      charge(4);   // NEG.W D3
    swap_words(D3);                                 charge(4);   // SWAP D3
loc_239ED2:
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
loc_239ED4:
    tst_b(D4);                                      charge(4);   // TST.B D4
    charge(8); if (Z()) goto loc_239EEE;                         // BEQ.S loc_239EEE
    lsr_w(1, D0);                                   charge(8);   // LSR.W #1,D0
    charge(10); if (!C()) goto loc_239EE2;                       // BCC.S loc_239EE2
loc_239EDC:
    // One value per line.
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    neg_w(D3);                                      charge(4);   // NEG.W D3
    move_l_m(D3, pi_l(A1));                         charge(12);  // MOVE.L D3,(A1)+
loc_239EE2:
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    neg_w(D3);                                      charge(4);   // NEG.W D3
    move_l_m(D3, pi_l(A1));                         charge(12);  // MOVE.L D3,(A1)+
    charge(10); if (dbra(D0)) goto loc_239EDC;                   // DBF D0,loc_239EDC
    charge(10); goto loc_239EFE;                                 // BRA.S loc_239EFE
loc_239EEE:
    // One value for the band.
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    neg_w(D3);                                      charge(4);   // NEG.W D3
    lsr_w(1, D0);                                   charge(8);   // LSR.W #1,D0
    charge(10); if (!C()) goto loc_239EF8;                       // BCC.S loc_239EF8
loc_239EF6:
    move_l_m(D3, pi_l(A1));                         charge(12);  // MOVE.L D3,(A1)+
loc_239EF8:
    move_l_m(D3, pi_l(A1));                         charge(12);  // MOVE.L D3,(A1)+
    charge(10); if (dbra(D0)) goto loc_239EF6;                   // DBF D0,loc_239EF6
loc_239EFE:
    // Next band, unless no lines are left.
    tst_w(D2);                                      charge(4);   // TST.W D2
    charge(8); if (N()) goto loc_239F16;                         // BMI.S loc_239F16
    move_w(read16(pi_w(A4)), D0);                   charge(8);   // MOVE.W (A4)+,D0
    scc(N(), D4);                                   charge(4);   // SMI D4
    charge(10); if (!N()) goto loc_239F0C;                       // BPL.S loc_239F0C
    and_w(0x7FFF, D0);                              charge(8);   // ANDI.W #$7FFF,D0
loc_239F0C:
    // Its height, or the lines left when it reaches below the last line. An empty band
    // is passed over (see scroll_band_passed_over).
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    charge(10); if (!N()) { if (scroll_band_passed_over(D0, D4)) goto loc_239EFE; goto loc_239ED2; }  // BPL.S loc_239ED2
    add_w(D2, D0);                                  charge(4);   // ADD.W D2,D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    charge(10); goto loc_239ED2;                                 // BRA.S loc_239ED2
loc_239F16:
    RTS();                                                       // RTS
}
uint32_t func_239E8C(uint32_t) { return second_band_fill(0x239E8C); }
uint32_t func_239E90(uint32_t) { return second_band_fill(0x239E90); }
uint32_t func_239E9C(uint32_t) { return second_band_fill(0x239E9C); }
uint32_t func_239EA6(uint32_t) { return second_band_fill(0x239EA6); }
uint32_t func_239EB8(uint32_t) { return second_band_fill(0x239EB8); }
uint32_t func_239EC2(uint32_t) { return second_band_fill(0x239EC2); }
uint32_t func_239ECE(uint32_t) { return second_band_fill(0x239ECE); }
uint32_t func_239ED2(uint32_t) { return second_band_fill(0x239ED2); }
uint32_t func_239ED4(uint32_t) { return second_band_fill(0x239ED4); }
uint32_t func_239EDC(uint32_t) { return second_band_fill(0x239EDC); }
uint32_t func_239EE2(uint32_t) { return second_band_fill(0x239EE2); }
uint32_t func_239EEE(uint32_t) { return second_band_fill(0x239EEE); }
uint32_t func_239EF6(uint32_t) { return second_band_fill(0x239EF6); }
uint32_t func_239EF8(uint32_t) { return second_band_fill(0x239EF8); }
uint32_t func_239EFE(uint32_t) { return second_band_fill(0x239EFE); }
uint32_t func_239F0C(uint32_t) { return second_band_fill(0x239F0C); }
uint32_t func_239F16(uint32_t) { return second_band_fill(0x239F16); }

// Band fill from four tables (the water ripple): each line's long = (the next word of A2
// as it stands, the next word of A6 minus its band's value); A2 and A6 advance one word
// per line written, only A5 moves with the bands. D3 carries the band height during the
// walk and D7.b the per-line flag: both have their halves exchanged on entry (D3 back
// when the first band is found, D7 on return), so their low words survive. D4 counts the
// lines left, D6 builds the long, D5 holds a flat band's negated value.
static uint32_t second_band_fill_tables(uint32_t entry) {
    switch (entry) {
    case 0x239F1C: goto loc_239F1C;
    case 0x239F26: goto loc_239F26;
    case 0x239F38: goto loc_239F38;
    case 0x239F42: goto loc_239F42;
    case 0x239F50: goto loc_239F50;
    case 0x239F52: goto loc_239F52;
    case 0x239F5A: goto loc_239F5A;
    case 0x239F66: goto loc_239F66;
    case 0x239F78: goto loc_239F78;
    case 0x239F80: goto loc_239F80;
    case 0x239F8A: goto loc_239F8A;
    case 0x239F98: goto loc_239F98;
    case 0x239FA6: goto loc_239FA6;
    case 0x239FB0: goto loc_239FB0;
    }
loc_239F18:
    swap_words(D7);                                 charge(4);   // SWAP D7
    swap_words(D3);                                 charge(4);   // SWAP D3
loc_239F1C:
    move_w(read16(pi_w(A4)), D3);                   charge(8);   // MOVE.W (A4)+,D3
    scc(N(), D7);                                   charge(4);   // SMI D7
    charge(10); if (!N()) goto loc_239F26;                       // BPL.S loc_239F26
    and_w(0x7FFF, D3);                              charge(8);   // ANDI.W #$7FFF,D3
loc_239F26:
    sub_w(D3, D0);                                  charge(4);   // SUB.W D3,D0
    charge(8); if (N()) goto loc_239F38;                         // BMI.S loc_239F38
    tst_b(D7);                                      charge(4);   // TST.B D7
    charge(8); if (Z()) goto skip_flat;                          // BEQ.S skip_flat
    add_w(D3, D3);                                  charge(4);   // ADD.W D3,D3
    adda_w(D3, A5);                                 charge(8);   // ADDA.W D3,A5
    charge(10); goto loc_239F1C;                                 // BRA.S loc_239F1C
skip_flat:
    adda_l(2, A5);                                  charge(8);   // ADDQ.L #2,A5
    charge(10); goto loc_239F1C;                                 // BRA.S loc_239F1C
loc_239F38:
    tst_b(D7);                                      charge(4);   // TST.B D7
    charge(8); if (Z()) goto loc_239F42;                         // BEQ.S loc_239F42
    add_w(D0, D3);                                  charge(4);   // ADD.W D0,D3
    add_w(D3, D3);                                  charge(4);   // ADD.W D3,D3
    adda_w(D3, A5);                                 charge(8);   // ADDA.W D3,A5
loc_239F42:
    swap_words(D3);                                 charge(4);   // SWAP D3
    neg_w(D0);                                      charge(4);   // NEG.W D0
    move_w(D1, D4);                                 charge(4);   // MOVE.W D1,D4
    sub_w(D0, D4);                                  charge(4);   // SUB.W D0,D4
    charge(10); if (!C()) { if (band_fill_no_lines()) goto loc_239FB0; goto loc_239F50; }  // BCC.S loc_239F50
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
loc_239F50:
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
loc_239F52:
    tst_b(D7);                                      charge(4);   // TST.B D7
    charge(8); if (Z()) goto loc_239F78;                         // BEQ.S loc_239F78
    lsr_w(1, D0);                                   charge(8);   // LSR.W #1,D0
    charge(10); if (!C()) goto loc_239F66;                       // BCC.S loc_239F66
loc_239F5A:
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
    swap_words(D6);                                 charge(4);   // SWAP D6
    move_w(read16(pi_w(A5)), D6);                   charge(8);   // MOVE.W (A5)+,D6
    neg_w(D6);                                      charge(4);   // NEG.W D6
    add_w(read16(pi_w(A6)), D6);                    charge(8);   // ADD.W (A6)+,D6
    move_l_m(D6, pi_l(A1));                         charge(12);  // MOVE.L D6,(A1)+
loc_239F66:
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
    swap_words(D6);                                 charge(4);   // SWAP D6
    move_w(read16(pi_w(A5)), D6);                   charge(8);   // MOVE.W (A5)+,D6
    neg_w(D6);                                      charge(4);   // NEG.W D6
    add_w(read16(pi_w(A6)), D6);                    charge(8);   // ADD.W (A6)+,D6
    move_l_m(D6, pi_l(A1));                         charge(12);  // MOVE.L D6,(A1)+
    charge(10); if (dbra(D0)) goto loc_239F5A;                   // DBF D0,loc_239F5A
    charge(10); goto loc_239F98;                                 // BRA.S loc_239F98
loc_239F78:
    move_w(read16(pi_w(A5)), D5);                   charge(8);   // MOVE.W (A5)+,D5
    neg_w(D5);                                      charge(4);   // NEG.W D5
    lsr_w(1, D0);                                   charge(8);   // LSR.W #1,D0
    charge(10); if (!C()) goto loc_239F8A;                       // BCC.S loc_239F8A
loc_239F80:
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
    swap_words(D6);                                 charge(4);   // SWAP D6
    move_w(D5, D6);                                 charge(4);   // MOVE.W D5,D6
    add_w(read16(pi_w(A6)), D6);                    charge(8);   // ADD.W (A6)+,D6
    move_l_m(D6, pi_l(A1));                         charge(12);  // MOVE.L D6,(A1)+
loc_239F8A:
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
    swap_words(D6);                                 charge(4);   // SWAP D6
    move_w(D5, D6);                                 charge(4);   // MOVE.W D5,D6
    add_w(read16(pi_w(A6)), D6);                    charge(8);   // ADD.W (A6)+,D6
    move_l_m(D6, pi_l(A1));                         charge(12);  // MOVE.L D6,(A1)+
    charge(10); if (dbra(D0)) goto loc_239F80;                   // DBF D0,loc_239F80
loc_239F98:
    tst_w(D4);                                      charge(4);   // TST.W D4
    charge(8); if (N()) goto loc_239FB0;                         // BMI.S loc_239FB0
    move_w(read16(pi_w(A4)), D0);                   charge(8);   // MOVE.W (A4)+,D0
    scc(N(), D7);                                   charge(4);   // SMI D7
    charge(10); if (!N()) goto loc_239FA6;                       // BPL.S loc_239FA6
    and_w(0x7FFF, D0);                              charge(8);   // ANDI.W #$7FFF,D0
loc_239FA6:
    sub_w(D0, D4);                                  charge(4);   // SUB.W D0,D4
    charge(10); if (!N()) { if (scroll_band_passed_over(D0, D7)) goto loc_239F98; goto loc_239F50; }  // BPL.S loc_239F50
    add_w(D4, D0);                                  charge(4);   // ADD.W D4,D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    charge(10); goto loc_239F50;                                 // BRA.S loc_239F50
loc_239FB0:
    swap_words(D7);                                 charge(4);   // SWAP D7
    RTS();                                                       // RTS
}
uint32_t func_239F18(uint32_t) { return second_band_fill_tables(0x239F18); }
uint32_t func_239F1C(uint32_t) { return second_band_fill_tables(0x239F1C); }
uint32_t func_239F26(uint32_t) { return second_band_fill_tables(0x239F26); }
uint32_t func_239F38(uint32_t) { return second_band_fill_tables(0x239F38); }
uint32_t func_239F42(uint32_t) { return second_band_fill_tables(0x239F42); }
uint32_t func_239F50(uint32_t) { return second_band_fill_tables(0x239F50); }
uint32_t func_239F52(uint32_t) { return second_band_fill_tables(0x239F52); }
uint32_t func_239F5A(uint32_t) { return second_band_fill_tables(0x239F5A); }
uint32_t func_239F66(uint32_t) { return second_band_fill_tables(0x239F66); }
uint32_t func_239F78(uint32_t) { return second_band_fill_tables(0x239F78); }
uint32_t func_239F80(uint32_t) { return second_band_fill_tables(0x239F80); }
uint32_t func_239F8A(uint32_t) { return second_band_fill_tables(0x239F8A); }
uint32_t func_239F98(uint32_t) { return second_band_fill_tables(0x239F98); }
uint32_t func_239FA6(uint32_t) { return second_band_fill_tables(0x239FA6); }
uint32_t func_239FB0(uint32_t) { return second_band_fill_tables(0x239FB0); }
