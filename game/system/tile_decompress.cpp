// Tile decompressor: a table-driven run-length code that expands a stream into 4-bit
// tiles (8 rows of one long each), written to the VDP data port or into work RAM. The
// pattern-load cue queue reuses the code-table builder, the decode loop and the row
// writers, keeping the decoder's registers in RAM between vertical blanks.
//
// Decoder registers: A0 stream, A1 code table, A3 row writer, A4 destination, A5 rows
// left (low word), D0 repeats owed, D1 pixel, D2 XOR accumulator, D3 pixels missing in
// the row, D4 the row, D5 16-bit bit window, D6 unread bits in it, D7 scratch.
#include "game/system/ram.h"
#include "runtime/translated.h"

// Whole stream at A0 to video memory; the caller has set the VRAM write address.
uint32_t func_0015BA(uint32_t) {
    movem_l_store_predec(0x3BFF, A7);               charge(112); // MOVEM.L D0-D7/A0-A1/A3-A5,-(A7)
    movea_l(0x00167C, A3);                          charge(12);  // LEA ($00167C).l,A3
    movea_l(VDP_DATA, A4);                          charge(12);  // LEA ($C00000).l,A4
    charge(10); JMP(0x0015D6);                                   // BRA.S $0015D6
}

// Whole stream at A0 into RAM from A4 (N x 32 bytes).
uint32_t func_0015CC(uint32_t) {
    movem_l_store_predec(0x3BFF, A7);               charge(112); // MOVEM.L D0-D7/A0-A1/A3-A5,-(A7)
    movea_l(0x001692, A3);                          charge(12);  // LEA ($001692).l,A3
    FALL_THROUGH(0x0015D6);
}

// Shared body: header (bit 15 selects the XOR writer, the writer 10 bytes further on),
// code table, bit window, decode; the header and the window are read a byte at a time,
// so a stream may start at any address.
uint32_t func_0015D6(uint32_t) {
    movea_w(TILE_CODE_TABLE, A1);                   charge(8);   // LEA ($AA00).w,A1
    move_b(read8(pi_b(A0)), D2);                    charge(8);   // MOVE.B (A0)+,D2
    charge(10); if (!N()) goto plain;                            // BPL.S plain
    adda_w(10, A3);                                 charge(12);  // ADDA.W #10,A3
plain:
    lsl_w(8, D2);                                   charge(22);  // LSL.W #8,D2
    move_b(read8(pi_b(A0)), D2);                    charge(8);   // MOVE.B (A0)+,D2
    lsl_w(3, D2);                                   charge(12);  // LSL.W #3,D2
    movea_w(D2, A5);                                charge(4);   // MOVEA.W D2,A5
    moveq(8, D3);                                   charge(4);   // MOVEQ #8,D3
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    BSR(0x0015F4, func_0016A8, 18);                              // BSR.W $0016A8
    move_b(read8(pi_b(A0)), D5);                    charge(8);   // MOVE.B (A0)+,D5
    asl_w(8, D5);                                   charge(22);  // ASL.W #8,D5
    move_b(read8(pi_b(A0)), D5);                    charge(8);   // MOVE.B (A0)+,D5
    moveq(16, D6);                                  charge(4);   // MOVEQ #16,D6
    BSR(0x0015FE, func_001604, 18);                              // BSR.S $001604
    movem_l_load_postinc(0x3BFF, A7);               charge(116); // MOVEM.L (A7)+,D0-D7/A0-A1/A3-A5
    RTS();                                                       // RTS
}

