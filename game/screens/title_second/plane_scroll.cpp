// The second title screen's shared scene routines: copying a RAM tile-map row into a name
// table as a plane scrolls, filling or clearing name-table rows through the VDP ports, the
// timed screen shake, the per-frame vertical scroll, and the per-line horizontal scroll of
// the scene's stages (flat, jitter, line split).
#include "game/screens/title_second/ram.h"
#include "runtime/translated.h"

// Row copy: A1 = RAM tile map (40 words a row), D0 = write command of the name table's
// row 0, D1.w = the plane's y position. On every 8-pixel step copies the map row that
// comes into view 16 pixels above the position (modulo the 32-row plane).
static uint32_t row_copy(uint32_t entry) {
    switch (entry) {
    case 0x005D22: goto loc_005D22;
    }
loc_005CE8:
    sub_w(16, D1);                                  charge(8);   // SUBI.W #16,D1
    charge(8); if (C()) goto loc_005D22;                         // BCS.S loc_005D22
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    and_w(7, D2);                                   charge(8);   // ANDI.W #7,D2
    charge(10); if (!Z()) goto loc_005D22;                       // BNE.S loc_005D22
    and_w(0x00F8, D1);                              charge(8);   // ANDI.W #$F8,D1
    lsr_w(3, D1);                                   charge(12);  // LSR.W #3,D1
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    mulu(80, D2);                                   charge(46);  // MULU #80,D2
    adda_w(D2, A1);                                 charge(8);   // ADDA.W D2,A1
    swap_words(D0);                                 charge(4);   // SWAP D0
    lsl_w(7, D1);                                   charge(20);  // LSL.W #7,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    moveq(0x27, D3);                                charge(4);   // MOVEQ #$27,D3
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    JSR(0x005D1E, func_005D42, 20);                              // JSR ($005D42).l
    move_to_sr(0x2300);                             charge(16);  // MOVE #$2300,SR
loc_005D22:
    RTS();                                                       // RTS
}
uint32_t func_005CE8(uint32_t) { return row_copy(0x005CE8); }
uint32_t func_005D22(uint32_t) { return row_copy(0x005D22); }

// Fill every one of a plane's 32 rows with the same 40 tile words: A1 = the row (kept),
// D0 = write command of the plane's top-left cell. Called with interrupts masked.
uint32_t func_005D24(uint32_t) {
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    moveq(39, D1);                                  charge(4);   // MOVEQ #39,D1
    moveq(31, D2);                                  charge(4);   // MOVEQ #31,D2
next_row:
    movea_l(A1, A2);                                charge(4);   // MOVEA.L A1,A2
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    BSR(0x005D34, func_005D42, 18);                              // BSR.S $005D42
    movea_l(A2, A1);                                charge(4);   // MOVEA.L A2,A1
    add_l(0x00800000, D0);                          charge(16);  // ADDI.L #$800000,D0
    charge(10); if (dbra(D2)) goto next_row;                     // DBF D2,next_row
    RTS();                                                       // RTS
}

// Write D0 to the VDP control port, then D3.w + 1 words from A1 to the data port.
uint32_t func_005D42(uint32_t) {
    move_l_m(D0, A6 + 4);                           charge(16);  // MOVE.L D0,4(A6)
next_word:
    move_w_m(read16(pi_w(A1)), A6);                 charge(12);  // MOVE.W (A1)+,(A6)
    charge(10); if (dbra(D3)) goto next_word;                    // DBF D3,next_word
    RTS();                                                       // RTS
}

// Clear D3.w + 1 longs of VRAM from the address whose write command is in D0.
uint32_t func_005D4E(uint32_t) {
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    move_l_m(D0, A6 + 4);                           charge(16);  // MOVE.L D0,4(A6)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
next_long:
    move_l_m(D0, A6);                               charge(12);  // MOVE.L D0,(A6)
    charge(10); if (dbra(D3)) goto next_long;                    // DBF D3,next_long
    RTS();                                                       // RTS
}

// Shake step, once a frame while the shake runs: counts it down (the scene moves on to its
// next stage when it ends) and takes this frame's offsets from the byte-pair table.
static uint32_t shake_step(uint32_t entry) {
    switch (entry) {
    case 0x005D72: goto loc_005D72;
    case 0x005D92: goto loc_005D92;
    }
loc_005D62:
    tst_w(read16(SCREEN_SHAKE));                    charge(12);  // TST.W ($EECC).w
    charge(8); if (Z()) goto loc_005D92;                         // BEQ.S loc_005D92
    sub_w_m(1, SCREEN_SHAKE);                       charge(16);  // SUBQ.W #1,($EECC).w
    charge(10); if (!Z()) goto loc_005D72;                       // BNE.S loc_005D72
    add_w_m(1, SCREEN_EVENT_ROUTINE);               charge(16);  // ADDQ.W #1,($EEC0).w
loc_005D72:
    move_w(read16(INTERNAL_FRAME + 2), D0);         charge(12);  // MOVE.W ($FE0E).w,D0
    and_w(0x003F, D0);                              charge(8);   // ANDI.W #$3F,D0
    movea_l(TITLE_SHAKE_TABLE, A1);                 charge(12);  // LEA ($005E96).l,A1
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A1 + sext_w(D0)), D1);             charge(14);  // MOVE.B 0(A1,D0.W),D1
    move_w_m(D1, TITLE_SHAKE_Y);                    charge(12);  // MOVE.W D1,($EE6C).w
    move_b(read8(A1 + 1 + sext_w(D0)), D1);         charge(14);  // MOVE.B 1(A1,D0.W),D1
    move_w_m(D1, TITLE_SHAKE_X);                    charge(12);  // MOVE.W D1,($EE68).w
