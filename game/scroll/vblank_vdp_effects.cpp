// Zone effects that change how the VDP draws the planes, run once per level vertical
// blank: per-column vertical scrolling of both planes (switched on, uploaded every blank,
// switched off), and the window plane over the screen from cell row 5 down, filled row by
// row from plane A, switched on, and later folded back into plane A and switched off. A
// zone's event code starts an effect by writing its state; each handler sets the next.
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Run the handler of the current effect state through the jump table at 0x04E80E.
uint32_t func_04E800(uint32_t) {
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    move_w(read16(VDP_EFFECT_STATE), D0);           charge(12);  // MOVE.W ($EEA6).w,D0
    charge(14); JMP(0x04E80E + sext_w(D0));                      // JMP $04E80E(PC,D0.W)
}

// The jump table, four bytes per state: state 0 returns, every other state branches to
// its handler.
uint32_t func_04E80E(uint32_t) {
    RTS();                                                       // RTS
}

uint32_t func_04E812(uint32_t) {
    charge(10); JMP(0x04E82E);                                   // BRA.W $04E82E
}

uint32_t func_04E816(uint32_t) {
    charge(10); JMP(0x04E838);                                   // BRA.W $04E838
}

uint32_t func_04E81A(uint32_t) {
    charge(10); JMP(0x04E84E);                                   // BRA.W $04E84E
}

uint32_t func_04E81E(uint32_t) {
    charge(10); JMP(0x04E85A);                                   // BRA.W $04E85A
}

uint32_t func_04E822(uint32_t) {
    charge(10); JMP(0x04E8A4);                                   // BRA.W $04E8A4
}

uint32_t func_04E826(uint32_t) {
    charge(10); JMP(0x04E8CC);                                   // BRA.W $04E8CC
}

uint32_t func_04E82A(uint32_t) {
    charge(10); JMP(0x04E8E8);                                   // BRA.W $04E8E8
}

// State 4: vertical scroll per 2-cell column on, then the first upload at once.
uint32_t func_04E82E(uint32_t) {
    move_w_m(0x8B07, A6 + 4);                       charge(16);  // MOVE.W #$8B07,4(A6)
    add_w_m(4, VDP_EFFECT_STATE);                   charge(16);  // ADDQ.W #4,($EEA6).w
    FALL_THROUGH(0x04E838);
}

// State 8: the 20 column values to VSRAM, every vertical blank.
uint32_t func_04E838(uint32_t) {
    movea_l(abs_w(COLUMN_VSCROLL), A0);             charge(8);   // LEA ($EEEA).w,A0
    move_l_m(0x40000010, A6 + 4);                   charge(24);  // MOVE.L #$40000010,4(A6)
    moveq(19, D0);                                  charge(4);   // MOVEQ #19,D0
upload:
    move_l_m(read32(pi_l(A0)), A6);                 charge(20);  // MOVE.L (A0)+,(A6)
    charge(10); if (dbra(D0)) goto upload;                       // DBF D0,upload
    RTS();                                                       // RTS
}

// State 12: full-screen vertical scroll again; the effect ends.
uint32_t func_04E84E(uint32_t) {
    move_w_m(0x8B03, A6 + 4);                       charge(16);  // MOVE.W #$8B03,4(A6)
    clr_w_m(VDP_EFFECT_STATE);                      charge(16);  // CLR.W ($EEA6).w
    RTS();                                                       // RTS
}

// State 16: window row k := plane A row (k + 13) AND 31, turned by 14 cells (cells 50-63
// first); one row per vertical blank from draw_request_b down to row 0. D2 holds the
// plane A row's address for both reads.
uint32_t func_04E85A(uint32_t) {
    movea_l(abs_w(VDP_ROW_BUFFER), A0);             charge(8);   // LEA ($F580).w,A0
    move_w(read16(DRAW_REQUEST_B), D2);             charge(12);  // MOVE.W ($EECA).w,D2
    add_w(13, D2);                                  charge(8);   // ADDI.W #13,D2
    and_w(31, D2);                                  charge(8);   // ANDI.W #31,D2
    lsl_w(7, D2);                                   charge(20);  // LSL.W #7,D2
    add_w(0xC000, D2);                              charge(8);   // ADDI.W #$C000,D2
    move_w(D2, D0);                                 charge(4);   // MOVE.W D2,D0
    add_w(0x0064, D0);                              charge(8);   // ADDI.W #$64,D0
    moveq(6, D1);                                   charge(4);   // MOVEQ #6,D1
    JSR(0x04E87C, func_04E7C2, 18);                              // BSR.W $04E7C2
    move_w(D2, D0);                                 charge(4);   // MOVE.W D2,D0
    moveq(24, D1);                                  charge(4);   // MOVEQ #24,D1
    JSR(0x04E884, func_04E7C2, 18);                              // BSR.W $04E7C2
    movea_l(abs_w(VDP_ROW_BUFFER), A0);             charge(8);   // LEA ($F580).w,A0
    move_w(read16(DRAW_REQUEST_B), D0);             charge(12);  // MOVE.W ($EECA).w,D0
    lsl_w(7, D0);                                   charge(20);  // LSL.W #7,D0
    add_w(0x8000, D0);                              charge(8);   // ADDI.W #$8000,D0
    moveq(31, D1);                                  charge(4);   // MOVEQ #31,D1
    JSR(0x04E898, func_04E7A6, 18);                              // BSR.W $04E7A6
    sub_w_m(1, DRAW_REQUEST_B);                     charge(16);  // SUBQ.W #1,($EECA).w
    charge(10); if (!N()) goto done;                             // BPL.S done
    add_w_m(4, VDP_EFFECT_STATE);                   charge(16);  // ADDQ.W #4,($EEA6).w
done:
    RTS();                                                       // RTS
}

