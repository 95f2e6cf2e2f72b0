// Starting the game from a save slot: a start button on a selected used slot continues its
// saved game (zone, player mode, items and progress bits from the record, the lives rule,
// the record written back), a start button on a selected empty slot begins a new game
// whose progress goes to that slot. Either way the game mode becomes the level mode and
// the screen ends after this frame.
//
// A slot record comes from save RAM, which is outside input: a record that names a player
// mode above 3, a zone index past the 14 entries of the zone table, or lives or continues
// above 109 would start a game in a zone that does not exist. Such a start is refused: the
// frame goes on as if no start button had been pressed, nothing is written back, and the
// first refusal is logged.
#include <cstdio>

#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/save/ram.h"
#include "game/screens/save_slots/ram.h"
#include "game/scroll/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t SLOT_ZONE_ACT_TABLE = 0x00DA6E;   // 14 zone_act words by zone index
static constexpr uint32_t SLOT_ZONE_TABLE_ENTRIES = 14;

uint32_t g_slot_start_refusals;

static bool slot_start_sane(uint32_t player_mode, uint32_t zone, uint32_t lives, uint32_t continues) {
    bool zone_ok = (zone & 0x0F) < SLOT_ZONE_TABLE_ENTRIES;
    if (player_mode <= 3 && zone_ok && lives <= 109 && continues <= 109) return true;
    if (g_slot_start_refusals++ == 0)
        fprintf(stderr,
                "[SRAM] save slot start refused: player mode %u, zone index %u, lives %u, continues %u "
                "(a damaged save record)\n",
                player_mode, zone & 0xFF, lives, continues);
    return false;
}

// After the start-button test of a used slot (Z clear: a button): a record that cannot be
// played turns the press into none (Z set).
static void refuse_bad_continue(void) {
    if (Z()) return;
    uint32_t object = A0, record = A1;
    uint32_t zone = m68k_read8(object + SLOT_COMPLETION) == 0 ? m68k_read8(record + SLOT_PROGRESS)
                                                                : m68k_read8(object + SLOT_ZONE_CURSOR + 1);
    if (!slot_start_sane(m68k_read8(record + SLOT_MODE_ENTRY) >> 4, zone, m68k_read8(record + SLOT_LIVES),
                         m68k_read8(record + SLOT_CONTINUES)))
        ccr_set(SR_Z, SR_Z);
}

// The same for a new game in an empty slot: only the chosen player mode matters there.
static void refuse_bad_new_game(void) {
    if (Z()) return;
    if (!slot_start_sane(m68k_read16(A0 + SLOT_PLAYER_MODE), 0, 3, 0)) ccr_set(SR_Z, SR_Z);
}

