// The placement window: each level frame the window of layout entries follows the camera
// in 0x80-pixel columns and rows. Horizontally it reaches from the column left of the
// camera's column to 0x280 right of the column's start, vertically from the row above
// the camera's row to 0x200 below the row's start. Entries that enter it are created
// (through the entry loader in A6); entries that leave it are left to despawn by range.
// The window skip moves the pointers to a new camera position without creating anything.
//
// Registers of the update: A0 layout pointer, A3 its respawn byte, A1 free slot, A4 code
// table, A6 entry loader, D3/D4 vertical window, D5 0x0FFF, D6 limits, D0 free-slot count,
// D7 bytes left in a row scan.
#include "game/objects/ram.h"
#include "game/scroll/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// The window update (placement states 4 and 8, and the end of the windowed start-up).
static uint32_t window_update(uint32_t entry) {
    switch (entry) {
    case 0x01B83A: goto loc_01B83A;
    case 0x01B84A: goto loc_01B84A;
    case 0x01B860: goto loc_01B860;
    case 0x01B864: goto loc_01B864;
    case 0x01B892: goto loc_01B892;
    case 0x01B8A4: goto loc_01B8A4;
    case 0x01B8A8: goto loc_01B8A8;
    case 0x01B8BC: goto loc_01B8BC;
    case 0x01B8C8: goto loc_01B8C8;
    case 0x01B8D2: goto loc_01B8D2;
    case 0x01B8E8: goto loc_01B8E8;
    case 0x01B8F2: goto loc_01B8F2;
    case 0x01B908: goto loc_01B908;
    case 0x01B912: goto loc_01B912;
    case 0x01B91A: goto loc_01B91A;
    case 0x01B940: goto loc_01B940;
    case 0x01B94C: goto loc_01B94C;
    case 0x01B956: goto loc_01B956;
    case 0x01B968: goto loc_01B968;
    case 0x01B978: goto loc_01B978;
    case 0x01B982: goto loc_01B982;
    case 0x01B9A4: goto loc_01B9A4;
    case 0x01B9F2: goto loc_01B9F2;
    case 0x01B9FA: goto loc_01B9FA;
    }
loc_01B7F2:
    // The origins of the objects' range tests, without clamping.
    move_w(read16(CAMERA_Y), D1);                   charge(12);  // MOVE.W ($EE7C).w,D1
    sub_w(0x0080, D1);                              charge(8);   // SUBI.W #$80,D1
    and_w(0xFF80, D1);                              charge(8);   // ANDI.W #$FF80,D1
    move_w_m(D1, CAMERA_Y_COARSE);                  charge(12);  // MOVE.W D1,($EF64).w
    move_w(read16(CAMERA_X), D1);                   charge(12);  // MOVE.W ($EE78).w,D1
    sub_w(0x0080, D1);                              charge(8);   // SUBI.W #$80,D1
    and_w(0xFF80, D1);                              charge(8);   // ANDI.W #$FF80,D1
    move_w_m(D1, CAMERA_X_COARSE);                  charge(12);  // MOVE.W D1,($F7DA).w
    movea_l(read32(OBJECT_CODE_TABLE), A4);         charge(16);  // MOVEA.L ($EF5A).w,A4
    // The vertical window; in a wrapping level its ends wrap around the level's height,
    // and the wrapping loader serves while the window straddles the wrap line.
    tst_w(read16(CAMERA_MIN_Y));                    charge(12);  // TST.W ($EE18).w
    charge(10); if (!N()) goto loc_01B84A;                       // BPL.S loc_01B84A
    movea_l(0x01BA40, A6);                          charge(8);   // LEA $01BA40(PC),A6
    move_w(read16(CAMERA_Y), D3);                   charge(12);  // MOVE.W ($EE7C).w,D3
    and_w(0xFF80, D3);                              charge(8);   // ANDI.W #$FF80,D3
    move_w(D3, D4);                                 charge(4);   // MOVE.W D3,D4
    add_w(0x0200, D4);                              charge(8);   // ADDI.W #$200,D4
    sub_w(0x0080, D3);                              charge(8);   // SUBI.W #$80,D3
    charge(10); if (!N()) goto loc_01B83A;                       // BPL.S loc_01B83A
    and_w(read16(PLANE_A_Y_MASK), D3);              charge(12);  // AND.W ($EEAA).w,D3
    charge(10); goto loc_01B864;                                 // BRA.S loc_01B864
loc_01B83A:
    move_w(read16(PLANE_A_Y_MASK), D0);             charge(12);  // MOVE.W ($EEAA).w,D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    cmp_w(D0, D4);                                  charge(4);   // CMP.W D0,D4
    charge(8); if (cc_ls()) goto loc_01B860;                     // BLS.S loc_01B860
    and_w(read16(PLANE_A_Y_MASK), D4);              charge(12);  // AND.W ($EEAA).w,D4
    charge(10); goto loc_01B864;                                 // BRA.S loc_01B864
loc_01B84A:
    move_w(read16(CAMERA_Y), D3);                   charge(12);  // MOVE.W ($EE7C).w,D3
    and_w(0xFF80, D3);                              charge(8);   // ANDI.W #$FF80,D3
    move_w(D3, D4);                                 charge(4);   // MOVE.W D3,D4
    add_w(0x0200, D4);                              charge(8);   // ADDI.W #$200,D4
    sub_w(0x0080, D3);                              charge(8);   // SUBI.W #$80,D3
    charge(10); if (!N()) goto loc_01B860;                       // BPL.S loc_01B860
    moveq(0, D3);                                   charge(4);   // MOVEQ #0,D3
loc_01B860:
    movea_l(0x01BA92, A6);                          charge(8);   // LEA $01BA92(PC),A6
loc_01B864:
    // The horizontal step: the camera's column against the last one.
    move_w(0x0FFF, D5);                             charge(8);   // MOVE.W #$FFF,D5
    move_w(read16(CAMERA_X), D6);                   charge(12);  // MOVE.W ($EE78).w,D6
    and_w(0xFF80, D6);                              charge(8);   // ANDI.W #$FF80,D6
    cmp_w(read16(OBJECT_LAYOUT_COARSE_X), D6);      charge(12);  // CMP.W ($F76E).w,D6
    charge(12); if (Z()) goto loc_01B91A;                        // BEQ.W loc_01B91A
    charge(10); if (cc_gt()) goto loc_01B8D2;                    // BGT.S loc_01B8D2
    // Left move: the entries before the left pointer with x above cx - 0x80, backwards.
    move_w_m(D6, OBJECT_LAYOUT_COARSE_X);           charge(12);  // MOVE.W D6,($F76E).w
    movea_l(read32(OBJECT_LAYOUT_LEFT), A0);        charge(16);  // MOVEA.L ($F776).w,A0
    movea_w(read16(OBJECT_LAYOUT_LEFT_RESPAWN), A3); charge(12); // MOVEA.W ($F77C).w,A3
    sub_w(0x0080, D6);                              charge(8);   // SUBI.W #$80,D6
    charge(8); if (C()) goto loc_01B8A8;                         // BCS.S loc_01B8A8
    JSR(0x01B890, func_01BAF2, 18);                              // BSR.W $01BAF2
    charge(10); if (!Z()) goto loc_01B8A8;                       // BNE.S loc_01B8A8
loc_01B892:
    cmp_w(read16(A0 - 6), D6);                      charge(12);  // CMP.W -6(A0),D6
    charge(10); if (cc_ge()) goto loc_01B8A8;                    // BGE.S loc_01B8A8
    suba_w(6, A0);                                  charge(8);   // SUBQ.W #6,A0
    suba_w(1, A3);                                  charge(8);   // SUBQ.W #1,A3
    JSR_ADDR(0x01B89E, A6, 16);                                  // JSR (A6)
    charge(10); if (!Z()) goto loc_01B8A4;                       // BNE.S loc_01B8A4
    suba_w(6, A0);                                  charge(8);   // SUBQ.W #6,A0
    charge(10); goto loc_01B892;                                 // BRA.S loc_01B892
loc_01B8A4:
    // The slots ran out: both pointers stand on the entry after the last one created.
    movea_l(A3 + 1, A3);                            charge(8);   // LEA 1(A3),A3
loc_01B8A8:
    move_l_m(A0, OBJECT_LAYOUT_LEFT);               charge(16);  // MOVE.L A0,($F776).w
    move_w_m(A3, OBJECT_LAYOUT_LEFT_RESPAWN);       charge(12);  // MOVE.W A3,($F77C).w
    movea_l(read32(OBJECT_LAYOUT_RIGHT), A0);       charge(16);  // MOVEA.L ($F772).w,A0
    movea_w(read16(OBJECT_LAYOUT_RIGHT_RESPAWN), A3); charge(12); // MOVEA.W ($F77A).w,A3
    add_w(0x0300, D6);                              charge(8);   // ADDI.W #$300,D6
loc_01B8BC:
    // The right pointer retreats over the entries at or beyond cx + 0x280.
    cmp_w(read16(A0 - 6), D6);                      charge(12);  // CMP.W -6(A0),D6
    charge(10); if (cc_gt()) goto loc_01B8C8;                    // BGT.S loc_01B8C8
    suba_w(6, A0);                                  charge(8);   // SUBQ.W #6,A0
    suba_w(1, A3);                                  charge(8);   // SUBQ.W #1,A3
    charge(10); goto loc_01B8BC;                                 // BRA.S loc_01B8BC
loc_01B8C8:
    move_l_m(A0, OBJECT_LAYOUT_RIGHT);              charge(16);  // MOVE.L A0,($F772).w
    move_w_m(A3, OBJECT_LAYOUT_RIGHT_RESPAWN);      charge(12);  // MOVE.W A3,($F77A).w
    charge(10); goto loc_01B91A;                                 // BRA.S loc_01B91A
loc_01B8D2:
    // Right move: the entries from the right pointer with x below cx + 0x280.
    move_w_m(D6, OBJECT_LAYOUT_COARSE_X);           charge(12);  // MOVE.W D6,($F76E).w
    movea_l(read32(OBJECT_LAYOUT_RIGHT), A0);       charge(16);  // MOVEA.L ($F772).w,A0
    movea_w(read16(OBJECT_LAYOUT_RIGHT_RESPAWN), A3); charge(12); // MOVEA.W ($F77A).w,A3
    add_w(0x0280, D6);                              charge(8);   // ADDI.W #$280,D6
    JSR(0x01B8E6, func_01BAF2, 18);                              // BSR.W $01BAF2
    charge(10); if (!Z()) goto loc_01B8F2;                       // BNE.S loc_01B8F2
loc_01B8E8:
    cmp_w(read16(A0), D6);                          charge(8);   // CMP.W (A0),D6
    charge(8); if (cc_ls()) goto loc_01B8F2;                     // BLS.S loc_01B8F2
    JSR_ADDR(0x01B8EE, A6, 16);                                  // JSR (A6)
    adda_w(1, A3);                                  charge(8);   // ADDQ.W #1,A3
    charge(8); if (Z()) goto loc_01B8E8;                         // BEQ.S loc_01B8E8
loc_01B8F2:
    move_l_m(A0, OBJECT_LAYOUT_RIGHT);              charge(16);  // MOVE.L A0,($F772).w
    move_w_m(A3, OBJECT_LAYOUT_RIGHT_RESPAWN);      charge(12);  // MOVE.W A3,($F77A).w
    movea_l(read32(OBJECT_LAYOUT_LEFT), A0);        charge(16);  // MOVEA.L ($F776).w,A0
    movea_w(read16(OBJECT_LAYOUT_LEFT_RESPAWN), A3); charge(12); // MOVEA.W ($F77C).w,A3
    sub_w(0x0300, D6);                              charge(8);   // SUBI.W #$300,D6
    charge(8); if (C()) goto loc_01B912;                         // BCS.S loc_01B912
loc_01B908:
    // The left pointer passes the entries left of cx - 0x80.
    cmp_w(read16(A0), D6);                          charge(8);   // CMP.W (A0),D6
    charge(8); if (cc_ls()) goto loc_01B912;                     // BLS.S loc_01B912
    adda_w(6, A0);                                  charge(8);   // ADDQ.W #6,A0
    adda_w(1, A3);                                  charge(8);   // ADDQ.W #1,A3
    charge(10); goto loc_01B908;                                 // BRA.S loc_01B908
loc_01B912:
    move_l_m(A0, OBJECT_LAYOUT_LEFT);               charge(16);  // MOVE.L A0,($F776).w
    move_w_m(A3, OBJECT_LAYOUT_LEFT_RESPAWN);       charge(12);  // MOVE.W A3,($F77C).w
loc_01B91A:
    // The vertical step: the camera's row against the last one; in a wrapping level a
    // step between the last row and row 0 counts across the wrap.
    move_w(read16(CAMERA_Y), D6);                   charge(12);  // MOVE.W ($EE7C).w,D6
    and_w(0xFF80, D6);                              charge(8);   // ANDI.W #$FF80,D6
    move_w(D6, D3);                                 charge(4);   // MOVE.W D6,D3
    cmp_w(read16(OBJECT_LAYOUT_COARSE_Y), D6);      charge(12);  // CMP.W ($F770).w,D6
    charge(12); if (Z()) goto loc_01B9FA;                        // BEQ.W loc_01B9FA
    charge(10); if (cc_gt()) goto loc_01B956;                    // BGT.S loc_01B956
    tst_w(read16(CAMERA_MIN_Y));                    charge(12);  // TST.W ($EE18).w
    charge(10); if (!N()) goto loc_01B94C;                       // BPL.S loc_01B94C
    tst_w(D6);                                      charge(4);   // TST.W D6
    charge(10); if (!Z()) goto loc_01B940;                       // BNE.S loc_01B940
    cmp_w(0x0080, read16(OBJECT_LAYOUT_COARSE_Y));  charge(16);  // CMPI.W #$80,($F770).w
    charge(10); if (!Z()) goto loc_01B968;                       // BNE.S loc_01B968
loc_01B940:
    // Up, wrapping: the row above, masked into the level.
    sub_w(0x0080, D3);                              charge(8);   // SUBI.W #$80,D3
    charge(10); if (!N()) goto loc_01B982;                       // BPL.S loc_01B982
    and_w(read16(PLANE_A_Y_MASK), D3);              charge(12);  // AND.W ($EEAA).w,D3
    charge(10); goto loc_01B982;                                 // BRA.S loc_01B982
loc_01B94C:
    // Up: no row above the level's top.
    sub_w(0x0080, D3);                              charge(8);   // SUBI.W #$80,D3
    charge(12); if (N()) goto loc_01B9FA;                        // BMI.W loc_01B9FA
    charge(10); goto loc_01B982;                                 // BRA.S loc_01B982
loc_01B956:
    tst_w(read16(CAMERA_MIN_Y));                    charge(12);  // TST.W ($EE18).w
    charge(10); if (!N()) goto loc_01B978;                       // BPL.S loc_01B978
    tst_w(read16(OBJECT_LAYOUT_COARSE_Y));          charge(12);  // TST.W ($F770).w
    charge(10); if (!Z()) goto loc_01B968;                       // BNE.S loc_01B968
    cmp_w(0x0080, D6);                              charge(8);   // CMPI.W #$80,D6
    charge(10); if (!Z()) goto loc_01B940;                       // BNE.S loc_01B940
loc_01B968:
    // Down, wrapping: the row 0x180 below, masked into the level.
    add_w(0x0180, D3);                              charge(8);   // ADDI.W #$180,D3
    cmp_w(read16(PLANE_A_Y_MASK), D3);              charge(12);  // CMP.W ($EEAA).w,D3
    charge(8); if (C()) goto loc_01B982;                         // BCS.S loc_01B982
    and_w(read16(PLANE_A_Y_MASK), D3);              charge(12);  // AND.W ($EEAA).w,D3
    charge(10); goto loc_01B982;                                 // BRA.S loc_01B982
loc_01B978:
    // Down: no row below the level's bottom.
    add_w(0x0180, D3);                              charge(8);   // ADDI.W #$180,D3
    cmp_w(read16(PLANE_A_Y_MASK), D3);              charge(12);  // CMP.W ($EEAA).w,D3
    charge(10); if (cc_hi()) goto loc_01B9FA;                    // BHI.S loc_01B9FA
loc_01B982:
    // Row load: the entries between the two pointers whose y lies in the new row
    // D3..D3 + 0x80 (bit 15 is not consulted here).
    JSR(0x01B986, func_01BAF2, 18);                              // BSR.W $01BAF2
    charge(10); if (!Z()) goto loc_01B9FA;                       // BNE.S loc_01B9FA
    move_w(D3, D4);                                 charge(4);   // MOVE.W D3,D4
    add_w(0x0080, D4);                              charge(8);   // ADDI.W #$80,D4
    move_w(0x0FFF, D5);                             charge(8);   // MOVE.W #$FFF,D5
    movea_l(read32(OBJECT_LAYOUT_LEFT), A0);        charge(16);  // MOVEA.L ($F776).w,A0
    movea_w(read16(OBJECT_LAYOUT_LEFT_RESPAWN), A3); charge(12); // MOVEA.W ($F77C).w,A3
    move_l(read32(OBJECT_LAYOUT_RIGHT), D7);        charge(16);  // MOVE.L ($F772).w,D7
    sub_l(A0, D7);                                  charge(8);   // SUB.L A0,D7
    charge(8); if (Z()) goto loc_01B9FA;                         // BEQ.S loc_01B9FA
    adda_w(2, A0);                                  charge(8);   // ADDQ.W #2,A0
loc_01B9A4:
    btst_m(7, A3);                                  charge(12);  // BTST #7,(A3)
    charge(10); if (!Z()) goto loc_01B9F2;                       // BNE.S loc_01B9F2
    move_w(read16(A0), D1);                         charge(8);   // MOVE.W (A0),D1
    and_w(D5, D1);                                  charge(4);   // AND.W D5,D1
    cmp_w(D3, D1);                                  charge(4);   // CMP.W D3,D1
    charge(8); if (C()) goto loc_01B9F2;                         // BCS.S loc_01B9F2
    cmp_w(D4, D1);                                  charge(4);   // CMP.W D4,D1
    charge(10); if (cc_hi()) goto loc_01B9F2;                    // BHI.S loc_01B9F2
    bset_m(7, A3);                                  charge(16);  // BSET #7,(A3)
    move_w_m(read16(A0 - 2), A1 + OBJ_X);           charge(20);  // MOVE.W -2(A0),$10(A1)
    move_w_m(D1, A1 + OBJ_Y);                       charge(12);  // MOVE.W D1,$14(A1)
    move_w(read16(A0), D1);                         charge(8);   // MOVE.W (A0),D1
    rol_w(3, D1);                                   charge(12);  // ROL.W #3,D1
    and_w(0x0003, D1);                              charge(8);   // ANDI.W #3,D1
    move_b_m(D1, A1 + OBJ_RENDER_FLAGS);            charge(12);  // MOVE.B D1,4(A1)
    move_b_m(D1, A1 + OBJ_STATUS);                  charge(12);  // MOVE.B D1,$2A(A1)
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A0 + 2), D1);                      charge(12);  // MOVE.B 2(A0),D1
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    move_l_m(read32(A4 + sext_w(D1)), A1);          charge(26);  // MOVE.L 0(A4,D1.W),(A1)
    move_b_m(read8(A0 + 3), A1 + OBJ_SUBTYPE);      charge(20);  // MOVE.B 3(A0),$2C(A1)
    move_w_m(A3, A1 + OBJ_RESPAWN_ENTRY);           charge(12);  // MOVE.W A3,$48(A1)
    JSR(0x01B9F0, func_01BAE2, 18);                              // BSR.W $01BAE2
    charge(10); if (!Z()) goto loc_01B9FA;                       // BNE.S loc_01B9FA
