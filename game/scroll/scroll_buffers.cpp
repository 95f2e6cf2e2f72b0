// The horizontal-scroll buffer fills that the zones' background and screen routines run
// every frame. hscroll_buffer ($FFE000) holds one long per screen line, plane A's scroll
// word (minus its x) above plane B's; the common vertical-blank work sends it to the
// VDP's horizontal-scroll table. The writers: whole-screen fills with one value pair, a
// word copy with an added offset (per-line tables built in RAM), and three band fills
// that cut the screen into horizontal bands, each flat (one value) or with one value
// per line, walked from a band height table (A4) and a band value table (A5).
//
// A band height word: bit 15 set = one value per line, bits 0-14 = the height in lines.
// The band walk subtracts heights from the band position of the first line written until
// it goes negative; that band is the first visible one, and its values above the first
// line are passed over. The lines are then written band by band until D1 + 1 lines have
// been written. The line loops write two lines per pass and are entered in the middle of
// a pass when the count is odd.
#include "game/scroll/band_walk.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// The count minus one would wrap to $FFFF in the loop counter and the walk would write
// over the work RAM above its buffer (see band_walk.h).
bool scroll_band_passed_over(uint32_t lines, uint32_t per_line) {
    if ((lines & 0xFFFF) != 0) return false;
    if ((per_line & 0xFF) == 0) pi_w(A5);
    return true;
}

// Whole screen, one pair: every line's long = (-plane_a_x, -plane_b_x), four lines a
// pass. Leaves A1 = $FFE380, D0 = the long, D1 = $0000FFFF.
static uint32_t plain_fill(uint32_t entry) {
    switch (entry) {
    case 0x04F086: goto loc_04F086;
    }
loc_04F072:
    movea_w(HSCROLL_BUFFER, A1);                    charge(8);   // LEA ($E000).w,A1
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_w(read16(PLANE_B_X), D0);                  charge(12);  // MOVE.W ($EE8C).w,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    moveq(55, D1);                                  charge(4);   // MOVEQ #55,D1
loc_04F086:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto loc_04F086;                   // DBF D1,loc_04F086
    RTS();                                                       // RTS
}
uint32_t func_04F072(uint32_t) { return plain_fill(0x04F072); }
uint32_t func_04F086(uint32_t) { return plain_fill(0x04F086); }

// Whole screen, the pair swapped: every line's long = (-plane_b_x, -plane_a_x), so that
// plane A scrolls with the background position and plane B with the foreground one.
static uint32_t swapped_fill(uint32_t entry) {
    switch (entry) {
    case 0x04F0A8: goto loc_04F0A8;
    }
loc_04F094:
    movea_w(HSCROLL_BUFFER, A1);                    charge(8);   // LEA ($E000).w,A1
    move_w(read16(PLANE_B_X), D0);                  charge(12);  // MOVE.W ($EE8C).w,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    moveq(55, D1);                                  charge(4);   // MOVEQ #55,D1
loc_04F0A8:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto loc_04F0A8;                   // DBF D1,loc_04F0A8
    RTS();                                                       // RTS
}
uint32_t func_04F094(uint32_t) { return swapped_fill(0x04F094); }
uint32_t func_04F0A8(uint32_t) { return swapped_fill(0x04F0A8); }

// Offset copy: D1 + 1 words from (A6)+ to (A1)+, each plus D6 (a zone builds a per-line
// plane A table from a ROM wave table with D6 = -plane_a_x). The low bit of D1 picks the
// entry into the two-word pass: an even D1 (odd count) starts at the pass's second word.
// Leaves D5 = the last word written, D0.w = $FFFF, D1 as it was.
static uint32_t offset_copy(uint32_t entry) {
    switch (entry) {
    case 0x04F0BC: goto loc_04F0BC;
    case 0x04F0C2: goto loc_04F0C2;
    }
loc_04F0B6:
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
    lsr_w(1, D0);                                   charge(8);   // LSR.W #1,D0
    charge(10); if (!C()) goto loc_04F0C2;                       // BCC.S loc_04F0C2
loc_04F0BC:
    move_w(read16(pi_w(A6)), D5);                   charge(8);   // MOVE.W (A6)+,D5
    add_w(D6, D5);                                  charge(4);   // ADD.W D6,D5
    move_w_m(D5, pi_w(A1));                         charge(8);   // MOVE.W D5,(A1)+
loc_04F0C2:
    move_w(read16(pi_w(A6)), D5);                   charge(8);   // MOVE.W (A6)+,D5
    add_w(D6, D5);                                  charge(4);   // ADD.W D6,D5
    move_w_m(D5, pi_w(A1));                         charge(8);   // MOVE.W D5,(A1)+
    charge(10); if (dbra(D0)) goto loc_04F0BC;                   // DBF D0,loc_04F0BC
    RTS();                                                       // RTS
}
uint32_t func_04F0B6(uint32_t) { return offset_copy(0x04F0B6); }
uint32_t func_04F0BC(uint32_t) { return offset_copy(0x04F0BC); }
uint32_t func_04F0C2(uint32_t) { return offset_copy(0x04F0C2); }

