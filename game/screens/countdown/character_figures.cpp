// The lead and second character figures of the countdown screen (slots 0 and 1). They
// wait in place until the countdown controller's flags start them; then they switch to the
// characters' own art and animations, play a short sequence and run off the right edge.
// In the first layout the second figure ends the screen, in the second layout (an attached
// cartridge) the lead figure alone does, started by the runner of slot 2.
#include "game/partner/ram.h"
#include "game/players/ram.h"
#include "game/screens/countdown/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t FIGURE_MAPPINGS = 0x05CC4A;        // the screen's own figure images
static constexpr uint32_t LEAD_MAPPINGS = 0x146620;          // the lead character's mapping table
static constexpr uint32_t SECOND_MAPPINGS = 0x148EB8;        // the second character's mapping table
static constexpr uint32_t LEAD1_ROUTINES = 0x05C5A2;         // word offsets by routine
static constexpr uint32_t LEAD1_POSES = 0x05C622;            // (mapping frame, x-flip flag) by 2, 4, 6, 8
static constexpr uint32_t LEAD2_ROUTINES = 0x05C67A;
static constexpr uint32_t SECOND_ROUTINES = 0x05C7AA;
static constexpr uint32_t LEAD2_WAIT_SCRIPT = 0x05CBC5;
static constexpr uint32_t LEAD2_RUN_SCRIPT = 0x05CBB4;
static constexpr uint32_t ATTACHED_PART_FIXUP_SLOT = OBJECT_SLOTS + 98 * OBJECT_SLOT_SIZE;
static constexpr uint32_t ATTACHED_PART_PARENT = 0x30;       // word: the attached part's parent slot

