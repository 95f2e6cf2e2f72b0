// The hurt state (routine 4): a player thrown back by a hit flies under its own gravity,
// out of control, until it lands; landing gives control back with 120 frames of flash
// time, falling out of the level kills it. The edit-mode key works here as in the death and
// drowned states.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Routine 4 of the player A0: the edit-mode key (edit mode enabled and B newly pressed:
// edit mode on, player 1's pad unlocked, nothing else this frame), then the throw: move,
// gravity 0x30 (0x10 under water), the vertical wrap, the recovery, the bounds, the
// partner history, animation and art, and the display.
static uint32_t hurt_state(uint32_t entry) {
    switch (entry) {
    case 0x0122D8: goto loc_0122D8;
    case 0x0122F2: goto loc_0122F2;
    case 0x012302: goto loc_012302;
    }
loc_0122BE:
    tst_w(read16(EDIT_MODE_ENABLE));                charge(12);  // TST.W ($FFDA).w
    charge(8); if (Z()) goto loc_0122D8;                         // BEQ.S loc_0122D8
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(8); if (Z()) goto loc_0122D8;                         // BEQ.S loc_0122D8
    move_w_m(1, EDIT_MODE);                         charge(16);  // MOVE.W #1,($FE08).w
    clr_b_m(CONTROL_LOCK_P1);                       charge(16);  // CLR.B ($F7CA).w
    RTS();                                                       // RTS
loc_0122D8:
    JSR(0x0122DE, func_01AB94, 20);                              // JSR ($01AB94).l
    add_w_m(0x0030, A0 + OBJ_YVEL);                 charge(20);  // ADDI.W #$30,$1A(A0)
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_0122F2;                         // BEQ.S loc_0122F2
    sub_w_m(0x0020, A0 + OBJ_YVEL);                 charge(20);  // SUBI.W #$20,$1A(A0)
loc_0122F2:
    cmp_w(0xFF00, read16(CAMERA_MIN_Y));            charge(16);  // CMPI.W #-$100,($EE18).w
    charge(10); if (!Z()) goto loc_012302;                       // BNE.S loc_012302
    move_w(read16(PLANE_A_Y_MASK), D0);             charge(12);  // MOVE.W ($EEAA).w,D0
    and_w_m(D0, A0 + OBJ_Y);                        charge(16);  // AND.W D0,$14(A0)
loc_012302:
    BSR(0x012306, func_012318, 18);                              // BSR.W $012318
    BSR(0x01230A, func_0116DE, 18);                              // BSR.W $0116DE
    BSR(0x01230E, func_010D66, 18);                              // BSR.W $010D66
    BSR(0x012312, func_0125E0, 18);                              // BSR.W $0125E0
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_0122BE(uint32_t) { return hurt_state(0x0122BE); }
uint32_t func_0122D8(uint32_t) { return hurt_state(0x0122D8); }
uint32_t func_0122F2(uint32_t) { return hurt_state(0x0122F2); }
uint32_t func_012302(uint32_t) { return hurt_state(0x012302); }

// The recovery: unless falling deaths are off, below the kill line (0xE0 under the bottom
// bound, or at the top bound under reversed gravity) the player dies at once; else the
// airborne terrain collision, and on landing control comes back: velocities, anim, the
// object control and the charged spin cleared, priority 0x100, 120 frames of flash time.
static uint32_t hurt_recovery(uint32_t entry) {
    switch (entry) {
    case 0x012336: goto loc_012336;
    case 0x012344: goto loc_012344;
    case 0x012388: goto loc_012388;
    case 0x01238A: goto loc_01238A;
    }
loc_012318:
    tst_b(read8(FALL_DEATH_OFF));                   charge(12);  // TST.B ($F665).w
    charge(10); if (!Z()) goto loc_012344;                       // BNE.S loc_012344
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(10); if (!Z()) goto loc_012336;                       // BNE.S loc_012336
    move_w(read16(CAMERA_MAX_Y), D0);               charge(12);  // MOVE.W ($EE1A).w,D0
    add_w(0x00E0, D0);                              charge(8);   // ADDI.W #$E0,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(10); if (cc_ge()) goto loc_012344;                    // BGE.S loc_012344
    charge(10); goto loc_01238A;                                 // BRA.W loc_01238A
loc_012336:
    move_w(read16(CAMERA_MIN_Y), D0);               charge(12);  // MOVE.W ($EE18).w,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(8); if (cc_lt()) goto loc_012344;                     // BLT.S loc_012344
    charge(10); goto loc_01238A;                                 // BRA.W loc_01238A
loc_012344:
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    JSR(0x01234E, func_011EEC, 20);                              // JSR ($011EEC).l
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
    btst_m(STATUS_IN_AIR, A0 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A0)
    charge(10); if (!Z()) goto loc_012388;                       // BNE.S loc_012388
    clr_w_m(A0 + OBJ_YVEL);                         charge(16);  // CLR.W $1A(A0)
    clr_w_m(A0 + OBJ_XVEL);                         charge(16);  // CLR.W $18(A0)
    clr_w_m(A0 + OBJ_GROUND_VEL);                   charge(16);  // CLR.W $1C(A0)
    move_b_m(0, A0 + OBJ_OBJECT_CONTROL);           charge(16);  // MOVE.B #0,$2E(A0)
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    move_w_m(0x0100, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$100,8(A0)
    move_b_m(PLAYER_ROUTINE_CONTROL, A0 + OBJ_ROUTINE);  charge(16);  // MOVE.B #2,5(A0)
    move_b_m(0x78, A0 + OBJ_FLASH_TIMER);           charge(16);  // MOVE.B #$78,$34(A0)
    clr_b_m(A0 + OBJ_SPIN_CHARGE_FLAG);             charge(16);  // CLR.B $3D(A0)
loc_012388:
    RTS();                                                       // RTS
loc_01238A:
    charge(12); JMP(0x010366);                                   // JMP ($010366).l
}
uint32_t func_012318(uint32_t) { return hurt_recovery(0x012318); }
uint32_t func_012336(uint32_t) { return hurt_recovery(0x012336); }
uint32_t func_012344(uint32_t) { return hurt_recovery(0x012344); }
uint32_t func_012388(uint32_t) { return hurt_recovery(0x012388); }
uint32_t func_01238A(uint32_t) { return hurt_recovery(0x01238A); }
