// Boss fight start and arena lock. The start marks the fight as running, sends the sound
// driver command $E1, arms the music timer, saves the level's camera bounds as the goals
// the camera goes back to after the fight and records the arena's bounds. Each frame the
// lock step then starts the boss music when the timer runs out and narrows the camera
// bounds onto the arena as the camera reaches it; once music and both axes are settled
// it continues at the object's callback. A second step keeps the left bound at the
// camera (no going back) while the bottom bound closes in.
//
// Boss object fields: +$1C (cleared when settled), +$26 the music to start, +$27 the
// arena state (bit 0 music started, bit 1 vertical locked, bit 2 horizontal locked;
// bit 6 approach from the right, bit 7 approach from below, set by the camera trigger),
// timer +$2E, callback +$34, +$3A the camera x at which the follow step calls back.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "runtime/translated.h"

// Camera follow while the bottom closes in: the left bound is the camera's x; once
// camera_max_y has come down to its target the top bound is the target too, and the
// callback runs (and returns here) when the camera has reached the x mark in +$3A.
static uint32_t arena_follow(uint32_t entry) {
    switch (entry) {
    case 0x085CA2: goto loc_085CA2;
    }
loc_085C7E:
    move_w_m(read16(CAMERA_X), CAMERA_MIN_X);       charge(20);  // MOVE.W ($EE78).w,($EE14).w
    move_w(read16(CAMERA_MAX_Y_TARGET), D0);        charge(12);  // MOVE.W ($EE12).w,D0
    cmp_w(read16(CAMERA_MAX_Y), D0);                charge(12);  // CMP.W ($EE1A).w,D0
    charge(8); if (C()) goto loc_085CA2;                         // BCS.S loc_085CA2
    move_w_m(D0, CAMERA_MIN_Y);                     charge(12);  // MOVE.W D0,($EE18).w
    move_w(read16(A0 + 0x3A), D0);                  charge(12);  // MOVE.W $3A(A0),D0
    cmp_w(read16(CAMERA_X), D0);                    charge(12);  // CMP.W ($EE78).w,D0
    charge(10); if (cc_hi()) goto loc_085CA2;                    // BHI.S loc_085CA2
    movea_l(read32(A0 + OBJ_CALLBACK), A1);         charge(16);  // MOVEA.L $34(A0),A1
    JSR_ADDR(0x085CA2, A1, 16);                                  // JSR (A1)
loc_085CA2:
    RTS();                                                       // RTS
}
uint32_t func_085C7E(uint32_t) { return arena_follow(0x085C7E); }
uint32_t func_085CA2(uint32_t) { return arena_follow(0x085CA2); }

