// Column and row redraw on plane movement: a plane coordinate (A6), rounded to whole
// blocks, is compared with the rounded copy that says what the name table holds (A5);
// the copy is rewritten, and the one or two strips that the move exposed are queued
// (columns for horizontal moves, rows for vertical ones). The direction is the sign of
// the difference's low byte; a move whose difference AND 0x30 is 16 owes one strip,
// every other move two. D6 = strip length in blocks; A0, A2, A3, D7 as the strip drawers
// take them. The banded variants carry two positions in D1 and use the high one for
// strips entering at the right or bottom edge.
#include "game/scroll/ram.h"
#include "runtime/translated.h"

// Column redraw: D1 = top y of the columns.
static uint32_t column_redraw(uint32_t entry) {
    switch (entry) {
    case 0x04E92A: goto loc_04E92A;
    case 0x04E948: goto loc_04E948;
    }
loc_04E92A:
    move_w(read16(A6), D0);                         charge(8);   // MOVE.W (A6),D0
    and_w(0xFFF0, D0);                              charge(8);   // ANDI.W #$FFF0,D0
    move_w(read16(A5), D2);                         charge(8);   // MOVE.W (A5),D2
    move_w_m(D0, A5);                               charge(8);   // MOVE.W D0,(A5)
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    charge(8); if (Z()) goto done;                               // BEQ.S done
    btst_l(7, D2);                                  charge(10);  // BTST #7,D2
    charge(8); if (Z()) goto loc_04E948;                         // BEQ.S loc_04E948
    // Moved right: the column entering at the right edge of the old position.
    neg_w(D2);                                      charge(4);   // NEG.W D2
    move_w(D3, D0);                                 charge(4);   // MOVE.W D3,D0
    add_w(0x0150, D0);                              charge(8);   // ADDI.W #$150,D0
loc_04E948:
    and_w(0x0030, D2);                              charge(8);   // ANDI.W #$30,D2
    cmp_w(0x0010, D2);                              charge(8);   // CMPI.W #$10,D2
    scc_m(cc_ne(), REDRAW_SECOND_STRIP);            charge(16);  // SNE ($EEA4).w
    movem_w_store_predec(0x0042, A7);               charge(16);  // MOVEM.W D1/D6,-(A7)
    JSR(0x04E95A, func_04E9AE, 18);                              // BSR.S $04E9AE
    movem_w_load_postinc(0x0042, A7);               charge(20);  // MOVEM.W (A7)+,D1/D6
    tst_b(read8(REDRAW_SECOND_STRIP));              charge(12);  // TST.B ($EEA4).w
    charge(10); if (!Z()) goto second;                           // BNE.S second
done:
    RTS();                                                       // RTS
second:
    add_w(0x0010, D0);                              charge(8);   // ADDI.W #$10,D0
    charge(10); JMP(0x04E9AE);                                   // BRA.S $04E9AE
}
uint32_t func_04E92A(uint32_t) { return column_redraw(0x04E92A); }
uint32_t func_04E948(uint32_t) { return column_redraw(0x04E948); }

// Banded column redraw: D1.w = top y for a column entering at the left edge, the high
// word for one entering at the right edge.
static uint32_t banded_column_redraw(uint32_t entry) {
    switch (entry) {
    case 0x04E96C: goto loc_04E96C;
    case 0x04E98C: goto loc_04E98C;
    }
loc_04E96C:
    move_w(read16(A6), D0);                         charge(8);   // MOVE.W (A6),D0
    and_w(0xFFF0, D0);                              charge(8);   // ANDI.W #$FFF0,D0
    move_w(read16(A5), D2);                         charge(8);   // MOVE.W (A5),D2
    move_w_m(D0, A5);                               charge(8);   // MOVE.W D0,(A5)
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    charge(8); if (Z()) goto done;                               // BEQ.S done
    btst_l(7, D2);                                  charge(10);  // BTST #7,D2
    charge(8); if (Z()) goto loc_04E98C;                         // BEQ.S loc_04E98C
    neg_w(D2);                                      charge(4);   // NEG.W D2
    move_w(D3, D0);                                 charge(4);   // MOVE.W D3,D0
    add_w(0x0150, D0);                              charge(8);   // ADDI.W #$150,D0
    swap_words(D1);                                 charge(4);   // SWAP D1
loc_04E98C:
    and_w(0x0030, D2);                              charge(8);   // ANDI.W #$30,D2
    cmp_w(0x0010, D2);                              charge(8);   // CMPI.W #$10,D2
    scc_m(cc_ne(), REDRAW_SECOND_STRIP);            charge(16);  // SNE ($EEA4).w
    movem_w_store_predec(0x0042, A7);               charge(16);  // MOVEM.W D1/D6,-(A7)
    JSR(0x04E99E, func_04E9AE, 18);                              // BSR.S $04E9AE
    movem_w_load_postinc(0x0042, A7);               charge(20);  // MOVEM.W (A7)+,D1/D6
    tst_b(read8(REDRAW_SECOND_STRIP));              charge(12);  // TST.B ($EEA4).w
    charge(10); if (!Z()) goto second;                           // BNE.S second
done:
    RTS();                                                       // RTS
second:
    add_w(0x0010, D0);                              charge(8);   // ADDI.W #$10,D0
    FALL_THROUGH(0x04E9AE);
}
uint32_t func_04E96C(uint32_t) { return banded_column_redraw(0x04E96C); }
uint32_t func_04E98C(uint32_t) { return banded_column_redraw(0x04E98C); }

