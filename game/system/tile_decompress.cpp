// Tile decompressor: a table-driven run-length code that expands a stream into 4-bit
// tiles (8 rows of one long each), written to the VDP data port or into work RAM. The
// pattern-load cue queue reuses the code-table builder, the decode loop and the row
// writers, keeping the decoder's registers in RAM between vertical blanks.
//
// Decoder registers: A0 stream, A1 code table, A3 row writer, A4 destination, A5 rows
// left (low word), D0 repeats owed, D1 pixel, D2 XOR accumulator, D3 pixels missing in
// the row, D4 the row, D5 16-bit bit window, D6 unread bits in it, D7 scratch.
#include "game/system/load_routines.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Whole stream at A0 to video memory; the caller has set the VRAM write address.
uint32_t func_0015BA(uint32_t v) {
    movem_l_store_predec(0x3BFF, A7);               charge(112); // MOVEM.L D0-D7/A0-A1/A3-A5,-(A7)
    movea_l(0x00167C, A3);                          charge(8);   // LEA (writer to VDP)(PC),A3
    movea_l(VDP_DATA, A4);                          charge(12);  // LEA ($C00000).l,A4
    charge(10);                                                  // BRA.S
    JMP(0x0015D6);
}

// Whole stream at A0 into RAM from A4 (N x 32 bytes).
uint32_t func_0015CC(uint32_t v) {
    movem_l_store_predec(0x3BFF, A7);               charge(112); // MOVEM.L D0-D7/A0-A1/A3-A5,-(A7)
    movea_l(0x001692, A3);                          charge(8);   // LEA (writer to RAM)(PC),A3
    JMP(0x0015D6);
}

// Shared body: header (bit 15 selects the XOR writer), code table, bit window, decode.
uint32_t func_0015D6(uint32_t v) {
    movea_w(TILE_CODE_TABLE, A1);                   charge(8);   // LEA ($AA00).w,A1
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D2); } charge(8); // MOVE.B (A0)+,D2
    charge(10); if (!N()) goto plain;                            // BPL.S
    adda_w(10, A3);                                 charge(12);  // ADDA.W #10,A3
plain:
    lsl_w(8, D2);                                   charge(22);  // LSL.W #8,D2
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D2); } charge(8); // MOVE.B (A0)+,D2
    lsl_w(3, D2);                                   charge(12);  // LSL.W #3,D2
    movea_w(D2, A5);                                charge(4);   // MOVEA.W D2,A5
    moveq(8, D3);                                   charge(4);   // MOVEQ #8,D3
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    BSR(0x0015F2, func_0016A8, 18);                              // BSR.W build the code table
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D5); } charge(8); // MOVE.B (A0)+,D5
    asl_w(8, D5);                                   charge(22);  // ASL.W #8,D5
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D5); } charge(8); // MOVE.B (A0)+,D5
    moveq(16, D6);                                  charge(4);   // MOVEQ #16,D6
    BSR(0x0015FE, func_001604, 18);                              // BSR.S decode
    movem_l_load_postinc(0x3BFF, A7);               charge(116); // MOVEM.L (A7)+,D0-D7/A0-A1/A3-A5
    RTS();
}

// The decode loop. Its pieces (fetch 0x001604, table path 0x00160A, repeat count
// 0x00163A, emit 0x00163C, new row 0x001646, next 0x00164A, escape 0x001650) are one
// block of code with several entries; inside it the branches are native, and it leaves
// only through the row writer in A3.
enum TileLoopEntry { TILE_FETCH, TILE_TABLE, TILE_REPEAT, TILE_EMIT, TILE_NEW_ROW, TILE_NEXT, TILE_ESCAPE };

static uint32_t tile_decode_loop(TileLoopEntry entry) {
    switch (entry) {
    case TILE_FETCH: goto fetch;
    case TILE_TABLE: goto table_path;
    case TILE_REPEAT: goto take_repeat;
    case TILE_EMIT: goto emit;
    case TILE_NEW_ROW: goto new_row;
    case TILE_NEXT: goto next;
    case TILE_ESCAPE: goto escape;
    }
fetch:
    // Peek 8 bits; six leading 1 bits are the escape.
    move_w(D6, D7);                                 charge(4);   // MOVE.W D6,D7
    sub_w(8, D7);                                   charge(4);   // SUBQ.W #8,D7
    move_w(D5, D1);                                 charge(4);   // MOVE.W D5,D1
    lsr_w(D7, D1);                                  charge(48);  // LSR.W D7,D1
    cmp_b(0xFC, D1);                                charge(8);   // CMPI.B #$FC,D1
    charge(10); if (!C()) goto escape;                           // BCC.S escape
table_path:
    // The entry for the 8 peeked bits: code length (high byte), repeat count and pixel
    // (low byte); the code's bits are consumed.
    and_w(0x00FF, D1);                              charge(8);   // ANDI.W #$FF,D1
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    move_b(read8(A1 + sext_w(D1)), D0);             charge(14);  // MOVE.B (A1,D1.W),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D6);                                  charge(4);   // SUB.W D0,D6
    cmp_w(9, D6);                                   charge(8);   // CMPI.W #9,D6
    charge(10); if (!C()) goto filled;                           // BCC.S
    add_w(8, D6);                                   charge(4);   // ADDQ.W #8,D6
    asl_w(8, D5);                                   charge(22);  // ASL.W #8,D5
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D5); } charge(8); // MOVE.B (A0)+,D5
filled:
    move_b(read8(A1 + sext_w(D1) + 1), D1);         charge(14);  // MOVE.B 1(A1,D1.W),D1
