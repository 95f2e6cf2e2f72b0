// Character 1's ground input: once a frame while it walks or stands, the held left and
// right buttons of its logical pad drive the ground speed (the walking routines below), a
// character standing still on nearly level ground gets its standing pose (balancing at the
// edge of the terrain or of the object under it, crouching, looking up, with the camera pan
// after 120 frames), friction slows it with no direction held, the ground speed becomes x
// and y velocity along the floor angle, and a wall ahead trims that velocity so that the
// coming move ends flush with it. The wall check is also the end of the rolling speed step.
//
// Registers: A0 = the character, A4 = its speed block, A5 = its camera offset word, A6 = its
// effect object. D4-D6 hold the speed block for the walking routines; friction uses D5 (12
// in the powered-up form).
#include "game/level/ram.h"
#include "game/partner/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

static uint32_t char1_ground_input(uint32_t entry) {
    switch (entry) {
    case 0x014A0A: goto loc_014A0A;
    case 0x014A16: goto loc_014A16;
    case 0x014A6C: goto loc_014A6C;
    case 0x014A82: goto loc_014A82;
    case 0x014A8A: goto loc_014A8A;
    case 0x014A92: goto loc_014A92;
    case 0x014A98: goto loc_014A98;
    case 0x014AA0: goto loc_014AA0;
    case 0x014AD0: goto loc_014AD0;
    case 0x014ADA: goto loc_014ADA;
    case 0x014B0A: goto loc_014B0A;
    case 0x014B14: goto loc_014B14;
    case 0x014B1A: goto loc_014B1A;
    case 0x014B24: goto loc_014B24;
    case 0x014B26: goto loc_014B26;
    case 0x014B30: goto loc_014B30;
    case 0x014B4A: goto loc_014B4A;
    case 0x014B50: goto loc_014B50;
    case 0x014B58: goto loc_014B58;
    case 0x014B5C: goto loc_014B5C;
    case 0x014B7A: goto loc_014B7A;
    case 0x014B9A: goto loc_014B9A;
    case 0x014BA8: goto loc_014BA8;
    case 0x014BCA: goto loc_014BCA;
    case 0x014BF8: goto loc_014BF8;
    case 0x014BFA: goto loc_014BFA;
    case 0x014C00: goto loc_014C00;
    case 0x014C1A: goto loc_014C1A;
    case 0x014C1E: goto loc_014C1E;
    }
loc_0149E4:
    move_w(read16(A4), D6);                         charge(8);   // MOVE.W (A4),D6
    move_w(read16(A4 + 2), D5);                     charge(12);  // MOVE.W 2(A4),D5
    move_w(read16(A4 + 4), D4);                     charge(12);  // MOVE.W 4(A4),D4
    tst_b(read8(A0 + OBJ_STATUS_SECONDARY));        charge(12);  // TST.B $2B(A0)
    charge(12); if (N()) goto loc_014B5C;                        // BMI.W loc_014B5C
    tst_w(read16(A0 + OBJ_CONTROL_LOCK_TIMER));     charge(12);  // TST.W $32(A0)
    charge(10); if (!Z()) goto loc_014B14;                       // BNE.W loc_014B14
    btst_m(2, CTRL_P2_HELD);                        charge(16);  // BTST #2,($F66A).w
    charge(8); if (Z()) goto loc_014A0A;                         // BEQ.S loc_014A0A
    BSR(0x014A0A, func_014C20, 18);                              // BSR.W $014C20
    // Right is tested after left: with both held both routines run, left first.
loc_014A0A:
    btst_m(3, CTRL_P2_HELD);                        charge(16);  // BTST #3,($F66A).w
    charge(8); if (Z()) goto loc_014A16;                         // BEQ.S loc_014A16
    BSR(0x014A16, func_014CAC, 18);                              // BSR.W $014CAC
    // Standing still on nearly level ground: pushing ends and the standing pose is set;
    // then the edge tests on the object stood on (D1: the character's x from the object's
    // left side; D2: four pixels short of its right side) or on the terrain.
loc_014A16:
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    charge(10); if (!Z()) goto loc_014B14;                       // BNE.W loc_014B14
    tst_w(read16(A0 + OBJ_GROUND_VEL));             charge(12);  // TST.W $1C(A0)
    charge(10); if (!Z()) goto loc_014B14;                       // BNE.W loc_014B14
    bclr_m(5, A0 + OBJ_STATUS);                     charge(20);  // BCLR #5,$2A(A0)
    move_b_m(5, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #5,$20(A0)
    btst_m(3, A0 + OBJ_STATUS);                     charge(16);  // BTST #3,$2A(A0)
    charge(8); if (Z()) goto loc_014A6C;                         // BEQ.S loc_014A6C
    movea_w(read16(A0 + OBJ_STANDING_ON), A1);      charge(12);  // MOVEA.W $42(A0),A1
    tst_b(read8(A1 + OBJ_STATUS));                  charge(12);  // TST.B $2A(A1)
    charge(8); if (N()) goto loc_014AA0;                         // BMI.S loc_014AA0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A1 + OBJ_WIDTH_PIXELS), D1);       charge(12);  // MOVE.B 7(A1),D1
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    sub_w(4, D2);                                   charge(4);   // SUBQ.W #4,D2
    add_w(read16(A0 + OBJ_X), D1);                  charge(12);  // ADD.W $10(A0),D1
    sub_w(read16(A1 + OBJ_X), D1);                  charge(12);  // SUB.W $10(A1),D1
    cmp_w(4, D1);                                   charge(8);   // CMPI.W #4,D1
    charge(8); if (cc_lt()) goto loc_014A92;                     // BLT.S loc_014A92
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(10); if (cc_ge()) goto loc_014A82;                    // BGE.S loc_014A82
    charge(10); goto loc_014AA0;                                 // BRA.S loc_014AA0
    // A ledge: floor 12 or more pixels below the character's x, and a floor sensor that
    // found nothing last frame gives the side (both: it faces right).
loc_014A6C:
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    JSR(0x014A74, func_012006, 18);                              // BSR.W $012006
    cmp_w(0x000C, D1);                              charge(8);   // CMPI.W #$C,D1
    charge(8); if (cc_lt()) goto loc_014AA0;                     // BLT.S loc_014AA0
    cmp_b(3, read8(A0 + OBJ_LAST_SENSOR_ANGLE_A));  charge(16);  // CMPI.B #3,$3A(A0)
    charge(10); if (!Z()) goto loc_014A8A;                       // BNE.S loc_014A8A
loc_014A82:
    bclr_m(0, A0 + OBJ_STATUS);                     charge(20);  // BCLR #0,$2A(A0)
    charge(10); goto loc_014A98;                                 // BRA.S loc_014A98
loc_014A8A:
    cmp_b(3, read8(A0 + OBJ_LAST_SENSOR_ANGLE_B));  charge(16);  // CMPI.B #3,$3B(A0)
    charge(10); if (!Z()) goto loc_014AA0;                       // BNE.S loc_014AA0
loc_014A92:
    bset_m(0, A0 + OBJ_STATUS);                     charge(20);  // BSET #0,$2A(A0)
loc_014A98:
    move_b_m(6, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #6,$20(A0)
    charge(10); goto loc_014B14;                                 // BRA.S loc_014B14
    // Looking: down first (both held crouches). The pan starts once the button has been
    // held for 120 frames; before that the offset relaxes.
loc_014AA0:
    btst_m(1, CTRL_P2_HELD);                        charge(16);  // BTST #1,($F66A).w
    charge(8); if (Z()) goto loc_014ADA;                         // BEQ.S loc_014ADA
    move_b_m(8, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #8,$20(A0)
    add_b_m(1, A0 + OBJ_LOOK_DELAY);                charge(16);  // ADDQ.B #1,$39(A0)
    cmp_b(0x78, read8(A0 + OBJ_LOOK_DELAY));        charge(16);  // CMPI.B #$78,$39(A0)
    charge(8); if (C()) goto loc_014B1A;                         // BCS.S loc_014B1A
    move_b_m(0x78, A0 + OBJ_LOOK_DELAY);            charge(16);  // MOVE.B #$78,$39(A0)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(10); if (!Z()) goto loc_014AD0;                       // BNE.S loc_014AD0
    cmp_w(0x0008, read16(A5));                      charge(12);  // CMPI.W #8,(A5)
    charge(8); if (Z()) goto loc_014B26;                         // BEQ.S loc_014B26
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
    charge(10); goto loc_014B26;                                 // BRA.S loc_014B26
loc_014AD0:
    cmp_w(0x00D8, read16(A5));                      charge(12);  // CMPI.W #$D8,(A5)
    charge(8); if (Z()) goto loc_014B26;                         // BEQ.S loc_014B26
    add_w_m(2, A5);                                 charge(12);  // ADDQ.W #2,(A5)
    charge(10); goto loc_014B26;                                 // BRA.S loc_014B26
loc_014ADA:
    btst_m(0, CTRL_P2_HELD);                        charge(16);  // BTST #0,($F66A).w
    charge(8); if (Z()) goto loc_014B14;                         // BEQ.S loc_014B14
    move_b_m(7, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #7,$20(A0)
    add_b_m(1, A0 + OBJ_LOOK_DELAY);                charge(16);  // ADDQ.B #1,$39(A0)
    cmp_b(0x78, read8(A0 + OBJ_LOOK_DELAY));        charge(16);  // CMPI.B #$78,$39(A0)
    charge(8); if (C()) goto loc_014B1A;                         // BCS.S loc_014B1A
    move_b_m(0x78, A0 + OBJ_LOOK_DELAY);            charge(16);  // MOVE.B #$78,$39(A0)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(10); if (!Z()) goto loc_014B0A;                       // BNE.S loc_014B0A
    cmp_w(0x00C8, read16(A5));                      charge(12);  // CMPI.W #$C8,(A5)
    charge(8); if (Z()) goto loc_014B26;                         // BEQ.S loc_014B26
    add_w_m(2, A5);                                 charge(12);  // ADDQ.W #2,(A5)
    charge(10); goto loc_014B26;                                 // BRA.S loc_014B26
loc_014B0A:
    cmp_w(0x0018, read16(A5));                      charge(12);  // CMPI.W #$18,(A5)
    charge(8); if (Z()) goto loc_014B26;                         // BEQ.S loc_014B26
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
    charge(10); goto loc_014B26;                                 // BRA.S loc_014B26
    // The look delay restarts, and the camera offset moves two pixels back toward 96.
loc_014B14:
    move_b_m(0, A0 + OBJ_LOOK_DELAY);               charge(16);  // MOVE.B #0,$39(A0)
loc_014B1A:
    cmp_w(0x0060, read16(A5));                      charge(12);  // CMPI.W #$60,(A5)
    charge(8); if (Z()) goto loc_014B26;                         // BEQ.S loc_014B26
    charge(10); if (!C()) goto loc_014B24;                       // BCC.S loc_014B24
    add_w_m(4, A5);                                 charge(12);  // ADDQ.W #4,(A5)
loc_014B24:
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
    // Friction, by the acceleration (12 in the special form), only with neither left nor
    // right held; it stops at exactly 0 and never changes the sign.
loc_014B26:
    tst_b(read8(PLAYER_STATE_FLAGS));             charge(12);  // TST.B ($F667).w
    charge(8); if (Z()) goto loc_014B30;                         // BEQ.S loc_014B30
    move_w(0x000C, D5);                             charge(8);   // MOVE.W #$C,D5
loc_014B30:
    move_b(read8(CTRL_P2_HELD), D0);                charge(12);  // MOVE.B ($F66A).w,D0
    and_b(0x0C, D0);                                charge(8);   // ANDI.B #$C,D0
    charge(10); if (!Z()) goto loc_014B5C;                       // BNE.S loc_014B5C
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(8); if (Z()) goto loc_014B5C;                         // BEQ.S loc_014B5C
    charge(8); if (N()) goto loc_014B50;                         // BMI.S loc_014B50
    sub_w(D5, D0);                                  charge(4);   // SUB.W D5,D0
    charge(10); if (!C()) goto loc_014B4A;                       // BCC.S loc_014B4A
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
loc_014B4A:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    charge(10); goto loc_014B5C;                                 // BRA.S loc_014B5C
loc_014B50:
    add_w(D5, D0);                                  charge(4);   // ADD.W D5,D0
    charge(10); if (!C()) goto loc_014B58;                       // BCC.S loc_014B58
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
loc_014B58:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    // Velocity along the ground: x by the cosine, y by the sine of the angle.
loc_014B5C:
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    JSR(0x014B66, func_001D4C, 20);                              // JSR ($001D4C).l
    muls(read16(A0 + OBJ_GROUND_VEL), D1);          charge(62);  // MULS.W $1C(A0),D1
    asr_l(8, D1);                                   charge(24);  // ASR.L #8,D1
    move_w_m(D1, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D1,$18(A0)
    muls(read16(A0 + OBJ_GROUND_VEL), D0);          charge(62);  // MULS.W $1C(A0),D0
    asr_l(8, D0);                                   charge(24);  // ASR.L #8,D0
    move_w_m(D0, A0 + OBJ_YVEL);                    charge(12);  // MOVE.W D0,$1A(A0)
    // Wall stop: not while an object has set object_control bit 6, and only on the
    // floor-ish angles ($C0-$3F) and exactly $40 and $80.
loc_014B7A:
    btst_m(6, A0 + OBJ_OBJECT_CONTROL);             charge(16);  // BTST #6,$2E(A0)
    charge(10); if (!Z()) goto loc_014BF8;                       // BNE.S loc_014BF8
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    and_b(0x3F, D0);                                charge(8);   // ANDI.B #$3F,D0
    charge(8); if (Z()) goto loc_014B9A;                         // BEQ.S loc_014B9A
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x40, D0);                                charge(8);   // ADDI.B #$40,D0
    and_b(0x80, D0);                                charge(8);   // ANDI.B #$80,D0
    charge(10); if (!Z()) goto loc_014BF8;                       // BNE.S loc_014BF8
    // The direction of motion: the angle plus $40 moving left, minus $40 moving right.
loc_014B9A:
    move_b(0x40, D1);                               charge(8);   // MOVE.B #$40,D1
    tst_w(read16(A0 + OBJ_GROUND_VEL));             charge(12);  // TST.W $1C(A0)
    charge(8); if (Z()) goto loc_014BF8;                         // BEQ.S loc_014BF8
    charge(8); if (N()) goto loc_014BA8;                         // BMI.S loc_014BA8
    neg_w(D1);                                      charge(4);   // NEG.W D1
    // Distance to the terrain ahead from the position after this frame's move; an
    // overlap becomes a correction in the velocity's unit (pixels x 256). In zone 8 the
    // diagonals of the left half resolve one step lower.
loc_014BA8:
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(D1, D0);                                  charge(4);   // ADD.B D1,D0
    move_w_m(D0, pd_w(A7));                         charge(8);   // MOVE.W D0,-(A7)
    BSR(0x014BB4, func_00F61C, 18);                              // BSR.W $00F61C
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_014BF8;                       // BPL.S loc_014BF8
    asl_w(8, D1);                                   charge(22);  // ASL.W #8,D1
    cmp_b(0x08, read8(ZONE_ACT));                   charge(16);  // CMPI.B #8,($FE10).w
    charge(10); if (!Z()) goto loc_014BCA;                       // BNE.S loc_014BCA
    tst_b(D0);                                      charge(4);   // TST.B D0
    charge(10); if (!N()) goto loc_014BCA;                       // BPL.S loc_014BCA
    sub_b(1, D0);                                   charge(4);   // SUBQ.B #1,D0
    // The quadrant of the direction: floor, left wall, ceiling or right wall. A wall
    // clears the ground speed and sets pushing when the player faces it.
loc_014BCA:
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    charge(8); if (Z()) goto loc_014C1A;                         // BEQ.S loc_014C1A
    cmp_b(0x40, D0);                                charge(8);   // CMPI.B #$40,D0
    charge(8); if (Z()) goto loc_014C00;                         // BEQ.S loc_014C00
    cmp_b(0x80, D0);                                charge(8);   // CMPI.B #$80,D0
    charge(8); if (Z()) goto loc_014BFA;                         // BEQ.S loc_014BFA
    add_w_m(D1, A0 + OBJ_XVEL);                     charge(16);  // ADD.W D1,$18(A0)
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    btst_m(0, A0 + OBJ_STATUS);                     charge(16);  // BTST #0,$2A(A0)
    charge(10); if (!Z()) goto loc_014BF8;                       // BNE.S loc_014BF8
    bset_m(5, A0 + OBJ_STATUS);                     charge(20);  // BSET #5,$2A(A0)
loc_014BF8:
    RTS();                                                       // RTS
loc_014BFA:
    sub_w_m(D1, A0 + OBJ_YVEL);                     charge(16);  // SUB.W D1,$1A(A0)
    RTS();                                                       // RTS
loc_014C00:
    sub_w_m(D1, A0 + OBJ_XVEL);                     charge(16);  // SUB.W D1,$18(A0)
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    btst_m(0, A0 + OBJ_STATUS);                     charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto loc_014C1E;                         // BEQ.S loc_014C1E
    bset_m(5, A0 + OBJ_STATUS);                     charge(20);  // BSET #5,$2A(A0)
    RTS();                                                       // RTS
loc_014C1A:
    add_w_m(D1, A0 + OBJ_YVEL);                     charge(16);  // ADD.W D1,$1A(A0)
loc_014C1E:
    RTS();                                                       // RTS
}
uint32_t func_0149E4(uint32_t) { return char1_ground_input(0x0149E4); }
uint32_t func_014A0A(uint32_t) { return char1_ground_input(0x014A0A); }
uint32_t func_014A16(uint32_t) { return char1_ground_input(0x014A16); }
uint32_t func_014A6C(uint32_t) { return char1_ground_input(0x014A6C); }
uint32_t func_014A82(uint32_t) { return char1_ground_input(0x014A82); }
uint32_t func_014A8A(uint32_t) { return char1_ground_input(0x014A8A); }
uint32_t func_014A92(uint32_t) { return char1_ground_input(0x014A92); }
uint32_t func_014A98(uint32_t) { return char1_ground_input(0x014A98); }
uint32_t func_014AA0(uint32_t) { return char1_ground_input(0x014AA0); }
uint32_t func_014AD0(uint32_t) { return char1_ground_input(0x014AD0); }
uint32_t func_014ADA(uint32_t) { return char1_ground_input(0x014ADA); }
uint32_t func_014B0A(uint32_t) { return char1_ground_input(0x014B0A); }
uint32_t func_014B14(uint32_t) { return char1_ground_input(0x014B14); }
uint32_t func_014B1A(uint32_t) { return char1_ground_input(0x014B1A); }
uint32_t func_014B24(uint32_t) { return char1_ground_input(0x014B24); }
uint32_t func_014B26(uint32_t) { return char1_ground_input(0x014B26); }
uint32_t func_014B30(uint32_t) { return char1_ground_input(0x014B30); }
uint32_t func_014B4A(uint32_t) { return char1_ground_input(0x014B4A); }
uint32_t func_014B50(uint32_t) { return char1_ground_input(0x014B50); }
uint32_t func_014B58(uint32_t) { return char1_ground_input(0x014B58); }
uint32_t func_014B5C(uint32_t) { return char1_ground_input(0x014B5C); }
uint32_t func_014B7A(uint32_t) { return char1_ground_input(0x014B7A); }
uint32_t func_014B9A(uint32_t) { return char1_ground_input(0x014B9A); }
uint32_t func_014BA8(uint32_t) { return char1_ground_input(0x014BA8); }
uint32_t func_014BCA(uint32_t) { return char1_ground_input(0x014BCA); }
uint32_t func_014BF8(uint32_t) { return char1_ground_input(0x014BF8); }
uint32_t func_014BFA(uint32_t) { return char1_ground_input(0x014BFA); }
uint32_t func_014C00(uint32_t) { return char1_ground_input(0x014C00); }
uint32_t func_014C1A(uint32_t) { return char1_ground_input(0x014C1A); }
uint32_t func_014C1E(uint32_t) { return char1_ground_input(0x014C1E); }

// Walking: the move-left and move-right routines. Held in the direction of motion (or from
// a standstill) the ground speed grows by the acceleration D5 up to the top speed D6, and a
// speed already beyond it is kept. Held against the motion it brakes by the deceleration D4
// and passes zero to a small fixed speed the other way. Hard braking on nearly level ground
// skids: sound $36, anim $0D, the character faces the way it still slides, and the effect
// object at A6 shows the skid dust (routine 6, frame $15) unless it is short of air. The
// first frame of a turn clears pushing and restarts the walking animation. Only D0 and D1
// change.
static uint32_t char1_move_left(uint32_t entry) {
    switch (entry) {
    case 0x014C28: goto loc_014C28;
    case 0x014C3C: goto loc_014C3C;
    case 0x014C4E: goto loc_014C4E;
    case 0x014C5A: goto loc_014C5A;
    case 0x014C62: goto loc_014C62;
    case 0x014CAA: goto loc_014CAA;
    }
loc_014C20:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(8); if (Z()) goto loc_014C28;                         // BEQ.S loc_014C28
    charge(10); if (!N()) goto loc_014C5A;                       // BPL.S loc_014C5A
loc_014C28:
    bset_m(0, A0 + OBJ_STATUS);                     charge(20);  // BSET #0,$2A(A0)
    charge(10); if (!Z()) goto loc_014C3C;                       // BNE.S loc_014C3C
    bclr_m(5, A0 + OBJ_STATUS);                     charge(20);  // BCLR #5,$2A(A0)
    move_b_m(1, A0 + OBJ_PREV_ANIM);                charge(16);  // MOVE.B #1,$21(A0)
    // Accelerate leftward; past the top speed the last frame's speed is kept, or cut to
    // the top speed when it was below it.
loc_014C3C:
    sub_w(D5, D0);                                  charge(4);   // SUB.W D5,D0
    move_w(D6, D1);                                 charge(4);   // MOVE.W D6,D1
    neg_w(D1);                                      charge(4);   // NEG.W D1
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(10); if (cc_gt()) goto loc_014C4E;                    // BGT.S loc_014C4E
    add_w(D5, D0);                                  charge(4);   // ADD.W D5,D0
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(8); if (cc_le()) goto loc_014C4E;                     // BLE.S loc_014C4E
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
loc_014C4E:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    RTS();                                                       // RTS
    // Braking while moving right: below the deceleration the speed turns to -$80.
loc_014C5A:
    sub_w(D4, D0);                                  charge(4);   // SUB.W D4,D0
    charge(10); if (!C()) goto loc_014C62;                       // BCC.S loc_014C62
    move_w(0xFF80, D0);                             charge(8);   // MOVE.W #-$80,D0
    // The skid: near-level ground and a new speed of $400 or more (the angle test leaves
    // the speed's high byte in D0 over a cleared low byte).
loc_014C62:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    charge(10); if (!Z()) goto loc_014CAA;                       // BNE.S loc_014CAA
    cmp_w(0x0400, D0);                              charge(8);   // CMPI.W #$400,D0
    charge(8); if (cc_lt()) goto loc_014CAA;                     // BLT.S loc_014CAA
    tst_b(read8(A0 + OBJ_FLIP_FLAGS));              charge(12);  // TST.B $2D(A0)
    charge(8); if (N()) goto loc_014CAA;                         // BMI.S loc_014CAA
    move_w(0x0036, D0);                             charge(8);   // MOVE.W #$36,D0
    JSR(0x014C8A, func_001380, 20);                              // JSR ($001380).l
    move_b_m(0x0D, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$D,$20(A0)
    bclr_m(0, A0 + OBJ_STATUS);                     charge(20);  // BCLR #0,$2A(A0)
    cmp_b(0x0C, read8(A0 + OBJ_AIR_LEFT));          charge(16);  // CMPI.B #$C,$2C(A0)
    charge(8); if (C()) goto loc_014CAA;                         // BCS.S loc_014CAA
    move_b_m(6, A6 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #6,5(A6)
    move_b_m(0x15, A6 + OBJ_MAPPING_FRAME);         charge(16);  // MOVE.B #$15,$22(A6)
loc_014CAA:
    RTS();                                                       // RTS
}
uint32_t func_014C20(uint32_t) { return char1_move_left(0x014C20); }
uint32_t func_014C28(uint32_t) { return char1_move_left(0x014C28); }
uint32_t func_014C3C(uint32_t) { return char1_move_left(0x014C3C); }
uint32_t func_014C4E(uint32_t) { return char1_move_left(0x014C4E); }
uint32_t func_014C5A(uint32_t) { return char1_move_left(0x014C5A); }
uint32_t func_014C62(uint32_t) { return char1_move_left(0x014C62); }
uint32_t func_014CAA(uint32_t) { return char1_move_left(0x014CAA); }

static uint32_t char1_move_right(uint32_t entry) {
    switch (entry) {
    case 0x014CC6: goto loc_014CC6;
    case 0x014CD4: goto loc_014CD4;
    case 0x014CE0: goto loc_014CE0;
    case 0x014CE8: goto loc_014CE8;
    case 0x014D30: goto loc_014D30;
    }
loc_014CAC:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(8); if (N()) goto loc_014CE0;                         // BMI.S loc_014CE0
    bclr_m(0, A0 + OBJ_STATUS);                     charge(20);  // BCLR #0,$2A(A0)
    charge(8); if (Z()) goto loc_014CC6;                         // BEQ.S loc_014CC6
    bclr_m(5, A0 + OBJ_STATUS);                     charge(20);  // BCLR #5,$2A(A0)
    move_b_m(1, A0 + OBJ_PREV_ANIM);                charge(16);  // MOVE.B #1,$21(A0)
loc_014CC6:
    add_w(D5, D0);                                  charge(4);   // ADD.W D5,D0
    cmp_w(D6, D0);                                  charge(4);   // CMP.W D6,D0
    charge(8); if (cc_lt()) goto loc_014CD4;                     // BLT.S loc_014CD4
    sub_w(D5, D0);                                  charge(4);   // SUB.W D5,D0
    cmp_w(D6, D0);                                  charge(4);   // CMP.W D6,D0
    charge(10); if (cc_ge()) goto loc_014CD4;                    // BGE.S loc_014CD4
    move_w(D6, D0);                                 charge(4);   // MOVE.W D6,D0
loc_014CD4:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    RTS();                                                       // RTS
    // Braking while moving left: reaching or passing zero turns the speed to $80.
loc_014CE0:
    add_w(D4, D0);                                  charge(4);   // ADD.W D4,D0
    charge(10); if (!C()) goto loc_014CE8;                       // BCC.S loc_014CE8
    move_w(0x0080, D0);                             charge(8);   // MOVE.W #$80,D0
    // The skid: near-level ground and a new speed of -$301 or below.
loc_014CE8:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    charge(10); if (!Z()) goto loc_014D30;                       // BNE.S loc_014D30
    cmp_w(0xFC00, D0);                              charge(8);   // CMPI.W #-$400,D0
    charge(10); if (cc_gt()) goto loc_014D30;                    // BGT.S loc_014D30
    tst_b(read8(A0 + OBJ_FLIP_FLAGS));              charge(12);  // TST.B $2D(A0)
    charge(8); if (N()) goto loc_014D30;                         // BMI.S loc_014D30
    move_w(0x0036, D0);                             charge(8);   // MOVE.W #$36,D0
    JSR(0x014D10, func_001380, 20);                              // JSR ($001380).l
    move_b_m(0x0D, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$D,$20(A0)
    bset_m(0, A0 + OBJ_STATUS);                     charge(20);  // BSET #0,$2A(A0)
    cmp_b(0x0C, read8(A0 + OBJ_AIR_LEFT));          charge(16);  // CMPI.B #$C,$2C(A0)
    charge(8); if (C()) goto loc_014D30;                         // BCS.S loc_014D30
    move_b_m(6, A6 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #6,5(A6)
    move_b_m(0x15, A6 + OBJ_MAPPING_FRAME);         charge(16);  // MOVE.B #$15,$22(A6)
loc_014D30:
    RTS();                                                       // RTS
}
uint32_t func_014CAC(uint32_t) { return char1_move_right(0x014CAC); }
uint32_t func_014CC6(uint32_t) { return char1_move_right(0x014CC6); }
uint32_t func_014CD4(uint32_t) { return char1_move_right(0x014CD4); }
uint32_t func_014CE0(uint32_t) { return char1_move_right(0x014CE0); }
uint32_t func_014CE8(uint32_t) { return char1_move_right(0x014CE8); }
uint32_t func_014D30(uint32_t) { return char1_move_right(0x014D30); }
