// Tile-map decompressor: a most-significant-bit-first stream of commands that expands
// into VDP name-table words in RAM (runs of an incrementing value, of a common value, of
// inline values with optional flag bits), every value offset by the caller's add value.
//
// Registers: A0 stream, A1 output, A2 incrementing value, A3 add value, A4 common value,
// A5 bits per inline value, D4 flag mask (shifted to the top of the byte), D5 16-bit bit
// window with D6 unread bits, D2 the command's count; D0, D1, D3 and D7 scratch.
#include "runtime/translated.h"

// In: A0 map, A1 output, D0.w add value. A0 ends past the map, rounded up to even.
uint32_t func_0018B4(uint32_t) {
    movem_l_store_predec(0x3EFF, A7);               charge(112); // MOVEM.L D0-D7/A1-A5,-(A7)
    movea_w(D0, A3);                                charge(4);   // MOVEA.W D0,A3
    move_b(read8(pi_b(A0)), D0);                    charge(8);   // MOVE.B (A0)+,D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    movea_w(D0, A5);                                charge(4);   // MOVEA.W D0,A5
    move_b(read8(pi_b(A0)), D4);                    charge(8);   // MOVE.B (A0)+,D4
    lsl_b(3, D4);                                   charge(12);  // LSL.B #3,D4
    movea_w(read16(pi_w(A0)), A2);                  charge(8);   // MOVEA.W (A0)+,A2
    adda_w(A3, A2);                                 charge(8);   // ADDA.W A3,A2
    movea_w(read16(pi_w(A0)), A4);                  charge(8);   // MOVEA.W (A0)+,A4
    adda_w(A3, A4);                                 charge(8);   // ADDA.W A3,A4
    move_b(read8(pi_b(A0)), D5);                    charge(8);   // MOVE.B (A0)+,D5
    asl_w(8, D5);                                   charge(22);  // ASL.W #8,D5
    move_b(read8(pi_b(A0)), D5);                    charge(8);   // MOVE.B (A0)+,D5
    moveq(16, D6);                                  charge(4);   // MOVEQ #16,D6
    FALL_THROUGH(0x0018D4);
}

// Next command: peek 7 bits; a first bit of 0 makes a 6-bit command. The top three bits
// pick the handler through the branch table at 0x00194A.
uint32_t func_0018D4(uint32_t) {
    moveq(7, D0);                                   charge(4);   // MOVEQ #7,D0
    move_w(D6, D7);                                 charge(4);   // MOVE.W D6,D7
    sub_w(D0, D7);                                  charge(4);   // SUB.W D0,D7
    move_w(D5, D1);                                 charge(4);   // MOVE.W D5,D1
    lsr_w(D7, D1);                                  charge(48);  // LSR.W D7,D1
    and_w(0x7F, D1);                                charge(8);   // ANDI.W #$7F,D1
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    cmp_w(0x40, D1);                                charge(8);   // CMPI.W #$40,D1
    charge(10); if (!C()) goto long_command;                     // BCC.S long_command
    moveq(6, D0);                                   charge(4);   // MOVEQ #6,D0
    lsr_w(1, D2);                                   charge(8);   // LSR.W #1,D2
long_command:
    BSR(0x0018F2, func_001A22, 18);                              // BSR.W $001A22
    and_w(0x0F, D2);                                charge(8);   // ANDI.W #$F,D2
    lsr_w(4, D1);                                   charge(14);  // LSR.W #4,D1
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    charge(14); JMP(0x00194A + sext_w(D1));                      // JMP $194A(PC,D1.W)
}

// 0 0 cccc: the incrementing value, cccc + 1 times.
uint32_t func_0018FE(uint32_t) {
again:
    move_w_m(A2, pi_w(A1));                         charge(8);   // MOVE.W A2,(A1)+
    adda_w(1, A2);                                  charge(8);   // ADDQ.W #1,A2
    charge(10); if (dbra(D2)) goto again;                        // DBF D2,again
    charge(10); JMP(0x0018D4);                                   // BRA.S $0018D4
}

