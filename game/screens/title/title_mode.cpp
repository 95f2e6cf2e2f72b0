// The title screen's game modes: mode 0x00 hands over to mode 0x04, which clears the game
// state, shows the opening picture, runs the picture sequence, builds the main title with
// its objects and waits for Start (a new game by the menu choice) or for the timeout (the
// next demo).
#include "game/common_objects/ram.h"
#include "game/objects/ram.h"
#include "game/screens/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t OPENING_ART = 0x350D26;
static constexpr uint32_t OPENING_MAP = 0x34F6A0;
static constexpr uint32_t OPENING_PALETTE = 0x00460C;
static constexpr uint32_t TITLE_COLOUR_SEQUENCE = 0x00459C;
static constexpr uint32_t TITLE_ART = 0x359FC6;
static constexpr uint32_t TITLE_MAP_A = 0x350018;
static constexpr uint32_t TITLE_MAP_B = 0x350112;
static constexpr uint32_t TITLE_PALETTE = 0x0047AC;
static constexpr uint32_t TITLE_OBJECT_ART_A = 0x35026C;
static constexpr uint32_t TITLE_OBJECT_ART_B = 0x004D2A;
static constexpr uint32_t TITLE_OBJECT_ART_C = 0x2C49CC;
static constexpr uint32_t TITLE_OBJECT_ART_D = 0x0D6498;
static constexpr uint32_t DECOMP_ART_BUFFER = WORK_RAM_START;   // the levels' chunk table
static constexpr uint32_t MAP_BUFFER = LEVEL_LAYOUT;            // the levels' layout
static constexpr uint32_t MAP_BUFFER_DOMESTIC_CELLS = MAP_BUFFER + 0x3AC;   // cells 30 and 31 of row 11
static constexpr uint32_t TITLE_SLOT_4 = OBJECT_SLOTS + 4 * OBJECT_SLOT_SIZE;
static constexpr uint32_t TITLE_SLOT_5 = OBJECT_SLOTS + 5 * OBJECT_SLOT_SIZE;
static constexpr uint32_t TITLE_SLOT_6 = OBJECT_SLOTS + 6 * OBJECT_SLOT_SIZE;
static constexpr uint32_t TITLE_SLOT_7 = OBJECT_SLOTS + 7 * OBJECT_SLOT_SIZE;
static constexpr uint32_t WORK_RAM_FFEE00 = CAMERA_X_DIFF;      // the 256 bytes of camera words the title clears start at camera_x_diff

// Mode 0x00: straight on to the title screen.
uint32_t func_003E2A(uint32_t) {
    move_b_m(0x04, GAME_MODE);                      charge(16);  // MOVE.B #4,($F600).w
    RTS();                                                       // RTS
}

