// Children that circle their parent: each frame the child is put at the parent's
// position plus a point on a circle chosen by its angle byte +$3C (256 steps per turn).
// The caller advances the angle; these routines only place. The x offset follows the
// sine and the y offset the cosine, so angle 0 is the point below the parent.
#include "runtime/game_ram.h"
#include "runtime/translated.h"

namespace {
constexpr uint32_t OBJ_CIRCLE_RADIUS = 0x3A;           // word: radius in 1/256 pixel
constexpr uint32_t OBJ_CIRCLE_ANGLE = 0x3C;            // byte: angle, 256 steps per turn
}  // namespace

// Circle of the radius word +$3A (8.8 pixels) around the parent, moved by the byte offsets
// +$42/+$43: only the pixel words of x and y are written, the fractions stay.
uint32_t func_084C00(uint32_t) {
    move_b(read8(A0 + OBJ_CIRCLE_ANGLE), D0);       charge(12);  // MOVE.B $3C(A0),D0
    JSR(0x084C0A, func_001D4C, 20);                              // JSR ($001D4C).l
    move_w(read16(A0 + OBJ_CIRCLE_RADIUS), D2);     charge(12);  // MOVE.W $3A(A0),D2
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    muls(D0, D2);                                   charge(54);  // MULS.W D0,D2
    asr_l(8, D2);                                   charge(24);  // ASR.L #8,D2
    asr_l(8, D2);                                   charge(24);  // ASR.L #8,D2
    muls(D1, D3);                                   charge(54);  // MULS.W D1,D3
    asr_l(8, D3);                                   charge(24);  // ASR.L #8,D3
    asr_l(8, D3);                                   charge(24);  // ASR.L #8,D3
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    move_b(read8(A0 + OBJ_CHILD_DX), D4);           charge(12);  // MOVE.B $42(A0),D4
    ext_w(D4);                                      charge(4);   // EXT.W D4
    add_w(D4, D2);                                  charge(4);   // ADD.W D4,D2
    add_w(read16(A1 + OBJ_X), D2);                  charge(12);  // ADD.W $10(A1),D2
    move_w_m(D2, A0 + OBJ_X);                       charge(12);  // MOVE.W D2,$10(A0)
    move_b(read8(A0 + OBJ_CHILD_DY), D4);           charge(12);  // MOVE.B $43(A0),D4
    ext_w(D4);                                      charge(4);   // EXT.W D4
    add_w(D4, D3);                                  charge(4);   // ADD.W D4,D3
    add_w(read16(A1 + OBJ_Y), D3);                  charge(12);  // ADD.W $14(A1),D3
    move_w_m(D3, A0 + OBJ_Y);                       charge(12);  // MOVE.W D3,$14(A0)
    RTS();                                                       // RTS
}

// Circle of radius 256 >> D2 pixels around the parent, with sub-pixel precision: the
// x and y longs become the parent's plus the shifted sine and cosine.
uint32_t func_084C42(uint32_t) {
    move_b(read8(A0 + OBJ_CIRCLE_ANGLE), D0);       charge(12);  // MOVE.B $3C(A0),D0
    JSR(0x084C4C, func_001D4C, 20);                              // JSR ($001D4C).l
    swap_words(D0);                                 charge(4);   // SWAP D0
    clr_w(D0);                                      charge(4);   // CLR.W D0
    swap_words(D1);                                 charge(4);   // SWAP D1
    clr_w(D1);                                      charge(4);   // CLR.W D1
    asr_l(D2, D0);                                  charge(50);  // ASR.L D2,D0
    asr_l(D2, D1);                                  charge(50);  // ASR.L D2,D1
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    move_l(read32(A1 + OBJ_X), D2);                 charge(16);  // MOVE.L $10(A1),D2
    move_l(read32(A1 + OBJ_Y), D3);                 charge(16);  // MOVE.L $14(A1),D3
    add_l(D0, D2);                                  charge(8);   // ADD.L D0,D2
    add_l(D1, D3);                                  charge(8);   // ADD.L D1,D3
    move_l_m(D2, A0 + OBJ_X);                       charge(16);  // MOVE.L D2,$10(A0)
    move_l_m(D3, A0 + OBJ_Y);                       charge(16);  // MOVE.L D3,$14(A0)
    RTS();                                                       // RTS
}

// The same circle mirrored with the parent: an x-flipped parent takes the x offset to
// its other side (the y offset keeps its sign).
static uint32_t mirrored_circle(uint32_t entry) {
    switch (entry) {
    case 0x084C72: goto loc_084C72;
    case 0x084C9E: goto loc_084C9E;
    }
loc_084C72:
    move_b(read8(A0 + OBJ_CIRCLE_ANGLE), D0);       charge(12);  // MOVE.B $3C(A0),D0
    JSR(0x084C7C, func_001D4C, 20);                              // JSR ($001D4C).l
    swap_words(D0);                                 charge(4);   // SWAP D0
    clr_w(D0);                                      charge(4);   // CLR.W D0
    swap_words(D1);                                 charge(4);   // SWAP D1
    clr_w(D1);                                      charge(4);   // CLR.W D1
    asr_l(D2, D0);                                  charge(50);  // ASR.L D2,D0
    asr_l(D2, D1);                                  charge(50);  // ASR.L D2,D1
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    move_l(read32(A1 + OBJ_X), D2);                 charge(16);  // MOVE.L $10(A1),D2
    move_l(read32(A1 + OBJ_Y), D3);                 charge(16);  // MOVE.L $14(A1),D3
    btst_m(0, A1 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #0,4(A1)
    charge(8); if (Z()) goto loc_084C9E;                         // BEQ.S loc_084C9E
    neg_l(D0);                                      charge(6);   // NEG.L D0
loc_084C9E:
    add_l(D0, D2);                                  charge(8);   // ADD.L D0,D2
    add_l(D1, D3);                                  charge(8);   // ADD.L D1,D3
    move_l_m(D2, A0 + OBJ_X);                       charge(16);  // MOVE.L D2,$10(A0)
    move_l_m(D3, A0 + OBJ_Y);                       charge(16);  // MOVE.L D3,$14(A0)
    RTS();                                                       // RTS
}
uint32_t func_084C72(uint32_t) { return mirrored_circle(0x084C72); }
uint32_t func_084C9E(uint32_t) { return mirrored_circle(0x084C9E); }
