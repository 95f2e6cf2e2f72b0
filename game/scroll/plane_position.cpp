// Plane positions as the zones' background and screen events use them around drawing:
// the 16-pixel block-grid copies of both planes taken before a plane is drawn, the offset
// between the planes that the terrain sensors use with background collision, a position
// that follows a wrapping source through an accumulator, and the second screen's plane
// position and vertical-scroll pair of split-screen play.
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Plane A's drawing copy: x rounded down to 16, y masked with redraw_y_mask (rows of 16,
// wrapping at 4096). Returns D0 = the rounded y, D1 = plane_a_x as it is; D2 untouched.
uint32_t func_04F2DA(uint32_t) {
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    and_w(0xFFF0, D0);                              charge(8);   // ANDI.W #$FFF0,D0
    move_w_m(D0, PLANE_A_X_REDRAW);                 charge(12);  // MOVE.W D0,($EE88).w
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    move_w_m(D0, PLANE_A_Y_REDRAW);                 charge(12);  // MOVE.W D0,($EE8A).w
    RTS();                                                       // RTS
}

// Plane B's drawing copy, the same way; also returns D2 = the rounded x.
uint32_t func_04F2F6(uint32_t) {
    move_w(read16(PLANE_B_X), D0);                  charge(12);  // MOVE.W ($EE8C).w,D0
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    and_w(0xFFF0, D0);                              charge(8);   // ANDI.W #$FFF0,D0
    move_w_m(D0, PLANE_B_X_REDRAW);                 charge(12);  // MOVE.W D0,($EE94).w
    move_w(D0, D2);                                 charge(4);   // MOVE.W D0,D2
    move_w(read16(PLANE_B_Y), D0);                  charge(12);  // MOVE.W ($EE90).w,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    move_w_m(D0, PLANE_B_Y_REDRAW);                 charge(12);  // MOVE.W D0,($EE96).w
    RTS();                                                       // RTS
}

// Second screen: its plane A takes its camera's position. No routine of the game calls it.
uint32_t func_04F314(uint32_t) {
    move_w_m(read16(CAMERA_X_P2), PLANE_A_X_P2);    charge(20);  // MOVE.W ($EE60).w,($EE68).w
    move_w_m(read16(CAMERA_Y_P2), PLANE_A_Y_P2);    charge(20);  // MOVE.W ($EE64).w,($EE6C).w
    RTS();                                                       // RTS
}

// Second screen: its vertical-scroll pair, both plane positions less 112 lines; the level
// vertical blank passes the pair on to the lower screen's interrupt. No routine of the
// game calls it. Leaves D0 = the plane B word.
uint32_t func_04F322(uint32_t) {
    move_w(read16(PLANE_A_Y_P2), D0);               charge(12);  // MOVE.W ($EE6C).w,D0
    sub_w(0x0070, D0);                              charge(8);   // SUBI.W #$70,D0
    move_w_m(D0, VSCROLL_FACTOR_LOWER);             charge(12);  // MOVE.W D0,($F61E).w
    move_w(read16(PLANE_B_Y_P2), D0);               charge(12);  // MOVE.W ($EE74).w,D0
    sub_w(0x0070, D0);                              charge(8);   // SUBI.W #$70,D0
    move_w_m(D0, VSCROLL_FACTOR_LOWER + 2);         charge(12);  // MOVE.W D0,($F620).w
    RTS();                                                       // RTS
}

// Wrap accumulator: A1 = {previous source, accumulated position}, D0 = the new source,
// D2 = the wrap threshold, D3 = the wrap period. The source's change is added to the
// accumulated position; a change whose size reaches the threshold (unsigned) is taken as
// a wrap, one period less in its direction. Leaves A1 + 4, D1 = the previous source and
// D0 = the change as applied.
static uint32_t wrap_accumulate(uint32_t entry) {
    switch (entry) {
    case 0x04F378: goto loc_04F378;
    case 0x04F37C: goto loc_04F37C;
    case 0x04F382: goto loc_04F382;
    }
loc_04F368:
    move_w(read16(A1), D1);                         charge(8);   // MOVE.W (A1),D1
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    charge(10); if (!N()) goto loc_04F37C;                       // BPL.S loc_04F37C
    neg_w(D0);                                      charge(4);   // NEG.W D0
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (C()) goto loc_04F378;                         // BCS.S loc_04F378
    sub_w(D3, D0);                                  charge(4);   // SUB.W D3,D0
loc_04F378:
    sub_w_m(D0, pi_w(A1));                          charge(12);  // SUB.W D0,(A1)+
    RTS();                                                       // RTS
loc_04F37C:
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (C()) goto loc_04F382;                         // BCS.S loc_04F382
    sub_w(D3, D0);                                  charge(4);   // SUB.W D3,D0
loc_04F382:
    add_w_m(D0, pi_w(A1));                          charge(12);  // ADD.W D0,(A1)+
    RTS();                                                       // RTS
}
uint32_t func_04F368(uint32_t) { return wrap_accumulate(0x04F368); }
uint32_t func_04F378(uint32_t) { return wrap_accumulate(0x04F378); }
uint32_t func_04F37C(uint32_t) { return wrap_accumulate(0x04F37C); }
uint32_t func_04F382(uint32_t) { return wrap_accumulate(0x04F382); }

// The offset between the planes, for the terrain sensors' background probes:
// plane_offset = plane A position - plane B position. Leaves D0 = plane_offset_y.
uint32_t func_04F386(uint32_t) {
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    sub_w(read16(PLANE_B_X), D0);                   charge(12);  // SUB.W ($EE8C).w,D0
    move_w_m(D0, PLANE_OFFSET_X);                   charge(12);  // MOVE.W D0,($EE3E).w
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    sub_w(read16(PLANE_B_Y), D0);                   charge(12);  // SUB.W ($EE90).w,D0
    move_w_m(D0, PLANE_OFFSET_Y);                   charge(12);  // MOVE.W D0,($EE40).w
    RTS();                                                       // RTS
}
