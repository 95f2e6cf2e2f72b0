// Zone 0 act 1 background routines of the second program: the band values and scroll of
// the two act 1 backgrounds (the first one fanned out from a fixed point, the second one
// with slow parallax, a drifting top and a ramp, split at the water surface with a
// per-line ripple), the fall and the column wave of the act switch, and the masked
// overlay of another layout row onto a block-row strip just queued for drawing.
//
// The band values live in scroll_table ($FFA800): the first background's 37 ramp words
// from $FFA828 and ten redraw longs from $FFA800; the second background's 26 words from
// $FFA808 with its drift accumulator at $FFA83C. The two share the area and never run in
// the same frame.
#include "game/level/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// ROM tables of the zone (data of the image, read at run time).
constexpr uint32_t ZONE0_RIPPLE_A = 0x23A170;          // words: plane A ripple under water
constexpr uint32_t ZONE0_RIPPLE_B = 0x23A3B0;          // words: plane B ripple under water
constexpr uint32_t ZONE0_WATER_BANDS = 0x23B258;       // band heights of the second background
constexpr uint32_t ZONE0_COLUMN_WAVE = 0x23B274;       // 16 signed bytes: column wave

// Chunk row lookup of the overlay: D3 := (D0 asr 5) & the layout row mask, A4 := the chunk
// list of that 128-pixel layout row (row pointers at A3); then (0x239B0A) A5 := the row of
// the chunk in column D1 at y D0 within the chunk table.
static uint32_t overlay_chunk_row(uint32_t entry) {
    switch (entry) {
    case 0x239B0A: goto loc_239B0A;
    }
loc_239AFE:
    move_w(D0, D3);                                 charge(4);   // MOVE.W D0,D3
    asr_w(5, D3);                                   charge(16);  // ASR.W #5,D3
    and_w(read16(LAYOUT_ROW_MASK), D3);             charge(12);  // AND.W ($EEAE).w,D3
    movea_w(read16(A3 + sext_w(D3)), A4);           charge(14);  // MOVEA.W 0(A3,D3.W),A4
loc_239B0A:
    moveq(0, D3);                                   charge(4);   // MOVEQ #0,D3
    move_b(read8(A4 + sext_w(D1)), D3);             charge(14);  // MOVE.B 0(A4,D1.W),D3
    lsl_w(7, D3);                                   charge(20);  // LSL.W #7,D3
    move_w(D0, D4);                                 charge(4);   // MOVE.W D0,D4
    and_w(0x70, D4);                                charge(8);   // ANDI.W #$70,D4
    add_w(D4, D3);                                  charge(4);   // ADD.W D4,D3
    movea_l(CHUNK_TABLE, A5);                       charge(12);  // LEA ($FF0000).l,A5
    adda_w(D3, A5);                                 charge(8);   // ADDA.W D3,A5
    RTS();                                                       // RTS
}
uint32_t func_239AFE(uint32_t) { return overlay_chunk_row(0x239AFE); }
uint32_t func_239B0A(uint32_t) { return overlay_chunk_row(0x239B0A); }

