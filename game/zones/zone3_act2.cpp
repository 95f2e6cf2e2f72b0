// Zone 3 act 2 foreground events: plane A drawn whole at the start; each frame the shake
// added to plane A's y, the top camera limit of the act's start, a redraw request, and
// for character 2 alone the end-of-act arena (the exit scene and the post-boss object,
// the camera locked until the tally has finished, then widened again with the zone music
// restarted).
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "game/zones/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t REDRAW_NOW = EVENT_SCRATCH_I;
static constexpr uint32_t EXIT_SCENE_OBJECT = 0x0522A0;     // code of the character-2-alone exit scene
static constexpr uint32_t POST_BOSS_OBJECT = 0x086540;      // code of the post-boss object
static constexpr uint32_t CAMERA_WIDENER = 0x084A48;        // code of the camera_max_x widener
static constexpr uint32_t ARENA_ART_LIST = 0x083D74;        // ROM: pattern-load list of the arena

// Foreground initialisation: plane A drawn whole from the rounded camera.
uint32_t func_052108(uint32_t) {
    BSR(0x05210C, func_04F2DA, 18);                              // BSR.W $04F2DA
    charge(10); JMP(0x04ECCE);                                   // BRA.W $04ECCE
}

// Foreground frame routine: the shake, the top limit (0x580 left of x 0x940, 0 from there
// to 0x4600, stored at 0x05212E when it differs), the redraw request (0x052138) and the
// state dispatch (0x052146).
static uint32_t act2_screen_frame(uint32_t entry) {
    switch (entry) {
    case 0x05212E: goto loc_05212E;
    case 0x052138: goto loc_052138;
    case 0x052146: goto loc_052146;
    }
loc_052110:
    move_w(read16(SCREEN_SHAKE_OFFSET), D0);        charge(12);  // MOVE.W ($EECE).w,D0
    add_w_m(D0, PLANE_A_Y);                         charge(16);  // ADD.W D0,($EE84).w
    move_w(read16(PLAYER_1 + OBJ_X), D1);           charge(12);  // MOVE.W ($B010).w,D1
    cmp_w(0x4600, D1);                              charge(8);   // CMPI.W #$4600,D1
    charge(10); if (!C()) goto loc_052138;                       // BCC.S loc_052138
    move_w(0x0580, D0);                             charge(8);   // MOVE.W #$580,D0
    cmp_w(0x0940, D1);                              charge(8);   // CMPI.W #$940,D1
    charge(8); if (C()) goto loc_05212E;                         // BCS.S loc_05212E
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_05212E:
    cmp_w(read16(CAMERA_MIN_Y), D0);                charge(12);  // CMP.W ($EE18).w,D0
    charge(8); if (Z()) goto loc_052138;                         // BEQ.S loc_052138
    move_w_m(D0, CAMERA_MIN_Y);                     charge(12);  // MOVE.W D0,($EE18).w
loc_052138:
    tst_w(read16(REDRAW_NOW));                      charge(12);  // TST.W ($EED8).w
    charge(8); if (Z()) goto loc_052146;                         // BEQ.S loc_052146
    clr_w_m(REDRAW_NOW);                            charge(16);  // CLR.W ($EED8).w
    charge(10); JMP(0x04ED62);                                   // BRA.W $04ED62
loc_052146:
    move_w(read16(SCREEN_EVENT_ROUTINE), D0);       charge(12);  // MOVE.W ($EEC0).w,D0
    charge(14); JMP(0x05214E + sext_w(D0));                      // JMP $05214E(PC,D0.W)
}
uint32_t func_052110(uint32_t) { return act2_screen_frame(0x052110); }
uint32_t func_05212E(uint32_t) { return act2_screen_frame(0x05212E); }
uint32_t func_052138(uint32_t) { return act2_screen_frame(0x052138); }
uint32_t func_052146(uint32_t) { return act2_screen_frame(0x052146); }

// The arms of states 0, 4 and 8.
uint32_t func_05214E(uint32_t) { charge(10); JMP(0x05215A); }    // BRA.W $05215A
uint32_t func_052152(uint32_t) { charge(10); JMP(0x0521D2); }    // BRA.W $0521D2
uint32_t func_052156(uint32_t) { charge(10); JMP(0x052200); }    // BRA.W $052200

