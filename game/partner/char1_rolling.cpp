// Character 1's rolling ground speed, with its two pad subroutines. Opposite input brakes
// by $20 (a direction held along the motion adds nothing), friction is half the
// acceleration (6 in the powered-up form), a free roll that slows below $80 stands up again
// (a charged roll, roll_charge_flag nonzero, is kicked back to $400 instead; a negative
// flag also freezes input and friction), the camera offset eases back to 96, and the
// ground speed becomes velocity along the slope with x limited to $1000 a frame. It
// finishes in the ground wall check of the ground input.
#include "game/objects/ram.h"
#include "game/partner/ram.h"
#include "game/scroll/ram.h"
#include "runtime/translated.h"

static uint32_t char1_rolling_speed(uint32_t entry) {
    switch (entry) {
    case 0x014D46: goto loc_014D46;
    case 0x014D6C: goto loc_014D6C;
    case 0x014D78: goto loc_014D78;
    case 0x014D88: goto loc_014D88;
    case 0x014D8E: goto loc_014D8E;
    case 0x014D96: goto loc_014D96;
    case 0x014D9A: goto loc_014D9A;
    case 0x014DA2: goto loc_014DA2;
    case 0x014DD8: goto loc_014DD8;
    case 0x014DDE: goto loc_014DDE;
    case 0x014DF0: goto loc_014DF0;
    case 0x014DFA: goto loc_014DFA;
    case 0x014DFC: goto loc_014DFC;
    case 0x014E20: goto loc_014E20;
    case 0x014E2A: goto loc_014E2A;
    }
    // D6: twice the top speed (no limit of the roll reads it); D5: the rolling friction.
loc_014D32:
    move_w(read16(A4), D6);                         charge(8);   // MOVE.W (A4),D6
    asl_w(1, D6);                                   charge(8);   // ASL.W #1,D6
    move_w(read16(A4 + 2), D5);                     charge(12);  // MOVE.W 2(A4),D5
    asr_w(1, D5);                                   charge(8);   // ASR.W #1,D5
    tst_b(read8(PLAYER_STATE_FLAGS));             charge(12);  // TST.B ($F667).w
    charge(8); if (Z()) goto loc_014D46;                         // BEQ.S loc_014D46
    move_w(0x0006, D5);                             charge(8);   // MOVE.W #6,D5
    // D4: the brake of opposite input. A forced roll with a negative flag, or
    // status_secondary bit 7, skips input, friction and the stop.
loc_014D46:
    move_w(0x0020, D4);                             charge(8);   // MOVE.W #$20,D4
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(12); if (N()) goto loc_014DF0;                        // BMI.W loc_014DF0
    tst_b(read8(A0 + OBJ_STATUS_SECONDARY));        charge(12);  // TST.B $2B(A0)
    charge(12); if (N()) goto loc_014DF0;                        // BMI.W loc_014DF0
    tst_w(read16(A0 + OBJ_CONTROL_LOCK_TIMER));     charge(12);  // TST.W $32(A0)
    charge(10); if (!Z()) goto loc_014D78;                       // BNE.S loc_014D78
    btst_m(2, CTRL_P2_HELD);                        charge(16);  // BTST #2,($F66A).w
    charge(8); if (Z()) goto loc_014D6C;                         // BEQ.S loc_014D6C
    BSR(0x014D6C, func_014E32, 18);                              // BSR.W $014E32
loc_014D6C:
    btst_m(3, CTRL_P2_HELD);                        charge(16);  // BTST #3,($F66A).w
    charge(8); if (Z()) goto loc_014D78;                         // BEQ.S loc_014D78
    BSR(0x014D78, func_014E56, 18);                              // BSR.W $014E56
    // Friction toward zero, never past it.
loc_014D78:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(8); if (Z()) goto loc_014D9A;                         // BEQ.S loc_014D9A
    charge(8); if (N()) goto loc_014D8E;                         // BMI.S loc_014D8E
    sub_w(D5, D0);                                  charge(4);   // SUB.W D5,D0
    charge(10); if (!C()) goto loc_014D88;                       // BCC.S loc_014D88
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
loc_014D88:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    charge(10); goto loc_014D9A;                                 // BRA.S loc_014D9A
loc_014D8E:
    add_w(D5, D0);                                  charge(4);   // ADD.W D5,D0
    charge(10); if (!C()) goto loc_014D96;                       // BCC.S loc_014D96
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
loc_014D96:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    // Slower than $80: a free roll ends (default radii, anim 5, y moved by the radius
    // change, away from the ground under reversed gravity); a forced roll goes on at $400.
loc_014D9A:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(10); if (!N()) goto loc_014DA2;                       // BPL.S loc_014DA2
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_014DA2:
    cmp_w(0x0080, D0);                              charge(8);   // CMPI.W #$80,D0
    charge(10); if (!C()) goto loc_014DF0;                       // BCC.S loc_014DF0
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(10); if (!Z()) goto loc_014DDE;                       // BNE.S loc_014DDE
    bclr_m(2, A0 + OBJ_STATUS);                     charge(20);  // BCLR #2,$2A(A0)
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    move_b_m(read8(A0 + OBJ_DEFAULT_Y_RADIUS), A0 + OBJ_Y_RADIUS);  charge(20);  // MOVE.B $44(A0),$1E(A0)
    move_b_m(read8(A0 + OBJ_DEFAULT_X_RADIUS), A0 + OBJ_X_RADIUS);  charge(20);  // MOVE.B $45(A0),$1F(A0)
    move_b_m(5, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #5,$20(A0)
    sub_b(read8(A0 + OBJ_DEFAULT_Y_RADIUS), D0);    charge(12);  // SUB.B $44(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_014DD8;                         // BEQ.S loc_014DD8
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_014DD8:
    add_w_m(D0, A0 + OBJ_Y);                        charge(16);  // ADD.W D0,$14(A0)
    charge(10); goto loc_014DF0;                                 // BRA.S loc_014DF0
loc_014DDE:
    move_w_m(0x0400, A0 + OBJ_GROUND_VEL);          charge(16);  // MOVE.W #$400,$1C(A0)
    btst_m(0, A0 + OBJ_STATUS);                     charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto loc_014DF0;                         // BEQ.S loc_014DF0
    neg_w_m(A0 + OBJ_GROUND_VEL);                   charge(16);  // NEG.W $1C(A0)
    // The camera offset two pixels back toward 96.
loc_014DF0:
    cmp_w(0x0060, read16(A5));                      charge(12);  // CMPI.W #$60,(A5)
    charge(8); if (Z()) goto loc_014DFC;                         // BEQ.S loc_014DFC
    charge(10); if (!C()) goto loc_014DFA;                       // BCC.S loc_014DFA
    add_w_m(4, A5);                                 charge(12);  // ADDQ.W #4,(A5)
loc_014DFA:
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
    // Velocity along the slope; only x is limited, to $1000 either way.
loc_014DFC:
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    JSR(0x014E06, func_001D4C, 20);                              // JSR ($001D4C).l
    muls(read16(A0 + OBJ_GROUND_VEL), D0);          charge(62);  // MULS.W $1C(A0),D0
    asr_l(8, D0);                                   charge(24);  // ASR.L #8,D0
    move_w_m(D0, A0 + OBJ_YVEL);                    charge(12);  // MOVE.W D0,$1A(A0)
    muls(read16(A0 + OBJ_GROUND_VEL), D1);          charge(62);  // MULS.W $1C(A0),D1
    asr_l(8, D1);                                   charge(24);  // ASR.L #8,D1
    cmp_w(0x1000, D1);                              charge(8);   // CMPI.W #$1000,D1
    charge(8); if (cc_le()) goto loc_014E20;                     // BLE.S loc_014E20
    move_w(0x1000, D1);                             charge(8);   // MOVE.W #$1000,D1
loc_014E20:
    cmp_w(0xF000, D1);                              charge(8);   // CMPI.W #-$1000,D1
    charge(10); if (cc_ge()) goto loc_014E2A;                    // BGE.S loc_014E2A
    move_w(0xF000, D1);                             charge(8);   // MOVE.W #-$1000,D1
loc_014E2A:
    move_w_m(D1, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D1,$18(A0)
    charge(10); JMP(0x014B7A);                                   // BRA.W $014B7A
}
uint32_t func_014D32(uint32_t) { return char1_rolling_speed(0x014D32); }
uint32_t func_014D46(uint32_t) { return char1_rolling_speed(0x014D46); }
uint32_t func_014D6C(uint32_t) { return char1_rolling_speed(0x014D6C); }
uint32_t func_014D78(uint32_t) { return char1_rolling_speed(0x014D78); }
uint32_t func_014D88(uint32_t) { return char1_rolling_speed(0x014D88); }
uint32_t func_014D8E(uint32_t) { return char1_rolling_speed(0x014D8E); }
uint32_t func_014D96(uint32_t) { return char1_rolling_speed(0x014D96); }
uint32_t func_014D9A(uint32_t) { return char1_rolling_speed(0x014D9A); }
uint32_t func_014DA2(uint32_t) { return char1_rolling_speed(0x014DA2); }
uint32_t func_014DD8(uint32_t) { return char1_rolling_speed(0x014DD8); }
uint32_t func_014DDE(uint32_t) { return char1_rolling_speed(0x014DDE); }
uint32_t func_014DF0(uint32_t) { return char1_rolling_speed(0x014DF0); }
uint32_t func_014DFA(uint32_t) { return char1_rolling_speed(0x014DFA); }
uint32_t func_014DFC(uint32_t) { return char1_rolling_speed(0x014DFC); }
uint32_t func_014E20(uint32_t) { return char1_rolling_speed(0x014E20); }
uint32_t func_014E2A(uint32_t) { return char1_rolling_speed(0x014E2A); }

// Roll left input: moving right it brakes by D4 (passing zero gives -$80); otherwise the
// character faces left in the rolling animation. Only D0 changes.
static uint32_t char1_roll_left(uint32_t entry) {
    switch (entry) {
    case 0x014E3A: goto loc_014E3A;
    case 0x014E48: goto loc_014E48;
    case 0x014E50: goto loc_014E50;
    }
loc_014E32:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(8); if (Z()) goto loc_014E3A;                         // BEQ.S loc_014E3A
    charge(10); if (!N()) goto loc_014E48;                       // BPL.S loc_014E48
loc_014E3A:
    bset_m(0, A0 + OBJ_STATUS);                     charge(20);  // BSET #0,$2A(A0)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
    RTS();                                                       // RTS
loc_014E48:
    sub_w(D4, D0);                                  charge(4);   // SUB.W D4,D0
    charge(10); if (!C()) goto loc_014E50;                       // BCC.S loc_014E50
    move_w(0xFF80, D0);                             charge(8);   // MOVE.W #-$80,D0
loc_014E50:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    RTS();                                                       // RTS
}
uint32_t func_014E32(uint32_t) { return char1_roll_left(0x014E32); }
uint32_t func_014E3A(uint32_t) { return char1_roll_left(0x014E3A); }
uint32_t func_014E48(uint32_t) { return char1_roll_left(0x014E48); }
uint32_t func_014E50(uint32_t) { return char1_roll_left(0x014E50); }

// Roll right input: the mirror image (passing zero gives $80).
static uint32_t char1_roll_right(uint32_t entry) {
    switch (entry) {
    case 0x014E6A: goto loc_014E6A;
    case 0x014E72: goto loc_014E72;
    }
loc_014E56:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(8); if (N()) goto loc_014E6A;                         // BMI.S loc_014E6A
    bclr_m(0, A0 + OBJ_STATUS);                     charge(20);  // BCLR #0,$2A(A0)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
    RTS();                                                       // RTS
loc_014E6A:
    add_w(D4, D0);                                  charge(4);   // ADD.W D4,D0
    charge(10); if (!C()) goto loc_014E72;                       // BCC.S loc_014E72
    move_w(0x0080, D0);                             charge(8);   // MOVE.W #$80,D0
loc_014E72:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    RTS();                                                       // RTS
}
uint32_t func_014E56(uint32_t) { return char1_roll_right(0x014E56); }
uint32_t func_014E6A(uint32_t) { return char1_roll_right(0x014E6A); }
uint32_t func_014E72(uint32_t) { return char1_roll_right(0x014E72); }
