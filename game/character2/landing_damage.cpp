// Character 2 coming back to the ground and its damage states: the landing reset every
// return from the air or from a roll passes through, the hurt throw until it lands, the
// death fall, the restart count-down, the wait for the camera, the drowned body, and the
// per-frame tail of those states (animation, the flip under reversed gravity, the art).
#include "game/character2/ram.h"
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "runtime/translated.h"

// Landing reset (A0 = character 2): the standing radii come back; after a roll the rolling
// bit and the animation are cleared and y moves by the radius change so that the side of
// the box on the surface stays put (the other way on walls and ceilings and under reversed
// gravity). From 0x017B6A, the entry that keeps the radii: the air, push and roll-jump bits,
// the jump flag, the enemy chain, the somersault bytes, the look delay and the glide state
// are cleared, and an animation number of 0x20 or more goes back to 0. D0 is changed; D1 is
// kept.
static uint32_t landing_reset(uint32_t entry) {
    switch (entry) {
    case 0x017B6A: goto loc_017B6A;
    }
loc_017B24:
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    move_b_m(read8(A0 + OBJ_DEFAULT_Y_RADIUS), A0 + OBJ_Y_RADIUS);  charge(20);  // MOVE.B $44(A0),$1E(A0)
    move_b_m(read8(A0 + OBJ_DEFAULT_X_RADIUS), A0 + OBJ_X_RADIUS);  charge(20);  // MOVE.B $45(A0),$1F(A0)
    btst_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(16);  // BTST #2,$2A(A0)
    charge(8); if (Z()) goto loc_017B6A;                         // BEQ.S loc_017B6A
    bclr_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(20);  // BCLR #2,$2A(A0)
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    sub_b(read8(A0 + OBJ_DEFAULT_Y_RADIUS), D0);    charge(12);  // SUB.B $44(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto reverse_done;                       // BEQ.S reverse_done
    neg_w(D0);                                      charge(4);   // NEG.W D0
reverse_done:
    move_l_m(D1, pd_l(A7));                         charge(12);  // MOVE.L D1,-(A7)
    move_b(read8(A0 + OBJ_ANGLE), D1);              charge(12);  // MOVE.B $26(A0),D1
    add_b(0x40, D1);                                charge(8);   // ADDI.B #$40,D1
    charge(10); if (!N()) goto angle_done;                       // BPL.S angle_done
    neg_w(D0);                                      charge(4);   // NEG.W D0
angle_done:
    add_w_m(D0, A0 + OBJ_Y);                        charge(16);  // ADD.W D0,$14(A0)
    move_l(read32(pi_l(A7)), D1);                   charge(12);  // MOVE.L (A7)+,D1
loc_017B6A:
    bclr_m(STATUS_IN_AIR, A0 + OBJ_STATUS);         charge(20);  // BCLR #1,$2A(A0)
    bclr_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(20);  // BCLR #5,$2A(A0)
    bclr_m(STATUS_ROLL_JUMP, A0 + OBJ_STATUS);      charge(20);  // BCLR #4,$2A(A0)
    move_b_m(0, A0 + OBJ_JUMPING);                  charge(16);  // MOVE.B #0,$40(A0)
    move_w_m(0, ENEMY_CHAIN);                       charge(16);  // MOVE.W #0,($F7D0).w
    move_b_m(0, A0 + OBJ_FLIP_ANGLE);               charge(16);  // MOVE.B #0,$27(A0)
    move_b_m(0, A0 + OBJ_FLIP_FLAGS);               charge(16);  // MOVE.B #0,$2D(A0)
    move_b_m(0, A0 + OBJ_FLIPS_LEFT);               charge(16);  // MOVE.B #0,$30(A0)
    move_b_m(0, A0 + OBJ_LOOK_DELAY);               charge(16);  // MOVE.B #0,$39(A0)
    move_b_m(0, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #0,$2F(A0)
    cmp_b(0x20, read8(A0 + OBJ_ANIM));              charge(16);  // CMPI.B #$20,$20(A0)
    charge(8); if (C()) goto anim_kept;                          // BCS.S anim_kept
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
anim_kept:
    RTS();                                                       // RTS
}
uint32_t func_017B24(uint32_t) { return landing_reset(0x017B24); }
uint32_t func_017B6A(uint32_t) { return landing_reset(0x017B6A); }

// Routine 4, hurt: the edit-mode key (edit mode enabled and B newly pressed: edit mode on,
// player 1's pad unlocked, nothing else this frame), then the throw: move, gravity 0x30
// (0x10 under water), the vertical wrap, the recovery check, the level bounds, the partner
// history, the tail and the display.
static uint32_t hurt_state(uint32_t entry) {
    switch (entry) {
    case 0x017BFA: goto loc_017BFA;
    }
loc_017BB6:
    tst_w(read16(EDIT_MODE_ENABLE));                charge(12);  // TST.W ($FFDA).w
    charge(8); if (Z()) goto throw_move;                         // BEQ.S throw_move
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(8); if (Z()) goto throw_move;                         // BEQ.S throw_move
    move_w_m(1, EDIT_MODE);                         charge(16);  // MOVE.W #1,($FE08).w
    clr_b_m(CONTROL_LOCK_P1);                       charge(16);  // CLR.B ($F7CA).w
    RTS();                                                       // RTS
throw_move:
    JSR(0x017BD6, func_01AB94, 20);                              // JSR ($01AB94).l
    add_w_m(0x0030, A0 + OBJ_YVEL);                 charge(20);  // ADDI.W #$30,$1A(A0)
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto gravity_done;                       // BEQ.S gravity_done
    sub_w_m(0x0020, A0 + OBJ_YVEL);                 charge(20);  // SUBI.W #$20,$1A(A0)
gravity_done:
    cmp_w(0xFF00, read16(CAMERA_MIN_Y));            charge(16);  // CMPI.W #-$100,($EE18).w
    charge(10); if (!Z()) goto loc_017BFA;                       // BNE.S loc_017BFA
    move_w(read16(PLANE_A_Y_MASK), D0);             charge(12);  // MOVE.W ($EEAA).w,D0
    and_w_m(D0, A0 + OBJ_Y);                        charge(16);  // AND.W D0,$14(A0)
loc_017BFA:
    BSR(0x017BFE, func_017C10, 18);                              // BSR.W $017C10
    BSR(0x017C02, func_0116DE, 18);                              // BSR.W $0116DE
    BSR(0x017C06, func_010D66, 18);                              // BSR.W $010D66
    BSR(0x017C0A, func_017D1E, 18);                              // BSR.W $017D1E
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_017BB6(uint32_t) { return hurt_state(0x017BB6); }
uint32_t func_017BFA(uint32_t) { return hurt_state(0x017BFA); }

// The hurt throw's stop check: unless falling deaths are off, past the kill line (0xE0
// below the bottom bound, or at or above the top bound under reversed gravity) the
// character is killed, the kill routine returning to the hurt state; else the airborne
// terrain collision, and once it has landed control comes back: velocities, object control
// and anim cleared, priority 0x100, 120 frames of invulnerability, the charged spin off.
uint32_t func_017C10(uint32_t) {
    tst_b(read8(FALL_DEATH_OFF));                   charge(12);  // TST.B ($F665).w
    charge(10); if (!Z()) goto collide;                          // BNE.S collide
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(10); if (!Z()) goto reversed;                         // BNE.S reversed
    move_w(read16(CAMERA_MAX_Y), D0);               charge(12);  // MOVE.W ($EE1A).w,D0
    add_w(0x00E0, D0);                              charge(8);   // ADDI.W #$E0,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(10); if (cc_ge()) goto collide;                       // BGE.S collide
    charge(10); goto kill;                                       // BRA.W kill
reversed:
    move_w(read16(CAMERA_MIN_Y), D0);               charge(12);  // MOVE.W ($EE18).w,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(8); if (cc_lt()) goto collide;                        // BLT.S collide
    charge(10); goto kill;                                       // BRA.W kill
collide:
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    JSR(0x017C46, func_011EEC, 20);                              // JSR ($011EEC).l
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
    btst_m(STATUS_IN_AIR, A0 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A0)
    charge(10); if (!Z()) goto done;                             // BNE.S done
    clr_w_m(A0 + OBJ_YVEL);                         charge(16);  // CLR.W $1A(A0)
    clr_w_m(A0 + OBJ_XVEL);                         charge(16);  // CLR.W $18(A0)
    clr_w_m(A0 + OBJ_GROUND_VEL);                   charge(16);  // CLR.W $1C(A0)
    move_b_m(0, A0 + OBJ_OBJECT_CONTROL);           charge(16);  // MOVE.B #0,$2E(A0)
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    move_w_m(0x0100, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$100,8(A0)
    move_b_m(PLAYER_ROUTINE_CONTROL, A0 + OBJ_ROUTINE);  charge(16);  // MOVE.B #2,5(A0)
    move_b_m(0x78, A0 + OBJ_FLASH_TIMER);           charge(16);  // MOVE.B #$78,$34(A0)
    clr_b_m(A0 + OBJ_SPIN_CHARGE_FLAG);             charge(16);  // CLR.B $3D(A0)
done:
    RTS();                                                       // RTS
kill:
    charge(12); JMP(0x010366);                                   // JMP ($010366).l
}

// Routine 6, dying: the edit-mode key, then the death check (camera lock, routine 8 once
// off the screen), the fall with gravity, the partner history, the tail and the display.
static uint32_t dying_state(uint32_t entry) {
    switch (entry) {
    case 0x017CA2: goto loc_017CA2;
    }
loc_017C88:
    tst_w(read16(EDIT_MODE_ENABLE));                charge(12);  // TST.W ($FFDA).w
    charge(8); if (Z()) goto loc_017CA2;                         // BEQ.S loc_017CA2
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(8); if (Z()) goto loc_017CA2;                         // BEQ.S loc_017CA2
    move_w_m(1, EDIT_MODE);                         charge(16);  // MOVE.W #1,($FE08).w
    clr_b_m(CONTROL_LOCK_P1);                       charge(16);  // CLR.B ($F7CA).w
    RTS();                                                       // RTS
loc_017CA2:
    BSR(0x017CA6, func_0123C2, 18);                              // BSR.W $0123C2
    JSR(0x017CAC, func_01AB6C, 20);                              // JSR ($01AB6C).l
    BSR(0x017CB0, func_010D66, 18);                              // BSR.W $010D66
    BSR(0x017CB4, func_017D1E, 18);                              // BSR.W $017D1E
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_017C88(uint32_t) { return dying_state(0x017C88); }
uint32_t func_017CA2(uint32_t) { return dying_state(0x017CA2); }

// Routine 8, the restart count-down: when the word +$3E reaches 0 the level restarts; a
// count already 0 (game over or time over) waits for ever. Nothing is moved or shown.
uint32_t func_017CBA(uint32_t) {
    tst_w(read16(A0 + OBJ_SPIN_CHARGE_COUNTER));    charge(12);  // TST.W $3E(A0)
    charge(8); if (Z()) goto done;                               // BEQ.S done
    sub_w_m(1, A0 + OBJ_SPIN_CHARGE_COUNTER);       charge(16);  // SUBQ.W #1,$3E(A0)
    charge(10); if (!Z()) goto done;                             // BNE.S done
    move_w_m(1, LEVEL_RESTART);                     charge(16);  // MOVE.W #1,($FE02).w
done:
    RTS();                                                       // RTS
}

// Routine 10, the camera wait: control comes back once the camera no longer moves; the
// character is animated and shown every frame.
uint32_t func_017CCE(uint32_t) {
    tst_w(read16(CAMERA_X_DIFF));                   charge(12);  // TST.W ($EE00).w
    charge(10); if (!Z()) goto show;                             // BNE.S show
    tst_w(read16(CAMERA_Y_DIFF));                   charge(12);  // TST.W ($EE02).w
    charge(10); if (!Z()) goto show;                             // BNE.S show
    move_b_m(PLAYER_ROUTINE_CONTROL, A0 + OBJ_ROUTINE);  charge(16);  // MOVE.B #2,5(A0)
show:
    BSR(0x017CE4, func_017D1E, 18);                              // BSR.W $017D1E
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// Routine 12, drowned: the edit-mode key, then the body sinks (0x10 a frame faster each
// frame) without collision.
uint32_t func_017CEA(uint32_t) {
    tst_w(read16(EDIT_MODE_ENABLE));                charge(12);  // TST.W ($FFDA).w
    charge(8); if (Z()) goto sink;                               // BEQ.S sink
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(8); if (Z()) goto sink;                               // BEQ.S sink
    move_w_m(1, EDIT_MODE);                         charge(16);  // MOVE.W #1,($FE08).w
    clr_b_m(CONTROL_LOCK_P1);                       charge(16);  // CLR.B ($F7CA).w
    RTS();                                                       // RTS
sink:
    JSR(0x017D0A, func_01AB94, 20);                              // JSR ($01AB94).l
    add_w_m(0x0010, A0 + OBJ_YVEL);                 charge(20);  // ADDI.W #$10,$1A(A0)
    BSR(0x017D14, func_010D66, 18);                              // BSR.W $010D66
    BSR(0x017D18, func_017D1E, 18);                              // BSR.W $017D1E
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// The damage states' tail: animate, show the frame upside down under reversed gravity
// (the animation rewrites both flip bits every frame), and update the art, whose return
// ends the tail.
uint32_t func_017D1E(uint32_t) {
    BSR(0x017D20, func_017D30, 18);                              // BSR.S $017D30
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto art;                                // BEQ.S art
    eor_b_m(2, A0 + OBJ_RENDER_FLAGS);              charge(20);  // EORI.B #2,4(A0)
art:
    charge(10); JMP(0x01810E);                                   // BRA.W $01810E
}