// 0 1 cccc: the common value, cccc + 1 times.
uint32_t func_001908(uint32_t) {
again:
    move_w_m(A4, pi_w(A1));                         charge(8);   // MOVE.W A4,(A1)+
    charge(10); if (dbra(D2)) goto again;                        // DBF D2,again
    charge(10); JMP(0x0018D4);                                   // BRA.S $0018D4
}

// 1 0 0 cccc: one inline value, cccc + 1 times.
uint32_t func_001910(uint32_t) {
    BSR(0x001914, func_001972, 18);                              // BSR.W $001972
again:
    move_w_m(D1, pi_w(A1));                         charge(8);   // MOVE.W D1,(A1)+
    charge(10); if (dbra(D2)) goto again;                        // DBF D2,again
    charge(10); JMP(0x0018D4);                                   // BRA.S $0018D4
}

// 1 0 1 cccc: one inline value, rising by 1 per word.
uint32_t func_00191C(uint32_t) {
    BSR(0x001920, func_001972, 18);                              // BSR.W $001972
again:
    move_w_m(D1, pi_w(A1));                         charge(8);   // MOVE.W D1,(A1)+
    add_w(1, D1);                                   charge(4);   // ADDQ.W #1,D1
    charge(10); if (dbra(D2)) goto again;                        // DBF D2,again
    charge(10); JMP(0x0018D4);                                   // BRA.S $0018D4
}

// 1 1 0 cccc: one inline value, falling by 1 per word.
uint32_t func_00192A(uint32_t) {
    BSR(0x00192E, func_001972, 18);                              // BSR.W $001972
again:
    move_w_m(D1, pi_w(A1));                         charge(8);   // MOVE.W D1,(A1)+
    sub_w(1, D1);                                   charge(4);   // SUBQ.W #1,D1
    charge(10); if (dbra(D2)) goto again;                        // DBF D2,again
    charge(10); JMP(0x0018D4);                                   // BRA.S $0018D4
}

// 1 1 1 cccc: cccc + 1 inline values; 1 1 1 1111 ends the stream.
uint32_t func_001938(uint32_t) {
    cmp_w(0x0F, D2);                                charge(8);   // CMPI.W #$F,D2
    charge(8); if (Z()) JMP(0x00195A);                           // BEQ.S $00195A
again:
    BSR(0x001942, func_001972, 18);                              // BSR.W $001972
    move_w_m(D1, pi_w(A1));                         charge(8);   // MOVE.W D1,(A1)+
    charge(10); if (dbra(D2)) goto again;                        // DBF D2,again
    charge(10); JMP(0x0018D4);                                   // BRA.S $0018D4
}

// Branch table of the commands, by their top three bits.
uint32_t func_00194A(uint32_t) { charge(10); JMP(0x0018FE); }  // BRA.S $0018FE
uint32_t func_00194C(uint32_t) { charge(10); JMP(0x0018FE); }  // BRA.S $0018FE
uint32_t func_00194E(uint32_t) { charge(10); JMP(0x001908); }  // BRA.S $001908
uint32_t func_001950(uint32_t) { charge(10); JMP(0x001908); }  // BRA.S $001908
uint32_t func_001952(uint32_t) { charge(10); JMP(0x001910); }  // BRA.S $001910
uint32_t func_001954(uint32_t) { charge(10); JMP(0x00191C); }  // BRA.S $00191C
uint32_t func_001956(uint32_t) { charge(10); JMP(0x00192A); }  // BRA.S $00192A
uint32_t func_001958(uint32_t) { charge(10); JMP(0x001938); }  // BRA.S $001938

// End of the stream: step A0 back over the bytes the window holds unread, round it up
// to even, restore the caller's registers.
uint32_t func_00195A(uint32_t) {
    suba_l(1, A0);                                  charge(8);   // SUBQ.W #1,A0
    cmp_w(16, D6);                                  charge(8);   // CMPI.W #16,D6
    charge(10); if (!Z()) goto one_back;                         // BNE.S one_back
    suba_l(1, A0);                                  charge(8);   // SUBQ.W #1,A0
one_back:
    move_w(A0, D0);                                 charge(4);   // MOVE.W A0,D0
    and_w(1, D0);                                   charge(8);   // ANDI.W #1,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    movem_l_load_postinc(0x3EFF, A7);               charge(116); // MOVEM.L (A7)+,D0-D7/A1-A5
    RTS();                                                       // RTS
}

