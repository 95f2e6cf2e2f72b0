// The save-slot panels' changing parts, redrawn every vertical blank straight through the
// VDP ports: each slot's top frame (empty, or one of four images that change every 4
// frames), its label row (empty text, completed text, or the zone label and a two-cell zone
// number), its player-mode picture and beside it either the empty block or the lives and
// continues as large two-digit counters. Panel n lies 13 cells right of panel n - 1 on the
// 128-cell plane B.
//
// Lives and continues come from save RAM; the counter cells are meant for 0 to 99, and a
// larger value would draw from past the digit table, so it is drawn as 99 (logged once).
#include <cstdio>

#include "game/save/ram.h"
#include "game/screens/save_slots/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t PANEL_FRAME_EMPTY_MAP = 0x3A20DE;   // 10 x 7 tile words
static constexpr uint32_t PANEL_FRAME_ANIM_TABLE = 0x3A216A;  // 4 longs, each + 0x200000 a 10 x 7 map
static constexpr uint32_t ZONE_NUMBER_DIGITS = 0x00C95E;      // 14 byte pairs: left (negative = blank), right
static constexpr uint32_t SLOT_PICTURE_MAPS = 0x00DA8A;       // 4 entries of 32 bytes: 3 x 5 tile words
static constexpr uint32_t EMPTY_SLOT_SIDE_MAP = 0x00DB08;     // 2 x 5 tile words
static constexpr uint32_t COUNTER_DIGIT_TILES = 0x00CA4C;     // 11 pairs (upper, lower): 0-9, blank
static constexpr uint32_t TEXT_EMPTY_SLOT = 0x00DB2B;
static constexpr uint32_t TEXT_ZONE_LABEL = 0x00DB31;
static constexpr uint32_t TEXT_SLOT_COMPLETE = 0x00DB36;

uint32_t g_slot_counter_clamps;

// A counter above 99 (a damaged save record) is drawn as 99.
static void clamp_counter(void) {
    uint32_t value = g_cpu.D[0] & 0xFF;
    if (value <= 99) return;
    if (g_slot_counter_clamps++ == 0)
        fprintf(stderr, "[SRAM] save slot counter %u drawn as 99 (a damaged save record)\n", value);
    set_b(g_cpu.D[0], 99);
}

