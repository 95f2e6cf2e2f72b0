// Level data: at level start the act's blocks ($FF9000) and chunks ($FF0000) are
// unpacked from one or two compressed streams each (a second stream equal to the first
// is skipped), its 4 KB layout copied to $FF8000, its second pattern-load list queued and
// its palette loaded into the fade target. Zone 0 act 0 takes zone 13 act 0's data with
// player modes 2 and 3 and on any restart, but always its own layout, which the layout
// loader reads from zone_act alone (the zone events call it on their act switches).
//
// The streams are unpacked as the game does, without a bound on the output: a stream
// that does not end keeps writing through work RAM on the 24-bit bus.
#include "game/level/ram.h"
#include "runtime/translated.h"

// The plane and zone-event set-up of the level start.
uint32_t func_01C2AA(uint32_t) {
    charge(12); JMP(0x04E35C);                                   // JMP ($04E35C).l
}

static uint32_t level_data(uint32_t entry) {
    switch (entry) {
    case 0x01C2C4: goto loc_01C2C4;
    case 0x01C2C8: goto loc_01C2C8;
    case 0x01C30E: goto loc_01C30E;
    case 0x01C33A: goto loc_01C33A;
    case 0x01C354: goto loc_01C354;
    }
loc_01C2B0:
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    charge(10); if (!Z()) goto loc_01C2C8;                       // BNE.S loc_01C2C8
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!C()) goto loc_01C2C4;                       // BCC.S loc_01C2C4
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(8); if (Z()) goto loc_01C2C8;                         // BEQ.S loc_01C2C8
loc_01C2C4:
    move_w(0x0D00, D0);                             charge(8);   // MOVE.W #$D00,D0
loc_01C2C8:
    // The act's entry, kept on the stack; the block streams.
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(4, D0);                                   charge(14);  // LSR.W #4,D0
    and_w(0x01F8, D0);                              charge(8);   // ANDI.W #$1F8,D0
    mulu(3, D0);                                    charge(46);  // MULU #3,D0
    movea_l(LEVEL_DATA_TABLE, A2);                  charge(12);  // LEA ($091F0C).l,A2
    adda_w(D0, A2);                                 charge(8);   // ADDA.W D0,A2
    move_l_m(A2, pd_l(A7));                         charge(12);  // MOVE.L A2,-(A7)
    move_l(read32(A2 + 8), D0);                     charge(16);  // MOVE.L 8(A2),D0
    and_l(0x00FFFFFF, D0);                          charge(14);  // ANDI.L #$FFFFFF,D0
    movea_l(D0, A0);                                charge(4);   // MOVEA.L D0,A0
    movea_l(D0, A3);                                charge(4);   // MOVEA.L D0,A3
    movea_l(BLOCK_TABLE, A1);                       charge(12);  // LEA ($FF9000).l,A1
    JSR(0x01C2F8, func_001A32, 20);                              // JSR ($001A32).l
    move_l(read32(A2 + 12), D0);                    charge(16);  // MOVE.L 12(A2),D0
    and_l(0x00FFFFFF, D0);                          charge(14);  // ANDI.L #$FFFFFF,D0
    cmpa_l(D0, A3);                                 charge(6);   // CMPA.L D0,A3
    charge(8); if (Z()) goto loc_01C30E;                         // BEQ.S loc_01C30E
    movea_l(D0, A0);                                charge(4);   // MOVEA.L D0,A0
    JSR(0x01C30E, func_001A32, 20);                              // JSR ($001A32).l
loc_01C30E:
    // The chunk streams.
    move_l(read32(A2 + 16), D0);                    charge(16);  // MOVE.L 16(A2),D0
    and_l(0x00FFFFFF, D0);                          charge(14);  // ANDI.L #$FFFFFF,D0
    movea_l(D0, A0);                                charge(4);   // MOVEA.L D0,A0
    movea_l(D0, A3);                                charge(4);   // MOVEA.L D0,A3
    movea_l(CHUNK_TABLE, A1);                       charge(12);  // LEA ($FF0000).l,A1
    JSR(0x01C326, func_001A32, 18);                              // JSR ($1A32).w
    move_l(read32(A2 + 20), D0);                    charge(16);  // MOVE.L 20(A2),D0
    and_l(0x00FFFFFF, D0);                          charge(14);  // ANDI.L #$FFFFFF,D0
    cmpa_l(D0, A3);                                 charge(6);   // CMPA.L D0,A3
    charge(8); if (Z()) goto loc_01C33A;                         // BEQ.S loc_01C33A
    movea_l(D0, A0);                                charge(4);   // MOVEA.L D0,A0
    JSR(0x01C33A, func_001A32, 18);                              // JSR ($1A32).w
loc_01C33A:
    // The layout; the second pattern-load list when it is not the first.
    JSR(0x01C33E, func_01C362, 18);                              // BSR.W $01C362
    movea_l(read32(pi_l(A7)), A2);                  charge(12);  // MOVEA.L (A7)+,A2
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A2), D1);                          charge(8);   // MOVE.B (A2),D1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A2 + 4), D0);                      charge(12);  // MOVE.B 4(A2),D0
    charge(8); if (Z()) goto loc_01C354;                         // BEQ.S loc_01C354
    cmp_b(D0, D1);                                  charge(4);   // CMP.B D0,D1
    charge(8); if (Z()) goto loc_01C354;                         // BEQ.S loc_01C354
    JSR(0x01C354, func_0016FA, 18);                              // JSR ($16FA).w
loc_01C354:
    // The act's palette into the fade target.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A2 + 8), D0);                      charge(12);  // MOVE.B 8(A2),D0
    JSR(0x01C360, func_003DBE, 20);                              // JSR ($003DBE).l
    RTS();                                                       // RTS
}
uint32_t func_01C2B0(uint32_t) { return level_data(0x01C2B0); }
uint32_t func_01C2C4(uint32_t) { return level_data(0x01C2C4); }
uint32_t func_01C2C8(uint32_t) { return level_data(0x01C2C8); }
uint32_t func_01C30E(uint32_t) { return level_data(0x01C30E); }
uint32_t func_01C33A(uint32_t) { return level_data(0x01C33A); }
uint32_t func_01C354(uint32_t) { return level_data(0x01C354); }

// The act's layout, 4096 bytes from ROM to $FF8000.
uint32_t func_01C362(uint32_t) {
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(5, D0);                                   charge(16);  // LSR.W #5,D0
    and_w(0x00FC, D0);                              charge(8);   // ANDI.W #$FC,D0
    movea_l(LAYOUT_POINTER_TABLE, A1);              charge(12);  // LEA ($09D5C0).l,A1
    movea_l(read32(A1 + sext_w(D0)), A0);           charge(18);  // MOVEA.L 0(A1,D0.W),A0
    movea_l(LEVEL_LAYOUT, A1);                      charge(12);  // LEA ($FF8000).l,A1
    move_w(0x07FF, D2);                             charge(8);   // MOVE.W #$7FF,D2
copy:
    move_w_m(read16(pi_w(A0)), pi_w(A1));           charge(12);  // MOVE.W (A0)+,(A1)+
    charge(10); if (dbra(D2)) goto copy;                         // DBF D2,copy
    RTS();                                                       // RTS
}
