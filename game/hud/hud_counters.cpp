// The HUD counters: adding points (with the extra life every 5000 points), the update
// that runs once per level vertical blank and draws only what game code flagged (score,
// rings, the level clock with its time-over ending, lives), the edit mode's variant of that
// update, the first drawing of the HUD line, and killing a player.
#include "game/system/ram.h"
#include "game/system/routines.h"
#include "runtime/translated.h"

// The digit and text writers, and the routines of other mechanisms reached from here.
static constexpr uint32_t HUD_DRAW_RINGS = 0x00DF80;      // D0 command, D1 three digits
static constexpr uint32_t HUD_DRAW_SCORE = 0x00DF8A;      // D0 command, D1 six digits
static constexpr uint32_t HUD_BLANK_RINGS = 0x00DE88;     // ring cells back to the line text
static constexpr uint32_t HUD_HEX_DISPLAY = 0x00DEFC;     // edit mode's position display
static constexpr uint32_t HUD_TEXT_WRITER = 0x00DEBE;     // A2 text, D2 cells - 1
static constexpr uint32_t HUD_DRAW_ONE_DIGIT = 0x00E058;  // D0 command, D1 one digit
static constexpr uint32_t HUD_DRAW_TWO_DIGITS = 0x00E062; // D0 command, D1 two digits
static constexpr uint32_t HUD_DRAW_LIVES = 0x00E11E;
static constexpr uint32_t HUD_LINE_TEXT = 0x00DEEC;       // 15 cells of the HUD line
static constexpr uint32_t PLAYER_DEATH = 0x01036E;        // D0 = death sound
static constexpr uint32_t PLAYER_DEATH_END = 0x0103B6;    // D0 := -1
static constexpr uint32_t MUSIC_REQUEST = 0x001358;

uint32_t func_010366(uint32_t v);

// Add D0.l points: the score is held at 999999; reaching the next extra-life score gives
// one life (raising the threshold by 5000) and the extra-life music.
uint32_t func_00DCCA(uint32_t v) {
    move_b_m(1, HUD_SCORE_UPDATE);                  charge(16);  // MOVE.B #1,($FE1F).w
    movea_l(abs_w(SCORE), A3);                      charge(8);   // LEA ($FE26).w,A3
    add_l_m(D0, A3);                                charge(20);  // ADD.L D0,(A3)
    move_l(999999, D1);                             charge(12);  // MOVE.L #999999,D1
    cmp_l(read32(A3), D1);                          charge(14);  // CMP.L (A3),D1
    charge(10); if (cc_hi()) goto in_range;                      // BHI.S
    move_l_m(D1, A3);                               charge(12);  // MOVE.L D1,(A3)
in_range:
    move_l(read32(A3), D0);                         charge(12);  // MOVE.L (A3),D0
    cmp_l(read32(NEXT_EXTRA_LIFE_SCORE), D0);       charge(18);  // CMP.L ($FFC0).w,D0
    charge(8); if (C()) RTS();                                   // BCS.S to the RTS
    add_l_m(5000, NEXT_EXTRA_LIFE_SCORE);           charge(32);  // ADDI.L #5000,($FFC0).w
    add_b_m(1, LIVES);                              charge(16);  // ADDQ.B #1,($FE12).w
    add_b_m(1, HUD_LIVES_UPDATE);                   charge(16);  // ADDQ.B #1,($FE1C).w
    move_w(0x002A, D0);                             charge(8);   // MOVE.W #$2A,D0
    charge(12);                                                  // JMP music request
    JMP(MUSIC_REQUEST);
}

// Counters update, once per level vertical blank: the split screen draws only the edit
// display, the edit mode its own variant; otherwise the flagged score first.
uint32_t func_00DD06(uint32_t v) {
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) JMP(0x00DE7E);                         // BNE.W
    tst_w(read16(EDIT_MODE));                       charge(12);  // TST.W ($FE08).w
    charge(10); if (!Z()) JMP(0x00DDF4);                         // BNE.W
    tst_b(read8(HUD_SCORE_UPDATE));                 charge(12);  // TST.B ($FE1F).w
    charge(8); if (Z()) JMP(0x00DD36);                           // BEQ.S
    clr_b_m(HUD_SCORE_UPDATE);                      charge(16);  // CLR.B ($FE1F).w
    move_l(0x5C800003, D0);                         charge(12);  // MOVE.L #$5C800003,D0
    move_l(read32(SCORE), D1);                      charge(16);  // MOVE.L ($FE26).w,D1
    JSR_ADDR(0x00DD36, HUD_DRAW_SCORE, 20);                      // JSR score digits
    JMP(0x00DD36);
}