// Vertical-blank hook of the save-slot screen: all eight panels, in three passes.
static uint32_t slot_panels(uint32_t entry) {
    switch (entry) {
    case 0x00C8B2: goto loc_00C8B2;
    case 0x00C8BE: goto loc_00C8BE;
    case 0x00C8E6: goto loc_00C8E6;
    case 0x00C912: goto loc_00C912;
    case 0x00C932: goto loc_00C932;
    case 0x00C936: goto loc_00C936;
    case 0x00C946: goto loc_00C946;
    case 0x00C94C: goto loc_00C94C;
    case 0x00C97A: goto loc_00C97A;
    case 0x00C98C: goto loc_00C98C;
    case 0x00C994: goto loc_00C994;
    case 0x00C99A: goto loc_00C99A;
    case 0x00C9CC: goto loc_00C9CC;
    case 0x00CA02: goto loc_00CA02;
    }
    // Pass 1: the top frames; a used slot's image changes every 4 frames.
loc_00C890:
    move_w(read16(LEVEL_FRAME_WORD), D0);           charge(12);  // MOVE.W ($FE04).w,D0
    and_w(0x000C, D0);                              charge(8);   // ANDI.W #$000C,D0
    movea_l(PANEL_FRAME_ANIM_TABLE, A2);            charge(12);  // LEA ($3A216A).l,A2
    movea_l(read32(A2 + sext_w(D0)), A2);           charge(18);  // MOVEA.L 0(A2,D0.W),A2
    adda_l(0x200000, A2);                           charge(16);  // ADDA.L #$200000,A2
    movea_w(SAVE_BLOCK_B, A0);                      charge(8);   // LEA ($E6AC).w,A0
    move_w(0xC21A, D7);                             charge(8);   // MOVE.W #$C21A,D7
    moveq(7, D6);                                   charge(4);   // MOVEQ #7,D6
loc_00C8B2:
    movea_l(A2, A1);                                charge(4);   // MOVEA.L A2,A1
    tst_b(read8(A0 + SLOT_STATE));                  charge(8);   // TST.B (A0)
    charge(10); if (!N()) goto loc_00C8BE;                       // BPL.S loc_00C8BE
    movea_l(PANEL_FRAME_EMPTY_MAP, A1);             charge(12);  // LEA ($3A20DE).l,A1
loc_00C8BE:
    move_w(D7, D0);                                 charge(4);   // MOVE.W D7,D0
    JSR(0x00C8C2, func_00C87E, 18);                              // BSR.S $00C87E
    moveq(9, D1);                                   charge(4);   // MOVEQ #9,D1
    moveq(6, D2);                                   charge(4);   // MOVEQ #6,D2
    JSR(0x00C8CC, func_001506, 20);                              // JSR ($001506).l
    add_w(0x1A, D7);                                charge(8);   // ADDI.W #$1A,D7
    movea_l(A0 + 10, A0);                           charge(8);   // LEA 10(A0),A0
    charge(10); if (dbra(D6)) goto loc_00C8B2;                   // DBF D6,loc_00C8B2
    // Pass 2: the label rows; the text writer uses D4-D6, so this pass counts in D3.
    movea_w(SAVE_SLOT_OBJECTS, A3);                 charge(8);   // LEA ($B128).w,A3
    move_w(0xCA20, D7);                             charge(8);   // MOVE.W #$CA20,D7
    movea_w(SAVE_BLOCK_B, A0);                      charge(8);   // LEA ($E6AC).w,A0
    moveq(7, D3);                                   charge(4);   // MOVEQ #7,D3
loc_00C8E6:
    move_w(D7, D0);                                 charge(4);   // MOVE.W D7,D0
    sub_w(2, D0);                                   charge(4);   // SUBQ.W #2,D0
    JSR(0x00C8EE, func_00C87E, 18);                              // BSR.W $00C87E
    move_l_m(D0, A6 + 4);                           charge(16);  // MOVE.L D0,4(A6)
    move_w_m(0x82B1, A6);                           charge(12);  // MOVE.W #$82B1,(A6)
    movea_l(TEXT_EMPTY_SLOT, A1);                   charge(8);   // LEA $00DB2B(PC),A1
    tst_b(read8(A0 + SLOT_STATE));                  charge(8);   // TST.B (A0)
    charge(8); if (N()) goto loc_00C946;                         // BMI.S loc_00C946
    movea_l(TEXT_SLOT_COMPLETE, A1);                charge(8);   // LEA $00DB36(PC),A1
    move_b(read8(A3 + SLOT_ZONE_CURSOR + 1), D0);   charge(12);  // MOVE.B $37(A3),D0
    cmp_b(read8(A3 + SLOT_PROGRESS_COPY), D0);      charge(12);  // CMP.B $3A(A3),D0
    charge(10); if (!Z()) goto loc_00C912;                       // BNE.S loc_00C912
    tst_b(read8(A3 + SLOT_COMPLETION));             charge(12);  // TST.B $3B(A3)
    charge(10); if (!Z()) goto loc_00C946;                       // BNE.S loc_00C946
    // The zone label over the 0x82B1 cell, then the two number cells after it.
loc_00C912:
    move_w(D7, D0);                                 charge(4);   // MOVE.W D7,D0
    sub_w(2, D0);                                   charge(4);   // SUBQ.W #2,D0
    movea_l(TEXT_ZONE_LABEL, A1);                   charge(8);   // LEA $00DB31(PC),A1
    JSR(0x00C91E, func_00D9F4, 18);                              // BSR.W $00D9F4
    move_w(read16(A3 + SLOT_ZONE_CURSOR), D0);      charge(12);  // MOVE.W $36(A3),D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(ZONE_NUMBER_DIGITS + sext_w(D0)), D1); charge(14); // MOVE.B $00C95E(PC,D0.W),D1
    charge(10); if (!N()) goto loc_00C932;                       // BPL.S loc_00C932
    move_w(0x8000, D1);                             charge(8);   // MOVE.W #$8000,D1
    charge(10); goto loc_00C936;                                 // BRA.S loc_00C936
loc_00C932:
    add_w(0xA562, D1);                              charge(8);   // ADDI.W #$A562,D1
loc_00C936:
    move_w_m(D1, A6);                               charge(8);   // MOVE.W D1,(A6)
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(ZONE_NUMBER_DIGITS + 1 + sext_w(D0)), D1); charge(14); // MOVE.B $00C95F(PC,D0.W),D1
    add_w(0xA562, D1);                              charge(8);   // ADDI.W #$A562,D1
    move_w_m(D1, A6);                               charge(8);   // MOVE.W D1,(A6)
    charge(10); goto loc_00C94C;                                 // BRA.S loc_00C94C
loc_00C946:
    move_w(D7, D0);                                 charge(4);   // MOVE.W D7,D0
    JSR(0x00C94C, func_00D9F4, 18);                              // BSR.W $00D9F4
