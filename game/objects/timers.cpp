// Bobbing and the framework count-down. A bob step swings an object's y (or x) velocity
// between -limit and +limit with a constant acceleration; a step that would reach or pass
// the limit reverses the direction instead and keeps the velocity for that frame (D3 = 1).
// The caller moves the object by the velocity. The count-down decrements `timer` and,
// once it goes negative, jumps to `callback`, whose return goes to the count-down's
// caller; objects call it last in a frame or install it as their code pointer to wait.
#include "game/objects/ram.h"
#include "runtime/translated.h"

// Fields of the bobbing objects (the object's own code sets them).
constexpr uint32_t BOB_DIRECTIONS = 0x38;   // bit 0 y rising, bit 3 x rising
constexpr uint32_t BOB_REVERSALS = 0x39;    // byte: reversals left (counted bob)
constexpr uint32_t BOB_X_LIMIT = 0x3A;      // word
constexpr uint32_t BOB_X_ACCEL = 0x3C;      // word
constexpr uint32_t BOB_Y_LIMIT = 0x3E;      // word
constexpr uint32_t BOB_Y_ACCEL = 0x40;      // word

// Y bob: D1 = new yvel, D3 = 1 on a reversal. Pieces: 0x084812 the rising step,
// 0x084824 the store.
static uint32_t bob_y(uint32_t entry) {
    switch (entry) {
    case 0x084812: goto loc_084812;
    case 0x084824: goto loc_084824;
    }
loc_0847E6:
    move_w(read16(A0 + BOB_Y_ACCEL), D0);           charge(12);  // MOVE.W $40(A0),D0
    move_w(read16(A0 + OBJ_YVEL), D1);              charge(12);  // MOVE.W $1A(A0),D1
    move_w(read16(A0 + BOB_Y_LIMIT), D2);           charge(12);  // MOVE.W $3E(A0),D2
    moveq(0, D3);                                   charge(4);   // MOVEQ #0,D3
    btst_m(0, A0 + BOB_DIRECTIONS);                 charge(16);  // BTST #0,$38(A0)
    charge(10); if (!Z()) goto loc_084812;                       // BNE.S loc_084812
    // Falling.
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(D0, D1);                                  charge(4);   // ADD.W D0,D1
    neg_w(D2);                                      charge(4);   // NEG.W D2
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(10); if (cc_gt()) goto loc_084824;                    // BGT.S loc_084824
    bset_m(0, A0 + BOB_DIRECTIONS);                 charge(20);  // BSET #0,$38(A0)
    neg_w(D0);                                      charge(4);   // NEG.W D0
    neg_w(D2);                                      charge(4);   // NEG.W D2
    moveq(1, D3);                                   charge(4);   // MOVEQ #1,D3
loc_084812:
    add_w(D0, D1);                                  charge(4);   // ADD.W D0,D1
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(8); if (cc_lt()) goto loc_084824;                     // BLT.S loc_084824
    bclr_m(0, A0 + BOB_DIRECTIONS);                 charge(20);  // BCLR #0,$38(A0)
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(D0, D1);                                  charge(4);   // ADD.W D0,D1
    moveq(1, D3);                                   charge(4);   // MOVEQ #1,D3
loc_084824:
    move_w_m(D1, A0 + OBJ_YVEL);                    charge(12);  // MOVE.W D1,$1A(A0)
    RTS();                                                       // RTS
}
uint32_t func_0847E6(uint32_t) { return bob_y(0x0847E6); }
uint32_t func_084812(uint32_t) { return bob_y(0x084812); }
uint32_t func_084824(uint32_t) { return bob_y(0x084824); }

