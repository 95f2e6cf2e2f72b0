// Zone 9 act 1 moving-background object: while the background moves with the level it
// bobs the scenery up and down (0.75 pixel a frame at the rest line, slowing by 1/256
// each frame, mirrored below the line) and is the scenery's solid top, an invisible
// platform 1280 pixels wide that hurts a player standing on it. It leaves when the
// moving mode ends.
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE9_ACT1_MOVING = EVENT_SCRATCH_F;   // word: moving background on
static constexpr uint32_t BOB_OFFSET = 0x2E;                     // long, 16.16
static constexpr uint32_t BOB_SPEED = 0x32;                      // long, 16.16
static constexpr uint32_t BOB_SPEED_LOW = 0x34;
static constexpr uint32_t BOB_PHASE = 0x36;                      // byte: 0 above the rest line, 0xFF below

// Set-up: the fixed x, the starting speed, the bob offset at 0.
uint32_t func_056EA0(uint32_t) {
    move_l_m(0x056EC2, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$056EC2,(A0)
    move_b_m(0x80, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$80,6(A0)
    move_w_m(0x1E80, A0 + OBJ_X);                   charge(16);  // MOVE.W #$1E80,$10(A0)
    bset_m(7, A0 + OBJ_STATUS);                     charge(20);  // BSET #7,$2A(A0)
    move_w_m(0xC000, A0 + BOB_SPEED_LOW);           charge(16);  // MOVE.W #$C000,$34(A0)
    clr_w_m(PLANE_POS_D);                           charge(16);  // CLR.W ($EE9C).w
    FALL_THROUGH(0x056EC2);
}

// Every frame: deleted once the mode has ended; else the bob step, the position, the
// platform, and the hurt of a player standing on it (player 1 spared by bit 4 of its
// secondary status).
static uint32_t moving_bg_object(uint32_t entry) {
    switch (entry) {
    case 0x056ECE: goto loc_056ECE;
    case 0x056EF6: goto loc_056EF6;
    case 0x056EFC: goto loc_056EFC;
    case 0x056F0A: goto loc_056F0A;
    case 0x056F0C: goto loc_056F0C;
    case 0x056F54: goto loc_056F54;
    case 0x056F66: goto loc_056F66;
    }
loc_056EC2:
    tst_w(read16(ZONE9_ACT1_MOVING));               charge(12);  // TST.W ($EED2).w
    charge(10); if (!Z()) goto loc_056ECE;                       // BNE.S loc_056ECE
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_056ECE:
    move_l(read32(A0 + BOB_OFFSET), D0);            charge(16);  // MOVE.L $2E(A0),D0
    move_l(read32(A0 + BOB_SPEED), D1);             charge(16);  // MOVE.L $32(A0),D1
    move_l(0xFFFFFF00, D2);                         charge(12);  // MOVE.L #-$100,D2
    tst_b(read8(A0 + BOB_PHASE));                   charge(12);  // TST.B $36(A0)
    charge(8); if (Z()) goto loc_056EF6;                         // BEQ.S loc_056EF6
    neg_l(D2);                                      charge(6);   // NEG.L D2
    add_l(D1, D0);                                  charge(8);   // ADD.L D1,D0
    charge(8); if (N()) goto loc_056F0A;                         // BMI.S loc_056F0A
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_l(0x0000C000, D1);                         charge(12);  // MOVE.L #$C000,D1
    clr_b_m(A0 + BOB_PHASE);                        charge(16);  // CLR.B $36(A0)
    charge(10); goto loc_056F0C;                                 // BRA.S loc_056F0C
loc_056EF6:
    add_l(D1, D0);                                  charge(8);   // ADD.L D1,D0
    tst_l(D0);                                      charge(4);   // TST.L D0
    charge(10); if (cc_gt()) goto loc_056F0A;                    // BGT.S loc_056F0A
loc_056EFC:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_l(0xFFFF4000, D1);                         charge(12);  // MOVE.L #-$C000,D1
    scc_m(true, A0 + BOB_PHASE);                    charge(16);  // ST $36(A0)
    charge(10); goto loc_056F0C;                                 // BRA.S loc_056F0C
loc_056F0A:
    add_l(D2, D1);                                  charge(8);   // ADD.L D2,D1
loc_056F0C:
    move_l_m(D1, A0 + BOB_SPEED);                   charge(16);  // MOVE.L D1,$32(A0)
    move_l_m(D0, A0 + BOB_OFFSET);                  charge(16);  // MOVE.L D0,$2E(A0)
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_w_m(D0, PLANE_POS_D);                      charge(12);  // MOVE.W D0,($EE9C).w
    move_w(0x0988, D1);                             charge(8);   // MOVE.W #$988,D1
    sub_w(D0, D1);                                  charge(4);   // SUB.W D0,D1
    move_w_m(D1, A0 + OBJ_Y);                       charge(12);  // MOVE.W D1,$14(A0)
    move_w(0x0280, D1);                             charge(8);   // MOVE.W #$280,D1
    move_w(0x0080, D2);                             charge(8);   // MOVE.W #$80,D2
    move_w(0x006C, D3);                             charge(8);   // MOVE.W #$6C,D3
    move_w(read16(A0 + OBJ_X), D4);                 charge(12);  // MOVE.W $10(A0),D4
    JSR(0x056F3A, func_01E2A6, 20);                              // JSR ($01E2A6).l
    btst_m(3, A0 + OBJ_STATUS);                     charge(16);  // BTST #3,$2A(A0)
    charge(8); if (Z()) goto loc_056F54;                         // BEQ.S loc_056F54
    btst_m(4, PLAYER_1 + OBJ_STATUS_SECONDARY);     charge(16);  // BTST #4,($B02B).w
    charge(10); if (!Z()) goto loc_056F54;                       // BNE.S loc_056F54
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    JSR_ADDR(0x056F54, 0x024280, 20);                            // JSR ($024280).l
loc_056F54:
    btst_m(4, A0 + OBJ_STATUS);                     charge(16);  // BTST #4,$2A(A0)
    charge(8); if (Z()) goto loc_056F66;                         // BEQ.S loc_056F66
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    JSR_ADDR(0x056F66, 0x024280, 20);                            // JSR ($024280).l
loc_056F66:
    RTS();                                                       // RTS
}
uint32_t func_056EC2(uint32_t) { return moving_bg_object(0x056EC2); }
uint32_t func_056ECE(uint32_t) { return moving_bg_object(0x056ECE); }
uint32_t func_056EF6(uint32_t) { return moving_bg_object(0x056EF6); }
uint32_t func_056EFC(uint32_t) { return moving_bg_object(0x056EFC); }
uint32_t func_056F0A(uint32_t) { return moving_bg_object(0x056F0A); }
uint32_t func_056F0C(uint32_t) { return moving_bg_object(0x056F0C); }
uint32_t func_056F54(uint32_t) { return moving_bg_object(0x056F54); }
uint32_t func_056F66(uint32_t) { return moving_bg_object(0x056F66); }
