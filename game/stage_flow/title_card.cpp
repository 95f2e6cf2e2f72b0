// Zone title card: the object that shows the zone's name and the act number when a level
// starts and when the act changes during play. It queues the card's art, creates its
// sliding elements from an element record list, waits until none of them moved for a
// frame (then hands control back to the level start by clearing its busy word), holds the
// picture for 90 frames, lets the elements leave, and at the end queues the zone's extra
// art and deletes itself. A card created during play (act change) also resets the act's
// counters and restarts the zone music.
//
// Pieces: 0x02D690 the routine dispatch; routine 0 (0x02D6A6, the art in 0x02D6C8,
// 0x02D6EA, 0x02D716, 0x02D746); routine 2 (0x02D76A, the record list 0x02D79A, the
// element loop 0x02D7AC, 0x02D7FE, return 0x02D802); routine 4 (0x02D804, the act-change
// reset 0x02D810, 0x02D84C); routine 6 (0x02D856, 0x02D862, the end 0x02D86E, 0x02D88A,
// 0x02D8A2, 0x02D8AE, 0x02D8CA); deletion 0x02D6C2 and 0x02D8DC.
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/stage_flow/ram.h"
#include "runtime/translated.h"

constexpr uint32_t TITLE_CARD_ROUTINES = 0x02D69E;     // four word offsets from here
constexpr uint32_t ZONE_NAME_ART = 0x02DA16;           // 22 longs: art of each name number
constexpr uint32_t CARD_RECORDS = 0x02DA6E;            // 4 element records: the normal card
constexpr uint32_t CARD_RECORDS_SHORT = 0x02DAA6;      // 1 record: the short card
constexpr uint32_t CARD_RECORDS_LATE = 0x02DAB4;       // 2 records: zones 0x13 and above
constexpr uint32_t CARD_MAPPINGS = 0x02EE10;
constexpr uint32_t CARD_FIXED_ART = 0x0D6F28;          // to VRAM 0xA000
constexpr uint32_t CARD_ART_ATTACHED = 0x15C2E0;       // to VRAM 0xA200 with the attached cartridge
constexpr uint32_t CARD_ART_PLAIN = 0x15C3A2;          // to VRAM 0xA200 otherwise
constexpr uint32_t ACT_2_NUMBER_ART = 0x0D6E46;
constexpr uint32_t ACT_1_NUMBER_ART = 0x0D6D84;
constexpr uint32_t CARD_END_PLC = 0x08399A;            // pattern-load list queued when a fresh act's card ends
constexpr uint32_t ZONE_8_ACT_2_OBJECT = 0x08F0B8;     // code pointer installed at the end in zone_act 0x0801

static uint32_t title_card(uint32_t entry) {
    switch (entry) {
    case 0x02D6A6: goto loc_02D6A6;
    case 0x02D6C2: goto loc_02D6C2;
    case 0x02D6C8: goto loc_02D6C8;
    case 0x02D6EA: goto loc_02D6EA;
    case 0x02D716: goto loc_02D716;
    case 0x02D746: goto loc_02D746;
    case 0x02D76A: goto loc_02D76A;
    case 0x02D79A: goto loc_02D79A;
    case 0x02D7AC: goto loc_02D7AC;
    case 0x02D7FE: goto loc_02D7FE;
    case 0x02D802: goto loc_02D802;
    case 0x02D804: goto loc_02D804;
    case 0x02D810: goto loc_02D810;
    case 0x02D84C: goto loc_02D84C;
    case 0x02D856: goto loc_02D856;
    case 0x02D862: goto loc_02D862;
    case 0x02D86E: goto loc_02D86E;
    case 0x02D88A: goto loc_02D88A;
    case 0x02D8A2: goto loc_02D8A2;
    case 0x02D8AE: goto loc_02D8AE;
    case 0x02D8CA: goto loc_02D8CA;
    case 0x02D8DC: goto loc_02D8DC;
    }
loc_02D690:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(TITLE_CARD_ROUTINES + sext_w(D0)), D1);  charge(14);  // MOVE.W $02D69E(PC,D0.W),D1
    charge(14); JMP(TITLE_CARD_ROUTINES + sext_w(D1));           // JMP $02D69E(PC,D1.W)