// Masked block-row overlay: the tiles of the layout row at y D0 replace, block by block,
// those of the strip entry at A0 that the row drawer just queued, where the mask list at
// A6 says so (16 bytes for the top tile row, then 16 for the bottom one). D1 = x of the
// first block, D6 = blocks minus 1, A2 = block table, A3 = layout row pointers. Ends the
// queue with a zero word behind the entry.
static uint32_t overlay_block_row(uint32_t entry) {
    switch (entry) {
    case 0x23ABAE: goto loc_23ABAE;
    case 0x23ABD6: goto loc_23ABD6;
    case 0x23ABEC: goto loc_23ABEC;
    case 0x23ABF2: goto loc_23ABF2;
    case 0x23ABFC: goto loc_23ABFC;
    case 0x23AC0C: goto loc_23AC0C;
    }
loc_23AB96:
    asr_w(4, D1);                                   charge(14);  // ASR.W #4,D1
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    and_w(0xE, D2);                                 charge(8);   // ANDI.W #$E,D2
    asr_w(3, D1);                                   charge(12);  // ASR.W #3,D1
    adda_l(4, A0);                                  charge(8);   // ADDQ.L #4,A0
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
    movea_l(A0 + 0x40, A0);                         charge(8);   // LEA $40(A0),A0
    JSR(0x23ABAE, func_239AFE, 18);                              // BSR.W $239AFE
loc_23ABAE:
    // The block word and its two tile pairs (top in D5, bottom in D4); y-flip.
    move_w(read16(A5 + sext_w(D2)), D3);            charge(14);  // MOVE.W 0(A5,D2.W),D3
    move_w(D3, D4);                                 charge(4);   // MOVE.W D3,D4
    and_w(0x3FF, D4);                               charge(8);   // ANDI.W #$3FF,D4
    lsl_w(3, D4);                                   charge(12);  // LSL.W #3,D4
    move_l(read32(A2 + sext_w(D4)), D5);            charge(18);  // MOVE.L 0(A2,D4.W),D5
    move_l(read32(A2 + 4 + sext_w(D4)), D4);        charge(18);  // MOVE.L 4(A2,D4.W),D4
    btst_l(11, D3);                                 charge(10);  // BTST #11,D3
    charge(8); if (Z()) goto loc_23ABD6;                         // BEQ.S loc_23ABD6
    eor_l(0x10001000, D5);                          charge(16);  // EORI.L #$10001000,D5
    eor_l(0x10001000, D4);                          charge(16);  // EORI.L #$10001000,D4
    exg(D4, D5);                                    charge(6);   // EXG D4,D5
loc_23ABD6:
    btst_l(10, D3);                                 charge(10);  // BTST #10,D3
    charge(8); if (Z()) goto loc_23ABEC;                         // BEQ.S loc_23ABEC
    eor_l(0x08000800, D5);                          charge(16);  // EORI.L #$08000800,D5
    eor_l(0x08000800, D4);                          charge(16);  // EORI.L #$08000800,D4
    swap_words(D5);                                 charge(4);   // SWAP D5
    swap_words(D4);                                 charge(4);   // SWAP D4
loc_23ABEC:
    tst_b(read8(pi_b(A6)));                         charge(8);   // TST.B (A6)+
    charge(8); if (Z()) goto loc_23ABF2;                         // BEQ.S loc_23ABF2
    move_l_m(D5, A1);                               charge(12);  // MOVE.L D5,(A1)
loc_23ABF2:
    adda_l(4, A1);                                  charge(8);   // ADDQ.L #4,A1
    tst_b(read8(A6 + 15));                          charge(12);  // TST.B 15(A6)
    charge(8); if (Z()) goto loc_23ABFC;                         // BEQ.S loc_23ABFC
    move_l_m(D4, A0);                               charge(12);  // MOVE.L D4,(A0)
loc_23ABFC:
    // Next block; at a chunk boundary the next chunk of the same layout row.
    adda_l(4, A0);                                  charge(8);   // ADDQ.L #4,A0
    add_w(2, D2);                                   charge(4);   // ADDQ.W #2,D2
    and_w(0xE, D2);                                 charge(8);   // ANDI.W #$E,D2
    charge(10); if (!Z()) goto loc_23AC0C;                       // BNE.S loc_23AC0C
    add_w(1, D1);                                   charge(4);   // ADDQ.W #1,D1
    JSR(0x23AC0C, func_239B0A, 18);                              // BSR.W $239B0A
loc_23AC0C:
    charge(10); if (dbra(D6)) goto loc_23ABAE;                   // DBF D6,loc_23ABAE
    clr_w_m(A0);                                    charge(12);  // CLR.W (A0)
    RTS();                                                       // RTS
}
uint32_t func_23AB96(uint32_t) { return overlay_block_row(0x23AB96); }
uint32_t func_23ABAE(uint32_t) { return overlay_block_row(0x23ABAE); }
uint32_t func_23ABD6(uint32_t) { return overlay_block_row(0x23ABD6); }
uint32_t func_23ABEC(uint32_t) { return overlay_block_row(0x23ABEC); }
uint32_t func_23ABF2(uint32_t) { return overlay_block_row(0x23ABF2); }
uint32_t func_23ABFC(uint32_t) { return overlay_block_row(0x23ABFC); }
uint32_t func_23AC0C(uint32_t) { return overlay_block_row(0x23AC0C); }

