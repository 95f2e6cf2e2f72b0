// Zone 10 act 1 near-layer sprites: five sprites between the background and the
// playfield, each bobbing on its own phase and drifting slowly sideways in its own layer
// coordinates (+$38 layer y, +$3A layer x). The act's screen events place them on screen.
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Near-layer sprite init: screen-coordinate sprite, 48 x 16, art $E310; keeps the base
// layer y and gives the bob a random start speed ($0C00-$1BFF) so the five move out of
// step; runs on into the per-frame step.
uint32_t func_057BB2(uint32_t) {
    move_l_m(0x057BF6, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$057BF6,(A0)
    move_b_m(0x40, A0 + OBJ_RENDER_FLAGS);          charge(16);  // MOVE.B #$40,4(A0)
    move_b_m(16, A0 + OBJ_HEIGHT_PIXELS);           charge(16);  // MOVE.B #16,6(A0)
    move_b_m(48, A0 + OBJ_WIDTH_PIXELS);            charge(16);  // MOVE.B #48,7(A0)
    move_w_m(0, A0 + OBJ_PRIORITY);                 charge(16);  // MOVE.W #0,8(A0)
    move_w_m(0xE310, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$E310,$A(A0)
    move_l_m(0x058780, A0 + OBJ_MAPPINGS);          charge(24);  // MOVE.L #$058780,$C(A0)
    move_w_m(read16(A0 + 0x38), A0 + 0x1A);         charge(20);  // MOVE.W $38(A0),$1A(A0)
    JSR(0x057BEA, func_001D24, 20);                    // JSR ($001D24).l
    and_w(0x0FFF, D0);                              charge(8);   // ANDI.W #$0FFF,D0
    add_w(0x0C00, D0);                              charge(8);   // ADDI.W #$0C00,D0
    move_w_m(D0, A0 + 0x30);                        charge(12);  // MOVE.W D0,$30(A0)
    FALL_THROUGH(0x057BF6);
}

// Near-layer sprite step: swing the bob (speed restarts at +-$1C00, changes by $80 a
// frame), layer y := base + bob offset, layer x -= drift, then display.
uint32_t func_057BF6(uint32_t) {
    move_w(0x1C00, D0);                             charge(8);   // MOVE.W #$1C00,D0
    move_w(0x80, D1);                               charge(8);   // MOVE.W #$80,D1
    JSR_ADDR(0x057C04, 0x0465D6, 20);                            // JSR ($0465D6).l
    add_w(read16(A0 + 0x1A), D0);                   charge(12);  // ADD.W $1A(A0),D0
    move_w_m(D0, A0 + 0x38);                        charge(12);  // MOVE.W D0,$38(A0)
    move_l(read32(A0 + 0x3E), D0);                  charge(16);  // MOVE.L $3E(A0),D0
    sub_l_m(D0, A0 + 0x3A);                         charge(24);  // SUB.L D0,$3A(A0)
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// Near-layer step: places the listed sprites in screen coordinates so that they move 1.25
// times as far as plane A (and 0.625 times the swing offset vertically), wrapping in 256
// lines and 512 columns. Shared with the column step and the scene camera step, which end
// in it. 0x0575BA is one listed sprite, 0x0575E4 the loop count.
static uint32_t near_layer_step(uint32_t entry) {
    switch (entry) {
    case 0x0575BA: goto loc_0575BA;
    case 0x0575E4: goto loc_0575E4;
    }
loc_05758A:
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    sub_w(read16(SCREEN_SHAKE_OFFSET), D0);         charge(12);  // SUB.W ($EECE).w,D0
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    asr_w(2, D1);                                   charge(10);  // ASR.W #2,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w(read16(PLANE_POS_D), D1);                charge(12);  // MOVE.W ($EE9C).w,D1
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    asr_w(2, D2);                                   charge(10);  // ASR.W #2,D2
    add_w(D2, D1);                                  charge(4);   // ADD.W D2,D1
    asr_w(1, D1);                                   charge(8);   // ASR.W #1,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    add_w(read16(SCREEN_SHAKE_OFFSET), D0);         charge(12);  // ADD.W ($EECE).w,D0
    move_w(read16(PLANE_A_X), D1);                  charge(12);  // MOVE.W ($EE80).w,D1
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    asr_w(2, D2);                                   charge(10);  // ASR.W #2,D2
    add_w(D2, D1);                                  charge(4);   // ADD.W D2,D1
    movea_l(abs_w(0xA9F6), A5);                     charge(8);   // LEA ($A9F6).w,A5
    moveq(4, D3);                                   charge(4);   // MOVEQ #4,D3
loc_0575BA:
    move_w(read16(pi_w(A5)), D2);                   charge(8);   // MOVE.W (A5)+,D2
    charge(8); if (Z()) goto loc_0575E4;                         // BEQ.S loc_0575E4
    movea_w(D2, A6);                                charge(4);   // MOVEA.W D2,A6
    move_w(read16(A6 + 0x38), D2);                  charge(12);  // MOVE.W $38(A6),D2
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    and_w(0xFF, D2);                                charge(8);   // ANDI.W #$FF,D2
    add_w(0x70, D2);                                charge(8);   // ADDI.W #$70,D2
    move_w_m(D2, A6 + OBJ_Y);                       charge(12);  // MOVE.W D2,$14(A6)
    move_w(read16(A6 + 0x3A), D2);                  charge(12);  // MOVE.W $3A(A6),D2
    sub_w(D1, D2);                                  charge(4);   // SUB.W D1,D2
    and_w(0x1FF, D2);                               charge(8);   // ANDI.W #$1FF,D2
    add_w(0x50, D2);                                charge(8);   // ADDI.W #$50,D2
    move_w_m(D2, A6 + OBJ_X);                       charge(12);  // MOVE.W D2,$10(A6)
loc_0575E4:
    charge(10); if (dbra(D3)) goto loc_0575BA;                   // DBF D3,loc_0575BA
    RTS();                                                       // RTS
}
uint32_t func_05758A(uint32_t) { return near_layer_step(0x05758A); }
uint32_t func_0575BA(uint32_t) { return near_layer_step(0x0575BA); }
uint32_t func_0575E4(uint32_t) { return near_layer_step(0x0575E4); }
