// Pause: Start on pad 1 stops the game inside these routines, one vertical blank at a time,
// with the sound driver paused, until Start is pressed again. B may leave the pause to
// another mode in zones 0x0E-0x12; with pause_step_keys set, A leaves to mode 0x04 and
// B (held) or C (pressed) run the game a single frame.
#include "game/system/ram.h"
#include "game/system/routines.h"
#include "runtime/translated.h"

// Entry, once per frame of a pausable mode.
uint32_t func_0013E4(uint32_t v) {
    charge(4);                                                   // NOP
    tst_w(read16(PAUSE_DISABLED));                  charge(12);  // TST.W ($EF72).w
    charge(8); if (Z()) JMP(0x0013EE);                           // BEQ.S
    RTS();
}

// Pause check: no lives, no pause; a paused or single-stepping game pauses again at once;
// otherwise Start newly pressed pauses.
uint32_t func_0013EE(uint32_t v) {
    tst_b(read8(LIVES));                            charge(12);  // TST.B ($FE12).w
    charge(12); if (Z()) JMP(0x0014B4);                          // BEQ.W
    tst_w(read16(PAUSE_FLAG));                      charge(12);  // TST.W ($F63A).w
    charge(10); if (!Z()) goto pause;                            // BNE.S
    move_b(read8(JOY_PRESS), D0);                   charge(12);  // MOVE.B ($F605).w,D0
    and_b(0x80, D0);                                charge(8);   // ANDI.B #$80,D0
    charge(12); if (Z()) JMP(0x0014BA);                          // BEQ.W
pause:
    move_w_m(1, PAUSE_FLAG);                        charge(16);  // MOVE.W #1,($F63A).w
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_b(0, read8(Z80_BUS_REQUEST));              charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S
    move_b_m(1, SOUND_MAILBOX_PAUSE);               charge(20);  // MOVE.B #1,($A01C10).l
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    JMP(0x001430);
}

// Pause loop head: one paused frame, then the step keys (when enabled).
uint32_t func_001430(uint32_t v) {
    move_b_m(0x10, VINT_ROUTINE);                   charge(16);  // MOVE.B #$10,($F62A).w
    BSR(0x00143A, func_001D18, 18);                              // BSR.W wait for vertical blank
    tst_b(read8(PAUSE_STEP_KEYS));                  charge(12);  // TST.B ($FFE1).w
    charge(8); if (Z()) JMP(0x001462);                           // BEQ.S
    btst_m(6, JOY_PRESS);                           charge(16);  // BTST #6,($F605).w
    charge(8); if (Z()) JMP(0x001452);                           // BEQ.S
    move_b_m(0x04, GAME_MODE);                      charge(16);  // MOVE.B #4,($F600).w
    charge(10);                                                  // BRA.W
    JMP(0x001492);
}

// Single-step keys: B held or C newly pressed.
uint32_t func_001452(uint32_t v) {
    btst_m(4, JOY_HELD);                            charge(16);  // BTST #4,($F604).w
    charge(10); if (!Z()) JMP(0x0014BC);                         // BNE.S
    btst_m(5, JOY_PRESS);                           charge(16);  // BTST #5,($F605).w
    charge(10); if (!Z()) JMP(0x0014BC);                         // BNE.S
    JMP(0x001462);
}

// Zones 0x0E-0x12 under the menu flag: B leaves the pause to game mode 0xC0.
uint32_t func_001462(uint32_t v) {
    cmp_b(0x0E, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$E,($FE10).w
    charge(8); if (C()) JMP(0x001488);                           // BCS.S
    cmp_b(0x12, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$12,($FE10).w
    charge(10); if (cc_hi()) JMP(0x001488);                      // BHI.S
    tst_b(read8(MENU_STATE_B));                     charge(12);  // TST.B ($FF8B).w
    charge(10); if (!N()) JMP(0x001488);                         // BPL.S
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(8); if (Z()) JMP(0x001488);                           // BEQ.S
    move_b_m(0xC0, GAME_MODE);                      charge(16);  // MOVE.B #$C0,($F600).w
    charge(10);                                                  // BRA.S
    JMP(0x001492);
}

// Start newly pressed resumes; otherwise the next paused frame.
uint32_t func_001488(uint32_t v) {
    move_b(read8(JOY_PRESS), D0);                   charge(12);  // MOVE.B ($F605).w,D0
    and_b(0x80, D0);                                charge(8);   // ANDI.B #$80,D0
    charge(8); if (Z()) JMP(0x001430);                           // BEQ.S
    JMP(0x001492);
}

// Resume: sound on, then leave the pause.
uint32_t func_001492(uint32_t v) {
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_b(0, read8(Z80_BUS_REQUEST));              charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S
    move_b_m(0x80, SOUND_MAILBOX_PAUSE);            charge(20);  // MOVE.B #$80,($A01C10).l
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    JMP(0x0014B4);
}

// Not paused any more.
uint32_t func_0014B4(uint32_t v) {
    move_w_m(0, PAUSE_FLAG);                        charge(16);  // MOVE.W #0,($F63A).w
    JMP(0x0014BA);
}

// Return of the pause routine.
uint32_t func_0014BA(uint32_t v) {
    RTS();
}

// Single step: stay flagged as paused, let the sound run for this one frame, return.
uint32_t func_0014BC(uint32_t v) {
    move_w_m(1, PAUSE_FLAG);                        charge(16);  // MOVE.W #1,($F63A).w
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_b(0, read8(Z80_BUS_REQUEST));              charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S
    move_b_m(0x80, SOUND_MAILBOX_PAUSE);            charge(20);  // MOVE.B #$80,($A01C10).l
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    RTS();
}
