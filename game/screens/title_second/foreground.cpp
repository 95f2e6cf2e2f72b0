// The second title screen's foreground object (slot 0): a large sprite that slides down
// into place; once the scene reaches its last stage it scrolls plane A up while copying
// the rows of the next picture, puts up two more full-screen pictures one after the
// other, and hands over to the final picture.
#include "game/screens/title_second/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t FOREGROUND_MAPPINGS = 0x0CB860;
static constexpr uint32_t MENU_ART = 0x0D0E12;

static uint32_t foreground_object(uint32_t entry) {
    switch (entry) {
    case 0x00565A: goto loc_00565A;
    case 0x005666: goto loc_005666;
    case 0x005698: goto loc_005698;
    case 0x0056AA: goto loc_0056AA;
    case 0x0056B0: goto loc_0056B0;
    case 0x0056D4: goto loc_0056D4;
    case 0x0056E2: goto loc_0056E2;
    case 0x0056E8: goto loc_0056E8;
    case 0x005716: goto loc_005716;
    case 0x005718: goto loc_005718;
    }
loc_005628:
    move_l_m(FOREGROUND_MAPPINGS, A0 + OBJ_MAPPINGS); charge(24); // MOVE.L #$0CB860,$C(A0)
    move_w_m(0x04EF, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$4EF,$A(A0)
    move_w_m(0x00E8, A0 + OBJ_X);                   charge(16);  // MOVE.W #$E8,$10(A0)
    move_w_m(0x0016, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$16,$14(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    move_b_m(0x68, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$68,7(A0)
    move_b_m(0x70, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$70,6(A0)
    move_l_m(0x0000565A, A0 + OBJ_CODE);            charge(20);  // MOVE.L #$565A,(A0)
loc_00565A:
    // Slide down to y 0xF0.
    cmp_w(0x00F0, read16(A0 + OBJ_Y));              charge(16);  // CMPI.W #$F0,$14(A0)
    charge(8); if (Z()) goto loc_005666;                         // BEQ.S loc_005666
    add_w_m(1, A0 + OBJ_Y);                         charge(16);  // ADDQ.W #1,$14(A0)
loc_005666:
    cmp_w(3, read16(SCREEN_EVENT_ROUTINE));         charge(16);  // CMPI.W #3,($EEC0).w
    charge(10); if (!Z()) goto loc_0056AA;                       // BNE.S loc_0056AA
    or_w_m(0x8000, A0 + OBJ_ART_TILE);              charge(20);  // ORI.W #$8000,$A(A0)
    cmp_w(0x00E0, read16(CAMERA_Y));                charge(16);  // CMPI.W #$E0,($EE7C).w
    charge(10); if (!C()) goto loc_0056B0;                       // BCC.S loc_0056B0
    add_w_m(8, CAMERA_Y);                           charge(16);  // ADDQ.W #8,($EE7C).w
    cmp_w(0x00C8, read16(CAMERA_Y));                charge(16);  // CMPI.W #$C8,($EE7C).w
    charge(10); if (!Z()) goto loc_005698;                       // BNE.S loc_005698
    movea_l(MENU_ART, A1);                          charge(12);  // LEA ($0D0E12).l,A1
    move_w(0x8C40, D2);                             charge(8);   // MOVE.W #$8C40,D2
    JSR(0x005698, func_001AD2, 20);                              // JSR ($001AD2).l
loc_005698:
    movea_l(abs_w(TITLE_PLANE_A_MAP1), A1);         charge(8);   // LEA ($8580).w,A1
    move_l(0x40000003, D0);                         charge(12);  // MOVE.L #$40000003,D0
    move_w(read16(CAMERA_Y), D1);                   charge(12);  // MOVE.W ($EE7C).w,D1
    BSR(0x0056AA, func_005CE8, 18);                              // BSR.W $005CE8
loc_0056AA:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_0056B0:
    // At 0xE0 (flags of the compare above) the second picture replaces plane A.
    charge(10); if (!Z()) goto loc_0056D4;                       // BNE.S loc_0056D4
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    movea_l(TITLE_PLANE_A_MAP2, A1);                charge(12);  // LEA ($FF8E40).l,A1
    move_l(0x40000003, D0);                         charge(12);  // MOVE.L #$40000003,D0
    moveq(0x27, D1);                                charge(4);   // MOVEQ #$27,D1
    moveq(0x1B, D2);                                charge(4);   // MOVEQ #$1B,D2
    JSR(0x0056CA, func_0014E6, 18);                              // JSR ($14E6).w
    move_to_sr(0x2300);                             charge(16);  // MOVE #$2300,SR
    move_b_m(6, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #6,$24(A0)
loc_0056D4:
    cmp_w(0x0100, read16(CAMERA_Y));                charge(16);  // CMPI.W #$100,($EE7C).w
    charge(8); if (Z()) goto loc_0056E2;                         // BEQ.S loc_0056E2
    add_w_m(8, CAMERA_Y);                           charge(16);  // ADDQ.W #8,($EE7C).w
    RTS();                                                       // RTS
loc_0056E2:
    move_l_m(0x000056E8, A0 + OBJ_CODE);            charge(20);  // MOVE.L #$56E8,(A0)
loc_0056E8:
    // A short wait, then the third picture.
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_005716;                       // BPL.S loc_005716
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    movea_l(TITLE_PLANE_A_MAP3, A1);                charge(12);  // LEA ($FF9700).l,A1
    move_l(0x40000003, D0);                         charge(12);  // MOVE.L #$40000003,D0
    moveq(0x27, D1);                                charge(4);   // MOVEQ #$27,D1
    moveq(0x1B, D2);                                charge(4);   // MOVEQ #$1B,D2
    JSR(0x005706, func_0014E6, 18);                              // JSR ($14E6).w
    move_to_sr(0x2300);                             charge(16);  // MOVE #$2300,SR
    move_b_m(4, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #4,$24(A0)
    move_l_m(0x00005718, A0 + OBJ_CODE);            charge(20);  // MOVE.L #$5718,(A0)
loc_005716:
    RTS();                                                       // RTS
loc_005718:
    // Another wait, then the final picture (the object goes idle there).
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) JMP(0x00576E);                         // BPL.S $00576E
    FALL_THROUGH(0x00571E);
}
uint32_t func_005628(uint32_t) { return foreground_object(0x005628); }
uint32_t func_00565A(uint32_t) { return foreground_object(0x00565A); }
uint32_t func_005666(uint32_t) { return foreground_object(0x005666); }
uint32_t func_005698(uint32_t) { return foreground_object(0x005698); }
uint32_t func_0056AA(uint32_t) { return foreground_object(0x0056AA); }
uint32_t func_0056B0(uint32_t) { return foreground_object(0x0056B0); }
uint32_t func_0056D4(uint32_t) { return foreground_object(0x0056D4); }
uint32_t func_0056E2(uint32_t) { return foreground_object(0x0056E2); }
uint32_t func_0056E8(uint32_t) { return foreground_object(0x0056E8); }
uint32_t func_005716(uint32_t) { return foreground_object(0x005716); }
uint32_t func_005718(uint32_t) { return foreground_object(0x005718); }

// The idle routine of an object whose part in the scene is over.
uint32_t func_00576E(uint32_t) {
    RTS();                                                       // RTS
}
