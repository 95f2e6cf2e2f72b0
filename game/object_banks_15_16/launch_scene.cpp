// The launch scene: a level object that waits for the camera to enter its box, then holds
// the left camera bound back until a mark, locks both characters, waits for them to land,
// poses them and plays an animation with rising particles and a repeating sound; at its end
// each character gets a launch carrier, and the object goes on making particles until it
// leaves the screen. When character 2 leads the scene does not run: only its decoration
// is made. Once the restart point is checkpoint 7 or later the object removes itself.
#include "game/object_banks_15_16/ram.h"
#include "runtime/translated.h"

// Entry (A0 = the object), every frame until the camera trigger passes: character 2 in
// the lead makes only the decoration (0x06311A), a restart point of 7 or more deletes the
// object, then the camera trigger. Inside the box the trigger makes 0x0630FC the object's
// code pointer and returns into it: the routine of `routine` through the table at
// 0x06312A, the current frame's art and the display (or despawn) with the art slot.
static uint32_t launch_scene(uint32_t entry) {
    switch (entry) {
    case 0x0630FC: goto loc_0630FC;
    case 0x06311A: goto loc_06311A;
    }
loc_0630E0:
    cmp_b(2, read8(PLAYER_1 + OBJ_CHAR_ID));        charge(16);  // CMPI.B #2,($B038).w
    charge(8); if (Z()) goto loc_06311A;                         // BEQ.S loc_06311A
    cmp_b(7, read8(CHECKPOINT_STATE));              charge(16);  // CMPI.B #7,($FE2A).w
    charge(10); if (!C()) JMP(0x062158);                         // BCC.W $062158
    movea_l(LAUNCH_CAMERA_BOX, A1);                 charge(8);   // LEA $0630D0(PC),A1
    JSR(0x0630FC, func_085C36, 20);                              // JSR ($085C36).l
loc_0630FC:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(LAUNCH_ROUTINES + sext_w(D0)), D1);  charge(14);  // MOVE.W $06312A(PC,D0.W),D1
    JSR_ADDR(0x06310A, LAUNCH_ROUTINES + sext_w(D1), 22);        // JSR $06312A(PC,D1.W)
    movea_l(LAUNCH_ART_LIST, A2);                   charge(8);   // LEA $066672(PC),A2
    JSR(0x063114, func_085022, 20);                              // JSR ($085022).l
    charge(12); JMP(0x085208);                                   // JMP ($085208).l
loc_06311A:
    movea_l(LAUNCH_CHILDREN, A2);                   charge(8);   // LEA $0665BC(PC),A2
    JSR(0x063124, func_084060, 20);                              // JSR ($084060).l
    charge(12); JMP(0x0852A0);                                   // JMP ($0852A0).l
}
uint32_t func_0630E0(uint32_t) { return launch_scene(0x0630E0); }
uint32_t func_0630FC(uint32_t) { return launch_scene(0x0630FC); }
uint32_t func_06311A(uint32_t) { return launch_scene(0x06311A); }

// Routine 0, set-up: the art slot (no free slot ends the object), the left bound saved as
// its goal and the x mark taken as the arena's left bound, the music change, the scene
// flag, palette line 1, and the decoration.
uint32_t func_063134(uint32_t) {
    movea_l(LAUNCH_SETUP, A1);                      charge(12);  // LEA ($0663CC).l,A1
    JSR(0x063140, func_084FA4, 20);                              // JSR ($084FA4).l
    move_w_m(read16(CAMERA_MIN_X), CAMERA_MIN_X_GOAL);  charge(20);  // MOVE.W ($EE14).w,($FA94).w
    move_w_m(read16(LAUNCH_X_MARK), ARENA_MIN_X);   charge(20);  // MOVE.W $0630DC(PC),($FAB4).w
    JSR_ADDR(0x063152, 0x065DD6, 20);                            // JSR ($065DD6).l
    move_b_m(0xFF, EVENT_SCRATCH_Q);                charge(16);  // MOVE.B #$FF,($EEE8).w
    movea_l(LAUNCH_PALETTE, A1);                    charge(12);  // LEA ($066912).l,A1
    JSR(0x063164, func_085940, 20);                              // JSR ($085940).l
    movea_l(LAUNCH_CHILDREN, A2);                   charge(12);  // LEA ($0665BC).l,A2
    charge(12); JMP(0x084060);                                   // JMP ($084060).l
}