loc_00C94C:
    add_w(0x1A, D7);                                charge(8);   // ADDI.W #$1A,D7
    movea_l(A0 + 10, A0);                           charge(8);   // LEA 10(A0),A0
    movea_l(A3 + OBJECT_SLOT_SIZE, A3);             charge(8);   // LEA $4A(A3),A3
    charge(10); if (dbra(D3)) goto loc_00C8E6;                   // DBF D3,loc_00C8E6
    charge(10); goto loc_00C97A;                                 // BRA.S loc_00C97A
    // Pass 3: picture by player mode (0 and 1 share one; an empty slot its own), then the
    // empty block or the two counters.
loc_00C97A:
    movea_l(SLOT_PICTURE_MAPS, A2);                 charge(8);   // LEA $00DA8A(PC),A2
    movea_w(SAVE_SLOT_OBJECTS, A3);                 charge(8);   // LEA ($B128).w,A3
    move_w(0xD220, D7);                             charge(8);   // MOVE.W #$D220,D7
    movea_w(SAVE_BLOCK_B, A0);                      charge(8);   // LEA ($E6AC).w,A0
    moveq(7, D6);                                   charge(4);   // MOVEQ #7,D6
loc_00C98C:
    move_w(read16(A3 + SLOT_PLAYER_MODE), D0);      charge(12);  // MOVE.W $34(A3),D0
    charge(10); if (!Z()) goto loc_00C994;                       // BNE.S loc_00C994
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
loc_00C994:
    tst_b(read8(A0 + SLOT_STATE));                  charge(8);   // TST.B (A0)
    charge(10); if (!N()) goto loc_00C99A;                       // BPL.S loc_00C99A
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_00C99A:
    lsl_w(5, D0);                                   charge(16);  // LSL.W #5,D0
    movea_l(A2 + sext_w(D0), A1);                   charge(12);  // LEA 0(A2,D0.W),A1
    move_w(D7, D0);                                 charge(4);   // MOVE.W D7,D0
    JSR(0x00C9A6, func_00C87E, 18);                              // BSR.W $00C87E
    moveq(2, D1);                                   charge(4);   // MOVEQ #2,D1
    moveq(4, D2);                                   charge(4);   // MOVEQ #4,D2
    JSR(0x00C9B0, func_001506, 20);                              // JSR ($001506).l
    tst_b(read8(A0 + SLOT_STATE));                  charge(8);   // TST.B (A0)
    charge(10); if (!N()) goto loc_00C9CC;                       // BPL.S loc_00C9CC
    movea_l(EMPTY_SLOT_SIDE_MAP, A1);               charge(8);   // LEA $00DB08(PC),A1
    move_w(D7, D0);                                 charge(4);   // MOVE.W D7,D0
    add_w(6, D0);                                   charge(4);   // ADDQ.W #6,D0
    JSR(0x00C9C0, func_00C87E, 18);                              // BSR.W $00C87E
    moveq(1, D1);                                   charge(4);   // MOVEQ #1,D1
    moveq(4, D2);                                   charge(4);   // MOVEQ #4,D2
    JSR(0x00C9CA, func_001506, 20);                              // JSR ($001506).l
    charge(10); goto loc_00CA02;                                 // BRA.S loc_00CA02
loc_00C9CC:
    move_b(read8(A3 + SLOT_LIVES_COPY), D0);        charge(12);  // MOVE.B $3E(A3),D0
    BSR(0x00C9D4, func_00CA14, 18);                              // BSR.W $00CA14
    move_w(D7, D0);                                 charge(4);   // MOVE.W D7,D0
    add_w(6, D0);                                   charge(4);   // ADDQ.W #6,D0
    JSR(0x00C9DC, func_00C87E, 18);                              // BSR.W $00C87E
    moveq(1, D1);                                   charge(4);   // MOVEQ #1,D1
    moveq(1, D2);                                   charge(4);   // MOVEQ #1,D2
    JSR(0x00C9E6, func_001506, 20);                              // JSR ($001506).l
    move_b(read8(A3 + SLOT_CONTINUES_COPY), D0);    charge(12);  // MOVE.B $3F(A3),D0
    BSR(0x00C9EE, func_00CA14, 18);                              // BSR.W $00CA14
    move_w(D7, D0);                                 charge(4);   // MOVE.W D7,D0
    add_w(0x306, D0);                               charge(8);   // ADDI.W #$306,D0
    JSR(0x00C9F8, func_00C87E, 18);                              // BSR.W $00C87E
    moveq(1, D1);                                   charge(4);   // MOVEQ #1,D1
    moveq(1, D2);                                   charge(4);   // MOVEQ #1,D2
    JSR(0x00CA02, func_001506, 20);                              // JSR ($001506).l
