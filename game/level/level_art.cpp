// Level art by act: at level start the act's one or two module-compressed art blocks
// are queued for video memory from address 0 (the second right after the first), and
// the art queues run frame by frame until the module-art queue is empty. Zone 0 act 0
// takes zone 13 act 0's art with player modes 2 and 3 and on any restart.
#include "game/level/ram.h"
#include "runtime/translated.h"

static uint32_t level_art(uint32_t entry) {
    switch (entry) {
    case 0x007826: goto loc_007826;
    case 0x00782A: goto loc_00782A;
    case 0x007870: goto loc_007870;
    }
loc_007812:
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    charge(10); if (!Z()) goto loc_00782A;                       // BNE.S loc_00782A
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!C()) goto loc_007826;                       // BCC.S loc_007826
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(8); if (Z()) goto loc_00782A;                         // BEQ.S loc_00782A
loc_007826:
    move_w(0x0D00, D0);                             charge(8);   // MOVE.W #$D00,D0
loc_00782A:
    // The act's entry of the level data table: zone x 48 + act x 24.
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(4, D0);                                   charge(14);  // LSR.W #4,D0
    and_w(0x01F8, D0);                              charge(8);   // ANDI.W #$1F8,D0
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    movea_l(LEVEL_DATA_TABLE, A4);                  charge(12);  // LEA ($091F0C).l,A4
    adda_w(D0, A4);                                 charge(8);   // ADDA.W D0,A4
    // The first block to video address 0.
    move_l(read32(A4), D0);                         charge(12);  // MOVE.L (A4),D0
    and_l(0x00FFFFFF, D0);                          charge(14);  // ANDI.L #$FFFFFF,D0
    adda_w(4, A4);                                  charge(8);   // ADDQ.W #4,A4
    move_l(D0, D7);                                 charge(4);   // MOVE.L D0,D7
    movea_l(D0, A1);                                charge(4);   // MOVEA.L D0,A1
    move_w(read16(A1), D4);                         charge(8);   // MOVE.W (A1),D4
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    JSR(0x007858, func_001AD2, 20);                              // JSR ($001AD2).l
    // The second, unless it is the same block, where the first one's header says.
    move_l(read32(A4), D0);                         charge(12);  // MOVE.L (A4),D0
    and_l(0x00FFFFFF, D0);                          charge(14);  // ANDI.L #$FFFFFF,D0
    adda_w(4, A4);                                  charge(8);   // ADDQ.W #4,A4
    cmp_l(D0, D7);                                  charge(6);   // CMP.L D0,D7
    charge(8); if (Z()) goto loc_007870;                         // BEQ.S loc_007870
    movea_l(D0, A1);                                charge(4);   // MOVEA.L D0,A1
    move_w(D4, D2);                                 charge(4);   // MOVE.W D4,D2
    JSR(0x007870, func_001AD2, 20);                              // JSR ($001AD2).l
loc_007870:
    // One frame of the art queues; again until the module-art queue is idle.
    move_b_m(0x0C, VINT_ROUTINE);                   charge(16);  // MOVE.B #$C,($F62A).w
    JSR(0x00787A, func_001C1A, 18);                              // JSR ($1C1A).w
    JSR(0x00787E, func_001D18, 18);                              // JSR ($1D18).w
    JSR(0x007884, func_001780, 20);                              // JSR ($001780).l
    JSR(0x00788A, func_001B28, 20);                              // JSR ($001B28).l
    tst_b(read8(MODULE_ART_STATE));                 charge(12);  // TST.B ($FF60).w
    charge(10); if (!Z()) goto loc_007870;                       // BNE.S loc_007870
    RTS();                                                       // RTS
}
uint32_t func_007812(uint32_t) { return level_art(0x007812); }
uint32_t func_007826(uint32_t) { return level_art(0x007826); }
uint32_t func_00782A(uint32_t) { return level_art(0x00782A); }
uint32_t func_007870(uint32_t) { return level_art(0x007870); }