// The decode loop: fetch a code (0x001604), its table entry (0x00160A), the repeat count
// (0x00163A), emit a pixel (0x00163C), a new row (0x001646: the writers come back here,
// the pattern-load queue resumes here), the next repeat or code (0x00164A), the escape
// (0x001650). It leaves only through the row writer in A3.
static uint32_t tile_decode(uint32_t entry) {
    switch (entry) {
    case 0x00160A: goto loc_00160A;
    case 0x00163A: goto loc_00163A;
    case 0x00163C: goto loc_00163C;
    case 0x001646: goto loc_001646;
    case 0x00164A: goto loc_00164A;
    case 0x001650: goto loc_001650;
    }
loc_001604:
    // Peek 8 bits; six leading 1 bits are the escape.
    move_w(D6, D7);                                 charge(4);   // MOVE.W D6,D7
    sub_w(8, D7);                                   charge(4);   // SUBQ.W #8,D7
    move_w(D5, D1);                                 charge(4);   // MOVE.W D5,D1
loc_00160A:
    lsr_w(D7, D1);                                  charge(48);  // LSR.W D7,D1
    cmp_b(0xFC, D1);                                charge(8);   // CMPI.B #$FC,D1
    charge(10); if (!C()) goto loc_001650;                       // BCC.S loc_001650
    // The entry for the 8 peeked bits: code length (high byte), repeat count and pixel
    // (low byte); the code's bits are consumed.
    and_w(0x00FF, D1);                              charge(8);   // ANDI.W #$FF,D1
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    move_b(read8(A1 + sext_w(D1)), D0);             charge(14);  // MOVE.B 0(A1,D1.W),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D6);                                  charge(4);   // SUB.W D0,D6
    cmp_w(9, D6);                                   charge(8);   // CMPI.W #9,D6
    charge(10); if (!C()) goto window_full;                      // BCC.S window_full
    add_w(8, D6);                                   charge(4);   // ADDQ.W #8,D6
    asl_w(8, D5);                                   charge(22);  // ASL.W #8,D5
    move_b(read8(pi_b(A0)), D5);                    charge(8);   // MOVE.B (A0)+,D5
window_full:
    move_b(read8(A1 + sext_w(D1) + 1), D1);         charge(14);  // MOVE.B 1(A1,D1.W),D1
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
    and_w(0x0F, D1);                                charge(8);   // ANDI.W #$F,D1
    and_w(0xF0, D0);                                charge(8);   // ANDI.W #$F0,D0
loc_00163A:
    lsr_w(4, D0);                                   charge(14);  // LSR.W #4,D0
loc_00163C:
    // One pixel into the row; a complete row goes to the writer in A3.
    lsl_l(4, D4);                                   charge(16);  // LSL.L #4,D4
    or_b(D1, D4);                                   charge(4);   // OR.B D1,D4
    sub_w(1, D3);                                   charge(4);   // SUBQ.W #1,D3
    charge(10); if (!Z()) goto loc_00164A;                       // BNE.S loc_00164A
    charge(8); JMP(A3);                                          // JMP (A3)
loc_001646:
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    moveq(8, D3);                                   charge(4);   // MOVEQ #8,D3
loc_00164A:
    // Next repeat of the pixel, or the next code.
    charge(10); if (dbra(D0)) goto loc_00163C;                   // DBF D0,loc_00163C
    charge(10); goto loc_001604;                                 // BRA.S loc_001604
loc_001650:
    // After the six 1 bits, 3 bits of repeat count and 4 bits of pixel.
    sub_w(6, D6);                                   charge(4);   // SUBQ.W #6,D6
    cmp_w(9, D6);                                   charge(8);   // CMPI.W #9,D6
    charge(10); if (!C()) goto seven_bits;                       // BCC.S seven_bits
    add_w(8, D6);                                   charge(4);   // ADDQ.W #8,D6
    asl_w(8, D5);                                   charge(22);  // ASL.W #8,D5
    move_b(read8(pi_b(A0)), D5);                    charge(8);   // MOVE.B (A0)+,D5
seven_bits:
    sub_w(7, D6);                                   charge(4);   // SUBQ.W #7,D6
    move_w(D5, D1);                                 charge(4);   // MOVE.W D5,D1
    lsr_w(D6, D1);                                  charge(48);  // LSR.W D6,D1
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
    and_w(0x0F, D1);                                charge(8);   // ANDI.W #$F,D1
    and_w(0x70, D0);                                charge(8);   // ANDI.W #$70,D0
    cmp_w(9, D6);                                   charge(8);   // CMPI.W #9,D6
    charge(10); if (!C()) goto loc_00163A;                       // BCC.S loc_00163A
    add_w(8, D6);                                   charge(4);   // ADDQ.W #8,D6
    asl_w(8, D5);                                   charge(22);  // ASL.W #8,D5
    move_b(read8(pi_b(A0)), D5);                    charge(8);   // MOVE.B (A0)+,D5
    charge(10); goto loc_00163A;                                 // BRA.S loc_00163A
}

