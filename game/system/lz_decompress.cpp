// LZ decompressor, whole stream in one call (its entry, which reserves the descriptor
// word on the stack and loads the first descriptor, is with the sound driver load that
// first needs it). Descriptor bits are taken from bit 0 upward; the 16th bit of a
// descriptor brings in the next one at once. 1: literal byte. 0 0 x y: short copy of
// 2x+y+2 bytes from distance byte-256. 0 1: long copy with a 13-bit distance, a 3-bit
// count or a count byte; count byte 0 ends the stream, 1 is a no-op marker.
//
// Registers: A0 stream, A1 output, D5 descriptor (shifted), D4 bits left - 1, D6 the
// condition codes right after a bit was taken (the short copy's count bits travel in X
// instead, which the reload leaves alone), D3 count - 1, D2 distance, D0/D1 bytes.
#include "runtime/translated.h"

// The decode loop: take a command bit (0x001A3E), the literal (0x001A50), the copy kind
// (0x001A58), the short copy (0x001A6C), the long copy (0x001A9C), the copy loop
// (0x001AB2), the count byte of a long copy (0x001ABE) and the end (0x001ACE).
static uint32_t lz_decode(uint32_t entry) {
    switch (entry) {
    case 0x001A50: goto loc_001A50;
    case 0x001A58: goto loc_001A58;
    case 0x001A6C: goto loc_001A6C;
    case 0x001A9C: goto loc_001A9C;
    case 0x001AB2: goto loc_001AB2;
    case 0x001ABE: goto loc_001ABE;
    case 0x001ACE: goto loc_001ACE;
    }
loc_001A3E:
    lsr_w(1, D5);                                   charge(8);   // LSR.W #1,D5
    set_w(D6, move_from_sr());                      charge(6);   // MOVE SR,D6
    charge(10); if (dbra(D4)) goto loc_001A50;                   // DBF D4,loc_001A50
    move_b_m(read8(pi_b(A0)), A7 + 1);              charge(16);  // MOVE.B (A0)+,1(A7)
    move_b_m(read8(pi_b(A0)), A7);                  charge(12);  // MOVE.B (A0)+,(A7)
    move_w(read16(A7), D5);                         charge(8);   // MOVE.W (A7),D5
    moveq(15, D4);                                  charge(4);   // MOVEQ #15,D4
loc_001A50:
    // 1 is a literal, 0 a copy.
    move_to_ccr(D6);                                charge(12);  // MOVE D6,CCR
    charge(10); if (!C()) goto loc_001A58;                       // BCC.S loc_001A58
    move_b_m(read8(pi_b(A0)), pi_b(A1));            charge(12);  // MOVE.B (A0)+,(A1)+
    charge(10); goto loc_001A3E;                                 // BRA.S loc_001A3E
loc_001A58:
    // 0 short, 1 long.
    moveq(0, D3);                                   charge(4);   // MOVEQ #0,D3
    lsr_w(1, D5);                                   charge(8);   // LSR.W #1,D5
    set_w(D6, move_from_sr());                      charge(6);   // MOVE SR,D6
    charge(10); if (dbra(D4)) goto loc_001A6C;                   // DBF D4,loc_001A6C
    move_b_m(read8(pi_b(A0)), A7 + 1);              charge(16);  // MOVE.B (A0)+,1(A7)
    move_b_m(read8(pi_b(A0)), A7);                  charge(12);  // MOVE.B (A0)+,(A7)
    move_w(read16(A7), D5);                         charge(8);   // MOVE.W (A7),D5
    moveq(15, D4);                                  charge(4);   // MOVEQ #15,D4
loc_001A6C:
    move_to_ccr(D6);                                charge(12);  // MOVE D6,CCR
    charge(8); if (C()) goto loc_001A9C;                         // BCS.S loc_001A9C
    // Two count bits (x first) into D3 through X, then the distance byte.
    lsr_w(1, D5);                                   charge(8);   // LSR.W #1,D5
    charge(10); if (dbra(D4)) goto count_x;                      // DBF D4,count_x
    move_b_m(read8(pi_b(A0)), A7 + 1);              charge(16);  // MOVE.B (A0)+,1(A7)
    move_b_m(read8(pi_b(A0)), A7);                  charge(12);  // MOVE.B (A0)+,(A7)
    move_w(read16(A7), D5);                         charge(8);   // MOVE.W (A7),D5
    moveq(15, D4);                                  charge(4);   // MOVEQ #15,D4
count_x:
    roxl_w(1, D3);                                  charge(8);   // ROXL.W #1,D3
    lsr_w(1, D5);                                   charge(8);   // LSR.W #1,D5
    charge(10); if (dbra(D4)) goto count_y;                      // DBF D4,count_y
    move_b_m(read8(pi_b(A0)), A7 + 1);              charge(16);  // MOVE.B (A0)+,1(A7)
    move_b_m(read8(pi_b(A0)), A7);                  charge(12);  // MOVE.B (A0)+,(A7)
    move_w(read16(A7), D5);                         charge(8);   // MOVE.W (A7),D5
    moveq(15, D4);                                  charge(4);   // MOVEQ #15,D4
count_y:
    roxl_w(1, D3);                                  charge(8);   // ROXL.W #1,D3
    add_w(1, D3);                                   charge(4);   // ADDQ.W #1,D3
    moveq(-1, D2);                                  charge(4);   // MOVEQ #-1,D2
    move_b(read8(pi_b(A0)), D2);                    charge(8);   // MOVE.B (A0)+,D2
    charge(10); goto loc_001AB2;                                 // BRA.S loc_001AB2
loc_001A9C:
    // Distance 0xE000 | (b1 & 0xF8) << 5 | b0; the count in b1's low bits or a third byte.
    move_b(read8(pi_b(A0)), D0);                    charge(8);   // MOVE.B (A0)+,D0
    move_b(read8(pi_b(A0)), D1);                    charge(8);   // MOVE.B (A0)+,D1
    moveq(-1, D2);                                  charge(4);   // MOVEQ #-1,D2
    move_b(D1, D2);                                 charge(4);   // MOVE.B D1,D2
    lsl_w(5, D2);                                   charge(16);  // LSL.W #5,D2
    move_b(D0, D2);                                 charge(4);   // MOVE.B D0,D2
    and_w(7, D1);                                   charge(8);   // ANDI.W #7,D1
    charge(8); if (Z()) goto loc_001ABE;                         // BEQ.S loc_001ABE
    move_b(D1, D3);                                 charge(4);   // MOVE.B D1,D3
    add_w(1, D3);                                   charge(4);   // ADDQ.W #1,D3
loc_001AB2:
    // D3 + 1 bytes from the output at the distance in D2.
    move_b(read8(A1 + sext_w(D2)), D0);             charge(14);  // MOVE.B 0(A1,D2.W),D0
    move_b_m(D0, pi_b(A1));                         charge(8);   // MOVE.B D0,(A1)+
    charge(10); if (dbra(D3)) goto loc_001AB2;                   // DBF D3,loc_001AB2
    charge(10); goto loc_001A3E;                                 // BRA.S loc_001A3E
loc_001ABE:
    // 0 ends the stream, 1 is a marker without output.
    move_b(read8(pi_b(A0)), D1);                    charge(8);   // MOVE.B (A0)+,D1
    charge(8); if (Z()) goto loc_001ACE;                         // BEQ.S loc_001ACE
    cmp_b(1, D1);                                   charge(8);   // CMPI.B #1,D1
    charge(12); if (Z()) goto loc_001A3E;                        // BEQ.W loc_001A3E
    move_b(D1, D3);                                 charge(4);   // MOVE.B D1,D3
    charge(10); goto loc_001AB2;                                 // BRA.S loc_001AB2
loc_001ACE:
    // Release the descriptor word.
    adda_l(2, A7);                                  charge(8);   // ADDQ.L #2,A7
    RTS();                                                       // RTS
}

uint32_t func_001A3E(uint32_t) { return lz_decode(0x001A3E); }
uint32_t func_001A50(uint32_t) { return lz_decode(0x001A50); }
uint32_t func_001A58(uint32_t) { return lz_decode(0x001A58); }
uint32_t func_001A6C(uint32_t) { return lz_decode(0x001A6C); }
uint32_t func_001A9C(uint32_t) { return lz_decode(0x001A9C); }
uint32_t func_001AB2(uint32_t) { return lz_decode(0x001AB2); }
uint32_t func_001ABE(uint32_t) { return lz_decode(0x001ABE); }
uint32_t func_001ACE(uint32_t) { return lz_decode(0x001ACE); }
