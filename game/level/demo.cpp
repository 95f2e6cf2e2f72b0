// Demo input playback: in a demo a recorded sequence from ROM drives pad 1. The start
// rewinds the sequence (at every level start, demo or not; the grid-map stage too); the
// per-frame step, run after the vertical blank has read the real pads, watches the real
// Start button (it leaves the demo for the title) and then replaces pad 1's bytes by the
// recorded buttons plus the real Start. Zone 4 and zones 7 and up record runs of
// {length - 1, buttons}; the others one button byte per frame, after a byte that counts
// as the frame before the first.
#include "game/level/ram.h"
#include "runtime/translated.h"

// Rewind: the sequence of demo_index; both pads read as Start held, nothing pressed.
uint32_t func_0075D2(uint32_t) {
    move_w(read16(DEMO_INDEX), D0);                 charge(12);  // MOVE.W ($EF7A).w,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(read32(DEMO_TABLE + sext_w(D0)), A0);   charge(18);  // MOVEA.L $0075FA(PC,D0.W),A0
    move_b_m(read8(pi_b(A0)), DEMO_RUN_COUNT);      charge(16);  // MOVE.B (A0)+,($EF78).w
    move_l_m(A0, DEMO_PTR);                         charge(16);  // MOVE.L A0,($EF52).w
    clr_b_m(DEMO_PREV_BUTTONS);                     charge(16);  // CLR.B ($EF79).w
    move_w_m(0x8000, JOY_HELD);                     charge(16);  // MOVE.W #$8000,($F604).w
    move_w_m(0x8000, JOY2_HELD);                    charge(16);  // MOVE.W #$8000,($F606).w
    scc_m(true, DEMO_START_PREV);                   charge(16);  // ST ($EF50).w
    RTS();                                                       // RTS
}

static uint32_t demo_step(uint32_t entry) {
    switch (entry) {
    case 0x00761E: goto loc_00761E;
    case 0x00762E: goto loc_00762E;
    case 0x00765E: goto loc_00765E;
    case 0x00766E: goto loc_00766E;
    case 0x00768C: goto loc_00768C;
    }
loc_007616:
    tst_w(read16(DEMO_NUMBER));                     charge(12);  // TST.W ($FFD0).w
    charge(10); if (!Z()) goto loc_00761E;                       // BNE.S loc_00761E
    RTS();                                                       // RTS
loc_00761E:
    // The real Start, newly pressed, leaves for the title; this frame still plays.
    btst_m(7, JOY_PRESS);                           charge(16);  // BTST #7,($F605).w
    charge(8); if (Z()) goto loc_00762E;                         // BEQ.S loc_00762E
    move_b_m(0x04, GAME_MODE);                      charge(20);  // MOVE.B #4,($FFF600).l
loc_00762E:
    movea_l(read32(DEMO_PTR), A0);                  charge(16);  // MOVEA.L ($EF52).w,A0
    cmp_b(4, read8(ZONE_ACT));                      charge(16);  // CMPI.B #4,($FE10).w
    charge(8); if (Z()) goto loc_00765E;                         // BEQ.S loc_00765E
    cmp_b(7, read8(ZONE_ACT));                      charge(16);  // CMPI.B #7,($FE10).w
    charge(10); if (!C()) goto loc_00765E;                       // BCC.S loc_00765E
    // One byte a frame; the previous frame is the byte before.
    move_b(read8(DEMO_START_PREV), D1);             charge(12);  // MOVE.B ($EF50).w,D1
    and_b(0x80, D1);                                charge(8);   // ANDI.B #$80,D1
    or_b(read8(A0 - 1), D1);                        charge(12);  // OR.B -1(A0),D1
    move_b(read8(JOY_HELD), D0);                    charge(12);  // MOVE.B ($F604).w,D0
    and_b(0x80, D0);                                charge(8);   // ANDI.B #$80,D0
    scc_m(cc_ne(), DEMO_START_PREV);                charge(16);  // SNE ($EF50).w
    or_b(read8(pi_b(A0)), D0);                      charge(8);   // OR.B (A0)+,D0
    charge(10); goto loc_00768C;                                 // BRA.S loc_00768C
loc_00765E:
    // Runs: the pair's buttons for its length; the next pair is taken when the run ends.
    move_b(read8(A0), D2);                          charge(8);   // MOVE.B (A0),D2
    sub_b_m(1, DEMO_RUN_COUNT);                     charge(16);  // SUBQ.B #1,($EF78).w
    charge(10); if (!C()) goto loc_00766E;                       // BCC.S loc_00766E
    adda_w(2, A0);                                  charge(8);   // ADDQ.W #2,A0
    move_b_m(read8(A0 - 1), DEMO_RUN_COUNT);        charge(20);  // MOVE.B -1(A0),($EF78).w
loc_00766E:
    move_b(read8(DEMO_START_PREV), D1);             charge(12);  // MOVE.B ($EF50).w,D1
    and_b(0x80, D1);                                charge(8);   // ANDI.B #$80,D1
    or_b(read8(DEMO_PREV_BUTTONS), D1);             charge(12);  // OR.B ($EF79).w,D1
    move_b_m(D2, DEMO_PREV_BUTTONS);                charge(12);  // MOVE.B D2,($EF79).w
    move_b(read8(JOY_HELD), D0);                    charge(12);  // MOVE.B ($F604).w,D0
    and_b(0x80, D0);                                charge(8);   // ANDI.B #$80,D0
    scc_m(cc_ne(), DEMO_START_PREV);                charge(16);  // SNE ($EF50).w
    or_b(D2, D0);                                   charge(4);   // OR.B D2,D0
loc_00768C:
    // Pad 1 becomes the played buttons, newly pressed against the previous frame's;
    // pad 2 keeps only its Start bits.
    move_b_m(D0, JOY_HELD);                         charge(12);  // MOVE.B D0,($F604).w
    eor_b(D0, D1);                                  charge(4);   // EOR.B D0,D1
    and_b(D0, D1);                                  charge(4);   // AND.B D0,D1
    move_b_m(D1, JOY_PRESS);                        charge(12);  // MOVE.B D1,($F605).w
    and_w_m(0x8080, JOY2_HELD);                     charge(24);  // ANDI.W #$8080,($FFF606).l
    move_l_m(A0, DEMO_PTR);                         charge(16);  // MOVE.L A0,($EF52).w
    RTS();                                                       // RTS
}
uint32_t func_007616(uint32_t) { return demo_step(0x007616); }
uint32_t func_00761E(uint32_t) { return demo_step(0x00761E); }
uint32_t func_00762E(uint32_t) { return demo_step(0x00762E); }
uint32_t func_00765E(uint32_t) { return demo_step(0x00765E); }
uint32_t func_00766E(uint32_t) { return demo_step(0x00766E); }
uint32_t func_00768C(uint32_t) { return demo_step(0x00768C); }
