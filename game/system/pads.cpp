// The two three-button pads: port set-up at boot, and the per-frame read into the held and
// newly-pressed bytes (bit 7 Start, A, C, B, Right, Left, Down, bit 0 Up; 1 = pressed).
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Pad ports: the select line (bit 6) becomes an output on both pad ports and the
// expansion port, with the Z80 bus held meanwhile.
uint32_t func_0010AE(uint32_t) {
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S grant
    moveq(0x40, D0);                                charge(4);   // MOVEQ #$40,D0
    move_b_m(D0, IO_PAD1_CTRL);                     charge(16);  // MOVE.B D0,($A10009).l
    move_b_m(D0, IO_PAD2_CTRL);                     charge(16);  // MOVE.B D0,($A1000B).l
    move_b_m(D0, IO_EXP_CTRL);                      charge(16);  // MOVE.B D0,($A1000D).l
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    RTS();                                                       // RTS
}

// Read both pads: pad 1 into joy_held/joy_press, pad 2 into joy2_held/joy2_press.
uint32_t func_0010DE(uint32_t) {
    movea_l(abs_w(JOY_HELD), A0);                   charge(8);   // LEA ($F604).w,A0
    movea_l(IO_PAD1_DATA, A1);                      charge(12);  // LEA ($A10003).l,A1
    BSR(0x0010EA, func_0010EC, 18);                              // BSR.S $0010EC
    adda_w(2, A1);                                  charge(8);   // ADDQ.W #2,A1
    FALL_THROUGH(0x0010EC);
}

// Read one pad at data port A1 into the held byte at A0 and the newly-pressed byte
// behind it; A0 advances by 2.
uint32_t func_0010EC(uint32_t) {
    move_b_m(0x00, A1);                             charge(12);  // MOVE.B #0,(A1)
    charge(4);                                                   // NOP
    charge(4);                                                   // NOP
    move_b(read8(A1), D0);                          charge(8);   // MOVE.B (A1),D0
    lsl_b(2, D0);                                   charge(10);  // LSL.B #2,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    move_b_m(0x40, A1);                             charge(12);  // MOVE.B #$40,(A1)
    charge(4);                                                   // NOP
    charge(4);                                                   // NOP
    move_b(read8(A1), D1);                          charge(8);   // MOVE.B (A1),D1
    and_b(0x3F, D1);                                charge(8);   // ANDI.B #$3F,D1
    or_b(D1, D0);                                   charge(4);   // OR.B D1,D0
    not_b(D0);                                      charge(4);   // NOT.B D0
    move_b(read8(A0), D1);                          charge(8);   // MOVE.B (A0),D1
    eor_b(D0, D1);                                  charge(4);   // EOR.B D0,D1
    move_b_m(D0, pi_b(A0));                         charge(8);   // MOVE.B D0,(A0)+
    and_b(D0, D1);                                  charge(4);   // AND.B D0,D1
    move_b_m(D1, pi_b(A0));                         charge(8);   // MOVE.B D1,(A0)+
    RTS();                                                       // RTS
}
