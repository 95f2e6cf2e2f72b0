// Per-act camera-boundary events: after the camera has moved, the current act's event
// routine (a small state machine on bounds_event_routine) changes the camera's limits as
// the camera passes fixed positions; then the bottom limit is eased toward its target.
// Here the dispatch with the easing, the bottom-limit list walk, and the state machines of
// the acts other than zone 0's (those are in zone0_boundary_events.cpp).
//
// Every machine has the same dispatcher: the state byte indexes the machine's table of
// word offsets, which lies right after the dispatcher, and the state routine is reached by
// a jump through it. A state routine returns when its position is not reached yet, and
// adds 2 to the state when it has done its work.
#include "game/level/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t PLAYER_1_STATUS = PLAYER_1 + OBJ_STATUS;   // $FFB02A
static constexpr uint32_t LINE3_COLOURS = PALETTE + 0x70;             // line 3, colours 8 to 10

// The act's events, then the easing of camera_max_y: 2 pixels a frame toward its target,
// 8 when opening downward while the lead player is in the air and the camera is within 8
// pixels of the limit. A limit closing over a camera that stands below the target starts
// from the camera's own even position. Every frame the limit moves raises
// camera_track_state for the vertical follow.
//
// Pieces: 0x01C38A the act's routine and the distance; 0x01C3C4 the upward step;
// 0x01C3CE return; 0x01C3D0 the downward step's size; 0x01C3EA the downward step.
static uint32_t boundary_events(uint32_t entry) {
    switch (entry) {
    case 0x01C3C4: goto loc_01C3C4;
    case 0x01C3CE: goto loc_01C3CE;
    case 0x01C3D0: goto loc_01C3D0;
    case 0x01C3EA: goto loc_01C3EA;
    }
loc_01C38A:
    // 4 x (zone mod 16) + 2 x (act bit 0): act bit 0 to bit 7, the word over 6, masked.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(6, D0);                                   charge(18);  // LSR.W #6,D0
    and_w(0x003E, D0);                              charge(8);   // ANDI.W #$3E,D0
    move_w(read16(BOUNDS_EVENT_TABLE + sext_w(D0)), D0); charge(14); // MOVE.W $1C3F6(PC,D0.W),D0
    JSR_ADDR(0x01C3A0, BOUNDS_EVENT_TABLE + sext_w(D0), 22);     // JSR $1C3F6(PC,D0.W)
    move_w(2, D1);                                  charge(8);   // MOVE.W #2,D1
    move_w(read16(CAMERA_MAX_Y_TARGET), D0);        charge(12);  // MOVE.W ($EE12).w,D0
    sub_w(read16(CAMERA_MAX_Y), D0);                charge(12);  // SUB.W ($EE1A).w,D0
    charge(8); if (Z()) goto loc_01C3CE;                         // BEQ.S loc_01C3CE
    charge(10); if (!C()) goto loc_01C3D0;                       // BCC.S loc_01C3D0
    neg_w(D1);                                      charge(4);   // NEG.W D1
    move_w(read16(CAMERA_Y), D0);                   charge(12);  // MOVE.W ($EE7C).w,D0
    cmp_w(read16(CAMERA_MAX_Y_TARGET), D0);         charge(12);  // CMP.W ($EE12).w,D0
    charge(8); if (cc_ls()) goto loc_01C3C4;                     // BLS.S loc_01C3C4
    and_w(0xFFFE, D0);                              charge(8);   // ANDI.W #$FFFE,D0
    move_w_m(D0, CAMERA_MAX_Y);                     charge(12);  // MOVE.W D0,($EE1A).w
loc_01C3C4:
    add_w_m(D1, CAMERA_MAX_Y);                      charge(16);  // ADD.W D1,($EE1A).w
    move_b_m(1, CAMERA_TRACK_STATE);                charge(16);  // MOVE.B #1,($EE32).w
loc_01C3CE:
    RTS();                                                       // RTS
loc_01C3D0:
    move_w(read16(CAMERA_Y), D0);                   charge(12);  // MOVE.W ($EE7C).w,D0
    add_w(8, D0);                                   charge(4);   // ADDQ.W #8,D0
    cmp_w(read16(CAMERA_MAX_Y), D0);                charge(12);  // CMP.W ($EE1A).w,D0
    charge(8); if (C()) goto loc_01C3EA;                         // BCS.S loc_01C3EA
    btst_m(1, PLAYER_1_STATUS);                     charge(20);  // BTST #1,($FFB02A).l
    charge(8); if (Z()) goto loc_01C3EA;                         // BEQ.S loc_01C3EA
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
loc_01C3EA:
    add_w_m(D1, CAMERA_MAX_Y);                      charge(16);  // ADD.W D1,($EE1A).w
    move_b_m(1, CAMERA_TRACK_STATE);                charge(16);  // MOVE.B #1,($EE32).w
    RTS();                                                       // RTS
}
uint32_t func_01C38A(uint32_t) { return boundary_events(0x01C38A); }
uint32_t func_01C3C4(uint32_t) { return boundary_events(0x01C3C4); }
uint32_t func_01C3CE(uint32_t) { return boundary_events(0x01C3CE); }
uint32_t func_01C3D0(uint32_t) { return boundary_events(0x01C3D0); }
uint32_t func_01C3EA(uint32_t) { return boundary_events(0x01C3EA); }

