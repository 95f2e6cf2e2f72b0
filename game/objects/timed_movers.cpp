// Timed movers, the palette flash, the velocity table and the direction to the nearer
// player: small routines that object and boss code calls or installs as code pointers.
// Timers are words counted down once per run that act when they go negative, so a timer
// of N acts on run N + 1.
#include "game/objects/ram.h"
#include "runtime/translated.h"

namespace {
constexpr uint32_t FLASH_COLOUR = PALETTE + 0x22;      // colour 1 of palette line 1
constexpr uint32_t VELOCITY_TABLE = 0x0852F4;          // ROM: x and y velocity words, 38 entries
}  // namespace

// Timed straight mover: moved and displayed while the timer lasts, then marked deleted.
uint32_t func_084F5A(uint32_t) {
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(12); if (N()) JMP(0x0852A0);                          // BMI.W $0852A0
    JSR(0x084F68, func_01AB52, 20);                              // JSR ($01AB52).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// Timed mover with gravity 0x20: moved, entered in the touch list and displayed while the
// timer lasts, then marked deleted.
uint32_t func_084F6E(uint32_t) {
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(12); if (N()) JMP(0x0852A0);                          // BMI.W $0852A0
    JSR(0x084F7C, func_084BC0, 20);                              // JSR ($084BC0).l
    charge(10); JMP(0x084914);                                   // BRA.W $084914
}

// Count down; when the timer runs out (0x084F88) raise the boss flag and mark the object
// deleted with the children's signal, which returns to the caller.
static uint32_t timer_then_boss_flag(uint32_t entry) {
    switch (entry) {
    case 0x084F88: goto loc_084F88;
    }
loc_084F80:
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(8); if (N()) goto loc_084F88;                         // BMI.S loc_084F88
    RTS();                                                       // RTS
loc_084F88:
    move_b_m(1, BOSS_ACTIVE);                       charge(16);  // MOVE.B #1,($F7AA).w
    charge(10); JMP(0x0852AE);                                   // BRA.W $0852AE
}
uint32_t func_084F80(uint32_t) { return timer_then_boss_flag(0x084F80); }
uint32_t func_084F88(uint32_t) { return timer_then_boss_flag(0x084F88); }

// Palette flash step: colour 1 of line 1 becomes white when it is black, else black.
uint32_t func_084F92(uint32_t) {
    movea_w(FLASH_COLOUR, A1);                      charge(8);   // LEA ($FC22).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    tst_w(read16(A1));                              charge(8);   // TST.W (A1)
    charge(10); if (!Z()) goto store;                            // BNE.S store
    move_w(0x0EEE, D0);                             charge(8);   // MOVE.W #$0EEE,D0
store:
    move_w_m(D0, A1);                               charge(8);   // MOVE.W D0,(A1)
    RTS();                                                       // RTS
}

// Velocity from the table that follows this routine: entry at byte offset D0.w (the
// group) + 2 x subtype, x velocity then y velocity; the x velocity is negated for an
// x-flipped object.
uint32_t func_0852D0(uint32_t) {
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A0 + OBJ_SUBTYPE), D1);            charge(12);  // MOVE.B $2C(A0),D1
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    movea_l(VELOCITY_TABLE + sext_w(D0), A1);       charge(12);  // LEA $0852F4(PC,D0.W),A1
    move_w_m(read16(pi_w(A1)), A0 + OBJ_XVEL);      charge(16);  // MOVE.W (A1)+,$18(A0)
    move_w_m(read16(pi_w(A1)), A0 + OBJ_YVEL);      charge(16);  // MOVE.W (A1)+,$1A(A0)
    btst_m(0, A0 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #0,4(A0)
    charge(8); if (Z()) goto done;                               // BEQ.S done
    neg_w_m(A0 + OBJ_XVEL);                         charge(16);  // NEG.W $18(A0)
done:
    RTS();                                                       // RTS
}

