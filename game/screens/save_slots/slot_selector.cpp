// The save-slot screen's selector (object slot 1): it marks one of the ten places of the
// strip (the no-save panel, the eight slots, the erase item), moves one place on left or
// right in a glide of 13 frames at 8 pixels a frame, either across the screen or by
// scrolling the strip under it, blinks, and leaves for the title screen on B.
//
// Left and right pressed in the same frame would move the place down and back up while a
// glide to the right starts, so that the selector would rest one place beside the slot
// it names (and in erase mode the wrong slot would be erased): such a frame takes neither.
#include "game/save/ram.h"
#include "game/screens/save_slots/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t PRESS_LEFT_RIGHT = 0x0C;

// After the test of the left or the right button (Z set: not pressed): both pressed at once
// count as neither.
static void refuse_left_and_right_together(void) {
    if ((read8(JOY_PRESS) & PRESS_LEFT_RIGHT) == PRESS_LEFT_RIGHT) ccr_set(SR_Z, SR_Z);
}

// Initialisation (the place left by the last visit, reached by whole glides from place 0)
// and the frame routine: B, input, the glide, the drawn x, the blinking.
static uint32_t slot_selector(uint32_t entry) {
    switch (entry) {
    case 0x00D1C6: goto loc_00D1C6;
    case 0x00D1C8: goto loc_00D1C8;
    case 0x00D1DE: goto loc_00D1DE;
    case 0x00D1E6: goto loc_00D1E6;
    case 0x00D1FA: goto loc_00D1FA;
    case 0x00D212: goto loc_00D212;
    case 0x00D238: goto loc_00D238;
    case 0x00D24C: goto loc_00D24C;
    case 0x00D254: goto loc_00D254;
    case 0x00D272: goto loc_00D272;
    case 0x00D27A: goto loc_00D27A;
    case 0x00D288: goto loc_00D288;
    case 0x00D28A: goto loc_00D28A;
    case 0x00D2B0: goto loc_00D2B0;
    case 0x00D2C2: goto loc_00D2C2;
    case 0x00D2CE: goto loc_00D2CE;
    case 0x00D2E0: goto loc_00D2E0;
    case 0x00D2F8: goto loc_00D2F8;
    case 0x00D30A: goto loc_00D30A;
    }
loc_00D1B6:
    move_w(0xA8, D0);                               charge(8);   // MOVE.W #$A8,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_b(read8(SLOT_SELECTOR_POS), D2);           charge(12);  // MOVE.B ($EF4B).w,D2
    charge(8); if (Z()) goto loc_00D1E6;                         // BEQ.S loc_00D1E6
    sub_w(1, D2);                                   charge(4);   // SUBQ.W #1,D2
loc_00D1C6:
    moveq(12, D3);                                  charge(4);   // MOVEQ #12,D3
loc_00D1C8:
    add_w(8, D0);                                   charge(4);   // ADDQ.W #8,D0
    cmp_w(0x120, D0);                               charge(8);   // CMPI.W #$120,D0
    charge(8); if (cc_ls()) goto loc_00D1DE;                     // BLS.S loc_00D1DE
    sub_w(8, D0);                                   charge(4);   // SUBQ.W #8,D0
    add_w(8, D1);                                   charge(4);   // ADDQ.W #8,D1
    cmp_w(0x2C0, D1);                               charge(8);   // CMPI.W #$2C0,D1
    charge(8); if (cc_ls()) goto loc_00D1DE;                     // BLS.S loc_00D1DE
    sub_w(8, D1);                                   charge(4);   // SUBQ.W #8,D1
    add_w(8, D0);                                   charge(4);   // ADDQ.W #8,D0
loc_00D1DE:
    charge(10); if (dbra(D3)) goto loc_00D1C8;                   // DBF D3,loc_00D1C8
    charge(10); if (dbra(D2)) goto loc_00D1C6;                   // DBF D2,loc_00D1C6
loc_00D1E6:
    move_w_m(D0, A0 + SELECTOR_BASE_X);             charge(12);  // MOVE.W D0,$12(A0)
    move_w_m(D1, PLANE_A_X);                        charge(12);  // MOVE.W D1,($EE80).w
    neg_w(D1);                                      charge(4);   // NEG.W D1
    move_w_m(D1, HSCROLL_BUFFER + 2);               charge(12);  // MOVE.W D1,($E002).w
    move_l_m(0x00D1FA, A0);                         charge(20);  // MOVE.L #$D1FA,(A0)
loc_00D1FA:
    tst_w(read16(EVENT_SCRATCH_O));                 charge(12);  // TST.W ($EEE4).w
    charge(10); if (!Z()) goto loc_00D212;                       // BNE.S loc_00D212
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(8); if (Z()) goto loc_00D212;                         // BEQ.S loc_00D212
    move_b_m(0x04, GAME_MODE);                      charge(16);  // MOVE.B #4,($F600).w
    charge(10); goto loc_00D2CE;                                 // BRA.W loc_00D2CE
loc_00D212:
    tst_w(read16(EVENT_SCRATCH_N));                 charge(12);  // TST.W ($EEE2).w
    charge(10); if (!Z()) goto loc_00D2CE;                       // BNE.W loc_00D2CE
    tst_w(read16(A0 + SELECTOR_TIMER_FIELD));       charge(12);  // TST.W $30(A0)
    charge(10); if (!Z()) goto loc_00D28A;                       // BNE.S loc_00D28A
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    btst_m(2, JOY_PRESS);                           charge(16);  // BTST #2,($F605).w
    refuse_left_and_right_together();
    charge(8); if (Z()) goto loc_00D254;                         // BEQ.S loc_00D254
    // The lowest place: 0, or 1 while erase mode is on.
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    tst_w(read16(EVENT_SCRATCH_O));                 charge(12);  // TST.W ($EEE4).w
    charge(8); if (Z()) goto lowest_place;                       // BEQ.S lowest_place
    moveq(1, D2);                                   charge(4);   // MOVEQ #1,D2
lowest_place:
    cmp_b(read8(SLOT_SELECTOR_POS), D2);            charge(12);  // CMP.B ($EF4B).w,D2
loc_00D238:
    charge(10); if (!C()) goto loc_00D254;                       // BCC.S loc_00D254
    sub_b_m(1, SLOT_SELECTOR_POS);                  charge(16);  // SUBQ.B #1,($EF4B).w
    move_w(0xB7, D0);                               charge(8);   // MOVE.W #$B7,D0
    tst_w(read16(EVENT_SCRATCH_O));                 charge(12);  // TST.W ($EEE4).w
    charge(8); if (Z()) goto loc_00D24C;                         // BEQ.S loc_00D24C
    move_w(0x7B, D0);                               charge(8);   // MOVE.W #$7B,D0
loc_00D24C:
    JSR(0x00D252, func_001380, 20);                              // JSR ($001380).l
    moveq(-8, D0);                                  charge(4);   // MOVEQ #-8,D0
loc_00D254:
    btst_m(3, JOY_PRESS);                           charge(16);  // BTST #3,($F605).w
    refuse_left_and_right_together();
    charge(8); if (Z()) goto loc_00D27A;                         // BEQ.S loc_00D27A
    cmp_b(9, read8(SLOT_SELECTOR_POS));             charge(16);  // CMPI.B #9,($EF4B).w
    charge(8); if (Z()) goto loc_00D27A;                         // BEQ.S loc_00D27A
    add_b_m(1, SLOT_SELECTOR_POS);                  charge(16);  // ADDQ.B #1,($EF4B).w
    moveq(-0x49, D0);                               charge(4);   // MOVEQ #-$49,D0
    tst_w(read16(EVENT_SCRATCH_O));                 charge(12);  // TST.W ($EEE4).w
    charge(8); if (Z()) goto loc_00D272;                         // BEQ.S loc_00D272
    moveq(0x7B, D0);                                charge(4);   // MOVEQ #$7B,D0
loc_00D272:
    JSR(0x00D278, func_001380, 20);                              // JSR ($001380).l
    moveq(8, D0);                                   charge(4);   // MOVEQ #8,D0
loc_00D27A:
    move_w_m(D0, A0 + SELECTOR_STEP_FIELD);         charge(12);  // MOVE.W D0,$2E(A0)
    charge(8); if (Z()) goto loc_00D288;                         // BEQ.S loc_00D288
    move_w_m(13, A0 + SELECTOR_TIMER_FIELD);        charge(16);  // MOVE.W #13,$30(A0)
    charge(10); goto loc_00D28A;                                 // BRA.S loc_00D28A
loc_00D288:
    charge(10); goto loc_00D2CE;                                 // BRA.S loc_00D2CE
loc_00D28A:
    // One glide step: the selector moves up to x 0x120, the strip scrolls 0 to 0x2C0.
    move_w(read16(A0 + SELECTOR_BASE_X), D0);       charge(12);  // MOVE.W $12(A0),D0
    move_w(read16(PLANE_A_X), D1);                  charge(12);  // MOVE.W ($EE80).w,D1
    move_w(read16(A0 + SELECTOR_STEP_FIELD), D2);   charge(12);  // MOVE.W $2E(A0),D2
    charge(8); if (N()) goto loc_00D2B0;                         // BMI.S loc_00D2B0
    add_w(D2, D0);                                  charge(4);   // ADD.W D2,D0
    cmp_w(0x120, D0);                               charge(8);   // CMPI.W #$120,D0
    charge(8); if (cc_ls()) goto loc_00D2C2;                     // BLS.S loc_00D2C2
    sub_w(D2, D0);                                  charge(4);   // SUB.W D2,D0
    add_w(D2, D1);                                  charge(4);   // ADD.W D2,D1
    cmp_w(0x2C0, D1);                               charge(8);   // CMPI.W #$2C0,D1
    charge(8); if (cc_ls()) goto loc_00D2C2;                     // BLS.S loc_00D2C2
    sub_w(D2, D1);                                  charge(4);   // SUB.W D2,D1
    add_w(D2, D0);                                  charge(4);   // ADD.W D2,D0
    charge(10); goto loc_00D2C2;                                 // BRA.S loc_00D2C2
loc_00D2B0:
    add_w(D2, D0);                                  charge(4);   // ADD.W D2,D0
    cmp_w(0x120, D0);                               charge(8);   // CMPI.W #$120,D0
    charge(10); if (!C()) goto loc_00D2C2;                       // BCC.S loc_00D2C2
    sub_w(D2, D0);                                  charge(4);   // SUB.W D2,D0
    add_w(D2, D1);                                  charge(4);   // ADD.W D2,D1
    charge(10); if (!N()) goto loc_00D2C2;                       // BPL.S loc_00D2C2
    sub_w(D2, D1);                                  charge(4);   // SUB.W D2,D1
    add_w(D2, D0);                                  charge(4);   // ADD.W D2,D0
loc_00D2C2:
    move_w_m(D0, A0 + SELECTOR_BASE_X);             charge(12);  // MOVE.W D0,$12(A0)
    move_w_m(D1, PLANE_A_X);                        charge(12);  // MOVE.W D1,($EE80).w
    sub_w_m(1, A0 + SELECTOR_TIMER_FIELD);          charge(16);  // SUBQ.W #1,$30(A0)
loc_00D2CE:
    // Placement: the end places sit 8 pixels inside; frame 1 near the middle.
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(SLOT_SELECTOR_POS), D0);           charge(12);  // MOVE.B ($EF4B).w,D0
    charge(10); if (!Z()) goto not_first_place;                  // BNE.S not_first_place
    moveq(8, D1);                                   charge(4);   // MOVEQ #8,D1
