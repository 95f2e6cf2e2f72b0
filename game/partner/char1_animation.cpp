// Character 1's animation: its copy of the player animation interpreter (the script format
// and commands of the lead character's, with character 1's specials: walking in three speed
// tiers, the shared somersault pose, rolling and pushing frames of its own, and a direction
// animation whose frame follows the velocity of the object in A2, which its attached sprite
// uses), and the per-frame step that animates the character and loads its art.
#include "game/objects/ram.h"
#include "game/partner/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

constexpr uint32_t CHAR1_SCRIPT_TABLE = 0x015AB0;        // signed word offsets by anim
constexpr uint32_t CHAR1_WALK_FRAMES = 0x015B04;         // speed below 0x600
constexpr uint32_t CHAR1_RUN_FRAMES = 0x015B0E;          // 0x600-0x6FF
constexpr uint32_t CHAR1_FAST_RUN_FRAMES = 0x015BFE;     // 0x700 and above
constexpr uint32_t CHAR1_ROLL_FRAMES = 0x015B18;         // speed below 0x600
constexpr uint32_t CHAR1_FAST_ROLL_FRAMES = 0x015B1D;    // 0x600 and above
constexpr uint32_t CHAR1_PUSH_FRAMES = 0x015B22;
constexpr uint32_t CHAR1_DIRECTION_FRAMES = 0x0161C2;

// Animate and load art (A0 = character 1): the animation, the y-flip toggled under reversed
// gravity and the art of the frame; in the competition its competition animation and art.
// Pieces: 0x015856 the art, 0x01585A the competition branch.
static uint32_t char1_animate_and_load(uint32_t entry) {
    switch (entry) {
    case 0x015856: goto loc_015856;
    case 0x01585A: goto loc_01585A;
    }
loc_015842:
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto loc_01585A;                       // BNE.S loc_01585A
    BSR(0x01584A, func_015862, 18);                              // BSR.S $015862
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_015856;                         // BEQ.S loc_015856
    eor_b_m(2, A0 + OBJ_RENDER_FLAGS);              charge(20);  // EORI.B #2,4(A0)
loc_015856:
    charge(10); JMP(0x015C6E);                                   // BRA.W $015C6E
loc_01585A:
    JSR(0x01585E, func_015CD0, 18);                              // BSR.W $015CD0
    charge(10); JMP(0x016050);                                   // BRA.W $016050
}
uint32_t func_015842(uint32_t) { return char1_animate_and_load(0x015842); }
uint32_t func_015856(uint32_t) { return char1_animate_and_load(0x015856); }
uint32_t func_01585A(uint32_t) { return char1_animate_and_load(0x01585A); }

// Character 1's script table, then the interpreter.
uint32_t func_015862(uint32_t) {
    movea_l(CHAR1_SCRIPT_TABLE, A1);                charge(12);  // LEA ($015AB0).l,A1
    FALL_THROUGH(0x015868);
}

