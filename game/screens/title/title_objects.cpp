// The main title screen's objects: the emblem that springs up into place and cycles two
// colours (and, at rest, puts the mark in slot 2, which opens the menu), the mark, the
// banner under the emblem, the menu cursor and its sprite, two animated sprites that move
// with plane A, and a figure walking back and forth. Each init routine sets its object up,
// stores the frame routine in the slot and runs on into it.
#include "game/level/ram.h"
#include "game/screens/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t TITLE_MAPPINGS = 0x3501E0;
static constexpr uint32_t BANNER_MAPPINGS = 0x0049AE;
static constexpr uint32_t MENU_MAPPINGS = 0x004C9C;
static constexpr uint32_t SPRITE_MAPPINGS = 0x004F8C;
static constexpr uint32_t WALKER_MAPPINGS = 0x004FE8;
static constexpr uint32_t SPRITE_A_SCRIPTS = 0x004B34;
static constexpr uint32_t SPRITE_B_SCRIPTS = 0x004BA4;
static constexpr uint32_t WALKER_SCRIPTS = 0x004C44;
static constexpr uint32_t TITLE_EMBLEM_COLOURS = 0x004904;   // 8 longs, two colours each
static constexpr uint32_t EMBLEM_COLOUR_PAIR = 0xFFFCDA;     // colours 0x2D and 0x2E of the target palette
static constexpr uint32_t EMBLEM_Y = 0xFFB014;               // slot 0's y

// Fields of the emblem and of the walker.
static constexpr uint32_t EMBLEM_BOUNCE_POS = 0x30;          // long, 16.16: spring position
static constexpr uint32_t EMBLEM_SIDE_FLAG = 0x34;           // byte: 0xFF once the position is 0 or more
static constexpr uint32_t WALKER_DIRECTION = 0x30;           // byte: 0 right, 1 left