// Two colour sets for a region of the level: colours 8-10 of line 3 change while the camera
// is left of x 0x360 and at or below y 0x3E0, and change back when it leaves upward, or at
// the region's far end (y 0x500, x 0x900), which ends the machine.
//
// Pieces: 0x01C87E dispatcher (state table 0x01C88C); state 0 0x01C892 (return 0x01C8B6);
// state 2 0x01C8B8, 0x01C8CE, the normal colours 0x01C8E2 (return 0x01C8F2); 0x01C8F4 end.
static uint32_t region_colour_events(uint32_t entry) {
    switch (entry) {
    case 0x01C892: goto loc_01C892;
    case 0x01C8B6: goto loc_01C8B6;
    case 0x01C8B8: goto loc_01C8B8;
    case 0x01C8CE: goto loc_01C8CE;
    case 0x01C8E2: goto loc_01C8E2;
    case 0x01C8F2: goto loc_01C8F2;
    case 0x01C8F4: goto loc_01C8F4;
    }
loc_01C87E:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(BOUNDS_EVENT_ROUTINE), D0);        charge(12);  // MOVE.B ($EE33).w,D0
    move_w(read16(0x01C88C + sext_w(D0)), D0);      charge(14);  // MOVE.W $1C88C(PC,D0.W),D0
    charge(14); JMP(0x01C88C + sext_w(D0));                      // JMP $1C88C(PC,D0.W)
loc_01C892:
    cmp_w(0x0360, read16(CAMERA_X));                charge(16);  // CMPI.W #$360,($EE78).w
    charge(10); if (!C()) goto loc_01C8B6;                       // BCC.S loc_01C8B6
    cmp_w(0x03E0, read16(CAMERA_Y));                charge(16);  // CMPI.W #$3E0,($EE7C).w
    charge(8); if (C()) goto loc_01C8B6;                         // BCS.S loc_01C8B6
    movea_w(LINE3_COLOURS, A1);                     charge(8);   // LEA ($FC70).w,A1
    move_w_m(0x0B80, pi_w(A1));                     charge(12);  // MOVE.W #$B80,(A1)+
    move_w_m(0x0240, pi_w(A1));                     charge(12);  // MOVE.W #$240,(A1)+
    move_w_m(0x0220, A1);                           charge(12);  // MOVE.W #$220,(A1)
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C8B6:
    RTS();                                                       // RTS
loc_01C8B8:
    cmp_w(0x0360, read16(CAMERA_X));                charge(16);  // CMPI.W #$360,($EE78).w
    charge(10); if (!C()) goto loc_01C8CE;                       // BCC.S loc_01C8CE
    cmp_w(0x03E0, read16(CAMERA_Y));                charge(16);  // CMPI.W #$3E0,($EE7C).w
    charge(10); if (!C()) goto loc_01C8F2;                       // BCC.S loc_01C8F2
    sub_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // SUBQ.B #2,($EE33).w
    charge(10); goto loc_01C8E2;                                 // BRA.S loc_01C8E2
