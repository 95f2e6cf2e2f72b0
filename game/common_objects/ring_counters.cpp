// Ring counters: one ring for player 1 or for the second player. Each keeps the capped
// level total, the ring count and its HUD redraw flag, gives the extra lives at 100 and
// 200 rings (once each, by the award bits) and ends in the sound routine, whose RTS returns
// to the caller: the ring sound 0x33, or the extra-life command 0x2A in its place. Outside
// split screen the second player's ring also counts for player 1.
#include "game/common_objects/ram.h"
#include "runtime/translated.h"

static uint32_t ring_counters(uint32_t entry) {
    switch (entry) {
    case 0x01A596: goto loc_01A596;
    case 0x01A5A2: goto loc_01A5A2;
    case 0x01A5D8: goto loc_01A5D8;
    case 0x01A5E8: goto loc_01A5E8;
    case 0x01A5F0: goto loc_01A5F0;
    case 0x01A5FC: goto loc_01A5FC;
    case 0x01A608: goto loc_01A608;
    case 0x01A638: goto loc_01A638;
    case 0x01A644: goto loc_01A644;
    }
loc_01A596:
    cmp_w(999, read16(RINGS_COLLECTED_P1));         charge(16);  // CMPI.W #999,($FEC8).w
    charge(10); if (!C()) goto loc_01A5A2;                       // BCC.S loc_01A5A2
    add_w_m(1, RINGS_COLLECTED_P1);                 charge(16);  // ADDQ.W #1,($FEC8).w
loc_01A5A2:
    // Player 1's count; a full count only sounds the ring.
    move_w(0x0033, D0);                             charge(8);   // MOVE.W #$33,D0
    cmp_w(999, read16(RINGS));                      charge(16);  // CMPI.W #999,($FE20).w
    charge(10); if (!C()) goto loc_01A5E8;                       // BCC.S loc_01A5E8
    add_w_m(1, RINGS);                              charge(16);  // ADDQ.W #1,($FE20).w
    or_b_m(1, HUD_RINGS_UPDATE);                    charge(20);  // ORI.B #1,($FE1D).w
    cmp_w(100, read16(RINGS));                      charge(16);  // CMPI.W #100,($FE20).w
    charge(8); if (C()) goto loc_01A5E8;                         // BCS.S loc_01A5E8
    bset_m(1, RING_AWARD_FLAGS);                    charge(20);  // BSET #1,($FE1B).w
    charge(8); if (Z()) goto loc_01A5D8;                         // BEQ.S loc_01A5D8
    cmp_w(200, read16(RINGS));                      charge(16);  // CMPI.W #200,($FE20).w
    charge(8); if (C()) goto loc_01A5E8;                         // BCS.S loc_01A5E8
    bset_m(2, RING_AWARD_FLAGS);                    charge(20);  // BSET #2,($FE1B).w
    charge(10); if (!Z()) goto loc_01A5E8;                       // BNE.S loc_01A5E8
loc_01A5D8:
    // Extra life of player 1: the command replaces the ring sound.
    add_b_m(1, LIVES);                              charge(16);  // ADDQ.B #1,($FE12).w
    add_b_m(1, HUD_LIVES_UPDATE);                   charge(16);  // ADDQ.B #1,($FE1C).w
    moveq(0x2A, D0);                                charge(4);   // MOVEQ #$2A,D0
    charge(12); JMP(0x001358);                                   // JMP ($001358).l
loc_01A5E8:
    charge(12); JMP(0x001380);                                   // JMP ($001380).l
loc_01A5F0:
    cmp_w(999, read16(RINGS_COLLECTED_P2));         charge(16);  // CMPI.W #999,($FECA).w
    charge(10); if (!C()) goto loc_01A5FC;                       // BCC.S loc_01A5FC
    add_w_m(1, RINGS_COLLECTED_P2);                 charge(16);  // ADDQ.W #1,($FECA).w
loc_01A5FC:
    cmp_w(999, read16(P2_RINGS));                   charge(16);  // CMPI.W #999,($FED0).w
    charge(10); if (!C()) goto loc_01A608;                       // BCC.S loc_01A608
    add_w_m(1, P2_RINGS);                           charge(16);  // ADDQ.W #1,($FED0).w
loc_01A608:
    // Outside split screen the ring also counts for player 1, with player 1's lives.
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(8); if (Z()) goto loc_01A5A2;                         // BEQ.S loc_01A5A2
    or_b_m(1, P2_HUD_RINGS_UPDATE);                 charge(20);  // ORI.B #1,($FEBE).w
    move_w(0x0033, D0);                             charge(8);   // MOVE.W #$33,D0
    cmp_w(100, read16(P2_RINGS));                   charge(16);  // CMPI.W #100,($FED0).w
    charge(8); if (C()) goto loc_01A644;                         // BCS.S loc_01A644
    bset_m(1, P2_RING_AWARD_FLAGS);                 charge(20);  // BSET #1,($FEBF).w
    charge(8); if (Z()) goto loc_01A638;                         // BEQ.S loc_01A638
    cmp_w(200, read16(P2_RINGS));                   charge(16);  // CMPI.W #200,($FED0).w
    charge(8); if (C()) goto loc_01A644;                         // BCS.S loc_01A644
    bset_m(2, P2_RING_AWARD_FLAGS);                 charge(20);  // BSET #2,($FEBF).w
    charge(10); if (!Z()) goto loc_01A644;                       // BNE.S loc_01A644
loc_01A638:
    // Extra life of the second player; no HUD counter is raised.
    add_b_m(1, P2_LIVES);                           charge(16);  // ADDQ.B #1,($FEC6).w
    moveq(0x2A, D0);                                charge(4);   // MOVEQ #$2A,D0
    charge(12); JMP(0x001358);                                   // JMP ($001358).l
loc_01A644:
    charge(12); JMP(0x001380);                                   // JMP ($001380).l
}
uint32_t func_01A596(uint32_t) { return ring_counters(0x01A596); }
uint32_t func_01A5A2(uint32_t) { return ring_counters(0x01A5A2); }
uint32_t func_01A5D8(uint32_t) { return ring_counters(0x01A5D8); }
uint32_t func_01A5E8(uint32_t) { return ring_counters(0x01A5E8); }
uint32_t func_01A5F0(uint32_t) { return ring_counters(0x01A5F0); }
uint32_t func_01A5FC(uint32_t) { return ring_counters(0x01A5FC); }
uint32_t func_01A608(uint32_t) { return ring_counters(0x01A608); }
uint32_t func_01A638(uint32_t) { return ring_counters(0x01A638); }
uint32_t func_01A644(uint32_t) { return ring_counters(0x01A644); }
