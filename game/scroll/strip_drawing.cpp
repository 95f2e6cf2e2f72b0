// Strip drawing from the level layout: a row or a column of 16 x 16 blocks at level
// coordinates becomes one entry of the tile-update queue (two when the run crosses the
// edge of the circular 64 x 32-cell name table): the layout row pointers give the
// chunk ids, a chunk's 8 x 8 block words give the blocks with their flips, and the block
// table gives each block's four name-table words. Drawing context: A0 = queue write
// position, A2 = block_table, A3 = the plane's layout row pointers, D7.w = the plane's
// name-table base. Each drawer leaves A0 on the 0 word that now ends the queue.
#include <cstdio>

#include "game/scroll/ram.h"
#include "game/scroll/tile_queue_room.h"
#include "game/system/ram.h"
#include "runtime/glue.h"
#include "runtime/translated.h"

uint32_t g_tile_queue_refusals;

bool tile_queue_refuses(uint32_t at, uint32_t entries, uint32_t blocks_word) {
    uint32_t a = at & 0xFFFFFF;
    if (a < TILE_UPDATE_QUEUE || a > TILE_UPDATE_QUEUE_END) return false;
    uint32_t blocks = ((blocks_word - 1) & 0xFFFF) + 1;
    uint32_t need = 4 * entries + 8 * blocks + 2;
    if (a + need <= TILE_UPDATE_QUEUE_END) return false;
    if (g_tile_queue_refusals++ == 0) {
        fprintf(stderr, "tile-update queue full: a strip of %u blocks at $%06X refused (frame %llu)\n",
                blocks, a, (unsigned long long)g_frame_count);
    }
    if (a + 2 <= TILE_UPDATE_QUEUE_END) m68k_write16(a, 0);
    return true;
}

