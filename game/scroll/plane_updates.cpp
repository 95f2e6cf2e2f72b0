// Per-frame plane updates: after a zone's frame routine has moved a plane's camera, these
// queue the strips the move exposed. A plain plane redraws columns for its x and rows for
// its y. A plane of horizontal bands (parallax rows, each band at its own x, one y for
// all) redraws the rows entering at the top and bottom edges from the edge bands' x, then
// each visible band's columns from the band's own x; a plane of vertical bands is the
// same with the axes exchanged. Band tables: A4 = band extents (ROM), A5 = band positions
// (4 bytes per band: position, rounded copy), D5 = band count, D6 = edge strip length.
#include "game/scroll/ram.h"
#include "runtime/translated.h"

// Plane A as one layer: columns for plane_a_x, rows for plane_a_y.
uint32_t func_04ED90(uint32_t) {
    movea_l(abs_w(PLANE_A_X), A6);                  charge(8);   // LEA ($EE80).w,A6
    movea_l(abs_w(PLANE_A_X_REDRAW), A5);           charge(8);   // LEA ($EE88).w,A5
    move_w(read16(PLANE_A_Y), D1);                  charge(12);  // MOVE.W ($EE84).w,D1
    moveq(15, D6);                                  charge(4);   // MOVEQ #15,D6
    JSR(0x04EDA2, func_04E92A, 18);                              // BSR.W $04E92A
    movea_l(abs_w(PLANE_A_Y), A6);                  charge(8);   // LEA ($EE84).w,A6
    movea_l(abs_w(PLANE_A_Y_REDRAW), A5);           charge(8);   // LEA ($EE8A).w,A5
    move_w(read16(PLANE_A_X), D1);                  charge(12);  // MOVE.W ($EE80).w,D1
    moveq(21, D6);                                  charge(4);   // MOVEQ #21,D6
    charge(10); JMP(0x04EAD8);                                   // BRA.W $04EAD8
}

// Plane B as one layer: columns for plane_b_x, rows for plane_b_y.
uint32_t func_04EDB4(uint32_t) {
    movea_l(abs_w(PLANE_B_X), A6);                  charge(8);   // LEA ($EE8C).w,A6
    movea_l(abs_w(PLANE_B_X_REDRAW), A5);           charge(8);   // LEA ($EE94).w,A5
    move_w(read16(PLANE_B_Y), D1);                  charge(12);  // MOVE.W ($EE90).w,D1
    moveq(15, D6);                                  charge(4);   // MOVEQ #15,D6
    JSR(0x04EDC6, func_04E92A, 18);                              // BSR.W $04E92A
    movea_l(abs_w(PLANE_B_Y), A6);                  charge(8);   // LEA ($EE90).w,A6
    movea_l(abs_w(PLANE_B_Y_REDRAW), A5);           charge(8);   // LEA ($EE96).w,A5
    move_w(read16(PLANE_B_X), D1);                  charge(12);  // MOVE.W ($EE8C).w,D1
    moveq(21, D6);                                  charge(4);   // MOVEQ #21,D6
    charge(10); JMP(0x04EAD8);                                   // BRA.W $04EAD8
}

// Plane A in horizontal bands.
uint32_t func_04EDD8(uint32_t) {
    movem_l_store_predec(0x3020, A7);               charge(32);  // MOVEM.L D5/A4-A5,-(A7)
    movea_l(abs_w(PLANE_A_Y), A6);                  charge(8);   // LEA ($EE84).w,A6
    JSR(0x04EDE4, func_04EE84, 18);                              // BSR.W $04EE84
    movea_l(abs_w(PLANE_A_Y_REDRAW), A5);           charge(8);   // LEA ($EE8A).w,A5
    JSR(0x04EDEC, func_04EB22, 18);                              // BSR.W $04EB22
    movem_l_load_postinc(0x5020, A7);               charge(36);  // MOVEM.L (A7)+,D5/A4/A6
    move_w(read16(PLANE_A_Y_REDRAW), D6);           charge(12);  // MOVE.W ($EE8A).w,D6
    charge(10); JMP(0x04EE20);                                   // BRA.S $04EE20
}

