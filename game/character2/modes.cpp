// Character 2's ground and air movement modes (status AND 6 = 0 and 2). Each is a fixed
// order of steps on A0 = the character; the jump start may end the ground mode's frame
// early by dropping its return address. The ground mode ends with the background push-out
// while the second plane is solid: an origin inside that terrain kills the character, wall
// overlaps on the left and then on the right push it back out. In the air, a special move
// in progress (glide_state nonzero) replaces the normal flight: the glide physics, the
// level bounds, a move without gravity and the special-move dispatcher.
#include "game/character2/ram.h"
#include "runtime/translated.h"

// On the ground: charged spin, jump, slope factor, ground input, roll start, level bounds,
// move, floor follow, slide on steep slopes, push-out.
static uint32_t char2_ground_mode(uint32_t entry) {
    switch (entry) {
    case 0x01683A: goto loc_01683A;
    case 0x016846: goto loc_016846;
    case 0x01684A: goto loc_01684A;
    }
loc_0167F4:
    BSR(0x0167F8, func_011BDE, 18);                              // BSR.W $011BDE
    BSR(0x0167FC, func_017710, 18);                              // BSR.W $017710
    BSR(0x016800, func_011DA6, 18);                              // BSR.W $011DA6
    BSR(0x016804, func_017142, 18);                              // BSR.W $017142
    BSR(0x016808, func_01174A, 18);                              // BSR.W $01174A
    BSR(0x01680C, func_0116DE, 18);                              // BSR.W $0116DE
    JSR(0x016812, func_01AB94, 20);                              // JSR ($01AB94).l
    BSR(0x016816, func_010F84, 18);                              // BSR.W $010F84
    BSR(0x01681A, func_011E2A, 18);                              // BSR.W $011E2A
    tst_b(read8(BG_COLLISION));                     charge(12);  // TST.B ($F664).w
    charge(8); if (Z()) goto loc_01684A;                         // BEQ.S loc_01684A
    BSR(0x016824, func_00F846, 18);                              // BSR.W $00F846
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(12); if (N()) JMP(0x010366);                          // BMI.W $010366
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x016832, func_00FD9A, 18);                              // BSR.W $00FD9A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_01683A;                       // BPL.S loc_01683A
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
loc_01683A:
    BSR(0x01683E, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_016846;                       // BPL.S loc_016846
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
loc_016846:
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
loc_01684A:
    RTS();                                                       // RTS
}
uint32_t func_0167F4(uint32_t) { return char2_ground_mode(0x0167F4); }
uint32_t func_01683A(uint32_t) { return char2_ground_mode(0x01683A); }
uint32_t func_016846(uint32_t) { return char2_ground_mode(0x016846); }
uint32_t func_01684A(uint32_t) { return char2_ground_mode(0x01684A); }

// In the air: jump height and glide start, air steering, level bounds, move with gravity
// (0x38; under water 0x28 of it is taken back, 0x10 net), air angle step, terrain. In a
// special move: glide physics, level bounds, move without gravity, the state's routine.
static uint32_t char2_air_mode(uint32_t entry) {
    switch (entry) {
    case 0x016872: goto loc_016872;
    case 0x01687C: goto loc_01687C;
    case 0x01688E: goto loc_01688E;
    }
loc_01684C:
    tst_b(read8(A0 + OBJ_AIR_ACTION));              charge(12);  // TST.B $2F(A0)
    charge(10); if (!Z()) goto loc_01687C;                       // BNE.S loc_01687C
    BSR(0x016856, func_0177EA, 18);                              // BSR.W $0177EA
    BSR(0x01685A, func_017680, 18);                              // BSR.W $017680
    BSR(0x01685E, func_0116DE, 18);                              // BSR.W $0116DE
    JSR(0x016864, func_01AB6C, 20);                              // JSR ($01AB6C).l
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_016872;                         // BEQ.S loc_016872
    sub_w_m(0x28, A0 + OBJ_YVEL);                   charge(20);  // SUBI.W #$28,$1A(A0)
loc_016872:
    BSR(0x016876, func_011E8C, 18);                              // BSR.W $011E8C
    BSR(0x01687A, func_011EEC, 18);                              // BSR.W $011EEC
    RTS();                                                       // RTS
loc_01687C:
    BSR(0x016880, func_016FF6, 18);                              // BSR.W $016FF6
    BSR(0x016884, func_0116DE, 18);                              // BSR.W $0116DE
    JSR(0x01688A, func_01AB94, 20);                              // JSR ($01AB94).l
    BSR(0x01688E, func_016890, 18);                              // BSR.W $016890
loc_01688E:
    RTS();                                                       // RTS
}
uint32_t func_01684C(uint32_t) { return char2_air_mode(0x01684C); }
uint32_t func_016872(uint32_t) { return char2_air_mode(0x016872); }
uint32_t func_01687C(uint32_t) { return char2_air_mode(0x01687C); }
uint32_t func_01688E(uint32_t) { return char2_air_mode(0x01688E); }
