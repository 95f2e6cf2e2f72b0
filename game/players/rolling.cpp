// Rolling: the rolling mode's speed routine with its two input subroutines, and the walking
// mode's crouch and roll start.
//
// Rolling speed: opposite input brakes by $20 (a direction held along the motion adds
// nothing), friction is half the acceleration (6 in the special form), a free roll that
// slows below $80 stands up again (a forced roll, spin_charge_flag nonzero, is kicked back
// to $400 instead; a negative flag also freezes input and friction), the camera offset
// eases back to 96, and the ground speed becomes velocity along the slope with x limited to
// $1000 a frame. It finishes in the ground movement's wall stop.
//
// Crouch and roll start: down alone held, slower than $100 crouches (not on an object),
// faster curls into a roll (radii 14 and 7, y moved by the radius change, sound $3C).
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

static uint32_t rolling_speed(uint32_t entry) {
    switch (entry) {
    case 0x01151C: goto loc_01151C;
    case 0x011542: goto loc_011542;
    case 0x01154E: goto loc_01154E;
    case 0x01155E: goto loc_01155E;
    case 0x011562: goto loc_011562;
    case 0x011564: goto loc_011564;
    case 0x01156C: goto loc_01156C;
    case 0x011570: goto loc_011570;
    case 0x011578: goto loc_011578;
    case 0x0115AE: goto loc_0115AE;
    case 0x0115B4: goto loc_0115B4;
    case 0x0115C6: goto loc_0115C6;
    case 0x0115D0: goto loc_0115D0;
    case 0x0115D2: goto loc_0115D2;
    case 0x0115F6: goto loc_0115F6;
    case 0x011600: goto loc_011600;
    }
    // D6: twice the top speed (no limit of the roll reads it); D5: the rolling friction.
loc_011508:
    move_w(read16(A4), D6);                         charge(8);   // MOVE.W (A4),D6
    asl_w(1, D6);                                   charge(8);   // ASL.W #1,D6
    move_w(read16(A4 + 2), D5);                     charge(12);  // MOVE.W 2(A4),D5
    asr_w(1, D5);                                   charge(8);   // ASR.W #1,D5
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto loc_01151C;                         // BEQ.S loc_01151C
    move_w(0x0006, D5);                             charge(8);   // MOVE.W #6,D5
    // D4: the brake of opposite input. A forced roll with a negative flag, or
    // status_secondary bit 7, skips input, friction and the stop.
loc_01151C:
    move_w(0x0020, D4);                             charge(8);   // MOVE.W #$20,D4
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(12); if (N()) goto loc_0115C6;                        // BMI.W loc_0115C6
    tst_b(read8(A0 + OBJ_STATUS_SECONDARY));        charge(12);  // TST.B $2B(A0)
    charge(12); if (N()) goto loc_0115C6;                        // BMI.W loc_0115C6
    tst_w(read16(A0 + OBJ_CONTROL_LOCK_TIMER));     charge(12);  // TST.W $32(A0)
    charge(10); if (!Z()) goto loc_01154E;                       // BNE.S loc_01154E
    btst_m(2, CTRL_P1_HELD);                        charge(16);  // BTST #2,($F602).w
    charge(8); if (Z()) goto loc_011542;                         // BEQ.S loc_011542
    BSR(0x011542, func_011608, 18);                              // BSR.W $011608
loc_011542:
    btst_m(3, CTRL_P1_HELD);                        charge(16);  // BTST #3,($F602).w
    charge(8); if (Z()) goto loc_01154E;                         // BEQ.S loc_01154E
    BSR(0x01154E, func_01162C, 18);                              // BSR.W $01162C
    // Friction toward zero, never past it.
loc_01154E:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(8); if (Z()) goto loc_011570;                         // BEQ.S loc_011570
    charge(8); if (N()) goto loc_011564;                         // BMI.S loc_011564
    sub_w(D5, D0);                                  charge(4);   // SUB.W D5,D0
    charge(10); if (!C()) goto loc_01155E;                       // BCC.S loc_01155E
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
loc_01155E:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
loc_011562:
    charge(10); goto loc_011570;                                 // BRA.S loc_011570
loc_011564:
    add_w(D5, D0);                                  charge(4);   // ADD.W D5,D0
    charge(10); if (!C()) goto loc_01156C;                       // BCC.S loc_01156C
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
loc_01156C:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    // Slower than $80: a free roll ends (default radii, anim 5, y moved by the radius
    // change, away from the ground under reversed gravity); a forced roll goes on at $400.
loc_011570:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(10); if (!N()) goto loc_011578;                       // BPL.S loc_011578
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_011578:
    cmp_w(0x0080, D0);                              charge(8);   // CMPI.W #$80,D0
    charge(10); if (!C()) goto loc_0115C6;                       // BCC.S loc_0115C6
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(10); if (!Z()) goto loc_0115B4;                       // BNE.S loc_0115B4
    bclr_m(2, A0 + OBJ_STATUS);                     charge(20);  // BCLR #2,$2A(A0)
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    move_b_m(read8(A0 + OBJ_DEFAULT_Y_RADIUS), A0 + OBJ_Y_RADIUS);  charge(20);  // MOVE.B $44(A0),$1E(A0)
    move_b_m(read8(A0 + OBJ_DEFAULT_X_RADIUS), A0 + OBJ_X_RADIUS);  charge(20);  // MOVE.B $45(A0),$1F(A0)
    move_b_m(5, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #5,$20(A0)
    sub_b(read8(A0 + OBJ_DEFAULT_Y_RADIUS), D0);    charge(12);  // SUB.B $44(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_0115AE;                         // BEQ.S loc_0115AE
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_0115AE:
    add_w_m(D0, A0 + OBJ_Y);                        charge(16);  // ADD.W D0,$14(A0)
    charge(10); goto loc_0115C6;                                 // BRA.S loc_0115C6
loc_0115B4:
    move_w_m(0x0400, A0 + OBJ_GROUND_VEL);          charge(16);  // MOVE.W #$400,$1C(A0)
    btst_m(0, A0 + OBJ_STATUS);                     charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto loc_0115C6;                         // BEQ.S loc_0115C6
    neg_w_m(A0 + OBJ_GROUND_VEL);                   charge(16);  // NEG.W $1C(A0)
    // The camera offset two pixels back toward 96.
loc_0115C6:
    cmp_w(0x0060, read16(A5));                      charge(12);  // CMPI.W #$60,(A5)
    charge(8); if (Z()) goto loc_0115D2;                         // BEQ.S loc_0115D2
    charge(10); if (!C()) goto loc_0115D0;                       // BCC.S loc_0115D0
    add_w_m(4, A5);                                 charge(12);  // ADDQ.W #4,(A5)
loc_0115D0:
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
    // Velocity along the slope; only x is limited, to $1000 either way.
loc_0115D2:
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    JSR(0x0115DC, func_001D4C, 20);                              // JSR ($001D4C).l
    muls(read16(A0 + OBJ_GROUND_VEL), D0);          charge(62);  // MULS.W $1C(A0),D0
    asr_l(8, D0);                                   charge(24);  // ASR.L #8,D0
    move_w_m(D0, A0 + OBJ_YVEL);                    charge(12);  // MOVE.W D0,$1A(A0)
    muls(read16(A0 + OBJ_GROUND_VEL), D1);          charge(62);  // MULS.W $1C(A0),D1
    asr_l(8, D1);                                   charge(24);  // ASR.L #8,D1
    cmp_w(0x1000, D1);                              charge(8);   // CMPI.W #$1000,D1
    charge(8); if (cc_le()) goto loc_0115F6;                     // BLE.S loc_0115F6
    move_w(0x1000, D1);                             charge(8);   // MOVE.W #$1000,D1
loc_0115F6:
    cmp_w(0xF000, D1);                              charge(8);   // CMPI.W #-$1000,D1
    charge(10); if (cc_ge()) goto loc_011600;                    // BGE.S loc_011600
    move_w(0xF000, D1);                             charge(8);   // MOVE.W #-$1000,D1
loc_011600:
    move_w_m(D1, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D1,$18(A0)
    charge(10); JMP(0x011350);                                   // BRA.W $011350
}
uint32_t func_011508(uint32_t) { return rolling_speed(0x011508); }
uint32_t func_01151C(uint32_t) { return rolling_speed(0x01151C); }
uint32_t func_011542(uint32_t) { return rolling_speed(0x011542); }
uint32_t func_01154E(uint32_t) { return rolling_speed(0x01154E); }
uint32_t func_01155E(uint32_t) { return rolling_speed(0x01155E); }
uint32_t func_011562(uint32_t) { return rolling_speed(0x011562); }
uint32_t func_011564(uint32_t) { return rolling_speed(0x011564); }
uint32_t func_01156C(uint32_t) { return rolling_speed(0x01156C); }
uint32_t func_011570(uint32_t) { return rolling_speed(0x011570); }
uint32_t func_011578(uint32_t) { return rolling_speed(0x011578); }
uint32_t func_0115AE(uint32_t) { return rolling_speed(0x0115AE); }
uint32_t func_0115B4(uint32_t) { return rolling_speed(0x0115B4); }
uint32_t func_0115C6(uint32_t) { return rolling_speed(0x0115C6); }
uint32_t func_0115D0(uint32_t) { return rolling_speed(0x0115D0); }
uint32_t func_0115D2(uint32_t) { return rolling_speed(0x0115D2); }
uint32_t func_0115F6(uint32_t) { return rolling_speed(0x0115F6); }
uint32_t func_011600(uint32_t) { return rolling_speed(0x011600); }

// Roll left input: moving right it brakes by D4 (passing zero gives -$80); otherwise the
// player faces left in the rolling animation. Only D0 changes.
static uint32_t roll_left(uint32_t entry) {
    switch (entry) {
    case 0x011610: goto loc_011610;
    case 0x01161E: goto loc_01161E;
    case 0x011626: goto loc_011626;
    }
loc_011608:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(8); if (Z()) goto loc_011610;                         // BEQ.S loc_011610
    charge(10); if (!N()) goto loc_01161E;                       // BPL.S loc_01161E
loc_011610:
    bset_m(0, A0 + OBJ_STATUS);                     charge(20);  // BSET #0,$2A(A0)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
    RTS();                                                       // RTS
loc_01161E:
    sub_w(D4, D0);                                  charge(4);   // SUB.W D4,D0
    charge(10); if (!C()) goto loc_011626;                       // BCC.S loc_011626
    move_w(0xFF80, D0);                             charge(8);   // MOVE.W #-$80,D0
loc_011626:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    RTS();                                                       // RTS
}
uint32_t func_011608(uint32_t) { return roll_left(0x011608); }
uint32_t func_011610(uint32_t) { return roll_left(0x011610); }
uint32_t func_01161E(uint32_t) { return roll_left(0x01161E); }
uint32_t func_011626(uint32_t) { return roll_left(0x011626); }

// Roll right input: the mirror image (passing zero gives $80).
static uint32_t roll_right(uint32_t entry) {
    switch (entry) {
    case 0x011640: goto loc_011640;
    case 0x011648: goto loc_011648;
    }
loc_01162C:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(8); if (N()) goto loc_011640;                         // BMI.S loc_011640
    bclr_m(0, A0 + OBJ_STATUS);                     charge(20);  // BCLR #0,$2A(A0)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
    RTS();                                                       // RTS
loc_011640:
    add_w(D4, D0);                                  charge(4);   // ADD.W D4,D0
    charge(10); if (!C()) goto loc_011648;                       // BCC.S loc_011648
    move_w(0x0080, D0);                             charge(8);   // MOVE.W #$80,D0
loc_011648:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    RTS();                                                       // RTS
}
uint32_t func_01162C(uint32_t) { return roll_right(0x01162C); }
uint32_t func_011640(uint32_t) { return roll_right(0x011640); }
uint32_t func_011648(uint32_t) { return roll_right(0x011648); }

static uint32_t crouch_and_roll(uint32_t entry) {
    switch (entry) {
    case 0x01176A: goto loc_01176A;
    case 0x01177E: goto loc_01177E;
    case 0x011780: goto loc_011780;
    case 0x011790: goto loc_011790;
    case 0x01179A: goto loc_01179A;
    case 0x0117C2: goto loc_0117C2;
    case 0x0117D8: goto loc_0117D8;
    }
    // Nothing with status_secondary bit 7, or with left or right held.
loc_01174A:
    tst_b(read8(A0 + OBJ_STATUS_SECONDARY));        charge(12);  // TST.B $2B(A0)
    charge(8); if (N()) goto loc_01177E;                         // BMI.S loc_01177E
    move_b(read8(CTRL_P1_HELD), D0);                charge(12);  // MOVE.B ($F602).w,D0
    and_b(0x0C, D0);                                charge(8);   // ANDI.B #$C,D0
    charge(10); if (!Z()) goto loc_01177E;                       // BNE.S loc_01177E
    btst_m(1, CTRL_P1_HELD);                        charge(16);  // BTST #1,($F602).w
    charge(8); if (Z()) goto loc_011780;                         // BEQ.S loc_011780
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(10); if (!N()) goto loc_01176A;                       // BPL.S loc_01176A
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_01176A:
    cmp_w(0x0100, D0);                              charge(8);   // CMPI.W #$100,D0
    charge(10); if (!C()) goto loc_011790;                       // BCC.S loc_011790
    btst_m(3, A0 + OBJ_STATUS);                     charge(16);  // BTST #3,$2A(A0)
    charge(10); if (!Z()) goto loc_01177E;                       // BNE.S loc_01177E
    move_b_m(8, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #8,$20(A0)
loc_01177E:
    RTS();                                                       // RTS
    // Down released: a crouch turns back into walking.
loc_011780:
    cmp_b(8, read8(A0 + OBJ_ANIM));                 charge(16);  // CMPI.B #8,$20(A0)
    charge(10); if (!Z()) goto loc_01177E;                       // BNE.S loc_01177E
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    RTS();                                                       // RTS
loc_011790:
    btst_m(2, A0 + OBJ_STATUS);                     charge(16);  // BTST #2,$2A(A0)
    charge(8); if (Z()) goto loc_01179A;                         // BEQ.S loc_01179A
    RTS();                                                       // RTS
    // Curl up: the rolling radii, and y moved by 5 toward the ground (up under reversed
    // gravity: +5 and then -10).
loc_01179A:
    bset_m(2, A0 + OBJ_STATUS);                     charge(20);  // BSET #2,$2A(A0)
    move_b_m(0x0E, A0 + OBJ_Y_RADIUS);              charge(16);  // MOVE.B #$E,$1E(A0)
    move_b_m(7, A0 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #7,$1F(A0)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
    add_w_m(5, A0 + OBJ_Y);                         charge(16);  // ADDQ.W #5,$14(A0)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_0117C2;                         // BEQ.S loc_0117C2
    sub_w_m(0x000A, A0 + OBJ_Y);                    charge(20);  // SUBI.W #$A,$14(A0)
    // The roll sound. A roll never starts from a standstill (the speed is $100 or more
    // here), so the $200 kick for a zero speed below is never taken.
loc_0117C2:
    move_w(0x003C, D0);                             charge(8);   // MOVE.W #$3C,D0
    JSR(0x0117CC, func_001380, 20);                              // JSR ($001380).l
    tst_w(read16(A0 + OBJ_GROUND_VEL));             charge(12);  // TST.W $1C(A0)
    charge(10); if (!Z()) goto loc_0117D8;                       // BNE.S loc_0117D8
    move_w_m(0x0200, A0 + OBJ_GROUND_VEL);          charge(16);  // MOVE.W #$200,$1C(A0)
loc_0117D8:
    RTS();                                                       // RTS
}
uint32_t func_01174A(uint32_t) { return crouch_and_roll(0x01174A); }
uint32_t func_01176A(uint32_t) { return crouch_and_roll(0x01176A); }
uint32_t func_01177E(uint32_t) { return crouch_and_roll(0x01177E); }
uint32_t func_011780(uint32_t) { return crouch_and_roll(0x011780); }
uint32_t func_011790(uint32_t) { return crouch_and_roll(0x011790); }
uint32_t func_01179A(uint32_t) { return crouch_and_roll(0x01179A); }
uint32_t func_0117C2(uint32_t) { return crouch_and_roll(0x0117C2); }
uint32_t func_0117D8(uint32_t) { return crouch_and_roll(0x0117D8); }
