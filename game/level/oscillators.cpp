// Shared oscillators and animation counters: 16 oscillators that swing around their
// centres (platforms and other objects move in step with them), reset from ROM at every
// level start and advanced each level frame; the ring frame, the pick-up animation
// that slows down as its speed runs out, and the swing angle.
#include "game/level/ram.h"
#include "runtime/translated.h"

// Reset: the direction word and the 16 {value, speed} records from ROM.
static uint32_t oscillator_init(uint32_t entry) {
    switch (entry) {
    case 0x0076F2: goto loc_0076F2;
    }
loc_0076E6:
    movea_w(OSCILLATOR_DIRECTIONS, A1);             charge(8);   // LEA ($FE6E).w,A1
    movea_l(OSCILLATOR_INIT_TABLE, A2);             charge(8);   // LEA $0076FA(PC),A2
    move_w(0x20, D1);                               charge(8);   // MOVE.W #$20,D1
loc_0076F2:
    move_w_m(read16(pi_w(A2)), pi_w(A1));           charge(12);  // MOVE.W (A2)+,(A1)+
    charge(10); if (dbra(D1)) goto loc_0076F2;                   // DBF D1,loc_0076F2
    RTS();                                                       // RTS
}
uint32_t func_0076E6(uint32_t) { return oscillator_init(0x0076E6); }
uint32_t func_0076F2(uint32_t) { return oscillator_init(0x0076F2); }

// One step of every oscillator: its speed grows by the acceleration while the value is
// below the centre and shrinks beyond it. They stand still while the lead character is
// in routine 6 or later, except in split screen.
static uint32_t oscillator_step(uint32_t entry) {
    switch (entry) {
    case 0x00774A: goto loc_00774A;
    case 0x007758: goto loc_007758;
    case 0x007774: goto loc_007774;
    case 0x007786: goto loc_007786;
    case 0x007790: goto loc_007790;
    }
loc_00773C:
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto loc_00774A;                       // BNE.S loc_00774A
    cmp_b(6, read8(PLAYER_1 + OBJ_ROUTINE));        charge(16);  // CMPI.B #6,($B005).w
    charge(10); if (!C()) goto loc_007790;                       // BCC.S loc_007790
loc_00774A:
    move_w(read16(OSCILLATOR_DIRECTIONS), D3);      charge(12);  // MOVE.W ($FE6E).w,D3
    movea_w(OSCILLATORS, A1);                       charge(8);   // LEA ($FE70).w,A1
    movea_l(OSCILLATOR_PARAM_TABLE, A2);            charge(8);   // LEA $007792(PC),A2
    moveq(15, D1);                                  charge(4);   // MOVEQ #15,D1
loc_007758:
    move_w(read16(pi_w(A2)), D2);                   charge(8);   // MOVE.W (A2)+,D2
    move_w(read16(pi_w(A2)), D4);                   charge(8);   // MOVE.W (A2)+,D4
    btst_l(D1, D3);                                 charge(6);   // BTST D1,D3
    charge(10); if (!Z()) goto loc_007774;                       // BNE.S loc_007774
    // Below the centre: speed up; the bit is set once the value reaches the centre.
    move_w(read16(A1 + 2), D0);                     charge(12);  // MOVE.W 2(A1),D0
    add_w(D2, D0);                                  charge(4);   // ADD.W D2,D0
    move_w_m(D0, A1 + 2);                           charge(12);  // MOVE.W D0,2(A1)
    add_w_m(D0, A1);                                charge(12);  // ADD.W D0,(A1)
    cmp_b(read8(A1), D4);                           charge(8);   // CMP.B (A1),D4
    charge(10); if (cc_hi()) goto loc_007786;                    // BHI.S loc_007786
    bset_l(D1, D3);                                 charge(8);   // BSET D1,D3
    charge(10); goto loc_007786;                                 // BRA.S loc_007786
loc_007774:
    // Beyond it: slow down; the bit is cleared once the value falls below the centre.
    move_w(read16(A1 + 2), D0);                     charge(12);  // MOVE.W 2(A1),D0
    sub_w(D2, D0);                                  charge(4);   // SUB.W D2,D0
    move_w_m(D0, A1 + 2);                           charge(12);  // MOVE.W D0,2(A1)
    add_w_m(D0, A1);                                charge(12);  // ADD.W D0,(A1)
    cmp_b(read8(A1), D4);                           charge(8);   // CMP.B (A1),D4
    charge(8); if (cc_ls()) goto loc_007786;                     // BLS.S loc_007786
    bclr_l(D1, D3);                                 charge(10);  // BCLR D1,D3
loc_007786:
    adda_w(4, A1);                                  charge(8);   // ADDQ.W #4,A1
    charge(10); if (dbra(D1)) goto loc_007758;                   // DBF D1,loc_007758
    move_w_m(D3, OSCILLATOR_DIRECTIONS);            charge(12);  // MOVE.W D3,($FE6E).w
loc_007790:
    RTS();                                                       // RTS
}
uint32_t func_00773C(uint32_t) { return oscillator_step(0x00773C); }
uint32_t func_00774A(uint32_t) { return oscillator_step(0x00774A); }
uint32_t func_007758(uint32_t) { return oscillator_step(0x007758); }
uint32_t func_007774(uint32_t) { return oscillator_step(0x007774); }
uint32_t func_007786(uint32_t) { return oscillator_step(0x007786); }
uint32_t func_007790(uint32_t) { return oscillator_step(0x007790); }

