// Layer switchers: invisible objects on a line segment through their position. A player
// crossing the segment (within its span, near it, and with subtype bit 7 only on the
// ground) is put on collision layer A (0x0C/0x0D) or B (0x0E/0x0F) and given or denied
// sprite priority, each by the subtype bit of the crossing's direction; a switcher whose
// x-flip bit is set only changes the priority. Subtype bit 2 turns the segment from
// vertical (crossed in x) to horizontal (crossed in y). The side bytes hold the side each
// tested object was last seen on. In split screen the switcher also tests slot 94 and is
// drawn only while edit_mode_enable is set; otherwise it is drawn only in edit mode.
#include "game/common_objects/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

constexpr uint32_t LAYER_SWITCH_SPANS = 0x01CD34;      // four half spans by subtype & 3
constexpr uint32_t COUNTING_SWITCH_SPANS = 0x01D178;   // the counting switcher's four half spans
constexpr uint32_t LAYER_SWITCH_MAPPINGS = 0x01D05A;   // eight frames, shown in edit mode

static uint32_t layer_switcher(uint32_t entry) {
    switch (entry) {
    case 0x01CD06: goto loc_01CD06;
    case 0x01CD16: goto loc_01CD16;
    case 0x01CD3C: goto loc_01CD3C;
    case 0x01CD60: goto loc_01CD60;
    case 0x01CD70: goto loc_01CD70;
    case 0x01CD8A: goto loc_01CD8A;
    case 0x01CDAC: goto loc_01CDAC;
    case 0x01CDB2: goto loc_01CDB2;
    case 0x01CDDA: goto loc_01CDDA;
    case 0x01CE1C: goto loc_01CE1C;
    case 0x01CE26: goto loc_01CE26;
    case 0x01CE54: goto loc_01CE54;
    case 0x01CE6C: goto loc_01CE6C;
    case 0x01CEA8: goto loc_01CEA8;
    case 0x01CEB2: goto loc_01CEB2;
    case 0x01CEDE: goto loc_01CEDE;
    case 0x01CEF0: goto loc_01CEF0;
    case 0x01CEF2: goto loc_01CEF2;
    case 0x01CF14: goto loc_01CF14;
    case 0x01CF1A: goto loc_01CF1A;
    case 0x01CF42: goto loc_01CF42;
    case 0x01CF84: goto loc_01CF84;
    case 0x01CF8E: goto loc_01CF8E;
    case 0x01CFBC: goto loc_01CFBC;
    case 0x01CFD4: goto loc_01CFD4;
    case 0x01D010: goto loc_01D010;
    case 0x01D01A: goto loc_01D01A;
    case 0x01D046: goto loc_01D046;
    case 0x01D058: goto loc_01D058;
    }
loc_01CCAE:
    move_l_m(LAYER_SWITCH_MAPPINGS, A0 + OBJ_MAPPINGS);  charge(24);  // MOVE.L #$01D05A,$C(A0)
    move_w_m(0x26BC, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$26BC,$A(A0)
    or_b_m(4, A0 + OBJ_RENDER_FLAGS);               charge(20);  // ORI.B #4,4(A0)
    move_b_m(0x40, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$40,7(A0)
    move_b_m(0x40, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$40,6(A0)
    move_w_m(0x0280, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$280,8(A0)
    move_b(read8(A0 + OBJ_SUBTYPE), D0);            charge(12);  // MOVE.B $2C(A0),D0
    btst_l(2, D0);                                  charge(10);  // BTST #2,D0
    charge(8); if (Z()) goto loc_01CD3C;                         // BEQ.S loc_01CD3C
    // Horizontal segment: the players' sides in y (1: at or below it).
    and_w(7, D0);                                   charge(8);   // ANDI.W #7,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    and_w(3, D0);                                   charge(8);   // ANDI.W #3,D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_w_m(read16(LAYER_SWITCH_SPANS + sext_w(D0)), A0 + OBJ_SWITCH_HALF_SPAN);  charge(22);  // MOVE.W $01CD34(PC,D0.W),$32(A0)
    move_w(read16(A0 + OBJ_Y), D1);                 charge(12);  // MOVE.W $14(A0),D1
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    cmp_w(read16(A1 + OBJ_Y), D1);                  charge(12);  // CMP.W $14(A1),D1
    charge(10); if (!C()) goto loc_01CD06;                       // BCC.S loc_01CD06
    move_b_m(1, A0 + OBJ_SWITCH_SIDES);             charge(16);  // MOVE.B #1,$34(A0)
loc_01CD06:
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    cmp_w(read16(A1 + OBJ_Y), D1);                  charge(12);  // CMP.W $14(A1),D1
    charge(10); if (!C()) goto loc_01CD16;                       // BCC.S loc_01CD16
    move_b_m(1, A0 + OBJ_SWITCH_SIDES + 1);         charge(16);  // MOVE.B #1,$35(A0)
loc_01CD16:
    move_l_m(0x01CEF2, A0);                         charge(20);  // MOVE.L #$01CEF2,(A0)
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(12); if (Z()) goto loc_01CEF2;                        // BEQ.W loc_01CEF2
    move_l_m(0x01CF1A, A0);                         charge(20);  // MOVE.L #$01CF1A,(A0)
    move_w_m(0x63D2, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$63D2,$A(A0)
    charge(10); goto loc_01CF1A;                                 // BRA.W loc_01CF1A
loc_01CD3C:
    // Vertical segment: the players' sides in x (1: at or right of it).
    and_w(3, D0);                                   charge(8);   // ANDI.W #3,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_w_m(read16(LAYER_SWITCH_SPANS + sext_w(D0)), A0 + OBJ_SWITCH_HALF_SPAN);  charge(22);  // MOVE.W $01CD34(PC,D0.W),$32(A0)
    move_w(read16(A0 + OBJ_X), D1);                 charge(12);  // MOVE.W $10(A0),D1
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    cmp_w(read16(A1 + OBJ_X), D1);                  charge(12);  // CMP.W $10(A1),D1
    charge(10); if (!C()) goto loc_01CD60;                       // BCC.S loc_01CD60
    move_b_m(1, A0 + OBJ_SWITCH_SIDES);             charge(16);  // MOVE.B #1,$34(A0)
loc_01CD60:
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    cmp_w(read16(A1 + OBJ_X), D1);                  charge(12);  // CMP.W $10(A1),D1
    charge(10); if (!C()) goto loc_01CD70;                       // BCC.S loc_01CD70
    move_b_m(1, A0 + OBJ_SWITCH_SIDES + 1);         charge(16);  // MOVE.B #1,$35(A0)
loc_01CD70:
    move_l_m(0x01CD8A, A0);                         charge(20);  // MOVE.L #$01CD8A,(A0)
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(8); if (Z()) goto loc_01CD8A;                         // BEQ.S loc_01CD8A
    move_l_m(0x01CDB2, A0);                         charge(20);  // MOVE.L #$01CDB2,(A0)
    move_w_m(0x63D2, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$63D2,$A(A0)
    charge(10); goto loc_01CDB2;                                 // BRA.S loc_01CDB2
loc_01CD8A:
    // Per frame: nobody is tested in edit mode (drawn instead); out of range, deleted.
    tst_w(read16(EDIT_MODE));                        charge(12);   // TST.W ($FE08).w
    charge(10); if (!Z()) goto loc_01CDAC;                    // BNE.S loc_01CDAC
    move_w(read16(A0 + OBJ_X), D1);                  charge(12);   // MOVE.W $10(A0),D1
    movea_l(A0 + OBJ_SWITCH_SIDES, A2);              charge(8);   // LEA $34(A0),A2
    movea_w(PLAYER_1, A1);                           charge(8);   // LEA ($B000).w,A1
    BSR(0x01CDA0, func_01CDDA, 18);                              // BSR.W $01CDDA
    movea_w(PLAYER_2, A1);                           charge(8);   // LEA ($B04A).w,A1
    BSR(0x01CDA8, func_01CDDA, 18);                              // BSR.W $01CDDA
    charge(10); JMP(0x01B5D4);                                // BRA.W $01B5D4
loc_01CDAC:
    charge(12); JMP(0x01B588);                                // JMP ($01B588).l
loc_01CDB2:
    // Split screen: both players and slot 94; drawn only while edit_mode_enable is set.
    move_w(read16(A0 + OBJ_X), D1);                  charge(12);   // MOVE.W $10(A0),D1
    movea_l(A0 + OBJ_SWITCH_SIDES, A2);              charge(8);   // LEA $34(A0),A2
    movea_w(PLAYER_1, A1);                           charge(8);   // LEA ($B000).w,A1
    BSR(0x01CDC2, func_01CDDA, 18);                              // BSR.W $01CDDA
    movea_w(PLAYER_2, A1);                           charge(8);   // LEA ($B04A).w,A1
    BSR(0x01CDCA, func_01CDDA, 18);                              // BSR.W $01CDDA
    movea_w(RESERVED_SLOTS, A1);                     charge(8);   // LEA ($CB2C).w,A1
    tst_w(read16(EDIT_MODE_ENABLE));                 charge(12);   // TST.W ($FFDA).w
    charge(8); if (Z()) goto loc_01CDDA;                      // BEQ.S loc_01CDDA
    BSR(0x01CDD6, func_01CDDA, 18);                              // BSR.S $01CDDA
    charge(10); JMP(0x01ABC6);                                // BRA.W $01ABC6
loc_01CDDA:
    // Crossing test for A1 with its side byte at A2; D1 = the switcher's x.
    tst_b(read8(pi_b(A2)));                          charge(8);   // TST.B (A2)+
    charge(10); if (!Z()) goto loc_01CE6C;                    // BNE.W loc_01CE6C
    cmp_w(read16(A1 + OBJ_X), D1);                   charge(12);   // CMP.W $10(A1),D1
    charge(10); if (cc_hi()) goto loc_01CEF0;                 // BHI.W loc_01CEF0
    move_b_m(1, A2 - 1);                             charge(16);   // MOVE.B #1,-1(A2)
    move_w(read16(A0 + OBJ_Y), D2);                  charge(12);   // MOVE.W $14(A0),D2
    move_w(D2, D3);                                  charge(4);   // MOVE.W D2,D3
    move_w(read16(A0 + OBJ_SWITCH_HALF_SPAN), D4);   charge(12);   // MOVE.W $32(A0),D4
    sub_w(D4, D2);                                   charge(4);   // SUB.W D4,D2
    add_w(D4, D3);                                   charge(4);   // ADD.W D4,D3
    move_w(read16(A1 + OBJ_Y), D4);                  charge(12);   // MOVE.W $14(A1),D4
    cmp_w(D2, D4);                                   charge(4);   // CMP.W D2,D4
    charge(12); if (cc_lt()) goto loc_01CEF0;                 // BLT.W loc_01CEF0
    cmp_w(D3, D4);                                   charge(4);   // CMP.W D3,D4
    charge(10); if (cc_ge()) goto loc_01CEF0;                 // BGE.W loc_01CEF0
    move_b(read8(A0 + OBJ_SUBTYPE), D0);             charge(12);   // MOVE.B $2C(A0),D0
    charge(10); if (!N()) goto loc_01CE1C;                    // BPL.S loc_01CE1C
    btst_m(1, A1 + OBJ_STATUS);                      charge(16);   // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01CEF0;                    // BNE.W loc_01CEF0
loc_01CE1C:
    move_w(read16(A1 + OBJ_X), D4);                  charge(12);   // MOVE.W $10(A1),D4
    sub_w(D1, D4);                                   charge(4);   // SUB.W D1,D4
    charge(10); if (!C()) goto loc_01CE26;                    // BCC.S loc_01CE26
    neg_w(D4);                                       charge(4);   // NEG.W D4
loc_01CE26:
    cmp_w(0x0040, D4);                               charge(8);   // CMPI.W #$40,D4
    charge(10); if (!C()) goto loc_01CEF0;                    // BCC.W loc_01CEF0
    btst_m(0, A0 + OBJ_RENDER_FLAGS);                charge(16);   // BTST #0,4(A0)
    charge(10); if (!Z()) goto loc_01CE54;                    // BNE.S loc_01CE54
    move_b_m(0x0C, A1 + OBJ_TOP_SOLID_BIT);          charge(16);   // MOVE.B #$C,$46(A1)
    move_b_m(0x0D, A1 + OBJ_SIDE_SOLID_BIT);         charge(16);   // MOVE.B #$D,$47(A1)
    btst_l(3, D0);                                   charge(10);   // BTST #3,D0
    charge(8); if (Z()) goto loc_01CE54;                      // BEQ.S loc_01CE54
    move_b_m(0x0E, A1 + OBJ_TOP_SOLID_BIT);          charge(16);   // MOVE.B #$E,$46(A1)
    move_b_m(0x0F, A1 + OBJ_SIDE_SOLID_BIT);         charge(16);   // MOVE.B #$F,$47(A1)
loc_01CE54:
    and_w_m(0x7FFF, A1 + OBJ_ART_TILE);              charge(20);   // ANDI.W #$7FFF,$A(A1)
    btst_l(5, D0);                                   charge(10);   // BTST #5,D0
    charge(12); if (Z()) goto loc_01CEF0;                     // BEQ.W loc_01CEF0
    or_w_m(0x8000, A1 + OBJ_ART_TILE);               charge(20);   // ORI.W #$8000,$A(A1)
    charge(10); goto loc_01CEF0;                              // BRA.W loc_01CEF0
loc_01CE6C:
    cmp_w(read16(A1 + OBJ_X), D1);                   charge(12);   // CMP.W $10(A1),D1
    charge(12); if (cc_ls()) goto loc_01CEF0;                 // BLS.W loc_01CEF0
    move_b_m(0, A2 - 1);                             charge(16);   // MOVE.B #0,-1(A2)
    move_w(read16(A0 + OBJ_Y), D2);                  charge(12);   // MOVE.W $14(A0),D2
    move_w(D2, D3);                                  charge(4);   // MOVE.W D2,D3
    move_w(read16(A0 + OBJ_SWITCH_HALF_SPAN), D4);   charge(12);   // MOVE.W $32(A0),D4
    sub_w(D4, D2);                                   charge(4);   // SUB.W D4,D2
    add_w(D4, D3);                                   charge(4);   // ADD.W D4,D3
    move_w(read16(A1 + OBJ_Y), D4);                  charge(12);   // MOVE.W $14(A1),D4
    cmp_w(D2, D4);                                   charge(4);   // CMP.W D2,D4
    charge(12); if (cc_lt()) goto loc_01CEF0;                 // BLT.W loc_01CEF0
    cmp_w(D3, D4);                                   charge(4);   // CMP.W D3,D4
    charge(10); if (cc_ge()) goto loc_01CEF0;                 // BGE.W loc_01CEF0
    move_b(read8(A0 + OBJ_SUBTYPE), D0);             charge(12);   // MOVE.B $2C(A0),D0
    charge(10); if (!N()) goto loc_01CEA8;                    // BPL.S loc_01CEA8
    btst_m(1, A1 + OBJ_STATUS);                      charge(16);   // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01CEF0;                    // BNE.W loc_01CEF0
loc_01CEA8:
    move_w(read16(A1 + OBJ_X), D4);                  charge(12);   // MOVE.W $10(A1),D4
    sub_w(D1, D4);                                   charge(4);   // SUB.W D1,D4
    charge(10); if (!C()) goto loc_01CEB2;                    // BCC.S loc_01CEB2
    neg_w(D4);                                       charge(4);   // NEG.W D4
loc_01CEB2:
    cmp_w(0x0040, D4);                               charge(8);   // CMPI.W #$40,D4
    charge(10); if (!C()) goto loc_01CEF0;                    // BCC.S loc_01CEF0
    btst_m(0, A0 + OBJ_RENDER_FLAGS);                charge(16);   // BTST #0,4(A0)
    charge(10); if (!Z()) goto loc_01CEDE;                    // BNE.S loc_01CEDE
    move_b_m(0x0C, A1 + OBJ_TOP_SOLID_BIT);          charge(16);   // MOVE.B #$C,$46(A1)
    move_b_m(0x0D, A1 + OBJ_SIDE_SOLID_BIT);         charge(16);   // MOVE.B #$D,$47(A1)
    btst_l(4, D0);                                   charge(10);   // BTST #4,D0
    charge(8); if (Z()) goto loc_01CEDE;                      // BEQ.S loc_01CEDE
    move_b_m(0x0E, A1 + OBJ_TOP_SOLID_BIT);          charge(16);   // MOVE.B #$E,$46(A1)
    move_b_m(0x0F, A1 + OBJ_SIDE_SOLID_BIT);         charge(16);   // MOVE.B #$F,$47(A1)
loc_01CEDE:
    and_w_m(0x7FFF, A1 + OBJ_ART_TILE);              charge(20);   // ANDI.W #$7FFF,$A(A1)
    btst_l(6, D0);                                   charge(10);   // BTST #6,D0
    charge(8); if (Z()) goto loc_01CEF0;                      // BEQ.S loc_01CEF0
    or_w_m(0x8000, A1 + OBJ_ART_TILE);               charge(20);   // ORI.W #$8000,$A(A1)
loc_01CEF0:
    RTS();                                                       // RTS
loc_01CEF2:
    // Per frame: nobody is tested in edit mode (drawn instead); out of range, deleted.
    tst_w(read16(EDIT_MODE));                        charge(12);   // TST.W ($FE08).w
    charge(10); if (!Z()) goto loc_01CF14;                    // BNE.S loc_01CF14
    move_w(read16(A0 + OBJ_Y), D1);                  charge(12);   // MOVE.W $14(A0),D1
    movea_l(A0 + OBJ_SWITCH_SIDES, A2);              charge(8);   // LEA $34(A0),A2
    movea_w(PLAYER_1, A1);                           charge(8);   // LEA ($B000).w,A1
    BSR(0x01CF08, func_01CF42, 18);                              // BSR.W $01CF42
    movea_w(PLAYER_2, A1);                           charge(8);   // LEA ($B04A).w,A1
    BSR(0x01CF10, func_01CF42, 18);                              // BSR.W $01CF42
    charge(10); JMP(0x01B5D4);                                // BRA.W $01B5D4
loc_01CF14:
    charge(12); JMP(0x01B588);                                // JMP ($01B588).l
loc_01CF1A:
    // Split screen: both players and slot 94; drawn only while edit_mode_enable is set.
    move_w(read16(A0 + OBJ_Y), D1);                  charge(12);   // MOVE.W $14(A0),D1
    movea_l(A0 + OBJ_SWITCH_SIDES, A2);              charge(8);   // LEA $34(A0),A2
    movea_w(PLAYER_1, A1);                           charge(8);   // LEA ($B000).w,A1
    BSR(0x01CF2A, func_01CF42, 18);                              // BSR.W $01CF42
    movea_w(PLAYER_2, A1);                           charge(8);   // LEA ($B04A).w,A1
    BSR(0x01CF32, func_01CF42, 18);                              // BSR.W $01CF42
    movea_w(RESERVED_SLOTS, A1);                     charge(8);   // LEA ($CB2C).w,A1
    tst_w(read16(EDIT_MODE_ENABLE));                 charge(12);   // TST.W ($FFDA).w
    charge(8); if (Z()) goto loc_01CF42;                      // BEQ.S loc_01CF42
    BSR(0x01CF3E, func_01CF42, 18);                              // BSR.S $01CF42
    charge(10); JMP(0x01ABC6);                                // BRA.W $01ABC6
loc_01CF42:
    // Crossing test for A1 with its side byte at A2; D1 = the switcher's y.
    tst_b(read8(pi_b(A2)));                          charge(8);   // TST.B (A2)+
    charge(10); if (!Z()) goto loc_01CFD4;                    // BNE.W loc_01CFD4
    cmp_w(read16(A1 + OBJ_Y), D1);                   charge(12);   // CMP.W $14(A1),D1
    charge(10); if (cc_hi()) goto loc_01D058;                 // BHI.W loc_01D058
    move_b_m(1, A2 - 1);                             charge(16);   // MOVE.B #1,-1(A2)
    move_w(read16(A0 + OBJ_X), D2);                  charge(12);   // MOVE.W $10(A0),D2
    move_w(D2, D3);                                  charge(4);   // MOVE.W D2,D3
    move_w(read16(A0 + OBJ_SWITCH_HALF_SPAN), D4);   charge(12);   // MOVE.W $32(A0),D4
    sub_w(D4, D2);                                   charge(4);   // SUB.W D4,D2
    add_w(D4, D3);                                   charge(4);   // ADD.W D4,D3
    move_w(read16(A1 + OBJ_X), D4);                  charge(12);   // MOVE.W $10(A1),D4
    cmp_w(D2, D4);                                   charge(4);   // CMP.W D2,D4
    charge(12); if (cc_lt()) goto loc_01D058;                 // BLT.W loc_01D058
    cmp_w(D3, D4);                                   charge(4);   // CMP.W D3,D4
    charge(10); if (cc_ge()) goto loc_01D058;                 // BGE.W loc_01D058
    move_b(read8(A0 + OBJ_SUBTYPE), D0);             charge(12);   // MOVE.B $2C(A0),D0
    charge(10); if (!N()) goto loc_01CF84;                    // BPL.S loc_01CF84
    btst_m(1, A1 + OBJ_STATUS);                      charge(16);   // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01D058;                    // BNE.W loc_01D058
loc_01CF84:
    move_w(read16(A1 + OBJ_Y), D4);                  charge(12);   // MOVE.W $14(A1),D4
    sub_w(D1, D4);                                   charge(4);   // SUB.W D1,D4
    charge(10); if (!C()) goto loc_01CF8E;                    // BCC.S loc_01CF8E
    neg_w(D4);                                       charge(4);   // NEG.W D4
loc_01CF8E:
    cmp_w(0x0040, D4);                               charge(8);   // CMPI.W #$40,D4
    charge(10); if (!C()) goto loc_01D058;                    // BCC.W loc_01D058
    btst_m(0, A0 + OBJ_RENDER_FLAGS);                charge(16);   // BTST #0,4(A0)
    charge(10); if (!Z()) goto loc_01CFBC;                    // BNE.S loc_01CFBC
    move_b_m(0x0C, A1 + OBJ_TOP_SOLID_BIT);          charge(16);   // MOVE.B #$C,$46(A1)
    move_b_m(0x0D, A1 + OBJ_SIDE_SOLID_BIT);         charge(16);   // MOVE.B #$D,$47(A1)
    btst_l(3, D0);                                   charge(10);   // BTST #3,D0
    charge(8); if (Z()) goto loc_01CFBC;                      // BEQ.S loc_01CFBC
    move_b_m(0x0E, A1 + OBJ_TOP_SOLID_BIT);          charge(16);   // MOVE.B #$E,$46(A1)
    move_b_m(0x0F, A1 + OBJ_SIDE_SOLID_BIT);         charge(16);   // MOVE.B #$F,$47(A1)
loc_01CFBC:
    and_w_m(0x7FFF, A1 + OBJ_ART_TILE);              charge(20);   // ANDI.W #$7FFF,$A(A1)
    btst_l(5, D0);                                   charge(10);   // BTST #5,D0
    charge(12); if (Z()) goto loc_01D058;                     // BEQ.W loc_01D058
    or_w_m(0x8000, A1 + OBJ_ART_TILE);               charge(20);   // ORI.W #$8000,$A(A1)
    charge(10); goto loc_01D058;                              // BRA.W loc_01D058
loc_01CFD4:
    cmp_w(read16(A1 + OBJ_Y), D1);                   charge(12);   // CMP.W $14(A1),D1
    charge(12); if (cc_ls()) goto loc_01D058;                 // BLS.W loc_01D058
    move_b_m(0, A2 - 1);                             charge(16);   // MOVE.B #0,-1(A2)
    move_w(read16(A0 + OBJ_X), D2);                  charge(12);   // MOVE.W $10(A0),D2
    move_w(D2, D3);                                  charge(4);   // MOVE.W D2,D3
    move_w(read16(A0 + OBJ_SWITCH_HALF_SPAN), D4);   charge(12);   // MOVE.W $32(A0),D4
    sub_w(D4, D2);                                   charge(4);   // SUB.W D4,D2
    add_w(D4, D3);                                   charge(4);   // ADD.W D4,D3
    move_w(read16(A1 + OBJ_X), D4);                  charge(12);   // MOVE.W $10(A1),D4
    cmp_w(D2, D4);                                   charge(4);   // CMP.W D2,D4
    charge(12); if (cc_lt()) goto loc_01D058;                 // BLT.W loc_01D058
    cmp_w(D3, D4);                                   charge(4);   // CMP.W D3,D4
    charge(10); if (cc_ge()) goto loc_01D058;                 // BGE.W loc_01D058
    move_b(read8(A0 + OBJ_SUBTYPE), D0);             charge(12);   // MOVE.B $2C(A0),D0
    charge(10); if (!N()) goto loc_01D010;                    // BPL.S loc_01D010
    btst_m(1, A1 + OBJ_STATUS);                      charge(16);   // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01D058;                    // BNE.W loc_01D058
loc_01D010:
    move_w(read16(A1 + OBJ_Y), D4);                  charge(12);   // MOVE.W $14(A1),D4
    sub_w(D1, D4);                                   charge(4);   // SUB.W D1,D4
    charge(10); if (!C()) goto loc_01D01A;                    // BCC.S loc_01D01A
    neg_w(D4);                                       charge(4);   // NEG.W D4
loc_01D01A:
    cmp_w(0x0040, D4);                               charge(8);   // CMPI.W #$40,D4
    charge(10); if (!C()) goto loc_01D058;                    // BCC.S loc_01D058
    btst_m(0, A0 + OBJ_RENDER_FLAGS);                charge(16);   // BTST #0,4(A0)
    charge(10); if (!Z()) goto loc_01D046;                    // BNE.S loc_01D046
    move_b_m(0x0C, A1 + OBJ_TOP_SOLID_BIT);          charge(16);   // MOVE.B #$C,$46(A1)
    move_b_m(0x0D, A1 + OBJ_SIDE_SOLID_BIT);         charge(16);   // MOVE.B #$D,$47(A1)
    btst_l(4, D0);                                   charge(10);   // BTST #4,D0
    charge(8); if (Z()) goto loc_01D046;                      // BEQ.S loc_01D046
    move_b_m(0x0E, A1 + OBJ_TOP_SOLID_BIT);          charge(16);   // MOVE.B #$E,$46(A1)
    move_b_m(0x0F, A1 + OBJ_SIDE_SOLID_BIT);         charge(16);   // MOVE.B #$F,$47(A1)
loc_01D046:
    and_w_m(0x7FFF, A1 + OBJ_ART_TILE);              charge(20);   // ANDI.W #$7FFF,$A(A1)
    btst_l(6, D0);                                   charge(10);   // BTST #6,D0
    charge(8); if (Z()) goto loc_01D058;                      // BEQ.S loc_01D058
    or_w_m(0x8000, A1 + OBJ_ART_TILE);               charge(20);   // ORI.W #$8000,$A(A1)
loc_01D058:
    RTS();                                                       // RTS

}
uint32_t func_01CCAE(uint32_t) { return layer_switcher(0x01CCAE); }
uint32_t func_01CD06(uint32_t) { return layer_switcher(0x01CD06); }
uint32_t func_01CD16(uint32_t) { return layer_switcher(0x01CD16); }
uint32_t func_01CD3C(uint32_t) { return layer_switcher(0x01CD3C); }
uint32_t func_01CD60(uint32_t) { return layer_switcher(0x01CD60); }
uint32_t func_01CD70(uint32_t) { return layer_switcher(0x01CD70); }
uint32_t func_01CD8A(uint32_t) { return layer_switcher(0x01CD8A); }
uint32_t func_01CDAC(uint32_t) { return layer_switcher(0x01CDAC); }
uint32_t func_01CDB2(uint32_t) { return layer_switcher(0x01CDB2); }
uint32_t func_01CDDA(uint32_t) { return layer_switcher(0x01CDDA); }
uint32_t func_01CE1C(uint32_t) { return layer_switcher(0x01CE1C); }
uint32_t func_01CE26(uint32_t) { return layer_switcher(0x01CE26); }
uint32_t func_01CE54(uint32_t) { return layer_switcher(0x01CE54); }
uint32_t func_01CE6C(uint32_t) { return layer_switcher(0x01CE6C); }
uint32_t func_01CEA8(uint32_t) { return layer_switcher(0x01CEA8); }
uint32_t func_01CEB2(uint32_t) { return layer_switcher(0x01CEB2); }
uint32_t func_01CEDE(uint32_t) { return layer_switcher(0x01CEDE); }
uint32_t func_01CEF0(uint32_t) { return layer_switcher(0x01CEF0); }
uint32_t func_01CEF2(uint32_t) { return layer_switcher(0x01CEF2); }
uint32_t func_01CF14(uint32_t) { return layer_switcher(0x01CF14); }
uint32_t func_01CF1A(uint32_t) { return layer_switcher(0x01CF1A); }
uint32_t func_01CF42(uint32_t) { return layer_switcher(0x01CF42); }
uint32_t func_01CF84(uint32_t) { return layer_switcher(0x01CF84); }
uint32_t func_01CF8E(uint32_t) { return layer_switcher(0x01CF8E); }
uint32_t func_01CFBC(uint32_t) { return layer_switcher(0x01CFBC); }
uint32_t func_01CFD4(uint32_t) { return layer_switcher(0x01CFD4); }
uint32_t func_01D010(uint32_t) { return layer_switcher(0x01D010); }
uint32_t func_01D01A(uint32_t) { return layer_switcher(0x01D01A); }
uint32_t func_01D046(uint32_t) { return layer_switcher(0x01D046); }
uint32_t func_01D058(uint32_t) { return layer_switcher(0x01D058); }

// Counting layer switcher: the same segment, sides and crossing test in every
// presentation (two players, never slot 94), but its layer step counts, per player, the
// crossings made off layer A and writes nothing on every second one in a row; a target of
// layer B never moves a player off layer A.
static uint32_t counting_switcher(uint32_t entry) {
    switch (entry) {
    case 0x01D15E: goto loc_01D15E;
    case 0x01D16E: goto loc_01D16E;
    case 0x01D180: goto loc_01D180;
    case 0x01D1A4: goto loc_01D1A4;
    case 0x01D1B4: goto loc_01D1B4;
    case 0x01D1BA: goto loc_01D1BA;
    case 0x01D1DC: goto loc_01D1DC;
    case 0x01D1E2: goto loc_01D1E2;
    case 0x01D224: goto loc_01D224;
    case 0x01D22E: goto loc_01D22E;
    case 0x01D254: goto loc_01D254;
    case 0x01D268: goto loc_01D268;
    case 0x01D276: goto loc_01D276;
    case 0x01D286: goto loc_01D286;
    case 0x01D29A: goto loc_01D29A;
    case 0x01D2A6: goto loc_01D2A6;
    case 0x01D2BE: goto loc_01D2BE;
    case 0x01D2FA: goto loc_01D2FA;
    case 0x01D304: goto loc_01D304;
    case 0x01D32A: goto loc_01D32A;
    case 0x01D33E: goto loc_01D33E;
    case 0x01D34C: goto loc_01D34C;
    case 0x01D35C: goto loc_01D35C;
    case 0x01D370: goto loc_01D370;
    case 0x01D37C: goto loc_01D37C;
    case 0x01D38E: goto loc_01D38E;
    case 0x01D390: goto loc_01D390;
    case 0x01D3B2: goto loc_01D3B2;
    case 0x01D3B8: goto loc_01D3B8;
    case 0x01D3FA: goto loc_01D3FA;
    case 0x01D404: goto loc_01D404;
    case 0x01D42A: goto loc_01D42A;
    case 0x01D43E: goto loc_01D43E;
    case 0x01D44C: goto loc_01D44C;
    case 0x01D45C: goto loc_01D45C;
    case 0x01D470: goto loc_01D470;
    case 0x01D47C: goto loc_01D47C;
    case 0x01D494: goto loc_01D494;
    case 0x01D4D0: goto loc_01D4D0;
    case 0x01D4DA: goto loc_01D4DA;
    case 0x01D500: goto loc_01D500;
    case 0x01D514: goto loc_01D514;
    case 0x01D522: goto loc_01D522;
    case 0x01D532: goto loc_01D532;
    case 0x01D546: goto loc_01D546;
    case 0x01D552: goto loc_01D552;
    case 0x01D564: goto loc_01D564;
    }
loc_01D106:
    move_l_m(LAYER_SWITCH_MAPPINGS, A0 + OBJ_MAPPINGS);  charge(24);  // MOVE.L #$01D05A,$C(A0)
    move_w_m(0x26BC, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$26BC,$A(A0)
    or_b_m(4, A0 + OBJ_RENDER_FLAGS);               charge(20);  // ORI.B #4,4(A0)
    move_b_m(0x40, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$40,7(A0)
    move_b_m(0x40, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$40,6(A0)
    move_w_m(0x0280, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$280,8(A0)
    move_b(read8(A0 + OBJ_SUBTYPE), D0);            charge(12);  // MOVE.B $2C(A0),D0
    btst_l(2, D0);                                  charge(10);  // BTST #2,D0
    charge(8); if (Z()) goto loc_01D180;                         // BEQ.S loc_01D180
    // Horizontal segment: the players' sides in y (1: at or below it).
    and_w(7, D0);                                   charge(8);   // ANDI.W #7,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    and_w(3, D0);                                   charge(8);   // ANDI.W #3,D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_w_m(read16(COUNTING_SWITCH_SPANS + sext_w(D0)), A0 + OBJ_SWITCH_HALF_SPAN);  charge(22);  // MOVE.W $01D178(PC,D0.W),$32(A0)
    move_w(read16(A0 + OBJ_Y), D1);                 charge(12);  // MOVE.W $14(A0),D1
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    cmp_w(read16(A1 + OBJ_Y), D1);                  charge(12);  // CMP.W $14(A1),D1
    charge(10); if (!C()) goto loc_01D15E;                       // BCC.S loc_01D15E
    move_b_m(1, A0 + OBJ_SWITCH_SIDES);             charge(16);  // MOVE.B #1,$34(A0)
loc_01D15E:
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    cmp_w(read16(A1 + OBJ_Y), D1);                  charge(12);  // CMP.W $14(A1),D1
    charge(10); if (!C()) goto loc_01D16E;                       // BCC.S loc_01D16E
    move_b_m(1, A0 + OBJ_SWITCH_SIDES + 1);         charge(16);  // MOVE.B #1,$35(A0)
loc_01D16E:
    move_l_m(0x01D390, A0);                         charge(20);  // MOVE.L #$01D390,(A0)
    charge(10); goto loc_01D390;                                 // BRA.W loc_01D390
loc_01D180:
    // Vertical segment: the players' sides in x (1: at or right of it).
    and_w(3, D0);                                   charge(8);   // ANDI.W #3,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_w_m(read16(COUNTING_SWITCH_SPANS + sext_w(D0)), A0 + OBJ_SWITCH_HALF_SPAN);  charge(22);  // MOVE.W $01D178(PC,D0.W),$32(A0)
    move_w(read16(A0 + OBJ_X), D1);                 charge(12);  // MOVE.W $10(A0),D1
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    cmp_w(read16(A1 + OBJ_X), D1);                  charge(12);  // CMP.W $10(A1),D1
    charge(10); if (!C()) goto loc_01D1A4;                       // BCC.S loc_01D1A4
    move_b_m(1, A0 + OBJ_SWITCH_SIDES);             charge(16);  // MOVE.B #1,$34(A0)
loc_01D1A4:
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    cmp_w(read16(A1 + OBJ_X), D1);                  charge(12);  // CMP.W $10(A1),D1
    charge(10); if (!C()) goto loc_01D1B4;                       // BCC.S loc_01D1B4
    move_b_m(1, A0 + OBJ_SWITCH_SIDES + 1);         charge(16);  // MOVE.B #1,$35(A0)
loc_01D1B4:
    move_l_m(0x01D1BA, A0);                         charge(20);  // MOVE.L #$01D1BA,(A0)
loc_01D1BA:
    // Per frame, in every presentation: nobody is tested in edit mode (drawn instead).
    tst_w(read16(EDIT_MODE));                        charge(12);   // TST.W ($FE08).w
    charge(10); if (!Z()) goto loc_01D1DC;                    // BNE.S loc_01D1DC
    move_w(read16(A0 + OBJ_X), D1);                  charge(12);   // MOVE.W $10(A0),D1
    movea_l(A0 + OBJ_SWITCH_SIDES, A2);              charge(8);   // LEA $34(A0),A2
    movea_w(PLAYER_1, A1);                           charge(8);   // LEA ($B000).w,A1
    BSR(0x01D1D0, func_01D1E2, 18);                              // BSR.W $01D1E2
    movea_w(PLAYER_2, A1);                           charge(8);   // LEA ($B04A).w,A1
    BSR(0x01D1D8, func_01D1E2, 18);                              // BSR.W $01D1E2
    charge(10); JMP(0x01B5D4);                                // BRA.W $01B5D4
loc_01D1DC:
    charge(12); JMP(0x01B588);                                // JMP ($01B588).l
loc_01D1E2:
    // Crossing test for the player A1 with its side byte at A2 and its count after it.
    tst_b(read8(pi_b(A2)));                          charge(8);   // TST.B (A2)+
    charge(10); if (!Z()) goto loc_01D2BE;                    // BNE.W loc_01D2BE
    cmp_w(read16(A1 + OBJ_X), D1);                   charge(12);   // CMP.W $10(A1),D1
    charge(10); if (cc_hi()) goto loc_01D38E;                 // BHI.W loc_01D38E
    move_b_m(1, A2 - 1);                             charge(16);   // MOVE.B #1,-1(A2)
    move_w(read16(A0 + OBJ_Y), D2);                  charge(12);   // MOVE.W $14(A0),D2
    move_w(D2, D3);                                  charge(4);   // MOVE.W D2,D3
    move_w(read16(A0 + OBJ_SWITCH_HALF_SPAN), D4);   charge(12);   // MOVE.W $32(A0),D4
    sub_w(D4, D2);                                   charge(4);   // SUB.W D4,D2
    add_w(D4, D3);                                   charge(4);   // ADD.W D4,D3
    move_w(read16(A1 + OBJ_Y), D4);                  charge(12);   // MOVE.W $14(A1),D4
    cmp_w(D2, D4);                                   charge(4);   // CMP.W D2,D4
    charge(12); if (cc_lt()) goto loc_01D38E;                 // BLT.W loc_01D38E
    cmp_w(D3, D4);                                   charge(4);   // CMP.W D3,D4
    charge(10); if (cc_ge()) goto loc_01D38E;                 // BGE.W loc_01D38E
    move_b(read8(A0 + OBJ_SUBTYPE), D0);             charge(12);   // MOVE.B $2C(A0),D0
    charge(10); if (!N()) goto loc_01D224;                    // BPL.S loc_01D224
    btst_m(1, A1 + OBJ_STATUS);                      charge(16);   // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01D38E;                    // BNE.W loc_01D38E
loc_01D224:
    move_w(read16(A1 + OBJ_X), D4);                  charge(12);   // MOVE.W $10(A1),D4
    sub_w(D1, D4);                                   charge(4);   // SUB.W D1,D4
    charge(10); if (!C()) goto loc_01D22E;                    // BCC.S loc_01D22E
    neg_w(D4);                                       charge(4);   // NEG.W D4
loc_01D22E:
    cmp_w(0x0040, D4);                               charge(8);   // CMPI.W #$40,D4
    charge(10); if (!C()) goto loc_01D38E;                    // BCC.W loc_01D38E
    btst_m(0, A0 + OBJ_RENDER_FLAGS);                charge(16);   // BTST #0,4(A0)
    charge(10); if (!Z()) goto loc_01D2A6;                    // BNE.S loc_01D2A6
    btst_l(3, D0);                                   charge(10);   // BTST #3,D0
    charge(10); if (!Z()) goto loc_01D276;                    // BNE.S loc_01D276
    // Target layer A: on layer A the count restarts.
    cmp_b(0x0C, read8(A1 + OBJ_TOP_SOLID_BIT));      charge(16);   // CMPI.B #$C,$46(A1)
    charge(10); if (!Z()) goto loc_01D254;                    // BNE.S loc_01D254
    move_b_m(0, A2 + 1);                             charge(16);   // MOVE.B #0,1(A2)
    charge(10); goto loc_01D268;                              // BRA.S loc_01D268
loc_01D254:
    // Off layer A: every second crossing in a row writes nothing.
    add_b_m(1, A2 + 1);                              charge(16);   // ADDQ.B #1,1(A2)
    cmp_b(2, read8(A2 + 1));                         charge(16);   // CMPI.B #2,1(A2)
    charge(10); if (!Z()) goto loc_01D268;                    // BNE.S loc_01D268
    move_b_m(0, A2 + 1);                             charge(16);   // MOVE.B #0,1(A2)
    charge(10); goto loc_01D2A6;                              // BRA.S loc_01D2A6
loc_01D268:
    move_b_m(0x0C, A1 + OBJ_TOP_SOLID_BIT);          charge(16);   // MOVE.B #$C,$46(A1)
    move_b_m(0x0D, A1 + OBJ_SIDE_SOLID_BIT);         charge(16);   // MOVE.B #$D,$47(A1)
    charge(10); goto loc_01D2A6;                              // BRA.S loc_01D2A6
loc_01D276:
    // Target layer B: a player on layer A is never moved to it.
    cmp_b(0x0C, read8(A1 + OBJ_TOP_SOLID_BIT));      charge(16);   // CMPI.B #$C,$46(A1)
    charge(10); if (!Z()) goto loc_01D286;                    // BNE.S loc_01D286
    move_b_m(0, A2 + 1);                             charge(16);   // MOVE.B #0,1(A2)
    charge(10); goto loc_01D2A6;                              // BRA.S loc_01D2A6
loc_01D286:
    add_b_m(1, A2 + 1);                              charge(16);   // ADDQ.B #1,1(A2)
    cmp_b(2, read8(A2 + 1));                         charge(16);   // CMPI.B #2,1(A2)
    charge(10); if (!Z()) goto loc_01D29A;                    // BNE.S loc_01D29A
    move_b_m(0, A2 + 1);                             charge(16);   // MOVE.B #0,1(A2)
    charge(10); goto loc_01D2A6;                              // BRA.S loc_01D2A6
loc_01D29A:
    move_b_m(0x0E, A1 + OBJ_TOP_SOLID_BIT);          charge(16);   // MOVE.B #$E,$46(A1)
    move_b_m(0x0F, A1 + OBJ_SIDE_SOLID_BIT);         charge(16);   // MOVE.B #$F,$47(A1)
loc_01D2A6:
    and_w_m(0x7FFF, A1 + OBJ_ART_TILE);              charge(20);   // ANDI.W #$7FFF,$A(A1)
    btst_l(5, D0);                                   charge(10);   // BTST #5,D0
    charge(12); if (Z()) goto loc_01D38E;                     // BEQ.W loc_01D38E
    or_w_m(0x8000, A1 + OBJ_ART_TILE);               charge(20);   // ORI.W #$8000,$A(A1)
    charge(10); goto loc_01D38E;                              // BRA.W loc_01D38E
loc_01D2BE:
    cmp_w(read16(A1 + OBJ_X), D1);                   charge(12);   // CMP.W $10(A1),D1
    charge(12); if (cc_ls()) goto loc_01D38E;                 // BLS.W loc_01D38E
    move_b_m(0, A2 - 1);                             charge(16);   // MOVE.B #0,-1(A2)
    move_w(read16(A0 + OBJ_Y), D2);                  charge(12);   // MOVE.W $14(A0),D2
    move_w(D2, D3);                                  charge(4);   // MOVE.W D2,D3
    move_w(read16(A0 + OBJ_SWITCH_HALF_SPAN), D4);   charge(12);   // MOVE.W $32(A0),D4
    sub_w(D4, D2);                                   charge(4);   // SUB.W D4,D2
    add_w(D4, D3);                                   charge(4);   // ADD.W D4,D3
    move_w(read16(A1 + OBJ_Y), D4);                  charge(12);   // MOVE.W $14(A1),D4
    cmp_w(D2, D4);                                   charge(4);   // CMP.W D2,D4
    charge(12); if (cc_lt()) goto loc_01D38E;                 // BLT.W loc_01D38E
    cmp_w(D3, D4);                                   charge(4);   // CMP.W D3,D4
    charge(10); if (cc_ge()) goto loc_01D38E;                 // BGE.W loc_01D38E
    move_b(read8(A0 + OBJ_SUBTYPE), D0);             charge(12);   // MOVE.B $2C(A0),D0
    charge(10); if (!N()) goto loc_01D2FA;                    // BPL.S loc_01D2FA
    btst_m(1, A1 + OBJ_STATUS);                      charge(16);   // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01D38E;                    // BNE.W loc_01D38E
loc_01D2FA:
    move_w(read16(A1 + OBJ_X), D4);                  charge(12);   // MOVE.W $10(A1),D4
    sub_w(D1, D4);                                   charge(4);   // SUB.W D1,D4
    charge(10); if (!C()) goto loc_01D304;                    // BCC.S loc_01D304
    neg_w(D4);                                       charge(4);   // NEG.W D4
loc_01D304:
    cmp_w(0x0040, D4);                               charge(8);   // CMPI.W #$40,D4
    charge(10); if (!C()) goto loc_01D38E;                    // BCC.W loc_01D38E
    btst_m(0, A0 + OBJ_RENDER_FLAGS);                charge(16);   // BTST #0,4(A0)
    charge(10); if (!Z()) goto loc_01D37C;                    // BNE.S loc_01D37C
    btst_l(4, D0);                                   charge(10);   // BTST #4,D0
    charge(10); if (!Z()) goto loc_01D34C;                    // BNE.S loc_01D34C
    // Target layer A: on layer A the count restarts.
    cmp_b(0x0C, read8(A1 + OBJ_TOP_SOLID_BIT));      charge(16);   // CMPI.B #$C,$46(A1)
    charge(10); if (!Z()) goto loc_01D32A;                    // BNE.S loc_01D32A
    move_b_m(0, A2 + 1);                             charge(16);   // MOVE.B #0,1(A2)
    charge(10); goto loc_01D33E;                              // BRA.S loc_01D33E
loc_01D32A:
    // Off layer A: every second crossing in a row writes nothing.
    add_b_m(1, A2 + 1);                              charge(16);   // ADDQ.B #1,1(A2)
    cmp_b(2, read8(A2 + 1));                         charge(16);   // CMPI.B #2,1(A2)
    charge(10); if (!Z()) goto loc_01D33E;                    // BNE.S loc_01D33E
    move_b_m(0, A2 + 1);                             charge(16);   // MOVE.B #0,1(A2)
    charge(10); goto loc_01D37C;                              // BRA.S loc_01D37C
loc_01D33E:
    move_b_m(0x0C, A1 + OBJ_TOP_SOLID_BIT);          charge(16);   // MOVE.B #$C,$46(A1)
    move_b_m(0x0D, A1 + OBJ_SIDE_SOLID_BIT);         charge(16);   // MOVE.B #$D,$47(A1)
    charge(10); goto loc_01D37C;                              // BRA.S loc_01D37C
loc_01D34C:
    // Target layer B: a player on layer A is never moved to it.
    cmp_b(0x0C, read8(A1 + OBJ_TOP_SOLID_BIT));      charge(16);   // CMPI.B #$C,$46(A1)
    charge(10); if (!Z()) goto loc_01D35C;                    // BNE.S loc_01D35C
    move_b_m(0, A2 + 1);                             charge(16);   // MOVE.B #0,1(A2)
    charge(10); goto loc_01D37C;                              // BRA.S loc_01D37C
loc_01D35C:
    add_b_m(1, A2 + 1);                              charge(16);   // ADDQ.B #1,1(A2)
    cmp_b(2, read8(A2 + 1));                         charge(16);   // CMPI.B #2,1(A2)
    charge(10); if (!Z()) goto loc_01D370;                    // BNE.S loc_01D370
    move_b_m(0, A2 + 1);                             charge(16);   // MOVE.B #0,1(A2)
    charge(10); goto loc_01D37C;                              // BRA.S loc_01D37C
loc_01D370:
    move_b_m(0x0E, A1 + OBJ_TOP_SOLID_BIT);          charge(16);   // MOVE.B #$E,$46(A1)
    move_b_m(0x0F, A1 + OBJ_SIDE_SOLID_BIT);         charge(16);   // MOVE.B #$F,$47(A1)
loc_01D37C:
    and_w_m(0x7FFF, A1 + OBJ_ART_TILE);              charge(20);   // ANDI.W #$7FFF,$A(A1)
    btst_l(6, D0);                                   charge(10);   // BTST #6,D0
    charge(8); if (Z()) goto loc_01D38E;                      // BEQ.S loc_01D38E
    or_w_m(0x8000, A1 + OBJ_ART_TILE);               charge(20);   // ORI.W #$8000,$A(A1)
loc_01D38E:
    RTS();                                                       // RTS
loc_01D390:
    // Per frame, in every presentation: nobody is tested in edit mode (drawn instead).
    tst_w(read16(EDIT_MODE));                        charge(12);   // TST.W ($FE08).w
    charge(10); if (!Z()) goto loc_01D3B2;                    // BNE.S loc_01D3B2
    move_w(read16(A0 + OBJ_Y), D1);                  charge(12);   // MOVE.W $14(A0),D1
    movea_l(A0 + OBJ_SWITCH_SIDES, A2);              charge(8);   // LEA $34(A0),A2
    movea_w(PLAYER_1, A1);                           charge(8);   // LEA ($B000).w,A1
    BSR(0x01D3A6, func_01D3B8, 18);                              // BSR.W $01D3B8
    movea_w(PLAYER_2, A1);                           charge(8);   // LEA ($B04A).w,A1
    BSR(0x01D3AE, func_01D3B8, 18);                              // BSR.W $01D3B8
    charge(10); JMP(0x01B5D4);                                // BRA.W $01B5D4
loc_01D3B2:
    charge(12); JMP(0x01B588);                                // JMP ($01B588).l
loc_01D3B8:
    // Crossing test for the player A1 with its side byte at A2 and its count after it.
    tst_b(read8(pi_b(A2)));                          charge(8);   // TST.B (A2)+
    charge(10); if (!Z()) goto loc_01D494;                    // BNE.W loc_01D494
    cmp_w(read16(A1 + OBJ_Y), D1);                   charge(12);   // CMP.W $14(A1),D1
    charge(10); if (cc_hi()) goto loc_01D564;                 // BHI.W loc_01D564
    move_b_m(1, A2 - 1);                             charge(16);   // MOVE.B #1,-1(A2)
    move_w(read16(A0 + OBJ_X), D2);                  charge(12);   // MOVE.W $10(A0),D2
    move_w(D2, D3);                                  charge(4);   // MOVE.W D2,D3
    move_w(read16(A0 + OBJ_SWITCH_HALF_SPAN), D4);   charge(12);   // MOVE.W $32(A0),D4
    sub_w(D4, D2);                                   charge(4);   // SUB.W D4,D2
    add_w(D4, D3);                                   charge(4);   // ADD.W D4,D3
    move_w(read16(A1 + OBJ_X), D4);                  charge(12);   // MOVE.W $10(A1),D4
    cmp_w(D2, D4);                                   charge(4);   // CMP.W D2,D4
    charge(12); if (cc_lt()) goto loc_01D564;                 // BLT.W loc_01D564
    cmp_w(D3, D4);                                   charge(4);   // CMP.W D3,D4
    charge(10); if (cc_ge()) goto loc_01D564;                 // BGE.W loc_01D564
    move_b(read8(A0 + OBJ_SUBTYPE), D0);             charge(12);   // MOVE.B $2C(A0),D0
    charge(10); if (!N()) goto loc_01D3FA;                    // BPL.S loc_01D3FA
    btst_m(1, A1 + OBJ_STATUS);                      charge(16);   // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01D564;                    // BNE.W loc_01D564
loc_01D3FA:
    move_w(read16(A1 + OBJ_Y), D4);                  charge(12);   // MOVE.W $14(A1),D4
    sub_w(D1, D4);                                   charge(4);   // SUB.W D1,D4
    charge(10); if (!C()) goto loc_01D404;                    // BCC.S loc_01D404
    neg_w(D4);                                       charge(4);   // NEG.W D4
loc_01D404:
    cmp_w(0x0040, D4);                               charge(8);   // CMPI.W #$40,D4
    charge(10); if (!C()) goto loc_01D564;                    // BCC.W loc_01D564
    btst_m(0, A0 + OBJ_RENDER_FLAGS);                charge(16);   // BTST #0,4(A0)
    charge(10); if (!Z()) goto loc_01D47C;                    // BNE.S loc_01D47C
    btst_l(3, D0);                                   charge(10);   // BTST #3,D0
    charge(10); if (!Z()) goto loc_01D44C;                    // BNE.S loc_01D44C
    // Target layer A: on layer A the count restarts.
    cmp_b(0x0C, read8(A1 + OBJ_TOP_SOLID_BIT));      charge(16);   // CMPI.B #$C,$46(A1)
    charge(10); if (!Z()) goto loc_01D42A;                    // BNE.S loc_01D42A
    move_b_m(0, A2 + 1);                             charge(16);   // MOVE.B #0,1(A2)
    charge(10); goto loc_01D43E;                              // BRA.S loc_01D43E
loc_01D42A:
    // Off layer A: every second crossing in a row writes nothing.
    add_b_m(1, A2 + 1);                              charge(16);   // ADDQ.B #1,1(A2)
    cmp_b(2, read8(A2 + 1));                         charge(16);   // CMPI.B #2,1(A2)
    charge(10); if (!Z()) goto loc_01D43E;                    // BNE.S loc_01D43E
    move_b_m(0, A2 + 1);                             charge(16);   // MOVE.B #0,1(A2)
    charge(10); goto loc_01D47C;                              // BRA.S loc_01D47C
loc_01D43E:
    move_b_m(0x0C, A1 + OBJ_TOP_SOLID_BIT);          charge(16);   // MOVE.B #$C,$46(A1)
    move_b_m(0x0D, A1 + OBJ_SIDE_SOLID_BIT);         charge(16);   // MOVE.B #$D,$47(A1)
    charge(10); goto loc_01D47C;                              // BRA.S loc_01D47C
loc_01D44C:
    // Target layer B: a player on layer A is never moved to it.
    cmp_b(0x0C, read8(A1 + OBJ_TOP_SOLID_BIT));      charge(16);   // CMPI.B #$C,$46(A1)
    charge(10); if (!Z()) goto loc_01D45C;                    // BNE.S loc_01D45C
    move_b_m(0, A2 + 1);                             charge(16);   // MOVE.B #0,1(A2)
    charge(10); goto loc_01D47C;                              // BRA.S loc_01D47C
loc_01D45C:
    add_b_m(1, A2 + 1);                              charge(16);   // ADDQ.B #1,1(A2)
    cmp_b(2, read8(A2 + 1));                         charge(16);   // CMPI.B #2,1(A2)
    charge(10); if (!Z()) goto loc_01D470;                    // BNE.S loc_01D470
    move_b_m(0, A2 + 1);                             charge(16);   // MOVE.B #0,1(A2)
    charge(10); goto loc_01D47C;                              // BRA.S loc_01D47C
loc_01D470:
    move_b_m(0x0E, A1 + OBJ_TOP_SOLID_BIT);          charge(16);   // MOVE.B #$E,$46(A1)
    move_b_m(0x0F, A1 + OBJ_SIDE_SOLID_BIT);         charge(16);   // MOVE.B #$F,$47(A1)
loc_01D47C:
    and_w_m(0x7FFF, A1 + OBJ_ART_TILE);              charge(20);   // ANDI.W #$7FFF,$A(A1)
    btst_l(5, D0);                                   charge(10);   // BTST #5,D0
    charge(12); if (Z()) goto loc_01D564;                     // BEQ.W loc_01D564
    or_w_m(0x8000, A1 + OBJ_ART_TILE);               charge(20);   // ORI.W #$8000,$A(A1)
    charge(10); goto loc_01D564;                              // BRA.W loc_01D564
loc_01D494:
    cmp_w(read16(A1 + OBJ_Y), D1);                   charge(12);   // CMP.W $14(A1),D1
    charge(12); if (cc_ls()) goto loc_01D564;                 // BLS.W loc_01D564
    move_b_m(0, A2 - 1);                             charge(16);   // MOVE.B #0,-1(A2)
    move_w(read16(A0 + OBJ_X), D2);                  charge(12);   // MOVE.W $10(A0),D2
    move_w(D2, D3);                                  charge(4);   // MOVE.W D2,D3
    move_w(read16(A0 + OBJ_SWITCH_HALF_SPAN), D4);   charge(12);   // MOVE.W $32(A0),D4
    sub_w(D4, D2);                                   charge(4);   // SUB.W D4,D2
    add_w(D4, D3);                                   charge(4);   // ADD.W D4,D3
    move_w(read16(A1 + OBJ_X), D4);                  charge(12);   // MOVE.W $10(A1),D4
    cmp_w(D2, D4);                                   charge(4);   // CMP.W D2,D4
    charge(12); if (cc_lt()) goto loc_01D564;                 // BLT.W loc_01D564
    cmp_w(D3, D4);                                   charge(4);   // CMP.W D3,D4
    charge(10); if (cc_ge()) goto loc_01D564;                 // BGE.W loc_01D564
    move_b(read8(A0 + OBJ_SUBTYPE), D0);             charge(12);   // MOVE.B $2C(A0),D0
    charge(10); if (!N()) goto loc_01D4D0;                    // BPL.S loc_01D4D0
    btst_m(1, A1 + OBJ_STATUS);                      charge(16);   // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01D564;                    // BNE.W loc_01D564
loc_01D4D0:
    move_w(read16(A1 + OBJ_Y), D4);                  charge(12);   // MOVE.W $14(A1),D4
    sub_w(D1, D4);                                   charge(4);   // SUB.W D1,D4
    charge(10); if (!C()) goto loc_01D4DA;                    // BCC.S loc_01D4DA
    neg_w(D4);                                       charge(4);   // NEG.W D4
loc_01D4DA:
    cmp_w(0x0040, D4);                               charge(8);   // CMPI.W #$40,D4
    charge(10); if (!C()) goto loc_01D564;                    // BCC.W loc_01D564
    btst_m(0, A0 + OBJ_RENDER_FLAGS);                charge(16);   // BTST #0,4(A0)
    charge(10); if (!Z()) goto loc_01D552;                    // BNE.S loc_01D552
    btst_l(4, D0);                                   charge(10);   // BTST #4,D0
    charge(10); if (!Z()) goto loc_01D522;                    // BNE.S loc_01D522
    // Target layer A: on layer A the count restarts.
    cmp_b(0x0C, read8(A1 + OBJ_TOP_SOLID_BIT));      charge(16);   // CMPI.B #$C,$46(A1)
    charge(10); if (!Z()) goto loc_01D500;                    // BNE.S loc_01D500
    move_b_m(0, A2 + 1);                             charge(16);   // MOVE.B #0,1(A2)
    charge(10); goto loc_01D514;                              // BRA.S loc_01D514
loc_01D500:
    // Off layer A: every second crossing in a row writes nothing.
    add_b_m(1, A2 + 1);                              charge(16);   // ADDQ.B #1,1(A2)
    cmp_b(2, read8(A2 + 1));                         charge(16);   // CMPI.B #2,1(A2)
    charge(10); if (!Z()) goto loc_01D514;                    // BNE.S loc_01D514
    move_b_m(0, A2 + 1);                             charge(16);   // MOVE.B #0,1(A2)
    charge(10); goto loc_01D552;                              // BRA.S loc_01D552
loc_01D514:
    move_b_m(0x0C, A1 + OBJ_TOP_SOLID_BIT);          charge(16);   // MOVE.B #$C,$46(A1)
    move_b_m(0x0D, A1 + OBJ_SIDE_SOLID_BIT);         charge(16);   // MOVE.B #$D,$47(A1)
    charge(10); goto loc_01D552;                              // BRA.S loc_01D552
loc_01D522:
    // Target layer B: a player on layer A is never moved to it.
    cmp_b(0x0C, read8(A1 + OBJ_TOP_SOLID_BIT));      charge(16);   // CMPI.B #$C,$46(A1)
    charge(10); if (!Z()) goto loc_01D532;                    // BNE.S loc_01D532
    move_b_m(0, A2 + 1);                             charge(16);   // MOVE.B #0,1(A2)
    charge(10); goto loc_01D552;                              // BRA.S loc_01D552
loc_01D532:
    add_b_m(1, A2 + 1);                              charge(16);   // ADDQ.B #1,1(A2)
    cmp_b(2, read8(A2 + 1));                         charge(16);   // CMPI.B #2,1(A2)
    charge(10); if (!Z()) goto loc_01D546;                    // BNE.S loc_01D546
    move_b_m(0, A2 + 1);                             charge(16);   // MOVE.B #0,1(A2)
    charge(10); goto loc_01D552;                              // BRA.S loc_01D552
loc_01D546:
    move_b_m(0x0E, A1 + OBJ_TOP_SOLID_BIT);          charge(16);   // MOVE.B #$E,$46(A1)
    move_b_m(0x0F, A1 + OBJ_SIDE_SOLID_BIT);         charge(16);   // MOVE.B #$F,$47(A1)
loc_01D552:
    and_w_m(0x7FFF, A1 + OBJ_ART_TILE);              charge(20);   // ANDI.W #$7FFF,$A(A1)
    btst_l(6, D0);                                   charge(10);   // BTST #6,D0
    charge(8); if (Z()) goto loc_01D564;                      // BEQ.S loc_01D564
    or_w_m(0x8000, A1 + OBJ_ART_TILE);               charge(20);   // ORI.W #$8000,$A(A1)
loc_01D564:
    RTS();                                                       // RTS
}
uint32_t func_01D106(uint32_t) { return counting_switcher(0x01D106); }
uint32_t func_01D15E(uint32_t) { return counting_switcher(0x01D15E); }
uint32_t func_01D16E(uint32_t) { return counting_switcher(0x01D16E); }
uint32_t func_01D180(uint32_t) { return counting_switcher(0x01D180); }
uint32_t func_01D1A4(uint32_t) { return counting_switcher(0x01D1A4); }
uint32_t func_01D1B4(uint32_t) { return counting_switcher(0x01D1B4); }
uint32_t func_01D1BA(uint32_t) { return counting_switcher(0x01D1BA); }
uint32_t func_01D1DC(uint32_t) { return counting_switcher(0x01D1DC); }
uint32_t func_01D1E2(uint32_t) { return counting_switcher(0x01D1E2); }
uint32_t func_01D224(uint32_t) { return counting_switcher(0x01D224); }
uint32_t func_01D22E(uint32_t) { return counting_switcher(0x01D22E); }
uint32_t func_01D254(uint32_t) { return counting_switcher(0x01D254); }
uint32_t func_01D268(uint32_t) { return counting_switcher(0x01D268); }
uint32_t func_01D276(uint32_t) { return counting_switcher(0x01D276); }
uint32_t func_01D286(uint32_t) { return counting_switcher(0x01D286); }
uint32_t func_01D29A(uint32_t) { return counting_switcher(0x01D29A); }
uint32_t func_01D2A6(uint32_t) { return counting_switcher(0x01D2A6); }
uint32_t func_01D2BE(uint32_t) { return counting_switcher(0x01D2BE); }
uint32_t func_01D2FA(uint32_t) { return counting_switcher(0x01D2FA); }
uint32_t func_01D304(uint32_t) { return counting_switcher(0x01D304); }
uint32_t func_01D32A(uint32_t) { return counting_switcher(0x01D32A); }
uint32_t func_01D33E(uint32_t) { return counting_switcher(0x01D33E); }
uint32_t func_01D34C(uint32_t) { return counting_switcher(0x01D34C); }
uint32_t func_01D35C(uint32_t) { return counting_switcher(0x01D35C); }
uint32_t func_01D370(uint32_t) { return counting_switcher(0x01D370); }
uint32_t func_01D37C(uint32_t) { return counting_switcher(0x01D37C); }
uint32_t func_01D38E(uint32_t) { return counting_switcher(0x01D38E); }
uint32_t func_01D390(uint32_t) { return counting_switcher(0x01D390); }
uint32_t func_01D3B2(uint32_t) { return counting_switcher(0x01D3B2); }
uint32_t func_01D3B8(uint32_t) { return counting_switcher(0x01D3B8); }
uint32_t func_01D3FA(uint32_t) { return counting_switcher(0x01D3FA); }
uint32_t func_01D404(uint32_t) { return counting_switcher(0x01D404); }
uint32_t func_01D42A(uint32_t) { return counting_switcher(0x01D42A); }
uint32_t func_01D43E(uint32_t) { return counting_switcher(0x01D43E); }
uint32_t func_01D44C(uint32_t) { return counting_switcher(0x01D44C); }
uint32_t func_01D45C(uint32_t) { return counting_switcher(0x01D45C); }
uint32_t func_01D470(uint32_t) { return counting_switcher(0x01D470); }
uint32_t func_01D47C(uint32_t) { return counting_switcher(0x01D47C); }
uint32_t func_01D494(uint32_t) { return counting_switcher(0x01D494); }
uint32_t func_01D4D0(uint32_t) { return counting_switcher(0x01D4D0); }
uint32_t func_01D4DA(uint32_t) { return counting_switcher(0x01D4DA); }
uint32_t func_01D500(uint32_t) { return counting_switcher(0x01D500); }
uint32_t func_01D514(uint32_t) { return counting_switcher(0x01D514); }
uint32_t func_01D522(uint32_t) { return counting_switcher(0x01D522); }
uint32_t func_01D532(uint32_t) { return counting_switcher(0x01D532); }
uint32_t func_01D546(uint32_t) { return counting_switcher(0x01D546); }
uint32_t func_01D552(uint32_t) { return counting_switcher(0x01D552); }
uint32_t func_01D564(uint32_t) { return counting_switcher(0x01D564); }
