// Script animation: an object names an animation in `anim` and calls an animator once a
// frame with A1 = its animation table (signed word offsets from the table to each
// script). A new animation number restarts at entry 0 at once; otherwise the timer counts
// down and, when it passes 0, the next entry is taken: a mapping frame (shown with the
// flip bits copied from `status`) or a command (0xFF restart, 0xFE n back n entries, 0xFD a
// switch to animation a, 0xFC next routine, and in the first animator 0xFB, which moves
// the object out of range so that its range test deletes it).
#include "game/objects/ram.h"
#include "runtime/translated.h"

// First animator: one display time at the script's byte 0 for every entry, then one byte
// per entry from byte 1 (a command's argument follows it).
// Pieces: 0x01AC00 step, 0x01AC1C show the frame, 0x01AC36 return, 0x01AC38 0xFF,
// 0x01AC48 0xFE, 0x01AC5C 0xFD, 0x01AC68 0xFC, 0x01AC7A 0xFB, 0x01AC86 return.
static uint32_t animate(uint32_t entry) {
    switch (entry) {
    case 0x01AC00: goto loc_01AC00;
    case 0x01AC1C: goto loc_01AC1C;
    case 0x01AC36: goto loc_01AC36;
    case 0x01AC38: goto loc_01AC38;
    case 0x01AC48: goto loc_01AC48;
    case 0x01AC5C: goto loc_01AC5C;
    case 0x01AC68: goto loc_01AC68;
    case 0x01AC7A: goto loc_01AC7A;
    case 0x01AC86: goto loc_01AC86;
    }
loc_01ABE8:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM), D0);               charge(12);  // MOVE.B $20(A0),D0
    cmp_b(read8(A0 + OBJ_PREV_ANIM), D0);           charge(12);  // CMP.B $21(A0),D0
    charge(8); if (Z()) goto loc_01AC00;                         // BEQ.S loc_01AC00
    move_b_m(D0, A0 + OBJ_PREV_ANIM);               charge(12);  // MOVE.B D0,$21(A0)
    clr_b_m(A0 + OBJ_ANIM_FRAME);                   charge(16);  // CLR.B $23(A0)
    clr_b_m(A0 + OBJ_ANIM_TIMER);                   charge(16);  // CLR.B $24(A0)
loc_01AC00:
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!C()) goto loc_01AC36;                       // BCC.S loc_01AC36
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    adda_w(read16(A1 + sext_w(D0)), A1);            charge(18);  // ADDA.W 0(A1,D0.W),A1
    move_b_m(read8(A1), A0 + OBJ_ANIM_TIMER);       charge(16);  // MOVE.B (A1),$24(A0)
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A0 + OBJ_ANIM_FRAME), D1);         charge(12);  // MOVE.B $23(A0),D1
    move_b(read8(A1 + sext_w(D1) + 1), D0);         charge(14);  // MOVE.B 1(A1,D1.W),D0
    charge(8); if (N()) goto loc_01AC38;                         // BMI.S loc_01AC38