// Column strip: D0 = x, D1 = y of the first block, D6 = blocks. One vertical entry, or
// two when the run crosses the bottom of the name table (the second from cell row 0).
// The block loop runs with D7's halves exchanged and reads each block's bottom-right word
// into D7's low half.
static uint32_t column_strip(uint32_t entry) {
    switch (entry) {
    case 0x04E9AE: goto loc_04E9AE;
    case 0x04E9FC: goto loc_04E9FC;
    case 0x04EA4A: goto loc_04EA4A;
    case 0x04EAAE: goto loc_04EAAE;
    }
loc_04E9AE:
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    and_w(0x0070, D2);                              charge(8);   // ANDI.W #$70,D2
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    and_w(0x00F0, D3);                              charge(8);   // ANDI.W #$F0,D3
    lsl_w(4, D3);                                   charge(14);  // LSL.W #4,D3
    move_w(D1, D4);                                 charge(4);   // MOVE.W D1,D4
    lsr_w(4, D4);                                   charge(14);  // LSR.W #4,D4
    and_w(0x000F, D4);                              charge(8);   // ANDI.W #$F,D4
    lsr_w(5, D1);                                   charge(16);  // LSR.W #5,D1
    and_w(read16(LAYOUT_ROW_MASK), D1);             charge(12);  // AND.W ($EEAE).w,D1
    moveq(16, D5);                                  charge(4);   // MOVEQ #16,D5
    sub_w(D4, D5);                                  charge(4);   // SUB.W D4,D5
    cmp_w(D6, D5);                                  charge(4);   // CMP.W D6,D5
    charge(8); if (N()) goto loc_04E9FC;                         // BMI.S loc_04E9FC
    if (tile_queue_refuses(A0, 1, D6)) return 0;
    move_w(D0, D4);                                 charge(4);   // MOVE.W D0,D4
    lsr_w(2, D4);                                   charge(10);  // LSR.W #2,D4
    and_w(0x007C, D4);                              charge(8);   // ANDI.W #$7C,D4
    add_w(D7, D4);                                  charge(4);   // ADD.W D7,D4
    add_w(D3, D4);                                  charge(4);   // ADD.W D3,D4
    move_w_m(D4, pi_w(A0));                         charge(8);   // MOVE.W D4,(A0)+
    move_w(D6, D4);                                 charge(4);   // MOVE.W D6,D4
    sub_w(1, D4);                                   charge(4);   // SUBQ.W #1,D4
    or_w(0x8000, D4);                               charge(8);   // ORI.W #$8000,D4
    move_w_m(D4, pi_w(A0));                         charge(8);   // MOVE.W D4,(A0)+
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
    move_w(D6, D4);                                 charge(4);   // MOVE.W D6,D4
    lsl_w(2, D4);                                   charge(10);  // LSL.W #2,D4
    adda_w(D4, A0);                                 charge(8);   // ADDA.W D4,A0
    JSR(0x04E9F6, func_04EAB8, 18);                              // BSR.W $04EAB8
    sub_w(1, D6);                                   charge(4);   // SUBQ.W #1,D6
    swap_words(D7);                                 charge(4);   // SWAP D7
    charge(10); goto loc_04EA4A;                                 // BRA.S loc_04EA4A

    // Split: D5 = blocks before the bottom edge; the rest go from cell row 0.
loc_04E9FC:
    if (tile_queue_refuses(A0, 2, D6)) return 0;
    sub_w(D5, D6);                                  charge(4);   // SUB.W D5,D6
    move_w(D0, D4);                                 charge(4);   // MOVE.W D0,D4
    lsr_w(2, D4);                                   charge(10);  // LSR.W #2,D4
    and_w(0x007C, D4);                              charge(8);   // ANDI.W #$7C,D4
    add_w(D7, D4);                                  charge(4);   // ADD.W D7,D4
    add_w(D4, D3);                                  charge(4);   // ADD.W D4,D3
    move_w_m(D3, pi_w(A0));                         charge(8);   // MOVE.W D3,(A0)+
    move_w(D5, D3);                                 charge(4);   // MOVE.W D5,D3
    sub_w(1, D3);                                   charge(4);   // SUBQ.W #1,D3
    or_w(0x8000, D3);                               charge(8);   // ORI.W #$8000,D3
    move_w_m(D3, pi_w(A0));                         charge(8);   // MOVE.W D3,(A0)+
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
    move_w(D5, D3);                                 charge(4);   // MOVE.W D5,D3
    lsl_w(2, D3);                                   charge(10);  // LSL.W #2,D3
    adda_w(D3, A0);                                 charge(8);   // ADDA.W D3,A0
    movem_w_store_predec(0x0050, A7);               charge(16);  // MOVEM.W D4/D6,-(A7)
    JSR(0x04EA26, func_04EAB8, 18);                              // BSR.W $04EAB8
    move_w(D5, D6);                                 charge(4);   // MOVE.W D5,D6
    sub_w(1, D6);                                   charge(4);   // SUBQ.W #1,D6
    swap_words(D7);                                 charge(4);   // SWAP D7
    JSR(0x04EA2E, func_04EA4A, 18);                              // BSR.S $04EA4A
    movem_w_load_postinc(0x0050, A7);               charge(20);  // MOVEM.W (A7)+,D4/D6
    move_w_m(D4, pi_w(A0));                         charge(8);   // MOVE.W D4,(A0)+
    move_w(D6, D3);                                 charge(4);   // MOVE.W D6,D3
    sub_w(1, D3);                                   charge(4);   // SUBQ.W #1,D3
    or_w(0x8000, D3);                               charge(8);   // ORI.W #$8000,D3
    move_w_m(D3, pi_w(A0));                         charge(8);   // MOVE.W D3,(A0)+
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
    move_w(D6, D3);                                 charge(4);   // MOVE.W D6,D3
    lsl_w(2, D3);                                   charge(10);  // LSL.W #2,D3
    adda_w(D3, A0);                                 charge(8);   // ADDA.W D3,A0
    sub_w(1, D6);                                   charge(4);   // SUBQ.W #1,D6
    swap_words(D7);                                 charge(4);   // SWAP D7

    // Column block loop: D6 + 1 blocks down from A5 + D2; line 1 gets the block's left
    // cells (top-left, bottom-left), line 2 its right cells.
loc_04EA4A:
    move_w(read16(A5 + sext_w(D2)), D3);            charge(14);  // MOVE.W 0(A5,D2.W),D3
    move_w(D3, D4);                                 charge(4);   // MOVE.W D3,D4
    and_w(0x03FF, D4);                              charge(8);   // ANDI.W #$3FF,D4
    lsl_w(3, D4);                                   charge(12);  // LSL.W #3,D4
    move_w(read16(A2 + sext_w(D4)), D5);            charge(14);  // MOVE.W 0(A2,D4.W),D5
    swap_words(D5);                                 charge(4);   // SWAP D5
    move_w(read16(A2 + sext_w(D4) + 4), D5);        charge(14);  // MOVE.W 4(A2,D4.W),D5
    move_w(read16(A2 + sext_w(D4) + 6), D7);        charge(14);  // MOVE.W 6(A2,D4.W),D7
    move_w(read16(A2 + sext_w(D4) + 2), D4);        charge(14);  // MOVE.W 2(A2,D4.W),D4
    swap_words(D4);                                 charge(4);   // SWAP D4
    move_w(D7, D4);                                 charge(4);   // MOVE.W D7,D4
    btst_l(11, D3);                                 charge(10);  // BTST #11,D3
    charge(8); if (Z()) goto no_y_flip;                          // BEQ.S no_y_flip
    eor_l(0x10001000, D5);                          charge(16);  // EORI.L #$10001000,D5
    eor_l(0x10001000, D4);                          charge(16);  // EORI.L #$10001000,D4
    swap_words(D5);                                 charge(4);   // SWAP D5
    swap_words(D4);                                 charge(4);   // SWAP D4
no_y_flip:
    btst_l(10, D3);                                 charge(10);  // BTST #10,D3
    charge(8); if (Z()) goto no_x_flip;                          // BEQ.S no_x_flip
    eor_l(0x08000800, D5);                          charge(16);  // EORI.L #$08000800,D5
    eor_l(0x08000800, D4);                          charge(16);  // EORI.L #$08000800,D4
    exg(D4, D5);                                    charge(6);   // EXG D4,D5
no_x_flip:
    move_l_m(D5, pi_l(A1));                         charge(12);  // MOVE.L D5,(A1)+
    move_l_m(D4, pi_l(A0));                         charge(12);  // MOVE.L D4,(A0)+
    add_w(0x0010, D2);                              charge(8);   // ADDI.W #$10,D2
    and_w(0x0070, D2);                              charge(8);   // ANDI.W #$70,D2
    charge(10); if (!Z()) goto loc_04EAAE;                       // BNE.S loc_04EAAE
    // The run left the chunk downwards: the next layout row, wrapping.
    add_w(4, D1);                                   charge(4);   // ADDQ.W #4,D1
    and_w(read16(LAYOUT_ROW_MASK), D1);             charge(12);  // AND.W ($EEAE).w,D1
    JSR(0x04EAAE, func_04EAB8, 18);                              // BSR.W $04EAB8
loc_04EAAE:
    charge(10); if (dbra(D6)) goto loc_04EA4A;                   // DBF D6,loc_04EA4A
    swap_words(D7);                                 charge(4);   // SWAP D7
    clr_w_m(A0);                                    charge(12);  // CLR.W (A0)
    RTS();                                                       // RTS
}
uint32_t func_04E9AE(uint32_t) { return column_strip(0x04E9AE); }
uint32_t func_04E9FC(uint32_t) { return column_strip(0x04E9FC); }
uint32_t func_04EA4A(uint32_t) { return column_strip(0x04EA4A); }
uint32_t func_04EAAE(uint32_t) { return column_strip(0x04EAAE); }

