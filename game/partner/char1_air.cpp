// Character 1 in the air and at the edges of the level: air control, level bounds, and
// the steps that start and shape its motion from the pad (roll start, jump, jump height).
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/partner/ram.h"
#include "runtime/translated.h"

// Air control (A0 = the character, A4 = its speed block, A5 = its camera offset word).
// Left and right change xvel by twice the acceleration up to the top speed (a speed already
// beyond it stands) and turn the character, except after a jump out of a roll; the camera
// offset eases back to its rest line 0x60 by 2 a frame; and near the top of a rising arc
// (yvel from -0x400 to -1) a thirty-second of xvel is taken away each frame, never carrying
// it past zero.
static uint32_t char1_air_control(uint32_t entry) {
    switch (entry) {
    case 0x014EAC: goto loc_014EAC;
    case 0x014EC8: goto loc_014EC8;
    case 0x014ECC: goto loc_014ECC;
    case 0x014ED6: goto loc_014ED6;
    case 0x014ED8: goto loc_014ED8;
    case 0x014EF4: goto loc_014EF4;
    case 0x014EFA: goto loc_014EFA;
    case 0x014F02: goto loc_014F02;
    case 0x014F06: goto loc_014F06;
    }
loc_014E78:
    move_w(read16(A4), D6);                         charge(8);   // MOVE.W (A4),D6
    move_w(read16(A4 + 2), D5);                     charge(12);  // MOVE.W 2(A4),D5
    asl_w(1, D5);                                   charge(8);   // ASL.W #1,D5
    btst_m(STATUS_ROLL_JUMP, A0 + OBJ_STATUS);      charge(16);  // BTST #4,$2A(A0)
    charge(10); if (!Z()) goto loc_014ECC;                       // BNE.S loc_014ECC
    move_w(read16(A0 + OBJ_XVEL), D0);              charge(12);  // MOVE.W $18(A0),D0
    btst_m(2, CTRL_P2_HELD);                        charge(16);  // BTST #2,($F66A).w
    charge(8); if (Z()) goto loc_014EAC;                         // BEQ.S loc_014EAC
    bset_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BSET #0,$2A(A0)
    sub_w(D5, D0);                                  charge(4);   // SUB.W D5,D0
    move_w(D6, D1);                                 charge(4);   // MOVE.W D6,D1
    neg_w(D1);                                      charge(4);   // NEG.W D1
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(10); if (cc_gt()) goto loc_014EAC;                    // BGT.S loc_014EAC
    add_w(D5, D0);                                  charge(4);   // ADD.W D5,D0
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(8); if (cc_le()) goto loc_014EAC;                     // BLE.S loc_014EAC
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
loc_014EAC:
    btst_m(3, CTRL_P2_HELD);                        charge(16);  // BTST #3,($F66A).w
    charge(8); if (Z()) goto loc_014EC8;                         // BEQ.S loc_014EC8
    bclr_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BCLR #0,$2A(A0)
    add_w(D5, D0);                                  charge(4);   // ADD.W D5,D0
    cmp_w(D6, D0);                                  charge(4);   // CMP.W D6,D0
    charge(8); if (cc_lt()) goto loc_014EC8;                     // BLT.S loc_014EC8
    sub_w(D5, D0);                                  charge(4);   // SUB.W D5,D0
    cmp_w(D6, D0);                                  charge(4);   // CMP.W D6,D0
    charge(10); if (cc_ge()) goto loc_014EC8;                    // BGE.S loc_014EC8
    move_w(D6, D0);                                 charge(4);   // MOVE.W D6,D0
loc_014EC8:
    move_w_m(D0, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D0,$18(A0)
loc_014ECC:
    cmp_w(0x0060, read16(A5));                      charge(12);  // CMPI.W #$60,(A5)
    charge(8); if (Z()) goto loc_014ED8;                         // BEQ.S loc_014ED8
    charge(10); if (cc_cc()) goto loc_014ED6;                    // BCC.S loc_014ED6
    add_w_m(4, A5);                                 charge(12);  // ADDQ.W #4,(A5)
loc_014ED6:
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
loc_014ED8:
    cmp_w(0xFC00, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #-$400,$1A(A0)
    charge(8); if (cc_cs()) goto loc_014F06;                     // BCS.S loc_014F06
    move_w(read16(A0 + OBJ_XVEL), D0);              charge(12);  // MOVE.W $18(A0),D0
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    asr_w(5, D1);                                   charge(16);  // ASR.W #5,D1
    charge(8); if (Z()) goto loc_014F06;                         // BEQ.S loc_014F06
    charge(8); if (N()) goto loc_014EFA;                         // BMI.S loc_014EFA
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    charge(10); if (cc_cc()) goto loc_014EF4;                    // BCC.S loc_014EF4
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
loc_014EF4:
    move_w_m(D0, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D0,$18(A0)
    RTS();                                                       // RTS
loc_014EFA:
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    charge(8); if (cc_cs()) goto loc_014F02;                     // BCS.S loc_014F02
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
loc_014F02:
    move_w_m(D0, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D0,$18(A0)
loc_014F06:
    RTS();                                                       // RTS
}
uint32_t func_014E78(uint32_t) { return char1_air_control(0x014E78); }
uint32_t func_014EAC(uint32_t) { return char1_air_control(0x014EAC); }
uint32_t func_014EC8(uint32_t) { return char1_air_control(0x014EC8); }
uint32_t func_014ECC(uint32_t) { return char1_air_control(0x014ECC); }
uint32_t func_014ED6(uint32_t) { return char1_air_control(0x014ED6); }
uint32_t func_014ED8(uint32_t) { return char1_air_control(0x014ED8); }
uint32_t func_014EF4(uint32_t) { return char1_air_control(0x014EF4); }
uint32_t func_014EFA(uint32_t) { return char1_air_control(0x014EFA); }
uint32_t func_014F02(uint32_t) { return char1_air_control(0x014F02); }
uint32_t func_014F06(uint32_t) { return char1_air_control(0x014F06); }

// Level bounds (A0): the x the character would reach with its x speed this frame must lie
// from 16 pixels right of camera_min_x to 296 right of camera_max_x (unsigned compares);
// out of range it is set exactly on the limit with x speed and ground speed 0. Then, unless
// scroll_event_flags_2 is set, a character below camera_max_y + 224 (at or above
// camera_min_y under reversed gravity) is killed; the kill returns to this routine's caller
// and does nothing in the edit mode.
static uint32_t char1_level_bounds(uint32_t entry) {
    switch (entry) {
    case 0x014F30: goto loc_014F30;
    case 0x014F4A: goto loc_014F4A;
    case 0x014F4C: goto loc_014F4C;
    case 0x014F56: goto loc_014F56;
    case 0x014F5C: goto loc_014F5C;
    }
loc_014F08:
    move_l(read32(A0 + OBJ_X), D1);                 charge(16);  // MOVE.L $10(A0),D1
    move_w(read16(A0 + OBJ_XVEL), D0);              charge(12);  // MOVE.W $18(A0),D0
    ext_l(D0);                                      charge(4);   // EXT.L D0
    asl_l(8, D0);                                   charge(24);  // ASL.L #8,D0
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w(read16(CAMERA_MIN_X), D0);               charge(12);  // MOVE.W ($EE14).w,D0
    add_w(0x10, D0);                                charge(8);   // ADDI.W #$10,D0
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(10); if (cc_hi()) goto loc_014F5C;                    // BHI.S loc_014F5C
    move_w(read16(CAMERA_MAX_X), D0);               charge(12);  // MOVE.W ($EE16).w,D0
    add_w(0x128, D0);                               charge(8);   // ADDI.W #$128,D0
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(8); if (C()) goto loc_014F5C;                         // BCS.S loc_014F5C
loc_014F30:
    tst_b(read8(FALL_DEATH_OFF));                   charge(12);  // TST.B ($F665).w
    charge(10); if (!Z()) goto loc_014F4A;                       // BNE.S loc_014F4A
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(10); if (!Z()) goto loc_014F4C;                       // BNE.S loc_014F4C
    move_w(read16(CAMERA_MAX_Y), D0);               charge(12);  // MOVE.W ($EE1A).w,D0
    add_w(0xE0, D0);                                charge(8);   // ADDI.W #$E0,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(8); if (cc_lt()) goto loc_014F56;                     // BLT.S loc_014F56
loc_014F4A:
    RTS();                                                       // RTS
loc_014F4C:
    move_w(read16(CAMERA_MIN_Y), D0);               charge(12);  // MOVE.W ($EE18).w,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(8); if (cc_lt()) goto loc_014F4A;                     // BLT.S loc_014F4A
loc_014F56:
    charge(12); JMP(0x010366);                                   // JMP ($010366).l
loc_014F5C:
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
    move_w_m(0, A0 + OBJ_X + 2);                    charge(16);  // MOVE.W #0,$12(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    charge(10); goto loc_014F30;                                 // BRA.S loc_014F30
}
uint32_t func_014F08(uint32_t) { return char1_level_bounds(0x014F08); }
uint32_t func_014F30(uint32_t) { return char1_level_bounds(0x014F30); }
uint32_t func_014F4A(uint32_t) { return char1_level_bounds(0x014F4A); }
uint32_t func_014F4C(uint32_t) { return char1_level_bounds(0x014F4C); }
uint32_t func_014F56(uint32_t) { return char1_level_bounds(0x014F56); }
uint32_t func_014F5C(uint32_t) { return char1_level_bounds(0x014F5C); }

// Roll start (A0), once a frame on the ground: down alone ducks a (nearly) standing
// character (not on an object) and curls a moving one (0x100 or more either way) into a
// roll with the rolling radii, y one pixel toward the floor and the roll sound; letting go
// of down ends the duck. Left or right held, or status_secondary bit 7, leave it alone.
static uint32_t char1_roll_start(uint32_t entry) {
    switch (entry) {
    case 0x014F94: goto loc_014F94;
    case 0x014FA8: goto loc_014FA8;
    case 0x014FAA: goto loc_014FAA;
    case 0x014FBA: goto loc_014FBA;
    case 0x014FC4: goto loc_014FC4;
    case 0x014FEA: goto loc_014FEA;
    case 0x015000: goto loc_015000;
    }
    // Nothing with status_secondary bit 7, or with left or right held.
loc_014F74:
    tst_b(read8(A0 + OBJ_STATUS_SECONDARY));        charge(12);  // TST.B $2B(A0)
    charge(8); if (N()) goto loc_014FA8;                         // BMI.S loc_014FA8
    move_b(read8(CTRL_P2_HELD), D0);                charge(12);  // MOVE.B ($F66A).w,D0
    and_b(0x0C, D0);                                charge(8);   // ANDI.B #$C,D0
    charge(10); if (!Z()) goto loc_014FA8;                       // BNE.S loc_014FA8
    btst_m(1, CTRL_P2_HELD);                        charge(16);  // BTST #1,($F66A).w
    charge(8); if (Z()) goto loc_014FAA;                         // BEQ.S loc_014FAA
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(10); if (!N()) goto loc_014F94;                       // BPL.S loc_014F94
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_014F94:
    cmp_w(0x0100, D0);                              charge(8);   // CMPI.W #$100,D0
    charge(10); if (!C()) goto loc_014FBA;                       // BCC.S loc_014FBA
    btst_m(3, A0 + OBJ_STATUS);                     charge(16);  // BTST #3,$2A(A0)
    charge(10); if (!Z()) goto loc_014FA8;                       // BNE.S loc_014FA8
    move_b_m(8, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #8,$20(A0)
loc_014FA8:
    RTS();                                                       // RTS
    // Down released: a crouch turns back into walking.
loc_014FAA:
    cmp_b(8, read8(A0 + OBJ_ANIM));                 charge(16);  // CMPI.B #8,$20(A0)
    charge(10); if (!Z()) goto loc_014FA8;                       // BNE.S loc_014FA8
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    RTS();                                                       // RTS
loc_014FBA:
    btst_m(2, A0 + OBJ_STATUS);                     charge(16);  // BTST #2,$2A(A0)
    charge(8); if (Z()) goto loc_014FC4;                         // BEQ.S loc_014FC4
    RTS();                                                       // RTS
    // Curl up: the rolling radii, and y moved by 5 toward the ground (up under reversed
    // gravity: +5 and then -10).
loc_014FC4:
    bset_m(2, A0 + OBJ_STATUS);                     charge(20);  // BSET #2,$2A(A0)
    move_b_m(0x0E, A0 + OBJ_Y_RADIUS);              charge(16);  // MOVE.B #$E,$1E(A0)
    move_b_m(7, A0 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #7,$1F(A0)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
    add_w_m(1, A0 + OBJ_Y);                         charge(16);  // ADDQ.W #1,$14(A0)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_014FEA;                         // BEQ.S loc_014FEA
    sub_w_m(2, A0 + OBJ_Y);                         charge(16);  // SUBQ.W #2,$14(A0)
    // The roll sound. A roll never starts from a standstill (the speed is $100 or more
    // here), so the $200 kick for a zero speed below is never taken.
loc_014FEA:
    move_w(0x003C, D0);                             charge(8);   // MOVE.W #$3C,D0
    JSR(0x014FF4, func_001380, 20);                              // JSR ($001380).l
    tst_w(read16(A0 + OBJ_GROUND_VEL));             charge(12);  // TST.W $1C(A0)
    charge(10); if (!Z()) goto loc_015000;                       // BNE.S loc_015000
    move_w_m(0x0200, A0 + OBJ_GROUND_VEL);          charge(16);  // MOVE.W #$200,$1C(A0)
loc_015000:
    RTS();                                                       // RTS
}
uint32_t func_014F74(uint32_t) { return char1_roll_start(0x014F74); }
uint32_t func_014F94(uint32_t) { return char1_roll_start(0x014F94); }
uint32_t func_014FA8(uint32_t) { return char1_roll_start(0x014FA8); }
uint32_t func_014FAA(uint32_t) { return char1_roll_start(0x014FAA); }
uint32_t func_014FBA(uint32_t) { return char1_roll_start(0x014FBA); }
uint32_t func_014FC4(uint32_t) { return char1_roll_start(0x014FC4); }
uint32_t func_014FEA(uint32_t) { return char1_roll_start(0x014FEA); }
uint32_t func_015000(uint32_t) { return char1_roll_start(0x015000); }

// Jump (A0): a newly pressed action button launches the character along the floor normal
// when the terrain away from the floor is 6 or more pixels off (the probe's direction is
// mirrored under reversed gravity); 0x680, 0x380 under water. The jump ends the mode's
// frame: the mode routine's return address is dropped, so this routine's RTS returns to
// the mode dispatch. From a roll the character keeps its animation and takes the standing
// radii with status bit 4 (no air control); otherwise it curls up and y moves by the radius
// difference.
static uint32_t char1_jump(uint32_t entry) {
    switch (entry) {
    case 0x015024: goto loc_015024;
    case 0x01504C: goto loc_01504C;
    case 0x0150CC: goto loc_0150CC;
    case 0x0150D0: goto loc_0150D0;
    case 0x0150D2: goto loc_0150D2;
    }
loc_015002:
    move_b(read8(CTRL_P2_HELD + 1), D0);           charge(12);  // MOVE.B ($F66B).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(12); if (Z()) goto loc_0150D0;                        // BEQ.W loc_0150D0
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_015024;                         // BEQ.S loc_015024
    add_b(0x40, D0);                                charge(8);   // ADDI.B #$40,D0
    neg_b(D0);                                      charge(4);   // NEG.B D0
    sub_b(0x40, D0);                                charge(8);   // SUBI.B #$40,D0
loc_015024:
    add_b(0x80, D0);                                charge(8);   // ADDI.B #$80,D0
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x015030, func_00F72E, 18);                              // BSR.W $00F72E
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
    cmp_w(6, D1);                                   charge(8);   // CMPI.W #6,D1
    charge(12); if (cc_lt()) goto loc_0150D0;                    // BLT.W loc_0150D0
    move_w(0x0680, D2);                             charge(8);   // MOVE.W #$680,D2
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_01504C;                         // BEQ.S loc_01504C
    move_w(0x0380, D2);                             charge(8);   // MOVE.W #$380,D2
loc_01504C:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    sub_b(0x40, D0);                                charge(8);   // SUBI.B #$40,D0
    JSR(0x01505C, func_001D4C, 20);                              // JSR ($001D4C).l
    muls(D2, D1);                                   charge(54);  // MULS.W D2,D1
    asr_l(8, D1);                                   charge(24);  // ASR.L #8,D1
    add_w_m(D1, A0 + OBJ_XVEL);                     charge(16);  // ADD.W D1,$18(A0)
    muls(D2, D0);                                   charge(54);  // MULS.W D2,D0
    asr_l(8, D0);                                   charge(24);  // ASR.L #8,D0
    add_w_m(D0, A0 + OBJ_YVEL);                     charge(16);  // ADD.W D0,$1A(A0)
    bset_m(STATUS_IN_AIR, A0 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A0)
    bclr_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(20);  // BCLR #5,$2A(A0)
    // The mode routine's return address goes: this routine's RTS ends the mode's frame.
    adda_l(4, A7); discard_return();                charge(8);   // ADDQ.L #4,A7
    move_b_m(1, A0 + OBJ_JUMPING);                  charge(16);  // MOVE.B #1,$40(A0)
    clr_b_m(A0 + OBJ_SURFACE_LOCK);                 charge(16);  // CLR.B $3C(A0)
    move_w(0x0062, D0);                             charge(8);   // MOVE.W #$62,D0
    JSR(0x01508E, func_001380, 20);                              // JSR ($001380).l
    move_b_m(read8(A0 + OBJ_DEFAULT_Y_RADIUS), A0 + OBJ_Y_RADIUS);  charge(20);  // MOVE.B $44(A0),$1E(A0)
    move_b_m(read8(A0 + OBJ_DEFAULT_X_RADIUS), A0 + OBJ_X_RADIUS);  charge(20);  // MOVE.B $45(A0),$1F(A0)
    btst_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(16);  // BTST #2,$2A(A0)
    charge(10); if (!Z()) goto loc_0150D2;                       // BNE.S loc_0150D2
    move_b_m(0x0E, A0 + OBJ_Y_RADIUS);              charge(16);  // MOVE.B #$E,$1E(A0)
    move_b_m(7, A0 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #7,$1F(A0)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
    bset_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(20);  // BSET #2,$2A(A0)
    move_b(0x0E, D0);                               charge(8);   // MOVE.B #$E,D0
    sub_b(read8(A0 + OBJ_DEFAULT_Y_RADIUS), D0);    charge(12);  // SUB.B $44(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_0150CC;                         // BEQ.S loc_0150CC
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_0150CC:
    sub_w_m(D0, A0 + OBJ_Y);                        charge(16);  // SUB.W D0,$14(A0)
loc_0150D0:
    RTS();                                                       // RTS
loc_0150D2:
    bset_m(STATUS_ROLL_JUMP, A0 + OBJ_STATUS);      charge(20);  // BSET #4,$2A(A0)
    RTS();                                                       // RTS
}
uint32_t func_015002(uint32_t) { return char1_jump(0x015002); }
uint32_t func_015024(uint32_t) { return char1_jump(0x015024); }
uint32_t func_01504C(uint32_t) { return char1_jump(0x01504C); }
uint32_t func_0150CC(uint32_t) { return char1_jump(0x0150CC); }
uint32_t func_0150D0(uint32_t) { return char1_jump(0x0150D0); }
uint32_t func_0150D2(uint32_t) { return char1_jump(0x0150D2); }

// Jump height (A0, A4), the first step of the air and jump modes. After a jump, letting go
// of every action button while the character still rises faster than 0x400 (0x200 under
// water) cuts the rise to that speed; once the rise has slowed to it, the flight test
// follows. In the air without a jump the upward speed is held to 0xFC0 unless a charged
// roll is on.
static uint32_t char1_jump_height(uint32_t entry) {
    switch (entry) {
    case 0x0150F0: goto loc_0150F0;
    case 0x015104: goto loc_015104;
    case 0x015106: goto loc_015106;
    case 0x01511A: goto loc_01511A;
    }
loc_0150DA:
    tst_b(read8(A0 + OBJ_JUMPING));                 charge(12);  // TST.B $40(A0)
    charge(8); if (Z()) goto loc_015106;                         // BEQ.S loc_015106
    move_w(0xFC00, D1);                             charge(8);   // MOVE.W #-$400,D1
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_0150F0;                         // BEQ.S loc_0150F0
    move_w(0xFE00, D1);                             charge(8);   // MOVE.W #-$200,D1
loc_0150F0:
    cmp_w(read16(A0 + OBJ_YVEL), D1);               charge(12);  // CMP.W $1A(A0),D1
    charge(8); if (cc_le()) JMP(0x01511C);                       // BLE.S $01511C
    move_b(read8(CTRL_P2_HELD), D0);                charge(12);  // MOVE.B ($F66A).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(10); if (!Z()) goto loc_015104;                       // BNE.S loc_015104
    move_w_m(D1, A0 + OBJ_YVEL);                    charge(12);  // MOVE.W D1,$1A(A0)
loc_015104:
    RTS();                                                       // RTS
loc_015106:
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(10); if (!Z()) goto loc_01511A;                       // BNE.S loc_01511A
    cmp_w(0xF040, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #-$FC0,$1A(A0)
    charge(10); if (cc_ge()) goto loc_01511A;                    // BGE.S loc_01511A
    move_w_m(0xF040, A0 + OBJ_YVEL);                charge(16);  // MOVE.W #-$FC0,$1A(A0)
loc_01511A:
    RTS();                                                       // RTS
}
uint32_t func_0150DA(uint32_t) { return char1_jump_height(0x0150DA); }
uint32_t func_0150F0(uint32_t) { return char1_jump_height(0x0150F0); }
uint32_t func_015104(uint32_t) { return char1_jump_height(0x015104); }
uint32_t func_015106(uint32_t) { return char1_jump_height(0x015106); }
uint32_t func_01511A(uint32_t) { return char1_jump_height(0x01511A); }
