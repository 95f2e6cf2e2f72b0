// Zone 8 act 1 screen and background events. Plane A is drawn and redrawn plainly, moved
// by the screen shake. Plane B runs one long sequence: a parallax background while the
// camera's bottom limit follows player 1; once the camera is down at y 0x960 and has
// reached x 0x4310 the arena starts: the attached layer, an endless shake with rumble, a
// redraw of plane B over 8 frames, new art and the three arena objects; the layer rises
// until the shake ends; after the boss (event_trigger_b 0x55) and with the players in
// the exit area palette line 0 fades, then lines 2 and 3, act 2's art is queued, and the
// act switch follows.
//
// States (bg_event_routine): 0 parallax, waiting for the arena; 4 redraw of plane B;
// 8 rise and boss; 0x0C panel request and the fade of line 0; 0x10 the fade of lines 2
// and 3; 0x14 the act switch.
#include "game/level/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "game/zones/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE8_ACT1_FADE_STEPS = 0xFFEED6;     // word: fade steps left minus 1
static constexpr uint32_t ZONE8_ACT1_FADE_DELAY = 0xFFEED8;     // word: frames before a fade
static constexpr uint32_t ZONE8_ARENA_ART_RAM = 0xFF9EA0;       // RAM: the arena blocks inside the block table
static constexpr uint32_t ARENA_BLOCKS = 0x1AD05C;              // ROM: arena blocks, compressed
static constexpr uint32_t ARENA_ART = 0x1AD24C;                 // ROM: arena module art, to VRAM 0x62A0
static constexpr uint32_t ACT2_BLOCKS = 0x1AD68E;               // ROM: act 2 blocks, compressed
static constexpr uint32_t ACT2_ART = 0x1AD81E;                  // ROM: act 2 module art, to VRAM 0x62A0
static constexpr uint32_t BOSS_START_CODE = 0x055F48;
static constexpr uint32_t MASK_SPRITE_CODE = 0x055F98;
static constexpr uint32_t SLIDING_PANEL_CODE = 0x055FDA;

// Foreground initialisation: plane A drawn whole at its rounded camera position.
uint32_t func_055A44(uint32_t) {
    BSR(0x055A48, func_04F2DA, 18);                              // BSR.W $04F2DA
    charge(10); JMP(0x04ECCE);                                   // BRA.W $04ECCE
}

// Foreground frame: plane A moved by the shake, then its row and column redraw.
uint32_t func_055A4C(uint32_t) {
    move_w(read16(SCREEN_SHAKE_OFFSET), D0);        charge(12);  // MOVE.W ($EECE).w,D0
    add_w_m(D0, PLANE_A_Y);                         charge(16);  // ADD.W D0,($EE84).w
    charge(10); JMP(0x04ED90);                                   // BRA.W $04ED90
}

// Background initialisation: background row 7 shows row 0's chunks and row 6 gets chunk
// 0xFD at column 13; plane B in parallax, drawn whole from x 0.
uint32_t func_055A58(uint32_t) {
    move_w_m(read16(A3), A3 + 0x1C);                charge(16);  // MOVE.W (A3),$1C(A3)
    movea_w(read16(A3 + 0x18), A1);                 charge(12);  // MOVEA.W $18(A3),A1
    move_b_m(0xFD, A1 + 13);                        charge(16);  // MOVE.B #$FD,13(A1)
    BSR(0x055A6A, func_055D56, 18);                              // BSR.W $055D56
    BSR(0x055A6E, func_04F2F6, 18);                              // BSR.W $04F2F6
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    BSR(0x055A74, func_04ECCE, 18);                              // BSR.W $04ECCE
    charge(12); JMP(0x055DF2);                                   // JMP ($055DF2).l
}

// Background frame routine: the branch list after the jump, one branch per state.
uint32_t func_055A7A(uint32_t) {
    move_w(read16(BG_EVENT_ROUTINE), D0);           charge(12);  // MOVE.W ($EEC2).w,D0
    charge(14); JMP(0x055A82 + sext_w(D0));                      // JMP $055A82(PC,D0.W)
}
uint32_t func_055A82(uint32_t) {
    charge(10); JMP(0x055A9A);                                   // BRA.W $055A9A
}
uint32_t func_055A86(uint32_t) {
    charge(10); JMP(0x055B04);                                   // BRA.W $055B04
}
uint32_t func_055A8A(uint32_t) {
    charge(10); JMP(0x055B70);                                   // BRA.W $055B70
}
uint32_t func_055A8E(uint32_t) {
    charge(10); JMP(0x055BCE);                                   // BRA.W $055BCE
}
uint32_t func_055A92(uint32_t) {
    charge(10); JMP(0x055C26);                                   // BRA.W $055C26
}
uint32_t func_055A96(uint32_t) {
    charge(10); JMP(0x055C84);                                   // BRA.W $055C84
}