// One of eight directions toward the nearer player in D4, clockwise from up (0 up,
// 2 right, 4 down, 6 left). The smaller distance over the larger (a 16-bit fraction)
// picks a diagonal from one half on (0x8000 counts as diagonal); equal distances are
// diagonal. Pieces: 0x0853AE the left side, 0x0853BC mostly vertical, 0x0853D4 below,
// 0x0853E2 and 0x0853EE the diagonals, 0x0853F6-0x085412 the exits for 0-7. A1, D0 and D1
// are left as the nearer-player query gave them.
static uint32_t direction_to_player(uint32_t entry) {
    switch (entry) {
    case 0x0853AE: goto loc_0853AE;
    case 0x0853BC: goto loc_0853BC;
    case 0x0853D4: goto loc_0853D4;
    case 0x0853E2: goto loc_0853E2;
    case 0x0853EE: goto loc_0853EE;
    case 0x0853F6: goto loc_0853F6;
    case 0x0853FA: goto loc_0853FA;
    case 0x0853FE: goto loc_0853FE;
    case 0x085402: goto loc_085402;
    case 0x085406: goto loc_085406;
    case 0x08540A: goto loc_08540A;
    case 0x08540E: goto loc_08540E;
    case 0x085412: goto loc_085412;
    }
loc_08538C:
    BSR(0x085390, func_084B18, 18);                              // BSR.W $084B18
    cmp_w(D2, D3);                                  charge(4);   // CMP.W D2,D3
    charge(8); if (Z()) goto loc_0853E2;                         // BEQ.S loc_0853E2
    charge(10); if (cc_hi()) goto loc_0853BC;                    // BHI.S loc_0853BC
    // Mostly horizontal: D3 = dy / dx as a fraction.
    swap_words(D3);                                 charge(4);   // SWAP D3
    clr_w(D3);                                      charge(4);   // CLR.W D3
    divu(D2, D3);                                   charge(136); // DIVU D2,D3
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (Z()) goto loc_0853AE;                         // BEQ.S loc_0853AE
    cmp_w(0x8000, D3);                              charge(8);   // CMPI.W #$8000,D3
    charge(8); if (C()) goto loc_0853FE;                         // BCS.S loc_0853FE
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(8); if (Z()) goto loc_0853FA;                         // BEQ.S loc_0853FA
    charge(10); goto loc_085402;                                 // BRA.W loc_085402
loc_0853AE:
    cmp_w(0x8000, D3);                              charge(8);   // CMPI.W #$8000,D3
    charge(8); if (C()) goto loc_08540E;                         // BCS.S loc_08540E
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(8); if (Z()) goto loc_085412;                         // BEQ.S loc_085412
    charge(10); goto loc_08540A;                                 // BRA.W loc_08540A
loc_0853BC:
    // Mostly vertical: D2 = dx / dy as a fraction.
    swap_words(D2);                                 charge(4);   // SWAP D2
    clr_w(D2);                                      charge(4);   // CLR.W D2
    divu(D3, D2);                                   charge(136); // DIVU D3,D2
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!Z()) goto loc_0853D4;                       // BNE.S loc_0853D4
    cmp_w(0x8000, D2);                              charge(8);   // CMPI.W #$8000,D2
    charge(8); if (C()) goto loc_0853F6;                         // BCS.S loc_0853F6
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (Z()) goto loc_085412;                         // BEQ.S loc_085412
    charge(10); goto loc_0853FA;                                 // BRA.W loc_0853FA
loc_0853D4:
    cmp_w(0x8000, D2);                              charge(8);   // CMPI.W #$8000,D2
    charge(8); if (C()) goto loc_085406;                         // BCS.S loc_085406
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (Z()) goto loc_08540A;                         // BEQ.S loc_08540A
    charge(10); goto loc_085402;                                 // BRA.W loc_085402
loc_0853E2:
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (Z()) goto loc_0853EE;                         // BEQ.S loc_0853EE
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(8); if (Z()) goto loc_0853FA;                         // BEQ.S loc_0853FA
    charge(10); goto loc_085402;                                 // BRA.W loc_085402
loc_0853EE:
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(8); if (Z()) goto loc_085412;                         // BEQ.S loc_085412
    charge(10); goto loc_08540A;                                 // BRA.W loc_08540A
loc_0853F6:
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
loc_0853FA:
    moveq(1, D4);                                   charge(4);   // MOVEQ #1,D4
    RTS();                                                       // RTS
loc_0853FE:
    moveq(2, D4);                                   charge(4);   // MOVEQ #2,D4
    RTS();                                                       // RTS
loc_085402:
    moveq(3, D4);                                   charge(4);   // MOVEQ #3,D4
    RTS();                                                       // RTS
loc_085406:
    moveq(4, D4);                                   charge(4);   // MOVEQ #4,D4
    RTS();                                                       // RTS
loc_08540A:
    moveq(5, D4);                                   charge(4);   // MOVEQ #5,D4
    RTS();                                                       // RTS
loc_08540E:
    moveq(6, D4);                                   charge(4);   // MOVEQ #6,D4
    RTS();                                                       // RTS
loc_085412:
    moveq(7, D4);                                   charge(4);   // MOVEQ #7,D4
    RTS();                                                       // RTS
}
uint32_t func_08538C(uint32_t) { return direction_to_player(0x08538C); }
uint32_t func_0853AE(uint32_t) { return direction_to_player(0x0853AE); }
uint32_t func_0853BC(uint32_t) { return direction_to_player(0x0853BC); }
uint32_t func_0853D4(uint32_t) { return direction_to_player(0x0853D4); }
uint32_t func_0853E2(uint32_t) { return direction_to_player(0x0853E2); }
uint32_t func_0853EE(uint32_t) { return direction_to_player(0x0853EE); }
uint32_t func_0853F6(uint32_t) { return direction_to_player(0x0853F6); }
uint32_t func_0853FA(uint32_t) { return direction_to_player(0x0853FA); }
uint32_t func_0853FE(uint32_t) { return direction_to_player(0x0853FE); }
uint32_t func_085402(uint32_t) { return direction_to_player(0x085402); }
uint32_t func_085406(uint32_t) { return direction_to_player(0x085406); }
uint32_t func_08540A(uint32_t) { return direction_to_player(0x08540A); }
uint32_t func_08540E(uint32_t) { return direction_to_player(0x08540E); }
uint32_t func_085412(uint32_t) { return direction_to_player(0x085412); }