// Chunk lookup for a column: D0 = x, D1 = layout row offset. A4 := the layout byte of
// the chunk; A5 := the chunk's block column for x ($FF0000 + id x 128 + (x >> 3 & 0x0E)).
uint32_t func_04EAB8(uint32_t) {
    movea_w(read16(A3 + sext_w(D1)), A4);           charge(14);  // MOVEA.W 0(A3,D1.W),A4
    move_w(D0, D3);                                 charge(4);   // MOVE.W D0,D3
    lsr_w(7, D3);                                   charge(20);  // LSR.W #7,D3
    adda_w(D3, A4);                                 charge(8);   // ADDA.W D3,A4
    moveq(-1, D3);                                  charge(4);   // MOVEQ #-1,D3
    clr_w(D3);                                      charge(4);   // CLR.W D3
    move_b(read8(A4), D3);                          charge(8);   // MOVE.B (A4),D3
    lsl_w(7, D3);                                   charge(20);  // LSL.W #7,D3
    move_w(D0, D4);                                 charge(4);   // MOVE.W D0,D4
    lsr_w(3, D4);                                   charge(12);  // LSR.W #3,D4
    and_w(0x000E, D4);                              charge(8);   // ANDI.W #$E,D4
    add_w(D4, D3);                                  charge(4);   // ADD.W D4,D3
    movea_l(D3, A5);                                charge(4);   // MOVEA.L D3,A5
    RTS();                                                       // RTS
}

