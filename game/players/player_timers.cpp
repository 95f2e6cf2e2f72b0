// Display and timed power-ups of a player (A0, speed block A4), once a frame: the sprite
// is queued for display, flickering 4 frames on and 4 off while the post-hit flash timer
// runs; invincibility and speed shoes count down one step every 8 frames of the level
// timer. Invincibility's end brings the level music back (not in a boss fight, not while
// the air is running out); the speed shoes' end restores the dry-land speeds (the special
// form's while it lasts), even under water, and ends the fast tempo; in split screen it
// restores the character's own row of speeds instead, without a sound command.
#include "game/level/ram.h"
#include "game/players/ram.h"
#include "runtime/translated.h"

static uint32_t player_timers(uint32_t entry) {
    switch (entry) {
    case 0x010CA6: goto loc_010CA6;
    case 0x010CAC: goto loc_010CAC;
    case 0x010CE2: goto loc_010CE2;
    case 0x010CE8: goto loc_010CE8;
    case 0x010CF0: goto loc_010CF0;
    case 0x010D32: goto loc_010D32;
    case 0x010D40: goto loc_010D40;
    case 0x010D42: goto loc_010D42;
    }
loc_010C98:
    // Shown when the flash timer is 0, or when bit 2 of it was set before this frame's step.
    move_b(read8(A0 + OBJ_FLASH_TIMER), D0);        charge(12);  // MOVE.B $34(A0),D0
    charge(8); if (Z()) goto loc_010CA6;                         // BEQ.S loc_010CA6
    sub_b_m(1, A0 + OBJ_FLASH_TIMER);               charge(16);  // SUBQ.B #1,$34(A0)
    lsr_b(3, D0);                                   charge(12);  // LSR.B #3,D0
    charge(10); if (!C()) goto loc_010CAC;                       // BCC.S loc_010CAC
loc_010CA6:
    JSR(0x010CAC, func_01ABC6, 20);                              // JSR ($01ABC6).l
loc_010CAC:
    btst_m(1, A0 + OBJ_STATUS_SECONDARY);           charge(16);  // BTST #1,$2B(A0)
    charge(8); if (Z()) goto loc_010CE8;                         // BEQ.S loc_010CE8
    tst_b(read8(A0 + OBJ_INVINCIBILITY_TIMER));     charge(12);  // TST.B $35(A0)
    charge(8); if (Z()) goto loc_010CE8;                         // BEQ.S loc_010CE8
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    and_b(7, D0);                                   charge(8);   // ANDI.B #7,D0
    charge(10); if (!Z()) goto loc_010CE8;                       // BNE.S loc_010CE8
    sub_b_m(1, A0 + OBJ_INVINCIBILITY_TIMER);       charge(16);  // SUBQ.B #1,$35(A0)
    charge(10); if (!Z()) goto loc_010CE8;                       // BNE.S loc_010CE8
    tst_b(read8(BOSS_ACTIVE));                      charge(12);  // TST.B ($F7AA).w
    charge(10); if (!Z()) goto loc_010CE2;                       // BNE.S loc_010CE2
    cmp_b(0x0C, read8(A0 + OBJ_AIR_LEFT));          charge(16);  // CMPI.B #$C,$2C(A0)
    charge(8); if (C()) goto loc_010CE2;                         // BCS.S loc_010CE2
    move_w(read16(LEVEL_MUSIC), D0);                charge(12);  // MOVE.W ($FF90).w,D0
    JSR(0x010CE2, func_001358, 20);                              // JSR ($001358).l
loc_010CE2:
    bclr_m(1, A0 + OBJ_STATUS_SECONDARY);           charge(20);  // BCLR #1,$2B(A0)
loc_010CE8:
    btst_m(2, A0 + OBJ_STATUS_SECONDARY);           charge(16);  // BTST #2,$2B(A0)
    charge(8); if (Z()) goto loc_010D40;                         // BEQ.S loc_010D40
loc_010CF0:
    tst_b(read8(A0 + OBJ_SPEED_SHOES_TIMER));       charge(12);  // TST.B $36(A0)
    charge(8); if (Z()) goto loc_010D40;                         // BEQ.S loc_010D40
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    and_b(7, D0);                                   charge(8);   // ANDI.B #7,D0
    charge(10); if (!Z()) goto loc_010D40;                       // BNE.S loc_010D40
    sub_b_m(1, A0 + OBJ_SPEED_SHOES_TIMER);         charge(16);  // SUBQ.B #1,$36(A0)
    charge(10); if (!Z()) goto loc_010D40;                       // BNE.S loc_010D40
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto loc_010D42;                       // BNE.S loc_010D42
    move_w_m(0x0600, A4);                           charge(12);  // MOVE.W #$600,(A4)
    move_w_m(0x000C, A4 + 2);                       charge(16);  // MOVE.W #$C,2(A4)
    move_w_m(0x0080, A4 + 4);                       charge(16);  // MOVE.W #$80,4(A4)
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto loc_010D32;                         // BEQ.S loc_010D32
    move_w_m(0x0A00, A4);                           charge(12);  // MOVE.W #$A00,(A4)
    move_w_m(0x0030, A4 + 2);                       charge(16);  // MOVE.W #$30,2(A4)
    move_w_m(0x0100, A4 + 4);                       charge(16);  // MOVE.W #$100,4(A4)
loc_010D32:
    bclr_m(2, A0 + OBJ_STATUS_SECONDARY);           charge(20);  // BCLR #2,$2B(A0)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    charge(12); JMP(0x0013C2);                                   // JMP ($0013C2).l
loc_010D40:
    RTS();                                                       // RTS
loc_010D42:
    movea_l(PLAYER_SPEED_ROWS, A1);                 charge(12);  // LEA ($1E3C00).l,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_CHAR_ID), D0);            charge(12);  // MOVE.B $38(A0),D0
    lsl_w(3, D0);                                   charge(12);  // LSL.W #3,D0
    movea_l(A1 + sext_w(D0), A1);                   charge(12);  // LEA 0(A1,D0.W),A1
    move_w_m(read16(pi_w(A1)), A4);                 charge(12);  // MOVE.W (A1)+,(A4)
    move_w_m(read16(pi_w(A1)), A4 + 2);             charge(16);  // MOVE.W (A1)+,2(A4)
    move_w_m(read16(pi_w(A1)), A4 + 4);             charge(16);  // MOVE.W (A1)+,4(A4)
    bclr_m(2, A0 + OBJ_STATUS_SECONDARY);           charge(20);  // BCLR #2,$2B(A0)
    RTS();                                                       // RTS
}
uint32_t func_010C98(uint32_t) { return player_timers(0x010C98); }
uint32_t func_010CA6(uint32_t) { return player_timers(0x010CA6); }
uint32_t func_010CAC(uint32_t) { return player_timers(0x010CAC); }
uint32_t func_010CE2(uint32_t) { return player_timers(0x010CE2); }
uint32_t func_010CE8(uint32_t) { return player_timers(0x010CE8); }
uint32_t func_010CF0(uint32_t) { return player_timers(0x010CF0); }
uint32_t func_010D32(uint32_t) { return player_timers(0x010D32); }
uint32_t func_010D40(uint32_t) { return player_timers(0x010D40); }
uint32_t func_010D42(uint32_t) { return player_timers(0x010D42); }
