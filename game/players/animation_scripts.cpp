// Player animation scripts as the competition (split-screen) presentation runs them for the
// lead character's object: `anim` picks a script through a table of signed word offsets;
// byte 0 is the frame time, or with bit 7 set a special animation (0xFF walking and running,
// 0x80-0xFE rolling); from byte 1 frame bytes and the commands 0xFF restart, 0xFE n back n
// positions, 0xFD n start animation n, 0xFC hold. The specials take their frames from fixed
// lists: walking and running by speed and ground angle (or the somersault pose while a
// somersault runs), rolling by speed, pushing by character. A0 = the object, A1 = its script
// table; D0-D3 and A1 are changed.
#include "game/players/ram.h"
#include "runtime/translated.h"

constexpr uint32_t COMP_WALK_FRAMES = 0x013014;          // speed below 0x600
constexpr uint32_t COMP_RUN_FRAMES = 0x01301A;           // speed 0x600 and above
constexpr uint32_t COMP_ROLL_FRAMES = 0x013020;          // speed below 0x600
constexpr uint32_t COMP_FAST_ROLL_FRAMES = 0x013026;     // speed 0x600 and above
constexpr uint32_t COMP_PUSH_FRAMES_0 = 0x01302C;        // character 0
constexpr uint32_t COMP_PUSH_FRAMES = 0x013032;          // any other character

