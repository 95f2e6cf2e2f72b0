// Pause: Start on pad 1 stops the game inside these routines, one vertical blank at a time,
// with the sound driver paused, until Start is pressed again. B may leave the pause to
// another mode in zones 0x0E-0x12; with pause_step_keys set, A leaves to mode 0x04 and
// B (held) or C (pressed) run the game a single frame.
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// One chain of pieces entered at 0x0013E4 once per frame of a pausable mode: the pause
// check (0x0013EE), the loop head with one paused frame per pass (0x001430), the
// single-step keys (0x001452), the leave-by-B check (0x001462), the Start check
// (0x001488), the resume (0x001492, 0x0014B4, 0x0014BA) and the single step (0x0014BC).
static uint32_t pause(uint32_t entry) {
    switch (entry) {
    case 0x0013E4: goto loc_0013E4;
    case 0x0013EE: goto loc_0013EE;
    case 0x001430: goto loc_001430;
    case 0x001452: goto loc_001452;
    case 0x001462: goto loc_001462;
    case 0x001488: goto loc_001488;
    case 0x001492: goto loc_001492;
    case 0x0014B4: goto loc_0014B4;
    case 0x0014BA: goto loc_0014BA;
    case 0x0014BC: goto loc_0014BC;
    }
loc_0013E4:
    charge(4);                                                   // NOP
    tst_w(read16(PAUSE_DISABLED));                  charge(12);  // TST.W ($EF72).w
    charge(8); if (Z()) goto loc_0013EE;                         // BEQ.S loc_0013EE
    RTS();                                                       // RTS
    // No lives, no pause; a paused or single-stepping game pauses again at once;
    // otherwise Start newly pressed pauses.
loc_0013EE:
    tst_b(read8(LIVES));                            charge(12);  // TST.B ($FE12).w
    charge(12); if (Z()) goto loc_0014B4;                        // BEQ.W loc_0014B4
    tst_w(read16(PAUSE_FLAG));                      charge(12);  // TST.W ($F63A).w
    charge(10); if (!Z()) goto paused;                           // BNE.S paused
    move_b(read8(JOY_PRESS), D0);                   charge(12);  // MOVE.B ($F605).w,D0
    and_b(0x80, D0);                                charge(8);   // ANDI.B #$80,D0
    charge(12); if (Z()) goto loc_0014BA;                        // BEQ.W loc_0014BA
paused:
    move_w_m(1, PAUSE_FLAG);                        charge(16);  // MOVE.W #1,($F63A).w
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant_pause:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant_pause;                      // BNE.S grant_pause
    move_b_m(1, SOUND_MAILBOX_PAUSE);               charge(20);  // MOVE.B #1,($A01C10).l
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    // One paused frame, then the step keys (when enabled).
loc_001430:
    move_b_m(0x10, VINT_ROUTINE);                   charge(16);  // MOVE.B #$10,($F62A).w
    BSR(0x00143A, func_001D18, 18);                              // BSR.W $001D18
    tst_b(read8(PAUSE_STEP_KEYS));                  charge(12);  // TST.B ($FFE1).w
    charge(8); if (Z()) goto loc_001462;                         // BEQ.S loc_001462
    btst_m(6, JOY_PRESS);                           charge(16);  // BTST #6,($F605).w
    charge(8); if (Z()) goto loc_001452;                         // BEQ.S loc_001452
    move_b_m(0x04, GAME_MODE);                      charge(16);  // MOVE.B #4,($F600).w
    charge(10); goto loc_001492;                                 // BRA.W loc_001492
    // Single-step keys: B held or C newly pressed.
loc_001452:
    btst_m(4, JOY_HELD);                            charge(16);  // BTST #4,($F604).w
    charge(10); if (!Z()) goto loc_0014BC;                       // BNE.S loc_0014BC
    btst_m(5, JOY_PRESS);                           charge(16);  // BTST #5,($F605).w
    charge(10); if (!Z()) goto loc_0014BC;                       // BNE.S loc_0014BC
    // Zones 0x0E-0x12 under the menu flag: B leaves the pause to game mode 0xC0.
loc_001462:
    cmp_b(0x0E, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$E,($FE10).w
    charge(8); if (C()) goto loc_001488;                         // BCS.S loc_001488
    cmp_b(0x12, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$12,($FE10).w
    charge(10); if (cc_hi()) goto loc_001488;                    // BHI.S loc_001488
    tst_b(read8(MENU_STATE_B));                     charge(12);  // TST.B ($FF8B).w
    charge(10); if (!N()) goto loc_001488;                       // BPL.S loc_001488
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(8); if (Z()) goto loc_001488;                         // BEQ.S loc_001488
    move_b_m(0xC0, GAME_MODE);                      charge(16);  // MOVE.B #$C0,($F600).w
    charge(10); goto loc_001492;                                 // BRA.S loc_001492
    // Start newly pressed resumes; otherwise the next paused frame.
loc_001488:
    move_b(read8(JOY_PRESS), D0);                   charge(12);  // MOVE.B ($F605).w,D0
    and_b(0x80, D0);                                charge(8);   // ANDI.B #$80,D0
    charge(8); if (Z()) goto loc_001430;                         // BEQ.S loc_001430
    // Resume: sound on, then leave the pause.
loc_001492:
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant_resume:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant_resume;                     // BNE.S grant_resume
    move_b_m(0x80, SOUND_MAILBOX_PAUSE);            charge(20);  // MOVE.B #$80,($A01C10).l
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
loc_0014B4:
    move_w_m(0, PAUSE_FLAG);                        charge(16);  // MOVE.W #0,($F63A).w
loc_0014BA:
    RTS();                                                       // RTS
    // Single step: stay flagged as paused, let the sound run for this one frame, return.
loc_0014BC:
    move_w_m(1, PAUSE_FLAG);                        charge(16);  // MOVE.W #1,($F63A).w
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant_step:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant_step;                       // BNE.S grant_step
    move_b_m(0x80, SOUND_MAILBOX_PAUSE);            charge(20);  // MOVE.B #$80,($A01C10).l
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    RTS();                                                       // RTS
}
uint32_t func_0013E4(uint32_t) { return pause(0x0013E4); }
uint32_t func_0013EE(uint32_t) { return pause(0x0013EE); }
uint32_t func_001430(uint32_t) { return pause(0x001430); }
uint32_t func_001452(uint32_t) { return pause(0x001452); }
uint32_t func_001462(uint32_t) { return pause(0x001462); }
uint32_t func_001488(uint32_t) { return pause(0x001488); }
uint32_t func_001492(uint32_t) { return pause(0x001492); }
uint32_t func_0014B4(uint32_t) { return pause(0x0014B4); }
uint32_t func_0014BA(uint32_t) { return pause(0x0014BA); }
uint32_t func_0014BC(uint32_t) { return pause(0x0014BC); }