// Rings: nothing when unflagged; bit 7 blanks the three cells before the digits.
uint32_t func_00DD36(uint32_t v) {
    tst_b(read8(HUD_RINGS_UPDATE));                 charge(12);  // TST.B ($FE1D).w
    charge(8); if (Z()) JMP(0x00DD56);                           // BEQ.S
    charge(10); if (!N()) JMP(0x00DD42);                         // BPL.S
    JSR_ADDR(0x00DD42, HUD_BLANK_RINGS, 18);                     // BSR.W blank ring cells
    JMP(0x00DD42);
}

uint32_t func_00DD42(uint32_t v) {
    clr_b_m(HUD_RINGS_UPDATE);                      charge(16);  // CLR.B ($FE1D).w
    move_l(0x5F400003, D0);                         charge(12);  // MOVE.L #$5F400003,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(RINGS), D1);                      charge(12);  // MOVE.W ($FE20).w,D1
    JSR_ADDR(0x00DD56, HUD_DRAW_RINGS, 18);                      // BSR.W ring digits
    JMP(0x00DD56);
}

// Timer: a negative flag draws the time now and lets the clock run from the next blank.
uint32_t func_00DD56(uint32_t v) {
    tst_b(read8(HUD_TIMER_RUNNING));                charge(12);  // TST.B ($FE1E).w
    charge(10); if (!N()) JMP(0x00DD64);                         // BPL.S
    move_b_m(1, HUD_TIMER_RUNNING);                 charge(16);  // MOVE.B #1,($FE1E).w
    charge(10);                                                  // BRA.S
    JMP(0x00DD9E);
}

// Timer step, entered with the flags of the timer test: counts one frame unless the clock
// stands or the game is paused; 9:59:59 is time over; a new second draws the time.
uint32_t func_00DD64(uint32_t v) {
    charge(8); if (Z()) JMP(0x00DDBE);                           // BEQ.S (clock stands)
    tst_w(read16(PAUSE_FLAG));                      charge(12);  // TST.W ($F63A).w
    charge(10); if (!Z()) JMP(0x00DDBE);                         // BNE.S
    movea_l(abs_w(LEVEL_TIME), A1);                 charge(8);   // LEA ($FE22).w,A1
    cmp_l(0x00093B3B, read32(A1)); A1 += 4;         charge(20);  // CMPI.L #$93B3B,(A1)+
    charge(8); if (Z()) JMP(0x00DDCE);                           // BEQ.S time over
    A1 -= 1; add_b_m(1, A1);                        charge(14);  // ADDQ.B #1,-(A1) frames
    cmp_b(60, read8(A1));                           charge(12);  // CMPI.B #60,(A1)
    charge(8); if (C()) JMP(0x00DDBE);                           // BCS.S
    clr_b_m(A1);                                    charge(12);  // CLR.B (A1)
    A1 -= 1; add_b_m(1, A1);                        charge(14);  // ADDQ.B #1,-(A1) seconds
    cmp_b(60, read8(A1));                           charge(12);  // CMPI.B #60,(A1)
    charge(8); if (C()) JMP(0x00DD9E);                           // BCS.S
    clr_b_m(A1);                                    charge(12);  // CLR.B (A1)
    A1 -= 1; add_b_m(1, A1);                        charge(14);  // ADDQ.B #1,-(A1) minutes
    cmp_b(9, read8(A1));                            charge(12);  // CMPI.B #9,(A1)
    charge(8); if (C()) JMP(0x00DD9E);                           // BCS.S
    move_b_m(9, A1);                                charge(12);  // MOVE.B #9,(A1)
    JMP(0x00DD9E);
}

