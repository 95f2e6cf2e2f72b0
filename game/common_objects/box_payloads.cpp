// Item box payload: the box's icon (one sprite piece of the box's mappings), which rises
// out of the broken box until its speed runs out, then gives the player who broke the box
// what the box's subtype selects (through a ROM table of payload routines), lingers 29
// frames and is deleted. Each payload counts in the breaker's item tally (the extra life
// in player 1's); the ring, life and special-state payloads change player 1's counters
// whoever broke the box. Effects go into reserved slots by address: slot 100 or 101 for a
// protection, 102 or 106 for the invulnerability sprites, 96 and 102 for the special state.
#include "game/common_objects/ram.h"
#include "game/players/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

constexpr uint32_t PAYLOAD_ROUTINES = 0x01D7C8;     // word offsets by routine: set-up, rise, linger
constexpr uint32_t PAYLOAD_TABLE = 0x01D87C;        // word offsets by subtype to the payload routines
constexpr uint32_t PAYLOAD_BOX_MAPPINGS = 0x01DBA2; // the item box's mappings; frame subtype + 1 is the icon
constexpr uint32_t OBJ_PAYLOAD_LINGER = 0x24;       // word: frames left after the award
constexpr uint32_t OBJ_PAYLOAD_BREAKER = 0x42;      // word: slot word of the player that broke the box

static uint32_t box_payload(uint32_t entry) {
    switch (entry) {
    case 0x01D7CE: goto loc_01D7CE;
    case 0x01D7FC: goto loc_01D7FC;
    case 0x01D81A: goto loc_01D81A;
    case 0x01D820: goto loc_01D820;
    case 0x01D83C: goto loc_01D83C;
    case 0x01D850: goto loc_01D850;
    case 0x01D86C: goto loc_01D86C;
    case 0x01D890: goto loc_01D890;
    case 0x01D898: goto loc_01D898;
    case 0x01D8AC: goto loc_01D8AC;
    case 0x01D8CC: goto loc_01D8CC;
    case 0x01D8DA: goto loc_01D8DA;
    case 0x01D8F6: goto loc_01D8F6;
    case 0x01D8FE: goto loc_01D8FE;
    case 0x01D90A: goto loc_01D90A;
    case 0x01D93A: goto loc_01D93A;
    case 0x01D94C: goto loc_01D94C;
    case 0x01D954: goto loc_01D954;
    case 0x01D984: goto loc_01D984;
    case 0x01D992: goto loc_01D992;
    case 0x01D9C2: goto loc_01D9C2;
    case 0x01D9D0: goto loc_01D9D0;
    case 0x01DA00: goto loc_01DA00;
    case 0x01DA0E: goto loc_01DA0E;
    case 0x01DA3E: goto loc_01DA3E;
    case 0x01DA52: goto loc_01DA52;
    case 0x01DA5E: goto loc_01DA5E;
    case 0x01DA60: goto loc_01DA60;
    case 0x01DB2E: goto loc_01DB2E;
    }
loc_01D7BA:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(PAYLOAD_ROUTINES + sext_w(D0)), D1);  charge(14);  // MOVE.W $01D7C8(PC,D0.W),D1
    charge(14); JMP(PAYLOAD_ROUTINES + sext_w(D1));              // JMP $01D7C8(PC,D1.W)