// State 0: with a trigger the arena starts (endless shake, rise offset -8, the attached
// layer, 16 rows of plane B to redraw from the row below the screen) and state 4 runs in
// the same frame; without one the bottom limit follows player 1's x, the arena test runs,
// and plane B scrolls in parallax.
static uint32_t state0(uint32_t entry) {
    switch (entry) {
    case 0x055ACE: goto loc_055ACE;
    case 0x055ADE: goto loc_055ADE;
    }
loc_055A9A:
    tst_w(read16(EVENT_TRIGGER_B));                 charge(12);  // TST.W ($EEC6).w
    charge(8); if (Z()) goto loc_055ACE;                         // BEQ.S loc_055ACE
    clr_w_m(EVENT_TRIGGER_B);                       charge(16);  // CLR.W ($EEC6).w
    move_w_m(0xFFF8, PLANE_POS_D);                  charge(16);  // MOVE.W #$FFF8,($EE9C).w
    scc_m(true, SCREEN_SHAKE);                      charge(16);  // ST ($EECC).w
    BSR(0x055AB2, func_055DB6, 18);                              // BSR.W $055DB6
    BSR(0x055AB6, func_04F2F6, 18);                              // BSR.W $04F2F6
    add_w(224, D0);                                 charge(8);   // ADDI.W #$E0,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    move_w_m(D0, DRAW_REQUEST_A);                   charge(12);  // MOVE.W D0,($EEC8).w
    move_w_m(15, DRAW_REQUEST_B);                   charge(16);  // MOVE.W #$F,($EECA).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    charge(10); JMP(0x055B08);                                   // BRA.S $055B08
loc_055ACE:
    move_w(0x0B20, D0);                             charge(8);   // MOVE.W #$B20,D0
    cmp_w(0x4000, read16(PLAYER_1 + OBJ_X));        charge(16);  // CMPI.W #$4000,($B010).w
    charge(8); if (C()) goto loc_055ADE;                         // BCS.S loc_055ADE
    move_w(0x0960, D0);                             charge(8);   // MOVE.W #$960,D0
loc_055ADE:
    move_w_m(D0, CAMERA_MAX_Y);                     charge(12);  // MOVE.W D0,($EE1A).w
    move_w_m(D0, CAMERA_MAX_Y_TARGET);              charge(12);  // MOVE.W D0,($EE12).w
    BSR(0x055AEA, func_055E96, 18);                              // BSR.W $055E96
    BSR(0x055AEE, func_055D56, 18);                              // BSR.W $055D56
    movea_w(PLANE_B_Y, A6);                         charge(8);   // LEA ($EE90).w,A6
    movea_w(PLANE_B_Y_REDRAW, A5);                  charge(8);   // LEA ($EE96).w,A5
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    moveq(32, D6);                                  charge(4);   // MOVEQ #32,D6
    BSR(0x055AFE, func_04EAD8, 18);                              // BSR.W $04EAD8
    charge(12); JMP(0x055DF2);                                   // JMP ($055DF2).l
}
uint32_t func_055A9A(uint32_t) { return state0(0x055A9A); }
uint32_t func_055ACE(uint32_t) { return state0(0x055ACE); }
uint32_t func_055ADE(uint32_t) { return state0(0x055ADE); }