// Draw the time: one minute digit, two second digits.
uint32_t func_00DD9E(uint32_t v) {
    move_l(0x5E400003, D0);                         charge(12);  // MOVE.L #$5E400003,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(LEVEL_TIME_MINUTES), D1);          charge(12);  // MOVE.B ($FE23).w,D1
    JSR_ADDR(0x00DDAA, HUD_DRAW_ONE_DIGIT, 18);                  // BSR.W one digit
    move_l(0x5EC00003, D0);                         charge(12);  // MOVE.L #$5EC00003,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(LEVEL_TIME_SECONDS), D1);          charge(12);  // MOVE.B ($FE24).w,D1
    JSR_ADDR(0x00DDBA, HUD_DRAW_TWO_DIGITS, 18);                 // BSR.W two digits
    JMP(0x00DDBE);
}

// Lives, when flagged.
uint32_t func_00DDBE(uint32_t v) {
    tst_b(read8(HUD_LIVES_UPDATE));                 charge(12);  // TST.B ($FE1C).w
    charge(8); if (Z()) JMP(0x00DDCC);                           // BEQ.S
    clr_b_m(HUD_LIVES_UPDATE);                      charge(16);  // CLR.B ($FE1C).w
    JSR_ADDR(0x00DDCC, HUD_DRAW_LIVES, 18);                      // BSR.W lives
    JMP(0x00DDCC);
}

uint32_t func_00DDCC(uint32_t v) {
    RTS();
}