// First background's band values: plane_b_y follows plane_a_y; H = x / 2 (x = draw_flags_b
// when negative, else plane_a_x). At H >= $580 all 37 words at $FFA828 are H; below, word
// 0 is H and the others fan out from $580 by (H - $580) * (32 + k) / 32. The first word
// and every fourth from word 1, made non-negative, go to the redraw longs at $FFA800.
static uint32_t fanned_band_values(uint32_t entry) {
    switch (entry) {
    case 0x23AFE2: goto loc_23AFE2;
    case 0x23AFF0: goto loc_23AFF0;
    case 0x23AFF8: goto loc_23AFF8;
    case 0x23B008: goto loc_23B008;
    case 0x23B018: goto loc_23B018;
    case 0x23B026: goto loc_23B026;
    case 0x23B02C: goto loc_23B02C;
    case 0x23B032: goto loc_23B032;
    }
loc_23AFD2:
    move_w_m(read16(PLANE_A_Y), PLANE_B_Y);         charge(20);  // MOVE.W ($EE84).w,($EE90).w
    move_w(read16(DRAW_FLAGS_B), D0);               charge(12);  // MOVE.W ($EEB6).w,D0
    charge(8); if (N()) goto loc_23AFE2;                         // BMI.S loc_23AFE2
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
loc_23AFE2:
    asr_w(1, D0);                                   charge(8);   // ASR.W #1,D0
    movea_w(SCROLL_TABLE + 0x28, A1);               charge(8);   // LEA ($A828).w,A1
    moveq(36, D1);                                  charge(4);   // MOVEQ #36,D1
    cmp_w(0x580, D0);                               charge(8);   // CMPI.W #$580,D0
    charge(8); if (cc_lt()) goto loc_23AFF8;                     // BLT.S loc_23AFF8
loc_23AFF0:
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    charge(10); if (dbra(D1)) goto loc_23AFF0;                   // DBF D1,loc_23AFF0
    charge(10); goto loc_23B018;                                 // BRA.S loc_23B018
loc_23AFF8:
    // The ramp: a 16.16 running sum from (H - $580) up by (H - $580) / 32 a word.
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    sub_w(0x580, D0);                               charge(8);   // SUBI.W #$580,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    clr_w(D0);                                      charge(4);   // CLR.W D0
    move_l(D0, D2);                                 charge(4);   // MOVE.L D0,D2
    asr_l(5, D2);                                   charge(18);  // ASR.L #5,D2
    sub_w(1, D1);                                   charge(4);   // SUBQ.W #1,D1
loc_23B008:
    add_l(D2, D0);                                  charge(8);   // ADD.L D2,D0
    move_l(D0, D3);                                 charge(4);   // MOVE.L D0,D3
    swap_words(D3);                                 charge(4);   // SWAP D3
    add_w(0x580, D3);                               charge(8);   // ADDI.W #$580,D3
    move_w_m(D3, pi_w(A1));                         charge(8);   // MOVE.W D3,(A1)+
    charge(10); if (dbra(D1)) goto loc_23B008;                   // DBF D1,loc_23B008
loc_23B018:
    // The redraw longs' high words, negative values as 0.
    movea_w(SCROLL_TABLE, A5);                      charge(8);   // LEA ($A800).w,A5
    movea_w(SCROLL_TABLE + 0x28, A1);               charge(8);   // LEA ($A828).w,A1
    move_w(read16(pi_w(A1)), D0);                   charge(8);   // MOVE.W (A1)+,D0
    charge(10); if (!N()) goto loc_23B026;                       // BPL.S loc_23B026
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_23B026:
    move_w_m(D0, A5);                               charge(8);   // MOVE.W D0,(A5)
    moveq(8, D1);                                   charge(4);   // MOVEQ #8,D1
    adda_l(4, A5);                                  charge(8);   // ADDQ.L #4,A5
loc_23B02C:
    move_w(read16(A1), D0);                         charge(8);   // MOVE.W (A1),D0
    charge(10); if (!N()) goto loc_23B032;                       // BPL.S loc_23B032
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_23B032:
    move_w_m(D0, A5);                               charge(8);   // MOVE.W D0,(A5)
    adda_l(8, A1);                                  charge(8);   // ADDQ.L #8,A1
    adda_l(4, A5);                                  charge(8);   // ADDQ.L #4,A5
    charge(10); if (dbra(D1)) goto loc_23B02C;                   // DBF D1,loc_23B02C
    RTS();                                                       // RTS
}
uint32_t func_23AFD2(uint32_t) { return fanned_band_values(0x23AFD2); }
uint32_t func_23AFE2(uint32_t) { return fanned_band_values(0x23AFE2); }
uint32_t func_23AFF0(uint32_t) { return fanned_band_values(0x23AFF0); }
uint32_t func_23AFF8(uint32_t) { return fanned_band_values(0x23AFF8); }
uint32_t func_23B008(uint32_t) { return fanned_band_values(0x23B008); }
uint32_t func_23B018(uint32_t) { return fanned_band_values(0x23B018); }
uint32_t func_23B026(uint32_t) { return fanned_band_values(0x23B026); }
uint32_t func_23B02C(uint32_t) { return fanned_band_values(0x23B02C); }
uint32_t func_23B032(uint32_t) { return fanned_band_values(0x23B032); }

