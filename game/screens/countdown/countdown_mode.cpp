// The continue countdown screen: a game mode in which the player may spend one of the
// stored continues. The set-up loads the digits, the heading font, the figures' art and
// the continue icons, places the figures, the countdown controller, the marker and one
// icon per continue beyond the first, and fades in; the loop then runs the objects until
// one of them asks for an exit through event_stage (1 continue, anything else the title).
#include "game/common_objects/ram.h"
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/save/ram.h"
#include "game/screens/countdown/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t DIGIT_ART = 0x05D788;          // digits 0-9, two tiles each, at VRAM 0x0020
static constexpr uint32_t HEADING_FONT_ART = 0x0DDE34;   // two-cell glyphs at VRAM 0x68E0 (tile 0x347)
static constexpr uint32_t FIGURE_ART = 0x05CD66;         // idle figures and marker at VRAM 0x1180 (tile 0x8C)
static constexpr uint32_t ICON_ART = 0x05D3C6;           // continue icons at VRAM 0x1B20 (tile 0xD9)
static constexpr uint32_t COUNTDOWN_PALETTE = 0x05CBCA;  // 64 colours
static constexpr uint32_t HEADING_TEXT = 0x05CB9E;       // zero-terminated
static constexpr uint32_t MARKER_SLOT = OBJECT_SLOTS + 4 * OBJECT_SLOT_SIZE;
static constexpr uint32_t FIRST_ICON_SLOT = OBJECT_SLOTS + 5 * OBJECT_SLOT_SIZE;