// Row strip: D0 = y, D1 = x of the first block, D6 = blocks. One horizontal entry, or
// two when the run crosses the right edge of the name table (the second from cell
// column 0 of the same rows).
static uint32_t row_strip(uint32_t entry) {
    switch (entry) {
    case 0x04EB6C: goto loc_04EB6C;
    case 0x04EBB2: goto loc_04EBB2;
    case 0x04EBF2: goto loc_04EBF2;
    }
loc_04EB6C:
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    lsr_w(3, D2);                                   charge(12);  // LSR.W #3,D2
    and_w(0x000E, D2);                              charge(8);   // ANDI.W #$E,D2
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    lsr_w(2, D3);                                   charge(10);  // LSR.W #2,D3
    and_w(0x007C, D3);                              charge(8);   // ANDI.W #$7C,D3
    move_w(D1, D4);                                 charge(4);   // MOVE.W D1,D4
    lsr_w(4, D4);                                   charge(14);  // LSR.W #4,D4
    and_w(0x001F, D4);                              charge(8);   // ANDI.W #$1F,D4
    lsr_w(7, D1);                                   charge(20);  // LSR.W #7,D1
    moveq(32, D5);                                  charge(4);   // MOVEQ #32,D5
    sub_w(D4, D5);                                  charge(4);   // SUB.W D4,D5
    cmp_w(D6, D5);                                  charge(4);   // CMP.W D6,D5
    charge(8); if (N()) goto loc_04EBB2;                         // BMI.S loc_04EBB2
    if (tile_queue_refuses(A0, 1, D6)) return 0;
    move_w(D0, D4);                                 charge(4);   // MOVE.W D0,D4
    and_w(0x00F0, D4);                              charge(8);   // ANDI.W #$F0,D4
    lsl_w(4, D4);                                   charge(14);  // LSL.W #4,D4
    add_w(D7, D4);                                  charge(4);   // ADD.W D7,D4
    add_w(D3, D4);                                  charge(4);   // ADD.W D3,D4
    move_w_m(D4, pi_w(A0));                         charge(8);   // MOVE.W D4,(A0)+
    move_w(D6, D4);                                 charge(4);   // MOVE.W D6,D4
    sub_w(1, D4);                                   charge(4);   // SUBQ.W #1,D4
    move_w_m(D4, pi_w(A0));                         charge(8);   // MOVE.W D4,(A0)+
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
    move_w(D6, D4);                                 charge(4);   // MOVE.W D6,D4
    lsl_w(2, D4);                                   charge(10);  // LSL.W #2,D4
    adda_w(D4, A0);                                 charge(8);   // ADDA.W D4,A0
    JSR(0x04EBAE, func_04EC48, 18);                              // BSR.W $04EC48
    sub_w(1, D6);                                   charge(4);   // SUBQ.W #1,D6
    charge(10); goto loc_04EBF2;                                 // BRA.S loc_04EBF2

    // Split: D5 = blocks before the right edge; the rest go from cell column 0.
loc_04EBB2:
    if (tile_queue_refuses(A0, 2, D6)) return 0;
    sub_w(D5, D6);                                  charge(4);   // SUB.W D5,D6
    move_w(D0, D4);                                 charge(4);   // MOVE.W D0,D4
    and_w(0x00F0, D4);                              charge(8);   // ANDI.W #$F0,D4
    lsl_w(4, D4);                                   charge(14);  // LSL.W #4,D4
    add_w(D7, D4);                                  charge(4);   // ADD.W D7,D4
    add_w(D4, D3);                                  charge(4);   // ADD.W D4,D3
    move_w_m(D3, pi_w(A0));                         charge(8);   // MOVE.W D3,(A0)+
    move_w(D5, D3);                                 charge(4);   // MOVE.W D5,D3
    sub_w(1, D3);                                   charge(4);   // SUBQ.W #1,D3
    move_w_m(D3, pi_w(A0));                         charge(8);   // MOVE.W D3,(A0)+
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
    move_w(D5, D3);                                 charge(4);   // MOVE.W D5,D3
    lsl_w(2, D3);                                   charge(10);  // LSL.W #2,D3
    adda_w(D3, A0);                                 charge(8);   // ADDA.W D3,A0
    movem_w_store_predec(0x0050, A7);               charge(16);  // MOVEM.W D4/D6,-(A7)
    JSR(0x04EBD6, func_04EC48, 18);                              // BSR.S $04EC48
    move_w(D5, D6);                                 charge(4);   // MOVE.W D5,D6
    sub_w(1, D6);                                   charge(4);   // SUBQ.W #1,D6
    JSR(0x04EBDC, func_04EBF2, 18);                              // BSR.S $04EBF2
    movem_w_load_postinc(0x0050, A7);               charge(20);  // MOVEM.W (A7)+,D4/D6
    move_w_m(D4, pi_w(A0));                         charge(8);   // MOVE.W D4,(A0)+
    move_w(D6, D3);                                 charge(4);   // MOVE.W D6,D3
    sub_w(1, D3);                                   charge(4);   // SUBQ.W #1,D3
    move_w_m(D3, pi_w(A0));                         charge(8);   // MOVE.W D3,(A0)+
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
    move_w(D6, D3);                                 charge(4);   // MOVE.W D6,D3
    lsl_w(2, D3);                                   charge(10);  // LSL.W #2,D3
    adda_w(D3, A0);                                 charge(8);   // ADDA.W D3,A0
    sub_w(1, D6);                                   charge(4);   // SUBQ.W #1,D6

    // Row block loop: D6 + 1 blocks to the right from A5 + D2; line 1 gets the block's
    // top cells, line 2 its bottom cells. Crossing into the next chunk looks it up in
    // the same layout row.
loc_04EBF2:
    move_w(read16(A5 + sext_w(D2)), D3);            charge(14);  // MOVE.W 0(A5,D2.W),D3
    move_w(D3, D4);                                 charge(4);   // MOVE.W D3,D4
    and_w(0x03FF, D4);                              charge(8);   // ANDI.W #$3FF,D4
    lsl_w(3, D4);                                   charge(12);  // LSL.W #3,D4
    move_l(read32(A2 + sext_w(D4)), D5);            charge(18);  // MOVE.L 0(A2,D4.W),D5
    move_l(read32(A2 + sext_w(D4) + 4), D4);        charge(18);  // MOVE.L 4(A2,D4.W),D4
    btst_l(11, D3);                                 charge(10);  // BTST #11,D3
    charge(8); if (Z()) goto no_y_flip;                          // BEQ.S no_y_flip
    eor_l(0x10001000, D5);                          charge(16);  // EORI.L #$10001000,D5
    eor_l(0x10001000, D4);                          charge(16);  // EORI.L #$10001000,D4
    exg(D4, D5);                                    charge(6);   // EXG D4,D5
no_y_flip:
    btst_l(10, D3);                                 charge(10);  // BTST #10,D3
    charge(8); if (Z()) goto no_x_flip;                          // BEQ.S no_x_flip
    eor_l(0x08000800, D5);                          charge(16);  // EORI.L #$08000800,D5
    eor_l(0x08000800, D4);                          charge(16);  // EORI.L #$08000800,D4
    swap_words(D5);                                 charge(4);   // SWAP D5
    swap_words(D4);                                 charge(4);   // SWAP D4
no_x_flip:
    move_l_m(D5, pi_l(A1));                         charge(12);  // MOVE.L D5,(A1)+
    move_l_m(D4, pi_l(A0));                         charge(12);  // MOVE.L D4,(A0)+
    add_w(2, D2);                                   charge(4);   // ADDQ.W #2,D2
    and_w(0x000E, D2);                              charge(8);   // ANDI.W #$E,D2
    charge(10); if (!Z()) goto next_block;                       // BNE.S next_block
    add_w(1, D1);                                   charge(4);   // ADDQ.W #1,D1
    JSR(0x04EC40, func_04EC48, 18);                              // BSR.S $04EC48
next_block:
    charge(10); if (dbra(D6)) goto loc_04EBF2;                   // DBF D6,loc_04EBF2
    clr_w_m(A0);                                    charge(12);  // CLR.W (A0)
    RTS();                                                       // RTS
}
uint32_t func_04EB6C(uint32_t) { return row_strip(0x04EB6C); }
uint32_t func_04EBB2(uint32_t) { return row_strip(0x04EBB2); }
uint32_t func_04EBF2(uint32_t) { return row_strip(0x04EBF2); }