// Second background's band values (X = plane_a_x - $1300, all 16.16, the integer word
// stored): plane_b_y at half plane_a_y; 7X/16 for the far band and $FFA804; X/32; six
// drifting words from $FFA812 down, each one accumulator step A further than the one
// below it and X/32 nearer; thirteen ramp words X * (9 + j) / 256 from $FFA816 up. The
// accumulator at $FFA83C moves on by $2000 a call.
static uint32_t drifting_band_values(uint32_t entry) {
    switch (entry) {
    case 0x23B0AE: goto loc_23B0AE;
    case 0x23B0C6: goto loc_23B0C6;
    }
loc_23B03E:
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    asr_w(1, D0);                                   charge(8);   // ASR.W #1,D0
    move_w_m(D0, PLANE_B_Y);                        charge(12);  // MOVE.W D0,($EE90).w
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    sub_w(0x1300, D0);                              charge(8);   // SUBI.W #$1300,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    clr_w(D0);                                      charge(4);   // CLR.W D0
    move_l(D0, D1);                                 charge(4);   // MOVE.L D0,D1
    asr_l(1, D1);                                   charge(10);  // ASR.L #1,D1
    move_l(D0, D2);                                 charge(4);   // MOVE.L D0,D2
    asr_l(4, D2);                                   charge(16);  // ASR.L #4,D2
    sub_l(D2, D1);                                  charge(8);   // SUB.L D2,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w_m(D1, SCROLL_TABLE + 0x30);              charge(16);  // MOVE.W D1,($FFA830).l
    move_w_m(D1, SCROLL_TABLE + 0x32);              charge(16);  // MOVE.W D1,($FFA832).l
    move_w_m(D1, SCROLL_TABLE + 0x34);              charge(16);  // MOVE.W D1,($FFA834).l
    move_w_m(D1, SCROLL_TABLE + 0x36);              charge(16);  // MOVE.W D1,($FFA836).l
    move_w_m(D1, SCROLL_TABLE + 0x38);              charge(16);  // MOVE.W D1,($FFA838).l
    move_w_m(D1, SCROLL_TABLE + 0x3A);              charge(16);  // MOVE.W D1,($FFA83A).l
    move_w_m(D1, SCROLL_TABLE + 0x04);              charge(16);  // MOVE.W D1,($FFA804).l
    move_l(D0, D1);                                 charge(4);   // MOVE.L D0,D1
    asr_l(5, D1);                                   charge(18);  // ASR.L #5,D1
    move_l(D1, D2);                                 charge(4);   // MOVE.L D1,D2
    swap_words(D2);                                 charge(4);   // SWAP D2
    move_w_m(D2, SCROLL_TABLE + 0x14);              charge(16);  // MOVE.W D2,($FFA814).l
    move_l(read32(ZONE0_BG_DRIFT), D3);             charge(16);  // MOVE.L ($A83C).w,D3
    add_l_m(0x2000, ZONE0_BG_DRIFT);                charge(36);  // ADDI.L #$2000,($FFA83C).l
    asr_l(6, D0);                                   charge(20);  // ASR.L #6,D0
    movea_w(SCROLL_TABLE + 0x14, A1);               charge(8);   // LEA ($A814).w,A1
    moveq(5, D2);                                   charge(4);   // MOVEQ #5,D2
loc_23B0AE:
    add_l(D3, D0);                                  charge(8);   // ADD.L D3,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_w_m(D0, pd_w(A1));                         charge(8);   // MOVE.W D0,-(A1)
    swap_words(D0);                                 charge(4);   // SWAP D0
    add_l(D1, D0);                                  charge(8);   // ADD.L D1,D0
    charge(10); if (dbra(D2)) goto loc_23B0AE;                   // DBF D2,loc_23B0AE
    move_l(D1, D0);                                 charge(4);   // MOVE.L D1,D0
    asr_l(3, D1);                                   charge(14);  // ASR.L #3,D1
    movea_w(SCROLL_TABLE + 0x16, A1);               charge(8);   // LEA ($A816).w,A1
    moveq(12, D2);                                  charge(4);   // MOVEQ #12,D2
loc_23B0C6:
    add_l(D1, D0);                                  charge(8);   // ADD.L D1,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    swap_words(D0);                                 charge(4);   // SWAP D0
    charge(10); if (dbra(D2)) goto loc_23B0C6;                   // DBF D2,loc_23B0C6
    RTS();                                                       // RTS
}
uint32_t func_23B03E(uint32_t) { return drifting_band_values(0x23B03E); }
uint32_t func_23B0AE(uint32_t) { return drifting_band_values(0x23B0AE); }
uint32_t func_23B0C6(uint32_t) { return drifting_band_values(0x23B0C6); }

