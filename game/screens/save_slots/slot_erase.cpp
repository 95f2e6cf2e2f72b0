// The erase item at the end of the save-slot strip (position 9). A start button on it turns
// erase mode on: the item follows the selector over the slots; a start button on a used
// slot opens the prompt, left confirms (the slot is emptied in save RAM), right cancels; B
// or a start button on the item itself leaves erase mode, and the item slides back to its
// place. The other objects read erase mode in event_scratch_o and a pending confirmation
// in event_scratch_n.
#include "game/save/ram.h"
#include "game/screens/save_slots/ram.h"
#include "game/scroll/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ERASE_HOME_X = 0x448;        // the item's place on the strip
static constexpr uint32_t ERASE_FRAME_TABLE = 0x00D93A;

// Routine dispatch (A0 = the erase object): set-up, idle, choosing, returning, opening the
// prompt, confirmation.
static uint32_t erase_object(uint32_t entry) {
    switch (entry) {
    case 0x00D78C: goto loc_00D78C;
    case 0x00D790: goto loc_00D790;
    case 0x00D794: goto loc_00D794;
    case 0x00D798: goto loc_00D798;
    case 0x00D79C: goto loc_00D79C;
    case 0x00D7A0: goto loc_00D7A0;
    case 0x00D7A4: goto loc_00D7A4;
    case 0x00D7C0: goto loc_00D7C0;
    case 0x00D7EA: goto loc_00D7EA;
    case 0x00D83C: goto loc_00D83C;
    case 0x00D854: goto loc_00D854;
    case 0x00D884: goto loc_00D884;
    case 0x00D89A: goto loc_00D89A;
    case 0x00D8A0: goto loc_00D8A0;
    case 0x00D8A4: goto loc_00D8A4;
    case 0x00D8BE: goto loc_00D8BE;
    case 0x00D8C4: goto loc_00D8C4;
    case 0x00D8FE: goto loc_00D8FE;
    case 0x00D90C: goto loc_00D90C;
    }
loc_00D782:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    charge(14); JMP(0x00D78C + D0);                              // JMP $00D78C(PC,D0.W)
loc_00D78C:
    charge(10); goto loc_00D7A4;                                 // BRA.W loc_00D7A4
loc_00D790:
    charge(10); goto loc_00D7C0;                                 // BRA.W loc_00D7C0
loc_00D794:
    charge(10); goto loc_00D7EA;                                 // BRA.W loc_00D7EA
loc_00D798:
    charge(10); goto loc_00D884;                                 // BRA.W loc_00D884
loc_00D79C:
    charge(10); goto loc_00D8A4;                                 // BRA.W loc_00D8A4
loc_00D7A0:
    charge(10); goto loc_00D8C4;                                 // BRA.W loc_00D8C4
    // Set-up, then idle in the same frame.
loc_00D7A4:
    move_b_m(0x40, A0 + OBJ_RENDER_FLAGS);          charge(16);  // MOVE.B #$40,4(A0)
    move_b_m(0x30, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$30,7(A0)
    move_w_m(1, A0 + OBJ_SUB_SPRITE_COUNT);         charge(16);  // MOVE.W #1,$16(A0)
    move_b_m(8, A0 + SUB1_FRAME);                   charge(16);  // MOVE.B #8,$1D(A0)
    add_b_m(4, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #4,5(A0)
    // Idle at its place: a start button on position 9 turns erase mode on.
loc_00D7C0:
    cmp_b(9, read8(SLOT_SELECTOR_POS));             charge(16);  // CMPI.B #9,($EF4B).w
    charge(10); if (!Z()) goto idle_place;                       // BNE.S idle_place
    move_b(read8(JOY_PRESS), D0);                   charge(12);  // MOVE.B ($F605).w,D0
    and_b(0xE0, D0);                                charge(8);   // ANDI.B #$E0,D0
    charge(8); if (Z()) goto idle_place;                         // BEQ.S idle_place
    moveq(0x63, D0);                                charge(4);   // MOVEQ #$63,D0
    JSR(0x00D7DA, func_001380, 20);                              // JSR ($001380).l
    move_b_m(0xFF, EVENT_SCRATCH_O);                charge(16);  // MOVE.B #$FF,($EEE4).w
    move_b_m(8, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #8,5(A0)
idle_place:
    charge(10); JMP(0x00D69E);                                   // BRA.W $00D69E
    // Erase mode, choosing a slot: follows the selector; B or the item itself leaves; a
    // used slot opens the prompt, an empty one leaves without a sound.
loc_00D7EA:
    BSR(0x00D7EE, func_00D912, 18);                              // BSR.W $00D912
    BSR(0x00D7F2, func_00D94A, 18);                              // BSR.W $00D94A
    tst_w(read16(SELECTOR_STEP));                   charge(12);  // TST.W ($B078).w
    charge(10); if (!Z()) goto loc_00D83C;                       // BNE.S loc_00D83C
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(10); if (!Z()) goto loc_00D854;                       // BNE.S loc_00D854
    move_b(read8(JOY_PRESS), D0);                   charge(12);  // MOVE.B ($F605).w,D0
    and_b(0xE0, D0);                                charge(8);   // ANDI.B #$E0,D0
    charge(8); if (Z()) goto loc_00D83C;                         // BEQ.S loc_00D83C
    cmp_b(9, read8(SLOT_SELECTOR_POS));             charge(16);  // CMPI.B #9,($EF4B).w
    charge(8); if (Z()) goto loc_00D854;                         // BEQ.S loc_00D854
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(SLOT_SELECTOR_POS), D0);           charge(12);  // MOVE.B ($EF4B).w,D0
    sub_b(1, D0);                                   charge(4);   // SUBQ.B #1,D0
    mulu(10, D0);                                   charge(46);  // MULU #10,D0
    movea_w(SAVE_BLOCK_B, A1);                      charge(8);   // LEA ($E6AC).w,A1
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_l_m(A1, A0 + ERASE_RECORD_PTR);            charge(16);  // MOVE.L A1,$2E(A0)
    btst_m(7, A1 + SLOT_STATE);                     charge(12);  // BTST #7,(A1)
    charge(10); if (!Z()) goto loc_00D854;                       // BNE.S loc_00D854
    moveq(0x63, D0);                                charge(4);   // MOVEQ #$63,D0
    JSR(0x00D834, func_001380, 18);                              // JSR ($1380).w
    scc_m(true, EVENT_SCRATCH_N);                   charge(16);  // ST ($EEE2).w
    add_b_m(8, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #8,5(A0)
    // Follow the selector: same screen x, prompt sprite beside it; world x unchanged.
loc_00D83C:
    move_w(read16(SELECTOR_X), D0);                 charge(12);  // MOVE.W ($B05A).w,D0
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
    move_w_m(D0, A0 + SUB1_X);                      charge(12);  // MOVE.W D0,$18(A0)
    move_w_m(read16(A0 + OBJ_Y), A0 + SUB1_Y);      charge(20);  // MOVE.W $14(A0),$1A(A0)
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
    // Leave erase mode: animation reset, the item's world x where the selector shows it,
    // the next routine (returning after choosing, choosing after a cancel).
loc_00D854:
    clr_b_m(A0 + OBJ_ANIM_TIMER);                   charge(16);  // CLR.B $24(A0)
    clr_b_m(A0 + OBJ_ANIM_FRAME);                   charge(16);  // CLR.B $23(A0)
    clr_b_m(A0 + ERASE_BLINK_TIMER);                charge(16);  // CLR.B $25(A0)
    clr_b_m(A0 + ERASE_BLINK_STEP);                 charge(16);  // CLR.B $28(A0)
    move_b_m(0x0D, A0 + OBJ_MAPPING_FRAME);         charge(16);  // MOVE.B #$0D,$22(A0)
    move_b_m(8, A0 + SUB1_FRAME);                   charge(16);  // MOVE.B #8,$1D(A0)
    move_w(read16(SELECTOR_X), D0);                 charge(12);  // MOVE.W ($B05A).w,D0
    add_w(read16(PLANE_A_X), D0);                   charge(12);  // ADD.W ($EE80).w,D0
    move_w_m(D0, A0 + STRIP_X);                     charge(12);  // MOVE.W D0,$12(A0)
    add_b_m(4, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #4,5(A0)
    charge(10); JMP(0x00D69E);                                   // BRA.W $00D69E
    // Returning: erase mode off; slide back to the item's place 8 pixels a frame.
loc_00D884:
    clr_w_m(EVENT_SCRATCH_O);                       charge(16);  // CLR.W ($EEE4).w
    cmp_w(ERASE_HOME_X, read16(A0 + STRIP_X));      charge(16);  // CMPI.W #$448,$12(A0)
    charge(8); if (C()) goto loc_00D89A;                         // BCS.S loc_00D89A
    move_b_m(4, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #4,5(A0)
    charge(10); JMP(0x00D69E);                                   // BRA.W $00D69E
loc_00D89A:
    add_w_m(8, A0 + STRIP_X);                       charge(20);  // ADDI.W #8,$12(A0)
loc_00D8A0:
    charge(10); JMP(0x00D69E);                                   // BRA.W $00D69E
    // Opening the prompt: when its frame reaches 0x0B it holds at 0x0C for the answer.
loc_00D8A4:
    BSR(0x00D8A8, func_00D912, 18);                              // BSR.W $00D912
    BSR(0x00D8AC, func_00D94A, 18);                              // BSR.W $00D94A
    cmp_b(0x0B, read8(A0 + SUB1_FRAME));            charge(16);  // CMPI.B #$0B,$1D(A0)
    charge(10); if (!Z()) goto loc_00D8BE;                       // BNE.S loc_00D8BE
    move_b_m(0x0C, A0 + SUB1_FRAME);                charge(16);  // MOVE.B #$0C,$1D(A0)
    add_b_m(4, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #4,5(A0)
loc_00D8BE:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
    // Confirmation: right cancels, left empties the record and writes the slot block back.
loc_00D8C4:
    BSR(0x00D8C8, func_00D912, 18);                              // BSR.W $00D912
    btst_m(3, JOY_PRESS);                           charge(16);  // BTST #3,($F605).w
    charge(10); if (!Z()) goto loc_00D8FE;                       // BNE.S loc_00D8FE
    btst_m(2, JOY_PRESS);                           charge(16);  // BTST #2,($F605).w
    charge(8); if (Z()) goto loc_00D90C;                         // BEQ.S loc_00D90C
    moveq(0x68, D0);                                charge(4);   // MOVEQ #$68,D0
    JSR(0x00D8E0, func_001380, 20);                              // JSR ($001380).l
    movea_l(read32(A0 + ERASE_RECORD_PTR), A1);     charge(16);  // MOVEA.L $2E(A0),A1
    move_w_m(0x8000, A1 + SLOT_STATE);              charge(12);  // MOVE.W #$8000,(A1)
    clr_l_m(A1 + SLOT_MODE_ENTRY);                  charge(24);  // CLR.L 2(A1)
    clr_w_m(A1 + SLOT_ITEMS);                       charge(16);  // CLR.W 6(A1)
    move_w_m(0x0300, A1 + SLOT_LIVES);              charge(16);  // MOVE.W #$0300,8(A1)
    scc_m(true, SAVE_KEEP_SR);                      charge(16);  // ST ($EF56).w
    JSR(0x00D8FE, func_00C3E4, 18);                              // BSR.W $00C3E4
    // Cancel: back to choosing, then leave erase mode (which makes it returning).
loc_00D8FE:
    move_b_m(8, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #8,5(A0)
    clr_w_m(EVENT_SCRATCH_N);                       charge(16);  // CLR.W ($EEE2).w
    charge(10); goto loc_00D854;                                 // BRA.W loc_00D854
loc_00D90C:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_00D782(uint32_t) { return erase_object(0x00D782); }
uint32_t func_00D78C(uint32_t) { return erase_object(0x00D78C); }
uint32_t func_00D790(uint32_t) { return erase_object(0x00D790); }
uint32_t func_00D794(uint32_t) { return erase_object(0x00D794); }
uint32_t func_00D798(uint32_t) { return erase_object(0x00D798); }
uint32_t func_00D79C(uint32_t) { return erase_object(0x00D79C); }
uint32_t func_00D7A0(uint32_t) { return erase_object(0x00D7A0); }
uint32_t func_00D7A4(uint32_t) { return erase_object(0x00D7A4); }
uint32_t func_00D7C0(uint32_t) { return erase_object(0x00D7C0); }
uint32_t func_00D7EA(uint32_t) { return erase_object(0x00D7EA); }
uint32_t func_00D83C(uint32_t) { return erase_object(0x00D83C); }
uint32_t func_00D854(uint32_t) { return erase_object(0x00D854); }
uint32_t func_00D884(uint32_t) { return erase_object(0x00D884); }
uint32_t func_00D89A(uint32_t) { return erase_object(0x00D89A); }
uint32_t func_00D8A0(uint32_t) { return erase_object(0x00D8A0); }
uint32_t func_00D8A4(uint32_t) { return erase_object(0x00D8A4); }
uint32_t func_00D8BE(uint32_t) { return erase_object(0x00D8BE); }
uint32_t func_00D8C4(uint32_t) { return erase_object(0x00D8C4); }
uint32_t func_00D8FE(uint32_t) { return erase_object(0x00D8FE); }
uint32_t func_00D90C(uint32_t) { return erase_object(0x00D90C); }

// Erase-frame animation: every 6 frames the next mapping frame of the table (a byte with
// bit 7 set starts it over).
static uint32_t erase_frame_step(uint32_t entry) {
    switch (entry) {
    case 0x00D91E: goto loc_00D91E;
    case 0x00D934: goto loc_00D934;
    case 0x00D938: goto loc_00D938;
    }
loc_00D912:
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_00D938;                       // BPL.S loc_00D938
    move_b_m(5, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #5,$24(A0)
loc_00D91E:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM_FRAME), D0);         charge(12);  // MOVE.B $23(A0),D0
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
    move_b(read8(ERASE_FRAME_TABLE + sext_w(D0)), D0); charge(14); // MOVE.B $00D93A(PC,D0.W),D0
    charge(10); if (!N()) goto loc_00D934;                       // BPL.S loc_00D934
    clr_b_m(A0 + OBJ_ANIM_FRAME);                   charge(16);  // CLR.B $23(A0)
    charge(10); goto loc_00D91E;                                 // BRA.S loc_00D91E
loc_00D934:
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
loc_00D938:
    RTS();                                                       // RTS
}
uint32_t func_00D912(uint32_t) { return erase_frame_step(0x00D912); }
uint32_t func_00D91E(uint32_t) { return erase_frame_step(0x00D91E); }
uint32_t func_00D934(uint32_t) { return erase_frame_step(0x00D934); }
uint32_t func_00D938(uint32_t) { return erase_frame_step(0x00D938); }

// Prompt frame step: every 4 frames the prompt sprite shows frame 8 + (step AND 3).
static uint32_t erase_prompt_step(uint32_t entry) {
    switch (entry) {
    case 0x00D968: goto loc_00D968;
    }
loc_00D94A:
    sub_b_m(1, A0 + ERASE_BLINK_TIMER);             charge(16);  // SUBQ.B #1,$25(A0)
    charge(10); if (!N()) goto loc_00D968;                       // BPL.S loc_00D968
    move_b_m(3, A0 + ERASE_BLINK_TIMER);            charge(16);  // MOVE.B #3,$25(A0)
    add_b_m(1, A0 + ERASE_BLINK_STEP);              charge(16);  // ADDQ.B #1,$28(A0)
    move_b(read8(A0 + ERASE_BLINK_STEP), D0);       charge(12);  // MOVE.B $28(A0),D0
    and_b(3, D0);                                   charge(8);   // ANDI.B #3,D0
    add_b(8, D0);                                   charge(4);   // ADDQ.B #8,D0
    move_b_m(D0, A0 + SUB1_FRAME);                  charge(12);  // MOVE.B D0,$1D(A0)
loc_00D968:
    RTS();                                                       // RTS
}
uint32_t func_00D94A(uint32_t) { return erase_prompt_step(0x00D94A); }
uint32_t func_00D968(uint32_t) { return erase_prompt_step(0x00D968); }
