// The save-slot objects of the save-slot screen, one per slot: each reads its record once
// (player mode, progress, completion, items, lives and continues, repairing a slot that has
// fewer than three lives and no continue), owns a child that shows the seven items, and
// while the selector rests on it shows its markers and picture and takes the input: the
// player mode of an empty slot, the zone of a finished slot, and the start.
#include "game/save/ram.h"
#include "game/screens/save_slots/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Entry of a save-slot object: the item-display child in the first free slot after it
// (none when no slot is free), then the set-up from the record and the first frame.
static uint32_t slot_object_setup(uint32_t entry) {
    switch (entry) {
    case 0x00D3B0: goto loc_00D3B0;
    case 0x00D41A: goto loc_00D41A;
    }
loc_00D39E:
    JSR(0x00D3A4, func_01BAFA, 20);                              // JSR ($01BAFA).l
    charge(10); if (!Z()) goto loc_00D3B0;                       // BNE.S loc_00D3B0
    move_l_m(0x00D70C, A1);                         charge(20);  // MOVE.L #$D70C,(A1)
    move_w_m(A0, A1 + ITEM_CHILD_PARENT);           charge(12);  // MOVE.W A0,$48(A1)
loc_00D3B0:
    // The record: $FFE6AC + 10 x slot index.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + SLOT_INDEX), D0);             charge(12);  // MOVE.B $2E(A0),D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    movea_l(abs_w(SAVE_BLOCK_B), A1);               charge(8);   // LEA ($E6AC).w,A1
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_l_m(A1, A0 + SLOT_RECORD_PTR);             charge(16);  // MOVE.L A1,$30(A0)
    move_b(read8(A1 + SLOT_MODE_ENTRY), D0);        charge(12);  // MOVE.B 2(A1),D0
    lsr_b(4, D0);                                   charge(14);  // LSR.B #4,D0
    move_b_m(D0, A0 + SLOT_PLAYER_MODE + 1);        charge(12);  // MOVE.B D0,$35(A0)
    move_b_m(read8(A1 + SLOT_PROGRESS), A0 + SLOT_ZONE_CURSOR + 1); charge(20); // MOVE.B 3(A1),$37(A0)
    move_b_m(read8(A1 + SLOT_PROGRESS), A0 + SLOT_PROGRESS_COPY); charge(20); // MOVE.B 3(A1),$3A(A0)
    move_b(read8(A1), D0);                          charge(8);   // MOVE.B (A1),D0
    and_b(3, D0);                                   charge(8);   // ANDI.B #3,D0
    move_b_m(D0, A0 + SLOT_COMPLETION);             charge(12);  // MOVE.B D0,$3B(A0)
    move_w(read16(A1 + SLOT_ITEMS), D0);            charge(12);  // MOVE.W 6(A1),D0
    movea_l(ITEM_STATES, A2);                       charge(12);  // LEA ($FFFFB2).l,A2
    BSR(0x00D3F6, func_00DA1E, 18);                              // BSR.W $00DA1E
    // Fewer than three lives and no continue: three lives, written back at once.
    tst_b(read8(A1 + SLOT_CONTINUES));              charge(12);  // TST.B 9(A1)
    charge(10); if (!Z()) goto loc_00D41A;                       // BNE.S loc_00D41A
    cmp_b(3, read8(A1 + SLOT_LIVES));               charge(16);  // CMPI.B #3,8(A1)
    charge(10); if (!C()) goto loc_00D41A;                       // BCC.S loc_00D41A
    move_b_m(3, A1 + SLOT_LIVES);                   charge(16);  // MOVE.B #3,8(A1)
    move_b_m(0xFF, SAVE_KEEP_SR);                   charge(16);  // MOVE.B #$FF,($EF56).w
    move_l_m(A1, pd_l(A7));                         charge(12);  // MOVE.L A1,-(A7)
    JSR(0x00D418, func_00C3E4, 20);                              // JSR ($00C3E4).l
    movea_l(read32(pi_l(A7)), A1);                  charge(12);  // MOVEA.L (A7)+,A1
loc_00D41A:
    move_b_m(read8(A1 + SLOT_LIVES), A0 + SLOT_LIVES_COPY); charge(20); // MOVE.B 8(A1),$3E(A0)
    move_b_m(read8(A1 + SLOT_CONTINUES), A0 + SLOT_CONTINUES_COPY); charge(20); // MOVE.B 9(A1),$3F(A0)
    move_l_m(0x00D42C, A0);                         charge(20);  // MOVE.L #$D42C,(A0)
    FALL_THROUGH(0x00D42C);
}
uint32_t func_00D39E(uint32_t) { return slot_object_setup(0x00D39E); }
uint32_t func_00D3B0(uint32_t) { return slot_object_setup(0x00D3B0); }
uint32_t func_00D41A(uint32_t) { return slot_object_setup(0x00D41A); }