loc_02D6A6:
    // Routine 0: no card in zone_act 0x0D01 nor in zones 0x0E-0x12.
    cmp_w(0x0D01, read16(ZONE_ACT));                charge(16);  // CMPI.W #$D01,($FE10).w
    charge(8); if (Z()) goto loc_02D6C2;                         // BEQ.S loc_02D6C2
    cmp_b(0x0E, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$E,($FE10).w
    charge(12); if (C()) goto loc_02D6C8;                        // BCS.W loc_02D6C8
    cmp_b(0x12, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$12,($FE10).w
    charge(10); if (cc_hi()) goto loc_02D6C8;                    // BHI.W loc_02D6C8
loc_02D6C2:
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_02D6C8:
    // The card's art: the fixed part, the frame (by the attached cartridge), the act
    // number, the zone name.
    movea_l(CARD_FIXED_ART, A1);                    charge(12);  // LEA ($0D6F28).l,A1
    move_w(0xA000, D2);                             charge(8);   // MOVE.W #$A000,D2
    JSR(0x02D6D8, func_001AD2, 20);                              // JSR ($001AD2).l
    movea_l(CARD_ART_ATTACHED, A1);                 charge(12);  // LEA ($15C2E0).l,A1
    tst_w(read16(BOOT_CONFIG));                     charge(12);  // TST.W ($FFAE).w
    charge(10); if (!Z()) goto loc_02D6EA;                       // BNE.S loc_02D6EA
    movea_l(CARD_ART_PLAIN, A1);                    charge(12);  // LEA ($15C3A2).l,A1
loc_02D6EA:
    move_w(0xA200, D2);                             charge(8);   // MOVE.W #$A200,D2
    JSR(0x02D6F4, func_001AD2, 20);                              // JSR ($001AD2).l
    movea_l(ACT_2_NUMBER_ART, A1);                  charge(12);  // LEA ($0D6E46).l,A1
    cmp_w(0x1600, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1600,($FE10).w
    charge(8); if (Z()) goto loc_02D716;                         // BEQ.S loc_02D716
    cmp_w(0x1700, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1700,($FE10).w
    charge(8); if (Z()) goto loc_02D716;                         // BEQ.S loc_02D716
    tst_b(read8(APPARENT_ZONE_ACT + 1));            charge(12);  // TST.B ($EE4F).w
    charge(10); if (!Z()) goto loc_02D716;                       // BNE.S loc_02D716
    movea_l(ACT_1_NUMBER_ART, A1);                  charge(12);  // LEA ($0D6D84).l,A1
loc_02D716:
    move_w(0xA7A0, D2);                             charge(8);   // MOVE.W #$A7A0,D2
    JSR(0x02D720, func_001AD2, 20);                              // JSR ($001AD2).l
    // The name number: fixed for zone_acts 0x1600, 0x1601 and 0x1700, else the
    // apparent zone.
    moveq(9, D0);                                   charge(4);   // MOVEQ #9,D0
    cmp_w(0x1600, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1600,($FE10).w
    charge(8); if (Z()) goto loc_02D746;                         // BEQ.S loc_02D746
    moveq(0x0D, D0);                                charge(4);   // MOVEQ #$D,D0
    cmp_w(0x1601, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1601,($FE10).w
    charge(8); if (Z()) goto loc_02D746;                         // BEQ.S loc_02D746
    moveq(0x0B, D0);                                charge(4);   // MOVEQ #$B,D0
    cmp_w(0x1700, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1700,($FE10).w
    charge(8); if (Z()) goto loc_02D746;                         // BEQ.S loc_02D746
    move_b(read8(APPARENT_ZONE_ACT), D0);           charge(12);  // MOVE.B ($EE4E).w,D0
    and_w(0x00FF, D0);                              charge(8);   // ANDI.W #$FF,D0
loc_02D746:
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(ZONE_NAME_ART, A1);                     charge(8);   // LEA $02DA16(PC),A1
    movea_l(read32(A1 + sext_w(D0)), A1);           charge(18);  // MOVEA.L 0(A1,D0.W),A1
    move_w(0xA9A0, D2);                             charge(8);   // MOVE.W #$A9A0,D2
    JSR(0x02D758, func_001AD2, 18);                              // JSR ($001AD2).w
    // 90 frames of hold later, exit_clock 0, busy until the elements are in place.
    move_l_m(0x005A0000, A0 + OBJ_TIMER);           charge(24);  // MOVE.L #$5A0000,$2E(A0)
    scc_m(true, A0 + OBJ_CARD_BUSY);                charge(16);  // ST $48(A0)
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
card_return:
    RTS();                                                       // RTS
loc_02D76A:
    // Routine 2: once the art is sent and a slot after the card is free, the elements.
    tst_b(read8(MODULE_ART_STATE));                 charge(12);  // TST.B ($FF60).w
    charge(10); if (!Z()) goto card_return;                      // BNE.S card_return
    JSR(0x02D776, func_01BAFA, 20);                              // JSR ($01BAFA).l
    charge(10); if (!Z()) goto card_return;                      // BNE.S card_return
    cmp_b(0x16, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$16,($FE10).w
    charge(8); if (Z()) goto loc_02D79A;                         // BEQ.S loc_02D79A
    cmp_w(0x1700, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1700,($FE10).w
    charge(8); if (Z()) goto loc_02D79A;                         // BEQ.S loc_02D79A
    cmp_b(0x13, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$13,($FE10).w
    charge(8); if (C()) goto loc_02D79A;                         // BCS.S loc_02D79A
    movea_l(CARD_RECORDS_LATE, A2);                 charge(12);  // LEA ($02DAB4).l,A2
    moveq(1, D1);                                   charge(4);   // MOVEQ #1,D1
    charge(10); goto loc_02D7AC;                                 // BRA.S loc_02D7AC
loc_02D79A:
    movea_l(CARD_RECORDS, A2);                      charge(8);   // LEA $02DA6E(PC),A2
    moveq(3, D1);                                   charge(4);   // MOVEQ #3,D1
    tst_b(read8(A0 + OBJ_CARD_SHORT));              charge(12);  // TST.B $44(A0)
    charge(8); if (Z()) goto loc_02D7AC;                         // BEQ.S loc_02D7AC
    movea_l(CARD_RECORDS_SHORT, A2);                charge(8);   // LEA $02DAA6(PC),A2
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
loc_02D7AC:
    // One element per record while slots are found; each one counted.
    add_w_m(1, A0 + OBJ_CARD_ELEMENTS_ALIVE);       charge(16);  // ADDQ.W #1,$30(A0)
    move_l_m(read32(pi_l(A2)), A1);                 charge(20);  // MOVE.L (A2)+,(A1)
    move_w_m(read16(pi_w(A2)), A1 + OBJ_ELEMENT_TARGET);  charge(16);  // MOVE.W (A2)+,$46(A1)
    move_w_m(read16(pi_w(A2)), A1 + OBJ_X);         charge(16);  // MOVE.W (A2)+,$10(A1)
    move_w_m(read16(pi_w(A2)), A1 + OBJ_Y);         charge(16);  // MOVE.W (A2)+,$14(A1)
    move_b_m(read8(pi_b(A2)), A1 + OBJ_MAPPING_FRAME);  charge(16);  // MOVE.B (A2)+,$22(A1)
    move_b_m(read8(pi_b(A2)), A1 + OBJ_WIDTH_PIXELS);  charge(16);  // MOVE.B (A2)+,7(A1)
    move_w(read16(pi_w(A2)), D2);                   charge(8);   // MOVE.W (A2)+,D2
    move_b_m(D2, A1 + OBJ_ELEMENT_EXIT_DELAY);      charge(12);  // MOVE.B D2,$28(A1)
    move_b_m(0x40, A1 + OBJ_RENDER_FLAGS);          charge(16);  // MOVE.B #$40,4(A1)
    move_l_m(CARD_MAPPINGS, A1 + OBJ_MAPPINGS);     charge(24);  // MOVE.L #$02EE10,$C(A1)
    move_w_m(A0, A1 + OBJ_ELEMENT_OWNER);           charge(12);  // MOVE.W A0,$48(A1)
    JSR(0x02D7E4, func_01BAE2, 20);                              // JSR ($01BAE2).l
    charge(10); if (!cc_ne() && dbra(D1)) goto loc_02D7AC;       // DBNE D1,loc_02D7AC
    // An act-change card in zone 6 queues list 0x25.
    tst_b(read8(A0 + OBJ_CARD_ACT_CHANGE));         charge(12);  // TST.B $3E(A0)
    charge(8); if (Z()) goto loc_02D7FE;                         // BEQ.S loc_02D7FE
    cmp_b(6, read8(ZONE_ACT));                      charge(16);  // CMPI.B #6,($FE10).w
    charge(10); if (!Z()) goto loc_02D7FE;                       // BNE.S loc_02D7FE
    moveq(0x25, D0);                                charge(4);   // MOVEQ #$25,D0
    JSR(0x02D7FE, func_0016FA, 20);                              // JSR ($0016FA).l
loc_02D7FE:
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
loc_02D802:
    RTS();                                                       // RTS
loc_02D804:
    // Routine 4: wait for a frame in which no element moved.
    tst_w(read16(A0 + OBJ_CARD_ELEMENTS_MOVING));   charge(12);  // TST.W $34(A0)
    charge(8); if (Z()) goto loc_02D810;                         // BEQ.S loc_02D810
    clr_w_m(A0 + OBJ_CARD_ELEMENTS_MOVING);         charge(16);  // CLR.W $34(A0)
    RTS();                                                       // RTS
loc_02D810:
    // An act-change card starts the act afresh: time, rings and their HUD, the players'
    // +$2C bytes, the zone music.
    tst_w(read16(A0 + OBJ_CARD_ACT_CHANGE));        charge(12);  // TST.W $3E(A0)
    charge(8); if (Z()) goto loc_02D84C;                         // BEQ.S loc_02D84C
    clr_l_m(LEVEL_TIME);                            charge(24);  // CLR.L ($FE22).w
    clr_w_m(RINGS);                                 charge(16);  // CLR.W ($FE20).w
    clr_w_m(RINGS_COLLECTED_P1);                    charge(16);  // CLR.W ($FEC8).w
    clr_b_m(RING_AWARD_FLAGS);                      charge(16);  // CLR.B ($FE1B).w
    clr_l_m(P2_LEVEL_TIME);                         charge(24);  // CLR.L ($FED2).w
    clr_w_m(P2_RINGS);                              charge(16);  // CLR.W ($FED0).w
    clr_w_m(RINGS_COLLECTED_P2);                    charge(16);  // CLR.W ($FECA).w
    scc_m(true, HUD_TIMER_RUNNING);                 charge(16);  // ST ($FE1E).w
    scc_m(true, HUD_RINGS_UPDATE);                  charge(16);  // ST ($FE1D).w
    move_b_m(0x1E, PLAYER_1 + OBJ_SUBTYPE);         charge(16);  // MOVE.B #$1E,($B02C).w
    move_b_m(0x1E, PLAYER_2 + OBJ_SUBTYPE);         charge(16);  // MOVE.B #$1E,($B076).w
    JSR(0x02D84C, func_085B60, 20);                              // JSR ($085B60).l
loc_02D84C:
    clr_w_m(A0 + OBJ_CARD_BUSY);                    charge(16);  // CLR.W $48(A0)
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    RTS();                                                       // RTS
loc_02D856:
    // Routine 6: the hold, then the exit clock until every element is gone.
    tst_w(read16(A0 + OBJ_TIMER));                  charge(12);  // TST.W $2E(A0)
    charge(8); if (Z()) goto loc_02D862;                         // BEQ.S loc_02D862
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    RTS();                                                       // RTS
loc_02D862:
    tst_w(read16(A0 + OBJ_CARD_ELEMENTS_ALIVE));    charge(12);  // TST.W $30(A0)
    charge(8); if (Z()) goto loc_02D86E;                         // BEQ.S loc_02D86E
    add_w_m(1, A0 + OBJ_CARD_EXIT_CLOCK);           charge(16);  // ADDQ.W #1,$32(A0)
    RTS();                                                       // RTS
loc_02D86E:
    // All gone. A short card just goes; in zone_act 0x0801 an object is installed.
    tst_b(read8(A0 + OBJ_CARD_SHORT));              charge(12);  // TST.B $44(A0)
    charge(10); if (!Z()) goto loc_02D8DC;                       // BNE.S loc_02D8DC
    cmp_w(0x0801, read16(ZONE_ACT));                charge(16);  // CMPI.W #$801,($FE10).w
    charge(10); if (!Z()) goto loc_02D88A;                       // BNE.S loc_02D88A
    JSR(0x02D882, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_02D88A;                       // BNE.S loc_02D88A
    move_l_m(ZONE_8_ACT_2_OBJECT, A1);              charge(20);  // MOVE.L #$08F0B8,(A1)
loc_02D88A:
    // Zones from 0x13 on (but 0x16 and zone_act 0x1700) end without loads.
    cmp_b(0x16, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$16,($FE10).w
    charge(8); if (Z()) goto loc_02D8A2;                         // BEQ.S loc_02D8A2
    cmp_w(0x1700, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1700,($FE10).w
    charge(8); if (Z()) goto loc_02D8A2;                         // BEQ.S loc_02D8A2
    cmp_b(0x13, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$13,($FE10).w
    charge(10); if (!C()) goto loc_02D8DC;                       // BCC.S loc_02D8DC
loc_02D8A2:
    tst_w(read16(A0 + OBJ_CARD_ACT_CHANGE));        charge(12);  // TST.W $3E(A0)
    charge(8); if (Z()) goto loc_02D8AE;                         // BEQ.S loc_02D8AE
    scc_m(true, END_OF_ACT_FLAG);                   charge(16);  // ST ($FAAA).w
    charge(10); goto loc_02D8CA;                                 // BRA.S loc_02D8CA
loc_02D8AE:
    cmp_b(0x0C, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$C,($FE10).w
    charge(8); if (Z()) goto loc_02D8DC;                         // BEQ.S loc_02D8DC
    cmp_w(0x1700, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1700,($FE10).w
    charge(8); if (Z()) goto loc_02D8DC;                         // BEQ.S loc_02D8DC
    movea_l(CARD_END_PLC, A1);                      charge(12);  // LEA ($08399A).l,A1
    JSR(0x02D8CA, func_00172C, 20);                              // JSR ($00172C).l
loc_02D8CA:
    cmp_w(0x1700, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1700,($FE10).w
    charge(8); if (Z()) goto loc_02D8DC;                         // BEQ.S loc_02D8DC
    BSR(0x02D8D6, func_02F77C, 18);                              // BSR.W $02F77C
    JSR(0x02D8DC, func_085FDE, 20);                              // JSR ($085FDE).l
loc_02D8DC:
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}

uint32_t func_02D690(uint32_t) { return title_card(0x02D690); }
uint32_t func_02D6A6(uint32_t) { return title_card(0x02D6A6); }
uint32_t func_02D6C2(uint32_t) { return title_card(0x02D6C2); }
uint32_t func_02D6C8(uint32_t) { return title_card(0x02D6C8); }
uint32_t func_02D6EA(uint32_t) { return title_card(0x02D6EA); }
uint32_t func_02D716(uint32_t) { return title_card(0x02D716); }
uint32_t func_02D746(uint32_t) { return title_card(0x02D746); }
uint32_t func_02D76A(uint32_t) { return title_card(0x02D76A); }
uint32_t func_02D79A(uint32_t) { return title_card(0x02D79A); }
uint32_t func_02D7AC(uint32_t) { return title_card(0x02D7AC); }
uint32_t func_02D7FE(uint32_t) { return title_card(0x02D7FE); }
uint32_t func_02D802(uint32_t) { return title_card(0x02D802); }
uint32_t func_02D804(uint32_t) { return title_card(0x02D804); }
uint32_t func_02D810(uint32_t) { return title_card(0x02D810); }
uint32_t func_02D84C(uint32_t) { return title_card(0x02D84C); }
uint32_t func_02D856(uint32_t) { return title_card(0x02D856); }
uint32_t func_02D862(uint32_t) { return title_card(0x02D862); }
uint32_t func_02D86E(uint32_t) { return title_card(0x02D86E); }
uint32_t func_02D88A(uint32_t) { return title_card(0x02D88A); }
uint32_t func_02D8A2(uint32_t) { return title_card(0x02D8A2); }
uint32_t func_02D8AE(uint32_t) { return title_card(0x02D8AE); }
uint32_t func_02D8CA(uint32_t) { return title_card(0x02D8CA); }
uint32_t func_02D8DC(uint32_t) { return title_card(0x02D8DC); }
