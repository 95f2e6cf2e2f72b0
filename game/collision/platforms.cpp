// Top-only platforms: solid from above only. A player can jump up through one and lands on
// it while falling; a player standing on it is carried or released as on a full solid.
// No side push, bottom contact or crush, no contact bits in D6.
//
// Registers: A0 = the platform, D1 = half width (the player's x from x(object) - D1 to
// x(object) + D1 - 1), D3 = the top surface's height above the object's y (below it under
// reversed gravity), D4 = the object's x before this frame's move. D2 is scratch.
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "runtime/translated.h"

// Both players (player 2 always). Per player 0x01E2BC: a standing player is released in
// the air or off the range (0x01E2E0) or carried (0x01E2F4); any other player goes to the
// landing test.
static uint32_t platform(uint32_t entry) {
    switch (entry) {
    case 0x01E2BC: goto loc_01E2BC;
    case 0x01E2E0: goto loc_01E2E0;
    case 0x01E2F4: goto loc_01E2F4;
    }
loc_01E2A6:
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    moveq(3, D6);                                   charge(4);   // MOVEQ #3,D6
    movem_l_store_predec(0x001E, A7);               charge(40);  // MOVEM.L D1-D4,-(A7)
    BSR(0x01E2B2, func_01E2BC, 18);                              // BSR.S $01E2BC
    movem_l_load_postinc(0x001E, A7);               charge(44);  // MOVEM.L (A7)+,D1-D4
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    add_b(1, D6);                                   charge(4);   // ADDQ.B #1,D6
loc_01E2BC:
    btst_m(D6, A0 + OBJ_STATUS);                    charge(12);  // BTST D6,$2A(A0)
    charge(12); if (Z()) JMP(0x01E42E);                          // BEQ.W $01E42E
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    btst_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01E2E0;                       // BNE.S loc_01E2E0
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(8); if (N()) goto loc_01E2E0;                         // BMI.S loc_01E2E0
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (C()) goto loc_01E2F4;                         // BCS.S loc_01E2F4
loc_01E2E0:
    bclr_m(STATUS_ON_OBJECT, A1 + OBJ_STATUS);      charge(20);  // BCLR #3,$2A(A1)
    bset_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A1)
    bclr_m(D6, A0 + OBJ_STATUS);                    charge(16);  // BCLR D6,$2A(A0)
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
loc_01E2F4:
    move_w(D4, D2);                                 charge(4);   // MOVE.W D4,D2
    BSR(0x01E2FA, func_01E19C, 18);                              // BSR.W $01E19C
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
}
uint32_t func_01E2A6(uint32_t) { return platform(0x01E2A6); }
uint32_t func_01E2BC(uint32_t) { return platform(0x01E2BC); }
uint32_t func_01E2E0(uint32_t) { return platform(0x01E2E0); }
uint32_t func_01E2F4(uint32_t) { return platform(0x01E2F4); }

// One player, refusing to land a player that already stands on another object (it gets
// D4 = 0 and no landing test). Standing branch 0x01E3D6: release 0x01E3F2, carry 0x01E406.
static uint32_t platform_single(uint32_t entry) {
    switch (entry) {
    case 0x01E3D6: goto loc_01E3D6;
    case 0x01E3F2: goto loc_01E3F2;
    case 0x01E402: goto loc_01E402;
    case 0x01E406: goto loc_01E406;
    }
loc_01E3C4:
    btst_m(D6, A0 + OBJ_STATUS);                    charge(12);  // BTST D6,$2A(A0)
    charge(10); if (!Z()) goto loc_01E3D6;                       // BNE.S loc_01E3D6
    btst_m(STATUS_ON_OBJECT, A1 + OBJ_STATUS);      charge(16);  // BTST #3,$2A(A1)
    charge(12); if (Z()) JMP(0x01E42E);                          // BEQ.W $01E42E
    charge(10); goto loc_01E402;                                 // BRA.S loc_01E402
loc_01E3D6:
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    btst_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01E3F2;                       // BNE.S loc_01E3F2
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(8); if (N()) goto loc_01E3F2;                         // BMI.S loc_01E3F2
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (C()) goto loc_01E406;                         // BCS.S loc_01E406
loc_01E3F2:
    bclr_m(STATUS_ON_OBJECT, A1 + OBJ_STATUS);      charge(20);  // BCLR #3,$2A(A1)
    bset_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A1)
    bclr_m(D6, A0 + OBJ_STATUS);                    charge(16);  // BCLR D6,$2A(A0)
loc_01E402:
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
loc_01E406:
    move_w(D4, D2);                                 charge(4);   // MOVE.W D4,D2
    BSR(0x01E40C, func_01E19C, 18);                              // BSR.W $01E19C
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
}
uint32_t func_01E3C4(uint32_t) { return platform_single(0x01E3C4); }
uint32_t func_01E3D6(uint32_t) { return platform_single(0x01E3D6); }
uint32_t func_01E3F2(uint32_t) { return platform_single(0x01E3F2); }
uint32_t func_01E402(uint32_t) { return platform_single(0x01E402); }
uint32_t func_01E406(uint32_t) { return platform_single(0x01E406); }

