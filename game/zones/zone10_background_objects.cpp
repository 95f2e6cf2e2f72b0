// Zone 10 act 1 background objects: the swing driver that keeps the background's rise and
// fall in plane_pos_d's high word, and the invisible sloped platforms that stand for
// shapes drawn in plane B and move with that swing.
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Swing driver init: half a pixel a frame of start speed, then the first step.
uint32_t func_057B6A(uint32_t) {
    move_l_m(0x057B76, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$057B76,(A0)
    move_w_m(0x8000, A0 + 0x30);                    charge(16);  // MOVE.W #$8000,$30(A0)
    FALL_THROUGH(0x057B76);
}

// Swing driver step: speed restarts at +-$8000 at each zero crossing and changes by $100
// a frame; the offset's pixels go to plane_pos_d's high word.
uint32_t func_057B76(uint32_t) {
    move_l(0x8000, D0);                             charge(12);  // MOVE.L #$8000,D0
    move_l(0x100, D1);                              charge(12);  // MOVE.L #$100,D1
    JSR_ADDR(0x057B88, 0x0465D6, 20);                            // JSR ($0465D6).l
    move_w_m(D0, PLANE_POS_D);                      charge(12);  // MOVE.W D0,($EE9C).w
    RTS();                                                       // RTS
}

// Background platform: its y is the base y less the swing offset, then the height-array
// platform for both players (half width +$2E, heights at +$30).
uint32_t func_057B8E(uint32_t) {
    bset_m(7, A0 + OBJ_STATUS);                     charge(20);  // BSET #7,$2A(A0)
    move_w(read16(A0 + 0x1A), D0);                  charge(12);  // MOVE.W $1A(A0),D0
    sub_w(read16(PLANE_POS_D), D0);                 charge(12);  // SUB.W ($EE9C).w,D0
    move_w_m(D0, A0 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A0)
    move_w(read16(A0 + 0x2E), D1);                  charge(12);  // MOVE.W $2E(A0),D1
    movea_l(read32(A0 + 0x30), A2);                 charge(16);  // MOVEA.L $30(A0),A2
    move_w(read16(A0 + OBJ_X), D4);                 charge(12);  // MOVE.W $10(A0),D4
    charge(12); JMP(0x01E2FE);                                   // JMP ($01E2FE).l
}