// Emblem: starts 96 lines low with speed 0x400 and swings about its place on a spring of
// force 0x40 whose speed halves at every change of side; at rest (offset 0 with speed
// -0x5B) it fills slot 2. While it moves, plane A scrolls up to 16 lines.
static uint32_t title_emblem(uint32_t entry) {
    switch (entry) {
    case 0x00486C: goto loc_00486C;
    case 0x0048AA: goto loc_0048AA;
    case 0x0048B4: goto loc_0048B4;
    case 0x0048C2: goto loc_0048C2;
    case 0x0048DC: goto loc_0048DC;
    case 0x0048F2: goto loc_0048F2;
    }
loc_00482C:
    move_l_m(0x00486C, A0);                         charge(20);  // MOVE.L #$00486C,(A0)
    move_l_m(TITLE_MAPPINGS, A0 + OBJ_MAPPINGS);    charge(24);  // MOVE.L #$3501E0,$C(A0)
    move_w_m(0xE500, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$E500,$A(A0)
    move_w_m(0x0120, A0 + OBJ_X);                   charge(16);  // MOVE.W #$120,$10(A0)
    move_w_m(0x00F0, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$F0,$14(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    move_b_m(0x80, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$80,7(A0)
    move_b_m(0x40, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$40,6(A0)
    move_w_m(0x0400, A0 + OBJ_YVEL);                charge(16);  // MOVE.W #$400,$1A(A0)
    move_l_m(0xFFA00000, A0 + EMBLEM_BOUNCE_POS);   charge(24);  // MOVE.L #$FFA00000,$30(A0)
loc_00486C:
    move_b(read8(A0 + EMBLEM_SIDE_FLAG), D2);       charge(12);  // MOVE.B $34(A0),D2
    move_w(read16(A0 + OBJ_YVEL), D0);              charge(12);  // MOVE.W $1A(A0),D0
    ext_l(D0);                                      charge(4);   // EXT.L D0
    asl_l(8, D0);                                   charge(24);  // ASL.L #8,D0
    add_l_m(D0, A0 + EMBLEM_BOUNCE_POS);            charge(24);  // ADD.L D0,$30(A0)
    move_w(read16(A0 + EMBLEM_BOUNCE_POS), D1);     charge(12);  // MOVE.W $30(A0),D1
    clr_b_m(A0 + EMBLEM_SIDE_FLAG);                 charge(16);  // CLR.B $34(A0)
    move_w(0x0040, D3);                             charge(8);   // MOVE.W #$40,D3
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(8); if (N()) goto loc_0048B4;                         // BMI.S loc_0048B4
    charge(10); if (!Z()) goto loc_0048AA;                       // BNE.S loc_0048AA
    cmp_w(0xFFA5, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #-$5B,$1A(A0)
    charge(10); if (!Z()) goto loc_0048AA;                       // BNE.S loc_0048AA
    // At rest: from now on only the colours cycle; the mark opens the menu.
    move_l_m(0x0048DC, A0);                         charge(20);  // MOVE.L #$0048DC,(A0)
    move_l_m(0x004924, FIXED_SLOT_2);               charge(24);  // MOVE.L #$004924,($B094).w
    charge(10); goto loc_0048C2;                                 // BRA.S loc_0048C2
loc_0048AA:
    move_b_m(0xFF, A0 + EMBLEM_SIDE_FLAG);          charge(16);  // MOVE.B #$FF,$34(A0)
    move_w(0xFFC0, D3);                             charge(8);   // MOVE.W #-$40,D3
loc_0048B4:
    add_w_m(D3, A0 + OBJ_YVEL);                     charge(16);  // ADD.W D3,$1A(A0)
    cmp_b(read8(A0 + EMBLEM_SIDE_FLAG), D2);        charge(12);  // CMP.B $34(A0),D2
    charge(8); if (Z()) goto loc_0048C2;                         // BEQ.S loc_0048C2
    asr_m(A0 + OBJ_YVEL);                           charge(16);  // ASR.W $1A(A0)
loc_0048C2:
    move_w(0x00D4, D0);                             charge(8);   // MOVE.W #$D4,D0
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    move_w_m(D0, A0 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A0)
    cmp_w(16, read16(VSCROLL_FACTOR));             charge(20);  // CMPI.W #16,($FFF616).l
    charge(8); if (Z()) goto loc_0048DC;                         // BEQ.S loc_0048DC
    add_w_m(1, VSCROLL_FACTOR);                    charge(20);  // ADDQ.W #1,($FFF616).l
loc_0048DC:
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_0048F2;                       // BPL.S loc_0048F2
    move_b_m(9, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #9,$24(A0)
    add_b_m(4, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #4,$23(A0)
    and_b_m(0x1C, A0 + OBJ_ANIM_FRAME);             charge(20);  // ANDI.B #$1C,$23(A0)
loc_0048F2:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM_FRAME), D0);         charge(12);  // MOVE.B $23(A0),D0
    move_l_m(read32(TITLE_EMBLEM_COLOURS + sext_w(D0)), EMBLEM_COLOUR_PAIR);  charge(30);  // MOVE.L $4904(PC,D0.W),($FCDA).w
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_00482C(uint32_t) { return title_emblem(0x00482C); }
uint32_t func_00486C(uint32_t) { return title_emblem(0x00486C); }
uint32_t func_0048AA(uint32_t) { return title_emblem(0x0048AA); }
uint32_t func_0048B4(uint32_t) { return title_emblem(0x0048B4); }
uint32_t func_0048C2(uint32_t) { return title_emblem(0x0048C2); }
uint32_t func_0048DC(uint32_t) { return title_emblem(0x0048DC); }
uint32_t func_0048F2(uint32_t) { return title_emblem(0x0048F2); }

// Mark beside the emblem, in slot 2: shown on an overseas console only.
static uint32_t title_mark(uint32_t entry) {
    switch (entry) {
    case 0x00495C: goto loc_00495C;
    case 0x004968: goto loc_004968;
    }
loc_004924:
    move_l_m(0x00495C, A0);                         charge(20);  // MOVE.L #$00495C,(A0)
    move_l_m(TITLE_MAPPINGS, A0 + OBJ_MAPPINGS);    charge(24);  // MOVE.L #$3501E0,$C(A0)
    move_w_m(0xE500, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$E500,$A(A0)
    move_w_m(0x0188, A0 + OBJ_X);                   charge(16);  // MOVE.W #$188,$10(A0)
    move_w_m(0x00EC, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$EC,$14(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    move_b_m(0x0C, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$C,7(A0)
    move_b_m(0x04, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #4,6(A0)
    move_b_m(1, A0 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #1,$22(A0)
loc_00495C:
    tst_b(read8(CONSOLE_VERSION));                  charge(12);  // TST.B ($FFD8).w
    charge(10); if (!N()) goto loc_004968;                       // BPL.S loc_004968
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_004968:
    RTS();                                                       // RTS
}
uint32_t func_004924(uint32_t) { return title_mark(0x004924); }
uint32_t func_00495C(uint32_t) { return title_mark(0x00495C); }
uint32_t func_004968(uint32_t) { return title_mark(0x004968); }

// Banner: hangs 0x5C lines under the emblem (slot 0 runs first, so this frame's y).
static uint32_t title_banner(uint32_t entry) {
    switch (entry) {
    case 0x00499C: goto loc_00499C;
    }
loc_00496A:
    move_l_m(0x00499C, A0);                         charge(20);  // MOVE.L #$00499C,(A0)
    move_l_m(BANNER_MAPPINGS, A0 + OBJ_MAPPINGS);   charge(24);  // MOVE.L #$0049AE,$C(A0)
    move_w_m(0xE4C0, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$E4C0,$A(A0)
    move_w_m(0x0120, A0 + OBJ_X);                   charge(16);  // MOVE.W #$120,$10(A0)
    move_w_m(0x0108, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$108,$14(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    move_b_m(0x54, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$54,7(A0)
    move_b_m(0x0C, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$C,6(A0)
loc_00499C:
    move_w(read16(EMBLEM_Y), D0);                   charge(12);  // MOVE.W ($B014).w,D0
    add_w(0x005C, D0);                              charge(8);   // ADDI.W #$5C,D0
    move_w_m(D0, A0 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A0)
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_00496A(uint32_t) { return title_banner(0x00496A); }
uint32_t func_00499C(uint32_t) { return title_banner(0x00499C); }

// Button sequence: pad 1's held buttons, at each new press, against the ROM list; the
// whole list in order turns the debug features on. Nothing in the game calls it.
static uint32_t title_button_sequence(uint32_t entry) {
    switch (entry) {
    case 0x004A0A: goto loc_004A0A;
    case 0x004A10: goto loc_004A10;
    }
loc_0049D6:
    moveq(0x7F, D0);                                charge(4);   // MOVEQ #$7F,D0
    and_b(read8(MENU_JOY_COPY + 1), D0);            charge(12);  // AND.B ($F749).w,D0
    charge(8); if (Z()) goto loc_004A10;                         // BEQ.S loc_004A10
    movea_l(TITLE_BUTTON_SEQUENCE, A1);             charge(8);   // LEA $4A12(PC),A1
    move_w(read16(BUTTON_SEQUENCE_INDEX), D0);      charge(12);  // MOVE.W ($FFE6).w,D0
    move_b(read8(MENU_JOY_COPY), D1);               charge(12);  // MOVE.B ($F748).w,D1
    cmp_b(read8(A1 + sext_w(D0)), D1);              charge(14);  // CMP.B 0(A1,D0.W),D1
    charge(10); if (!Z()) goto loc_004A0A;                       // BNE.S loc_004A0A
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    tst_b(read8(A1 + sext_w(D0)));                  charge(14);  // TST.B 0(A1,D0.W)
    charge(8); if (Z()) goto sequence_complete;                  // BEQ.S sequence_complete
    move_w_m(D0, BUTTON_SEQUENCE_INDEX);            charge(12);  // MOVE.W D0,($FFE6).w
    RTS();                                                       // RTS
sequence_complete:
    move_w_m(0x0101, DEBUG_FLAGS);                  charge(16);  // MOVE.W #$101,($FFE2).w
    moveq(-71, D0);                                 charge(4);   // MOVEQ #-71,D0
    JSR(0x004A0A, func_001380, 18);                              // JSR ($1380).w
loc_004A0A:
    clr_w_m(BUTTON_SEQUENCE_INDEX);                 charge(16);  // CLR.W ($FFE6).w
    RTS();                                                       // RTS
loc_004A10:
    RTS();                                                       // RTS
}
uint32_t func_0049D6(uint32_t) { return title_button_sequence(0x0049D6); }
uint32_t func_004A0A(uint32_t) { return title_button_sequence(0x004A0A); }
uint32_t func_004A10(uint32_t) { return title_button_sequence(0x004A10); }

// Menu sprite beside the cursor: shown, nothing else.
static uint32_t title_menu_sprite(uint32_t entry) {
    switch (entry) {
    case 0x004A56: goto loc_004A56;
    }
loc_004A1E:
    move_l_m(0x004A56, A0);                         charge(20);  // MOVE.L #$004A56,(A0)
    move_l_m(MENU_MAPPINGS, A0 + OBJ_MAPPINGS);     charge(24);  // MOVE.L #$004C9C,$C(A0)
    move_w_m(0xE680, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$E680,$A(A0)
    move_w_m(0x0158, A0 + OBJ_X);                   charge(16);  // MOVE.W #$158,$10(A0)
    move_w_m(0x014C, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$14C,$14(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    move_b_m(0x0C, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$C,7(A0)
    move_b_m(0x04, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #4,6(A0)
    move_b_m(3, A0 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #3,$22(A0)
loc_004A56:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_004A1E(uint32_t) { return title_menu_sprite(0x004A1E); }
uint32_t func_004A56(uint32_t) { return title_menu_sprite(0x004A56); }

// Menu cursor: Up and Down newly pressed on either pad move the choice, wrapping over two
// entries (three with the extra entry); the frame shows the choice; a move sounds.
static uint32_t title_menu_cursor(uint32_t entry) {
    switch (entry) {
    case 0x004A88: goto loc_004A88;
    case 0x004AAE: goto loc_004AAE;
    case 0x004AC0: goto loc_004AC0;
    case 0x004AC8: goto loc_004AC8;
    case 0x004ADE: goto loc_004ADE;
    }
loc_004A5C:
    move_l_m(0x004A88, A0);                         charge(20);  // MOVE.L #$004A88,(A0)
    move_l_m(MENU_MAPPINGS, A0 + OBJ_MAPPINGS);     charge(24);  // MOVE.L #$004C9C,$C(A0)
    move_w_m(0xC680, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$C680,$A(A0)
    move_w_m(0x00F0, A0 + OBJ_X);                   charge(16);  // MOVE.W #$F0,$10(A0)
    move_w_m(0x0140, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$140,$14(A0)
    and_b_m(1, TITLE_MENU_CHOICE);                  charge(20);  // ANDI.B #1,($FF86).w
    move_b_m(read8(TITLE_MENU_CHOICE), A0 + OBJ_MAPPING_FRAME);  charge(20);  // MOVE.B ($FF86).w,$22(A0)
loc_004A88:
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_b(read8(TITLE_MENU_CHOICE), D2);           charge(12);  // MOVE.B ($FF86).w,D2
    move_b(read8(JOY_PRESS), D0);                   charge(12);  // MOVE.B ($F605).w,D0
    or_b(read8(JOY2_PRESS), D0);                    charge(12);  // OR.B ($F607).w,D0
    btst_l(0, D0);                                  charge(10);  // BTST #0,D0
    charge(8); if (Z()) goto loc_004AAE;                         // BEQ.S loc_004AAE
    sub_b(1, D2);                                   charge(4);   // SUBQ.B #1,D2
    charge(10); if (!C()) goto loc_004AAE;                       // BCC.S loc_004AAE
    move_b(1, D2);                                  charge(8);   // MOVE.B #1,D2
    tst_b(read8(TITLE_MENU_EXTRA));                 charge(12);  // TST.B ($FFE0).w
    charge(8); if (Z()) goto loc_004AAE;                         // BEQ.S loc_004AAE
    move_b(2, D2);                                  charge(8);   // MOVE.B #2,D2
loc_004AAE:
    btst_l(1, D0);                                  charge(10);  // BTST #1,D0
    charge(8); if (Z()) goto loc_004AC8;                         // BEQ.S loc_004AC8
    add_b(1, D2);                                   charge(4);   // ADDQ.B #1,D2
    tst_b(read8(TITLE_MENU_EXTRA));                 charge(12);  // TST.B ($FFE0).w
    charge(10); if (!Z()) goto loc_004AC0;                       // BNE.S loc_004AC0
    and_b(1, D2);                                   charge(8);   // ANDI.B #1,D2
loc_004AC0:
    cmp_b(3, D2);                                   charge(8);   // CMPI.B #3,D2
    charge(8); if (C()) goto loc_004AC8;                         // BCS.S loc_004AC8
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
loc_004AC8:
    move_b_m(D2, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D2,$22(A0)
    move_b_m(D2, TITLE_MENU_CHOICE);                charge(12);  // MOVE.B D2,($FF86).w
    and_b(3, D0);                                   charge(8);   // ANDI.B #3,D0
    charge(8); if (Z()) goto loc_004ADE;                         // BEQ.S loc_004ADE
    move_b(0x5B, D0);                               charge(8);   // MOVE.B #$5B,D0
    JSR(0x004ADE, func_001380, 18);                              // JSR ($1380).w
loc_004ADE:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_004A5C(uint32_t) { return title_menu_cursor(0x004A5C); }
uint32_t func_004A88(uint32_t) { return title_menu_cursor(0x004A88); }
uint32_t func_004AAE(uint32_t) { return title_menu_cursor(0x004AAE); }
uint32_t func_004AC0(uint32_t) { return title_menu_cursor(0x004AC0); }
uint32_t func_004AC8(uint32_t) { return title_menu_cursor(0x004AC8); }
uint32_t func_004ADE(uint32_t) { return title_menu_cursor(0x004ADE); }

// Sprite A: fixed to the background (moves with plane A's scroll), animated by script.
static uint32_t title_sprite_a(uint32_t entry) {
    switch (entry) {
    case 0x004B16: goto loc_004B16;
    }
loc_004AE4:
    move_l_m(0x004B16, A0);                         charge(20);  // MOVE.L #$004B16,(A0)
    move_l_m(SPRITE_MAPPINGS, A0 + OBJ_MAPPINGS);   charge(24);  // MOVE.L #$004F8C,$C(A0)
    move_w_m(0xA400, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$A400,$A(A0)
    move_w_m(0x0148, A0 + OBJ_X);                   charge(16);  // MOVE.W #$148,$10(A0)
    move_w_m(0x00DC, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$DC,$14(A0)
    move_w_m(0x0180, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$180,8(A0)
    move_b_m(0x18, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$18,7(A0)
    move_b_m(0x1C, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$1C,6(A0)
loc_004B16:
    move_w(0x00DC, D0);                             charge(8);   // MOVE.W #$DC,D0
    sub_w(read16(VSCROLL_FACTOR), D0);             charge(12);  // SUB.W ($F616).w,D0
    move_w_m(D0, A0 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A0)
    movea_l(SPRITE_A_SCRIPTS, A1);                  charge(12);  // LEA ($004B34).l,A1
    JSR(0x004B2E, func_01ABE8, 20);                              // JSR ($01ABE8).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_004AE4(uint32_t) { return title_sprite_a(0x004AE4); }
uint32_t func_004B16(uint32_t) { return title_sprite_a(0x004B16); }

// Sprite B: the same with the second animator.
static uint32_t title_sprite_b(uint32_t entry) {
    switch (entry) {
    case 0x004B86: goto loc_004B86;
    }
loc_004B54:
    move_l_m(0x004B86, A0);                         charge(20);  // MOVE.L #$004B86,(A0)
    move_l_m(SPRITE_MAPPINGS, A0 + OBJ_MAPPINGS);   charge(24);  // MOVE.L #$004F8C,$C(A0)
    move_w_m(0xA400, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$A400,$A(A0)
    move_w_m(0x00F8, A0 + OBJ_X);                   charge(16);  // MOVE.W #$F8,$10(A0)
    move_w_m(0x00C8, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$C8,$14(A0)
    move_w_m(0x0180, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$180,8(A0)
    move_b_m(0x10, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$10,7(A0)
    move_b_m(0x18, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$18,6(A0)
loc_004B86:
    move_w(0x00C8, D0);                             charge(8);   // MOVE.W #$C8,D0
    sub_w(read16(VSCROLL_FACTOR), D0);             charge(12);  // SUB.W ($F616).w,D0
    move_w_m(D0, A0 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A0)
    movea_l(SPRITE_B_SCRIPTS, A1);                  charge(12);  // LEA ($004BA4).l,A1
    JSR(0x004B9E, func_01AC88, 20);                              // JSR ($01AC88).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_004B54(uint32_t) { return title_sprite_b(0x004B54); }
uint32_t func_004B86(uint32_t) { return title_sprite_b(0x004B86); }

// Walker: one pixel a frame from x 0 to 0x240 on the lower line, then back on the upper
// line facing left; animated by script.
static uint32_t title_walker(uint32_t entry) {
    switch (entry) {
    case 0x004BE4: goto loc_004BE4;
    case 0x004C08: goto loc_004C08;
    case 0x004C0A: goto loc_004C0A;
    case 0x004C28: goto loc_004C28;
    case 0x004C3E: goto loc_004C3E;
    }
loc_004BB2:
    move_l_m(0x004BE4, A0);                         charge(20);  // MOVE.L #$004BE4,(A0)
    move_l_m(WALKER_MAPPINGS, A0 + OBJ_MAPPINGS);   charge(24);  // MOVE.L #$004FE8,$C(A0)
    move_w_m(0x6400, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$6400,$A(A0)
    move_w_m(0x0000, A0 + OBJ_X);                   charge(16);  // MOVE.W #0,$10(A0)
    move_w_m(0x00C0, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$C0,$14(A0)
    move_w_m(0x0380, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$380,8(A0)
    move_b_m(0x18, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$18,7(A0)
    move_b_m(0x08, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #8,6(A0)
loc_004BE4:
    tst_b(read8(A0 + WALKER_DIRECTION));            charge(12);  // TST.B $30(A0)
    charge(10); if (!Z()) goto loc_004C0A;                       // BNE.S loc_004C0A
    add_w_m(1, A0 + OBJ_X);                         charge(16);  // ADDQ.W #1,$10(A0)
    cmp_w(0x0240, read16(A0 + OBJ_X));              charge(16);  // CMPI.W #$240,$10(A0)
    charge(10); if (!Z()) goto loc_004C28;                       // BNE.S loc_004C28
    move_b_m(1, A0 + WALKER_DIRECTION);             charge(16);  // MOVE.B #1,$30(A0)
    bset_m(0, A0 + OBJ_STATUS);                     charge(20);  // BSET #0,$2A(A0)
    move_w_m(0x00D0, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$D0,$14(A0)
loc_004C08:
    charge(10); goto loc_004C28;                                 // BRA.S loc_004C28
loc_004C0A:
    sub_w_m(1, A0 + OBJ_X);                         charge(16);  // SUBQ.W #1,$10(A0)
    cmp_w(0x0000, read16(A0 + OBJ_X));              charge(16);  // CMPI.W #0,$10(A0)
    charge(10); if (!Z()) goto loc_004C28;                       // BNE.S loc_004C28
    move_b_m(0, A0 + WALKER_DIRECTION);             charge(16);  // MOVE.B #0,$30(A0)
    bclr_m(0, A0 + OBJ_STATUS);                     charge(20);  // BCLR #0,$2A(A0)
    move_w_m(0x00C0, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$C0,$14(A0)
loc_004C28:
    movea_l(WALKER_SCRIPTS, A1);                    charge(12);  // LEA ($004C44).l,A1
    JSR(0x004C34, func_01ABE8, 20);                              // JSR ($01ABE8).l
    tst_b(read8(A0 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A0)
    charge(10); if (!N()) goto loc_004C3E;                       // BPL.S loc_004C3E
    BSR(0x004C3E, func_004C4E, 18);                              // BSR.W $004C4E
loc_004C3E:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_004BB2(uint32_t) { return title_walker(0x004BB2); }
uint32_t func_004BE4(uint32_t) { return title_walker(0x004BE4); }
uint32_t func_004C08(uint32_t) { return title_walker(0x004C08); }
uint32_t func_004C0A(uint32_t) { return title_walker(0x004C0A); }
uint32_t func_004C28(uint32_t) { return title_walker(0x004C28); }
uint32_t func_004C3E(uint32_t) { return title_walker(0x004C3E); }

// Called while the walker is on screen: nothing to do.
uint32_t func_004C4E(uint32_t) {
    RTS();                                                       // RTS
}

// Clears the title's word $FFFFE4; nothing in the game calls it.
static uint32_t title_clear_ffe4(uint32_t entry) {
    switch (entry) {
    case 0x004C90: goto loc_004C90;
    }
loc_004C8A:
    clr_w_m(TITLE_WORD_FFE4);                       charge(20);  // CLR.W ($FFFFE4).l
loc_004C90:
    RTS();                                                       // RTS
}
uint32_t func_004C8A(uint32_t) { return title_clear_ffe4(0x004C8A); }
uint32_t func_004C90(uint32_t) { return title_clear_ffe4(0x004C90); }
