// The level's plane steps: the set-up at level start and the step every level frame,
// which hand the act's zone plane routines (ROM table 0x04E458, 32 bytes per zone: the
// foreground and background init routines of acts 0 and 1, then their frame routines)
// the drawing context: A0 = $FFF100 (the tile-update queue; the background routine goes
// on where the foreground one left A0), A2 = block_table, A3 = the layout's foreground
// row pointers (plus 2 for the background), D7.w = 0xC000 or 0xE000, D0.w = the table
// index (zone x 32 + act x 8), A1 = the routine. Also the camera handler step, run by a
// ROM table of handlers chosen by bg_routine, and plane A's horizontal jolt.
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Level plane set-up: clear the zones' event words, set the wrap masks, put plane A at the
// camera and let the act's init routines draw both planes; then publish both planes'
// vertical scroll.
uint32_t func_04E35C(uint32_t) {
    clr_b_m(BG_COLLISION);                          charge(16);  // CLR.B ($F664).w
    bclr_m(7, CHAR2_WALL_LOCK);                     charge(20);  // BCLR #7,($F74F).w
    clr_l_m(REDRAW_SECOND_STRIP);                   charge(24);  // CLR.L ($EEA4).w
    clr_w_m(BG_ROUTINE);                            charge(16);  // CLR.W ($EEB2).w
    clr_l_m(EVENT_SCRATCH_E);                       charge(24);  // CLR.L ($EEBC).w
    clr_l_m(SCREEN_EVENT_ROUTINE);                  charge(24);  // CLR.L ($EEC0).w
    clr_l_m(EVENT_TRIGGER_A);                       charge(24);  // CLR.L ($EEC4).w
    clr_w_m(SCREEN_SHAKE);                          charge(16);  // CLR.W ($EECC).w
    clr_l_m(SCREEN_SHAKE_OFFSET);                   charge(24);  // CLR.L ($EECE).w
    clr_l_m(EXTRA_TILE_QUEUE_PTR);                  charge(24);  // CLR.L ($EF74).w
    clr_l_m(X_SHAKE_TIMER);                         charge(24);  // CLR.L ($EF66).w
    clr_w_m(RESULTS_MARKER);                        charge(16);  // CLR.W ($EF6C).w
    clr_w_m(EVENT_MARKER_A);                        charge(16);  // CLR.W ($FAC0).w
    clr_w_m(MODE34_ENTRY_OVERRIDE);                 charge(16);  // CLR.W ($EF70).w
    clr_w_m(FADE_STEPS_LEFT);                       charge(16);  // CLR.W ($EE50).w
    clr_l_m(EVENT_SCRATCH_F);                       charge(24);  // CLR.L ($EED2).w
    clr_l_m(EVENT_SCRATCH_F + 4);                   charge(24);  // CLR.L ($EED6).w
    clr_l_m(EVENT_SCRATCH_F + 8);                   charge(24);  // CLR.L ($EEDA).w
    clr_l_m(EVENT_SCRATCH_F + 12);                  charge(24);  // CLR.L ($EEDE).w
    move_w_m(0x0FFF, PLANE_A_Y_MASK);               charge(16);  // MOVE.W #$FFF,($EEAA).w
    move_w_m(0x0FF0, REDRAW_Y_MASK);                charge(16);  // MOVE.W #$FF0,($EEAC).w
    move_w_m(0x007C, LAYOUT_ROW_MASK);              charge(16);  // MOVE.W #$7C,($EEAE).w
    move_w_m(read16(CAMERA_X), PLANE_A_X);          charge(20);  // MOVE.W ($EE78).w,($EE80).w
    move_w_m(read16(CAMERA_Y), PLANE_A_Y);          charge(20);  // MOVE.W ($EE7C).w,($EE84).w
    movea_l(abs_w(TILE_UPDATE_QUEUE), A0);          charge(8);   // LEA ($F100).w,A0
    movea_l(abs_w(BLOCK_TABLE), A2);                charge(8);   // LEA ($9000).w,A2
    movea_l(abs_w(LAYOUT_FG_ROWS), A3);             charge(8);   // LEA ($8008).w,A3
    move_w(0xC000, D7);                             charge(8);   // MOVE.W #$C000,D7
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(2, D0);                                   charge(10);  // ROR.B #2,D0
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    movea_l(read32(ZONE_PLANE_ROUTINES + sext_w(D0)), A1); charge(18); // MOVEA.L $04E458(PC,D0.W),A1
    JSR_ADDR(0x04E3E6, A1, 16);                                  // JSR (A1)
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    move_w(0xE000, D7);                             charge(8);   // MOVE.W #$E000,D7
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(2, D0);                                   charge(10);  // ROR.B #2,D0
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    movea_l(read32(ZONE_PLANE_ROUTINES + 4 + sext_w(D0)), A1); charge(18); // MOVEA.L $04E45C(PC,D0.W),A1
    JSR_ADDR(0x04E3FA, A1, 16);                                  // JSR (A1)
    move_w_m(read16(PLANE_A_Y), VSCROLL_FACTOR);    charge(20);  // MOVE.W ($EE84).w,($F616).w
    move_w_m(read16(PLANE_B_Y), VSCROLL_PLANE_B);   charge(20);  // MOVE.W ($EE90).w,($F618).w
    RTS();                                                       // RTS
}