// Routine 2: the left camera bound follows the camera until the camera reaches the mark;
// there (0x063182) the bound is set to the mark, both characters' pads are locked and
// cleared, and the landing wait of 60 frames at most begins.
static uint32_t left_bound_follow(uint32_t entry) {
    switch (entry) {
    case 0x063182: goto loc_063182;
    }
loc_063170:
    move_w(read16(ARENA_MIN_X), D0);                charge(12);  // MOVE.W ($FAB4).w,D0
    cmp_w(read16(CAMERA_X), D0);                    charge(12);  // CMP.W ($EE78).w,D0
    charge(8); if (cc_ls()) goto loc_063182;                     // BLS.S loc_063182
    move_w_m(read16(CAMERA_X), CAMERA_MIN_X);       charge(20);  // MOVE.W ($EE78).w,($EE14).w
    RTS();                                                       // RTS
loc_063182:
    move_w_m(read16(ARENA_MIN_X), CAMERA_MIN_X);    charge(20);  // MOVE.W ($FAB4).w,($EE14).w
    move_b_m(4, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #4,5(A0)
    move_w_m(59, A0 + OBJ_TIMER);                   charge(16);  // MOVE.W #59,$2E(A0)
    move_w_m(0xFFFF, CONTROL_LOCK_P1);              charge(16);  // MOVE.W #-1,($F7CA).w
    clr_w_m(CTRL_P1_HELD);                          charge(16);  // CLR.W ($F602).w
    clr_w_m(CTRL_P2_HELD);                          charge(16);  // CLR.W ($F66A).w
    RTS();                                                       // RTS
}
uint32_t func_063170(uint32_t) { return left_bound_follow(0x063170); }
uint32_t func_063182(uint32_t) { return left_bound_follow(0x063182); }

// Routine 4: wait until both characters stand (D0 bit 0 the lead, bit 1 the second
// character, which counts as standing when absent or off screen), or until the timer runs
// out. Then (0x0631E0) routine 6 starts: the script's end callback, particle period 16,
// the step counter 1, and both characters posed under object control with their speeds
// cleared (0x06320E, A1 = the character; the second one only when present).
static uint32_t landing_wait(uint32_t entry) {
    switch (entry) {
    case 0x0631BE: goto loc_0631BE;
    case 0x0631D4: goto loc_0631D4;
    case 0x0631D8: goto loc_0631D8;
    case 0x0631DE: goto loc_0631DE;
    case 0x0631E0: goto loc_0631E0;
    case 0x06320E: goto loc_06320E;
    }
loc_0631A4:
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(12); if (N()) goto loc_0631E0;                        // BMI.W loc_0631E0
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    btst_m(1, A1 + OBJ_STATUS);                     charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_0631BE;                       // BNE.S loc_0631BE
    bset_l(0, D0);                                  charge(12);  // BSET #0,D0
loc_0631BE:
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    tst_l(read32(A1));                              charge(12);  // TST.L (A1)
    charge(8); if (Z()) goto loc_0631D4;                         // BEQ.S loc_0631D4
    tst_b(read8(A1 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A1)
    charge(10); if (!N()) goto loc_0631D4;                       // BPL.S loc_0631D4
    btst_m(1, A1 + OBJ_STATUS);                     charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_0631D8;                       // BNE.S loc_0631D8
loc_0631D4:
    bset_l(1, D0);                                  charge(12);  // BSET #1,D0
loc_0631D8:
    cmp_b(3, D0);                                   charge(8);   // CMPI.B #3,D0
    charge(8); if (Z()) goto loc_0631E0;                         // BEQ.S loc_0631E0
loc_0631DE:
    RTS();                                                       // RTS
loc_0631E0:
    move_b_m(6, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #6,5(A0)
    move_l_m(LAUNCH_SCRIPT_END, A0 + OBJ_CALLBACK); charge(24);  // MOVE.L #$063280,$34(A0)
    move_w_m(16, A0 + OBJ_SPAWN_PERIOD);            charge(16);  // MOVE.W #16,$3E(A0)
    clr_w_m(A0 + OBJ_TIMER);                        charge(16);  // CLR.W $2E(A0)
    move_b_m(1, A0 + OBJ_STEP_COUNT);               charge(16);  // MOVE.B #1,$39(A0)
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    BSR(0x063204, func_06320E, 18);                              // BSR.S $06320E
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    tst_l(read32(A1));                              charge(12);  // TST.L (A1)
    charge(10); if (!Z()) goto loc_06320E;                       // BNE.S loc_06320E
    RTS();                                                       // RTS
loc_06320E:
    move_b_m(0x81, A1 + OBJ_OBJECT_CONTROL);        charge(16);  // MOVE.B #$81,$2E(A1)
    move_b_m(5, A1 + OBJ_ANIM);                     charge(16);  // MOVE.B #5,$20(A1)
    charge(12); JMP(0x08458E);                                   // JMP ($08458E).l
}
uint32_t func_0631A4(uint32_t) { return landing_wait(0x0631A4); }
uint32_t func_0631BE(uint32_t) { return landing_wait(0x0631BE); }
uint32_t func_0631D4(uint32_t) { return landing_wait(0x0631D4); }
uint32_t func_0631D8(uint32_t) { return landing_wait(0x0631D8); }
uint32_t func_0631DE(uint32_t) { return landing_wait(0x0631DE); }
uint32_t func_0631E0(uint32_t) { return landing_wait(0x0631E0); }
uint32_t func_06320E(uint32_t) { return landing_wait(0x06320E); }

// Routine 6: the characters' hold pose; from script frame index 8 on the repeating sound
// and the particle spawner; then the script step (0x063238), which ends the frame when no
// new frame came. At index 12 both characters (the second when on screen) take animation
// 20; every script frame 2 (0x063266) raises the step counter, shortens the particle
// period by 4 and plays sound 0x5B.
static uint32_t launch_animation(uint32_t entry) {
    switch (entry) {
    case 0x063238: goto loc_063238;
    case 0x063266: goto loc_063266;
    case 0x06327E: goto loc_06327E;
    }
loc_063220:
    JSR_ADDR(0x063224, 0x065E62, 18);                            // BSR.W $065E62
    cmp_b(8, read8(A0 + OBJ_ANIM_FRAME));           charge(16);  // CMPI.B #8,$23(A0)
    charge(8); if (C()) goto loc_063238;                         // BCS.S loc_063238
    moveq(-0x26, D0);                               charge(4);   // MOVEQ #-$26,D0
    JSR(0x063234, func_085E52, 20);                              // JSR ($085E52).l
    JSR_ADDR(0x063238, 0x065EB4, 18);                            // BSR.W $065EB4
loc_063238:
    movea_l(LAUNCH_SCRIPT, A1);                     charge(8);   // LEA $0666F6(PC),A1
    JSR(0x063242, func_0845A0, 20);                              // JSR ($0845A0).l
    charge(8); if (Z()) goto loc_06327E;                         // BEQ.S loc_06327E
    cmp_b(12, read8(A0 + OBJ_ANIM_FRAME));          charge(16);  // CMPI.B #12,$23(A0)
    charge(10); if (!Z()) goto loc_063266;                       // BNE.S loc_063266
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    move_b_m(20, A1 + OBJ_ANIM);                    charge(16);  // MOVE.B #20,$20(A1)
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    tst_b(read8(A1 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A1)
    charge(10); if (!N()) goto loc_063266;                       // BPL.S loc_063266
    move_b_m(20, A1 + OBJ_ANIM);                    charge(16);  // MOVE.B #20,$20(A1)
loc_063266:
    cmp_b(2, read8(A0 + OBJ_MAPPING_FRAME));        charge(16);  // CMPI.B #2,$22(A0)
    charge(10); if (!Z()) goto loc_06327E;                       // BNE.S loc_06327E
    add_b_m(1, A0 + OBJ_STEP_COUNT);                charge(16);  // ADDQ.B #1,$39(A0)
    sub_w_m(4, A0 + OBJ_SPAWN_PERIOD);              charge(16);  // SUBQ.W #4,$3E(A0)
    moveq(0x5B, D0);                                charge(4);   // MOVEQ #$5B,D0
    charge(12); JMP(0x001380);                                   // JMP ($001380).l
loc_06327E:
    RTS();                                                       // RTS
}
uint32_t func_063220(uint32_t) { return launch_animation(0x063220); }
uint32_t func_063238(uint32_t) { return launch_animation(0x063238); }
uint32_t func_063266(uint32_t) { return launch_animation(0x063266); }
uint32_t func_06327E(uint32_t) { return launch_animation(0x06327E); }

// The script's end (the callback of its stop command): routine 8, a launch carrier for the
// lead character and (0x063294) one for the second character when it is on screen, each
// only when a slot is free; then routine 8 runs at once (0x0632AE): particles while the
// object is on screen, else the section's shared ending.
static uint32_t launch_end(uint32_t entry) {
    switch (entry) {
    case 0x063294: goto loc_063294;
    case 0x0632AE: goto loc_0632AE;
    }
loc_063280:
    move_b_m(8, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #8,5(A0)
    JSR(0x06328C, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_063294;                       // BNE.S loc_063294
    move_l_m(LAUNCH_CARRIER_CODE, A1);              charge(20);  // MOVE.L #$06338E,(A1)
loc_063294:
    tst_b(read8(PLAYER_2 + OBJ_RENDER_FLAGS));      charge(12);  // TST.B ($B04E).w
    charge(10); if (!N()) goto loc_0632AE;                       // BPL.S loc_0632AE
    JSR(0x0632A0, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_0632AE;                       // BNE.S loc_0632AE
    move_l_m(LAUNCH_CARRIER_CODE, A1);              charge(20);  // MOVE.L #$06338E,(A1)
    move_b_m(2, A1 + OBJ_SUBTYPE);                  charge(16);  // MOVE.B #2,$2C(A1)
loc_0632AE:
    tst_b(read8(A0 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A0)
    charge(10); if (!N()) goto ending;                           // BPL.S ending
    charge(10); JMP(0x065EB4);                                   // BRA.W $065EB4
ending:
    charge(12); JMP(0x062422);                                   // JMP ($062422).l
}
uint32_t func_063280(uint32_t) { return launch_end(0x063280); }
uint32_t func_063294(uint32_t) { return launch_end(0x063294); }
uint32_t func_0632AE(uint32_t) { return launch_end(0x0632AE); }

// The launch carrier's first frame (A0 = the carrier): its character is the lead one, or
// the second one when `subtype` is non-zero; the carrier's grab follows.
uint32_t func_06338E(uint32_t) {
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    tst_b(read8(A0 + OBJ_SUBTYPE));                 charge(12);  // TST.B $2C(A0)
    charge(8); if (Z()) goto chosen;                             // BEQ.S chosen
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
chosen:
    FALL_THROUGH(0x06339C);
}