// Start check of a selected used slot (A0 = its object, A1 = its record): both markers
// shown; in erase mode or without a start button the frame ends as an idle frame. With a
// chosen zone (a completed slot) the zone must lie below the slot's progress, and the game
// then starts with no progress bits; otherwise the slot's own zone and bits are taken.
static uint32_t slot_continue(uint32_t entry) {
    switch (entry) {
    case 0x00D57A: goto loc_00D57A;
    case 0x00D5CE: goto loc_00D5CE;
    case 0x00D5DE: goto loc_00D5DE;
    }
loc_00D540:
    move_w_m(2, A0 + OBJ_SUB_SPRITE_COUNT);         charge(16);  // MOVE.W #2,$16(A0)
    tst_w(read16(EVENT_SCRATCH_O));                 charge(12);  // TST.W ($EEE4).w
    charge(10); if (!Z()) JMP(0x00D44A);                         // BNE.W $00D44A
    move_b(read8(JOY_PRESS), D0);                   charge(12);  // MOVE.B ($F605).w,D0
    and_b(0xE0, D0);                                charge(8);   // ANDI.B #$E0,D0
    refuse_bad_continue();
    charge(12); if (Z()) JMP(0x00D44A);                          // BEQ.W $00D44A
    move_w_m(read16(A1 + SLOT_BITS), PROGRESS_BITS_LOW); charge(20); // MOVE.W 4(A1),($FF94).w
    move_b(read8(A1 + SLOT_PROGRESS), D0);          charge(12);  // MOVE.B 3(A1),D0
    tst_b(read8(A0 + SLOT_COMPLETION));             charge(12);  // TST.B $3B(A0)
    charge(8); if (Z()) goto loc_00D57A;                         // BEQ.S loc_00D57A
    move_w(read16(A0 + SLOT_ZONE_CURSOR), D0);      charge(12);  // MOVE.W $36(A0),D0
    cmp_b(read8(A0 + SLOT_PROGRESS_COPY), D0);      charge(12);  // CMP.B $3A(A0),D0
    charge(10); if (!C()) JMP(0x00D44A);                         // BCC.W $00D44A
    clr_l_m(PROGRESS_BITS);                         charge(24);  // CLR.L ($FF92).w
    // The continue: zone and act from the zone index in D0, player mode and grid-map entry
    // from the record, the items unpacked, the slot made current, fresh counters.
loc_00D57A:
    BSR(0x00D57E, func_00DA4E, 18);                              // BSR.W $00DA4E
    move_w_m(D0, ZONE_ACT);                         charge(12);  // MOVE.W D0,($FE10).w
    move_w_m(D0, APPARENT_ZONE_ACT);                charge(12);  // MOVE.W D0,($EE4E).w
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A1 + SLOT_MODE_ENTRY), D0);        charge(12);  // MOVE.B 2(A1),D0
    lsr_b(4, D0);                                   charge(14);  // LSR.B #4,D0
    move_w_m(D0, REQUESTED_PLAYER_MODE);            charge(12);  // MOVE.W D0,($FF0A).w
    move_b(read8(A1 + SLOT_MODE_ENTRY), D0);        charge(12);  // MOVE.B 2(A1),D0
    and_b(0x0F, D0);                                charge(8);   // ANDI.B #$0F,D0
    move_b_m(D0, MODE34_ENTRY);                     charge(12);  // MOVE.B D0,($FE16).w
    move_w(read16(A1 + SLOT_ITEMS), D0);            charge(12);  // MOVE.W 6(A1),D0
    movea_w(ITEM_STATES, A2);                       charge(8);   // LEA ($FFB2).w,A2
    JSR(0x00D5AA, func_00DA1E, 18);                              // BSR.W $00DA1E
    move_b_m(D1, PROGRESS_COUNT);                   charge(12);  // MOVE.B D1,($FFB0).w
    move_b_m(D2, PROGRESS_FULL_COUNT);              charge(12);  // MOVE.B D2,($FFB1).w
    move_l_m(A1, SAVE_SLOT_PTR);                    charge(16);  // MOVE.L A1,($E660).w
    JSR(0x00D5BA, func_00C10C, 18);                              // BSR.W $00C10C
    // Lives rule: no lives, or one or two with no continue, gives three lives for a continue
    // (or for nothing when none is left).
    tst_b(read8(A1 + SLOT_LIVES));                  charge(12);  // TST.B 8(A1)
    charge(8); if (Z()) goto loc_00D5CE;                         // BEQ.S loc_00D5CE
    cmp_b(3, read8(A1 + SLOT_LIVES));               charge(16);  // CMPI.B #3,8(A1)
    charge(10); if (!C()) goto loc_00D5DE;                       // BCC.S loc_00D5DE
    tst_b(read8(A1 + SLOT_CONTINUES));              charge(12);  // TST.B 9(A1)
    charge(10); if (!Z()) goto loc_00D5DE;                       // BNE.S loc_00D5DE
loc_00D5CE:
    move_b_m(3, A1 + SLOT_LIVES);                   charge(16);  // MOVE.B #3,8(A1)
    sub_b_m(1, A1 + SLOT_CONTINUES);                charge(16);  // SUBQ.B #1,9(A1)
    charge(10); if (!C()) goto loc_00D5DE;                       // BCC.S loc_00D5DE
    clr_b_m(A1 + SLOT_CONTINUES);                   charge(16);  // CLR.B 9(A1)
loc_00D5DE:
    move_b_m(read8(A1 + SLOT_LIVES), LIVES);        charge(20);  // MOVE.B 8(A1),($FE12).w
    move_b_m(read8(A1 + SLOT_CONTINUES), CONTINUES); charge(20); // MOVE.B 9(A1),($FE18).w
    scc_m(true, SAVE_KEEP_SR);                      charge(16);  // ST ($EF56).w
    JSR(0x00D5F2, func_00C3E4, 18);                              // BSR.W $00C3E4
    move_b_m(0x0C, GAME_MODE);                      charge(16);  // MOVE.B #$0C,($F600).w
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_00D540(uint32_t) { return slot_continue(0x00D540); }
uint32_t func_00D57A(uint32_t) { return slot_continue(0x00D57A); }
uint32_t func_00D5CE(uint32_t) { return slot_continue(0x00D5CE); }
uint32_t func_00D5DE(uint32_t) { return slot_continue(0x00D5DE); }

