// Zone 0 act 1 background events. Plane B starts with the first background; a cue
// (event_trigger_b, once no RAM decompression is pending) redraws it row by row with the
// second one; a second cue sets new colours and lets plane B ease toward a height and
// then fall ever faster; at y 0x190 act 2's level data is queued, the arrival platform is
// placed, plane A is redrawn, and the frame routine ends in the switch to act 2. A level
// started at camera x 0x1300 or beyond begins with the second background.
//
// States (bg_event_routine): 0 first background, waiting for the first cue; 4 redraw of
// plane B; 8 second background, waiting for the second cue; 0x0C easing and fall; 0x10
// redraw of plane A; 0x14 the act switch.
#include "game/level/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "game/zones/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t FIRST_BG_UPDATE_BANDS = 0x23B1F6;  // ROM: band table of the first background's plane B update
static constexpr uint32_t FIRST_BG_HSCROLL_BANDS = 0x23B20A; // ROM: band table of its h-scroll fill
static constexpr uint32_t SECOND_BG_BANDS = 0x23B254;        // ROM: band table of the second background
static constexpr uint32_t FIRST_BG_BAND_VALUES = SCROLL_TABLE + 0x28;
static constexpr uint32_t LINE3_COLOURS = PALETTE + 0x62;     // line 3, colours 1 to 6
static constexpr uint32_t PLANE_B_TARGET_Y = EVENT_SCRATCH_F;
static constexpr uint32_t PLANE_B_FALL_SPEED = EVENT_SCRATCH_G;
static constexpr uint32_t ACT2_CHUNKS = 0x3B51E8;            // ROM: act 2 level data, compressed
static constexpr uint32_t ACT2_BLOCKS = 0x3B0052;
static constexpr uint32_t ACT2_BLOCKS_TAIL = 0x3B08F2;
static constexpr uint32_t ACT2_ART_LOW = 0x3B15D2;           // ROM: act 2 module art, to VRAM 0
static constexpr uint32_t ACT2_ART_HIGH = 0x3B3784;          // to VRAM 0x3F80
static constexpr uint32_t ACT2_PLC = 0x08399A;               // ROM: pattern-load list of act 2

// Background initialisation: the first background, drawn whole with its band x words
// cleared (the clearing loop is 0x04FAFA), unless the camera already stands at 0x1300 or
// beyond.
static uint32_t bg_init(uint32_t entry) {
    switch (entry) {
    case 0x04FAFA: goto loc_04FAFA;
    }
loc_04FAEC:
    cmp_w(0x1300, read16(CAMERA_X));                charge(16);  // CMPI.W #$1300,($EE78).w
    charge(10); if (!C()) JMP(0x04FB1C);                         // BCC.S $04FB1C
    movea_w(SCROLL_TABLE, A1);                      charge(8);   // LEA ($A800).w,A1
    moveq(9, D0);                                   charge(4);   // MOVEQ #9,D0
loc_04FAFA:
    clr_l_m(pi_l(A1));                              charge(20);  // CLR.L (A1)+
    charge(10); if (dbra(D0)) goto loc_04FAFA;                   // DBF D0,loc_04FAFA
    JSR(0x04FB06, func_23AFD2, 20);                              // JSR ($23AFD2).l
    BSR(0x04FB0A, func_04F2F6, 18);                              // BSR.W $04F2F6
    BSR(0x04FB0E, func_04ECCE, 18);                              // BSR.W $04ECCE
    movea_l(FIRST_BG_HSCROLL_BANDS, A4);            charge(12);  // LEA ($23B20A).l,A4
    movea_w(FIRST_BG_BAND_VALUES, A5);              charge(8);   // LEA ($A828).w,A5
    charge(10); JMP(0x04F0CE);                                   // BRA.W $04F0CE
}
uint32_t func_04FAEC(uint32_t) { return bg_init(0x04FAEC); }
uint32_t func_04FAFA(uint32_t) { return bg_init(0x04FAFA); }

