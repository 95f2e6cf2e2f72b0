// Start on the level select: the player-mode number becomes the player mode and the line's
// word in the zone table decides: back to mode 0x00, nothing, the grid-map stage (mode
// 0x34), or a level (mode 0x0C) with fresh counters; some levels are refused for some
// player modes with a sound, and the attached cartridge moves most early zones to 0x0700.
#include "game/common_objects/ram.h"
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/screens/level_select/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static uint32_t line_choice(uint32_t entry) {
    switch (entry) {
    case 0x007CA0: goto loc_007CA0;
    case 0x007CD4: goto loc_007CD4;
    case 0x007CE2: goto loc_007CE2;
    case 0x007D12: goto loc_007D12;
    case 0x007D14: goto loc_007D14;
    case 0x007D64: goto loc_007D64;
    case 0x007D6C: goto loc_007D6C;
    case 0x007D92: goto loc_007D92;
    case 0x007D9E: goto loc_007D9E;
    case 0x007DAC: goto loc_007DAC;
    case 0x007DBA: goto loc_007DBA;
    case 0x007DD6: goto loc_007DD6;
    case 0x007E62: goto loc_007E62;
    }
loc_007C8C:
    // With the attached cartridge the player modes 0 to 2 become 1.
    tst_w(read16(BOOT_CONFIG));                     charge(12);  // TST.W ($FFAE).w
    charge(8); if (Z()) goto loc_007CA0;                         // BEQ.S loc_007CA0
    cmp_w(3, read16(REQUESTED_PLAYER_MODE));        charge(16);  // CMPI.W #3,($FF0A).w
    charge(10); if (!C()) goto loc_007CA0;                       // BCC.S loc_007CA0
    move_w_m(1, REQUESTED_PLAYER_MODE);             charge(16);  // MOVE.W #1,($FF0A).w
loc_007CA0:
    move_w_m(read16(REQUESTED_PLAYER_MODE), PLAYER_MODE); charge(20); // MOVE.W ($FF0A).w,($FF08).w
    move_w(read16(LEVEL_SELECT_LINE), D0);          charge(12);  // MOVE.W ($FF82).w,D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    movea_l(LEVEL_SELECT_ZONE_TABLE, A1);           charge(12);  // LEA ($007D22).l,A1
    move_w(read16(A1 + sext_w(D0)), D0);            charge(14);  // MOVE.W 0(A1,D0.W),D0
    charge(12); if (N()) goto loc_007D64;                        // BMI.W loc_007D64
    cmp_w(0x5555, D0);                              charge(8);   // CMPI.W #$5555,D0
    charge(12); if (Z()) JMP(0x007C4A);                          // BEQ.W $007C4A
    move_b_m(3, LIVES);                             charge(16);  // MOVE.B #3,($FE12).w
    clr_b_m(SPECIAL_MODE_FLAG);                     charge(16);  // CLR.B ($FFBB).w
    cmp_w(0x4000, D0);                              charge(8);   // CMPI.W #$4000,D0
    charge(12); if (Z()) goto loc_007D14;                        // BEQ.W loc_007D14
loc_007CD4:
    cmp_w(0x4001, D0);                              charge(8);   // CMPI.W #$4001,D0
    charge(10); if (!Z()) goto loc_007D6C;                       // BNE.W loc_007D6C
    move_b_m(1, SPECIAL_MODE_FLAG);                 charge(16);  // MOVE.B #1,($FFBB).w
loc_007CE2:
    // The grid-map stage; with the attached cartridge its zone is 0x0700 unless it is
    // 0x0400 or 0x0700 and above.
    move_b_m(0x34, GAME_MODE);                      charge(16);  // MOVE.B #$34,($F600).w
    tst_w(read16(BOOT_CONFIG));                     charge(12);  // TST.W ($FFAE).w
    charge(8); if (Z()) goto loc_007D12;                         // BEQ.S loc_007D12
    cmp_w(0x0400, read16(ZONE_ACT));                charge(16);  // CMPI.W #$400,($FE10).w
    charge(8); if (Z()) goto loc_007D12;                         // BEQ.S loc_007D12
    cmp_w(0x0700, read16(ZONE_ACT));                charge(16);  // CMPI.W #$700,($FE10).w
    charge(10); if (!C()) goto loc_007D12;                       // BCC.S loc_007D12
    move_w(0x0700, D0);                             charge(8);   // MOVE.W #$700,D0
    move_w_m(D0, ZONE_ACT);                         charge(12);  // MOVE.W D0,($FE10).w
    move_w_m(D0, APPARENT_ZONE_ACT);                charge(12);  // MOVE.W D0,($EE4E).w
    move_w_m(D0, SAVED_ZONE_ACT);                   charge(12);  // MOVE.W D0,($FE2C).w
    move_w_m(D0, SAVED_BG_STATE);                   charge(12);  // MOVE.W D0,($FF9A).w
loc_007D12:
    RTS();                                                       // RTS
loc_007D14:
    tst_w(read16(BOOT_CONFIG));                     charge(12);  // TST.W ($FFAE).w
    charge(8); if (Z()) goto loc_007CE2;                         // BEQ.S loc_007CE2
    move_b_m(1, SPECIAL_MODE_FLAG);                 charge(16);  // MOVE.B #1,($FFBB).w
    charge(10); goto loc_007CE2;                                 // BRA.S loc_007CE2
    // The zone table lies here.
loc_007D64:
    move_b_m(0x00, GAME_MODE);                      charge(16);  // MOVE.B #0,($F600).w
    RTS();                                                       // RTS
loc_007D6C:
    // Levels refused for some player modes, unless the debug flags are on.
    tst_w(read16(DEBUG_FLAGS));                     charge(12);  // TST.W ($FFE2).w
    charge(10); if (!Z()) goto loc_007DBA;                       // BNE.S loc_007DBA
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_007D9E;                       // BNE.S loc_007D9E
    cmp_w(0x0A00, D0);                              charge(8);   // CMPI.W #$A00,D0
    charge(8); if (Z()) goto loc_007D92;                         // BEQ.S loc_007D92
    cmp_w(0x0C00, D0);                              charge(8);   // CMPI.W #$C00,D0
    charge(8); if (Z()) goto loc_007D92;                         // BEQ.S loc_007D92
    cmp_w(0x1600, D0);                              charge(8);   // CMPI.W #$1600,D0
    charge(8); if (Z()) goto loc_007D92;                         // BEQ.S loc_007D92
    cmp_w(0x1700, D0);                              charge(8);   // CMPI.W #$1700,D0
    charge(10); if (!Z()) goto loc_007D9E;                       // BNE.S loc_007D9E
loc_007D92:
    moveq(-78, D0);                                 charge(4);   // MOVEQ #-78,D0
    JSR(0x007D9A, func_001380, 20);                              // JSR ($001380).l
    charge(10); JMP(0x007C4A);                                   // BRA.W $007C4A
loc_007D9E:
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!C()) goto loc_007DAC;                       // BCC.S loc_007DAC
    cmp_w(0x0A01, D0);                              charge(8);   // CMPI.W #$A01,D0
    charge(8); if (Z()) goto loc_007D92;                         // BEQ.S loc_007D92
