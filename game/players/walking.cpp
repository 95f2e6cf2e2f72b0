// Walking acceleration, braking and skidding: the move-left and move-right routines of the
// ground movement. Held in the direction of motion (or from a standstill) the ground speed
// grows by the acceleration D5 up to the top speed D6, and a speed already above the top
// speed is kept as it is. Held against the motion it brakes by the deceleration D4 and
// passes zero to a small fixed speed the other way. Hard braking on nearly level ground
// skids: sound $36, anim $0D, the player faces the way it still slides, and the effect
// object at A6 puffs dust (routine 6, frame $15) unless the player is short of air.
//
// The first frame of a turn clears pushing and restarts the walking animation (prev_anim
// 1 against anim 0). Only D0 and D1 change.
#include "game/players/ram.h"
#include "runtime/translated.h"

static uint32_t move_left(uint32_t entry) {
    switch (entry) {
    case 0x0113FE: goto loc_0113FE;
    case 0x011412: goto loc_011412;
    case 0x011424: goto loc_011424;
    case 0x011430: goto loc_011430;
    case 0x011438: goto loc_011438;
    case 0x011480: goto loc_011480;
    }
loc_0113F6:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(8); if (Z()) goto loc_0113FE;                         // BEQ.S loc_0113FE
    charge(10); if (!N()) goto loc_011430;                       // BPL.S loc_011430
loc_0113FE:
    bset_m(0, A0 + OBJ_STATUS);                     charge(20);  // BSET #0,$2A(A0)
    charge(10); if (!Z()) goto loc_011412;                       // BNE.S loc_011412
    bclr_m(5, A0 + OBJ_STATUS);                     charge(20);  // BCLR #5,$2A(A0)
    move_b_m(1, A0 + OBJ_PREV_ANIM);                charge(16);  // MOVE.B #1,$21(A0)
    // Accelerate leftward; past the top speed the last frame's speed is kept, or cut to
    // the top speed when it was below it.
loc_011412:
    sub_w(D5, D0);                                  charge(4);   // SUB.W D5,D0
    move_w(D6, D1);                                 charge(4);   // MOVE.W D6,D1
    neg_w(D1);                                      charge(4);   // NEG.W D1
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(10); if (cc_gt()) goto loc_011424;                    // BGT.S loc_011424
    add_w(D5, D0);                                  charge(4);   // ADD.W D5,D0
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(8); if (cc_le()) goto loc_011424;                     // BLE.S loc_011424
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
loc_011424:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    RTS();                                                       // RTS
    // Braking while moving right: below the deceleration the speed turns to -$80.
loc_011430:
    sub_w(D4, D0);                                  charge(4);   // SUB.W D4,D0
    charge(10); if (!C()) goto loc_011438;                       // BCC.S loc_011438
    move_w(0xFF80, D0);                             charge(8);   // MOVE.W #-$80,D0
    // The skid: near-level ground and a new speed of $400 or more (the angle test leaves
    // the speed's high byte in D0 over a cleared low byte).
loc_011438:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    charge(10); if (!Z()) goto loc_011480;                       // BNE.S loc_011480
    cmp_w(0x0400, D0);                              charge(8);   // CMPI.W #$400,D0
    charge(8); if (cc_lt()) goto loc_011480;                     // BLT.S loc_011480
    tst_b(read8(A0 + OBJ_FLIP_FLAGS));              charge(12);  // TST.B $2D(A0)
    charge(8); if (N()) goto loc_011480;                         // BMI.S loc_011480
    move_w(0x0036, D0);                             charge(8);   // MOVE.W #$36,D0
    JSR(0x011460, func_001380, 20);                              // JSR ($001380).l
    move_b_m(0x0D, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$D,$20(A0)
    bclr_m(0, A0 + OBJ_STATUS);                     charge(20);  // BCLR #0,$2A(A0)
    cmp_b(0x0C, read8(A0 + OBJ_AIR_LEFT));          charge(16);  // CMPI.B #$C,$2C(A0)
    charge(8); if (C()) goto loc_011480;                         // BCS.S loc_011480
    move_b_m(6, A6 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #6,5(A6)
    move_b_m(0x15, A6 + OBJ_MAPPING_FRAME);         charge(16);  // MOVE.B #$15,$22(A6)
loc_011480:
    RTS();                                                       // RTS
}
uint32_t func_0113F6(uint32_t) { return move_left(0x0113F6); }
uint32_t func_0113FE(uint32_t) { return move_left(0x0113FE); }
uint32_t func_011412(uint32_t) { return move_left(0x011412); }
uint32_t func_011424(uint32_t) { return move_left(0x011424); }
uint32_t func_011430(uint32_t) { return move_left(0x011430); }
uint32_t func_011438(uint32_t) { return move_left(0x011438); }
uint32_t func_011480(uint32_t) { return move_left(0x011480); }

static uint32_t move_right(uint32_t entry) {
    switch (entry) {
    case 0x01149C: goto loc_01149C;
    case 0x0114AA: goto loc_0114AA;
    case 0x0114B6: goto loc_0114B6;
    case 0x0114B8: goto loc_0114B8;
    case 0x0114BE: goto loc_0114BE;
    case 0x011506: goto loc_011506;
    }
loc_011482:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(8); if (N()) goto loc_0114B6;                         // BMI.S loc_0114B6
    bclr_m(0, A0 + OBJ_STATUS);                     charge(20);  // BCLR #0,$2A(A0)
    charge(8); if (Z()) goto loc_01149C;                         // BEQ.S loc_01149C
    bclr_m(5, A0 + OBJ_STATUS);                     charge(20);  // BCLR #5,$2A(A0)
    move_b_m(1, A0 + OBJ_PREV_ANIM);                charge(16);  // MOVE.B #1,$21(A0)
loc_01149C:
    add_w(D5, D0);                                  charge(4);   // ADD.W D5,D0
    cmp_w(D6, D0);                                  charge(4);   // CMP.W D6,D0
    charge(8); if (cc_lt()) goto loc_0114AA;                     // BLT.S loc_0114AA
    sub_w(D5, D0);                                  charge(4);   // SUB.W D5,D0
    cmp_w(D6, D0);                                  charge(4);   // CMP.W D6,D0
    charge(10); if (cc_ge()) goto loc_0114AA;                    // BGE.S loc_0114AA
    move_w(D6, D0);                                 charge(4);   // MOVE.W D6,D0
loc_0114AA:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    RTS();                                                       // RTS
    // Braking while moving left: reaching or passing zero turns the speed to $80.
loc_0114B6:
    add_w(D4, D0);                                  charge(4);   // ADD.W D4,D0
loc_0114B8:
    charge(10); if (!C()) goto loc_0114BE;                       // BCC.S loc_0114BE
    move_w(0x0080, D0);                             charge(8);   // MOVE.W #$80,D0
    // The skid: near-level ground and a new speed of -$301 or below.
loc_0114BE:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    charge(10); if (!Z()) goto loc_011506;                       // BNE.S loc_011506
    cmp_w(0xFC00, D0);                              charge(8);   // CMPI.W #-$400,D0
    charge(10); if (cc_gt()) goto loc_011506;                    // BGT.S loc_011506
    tst_b(read8(A0 + OBJ_FLIP_FLAGS));              charge(12);  // TST.B $2D(A0)
    charge(8); if (N()) goto loc_011506;                         // BMI.S loc_011506
    move_w(0x0036, D0);                             charge(8);   // MOVE.W #$36,D0
    JSR(0x0114E6, func_001380, 20);                              // JSR ($001380).l
    move_b_m(0x0D, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$D,$20(A0)
    bset_m(0, A0 + OBJ_STATUS);                     charge(20);  // BSET #0,$2A(A0)
    cmp_b(0x0C, read8(A0 + OBJ_AIR_LEFT));          charge(16);  // CMPI.B #$C,$2C(A0)
    charge(8); if (C()) goto loc_011506;                         // BCS.S loc_011506
    move_b_m(6, A6 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #6,5(A6)
    move_b_m(0x15, A6 + OBJ_MAPPING_FRAME);         charge(16);  // MOVE.B #$15,$22(A6)
loc_011506:
    RTS();                                                       // RTS
}
uint32_t func_011482(uint32_t) { return move_right(0x011482); }
uint32_t func_01149C(uint32_t) { return move_right(0x01149C); }
uint32_t func_0114AA(uint32_t) { return move_right(0x0114AA); }
uint32_t func_0114B6(uint32_t) { return move_right(0x0114B6); }
uint32_t func_0114B8(uint32_t) { return move_right(0x0114B8); }
uint32_t func_0114BE(uint32_t) { return move_right(0x0114BE); }
uint32_t func_011506(uint32_t) { return move_right(0x011506); }
