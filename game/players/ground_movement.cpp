// Ground movement of the lead character: once a frame while it runs on the ground and is
// not rolling, the held left and right buttons drive the ground speed (the walking
// acceleration routines), a player standing still on level ground gets its standing pose
// (the standing-pose stretch, which continues at the friction step here), friction slows a
// player with no direction held, the ground speed becomes x and y velocity along the
// ground's angle, and a wall ahead trims that velocity so that the coming move ends flush
// with it. The routine does not move the player; the mode routine does afterwards.
//
// Registers: A0 = the player, A4 = its speed block (top speed, acceleration, deceleration),
// A5 = its vertical camera offset word (the standing poses use it). D4-D6 hold the speed
// block for the move routines; friction uses D5 (12 in the special form).
#include "game/level/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

static uint32_t ground_movement(uint32_t entry) {
    switch (entry) {
    case 0x011086: goto loc_011086;
    case 0x0112FC: goto loc_0112FC;
    case 0x011306: goto loc_011306;
    case 0x011320: goto loc_011320;
    case 0x011326: goto loc_011326;
    case 0x01132E: goto loc_01132E;
    case 0x011332: goto loc_011332;
    case 0x011350: goto loc_011350;
    case 0x011370: goto loc_011370;
    case 0x01137E: goto loc_01137E;
    case 0x0113A0: goto loc_0113A0;
    case 0x0113CE: goto loc_0113CE;
    case 0x0113D0: goto loc_0113D0;
    case 0x0113D6: goto loc_0113D6;
    case 0x0113F0: goto loc_0113F0;
    case 0x0113F4: goto loc_0113F4;
    }
    // The speed block; with status_secondary bit 7 only the velocity and the wall stop
    // run, and the control lock skips the input and the standing poses (through the
    // look-delay reset, which relaxes the camera offset first).
loc_011060:
    move_w(read16(A4), D6);                         charge(8);   // MOVE.W (A4),D6
    move_w(read16(A4 + 2), D5);                     charge(12);  // MOVE.W 2(A4),D5
    move_w(read16(A4 + 4), D4);                     charge(12);  // MOVE.W 4(A4),D4
    tst_b(read8(A0 + OBJ_STATUS_SECONDARY));        charge(12);  // TST.B $2B(A0)
    charge(12); if (N()) goto loc_011332;                        // BMI.W loc_011332
    tst_w(read16(A0 + OBJ_CONTROL_LOCK_TIMER));     charge(12);  // TST.W $32(A0)
    charge(10); if (!Z()) JMP(0x0112EA);                         // BNE.W $0112EA
    btst_m(2, CTRL_P1_HELD);                        charge(16);  // BTST #2,($F602).w
    charge(8); if (Z()) goto loc_011086;                         // BEQ.S loc_011086
    BSR(0x011086, func_0113F6, 18);                              // BSR.W $0113F6
    // Right is tested after left: with both held both routines run, left first.
loc_011086:
    btst_m(3, CTRL_P1_HELD);                        charge(16);  // BTST #3,($F602).w
    charge(8); if (Z()) JMP(0x011092);                           // BEQ.S $011092
    BSR(0x011092, func_011482, 18);                              // BSR.W $011482
    FALL_THROUGH(0x011092);
    // Friction, by the acceleration (12 in the special form), only with neither left nor
    // right held; it stops at exactly 0 and never changes the sign.
loc_0112FC:
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto loc_011306;                         // BEQ.S loc_011306
    move_w(0x000C, D5);                             charge(8);   // MOVE.W #$C,D5
loc_011306:
    move_b(read8(CTRL_P1_HELD), D0);                charge(12);  // MOVE.B ($F602).w,D0
    and_b(0x0C, D0);                                charge(8);   // ANDI.B #$C,D0
    charge(10); if (!Z()) goto loc_011332;                       // BNE.S loc_011332
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(8); if (Z()) goto loc_011332;                         // BEQ.S loc_011332
    charge(8); if (N()) goto loc_011326;                         // BMI.S loc_011326
    sub_w(D5, D0);                                  charge(4);   // SUB.W D5,D0
    charge(10); if (!C()) goto loc_011320;                       // BCC.S loc_011320
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
loc_011320:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    charge(10); goto loc_011332;                                 // BRA.S loc_011332
loc_011326:
    add_w(D5, D0);                                  charge(4);   // ADD.W D5,D0
    charge(10); if (!C()) goto loc_01132E;                       // BCC.S loc_01132E
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
loc_01132E:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    // Velocity along the ground: x by the cosine, y by the sine of the angle.
loc_011332:
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    JSR(0x01133C, func_001D4C, 20);                              // JSR ($001D4C).l
    muls(read16(A0 + OBJ_GROUND_VEL), D1);          charge(62);  // MULS.W $1C(A0),D1
    asr_l(8, D1);                                   charge(24);  // ASR.L #8,D1
    move_w_m(D1, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D1,$18(A0)
    muls(read16(A0 + OBJ_GROUND_VEL), D0);          charge(62);  // MULS.W $1C(A0),D0
    asr_l(8, D0);                                   charge(24);  // ASR.L #8,D0
    move_w_m(D0, A0 + OBJ_YVEL);                    charge(12);  // MOVE.W D0,$1A(A0)
    // Wall stop: not while an object has set object_control bit 6, and only on the
    // floor-ish angles ($C0-$3F) and exactly $40 and $80.
loc_011350:
    btst_m(6, A0 + OBJ_OBJECT_CONTROL);             charge(16);  // BTST #6,$2E(A0)
    charge(10); if (!Z()) goto loc_0113CE;                       // BNE.S loc_0113CE
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    and_b(0x3F, D0);                                charge(8);   // ANDI.B #$3F,D0
    charge(8); if (Z()) goto loc_011370;                         // BEQ.S loc_011370
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x40, D0);                                charge(8);   // ADDI.B #$40,D0
    and_b(0x80, D0);                                charge(8);   // ANDI.B #$80,D0
    charge(10); if (!Z()) goto loc_0113CE;                       // BNE.S loc_0113CE
    // The direction of motion: the angle plus $40 moving left, minus $40 moving right.
loc_011370:
    move_b(0x40, D1);                               charge(8);   // MOVE.B #$40,D1
    tst_w(read16(A0 + OBJ_GROUND_VEL));             charge(12);  // TST.W $1C(A0)
    charge(8); if (Z()) goto loc_0113CE;                         // BEQ.S loc_0113CE
    charge(8); if (N()) goto loc_01137E;                         // BMI.S loc_01137E
    neg_w(D1);                                      charge(4);   // NEG.W D1
    // Distance to the terrain ahead from the position after this frame's move; an
    // overlap becomes a correction in the velocity's unit (pixels x 256). In zone 8 the
    // diagonals of the left half resolve one step lower.
loc_01137E:
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(D1, D0);                                  charge(4);   // ADD.B D1,D0
    move_w_m(D0, pd_w(A7));                         charge(8);   // MOVE.W D0,-(A7)
    BSR(0x01138A, func_00F61C, 18);                              // BSR.W $00F61C
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_0113CE;                       // BPL.S loc_0113CE
    asl_w(8, D1);                                   charge(22);  // ASL.W #8,D1
    cmp_b(0x08, read8(ZONE_ACT));                   charge(16);  // CMPI.B #8,($FE10).w
    charge(10); if (!Z()) goto loc_0113A0;                       // BNE.S loc_0113A0
    tst_b(D0);                                      charge(4);   // TST.B D0
    charge(10); if (!N()) goto loc_0113A0;                       // BPL.S loc_0113A0
    sub_b(1, D0);                                   charge(4);   // SUBQ.B #1,D0
    // The quadrant of the direction: floor, left wall, ceiling or right wall. A wall
    // clears the ground speed and sets pushing when the player faces it.
loc_0113A0:
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    charge(8); if (Z()) goto loc_0113F0;                         // BEQ.S loc_0113F0
    cmp_b(0x40, D0);                                charge(8);   // CMPI.B #$40,D0
    charge(8); if (Z()) goto loc_0113D6;                         // BEQ.S loc_0113D6
    cmp_b(0x80, D0);                                charge(8);   // CMPI.B #$80,D0
    charge(8); if (Z()) goto loc_0113D0;                         // BEQ.S loc_0113D0
    add_w_m(D1, A0 + OBJ_XVEL);                     charge(16);  // ADD.W D1,$18(A0)
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    btst_m(0, A0 + OBJ_STATUS);                     charge(16);  // BTST #0,$2A(A0)
    charge(10); if (!Z()) goto loc_0113CE;                       // BNE.S loc_0113CE
    bset_m(5, A0 + OBJ_STATUS);                     charge(20);  // BSET #5,$2A(A0)
loc_0113CE:
    RTS();                                                       // RTS
loc_0113D0:
    sub_w_m(D1, A0 + OBJ_YVEL);                     charge(16);  // SUB.W D1,$1A(A0)
    RTS();                                                       // RTS
loc_0113D6:
    sub_w_m(D1, A0 + OBJ_XVEL);                     charge(16);  // SUB.W D1,$18(A0)
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    btst_m(0, A0 + OBJ_STATUS);                     charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto loc_0113F4;                         // BEQ.S loc_0113F4
    bset_m(5, A0 + OBJ_STATUS);                     charge(20);  // BSET #5,$2A(A0)
    RTS();                                                       // RTS
loc_0113F0:
    add_w_m(D1, A0 + OBJ_YVEL);                     charge(16);  // ADD.W D1,$1A(A0)
loc_0113F4:
    RTS();                                                       // RTS
}
uint32_t func_011060(uint32_t) { return ground_movement(0x011060); }
uint32_t func_011086(uint32_t) { return ground_movement(0x011086); }
uint32_t func_0112FC(uint32_t) { return ground_movement(0x0112FC); }
uint32_t func_011306(uint32_t) { return ground_movement(0x011306); }
uint32_t func_011320(uint32_t) { return ground_movement(0x011320); }
uint32_t func_011326(uint32_t) { return ground_movement(0x011326); }
uint32_t func_01132E(uint32_t) { return ground_movement(0x01132E); }
uint32_t func_011332(uint32_t) { return ground_movement(0x011332); }
uint32_t func_011350(uint32_t) { return ground_movement(0x011350); }
uint32_t func_011370(uint32_t) { return ground_movement(0x011370); }
uint32_t func_01137E(uint32_t) { return ground_movement(0x01137E); }
uint32_t func_0113A0(uint32_t) { return ground_movement(0x0113A0); }
uint32_t func_0113CE(uint32_t) { return ground_movement(0x0113CE); }
uint32_t func_0113D0(uint32_t) { return ground_movement(0x0113D0); }
uint32_t func_0113D6(uint32_t) { return ground_movement(0x0113D6); }
uint32_t func_0113F0(uint32_t) { return ground_movement(0x0113F0); }
uint32_t func_0113F4(uint32_t) { return ground_movement(0x0113F4); }