loc_01C8CE:
    cmp_w(0x0500, read16(CAMERA_Y));                charge(16);  // CMPI.W #$500,($EE7C).w
    charge(8); if (C()) goto loc_01C8F2;                         // BCS.S loc_01C8F2
    cmp_w(0x0900, read16(CAMERA_X));                charge(16);  // CMPI.W #$900,($EE78).w
    charge(8); if (C()) goto loc_01C8F2;                         // BCS.S loc_01C8F2
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C8E2:
    movea_w(LINE3_COLOURS, A1);                     charge(8);   // LEA ($FC70).w,A1
    move_w_m(0x0CEE, pi_w(A1));                     charge(12);  // MOVE.W #$CEE,(A1)+
    move_w_m(0x0ACE, pi_w(A1));                     charge(12);  // MOVE.W #$ACE,(A1)+
    move_w_m(0x008A, A1);                           charge(12);  // MOVE.W #$8A,(A1)
loc_01C8F2:
    RTS();                                                       // RTS
loc_01C8F4:
    RTS();                                                       // RTS
}
uint32_t func_01C87E(uint32_t) { return region_colour_events(0x01C87E); }
uint32_t func_01C892(uint32_t) { return region_colour_events(0x01C892); }
uint32_t func_01C8B6(uint32_t) { return region_colour_events(0x01C8B6); }
uint32_t func_01C8B8(uint32_t) { return region_colour_events(0x01C8B8); }
uint32_t func_01C8CE(uint32_t) { return region_colour_events(0x01C8CE); }
uint32_t func_01C8E2(uint32_t) { return region_colour_events(0x01C8E2); }
uint32_t func_01C8F2(uint32_t) { return region_colour_events(0x01C8F2); }
uint32_t func_01C8F4(uint32_t) { return region_colour_events(0x01C8F4); }

// One signal to the zone events at camera x 0xC00.
//
// Pieces: 0x01C8F6 dispatcher (state table 0x01C904); state 0 0x01C908 (return 0x01C918);
// 0x01C91A end.
static uint32_t trigger_at_c00_events(uint32_t entry) {
    switch (entry) {
    case 0x01C908: goto loc_01C908;
    case 0x01C918: goto loc_01C918;
    case 0x01C91A: goto loc_01C91A;
    }
loc_01C8F6:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(BOUNDS_EVENT_ROUTINE), D0);        charge(12);  // MOVE.B ($EE33).w,D0
    move_w(read16(0x01C904 + sext_w(D0)), D0);      charge(14);  // MOVE.W $1C904(PC,D0.W),D0
    charge(14); JMP(0x01C904 + sext_w(D0));                      // JMP $1C904(PC,D0.W)
loc_01C908:
    cmp_w(0x0C00, read16(CAMERA_X));                charge(16);  // CMPI.W #$C00,($EE78).w
    charge(8); if (C()) goto loc_01C918;                         // BCS.S loc_01C918
    scc_m(true, EVENT_TRIGGER_B);                   charge(16);  // ST ($EEC6).w
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C918:
    RTS();                                                       // RTS
loc_01C91A:
    RTS();                                                       // RTS
}
uint32_t func_01C8F6(uint32_t) { return trigger_at_c00_events(0x01C8F6); }
uint32_t func_01C908(uint32_t) { return trigger_at_c00_events(0x01C908); }
uint32_t func_01C918(uint32_t) { return trigger_at_c00_events(0x01C918); }
uint32_t func_01C91A(uint32_t) { return trigger_at_c00_events(0x01C91A); }