take_repeat:
    // Split the code's value into the repeat count (D0) and the pixel (D1).
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
    lsr_w(4, D0);                                   charge(14);  // LSR.W #4,D0
    and_w(7, D0);                                   charge(8);   // ANDI.W #7,D0
    and_w(0x0F, D1);                                charge(8);   // ANDI.W #$F,D1
emit:
    // One pixel into the row; a complete row goes to the writer in A3.
    lsl_l(4, D4);                                   charge(16);  // LSL.L #4,D4
    or_b(D1, D4);                                   charge(4);   // OR.B D1,D4
    sub_w(1, D3);                                   charge(4);   // SUBQ.W #1,D3
    charge(10); if (!Z()) goto next;                             // BNE.S
    charge(8);                                                   // JMP (A3)
    JMP(A3);
new_row:
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    moveq(8, D3);                                   charge(4);   // MOVEQ #8,D3
next:
    // Next repeat of the pixel, or the next code.
    charge(10); if (dbra(D0)) goto emit;                         // DBF D0
    charge(10);                                                  // BRA.S
    goto fetch;
escape:
    // After the six 1 bits, 3 bits of repeat count and 4 bits of pixel.
    sub_w(6, D6);                                   charge(4);   // SUBQ.W #6,D6
    cmp_w(9, D6);                                   charge(8);   // CMPI.W #9,D6
    charge(10); if (!C()) goto have_seven;                       // BCC.S
    add_w(8, D6);                                   charge(4);   // ADDQ.W #8,D6
    asl_w(8, D5);                                   charge(22);  // ASL.W #8,D5
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D5); } charge(8); // MOVE.B (A0)+,D5
have_seven:
    sub_w(7, D6);                                   charge(4);   // SUBQ.W #7,D6
    move_w(D5, D1);                                 charge(4);   // MOVE.W D5,D1
    lsr_w(D6, D1);                                  charge(48);  // LSR.W D6,D1
    and_w(0x7F, D1);                                charge(8);   // ANDI.W #$7F,D1
    cmp_w(9, D6);                                   charge(8);   // CMPI.W #9,D6
    charge(10); if (!C()) goto escaped;                          // BCC.S
    add_w(8, D6);                                   charge(4);   // ADDQ.W #8,D6
    asl_w(8, D5);                                   charge(22);  // ASL.W #8,D5
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D5); } charge(8); // MOVE.B (A0)+,D5
escaped:
    charge(10);                                                  // BRA.S
    goto take_repeat;
}

// Fetch the next code.
uint32_t func_001604(uint32_t v) { return tile_decode_loop(TILE_FETCH); }
// Table path of a code.
uint32_t func_00160A(uint32_t v) { return tile_decode_loop(TILE_TABLE); }
// Take the repeat count.
uint32_t func_00163A(uint32_t v) { return tile_decode_loop(TILE_REPEAT); }
// Emit one pixel.
uint32_t func_00163C(uint32_t v) { return tile_decode_loop(TILE_EMIT); }
// Start a new row (the writers continue here; the pattern-load queue resumes here).
uint32_t func_001646(uint32_t v) { return tile_decode_loop(TILE_NEW_ROW); }
// Next repeat or next code.
uint32_t func_00164A(uint32_t v) { return tile_decode_loop(TILE_NEXT); }
// Escape path.
uint32_t func_001650(uint32_t v) { return tile_decode_loop(TILE_ESCAPE); }

// Row writers. Each counts the row; the last row returns from the decode loop's call.

// The row to the VDP data port.
uint32_t func_00167C(uint32_t v) {
    write32(A4, D4); flags_move_l(D4);              charge(12);  // MOVE.L D4,(A4)
    suba_l(1, A5);                                  charge(8);   // SUBQ.W #1,A5
    move_w(A5, D7);                                 charge(4);   // MOVE.W A5,D7
    charge(10); if (!Z()) JMP(0x001646);                         // BNE.S
    RTS();
}

