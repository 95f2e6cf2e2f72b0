// The panel for playing without saving (position 0 of the save-slot strip): it shows the
// player mode chosen for such a game, lets up and down change it while the selector rests
// on it, and starts a game at zone 0 with fresh counters and no save slot on a start
// button. Also the player-mode choice that the empty save slots share with it.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/save/ram.h"
#include "game/screens/save_slots/ram.h"
#include "game/scroll/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Frame routine of the no-save panel (A0 = its object). Idle (no marker, no input) while
// the selector is elsewhere, glides, or erase mode is on.
static uint32_t no_save_panel(uint32_t entry) {
    switch (entry) {
    case 0x00D376: goto loc_00D376;
    case 0x00D396: goto loc_00D396;
    case 0x00D39A: goto loc_00D39A;
    }
loc_00D30C:
    move_b_m(0x0F, A0 + SUB1_FRAME);                charge(16);  // MOVE.B #$0F,$1D(A0)
    move_w(read16(NO_SAVE_PLAYER_MODE), D0);        charge(12);  // MOVE.W ($EF4C).w,D0
    add_w(4, D0);                                   charge(4);   // ADDQ.W #4,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    tst_b(read8(SLOT_SELECTOR_POS));                charge(12);  // TST.B ($EF4B).w
    charge(10); if (!Z()) goto loc_00D396;                       // BNE.S loc_00D396
    tst_w(read16(SELECTOR_STEP));                   charge(12);  // TST.W ($B078).w
    charge(10); if (!Z()) goto loc_00D396;                       // BNE.S loc_00D396
    tst_w(read16(EVENT_SCRATCH_O));                 charge(12);  // TST.W ($EEE4).w
    charge(10); if (!Z()) goto loc_00D396;                       // BNE.S loc_00D396
    move_b(read8(JOY_PRESS), D0);                   charge(12);  // MOVE.B ($F605).w,D0
    and_b(0xE0, D0);                                charge(8);   // ANDI.B #$E0,D0
    charge(8); if (Z()) goto loc_00D376;                         // BEQ.S loc_00D376
    // A start button: a game without a save slot, from zone 0 with fresh counters.
    move_b_m(0x0C, GAME_MODE);                      charge(16);  // MOVE.B #$0C,($F600).w
    move_w_m(read16(NO_SAVE_PLAYER_MODE), REQUESTED_PLAYER_MODE); charge(20); // MOVE.W ($EF4C).w,($FF0A).w
    clr_w_m(ZONE_ACT);                              charge(16);  // CLR.W ($FE10).w
    clr_w_m(APPARENT_ZONE_ACT);                     charge(16);  // CLR.W ($EE4E).w
    clr_w_m(MODE34_ENTRY);                          charge(16);  // CLR.W ($FE16).w
    clr_w_m(PROGRESS_COUNT);                        charge(16);  // CLR.W ($FFB0).w
    clr_l_m(ITEM_STATES);                           charge(24);  // CLR.L ($FFB2).w
    clr_w_m(ITEM_STATES + 4);                       charge(16);  // CLR.W ($FFB6).w
    clr_b_m(ITEM_STATES + 6);                       charge(16);  // CLR.B ($FFB8).w
    clr_l_m(PROGRESS_BITS);                         charge(24);  // CLR.L ($FF92).w
    clr_b_m(ITEM_HIGH_FLAG);                        charge(16);  // CLR.B ($FFBA).w
    clr_l_m(SAVE_SLOT_PTR);                         charge(24);  // CLR.L ($E660).w
    JSR(0x00D370, func_00C10C, 18);                              // BSR.W $00C10C
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
    // The choice, and the blinking marker (16 frames shown, 16 hidden).
loc_00D376:
    move_w(read16(NO_SAVE_PLAYER_MODE), D0);        charge(12);  // MOVE.W ($EF4C).w,D0
    BSR(0x00D37E, func_00D6D0, 18);                              // BSR.W $00D6D0
    move_w_m(D0, NO_SAVE_PLAYER_MODE);              charge(12);  // MOVE.W D0,($EF4C).w
    add_w(4, D0);                                   charge(4);   // ADDQ.W #4,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    move_w_m(1, A0 + OBJ_SUB_SPRITE_COUNT);         charge(16);  // MOVE.W #1,$16(A0)
    btst_m(4, LEVEL_FRAME_WORD + 1);                charge(16);  // BTST #4,($FE05).w
    charge(10); if (!Z()) goto loc_00D39A;                       // BNE.S loc_00D39A
loc_00D396:
    clr_w_m(A0 + OBJ_SUB_SPRITE_COUNT);             charge(16);  // CLR.W $16(A0)
loc_00D39A:
    charge(10); JMP(0x00D69E);                                   // BRA.W $00D69E
}
uint32_t func_00D30C(uint32_t) { return no_save_panel(0x00D30C); }
uint32_t func_00D376(uint32_t) { return no_save_panel(0x00D376); }
uint32_t func_00D396(uint32_t) { return no_save_panel(0x00D396); }
uint32_t func_00D39A(uint32_t) { return no_save_panel(0x00D39A); }

// Player-mode choice, D0.w = mode 0-3 in and out: up steps on (3 wraps to 0), down steps
// back (0 wraps to 3), up first; sound 0x5B on a change; nothing while the selector's move
// timer runs. The down step, the sound and the return follow at 0x00D6EE, 0x00D6FA and
// 0x00D70A.
uint32_t func_00D6D0(uint32_t) {
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    tst_w(read16(SELECTOR_MOVE_TIMER));             charge(12);  // TST.W ($B07A).w
    charge(10); if (!Z()) JMP(0x00D70A);                         // BNE.S $00D70A
    move_b(read8(JOY_PRESS), D1);                   charge(12);  // MOVE.B ($F605).w,D1
    lsr_b(1, D1);                                   charge(8);   // LSR.B #1,D1
    charge(10); if (!C()) JMP(0x00D6EE);                         // BCC.S $00D6EE
    moveq(0x5B, D2);                                charge(4);   // MOVEQ #$5B,D2
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    cmp_w(3, D0);                                   charge(8);   // CMPI.W #3,D0
    charge(8); if (cc_ls()) JMP(0x00D6FA);                       // BLS.S $00D6FA
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    charge(10); JMP(0x00D6FA);                                   // BRA.S $00D6FA
}
