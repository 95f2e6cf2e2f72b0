// Zone 8 act 2 foreground events. The act wraps vertically every 2048 pixels. Started
// in act 2, plane A is drawn whole; reached through the switch from act 1, it is redrawn
// two rows a frame over 8 frames. Each trigger from a level object (and a start at
// x 0x4E80 or beyond) copies a fixed block of foreground layout cells over another.
//
// States (screen_event_routine): 0 just after the switch; 4 progressive redraw; 8 play.
#include "game/level/ram.h"
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Foreground initialisation: the wrap masks, state 8, the layout patch when player 1
// starts far enough right, and plane A drawn whole.
static uint32_t fg_init(uint32_t entry) {
    switch (entry) {
    case 0x0561B0: goto loc_0561B0;
    }
loc_05618C:
    move_w_m(0x07FF, PLANE_A_Y_MASK);               charge(16);  // MOVE.W #$7FF,($EEAA).w
    move_w_m(0x07F0, REDRAW_Y_MASK);                charge(16);  // MOVE.W #$7F0,($EEAC).w
    move_w_m(0x003C, LAYOUT_ROW_MASK);              charge(16);  // MOVE.W #$3C,($EEAE).w
    move_w_m(8, SCREEN_EVENT_ROUTINE);              charge(16);  // MOVE.W #8,($EEC0).w
    cmp_w(0x4E80, read16(PLAYER_1 + OBJ_X));        charge(16);  // CMPI.W #$4E80,($B010).w
    charge(8); if (C()) goto loc_0561B0;                         // BCS.S loc_0561B0
    BSR(0x0561B0, func_05622C, 18);                              // BSR.W $05622C
loc_0561B0:
    JSR(0x0561B6, func_04F2DA, 20);                              // JSR ($04F2DA).l
    charge(12); JMP(0x04ECCE);                                   // JMP ($04ECCE).l
}
uint32_t func_05618C(uint32_t) { return fg_init(0x05618C); }
uint32_t func_0561B0(uint32_t) { return fg_init(0x0561B0); }

// Foreground frame routine: the shake, then the branch list, one branch per state.
uint32_t func_0561BC(uint32_t) {
    move_w(read16(SCREEN_SHAKE_OFFSET), D0);        charge(12);  // MOVE.W ($EECE).w,D0
    add_w_m(D0, PLANE_A_Y);                         charge(16);  // ADD.W D0,($EE84).w
    move_w(read16(SCREEN_EVENT_ROUTINE), D0);       charge(12);  // MOVE.W ($EEC0).w,D0
    charge(14); JMP(0x0561CC + sext_w(D0));                      // JMP $0561CC(PC,D0.W)
}
uint32_t func_0561CC(uint32_t) {
    charge(10); JMP(0x0561D8);                                   // BRA.W $0561D8
}
uint32_t func_0561D0(uint32_t) {
    charge(10); JMP(0x056206);                                   // BRA.W $056206
}
uint32_t func_0561D4(uint32_t) {
    charge(10); JMP(0x05621A);                                   // BRA.W $05621A
}

