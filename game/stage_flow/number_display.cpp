// Numbers of the end-of-act tally (and of the results screen): a 16-bit value turned
// into six BCD digits by adding, for each set bit, the BCD digits of its power of two
// from a ROM table, and shown as seven digit sprites in the calling object's sub-sprite
// table: a leading digit that is always 0, then the six digits; digits before the first
// nonzero one get frame 0, the others digit + 1.
#include "game/stage_flow/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

constexpr uint32_t BCD_POWERS_END = 0x02DEAA;          // 16 three-byte entries end here, bit 0's last

// Number display: D0.w = value, A0 = the object; entries at x - 56 ... x - 8, all at y.
// Pieces 0x02DDE6 (position of an entry, next digit) and 0x02DDF8 (frame, next x).
static uint32_t number_display(uint32_t entry) {
    switch (entry) {
    case 0x02DDE6: goto loc_02DDE6;
    case 0x02DDF8: goto loc_02DDF8;
    }
loc_02DDC6:
    move_w_m(7, A0 + OBJ_SUB_SPRITE_COUNT);         charge(16);  // MOVE.W #7,$16(A0)
    BSR(0x02DDD0, func_02DE50, 18);                              // BSR.W $02DE50
    rol_l(4, D1);                                   charge(16);  // ROL.L #4,D1
    movea_l(A0 + 0x18, A1);                         charge(8);   // LEA $18(A0),A1
    move_w(read16(A0 + OBJ_X), D2);                 charge(12);  // MOVE.W $10(A0),D2
    sub_w(0x38, D2);                                charge(8);   // SUBI.W #$38,D2
    move_w(read16(A0 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A0),D3
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    moveq(6, D5);                                   charge(4);   // MOVEQ #6,D5
loc_02DDE6:
    move_w_m(D2, pi_w(A1));                         charge(8);   // MOVE.W D2,(A1)+
    move_w_m(D3, pi_w(A1));                         charge(8);   // MOVE.W D3,(A1)+
    adda_w(1, A1);                                  charge(8);   // ADDQ.W #1,A1
    rol_l(4, D1);                                   charge(16);  // ROL.L #4,D1
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
    and_w(0x000F, D0);                              charge(8);   // ANDI.W #$F,D0
    charge(8); if (Z()) goto loc_02DDF8;                         // BEQ.S loc_02DDF8
    moveq(1, D4);                                   charge(4);   // MOVEQ #1,D4
loc_02DDF8:
    add_b(D4, D0);                                  charge(4);   // ADD.B D4,D0
    move_b_m(D0, pi_b(A1));                         charge(8);   // MOVE.B D0,(A1)+
    add_w(8, D2);                                   charge(4);   // ADDQ.W #8,D2
    charge(10); if (dbra(D5)) goto loc_02DDE6;                   // DBF D5,loc_02DDE6
    RTS();                                                       // RTS
}
uint32_t func_02DDC6(uint32_t) { return number_display(0x02DDC6); }
uint32_t func_02DDE6(uint32_t) { return number_display(0x02DDE6); }
uint32_t func_02DDF8(uint32_t) { return number_display(0x02DDF8); }

// Binary to BCD: D0.w in (unchanged on return, rotated through all 16 bits), the result in
// bcd_result and D1. Pieces 0x02DE5A (next bit), 0x02DE62 (add an entry), 0x02DE70 (loop
// end and result).
static uint32_t to_bcd(uint32_t entry) {
    switch (entry) {
    case 0x02DE5A: goto loc_02DE5A;
    case 0x02DE62: goto loc_02DE62;
    case 0x02DE70: goto loc_02DE70;
    }
loc_02DE50:
    clr_l_m(BCD_RESULT);                            charge(24);  // CLR.L ($EF40).w
    movea_l(BCD_POWERS_END, A1);                    charge(8);   // LEA $02DEAA(PC),A1
    moveq(15, D2);                                  charge(4);   // MOVEQ #15,D2
loc_02DE5A:
    ror_w(1, D0);                                   charge(8);   // ROR.W #1,D0
    charge(8); if (C()) goto loc_02DE62;                         // BCS.S loc_02DE62
    suba_w(3, A1);                                  charge(8);   // SUBQ.W #3,A1
    charge(10); goto loc_02DE70;                                 // BRA.S loc_02DE70
loc_02DE62:
    // Three decimal adds with extend, lowest byte first; X starts clear.
    movea_w(BCD_RESULT + 4, A2);                    charge(8);   // LEA ($EF44).w,A2
    add_w(0, D0);                                   charge(8);   // ADDI.W #0,D0
    abcd_m(read8(pd_b(A1)), pd_b(A2));              charge(18);  // ABCD -(A1),-(A2)
    abcd_m(read8(pd_b(A1)), pd_b(A2));              charge(18);  // ABCD -(A1),-(A2)
    abcd_m(read8(pd_b(A1)), pd_b(A2));              charge(18);  // ABCD -(A1),-(A2)
loc_02DE70:
    charge(10); if (dbra(D2)) goto loc_02DE5A;                   // DBF D2,loc_02DE5A
    move_l(read32(BCD_RESULT), D1);                 charge(16);  // MOVE.L ($EF40).w,D1
    RTS();                                                       // RTS
}
uint32_t func_02DE50(uint32_t) { return to_bcd(0x02DE50); }
uint32_t func_02DE5A(uint32_t) { return to_bcd(0x02DE5A); }
uint32_t func_02DE62(uint32_t) { return to_bcd(0x02DE62); }
uint32_t func_02DE70(uint32_t) { return to_bcd(0x02DE70); }
