// Sprite-table builder: once per frame, after the objects have run, the eight display lists
// become entries of the hardware sprite table at $FFF800 in front-to-back order: the HUD and
// the rings, list 0, the act's item sprites (zone 9), lists 1 to 7. Each queued object's
// on-screen bit (render_flags bit 7) is cleared and set again when it passes the visibility
// test; every list's fill word ends at 0. Unused entries are parked at y 0, the count of
// entries written goes to sprites_used, and a sprite-mask request runs the mask pass.
//
// Registers: D7 free entries minus one, A6 next entry, A5 current list, A4 next list entry,
// A3 the camera ($FFEE80, y at +4), A0 the object, D6 its render_flags (low byte), D0/D1 the
// hardware x/y of its origin, D5 art_tile, A1 first piece, D4 pieces minus one, A2 the
// mappings of a multi-sprite object.
#include "game/objects/ram.h"
#include "game/scroll/ram.h"
#include "runtime/translated.h"

constexpr uint32_t SPRITE_PRIORITY_LISTS_END = SPRITE_PRIORITY_LISTS + 8 * 0x80;
constexpr uint32_t SPRITE_MASK_PATTERN = 0x07C0;       // pattern word of a mask marker entry

// Pieces: 0x01AD20 entry (split screen jumps away; HUD and rings), 0x01AD4A list start,
// 0x01AD54 next object (visibility of a single-frame object), 0x01ADB2 draw, 0x01ADD8 the
// piece writer's call, 0x01ADE0 next list entry, 0x01ADE6 list end (item sprites after list
// 0 in zone 9), 0x01ADFC next list or the end, 0x01AE10 parking of unused entries, 0x01AE18
// count and mask request, 0x01AE34/0x01AE3E the mask pass, 0x01AE56 return; multi-sprite
// objects: 0x01AE58/0x01AE88 visibility in hardware coordinates, 0x01AEA2 in level
// coordinates, 0x01AEE4 main frame, 0x01AF14 after it, 0x01AF1C/0x01AF2A/0x01AF46/0x01AF62
// the extra frames.
static uint32_t sprite_builder(uint32_t entry) {
    switch (entry) {
    case 0x01AD4A: goto loc_01AD4A;
    case 0x01AD54: goto loc_01AD54;
    case 0x01ADB2: goto loc_01ADB2;
    case 0x01ADD8: goto loc_01ADD8;
    case 0x01ADE0: goto loc_01ADE0;
    case 0x01ADE6: goto loc_01ADE6;
    case 0x01ADFC: goto loc_01ADFC;
    case 0x01AE10: goto loc_01AE10;
    case 0x01AE18: goto loc_01AE18;
    case 0x01AE34: goto loc_01AE34;
    case 0x01AE3E: goto loc_01AE3E;
    case 0x01AE56: goto loc_01AE56;
    case 0x01AE58: goto loc_01AE58;
    case 0x01AE88: goto loc_01AE88;
    case 0x01AEA2: goto loc_01AEA2;
    case 0x01AEE4: goto loc_01AEE4;
    case 0x01AF14: goto loc_01AF14;
    case 0x01AF1C: goto loc_01AF1C;
    case 0x01AF2A: goto loc_01AF2A;
    case 0x01AF46: goto loc_01AF46;
    case 0x01AF62: goto loc_01AF62;
    }
loc_01AD20:
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) JMP(0x01B1F4);                         // BNE.W $01B1F4
    moveq(0x4F, D7);                                charge(4);   // MOVEQ #$4F,D7
    moveq(0, D6);                                   charge(4);   // MOVEQ #0,D6
    movea_w(SPRITE_PRIORITY_LISTS, A5);             charge(8);   // LEA ($AC00).w,A5
    movea_w(PLANE_A_X, A3);                         charge(8);   // LEA ($EE80).w,A3
    movea_w(SPRITE_TABLE, A6);                      charge(8);   // LEA ($F800).w,A6
    tst_b(read8(HUD_RINGS_SPRITES_ON));             charge(12);  // TST.B ($F711).w
    charge(8); if (Z()) goto loc_01AD4A;                         // BEQ.S loc_01AD4A
    JSR(0x01AD44, func_00DB44, 20);                              // JSR ($00DB44).l
    JSR(0x01AD4A, func_00EB86, 20);                              // JSR ($00EB86).l