// Frame routine of a save-slot object (A0): not selected, its zone cursor goes back to
// the saved progress; selected and empty, the new-game handling; selected and used, the
// picture, the completion marker, the zone choice of a finished slot and the start check.
static uint32_t slot_object_frame(uint32_t entry) {
    switch (entry) {
    case 0x00D44A: goto loc_00D44A;
    case 0x00D458: goto loc_00D458;
    case 0x00D496: goto loc_00D496;
    case 0x00D4A4: goto loc_00D4A4;
    case 0x00D4B6: goto loc_00D4B6;
    case 0x00D4D0: goto loc_00D4D0;
    case 0x00D4EE: goto loc_00D4EE;
    case 0x00D508: goto loc_00D508;
    case 0x00D518: goto loc_00D518;
    case 0x00D534: goto loc_00D534;
    case 0x00D53C: goto loc_00D53C;
    }
loc_00D42C:
    clr_w_m(A0 + OBJ_SUB_SPRITE_COUNT);             charge(16);  // CLR.W $16(A0)
    movea_l(read32(A0 + SLOT_RECORD_PTR), A1);      charge(16);  // MOVEA.L $30(A0),A1
    move_b(read8(SLOT_SELECTOR_POS), D0);           charge(12);  // MOVE.B ($EF4B).w,D0
    sub_b(1, D0);                                   charge(4);   // SUBQ.B #1,D0
    cmp_b(read8(A0 + SLOT_INDEX), D0);              charge(12);  // CMP.B $2E(A0),D0
    charge(8); if (Z()) goto loc_00D458;                         // BEQ.S loc_00D458
    move_b_m(read8(A1 + SLOT_PROGRESS), A0 + SLOT_ZONE_CURSOR + 1); charge(20); // MOVE.B 3(A1),$37(A0)
    clr_w_m(A0 + SLOT_ZONE_ARMED);                  charge(16);  // CLR.W $38(A0)
loc_00D44A:
    move_b(read8(A0 + SLOT_PLAYER_MODE + 1), D0);   charge(12);  // MOVE.B $35(A0),D0
    add_b(4, D0);                                   charge(4);   // ADDQ.B #4,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    charge(10); JMP(0x00D69E);                                   // BRA.W $00D69E
loc_00D458:
    tst_b(read8(A1));                               charge(8);   // TST.B (A1)
    charge(12); if (N()) JMP(0x00D5FE);                          // BMI.W $00D5FE
    move_w(read16(A0 + SLOT_ZONE_CURSOR), D1);      charge(12);  // MOVE.W $36(A0),D1
    BSR(0x00D466, func_00D96A, 18);                              // BSR.W $00D96A
    // The completion marker: 0x18-0x1B on the saved progress of a finished slot, 0x23 for
    // the completion pictures of player modes 2 and 3.
    move_b_m(0x17, A0 + SUB2_FRAME);                charge(16);  // MOVE.B #$17,$23(A0)
    move_b(read8(A0 + SLOT_ZONE_CURSOR + 1), D0);   charge(12);  // MOVE.B $37(A0),D0
    cmp_b(read8(A0 + SLOT_PROGRESS_COPY), D0);      charge(12);  // CMP.B $3A(A0),D0
    charge(10); if (!Z()) goto arming;                           // BNE.S arming
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + SLOT_COMPLETION), D0);        charge(12);  // MOVE.B $3B(A0),D0
    charge(8); if (Z()) goto arming;                             // BEQ.S arming
    cmp_b(3, D0);                                   charge(8);   // CMPI.B #3,D0
    charge(8); if (Z()) goto loc_00D4A4;                         // BEQ.S loc_00D4A4
    cmp_w(1, read16(A0 + SLOT_PLAYER_MODE));        charge(16);  // CMPI.W #1,$34(A0)
    charge(8); if (cc_ls()) goto loc_00D496;                     // BLS.S loc_00D496
    move_b_m(0x23, A0 + SUB2_FRAME);                charge(16);  // MOVE.B #$23,$23(A0)
    charge(10); goto arming;                                     // BRA.W arming