// Chunk lookup for a row: D0 = y, D1 = chunk column (x >> 7). A4 := the layout row's
// chunk ids; A5 := the chunk's block row for y ($FF0000 + id x 128 + (y AND 0x70)).
uint32_t func_04EC48(uint32_t) {
    move_w(D0, D3);                                 charge(4);   // MOVE.W D0,D3
    lsr_w(5, D3);                                   charge(16);  // LSR.W #5,D3
    and_w(read16(LAYOUT_ROW_MASK), D3);             charge(12);  // AND.W ($EEAE).w,D3
    movea_w(read16(A3 + sext_w(D3)), A4);           charge(14);  // MOVEA.W 0(A3,D3.W),A4
    moveq(-1, D3);                                  charge(4);   // MOVEQ #-1,D3
    clr_w(D3);                                      charge(4);   // CLR.W D3
    move_b(read8(A4 + sext_w(D1)), D3);             charge(14);  // MOVE.B 0(A4,D1.W),D3
    lsl_w(7, D3);                                   charge(20);  // LSL.W #7,D3
    move_w(D0, D4);                                 charge(4);   // MOVE.W D0,D4
    and_w(0x0070, D4);                              charge(8);   // ANDI.W #$70,D4
    add_w(D4, D3);                                  charge(4);   // ADD.W D4,D3
    movea_l(D3, A5);                                charge(4);   // MOVEA.L D3,A5
    RTS();                                                       // RTS
}

