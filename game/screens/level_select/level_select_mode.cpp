// The level select's game mode: the set-up (the VDP for two 64 x 32 planes, the font and
// background art, the background map in plane B, the list of names built in work RAM and
// copied to plane A, the sound-test digits, the palette with line 2 held black for the
// fade-in, the music) and the frame loop, which redraws the old line plain, runs the input
// step, redraws the new line highlighted and steps the screen's tile animation until Start
// on either pad hands over to the choice.
#include "game/level/ram.h"
#include "game/save/ram.h"
#include "game/screens/level_select/ram.h"
#include "game/screens/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t MAP_CELL_ROW4_COL37 = 0xFF018A;
static constexpr uint32_t MAP_CELL_ROW5_COL37 = 0xFF01DA;
static constexpr uint32_t PALETTE_LINE_2 = 0xFFFC40;
static constexpr uint32_t PALETTE_TARGET_LINE_2 = 0xFFFCC0;

static uint32_t level_select_mode(uint32_t entry) {
    switch (entry) {
    case 0x007BE4: goto loc_007BE4;
    case 0x007C4A: goto loc_007C4A;
    }
loc_007A74:
    clr_w_m(ZONE_ACT);                              charge(16);  // CLR.W ($FE10).w
    JSR(0x007A7E, func_003BE4, 20);                              // JSR ($003BE4).l
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    move_w(read16(VDP_REG1_CACHE), D0);             charge(12);  // MOVE.W ($F60E).w,D0
    and_b(0xBF, D0);                                charge(8);   // ANDI.B #$BF,D0
    move_w_m(D0, VDP_CTRL);                         charge(16);  // MOVE.W D0,($C00004).l
    JSR(0x007A96, func_0011CA, 20);                              // JSR ($0011CA).l
    movea_l(VDP_CTRL, A6);                          charge(12);  // LEA ($C00004).l,A6
    move_w_m(0x8004, A6);                           charge(12);  // MOVE.W #$8004,(A6)
    move_w_m(0x8230, A6);                           charge(12);  // MOVE.W #$8230,(A6)
    move_w_m(0x8407, A6);                           charge(12);  // MOVE.W #$8407,(A6)
    move_w_m(0x8230, A6);                           charge(12);  // MOVE.W #$8230,(A6)
    move_w_m(0x8700, A6);                           charge(12);  // MOVE.W #$8700,(A6)
    move_w_m(0x8C81, A6);                           charge(12);  // MOVE.W #$8C81,(A6)
    move_w_m(0x9001, A6);                           charge(12);  // MOVE.W #$9001,(A6)
    move_w_m(0x8B00, A6);                           charge(12);  // MOVE.W #$8B00,(A6)
    movea_l(abs_w(SPRITE_PRIORITY_LISTS), A1);      charge(8);   // LEA ($AC00).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(0x00FF, D1);                             charge(8);   // MOVE.W #$FF,D1
clear_display_lists:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_display_lists;          // DBF D1,clear_display_lists
    movea_l(abs_w(OBJECT_SLOTS), A1);               charge(8);   // LEA ($B000).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(0x07FF, D1);                             charge(8);   // MOVE.W #$7FF,D1
clear_object_slots:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_object_slots;           // DBF D1,clear_object_slots
    clr_w_m(DMA_QUEUE);                             charge(16);  // CLR.W ($FB00).w
    move_l_m(DMA_QUEUE, DMA_QUEUE_PTR);             charge(24);  // MOVE.L #$FFFB00,($FBFC).w
    // Font and background art to VRAM 0x0200, the background map to plane B.
    move_l_m(0x42000000, VDP_CTRL);                 charge(28);  // MOVE.L #$42000000,($C00004).l
    movea_l(LEVEL_SELECT_ART, A0);                  charge(12);  // LEA ($0CA5E0).l,A0
    JSR(0x007AFE, func_0015BA, 20);                              // JSR ($0015BA).l
    movea_l(LEVEL_SELECT_MAP, A1);                  charge(12);  // LEA ($FF0000).l,A1
    movea_l(LEVEL_SELECT_BACKGROUND_MAP, A0);       charge(12);  // LEA ($0CAB54).l,A0
    move_w(0x6000, D0);                             charge(8);   // MOVE.W #$6000,D0
    JSR(0x007B14, func_0018B4, 20);                              // JSR ($0018B4).l
    movea_l(LEVEL_SELECT_MAP, A1);                  charge(12);  // LEA ($FF0000).l,A1
    move_l(0x60000003, D0);                         charge(12);  // MOVE.L #$60000003,D0
    moveq(39, D1);                                  charge(4);   // MOVEQ #39,D1
    moveq(27, D2);                                  charge(4);   // MOVEQ #27,D2
    JSR(0x007B2A, func_0014E6, 20);                              // JSR ($0014E6).l
    // The list: each name in its 15-cell field, blank cells after a short name, the
    // digit 1 after the field and the digit 2 below it.
    movea_l(LEVEL_SELECT_MAP, A1);                  charge(12);  // LEA ($FF0000).l,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(0x045F, D1);                             charge(8);   // MOVE.W #$45F,D1
clear_map:
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_map;                    // DBF D1,clear_map
    movea_l(LEVEL_SELECT_TEXT_OFFSETS, A2);         charge(12);  // LEA ($0080C4).l,A2
    movea_l(LEVEL_SELECT_TEXTS, A1);                charge(12);  // LEA ($0080E6).l,A1
    moveq(16, D1);                                  charge(4);   // MOVEQ #16,D1
name_loop:
    movea_l(LEVEL_SELECT_MAP, A3);                  charge(12);  // LEA ($FF0000).l,A3
    adda_w(read16(pi_w(A2)), A3);                   charge(12);  // ADDA.W (A2)+,A3
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_b(read8(pi_b(A1)), D2);                    charge(8);   // MOVE.B (A1)+,D2
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
name_char:
    move_b(read8(pi_b(A1)), D0);                    charge(8);   // MOVE.B (A1)+,D0
    move_w_m(D0, pi_w(A3));                         charge(8);   // MOVE.W D0,(A3)+
    charge(10); if (dbra(D2)) goto name_char;                    // DBF D2,name_char
    moveq(13, D2);                                  charge(4);   // MOVEQ #13,D2
    sub_w(D3, D2);                                  charge(4);   // SUB.W D3,D2
    charge(8); if (N()) goto name_digits;                        // BMI.S name_digits
name_blank:
    clr_w_m(pi_w(A3));                              charge(12);  // CLR.W (A3)+
    charge(10); if (dbra(D2)) goto name_blank;                   // DBF D2,name_blank
name_digits:
    move_w_m(0x0011, A3);                           charge(12);  // MOVE.W #$11,(A3)
    movea_l(A3 + 0x50, A3);                         charge(8);   // LEA $50(A3),A3
    move_w_m(0x0012, A3);                           charge(12);  // MOVE.W #$12,(A3)
    charge(10); if (dbra(D1)) goto name_loop;                    // DBF D1,name_loop
    // The last name: no digit below, tile 0x1A in place of its digit 1; the digits 3 and
    // 4 in column 37.
    clr_w_m(A3);                                    charge(12);  // CLR.W (A3)
    move_w_m(0x001A, A3 - 0x50);                    charge(16);  // MOVE.W #$1A,-$50(A3)
    move_w_m(0x0013, MAP_CELL_ROW4_COL37);          charge(20);  // MOVE.W #$13,($FF018A).l
    move_w_m(0x0014, MAP_CELL_ROW5_COL37);          charge(20);  // MOVE.W #$14,($FF01DA).l
    movea_l(LEVEL_SELECT_MAP, A1);                  charge(12);  // LEA ($FF0000).l,A1
    move_l(0x40000003, D0);                         charge(12);  // MOVE.L #$40000003,D0
    moveq(39, D1);                                  charge(4);   // MOVEQ #39,D1
    moveq(27, D2);                                  charge(4);   // MOVEQ #27,D2
    JSR(0x007BAC, func_0014E6, 20);                              // JSR ($0014E6).l
    moveq(0, D3);                                   charge(4);   // MOVEQ #0,D3
    JSR(0x007BB4, func_008012, 20);                              // JSR ($008012).l
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w_m(D0, PLAYER_MODE);                      charge(12);  // MOVE.W D0,($FF08).w
    move_w_m(D0, LEVEL_SELECT_WORD_FF02);           charge(12);  // MOVE.W D0,($FF02).w
    move_b_m(D0, HUD_RINGS_SPRITES_ON);             charge(12);  // MOVE.B D0,($F711).w
    move_w_m(D0, OBJECT_SCRIPT_STATE);              charge(12);  // MOVE.W D0,($F7F0).w
    movea_l(LEVEL_SELECT_ANIM_SCRIPT, A2);          charge(12);  // LEA ($0081B0).l,A2
    JSR(0x007BD2, func_0286E4, 20);                              // JSR ($0286E4).l
    moveq(4, D0);                                   charge(4);   // MOVEQ #4,D0
    JSR(0x007BDA, func_003DBE, 20);                              // JSR ($003DBE).l
    movea_l(abs_w(PALETTE_LINE_2), A1);             charge(8);   // LEA ($FC40).w,A1
    movea_l(abs_w(PALETTE_TARGET_LINE_2), A2);      charge(8);   // LEA ($FCC0).w,A2
    moveq(7, D1);                                   charge(4);   // MOVEQ #7,D1
loc_007BE4:
    // Palette line 2 moves into the target and starts black.
    move_l_m(read32(A1), pi_l(A2));                 charge(20);  // MOVE.L (A1),(A2)+
    clr_l_m(pi_l(A1));                              charge(20);  // CLR.L (A1)+
    charge(10); if (dbra(D1)) goto loc_007BE4;                   // DBF D1,loc_007BE4
    moveq(0x2F, D0);                                charge(4);   // MOVEQ #$2F,D0
    JSR(0x007BF4, func_001358, 20);                              // JSR ($001358).l
    move_w_m(0x0707, SCREEN_TIMER);                 charge(16);  // MOVE.W #$707,($F614).w
    clr_w_m(SPLIT_SCREEN);                          charge(16);  // CLR.W ($FFE8).w
    clr_l_m(CAMERA_X);                              charge(24);  // CLR.L ($EE78).w
    clr_l_m(CAMERA_Y);                              charge(24);  // CLR.L ($EE7C).w
    clr_l_m(SAVE_SLOT_PTR);                         charge(24);  // CLR.L ($E660).w
    clr_l_m(PROGRESS_BITS);                         charge(24);  // CLR.L ($FF92).w
    clr_b_m(CHECKPOINT_STATE);                      charge(16);  // CLR.B ($FE2A).w
    clr_b_m(SPECIAL_RETURN_FLAG);                   charge(16);  // CLR.B ($FE48).w
    clr_b_m(SPECIAL_EXIT_CHOICE);                   charge(16);  // CLR.B ($FFD4).w
    charge(4);                                                   // NOP
    charge(4);                                                   // NOP
    charge(4);                                                   // NOP
    charge(4);                                                   // NOP
    charge(4);                                                   // NOP
    charge(4);                                                   // NOP
    clr_w_m(TITLE_WORD_FFE4);                       charge(16);  // CLR.W ($FFE4).w
    clr_w_m(BUTTON_SEQUENCE_INDEX);                 charge(16);  // CLR.W ($FFE6).w
    move_b_m(0x16, VINT_ROUTINE);                   charge(16);  // MOVE.B #$16,($F62A).w
    JSR(0x007C38, func_001D18, 18);                              // JSR ($1D18).w
    move_w(read16(VDP_REG1_CACHE), D0);             charge(12);  // MOVE.W ($F60E).w,D0
    or_b(0x40, D0);                                 charge(8);   // ORI.B #$40,D0
    move_w_m(D0, VDP_CTRL);                         charge(16);  // MOVE.W D0,($C00004).l
    JSR(0x007C4A, func_003AF0, 18);                              // JSR ($3AF0).w
loc_007C4A:
    // The frame loop: interrupts masked while lines are redrawn through the VDP ports.
    move_b_m(0x16, VINT_ROUTINE);                   charge(16);  // MOVE.B #$16,($F62A).w
    JSR(0x007C54, func_001D18, 18);                              // JSR ($1D18).w
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    moveq(0, D3);                                   charge(4);   // MOVEQ #0,D3
    BSR(0x007C5E, func_007F62, 18);                              // BSR.W $007F62
    BSR(0x007C62, func_007E64, 18);                              // BSR.W $007E64
    move_w(0x6000, D3);                             charge(8);   // MOVE.W #$6000,D3
    BSR(0x007C6A, func_007F62, 18);                              // BSR.W $007F62
    move_to_sr(0x2300);                             charge(16);  // MOVE #$2300,SR
    movea_l(LEVEL_SELECT_ANIM_SCRIPT, A2);          charge(12);  // LEA ($0081B0).l,A2
    JSR(0x007C7A, func_0286E4, 20);                              // JSR ($0286E4).l
    move_b(read8(JOY_PRESS), D0);                   charge(12);  // MOVE.B ($F605).w,D0
    or_b(read8(JOY2_PRESS), D0);                    charge(12);  // OR.B ($F607).w,D0
    and_b(0x80, D0);                                charge(8);   // ANDI.B #$80,D0
    charge(10); if (!Z()) JMP(0x007C8C);                         // BNE.S $007C8C
    charge(10); goto loc_007C4A;                                 // BRA.W loc_007C4A
}
uint32_t func_007A74(uint32_t) { return level_select_mode(0x007A74); }
uint32_t func_007BE4(uint32_t) { return level_select_mode(0x007BE4); }
uint32_t func_007C4A(uint32_t) { return level_select_mode(0x007C4A); }