loc_01AC1C:
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    move_b(read8(A0 + OBJ_STATUS), D1);             charge(12);  // MOVE.B $2A(A0),D1
    and_b(3, D1);                                   charge(8);   // ANDI.B #3,D1
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    or_b_m(D1, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D1,4(A0)
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
loc_01AC36:
    RTS();                                                       // RTS
loc_01AC38:
    // 0xFF: restart with entry 0.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_01AC48;                       // BNE.S loc_01AC48
    move_b_m(0, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A0)
    move_b(read8(A1 + 1), D0);                      charge(12);  // MOVE.B 1(A1),D0
    charge(10); goto loc_01AC1C;                                 // BRA.S loc_01AC1C
loc_01AC48:
    // 0xFE n: back n entries.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_01AC5C;                       // BNE.S loc_01AC5C
    move_b(read8(A1 + sext_w(D1) + 2), D0);         charge(14);  // MOVE.B 2(A1,D1.W),D0
    sub_b_m(D0, A0 + OBJ_ANIM_FRAME);               charge(16);  // SUB.B D0,$23(A0)
    sub_b(D0, D1);                                  charge(4);   // SUB.B D0,D1
    move_b(read8(A1 + sext_w(D1) + 1), D0);         charge(14);  // MOVE.B 1(A1,D1.W),D0
    charge(10); goto loc_01AC1C;                                 // BRA.S loc_01AC1C
loc_01AC5C:
    // 0xFD a: switch to animation a from the next call on.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_01AC68;                       // BNE.S loc_01AC68
    move_b_m(read8(A1 + sext_w(D1) + 2), A0 + OBJ_ANIM); charge(22); // MOVE.B 2(A1,D1.W),$20(A0)
    RTS();                                                       // RTS
loc_01AC68:
    // 0xFC: the object's next routine; the next call takes the following entry.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_01AC7A;                       // BNE.S loc_01AC7A
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    clr_b_m(A0 + OBJ_ANIM_TIMER);                   charge(16);  // CLR.B $24(A0)
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
    RTS();                                                       // RTS
loc_01AC7A:
    // 0xFB: x := 0x7F00, out of every range window the camera can be in.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_01AC86;                       // BNE.S loc_01AC86
    move_w_m(0x7F00, A0 + OBJ_X);                   charge(16);  // MOVE.W #$7F00,$10(A0)
    RTS();                                                       // RTS
loc_01AC86:
    RTS();                                                       // RTS
}
uint32_t func_01ABE8(uint32_t) { return animate(0x01ABE8); }
uint32_t func_01AC00(uint32_t) { return animate(0x01AC00); }
uint32_t func_01AC1C(uint32_t) { return animate(0x01AC1C); }
uint32_t func_01AC36(uint32_t) { return animate(0x01AC36); }
uint32_t func_01AC38(uint32_t) { return animate(0x01AC38); }
uint32_t func_01AC48(uint32_t) { return animate(0x01AC48); }
uint32_t func_01AC5C(uint32_t) { return animate(0x01AC5C); }
uint32_t func_01AC68(uint32_t) { return animate(0x01AC68); }
uint32_t func_01AC7A(uint32_t) { return animate(0x01AC7A); }
uint32_t func_01AC86(uint32_t) { return animate(0x01AC86); }

// Second animator: byte pairs from the script's start, a frame and its own display time
// (or a command and its argument); the display time is loaded only when a frame is shown.
// Pieces: 0x01ACA0 step, 0x01ACBA show the frame, 0x01ACDA return, 0x01ACDC 0xFF,
// 0x01ACEA 0xFE, 0x01AD00 0xFD, 0x01AD0C 0xFC, 0x01AD1E return (0xFB and the others are
// ignored).
static uint32_t animate_timed(uint32_t entry) {
    switch (entry) {
    case 0x01ACA0: goto loc_01ACA0;
    case 0x01ACBA: goto loc_01ACBA;
    case 0x01ACDA: goto loc_01ACDA;
    case 0x01ACDC: goto loc_01ACDC;
    case 0x01ACEA: goto loc_01ACEA;
    case 0x01AD00: goto loc_01AD00;
    case 0x01AD0C: goto loc_01AD0C;
    case 0x01AD1E: goto loc_01AD1E;
    }
loc_01AC88:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM), D0);               charge(12);  // MOVE.B $20(A0),D0
    cmp_b(read8(A0 + OBJ_PREV_ANIM), D0);           charge(12);  // CMP.B $21(A0),D0
    charge(8); if (Z()) goto loc_01ACA0;                         // BEQ.S loc_01ACA0
    move_b_m(D0, A0 + OBJ_PREV_ANIM);               charge(12);  // MOVE.B D0,$21(A0)
    clr_b_m(A0 + OBJ_ANIM_FRAME);                   charge(16);  // CLR.B $23(A0)
    clr_b_m(A0 + OBJ_ANIM_TIMER);                   charge(16);  // CLR.B $24(A0)
