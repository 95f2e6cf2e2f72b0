// Character 2's rolling movement, run by the rolling ground mode in place of the walking
// movement. A roll is never sped up by the pad: held against the motion it brakes by $20,
// held along it (or from a standstill) it only sets the facing. Friction is half the
// acceleration (6 in the special form). Slower than $80 the character stands up, unless the
// charged-spin flag keeps it rolling at $400. Then the camera offset eases back to rest,
// the ground speed becomes velocity along the slope with x limited to $1000, and the
// movement ends in the ground wall stop, which returns to the mode.
#include "game/character2/ram.h"
#include "runtime/translated.h"

static uint32_t rolling_movement(uint32_t entry) {
    switch (entry) {
    case 0x01754E: goto loc_01754E;
    case 0x017574: goto loc_017574;
    case 0x017580: goto loc_017580;
    case 0x017590: goto loc_017590;
    case 0x017596: goto loc_017596;
    case 0x01759E: goto loc_01759E;
    case 0x0175A2: goto loc_0175A2;
    case 0x0175AA: goto loc_0175AA;
    case 0x0175E0: goto loc_0175E0;
    case 0x0175E6: goto loc_0175E6;
    case 0x0175F8: goto loc_0175F8;
    case 0x017602: goto loc_017602;
    case 0x017604: goto loc_017604;
    case 0x017628: goto loc_017628;
    case 0x017632: goto loc_017632;
    }
    // D6 is left at twice the top speed, which nothing here reads; D5 is the friction.
loc_01753A:
    move_w(read16(A4), D6);                         charge(8);   // MOVE.W (A4),D6
    asl_w(1, D6);                                   charge(8);   // ASL.W #1,D6
    move_w(read16(A4 + 2), D5);                     charge(12);  // MOVE.W 2(A4),D5
    asr_w(1, D5);                                   charge(8);   // ASR.W #1,D5
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto loc_01754E;                         // BEQ.S loc_01754E
    move_w(0x0006, D5);                             charge(8);   // MOVE.W #6,D5
    // D4 brakes against the motion. A negative charged-spin flag or status_secondary bit
    // 7 skips the pad, the friction and the stand-up test.
loc_01754E:
    move_w(0x0020, D4);                             charge(8);   // MOVE.W #$20,D4
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(12); if (N()) goto loc_0175F8;                        // BMI.W loc_0175F8
    tst_b(read8(A0 + OBJ_STATUS_SECONDARY));        charge(12);  // TST.B $2B(A0)
    charge(12); if (N()) goto loc_0175F8;                        // BMI.W loc_0175F8
    tst_w(read16(A0 + OBJ_CONTROL_LOCK_TIMER));     charge(12);  // TST.W $32(A0)
    charge(10); if (!Z()) goto loc_017580;                       // BNE.S loc_017580
    btst_m(2, CTRL_P1_HELD);                        charge(16);  // BTST #2,($F602).w
    charge(8); if (Z()) goto loc_017574;                         // BEQ.S loc_017574
    BSR(0x017574, func_01763A, 18);                              // BSR.W $01763A
loc_017574:
    btst_m(3, CTRL_P1_HELD);                        charge(16);  // BTST #3,($F602).w
    charge(8); if (Z()) goto loc_017580;                         // BEQ.S loc_017580
    BSR(0x017580, func_01765E, 18);                              // BSR.W $01765E
    // Friction, stopping at zero.
loc_017580:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(8); if (Z()) goto loc_0175A2;                         // BEQ.S loc_0175A2
    charge(8); if (N()) goto loc_017596;                         // BMI.S loc_017596
    sub_w(D5, D0);                                  charge(4);   // SUB.W D5,D0
    charge(10); if (!C()) goto loc_017590;                       // BCC.S loc_017590
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
loc_017590:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    charge(10); goto loc_0175A2;                                 // BRA.S loc_0175A2
loc_017596:
    add_w(D5, D0);                                  charge(4);   // ADD.W D5,D0
    charge(10); if (!C()) goto loc_01759E;                       // BCC.S loc_01759E
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
loc_01759E:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    // Below $80 the character stands up (y keeps its feet on the ground), or, with the
    // charged-spin flag, rolls on at $400 the way it faces.
loc_0175A2:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(10); if (!N()) goto loc_0175AA;                       // BPL.S loc_0175AA
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_0175AA:
    cmp_w(0x0080, D0);                              charge(8);   // CMPI.W #$80,D0
    charge(10); if (!C()) goto loc_0175F8;                       // BCC.S loc_0175F8
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(10); if (!Z()) goto loc_0175E6;                       // BNE.S loc_0175E6
    bclr_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(20);  // BCLR #2,$2A(A0)
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    move_b_m(read8(A0 + OBJ_DEFAULT_Y_RADIUS), A0 + OBJ_Y_RADIUS);  charge(20);  // MOVE.B $44(A0),$1E(A0)
    move_b_m(read8(A0 + OBJ_DEFAULT_X_RADIUS), A0 + OBJ_X_RADIUS);  charge(20);  // MOVE.B $45(A0),$1F(A0)
    move_b_m(5, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #5,$20(A0)
    sub_b(read8(A0 + OBJ_DEFAULT_Y_RADIUS), D0);    charge(12);  // SUB.B $44(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_0175E0;                         // BEQ.S loc_0175E0
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_0175E0:
    add_w_m(D0, A0 + OBJ_Y);                        charge(16);  // ADD.W D0,$14(A0)
    charge(10); goto loc_0175F8;                                 // BRA.S loc_0175F8
loc_0175E6:
    move_w_m(0x0400, A0 + OBJ_GROUND_VEL);          charge(16);  // MOVE.W #$400,$1C(A0)
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto loc_0175F8;                         // BEQ.S loc_0175F8
    neg_w_m(A0 + OBJ_GROUND_VEL);                   charge(16);  // NEG.W $1C(A0)
    // The camera offset back toward its rest line $60, 2 a frame.
loc_0175F8:
    cmp_w(0x0060, read16(A5));                      charge(12);  // CMPI.W #$60,(A5)
    charge(8); if (Z()) goto loc_017604;                         // BEQ.S loc_017604
    charge(10); if (!C()) goto loc_017602;                       // BCC.S loc_017602
    add_w_m(4, A5);                                 charge(12);  // ADDQ.W #4,(A5)
loc_017602:
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
    // Velocity along the slope, x limited to $1000 either way, then the wall stop.
loc_017604:
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    JSR(0x01760E, func_001D4C, 20);                              // JSR ($001D4C).l
    muls(read16(A0 + OBJ_GROUND_VEL), D0);          charge(62);  // MULS.W $1C(A0),D0
    asr_l(8, D0);                                   charge(24);  // ASR.L #8,D0
    move_w_m(D0, A0 + OBJ_YVEL);                    charge(12);  // MOVE.W D0,$1A(A0)
    muls(read16(A0 + OBJ_GROUND_VEL), D1);          charge(62);  // MULS.W $1C(A0),D1
    asr_l(8, D1);                                   charge(24);  // ASR.L #8,D1
    cmp_w(0x1000, D1);                              charge(8);   // CMPI.W #$1000,D1
    charge(8); if (cc_le()) goto loc_017628;                     // BLE.S loc_017628
    move_w(0x1000, D1);                             charge(8);   // MOVE.W #$1000,D1
loc_017628:
    cmp_w(0xF000, D1);                              charge(8);   // CMPI.W #-$1000,D1
    charge(10); if (cc_ge()) goto loc_017632;                    // BGE.S loc_017632
    move_w(0xF000, D1);                             charge(8);   // MOVE.W #-$1000,D1
loc_017632:
    move_w_m(D1, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D1,$18(A0)
    charge(10); JMP(0x017382);                                   // BRA.W $017382
}
uint32_t func_01753A(uint32_t) { return rolling_movement(0x01753A); }
uint32_t func_01754E(uint32_t) { return rolling_movement(0x01754E); }
uint32_t func_017574(uint32_t) { return rolling_movement(0x017574); }
uint32_t func_017580(uint32_t) { return rolling_movement(0x017580); }
uint32_t func_017590(uint32_t) { return rolling_movement(0x017590); }
uint32_t func_017596(uint32_t) { return rolling_movement(0x017596); }
uint32_t func_01759E(uint32_t) { return rolling_movement(0x01759E); }
uint32_t func_0175A2(uint32_t) { return rolling_movement(0x0175A2); }
uint32_t func_0175AA(uint32_t) { return rolling_movement(0x0175AA); }
uint32_t func_0175E0(uint32_t) { return rolling_movement(0x0175E0); }
uint32_t func_0175E6(uint32_t) { return rolling_movement(0x0175E6); }
uint32_t func_0175F8(uint32_t) { return rolling_movement(0x0175F8); }
uint32_t func_017602(uint32_t) { return rolling_movement(0x017602); }
uint32_t func_017604(uint32_t) { return rolling_movement(0x017604); }
uint32_t func_017628(uint32_t) { return rolling_movement(0x017628); }
uint32_t func_017632(uint32_t) { return rolling_movement(0x017632); }

// Left held while rolling: a roll to the right brakes by D4 (passing zero gives -$80); a
// roll to the left, or none, only faces left with the rolling animation. Only D0 changes.
static uint32_t rolling_left(uint32_t entry) {
    switch (entry) {
    case 0x017642: goto loc_017642;
    case 0x017650: goto loc_017650;
    case 0x017658: goto loc_017658;
    }
loc_01763A:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(8); if (Z()) goto loc_017642;                         // BEQ.S loc_017642
    charge(10); if (!N()) goto loc_017650;                       // BPL.S loc_017650
loc_017642:
    bset_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BSET #0,$2A(A0)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
    RTS();                                                       // RTS
loc_017650:
    sub_w(D4, D0);                                  charge(4);   // SUB.W D4,D0
    charge(10); if (!C()) goto loc_017658;                       // BCC.S loc_017658
    move_w(0xFF80, D0);                             charge(8);   // MOVE.W #-$80,D0
loc_017658:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    RTS();                                                       // RTS
}
uint32_t func_01763A(uint32_t) { return rolling_left(0x01763A); }
uint32_t func_017642(uint32_t) { return rolling_left(0x017642); }
uint32_t func_017650(uint32_t) { return rolling_left(0x017650); }
uint32_t func_017658(uint32_t) { return rolling_left(0x017658); }

// Right held while rolling: the mirror image (reaching or passing zero gives $80).
static uint32_t rolling_right(uint32_t entry) {
    switch (entry) {
    case 0x017672: goto loc_017672;
    case 0x01767A: goto loc_01767A;
    }
loc_01765E:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(8); if (N()) goto loc_017672;                         // BMI.S loc_017672
    bclr_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BCLR #0,$2A(A0)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
    RTS();                                                       // RTS
loc_017672:
    add_w(D4, D0);                                  charge(4);   // ADD.W D4,D0
    charge(10); if (!C()) goto loc_01767A;                       // BCC.S loc_01767A
    move_w(0x0080, D0);                             charge(8);   // MOVE.W #$80,D0
loc_01767A:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    RTS();                                                       // RTS
}
uint32_t func_01765E(uint32_t) { return rolling_right(0x01765E); }
uint32_t func_017672(uint32_t) { return rolling_right(0x017672); }
uint32_t func_01767A(uint32_t) { return rolling_right(0x01767A); }