// Band fill, plane B banded: each line's long = (-D3, -its band's value), the band
// position of the first line in D0, D1 + 1 lines from A1 (0x04F0DE). 0x04F0CE does the
// whole screen with the band position plane_b_y and D3 = plane_a_x; 0x04F0D2 the same
// for the caller's D1 lines. D2 counts the lines left after each band (negative: done),
// D4.b holds the band's per-line flag. D1 is kept.
static uint32_t band_fill_plane_b(uint32_t entry) {
    switch (entry) {
    case 0x04F0D2: goto loc_04F0D2;
    case 0x04F0DE: goto loc_04F0DE;
    case 0x04F0E8: goto loc_04F0E8;
    case 0x04F0FA: goto loc_04F0FA;
    case 0x04F104: goto loc_04F104;
    case 0x04F110: goto loc_04F110;
    case 0x04F114: goto loc_04F114;
    case 0x04F116: goto loc_04F116;
    case 0x04F11E: goto loc_04F11E;
    case 0x04F124: goto loc_04F124;
    case 0x04F130: goto loc_04F130;
    case 0x04F138: goto loc_04F138;
    case 0x04F13A: goto loc_04F13A;
    case 0x04F140: goto loc_04F140;
    case 0x04F14E: goto loc_04F14E;
    case 0x04F158: goto loc_04F158;
    }
loc_04F0CE:
    move_w(223, D1);                                charge(8);   // MOVE.W #223,D1
loc_04F0D2:
    movea_w(HSCROLL_BUFFER, A1);                    charge(8);   // LEA ($E000).w,A1
    move_w(read16(PLANE_B_Y), D0);                  charge(12);  // MOVE.W ($EE90).w,D0
    move_w(read16(PLANE_A_X), D3);                  charge(12);  // MOVE.W ($EE80).w,D3
loc_04F0DE:
    // Walk past the bands that end at or above the first line.
    move_w(read16(pi_w(A4)), D2);                   charge(8);   // MOVE.W (A4)+,D2
    scc(N(), D4);                                   charge(4);   // SMI D4
    charge(10); if (!N()) goto loc_04F0E8;                       // BPL.S loc_04F0E8
    and_w(0x7FFF, D2);                              charge(8);   // ANDI.W #$7FFF,D2
loc_04F0E8:
    sub_w(D2, D0);                                  charge(4);   // SUB.W D2,D0
    charge(8); if (N()) goto loc_04F0FA;                         // BMI.S loc_04F0FA
    tst_b(D4);                                      charge(4);   // TST.B D4
    charge(8); if (Z()) goto skip_flat;                          // BEQ.S skip_flat
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    adda_w(D2, A5);                                 charge(8);   // ADDA.W D2,A5
    charge(10); goto loc_04F0DE;                                 // BRA.S loc_04F0DE
skip_flat:
    adda_l(2, A5);                                  charge(8);   // ADDQ.L #2,A5
    charge(10); goto loc_04F0DE;                                 // BRA.S loc_04F0DE
loc_04F0FA:
    // The first visible band: a per-line band's values above the first line are passed
    // over (h + position of them, the position being negative now).
    tst_b(D4);                                      charge(4);   // TST.B D4
    charge(8); if (Z()) goto loc_04F104;                         // BEQ.S loc_04F104
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    adda_w(D2, A5);                                 charge(8);   // ADDA.W D2,A5
loc_04F104:
    // Its lines: minus the position, at most the D1 + 1 asked for; D2 = lines left after it.
    neg_w(D0);                                      charge(4);   // NEG.W D0
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    charge(10); if (!C()) goto loc_04F110;                       // BCC.S loc_04F110
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
loc_04F110:
    neg_w(D3);                                      charge(4);   // NEG.W D3
    swap_words(D3);                                 charge(4);   // SWAP D3
loc_04F114:
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
loc_04F116:
    tst_b(D4);                                      charge(4);   // TST.B D4
    charge(8); if (Z()) goto loc_04F130;                         // BEQ.S loc_04F130
    lsr_w(1, D0);                                   charge(8);   // LSR.W #1,D0
    charge(10); if (!C()) goto loc_04F124;                       // BCC.S loc_04F124
loc_04F11E:
    // One value per line.
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    neg_w(D3);                                      charge(4);   // NEG.W D3
    move_l_m(D3, pi_l(A1));                         charge(12);  // MOVE.L D3,(A1)+
loc_04F124:
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    neg_w(D3);                                      charge(4);   // NEG.W D3
    move_l_m(D3, pi_l(A1));                         charge(12);  // MOVE.L D3,(A1)+
    charge(10); if (dbra(D0)) goto loc_04F11E;                   // DBF D0,loc_04F11E
    charge(10); goto loc_04F140;                                 // BRA.S loc_04F140
loc_04F130:
    // One value for the band.
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    neg_w(D3);                                      charge(4);   // NEG.W D3
    lsr_w(1, D0);                                   charge(8);   // LSR.W #1,D0
    charge(10); if (!C()) goto loc_04F13A;                       // BCC.S loc_04F13A
loc_04F138:
    move_l_m(D3, pi_l(A1));                         charge(12);  // MOVE.L D3,(A1)+
loc_04F13A:
    move_l_m(D3, pi_l(A1));                         charge(12);  // MOVE.L D3,(A1)+
    charge(10); if (dbra(D0)) goto loc_04F138;                   // DBF D0,loc_04F138
loc_04F140:
    // Next band, unless no lines are left.
    tst_w(D2);                                      charge(4);   // TST.W D2
    charge(8); if (N()) goto loc_04F158;                         // BMI.S loc_04F158
    move_w(read16(pi_w(A4)), D0);                   charge(8);   // MOVE.W (A4)+,D0
    scc(N(), D4);                                   charge(4);   // SMI D4
    charge(10); if (!N()) goto loc_04F14E;                       // BPL.S loc_04F14E
    and_w(0x7FFF, D0);                              charge(8);   // ANDI.W #$7FFF,D0
loc_04F14E:
    // Its height, or the lines left when it reaches below the last line. An empty band
    // is passed over (see scroll_band_passed_over).
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    charge(10); if (!N()) { if (scroll_band_passed_over(D0, D4)) goto loc_04F140; goto loc_04F114; }  // BPL.S loc_04F114
    add_w(D2, D0);                                  charge(4);   // ADD.W D2,D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    charge(10); goto loc_04F114;                                 // BRA.S loc_04F114
loc_04F158:
    RTS();                                                       // RTS
}
uint32_t func_04F0CE(uint32_t) { return band_fill_plane_b(0x04F0CE); }
uint32_t func_04F0D2(uint32_t) { return band_fill_plane_b(0x04F0D2); }
uint32_t func_04F0DE(uint32_t) { return band_fill_plane_b(0x04F0DE); }
uint32_t func_04F0E8(uint32_t) { return band_fill_plane_b(0x04F0E8); }
uint32_t func_04F0FA(uint32_t) { return band_fill_plane_b(0x04F0FA); }
uint32_t func_04F104(uint32_t) { return band_fill_plane_b(0x04F104); }
uint32_t func_04F110(uint32_t) { return band_fill_plane_b(0x04F110); }
uint32_t func_04F114(uint32_t) { return band_fill_plane_b(0x04F114); }
uint32_t func_04F116(uint32_t) { return band_fill_plane_b(0x04F116); }
uint32_t func_04F11E(uint32_t) { return band_fill_plane_b(0x04F11E); }
uint32_t func_04F124(uint32_t) { return band_fill_plane_b(0x04F124); }
uint32_t func_04F130(uint32_t) { return band_fill_plane_b(0x04F130); }
uint32_t func_04F138(uint32_t) { return band_fill_plane_b(0x04F138); }
uint32_t func_04F13A(uint32_t) { return band_fill_plane_b(0x04F13A); }
uint32_t func_04F140(uint32_t) { return band_fill_plane_b(0x04F140); }
uint32_t func_04F14E(uint32_t) { return band_fill_plane_b(0x04F14E); }
uint32_t func_04F158(uint32_t) { return band_fill_plane_b(0x04F158); }