// XOR mode to the VDP: the row is the difference from the row written before it.
uint32_t func_001686(uint32_t v) {
    eor_l(D4, D2);                                  charge(8);   // EOR.L D4,D2
    write32(A4, D2); flags_move_l(D2);              charge(12);  // MOVE.L D2,(A4)
    suba_l(1, A5);                                  charge(8);   // SUBQ.W #1,A5
    move_w(A5, D7);                                 charge(4);   // MOVE.W A5,D7
    charge(10); if (!Z()) JMP(0x001646);                         // BNE.S
    RTS();
}

// The row into RAM at A4.
uint32_t func_001692(uint32_t v) {
    write32(A4, D4); flags_move_l(D4); A4 += 4;     charge(12);  // MOVE.L D4,(A4)+
    suba_l(1, A5);                                  charge(8);   // SUBQ.W #1,A5
    move_w(A5, D7);                                 charge(4);   // MOVE.W A5,D7
    charge(10); if (!Z()) JMP(0x001646);                         // BNE.S
    RTS();
}

// XOR mode into RAM.
uint32_t func_00169C(uint32_t v) {
    eor_l(D4, D2);                                  charge(8);   // EOR.L D4,D2
    write32(A4, D2); flags_move_l(D2); A4 += 4;     charge(12);  // MOVE.L D2,(A4)+
    suba_l(1, A5);                                  charge(8);   // SUBQ.W #1,A5
    move_w(A5, D7);                                 charge(4);   // MOVE.W A5,D7
    charge(10); if (!Z()) JMP(0x001646);                         // BNE.S
    RTS();
}

// Code-table builder: groups of code definitions for one pixel value each, ended by
// 0xFF. A code of length L fills the 2^(8-L) entries whose top L bits equal it.
uint32_t func_0016A8(uint32_t v) {
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D0); } charge(8); // MOVE.B (A0)+,D0
    JMP(0x0016AA);
}

// A group's first byte, or the end.
uint32_t func_0016AA(uint32_t v) {
    cmp_b(0xFF, D0);                                charge(8);   // CMPI.B #$FF,D0
    charge(10); if (!Z()) JMP(0x0016B2);                         // BNE.S
    RTS();
}

// The group's pixel value.
uint32_t func_0016B2(uint32_t v) {
    move_b(D0, D7);                                 charge(4);   // MOVE.B D0,D7
    and_w(0x0F, D7);                                charge(8);   // ANDI.W #$F,D7
    JMP(0x0016B4);
}

// One code definition: repeat count and length, then the code byte.
uint32_t func_0016B4(uint32_t v) {
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D0); } charge(8); // MOVE.B (A0)+,D0
    charge(8); if (N()) JMP(0x0016AA);                           // BMI.S next group or end
    move_b(D0, D1);                                 charge(4);   // MOVE.B D0,D1
    and_w(0x70, D1);                                charge(8);   // ANDI.W #$70,D1
    or_b(D7, D1);                                   charge(4);   // OR.B D7,D1
    and_w(0x0F, D0);                                charge(8);   // ANDI.W #$F,D0
    move_w(D0, D5);                                 charge(4);   // MOVE.W D0,D5
    lsl_w(8, D5);                                   charge(22);  // LSL.W #8,D5
    or_w(D5, D1);                                   charge(4);   // OR.W D5,D1
    moveq(8, D6);                                   charge(4);   // MOVEQ #8,D6
    sub_w(D0, D6);                                  charge(4);   // SUB.W D0,D6
    moveq(0, D5);                                   charge(4);   // MOVEQ #0,D5
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D5); } charge(8); // MOVE.B (A0)+,D5
    lsl_w(D6, D5);                                  charge(48);  // LSL.W D6,D5
    add_w(D5, D5);                                  charge(4);   // ADD.W D5,D5
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
    lsl_w(D6, D0);                                  charge(48);  // LSL.W D6,D0
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
    JMP(0x0016E2);
}

// Fill the code's entries.
uint32_t func_0016E2(uint32_t v) {
fill:
    write16(A1 + sext_w(D5), D1); flags_move_w(D1); charge(14);  // MOVE.W D1,(A1,D5.W)
    add_w(2, D5);                                   charge(4);   // ADDQ.W #2,D5
    charge(10); if (dbra(D0)) goto fill;                         // DBF D0
    JMP(0x0016EE);
}

// Next definition of the group.
uint32_t func_0016EE(uint32_t v) {
    charge(10);                                                  // BRA.S
    JMP(0x0016B4);
}