// Inline value: the flag bits that the mask enables (priority, palette high, palette
// low, vertical flip, horizontal flip) change the base in D3 (the palette bits are added,
// so they carry into the bits above; the others are ORed), then n bits follow: from the
// window when more than n are unread (0x0019BC, consumed at 0x0019D0), else the window's
// bits and the top m = n - D6 bits of the next byte, read in place, and a fresh window
// from that byte on with m bits taken (0x0019DA, 0x0019EC); with m = 0 the word at
// 0x001A00, the mask of no bits, is 0, which makes it exactly the window. The value plus
// the base is at 0x0019FC. Field masks: the word at 0x001A00 + 2k keeps the low k bits.
static uint32_t inline_value(uint32_t entry) {
    switch (entry) {
    case 0x001984: goto loc_001984;
    case 0x0019B6: goto loc_0019B6;
    case 0x0019BC: goto loc_0019BC;
    case 0x0019D0: goto loc_0019D0;
    case 0x0019DA: goto loc_0019DA;
    case 0x0019EC: goto loc_0019EC;
    case 0x0019FC: goto loc_0019FC;
    case 0x0019FE: goto loc_0019FE;
    }
loc_001972:
    move_w(A3, D3);                                 charge(4);   // MOVE.W A3,D3
    move_b(D4, D1);                                 charge(4);   // MOVE.B D4,D1
    add_b(D1, D1);                                  charge(4);   // ADD.B D1,D1
    charge(10); if (!C()) goto loc_001984;                       // BCC.S loc_001984
    sub_w(1, D6);                                   charge(4);   // SUBQ.W #1,D6
    btst_l(D6, D5);                                 charge(6);   // BTST D6,D5
    charge(8); if (Z()) goto loc_001984;                         // BEQ.S loc_001984
    or_w(0x8000, D3);                               charge(8);   // ORI.W #$8000,D3
loc_001984:
    add_b(D1, D1);                                  charge(4);   // ADD.B D1,D1
    charge(10); if (!C()) goto palette_low;                      // BCC.S palette_low
    sub_w(1, D6);                                   charge(4);   // SUBQ.W #1,D6
    btst_l(D6, D5);                                 charge(6);   // BTST D6,D5
    charge(8); if (Z()) goto palette_low;                        // BEQ.S palette_low
    add_w(0x4000, D3);                              charge(8);   // ADDI.W #$4000,D3
palette_low:
    add_b(D1, D1);                                  charge(4);   // ADD.B D1,D1
    charge(10); if (!C()) goto vertical;                         // BCC.S vertical
    sub_w(1, D6);                                   charge(4);   // SUBQ.W #1,D6
    btst_l(D6, D5);                                 charge(6);   // BTST D6,D5
    charge(8); if (Z()) goto vertical;                           // BEQ.S vertical
    add_w(0x2000, D3);                              charge(8);   // ADDI.W #$2000,D3
vertical:
    add_b(D1, D1);                                  charge(4);   // ADD.B D1,D1
    charge(10); if (!C()) goto horizontal;                       // BCC.S horizontal
    sub_w(1, D6);                                   charge(4);   // SUBQ.W #1,D6
    btst_l(D6, D5);                                 charge(6);   // BTST D6,D5
    charge(8); if (Z()) goto horizontal;                         // BEQ.S horizontal
    or_w(0x1000, D3);                               charge(8);   // ORI.W #$1000,D3
horizontal:
    add_b(D1, D1);                                  charge(4);   // ADD.B D1,D1
    charge(10); if (!C()) goto loc_0019BC;                       // BCC.S loc_0019BC
    sub_w(1, D6);                                   charge(4);   // SUBQ.W #1,D6
    btst_l(D6, D5);                                 charge(6);   // BTST D6,D5
loc_0019B6:
    charge(8); if (Z()) goto loc_0019BC;                         // BEQ.S loc_0019BC
    or_w(0x0800, D3);                               charge(8);   // ORI.W #$800,D3
loc_0019BC:
    move_w(A5, D0);                                 charge(4);   // MOVE.W A5,D0
    cmp_w(D0, D6);                                  charge(4);   // CMP.W D0,D6
    charge(8); if (cc_ls()) goto from_next_byte;                 // BLS.S from_next_byte
    move_w(D6, D7);                                 charge(4);   // MOVE.W D6,D7
    sub_w(D0, D7);                                  charge(4);   // SUB.W D0,D7
    move_w(D5, D1);                                 charge(4);   // MOVE.W D5,D1
    lsr_w(D7, D1);                                  charge(48);  // LSR.W D7,D1
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    and_w(read16(0x001A00 + sext_w(D0)), D1);       charge(14);  // AND.W $1A00(PC,D0.W),D1
loc_0019D0:
    move_w(A5, D0);                                 charge(4);   // MOVE.W A5,D0
    BSR(0x0019D4, func_001A22, 18);                              // BSR.S $001A22
    charge(10); goto loc_0019FC;                                 // BRA.S loc_0019FC
from_next_byte:
    sub_w(D6, D0);                                  charge(4);   // SUB.W D6,D0
    move_w(D5, D1);                                 charge(4);   // MOVE.W D5,D1
loc_0019DA:
    move_w(16, D6);                                 charge(8);   // MOVE.W #16,D6
    sub_w(D0, D6);                                  charge(4);   // SUB.W D0,D6
    lsl_w(D0, D1);                                  charge(48);  // LSL.W D0,D1
    move_b(read8(A0), D7);                          charge(8);   // MOVE.B (A0),D7
    rol_b(D0, D7);                                  charge(48);  // ROL.B D0,D7
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    and_w(read16(0x001A00 + sext_w(D0)), D7);       charge(14);  // AND.W $1A00(PC,D0.W),D7
loc_0019EC:
    add_w(D7, D1);                                  charge(4);   // ADD.W D7,D1
    move_w(A5, D0);                                 charge(4);   // MOVE.W A5,D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    and_w(read16(0x001A00 + sext_w(D0)), D1);       charge(14);  // AND.W $1A00(PC,D0.W),D1
    move_b(read8(pi_b(A0)), D5);                    charge(8);   // MOVE.B (A0)+,D5
    asl_w(8, D5);                                   charge(22);  // ASL.W #8,D5
    move_b(read8(pi_b(A0)), D5);                    charge(8);   // MOVE.B (A0)+,D5
loc_0019FC:
    add_w(D3, D1);                                  charge(4);   // ADD.W D3,D1
loc_0019FE:
    RTS();                                                       // RTS
}

