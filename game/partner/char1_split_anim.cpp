// Character 1 in the competition (split-screen) presentation: its animation, a further copy
// of the player animation interpreter (frame bytes below 0xF0 only; 0xF0-0xFC do nothing;
// walking and running, the somersault pose, rolling, pushing with one timing for every
// object, and the direction animation that follows the velocity of the object in A2), and
// the loaders that queue the art of the current frame on every call, for character 1 and
// for its attached sprite.
#include "game/objects/ram.h"
#include "game/partner/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

constexpr uint32_t SPLIT_SCRIPT_TABLE = 0x015F60;        // signed word offsets by anim
constexpr uint32_t SPLIT_WALK_FRAMES = 0x015FA2;         // speed below 0x600
constexpr uint32_t SPLIT_RUN_FRAMES = 0x015FA8;          // 0x600 and above
constexpr uint32_t SPLIT_ROLL_FRAMES = 0x015FAE;         // speed below 0x600
constexpr uint32_t SPLIT_FAST_ROLL_FRAMES = 0x015FB3;    // 0x600 and above
constexpr uint32_t SPLIT_PUSH_FRAMES = 0x015FB8;
constexpr uint32_t SPLIT_DIRECTION_FRAMES = 0x0162D2;
constexpr uint32_t SPLIT_CHAR1_PIECES = 0x2A013E;        // transfer lists by frame
constexpr uint32_t SPLIT_ATTACHED_PIECES = 0x2A024C;
constexpr uint32_t SPLIT_CHAR1_ART = 0x33A840;           // tiles
constexpr uint32_t SPLIT_ATTACHED_ART = 0x33D5E0;

// Character 1's competition script table, then the interpreter.
uint32_t func_015CD0(uint32_t) {
    movea_l(SPLIT_SCRIPT_TABLE, A1);                charge(12);  // LEA ($015F60).l,A1
    FALL_THROUGH(0x015CD6);
}

