// The lead character's animation: every frame `anim` (chosen by the movement code) is turned
// into the sprite frame to show. Four kinds of script: plain scripts (a frame time, frame
// bytes and the commands 0xFF restart, 0xFE n back n bytes, 0xFD a switch to animation a,
// 0xFC hold), the walk/run script (frame set by the surface angle, frame time by the ground
// speed, walk or run frames by speed; the somersault frames take over while a somersault
// runs), the roll script (slow or fast roll frames by speed) and the push frames.
//
// Scripts are found through a table of signed word offsets from the table's start, one per
// animation number; the special form has its own table and its own walk, run and push
// frames. A0 = the animated object; D0-D3 and A1 are changed.
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

constexpr uint32_t ANIM_SCRIPT_TABLE = 0x012AA6;          // signed word offsets by anim x 2
constexpr uint32_t ANIM_SCRIPT_TABLE_SPECIAL = 0x012C3A;  // the same for the special form
constexpr uint32_t WALK_SCRIPT = 0x012AEE;                // frame bytes from byte 1
constexpr uint32_t RUN_SCRIPT = 0x012AF8;
constexpr uint32_t ROLL_SCRIPT = 0x012B02;
constexpr uint32_t FAST_ROLL_SCRIPT = 0x012B0C;
constexpr uint32_t PUSH_SCRIPT = 0x012B16;
constexpr uint32_t WALK_SCRIPT_SPECIAL = 0x012C7A;
constexpr uint32_t RUN_SCRIPT_SPECIAL = 0x012C84;
constexpr uint32_t PUSH_SCRIPT_SPECIAL = 0x012C8E;