loc_01AD4A:
    tst_w(read16(A5));                              charge(8);   // TST.W (A5)
    charge(12); if (Z()) goto loc_01ADE6;                        // BEQ.W loc_01ADE6
    movea_l(A5 + 2, A4);                            charge(8);   // LEA 2(A5),A4
loc_01AD54:
    movea_w(read16(pi_w(A4)), A0);                  charge(8);   // MOVEA.W (A4)+,A0
    and_b_m(0x7F, A0 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$7F,4(A0)
    move_b(read8(A0 + OBJ_RENDER_FLAGS), D6);       charge(12);  // MOVE.B 4(A0),D6
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    move_w(read16(A0 + OBJ_Y), D1);                 charge(12);  // MOVE.W $14(A0),D1
    btst_l(6, D6);                                  charge(10);  // BTST #6,D6
    charge(10); if (!Z()) goto loc_01AE58;                       // BNE.W loc_01AE58
    btst_l(2, D6);                                  charge(10);  // BTST #2,D6
    charge(8); if (Z()) goto loc_01ADB2;                         // BEQ.S loc_01ADB2
    // Level coordinates: culled by the half width and half height around the camera.
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_b(read8(A0 + OBJ_WIDTH_PIXELS), D2);       charge(12);  // MOVE.B 7(A0),D2
    sub_w(read16(A3), D0);                          charge(8);   // SUB.W (A3),D0
    move_w(D0, D3);                                 charge(4);   // MOVE.W D0,D3
    add_w(D2, D3);                                  charge(4);   // ADD.W D2,D3
    charge(8); if (N()) goto loc_01ADE0;                         // BMI.S loc_01ADE0
    move_w(D0, D3);                                 charge(4);   // MOVE.W D0,D3
    sub_w(D2, D3);                                  charge(4);   // SUB.W D2,D3
    cmp_w(320, D3);                                 charge(8);   // CMPI.W #320,D3
    charge(10); if (cc_ge()) goto loc_01ADE0;                    // BGE.S loc_01ADE0
    add_w(0x80, D0);                                charge(8);   // ADDI.W #$80,D0
    sub_w(read16(A3 + 4), D1);                      charge(12);  // SUB.W 4(A3),D1
    move_b(read8(A0 + OBJ_HEIGHT_PIXELS), D2);      charge(12);  // MOVE.B 6(A0),D2
    add_w(D2, D1);                                  charge(4);   // ADD.W D2,D1
    and_w(read16(PLANE_A_Y_MASK), D1);              charge(12);  // AND.W ($EEAA).w,D1
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(224, D2);                                 charge(8);   // ADDI.W #224,D2
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(10); if (!C()) goto loc_01ADE0;                       // BCC.S loc_01ADE0
    add_w(0x80, D1);                                charge(8);   // ADDI.W #$80,D1
    sub_w(D3, D1);                                  charge(4);   // SUB.W D3,D1
loc_01ADB2:
    // On screen (also when the table is full); the frame's pieces go to the table.
    or_b_m(0x80, A0 + OBJ_RENDER_FLAGS);            charge(20);  // ORI.B #$80,4(A0)
    tst_w(D7);                                      charge(4);   // TST.W D7
    charge(8); if (N()) goto loc_01ADE0;                         // BMI.S loc_01ADE0
    movea_l(read32(A0 + OBJ_MAPPINGS), A1);         charge(16);  // MOVEA.L $C(A0),A1
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    btst_l(5, D6);                                  charge(10);  // BTST #5,D6
    charge(10); if (!Z()) goto loc_01ADD8;                       // BNE.S loc_01ADD8
    move_b(read8(A0 + OBJ_MAPPING_FRAME), D4);      charge(12);  // MOVE.B $22(A0),D4
    add_w(D4, D4);                                  charge(4);   // ADD.W D4,D4
    adda_w(read16(A1 + sext_w(D4)), A1);            charge(18);  // ADDA.W 0(A1,D4.W),A1
    move_w(read16(pi_w(A1)), D4);                   charge(8);   // MOVE.W (A1)+,D4
    sub_w(1, D4);                                   charge(4);   // SUBQ.W #1,D4
    charge(8); if (N()) goto loc_01ADE0;                         // BMI.S loc_01ADE0
loc_01ADD8:
    move_w(read16(A0 + OBJ_ART_TILE), D5);          charge(12);  // MOVE.W $A(A0),D5
    BSR(0x01ADE0, func_01AF6C, 18);                              // BSR.W $01AF6C
loc_01ADE0:
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
    charge(10); if (!Z()) goto loc_01AD54;                       // BNE.W loc_01AD54
loc_01ADE6:
    // After list 0 (empty or not) the act's item sprites in zone 9.
    cmpa_l(abs_w(SPRITE_PRIORITY_LISTS), A5);       charge(14);  // CMPA.L #$FFFFAC00,A5
    charge(10); if (!Z()) goto loc_01ADFC;                       // BNE.S loc_01ADFC
    cmp_b(9, read8(ZONE_ACT));                      charge(16);  // CMPI.B #9,($FE10).w
    charge(10); if (!Z()) goto loc_01ADFC;                       // BNE.S loc_01ADFC
    JSR(0x01ADFC, func_01CB68, 20);                              // JSR ($01CB68).l
loc_01ADFC:
    movea_l(A5 + 0x80, A5);                         charge(8);   // LEA $80(A5),A5
    cmpa_l(abs_w(SPRITE_PRIORITY_LISTS_END), A5);   charge(14);  // CMPA.L #$FFFFB000,A5
    charge(12); if (C()) goto loc_01AD4A;                        // BCS.W loc_01AD4A
    move_w(D7, D6);                                 charge(4);   // MOVE.W D7,D6
    charge(8); if (N()) goto loc_01AE18;                         // BMI.S loc_01AE18
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_01AE10:
    move_w_m(D0, A6);                               charge(8);   // MOVE.W D0,(A6)
    adda_w(8, A6);                                  charge(8);   // ADDQ.W #8,A6
    charge(10); if (dbra(D7)) goto loc_01AE10;                   // DBF D7,loc_01AE10
loc_01AE18:
    sub_w(0x4F, D6);                                charge(8);   // SUBI.W #$4F,D6
    neg_w(D6);                                      charge(4);   // NEG.W D6
    move_b_m(D6, SPRITES_USED);                     charge(12);  // MOVE.B D6,($F62C).w
    tst_w(read16(SPRITE_MASK_REQUEST));             charge(12);  // TST.W ($EF3A).w
    charge(8); if (Z()) goto loc_01AE56;                         // BEQ.S loc_01AE56
    cmp_b(6, read8(PLAYER_1 + OBJ_ROUTINE));        charge(16);  // CMPI.B #6,($B005).w
    charge(10); if (!C()) goto loc_01AE34;                       // BCC.S loc_01AE34
    clr_w_m(SPRITE_MASK_REQUEST);                   charge(16);  // CLR.W ($EF3A).w
loc_01AE34:
    // Mask pass: a marker entry gets x 1 and the entry after it x 0. A6 walks the
    // pattern words; a marker costs the counter two.
    movea_w(SPRITE_TABLE + 4, A6);                  charge(8);   // LEA ($F804).w,A6
    moveq(0x4E, D0);                                charge(4);   // MOVEQ #$4E,D0
    move_w(SPRITE_MASK_PATTERN, D1);                charge(8);   // MOVE.W #$7C0,D1
loc_01AE3E:
    cmp_w(read16(A6), D1);                          charge(8);   // CMP.W (A6),D1
    adda_w(8, A6);                                  charge(8);   // ADDQ.W #8,A6
    charge(10); if (!cc_eq() && dbra(D0)) goto loc_01AE3E;       // DBEQ D0,loc_01AE3E
    charge(10); if (!Z()) goto loc_01AE56;                       // BNE.S loc_01AE56
    move_w_m(1, A6 - 6);                            charge(16);  // MOVE.W #1,-6(A6)
    clr_w_m(A6 + 2);                                charge(16);  // CLR.W 2(A6)
    sub_w(2, D0);                                   charge(4);   // SUBQ.W #2,D0
    charge(10); if (!N()) goto loc_01AE3E;                       // BPL.S loc_01AE3E
loc_01AE56:
    RTS();                                                       // RTS
loc_01AE58:
    // Multi-sprite object in hardware coordinates: the box around the origin is tested
    // against the picture; D0 and D1 stay as they are.
    btst_l(2, D6);                                  charge(10);  // BTST #2,D6
    charge(10); if (!Z()) goto loc_01AEA2;                       // BNE.S loc_01AEA2
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_b(read8(A0 + OBJ_WIDTH_PIXELS), D2);       charge(12);  // MOVE.B 7(A0),D2
    sub_w(0x80, D0);                                charge(8);   // SUBI.W #$80,D0
    move_w(D0, D3);                                 charge(4);   // MOVE.W D0,D3
    add_w(D2, D3);                                  charge(4);   // ADD.W D2,D3
    charge(12); if (N()) goto loc_01ADE0;                        // BMI.W loc_01ADE0
    move_w(D0, D3);                                 charge(4);   // MOVE.W D0,D3
    sub_w(D2, D3);                                  charge(4);   // SUB.W D2,D3
    cmp_w(320, D3);                                 charge(8);   // CMPI.W #320,D3
    charge(10); if (cc_ge()) goto loc_01ADE0;                    // BGE.W loc_01ADE0
    add_w(0x80, D0);                                charge(8);   // ADDI.W #$80,D0
    move_b(read8(A0 + OBJ_HEIGHT_PIXELS), D2);      charge(12);  // MOVE.B 6(A0),D2
    sub_w(0x80, D1);                                charge(8);   // SUBI.W #$80,D1
loc_01AE88:
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    add_w(D2, D3);                                  charge(4);   // ADD.W D2,D3
    charge(12); if (N()) goto loc_01ADE0;                        // BMI.W loc_01ADE0
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    sub_w(D2, D3);                                  charge(4);   // SUB.W D2,D3
    cmp_w(224, D3);                                 charge(8);   // CMPI.W #224,D3
    charge(10); if (cc_ge()) goto loc_01ADE0;                    // BGE.W loc_01ADE0
    add_w(0x80, D1);                                charge(8);   // ADDI.W #$80,D1
    charge(10); goto loc_01AEE4;                                 // BRA.S loc_01AEE4
loc_01AEA2:
    // Multi-sprite object in level coordinates: the test and conversion of a single one.
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_b(read8(A0 + OBJ_WIDTH_PIXELS), D2);       charge(12);  // MOVE.B 7(A0),D2
    sub_w(read16(A3), D0);                          charge(8);   // SUB.W (A3),D0
    move_w(D0, D3);                                 charge(4);   // MOVE.W D0,D3
    add_w(D2, D3);                                  charge(4);   // ADD.W D2,D3
    charge(12); if (N()) goto loc_01ADE0;                        // BMI.W loc_01ADE0
    move_w(D0, D3);                                 charge(4);   // MOVE.W D0,D3
    sub_w(D2, D3);                                  charge(4);   // SUB.W D2,D3
    cmp_w(320, D3);                                 charge(8);   // CMPI.W #320,D3
    charge(10); if (cc_ge()) goto loc_01ADE0;                    // BGE.W loc_01ADE0
    add_w(0x80, D0);                                charge(8);   // ADDI.W #$80,D0
    sub_w(read16(A3 + 4), D1);                      charge(12);  // SUB.W 4(A3),D1
    move_b(read8(A0 + OBJ_HEIGHT_PIXELS), D2);      charge(12);  // MOVE.B 6(A0),D2
    add_w(D2, D1);                                  charge(4);   // ADD.W D2,D1
    and_w(read16(PLANE_A_Y_MASK), D1);              charge(12);  // AND.W ($EEAA).w,D1
    move_w(D2, D3);                                 charge(4);   // MOVE.W D2,D3
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(224, D2);                                 charge(8);   // ADDI.W #224,D2
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(10); if (!C()) goto loc_01ADE0;                       // BCC.W loc_01ADE0
    add_w(0x80, D1);                                charge(8);   // ADDI.W #$80,D1
    sub_w(D3, D1);                                  charge(4);   // SUB.W D3,D1
loc_01AEE4:
    // Main frame (none when mapping_frame is 0) through the clipped writer, D6 kept in D3.
    or_b_m(0x80, A0 + OBJ_RENDER_FLAGS);            charge(20);  // ORI.B #$80,4(A0)
    tst_w(D7);                                      charge(4);   // TST.W D7
    charge(12); if (N()) goto loc_01ADE0;                        // BMI.W loc_01ADE0
    move_w(read16(A0 + OBJ_ART_TILE), D5);          charge(12);  // MOVE.W $A(A0),D5
    movea_l(read32(A0 + OBJ_MAPPINGS), A2);         charge(16);  // MOVEA.L $C(A0),A2
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    move_b(read8(A0 + OBJ_MAPPING_FRAME), D4);      charge(12);  // MOVE.B $22(A0),D4
    charge(8); if (Z()) goto loc_01AF1C;                         // BEQ.S loc_01AF1C
    move_w(D6, D3);                                 charge(4);   // MOVE.W D6,D3
    add_w(D4, D4);                                  charge(4);   // ADD.W D4,D4
    movea_l(A2, A1);                                charge(4);   // MOVEA.L A2,A1
    adda_w(read16(A1 + sext_w(D4)), A1);            charge(18);  // ADDA.W 0(A1,D4.W),A1
    move_w(read16(pi_w(A1)), D4);                   charge(8);   // MOVE.W (A1)+,D4
    sub_w(1, D4);                                   charge(4);   // SUBQ.W #1,D4
    charge(8); if (N()) goto loc_01AF14;                         // BMI.S loc_01AF14
    BSR(0x01AF14, func_01B070, 18);                              // BSR.W $01B070
loc_01AF14:
    move_w(D3, D6);                                 charge(4);   // MOVE.W D3,D6
    tst_w(D7);                                      charge(4);   // TST.W D7
    charge(12); if (N()) goto loc_01ADE0;                        // BMI.W loc_01ADE0
loc_01AF1C:
    // Extra frames: A0 walks the sub_sprites entries (x, y, a byte, the frame).
    move_w(read16(A0 + OBJ_SUB_SPRITE_COUNT), D3);  charge(12);  // MOVE.W $16(A0),D3
    sub_w(1, D3);                                   charge(4);   // SUBQ.W #1,D3
    charge(12); if (C()) goto loc_01ADE0;                        // BCS.W loc_01ADE0
    movea_l(A0 + 0x18, A0);                         charge(8);   // LEA $18(A0),A0
loc_01AF2A:
    move_w(read16(pi_w(A0)), D0);                   charge(8);   // MOVE.W (A0)+,D0
    move_w(read16(pi_w(A0)), D1);                   charge(8);   // MOVE.W (A0)+,D1
    btst_l(2, D6);                                  charge(10);  // BTST #2,D6
    charge(8); if (Z()) goto loc_01AF46;                         // BEQ.S loc_01AF46
    sub_w(read16(A3), D0);                          charge(8);   // SUB.W (A3),D0
    add_w(0x80, D0);                                charge(8);   // ADDI.W #$80,D0
    sub_w(read16(A3 + 4), D1);                      charge(12);  // SUB.W 4(A3),D1
    add_w(0x80, D1);                                charge(8);   // ADDI.W #$80,D1
    and_w(read16(PLANE_A_Y_MASK), D1);              charge(12);  // AND.W ($EEAA).w,D1
loc_01AF46:
    adda_w(1, A0);                                  charge(8);   // ADDQ.W #1,A0
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    move_b(read8(pi_b(A0)), D4);                    charge(8);   // MOVE.B (A0)+,D4
    add_w(D4, D4);                                  charge(4);   // ADD.W D4,D4
    movea_l(A2, A1);                                charge(4);   // MOVEA.L A2,A1
    adda_w(read16(A1 + sext_w(D4)), A1);            charge(18);  // ADDA.W 0(A1,D4.W),A1
    move_w(read16(pi_w(A1)), D4);                   charge(8);   // MOVE.W (A1)+,D4
    sub_w(1, D4);                                   charge(4);   // SUBQ.W #1,D4
    charge(8); if (N()) goto loc_01AF62;                         // BMI.S loc_01AF62
    move_w_m(D6, pd_w(A7));                         charge(8);   // MOVE.W D6,-(A7)
    BSR(0x01AF60, func_01B070, 18);                              // BSR.W $01B070
    move_w(read16(pi_w(A7)), D6);                   charge(8);   // MOVE.W (A7)+,D6
loc_01AF62:
    tst_w(D7);                                      charge(4);   // TST.W D7
    charge(10); if (!cc_mi() && dbra(D3)) goto loc_01AF2A;       // DBMI D3,loc_01AF2A
    charge(10); goto loc_01ADE0;                                 // BRA.W loc_01ADE0
}
uint32_t func_01AD20(uint32_t) { return sprite_builder(0x01AD20); }
uint32_t func_01AD4A(uint32_t) { return sprite_builder(0x01AD4A); }
uint32_t func_01AD54(uint32_t) { return sprite_builder(0x01AD54); }
uint32_t func_01ADB2(uint32_t) { return sprite_builder(0x01ADB2); }
uint32_t func_01ADD8(uint32_t) { return sprite_builder(0x01ADD8); }
uint32_t func_01ADE0(uint32_t) { return sprite_builder(0x01ADE0); }
uint32_t func_01ADE6(uint32_t) { return sprite_builder(0x01ADE6); }
uint32_t func_01ADFC(uint32_t) { return sprite_builder(0x01ADFC); }
uint32_t func_01AE10(uint32_t) { return sprite_builder(0x01AE10); }
uint32_t func_01AE18(uint32_t) { return sprite_builder(0x01AE18); }
uint32_t func_01AE34(uint32_t) { return sprite_builder(0x01AE34); }
uint32_t func_01AE3E(uint32_t) { return sprite_builder(0x01AE3E); }
uint32_t func_01AE56(uint32_t) { return sprite_builder(0x01AE56); }
uint32_t func_01AE58(uint32_t) { return sprite_builder(0x01AE58); }
uint32_t func_01AE88(uint32_t) { return sprite_builder(0x01AE88); }
uint32_t func_01AEA2(uint32_t) { return sprite_builder(0x01AEA2); }
uint32_t func_01AEE4(uint32_t) { return sprite_builder(0x01AEE4); }
uint32_t func_01AF14(uint32_t) { return sprite_builder(0x01AF14); }
uint32_t func_01AF1C(uint32_t) { return sprite_builder(0x01AF1C); }
uint32_t func_01AF2A(uint32_t) { return sprite_builder(0x01AF2A); }
uint32_t func_01AF46(uint32_t) { return sprite_builder(0x01AF46); }
uint32_t func_01AF62(uint32_t) { return sprite_builder(0x01AF62); }
