// The level select's input step, once a frame between the plain redraw of the old line and
// the highlighted redraw of the new one: up and down move the cursor (at once on a press,
// then every 12 frames while held), left and right jump to the line of a ROM table, C steps
// the player-mode number; on the sound-test line left, right and A change the value, C sends
// it to the sound driver and B sends the driver command 0xE3.
#include "game/level/ram.h"
#include "game/screens/level_select/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static uint32_t cursor_input(uint32_t entry) {
    switch (entry) {
    case 0x007E74: goto loc_007E74;
    case 0x007E94: goto loc_007E94;
    case 0x007EA4: goto loc_007EA4;
    case 0x007EAA: goto loc_007EAA;
    case 0x007EC6: goto loc_007EC6;
    case 0x007ED6: goto loc_007ED6;
    case 0x007EE4: goto loc_007EE4;
    case 0x007EF8: goto loc_007EF8;
    case 0x007F06: goto loc_007F06;
    case 0x007F08: goto loc_007F08;
    case 0x007F1E: goto loc_007F1E;
    case 0x007F46: goto loc_007F46;
    case 0x007F60: goto loc_007F60;
    }
loc_007E64:
    move_b(read8(JOY_PRESS), D1);                   charge(12);  // MOVE.B ($F605).w,D1
    and_b(0x03, D1);                                charge(8);   // ANDI.B #3,D1
    charge(10); if (!Z()) goto loc_007E74;                       // BNE.S loc_007E74
    sub_w_m(1, LEVEL_SELECT_REPEAT);                charge(16);  // SUBQ.W #1,($FF80).w
    charge(10); if (!N()) goto loc_007EAA;                       // BPL.S loc_007EAA
loc_007E74:
    // A vertical move: up wraps from line 0x00 to 0x20, down from 0x20 to 0x00.
    move_w_m(11, LEVEL_SELECT_REPEAT);              charge(16);  // MOVE.W #11,($FF80).w
    move_b(read8(JOY_HELD), D1);                    charge(12);  // MOVE.B ($F604).w,D1
    and_b(0x03, D1);                                charge(8);   // ANDI.B #3,D1
    charge(8); if (Z()) goto loc_007EAA;                         // BEQ.S loc_007EAA
    move_w(read16(LEVEL_SELECT_LINE), D0);          charge(12);  // MOVE.W ($FF82).w,D0
    btst_l(0, D1);                                  charge(10);  // BTST #0,D1
    charge(8); if (Z()) goto loc_007E94;                         // BEQ.S loc_007E94
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
    charge(10); if (!C()) goto loc_007E94;                       // BCC.S loc_007E94
    moveq(0x20, D0);                                charge(4);   // MOVEQ #$20,D0
loc_007E94:
    btst_l(1, D1);                                  charge(10);  // BTST #1,D1
    charge(8); if (Z()) goto loc_007EA4;                         // BEQ.S loc_007EA4
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    cmp_w(0x21, D0);                                charge(8);   // CMPI.W #$21,D0
    charge(8); if (C()) goto loc_007EA4;                         // BCS.S loc_007EA4
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_007EA4:
    move_w_m(D0, LEVEL_SELECT_LINE);                charge(12);  // MOVE.W D0,($FF82).w
    RTS();                                                       // RTS
loc_007EAA:
    cmp_w(0x20, read16(LEVEL_SELECT_LINE));         charge(16);  // CMPI.W #$20,($FF82).w
    charge(10); if (!Z()) goto loc_007F08;                       // BNE.S loc_007F08
    // The sound-test line: left stops at 0x00, right wraps 0xFF to 0x00, A adds 0x10
    // within the byte.
    move_w(read16(SOUND_TEST_VALUE), D0);           charge(12);  // MOVE.W ($FF84).w,D0
    move_b(read8(JOY_PRESS), D1);                   charge(12);  // MOVE.B ($F605).w,D1
    btst_l(2, D1);                                  charge(10);  // BTST #2,D1
    charge(8); if (Z()) goto loc_007EC6;                         // BEQ.S loc_007EC6
    sub_b(1, D0);                                   charge(4);   // SUBQ.B #1,D0
    charge(10); if (!C()) goto loc_007EC6;                       // BCC.S loc_007EC6
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_007EC6:
    btst_l(3, D1);                                  charge(10);  // BTST #3,D1
    charge(8); if (Z()) goto loc_007ED6;                         // BEQ.S loc_007ED6
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    cmp_w(0x100, D0);                               charge(8);   // CMPI.W #$100,D0
    charge(8); if (C()) goto loc_007ED6;                         // BCS.S loc_007ED6
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_007ED6:
    btst_l(6, D1);                                  charge(10);  // BTST #6,D1
    charge(8); if (Z()) goto store_value;                        // BEQ.S store_value
    add_b(0x10, D0);                                charge(8);   // ADDI.B #$10,D0