// Pieces: 0x012600 table choice, 0x012612 restart on a new animation, 0x012634 script and
// its kind, plain script's flips and frame time; 0x01265A frame stepper, 0x01266A show the
// frame, 0x012672 return, 0x012674 0xFF, 0x012684 0xFE, 0x012698 0xFD, 0x0126A2 return
// (0xFC); 0x0126A4 walk/run (somersault test, angle), 0x0126C8/0x0126D4 facing and flip
// decision, 0x0126DC flips, push test, frame set and speed, 0x012700 doubled speed;
// 0x01270A-0x012764 normal form, 0x012766-0x0127BE special form (script choice, frame,
// frame time, advance, return); 0x012A2A roll script, 0x012A4C roll frames by speed,
// 0x012A5E roll frame time, 0x012A68 stepper; 0x012A72 push frame time, 0x012A82 its clamp,
// 0x012A8A push frames, 0x012AA2 stepper. The somersault frames at 0x0127C0 lie between.
static uint32_t animate_player(uint32_t entry) {
    switch (entry) {
    case 0x012612: goto loc_012612;
    case 0x012634: goto loc_012634;
    case 0x01265A: goto loc_01265A;
    case 0x01266A: goto loc_01266A;
    case 0x012672: goto loc_012672;
    case 0x012674: goto loc_012674;
    case 0x012684: goto loc_012684;
    case 0x012698: goto loc_012698;
    case 0x0126A2: goto loc_0126A2;
    case 0x0126A4: goto loc_0126A4;
    case 0x0126C8: goto loc_0126C8;
    case 0x0126D4: goto loc_0126D4;
    case 0x0126DC: goto loc_0126DC;
    case 0x012700: goto loc_012700;
    case 0x01270A: goto loc_01270A;
    case 0x012724: goto loc_012724;
    case 0x012742: goto loc_012742;
    case 0x01274E: goto loc_01274E;
    case 0x01275A: goto loc_01275A;
    case 0x012764: goto loc_012764;
    case 0x012766: goto loc_012766;
    case 0x01277E: goto loc_01277E;
    case 0x012780: goto loc_012780;
    case 0x01279C: goto loc_01279C;
    case 0x0127B4: goto loc_0127B4;
    case 0x0127BE: goto loc_0127BE;
    case 0x012A2A: goto loc_012A2A;
    case 0x012A4C: goto loc_012A4C;
    case 0x012A5E: goto loc_012A5E;
    case 0x012A68: goto loc_012A68;
    case 0x012A72: goto loc_012A72;
    case 0x012A82: goto loc_012A82;
    case 0x012A8A: goto loc_012A8A;
    case 0x012AA2: goto loc_012AA2;
    }
loc_012600:
    movea_l(ANIM_SCRIPT_TABLE, A1);                 charge(12);  // LEA ($012AA6).l,A1
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto loc_012612;                         // BEQ.S loc_012612
    movea_l(ANIM_SCRIPT_TABLE_SPECIAL, A1);         charge(12);  // LEA ($012C3A).l,A1
loc_012612:
    // A new animation starts from its first frame byte in this same call.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM), D0);               charge(12);  // MOVE.B $20(A0),D0
    cmp_b(read8(A0 + OBJ_PREV_ANIM), D0);           charge(12);  // CMP.B $21(A0),D0
    charge(8); if (Z()) goto loc_012634;                         // BEQ.S loc_012634
    move_b_m(D0, A0 + OBJ_PREV_ANIM);               charge(12);  // MOVE.B D0,$21(A0)
    move_b_m(0, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    bclr_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(20);  // BCLR #5,$2A(A0)
loc_012634:
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    adda_w(read16(A1 + sext_w(D0)), A1);            charge(18);  // ADDA.W 0(A1,D0.W),A1
    move_b(read8(A1), D0);                          charge(8);   // MOVE.B (A1),D0
    charge(8); if (N()) goto loc_0126A4;                         // BMI.S loc_0126A4
    // Plain script: x-flip by the facing, no y-flip; byte 0 is the frame time.
    move_b(read8(A0 + OBJ_STATUS), D1);             charge(12);  // MOVE.B $2A(A0),D1
    and_b(1, D1);                                   charge(8);   // ANDI.B #1,D1
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    or_b_m(D1, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D1,4(A0)
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_012672;                       // BPL.S loc_012672
    move_b_m(D0, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D0,$24(A0)
loc_01265A:
    // The next frame byte of the script in A1; 0xFC-0xFF are commands.
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A0 + OBJ_ANIM_FRAME), D1);         charge(12);  // MOVE.B $23(A0),D1
    move_b(read8(A1 + sext_w(D1) + 1), D0);         charge(14);  // MOVE.B 1(A1,D1.W),D0
    cmp_b(0xFC, D0);                                charge(8);   // CMPI.B #$FC,D0
    charge(10); if (!C()) goto loc_012674;                       // BCC.S loc_012674
loc_01266A:
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
loc_012672:
    RTS();                                                       // RTS
loc_012674:
    // 0xFF: start again at the first frame byte.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_012684;                       // BNE.S loc_012684
    move_b_m(0, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A0)
    move_b(read8(A1 + 1), D0);                      charge(12);  // MOVE.B 1(A1),D0
    charge(10); goto loc_01266A;                                 // BRA.S loc_01266A
loc_012684:
    // 0xFE n: back n bytes (the index wraps within the byte).
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_012698;                       // BNE.S loc_012698
    move_b(read8(A1 + sext_w(D1) + 2), D0);         charge(14);  // MOVE.B 2(A1,D1.W),D0
    sub_b_m(D0, A0 + OBJ_ANIM_FRAME);               charge(16);  // SUB.B D0,$23(A0)
    sub_b(D0, D1);                                  charge(4);   // SUB.B D0,D1
    move_b(read8(A1 + sext_w(D1) + 1), D0);         charge(14);  // MOVE.B 1(A1,D1.W),D0
    charge(10); goto loc_01266A;                                 // BRA.S loc_01266A
loc_012698:
    // 0xFD a: the next call starts animation a; the frame shown stays.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_0126A2;                       // BNE.S loc_0126A2
    move_b_m(read8(A1 + sext_w(D1) + 2), A0 + OBJ_ANIM); charge(22); // MOVE.B 2(A1,D1.W),$20(A0)
loc_0126A2:
    // 0xFC: hold the frame until the animation changes.
    RTS();                                                       // RTS
loc_0126A4:
    // Byte 0 of 0xFF is the walk/run script; any other value with bit 7 set a roll script.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_012A2A;                       // BNE.W loc_012A2A
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A0 + OBJ_FLIP_ANGLE), D0);         charge(12);  // MOVE.B $27(A0),D0
    charge(10); if (!Z()) JMP(0x0127C0);                         // BNE.W $0127C0
    tst_b(read8(A0 + OBJ_FLIP_FLAGS));              charge(12);  // TST.B $2D(A0)
    charge(12); if (N()) JMP(0x0127C0);                          // BMI.W $0127C0
    // The frame set follows the surface angle: a shallow rising angle counts one lower.
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    charge(8); if (N()) goto loc_0126C8;                         // BMI.S loc_0126C8
    charge(8); if (Z()) goto loc_0126C8;                         // BEQ.S loc_0126C8
    sub_b(1, D0);                                   charge(4);   // SUBQ.B #1,D0