// State 20: clear plane A cell rows 18-23 and show the window from cell row 5 down.
uint32_t func_04E8A4(uint32_t) {
    move_l_m(0x49000003, VDP_CTRL);                 charge(28);  // MOVE.L #$49000003,($C00004).l
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(191, D1);                                charge(8);   // MOVE.W #191,D1
clear:
    move_l_m(D0, A6);                               charge(12);  // MOVE.L D0,(A6)
    charge(10); if (dbra(D1)) goto clear;                        // DBF D1,clear
    move_w_m(0x8320, A6 + 4);                       charge(16);  // MOVE.W #$8320,4(A6)
    move_w_m(0x9285, A6 + 4);                       charge(16);  // MOVE.W #$9285,4(A6)
    clr_w_m(VDP_EFFECT_STATE);                      charge(16);  // CLR.W ($EEA6).w
    RTS();                                                       // RTS
}

// State 24: clear plane A cell rows 12-17.
uint32_t func_04E8CC(uint32_t) {
    move_l_m(0x46000003, VDP_CTRL);                 charge(28);  // MOVE.L #$46000003,($C00004).l
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(191, D1);                                charge(8);   // MOVE.W #191,D1
clear:
    move_l_m(D0, A6);                               charge(12);  // MOVE.L D0,(A6)
    charge(10); if (dbra(D1)) goto clear;                        // DBF D1,clear
    add_w_m(4, VDP_EFFECT_STATE);                   charge(16);  // ADDQ.W #4,($EEA6).w
    RTS();                                                       // RTS
}

// State 28: window row 5, turned back by 14 cells, into plane A cell rows 18-23, one
// row of the buffer per pass; then the window goes off.
static uint32_t window_fold_back(uint32_t entry) {
    switch (entry) {
    case 0x04E8E8: goto loc_04E8E8;
    case 0x04E90C: goto loc_04E90C;
    case 0x04E912: goto loc_04E912;
    }
loc_04E8E8:
    movea_l(abs_w(VDP_ROW_BUFFER), A0);             charge(8);   // LEA ($F580).w,A0
    move_w(0x829C, D0);                             charge(8);   // MOVE.W #$829C,D0
    moveq(24, D1);                                  charge(4);   // MOVEQ #24,D1
    JSR(0x04E8F6, func_04E7C2, 18);                              // BSR.W $04E7C2
    move_w(0x8280, D0);                             charge(8);   // MOVE.W #$8280,D0
    moveq(6, D1);                                   charge(4);   // MOVEQ #6,D1
    JSR(0x04E900, func_04E7C2, 18);                              // BSR.W $04E7C2
    move_l_m(0x49000003, VDP_CTRL);                 charge(28);  // MOVE.L #$49000003,($C00004).l
    moveq(5, D2);                                   charge(4);   // MOVEQ #5,D2
loc_04E90C:
    movea_l(abs_w(VDP_ROW_BUFFER), A0);             charge(8);   // LEA ($F580).w,A0
    moveq(15, D1);                                  charge(4);   // MOVEQ #15,D1
loc_04E912:
    move_l_m(read32(pi_l(A0)), A6);                 charge(20);  // MOVE.L (A0)+,(A6)
    move_l_m(read32(pi_l(A0)), A6);                 charge(20);  // MOVE.L (A0)+,(A6)
    charge(10); if (dbra(D1)) goto loc_04E912;                   // DBF D1,loc_04E912
    charge(10); if (dbra(D2)) goto loc_04E90C;                   // DBF D2,loc_04E90C
    move_w_m(0x9200, A6 + 4);                       charge(16);  // MOVE.W #$9200,4(A6)
    clr_w_m(VDP_EFFECT_STATE);                      charge(16);  // CLR.W ($EEA6).w
    RTS();                                                       // RTS
}
uint32_t func_04E8E8(uint32_t) { return window_fold_back(0x04E8E8); }
uint32_t func_04E90C(uint32_t) { return window_fold_back(0x04E90C); }
uint32_t func_04E912(uint32_t) { return window_fold_back(0x04E912); }
