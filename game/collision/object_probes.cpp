// Object floor, ceiling and wall probes: single probes through which level objects (and
// the players for a few special checks) measure the terrain from the object's own
// position. Each turns the object's position and radius into one probe point, loads the
// sensor registers (A4 = sensor_angle_a, A3 and D6 by the direction, D5 the solidity bit),
// calls a sensor of the core and returns D1 = distance and D3.b = angle, where an angle
// with bit 0 set becomes the direction's cardinal angle (the table per routine says which).
// Most clear sensor_angle_a first, so a probe that meets no collision shape answers 0x00;
// the ceiling probe 0x00FC12 does not, and answers the angle an earlier probe left there.
// The own-layer probes select the collision table from the object's layer bytes; the others
// use the table in force. The raw probes jump to the sensor, so D3 is not an angle after
// them.
#include "game/level/ram.h"
#include "runtime/translated.h"

// Below the centre on the wall layer: the point 4 pixels above the origin, probed down on
// side_solid_bit (the players' check while the background plane is solid; D1 negative
// means that point is inside terrain). A4-A6 are kept for the caller, and D5's low byte
// stays side_solid_bit for the wall checks that follow.
static uint32_t probe_centre_wall_layer(uint32_t entry) {
    switch (entry) {
    case 0x00F864: goto loc_00F864;
    case 0x00F892: goto loc_00F892;
    }
loc_00F846:
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    sub_w(4, D2);                                   charge(4);   // SUBQ.W #4,D2
    move_l_m(read32(COLLISION_TABLE_1), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B4).w,($F796).w
    cmp_b(0x0D, read8(A0 + OBJ_SIDE_SOLID_BIT));    charge(16);  // CMPI.B #$D,$47(A0)
    charge(8); if (Z()) goto loc_00F864;                         // BEQ.S loc_00F864
    move_l_m(read32(COLLISION_TABLE_2), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B8).w,($F796).w
loc_00F864:
    move_b(read8(A0 + OBJ_SIDE_SOLID_BIT), D5);     charge(12);  // MOVE.B $47(A0),D5
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    move_b_m(0, A4);                                charge(12);  // MOVE.B #0,(A4)
    movea_w(0x0010, A3);                            charge(8);   // MOVEA.W #$10,A3
    move_w(0, D6);                                  charge(8);   // MOVE.W #0,D6
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x00F880, func_00F22A, 18);                              // BSR.W $00F22A
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
    move_b(read8(SENSOR_ANGLE_A), D3);              charge(12);  // MOVE.B ($F768).w,D3
    btst_l(0, D3);                                  charge(10);  // BTST #0,D3
    charge(8); if (Z()) goto loc_00F892;                         // BEQ.S loc_00F892
    move_b(0x00, D3);                               charge(8);   // MOVE.B #0,D3
loc_00F892:
    RTS();                                                       // RTS
}
uint32_t func_00F846(uint32_t) { return probe_centre_wall_layer(0x00F846); }
uint32_t func_00F864(uint32_t) { return probe_centre_wall_layer(0x00F864); }
uint32_t func_00F892(uint32_t) { return probe_centre_wall_layer(0x00F892); }

// Floor below the object on its own layer (top_solid_bit), at its own x (0x00F894), the
// caller's D3 (0x00F898) or the caller's D3 and D2 (0x00F8A6); 0x00F8BE also takes the
// caller's A4 for the angle byte, though the angle is read from sensor_angle_a. A4-A6
// are kept. The players' floor probe while gravity is normal.
static uint32_t probe_floor_own_layer(uint32_t entry) {
    switch (entry) {
    case 0x00F898: goto loc_00F898;
    case 0x00F8A6: goto loc_00F8A6;
    case 0x00F8BA: goto loc_00F8BA;
    case 0x00F8BE: goto loc_00F8BE;
    case 0x00F8E8: goto loc_00F8E8;
    }
loc_00F894:
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
loc_00F898:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
loc_00F8A6:
    move_l_m(read32(COLLISION_TABLE_1), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B4).w,($F796).w
    cmp_b(0x0C, read8(A0 + OBJ_TOP_SOLID_BIT));     charge(16);  // CMPI.B #$C,$46(A0)
    charge(8); if (Z()) goto loc_00F8BA;                         // BEQ.S loc_00F8BA
    move_l_m(read32(COLLISION_TABLE_2), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B8).w,($F796).w
loc_00F8BA:
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
loc_00F8BE:
    move_b_m(0, A4);                                charge(12);  // MOVE.B #0,(A4)
    movea_w(0x0010, A3);                            charge(8);   // MOVEA.W #$10,A3
    move_w(0, D6);                                  charge(8);   // MOVE.W #0,D6
    move_b(read8(A0 + OBJ_TOP_SOLID_BIT), D5);      charge(12);  // MOVE.B $46(A0),D5
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x00F8D6, func_00F22A, 18);                              // BSR.W $00F22A
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
    move_b(read8(SENSOR_ANGLE_A), D3);              charge(12);  // MOVE.B ($F768).w,D3
    btst_l(0, D3);                                  charge(10);  // BTST #0,D3
    charge(8); if (Z()) goto loc_00F8E8;                         // BEQ.S loc_00F8E8
    move_b(0x00, D3);                               charge(8);   // MOVE.B #0,D3
