// Zone 10 act 1 screen events (plane A): the act's opening and start camera, the
// near-layer sprites, play with its camera bounds and arenas, and the ending: the ending
// controller, frozen players, a continuous shake and ten falling columns, then the scene
// change (new art, palette, layout patch, column pieces) after which plane A is drawn from
// a scene position that follows the camera at a quarter of its vertical speed.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// ROM data of the act: near-layer records, the column band table and the scene palette.
static constexpr uint32_t ZONE10_NEAR_LAYER_RECORDS = 0x058758;
static constexpr uint32_t ZONE10_COLUMN_BOUNDS = 0x0577B2;
static constexpr uint32_t ZONE10_SCENE_PALETTE = 0x0577DA;

// After the scene change plane A is drawn from the first column-scroll word.
static constexpr uint32_t ZONE10_SCENE_X = COLUMN_VSCROLL;

// Foreground init: on a fresh start the opening scene object, the start camera ($60, $F49)
// and its bounds; always the near-layer sprites and plane A drawn whole. 0x057246 clears
// the scene and swing words, 0x057256 the near-layer list, 0x05726A creates one sprite,
// 0x05728E places them and draws.
static uint32_t foreground_init(uint32_t entry) {
    switch (entry) {
    case 0x057246: goto loc_057246;
    case 0x057256: goto loc_057256;
    case 0x05726A: goto loc_05726A;
    case 0x05728E: goto loc_05728E;
    }
loc_0571F6:
    tst_b(read8(CHECKPOINT_STATE));            charge(12);  // TST.B ($FE2A).w
    charge(10); if (!Z()) goto loc_057246;                        // BNE.S loc_057246
    JSR(0x057202, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_057246;                        // BNE.S loc_057246
    move_l_m(0x057C1E, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$057C1E,(A1)
    move_w_m(0x100, A1 + OBJ_X);                    charge(16);  // MOVE.W #$100,$10(A1)
    move_b_m(0x6C, A1 + OBJ_SUBTYPE + 1);           charge(16);  // MOVE.B #$6C,$2D(A1)
    scc_m(true, ZONE10_EVENT_LOCK);                 charge(16);  // ST ($EED7).w
    move_w_m(0x200, CAMERA_MAX_X);                  charge(16);  // MOVE.W #$200,($EE16).w
    move_w_m(0xBC0, CAMERA_MAX_Y);                  charge(16);  // MOVE.W #$BC0,($EE1A).w
    move_w_m(0xBC0, CAMERA_MAX_Y_TARGET);           charge(16);  // MOVE.W #$BC0,($EE12).w
    moveq(0x60, D0);                                charge(4);   // MOVEQ #$60,D0
    move_w_m(D0, PLANE_A_X);                        charge(12);  // MOVE.W D0,($EE80).w
    move_w_m(D0, CAMERA_X);                         charge(12);  // MOVE.W D0,($EE78).w
    move_w_m(0xF49, PLANE_A_Y);                     charge(16);  // MOVE.W #$F49,($EE84).w
    move_w_m(0xF49, CAMERA_Y);                      charge(16);  // MOVE.W #$F49,($EE7C).w
    scc_m(true, CAMERA_X_LOCKED);                   charge(16);  // ST ($EE0A).w
loc_057246:
    clr_w_m(PLANE_POS_C);                           charge(16);  // CLR.W ($EE98).w
    clr_w_m(PLANE_POS_D);                           charge(16);  // CLR.W ($EE9C).w
    movea_l(abs_w(0xA9F6), A5);                     charge(8);   // LEA ($A9F6).w,A5
    movea_l(ZONE10_NEAR_LAYER_RECORDS, A6);         charge(8);   // LEA $058758(PC),A6
loc_057256:
    clr_l_m(A5);                                    charge(20);  // CLR.L (A5)
    clr_l_m(A5 + 4);                                charge(24);  // CLR.L 4(A5)
    clr_w_m(A5 + 8);                                charge(16);  // CLR.W 8(A5)
    moveq(4, D1);                                   charge(4);   // MOVEQ #4,D1
    JSR(0x057268, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_05728E;                        // BNE.S loc_05728E
loc_05726A:
    // One sprite from its record: layer y, layer x, drift, mapping frame.
    move_w_m(A1, pi_w(A5));                         charge(8);   // MOVE.W A1,(A5)+
    move_l_m(0x057BB2, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$057BB2,(A1)
    move_w_m(read16(pi_w(A6)), A1 + 0x38);          charge(16);  // MOVE.W (A6)+,$38(A1)
    move_w_m(read16(pi_w(A6)), A1 + 0x3A);          charge(16);  // MOVE.W (A6)+,$3A(A1)
    move_w_m(read16(pi_w(A6)), A1 + 0x40);          charge(16);  // MOVE.W (A6)+,$40(A1)
    adda_w(1, A6);                                  charge(8);   // ADDQ.W #1,A6
    move_b_m(read8(pi_b(A6)), A1 + OBJ_MAPPING_FRAME); charge(16);  // MOVE.B (A6)+,$22(A1)
    JSR(0x05728A, func_01BAE2, 20);                              // JSR ($01BAE2).l
    charge(10); if (!cc_ne() && dbra(D1)) goto loc_05726A;       // DBNE D1,loc_05726A
loc_05728E:
    BSR(0x057292, func_05758A, 18);                              // BSR.W $05758A
    JSR(0x057298, func_04F2DA, 20);                              // JSR ($04F2DA).l
    charge(12); JMP(0x04ECCE);                                   // JMP ($04ECCE).l
}
uint32_t func_0571F6(uint32_t) { return foreground_init(0x0571F6); }
uint32_t func_057246(uint32_t) { return foreground_init(0x057246); }
uint32_t func_057256(uint32_t) { return foreground_init(0x057256); }
uint32_t func_05726A(uint32_t) { return foreground_init(0x05726A); }
uint32_t func_05728E(uint32_t) { return foreground_init(0x05728E); }

// Foreground frame: the shake goes into plane A's y, then the state's arm (0, 4, 8).
uint32_t func_05729E(uint32_t) {
    move_w(read16(SCREEN_SHAKE_OFFSET), D0);        charge(12);  // MOVE.W ($EECE).w,D0
    add_w_m(D0, PLANE_A_Y);                         charge(16);  // ADD.W D0,($EE84).w
    move_w(read16(SCREEN_EVENT_ROUTINE), D0);       charge(12);  // MOVE.W ($EEC0).w,D0
    charge(14); JMP(0x0572AE + sext_w(D0));                      // JMP $0572AE(PC,D0.W)
}
uint32_t func_0572AE(uint32_t) {
    charge(10); JMP(0x0572BA);                                   // BRA.W $0572BA
}
uint32_t func_0572B2(uint32_t) {
    charge(10); JMP(0x057344);                                   // BRA.W $057344
}
uint32_t func_0572B6(uint32_t) {
    charge(10); JMP(0x0574B0);                                   // BRA.W $0574B0
}

// State 0, play: bounds and arenas, near layer, plane A update; once the end-of-act flag
// is set, the ending starts in this frame. 0x0572CE creates the ending controller,
// 0x0572E2/0x0572EC reset the ten columns, 0x057308 copies the band y's as drawn and
// freezes the players.
static uint32_t play_state(uint32_t entry) {
    switch (entry) {
    case 0x0572CE: goto loc_0572CE;
    case 0x0572E2: goto loc_0572E2;
    case 0x0572EC: goto loc_0572EC;
    case 0x057308: goto loc_057308;
    }
loc_0572BA:
    tst_b(read8(END_OF_ACT_FLAG));                  charge(12);  // TST.B ($FAAA).w
    charge(10); if (!Z()) goto loc_0572CE;                        // BNE.S loc_0572CE
    BSR(0x0572C4, func_0575EA, 18);                              // BSR.W $0575EA
    BSR(0x0572C8, func_05758A, 18);                              // BSR.W $05758A
    charge(12); JMP(0x04ED90);                                   // JMP ($04ED90).l
loc_0572CE:
    JSR(0x0572D4, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_0572E2;                        // BNE.S loc_0572E2
    move_l_m(0x057E96, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$057E96,(A1)
    move_w_m(30, A1 + OBJ_TIMER);                   charge(16);  // MOVE.W #30,$2E(A1)
loc_0572E2:
    movea_l(abs_w(0xA8E0), A5);                     charge(8);   // LEA ($A8E0).w,A5
    movea_l(abs_w(0xA900), A6);                     charge(8);   // LEA ($A900).w,A6
    moveq(9, D0);                                   charge(4);   // MOVEQ #9,D0
loc_0572EC:
    move_w_m(0xFFFF, pi_w(A5));                     charge(12);  // MOVE.W #$FFFF,(A5)+
    clr_l_m(A6 + 0x40);                             charge(24);  // CLR.L $40(A6)
    clr_l_m(pi_l(A6));                              charge(20);  // CLR.L (A6)+
    charge(10); if (dbra(D0)) goto loc_0572EC;                   // DBF D0,loc_0572EC
    BSR(0x0572FE, func_05750C, 18);                              // BSR.W $05750C
    movea_l(abs_w(0xA880), A5);                     charge(8);   // LEA ($A880).w,A5
    moveq(9, D0);                                   charge(4);   // MOVEQ #9,D0
    move_w(read16(REDRAW_Y_MASK), D1);             charge(12);  // MOVE.W ($EEAC).w,D1
loc_057308:
    move_w(read16(pi_w(A5)), D2);                   charge(8);   // MOVE.W (A5)+,D2
    and_w(D1, D2);                                  charge(4);   // AND.W D1,D2
    move_w_m(D2, pi_w(A5));                         charge(8);   // MOVE.W D2,(A5)+
    charge(10); if (dbra(D0)) goto loc_057308;                   // DBF D0,loc_057308
    JSR(0x057318, func_085B8A, 20);                              // JSR ($085B8A).l
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    JSR(0x057322, func_085B8E, 20);                              // JSR ($085B8E).l
    move_w_m(0xFFFF, CONTROL_LOCK_P1);              charge(16);  // MOVE.W #$FFFF,($F7CA).w
    clr_w_m(CTRL_P1_HELD);                          charge(16);  // CLR.W ($F602).w
    clr_w_m(CTRL_P2_HELD);                          charge(16);  // CLR.W ($F66A).w
    scc_m(true, CAMERA_X_LOCKED);                   charge(16);  // ST ($EE0A).w
    scc_m(true, SCREEN_SHAKE);                      charge(16);  // ST ($EECC).w
    move_w_m(4, VDP_EFFECT_STATE);                   charge(16);  // MOVE.W #4,($EEA6).w
    add_w_m(4, SCREEN_EVENT_ROUTINE);               charge(16);  // ADDQ.W #4,($EEC0).w
    charge(10); JMP(0x05734E);                                   // BRA.S $05734E
}
uint32_t func_0572BA(uint32_t) { return play_state(0x0572BA); }
uint32_t func_0572CE(uint32_t) { return play_state(0x0572CE); }
uint32_t func_0572E2(uint32_t) { return play_state(0x0572E2); }
uint32_t func_0572EC(uint32_t) { return play_state(0x0572EC); }
uint32_t func_057308(uint32_t) { return play_state(0x057308); }

// State 4, the columns falling: the column step and plane A redrawn in ten bands
// (0x05734E); once they have all landed, the scene change (0x057360): art and block
// jobs, the layout patch, palette and scene camera (0x0573E4), the column pieces
// (0x05742C) and state 8 (0x0574A0).
static uint32_t columns_state(uint32_t entry) {
    switch (entry) {
    case 0x05734E: goto loc_05734E;
    case 0x057360: goto loc_057360;
    case 0x0573E4: goto loc_0573E4;
    case 0x05742C: goto loc_05742C;
    case 0x0574A0: goto loc_0574A0;
    }
loc_057344:
    tst_w(read16(EVENT_TRIGGER_A));                 charge(12);  // TST.W ($EEC4).w
    charge(10); if (!Z()) goto loc_057360;                        // BNE.S loc_057360
    BSR(0x05734E, func_05750C, 18);                              // BSR.W $05750C
loc_05734E:
    movea_l(ZONE10_COLUMN_BOUNDS, A4);              charge(8);   // LEA $0577B2(PC),A4
    movea_l(abs_w(0xA880), A5);                     charge(8);   // LEA ($A880).w,A5
    moveq(15, D6);                                  charge(4);   // MOVEQ #15,D6
    moveq(10, D5);                                  charge(4);   // MOVEQ #10,D5
    charge(12); JMP(0x04EE9E);                                   // JMP ($04EE9E).l
loc_057360:
    move_l_m(D7, pd_l(A7));                          charge(12);  // MOVE.L D7,-(A7)
    move_l_m(A0, pd_l(A7));                          charge(12);  // MOVE.L A0,-(A7)
    move_l_m(A2, pd_l(A7));                          charge(12);  // MOVE.L A2,-(A7)
    move_l_m(A3, pd_l(A7));                          charge(12);  // MOVE.L A3,-(A7)
    movea_l(0x1CEFE4, A1);                          charge(12);  // LEA ($1CEFE4).l,A1
    movea_l(0xFF0180, A2);                          charge(12);  // LEA ($FF0180).l,A2
    JSR(0x05737A, func_001BD8, 20);                              // JSR ($001BD8).l
    movea_l(0x1CE312, A1);                          charge(12);  // LEA ($1CE312).l,A1
    movea_l(0xFF90B8, A2);                          charge(12);  // LEA ($FF90B8).l,A2
    JSR(0x05738C, func_001BD8, 20);                              // JSR ($001BD8).l
    movea_l(0x1CE832, A1);                          charge(12);  // LEA ($1CE832).l,A1
    move_w(0x0E60, D2);                             charge(8);   // MOVE.W #$E60,D2
    JSR(0x05739C, func_001AD2, 20);                              // JSR ($001AD2).l
    movea_l(0x1541B0, A1);                          charge(12);  // LEA ($1541B0).l,A1
    move_w(0x6900, D2);                             charge(8);   // MOVE.W #$6900,D2
    JSR(0x0573AC, func_001AD2, 20);                              // JSR ($001AD2).l
    movea_l(read32(pi_l(A7)), A3);                  charge(12);  // MOVEA.L (A7)+,A3
    movea_l(read32(pi_l(A7)), A2);                  charge(12);  // MOVEA.L (A7)+,A2
    movea_l(read32(pi_l(A7)), A0);                  charge(12);  // MOVEA.L (A7)+,A0
    move_l(read32(pi_l(A7)), D7);                   charge(12);  // MOVE.L (A7)+,D7
    // Layout patch: the last three chunk columns of foreground rows 0 and 1.
    move_w(read16(A3 - 8), D0);                     charge(12);  // MOVE.W -8(A3),D0
    sub_w(3, D0);                                   charge(4);   // SUBQ.W #3,D0
    movea_w(read16(A3), A1);                        charge(8);   // MOVEA.W (A3),A1
    move_b_m(4, A1 + sext_w(D0));                   charge(18);  // MOVE.B #4,0(A1,D0.W)
    move_b_m(5, A1 + sext_w(D0) + 1);               charge(18);  // MOVE.B #5,1(A1,D0.W)
    move_b_m(6, A1 + sext_w(D0) + 2);               charge(18);  // MOVE.B #6,2(A1,D0.W)
    movea_w(read16(A3 + 4), A1);                    charge(12);  // MOVEA.W 4(A3),A1
    move_b_m(7, A1 + sext_w(D0));                   charge(18);  // MOVE.B #7,0(A1,D0.W)
    move_b_m(8, A1 + sext_w(D0) + 1);               charge(18);  // MOVE.B #8,1(A1,D0.W)
    move_b_m(9, A1 + sext_w(D0) + 2);               charge(18);  // MOVE.B #9,2(A1,D0.W)
loc_0573E4:
    movem_l_load(0x00FF, ZONE10_SCENE_PALETTE);     charge(80);  // MOVEM.L $0577DA(PC),D0-D7
    movem_l_store(0x00FF, abs_w(0xFC20));           charge(76);  // MOVEM.L D0-D7,($FC20).w
    BSR(0x0573F4, func_0574DC, 18);                              // BSR.W $0574DC
    moveq(-16, D0);                                 charge(4);   // MOVEQ #-16,D0
    and_w(read16(ZONE10_SCENE_X), D0);              charge(12);  // AND.W ($EEEA).w,D0
    move_w_m(D0, ZONE10_SCENE_X_REDRAW);            charge(12);  // MOVE.W D0,($EEF2).w
    move_w(read16(ZONE10_SCENE_Y), D0);             charge(12);  // MOVE.W ($EEEE).w,D0
    and_w(read16(REDRAW_Y_MASK), D0);              charge(12);  // AND.W ($EEAC).w,D0
    move_w_m(D0, ZONE10_SCENE_Y_REDRAW);            charge(12);  // MOVE.W D0,($EEF4).w
    scc_m(true, PLANE_POS_C);                       charge(16);  // ST ($EE98).w
    clr_l_m(ZONE10_SCENE_DRIFT);                    charge(24);  // CLR.L ($EEF6).w
    clr_w_m(ZONE10_BG_ERASE_REQUEST);               charge(16);  // CLR.W ($EEFA).w
    move_w(0x5A8, D1);                              charge(8);   // MOVE.W #$5A8,D1
    move_w(0x58C, D2);                              charge(8);   // MOVE.W #$58C,D2
    move_w(0x554, D3);                              charge(8);   // MOVE.W #$554,D3
    moveq(9, D4);                                   charge(4);   // MOVEQ #9,D4
    JSR(0x05742A, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_0574A0;                        // BNE.S loc_0574A0
loc_05742C:
    // One pass of column pieces, $70 pixels above the last; the last pass has two.
    move_l_m(0x058234, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$058234,(A1)
    move_w_m(0x1A38, A1 + OBJ_X);                   charge(16);  // MOVE.W #$1A38,$10(A1)
    move_w_m(D1, A1 + OBJ_Y);                       charge(12);  // MOVE.W D1,$14(A1)
    JSR(0x057442, func_01BAE2, 20);                              // JSR ($01BAE2).l
    charge(10); if (!Z()) goto loc_0574A0;                        // BNE.S loc_0574A0
    move_l_m(0x058360, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$058360,(A1)
    move_w_m(0x1A80, A1 + OBJ_X);                   charge(16);  // MOVE.W #$1A80,$10(A1)
    move_w_m(D2, A1 + OBJ_Y);                       charge(12);  // MOVE.W D2,$14(A1)
    tst_w(D4);                                      charge(4);   // TST.W D4
    charge(8); if (Z()) goto loc_0574A0;                         // BEQ.S loc_0574A0
    JSR(0x05745E, func_01BAE2, 20);                              // JSR ($01BAE2).l
    charge(10); if (!Z()) goto loc_0574A0;                        // BNE.S loc_0574A0
    move_l_m(0x0582AC, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$0582AC,(A1)
    move_w_m(0x1A48, A1 + OBJ_X);                   charge(16);  // MOVE.W #$1A48,$10(A1)
    move_w_m(D1, A1 + OBJ_Y);                       charge(12);  // MOVE.W D1,$14(A1)
    sub_w_m(0x38, A1 + OBJ_Y);                      charge(20);  // SUBI.W #$38,$14(A1)
    JSR(0x05747C, func_01BAE2, 20);                              // JSR ($01BAE2).l
    charge(10); if (!Z()) goto loc_0574A0;                        // BNE.S loc_0574A0
    move_l_m(0x0581F2, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$0581F2,(A1)
    move_w_m(0x19F8, A1 + OBJ_X);                   charge(16);  // MOVE.W #$19F8,$10(A1)
    move_w_m(D3, A1 + OBJ_Y);                       charge(12);  // MOVE.W D3,$14(A1)
    moveq(0x70, D5);                                charge(4);   // MOVEQ #$70,D5
    sub_w(D5, D1);                                  charge(4);   // SUB.W D5,D1
    sub_w(D5, D2);                                  charge(4);   // SUB.W D5,D2
    sub_w(D5, D3);                                  charge(4);   // SUB.W D5,D3
    JSR(0x05749C, func_01BAE2, 20);                              // JSR ($01BAE2).l
    charge(10); if (!cc_ne() && dbra(D4)) goto loc_05742C;       // DBNE D4,loc_05742C
loc_0574A0:
    scc_m(true, EVENT_TRIGGER_A);                   charge(16);  // ST ($EEC4).w
    move_w_m(12, VDP_EFFECT_STATE);                  charge(16);  // MOVE.W #12,($EEA6).w
    add_w_m(4, SCREEN_EVENT_ROUTINE);               charge(16);  // ADDQ.W #4,($EEC0).w
    RTS();                                                       // RTS
}
uint32_t func_057344(uint32_t) { return columns_state(0x057344); }
uint32_t func_05734E(uint32_t) { return columns_state(0x05734E); }
uint32_t func_057360(uint32_t) { return columns_state(0x057360); }
uint32_t func_0573E4(uint32_t) { return columns_state(0x0573E4); }
uint32_t func_05742C(uint32_t) { return columns_state(0x05742C); }
uint32_t func_0574A0(uint32_t) { return columns_state(0x0574A0); }

// State 8, after the scene change: scene camera, then plane A's column and row redraw
// from the scene position.
uint32_t func_0574B0(uint32_t) {
    BSR(0x0574B4, func_0574DC, 18);                              // BSR.W $0574DC
    movea_l(abs_w(0xEEEA), A6);                     charge(8);   // LEA ($EEEA).w,A6
    movea_l(abs_w(0xEEF2), A5);                     charge(8);   // LEA ($EEF2).w,A5
    move_w(read16(ZONE10_SCENE_Y), D1);             charge(12);  // MOVE.W ($EEEE).w,D1
    moveq(15, D6);                                  charge(4);   // MOVEQ #15,D6
    JSR(0x0574C8, func_04E92A, 20);                              // JSR ($04E92A).l
    movea_l(abs_w(0xEEEE), A6);                     charge(8);   // LEA ($EEEE).w,A6
    movea_l(abs_w(0xEEF4), A5);                     charge(8);   // LEA ($EEF4).w,A5
    move_w(read16(ZONE10_SCENE_X), D1);             charge(12);  // MOVE.W ($EEEA).w,D1
    moveq(21, D6);                                  charge(4);   // MOVEQ #21,D6
    charge(12); JMP(0x04EAD8);                                   // JMP ($04EAD8).l
}

// Scene camera step: scene x follows plane A, scene y a quarter of the camera's y above
// $110, plus a drift of $6000 a frame while the camera rests at $110. Ends in the
// near-layer step.
uint32_t func_0574DC(uint32_t) {
    move_w_m(read16(PLANE_A_X), ZONE10_SCENE_X);    charge(20);  // MOVE.W ($EE80).w,($EEEA).w
    move_w(read16(CAMERA_Y), D0);                   charge(12);  // MOVE.W ($EE7C).w,D0
    sub_w(0x110, D0);                               charge(8);   // SUBI.W #$110,D0
    asr_w(2, D0);                                   charge(10);  // ASR.W #2,D0
    move_w_m(D0, ZONE10_SCENE_Y);                   charge(12);  // MOVE.W D0,($EEEE).w
    cmp_w(0x110, read16(CAMERA_Y));                 charge(16);  // CMPI.W #$110,($EE7C).w
    charge(10); if (!Z()) goto near_layer;                        // BNE.S near_layer
    add_l_m(0x6000, ZONE10_SCENE_DRIFT);            charge(32);  // ADDI.L #$6000,($EEF6).w
    move_w(read16(ZONE10_SCENE_DRIFT), D0);         charge(12);  // MOVE.W ($EEF6).w,D0
    add_w_m(D0, ZONE10_SCENE_Y);                    charge(16);  // ADD.W D0,($EEEE).w
near_layer:
    charge(10); JMP(0x05758A);                                   // BRA.W $05758A
}
