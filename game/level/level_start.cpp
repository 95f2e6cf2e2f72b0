// Level start-up: game modes 0x08 (demo) and 0x0C (level) enter here from the main loop,
// and the level loops jump back here on a restart. One chain, run once per level start:
// fade the old picture out, reset the level's RAM, restore the zone and act, queue the
// act's and the characters' art, set up the VDP, the palette and the horizontal
// interrupt, start the music, show the title card, then set up the camera, the level
// data, collision, water, the objects and the rings, prepare the fade-in and hand over
// to the one-screen loop (the split screen leaves the chain early for its own loop).
//
// A negative demo_number is a quick start: the screen, level_frame and the zone stay,
// no level or player art is queued, no music and no title card.
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "runtime/translated.h"

constexpr uint32_t TITLE_CARD_OBJECT = 0x02D690;       // the zone title card's code
constexpr uint32_t TITLE_CARD_BUSY = TITLE_CARD_SLOT + 0x48;   // word: nonzero while the card comes in
constexpr uint32_t TITLE_CARD_TIMER = TITLE_CARD_SLOT + 0x2E;
constexpr uint32_t ZONE1_WATER_SLOT = 0xFFCF82;        // slot 109
constexpr uint32_t ZONE1_WATER_OBJECT = 0x01F202;
constexpr uint32_t ZONE1_SLOT5_OBJECT = 0x0383BC;
constexpr uint32_t ZONE7_SLOT4_OBJECT = 0x03DA00;
constexpr uint32_t CART_ART_A = 0x1935A8;              // art of zone/act 0x0700 in player mode 3
constexpr uint32_t CART_ART_B = 0x193308;
constexpr uint32_t DISPLAY_LISTS_LONGS = 0x100;        // $FFAC00-$FFAFFF
constexpr uint32_t OBJECT_SLOT_LONGS = 0x800;          // $FFB000-$FFCFFF
constexpr uint32_t FRAME_VARIABLES = LAG_FRAME_COUNT;  // 22 longs from lag_frame_count
constexpr uint32_t EVENT_VARIABLES = 0xFFFA80;         // 32 longs

