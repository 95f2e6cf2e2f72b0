// Zone 8 act 2 rising background structure: while it rises its solid background takes
// part in the terrain tests (collision on, plane offsets following it), and players
// riding objects are checked for being squeezed against it.
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t RIDDEN_OBJECT = 0x42;   // word: low word of the object a player stands on

// Rising step (background handler while the structure rises): 0.625 pixel a frame.
uint32_t func_0569BA(uint32_t) {
    scc_m(true, BG_COLLISION);                      charge(16);  // ST ($F664).w
    add_l_m(0x0000A000, PLANE_POS_D);               charge(32);  // ADDI.L #$A000,($EE9C).w
    move_w(read16(PLANE_POS_D), D0);                charge(12);  // MOVE.W ($EE9C).w,D0
    add_w(0x02E0, D0);                              charge(8);   // ADDI.W #$2E0,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    move_w_m(D0, PLANE_OFFSET_Y);                   charge(12);  // MOVE.W D0,($EE40).w
    move_w_m(0x1930, PLANE_OFFSET_X);               charge(16);  // MOVE.W #$1930,($EE3E).w
    RTS();                                                       // RTS
}

// Rider check: the squeeze check for the object each standing player rides.
static uint32_t rider_check(uint32_t entry) {
    switch (entry) {
    case 0x0569F6: goto loc_0569F6;
    case 0x056A0C: goto loc_056A0C;
    }
loc_0569DC:
    movem_l_store_predec(0x0D80, A7);               charge(40);  // MOVEM.L D7/A0/A2-A3,-(A7)
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    btst_m(3, A1 + OBJ_STATUS);                     charge(16);  // BTST #3,$2A(A1)
    charge(8); if (Z()) goto loc_0569F6;                         // BEQ.S loc_0569F6
    movea_w(read16(A1 + RIDDEN_OBJECT), A0);        charge(12);  // MOVEA.W $42(A1),A0
    JSR_ADDR(0x0569F6, 0x01E580, 20);                            // JSR ($01E580).l
loc_0569F6:
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    btst_m(3, A1 + OBJ_STATUS);                     charge(16);  // BTST #3,$2A(A1)
    charge(8); if (Z()) goto loc_056A0C;                         // BEQ.S loc_056A0C
    movea_w(read16(A1 + RIDDEN_OBJECT), A0);        charge(12);  // MOVEA.W $42(A1),A0
    JSR_ADDR(0x056A0C, 0x01E580, 20);                            // JSR ($01E580).l
loc_056A0C:
    movem_l_load_postinc(0x0D80, A7);               charge(44);  // MOVEM.L (A7)+,D7/A0/A2-A3
    RTS();                                                       // RTS
}
uint32_t func_0569DC(uint32_t) { return rider_check(0x0569DC); }
uint32_t func_0569F6(uint32_t) { return rider_check(0x0569F6); }
uint32_t func_056A0C(uint32_t) { return rider_check(0x056A0C); }
