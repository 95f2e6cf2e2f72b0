// Character 2's walking: the routines its ground movement runs while left or right is held
// (left first; with both held both run in the same frame). Along the motion, or from a
// standstill, the ground speed grows by the acceleration D5 up to the top speed D6; a speed
// already beyond the top speed (down a slope, off a spring) is kept, neither cut nor raised.
// Against the motion it brakes by the deceleration D4 and, past zero, turns into a slow walk
// the other way (-$80 or +$80; braking right onto exactly 0 also gives +$80). Hard braking on
// nearly level ground skids: sound $36, anim $0D, the character faces the way it still
// slides, and the effect object at A6 puffs dust (routine 6, frame $15) unless the
// character is short of air. A turn clears pushing and restarts the walking animation
// (prev_anim 1 against anim 0). Only D0 and D1 change.
#include "game/character2/ram.h"
#include "runtime/translated.h"

static uint32_t walk_left(uint32_t entry) {
    switch (entry) {
    case 0x017430: goto loc_017430;
    case 0x017444: goto loc_017444;
    case 0x017456: goto loc_017456;
    case 0x017462: goto loc_017462;
    case 0x01746A: goto loc_01746A;
    case 0x0174B2: goto loc_0174B2;
    }
loc_017428:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(8); if (Z()) goto loc_017430;                         // BEQ.S loc_017430
    charge(10); if (!N()) goto loc_017462;                       // BPL.S loc_017462
loc_017430:
    bset_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BSET #0,$2A(A0)
    charge(10); if (!Z()) goto loc_017444;                       // BNE.S loc_017444
    bclr_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(20);  // BCLR #5,$2A(A0)
    move_b_m(1, A0 + OBJ_PREV_ANIM);                charge(16);  // MOVE.B #1,$21(A0)
    // Accelerate leftward; past the top speed the last frame's speed is kept, or cut to
    // the top speed when it was below it.
loc_017444:
    sub_w(D5, D0);                                  charge(4);   // SUB.W D5,D0
    move_w(D6, D1);                                 charge(4);   // MOVE.W D6,D1
    neg_w(D1);                                      charge(4);   // NEG.W D1
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(10); if (cc_gt()) goto loc_017456;                    // BGT.S loc_017456
    add_w(D5, D0);                                  charge(4);   // ADD.W D5,D0
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(8); if (cc_le()) goto loc_017456;                     // BLE.S loc_017456
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
loc_017456:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    RTS();                                                       // RTS
    // Braking while moving right: below the deceleration the speed turns to -$80.
loc_017462:
    sub_w(D4, D0);                                  charge(4);   // SUB.W D4,D0
    charge(10); if (!C()) goto loc_01746A;                       // BCC.S loc_01746A
    move_w(0xFF80, D0);                             charge(8);   // MOVE.W #-$80,D0
    // The skid: near-level ground and a new speed of $400 or more (the angle test leaves
    // the speed's high byte in D0 over a cleared low byte).
loc_01746A:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    charge(10); if (!Z()) goto loc_0174B2;                       // BNE.S loc_0174B2
    cmp_w(0x0400, D0);                              charge(8);   // CMPI.W #$400,D0
    charge(8); if (cc_lt()) goto loc_0174B2;                     // BLT.S loc_0174B2
    tst_b(read8(A0 + OBJ_FLIP_FLAGS));              charge(12);  // TST.B $2D(A0)
    charge(8); if (N()) goto loc_0174B2;                         // BMI.S loc_0174B2
    move_w(0x0036, D0);                             charge(8);   // MOVE.W #$36,D0
    JSR(0x017492, func_001380, 20);                              // JSR ($001380).l
    move_b_m(0x0D, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$D,$20(A0)
    bclr_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BCLR #0,$2A(A0)
    cmp_b(0x0C, read8(A0 + OBJ_AIR_LEFT));          charge(16);  // CMPI.B #$C,$2C(A0)
    charge(8); if (C()) goto loc_0174B2;                         // BCS.S loc_0174B2
    move_b_m(6, A6 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #6,5(A6)
    move_b_m(0x15, A6 + OBJ_MAPPING_FRAME);         charge(16);  // MOVE.B #$15,$22(A6)
loc_0174B2:
    RTS();                                                       // RTS
}
uint32_t func_017428(uint32_t) { return walk_left(0x017428); }
uint32_t func_017430(uint32_t) { return walk_left(0x017430); }
uint32_t func_017444(uint32_t) { return walk_left(0x017444); }
uint32_t func_017456(uint32_t) { return walk_left(0x017456); }
uint32_t func_017462(uint32_t) { return walk_left(0x017462); }
uint32_t func_01746A(uint32_t) { return walk_left(0x01746A); }
uint32_t func_0174B2(uint32_t) { return walk_left(0x0174B2); }

static uint32_t walk_right(uint32_t entry) {
    switch (entry) {
    case 0x0174CE: goto loc_0174CE;
    case 0x0174DC: goto loc_0174DC;
    case 0x0174E8: goto loc_0174E8;
    case 0x0174F0: goto loc_0174F0;
    case 0x017538: goto loc_017538;
    }
loc_0174B4:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(8); if (N()) goto loc_0174E8;                         // BMI.S loc_0174E8
    bclr_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BCLR #0,$2A(A0)
    charge(8); if (Z()) goto loc_0174CE;                         // BEQ.S loc_0174CE
    bclr_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(20);  // BCLR #5,$2A(A0)
    move_b_m(1, A0 + OBJ_PREV_ANIM);                charge(16);  // MOVE.B #1,$21(A0)
loc_0174CE:
    add_w(D5, D0);                                  charge(4);   // ADD.W D5,D0
    cmp_w(D6, D0);                                  charge(4);   // CMP.W D6,D0
    charge(8); if (cc_lt()) goto loc_0174DC;                     // BLT.S loc_0174DC
    sub_w(D5, D0);                                  charge(4);   // SUB.W D5,D0
    cmp_w(D6, D0);                                  charge(4);   // CMP.W D6,D0
    charge(10); if (cc_ge()) goto loc_0174DC;                    // BGE.S loc_0174DC
    move_w(D6, D0);                                 charge(4);   // MOVE.W D6,D0
loc_0174DC:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    RTS();                                                       // RTS
    // Braking while moving left: reaching or passing zero turns the speed to $80.
loc_0174E8:
    add_w(D4, D0);                                  charge(4);   // ADD.W D4,D0
    charge(10); if (!C()) goto loc_0174F0;                       // BCC.S loc_0174F0
    move_w(0x0080, D0);                             charge(8);   // MOVE.W #$80,D0
    // The skid: near-level ground and a new speed of -$301 or below.
loc_0174F0:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    charge(10); if (!Z()) goto loc_017538;                       // BNE.S loc_017538
    cmp_w(0xFC00, D0);                              charge(8);   // CMPI.W #-$400,D0
    charge(10); if (cc_gt()) goto loc_017538;                    // BGT.S loc_017538
    tst_b(read8(A0 + OBJ_FLIP_FLAGS));              charge(12);  // TST.B $2D(A0)
    charge(8); if (N()) goto loc_017538;                         // BMI.S loc_017538
    move_w(0x0036, D0);                             charge(8);   // MOVE.W #$36,D0
    JSR(0x017518, func_001380, 20);                              // JSR ($001380).l
    move_b_m(0x0D, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$D,$20(A0)
    bset_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BSET #0,$2A(A0)
    cmp_b(0x0C, read8(A0 + OBJ_AIR_LEFT));          charge(16);  // CMPI.B #$C,$2C(A0)
    charge(8); if (C()) goto loc_017538;                         // BCS.S loc_017538
    move_b_m(6, A6 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #6,5(A6)
    move_b_m(0x15, A6 + OBJ_MAPPING_FRAME);         charge(16);  // MOVE.B #$15,$22(A6)
loc_017538:
    RTS();                                                       // RTS
}
uint32_t func_0174B4(uint32_t) { return walk_right(0x0174B4); }
uint32_t func_0174CE(uint32_t) { return walk_right(0x0174CE); }
uint32_t func_0174DC(uint32_t) { return walk_right(0x0174DC); }
uint32_t func_0174E8(uint32_t) { return walk_right(0x0174E8); }
uint32_t func_0174F0(uint32_t) { return walk_right(0x0174F0); }
uint32_t func_017538(uint32_t) { return walk_right(0x017538); }