// A boss arena of zone 2's boss family: at x 0x3A00 with the camera between y 0x600 and
// 0x6FF the camera's height is fixed at 0x6A0 and its right limit closed at 0x3C80; going
// back left of 0x3A00 opens the arena again; at 0x3C80 the left limit closes too and the
// boss starts (also in edit mode).
//
// Pieces: 0x01C91C dispatcher (state table 0x01C92A); state 0 0x01C930 (return 0x01C96C);
// state 2 0x01C96E, 0x01C9A2 (state + 2), the release 0x01C9A8 (return 0x01C9C6);
// 0x01C9C8, 0x01C9CA end.
static uint32_t boss_arena_events(uint32_t entry) {
    switch (entry) {
    case 0x01C930: goto loc_01C930;
    case 0x01C96C: goto loc_01C96C;
    case 0x01C96E: goto loc_01C96E;
    case 0x01C9A2: goto loc_01C9A2;
    case 0x01C9A8: goto loc_01C9A8;
    case 0x01C9C6: goto loc_01C9C6;
    case 0x01C9C8: goto loc_01C9C8;
    case 0x01C9CA: goto loc_01C9CA;
    }
loc_01C91C:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(BOUNDS_EVENT_ROUTINE), D0);        charge(12);  // MOVE.B ($EE33).w,D0
    move_w(read16(0x01C92A + sext_w(D0)), D0);      charge(14);  // MOVE.W $1C92A(PC,D0.W),D0
    charge(14); JMP(0x01C92A + sext_w(D0));                      // JMP $1C92A(PC,D0.W)
loc_01C930:
    move_w(read16(CAMERA_Y), D0);                   charge(12);  // MOVE.W ($EE7C).w,D0
    cmp_w(0x0600, D0);                              charge(8);   // CMPI.W #$600,D0
    charge(8); if (C()) goto loc_01C96C;                         // BCS.S loc_01C96C
    cmp_w(0x0700, D0);                              charge(8);   // CMPI.W #$700,D0
    charge(10); if (!C()) goto loc_01C96C;                       // BCC.S loc_01C96C
    cmp_w(0x3A00, read16(CAMERA_X));                charge(16);  // CMPI.W #$3A00,($EE78).w
    charge(8); if (C()) goto loc_01C96C;                         // BCS.S loc_01C96C
    move_w(0x06A0, D0);                             charge(8);   // MOVE.W #$6A0,D0
    move_w_m(D0, CAMERA_MIN_Y);                     charge(12);  // MOVE.W D0,($EE18).w
    move_w_m(D0, CAMERA_MIN_Y_TARGET);              charge(12);  // MOVE.W D0,($EE10).w
    move_w_m(D0, CAMERA_MAX_Y);                     charge(12);  // MOVE.W D0,($EE1A).w
    move_w_m(D0, CAMERA_MAX_Y_TARGET);              charge(12);  // MOVE.W D0,($EE12).w
    move_w_m(0x3C80, CAMERA_MAX_X);                 charge(16);  // MOVE.W #$3C80,($EE16).w
    move_w_m(0x3C80, CAMERA_MAX_X_TARGET);          charge(16);  // MOVE.W #$3C80,($EE0E).w
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C96C:
    RTS();                                                       // RTS