// The mode: set-up (0x05C2E0, the heading and the figure layout by player mode from
// 0x05C3BC, the first layout's two figures at 0x05C3EE, the other fixed objects and the
// fade-in from 0x05C3FE), the frame loop (0x05C454), the continue exit (0x05C48A) and the
// return to the main loop (0x05C4D4).
static uint32_t countdown_mode(uint32_t entry) {
    switch (entry) {
    case 0x05C3BC: goto loc_05C3BC;
    case 0x05C3EE: goto loc_05C3EE;
    case 0x05C3FE: goto loc_05C3FE;
    case 0x05C454: goto loc_05C454;
    case 0x05C48A: goto loc_05C48A;
    case 0x05C4D4: goto loc_05C4D4;
    }
loc_05C2E0:
    JSR(0x05C2E6, func_003BE4, 20);                              // JSR ($003BE4).l
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    move_w(read16(VDP_REG1_CACHE), D0);             charge(12);  // MOVE.W ($F60E).w,D0
    and_b(0xBF, D0);                                charge(8);   // ANDI.B #$BF,D0
    move_w_m(D0, VDP_CTRL);                         charge(16);  // MOVE.W D0,($C00004).l
    movea_l(VDP_CTRL, A6);                          charge(12);  // LEA ($C00004).l,A6
    move_w_m(0x8004, A6);                           charge(12);  // MOVE.W #$8004,(A6)
    move_w_m(0x8700, A6);                           charge(12);  // MOVE.W #$8700,(A6)
    clr_w_m(RAM_DECOMP_COUNT);                      charge(16);  // CLR.W ($FF0E).w
    movea_w(RAM_DECOMP_SAVED, A1);                  charge(8);   // LEA ($FF10).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    moveq(26, D1);                                  charge(4);   // MOVEQ #26,D1
clear_queues:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_queues;                 // DBF D1,clear_queues
    JSR(0x05C31E, func_001772, 20);                              // JSR ($001772).l
    JSR(0x05C324, func_0011CA, 20);                              // JSR ($0011CA).l
    move_l_m(0x40200000, VDP_CTRL);                 charge(28);  // MOVE.L #$40200000,($C00004).l
    movea_l(DIGIT_ART, A0);                         charge(12);  // LEA ($05D788).l,A0
    JSR(0x05C33A, func_0015BA, 20);                              // JSR ($0015BA).l
    move_l_m(0x68E00001, VDP_CTRL);                 charge(28);  // MOVE.L #$68E00001,($C00004).l
    movea_l(HEADING_FONT_ART, A0);                  charge(12);  // LEA ($0DDE34).l,A0
    JSR(0x05C350, func_0015BA, 20);                              // JSR ($0015BA).l
    move_l_m(0x51800000, VDP_CTRL);                 charge(28);  // MOVE.L #$51800000,($C00004).l
    movea_l(FIGURE_ART, A0);                        charge(12);  // LEA ($05CD66).l,A0
    JSR(0x05C366, func_0015BA, 20);                              // JSR ($0015BA).l
    move_l_m(0x5B200000, VDP_CTRL);                 charge(28);  // MOVE.L #$5B200000,($C00004).l
    movea_l(ICON_ART, A0);                          charge(12);  // LEA ($05D3C6).l,A0
    JSR(0x05C37C, func_0015BA, 20);                              // JSR ($0015BA).l
    clr_b_m(HUD_RINGS_SPRITES_ON);                  charge(16);  // CLR.B ($F711).w
    clr_b_m(EVENT_STAGE);                           charge(16);  // CLR.B ($FAA9).w
    clr_b_m(EVENT_COUNTER);                         charge(16);  // CLR.B ($FA88).w
    movea_w(OBJECT_SLOTS, A1);                      charge(8);   // LEA ($B000).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(0x7FF, D1);                              charge(8);   // MOVE.W #$7FF,D1
clear_slots:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_slots;                  // DBF D1,clear_slots
    clr_l_m(ITEM_LIST_START);                       charge(24);  // CLR.L ($FE66).w
    clr_l_m(ITEM_LIST_END);                         charge(24);  // CLR.L ($FE6A).w
    JSR(0x05C3A6, func_01AA6E, 20);                              // JSR ($01AA6E).l
    move_w_m(0x293, SCREEN_TIMER);                  charge(16);  // MOVE.W #$293,($F614).w
    movea_l(COUNTDOWN_PALETTE, A1);                 charge(8);   // LEA $05CBCA(PC),A1
    movea_w(PALETTE_TARGET, A2);                    charge(8);   // LEA ($FC80).w,A2
    moveq(31, D1);                                  charge(4);   // MOVEQ #31,D1
copy_palette:
    move_l_m(read32(pi_l(A1)), pi_l(A2));           charge(20);  // MOVE.L (A1)+,(A2)+
    charge(10); if (dbra(D1)) goto copy_palette;                 // DBF D1,copy_palette
loc_05C3BC:
    // The heading: two-cell glyphs from tile 0x347 with priority, from row 5, column 9.
    movea_l(HEADING_TEXT, A1);                      charge(12);  // LEA ($05CB9E).l,A1
    move_w(0x292, D2);                              charge(8);   // MOVE.W #$292,D2
    move_w(0x8347, D6);                             charge(8);   // MOVE.W #$8347,D6
    JSR_ADDR(0x05C3D0, 0x05B318, 20);                            // JSR ($05B318).l
    // Player mode 3 has the single figure of slot 2 only; the attached cartridge gives the
    // lead figure's second layout, alone.
    cmp_w(3, read16(PLAYER_MODE));                  charge(20);  // CMPI.W #3,($FFFF08).l
    charge(8); if (Z()) goto loc_05C3FE;                         // BEQ.S loc_05C3FE
    tst_w(read16(BOOT_CONFIG));                     charge(16);  // TST.W ($FFFFAE).l
    charge(8); if (Z()) goto loc_05C3EE;                         // BEQ.S loc_05C3EE
    move_l_m(0x05C660, PLAYER_1);                   charge(28);  // MOVE.L #$05C660,($FFB000).l
    charge(10); goto loc_05C3FE;                                 // BRA.S loc_05C3FE
loc_05C3EE:
    move_l_m(0x05C52A, PLAYER_1);                   charge(24);  // MOVE.L #$05C52A,($B000).w
    move_l_m(0x05C718, PLAYER_2);                   charge(24);  // MOVE.L #$05C718,($B04A).w
loc_05C3FE:
    move_l_m(0x05C838, FIXED_SLOT_2);               charge(24);  // MOVE.L #$05C838,($B094).w
    move_l_m(0x05C4D6, FIXED_SLOT_3);               charge(24);  // MOVE.L #$05C4D6,($B0DE).w
    move_w_m(FIXED_SLOT_3 & 0xFFFF, EVENT_OBJECT_SLOT); charge(16); // MOVE.W #$B0DE,($FAA4).w
    move_l_m(0x05C9DC, MARKER_SLOT);                charge(24);  // MOVE.L #$05C9DC,($B128).w
    BSR(0x05C420, func_05CB1C, 18);                              // BSR.W $05CB1C
    // One object pass draws the first number before the display comes on.
    JSR(0x05C426, func_01AADA, 20);                              // JSR ($01AADA).l
    JSR(0x05C42C, func_01AD20, 20);                              // JSR ($01AD20).l
    move_b_m(0x16, VINT_ROUTINE);                   charge(16);  // MOVE.B #$16,($F62A).w
    JSR(0x05C438, func_001D18, 20);                              // JSR ($001D18).l
    move_w(read16(VDP_REG1_CACHE), D0);             charge(12);  // MOVE.W ($F60E).w,D0
    or_b(0x40, D0);                                 charge(8);   // ORI.B #$40,D0
    move_w_m(D0, VDP_CTRL);                         charge(16);  // MOVE.W D0,($C00004).l
    moveq(0x28, D0);                                charge(4);   // MOVEQ #$28,D0
    JSR(0x05C44E, func_001358, 20);                              // JSR ($001358).l
    JSR(0x05C454, func_003AF0, 20);                              // JSR ($003AF0).l
loc_05C454:
    move_b_m(0x16, VINT_ROUTINE);                   charge(16);  // MOVE.B #$16,($F62A).w
    JSR(0x05C460, func_001C1A, 20);                              // JSR ($001C1A).l
    JSR(0x05C466, func_001D18, 20);                              // JSR ($001D18).l
    JSR(0x05C46C, func_01AADA, 20);                              // JSR ($01AADA).l
    JSR(0x05C472, func_01AD20, 20);                              // JSR ($01AD20).l
    JSR(0x05C478, func_001B28, 20);                              // JSR ($001B28).l
    move_b(read8(EVENT_STAGE), D0);                 charge(12);  // MOVE.B ($FAA9).w,D0
    charge(8); if (Z()) goto loc_05C454;                         // BEQ.S loc_05C454
    cmp_b(1, D0);                                   charge(8);   // CMPI.B #1,D0
    charge(8); if (Z()) goto loc_05C48A;                         // BEQ.S loc_05C48A
    clr_b_m(GAME_MODE);                             charge(16);  // CLR.B ($F600).w
    RTS();                                                       // RTS
loc_05C48A:
    // Continue: new-game counters, one continue spent, kept in the save slot.
    move_b_m(0x0C, GAME_MODE);                      charge(16);  // MOVE.B #$0C,($F600).w
    move_b_m(3, LIVES);                             charge(16);  // MOVE.B #3,($FE12).w
    move_b_m(3, P2_LIVES);                          charge(16);  // MOVE.B #3,($FEC6).w
    clr_w_m(RINGS);                                 charge(16);  // CLR.W ($FE20).w
    clr_l_m(LEVEL_TIME);                            charge(24);  // CLR.L ($FE22).w
    clr_l_m(SCORE);                                 charge(24);  // CLR.L ($FE26).w
    clr_w_m(P2_RINGS);                              charge(16);  // CLR.W ($FED0).w
    clr_l_m(P2_LEVEL_TIME);                         charge(24);  // CLR.L ($FED2).w
    clr_l_m(P2_SCORE);                              charge(24);  // CLR.L ($FED6).w
    move_l_m(5000, NEXT_EXTRA_LIFE_SCORE);          charge(24);  // MOVE.L #5000,($FFC0).w
    move_l_m(5000, P2_NEXT_EXTRA_LIFE_SCORE);       charge(24);  // MOVE.L #5000,($FFC4).w
    sub_b_m(1, CONTINUES);                          charge(16);  // SUBQ.B #1,($FE18).w
    move_b_m(0xFF, SAVE_KEEP_SR);                   charge(16);  // MOVE.B #$FF,($EF56).w
    JSR(0x05C4D4, func_00C532, 20);                              // JSR ($00C532).l
loc_05C4D4:
    RTS();                                                       // RTS
}

