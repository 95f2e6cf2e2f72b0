// End-of-play messages: after the last life or when the time ran out, player 1's death
// turns fixed slots 2 and 3 into the two halves of the message. Once the pattern-load
// queue is empty they slide in from the screen edges to the middle and hold there for
// 480 frames or until A, B, C or Start is newly pressed on either pad; the left half then
// leaves the level (game mode 0x14 with continues left, else 0) or, after a time-out,
// restarts it from the last restart point with the saved time cleared. While the message
// holds the touch list is emptied every frame, as the game does.
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/save/ram.h"
#include "game/stage_flow/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

constexpr uint32_t MESSAGE_MAPPINGS = 0x02EDD0;
constexpr uint32_t OBJ_MESSAGE_HOLD = 0x24;            // word: frames left to hold

static uint32_t end_of_play(uint32_t entry) {
    switch (entry) {
    case 0x02D5C6: goto loc_02D5C6;
    case 0x02D5CE: goto loc_02D5CE;
    case 0x02D5DE: goto loc_02D5DE;
    case 0x02D5F2: goto loc_02D5F2;
    case 0x02D612: goto loc_02D612;
    case 0x02D620: goto loc_02D620;
    case 0x02D62A: goto loc_02D62A;
    case 0x02D638: goto loc_02D638;
    case 0x02D666: goto loc_02D666;
    case 0x02D680: goto loc_02D680;
    case 0x02D68A: goto loc_02D68A;
    }
loc_02D5C6:
    tst_l(read32(PLC_QUEUE));                       charge(16);  // TST.L ($F680).w
    charge(8); if (Z()) goto loc_02D5CE;                         // BEQ.S loc_02D5CE
    RTS();                                                       // RTS
loc_02D5CE:
    // The last-life message's left half stores the lives (now 0) in the save slot.
    tst_b(read8(A0 + OBJ_MAPPING_FRAME));           charge(12);  // TST.B $22(A0)
    charge(10); if (!Z()) goto loc_02D5DE;                       // BNE.S loc_02D5DE
    scc_m(cc_t(), SAVE_KEEP_SR);                    charge(16);  // ST ($EF56).w
    JSR(0x02D5DE, func_00C532, 20);                              // JSR ($00C532).l
loc_02D5DE:
    move_w_m(0x50, A0 + OBJ_X);                     charge(16);  // MOVE.W #$50,$10(A0)
    btst_m(0, A0 + OBJ_MAPPING_FRAME);              charge(16);  // BTST #0,$22(A0)
    charge(8); if (Z()) goto loc_02D5F2;                         // BEQ.S loc_02D5F2
    move_w_m(0x1F0, A0 + OBJ_X);                    charge(16);  // MOVE.W #$1F0,$10(A0)
loc_02D5F2:
    move_w_m(0xF0, A0 + OBJ_Y);                     charge(16);  // MOVE.W #$F0,$14(A0)
    move_l_m(MESSAGE_MAPPINGS, A0 + OBJ_MAPPINGS);  charge(24);  // MOVE.L #$02EDD0,$C(A0)
    move_w_m(0x879C, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$879C,$A(A0)
    move_w_m(0, A0 + OBJ_PRIORITY);                 charge(16);  // MOVE.W #0,8(A0)
    move_l_m(0x02D612, A0);                         charge(20);  // MOVE.L #$02D612,(A0)
loc_02D612:
    // Sliding 16 pixels a frame toward the middle; not drawn in the frame it arrives.
    moveq(16, D1);                                  charge(4);   // MOVEQ #16,D1
    cmp_w(0x120, read16(A0 + OBJ_X));               charge(16);  // CMPI.W #$120,$10(A0)
    charge(8); if (Z()) goto loc_02D62A;                         // BEQ.S loc_02D62A
    charge(8); if (C()) goto loc_02D620;                         // BCS.S loc_02D620
    moveq(-16, D1);                                 charge(4);   // MOVEQ #-16,D1
loc_02D620:
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_02D62A:
    move_w_m(0x1E0, A0 + OBJ_MESSAGE_HOLD);         charge(16);  // MOVE.W #$1E0,$24(A0)
    move_l_m(0x02D638, A0);                         charge(20);  // MOVE.L #$02D638,(A0)
    RTS();                                                       // RTS
loc_02D638:
    // Holding: only the left half reads the pads and counts.
    clr_w_m(TOUCH_LIST);                            charge(16);  // CLR.W ($E380).w
    btst_m(0, A0 + OBJ_MAPPING_FRAME);              charge(16);  // BTST #0,$22(A0)
    charge(10); if (!Z()) goto loc_02D68A;                       // BNE.W loc_02D68A
    move_b(read8(JOY_PRESS), D0);                   charge(12);  // MOVE.B ($F605).w,D0
    or_b(read8(JOY2_PRESS), D0);                    charge(12);  // OR.B ($F607).w,D0
    and_b(0xF0, D0);                                charge(8);   // ANDI.B #$F0,D0
    charge(10); if (!Z()) goto loc_02D666;                       // BNE.W loc_02D666
    tst_w(read16(A0 + OBJ_MESSAGE_HOLD));           charge(12);  // TST.W $24(A0)
    charge(8); if (Z()) goto loc_02D666;                         // BEQ.S loc_02D666
    sub_w_m(1, A0 + OBJ_MESSAGE_HOLD);              charge(16);  // SUBQ.W #1,$24(A0)
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_02D666:
    tst_b(read8(LEVEL_FLAG_FE1A));                  charge(12);  // TST.B ($FE1A).w
    charge(10); if (!Z()) goto loc_02D680;                       // BNE.S loc_02D680
    move_b_m(0x14, GAME_MODE);                      charge(16);  // MOVE.B #$14,($F600).w
    tst_b(read8(CONTINUES));                        charge(12);  // TST.B ($FE18).w
    charge(10); if (!Z()) goto loc_02D68A;                       // BNE.S loc_02D68A
    clr_b_m(GAME_MODE);                             charge(16);  // CLR.B ($F600).w
    charge(10); goto loc_02D68A;                                 // BRA.W loc_02D68A
loc_02D680:
    // Time-out: the level starts again from the restart point at time 0.
    clr_l_m(SAVED_LEVEL_TIME);                      charge(24);  // CLR.L ($FE34).w
    move_w_m(1, LEVEL_RESTART);                     charge(16);  // MOVE.W #1,($FE02).w
loc_02D68A:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// Message half: waits for the pattern-load queue, then sets itself up.
uint32_t func_02D5C6(uint32_t) { return end_of_play(0x02D5C6); }
uint32_t func_02D5CE(uint32_t) { return end_of_play(0x02D5CE); }
uint32_t func_02D5DE(uint32_t) { return end_of_play(0x02D5DE); }
uint32_t func_02D5F2(uint32_t) { return end_of_play(0x02D5F2); }
// Message half sliding in.
uint32_t func_02D612(uint32_t) { return end_of_play(0x02D612); }
uint32_t func_02D620(uint32_t) { return end_of_play(0x02D620); }
uint32_t func_02D62A(uint32_t) { return end_of_play(0x02D62A); }
// Message half holding; the left half ends the hold.
uint32_t func_02D638(uint32_t) { return end_of_play(0x02D638); }
uint32_t func_02D666(uint32_t) { return end_of_play(0x02D666); }
uint32_t func_02D680(uint32_t) { return end_of_play(0x02D680); }
uint32_t func_02D68A(uint32_t) { return end_of_play(0x02D68A); }
