// Somersaults of the player characters: in the air the surface angle turns back toward level
// and a somersault started by a level object (flip_angle nonzero, flips_left, flip_speed)
// turns for its number of full turns; while it runs, the sprite shows one of twelve
// somersault frames picked from the somersault angle, mirrored by the facing, the
// somersault type (flip_flags bits 0-6) and, for type 0 with bit 7 set, the zone.
#include "game/players/ram.h"
#include "runtime/translated.h"

constexpr uint32_t SOMERSAULT_FRAME_BASE = 0x01286E;    // bytes: first frame of types 1 to 3, by type

// In-air rotation (A0 = the player): the angle steps 2 toward 0 without passing it; the
// somersault angle turns by flip_speed, forward or (moving left without flip_flags bit 7)
// backward; each full turn uses up one of flips_left, and the turn after the last ends the
// somersault at angle 0. D0 is changed.
// Pieces: 0x011E9A/0x011E9C the negative and positive steps, 0x011EA2 store, 0x011EA6 the
// somersault and its direction, 0x011EB2 forward, 0x011ECA backward, 0x011EC8/0x011EE6
// store, 0x011EEA return.
static uint32_t air_rotation(uint32_t entry) {
    switch (entry) {
    case 0x011E9A: goto loc_011E9A;
    case 0x011E9C: goto loc_011E9C;
    case 0x011EA2: goto loc_011EA2;
    case 0x011EA6: goto loc_011EA6;
    case 0x011EB2: goto loc_011EB2;
    case 0x011EC8: goto loc_011EC8;
    case 0x011ECA: goto loc_011ECA;
    case 0x011EE6: goto loc_011EE6;
    case 0x011EEA: goto loc_011EEA;
    }
loc_011E8C:
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    charge(8); if (Z()) goto loc_011EA6;                         // BEQ.S loc_011EA6
    charge(10); if (!N()) goto loc_011E9C;                       // BPL.S loc_011E9C
    add_b(2, D0);                                   charge(4);   // ADDQ.B #2,D0
    charge(10); if (!C()) goto loc_011E9A;                       // BCC.S loc_011E9A
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_011E9A:
    charge(10); goto loc_011EA2;                                 // BRA.S loc_011EA2
loc_011E9C:
    sub_b(2, D0);                                   charge(4);   // SUBQ.B #2,D0
    charge(10); if (!C()) goto loc_011EA2;                       // BCC.S loc_011EA2
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_011EA2:
    move_b_m(D0, A0 + OBJ_ANGLE);                   charge(12);  // MOVE.B D0,$26(A0)
loc_011EA6:
    move_b(read8(A0 + OBJ_FLIP_ANGLE), D0);         charge(12);  // MOVE.B $27(A0),D0
    charge(8); if (Z()) goto loc_011EEA;                         // BEQ.S loc_011EEA
    tst_w(read16(A0 + OBJ_GROUND_VEL));             charge(12);  // TST.W $1C(A0)
    charge(8); if (N()) goto loc_011ECA;                         // BMI.S loc_011ECA
loc_011EB2:
    add_b(read8(A0 + OBJ_FLIP_SPEED), D0);          charge(12);  // ADD.B $31(A0),D0
    charge(10); if (!C()) goto loc_011EC8;                       // BCC.S loc_011EC8
    sub_b_m(1, A0 + OBJ_FLIPS_LEFT);                charge(16);  // SUBQ.B #1,$30(A0)
    charge(10); if (!C()) goto loc_011EC8;                       // BCC.S loc_011EC8
    move_b_m(0, A0 + OBJ_FLIPS_LEFT);               charge(16);  // MOVE.B #0,$30(A0)
    move_b(0, D0);                                  charge(8);   // MOVE.B #0,D0
loc_011EC8:
    charge(10); goto loc_011EE6;                                 // BRA.S loc_011EE6
loc_011ECA:
    // Moving left: backward, unless flip_flags bit 7 asks for a forward somersault always.
    tst_b(read8(A0 + OBJ_FLIP_FLAGS));              charge(12);  // TST.B $2D(A0)
    charge(8); if (N()) goto loc_011EB2;                         // BMI.S loc_011EB2
    sub_b(read8(A0 + OBJ_FLIP_SPEED), D0);          charge(12);  // SUB.B $31(A0),D0
    charge(10); if (!C()) goto loc_011EE6;                       // BCC.S loc_011EE6
    sub_b_m(1, A0 + OBJ_FLIPS_LEFT);                charge(16);  // SUBQ.B #1,$30(A0)
    charge(10); if (!C()) goto loc_011EE6;                       // BCC.S loc_011EE6
    move_b_m(0, A0 + OBJ_FLIPS_LEFT);               charge(16);  // MOVE.B #0,$30(A0)
    move_b(0, D0);                                  charge(8);   // MOVE.B #0,D0
loc_011EE6:
    move_b_m(D0, A0 + OBJ_FLIP_ANGLE);              charge(12);  // MOVE.B D0,$27(A0)
loc_011EEA:
    RTS();                                                       // RTS
}
uint32_t func_011E8C(uint32_t) { return air_rotation(0x011E8C); }
uint32_t func_011E9A(uint32_t) { return air_rotation(0x011E9A); }
uint32_t func_011E9C(uint32_t) { return air_rotation(0x011E9C); }
uint32_t func_011EA2(uint32_t) { return air_rotation(0x011EA2); }
uint32_t func_011EA6(uint32_t) { return air_rotation(0x011EA6); }
uint32_t func_011EB2(uint32_t) { return air_rotation(0x011EB2); }
uint32_t func_011EC8(uint32_t) { return air_rotation(0x011EC8); }
uint32_t func_011ECA(uint32_t) { return air_rotation(0x011ECA); }
uint32_t func_011EE6(uint32_t) { return air_rotation(0x011EE6); }
uint32_t func_011EEA(uint32_t) { return air_rotation(0x011EEA); }