// Pieces: 0x012D48 restart on a new animation, 0x012D6A script and its kind, timed script's
// flips and frame time; 0x012D90 frame step, 0x012DA0 show the frame, 0x012DA8 return,
// 0x012DAA 0xFF, 0x012DBA 0xFE, 0x012DCE 0xFD, 0x012DD8 return (0xFC); 0x012DDA walking
// (somersault test, angle), 0x012DF6 facing, 0x012E02 half turn, 0x012E0A flips, push test,
// angle sector and speed, 0x012E2E doubled speed, 0x012E38 frame list by speed, 0x012E4E
// frame, 0x012E6A frame shown, frame time, 0x012E82 its store, 0x012E8C return; 0x012E8E
// somersault pose (facing right), 0x012EBC facing left, 0x012ED4 mirrored, 0x012EE0 pose
// frame; 0x012EF4 rolling, 0x012F04 its list by speed, 0x012F16 frame time, 0x012F20 flips
// and step; 0x012F3C pushing, 0x012F4C frame time, 0x012F54 list by character, 0x012F6A
// flips and step.
static uint32_t competition_animate(uint32_t entry) {
    switch (entry) {
    case 0x012D6A: goto loc_012D6A;
    case 0x012D90: goto loc_012D90;
    case 0x012DA0: goto loc_012DA0;
    case 0x012DA8: goto loc_012DA8;
    case 0x012DAA: goto loc_012DAA;
    case 0x012DBA: goto loc_012DBA;
    case 0x012DCE: goto loc_012DCE;
    case 0x012DD8: goto loc_012DD8;
    case 0x012DDA: goto loc_012DDA;
    case 0x012DF6: goto loc_012DF6;
    case 0x012E02: goto loc_012E02;
    case 0x012E0A: goto loc_012E0A;
    case 0x012E2E: goto loc_012E2E;
    case 0x012E38: goto loc_012E38;
    case 0x012E4E: goto loc_012E4E;
    case 0x012E6A: goto loc_012E6A;
    case 0x012E82: goto loc_012E82;
    case 0x012E8C: goto loc_012E8C;
    case 0x012E8E: goto loc_012E8E;
    case 0x012EBC: goto loc_012EBC;
    case 0x012ED4: goto loc_012ED4;
    case 0x012EE0: goto loc_012EE0;
    case 0x012EF4: goto loc_012EF4;
    case 0x012F04: goto loc_012F04;
    case 0x012F16: goto loc_012F16;
    case 0x012F20: goto loc_012F20;
    case 0x012F3C: goto loc_012F3C;
    case 0x012F4C: goto loc_012F4C;
    case 0x012F54: goto loc_012F54;
    case 0x012F6A: goto loc_012F6A;
    }
loc_012D48:
    // A new animation starts from its first frame byte in this same call; pushing ends.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM), D0);               charge(12);  // MOVE.B $20(A0),D0
    cmp_b(read8(A0 + OBJ_PREV_ANIM), D0);           charge(12);  // CMP.B $21(A0),D0
    charge(8); if (Z()) goto loc_012D6A;                         // BEQ.S loc_012D6A
    move_b_m(D0, A0 + OBJ_PREV_ANIM);               charge(12);  // MOVE.B D0,$21(A0)
    move_b_m(0, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    bclr_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(20);  // BCLR #5,$2A(A0)
loc_012D6A:
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    adda_w(read16(A1 + sext_w(D0)), A1);            charge(18);  // ADDA.W 0(A1,D0.W),A1
    move_b(read8(A1), D0);                          charge(8);   // MOVE.B (A1),D0
    charge(8); if (N()) goto loc_012DDA;                         // BMI.S loc_012DDA
    // Timed script: x-flip by the facing, no y-flip; byte 0 is the frame time.
    move_b(read8(A0 + OBJ_STATUS), D1);             charge(12);  // MOVE.B $2A(A0),D1
    and_b(1, D1);                                   charge(8);   // ANDI.B #1,D1
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    or_b_m(D1, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D1,4(A0)
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_012DA8;                       // BPL.S loc_012DA8
    move_b_m(D0, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D0,$24(A0)
loc_012D90:
    // The next byte of the frame list at A1; 0xFC-0xFF are commands.
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A0 + OBJ_ANIM_FRAME), D1);         charge(12);  // MOVE.B $23(A0),D1
    move_b(read8(A1 + sext_w(D1) + 1), D0);         charge(14);  // MOVE.B 1(A1,D1.W),D0
    cmp_b(0xFC, D0);                                charge(8);   // CMPI.B #$FC,D0
    charge(10); if (!C()) goto loc_012DAA;                       // BCC.S loc_012DAA
loc_012DA0:
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
loc_012DA8:
    RTS();                                                       // RTS
loc_012DAA:
    // 0xFF: start again at the first frame byte.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_012DBA;                       // BNE.S loc_012DBA
    move_b_m(0, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A0)
    move_b(read8(A1 + 1), D0);                      charge(12);  // MOVE.B 1(A1),D0
    charge(10); goto loc_012DA0;                                 // BRA.S loc_012DA0
loc_012DBA:
    // 0xFE n: back n positions (the position wraps within the byte).
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_012DCE;                       // BNE.S loc_012DCE
    move_b(read8(A1 + sext_w(D1) + 2), D0);         charge(14);  // MOVE.B 2(A1,D1.W),D0
    sub_b_m(D0, A0 + OBJ_ANIM_FRAME);               charge(16);  // SUB.B D0,$23(A0)
    sub_b(D0, D1);                                  charge(4);   // SUB.B D0,D1
    move_b(read8(A1 + sext_w(D1) + 1), D0);         charge(14);  // MOVE.B 1(A1,D1.W),D0
    charge(10); goto loc_012DA0;                                 // BRA.S loc_012DA0
loc_012DCE:
    // 0xFD n: animation n starts on the next call; the frame shown stays.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_012DD8;                       // BNE.S loc_012DD8
    move_b_m(read8(A1 + sext_w(D1) + 2), A0 + OBJ_ANIM); charge(22); // MOVE.B 2(A1,D1.W),$20(A0)
loc_012DD8:
    // 0xFC: hold the frame until the animation changes.
    RTS();                                                       // RTS
loc_012DDA:
    // Byte 0 of 0xFF is walking and running; any other value with bit 7 set rolling.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_012EF4;                       // BNE.W loc_012EF4
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A0 + OBJ_FLIP_ANGLE), D0);         charge(12);  // MOVE.B $27(A0),D0
    charge(10); if (!Z()) goto loc_012E8E;                       // BNE.W loc_012E8E
    // The frame set follows the ground angle: a rising angle counts one lower.
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    charge(8); if (N()) goto loc_012DF6;                         // BMI.S loc_012DF6
    charge(8); if (Z()) goto loc_012DF6;                         // BEQ.S loc_012DF6
    sub_b(1, D0);                                   charge(4);   // SUBQ.B #1,D0
