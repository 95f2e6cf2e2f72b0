// End-of-act tally: stops the level timer, works out the time bonus (by total seconds,
// 10000 at exactly 9:59) and the ring bonus (rings x 10), shows them with its elements,
// waits 360 frames, counts both bonuses into the score 10 points per bonus per frame with
// a tick sound, records the progress in the save slot after second acts, waits 90 frames
// while the elements leave, and then ends the act, or after a first act switches to the
// act 2 state and turns its slot into an act-change title card.
//
// Its elements_alive counts the elements actually created (routine 0 clears it, routine 2
// adds one per element, as the title card does): a fixed 12 would never come back to 0
// when fewer slots were free, and the act would never end. The zone events' cue at the
// end of routine 2 is set in a tail behind routine 4's tick sound.
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/save/ram.h"
#include "game/scroll/ram.h"
#include "game/stage_flow/ram.h"
#include "runtime/translated.h"

constexpr uint32_t TALLY_ROUTINES = 0x02DADE;          // four word offsets from here
constexpr uint32_t TIME_BONUS_TABLE = 0x02DEAA;        // 8 words: by total seconds / 30, capped at 7
constexpr uint32_t TALLY_RECORDS = 0x02DEBA;           // 12 element records of 14 bytes
constexpr uint32_t TALLY_MAPPINGS = 0x02F26A;
constexpr uint32_t TALLY_TEXT_ART = 0x0D6A62;          // to VRAM 0xA400
constexpr uint32_t TALLY_ACT_2_ART = 0x0D6E46;         // to VRAM 0xAD00
constexpr uint32_t TALLY_ACT_1_ART = 0x0D6D84;
constexpr uint32_t NAME_ART_MODES_0_1 = 0x15B95C;      // to VRAM 0xAF00, or 0xB400 after a second act
constexpr uint32_t NAME_ART_MODE_3 = 0x0D67F0;
constexpr uint32_t NAME_ART_OTHER = 0x39AA18;
constexpr uint32_t NAME_ART_OTHER_CONSOLE = 0x39AB6A;  // the same with console_version bit 7 set
constexpr uint32_t TITLE_CARD_CODE = 0x02D690;

static uint32_t tally(uint32_t entry) {
    switch (entry) {
    case 0x02DAE6: goto loc_02DAE6;
    case 0x02DB1C: goto loc_02DB1C;
    case 0x02DB58: goto loc_02DB58;
    case 0x02DB66: goto loc_02DB66;
    case 0x02DB90: goto loc_02DB90;
    case 0x02DB9C: goto loc_02DB9C;
    case 0x02DBA8: goto loc_02DBA8;
    case 0x02DBCA: goto loc_02DBCA;
    case 0x02DBDE: goto loc_02DBDE;
    case 0x02DC34: goto loc_02DC34;
    case 0x02DC36: goto loc_02DC36;
    case 0x02DC5C: goto loc_02DC5C;
    case 0x02DC6E: goto loc_02DC6E;
    case 0x02DC7E: goto loc_02DC7E;
    case 0x02DC9E: goto loc_02DC9E;
    case 0x02DCA0: goto loc_02DCA0;
    case 0x02DCB6: goto loc_02DCB6;
    case 0x02DCC0: goto loc_02DCC0;
    case 0x02DCCA: goto loc_02DCCA;
    case 0x02DCD6: goto loc_02DCD6;
    case 0x02DCE2: goto loc_02DCE2;
    case 0x02DCF8: goto loc_02DCF8;
    case 0x02DD06: goto loc_02DD06;
    case 0x02DD38: goto loc_02DD38;
    }
loc_02DAD0:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(TALLY_ROUTINES + sext_w(D0)), D1);  charge(14);  // MOVE.W $02DADE(PC,D0.W),D1
    charge(14); JMP(TALLY_ROUTINES + sext_w(D1));                // JMP $02DADE(PC,D1.W)
