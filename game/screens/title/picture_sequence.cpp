// The title's picture sequence between the opening picture and the main title: a run of
// seven-colour groups, then full-screen pictures double-buffered in the two name tables
// (and, for some, two art areas). A picture is loaded into the hidden table while the
// shown one stays; the flip in vertical blank brings the new picture to the front with its
// colours every fourth blank. After the sequence the flip keeps refreshing the whole
// palette and the planes keep their normal tables.
#include "game/level/ram.h"
#include "game/screens/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t TITLE_PICTURE_SEQUENCE = 0x004400;   // 12 signed picture numbers
static constexpr uint32_t TITLE_PICTURE_TABLE = 0x004500;      // 12 bytes a picture: art, palette, map
static constexpr uint32_t PICTURE_7_ART = 0x351C86;
static constexpr uint32_t PICTURE_ART_BUFFER = WORK_RAM_START;   // the levels' chunk table
static constexpr uint32_t PICTURE_MAP_BUFFER = LEVEL_LAYOUT;      // the levels' layout
static constexpr uint32_t PICTURE_DOMESTIC_CELLS = PICTURE_MAP_BUFFER + 0x3AC;   // cells 30 and 31 of row 11

// Colour groups (A1 = the first), one a frame until a group starting with colour 0; then
// picture 1 into the table at 0xE000, the demo timeout, the background decompression of
// picture 7's art and the title music; then the picture loop until Start on pad 1 or the
// end of the sequence.
static uint32_t title_pictures(uint32_t entry) {
    switch (entry) {
    case 0x004040: goto loc_004040;
    case 0x004058: goto loc_004058;
    }
loc_003FF0:
    move_b_m(0x02, VINT_ROUTINE);                   charge(16);  // MOVE.B #2,($F62A).w
    JSR(0x003FFC, func_001D18, 20);                              // JSR ($001D18).l
    movea_l(abs_w(PALETTE), A2);                    charge(8);   // LEA ($FC00).w,A2
    move_l_m(read32(pi_l(A1)), pi_l(A2));           charge(20);  // MOVE.L (A1)+,(A2)+
    move_l_m(read32(pi_l(A1)), pi_l(A2));           charge(20);  // MOVE.L (A1)+,(A2)+
    move_l_m(read32(pi_l(A1)), pi_l(A2));           charge(20);  // MOVE.L (A1)+,(A2)+
    move_w_m(read16(pi_w(A1)), pi_w(A2));           charge(12);  // MOVE.W (A1)+,(A2)+
    tst_w(read16(PALETTE));                         charge(12);  // TST.W ($FC00).w
    charge(10); if (!Z()) goto loc_003FF0;                       // BNE.S loc_003FF0
    clr_w_m(CAMERA_SETUP_WORD_2);                   charge(16);  // CLR.W ($F660).w
    clr_w_m(CAMERA_SETUP_WORD_3);                   charge(16);  // CLR.W ($F662).w
    move_b_m(0xFF, TITLE_BACK_BUFFER);              charge(16);  // MOVE.B #$FF,($FFBC).w
    clr_b_m(TITLE_FLIP_TIMER);                      charge(16);  // CLR.B ($FFBD).w
    move_w_m(1, TITLE_SEQUENCE_INDEX);              charge(16);  // MOVE.W #1,($FFBE).w
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
    BSR(0x00402C, func_00440C, 18);                              // BSR.W $00440C
    move_w_m(900, SCREEN_TIMER);                    charge(16);  // MOVE.W #900,($F614).w
    btst_m(6, CONSOLE_VERSION);                     charge(16);  // BTST #6,($FFD8).w
    charge(8); if (Z()) goto loc_004040;                         // BEQ.S loc_004040
    move_w_m(750, SCREEN_TIMER);                    charge(16);  // MOVE.W #750,($F614).w
loc_004040:
    movea_l(PICTURE_7_ART, A1);                     charge(12);  // LEA ($351C86).l,A1
    movea_l(PICTURE_ART_BUFFER, A2);                charge(12);  // LEA ($FF0000).l,A2
    JSR(0x004050, func_001BD8, 18);                              // JSR ($1BD8).w
    move_b(0x25, D0);                               charge(8);   // MOVE.B #$25,D0
    JSR(0x004058, func_001358, 18);                              // JSR ($1358).w
loc_004058:
    move_b_m(0x04, VINT_ROUTINE);                   charge(16);  // MOVE.B #4,($F62A).w
    JSR(0x004064, func_001C1A, 20);                              // JSR ($001C1A).l
    JSR(0x00406A, func_001D18, 20);                              // JSR ($001D18).l
    BSR(0x00406E, func_0043D4, 18);                              // BSR.W $0043D4
    JSR(0x004074, func_01AADA, 20);                              // JSR ($01AADA).l
    JSR(0x00407A, func_01AD20, 20);                              // JSR ($01AD20).l
    JSR(0x00407E, func_001780, 18);                              // JSR ($1780).w
    move_b(read8(JOY_PRESS), D0);                   charge(12);  // MOVE.B ($F605).w,D0
    and_b(0x80, D0);                                charge(8);   // ANDI.B #$80,D0
    charge(10); if (!Z()) JMP(0x004090);                         // BNE.S $004090
    cmp_w(12, read16(TITLE_SEQUENCE_INDEX));        charge(16);  // CMPI.W #12,($FFBE).w
    charge(8); if (C()) goto loc_004058;                         // BCS.S loc_004058
    FALL_THROUGH(0x004090);
}
uint32_t func_003FF0(uint32_t) { return title_pictures(0x003FF0); }
uint32_t func_004040(uint32_t) { return title_pictures(0x004040); }
uint32_t func_004058(uint32_t) { return title_pictures(0x004058); }

