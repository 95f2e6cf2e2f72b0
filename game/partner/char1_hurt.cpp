// Character 1's states out of control: thrown back by a hit (routine 4), dying (6), waiting
// for the level to restart (8), waiting for the second camera (0x0A) and drowned (0x0C).
// Hurt, dying and drowned let go of a lead character that character 1 was carrying; played
// alone, the edit-mode key works in the hurt and death states. None of them runs touch
// response, power-up timers, the water check or the partner logic.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/partner/ram.h"
#include "game/players/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Routine 4, hurt: the edit-mode key (played alone, edit mode enabled and B newly pressed:
// edit mode on, player 1's pad unlocked, nothing else this frame), the carried lead let go,
// then the throw: move, gravity 0x30 (0x10 under water), the vertical wrap, the fall-out
// test and recovery, the bounds, the history, animation and art, and the display.
static uint32_t char1_hurt_state(uint32_t entry) {
    switch (entry) {
    case 0x0156BE: goto loc_0156BE;
    case 0x0156D6: goto loc_0156D6;
    case 0x0156F0: goto loc_0156F0;
    case 0x015700: goto loc_015700;
    }
loc_01569C:
    cmp_w(0x0002, read16(PLAYER_MODE));             charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!Z()) goto loc_0156BE;                       // BNE.S loc_0156BE
    tst_w(read16(EDIT_MODE_ENABLE));                charge(12);  // TST.W ($FFDA).w
    charge(8); if (Z()) goto loc_0156BE;                         // BEQ.S loc_0156BE
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(8); if (Z()) goto loc_0156BE;                         // BEQ.S loc_0156BE
    move_w_m(1, EDIT_MODE);                         charge(16);  // MOVE.W #1,($FE08).w
    clr_b_m(CONTROL_LOCK_P1);                       charge(16);  // CLR.B ($F7CA).w
    RTS();                                                       // RTS
loc_0156BE:
    tst_b(read8(PARTNER_CARRY_FLAG));               charge(12);  // TST.B ($F73E).w
    charge(8); if (Z()) goto loc_0156D6;                         // BEQ.S loc_0156D6
    move_b_m(0, PLAYER_1 + OBJ_OBJECT_CONTROL);     charge(16);  // MOVE.B #0,($B02E).w
    bset_m(1, PLAYER_1 + OBJ_STATUS);               charge(20);  // BSET #1,($B02A).w
    move_w_m(0, PARTNER_CARRY_FLAG);                charge(16);  // MOVE.W #0,($F73E).w
loc_0156D6:
    JSR(0x0156DC, func_01AB94, 20);                              // JSR ($01AB94).l
    add_w_m(0x0030, A0 + OBJ_YVEL);                 charge(20);  // ADDI.W #$30,$1A(A0)
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_0156F0;                         // BEQ.S loc_0156F0
    sub_w_m(0x0020, A0 + OBJ_YVEL);                 charge(20);  // SUBI.W #$20,$1A(A0)
loc_0156F0:
    cmp_w(0xFF00, read16(CAMERA_MIN_Y));            charge(16);  // CMPI.W #-$100,($EE18).w
    charge(10); if (!Z()) goto loc_015700;                       // BNE.S loc_015700
    move_w(read16(PLANE_A_Y_MASK), D0);             charge(12);  // MOVE.W ($EEAA).w,D0
    and_w_m(D0, A0 + OBJ_Y);                        charge(16);  // AND.W D0,$14(A0)
loc_015700:
    BSR(0x015704, func_015716, 18);                              // BSR.W $015716
    BSR(0x015708, func_014F08, 18);                              // BSR.W $014F08
    BSR(0x01570C, func_010D66, 18);                              // BSR.W $010D66
    BSR(0x015710, func_015842, 18);                              // BSR.W $015842
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_01569C(uint32_t) { return char1_hurt_state(0x01569C); }
uint32_t func_0156BE(uint32_t) { return char1_hurt_state(0x0156BE); }
uint32_t func_0156D6(uint32_t) { return char1_hurt_state(0x0156D6); }
uint32_t func_0156F0(uint32_t) { return char1_hurt_state(0x0156F0); }
uint32_t func_015700(uint32_t) { return char1_hurt_state(0x015700); }