// The counters: the ring frame every 8 frames, the pick-up frame from its slowing
// accumulator, the swing angle.
static uint32_t counter_step(uint32_t entry) {
    switch (entry) {
    case 0x0077E8: goto loc_0077E8;
    case 0x00780A: goto loc_00780A;
    }
loc_0077D2:
    sub_b_m(1, RING_ANIM_TIMER);                    charge(16);  // SUBQ.B #1,($FEB2).w
    charge(10); if (!N()) goto loc_0077E8;                       // BPL.S loc_0077E8
    move_b_m(7, RING_ANIM_TIMER);                   charge(16);  // MOVE.B #7,($FEB2).w
    add_b_m(1, RING_ANIM_FRAME);                    charge(16);  // ADDQ.B #1,($FEB3).w
    and_b_m(3, RING_ANIM_FRAME);                    charge(20);  // ANDI.B #3,($FEB3).w
loc_0077E8:
    tst_b(read8(PICKUP_FLAGS));                     charge(12);  // TST.B ($FEB6).w
    charge(8); if (Z()) goto loc_00780A;                         // BEQ.S loc_00780A
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(PICKUP_FLAGS), D0);                charge(12);  // MOVE.B ($FEB6).w,D0
    add_w_m(D0, PICKUP_ANIM_ACCUM);                 charge(16);  // ADD.W D0,($FEB8).w
    move_w(read16(PICKUP_ANIM_ACCUM), D0);          charge(12);  // MOVE.W ($FEB8).w,D0
    rol_w(7, D0);                                   charge(20);  // ROL.W #7,D0
    and_w(3, D0);                                   charge(8);   // ANDI.W #3,D0
    move_b_m(D0, PICKUP_ANIM_FRAME);                charge(12);  // MOVE.B D0,($FEB7).w
    sub_b_m(1, PICKUP_FLAGS);                       charge(16);  // SUBQ.B #1,($FEB6).w
loc_00780A:
    add_w_m(0x0180, SWING_ANGLE);                   charge(20);  // ADDI.W #$180,($FEBA).w
    RTS();                                                       // RTS
}
uint32_t func_0077D2(uint32_t) { return counter_step(0x0077D2); }
uint32_t func_0077E8(uint32_t) { return counter_step(0x0077E8); }
uint32_t func_00780A(uint32_t) { return counter_step(0x00780A); }