// Initialisation with the second background: state 8, plane B drawn whole by bands.
uint32_t func_04FB1C(uint32_t) {
    move_w_m(8, BG_EVENT_ROUTINE);                  charge(16);  // MOVE.W #8,($EEC2).w
    JSR(0x04FB28, func_23B03E, 20);                              // JSR ($23B03E).l
    BSR(0x04FB2C, func_04F2F6, 18);                              // BSR.W $04F2F6
    clr_l_m(SCROLL_TABLE);                          charge(24);  // CLR.L ($A800).w
    move_w_m(D2, SCROLL_TABLE + 6);                 charge(12);  // MOVE.W D2,($A806).w
    movea_l(SECOND_BG_BANDS, A4);                   charge(12);  // LEA ($23B254).l,A4
    movea_w(SCROLL_TABLE, A5);                      charge(8);   // LEA ($A800).w,A5
    BSR(0x04FB42, func_04ECEC, 18);                              // BSR.W $04ECEC
    charge(12); JMP(0x23B0D4);                                   // JMP ($23B0D4).l
}

// Background frame routine: the branch list after the jump, one branch per state.
uint32_t func_04FB48(uint32_t) {
    move_w(read16(BG_EVENT_ROUTINE), D0);           charge(12);  // MOVE.W ($EEC2).w,D0
    charge(14); JMP(0x04FB50 + sext_w(D0));                      // JMP $04FB50(PC,D0.W)
}
uint32_t func_04FB50(uint32_t) {
    charge(10); JMP(0x04FB68);                                   // BRA.W $04FB68
}
uint32_t func_04FB54(uint32_t) {
    charge(10); JMP(0x04FBCA);                                   // BRA.W $04FBCA
}
uint32_t func_04FB58(uint32_t) {
    charge(10); JMP(0x04FBEA);                                   // BRA.W $04FBEA
}
uint32_t func_04FB5C(uint32_t) {
    charge(10); JMP(0x04FC46);                                   // BRA.W $04FC46
}
uint32_t func_04FB60(uint32_t) {
    charge(10); JMP(0x04FD2C);                                   // BRA.W $04FD2C
}
uint32_t func_04FB64(uint32_t) {
    charge(10); JMP(0x04FD5C);                                   // BRA.W $04FD5C
}

