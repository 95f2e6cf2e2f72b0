// Character 2's animation: every frame `anim` (chosen by the movement code) becomes the
// mapping frame to show. Four kinds of script: plain scripts (byte 0 the frame time, then
// frame bytes and the commands 0xFF restart, 0xFE n back n frames, 0xFD a switch to
// animation a, 0xFC hold), the walk/run script (frame set by the surface angle, frame time
// by the ground speed, walk or run frames by speed; the shared somersault frames take over
// while a somersault runs), the roll script (slow or fast roll frames by speed) and the
// push frames. The bonus area's and the menu screens' figures of character 2 run it on
// their own objects too.
//
// Scripts are found through a table of signed word offsets from the table's start, one per
// animation number. A0 = the animated object; D0-D3 and A1 are changed.
#include "game/character2/ram.h"
#include "runtime/translated.h"

constexpr uint32_t CHAR2_ANIM_SCRIPTS = 0x017EF4;   // signed word offsets by anim x 2
constexpr uint32_t CHAR2_WALK_SCRIPT = 0x017F3E;    // frame bytes from byte 1, 8 per angle class
constexpr uint32_t CHAR2_RUN_SCRIPT = 0x017F48;     // 4 per angle class
constexpr uint32_t CHAR2_ROLL_SCRIPT = 0x017F52;
constexpr uint32_t CHAR2_FAST_ROLL_SCRIPT = 0x017F5C;
constexpr uint32_t CHAR2_PUSH_SCRIPT = 0x017F66;

// Pieces: 0x017DC8 the walk/run script (entered from outside too), 0x017E84 the roll
// script, 0x017ECC the push frames.
static uint32_t animate_char2(uint32_t entry) {
    switch (entry) {
    case 0x017DC8: goto loc_017DC8;
    }
loc_017D30:
    // A new animation starts from its first frame byte in this same call.
    movea_l(CHAR2_ANIM_SCRIPTS, A1);                charge(12);  // LEA ($017EF4).l,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM), D0);               charge(12);  // MOVE.B $20(A0),D0
    cmp_b(read8(A0 + OBJ_PREV_ANIM), D0);           charge(12);  // CMP.B $21(A0),D0
    charge(8); if (Z()) goto script;                             // BEQ.S script
    move_b_m(D0, A0 + OBJ_PREV_ANIM);               charge(12);  // MOVE.B D0,$21(A0)
    move_b_m(0, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    bclr_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(20);  // BCLR #5,$2A(A0)
script:
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    adda_w(read16(A1 + sext_w(D0)), A1);            charge(18);  // ADDA.W 0(A1,D0.W),A1
    move_b(read8(A1), D0);                          charge(8);   // MOVE.B (A1),D0
    charge(8); if (N()) goto loc_017DC8;                         // BMI.S loc_017DC8
    // Plain script: x-flip by the facing, no y-flip; byte 0 is the frame time.
    move_b(read8(A0 + OBJ_STATUS), D1);             charge(12);  // MOVE.B $2A(A0),D1
    and_b(1, D1);                                   charge(8);   // ANDI.B #1,D1
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    or_b_m(D1, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D1,4(A0)
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto hold;                             // BPL.S hold
    move_b_m(D0, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D0,$24(A0)
step:
    // The next frame byte of the script in A1; 0xFC-0xFF are commands.
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A0 + OBJ_ANIM_FRAME), D1);         charge(12);  // MOVE.B $23(A0),D1
    move_b(read8(A1 + sext_w(D1) + 1), D0);         charge(14);  // MOVE.B 1(A1,D1.W),D0
    cmp_b(0xFC, D0);                                charge(8);   // CMPI.B #$FC,D0
    charge(10); if (!C()) goto restart;                          // BCC.S restart
show:
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
hold:
    RTS();                                                       // RTS
restart:
    // 0xFF: start again at the first frame byte.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto back;                             // BNE.S back
    move_b_m(0, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A0)
    move_b(read8(A1 + 1), D0);                      charge(12);  // MOVE.B 1(A1),D0
    charge(10); goto show;                                       // BRA.S show
back:
    // 0xFE n: back n frames (the index wraps within the byte).
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto switch_anim;                      // BNE.S switch_anim
    move_b(read8(A1 + sext_w(D1) + 2), D0);         charge(14);  // MOVE.B 2(A1,D1.W),D0
    sub_b_m(D0, A0 + OBJ_ANIM_FRAME);               charge(16);  // SUB.B D0,$23(A0)
    sub_b(D0, D1);                                  charge(4);   // SUB.B D0,D1
    move_b(read8(A1 + sext_w(D1) + 1), D0);         charge(14);  // MOVE.B 1(A1,D1.W),D0
    charge(10); goto show;                                       // BRA.S show
switch_anim:
    // 0xFD a: the next call starts animation a; the frame shown stays.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto stay;                             // BNE.S stay
    move_b_m(read8(A1 + sext_w(D1) + 2), A0 + OBJ_ANIM); charge(22); // MOVE.B 2(A1,D1.W),$20(A0)
stay:
    // 0xFC: hold the frame until the animation changes.
    RTS();                                                       // RTS
loc_017DC8:
    // Byte 0 of 0xFF is the walk/run script; any other value with bit 7 set a roll script.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto roll;                             // BNE.W roll
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A0 + OBJ_FLIP_ANGLE), D0);         charge(12);  // MOVE.B $27(A0),D0
    charge(10); if (!Z()) JMP(0x0127C0);                         // BNE.W $0127C0
    tst_b(read8(A0 + OBJ_FLIP_FLAGS));              charge(12);  // TST.B $2D(A0)
    charge(12); if (N()) JMP(0x0127C0);                          // BMI.W $0127C0
    // The frame set follows the surface angle: a rising angle (0x01-0x7F) counts one lower.
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    charge(8); if (N()) goto facing;                             // BMI.S facing
    charge(8); if (Z()) goto facing;                             // BEQ.S facing
    sub_b(1, D0);                                   charge(4);   // SUBQ.B #1,D0
