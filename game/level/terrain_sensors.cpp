// The terrain sensor core: along one axis and in one direction, how far the level's solid
// terrain lies from a point, and the angle of the surface found there. Every floor, wall
// and ceiling test of the characters and objects ends here.
//
// Sensor registers: D2.w = y and D3.w = x of the probe point (the search coordinate XORed
// with 0x0F for searches toward smaller values), A3 = +16 or -16 the search step, D6.w the
// flip bits XORed into each block word before the sign of its height is decided, D5 the
// solidity bit number (12 to 15), A4 the angle byte, collision_index_ptr the act's index
// table. Result D1.w = the free pixels up to the surface (negative: inside solid terrain)
// and (A4) = the angle of the last block met that had a collision shape.
//
// The level data: the layout rows at $FF8008 (foreground) and $FF800A (background) point
// at runs of chunk ids (one byte per 128-pixel chunk); a chunk is 8 x 8 block words in
// chunk RAM, found through the ROM table at 0x00F02A; a block word holds the block index
// (bits 0-9), its x and y flips (10, 11) and four solidity bits (12-15). The block index
// selects a collision shape in the index table (two bytes per index: the second layer's
// table is the odd bytes); the shape selects an angle byte and 16 column heights and 16
// row widths in ROM.
//
// The stage routines reach the block lookup through A5 (a call by address), so one set of
// stages serves both planes: with bg_collision set, each sensor probes the foreground,
// then the background at the point moved by the plane offsets, and keeps the nearer
// surface (the background on a tie).
#include "game/level/ram.h"
#include "runtime/translated.h"

// Block lookup in the background plane: A1 := the block word of pixel (D3, D2).
uint32_t func_00EFB6(uint32_t) {
    move_w(D2, D0);                                 charge(4);   // MOVE.W D2,D0
    lsr_w(5, D0);                                   charge(16);  // LSR.W #5,D0
    and_w(read16(LAYOUT_ROW_MASK), D0);             charge(12);  // AND.W ($EEAE).w,D0
    movea_w(LEVEL_LAYOUT, A1);                      charge(8);   // LEA ($8000).w,A1
    move_w(read16(A1 + 0x0A + sext_w(D0)), D0);     charge(14);  // MOVE.W $A(A1,D0.W),D0
    move_w(D3, D1);                                 charge(4);   // MOVE.W D3,D1
    lsr_w(7, D1);                                   charge(20);  // LSR.W #7,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    movea_w(D0, A1);                                charge(4);   // MOVEA.W D0,A1
    moveq(-1, D1);                                  charge(4);   // MOVEQ #-1,D1
    clr_w(D1);                                      charge(4);   // CLR.W D1
    move_b(read8(A1), D1);                          charge(8);   // MOVE.B (A1),D1
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    move_w(read16(CHUNK_ADDRESS_TABLE + sext_w(D1)), D1);  charge(14);  // MOVE.W $F02A(PC,D1.W),D1
    move_w(D2, D0);                                 charge(4);   // MOVE.W D2,D0
    and_w(0x0070, D0);                              charge(8);   // ANDI.W #$70,D0
    add_w(D0, D1);                                  charge(4);   // ADD.W D0,D1
    move_w(D3, D4);                                 charge(4);   // MOVE.W D3,D4
    lsr_w(3, D4);                                   charge(12);  // LSR.W #3,D4
    and_w(0x000E, D4);                              charge(8);   // ANDI.W #$E,D4
    add_w(D4, D1);                                  charge(4);   // ADD.W D4,D1
    movea_l(D1, A1);                                charge(4);   // MOVEA.L D1,A1
    RTS();                                                       // RTS
}

// Block lookup in the foreground plane: A1 := the block word of pixel (D3, D2). The row
// offset is (y >> 5) masked by the layout row mask (y wraps); the chunk column x >> 7 is
// added without a bound, so a probe past a row's end reads the bytes after the row.
uint32_t func_00EFF0(uint32_t) {
    move_w(D2, D0);                                 charge(4);   // MOVE.W D2,D0
    lsr_w(5, D0);                                   charge(16);  // LSR.W #5,D0
    and_w(read16(LAYOUT_ROW_MASK), D0);             charge(12);  // AND.W ($EEAE).w,D0
    movea_w(LEVEL_LAYOUT, A1);                      charge(8);   // LEA ($8000).w,A1
    move_w(read16(A1 + 0x08 + sext_w(D0)), D0);     charge(14);  // MOVE.W 8(A1,D0.W),D0
    move_w(D3, D1);                                 charge(4);   // MOVE.W D3,D1
    lsr_w(7, D1);                                   charge(20);  // LSR.W #7,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    movea_w(D0, A1);                                charge(4);   // MOVEA.W D0,A1
    moveq(-1, D1);                                  charge(4);   // MOVEQ #-1,D1
    clr_w(D1);                                      charge(4);   // CLR.W D1
    move_b(read8(A1), D1);                          charge(8);   // MOVE.B (A1),D1
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    move_w(read16(CHUNK_ADDRESS_TABLE + sext_w(D1)), D1);  charge(14);  // MOVE.W $F02A(PC,D1.W),D1
    move_w(D2, D0);                                 charge(4);   // MOVE.W D2,D0
    and_w(0x0070, D0);                              charge(8);   // ANDI.W #$70,D0
    add_w(D0, D1);                                  charge(4);   // ADD.W D0,D1
    move_w(D3, D4);                                 charge(4);   // MOVE.W D3,D4
    lsr_w(3, D4);                                   charge(12);  // LSR.W #3,D4
    and_w(0x000E, D4);                              charge(8);   // ANDI.W #$E,D4
    add_w(D4, D1);                                  charge(4);   // ADD.W D4,D1
    movea_l(D1, A1);                                charge(4);   // MOVEA.L D1,A1
    RTS();                                                       // RTS
}