// A water surface at or above the top line (W <= 0 in D0): the whole screen is under
// water. The band fill above it is left out and the ripple part fills all 224 lines from
// the top, as for W = 0 (D1 = W - 1 = -1, A1 = the buffer's first long). Without this the
// split would write 224 - W lines, past the buffer and past the ripple table.
static bool water_line_above_screen() {
    if ((int16_t)(uint16_t)(D0 & 0xFFFF) > 0) return false;
    moveq(-1, D1);
    movea_w(HSCROLL_BUFFER, A1);
    return true;
}

// Second background's h-scroll: W = water_level - plane_a_y is the screen line of the
// surface. With the surface below the screen the plain band fill; else the band fill
// above it, and below it plane A from a ripple table (built at $FFA840) and plane B from
// the bands plus a second ripple table.
static uint32_t water_split_fill(uint32_t entry) {
    switch (entry) {
    case 0x23B0EE: goto loc_23B0EE;
    }
loc_23B0D4:
    movea_l(ZONE0_WATER_BANDS, A4);                 charge(8);   // LEA $23B258(PC),A4
    movea_w(SCROLL_TABLE + 0x08, A5);               charge(8);   // LEA ($A808).w,A5
    move_w(read16(WATER_LEVEL), D0);                charge(12);  // MOVE.W ($F646).w,D0
    sub_w(read16(PLANE_A_Y), D0);                   charge(12);  // SUB.W ($EE84).w,D0
    cmp_w(0xE0, D0);                                charge(8);   // CMPI.W #$E0,D0
    charge(8); if (cc_lt()) { if (water_line_above_screen()) goto all_under_water; goto loc_23B0EE; }  // BLT.S loc_23B0EE
    charge(10); JMP(0x239E8C);                                   // BRA.W $239E8C
loc_23B0EE:
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    sub_w(1, D1);                                   charge(4);   // SUBQ.W #1,D1
    JSR(0x23B0F6, func_239E90, 18);                              // BSR.W $239E90
all_under_water:
    move_l_m(A1, pd_l(A7));                         charge(12);  // MOVE.L A1,-(A7)
    // Plane A under water: 224 - W ripple words minus plane_a_x at $FFA840.
    movea_w(ZONE0_RIPPLE_PLANE_A, A1);              charge(8);   // LEA ($A840).w,A1
    move_w(read16(LEVEL_FRAME_WORD), D0);           charge(12);  // MOVE.W ($FE04).w,D0
    add_w(read16(WATER_LEVEL), D0);                 charge(12);  // ADD.W ($F646).w,D0
    add_w(read16(WATER_LEVEL), D0);                 charge(12);  // ADD.W ($F646).w,D0
    and_w(0x7E, D0);                                charge(8);   // ANDI.W #$7E,D0
    movea_l(ZONE0_RIPPLE_A, A6);                    charge(8);   // LEA $23A170(PC),A6
    adda_w(D0, A6);                                 charge(8);   // ADDA.W D0,A6
    neg_w(D1);                                      charge(4);   // NEG.W D1
    add_w(222, D1);                                 charge(8);   // ADDI.W #222,D1
    move_w(read16(PLANE_A_X), D6);                  charge(12);  // MOVE.W ($EE80).w,D6
    neg_w(D6);                                      charge(4);   // NEG.W D6
    JSR(0x23B122, func_239E74, 18);                              // BSR.W $239E74
    // Plane B under water: the bands from line W on, plus the second ripple.
    movea_l(read32(pi_l(A7)), A1);                  charge(12);  // MOVEA.L (A7)+,A1
    movea_w(ZONE0_RIPPLE_PLANE_A, A2);              charge(8);   // LEA ($A840).w,A2
    movea_l(ZONE0_WATER_BANDS, A4);                 charge(8);   // LEA $23B258(PC),A4
    movea_w(SCROLL_TABLE + 0x08, A5);               charge(8);   // LEA ($A808).w,A5
    move_w(223, D0);                                charge(8);   // MOVE.W #223,D0
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    add_w(read16(PLANE_B_Y), D0);                   charge(12);  // ADD.W ($EE90).w,D0
    move_w(read16(LEVEL_FRAME_WORD), D2);           charge(12);  // MOVE.W ($FE04).w,D2
    asr_w(1, D2);                                   charge(8);   // ASR.W #1,D2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    and_w(0x7E, D2);                                charge(8);   // ANDI.W #$7E,D2
    movea_l(ZONE0_RIPPLE_B, A6);                    charge(8);   // LEA $23A3B0(PC),A6
    adda_w(D2, A6);                                 charge(8);   // ADDA.W D2,A6
    charge(10); JMP(0x239F18);                                   // BRA.W $239F18
}
uint32_t func_23B0D4(uint32_t) { return water_split_fill(0x23B0D4); }
uint32_t func_23B0EE(uint32_t) { return water_split_fill(0x23B0EE); }