static uint32_t level_start(uint32_t entry) {
    switch (entry) {
    case 0x005FC4: goto loc_005FC4;
    case 0x005FF6: goto loc_005FF6;
    case 0x005FFC: goto loc_005FFC;
    case 0x006000: goto loc_006000;
    case 0x006034: goto loc_006034;
    case 0x006040: goto loc_006040;
    case 0x006054: goto loc_006054;
    case 0x006058: goto loc_006058;
    case 0x006068: goto loc_006068;
    case 0x006088: goto loc_006088;
    case 0x0060B4: goto loc_0060B4;
    case 0x0060DA: goto loc_0060DA;
    case 0x0060DE: goto loc_0060DE;
    case 0x006182: goto loc_006182;
    case 0x0061BE: goto loc_0061BE;
    case 0x0061DA: goto loc_0061DA;
    case 0x0061FC: goto loc_0061FC;
    case 0x00622A: goto loc_00622A;
    case 0x006248: goto loc_006248;
    case 0x006268: goto loc_006268;
    case 0x0062B6: goto loc_0062B6;
    case 0x0062CC: goto loc_0062CC;
    case 0x0062FE: goto loc_0062FE;
    case 0x006310: goto loc_006310;
    case 0x00638E: goto loc_00638E;
    case 0x0063A4: goto loc_0063A4;
    case 0x0063B4: goto loc_0063B4;
    case 0x0063FC: goto loc_0063FC;
    case 0x006400: goto loc_006400;
    case 0x006404: goto loc_006404;
    case 0x006460: goto loc_006460;
    case 0x006468: goto loc_006468;
    case 0x0064CE: goto loc_0064CE;
    case 0x0064DC: goto loc_0064DC;
    }
loc_005FB2:
    // Mark the mode as initialising; fade the music out unless this is a quick start.
    bset_m(7, GAME_MODE);                           charge(20);  // BSET #7,($F600).w
    tst_w(read16(DEMO_NUMBER));                     charge(12);  // TST.W ($FFD0).w
    charge(8); if (N()) goto loc_005FC4;                         // BMI.S loc_005FC4
    moveq(0xE1, D0);                                charge(4);   // MOVEQ #-$1F,D0
    JSR(0x005FC4, func_001380, 18);                              // JSR ($1380).w
loc_005FC4:
    // Reset the pause lock, the RAM-decompression jobs and the module-art queue, and
    // the pattern-load queue.
    clr_w_m(PAUSE_DISABLED);                        charge(16);  // CLR.W ($EF72).w
    clr_w_m(RAM_DECOMP_COUNT);                      charge(16);  // CLR.W ($FF0E).w
    movea_w(RAM_DECOMP_SAVED, A1);                  charge(8);   // LEA ($FF10).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    moveq(0x1A, D1);                                charge(4);   // MOVEQ #$1A,D1
clear_jobs:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_jobs;                   // DBF D1,clear_jobs
    JSR(0x005FE0, func_001772, 20);                              // JSR ($001772).l
    // Fade out to white for zone/act 0x0D01, and for 0x1701 when entered from the
    // separate play area; to black otherwise.
    cmp_w(0x0D01, read16(ZONE_ACT));                charge(16);  // CMPI.W #$D01,($FE10).w
    charge(8); if (Z()) goto loc_005FFC;                         // BEQ.S loc_005FFC
    tst_b(read8(SPECIAL_ENTRY_FLAG));               charge(12);  // TST.B ($FF97).w
    charge(8); if (Z()) goto loc_005FF6;                         // BEQ.S loc_005FF6
    cmp_w(0x1701, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1701,($FE10).w
    charge(8); if (Z()) goto loc_005FFC;                         // BEQ.S loc_005FFC
loc_005FF6:
    JSR(0x005FFA, func_003BE4, 18);                              // JSR ($3BE4).w
    charge(10); goto loc_006000;                                 // BRA.S loc_006000
loc_005FFC:
    JSR(0x006000, func_003D30, 18);                              // JSR ($3D30).w
loc_006000:
    // A quick start keeps the screen and the zone.
    tst_w(read16(DEMO_NUMBER));                     charge(12);  // TST.W ($FFD0).w
    charge(12); if (N()) goto loc_0060DE;                        // BMI.W loc_0060DE
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    JSR(0x006012, func_0011CA, 20);                              // JSR ($0011CA).l
    move_to_sr(0x2300);                             charge(16);  // MOVE #$2300,SR
    clr_w_m(LEVEL_FRAME_WORD);                      charge(16);  // CLR.W ($FE04).w
    // The zone and act to play: kept on a fresh start, the stage-exit save's on a
    // restart, the return state's on the way back from the separate play area.
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(8); if (Z()) goto loc_006040;                         // BEQ.S loc_006040
    tst_b(read8(SPECIAL_RETURN_FLAG));              charge(12);  // TST.B ($FE48).w
    charge(10); if (!Z()) goto loc_006034;                       // BNE.S loc_006034
    move_w_m(read16(SAVED_ZONE_ACT), ZONE_ACT);     charge(20);  // MOVE.W ($FE2C).w,($FE10).w
    move_w_m(read16(SAVED_BG_STATE), APPARENT_ZONE_ACT);  charge(20);  // MOVE.W ($FF9A).w,($EE4E).w
    charge(10); goto loc_006040;                                 // BRA.S loc_006040
loc_006034:
    move_w_m(read16(RETURN_ZONE_ACT), ZONE_ACT);    charge(20);  // MOVE.W ($FE4A).w,($FE10).w
    move_w_m(read16(RETURN_APPARENT_ZONE_ACT), APPARENT_ZONE_ACT);  charge(20);  // MOVE.W ($FF9C).w,($EE4E).w
loc_006040:
    // Zone 0 act 0 takes zone 13 act 0's data entry with player modes 2 and 3 and on
    // any restart.
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    charge(10); if (!Z()) goto loc_006058;                       // BNE.S loc_006058
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!C()) goto loc_006054;                       // BCC.S loc_006054
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(8); if (Z()) goto loc_006058;                         // BEQ.S loc_006058
loc_006054:
    move_w(0x0D00, D0);                             charge(8);   // MOVE.W #$D00,D0
loc_006058:
    cmp_w(0x0401, read16(ZONE_ACT));                charge(16);  // CMPI.W #$401,($FE10).w
    charge(10); if (!Z()) goto loc_006068;                       // BNE.S loc_006068
    cmp_b(6, read8(CHECKPOINT_STATE));              charge(16);  // CMPI.B #6,($FE2A).w
    charge(8); if (Z()) goto loc_006088;                         // BEQ.S loc_006088
loc_006068:
    // The act's pattern-load list: byte 0 of its level data entry (0: none).
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(4, D0);                                   charge(14);  // LSR.W #4,D0
    and_w(0x01F8, D0);                              charge(8);   // ANDI.W #$1F8,D0
    mulu(3, D0);                                    charge(46);  // MULU #3,D0
    movea_l(LEVEL_DATA_TABLE, A1);                  charge(12);  // LEA ($091F0C).l,A1
    move_b(read8(A1 + sext_w(D0)), D0);             charge(14);  // MOVE.B 0(A1,D0.W),D0
    charge(8); if (Z()) goto loc_006088;                         // BEQ.S loc_006088
    and_w(0x00FF, D0);                              charge(8);   // ANDI.W #$FF,D0
    JSR(0x006088, func_0016FA, 18);                              // JSR ($16FA).w
loc_006088:
    // The characters, then their art; a fresh single-character start of zone 0 act 0
    // replaces the queue by lists 1 and 10.
    JSR(0x00608E, func_0067B6, 20);                              // JSR ($0067B6).l
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(10); if (!Z()) goto loc_0060B4;                       // BNE.S loc_0060B4
    tst_w(read16(ZONE_ACT));                        charge(12);  // TST.W ($FE10).w
    charge(10); if (!Z()) goto loc_0060B4;                       // BNE.S loc_0060B4
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!C()) goto loc_0060B4;                       // BCC.S loc_0060B4
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
    JSR(0x0060AA, func_001746, 20);                              // JSR ($001746).l
    moveq(10, D0);                                  charge(4);   // MOVEQ #10,D0
    JSR(0x0060B2, func_0016FA, 20);                              // JSR ($0016FA).l
    charge(10); goto loc_0060DE;                                 // BRA.S loc_0060DE
