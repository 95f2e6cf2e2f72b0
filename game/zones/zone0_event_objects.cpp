// Zone 0 act 1 event objects, neither drawn: the fill counter that drives the foreground
// fill (event_trigger_a), and the invisible platform that catches the players where they
// arrive at the end of the act, until the switch to act 2.
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t PLAYER_1_Y = PLAYER_1 + OBJ_Y;

// Fill counter: counts event_trigger_a up every frame while the counter is at most
// (0x480 - player 1's y) / 8 + 3, else on the frames whose timer is odd; deletes itself
// once its timer has started and the fill has set the counter back to 0. The timer step
// is 0x04FA1E; 0x04FA3C is the increment and 0x04FA40 the return.
static uint32_t fill_counter(uint32_t entry) {
    switch (entry) {
    case 0x04FA1E: goto loc_04FA1E;
    case 0x04FA3C: goto loc_04FA3C;
    case 0x04FA40: goto loc_04FA40;
    }
loc_04FA0C:
    tst_w(read16(A0 + OBJ_TIMER));                  charge(12);  // TST.W $2E(A0)
    charge(8); if (Z()) goto loc_04FA1E;                         // BEQ.S loc_04FA1E
    tst_w(read16(EVENT_TRIGGER_A));                 charge(12);  // TST.W ($EEC4).w
    charge(10); if (!Z()) goto loc_04FA1E;                       // BNE.S loc_04FA1E
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_04FA1E:
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    move_w(0x480, D0);                              charge(8);   // MOVE.W #$480,D0
    sub_w(read16(PLAYER_1_Y), D0);                  charge(12);  // SUB.W ($B014).w,D0
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    add_w(3, D0);                                   charge(4);   // ADDQ.W #3,D0
    cmp_w(read16(EVENT_TRIGGER_A), D0);             charge(12);  // CMP.W ($EEC4).w,D0
    charge(10); if (!C()) goto loc_04FA3C;                       // BCC.S loc_04FA3C
    btst_m(0, A0 + OBJ_TIMER + 1);                  charge(16);  // BTST #0,$2F(A0)
    charge(8); if (Z()) goto loc_04FA40;                         // BEQ.S loc_04FA40
loc_04FA3C:
    add_w_m(1, EVENT_TRIGGER_A);                    charge(16);  // ADDQ.W #1,($EEC4).w
loc_04FA40:
    RTS();                                                       // RTS
}
uint32_t func_04FA0C(uint32_t) { return fill_counter(0x04FA0C); }
uint32_t func_04FA1E(uint32_t) { return fill_counter(0x04FA1E); }
uint32_t func_04FA3C(uint32_t) { return fill_counter(0x04FA3C); }
uint32_t func_04FA40(uint32_t) { return fill_counter(0x04FA40); }

// Arrival platform: a top-only platform 0x140 wide with its top 16 pixels above y. Once
// the act byte has changed it moves out of reach and turns into the delete routine, so
// the slot is freed in the next frame; the platform step (0x04FE4A) still runs this frame.
static uint32_t arrival_platform(uint32_t entry) {
    switch (entry) {
    case 0x04FE4A: goto loc_04FE4A;
    }
loc_04FE38:
    tst_b(read8(ZONE_ACT_ACT));                     charge(12);  // TST.B ($FE11).w
    charge(8); if (Z()) goto loc_04FE4A;                         // BEQ.S loc_04FE4A
    move_w_m(0x7FFF, A0 + OBJ_X);                   charge(16);  // MOVE.W #$7FFF,$10(A0)
    move_l_m(0x01ABB6, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$01ABB6,(A0)
loc_04FE4A:
    move_b_m(0x10, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$10,6(A0)
    bset_m(7, A0 + OBJ_STATUS);                     charge(20);  // BSET #7,$2A(A0)
    move_w(0xA0, D1);                               charge(8);   // MOVE.W #$A0,D1
    moveq(0x10, D2);                                charge(4);   // MOVEQ #16,D2
    moveq(0x10, D3);                                charge(4);   // MOVEQ #16,D3
    move_w(read16(A0 + OBJ_X), D4);                 charge(12);  // MOVE.W $10(A0),D4
    charge(12); JMP(0x01E2A6);                                   // JMP ($01E2A6).l
}
uint32_t func_04FE38(uint32_t) { return arrival_platform(0x04FE38); }
uint32_t func_04FE4A(uint32_t) { return arrival_platform(0x04FE4A); }