static constexpr uint32_t TITLE_SEQUENCE_LENGTH = 12;

// Flip step: count the timer down, or flip and restart it at 3. Lines 0 and 1 of the
// target palette go to the working palette and the front table swaps; after the
// sequence all 64 colours, plane A at 0xC000 and plane B at 0xE000.
static uint32_t title_flip(uint32_t entry) {
    switch (entry) {
    case 0x004352: goto loc_004352;
    case 0x004376: goto loc_004376;
    case 0x00439A: goto loc_00439A;
    case 0x0043AC: goto loc_0043AC;
    case 0x0043B2: goto loc_0043B2;
    case 0x0043BC: goto loc_0043BC;
    }
loc_004352:
    tst_b(read8(TITLE_FLIP_TIMER));                 charge(16);  // TST.B ($FFFFBD).l
    charge(10); if (!Z()) goto loc_0043AC;                       // BNE.S loc_0043AC
    move_b_m(3, TITLE_FLIP_TIMER);                  charge(20);  // MOVE.B #3,($FFFFBD).l
    cmp_w(TITLE_SEQUENCE_LENGTH, read16(TITLE_SEQUENCE_INDEX)); charge(20); // CMPI.W #12,($FFFFBE).l
    charge(10); if (!C()) goto loc_0043B2;                       // BCC.S loc_0043B2
    movea_l(abs_w(PALETTE_TARGET), A0);             charge(8);   // LEA ($FC80).w,A0
    movea_l(abs_w(PALETTE), A1);                    charge(8);   // LEA ($FC00).w,A1
    moveq(15, D0);                                  charge(4);   // MOVEQ #15,D0
loc_004376:
    move_l_m(read32(pi_l(A0)), pi_l(A1));           charge(20);  // MOVE.L (A0)+,(A1)+
    charge(10); if (dbra(D0)) goto loc_004376;                   // DBF D0,loc_004376
    move_b(read8(TITLE_BACK_BUFFER), D0);           charge(12);  // MOVE.B ($FFBC).w,D0
    not_b(D0);                                      charge(4);   // NOT.B D0
    move_b_m(D0, TITLE_BACK_BUFFER);                charge(12);  // MOVE.B D0,($FFBC).w
    charge(8); if (Z()) goto loc_00439A;                         // BEQ.S loc_00439A
    move_w_m(0x8406, VDP_CTRL);                     charge(20);  // MOVE.W #$8406,($C00004).l
    move_w_m(0x8230, VDP_CTRL);                     charge(20);  // MOVE.W #$8230,($C00004).l
    RTS();                                                       // RTS
    // Back buffer now at 0xC000: both planes show the table at 0xE000.
loc_00439A:
    move_w_m(0x8407, VDP_CTRL);                     charge(20);  // MOVE.W #$8407,($C00004).l
    move_w_m(0x8238, VDP_CTRL);                     charge(20);  // MOVE.W #$8238,($C00004).l
    RTS();                                                       // RTS
loc_0043AC:
    sub_b_m(1, TITLE_FLIP_TIMER);                   charge(16);  // SUBQ.B #1,($FFBD).w
    RTS();                                                       // RTS
loc_0043B2:
    movea_l(abs_w(PALETTE_TARGET), A0);             charge(8);   // LEA ($FC80).w,A0
    movea_l(abs_w(PALETTE), A1);                    charge(8);   // LEA ($FC00).w,A1
    moveq(31, D0);                                  charge(4);   // MOVEQ #31,D0
loc_0043BC:
    move_l_m(read32(pi_l(A0)), pi_l(A1));           charge(20);  // MOVE.L (A0)+,(A1)+
    charge(10); if (dbra(D0)) goto loc_0043BC;                   // DBF D0,loc_0043BC
    move_w_m(0x8407, VDP_CTRL);                     charge(20);  // MOVE.W #$8407,($C00004).l
    move_w_m(0x8230, VDP_CTRL);                     charge(20);  // MOVE.W #$8230,($C00004).l
    RTS();                                                       // RTS
}
uint32_t func_004352(uint32_t) { return title_flip(0x004352); }
uint32_t func_004376(uint32_t) { return title_flip(0x004376); }
uint32_t func_00439A(uint32_t) { return title_flip(0x00439A); }
uint32_t func_0043AC(uint32_t) { return title_flip(0x0043AC); }
uint32_t func_0043B2(uint32_t) { return title_flip(0x0043B2); }
uint32_t func_0043BC(uint32_t) { return title_flip(0x0043BC); }