// Band fill, plane A banded, whole screen: each line's long = (-its band's value,
// -plane_b_x), the band position of the top line plane_a_y. The same walk as the plane B
// fill; the long of a line is built in D1 (D3 holds -plane_b_x), so D1 is changed.
static uint32_t band_fill_plane_a(uint32_t entry) {
    switch (entry) {
    case 0x04F16A: goto loc_04F16A;
    case 0x04F174: goto loc_04F174;
    case 0x04F186: goto loc_04F186;
    case 0x04F190: goto loc_04F190;
    case 0x04F19C: goto loc_04F19C;
    case 0x04F19E: goto loc_04F19E;
    case 0x04F1A0: goto loc_04F1A0;
    case 0x04F1A8: goto loc_04F1A8;
    case 0x04F1B2: goto loc_04F1B2;
    case 0x04F1C2: goto loc_04F1C2;
    case 0x04F1CE: goto loc_04F1CE;
    case 0x04F1D0: goto loc_04F1D0;
    case 0x04F1D6: goto loc_04F1D6;
    case 0x04F1E4: goto loc_04F1E4;
    case 0x04F1EE: goto loc_04F1EE;
    }
loc_04F15A:
    move_w(223, D1);                                charge(8);   // MOVE.W #223,D1
    movea_w(HSCROLL_BUFFER, A1);                    charge(8);   // LEA ($E000).w,A1
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    move_w(read16(PLANE_B_X), D3);                  charge(12);  // MOVE.W ($EE8C).w,D3
loc_04F16A:
    move_w(read16(pi_w(A4)), D2);                   charge(8);   // MOVE.W (A4)+,D2
    scc(N(), D4);                                   charge(4);   // SMI D4
    charge(10); if (!N()) goto loc_04F174;                       // BPL.S loc_04F174
    and_w(0x7FFF, D2);                              charge(8);   // ANDI.W #$7FFF,D2
loc_04F174:
    sub_w(D2, D0);                                  charge(4);   // SUB.W D2,D0
    charge(8); if (N()) goto loc_04F186;                         // BMI.S loc_04F186
    tst_b(D4);                                      charge(4);   // TST.B D4
    charge(8); if (Z()) goto skip_flat;                          // BEQ.S skip_flat
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    adda_w(D2, A5);                                 charge(8);   // ADDA.W D2,A5
    charge(10); goto loc_04F16A;                                 // BRA.S loc_04F16A
skip_flat:
    adda_l(2, A5);                                  charge(8);   // ADDQ.L #2,A5
    charge(10); goto loc_04F16A;                                 // BRA.S loc_04F16A
loc_04F186:
    tst_b(D4);                                      charge(4);   // TST.B D4
    charge(8); if (Z()) goto loc_04F190;                         // BEQ.S loc_04F190
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    adda_w(D2, A5);                                 charge(8);   // ADDA.W D2,A5
loc_04F190:
    neg_w(D0);                                      charge(4);   // NEG.W D0
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    charge(10); if (!C()) goto loc_04F19C;                       // BCC.S loc_04F19C
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
loc_04F19C:
    neg_w(D3);                                      charge(4);   // NEG.W D3
loc_04F19E:
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
loc_04F1A0:
    tst_b(D4);                                      charge(4);   // TST.B D4
    charge(8); if (Z()) goto loc_04F1C2;                         // BEQ.S loc_04F1C2
    lsr_w(1, D0);                                   charge(8);   // LSR.W #1,D0
    charge(10); if (!C()) goto loc_04F1B2;                       // BCC.S loc_04F1B2
loc_04F1A8:
    move_w(read16(pi_w(A5)), D1);                   charge(8);   // MOVE.W (A5)+,D1
    neg_w(D1);                                      charge(4);   // NEG.W D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w(D3, D1);                                 charge(4);   // MOVE.W D3,D1
    move_l_m(D1, pi_l(A1));                         charge(12);  // MOVE.L D1,(A1)+
loc_04F1B2:
    move_w(read16(pi_w(A5)), D1);                   charge(8);   // MOVE.W (A5)+,D1
    neg_w(D1);                                      charge(4);   // NEG.W D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w(D3, D1);                                 charge(4);   // MOVE.W D3,D1
    move_l_m(D1, pi_l(A1));                         charge(12);  // MOVE.L D1,(A1)+
    charge(10); if (dbra(D0)) goto loc_04F1A8;                   // DBF D0,loc_04F1A8
    charge(10); goto loc_04F1D6;                                 // BRA.S loc_04F1D6
loc_04F1C2:
    move_w(read16(pi_w(A5)), D1);                   charge(8);   // MOVE.W (A5)+,D1
    neg_w(D1);                                      charge(4);   // NEG.W D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w(D3, D1);                                 charge(4);   // MOVE.W D3,D1
    lsr_w(1, D0);                                   charge(8);   // LSR.W #1,D0
    charge(10); if (!C()) goto loc_04F1D0;                       // BCC.S loc_04F1D0
loc_04F1CE:
    move_l_m(D1, pi_l(A1));                         charge(12);  // MOVE.L D1,(A1)+
loc_04F1D0:
    move_l_m(D1, pi_l(A1));                         charge(12);  // MOVE.L D1,(A1)+
    charge(10); if (dbra(D0)) goto loc_04F1CE;                   // DBF D0,loc_04F1CE
loc_04F1D6:
    tst_w(D2);                                      charge(4);   // TST.W D2
    charge(8); if (N()) goto loc_04F1EE;                         // BMI.S loc_04F1EE
    move_w(read16(pi_w(A4)), D0);                   charge(8);   // MOVE.W (A4)+,D0
    scc(N(), D4);                                   charge(4);   // SMI D4
    charge(10); if (!N()) goto loc_04F1E4;                       // BPL.S loc_04F1E4
    and_w(0x7FFF, D0);                              charge(8);   // ANDI.W #$7FFF,D0
loc_04F1E4:
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    charge(10); if (!N()) { if (scroll_band_passed_over(D0, D4)) goto loc_04F1D6; goto loc_04F19E; }  // BPL.S loc_04F19E
    add_w(D2, D0);                                  charge(4);   // ADD.W D2,D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    charge(10); goto loc_04F19E;                                 // BRA.S loc_04F19E
loc_04F1EE:
    RTS();                                                       // RTS
}
uint32_t func_04F15A(uint32_t) { return band_fill_plane_a(0x04F15A); }
uint32_t func_04F16A(uint32_t) { return band_fill_plane_a(0x04F16A); }
uint32_t func_04F174(uint32_t) { return band_fill_plane_a(0x04F174); }
uint32_t func_04F186(uint32_t) { return band_fill_plane_a(0x04F186); }
uint32_t func_04F190(uint32_t) { return band_fill_plane_a(0x04F190); }
uint32_t func_04F19C(uint32_t) { return band_fill_plane_a(0x04F19C); }
uint32_t func_04F19E(uint32_t) { return band_fill_plane_a(0x04F19E); }
uint32_t func_04F1A0(uint32_t) { return band_fill_plane_a(0x04F1A0); }
uint32_t func_04F1A8(uint32_t) { return band_fill_plane_a(0x04F1A8); }
uint32_t func_04F1B2(uint32_t) { return band_fill_plane_a(0x04F1B2); }
uint32_t func_04F1C2(uint32_t) { return band_fill_plane_a(0x04F1C2); }
uint32_t func_04F1CE(uint32_t) { return band_fill_plane_a(0x04F1CE); }
uint32_t func_04F1D0(uint32_t) { return band_fill_plane_a(0x04F1D0); }
uint32_t func_04F1D6(uint32_t) { return band_fill_plane_a(0x04F1D6); }
uint32_t func_04F1E4(uint32_t) { return band_fill_plane_a(0x04F1E4); }
uint32_t func_04F1EE(uint32_t) { return band_fill_plane_a(0x04F1EE); }