not_first_place:
    cmp_b(9, D0);                                   charge(8);   // CMPI.B #9,D0
    charge(10); if (!Z()) goto loc_00D2E0;                       // BNE.S loc_00D2E0
    moveq(-8, D1);                                  charge(4);   // MOVEQ #-8,D1
loc_00D2E0:
    add_w(read16(A0 + SELECTOR_BASE_X), D1);        charge(12);  // ADD.W $12(A0),D1
    move_w_m(D1, A0 + OBJ_X);                       charge(12);  // MOVE.W D1,$10(A0)
    moveq(2, D2);                                   charge(4);   // MOVEQ #2,D2
    cmp_w(0xF0, D1);                                charge(8);   // CMPI.W #$F0,D1
    charge(8); if (C()) goto loc_00D2F8;                         // BCS.S loc_00D2F8
    cmp_w(0x148, D1);                               charge(8);   // CMPI.W #$148,D1
    charge(10); if (cc_hi()) goto loc_00D2F8;                    // BHI.S loc_00D2F8
    moveq(1, D2);                                   charge(4);   // MOVEQ #1,D2
loc_00D2F8:
    move_b_m(D2, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D2,$22(A0)
    btst_m(2, LEVEL_FRAME_WORD + 1);                charge(16);  // BTST #2,($FE05).w
    charge(8); if (Z()) goto loc_00D30A;                         // BEQ.S loc_00D30A
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_00D30A:
    RTS();                                                       // RTS
}
uint32_t func_00D1B6(uint32_t) { return slot_selector(0x00D1B6); }
uint32_t func_00D1C6(uint32_t) { return slot_selector(0x00D1C6); }
uint32_t func_00D1C8(uint32_t) { return slot_selector(0x00D1C8); }
uint32_t func_00D1DE(uint32_t) { return slot_selector(0x00D1DE); }
uint32_t func_00D1E6(uint32_t) { return slot_selector(0x00D1E6); }
uint32_t func_00D1FA(uint32_t) { return slot_selector(0x00D1FA); }
uint32_t func_00D212(uint32_t) { return slot_selector(0x00D212); }
uint32_t func_00D238(uint32_t) { return slot_selector(0x00D238); }
uint32_t func_00D24C(uint32_t) { return slot_selector(0x00D24C); }
uint32_t func_00D254(uint32_t) { return slot_selector(0x00D254); }
uint32_t func_00D272(uint32_t) { return slot_selector(0x00D272); }
uint32_t func_00D27A(uint32_t) { return slot_selector(0x00D27A); }
uint32_t func_00D288(uint32_t) { return slot_selector(0x00D288); }
uint32_t func_00D28A(uint32_t) { return slot_selector(0x00D28A); }
uint32_t func_00D2B0(uint32_t) { return slot_selector(0x00D2B0); }
uint32_t func_00D2C2(uint32_t) { return slot_selector(0x00D2C2); }
uint32_t func_00D2CE(uint32_t) { return slot_selector(0x00D2CE); }
uint32_t func_00D2E0(uint32_t) { return slot_selector(0x00D2E0); }
uint32_t func_00D2F8(uint32_t) { return slot_selector(0x00D2F8); }
uint32_t func_00D30A(uint32_t) { return slot_selector(0x00D30A); }