// X bob: the same on xvel with the x limit, acceleration and direction bit 3. Pieces:
// 0x084856 the rising step, 0x084868 the store.
static uint32_t bob_x(uint32_t entry) {
    switch (entry) {
    case 0x084856: goto loc_084856;
    case 0x084868: goto loc_084868;
    }
loc_08482A:
    move_w(read16(A0 + BOB_X_ACCEL), D0);           charge(12);  // MOVE.W $3C(A0),D0
    move_w(read16(A0 + OBJ_XVEL), D1);              charge(12);  // MOVE.W $18(A0),D1
    move_w(read16(A0 + BOB_X_LIMIT), D2);           charge(12);  // MOVE.W $3A(A0),D2
    moveq(0, D3);                                   charge(4);   // MOVEQ #0,D3
    btst_m(3, A0 + BOB_DIRECTIONS);                 charge(16);  // BTST #3,$38(A0)
    charge(10); if (!Z()) goto loc_084856;                       // BNE.S loc_084856
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(D0, D1);                                  charge(4);   // ADD.W D0,D1
    neg_w(D2);                                      charge(4);   // NEG.W D2
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(10); if (cc_gt()) goto loc_084868;                    // BGT.S loc_084868
    bset_m(3, A0 + BOB_DIRECTIONS);                 charge(20);  // BSET #3,$38(A0)
    neg_w(D0);                                      charge(4);   // NEG.W D0
    neg_w(D2);                                      charge(4);   // NEG.W D2
    moveq(1, D3);                                   charge(4);   // MOVEQ #1,D3
loc_084856:
    add_w(D0, D1);                                  charge(4);   // ADD.W D0,D1
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(8); if (cc_lt()) goto loc_084868;                     // BLT.S loc_084868
    bclr_m(3, A0 + BOB_DIRECTIONS);                 charge(20);  // BCLR #3,$38(A0)
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(D0, D1);                                  charge(4);   // ADD.W D0,D1
    moveq(1, D3);                                   charge(4);   // MOVEQ #1,D3
loc_084868:
    move_w_m(D1, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D1,$18(A0)
    RTS();                                                       // RTS
}
uint32_t func_08482A(uint32_t) { return bob_x(0x08482A); }
uint32_t func_084856(uint32_t) { return bob_x(0x084856); }
uint32_t func_084868(uint32_t) { return bob_x(0x084868); }

// Counted y bob: on a reversal the byte +$39 counts down; D0 = 1 (Z clear) once it has
// gone negative, D0 = 0 (Z set) before; a frame without a reversal returns with Z set.
// Pieces: 0x084886 the reversal with reversals left, 0x084888 the return.
static uint32_t bob_y_counted(uint32_t entry) {
    switch (entry) {
    case 0x084886: goto loc_084886;
    case 0x084888: goto loc_084888;
    }
loc_08486E:
    BSR(0x084872, func_0847E6, 18);                              // BSR.W $0847E6
    tst_w(D3);                                      charge(4);   // TST.W D3
    charge(8); if (Z()) goto loc_084888;                         // BEQ.S loc_084888
    move_b(read8(A0 + BOB_REVERSALS), D2);          charge(12);  // MOVE.B $39(A0),D2
    sub_b(1, D2);                                   charge(4);   // SUBQ.B #1,D2
    move_b_m(D2, A0 + BOB_REVERSALS);               charge(12);  // MOVE.B D2,$39(A0)
    charge(10); if (!N()) goto loc_084886;                       // BPL.S loc_084886
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
    RTS();                                                       // RTS
loc_084886:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_084888:
    RTS();                                                       // RTS
}
uint32_t func_08486E(uint32_t) { return bob_y_counted(0x08486E); }
uint32_t func_084886(uint32_t) { return bob_y_counted(0x084886); }
uint32_t func_084888(uint32_t) { return bob_y_counted(0x084888); }

// Count-down: `timer` - 1; once negative, jump to `callback` with A1 = its address
// (0x084892). A timer of T runs out on call T + 1.
static uint32_t count_down(uint32_t entry) {
    switch (entry) {
    case 0x084892: goto loc_084892;
    }
loc_08488A:
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(8); if (N()) goto loc_084892;                         // BMI.S loc_084892
    RTS();                                                       // RTS
loc_084892:
    movea_l(read32(A0 + OBJ_CALLBACK), A1);         charge(16);  // MOVEA.L $34(A0),A1
    charge(8); JMP(A1);                                          // JMP (A1)
}
uint32_t func_08488A(uint32_t) { return count_down(0x08488A); }
uint32_t func_084892(uint32_t) { return count_down(0x084892); }
