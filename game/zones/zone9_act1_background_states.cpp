// Zone 9 act 1 background states. Normally plane B scrolls in its parallax bands. While
// player 1 is inside one of three trigger areas and crosses its threshold line, plane B
// follows plane A one to one from a fixed offset and bobs with the moving-background
// object, so that a large piece of scenery moves with the level; crossing back holds
// plane B where it was while the normal background is redrawn row by row, then the
// parallax resumes.
//
// States (bg_event_routine): 0 parallax; 4 moving background; 8 return with the row
// redraw; 0x0C the act switch.
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE9_ACT1_MOVING = EVENT_SCRATCH_F;     // word: moving background on
static constexpr uint32_t ZONE9_ACT1_HELD_POSITION = 0xFFEED4;     // long: plane B x and y held, 0 none
static constexpr uint32_t ZONE9_ACT1_HELD_Y = 0xFFEED6;
static constexpr uint32_t ZONE9_ACT1_BOB = PLANE_POS_D;            // word: the moving background's vertical offset
static constexpr uint32_t ZONE9_ACT1_BAND1_X_DRAWN = SCROLL_TABLE + 6;
static constexpr uint32_t ZONE9_ACT1_DEFORM = SCROLL_TABLE + 0x0C;
static constexpr uint32_t ZONE9_ACT1_BG_DRAW_BANDS = 0x056F68;     // ROM: heights of the 3 drawing bands
static constexpr uint32_t ZONE9_ACT1_BG_DEFORM_BANDS = 0x056F6E;   // ROM: heights of the 13 bands
static constexpr uint32_t ZONE9_ACT1_BG_TRIGGER_AREAS = 0x056F88;  // ROM: 3 x {left, right, top, bottom, threshold}
static constexpr uint32_t MOVING_BG_OBJECT_CODE = 0x056EA0;

// Background frame routine: the branch list after the jump, one branch per state.
uint32_t func_056BBA(uint32_t) {
    move_w(read16(BG_EVENT_ROUTINE), D0);           charge(12);  // MOVE.W ($EEC2).w,D0
    charge(14); JMP(0x056BC2 + sext_w(D0));                      // JMP $056BC2(PC,D0.W)
}
uint32_t func_056BC2(uint32_t) {
    charge(10); JMP(0x056BD2);                                   // BRA.W $056BD2
}
uint32_t func_056BC6(uint32_t) {
    charge(10); JMP(0x056C6E);                                   // BRA.W $056C6E
}
uint32_t func_056BCA(uint32_t) {
    charge(10); JMP(0x056C88);                                   // BRA.W $056C88
}
uint32_t func_056BCE(uint32_t) {
    charge(10); JMP(0x056CAA);                                   // BRA.W $056CAA
}

