// Zone 10 act 1 collapsing foreground columns: at the act's ending the final area's
// foreground breaks into ten 32-pixel columns (x $19A0-$1ADF) that wait, fall with growing
// speed and stop at plane A y $580. The column step publishes each column's y for the
// banded redraw and the column scroll, carries the object riding the columns, and gives
// the signal once all ten have stopped.
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Column step: A5 walks the band y pairs (speed at +$80, offset at +$C0), A6 the timers
// (the scroll copy at -$20); D1 counts the columns not stopped. Ends in the near-layer
// step. 0x05751C is one column, 0x057526 a falling column, 0x057536 its y and clamp,
// 0x05754C the store, the next column and the rider.
static uint32_t column_step(uint32_t entry) {
    switch (entry) {
    case 0x05751C: goto loc_05751C;
    case 0x057526: goto loc_057526;
    case 0x057536: goto loc_057536;
    case 0x05754C: goto loc_05754C;
    }
loc_05750C:
    movea_l(abs_w(0xA880), A5);                     charge(8);   // LEA ($A880).w,A5
    movea_l(abs_w(0xA8E0), A6);                     charge(8);   // LEA ($A8E0).w,A6
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    moveq(10, D1);                                  charge(4);   // MOVEQ #10,D1
    moveq(9, D2);                                   charge(4);   // MOVEQ #9,D2
loc_05751C:
    tst_w(read16(A6));                              charge(8);   // TST.W (A6)
    charge(8); if (Z()) goto loc_057526;                         // BEQ.S loc_057526
    charge(8); if (N()) goto loc_057536;                         // BMI.S loc_057536
    sub_w_m(1, A6);                                 charge(12);  // SUBQ.W #1,(A6)
    charge(10); goto loc_057536;                                 // BRA.S loc_057536
loc_057526:
    move_l(read32(A5 + 0x80), D3);                  charge(16);  // MOVE.L $80(A5),D3
    add_l_m(0x800, A5 + 0x80);                      charge(32);  // ADDI.L #$800,$80(A5)
    sub_l_m(D3, A5 + 0xC0);                         charge(24);  // SUB.L D3,$C0(A5)
loc_057536:
    move_w(read16(A5 + 0xC0), D3);                  charge(12);  // MOVE.W $C0(A5),D3
    add_w(D0, D3);                                  charge(4);   // ADD.W D0,D3
    cmp_w(0x580, D3);                               charge(8);   // CMPI.W #$580,D3
    charge(10); if (!C()) goto loc_05754C;                       // BCC.S loc_05754C
    clr_l_m(A5 + 0x80);                             charge(24);  // CLR.L $80(A5)
    move_w(0x580, D3);                              charge(8);   // MOVE.W #$580,D3
    sub_w(1, D1);                                   charge(4);   // SUBQ.W #1,D1
loc_05754C:
    move_w_m(D3, A5);                               charge(8);   // MOVE.W D3,(A5)
    move_w_m(D3, A6 - 0x20);                        charge(12);  // MOVE.W D3,-$20(A6)
    adda_w(4, A5);                                  charge(8);   // ADDQ.W #4,A5
    adda_w(2, A6);                                  charge(8);   // ADDQ.W #2,A6
    charge(10); if (dbra(D2)) goto loc_05751C;                   // DBF D2,loc_05751C
    // The rider stands on its column: y := $660 - the column's offset (4 x column number
    // from its x, not limited to the ten columns).
    movea_w(read16(EVENT_OBJECT_SLOT), A1);         charge(12);  // MOVEA.W ($FAA4).w,A1
    move_w(read16(A1 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A1),D3
    sub_w(0x19A0, D3);                              charge(8);   // SUBI.W #$19A0,D3
    lsr_w(3, D3);                                   charge(12);  // LSR.W #3,D3
    and_w(0xFFFC, D3);                              charge(8);   // ANDI.W #$FFFC,D3
    movea_l(abs_w(0xA940), A6);                     charge(8);   // LEA ($A940).w,A6
    move_w(0x660, D2);                              charge(8);   // MOVE.W #$660,D2
    sub_w(read16(A6 + sext_w(D3)), D2);             charge(14);  // SUB.W 0(A6,D3.W),D2
    move_w_m(D2, A1 + OBJ_Y);                       charge(12);  // MOVE.W D2,$14(A1)
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!Z()) JMP(0x05758A);                         // BNE.S $05758A
    scc_m(true, EVENT_TRIGGER_A + 1);               charge(16);  // ST ($EEC5).w
    move_l_m(0x01ABB6, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$01ABB6,(A1)
    FALL_THROUGH(0x05758A);
}
uint32_t func_05750C(uint32_t) { return column_step(0x05750C); }
uint32_t func_05751C(uint32_t) { return column_step(0x05751C); }
uint32_t func_057526(uint32_t) { return column_step(0x057526); }
uint32_t func_057536(uint32_t) { return column_step(0x057536); }
uint32_t func_05754C(uint32_t) { return column_step(0x05754C); }