// Mode 0x04 set-up and the opening picture: the game state cleared, the VDP set for two
// 64 x 32 planes, the opening picture's art and map loaded; then the picture shown and
// faded in, held up to 180 frames or until Start on pad 1.
static uint32_t title_opening(uint32_t entry) {
    switch (entry) {
    case 0x003F7E: goto loc_003F7E;
    case 0x003F9E: goto loc_003F9E;
    case 0x003FC8: goto loc_003FC8;
    case 0x003FE4: goto loc_003FE4;
    }
loc_003E32:
    move_b(0xE1, D0);                               charge(8);   // MOVE.B #$E1,D0
    JSR(0x003E3A, func_001358, 18);                              // JSR ($1358).w
    clr_w_m(RAM_DECOMP_COUNT);                      charge(16);  // CLR.W ($FF0E).w
    movea_l(abs_w(RAM_DECOMP_SAVED), A1);           charge(8);   // LEA ($FF10).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    moveq(26, D1);                                  charge(4);   // MOVEQ #26,D1
clear_decomp_state:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_decomp_state;           // DBF D1,clear_decomp_state
    JSR(0x003E50, func_001772, 18);                              // JSR ($1772).w
    clr_w_m(ZONE_ACT);                              charge(16);  // CLR.W ($FE10).w
    JSR(0x003E58, func_003BE4, 18);                              // JSR ($3BE4).w
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    move_w_m(0x8004, VDP_CTRL);                     charge(20);  // MOVE.W #$8004,($C00004).l
    move_w_m(0x8230, VDP_CTRL);                     charge(20);  // MOVE.W #$8230,($C00004).l
    move_w_m(0x8407, VDP_CTRL);                     charge(20);  // MOVE.W #$8407,($C00004).l
    move_w_m(0x9001, VDP_CTRL);                     charge(20);  // MOVE.W #$9001,($C00004).l
    move_w_m(0x9200, VDP_CTRL);                     charge(20);  // MOVE.W #$9200,($C00004).l
    move_w_m(0x8B03, VDP_CTRL);                     charge(20);  // MOVE.W #$8B03,($C00004).l
    move_w_m(0x8700, VDP_CTRL);                     charge(20);  // MOVE.W #$8700,($C00004).l
    clr_b_m(WATER_PALETTE_FIRST);                   charge(16);  // CLR.B ($F64E).w
    clr_b_m(WATER_ON);                              charge(16);  // CLR.B ($F730).w
    move_w_m(0x8C81, VDP_CTRL);                     charge(20);  // MOVE.W #$8C81,($C00004).l
    JSR(0x003EA8, func_0011CA, 18);                              // JSR ($11CA).w
    // Display lists, object slots and the RAM after them, two blocks of level state,
    // sprite tables, both palettes.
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
    movea_l(abs_w(0xFFF700), A1);                   charge(8);   // LEA ($F700).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(0x003F, D1);                             charge(8);   // MOVE.W #$3F,D1
clear_f700:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_f700;                   // DBF D1,clear_f700
    movea_l(abs_w(WORK_RAM_FFEE00), A1);            charge(8);   // LEA ($EE00).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(0x003F, D1);                             charge(8);   // MOVE.W #$3F,D1
clear_ee00:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_ee00;                   // DBF D1,clear_ee00
    JSR(0x003EEE, func_01AA6E, 20);                              // JSR ($01AA6E).l
    movea_l(abs_w(PALETTE), A1);                    charge(8);   // LEA ($FC00).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(0x003F, D1);                             charge(8);   // MOVE.W #$3F,D1
clear_palettes:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_palettes;               // DBF D1,clear_palettes
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b_m(D0, CHECKPOINT_STATE);                 charge(12);  // MOVE.B D0,($FE2A).w
    move_b_m(D0, SPECIAL_RETURN_FLAG);              charge(12);  // MOVE.B D0,($FE48).w
    move_w_m(D0, EDIT_MODE);                        charge(12);  // MOVE.W D0,($FE08).w
    move_w_m(D0, DEMO_NUMBER);                      charge(12);  // MOVE.W D0,($FFD0).w
    move_w_m(D0, PAL_CYCLE_DELAY_A);                charge(12);  // MOVE.W D0,($F634).w
    move_w_m(D0, SPLIT_SCREEN);                     charge(12);  // MOVE.W D0,($FFE8).w
    move_b_m(D0, HUD_RINGS_SPRITES_ON);             charge(12);  // MOVE.B D0,($F711).w
    move_b_m(D0, EDIT_MODE_ENABLE);                 charge(12);  // MOVE.B D0,($FFDA).w
    move_w_m(D0, TITLE_WORD_FFE4);                  charge(12);  // MOVE.W D0,($FFE4).w
    move_w_m(D0, BUTTON_SEQUENCE_INDEX);            charge(12);  // MOVE.W D0,($FFE6).w
    move_b_m(D0, SPECIAL_EXIT_CHOICE);              charge(12);  // MOVE.B D0,($FFD4).w
    // An empty DMA queue.
    clr_w_m(DMA_QUEUE);                             charge(16);  // CLR.W ($FB00).w
    move_l_m(abs_w(DMA_QUEUE), DMA_QUEUE_PTR);      charge(24);  // MOVE.L #$FFFFFB00,($FBFC).w
    tst_w(read16(BOOT_CONFIG));                     charge(12);  // TST.W ($FFAE).w
    charge(10); if (!Z()) JMP(0x005048);                         // BNE.W $005048
    // The opening picture's art to VRAM 0x0000, its map into RAM.
    movea_l(OPENING_ART, A0);                       charge(12);  // LEA ($350D26).l,A0
    movea_l(DECOMP_ART_BUFFER, A1);                 charge(12);  // LEA ($FF0000).l,A1
    JSR(0x003F50, func_001A32, 18);                              // JSR ($1A32).w
    move_l(DECOMP_ART_BUFFER, D1);                  charge(12);  // MOVE.L #$FF0000,D1
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_w(A1, D3);                                 charge(4);   // MOVE.W A1,D3
    lsr_w(1, D3);                                   charge(8);   // LSR.W #1,D3
    JSR(0x003F60, func_001526, 18);                              // JSR ($1526).w
    movea_l(OPENING_MAP, A0);                       charge(12);  // LEA ($34F6A0).l,A0
    movea_l(MAP_BUFFER, A1);                        charge(12);  // LEA ($FF8000).l,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    JSR(0x003F72, func_0018B4, 18);                              // JSR ($18B4).w
    // A domestic console's picture lacks two cells of row 11.
    tst_b(read8(CONSOLE_VERSION));                  charge(12);  // TST.B ($FFD8).w
    charge(8); if (N()) goto loc_003F7E;                         // BMI.S loc_003F7E
    clr_l_m(MAP_BUFFER_DOMESTIC_CELLS);             charge(28);  // CLR.L ($FF83AC).l
loc_003F7E:
    movea_l(MAP_BUFFER, A1);                        charge(12);  // LEA ($FF8000).l,A1
    move_l(0x40000003, D0);                         charge(12);  // MOVE.L #$40000003,D0
    moveq(39, D1);                                  charge(4);   // MOVEQ #39,D1
    moveq(27, D2);                                  charge(4);   // MOVEQ #27,D2
    JSR(0x003F94, func_0014E6, 20);                              // JSR ($0014E6).l
    movea_l(OPENING_PALETTE, A1);                   charge(8);   // LEA ($460C).w,A1
    movea_l(abs_w(PALETTE_TARGET), A2);             charge(8);   // LEA ($FC80).w,A2
    moveq(7, D0);                                   charge(4);   // MOVEQ #7,D0
loc_003F9E:
    move_l_m(read32(pi_l(A1)), pi_l(A2));           charge(20);  // MOVE.L (A1)+,(A2)+
    charge(10); if (dbra(D0)) goto loc_003F9E;                   // DBF D0,loc_003F9E
    move_w(read16(VDP_REG1_CACHE), D0);             charge(12);  // MOVE.W ($F60E).w,D0
    or_b(0x40, D0);                                 charge(8);   // ORI.B #$40,D0
    move_w_m(D0, VDP_CTRL);                         charge(16);  // MOVE.W D0,($C00004).l
    JSR(0x003FB8, func_003AF0, 20);                              // JSR ($003AF0).l
    move_b(0xFF, D0);                               charge(8);   // MOVE.B #$FF,D0
    JSR(0x003FC2, func_001358, 20);                              // JSR ($001358).l
    move_w_m(180, SCREEN_TIMER);                    charge(16);  // MOVE.W #180,($F614).w
loc_003FC8:
    move_b_m(0x14, VINT_ROUTINE);                   charge(16);  // MOVE.B #$14,($F62A).w
    JSR(0x003FD4, func_001D18, 20);                              // JSR ($001D18).l
    move_b(read8(JOY_PRESS), D0);                   charge(12);  // MOVE.B ($F605).w,D0
    and_b(0x80, D0);                                charge(8);   // ANDI.B #$80,D0
    charge(10); if (!Z()) goto loc_003FE4;                       // BNE.S loc_003FE4
    tst_w(read16(SCREEN_TIMER));                    charge(12);  // TST.W ($F614).w
    charge(10); if (!Z()) goto loc_003FC8;                       // BNE.S loc_003FC8
loc_003FE4:
    move_b(0xFE, D0);                               charge(8);   // MOVE.B #$FE,D0
    JSR(0x003FEC, func_001358, 18);                              // JSR ($1358).w
    movea_l(TITLE_COLOUR_SEQUENCE, A1);             charge(8);   // LEA ($459C).w,A1
    FALL_THROUGH(0x003FF0);
}
uint32_t func_003E32(uint32_t) { return title_opening(0x003E32); }
uint32_t func_003F7E(uint32_t) { return title_opening(0x003F7E); }
uint32_t func_003F9E(uint32_t) { return title_opening(0x003F9E); }
uint32_t func_003FC8(uint32_t) { return title_opening(0x003FC8); }
uint32_t func_003FE4(uint32_t) { return title_opening(0x003FE4); }