// States 0, 4 and 8: the masks and the redraw set-up after the switch, two redraw rows a
// frame, and the trigger with the layout patch and plane A's update; each runs on into
// the next in the same frame.
static uint32_t fg_states(uint32_t entry) {
    switch (entry) {
    case 0x056206: goto loc_056206;
    case 0x05621A: goto loc_05621A;
    case 0x056226: goto loc_056226;
    }
loc_0561D8:
    move_w_m(0x07FF, PLANE_A_Y_MASK);               charge(16);  // MOVE.W #$7FF,($EEAA).w
    move_w_m(0x07F0, REDRAW_Y_MASK);                charge(16);  // MOVE.W #$7F0,($EEAC).w
    move_w_m(0x003C, LAYOUT_ROW_MASK);              charge(16);  // MOVE.W #$3C,($EEAE).w
    JSR(0x0561F0, func_04F2DA, 20);                              // JSR ($04F2DA).l
    add_w(0xE0, D0);                                charge(8);   // ADDI.W #$E0,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    move_w_m(D0, DRAW_REQUEST_A);                   charge(12);  // MOVE.W D0,($EEC8).w
    move_w_m(15, DRAW_REQUEST_B);                   charge(16);  // MOVE.W #$F,($EECA).w
    add_w_m(4, SCREEN_EVENT_ROUTINE);               charge(16);  // ADDQ.W #4,($EEC0).w
loc_056206:
    move_w(read16(PLANE_A_X), D1);                  charge(12);  // MOVE.W ($EE80).w,D1
    move_w(read16(PLANE_A_Y), D2);                  charge(12);  // MOVE.W ($EE84).w,D2
    JSR(0x056214, func_04EF56, 20);                              // JSR ($04EF56).l
    charge(10); if (!N()) goto loc_05621A;                       // BPL.S loc_05621A
    add_w_m(4, SCREEN_EVENT_ROUTINE);               charge(16);  // ADDQ.W #4,($EEC0).w
loc_05621A:
    tst_w(read16(EVENT_TRIGGER_A));                 charge(12);  // TST.W ($EEC4).w
    charge(8); if (Z()) goto loc_056226;                         // BEQ.S loc_056226
    clr_w_m(EVENT_TRIGGER_A);                       charge(16);  // CLR.W ($EEC4).w
    BSR(0x056226, func_05622C, 18);                              // BSR.S $05622C
loc_056226:
    charge(12); JMP(0x04ED90);                                   // JMP ($04ED90).l
}
uint32_t func_0561D8(uint32_t) { return fg_states(0x0561D8); }
uint32_t func_056206(uint32_t) { return fg_states(0x056206); }
uint32_t func_05621A(uint32_t) { return fg_states(0x05621A); }
uint32_t func_056226(uint32_t) { return fg_states(0x056226); }

// Layout patch: columns 0xAB-0xAE of foreground row 7 over columns 0x95-0x98, and the
// block of 9 x 4 cells from column 0xAB of rows 10 to 13 over column 0x8C (the rows
// after 10 reached through the row length).
static uint32_t layout_patch(uint32_t entry) {
    switch (entry) {
    case 0x056256: goto loc_056256;
    case 0x056258: goto loc_056258;
    }
loc_05622C:
    movea_w(read16(A3 + 0x1C), A1);                 charge(12);  // MOVEA.W $1C(A3),A1
    movea_l(A1 + 0xAB, A5);                         charge(8);   // LEA $AB(A1),A5
    movea_l(A1 + 0x95, A1);                         charge(8);   // LEA $95(A1),A1
    move_b_m(read8(pi_b(A5)), pi_b(A1));            charge(12);  // MOVE.B (A5)+,(A1)+
    move_b_m(read8(pi_b(A5)), pi_b(A1));            charge(12);  // MOVE.B (A5)+,(A1)+
    move_b_m(read8(pi_b(A5)), pi_b(A1));            charge(12);  // MOVE.B (A5)+,(A1)+
    move_b_m(read8(pi_b(A5)), pi_b(A1));            charge(12);  // MOVE.B (A5)+,(A1)+
    movea_w(read16(A3 + 0x28), A1);                 charge(12);  // MOVEA.W $28(A3),A1
    movea_l(A1 + 0xAB, A5);                         charge(8);   // LEA $AB(A1),A5
    movea_l(A1 + 0x8C, A1);                         charge(8);   // LEA $8C(A1),A1
    move_w(read16(LEVEL_LAYOUT), D2);               charge(12);  // MOVE.W ($8000).w,D2
    sub_w(9, D2);                                   charge(8);   // SUBI.W #9,D2
    moveq(3, D1);                                   charge(4);   // MOVEQ #3,D1
loc_056256:
    moveq(8, D0);                                   charge(4);   // MOVEQ #8,D0
loc_056258:
    move_b_m(read8(pi_b(A5)), pi_b(A1));            charge(12);  // MOVE.B (A5)+,(A1)+
    charge(10); if (dbra(D0)) goto loc_056258;                   // DBF D0,loc_056258
    adda_w(D2, A5);                                 charge(8);   // ADDA.W D2,A5
    adda_w(D2, A1);                                 charge(8);   // ADDA.W D2,A1
    charge(10); if (dbra(D1)) goto loc_056256;                   // DBF D1,loc_056256
    RTS();                                                       // RTS
}
uint32_t func_05622C(uint32_t) { return layout_patch(0x05622C); }
uint32_t func_056256(uint32_t) { return layout_patch(0x056256); }
uint32_t func_056258(uint32_t) { return layout_patch(0x056258); }
