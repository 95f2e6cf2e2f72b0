// The descriptor-bit step shared by the two LZ decoders (the whole-stream one keeps its
// descriptor word on the stack, the RAM job one at a fixed RAM word).
#pragma once
#include "runtime/translated.h"

// Take one descriptor bit into the carry; after the descriptor's 16th bit the next two
// stream bytes (low half first) become the descriptor at once, the carry surviving the
// reload through D6. `word` is the address register that points at the descriptor word.
static inline void lz_take_bit(uint32_t& word) {
    lsr_w(1, D5);                                   charge(8);   // LSR.W #1,D5
    set_w(D6, move_from_sr());                      charge(6);   // MOVE SR,D6
    charge(10);                                                  // DBF D4
    if (!dbra(D4)) {
        { uint32_t b = read8(A0); A0 += 1; write8(word + 1, b); flags_move_b(b); } charge(16); // MOVE.B (A0)+,1(An)
        { uint32_t b = read8(A0); A0 += 1; write8(word, b); flags_move_b(b); } charge(12);     // MOVE.B (A0)+,(An)
        move_w(read16(word), D5);                   charge(8);   // MOVE.W (An),D5
        moveq(15, D4);                              charge(4);   // MOVEQ #15,D4
    }
    move_to_ccr(D6);                                charge(12);  // MOVE D6,CCR
}
