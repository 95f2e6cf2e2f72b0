// Small framework services: the ring award with its extra lives at 100 and 200 rings,
// the word-list writer that sets several RAM words at once, a sound effect played only
// on every sixteenth frame, and the watcher object of a continuous screen shake.
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/scroll/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

namespace {
constexpr uint32_t FRAME_LOW_BYTE = INTERNAL_FRAME + 3;  // the low byte of the frame counter
constexpr uint32_t SHAKE_WATCHER_RUN = 0x086438;       // the watcher's per-frame code pointer
}  // namespace

// Word-list writes: each step takes a destination word from A1 (a RAM address by sign
// extension) and stores the next value word of A2 there. The entries run 7, 6, 5, 4, 3
// or 2 steps; A1 and A2 end past the entries used.
static uint32_t word_list(uint32_t entry) {
    switch (entry) {
    case 0x085A90: goto loc_085A90;
    case 0x085A94: goto loc_085A94;
    case 0x085A98: goto loc_085A98;
    case 0x085A9C: goto loc_085A9C;
    case 0x085AA0: goto loc_085AA0;
    case 0x085AA4: goto loc_085AA4;
    }
loc_085A90:
    movea_w(read16(pi_w(A1)), A3);                  charge(8);   // MOVEA.W (A1)+,A3
    move_w_m(read16(pi_w(A2)), pi_w(A3));           charge(12);  // MOVE.W (A2)+,(A3)+
loc_085A94:
    movea_w(read16(pi_w(A1)), A3);                  charge(8);   // MOVEA.W (A1)+,A3
    move_w_m(read16(pi_w(A2)), pi_w(A3));           charge(12);  // MOVE.W (A2)+,(A3)+
loc_085A98:
    movea_w(read16(pi_w(A1)), A3);                  charge(8);   // MOVEA.W (A1)+,A3
    move_w_m(read16(pi_w(A2)), pi_w(A3));           charge(12);  // MOVE.W (A2)+,(A3)+
loc_085A9C:
    movea_w(read16(pi_w(A1)), A3);                  charge(8);   // MOVEA.W (A1)+,A3
    move_w_m(read16(pi_w(A2)), pi_w(A3));           charge(12);  // MOVE.W (A2)+,(A3)+
loc_085AA0:
    movea_w(read16(pi_w(A1)), A3);                  charge(8);   // MOVEA.W (A1)+,A3
    move_w_m(read16(pi_w(A2)), pi_w(A3));           charge(12);  // MOVE.W (A2)+,(A3)+
loc_085AA4:
    movea_w(read16(pi_w(A1)), A3);                  charge(8);   // MOVEA.W (A1)+,A3
    move_w_m(read16(pi_w(A2)), pi_w(A3));           charge(12);  // MOVE.W (A2)+,(A3)+
    movea_w(read16(pi_w(A1)), A3);                  charge(8);   // MOVEA.W (A1)+,A3
    move_w_m(read16(pi_w(A2)), pi_w(A3));           charge(12);  // MOVE.W (A2)+,(A3)+
    RTS();                                                       // RTS
}
uint32_t func_085A90(uint32_t) { return word_list(0x085A90); }
uint32_t func_085A94(uint32_t) { return word_list(0x085A94); }
uint32_t func_085A98(uint32_t) { return word_list(0x085A98); }
uint32_t func_085A9C(uint32_t) { return word_list(0x085A9C); }
uint32_t func_085AA0(uint32_t) { return word_list(0x085AA0); }
uint32_t func_085AA4(uint32_t) { return word_list(0x085AA4); }

// Play sound effect D0 only when the frame counter's low four bits are 0 (every 16th
// frame, whatever the caller's own timing); D1 = those bits.
uint32_t func_085E52(uint32_t) {
    move_b(read8(FRAME_LOW_BYTE), D1);              charge(12);  // MOVE.B ($FE0F).w,D1
    and_b(0x0F, D1);                                charge(8);   // ANDI.B #$F,D1
    charge(10); if (!Z()) goto off_beat;                         // BNE.S off_beat
    charge(12); JMP(0x001380);                                   // JMP ($001380).l
off_beat:
    RTS();                                                       // RTS
}

