// The HUD counters: adding points (with the extra life every 5000 points), the update
// that runs once per level vertical blank and draws only what game code flagged (score,
// rings, the level clock with its time-over ending, lives), the edit mode's variant of that
// update, the first drawing of the HUD line, and killing a player. The digits and the text
// are drawn by the HUD writers.
#include "game/hud/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Add D0.l points: the score is held at 999999; reaching the next extra-life score gives
// one life (raising the threshold by 5000) and the extra-life music.
uint32_t func_00DCCA(uint32_t) {
    move_b_m(1, HUD_SCORE_UPDATE);                  charge(16);  // MOVE.B #1,($FE1F).w
    movea_l(abs_w(SCORE), A3);                      charge(8);   // LEA ($FE26).w,A3
    add_l_m(D0, A3);                                charge(20);  // ADD.L D0,(A3)
    move_l(999999, D1);                             charge(12);  // MOVE.L #999999,D1
    cmp_l(read32(A3), D1);                          charge(14);  // CMP.L (A3),D1
    charge(10); if (cc_hi()) goto in_range;                      // BHI.S in_range
    move_l_m(D1, A3);                               charge(12);  // MOVE.L D1,(A3)
in_range:
    move_l(read32(A3), D0);                         charge(12);  // MOVE.L (A3),D0
    cmp_l(read32(NEXT_EXTRA_LIFE_SCORE), D0);       charge(18);  // CMP.L ($FFC0).w,D0
    charge(8); if (C()) goto no_life;                            // BCS.S no_life
    add_l_m(5000, NEXT_EXTRA_LIFE_SCORE);           charge(32);  // ADDI.L #5000,($FFC0).w
    add_b_m(1, LIVES);                              charge(16);  // ADDQ.B #1,($FE12).w
    add_b_m(1, HUD_LIVES_UPDATE);                   charge(16);  // ADDQ.B #1,($FE1C).w
    move_w(0x002A, D0);                             charge(8);   // MOVE.W #$2A,D0
    charge(12); JMP(0x001358);                                   // JMP ($001358).l
no_life:
    RTS();                                                       // RTS
}