// Row redraw: D1 = left x of the rows; y rounds and wraps with redraw_y_mask.
static uint32_t row_redraw(uint32_t entry) {
    switch (entry) {
    case 0x04EAD8: goto loc_04EAD8;
    case 0x04EAFA: goto loc_04EAFA;
    }
loc_04EAD8:
    move_w(read16(A6), D0);                         charge(8);   // MOVE.W (A6),D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    move_w(read16(A5), D2);                         charge(8);   // MOVE.W (A5),D2
    move_w_m(D0, A5);                               charge(8);   // MOVE.W D0,(A5)
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    charge(8); if (Z()) goto done;                               // BEQ.S done
    btst_l(7, D2);                                  charge(10);  // BTST #7,D2
    charge(8); if (Z()) goto loc_04EAFA;                         // BEQ.S loc_04EAFA
    // Moved down: the row entering at the bottom edge of the old position.
    neg_w(D2);                                      charge(4);   // NEG.W D2
    move_w(D3, D0);                                 charge(4);   // MOVE.W D3,D0
    add_w(240, D0);                                 charge(8);   // ADDI.W #240,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
loc_04EAFA:
    and_w(0x0030, D2);                              charge(8);   // ANDI.W #$30,D2
    cmp_w(0x0010, D2);                              charge(8);   // CMPI.W #$10,D2
    scc_m(cc_ne(), REDRAW_SECOND_STRIP);            charge(16);  // SNE ($EEA4).w
    movem_w_store_predec(0x0042, A7);               charge(16);  // MOVEM.W D1/D6,-(A7)
    JSR(0x04EB0C, func_04EB6C, 18);                              // BSR.S $04EB6C
    movem_w_load_postinc(0x0042, A7);               charge(20);  // MOVEM.W (A7)+,D1/D6
    tst_b(read8(REDRAW_SECOND_STRIP));              charge(12);  // TST.B ($EEA4).w
    charge(10); if (!Z()) goto second;                           // BNE.S second
done:
    RTS();                                                       // RTS
second:
    add_w(0x0010, D0);                              charge(8);   // ADDI.W #$10,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    charge(10); JMP(0x04EB6C);                                   // BRA.S $04EB6C
}
uint32_t func_04EAD8(uint32_t) { return row_redraw(0x04EAD8); }
uint32_t func_04EAFA(uint32_t) { return row_redraw(0x04EAFA); }

// Banded row redraw: D1.w = left x for a row entering at the top edge, the high word for
// one entering at the bottom edge.
static uint32_t banded_row_redraw(uint32_t entry) {
    switch (entry) {
    case 0x04EB22: goto loc_04EB22;
    case 0x04EB46: goto loc_04EB46;
    }
loc_04EB22:
    move_w(read16(A6), D0);                         charge(8);   // MOVE.W (A6),D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    move_w(read16(A5), D2);                         charge(8);   // MOVE.W (A5),D2
    move_w_m(D0, A5);                               charge(8);   // MOVE.W D0,(A5)
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    charge(8); if (Z()) goto done;                               // BEQ.S done
    btst_l(7, D2);                                  charge(10);  // BTST #7,D2
    charge(8); if (Z()) goto loc_04EB46;                         // BEQ.S loc_04EB46
    neg_w(D2);                                      charge(4);   // NEG.W D2
    move_w(D3, D0);                                 charge(4);   // MOVE.W D3,D0
    add_w(240, D0);                                 charge(8);   // ADDI.W #240,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    swap_words(D1);                                 charge(4);   // SWAP D1
loc_04EB46:
    and_w(0x0030, D2);                              charge(8);   // ANDI.W #$30,D2
    cmp_w(0x0010, D2);                              charge(8);   // CMPI.W #$10,D2
    scc_m(cc_ne(), REDRAW_SECOND_STRIP);            charge(16);  // SNE ($EEA4).w
    movem_w_store_predec(0x0042, A7);               charge(16);  // MOVEM.W D1/D6,-(A7)
    JSR(0x04EB58, func_04EB6C, 18);                              // BSR.S $04EB6C
    movem_w_load_postinc(0x0042, A7);               charge(20);  // MOVEM.W (A7)+,D1/D6
    tst_b(read8(REDRAW_SECOND_STRIP));              charge(12);  // TST.B ($EEA4).w
    charge(10); if (!Z()) goto second;                           // BNE.S second
done:
    RTS();                                                       // RTS
second:
    add_w(0x0010, D0);                              charge(8);   // ADDI.W #$10,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    FALL_THROUGH(0x04EB6C);
}
uint32_t func_04EB22(uint32_t) { return banded_row_redraw(0x04EB22); }
uint32_t func_04EB46(uint32_t) { return banded_row_redraw(0x04EB46); }