loc_01ACA0:
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!C()) goto loc_01ACDA;                       // BCC.S loc_01ACDA
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    adda_w(read16(A1 + sext_w(D0)), A1);            charge(18);  // ADDA.W 0(A1,D0.W),A1
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A0 + OBJ_ANIM_FRAME), D1);         charge(12);  // MOVE.B $23(A0),D1
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    move_b(read8(A1 + sext_w(D1)), D0);             charge(14);  // MOVE.B 0(A1,D1.W),D0
    charge(8); if (N()) goto loc_01ACDC;                         // BMI.S loc_01ACDC
loc_01ACBA:
    move_b_m(read8(A1 + sext_w(D1) + 1), A0 + OBJ_ANIM_TIMER); charge(22); // MOVE.B 1(A1,D1.W),$24(A0)
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    move_b(read8(A0 + OBJ_STATUS), D1);             charge(12);  // MOVE.B $2A(A0),D1
    and_b(3, D1);                                   charge(8);   // ANDI.B #3,D1
    and_b_m(0xFC, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A0)
    or_b_m(D1, A0 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D1,4(A0)
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
loc_01ACDA:
    RTS();                                                       // RTS
loc_01ACDC:
    // 0xFF: restart with entry 0 and its display time.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_01ACEA;                       // BNE.S loc_01ACEA
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    clr_b_m(A0 + OBJ_ANIM_FRAME);                   charge(16);  // CLR.B $23(A0)
    move_b(read8(A1), D0);                          charge(8);   // MOVE.B (A1),D0
    charge(10); goto loc_01ACBA;                                 // BRA.S loc_01ACBA
loc_01ACEA:
    // 0xFE n: back n entries (2n bytes of the low byte of the offset).
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_01AD00;                       // BNE.S loc_01AD00
    move_b(read8(A1 + sext_w(D1) + 1), D0);         charge(14);  // MOVE.B 1(A1,D1.W),D0
    sub_b_m(D0, A0 + OBJ_ANIM_FRAME);               charge(16);  // SUB.B D0,$23(A0)
    add_b(D0, D0);                                  charge(4);   // ADD.B D0,D0
    sub_b(D0, D1);                                  charge(4);   // SUB.B D0,D1
    move_b(read8(A1 + sext_w(D1)), D0);             charge(14);  // MOVE.B 0(A1,D1.W),D0
    charge(10); goto loc_01ACBA;                                 // BRA.S loc_01ACBA
loc_01AD00:
    // 0xFD a: switch to animation a from the next call on.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_01AD0C;                       // BNE.S loc_01AD0C
    move_b_m(read8(A1 + sext_w(D1) + 1), A0 + OBJ_ANIM); charge(22); // MOVE.B 1(A1,D1.W),$20(A0)
    RTS();                                                       // RTS
loc_01AD0C:
    // 0xFC: the object's next routine; the next call takes the following entry.
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    charge(10); if (!Z()) goto loc_01AD1E;                       // BNE.S loc_01AD1E
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    clr_b_m(A0 + OBJ_ANIM_TIMER);                   charge(16);  // CLR.B $24(A0)
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
    RTS();                                                       // RTS
loc_01AD1E:
    RTS();                                                       // RTS
}
uint32_t func_01AC88(uint32_t) { return animate_timed(0x01AC88); }
uint32_t func_01ACA0(uint32_t) { return animate_timed(0x01ACA0); }
uint32_t func_01ACBA(uint32_t) { return animate_timed(0x01ACBA); }
uint32_t func_01ACDA(uint32_t) { return animate_timed(0x01ACDA); }
uint32_t func_01ACDC(uint32_t) { return animate_timed(0x01ACDC); }
uint32_t func_01ACEA(uint32_t) { return animate_timed(0x01ACEA); }
uint32_t func_01AD00(uint32_t) { return animate_timed(0x01AD00); }
uint32_t func_01AD0C(uint32_t) { return animate_timed(0x01AD0C); }
uint32_t func_01AD1E(uint32_t) { return animate_timed(0x01AD1E); }
