// The second title screen's last phases: Start during the intro jumps the scene to its
// final picture; the menu phase waits for the menu objects, then starts the demo when the
// timer has run out or a new game on Start. Also the two routines that put the scene into
// its final state, entered from the scene objects as well.
#include "game/common_objects/ram.h"
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/save/ram.h"
#include "game/screens/ram.h"
#include "game/screens/title_second/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t FINAL_ART_A = 0x0D3BB4;
static constexpr uint32_t FINAL_ART_B = 0x0D5CC6;
static constexpr uint32_t TITLE_CHANNEL_2_FIRST_FRAME = 0xFF4E40;

static uint32_t second_title_menu(uint32_t entry) {
    switch (entry) {
    case 0x005342: goto loc_005342;
    case 0x00537C: goto loc_00537C;
    case 0x00539A: goto loc_00539A;
    case 0x005464: goto loc_005464;
    case 0x00546A: goto loc_00546A;
    }
loc_0052F0:
    // Skip: not while the scene still fades from white.
    tst_w(read16(FADE_STEPS_LEFT));                 charge(12);  // TST.W ($EE50).w
    charge(10); if (!Z()) JMP(0x0052A6);                         // BNE.W $0052A6
    movea_l(abs_w(TITLE_SLOT_4), A0);               charge(8);   // LEA ($B128).w,A0
    JSR(0x005302, func_005972, 20);                              // JSR ($005972).l
    move_l_m(0x00005802, TITLE_SLOT_1 + OBJ_CODE);  charge(24);  // MOVE.L #$5802,($B04A).w
    move_w_m(0x0140, TITLE_SLOT_1 + OBJ_HOME_X);    charge(16);  // MOVE.W #$140,($B078).w
    move_w_m(0x0070, TITLE_SLOT_1 + OBJ_HOME_Y);    charge(16);  // MOVE.W #$70,($B07C).w
    move_w_m(3, SCREEN_EVENT_ROUTINE);              charge(16);  // MOVE.W #3,($EEC0).w
    move_w_m(0, SCREEN_SHAKE);                      charge(16);  // MOVE.W #0,($EECC).w
    move_w_m(0x0100, VSCROLL_PLANE_B);              charge(16);  // MOVE.W #$100,($F618).w
    move_w_m(0x0100, CAMERA_Y);                     charge(16);  // MOVE.W #$100,($EE7C).w
    move_w_m(0x0100, TITLE_PLANE_B_Y);              charge(16);  // MOVE.W #$100,($EE64).w
    movea_l(TITLE_FINAL_COLOURS, A0);               charge(12);  // LEA ($005608).l,A0
    movea_l(abs_w(PALETTE_LINE_1), A2);             charge(8);   // LEA ($FC20).w,A2
    move_w(7, D0);                                  charge(8);   // MOVE.W #7,D0
loc_005342:
    move_l_m(read32(A0), A2 + 0x80);                charge(24);  // MOVE.L (A0),$80(A2)
    move_l_m(read32(pi_l(A0)), pi_l(A2));           charge(20);  // MOVE.L (A0)+,(A2)+
    charge(10); if (dbra(D0)) goto loc_005342;                   // DBF D0,loc_005342
    BSR(0x005350, func_005D94, 18);                              // BSR.W $005D94
    move_b_m(0x1A, VINT_ROUTINE);                   charge(16);  // MOVE.B #$1A,($F62A).w
    JSR(0x00535A, func_001D18, 18);                              // JSR ($1D18).w
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    movea_l(TITLE_PLANE_B_MAP, A1);                 charge(12);  // LEA ($FF7CC0).l,A1
    move_l(0x60000003, D0);                         charge(12);  // MOVE.L #$60000003,D0
    moveq(39, D1);                                  charge(4);   // MOVEQ #39,D1
    moveq(27, D2);                                  charge(4);   // MOVEQ #27,D2
    JSR(0x005374, func_0014E6, 20);                              // JSR ($0014E6).l
    movea_l(abs_w(OBJECT_SLOTS), A0);               charge(8);   // LEA ($B000).w,A0
    BSR(0x00537C, func_00571E, 18);                              // BSR.W $00571E
loc_00537C:
    // Menu frame: the fade finishes, the objects run; nothing is tested until the menu
    // objects exist. The timer is tested before Start.
    move_b_m(0x1A, VINT_ROUTINE);                   charge(16);  // MOVE.B #$1A,($F62A).w
    JSR(0x005386, func_001C1A, 18);                              // JSR ($1C1A).w
    JSR(0x00538A, func_001D18, 18);                              // JSR ($1D18).w
    tst_w(read16(FADE_STEPS_LEFT));                 charge(12);  // TST.W ($EE50).w
    charge(8); if (Z()) goto loc_00539A;                         // BEQ.S loc_00539A
    sub_w_m(1, FADE_STEPS_LEFT);                    charge(16);  // SUBQ.W #1,($EE50).w
    JSR(0x00539A, func_003CA4, 20);                              // JSR ($003CA4).l
loc_00539A:
    JSR(0x0053A0, func_01AADA, 20);                              // JSR ($01AADA).l
    JSR(0x0053A6, func_01AD20, 20);                              // JSR ($01AD20).l
    BSR(0x0053AA, func_005D94, 18);                              // BSR.W $005D94
    JSR(0x0053AE, func_001B28, 18);                              // JSR ($1B28).w
    JSR(0x0053B4, func_004C4E, 20);                              // JSR ($004C4E).l
    tst_l(read32(TITLE_SLOT_5 + OBJ_CODE));         charge(16);  // TST.L ($B172).w
    charge(8); if (Z()) goto loc_00537C;                         // BEQ.S loc_00537C
    tst_w(read16(SCREEN_TIMER));                    charge(12);  // TST.W ($F614).w
    charge(12); if (Z()) JMP(0x00546C);                          // BEQ.W $00546C
    tst_b(read8(JOY_PRESS));                        charge(12);  // TST.B ($F605).w
    charge(10); if (!N()) goto loc_00537C;                       // BPL.S loc_00537C
    // New game: fresh counters, zone 7 act 0 without a save slot, the player mode by the
    // menu choice; a third entry (or A held with the extra entry) goes to mode 0x28.
    move_b_m(0x0C, GAME_MODE);                      charge(16);  // MOVE.B #$C,($F600).w
    move_b_m(3, LIVES);                             charge(16);  // MOVE.B #3,($FE12).w
    move_b_m(3, P2_LIVES);                          charge(16);  // MOVE.B #3,($FEC6).w
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w_m(D0, RINGS);                            charge(12);  // MOVE.W D0,($FE20).w
    move_l_m(D0, LEVEL_TIME);                       charge(16);  // MOVE.L D0,($FE22).w
    move_l_m(D0, SCORE);                            charge(16);  // MOVE.L D0,($FE26).w
    move_w_m(D0, P2_RINGS);                         charge(12);  // MOVE.W D0,($FED0).w
    move_l_m(D0, P2_LEVEL_TIME);                    charge(16);  // MOVE.L D0,($FED2).w
    move_l_m(D0, P2_SCORE);                         charge(16);  // MOVE.L D0,($FED6).w
    move_b_m(D0, CONTINUES);                        charge(12);  // MOVE.B D0,($FE18).w
    move_l_m(5000, NEXT_EXTRA_LIFE_SCORE);          charge(24);  // MOVE.L #5000,($FFC0).w
    move_l_m(5000, P2_NEXT_EXTRA_LIFE_SCORE);       charge(24);  // MOVE.L #5000,($FFC4).w
    move_b(0xE1, D0);                               charge(8);   // MOVE.B #$E1,D0
    JSR(0x005412, func_001380, 20);                              // JSR ($001380).l
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(TITLE_MENU_CHOICE), D0);           charge(12);  // MOVE.B ($FF86).w,D0
    cmp_b(2, D0);                                   charge(8);   // CMPI.B #2,D0
    charge(10); if (!C()) goto loc_005464;                       // BCC.S loc_005464
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    move_w_m(D0, REQUESTED_PLAYER_MODE);            charge(12);  // MOVE.W D0,($FF0A).w
    move_w_m(0x0700, ZONE_ACT);                     charge(16);  // MOVE.W #$700,($FE10).w
    move_w_m(0x0700, APPARENT_ZONE_ACT);            charge(16);  // MOVE.W #$700,($EE4E).w
    move_w_m(0x0700, SAVED_ZONE_ACT);               charge(16);  // MOVE.W #$700,($FE2C).w
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w_m(D0, MODE34_ENTRY);                     charge(12);  // MOVE.W D0,($FE16).w
    move_w_m(D0, PROGRESS_COUNT);                   charge(12);  // MOVE.W D0,($FFB0).w
    move_l_m(D0, ITEM_STATES);                      charge(16);  // MOVE.L D0,($FFB2).w
    move_w_m(D0, ITEM_STATES + 4);                  charge(12);  // MOVE.W D0,($FFB6).w
    move_b_m(D0, ITEM_STATES + 6);                  charge(12);  // MOVE.B D0,($FFB8).w
    move_l_m(D0, PROGRESS_BITS);                    charge(16);  // MOVE.L D0,($FF92).w
    move_l_m(D0, SAVE_SLOT_PTR);                    charge(16);  // MOVE.L D0,($E660).w
    tst_b(read8(TITLE_MENU_EXTRA));                 charge(12);  // TST.B ($FFE0).w
    charge(8); if (Z()) goto loc_00546A;                         // BEQ.S loc_00546A
    btst_m(6, JOY_HELD);                            charge(16);  // BTST #6,($F604).w
    charge(8); if (Z()) goto loc_00546A;                         // BEQ.S loc_00546A