loc_00D496:
    move_b(0x17, D1);                               charge(8);   // MOVE.B #$17,D1
    add_b(D0, D1);                                  charge(4);   // ADD.B D0,D1
    move_b_m(D1, A0 + SUB2_FRAME);                  charge(12);  // MOVE.B D1,$23(A0)
    charge(10); goto arming;                                     // BRA.W arming
loc_00D4A4:
    move_b_m(0x1B, A0 + SUB2_FRAME);                charge(16);  // MOVE.B #$1B,$23(A0)
arming:
    // A finished slot arms its zone choice on its first selected frame.
    tst_w(read16(A0 + SLOT_ZONE_ARMED));            charge(12);  // TST.W $38(A0)
    charge(10); if (!Z()) goto armed;                            // BNE.S armed
    tst_b(read8(A0 + SLOT_COMPLETION));             charge(12);  // TST.B $3B(A0)
    charge(8); if (Z()) goto loc_00D534;                         // BEQ.S loc_00D534
loc_00D4B6:
    move_b_m(0xFF, A0 + SLOT_ZONE_ARMED);           charge(16);  // MOVE.B #$FF,$38(A0)
armed:
    tst_w(read16(SELECTOR_STEP));                   charge(16);  // TST.W ($FFB078).l
    charge(10); if (!Z()) goto loc_00D44A;                       // BNE.W loc_00D44A
    tst_w(read16(EVENT_SCRATCH_O));                 charge(16);  // TST.W ($FFEEE4).l
    charge(10); if (!Z()) goto loc_00D53C;                       // BNE.W loc_00D53C
loc_00D4D0:
    // The highest zone index: 11 for player mode 3, 12 for mode 2, 12 or (from
    // completion 2 on) 13 for modes 0 and 1.
    moveq(11, D6);                                  charge(4);   // MOVEQ #11,D6
    move_w(read16(A0 + SLOT_PLAYER_MODE), D0);      charge(12);  // MOVE.W $34(A0),D0
    cmp_w(3, D0);                                   charge(8);   // CMPI.W #3,D0
    charge(8); if (Z()) goto loc_00D4EE;                         // BEQ.S loc_00D4EE
    moveq(12, D6);                                  charge(4);   // MOVEQ #12,D6
    cmp_w(2, D0);                                   charge(8);   // CMPI.W #2,D0
    charge(8); if (Z()) goto loc_00D4EE;                         // BEQ.S loc_00D4EE
    cmp_b(2, read8(A0 + SLOT_COMPLETION));          charge(16);  // CMPI.B #2,$3B(A0)
    charge(8); if (C()) goto loc_00D4EE;                         // BCS.S loc_00D4EE
    moveq(13, D6);                                  charge(4);   // MOVEQ #13,D6
loc_00D4EE:
    // Down steps back (0 wraps to the highest), else up steps on (past it wraps to 0).
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_w(read16(A0 + SLOT_ZONE_CURSOR), D0);      charge(12);  // MOVE.W $36(A0),D0
    move_b(read8(JOY_PRESS), D1);                   charge(12);  // MOVE.B ($F605).w,D1
    btst_l(1, D1);                                  charge(10);  // BTST #1,D1
    charge(8); if (Z()) goto loc_00D508;                         // BEQ.S loc_00D508
    moveq(0x5B, D2);                                charge(4);   // MOVEQ #$5B,D2
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
    charge(10); if (!C()) goto loc_00D518;                       // BCC.S loc_00D518
    move_w(D6, D0);                                 charge(4);   // MOVE.W D6,D0
    charge(10); goto loc_00D518;                                 // BRA.S loc_00D518
loc_00D508:
    btst_l(0, D1);                                  charge(10);  // BTST #0,D1
    charge(8); if (Z()) goto loc_00D518;                         // BEQ.S loc_00D518
    moveq(0x5B, D2);                                charge(4);   // MOVEQ #$5B,D2
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    cmp_w(D6, D0);                                  charge(4);   // CMP.W D6,D0
    charge(8); if (cc_ls()) goto loc_00D518;                     // BLS.S loc_00D518
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_00D518:
    // The sound request goes out every frame (0: none); the zone marker blinks.
    move_w_m(D0, A0 + SLOT_ZONE_CURSOR);            charge(12);  // MOVE.W D0,$36(A0)
    move_w(D2, D0);                                 charge(4);   // MOVE.W D2,D0
    JSR(0x00D522, func_001380, 18);                              // JSR ($1380).w
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    btst_m(4, LEVEL_FRAME_WORD + 1);                charge(16);  // BTST #4,($FE05).w
    charge(8); if (Z()) goto zone_marker;                        // BEQ.S zone_marker
    moveq(0x1A, D0);                                charge(4);   // MOVEQ #$1A,D0
