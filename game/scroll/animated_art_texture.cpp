// Zone 20's animated art: 60 tiles built in work RAM from a scrolling texture, diagonal
// blends between texture tiles and a moving colour overlay, in a cycle of four frames:
// phase 0 copies the texture window into the three blocks of the output buffer and blends
// their last four tiles; phases 1 to 3 lay the current overlay pattern over blocks 0 to 2,
// and the last of them sends the whole buffer and moves to the next pattern. The texture,
// the overlay patterns and the buffer are prepared at level start. Also the member of the
// acts without animated art at the end of the family.
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Member of zone 20 (A4 = $FFF7F0: word overlay offset, byte phase at +2, word texture
// offset at +4); its own script 0x028C2C runs every frame with its pairs from $FFF7F6.
uint32_t func_0284FE(uint32_t) {
    movea_l(abs_w(OBJECT_SCRIPT_STATE), A4);        charge(8);   // LEA ($F7F0).w,A4
    tst_b(read8(A4 + 2));                           charge(12);  // TST.B 2(A4)
    charge(10); if (!Z()) goto loc_0285EE;                       // BNE.W loc_0285EE
    // Texture copy: the window at the old offset, which steps back by one pixel row.
    move_w(read16(A4 + 4), D0);                     charge(12);  // MOVE.W 4(A4),D0
    sub_w_m(4, A4 + 4);                             charge(16);  // SUBQ.W #4,4(A4)
    and_w_m(0x007F, A4 + 4);                        charge(20);  // ANDI.W #$7F,4(A4)
    movea_l(ZONE20_TEXTURE, A2);                    charge(12);  // LEA ($FF6000).l,A2
    adda_w(D0, A2);                                 charge(8);   // ADDA.W D0,A2
    movea_l(ZONE20_ART_BUFFER, A3);                 charge(12);  // LEA ($FF7000).l,A3
    moveq(2, D2);                                   charge(4);   // MOVEQ #2,D2
copy_block:
    moveq(3, D1);                                   charge(4);   // MOVEQ #3,D1
copy_row:
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    movea_l(A2 + 0x80, A2);                         charge(8);   // LEA $80(A2),A2
    charge(10); if (dbra(D1)) goto copy_row;                     // DBF D1,copy_row
    movea_l(A3 + 0x80, A3);                         charge(8);   // LEA $80(A3),A3
    charge(10); if (dbra(D2)) goto copy_block;                   // DBF D2,copy_block
    // Blends: the last four tiles of each block, each row k taking its left 8 - k pixels
    // from a first tile and its right k pixels from a second, named by two word tables.
    movea_l(ZONE20_ART_BUFFER + 0x200, A3);         charge(12);  // LEA ($FF7200).l,A3
    movea_l(0x0285CE, A5);                          charge(8);   // LEA $0285CE(PC),A5
    moveq(2, D2);                                   charge(4);   // MOVEQ #2,D2
blend_block:
    moveq(3, D1);                                   charge(4);   // MOVEQ #3,D1
blend_tile:
    movea_l(ZONE20_ART_BUFFER, A1);                 charge(12);  // LEA ($FF7000).l,A1
    adda_w(read16(A5), A1);                         charge(12);  // ADDA.W (A5),A1
    movea_l(ZONE20_ART_BUFFER, A2);                 charge(12);  // LEA ($FF7000).l,A2
    adda_w(read16(A5 + 8), A2);                     charge(16);  // ADDA.W 8(A5),A2
    adda_w(2, A5);                                  charge(8);   // ADDQ.W #2,A5
    moveq(-1, D3);                                  charge(4);   // MOVEQ #-1,D3
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    moveq(7, D5);                                   charge(4);   // MOVEQ #7,D5
blend_row:
    move_l(read32(pi_l(A1)), D6);                   charge(12);  // MOVE.L (A1)+,D6
    and_l(D3, D6);                                  charge(8);   // AND.L D3,D6
    move_l(read32(pi_l(A2)), D0);                   charge(12);  // MOVE.L (A2)+,D0
    and_l(D4, D0);                                  charge(8);   // AND.L D4,D0
    or_l(D6, D0);                                   charge(8);   // OR.L D6,D0
    move_l_m(D0, pi_l(A3));                         charge(12);  // MOVE.L D0,(A3)+
    lsl_l(4, D3);                                   charge(16);  // LSL.L #4,D3
    lsl_l(4, D4);                                   charge(16);  // LSL.L #4,D4
    or_b(0x0F, D4);                                 charge(8);   // ORI.B #$F,D4
    charge(10); if (dbra(D5)) goto blend_row;                    // DBF D5,blend_row
    charge(10); if (dbra(D1)) goto blend_tile;                   // DBF D1,blend_tile
    movea_l(A3 + 0x200, A3);                        charge(8);   // LEA $200(A3),A3
    charge(10); if (dbra(D2)) goto blend_block;                  // DBF D2,blend_block
    move_b_m(1, A4 + 2);                            charge(16);  // MOVE.B #1,2(A4)
    charge(10); goto script;                                     // BRA.S script
    // (The blend tables, 0x0285CE-0x0285ED: the first tiles' offsets at 0x0285CE, the
    // second tiles' at 0x0285D6.)
loc_0285EE:
    BSR(0x0285F2, func_02863E, 18);                              // BSR.W $02863E
    // After the third overlay phase: back to phase 0, next pattern, send the buffer.
    add_b_m(1, A4 + 2);                             charge(16);  // ADDQ.B #1,2(A4)
    cmp_b(4, read8(A4 + 2));                        charge(16);  // CMPI.B #4,2(A4)
    charge(8); if (C()) goto script;                             // BCS.S script
    clr_b_m(A4 + 2);                                charge(16);  // CLR.B 2(A4)
    add_w_m(0x0280, A4);                            charge(16);  // ADDI.W #$280,(A4)
    cmp_w(0x5000, read16(A4));                      charge(12);  // CMPI.W #$5000,(A4)
    charge(8); if (C()) goto send;                               // BCS.S send
    clr_w_m(A4);                                    charge(12);  // CLR.W (A4)
send:
    move_l(0xFFFF0000 | ZONE20_ART_BUFFER, D1);     charge(12);  // MOVE.L #$FFFF7000,D1
    move_w(0x1D20, D2);                             charge(8);   // MOVE.W #$1D20,D2
    move_w(0x03C0, D3);                             charge(8);   // MOVE.W #$3C0,D3
    JSR(0x028622, func_001526, 20);                              // JSR ($001526).l
script:
    movea_l(0x028C2C, A2);                          charge(12);  // LEA ($028C2C).l,A2
    movea_l(abs_w(OBJECT_SCRIPT_STATE + 6), A3);    charge(8);   // LEA ($F7F6).w,A3
    charge(12); JMP(0x0286E8);                                   // JMP ($0286E8).l
}

// Overlay step (A4 = $FFF7F0): block k = phase - 1 of the buffer gets the overlay pattern
// at $FF1000 + the overlay offset, byte by byte; a non-zero pixel code replaces the
// buffer's pixel by code + a (left) or code + b (right), and in the block's four blended
// tiles codes 8-15 give code - c and code - d instead. (a, b, c, d) per block from the
// table at 0x028632.
uint32_t func_02863E(uint32_t) {
    move_b(read8(A4 + 2), D0);                      charge(12);  // MOVE.B 2(A4),D0
    sub_b(1, D0);                                   charge(4);   // SUBQ.B #1,D0
    and_w(0x00FF, D0);                              charge(8);   // ANDI.W #$FF,D0
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    mulu(640, D1);                                  charge(46);  // MULU.W #640,D1
    movea_l(ZONE20_ART_BUFFER, A3);                 charge(12);  // LEA ($FF7000).l,A3
    adda_l(D1, A3);                                 charge(8);   // ADDA.L D1,A3
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(0x028632, A0);                          charge(12);  // LEA ($028632).l,A0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    move_b(read8(pi_b(A0)), D2);                    charge(8);   // MOVE.B (A0)+,D2
    move_b(read8(pi_b(A0)), D3);                    charge(8);   // MOVE.B (A0)+,D3
    move_b(read8(pi_b(A0)), D4);                    charge(8);   // MOVE.B (A0)+,D4
    move_b(read8(pi_b(A0)), D5);                    charge(8);   // MOVE.B (A0)+,D5
    movea_l(ZONE20_OVERLAY, A1);                    charge(12);  // LEA ($FF1000).l,A1
    adda_w(read16(A4), A1);                         charge(12);  // ADDA.W (A4),A1
    move_w(0x01FF, D6);                             charge(8);   // MOVE.W #$1FF,D6
texture_byte:
    move_b(read8(pi_b(A1)), D0);                    charge(8);   // MOVE.B (A1)+,D0
    charge(8); if (Z()) goto texture_next;                       // BEQ.S texture_next
    move_b(D0, D1);                                 charge(4);   // MOVE.B D0,D1
    lsr_b(4, D1);                                   charge(14);  // LSR.B #4,D1
    charge(8); if (Z()) goto texture_right;                      // BEQ.S texture_right
    lsl_b(4, D1);                                   charge(14);  // LSL.B #4,D1
    add_b(D2, D1);                                  charge(4);   // ADD.B D2,D1
    and_b_m(0x0F, A3);                              charge(16);  // ANDI.B #$F,(A3)
    or_b_m(D1, A3);                                 charge(12);  // OR.B D1,(A3)
texture_right:
    move_b(D0, D1);                                 charge(4);   // MOVE.B D0,D1
    and_b(0x0F, D1);                                charge(8);   // ANDI.B #$F,D1
    charge(8); if (Z()) goto texture_next;                       // BEQ.S texture_next
    add_b(D3, D1);                                  charge(4);   // ADD.B D3,D1
    and_b_m(0xF0, A3);                              charge(16);  // ANDI.B #$F0,(A3)
    or_b_m(D1, A3);                                 charge(12);  // OR.B D1,(A3)
texture_next:
    adda_w(1, A3);                                  charge(8);   // ADDQ.W #1,A3
    charge(10); if (dbra(D6)) goto texture_byte;                 // DBF D6,texture_byte
    move_w(0x007F, D6);                             charge(8);   // MOVE.W #$7F,D6
blend_byte:
    move_b(read8(pi_b(A1)), D0);                    charge(8);   // MOVE.B (A1)+,D0
    charge(8); if (Z()) goto blend_next;                         // BEQ.S blend_next
    move_b(D0, D1);                                 charge(4);   // MOVE.B D0,D1
    lsr_b(4, D1);                                   charge(14);  // LSR.B #4,D1
    charge(8); if (Z()) goto blend_right;                        // BEQ.S blend_right
    cmp_b(8, D1);                                   charge(8);   // CMPI.B #8,D1
    charge(10); if (!C()) goto left_down;                        // BCC.S left_down
    lsl_b(4, D1);                                   charge(14);  // LSL.B #4,D1
    add_b(D2, D1);                                  charge(4);   // ADD.B D2,D1
    charge(10); goto left_set;                                   // BRA.S left_set
left_down:
    lsl_b(4, D1);                                   charge(14);  // LSL.B #4,D1
    sub_b(D4, D1);                                  charge(4);   // SUB.B D4,D1
left_set:
    and_b_m(0x0F, A3);                              charge(16);  // ANDI.B #$F,(A3)
    or_b_m(D1, A3);                                 charge(12);  // OR.B D1,(A3)
blend_right:
    move_b(D0, D1);                                 charge(4);   // MOVE.B D0,D1
    and_b(0x0F, D1);                                charge(8);   // ANDI.B #$F,D1
    charge(8); if (Z()) goto blend_next;                         // BEQ.S blend_next
    cmp_b(8, D1);                                   charge(8);   // CMPI.B #8,D1
    charge(10); if (!C()) goto right_down;                       // BCC.S right_down
    add_b(D3, D1);                                  charge(4);   // ADD.B D3,D1
    charge(10); goto right_set;                                  // BRA.S right_set
right_down:
    sub_b(D5, D1);                                  charge(4);   // SUB.B D5,D1
right_set:
    and_b_m(0xF0, A3);                              charge(16);  // ANDI.B #$F0,(A3)
    or_b_m(D1, A3);                                 charge(12);  // OR.B D1,(A3)
blend_next:
    adda_w(1, A3);                                  charge(8);   // ADDQ.W #1,A3
    charge(10); if (dbra(D6)) goto blend_byte;                   // DBF D6,blend_byte
    RTS();                                                       // RTS
}

// Member of the acts without animated art.
uint32_t func_028C7E(uint32_t) {
    RTS();                                                       // RTS
}