// The three sensors and their stages. Heights and widths of a shape are signed: positive
// solid from the block's bottom (or right) edge, negative solid from the top (or left)
// edge, 16 a full column. The two-block sensors look one block further along A3 when the
// probe block is empty at the point (adding 16) and one block back when it is full there
// (subtracting 16); the one-block sensor answers 16 where the others would look further.
static uint32_t terrain_sensor(uint32_t entry) {
    switch (entry) {
    case 0x00F262: goto loc_00F262;
    case 0x00F264: goto loc_00F264;
    case 0x00F274: goto loc_00F274;
    case 0x00F282: goto loc_00F282;
    case 0x00F2AA: goto loc_00F2AA;
    case 0x00F2BA: goto loc_00F2BA;
    case 0x00F2D6: goto loc_00F2D6;
    case 0x00F2F2: goto loc_00F2F2;
    case 0x00F2FE: goto loc_00F2FE;
    case 0x00F30C: goto loc_00F30C;
    case 0x00F31C: goto loc_00F31C;
    case 0x00F32A: goto loc_00F32A;
    case 0x00F352: goto loc_00F352;
    case 0x00F362: goto loc_00F362;
    case 0x00F37E: goto loc_00F37E;
    case 0x00F394: goto loc_00F394;
    case 0x00F3A4: goto loc_00F3A4;
    case 0x00F3DC: goto loc_00F3DC;
    case 0x00F3DE: goto loc_00F3DE;
    case 0x00F3EE: goto loc_00F3EE;
    case 0x00F3F4: goto loc_00F3F4;
    case 0x00F41C: goto loc_00F41C;
    case 0x00F42C: goto loc_00F42C;
    case 0x00F448: goto loc_00F448;
    case 0x00F464: goto loc_00F464;
    case 0x00F470: goto loc_00F470;
    case 0x00F47E: goto loc_00F47E;
    case 0x00F4A4: goto loc_00F4A4;
    case 0x00F4A8: goto loc_00F4A8;
    case 0x00F4C6: goto loc_00F4C6;
    case 0x00F4CA: goto loc_00F4CA;
    case 0x00F4DA: goto loc_00F4DA;
    case 0x00F4DC: goto loc_00F4DC;
    case 0x00F4EC: goto loc_00F4EC;
    case 0x00F4FA: goto loc_00F4FA;
    case 0x00F52A: goto loc_00F52A;
    case 0x00F532: goto loc_00F532;
    case 0x00F54E: goto loc_00F54E;
    case 0x00F56A: goto loc_00F56A;
    case 0x00F576: goto loc_00F576;
    case 0x00F584: goto loc_00F584;
    case 0x00F594: goto loc_00F594;
    case 0x00F5A2: goto loc_00F5A2;
    case 0x00F5D2: goto loc_00F5D2;
    case 0x00F5DA: goto loc_00F5DA;
    case 0x00F5F2: goto loc_00F5F2;
    case 0x00F5F6: goto loc_00F5F6;
    case 0x00F60C: goto loc_00F60C;
    }
    // Vertical sensor, two blocks. With bg_collision: the foreground first, its angle kept
    // at (A4 + 1) and its distance on the stack, then the background; the nearer wins.
loc_00F22A:
    movea_l(0x00EFF0, A5);                          charge(12);  // LEA ($00EFF0).l,A5
    tst_b(read8(BG_COLLISION));                     charge(12);  // TST.B ($F664).w
    charge(8); if (Z()) goto loc_00F264;                         // BEQ.S loc_00F264
    BSR(0x00F238, func_00F264, 18);                              // BSR.S $00F264
    move_b_m(read8(A4), A4 + 1);                    charge(16);  // MOVE.B (A4),1(A4)
    move_w_m(D1, pd_w(A7));                         charge(8);   // MOVE.W D1,-(A7)
    sub_w(read16(PLANE_OFFSET_Y), D2);              charge(12);  // SUB.W ($EE40).w,D2
    sub_w(read16(PLANE_OFFSET_X), D3);              charge(12);  // SUB.W ($EE3E).w,D3
    movea_l(0x00EFB6, A5);                          charge(12);  // LEA ($00EFB6).l,A5
    BSR(0x00F24E, func_00F264, 18);                              // BSR.S $00F264
    add_w(read16(PLANE_OFFSET_Y), D2);              charge(12);  // ADD.W ($EE40).w,D2
    add_w(read16(PLANE_OFFSET_X), D3);              charge(12);  // ADD.W ($EE3E).w,D3
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    cmp_w(D0, D1);                                  charge(4);   // CMP.W D0,D1
    charge(8); if (cc_le()) goto loc_00F262;                    // BLE.S loc_00F262
    move_b_m(read8(A4 + 1), A4);                    charge(16);  // MOVE.B 1(A4),(A4)
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
loc_00F262:
    RTS();                                                       // RTS
    // First stage: the block at the point.
loc_00F264:
    JSR_ADDR(0x00F266, A5, 16);                                  // JSR (A5)
    move_w(read16(A1), D0);                         charge(8);   // MOVE.W (A1),D0
    move_w(D0, D4);                                 charge(4);   // MOVE.W D0,D4
    and_w(0x03FF, D0);                              charge(8);   // ANDI.W #$3FF,D0
    charge(8); if (Z()) goto loc_00F274;                         // BEQ.S loc_00F274
    btst_l(D5, D4);                                 charge(6);   // BTST D5,D4
    charge(10); if (!Z()) goto loc_00F282;                       // BNE.S loc_00F282
    // Nothing here: measure in the next block and add its 16 pixels.
loc_00F274:
    add_w(A3, D2);                                  charge(4);   // ADD.W A3,D2
    BSR(0x00F27A, func_00F30C, 18);                              // BSR.W $00F30C
    sub_w(A3, D2);                                  charge(4);   // SUB.W A3,D2
    add_w(0x0010, D1);                              charge(8);   // ADDI.W #$10,D1
    RTS();                                                       // RTS
    // The block's shape: its angle (mirrored by the block's flips) and the height of the
    // probed column.
loc_00F282:
    movea_l(read32(COLLISION_INDEX_PTR), A2);       charge(16);  // MOVEA.L ($F796).w,A2
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_b(read8(A2 + sext_w(D0)), D0);             charge(14);  // MOVE.B 0(A2,D0.W),D0
    and_w(0x00FF, D0);                              charge(8);   // ANDI.W #$FF,D0
    charge(8); if (Z()) goto loc_00F274;                         // BEQ.S loc_00F274
    movea_l(COLLISION_ANGLE_TABLE, A2);             charge(12);  // LEA ($096000).l,A2
    move_b_m(read8(A2 + sext_w(D0)), A4);           charge(18);  // MOVE.B 0(A2,D0.W),(A4)
    lsl_w(4, D0);                                   charge(14);  // LSL.W #4,D0
    move_w(D3, D1);                                 charge(4);   // MOVE.W D3,D1
    btst_l(0x0A, D4);                               charge(10);  // BTST #$A,D4
    charge(8); if (Z()) goto loc_00F2AA;                         // BEQ.S loc_00F2AA
    not_w(D1);                                      charge(4);   // NOT.W D1
    neg_b_m(A4);                                    charge(12);  // NEG.B (A4)
loc_00F2AA:
    btst_l(0x0B, D4);                               charge(10);  // BTST #$B,D4
    charge(8); if (Z()) goto loc_00F2BA;                         // BEQ.S loc_00F2BA
    add_b_m(0x40, A4);                              charge(16);  // ADDI.B #$40,(A4)
    neg_b_m(A4);                                    charge(12);  // NEG.B (A4)
    sub_b_m(0x40, A4);                              charge(16);  // SUBI.B #$40,(A4)
loc_00F2BA:
    and_w(0x000F, D1);                              charge(8);   // ANDI.W #$F,D1
    add_w(D0, D1);                                  charge(4);   // ADD.W D0,D1
    movea_l(COLLISION_HEIGHT_TABLE, A2);            charge(12);  // LEA ($096100).l,A2
    move_b(read8(A2 + sext_w(D1)), D0);             charge(14);  // MOVE.B 0(A2,D1.W),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    eor_w(D6, D4);                                  charge(4);   // EOR.W D6,D4
    btst_l(0x0B, D4);                               charge(10);  // BTST #$B,D4
    charge(8); if (Z()) goto loc_00F2D6;                         // BEQ.S loc_00F2D6
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_00F2D6:
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (Z()) goto loc_00F274;                         // BEQ.S loc_00F274
    charge(8); if (N()) goto loc_00F2F2;                         // BMI.S loc_00F2F2
    cmp_b(0x10, D0);                                charge(8);   // CMPI.B #$10,D0
    charge(8); if (Z()) goto loc_00F2FE;                         // BEQ.S loc_00F2FE
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    and_w(0x000F, D1);                              charge(8);   // ANDI.W #$F,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w(0x000F, D1);                             charge(8);   // MOVE.W #$F,D1
    sub_w(D0, D1);                                  charge(4);   // SUB.W D0,D1
    RTS();                                                       // RTS
    // Solid hanging from the top edge: the point lies below it (look further) or in it.
loc_00F2F2:
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    and_w(0x000F, D1);                              charge(8);   // ANDI.W #$F,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(10); if (!N()) goto loc_00F274;                       // BPL.W loc_00F274
    // Inside solid: measure in the block before and subtract its 16 pixels.
loc_00F2FE:
    sub_w(A3, D2);                                  charge(4);   // SUB.W A3,D2
    BSR(0x00F304, func_00F30C, 18);                              // BSR.W $00F30C
    add_w(A3, D2);                                  charge(4);   // ADD.W A3,D2
    sub_w(0x0010, D1);                              charge(8);   // SUBI.W #$10,D1
    RTS();                                                       // RTS
    // Vertical second stage: the next or previous block, no further search.
loc_00F30C:
    JSR_ADDR(0x00F30E, A5, 16);                                  // JSR (A5)
    move_w(read16(A1), D0);                         charge(8);   // MOVE.W (A1),D0
    move_w(D0, D4);                                 charge(4);   // MOVE.W D0,D4
    and_w(0x03FF, D0);                              charge(8);   // ANDI.W #$3FF,D0
    charge(8); if (Z()) goto loc_00F31C;                         // BEQ.S loc_00F31C
    btst_l(D5, D4);                                 charge(6);   // BTST D5,D4
    charge(10); if (!Z()) goto loc_00F32A;                       // BNE.S loc_00F32A
loc_00F31C:
    move_w(0x000F, D1);                             charge(8);   // MOVE.W #$F,D1
    move_w(D2, D0);                                 charge(4);   // MOVE.W D2,D0
    and_w(0x000F, D0);                              charge(8);   // ANDI.W #$F,D0
    sub_w(D0, D1);                                  charge(4);   // SUB.W D0,D1
    RTS();                                                       // RTS
loc_00F32A:
    movea_l(read32(COLLISION_INDEX_PTR), A2);       charge(16);  // MOVEA.L ($F796).w,A2
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_b(read8(A2 + sext_w(D0)), D0);             charge(14);  // MOVE.B 0(A2,D0.W),D0
    and_w(0x00FF, D0);                              charge(8);   // ANDI.W #$FF,D0
    charge(8); if (Z()) goto loc_00F31C;                         // BEQ.S loc_00F31C
    movea_l(COLLISION_ANGLE_TABLE, A2);             charge(12);  // LEA ($096000).l,A2
    move_b_m(read8(A2 + sext_w(D0)), A4);           charge(18);  // MOVE.B 0(A2,D0.W),(A4)
    lsl_w(4, D0);                                   charge(14);  // LSL.W #4,D0
    move_w(D3, D1);                                 charge(4);   // MOVE.W D3,D1
    btst_l(0x0A, D4);                               charge(10);  // BTST #$A,D4
    charge(8); if (Z()) goto loc_00F352;                         // BEQ.S loc_00F352
    not_w(D1);                                      charge(4);   // NOT.W D1
    neg_b_m(A4);                                    charge(12);  // NEG.B (A4)
loc_00F352:
    btst_l(0x0B, D4);                               charge(10);  // BTST #$B,D4
    charge(8); if (Z()) goto loc_00F362;                         // BEQ.S loc_00F362
    add_b_m(0x40, A4);                              charge(16);  // ADDI.B #$40,(A4)
    neg_b_m(A4);                                    charge(12);  // NEG.B (A4)
    sub_b_m(0x40, A4);                              charge(16);  // SUBI.B #$40,(A4)
loc_00F362:
    and_w(0x000F, D1);                              charge(8);   // ANDI.W #$F,D1
    add_w(D0, D1);                                  charge(4);   // ADD.W D0,D1
    movea_l(COLLISION_HEIGHT_TABLE, A2);            charge(12);  // LEA ($096100).l,A2
    move_b(read8(A2 + sext_w(D1)), D0);             charge(14);  // MOVE.B 0(A2,D1.W),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    eor_w(D6, D4);                                  charge(4);   // EOR.W D6,D4
    btst_l(0x0B, D4);                               charge(10);  // BTST #$B,D4
    charge(8); if (Z()) goto loc_00F37E;                         // BEQ.S loc_00F37E
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_00F37E:
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (Z()) goto loc_00F31C;                         // BEQ.S loc_00F31C
    charge(8); if (N()) goto loc_00F394;                         // BMI.S loc_00F394
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    and_w(0x000F, D1);                              charge(8);   // ANDI.W #$F,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w(0x000F, D1);                             charge(8);   // MOVE.W #$F,D1
    sub_w(D0, D1);                                  charge(4);   // SUB.W D0,D1
    RTS();                                                       // RTS
loc_00F394:
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    and_w(0x000F, D1);                              charge(8);   // ANDI.W #$F,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(10); if (!N()) goto loc_00F31C;                       // BPL.W loc_00F31C
    not_w(D1);                                      charge(4);   // NOT.W D1
    RTS();                                                       // RTS
    // Vertical sensor, one block: an empty probe block answers 16.
loc_00F3A4:
    movea_l(0x00EFF0, A5);                          charge(12);  // LEA ($00EFF0).l,A5
    tst_b(read8(BG_COLLISION));                     charge(12);  // TST.B ($F664).w
    charge(8); if (Z()) goto loc_00F3DE;                         // BEQ.S loc_00F3DE
    BSR(0x00F3B2, func_00F3DE, 18);                              // BSR.S $00F3DE
    move_b_m(read8(A4), A4 + 1);                    charge(16);  // MOVE.B (A4),1(A4)
    move_w_m(D1, pd_w(A7));                         charge(8);   // MOVE.W D1,-(A7)
    sub_w(read16(PLANE_OFFSET_Y), D2);              charge(12);  // SUB.W ($EE40).w,D2
    sub_w(read16(PLANE_OFFSET_X), D3);              charge(12);  // SUB.W ($EE3E).w,D3
    movea_l(0x00EFB6, A5);                          charge(12);  // LEA ($00EFB6).l,A5
    BSR(0x00F3C8, func_00F3DE, 18);                              // BSR.S $00F3DE
    add_w(read16(PLANE_OFFSET_Y), D2);              charge(12);  // ADD.W ($EE40).w,D2
    add_w(read16(PLANE_OFFSET_X), D3);              charge(12);  // ADD.W ($EE3E).w,D3
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    cmp_w(D0, D1);                                  charge(4);   // CMP.W D0,D1
    charge(8); if (cc_le()) goto loc_00F3DC;                    // BLE.S loc_00F3DC
    move_b_m(read8(A4 + 1), A4);                    charge(16);  // MOVE.B 1(A4),(A4)
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
loc_00F3DC:
    RTS();                                                       // RTS
loc_00F3DE:
    JSR_ADDR(0x00F3E0, A5, 16);                                  // JSR (A5)
    move_w(read16(A1), D0);                         charge(8);   // MOVE.W (A1),D0
    move_w(D0, D4);                                 charge(4);   // MOVE.W D0,D4
    and_w(0x03FF, D0);                              charge(8);   // ANDI.W #$3FF,D0
    charge(8); if (Z()) goto loc_00F3EE;                         // BEQ.S loc_00F3EE
    btst_l(D5, D4);                                 charge(6);   // BTST D5,D4
    charge(10); if (!Z()) goto loc_00F3F4;                       // BNE.S loc_00F3F4
loc_00F3EE:
    move_w(0x0010, D1);                             charge(8);   // MOVE.W #$10,D1
    RTS();                                                       // RTS
loc_00F3F4:
    movea_l(read32(COLLISION_INDEX_PTR), A2);       charge(16);  // MOVEA.L ($F796).w,A2
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_b(read8(A2 + sext_w(D0)), D0);             charge(14);  // MOVE.B 0(A2,D0.W),D0
    and_w(0x00FF, D0);                              charge(8);   // ANDI.W #$FF,D0
    charge(8); if (Z()) goto loc_00F3EE;                         // BEQ.S loc_00F3EE
    movea_l(COLLISION_ANGLE_TABLE, A2);             charge(12);  // LEA ($096000).l,A2
    move_b_m(read8(A2 + sext_w(D0)), A4);           charge(18);  // MOVE.B 0(A2,D0.W),(A4)
    lsl_w(4, D0);                                   charge(14);  // LSL.W #4,D0
    move_w(D3, D1);                                 charge(4);   // MOVE.W D3,D1
    btst_l(0x0A, D4);                               charge(10);  // BTST #$A,D4
    charge(8); if (Z()) goto loc_00F41C;                         // BEQ.S loc_00F41C
    not_w(D1);                                      charge(4);   // NOT.W D1
    neg_b_m(A4);                                    charge(12);  // NEG.B (A4)
loc_00F41C:
    btst_l(0x0B, D4);                               charge(10);  // BTST #$B,D4
    charge(8); if (Z()) goto loc_00F42C;                         // BEQ.S loc_00F42C
    add_b_m(0x40, A4);                              charge(16);  // ADDI.B #$40,(A4)
    neg_b_m(A4);                                    charge(12);  // NEG.B (A4)
    sub_b_m(0x40, A4);                              charge(16);  // SUBI.B #$40,(A4)
loc_00F42C:
    and_w(0x000F, D1);                              charge(8);   // ANDI.W #$F,D1
    add_w(D0, D1);                                  charge(4);   // ADD.W D0,D1
    movea_l(COLLISION_HEIGHT_TABLE, A2);            charge(12);  // LEA ($096100).l,A2
    move_b(read8(A2 + sext_w(D1)), D0);             charge(14);  // MOVE.B 0(A2,D1.W),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    eor_w(D6, D4);                                  charge(4);   // EOR.W D6,D4
    btst_l(0x0B, D4);                               charge(10);  // BTST #$B,D4
    charge(8); if (Z()) goto loc_00F448;                         // BEQ.S loc_00F448
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_00F448:
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (Z()) goto loc_00F3EE;                         // BEQ.S loc_00F3EE
    charge(8); if (N()) goto loc_00F464;                         // BMI.S loc_00F464
    cmp_b(0x10, D0);                                charge(8);   // CMPI.B #$10,D0
    charge(8); if (Z()) goto loc_00F470;                         // BEQ.S loc_00F470
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    and_w(0x000F, D1);                              charge(8);   // ANDI.W #$F,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w(0x000F, D1);                             charge(8);   // MOVE.W #$F,D1
    sub_w(D0, D1);                                  charge(4);   // SUB.W D0,D1
    RTS();                                                       // RTS
loc_00F464:
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    and_w(0x000F, D1);                              charge(8);   // ANDI.W #$F,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(10); if (!N()) goto loc_00F3EE;                       // BPL.W loc_00F3EE
loc_00F470:
    sub_w(A3, D2);                                  charge(4);   // SUB.W A3,D2
    BSR(0x00F476, func_00F30C, 18);                              // BSR.W $00F30C
    add_w(A3, D2);                                  charge(4);   // ADD.W A3,D2
    sub_w(0x0010, D1);                              charge(8);   // SUBI.W #$10,D1
    RTS();                                                       // RTS
    // Horizontal sensor, two blocks. For a leftward search (A3 negative) the background
    // shift undoes the caller's XOR around the plane offset.
loc_00F47E:
    movea_l(0x00EFF0, A5);                          charge(12);  // LEA ($00EFF0).l,A5
    tst_b(read8(BG_COLLISION));                     charge(12);  // TST.B ($F664).w
    charge(8); if (Z()) goto loc_00F4DC;                         // BEQ.S loc_00F4DC
    BSR(0x00F48C, func_00F4DC, 18);                              // BSR.S $00F4DC
    move_b_m(read8(A4), A4 + 1);                    charge(16);  // MOVE.B (A4),1(A4)
    move_w_m(D1, pd_w(A7));                         charge(8);   // MOVE.W D1,-(A7)
    move_w(A3, D0);                                 charge(4);   // MOVE.W A3,D0
    charge(10); if (!N()) goto loc_00F4A4;                       // BPL.S loc_00F4A4
    eor_w(0x000F, D3);                              charge(8);   // EORI.W #$F,D3
    sub_w(read16(PLANE_OFFSET_X), D3);              charge(12);  // SUB.W ($EE3E).w,D3
    eor_w(0x000F, D3);                              charge(8);   // EORI.W #$F,D3
    charge(10); goto loc_00F4A8;                                 // BRA.S loc_00F4A8
loc_00F4A4:
    sub_w(read16(PLANE_OFFSET_X), D3);              charge(12);  // SUB.W ($EE3E).w,D3
loc_00F4A8:
    sub_w(read16(PLANE_OFFSET_Y), D2);              charge(12);  // SUB.W ($EE40).w,D2
    movea_l(0x00EFB6, A5);                          charge(12);  // LEA ($00EFB6).l,A5
    BSR(0x00F4B4, func_00F4DC, 18);                              // BSR.S $00F4DC
    move_w(A3, D0);                                 charge(4);   // MOVE.W A3,D0
    charge(10); if (!N()) goto loc_00F4C6;                       // BPL.S loc_00F4C6
    eor_w(0x000F, D3);                              charge(8);   // EORI.W #$F,D3
    add_w(read16(PLANE_OFFSET_X), D3);              charge(12);  // ADD.W ($EE3E).w,D3
    eor_w(0x000F, D3);                              charge(8);   // EORI.W #$F,D3
    charge(10); goto loc_00F4CA;                                 // BRA.S loc_00F4CA
loc_00F4C6:
    add_w(read16(PLANE_OFFSET_X), D3);              charge(12);  // ADD.W ($EE3E).w,D3
loc_00F4CA:
    add_w(read16(PLANE_OFFSET_Y), D2);              charge(12);  // ADD.W ($EE40).w,D2
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    cmp_w(D0, D1);                                  charge(4);   // CMP.W D0,D1
    charge(8); if (cc_le()) goto loc_00F4DA;                    // BLE.S loc_00F4DA
    move_b_m(read8(A4 + 1), A4);                    charge(16);  // MOVE.B 1(A4),(A4)
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
loc_00F4DA:
    RTS();                                                       // RTS
loc_00F4DC:
    JSR_ADDR(0x00F4DE, A5, 16);                                  // JSR (A5)
    move_w(read16(A1), D0);                         charge(8);   // MOVE.W (A1),D0
    move_w(D0, D4);                                 charge(4);   // MOVE.W D0,D4
    and_w(0x03FF, D0);                              charge(8);   // ANDI.W #$3FF,D0
    charge(8); if (Z()) goto loc_00F4EC;                         // BEQ.S loc_00F4EC
    btst_l(D5, D4);                                 charge(6);   // BTST D5,D4
    charge(10); if (!Z()) goto loc_00F4FA;                       // BNE.S loc_00F4FA
loc_00F4EC:
    add_w(A3, D3);                                  charge(4);   // ADD.W A3,D3
    BSR(0x00F4F2, func_00F584, 18);                              // BSR.W $00F584
    sub_w(A3, D3);                                  charge(4);   // SUB.W A3,D3
    add_w(0x0010, D1);                              charge(8);   // ADDI.W #$10,D1
    RTS();                                                       // RTS
    // The shape's angle (y flip first, then x flip) and the width of the probed row.
loc_00F4FA:
    movea_l(read32(COLLISION_INDEX_PTR), A2);       charge(16);  // MOVEA.L ($F796).w,A2
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_b(read8(A2 + sext_w(D0)), D0);             charge(14);  // MOVE.B 0(A2,D0.W),D0
    and_w(0x00FF, D0);                              charge(8);   // ANDI.W #$FF,D0
    charge(8); if (Z()) goto loc_00F4EC;                         // BEQ.S loc_00F4EC
    movea_l(COLLISION_ANGLE_TABLE, A2);             charge(12);  // LEA ($096000).l,A2
    move_b_m(read8(A2 + sext_w(D0)), A4);           charge(18);  // MOVE.B 0(A2,D0.W),(A4)
    lsl_w(4, D0);                                   charge(14);  // LSL.W #4,D0
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    btst_l(0x0B, D4);                               charge(10);  // BTST #$B,D4
    charge(8); if (Z()) goto loc_00F52A;                         // BEQ.S loc_00F52A
    not_w(D1);                                      charge(4);   // NOT.W D1
    add_b_m(0x40, A4);                              charge(16);  // ADDI.B #$40,(A4)
    neg_b_m(A4);                                    charge(12);  // NEG.B (A4)
    sub_b_m(0x40, A4);                              charge(16);  // SUBI.B #$40,(A4)
loc_00F52A:
    btst_l(0x0A, D4);                               charge(10);  // BTST #$A,D4
    charge(8); if (Z()) goto loc_00F532;                         // BEQ.S loc_00F532
    neg_b_m(A4);                                    charge(12);  // NEG.B (A4)
loc_00F532:
    and_w(0x000F, D1);                              charge(8);   // ANDI.W #$F,D1
    add_w(D0, D1);                                  charge(4);   // ADD.W D0,D1
    movea_l(COLLISION_WIDTH_TABLE, A2);             charge(12);  // LEA ($097100).l,A2
    move_b(read8(A2 + sext_w(D1)), D0);             charge(14);  // MOVE.B 0(A2,D1.W),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    eor_w(D6, D4);                                  charge(4);   // EOR.W D6,D4
    btst_l(0x0A, D4);                               charge(10);  // BTST #$A,D4
    charge(8); if (Z()) goto loc_00F54E;                         // BEQ.S loc_00F54E
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_00F54E:
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (Z()) goto loc_00F4EC;                         // BEQ.S loc_00F4EC
    charge(8); if (N()) goto loc_00F56A;                         // BMI.S loc_00F56A
    cmp_b(0x10, D0);                                charge(8);   // CMPI.B #$10,D0
    charge(8); if (Z()) goto loc_00F576;                         // BEQ.S loc_00F576
    move_w(D3, D1);                                 charge(4);   // MOVE.W D3,D1
    and_w(0x000F, D1);                              charge(8);   // ANDI.W #$F,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w(0x000F, D1);                             charge(8);   // MOVE.W #$F,D1
    sub_w(D0, D1);                                  charge(4);   // SUB.W D0,D1
    RTS();                                                       // RTS
loc_00F56A:
    move_w(D3, D1);                                 charge(4);   // MOVE.W D3,D1
    and_w(0x000F, D1);                              charge(8);   // ANDI.W #$F,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(10); if (!N()) goto loc_00F4EC;                       // BPL.W loc_00F4EC
loc_00F576:
    sub_w(A3, D3);                                  charge(4);   // SUB.W A3,D3
    BSR(0x00F57C, func_00F584, 18);                              // BSR.W $00F584
    add_w(A3, D3);                                  charge(4);   // ADD.W A3,D3
    sub_w(0x0010, D1);                              charge(8);   // SUBI.W #$10,D1
    RTS();                                                       // RTS
    // Horizontal second stage.
loc_00F584:
    JSR_ADDR(0x00F586, A5, 16);                                  // JSR (A5)
    move_w(read16(A1), D0);                         charge(8);   // MOVE.W (A1),D0
    move_w(D0, D4);                                 charge(4);   // MOVE.W D0,D4
    and_w(0x03FF, D0);                              charge(8);   // ANDI.W #$3FF,D0
    charge(8); if (Z()) goto loc_00F594;                         // BEQ.S loc_00F594
    btst_l(D5, D4);                                 charge(6);   // BTST D5,D4
    charge(10); if (!Z()) goto loc_00F5A2;                       // BNE.S loc_00F5A2
loc_00F594:
    move_w(0x000F, D1);                             charge(8);   // MOVE.W #$F,D1
    move_w(D3, D0);                                 charge(4);   // MOVE.W D3,D0
    and_w(0x000F, D0);                              charge(8);   // ANDI.W #$F,D0
    sub_w(D0, D1);                                  charge(4);   // SUB.W D0,D1
    RTS();                                                       // RTS
loc_00F5A2:
    movea_l(read32(COLLISION_INDEX_PTR), A2);       charge(16);  // MOVEA.L ($F796).w,A2
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_b(read8(A2 + sext_w(D0)), D0);             charge(14);  // MOVE.B 0(A2,D0.W),D0
    and_w(0x00FF, D0);                              charge(8);   // ANDI.W #$FF,D0
    charge(8); if (Z()) goto loc_00F594;                         // BEQ.S loc_00F594
    movea_l(COLLISION_ANGLE_TABLE, A2);             charge(12);  // LEA ($096000).l,A2
    move_b_m(read8(A2 + sext_w(D0)), A4);           charge(18);  // MOVE.B 0(A2,D0.W),(A4)
    lsl_w(4, D0);                                   charge(14);  // LSL.W #4,D0
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    btst_l(0x0B, D4);                               charge(10);  // BTST #$B,D4
    charge(8); if (Z()) goto loc_00F5D2;                         // BEQ.S loc_00F5D2
    not_w(D1);                                      charge(4);   // NOT.W D1
    add_b_m(0x40, A4);                              charge(16);  // ADDI.B #$40,(A4)
    neg_b_m(A4);                                    charge(12);  // NEG.B (A4)
    sub_b_m(0x40, A4);                              charge(16);  // SUBI.B #$40,(A4)
loc_00F5D2:
    btst_l(0x0A, D4);                               charge(10);  // BTST #$A,D4
    charge(8); if (Z()) goto loc_00F5DA;                         // BEQ.S loc_00F5DA
    neg_b_m(A4);                                    charge(12);  // NEG.B (A4)
loc_00F5DA:
    and_w(0x000F, D1);                              charge(8);   // ANDI.W #$F,D1
    add_w(D0, D1);                                  charge(4);   // ADD.W D0,D1
    movea_l(COLLISION_WIDTH_TABLE, A2);             charge(12);  // LEA ($097100).l,A2
    move_b(read8(A2 + sext_w(D1)), D0);             charge(14);  // MOVE.B 0(A2,D1.W),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    eor_w(D6, D4);                                  charge(4);   // EOR.W D6,D4
    btst_l(0x0A, D4);                               charge(10);  // BTST #$A,D4
loc_00F5F2:
    charge(8); if (Z()) goto loc_00F5F6;                         // BEQ.S loc_00F5F6
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_00F5F6:
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (Z()) goto loc_00F594;                         // BEQ.S loc_00F594
    charge(8); if (N()) goto loc_00F60C;                         // BMI.S loc_00F60C
    move_w(D3, D1);                                 charge(4);   // MOVE.W D3,D1
    and_w(0x000F, D1);                              charge(8);   // ANDI.W #$F,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w(0x000F, D1);                             charge(8);   // MOVE.W #$F,D1
    sub_w(D0, D1);                                  charge(4);   // SUB.W D0,D1
    RTS();                                                       // RTS
loc_00F60C:
    move_w(D3, D1);                                 charge(4);   // MOVE.W D3,D1
    and_w(0x000F, D1);                              charge(8);   // ANDI.W #$F,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(10); if (!N()) goto loc_00F594;                       // BPL.W loc_00F594
    not_w(D1);                                      charge(4);   // NOT.W D1
    RTS();                                                       // RTS
}
uint32_t func_00F22A(uint32_t) { return terrain_sensor(0x00F22A); }
uint32_t func_00F262(uint32_t) { return terrain_sensor(0x00F262); }
uint32_t func_00F264(uint32_t) { return terrain_sensor(0x00F264); }
uint32_t func_00F274(uint32_t) { return terrain_sensor(0x00F274); }
uint32_t func_00F282(uint32_t) { return terrain_sensor(0x00F282); }
uint32_t func_00F2AA(uint32_t) { return terrain_sensor(0x00F2AA); }
uint32_t func_00F2BA(uint32_t) { return terrain_sensor(0x00F2BA); }
uint32_t func_00F2D6(uint32_t) { return terrain_sensor(0x00F2D6); }
uint32_t func_00F2F2(uint32_t) { return terrain_sensor(0x00F2F2); }
uint32_t func_00F2FE(uint32_t) { return terrain_sensor(0x00F2FE); }
uint32_t func_00F30C(uint32_t) { return terrain_sensor(0x00F30C); }
uint32_t func_00F31C(uint32_t) { return terrain_sensor(0x00F31C); }
uint32_t func_00F32A(uint32_t) { return terrain_sensor(0x00F32A); }
uint32_t func_00F352(uint32_t) { return terrain_sensor(0x00F352); }
uint32_t func_00F362(uint32_t) { return terrain_sensor(0x00F362); }
uint32_t func_00F37E(uint32_t) { return terrain_sensor(0x00F37E); }
uint32_t func_00F394(uint32_t) { return terrain_sensor(0x00F394); }
uint32_t func_00F3A4(uint32_t) { return terrain_sensor(0x00F3A4); }
uint32_t func_00F3DC(uint32_t) { return terrain_sensor(0x00F3DC); }
uint32_t func_00F3DE(uint32_t) { return terrain_sensor(0x00F3DE); }
uint32_t func_00F3EE(uint32_t) { return terrain_sensor(0x00F3EE); }
uint32_t func_00F3F4(uint32_t) { return terrain_sensor(0x00F3F4); }
uint32_t func_00F41C(uint32_t) { return terrain_sensor(0x00F41C); }
uint32_t func_00F42C(uint32_t) { return terrain_sensor(0x00F42C); }
uint32_t func_00F448(uint32_t) { return terrain_sensor(0x00F448); }
uint32_t func_00F464(uint32_t) { return terrain_sensor(0x00F464); }
uint32_t func_00F470(uint32_t) { return terrain_sensor(0x00F470); }
uint32_t func_00F47E(uint32_t) { return terrain_sensor(0x00F47E); }
uint32_t func_00F4A4(uint32_t) { return terrain_sensor(0x00F4A4); }
uint32_t func_00F4A8(uint32_t) { return terrain_sensor(0x00F4A8); }
uint32_t func_00F4C6(uint32_t) { return terrain_sensor(0x00F4C6); }
uint32_t func_00F4CA(uint32_t) { return terrain_sensor(0x00F4CA); }
uint32_t func_00F4DA(uint32_t) { return terrain_sensor(0x00F4DA); }
uint32_t func_00F4DC(uint32_t) { return terrain_sensor(0x00F4DC); }
uint32_t func_00F4EC(uint32_t) { return terrain_sensor(0x00F4EC); }
uint32_t func_00F4FA(uint32_t) { return terrain_sensor(0x00F4FA); }
uint32_t func_00F52A(uint32_t) { return terrain_sensor(0x00F52A); }
uint32_t func_00F532(uint32_t) { return terrain_sensor(0x00F532); }
uint32_t func_00F54E(uint32_t) { return terrain_sensor(0x00F54E); }
uint32_t func_00F56A(uint32_t) { return terrain_sensor(0x00F56A); }
uint32_t func_00F576(uint32_t) { return terrain_sensor(0x00F576); }
uint32_t func_00F584(uint32_t) { return terrain_sensor(0x00F584); }
uint32_t func_00F594(uint32_t) { return terrain_sensor(0x00F594); }
uint32_t func_00F5A2(uint32_t) { return terrain_sensor(0x00F5A2); }
uint32_t func_00F5D2(uint32_t) { return terrain_sensor(0x00F5D2); }
uint32_t func_00F5DA(uint32_t) { return terrain_sensor(0x00F5DA); }
uint32_t func_00F5F2(uint32_t) { return terrain_sensor(0x00F5F2); }
uint32_t func_00F5F6(uint32_t) { return terrain_sensor(0x00F5F6); }
uint32_t func_00F60C(uint32_t) { return terrain_sensor(0x00F60C); }