loc_0060B4:
    // The presentation's list: split screen 6, player mode 3 5, modes 0 and 1 1, mode 2
    // 7 or 0x52 by the console version.
    moveq(6, D0);                                   charge(4);   // MOVEQ #6,D0
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto loc_0060DA;                       // BNE.S loc_0060DA
    moveq(5, D0);                                   charge(4);   // MOVEQ #5,D0
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(8); if (Z()) goto loc_0060DA;                         // BEQ.S loc_0060DA
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!Z()) goto loc_0060DA;                       // BNE.S loc_0060DA
    moveq(7, D0);                                   charge(4);   // MOVEQ #7,D0
    tst_b(read8(CONSOLE_VERSION));                  charge(12);  // TST.B ($FFD8).w
    charge(8); if (N()) goto loc_0060DA;                         // BMI.S loc_0060DA
    moveq(0x52, D0);                                charge(4);   // MOVEQ #$52,D0
loc_0060DA:
    JSR(0x0060DE, func_0016FA, 18);                              // JSR ($16FA).w
loc_0060DE:
    // Clear the display lists, the object slots, the frame and interrupt variables, the
    // level variables, the oscillators and counters, and the boss and event variables.
    movea_w(SPRITE_PRIORITY_LISTS, A1);             charge(8);   // LEA ($AC00).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(DISPLAY_LISTS_LONGS - 1, D1);            charge(8);   // MOVE.W #$FF,D1
clear_lists:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_lists;                  // DBF D1,clear_lists
    movea_w(OBJECT_SLOTS, A1);                      charge(8);   // LEA ($B000).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(OBJECT_SLOT_LONGS - 1, D1);              charge(8);   // MOVE.W #$7FF,D1
clear_slots:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_slots;                  // DBF D1,clear_slots
    movea_w(FRAME_VARIABLES, A1);                   charge(8);   // LEA ($F628).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(0x15, D1);                               charge(8);   // MOVE.W #$15,D1
clear_frame:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_frame;                  // DBF D1,clear_frame
    movea_w(LEVEL_VARIABLES, A1);                   charge(8);   // LEA ($F700).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(0x3F, D1);                               charge(8);   // MOVE.W #$3F,D1
clear_level:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_level;                  // DBF D1,clear_level
    movea_w(OSCILLATOR_DIRECTIONS, A1);             charge(8);   // LEA ($FE6E).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(0x12, D1);                               charge(8);   // MOVE.W #$12,D1
clear_oscillators:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_oscillators;            // DBF D1,clear_oscillators
    movea_w(EVENT_VARIABLES, A1);                   charge(8);   // LEA ($FA80).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(0x1F, D1);                               charge(8);   // MOVE.W #$1F,D1
clear_events:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_events;                 // DBF D1,clear_events
    JSR(0x006144, func_01AA6E, 20);                              // JSR ($01AA6E).l
    // The level's VDP set-up.
    movea_l(VDP_CTRL, A6);                          charge(12);  // LEA ($C00004).l,A6
    move_w_m(0x8B03, A6);                           charge(12);  // MOVE.W #$8B03,(A6)
    move_w_m(0x8230, A6);                           charge(12);  // MOVE.W #$8230,(A6)
    move_w_m(0x8407, A6);                           charge(12);  // MOVE.W #$8407,(A6)
    move_w_m(0x857C, A6);                           charge(12);  // MOVE.W #$857C,(A6)
    move_w_m(0x9001, A6);                           charge(12);  // MOVE.W #$9001,(A6)
    move_w_m(0x8004, A6);                           charge(12);  // MOVE.W #$8004,(A6)
    move_w_m(0x9200, A6);                           charge(12);  // MOVE.W #$9200,(A6)
    move_w_m(0x8720, A6);                           charge(12);  // MOVE.W #$8720,(A6)
    move_w_m(0x8C81, A6);                           charge(12);  // MOVE.W #$8C81,(A6)
    // Debug features on and A held: the pad may switch the edit mode on.
    tst_b(read8(DEBUG_FLAGS));                      charge(12);  // TST.B ($FFE2).w
    charge(8); if (Z()) goto loc_006182;                         // BEQ.S loc_006182
    btst_m(6, JOY_HELD);                            charge(16);  // BTST #6,($F604).w
    charge(8); if (Z()) goto loc_006182;                         // BEQ.S loc_006182
    move_b_m(1, EDIT_MODE_ENABLE);                  charge(16);  // MOVE.B #1,($FFDA).w
