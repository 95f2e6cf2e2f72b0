// Air control: steering and drag in the air, the second step of every airborne mode.
#include "game/players/ram.h"
#include "runtime/translated.h"

// Air control (A0 = the player, A4 = its speed block, A5 = its vertical camera offset).
// Left and right change xvel by twice the ground acceleration up to the top speed (a
// speed already beyond it stands) and turn the player, except after a jump out of a roll;
// the camera offset eases back to its rest line 0x60 by 2 a frame; and near the top of a
// rising arc (yvel from -0x400 to -1) a thirty-second of xvel is taken away each frame,
// never carrying it past zero.
static uint32_t air_control(uint32_t entry) {
    switch (entry) {
    case 0x011682: goto loc_011682;
    case 0x01169E: goto loc_01169E;
    case 0x0116A2: goto loc_0116A2;
    case 0x0116AC: goto loc_0116AC;
    case 0x0116AE: goto loc_0116AE;
    case 0x0116CA: goto loc_0116CA;
    case 0x0116D0: goto loc_0116D0;
    case 0x0116D8: goto loc_0116D8;
    case 0x0116DC: goto loc_0116DC;
    }
loc_01164E:
    move_w(read16(A4), D6);                         charge(8);   // MOVE.W (A4),D6
    move_w(read16(A4 + 2), D5);                     charge(12);  // MOVE.W 2(A4),D5
    asl_w(1, D5);                                   charge(8);   // ASL.W #1,D5
    btst_m(STATUS_ROLL_JUMP, A0 + OBJ_STATUS);      charge(16);  // BTST #4,$2A(A0)
    charge(10); if (!Z()) goto loc_0116A2;                       // BNE.S loc_0116A2
    move_w(read16(A0 + OBJ_XVEL), D0);              charge(12);  // MOVE.W $18(A0),D0
    btst_m(2, CTRL_P1_HELD);                        charge(16);  // BTST #2,($F602).w
    charge(8); if (Z()) goto loc_011682;                         // BEQ.S loc_011682
    bset_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BSET #0,$2A(A0)
    sub_w(D5, D0);                                  charge(4);   // SUB.W D5,D0
    move_w(D6, D1);                                 charge(4);   // MOVE.W D6,D1
    neg_w(D1);                                      charge(4);   // NEG.W D1
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(10); if (cc_gt()) goto loc_011682;                    // BGT.S loc_011682
    add_w(D5, D0);                                  charge(4);   // ADD.W D5,D0
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(8); if (cc_le()) goto loc_011682;                     // BLE.S loc_011682
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
loc_011682:
    btst_m(3, CTRL_P1_HELD);                        charge(16);  // BTST #3,($F602).w
    charge(8); if (Z()) goto loc_01169E;                         // BEQ.S loc_01169E
    bclr_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BCLR #0,$2A(A0)
    add_w(D5, D0);                                  charge(4);   // ADD.W D5,D0
    cmp_w(D6, D0);                                  charge(4);   // CMP.W D6,D0
    charge(8); if (cc_lt()) goto loc_01169E;                     // BLT.S loc_01169E
    sub_w(D5, D0);                                  charge(4);   // SUB.W D5,D0
    cmp_w(D6, D0);                                  charge(4);   // CMP.W D6,D0
    charge(10); if (cc_ge()) goto loc_01169E;                    // BGE.S loc_01169E
    move_w(D6, D0);                                 charge(4);   // MOVE.W D6,D0
loc_01169E:
    move_w_m(D0, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D0,$18(A0)
loc_0116A2:
    cmp_w(0x0060, read16(A5));                      charge(12);  // CMPI.W #$60,(A5)
    charge(8); if (Z()) goto loc_0116AE;                         // BEQ.S loc_0116AE
    charge(10); if (cc_cc()) goto loc_0116AC;                    // BCC.S loc_0116AC
    add_w_m(4, A5);                                 charge(12);  // ADDQ.W #4,(A5)
loc_0116AC:
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
loc_0116AE:
    cmp_w(0xFC00, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #-$400,$1A(A0)
    charge(8); if (cc_cs()) goto loc_0116DC;                     // BCS.S loc_0116DC
    move_w(read16(A0 + OBJ_XVEL), D0);              charge(12);  // MOVE.W $18(A0),D0
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    asr_w(5, D1);                                   charge(16);  // ASR.W #5,D1
    charge(8); if (Z()) goto loc_0116DC;                         // BEQ.S loc_0116DC
    charge(8); if (N()) goto loc_0116D0;                         // BMI.S loc_0116D0
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    charge(10); if (cc_cc()) goto loc_0116CA;                    // BCC.S loc_0116CA
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
loc_0116CA:
    move_w_m(D0, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D0,$18(A0)
    RTS();                                                       // RTS
loc_0116D0:
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    charge(8); if (cc_cs()) goto loc_0116D8;                     // BCS.S loc_0116D8
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
loc_0116D8:
    move_w_m(D0, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D0,$18(A0)
loc_0116DC:
    RTS();                                                       // RTS
}
uint32_t func_01164E(uint32_t) { return air_control(0x01164E); }
uint32_t func_011682(uint32_t) { return air_control(0x011682); }
uint32_t func_01169E(uint32_t) { return air_control(0x01169E); }
uint32_t func_0116A2(uint32_t) { return air_control(0x0116A2); }
uint32_t func_0116AC(uint32_t) { return air_control(0x0116AC); }
uint32_t func_0116AE(uint32_t) { return air_control(0x0116AE); }
uint32_t func_0116CA(uint32_t) { return air_control(0x0116CA); }
uint32_t func_0116D0(uint32_t) { return air_control(0x0116D0); }
uint32_t func_0116D8(uint32_t) { return air_control(0x0116D8); }
uint32_t func_0116DC(uint32_t) { return air_control(0x0116DC); }