// State 0: only character 2 alone has the arena; every other mode goes idle.
uint32_t func_05215A(uint32_t) {
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(8); if (Z()) JMP(0x05216C);                           // BEQ.S $05216C
    move_w_m(8, SCREEN_EVENT_ROUTINE);              charge(16);  // MOVE.W #8,($EEC0).w
    charge(10); JMP(0x052200);                                   // BRA.W $052200
}

// State 0 for character 2 alone: with player 1 at x >= 0x4880 and y >= 0xB00, the exit
// scene and the post-boss object are made (as far as slots allow) with the arena's art
// queued, then the camera is locked (0x0521BE) and state 4 runs in the same frame.
static uint32_t arena_start(uint32_t entry) {
    switch (entry) {
    case 0x0521BE: goto loc_0521BE;
    }
loc_05216C:
    movea_l(abs_w(PLAYER_1), A1);                   charge(8);   // LEA ($B000).w,A1
    cmp_w(0x4880, read16(A1 + OBJ_X));              charge(16);  // CMPI.W #$4880,$10(A1)
    charge(12); if (C()) JMP(0x052200);                          // BCS.W $052200
    cmp_w(0x0B00, read16(A1 + OBJ_Y));              charge(16);  // CMPI.W #$B00,$14(A1)
    charge(12); if (C()) JMP(0x052200);                          // BCS.W $052200
    JSR(0x05218A, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_0521BE;                       // BNE.S loc_0521BE
    move_l_m(EXIT_SCENE_OBJECT, A1);                charge(20);  // MOVE.L #$0522A0,(A1)
    JSR(0x052198, func_01BAE2, 20);                              // JSR ($01BAE2).l
    charge(10); if (!Z()) goto loc_0521BE;                       // BNE.S loc_0521BE
    move_l_m(POST_BOSS_OBJECT, A1);                 charge(20);  // MOVE.L #$086540,(A1)
    move_w_m(0x4980, A1 + OBJ_X);                   charge(16);  // MOVE.W #$4980,$10(A1)
    move_w_m(0x0A20, A1 + OBJ_Y);                   charge(16);  // MOVE.W #$A20,$14(A1)
    movem_l_store_predec(0x0D80, A7);               charge(40);  // MOVEM.L D7/A0/A2-A3,-(A7)
    movea_l(ARENA_ART_LIST, A1);                    charge(12);  // LEA ($083D74).l,A1
    JSR(0x0521BA, func_00172C, 18);                              // JSR ($172C).w
    movem_l_load_postinc(0x0D80, A7);               charge(44);  // MOVEM.L (A7)+,D7/A0/A2-A3
loc_0521BE:
    move_w_m(0x4750, CAMERA_MIN_X);                 charge(16);  // MOVE.W #$4750,($EE14).w
    move_w_m(0x48E0, CAMERA_MAX_X);                 charge(16);  // MOVE.W #$48E0,($EE16).w
    clr_b_m(END_OF_ACT_FLAG);                       charge(16);  // CLR.B ($FAAA).w
    add_w_m(4, SCREEN_EVENT_ROUTINE);               charge(16);  // ADDQ.W #4,($EEC0).w
    FALL_THROUGH(0x0521D2);
}
uint32_t func_05216C(uint32_t) { return arena_start(0x05216C); }
uint32_t func_0521BE(uint32_t) { return arena_start(0x0521BE); }

// State 4: after the tally the camera widener takes the right limit to 0x49A0, the zone
// music restarts and player 1 is returned to its plain state; without a free slot the
// release waits for the next frame.
uint32_t func_0521D2(uint32_t) {
    tst_b(read8(END_OF_ACT_FLAG));                  charge(12);  // TST.B ($FAAA).w
    charge(8); if (Z()) JMP(0x052200);                           // BEQ.S $052200
    JSR(0x0521DE, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) JMP(0x052200);                         // BNE.S $052200
    move_l_m(CAMERA_WIDENER, A1);                   charge(20);  // MOVE.L #$084A48,(A1)
    move_w_m(0x49A0, CAMERA_MAX_X_GOAL);            charge(16);  // MOVE.W #$49A0,($FA92).w
    move_l_m(A2, pd_l(A7));                         charge(12);  // MOVE.L A2,-(A7)
    JSR(0x0521F4, func_085B60, 20);                              // JSR ($085B60).l
    movea_l(read32(pi_l(A7)), A2);                  charge(12);  // MOVEA.L (A7)+,A2
    JSR(0x0521FC, func_085B8A, 20);                              // JSR ($085B8A).l
    add_w_m(4, SCREEN_EVENT_ROUTINE);               charge(16);  // ADDQ.W #4,($EEC0).w
    FALL_THROUGH(0x052200);
}

// State 8 and the common tail: plane A's incremental update.
uint32_t func_052200(uint32_t) {
    charge(10); JMP(0x04ED90);                                   // BRA.W $04ED90
}

// ---- Background events ------------------------------------------------------------------
//
// Act 2's background is act 1's open parallax. Started in act 2 it runs the normal frame
// (state 8) at once; after the switch from act 1, state 0 finishes the row redraw the
// switch armed (rows 0x2F0 up to 0x200, plain scroll) and state 4 redraws the rows of the
// current window with the deformation already running.

static constexpr uint32_t OPEN_BAND_HEIGHTS = 0x0520FE;     // ROM: act 1's five band heights

// Background initialisation: the normal state, open-mode positions, plane B drawn whole
// from x 0, then the banded h-scroll.
uint32_t func_052204(uint32_t) {
    move_w_m(8, BG_EVENT_ROUTINE);                  charge(16);  // MOVE.W #8,($EEC2).w
    BSR(0x05220E, func_051F34, 18);                              // BSR.W $051F34
    BSR(0x052212, func_04F2F6, 18);                              // BSR.W $04F2F6
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    BSR(0x052218, func_04ECCE, 18);                              // BSR.W $04ECCE
    movea_l(OPEN_BAND_HEIGHTS, A4);                 charge(8);   // LEA $0520FE(PC),A4
    movea_l(abs_w(SCROLL_TABLE), A5);               charge(8);   // LEA ($A800).w,A5
    charge(10); JMP(0x04F0CE);                                   // BRA.W $04F0CE
}

// Background frame routine: the state's arm through the table that follows.
uint32_t func_052224(uint32_t) {
    move_w(read16(BG_EVENT_ROUTINE), D0);           charge(12);  // MOVE.W ($EEC2).w,D0
    charge(14); JMP(0x05222C + sext_w(D0));                      // JMP $05222C(PC,D0.W)
}

// The arms of states 0, 4 and 8.
uint32_t func_05222C(uint32_t) { charge(10); JMP(0x052238); }    // BRA.W $052238
uint32_t func_052230(uint32_t) { charge(10); JMP(0x052266); }    // BRA.W $052266
uint32_t func_052234(uint32_t) { charge(10); JMP(0x05227C); }    // BRA.W $05227C

// State 0: one row a frame in the fixed window 0x200-0x2F0 with the plain h-scroll; after
// the last, the second phase is armed 0xE0 below the rounded plane B top and runs at once.
uint32_t func_052238(uint32_t) {
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(0x0200, D2);                             charge(8);   // MOVE.W #$200,D2
    BSR(0x052242, func_04EF64, 18);                              // BSR.W $04EF64
    charge(10); if (!N()) JMP(0x04F072);                         // BPL.W $04F072
    BSR(0x05224A, func_051F34, 18);                              // BSR.W $051F34
    BSR(0x05224E, func_04F2F6, 18);                              // BSR.W $04F2F6
    add_w(0x00E0, D0);                              charge(8);   // ADDI.W #$E0,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    move_w_m(D0, DRAW_REQUEST_A);                   charge(12);  // MOVE.W D0,($EEC8).w
    move_w_m(15, DRAW_REQUEST_B);                   charge(16);  // MOVE.W #15,($EECA).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    charge(10); JMP(0x05226A);                                   // BRA.S $05226A
}

// State 4: the deformation, then (0x05226A) one row a frame in the current window until
// the count runs out; state 8 (0x05227C) is the deformation alone; both end in the row
// tracking, the band fill and the shake step (0x052280).
static uint32_t act2_background_frame(uint32_t entry) {
    switch (entry) {
    case 0x05226A: goto loc_05226A;
    case 0x05227C: goto loc_05227C;
    case 0x052280: goto loc_052280;
    }
loc_052266:
    BSR(0x05226A, func_051F34, 18);                              // BSR.W $051F34
loc_05226A:
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(PLANE_B_Y), D2);                  charge(12);  // MOVE.W ($EE90).w,D2
    BSR(0x052274, func_04EF64, 18);                              // BSR.W $04EF64
    charge(10); if (!N()) goto loc_052280;                       // BPL.S loc_052280
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    charge(10); goto loc_052280;                                 // BRA.S loc_052280
loc_05227C:
    BSR(0x052280, func_051F34, 18);                              // BSR.W $051F34
loc_052280:
    movea_l(abs_w(PLANE_B_Y), A6);                  charge(8);   // LEA ($EE90).w,A6
    movea_l(abs_w(PLANE_B_Y_REDRAW), A5);           charge(8);   // LEA ($EE96).w,A5
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    moveq(32, D6);                                  charge(4);   // MOVEQ #32,D6
    BSR(0x052290, func_04EAD8, 18);                              // BSR.W $04EAD8
    movea_l(OPEN_BAND_HEIGHTS, A4);                 charge(8);   // LEA $0520FE(PC),A4
    movea_l(abs_w(SCROLL_TABLE), A5);               charge(8);   // LEA ($A800).w,A5
    BSR(0x05229C, func_04F0CE, 18);                              // BSR.W $04F0CE
    charge(10); JMP(0x04F3D4);                                   // BRA.W $04F3D4
}
uint32_t func_052266(uint32_t) { return act2_background_frame(0x052266); }
uint32_t func_05226A(uint32_t) { return act2_background_frame(0x05226A); }
uint32_t func_05227C(uint32_t) { return act2_background_frame(0x05227C); }
uint32_t func_052280(uint32_t) { return act2_background_frame(0x052280); }