// Main title: the palette flashed white, the title's art and both plane maps, the object
// art, the objects in their slots; then each frame the objects run, and once the emblem has
// come to rest (slot 2 filled) the timeout starts a demo and Start a game by the menu choice.
static uint32_t title_main(uint32_t entry) {
    switch (entry) {
    case 0x00409C: goto loc_00409C;
    case 0x004140: goto loc_004140;
    case 0x0041D4: goto loc_0041D4;
    case 0x004264: goto loc_004264;
    case 0x004270: goto loc_004270;
    }
loc_004090:
    move_w_m(12, TITLE_SEQUENCE_INDEX);             charge(16);  // MOVE.W #12,($FFBE).w
    movea_l(abs_w(PALETTE), A1);                    charge(8);   // LEA ($FC00).w,A1
    moveq(63, D0);                                  charge(4);   // MOVEQ #63,D0
loc_00409C:
    move_w_m(0x0EEE, pi_w(A1));                     charge(12);  // MOVE.W #$EEE,(A1)+
    charge(10); if (dbra(D0)) goto loc_00409C;                   // DBF D0,loc_00409C
    move_b_m(3, TITLE_FLIP_TIMER);                  charge(16);  // MOVE.B #3,($FFBD).w
    move_b_m(0x04, VINT_ROUTINE);                   charge(16);  // MOVE.B #4,($F62A).w
    JSR(0x0040B6, func_001D18, 20);                              // JSR ($001D18).l
    movea_l(TITLE_ART, A0);                         charge(12);  // LEA ($359FC6).l,A0
    movea_l(DECOMP_ART_BUFFER, A1);                 charge(12);  // LEA ($FF0000).l,A1
    JSR(0x0040C6, func_001A32, 18);                              // JSR ($1A32).w
    move_l(DECOMP_ART_BUFFER, D1);                  charge(12);  // MOVE.L #$FF0000,D1
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_w(A1, D3);                                 charge(4);   // MOVE.W A1,D3
    lsr_w(1, D3);                                   charge(8);   // LSR.W #1,D3
    JSR(0x0040D6, func_001526, 18);                              // JSR ($1526).w
    movea_l(TITLE_MAP_A, A0);                       charge(12);  // LEA ($350018).l,A0
    movea_l(MAP_BUFFER, A1);                        charge(12);  // LEA ($FF8000).l,A1
    move_w(0x8000, D0);                             charge(8);   // MOVE.W #$8000,D0
    JSR(0x0040EA, func_0018B4, 18);                              // JSR ($18B4).w
    movea_l(MAP_BUFFER, A1);                        charge(12);  // LEA ($FF8000).l,A1
    move_l(0x40000003, D0);                         charge(12);  // MOVE.L #$40000003,D0
    moveq(39, D1);                                  charge(4);   // MOVEQ #39,D1
    moveq(27, D2);                                  charge(4);   // MOVEQ #27,D2
    JSR(0x004100, func_0014E6, 20);                              // JSR ($0014E6).l
    movea_l(TITLE_MAP_B, A0);                       charge(12);  // LEA ($350112).l,A0
    movea_l(MAP_BUFFER, A1);                        charge(12);  // LEA ($FF8000).l,A1
    move_w(0x4000, D0);                             charge(8);   // MOVE.W #$4000,D0
    JSR(0x004114, func_0018B4, 18);                              // JSR ($18B4).w
    movea_l(MAP_BUFFER, A1);                        charge(12);  // LEA ($FF8000).l,A1
    move_l(0x60000003, D0);                         charge(12);  // MOVE.L #$60000003,D0
    moveq(39, D1);                                  charge(4);   // MOVEQ #39,D1
    moveq(27, D2);                                  charge(4);   // MOVEQ #27,D2
    JSR(0x00412A, func_0014E6, 20);                              // JSR ($0014E6).l
    move_b_m(0x04, VINT_ROUTINE);                   charge(16);  // MOVE.B #4,($F62A).w
    JSR(0x004136, func_001D18, 20);                              // JSR ($001D18).l
    movea_l(TITLE_PALETTE, A1);                     charge(8);   // LEA ($47AC).w,A1
    movea_l(abs_w(PALETTE_TARGET), A2);             charge(8);   // LEA ($FC80).w,A2
    moveq(31, D0);                                  charge(4);   // MOVEQ #31,D0
loc_004140:
    move_l_m(read32(pi_l(A1)), pi_l(A2));           charge(20);  // MOVE.L (A1)+,(A2)+
    charge(10); if (dbra(D0)) goto loc_004140;                   // DBF D0,loc_004140
    move_l_m(0x60000002, VDP_CTRL);                 charge(28);  // MOVE.L #$60000002,($C00004).l
    movea_l(TITLE_OBJECT_ART_A, A0);                charge(12);  // LEA ($35026C).l,A0
    JSR(0x00415C, func_0015BA, 20);                              // JSR ($0015BA).l
    move_l_m(0x50000003, VDP_CTRL);                 charge(28);  // MOVE.L #$50000003,($C00004).l
    movea_l(TITLE_OBJECT_ART_B, A0);                charge(8);   // LEA ($4D2A).w,A0
    JSR(0x004170, func_0015BA, 20);                              // JSR ($0015BA).l
    move_l_m(0x40000002, VDP_CTRL);                 charge(28);  // MOVE.L #$40000002,($C00004).l
    movea_l(TITLE_OBJECT_ART_C, A0);                charge(12);  // LEA ($2C49CC).l,A0
    JSR(0x004184, func_0015BA, 18);                              // JSR ($15BA).w
    move_l_m(0x58000002, VDP_CTRL);                 charge(28);  // MOVE.L #$58000002,($C00004).l
    movea_l(TITLE_OBJECT_ART_D, A0);                charge(12);  // LEA ($0D6498).l,A0
    JSR(0x004198, func_0015BA, 18);                              // JSR ($15BA).w
    move_l_m(0x00482C, PLAYER_1);                   charge(24);  // MOVE.L #$00482C,($B000).w
    move_l_m(0x004A5C, PLAYER_2);                   charge(24);  // MOVE.L #$004A5C,($B04A).w
    move_l_m(0x004A1E, FIXED_SLOT_3);               charge(24);  // MOVE.L #$004A1E,($B0DE).w
    move_l_m(0x004AE4, TITLE_SLOT_4);               charge(24);  // MOVE.L #$004AE4,($B128).w
    move_l_m(0x004B54, TITLE_SLOT_5);               charge(24);  // MOVE.L #$004B54,($B172).w
    move_l_m(0x004BB2, TITLE_SLOT_6);               charge(24);  // MOVE.L #$004BB2,($B1BC).w
    move_l_m(0x00496A, TITLE_SLOT_7);               charge(24);  // MOVE.L #$00496A,($B206).w
    clr_b_m(TITLE_FLIP_TIMER);                      charge(16);  // CLR.B ($FFBD).w
loc_0041D4:
    move_b_m(0x04, VINT_ROUTINE);                   charge(16);  // MOVE.B #4,($F62A).w
    JSR(0x0041DE, func_001D18, 18);                              // JSR ($1D18).w
    JSR(0x0041E4, func_01AADA, 20);                              // JSR ($01AADA).l
    JSR(0x0041EA, func_01AD20, 20);                              // JSR ($01AD20).l
    JSR(0x0041EE, func_001780, 18);                              // JSR ($1780).w
    tst_l(read32(FIXED_SLOT_2));                    charge(16);  // TST.L ($B094).w
    charge(8); if (Z()) goto loc_0041D4;                         // BEQ.S loc_0041D4
    tst_w(read16(SCREEN_TIMER));                    charge(12);  // TST.W ($F614).w
    charge(12); if (Z()) JMP(0x004278);                          // BEQ.W $004278
    move_b(read8(JOY_PRESS), D0);                   charge(12);  // MOVE.B ($F605).w,D0
    or_b(read8(JOY2_PRESS), D0);                    charge(12);  // OR.B ($F607).w,D0
    and_b(0x80, D0);                                charge(8);   // ANDI.B #$80,D0
    charge(12); if (Z()) goto loc_0041D4;                        // BEQ.W loc_0041D4
    // Start: a new game by the menu choice.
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
    JSR(0x00424E, func_001380, 18);                              // JSR ($1380).w
    move_b(read8(TITLE_MENU_CHOICE), D0);           charge(12);  // MOVE.B ($FF86).w,D0
    charge(10); if (!Z()) goto loc_004264;                       // BNE.S loc_004264
    move_b_m(0x4C, GAME_MODE);                      charge(16);  // MOVE.B #$4C,($F600).w
    RTS();                                                       // RTS
loc_004264:
    sub_b(1, D0);                                   charge(4);   // SUBQ.B #1,D0
    charge(10); if (!Z()) goto loc_004270;                       // BNE.S loc_004270
    move_b_m(0x38, GAME_MODE);                      charge(16);  // MOVE.B #$38,($F600).w
    RTS();                                                       // RTS
loc_004270:
    move_b_m(0x28, GAME_MODE);                      charge(16);  // MOVE.B #$28,($F600).w
    RTS();                                                       // RTS
}
uint32_t func_004090(uint32_t) { return title_main(0x004090); }
uint32_t func_00409C(uint32_t) { return title_main(0x00409C); }
uint32_t func_004140(uint32_t) { return title_main(0x004140); }
uint32_t func_0041D4(uint32_t) { return title_main(0x0041D4); }
uint32_t func_004264(uint32_t) { return title_main(0x004264); }
uint32_t func_004270(uint32_t) { return title_main(0x004270); }