// Plane B in horizontal bands; a plane y above the level's top starts the band walk from
// that y rounded down instead of from the wrapped copy.
uint32_t func_04EDF6(uint32_t) {
    movem_l_store_predec(0x3020, A7);               charge(32);  // MOVEM.L D5/A4-A5,-(A7)
    movea_l(abs_w(PLANE_B_Y), A6);                  charge(8);   // LEA ($EE90).w,A6
    JSR(0x04EE02, func_04EE84, 18);                              // BSR.W $04EE84
    movea_l(abs_w(PLANE_B_Y_REDRAW), A5);           charge(8);   // LEA ($EE96).w,A5
    JSR(0x04EE0A, func_04EB22, 18);                              // BSR.W $04EB22
    movem_l_load_postinc(0x5020, A7);               charge(36);  // MOVEM.L (A7)+,D5/A4/A6
    move_w(read16(PLANE_B_Y_REDRAW), D6);           charge(12);  // MOVE.W ($EE96).w,D6
    tst_w(read16(PLANE_B_Y));                       charge(12);  // TST.W ($EE90).w
    charge(10); if (!N()) JMP(0x04EE20);                         // BPL.S $04EE20
    move_w(read16(PLANE_B_Y), D6);                  charge(12);  // MOVE.W ($EE90).w,D6
    and_w(0xFFF0, D6);                              charge(8);   // ANDI.W #$FFF0,D6
    FALL_THROUGH(0x04EE20);
}

// Band walk for horizontal bands: A6 = band positions, D6 = the screen's top y in the
// plane, rounded. Bands above and below the screen only get their copies rounded; each
// visible band redraws its columns over the rows it covers on screen (15 block rows in
// all). Ends with A6 past the last entry, D4 = D5 = 0.
uint32_t func_04EE20(uint32_t) {
    move_w(D6, D1);                                 charge(4);   // MOVE.W D6,D1
above:
    sub_w(read16(pi_w(A4)), D6);                    charge(8);   // SUB.W (A4)+,D6
    charge(8); if (N()) goto first_visible;                      // BMI.S first_visible
    move_w(read16(pi_w(A6)), D0);                   charge(8);   // MOVE.W (A6)+,D0
    and_w(0xFFF0, D0);                              charge(8);   // ANDI.W #$FFF0,D0
    move_w_m(D0, pi_w(A6));                         charge(8);   // MOVE.W D0,(A6)+
    sub_w(1, D5);                                   charge(4);   // SUBQ.W #1,D5
    charge(10); goto above;                                      // BRA.S above
first_visible:
    neg_w(D6);                                      charge(4);   // NEG.W D6
    lsr_w(4, D6);                                   charge(14);  // LSR.W #4,D6
    moveq(15, D4);                                  charge(4);   // MOVEQ #15,D4
    sub_w(D6, D4);                                  charge(4);   // SUB.W D6,D4
    charge(10); if (!C()) goto visible;                          // BCC.S visible
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    moveq(15, D6);                                  charge(4);   // MOVEQ #15,D6
visible:
    movem_w_store_predec(0x0072, A7);               charge(24);  // MOVEM.W D1/D4-D6,-(A7)
    movem_l_store_predec(0x5000, A7);               charge(24);  // MOVEM.L A4/A6,-(A7)
    movea_l(A6 + 2, A5);                            charge(8);   // LEA 2(A6),A5
    JSR(0x04EE50, func_04E92A, 18);                              // BSR.W $04E92A
    movem_l_load_postinc(0x5000, A7);               charge(28);  // MOVEM.L (A7)+,A4/A6
    movem_w_load_postinc(0x0072, A7);               charge(28);  // MOVEM.W (A7)+,D1/D4-D6
    adda_w(4, A6);                                  charge(8);   // ADDQ.W #4,A6
    tst_w(D4);                                      charge(4);   // TST.W D4
    charge(8); if (Z()) goto below;                              // BEQ.S below
    lsl_w(4, D6);                                   charge(14);  // LSL.W #4,D6
    add_w(D6, D1);                                  charge(4);   // ADD.W D6,D1
    sub_w(1, D5);                                   charge(4);   // SUBQ.W #1,D5
    move_w(read16(pi_w(A4)), D6);                   charge(8);   // MOVE.W (A4)+,D6
    lsr_w(4, D6);                                   charge(14);  // LSR.W #4,D6
    move_w(D4, D0);                                 charge(4);   // MOVE.W D4,D0
    sub_w(D6, D4);                                  charge(4);   // SUB.W D6,D4
    charge(10); if (!N()) goto visible;                          // BPL.S visible
    move_w(D0, D6);                                 charge(4);   // MOVE.W D0,D6
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    charge(10); goto visible;                                    // BRA.S visible
below:
    sub_w(1, D5);                                   charge(4);   // SUBQ.W #1,D5
    charge(8); if (Z()) goto done;                               // BEQ.S done
    move_w(read16(pi_w(A6)), D0);                   charge(8);   // MOVE.W (A6)+,D0
    and_w(0xFFF0, D0);                              charge(8);   // ANDI.W #$FFF0,D0
    move_w_m(D0, pi_w(A6));                         charge(8);   // MOVE.W D0,(A6)+
    charge(10); goto below;                                      // BRA.S below
done:
    RTS();                                                       // RTS
}

