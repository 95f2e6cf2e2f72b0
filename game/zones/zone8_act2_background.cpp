// Zone 8 act 2 background events: set-up, the state list, and the states that follow the
// switch from act 1. After the switch plane B waits for plane A's redraw, is redrawn two
// rows a frame, palette line 0 and then lines 2 and 3 fade in (the act's title card
// appears during the first fade), the camera bounds open and the players are released;
// then plane B scrolls at half plane A's speed until the switch area or a trigger hands
// over to the rising and far backgrounds.
//
// States (bg_event_routine): 0 wait; 4 redraw; 8 first fade; 0x0C second fade; 0x10 half
// speed; 0x14-0x1C rising and far backgrounds; 0x20-0x30 moving section and the last
// background.
#include "game/level/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE8_ACT2_FADE_STEPS = EVENT_SCRATCH_F;  // word: fade steps left minus 1
static constexpr uint32_t TITLE_CARD_CODE = 0x02D690;
static constexpr uint32_t TITLE_CARD_IN_LEVEL = 0x3E;              // byte: 0xFF for the in-level form

// Background initialisation: the ten cells cleared, state 0x10 (or 0x20 from x 0x2980),
// plane B at half of plane A drawn whole from x 0, and the h-scroll.
static uint32_t bg_init(uint32_t entry) {
    switch (entry) {
    case 0x056278: goto loc_056278;
    }
loc_056268:
    BSR(0x05626C, func_05697E, 18);                              // BSR.W $05697E
    moveq(16, D0);                                  charge(4);   // MOVEQ #16,D0
    cmp_w(0x2980, read16(PLAYER_1 + OBJ_X));        charge(16);  // CMPI.W #$2980,($B010).w
    charge(8); if (C()) goto loc_056278;                         // BCS.S loc_056278
    moveq(32, D0);                                  charge(4);   // MOVEQ #32,D0
loc_056278:
    move_w_m(D0, BG_EVENT_ROUTINE);                 charge(12);  // MOVE.W D0,($EEC2).w
    BSR(0x056280, func_0566D2, 18);                              // BSR.W $0566D2
    JSR(0x056286, func_04F2F6, 20);                              // JSR ($04F2F6).l
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    JSR(0x05628E, func_04ECCE, 20);                              // JSR ($04ECCE).l
    charge(12); JMP(0x04F072);                                   // JMP ($04F072).l
}
uint32_t func_056268(uint32_t) { return bg_init(0x056268); }
uint32_t func_056278(uint32_t) { return bg_init(0x056278); }

// Background frame routine: the branch list after the jump, one branch per state.
uint32_t func_056294(uint32_t) {
    move_w(read16(BG_EVENT_ROUTINE), D0);           charge(12);  // MOVE.W ($EEC2).w,D0
    charge(14); JMP(0x05629C + sext_w(D0));                      // JMP $05629C(PC,D0.W)
}
uint32_t func_05629C(uint32_t) {
    charge(10); JMP(0x0562D0);                                   // BRA.W $0562D0
}
uint32_t func_0562A0(uint32_t) {
    charge(10); JMP(0x056300);                                   // BRA.W $056300
}
uint32_t func_0562A4(uint32_t) {
    charge(10); JMP(0x056324);                                   // BRA.W $056324
}
uint32_t func_0562A8(uint32_t) {
    charge(10); JMP(0x056366);                                   // BRA.W $056366
}
uint32_t func_0562AC(uint32_t) {
    charge(10); JMP(0x0563A6);                                   // BRA.W $0563A6
}
uint32_t func_0562B0(uint32_t) {
    charge(10); JMP(0x05641C);                                   // BRA.W $05641C
}
uint32_t func_0562B4(uint32_t) {
    charge(10); JMP(0x05645E);                                   // BRA.W $05645E
}
uint32_t func_0562B8(uint32_t) {
    charge(10); JMP(0x0564B8);                                   // BRA.W $0564B8
}
uint32_t func_0562BC(uint32_t) {
    charge(10); JMP(0x0564D4);                                   // BRA.W $0564D4
}
uint32_t func_0562C0(uint32_t) {
    charge(10); JMP(0x0565C6);                                   // BRA.W $0565C6
}
uint32_t func_0562C4(uint32_t) {
    charge(10); JMP(0x0565DE);                                   // BRA.W $0565DE
}
uint32_t func_0562C8(uint32_t) {
    charge(10); JMP(0x056676);                                   // BRA.W $056676
}
uint32_t func_0562CC(uint32_t) {
    charge(10); JMP(0x0566A4);                                   // BRA.W $0566A4
}