// A selected empty slot (A0 = its object, A1 = its record): the new-slot marker; while the
// strip scrolls or erase mode is on the frame is idle; a start button begins a new game in
// this slot (the record becomes a used slot at zone 0 with 3 lives and no continue, written
// back at once); without one the player-mode choice runs.
uint32_t func_00D5FE(uint32_t) {
    move_b_m(0x0F, A0 + SUB1_FRAME);                charge(16);  // MOVE.B #$0F,$1D(A0)
    clr_b_m(A0 + SUB2_FRAME);                       charge(16);  // CLR.B $23(A0)
    move_w(read16(SELECTOR_STEP), D0);              charge(12);  // MOVE.W ($B078).w,D0
    or_w(read16(EVENT_SCRATCH_O), D0);              charge(12);  // OR.W ($EEE4).w,D0
    charge(10); if (!Z()) JMP(0x00D44A);                         // BNE.W $00D44A
    move_b(read8(JOY_PRESS), D0);                   charge(12);  // MOVE.B ($F605).w,D0
    and_b(0xE0, D0);                                charge(8);   // ANDI.B #$E0,D0
    refuse_bad_new_game();
    charge(8); if (Z()) JMP(0x00D67A);                           // BEQ.S $00D67A
    move_b_m(0x0C, GAME_MODE);                      charge(16);  // MOVE.B #$0C,($F600).w
    clr_l_m(A1);                                    charge(20);  // CLR.L (A1)
    clr_l_m(A1 + SLOT_BITS);                        charge(24);  // CLR.L 4(A1)
    move_w_m(0x0300, A1 + SLOT_LIVES);              charge(16);  // MOVE.W #$0300,8(A1)
    move_w_m(read16(A0 + SLOT_PLAYER_MODE), REQUESTED_PLAYER_MODE); charge(20); // MOVE.W $34(A0),($FF0A).w
    move_b(read8(A0 + SLOT_PLAYER_MODE + 1), D0);   charge(12);  // MOVE.B $35(A0),D0
    lsl_b(4, D0);                                   charge(14);  // LSL.B #4,D0
    move_b_m(D0, A1 + SLOT_MODE_ENTRY);             charge(12);  // MOVE.B D0,2(A1)
    clr_w_m(ZONE_ACT);                              charge(16);  // CLR.W ($FE10).w
    clr_w_m(APPARENT_ZONE_ACT);                     charge(16);  // CLR.W ($EE4E).w
    clr_w_m(MODE34_ENTRY);                          charge(16);  // CLR.W ($FE16).w
    clr_w_m(PROGRESS_COUNT);                        charge(16);  // CLR.W ($FFB0).w
    clr_l_m(ITEM_STATES);                           charge(24);  // CLR.L ($FFB2).w
    clr_w_m(ITEM_STATES + 4);                       charge(16);  // CLR.W ($FFB6).w
    clr_b_m(ITEM_STATES + 6);                       charge(16);  // CLR.B ($FFB8).w
    clr_l_m(PROGRESS_BITS);                         charge(24);  // CLR.L ($FF92).w
    clr_b_m(ITEM_HIGH_FLAG);                        charge(16);  // CLR.B ($FFBA).w
    move_l_m(A1, SAVE_SLOT_PTR);                    charge(16);  // MOVE.L A1,($E660).w
    JSR(0x00D66C, func_00C10C, 18);                              // BSR.W $00C10C
    scc_m(true, SAVE_KEEP_SR);                      charge(16);  // ST ($EF56).w
    JSR(0x00D674, func_00C3E4, 18);                              // BSR.W $00C3E4
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// Zone index in D0 to zone_act for the slot object at A0: player mode 3 has its own zone
// 11 (zone 10, act 1); otherwise the slot zone table gives it (index AND 15).
static uint32_t slot_zone_act(uint32_t entry) {
    switch (entry) {
    case 0x00DA62: goto loc_00DA62;
    case 0x00DA6C: goto loc_00DA6C;
    }
loc_00DA4E:
    cmp_w(3, read16(A0 + SLOT_PLAYER_MODE));        charge(16);  // CMPI.W #3,$34(A0)
    charge(10); if (!Z()) goto loc_00DA62;                       // BNE.S loc_00DA62
    cmp_b(11, D0);                                  charge(8);   // CMPI.B #11,D0
    charge(10); if (!Z()) goto loc_00DA62;                       // BNE.S loc_00DA62
    move_w(0x0A01, D0);                             charge(8);   // MOVE.W #$0A01,D0
    charge(10); goto loc_00DA6C;                                 // BRA.S loc_00DA6C
loc_00DA62:
    and_w(0x0F, D0);                                charge(8);   // ANDI.W #$0F,D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_w(read16(SLOT_ZONE_ACT_TABLE + sext_w(D0)), D0); charge(14); // MOVE.W $00DA6E(PC,D0.W),D0
loc_00DA6C:
    RTS();                                                       // RTS
}
uint32_t func_00DA4E(uint32_t) { return slot_zone_act(0x00DA4E); }
uint32_t func_00DA62(uint32_t) { return slot_zone_act(0x00DA62); }
uint32_t func_00DA6C(uint32_t) { return slot_zone_act(0x00DA6C); }