zone_marker:
    move_b_m(D0, A0 + SUB1_FRAME);                  charge(12);  // MOVE.B D0,$1D(A0)
    charge(10); JMP(0x00D540);                                   // BRA.S $00D540
loc_00D534:
    tst_w(read16(SELECTOR_STEP));                   charge(12);  // TST.W ($B078).w
    charge(10); if (!Z()) goto loc_00D44A;                       // BNE.W loc_00D44A
loc_00D53C:
    clr_b_m(A0 + SUB1_FRAME);                       charge(16);  // CLR.B $1D(A0)
    FALL_THROUGH(0x00D540);
}
uint32_t func_00D42C(uint32_t) { return slot_object_frame(0x00D42C); }
uint32_t func_00D44A(uint32_t) { return slot_object_frame(0x00D44A); }
uint32_t func_00D458(uint32_t) { return slot_object_frame(0x00D458); }
uint32_t func_00D496(uint32_t) { return slot_object_frame(0x00D496); }
uint32_t func_00D4A4(uint32_t) { return slot_object_frame(0x00D4A4); }
uint32_t func_00D4B6(uint32_t) { return slot_object_frame(0x00D4B6); }
uint32_t func_00D4D0(uint32_t) { return slot_object_frame(0x00D4D0); }
uint32_t func_00D4EE(uint32_t) { return slot_object_frame(0x00D4EE); }
uint32_t func_00D508(uint32_t) { return slot_object_frame(0x00D508); }
uint32_t func_00D518(uint32_t) { return slot_object_frame(0x00D518); }
uint32_t func_00D534(uint32_t) { return slot_object_frame(0x00D534); }
uint32_t func_00D53C(uint32_t) { return slot_object_frame(0x00D53C); }

// A selected empty slot without a start button: the player-mode choice, the mode's
// picture frame and the blinking new-slot marker; then placement and display.
uint32_t func_00D67A(uint32_t) {
    move_w(read16(A0 + SLOT_PLAYER_MODE), D0);      charge(12);  // MOVE.W $34(A0),D0
    JSR(0x00D684, func_00D6D0, 20);                              // JSR ($00D6D0).l
    move_w_m(D0, A0 + SLOT_PLAYER_MODE);            charge(12);  // MOVE.W D0,$34(A0)
    add_b(4, D0);                                   charge(4);   // ADDQ.B #4,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    btst_m(4, LEVEL_FRAME_WORD + 1);                charge(16);  // BTST #4,($FE05).w
    charge(8); if (Z()) goto marker;                             // BEQ.S marker
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
marker:
    move_w_m(D0, A0 + OBJ_SUB_SPRITE_COUNT);        charge(12);  // MOVE.W D0,$16(A0)
    FALL_THROUGH(0x00D69E);
}