loc_005D92:
    RTS();                                                       // RTS
}
uint32_t func_005D62(uint32_t) { return shake_step(0x005D62); }
uint32_t func_005D72(uint32_t) { return shake_step(0x005D72); }
uint32_t func_005D92(uint32_t) { return shake_step(0x005D92); }

// The screen's per-frame scroll: both vertical scroll words from the scene positions (plus
// the vertical shake while it runs), then the horizontal scroll of the current stage with
// the horizontal shake in D2.
uint32_t func_005D94(uint32_t) {
    move_w_m(read16(CAMERA_Y), VSCROLL_FACTOR);     charge(20);  // MOVE.W ($EE7C).w,($F616).w
    move_w_m(read16(TITLE_PLANE_B_Y), VSCROLL_PLANE_B); charge(20); // MOVE.W ($EE64).w,($F618).w
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    tst_w(read16(SCREEN_SHAKE));                    charge(12);  // TST.W ($EECC).w
    charge(8); if (Z()) JMP(0x005DB8);                           // BEQ.S $005DB8
    move_w(read16(TITLE_SHAKE_Y), D0);              charge(12);  // MOVE.W ($EE6C).w,D0
    add_w_m(D0, VSCROLL_FACTOR);                    charge(16);  // ADD.W D0,($F616).w
    add_w_m(D0, VSCROLL_PLANE_B);                   charge(16);  // ADD.W D0,($F618).w
    move_w(read16(TITLE_SHAKE_X), D2);              charge(12);  // MOVE.W ($EE68).w,D2
    FALL_THROUGH(0x005DB8);
}