// Background fall of the act switch: while the lead character lives, the speed grows by
// $280 up to $A000 and plane_b_y (with its fraction) moves down by speed * 16.
static uint32_t background_fall(uint32_t entry) {
    switch (entry) {
    case 0x23B16E: goto loc_23B16E;
    case 0x23B178: goto loc_23B178;
    }
loc_23B152:
    cmp_b(6, read8(PLAYER_1 + OBJ_ROUTINE));        charge(16);  // CMPI.B #6,($B005).w
    charge(10); if (!C()) goto loc_23B178;                       // BCC.S loc_23B178
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_G), D0);            charge(12);  // MOVE.W ($EED4).w,D0
    add_w(0x280, D0);                               charge(8);   // ADDI.W #$280,D0
    cmp_w(0xA000, D0);                              charge(8);   // CMPI.W #$A000,D0
    charge(8); if (C()) goto loc_23B16E;                         // BCS.S loc_23B16E
    move_w(0xA000, D0);                             charge(8);   // MOVE.W #$A000,D0
loc_23B16E:
    move_w_m(D0, EVENT_SCRATCH_G);                  charge(12);  // MOVE.W D0,($EED4).w
    lsl_l(4, D0);                                   charge(16);  // LSL.L #4,D0
    add_l_m(D0, PLANE_B_Y);                         charge(24);  // ADD.L D0,($EE90).w