loc_005464:
    move_b_m(0x28, GAME_MODE);                      charge(16);  // MOVE.B #$28,($F600).w
loc_00546A:
    RTS();                                                       // RTS
}
uint32_t func_0052F0(uint32_t) { return second_title_menu(0x0052F0); }
uint32_t func_005342(uint32_t) { return second_title_menu(0x005342); }
uint32_t func_00537C(uint32_t) { return second_title_menu(0x00537C); }
uint32_t func_00539A(uint32_t) { return second_title_menu(0x00539A); }
uint32_t func_005464(uint32_t) { return second_title_menu(0x005464); }
uint32_t func_00546A(uint32_t) { return second_title_menu(0x00546A); }

// Final picture (A0 = the calling object): the last plane A picture, the art of the final
// scene and the menu queued, the spring object started in slot 3; the caller goes idle.
uint32_t func_00571E(uint32_t) {
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    movea_l(TITLE_PLANE_A_MAP4, A1);                charge(12);  // LEA ($FF9FC0).l,A1
    move_l(0x40000003, D0);                         charge(12);  // MOVE.L #$40000003,D0
    moveq(39, D1);                                  charge(4);   // MOVEQ #39,D1
    moveq(27, D2);                                  charge(4);   // MOVEQ #27,D2
    JSR(0x005738, func_0014E6, 20);                              // JSR ($0014E6).l
    move_to_sr(0x2300);                             charge(16);  // MOVE #$2300,SR
    movea_l(FINAL_ART_A, A1);                       charge(12);  // LEA ($0D3BB4).l,A1
    move_w(0x9DC0, D2);                             charge(8);   // MOVE.W #$9DC0,D2
    JSR(0x00574A, func_001AD2, 18);                              // JSR ($1AD2).w
    movea_l(FINAL_ART_B, A1);                       charge(12);  // LEA ($0D5CC6).l,A1
    move_w(0x8C40, D2);                             charge(8);   // MOVE.W #$8C40,D2
    JSR(0x005758, func_001AD2, 18);                              // JSR ($1AD2).w
    move_l_m(0x000058A8, TITLE_SLOT_3 + OBJ_CODE);  charge(24);  // MOVE.L #$58A8,($B0DE).w
    move_b_m(30, TITLE_SLOT_3 + OBJ_ANIM_TIMER);    charge(16);  // MOVE.B #30,($B102).w
    move_l_m(0x0000576E, A0 + OBJ_CODE);            charge(20);  // MOVE.L #$576E,(A0)
    RTS();                                                       // RTS
}