loc_006182:
    // No horizontal interrupt; the split screen's at line 0x6B, with its own planes.
    move_w_m(0x8AFF, HINT_REG_CACHE);               charge(16);  // MOVE.W #$8AFF,($F624).w
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(8); if (Z()) goto loc_0061BE;                         // BEQ.S loc_0061BE
    move_w_m(0x4EF9, HINT_VECTOR);                  charge(16);  // MOVE.W #$4EF9,($FFF6).w
    move_l_m(0x000D10, HINT_VECTOR_TARGET);         charge(24);  // MOVE.L #$000D10,($FFF8).w
    move_w_m(0x8014, A6);                           charge(12);  // MOVE.W #$8014,(A6)
    move_w_m(0x8220, A6);                           charge(12);  // MOVE.W #$8220,(A6)
    move_w_m(0x8405, A6);                           charge(12);  // MOVE.W #$8405,(A6)
    move_w_m(0x8A6B, HINT_REG_CACHE);               charge(16);  // MOVE.W #$8A6B,($F624).w
    move_w_m(0x9003, A6);                           charge(12);  // MOVE.W #$9003,(A6)
    cmp_b(0x0F, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$F,($FE10).w
    charge(10); if (!Z()) goto loc_0061BE;                       // BNE.S loc_0061BE
    move_w_m(0x9011, A6);                           charge(12);  // MOVE.W #$9011,(A6)
loc_0061BE:
    move_w_m(read16(HINT_REG_CACHE), A6);           charge(16);  // MOVE.W ($F624).w,(A6)
    clr_w_m(DMA_QUEUE);                             charge(16);  // CLR.W ($FB00).w
    move_l_m(DMA_QUEUE, DMA_QUEUE_PTR);             charge(24);  // MOVE.L #$FFFFFB00,($FBFC).w
    moveq(3, D0);                                   charge(4);   // MOVEQ #3,D0
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_0061DA;                       // BNE.S loc_0061DA
    moveq(5, D0);                                   charge(4);   // MOVEQ #5,D0
loc_0061DA:
    // The palette, the act's water, the water palette's lines 1 to 3 black.
    JSR(0x0061DE, func_003DDA, 18);                              // JSR ($3DDA).w
    JSR(0x0061E2, func_007892, 18);                              // JSR ($7892).w
    movea_w(PALETTE_WATER + 0x20, A1);              charge(8);   // LEA ($F0A0).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(0x17, D1);                               charge(8);   // MOVE.W #$17,D1
clear_water_palette:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_water_palette;          // DBF D1,clear_water_palette
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(8); if (Z()) goto loc_0061FC;                         // BEQ.S loc_0061FC
    move_w_m(0x8014, A6);                           charge(12);  // MOVE.W #$8014,(A6)
loc_0061FC:
    // The act's music, with two overrides.
    tst_w(read16(DEMO_NUMBER));                     charge(12);  // TST.W ($FFD0).w
    charge(12); if (N()) goto loc_006310;                        // BMI.W loc_006310
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(7, D0);                                   charge(20);  // LSR.W #7,D0
    movea_l(LEVEL_MUSIC_TABLE, A1);                 charge(12);  // LEA ($005F82).l,A1
    move_b(read8(A1 + sext_w(D0)), D0);             charge(14);  // MOVE.B 0(A1,D0.W),D0
    cmp_w(0x0001, read16(ZONE_ACT));                charge(16);  // CMPI.W #1,($FE10).w
    charge(10); if (!Z()) goto loc_00622A;                       // BNE.S loc_00622A
    cmp_b(3, read8(CHECKPOINT_STATE));              charge(16);  // CMPI.B #3,($FE2A).w
    charge(10); if (!Z()) goto loc_00622A;                       // BNE.S loc_00622A
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
loc_00622A:
    cmp_w(0x0700, read16(ZONE_ACT));                charge(16);  // CMPI.W #$700,($FE10).w
    charge(10); if (!Z()) goto loc_006248;                       // BNE.S loc_006248
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_006248;                       // BNE.S loc_006248
    tst_w(read16(BOOT_CONFIG));                     charge(12);  // TST.W ($FFAE).w
    charge(8); if (Z()) goto loc_006248;                         // BEQ.S loc_006248
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(10); if (!Z()) goto loc_006248;                       // BNE.S loc_006248
    moveq(0x1F, D0);                                charge(4);   // MOVEQ #$1F,D0
loc_006248:
    move_w_m(D0, LEVEL_MUSIC);                      charge(12);  // MOVE.W D0,($FF90).w
    JSR(0x006250, func_001358, 18);                              // JSR ($1358).w
    // Zone 0 act 0: a title card except on a fresh single-character start.
    tst_w(read16(ZONE_ACT));                        charge(12);  // TST.W ($FE10).w
    charge(10); if (!Z()) goto loc_006268;                       // BNE.S loc_006268
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(10); if (!Z()) goto loc_0062B6;                       // BNE.S loc_0062B6
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!C()) goto loc_0062B6;                       // BCC.S loc_0062B6
    charge(10); goto loc_0062FE;                                 // BRA.W loc_0062FE