// Wide-plane row strip: D0 = y, D1 = x, D6 = blocks; one entry from cell column 0 of a
// name-table row of plane_row_pitch bytes (0x100: 32 rows of 128 cells; else 64 rows of
// 64 cells), with no column offset and no split.
uint32_t func_04EC6A(uint32_t) {
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    lsr_w(4, D2);                                   charge(14);  // LSR.W #4,D2
    and_w(0x0007, D2);                              charge(8);   // ANDI.W #7,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    lsr_w(7, D1);                                   charge(20);  // LSR.W #7,D1
    move_w(D0, D4);                                 charge(4);   // MOVE.W D0,D4
    cmp_w(0x0100, read16(PLANE_ROW_PITCH));         charge(16);  // CMPI.W #$100,($EEB0).w
    charge(10); if (!Z()) goto narrow_rows;                      // BNE.S narrow_rows
    lsl_w(5, D4);                                   charge(16);  // LSL.W #5,D4
    and_w(0x1F00, D4);                              charge(8);   // ANDI.W #$1F00,D4
    charge(10); goto header;                                     // BRA.S header
narrow_rows:
    lsl_w(4, D4);                                   charge(14);  // LSL.W #4,D4
    and_w(0x1F80, D4);                              charge(8);   // ANDI.W #$1F80,D4
header:
    if (tile_queue_refuses(A0, 1, D6)) return 0;
    add_w(D7, D4);                                  charge(4);   // ADD.W D7,D4
    move_w_m(D4, pi_w(A0));                         charge(8);   // MOVE.W D4,(A0)+
    move_w(D6, D4);                                 charge(4);   // MOVE.W D6,D4
    sub_w(1, D4);                                   charge(4);   // SUBQ.W #1,D4
    move_w_m(D4, pi_w(A0));                         charge(8);   // MOVE.W D4,(A0)+
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
    move_w(D6, D4);                                 charge(4);   // MOVE.W D6,D4
    lsl_w(2, D4);                                   charge(10);  // LSL.W #2,D4
    adda_w(D4, A0);                                 charge(8);   // ADDA.W D4,A0
    JSR(0x04ECA4, func_04EC48, 18);                              // BSR.W $04EC48
    sub_w(1, D6);                                   charge(4);   // SUBQ.W #1,D6
    charge(10); JMP(0x04EBF2);                                   // BRA.W $04EBF2
}