loc_01B9F2:
    adda_w(6, A0);                                  charge(8);   // ADDQ.W #6,A0
    adda_w(1, A3);                                  charge(8);   // ADDQ.W #1,A3
    sub_w(6, D7);                                   charge(4);   // SUBQ.W #6,D7
    charge(10); if (!Z()) goto loc_01B9A4;                       // BNE.S loc_01B9A4
loc_01B9FA:
    // The new row is recorded whatever happened.
    move_w_m(D6, OBJECT_LAYOUT_COARSE_Y);           charge(12);  // MOVE.W D6,($F770).w
    RTS();                                                       // RTS
}
uint32_t func_01B7F2(uint32_t) { return window_update(0x01B7F2); }
uint32_t func_01B83A(uint32_t) { return window_update(0x01B83A); }
uint32_t func_01B84A(uint32_t) { return window_update(0x01B84A); }
uint32_t func_01B860(uint32_t) { return window_update(0x01B860); }
uint32_t func_01B864(uint32_t) { return window_update(0x01B864); }
uint32_t func_01B892(uint32_t) { return window_update(0x01B892); }
uint32_t func_01B8A4(uint32_t) { return window_update(0x01B8A4); }
uint32_t func_01B8A8(uint32_t) { return window_update(0x01B8A8); }
uint32_t func_01B8BC(uint32_t) { return window_update(0x01B8BC); }
uint32_t func_01B8C8(uint32_t) { return window_update(0x01B8C8); }
uint32_t func_01B8D2(uint32_t) { return window_update(0x01B8D2); }
uint32_t func_01B8E8(uint32_t) { return window_update(0x01B8E8); }
uint32_t func_01B8F2(uint32_t) { return window_update(0x01B8F2); }
uint32_t func_01B908(uint32_t) { return window_update(0x01B908); }
uint32_t func_01B912(uint32_t) { return window_update(0x01B912); }
uint32_t func_01B91A(uint32_t) { return window_update(0x01B91A); }
uint32_t func_01B940(uint32_t) { return window_update(0x01B940); }
uint32_t func_01B94C(uint32_t) { return window_update(0x01B94C); }
uint32_t func_01B956(uint32_t) { return window_update(0x01B956); }
uint32_t func_01B968(uint32_t) { return window_update(0x01B968); }
uint32_t func_01B978(uint32_t) { return window_update(0x01B978); }
uint32_t func_01B982(uint32_t) { return window_update(0x01B982); }
uint32_t func_01B9A4(uint32_t) { return window_update(0x01B9A4); }
uint32_t func_01B9F2(uint32_t) { return window_update(0x01B9F2); }
uint32_t func_01B9FA(uint32_t) { return window_update(0x01B9FA); }