loc_007DAC:
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!Z()) goto loc_007DBA;                       // BNE.S loc_007DBA
    cmp_w(0x0C00, D0);                              charge(8);   // CMPI.W #$C00,D0
    charge(8); if (Z()) goto loc_007D92;                         // BEQ.S loc_007D92
loc_007DBA:
    // With the attached cartridge the zones below 0x07 other than 0x04 start zone 0x0700.
    tst_w(read16(BOOT_CONFIG));                     charge(12);  // TST.W ($FFAE).w
    charge(8); if (Z()) goto loc_007DD6;                         // BEQ.S loc_007DD6
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    and_w(0xFF00, D1);                              charge(8);   // ANDI.W #$FF00,D1
    cmp_w(0x0400, D1);                              charge(8);   // CMPI.W #$400,D1
    charge(8); if (Z()) goto loc_007DD6;                         // BEQ.S loc_007DD6
    cmp_w(0x0700, D1);                              charge(8);   // CMPI.W #$700,D1
    charge(10); if (!C()) goto loc_007DD6;                       // BCC.S loc_007DD6
    move_w(0x0700, D0);                             charge(8);   // MOVE.W #$700,D0
loc_007DD6:
    // The level starts with fresh counters.
    and_w(0x3FFF, D0);                              charge(8);   // ANDI.W #$3FFF,D0
    move_w_m(D0, ZONE_ACT);                         charge(12);  // MOVE.W D0,($FE10).w
    move_w_m(D0, APPARENT_ZONE_ACT);                charge(12);  // MOVE.W D0,($EE4E).w
    move_w_m(D0, SAVED_ZONE_ACT);                   charge(12);  // MOVE.W D0,($FE2C).w
    move_w_m(D0, SAVED_BG_STATE);                   charge(12);  // MOVE.W D0,($FF9A).w
    move_w_m(0x1000, SAVED_CAMERA_MAX_Y);        charge(16);  // MOVE.W #$1000,($FE44).w
    move_w_m(0x1000, RETURN_CAMERA_MAX_Y);        charge(16);  // MOVE.W #$1000,($FE62).w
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
    move_w_m(D0, DEMO_NUMBER);                      charge(12);  // MOVE.W D0,($FFD0).w
    move_l_m(5000, NEXT_EXTRA_LIFE_SCORE);          charge(24);  // MOVE.L #5000,($FFC0).w
    move_l_m(5000, P2_NEXT_EXTRA_LIFE_SCORE);       charge(24);  // MOVE.L #5000,($FFC4).w
    moveq(-31, D0);                                 charge(4);   // MOVEQ #-31,D0
    JSR(0x007E40, func_001380, 18);                              // JSR ($1380).w
    move_w_m(0, MENU_STATE_A);                      charge(16);  // MOVE.W #0,($FF8A).w
    move_w_m(0, SPLIT_SCREEN);                      charge(16);  // MOVE.W #0,($FFE8).w
    // Zones 0x0E to 0x12 are played on a split screen.
    move_b(read8(ZONE_ACT), D0);                    charge(12);  // MOVE.B ($FE10).w,D0
    cmp_b(0x0E, D0);                                charge(8);   // CMPI.B #$E,D0
    charge(8); if (C()) goto loc_007E62;                         // BCS.S loc_007E62
    cmp_b(0x13, D0);                                charge(8);   // CMPI.B #$13,D0
    charge(10); if (!C()) goto loc_007E62;                       // BCC.S loc_007E62
    move_w_m(1, SPLIT_SCREEN);                      charge(16);  // MOVE.W #1,($FFE8).w
loc_007E62:
    RTS();                                                       // RTS
}
uint32_t func_007C8C(uint32_t) { return line_choice(0x007C8C); }
uint32_t func_007CA0(uint32_t) { return line_choice(0x007CA0); }
uint32_t func_007CD4(uint32_t) { return line_choice(0x007CD4); }
uint32_t func_007CE2(uint32_t) { return line_choice(0x007CE2); }
uint32_t func_007D12(uint32_t) { return line_choice(0x007D12); }
uint32_t func_007D14(uint32_t) { return line_choice(0x007D14); }
uint32_t func_007D64(uint32_t) { return line_choice(0x007D64); }
uint32_t func_007D6C(uint32_t) { return line_choice(0x007D6C); }
uint32_t func_007D92(uint32_t) { return line_choice(0x007D92); }
uint32_t func_007D9E(uint32_t) { return line_choice(0x007D9E); }
uint32_t func_007DAC(uint32_t) { return line_choice(0x007DAC); }
uint32_t func_007DBA(uint32_t) { return line_choice(0x007DBA); }
uint32_t func_007DD6(uint32_t) { return line_choice(0x007DD6); }
uint32_t func_007E62(uint32_t) { return line_choice(0x007E62); }