loc_00F8E8:
    RTS();                                                       // RTS
}
uint32_t func_00F894(uint32_t) { return probe_floor_own_layer(0x00F894); }
uint32_t func_00F898(uint32_t) { return probe_floor_own_layer(0x00F898); }
uint32_t func_00F8A6(uint32_t) { return probe_floor_own_layer(0x00F8A6); }
uint32_t func_00F8BA(uint32_t) { return probe_floor_own_layer(0x00F8BA); }
uint32_t func_00F8BE(uint32_t) { return probe_floor_own_layer(0x00F8BE); }
uint32_t func_00F8E8(uint32_t) { return probe_floor_own_layer(0x00F8E8); }

// Floor below the object in A1 on A1's own layer: the squeeze test of a player (A1)
// riding the object in A0 (a distance of 0 or less knocks the player off).
static uint32_t probe_floor_other(uint32_t entry) {
    switch (entry) {
    case 0x00F910: goto loc_00F910;
    case 0x00F936: goto loc_00F936;
    }
loc_00F8EA:
    move_w(read16(A1 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A1),D3
    move_w(read16(A1 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A1),D2
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A1 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A1),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    move_l_m(read32(COLLISION_TABLE_1), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B4).w,($F796).w
    cmp_b(0x0C, read8(A1 + OBJ_TOP_SOLID_BIT));     charge(16);  // CMPI.B #$C,$46(A1)
    charge(8); if (Z()) goto loc_00F910;                         // BEQ.S loc_00F910
    move_l_m(read32(COLLISION_TABLE_2), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B8).w,($F796).w
loc_00F910:
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    move_b_m(0, A4);                                charge(12);  // MOVE.B #0,(A4)
    movea_w(0x0010, A3);                            charge(8);   // MOVEA.W #$10,A3
    move_w(0, D6);                                  charge(8);   // MOVE.W #0,D6
    move_b(read8(A1 + OBJ_TOP_SOLID_BIT), D5);      charge(12);  // MOVE.B $46(A1),D5
    BSR(0x00F928, func_00F22A, 18);                              // BSR.W $00F22A
    move_b(read8(SENSOR_ANGLE_A), D3);              charge(12);  // MOVE.B ($F768).w,D3
    btst_l(0, D3);                                  charge(10);  // BTST #0,D3
    charge(8); if (Z()) goto loc_00F936;                         // BEQ.S loc_00F936
    move_b(0x00, D3);                               charge(8);   // MOVE.B #0,D3
loc_00F936:
    RTS();                                                       // RTS
}
uint32_t func_00F8EA(uint32_t) { return probe_floor_other(0x00F8EA); }
uint32_t func_00F910(uint32_t) { return probe_floor_other(0x00F910); }
uint32_t func_00F936(uint32_t) { return probe_floor_other(0x00F936); }

// Floor below the object at its own x (0x00F938) or at the caller's D3 (0x00F93C), on the
// first layer's floor bit (12) and the table in force. The common floor check of level
// objects and enemies.
static uint32_t probe_floor(uint32_t entry) {
    switch (entry) {
    case 0x00F93C: goto loc_00F93C;
    case 0x00F96C: goto loc_00F96C;
    }
loc_00F938:
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
loc_00F93C:
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    move_b_m(0, A4);                                charge(12);  // MOVE.B #0,(A4)
    movea_w(0x0010, A3);                            charge(8);   // MOVEA.W #$10,A3
    move_w(0, D6);                                  charge(8);   // MOVE.W #0,D6
    moveq(0x0C, D5);                                charge(4);   // MOVEQ #$C,D5
    BSR(0x00F95E, func_00F22A, 18);                              // BSR.W $00F22A
    move_b(read8(SENSOR_ANGLE_A), D3);              charge(12);  // MOVE.B ($F768).w,D3
    btst_l(0, D3);                                  charge(10);  // BTST #0,D3
    charge(8); if (Z()) goto loc_00F96C;                         // BEQ.S loc_00F96C
    move_b(0x00, D3);                               charge(8);   // MOVE.B #0,D3
loc_00F96C:
    RTS();                                                       // RTS
}
uint32_t func_00F938(uint32_t) { return probe_floor(0x00F938); }
uint32_t func_00F93C(uint32_t) { return probe_floor(0x00F93C); }
uint32_t func_00F96C(uint32_t) { return probe_floor(0x00F96C); }

// Floor below the object in A1, raw: the sensor's own return reaches the caller (D1 the
// distance, the angle only in sensor_angle_a).
uint32_t func_00F96E(uint32_t) {
    move_w(read16(A1 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A1),D3
    move_b(read8(A1 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A1),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    move_w(read16(A1 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A1),D2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    move_b_m(0, A4);                                charge(12);  // MOVE.B #0,(A4)
    movea_w(0x0010, A3);                            charge(8);   // MOVEA.W #$10,A3
    move_w(0, D6);                                  charge(8);   // MOVE.W #0,D6
    moveq(0x0C, D5);                                charge(4);   // MOVEQ #$C,D5
    charge(10); JMP(0x00F22A);                                   // BRA.W $00F22A
}

// Floor below the object with the one-block sensor, raw: 16 when the block under the
// feet holds no floor.
uint32_t func_00F994(uint32_t) {
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    move_b_m(0, A4);                                charge(12);  // MOVE.B #0,(A4)
    movea_w(0x0010, A3);                            charge(8);   // MOVEA.W #$10,A3
    move_w(0, D6);                                  charge(8);   // MOVE.W #0,D6
    moveq(0x0C, D5);                                charge(4);   // MOVEQ #$C,D5
    charge(10); JMP(0x00F3A4);                                   // BRA.W $00F3A4
}

// Wall to the right at x plus the caller's offset D3.w, on the first layer's wall bit (13).
static uint32_t probe_wall_right(uint32_t entry) {
    switch (entry) {
    case 0x00FAF0: goto loc_00FAF0;
    }
loc_00FAC4:
    add_w(read16(A0 + OBJ_X), D3);                  charge(12);  // ADD.W $10(A0),D3
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    move_b_m(0, A4);                                charge(12);  // MOVE.B #0,(A4)
    movea_w(0x0010, A3);                            charge(8);   // MOVEA.W #$10,A3
    move_w(0, D6);                                  charge(8);   // MOVE.W #0,D6
    moveq(0x0D, D5);                                charge(4);   // MOVEQ #$D,D5
    BSR(0x00FAE2, func_00F47E, 18);                              // BSR.W $00F47E
    move_b(read8(SENSOR_ANGLE_A), D3);              charge(12);  // MOVE.B ($F768).w,D3
    btst_l(0, D3);                                  charge(10);  // BTST #0,D3
    charge(8); if (Z()) goto loc_00FAF0;                         // BEQ.S loc_00FAF0
    move_b(0xC0, D3);                               charge(8);   // MOVE.B #$C0,D3
loc_00FAF0:
    RTS();                                                       // RTS
}
uint32_t func_00FAC4(uint32_t) { return probe_wall_right(0x00FAC4); }
uint32_t func_00FAF0(uint32_t) { return probe_wall_right(0x00FAF0); }

// Ceiling above the object, on wall bit 13 and the table in force. The angle byte is not
// cleared first.
static uint32_t probe_ceiling(uint32_t entry) {
    switch (entry) {
    case 0x00FC48: goto loc_00FC48;
    }
loc_00FC12:
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    eor_w(0x000F, D2);                              charge(8);   // EORI.W #$F,D2
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    movea_w(0xFFF0, A3);                            charge(8);   // MOVEA.W #-16,A3
    move_w(0x0800, D6);                             charge(8);   // MOVE.W #$800,D6
    moveq(0x0D, D5);                                charge(4);   // MOVEQ #$D,D5
    BSR(0x00FC3A, func_00F22A, 18);                              // BSR.W $00F22A
    move_b(read8(SENSOR_ANGLE_A), D3);              charge(12);  // MOVE.B ($F768).w,D3
    btst_l(0, D3);                                  charge(10);  // BTST #0,D3
    charge(8); if (Z()) goto loc_00FC48;                         // BEQ.S loc_00FC48
    move_b(0x80, D3);                               charge(8);   // MOVE.B #$80,D3
loc_00FC48:
    RTS();                                                       // RTS
}
uint32_t func_00FC12(uint32_t) { return probe_ceiling(0x00FC12); }
uint32_t func_00FC48(uint32_t) { return probe_ceiling(0x00FC48); }

// Ceiling above the object on its own layer (top_solid_bit) at the caller's D3
// (0x00FC4A) or the caller's D3 and D2 (0x00FC5C): the players' floor probe while gravity
// is reversed, so a flagged angle becomes 0x00 like a floor's. A4-A6 are kept.
static uint32_t probe_ceiling_own_layer(uint32_t entry) {
    switch (entry) {
    case 0x00FC5C: goto loc_00FC5C;
    case 0x00FC70: goto loc_00FC70;
    case 0x00FC9E: goto loc_00FC9E;
    }
loc_00FC4A:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    eor_w(0x000F, D2);                              charge(8);   // EORI.W #$F,D2
loc_00FC5C:
    move_l_m(read32(COLLISION_TABLE_1), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B4).w,($F796).w
    cmp_b(0x0C, read8(A0 + OBJ_TOP_SOLID_BIT));     charge(16);  // CMPI.B #$C,$46(A0)
    charge(8); if (Z()) goto loc_00FC70;                         // BEQ.S loc_00FC70
    move_l_m(read32(COLLISION_TABLE_2), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B8).w,($F796).w
loc_00FC70:
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    move_b_m(0, A4);                                charge(12);  // MOVE.B #0,(A4)
    movea_w(0xFFF0, A3);                            charge(8);   // MOVEA.W #-16,A3
    move_w(0x0800, D6);                             charge(8);   // MOVE.W #$800,D6
    move_b(read8(A0 + OBJ_TOP_SOLID_BIT), D5);      charge(12);  // MOVE.B $46(A0),D5
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x00FC8C, func_00F22A, 18);                              // BSR.W $00F22A
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
    move_b(read8(SENSOR_ANGLE_A), D3);              charge(12);  // MOVE.B ($F768).w,D3
    btst_l(0, D3);                                  charge(10);  // BTST #0,D3
    charge(8); if (Z()) goto loc_00FC9E;                         // BEQ.S loc_00FC9E
    move_b(0x00, D3);                               charge(8);   // MOVE.B #0,D3
loc_00FC9E:
    RTS();                                                       // RTS
}
uint32_t func_00FC4A(uint32_t) { return probe_ceiling_own_layer(0x00FC4A); }
uint32_t func_00FC5C(uint32_t) { return probe_ceiling_own_layer(0x00FC5C); }
uint32_t func_00FC70(uint32_t) { return probe_ceiling_own_layer(0x00FC70); }
uint32_t func_00FC9E(uint32_t) { return probe_ceiling_own_layer(0x00FC9E); }

// Ceiling above the object with the one-block sensor, raw (floor bit 12).
uint32_t func_00FCA0(uint32_t) {
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    eor_w(0x000F, D2);                              charge(8);   // EORI.W #$F,D2
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    move_b_m(0, A4);                                charge(12);  // MOVE.B #0,(A4)
    movea_w(0xFFF0, A3);                            charge(8);   // MOVEA.W #-16,A3
    move_w(0x0800, D6);                             charge(8);   // MOVE.W #$800,D6
    moveq(0x0C, D5);                                charge(4);   // MOVEQ #$C,D5
    charge(10); JMP(0x00F3A4);                                   // BRA.W $00F3A4
}

// Wall to the left on the object's own layer: at x - y_radius (mirrored within its
// block), the table by top_solid_bit and the wall bit side_solid_bit.
static uint32_t probe_wall_left_own_layer(uint32_t entry) {
    switch (entry) {
    case 0x00FE00: goto loc_00FE00;
    case 0x00FE3A: goto loc_00FE3A;
    }
loc_00FDEC:
    move_l_m(read32(COLLISION_TABLE_1), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B4).w,($F796).w
    cmp_b(0x0C, read8(A0 + OBJ_TOP_SOLID_BIT));     charge(16);  // CMPI.B #$C,$46(A0)
    charge(8); if (Z()) goto loc_00FE00;                         // BEQ.S loc_00FE00
    move_l_m(read32(COLLISION_TABLE_2), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B8).w,($F796).w
loc_00FE00:
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D3);                                  charge(4);   // SUB.W D0,D3
    eor_w(0x000F, D3);                              charge(8);   // EORI.W #$F,D3
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    move_b_m(0, A4);                                charge(12);  // MOVE.B #0,(A4)
    movea_w(0xFFF0, A3);                            charge(8);   // MOVEA.W #-16,A3
    move_w(0x0400, D6);                             charge(8);   // MOVE.W #$400,D6
    move_b(read8(A0 + OBJ_SIDE_SOLID_BIT), D5);     charge(12);  // MOVE.B $47(A0),D5
    BSR(0x00FE2C, func_00F47E, 18);                              // BSR.W $00F47E
    move_b(read8(SENSOR_ANGLE_A), D3);              charge(12);  // MOVE.B ($F768).w,D3
    btst_l(0, D3);                                  charge(10);  // BTST #0,D3
    charge(8); if (Z()) goto loc_00FE3A;                         // BEQ.S loc_00FE3A
    move_b(0x40, D3);                               charge(8);   // MOVE.B #$40,D3
loc_00FE3A:
    RTS();                                                       // RTS
}
uint32_t func_00FDEC(uint32_t) { return probe_wall_left_own_layer(0x00FDEC); }
uint32_t func_00FE00(uint32_t) { return probe_wall_left_own_layer(0x00FE00); }
uint32_t func_00FE3A(uint32_t) { return probe_wall_left_own_layer(0x00FE3A); }

// Wall to the left at x plus the caller's offset D3.w (0x00FE3C, the sum mirrored within
// its block, so callers pass a negative offset), or at the caller's D3 as it is
// (0x00FE44); wall bit 13 and the table in force.
static uint32_t probe_wall_left(uint32_t entry) {
    switch (entry) {
    case 0x00FE44: goto loc_00FE44;
    case 0x00FE6C: goto loc_00FE6C;
    }
loc_00FE3C:
    add_w(read16(A0 + OBJ_X), D3);                  charge(12);  // ADD.W $10(A0),D3
    eor_w(0x000F, D3);                              charge(8);   // EORI.W #$F,D3
loc_00FE44:
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    move_b_m(0, A4);                                charge(12);  // MOVE.B #0,(A4)
    movea_w(0xFFF0, A3);                            charge(8);   // MOVEA.W #-16,A3
    move_w(0x0400, D6);                             charge(8);   // MOVE.W #$400,D6
    moveq(0x0D, D5);                                charge(4);   // MOVEQ #$D,D5
    BSR(0x00FE5E, func_00F47E, 18);                              // BSR.W $00F47E
    move_b(read8(SENSOR_ANGLE_A), D3);              charge(12);  // MOVE.B ($F768).w,D3
    btst_l(0, D3);                                  charge(10);  // BTST #0,D3
    charge(8); if (Z()) goto loc_00FE6C;                         // BEQ.S loc_00FE6C
    move_b(0x40, D3);                               charge(8);   // MOVE.B #$40,D3
loc_00FE6C:
    RTS();                                                       // RTS
}
uint32_t func_00FE3C(uint32_t) { return probe_wall_left(0x00FE3C); }
uint32_t func_00FE44(uint32_t) { return probe_wall_left(0x00FE44); }
uint32_t func_00FE6C(uint32_t) { return probe_wall_left(0x00FE6C); }