// The fall-out test and recovery of the hurt state: unless falling deaths are off, below
// the kill line (0xE0 under the bottom bound, or at the top bound and above under reversed
// gravity) the character is killed, the kill routine returning to the hurt state's body;
// else the air terrain response (A4 to A6 kept), and on landing control comes back:
// velocities, anim and object control cleared, priority 0x100, 120 frames of flash time,
// the charged roll's flag cleared.
static uint32_t char1_hurt_recovery(uint32_t entry) {
    switch (entry) {
    case 0x015734: goto loc_015734;
    case 0x015742: goto loc_015742;
    case 0x015786: goto loc_015786;
    case 0x015788: goto loc_015788;
    }
loc_015716:
    tst_b(read8(FALL_DEATH_OFF));                   charge(12);  // TST.B ($F665).w
    charge(10); if (!Z()) goto loc_015742;                       // BNE.S loc_015742
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(10); if (!Z()) goto loc_015734;                       // BNE.S loc_015734
    move_w(read16(CAMERA_MAX_Y), D0);               charge(12);  // MOVE.W ($EE1A).w,D0
    add_w(0x00E0, D0);                              charge(8);   // ADDI.W #$E0,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(10); if (cc_ge()) goto loc_015742;                    // BGE.S loc_015742
    charge(10); goto loc_015788;                                 // BRA.W loc_015788
loc_015734:
    move_w(read16(CAMERA_MIN_Y), D0);               charge(12);  // MOVE.W ($EE18).w,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(8); if (cc_lt()) goto loc_015742;                     // BLT.S loc_015742
    charge(10); goto loc_015788;                                 // BRA.W loc_015788
loc_015742:
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    JSR(0x01574C, func_0153C2, 20);                              // JSR ($0153C2).l
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
    btst_m(STATUS_IN_AIR, A0 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A0)
    charge(10); if (!Z()) goto loc_015786;                       // BNE.S loc_015786
    clr_w_m(A0 + OBJ_YVEL);                         charge(16);  // CLR.W $1A(A0)
    clr_w_m(A0 + OBJ_XVEL);                         charge(16);  // CLR.W $18(A0)
    clr_w_m(A0 + OBJ_GROUND_VEL);                   charge(16);  // CLR.W $1C(A0)
    move_b_m(0, A0 + OBJ_OBJECT_CONTROL);           charge(16);  // MOVE.B #0,$2E(A0)
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    move_w_m(0x0100, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$100,8(A0)
    move_b_m(PLAYER_ROUTINE_CONTROL, A0 + OBJ_ROUTINE);  charge(16);  // MOVE.B #2,5(A0)
    move_b_m(0x78, A0 + OBJ_FLASH_TIMER);           charge(16);  // MOVE.B #$78,$34(A0)
    clr_b_m(A0 + OBJ_SPIN_CHARGE_FLAG);             charge(16);  // CLR.B $3D(A0)
loc_015786:
    RTS();                                                       // RTS
loc_015788:
    charge(12); JMP(0x010366);                                   // JMP ($010366).l
}
uint32_t func_015716(uint32_t) { return char1_hurt_recovery(0x015716); }
uint32_t func_015734(uint32_t) { return char1_hurt_recovery(0x015734); }
uint32_t func_015742(uint32_t) { return char1_hurt_recovery(0x015742); }
uint32_t func_015786(uint32_t) { return char1_hurt_recovery(0x015786); }
uint32_t func_015788(uint32_t) { return char1_hurt_recovery(0x015788); }

// Routine 6, death: the edit-mode key, the carried lead let go, then the off-screen step
// shared by the characters (it parks a dead partner, or takes a life from a character
// played alone, once the body has left the view), the fall with gravity 0x38, the history,
// animation and art, and the display.
static uint32_t char1_death_state(uint32_t entry) {
    switch (entry) {
    case 0x0157B0: goto loc_0157B0;
    case 0x0157C8: goto loc_0157C8;
    }
loc_01578E:
    cmp_w(0x0002, read16(PLAYER_MODE));             charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!Z()) goto loc_0157B0;                       // BNE.S loc_0157B0
    tst_w(read16(EDIT_MODE_ENABLE));                charge(12);  // TST.W ($FFDA).w
    charge(8); if (Z()) goto loc_0157B0;                         // BEQ.S loc_0157B0
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(8); if (Z()) goto loc_0157B0;                         // BEQ.S loc_0157B0
    move_w_m(1, EDIT_MODE);                         charge(16);  // MOVE.W #1,($FE08).w
    clr_b_m(CONTROL_LOCK_P1);                       charge(16);  // CLR.B ($F7CA).w
    RTS();                                                       // RTS
loc_0157B0:
    tst_b(read8(PARTNER_CARRY_FLAG));               charge(12);  // TST.B ($F73E).w
    charge(8); if (Z()) goto loc_0157C8;                         // BEQ.S loc_0157C8
    move_b_m(0, PLAYER_1 + OBJ_OBJECT_CONTROL);     charge(16);  // MOVE.B #0,($B02E).w
    bset_m(1, PLAYER_1 + OBJ_STATUS);               charge(20);  // BSET #1,($B02A).w
    move_w_m(0, PARTNER_CARRY_FLAG);                charge(16);  // MOVE.W #0,($F73E).w
loc_0157C8:
    BSR(0x0157CC, func_0123C2, 18);                              // BSR.W $0123C2
    JSR(0x0157D2, func_01AB6C, 20);                              // JSR ($01AB6C).l
    BSR(0x0157D6, func_010D66, 18);                              // BSR.W $010D66
    BSR(0x0157DA, func_015842, 18);                              // BSR.W $015842
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_01578E(uint32_t) { return char1_death_state(0x01578E); }
uint32_t func_0157B0(uint32_t) { return char1_death_state(0x0157B0); }
uint32_t func_0157C8(uint32_t) { return char1_death_state(0x0157C8); }

// Routine 8, the restart count-down: the count the off-screen step set (60), then the level
// loop restarts the level; a count of 0 (game over, time over) waits for ever. Nothing is
// moved or shown.
static uint32_t char1_restart_wait(uint32_t entry) {
    switch (entry) {
    case 0x0157F2: goto loc_0157F2;
    }
loc_0157E0:
    tst_w(read16(A0 + OBJ_SPIN_CHARGE_COUNTER));    charge(12);  // TST.W $3E(A0)
    charge(8); if (Z()) goto loc_0157F2;                         // BEQ.S loc_0157F2
    sub_w_m(1, A0 + OBJ_SPIN_CHARGE_COUNTER);       charge(16);  // SUBQ.W #1,$3E(A0)
    charge(10); if (!Z()) goto loc_0157F2;                       // BNE.S loc_0157F2
    move_w_m(1, LEVEL_RESTART);                     charge(16);  // MOVE.W #1,($FE02).w
loc_0157F2:
    RTS();                                                       // RTS
}
uint32_t func_0157E0(uint32_t) { return char1_restart_wait(0x0157E0); }
uint32_t func_0157F2(uint32_t) { return char1_restart_wait(0x0157F2); }

// Routine 0x0A, the camera wait: control comes back once the second camera no longer
// moves; the character is animated and shown every frame, not moved.
static uint32_t char1_camera_wait(uint32_t entry) {
    switch (entry) {
    case 0x015806: goto loc_015806;
    }
loc_0157F4:
    tst_w(read16(CAMERA_X_DIFF_P2));                charge(12);  // TST.W ($EE04).w
    charge(10); if (!Z()) goto loc_015806;                       // BNE.S loc_015806
    tst_w(read16(CAMERA_Y_DIFF_P2));                charge(12);  // TST.W ($EE06).w
    charge(10); if (!Z()) goto loc_015806;                       // BNE.S loc_015806
    move_b_m(PLAYER_ROUTINE_CONTROL, A0 + OBJ_ROUTINE);  charge(16);  // MOVE.B #2,5(A0)
loc_015806:
    BSR(0x01580A, func_015842, 18);                              // BSR.W $015842
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_0157F4(uint32_t) { return char1_camera_wait(0x0157F4); }
uint32_t func_015806(uint32_t) { return char1_camera_wait(0x015806); }

// Routine 0x0C, drowned: the carried lead let go, then the body sinks (0x10 a frame more
// each frame) through the terrain; nothing here ends the state.
static uint32_t char1_drowned_state(uint32_t entry) {
    switch (entry) {
    case 0x015828: goto loc_015828;
    }
loc_015810:
    tst_b(read8(PARTNER_CARRY_FLAG));               charge(12);  // TST.B ($F73E).w
    charge(8); if (Z()) goto loc_015828;                         // BEQ.S loc_015828
    move_b_m(0, PLAYER_1 + OBJ_OBJECT_CONTROL);     charge(16);  // MOVE.B #0,($B02E).w
    bset_m(1, PLAYER_1 + OBJ_STATUS);               charge(20);  // BSET #1,($B02A).w
    move_w_m(0, PARTNER_CARRY_FLAG);                charge(16);  // MOVE.W #0,($F73E).w
loc_015828:
    JSR(0x01582E, func_01AB94, 20);                              // JSR ($01AB94).l
    add_w_m(0x0010, A0 + OBJ_YVEL);                 charge(20);  // ADDI.W #$10,$1A(A0)
    BSR(0x015838, func_010D66, 18);                              // BSR.W $010D66
    BSR(0x01583C, func_015842, 18);                              // BSR.W $015842
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_015810(uint32_t) { return char1_drowned_state(0x015810); }
uint32_t func_015828(uint32_t) { return char1_drowned_state(0x015828); }
