// Boss fight end sequence and the small routines bosses use at their end. The beaten
// boss's object waits two seconds, marks the fight over, spawns the follow-up objects,
// queues art and restores the act's palette and art; it then waits for the stage flow to
// clear boss_defeated_flag, puts both characters into their plain standing state, waits
// for end_of_act_flag and finally restores the camera goals for the act and deletes
// itself. Around it: the plain-state reset of a character, boss points, and the queueing
// of the boss art lists.
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "runtime/translated.h"

namespace {
constexpr uint32_t LEVEL_BOUNDS_TABLE = 0x01BCC6;      // ROM: 16 bytes per zone, 8 per act (min x, max x, min y, max y)
constexpr uint32_t BOSS_END_ART = 0x085BC8;            // ROM: art list queued when the end sequence's wait is over
constexpr uint32_t BOSS_END_CHILDREN = 0x085BFA;       // ROM: child list (one shared code) of the end sequence
constexpr uint32_t ACT_END_CHILDREN = 0x085DE8;        // ROM: child list with offsets, spawned with the act's goals
constexpr uint32_t GOALS_CHILDREN = 0x090660;          // ROM: child list of the goals-by-offset routine
constexpr uint32_t BOSS_ART_COMMON = 0x083D6C;         // ROM: art list every zone's boss art starts with
constexpr uint32_t BOSS_ART_OFFSETS = 0x085FFE;        // ROM: per zone, the signed offset of its boss art list from here
}  // namespace

// Plain standing state of a character: the lead character (0x085B8A) or the character
// at A1 (0x085B8E): no object control, not in the air, animation 5 from its start.
static uint32_t plain_state(uint32_t entry) {
    switch (entry) {
    case 0x085B8E: goto loc_085B8E;
    }
loc_085B8A:
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
loc_085B8E:
    clr_b_m(A1 + OBJ_OBJECT_CONTROL);               charge(16);  // CLR.B $2E(A1)
    bclr_m(1, A1 + OBJ_STATUS);                     charge(20);  // BCLR #1,$2A(A1)
    move_w_m(0x0505, A1 + OBJ_ANIM);                charge(16);  // MOVE.W #$505,$20(A1)
    clr_b_m(A1 + OBJ_ANIM_FRAME);                   charge(16);  // CLR.B $23(A1)
    clr_b_m(A1 + OBJ_ANIM_TIMER);                   charge(16);  // CLR.B $24(A1)
    RTS();                                                       // RTS
}
uint32_t func_085B8A(uint32_t) { return plain_state(0x085B8A); }
uint32_t func_085B8E(uint32_t) { return plain_state(0x085B8E); }

