// Character 2's special-move dispatcher and the outcomes of a glide. While glide_state is
// nonzero the air mode calls the dispatcher after the glide physics and the move: states
// 2 to 5 (falling, sliding, on a wall, climbing a ledge) run their own routines; the glide
// itself (1, and any other value) runs the glide collision and then lands, grabs the wall
// it met, goes on in its pose while A, B or C is held, or is let go into a fall.
//
// A flat landing (floor within 0x20 of level) starts the slide; a steeper one lands through
// the landing reset. A wall is held unless zone events have locked walls: flush at both
// probe heights the character holds where it is (1 px further right on a wall to the
// left); otherwise it settles onto the ledge's edge when the edge lies 0 to 11 px below the
// probe point, and lets go when it lies lower or the point is inside the terrain. Hitting a
// wall at 0x480 or more in the higher special form shakes the screen and hits everything
// touchable on screen.
#include "game/character2/ram.h"
#include "runtime/translated.h"

// The dispatcher (A0 = the character, A6 = its effect object).
uint32_t func_016890(uint32_t) {
    move_b(read8(A0 + OBJ_AIR_ACTION), D0);         charge(12);  // MOVE.B $2F(A0),D0
    charge(8); if (Z()) JMP(0x01688E);                           // BEQ.S $01688E
    cmp_b(GLIDE_FALLING, D0);                       charge(8);   // CMPI.B #2,D0
    charge(12); if (Z()) JMP(0x016A8E);                          // BEQ.W $016A8E
    cmp_b(GLIDE_SLIDING, D0);                       charge(8);   // CMPI.B #3,D0
    charge(12); if (Z()) JMP(0x016B06);                          // BEQ.W $016B06
    cmp_b(GLIDE_ON_WALL, D0);                       charge(8);   // CMPI.B #4,D0
    charge(12); if (Z()) JMP(0x016BB6);                          // BEQ.W $016BB6
    cmp_b(GLIDE_CLIMBING_LEDGE, D0);                charge(8);   // CMPI.B #5,D0
    charge(12); if (Z()) JMP(0x016F6C);                          // BEQ.W $016F6C
    // Gliding: the glide collision, then landed, wall, held on, or let go.
    BSR(0x0168BA, func_01793E, 18);                              // BSR.W $01793E
    btst_m(MOVE_STATE_IN_AIR, CHAR2_MOVE_STATE);    charge(16);  // BTST #1,($F74E).w
    charge(8); if (Z()) JMP(0x01690E);                           // BEQ.S $01690E
    btst_m(MOVE_STATE_WALL, CHAR2_MOVE_STATE);      charge(16);  // BTST #5,($F74E).w
    charge(10); if (!Z()) JMP(0x01696C);                         // BNE.W $01696C
    move_b(read8(CTRL_P1_HELD), D0);                charge(12);  // MOVE.B ($F602).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(10); if (!Z()) JMP(0x016FA8);                         // BNE.W $016FA8
    // Let go: a fall at a quarter of the x speed, facing the way it moves, standing radii.
    move_b_m(GLIDE_FALLING, A0 + OBJ_AIR_ACTION);   charge(16);  // MOVE.B #2,$2F(A0)
    move_b_m(0x21, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$21,$20(A0)
    bclr_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BCLR #0,$2A(A0)
    tst_w(read16(A0 + OBJ_XVEL));                   charge(12);  // TST.W $18(A0)
    charge(10); if (!N()) goto facing;                           // BPL.S facing
    bset_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BSET #0,$2A(A0)
facing:
    move_w(read16(A0 + OBJ_XVEL), D0);              charge(12);  // MOVE.W $18(A0),D0
    asr_w(2, D0);                                   charge(10);  // ASR.W #2,D0
    move_w_m(D0, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D0,$18(A0)
    move_b_m(read8(A0 + OBJ_DEFAULT_Y_RADIUS), A0 + OBJ_Y_RADIUS);  charge(20);  // MOVE.B $44(A0),$1E(A0)
    move_b_m(read8(A0 + OBJ_DEFAULT_X_RADIUS), A0 + OBJ_X_RADIUS);  charge(20);  // MOVE.B $45(A0),$1F(A0)
    RTS();                                                       // RTS
}

// The glide met a floor: face the way it moves; nearly level, slide; else land with the
// glide speed as x speed.
uint32_t func_01690E(uint32_t) {
    bclr_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BCLR #0,$2A(A0)
    tst_w(read16(A0 + OBJ_XVEL));                   charge(12);  // TST.W $18(A0)
    charge(10); if (!N()) goto facing;                           // BPL.S facing
    bset_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BSET #0,$2A(A0)
facing:
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    charge(8); if (Z()) JMP(0x01693E);                           // BEQ.S $01693E
    move_w_m(read16(A0 + OBJ_GROUND_VEL), A0 + OBJ_XVEL);  charge(20);  // MOVE.W $1C(A0),$18(A0)
    clr_w_m(A0 + OBJ_YVEL);                         charge(16);  // CLR.W $1A(A0)
    charge(12); JMP(0x017B24);                                   // JMP ($017B24).l
}

// The slide begins: its pose, and the skid dust unless the drowning countdown runs.
uint32_t func_01693E(uint32_t) {
    move_b_m(GLIDE_SLIDING, A0 + OBJ_AIR_ACTION);   charge(16);  // MOVE.B #3,$2F(A0)
    move_b_m(0xCC, A0 + OBJ_MAPPING_FRAME);         charge(16);  // MOVE.B #$CC,$22(A0)
    move_b_m(0x7F, A0 + OBJ_ANIM_TIMER);            charge(16);  // MOVE.B #$7F,$24(A0)
    move_b_m(0, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A0)
    cmp_b(0x0C, read8(A0 + OBJ_AIR_LEFT));          charge(16);  // CMPI.B #$C,$2C(A0)
    charge(8); if (C()) goto done;                               // BCS.S done
    move_b_m(6, A6 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #6,5(A6)
    move_b_m(0x15, A6 + OBJ_MAPPING_FRAME);         charge(16);  // MOVE.B #$15,$22(A6)
done:
    RTS();                                                       // RTS
}

// The glide met a wall: hold it (state 4), or let go into a fall.
uint32_t func_01696C(uint32_t) {
    tst_b(read8(CHAR2_WALL_LOCK));                  charge(12);  // TST.B ($F74F).w
    charge(12); if (N()) goto let_go;                            // BMI.W let_go
    move_b(read8(A0 + OBJ_SIDE_SOLID_BIT), D5);     charge(12);  // MOVE.B $47(A0),D5
    move_b(read8(A0 + OBJ_GLIDE_ANGLE), D0);        charge(12);  // MOVE.B $25(A0),D0
    add_b(0x40, D0);                                charge(8);   // ADDI.B #$40,D0
    charge(10); if (!N()) goto right;                            // BPL.S right
    // Flying left: the wall is on the left.
    bset_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BSET #0,$2A(A0)
    JSR(0x01698E, func_00FCCA, 20);                              // JSR ($00FCCA).l
    or_w(D0, D1);                                   charge(4);   // OR.W D0,D1
    charge(10); if (!Z()) goto left_ledge;                       // BNE.S left_ledge
    add_w_m(1, A0 + OBJ_X);                         charge(16);  // ADDQ.W #1,$10(A0)
    charge(10); goto hold;                                       // BRA.W hold
left_ledge:
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D3);                                  charge(4);   // SUB.W D0,D3
    sub_w(1, D3);                                   charge(4);   // SUBQ.W #1,D3
    charge(10); goto ledge;                                      // BRA.S ledge
right:
    bclr_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BCLR #0,$2A(A0)
    JSR(0x0169B8, func_00F9BA, 20);                              // JSR ($00F9BA).l
    or_w(D0, D1);                                   charge(4);   // OR.W D0,D1
    charge(8); if (Z()) goto hold;                               // BEQ.S hold
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(D0, D3);                                  charge(4);   // ADD.W D0,D3
    add_w(1, D3);                                   charge(4);   // ADDQ.W #1,D3
    // The wall's top edge in the column beyond the side, from 11 px above the centre
    // (below it under reversed gravity).
ledge:
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(10); if (!Z()) goto reversed;                         // BNE.S reversed
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    sub_w(0x0B, D2);                                charge(8);   // SUBI.W #$B,D2
    JSR(0x0169E0, func_00F8A6, 20);                              // JSR ($00F8A6).l
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(8); if (N()) goto let_go;                             // BMI.S let_go
    cmp_w(0x0C, D1);                                charge(8);   // CMPI.W #$C,D1
    charge(10); if (cc_ge()) goto let_go;                        // BGE.S let_go
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    charge(10); goto hold;                                       // BRA.S hold
let_go:
    move_b_m(GLIDE_FALLING, A0 + OBJ_AIR_ACTION);   charge(16);  // MOVE.B #2,$2F(A0)
    move_b_m(0x21, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$21,$20(A0)
    move_b_m(read8(A0 + OBJ_DEFAULT_Y_RADIUS), A0 + OBJ_Y_RADIUS);  charge(20);  // MOVE.B $44(A0),$1E(A0)
    move_b_m(read8(A0 + OBJ_DEFAULT_X_RADIUS), A0 + OBJ_X_RADIUS);  charge(20);  // MOVE.B $45(A0),$1F(A0)
    bset_m(MOVE_STATE_IN_AIR, CHAR2_MOVE_STATE);    charge(20);  // BSET #1,($F74E).w
    RTS();                                                       // RTS
reversed:
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    add_w(0x0B, D2);                                charge(8);   // ADDI.W #$B,D2
    eor_w(0x0F, D2);                                charge(8);   // EORI.W #$F,D2
    JSR(0x016A22, func_00FC5C, 20);                              // JSR ($00FC5C).l
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(8); if (N()) goto let_go;                             // BMI.S let_go
    cmp_w(0x0C, D1);                                charge(8);   // CMPI.W #$C,D1
    charge(10); if (cc_ge()) goto let_go;                        // BGE.S let_go
    sub_w_m(D1, A0 + OBJ_Y);                        charge(16);  // SUB.W D1,$14(A0)
    // Hold: the grab sound (the heavier one, a screen jolt and a screen-wide hit at 0x480 or
    // more in the higher special form), the character stopped in the wall pose.
hold:
    move_w(0x4A, D0);                               charge(8);   // MOVE.W #$4A,D0
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(10); if (!N()) goto sound;                            // BPL.S sound
    cmp_w(0x0480, read16(A0 + OBJ_GROUND_VEL));     charge(16);  // CMPI.W #$480,$1C(A0)
    charge(8); if (C()) goto sound;                              // BCS.S sound
    move_w_m(20, X_SHAKE_TIMER);                    charge(16);  // MOVE.W #20,($EF66).w
    JSR(0x016A4E, func_0104EA, 20);                              // JSR ($0104EA).l
    move_w(0x49, D0);                               charge(8);   // MOVE.W #$49,D0
sound:
    JSR(0x016A58, func_001380, 20);                              // JSR ($001380).l
    clr_w_m(A0 + OBJ_GROUND_VEL);                   charge(16);  // CLR.W $1C(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_b_m(GLIDE_ON_WALL, A0 + OBJ_AIR_ACTION);   charge(16);  // MOVE.B #4,$2F(A0)
    move_b_m(0xB7, A0 + OBJ_MAPPING_FRAME);         charge(16);  // MOVE.B #$B7,$22(A0)
    move_b_m(0x7F, A0 + OBJ_ANIM_TIMER);            charge(16);  // MOVE.B #$7F,$24(A0)
    move_b_m(0, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A0)
    move_b_m(3, A0 + OBJ_GLIDE_ANGLE);              charge(16);  // MOVE.B #3,$25(A0)
    move_w_m(read16(A0 + OBJ_X), A0 + OBJ_WALL_GRAB_X);  charge(20);  // MOVE.W $10(A0),$12(A0)
    RTS();                                                       // RTS
}