// States 4 to 16 of the arena.
//
// State 4: two rows of plane B's redraw a frame; when they are used up the arena art is
// queued and the boss-start object, the masking sprite and the sliding panel take the
// first free slots (the search stops at the first failure), and state 8 begins. Tail A
// (states 4 and 8) redraws plane B, applies a chunk request, fills the h-scroll table and
// steps the shake.
//
// State 8: the rise, until the boss has written 0x55 and player 1 stands at x 0x4378 and
// y 0x9A8 or beyond, and player 2 (when both play) right of x 0x4378 or at y 0x9A8 or
// below; then palette cycling stops and line 0's fade is set up for state 12.
//
// State 12: 16 frames, the sliding panel's request, its arrival, then 22 fade steps of
// line 0 on odd frames; tail B rises, redraws and fills without a shake step. State 16:
// 8 frames, 22 fade steps of lines 2 and 3, then act 2's art and pattern-load list.
static uint32_t arena_states(uint32_t entry) {
    switch (entry) {
    case 0x055B08: goto loc_055B08;
    case 0x055B6A: goto loc_055B6A;
    case 0x055B70: goto loc_055B70;
    case 0x055B9E: goto loc_055B9E;
    case 0x055BA2: goto loc_055BA2;
    case 0x055BB4: goto loc_055BB4;
    case 0x055BCE: goto loc_055BCE;
    case 0x055BE0: goto loc_055BE0;
    case 0x055BFE: goto loc_055BFE;
    case 0x055C10: goto loc_055C10;
    case 0x055C26: goto loc_055C26;
    case 0x055C32: goto loc_055C32;
    case 0x055C4A: goto loc_055C4A;
    case 0x055C4E: goto loc_055C4E;
    }
loc_055B04:
    BSR(0x055B08, func_055DB6, 18);                              // BSR.W $055DB6
loc_055B08:
    move_w(read16(PLANE_B_X), D1);                  charge(12);  // MOVE.W ($EE8C).w,D1
    move_w(read16(PLANE_B_Y), D2);                  charge(12);  // MOVE.W ($EE90).w,D2
    BSR(0x055B14, func_04EF56, 18);                              // BSR.W $04EF56
    charge(10); if (!N()) goto loc_055BA2;                       // BPL.W loc_055BA2
    movem_l_store_predec(0x0D80, A7);               charge(40);  // MOVEM.L D7/A0/A2-A3,-(A7)
    movea_l(ARENA_BLOCKS, A1);                      charge(12);  // LEA ($1AD05C).l,A1
    movea_w(ZONE8_ARENA_ART_RAM, A2);               charge(8);   // LEA ($9EA0).w,A2
    JSR(0x055B2C, func_001BD8, 20);                              // JSR ($001BD8).l
    movea_l(ARENA_ART, A1);                         charge(12);  // LEA ($1AD24C).l,A1
    move_w(0x62A0, D2);                             charge(8);   // MOVE.W #$62A0,D2
    JSR(0x055B3C, func_001AD2, 20);                              // JSR ($001AD2).l
    movem_l_load_postinc(0x0D80, A7);               charge(44);  // MOVEM.L (A7)+,D7/A0/A2-A3
    JSR(0x055B46, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_055B6A;                       // BNE.S loc_055B6A
    move_l_m(BOSS_START_CODE, A1 + OBJ_CODE);       charge(20);  // MOVE.L #$055F48,(A1)
    JSR(0x055B54, func_01BAE2, 20);                              // JSR ($01BAE2).l
    charge(10); if (!Z()) goto loc_055B6A;                       // BNE.S loc_055B6A
    move_l_m(MASK_SPRITE_CODE, A1 + OBJ_CODE);      charge(20);  // MOVE.L #$055F98,(A1)
    JSR(0x055B62, func_01BAE2, 20);                              // JSR ($01BAE2).l
    charge(10); if (!Z()) goto loc_055B6A;                       // BNE.S loc_055B6A
    move_l_m(SLIDING_PANEL_CODE, A1 + OBJ_CODE);    charge(20);  // MOVE.L #$055FDA,(A1)
loc_055B6A:
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    charge(10); goto loc_055BA2;                                 // BRA.S loc_055BA2
loc_055B70:
    cmp_w(0x0055, read16(EVENT_TRIGGER_B));         charge(16);  // CMPI.W #$55,($EEC6).w
    charge(10); if (!Z()) goto loc_055B9E;                       // BNE.S loc_055B9E
    cmp_w(0x4378, read16(PLAYER_1 + OBJ_X));        charge(16);  // CMPI.W #$4378,($B010).w
    charge(8); if (C()) goto loc_055B9E;                         // BCS.S loc_055B9E
    cmp_w(0x09A8, read16(PLAYER_1 + OBJ_Y));        charge(16);  // CMPI.W #$9A8,($B014).w
    charge(8); if (C()) goto loc_055B9E;                         // BCS.S loc_055B9E
    tst_w(read16(PLAYER_MODE));                     charge(12);  // TST.W ($FF08).w
    charge(10); if (!Z()) goto loc_055BB4;                       // BNE.S loc_055BB4
    cmp_w(0x4378, read16(PLAYER_2 + OBJ_X));        charge(16);  // CMPI.W #$4378,($B05A).w
    charge(10); if (cc_hi()) goto loc_055BB4;                    // BHI.S loc_055BB4
    cmp_w(0x09A8, read16(PLAYER_2 + OBJ_Y));        charge(16);  // CMPI.W #$9A8,($B05E).w
    charge(10); if (!C()) goto loc_055BB4;                       // BCC.S loc_055BB4
loc_055B9E:
    BSR(0x055BA2, func_055D94, 18);                              // BSR.W $055D94
loc_055BA2:
    BSR(0x055BA6, func_04EDB4, 18);                              // BSR.W $04EDB4
    BSR(0x055BAA, func_055EBE, 18);                              // BSR.W $055EBE
    BSR(0x055BAE, func_055E4C, 18);                              // BSR.W $055E4C
    charge(12); JMP(0x04F3D4);                                   // JMP ($04F3D4).l
loc_055BB4:
    move_w_m(0x000F, FADE_FIRST);                   charge(16);  // MOVE.W #$F,($F626).w
    move_w_m(21, ZONE8_ACT1_FADE_STEPS);            charge(16);  // MOVE.W #21,($EED6).w
    move_w_m(16, ZONE8_ACT1_FADE_DELAY);            charge(16);  // MOVE.W #16,($EED8).w
    scc_m(true, FADE_STEPS_LEFT);                   charge(16);  // ST ($EE50).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
loc_055BCE:
    tst_w(read16(ZONE8_ACT1_FADE_DELAY));           charge(12);  // TST.W ($EED8).w
    charge(8); if (Z()) goto loc_055BE0;                         // BEQ.S loc_055BE0
    sub_w_m(1, ZONE8_ACT1_FADE_DELAY);              charge(16);  // SUBQ.W #1,($EED8).w
    charge(10); if (!Z()) goto loc_055BFE;                       // BNE.S loc_055BFE
    scc_m(true, ZONE8_ACT1_PANEL_REQUEST);          charge(16);  // ST ($EED4).w
    charge(10); goto loc_055BFE;                                 // BRA.S loc_055BFE
loc_055BE0:
    tst_w(read16(ZONE8_ACT1_PANEL_REQUEST));        charge(12);  // TST.W ($EED4).w
    charge(10); if (!Z()) goto loc_055BFE;                       // BNE.S loc_055BFE
    btst_m(0, LEVEL_FRAME);                         charge(16);  // BTST #0,($FE05).w
    charge(8); if (Z()) goto loc_055BFE;                         // BEQ.S loc_055BFE
    move_l_m(A0, pd_l(A7));                         charge(12);  // MOVE.L A0,-(A7)
    JSR(0x055BF6, func_003C04, 20);                              // JSR ($003C04).l
    movea_l(read32(pi_l(A7)), A0);                  charge(12);  // MOVEA.L (A7)+,A0
    sub_w_m(1, ZONE8_ACT1_FADE_STEPS);              charge(16);  // SUBQ.W #1,($EED6).w
    charge(8); if (N()) goto loc_055C10;                         // BMI.S loc_055C10
loc_055BFE:
    BSR(0x055C02, func_055D94, 18);                              // BSR.W $055D94
    BSR(0x055C06, func_04EDB4, 18);                              // BSR.W $04EDB4
    BSR(0x055C0A, func_055EBE, 18);                              // BSR.W $055EBE
    charge(12); JMP(0x055E4C);                                   // JMP ($055E4C).l
loc_055C10:
    move_w_m(0x401F, FADE_FIRST);                   charge(16);  // MOVE.W #$401F,($F626).w
    move_w_m(21, ZONE8_ACT1_FADE_STEPS);            charge(16);  // MOVE.W #21,($EED6).w
    move_w_m(8, ZONE8_ACT1_FADE_DELAY);             charge(16);  // MOVE.W #8,($EED8).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
loc_055C26:
    tst_w(read16(ZONE8_ACT1_FADE_DELAY));           charge(12);  // TST.W ($EED8).w
    charge(8); if (Z()) goto loc_055C32;                         // BEQ.S loc_055C32
    sub_w_m(1, ZONE8_ACT1_FADE_DELAY);              charge(16);  // SUBQ.W #1,($EED8).w
    charge(10); goto loc_055C4A;                                 // BRA.S loc_055C4A
loc_055C32:
    btst_m(0, LEVEL_FRAME);                         charge(16);  // BTST #0,($FE05).w
    charge(8); if (Z()) goto loc_055C4A;                         // BEQ.S loc_055C4A
    move_l_m(A0, pd_l(A7));                         charge(12);  // MOVE.L A0,-(A7)
    JSR(0x055C42, func_003C04, 20);                              // JSR ($003C04).l
    movea_l(read32(pi_l(A7)), A0);                  charge(12);  // MOVEA.L (A7)+,A0
    sub_w_m(1, ZONE8_ACT1_FADE_STEPS);              charge(16);  // SUBQ.W #1,($EED6).w
    charge(8); if (N()) goto loc_055C4E;                         // BMI.S loc_055C4E
loc_055C4A:
    charge(10); JMP(0x055E4C);                                   // BRA.W $055E4C
loc_055C4E:
    movem_l_store_predec(0x0D80, A7);               charge(40);  // MOVEM.L D7/A0/A2-A3,-(A7)
    movea_l(ACT2_BLOCKS, A1);                       charge(12);  // LEA ($1AD68E).l,A1
    movea_w(ZONE8_ARENA_ART_RAM, A2);               charge(8);   // LEA ($9EA0).w,A2
    JSR(0x055C62, func_001BD8, 20);                              // JSR ($001BD8).l
    movea_l(ACT2_ART, A1);                          charge(12);  // LEA ($1AD81E).l,A1
    move_w(0x62A0, D2);                             charge(8);   // MOVE.W #$62A0,D2
    JSR(0x055C72, func_001AD2, 20);                              // JSR ($001AD2).l
    moveq(0x2C, D0);                                charge(4);   // MOVEQ #$2C,D0
    JSR(0x055C7A, func_0016FA, 20);                              // JSR ($0016FA).l
    movem_l_load_postinc(0x0D80, A7);               charge(44);  // MOVEM.L (A7)+,D7/A0/A2-A3
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    RTS();                                                       // RTS
}
uint32_t func_055B04(uint32_t) { return arena_states(0x055B04); }
uint32_t func_055B08(uint32_t) { return arena_states(0x055B08); }
uint32_t func_055B6A(uint32_t) { return arena_states(0x055B6A); }
uint32_t func_055B70(uint32_t) { return arena_states(0x055B70); }
uint32_t func_055B9E(uint32_t) { return arena_states(0x055B9E); }
uint32_t func_055BA2(uint32_t) { return arena_states(0x055BA2); }
uint32_t func_055BB4(uint32_t) { return arena_states(0x055BB4); }
uint32_t func_055BCE(uint32_t) { return arena_states(0x055BCE); }
uint32_t func_055BE0(uint32_t) { return arena_states(0x055BE0); }
uint32_t func_055BFE(uint32_t) { return arena_states(0x055BFE); }
uint32_t func_055C10(uint32_t) { return arena_states(0x055C10); }
uint32_t func_055C26(uint32_t) { return arena_states(0x055C26); }
uint32_t func_055C32(uint32_t) { return arena_states(0x055C32); }
uint32_t func_055C4A(uint32_t) { return arena_states(0x055C4A); }
uint32_t func_055C4E(uint32_t) { return arena_states(0x055C4E); }

// Arena test, run from state 0: with the bottom limit at 0x960 and the camera down there,
// the top limit locks the camera vertically; from camera x 0x4310 the left limit becomes
// 0x4180 and event_trigger_b starts the sequence in the next frame.
static uint32_t arena_test(uint32_t entry) {
    switch (entry) {
    case 0x055EBC: goto loc_055EBC;
    }
loc_055E96:
    move_w(0x0960, D0);                             charge(8);   // MOVE.W #$960,D0
    cmp_w(read16(CAMERA_MAX_Y), D0);                charge(12);  // CMP.W ($EE1A).w,D0
    charge(10); if (!Z()) goto loc_055EBC;                       // BNE.S loc_055EBC
    cmp_w(read16(CAMERA_Y), D0);                    charge(12);  // CMP.W ($EE7C).w,D0
    charge(10); if (cc_hi()) goto loc_055EBC;                    // BHI.S loc_055EBC
    move_w_m(D0, CAMERA_MIN_Y);                     charge(12);  // MOVE.W D0,($EE18).w
    cmp_w(0x4310, read16(CAMERA_X));                charge(16);  // CMPI.W #$4310,($EE78).w
    charge(8); if (C()) goto loc_055EBC;                         // BCS.S loc_055EBC
    move_w_m(0x4180, CAMERA_MIN_X);                 charge(16);  // MOVE.W #$4180,($EE14).w
    scc_m(true, EVENT_TRIGGER_B);                   charge(16);  // ST ($EEC6).w
loc_055EBC:
    RTS();                                                       // RTS
}
uint32_t func_055E96(uint32_t) { return arena_test(0x055E96); }
uint32_t func_055EBC(uint32_t) { return arena_test(0x055EBC); }