// Start of the end sequence for the beaten boss A0: boss_defeated_flag $FF, the signal
// to its children, and a wait of 120 frames on the timer step (0x085BD6) with 0x085BDA
// as the callback.
uint32_t func_085BA8(uint32_t) {
    move_l_m(0x085BD6, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$085BD6,(A0)
    scc_m(true, BOSS_DEFEATED_FLAG);                charge(16);  // ST ($FAA8).w
    bset_m(4, A0 + OBJ_FRAMEWORK_FLAGS);            charge(20);  // BSET #4,$38(A0)
    move_w_m(0x77, A0 + OBJ_TIMER);                 charge(16);  // MOVE.W #$77,$2E(A0)
    move_l_m(0x085BDA, A0 + OBJ_CALLBACK);          charge(24);  // MOVE.L #$085BDA,$34(A0)
    RTS();                                                       // RTS
}

// The end sequence's wait: the framework count-down with callback.
uint32_t func_085BD6(uint32_t) {
    charge(10); JMP(0x08488A);                                   // BRA.W $08488A
}

// End of the wait: the fight is over; the follow-up children and art are queued and the
// act's palette and art restored (that routine's return ends the object's frame).
uint32_t func_085BDA(uint32_t) {
    move_l_m(0x085C00, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$085C00,(A0)
    clr_b_m(BOSS_ACTIVE);                           charge(16);  // CLR.B ($F7AA).w
    movea_l(BOSS_END_CHILDREN, A2);                 charge(8);   // LEA $085BFA(PC),A2
    JSR(0x085BEE, func_084220, 20);                              // JSR ($084220).l
    movea_l(BOSS_END_ART, A1);                      charge(8);   // LEA $085BC8(PC),A1
    JSR(0x085BF6, func_00172C, 18);                              // JSR ($172C).w
    charge(10); JMP(0x083C06);                                   // BRA.W $083C06
}

// Wait until the stage flow has cleared boss_defeated_flag, then put both characters
// into their plain state (the second slot whether or not a character is in it).
uint32_t func_085C00(uint32_t) {
    tst_b(read8(BOSS_DEFEATED_FLAG));               charge(12);  // TST.B ($FAA8).w
    charge(10); if (!Z()) goto wait;                             // BNE.S wait
    move_l_m(0x085C1A, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$085C1A,(A0)
    BSR(0x085C10, func_085B8A, 18);                              // BSR.W $085B8A
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    charge(10); JMP(0x085B8E);                                   // BRA.W $085B8E
wait:
    RTS();                                                       // RTS
}

// Wait for end_of_act_flag, then restore the act's camera goals and delete the object.
uint32_t func_085C1A(uint32_t) {
    tst_b(read8(END_OF_ACT_FLAG));                  charge(12);  // TST.B ($FAAA).w
    charge(8); if (Z()) goto wait;                               // BEQ.S wait
    BSR(0x085C24, func_085DA8, 18);                              // BSR.W $085DA8
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
wait:
    RTS();                                                       // RTS
}

// Camera goals for the act from the zone's second-act record of the level bounds table
// (the bottom goal also becomes camera_max_y_target), then the children of 0x085DE8.
// Zone 8 changes nothing; zone 1 (and zone 17: only the low byte of zone x 16 is
// compared) gets the goals but no children.
uint32_t func_085DA8(uint32_t) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(ZONE_ACT), D0);                    charge(12);  // MOVE.B ($FE10).w,D0
    cmp_b(8, D0);                                   charge(8);   // CMPI.B #8,D0
    charge(8); if (Z()) goto done;                               // BEQ.S done
    lsl_w(4, D0);                                   charge(14);  // LSL.W #4,D0
    movea_l(LEVEL_BOUNDS_TABLE + 8, A1);            charge(12);  // LEA ($01BCCE).l,A1
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_w_m(read16(pi_w(A1)), CAMERA_MIN_X_GOAL);  charge(16);  // MOVE.W (A1)+,($FA94).w
    move_w_m(read16(pi_w(A1)), CAMERA_MAX_X_GOAL);  charge(16);  // MOVE.W (A1)+,($FA92).w
    move_w_m(read16(pi_w(A1)), CAMERA_MIN_Y_GOAL);  charge(16);  // MOVE.W (A1)+,($FA96).w
    move_w(read16(pi_w(A1)), D1);                   charge(8);   // MOVE.W (A1)+,D1
    move_w_m(D1, CAMERA_MAX_Y_GOAL);                charge(12);  // MOVE.W D1,($FA98).w
    move_w_m(D1, CAMERA_MAX_Y_TARGET);              charge(12);  // MOVE.W D1,($EE12).w
    cmp_b(0x10, D0);                                charge(8);   // CMPI.B #$10,D0
    charge(8); if (Z()) goto done;                               // BEQ.S done
    charge(10); JMP(0x085DE0);                                   // BRA.W $085DE0
done:
    RTS();                                                       // RTS
}

// The act-end children: the list at 0x085DE8 with their offsets from A0.
uint32_t func_085DE0(uint32_t) {
    movea_l(ACT_END_CHILDREN, A2);                  charge(8);   // LEA $085DE8(PC),A2
    charge(10); JMP(0x084060);                                   // BRA.W $084060
}

// Camera goals from the level bounds table at the byte offset D0 + D1 (the bottom goal
// also becomes camera_max_y_target), then the children of 0x090660 from slot 4 on.
uint32_t func_085E0E(uint32_t) {
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    movea_l(LEVEL_BOUNDS_TABLE, A1);                charge(12);  // LEA ($01BCC6).l,A1
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_w_m(read16(pi_w(A1)), CAMERA_MIN_X_GOAL);  charge(16);  // MOVE.W (A1)+,($FA94).w
    move_w_m(read16(pi_w(A1)), CAMERA_MAX_X_GOAL);  charge(16);  // MOVE.W (A1)+,($FA92).w
    move_w_m(read16(pi_w(A1)), CAMERA_MIN_Y_GOAL);  charge(16);  // MOVE.W (A1)+,($FA96).w
    move_w(read16(pi_w(A1)), D1);                   charge(8);   // MOVE.W (A1)+,D1
    move_w_m(D1, CAMERA_MAX_Y_GOAL);                charge(12);  // MOVE.W D1,($FA98).w
    move_w_m(D1, CAMERA_MAX_Y_TARGET);              charge(12);  // MOVE.W D1,($EE12).w
    movea_l(GOALS_CHILDREN, A2);                    charge(12);  // LEA ($090660).l,A2
    charge(12); JMP(0x084258);                                   // JMP ($084258).l
}

// Boss points: stop the level timer (0x085F86), or only (0x085F8A) set the timer +$2E to
// 63, add 100 points and clear the on-screen bit, so the sprite builder sets it again
// only if the object is drawn in view.
static uint32_t boss_points(uint32_t entry) {
    switch (entry) {
    case 0x085F8A: goto loc_085F8A;
    }
loc_085F86:
    clr_b_m(HUD_TIMER_RUNNING);                     charge(16);  // CLR.B ($FE1E).w
loc_085F8A:
    move_w_m(0x3F, A0 + OBJ_TIMER);                 charge(16);  // MOVE.W #$3F,$2E(A0)
    moveq(100, D0);                                 charge(4);   // MOVEQ #100,D0
    JSR(0x085F98, func_00DCCA, 20);                              // JSR ($00DCCA).l
    bclr_m(7, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCLR #7,4(A0)
    RTS();                                                       // RTS
}
uint32_t func_085F86(uint32_t) { return boss_points(0x085F86); }
uint32_t func_085F8A(uint32_t) { return boss_points(0x085F8A); }

// Boss art lists: the common list at 0x083D6C, then the zone's own list through the
// offset table at 0x085FFE (the pattern-load queue's return ends this routine).
uint32_t func_085FDE(uint32_t) {
    movea_l(BOSS_ART_COMMON, A1);                   charge(8);   // LEA $083D6C(PC),A1
    JSR(0x085FE8, func_00172C, 20);                              // JSR ($00172C).l
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(ZONE_ACT), D0);                    charge(12);  // MOVE.B ($FE10).w,D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    movea_l(BOSS_ART_OFFSETS, A1);                  charge(8);   // LEA $085FFE(PC),A1
    adda_w(read16(A1 + sext_w(D0)), A1);            charge(18);  // ADDA.W 0(A1,D0.W),A1
    charge(12); JMP(0x00172C);                                   // JMP ($00172C).l
}