// States 0, 4 and 8 after their first steps: the parallax frame (with the plain fill
// while a held position is set), the moving frame, and the return's row redraw.
static uint32_t bg_states(uint32_t entry) {
    switch (entry) {
    case 0x056C30: goto loc_056C30;
    case 0x056C5A: goto loc_056C5A;
    case 0x056C68: goto loc_056C68;
    case 0x056C6E: goto loc_056C6E;
    case 0x056C76: goto loc_056C76;
    case 0x056C88: goto loc_056C88;
    case 0x056C8C: goto loc_056C8C;
    }
loc_056C28:
    BSR(0x056C2C, func_056DCA, 18);                              // BSR.W $056DCA
    BSR(0x056C30, func_056D40, 18);                              // BSR.W $056D40
loc_056C30:
    movea_l(ZONE9_ACT1_BG_DRAW_BANDS, A4);          charge(12);  // LEA ($056F68).l,A4
    movea_w(SCROLL_TABLE, A5);                      charge(8);   // LEA ($A800).w,A5
    moveq(32, D6);                                  charge(4);   // MOVEQ #32,D6
    moveq(3, D5);                                   charge(4);   // MOVEQ #3,D5
    JSR(0x056C44, func_04EDF6, 20);                              // JSR ($04EDF6).l
    move_l(read32(ZONE9_ACT1_HELD_POSITION), D0);   charge(16);  // MOVE.L ($EED4).w,D0
    charge(8); if (Z()) goto loc_056C5A;                         // BEQ.S loc_056C5A
    move_w_m(D0, PLANE_B_Y);                        charge(12);  // MOVE.W D0,($EE90).w
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_w_m(D0, PLANE_B_X);                        charge(12);  // MOVE.W D0,($EE8C).w
    BSR(0x056C58, func_04F072, 18);                              // BSR.W $04F072
    charge(10); goto loc_056C68;                                 // BRA.S loc_056C68
loc_056C5A:
    movea_l(ZONE9_ACT1_BG_DEFORM_BANDS, A4);        charge(12);  // LEA ($056F6E).l,A4
    movea_w(ZONE9_ACT1_DEFORM, A5);                 charge(8);   // LEA ($A80C).w,A5
    BSR(0x056C68, func_04F0CE, 18);                              // BSR.W $04F0CE
loc_056C68:
    charge(12); JMP(0x04F3D4);                                   // JMP ($04F3D4).l
loc_056C6E:
    BSR(0x056C72, func_056DCA, 18);                              // BSR.W $056DCA
    BSR(0x056C76, func_056DAC, 18);                              // BSR.W $056DAC
loc_056C76:
    JSR(0x056C7C, func_04EDB4, 20);                              // JSR ($04EDB4).l
    JSR(0x056C82, func_04F072, 20);                              // JSR ($04F072).l
    charge(12); JMP(0x04F3D4);                                   // JMP ($04F3D4).l
loc_056C88:
    BSR(0x056C8C, func_056D40, 18);                              // BSR.W $056D40
loc_056C8C:
    movea_l(ZONE9_ACT1_BG_DRAW_BANDS, A4);          charge(12);  // LEA ($056F68).l,A4
    movea_w(SCROLL_TABLE - 4, A5);                  charge(8);   // LEA ($A7FC).w,A5
    move_w(read16(PLANE_B_Y), D1);                  charge(12);  // MOVE.W ($EE90).w,D1
    BSR(0x056C9E, func_04F030, 18);                              // BSR.W $04F030
    charge(10); if (!N()) goto loc_056C30;                       // BPL.S loc_056C30
    clr_l_m(ZONE9_ACT1_HELD_POSITION);              charge(24);  // CLR.L ($EED4).w
    clr_w_m(BG_EVENT_ROUTINE);                      charge(16);  // CLR.W ($EEC2).w
    charge(10); goto loc_056C30;                                 // BRA.S loc_056C30
}
uint32_t func_056C28(uint32_t) { return bg_states(0x056C28); }
uint32_t func_056C30(uint32_t) { return bg_states(0x056C30); }
uint32_t func_056C5A(uint32_t) { return bg_states(0x056C5A); }
uint32_t func_056C68(uint32_t) { return bg_states(0x056C68); }
uint32_t func_056C6E(uint32_t) { return bg_states(0x056C6E); }
uint32_t func_056C76(uint32_t) { return bg_states(0x056C76); }
uint32_t func_056C88(uint32_t) { return bg_states(0x056C88); }
uint32_t func_056C8C(uint32_t) { return bg_states(0x056C8C); }

// Moving background: plane B at plane A minus (0x1500, 0x788), plus the bob.
uint32_t func_056DAC(uint32_t) {
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    sub_w(0x0788, D0);                              charge(8);   // SUBI.W #$788,D0
    add_w(read16(ZONE9_ACT1_BOB), D0);              charge(12);  // ADD.W ($EE9C).w,D0
    move_w_m(D0, PLANE_B_Y);                        charge(12);  // MOVE.W D0,($EE90).w
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    sub_w(0x1500, D0);                              charge(8);   // SUBI.W #$1500,D0
    move_w_m(D0, PLANE_B_X);                        charge(12);  // MOVE.W D0,($EE8C).w
    RTS();                                                       // RTS
}

