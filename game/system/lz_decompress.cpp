// LZ decompressor, whole stream in one call (its entry, which reserves the descriptor
// word on the stack and loads the first descriptor, is with the sound driver load that
// first needs it). Descriptor bits are taken from bit 0 upward; the 16th bit of a
// descriptor brings in the next one at once. 1: literal byte. 0 0 x y: short copy of
// 2x+y+2 bytes from distance byte-256. 0 1: long copy with a 13-bit distance, a 3-bit
// count or a count byte; count byte 0 ends the stream, 1 is a no-op marker.
//
// Registers: A0 stream, A1 output, D5 descriptor (shifted), D4 bits left - 1, D6 the
// condition codes right after a bit was taken, D3 count - 1, D2 distance, D0/D1 bytes.
#include "game/system/load_routines.h"
#include "game/system/lz_bits.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// The decode loop: one block of code with several entries (command bit 0x001A3E, literal
// 0x001A50, copy kind 0x001A58, short copy 0x001A6C, long copy 0x001A9C, copy loop
// 0x001AB2, count byte 0x001ABE, end 0x001ACE); inside it the branches are native.
enum LzEntry { LZ_COMMAND, LZ_LITERAL, LZ_COPY_KIND, LZ_SHORT, LZ_LONG, LZ_COPY, LZ_COUNT_BYTE, LZ_END };

static uint32_t lz_decode_loop(LzEntry entry) {
    switch (entry) {
    case LZ_COMMAND: goto command;
    case LZ_LITERAL: goto literal;
    case LZ_COPY_KIND: goto copy_kind;
    case LZ_SHORT: goto short_copy;
    case LZ_LONG: goto long_copy;
    case LZ_COPY: goto copy;
    case LZ_COUNT_BYTE: goto count_byte;
    case LZ_END: goto end;
    }
command:
    // 1 is a literal, 0 a copy.
    lz_take_bit(A7);
    charge(10); if (!C()) goto copy_kind;                        // BCC.S copy
literal:
    { uint32_t b = read8(A0); A0 += 1; write8(A1, b); A1 += 1; flags_move_b(b); } charge(12); // MOVE.B (A0)+,(A1)+
    charge(10);                                                  // BRA.S
    goto command;
copy_kind:
    // 0 short, 1 long.
    moveq(0, D3);                                   charge(4);   // MOVEQ #0,D3
    lz_take_bit(A7);
    charge(8); if (C()) goto long_copy;                          // BCS.S long copy
short_copy:
    // Two count bits (x first), one distance byte.
    lz_take_bit(A7);
    roxl_w(1, D3);                                  charge(8);   // ROXL.W #1,D3
    lz_take_bit(A7);
    roxl_w(1, D3);                                  charge(8);   // ROXL.W #1,D3
    add_w(1, D3);                                   charge(4);   // ADDQ.W #1,D3
    moveq(-1, D2);                                  charge(4);   // MOVEQ #-1,D2
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D2); } charge(8); // MOVE.B (A0)+,D2
    charge(10);                                                  // BRA.S
    goto copy;
long_copy:
    // Distance 0xE000 | (b1 & 0xF8) << 5 | b0; the count in b1's low bits or a third byte.
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D0); } charge(8); // MOVE.B (A0)+,D0
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D1); } charge(8); // MOVE.B (A0)+,D1
    moveq(-1, D2);                                  charge(4);   // MOVEQ #-1,D2
    move_b(D1, D2);                                 charge(4);   // MOVE.B D1,D2
    lsl_w(5, D2);                                   charge(16);  // LSL.W #5,D2
    move_b(D0, D2);                                 charge(4);   // MOVE.B D0,D2
    and_w(7, D1);                                   charge(8);   // ANDI.W #7,D1
    charge(8); if (Z()) goto count_byte;                         // BEQ.S count byte
    move_b(D1, D3);                                 charge(4);   // MOVE.B D1,D3
    add_w(1, D3);                                   charge(4);   // ADDQ.W #1,D3
copy:
    // D3 + 1 bytes from the output at the distance in D2.
    move_b(read8(A1 + sext_w(D2)), D0);             charge(14);  // MOVE.B (A1,D2.W),D0
    write8(A1, D0); A1 += 1; flags_move_b(D0);      charge(8);   // MOVE.B D0,(A1)+
    charge(10); if (dbra(D3)) goto copy;                         // DBF D3
    charge(10);                                                  // BRA.S
    goto command;
count_byte:
    // 0 ends the stream, 1 is a marker without output.
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D1); } charge(8); // MOVE.B (A0)+,D1
    charge(8); if (Z()) goto end;                                // BEQ.S end
    cmp_b(1, D1);                                   charge(8);   // CMPI.B #1,D1
    charge(8); if (Z()) goto command;                            // BEQ.S marker
    move_b(D1, D3);                                 charge(4);   // MOVE.B D1,D3
    charge(10);                                                  // BRA.S
    goto copy;
end:
    // Release the descriptor word.
    adda_l(2, A7);                                  charge(8);   // ADDQ.L #2,A7
    RTS();
}

uint32_t func_001A3E(uint32_t v) { return lz_decode_loop(LZ_COMMAND); }
uint32_t func_001A50(uint32_t v) { return lz_decode_loop(LZ_LITERAL); }
uint32_t func_001A58(uint32_t v) { return lz_decode_loop(LZ_COPY_KIND); }
uint32_t func_001A6C(uint32_t v) { return lz_decode_loop(LZ_SHORT); }
uint32_t func_001A9C(uint32_t v) { return lz_decode_loop(LZ_LONG); }
uint32_t func_001AB2(uint32_t v) { return lz_decode_loop(LZ_COPY); }
uint32_t func_001ABE(uint32_t v) { return lz_decode_loop(LZ_COUNT_BYTE); }
uint32_t func_001ACE(uint32_t v) { return lz_decode_loop(LZ_END); }