// Picture step of the loop: in the frame before the last blank of a flip cycle, the next
// entry of the sequence is loaded into the back buffer; a negative entry ends the sequence.
static uint32_t picture_step(uint32_t entry) {
    switch (entry) {
    case 0x0043F0: goto loc_0043F0;
    case 0x0043F2: goto loc_0043F2;
    }
loc_0043D4:
    cmp_b(1, read8(TITLE_FLIP_TIMER));              charge(16);  // CMPI.B #1,($FFBD).w
    charge(10); if (!Z()) goto loc_0043F0;                       // BNE.S loc_0043F0
    move_w(read16(TITLE_SEQUENCE_INDEX), D1);       charge(12);  // MOVE.W ($FFBE).w,D1
    move_b(read8(TITLE_PICTURE_SEQUENCE + sext_w(D1)), D0);  charge(14);  // MOVE.B $4400(PC,D1.W),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    charge(8); if (N()) goto loc_0043F2;                         // BMI.S loc_0043F2
    BSR(0x0043EC, func_00440C, 18);                              // BSR.W $00440C
    add_w_m(1, TITLE_SEQUENCE_INDEX);               charge(16);  // ADDQ.W #1,($FFBE).w
loc_0043F0:
    RTS();                                                       // RTS
loc_0043F2:
    move_w_m(12, TITLE_SEQUENCE_INDEX);             charge(16);  // MOVE.W #12,($FFBE).w
    move_b_m(3, TITLE_FLIP_TIMER);                  charge(16);  // MOVE.B #3,($FFBD).w
    RTS();                                                       // RTS
}
uint32_t func_0043D4(uint32_t) { return picture_step(0x0043D4); }
uint32_t func_0043F0(uint32_t) { return picture_step(0x0043F0); }
uint32_t func_0043F2(uint32_t) { return picture_step(0x0043F2); }

