// The column vertical-scroll list of the zones that move the foreground by screen
// column: column_vscroll ($FFEEEA) holds 20 entries, one per 16-pixel column from the
// left, each plane A's vertical scroll above plane B's; the zone's vertical-blank write
// sends them to VSRAM. The columns come in strips: a width table (A4, pixels, used in
// 16-pixel columns) and one plane A value per strip, the value of strip k at A5 + 2(k + 1)
// (callers pass A5 one word before the values). Plane B gets plane_b_y everywhere.
#include "game/scroll/band_walk.h"
#include "game/scroll/ram.h"
#include "runtime/translated.h"

// The first screen column shows strip column ceil(plane_a_x / 16); the strips left of it
// are walked past (each stepping A5 to its value), then 20 entries are written strip by
// strip. D2 counts the columns left after each strip (negative: done).
static uint32_t column_vscroll_build(uint32_t entry) {
    switch (entry) {
    case 0x04F2A4: goto loc_04F2A4;
    case 0x04F2A6: goto loc_04F2A6;
    case 0x04F2BA: goto loc_04F2BA;
    case 0x04F2BC: goto loc_04F2BC;
    case 0x04F2BE: goto loc_04F2BE;
    case 0x04F2D8: goto loc_04F2D8;
    }
loc_04F28C:
    movea_w(COLUMN_VSCROLL, A1);                    charge(8);   // LEA ($EEEA).w,A1
    move_w(read16(PLANE_B_Y), D1);                  charge(12);  // MOVE.W ($EE90).w,D1
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    move_w(D0, D2);                                 charge(4);   // MOVE.W D0,D2
    and_w(0x000F, D2);                              charge(8);   // ANDI.W #$F,D2
    charge(8); if (Z()) goto loc_04F2A4;                         // BEQ.S loc_04F2A4
    add_w(0x0010, D0);                              charge(8);   // ADDI.W #$10,D0
loc_04F2A4:
    lsr_w(4, D0);                                   charge(14);  // LSR.W #4,D0
loc_04F2A6:
    // Strips that end at or left of the left edge.
    adda_l(2, A5);                                  charge(8);   // ADDQ.L #2,A5
    move_w(read16(pi_w(A4)), D2);                   charge(8);   // MOVE.W (A4)+,D2
    lsr_w(4, D2);                                   charge(14);  // LSR.W #4,D2
    sub_w(D2, D0);                                  charge(4);   // SUB.W D2,D0
    charge(10); if (!N()) goto loc_04F2A6;                       // BPL.S loc_04F2A6
    // The strip at the left edge: its visible columns, at most 20.
    neg_w(D0);                                      charge(4);   // NEG.W D0
    moveq(19, D2);                                  charge(4);   // MOVEQ #19,D2
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    charge(10); if (!C()) goto loc_04F2BA;                       // BCC.S loc_04F2BA
    moveq(20, D0);                                  charge(4);   // MOVEQ #20,D0
loc_04F2BA:
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
loc_04F2BC:
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
loc_04F2BE:
    move_w_m(D3, pi_w(A1));                         charge(8);   // MOVE.W D3,(A1)+
    move_w_m(D1, pi_w(A1));                         charge(8);   // MOVE.W D1,(A1)+
    charge(10); if (dbra(D0)) goto loc_04F2BE;                   // DBF D0,loc_04F2BE
next_strip:
    tst_w(D2);                                      charge(4);   // TST.W D2
    charge(8); if (N()) goto loc_04F2D8;                         // BMI.S loc_04F2D8
    move_w(read16(pi_w(A4)), D0);                   charge(8);   // MOVE.W (A4)+,D0
    lsr_w(4, D0);                                   charge(14);  // LSR.W #4,D0
    // Its columns, or the columns left when it reaches past the right edge. A strip
    // narrower than a column is passed over (see scroll_band_passed_over).
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    charge(10); if (!N()) { if (scroll_band_passed_over(D0, 0)) goto next_strip; goto loc_04F2BA; }  // BPL.S loc_04F2BA
    add_w(D2, D0);                                  charge(4);   // ADD.W D2,D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    charge(10); goto loc_04F2BA;                                 // BRA.S loc_04F2BA
loc_04F2D8:
    RTS();                                                       // RTS
}
uint32_t func_04F28C(uint32_t) { return column_vscroll_build(0x04F28C); }
uint32_t func_04F2A4(uint32_t) { return column_vscroll_build(0x04F2A4); }
uint32_t func_04F2A6(uint32_t) { return column_vscroll_build(0x04F2A6); }
uint32_t func_04F2BA(uint32_t) { return column_vscroll_build(0x04F2BA); }
uint32_t func_04F2BC(uint32_t) { return column_vscroll_build(0x04F2BC); }
uint32_t func_04F2BE(uint32_t) { return column_vscroll_build(0x04F2BE); }
uint32_t func_04F2D8(uint32_t) { return column_vscroll_build(0x04F2D8); }
