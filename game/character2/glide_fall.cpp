// After a glide: the fall once the buttons are let go or a wall is not held (glide_state
// 2), and the slide along the floor after a flat glide landing (glide_state 3). Both run
// from the special-move dispatcher after the glide physics and the move without gravity,
// and both end on the ground through the landing reset with the feet kept where they were
// (the standing radius replaces the glide radius) and 15 frames of locked ground controls.
#include "game/character2/ram.h"
#include "runtime/translated.h"

// Falling: steered, with gravity (0x10 net under water), until the glide collision finds a
// floor; a flat floor plays the landing pose, a slope lands through the reset alone.
uint32_t func_016A8E(uint32_t) {
    BSR(0x016A92, func_017680, 18);                              // BSR.W $017680
    add_w_m(0x38, A0 + OBJ_YVEL);                   charge(20);  // ADDI.W #$38,$1A(A0)
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto dry;                                // BEQ.S dry
    sub_w_m(0x28, A0 + OBJ_YVEL);                   charge(20);  // SUBI.W #$28,$1A(A0)
dry:
    BSR(0x016AAA, func_01793E, 18);                              // BSR.W $01793E
    btst_m(MOVE_STATE_IN_AIR, CHAR2_MOVE_STATE);    charge(16);  // BTST #1,($F74E).w
    charge(10); if (!Z()) goto done;                             // BNE.S done
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    sub_b(read8(A0 + OBJ_DEFAULT_Y_RADIUS), D0);    charge(12);  // SUB.B $44(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto upright;                            // BEQ.S upright
    neg_w(D0);                                      charge(4);   // NEG.W D0
upright:
    add_w_m(D0, A0 + OBJ_Y);                        charge(16);  // ADD.W D0,$14(A0)
    move_w(0x4C, D0);                               charge(8);   // MOVE.W #$4C,D0
    JSR(0x016AE4, func_001380, 20);                              // JSR ($001380).l
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    charge(10); if (!Z()) JMP(0x017B24);                         // BNE.W $017B24
    JSR(0x016AF8, func_017B24, 18);                              // BSR.W $017B24
    move_w_m(15, A0 + OBJ_CONTROL_LOCK_TIMER);      charge(16);  // MOVE.W #15,$32(A0)
    move_b_m(0x23, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$23,$20(A0)
done:
    RTS();                                                       // RTS
}

// Sliding while A, B or C is held, 0x20 slower each frame, until it stops or the floor
// ends (then a fall at the same speed); the slide sound every 8th frame.
uint32_t func_016B06(uint32_t) {
    move_b(read8(CTRL_P1_HELD), D0);                charge(12);  // MOVE.B ($F602).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(8); if (Z()) goto stop;                               // BEQ.S stop
    tst_w(read16(A0 + OBJ_XVEL));                   charge(12);  // TST.W $18(A0)
    charge(10); if (!N()) goto to_right;                         // BPL.S to_right
    add_w_m(0x20, A0 + OBJ_XVEL);                   charge(20);  // ADDI.W #$20,$18(A0)
    charge(10); if (!N()) goto stop;                             // BPL.S stop
    charge(10); goto slowed;                                     // BRA.S slowed
to_right:
    sub_w_m(0x20, A0 + OBJ_XVEL);                   charge(20);  // SUBI.W #$20,$18(A0)
    charge(8); if (N()) goto stop;                               // BMI.S stop
slowed:
    BSR(0x016B2C, func_01793E, 18);                              // BSR.W $01793E
    BSR(0x016B30, func_011FD6, 18);                              // BSR.W $011FD6
    cmp_w(14, D1);                                  charge(8);   // CMPI.W #14,D1
    charge(10); if (cc_ge()) goto fell;                          // BGE.S fell
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto upright;                            // BEQ.S upright
    neg_w(D1);                                      charge(4);   // NEG.W D1
upright:
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    move_b_m(D3, A0 + OBJ_ANGLE);                   charge(12);  // MOVE.B D3,$26(A0)
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    and_b(7, D0);                                   charge(8);   // ANDI.B #7,D0
    charge(10); if (!Z()) goto done;                             // BNE.S done
    move_w(0x7E, D0);                               charge(8);   // MOVE.W #$7E,D0
    JSR(0x016B5A, func_001380, 20);                              // JSR ($001380).l
done:
    RTS();                                                       // RTS
fell:
    move_b_m(GLIDE_FALLING, A0 + OBJ_AIR_ACTION);   charge(16);  // MOVE.B #2,$2F(A0)
    move_b_m(0x21, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$21,$20(A0)
    move_b_m(read8(A0 + OBJ_DEFAULT_Y_RADIUS), A0 + OBJ_Y_RADIUS);  charge(20);  // MOVE.B $44(A0),$1E(A0)
    move_b_m(read8(A0 + OBJ_DEFAULT_X_RADIUS), A0 + OBJ_X_RADIUS);  charge(20);  // MOVE.B $45(A0),$1F(A0)
    bset_m(MOVE_STATE_IN_AIR, CHAR2_MOVE_STATE);    charge(20);  // BSET #1,($F74E).w
    RTS();                                                       // RTS
stop:
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    sub_b(read8(A0 + OBJ_DEFAULT_Y_RADIUS), D0);    charge(12);  // SUB.B $44(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto stop_upright;                       // BEQ.S stop_upright
    neg_w(D0);                                      charge(4);   // NEG.W D0
stop_upright:
    add_w_m(D0, A0 + OBJ_Y);                        charge(16);  // ADD.W D0,$14(A0)
    JSR(0x016BA8, func_017B24, 18);                              // BSR.W $017B24
    move_w_m(15, A0 + OBJ_CONTROL_LOCK_TIMER);      charge(16);  // MOVE.W #15,$32(A0)
    move_b_m(0x22, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$22,$20(A0)
    RTS();                                                       // RTS
}