// The interpreter (A0 = the object, A1 = its script table, A2 = the object whose velocity
// the direction animation follows). Pieces: 0x015CF8 script and its kind, timed script's
// flips and frame time; 0x015D1E frame step, 0x015D2E show the frame, 0x015D36 return,
// 0x015D38 0xFF, 0x015D48 0xFE, 0x015D5C 0xFD, 0x015D66 return (0xF0-0xFC); 0x015D68 walking
// (somersault test, angle), 0x015D84 facing, 0x015D90 half turn, 0x015D98 flips, push test,
// sector and speed, 0x015DBC doubled speed, 0x015DC6 list, 0x015DDC frame, 0x015DF8 frame
// shown, frame time, 0x015E10 its store, 0x015E1A return; 0x015E1C somersault pose, 0x015E4A
// facing left, 0x015E62 mirrored, 0x015E6E pose frame; 0x015E82 the other specials and
// rolling, 0x015E96 its list, 0x015EA8 frame time, 0x015EB2 flips and step; 0x015ECE
// pushing, 0x015EDE frame time, 0x015EE6 step; 0x015F08 direction, 0x015F26 facing left,
// 0x015F2A half turn, 0x015F32 flips, offset and step.
static uint32_t split_animate(uint32_t entry) {
    switch (entry) {
    case 0x015CF8: goto loc_015CF8;
    case 0x015D1E: goto loc_015D1E;
    case 0x015D2E: goto loc_015D2E;
    case 0x015D36: goto loc_015D36;
    case 0x015D38: goto loc_015D38;
    case 0x015D48: goto loc_015D48;
    case 0x015D5C: goto loc_015D5C;
    case 0x015D66: goto loc_015D66;
    case 0x015D68: goto loc_015D68;
    case 0x015D84: goto loc_015D84;
    case 0x015D90: goto loc_015D90;
    case 0x015D98: goto loc_015D98;
    case 0x015DBC: goto loc_015DBC;
    case 0x015DC6: goto loc_015DC6;
    case 0x015DDC: goto loc_015DDC;
    case 0x015DF8: goto loc_015DF8;
    case 0x015E10: goto loc_015E10;
    case 0x015E1A: goto loc_015E1A;
    case 0x015E1C: goto loc_015E1C;
    case 0x015E4A: goto loc_015E4A;
    case 0x015E62: goto loc_015E62;
    case 0x015E6E: goto loc_015E6E;
    case 0x015E82: goto loc_015E82;
    case 0x015E96: goto loc_015E96;
    case 0x015EA8: goto loc_015EA8;
    case 0x015EB2: goto loc_015EB2;
    case 0x015ECE: goto loc_015ECE;
    case 0x015EDE: goto loc_015EDE;
    case 0x015EE6: goto loc_015EE6;
    case 0x015F08: goto loc_015F08;
    case 0x015F26: goto loc_015F26;
    case 0x015F2A: goto loc_015F2A;
    case 0x015F32: goto loc_015F32;
    }
loc_015CD6:
    // A new animation starts from its first frame byte in this same call; pushing ends.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM), D0);               charge(12);  // MOVE.B $20(A0),D0
    cmp_b(read8(A0 + OBJ_PREV_ANIM), D0);           charge(12);  // CMP.B $21(A0),D0
    charge(8); if (Z()) goto loc_015CF8;                         // BEQ.S loc_015CF8
    move_b_m(D0, A0 + OBJ_PREV_ANIM);               charge(12);  // MOVE.B D0,$21(A0)
    move_b_m(0, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    bclr_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(20);  // BCLR #5,$2A(A0)
loc_015CF8:
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    adda_w(read16(A1 + sext_w(D0)), A1);            charge(18);  // ADDA.W 0(A1,D0.W),A1
    move_b(read8(A1), D0);                          charge(8);   // MOVE.B (A1),D0
    charge(8); if (N()) goto loc_015D68;                         // BMI.S loc_015D68
    // Timed script: x-flip by the facing, no y-flip; byte 0 is the frame time.
    move_b(read8(A0 + OBJ_STATUS), D1);             charge(12);  // MOVE.B $2A(A0),D1
    and_b(1, D1);                                   charge(8);   // ANDI.B #1,D1
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    or_b_m(D1, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D1,4(A0)
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_015D36;                       // BPL.S loc_015D36
    move_b_m(D0, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D0,$24(A0)
loc_015D1E:
    // The next byte of the frame list at A1; 0xF0-0xFF are commands (0xF0-0xFC do nothing).
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A0 + OBJ_ANIM_FRAME), D1);         charge(12);  // MOVE.B $23(A0),D1
    move_b(read8(A1 + sext_w(D1) + 1), D0);         charge(14);  // MOVE.B 1(A1,D1.W),D0
    cmp_b(0xF0, D0);                                charge(8);   // CMPI.B #$F0,D0
    charge(10); if (!C()) goto loc_015D38;                       // BCC.S loc_015D38
loc_015D2E:
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
loc_015D36:
    RTS();                                                       // RTS
loc_015D38:
    // 0xFF: start again at the first frame byte.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_015D48;                       // BNE.S loc_015D48
    move_b_m(0, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A0)
    move_b(read8(A1 + 1), D0);                      charge(12);  // MOVE.B 1(A1),D0
    charge(10); goto loc_015D2E;                                 // BRA.S loc_015D2E
loc_015D48:
    // 0xFE n: back n positions (the position wraps within the byte).
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_015D5C;                       // BNE.S loc_015D5C
    move_b(read8(A1 + sext_w(D1) + 2), D0);         charge(14);  // MOVE.B 2(A1,D1.W),D0
    sub_b_m(D0, A0 + OBJ_ANIM_FRAME);               charge(16);  // SUB.B D0,$23(A0)
    sub_b(D0, D1);                                  charge(4);   // SUB.B D0,D1
    move_b(read8(A1 + sext_w(D1) + 1), D0);         charge(14);  // MOVE.B 1(A1,D1.W),D0
    charge(10); goto loc_015D2E;                                 // BRA.S loc_015D2E
loc_015D5C:
    // 0xFD n: animation n starts on the next call; the frame shown stays.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_015D66;                       // BNE.S loc_015D66
    move_b_m(read8(A1 + sext_w(D1) + 2), A0 + OBJ_ANIM); charge(22); // MOVE.B 2(A1,D1.W),$20(A0)
loc_015D66:
    // 0xF0-0xFC: hold the frame until the animation changes.
    RTS();                                                       // RTS
loc_015D68:
    // Byte 0 of 0xFF is walking and running; 0xFE rolling; 0x80-0xFD the direction animation.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_015E82;                       // BNE.W loc_015E82
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A0 + OBJ_FLIP_ANGLE), D0);         charge(12);  // MOVE.B $27(A0),D0
    charge(10); if (!Z()) goto loc_015E1C;                       // BNE.W loc_015E1C
    // The frame set follows the ground angle: a rising angle counts one lower.
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    charge(8); if (N()) goto loc_015D84;                         // BMI.S loc_015D84
    charge(8); if (Z()) goto loc_015D84;                         // BEQ.S loc_015D84
    sub_b(1, D0);                                   charge(4);   // SUBQ.B #1,D0
