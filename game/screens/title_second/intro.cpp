// The second title screen (mode 0x04 with a cartridge attached): set-up of its art, plane
// maps and palettes, the first picture faded in from black and held, then the scene set-up
// and the intro loop that runs the scene objects until the menu is due or Start skips it.
#include "game/common_objects/ram.h"
#include "game/screens/title_second/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t SECOND_TITLE_ART_A = 0x0CCA20;
static constexpr uint32_t SECOND_TITLE_ART_B = 0x0CC6A0;
static constexpr uint32_t SECOND_TITLE_ART_C = 0x0D2504;
static constexpr uint32_t SECOND_TITLE_ART_D = 0x0D33E4;
static constexpr uint32_t SECOND_TITLE_ART_E = 0x0D3A64;
static constexpr uint32_t SECOND_TITLE_STAGING_D = 0xFF4E00;
static constexpr uint32_t SECOND_TITLE_STAGING_E = 0xFF5D00;
static constexpr uint32_t SECOND_TITLE_MAP0 = 0x0CBA68;
static constexpr uint32_t SECOND_TITLE_MAP_B = 0x0CC3AA;
static constexpr uint32_t SECOND_TITLE_MAP1 = 0x0CBB32;
static constexpr uint32_t SECOND_TITLE_MAP2 = 0x0CBCE0;
static constexpr uint32_t SECOND_TITLE_MAP3 = 0x0CBF3E;
static constexpr uint32_t SECOND_TITLE_MAP4 = 0x0CC1C4;
static constexpr uint32_t SECOND_TITLE_IMAGE_ART = 0x0D4BA6;
static constexpr uint32_t SECOND_TITLE_SCENE_ART = 0x0CD910;
// The six cells of rows 10 and 11, columns 30-32, that a domestic console's picture replaces.
static constexpr uint32_t MAP0_ROW10_COL30 = 0xFF775C;
static constexpr uint32_t MAP0_ROW11_COL30 = 0xFF77AC;

