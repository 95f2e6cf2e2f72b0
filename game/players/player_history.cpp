// The partner history: every frame the character that is player 1 records its position
// (x and y pixel words at $FFE500), its logical pad, status byte and art_tile high byte
// ($FFE400) into 64-entry rings; the computer partner replays them and the camera lag
// reads the positions. In split screen both rings hold positions instead, slot 0's at
// $FFE500 and slot 1's at $FFE400, each with its own index. The index's low byte steps
// by 4 and wraps after 64 entries; the high byte stays 0, so no entry lies outside.
#include "game/level/ram.h"
#include "game/players/ram.h"
#include "runtime/translated.h"

// Record one frame of the character in A0 (a partner outside split screen records nothing).
static uint32_t history_record(uint32_t entry) {
    switch (entry) {
    case 0x010D76: goto loc_010D76;
    case 0x010D9E: goto loc_010D9E;
    case 0x010DA0: goto loc_010DA0;
    case 0x010DC0: goto loc_010DC0;
    }
loc_010D66:
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto loc_010DA0;                       // BNE.W loc_010DA0
    cmpa_w(0xB000, A0);                             charge(10);  // CMPA.W #$B000,A0
    charge(10); if (!Z()) goto loc_010D9E;                       // BNE.W loc_010D9E
loc_010D76:
    move_w(read16(HISTORY_INDEX), D0);              charge(12);  // MOVE.W ($EE26).w,D0
    movea_w(HISTORY_POSITIONS, A1);                 charge(8);   // LEA ($E500).w,A1
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_w_m(read16(A0 + OBJ_X), pi_w(A1));         charge(16);  // MOVE.W $10(A0),(A1)+
    move_w_m(read16(A0 + OBJ_Y), pi_w(A1));         charge(16);  // MOVE.W $14(A0),(A1)+
    add_b_m(4, HISTORY_INDEX + 1);                  charge(16);  // ADDQ.B #4,($EE27).w
    movea_w(HISTORY_PAD_STATUS, A1);                charge(8);   // LEA ($E400).w,A1
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_w_m(read16(CTRL_P1_HELD), pi_w(A1));       charge(16);  // MOVE.W ($F602).w,(A1)+
    move_b_m(read8(A0 + OBJ_STATUS), pi_b(A1));     charge(16);  // MOVE.B $2A(A0),(A1)+
    move_b_m(read8(A0 + OBJ_ART_TILE), pi_b(A1));   charge(16);  // MOVE.B $A(A0),(A1)+
loc_010D9E:
    RTS();                                                       // RTS
loc_010DA0:
    cmpa_w(0xB000, A0);                             charge(10);  // CMPA.W #$B000,A0
    charge(10); if (!Z()) goto loc_010DC0;                       // BNE.S loc_010DC0
    movea_w(HISTORY_POSITIONS, A1);                 charge(8);   // LEA ($E500).w,A1
    move_w(read16(HISTORY_INDEX), D0);              charge(12);  // MOVE.W ($EE26).w,D0
    move_w_m(read16(A0 + OBJ_X), A1 + sext_w(D0));  charge(22);  // MOVE.W $10(A0),0(A1,D0.W)
    move_w_m(read16(A0 + OBJ_Y), A1 + sext_w(D0) + 2);  charge(22);  // MOVE.W $14(A0),2(A1,D0.W)
    add_b_m(4, HISTORY_INDEX + 1);                  charge(16);  // ADDQ.B #4,($EE27).w
    RTS();                                                       // RTS
loc_010DC0:
    movea_w(HISTORY_PAD_STATUS, A1);                charge(8);   // LEA ($E400).w,A1
    move_w(read16(HISTORY_INDEX_P2), D0);           charge(12);  // MOVE.W ($EE2A).w,D0
    move_w_m(read16(A0 + OBJ_X), A1 + sext_w(D0));  charge(22);  // MOVE.W $10(A0),0(A1,D0.W)
    move_w_m(read16(A0 + OBJ_Y), A1 + sext_w(D0) + 2);  charge(22);  // MOVE.W $14(A0),2(A1,D0.W)
    add_b_m(4, HISTORY_INDEX_P2 + 1);               charge(16);  // ADDQ.B #4,($EE2B).w
    RTS();                                                       // RTS
}
uint32_t func_010D66(uint32_t) { return history_record(0x010D66); }
uint32_t func_010D76(uint32_t) { return history_record(0x010D76); }
uint32_t func_010D9E(uint32_t) { return history_record(0x010D9E); }
uint32_t func_010DA0(uint32_t) { return history_record(0x010DA0); }
uint32_t func_010DC0(uint32_t) { return history_record(0x010DC0); }

// Fill the history with the current position of A0: slot 0 fills its positions and
// clears the pad and status ring; in split screen every caller also fills the ring at
// $FFE400 with its position (slot 1, running later, overwrites slot 0's fill there).
static uint32_t history_reset(uint32_t entry) {
    switch (entry) {
    case 0x010E04: goto loc_010E04;
    }
loc_010DDA:
    cmpa_w(0xB000, A0);                             charge(10);  // CMPA.W #$B000,A0
    charge(10); if (!Z()) goto loc_010E04;                       // BNE.S loc_010E04
    movea_w(HISTORY_POSITIONS, A1);                 charge(8);   // LEA ($E500).w,A1
    movea_w(HISTORY_PAD_STATUS, A2);                charge(8);   // LEA ($E400).w,A2
    move_w(0x3F, D0);                               charge(8);   // MOVE.W #$3F,D0
fill_p1:
    move_w_m(read16(A0 + OBJ_X), pi_w(A1));         charge(16);  // MOVE.W $10(A0),(A1)+
    move_w_m(read16(A0 + OBJ_Y), pi_w(A1));         charge(16);  // MOVE.W $14(A0),(A1)+
    move_l_m(0, pi_l(A2));                          charge(20);  // MOVE.L #0,(A2)+
    charge(10); if (dbra(D0)) goto fill_p1;                      // DBF D0,fill_p1
    move_w_m(0, HISTORY_INDEX);                     charge(16);  // MOVE.W #0,($EE26).w
loc_010E04:
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(8); if (Z()) goto done;                               // BEQ.S done
    movea_w(HISTORY_PAD_STATUS, A1);                charge(8);   // LEA ($E400).w,A1
    move_w(0x3F, D0);                               charge(8);   // MOVE.W #$3F,D0
fill_p2:
    move_w_m(read16(A0 + OBJ_X), pi_w(A1));         charge(16);  // MOVE.W $10(A0),(A1)+
    move_w_m(read16(A0 + OBJ_Y), pi_w(A1));         charge(16);  // MOVE.W $14(A0),(A1)+
    charge(10); if (dbra(D0)) goto fill_p2;                      // DBF D0,fill_p2
    move_w_m(0, HISTORY_INDEX_P2);                  charge(16);  // MOVE.W #0,($EE2A).w
done:
    RTS();                                                       // RTS
}
uint32_t func_010DDA(uint32_t) { return history_reset(0x010DDA); }
uint32_t func_010E04(uint32_t) { return history_reset(0x010E04); }