// Landing on a platform top, only while the player does not rise. 0x01E410 takes the
// range from the caller (D1 = how far its left end lies left of x(object), D2 = its
// width); 0x01E42E is the platform's own range. 0x01E44C chooses the height test; the
// normal one (0x01E45A) lands a player whose bottom is from 3 pixels above to 12 below
// the surface, one pixel above it, and puts it on the platform (0x01E490).
static uint32_t platform_landing(uint32_t entry) {
    switch (entry) {
    case 0x01E42E: goto loc_01E42E;
    case 0x01E44C: goto loc_01E44C;
    case 0x01E45A: goto loc_01E45A;
    }
loc_01E410:
    tst_w(read16(A1 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A1)
    charge(12); if (N()) JMP(0x01E4D4);                          // BMI.W $01E4D4
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(12); if (N()) JMP(0x01E4D4);                          // BMI.W $01E4D4
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(10); if (!C()) JMP(0x01E4D4);                         // BCC.W $01E4D4
    charge(10); goto loc_01E44C;                                 // BRA.S loc_01E44C
loc_01E42E:
    tst_w(read16(A1 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A1)
    charge(12); if (N()) JMP(0x01E4D4);                          // BMI.W $01E4D4
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(12); if (N()) JMP(0x01E4D4);                          // BMI.W $01E4D4
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(10); if (!C()) JMP(0x01E4D4);                         // BCC.W $01E4D4
loc_01E44C:
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(10); if (!Z()) JMP(0x01E4D6);                         // BNE.W $01E4D6
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    sub_w(D3, D0);                                  charge(4);   // SUB.W D3,D0
loc_01E45A:
    move_w(read16(A1 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A1),D2
    move_b(read8(A1 + OBJ_Y_RADIUS), D1);           charge(12);  // MOVE.B $1E(A1),D1
    ext_w(D1);                                      charge(4);   // EXT.W D1
    add_w(D2, D1);                                  charge(4);   // ADD.W D2,D1
    add_w(4, D1);                                   charge(4);   // ADDQ.W #4,D1
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    charge(10); if (!N()) JMP(0x01E4D4);                         // BPL.W $01E4D4
    cmp_w(0xFFF0, D0);                              charge(8);   // CMPI.W #-16,D0
    charge(12); if (C()) JMP(0x01E4D4);                          // BCS.W $01E4D4
    tst_b(read8(A1 + OBJ_OBJECT_CONTROL));          charge(12);  // TST.B $2E(A1)
    charge(12); if (N()) JMP(0x01E4D4);                          // BMI.W $01E4D4
    cmp_b(PLAYER_ROUTINE_DEATH, read8(A1 + OBJ_ROUTINE));  charge(16);  // CMPI.B #6,5(A1)
    charge(10); if (!C()) JMP(0x01E4D4);                         // BCC.W $01E4D4
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    add_w(3, D2);                                   charge(4);   // ADDQ.W #3,D2
    move_w_m(D2, A1 + OBJ_Y);                       charge(12);  // MOVE.W D2,$14(A1)
    FALL_THROUGH(0x01E490);
}
uint32_t func_01E410(uint32_t) { return platform_landing(0x01E410); }
uint32_t func_01E42E(uint32_t) { return platform_landing(0x01E42E); }
uint32_t func_01E44C(uint32_t) { return platform_landing(0x01E44C); }
uint32_t func_01E45A(uint32_t) { return platform_landing(0x01E45A); }

// Height test under reversed gravity: the surface lies D3 below the object's y and the
// player's feet are its upper end (y - y_radius); it lands from 12 pixels above the
// surface to 3 below it, placed exactly on it.
uint32_t func_01E4D6(uint32_t) {
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    add_w(D3, D0);                                  charge(4);   // ADD.W D3,D0
    move_w(read16(A1 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A1),D2
    move_b(read8(A1 + OBJ_Y_RADIUS), D1);           charge(12);  // MOVE.B $1E(A1),D1
    ext_w(D1);                                      charge(4);   // EXT.W D1
    sub_w(D2, D1);                                  charge(4);   // SUB.W D2,D1
    add_w(4, D1);                                   charge(4);   // ADDQ.W #4,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    charge(10); if (!N()) JMP(0x01E4D4);                         // BPL.S $01E4D4
    cmp_w(0xFFF0, D0);                              charge(8);   // CMPI.W #-16,D0
    charge(8); if (C()) JMP(0x01E4D4);                           // BCS.S $01E4D4
    tst_b(read8(A1 + OBJ_OBJECT_CONTROL));          charge(12);  // TST.B $2E(A1)
    charge(8); if (N()) JMP(0x01E4D4);                           // BMI.S $01E4D4
    cmp_b(PLAYER_ROUTINE_DEATH, read8(A1 + OBJ_ROUTINE));  charge(16);  // CMPI.B #6,5(A1)
    charge(10); if (!C()) JMP(0x01E4D4);                         // BCC.S $01E4D4
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    sub_w(4, D2);                                   charge(4);   // SUBQ.W #4,D2
    move_w_m(D2, A1 + OBJ_Y);                       charge(12);  // MOVE.W D2,$14(A1)
    charge(10); JMP(0x01E490);                                   // BRA.S $01E490
}
