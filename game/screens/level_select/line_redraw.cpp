// The level select's line redraw: the current line's name cells copied from the picture of
// the list into plane A with a word added to every tile word (0 plain, 0x6000 highlighted),
// its extra cell when it has one, then the two hexadecimal digits of the line's number:
// the sound-test value on the sound-test line, the player-mode number on every other line.
#include "game/level/ram.h"
#include "game/screens/level_select/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static uint32_t line_redraw(uint32_t entry) {
    switch (entry) {
    case 0x007FB2: goto loc_007FB2;
    case 0x007FF6: goto loc_007FF6;
    case 0x008002: goto loc_008002;
    case 0x008012: goto loc_008012;
    case 0x008020: goto loc_008020;
    case 0x008028: goto loc_008028;
    case 0x008036: goto loc_008036;
    }
loc_007F62:
    movea_l(LEVEL_SELECT_MAP, A4);                  charge(12);  // LEA ($FF0000).l,A4
    movea_l(LEVEL_SELECT_LINE_TABLE, A5);           charge(12);  // LEA ($008040).l,A5
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(LEVEL_SELECT_LINE), D0);          charge(12);  // MOVE.W ($FF82).w,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(A5 + sext_w(D0), A3);                   charge(12);  // LEA 0(A5,D0.W),A3
    // The name field's first cell in the picture of the list: 80 bytes a row.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A3), D0);                          charge(8);   // MOVE.B (A3),D0
    mulu(0x50, D0);                                 charge(46);  // MULU.W #$50,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A3 + 1), D1);                      charge(12);  // MOVE.B 1(A3),D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    movea_l(A4 + sext_w(D0), A1);                   charge(12);  // LEA 0(A4,D0.W),A1
    // The same cell in plane A (128 bytes a row from 0xC000) as a VRAM write command.
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A3), D1);                          charge(8);   // MOVE.B (A3),D1
    lsl_w(7, D1);                                   charge(20);  // LSL.W #7,D1
    add_b(read8(A3 + 1), D1);                       charge(12);  // ADD.B 1(A3),D1
    add_w(0xC000, D1);                              charge(8);   // ADDI.W #$C000,D1
    lsl_l(2, D1);                                   charge(12);  // LSL.L #2,D1
    lsr_w(2, D1);                                   charge(10);  // LSR.W #2,D1
    or_w(0x4000, D1);                               charge(8);   // ORI.W #$4000,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_l_m(D1, A6 + 4);                           charge(16);  // MOVE.L D1,4(A6)
    moveq(14, D2);                                  charge(4);   // MOVEQ #14,D2
loc_007FB2:
    move_w(read16(pi_w(A1)), D0);                   charge(8);   // MOVE.W (A1)+,D0
    add_w(D3, D0);                                  charge(4);   // ADD.W D3,D0
    move_w_m(D0, A6);                               charge(8);   // MOVE.W D0,(A6)
    charge(10); if (dbra(D2)) goto loc_007FB2;                   // DBF D2,loc_007FB2
    // The line's extra cell, when its record has one.
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A3), D0);                          charge(8);   // MOVE.B (A3),D0
    charge(8); if (Z()) goto loc_007FF6;                         // BEQ.S loc_007FF6
    mulu(0x50, D0);                                 charge(46);  // MULU.W #$50,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A3 + 1), D1);                      charge(12);  // MOVE.B 1(A3),D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    movea_l(A4 + sext_w(D0), A1);                   charge(12);  // LEA 0(A4,D0.W),A1
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A3), D1);                          charge(8);   // MOVE.B (A3),D1
    lsl_w(7, D1);                                   charge(20);  // LSL.W #7,D1
    add_b(read8(A3 + 1), D1);                       charge(12);  // ADD.B 1(A3),D1
    add_w(0xC000, D1);                              charge(8);   // ADDI.W #$C000,D1
    lsl_l(2, D1);                                   charge(12);  // LSL.L #2,D1
    lsr_w(2, D1);                                   charge(10);  // LSR.W #2,D1
    or_w(0x4000, D1);                               charge(8);   // ORI.W #$4000,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_l_m(D1, A6 + 4);                           charge(16);  // MOVE.L D1,4(A6)
    move_w(read16(A1), D0);                         charge(8);   // MOVE.W (A1),D0
    add_w(D3, D0);                                  charge(4);   // ADD.W D3,D0
    move_w_m(D0, A6);                               charge(8);   // MOVE.W D0,(A6)
loc_007FF6:
    move_w(read16(LEVEL_SELECT_LINE), D0);          charge(12);  // MOVE.W ($FF82).w,D0
    cmp_w(0x20, D0);                                charge(8);   // CMPI.W #$20,D0
    charge(12); if (Z()) goto loc_008012;                        // BEQ.W loc_008012
loc_008002:
    // The player-mode digits (VRAM 0xC19C).
    move_l_m(0x419C0003, VDP_CTRL);                 charge(28);  // MOVE.L #$419C0003,($C00004).l
    move_w(read16(REQUESTED_PLAYER_MODE), D0);      charge(12);  // MOVE.W ($FF0A).w,D0
    charge(10); goto loc_008020;                                 // BRA.S loc_008020
loc_008012:
    // The sound-test digits (VRAM 0xCB46).
    move_l_m(0x4B460003, VDP_CTRL);                 charge(28);  // MOVE.L #$4B460003,($C00004).l
    move_w(read16(SOUND_TEST_VALUE), D0);           charge(12);  // MOVE.W ($FF84).w,D0
loc_008020:
    // Two digits of the low byte, the high one first.
    move_b(D0, D2);                                 charge(4);   // MOVE.B D0,D2
    lsr_b(4, D0);                                   charge(14);  // LSR.B #4,D0
    BSR(0x008026, func_008028, 18);                              // BSR.S $008028
    move_b(D2, D0);                                 charge(4);   // MOVE.B D2,D0
loc_008028:
    // One digit: tiles 0x10-0x19 for 0-9, 0x1E-0x23 for A-F.
    and_w(0x000F, D0);                              charge(8);   // ANDI.W #$F,D0
    cmp_b(0x0A, D0);                                charge(8);   // CMPI.B #$A,D0
    charge(8); if (C()) goto loc_008036;                         // BCS.S loc_008036
    add_b(4, D0);                                   charge(8);   // ADDI.B #4,D0
loc_008036:
    add_b(0x10, D0);                                charge(8);   // ADDI.B #$10,D0
    add_w(D3, D0);                                  charge(4);   // ADD.W D3,D0
    move_w_m(D0, A6);                               charge(8);   // MOVE.W D0,(A6)
    RTS();                                                       // RTS
}
uint32_t func_007F62(uint32_t) { return line_redraw(0x007F62); }
uint32_t func_007FB2(uint32_t) { return line_redraw(0x007FB2); }
uint32_t func_007FF6(uint32_t) { return line_redraw(0x007FF6); }
uint32_t func_008002(uint32_t) { return line_redraw(0x008002); }
uint32_t func_008012(uint32_t) { return line_redraw(0x008012); }
uint32_t func_008020(uint32_t) { return line_redraw(0x008020); }
uint32_t func_008028(uint32_t) { return line_redraw(0x008028); }
uint32_t func_008036(uint32_t) { return line_redraw(0x008036); }