// Time over: the clock stops; player 1 dies unless already dying or in the bonus zone.
uint32_t func_00DDCE(uint32_t v) {
    clr_b_m(HUD_TIMER_RUNNING);                     charge(16);  // CLR.B ($FE1E).w
    movea_l(abs_w(PLAYER_1), A0);               charge(8);   // LEA ($B000).w,A0
    cmp_b(6, read8(A0 + 5));                        charge(16);  // CMPI.B #6,5(A0)
    charge(10); if (!C()) JMP(0x00DDEC);                         // BCC.S
    cmp_b(0x15, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$15,($FE10).w
    charge(8); if (Z()) JMP(0x00DDEC);                           // BEQ.S
    movea_l(A0, A2);                                charge(4);   // MOVEA.L A0,A2
    JSR(0x00DDEC, func_010366, 20);                              // JSR kill player
    JMP(0x00DDEC);
}

uint32_t func_00DDEC(uint32_t v) {
    move_b_m(1, LEVEL_FLAG_FE1A);                   charge(16);  // MOVE.B #1,($FE1A).w
    RTS();
}

// Edit-mode update: the position display in place of the score, the rings as usual.
uint32_t func_00DDF4(uint32_t v) {
    JSR_ADDR(0x00DDF8, HUD_HEX_DISPLAY, 18);                     // BSR.W position display
    tst_b(read8(HUD_RINGS_UPDATE));                 charge(12);  // TST.B ($FE1D).w
    charge(8); if (Z()) JMP(0x00DE18);                           // BEQ.S
    charge(10); if (!N()) JMP(0x00DE04);                         // BPL.S
    JSR_ADDR(0x00DE04, HUD_BLANK_RINGS, 18);                     // BSR.W blank ring cells
    JMP(0x00DE04);
}

uint32_t func_00DE04(uint32_t v) {
    clr_b_m(HUD_RINGS_UPDATE);                      charge(16);  // CLR.B ($FE1D).w
    move_l(0x5F400003, D0);                         charge(12);  // MOVE.L #$5F400003,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(RINGS), D1);                      charge(12);  // MOVE.W ($FE20).w,D1
    JSR_ADDR(0x00DE18, HUD_DRAW_RINGS, 18);                      // BSR.W ring digits
    JMP(0x00DE18);
}

// Edit mode: the time cells show the lag count and the sprites left, every update.
uint32_t func_00DE18(uint32_t v) {
    move_l(0x5E400003, D0);                         charge(12);  // MOVE.L #$5E400003,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(LAG_FRAME_COUNT), D1);            charge(12);  // MOVE.W ($F628).w,D1
    JSR_ADDR(0x00DE28, HUD_DRAW_ONE_DIGIT, 18);                  // BSR.W one digit
    move_l(0x5EC00003, D0);                         charge(12);  // MOVE.L #$5EC00003,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(SPRITES_LEFT), D1);                charge(12);  // MOVE.B ($F62C).w,D1
    JSR_ADDR(0x00DE38, HUD_DRAW_TWO_DIGITS, 18);                 // BSR.W two digits
    tst_b(read8(HUD_LIVES_UPDATE));                 charge(12);  // TST.B ($FE1C).w
    charge(8); if (Z()) JMP(0x00DE46);                           // BEQ.S
    clr_b_m(HUD_LIVES_UPDATE);                      charge(16);  // CLR.B ($FE1C).w
    JSR_ADDR(0x00DE46, HUD_DRAW_LIVES, 18);                      // BSR.W lives
    JMP(0x00DE46);
}

// Edit mode's clock: counts whenever the game is not paused, with no time over and no
// drawing; minutes are held at 9.
uint32_t func_00DE46(uint32_t v) {
    tst_w(read16(PAUSE_FLAG));                      charge(12);  // TST.W ($F63A).w
    charge(10); if (!Z()) JMP(0x00DE7C);                         // BNE.S
    movea_l(abs_w(LEVEL_TIME_FRAMES + 1), A1);      charge(8);   // LEA ($FE26).w,A1
    A1 -= 1; add_b_m(1, A1);                        charge(14);  // ADDQ.B #1,-(A1) frames
    cmp_b(60, read8(A1));                           charge(12);  // CMPI.B #60,(A1)
    charge(8); if (C()) JMP(0x00DE7C);                           // BCS.S
    clr_b_m(A1);                                    charge(12);  // CLR.B (A1)
    A1 -= 1; add_b_m(1, A1);                        charge(14);  // ADDQ.B #1,-(A1) seconds
    cmp_b(60, read8(A1));                           charge(12);  // CMPI.B #60,(A1)
    charge(8); if (C()) JMP(0x00DE7C);                           // BCS.S
    clr_b_m(A1);                                    charge(12);  // CLR.B (A1)
    A1 -= 1; add_b_m(1, A1);                        charge(14);  // ADDQ.B #1,-(A1) minutes
    cmp_b(9, read8(A1));                            charge(12);  // CMPI.B #9,(A1)
    charge(8); if (C()) JMP(0x00DE7C);                           // BCS.S
    move_b_m(9, A1);                                charge(12);  // MOVE.B #9,(A1)
    JMP(0x00DE7C);
}

uint32_t func_00DE7C(uint32_t v) {
    RTS();
}

// Split screen: only the position display, and only while the edit mode is enabled.
uint32_t func_00DE7E(uint32_t v) {
    tst_w(read16(EDIT_MODE_ENABLE));                charge(12);  // TST.W ($FFDA).w
    charge(10); if (!Z()) JMP(HUD_HEX_DISPLAY);                  // BNE.W
    RTS();
}

// First drawing of the HUD: the lives, then (without split screen) the 15 cells of the
// HUD line from its text.
uint32_t func_00DE9C(uint32_t v) {
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    JSR_ADDR(0x00DEA6, HUD_DRAW_LIVES, 18);                      // BSR.W lives
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) JMP(0x00DEEA);                         // BNE.S
    write32(VDP_CTRL, 0x5C400003); flags_move_l(0x5C400003); charge(28); // MOVE.L #$5C400003,($C00004).l
    movea_l(HUD_LINE_TEXT, A2);                     charge(8);   // LEA hud_line_text(PC),A2
    moveq(14, D2);                                  charge(4);   // MOVEQ #14,D2
    JMP(HUD_TEXT_WRITER);
}

uint32_t func_00DEEA(uint32_t v) {
    RTS();
}

// Kill a player (A0 = its slot): nothing in edit mode; otherwise the death routine with
// the death sound. The caller always gets D0 = -1.
uint32_t func_010366(uint32_t v) {
    tst_w(read16(EDIT_MODE));                       charge(12);  // TST.W ($FE08).w
    charge(10); if (!Z()) JMP(PLAYER_DEATH_END);                 // BNE.S
    moveq(0x35, D0);                                charge(4);   // MOVEQ #$35,D0
    JMP(PLAYER_DEATH);
}
