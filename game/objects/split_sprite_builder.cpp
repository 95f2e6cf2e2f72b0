// Split-screen sprite builder: the sprite builder's entry jumps here in split screen. The
// eight display lists are walked twice, for the top screen (camera at $FFEE80) and for the
// bottom screen (camera at $FFEE68, drawn 0x70 lines lower), into the pair of tables that
// split_sprite_bank does not select for display: the top table from its entry 2 (entries
// 0 and 1 are the fixed mask pair), the bottom table from entry 0. render_flags bit 4 keeps
// an object off the top screen, bit 3 off the bottom one; bit 7 ends set when it is visible
// on either. The top pass counts a list down in the high byte of its fill word (a copy of
// the low byte), the bottom pass in the low byte, so both fill bytes end at 0. Between the
// passes the two players at the head of list 2 change places, so that each screen draws its
// own player in front. At the end the high byte of split_sprite_swap asks the vertical
// blank to show the new pair. No rings, item sprites, mask pass or sprites_used here.
#include "game/objects/ram.h"
#include "game/scroll/ram.h"
#include "runtime/translated.h"

constexpr uint32_t SPRITE_PRIORITY_LISTS_END = SPRITE_PRIORITY_LISTS + 8 * 0x80;
constexpr uint32_t PLAYERS_LIST_HEAD = SPRITE_PRIORITY_LISTS + 2 * 0x80 + 2;  // list 2, first two entries
constexpr uint32_t PLAYERS_IN_ORDER = 0xB000B04A;      // slot 0, then slot 1
constexpr uint32_t PLAYERS_SWAPPED = 0xB04AB000;
constexpr uint32_t BOTTOM_SCREEN_DROP = 0x70;          // the bottom screen's lines below the top one's