loc_012DF6:
    move_b(read8(A0 + OBJ_STATUS), D2);             charge(12);  // MOVE.B $2A(A0),D2
    and_b(1, D2);                                   charge(8);   // ANDI.B #1,D2
    charge(10); if (!Z()) goto loc_012E02;                       // BNE.S loc_012E02
    not_b(D0);                                      charge(4);   // NOT.B D0
loc_012E02:
    // Upside down (past the half turn): both flips toggled against the facing.
    add_b(0x10, D0);                                charge(8);   // ADDI.B #$10,D0
    charge(10); if (!N()) goto loc_012E0A;                       // BPL.S loc_012E0A
    moveq(3, D1);                                   charge(4);   // MOVEQ #3,D1
loc_012E0A:
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    eor_b(D1, D2);                                  charge(4);   // EOR.B D1,D2
    or_b_m(D2, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D2,4(A0)
    btst_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(16);  // BTST #5,$2A(A0)
    charge(10); if (!Z()) goto loc_012F3C;                       // BNE.W loc_012F3C
    lsr_b(5, D0);                                   charge(16);  // LSR.B #5,D0
    and_b(3, D0);                                   charge(8);   // ANDI.B #3,D0
    move_w(read16(A0 + OBJ_GROUND_VEL), D2);        charge(12);  // MOVE.W $1C(A0),D2
    charge(10); if (!N()) goto loc_012E2E;                       // BPL.S loc_012E2E
    neg_w(D2);                                      charge(4);   // NEG.W D2
loc_012E2E:
    // The speed counts double while bit 7 of status_secondary is set.
    btst_m(STATUS2_NO_INPUT, A0 + OBJ_STATUS_SECONDARY); charge(16); // BTST #7,$2B(A0)
    charge(8); if (Z()) goto loc_012E38;                         // BEQ.S loc_012E38
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
loc_012E38:
    // Running frames from 0x600 on (offset 2 x sector), walking below (3 x sector).
    move_b(D0, D3);                                 charge(4);   // MOVE.B D0,D3
    movea_l(COMP_RUN_FRAMES, A1);                   charge(12);  // LEA ($01301A).l,A1
    cmp_w(0x0600, D2);                              charge(8);   // CMPI.W #$600,D2
    charge(10); if (!C()) goto loc_012E4E;                       // BCC.S loc_012E4E
    movea_l(COMP_WALK_FRAMES, A1);                  charge(12);  // LEA ($013014).l,A1
    add_b(D3, D0);                                  charge(4);   // ADD.B D3,D0
loc_012E4E:
    // The frame is written on every call, so a change of angle shows at once.
    add_b(D3, D0);                                  charge(4);   // ADD.B D3,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A0 + OBJ_ANIM_FRAME), D1);         charge(12);  // MOVE.B $23(A0),D1
    move_b(read8(A1 + sext_w(D1) + 1), D1);         charge(14);  // MOVE.B 1(A1,D1.W),D1
    cmp_b(0xFF, D1);                                charge(8);   // CMPI.B #$FF,D1
    charge(10); if (!Z()) goto loc_012E6A;                       // BNE.S loc_012E6A
    move_b_m(0, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A0)
    move_b(read8(A1 + 1), D1);                      charge(12);  // MOVE.B 1(A1),D1
loc_012E6A:
    add_b(D0, D1);                                  charge(4);   // ADD.B D0,D1
    move_b_m(D1, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D1,$22(A0)
    // Frame time (0x800 - speed) >> 8, 0 from 0x800 on.
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_012E8C;                       // BPL.W loc_012E8C
    neg_w(D2);                                      charge(4);   // NEG.W D2
    add_w(0x0800, D2);                              charge(8);   // ADDI.W #$800,D2
    charge(10); if (!N()) goto loc_012E82;                       // BPL.S loc_012E82
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
loc_012E82:
    lsr_w(8, D2);                                   charge(22);  // LSR.W #8,D2
    move_b_m(D2, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D2,$24(A0)
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
loc_012E8C:
    RTS();                                                       // RTS
loc_012E8E:
    // Somersault pose: one of six frames from 0x15 by the somersault angle; facing left it
    // is mirrored both ways unless bit 7 of flip_mode asks for the x-mirror only.
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_FLIP_ANGLE), D0);         charge(12);  // MOVE.B $27(A0),D0
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(10); if (!Z()) goto loc_012EBC;                       // BNE.W loc_012EBC
    add_b(0x16, D0);                                charge(8);   // ADDI.B #$16,D0
    divu(0x2C, D0);                                 charge(140); // DIVU.W #$2C,D0
    add_b(0x15, D0);                                charge(8);   // ADDI.B #$15,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    RTS();                                                       // RTS
loc_012EBC:
    btst_m(7, A0 + OBJ_FLIP_FLAGS);                 charge(16);  // BTST #7,$2D(A0)
    charge(12); if (Z()) goto loc_012ED4;                        // BEQ.W loc_012ED4
    or_b_m(1, A0 + OBJ_RENDER_FLAGS);               charge(20);  // ORI.B #1,4(A0)
    add_b(0x16, D0);                                charge(8);   // ADDI.B #$16,D0
    charge(10); goto loc_012EE0;                                 // BRA.W loc_012EE0
loc_012ED4:
    or_b_m(3, A0 + OBJ_RENDER_FLAGS);               charge(20);  // ORI.B #3,4(A0)
    neg_b(D0);                                      charge(4);   // NEG.B D0
    add_b(0x9A, D0);                                charge(8);   // ADDI.B #$9A,D0
loc_012EE0:
    divu(0x2C, D0);                                 charge(140); // DIVU.W #$2C,D0
    add_b(0x15, D0);                                charge(8);   // ADDI.B #$15,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    RTS();                                                       // RTS
loc_012EF4:
    // Rolling: slow or fast frames by speed, frame time (0x400 - speed) >> 8; the flips
    // are written only when the frame steps.
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_012DA8;                       // BPL.W loc_012DA8
    move_w(read16(A0 + OBJ_GROUND_VEL), D2);        charge(12);  // MOVE.W $1C(A0),D2
    charge(10); if (!N()) goto loc_012F04;                       // BPL.S loc_012F04
    neg_w(D2);                                      charge(4);   // NEG.W D2
loc_012F04:
    movea_l(COMP_FAST_ROLL_FRAMES, A1);             charge(12);  // LEA ($013026).l,A1
    cmp_w(0x0600, D2);                              charge(8);   // CMPI.W #$600,D2
    charge(10); if (!C()) goto loc_012F16;                       // BCC.S loc_012F16
    movea_l(COMP_ROLL_FRAMES, A1);                  charge(12);  // LEA ($013020).l,A1
loc_012F16:
    neg_w(D2);                                      charge(4);   // NEG.W D2
    add_w(0x0400, D2);                              charge(8);   // ADDI.W #$400,D2
    charge(10); if (!N()) goto loc_012F20;                       // BPL.S loc_012F20
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
loc_012F20:
    lsr_w(8, D2);                                   charge(22);  // LSR.W #8,D2
    move_b_m(D2, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D2,$24(A0)
    move_b(read8(A0 + OBJ_STATUS), D1);             charge(12);  // MOVE.B $2A(A0),D1
    and_b(1, D1);                                   charge(8);   // ANDI.B #1,D1
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    or_b_m(D1, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D1,4(A0)
    charge(10); goto loc_012D90;                                 // BRA.W loc_012D90
loc_012F3C:
    // Pushing: frame time (0x800 - speed) >> 6, a quarter of it for characters other than
    // 0, which have their own frames; the flips by the facing only.
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_012DA8;                       // BPL.W loc_012DA8
    move_w(read16(A0 + OBJ_GROUND_VEL), D2);        charge(12);  // MOVE.W $1C(A0),D2
    charge(8); if (N()) goto loc_012F4C;                         // BMI.S loc_012F4C
    neg_w(D2);                                      charge(4);   // NEG.W D2
loc_012F4C:
    add_w(0x0800, D2);                              charge(8);   // ADDI.W #$800,D2
    charge(10); if (!N()) goto loc_012F54;                       // BPL.S loc_012F54
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
loc_012F54:
    lsr_w(6, D2);                                   charge(18);  // LSR.W #6,D2
    movea_l(COMP_PUSH_FRAMES_0, A1);                charge(12);  // LEA ($01302C).l,A1
    tst_b(read8(A0 + OBJ_CHAR_ID));                 charge(12);  // TST.B $38(A0)
    charge(8); if (Z()) goto loc_012F6A;                         // BEQ.S loc_012F6A
    movea_l(COMP_PUSH_FRAMES, A1);                  charge(12);  // LEA ($013032).l,A1
    lsr_w(2, D2);                                   charge(10);  // LSR.W #2,D2
loc_012F6A:
    move_b_m(D2, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D2,$24(A0)
    move_b(read8(A0 + OBJ_STATUS), D1);             charge(12);  // MOVE.B $2A(A0),D1
    and_b(1, D1);                                   charge(8);   // ANDI.B #1,D1
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    or_b_m(D1, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D1,4(A0)
    charge(10); goto loc_012D90;                                 // BRA.W loc_012D90
}
uint32_t func_012D48(uint32_t) { return competition_animate(0x012D48); }
uint32_t func_012D6A(uint32_t) { return competition_animate(0x012D6A); }
uint32_t func_012D90(uint32_t) { return competition_animate(0x012D90); }
uint32_t func_012DA0(uint32_t) { return competition_animate(0x012DA0); }
uint32_t func_012DA8(uint32_t) { return competition_animate(0x012DA8); }
uint32_t func_012DAA(uint32_t) { return competition_animate(0x012DAA); }
uint32_t func_012DBA(uint32_t) { return competition_animate(0x012DBA); }
uint32_t func_012DCE(uint32_t) { return competition_animate(0x012DCE); }
uint32_t func_012DD8(uint32_t) { return competition_animate(0x012DD8); }
uint32_t func_012DDA(uint32_t) { return competition_animate(0x012DDA); }
uint32_t func_012DF6(uint32_t) { return competition_animate(0x012DF6); }
uint32_t func_012E02(uint32_t) { return competition_animate(0x012E02); }
uint32_t func_012E0A(uint32_t) { return competition_animate(0x012E0A); }
uint32_t func_012E2E(uint32_t) { return competition_animate(0x012E2E); }
uint32_t func_012E38(uint32_t) { return competition_animate(0x012E38); }
uint32_t func_012E4E(uint32_t) { return competition_animate(0x012E4E); }
uint32_t func_012E6A(uint32_t) { return competition_animate(0x012E6A); }
uint32_t func_012E82(uint32_t) { return competition_animate(0x012E82); }
uint32_t func_012E8C(uint32_t) { return competition_animate(0x012E8C); }
uint32_t func_012E8E(uint32_t) { return competition_animate(0x012E8E); }
uint32_t func_012EBC(uint32_t) { return competition_animate(0x012EBC); }
uint32_t func_012ED4(uint32_t) { return competition_animate(0x012ED4); }
uint32_t func_012EE0(uint32_t) { return competition_animate(0x012EE0); }
uint32_t func_012EF4(uint32_t) { return competition_animate(0x012EF4); }
uint32_t func_012F04(uint32_t) { return competition_animate(0x012F04); }
uint32_t func_012F16(uint32_t) { return competition_animate(0x012F16); }
uint32_t func_012F20(uint32_t) { return competition_animate(0x012F20); }
uint32_t func_012F3C(uint32_t) { return competition_animate(0x012F3C); }
uint32_t func_012F4C(uint32_t) { return competition_animate(0x012F4C); }
uint32_t func_012F54(uint32_t) { return competition_animate(0x012F54); }
uint32_t func_012F6A(uint32_t) { return competition_animate(0x012F6A); }