// Counters update, once per level vertical blank: the split screen draws only the edit
// display, the edit mode its own variant; otherwise the flagged score, rings, clock and
// lives in that order. The clock pieces are entered with the flags of the timer test.
static uint32_t counters_update(uint32_t entry) {
    switch (entry) {
    case 0x00DD06: goto loc_00DD06;
    case 0x00DD36: goto loc_00DD36;
    case 0x00DD42: goto loc_00DD42;
    case 0x00DD56: goto loc_00DD56;
    case 0x00DD64: goto loc_00DD64;
    case 0x00DD9E: goto loc_00DD9E;
    case 0x00DDBE: goto loc_00DDBE;
    case 0x00DDCC: goto loc_00DDCC;
    case 0x00DDCE: goto loc_00DDCE;
    case 0x00DDEC: goto loc_00DDEC;
    case 0x00DDF4: goto loc_00DDF4;
    case 0x00DE04: goto loc_00DE04;
    case 0x00DE18: goto loc_00DE18;
    case 0x00DE46: goto loc_00DE46;
    case 0x00DE7C: goto loc_00DE7C;
    case 0x00DE7E: goto loc_00DE7E;
    }
loc_00DD06:
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto loc_00DE7E;                       // BNE.W loc_00DE7E
    tst_w(read16(EDIT_MODE));                       charge(12);  // TST.W ($FE08).w
    charge(10); if (!Z()) goto loc_00DDF4;                       // BNE.W loc_00DDF4
    tst_b(read8(HUD_SCORE_UPDATE));                 charge(12);  // TST.B ($FE1F).w
    charge(8); if (Z()) goto loc_00DD36;                         // BEQ.S loc_00DD36
    clr_b_m(HUD_SCORE_UPDATE);                      charge(16);  // CLR.B ($FE1F).w
    move_l(0x5C800003, D0);                         charge(12);  // MOVE.L #$5C800003,D0
    move_l(read32(SCORE), D1);                      charge(16);  // MOVE.L ($FE26).w,D1
    JSR(0x00DD36, func_00DF8A, 20);                              // JSR ($00DF8A).l
    // Rings: bit 7 blanks the three cells before the digits.
loc_00DD36:
    tst_b(read8(HUD_RINGS_UPDATE));                 charge(12);  // TST.B ($FE1D).w
    charge(8); if (Z()) goto loc_00DD56;                         // BEQ.S loc_00DD56
    charge(10); if (!N()) goto loc_00DD42;                       // BPL.S loc_00DD42
    JSR(0x00DD42, func_00DE88, 18);                              // BSR.W $00DE88
loc_00DD42:
    clr_b_m(HUD_RINGS_UPDATE);                      charge(16);  // CLR.B ($FE1D).w
    move_l(0x5F400003, D0);                         charge(12);  // MOVE.L #$5F400003,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(RINGS), D1);                      charge(12);  // MOVE.W ($FE20).w,D1
    JSR(0x00DD56, func_00DF80, 18);                              // BSR.W $00DF80
    // Timer: a negative flag draws the time now and lets the clock run from the next blank.
loc_00DD56:
    tst_b(read8(HUD_TIMER_RUNNING));                charge(12);  // TST.B ($FE1E).w
    charge(10); if (!N()) goto loc_00DD64;                       // BPL.S loc_00DD64
    move_b_m(1, HUD_TIMER_RUNNING);                 charge(16);  // MOVE.B #1,($FE1E).w
    charge(10); goto loc_00DD9E;                                 // BRA.S loc_00DD9E
    // Timer step: one frame unless the clock stands or the game is paused; 9:59:59 is time
    // over; a new second draws the time.
loc_00DD64:
    charge(8); if (Z()) goto loc_00DDBE;                         // BEQ.S loc_00DDBE
    tst_w(read16(PAUSE_FLAG));                      charge(12);  // TST.W ($F63A).w
    charge(10); if (!Z()) goto loc_00DDBE;                       // BNE.S loc_00DDBE
    movea_l(LEVEL_TIME, A1);                        charge(12);  // LEA ($FFFE22).l,A1
    cmp_l(0x00093B3B, read32(pi_l(A1)));            charge(20);  // CMPI.L #$93B3B,(A1)+
    charge(8); if (Z()) goto loc_00DDCE;                         // BEQ.S loc_00DDCE
    add_b_m(1, pd_b(A1));                           charge(14);  // ADDQ.B #1,-(A1)
    cmp_b(60, read8(A1));                           charge(12);  // CMPI.B #60,(A1)
    charge(8); if (C()) goto loc_00DDBE;                         // BCS.S loc_00DDBE
    move_b_m(0, A1);                                charge(12);  // MOVE.B #0,(A1)
    add_b_m(1, pd_b(A1));                           charge(14);  // ADDQ.B #1,-(A1)
    cmp_b(60, read8(A1));                           charge(12);  // CMPI.B #60,(A1)
    charge(8); if (C()) goto loc_00DD9E;                         // BCS.S loc_00DD9E
    move_b_m(0, A1);                                charge(12);  // MOVE.B #0,(A1)
    add_b_m(1, pd_b(A1));                           charge(14);  // ADDQ.B #1,-(A1)
    cmp_b(9, read8(A1));                            charge(12);  // CMPI.B #9,(A1)
    charge(8); if (C()) goto loc_00DD9E;                         // BCS.S loc_00DD9E
    move_b_m(9, A1);                                charge(12);  // MOVE.B #9,(A1)
    // Draw the time: one minute digit, two second digits.
loc_00DD9E:
    move_l(0x5E400003, D0);                         charge(12);  // MOVE.L #$5E400003,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(LEVEL_TIME_MINUTES), D1);          charge(12);  // MOVE.B ($FE23).w,D1
    JSR(0x00DDAE, func_00E058, 18);                              // BSR.W $00E058
    move_l(0x5EC00003, D0);                         charge(12);  // MOVE.L #$5EC00003,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(LEVEL_TIME_SECONDS), D1);          charge(12);  // MOVE.B ($FE24).w,D1
    JSR(0x00DDBE, func_00E062, 18);                              // BSR.W $00E062
    // Lives, when flagged.
loc_00DDBE:
    tst_b(read8(HUD_LIVES_UPDATE));                 charge(12);  // TST.B ($FE1C).w
    charge(8); if (Z()) goto loc_00DDCC;                         // BEQ.S loc_00DDCC
    clr_b_m(HUD_LIVES_UPDATE);                      charge(16);  // CLR.B ($FE1C).w
    JSR(0x00DDCC, func_00E11E, 18);                              // BSR.W $00E11E
loc_00DDCC:
    RTS();                                                       // RTS
    // Time over: the clock stops; player 1 dies unless already dying or in the bonus zone.
loc_00DDCE:
    clr_b_m(HUD_TIMER_RUNNING);                     charge(16);  // CLR.B ($FE1E).w
    movea_l(abs_w(PLAYER_1), A0);                   charge(8);   // LEA ($B000).w,A0
    cmp_b(6, read8(A0 + OBJ_ROUTINE));              charge(16);  // CMPI.B #6,5(A0)
    charge(10); if (!C()) goto loc_00DDEC;                       // BCC.S loc_00DDEC
    cmp_b(0x15, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$15,($FE10).w
    charge(8); if (Z()) goto loc_00DDEC;                         // BEQ.S loc_00DDEC
    movea_l(A0, A2);                                charge(4);   // MOVEA.L A0,A2
    JSR(0x00DDEC, func_010366, 18);                              // BSR.W $010366
loc_00DDEC:
    move_b_m(1, LEVEL_FLAG_FE1A);                   charge(16);  // MOVE.B #1,($FE1A).w
    RTS();                                                       // RTS
    // Edit-mode update: the position display in place of the score, the rings as usual.
loc_00DDF4:
    JSR(0x00DDF8, func_00DEFC, 18);                              // BSR.W $00DEFC
    tst_b(read8(HUD_RINGS_UPDATE));                 charge(12);  // TST.B ($FE1D).w
    charge(8); if (Z()) goto loc_00DE18;                         // BEQ.S loc_00DE18
    charge(10); if (!N()) goto loc_00DE04;                       // BPL.S loc_00DE04
    JSR(0x00DE04, func_00DE88, 18);                              // BSR.W $00DE88
loc_00DE04:
    clr_b_m(HUD_RINGS_UPDATE);                      charge(16);  // CLR.B ($FE1D).w
    move_l(0x5F400003, D0);                         charge(12);  // MOVE.L #$5F400003,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(RINGS), D1);                      charge(12);  // MOVE.W ($FE20).w,D1
    JSR(0x00DE18, func_00DF80, 18);                              // BSR.W $00DF80
    // The time cells show the lag count and the sprites left, every update.
loc_00DE18:
    move_l(0x5E400003, D0);                         charge(12);  // MOVE.L #$5E400003,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(LAG_FRAME_COUNT), D1);            charge(12);  // MOVE.W ($F628).w,D1
    JSR(0x00DE28, func_00E058, 18);                              // BSR.W $00E058
    move_l(0x5EC00003, D0);                         charge(12);  // MOVE.L #$5EC00003,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(SPRITES_USED), D1);                charge(12);  // MOVE.B ($F62C).w,D1
    JSR(0x00DE38, func_00E062, 18);                              // BSR.W $00E062
    tst_b(read8(HUD_LIVES_UPDATE));                 charge(12);  // TST.B ($FE1C).w
    charge(8); if (Z()) goto loc_00DE46;                         // BEQ.S loc_00DE46
    clr_b_m(HUD_LIVES_UPDATE);                      charge(16);  // CLR.B ($FE1C).w
    JSR(0x00DE46, func_00E11E, 18);                              // BSR.W $00E11E
    // Edit mode's clock: counts whenever the game is not paused, with no time over (the
    // compare is made and not used) and no drawing; minutes are held at 9.
loc_00DE46:
    tst_w(read16(PAUSE_FLAG));                      charge(12);  // TST.W ($F63A).w
    charge(10); if (!Z()) goto loc_00DE7C;                       // BNE.S loc_00DE7C
    movea_l(LEVEL_TIME, A1);                        charge(12);  // LEA ($FFFE22).l,A1
    cmp_l(0x00093B3B, read32(pi_l(A1)));            charge(20);  // CMPI.L #$93B3B,(A1)+
    add_b_m(1, pd_b(A1));                           charge(14);  // ADDQ.B #1,-(A1)
    cmp_b(60, read8(A1));                           charge(12);  // CMPI.B #60,(A1)
    charge(8); if (C()) goto loc_00DE7C;                         // BCS.S loc_00DE7C
    move_b_m(0, A1);                                charge(12);  // MOVE.B #0,(A1)
    add_b_m(1, pd_b(A1));                           charge(14);  // ADDQ.B #1,-(A1)
    cmp_b(60, read8(A1));                           charge(12);  // CMPI.B #60,(A1)
    charge(8); if (C()) goto loc_00DE7C;                         // BCS.S loc_00DE7C
    move_b_m(0, A1);                                charge(12);  // MOVE.B #0,(A1)
    add_b_m(1, pd_b(A1));                           charge(14);  // ADDQ.B #1,-(A1)
    cmp_b(9, read8(A1));                            charge(12);  // CMPI.B #9,(A1)
    charge(8); if (C()) goto loc_00DE7C;                         // BCS.S loc_00DE7C
    move_b_m(9, A1);                                charge(12);  // MOVE.B #9,(A1)
loc_00DE7C:
    RTS();                                                       // RTS
    // Split screen: only the position display, and only while the edit mode is enabled.
loc_00DE7E:
    tst_w(read16(EDIT_MODE_ENABLE));                charge(12);  // TST.W ($FFDA).w
    charge(10); if (!Z()) JMP(0x00DEFC);                         // BNE.W $00DEFC
    RTS();                                                       // RTS
}
uint32_t func_00DD06(uint32_t) { return counters_update(0x00DD06); }
uint32_t func_00DD36(uint32_t) { return counters_update(0x00DD36); }
uint32_t func_00DD42(uint32_t) { return counters_update(0x00DD42); }
uint32_t func_00DD56(uint32_t) { return counters_update(0x00DD56); }
uint32_t func_00DD64(uint32_t) { return counters_update(0x00DD64); }
uint32_t func_00DD9E(uint32_t) { return counters_update(0x00DD9E); }
uint32_t func_00DDBE(uint32_t) { return counters_update(0x00DDBE); }
uint32_t func_00DDCC(uint32_t) { return counters_update(0x00DDCC); }
uint32_t func_00DDCE(uint32_t) { return counters_update(0x00DDCE); }
uint32_t func_00DDEC(uint32_t) { return counters_update(0x00DDEC); }
uint32_t func_00DDF4(uint32_t) { return counters_update(0x00DDF4); }
uint32_t func_00DE04(uint32_t) { return counters_update(0x00DE04); }
uint32_t func_00DE18(uint32_t) { return counters_update(0x00DE18); }
uint32_t func_00DE46(uint32_t) { return counters_update(0x00DE46); }
uint32_t func_00DE7C(uint32_t) { return counters_update(0x00DE7C); }
uint32_t func_00DE7E(uint32_t) { return counters_update(0x00DE7E); }

// First drawing of the HUD: the lives, then (without split screen) the 15 cells of the
// HUD line from its text at 0x00DEEC, through the text writer that follows.
uint32_t func_00DE9C(uint32_t) {
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    JSR(0x00DEA6, func_00E11E, 18);                              // BSR.W $00E11E
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) JMP(0x00DEEA);                         // BNE.S $00DEEA
    move_l_m(0x5C400003, VDP_CTRL);                 charge(28);  // MOVE.L #$5C400003,($C00004).l
    movea_l(0x00DEEC, A2);                          charge(12);  // LEA ($00DEEC).l,A2
    moveq(14, D2);                                  charge(4);   // MOVEQ #14,D2
    FALL_THROUGH(0x00DEBE);
}

// The text writer's return, where the first drawing goes with the split screen.
uint32_t func_00DEEA(uint32_t) {
    RTS();                                                       // RTS
}

// Kill a player (A0 = its slot): nothing in edit mode; otherwise the death routine that
// follows, with the death sound. The caller always gets D0 = -1.
uint32_t func_010366(uint32_t) {
    tst_w(read16(EDIT_MODE));                       charge(12);  // TST.W ($FE08).w
    charge(10); if (!Z()) JMP(0x0103B6);                         // BNE.S $0103B6
    moveq(0x35, D0);                                charge(4);   // MOVEQ #$35,D0
    FALL_THROUGH(0x01036E);
}