// Per-frame plane step: plane A to the camera, its jolt, the act's frame routines (which
// queue the strips their planes' moves exposed), then both planes' vertical scroll.
uint32_t func_04E408(uint32_t) {
    move_w_m(read16(CAMERA_X), PLANE_A_X);          charge(20);  // MOVE.W ($EE78).w,($EE80).w
    move_w_m(read16(CAMERA_Y), PLANE_A_Y);          charge(20);  // MOVE.W ($EE7C).w,($EE84).w
    JSR(0x04E418, func_04F40C, 18);                              // BSR.W $04F40C
    movea_l(abs_w(TILE_UPDATE_QUEUE), A0);          charge(8);   // LEA ($F100).w,A0
    movea_l(abs_w(BLOCK_TABLE), A2);                charge(8);   // LEA ($9000).w,A2
    movea_l(abs_w(LAYOUT_FG_ROWS), A3);             charge(8);   // LEA ($8008).w,A3
    move_w(0xC000, D7);                             charge(8);   // MOVE.W #$C000,D7
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(2, D0);                                   charge(10);  // ROR.B #2,D0
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    movea_l(read32(ZONE_PLANE_ROUTINES + 16 + sext_w(D0)), A1); charge(18); // MOVEA.L $04E468(PC,D0.W),A1
    JSR_ADDR(0x04E436, A1, 16);                                  // JSR (A1)
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    move_w(0xE000, D7);                             charge(8);   // MOVE.W #$E000,D7
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(2, D0);                                   charge(10);  // ROR.B #2,D0
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    movea_l(read32(ZONE_PLANE_ROUTINES + 20 + sext_w(D0)), A1); charge(18); // MOVEA.L $04E46C(PC,D0.W),A1
    JSR_ADDR(0x04E44A, A1, 16);                                  // JSR (A1)
    move_w_m(read16(PLANE_A_Y), VSCROLL_FACTOR);    charge(20);  // MOVE.W ($EE84).w,($F616).w
    move_w_m(read16(PLANE_B_Y), VSCROLL_PLANE_B);   charge(20);  // MOVE.W ($EE90).w,($F618).w
    RTS();                                                       // RTS
}

// Camera handler step: while the lead character is below its death routine (routine 6),
// jump to the handler that bg_routine selects in the ROM table 0x04F34E.
uint32_t func_04F33C(uint32_t) {
    cmp_b(6, read8(PLAYER_1 + OBJ_ROUTINE));        charge(16);  // CMPI.B #6,($B005).w
    charge(10); if (!C()) JMP(0x04F366);                         // BCC.S $04F366
    move_w(read16(BG_ROUTINE), D0);                 charge(12);  // MOVE.W ($EEB2).w,D0
    movea_l(read32(CAMERA_HANDLERS + sext_w(D0)), A0); charge(18); // MOVEA.L $04F34E(PC,D0.W),A0
    charge(8); JMP(A0);                                          // JMP (A0)
}

// Plane A jolt: while x_shake_timer runs, count it down and add the signed byte of the
// ROM table 0x04F424 at the new count to plane_a_x.
uint32_t func_04F40C(uint32_t) {
    move_w(read16(X_SHAKE_TIMER), D0);              charge(12);  // MOVE.W ($EF66).w,D0
    charge(8); if (Z()) JMP(0x04F422);                           // BEQ.S $04F422
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
    move_w_m(D0, X_SHAKE_TIMER);                    charge(12);  // MOVE.W D0,($EF66).w
    move_b(read8(JOLT_OFFSETS + sext_w(D0)), D0);   charge(14);  // MOVE.B $04F424(PC,D0.W),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w_m(D0, PLANE_A_X);                         charge(16);  // ADD.W D0,($EE80).w
    FALL_THROUGH(0x04F422);
}