uint32_t func_001604(uint32_t) { return tile_decode(0x001604); }
uint32_t func_00160A(uint32_t) { return tile_decode(0x00160A); }
uint32_t func_00163A(uint32_t) { return tile_decode(0x00163A); }
uint32_t func_00163C(uint32_t) { return tile_decode(0x00163C); }
uint32_t func_001646(uint32_t) { return tile_decode(0x001646); }
uint32_t func_00164A(uint32_t) { return tile_decode(0x00164A); }
uint32_t func_001650(uint32_t) { return tile_decode(0x001650); }

// Row writers, entered through A3. Each counts the row; the last row returns from the
// decode loop's call. The XOR variant of each lies 10 bytes after the plain one.

// The row to the VDP data port.
uint32_t func_00167C(uint32_t) {
    move_l_m(D4, A4);                               charge(12);  // MOVE.L D4,(A4)
    suba_l(1, A5);                                  charge(8);   // SUBQ.W #1,A5
    move_w(A5, D7);                                 charge(4);   // MOVE.W A5,D7
    charge(10); if (!Z()) JMP(0x001646);                         // BNE.S $001646
    RTS();                                                       // RTS
}

// XOR mode to the VDP: the row is the difference from the row written before it.
uint32_t func_001686(uint32_t) {
    eor_l(D4, D2);                                  charge(8);   // EOR.L D4,D2
    move_l_m(D2, A4);                               charge(12);  // MOVE.L D2,(A4)
    suba_l(1, A5);                                  charge(8);   // SUBQ.W #1,A5
    move_w(A5, D7);                                 charge(4);   // MOVE.W A5,D7
    charge(10); if (!Z()) JMP(0x001646);                         // BNE.S $001646
    RTS();                                                       // RTS
}

// The row into RAM at A4.
uint32_t func_001692(uint32_t) {
    move_l_m(D4, pi_l(A4));                         charge(12);  // MOVE.L D4,(A4)+
    suba_l(1, A5);                                  charge(8);   // SUBQ.W #1,A5
    move_w(A5, D7);                                 charge(4);   // MOVE.W A5,D7
    charge(10); if (!Z()) JMP(0x001646);                         // BNE.S $001646
    RTS();                                                       // RTS
}

// XOR mode into RAM.
uint32_t func_00169C(uint32_t) {
    eor_l(D4, D2);                                  charge(8);   // EOR.L D4,D2
    move_l_m(D2, pi_l(A4));                         charge(12);  // MOVE.L D2,(A4)+
    suba_l(1, A5);                                  charge(8);   // SUBQ.W #1,A5
    move_w(A5, D7);                                 charge(4);   // MOVE.W A5,D7
    charge(10); if (!Z()) JMP(0x001646);                         // BNE.S $001646
    RTS();                                                       // RTS
}

