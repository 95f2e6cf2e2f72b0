// Character 2's steering in the air: run every frame by the air modes after the jump-height
// control, and by the fall after a glide. Left and right change xvel by twice the ground
// acceleration up to the top speed; a speed already beyond it stands, and nothing slows a
// character that holds no direction. After a jump out of a roll the pad does nothing (nor
// turns the character). The camera offset eases back to its rest line $60 by 2 a frame (an
// odd offset swings around it), and near the top of a rise (yvel -$400 to -1) a
// thirty-second of xvel is taken away each frame; the arithmetic shift leaves a small
// rightward speed alone and lets a small leftward one run down to zero.
#include "game/character2/ram.h"
#include "runtime/translated.h"

static uint32_t air_steering(uint32_t entry) {
    switch (entry) {
    case 0x0176B4: goto loc_0176B4;
    case 0x0176D0: goto loc_0176D0;
    case 0x0176D4: goto loc_0176D4;
    case 0x0176DE: goto loc_0176DE;
    case 0x0176E0: goto loc_0176E0;
    case 0x0176FC: goto loc_0176FC;
    case 0x017702: goto loc_017702;
    case 0x01770A: goto loc_01770A;
    case 0x01770E: goto loc_01770E;
    }
loc_017680:
    move_w(read16(A4), D6);                         charge(8);   // MOVE.W (A4),D6
    move_w(read16(A4 + 2), D5);                     charge(12);  // MOVE.W 2(A4),D5
    asl_w(1, D5);                                   charge(8);   // ASL.W #1,D5
    btst_m(STATUS_ROLL_JUMP, A0 + OBJ_STATUS);      charge(16);  // BTST #4,$2A(A0)
    charge(10); if (!Z()) goto loc_0176D4;                       // BNE.S loc_0176D4
    move_w(read16(A0 + OBJ_XVEL), D0);              charge(12);  // MOVE.W $18(A0),D0
    btst_m(2, CTRL_P1_HELD);                        charge(16);  // BTST #2,($F602).w
    charge(8); if (Z()) goto loc_0176B4;                         // BEQ.S loc_0176B4
    bset_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BSET #0,$2A(A0)
    sub_w(D5, D0);                                  charge(4);   // SUB.W D5,D0
    move_w(D6, D1);                                 charge(4);   // MOVE.W D6,D1
    neg_w(D1);                                      charge(4);   // NEG.W D1
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(10); if (cc_gt()) goto loc_0176B4;                    // BGT.S loc_0176B4
    add_w(D5, D0);                                  charge(4);   // ADD.W D5,D0
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(8); if (cc_le()) goto loc_0176B4;                     // BLE.S loc_0176B4
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
loc_0176B4:
    btst_m(3, CTRL_P1_HELD);                        charge(16);  // BTST #3,($F602).w
    charge(8); if (Z()) goto loc_0176D0;                         // BEQ.S loc_0176D0
    bclr_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BCLR #0,$2A(A0)
    add_w(D5, D0);                                  charge(4);   // ADD.W D5,D0
    cmp_w(D6, D0);                                  charge(4);   // CMP.W D6,D0
    charge(8); if (cc_lt()) goto loc_0176D0;                     // BLT.S loc_0176D0
    sub_w(D5, D0);                                  charge(4);   // SUB.W D5,D0
    cmp_w(D6, D0);                                  charge(4);   // CMP.W D6,D0
    charge(10); if (cc_ge()) goto loc_0176D0;                    // BGE.S loc_0176D0
    move_w(D6, D0);                                 charge(4);   // MOVE.W D6,D0
loc_0176D0:
    move_w_m(D0, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D0,$18(A0)
loc_0176D4:
    cmp_w(0x0060, read16(A5));                      charge(12);  // CMPI.W #$60,(A5)
    charge(8); if (Z()) goto loc_0176E0;                         // BEQ.S loc_0176E0
    charge(10); if (cc_cc()) goto loc_0176DE;                    // BCC.S loc_0176DE
    add_w_m(4, A5);                                 charge(12);  // ADDQ.W #4,(A5)
loc_0176DE:
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
loc_0176E0:
    cmp_w(0xFC00, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #-$400,$1A(A0)
    charge(8); if (cc_cs()) goto loc_01770E;                     // BCS.S loc_01770E
    move_w(read16(A0 + OBJ_XVEL), D0);              charge(12);  // MOVE.W $18(A0),D0
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    asr_w(5, D1);                                   charge(16);  // ASR.W #5,D1
    charge(8); if (Z()) goto loc_01770E;                         // BEQ.S loc_01770E
    charge(8); if (N()) goto loc_017702;                         // BMI.S loc_017702
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    charge(10); if (cc_cc()) goto loc_0176FC;                    // BCC.S loc_0176FC
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
loc_0176FC:
    move_w_m(D0, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D0,$18(A0)
    RTS();                                                       // RTS
loc_017702:
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    charge(8); if (cc_cs()) goto loc_01770A;                     // BCS.S loc_01770A
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
loc_01770A:
    move_w_m(D0, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D0,$18(A0)
loc_01770E:
    RTS();                                                       // RTS
}
uint32_t func_017680(uint32_t) { return air_steering(0x017680); }
uint32_t func_0176B4(uint32_t) { return air_steering(0x0176B4); }
uint32_t func_0176D0(uint32_t) { return air_steering(0x0176D0); }
uint32_t func_0176D4(uint32_t) { return air_steering(0x0176D4); }
uint32_t func_0176DE(uint32_t) { return air_steering(0x0176DE); }
uint32_t func_0176E0(uint32_t) { return air_steering(0x0176E0); }
uint32_t func_0176FC(uint32_t) { return air_steering(0x0176FC); }
uint32_t func_017702(uint32_t) { return air_steering(0x017702); }
uint32_t func_01770A(uint32_t) { return air_steering(0x01770A); }
uint32_t func_01770E(uint32_t) { return air_steering(0x01770E); }