// ---- Exit scene for character 2 alone -------------------------------------------------------
//
// The object the arena makes: once player 1 reaches the exit it freezes the controls,
// loads the carrier's art and colours, makes the carrier, lets it lift player 1 (one pixel
// up every second frame, steered toward x 0x4A40 every fourth), then moves the view up and
// leaves the act for zone 5 act 1.

static constexpr uint32_t EXIT_ART = 0x159CAE;              // ROM: module-compressed carrier art
static constexpr uint32_t CARRIER_OBJECT = 0x0458B4;        // code of the carrier
static constexpr uint32_t CARRIER_SLOT = 0x3C;              // word: low word of the carrier's slot
static constexpr uint32_t CARRIER_PROGRESS = 0x46;          // byte of the carrier: its progress counter
static constexpr uint32_t CARRIER_OWNER = 0x48;             // word of the carrier: this object's slot

// Routine 1: waits for player 1 at x 0x4A38 standing, or at 0x4A40 in the air (pulled back
// to exactly 0x4A40); routine 2 (0x0522C2) freezes the controls and loads the art and the
// colours; the return (0x0522FE) is shared.
static uint32_t exit_wait(uint32_t entry) {
    switch (entry) {
    case 0x0522C2: goto loc_0522C2;
    case 0x0522FE: goto loc_0522FE;
    }
loc_0522A0:
    movea_l(abs_w(PLAYER_1), A1);                   charge(8);   // LEA ($B000).w,A1
    cmp_w(0x4A38, read16(A1 + OBJ_X));              charge(16);  // CMPI.W #$4A38,$10(A1)
    charge(8); if (C()) goto loc_0522FE;                         // BCS.S loc_0522FE
    btst_m(1, A1 + OBJ_STATUS);                     charge(16);  // BTST #1,$2A(A1)
    charge(8); if (Z()) goto loc_0522C2;                         // BEQ.S loc_0522C2
    cmp_w(0x4A40, read16(A1 + OBJ_X));              charge(16);  // CMPI.W #$4A40,$10(A1)
    charge(8); if (C()) goto loc_0522FE;                         // BCS.S loc_0522FE
    move_w_m(0x4A40, A1 + OBJ_X);                   charge(16);  // MOVE.W #$4A40,$10(A1)
loc_0522C2:
    clr_w_m(A1 + OBJ_XVEL);                         charge(16);  // CLR.W $18(A1)
    clr_w_m(A1 + OBJ_GROUND_VEL);                   charge(16);  // CLR.W $1C(A1)
    scc_m(true, CONTROL_LOCK_P1);                   charge(16);  // ST ($F7CA).w
    clr_w_m(CTRL_P1_HELD);                          charge(16);  // CLR.W ($F602).w
    movea_l(EXIT_ART, A1);                          charge(12);  // LEA ($159CAE).l,A1
    move_w(0xA000, D2);                             charge(8);   // MOVE.W #$A000,D2
    JSR(0x0522E0, func_001AD2, 18);                              // JSR ($1AD2).w
    move_w_m(0x0EEE, PALETTE_LINE_1 + 2);           charge(16);  // MOVE.W #$EEE,($FC22).w
    move_w_m(0x0EC0, PALETTE_LINE_1 + 4);           charge(16);  // MOVE.W #$EC0,($FC24).w
    move_w_m(0x0EA2, PALETTE_LINE_1 + 16);          charge(16);  // MOVE.W #$EA2,($FC30).w
    move_w_m(0x0E80, PALETTE_LINE_1 + 20);          charge(16);  // MOVE.W #$E80,($FC34).w
    move_l_m(0x052300, A0);                         charge(20);  // MOVE.L #$052300,(A0)
loc_0522FE:
    RTS();                                                       // RTS
}
uint32_t func_0522A0(uint32_t) { return exit_wait(0x0522A0); }
uint32_t func_0522C2(uint32_t) { return exit_wait(0x0522C2); }
uint32_t func_0522FE(uint32_t) { return exit_wait(0x0522FE); }

