// The countdown controller (slot 3 of the countdown screen, no sprite) and the number it
// draws: it counts 9 down to 0 in steps of 60 frames and ends the screen when the count
// runs out; a Start press on either pad stops it and raises bit 3 of its flag byte, which
// the figures read to run off the screen.
#include "game/screens/countdown/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Start (0x05C4D6: the count at 10 with the step about to end, so the first frame draws
// 09), frame (0x05C4E6), the plain return (0x05C512), the count run out (0x05C514), Start
// pressed (0x05C51C) and the stopped controller (0x05C528).
static uint32_t countdown_controller(uint32_t entry) {
    switch (entry) {
    case 0x05C4E6: goto loc_05C4E6;
    case 0x05C512: goto loc_05C512;
    case 0x05C514: goto loc_05C514;
    case 0x05C51C: goto loc_05C51C;
    case 0x05C528: goto loc_05C528;
    }
loc_05C4D6:
    move_l_m(0x05C4E6, A0);                         charge(20);  // MOVE.L #$05C4E6,(A0)
    clr_w_m(SCREEN_COUNTER_A);                      charge(16);  // CLR.W ($FA82).w
    move_b_m(10, SCREEN_COUNTER_B);                 charge(16);  // MOVE.B #10,($FA84).w
loc_05C4E6:
    btst_m(7, JOY_PRESS);                           charge(16);  // BTST #7,($F605).w
    charge(10); if (!Z()) goto loc_05C51C;                       // BNE.S loc_05C51C
    btst_m(7, JOY2_PRESS);                          charge(16);  // BTST #7,($F607).w
    charge(10); if (!Z()) goto loc_05C51C;                       // BNE.S loc_05C51C
    sub_w_m(1, SCREEN_COUNTER_A);                   charge(16);  // SUBQ.W #1,($FA82).w
    charge(10); if (!N()) goto loc_05C512;                       // BPL.S loc_05C512
    move_w_m(59, SCREEN_COUNTER_A);                 charge(16);  // MOVE.W #59,($FA82).w
    move_b(read8(SCREEN_COUNTER_B), D0);            charge(12);  // MOVE.B ($FA84).w,D0
    sub_b(1, D0);                                   charge(4);   // SUBQ.B #1,D0
    charge(8); if (N()) goto loc_05C514;                         // BMI.S loc_05C514
    move_b_m(D0, SCREEN_COUNTER_B);                 charge(12);  // MOVE.B D0,($FA84).w
    BSR(0x05C512, func_05CAAE, 18);                              // BSR.W $05CAAE
loc_05C512:
    RTS();                                                       // RTS
loc_05C514:
    move_b_m(2, EVENT_STAGE);                       charge(16);  // MOVE.B #2,($FAA9).w
    RTS();                                                       // RTS
loc_05C51C:
    move_l_m(0x05C528, A0);                         charge(20);  // MOVE.L #$05C528,(A0)
    bset_m(3, A0 + OBJ_COUNTDOWN_FLAGS);            charge(20);  // BSET #3,$38(A0)
loc_05C528:
    RTS();                                                       // RTS
}

uint32_t func_05C4D6(uint32_t) { return countdown_controller(0x05C4D6); }
uint32_t func_05C4E6(uint32_t) { return countdown_controller(0x05C4E6); }
uint32_t func_05C512(uint32_t) { return countdown_controller(0x05C512); }
uint32_t func_05C514(uint32_t) { return countdown_controller(0x05C514); }
uint32_t func_05C51C(uint32_t) { return countdown_controller(0x05C51C); }
uint32_t func_05C528(uint32_t) { return countdown_controller(0x05C528); }

// The two-digit number: the BCD count as two stacked digit tiles each (tile 1 + 2d on top,
// 2 + 2d below, palette line 0) at row 14, columns 19 and 20 of the name table at 0xC000,
// built in a scratch buffer and written with interrupts masked.
uint32_t func_05CAAE(uint32_t) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(SCREEN_COUNTER_B), D0);            charge(12);  // MOVE.B ($FA84).w,D0
    move_b(D0, D1);                                 charge(4);   // MOVE.B D0,D1
    and_w(0xF0, D0);                                charge(8);   // ANDI.W #$F0,D0
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    and_w(0x0F, D1);                                charge(8);   // ANDI.W #$F,D1
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    moveq(1, D2);                                   charge(4);   // MOVEQ #1,D2
    movea_l(PLANE_BUFFER, A1);                      charge(12);  // LEA ($FF2000).l,A1
    move_w(D0, D3);                                 charge(4);   // MOVE.W D0,D3
    add_w(D2, D3);                                  charge(4);   // ADD.W D2,D3
    move_w_m(D3, pi_w(A1));                         charge(8);   // MOVE.W D3,(A1)+
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    add_w(D2, D3);                                  charge(4);   // ADD.W D2,D3
    move_w_m(D3, pi_w(A1));                         charge(8);   // MOVE.W D3,(A1)+
    add_w(1, D2);                                   charge(4);   // ADDQ.W #1,D2
    move_w(D0, D3);                                 charge(4);   // MOVE.W D0,D3
    add_w(D2, D3);                                  charge(4);   // ADD.W D2,D3
    move_w_m(D3, pi_w(A1));                         charge(8);   // MOVE.W D3,(A1)+
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    add_w(D2, D3);                                  charge(4);   // ADD.W D2,D3
    move_w_m(D3, pi_w(A1));                         charge(8);   // MOVE.W D3,(A1)+
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    // The write command of VRAM 0xC726: address bits 0-13 to bits 16-29, bits 14-15 to
    // bits 0-1, bit 30 for a VRAM write.
    move_l(0xC726, D3);                             charge(12);  // MOVE.L #$C726,D3
    lsl_l(2, D3);                                   charge(12);  // LSL.L #2,D3
    lsr_w(2, D3);                                   charge(10);  // LSR.W #2,D3
    or_w(0x4000, D3);                               charge(8);   // ORI.W #$4000,D3
    swap_words(D3);                                 charge(4);   // SWAP D3
    move_l_m(D3, A6 + 4);                           charge(16);  // MOVE.L D3,4(A6)
    movea_l(PLANE_BUFFER, A1);                      charge(12);  // LEA ($FF2000).l,A1
    move_l_m(read32(pi_l(A1)), A6);                 charge(20);  // MOVE.L (A1)+,(A6)
    add_l(0x00800000, D3);                          charge(16);  // ADDI.L #$800000,D3
    move_l_m(D3, A6 + 4);                           charge(16);  // MOVE.L D3,4(A6)
    move_l_m(read32(pi_l(A1)), A6);                 charge(20);  // MOVE.L (A1)+,(A6)
    move_to_sr(0x2300);                             charge(16);  // MOVE #$2300,SR
    RTS();                                                       // RTS
}