// States 0 to 0x10 (each runs on into the next in the frame it ends).
static uint32_t bg_states(uint32_t entry) {
    switch (entry) {
    case 0x0562FE: goto loc_0562FE;
    case 0x056300: goto loc_056300;
    case 0x056304: goto loc_056304;
    case 0x056324: goto loc_056324;
    case 0x056346: goto loc_056346;
    case 0x056366: goto loc_056366;
    case 0x0563A6: goto loc_0563A6;
    case 0x0563B6: goto loc_0563B6;
    case 0x0563C0: goto loc_0563C0;
    }
loc_0562D0:
    cmp_w(8, read16(SCREEN_EVENT_ROUTINE));         charge(16);  // CMPI.W #8,($EEC0).w
    charge(8); if (C()) goto loc_0562FE;                         // BCS.S loc_0562FE
    BSR(0x0562DC, func_05697E, 18);                              // BSR.W $05697E
    BSR(0x0562E0, func_0566D2, 18);                              // BSR.W $0566D2
    JSR(0x0562E6, func_04F2F6, 20);                              // JSR ($04F2F6).l
    add_w(0xE0, D0);                                charge(8);   // ADDI.W #$E0,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    move_w_m(D0, DRAW_REQUEST_A);                   charge(12);  // MOVE.W D0,($EEC8).w
    move_w_m(15, DRAW_REQUEST_B);                   charge(16);  // MOVE.W #$F,($EECA).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    charge(10); goto loc_056304;                                 // BRA.S loc_056304
loc_0562FE:
    RTS();                                                       // RTS
loc_056300:
    BSR(0x056304, func_0566D2, 18);                              // BSR.W $0566D2
loc_056304:
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(PLANE_B_Y), D2);                  charge(12);  // MOVE.W ($EE90).w,D2
    JSR(0x056310, func_04EF56, 20);                              // JSR ($04EF56).l
    charge(10); if (!N()) goto loc_0563C0;                       // BPL.W loc_0563C0
    move_w_m(0x000F, FADE_FIRST);                   charge(16);  // MOVE.W #$F,($F626).w
    move_w_m(21, ZONE8_ACT2_FADE_STEPS);            charge(16);  // MOVE.W #21,($EED2).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