// Start of the animated-art object (A0 = its slot): the first frames of channels 1 and 2
// sent, channel 1 held for 180 frames; its first step runs at once.
uint32_t func_005972(uint32_t) {
    move_l(TITLE_IMAGE_ART, D1);        charge(12);  // MOVE.L #$FF4800,D1
    move_w(0x1C60, D2);                             charge(8);   // MOVE.W #$1C60,D2
    move_w(0x0030, D3);                             charge(8);   // MOVE.W #$30,D3
    JSR(0x005986, func_001526, 20);                              // JSR ($001526).l
    move_l(TITLE_CHANNEL_2_FIRST_FRAME, D1);        charge(12);  // MOVE.L #$FF4E40,D1
    move_w(0x1CC0, D2);                             charge(8);   // MOVE.W #$1CC0,D2
    move_w(0x0290, D3);                             charge(8);   // MOVE.W #$290,D3
    JSR(0x00599A, func_001526, 20);                              // JSR ($001526).l
    move_b_m(0xB4, A0 + OBJ_ART_CHANNELS);          charge(16);  // MOVE.B #$B4,$30(A0)
    move_l_m(0x000059A6, A0 + OBJ_CODE);            charge(20);  // MOVE.L #$59A6,(A0)
    FALL_THROUGH(0x0059A6);
}