// Timeout: the next demo by the demo counter (entries 3 and 7 skipped without the attached
// cartridge, 3 and up wrapped with it), a grid-map demo for a negative table word, and the
// counters of a demo game.
static uint32_t title_demo(uint32_t entry) {
    switch (entry) {
    case 0x0042B6: goto loc_0042B6;
    case 0x0042C0: goto loc_0042C0;
    case 0x0042C8: goto loc_0042C8;
    case 0x004300: goto loc_004300;
    case 0x004306: goto loc_004306;
    }
loc_004278:
    move_b(0xE1, D0);                               charge(8);   // MOVE.B #$E1,D0
    JSR(0x004280, func_001380, 18);                              // JSR ($1380).w
    move_w(read16(DEMO_COUNTER), D0);               charge(12);  // MOVE.W ($FFD2).w,D0
    move_w_m(D0, DEMO_INDEX);                       charge(12);  // MOVE.W D0,($EF7A).w
    and_w(7, D0);                                   charge(8);   // ANDI.W #7,D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    movea_l(DEMO_ZONE_TABLE, A1);                   charge(8);   // LEA $4344(PC),A1
    move_w(read16(A1 + sext_w(D0)), D0);            charge(14);  // MOVE.W 0(A1,D0.W),D0
    move_w_m(D0, ZONE_ACT);                         charge(12);  // MOVE.W D0,($FE10).w
    move_w_m(D0, APPARENT_ZONE_ACT);                charge(12);  // MOVE.W D0,($EE4E).w
    move_w_m(D0, SAVED_ZONE_ACT);                   charge(12);  // MOVE.W D0,($FE2C).w
    move_w(read16(DEMO_COUNTER), D1);               charge(12);  // MOVE.W ($FFD2).w,D1
    add_w(1, D1);                                   charge(4);   // ADDQ.W #1,D1
    tst_w(read16(BOOT_CONFIG));                     charge(12);  // TST.W ($FFAE).w
    charge(10); if (!Z()) goto loc_0042C0;                       // BNE.S loc_0042C0
    cmp_w(3, D1);                                   charge(8);   // CMPI.W #3,D1
    charge(10); if (!Z()) goto loc_0042B6;                       // BNE.S loc_0042B6
    moveq(4, D1);                                   charge(4);   // MOVEQ #4,D1
loc_0042B6:
    cmp_w(7, D1);                                   charge(8);   // CMPI.W #7,D1
    charge(8); if (C()) goto loc_0042C8;                         // BCS.S loc_0042C8
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    charge(10); goto loc_0042C8;                                 // BRA.S loc_0042C8
loc_0042C0:
    cmp_w(3, D1);                                   charge(8);   // CMPI.W #3,D1
    charge(8); if (C()) goto loc_0042C8;                         // BCS.S loc_0042C8
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
loc_0042C8:
    move_w_m(D1, DEMO_COUNTER);                     charge(12);  // MOVE.W D1,($FFD2).w
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(10); if (!N()) goto loc_004300;                       // BPL.S loc_004300
    // A grid-map demo: zone 7, the item states of its start.
    move_b_m(0x34, GAME_MODE);                      charge(16);  // MOVE.B #$34,($F600).w
    move_b_m(1, MODE34_ENTRY);                      charge(16);  // MOVE.B #1,($FE16).w
    move_b_m(1, SPECIAL_MODE_FLAG);                 charge(16);  // MOVE.B #1,($FFBB).w
    move_b_m(7, ZONE_ACT);                          charge(16);  // MOVE.B #7,($FE10).w
    clr_w_m(PROGRESS_COUNT);                        charge(16);  // CLR.W ($FFB0).w
    clr_l_m(ITEM_STATES);                           charge(24);  // CLR.L ($FFB2).w
    clr_w_m(ITEM_STATES + 4);                       charge(16);  // CLR.W ($FFB6).w
    clr_b_m(ITEM_STATES + 6);                       charge(16);  // CLR.B ($FFB8).w
    move_b_m(2, ITEM_STATES + 1);                   charge(16);  // MOVE.B #2,($FFB3).w
    charge(10); goto loc_004306;                                 // BRA.S loc_004306
loc_004300:
    move_b_m(0x08, GAME_MODE);                      charge(16);  // MOVE.B #8,($F600).w
loc_004306:
    move_w_m(1, DEMO_NUMBER);                       charge(16);  // MOVE.W #1,($FFD0).w
    move_b_m(3, LIVES);                             charge(16);  // MOVE.B #3,($FE12).w
    move_b_m(3, P2_LIVES);                          charge(16);  // MOVE.B #3,($FEC6).w
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w_m(D0, RINGS);                            charge(12);  // MOVE.W D0,($FE20).w
    move_l_m(D0, LEVEL_TIME);                       charge(16);  // MOVE.L D0,($FE22).w
    move_l_m(D0, SCORE);                            charge(16);  // MOVE.L D0,($FE26).w
    move_w_m(D0, P2_RINGS);                         charge(12);  // MOVE.W D0,($FED0).w
    move_l_m(D0, P2_LEVEL_TIME);                    charge(16);  // MOVE.L D0,($FED2).w
    move_l_m(D0, P2_SCORE);                         charge(16);  // MOVE.L D0,($FED6).w
    move_l_m(5000, NEXT_EXTRA_LIFE_SCORE);          charge(24);  // MOVE.L #5000,($FFC0).w
    move_l_m(5000, P2_NEXT_EXTRA_LIFE_SCORE);       charge(24);  // MOVE.L #5000,($FFC4).w
    RTS();                                                       // RTS
}
uint32_t func_004278(uint32_t) { return title_demo(0x004278); }
uint32_t func_0042B6(uint32_t) { return title_demo(0x0042B6); }
uint32_t func_0042C0(uint32_t) { return title_demo(0x0042C0); }
uint32_t func_0042C8(uint32_t) { return title_demo(0x0042C8); }
uint32_t func_004300(uint32_t) { return title_demo(0x004300); }
uint32_t func_004306(uint32_t) { return title_demo(0x004306); }
