// The split-screen level loop: the end of the split screen's start-up (the debug step
// rate, the fade-in) and its per-frame loop. Each frame runs the demo input, the objects
// and the camera once, plus once more for every carry of the step-rate accumulator
// (three additions a frame, at most four object steps); each extra step reads the pads
// again and clears the display lists first, so the sprite table shows the last step.
// The frame's step count lives on the 68000 stack while the steps run.
#include "game/level/ram.h"
#include "runtime/translated.h"

static uint32_t split_level_loop(uint32_t entry) {
    switch (entry) {
    case 0x00665A: goto loc_00665A;
    case 0x006678: goto loc_006678;
    case 0x006696: goto loc_006696;
    case 0x0066CA: goto loc_0066CA;
    case 0x0066DA: goto loc_0066DA;
    case 0x0066EA: goto loc_0066EA;
    case 0x00672E: goto loc_00672E;
    case 0x00674C: goto loc_00674C;
    case 0x00675C: goto loc_00675C;
    case 0x00676C: goto loc_00676C;
    case 0x0067AE: goto loc_0067AE;
    }
loc_00663A:
    // Debug features on and exactly Start and C held on pad 2 at level start: the step
    // rate is the sound-test number times 256.
    clr_w_m(SPLIT_STEP_RATE);                       charge(16);  // CLR.W ($FF7E).w
    tst_b(read8(DEBUG_FLAGS));                      charge(12);  // TST.B ($FFE2).w
    charge(8); if (Z()) goto loc_00665A;                         // BEQ.S loc_00665A
    cmp_b(0xA0, read8(SPLIT_STEP_ACCUMULATOR));     charge(16);  // CMPI.B #$A0,($FF7C).w
    charge(10); if (!Z()) goto loc_00665A;                       // BNE.S loc_00665A
    move_w(read16(SOUND_TEST_VALUE), D0);           charge(12);  // MOVE.W ($FF84).w,D0
    and_w(0x00FF, D0);                              charge(8);   // ANDI.W #$FF,D0
    lsl_w(8, D0);                                   charge(22);  // LSL.W #8,D0
    move_w_m(D0, SPLIT_STEP_RATE);                  charge(12);  // MOVE.W D0,($FF7E).w
loc_00665A:
    move_w_m(0x003F, FADE_FIRST);                   charge(16);  // MOVE.W #$3F,($F626).w
    JSR(0x006666, func_003B80, 20);                              // JSR ($003B80).l
    move_w_m(22, FADE_STEPS_LEFT);                  charge(16);  // MOVE.W #22,($EE50).w
    clr_w_m(SPLIT_STEP_ACCUMULATOR);                charge(20);  // CLR.W ($FFFF7C).l
    bclr_m(7, GAME_MODE);                           charge(20);  // BCLR #7,($F600).w
loc_006678:
    JSR(0x00667C, func_0013E4, 18);                              // JSR ($13E4).w
    move_b_m(0x08, VINT_ROUTINE);                   charge(16);  // MOVE.B #8,($F62A).w
    JSR(0x006686, func_001C1A, 18);                              // JSR ($1C1A).w
    JSR(0x00668A, func_001D18, 18);                              // JSR ($1D18).w
    add_w_m(1, LEVEL_FRAME_WORD);                   charge(16);  // ADDQ.W #1,($FE04).w
    move_w_m(4, pd_w(A7));                          charge(12);  // MOVE.W #4,-(A7)
    charge(10); goto loc_0066DA;                                 // BRA.W loc_0066DA
loc_006696:
    // Three additions a frame; a carry buys one more object step.
    move_w(read16(SPLIT_STEP_RATE), D0);            charge(12);  // MOVE.W ($FF7E).w,D0
    add_w_m(D0, SPLIT_STEP_ACCUMULATOR);            charge(16);  // ADD.W D0,($FF7C).w
    charge(10); if (!C()) goto loc_0066EA;                       // BCC.S loc_0066EA
    JSR(0x0066A6, func_0013E4, 20);                              // JSR ($0013E4).l
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
    JSR(0x0066B4, func_0010DE, 20);                              // JSR ($0010DE).l
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    clr_w_m(DMA_QUEUE);                             charge(20);  // CLR.W ($FFFB00).l
    move_l_m(DMA_QUEUE, DMA_QUEUE_PTR);             charge(24);  // MOVE.L #$FFFFFB00,($FBFC).w
loc_0066CA:
    movea_w(SPRITE_PRIORITY_LISTS, A1);             charge(8);   // LEA ($AC00).w,A1
clear_counts:
    clr_w_m(A1);                                    charge(12);  // CLR.W (A1)
    movea_l(A1 + 0x80, A1);                         charge(8);   // LEA $80(A1),A1
    cmpa_w(0xB000, A1);                             charge(10);  // CMPA.W #$B000,A1
    charge(10); if (!Z()) goto clear_counts;                     // BNE.S clear_counts
loc_0066DA:
    JSR(0x0066DE, func_007616, 18);                              // JSR ($7616).w
    JSR(0x0066E4, func_01AADA, 20);                              // JSR ($01AADA).l
    JSR(0x0066EA, func_01BFB0, 20);                              // JSR ($01BFB0).l
loc_0066EA:
    sub_w_m(1, A7);                                 charge(12);  // SUBQ.W #1,(A7)
    charge(10); if (!Z()) goto loc_006696;                       // BNE.S loc_006696
    adda_w(2, A7);                                  charge(8);   // ADDQ.W #2,A7
    tst_w(read16(LEVEL_RESTART));                   charge(12);  // TST.W ($FE02).w
    charge(10); if (!Z()) JMP(0x005FB2);                         // BNE.W $005FB2
    JSR(0x0066FE, func_04E408, 20);                              // JSR ($04E408).l
    JSR(0x006704, func_027758, 20);                              // JSR ($027758).l
    JSR(0x00670A, func_01AD20, 20);                              // JSR ($01AD20).l
    JSR(0x006710, func_003BB8, 20);                              // JSR ($003BB8).l
    JSR(0x006716, func_001780, 20);                              // JSR ($001780).l
    JSR(0x00671A, func_001B28, 18);                              // JSR ($1B28).w
    cmp_b(0x08, read8(GAME_MODE));                  charge(16);  // CMPI.B #8,($F600).w
    charge(8); if (Z()) goto loc_00672E;                         // BEQ.S loc_00672E
    cmp_b(0x0C, read8(GAME_MODE));                  charge(16);  // CMPI.B #$C,($F600).w
    charge(12); if (Z()) goto loc_006678;                        // BEQ.W loc_006678
    RTS();                                                       // RTS
loc_00672E:
    tst_w(read16(LEVEL_RESTART));                   charge(12);  // TST.W ($FE02).w
    charge(10); if (!Z()) goto loc_00674C;                       // BNE.S loc_00674C
    tst_w(read16(SCREEN_TIMER));                    charge(12);  // TST.W ($F614).w
    charge(8); if (Z()) goto loc_00674C;                         // BEQ.S loc_00674C
    cmp_b(0x08, read8(GAME_MODE));                  charge(16);  // CMPI.B #8,($F600).w
    charge(12); if (Z()) goto loc_006678;                        // BEQ.W loc_006678
    move_b_m(0x00, GAME_MODE);                      charge(16);  // MOVE.B #0,($F600).w
    RTS();                                                       // RTS
loc_00674C:
    cmp_b(0x08, read8(GAME_MODE));                  charge(16);  // CMPI.B #8,($F600).w
    charge(10); if (!Z()) goto loc_00675C;                       // BNE.S loc_00675C
    move_b_m(0x00, GAME_MODE);                      charge(16);  // MOVE.B #0,($F600).w
    RTS();                                                       // RTS
loc_00675C:
    move_w_m(60, SCREEN_TIMER);                     charge(16);  // MOVE.W #60,($F614).w
    move_w_m(0x003F, FADE_FIRST);                   charge(16);  // MOVE.W #$3F,($F626).w
    clr_w_m(LEVEL_FRAME_FLAGS);                     charge(16);  // CLR.W ($F794).w
loc_00676C:
    move_b_m(0x08, VINT_ROUTINE);                   charge(16);  // MOVE.B #8,($F62A).w
    JSR(0x006776, func_001D18, 18);                              // JSR ($1D18).w
    JSR(0x00677C, func_007616, 20);                              // JSR ($007616).l
    JSR(0x006782, func_01AADA, 20);                              // JSR ($01AADA).l
    JSR(0x006788, func_01BFB0, 20);                              // JSR ($01BFB0).l
    JSR(0x00678E, func_04E408, 20);                              // JSR ($04E408).l
    JSR(0x006794, func_01AD20, 20);                              // JSR ($01AD20).l
    JSR(0x00679A, func_01B690, 20);                              // JSR ($01B690).l
    JSR(0x00679E, func_001B28, 18);                              // JSR ($1B28).w
    sub_w_m(1, LEVEL_FRAME_FLAGS);                  charge(16);  // SUBQ.W #1,($F794).w
    charge(10); if (!N()) goto loc_0067AE;                       // BPL.S loc_0067AE
    move_w_m(2, LEVEL_FRAME_FLAGS);                 charge(16);  // MOVE.W #2,($F794).w
    JSR(0x0067AE, func_003C04, 18);                              // JSR ($3C04).w
loc_0067AE:
    tst_w(read16(SCREEN_TIMER));                    charge(12);  // TST.W ($F614).w
    charge(10); if (!Z()) goto loc_00676C;                       // BNE.S loc_00676C
    RTS();                                                       // RTS
}
uint32_t func_00663A(uint32_t) { return split_level_loop(0x00663A); }
uint32_t func_00665A(uint32_t) { return split_level_loop(0x00665A); }
uint32_t func_006678(uint32_t) { return split_level_loop(0x006678); }
uint32_t func_006696(uint32_t) { return split_level_loop(0x006696); }
uint32_t func_0066CA(uint32_t) { return split_level_loop(0x0066CA); }
uint32_t func_0066DA(uint32_t) { return split_level_loop(0x0066DA); }
uint32_t func_0066EA(uint32_t) { return split_level_loop(0x0066EA); }
uint32_t func_00672E(uint32_t) { return split_level_loop(0x00672E); }
uint32_t func_00674C(uint32_t) { return split_level_loop(0x00674C); }
uint32_t func_00675C(uint32_t) { return split_level_loop(0x00675C); }
uint32_t func_00676C(uint32_t) { return split_level_loop(0x00676C); }
uint32_t func_0067AE(uint32_t) { return split_level_loop(0x0067AE); }