loc_02DAE6:
    // Routine 0, all in one frame: driver command, the art, the bonuses.
    moveq(-0x1F, D0);                               charge(4);   // MOVEQ #-$1F,D0
    JSR(0x02DAEE, func_001358, 20);                              // JSR ($001358).l
    movea_l(TALLY_TEXT_ART, A1);                    charge(12);  // LEA ($0D6A62).l,A1
    move_w(0xA400, D2);                             charge(8);   // MOVE.W #$A400,D2
    JSR(0x02DAFE, func_001AD2, 20);                              // JSR ($001AD2).l
    movea_l(TALLY_ACT_2_ART, A1);                   charge(12);  // LEA ($0D6E46).l,A1
    moveq(-1, D0);                                  charge(4);   // MOVEQ #-1,D0
    cmp_w(0x1600, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1600,($FE10).w
    charge(8); if (Z()) goto loc_02DB1C;                         // BEQ.S loc_02DB1C
    tst_b(read8(APPARENT_ZONE_ACT + 1));            charge(12);  // TST.B ($EE4F).w
    charge(10); if (!Z()) goto loc_02DB1C;                       // BNE.S loc_02DB1C
    movea_l(TALLY_ACT_1_ART, A1);                   charge(12);  // LEA ($0D6D84).l,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_02DB1C:
    move_w_m(D0, A0 + OBJ_TALLY_ACT2);              charge(12);  // MOVE.W D0,$2C(A0)
    move_w(0xAD00, D2);                             charge(8);   // MOVE.W #$AD00,D2
    JSR(0x02DB2A, func_001AD2, 20);                              // JSR ($001AD2).l
    // The character name by player mode.
    movea_l(NAME_ART_MODES_0_1, A1);                charge(12);  // LEA ($15B95C).l,A1
    cmp_w(1, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #1,($FF08).w
    charge(8); if (cc_ls()) goto loc_02DB58;                     // BLS.S loc_02DB58
    movea_l(NAME_ART_MODE_3, A1);                   charge(12);  // LEA ($0D67F0).l,A1
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(8); if (Z()) goto loc_02DB58;                         // BEQ.S loc_02DB58
    movea_l(NAME_ART_OTHER, A1);                    charge(12);  // LEA ($39AA18).l,A1
    tst_b(read8(CONSOLE_VERSION));                  charge(12);  // TST.B ($FFD8).w
    charge(10); if (!N()) goto loc_02DB58;                       // BPL.S loc_02DB58
    movea_l(NAME_ART_OTHER_CONSOLE, A1);            charge(12);  // LEA ($39AB6A).l,A1
loc_02DB58:
    move_w(0xAF00, D2);                             charge(8);   // MOVE.W #$AF00,D2
    tst_w(read16(A0 + OBJ_TALLY_ACT2));             charge(12);  // TST.W $2C(A0)
    charge(8); if (Z()) goto loc_02DB66;                         // BEQ.S loc_02DB66
    move_w(0xB400, D2);                             charge(8);   // MOVE.W #$B400,D2
loc_02DB66:
    JSR(0x02DB6C, func_001AD2, 20);                              // JSR ($001AD2).l
    clr_b_m(HUD_TIMER_RUNNING);                     charge(16);  // CLR.B ($FE1E).w
    // Total seconds; exactly 9:59 earns 10000.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(LEVEL_TIME + 1), D0);              charge(12);  // MOVE.B ($FE23).w,D0
    mulu(60, D0);                                   charge(50);  // MULU.W #60,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(LEVEL_TIME + 2), D1);              charge(12);  // MOVE.B ($FE24).w,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    cmp_w(599, D0);                                 charge(8);   // CMPI.W #599,D0
    charge(10); if (!Z()) goto loc_02DB90;                       // BNE.S loc_02DB90
    move_w_m(10000, TIME_BONUS);                    charge(16);  // MOVE.W #10000,($F7D2).w
    charge(10); goto loc_02DBA8;                                 // BRA.S loc_02DBA8
loc_02DB90:
    divu(30, D0);                                   charge(140); // DIVU.W #30,D0
    cmp_w(7, D0);                                   charge(8);   // CMPI.W #7,D0
    charge(8); if (C()) goto loc_02DB9C;                         // BCS.S loc_02DB9C
    moveq(7, D0);                                   charge(4);   // MOVEQ #7,D0
loc_02DB9C:
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    movea_l(TIME_BONUS_TABLE, A1);                  charge(8);   // LEA $02DEAA(PC),A1
    move_w_m(read16(A1 + sext_w(D0)), TIME_BONUS);  charge(22);  // MOVE.W 0(A1,D0.W),($F7D2).w
loc_02DBA8:
    move_w(read16(RINGS), D0);                      charge(12);  // MOVE.W ($FE20).w,D0
    mulu(10, D0);                                   charge(46);  // MULU.W #10,D0
    move_w_m(D0, RING_BONUS);                       charge(12);  // MOVE.W D0,($F7D4).w
    clr_w_m(TALLY_TOTAL);                           charge(16);  // CLR.W ($FF8E).w
    move_w_m(0x0168, A0 + OBJ_TIMER);               charge(16);  // MOVE.W #$168,$2E(A0)
    move_w_m(0, A0 + OBJ_CARD_ELEMENTS_ALIVE);      charge(16);  // MOVE.W #0,$30(A0)
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    RTS();                                                       // RTS
loc_02DBCA:
    // Routine 2: once the art is sent and a slot after the tally is free, the elements,
    // each counted.
    tst_b(read8(MODULE_ART_STATE));                 charge(12);  // TST.B ($FF60).w
    charge(10); if (!Z()) goto loc_02DC34;                       // BNE.S loc_02DC34
    JSR(0x02DBD6, func_01BAFA, 20);                              // JSR ($01BAFA).l
    charge(10); if (!Z()) goto loc_02DC34;                       // BNE.S loc_02DC34
    movea_l(TALLY_RECORDS, A2);                     charge(8);   // LEA $02DEBA(PC),A2
    moveq(11, D1);                                  charge(4);   // MOVEQ #11,D1
loc_02DBDE:
    add_w_m(1, A0 + OBJ_CARD_ELEMENTS_ALIVE);       charge(16);  // ADDQ.W #1,$30(A0)
    move_l_m(read32(pi_l(A2)), A1);                 charge(20);  // MOVE.L (A2)+,(A1)
    move_w_m(read16(pi_w(A2)), A1 + OBJ_ELEMENT_TARGET);  charge(16);  // MOVE.W (A2)+,$46(A1)
    move_w_m(read16(pi_w(A2)), A1 + OBJ_X);         charge(16);  // MOVE.W (A2)+,$10(A1)
    scc_m(cc_pl(), A1 + OBJ_ELEMENT_EXIT_RIGHT);    charge(16);  // SPL 5(A1)
    move_w_m(read16(pi_w(A2)), A1 + OBJ_Y);         charge(16);  // MOVE.W (A2)+,$14(A1)
    move_b_m(read8(pi_b(A2)), A1 + OBJ_MAPPING_FRAME);  charge(16);  // MOVE.B (A2)+,$22(A1)
    move_b_m(read8(pi_b(A2)), A1 + OBJ_WIDTH_PIXELS);  charge(16);  // MOVE.B (A2)+,7(A1)
    move_w(read16(pi_w(A2)), D2);                   charge(8);   // MOVE.W (A2)+,D2
    move_b_m(D2, A1 + OBJ_ELEMENT_EXIT_DELAY);      charge(12);  // MOVE.B D2,$28(A1)
    move_b_m(0x40, A1 + OBJ_RENDER_FLAGS);          charge(16);  // MOVE.B #$40,4(A1)
    move_l_m(TALLY_MAPPINGS, A1 + OBJ_MAPPINGS);    charge(24);  // MOVE.L #$02F26A,$C(A1)
    move_w_m(A0, A1 + OBJ_ELEMENT_OWNER);           charge(12);  // MOVE.W A0,$48(A1)
    JSR(0x02DC1A, func_01BAE2, 20);                              // JSR ($01BAE2).l
    charge(10); if (!cc_ne() && dbra(D1)) goto loc_02DBDE;       // DBNE D1,loc_02DBDE
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    // After a first act outside zones 0 and 5, the zone events are cued.
    tst_b(read8(APPARENT_ZONE_ACT + 1));            charge(12);  // TST.B ($EE4F).w
    charge(10); if (!Z()) goto loc_02DC34;                       // BNE.S loc_02DC34
    move_b(read8(APPARENT_ZONE_ACT), D0);           charge(12);  // MOVE.B ($EE4E).w,D0
    charge(8); if (Z()) goto loc_02DC34;                         // BEQ.S loc_02DC34
    sub_b(5, D0);                                   charge(4);   // SUBQ.B #5,D0
    charge(8); if (Z()) goto loc_02DC34;                         // BEQ.S loc_02DC34
    charge(10); goto cue_zone_events;                            // BRA.S cue_zone_events
loc_02DC34:
    RTS();                                                       // RTS
loc_02DC36:
    // Routine 4: the first wait (the players' +$2C bytes and music 0x29 at 289 left) ...
    tst_w(read16(A0 + OBJ_TIMER));                  charge(12);  // TST.W $2E(A0)
    charge(8); if (Z()) goto loc_02DC5C;                         // BEQ.S loc_02DC5C
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    cmp_w(0x0121, read16(A0 + OBJ_TIMER));          charge(16);  // CMPI.W #$121,$2E(A0)
    charge(10); if (!Z()) goto loc_02DC9E;                       // BNE.S loc_02DC9E
    move_b_m(0x1E, PLAYER_1 + OBJ_SUBTYPE);         charge(16);  // MOVE.B #$1E,($B02C).w
    move_b_m(0x1E, PLAYER_2 + OBJ_SUBTYPE);         charge(16);  // MOVE.B #$1E,($B076).w
    moveq(0x29, D0);                                charge(4);   // MOVEQ #$29,D0
    charge(12); JMP(0x001358);                                   // JMP ($001358).l
loc_02DC5C:
    // ... then the count-down, 10 points per bonus per frame.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    tst_w(read16(TIME_BONUS));                      charge(12);  // TST.W ($F7D2).w
    charge(8); if (Z()) goto loc_02DC6E;                         // BEQ.S loc_02DC6E
    add_w(10, D0);                                  charge(8);   // ADDI.W #10,D0
    sub_w_m(10, TIME_BONUS);                        charge(20);  // SUBI.W #10,($F7D2).w
loc_02DC6E:
    tst_w(read16(RING_BONUS));                      charge(12);  // TST.W ($F7D4).w
    charge(8); if (Z()) goto loc_02DC7E;                         // BEQ.S loc_02DC7E
    add_w(10, D0);                                  charge(8);   // ADDI.W #10,D0
    sub_w_m(10, RING_BONUS);                        charge(20);  // SUBI.W #10,($F7D4).w
loc_02DC7E:
    add_w_m(D0, TALLY_TOTAL);                       charge(16);  // ADD.W D0,($FF8E).w
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (Z()) goto loc_02DCA0;                         // BEQ.S loc_02DCA0
    JSR(0x02DC8C, func_00DCCA, 20);                              // JSR ($00DCCA).l
    moveq(3, D0);                                   charge(4);   // MOVEQ #3,D0
    and_w(read16(LEVEL_FRAME_WORD), D0);            charge(12);  // AND.W ($FE04).w,D0
    charge(10); if (!Z()) goto loc_02DC9E;                       // BNE.S loc_02DC9E
    moveq(0x5B, D0);                                charge(4);   // MOVEQ #$5B,D0
    charge(10); JMP(0x001380);                                   // JMP ($1380).w
cue_zone_events:
    // Tail of routine 2: the zone events' cue after a first act.
    scc_m(true, EVENT_TRIGGER_B);                   charge(16);  // ST ($EEC6).w
loc_02DC9E:
    RTS();                                                       // RTS
loc_02DCA0:
    // Both bonuses counted: sound, the progress after a second act (or at 0x0A00).
    moveq(-0x50, D0);                               charge(4);   // MOVEQ #-$50,D0
    JSR(0x02DCA8, func_001380, 20);                              // JSR ($001380).l
    cmp_w(0x0A00, read16(ZONE_ACT));                charge(16);  // CMPI.W #$A00,($FE10).w
    charge(8); if (Z()) goto loc_02DCB6;                         // BEQ.S loc_02DCB6
    tst_w(read16(A0 + OBJ_TALLY_ACT2));             charge(12);  // TST.W $2C(A0)
    charge(8); if (Z()) goto loc_02DCC0;                         // BEQ.S loc_02DCC0
loc_02DCB6:
    scc_m(true, SAVE_KEEP_SR);                      charge(16);  // ST ($EF56).w
    JSR(0x02DCC0, func_00C434, 20);                              // JSR ($00C434).l
loc_02DCC0:
    move_w_m(90, A0 + OBJ_TIMER);                   charge(16);  // MOVE.W #90,$2E(A0)
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
loc_02DCCA:
    // Routine 6: the second wait, then the exit clock until every element is gone.
    tst_w(read16(A0 + OBJ_TIMER));                  charge(12);  // TST.W $2E(A0)
    charge(8); if (Z()) goto loc_02DCD6;                         // BEQ.S loc_02DCD6
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    RTS();                                                       // RTS
loc_02DCD6:
    tst_w(read16(A0 + OBJ_CARD_ELEMENTS_ALIVE));    charge(12);  // TST.W $30(A0)
    charge(8); if (Z()) goto loc_02DCE2;                         // BEQ.S loc_02DCE2
    add_w_m(1, A0 + OBJ_CARD_EXIT_CLOCK);           charge(16);  // ADDQ.W #1,$32(A0)
    RTS();                                                       // RTS
loc_02DCE2:
    // Zones 0x0A and 0x16 and second acts end the act; first acts go on to act 2.
    cmp_b(0x0A, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$A,($FE10).w
    charge(8); if (Z()) goto loc_02DCF8;                         // BEQ.S loc_02DCF8
    cmp_b(0x16, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$16,($FE10).w
    charge(8); if (Z()) goto loc_02DCF8;                         // BEQ.S loc_02DCF8
    tst_b(read8(APPARENT_ZONE_ACT + 1));            charge(12);  // TST.B ($EE4F).w
    charge(8); if (Z()) goto loc_02DD06;                         // BEQ.S loc_02DD06
loc_02DCF8:
    clr_b_m(BOSS_DEFEATED_FLAG);                    charge(16);  // CLR.B ($FAA8).w
    scc_m(true, END_OF_ACT_FLAG);                   charge(16);  // ST ($FAAA).w
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_02DD06:
    move_b_m(1, APPARENT_ZONE_ACT + 1);             charge(16);  // MOVE.B #1,($EE4F).w
    clr_b_m(CHECKPOINT_STATE);                      charge(16);  // CLR.B ($FE2A).w
    clr_b_m(SPECIAL_RETURN_FLAG);                   charge(16);  // CLR.B ($FE48).w
    clr_b_m(BOSS_DEFEATED_FLAG);                    charge(16);  // CLR.B ($FAA8).w
    cmp_b(8, read8(ZONE_ACT));                      charge(16);  // CMPI.B #8,($FE10).w
    charge(8); if (Z()) goto loc_02DD38;                         // BEQ.S loc_02DD38
    cmp_b(0x0B, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$B,($FE10).w
    charge(8); if (Z()) goto loc_02DD38;                         // BEQ.S loc_02DD38
    move_l_m(TITLE_CARD_CODE, A0 + OBJ_CODE);       charge(20);  // MOVE.L #$02D690,(A0)
    clr_b_m(A0 + OBJ_ROUTINE);                      charge(16);  // CLR.B 5(A0)
    scc_m(true, A0 + OBJ_CARD_ACT_CHANGE);          charge(16);  // ST $3E(A0)
    RTS();                                                       // RTS
loc_02DD38:
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}

uint32_t func_02DAD0(uint32_t) { return tally(0x02DAD0); }
uint32_t func_02DAE6(uint32_t) { return tally(0x02DAE6); }
uint32_t func_02DB1C(uint32_t) { return tally(0x02DB1C); }
uint32_t func_02DB58(uint32_t) { return tally(0x02DB58); }
uint32_t func_02DB66(uint32_t) { return tally(0x02DB66); }
uint32_t func_02DB90(uint32_t) { return tally(0x02DB90); }
uint32_t func_02DB9C(uint32_t) { return tally(0x02DB9C); }
uint32_t func_02DBA8(uint32_t) { return tally(0x02DBA8); }
uint32_t func_02DBCA(uint32_t) { return tally(0x02DBCA); }
uint32_t func_02DBDE(uint32_t) { return tally(0x02DBDE); }
uint32_t func_02DC34(uint32_t) { return tally(0x02DC34); }
uint32_t func_02DC36(uint32_t) { return tally(0x02DC36); }
uint32_t func_02DC5C(uint32_t) { return tally(0x02DC5C); }
uint32_t func_02DC6E(uint32_t) { return tally(0x02DC6E); }
uint32_t func_02DC7E(uint32_t) { return tally(0x02DC7E); }
uint32_t func_02DC9E(uint32_t) { return tally(0x02DC9E); }
uint32_t func_02DCA0(uint32_t) { return tally(0x02DCA0); }
uint32_t func_02DCB6(uint32_t) { return tally(0x02DCB6); }
uint32_t func_02DCC0(uint32_t) { return tally(0x02DCC0); }
uint32_t func_02DCCA(uint32_t) { return tally(0x02DCCA); }
uint32_t func_02DCD6(uint32_t) { return tally(0x02DCD6); }
uint32_t func_02DCE2(uint32_t) { return tally(0x02DCE2); }
uint32_t func_02DCF8(uint32_t) { return tally(0x02DCF8); }
uint32_t func_02DD06(uint32_t) { return tally(0x02DD06); }
uint32_t func_02DD38(uint32_t) { return tally(0x02DD38); }