loc_01D7CE:
    // Set-up: the icon rises (sinks when the box was flipped) at 3 pixels a frame.
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    move_w_m(0x84C4, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$84C4,$A(A0)
    or_b_m(0x24, A0 + OBJ_RENDER_FLAGS);            charge(20);  // ORI.B #$24,4(A0)
    move_w_m(0x0180, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$180,8(A0)
    move_b_m(8, A0 + OBJ_WIDTH_PIXELS);             charge(16);  // MOVE.B #8,7(A0)
    move_w_m(0xFD00, A0 + OBJ_YVEL);                charge(16);  // MOVE.W #-$300,$1A(A0)
    btst_m(1, A0 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #1,4(A0)
    charge(8); if (Z()) goto loc_01D7FC;                         // BEQ.S loc_01D7FC
    neg_w_m(A0 + OBJ_YVEL);                         charge(16);  // NEG.W $1A(A0)
loc_01D7FC:
    // The icon: the first sprite piece of frame subtype + 1 of the box's mappings.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM), D0);               charge(12);  // MOVE.B $20(A0),D0
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    movea_l(PAYLOAD_BOX_MAPPINGS, A1);              charge(12);  // LEA ($01DBA2).l,A1
    add_b(D0, D0);                                  charge(4);   // ADD.B D0,D0
    adda_w(read16(A1 + sext_w(D0)), A1);            charge(18);  // ADDA.W 0(A1,D0.W),A1
    adda_w(2, A1);                                  charge(8);   // ADDQ.W #2,A1
    move_l_m(A1, A0 + OBJ_MAPPINGS);                charge(16);  // MOVE.L A1,$C(A0)
loc_01D81A:
    BSR(0x01D81C, func_01D820, 18);                              // BSR.S $01D820
    charge(10); JMP(0x01ABC6);                                   // BRA.W $01ABC6
loc_01D820:
    btst_m(1, A0 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #1,4(A0)
    charge(10); if (!Z()) goto loc_01D83C;                       // BNE.S loc_01D83C
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(10); if (!N()) goto loc_01D850;                       // BPL.S loc_01D850
    JSR(0x01D834, func_01AB52, 20);                              // JSR ($01AB52).l
    add_w_m(0x18, A0 + OBJ_YVEL);                   charge(20);  // ADDI.W #$18,$1A(A0)
    RTS();                                                       // RTS
loc_01D83C:
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(8); if (N()) goto loc_01D850;                         // BMI.S loc_01D850
    JSR(0x01D848, func_01AB52, 20);                              // JSR ($01AB52).l
    sub_w_m(0x18, A0 + OBJ_YVEL);                   charge(20);  // SUBI.W #$18,$1A(A0)
    RTS();                                                       // RTS
loc_01D850:
    // Award: the breaker in A1 and its item tally word in A2 ($FECC player 1, $FECE player
    // 2), then the subtype's payload.
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    move_w_m(29, A0 + OBJ_PAYLOAD_LINGER);          charge(16);  // MOVE.W #29,$24(A0)
    movea_w(read16(A0 + OBJ_PAYLOAD_BREAKER), A1);  charge(12);  // MOVEA.W $42(A0),A1
    movea_w(EXTRA_LIVES_AWARDED, A2);                     charge(8);   // LEA ($FECC).w,A2
    cmpa_w(PLAYER_1, A1);                           charge(10);  // CMPA.W #$B000,A1
    charge(8); if (Z()) goto loc_01D86C;                         // BEQ.S loc_01D86C
    movea_w(LEVEL_WORD_FECE, A2);                     charge(8);   // LEA ($FECE).w,A2
loc_01D86C:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM), D0);               charge(12);  // MOVE.B $20(A0),D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_w(read16(PAYLOAD_TABLE + sext_w(D0)), D0); charge(14);  // MOVE.W $01D87C(PC,D0.W),D0
    charge(14); JMP(PAYLOAD_TABLE + sext_w(D0));                 // JMP $01D87C(PC,D0.W)
loc_01D890:
    // Hurts the breaker as a hazard would.
    add_w_m(1, A2);                                 charge(12);  // ADDQ.W #1,(A2)
    charge(12); JMP(0x024280);                                   // JMP ($024280).l
loc_01D898:
    // Extra life, always player 1's.
    add_w_m(1, EXTRA_LIVES_AWARDED);                      charge(16);  // ADDQ.W #1,($FECC).w
    add_b_m(1, LIVES);                              charge(16);  // ADDQ.B #1,($FE12).w
    add_b_m(1, HUD_LIVES_UPDATE);                   charge(16);  // ADDQ.B #1,($FE1C).w
    moveq(0x2A, D0);                                charge(4);   // MOVEQ #$2A,D0
    charge(12); JMP(0x001358);                                   // JMP ($001358).l
loc_01D8AC:
    // Ten rings for player 1, both counts capped at 999.
    add_w_m(1, A2);                                 charge(12);  // ADDQ.W #1,(A2)
    or_b_m(1, HUD_RINGS_UPDATE);                    charge(20);  // ORI.B #1,($FE1D).w
    movea_w(RINGS, A2);                             charge(8);   // LEA ($FE20).w,A2
    add_w_m(10, RINGS_COLLECTED_P1);                charge(20);  // ADDI.W #10,($FEC8).w
    cmp_w(999, read16(RINGS_COLLECTED_P1));         charge(16);  // CMPI.W #999,($FEC8).w
    charge(8); if (C()) goto loc_01D8CC;                         // BCS.S loc_01D8CC
    move_w_m(999, RINGS_COLLECTED_P1);              charge(16);  // MOVE.W #999,($FEC8).w
loc_01D8CC:
    add_w_m(10, A2);                                charge(16);  // ADDI.W #10,(A2)
    cmp_w(999, read16(A2));                         charge(12);  // CMPI.W #999,(A2)
    charge(8); if (C()) goto loc_01D8DA;                         // BCS.S loc_01D8DA
    move_w_m(999, A2);                              charge(12);  // MOVE.W #999,(A2)
loc_01D8DA:
    cmp_w(100, read16(A2));                         charge(12);  // CMPI.W #100,(A2)
    charge(8); if (C()) goto loc_01D8F6;                         // BCS.S loc_01D8F6
    bset_m(1, RING_AWARD_FLAGS);                    charge(20);  // BSET #1,($FE1B).w
    charge(8); if (Z()) goto loc_01D8FE;                         // BEQ.S loc_01D8FE
    cmp_w(200, read16(A2));                         charge(12);  // CMPI.W #200,(A2)
    charge(8); if (C()) goto loc_01D8F6;                         // BCS.S loc_01D8F6
    bset_m(2, RING_AWARD_FLAGS);                    charge(20);  // BSET #2,($FE1B).w
    charge(8); if (Z()) goto loc_01D8FE;                         // BEQ.S loc_01D8FE
loc_01D8F6:
    moveq(0x33, D0);                                charge(4);   // MOVEQ #$33,D0
    charge(12); JMP(0x001358);                                   // JMP ($001358).l
loc_01D8FE:
    // The ring lives are player 1's; a second player's box ends at the ring sound (it
    // used to run on into the hurting payload with A2 on the ring count).
    cmpa_w(PLAYER_1, A1);                           charge(10);  // CMPA.W #$B000,A1
    charge(8); if (Z()) goto loc_01D898;                         // BEQ.S loc_01D898
    charge(12); goto loc_01D8F6;                                 // JMP ($01D8F6).l
loc_01D90A:
    // Speed-up: player 1's block unless player 2 broke the box or in player mode 2.
    add_w_m(1, A2);                                 charge(12);  // ADDQ.W #1,(A2)
    bset_m(2, A1 + OBJ_STATUS_SECONDARY);           charge(20);  // BSET #2,$2B(A1)
    move_b_m(150, A1 + 0x36);                       charge(16);  // MOVE.B #150,$36(A1)
    cmpa_w(PLAYER_1, A1);                           charge(10);  // CMPA.W #$B000,A1
    charge(10); if (!Z()) goto loc_01D93A;                       // BNE.S loc_01D93A
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(8); if (Z()) goto loc_01D93A;                         // BEQ.S loc_01D93A
    move_w_m(0x0C00, P1_TOP_SPEED);                 charge(16);  // MOVE.W #$C00,($F760).w
    move_w_m(0x0018, P1_ACCELERATION);              charge(16);  // MOVE.W #$18,($F762).w
    move_w_m(0x0080, P1_DECELERATION);              charge(16);  // MOVE.W #$80,($F764).w
    charge(10); goto loc_01D94C;                                 // BRA.S loc_01D94C
loc_01D93A:
    move_w_m(0x0C00, P2_TOP_SPEED);                 charge(16);  // MOVE.W #$C00,($FEC0).w
    move_w_m(0x0018, P2_ACCELERATION);              charge(16);  // MOVE.W #$18,($FEC2).w
    move_w_m(0x0080, P2_DECELERATION);              charge(16);  // MOVE.W #$80,($FEC4).w
loc_01D94C:
    moveq(8, D0);                                   charge(4);   // MOVEQ #8,D0
    charge(12); JMP(0x0013C2);                                   // JMP ($0013C2).l
loc_01D954:
    // Protection of kind 4 (bit 4): the earlier kind is replaced, the other bits kept.
    add_w_m(1, A2);                                 charge(12);  // ADDQ.W #1,(A2)
    and_b_m(0x8E, A1 + OBJ_STATUS_SECONDARY);       charge(20);  // ANDI.B #$8E,$2B(A1)
    bset_m(0, A1 + OBJ_STATUS_SECONDARY);           charge(20);  // BSET #0,$2B(A1)
    bset_m(4, A1 + OBJ_STATUS_SECONDARY);           charge(20);  // BSET #4,$2B(A1)
    moveq(0x3E, D0);                                charge(4);   // MOVEQ #$3E,D0
    JSR(0x01D970, func_001358, 20);                              // JSR ($001358).l
    tst_b(read8(A0 + OBJ_PAYLOAD_BREAKER + 1));     charge(12);  // TST.B $43(A0)
    charge(10); if (!Z()) goto loc_01D984;                       // BNE.S loc_01D984
    move_l_m(0x0195A6, ITEM_EFFECT_SLOT);         charge(24);  // MOVE.L #$0195A6,($CCE8).w
    move_w_m(A1, ITEM_EFFECT_SLOT + EFFECT_PARENT);  charge(12);  // MOVE.W A1,($CD2A).w
    RTS();                                                       // RTS
loc_01D984:
    move_l_m(0x0195A6, P2_EFFECT_SLOT_101);         charge(24);  // MOVE.L #$0195A6,($CD32).w
    move_w_m(A1, P2_EFFECT_SLOT_101 + EFFECT_PARENT);  charge(12);  // MOVE.W A1,($CD74).w
    RTS();                                                       // RTS
loc_01D992:
    // Protection of kind 5 (bit 5).
    add_w_m(1, A2);                                 charge(12);  // ADDQ.W #1,(A2)
    and_b_m(0x8E, A1 + OBJ_STATUS_SECONDARY);       charge(20);  // ANDI.B #$8E,$2B(A1)
    bset_m(0, A1 + OBJ_STATUS_SECONDARY);           charge(20);  // BSET #0,$2B(A1)
    bset_m(5, A1 + OBJ_STATUS_SECONDARY);           charge(20);  // BSET #5,$2B(A1)
    moveq(0x41, D0);                                charge(4);   // MOVEQ #$41,D0
    JSR(0x01D9AE, func_001358, 20);                              // JSR ($001358).l
    tst_b(read8(A0 + OBJ_PAYLOAD_BREAKER + 1));     charge(12);  // TST.B $43(A0)
    charge(10); if (!Z()) goto loc_01D9C2;                       // BNE.S loc_01D9C2
    move_l_m(0x0196C2, ITEM_EFFECT_SLOT);         charge(24);  // MOVE.L #$0196C2,($CCE8).w
    move_w_m(A1, ITEM_EFFECT_SLOT + EFFECT_PARENT);  charge(12);  // MOVE.W A1,($CD2A).w
    RTS();                                                       // RTS
loc_01D9C2:
    move_l_m(0x0196C2, P2_EFFECT_SLOT_101);         charge(24);  // MOVE.L #$0196C2,($CD32).w
    move_w_m(A1, P2_EFFECT_SLOT_101 + EFFECT_PARENT);  charge(12);  // MOVE.W A1,($CD74).w
    RTS();                                                       // RTS
loc_01D9D0:
    // Protection of kind 6 (bit 6).
    add_w_m(1, A2);                                 charge(12);  // ADDQ.W #1,(A2)
    and_b_m(0x8E, A1 + OBJ_STATUS_SECONDARY);       charge(20);  // ANDI.B #$8E,$2B(A1)
    bset_m(0, A1 + OBJ_STATUS_SECONDARY);           charge(20);  // BSET #0,$2B(A1)
    bset_m(6, A1 + OBJ_STATUS_SECONDARY);           charge(20);  // BSET #6,$2B(A1)
    moveq(0x3F, D0);                                charge(4);   // MOVEQ #$3F,D0
    JSR(0x01D9EC, func_001358, 20);                              // JSR ($001358).l
    tst_b(read8(A0 + OBJ_PAYLOAD_BREAKER + 1));     charge(12);  // TST.B $43(A0)
    charge(10); if (!Z()) goto loc_01DA00;                       // BNE.S loc_01DA00
    move_l_m(0x0198BE, ITEM_EFFECT_SLOT);         charge(24);  // MOVE.L #$0198BE,($CCE8).w
    move_w_m(A1, ITEM_EFFECT_SLOT + EFFECT_PARENT);  charge(12);  // MOVE.W A1,($CD2A).w
    RTS();                                                       // RTS
loc_01DA00:
    move_l_m(0x0198BE, P2_EFFECT_SLOT_101);         charge(24);  // MOVE.L #$0198BE,($CD32).w
    move_w_m(A1, P2_EFFECT_SLOT_101 + EFFECT_PARENT);  charge(12);  // MOVE.W A1,($CD74).w
    RTS();                                                       // RTS
loc_01DA0E:
    // Invulnerability, not during the special state; its music only out of boss fights
    // and with air to spare.
    add_w_m(1, A2);                                 charge(12);  // ADDQ.W #1,(A2)
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(10); if (!Z()) goto loc_01DA5E;                       // BNE.S loc_01DA5E
    tst_b(read8(PLAYER_STATE_FLAGS));               charge(12);  // TST.B ($F667).w
    charge(10); if (!Z()) goto loc_01DA5E;                       // BNE.S loc_01DA5E
    bset_m(1, A1 + OBJ_STATUS_SECONDARY);           charge(20);  // BSET #1,$2B(A1)
    move_b_m(150, A1 + 0x35);                       charge(16);  // MOVE.B #150,$35(A1)
    tst_b(read8(BOSS_ACTIVE));                      charge(12);  // TST.B ($F7AA).w
    charge(10); if (!Z()) goto loc_01DA3E;                       // BNE.S loc_01DA3E
    cmp_b(12, read8(A1 + 0x2C));                    charge(16);  // CMPI.B #12,$2C(A1)
    charge(8); if (cc_ls()) goto loc_01DA3E;                     // BLS.S loc_01DA3E
    moveq(0x2C, D0);                                charge(4);   // MOVEQ #$2C,D0
    JSR(0x01DA3E, func_001358, 20);                              // JSR ($001358).l
loc_01DA3E:
    tst_b(read8(A0 + OBJ_PAYLOAD_BREAKER + 1));     charge(12);  // TST.B $43(A0)
    charge(10); if (!Z()) goto loc_01DA52;                       // BNE.S loc_01DA52
    move_l_m(0x0187F0, P1_INVULNERABILITY_SPRITES);           charge(24);  // MOVE.L #$0187F0,($CD7C).w
    move_w_m(A1, P1_INVULNERABILITY_SPRITES + EFFECT_PARENT); charge(12);  // MOVE.W A1,($CDBE).w
    RTS();                                                       // RTS
loc_01DA52:
    move_l_m(0x0187F0, P2_INVULNERABILITY_SPRITES);           charge(24);  // MOVE.L #$0187F0,($CEA4).w
    move_w_m(A1, P2_INVULNERABILITY_SPRITES + EFFECT_PARENT); charge(12);  // MOVE.W A1,($CEE6).w
loc_01DA5E:
    RTS();                                                       // RTS
loc_01DA60:
    // Special state, by player mode, on player 1: 50 rings (uncapped), the palette flash,
    // the state, speed and effects; the breaker becomes invulnerable.
    add_w_m(1, A2);                                 charge(12);  // ADDQ.W #1,(A2)
    add_w_m(50, RINGS);                             charge(20);  // ADDI.W #50,($FE20).w
    move_b_m(1, PAL_EFFECT_B);                      charge(16);  // MOVE.B #1,($F65F).w
    move_b_m(0x0F, PAL_EFFECT_A);                   charge(16);  // MOVE.B #$F,($F65E).w
    move_w_m(60, SPECIAL_RING_DRAIN_TIMER);         charge(16);  // MOVE.W #60,($F670).w
    move_w(read16(PLAYER_MODE), D0);                charge(12);  // MOVE.W ($FF08).w,D0
    sub_w(2, D0);                                   charge(4);   // SUBQ.W #2,D0
    charge(8); if (Z()) goto mode_2;                             // BEQ.S mode_2
    charge(10); if (!C()) goto mode_3;                           // BCC.S mode_3
    scc_m(true, PLAYER_SPECIAL_STATE);              charge(16);  // ST ($FE19).w
    move_b_m(0x1F, PLAYER_1 + OBJ_ANIM);            charge(16);  // MOVE.B #$1F,($B020).w
    move_l_m(0x146816, PLAYER_1 + OBJ_MAPPINGS);    charge(24);  // MOVE.L #$146816,($B00C).w
    move_l_m(0x0A000030, P1_TOP_SPEED);             charge(24);  // MOVE.L #$0A000030,($F760).w
    move_w_m(0x0100, P1_DECELERATION);              charge(16);  // MOVE.W #$100,($F764).w
    move_l_m(0x019348, P1_INVULNERABILITY_SPRITES);           charge(24);  // MOVE.L #$019348,($CD7C).w
    move_l_m(0x01A494, SPEED_EFFECT_SLOT);            charge(24);  // MOVE.L #$01A494,($CBC0).w
    charge(10); goto common;                                     // BRA.S common
mode_2:
    clr_b_m(PLAYER_SPECIAL_STATE);                  charge(16);  // CLR.B ($FE19).w
    move_b_m(1, PLAYER_STATE_FLAGS);                charge(16);  // MOVE.B #1,($F667).w
    move_b_m(0x29, PLAYER_1 + OBJ_ANIM);            charge(16);  // MOVE.B #$29,($B020).w
    move_l_m(0x08000018, P1_TOP_SPEED);             charge(24);  // MOVE.L #$08000018,($F760).w
    move_w_m(0x00C0, P1_DECELERATION);              charge(16);  // MOVE.W #$C0,($F764).w
    move_l_m(0x08000018, P2_TOP_SPEED);             charge(24);  // MOVE.L #$08000018,($FEC0).w
    move_w_m(0x00C0, P2_DECELERATION);              charge(16);  // MOVE.W #$C0,($FEC4).w
    move_l_m(0x01A170, P1_INVULNERABILITY_SPRITES);           charge(24);  // MOVE.L #$01A170,($CD7C).w
    charge(10); goto common;                                     // BRA.S common
mode_3:
    move_b_m(1, PLAYER_SPECIAL_STATE);              charge(16);  // MOVE.B #1,($FE19).w
    move_b_m(0x1F, PLAYER_1 + OBJ_ANIM);            charge(16);  // MOVE.B #$1F,($B020).w
    move_l_m(0x08000018, P1_TOP_SPEED);             charge(24);  // MOVE.L #$08000018,($F760).w
    move_w_m(0x00C0, P1_DECELERATION);              charge(16);  // MOVE.W #$C0,($F764).w
    move_l_m(0x01A494, SPEED_EFFECT_SLOT);            charge(24);  // MOVE.L #$01A494,($CBC0).w
common:
    move_b_m(0x81, PLAYER_1 + OBJ_OBJECT_CONTROL);  charge(16);  // MOVE.B #$81,($B02E).w
    clr_b_m(PLAYER_1 + 0x35);                       charge(16);  // CLR.B ($B035).w
    bset_m(1, A1 + OBJ_STATUS_SECONDARY);           charge(20);  // BSET #1,$2B(A1)
    moveq(-0x61, D0);                               charge(4);   // MOVEQ #-$61,D0
    JSR(0x01DB26, func_001380, 20);                              // JSR ($001380).l
    moveq(0x2C, D0);                                charge(4);   // MOVEQ #$2C,D0
    charge(12); JMP(0x001358);                                   // JMP ($001358).l
loc_01DB2E:
    // Linger 29 frames after the award, then gone.
    sub_w_m(1, A0 + OBJ_PAYLOAD_LINGER);            charge(16);  // SUBQ.W #1,$24(A0)
    charge(10); if (!N()) JMP(0x01ABC6);                         // BPL.W $01ABC6
    charge(10); JMP(0x01ABB6);                                   // BRA.W $01ABB6
}
uint32_t func_01D7BA(uint32_t) { return box_payload(0x01D7BA); }
uint32_t func_01D7CE(uint32_t) { return box_payload(0x01D7CE); }
uint32_t func_01D7FC(uint32_t) { return box_payload(0x01D7FC); }
uint32_t func_01D81A(uint32_t) { return box_payload(0x01D81A); }
uint32_t func_01D820(uint32_t) { return box_payload(0x01D820); }
uint32_t func_01D83C(uint32_t) { return box_payload(0x01D83C); }
uint32_t func_01D850(uint32_t) { return box_payload(0x01D850); }
uint32_t func_01D86C(uint32_t) { return box_payload(0x01D86C); }
uint32_t func_01D890(uint32_t) { return box_payload(0x01D890); }
uint32_t func_01D898(uint32_t) { return box_payload(0x01D898); }
uint32_t func_01D8AC(uint32_t) { return box_payload(0x01D8AC); }
uint32_t func_01D8CC(uint32_t) { return box_payload(0x01D8CC); }
uint32_t func_01D8DA(uint32_t) { return box_payload(0x01D8DA); }
uint32_t func_01D8F6(uint32_t) { return box_payload(0x01D8F6); }
uint32_t func_01D8FE(uint32_t) { return box_payload(0x01D8FE); }
uint32_t func_01D90A(uint32_t) { return box_payload(0x01D90A); }
uint32_t func_01D93A(uint32_t) { return box_payload(0x01D93A); }
uint32_t func_01D94C(uint32_t) { return box_payload(0x01D94C); }
uint32_t func_01D954(uint32_t) { return box_payload(0x01D954); }
uint32_t func_01D984(uint32_t) { return box_payload(0x01D984); }
uint32_t func_01D992(uint32_t) { return box_payload(0x01D992); }
uint32_t func_01D9C2(uint32_t) { return box_payload(0x01D9C2); }
uint32_t func_01D9D0(uint32_t) { return box_payload(0x01D9D0); }
uint32_t func_01DA00(uint32_t) { return box_payload(0x01DA00); }
uint32_t func_01DA0E(uint32_t) { return box_payload(0x01DA0E); }
uint32_t func_01DA3E(uint32_t) { return box_payload(0x01DA3E); }
uint32_t func_01DA52(uint32_t) { return box_payload(0x01DA52); }
uint32_t func_01DA5E(uint32_t) { return box_payload(0x01DA5E); }
uint32_t func_01DA60(uint32_t) { return box_payload(0x01DA60); }
uint32_t func_01DB2E(uint32_t) { return box_payload(0x01DB2E); }
