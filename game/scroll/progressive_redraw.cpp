// Progressive plane redraws: a zone event sets draw_request_a (the first strip's y or x)
// and draw_request_b (strips left minus one) and calls one of these every frame. Each
// step queues the strip at draw_request_a when it lies inside the part of the level the
// name table maps around the plane camera (rows: the camera's rounded y to 240 below;
// columns: its x to 0x1F0 to the right; both ends included, unsigned, wrapped), then
// moves draw_request_a on by a block and counts draw_request_b down. The caller branches
// on the N flag of that last decrement: set when the run is over. The two-strip entries
// take two steps per call unless the first ends the run.
#include "game/scroll/ram.h"
#include "runtime/translated.h"

// Two upward rows per call: D1 = x of the rows, D2 = the plane camera's y.
uint32_t func_04EF56(uint32_t) {
    movem_w_store_predec(0x0006, A7);               charge(16);  // MOVEM.W D1-D2,-(A7)
    JSR(0x04EF5C, func_04EF64, 18);                              // BSR.S $04EF64
    movem_w_load_postinc(0x0006, A7);               charge(20);  // MOVEM.W (A7)+,D1-D2
    charge(10); if (!N()) JMP(0x04EF64);                         // BPL.S $04EF64
    RTS();                                                       // RTS
}

// One row of 32 blocks at y = draw_request_a, x = D1; the run goes upward.
uint32_t func_04EF64(uint32_t) {
    and_w(read16(REDRAW_Y_MASK), D2);               charge(12);  // AND.W ($EEAC).w,D2
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    add_w(240, D3);                                 charge(8);   // ADDI.W #240,D3
    and_w(read16(REDRAW_Y_MASK), D3);               charge(12);  // AND.W ($EEAC).w,D3
    move_w(read16(DRAW_REQUEST_A), D0);             charge(12);  // MOVE.W ($EEC8).w,D0
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (C()) goto advance;                            // BCS.S advance
    cmp_w(D3, D0);                                  charge(4);   // CMP.W D3,D0
    charge(10); if (cc_hi()) goto advance;                       // BHI.S advance
    moveq(32, D6);                                  charge(4);   // MOVEQ #32,D6
    JSR(0x04EF84, func_04EB6C, 18);                              // BSR.W $04EB6C
advance:
    sub_w_m(0x0010, DRAW_REQUEST_A);                charge(20);  // SUBI.W #$10,($EEC8).w
    sub_w_m(1, DRAW_REQUEST_B);                     charge(16);  // SUBQ.W #1,($EECA).w
    RTS();                                                       // RTS
}

// One row of 32 blocks at y = draw_request_a, x = D1; the run goes downward.
uint32_t func_04EF90(uint32_t) {
    and_w(read16(REDRAW_Y_MASK), D2);               charge(12);  // AND.W ($EEAC).w,D2
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    add_w(240, D3);                                 charge(8);   // ADDI.W #240,D3
    and_w(read16(REDRAW_Y_MASK), D3);               charge(12);  // AND.W ($EEAC).w,D3
    move_w(read16(DRAW_REQUEST_A), D0);             charge(12);  // MOVE.W ($EEC8).w,D0
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (C()) goto advance;                            // BCS.S advance
    cmp_w(D3, D0);                                  charge(4);   // CMP.W D3,D0
    charge(10); if (cc_hi()) goto advance;                       // BHI.S advance
    moveq(32, D6);                                  charge(4);   // MOVEQ #32,D6
    JSR(0x04EFB0, func_04EB6C, 18);                              // BSR.W $04EB6C
advance:
    add_w_m(0x0010, DRAW_REQUEST_A);                charge(20);  // ADDI.W #$10,($EEC8).w
    sub_w_m(1, DRAW_REQUEST_B);                     charge(16);  // SUBQ.W #1,($EECA).w
    RTS();                                                       // RTS
}

// Two leftward columns per call: D1 = top y of the columns, D2 = the plane camera's x.
uint32_t func_04EFBC(uint32_t) {
    movem_w_store_predec(0x0006, A7);               charge(16);  // MOVEM.W D1-D2,-(A7)
    JSR(0x04EFC2, func_04EFCA, 18);                              // BSR.S $04EFCA
    movem_w_load_postinc(0x0006, A7);               charge(20);  // MOVEM.W (A7)+,D1-D2
    charge(10); if (!N()) JMP(0x04EFCA);                         // BPL.S $04EFCA
    RTS();                                                       // RTS
}