loc_0126C8:
    move_b(read8(A0 + OBJ_STATUS), D2);             charge(12);  // MOVE.B $2A(A0),D2
    and_b(1, D2);                                   charge(8);   // ANDI.B #1,D2
    charge(10); if (!Z()) goto loc_0126D4;                       // BNE.S loc_0126D4
    not_b(D0);                                      charge(4);   // NOT.B D0
loc_0126D4:
    // Upside down (the angle's half turn past 0x80): both flips on top of the facing.
    add_b(0x10, D0);                                charge(8);   // ADDI.B #$10,D0
    charge(10); if (!N()) goto loc_0126DC;                       // BPL.S loc_0126DC
    moveq(3, D1);                                   charge(4);   // MOVEQ #3,D1
loc_0126DC:
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    eor_b(D1, D2);                                  charge(4);   // EOR.B D1,D2
    or_b_m(D2, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D2,4(A0)
    btst_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(16);  // BTST #5,$2A(A0)
    charge(10); if (!Z()) goto loc_012A72;                       // BNE.W loc_012A72
    lsr_b(4, D0);                                   charge(14);  // LSR.B #4,D0
    and_b(6, D0);                                   charge(8);   // ANDI.B #6,D0
    move_w(read16(A0 + OBJ_GROUND_VEL), D2);        charge(12);  // MOVE.W $1C(A0),D2
    charge(10); if (!N()) goto loc_012700;                       // BPL.S loc_012700
    neg_w(D2);                                      charge(4);   // NEG.W D2
loc_012700:
    // The ground speed counts double while bit 7 of status_secondary is set (16-bit).
    btst_m(STATUS2_NO_INPUT, A0 + OBJ_STATUS_SECONDARY); charge(16); // BTST #7,$2B(A0)
    charge(8); if (Z()) goto loc_01270A;                         // BEQ.S loc_01270A
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
loc_01270A:
    // Normal form: run frames from 0x600 on (offset 2 x set), walk frames below (4 x set).
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(10); if (!Z()) goto loc_012766;                       // BNE.S loc_012766
    movea_l(RUN_SCRIPT, A1);                        charge(12);  // LEA ($012AF8).l,A1
    cmp_w(0x0600, D2);                              charge(8);   // CMPI.W #$600,D2
    charge(10); if (!C()) goto loc_012724;                       // BCC.S loc_012724
    movea_l(WALK_SCRIPT, A1);                       charge(12);  // LEA ($012AEE).l,A1
    add_b(D0, D0);                                  charge(4);   // ADD.B D0,D0
loc_012724:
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
loc_012742:
    // Frame time (0x800 - speed) >> 8, 0 from 0x800 on; a speed past 0x8800 wraps positive.
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_012764;                       // BPL.S loc_012764
    neg_w(D2);                                      charge(4);   // NEG.W D2
    add_w(0x0800, D2);                              charge(8);   // ADDI.W #$800,D2
loc_01274E:
    charge(10); if (!N()) goto loc_01275A;                       // BPL.S loc_01275A
    clr_b_m(A0 + OBJ_ANIM_TIMER);                   charge(16);  // CLR.B $24(A0)
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
    RTS();                                                       // RTS
loc_01275A:
    lsr_w(8, D2);                                   charge(22);  // LSR.W #8,D2
    move_b_m(D2, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D2,$24(A0)
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
loc_012764:
    RTS();                                                       // RTS
loc_012766:
    // Special form: run frames from 0x800 on.
    movea_l(RUN_SCRIPT_SPECIAL, A1);                charge(12);  // LEA ($012C84).l,A1
    cmp_w(0x0800, D2);                              charge(8);   // CMPI.W #$800,D2
    charge(10); if (!C()) goto loc_01277E;                       // BCC.S loc_01277E
    movea_l(WALK_SCRIPT_SPECIAL, A1);               charge(12);  // LEA ($012C7A).l,A1
    add_b(D0, D0);                                  charge(4);   // ADD.B D0,D0
    add_b(D0, D0);                                  charge(4);   // ADD.B D0,D0
    charge(10); goto loc_012780;                                 // BRA.S loc_012780
loc_01277E:
    add_b(D0, D0);                                  charge(4);   // ADD.B D0,D0
loc_012780:
    move_b(read8(A0 + OBJ_ANIM_FRAME), D1);         charge(12);  // MOVE.B $23(A0),D1
    move_b(read8(A1 + sext_w(D1) + 1), D1);         charge(14);  // MOVE.B 1(A1,D1.W),D1
    cmp_b(0xFF, D1);                                charge(8);   // CMPI.B #$FF,D1
    charge(10); if (!Z()) goto special_frame;                    // BNE.S special_frame
    clr_b_m(A0 + OBJ_ANIM_FRAME);                   charge(16);  // CLR.B $23(A0)
    move_b(read8(A1 + 1), D1);                      charge(12);  // MOVE.B 1(A1),D1
special_frame:
    add_b(D0, D1);                                  charge(4);   // ADD.B D0,D1
    move_b_m(D1, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D1,$22(A0)
loc_01279C:
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_0127BE;                       // BPL.S loc_0127BE
    neg_w(D2);                                      charge(4);   // NEG.W D2
    add_w(0x0800, D2);                              charge(8);   // ADDI.W #$800,D2
    charge(10); if (!N()) goto loc_0127B4;                       // BPL.S loc_0127B4
    clr_b_m(A0 + OBJ_ANIM_TIMER);                   charge(16);  // CLR.B $24(A0)
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
    RTS();                                                       // RTS
loc_0127B4:
    lsr_w(8, D2);                                   charge(22);  // LSR.W #8,D2
    move_b_m(D2, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D2,$24(A0)
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
loc_0127BE:
    RTS();                                                       // RTS
loc_012A2A:
    // Roll script: x-flip by the facing; slow or fast roll frames by speed (the same in
    // both forms), frame time (0x400 - speed) >> 8.
    move_b(read8(A0 + OBJ_STATUS), D1);             charge(12);  // MOVE.B $2A(A0),D1
    and_b(1, D1);                                   charge(8);   // ANDI.B #1,D1
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    or_b_m(D1, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D1,4(A0)
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_012672;                       // BPL.W loc_012672
    move_w(read16(A0 + OBJ_GROUND_VEL), D2);        charge(12);  // MOVE.W $1C(A0),D2
    charge(10); if (!N()) goto loc_012A4C;                       // BPL.S loc_012A4C
    neg_w(D2);                                      charge(4);   // NEG.W D2
loc_012A4C:
    movea_l(FAST_ROLL_SCRIPT, A1);                  charge(12);  // LEA ($012B0C).l,A1
    cmp_w(0x0600, D2);                              charge(8);   // CMPI.W #$600,D2
    charge(10); if (!C()) goto loc_012A5E;                       // BCC.S loc_012A5E
    movea_l(ROLL_SCRIPT, A1);                       charge(12);  // LEA ($012B02).l,A1
loc_012A5E:
    neg_w(D2);                                      charge(4);   // NEG.W D2
    add_w(0x0400, D2);                              charge(8);   // ADDI.W #$400,D2
    charge(10); if (!N()) goto loc_012A68;                       // BPL.S loc_012A68
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
loc_012A68:
    lsr_w(8, D2);                                   charge(22);  // LSR.W #8,D2
    move_b_m(D2, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D2,$24(A0)
    charge(10); goto loc_01265A;                                 // BRA.W loc_01265A
loc_012A72:
    // Push frames (the flips from the angle stay): frame time (0x800 - speed) >> 6.
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_012672;                       // BPL.W loc_012672
    move_w(read16(A0 + OBJ_GROUND_VEL), D2);        charge(12);  // MOVE.W $1C(A0),D2
    charge(8); if (N()) goto loc_012A82;                         // BMI.S loc_012A82
    neg_w(D2);                                      charge(4);   // NEG.W D2
loc_012A82:
    add_w(0x0800, D2);                              charge(8);   // ADDI.W #$800,D2
    charge(10); if (!N()) goto loc_012A8A;                       // BPL.S loc_012A8A
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
loc_012A8A:
    lsr_w(6, D2);                                   charge(18);  // LSR.W #6,D2
    move_b_m(D2, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D2,$24(A0)
    movea_l(PUSH_SCRIPT, A1);                       charge(12);  // LEA ($012B16).l,A1
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto loc_012AA2;                         // BEQ.S loc_012AA2
    movea_l(PUSH_SCRIPT_SPECIAL, A1);               charge(12);  // LEA ($012C8E).l,A1
loc_012AA2:
    charge(10); goto loc_01265A;                                 // BRA.W loc_01265A
}
uint32_t func_012600(uint32_t) { return animate_player(0x012600); }
uint32_t func_012612(uint32_t) { return animate_player(0x012612); }
uint32_t func_012634(uint32_t) { return animate_player(0x012634); }
uint32_t func_01265A(uint32_t) { return animate_player(0x01265A); }
uint32_t func_01266A(uint32_t) { return animate_player(0x01266A); }
uint32_t func_012672(uint32_t) { return animate_player(0x012672); }
uint32_t func_012674(uint32_t) { return animate_player(0x012674); }
uint32_t func_012684(uint32_t) { return animate_player(0x012684); }
uint32_t func_012698(uint32_t) { return animate_player(0x012698); }
uint32_t func_0126A2(uint32_t) { return animate_player(0x0126A2); }
uint32_t func_0126A4(uint32_t) { return animate_player(0x0126A4); }
uint32_t func_0126C8(uint32_t) { return animate_player(0x0126C8); }
uint32_t func_0126D4(uint32_t) { return animate_player(0x0126D4); }
uint32_t func_0126DC(uint32_t) { return animate_player(0x0126DC); }
uint32_t func_012700(uint32_t) { return animate_player(0x012700); }
uint32_t func_01270A(uint32_t) { return animate_player(0x01270A); }
uint32_t func_012724(uint32_t) { return animate_player(0x012724); }
uint32_t func_012742(uint32_t) { return animate_player(0x012742); }
uint32_t func_01274E(uint32_t) { return animate_player(0x01274E); }
uint32_t func_01275A(uint32_t) { return animate_player(0x01275A); }
uint32_t func_012764(uint32_t) { return animate_player(0x012764); }
uint32_t func_012766(uint32_t) { return animate_player(0x012766); }
uint32_t func_01277E(uint32_t) { return animate_player(0x01277E); }
uint32_t func_012780(uint32_t) { return animate_player(0x012780); }
uint32_t func_01279C(uint32_t) { return animate_player(0x01279C); }
uint32_t func_0127B4(uint32_t) { return animate_player(0x0127B4); }
uint32_t func_0127BE(uint32_t) { return animate_player(0x0127BE); }
uint32_t func_012A2A(uint32_t) { return animate_player(0x012A2A); }
uint32_t func_012A4C(uint32_t) { return animate_player(0x012A4C); }
uint32_t func_012A5E(uint32_t) { return animate_player(0x012A5E); }
uint32_t func_012A68(uint32_t) { return animate_player(0x012A68); }
uint32_t func_012A72(uint32_t) { return animate_player(0x012A72); }
uint32_t func_012A82(uint32_t) { return animate_player(0x012A82); }
uint32_t func_012A8A(uint32_t) { return animate_player(0x012A8A); }
uint32_t func_012AA2(uint32_t) { return animate_player(0x012AA2); }