// Code-table builder: groups of code definitions for one pixel value each, ended by
// 0xFF. A code of length L fills the 2^(8-L) entries whose top L bits equal it; a code
// of 8 bits takes its one entry directly. Pieces: a group's first byte or the end
// (0x0016AA), the group's pixel value (0x0016B2), one definition (0x0016B4), the fill
// (0x0016E2) and the 8-bit code (0x0016EE).
static uint32_t code_table_build(uint32_t entry) {
    switch (entry) {
    case 0x0016AA: goto loc_0016AA;
    case 0x0016B2: goto loc_0016B2;
    case 0x0016B4: goto loc_0016B4;
    case 0x0016E2: goto loc_0016E2;
    case 0x0016EE: goto loc_0016EE;
    }
loc_0016A8:
    move_b(read8(pi_b(A0)), D0);                    charge(8);   // MOVE.B (A0)+,D0
loc_0016AA:
    cmp_b(0xFF, D0);                                charge(8);   // CMPI.B #$FF,D0
    charge(10); if (!Z()) goto loc_0016B2;                       // BNE.S loc_0016B2
    RTS();                                                       // RTS
loc_0016B2:
    move_b(D0, D7);                                 charge(4);   // MOVE.B D0,D7
loc_0016B4:
    move_b(read8(pi_b(A0)), D0);                    charge(8);   // MOVE.B (A0)+,D0
    charge(8); if (N()) goto loc_0016AA;                         // BMI.S loc_0016AA
    // Entry value (L << 8) | (r << 4) | p; D6 := 8 - L.
    move_b(D0, D1);                                 charge(4);   // MOVE.B D0,D1
    and_w(0x0F, D7);                                charge(8);   // ANDI.W #$F,D7
    and_w(0x70, D1);                                charge(8);   // ANDI.W #$70,D1
    or_b(D7, D1);                                   charge(4);   // OR.B D7,D1
    and_w(0x0F, D0);                                charge(8);   // ANDI.W #$F,D0
    move_w(D0, D5);                                 charge(4);   // MOVE.W D0,D5
    lsl_w(8, D5);                                   charge(22);  // LSL.W #8,D5
    or_w(D5, D1);                                   charge(4);   // OR.W D5,D1
    moveq(8, D6);                                   charge(4);   // MOVEQ #8,D6
    sub_w(D0, D6);                                  charge(4);   // SUB.W D0,D6
    charge(8); if (Z()) goto loc_0016EE;                         // BEQ.S loc_0016EE
    // First entry k << (8 - L), 2^(8 - L) entries.
    moveq(0, D5);                                   charge(4);   // MOVEQ #0,D5
    move_b(read8(pi_b(A0)), D5);                    charge(8);   // MOVE.B (A0)+,D5
    lsl_w(D6, D5);                                  charge(48);  // LSL.W D6,D5
    add_w(D5, D5);                                  charge(4);   // ADD.W D5,D5
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
    lsl_w(D6, D0);                                  charge(48);  // LSL.W D6,D0
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
loc_0016E2:
    move_w_m(D1, A1 + sext_w(D5));                  charge(14);  // MOVE.W D1,0(A1,D5.W)
    add_w(2, D5);                                   charge(4);   // ADDQ.W #2,D5
    charge(10); if (dbra(D0)) goto loc_0016E2;                   // DBF D0,loc_0016E2
    charge(10); goto loc_0016B4;                                 // BRA.S loc_0016B4
loc_0016EE:
    moveq(0, D5);                                   charge(4);   // MOVEQ #0,D5
    move_b(read8(pi_b(A0)), D5);                    charge(8);   // MOVE.B (A0)+,D5
    add_w(D5, D5);                                  charge(4);   // ADD.W D5,D5
    move_w_m(D1, A1 + sext_w(D5));                  charge(14);  // MOVE.W D1,0(A1,D5.W)
    charge(10); goto loc_0016B4;                                 // BRA.S loc_0016B4
}

uint32_t func_0016A8(uint32_t) { return code_table_build(0x0016A8); }
uint32_t func_0016AA(uint32_t) { return code_table_build(0x0016AA); }
uint32_t func_0016B2(uint32_t) { return code_table_build(0x0016B2); }
uint32_t func_0016B4(uint32_t) { return code_table_build(0x0016B4); }
uint32_t func_0016E2(uint32_t) { return code_table_build(0x0016E2); }
uint32_t func_0016EE(uint32_t) { return code_table_build(0x0016EE); }
