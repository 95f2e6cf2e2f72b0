// The second title screen's menu objects, created by the spring at rest: the two-part
// selector (slot 5) that turns half a circle on up or down and toggles the menu choice, the
// label that follows the choice (slot 6), and two fixed sprites (slot 7 on overseas
// consoles only, slot 8).
#include "game/screens/ram.h"
#include "game/screens/title_second/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t MENU_MAPPINGS = 0x005ED8;
static constexpr uint32_t MENU_LABEL_ANIMATIONS = 0x005C5A;
static constexpr uint32_t OVERSEAS_MARK_MAPPINGS = 0x005F62;
static constexpr uint32_t MENU_FOOTER_MAPPINGS = 0x005F6C;
static constexpr uint32_t MENU_ART_TILE = 0x8462;

static uint32_t menu_selector(uint32_t entry) {
    switch (entry) {
    case 0x005B42: goto loc_005B42;
    case 0x005B6E: goto loc_005B6E;
    case 0x005B8C: goto loc_005B8C;
    case 0x005B9E: goto loc_005B9E;
    case 0x005BB0: goto loc_005BB0;
    case 0x005BF6: goto loc_005BF6;
    }
loc_005AE4:
    move_w_m(0x0108, A0 + OBJ_X);                   charge(16);  // MOVE.W #$108,$10(A0)
    move_w_m(0x0150, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$150,$14(A0)
    move_w_m(read16(A0 + OBJ_X), A0 + OBJ_CENTRE_X); charge(20); // MOVE.W $10(A0),$44(A0)
    move_w_m(read16(A0 + OBJ_Y), A0 + OBJ_CENTRE_Y); charge(20); // MOVE.W $14(A0),$46(A0)
    move_l_m(MENU_MAPPINGS, A0 + OBJ_MAPPINGS);     charge(24);  // MOVE.L #$5ED8,$C(A0)
    move_w_m(MENU_ART_TILE, A0 + OBJ_ART_TILE);     charge(16);  // MOVE.W #$8462,$A(A0)
    bset_m(6, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BSET #6,4(A0)
    move_w_m(2, A0 + OBJ_SUB_SPRITE_COUNT);         charge(16);  // MOVE.W #2,$16(A0)
    move_w_m(0x0108, A0 + OBJ_SUB_SPRITE_1);        charge(16);  // MOVE.W #$108,$18(A0)
    move_w_m(0x0150, A0 + OBJ_SUB_SPRITE_1 + 2);    charge(16);  // MOVE.W #$150,$1A(A0)
    clr_w_m(A0 + OBJ_SUB_SPRITE_1 + 4);             charge(16);  // CLR.W $1C(A0)
    and_b_m(1, TITLE_MENU_CHOICE);                  charge(20);  // ANDI.B #1,($FF86).w
    move_b(read8(TITLE_MENU_CHOICE), D0);           charge(12);  // MOVE.B ($FF86).w,D0
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    move_b_m(D0, A0 + OBJ_ANGLE);                   charge(12);  // MOVE.B D0,$26(A0)
    move_b_m(8, A0 + OBJ_TURN_STEP);                charge(16);  // MOVE.B #8,$27(A0)
    move_l_m(0x00005B42, A0 + OBJ_CODE);            charge(20);  // MOVE.L #$5B42,(A0)
loc_005B42:
    // At rest: up turns backwards, down forwards; either toggles the choice.
    move_b(read8(TITLE_MENU_CHOICE), D2);           charge(12);  // MOVE.B ($FF86).w,D2
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    and_b(0x7F, D0);                                charge(8);   // ANDI.B #$7F,D0
    charge(10); if (!Z()) goto loc_005B9E;                       // BNE.W loc_005B9E
    move_b(read8(JOY_PRESS), D0);                   charge(12);  // MOVE.B ($F605).w,D0
    btst_l(0, D0);                                  charge(10);  // BTST #0,D0
    charge(8); if (Z()) goto loc_005B6E;                         // BEQ.S loc_005B6E
    sub_b_m(8, A0 + OBJ_ANGLE);                     charge(16);  // SUBQ.B #8,$26(A0)
    move_b_m(0xF8, A0 + OBJ_TURN_STEP);             charge(16);  // MOVE.B #-8,$27(A0)
    sub_b(1, D2);                                   charge(4);   // SUBQ.B #1,D2
    charge(10); if (!C()) goto loc_005B6E;                       // BCC.S loc_005B6E
    move_b(1, D2);                                  charge(8);   // MOVE.B #1,D2
loc_005B6E:
    btst_l(1, D0);                                  charge(10);  // BTST #1,D0
    charge(12); if (Z()) goto loc_005B8C;                        // BEQ.W loc_005B8C
    add_b_m(8, A0 + OBJ_ANGLE);                     charge(16);  // ADDQ.B #8,$26(A0)
    move_b_m(8, A0 + OBJ_TURN_STEP);                charge(16);  // MOVE.B #8,$27(A0)
    add_b(1, D2);                                   charge(4);   // ADDQ.B #1,D2
    cmp_b(2, D2);                                   charge(8);   // CMPI.B #2,D2
    charge(8); if (C()) goto loc_005B8C;                         // BCS.S loc_005B8C
    move_b(0, D2);                                  charge(8);   // MOVE.B #0,D2
loc_005B8C:
    move_b_m(D2, TITLE_MENU_CHOICE);                charge(12);  // MOVE.B D2,($FF86).w
    and_b(3, D0);                                   charge(8);   // ANDI.B #3,D0
    charge(8); if (Z()) goto loc_005B9E;                         // BEQ.S loc_005B9E
    moveq(0x5B, D0);                                charge(4);   // MOVEQ #$5B,D0
    JSR(0x005B9E, func_001380, 20);                              // JSR ($001380).l
loc_005B9E:
    // Turning: half a turn in steps of 8.
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    and_b(0x7F, D0);                                charge(8);   // ANDI.B #$7F,D0
    charge(8); if (Z()) goto loc_005BB0;                         // BEQ.S loc_005BB0
    move_b(read8(A0 + OBJ_TURN_STEP), D0);          charge(12);  // MOVE.B $27(A0),D0
    add_b_m(D0, A0 + OBJ_ANGLE);                    charge(16);  // ADD.B D0,$26(A0)
loc_005BB0:
    // The two parts 5 pixels either side of the centre; they change places at 0x20 and 0xA0.
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    sub_b(0x68, D0);                                charge(8);   // SUBI.B #$68,D0
    JSR(0x005BBC, func_001D4C, 18);                              // JSR ($1D4C).w
    muls(5, D1);                                    charge(50);  // MULS.W #5,D1
    asr_l(8, D1);                                   charge(24);  // ASR.L #8,D1
    muls(5, D0);                                    charge(50);  // MULS.W #5,D0
    asr_l(8, D0);                                   charge(24);  // ASR.L #8,D0
    move_w(read16(A0 + OBJ_CENTRE_X), D4);          charge(12);  // MOVE.W $44(A0),D4
    move_w(read16(A0 + OBJ_CENTRE_Y), D5);          charge(12);  // MOVE.W $46(A0),D5
    move_w(D4, D2);                                 charge(4);   // MOVE.W D4,D2
    move_w(D5, D3);                                 charge(4);   // MOVE.W D5,D3
    moveq(0x60, D6);                                charge(4);   // MOVEQ #$60,D6
    add_b(read8(A0 + OBJ_ANGLE), D6);               charge(12);  // ADD.B $26(A0),D6
    charge(8); if (N()) goto exchanged;                          // BMI.S exchanged
    add_w(D1, D4);                                  charge(4);   // ADD.W D1,D4
    add_w(D0, D5);                                  charge(4);   // ADD.W D0,D5
    sub_w(D1, D2);                                  charge(4);   // SUB.W D1,D2
    sub_w(D0, D3);                                  charge(4);   // SUB.W D0,D3
    moveq(0, D6);                                   charge(4);   // MOVEQ #0,D6
    moveq(3, D7);                                   charge(4);   // MOVEQ #3,D7
    charge(10); goto loc_005BF6;                                 // BRA.S loc_005BF6
exchanged:
    sub_w(D1, D4);                                  charge(4);   // SUB.W D1,D4
    sub_w(D0, D5);                                  charge(4);   // SUB.W D0,D5
    add_w(D1, D2);                                  charge(4);   // ADD.W D1,D2
    add_w(D0, D3);                                  charge(4);   // ADD.W D0,D3
    moveq(2, D6);                                   charge(4);   // MOVEQ #2,D6
    moveq(1, D7);                                   charge(4);   // MOVEQ #1,D7
loc_005BF6:
    movea_l(A0 + OBJ_SUB_SPRITE_1, A1);             charge(8);   // LEA $18(A0),A1
    move_w_m(D4, pi_w(A1));                         charge(8);   // MOVE.W D4,(A1)+
    move_w_m(D5, pi_w(A1));                         charge(8);   // MOVE.W D5,(A1)+
    move_w_m(D6, pi_w(A1));                         charge(8);   // MOVE.W D6,(A1)+
    move_w_m(D2, pi_w(A1));                         charge(8);   // MOVE.W D2,(A1)+
    move_w_m(D3, pi_w(A1));                         charge(8);   // MOVE.W D3,(A1)+
    move_b_m(D7, A1 + 1);                           charge(12);  // MOVE.B D7,1(A1)
    JSR(0x005C0E, func_01ABC6, 20);                              // JSR ($01ABC6).l
    RTS();                                                       // RTS
}
uint32_t func_005AE4(uint32_t) { return menu_selector(0x005AE4); }
uint32_t func_005B42(uint32_t) { return menu_selector(0x005B42); }
uint32_t func_005B6E(uint32_t) { return menu_selector(0x005B6E); }
uint32_t func_005B8C(uint32_t) { return menu_selector(0x005B8C); }
uint32_t func_005B9E(uint32_t) { return menu_selector(0x005B9E); }
uint32_t func_005BB0(uint32_t) { return menu_selector(0x005BB0); }
uint32_t func_005BF6(uint32_t) { return menu_selector(0x005BF6); }

// The label under the selector: its animation follows the menu choice.
static uint32_t menu_label(uint32_t entry) {
    switch (entry) {
    case 0x005C42: goto loc_005C42;
    }
loc_005C10:
    move_w_m(0x00D0, A0 + OBJ_X);                   charge(16);  // MOVE.W #$D0,$10(A0)
    move_w_m(0x014C, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$14C,$14(A0)
    move_l_m(MENU_MAPPINGS, A0 + OBJ_MAPPINGS);     charge(24);  // MOVE.L #$5ED8,$C(A0)
    move_w_m(MENU_ART_TILE, A0 + OBJ_ART_TILE);     charge(16);  // MOVE.W #$8462,$A(A0)
    move_b(read8(TITLE_MENU_CHOICE), D0);           charge(12);  // MOVE.B ($FF86).w,D0
    move_b_m(D0, A0 + OBJ_ANIM);                    charge(12);  // MOVE.B D0,$20(A0)
    move_b_m(D0, A0 + OBJ_PREV_ANIM);               charge(12);  // MOVE.B D0,$21(A0)
    move_b_m(1, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #1,$23(A0)
    move_l_m(0x00005C42, A0 + OBJ_CODE);            charge(20);  // MOVE.L #$5C42,(A0)
loc_005C42:
    move_b_m(read8(TITLE_MENU_CHOICE), A0 + OBJ_ANIM); charge(20); // MOVE.B ($FF86).w,$20(A0)
    movea_l(MENU_LABEL_ANIMATIONS, A1);             charge(12);  // LEA ($005C5A).l,A1
    JSR(0x005C54, func_01ABE8, 20);                              // JSR ($01ABE8).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_005C10(uint32_t) { return menu_label(0x005C10); }
uint32_t func_005C42(uint32_t) { return menu_label(0x005C42); }

// Fixed sprite shown on overseas consoles only (slot 7).
static uint32_t overseas_mark(uint32_t entry) {
    switch (entry) {
    case 0x005CA2: goto loc_005CA2;
    case 0x005CAE: goto loc_005CAE;
    }
loc_005C70:
    move_l_m(OVERSEAS_MARK_MAPPINGS, A0 + OBJ_MAPPINGS); charge(24); // MOVE.L #$5F62,$C(A0)
    move_w_m(MENU_ART_TILE, A0 + OBJ_ART_TILE);     charge(16);  // MOVE.W #$8462,$A(A0)
    move_w_m(0x01A2, A0 + OBJ_X);                   charge(16);  // MOVE.W #$1A2,$10(A0)
    move_w_m(0x011D, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$11D,$14(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    move_b_m(8, A0 + OBJ_WIDTH_PIXELS);             charge(16);  // MOVE.B #8,7(A0)
    move_b_m(4, A0 + OBJ_HEIGHT_PIXELS);            charge(16);  // MOVE.B #4,6(A0)
    move_l_m(0x00005CA2, A0 + OBJ_CODE);            charge(20);  // MOVE.L #$5CA2,(A0)
loc_005CA2:
    tst_b(read8(CONSOLE_VERSION));                  charge(12);  // TST.B ($FFD8).w
    charge(10); if (!N()) goto loc_005CAE;                       // BPL.S loc_005CAE
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_005CAE:
    RTS();                                                       // RTS
}
uint32_t func_005C70(uint32_t) { return overseas_mark(0x005C70); }
uint32_t func_005CA2(uint32_t) { return overseas_mark(0x005CA2); }
uint32_t func_005CAE(uint32_t) { return overseas_mark(0x005CAE); }

// Fixed sprite under the menu (slot 8).
static uint32_t menu_footer(uint32_t entry) {
    switch (entry) {
    case 0x005CE2: goto loc_005CE2;
    }
loc_005CB0:
    move_l_m(MENU_FOOTER_MAPPINGS, A0 + OBJ_MAPPINGS); charge(24); // MOVE.L #$5F6C,$C(A0)
    move_w_m(MENU_ART_TILE, A0 + OBJ_ART_TILE);     charge(16);  // MOVE.W #$8462,$A(A0)
    move_w_m(0x017F, A0 + OBJ_X);                   charge(16);  // MOVE.W #$17F,$10(A0)
    move_w_m(0x0152, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$152,$14(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    move_b_m(0x2C, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$2C,7(A0)
    move_b_m(4, A0 + OBJ_HEIGHT_PIXELS);            charge(16);  // MOVE.B #4,6(A0)
    move_l_m(0x00005CE2, A0 + OBJ_CODE);            charge(20);  // MOVE.L #$5CE2,(A0)
loc_005CE2:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_005CB0(uint32_t) { return menu_footer(0x005CB0); }
uint32_t func_005CE2(uint32_t) { return menu_footer(0x005CE2); }