// Routine 3: with the art unpacked, player 1 on the ground and a slot free after this one,
// the carrier is made at (0x4A40, 0xA38) and linked both ways; the return (0x052348).
static uint32_t exit_carrier(uint32_t entry) {
    switch (entry) {
    case 0x052348: goto loc_052348;
    }
loc_052300:
    tst_b(read8(MODULE_ART_STATE));                 charge(12);  // TST.B ($FF60).w
    charge(10); if (!Z()) goto loc_052348;                       // BNE.S loc_052348
    movea_l(abs_w(PLAYER_1), A1);                   charge(8);   // LEA ($B000).w,A1
    btst_m(1, A1 + OBJ_STATUS);                     charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_052348;                       // BNE.S loc_052348
    JSR(0x052318, func_01BAFA, 20);                              // JSR ($01BAFA).l
    charge(10); if (!Z()) goto loc_052348;                       // BNE.S loc_052348
    move_w_m(A1, A0 + CARRIER_SLOT);                charge(12);  // MOVE.W A1,$3C(A0)
    move_l_m(CARRIER_OBJECT, A1);                   charge(20);  // MOVE.L #$0458B4,(A1)
    move_w_m(A0, A1 + CARRIER_OWNER);               charge(12);  // MOVE.W A0,$48(A1)
    move_w_m(0x4A40, A0 + OBJ_X);                   charge(16);  // MOVE.W #$4A40,$10(A0)
    move_w_m(0x4A40, A1 + OBJ_X);                   charge(16);  // MOVE.W #$4A40,$10(A1)
    move_w_m(0x0A38, A1 + OBJ_Y);                   charge(16);  // MOVE.W #$A38,$14(A1)
    moveq(0x53, D0);                                charge(4);   // MOVEQ #$53,D0
    JSR(0x052342, func_001380, 20);                              // JSR ($001380).l
    move_l_m(0x05234A, A0);                         charge(20);  // MOVE.L #$05234A,(A0)
loc_052348:
    RTS();                                                       // RTS
}
uint32_t func_052300(uint32_t) { return exit_carrier(0x052300); }
uint32_t func_052348(uint32_t) { return exit_carrier(0x052348); }

