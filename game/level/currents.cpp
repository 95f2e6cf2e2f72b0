// Zone 1's water currents: boxes of the level in which a character is carried at the
// box's velocity, held in the air in a fixed animation, and can only nudge itself a pixel
// a frame with the pad. A flag byte per character tells the player objects that a
// current has them.
#include "game/level/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t CURRENT_BOXES_ACT0 = 0x00705C;   // ROM: count - 1, then 14-byte boxes
static constexpr uint32_t CURRENT_BOXES_ACT1 = 0x007130;
static constexpr uint32_t OBJ_CURRENT_CLEARED = 0x2F;      // a character byte the current clears
static constexpr uint32_t BOX_SIZE = 14;
// Box fields: left, top, right, bottom, x velocity, y velocity, steering byte.
static constexpr uint32_t BOX_TOP = 2;
static constexpr uint32_t BOX_RIGHT = 4;
static constexpr uint32_t BOX_BOTTOM = 6;
static constexpr uint32_t BOX_XVEL = 8;
static constexpr uint32_t BOX_YVEL = 10;
static constexpr uint32_t BOX_STEERING = 12;

// Per frame, in zone 1 and outside the edit mode: the character in slot 0 with flag
// byte 0 and pad 1, then the one in slot 1 with byte 1 and its own pad (whatever slot 1
// holds); in player mode 2 only slot 0, with byte 1.
//
// One character (0x006F90; A1 = its slot, A3 = its flag byte, D6 = its held buttons,
// D5 = its bit in level_object_flag_d): the first of the act's boxes that holds it
// decides. A hurt or dying character, or one under object control, loses its flag; one
// that a level object holds is left alone. Otherwise: flag set, velocity from the box and
// the position moved by it, animation 0x0F, in the air; up/down (steering byte 0) or
// left/right nudge the pixel position. Out of every box, a character whose flag was set
// takes animation 0x1A once and loses the flag.
//
// Pieces: 0x006F82 player mode 2; 0x006F90, 0x006FA2 the act's boxes; 0x006FA4 one box
// and the carry; 0x007024 the down nudge; 0x007030, 0x00703A left and right; 0x007046
// next box, and out of every box; 0x007058 flag cleared; 0x00702E, 0x007044, 0x00705A
// return.
static uint32_t water_currents(uint32_t entry) {
    switch (entry) {
    case 0x006F82: goto loc_006F82;
    case 0x006F90: goto loc_006F90;
    case 0x006FA2: goto loc_006FA2;
    case 0x006FA4: goto loc_006FA4;
    case 0x007024: goto loc_007024;
    case 0x00702E: goto loc_00702E;
    case 0x007030: goto loc_007030;
    case 0x00703A: goto loc_00703A;
    case 0x007044: goto loc_007044;
    case 0x007046: goto loc_007046;
    case 0x007058: goto loc_007058;
    case 0x00705A: goto loc_00705A;
    }
loc_006F4A:
    tst_w(read16(EDIT_MODE));                       charge(12);  // TST.W ($FE08).w
    charge(10); if (!Z()) goto loc_00705A;                       // BNE.W loc_00705A
    cmp_b(1, read8(ZONE_ACT));                      charge(16);  // CMPI.B #1,($FE10).w
    charge(10); if (!Z()) goto loc_00705A;                       // BNE.W loc_00705A
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(8); if (Z()) goto loc_006F82;                         // BEQ.S loc_006F82
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    movea_w(WATER_CURRENT_FLAGS, A3);               charge(8);   // LEA ($F7C8).w,A3
    move_b(read8(CTRL_P1_HELD), D6);                charge(12);  // MOVE.B ($F602).w,D6
    moveq(0, D5);                                   charge(4);   // MOVEQ #0,D5
    BSR(0x006F74, func_006F90, 18);                              // BSR.S $006F90
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    adda_w(1, A3);                                  charge(8);   // ADDQ.W #1,A3
    move_b(read8(CTRL_P2_HELD), D6);                charge(12);  // MOVE.B ($F66A).w,D6
    moveq(1, D5);                                   charge(4);   // MOVEQ #1,D5
    charge(10); goto loc_006F90;                                 // BRA.S loc_006F90
loc_006F82:
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    movea_w(WATER_CURRENT_FLAGS + 1, A3);           charge(8);   // LEA ($F7C9).w,A3
    move_b(read8(CTRL_P1_HELD), D6);                charge(12);  // MOVE.B ($F602).w,D6
    moveq(0, D5);                                   charge(4);   // MOVEQ #0,D5
loc_006F90:
    movea_l(CURRENT_BOXES_ACT0, A2);                charge(12);  // LEA ($00705C).l,A2
    tst_b(read8(ZONE_ACT + 1));                     charge(12);  // TST.B ($FE11).w
    charge(8); if (Z()) goto loc_006FA2;                         // BEQ.S loc_006FA2
    movea_l(CURRENT_BOXES_ACT1, A2);                charge(12);  // LEA ($007130).l,A2
loc_006FA2:
    move_w(read16(pi_w(A2)), D2);                   charge(8);   // MOVE.W (A2)+,D2
loc_006FA4:
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    cmp_w(read16(A2), D0);                          charge(8);   // CMP.W (A2),D0
    charge(12); if (C()) goto loc_007046;                        // BCS.W loc_007046
    cmp_w(read16(A2 + BOX_RIGHT), D0);              charge(12);  // CMP.W 4(A2),D0
    charge(10); if (!C()) goto loc_007046;                       // BCC.W loc_007046
    move_w(read16(A1 + OBJ_Y), D1);                 charge(12);  // MOVE.W $14(A1),D1
    cmp_w(read16(A2 + BOX_TOP), D1);                charge(12);  // CMP.W 2(A2),D1
    charge(12); if (C()) goto loc_007046;                        // BCS.W loc_007046
    cmp_w(read16(A2 + BOX_BOTTOM), D1);             charge(12);  // CMP.W 6(A2),D1
    charge(10); if (!C()) goto loc_007046;                       // BCC.W loc_007046
    // Inside this box.
    cmp_b(4, read8(A1 + OBJ_ROUTINE));              charge(16);  // CMPI.B #4,5(A1)
    charge(10); if (!C()) goto loc_007058;                       // BCC.W loc_007058
    btst_m(D5, LEVEL_OBJECT_FLAG_D);                charge(12);  // BTST D5,($F7C7).w
    charge(10); if (!Z()) goto loc_00702E;                       // BNE.S loc_00702E
    tst_b(read8(A1 + OBJ_OBJECT_CONTROL));          charge(12);  // TST.B $2E(A1)
    charge(10); if (!Z()) goto loc_007058;                       // BNE.S loc_007058
    move_b_m(1, A3);                                charge(12);  // MOVE.B #1,(A3)
    move_w(read16(A2 + BOX_XVEL), D0);              charge(12);  // MOVE.W 8(A2),D0
    move_w_m(D0, A1 + OBJ_XVEL);                    charge(12);  // MOVE.W D0,$18(A1)
    ext_l(D0);                                      charge(4);   // EXT.L D0
    asl_l(8, D0);                                   charge(24);  // ASL.L #8,D0
    add_l_m(D0, A1 + OBJ_X);                        charge(24);  // ADD.L D0,$10(A1)
    move_w(read16(A2 + BOX_YVEL), D0);              charge(12);  // MOVE.W $A(A2),D0
    move_w_m(D0, A1 + OBJ_YVEL);                    charge(12);  // MOVE.W D0,$1A(A1)
    ext_l(D0);                                      charge(4);   // EXT.L D0
    asl_l(8, D0);                                   charge(24);  // ASL.L #8,D0
    add_l_m(D0, A1 + OBJ_Y);                        charge(24);  // ADD.L D0,$14(A1)
    move_b_m(0x0F, A1 + OBJ_ANIM);                  charge(16);  // MOVE.B #$F,$20(A1)
    bset_m(1, A1 + OBJ_STATUS);                     charge(20);  // BSET #1,$2A(A1)
    clr_b_m(A1 + OBJ_CURRENT_CLEARED);              charge(16);  // CLR.B $2F(A1)
    tst_b(read8(A2 + BOX_STEERING));                charge(12);  // TST.B $C(A2)
    charge(10); if (!Z()) goto loc_007030;                       // BNE.S loc_007030
    btst_l(0, D6);                                  charge(10);  // BTST #0,D6
    charge(8); if (Z()) goto loc_007024;                         // BEQ.S loc_007024
    sub_w_m(1, A1 + OBJ_Y);                         charge(16);  // SUBQ.W #1,$14(A1)
loc_007024:
    btst_l(1, D6);                                  charge(10);  // BTST #1,D6
    charge(8); if (Z()) goto loc_00702E;                         // BEQ.S loc_00702E
    add_w_m(1, A1 + OBJ_Y);                         charge(16);  // ADDQ.W #1,$14(A1)
loc_00702E:
    RTS();                                                       // RTS
loc_007030:
    btst_l(2, D6);                                  charge(10);  // BTST #2,D6
    charge(8); if (Z()) goto loc_00703A;                         // BEQ.S loc_00703A
    sub_w_m(1, A1 + OBJ_X);                         charge(16);  // SUBQ.W #1,$10(A1)
loc_00703A:
    btst_l(3, D6);                                  charge(10);  // BTST #3,D6
    charge(8); if (Z()) goto loc_007044;                         // BEQ.S loc_007044
    add_w_m(1, A1 + OBJ_X);                         charge(16);  // ADDQ.W #1,$10(A1)
loc_007044:
    RTS();                                                       // RTS
loc_007046:
    movea_l(A2 + BOX_SIZE, A2);                     charge(8);   // LEA $E(A2),A2
    charge(10); if (dbra(D2)) goto loc_006FA4;                   // DBF D2,loc_006FA4
    // Out of every box: the first frame out ends the carry's animation.
    tst_b(read8(A3));                               charge(8);   // TST.B (A3)
    charge(8); if (Z()) goto loc_00705A;                         // BEQ.S loc_00705A
    move_b_m(0x1A, A1 + OBJ_ANIM);                  charge(16);  // MOVE.B #$1A,$20(A1)
loc_007058:
    clr_b_m(A3);                                    charge(12);  // CLR.B (A3)
loc_00705A:
    RTS();                                                       // RTS
}
uint32_t func_006F4A(uint32_t) { return water_currents(0x006F4A); }
uint32_t func_006F82(uint32_t) { return water_currents(0x006F82); }
uint32_t func_006F90(uint32_t) { return water_currents(0x006F90); }
uint32_t func_006FA2(uint32_t) { return water_currents(0x006FA2); }
uint32_t func_006FA4(uint32_t) { return water_currents(0x006FA4); }
uint32_t func_007024(uint32_t) { return water_currents(0x007024); }
uint32_t func_00702E(uint32_t) { return water_currents(0x00702E); }
uint32_t func_007030(uint32_t) { return water_currents(0x007030); }
uint32_t func_00703A(uint32_t) { return water_currents(0x00703A); }
uint32_t func_007044(uint32_t) { return water_currents(0x007044); }
uint32_t func_007046(uint32_t) { return water_currents(0x007046); }
uint32_t func_007058(uint32_t) { return water_currents(0x007058); }
uint32_t func_00705A(uint32_t) { return water_currents(0x00705A); }
