// The game-mode main loop, the mode reset, and the two error stops that paint the
// screen and hang.
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Main loop: forever call the routine that the ROM table at 0x0004C6 gives for
// game_mode & 0x7C; each mode returns only when another mode is to run.
uint32_t func_0004B6(uint32_t) {
loop:
    move_b(read8(GAME_MODE), D0);                   charge(12);  // MOVE.B ($F600).w,D0
    and_w(0x007C, D0);                              charge(8);   // ANDI.W #$7C,D0
    movea_l(read32(0x0004C6 + sext_w(D0)), A0);     charge(18);  // MOVEA.L $04C6(PC,D0.W),A0
    JSR_ADDR(0x0004C4, A0, 16);                                  // JSR (A0)
    charge(10); goto loop;                                       // BRA.S loop
}

// Back to game mode 0.
uint32_t func_00051A(uint32_t) {
    move_b_m(0, GAME_MODE);                         charge(16);  // MOVE.B #0,($F600).w
    RTS();                                                       // RTS
}

// Error stop with a colour-cycling backdrop.
uint32_t func_000522(uint32_t) {
    move_l_m(D1, pd_l(A7));                         charge(12);  // MOVE.L D1,-(A7)
    JSR(0x000528, func_00111A, 18);                              // BSR.W $00111A
    move_l(read32(pi_l(A7)), D1);                   charge(12);  // MOVE.L (A7)+,D1
    FALL_THROUGH(0x00052A);
}

// Endless loop: colour 0 takes every value of D7 in turn.
uint32_t func_00052A(uint32_t) {
loop:
    move_l_m(0xC0000000, VDP_CTRL);                 charge(28);  // MOVE.L #$C0000000,($C00004).l
    move_w_m(D7, VDP_DATA);                         charge(16);  // MOVE.W D7,($C00000).l
    add_w(1, D7);                                   charge(4);   // ADDQ.W #1,D7
    charge(10); goto loop;                                       // BRA.S loop
    // Never reached: the loop above has no way out.
    __builtin_unreachable();
}

// Error stop with a red screen: all 64 colours 0x000E, then hang.
uint32_t func_00053E(uint32_t) {
    move_l_m(0xC0000000, VDP_CTRL);                 charge(28);  // MOVE.L #$C0000000,($C00004).l
    moveq(63, D7);                                  charge(4);   // MOVEQ #63,D7
red:
    move_w_m(0x000E, VDP_DATA);                     charge(20);  // MOVE.W #$E,($C00000).l
    charge(10); if (dbra(D7)) goto red;                          // DBF D7,red
    FALL_THROUGH(0x000556);
}

// A branch to itself.
uint32_t func_000556(uint32_t) {
loop:
    charge(10); goto loop;                                       // BRA.S loop
    // Never reached: the loop above has no way out.
    __builtin_unreachable();
}