// Window skip: the horizontal part of the update for the column of camera_x + 0x400,
// moving the pointers (A1 and A3 here, so the calling object's A0 stays) without creating
// anything. An object that moves the camera back by 0x2000 calls it.
static uint32_t window_skip(uint32_t entry) {
    switch (entry) {
    case 0x01BBE6: goto loc_01BBE6;
    case 0x01BBF2: goto loc_01BBF2;
    case 0x01BC06: goto loc_01BC06;
    case 0x01BC12: goto loc_01BC12;
    case 0x01BC1C: goto loc_01BC1C;
    case 0x01BC2C: goto loc_01BC2C;
    case 0x01BC36: goto loc_01BC36;
    case 0x01BC4C: goto loc_01BC4C;
    case 0x01BC56: goto loc_01BC56;
    case 0x01BC5E: goto loc_01BC5E;
    }
loc_01BBBE:
    move_w(read16(CAMERA_X), D6);                   charge(12);  // MOVE.W ($EE78).w,D6
    add_w(0x0400, D6);                              charge(8);   // ADDI.W #$400,D6
    and_w(0xFF80, D6);                              charge(8);   // ANDI.W #$FF80,D6
    cmp_w(read16(OBJECT_LAYOUT_COARSE_X), D6);      charge(12);  // CMP.W ($F76E).w,D6
    charge(12); if (Z()) goto loc_01BC5E;                        // BEQ.W loc_01BC5E
    charge(10); if (cc_gt()) goto loc_01BC1C;                    // BGT.S loc_01BC1C
    move_w_m(D6, OBJECT_LAYOUT_COARSE_X);           charge(12);  // MOVE.W D6,($F76E).w
    movea_l(read32(OBJECT_LAYOUT_LEFT), A1);        charge(16);  // MOVEA.L ($F776).w,A1
    movea_w(read16(OBJECT_LAYOUT_LEFT_RESPAWN), A3); charge(12); // MOVEA.W ($F77C).w,A3
    sub_w(0x0080, D6);                              charge(8);   // SUBI.W #$80,D6
    charge(8); if (C()) goto loc_01BBF2;                         // BCS.S loc_01BBF2
loc_01BBE6:
    cmp_w(read16(A1 - 6), D6);                      charge(12);  // CMP.W -6(A1),D6
    charge(10); if (cc_ge()) goto loc_01BBF2;                    // BGE.S loc_01BBF2
    suba_w(6, A1);                                  charge(8);   // SUBQ.W #6,A1
    suba_w(1, A3);                                  charge(8);   // SUBQ.W #1,A3
    charge(10); goto loc_01BBE6;                                 // BRA.S loc_01BBE6
loc_01BBF2:
    move_l_m(A1, OBJECT_LAYOUT_LEFT);               charge(16);  // MOVE.L A1,($F776).w
    move_w_m(A3, OBJECT_LAYOUT_LEFT_RESPAWN);       charge(12);  // MOVE.W A3,($F77C).w
    movea_l(read32(OBJECT_LAYOUT_RIGHT), A1);       charge(16);  // MOVEA.L ($F772).w,A1
    movea_w(read16(OBJECT_LAYOUT_RIGHT_RESPAWN), A3); charge(12); // MOVEA.W ($F77A).w,A3
    add_w(0x0300, D6);                              charge(8);   // ADDI.W #$300,D6
loc_01BC06:
    cmp_w(read16(A1 - 6), D6);                      charge(12);  // CMP.W -6(A1),D6
    charge(10); if (cc_gt()) goto loc_01BC12;                    // BGT.S loc_01BC12
    suba_w(6, A1);                                  charge(8);   // SUBQ.W #6,A1
    suba_w(1, A3);                                  charge(8);   // SUBQ.W #1,A3
    charge(10); goto loc_01BC06;                                 // BRA.S loc_01BC06
loc_01BC12:
    move_l_m(A1, OBJECT_LAYOUT_RIGHT);              charge(16);  // MOVE.L A1,($F772).w
    move_w_m(A3, OBJECT_LAYOUT_RIGHT_RESPAWN);      charge(12);  // MOVE.W A3,($F77A).w
    RTS();                                                       // RTS
loc_01BC1C:
    move_w_m(D6, OBJECT_LAYOUT_COARSE_X);           charge(12);  // MOVE.W D6,($F76E).w
    movea_l(read32(OBJECT_LAYOUT_RIGHT), A1);       charge(16);  // MOVEA.L ($F772).w,A1
    movea_w(read16(OBJECT_LAYOUT_RIGHT_RESPAWN), A3); charge(12); // MOVEA.W ($F77A).w,A3
    add_w(0x0280, D6);                              charge(8);   // ADDI.W #$280,D6
loc_01BC2C:
    cmp_w(read16(A1), D6);                          charge(8);   // CMP.W (A1),D6
    charge(8); if (cc_ls()) goto loc_01BC36;                     // BLS.S loc_01BC36
    adda_w(6, A1);                                  charge(8);   // ADDQ.W #6,A1
    adda_w(1, A3);                                  charge(8);   // ADDQ.W #1,A3
    charge(10); goto loc_01BC2C;                                 // BRA.S loc_01BC2C
loc_01BC36:
    move_l_m(A1, OBJECT_LAYOUT_RIGHT);              charge(16);  // MOVE.L A1,($F772).w
    move_w_m(A3, OBJECT_LAYOUT_RIGHT_RESPAWN);      charge(12);  // MOVE.W A3,($F77A).w
    movea_l(read32(OBJECT_LAYOUT_LEFT), A1);        charge(16);  // MOVEA.L ($F776).w,A1
    movea_w(read16(OBJECT_LAYOUT_LEFT_RESPAWN), A3); charge(12); // MOVEA.W ($F77C).w,A3
    sub_w(0x0300, D6);                              charge(8);   // SUBI.W #$300,D6
    charge(8); if (C()) goto loc_01BC56;                         // BCS.S loc_01BC56
loc_01BC4C:
    cmp_w(read16(A1), D6);                          charge(8);   // CMP.W (A1),D6
    charge(8); if (cc_ls()) goto loc_01BC56;                     // BLS.S loc_01BC56
    adda_w(6, A1);                                  charge(8);   // ADDQ.W #6,A1
    adda_w(1, A3);                                  charge(8);   // ADDQ.W #1,A3
    charge(10); goto loc_01BC4C;                                 // BRA.S loc_01BC4C
loc_01BC56:
    move_l_m(A1, OBJECT_LAYOUT_LEFT);               charge(16);  // MOVE.L A1,($F776).w
    move_w_m(A3, OBJECT_LAYOUT_LEFT_RESPAWN);       charge(12);  // MOVE.W A3,($F77C).w
loc_01BC5E:
    RTS();                                                       // RTS
}
uint32_t func_01BBBE(uint32_t) { return window_skip(0x01BBBE); }
uint32_t func_01BBE6(uint32_t) { return window_skip(0x01BBE6); }
uint32_t func_01BBF2(uint32_t) { return window_skip(0x01BBF2); }
uint32_t func_01BC06(uint32_t) { return window_skip(0x01BC06); }
uint32_t func_01BC12(uint32_t) { return window_skip(0x01BC12); }
uint32_t func_01BC1C(uint32_t) { return window_skip(0x01BC1C); }
uint32_t func_01BC2C(uint32_t) { return window_skip(0x01BC2C); }
uint32_t func_01BC36(uint32_t) { return window_skip(0x01BC36); }
uint32_t func_01BC4C(uint32_t) { return window_skip(0x01BC4C); }
uint32_t func_01BC56(uint32_t) { return window_skip(0x01BC56); }
uint32_t func_01BC5E(uint32_t) { return window_skip(0x01BC5E); }
