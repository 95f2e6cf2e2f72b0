// Services every game mode calls: the wait for the next vertical blank, the
// pseudo-random generator, the sine/cosine lookup and the two-argument arctangent.
#include "game/system/ram.h"
#include "runtime/translated.h"

// Wait for vertical blank: lower the interrupt mask to 3 and hand the frame back until
// the vertical-blank routine requested in vint_routine has run. The runtime does the
// waiting; the routine charges no cycles of its own.
uint32_t func_001D18(uint32_t v) {
    move_to_sr(0x2300);
    return glue_yield_for_vblank(v);
}

// Pseudo-random word: seed = 41 * seed, folded so the high word becomes low + high of the
// product; a seed with a zero low word restarts from 0x2A6D365B.
uint32_t func_001D24(uint32_t) {
    move_l(read32(RANDOM_SEED), D1);                charge(16);  // MOVE.L ($F636).w,D1
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!Z()) goto seeded;                           // BNE.S seeded
    move_l(0x2A6D365B, D1);                         charge(12);  // MOVE.L #$2A6D365B,D1
seeded:
    move_l(D1, D0);                                 charge(4);   // MOVE.L D1,D0
    asl_l(2, D1);                                   charge(12);  // ASL.L #2,D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    asl_l(3, D1);                                   charge(14);  // ASL.L #3,D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
    swap_words(D1);                                 charge(4);   // SWAP D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_l_m(D1, RANDOM_SEED);                      charge(16);  // MOVE.L D1,($F636).w
    RTS();                                                       // RTS
}

// Sine and cosine of the byte angle in D0: D0.w = sine, D1.w = cosine (0x100 = 1.0),
// read from the 320-word table at 0x001D64 (the cosine 64 entries further on).
uint32_t func_001D4C(uint32_t) {
    and_w(0x00FF, D0);                              charge(8);   // ANDI.W #$FF,D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    add_w(0x0080, D0);                              charge(8);   // ADDI.W #$80,D0
    move_w(read16(0x001D64 + sext_w(D0)), D1);      charge(14);  // MOVE.W $1D64(PC,D0.W),D1
    sub_w(0x0080, D0);                              charge(8);   // SUBI.W #$80,D0
    move_w(read16(0x001D64 + sext_w(D0)), D0);      charge(14);  // MOVE.W $1D64(PC,D0.W),D0
    RTS();                                                       // RTS
}

// Arctangent of (x = D1.w, y = D2.w): D0 = byte angle 0..0x100, 0x40 pointing along +y.
// The octant angle comes from the 257-byte table at 0x002040 indexed by the ratio of the
// smaller to the larger magnitude times 256; the signs of x and y then mirror it. Both
// zero gives 0x40 (entry 0x002036).
static uint32_t arctangent(uint32_t entry) {
    switch (entry) {
    case 0x001FE4: goto loc_001FE4;
    case 0x002036: goto loc_002036;
    }
loc_001FE4:
    movem_l_store_predec(0x0018, A7);               charge(24);  // MOVEM.L D3-D4,-(A7)
    moveq(0, D3);                                   charge(4);   // MOVEQ #0,D3
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    move_w(D2, D4);                                 charge(4);   // MOVE.W D2,D4
    or_w(D3, D4);                                   charge(4);   // OR.W D3,D4
    charge(8); if (Z()) goto loc_002036;                         // BEQ.S loc_002036
    move_w(D2, D4);                                 charge(4);   // MOVE.W D2,D4
    tst_w(D3);                                      charge(4);   // TST.W D3
    charge(10); if (!N()) goto x_positive;                       // BPL.S x_positive
    neg_w(D3);                                      charge(4);   // NEG.W D3
x_positive:
    tst_w(D4);                                      charge(4);   // TST.W D4
    charge(10); if (!N()) goto y_positive;                       // BPL.S y_positive
    neg_w(D4);                                      charge(4);   // NEG.W D4
y_positive:
    cmp_w(D3, D4);                                  charge(4);   // CMP.W D3,D4
    charge(10); if (!C()) goto y_larger;                         // BCC.S y_larger
    lsl_l(8, D4);                                   charge(24);  // LSL.L #8,D4
    divu(D3, D4);                                   charge(136); // DIVU.W D3,D4
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(0x002040 + sext_w(D4)), D0);       charge(14);  // MOVE.B $2040(PC,D4.W),D0
    charge(10); goto mirror;                                     // BRA.S mirror
y_larger:
    lsl_l(8, D3);                                   charge(24);  // LSL.L #8,D3
    divu(D4, D3);                                   charge(136); // DIVU.W D4,D3
    moveq(0x40, D0);                                charge(4);   // MOVEQ #$40,D0
    sub_b(read8(0x002040 + sext_w(D3)), D0);        charge(14);  // SUB.B $2040(PC,D3.W),D0
mirror:
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto x_done;                           // BPL.S x_done
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(0x0080, D0);                              charge(8);   // ADDI.W #$80,D0
x_done:
    tst_w(D2);                                      charge(4);   // TST.W D2
    charge(10); if (!N()) goto y_done;                           // BPL.S y_done
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(0x0100, D0);                              charge(8);   // ADDI.W #$100,D0
y_done:
    movem_l_load_postinc(0x0018, A7);               charge(28);  // MOVEM.L (A7)+,D3-D4
    RTS();                                                       // RTS
loc_002036:
    move_w(0x0040, D0);                             charge(8);   // MOVE.W #$40,D0
    movem_l_load_postinc(0x0018, A7);               charge(28);  // MOVEM.L (A7)+,D3-D4
    RTS();                                                       // RTS
}
uint32_t func_001FE4(uint32_t) { return arctangent(0x001FE4); }
uint32_t func_002036(uint32_t) { return arctangent(0x002036); }