loc_015D84:
    move_b(read8(A0 + OBJ_STATUS), D2);             charge(12);  // MOVE.B $2A(A0),D2
    and_b(1, D2);                                   charge(8);   // ANDI.B #1,D2
    charge(10); if (!Z()) goto loc_015D90;                       // BNE.S loc_015D90
    not_b(D0);                                      charge(4);   // NOT.B D0
loc_015D90:
    // Upside down (past the half turn): both flips toggled against the facing.
    add_b(0x10, D0);                                charge(8);   // ADDI.B #$10,D0
    charge(10); if (!N()) goto loc_015D98;                       // BPL.S loc_015D98
    moveq(3, D1);                                   charge(4);   // MOVEQ #3,D1
loc_015D98:
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    eor_b(D1, D2);                                  charge(4);   // EOR.B D1,D2
    or_b_m(D2, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D2,4(A0)
    btst_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(16);  // BTST #5,$2A(A0)
    charge(10); if (!Z()) goto loc_015ECE;                       // BNE.W loc_015ECE
    lsr_b(5, D0);                                   charge(16);  // LSR.B #5,D0
    and_b(3, D0);                                   charge(8);   // ANDI.B #3,D0
    move_w(read16(A0 + OBJ_GROUND_VEL), D2);        charge(12);  // MOVE.W $1C(A0),D2
    charge(10); if (!N()) goto loc_015DBC;                       // BPL.S loc_015DBC
    neg_w(D2);                                      charge(4);   // NEG.W D2
loc_015DBC:
    // The speed counts double while bit 7 of status_secondary is set.
    btst_m(STATUS2_NO_INPUT, A0 + OBJ_STATUS_SECONDARY); charge(16); // BTST #7,$2B(A0)
    charge(8); if (Z()) goto loc_015DC6;                         // BEQ.S loc_015DC6
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
loc_015DC6:
    // Running frames from 0x600 on (offset 2 x sector), walking below (3 x sector).
    move_b(D0, D3);                                 charge(4);   // MOVE.B D0,D3
    movea_l(SPLIT_RUN_FRAMES, A1);                   charge(12);  // LEA ($015FA8).l,A1
    cmp_w(0x0600, D2);                              charge(8);   // CMPI.W #$600,D2
    charge(10); if (!C()) goto loc_015DDC;                       // BCC.S loc_015DDC
    movea_l(SPLIT_WALK_FRAMES, A1);                  charge(12);  // LEA ($015FA2).l,A1
    add_b(D3, D0);                                  charge(4);   // ADD.B D3,D0
loc_015DDC:
    // The frame is written on every call, so a change of angle shows at once.
    add_b(D3, D0);                                  charge(4);   // ADD.B D3,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A0 + OBJ_ANIM_FRAME), D1);         charge(12);  // MOVE.B $23(A0),D1
    move_b(read8(A1 + sext_w(D1) + 1), D1);         charge(14);  // MOVE.B 1(A1,D1.W),D1
    cmp_b(0xFF, D1);                                charge(8);   // CMPI.B #$FF,D1
    charge(10); if (!Z()) goto loc_015DF8;                       // BNE.S loc_015DF8
    move_b_m(0, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A0)
    move_b(read8(A1 + 1), D1);                      charge(12);  // MOVE.B 1(A1),D1
loc_015DF8:
    add_b(D0, D1);                                  charge(4);   // ADD.B D0,D1
    move_b_m(D1, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D1,$22(A0)
    // Frame time (0x800 - speed) >> 8, 0 from 0x800 on.
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_015E1A;                       // BPL.W loc_015E1A
    neg_w(D2);                                      charge(4);   // NEG.W D2
    add_w(0x0800, D2);                              charge(8);   // ADDI.W #$800,D2
    charge(10); if (!N()) goto loc_015E10;                       // BPL.S loc_015E10
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
loc_015E10:
    lsr_w(8, D2);                                   charge(22);  // LSR.W #8,D2
    move_b_m(D2, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D2,$24(A0)
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
loc_015E1A:
    RTS();                                                       // RTS
loc_015E1C:
    // Somersault pose: one of six frames from 0x15 by the somersault angle; facing left it
    // is mirrored both ways unless bit 7 of flip_mode asks for the x-mirror only.
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_FLIP_ANGLE), D0);         charge(12);  // MOVE.B $27(A0),D0
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(10); if (!Z()) goto loc_015E4A;                       // BNE.W loc_015E4A
    add_b(0x16, D0);                                charge(8);   // ADDI.B #$16,D0
    divu(0x2C, D0);                                 charge(140); // DIVU.W #$2C,D0
    add_b(0x15, D0);                                charge(8);   // ADDI.B #$15,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    RTS();                                                       // RTS
loc_015E4A:
    btst_m(7, A0 + OBJ_FLIP_FLAGS);                 charge(16);  // BTST #7,$2D(A0)
    charge(12); if (Z()) goto loc_015E62;                        // BEQ.W loc_015E62
    or_b_m(1, A0 + OBJ_RENDER_FLAGS);               charge(20);  // ORI.B #1,4(A0)
    add_b(0x16, D0);                                charge(8);   // ADDI.B #$16,D0
    charge(10); goto loc_015E6E;                                 // BRA.W loc_015E6E
loc_015E62:
    or_b_m(3, A0 + OBJ_RENDER_FLAGS);               charge(20);  // ORI.B #3,4(A0)
    neg_b(D0);                                      charge(4);   // NEG.B D0
    add_b(0x9A, D0);                                charge(8);   // ADDI.B #$9A,D0
loc_015E6E:
    divu(0x2C, D0);                                 charge(140); // DIVU.W #$2C,D0
    add_b(0x15, D0);                                charge(8);   // ADDI.B #$15,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    RTS();                                                       // RTS
loc_015E82:
    // The other specials step only when the timer runs out.
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_015D36;                       // BPL.W loc_015D36
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_015F08;                       // BNE.S loc_015F08
    // Rolling (0xFE): slow or fast frames by speed, frame time (0x400 - speed) >> 8.
    move_w(read16(A0 + OBJ_GROUND_VEL), D2);        charge(12);  // MOVE.W $1C(A0),D2
    charge(10); if (!N()) goto loc_015E96;                       // BPL.S loc_015E96
    neg_w(D2);                                      charge(4);   // NEG.W D2
loc_015E96:
    movea_l(SPLIT_FAST_ROLL_FRAMES, A1);            charge(12);  // LEA ($015FB3).l,A1
    cmp_w(0x0600, D2);                              charge(8);   // CMPI.W #$600,D2
    charge(10); if (!C()) goto loc_015EA8;                       // BCC.S loc_015EA8
    movea_l(SPLIT_ROLL_FRAMES, A1);                 charge(12);  // LEA ($015FAE).l,A1
loc_015EA8:
    neg_w(D2);                                      charge(4);   // NEG.W D2
    add_w(0x0400, D2);                              charge(8);   // ADDI.W #$400,D2
    charge(10); if (!N()) goto loc_015EB2;                       // BPL.S loc_015EB2
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
loc_015EB2:
    lsr_w(8, D2);                                   charge(22);  // LSR.W #8,D2
    move_b_m(D2, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D2,$24(A0)
    move_b(read8(A0 + OBJ_STATUS), D1);             charge(12);  // MOVE.B $2A(A0),D1
    and_b(1, D1);                                   charge(8);   // ANDI.B #1,D1
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    or_b_m(D1, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D1,4(A0)
    charge(10); goto loc_015D1E;                                 // BRA.W loc_015D1E
loc_015ECE:
    // Pushing: frame time (0x800 - speed) >> 6 for every object; the flips by the facing.
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_015D36;                       // BPL.W loc_015D36
    move_w(read16(A0 + OBJ_GROUND_VEL), D2);        charge(12);  // MOVE.W $1C(A0),D2
    charge(8); if (N()) goto loc_015EDE;                         // BMI.S loc_015EDE
    neg_w(D2);                                      charge(4);   // NEG.W D2
loc_015EDE:
    add_w(0x0800, D2);                              charge(8);   // ADDI.W #$800,D2
    charge(10); if (!N()) goto loc_015EE6;                       // BPL.S loc_015EE6
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
loc_015EE6:
    lsr_w(6, D2);                                   charge(18);  // LSR.W #6,D2
    move_b_m(D2, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D2,$24(A0)
    movea_l(SPLIT_PUSH_FRAMES, A1);                 charge(12);  // LEA ($015FB8).l,A1
    move_b(read8(A0 + OBJ_STATUS), D1);             charge(12);  // MOVE.B $2A(A0),D1
    and_b(1, D1);                                   charge(8);   // ANDI.B #1,D1
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    or_b_m(D1, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D1,4(A0)
    charge(10); goto loc_015D1E;                                 // BRA.W loc_015D1E
loc_015F08:
    // Direction animation (0x80-0xFD): the frame follows the direction of the velocity of
    // the object in A2, a step every 4 calls; offset 3 x the sector of the turned angle.
    move_w(read16(A2 + OBJ_XVEL), D1);              charge(12);  // MOVE.W $18(A2),D1
    move_w(read16(A2 + OBJ_YVEL), D2);              charge(12);  // MOVE.W $1A(A2),D2
    JSR(0x015F16, func_001FE4, 20);                              // JSR ($001FE4).l
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A0 + OBJ_STATUS), D2);             charge(12);  // MOVE.B $2A(A0),D2
    and_b(1, D2);                                   charge(8);   // ANDI.B #1,D2
    charge(10); if (!Z()) goto loc_015F26;                       // BNE.S loc_015F26
    not_b(D0);                                      charge(4);   // NOT.B D0
    charge(10); goto loc_015F2A;                                 // BRA.S loc_015F2A
loc_015F26:
    add_b(0x80, D0);                                charge(8);   // ADDI.B #$80,D0
loc_015F2A:
    add_b(0x10, D0);                                charge(8);   // ADDI.B #$10,D0
    charge(10); if (!N()) goto loc_015F32;                       // BPL.S loc_015F32
    moveq(3, D1);                                   charge(4);   // MOVEQ #3,D1
loc_015F32:
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    eor_b(D1, D2);                                  charge(4);   // EOR.B D1,D2
    or_b_m(D2, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D2,4(A0)
    lsr_b(5, D0);                                   charge(16);  // LSR.B #5,D0
    and_b(3, D0);                                   charge(8);   // ANDI.B #3,D0
    move_b(D0, D3);                                 charge(4);   // MOVE.B D0,D3
    add_b(D3, D3);                                  charge(4);   // ADD.B D3,D3
    add_b(D0, D3);                                  charge(4);   // ADD.B D0,D3
    movea_l(SPLIT_DIRECTION_FRAMES, A1);            charge(12);  // LEA ($0162D2).l,A1
    move_b_m(3, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #3,$24(A0)
    BSR(0x015F5A, func_015D1E, 18);                              // BSR.W $015D1E
    add_b_m(D3, A0 + OBJ_MAPPING_FRAME);            charge(16);  // ADD.B D3,$22(A0)
    RTS();                                                       // RTS
}
uint32_t func_015CD6(uint32_t) { return split_animate(0x015CD6); }
uint32_t func_015CF8(uint32_t) { return split_animate(0x015CF8); }
uint32_t func_015D1E(uint32_t) { return split_animate(0x015D1E); }
uint32_t func_015D2E(uint32_t) { return split_animate(0x015D2E); }
uint32_t func_015D36(uint32_t) { return split_animate(0x015D36); }
uint32_t func_015D38(uint32_t) { return split_animate(0x015D38); }
uint32_t func_015D48(uint32_t) { return split_animate(0x015D48); }
uint32_t func_015D5C(uint32_t) { return split_animate(0x015D5C); }
uint32_t func_015D66(uint32_t) { return split_animate(0x015D66); }
uint32_t func_015D68(uint32_t) { return split_animate(0x015D68); }
uint32_t func_015D84(uint32_t) { return split_animate(0x015D84); }
uint32_t func_015D90(uint32_t) { return split_animate(0x015D90); }
uint32_t func_015D98(uint32_t) { return split_animate(0x015D98); }
uint32_t func_015DBC(uint32_t) { return split_animate(0x015DBC); }
uint32_t func_015DC6(uint32_t) { return split_animate(0x015DC6); }
uint32_t func_015DDC(uint32_t) { return split_animate(0x015DDC); }
uint32_t func_015DF8(uint32_t) { return split_animate(0x015DF8); }
uint32_t func_015E10(uint32_t) { return split_animate(0x015E10); }
uint32_t func_015E1A(uint32_t) { return split_animate(0x015E1A); }
uint32_t func_015E1C(uint32_t) { return split_animate(0x015E1C); }
uint32_t func_015E4A(uint32_t) { return split_animate(0x015E4A); }
uint32_t func_015E62(uint32_t) { return split_animate(0x015E62); }
uint32_t func_015E6E(uint32_t) { return split_animate(0x015E6E); }
uint32_t func_015E82(uint32_t) { return split_animate(0x015E82); }
uint32_t func_015E96(uint32_t) { return split_animate(0x015E96); }
uint32_t func_015EA8(uint32_t) { return split_animate(0x015EA8); }
uint32_t func_015EB2(uint32_t) { return split_animate(0x015EB2); }
uint32_t func_015ECE(uint32_t) { return split_animate(0x015ECE); }
uint32_t func_015EDE(uint32_t) { return split_animate(0x015EDE); }
uint32_t func_015EE6(uint32_t) { return split_animate(0x015EE6); }
uint32_t func_015F08(uint32_t) { return split_animate(0x015F08); }
uint32_t func_015F26(uint32_t) { return split_animate(0x015F26); }
uint32_t func_015F2A(uint32_t) { return split_animate(0x015F2A); }
uint32_t func_015F32(uint32_t) { return split_animate(0x015F32); }

// Competition art loaders (A0 = the object): the pieces of the current frame on every call.
// 0x016022 the attached sprite's (into 0xD600 for the sprite of slot 97, else 0xD200),
// 0x016050 character 1's (into 0xD000 for slot 0, else 0xD400); 0x01607C the piece loop,
// 0x0160A4 the shared return.
static uint32_t split_art(uint32_t entry) {
    switch (entry) {
    case 0x016050: goto loc_016050;
    case 0x01607C: goto loc_01607C;
    case 0x0160A4: goto loc_0160A4;
    }
loc_016022:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_MAPPING_FRAME), D0);      charge(12);  // MOVE.B $22(A0),D0
    movea_l(SPLIT_ATTACHED_PIECES, A2);             charge(12);  // LEA ($2A024C).l,A2
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    adda_w(read16(A2 + sext_w(D0)), A2);            charge(18);  // ADDA.W 0(A2,D0.W),A2
    move_w(read16(pi_w(A2)), D5);                   charge(8);   // MOVE.W (A2)+,D5
    sub_w(1, D5);                                   charge(4);   // SUBQ.W #1,D5
    charge(8); if (N()) goto loc_0160A4;                         // BMI.S loc_0160A4
    move_l(SPLIT_ATTACHED_ART, D6);                 charge(12);  // MOVE.L #$33D5E0,D6
    move_w(0xD600, D4);                             charge(8);   // MOVE.W #$D600,D4
    cmpa_w(0xCC0A, A0);                             charge(10);  // CMPA.W #$CC0A,A0
    charge(8); if (Z()) goto loc_01607C;                         // BEQ.S loc_01607C
    move_w(0xD200, D4);                             charge(8);   // MOVE.W #$D200,D4
    charge(10); goto loc_01607C;                                 // BRA.S loc_01607C
loc_016050:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_MAPPING_FRAME), D0);      charge(12);  // MOVE.B $22(A0),D0
    movea_l(SPLIT_CHAR1_PIECES, A2);                charge(12);  // LEA ($2A013E).l,A2
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    adda_w(read16(A2 + sext_w(D0)), A2);            charge(18);  // ADDA.W 0(A2,D0.W),A2
    move_w(read16(pi_w(A2)), D5);                   charge(8);   // MOVE.W (A2)+,D5
    sub_w(1, D5);                                   charge(4);   // SUBQ.W #1,D5
    charge(8); if (N()) goto loc_0160A4;                         // BMI.S loc_0160A4
    move_l(SPLIT_CHAR1_ART, D6);                    charge(12);  // MOVE.L #$33A840,D6
    move_w(0xD000, D4);                             charge(8);   // MOVE.W #$D000,D4
    cmpa_w(0xB000, A0);                             charge(10);  // CMPA.W #$B000,A0
    charge(8); if (Z()) goto loc_01607C;                         // BEQ.S loc_01607C
    move_w(0xD400, D4);                             charge(8);   // MOVE.W #$D400,D4
loc_01607C:
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(pi_w(A2)), D1);                   charge(8);   // MOVE.W (A2)+,D1
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    lsr_w(8, D3);                                   charge(22);  // LSR.W #8,D3
    and_w(0x00F0, D3);                              charge(8);   // ANDI.W #$F0,D3
    add_w(0x0010, D3);                              charge(8);   // ADDI.W #$10,D3
    and_w(0x0FFF, D1);                              charge(8);   // ANDI.W #$FFF,D1
    lsl_l(5, D1);                                   charge(18);  // LSL.L #5,D1
    add_l(D6, D1);                                  charge(8);   // ADD.L D6,D1
    move_l(D4, D2);                                 charge(4);   // MOVE.L D4,D2
    add_w(D3, D4);                                  charge(4);   // ADD.W D3,D4
    add_w(D3, D4);                                  charge(4);   // ADD.W D3,D4
    JSR(0x0160A0, func_001526, 20);                              // JSR ($001526).l
    charge(10); if (dbra(D5)) goto loc_01607C;                   // DBF D5,loc_01607C
loc_0160A4:
    RTS();                                                       // RTS
}
uint32_t func_016022(uint32_t) { return split_art(0x016022); }
uint32_t func_016050(uint32_t) { return split_art(0x016050); }
uint32_t func_01607C(uint32_t) { return split_art(0x01607C); }
uint32_t func_0160A4(uint32_t) { return split_art(0x0160A4); }