loc_01C96E:
    cmp_w(0x3A00, read16(CAMERA_X));                charge(16);  // CMPI.W #$3A00,($EE78).w
    charge(8); if (C()) goto loc_01C9A8;                         // BCS.S loc_01C9A8
    move_w(0x3C80, D0);                             charge(8);   // MOVE.W #$3C80,D0
    cmp_w(read16(CAMERA_X), D0);                    charge(12);  // CMP.W ($EE78).w,D0
    charge(10); if (cc_hi()) goto loc_01C9C6;                    // BHI.S loc_01C9C6
    move_w_m(D0, CAMERA_MIN_X);                     charge(12);  // MOVE.W D0,($EE14).w
    move_w_m(D0, CAMERA_MIN_X_TARGET);              charge(12);  // MOVE.W D0,($EE0C).w
    JSR(0x01C98E, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_01C9A2;                       // BNE.S loc_01C9A2
    move_l_m(0x06C31A, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$6C31A,(A1)
    move_w_m(0x3D20, A1 + OBJ_X);                   charge(16);  // MOVE.W #$3D20,$10(A1)
    move_w_m(0x0668, A1 + OBJ_Y);                   charge(16);  // MOVE.W #$668,$14(A1)
loc_01C9A2:
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
    RTS();                                                       // RTS
loc_01C9A8:
    // Back out of the arena: the vertical limits 0 and 0x1000 and the right limit 0x6000.
    move_l(0x00001000, D0);                         charge(12);  // MOVE.L #$1000,D0
    move_l_m(D0, CAMERA_MIN_Y);                     charge(16);  // MOVE.L D0,($EE18).w
    move_l_m(D0, CAMERA_MIN_Y_TARGET);              charge(16);  // MOVE.L D0,($EE10).w
    move_w_m(0x6000, CAMERA_MAX_X);                 charge(16);  // MOVE.W #$6000,($EE16).w
    move_w_m(0x6000, CAMERA_MAX_X_TARGET);          charge(16);  // MOVE.W #$6000,($EE0E).w
    sub_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // SUBQ.B #2,($EE33).w
loc_01C9C6:
    RTS();                                                       // RTS
loc_01C9C8:
    RTS();                                                       // RTS
loc_01C9CA:
    RTS();                                                       // RTS
}
uint32_t func_01C91C(uint32_t) { return boss_arena_events(0x01C91C); }
uint32_t func_01C930(uint32_t) { return boss_arena_events(0x01C930); }
uint32_t func_01C96C(uint32_t) { return boss_arena_events(0x01C96C); }
uint32_t func_01C96E(uint32_t) { return boss_arena_events(0x01C96E); }
uint32_t func_01C9A2(uint32_t) { return boss_arena_events(0x01C9A2); }
uint32_t func_01C9A8(uint32_t) { return boss_arena_events(0x01C9A8); }
uint32_t func_01C9C6(uint32_t) { return boss_arena_events(0x01C9C6); }
uint32_t func_01C9C8(uint32_t) { return boss_arena_events(0x01C9C8); }
uint32_t func_01C9CA(uint32_t) { return boss_arena_events(0x01C9CA); }

// Two signals to the zone events: at x 0x3700 once the camera is down at y 0x68C, then at
// x 0x3940.
//
// Pieces: 0x01C9CC dispatcher (state table 0x01C9DA); state 0 0x01C9E0 (return
// 0x01C9F8); state 2 0x01C9FA (return 0x01CA0A); 0x01CA0C end.
static uint32_t two_trigger_events(uint32_t entry) {
    switch (entry) {
    case 0x01C9E0: goto loc_01C9E0;
    case 0x01C9F8: goto loc_01C9F8;
    case 0x01C9FA: goto loc_01C9FA;
    case 0x01CA0A: goto loc_01CA0A;
    case 0x01CA0C: goto loc_01CA0C;
    }
loc_01C9CC:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(BOUNDS_EVENT_ROUTINE), D0);        charge(12);  // MOVE.B ($EE33).w,D0
    move_w(read16(0x01C9DA + sext_w(D0)), D0);      charge(14);  // MOVE.W $1C9DA(PC,D0.W),D0
    charge(14); JMP(0x01C9DA + sext_w(D0));                      // JMP $1C9DA(PC,D0.W)
loc_01C9E0:
    cmp_w(0x3700, read16(CAMERA_X));                charge(16);  // CMPI.W #$3700,($EE78).w
    charge(8); if (C()) goto loc_01C9F8;                         // BCS.S loc_01C9F8
    cmp_w(0x068C, read16(CAMERA_Y));                charge(16);  // CMPI.W #$68C,($EE7C).w
    charge(8); if (C()) goto loc_01C9F8;                         // BCS.S loc_01C9F8
    scc_m(true, EVENT_TRIGGER_B);                   charge(16);  // ST ($EEC6).w
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01C9F8:
    RTS();                                                       // RTS
loc_01C9FA:
    cmp_w(0x3940, read16(CAMERA_X));                charge(16);  // CMPI.W #$3940,($EE78).w
    charge(8); if (C()) goto loc_01CA0A;                         // BCS.S loc_01CA0A
    scc_m(true, EVENT_TRIGGER_B);                   charge(16);  // ST ($EEC6).w
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01CA0A:
    RTS();                                                       // RTS
loc_01CA0C:
    RTS();                                                       // RTS
}
uint32_t func_01C9CC(uint32_t) { return two_trigger_events(0x01C9CC); }
uint32_t func_01C9E0(uint32_t) { return two_trigger_events(0x01C9E0); }
uint32_t func_01C9F8(uint32_t) { return two_trigger_events(0x01C9F8); }
uint32_t func_01C9FA(uint32_t) { return two_trigger_events(0x01C9FA); }
uint32_t func_01CA0A(uint32_t) { return two_trigger_events(0x01CA0A); }
uint32_t func_01CA0C(uint32_t) { return two_trigger_events(0x01CA0C); }