static uint32_t second_title_intro(uint32_t entry) {
    switch (entry) {
    case 0x005122: goto loc_005122;
    case 0x0051BC: goto loc_0051BC;
    case 0x0051C2: goto loc_0051C2;
    case 0x0051DA: goto loc_0051DA;
    case 0x0051F4: goto loc_0051F4;
    case 0x00520C: goto loc_00520C;
    case 0x00523A: goto loc_00523A;
    case 0x00524C: goto loc_00524C;
    case 0x0052A6: goto loc_0052A6;
    case 0x0052C4: goto loc_0052C4;
    }
loc_005048:
    // Three blocks of art decompressed one after the other, sent to VRAM 0x0000 and 0x9380;
    // two more to 0xD000 and 0xF400.
    movea_l(SECOND_TITLE_ART_A, A0);                charge(12);  // LEA ($0CCA20).l,A0
    movea_l(TITLE_ART_STAGING, A1);                 charge(12);  // LEA ($FF0000).l,A1
    JSR(0x00505A, func_001A32, 20);                              // JSR ($001A32).l
    movea_l(SECOND_TITLE_ART_B, A0);                charge(12);  // LEA ($0CC6A0).l,A0
    JSR(0x005066, func_001A32, 20);                              // JSR ($001A32).l
    movea_l(SECOND_TITLE_ART_C, A0);                charge(12);  // LEA ($0D2504).l,A0
    JSR(0x005072, func_001A32, 20);                              // JSR ($001A32).l
    move_l(TITLE_ART_STAGING, D1);                  charge(12);  // MOVE.L #$FF0000,D1
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_w(0x0E20, D3);                             charge(8);   // MOVE.W #$E20,D3
    JSR(0x005082, func_001526, 18);                              // JSR ($1526).w
    move_l(TITLE_ART_STAGING + 0x1C40, D1);         charge(12);  // MOVE.L #$FF1C40,D1
    move_w(0x9380, D2);                             charge(8);   // MOVE.W #$9380,D2
    move_w(0x1640, D3);                             charge(8);   // MOVE.W #$1640,D3
    JSR(0x005094, func_001526, 18);                              // JSR ($1526).w
    movea_l(SECOND_TITLE_ART_D, A0);                charge(12);  // LEA ($0D33E4).l,A0
    movea_l(SECOND_TITLE_STAGING_D, A1);            charge(12);  // LEA ($FF4E00).l,A1
    JSR(0x0050A4, func_001A32, 18);                              // JSR ($1A32).w
    move_l(SECOND_TITLE_STAGING_D, D1);             charge(12);  // MOVE.L #$FF4E00,D1
    move_w(0xD000, D2);                             charge(8);   // MOVE.W #$D000,D2
    move_w(0x0720, D3);                             charge(8);   // MOVE.W #$720,D3
    JSR(0x0050B6, func_001526, 18);                              // JSR ($1526).w
    movea_l(SECOND_TITLE_ART_E, A0);                charge(12);  // LEA ($0D3A64).l,A0
    movea_l(SECOND_TITLE_STAGING_E, A1);            charge(12);  // LEA ($FF5D00).l,A1
    JSR(0x0050C6, func_001A32, 18);                              // JSR ($1A32).w
    move_l(SECOND_TITLE_STAGING_E, D1);             charge(12);  // MOVE.L #$FF5D00,D1
    move_w(0xF400, D2);                             charge(8);   // MOVE.W #$F400,D2
    move_w(0x0150, D3);                             charge(8);   // MOVE.W #$150,D3
    JSR(0x0050D8, func_001526, 18);                              // JSR ($1526).w
    // The first picture's map; a domestic console shows tile 0x49C in six of its cells.
    movea_l(SECOND_TITLE_MAP0, A0);                 charge(12);  // LEA ($0CBA68).l,A0
    movea_l(TITLE_PLANE_A_MAP0, A1);                charge(12);  // LEA ($FF7400).l,A1
    move_w(0x849C, D0);                             charge(8);   // MOVE.W #$849C,D0
    JSR(0x0050EC, func_0018B4, 18);                              // JSR ($18B4).w
    tst_b(read8(CONSOLE_VERSION));                  charge(12);  // TST.B ($FFD8).w
    charge(8); if (N()) goto loc_005122;                         // BMI.S loc_005122
    move_w_m(0xA49C, MAP0_ROW10_COL30);             charge(20);  // MOVE.W #$A49C,($FF775C).l
    move_w_m(0xA49C, MAP0_ROW10_COL30 + 2);         charge(20);  // MOVE.W #$A49C,($FF775E).l
    move_w_m(0xA49C, MAP0_ROW10_COL30 + 4);         charge(20);  // MOVE.W #$A49C,($FF7760).l
    move_w_m(0xA49C, MAP0_ROW11_COL30);             charge(20);  // MOVE.W #$A49C,($FF77AC).l
    move_w_m(0xA49C, MAP0_ROW11_COL30 + 2);         charge(20);  // MOVE.W #$A49C,($FF77AE).l
    move_w_m(0xA49C, MAP0_ROW11_COL30 + 4);         charge(20);  // MOVE.W #$A49C,($FF77B0).l
loc_005122:
    // The first picture straight to plane A; the background's first row in every row of
    // plane B; the scene's four plane A pictures and the animated art left in RAM.
    movea_l(TITLE_PLANE_A_MAP0, A1);                charge(12);  // LEA ($FF7400).l,A1
    move_l(0x40000003, D0);                         charge(12);  // MOVE.L #$40000003,D0
    moveq(39, D1);                                  charge(4);   // MOVEQ #39,D1
    moveq(27, D2);                                  charge(4);   // MOVEQ #27,D2
    JSR(0x005136, func_0014E6, 18);                              // JSR ($14E6).w
    movea_l(SECOND_TITLE_MAP_B, A0);                charge(12);  // LEA ($0CC3AA).l,A0
    movea_l(TITLE_PLANE_B_MAP, A1);                 charge(12);  // LEA ($FF7CC0).l,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    JSR(0x005148, func_0018B4, 18);                              // JSR ($18B4).w
    movea_l(TITLE_PLANE_B_MAP, A1);                 charge(12);  // LEA ($FF7CC0).l,A1
    move_l(0x60000003, D0);                         charge(12);  // MOVE.L #$60000003,D0
    BSR(0x005158, func_005D24, 18);                              // BSR.W $005D24
    move_w(0x80E2, D0);                             charge(8);   // MOVE.W #$80E2,D0
    movea_l(SECOND_TITLE_MAP1, A0);                 charge(12);  // LEA ($0CBB32).l,A0
    movea_l(TITLE_PLANE_A_MAP1, A1);                charge(12);  // LEA ($FF8580).l,A1
    JSR(0x00516E, func_0018B4, 20);                              // JSR ($0018B4).l
    movea_l(SECOND_TITLE_MAP2, A0);                 charge(12);  // LEA ($0CBCE0).l,A0
    movea_l(TITLE_PLANE_A_MAP2, A1);                charge(12);  // LEA ($FF8E40).l,A1
    JSR(0x005180, func_0018B4, 20);                              // JSR ($0018B4).l
    movea_l(SECOND_TITLE_MAP3, A0);                 charge(12);  // LEA ($0CBF3E).l,A0
    movea_l(TITLE_PLANE_A_MAP3, A1);                charge(12);  // LEA ($FF9700).l,A1
    JSR(0x005192, func_0018B4, 20);                              // JSR ($0018B4).l
    movea_l(SECOND_TITLE_MAP4, A0);                 charge(12);  // LEA ($0CC1C4).l,A0
    movea_l(TITLE_PLANE_A_MAP4, A1);                charge(12);  // LEA ($FF9FC0).l,A1
    JSR(0x0051A4, func_0018B4, 20);                              // JSR ($0018B4).l
    movea_l(SECOND_TITLE_IMAGE_ART, A1);            charge(12);  // LEA ($0D4BA6).l,A1
    movea_l(TITLE_IMAGE_ART, A2);                   charge(12);  // LEA ($FF4800).l,A2
    JSR(0x0051B6, func_001BD8, 20);                              // JSR ($001BD8).l
    // Target palette: four lines of black and white, then the picture's colours on line 1.
    movea_l(abs_w(PALETTE_TARGET), A1);             charge(8);   // LEA ($FC80).w,A1
    moveq(3, D1);                                   charge(4);   // MOVEQ #3,D1
loc_0051BC:
    move_w_m(0x0000, pi_w(A1));                     charge(12);  // MOVE.W #0,(A1)+
    moveq(14, D0);                                  charge(4);   // MOVEQ #14,D0
loc_0051C2:
    move_w_m(0x0EEE, pi_w(A1));                     charge(12);  // MOVE.W #$EEE,(A1)+
    charge(10); if (dbra(D0)) goto loc_0051C2;                   // DBF D0,loc_0051C2
    charge(10); if (dbra(D1)) goto loc_0051BC;                   // DBF D1,loc_0051BC
    movea_l(TITLE_FIRST_COLOURS, A1);               charge(12);  // LEA ($0055A8).l,A1
    movea_l(abs_w(PALETTE_TARGET_LINE_1), A2);      charge(8);   // LEA ($FCA0).w,A2
    moveq(7, D0);                                   charge(4);   // MOVEQ #7,D0
loc_0051DA:
    move_l_m(read32(pi_l(A1)), pi_l(A2));           charge(20);  // MOVE.L (A1)+,(A2)+
    charge(10); if (dbra(D0)) goto loc_0051DA;                   // DBF D0,loc_0051DA
    move_w_m(180, SCREEN_TIMER);                    charge(16);  // MOVE.W #180,($F614).w
    btst_m(6, CONSOLE_VERSION);                     charge(16);  // BTST #6,($FFD8).w
    charge(8); if (Z()) goto loc_0051F4;                         // BEQ.S loc_0051F4
    move_w_m(150, SCREEN_TIMER);                    charge(16);  // MOVE.W #150,($F614).w
loc_0051F4:
    // Display on, fade in from black.
    move_w(read16(VDP_REG1_CACHE), D0);             charge(12);  // MOVE.W ($F60E).w,D0
    or_b(0x40, D0);                                 charge(8);   // ORI.B #$40,D0
    move_w_m(D0, VDP_CTRL);                         charge(16);  // MOVE.W D0,($C00004).l
    JSR(0x005206, func_003AF0, 18);                              // JSR ($3AF0).w
    moveq(-1, D0);                                  charge(4);   // MOVEQ #-1,D0
    JSR(0x00520C, func_001358, 18);                              // JSR ($1358).w
loc_00520C:
    // The first picture: held until the module-art queue is idle and Start or the timer.
    move_b_m(0x14, VINT_ROUTINE);                   charge(16);  // MOVE.B #$14,($F62A).w
    JSR(0x005218, func_001C1A, 20);                              // JSR ($001C1A).l
    JSR(0x00521E, func_001D18, 20);                              // JSR ($001D18).l
    JSR(0x005224, func_001B28, 20);                              // JSR ($001B28).l
    tst_b(read8(MODULE_ART_STATE));                 charge(12);  // TST.B ($FF60).w
    charge(10); if (!Z()) goto loc_00520C;                       // BNE.W loc_00520C
    btst_m(7, JOY_PRESS);                           charge(16);  // BTST #7,($F605).w
    charge(10); if (!Z()) goto loc_00523A;                       // BNE.S loc_00523A
    tst_w(read16(SCREEN_TIMER));                    charge(12);  // TST.W ($F614).w
    charge(10); if (!Z()) goto loc_00520C;                       // BNE.S loc_00520C
loc_00523A:
    // Scene set-up: its palette as the fade target, its art queued, the first three
    // scene objects, the title music, the menu's timer.
    move_b(0xFE, D0);                               charge(8);   // MOVE.B #$FE,D0
    JSR(0x005242, func_001358, 18);                              // JSR ($1358).w
    movea_l(abs_w(TITLE_SCENE_PALETTE), A1);        charge(8);   // LEA ($5588).w,A1
    movea_l(abs_w(PALETTE_TARGET), A2);             charge(8);   // LEA ($FC80).w,A2
    moveq(31, D0);                                  charge(4);   // MOVEQ #31,D0
loc_00524C:
    move_l_m(read32(pi_l(A1)), pi_l(A2));           charge(20);  // MOVE.L (A1)+,(A2)+
    charge(10); if (dbra(D0)) goto loc_00524C;                   // DBF D0,loc_00524C
    movea_l(SECOND_TITLE_SCENE_ART, A1);            charge(12);  // LEA ($0CD910).l,A1
    move_w(0x1C40, D2);                             charge(8);   // MOVE.W #$1C40,D2
    JSR(0x005260, func_001AD2, 18);                              // JSR ($1AD2).w
    move_w_m(0x003F, FADE_FIRST);                   charge(16);  // MOVE.W #$3F,($F626).w
    move_w_m(22, FADE_STEPS_LEFT);                  charge(16);  // MOVE.W #22,($EE50).w
    move_l_m(0x00005628, OBJECT_SLOTS + OBJ_CODE);  charge(24);  // MOVE.L #$5628,($B000).w
    move_l_m(0x00005770, TITLE_SLOT_1 + OBJ_CODE);  charge(24);  // MOVE.L #$5770,($B04A).w
    move_l_m(0x00005856, TITLE_SLOT_2 + OBJ_CODE);  charge(24);  // MOVE.L #$5856,($B094).w
    move_b(0x25, D0);                               charge(8);   // MOVE.B #$25,D0
    JSR(0x00528C, func_001358, 18);                              // JSR ($1358).w
    move_b_m(3, LIVES);                             charge(16);  // MOVE.B #3,($FE12).w
    move_w_m(1080, SCREEN_TIMER);                   charge(16);  // MOVE.W #1080,($F614).w
    btst_m(6, CONSOLE_VERSION);                     charge(16);  // BTST #6,($FFD8).w
    charge(8); if (Z()) goto loc_0052A6;                         // BEQ.S loc_0052A6
    move_w_m(900, SCREEN_TIMER);                    charge(16);  // MOVE.W #900,($F614).w
loc_0052A6:
    // Intro frame: the fade toward the scene's colours, the objects, the scroll; Start
    // skips to the final picture, slot 3 filled leads to the menu.
    move_b_m(0x1A, VINT_ROUTINE);                   charge(16);  // MOVE.B #$1A,($F62A).w
    JSR(0x0052B0, func_001C1A, 18);                              // JSR ($1C1A).w
    JSR(0x0052B4, func_001D18, 18);                              // JSR ($1D18).w
    tst_w(read16(FADE_STEPS_LEFT));                 charge(12);  // TST.W ($EE50).w
    charge(8); if (Z()) goto loc_0052C4;                         // BEQ.S loc_0052C4
    sub_w_m(1, FADE_STEPS_LEFT);                    charge(16);  // SUBQ.W #1,($EE50).w
    JSR(0x0052C4, func_003CA4, 20);                              // JSR ($003CA4).l
loc_0052C4:
    JSR(0x0052CA, func_01AADA, 20);                              // JSR ($01AADA).l
    JSR(0x0052D0, func_01AD20, 20);                              // JSR ($01AD20).l
    BSR(0x0052D4, func_005D94, 18);                              // BSR.W $005D94
    JSR(0x0052DA, func_001B28, 20);                              // JSR ($001B28).l
    btst_m(7, JOY_PRESS);                           charge(16);  // BTST #7,($F605).w
    charge(10); if (!Z()) JMP(0x0052F0);                         // BNE.S $0052F0
    tst_l(read32(TITLE_SLOT_3 + OBJ_CODE));         charge(16);  // TST.L ($B0DE).w
    charge(12); if (Z()) goto loc_0052A6;                        // BEQ.W loc_0052A6
    charge(12); JMP(0x00537C);                                   // JMP ($00537C).l
}
uint32_t func_005048(uint32_t) { return second_title_intro(0x005048); }
uint32_t func_005122(uint32_t) { return second_title_intro(0x005122); }
uint32_t func_0051BC(uint32_t) { return second_title_intro(0x0051BC); }
uint32_t func_0051C2(uint32_t) { return second_title_intro(0x0051C2); }
uint32_t func_0051DA(uint32_t) { return second_title_intro(0x0051DA); }
uint32_t func_0051F4(uint32_t) { return second_title_intro(0x0051F4); }
uint32_t func_00520C(uint32_t) { return second_title_intro(0x00520C); }
uint32_t func_00523A(uint32_t) { return second_title_intro(0x00523A); }
uint32_t func_00524C(uint32_t) { return second_title_intro(0x00524C); }
uint32_t func_0052A6(uint32_t) { return second_title_intro(0x0052A6); }
uint32_t func_0052C4(uint32_t) { return second_title_intro(0x0052C4); }