loc_23B178:
    RTS();                                                       // RTS
}
uint32_t func_23B152(uint32_t) { return background_fall(0x23B152); }
uint32_t func_23B16E(uint32_t) { return background_fall(0x23B16E); }
uint32_t func_23B178(uint32_t) { return background_fall(0x23B178); }

// Plane B x through four 32-pixel positions ($1000-$1060), and the 20 per-column scroll
// longs: plane_a_y above plane_b_y plus a wave byte that moves with the frame.
static uint32_t column_wave(uint32_t entry) {
    switch (entry) {
    case 0x23B1B0: goto loc_23B1B0;
    case 0x23B1C4: goto loc_23B1C4;
    }
loc_23B17A:
    cmp_b(6, read8(PLAYER_1 + OBJ_ROUTINE));        charge(16);  // CMPI.B #6,($B005).w
    charge(10); if (!C()) goto loc_23B1C4;                       // BCC.S loc_23B1C4
    add_w_m(6, PLANE_B_X_STEP);                     charge(16);  // ADDQ.W #6,($EE8E).w
    move_w(read16(PLANE_B_X_STEP), D0);             charge(12);  // MOVE.W ($EE8E).w,D0
    and_w(0x60, D0);                                charge(8);   // ANDI.W #$60,D0
    add_w(0x1000, D0);                              charge(8);   // ADDI.W #$1000,D0
    move_w_m(D0, PLANE_B_X);                        charge(12);  // MOVE.W D0,($EE8C).w
    movea_w(COLUMN_VSCROLL, A1);                    charge(8);   // LEA ($EEEA).w,A1
    movea_l(ZONE0_COLUMN_WAVE, A5);                 charge(8);   // LEA $23B274(PC),A5
    move_w(read16(LEVEL_FRAME_WORD), D0);           charge(12);  // MOVE.W ($FE04).w,D0
    asr_w(2, D0);                                   charge(10);  // ASR.W #2,D0
    move_w(read16(PLANE_A_Y), D2);                  charge(12);  // MOVE.W ($EE84).w,D2
    swap_words(D2);                                 charge(4);   // SWAP D2
    move_w(read16(PLANE_B_Y), D3);                  charge(12);  // MOVE.W ($EE90).w,D3
    moveq(19, D1);                                  charge(4);   // MOVEQ #19,D1
loc_23B1B0:
    add_w(2, D0);                                   charge(4);   // ADDQ.W #2,D0
    and_w(0xF, D0);                                 charge(8);   // ANDI.W #$F,D0
    move_b(read8(A5 + sext_w(D0)), D2);             charge(14);  // MOVE.B 0(A5,D0.W),D2
    ext_w(D2);                                      charge(4);   // EXT.W D2
    add_w(D3, D2);                                  charge(4);   // ADD.W D3,D2
    move_l_m(D2, pi_l(A1));                         charge(12);  // MOVE.L D2,(A1)+
    charge(10); if (dbra(D1)) goto loc_23B1B0;                   // DBF D1,loc_23B1B0
loc_23B1C4:
    RTS();                                                       // RTS
}
uint32_t func_23B17A(uint32_t) { return column_wave(0x23B17A); }
uint32_t func_23B1B0(uint32_t) { return column_wave(0x23B1B0); }
uint32_t func_23B1C4(uint32_t) { return column_wave(0x23B1C4); }