// One step of the arena lock: music (the timer counts down until the boss music starts
// on the step after it runs out), vertical (0x085CC6: from above the top bound follows
// the camera down until the arena top; from below (0x085CE6) the lock waits until the
// camera is within $60 of the arena bottom; the lock 0x085CF2), horizontal (0x085D06:
// from the left the left bound follows the camera; from the right (0x085D28) the right
// bound does; the lock 0x085D36), and the settled test (0x085D48), which clears the
// state and jumps to the callback in place of a return. All compares are unsigned.
static uint32_t arena_lock(uint32_t entry) {
    switch (entry) {
    case 0x085CC6: goto loc_085CC6;
    case 0x085CE6: goto loc_085CE6;
    case 0x085CF2: goto loc_085CF2;
    case 0x085D06: goto loc_085D06;
    case 0x085D28: goto loc_085D28;
    case 0x085D36: goto loc_085D36;
    case 0x085D48: goto loc_085D48;
    }
loc_085CA4:
    btst_m(0, A0 + 0x27);                           charge(16);  // BTST #0,$27(A0)
    charge(10); if (!Z()) goto loc_085CC6;                       // BNE.S loc_085CC6
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(10); if (!N()) goto loc_085CC6;                       // BPL.S loc_085CC6
    move_b(read8(A0 + 0x26), D0);                   charge(12);  // MOVE.B $26(A0),D0
    move_b_m(D0, MUSIC_TO_RESUME);                  charge(12);  // MOVE.B D0,($FF91).w
    JSR(0x085CC0, func_001358, 20);                              // JSR ($001358).l
    bset_m(0, A0 + 0x27);                           charge(20);  // BSET #0,$27(A0)
loc_085CC6:
    btst_m(1, A0 + 0x27);                           charge(16);  // BTST #1,$27(A0)
    charge(10); if (!Z()) goto loc_085D06;                       // BNE.S loc_085D06
    move_w(read16(CAMERA_Y), D0);                   charge(12);  // MOVE.W ($EE7C).w,D0
    btst_m(7, A0 + 0x27);                           charge(16);  // BTST #7,$27(A0)
    charge(10); if (!Z()) goto loc_085CE6;                       // BNE.S loc_085CE6
    cmp_w(read16(ARENA_MIN_Y), D0);                 charge(12);  // CMP.W ($FAB0).w,D0
    charge(10); if (!C()) goto loc_085CF2;                       // BCC.S loc_085CF2
    move_w_m(D0, CAMERA_MIN_Y);                     charge(12);  // MOVE.W D0,($EE18).w
    charge(10); goto loc_085D06;                                 // BRA.S loc_085D06
loc_085CE6:
    move_w(read16(ARENA_MAX_Y), D1);                charge(12);  // MOVE.W ($FAB2).w,D1
    add_w(0x60, D1);                                charge(8);   // ADDI.W #$60,D1
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(10); if (cc_hi()) goto loc_085D06;                    // BHI.S loc_085D06
loc_085CF2:
    bset_m(1, A0 + 0x27);                           charge(20);  // BSET #1,$27(A0)
    move_w_m(read16(ARENA_MIN_Y), CAMERA_MIN_Y);    charge(20);  // MOVE.W ($FAB0).w,($EE18).w
    move_w(read16(ARENA_MAX_Y), D0);                charge(12);  // MOVE.W ($FAB2).w,D0
    move_w_m(D0, CAMERA_MAX_Y_TARGET);              charge(12);  // MOVE.W D0,($EE12).w
loc_085D06:
    btst_m(2, A0 + 0x27);                           charge(16);  // BTST #2,$27(A0)
    charge(10); if (!Z()) goto loc_085D48;                       // BNE.S loc_085D48
    move_w(read16(CAMERA_X), D0);                   charge(12);  // MOVE.W ($EE78).w,D0
    btst_m(6, A0 + 0x27);                           charge(16);  // BTST #6,$27(A0)
    charge(10); if (!Z()) goto loc_085D28;                       // BNE.S loc_085D28
    move_w(read16(ARENA_MIN_X), D1);                charge(12);  // MOVE.W ($FAB4).w,D1
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(10); if (!C()) goto loc_085D36;                       // BCC.S loc_085D36
    move_w_m(D0, CAMERA_MIN_X);                     charge(12);  // MOVE.W D0,($EE14).w
    charge(10); goto loc_085D48;                                 // BRA.S loc_085D48
loc_085D28:
    move_w(read16(ARENA_MAX_X), D1);                charge(12);  // MOVE.W ($FAB6).w,D1
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(8); if (cc_ls()) goto loc_085D36;                     // BLS.S loc_085D36
    move_w_m(D0, CAMERA_MAX_X);                     charge(12);  // MOVE.W D0,($EE16).w
    charge(10); goto loc_085D48;                                 // BRA.S loc_085D48
loc_085D36:
    bset_m(2, A0 + 0x27);                           charge(20);  // BSET #2,$27(A0)
    move_w_m(read16(ARENA_MIN_X), CAMERA_MIN_X);    charge(20);  // MOVE.W ($FAB4).w,($EE14).w
    move_w_m(read16(ARENA_MAX_X), CAMERA_MAX_X);    charge(20);  // MOVE.W ($FAB6).w,($EE16).w
loc_085D48:
    move_b(read8(A0 + 0x27), D0);                   charge(12);  // MOVE.B $27(A0),D0
    and_b(7, D0);                                   charge(8);   // ANDI.B #7,D0
    cmp_b(7, D0);                                   charge(8);   // CMPI.B #7,D0
    charge(10); if (!Z()) goto not_settled;                      // BNE.S not_settled
    clr_b_m(A0 + 0x27);                             charge(16);  // CLR.B $27(A0)
    clr_w_m(A0 + OBJ_GROUND_VEL);                   charge(16);  // CLR.W $1C(A0)
    clr_b_m(A0 + 0x26);                             charge(16);  // CLR.B $26(A0)
    movea_l(read32(A0 + OBJ_CALLBACK), A1);         charge(16);  // MOVEA.L $34(A0),A1
    charge(8); JMP(A1);                                          // JMP (A1)
not_settled:
    RTS();                                                       // RTS
}
uint32_t func_085CA4(uint32_t) { return arena_lock(0x085CA4); }
uint32_t func_085CC6(uint32_t) { return arena_lock(0x085CC6); }
uint32_t func_085CE6(uint32_t) { return arena_lock(0x085CE6); }
uint32_t func_085CF2(uint32_t) { return arena_lock(0x085CF2); }
uint32_t func_085D06(uint32_t) { return arena_lock(0x085D06); }
uint32_t func_085D28(uint32_t) { return arena_lock(0x085D28); }
uint32_t func_085D36(uint32_t) { return arena_lock(0x085D36); }
uint32_t func_085D48(uint32_t) { return arena_lock(0x085D48); }