// Routine 4, on the carrier's counter: below 8 nothing; at 8 (0x0523B6) player 1 is taken
// over; 9-0x17 lift and steer (0x052388: the step right); from 0x18 (0x05238E) player 1
// is hidden, the camera locked and routine 5 follows; the return (0x0523C8).
static uint32_t exit_lift(uint32_t entry) {
    switch (entry) {
    case 0x052388: goto loc_052388;
    case 0x05238E: goto loc_05238E;
    case 0x0523B6: goto loc_0523B6;
    case 0x0523C8: goto loc_0523C8;
    }
loc_05234A:
    movea_l(abs_w(PLAYER_1), A1);                   charge(8);   // LEA ($B000).w,A1
    movea_w(read16(A0 + CARRIER_SLOT), A2);         charge(12);  // MOVEA.W $3C(A0),A2
    move_b(read8(A2 + CARRIER_PROGRESS), D0);       charge(12);  // MOVE.B $46(A2),D0
    sub_b(8, D0);                                   charge(4);   // SUBQ.B #8,D0
    charge(8); if (cc_lt()) goto loc_0523C8;                     // BLT.S loc_0523C8
    charge(8); if (Z()) goto loc_0523B6;                         // BEQ.S loc_0523B6
    cmp_b(0x10, D0);                                charge(8);   // CMPI.B #$10,D0
    charge(10); if (cc_ge()) goto loc_05238E;                    // BGE.S loc_05238E
    btst_m(0, LEVEL_FRAME);                         charge(16);  // BTST #0,($FE05).w
    charge(8); if (Z()) goto loc_0523C8;                         // BEQ.S loc_0523C8
    sub_w_m(1, A1 + OBJ_Y);                         charge(16);  // SUBQ.W #1,$14(A1)
    btst_m(1, LEVEL_FRAME);                         charge(16);  // BTST #1,($FE05).w
    charge(8); if (Z()) goto loc_0523C8;                         // BEQ.S loc_0523C8
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    cmp_w(read16(A1 + OBJ_X), D0);                  charge(12);  // CMP.W $10(A1),D0
    charge(8); if (Z()) goto loc_0523C8;                         // BEQ.S loc_0523C8
    charge(10); if (cc_hi()) goto loc_052388;                    // BHI.S loc_052388
    sub_w_m(1, A1 + OBJ_X);                         charge(16);  // SUBQ.W #1,$10(A1)
    RTS();                                                       // RTS
loc_052388:
    add_w_m(1, A1 + OBJ_X);                         charge(16);  // ADDQ.W #1,$10(A1)
    RTS();                                                       // RTS
loc_05238E:
    move_l_m(0x0523CA, A0);                         charge(20);  // MOVE.L #$0523CA,(A0)
    move_b_m(3, A1 + OBJ_OBJECT_CONTROL);           charge(16);  // MOVE.B #3,$2E(A1)
    clr_w_m(A1 + OBJ_Y);                            charge(16);  // CLR.W $14(A1)
    clr_b_m(A1 + OBJ_ANIM);                         charge(16);  // CLR.B $20(A1)
    clr_b_m(A1 + OBJ_MAPPING_FRAME);                charge(16);  // CLR.B $22(A1)
    moveq(0x73, D0);                                charge(4);   // MOVEQ #$73,D0
    JSR(0x0523AE, func_001380, 20);                              // JSR ($001380).l
    move_b_m(0xFF, CAMERA_X_LOCKED);                charge(16);  // MOVE.B #$FF,($EE0A).w
    RTS();                                                       // RTS
loc_0523B6:
    move_b_m(1, A1 + OBJ_OBJECT_CONTROL);           charge(16);  // MOVE.B #1,$2E(A1)
    bset_m(2, A1 + OBJ_STATUS);                     charge(20);  // BSET #2,$2A(A1)
    move_b_m(2, A1 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A1)
loc_0523C8:
    RTS();                                                       // RTS
}
uint32_t func_05234A(uint32_t) { return exit_lift(0x05234A); }
uint32_t func_052388(uint32_t) { return exit_lift(0x052388); }
uint32_t func_05238E(uint32_t) { return exit_lift(0x05238E); }
uint32_t func_0523B6(uint32_t) { return exit_lift(0x0523B6); }
uint32_t func_0523C8(uint32_t) { return exit_lift(0x0523C8); }

// Routine 5: the view moves up 16 pixels a frame; below 0x780 the music is faded
// (driver command 0xE1) and the level restarts as zone 5 act 1; the return (0x0523EA).
static uint32_t exit_leave(uint32_t entry) {
    switch (entry) {
    case 0x0523EA: goto loc_0523EA;
    }
loc_0523CA:
    sub_w_m(0x0010, CAMERA_Y);                      charge(20);  // SUBI.W #$10,($EE7C).w
    cmp_w(0x0780, read16(CAMERA_Y));                charge(16);  // CMPI.W #$780,($EE7C).w
    charge(10); if (!C()) goto loc_0523EA;                       // BCC.S loc_0523EA
    moveq(-0x1F, D0);                               charge(4);   // MOVEQ #-$1F,D0
    JSR(0x0523E0, func_001358, 20);                              // JSR ($001358).l
    move_w(0x0500, D0);                             charge(8);   // MOVE.W #$500,D0
    charge(12); JMP(0x085E3A);                                   // JMP ($085E3A).l
loc_0523EA:
    RTS();                                                       // RTS
}
uint32_t func_0523CA(uint32_t) { return exit_leave(0x0523CA); }
uint32_t func_0523EA(uint32_t) { return exit_leave(0x0523EA); }