loc_006268:
    // Zone/act 0x0700 with character 2 and the attached cartridge: its two art blocks
    // straight to video memory, no title card.
    cmp_w(0x0700, read16(ZONE_ACT));                charge(16);  // CMPI.W #$700,($FE10).w
    charge(10); if (!Z()) goto loc_0062B6;                       // BNE.S loc_0062B6
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_0062B6;                       // BNE.S loc_0062B6
    tst_w(read16(BOOT_CONFIG));                     charge(12);  // TST.W ($FFAE).w
    charge(8); if (Z()) goto loc_0062B6;                         // BEQ.S loc_0062B6
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(10); if (!Z()) goto loc_0062B6;                       // BNE.S loc_0062B6
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    move_l_m(0x70000002, VDP_CTRL);                 charge(28);  // MOVE.L #$70000002,($C00004).l
    movea_l(CART_ART_A, A0);                        charge(12);  // LEA ($1935A8).l,A0
    JSR(0x00629E, func_0015BA, 20);                              // JSR ($0015BA).l
    move_l_m(0x72400002, VDP_CTRL);                 charge(28);  // MOVE.L #$72400002,($C00004).l
    movea_l(CART_ART_B, A0);                        charge(12);  // LEA ($193308).l,A0
    JSR(0x0062B4, func_0015BA, 20);                              // JSR ($0015BA).l
    charge(10); goto loc_0062FE;                                 // BRA.S loc_0062FE