// Pieces of the top pass: 0x01B1F4 set-up, 0x01B210 HUD, 0x01B21C list start, 0x01B228 next
// object, 0x01B294 draw, 0x01B2BA the writer's call, 0x01B2C2 next list entry, 0x01B2C8 next
// list, 0x01B2DC parking; 0x01B2E4 the players' order; bottom pass: 0x01B2F6 set-up,
// 0x01B312 HUD, 0x01B31E, 0x01B32A, 0x01B390, 0x01B3BA, 0x01B3C2, 0x01B3CA, 0x01B3DE as in
// the top pass, 0x01B3E6 the end; multi-sprite objects: top 0x01B3EC main frame, 0x01B46A,
// 0x01B478, 0x01B4AE extra frames; bottom 0x01B4B8, 0x01B536, 0x01B544, 0x01B57E.
static uint32_t split_sprite_builder(uint32_t entry) {
    switch (entry) {
    case 0x01B210: goto loc_01B210;
    case 0x01B21C: goto loc_01B21C;
    case 0x01B228: goto loc_01B228;
    case 0x01B294: goto loc_01B294;
    case 0x01B2BA: goto loc_01B2BA;
    case 0x01B2C2: goto loc_01B2C2;
    case 0x01B2C8: goto loc_01B2C8;
    case 0x01B2DC: goto loc_01B2DC;
    case 0x01B2E4: goto loc_01B2E4;
    case 0x01B2F6: goto loc_01B2F6;
    case 0x01B312: goto loc_01B312;
    case 0x01B31E: goto loc_01B31E;
    case 0x01B32A: goto loc_01B32A;
    case 0x01B390: goto loc_01B390;
    case 0x01B3BA: goto loc_01B3BA;
    case 0x01B3C2: goto loc_01B3C2;
    case 0x01B3CA: goto loc_01B3CA;
    case 0x01B3DE: goto loc_01B3DE;
    case 0x01B3E6: goto loc_01B3E6;
    case 0x01B3EC: goto loc_01B3EC;
    case 0x01B46A: goto loc_01B46A;
    case 0x01B478: goto loc_01B478;
    case 0x01B4AE: goto loc_01B4AE;
    case 0x01B4B8: goto loc_01B4B8;
    case 0x01B536: goto loc_01B536;
    case 0x01B544: goto loc_01B544;
    case 0x01B57E: goto loc_01B57E;
    }
loc_01B1F4:
    moveq(0x4D, D7);                                charge(4);   // MOVEQ #$4D,D7
    moveq(0, D6);                                   charge(4);   // MOVEQ #0,D6
    movea_w(SPRITE_PRIORITY_LISTS, A5);             charge(8);   // LEA ($AC00).w,A5
    movea_w(PLANE_A_X, A3);                         charge(8);   // LEA ($EE80).w,A3
    movea_w(SPRITE_TABLE + 0x10, A6);               charge(8);   // LEA ($F810).w,A6
    tst_w(read16(SPLIT_SPRITE_BANK));               charge(12);  // TST.W ($EF3C).w
    charge(8); if (Z()) goto loc_01B210;                         // BEQ.S loc_01B210
    movea_l(SPRITE_TABLE_2 + 0x10, A6);             charge(12);  // LEA ($FF7890).l,A6
loc_01B210:
    tst_b(read8(HUD_RINGS_SPRITES_ON));             charge(12);  // TST.B ($F711).w
    charge(8); if (Z()) goto loc_01B21C;                         // BEQ.S loc_01B21C
    JSR(0x01B21C, func_00DB3C, 20);                              // JSR ($00DB3C).l
loc_01B21C:
    move_b_m(read8(A5 + 1), A5);                    charge(16);  // MOVE.B 1(A5),(A5)
    charge(12); if (Z()) goto loc_01B2C8;                        // BEQ.W loc_01B2C8
    movea_l(A5 + 2, A4);                            charge(8);   // LEA 2(A5),A4
loc_01B228:
    movea_w(read16(pi_w(A4)), A0);                  charge(8);   // MOVEA.W (A4)+,A0
    and_b_m(0x7F, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$7F,4(A0)
    move_b(read8(A0 + OBJ_RENDER_FLAGS), D6);       charge(12);  // MOVE.B 4(A0),D6
    btst_l(4, D6);                                  charge(10);  // BTST #4,D6
    charge(10); if (!Z()) goto loc_01B2C2;                       // BNE.W loc_01B2C2
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    move_w(read16(A0 + OBJ_Y), D1);                 charge(12);  // MOVE.W $14(A0),D1
    btst_l(6, D6);                                  charge(10);  // BTST #6,D6
    charge(10); if (!Z()) goto loc_01B3EC;                       // BNE.W loc_01B3EC
    btst_l(2, D6);                                  charge(10);  // BTST #2,D6
    charge(8); if (Z()) goto loc_01B294;                         // BEQ.S loc_01B294
    // Level coordinates, wrapped by the masks: inside the screen's 320 x 112 box grown by
    // the half width and half height.
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_b(read8(A0 + OBJ_WIDTH_PIXELS), D2);       charge(12);  // MOVE.B 7(A0),D2
    sub_w(read16(A3), D0);                          charge(8);   // SUB.W (A3),D0
    add_w(D2, D0);                                  charge(4);   // ADD.W D2,D0
    and_w(read16(CAMERA_SETUP_WORD), D0);           charge(12);  // AND.W ($EEA8).w,D0
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(320, D2);                                 charge(8);   // ADDI.W #320,D2
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(10); if (!C()) goto loc_01B2C2;                       // BCC.S loc_01B2C2
    add_w(0x80, D0);                                charge(8);   // ADDI.W #$80,D0
    sub_w(D3, D0);                                  charge(4);   // SUB.W D3,D0
    sub_w(read16(A3 + 4), D1);                      charge(12);  // SUB.W 4(A3),D1
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_b(read8(A0 + OBJ_HEIGHT_PIXELS), D2);      charge(12);  // MOVE.B 6(A0),D2
    add_w(D2, D1);                                  charge(4);   // ADD.W D2,D1
    and_w(read16(PLANE_A_Y_MASK), D1);              charge(12);  // AND.W ($EEAA).w,D1
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(112, D2);                                 charge(8);   // ADDI.W #112,D2
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(10); if (!C()) goto loc_01B2C2;                       // BCC.S loc_01B2C2
    add_w(0x80, D1);                                charge(8);   // ADDI.W #$80,D1
    sub_w(D3, D1);                                  charge(4);   // SUB.W D3,D1
loc_01B294:
    or_b_m(0x80, A0 + OBJ_RENDER_FLAGS);            charge(20);  // ORI.B #$80,4(A0)
    tst_w(D7);                                      charge(4);   // TST.W D7
    charge(8); if (N()) goto loc_01B2C2;                         // BMI.S loc_01B2C2
    movea_l(read32(A0 + OBJ_MAPPINGS), A1);         charge(16);  // MOVEA.L $C(A0),A1
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    btst_l(5, D6);                                  charge(10);  // BTST #5,D6
    charge(10); if (!Z()) goto loc_01B2BA;                       // BNE.S loc_01B2BA
    move_b(read8(A0 + OBJ_MAPPING_FRAME), D4);      charge(12);  // MOVE.B $22(A0),D4
    add_w(D4, D4);                                  charge(4);   // ADD.W D4,D4
    adda_w(read16(A1 + sext_w(D4)), A1);            charge(18);  // ADDA.W 0(A1,D4.W),A1
    move_w(read16(pi_w(A1)), D4);                   charge(8);   // MOVE.W (A1)+,D4
    sub_w(1, D4);                                   charge(4);   // SUBQ.W #1,D4
    charge(8); if (N()) goto loc_01B2C2;                         // BMI.S loc_01B2C2
loc_01B2BA:
    move_w(read16(A0 + OBJ_ART_TILE), D5);          charge(12);  // MOVE.W $A(A0),D5
    BSR(0x01B2C2, func_01AF6C, 18);                              // BSR.W $01AF6C
loc_01B2C2:
    sub_b_m(2, A5);                                 charge(12);  // SUBQ.B #2,(A5)
    charge(10); if (!Z()) goto loc_01B228;                       // BNE.W loc_01B228
loc_01B2C8:
    movea_l(A5 + 0x80, A5);                         charge(8);   // LEA $80(A5),A5
    cmpa_l(abs_w(SPRITE_PRIORITY_LISTS_END), A5);   charge(14);  // CMPA.L #$FFFFB000,A5
    charge(12); if (C()) goto loc_01B21C;                        // BCS.W loc_01B21C
    tst_w(D7);                                      charge(4);   // TST.W D7
    charge(8); if (N()) goto loc_01B2E4;                         // BMI.S loc_01B2E4
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_01B2DC:
    move_w_m(D0, A6);                               charge(8);   // MOVE.W D0,(A6)
    adda_w(8, A6);                                  charge(8);   // ADDQ.W #8,A6
    charge(10); if (dbra(D7)) goto loc_01B2DC;                   // DBF D7,loc_01B2DC
loc_01B2E4:
    cmp_l(PLAYERS_IN_ORDER, read32(PLAYERS_LIST_HEAD)); charge(24); // CMPI.L #$B000B04A,($AD02).w
    charge(10); if (!Z()) goto loc_01B2F6;                       // BNE.S loc_01B2F6
    move_l_m(PLAYERS_SWAPPED, PLAYERS_LIST_HEAD);   charge(24);  // MOVE.L #$B04AB000,($AD02).w
loc_01B2F6:
    moveq(0x4F, D7);                                charge(4);   // MOVEQ #$4F,D7
    movea_w(SPRITE_PRIORITY_LISTS, A5);             charge(8);   // LEA ($AC00).w,A5
    movea_w(PLANE_A_X_P2, A3);                      charge(8);   // LEA ($EE68).w,A3
    movea_l(SPRITE_TABLE_LOWER, A6);                charge(12);  // LEA ($FF7B00).l,A6
    tst_w(read16(SPLIT_SPRITE_BANK));               charge(12);  // TST.W ($EF3C).w
    charge(8); if (Z()) goto loc_01B312;                         // BEQ.S loc_01B312
    movea_l(SPRITE_TABLE_LOWER_2, A6);              charge(12);  // LEA ($FF7D80).l,A6
loc_01B312:
    tst_b(read8(HUD_RINGS_SPRITES_ON));             charge(12);  // TST.B ($F711).w
    charge(8); if (Z()) goto loc_01B31E;                         // BEQ.S loc_01B31E
    JSR(0x01B31E, func_00DBB4, 20);                              // JSR ($00DBB4).l
loc_01B31E:
    tst_b(read8(A5 + 1));                           charge(12);  // TST.B 1(A5)
    charge(12); if (Z()) goto loc_01B3CA;                        // BEQ.W loc_01B3CA
    movea_l(A5 + 2, A4);                            charge(8);   // LEA 2(A5),A4
loc_01B32A:
    movea_w(read16(pi_w(A4)), A0);                  charge(8);   // MOVEA.W (A4)+,A0
    move_b(read8(A0 + OBJ_RENDER_FLAGS), D6);       charge(12);  // MOVE.B 4(A0),D6
    btst_l(3, D6);                                  charge(10);  // BTST #3,D6
    charge(10); if (!Z()) goto loc_01B3C2;                       // BNE.W loc_01B3C2
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    move_w(read16(A0 + OBJ_Y), D1);                 charge(12);  // MOVE.W $14(A0),D1
    btst_l(6, D6);                                  charge(10);  // BTST #6,D6
    charge(10); if (!Z()) goto loc_01B4B8;                       // BNE.W loc_01B4B8
    btst_l(2, D6);                                  charge(10);  // BTST #2,D6
    charge(8); if (Z()) goto loc_01B390;                         // BEQ.S loc_01B390
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_b(read8(A0 + OBJ_WIDTH_PIXELS), D2);       charge(12);  // MOVE.B 7(A0),D2
    sub_w(read16(A3), D0);                          charge(8);   // SUB.W (A3),D0
    add_w(D2, D0);                                  charge(4);   // ADD.W D2,D0
    and_w(read16(CAMERA_SETUP_WORD), D0);           charge(12);  // AND.W ($EEA8).w,D0
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(320, D2);                                 charge(8);   // ADDI.W #320,D2
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(10); if (!C()) goto loc_01B3C2;                       // BCC.S loc_01B3C2
    add_w(0x80, D0);                                charge(8);   // ADDI.W #$80,D0
    sub_w(D3, D0);                                  charge(4);   // SUB.W D3,D0
    sub_w(read16(A3 + 4), D1);                      charge(12);  // SUB.W 4(A3),D1
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_b(read8(A0 + OBJ_HEIGHT_PIXELS), D2);      charge(12);  // MOVE.B 6(A0),D2
    add_w(D2, D1);                                  charge(4);   // ADD.W D2,D1
    and_w(read16(PLANE_A_Y_MASK), D1);              charge(12);  // AND.W ($EEAA).w,D1
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(112, D2);                                 charge(8);   // ADDI.W #112,D2
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(10); if (!C()) goto loc_01B3C2;                       // BCC.S loc_01B3C2
    add_w(0x80, D1);                                charge(8);   // ADDI.W #$80,D1
    sub_w(D3, D1);                                  charge(4);   // SUB.W D3,D1
loc_01B390:
    // Every single-frame object, also one in hardware coordinates, is drawn lower here.
    add_w(BOTTOM_SCREEN_DROP, D1);                  charge(8);   // ADDI.W #$70,D1
    or_b_m(0x80, A0 + OBJ_RENDER_FLAGS);            charge(20);  // ORI.B #$80,4(A0)
    tst_w(D7);                                      charge(4);   // TST.W D7
    charge(8); if (N()) goto loc_01B3C2;                         // BMI.S loc_01B3C2
    movea_l(read32(A0 + OBJ_MAPPINGS), A1);         charge(16);  // MOVEA.L $C(A0),A1
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    btst_l(5, D6);                                  charge(10);  // BTST #5,D6
    charge(10); if (!Z()) goto loc_01B3BA;                       // BNE.S loc_01B3BA
    move_b(read8(A0 + OBJ_MAPPING_FRAME), D4);      charge(12);  // MOVE.B $22(A0),D4
    add_w(D4, D4);                                  charge(4);   // ADD.W D4,D4
    adda_w(read16(A1 + sext_w(D4)), A1);            charge(18);  // ADDA.W 0(A1,D4.W),A1
    move_w(read16(pi_w(A1)), D4);                   charge(8);   // MOVE.W (A1)+,D4
    sub_w(1, D4);                                   charge(4);   // SUBQ.W #1,D4
    charge(8); if (N()) goto loc_01B3C2;                         // BMI.S loc_01B3C2
loc_01B3BA:
    move_w(read16(A0 + OBJ_ART_TILE), D5);          charge(12);  // MOVE.W $A(A0),D5
    BSR(0x01B3C2, func_01AF6C, 18);                              // BSR.W $01AF6C
loc_01B3C2:
    sub_b_m(2, A5 + 1);                             charge(16);  // SUBQ.B #2,1(A5)
    charge(10); if (!Z()) goto loc_01B32A;                       // BNE.W loc_01B32A
loc_01B3CA:
    movea_l(A5 + 0x80, A5);                         charge(8);   // LEA $80(A5),A5
    cmpa_l(abs_w(SPRITE_PRIORITY_LISTS_END), A5);   charge(14);  // CMPA.L #$FFFFB000,A5
    charge(12); if (C()) goto loc_01B31E;                        // BCS.W loc_01B31E
    tst_w(D7);                                      charge(4);   // TST.W D7
    charge(8); if (N()) goto loc_01B3E6;                         // BMI.S loc_01B3E6
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_01B3DE:
    move_w_m(D0, A6);                               charge(8);   // MOVE.W D0,(A6)
    adda_w(8, A6);                                  charge(8);   // ADDQ.W #8,A6
    charge(10); if (dbra(D7)) goto loc_01B3DE;                   // DBF D7,loc_01B3DE
loc_01B3E6:
    scc_m(true, SPLIT_SPRITE_SWAP);                 charge(16);  // ST ($EF3E).w
    RTS();                                                       // RTS
loc_01B3EC:
    // Top screen, multi-sprite object: always in level coordinates.
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_b(read8(A0 + OBJ_WIDTH_PIXELS), D2);       charge(12);  // MOVE.B 7(A0),D2
    sub_w(read16(A3), D0);                          charge(8);   // SUB.W (A3),D0
    add_w(D2, D0);                                  charge(4);   // ADD.W D2,D0
    and_w(read16(CAMERA_SETUP_WORD), D0);           charge(12);  // AND.W ($EEA8).w,D0
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(320, D2);                                 charge(8);   // ADDI.W #320,D2
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(10); if (!C()) goto loc_01B2C2;                       // BCC.W loc_01B2C2
    add_w(0x80, D0);                                charge(8);   // ADDI.W #$80,D0
    sub_w(D3, D0);                                  charge(4);   // SUB.W D3,D0
    sub_w(read16(A3 + 4), D1);                      charge(12);  // SUB.W 4(A3),D1
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_b(read8(A0 + OBJ_HEIGHT_PIXELS), D2);      charge(12);  // MOVE.B 6(A0),D2
    add_w(D2, D1);                                  charge(4);   // ADD.W D2,D1
    and_w(read16(PLANE_A_Y_MASK), D1);              charge(12);  // AND.W ($EEAA).w,D1
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(112, D2);                                 charge(8);   // ADDI.W #112,D2
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(10); if (!C()) goto loc_01B2C2;                       // BCC.W loc_01B2C2
    add_w(0x80, D1);                                charge(8);   // ADDI.W #$80,D1
    sub_w(D3, D1);                                  charge(4);   // SUB.W D3,D1
    or_b_m(0x80, A0 + OBJ_RENDER_FLAGS);            charge(20);  // ORI.B #$80,4(A0)
    tst_w(D7);                                      charge(4);   // TST.W D7
    charge(12); if (N()) goto loc_01B2C2;                        // BMI.W loc_01B2C2
    move_w(read16(A0 + OBJ_ART_TILE), D5);          charge(12);  // MOVE.W $A(A0),D5
    movea_l(read32(A0 + OBJ_MAPPINGS), A2);         charge(16);  // MOVEA.L $C(A0),A2
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    move_b(read8(A0 + OBJ_MAPPING_FRAME), D4);      charge(12);  // MOVE.B $22(A0),D4
    charge(8); if (Z()) goto loc_01B46A;                         // BEQ.S loc_01B46A
    add_w(D4, D4);                                  charge(4);   // ADD.W D4,D4
    movea_l(A2, A1);                                charge(4);   // MOVEA.L A2,A1
    adda_w(read16(A1 + sext_w(D4)), A1);            charge(18);  // ADDA.W 0(A1,D4.W),A1
    move_w(read16(pi_w(A1)), D4);                   charge(8);   // MOVE.W (A1)+,D4
    sub_w(1, D4);                                   charge(4);   // SUBQ.W #1,D4
    charge(8); if (N()) goto loc_01B46A;                         // BMI.S loc_01B46A
    move_w(D6, D3);                                 charge(4);   // MOVE.W D6,D3
    BSR(0x01B462, func_01B070, 18);                              // BSR.W $01B070
    move_w(D3, D6);                                 charge(4);   // MOVE.W D3,D6
    tst_w(D7);                                      charge(4);   // TST.W D7
    charge(12); if (N()) goto loc_01B2C2;                        // BMI.W loc_01B2C2
loc_01B46A:
    move_w(read16(A0 + OBJ_SUB_SPRITE_COUNT), D3);  charge(12);  // MOVE.W $16(A0),D3
    sub_w(1, D3);                                   charge(4);   // SUBQ.W #1,D3
    charge(12); if (C()) goto loc_01B2C2;                        // BCS.W loc_01B2C2
    movea_l(A0 + 0x18, A0);                         charge(8);   // LEA $18(A0),A0
loc_01B478:
    move_w(read16(pi_w(A0)), D0);                   charge(8);   // MOVE.W (A0)+,D0
    move_w(read16(pi_w(A0)), D1);                   charge(8);   // MOVE.W (A0)+,D1
    sub_w(read16(A3), D0);                          charge(8);   // SUB.W (A3),D0
    add_w(0x80, D0);                                charge(8);   // ADDI.W #$80,D0
    and_w(read16(CAMERA_SETUP_WORD), D0);           charge(12);  // AND.W ($EEA8).w,D0
    sub_w(read16(A3 + 4), D1);                      charge(12);  // SUB.W 4(A3),D1
    add_w(0x80, D1);                                charge(8);   // ADDI.W #$80,D1
    and_w(read16(PLANE_A_Y_MASK), D1);              charge(12);  // AND.W ($EEAA).w,D1
    adda_w(1, A0);                                  charge(8);   // ADDQ.W #1,A0
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    move_b(read8(pi_b(A0)), D4);                    charge(8);   // MOVE.B (A0)+,D4
    add_w(D4, D4);                                  charge(4);   // ADD.W D4,D4
    movea_l(A2, A1);                                charge(4);   // MOVEA.L A2,A1
    adda_w(read16(A1 + sext_w(D4)), A1);            charge(18);  // ADDA.W 0(A1,D4.W),A1
    move_w(read16(pi_w(A1)), D4);                   charge(8);   // MOVE.W (A1)+,D4
    sub_w(1, D4);                                   charge(4);   // SUBQ.W #1,D4
    charge(8); if (N()) goto loc_01B4AE;                         // BMI.S loc_01B4AE
    move_w_m(D6, pd_w(A7));                         charge(8);   // MOVE.W D6,-(A7)
    BSR(0x01B4AC, func_01B070, 18);                              // BSR.W $01B070
    move_w(read16(pi_w(A7)), D6);                   charge(8);   // MOVE.W (A7)+,D6
loc_01B4AE:
    tst_w(D7);                                      charge(4);   // TST.W D7
    charge(10); if (!cc_mi() && dbra(D3)) goto loc_01B478;       // DBMI D3,loc_01B478
    charge(10); goto loc_01B2C2;                                 // BRA.W loc_01B2C2
loc_01B4B8:
    // Bottom screen, multi-sprite object: the main frame 0x70 lines lower.
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_b(read8(A0 + OBJ_WIDTH_PIXELS), D2);       charge(12);  // MOVE.B 7(A0),D2
    sub_w(read16(A3), D0);                          charge(8);   // SUB.W (A3),D0
    add_w(D2, D0);                                  charge(4);   // ADD.W D2,D0
    and_w(read16(CAMERA_SETUP_WORD), D0);           charge(12);  // AND.W ($EEA8).w,D0
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(320, D2);                                 charge(8);   // ADDI.W #320,D2
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(10); if (!C()) goto loc_01B3C2;                       // BCC.W loc_01B3C2
    add_w(0x80, D0);                                charge(8);   // ADDI.W #$80,D0
    sub_w(D3, D0);                                  charge(4);   // SUB.W D3,D0
    sub_w(read16(A3 + 4), D1);                      charge(12);  // SUB.W 4(A3),D1
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_b(read8(A0 + OBJ_HEIGHT_PIXELS), D2);      charge(12);  // MOVE.B 6(A0),D2
    add_w(D2, D1);                                  charge(4);   // ADD.W D2,D1
    and_w(read16(PLANE_A_Y_MASK), D1);              charge(12);  // AND.W ($EEAA).w,D1
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(112, D2);                                 charge(8);   // ADDI.W #112,D2
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(10); if (!C()) goto loc_01B3C2;                       // BCC.W loc_01B3C2
    add_w(0x80 + BOTTOM_SCREEN_DROP, D1);           charge(8);   // ADDI.W #$F0,D1
    sub_w(D3, D1);                                  charge(4);   // SUB.W D3,D1
    or_b_m(0x80, A0 + OBJ_RENDER_FLAGS);            charge(20);  // ORI.B #$80,4(A0)
    tst_w(D7);                                      charge(4);   // TST.W D7
    charge(12); if (N()) goto loc_01B3C2;                        // BMI.W loc_01B3C2
    move_w(read16(A0 + OBJ_ART_TILE), D5);          charge(12);  // MOVE.W $A(A0),D5
    movea_l(read32(A0 + OBJ_MAPPINGS), A2);         charge(16);  // MOVEA.L $C(A0),A2
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    move_b(read8(A0 + OBJ_MAPPING_FRAME), D4);      charge(12);  // MOVE.B $22(A0),D4
    charge(8); if (Z()) goto loc_01B536;                         // BEQ.S loc_01B536
    add_w(D4, D4);                                  charge(4);   // ADD.W D4,D4
    movea_l(A2, A1);                                charge(4);   // MOVEA.L A2,A1
    adda_w(read16(A1 + sext_w(D4)), A1);            charge(18);  // ADDA.W 0(A1,D4.W),A1
    move_w(read16(pi_w(A1)), D4);                   charge(8);   // MOVE.W (A1)+,D4
    sub_w(1, D4);                                   charge(4);   // SUBQ.W #1,D4
    charge(8); if (N()) goto loc_01B536;                         // BMI.S loc_01B536
    move_w(D6, D3);                                 charge(4);   // MOVE.W D6,D3
    BSR(0x01B52E, func_01B070, 18);                              // BSR.W $01B070
    move_w(D3, D6);                                 charge(4);   // MOVE.W D3,D6
    tst_w(D7);                                      charge(4);   // TST.W D7
    charge(12); if (N()) goto loc_01B3C2;                        // BMI.W loc_01B3C2
loc_01B536:
    move_w(read16(A0 + OBJ_SUB_SPRITE_COUNT), D3);  charge(12);  // MOVE.W $16(A0),D3
    sub_w(1, D3);                                   charge(4);   // SUBQ.W #1,D3
    charge(12); if (C()) goto loc_01B3C2;                        // BCS.W loc_01B3C2
    movea_l(A0 + 0x18, A0);                         charge(8);   // LEA $18(A0),A0
loc_01B544:
    move_w(read16(pi_w(A0)), D0);                   charge(8);   // MOVE.W (A0)+,D0
    move_w(read16(pi_w(A0)), D1);                   charge(8);   // MOVE.W (A0)+,D1
    sub_w(read16(A3), D0);                          charge(8);   // SUB.W (A3),D0
    add_w(0x80, D0);                                charge(8);   // ADDI.W #$80,D0
    and_w(read16(CAMERA_SETUP_WORD), D0);           charge(12);  // AND.W ($EEA8).w,D0
    sub_w(read16(A3 + 4), D1);                      charge(12);  // SUB.W 4(A3),D1
    add_w(0x80, D1);                                charge(8);   // ADDI.W #$80,D1
    and_w(read16(PLANE_A_Y_MASK), D1);              charge(12);  // AND.W ($EEAA).w,D1
    add_w(BOTTOM_SCREEN_DROP, D1);                  charge(8);   // ADDI.W #$70,D1
    adda_w(1, A0);                                  charge(8);   // ADDQ.W #1,A0
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    move_b(read8(pi_b(A0)), D4);                    charge(8);   // MOVE.B (A0)+,D4
    add_w(D4, D4);                                  charge(4);   // ADD.W D4,D4
    movea_l(A2, A1);                                charge(4);   // MOVEA.L A2,A1
    adda_w(read16(A1 + sext_w(D4)), A1);            charge(18);  // ADDA.W 0(A1,D4.W),A1
    move_w(read16(pi_w(A1)), D4);                   charge(8);   // MOVE.W (A1)+,D4
    sub_w(1, D4);                                   charge(4);   // SUBQ.W #1,D4
    charge(8); if (N()) goto loc_01B57E;                         // BMI.S loc_01B57E
    move_w_m(D6, pd_w(A7));                         charge(8);   // MOVE.W D6,-(A7)
    BSR(0x01B57C, func_01B070, 18);                              // BSR.W $01B070
    move_w(read16(pi_w(A7)), D6);                   charge(8);   // MOVE.W (A7)+,D6
loc_01B57E:
    tst_w(D7);                                      charge(4);   // TST.W D7
    charge(10); if (!cc_mi() && dbra(D3)) goto loc_01B544;       // DBMI D3,loc_01B544
    charge(10); goto loc_01B3C2;                                 // BRA.W loc_01B3C2
}
uint32_t func_01B1F4(uint32_t) { return split_sprite_builder(0x01B1F4); }
uint32_t func_01B210(uint32_t) { return split_sprite_builder(0x01B210); }
uint32_t func_01B21C(uint32_t) { return split_sprite_builder(0x01B21C); }
uint32_t func_01B228(uint32_t) { return split_sprite_builder(0x01B228); }
uint32_t func_01B294(uint32_t) { return split_sprite_builder(0x01B294); }
uint32_t func_01B2BA(uint32_t) { return split_sprite_builder(0x01B2BA); }
uint32_t func_01B2C2(uint32_t) { return split_sprite_builder(0x01B2C2); }
uint32_t func_01B2C8(uint32_t) { return split_sprite_builder(0x01B2C8); }
uint32_t func_01B2DC(uint32_t) { return split_sprite_builder(0x01B2DC); }
uint32_t func_01B2E4(uint32_t) { return split_sprite_builder(0x01B2E4); }
uint32_t func_01B2F6(uint32_t) { return split_sprite_builder(0x01B2F6); }
uint32_t func_01B312(uint32_t) { return split_sprite_builder(0x01B312); }
uint32_t func_01B31E(uint32_t) { return split_sprite_builder(0x01B31E); }
uint32_t func_01B32A(uint32_t) { return split_sprite_builder(0x01B32A); }
uint32_t func_01B390(uint32_t) { return split_sprite_builder(0x01B390); }
uint32_t func_01B3BA(uint32_t) { return split_sprite_builder(0x01B3BA); }
uint32_t func_01B3C2(uint32_t) { return split_sprite_builder(0x01B3C2); }
uint32_t func_01B3CA(uint32_t) { return split_sprite_builder(0x01B3CA); }
uint32_t func_01B3DE(uint32_t) { return split_sprite_builder(0x01B3DE); }
uint32_t func_01B3E6(uint32_t) { return split_sprite_builder(0x01B3E6); }
uint32_t func_01B3EC(uint32_t) { return split_sprite_builder(0x01B3EC); }
uint32_t func_01B46A(uint32_t) { return split_sprite_builder(0x01B46A); }
uint32_t func_01B478(uint32_t) { return split_sprite_builder(0x01B478); }
uint32_t func_01B4AE(uint32_t) { return split_sprite_builder(0x01B4AE); }
uint32_t func_01B4B8(uint32_t) { return split_sprite_builder(0x01B4B8); }
uint32_t func_01B536(uint32_t) { return split_sprite_builder(0x01B536); }
uint32_t func_01B544(uint32_t) { return split_sprite_builder(0x01B544); }
uint32_t func_01B57E(uint32_t) { return split_sprite_builder(0x01B57E); }