// Award D0 rings to the lead player: the ring total and the count grow, each held at
// 999 (unsigned words); the ring counter is flagged for redraw. The first award that
// finds 100 or more rings with the 100-ring life not yet given gives it, a later one at
// 200 or more the 200-ring life; a life plays command $2A, any other award the ring
// sound $33, both through the music mailbox.
static uint32_t ring_award(uint32_t entry) {
    switch (entry) {
    case 0x0860F2: goto loc_0860F2;
    case 0x0860FE: goto loc_0860FE;
    case 0x08610E: goto loc_08610E;
    case 0x086116: goto loc_086116;
    case 0x086132: goto loc_086132;
    case 0x08613A: goto loc_08613A;
    }
loc_0860F2:
    movea_l(abs_w(RINGS), A2);                      charge(8);   // LEA ($FE20).w,A2
    movea_l(abs_w(HUD_RINGS_UPDATE), A3);           charge(8);   // LEA ($FE1D).w,A3
    movea_l(abs_w(RING_AWARD_FLAGS), A4);           charge(8);   // LEA ($FE1B).w,A4
loc_0860FE:
    movea_l(abs_w(RINGS_COLLECTED_P1), A5);         charge(8);   // LEA ($FEC8).w,A5
    move_w(999, D1);                                charge(8);   // MOVE.W #999,D1
    add_w_m(D0, A5);                                charge(12);  // ADD.W D0,(A5)
    cmp_w(read16(A5), D1);                          charge(8);   // CMP.W (A5),D1
    charge(10); if (!C()) goto loc_08610E;                       // BCC.S loc_08610E
    move_w_m(D1, A5);                               charge(8);   // MOVE.W D1,(A5)
loc_08610E:
    add_w_m(D0, A2);                                charge(12);  // ADD.W D0,(A2)
    cmp_w(read16(A2), D1);                          charge(8);   // CMP.W (A2),D1
    charge(10); if (!C()) goto loc_086116;                       // BCC.S loc_086116
    move_w_m(D1, A2);                               charge(8);   // MOVE.W D1,(A2)
loc_086116:
    bset_m(0, A3);                                  charge(16);  // BSET #0,(A3)
    cmp_w(100, read16(A2));                         charge(12);  // CMPI.W #100,(A2)
    charge(8); if (C()) goto loc_086132;                         // BCS.S loc_086132
    bset_m(1, A4);                                  charge(16);  // BSET #1,(A4)
    charge(8); if (Z()) goto loc_08613A;                         // BEQ.S loc_08613A
    cmp_w(200, read16(A2));                         charge(12);  // CMPI.W #200,(A2)
    charge(8); if (C()) goto loc_086132;                         // BCS.S loc_086132
    bset_m(2, A4);                                  charge(16);  // BSET #2,(A4)
    charge(8); if (Z()) goto loc_08613A;                         // BEQ.S loc_08613A
loc_086132:
    moveq(0x33, D0);                                charge(4);   // MOVEQ #$33,D0
    charge(12); JMP(0x001358);                                   // JMP ($001358).l
loc_08613A:
    add_w_m(1, EXTRA_LIVES_AWARDED);                charge(16);  // ADDQ.W #1,($FECC).w
    add_b_m(1, LIVES);                              charge(16);  // ADDQ.B #1,($FE12).w
    add_b_m(1, HUD_LIVES_UPDATE);                   charge(16);  // ADDQ.B #1,($FE1C).w
    moveq(0x2A, D0);                                charge(4);   // MOVEQ #$2A,D0
    charge(12); JMP(0x001358);                                   // JMP ($001358).l
}
uint32_t func_0860F2(uint32_t) { return ring_award(0x0860F2); }
uint32_t func_0860FE(uint32_t) { return ring_award(0x0860FE); }
uint32_t func_08610E(uint32_t) { return ring_award(0x08610E); }
uint32_t func_086116(uint32_t) { return ring_award(0x086116); }
uint32_t func_086132(uint32_t) { return ring_award(0x086132); }
uint32_t func_08613A(uint32_t) { return ring_award(0x08613A); }

// Screen-shake watcher (a code pointer): start a continuous shake, then each frame play
// sound $6F on every 16th frame until other code clears the shake word, and delete
// itself then.
static uint32_t shake_watcher(uint32_t entry) {
    switch (entry) {
    case 0x08642E: goto loc_08642E;
    case 0x086438: goto loc_086438;
    case 0x086452: goto loc_086452;
    }
loc_08642E:
    scc_m(true, SCREEN_SHAKE);                      charge(16);  // ST ($EECC).w
    move_l_m(SHAKE_WATCHER_RUN, A0 + OBJ_CODE);     charge(20);  // MOVE.L #$086438,(A0)
loc_086438:
    tst_w(read16(SCREEN_SHAKE));                    charge(12);  // TST.W ($EECC).w
    charge(8); if (Z()) goto loc_086452;                         // BEQ.S loc_086452
    move_b(read8(FRAME_LOW_BYTE), D0);              charge(12);  // MOVE.B ($FE0F).w,D0
    and_b(0x0F, D0);                                charge(8);   // ANDI.B #$F,D0
    charge(10); if (!Z()) goto off_beat;                         // BNE.S off_beat
    moveq(0x6F, D0);                                charge(4);   // MOVEQ #$6F,D0
    charge(12); JMP(0x001380);                                   // JMP ($001380).l
off_beat:
    RTS();                                                       // RTS
loc_086452:
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}
uint32_t func_08642E(uint32_t) { return shake_watcher(0x08642E); }
uint32_t func_086438(uint32_t) { return shake_watcher(0x086438); }
uint32_t func_086452(uint32_t) { return shake_watcher(0x086452); }
