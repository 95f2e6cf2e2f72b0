// Homing and approach: steering steps that enemies and boss parts take once per frame to
// turn and accelerate toward a character or toward a point near another object (A1).
// They change only the velocity words and the x-flip bit; moving is left to the caller.
//
// The limited step: with D0 = the limit L and D2 = -L, the velocity plus the step is
// stored only when it lies within -L..+L (signed); otherwise the old velocity stays, so a
// velocity outside the limit keeps its value until a step brings it back inside.
// Positions are compared unsigned.
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Face the lead character and set the x velocity toward it: D4 is the speed toward the
// left (negative); a character to the right negates it and x-flips the object. D0-D3 stay
// as the relative-position query left them. Piece: 0x085430 the store.
static uint32_t face_and_move_to_player(uint32_t entry) {
    switch (entry) {
    case 0x085430: goto loc_085430;
    }
loc_085416:
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    BSR(0x08541E, func_084B9C, 18);                              // BSR.W $084B9C
    bclr_m(0, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCLR #0,4(A0)
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (Z()) goto loc_085430;                         // BEQ.S loc_085430
    neg_w(D4);                                      charge(4);   // NEG.W D4
    bset_m(0, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BSET #0,4(A0)
loc_085430:
    move_w_m(D4, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D4,$18(A0)
    RTS();                                                       // RTS
}
uint32_t func_085416(uint32_t) { return face_and_move_to_player(0x085416); }
uint32_t func_085430(uint32_t) { return face_and_move_to_player(0x085430); }

// Home in on A1 in x and y with limit D0 and step D1 (the y step in D3); an axis whose
// coordinates are equal takes no step, and exactly on A1 both velocities are cleared.
// D5.b = 0xFF when the x coordinates were equal. Pieces: 0x08544C the x step, 0x08545E
// the y test, 0x08546C the y step, 0x08547E the return, 0x085480 the equal-y case.
static uint32_t home_in(uint32_t entry) {
    switch (entry) {
    case 0x08544C: goto loc_08544C;
    case 0x08545E: goto loc_08545E;
    case 0x08546C: goto loc_08546C;
    case 0x08547E: goto loc_08547E;
    case 0x085480: goto loc_085480;
    }
loc_085436:
    move_w(D0, D2);                                 charge(4);   // MOVE.W D0,D2
    neg_w(D2);                                      charge(4);   // NEG.W D2
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    move_w(read16(A0 + OBJ_X), D4);                 charge(12);  // MOVE.W $10(A0),D4
    cmp_w(read16(A1 + OBJ_X), D4);                  charge(12);  // CMP.W $10(A1),D4
    scc(cc_eq(), D5);                               charge(4);   // SEQ D5
    charge(8); if (Z()) goto loc_08545E;                         // BEQ.S loc_08545E
    charge(8); if (C()) goto loc_08544C;                         // BCS.S loc_08544C
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_08544C:
    move_w(read16(A0 + OBJ_XVEL), D4);              charge(12);  // MOVE.W $18(A0),D4
    add_w(D1, D4);                                  charge(4);   // ADD.W D1,D4
    cmp_w(D2, D4);                                  charge(4);   // CMP.W D2,D4
    charge(8); if (cc_lt()) goto loc_08545E;                     // BLT.S loc_08545E
    cmp_w(D0, D4);                                  charge(4);   // CMP.W D0,D4
    charge(10); if (cc_gt()) goto loc_08545E;                    // BGT.S loc_08545E
    move_w_m(D4, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D4,$18(A0)
loc_08545E:
    move_w(read16(A0 + OBJ_Y), D4);                 charge(12);  // MOVE.W $14(A0),D4
    cmp_w(read16(A1 + OBJ_Y), D4);                  charge(12);  // CMP.W $14(A1),D4
    charge(8); if (Z()) goto loc_085480;                         // BEQ.S loc_085480
    charge(8); if (C()) goto loc_08546C;                         // BCS.S loc_08546C
    neg_w(D3);                                      charge(4);   // NEG.W D3
loc_08546C:
    move_w(read16(A0 + OBJ_YVEL), D4);              charge(12);  // MOVE.W $1A(A0),D4
    add_w(D3, D4);                                  charge(4);   // ADD.W D3,D4
    cmp_w(D2, D4);                                  charge(4);   // CMP.W D2,D4
    charge(8); if (cc_lt()) goto loc_08547E;                     // BLT.S loc_08547E
    cmp_w(D0, D4);                                  charge(4);   // CMP.W D0,D4
    charge(10); if (cc_gt()) goto loc_08547E;                    // BGT.S loc_08547E
    move_w_m(D4, A0 + OBJ_YVEL);                    charge(12);  // MOVE.W D4,$1A(A0)
loc_08547E:
    RTS();                                                       // RTS
loc_085480:
    tst_b(D5);                                      charge(4);   // TST.B D5
    charge(8); if (Z()) goto loc_08547E;                         // BEQ.S loc_08547E
    clr_w_m(A0 + OBJ_XVEL);                         charge(16);  // CLR.W $18(A0)
    clr_w_m(A0 + OBJ_YVEL);                         charge(16);  // CLR.W $1A(A0)
    RTS();                                                       // RTS
}
uint32_t func_085436(uint32_t) { return home_in(0x085436); }
uint32_t func_08544C(uint32_t) { return home_in(0x08544C); }
uint32_t func_08545E(uint32_t) { return home_in(0x08545E); }
uint32_t func_08546C(uint32_t) { return home_in(0x08546C); }
uint32_t func_08547E(uint32_t) { return home_in(0x08547E); }
uint32_t func_085480(uint32_t) { return home_in(0x085480); }

// Approach A1's x plus the signed offset byte +$42 in x only, limit D0, step D1 (negated
// when the target lies left; an object exactly at the target still steps by +D1).
// Pieces: 0x0854A6 the step, 0x0854B8 the return.
static uint32_t approach_x(uint32_t entry) {
    switch (entry) {
    case 0x0854A6: goto loc_0854A6;
    case 0x0854B8: goto loc_0854B8;
    }
loc_08548E:
    move_w(D0, D2);                                 charge(4);   // MOVE.W D0,D2
    neg_w(D2);                                      charge(4);   // NEG.W D2
    move_w(read16(A1 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A1),D3
    move_b(read8(A0 + OBJ_CHILD_DX), D4);           charge(12);  // MOVE.B $42(A0),D4
    ext_w(D4);                                      charge(4);   // EXT.W D4
    add_w(D4, D3);                                  charge(4);   // ADD.W D4,D3
    cmp_w(read16(A0 + OBJ_X), D3);                  charge(12);  // CMP.W $10(A0),D3
    charge(10); if (cc_cc()) goto loc_0854A6;                    // BCC.S loc_0854A6
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_0854A6:
    move_w(read16(A0 + OBJ_XVEL), D3);              charge(12);  // MOVE.W $18(A0),D3
    add_w(D1, D3);                                  charge(4);   // ADD.W D1,D3
    cmp_w(D2, D3);                                  charge(4);   // CMP.W D2,D3
    charge(8); if (cc_lt()) goto loc_0854B8;                     // BLT.S loc_0854B8
    cmp_w(D0, D3);                                  charge(4);   // CMP.W D0,D3
    charge(10); if (cc_gt()) goto loc_0854B8;                    // BGT.S loc_0854B8
    move_w_m(D3, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D3,$18(A0)
loc_0854B8:
    RTS();                                                       // RTS
}
uint32_t func_08548E(uint32_t) { return approach_x(0x08548E); }
uint32_t func_0854A6(uint32_t) { return approach_x(0x0854A6); }
uint32_t func_0854B8(uint32_t) { return approach_x(0x0854B8); }

// Approach A1's y plus the signed offset byte +$43 in y only, the same way. Pieces:
// 0x0854D2 the step, 0x0854E4 the return.
static uint32_t approach_y(uint32_t entry) {
    switch (entry) {
    case 0x0854D2: goto loc_0854D2;
    case 0x0854E4: goto loc_0854E4;
    }
loc_0854BA:
    move_w(D0, D2);                                 charge(4);   // MOVE.W D0,D2
    neg_w(D2);                                      charge(4);   // NEG.W D2
    move_w(read16(A1 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A1),D3
    move_b(read8(A0 + OBJ_CHILD_DY), D4);           charge(12);  // MOVE.B $43(A0),D4
    ext_w(D4);                                      charge(4);   // EXT.W D4
    add_w(D4, D3);                                  charge(4);   // ADD.W D4,D3
    cmp_w(read16(A0 + OBJ_Y), D3);                  charge(12);  // CMP.W $14(A0),D3
    charge(10); if (cc_cc()) goto loc_0854D2;                    // BCC.S loc_0854D2
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_0854D2:
    move_w(read16(A0 + OBJ_YVEL), D3);              charge(12);  // MOVE.W $1A(A0),D3
    add_w(D1, D3);                                  charge(4);   // ADD.W D1,D3
    cmp_w(D2, D3);                                  charge(4);   // CMP.W D2,D3
    charge(8); if (cc_lt()) goto loc_0854E4;                     // BLT.S loc_0854E4
    cmp_w(D0, D3);                                  charge(4);   // CMP.W D0,D3
    charge(10); if (cc_gt()) goto loc_0854E4;                    // BGT.S loc_0854E4
    move_w_m(D3, A0 + OBJ_YVEL);                    charge(12);  // MOVE.W D3,$1A(A0)
loc_0854E4:
    RTS();                                                       // RTS
}
uint32_t func_0854BA(uint32_t) { return approach_y(0x0854BA); }
uint32_t func_0854D2(uint32_t) { return approach_y(0x0854D2); }
uint32_t func_0854E4(uint32_t) { return approach_y(0x0854E4); }

// Pieces of an x-and-y approach whose own entry, right after the y approach, nothing in
// the program reaches: they expect the registers of the homing step (D0 = L, D2 = -L, D1
// and D3 the signed steps, D5.b = 0xFF when the x target was met). 0x085504 the x step,
// 0x085516 the y target (A1's y plus +$43, in D6), 0x08552C the y step, 0x08553E the
// return, 0x085540 both velocities cleared when the x target was met too.
static uint32_t approach_xy_pieces(uint32_t entry) {
    switch (entry) {
    case 0x085504: goto loc_085504;
    case 0x085516: goto loc_085516;
    case 0x08552C: goto loc_08552C;
    case 0x08553E: goto loc_08553E;
    case 0x085540: goto loc_085540;
    }
loc_085504:
    move_w(read16(A0 + OBJ_XVEL), D6);              charge(12);  // MOVE.W $18(A0),D6
    add_w(D1, D6);                                  charge(4);   // ADD.W D1,D6
    cmp_w(D2, D6);                                  charge(4);   // CMP.W D2,D6
    charge(8); if (cc_lt()) goto loc_085516;                     // BLT.S loc_085516
    cmp_w(D0, D6);                                  charge(4);   // CMP.W D0,D6
    charge(10); if (cc_gt()) goto loc_085516;                    // BGT.S loc_085516
    move_w_m(D6, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D6,$18(A0)
loc_085516:
    move_w(read16(A1 + OBJ_Y), D6);                 charge(12);  // MOVE.W $14(A1),D6
    move_b(read8(A0 + OBJ_CHILD_DY), D4);           charge(12);  // MOVE.B $43(A0),D4
    ext_w(D4);                                      charge(4);   // EXT.W D4
    add_w(D4, D6);                                  charge(4);   // ADD.W D4,D6
    cmp_w(read16(A0 + OBJ_Y), D6);                  charge(12);  // CMP.W $14(A0),D6
    charge(8); if (Z()) goto loc_085540;                         // BEQ.S loc_085540
    charge(10); if (cc_cc()) goto loc_08552C;                    // BCC.S loc_08552C
    neg_w(D3);                                      charge(4);   // NEG.W D3
loc_08552C:
    move_w(read16(A0 + OBJ_YVEL), D6);              charge(12);  // MOVE.W $1A(A0),D6
    add_w(D3, D6);                                  charge(4);   // ADD.W D3,D6
    cmp_w(D2, D6);                                  charge(4);   // CMP.W D2,D6
    charge(8); if (cc_lt()) goto loc_08553E;                     // BLT.S loc_08553E
    cmp_w(D0, D6);                                  charge(4);   // CMP.W D0,D6
    charge(10); if (cc_gt()) goto loc_08553E;                    // BGT.S loc_08553E
    move_w_m(D6, A0 + OBJ_YVEL);                    charge(12);  // MOVE.W D6,$1A(A0)
loc_08553E:
    RTS();                                                       // RTS
loc_085540:
    tst_b(D5);                                      charge(4);   // TST.B D5
    charge(8); if (Z()) goto loc_08553E;                         // BEQ.S loc_08553E
    clr_w_m(A0 + OBJ_XVEL);                         charge(16);  // CLR.W $18(A0)
    clr_w_m(A0 + OBJ_YVEL);                         charge(16);  // CLR.W $1A(A0)
    RTS();                                                       // RTS
}
uint32_t func_085504(uint32_t) { return approach_xy_pieces(0x085504); }
uint32_t func_085516(uint32_t) { return approach_xy_pieces(0x085516); }
uint32_t func_08552C(uint32_t) { return approach_xy_pieces(0x08552C); }
uint32_t func_08553E(uint32_t) { return approach_xy_pieces(0x08553E); }
uint32_t func_085540(uint32_t) { return approach_xy_pieces(0x085540); }