// Placement and display of an object of the strip: screen x from its strip x and the
// scroll, both sub-sprites on the object (the zone marker 8 pixels higher).
static uint32_t strip_placement(uint32_t entry) {
    switch (entry) {
    case 0x00D6CA: goto loc_00D6CA;
    }
loc_00D69E:
    move_w(read16(A0 + STRIP_X), D0);               charge(12);  // MOVE.W $12(A0),D0
    sub_w(read16(PLANE_A_X), D0);                   charge(12);  // SUB.W ($EE80).w,D0
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
    move_w(read16(A0 + OBJ_Y), D1);                 charge(12);  // MOVE.W $14(A0),D1
    move_w_m(D0, A0 + SUB1_X);                      charge(12);  // MOVE.W D0,$18(A0)
    move_w_m(D1, A0 + SUB1_Y);                      charge(12);  // MOVE.W D1,$1A(A0)
    move_w_m(D0, A0 + SUB2_X);                      charge(12);  // MOVE.W D0,$1E(A0)
    move_w_m(D1, A0 + SUB2_Y);                      charge(12);  // MOVE.W D1,$20(A0)
    cmp_b(0x1A, read8(A0 + SUB1_FRAME));            charge(16);  // CMPI.B #$1A,$1D(A0)
    charge(10); if (!Z()) goto loc_00D6CA;                       // BNE.S loc_00D6CA
    sub_w_m(8, A0 + SUB1_Y);                        charge(16);  // SUBQ.W #8,$1A(A0)
loc_00D6CA:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_00D69E(uint32_t) { return strip_placement(0x00D69E); }
uint32_t func_00D6CA(uint32_t) { return strip_placement(0x00D6CA); }

// The player-mode choice after the up test (0x00D6D0): down steps back with 0 wrapping
// to 3; a change (D2 = 0x5B) is played with D0 kept.
static uint32_t player_mode_choice_tail(uint32_t entry) {
    switch (entry) {
    case 0x00D6FA: goto loc_00D6FA;
    case 0x00D70A: goto loc_00D70A;
    }
loc_00D6EE:
    lsr_b(1, D1);                                   charge(8);   // LSR.B #1,D1
    charge(10); if (!C()) goto loc_00D6FA;                       // BCC.S loc_00D6FA
    moveq(0x5B, D2);                                charge(4);   // MOVEQ #$5B,D2
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
    charge(10); if (!N()) goto loc_00D6FA;                       // BPL.S loc_00D6FA
    moveq(3, D0);                                   charge(4);   // MOVEQ #3,D0
loc_00D6FA:
    tst_w(D2);                                      charge(4);   // TST.W D2
    charge(8); if (Z()) goto loc_00D70A;                         // BEQ.S loc_00D70A
    move_w_m(D0, pd_w(A7));                         charge(8);   // MOVE.W D0,-(A7)
    move_w(D2, D0);                                 charge(4);   // MOVE.W D2,D0
    JSR(0x00D708, func_001380, 20);                              // JSR ($001380).l
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
loc_00D70A:
    RTS();                                                       // RTS
}
uint32_t func_00D6EE(uint32_t) { return player_mode_choice_tail(0x00D6EE); }
uint32_t func_00D6FA(uint32_t) { return player_mode_choice_tail(0x00D6FA); }
uint32_t func_00D70A(uint32_t) { return player_mode_choice_tail(0x00D70A); }

// Unpacks slot_items (D0.w) into seven bytes at A2, the first item in bits 15-14; out:
// D1 = the count of items not 0, D2 = the count of items at 3, item_high_flag 0xFF when
// one is 2 or 3.
static uint32_t unpack_items(uint32_t entry) {
    switch (entry) {
    case 0x00DA28: goto loc_00DA28;
    case 0x00DA3E: goto loc_00DA3E;
    case 0x00DA48: goto loc_00DA48;
    }
loc_00DA1E:
    clr_b_m(ITEM_HIGH_FLAG);                        charge(16);  // CLR.B ($FFBA).w
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    moveq(6, D3);                                   charge(4);   // MOVEQ #6,D3
loc_00DA28:
    rol_w(2, D0);                                   charge(10);  // ROL.W #2,D0
    move_w(D0, D4);                                 charge(4);   // MOVE.W D0,D4
    and_w(3, D4);                                   charge(8);   // ANDI.W #3,D4
    move_b_m(D4, pi_b(A2));                         charge(8);   // MOVE.B D4,(A2)+
    charge(8); if (Z()) goto loc_00DA48;                         // BEQ.S loc_00DA48
    add_w(1, D1);                                   charge(4);   // ADDQ.W #1,D1
    cmp_w(3, D4);                                   charge(8);   // CMPI.W #3,D4
    charge(10); if (!Z()) goto loc_00DA3E;                       // BNE.S loc_00DA3E
    add_w(1, D2);                                   charge(4);   // ADDQ.W #1,D2
loc_00DA3E:
    cmp_w(2, D4);                                   charge(8);   // CMPI.W #2,D4
    charge(8); if (C()) goto loc_00DA48;                         // BCS.S loc_00DA48
    scc_m(true, ITEM_HIGH_FLAG);                    charge(16);  // ST ($FFBA).w
loc_00DA48:
    charge(10); if (dbra(D3)) goto loc_00DA28;                   // DBF D3,loc_00DA28
    RTS();                                                       // RTS
}
uint32_t func_00DA1E(uint32_t) { return unpack_items(0x00DA1E); }
uint32_t func_00DA28(uint32_t) { return unpack_items(0x00DA28); }
uint32_t func_00DA3E(uint32_t) { return unpack_items(0x00DA3E); }
uint32_t func_00DA48(uint32_t) { return unpack_items(0x00DA48); }
