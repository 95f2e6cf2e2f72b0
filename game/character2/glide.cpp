// Character 2's glide: the pose picked from the glide angle, and the glide physics the air
// mode runs every frame of a special move. The glide builds speed up to a cap, turns
// between right (angle 0) and left (0x80) two steps a frame through the upper half of the
// circle (a turn once begun completes by itself; reversing it halfway keeps the x speed,
// since a negated angle has the same cosine), sinks at about 0x70 a frame, and is halved
// against the top of a level that does not wrap. The camera's vertical offset returns
// toward its rest line in every frame of a special move.
#include "game/character2/ram.h"
#include "runtime/translated.h"

// The glide pose: the animation held (the routine never reaches its next step), facing
// right, the frame for the angle's eighth of a turn; the left-facing frame 0xC4 is drawn
// as 0xC0 mirrored.
uint32_t func_016FA8(uint32_t) {
    move_b_m(0x20, A0 + OBJ_ANIM_TIMER);            charge(16);  // MOVE.B #$20,$24(A0)
    move_b_m(0, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A0)
    move_w_m(0x2020, A0 + OBJ_ANIM);                charge(16);  // MOVE.W #$2020,$20(A0)
    bclr_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(20);  // BCLR #5,$2A(A0)
    bclr_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BCLR #0,$2A(A0)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_GLIDE_ANGLE), D0);        charge(12);  // MOVE.B $25(A0),D0
    add_b(0x10, D0);                                charge(8);   // ADDI.B #$10,D0
    lsr_w(5, D0);                                   charge(16);  // LSR.W #5,D0
    move_b(read8(GLIDE_FRAME_TABLE + sext_w(D0)), D1);  charge(14);  // MOVE.B $016FEE(PC,D0.W),D1
    move_b_m(D1, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D1,$22(A0)
    cmp_b(0xC4, D1);                                charge(8);   // CMPI.B #$C4,D1
    charge(10); if (!Z()) goto done;                             // BNE.S done
    bset_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BSET #0,$2A(A0)
    move_b_m(0xC0, A0 + OBJ_MAPPING_FRAME);         charge(16);  // MOVE.B #$C0,$22(A0)
done:
    RTS();                                                       // RTS
}

// The glide physics (A0 = the character, A5 = the camera offset word).
uint32_t func_016FF6(uint32_t) {
    cmp_b(GLIDE_GLIDING, read8(A0 + OBJ_AIR_ACTION));  charge(16);  // CMPI.B #1,$2F(A0)
    charge(10); if (!Z()) goto camera;                           // BNE.W camera
    // Speed: +8 up to 0x400; beyond, +4 (+12 in the special form) while flying straight,
    // up to 0x1800.
    cmp_w(0x0400, read16(A0 + OBJ_GROUND_VEL));     charge(16);  // CMPI.W #$400,$1C(A0)
    charge(10); if (!C()) goto fast;                             // BCC.S fast
    add_w_m(8, A0 + OBJ_GROUND_VEL);                charge(16);  // ADDQ.W #8,$1C(A0)
    charge(10); goto turn;                                       // BRA.W turn
fast:
    cmp_w(0x1800, read16(A0 + OBJ_GROUND_VEL));     charge(16);  // CMPI.W #$1800,$1C(A0)
    charge(10); if (!C()) goto turn;                             // BCC.S turn
    move_b(read8(A0 + OBJ_GLIDE_ANGLE), D0);        charge(12);  // MOVE.B $25(A0),D0
    and_b(0x7F, D0);                                charge(8);   // ANDI.B #$7F,D0
    charge(10); if (!Z()) goto turn;                             // BNE.S turn
    add_w_m(4, A0 + OBJ_GROUND_VEL);                charge(16);  // ADDQ.W #4,$1C(A0)
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto turn;                               // BEQ.S turn
    add_w_m(8, A0 + OBJ_GROUND_VEL);                charge(16);  // ADDQ.W #8,$1C(A0)
    // Turning: left toward 0x80 through the positive angles, right toward 0 through the
    // negative ones; with neither, a turn in progress goes on.
turn:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_GLIDE_ANGLE), D0);        charge(12);  // MOVE.B $25(A0),D0
    btst_m(2, CTRL_P1_HELD);                        charge(16);  // BTST #2,($F602).w
    charge(8); if (Z()) goto not_left;                           // BEQ.S not_left
    cmp_b(0x80, D0);                                charge(8);   // CMPI.B #$80,D0
    charge(8); if (Z()) goto not_left;                           // BEQ.S not_left
    tst_b(D0);                                      charge(4);   // TST.B D0
    charge(10); if (!N()) goto left_step;                        // BPL.S left_step
    neg_b(D0);                                      charge(4);   // NEG.B D0