// Edge bands of a horizontal-band plane: A6 = the plane's y, A4 = band heights, A5 = band
// positions. D1.w := the x of the band at the screen's top line, D1's high word := the x
// of the band at the first line below the screen (224 further down).
static uint32_t row_edge_bands(uint32_t entry) {
    switch (entry) {
    case 0x04EE84: goto loc_04EE84;
    case 0x04EE8E: goto loc_04EE8E;
    }
loc_04EE84:
    move_w(read16(pi_w(A4)), D2);                   charge(8);   // MOVE.W (A4)+,D2
    move_w(read16(A6), D0);                         charge(8);   // MOVE.W (A6),D0
    JSR(0x04EE8A, func_04EE8E, 18);                              // BSR.S $04EE8E
    add_w(224, D0);                                 charge(8);   // ADDI.W #224,D0
loc_04EE8E:
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (N()) goto found;                              // BMI.S found
    add_w(read16(pi_w(A4)), D2);                    charge(8);   // ADD.W (A4)+,D2
    adda_w(4, A5);                                  charge(8);   // ADDQ.W #4,A5
    charge(10); goto loc_04EE8E;                                 // BRA.S loc_04EE8E
found:
    move_w(read16(A5), D1);                         charge(8);   // MOVE.W (A5),D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    RTS();                                                       // RTS
}
uint32_t func_04EE84(uint32_t) { return row_edge_bands(0x04EE84); }
uint32_t func_04EE8E(uint32_t) { return row_edge_bands(0x04EE8E); }

// Plane A in vertical bands.
uint32_t func_04EE9E(uint32_t) {
    movem_l_store_predec(0x3020, A7);               charge(32);  // MOVEM.L D5/A4-A5,-(A7)
    movea_l(abs_w(PLANE_A_X), A6);                  charge(8);   // LEA ($EE80).w,A6
    JSR(0x04EEAA, func_04EF3C, 18);                              // BSR.W $04EF3C
    movea_l(abs_w(PLANE_A_X_REDRAW), A5);           charge(8);   // LEA ($EE88).w,A5
    JSR(0x04EEB2, func_04E96C, 18);                              // BSR.W $04E96C
    movem_l_load_postinc(0x5020, A7);               charge(36);  // MOVEM.L (A7)+,D5/A4/A6
    move_w(read16(PLANE_A_X_REDRAW), D6);           charge(12);  // MOVE.W ($EE88).w,D6
    charge(10); JMP(0x04EED8);                                   // BRA.S $04EED8
}

// Plane B in vertical bands.
uint32_t func_04EEBC(uint32_t) {
    movem_l_store_predec(0x3020, A7);               charge(32);  // MOVEM.L D5/A4-A5,-(A7)
    movea_l(abs_w(PLANE_B_X), A6);                  charge(8);   // LEA ($EE8C).w,A6
    JSR(0x04EEC8, func_04EF3C, 18);                              // BSR.W $04EF3C
    movea_l(abs_w(PLANE_B_X_REDRAW), A5);           charge(8);   // LEA ($EE94).w,A5
    JSR(0x04EED0, func_04E96C, 18);                              // BSR.W $04E96C
    movem_l_load_postinc(0x5020, A7);               charge(36);  // MOVEM.L (A7)+,D5/A4/A6
    move_w(read16(PLANE_B_X_REDRAW), D6);           charge(12);  // MOVE.W ($EE94).w,D6
    FALL_THROUGH(0x04EED8);
}