// The left limit closes at x 0x740 while the camera is above y 0x400.
//
// Pieces: 0x01CA0E dispatcher (state table 0x01CA1C); state 0 0x01CA20 (return
// 0x01CA3A); 0x01CA3C, 0x01CA3E end.
static uint32_t left_limit_events(uint32_t entry) {
    switch (entry) {
    case 0x01CA20: goto loc_01CA20;
    case 0x01CA3A: goto loc_01CA3A;
    case 0x01CA3C: goto loc_01CA3C;
    case 0x01CA3E: goto loc_01CA3E;
    }
loc_01CA0E:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(BOUNDS_EVENT_ROUTINE), D0);        charge(12);  // MOVE.B ($EE33).w,D0
    move_w(read16(0x01CA1C + sext_w(D0)), D0);      charge(14);  // MOVE.W $1CA1C(PC,D0.W),D0
    charge(14); JMP(0x01CA1C + sext_w(D0));                      // JMP $1CA1C(PC,D0.W)
loc_01CA20:
    cmp_w(0x0740, read16(CAMERA_X));                charge(16);  // CMPI.W #$740,($EE78).w
    charge(8); if (C()) goto loc_01CA3A;                         // BCS.S loc_01CA3A
    cmp_w(0x0400, read16(CAMERA_Y));                charge(16);  // CMPI.W #$400,($EE7C).w
    charge(10); if (!C()) goto loc_01CA3A;                       // BCC.S loc_01CA3A
    move_w_m(0x0740, CAMERA_MIN_X);                 charge(16);  // MOVE.W #$740,($EE14).w
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
loc_01CA3A:
    RTS();                                                       // RTS
loc_01CA3C:
    RTS();                                                       // RTS
loc_01CA3E:
    RTS();                                                       // RTS
}
uint32_t func_01CA0E(uint32_t) { return left_limit_events(0x01CA0E); }
uint32_t func_01CA20(uint32_t) { return left_limit_events(0x01CA20); }
uint32_t func_01CA3A(uint32_t) { return left_limit_events(0x01CA3A); }
uint32_t func_01CA3C(uint32_t) { return left_limit_events(0x01CA3C); }
uint32_t func_01CA3E(uint32_t) { return left_limit_events(0x01CA3E); }

// A level-art change at x 0x3BC0 once the camera is down at y 0x500: new blocks and chunks
// by RAM decompression jobs, new art by the module-art queue, once.
//
// Pieces: 0x01CA40 dispatcher (state table 0x01CA4E); state 0 0x01CA52 (return
// 0x01CAA8); 0x01CAAA, 0x01CAAC end.
static uint32_t level_art_events(uint32_t entry) {
    switch (entry) {
    case 0x01CA52: goto loc_01CA52;
    case 0x01CAA8: goto loc_01CAA8;
    case 0x01CAAA: goto loc_01CAAA;
    case 0x01CAAC: goto loc_01CAAC;
    }
loc_01CA40:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(BOUNDS_EVENT_ROUTINE), D0);        charge(12);  // MOVE.B ($EE33).w,D0
    move_w(read16(0x01CA4E + sext_w(D0)), D0);      charge(14);  // MOVE.W $1CA4E(PC,D0.W),D0
    charge(14); JMP(0x01CA4E + sext_w(D0));                      // JMP $1CA4E(PC,D0.W)