loc_056324:
    btst_m(0, LEVEL_FRAME);                         charge(16);  // BTST #0,($FE05).w
    charge(8); if (Z()) goto loc_0563A6;                         // BEQ.S loc_0563A6
    cmp_w(5, read16(ZONE8_ACT2_FADE_STEPS));        charge(16);  // CMPI.W #5,($EED2).w
    charge(10); if (!Z()) goto loc_056346;                       // BNE.S loc_056346
    JSR(0x05633A, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_056346;                       // BNE.S loc_056346
    move_l_m(TITLE_CARD_CODE, A1 + OBJ_CODE);       charge(20);  // MOVE.L #$02D690,(A1)
    scc_m(true, A1 + TITLE_CARD_IN_LEVEL);          charge(16);  // ST $3E(A1)
loc_056346:
    move_l_m(A0, pd_l(A7));                         charge(12);  // MOVE.L A0,-(A7)
    JSR(0x05634E, func_003B14, 20);                              // JSR ($003B14).l
    movea_l(read32(pi_l(A7)), A0);                  charge(12);  // MOVEA.L (A7)+,A0
    sub_w_m(1, ZONE8_ACT2_FADE_STEPS);              charge(16);  // SUBQ.W #1,($EED2).w
    charge(10); if (!N()) goto loc_0563A6;                       // BPL.S loc_0563A6
    move_w_m(0x401F, FADE_FIRST);                   charge(16);  // MOVE.W #$401F,($F626).w
    move_w_m(21, ZONE8_ACT2_FADE_STEPS);            charge(16);  // MOVE.W #21,($EED2).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
loc_056366:
    btst_m(0, LEVEL_FRAME);                         charge(16);  // BTST #0,($FE05).w
    charge(8); if (Z()) goto loc_0563A6;                         // BEQ.S loc_0563A6
    move_l_m(A0, pd_l(A7));                         charge(12);  // MOVE.L A0,-(A7)
    JSR(0x056376, func_003B14, 20);                              // JSR ($003B14).l
    movea_l(read32(pi_l(A7)), A0);                  charge(12);  // MOVEA.L (A7)+,A0
    sub_w_m(1, ZONE8_ACT2_FADE_STEPS);              charge(16);  // SUBQ.W #1,($EED2).w
    charge(10); if (!N()) goto loc_0563A6;                       // BPL.S loc_0563A6
    move_l(0x00006000, D0);                         charge(12);  // MOVE.L #$6000,D0
    move_l_m(D0, CAMERA_MIN_X);                     charge(16);  // MOVE.L D0,($EE14).w
    move_l_m(D0, CAMERA_MIN_X_TARGET);              charge(16);  // MOVE.L D0,($EE0C).w
    move_l(0xFF000800, D0);                         charge(12);  // MOVE.L #$FF000800,D0
    move_l_m(D0, CAMERA_MIN_Y);                     charge(16);  // MOVE.L D0,($EE18).w
    move_l_m(D0, CAMERA_MIN_Y_TARGET);              charge(16);  // MOVE.L D0,($EE10).w
    clr_w_m(FADE_STEPS_LEFT);                       charge(16);  // CLR.W ($EE50).w
    clr_w_m(CONTROL_LOCK_P1);                       charge(16);  // CLR.W ($F7CA).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
loc_0563A6:
    BSR(0x0563AA, func_05699A, 18);                              // BSR.W $05699A
    charge(8); if (Z()) goto loc_0563B6;                         // BEQ.S loc_0563B6
    move_w_m(24, BG_EVENT_ROUTINE);                 charge(16);  // MOVE.W #24,($EEC2).w
    charge(10); JMP(0x056484);                                   // BRA.W $056484
loc_0563B6:
    tst_w(read16(EVENT_TRIGGER_B));                 charge(12);  // TST.W ($EEC6).w
    charge(10); if (!Z()) JMP(0x0563D8);                         // BNE.S $0563D8
    BSR(0x0563C0, func_0566D2, 18);                              // BSR.W $0566D2
loc_0563C0:
    movea_w(PLANE_B_Y, A6);                         charge(8);   // LEA ($EE90).w,A6
    movea_w(PLANE_B_Y_REDRAW, A5);                  charge(8);   // LEA ($EE96).w,A5
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    moveq(32, D6);                                  charge(4);   // MOVEQ #32,D6
    JSR(0x0563D2, func_04EAD8, 20);                              // JSR ($04EAD8).l
    charge(12); JMP(0x04F072);                                   // JMP ($04F072).l
}
uint32_t func_0562D0(uint32_t) { return bg_states(0x0562D0); }
uint32_t func_0562FE(uint32_t) { return bg_states(0x0562FE); }
uint32_t func_056300(uint32_t) { return bg_states(0x056300); }
uint32_t func_056304(uint32_t) { return bg_states(0x056304); }
uint32_t func_056324(uint32_t) { return bg_states(0x056324); }
uint32_t func_056346(uint32_t) { return bg_states(0x056346); }
uint32_t func_056366(uint32_t) { return bg_states(0x056366); }
uint32_t func_0563A6(uint32_t) { return bg_states(0x0563A6); }
uint32_t func_0563B6(uint32_t) { return bg_states(0x0563B6); }
uint32_t func_0563C0(uint32_t) { return bg_states(0x0563C0); }