// Band fill from four tables (the water ripple): each line's long = (the next word of A2
// as it stands, the next word of A6 minus its band's value); A2 and A6 advance one word
// per line written, only A5 moves with the bands. D3 carries the band height during the
// walk and D7.b the per-line flag: both have their halves exchanged on entry (D3 back
// when the first band is found, D7 on return), so their low words survive. D4 counts the
// lines left, D6 builds the long, D5 holds a flat band's negated value.
static uint32_t band_fill_tables(uint32_t entry) {
    switch (entry) {
    case 0x04F1F4: goto loc_04F1F4;
    case 0x04F1FE: goto loc_04F1FE;
    case 0x04F210: goto loc_04F210;
    case 0x04F21A: goto loc_04F21A;
    case 0x04F228: goto loc_04F228;
    case 0x04F22A: goto loc_04F22A;
    case 0x04F232: goto loc_04F232;
    case 0x04F23E: goto loc_04F23E;
    case 0x04F250: goto loc_04F250;
    case 0x04F258: goto loc_04F258;
    case 0x04F262: goto loc_04F262;
    case 0x04F270: goto loc_04F270;
    case 0x04F27E: goto loc_04F27E;
    case 0x04F288: goto loc_04F288;
    }
loc_04F1F0:
    swap_words(D7);                                 charge(4);   // SWAP D7
    swap_words(D3);                                 charge(4);   // SWAP D3
loc_04F1F4:
    move_w(read16(pi_w(A4)), D3);                   charge(8);   // MOVE.W (A4)+,D3
    scc(N(), D7);                                   charge(4);   // SMI D7
    charge(10); if (!N()) goto loc_04F1FE;                       // BPL.S loc_04F1FE
    and_w(0x7FFF, D3);                              charge(8);   // ANDI.W #$7FFF,D3
loc_04F1FE:
    sub_w(D3, D0);                                  charge(4);   // SUB.W D3,D0
    charge(8); if (N()) goto loc_04F210;                         // BMI.S loc_04F210
    tst_b(D7);                                      charge(4);   // TST.B D7
    charge(8); if (Z()) goto skip_flat;                          // BEQ.S skip_flat
    add_w(D3, D3);                                  charge(4);   // ADD.W D3,D3
    adda_w(D3, A5);                                 charge(8);   // ADDA.W D3,A5
    charge(10); goto loc_04F1F4;                                 // BRA.S loc_04F1F4
skip_flat:
    adda_l(2, A5);                                  charge(8);   // ADDQ.L #2,A5
    charge(10); goto loc_04F1F4;                                 // BRA.S loc_04F1F4
loc_04F210:
    tst_b(D7);                                      charge(4);   // TST.B D7
    charge(8); if (Z()) goto loc_04F21A;                         // BEQ.S loc_04F21A
    add_w(D0, D3);                                  charge(4);   // ADD.W D0,D3
    add_w(D3, D3);                                  charge(4);   // ADD.W D3,D3
    adda_w(D3, A5);                                 charge(8);   // ADDA.W D3,A5
loc_04F21A:
    swap_words(D3);                                 charge(4);   // SWAP D3
    neg_w(D0);                                      charge(4);   // NEG.W D0
    move_w(D1, D4);                                 charge(4);   // MOVE.W D1,D4
    sub_w(D0, D4);                                  charge(4);   // SUB.W D0,D4
    charge(10); if (!C()) goto loc_04F228;                       // BCC.S loc_04F228
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
loc_04F228:
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
loc_04F22A:
    tst_b(D7);                                      charge(4);   // TST.B D7
    charge(8); if (Z()) goto loc_04F250;                         // BEQ.S loc_04F250
    lsr_w(1, D0);                                   charge(8);   // LSR.W #1,D0
    charge(10); if (!C()) goto loc_04F23E;                       // BCC.S loc_04F23E
loc_04F232:
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
    swap_words(D6);                                 charge(4);   // SWAP D6
    move_w(read16(pi_w(A5)), D6);                   charge(8);   // MOVE.W (A5)+,D6
    neg_w(D6);                                      charge(4);   // NEG.W D6
    add_w(read16(pi_w(A6)), D6);                    charge(8);   // ADD.W (A6)+,D6
    move_l_m(D6, pi_l(A1));                         charge(12);  // MOVE.L D6,(A1)+
loc_04F23E:
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
    swap_words(D6);                                 charge(4);   // SWAP D6
    move_w(read16(pi_w(A5)), D6);                   charge(8);   // MOVE.W (A5)+,D6
    neg_w(D6);                                      charge(4);   // NEG.W D6
    add_w(read16(pi_w(A6)), D6);                    charge(8);   // ADD.W (A6)+,D6
    move_l_m(D6, pi_l(A1));                         charge(12);  // MOVE.L D6,(A1)+
    charge(10); if (dbra(D0)) goto loc_04F232;                   // DBF D0,loc_04F232
    charge(10); goto loc_04F270;                                 // BRA.S loc_04F270
loc_04F250:
    move_w(read16(pi_w(A5)), D5);                   charge(8);   // MOVE.W (A5)+,D5
    neg_w(D5);                                      charge(4);   // NEG.W D5
    lsr_w(1, D0);                                   charge(8);   // LSR.W #1,D0
    charge(10); if (!C()) goto loc_04F262;                       // BCC.S loc_04F262
loc_04F258:
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
    swap_words(D6);                                 charge(4);   // SWAP D6
    move_w(D5, D6);                                 charge(4);   // MOVE.W D5,D6
    add_w(read16(pi_w(A6)), D6);                    charge(8);   // ADD.W (A6)+,D6
    move_l_m(D6, pi_l(A1));                         charge(12);  // MOVE.L D6,(A1)+
loc_04F262:
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
    swap_words(D6);                                 charge(4);   // SWAP D6
    move_w(D5, D6);                                 charge(4);   // MOVE.W D5,D6
    add_w(read16(pi_w(A6)), D6);                    charge(8);   // ADD.W (A6)+,D6
    move_l_m(D6, pi_l(A1));                         charge(12);  // MOVE.L D6,(A1)+
    charge(10); if (dbra(D0)) goto loc_04F258;                   // DBF D0,loc_04F258
loc_04F270:
    tst_w(D4);                                      charge(4);   // TST.W D4
    charge(8); if (N()) goto loc_04F288;                         // BMI.S loc_04F288
    move_w(read16(pi_w(A4)), D0);                   charge(8);   // MOVE.W (A4)+,D0
    scc(N(), D7);                                   charge(4);   // SMI D7
    charge(10); if (!N()) goto loc_04F27E;                       // BPL.S loc_04F27E
    and_w(0x7FFF, D0);                              charge(8);   // ANDI.W #$7FFF,D0
loc_04F27E:
    sub_w(D0, D4);                                  charge(4);   // SUB.W D0,D4
    charge(10); if (!N()) { if (scroll_band_passed_over(D0, D7)) goto loc_04F270; goto loc_04F228; }  // BPL.S loc_04F228
    add_w(D4, D0);                                  charge(4);   // ADD.W D4,D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    charge(10); goto loc_04F228;                                 // BRA.S loc_04F228
loc_04F288:
    swap_words(D7);                                 charge(4);   // SWAP D7
    RTS();                                                       // RTS
}
uint32_t func_04F1F0(uint32_t) { return band_fill_tables(0x04F1F0); }
uint32_t func_04F1F4(uint32_t) { return band_fill_tables(0x04F1F4); }
uint32_t func_04F1FE(uint32_t) { return band_fill_tables(0x04F1FE); }
uint32_t func_04F210(uint32_t) { return band_fill_tables(0x04F210); }
uint32_t func_04F21A(uint32_t) { return band_fill_tables(0x04F21A); }
uint32_t func_04F228(uint32_t) { return band_fill_tables(0x04F228); }
uint32_t func_04F22A(uint32_t) { return band_fill_tables(0x04F22A); }
uint32_t func_04F232(uint32_t) { return band_fill_tables(0x04F232); }
uint32_t func_04F23E(uint32_t) { return band_fill_tables(0x04F23E); }
uint32_t func_04F250(uint32_t) { return band_fill_tables(0x04F250); }
uint32_t func_04F258(uint32_t) { return band_fill_tables(0x04F258); }
uint32_t func_04F262(uint32_t) { return band_fill_tables(0x04F262); }
uint32_t func_04F270(uint32_t) { return band_fill_tables(0x04F270); }
uint32_t func_04F27E(uint32_t) { return band_fill_tables(0x04F27E); }
uint32_t func_04F288(uint32_t) { return band_fill_tables(0x04F288); }