uint32_t func_05C2E0(uint32_t) { return countdown_mode(0x05C2E0); }
uint32_t func_05C3BC(uint32_t) { return countdown_mode(0x05C3BC); }
uint32_t func_05C3EE(uint32_t) { return countdown_mode(0x05C3EE); }
uint32_t func_05C3FE(uint32_t) { return countdown_mode(0x05C3FE); }
uint32_t func_05C454(uint32_t) { return countdown_mode(0x05C454); }
uint32_t func_05C48A(uint32_t) { return countdown_mode(0x05C48A); }
uint32_t func_05C4D4(uint32_t) { return countdown_mode(0x05C4D4); }

// Continue icons: one fewer than the stored continues (nine when there are none or more
// than ten), from slot 5 with subtypes 0, 2, 4 ...; the count's end returns through the
// mode's return.
static uint32_t countdown_icons(uint32_t entry) {
    switch (entry) {
    case 0x05CB2A: goto loc_05CB2A;
    case 0x05CB2C: goto loc_05CB2C;
    case 0x05CB32: goto loc_05CB32;
    }
loc_05CB1C:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(CONTINUES), D0);                   charge(12);  // MOVE.B ($FE18).w,D0
    charge(8); if (Z()) goto loc_05CB2A;                         // BEQ.S loc_05CB2A
    cmp_b(10, D0);                                  charge(8);   // CMPI.B #10,D0
    charge(8); if (cc_ls()) goto loc_05CB2C;                     // BLS.S loc_05CB2C
loc_05CB2A:
    moveq(10, D0);                                  charge(4);   // MOVEQ #10,D0
loc_05CB2C:
    movea_w(FIRST_ICON_SLOT, A1);                   charge(8);   // LEA ($B172).w,A1
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
loc_05CB32:
    sub_b(1, D0);                                   charge(4);   // SUBQ.B #1,D0
    charge(12); if (Z()) JMP(0x05C4D4);                          // BEQ.W $05C4D4
    move_l_m(0x05CA1A, A1);                         charge(20);  // MOVE.L #$05CA1A,(A1)
    move_b_m(D1, A1 + OBJ_SUBTYPE);                 charge(12);  // MOVE.B D1,$2C(A1)
    add_b(2, D1);                                   charge(4);   // ADDQ.B #2,D1
    movea_l(A1 + OBJECT_SLOT_SIZE, A1);             charge(8);   // LEA $4A(A1),A1
    charge(10); goto loc_05CB32;                                 // BRA.S loc_05CB32
}

uint32_t func_05CB1C(uint32_t) { return countdown_icons(0x05CB1C); }
uint32_t func_05CB2A(uint32_t) { return countdown_icons(0x05CB2A); }
uint32_t func_05CB2C(uint32_t) { return countdown_icons(0x05CB2C); }
uint32_t func_05CB32(uint32_t) { return countdown_icons(0x05CB32); }