loc_01CA52:
    cmp_w(0x3BC0, read16(CAMERA_X));                charge(16);  // CMPI.W #$3BC0,($EE78).w
    charge(8); if (C()) goto loc_01CAA8;                         // BCS.S loc_01CAA8
    cmp_w(0x0500, read16(CAMERA_Y));                charge(16);  // CMPI.W #$500,($EE7C).w
    charge(8); if (C()) goto loc_01CAA8;                         // BCS.S loc_01CAA8
    add_b_m(2, BOUNDS_EVENT_ROUTINE);               charge(16);  // ADDQ.B #2,($EE33).w
    movea_l(0x3E69B0, A1);                          charge(12);  // LEA ($3E69B0).l,A1
    movea_w(BLOCK_TABLE, A2);                       charge(8);   // LEA ($9000).w,A2
    JSR(0x01CA76, func_001BD8, 20);                              // JSR ($001BD8).l
    movea_l(0x3ED3D4, A1);                          charge(12);  // LEA ($3ED3D4).l,A1
    movea_l(CHUNK_TABLE, A2);                       charge(12);  // LEA ($FF0000).l,A2
    JSR(0x01CA88, func_001BD8, 20);                              // JSR ($001BD8).l
    movea_l(0x3E8F72, A1);                          charge(12);  // LEA ($3E8F72).l,A1
    move_w(0x0000, D2);                             charge(8);   // MOVE.W #0,D2
    JSR(0x01CA98, func_001AD2, 20);                              // JSR ($001AD2).l
    movea_l(0x37F6EE, A1);                          charge(12);  // LEA ($37F6EE).l,A1
    move_w(0xB400, D2);                             charge(8);   // MOVE.W #$B400,D2
    JSR(0x01CAA8, func_001AD2, 20);                              // JSR ($001AD2).l
loc_01CAA8:
    RTS();                                                       // RTS
loc_01CAAA:
    RTS();                                                       // RTS
loc_01CAAC:
    RTS();                                                       // RTS
}
uint32_t func_01CA40(uint32_t) { return level_art_events(0x01CA40); }
uint32_t func_01CA52(uint32_t) { return level_art_events(0x01CA52); }
uint32_t func_01CAA8(uint32_t) { return level_art_events(0x01CAA8); }
uint32_t func_01CAAA(uint32_t) { return level_art_events(0x01CAAA); }
uint32_t func_01CAAC(uint32_t) { return level_art_events(0x01CAAC); }

// The bottom limit from a list of {limit, camera x up to} at A1: the first entry whose x
// is at or beyond camera_x gives the target; bit 15 of the limit applies it at once too.
// The list has no end mark.
//
// Pieces: 0x01CAAE camera x; 0x01CAB2 the walk; 0x01CAC6 the target, return.
static uint32_t bottom_limit_list(uint32_t entry) {
    switch (entry) {
    case 0x01CAB2: goto loc_01CAB2;
    case 0x01CAC6: goto loc_01CAC6;
    }
loc_01CAAE:
    move_w(read16(CAMERA_X), D0);                   charge(12);  // MOVE.W ($EE78).w,D0
loc_01CAB2:
    move_l(read32(pi_l(A1)), D1);                   charge(12);  // MOVE.L (A1)+,D1
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(10); if (cc_hi()) goto loc_01CAB2;                    // BHI.S loc_01CAB2
    swap_words(D1);                                 charge(4);   // SWAP D1
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_01CAC6;                       // BPL.S loc_01CAC6
    and_w(0x7FFF, D1);                              charge(8);   // ANDI.W #$7FFF,D1
    move_w_m(D1, CAMERA_MAX_Y);                     charge(12);  // MOVE.W D1,($EE1A).w
loc_01CAC6:
    move_w_m(D1, CAMERA_MAX_Y_TARGET);              charge(12);  // MOVE.W D1,($EE12).w
    RTS();                                                       // RTS
}
uint32_t func_01CAAE(uint32_t) { return bottom_limit_list(0x01CAAE); }
uint32_t func_01CAB2(uint32_t) { return bottom_limit_list(0x01CAB2); }
uint32_t func_01CAC6(uint32_t) { return bottom_limit_list(0x01CAC6); }