// The states' code. State 0 (0x04FB68; its frame work 0x04FBA4); state 4 (0x04FBCA; the
// redraw step 0x04FBD0); state 8 (0x04FBEA; the frame tail of states 4 and 8 0x04FBF6;
// the second cue 0x04FC0E); state 0x0C (0x04FC46; the fall step 0x04FC6E; the row redraw
// and height test 0x04FC74; its end 0x04FD10); the frame tails 0x04FD22 and 0x04FD52;
// state 0x10 (0x04FD2C; the plane A redraw step 0x04FD32); state 0x14 (0x04FD5C), which
// runs on into the act switch.
static uint32_t bg_states(uint32_t entry) {
    switch (entry) {
    case 0x04FBA4: goto loc_04FBA4;
    case 0x04FBCA: goto loc_04FBCA;
    case 0x04FBD0: goto loc_04FBD0;
    case 0x04FBEA: goto loc_04FBEA;
    case 0x04FBF6: goto loc_04FBF6;
    case 0x04FC0E: goto loc_04FC0E;
    case 0x04FC46: goto loc_04FC46;
    case 0x04FC6E: goto loc_04FC6E;
    case 0x04FC74: goto loc_04FC74;
    case 0x04FD10: goto loc_04FD10;
    case 0x04FD22: goto loc_04FD22;
    case 0x04FD2C: goto loc_04FD2C;
    case 0x04FD32: goto loc_04FD32;
    case 0x04FD52: goto loc_04FD52;
    case 0x04FD5C: goto loc_04FD5C;
    }
loc_04FB68:
    tst_w(read16(EVENT_TRIGGER_B));                 charge(12);  // TST.W ($EEC6).w
    charge(8); if (Z()) goto loc_04FBA4;                         // BEQ.S loc_04FBA4
    tst_w(read16(RAM_DECOMP_COUNT));                charge(12);  // TST.W ($FF0E).w
    charge(10); if (!Z()) goto loc_04FBA4;                       // BNE.S loc_04FBA4
    clr_w_m(EVENT_TRIGGER_B);                       charge(16);  // CLR.W ($EEC6).w
    JSR(0x04FB7E, func_23B03E, 20);                              // JSR ($23B03E).l
    BSR(0x04FB82, func_04F2F6, 18);                              // BSR.W $04F2F6
    clr_l_m(SCROLL_TABLE);                          charge(24);  // CLR.L ($A800).w
    move_w_m(D2, SCROLL_TABLE + 6);                 charge(12);  // MOVE.W D2,($A806).w
    add_w(0xE0, D0);                                charge(8);   // ADDI.W #$E0,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    move_w_m(D0, DRAW_REQUEST_A);                   charge(12);  // MOVE.W D0,($EEC8).w
    move_w_m(0x000F, DRAW_REQUEST_B);               charge(16);  // MOVE.W #$F,($EECA).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    charge(10); goto loc_04FBD0;                                 // BRA.W loc_04FBD0
loc_04FBA4:
    JSR(0x04FBAA, func_23AFD2, 20);                              // JSR ($23AFD2).l
    movea_l(FIRST_BG_UPDATE_BANDS, A4);             charge(12);  // LEA ($23B1F6).l,A4
    movea_w(SCROLL_TABLE, A5);                      charge(8);   // LEA ($A800).w,A5
    moveq(0x20, D6);                                charge(4);   // MOVEQ #32,D6
    moveq(0x0A, D5);                                charge(4);   // MOVEQ #10,D5
    BSR(0x04FBBC, func_04EDF6, 18);                              // BSR.W $04EDF6
    movea_l(FIRST_BG_HSCROLL_BANDS, A4);            charge(12);  // LEA ($23B20A).l,A4
    movea_w(FIRST_BG_BAND_VALUES, A5);              charge(8);   // LEA ($A828).w,A5
    charge(10); JMP(0x04F0CE);                                   // BRA.W $04F0CE
loc_04FBCA:
    JSR(0x04FBD0, func_23B03E, 20);                              // JSR ($23B03E).l
loc_04FBD0:
    movea_l(SECOND_BG_BANDS, A4);                   charge(12);  // LEA ($23B254).l,A4
    movea_w(SCROLL_TABLE - 4, A5);                  charge(8);   // LEA ($A7FC).w,A5
    move_w(read16(PLANE_B_Y), D1);                  charge(12);  // MOVE.W ($EE90).w,D1
    BSR(0x04FBE2, func_04F030, 18);                              // BSR.W $04F030
    charge(10); if (!N()) goto loc_04FBF6;                       // BPL.S loc_04FBF6
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    charge(10); goto loc_04FBF6;                                 // BRA.S loc_04FBF6
loc_04FBEA:
    tst_w(read16(EVENT_TRIGGER_B));                 charge(12);  // TST.W ($EEC6).w
    charge(10); if (!Z()) goto loc_04FC0E;                       // BNE.S loc_04FC0E
    JSR(0x04FBF6, func_23B03E, 20);                              // JSR ($23B03E).l
loc_04FBF6:
    movea_l(SECOND_BG_BANDS, A4);                   charge(12);  // LEA ($23B254).l,A4
    movea_w(SCROLL_TABLE, A5);                      charge(8);   // LEA ($A800).w,A5
    moveq(0x20, D6);                                charge(4);   // MOVEQ #32,D6
    moveq(2, D5);                                   charge(4);   // MOVEQ #2,D5
    BSR(0x04FC08, func_04EDF6, 18);                              // BSR.W $04EDF6
    charge(12); JMP(0x23B0D4);                                   // JMP ($23B0D4).l
loc_04FC0E:
    clr_w_m(EVENT_TRIGGER_B);                       charge(16);  // CLR.W ($EEC6).w
    movea_w(LINE3_COLOURS, A1);                     charge(8);   // LEA ($FC62).w,A1
    move_l_m(0x004E006E, pi_l(A1));                 charge(20);  // MOVE.L #$004E006E,(A1)+
    move_l_m(0x00AE00CE, pi_l(A1));                 charge(20);  // MOVE.L #$00AE00CE,(A1)+
    move_l_m(0x02EE0AEE, pi_l(A1));                 charge(20);  // MOVE.L #$02EE0AEE,(A1)+
    move_l_m(0x00200000, PLANE_B_Y);                charge(24);  // MOVE.L #$00200000,($EE90).w
    move_w_m(0x0010, PLANE_B_Y_REDRAW);             charge(16);  // MOVE.W #$10,($EE96).w
    move_w_m(0x0068, PLANE_B_TARGET_Y);             charge(16);  // MOVE.W #$68,($EED2).w
    move_w_m(4, VDP_EFFECT_STATE);                  charge(16);  // MOVE.W #4,($EEA6).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
loc_04FC46:
    tst_w(read16(PLANE_B_FALL_SPEED));              charge(12);  // TST.W ($EED4).w
    charge(10); if (!Z()) goto loc_04FC6E;                       // BNE.S loc_04FC6E
    cmp_b(6, read8(PLAYER_1 + OBJ_ROUTINE));        charge(16);  // CMPI.B #6,($B005).w
    charge(10); if (!C()) goto loc_04FC74;                       // BCC.S loc_04FC74
    move_w(read16(PLANE_B_TARGET_Y), D0);           charge(12);  // MOVE.W ($EED2).w,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    clr_w(D0);                                      charge(4);   // CLR.W D0
    sub_l(read32(PLANE_B_Y), D0);                   charge(18);  // SUB.L ($EE90).w,D0
    asr_l(5, D0);                                   charge(18);  // ASR.L #5,D0
    add_l_m(D0, PLANE_B_Y);                         charge(24);  // ADD.L D0,($EE90).w
    cmp_l(0x1400, D0);                              charge(14);  // CMPI.L #$1400,D0
    charge(10); if (!C()) goto loc_04FC74;                       // BCC.S loc_04FC74
loc_04FC6E:
    JSR(0x04FC74, func_23B152, 20);                              // JSR ($23B152).l
loc_04FC74:
    movea_w(PLANE_B_Y, A6);                         charge(8);   // LEA ($EE90).w,A6
    movea_w(PLANE_B_Y_REDRAW, A5);                  charge(8);   // LEA ($EE96).w,A5
    move_w(0x1000, D1);                             charge(8);   // MOVE.W #$1000,D1
    moveq(0x20, D6);                                charge(4);   // MOVEQ #32,D6
    BSR(0x04FC86, func_04EAD8, 18);                              // BSR.W $04EAD8
    cmp_w(0x0190, read16(PLANE_B_Y));               charge(16);  // CMPI.W #$190,($EE90).w
    charge(12); if (C()) goto loc_04FD22;                        // BCS.W loc_04FD22
    movem_l_store_predec(0x0D80, A7);               charge(40);  // MOVEM.L D7/A0/A2-A3,-(A7)
    movea_l(ACT2_CHUNKS, A1);                       charge(12);  // LEA ($3B51E8).l,A1
    movea_l(CHUNK_TABLE, A2);                       charge(12);  // LEA ($FF0000).l,A2
    JSR(0x04FCA6, func_001BD8, 20);                              // JSR ($001BD8).l
    movea_l(ACT2_BLOCKS, A1);                       charge(12);  // LEA ($3B0052).l,A1
    movea_w(BLOCK_TABLE, A2);                       charge(8);   // LEA ($9000).w,A2
    JSR(0x04FCB6, func_001BD8, 20);                              // JSR ($001BD8).l
    movea_l(ACT2_BLOCKS_TAIL, A1);                  charge(12);  // LEA ($3B08F2).l,A1
    movea_w(BLOCK_TABLE + 0xAB8, A2);               charge(8);   // LEA ($9AB8).w,A2
    JSR(0x04FCC6, func_001BD8, 20);                              // JSR ($001BD8).l
    movea_l(ACT2_ART_LOW, A1);                      charge(12);  // LEA ($3B15D2).l,A1
    move_w(0, D2);                                  charge(8);   // MOVE.W #0,D2
    JSR(0x04FCD6, func_001AD2, 20);                              // JSR ($001AD2).l
    movea_l(ACT2_ART_HIGH, A1);                     charge(12);  // LEA ($3B3784).l,A1
    move_w(0x3F80, D2);                             charge(8);   // MOVE.W #$3F80,D2
    JSR(0x04FCE6, func_001AD2, 20);                              // JSR ($001AD2).l
    movea_l(ACT2_PLC, A1);                          charge(12);  // LEA ($08399A).l,A1
    JSR(0x04FCF2, func_00172C, 20);                              // JSR ($00172C).l
    movem_l_load_postinc(0x0D80, A7);               charge(44);  // MOVEM.L (A7)+,D7/A0/A2-A3
    JSR(0x04FCFC, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_04FD10;                       // BNE.S loc_04FD10
    move_l_m(0x04FE38, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$04FE38,(A1)
    move_w_m(0x2FB0, A1 + OBJ_X);                   charge(16);  // MOVE.W #$2FB0,$10(A1)
    move_w_m(0x03A0, A1 + OBJ_Y);                   charge(16);  // MOVE.W #$3A0,$14(A1)
loc_04FD10:
    move_w_m(0x00F0, DRAW_REQUEST_A);               charge(16);  // MOVE.W #$F0,($EEC8).w
    move_w_m(0x000F, DRAW_REQUEST_B);               charge(16);  // MOVE.W #$F,($EECA).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    charge(10); goto loc_04FD32;                                 // BRA.S loc_04FD32
loc_04FD22:
    JSR(0x04FD28, func_23B17A, 20);                              // JSR ($23B17A).l
    charge(10); JMP(0x04F072);                                   // BRA.W $04F072
loc_04FD2C:
    JSR(0x04FD32, func_23B152, 20);                              // JSR ($23B152).l
loc_04FD32:
    movea_w(LAYOUT_FG_ROWS, A3);                    charge(8);   // LEA ($8008).w,A3
    move_w(0xC000, D7);                             charge(8);   // MOVE.W #$C000,D7
    move_w(0x0180, D1);                             charge(8);   // MOVE.W #$180,D1
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    BSR(0x04FD44, func_04EF56, 18);                              // BSR.W $04EF56
    charge(10); if (!N()) goto loc_04FD52;                       // BPL.S loc_04FD52
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    move_w(0xE000, D7);                             charge(8);   // MOVE.W #$E000,D7
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    charge(10); JMP(0x04FD62);                                   // BRA.S $04FD62
loc_04FD52:
    JSR(0x04FD58, func_23B17A, 20);                              // JSR ($23B17A).l
    charge(10); JMP(0x04F072);                                   // BRA.W $04F072
loc_04FD5C:
    JSR(0x04FD62, func_23B152, 20);                              // JSR ($23B152).l
    FALL_THROUGH(0x04FD62);
}
uint32_t func_04FB68(uint32_t) { return bg_states(0x04FB68); }
uint32_t func_04FBA4(uint32_t) { return bg_states(0x04FBA4); }
uint32_t func_04FBCA(uint32_t) { return bg_states(0x04FBCA); }
uint32_t func_04FBD0(uint32_t) { return bg_states(0x04FBD0); }
uint32_t func_04FBEA(uint32_t) { return bg_states(0x04FBEA); }
uint32_t func_04FBF6(uint32_t) { return bg_states(0x04FBF6); }
uint32_t func_04FC0E(uint32_t) { return bg_states(0x04FC0E); }
uint32_t func_04FC46(uint32_t) { return bg_states(0x04FC46); }
uint32_t func_04FC6E(uint32_t) { return bg_states(0x04FC6E); }
uint32_t func_04FC74(uint32_t) { return bg_states(0x04FC74); }
uint32_t func_04FD10(uint32_t) { return bg_states(0x04FD10); }
uint32_t func_04FD22(uint32_t) { return bg_states(0x04FD22); }
uint32_t func_04FD2C(uint32_t) { return bg_states(0x04FD2C); }
uint32_t func_04FD32(uint32_t) { return bg_states(0x04FD32); }
uint32_t func_04FD52(uint32_t) { return bg_states(0x04FD52); }
uint32_t func_04FD5C(uint32_t) { return bg_states(0x04FD5C); }