facing:
    move_b(read8(A0 + OBJ_STATUS), D2);             charge(12);  // MOVE.B $2A(A0),D2
    and_b(1, D2);                                   charge(8);   // ANDI.B #1,D2
    charge(10); if (!Z()) goto upside_down;                      // BNE.S upside_down
    not_b(D0);                                      charge(4);   // NOT.B D0
upside_down:
    // Upside down (past the half turn): both flips on top of the facing.
    add_b(0x10, D0);                                charge(8);   // ADDI.B #$10,D0
    charge(10); if (!N()) goto flips;                            // BPL.S flips
    moveq(3, D1);                                   charge(4);   // MOVEQ #3,D1
flips:
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    eor_b(D1, D2);                                  charge(4);   // EOR.B D1,D2
    or_b_m(D2, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D2,4(A0)
    btst_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(16);  // BTST #5,$2A(A0)
    charge(10); if (!Z()) goto push;                             // BNE.W push
    lsr_b(4, D0);                                   charge(14);  // LSR.B #4,D0
    and_b(6, D0);                                   charge(8);   // ANDI.B #6,D0
    move_w(read16(A0 + OBJ_GROUND_VEL), D2);        charge(12);  // MOVE.W $1C(A0),D2
    charge(10); if (!N()) goto speed;                            // BPL.S speed
    neg_w(D2);                                      charge(4);   // NEG.W D2
speed:
    // The ground speed counts double while bit 7 of status_secondary is set (16-bit).
    btst_m(STATUS2_NO_INPUT, A0 + OBJ_STATUS_SECONDARY); charge(16); // BTST #7,$2B(A0)
    charge(8); if (Z()) goto walk_or_run;                        // BEQ.S walk_or_run
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
walk_or_run:
    // Run frames from 0x600 on (offset 4 x class / 2), walk frames below (8 x class / 2).
    movea_l(CHAR2_RUN_SCRIPT, A1);                  charge(12);  // LEA ($017F48).l,A1
    cmp_w(0x0600, D2);                              charge(8);   // CMPI.W #$600,D2
    charge(10); if (!C()) goto frame_set;                        // BCC.S frame_set
    movea_l(CHAR2_WALK_SCRIPT, A1);                 charge(12);  // LEA ($017F3E).l,A1
    add_b(D0, D0);                                  charge(4);   // ADD.B D0,D0
frame_set:
    // The frame is set on every call, so the frame set follows the angle at once.
    add_b(D0, D0);                                  charge(4);   // ADD.B D0,D0
    move_b(read8(A0 + OBJ_ANIM_FRAME), D1);         charge(12);  // MOVE.B $23(A0),D1
    move_b(read8(A1 + sext_w(D1) + 1), D1);         charge(14);  // MOVE.B 1(A1,D1.W),D1
    cmp_b(0xFF, D1);                                charge(8);   // CMPI.B #$FF,D1
    charge(10); if (!Z()) goto walk_frame;                       // BNE.S walk_frame
    clr_b_m(A0 + OBJ_ANIM_FRAME);                   charge(16);  // CLR.B $23(A0)
    move_b(read8(A1 + 1), D1);                      charge(12);  // MOVE.B 1(A1),D1
walk_frame:
    add_b(D0, D1);                                  charge(4);   // ADD.B D0,D1
    move_b_m(D1, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D1,$22(A0)
    // Frame time (0x800 - speed) >> 8, 0 from 0x800 on.
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto walk_done;                        // BPL.S walk_done
    neg_w(D2);                                      charge(4);   // NEG.W D2
    add_w(0x0800, D2);                              charge(8);   // ADDI.W #$800,D2
    charge(10); if (!N()) goto walk_time;                        // BPL.S walk_time
    clr_b_m(A0 + OBJ_ANIM_TIMER);                   charge(16);  // CLR.B $24(A0)
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
    RTS();                                                       // RTS
walk_time:
    lsr_w(8, D2);                                   charge(22);  // LSR.W #8,D2
    move_b_m(D2, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D2,$24(A0)
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
walk_done:
    RTS();                                                       // RTS
roll:
    // Roll script: x-flip by the facing; slow or fast roll frames by speed, frame time
    // (0x400 - speed) >> 8.
    move_b(read8(A0 + OBJ_STATUS), D1);             charge(12);  // MOVE.B $2A(A0),D1
    and_b(1, D1);                                   charge(8);   // ANDI.B #1,D1
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    or_b_m(D1, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D1,4(A0)
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto hold;                             // BPL.W hold
    move_w(read16(A0 + OBJ_GROUND_VEL), D2);        charge(12);  // MOVE.W $1C(A0),D2
    charge(10); if (!N()) goto roll_speed;                       // BPL.S roll_speed
    neg_w(D2);                                      charge(4);   // NEG.W D2
roll_speed:
    movea_l(CHAR2_FAST_ROLL_SCRIPT, A1);            charge(12);  // LEA ($017F5C).l,A1
    cmp_w(0x0600, D2);                              charge(8);   // CMPI.W #$600,D2
    charge(10); if (!C()) goto roll_time;                        // BCC.S roll_time
    movea_l(CHAR2_ROLL_SCRIPT, A1);                 charge(12);  // LEA ($017F52).l,A1
roll_time:
    neg_w(D2);                                      charge(4);   // NEG.W D2
    add_w(0x0400, D2);                              charge(8);   // ADDI.W #$400,D2
    charge(10); if (!N()) goto roll_timer;                       // BPL.S roll_timer
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
roll_timer:
    lsr_w(8, D2);                                   charge(22);  // LSR.W #8,D2
    move_b_m(D2, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D2,$24(A0)
    charge(10); goto step;                                       // BRA.W step
push:
    // Push frames (the flips from the angle stay): frame time (0x800 - speed) >> 8, the
    // speed not doubled.
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto hold;                             // BPL.W hold
    move_w(read16(A0 + OBJ_GROUND_VEL), D2);        charge(12);  // MOVE.W $1C(A0),D2
    charge(8); if (N()) goto push_time;                          // BMI.S push_time
    neg_w(D2);                                      charge(4);   // NEG.W D2
push_time:
    add_w(0x0800, D2);                              charge(8);   // ADDI.W #$800,D2
    charge(10); if (!N()) goto push_timer;                       // BPL.S push_timer
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
push_timer:
    lsr_w(8, D2);                                   charge(22);  // LSR.W #8,D2
    move_b_m(D2, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D2,$24(A0)
    movea_l(CHAR2_PUSH_SCRIPT, A1);                 charge(12);  // LEA ($017F66).l,A1
    charge(10); goto step;                                       // BRA.W step
}
uint32_t func_017D30(uint32_t) { return animate_char2(0x017D30); }
uint32_t func_017DC8(uint32_t) { return animate_char2(0x017DC8); }