// Load picture D0 into the back buffer: its art (none below 7, the background job's for
// 7, decompressed now above 7) to the hidden art area, its 32 colours into the target
// palette, its map into the hidden name table with interrupts masked.
static uint32_t picture_load(uint32_t entry) {
    switch (entry) {
    case 0x004446: goto loc_004446;
    case 0x00445A: goto loc_00445A;
    case 0x004466: goto loc_004466;
    case 0x00446E: goto loc_00446E;
    case 0x00449A: goto loc_00449A;
    case 0x0044B8: goto loc_0044B8;
    case 0x0044CC: goto loc_0044CC;
    case 0x0044E2: goto loc_0044E2;
    }
loc_00440C:
    move_w(D0, D7);                                 charge(4);   // MOVE.W D0,D7
    movea_l(TITLE_PICTURE_TABLE, A2);               charge(12);  // LEA ($004500).l,A2
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    add_w(D0, D1);                                  charge(4);   // ADD.W D0,D1
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    adda_w(D1, A2);                                 charge(8);   // ADDA.W D1,A2
    move_w(0x2C60, D3);                             charge(8);   // MOVE.W #$2C60,D3
    move_l(read32(pi_l(A2)), D0);                   charge(12);  // MOVE.L (A2)+,D0
    cmp_w(7, D7);                                   charge(8);   // CMPI.W #7,D7
    charge(8); if (Z()) goto loc_004446;                         // BEQ.S loc_004446
    charge(8); if (C()) goto loc_00445A;                         // BCS.S loc_00445A
    and_l(0x00FFFFFF, D0);                          charge(14);  // ANDI.L #$FFFFFF,D0
    movea_l(D0, A0);                                charge(4);   // MOVEA.L D0,A0
    movea_l(PICTURE_ART_BUFFER, A1);                charge(12);  // LEA ($FF0000).l,A1
    JSR(0x004442, func_001A32, 20);                              // JSR ($001A32).l
    move_w(A1, D3);                                 charge(4);   // MOVE.W A1,D3
    lsr_w(1, D3);                                   charge(8);   // LSR.W #1,D3
loc_004446:
    // The source is work RAM $FF0000 (the DMA reads bits 1-23 of the address).
    moveq(-1, D1);                                  charge(4);   // MOVEQ #-1,D1
    clr_w(D1);                                      charge(4);   // CLR.W D1
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    tst_b(read8(TITLE_BACK_BUFFER));                charge(12);  // TST.B ($FFBC).w
    charge(8); if (Z()) goto art_to_front_area;                  // BEQ.S art_to_front_area
    move_w(0x6000, D2);                             charge(8);   // MOVE.W #$6000,D2
art_to_front_area:
    JSR(0x00445A, func_001526, 18);                              // JSR ($1526).w
loc_00445A:
    movea_l(read32(pi_l(A2)), A1);                  charge(12);  // MOVEA.L (A2)+,A1
    movea_l(PALETTE_TARGET, A3);                    charge(12);  // LEA ($FFFC80).l,A3
    move_w(7, D1);                                  charge(8);   // MOVE.W #7,D1
loc_004466:
    move_l_m(read32(pi_l(A1)), pi_l(A3));           charge(20);  // MOVE.L (A1)+,(A3)+
    move_l_m(read32(pi_l(A1)), pi_l(A3));           charge(20);  // MOVE.L (A1)+,(A3)+
    charge(10); if (dbra(D1)) goto loc_004466;                   // DBF D1,loc_004466
loc_00446E:
    // The map: tile base 0x300 (the art at 0x6000) for a picture of its own art going to
    // the back table, else 0.
    movea_l(read32(pi_l(A2)), A0);                  charge(12);  // MOVEA.L (A2)+,A0
    movea_l(PICTURE_MAP_BUFFER, A1);                charge(12);  // LEA ($FF8000).l,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    tst_b(read8(TITLE_BACK_BUFFER));                charge(12);  // TST.B ($FFBC).w
    charge(8); if (Z()) goto map_tile_base_set;                  // BEQ.S map_tile_base_set
    cmp_w(7, D7);                                   charge(8);   // CMPI.W #7,D7
    charge(8); if (C()) goto map_tile_base_set;                  // BCS.S map_tile_base_set
    move_w(0x0300, D0);                             charge(8);   // MOVE.W #$300,D0
map_tile_base_set:
    JSR(0x00448E, func_0018B4, 20);                              // JSR ($0018B4).l
    // The pictures without art of their own lack two cells on a domestic console.
    cmp_w(7, D7);                                   charge(8);   // CMPI.W #7,D7
    charge(10); if (!C()) goto map_to_vram;                      // BCC.S map_to_vram
    btst_m(7, CONSOLE_VERSION);                     charge(16);  // BTST #7,($FFD8).w
loc_00449A:
    charge(10); if (!Z()) goto map_to_vram;                      // BNE.S map_to_vram
    clr_l_m(PICTURE_DOMESTIC_CELLS);                charge(28);  // CLR.L ($FF83AC).l
map_to_vram:
    tst_b(read8(TITLE_BACK_BUFFER));                charge(12);  // TST.B ($FFBC).w
    charge(10); if (!Z()) goto loc_0044CC;                       // BNE.S loc_0044CC
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    movea_l(PICTURE_MAP_BUFFER, A1);                charge(12);  // LEA ($FF8000).l,A1
    move_l(0x40000003, D0);                         charge(12);  // MOVE.L #$40000003,D0
loc_0044B8:
    move_w(39, D1);                                 charge(8);   // MOVE.W #39,D1
    move_w(27, D2);                                 charge(8);   // MOVE.W #27,D2
    JSR(0x0044C6, func_0014E6, 20);                              // JSR ($0014E6).l
    move_to_sr(0x2300);                             charge(16);  // MOVE #$2300,SR
    RTS();                                                       // RTS
loc_0044CC:
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    movea_l(abs_w(PICTURE_MAP_BUFFER), A1);         charge(8);   // LEA ($8000).w,A1
    move_l(0x60000003, D0);                         charge(12);  // MOVE.L #$60000003,D0
    moveq(39, D1);                                  charge(4);   // MOVEQ #39,D1
    moveq(27, D2);                                  charge(4);   // MOVEQ #27,D2
    JSR(0x0044E2, func_0014E6, 18);                              // JSR ($14E6).w
loc_0044E2:
    move_to_sr(0x2300);                             charge(16);  // MOVE #$2300,SR
    RTS();                                                       // RTS
}
uint32_t func_00440C(uint32_t) { return picture_load(0x00440C); }
uint32_t func_004446(uint32_t) { return picture_load(0x004446); }
uint32_t func_00445A(uint32_t) { return picture_load(0x00445A); }
uint32_t func_004466(uint32_t) { return picture_load(0x004466); }
uint32_t func_00446E(uint32_t) { return picture_load(0x00446E); }
uint32_t func_00449A(uint32_t) { return picture_load(0x00449A); }
uint32_t func_0044B8(uint32_t) { return picture_load(0x0044B8); }
uint32_t func_0044CC(uint32_t) { return picture_load(0x0044CC); }
uint32_t func_0044E2(uint32_t) { return picture_load(0x0044E2); }