left_step:
    add_b(2, D0);                                   charge(4);   // ADDQ.B #2,D0
    charge(10); goto turned;                                     // BRA.S turned
not_left:
    btst_m(3, CTRL_P1_HELD);                        charge(16);  // BTST #3,($F602).w
    charge(8); if (Z()) goto no_turn;                            // BEQ.S no_turn
    tst_b(D0);                                      charge(4);   // TST.B D0
    charge(8); if (Z()) goto no_turn;                            // BEQ.S no_turn
    charge(8); if (N()) goto right_step;                         // BMI.S right_step
    neg_b(D0);                                      charge(4);   // NEG.B D0
right_step:
    add_b(2, D0);                                   charge(4);   // ADDQ.B #2,D0
    charge(10); goto turned;                                     // BRA.S turned
no_turn:
    move_b(D0, D1);                                 charge(4);   // MOVE.B D0,D1
    and_b(0x7F, D1);                                charge(8);   // ANDI.B #$7F,D1
    charge(8); if (Z()) goto turned;                             // BEQ.S turned
    add_b(2, D0);                                   charge(4);   // ADDQ.B #2,D0
turned:
    move_b_m(D0, A0 + OBJ_GLIDE_ANGLE);             charge(12);  // MOVE.B D0,$25(A0)
    JSR(0x017076, func_001D4C, 20);                              // JSR ($001D4C).l
    muls(read16(A0 + OBJ_GROUND_VEL), D1);          charge(62);  // MULS.W $1C(A0),D1
    asr_l(8, D1);                                   charge(24);  // ASR.L #8,D1
    move_w_m(D1, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D1,$18(A0)
    // The sink rate swings about 0x70.
    cmp_w(0x80, read16(A0 + OBJ_YVEL));             charge(16);  // CMPI.W #$80,$1A(A0)
    charge(10); if (cc_ge()) goto sink_less;                     // BGE.S sink_less
    add_w_m(0x20, A0 + OBJ_YVEL);                   charge(20);  // ADDI.W #$20,$1A(A0)
    charge(10); goto top_limit;                                  // BRA.S top_limit
sink_less:
    sub_w_m(0x20, A0 + OBJ_YVEL);                   charge(20);  // SUBI.W #$20,$1A(A0)
    // 16 px below the top of a level that does not wrap, the glide is halved.
top_limit:
    cmp_w(0xFF00, read16(CAMERA_MIN_Y));            charge(16);  // CMPI.W #-$100,($EE18).w
    charge(8); if (Z()) goto camera;                             // BEQ.S camera
    move_w(read16(CAMERA_MIN_Y), D0);               charge(12);  // MOVE.W ($EE18).w,D0
    add_w(0x10, D0);                                charge(8);   // ADDI.W #$10,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(8); if (cc_le()) goto camera;                         // BLE.S camera
    asr_m(A0 + OBJ_XVEL);                           charge(16);  // ASR.W $18(A0)
    asr_m(A0 + OBJ_GROUND_VEL);                     charge(16);  // ASR.W $1C(A0)
    // The camera offset 2 px a frame toward 0x60.
camera:
    cmp_w(0x60, read16(A5));                        charge(12);  // CMPI.W #$60,(A5)
    charge(8); if (Z()) goto done;                               // BEQ.S done
    charge(10); if (!C()) goto above;                            // BCC.S above
    add_w_m(4, A5);                                 charge(12);  // ADDQ.W #4,(A5)
above:
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
done:
    RTS();                                                       // RTS
}