// Boss start: boss_active = 1 (0x085D6A), the sound driver command $E1 and the music
// timer of 120 (0x085D70), then the camera goals and the arena record at A1 (0x085D7E):
// the goals are the current bounds, the bottom one taken from camera_max_y_target; the
// record's four words (top, bottom, left, right) go to the arena bounds, A1 ending 8
// bytes further.
static uint32_t boss_start(uint32_t entry) {
    switch (entry) {
    case 0x085D70: goto loc_085D70;
    case 0x085D7E: goto loc_085D7E;
    }
loc_085D6A:
    move_b_m(1, BOSS_ACTIVE);                       charge(16);  // MOVE.B #1,($F7AA).w
loc_085D70:
    moveq(-0x1F, D0);                               charge(4);   // MOVEQ #-$1F,D0
    JSR(0x085D78, func_001358, 20);                              // JSR ($001358).l
    move_w_m(0x78, A0 + OBJ_TIMER);                 charge(16);  // MOVE.W #$78,$2E(A0)
loc_085D7E:
    move_w_m(read16(CAMERA_MIN_Y), CAMERA_MIN_Y_GOAL); charge(20); // MOVE.W ($EE18).w,($FA96).w
    move_w_m(read16(CAMERA_MAX_Y_TARGET), CAMERA_MAX_Y_GOAL); charge(20); // MOVE.W ($EE12).w,($FA98).w
    move_w_m(read16(CAMERA_MIN_X), CAMERA_MIN_X_GOAL); charge(20); // MOVE.W ($EE14).w,($FA94).w
    move_w_m(read16(CAMERA_MAX_X), CAMERA_MAX_X_GOAL); charge(20); // MOVE.W ($EE16).w,($FA92).w
    move_w_m(read16(pi_w(A1)), ARENA_MIN_Y);        charge(16);  // MOVE.W (A1)+,($FAB0).w
    move_w_m(read16(pi_w(A1)), ARENA_MAX_Y);        charge(16);  // MOVE.W (A1)+,($FAB2).w
    move_w_m(read16(pi_w(A1)), ARENA_MIN_X);        charge(16);  // MOVE.W (A1)+,($FAB4).w
    move_w_m(read16(pi_w(A1)), ARENA_MAX_X);        charge(16);  // MOVE.W (A1)+,($FAB6).w
    RTS();                                                       // RTS
}
uint32_t func_085D6A(uint32_t) { return boss_start(0x085D6A); }
uint32_t func_085D70(uint32_t) { return boss_start(0x085D70); }
uint32_t func_085D7E(uint32_t) { return boss_start(0x085D7E); }