// Somersault frames (A0 = the character, D0 = 0 or flip_angle with its upper 24 bits
// clear): mapping_frame := base + v / 22 for v, an 8-bit value from the somersault angle A,
// with base 0x31 or the type's byte at 0x01286E (types 1 to 3); the flips are set from
// clear; anim_timer := 0. Entered by a jump from an animation routine, it returns to that
// routine's caller. D0-D3 are changed.
//
// Type 0: facing right A + 0x0B, or with flip_flags bit 7 A in zones 4 and 11 and y-flip
// with 0x8F - A elsewhere; facing left x- and y-flip with 0x8F - A, or with bit 7 in zones
// 4, 7 and 11 x-flip with A + 0x0B. Types 1 to 3 and 4 have fixed flips and values per
// facing; types 5 to 127 are A + 0x0B with the x-flip for facing left.
// Pieces: 0x012806 type 0 value, 0x01280A/0x01285A frame for base 0x31, 0x01281E type 0
// facing left, 0x012842/0x01284E its two outcomes; 0x012872 base byte and type 1 right,
// 0x0128A8 type 1 left, 0x0128CA/0x0128FC type 2, 0x012920/0x01295A type 3, 0x01297C,
// 0x0129A4, 0x0129A8 type 4 right, 0x0129BC, 0x0129D6, 0x0129E2 type 4 left, 0x0129F6 and
// 0x012A12 types 5 to 127 (0x012A12 their value and frame).
static uint32_t somersault_frames(uint32_t entry) {
    switch (entry) {
    case 0x012806: goto loc_012806;
    case 0x01280A: goto loc_01280A;
    case 0x01281E: goto loc_01281E;
    case 0x012842: goto loc_012842;
    case 0x01284E: goto loc_01284E;
    case 0x01285A: goto loc_01285A;
    case 0x012872: goto loc_012872;
    case 0x0128A8: goto loc_0128A8;
    case 0x0128CA: goto loc_0128CA;
    case 0x0128FC: goto loc_0128FC;
    case 0x012920: goto loc_012920;
    case 0x01295A: goto loc_01295A;
    case 0x01297C: goto loc_01297C;
    case 0x0129A4: goto loc_0129A4;
    case 0x0129A8: goto loc_0129A8;
    case 0x0129BC: goto loc_0129BC;
    case 0x0129D6: goto loc_0129D6;
    case 0x0129E2: goto loc_0129E2;
    case 0x0129F6: goto loc_0129F6;
    case 0x012A12: goto loc_012A12;
    }
loc_0127C0:
    move_b(read8(A0 + OBJ_FLIP_ANGLE), D0);         charge(12);  // MOVE.B $27(A0),D0
    move_b(read8(A0 + OBJ_FLIP_FLAGS), D1);         charge(12);  // MOVE.B $2D(A0),D1
    and_w(0x007F, D1);                              charge(8);   // ANDI.W #$7F,D1
    charge(10); if (!Z()) goto loc_012872;                       // BNE.W loc_012872
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(10); if (!Z()) goto loc_01281E;                       // BNE.S loc_01281E
    tst_b(read8(A0 + OBJ_FLIP_FLAGS));              charge(12);  // TST.B $2D(A0)
    charge(10); if (!N()) goto loc_012806;                       // BPL.S loc_012806
    cmp_b(4, read8(ZONE_ACT));                      charge(20);  // CMPI.B #4,($FFFE10).l
    charge(8); if (Z()) goto loc_01280A;                         // BEQ.S loc_01280A
    cmp_b(11, read8(ZONE_ACT));                     charge(20);  // CMPI.B #11,($FFFE10).l
    charge(8); if (Z()) goto loc_01280A;                         // BEQ.S loc_01280A
    or_b_m(2, A0 + OBJ_RENDER_FLAGS);               charge(20);  // ORI.B #2,4(A0)
    neg_b(D0);                                      charge(4);   // NEG.B D0
    add_b(0x8F, D0);                                charge(8);   // ADDI.B #$8F,D0
    charge(10); goto loc_01280A;                                 // BRA.S loc_01280A
loc_012806:
    add_b(0x0B, D0);                                charge(8);   // ADDI.B #$B,D0
loc_01280A:
    divu(22, D0);                                   charge(140); // DIVU.W #22,D0
    add_b(0x31, D0);                                charge(8);   // ADDI.B #$31,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    RTS();                                                       // RTS
loc_01281E:
    tst_b(read8(A0 + OBJ_FLIP_FLAGS));              charge(12);  // TST.B $2D(A0)
    charge(10); if (!N()) goto loc_01284E;                       // BPL.S loc_01284E
    cmp_b(4, read8(ZONE_ACT));                      charge(20);  // CMPI.B #4,($FFFE10).l
    charge(8); if (Z()) goto loc_012842;                         // BEQ.S loc_012842
    cmp_b(7, read8(ZONE_ACT));                      charge(20);  // CMPI.B #7,($FFFE10).l
    charge(8); if (Z()) goto loc_012842;                         // BEQ.S loc_012842
    cmp_b(11, read8(ZONE_ACT));                     charge(20);  // CMPI.B #11,($FFFE10).l
    charge(10); if (!Z()) goto loc_01284E;                       // BNE.S loc_01284E
loc_012842:
    or_b_m(1, A0 + OBJ_RENDER_FLAGS);               charge(20);  // ORI.B #1,4(A0)
    add_b(0x0B, D0);                                charge(8);   // ADDI.B #$B,D0
    charge(10); goto loc_01285A;                                 // BRA.S loc_01285A
loc_01284E:
    or_b_m(3, A0 + OBJ_RENDER_FLAGS);               charge(20);  // ORI.B #3,4(A0)
    neg_b(D0);                                      charge(4);   // NEG.B D0
    add_b(0x8F, D0);                                charge(8);   // ADDI.B #$8F,D0
loc_01285A:
    divu(22, D0);                                   charge(140); // DIVU.W #22,D0
    add_b(0x31, D0);                                charge(8);   // ADDI.B #$31,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    RTS();                                                       // RTS
loc_012872:
    // Types 1 and up: the base byte of the type (types 1 to 3 use it). Each facing clears
    // the flips itself; the right-facing pieces take the type again from flip_flags.
    move_b(read8(SOMERSAULT_FRAME_BASE + sext_w(D1)), D3); charge(14); // MOVE.B $01286E(PC,D1.W),D3
    move_b(read8(A0 + OBJ_FLIP_FLAGS), D1);         charge(12);  // MOVE.B $2D(A0),D1
    and_w(0x007F, D1);                              charge(8);   // ANDI.W #$7F,D1
    cmp_b(1, D1);                                   charge(8);   // CMPI.B #1,D1
    charge(10); if (!Z()) goto loc_0128CA;                       // BNE.S loc_0128CA
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(10); if (!Z()) goto loc_0128A8;                       // BNE.S loc_0128A8
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    sub_b(8, D0);                                   charge(8);   // SUBI.B #8,D0
    divu(22, D0);                                   charge(140); // DIVU.W #22,D0
    add_b(D3, D0);                                  charge(4);   // ADD.B D3,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    RTS();                                                       // RTS
loc_0128A8:
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    or_b_m(1, A0 + OBJ_RENDER_FLAGS);               charge(20);  // ORI.B #1,4(A0)
    sub_b(8, D0);                                   charge(8);   // SUBI.B #8,D0
    divu(22, D0);                                   charge(140); // DIVU.W #22,D0
    add_b(D3, D0);                                  charge(4);   // ADD.B D3,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    RTS();                                                       // RTS
loc_0128CA:
    move_b(read8(A0 + OBJ_FLIP_FLAGS), D1);         charge(12);  // MOVE.B $2D(A0),D1
    and_w(0x007F, D1);                              charge(8);   // ANDI.W #$7F,D1
    cmp_b(2, D1);                                   charge(8);   // CMPI.B #2,D1
    charge(10); if (!Z()) goto loc_012920;                       // BNE.S loc_012920
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(10); if (!Z()) goto loc_0128FC;                       // BNE.S loc_0128FC
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    add_b(0x0B, D0);                                charge(8);   // ADDI.B #$B,D0
    divu(22, D0);                                   charge(140); // DIVU.W #22,D0
    add_b(D3, D0);                                  charge(4);   // ADD.B D3,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    RTS();                                                       // RTS
loc_0128FC:
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    or_b_m(3, A0 + OBJ_RENDER_FLAGS);               charge(20);  // ORI.B #3,4(A0)
    neg_b(D0);                                      charge(4);   // NEG.B D0
    add_b(0x8F, D0);                                charge(8);   // ADDI.B #$8F,D0
    divu(22, D0);                                   charge(140); // DIVU.W #22,D0
    add_b(D3, D0);                                  charge(4);   // ADD.B D3,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    RTS();                                                       // RTS
loc_012920:
    move_b(read8(A0 + OBJ_FLIP_FLAGS), D1);         charge(12);  // MOVE.B $2D(A0),D1
    and_w(0x007F, D1);                              charge(8);   // ANDI.W #$7F,D1
    cmp_b(3, D1);                                   charge(8);   // CMPI.B #3,D1
    charge(10); if (!Z()) goto loc_01297C;                       // BNE.S loc_01297C
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(10); if (!Z()) goto loc_01295A;                       // BNE.S loc_01295A
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    or_b_m(2, A0 + OBJ_RENDER_FLAGS);               charge(20);  // ORI.B #2,4(A0)
    neg_b(D0);                                      charge(4);   // NEG.B D0
    add_b(0x8F, D0);                                charge(8);   // ADDI.B #$8F,D0
    divu(22, D0);                                   charge(140); // DIVU.W #22,D0
    add_b(D3, D0);                                  charge(4);   // ADD.B D3,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    RTS();                                                       // RTS
loc_01295A:
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    or_b_m(1, A0 + OBJ_RENDER_FLAGS);               charge(20);  // ORI.B #1,4(A0)
    add_b(0x0B, D0);                                charge(8);   // ADDI.B #$B,D0
    divu(22, D0);                                   charge(140); // DIVU.W #22,D0
    add_b(D3, D0);                                  charge(4);   // ADD.B D3,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    RTS();                                                       // RTS
loc_01297C:
    // Type 4: flip_flags bit 7 is tested, and both outcomes are the same.
    move_b(read8(A0 + OBJ_FLIP_FLAGS), D1);         charge(12);  // MOVE.B $2D(A0),D1
    and_w(0x007F, D1);                              charge(8);   // ANDI.W #$7F,D1
    cmp_b(4, D1);                                   charge(8);   // CMPI.B #4,D1
    charge(10); if (!Z()) goto loc_0129F6;                       // BNE.S loc_0129F6
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(10); if (!Z()) goto loc_0129BC;                       // BNE.S loc_0129BC
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    tst_b(read8(A0 + OBJ_FLIP_FLAGS));              charge(12);  // TST.B $2D(A0)
    charge(10); if (!N()) goto loc_0129A4;                       // BPL.S loc_0129A4
    add_b(0x0B, D0);                                charge(8);   // ADDI.B #$B,D0
    charge(10); goto loc_0129A8;                                 // BRA.S loc_0129A8
loc_0129A4:
    add_b(0x0B, D0);                                charge(8);   // ADDI.B #$B,D0
loc_0129A8:
    divu(22, D0);                                   charge(140); // DIVU.W #22,D0
    add_b(0x31, D0);                                charge(8);   // ADDI.B #$31,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    RTS();                                                       // RTS
loc_0129BC:
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    tst_b(read8(A0 + OBJ_FLIP_FLAGS));              charge(12);  // TST.B $2D(A0)
    charge(10); if (!N()) goto loc_0129D6;                       // BPL.S loc_0129D6
    or_b_m(3, A0 + OBJ_RENDER_FLAGS);               charge(20);  // ORI.B #3,4(A0)
    neg_b(D0);                                      charge(4);   // NEG.B D0
    add_b(0x8F, D0);                                charge(8);   // ADDI.B #$8F,D0
    charge(10); goto loc_0129E2;                                 // BRA.S loc_0129E2
loc_0129D6:
    or_b_m(3, A0 + OBJ_RENDER_FLAGS);               charge(20);  // ORI.B #3,4(A0)
    neg_b(D0);                                      charge(4);   // NEG.B D0
    add_b(0x8F, D0);                                charge(8);   // ADDI.B #$8F,D0
loc_0129E2:
    divu(22, D0);                                   charge(140); // DIVU.W #22,D0
    add_b(0x31, D0);                                charge(8);   // ADDI.B #$31,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    RTS();                                                       // RTS
loc_0129F6:
    // Types 5 to 127: no flips facing right, the x-flip facing left; A + 0x0B, base 0x31.
    move_b(read8(A0 + OBJ_FLIP_FLAGS), D1);         charge(12);  // MOVE.B $2D(A0),D1
    and_w(0x007F, D1);                              charge(8);   // ANDI.W #$7F,D1
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto loc_012A12;                         // BEQ.S loc_012A12
    or_b_m(1, A0 + OBJ_RENDER_FLAGS);               charge(20);  // ORI.B #1,4(A0)
loc_012A12:
    add_b(0x0B, D0);                                charge(8);   // ADDI.B #$B,D0
    divu(22, D0);                                   charge(140); // DIVU.W #22,D0
    add_b(0x31, D0);                                charge(8);   // ADDI.B #$31,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    RTS();                                                       // RTS
}
uint32_t func_0127C0(uint32_t) { return somersault_frames(0x0127C0); }
uint32_t func_012806(uint32_t) { return somersault_frames(0x012806); }
uint32_t func_01280A(uint32_t) { return somersault_frames(0x01280A); }
uint32_t func_01281E(uint32_t) { return somersault_frames(0x01281E); }
uint32_t func_012842(uint32_t) { return somersault_frames(0x012842); }
uint32_t func_01284E(uint32_t) { return somersault_frames(0x01284E); }
uint32_t func_01285A(uint32_t) { return somersault_frames(0x01285A); }
uint32_t func_012872(uint32_t) { return somersault_frames(0x012872); }
uint32_t func_0128A8(uint32_t) { return somersault_frames(0x0128A8); }
uint32_t func_0128CA(uint32_t) { return somersault_frames(0x0128CA); }
uint32_t func_0128FC(uint32_t) { return somersault_frames(0x0128FC); }
uint32_t func_012920(uint32_t) { return somersault_frames(0x012920); }
uint32_t func_01295A(uint32_t) { return somersault_frames(0x01295A); }
uint32_t func_01297C(uint32_t) { return somersault_frames(0x01297C); }
uint32_t func_0129A4(uint32_t) { return somersault_frames(0x0129A4); }
uint32_t func_0129A8(uint32_t) { return somersault_frames(0x0129A8); }
uint32_t func_0129BC(uint32_t) { return somersault_frames(0x0129BC); }
uint32_t func_0129D6(uint32_t) { return somersault_frames(0x0129D6); }
uint32_t func_0129E2(uint32_t) { return somersault_frames(0x0129E2); }
uint32_t func_0129F6(uint32_t) { return somersault_frames(0x0129F6); }
uint32_t func_012A12(uint32_t) { return somersault_frames(0x012A12); }
