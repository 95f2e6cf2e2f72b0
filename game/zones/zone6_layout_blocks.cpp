// Zone 6 act 1's layout blocks: four boxes of the level where the foreground layout in RAM
// is changed while player 1 is inside. The box search finds the first box holding player
// 1, records it in event_scratch_f and jumps to its enter arm, which points A5 at the
// stashed version of the block (layout columns 0x80 and up) and runs the block's copy.
// The copies take the source in A5 and the row-pointer list in A3 and work out the
// destination and the row step themselves; the act's frame step reuses them to put the
// normal block back.
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE6_BOX_TABLE = 0x23E5B0;  // 4 boxes: x min, x max, y min, y max

static uint32_t layout_blocks(uint32_t entry) {
    switch (entry) {
    case 0x23E458: goto loc_23E458;
    case 0x23E45E: goto loc_23E45E;
    case 0x23E480: goto loc_23E480;
    case 0x23E48A: goto loc_23E48A;
    case 0x23E496: goto loc_23E496;
    case 0x23E498: goto loc_23E498;
    case 0x23E49A: goto loc_23E49A;
    case 0x23E49C: goto loc_23E49C;
    case 0x23E49E: goto loc_23E49E;
    case 0x23E4A8: goto loc_23E4A8;
    case 0x23E4B2: goto loc_23E4B2;
    case 0x23E4C0: goto loc_23E4C0;
    case 0x23E4C8: goto loc_23E4C8;
    case 0x23E4D0: goto loc_23E4D0;
    case 0x23E4DE: goto loc_23E4DE;
    case 0x23E4EC: goto loc_23E4EC;
    case 0x23E4FA: goto loc_23E4FA;
    case 0x23E506: goto loc_23E506;
    case 0x23E516: goto loc_23E516;
    case 0x23E526: goto loc_23E526;
    case 0x23E536: goto loc_23E536;
    }
    // Box search: D0 = player 1 x, D1 = y, D2 = 0. Returns D3 = -1 when no box holds the
    // player; otherwise the block copy returns with D3 >= 0.
loc_23E458:
    movea_l(ZONE6_BOX_TABLE, A1);                   charge(8);   // LEA $23E5B0(PC),A1
    moveq(3, D3);                                   charge(4);   // MOVEQ #3,D3
loc_23E45E:
    movea_l(A1, A5);                                charge(4);   // MOVEA.L A1,A5
    cmp_w(read16(pi_w(A5)), D0);                    charge(8);   // CMP.W (A5)+,D0
    charge(8); if (cc_cs()) goto loc_23E480;                     // BCS.S loc_23E480
    cmp_w(read16(pi_w(A5)), D0);                    charge(8);   // CMP.W (A5)+,D0
    charge(10); if (cc_hi()) goto loc_23E480;                    // BHI.S loc_23E480
    cmp_w(read16(pi_w(A5)), D1);                    charge(8);   // CMP.W (A5)+,D1
    charge(8); if (cc_cs()) goto loc_23E480;                     // BCS.S loc_23E480
    cmp_w(read16(pi_w(A5)), D1);                    charge(8);   // CMP.W (A5)+,D1
    charge(10); if (cc_hi()) goto loc_23E480;                    // BHI.S loc_23E480
    tst_w(D2);                                      charge(4);   // TST.W D2
    charge(10); if (cc_ne()) goto loc_23E48A;                    // BNE.S loc_23E48A
    // The first box leaves out its lower right corner.
    cmp_w(0x1580, D0);                              charge(8);   // CMPI.W #$1580,D0
    charge(8); if (cc_cs()) goto loc_23E48A;                     // BCS.S loc_23E48A
    cmp_w(0x0400, D1);                              charge(8);   // CMPI.W #$400,D1
    charge(8); if (cc_cs()) goto loc_23E48A;                     // BCS.S loc_23E48A
loc_23E480:
    adda_l(8, A1);                                  charge(8);   // ADDQ.L #8,A1
    add_w(4, D2);                                   charge(4);   // ADDQ.W #4,D2
    charge(10); if (dbra(D3)) goto loc_23E45E;                   // DBF D3,loc_23E45E
    RTS();                                                       // RTS
loc_23E48A:
    add_w(4, D2);                                   charge(4);   // ADDQ.W #4,D2
    move_w_m(D2, EVENT_SCRATCH_F);                  charge(12);  // MOVE.W D2,($EED2).w
    lsr_w(1, D2);                                   charge(8);   // LSR.W #1,D2
    charge(14); JMP(0x23E494 + sext_w(D2));                      // JMP $23E494(PC,D2.W)
    // Enter arms, one per box.
loc_23E496:
    charge(10); goto loc_23E49E;                                 // BRA.S loc_23E49E
loc_23E498:
    charge(10); goto loc_23E4A8;                                 // BRA.S loc_23E4A8
loc_23E49A:
    charge(10); goto loc_23E4B2;                                 // BRA.S loc_23E4B2
loc_23E49C:
    charge(10); goto loc_23E4C8;                                 // BRA.S loc_23E4C8
loc_23E49E:
    movea_w(read16(A3), A5);                        charge(8);   // MOVEA.W (A3),A5
    movea_l(A5 + 0x80, A5);                         charge(8);   // LEA $80(A5),A5
    charge(10); goto loc_23E526;                                 // BRA.W loc_23E526
loc_23E4A8:
    movea_w(read16(A3 + 0x24), A5);                 charge(12);  // MOVEA.W $24(A3),A5
    movea_l(A5 + 0x80, A5);                         charge(8);   // LEA $80(A5),A5
    charge(10); goto loc_23E506;                                 // BRA.S loc_23E506
    // Box 2's block goes in only while it has not been replaced for good.
loc_23E4B2:
    tst_w(read16(EVENT_SCRATCH_G));                 charge(12);  // TST.W ($EED4).w
    charge(8); if (cc_eq()) goto loc_23E4C0;                     // BEQ.S loc_23E4C0
    clr_w_m(EVENT_SCRATCH_F);                       charge(16);  // CLR.W ($EED2).w
    moveq(-1, D3);                                  charge(4);   // MOVEQ #-1,D3
    RTS();                                                       // RTS
loc_23E4C0:
    movea_w(read16(A3), A5);                        charge(8);   // MOVEA.W (A3),A5
    movea_l(A5 + 0x94, A5);                         charge(8);   // LEA $94(A5),A5
    charge(10); goto loc_23E4EC;                                 // BRA.S loc_23E4EC
loc_23E4C8:
    movea_w(read16(A3 + 0x30), A5);                 charge(12);  // MOVEA.W $30(A3),A5
    movea_l(A5 + 0x94, A5);                         charge(8);   // LEA $94(A5),A5
    // Block 4: row 0 column 0x7A, 6 rows of 6 bytes.
loc_23E4D0:
    movea_w(read16(A3), A1);                        charge(8);   // MOVEA.W (A3),A1
    movea_l(A1 + 0x7A, A1);                         charge(8);   // LEA $7A(A1),A1
    move_w(read16(A3 - 8), D0);                     charge(12);  // MOVE.W -8(A3),D0
    sub_w(6, D0);                                   charge(4);   // SUBQ.W #6,D0
    moveq(5, D1);                                   charge(4);   // MOVEQ #5,D1
loc_23E4DE:
    move_l_m(read32(pi_l(A5)), pi_l(A1));           charge(20);  // MOVE.L (A5)+,(A1)+
    move_w_m(read16(pi_w(A5)), pi_w(A1));           charge(12);  // MOVE.W (A5)+,(A1)+
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    charge(10); if (dbra(D1)) goto loc_23E4DE;                   // DBF D1,loc_23E4DE
    RTS();                                                       // RTS
    // Block 3: row 0 column 0x74, 12 rows of 4 bytes.
loc_23E4EC:
    movea_w(read16(A3), A1);                        charge(8);   // MOVEA.W (A3),A1
    movea_l(A1 + 0x74, A1);                         charge(8);   // LEA $74(A1),A1
    move_w(read16(A3 - 8), D0);                     charge(12);  // MOVE.W -8(A3),D0
    sub_w(4, D0);                                   charge(4);   // SUBQ.W #4,D0
    moveq(11, D1);                                  charge(4);   // MOVEQ #11,D1
loc_23E4FA:
    move_l_m(read32(pi_l(A5)), pi_l(A1));           charge(20);  // MOVE.L (A5)+,(A1)+
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    charge(10); if (dbra(D1)) goto loc_23E4FA;                   // DBF D1,loc_23E4FA
    RTS();                                                       // RTS
    // Block 2: row 0 column 0x42, 14 rows of 10 bytes.
loc_23E506:
    movea_w(read16(A3), A1);                        charge(8);   // MOVEA.W (A3),A1
    movea_l(A1 + 0x42, A1);                         charge(8);   // LEA $42(A1),A1
    move_w(read16(A3 - 8), D0);                     charge(12);  // MOVE.W -8(A3),D0
    sub_w(10, D0);                                  charge(8);   // SUBI.W #10,D0
    moveq(13, D1);                                  charge(4);   // MOVEQ #13,D1
loc_23E516:
    move_l_m(read32(pi_l(A5)), pi_l(A1));           charge(20);  // MOVE.L (A5)+,(A1)+
    move_l_m(read32(pi_l(A5)), pi_l(A1));           charge(20);  // MOVE.L (A5)+,(A1)+
    move_w_m(read16(pi_w(A5)), pi_w(A1));           charge(12);  // MOVE.W (A5)+,(A1)+
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    charge(10); if (dbra(D1)) goto loc_23E516;                   // DBF D1,loc_23E516
    RTS();                                                       // RTS
    // Block 1: row 2 column 0x26, 9 rows of 8 bytes.
loc_23E526:
    movea_w(read16(A3 + 8), A1);                    charge(12);  // MOVEA.W 8(A3),A1
    movea_l(A1 + 0x26, A1);                         charge(8);   // LEA $26(A1),A1
    move_w(read16(A3 - 8), D0);                     charge(12);  // MOVE.W -8(A3),D0
    sub_w(8, D0);                                   charge(4);   // SUBQ.W #8,D0
    moveq(8, D1);                                   charge(4);   // MOVEQ #8,D1
loc_23E536:
    move_l_m(read32(pi_l(A5)), pi_l(A1));           charge(20);  // MOVE.L (A5)+,(A1)+
    move_l_m(read32(pi_l(A5)), pi_l(A1));           charge(20);  // MOVE.L (A5)+,(A1)+
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    charge(10); if (dbra(D1)) goto loc_23E536;                   // DBF D1,loc_23E536
    RTS();                                                       // RTS
}
uint32_t func_23E458(uint32_t) { return layout_blocks(0x23E458); }
uint32_t func_23E45E(uint32_t) { return layout_blocks(0x23E45E); }
uint32_t func_23E480(uint32_t) { return layout_blocks(0x23E480); }
uint32_t func_23E48A(uint32_t) { return layout_blocks(0x23E48A); }
uint32_t func_23E496(uint32_t) { return layout_blocks(0x23E496); }
uint32_t func_23E498(uint32_t) { return layout_blocks(0x23E498); }
uint32_t func_23E49A(uint32_t) { return layout_blocks(0x23E49A); }
uint32_t func_23E49C(uint32_t) { return layout_blocks(0x23E49C); }
uint32_t func_23E49E(uint32_t) { return layout_blocks(0x23E49E); }
uint32_t func_23E4A8(uint32_t) { return layout_blocks(0x23E4A8); }
uint32_t func_23E4B2(uint32_t) { return layout_blocks(0x23E4B2); }
uint32_t func_23E4C0(uint32_t) { return layout_blocks(0x23E4C0); }
uint32_t func_23E4C8(uint32_t) { return layout_blocks(0x23E4C8); }
uint32_t func_23E4D0(uint32_t) { return layout_blocks(0x23E4D0); }
uint32_t func_23E4DE(uint32_t) { return layout_blocks(0x23E4DE); }
uint32_t func_23E4EC(uint32_t) { return layout_blocks(0x23E4EC); }
uint32_t func_23E4FA(uint32_t) { return layout_blocks(0x23E4FA); }
uint32_t func_23E506(uint32_t) { return layout_blocks(0x23E506); }
uint32_t func_23E516(uint32_t) { return layout_blocks(0x23E516); }
uint32_t func_23E526(uint32_t) { return layout_blocks(0x23E526); }
uint32_t func_23E536(uint32_t) { return layout_blocks(0x23E536); }