// Horizontal scroll of the scene's stage into hscroll_buffer (D2.w = horizontal shake):
// stage 1 jitters the foreground lines at random, stage 2 drives the even lines right and
// the odd lines left until they stop (then clears the split band, puts up the final
// colours and starts the animated-art object in slot 4), every other stage is flat.
static uint32_t hscroll_fill(uint32_t entry) {
    switch (entry) {
    case 0x005DC2: goto loc_005DC2;
    case 0x005DD8: goto loc_005DD8;
    case 0x005DE0: goto loc_005DE0;
    case 0x005DEE: goto loc_005DEE;
    case 0x005E0E: goto loc_005E0E;
    case 0x005E3E: goto loc_005E3E;
    case 0x005E52: goto loc_005E52;
    case 0x005E5C: goto loc_005E5C;
    case 0x005E74: goto loc_005E74;
    case 0x005E8C: goto loc_005E8C;
    }
loc_005DB8:
    movea_l(abs_w(HSCROLL_BUFFER), A1);             charge(8);   // LEA ($E000).w,A1
    move_w(read16(SCREEN_EVENT_ROUTINE), D0);       charge(12);  // MOVE.W ($EEC0).w,D0
    charge(10); if (!Z()) goto loc_005DE0;                       // BNE.S loc_005DE0
loc_005DC2:
    move_w(0x00DF, D1);                             charge(8);   // MOVE.W #$DF,D1
    move_w(read16(CAMERA_X), D0);                   charge(12);  // MOVE.W ($EE78).w,D0
    add_w(D2, D0);                                  charge(4);   // ADD.W D2,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_w(read16(TITLE_PLANE_B_X), D0);            charge(12);  // MOVE.W ($EE60).w,D0
    add_w(D2, D0);                                  charge(4);   // ADD.W D2,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_005DD8:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto loc_005DD8;                   // DBF D1,loc_005DD8
    RTS();                                                       // RTS
loc_005DE0:
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
    charge(10); if (!Z()) goto loc_005E0E;                       // BNE.S loc_005E0E
    add_w(read16(TITLE_PLANE_B_X), D2);             charge(12);  // ADD.W ($EE60).w,D2
    neg_w(D2);                                      charge(4);   // NEG.W D2
    move_w(0x006F, D3);                             charge(8);   // MOVE.W #$6F,D3
loc_005DEE:
    JSR(0x005DF2, func_001D24, 18);                              // JSR ($1D24).w
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    and_w(7, D1);                                   charge(8);   // ANDI.W #7,D1
    move_w_m(D1, pi_w(A1));                         charge(8);   // MOVE.W D1,(A1)+
    move_w_m(D2, pi_w(A1));                         charge(8);   // MOVE.W D2,(A1)+
    swap_words(D0);                                 charge(4);   // SWAP D0
    and_w(7, D0);                                   charge(8);   // ANDI.W #7,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    move_w_m(D2, pi_w(A1));                         charge(8);   // MOVE.W D2,(A1)+
    charge(10); if (dbra(D3)) goto loc_005DEE;                   // DBF D3,loc_005DEE
    RTS();                                                       // RTS
loc_005E0E:
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
    charge(10); if (!Z()) goto loc_005DC2;                       // BNE.S loc_005DC2
    sub_w_m(1, TITLE_SPLIT_TIMER);                  charge(16);  // SUBQ.W #1,($EED2).w
    charge(10); if (!Z()) goto loc_005E52;                       // BNE.S loc_005E52
    add_w_m(1, SCREEN_EVENT_ROUTINE);               charge(16);  // ADDQ.W #1,($EEC0).w
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    move_l(0x45000003, D0);                         charge(12);  // MOVE.L #$45000003,D0
    move_w(0x00FF, D3);                             charge(8);   // MOVE.W #$FF,D3
    BSR(0x005E2E, func_005D4E, 18);                              // BSR.W $005D4E
    move_to_sr(0x2300);                             charge(16);  // MOVE #$2300,SR
    movea_l(TITLE_FINAL_COLOURS, A2);               charge(12);  // LEA ($005608).l,A2
    movea_l(abs_w(PALETTE_LINE_1), A3);             charge(8);   // LEA ($FC20).w,A3
    moveq(7, D0);                                   charge(4);   // MOVEQ #7,D0
loc_005E3E:
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    charge(10); if (dbra(D0)) goto loc_005E3E;                   // DBF D0,loc_005E3E
    move_l_m(0x00005972, TITLE_SLOT_4 + OBJ_CODE);  charge(24);  // MOVE.L #$5972,($B128).w
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    charge(10); goto loc_005DC2;                                 // BRA.W loc_005DC2
loc_005E52:
    move_w(read16(TITLE_PLANE_B_X), D2);            charge(12);  // MOVE.W ($EE60).w,D2
    neg_w(D2);                                      charge(4);   // NEG.W D2
    move_w(0x006F, D3);                             charge(8);   // MOVE.W #$6F,D3
loc_005E5C:
    JSR(0x005E60, func_001D24, 18);                              // JSR ($1D24).w
    add_w_m(8, A1);                                 charge(12);  // ADDQ.W #8,(A1)
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    and_w(7, D1);                                   charge(8);   // ANDI.W #7,D1
    add_w_m(D1, A1);                                charge(12);  // ADD.W D1,(A1)
    cmp_w(0x00FC, read16(A1));                      charge(12);  // CMPI.W #$FC,(A1)
    charge(8); if (cc_lt()) goto loc_005E74;                     // BLT.S loc_005E74
    move_w_m(0x00FC, A1);                           charge(12);  // MOVE.W #$FC,(A1)
loc_005E74:
    adda_w(2, A1);                                  charge(8);   // ADDQ.W #2,A1
    move_w_m(D2, pi_w(A1));                         charge(8);   // MOVE.W D2,(A1)+
    swap_words(D0);                                 charge(4);   // SWAP D0
    and_w(7, D0);                                   charge(8);   // ANDI.W #7,D0
    sub_w_m(8, A1);                                 charge(12);  // SUBQ.W #8,(A1)
    sub_w_m(D0, A1);                                charge(12);  // SUB.W D0,(A1)
    cmp_w(0xFEFC, read16(A1));                      charge(12);  // CMPI.W #-$104,(A1)
    charge(10); if (cc_gt()) goto loc_005E8C;                    // BGT.S loc_005E8C
    move_w_m(0xFEFC, A1);                           charge(12);  // MOVE.W #-$104,(A1)
loc_005E8C:
    adda_w(2, A1);                                  charge(8);   // ADDQ.W #2,A1
    move_w_m(D2, pi_w(A1));                         charge(8);   // MOVE.W D2,(A1)+
    charge(10); if (dbra(D3)) goto loc_005E5C;                   // DBF D3,loc_005E5C
    RTS();                                                       // RTS
}
uint32_t func_005DB8(uint32_t) { return hscroll_fill(0x005DB8); }
uint32_t func_005DC2(uint32_t) { return hscroll_fill(0x005DC2); }
uint32_t func_005DD8(uint32_t) { return hscroll_fill(0x005DD8); }
uint32_t func_005DE0(uint32_t) { return hscroll_fill(0x005DE0); }
uint32_t func_005DEE(uint32_t) { return hscroll_fill(0x005DEE); }
uint32_t func_005E0E(uint32_t) { return hscroll_fill(0x005E0E); }
uint32_t func_005E3E(uint32_t) { return hscroll_fill(0x005E3E); }
uint32_t func_005E52(uint32_t) { return hscroll_fill(0x005E52); }
uint32_t func_005E5C(uint32_t) { return hscroll_fill(0x005E5C); }
uint32_t func_005E74(uint32_t) { return hscroll_fill(0x005E74); }
uint32_t func_005E8C(uint32_t) { return hscroll_fill(0x005E8C); }