// Band walk for vertical bands: A6 = band positions, D6 = the screen's left x in the
// plane, rounded. As the horizontal walk with unsigned tests, 21 block columns, copies
// masked with redraw_y_mask and row redraws for the visible bands.
uint32_t func_04EED8(uint32_t) {
    move_w(D6, D1);                                 charge(4);   // MOVE.W D6,D1
left_of_screen:
    sub_w(read16(pi_w(A4)), D6);                    charge(8);   // SUB.W (A4)+,D6
    charge(8); if (C()) goto first_visible;                      // BCS.S first_visible
    move_w(read16(pi_w(A6)), D0);                   charge(8);   // MOVE.W (A6)+,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    move_w_m(D0, pi_w(A6));                         charge(8);   // MOVE.W D0,(A6)+
    sub_w(1, D5);                                   charge(4);   // SUBQ.W #1,D5
    charge(10); goto left_of_screen;                             // BRA.S left_of_screen
first_visible:
    neg_w(D6);                                      charge(4);   // NEG.W D6
    lsr_w(4, D6);                                   charge(14);  // LSR.W #4,D6
    moveq(21, D4);                                  charge(4);   // MOVEQ #21,D4
    sub_w(D6, D4);                                  charge(4);   // SUB.W D6,D4
    charge(10); if (!C()) goto visible;                          // BCC.S visible
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    moveq(21, D6);                                  charge(4);   // MOVEQ #21,D6
visible:
    movem_w_store_predec(0x0072, A7);               charge(24);  // MOVEM.W D1/D4-D6,-(A7)
    movem_l_store_predec(0x5000, A7);               charge(24);  // MOVEM.L A4/A6,-(A7)
    movea_l(A6 + 2, A5);                            charge(8);   // LEA 2(A6),A5
    JSR(0x04EF08, func_04EAD8, 18);                              // BSR.W $04EAD8
    movem_l_load_postinc(0x5000, A7);               charge(28);  // MOVEM.L (A7)+,A4/A6
    movem_w_load_postinc(0x0072, A7);               charge(28);  // MOVEM.W (A7)+,D1/D4-D6
    adda_w(4, A6);                                  charge(8);   // ADDQ.W #4,A6
    tst_w(D4);                                      charge(4);   // TST.W D4
    charge(8); if (Z()) goto right_of_screen;                    // BEQ.S right_of_screen
    lsl_w(4, D6);                                   charge(14);  // LSL.W #4,D6
    add_w(D6, D1);                                  charge(4);   // ADD.W D6,D1
    sub_w(1, D5);                                   charge(4);   // SUBQ.W #1,D5
    move_w(read16(pi_w(A4)), D6);                   charge(8);   // MOVE.W (A4)+,D6
    lsr_w(4, D6);                                   charge(14);  // LSR.W #4,D6
    move_w(D4, D0);                                 charge(4);   // MOVE.W D4,D0
    sub_w(D6, D4);                                  charge(4);   // SUB.W D6,D4
    charge(10); if (!C()) goto visible;                          // BCC.S visible
    move_w(D0, D6);                                 charge(4);   // MOVE.W D0,D6
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    charge(10); goto visible;                                    // BRA.S visible
right_of_screen:
    sub_w(1, D5);                                   charge(4);   // SUBQ.W #1,D5
    charge(8); if (Z()) goto done;                               // BEQ.S done
    move_w(read16(pi_w(A6)), D0);                   charge(8);   // MOVE.W (A6)+,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    move_w_m(D0, pi_w(A6));                         charge(8);   // MOVE.W D0,(A6)+
    charge(10); goto right_of_screen;                            // BRA.S right_of_screen
done:
    RTS();                                                       // RTS
}

// Edge bands of a vertical-band plane: A6 = the plane's x, A4 = band widths, A5 = band
// positions; unsigned search. D1.w := the y of the band at the screen's left column, D1's
// high word := the y of the band just right of the screen (320 further right).
static uint32_t column_edge_bands(uint32_t entry) {
    switch (entry) {
    case 0x04EF3C: goto loc_04EF3C;
    case 0x04EF46: goto loc_04EF46;
    }
loc_04EF3C:
    move_w(read16(pi_w(A4)), D2);                   charge(8);   // MOVE.W (A4)+,D2
    move_w(read16(A6), D0);                         charge(8);   // MOVE.W (A6),D0
    JSR(0x04EF42, func_04EF46, 18);                              // BSR.S $04EF46
    add_w(0x0140, D0);                              charge(8);   // ADDI.W #$140,D0
loc_04EF46:
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (C()) goto found;                              // BCS.S found
    add_w(read16(pi_w(A4)), D2);                    charge(8);   // ADD.W (A4)+,D2
    adda_w(4, A5);                                  charge(8);   // ADDQ.W #4,A5
    charge(10); goto loc_04EF46;                                 // BRA.S loc_04EF46
found:
    move_w(read16(A5), D1);                         charge(8);   // MOVE.W (A5),D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    RTS();                                                       // RTS
}
uint32_t func_04EF3C(uint32_t) { return column_edge_bands(0x04EF3C); }
uint32_t func_04EF46(uint32_t) { return column_edge_bands(0x04EF46); }