// Lead figure, first layout: waiting images of the screen's art (0x05C52A, 0x05C55C, shown
// through 0x05C57C), the switch (0x05C582) to the dispatcher (0x05C588), then the lead
// character's art: frame 0x5A and four poses of 7 frames each (0x05C5AC, 0x05C5D0 with its
// return 0x05C606 and end 0x05C608), 16 frames of animation in place (0x05C62C, 0x05C63A),
// the run to x 0x1E0 (0x05C642, 0x05C656) and the rest past the edge (0x05C65E).
static uint32_t lead_figure(uint32_t entry) {
    switch (entry) {
    case 0x05C55C: goto loc_05C55C;
    case 0x05C57C: goto loc_05C57C;
    case 0x05C582: goto loc_05C582;
    case 0x05C588: goto loc_05C588;
    case 0x05C5AC: goto loc_05C5AC;
    case 0x05C5D0: goto loc_05C5D0;
    case 0x05C606: goto loc_05C606;
    case 0x05C608: goto loc_05C608;
    case 0x05C62C: goto loc_05C62C;
    case 0x05C63A: goto loc_05C63A;
    case 0x05C642: goto loc_05C642;
    case 0x05C656: goto loc_05C656;
    case 0x05C65E: goto loc_05C65E;
    }
loc_05C52A:
    move_l_m(FIGURE_MAPPINGS, A0 + OBJ_MAPPINGS);   charge(24);  // MOVE.L #$05CC4A,$C(A0)
    move_w_m(0x008C, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$8C,$A(A0)
    move_w_m(0x280, A0 + OBJ_PRIORITY);             charge(16);  // MOVE.W #$280,8(A0)
    move_b_m(12, A0 + OBJ_WIDTH_PIXELS);            charge(16);  // MOVE.B #12,7(A0)
    move_b_m(20, A0 + OBJ_HEIGHT_PIXELS);           charge(16);  // MOVE.B #20,6(A0)
    move_w_m(0x118, A0 + OBJ_X);                    charge(16);  // MOVE.W #$118,$10(A0)
    move_w_m(0x120, A0 + OBJ_Y);                    charge(16);  // MOVE.W #$120,$14(A0)
    move_l_m(0x05C55C, A0);                         charge(20);  // MOVE.L #$05C55C,(A0)
loc_05C55C:
    movea_w(read16(EVENT_OBJECT_SLOT), A1);         charge(12);  // MOVEA.W ($FAA4).w,A1
    btst_m(3, A1 + OBJ_COUNTDOWN_FLAGS);            charge(16);  // BTST #3,$38(A1)
    charge(10); if (!Z()) goto loc_05C582;                       // BNE.S loc_05C582
    // Images 0 and 1 alternate every 16 frames.
    move_b_m(0, A0 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #0,$22(A0)
    btst_m(4, INTERNAL_FRAME + 3);                  charge(16);  // BTST #4,($FE0F).w
    charge(8); if (Z()) goto loc_05C57C;                         // BEQ.S loc_05C57C
    move_b_m(1, A0 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #1,$22(A0)
loc_05C57C:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_05C582:
    move_l_m(0x05C588, A0);                         charge(20);  // MOVE.L #$05C588,(A0)
loc_05C588:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(LEAD1_ROUTINES + sext_w(D0)), D1); charge(14); // MOVE.W $05C5A2(PC,D0.W),D1
    JSR_ADDR(0x05C596, LEAD1_ROUTINES + sext_w(D1), 22);         // JSR $05C5A2(PC,D1.W)
    JSR(0x05C59C, func_012CB4, 20);                              // JSR ($012CB4).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_05C5AC:
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    move_l_m(LEAD_MAPPINGS, A0 + OBJ_MAPPINGS);     charge(24);  // MOVE.L #$146620,$C(A0)
    move_w_m(0x0680, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$680,$A(A0)
    clr_b_m(P1_LOADED_ART_FRAME);                   charge(16);  // CLR.B ($F766).w
    move_b_m(0x5A, A0 + OBJ_MAPPING_FRAME);         charge(16);  // MOVE.B #$5A,$22(A0)
    move_b_m(6, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #6,$24(A0)
    RTS();                                                       // RTS
loc_05C5D0:
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_05C606;                       // BPL.S loc_05C606
    move_b_m(6, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #6,$24(A0)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM_FRAME), D0);         charge(12);  // MOVE.B $23(A0),D0
    add_b(2, D0);                                   charge(4);   // ADDQ.B #2,D0
    cmp_b(10, D0);                                  charge(8);   // CMPI.B #10,D0
    charge(10); if (!C()) goto loc_05C608;                       // BCC.S loc_05C608
    move_b_m(D0, A0 + OBJ_ANIM_FRAME);              charge(12);  // MOVE.B D0,$23(A0)
    move_b_m(read8(LEAD1_POSES + sext_w(D0)), A0 + OBJ_MAPPING_FRAME); charge(22); // MOVE.B $05C622(PC,D0.W),$22(A0)
    bclr_m(0, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCLR #0,4(A0)
    move_b(read8(LEAD1_POSES + 1 + sext_w(D0)), D1); charge(14); // MOVE.B $05C623(PC,D0.W),D1
    charge(8); if (Z()) goto loc_05C606;                         // BEQ.S loc_05C606
    bset_m(0, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BSET #0,4(A0)
loc_05C606:
    RTS();                                                       // RTS
loc_05C608:
    move_b_m(4, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #4,5(A0)
    // anim 0 against prev_anim 1: the animation restarts.
    move_w_m(0x0001, A0 + OBJ_ANIM);                charge(16);  // MOVE.W #1,$20(A0)
    move_w_m(0x600, A0 + OBJ_GROUND_VEL);           charge(16);  // MOVE.W #$600,$1C(A0)
    move_w_m(15, A0 + OBJ_TIMER);                   charge(16);  // MOVE.W #15,$2E(A0)
    RTS();                                                       // RTS
loc_05C62C:
    JSR(0x05C632, func_012600, 20);                              // JSR ($012600).l
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(8); if (N()) goto loc_05C63A;                         // BMI.S loc_05C63A
    RTS();                                                       // RTS
loc_05C63A:
    move_b_m(6, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #6,5(A0)
    RTS();                                                       // RTS
loc_05C642:
    JSR(0x05C648, func_012600, 20);                              // JSR ($012600).l
    add_w_m(6, A0 + OBJ_X);                         charge(16);  // ADDQ.W #6,$10(A0)
    cmp_w(0x1E0, read16(A0 + OBJ_X));               charge(16);  // CMPI.W #$1E0,$10(A0)
    charge(10); if (!C()) goto loc_05C656;                       // BCC.S loc_05C656
    RTS();                                                       // RTS
loc_05C656:
    move_b_m(8, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #8,5(A0)
    RTS();                                                       // RTS
loc_05C65E:
    RTS();                                                       // RTS
}

uint32_t func_05C52A(uint32_t) { return lead_figure(0x05C52A); }
uint32_t func_05C55C(uint32_t) { return lead_figure(0x05C55C); }
uint32_t func_05C57C(uint32_t) { return lead_figure(0x05C57C); }
uint32_t func_05C582(uint32_t) { return lead_figure(0x05C582); }
uint32_t func_05C588(uint32_t) { return lead_figure(0x05C588); }
uint32_t func_05C5AC(uint32_t) { return lead_figure(0x05C5AC); }
uint32_t func_05C5D0(uint32_t) { return lead_figure(0x05C5D0); }
uint32_t func_05C606(uint32_t) { return lead_figure(0x05C606); }
uint32_t func_05C608(uint32_t) { return lead_figure(0x05C608); }
uint32_t func_05C62C(uint32_t) { return lead_figure(0x05C62C); }
uint32_t func_05C63A(uint32_t) { return lead_figure(0x05C63A); }
uint32_t func_05C642(uint32_t) { return lead_figure(0x05C642); }
uint32_t func_05C656(uint32_t) { return lead_figure(0x05C656); }
uint32_t func_05C65E(uint32_t) { return lead_figure(0x05C65E); }

// Lead figure, second layout: the dispatcher (0x05C660) with the lead character's art
// from the start; set-up (0x05C684), the waiting script until the runner has passed x
// 0x120 (0x05C6B6, 0x05C6CC), pose 0xBA for 8 frames (0x05C6E0, return 0x05C6F2), then the
// run (0x05C6F4) that ends the screen at x 0x1E0 (0x05C70A, return 0x05C716).
static uint32_t lead_figure_second(uint32_t entry) {
    switch (entry) {
    case 0x05C684: goto loc_05C684;
    case 0x05C6B6: goto loc_05C6B6;
    case 0x05C6CC: goto loc_05C6CC;
    case 0x05C6E0: goto loc_05C6E0;
    case 0x05C6F2: goto loc_05C6F2;
    case 0x05C6F4: goto loc_05C6F4;
    case 0x05C70A: goto loc_05C70A;
    case 0x05C716: goto loc_05C716;
    }
loc_05C660:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(LEAD2_ROUTINES + sext_w(D0)), D1); charge(14); // MOVE.W $05C67A(PC,D0.W),D1
    JSR_ADDR(0x05C66E, LEAD2_ROUTINES + sext_w(D1), 22);         // JSR $05C67A(PC,D1.W)
    JSR(0x05C674, func_012CB4, 20);                              // JSR ($012CB4).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_05C684:
    move_b_m(2, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #2,5(A0)
    move_l_m(LEAD_MAPPINGS, A0 + OBJ_MAPPINGS);     charge(24);  // MOVE.L #$146620,$C(A0)
    move_w_m(0x0680, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$680,$A(A0)
    move_w_m(0x280, A0 + OBJ_PRIORITY);             charge(16);  // MOVE.W #$280,8(A0)
    move_b_m(12, A0 + OBJ_WIDTH_PIXELS);            charge(16);  // MOVE.B #12,7(A0)
    move_b_m(20, A0 + OBJ_HEIGHT_PIXELS);           charge(16);  // MOVE.B #20,6(A0)
    move_w_m(0x120, A0 + OBJ_X);                    charge(16);  // MOVE.W #$120,$10(A0)
    move_w_m(0x120, A0 + OBJ_Y);                    charge(16);  // MOVE.W #$120,$14(A0)
loc_05C6B6:
    movea_w(read16(EVENT_OBJECT_SLOT), A1);         charge(12);  // MOVEA.W ($FAA4).w,A1
    btst_m(2, A1 + OBJ_COUNTDOWN_FLAGS);            charge(16);  // BTST #2,$38(A1)
    charge(10); if (!Z()) goto loc_05C6CC;                       // BNE.S loc_05C6CC
    movea_l(LEAD2_WAIT_SCRIPT, A1);                 charge(8);   // LEA $05CBC5(PC),A1
    charge(12); JMP(0x084512);                                   // JMP ($084512).l
loc_05C6CC:
    move_b_m(4, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #4,5(A0)
    move_b_m(0xBA, A0 + OBJ_MAPPING_FRAME);         charge(16);  // MOVE.B #$BA,$22(A0)
    move_w_m(7, A0 + OBJ_TIMER);                    charge(16);  // MOVE.W #7,$2E(A0)
    RTS();                                                       // RTS
loc_05C6E0:
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(10); if (!N()) goto loc_05C6F2;                       // BPL.S loc_05C6F2
    move_b_m(6, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #6,5(A0)
    move_b_m(0x21, A0 + OBJ_MAPPING_FRAME);         charge(16);  // MOVE.B #$21,$22(A0)
loc_05C6F2:
    RTS();                                                       // RTS
loc_05C6F4:
    add_w_m(6, A0 + OBJ_X);                         charge(16);  // ADDQ.W #6,$10(A0)
    cmp_w(0x1E0, read16(A0 + OBJ_X));               charge(16);  // CMPI.W #$1E0,$10(A0)
    charge(10); if (!C()) goto loc_05C70A;                       // BCC.S loc_05C70A
    movea_l(LEAD2_RUN_SCRIPT, A1);                  charge(8);   // LEA $05CBB4(PC),A1
    charge(12); JMP(0x084512);                                   // JMP ($084512).l
loc_05C70A:
    move_b_m(8, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #8,5(A0)
    move_b_m(1, EVENT_STAGE);                       charge(16);  // MOVE.B #1,($FAA9).w
loc_05C716:
    RTS();                                                       // RTS
}

uint32_t func_05C660(uint32_t) { return lead_figure_second(0x05C660); }
uint32_t func_05C684(uint32_t) { return lead_figure_second(0x05C684); }
uint32_t func_05C6B6(uint32_t) { return lead_figure_second(0x05C6B6); }
uint32_t func_05C6CC(uint32_t) { return lead_figure_second(0x05C6CC); }
uint32_t func_05C6E0(uint32_t) { return lead_figure_second(0x05C6E0); }
uint32_t func_05C6F2(uint32_t) { return lead_figure_second(0x05C6F2); }
uint32_t func_05C6F4(uint32_t) { return lead_figure_second(0x05C6F4); }
uint32_t func_05C70A(uint32_t) { return lead_figure_second(0x05C70A); }
uint32_t func_05C716(uint32_t) { return lead_figure_second(0x05C716); }

// Second character figure: waiting images (0x05C718, 0x05C74A, shown through 0x05C76A),
// the switch (0x05C770) that brings in the character's attached part in slot 97 and its
// one-frame fix-up in slot 98, the dispatcher (0x05C790), then frame 0xAD for 40 frames
// (0x05C7B2, 0x05C7E2), 20 frames of animation in place (0x05C802, animated through
// 0x05C80E) and the run (0x05C814, animated through 0x05C826) that ends the screen at x
// 0x1E0. The fix-up (0x05C82C) draws the attached part in screen coordinates.
static uint32_t second_figure(uint32_t entry) {
    switch (entry) {
    case 0x05C74A: goto loc_05C74A;
    case 0x05C76A: goto loc_05C76A;
    case 0x05C770: goto loc_05C770;
    case 0x05C790: goto loc_05C790;
    case 0x05C7B2: goto loc_05C7B2;
    case 0x05C7E2: goto loc_05C7E2;
    case 0x05C802: goto loc_05C802;
    case 0x05C80E: goto loc_05C80E;
    case 0x05C814: goto loc_05C814;
    case 0x05C826: goto loc_05C826;
    case 0x05C82C: goto loc_05C82C;
    }
loc_05C718:
    move_l_m(FIGURE_MAPPINGS, A0 + OBJ_MAPPINGS);   charge(24);  // MOVE.L #$05CC4A,$C(A0)
    move_w_m(0x008C, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$8C,$A(A0)
    move_w_m(0x200, A0 + OBJ_PRIORITY);             charge(16);  // MOVE.W #$200,8(A0)
    move_b_m(16, A0 + OBJ_WIDTH_PIXELS);            charge(16);  // MOVE.B #16,7(A0)
    move_b_m(20, A0 + OBJ_HEIGHT_PIXELS);           charge(16);  // MOVE.B #20,6(A0)
    move_w_m(0x12C, A0 + OBJ_X);                    charge(16);  // MOVE.W #$12C,$10(A0)
    move_w_m(0x120, A0 + OBJ_Y);                    charge(16);  // MOVE.W #$120,$14(A0)
    move_l_m(0x05C74A, A0);                         charge(20);  // MOVE.L #$05C74A,(A0)
loc_05C74A:
    movea_w(read16(EVENT_OBJECT_SLOT), A1);         charge(12);  // MOVEA.W ($FAA4).w,A1
    btst_m(3, A1 + OBJ_COUNTDOWN_FLAGS);            charge(16);  // BTST #3,$38(A1)
    charge(10); if (!Z()) goto loc_05C770;                       // BNE.S loc_05C770
    // Images 5 and 6 alternate every 32 frames.
    move_b_m(5, A0 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #5,$22(A0)
    btst_m(5, INTERNAL_FRAME + 3);                  charge(16);  // BTST #5,($FE0F).w
    charge(8); if (Z()) goto loc_05C76A;                         // BEQ.S loc_05C76A
    move_b_m(6, A0 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #6,$22(A0)
loc_05C76A:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_05C770:
    move_l_m(0x05C790, A0);                         charge(20);  // MOVE.L #$05C790,(A0)
    add_w_m(4, A0 + OBJ_Y);                         charge(16);  // ADDQ.W #4,$14(A0)
    movea_w(ATTACHED_SPRITE_SLOT, A1);              charge(8);   // LEA ($CC0A).w,A1
    move_l_m(0x0160A6, A1);                         charge(20);  // MOVE.L #$0160A6,(A1)
    move_w_m(A0, A1 + ATTACHED_PART_PARENT);        charge(12);  // MOVE.W A0,$30(A1)
    move_l_m(0x05C82C, ATTACHED_PART_FIXUP_SLOT);   charge(24);  // MOVE.L #$05C82C,($CC54).w
loc_05C790:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(SECOND_ROUTINES + sext_w(D0)), D1); charge(14); // MOVE.W $05C7AA(PC,D0.W),D1
    JSR_ADDR(0x05C79E, SECOND_ROUTINES + sext_w(D1), 22);        // JSR $05C7AA(PC,D1.W)
    JSR(0x05C7A4, func_015C6E, 20);                              // JSR ($015C6E).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_05C7B2:
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    move_l_m(SECOND_MAPPINGS, A0 + OBJ_MAPPINGS);   charge(24);  // MOVE.L #$148EB8,$C(A0)
    move_w_m(0x06A0, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$6A0,$A(A0)
    move_w_m(0x280, A0 + OBJ_PRIORITY);             charge(16);  // MOVE.W #$280,8(A0)
    clr_b_m(P2_LOADED_ART_FRAME);                   charge(16);  // CLR.B ($F7DE).w
    // anim 5, prev_anim 0; frame 0xAD from anim_frame 0.
    move_w_m(0x0500, A0 + OBJ_ANIM);                charge(16);  // MOVE.W #$500,$20(A0)
    move_w_m(0xAD00, A0 + OBJ_MAPPING_FRAME);       charge(16);  // MOVE.W #$AD00,$22(A0)
    move_w_m(39, A0 + OBJ_TIMER);                   charge(16);  // MOVE.W #39,$2E(A0)
    RTS();                                                       // RTS
loc_05C7E2:
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(10); if (!N()) JMP(0x05C4D4);                         // BPL.W $05C4D4
    move_b_m(4, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #4,5(A0)
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    move_w_m(0x600, A0 + OBJ_GROUND_VEL);           charge(16);  // MOVE.W #$600,$1C(A0)
    move_w_m(19, A0 + OBJ_TIMER);                   charge(16);  // MOVE.W #19,$2E(A0)
loc_05C802:
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(10); if (!N()) goto loc_05C80E;                       // BPL.S loc_05C80E
    move_b_m(6, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #6,5(A0)
loc_05C80E:
    charge(12); JMP(0x015862);                                   // JMP ($015862).l
loc_05C814:
    add_w_m(6, A0 + OBJ_X);                         charge(16);  // ADDQ.W #6,$10(A0)
    cmp_w(0x1E0, read16(A0 + OBJ_X));               charge(16);  // CMPI.W #$1E0,$10(A0)
    charge(8); if (C()) goto loc_05C826;                         // BCS.S loc_05C826
    move_b_m(1, EVENT_STAGE);                       charge(16);  // MOVE.B #1,($FAA9).w
loc_05C826:
    charge(12); JMP(0x015862);                                   // JMP ($015862).l
loc_05C82C:
    bclr_m(2, ATTACHED_SPRITE_SLOT + OBJ_RENDER_FLAGS); charge(20); // BCLR #2,($CC0E).w
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}

uint32_t func_05C718(uint32_t) { return second_figure(0x05C718); }
uint32_t func_05C74A(uint32_t) { return second_figure(0x05C74A); }
uint32_t func_05C76A(uint32_t) { return second_figure(0x05C76A); }
uint32_t func_05C770(uint32_t) { return second_figure(0x05C770); }
uint32_t func_05C790(uint32_t) { return second_figure(0x05C790); }
uint32_t func_05C7B2(uint32_t) { return second_figure(0x05C7B2); }
uint32_t func_05C7E2(uint32_t) { return second_figure(0x05C7E2); }
uint32_t func_05C802(uint32_t) { return second_figure(0x05C802); }
uint32_t func_05C80E(uint32_t) { return second_figure(0x05C80E); }
uint32_t func_05C814(uint32_t) { return second_figure(0x05C814); }
uint32_t func_05C826(uint32_t) { return second_figure(0x05C826); }
uint32_t func_05C82C(uint32_t) { return second_figure(0x05C82C); }