loc_00CA02:
    add_w(0x1A, D7);                                charge(8);   // ADDI.W #$1A,D7
    movea_l(A0 + 10, A0);                           charge(8);   // LEA 10(A0),A0
    movea_l(A3 + OBJECT_SLOT_SIZE, A3);             charge(8);   // LEA $4A(A3),A3
    charge(10); if (dbra(D6)) goto loc_00C98C;                   // DBF D6,loc_00C98C
    RTS();                                                       // RTS
}
uint32_t func_00C890(uint32_t) { return slot_panels(0x00C890); }
uint32_t func_00C8B2(uint32_t) { return slot_panels(0x00C8B2); }
uint32_t func_00C8BE(uint32_t) { return slot_panels(0x00C8BE); }
uint32_t func_00C8E6(uint32_t) { return slot_panels(0x00C8E6); }
uint32_t func_00C912(uint32_t) { return slot_panels(0x00C912); }
uint32_t func_00C932(uint32_t) { return slot_panels(0x00C932); }
uint32_t func_00C936(uint32_t) { return slot_panels(0x00C936); }
uint32_t func_00C946(uint32_t) { return slot_panels(0x00C946); }
uint32_t func_00C94C(uint32_t) { return slot_panels(0x00C94C); }
uint32_t func_00C97A(uint32_t) { return slot_panels(0x00C97A); }
uint32_t func_00C98C(uint32_t) { return slot_panels(0x00C98C); }
uint32_t func_00C994(uint32_t) { return slot_panels(0x00C994); }
uint32_t func_00C99A(uint32_t) { return slot_panels(0x00C99A); }
uint32_t func_00C9CC(uint32_t) { return slot_panels(0x00C9CC); }
uint32_t func_00CA02(uint32_t) { return slot_panels(0x00CA02); }

// Two-digit block of the value in D0.b (0-99): tens and ones by repeated subtraction, a
// leading zero drawn blank; the four tile words go to digit_block_buffer in row order
// (tens upper, ones upper, tens lower, ones lower). Out: A1 = the buffer.
static uint32_t digit_block(uint32_t entry) {
    switch (entry) {
    case 0x00CA16: goto loc_00CA16;
    case 0x00CA2E: goto loc_00CA2E;
    }
loc_00CA14:
    clamp_counter();
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
loc_00CA16:
    add_w(1, D1);                                   charge(4);   // ADDQ.W #1,D1
    sub_b(10, D0);                                  charge(8);   // SUBI.B #10,D0
    charge(10); if (!C()) goto loc_00CA16;                       // BCC.S loc_00CA16
    sub_w(1, D1);                                   charge(4);   // SUBQ.W #1,D1
    add_b(10, D0);                                  charge(8);   // ADDI.B #10,D0
    movea_w(DIGIT_BLOCK_BUFFER, A1);                charge(8);   // LEA ($EEEA).w,A1
    lsl_w(2, D1);                                   charge(10);  // LSL.W #2,D1
    charge(10); if (!Z()) goto loc_00CA2E;                       // BNE.S loc_00CA2E
    moveq(40, D1);                                  charge(4);   // MOVEQ #40,D1
loc_00CA2E:
    and_w(0xFF, D0);                                charge(8);   // ANDI.W #$FF,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    move_w_m(read16(COUNTER_DIGIT_TILES + sext_w(D1)), A1); charge(18); // MOVE.W $00CA4C(PC,D1.W),(A1)
    move_w_m(read16(COUNTER_DIGIT_TILES + 2 + sext_w(D1)), A1 + 4); charge(22); // MOVE.W $00CA4E(PC,D1.W),4(A1)
    move_w_m(read16(COUNTER_DIGIT_TILES + sext_w(D0)), A1 + 2); charge(22); // MOVE.W $00CA4C(PC,D0.W),2(A1)
    move_w_m(read16(COUNTER_DIGIT_TILES + 2 + sext_w(D0)), A1 + 6); charge(22); // MOVE.W $00CA4E(PC,D0.W),6(A1)
    RTS();                                                       // RTS
}
uint32_t func_00CA14(uint32_t) { return digit_block(0x00CA14); }
uint32_t func_00CA16(uint32_t) { return digit_block(0x00CA16); }
uint32_t func_00CA2E(uint32_t) { return digit_block(0x00CA2E); }