uint32_t func_001972(uint32_t) { return inline_value(0x001972); }
uint32_t func_001984(uint32_t) { return inline_value(0x001984); }
uint32_t func_0019B6(uint32_t) { return inline_value(0x0019B6); }
uint32_t func_0019BC(uint32_t) { return inline_value(0x0019BC); }
uint32_t func_0019D0(uint32_t) { return inline_value(0x0019D0); }
uint32_t func_0019DA(uint32_t) { return inline_value(0x0019DA); }
uint32_t func_0019EC(uint32_t) { return inline_value(0x0019EC); }
uint32_t func_0019FC(uint32_t) { return inline_value(0x0019FC); }
uint32_t func_0019FE(uint32_t) { return inline_value(0x0019FE); }

// Consume D0 bits; refill the window by a byte when fewer than 9 remain.
uint32_t func_001A22(uint32_t) {
    sub_w(D0, D6);                                  charge(4);   // SUB.W D0,D6
    cmp_w(9, D6);                                   charge(8);   // CMPI.W #9,D6
    charge(10); if (!C()) goto done;                             // BCC.S done
    add_w(8, D6);                                   charge(4);   // ADDQ.W #8,D6
    asl_w(8, D5);                                   charge(22);  // ASL.W #8,D5
    move_b(read8(pi_b(A0)), D5);                    charge(8);   // MOVE.B (A0)+,D5
done:
    RTS();                                                       // RTS
}
