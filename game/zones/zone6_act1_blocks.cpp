// Zone 6 act 1's frame step for an installed layout block, and the replacement of block 3
// for good. While a block is in, only player 1's x is held against the block's x range;
// once it leaves, the block's normal version is copied back through the same copies the
// box search uses, and plane A's visible part is redrawn at once.
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE6_BLOCK_RANGES = 0x23E5CC;  // x min, x max at + 4k for block k

// Range test (D0 = player 1 x, D2 = event_scratch_f), removal, and the leave arms.
static uint32_t block_leave(uint32_t entry) {
    switch (entry) {
    case 0x053F86: goto loc_053F86;
    case 0x053F98: goto loc_053F98;
    case 0x053FA6: goto loc_053FA6;
    case 0x053FA8: goto loc_053FA8;
    case 0x053FAA: goto loc_053FAA;
    case 0x053FAC: goto loc_053FAC;
    case 0x053FAE: goto loc_053FAE;
    case 0x053FBA: goto loc_053FBA;
    case 0x053FC8: goto loc_053FC8;
    case 0x053FCA: goto loc_053FCA;
    case 0x053FD4: goto loc_053FD4;
    case 0x053FD8: goto loc_053FD8;
    }
loc_053F86:
    movea_l(ZONE6_BLOCK_RANGES, A1);                charge(12);  // LEA ($23E5CC).l,A1
    adda_w(D2, A1);                                 charge(8);   // ADDA.W D2,A1
    cmp_w(read16(A1), D0);                          charge(8);   // CMP.W (A1),D0
    charge(8); if (cc_cs()) goto loc_053F98;                     // BCS.S loc_053F98
    cmp_w(read16(A1 + 2), D0);                      charge(12);  // CMP.W 2(A1),D0
    charge(8); if (cc_ls()) JMP(0x053FE2);                       // BLS.S $053FE2
loc_053F98:
    clr_w_m(EVENT_SCRATCH_F);                       charge(16);  // CLR.W ($EED2).w
    lsr_w(1, D2);                                   charge(8);   // LSR.W #1,D2
    JSR_ADDR(0x053FA2, 0x053FA4 + sext_w(D2), 22);               // JSR $053FA4(PC,D2.W)
    charge(10); JMP(0x04ED62);                                   // BRA.W $04ED62
loc_053FA6:
    charge(10); goto loc_053FAE;                                 // BRA.S loc_053FAE
loc_053FA8:
    charge(10); goto loc_053FBA;                                 // BRA.S loc_053FBA
loc_053FAA:
    charge(10); goto loc_053FC8;                                 // BRA.S loc_053FC8
loc_053FAC:
    charge(10); goto loc_053FD4;                                 // BRA.S loc_053FD4
loc_053FAE:
    movea_w(read16(A3), A5);                        charge(8);   // MOVEA.W (A3),A5
    movea_l(A5 + 0x88, A5);                         charge(8);   // LEA $88(A5),A5
    charge(12); JMP(0x23E526);                                   // JMP ($23E526).l
loc_053FBA:
    movea_w(read16(A3 + 0x24), A5);                 charge(12);  // MOVEA.W $24(A3),A5
    movea_l(A5 + 0x8A, A5);                         charge(8);   // LEA $8A(A5),A5
    charge(12); JMP(0x23E506);                                   // JMP ($23E506).l
loc_053FC8:
    movea_w(read16(A3), A5);                        charge(8);   // MOVEA.W (A3),A5
loc_053FCA:
    movea_l(A5 + 0x98, A5);                         charge(8);   // LEA $98(A5),A5
    charge(12); JMP(0x23E4EC);                                   // JMP ($23E4EC).l
loc_053FD4:
    movea_w(read16(A3 + 0x30), A5);                 charge(12);  // MOVEA.W $30(A3),A5
loc_053FD8:
    movea_l(A5 + 0x9A, A5);                         charge(8);   // LEA $9A(A5),A5
    charge(12); JMP(0x23E4D0);                                   // JMP ($23E4D0).l
}

// Block 3 replaced for good: its 12 rows of 4 bytes cleared, the top three rows of its
// normal version copied to its bottom three rows, and the lock set.
static uint32_t block3_replace(uint32_t entry) {
    switch (entry) {
    case 0x0540D0: goto loc_0540D0;
    case 0x0540D6: goto loc_0540D6;
    case 0x0540DE: goto loc_0540DE;
    case 0x0540FC: goto loc_0540FC;
    }
loc_0540D0:
    movea_w(read16(A3), A1);                        charge(8);   // MOVEA.W (A3),A1
    movea_l(A1 + 0x74, A1);                         charge(8);   // LEA $74(A1),A1
loc_0540D6:
    move_w(read16(A3 - 8), D0);                     charge(12);  // MOVE.W -8(A3),D0
    sub_w(4, D0);                                   charge(4);   // SUBQ.W #4,D0
    moveq(11, D1);                                  charge(4);   // MOVEQ #11,D1
loc_0540DE:
    clr_l_m(pi_l(A1));                              charge(20);  // CLR.L (A1)+
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    charge(10); if (dbra(D1)) goto loc_0540DE;                   // DBF D1,loc_0540DE
    movea_w(read16(A3), A5);                        charge(8);   // MOVEA.W (A3),A5
    movea_l(A5 + 0x98, A5);                         charge(8);   // LEA $98(A5),A5
    movea_w(read16(A3 + 0x24), A1);                 charge(12);  // MOVEA.W $24(A3),A1
    movea_l(A1 + 0x74, A1);                         charge(8);   // LEA $74(A1),A1
    move_w(read16(A3 - 8), D0);                     charge(12);  // MOVE.W -8(A3),D0
    sub_w(4, D0);                                   charge(4);   // SUBQ.W #4,D0
    moveq(2, D1);                                   charge(4);   // MOVEQ #2,D1
loc_0540FC:
    move_l_m(read32(pi_l(A5)), pi_l(A1));           charge(20);  // MOVE.L (A5)+,(A1)+
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    charge(10); if (dbra(D1)) goto loc_0540FC;                   // DBF D1,loc_0540FC
    scc_m(true, EVENT_SCRATCH_G);                   charge(16);  // ST ($EED4).w
    RTS();                                                       // RTS
}
uint32_t func_053F86(uint32_t) { return block_leave(0x053F86); }
uint32_t func_053F98(uint32_t) { return block_leave(0x053F98); }
uint32_t func_053FA6(uint32_t) { return block_leave(0x053FA6); }
uint32_t func_053FA8(uint32_t) { return block_leave(0x053FA8); }
uint32_t func_053FAA(uint32_t) { return block_leave(0x053FAA); }
uint32_t func_053FAC(uint32_t) { return block_leave(0x053FAC); }
uint32_t func_053FAE(uint32_t) { return block_leave(0x053FAE); }
uint32_t func_053FBA(uint32_t) { return block_leave(0x053FBA); }
uint32_t func_053FC8(uint32_t) { return block_leave(0x053FC8); }
uint32_t func_053FCA(uint32_t) { return block_leave(0x053FCA); }
uint32_t func_053FD4(uint32_t) { return block_leave(0x053FD4); }
uint32_t func_053FD8(uint32_t) { return block_leave(0x053FD8); }
uint32_t func_0540D0(uint32_t) { return block3_replace(0x0540D0); }
uint32_t func_0540D6(uint32_t) { return block3_replace(0x0540D6); }
uint32_t func_0540DE(uint32_t) { return block3_replace(0x0540DE); }
uint32_t func_0540FC(uint32_t) { return block3_replace(0x0540FC); }
