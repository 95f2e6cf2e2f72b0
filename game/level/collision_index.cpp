// Collision index tables by act: each act has two collision layers, found through two
// index tables in ROM. The first layer's address comes from the per-act table; the
// second lies one byte on for the interleaved tables below 0x260000 and 0x600 bytes on
// for the separate ones from there. The first becomes current. Run at level start and by
// the zone events' act switches.
#include "game/level/ram.h"
#include "runtime/translated.h"

static uint32_t collision_index(uint32_t entry) {
    switch (entry) {
    case 0x0076D8: goto loc_0076D8;
    }
loc_0076A6:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(5, D0);                                   charge(16);  // LSR.W #5,D0
    movea_l(LEVEL_COLLISION_INDEX_TABLE, A1);       charge(12);  // LEA ($098100).l,A1
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_l(read32(A1), D0);                         charge(12);  // MOVE.L (A1),D0
    move_l_m(D0, COLLISION_TABLE_1);                charge(16);  // MOVE.L D0,($F7B4).w
    cmp_l(0x260000, D0);                            charge(14);  // CMPI.L #$260000,D0
    charge(8); if (C()) goto loc_0076D8;                         // BCS.S loc_0076D8
    add_l(0x600, D0);                               charge(16);  // ADDI.L #$600,D0
    move_l_m(D0, COLLISION_TABLE_2);                charge(16);  // MOVE.L D0,($F7B8).w
    move_l_m(read32(COLLISION_TABLE_1), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B4).w,($F796).w
    RTS();                                                       // RTS
loc_0076D8:
    add_l(1, D0);                                   charge(8);   // ADDQ.L #1,D0
    move_l_m(D0, COLLISION_TABLE_2);                charge(16);  // MOVE.L D0,($F7B8).w
    move_l_m(read32(COLLISION_TABLE_1), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B4).w,($F796).w
    RTS();                                                       // RTS
}
uint32_t func_0076A6(uint32_t) { return collision_index(0x0076A6); }
uint32_t func_0076D8(uint32_t) { return collision_index(0x0076D8); }