// One column of 16 blocks at x = draw_request_a, top y = D1; the run goes leftward.
uint32_t func_04EFCA(uint32_t) {
    and_w(0xFFF0, D2);                              charge(8);   // ANDI.W #$FFF0,D2
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    add_w(0x01F0, D3);                              charge(8);   // ADDI.W #$1F0,D3
    and_w(0xFFF0, D3);                              charge(8);   // ANDI.W #$FFF0,D3
    move_w(read16(DRAW_REQUEST_A), D0);             charge(12);  // MOVE.W ($EEC8).w,D0
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (C()) goto advance;                            // BCS.S advance
    cmp_w(D3, D0);                                  charge(4);   // CMP.W D3,D0
    charge(10); if (cc_hi()) goto advance;                       // BHI.S advance
    moveq(16, D6);                                  charge(4);   // MOVEQ #16,D6
    JSR(0x04EFEA, func_04E9AE, 18);                              // BSR.W $04E9AE
advance:
    sub_w_m(0x0010, DRAW_REQUEST_A);                charge(20);  // SUBI.W #$10,($EEC8).w
    sub_w_m(1, DRAW_REQUEST_B);                     charge(16);  // SUBQ.W #1,($EECA).w
    RTS();                                                       // RTS
}

// Two rightward columns per call: D1 = top y of the columns, D2 = the plane camera's x.
uint32_t func_04EFF6(uint32_t) {
    movem_w_store_predec(0x0006, A7);               charge(16);  // MOVEM.W D1-D2,-(A7)
    JSR(0x04EFFC, func_04F004, 18);                              // BSR.S $04F004
    movem_w_load_postinc(0x0006, A7);               charge(20);  // MOVEM.W (A7)+,D1-D2
    charge(10); if (!N()) JMP(0x04F004);                         // BPL.S $04F004
    RTS();                                                       // RTS
}

// One column of 16 blocks at x = draw_request_a, top y = D1; the run goes rightward.
uint32_t func_04F004(uint32_t) {
    and_w(0xFFF0, D2);                              charge(8);   // ANDI.W #$FFF0,D2
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    add_w(0x01F0, D3);                              charge(8);   // ADDI.W #$1F0,D3
    and_w(0xFFF0, D3);                              charge(8);   // ANDI.W #$FFF0,D3
    move_w(read16(DRAW_REQUEST_A), D0);             charge(12);  // MOVE.W ($EEC8).w,D0
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (C()) goto advance;                            // BCS.S advance
    cmp_w(D3, D0);                                  charge(4);   // CMP.W D3,D0
    charge(10); if (cc_hi()) goto advance;                       // BHI.S advance
    moveq(16, D6);                                  charge(4);   // MOVEQ #16,D6
    JSR(0x04F024, func_04E9AE, 18);                              // BSR.W $04E9AE
advance:
    add_w_m(0x0010, DRAW_REQUEST_A);                charge(20);  // ADDI.W #$10,($EEC8).w
    sub_w_m(1, DRAW_REQUEST_B);                     charge(16);  // SUBQ.W #1,($EECA).w
    RTS();                                                       // RTS
}

// Banded upward rows, two per call: D1 = the plane camera's y, A4 = the bands' bottom
// edges (ROM words, compared one by one), A5 = the band positions minus 4. Each row is
// drawn at the x of the first band whose edge lies below it; the advance is the shared
// step at 0x04F066.
static uint32_t banded_row_step(uint32_t entry) {
    switch (entry) {
    case 0x04F030: goto loc_04F030;
    case 0x04F03E: goto loc_04F03E;
    case 0x04F058: goto loc_04F058;
    }
loc_04F030:
    movem_l_store_predec(0x3002, A7);               charge(32);  // MOVEM.L D1/A4-A5,-(A7)
    JSR(0x04F036, func_04F03E, 18);                              // BSR.S $04F03E
    movem_l_load_postinc(0x3002, A7);               charge(36);  // MOVEM.L (A7)+,D1/A4-A5
    charge(10); if (!N()) goto loc_04F03E;                       // BPL.S loc_04F03E
    RTS();                                                       // RTS
loc_04F03E:
    and_w(read16(REDRAW_Y_MASK), D1);               charge(12);  // AND.W ($EEAC).w,D1
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    add_w(240, D2);                                 charge(8);   // ADDI.W #240,D2
    and_w(read16(REDRAW_Y_MASK), D2);               charge(12);  // AND.W ($EEAC).w,D2
    move_w(read16(DRAW_REQUEST_A), D0);             charge(12);  // MOVE.W ($EEC8).w,D0
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(8); if (C()) JMP(0x04F066);                           // BCS.S $04F066
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(10); if (cc_hi()) JMP(0x04F066);                      // BHI.S $04F066
loc_04F058:
    adda_w(4, A5);                                  charge(8);   // ADDQ.W #4,A5
    cmp_w(read16(pi_w(A4)), D0);                    charge(8);   // CMP.W (A4)+,D0
    charge(10); if (!N()) goto loc_04F058;                       // BPL.S loc_04F058
    move_w(read16(A5), D1);                         charge(8);   // MOVE.W (A5),D1
    moveq(32, D6);                                  charge(4);   // MOVEQ #32,D6
    JSR(0x04F066, func_04EB6C, 18);                              // BSR.W $04EB6C
    FALL_THROUGH(0x04F066);
}
uint32_t func_04F030(uint32_t) { return banded_row_step(0x04F030); }
uint32_t func_04F03E(uint32_t) { return banded_row_step(0x04F03E); }
uint32_t func_04F058(uint32_t) { return banded_row_step(0x04F058); }
