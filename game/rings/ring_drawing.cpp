// Ring drawing, from the sprite builder before any object: one hardware sprite for each ring
// of the ring manager's window that is present or sparkling and lies from 8 pixels above the
// screen to 231 below its top (with the level's vertical wrap). Present rings share the
// turning frame ring_anim_frame (0-3); a sparkling ring shows the frame in its status word
// (4-7). Builder registers: A3 = &plane_a_x (plane_a_y at +4), A6 = the next sprite entry,
// D7 = entries left minus one.
#include "game/rings/ram.h"
#include "runtime/translated.h"

// The sprite table holds 80 entries: like the builder's piece writer, the drawing stops as
// soon as D7 has gone negative, so the rings never write past the table's last entry into
// the RAM after it.
static bool sprite_table_full(void) { return (D7 & 0x8000) != 0; }

static uint32_t draw_rings(uint32_t entry) {
    switch (entry) {
    case 0x00EBA6: goto loc_00EBA6;
    case 0x00EBCE: goto loc_00EBCE;
    case 0x00EBE6: goto loc_00EBE6;
    case 0x00EBEC: goto loc_00EBEC;
    }
loc_00EB86:
    movea_l(read32(RING_LAYOUT_LEFT), A0);          charge(16);  // MOVEA.L ($EE42).w,A0
    move_l(read32(RING_LAYOUT_RIGHT), D2);          charge(16);  // MOVE.L ($EE46).w,D2
    sub_l(A0, D2);                                  charge(8);   // SUB.L A0,D2
    charge(8); if (Z()) goto loc_00EBEC;                         // BEQ.S loc_00EBEC
    movea_w(read16(RING_STATUS_LEFT), A4);          charge(12);  // MOVEA.W ($EE4A).w,A4
    movea_l(RING_SPRITE_TABLE, A1);                 charge(8);   // LEA $00EBEE(PC),A1
    move_w(read16(A3 + 4), D4);                     charge(12);  // MOVE.W 4(A3),D4
    move_w(0x00F0, D5);                             charge(8);   // MOVE.W #$F0,D5
    move_w(read16(PLANE_A_Y_MASK), D3);             charge(12);  // MOVE.W ($EEAA).w,D3
loc_00EBA6:
    // Gone rings (status negative) and rings off the screen's height take no sprite.
    tst_w(read16(pi_w(A4)));                        charge(8);   // TST.W (A4)+
    charge(8); if (N()) goto loc_00EBE6;                         // BMI.S loc_00EBE6
    move_w(read16(A0 + 2), D1);                     charge(12);  // MOVE.W 2(A0),D1
    sub_w(D4, D1);                                  charge(4);   // SUB.W D4,D1
    add_w(8, D1);                                   charge(4);   // ADDQ.W #8,D1
    and_w(D3, D1);                                  charge(4);   // AND.W D3,D1
    cmp_w(D5, D1);                                  charge(4);   // CMP.W D5,D1
    charge(10); if (!C()) goto loc_00EBE6;                       // BCC.S loc_00EBE6
    add_w(0x0078, D1);                              charge(8);   // ADDI.W #$78,D1
    move_w(read16(A0), D0);                         charge(8);   // MOVE.W (A0),D0
    sub_w(read16(A3), D0);                          charge(8);   // SUB.W (A3),D0
    add_w(0x0080, D0);                              charge(8);   // ADDI.W #$80,D0
    move_b(read8(A4 - 1), D6);                      charge(12);  // MOVE.B -1(A4),D6
    charge(10); if (!Z()) goto loc_00EBCE;                       // BNE.S loc_00EBCE
    move_b(read8(RING_ANIM_FRAME), D6);             charge(12);  // MOVE.B ($FEB3).w,D6
loc_00EBCE:
    // The frame's sprite: y, size byte (link skipped), tile, x. D6 keeps the size word, so
    // its high byte goes into the next ring's frame offset.
    if (sprite_table_full()) return 0;
    lsl_w(3, D6);                                   charge(12);  // LSL.W #3,D6
    movea_l(A1 + sext_w(D6), A2);                   charge(12);  // LEA 0(A1,D6.W),A2
    add_w(read16(pi_w(A2)), D1);                    charge(8);   // ADD.W (A2)+,D1
    move_w_m(D1, pi_w(A6));                         charge(8);   // MOVE.W D1,(A6)+
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
    move_b_m(D6, pi_b(A6));                         charge(8);   // MOVE.B D6,(A6)+
    adda_w(1, A6);                                  charge(8);   // ADDQ.W #1,A6
    move_w_m(read16(pi_w(A2)), pi_w(A6));           charge(12);  // MOVE.W (A2)+,(A6)+
    add_w(read16(pi_w(A2)), D0);                    charge(8);   // ADD.W (A2)+,D0
    move_w_m(D0, pi_w(A6));                         charge(8);   // MOVE.W D0,(A6)+
    sub_w(1, D7);                                   charge(4);   // SUBQ.W #1,D7
loc_00EBE6:
    adda_w(4, A0);                                  charge(8);   // ADDQ.W #4,A0
    sub_l(4, D2);                                   charge(8);   // SUBQ.L #4,D2
    charge(10); if (!Z()) goto loc_00EBA6;                       // BNE.S loc_00EBA6
loc_00EBEC:
    RTS();                                                       // RTS
}
uint32_t func_00EB86(uint32_t) { return draw_rings(0x00EB86); }
uint32_t func_00EBA6(uint32_t) { return draw_rings(0x00EBA6); }
uint32_t func_00EBCE(uint32_t) { return draw_rings(0x00EBCE); }
uint32_t func_00EBE6(uint32_t) { return draw_rings(0x00EBE6); }
uint32_t func_00EBEC(uint32_t) { return draw_rings(0x00EBEC); }