// Trigger-area test: the first area holding player 1 (left <= x <= right, top <= y <
// bottom, unsigned) decides by its threshold whether the moving background starts or
// ends. A start or an end drops the caller's return address and finishes the frame in
// the new state's update.
static uint32_t trigger_areas(uint32_t entry) {
    switch (entry) {
    case 0x056DDC: goto loc_056DDC;
    case 0x056DEE: goto loc_056DEE;
    case 0x056DFA: goto loc_056DFA;
    case 0x056E0A: goto loc_056E0A;
    case 0x056E16: goto loc_056E16;
    case 0x056E1C: goto loc_056E1C;
    case 0x056E28: goto loc_056E28;
    case 0x056E2E: goto loc_056E2E;
    case 0x056E3A: goto loc_056E3A;
    case 0x056E40: goto loc_056E40;
    case 0x056E52: goto loc_056E52;
    case 0x056E66: goto loc_056E66;
    }
loc_056DCA:
    movea_l(ZONE9_ACT1_BG_TRIGGER_AREAS, A1);       charge(12);  // LEA ($056F88).l,A1
    move_w(read16(PLAYER_1 + OBJ_X), D0);           charge(12);  // MOVE.W ($B010).w,D0
    move_w(read16(PLAYER_1 + OBJ_Y), D1);           charge(12);  // MOVE.W ($B014).w,D1
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    moveq(2, D3);                                   charge(4);   // MOVEQ #2,D3
loc_056DDC:
    movea_l(A1, A5);                                charge(4);   // MOVEA.L A1,A5
    cmp_w(read16(pi_w(A5)), D0);                    charge(8);   // CMP.W (A5)+,D0
    charge(8); if (C()) goto loc_056DEE;                         // BCS.S loc_056DEE
    cmp_w(read16(pi_w(A5)), D0);                    charge(8);   // CMP.W (A5)+,D0
    charge(10); if (cc_hi()) goto loc_056DEE;                    // BHI.S loc_056DEE
    cmp_w(read16(pi_w(A5)), D1);                    charge(8);   // CMP.W (A5)+,D1
    charge(8); if (C()) goto loc_056DEE;                         // BCS.S loc_056DEE
    cmp_w(read16(pi_w(A5)), D1);                    charge(8);   // CMP.W (A5)+,D1
    charge(8); if (C()) goto loc_056DFA;                         // BCS.S loc_056DFA
loc_056DEE:
    movea_l(A1 + 10, A1);                           charge(8);   // LEA 10(A1),A1
    add_w(4, D2);                                   charge(4);   // ADDQ.W #4,D2
    charge(10); if (dbra(D3)) goto loc_056DDC;                   // DBF D3,loc_056DDC
    RTS();                                                       // RTS
loc_056DFA:
    charge(14); JMP(0x056DFE + sext_w(D2));                      // JMP $056DFE(PC,D2.W)
loc_056E0A:
    tst_w(read16(ZONE9_ACT1_MOVING));               charge(12);  // TST.W ($EED2).w
    charge(10); if (!Z()) goto loc_056E16;                       // BNE.S loc_056E16
    cmp_w(read16(A5), D0);                          charge(8);   // CMP.W (A5),D0
    charge(10); if (!C()) goto loc_056E40;                       // BCC.S loc_056E40
    RTS();                                                       // RTS
loc_056E16:
    cmp_w(read16(A5), D0);                          charge(8);   // CMP.W (A5),D0
    charge(8); if (C()) goto loc_056E66;                         // BCS.S loc_056E66
    RTS();                                                       // RTS
loc_056E1C:
    tst_w(read16(ZONE9_ACT1_MOVING));               charge(12);  // TST.W ($EED2).w
    charge(10); if (!Z()) goto loc_056E28;                       // BNE.S loc_056E28
    cmp_w(read16(A5), D0);                          charge(8);   // CMP.W (A5),D0
    charge(8); if (C()) goto loc_056E40;                         // BCS.S loc_056E40
    RTS();                                                       // RTS
loc_056E28:
    cmp_w(read16(A5), D0);                          charge(8);   // CMP.W (A5),D0
    charge(10); if (!C()) goto loc_056E66;                       // BCC.S loc_056E66
    RTS();                                                       // RTS
loc_056E2E:
    tst_w(read16(ZONE9_ACT1_MOVING));               charge(12);  // TST.W ($EED2).w
    charge(10); if (!Z()) goto loc_056E3A;                       // BNE.S loc_056E3A
    cmp_w(read16(A5), D1);                          charge(8);   // CMP.W (A5),D1
    charge(10); if (!C()) goto loc_056E40;                       // BCC.S loc_056E40
    RTS();                                                       // RTS
loc_056E3A:
    cmp_w(read16(A5), D1);                          charge(8);   // CMP.W (A5),D1
    charge(8); if (C()) goto loc_056E66;                         // BCS.S loc_056E66
    RTS();                                                       // RTS
loc_056E40:
    scc_m(true, ZONE9_ACT1_MOVING);                 charge(16);  // ST ($EED2).w
    JSR(0x056E4A, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_056E52;                       // BNE.S loc_056E52
    move_l_m(MOVING_BG_OBJECT_CODE, A1 + OBJ_CODE); charge(20);  // MOVE.L #$056EA0,(A1)
loc_056E52:
    BSR(0x056E56, func_056DAC, 18);                              // BSR.W $056DAC
    BSR(0x056E5A, func_04F2F6, 18);                              // BSR.W $04F2F6
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    adda_l(4, A7); discard_return();                charge(8);   // ADDQ.L #4,A7
    charge(12); JMP(0x056C76);                                   // JMP ($056C76).l
loc_056E66:
    clr_w_m(ZONE9_ACT1_MOVING);                     charge(16);  // CLR.W ($EED2).w
    move_w_m(read16(PLANE_B_X), ZONE9_ACT1_HELD_POSITION); charge(20); // MOVE.W ($EE8C).w,($EED4).w
    move_w_m(read16(PLANE_B_Y), ZONE9_ACT1_HELD_Y); charge(20);  // MOVE.W ($EE90).w,($EED6).w
    BSR(0x056E7A, func_056D40, 18);                              // BSR.W $056D40
    BSR(0x056E7E, func_04F2F6, 18);                              // BSR.W $04F2F6
    move_w_m(D2, ZONE9_ACT1_BAND1_X_DRAWN);         charge(12);  // MOVE.W D2,($A806).w
    add_w(224, D0);                                 charge(8);   // ADDI.W #$E0,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    move_w_m(D0, DRAW_REQUEST_A);                   charge(12);  // MOVE.W D0,($EEC8).w
    move_w_m(15, DRAW_REQUEST_B);                   charge(16);  // MOVE.W #$F,($EECA).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    adda_l(4, A7); discard_return();                charge(8);   // ADDQ.L #4,A7
    charge(12); JMP(0x056C8C);                                   // JMP ($056C8C).l
}
uint32_t func_056DCA(uint32_t) { return trigger_areas(0x056DCA); }
uint32_t func_056DDC(uint32_t) { return trigger_areas(0x056DDC); }
uint32_t func_056DEE(uint32_t) { return trigger_areas(0x056DEE); }
uint32_t func_056DFA(uint32_t) { return trigger_areas(0x056DFA); }
uint32_t func_056DFE(uint32_t) {
    charge(10); JMP(0x056E0A);                                   // BRA.W $056E0A
}
uint32_t func_056E02(uint32_t) {
    charge(10); JMP(0x056E1C);                                   // BRA.W $056E1C
}
uint32_t func_056E06(uint32_t) {
    charge(10); JMP(0x056E2E);                                   // BRA.W $056E2E
}
uint32_t func_056E0A(uint32_t) { return trigger_areas(0x056E0A); }
uint32_t func_056E16(uint32_t) { return trigger_areas(0x056E16); }
uint32_t func_056E1C(uint32_t) { return trigger_areas(0x056E1C); }
uint32_t func_056E28(uint32_t) { return trigger_areas(0x056E28); }
uint32_t func_056E2E(uint32_t) { return trigger_areas(0x056E2E); }
uint32_t func_056E3A(uint32_t) { return trigger_areas(0x056E3A); }
uint32_t func_056E40(uint32_t) { return trigger_areas(0x056E40); }
uint32_t func_056E52(uint32_t) { return trigger_areas(0x056E52); }
uint32_t func_056E66(uint32_t) { return trigger_areas(0x056E66); }
