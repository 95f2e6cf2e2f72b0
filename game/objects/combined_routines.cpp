// Combined per-frame routines: objects end their frame code with, or take as their code
// pointer, one of these short chains of framework steps (move, animate, count down the
// timer with callback, follow the parent, then display or despawn). The first steps are
// calls; the last is a jump, so its return goes back to whoever entered the chain.
// Two timer waits display the object until its timer runs out and then hand over to its
// callback with a fresh timer of 0x77 (120 more frames for the callback's own count-down).
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Move with gravity, then animate by the frame script.
uint32_t func_08562C(uint32_t) {
    JSR(0x085632, func_01AB32, 20);                              // JSR ($01AB32).l
    charge(10); JMP(0x084400);                                   // BRA.W $084400
}

// Move, then animate by the frame script.
uint32_t func_085636(uint32_t) {
    JSR(0x08563C, func_01AB52, 20);                              // JSR ($01AB52).l
    charge(10); JMP(0x084400);                                   // BRA.W $084400
}

// Move with gravity 0x20, then animate by the frame script.
uint32_t func_085640(uint32_t) {
    JSR(0x085646, func_084BC0, 20);                              // JSR ($084BC0).l
    charge(12); JMP(0x084400);                                   // JMP ($084400).l
}

// Move (0x08564C), animate by the frame script, then the timer with callback (0x085652).
static uint32_t move_animate_count(uint32_t entry) {
    switch (entry) {
    case 0x085652: goto loc_085652;
    }
loc_08564C:
    JSR(0x085652, func_01AB52, 20);                              // JSR ($01AB52).l
loc_085652:
    BSR(0x085656, func_084400, 18);                              // BSR.W $084400
    charge(10); JMP(0x08488A);                                   // BRA.W $08488A
}
uint32_t func_08564C(uint32_t) { return move_animate_count(0x08564C); }
uint32_t func_085652(uint32_t) { return move_animate_count(0x085652); }

// Follow the parent (0x08565A), the timer with callback, then display (0x08565E).
static uint32_t follow_count_display(uint32_t entry) {
    switch (entry) {
    case 0x08565E: goto loc_08565E;
    }
loc_08565A:
    BSR(0x08565E, func_084388, 18);                              // BSR.W $084388
loc_08565E:
    BSR(0x085662, func_08488A, 18);                              // BSR.W $08488A
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_08565A(uint32_t) { return follow_count_display(0x08565A); }
uint32_t func_08565E(uint32_t) { return follow_count_display(0x08565E); }

// Timer wait with music restore: displayed while the timer lasts; when it runs out the
// object leaves the screen flag, takes a fresh timer, starts a music-restore object in a
// free slot (none when every dynamic slot is taken) and jumps to its callback. Pieces:
// 0x085674 the expiry, 0x08568E the jump to the callback.
static uint32_t timer_wait_music(uint32_t entry) {
    switch (entry) {
    case 0x085674: goto loc_085674;
    case 0x08568E: goto loc_08568E;
    }
loc_085668:
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(8); if (N()) goto loc_085674;                         // BMI.S loc_085674
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_085674:
    bclr_m(7, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCLR #7,4(A0)
    move_w_m(0x77, A0 + OBJ_TIMER);                 charge(16);  // MOVE.W #$77,$2E(A0)
    JSR(0x085686, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_08568E;                       // BNE.S loc_08568E
    move_l_m(0x085B0A, A1);                         charge(20);  // MOVE.L #$085B0A,(A1)
loc_08568E:
    movea_l(read32(A0 + OBJ_CALLBACK), A1);         charge(16);  // MOVEA.L $34(A0),A1
    charge(8); JMP(A1);                                          // JMP (A1)
}
uint32_t func_085668(uint32_t) { return timer_wait_music(0x085668); }
uint32_t func_085674(uint32_t) { return timer_wait_music(0x085674); }
uint32_t func_08568E(uint32_t) { return timer_wait_music(0x08568E); }

// Timer wait: displayed while the timer lasts; then the screen flag cleared, a fresh
// timer and a jump to the callback. Piece: 0x0856A0 the expiry.
static uint32_t timer_wait(uint32_t entry) {
    switch (entry) {
    case 0x0856A0: goto loc_0856A0;
    }
loc_085694:
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(8); if (N()) goto loc_0856A0;                         // BMI.S loc_0856A0
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_0856A0:
    bclr_m(7, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCLR #7,4(A0)
    move_w_m(0x77, A0 + OBJ_TIMER);                 charge(16);  // MOVE.W #$77,$2E(A0)
    movea_l(read32(A0 + OBJ_CALLBACK), A1);         charge(16);  // MOVEA.L $34(A0),A1
    charge(8); JMP(A1);                                          // JMP (A1)
}
uint32_t func_085694(uint32_t) { return timer_wait(0x085694); }
uint32_t func_0856A0(uint32_t) { return timer_wait(0x0856A0); }

// Move, the timer with callback, then touch list and display.
uint32_t func_0856B2(uint32_t) {
    JSR(0x0856B8, func_01AB52, 20);                              // JSR ($01AB52).l
    BSR(0x0856BC, func_08488A, 18);                              // BSR.W $08488A
    charge(10); JMP(0x084914);                                   // BRA.W $084914
}

// Follow the parent (0x0856C0), animate by the two-byte frame script, then touch list and
// display (0x0856C4).
static uint32_t follow_animate_touch(uint32_t entry) {
    switch (entry) {
    case 0x0856C4: goto loc_0856C4;
    }
loc_0856C0:
    BSR(0x0856C4, func_084388, 18);                              // BSR.W $084388
loc_0856C4:
    BSR(0x0856C8, func_08459C, 18);                              // BSR.W $08459C
    charge(10); JMP(0x084914);                                   // BRA.W $084914
}
uint32_t func_0856C0(uint32_t) { return follow_animate_touch(0x0856C0); }
uint32_t func_0856C4(uint32_t) { return follow_animate_touch(0x0856C4); }

// Animate by the frame script (0x0856CC), move with gravity, then display inside the x
// and y windows, else marked deleted (0x0856D0).
static uint32_t animate_fall_in_window(uint32_t entry) {
    switch (entry) {
    case 0x0856D0: goto loc_0856D0;
    }
loc_0856CC:
    BSR(0x0856D0, func_084400, 18);                              // BSR.W $084400
loc_0856D0:
    JSR(0x0856D6, func_01AB32, 20);                              // JSR ($01AB32).l
    charge(12); JMP(0x0850D4);                                   // JMP ($0850D4).l
}
uint32_t func_0856CC(uint32_t) { return animate_fall_in_window(0x0856CC); }
uint32_t func_0856D0(uint32_t) { return animate_fall_in_window(0x0856D0); }

// Move with gravity, then touch list and display inside the x and y windows, else marked
// deleted.
uint32_t func_0856DE(uint32_t) {
    JSR(0x0856E4, func_01AB32, 20);                              // JSR ($01AB32).l
    charge(10); JMP(0x085180);                                   // BRA.W $085180
}

// Move, then the timer with callback.
uint32_t func_0856E8(uint32_t) {
    JSR(0x0856EE, func_01AB52, 20);                              // JSR ($01AB52).l
    charge(10); JMP(0x08488A);                                   // BRA.W $08488A
}

// Bobbing velocity, move, then the timer with callback.
uint32_t func_0856F2(uint32_t) {
    BSR(0x0856F6, func_0847E6, 18);                              // BSR.W $0847E6
    JSR(0x0856FC, func_01AB52, 20);                              // JSR ($01AB52).l
    charge(10); JMP(0x08488A);                                   // BRA.W $08488A
}
