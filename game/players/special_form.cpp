// The special form of the lead character: the transformation that the mid-air action
// starts, the higher form's dash, and the upkeep that runs every frame while a form lasts:
// a ring every 61 frames while the level timer runs, and the way back to the normal form
// when the rings run out or the timer stops.
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

constexpr uint32_t FORM_MAPPINGS = 0x146816;            // the special form's mapping table
constexpr uint32_t FORM_EFFECT_CODE = 0x019156;         // the first form's companion effect object
constexpr uint32_t FORM_ORBIT_CODE = 0x019348;          // the higher form's orbiting sprites
constexpr uint32_t HIGHER_FORM_EFFECT_CODE = 0x01A494;  // the higher form's companion effect object
// Eleven {x speed, y speed} pairs by the held directions (entries 1 to 10 are read).
constexpr uint32_t HIGHER_DASH_SPEEDS = 0x011AFA;

// Transformation (A0 = the player, A4 = its speed block): the palette effect starts and
// freezes the player for the transformation animation until it ends; the form's
// mappings, companions and speeds, invincibility without a count-down, the sound and the
// form's music. The velocities stay as they were.
uint32_t func_011A16(uint32_t) {
    move_b_m(1, PAL_EFFECT_B);                      charge(16);  // MOVE.B #1,($F65F).w
    move_b_m(0x0F, PAL_EFFECT_A);                   charge(16);  // MOVE.B #$F,($F65E).w
    move_w_m(60, SPECIAL_RING_DRAIN_TIMER);         charge(16);  // MOVE.W #60,($F670).w
    move_l_m(FORM_MAPPINGS, A0 + OBJ_MAPPINGS);     charge(24);  // MOVE.L #$146816,$C(A0)
    move_b_m(0x81, A0 + OBJ_OBJECT_CONTROL);        charge(16);  // MOVE.B #$81,$2E(A0)
    move_b_m(0x1F, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$1F,$20(A0)
    cmp_b(7, read8(PROGRESS_FULL_COUNT));                charge(16);  // CMPI.B #7,($FFB1).w
    charge(10); if (!C()) goto higher;                           // BCC.S higher
    move_b_m(1, PLAYER_SPECIAL_STATE);              charge(16);  // MOVE.B #1,($FE19).w
    move_l_m(FORM_EFFECT_CODE, FORM_EFFECT_SLOT);   charge(24);  // MOVE.L #$019156,($CBC0).w
    charge(10); goto speeds;                                     // BRA.S speeds
higher:
    move_b_m(0xFF, PLAYER_SPECIAL_STATE);           charge(16);  // MOVE.B #$FF,($FE19).w
    move_l_m(FORM_ORBIT_CODE, FORM_ORBIT_SLOTS);    charge(24);  // MOVE.L #$019348,($CD7C).w
    move_l_m(HIGHER_FORM_EFFECT_CODE, FORM_EFFECT_SLOT);  charge(24);  // MOVE.L #$01A494,($CBC0).w
speeds:
    move_w_m(0x0A00, A4);                           charge(12);  // MOVE.W #$A00,(A4)
    move_w_m(0x0030, A4 + 2);                       charge(16);  // MOVE.W #$30,2(A4)
    move_w_m(0x0100, A4 + 4);                       charge(16);  // MOVE.W #$100,4(A4)
    move_b_m(0, A0 + OBJ_INVINCIBILITY_TIMER);      charge(16);  // MOVE.B #0,$35(A0)
    bset_m(STATUS2_INVINCIBLE, A0 + OBJ_STATUS_SECONDARY);  charge(20);  // BSET #1,$2B(A0)
    moveq(0x9F, D0);                                charge(4);   // MOVEQ #-$61,D0
    JSR(0x011A8E, func_001380, 20);                              // JSR ($001380).l
    moveq(0x2C, D0);                                charge(4);   // MOVEQ #$2C,D0
    charge(12); JMP(0x001358);                                   // JMP ($001358).l
}

// The higher form's dash (A0 = the player): everything touchable on the screen is hit, the
// camera lags and the history restarts, and the player flies the way the held directions
// point (the table's pair), or ahead at 0x800 when none of the ten combinations is held.
uint32_t func_011A96(uint32_t) {
    BSR(0x011A9A, func_0104EA, 18);                              // BSR.W $0104EA
    move_w_m(0x2000, CAMERA_TRACK_WORD);            charge(16);  // MOVE.W #$2000,($EE24).w
    BSR(0x011AA4, func_010DDA, 18);                              // BSR.W $010DDA
    move_b_m(1, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #1,$2F(A0)
    move_b_m(1, FORM_ORBIT_SLOTS + OBJ_ANIM);       charge(16);  // MOVE.B #1,($CD9C).w
    move_w(0x00B6, D0);                             charge(8);   // MOVE.W #$B6,D0
    JSR(0x011ABA, func_001380, 20);                              // JSR ($001380).l
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(CTRL_P1_HELD), D0);                charge(12);  // MOVE.B ($F602).w,D0
    and_b(0x0F, D0);                                charge(8);   // ANDI.B #$F,D0
    charge(8); if (Z()) goto ahead;                              // BEQ.S ahead
    cmp_b(0x0A, D0);                                charge(8);   // CMPI.B #$A,D0
    charge(10); if (cc_hi()) goto ahead;                         // BHI.S ahead
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    movea_l(HIGHER_DASH_SPEEDS + sext_w(D0), A1);   charge(12);  // LEA $011AFA(PC,D0.W),A1
    move_w(read16(pi_w(A1)), D0);                   charge(8);   // MOVE.W (A1)+,D0
    move_w_m(read16(A1), A0 + OBJ_YVEL);            charge(16);  // MOVE.W (A1),$1A(A0)
    charge(10); goto store;                                      // BRA.S store
ahead:
    move_w(0x0800, D0);                             charge(8);   // MOVE.W #$800,D0
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto right;                              // BEQ.S right
    neg_w(D0);                                      charge(4);   // NEG.W D0
right:
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
store:
    move_w_m(D0, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D0,$18(A0)
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    RTS();                                                       // RTS
}

// The per-frame step of a character in the special form (A0 = the player, A4 = its speed
// block), entered by the lead and third characters when player_special_state is set and
// by the second character when its own flag is. While the level timer runs, a ring goes
// every 61 frames (the ring counter redrawn, in full when its digits change); at 0 rings,
// or at once when the timer stops, the form ends: the colours fade back, the normal
// mappings (character 0) and speeds (the underwater ones under water) return, the art is
// reloaded and the animation restarted, and the invincibility ends at its next step.
static uint32_t special_form(uint32_t entry) {
    switch (entry) {
    case 0x011B30: goto loc_011B30;
    case 0x011B38: goto loc_011B38;
    case 0x011BDC: goto loc_011BDC;
    }
loc_011B26:
    tst_b(read8(PLAYER_STATE_FLAGS));               charge(12);  // TST.B ($F667).w
    charge(10); if (!Z()) goto loc_011B38;                       // BNE.S loc_011B38
    charge(10); goto loc_011BDC;                                 // BRA.W loc_011BDC
loc_011B30:
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(12); if (Z()) goto loc_011BDC;                        // BEQ.W loc_011BDC
loc_011B38:
    tst_b(read8(HUD_TIMER_RUNNING));                charge(12);  // TST.B ($FE1E).w
    charge(8); if (Z()) goto revert;                             // BEQ.S revert
    sub_w_m(1, SPECIAL_RING_DRAIN_TIMER);           charge(16);  // SUBQ.W #1,($F670).w
    charge(10); if (!N()) goto loc_011BDC;                       // BPL.W loc_011BDC
    move_w_m(60, SPECIAL_RING_DRAIN_TIMER);         charge(16);  // MOVE.W #60,($F670).w
    tst_w(read16(RINGS));                           charge(12);  // TST.W ($FE20).w
    charge(8); if (Z()) goto revert;                             // BEQ.S revert
    or_b_m(0x01, HUD_RINGS_UPDATE);                 charge(20);  // ORI.B #1,($FE1D).w
    cmp_w(1, read16(RINGS));                        charge(16);  // CMPI.W #1,($FE20).w
    charge(8); if (Z()) goto full;                               // BEQ.S full
    cmp_w(10, read16(RINGS));                       charge(16);  // CMPI.W #10,($FE20).w
    charge(8); if (Z()) goto full;                               // BEQ.S full
    cmp_w(100, read16(RINGS));                      charge(16);  // CMPI.W #100,($FE20).w
    charge(10); if (!Z()) goto drain;                            // BNE.S drain
full:
    or_b_m(0x80, HUD_RINGS_UPDATE);                 charge(20);  // ORI.B #$80,($FE1D).w
drain:
    sub_w_m(1, RINGS);                              charge(16);  // SUBQ.W #1,($FE20).w
    charge(10); if (!Z()) goto loc_011BDC;                       // BNE.W loc_011BDC
revert:
    move_b_m(2, PAL_EFFECT_B);                      charge(16);  // MOVE.B #2,($F65F).w
    move_w_m(30, PAL_EFFECT_FRAME);                 charge(16);  // MOVE.W #30,($F65C).w
    move_b_m(0, PLAYER_SPECIAL_STATE);              charge(16);  // MOVE.B #0,($FE19).w
    move_b_m(0, PLAYER_STATE_FLAGS);                charge(16);  // MOVE.B #0,($F667).w
    scc_m(cc_t(), P1_LOADED_ART_FRAME);             charge(16);  // ST ($F766).w
    tst_b(read8(A0 + OBJ_CHAR_ID));                 charge(12);  // TST.B $38(A0)
    charge(10); if (!Z()) goto keep_mappings;                    // BNE.S keep_mappings
    move_l_m(PLAYER_MAPPINGS, A0 + OBJ_MAPPINGS);   charge(24);  // MOVE.L #$146620,$C(A0)
keep_mappings:
    move_b_m(1, A0 + OBJ_PREV_ANIM);                charge(16);  // MOVE.B #1,$21(A0)
    move_b_m(1, A0 + OBJ_INVINCIBILITY_TIMER);      charge(16);  // MOVE.B #1,$35(A0)
    move_w_m(0x0600, A4);                           charge(12);  // MOVE.W #$600,(A4)
    move_w_m(0x000C, A4 + 2);                       charge(16);  // MOVE.W #$C,2(A4)
    move_w_m(0x0080, A4 + 4);                       charge(16);  // MOVE.W #$80,4(A4)
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_011BDC;                         // BEQ.S loc_011BDC
    move_w_m(0x0300, A4);                           charge(12);  // MOVE.W #$300,(A4)
    move_w_m(0x0006, A4 + 2);                       charge(16);  // MOVE.W #6,2(A4)
    move_w_m(0x0040, A4 + 4);                       charge(16);  // MOVE.W #$40,4(A4)
loc_011BDC:
    RTS();                                                       // RTS
}
uint32_t func_011B26(uint32_t) { return special_form(0x011B26); }
uint32_t func_011B30(uint32_t) { return special_form(0x011B30); }
uint32_t func_011B38(uint32_t) { return special_form(0x011B38); }
uint32_t func_011BDC(uint32_t) { return special_form(0x011BDC); }