// The interpreter (A0 = the object, A1 = its script table, A2 = the object whose velocity
// the direction animation follows). Pieces: 0x01588A script and its kind, timed script's
// flips and frame time; 0x0158B0 frame step (also the direction animation's), 0x0158C0 show
// the frame, 0x0158C8 return, 0x0158CA 0xFF, 0x0158DA 0xFE, 0x0158EE 0xFD, 0x0158F8 return
// (0xFC); 0x0158FA walking (somersault test, angle), 0x01591E facing, 0x01592A half turn,
// 0x015932 flips, push test, sector and speed, 0x015956 doubled speed, 0x015960 tier,
// 0x01598A frame, 0x0159A4 frame shown, frame time, 0x0159BC its store, 0x0159C6 return;
// 0x0159C8 rolling, 0x0159EE its list, 0x015A00 frame time, 0x015A0A step; 0x015A14
// pushing, 0x015A24 frame time, 0x015A2C step; 0x015A3C direction animation, 0x015A5E
// facing, 0x015A6E facing left, 0x015A72 half turn, 0x015A7A flips, 0x015A92 step and offset.
static uint32_t char1_animate(uint32_t entry) {
    switch (entry) {
    case 0x01588A: goto loc_01588A;
    case 0x0158B0: goto loc_0158B0;
    case 0x0158C0: goto loc_0158C0;
    case 0x0158C8: goto loc_0158C8;
    case 0x0158CA: goto loc_0158CA;
    case 0x0158DA: goto loc_0158DA;
    case 0x0158EE: goto loc_0158EE;
    case 0x0158F8: goto loc_0158F8;
    case 0x0158FA: goto loc_0158FA;
    case 0x01591E: goto loc_01591E;
    case 0x01592A: goto loc_01592A;
    case 0x015932: goto loc_015932;
    case 0x015956: goto loc_015956;
    case 0x015960: goto loc_015960;
    case 0x01598A: goto loc_01598A;
    case 0x0159A4: goto loc_0159A4;
    case 0x0159BC: goto loc_0159BC;
    case 0x0159C6: goto loc_0159C6;
    case 0x0159C8: goto loc_0159C8;
    case 0x0159EE: goto loc_0159EE;
    case 0x015A00: goto loc_015A00;
    case 0x015A0A: goto loc_015A0A;
    case 0x015A14: goto loc_015A14;
    case 0x015A24: goto loc_015A24;
    case 0x015A2C: goto loc_015A2C;
    case 0x015A3C: goto loc_015A3C;
    case 0x015A5E: goto loc_015A5E;
    case 0x015A6E: goto loc_015A6E;
    case 0x015A72: goto loc_015A72;
    case 0x015A7A: goto loc_015A7A;
    case 0x015A92: goto loc_015A92;
    }
loc_015868:
    // A new animation starts from its first frame byte in this same call; pushing ends.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM), D0);               charge(12);  // MOVE.B $20(A0),D0
    cmp_b(read8(A0 + OBJ_PREV_ANIM), D0);           charge(12);  // CMP.B $21(A0),D0
    charge(8); if (Z()) goto loc_01588A;                         // BEQ.S loc_01588A
    move_b_m(D0, A0 + OBJ_PREV_ANIM);               charge(12);  // MOVE.B D0,$21(A0)
    move_b_m(0, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    bclr_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(20);  // BCLR #5,$2A(A0)
loc_01588A:
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    adda_w(read16(A1 + sext_w(D0)), A1);            charge(18);  // ADDA.W 0(A1,D0.W),A1
    move_b(read8(A1), D0);                          charge(8);   // MOVE.B (A1),D0
    charge(8); if (N()) goto loc_0158FA;                         // BMI.S loc_0158FA
    // Timed script: x-flip by the facing, no y-flip; byte 0 is the frame time.
    move_b(read8(A0 + OBJ_STATUS), D1);             charge(12);  // MOVE.B $2A(A0),D1
    and_b(1, D1);                                   charge(8);   // ANDI.B #1,D1
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    or_b_m(D1, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D1,4(A0)
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_0158C8;                       // BPL.S loc_0158C8
    move_b_m(D0, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D0,$24(A0)
loc_0158B0:
    // The next byte of the frame list at A1; 0xFC-0xFF are commands.
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A0 + OBJ_ANIM_FRAME), D1);         charge(12);  // MOVE.B $23(A0),D1
    move_b(read8(A1 + sext_w(D1) + 1), D0);         charge(14);  // MOVE.B 1(A1,D1.W),D0
    cmp_b(0xFC, D0);                                charge(8);   // CMPI.B #$FC,D0
    charge(10); if (!C()) goto loc_0158CA;                       // BCC.S loc_0158CA
loc_0158C0:
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
loc_0158C8:
    RTS();                                                       // RTS
loc_0158CA:
    // 0xFF: start again at the first frame byte.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_0158DA;                       // BNE.S loc_0158DA
    move_b_m(0, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A0)
    move_b(read8(A1 + 1), D0);                      charge(12);  // MOVE.B 1(A1),D0
    charge(10); goto loc_0158C0;                                 // BRA.S loc_0158C0
loc_0158DA:
    // 0xFE n: back n positions (the position wraps within the byte).
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_0158EE;                       // BNE.S loc_0158EE
    move_b(read8(A1 + sext_w(D1) + 2), D0);         charge(14);  // MOVE.B 2(A1,D1.W),D0
    sub_b_m(D0, A0 + OBJ_ANIM_FRAME);               charge(16);  // SUB.B D0,$23(A0)
    sub_b(D0, D1);                                  charge(4);   // SUB.B D0,D1
    move_b(read8(A1 + sext_w(D1) + 1), D0);         charge(14);  // MOVE.B 1(A1,D1.W),D0
    charge(10); goto loc_0158C0;                                 // BRA.S loc_0158C0
loc_0158EE:
    // 0xFD n: animation n starts on the next call; the frame shown stays.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_0158F8;                       // BNE.S loc_0158F8
    move_b_m(read8(A1 + sext_w(D1) + 2), A0 + OBJ_ANIM); charge(22); // MOVE.B 2(A1,D1.W),$20(A0)
loc_0158F8:
    // 0xFC: hold the frame until the animation changes.
    RTS();                                                       // RTS
loc_0158FA:
    // Byte 0 of 0xFF is walking and running; 0xFE rolling; 0x80-0xFD the direction animation.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_0159C8;                       // BNE.W loc_0159C8
    // The somersault pose (shared with the lead character) while flip_mode bit 7 is set or
    // a somersault runs; D0 = 0 or the somersault angle.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    tst_b(read8(A0 + OBJ_FLIP_FLAGS));              charge(12);  // TST.B $2D(A0)
    charge(12); if (N()) JMP(0x0127C0);                          // BMI.W $0127C0
    move_b(read8(A0 + OBJ_FLIP_ANGLE), D0);         charge(12);  // MOVE.B $27(A0),D0
    charge(10); if (!Z()) JMP(0x0127C0);                         // BNE.W $0127C0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    // The frame set follows the ground angle: a rising angle counts one lower.
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    charge(8); if (N()) goto loc_01591E;                         // BMI.S loc_01591E
    charge(8); if (Z()) goto loc_01591E;                         // BEQ.S loc_01591E
    sub_b(1, D0);                                   charge(4);   // SUBQ.B #1,D0
loc_01591E:
    move_b(read8(A0 + OBJ_STATUS), D2);             charge(12);  // MOVE.B $2A(A0),D2
    and_b(1, D2);                                   charge(8);   // ANDI.B #1,D2
    charge(10); if (!Z()) goto loc_01592A;                       // BNE.S loc_01592A
    not_b(D0);                                      charge(4);   // NOT.B D0
loc_01592A:
    // Upside down (past the half turn): both flips toggled against the facing.
    add_b(0x10, D0);                                charge(8);   // ADDI.B #$10,D0
    charge(10); if (!N()) goto loc_015932;                       // BPL.S loc_015932
    moveq(3, D1);                                   charge(4);   // MOVEQ #3,D1
loc_015932:
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    eor_b(D1, D2);                                  charge(4);   // EOR.B D1,D2
    or_b_m(D2, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D2,4(A0)
    btst_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(16);  // BTST #5,$2A(A0)
    charge(10); if (!Z()) goto loc_015A14;                       // BNE.W loc_015A14
    lsr_b(4, D0);                                   charge(14);  // LSR.B #4,D0
    and_b(6, D0);                                   charge(8);   // ANDI.B #6,D0
    move_w(read16(A0 + OBJ_GROUND_VEL), D2);        charge(12);  // MOVE.W $1C(A0),D2
    charge(10); if (!N()) goto loc_015956;                       // BPL.S loc_015956
    neg_w(D2);                                      charge(4);   // NEG.W D2
loc_015956:
    // The speed counts double while bit 7 of status_secondary is set.
    btst_m(STATUS2_NO_INPUT, A0 + OBJ_STATUS_SECONDARY); charge(16); // BTST #7,$2B(A0)
    charge(8); if (Z()) goto loc_015960;                         // BEQ.S loc_015960
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
loc_015960:
    // Three tiers: fast running from 0x700 (offset 1 x twice the sector), running from
    // 0x600 (2 x), walking below (4 x).
    and_w(0x00FF, D0);                              charge(8);   // ANDI.W #$FF,D0
    movea_l(CHAR1_FAST_RUN_FRAMES, A1);             charge(12);  // LEA ($015BFE).l,A1
    cmp_w(0x0700, D2);                              charge(8);   // CMPI.W #$700,D2
    charge(10); if (!C()) goto loc_01598A;                       // BCC.W loc_01598A
    movea_l(CHAR1_RUN_FRAMES, A1);                  charge(12);  // LEA ($015B0E).l,A1
    add_b(D0, D0);                                  charge(4);   // ADD.B D0,D0
    cmp_w(0x0600, D2);                              charge(8);   // CMPI.W #$600,D2
    charge(10); if (!C()) goto loc_01598A;                       // BCC.W loc_01598A
    movea_l(CHAR1_WALK_FRAMES, A1);                 charge(12);  // LEA ($015B04).l,A1
    add_b(D0, D0);                                  charge(4);   // ADD.B D0,D0
loc_01598A:
    // The frame is written on every call, so a change of angle shows at once.
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A0 + OBJ_ANIM_FRAME), D1);         charge(12);  // MOVE.B $23(A0),D1
    move_b(read8(A1 + sext_w(D1) + 1), D1);         charge(14);  // MOVE.B 1(A1,D1.W),D1
    cmp_b(0xFF, D1);                                charge(8);   // CMPI.B #$FF,D1
    charge(10); if (!Z()) goto loc_0159A4;                       // BNE.S loc_0159A4
    move_b_m(0, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A0)
    move_b(read8(A1 + 1), D1);                      charge(12);  // MOVE.B 1(A1),D1
loc_0159A4:
    add_b(D0, D1);                                  charge(4);   // ADD.B D0,D1
    move_b_m(D1, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D1,$22(A0)
    // Frame time (0x800 - speed) >> 8, 0 from 0x800 on.
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_0159C6;                       // BPL.W loc_0159C6
    neg_w(D2);                                      charge(4);   // NEG.W D2
    add_w(0x0800, D2);                              charge(8);   // ADDI.W #$800,D2
    charge(10); if (!N()) goto loc_0159BC;                       // BPL.S loc_0159BC
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
loc_0159BC:
    lsr_w(8, D2);                                   charge(22);  // LSR.W #8,D2
    move_b_m(D2, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D2,$24(A0)
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
loc_0159C6:
    RTS();                                                       // RTS
loc_0159C8:
    // Rolling (0xFE): the x-flip by the facing on every call; slow or fast frames by speed,
    // frame time (0x400 - speed) >> 8.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_015A3C;                       // BNE.S loc_015A3C
    move_b(read8(A0 + OBJ_STATUS), D1);             charge(12);  // MOVE.B $2A(A0),D1
    and_b(1, D1);                                   charge(8);   // ANDI.B #1,D1
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    or_b_m(D1, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D1,4(A0)
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_0158C8;                       // BPL.W loc_0158C8
    move_w(read16(A0 + OBJ_GROUND_VEL), D2);        charge(12);  // MOVE.W $1C(A0),D2
    charge(10); if (!N()) goto loc_0159EE;                       // BPL.S loc_0159EE
    neg_w(D2);                                      charge(4);   // NEG.W D2
loc_0159EE:
    movea_l(CHAR1_FAST_ROLL_FRAMES, A1);            charge(12);  // LEA ($015B1D).l,A1
    cmp_w(0x0600, D2);                              charge(8);   // CMPI.W #$600,D2
    charge(10); if (!C()) goto loc_015A00;                       // BCC.S loc_015A00
    movea_l(CHAR1_ROLL_FRAMES, A1);                 charge(12);  // LEA ($015B18).l,A1
loc_015A00:
    neg_w(D2);                                      charge(4);   // NEG.W D2
    add_w(0x0400, D2);                              charge(8);   // ADDI.W #$400,D2
    charge(10); if (!N()) goto loc_015A0A;                       // BPL.S loc_015A0A
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
loc_015A0A:
    lsr_w(8, D2);                                   charge(22);  // LSR.W #8,D2
    move_b_m(D2, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D2,$24(A0)
    charge(10); goto loc_0158B0;                                 // BRA.W loc_0158B0
loc_015A14:
    // Pushing: frame time (0x800 - speed) >> 6 for every object; the flips of the walking
    // angle stay.
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_0158C8;                       // BPL.W loc_0158C8
    move_w(read16(A0 + OBJ_GROUND_VEL), D2);        charge(12);  // MOVE.W $1C(A0),D2
    charge(8); if (N()) goto loc_015A24;                         // BMI.S loc_015A24
    neg_w(D2);                                      charge(4);   // NEG.W D2
loc_015A24:
    add_w(0x0800, D2);                              charge(8);   // ADDI.W #$800,D2
    charge(10); if (!N()) goto loc_015A2C;                       // BPL.S loc_015A2C
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
loc_015A2C:
    lsr_w(6, D2);                                   charge(18);  // LSR.W #6,D2
    move_b_m(D2, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D2,$24(A0)
    movea_l(CHAR1_PUSH_FRAMES, A1);                 charge(12);  // LEA ($015B22).l,A1
    charge(10); goto loc_0158B0;                                 // BRA.W loc_0158B0
loc_015A3C:
    // Direction animation: the frame follows the direction of the velocity of the object in
    // A2 (turned by the bonus area's angle there), a step every 4 calls.
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_0158C8;                       // BPL.W loc_0158C8
    move_w(read16(A2 + OBJ_XVEL), D1);              charge(12);  // MOVE.W $18(A2),D1
    move_w(read16(A2 + OBJ_YVEL), D2);              charge(12);  // MOVE.W $1A(A2),D2
    JSR(0x015A52, func_001FE4, 20);                              // JSR ($001FE4).l
    cmp_b(0x15, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$15,($FE10).w
    charge(10); if (!Z()) goto loc_015A5E;                       // BNE.S loc_015A5E
    add_b(read8(BONUS_AREA_ANGLE), D0);             charge(12);  // ADD.B ($E400).w,D0
loc_015A5E:
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A0 + OBJ_STATUS), D2);             charge(12);  // MOVE.B $2A(A0),D2
    and_b(1, D2);                                   charge(8);   // ANDI.B #1,D2
    charge(10); if (!Z()) goto loc_015A6E;                       // BNE.S loc_015A6E
    not_b(D0);                                      charge(4);   // NOT.B D0
    charge(10); goto loc_015A72;                                 // BRA.S loc_015A72
loc_015A6E:
    add_b(0x80, D0);                                charge(8);   // ADDI.B #$80,D0
loc_015A72:
    add_b(0x10, D0);                                charge(8);   // ADDI.B #$10,D0
    charge(10); if (!N()) goto loc_015A7A;                       // BPL.S loc_015A7A
    moveq(3, D1);                                   charge(4);   // MOVEQ #3,D1
loc_015A7A:
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    eor_b(D1, D2);                                  charge(4);   // EOR.B D1,D2
    or_b_m(D2, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D2,4(A0)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_015A92;                         // BEQ.S loc_015A92
    eor_b_m(2, A0 + OBJ_RENDER_FLAGS);              charge(20);  // EORI.B #2,4(A0)
loc_015A92:
    // The offset by direction is added also when the step met a command byte.
    lsr_b(3, D0);                                   charge(12);  // LSR.B #3,D0
    and_b(0x0C, D0);                                charge(8);   // ANDI.B #$C,D0
    move_b(D0, D3);                                 charge(4);   // MOVE.B D0,D3
    movea_l(CHAR1_DIRECTION_FRAMES, A1);            charge(12);  // LEA ($0161C2).l,A1
    move_b_m(3, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #3,$24(A0)
    BSR(0x015AAA, func_0158B0, 18);                              // BSR.W $0158B0
    add_b_m(D3, A0 + OBJ_MAPPING_FRAME);            charge(16);  // ADD.B D3,$22(A0)
    RTS();                                                       // RTS
}
uint32_t func_015868(uint32_t) { return char1_animate(0x015868); }
uint32_t func_01588A(uint32_t) { return char1_animate(0x01588A); }
uint32_t func_0158B0(uint32_t) { return char1_animate(0x0158B0); }
uint32_t func_0158C0(uint32_t) { return char1_animate(0x0158C0); }
uint32_t func_0158C8(uint32_t) { return char1_animate(0x0158C8); }
uint32_t func_0158CA(uint32_t) { return char1_animate(0x0158CA); }
uint32_t func_0158DA(uint32_t) { return char1_animate(0x0158DA); }
uint32_t func_0158EE(uint32_t) { return char1_animate(0x0158EE); }
uint32_t func_0158F8(uint32_t) { return char1_animate(0x0158F8); }
uint32_t func_0158FA(uint32_t) { return char1_animate(0x0158FA); }
uint32_t func_01591E(uint32_t) { return char1_animate(0x01591E); }
uint32_t func_01592A(uint32_t) { return char1_animate(0x01592A); }
uint32_t func_015932(uint32_t) { return char1_animate(0x015932); }
uint32_t func_015956(uint32_t) { return char1_animate(0x015956); }
uint32_t func_015960(uint32_t) { return char1_animate(0x015960); }
uint32_t func_01598A(uint32_t) { return char1_animate(0x01598A); }
uint32_t func_0159A4(uint32_t) { return char1_animate(0x0159A4); }
uint32_t func_0159BC(uint32_t) { return char1_animate(0x0159BC); }
uint32_t func_0159C6(uint32_t) { return char1_animate(0x0159C6); }
uint32_t func_0159C8(uint32_t) { return char1_animate(0x0159C8); }
uint32_t func_0159EE(uint32_t) { return char1_animate(0x0159EE); }
uint32_t func_015A00(uint32_t) { return char1_animate(0x015A00); }
uint32_t func_015A0A(uint32_t) { return char1_animate(0x015A0A); }
uint32_t func_015A14(uint32_t) { return char1_animate(0x015A14); }
uint32_t func_015A24(uint32_t) { return char1_animate(0x015A24); }
uint32_t func_015A2C(uint32_t) { return char1_animate(0x015A2C); }
uint32_t func_015A3C(uint32_t) { return char1_animate(0x015A3C); }
uint32_t func_015A5E(uint32_t) { return char1_animate(0x015A5E); }
uint32_t func_015A6E(uint32_t) { return char1_animate(0x015A6E); }
uint32_t func_015A72(uint32_t) { return char1_animate(0x015A72); }
uint32_t func_015A7A(uint32_t) { return char1_animate(0x015A7A); }
uint32_t func_015A92(uint32_t) { return char1_animate(0x015A92); }