loc_0062B6:
    // The title card, unless zone/act 0x1701 or skipped this start.
    cmp_w(0x1701, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1701,($FE10).w
    charge(8); if (Z()) goto loc_0062FE;                         // BEQ.S loc_0062FE
    tst_b(read8(SKIP_TITLE_CARD));                  charge(12);  // TST.B ($EE5E).w
    charge(10); if (!Z()) goto loc_0062FE;                       // BNE.S loc_0062FE
    move_l_m(TITLE_CARD_OBJECT, TITLE_CARD_SLOT);   charge(24);  // MOVE.L #$02D690,($B250).w
loc_0062CC:
    // One frame of the title card: only the objects and the art queues run, until the
    // card is in and the pattern-load queue is empty.
    move_b_m(0x0C, VINT_ROUTINE);                   charge(16);  // MOVE.B #$C,($F62A).w
    JSR(0x0062D8, func_001C1A, 20);                              // JSR ($001C1A).l
    JSR(0x0062DE, func_001D18, 20);                              // JSR ($001D18).l
    JSR(0x0062E4, func_01AADA, 20);                              // JSR ($01AADA).l
    JSR(0x0062EA, func_01AD20, 20);                              // JSR ($01AD20).l
    JSR(0x0062EE, func_001780, 18);                              // JSR ($1780).w
    JSR(0x0062F2, func_001B28, 18);                              // JSR ($1B28).w
    tst_w(read16(TITLE_CARD_BUSY));                 charge(12);  // TST.W ($B298).w
    charge(10); if (!Z()) goto loc_0062CC;                       // BNE.S loc_0062CC
    tst_l(read32(PLC_QUEUE));                       charge(16);  // TST.L ($F680).w
    charge(10); if (!Z()) goto loc_0062CC;                       // BNE.S loc_0062CC
loc_0062FE:
    // The HUD frame, drawn with interrupts masked.
    clr_b_m(SKIP_TITLE_CARD);                       charge(16);  // CLR.B ($EE5E).w
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    JSR(0x00630C, func_00DE9C, 20);                              // JSR ($00DE9C).l
    move_to_sr(0x2300);                             charge(16);  // MOVE #$2300,SR
loc_006310:
    // Camera, level art and data, planes and zone events, animated art, collision, water.
    moveq(3, D0);                                   charge(4);   // MOVEQ #3,D0
    JSR(0x006316, func_003DBE, 18);                              // JSR ($3DBE).w
    JSR(0x00631C, func_01BC60, 20);                              // JSR ($01BC60).l
    JSR(0x006322, func_01BFB0, 20);                              // JSR ($01BFB0).l
    JSR(0x006328, func_007812, 20);                              // JSR ($007812).l
    JSR(0x00632E, func_01C2B0, 20);                              // JSR ($01C2B0).l
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    JSR(0x006338, func_01C2AA, 20);                              // JSR ($01C2AA).l
    move_to_sr(0x2300);                             charge(16);  // MOVE #$2300,SR
    JSR(0x006342, func_028C80, 20);                              // JSR ($028C80).l
    JSR(0x006346, func_0076A6, 18);                              // JSR ($76A6).w
    JSR(0x00634A, func_006C34, 18);                              // JSR ($6C34).w
    // Pad 2 kept for the split screen's step rate; every pad cleared and locked until
    // the level starts; no HUD sprites yet.
    move_w_m(read16(JOY2_HELD), SPLIT_STEP_ACCUMULATOR);  charge(20);  // MOVE.W ($F606).w,($FF7C).w
    clr_b_m(CTRL_P1_HELD);                          charge(16);  // CLR.B ($F602).w
    clr_b_m(CTRL_P1_PRESS);                         charge(16);  // CLR.B ($F603).w
    clr_b_m(CTRL_P2_HELD);                          charge(16);  // CLR.B ($F66A).w
    clr_b_m(CTRL_P2_HELD + 1);                      charge(16);  // CLR.B ($F66B).w
    clr_b_m(JOY_HELD);                              charge(16);  // CLR.B ($F604).w
    clr_b_m(JOY_PRESS);                             charge(16);  // CLR.B ($F605).w
    clr_b_m(JOY2_HELD);                             charge(16);  // CLR.B ($F606).w
    clr_b_m(JOY2_PRESS);                            charge(16);  // CLR.B ($F607).w
    move_b_m(1, CONTROL_LOCK_P1);                   charge(16);  // MOVE.B #1,($F7CA).w
    move_b_m(1, CONTROL_LOCK_P2);                   charge(16);  // MOVE.B #1,($F7CB).w
    clr_b_m(HUD_RINGS_SPRITES_ON);                  charge(16);  // CLR.B ($F711).w
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(8); if (Z()) goto loc_0063A4;                         // BEQ.S loc_0063A4
    cmp_b(1, read8(ZONE_ACT));                      charge(16);  // CMPI.B #1,($FE10).w
    charge(10); if (!Z()) goto loc_0063A4;                       // BNE.S loc_0063A4
loc_00638E:
    // Zone 1 with water: its two water objects.
    move_l_m(ZONE1_WATER_OBJECT, ZONE1_WATER_SLOT);  charge(24);  // MOVE.L #$01F202,($CF82).w
    move_l_m(ZONE1_SLOT5_OBJECT, LEVEL_START_SLOT);  charge(24);  // MOVE.L #$0383BC,($B172).w
    move_b_m(1, LEVEL_START_SLOT + OBJ_SUBTYPE);    charge(16);  // MOVE.B #1,($B19E).w
loc_0063A4:
    cmp_b(7, read8(ZONE_ACT));                      charge(16);  // CMPI.B #7,($FE10).w
    charge(10); if (!Z()) goto loc_0063B4;                       // BNE.S loc_0063B4
    move_l_m(ZONE7_SLOT4_OBJECT, DYNAMIC_SLOTS);    charge(24);  // MOVE.L #$03DA00,($B128).w
loc_0063B4:
    // A fresh start clears the counters and, by zone, the saved status bytes.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(10); if (!Z()) goto loc_006404;                       // BNE.S loc_006404
    move_w_m(D0, RINGS);                            charge(12);  // MOVE.W D0,($FE20).w
    move_l_m(D0, LEVEL_TIME);                       charge(16);  // MOVE.L D0,($FE22).w
    move_b_m(D0, RING_AWARD_FLAGS);                 charge(12);  // MOVE.B D0,($FE1B).w
    move_w_m(D0, P2_RINGS);                         charge(12);  // MOVE.W D0,($FED0).w
    move_l_m(D0, P2_LEVEL_TIME);                    charge(16);  // MOVE.L D0,($FED2).w
    move_b_m(D0, SAVED_STATE_C);                    charge(12);  // MOVE.B D0,($FE47).w
    cmp_w(0x1600, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1600,($FE10).w
    charge(8); if (Z()) goto loc_006400;                         // BEQ.S loc_006400
    cmp_w(0x1700, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1700,($FE10).w
    charge(8); if (Z()) goto loc_006400;                         // BEQ.S loc_006400
    cmp_w(0x1701, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1701,($FE10).w
    charge(8); if (Z()) goto loc_006404;                         // BEQ.S loc_006404
    cmp_b(0x13, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$13,($FE10).w
    charge(8); if (C()) goto loc_0063FC;                         // BCS.S loc_0063FC
    cmp_b(0x15, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$15,($FE10).w
    charge(8); if (cc_ls()) goto loc_006404;                     // BLS.S loc_006404
loc_0063FC:
    move_b_m(D0, SAVED_PLAYER_STATUS2);             charge(12);  // MOVE.B D0,($FF96).w
loc_006400:
    move_b_m(D0, SPECIAL_ENTRY_FLAG);               charge(12);  // MOVE.B D0,($FF97).w
loc_006404:
    // Every start clears the level's flags and counters and resets the oscillators;
    // the HUD is drawn and runs, except in zone/acts 0x0D01 and 0x1701.
    move_b_m(D0, LEVEL_FLAG_FE1A);                  charge(12);  // MOVE.B D0,($FE1A).w
    move_w_m(D0, EDIT_MODE);                        charge(12);  // MOVE.W D0,($FE08).w
    move_w_m(D0, LEVEL_RESTART);                    charge(12);  // MOVE.W D0,($FE02).w
    move_b_m(D0, LEVEL_BYTE_F622);                  charge(12);  // MOVE.B D0,($F622).w
    move_b_m(D0, OBJECTS_FROZEN);                   charge(12);  // MOVE.B D0,($F623).w
    move_w_m(D0, RINGS_COLLECTED_P1);               charge(12);  // MOVE.W D0,($FEC8).w
    move_w_m(D0, RINGS_COLLECTED_P2);               charge(12);  // MOVE.W D0,($FECA).w
    move_w_m(D0, EXTRA_LIVES_AWARDED);              charge(12);  // MOVE.W D0,($FECC).w
    move_w_m(D0, LEVEL_WORD_FECE);                  charge(12);  // MOVE.W D0,($FECE).w
    move_w_m(D0, LEVEL_WORD_FEDE);                  charge(12);  // MOVE.W D0,($FEDE).w
    move_b_m(D0, ITEM_LIST_ROUTINE);                charge(12);  // MOVE.B D0,($FE65).w
    move_b_m(D0, PLAYER_SPECIAL_STATE);             charge(12);  // MOVE.B D0,($FE19).w
    JSR(0x006438, func_0076E6, 18);                              // JSR ($76E6).w
    move_b_m(1, HUD_SCORE_UPDATE);                  charge(16);  // MOVE.B #1,($FE1F).w
    move_b_m(1, HUD_RINGS_UPDATE);                  charge(16);  // MOVE.B #1,($FE1D).w
    move_b_m(1, HUD_TIMER_RUNNING);                 charge(16);  // MOVE.B #1,($FE1E).w
    move_b_m(1, HUD_RINGS_SPRITES_ON);              charge(16);  // MOVE.B #1,($F711).w
    cmp_w(0x0D01, read16(ZONE_ACT));                charge(16);  // CMPI.W #$D01,($FE10).w
    charge(8); if (Z()) goto loc_006460;                         // BEQ.S loc_006460
    cmp_w(0x1701, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1701,($FE10).w
    charge(10); if (!Z()) goto loc_006468;                       // BNE.S loc_006468
loc_006460:
    move_b_m(D0, HUD_TIMER_RUNNING);                charge(12);  // MOVE.B D0,($FE1E).w
    move_b_m(D0, HUD_RINGS_SPRITES_ON);             charge(12);  // MOVE.B D0,($F711).w
loc_006468:
    // The characters and the level-start objects, then one round of placement, rings,
    // item list, objects, sprites and animated art; the demo length; the water palette;
    // the pads unlocked; the demo input rewound.
    JSR(0x00646E, func_0067EE, 20);                              // JSR ($0067EE).l
    JSR(0x006474, func_01B690, 20);                              // JSR ($01B690).l
    JSR(0x00647A, func_00E8AA, 20);                              // JSR ($00E8AA).l
    JSR(0x006480, func_01CACC, 20);                              // JSR ($01CACC).l
    JSR(0x006486, func_01AADA, 20);                              // JSR ($01AADA).l
    JSR(0x00648C, func_01AD20, 20);                              // JSR ($01AD20).l
    JSR(0x006492, func_027758, 20);                              // JSR ($027758).l
    move_w_m(1800, SCREEN_TIMER);                   charge(16);  // MOVE.W #1800,($F614).w
    JSR(0x00649E, func_00796C, 20);                              // JSR ($00796C).l
    movea_w(PALETTE_WATER + 0x20, A1);              charge(8);   // LEA ($F0A0).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(0x17, D1);                               charge(8);   // MOVE.W #$17,D1
clear_water_palette_again:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_water_palette_again;    // DBF D1,clear_water_palette_again
    move_b_m(D0, CONTROL_LOCK_P1);                  charge(12);  // MOVE.B D0,($F7CA).w
    move_b_m(D0, CONTROL_LOCK_P2);                  charge(12);  // MOVE.B D0,($F7CB).w
    JSR(0x0064BA, func_0075D2, 18);                              // JSR ($75D2).w
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) JMP(0x00663A);                         // BNE.W $00663A
    // A fresh start of zone 0 act 0 queues no boss art.
    tst_w(read16(ZONE_ACT));                        charge(12);  // TST.W ($FE10).w
    charge(10); if (!Z()) goto loc_0064CE;                       // BNE.S loc_0064CE
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(8); if (Z()) goto loc_0064DC;                         // BEQ.S loc_0064DC
loc_0064CE:
    cmp_b(0x0E, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$E,($FE10).w
    charge(10); if (!C()) goto loc_0064DC;                       // BCC.S loc_0064DC
    JSR(0x0064DC, func_085FDE, 20);                              // JSR ($085FDE).l
loc_0064DC:
    // The fade-in of colours 16 to 63, the title card's leave timer, the pads preset as
    // held, and the hand-over to the level loop.
    move_w_m(0x202F, FADE_FIRST);                   charge(16);  // MOVE.W #$202F,($F626).w
    JSR(0x0064E8, func_003B80, 20);                              // JSR ($003B80).l
    move_w_m(22, FADE_STEPS_LEFT);                  charge(16);  // MOVE.W #22,($EE50).w
    move_w_m(22, TITLE_CARD_TIMER);                 charge(16);  // MOVE.W #22,($B27E).w
    move_w_m(0x7F00, JOY_HELD);                     charge(16);  // MOVE.W #$7F00,($F604).w
    move_w_m(0x7F00, JOY2_HELD);                    charge(16);  // MOVE.W #$7F00,($F606).w
    bclr_m(7, CHECKPOINT_STATE);                    charge(20);  // BCLR #7,($FE2A).w
    bclr_m(7, GAME_MODE);                           charge(20);  // BCLR #7,($F600).w
    FALL_THROUGH(0x00650C);
}
uint32_t func_005FB2(uint32_t) { return level_start(0x005FB2); }
uint32_t func_005FC4(uint32_t) { return level_start(0x005FC4); }
uint32_t func_005FF6(uint32_t) { return level_start(0x005FF6); }
uint32_t func_005FFC(uint32_t) { return level_start(0x005FFC); }
uint32_t func_006000(uint32_t) { return level_start(0x006000); }
uint32_t func_006034(uint32_t) { return level_start(0x006034); }
uint32_t func_006040(uint32_t) { return level_start(0x006040); }
uint32_t func_006054(uint32_t) { return level_start(0x006054); }
uint32_t func_006058(uint32_t) { return level_start(0x006058); }
uint32_t func_006068(uint32_t) { return level_start(0x006068); }
uint32_t func_006088(uint32_t) { return level_start(0x006088); }
uint32_t func_0060B4(uint32_t) { return level_start(0x0060B4); }
uint32_t func_0060DA(uint32_t) { return level_start(0x0060DA); }
uint32_t func_0060DE(uint32_t) { return level_start(0x0060DE); }
uint32_t func_006182(uint32_t) { return level_start(0x006182); }
uint32_t func_0061BE(uint32_t) { return level_start(0x0061BE); }
uint32_t func_0061DA(uint32_t) { return level_start(0x0061DA); }
uint32_t func_0061FC(uint32_t) { return level_start(0x0061FC); }
uint32_t func_00622A(uint32_t) { return level_start(0x00622A); }
uint32_t func_006248(uint32_t) { return level_start(0x006248); }
uint32_t func_006268(uint32_t) { return level_start(0x006268); }
uint32_t func_0062B6(uint32_t) { return level_start(0x0062B6); }
uint32_t func_0062CC(uint32_t) { return level_start(0x0062CC); }
uint32_t func_0062FE(uint32_t) { return level_start(0x0062FE); }
uint32_t func_006310(uint32_t) { return level_start(0x006310); }
uint32_t func_00638E(uint32_t) { return level_start(0x00638E); }
uint32_t func_0063A4(uint32_t) { return level_start(0x0063A4); }
uint32_t func_0063B4(uint32_t) { return level_start(0x0063B4); }
uint32_t func_0063FC(uint32_t) { return level_start(0x0063FC); }
uint32_t func_006400(uint32_t) { return level_start(0x006400); }
uint32_t func_006404(uint32_t) { return level_start(0x006404); }
uint32_t func_006460(uint32_t) { return level_start(0x006460); }
uint32_t func_006468(uint32_t) { return level_start(0x006468); }
uint32_t func_0064CE(uint32_t) { return level_start(0x0064CE); }
uint32_t func_0064DC(uint32_t) { return level_start(0x0064DC); }

// The player mode of this start: a demo or the split screen plays character 2 in zone 7
// and otherwise the first character (the second with the attached cartridge); normal
// play takes the mode chosen before the level.
static uint32_t choose_player_mode(uint32_t entry) {
    switch (entry) {
    case 0x0067CC: goto loc_0067CC;
    case 0x0067EC: goto loc_0067EC;
    }
loc_0067B6:
    cmp_b(0x88, read8(GAME_MODE));                  charge(16);  // CMPI.B #$88,($F600).w
    charge(8); if (Z()) goto loc_0067CC;                         // BEQ.S loc_0067CC
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto loc_0067CC;                       // BNE.S loc_0067CC
    move_w_m(read16(REQUESTED_PLAYER_MODE), PLAYER_MODE);  charge(20);  // MOVE.W ($FF0A).w,($FF08).w
    RTS();                                                       // RTS
loc_0067CC:
    cmp_b(7, read8(ZONE_ACT));                      charge(16);  // CMPI.B #7,($FE10).w
    charge(10); if (!Z()) goto not_zone7;                        // BNE.S not_zone7
    move_w_m(3, PLAYER_MODE);                       charge(16);  // MOVE.W #3,($FF08).w
    charge(10); goto loc_0067EC;                                 // BRA.S loc_0067EC
not_zone7:
    clr_w_m(PLAYER_MODE);                           charge(16);  // CLR.W ($FF08).w
    tst_w(read16(BOOT_CONFIG));                     charge(12);  // TST.W ($FFAE).w
    charge(8); if (Z()) goto loc_0067EC;                         // BEQ.S loc_0067EC
    move_w_m(1, PLAYER_MODE);                       charge(16);  // MOVE.W #1,($FF08).w
loc_0067EC:
    RTS();                                                       // RTS
}
uint32_t func_0067B6(uint32_t) { return choose_player_mode(0x0067B6); }
uint32_t func_0067CC(uint32_t) { return choose_player_mode(0x0067CC); }
uint32_t func_0067EC(uint32_t) { return choose_player_mode(0x0067EC); }
