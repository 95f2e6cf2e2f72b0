// Air count-down: the controller role of the bubble object (routine 0x0A), one per player
// under water in slot 94 or 95. Once a second (every 60 frames) it takes a second of air,
// warns with sound 0xA9 at 25, 20 and 15 seconds, starts the count-down music at 12 and from
// then on lets every second tick's bubble burst carry a count-down number (air / 2). Each
// tick puffs a burst of one or two bubbles. With no air left the player drowns: held by the
// controller, routine 0x0C and an eleven-bubble burst, and 120 frames later routine 6 (the
// death). Warnings, music and the frozen camera are player 1's only. The air refill gives
// 30 seconds and, when the count-down music may be playing, puts the right music back.
#include "game/common_objects/ram.h"
#include "game/level/ram.h"
#include "game/players/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// A0 = the controller; A2 = its player throughout.
static uint32_t air_countdown(uint32_t entry) {
    switch (entry) {
    case 0x0184E8: goto loc_0184E8;
    case 0x0184FC: goto loc_0184FC;
    case 0x01850A: goto loc_01850A;
    case 0x01857A: goto loc_01857A;
    case 0x01857C: goto loc_01857C;
    case 0x018590: goto loc_018590;
    case 0x018592: goto loc_018592;
    case 0x018594: goto loc_018594;
    case 0x0185A4: goto loc_0185A4;
    case 0x0185D8: goto loc_0185D8;
    case 0x01862A: goto loc_01862A;
    case 0x01865E: goto loc_01865E;
    case 0x018676: goto loc_018676;
    case 0x018680: goto loc_018680;
    case 0x018682: goto loc_018682;
    case 0x0186A0: goto loc_0186A0;
    case 0x0186AC: goto loc_0186AC;
    case 0x0186B6: goto loc_0186B6;
    case 0x0186BC: goto loc_0186BC;
    }
loc_018466:
    movea_l(read32(A0 + AIR_PLAYER), A2);           charge(16);  // MOVEA.L $40(A0),A2
    tst_w(read16(A0 + AIR_DROWN_TIMER));            charge(12);  // TST.W $30(A0)
    charge(10); if (!Z()) goto loc_01857C;                       // BNE.W loc_01857C
    // No count while dying, under the no-air-count protection, in the negative special
    // state or out of the water: the tick and any burst wait.
    cmp_b(6, read8(A2 + OBJ_ROUTINE));              charge(16);  // CMPI.B #6,5(A2)
    charge(10); if (!C()) goto loc_018680;                       // BCC.W loc_018680
    btst_m(6, A2 + OBJ_STATUS_SECONDARY);           charge(16);  // BTST #6,$2B(A2)
    charge(10); if (!Z()) goto loc_018680;                       // BNE.W loc_018680
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(12); if (N()) goto loc_018680;                        // BMI.W loc_018680
    btst_m(STATUS_UNDERWATER, A2 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A2)
    charge(12); if (Z()) goto loc_018680;                        // BEQ.W loc_018680
    sub_w_m(1, A0 + AIR_TICK_TIMER);                charge(16);  // SUBQ.W #1,$3C(A0)
    charge(10); if (!N()) goto loc_018594;                       // BPL.W loc_018594
    // The tick: a burst of one or two bubbles.
    move_w_m(59, A0 + AIR_TICK_TIMER);              charge(16);  // MOVE.W #59,$3C(A0)
    move_w_m(1, A0 + AIR_BURST_FLAGS);              charge(16);  // MOVE.W #1,$3A(A0)
    JSR(0x0184B2, func_001D24, 20);                              // JSR ($001D24).l
    and_b(1, D0);                                   charge(8);   // ANDI.B #1,D0
    move_b_m(D0, A0 + AIR_BUBBLES_LEFT);            charge(12);  // MOVE.B D0,$38(A0)
    move_b(read8(A2 + OBJ_AIR_LEFT), D0);           charge(12);  // MOVE.B $2C(A2),D0
    cmp_b(25, D0);                                  charge(8);   // CMPI.B #25,D0
    charge(8); if (Z()) goto loc_0184FC;                         // BEQ.S loc_0184FC
    cmp_b(20, D0);                                  charge(8);   // CMPI.B #20,D0
    charge(8); if (Z()) goto loc_0184FC;                         // BEQ.S loc_0184FC
    cmp_b(15, D0);                                  charge(8);   // CMPI.B #15,D0
    charge(8); if (Z()) goto loc_0184FC;                         // BEQ.S loc_0184FC
    cmp_b(12, D0);                                  charge(8);   // CMPI.B #12,D0
    charge(10); if (cc_hi()) goto loc_01850A;                    // BHI.S loc_01850A
    charge(10); if (!Z()) goto loc_0184E8;                       // BNE.S loc_0184E8
    tst_b(read8(A0 + AIR_PLAYER + 3));              charge(12);  // TST.B $43(A0)
    charge(10); if (!Z()) goto loc_0184E8;                       // BNE.S loc_0184E8
    move_w(0x31, D0);                               charge(8);   // MOVE.W #$31,D0
    JSR(0x0184E8, func_001358, 20);                              // JSR ($001358).l
loc_0184E8:
    // From 12 seconds down every number_period + 1 ticks a burst may show a number.
    sub_b_m(1, A0 + AIR_NUMBER_COUNTDOWN);          charge(16);  // SUBQ.B #1,$36(A0)
    charge(10); if (!N()) goto loc_01850A;                       // BPL.S loc_01850A
    move_b_m(read8(A0 + AIR_NUMBER_PERIOD), A0 + AIR_NUMBER_COUNTDOWN);  charge(20);  // MOVE.B $37(A0),$36(A0)
    bset_m(7, A0 + AIR_BURST_FLAGS);                charge(20);  // BSET #7,$3A(A0)
    charge(10); goto loc_01850A;                                 // BRA.S loc_01850A
loc_0184FC:
    tst_b(read8(A0 + AIR_PLAYER + 3));              charge(12);  // TST.B $43(A0)
    charge(10); if (!Z()) goto loc_01850A;                       // BNE.S loc_01850A
    move_w(0xA9, D0);                               charge(8);   // MOVE.W #$A9,D0
    JSR(0x01850A, func_001380, 18);                              // JSR ($1380).w
loc_01850A:
    sub_b_m(1, A2 + OBJ_AIR_LEFT);                  charge(16);  // SUBQ.B #1,$2C(A2)
    charge(10); if (!C()) goto loc_018592;                       // BCC.W loc_018592
    // Out of air: the drowning starts.
    move_b_m(0x81, A2 + OBJ_OBJECT_CONTROL);        charge(16);  // MOVE.B #$81,$2E(A2)
    move_w(0x3B, D0);                               charge(8);   // MOVE.W #$3B,D0
    JSR(0x018522, func_001380, 20);                              // JSR ($001380).l
    move_b_m(10, A0 + AIR_BUBBLES_LEFT);            charge(16);  // MOVE.B #10,$38(A0)
    move_w_m(1, A0 + AIR_BURST_FLAGS);              charge(16);  // MOVE.W #1,$3A(A0)
    move_w_m(120, A0 + AIR_DROWN_TIMER);            charge(16);  // MOVE.W #120,$30(A0)
    movea_l(A2, A1);                                charge(4);   // MOVEA.L A2,A1
    JSR(0x01853C, func_018682, 20);                              // JSR ($018682).l
    move_l_m(A0, pd_l(A7));                         charge(12);  // MOVE.L A0,-(A7)
    movea_l(A2, A0);                                charge(4);   // MOVEA.L A2,A0
    JSR(0x018546, func_01217E, 20);                              // JSR ($01217E).l
    move_b_m(0x17, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$17,$20(A0)
    bset_m(STATUS_IN_AIR, A0 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A0)
    bset_m(7, A0 + OBJ_ART_TILE);                   charge(20);  // BSET #7,$A(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    clr_w_m(A0 + OBJ_XVEL);                         charge(16);  // CLR.W $18(A0)
    clr_w_m(A0 + OBJ_GROUND_VEL);                   charge(16);  // CLR.W $1C(A0)
    move_b_m(PLAYER_ROUTINE_DROWNED, A0 + OBJ_ROUTINE);  charge(16);  // MOVE.B #$C,5(A0)
    cmpa_w(0xB000, A0);                             charge(10);  // CMPA.W #$B000,A0
    movea_l(read32(pi_l(A7)), A0);                  charge(12);  // MOVEA.L (A7)+,A0
    charge(10); if (!Z()) goto loc_01857A;                       // BNE.S loc_01857A
    move_b_m(1, CAMERA_FROZEN);                     charge(16);  // MOVE.B #1,($EE30).w
loc_01857A:
    RTS();                                                       // RTS
loc_01857C:
    // Drowning: the pose is held, the burst goes on, and after 120 frames the player dies.
    move_b_m(0x17, A2 + OBJ_ANIM);                  charge(16);  // MOVE.B #$17,$20(A2)
    sub_w_m(1, A0 + AIR_DROWN_TIMER);               charge(16);  // SUBQ.W #1,$30(A0)
    charge(10); if (!Z()) goto loc_018590;                       // BNE.S loc_018590
    move_b_m(PLAYER_ROUTINE_DEATH, A2 + OBJ_ROUTINE);  charge(16);  // MOVE.B #6,5(A2)
    RTS();                                                       // RTS
loc_018590:
    charge(10); goto loc_018594;                                 // BRA.S loc_018594
loc_018592:
    charge(10); goto loc_0185A4;                                 // BRA.S loc_0185A4
loc_018594:
    tst_w(read16(A0 + AIR_BURST_FLAGS));            charge(12);  // TST.W $3A(A0)
    charge(12); if (Z()) goto loc_018680;                        // BEQ.W loc_018680
    sub_w_m(1, A0 + AIR_BUBBLE_DELAY);              charge(16);  // SUBQ.W #1,$3E(A0)
    charge(10); if (!N()) goto loc_018680;                       // BPL.W loc_018680
loc_0185A4:
    // A bubble from the player's mouth, 6 pixels ahead of its facing.
    JSR(0x0185AA, func_001D24, 20);                              // JSR ($001D24).l
    and_w(0x000F, D0);                              charge(8);   // ANDI.W #$F,D0
    add_w(8, D0);                                   charge(4);   // ADDQ.W #8,D0
    move_w_m(D0, A0 + AIR_BUBBLE_DELAY);            charge(12);  // MOVE.W D0,$3E(A0)
    JSR(0x0185BA, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_018680;                       // BNE.W loc_018680
    move_l_m(read32(A0), A1);                       charge(20);  // MOVE.L (A0),(A1)
    move_w(read16(A2 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A2),D0
    add_w(6, D0);                                   charge(4);   // ADDQ.W #6,D0
    btst_m(STATUS_FACING_LEFT, A2 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A2)
    charge(8); if (Z()) goto loc_0185D8;                         // BEQ.S loc_0185D8
    sub_w(12, D0);                                  charge(8);   // SUBI.W #12,D0
    move_b_m(0x40, A1 + OBJ_ANGLE);                 charge(16);  // MOVE.B #$40,$26(A1)
loc_0185D8:
    move_w_m(D0, A1 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A1)
    move_w_m(read16(A2 + OBJ_Y), A1 + OBJ_Y);       charge(20);  // MOVE.W $14(A2),$14(A1)
    move_l_m(read32(A0 + AIR_PLAYER), A1 + AIR_PLAYER);  charge(28);  // MOVE.L $40(A0),$40(A1)
    move_b_m(6, A1 + OBJ_SUBTYPE);                  charge(16);  // MOVE.B #6,$2C(A1)
    tst_w(read16(A0 + AIR_DROWN_TIMER));            charge(12);  // TST.W $30(A0)
    charge(8); if (Z()) goto loc_01862A;                         // BEQ.S loc_01862A
    // A drowning bubble: sooner, 12 pixels higher, at a random phase, every fourth frame
    // the drowning kind.
    move_w(read16(A0 + AIR_BUBBLE_DELAY), D0);      charge(12);  // MOVE.W $3E(A0),D0
    and_w(7, D0);                                   charge(8);   // ANDI.W #7,D0
    move_w_m(D0, A0 + AIR_BUBBLE_DELAY);            charge(12);  // MOVE.W D0,$3E(A0)
    move_w(read16(A2 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A2),D0
    sub_w(12, D0);                                  charge(8);   // SUBI.W #12,D0
    move_w_m(D0, A1 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A1)
    JSR(0x018612, func_001D24, 20);                              // JSR ($001D24).l
    move_b_m(D0, A1 + OBJ_ANGLE);                   charge(12);  // MOVE.B D0,$26(A1)
    move_w(read16(LEVEL_FRAME_WORD), D0);           charge(12);  // MOVE.W ($FE04).w,D0
    and_w(3, D0);                                   charge(8);   // ANDI.W #3,D0
    charge(10); if (!Z()) goto loc_018676;                       // BNE.S loc_018676
    move_b_m(14, A1 + OBJ_SUBTYPE);                 charge(16);  // MOVE.B #14,$2C(A1)
    charge(10); goto loc_018676;                                 // BRA.W loc_018676
loc_01862A:
    // The burst's number (air / 2): on a random bubble, else on its last one.
    btst_m(7, A0 + AIR_BURST_FLAGS);                charge(16);  // BTST #7,$3A(A0)
    charge(8); if (Z()) goto loc_018676;                         // BEQ.S loc_018676
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_b(read8(A2 + OBJ_AIR_LEFT), D2);           charge(12);  // MOVE.B $2C(A2),D2
    cmp_b(12, D2);                                  charge(8);   // CMPI.B #12,D2
    charge(10); if (!C()) goto loc_018676;                       // BCC.S loc_018676
    lsr_w(1, D2);                                   charge(8);   // LSR.W #1,D2
    JSR(0x018646, func_001D24, 20);                              // JSR ($001D24).l
    and_w(3, D0);                                   charge(8);   // ANDI.W #3,D0
    charge(10); if (!Z()) goto loc_01865E;                       // BNE.S loc_01865E
    bset_m(6, A0 + AIR_BURST_FLAGS);                charge(20);  // BSET #6,$3A(A0)
    charge(10); if (!Z()) goto loc_01865E;                       // BNE.S loc_01865E
    move_b_m(D2, A1 + OBJ_SUBTYPE);                 charge(12);  // MOVE.B D2,$2C(A1)
    move_w_m(28, A1 + BUBBLE_NUMBER_TIMER);         charge(16);  // MOVE.W #28,$3C(A1)
loc_01865E:
    tst_b(read8(A0 + AIR_BUBBLES_LEFT));            charge(12);  // TST.B $38(A0)
    charge(10); if (!Z()) goto loc_018676;                       // BNE.S loc_018676
    bset_m(6, A0 + AIR_BURST_FLAGS);                charge(20);  // BSET #6,$3A(A0)
    charge(10); if (!Z()) goto loc_018676;                       // BNE.S loc_018676
    move_b_m(D2, A1 + OBJ_SUBTYPE);                 charge(12);  // MOVE.B D2,$2C(A1)
    move_w_m(28, A1 + BUBBLE_NUMBER_TIMER);         charge(16);  // MOVE.W #28,$3C(A1)
loc_018676:
    sub_b_m(1, A0 + AIR_BUBBLES_LEFT);              charge(16);  // SUBQ.B #1,$38(A0)
    charge(10); if (!N()) goto loc_018680;                       // BPL.S loc_018680
    clr_w_m(A0 + AIR_BURST_FLAGS);                  charge(16);  // CLR.W $3A(A0)
loc_018680:
    RTS();                                                       // RTS
loc_018682:
    // Air refill, A1 = the player. Player 1 at 12 seconds or less gets its music back: the
    // level's, 0x2C with invulnerability or in the special state, 0x18 in a boss fight.
    cmp_b(12, read8(A1 + OBJ_AIR_LEFT));            charge(16);  // CMPI.B #12,$2C(A1)
    charge(10); if (cc_hi()) goto loc_0186BC;                    // BHI.S loc_0186BC
    cmpa_w(0xB000, A1);                             charge(10);  // CMPA.W #$B000,A1
    charge(10); if (!Z()) goto loc_0186BC;                       // BNE.S loc_0186BC
    move_w(read16(LEVEL_MUSIC), D0);                charge(12);  // MOVE.W ($FF90).w,D0
    btst_m(STATUS2_INVINCIBLE, A1 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #1,$2B(A1)
    charge(8); if (Z()) goto loc_0186A0;                         // BEQ.S loc_0186A0
    move_w(0x2C, D0);                               charge(8);   // MOVE.W #$2C,D0
loc_0186A0:
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(16);  // TST.B ($FFFE19).l
    charge(8); if (Z()) goto loc_0186AC;                         // BEQ.S loc_0186AC
    move_w(0x2C, D0);                               charge(8);   // MOVE.W #$2C,D0
loc_0186AC:
    tst_b(read8(BOSS_ACTIVE));                      charge(12);  // TST.B ($F7AA).w
    charge(8); if (Z()) goto loc_0186B6;                         // BEQ.S loc_0186B6
    move_w(0x18, D0);                               charge(8);   // MOVE.W #$18,D0
loc_0186B6:
    JSR(0x0186BC, func_001358, 20);                              // JSR ($001358).l
loc_0186BC:
    move_b_m(30, A1 + OBJ_AIR_LEFT);                charge(16);  // MOVE.B #30,$2C(A1)
    RTS();                                                       // RTS
}
uint32_t func_018466(uint32_t) { return air_countdown(0x018466); }
uint32_t func_0184E8(uint32_t) { return air_countdown(0x0184E8); }
uint32_t func_0184FC(uint32_t) { return air_countdown(0x0184FC); }
uint32_t func_01850A(uint32_t) { return air_countdown(0x01850A); }
uint32_t func_01857A(uint32_t) { return air_countdown(0x01857A); }
uint32_t func_01857C(uint32_t) { return air_countdown(0x01857C); }
uint32_t func_018590(uint32_t) { return air_countdown(0x018590); }
uint32_t func_018592(uint32_t) { return air_countdown(0x018592); }
uint32_t func_018594(uint32_t) { return air_countdown(0x018594); }
uint32_t func_0185A4(uint32_t) { return air_countdown(0x0185A4); }
uint32_t func_0185D8(uint32_t) { return air_countdown(0x0185D8); }
uint32_t func_01862A(uint32_t) { return air_countdown(0x01862A); }
uint32_t func_01865E(uint32_t) { return air_countdown(0x01865E); }
uint32_t func_018676(uint32_t) { return air_countdown(0x018676); }
uint32_t func_018680(uint32_t) { return air_countdown(0x018680); }
uint32_t func_018682(uint32_t) { return air_countdown(0x018682); }
uint32_t func_0186A0(uint32_t) { return air_countdown(0x0186A0); }
uint32_t func_0186AC(uint32_t) { return air_countdown(0x0186AC); }
uint32_t func_0186B6(uint32_t) { return air_countdown(0x0186B6); }
uint32_t func_0186BC(uint32_t) { return air_countdown(0x0186BC); }