store_value:
    move_w_m(D0, SOUND_TEST_VALUE);                 charge(12);  // MOVE.W D0,($FF84).w
loc_007EE4:
    // C plays the value, B sends 0xE3.
    btst_m(5, JOY_PRESS);                           charge(16);  // BTST #5,($F605).w
    charge(12); if (Z()) goto loc_007EF8;                        // BEQ.W loc_007EF8
    move_w(read16(SOUND_TEST_VALUE), D0);           charge(12);  // MOVE.W ($FF84).w,D0
    JSR(0x007EF8, func_001358, 20);                              // JSR ($001358).l
loc_007EF8:
    btst_l(4, D1);                                  charge(10);  // BTST #4,D1
    charge(8); if (Z()) goto loc_007F06;                         // BEQ.S loc_007F06
    moveq(-29, D0);                                 charge(4);   // MOVEQ #-29,D0
    JSR(0x007F06, func_001358, 20);                              // JSR ($001358).l
loc_007F06:
    RTS();                                                       // RTS
loc_007F08:
    // A level line: left or right to the line the column table gives.
    move_b(read8(JOY_PRESS), D1);                   charge(12);  // MOVE.B ($F605).w,D1
    and_b(0x0C, D1);                                charge(8);   // ANDI.B #$C,D1
    charge(8); if (Z()) goto loc_007F1E;                         // BEQ.S loc_007F1E
    move_w(read16(LEVEL_SELECT_LINE), D0);          charge(12);  // MOVE.W ($FF82).w,D0
    move_b(read8(LEVEL_SELECT_COLUMN_TABLE + sext_w(D0)), D0); charge(14); // MOVE.B $7F22(PC,D0.W),D0
    move_w_m(D0, LEVEL_SELECT_LINE);                charge(12);  // MOVE.W D0,($FF82).w
loc_007F1E:
    charge(10); goto loc_007F46;                                 // BRA.W loc_007F46
    // The column table lies here, between the two halves of the step.
loc_007F46:
    // C steps the player-mode number 0, 1, 2, 3, 0.
    btst_m(5, JOY_PRESS);                           charge(16);  // BTST #5,($F605).w
    charge(8); if (Z()) goto loc_007F60;                         // BEQ.S loc_007F60
    move_w(read16(REQUESTED_PLAYER_MODE), D0);      charge(12);  // MOVE.W ($FF0A).w,D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    cmp_w(4, D0);                                   charge(8);   // CMPI.W #4,D0
    charge(8); if (C()) goto store_mode;                         // BCS.S store_mode
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
store_mode:
    move_w_m(D0, REQUESTED_PLAYER_MODE);            charge(12);  // MOVE.W D0,($FF0A).w
loc_007F60:
    RTS();                                                       // RTS
}
uint32_t func_007E64(uint32_t) { return cursor_input(0x007E64); }
uint32_t func_007E74(uint32_t) { return cursor_input(0x007E74); }
uint32_t func_007E94(uint32_t) { return cursor_input(0x007E94); }
uint32_t func_007EA4(uint32_t) { return cursor_input(0x007EA4); }
uint32_t func_007EAA(uint32_t) { return cursor_input(0x007EAA); }
uint32_t func_007EC6(uint32_t) { return cursor_input(0x007EC6); }
uint32_t func_007ED6(uint32_t) { return cursor_input(0x007ED6); }
uint32_t func_007EE4(uint32_t) { return cursor_input(0x007EE4); }
uint32_t func_007EF8(uint32_t) { return cursor_input(0x007EF8); }
uint32_t func_007F06(uint32_t) { return cursor_input(0x007F06); }
uint32_t func_007F08(uint32_t) { return cursor_input(0x007F08); }
uint32_t func_007F1E(uint32_t) { return cursor_input(0x007F1E); }
uint32_t func_007F46(uint32_t) { return cursor_input(0x007F46); }
uint32_t func_007F60(uint32_t) { return cursor_input(0x007F60); }
