// Terrain probe wrappers: an object (A0) and a direction become calls of the terrain
// sensor core. They pick the collision table and solidity bit from the object's layer
// bytes, the probe point from its position, velocity or radii, and the search direction
// from an angle, and reduce the answer to D1 = distance and D3.b = surface angle (an angle
// with bit 0 set becomes the cardinal angle of the probe direction, passed in D2.b: 0x00
// down, 0x40 left, 0x80 up, 0xC0 right).
#include "game/level/ram.h"
#include "runtime/translated.h"

// Wall check ahead along the motion (D0.b = the direction angle): probe from the position
// the object will have after this frame's move (yvel mirrored under reversed gravity),
// 10 pixels out in the rounded quadrant of D0; a wall probe of a direction within 8 units
// of a multiple of 0x40 looks 8 pixels lower. Both angle bytes start as D0, so a probe
// that meets no collision shape answers the motion angle. In split screen the call is
// the x_radius variant below.
static uint32_t probe_ahead(uint32_t entry) {
    switch (entry) {
    case 0x00F638: goto loc_00F638;
    case 0x00F65A: goto loc_00F65A;
    case 0x00F67A: goto loc_00F67A;
    case 0x00F680: goto loc_00F680;
    case 0x00F686: goto loc_00F686;
    case 0x00F68A: goto loc_00F68A;
    case 0x00F6A8: goto loc_00F6A8;
    }
loc_00F61C:
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) JMP(0x00F6B4);                         // BNE.W $00F6B4
    move_l_m(read32(COLLISION_TABLE_1), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B4).w,($F796).w
    cmp_b(0x0C, read8(A0 + OBJ_TOP_SOLID_BIT));     charge(16);  // CMPI.B #$C,$46(A0)
    charge(8); if (Z()) goto loc_00F638;                         // BEQ.S loc_00F638
    move_l_m(read32(COLLISION_TABLE_2), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B8).w,($F796).w
loc_00F638:
    move_b(read8(A0 + OBJ_SIDE_SOLID_BIT), D5);     charge(12);  // MOVE.B $47(A0),D5
    move_l(read32(A0 + OBJ_X), D3);                 charge(16);  // MOVE.L $10(A0),D3
    move_w(read16(A0 + OBJ_XVEL), D1);              charge(12);  // MOVE.W $18(A0),D1
    ext_l(D1);                                      charge(4);   // EXT.L D1
    asl_l(8, D1);                                   charge(24);  // ASL.L #8,D1
    add_l(D1, D3);                                  charge(8);   // ADD.L D1,D3
    move_l(read32(A0 + OBJ_Y), D2);                 charge(16);  // MOVE.L $14(A0),D2
    move_w(read16(A0 + OBJ_YVEL), D1);              charge(12);  // MOVE.W $1A(A0),D1
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_00F65A;                         // BEQ.S loc_00F65A
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_00F65A:
    ext_l(D1);                                      charge(4);   // EXT.L D1
    asl_l(8, D1);                                   charge(24);  // ASL.L #8,D1
    add_l(D1, D2);                                  charge(8);   // ADD.L D1,D2
    swap_words(D2);                                 charge(4);   // SWAP D2
    swap_words(D3);                                 charge(4);   // SWAP D3
    move_b_m(D0, SENSOR_ANGLE_A);                   charge(12);  // MOVE.B D0,($F768).w
    move_b_m(D0, SENSOR_ANGLE_B);                   charge(12);  // MOVE.B D0,($F76A).w
    move_b(D0, D1);                                 charge(4);   // MOVE.B D0,D1
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    charge(10); if (!N()) goto loc_00F680;                       // BPL.S loc_00F680
    move_b(D1, D0);                                 charge(4);   // MOVE.B D1,D0
    charge(10); if (!N()) goto loc_00F67A;                       // BPL.S loc_00F67A
    sub_b(1, D0);                                   charge(4);   // SUBQ.B #1,D0
loc_00F67A:
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    charge(10); goto loc_00F68A;                                 // BRA.S loc_00F68A
loc_00F680:
    move_b(D1, D0);                                 charge(4);   // MOVE.B D1,D0
    charge(10); if (!N()) goto loc_00F686;                       // BPL.S loc_00F686
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
loc_00F686:
    add_b(0x1F, D0);                                charge(8);   // ADDI.B #$1F,D0
    // The probe of the quadrant, 10 pixels out.
loc_00F68A:
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    charge(12); if (Z()) JMP(0x00F802);                          // BEQ.W $00F802
    cmp_b(0x80, D0);                                charge(8);   // CMPI.B #$80,D0
    charge(12); if (Z()) JMP(0x00FBCE);                          // BEQ.W $00FBCE
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto loc_00F6A8;                       // BNE.S loc_00F6A8
    and_b(0x38, D1);                                charge(8);   // ANDI.B #$38,D1
    charge(10); if (!Z()) goto loc_00F6A8;                       // BNE.S loc_00F6A8
    add_w(8, D2);                                   charge(4);   // ADDQ.W #8,D2
loc_00F6A8:
    cmp_b(0x40, D0);                                charge(8);   // CMPI.B #$40,D0
    charge(12); if (Z()) JMP(0x00FDA8);                          // BEQ.W $00FDA8
    charge(10); JMP(0x00FA88);                                   // BRA.W $00FA88
}
uint32_t func_00F61C(uint32_t) { return probe_ahead(0x00F61C); }
uint32_t func_00F638(uint32_t) { return probe_ahead(0x00F638); }
uint32_t func_00F65A(uint32_t) { return probe_ahead(0x00F65A); }
uint32_t func_00F67A(uint32_t) { return probe_ahead(0x00F67A); }
uint32_t func_00F680(uint32_t) { return probe_ahead(0x00F680); }
uint32_t func_00F686(uint32_t) { return probe_ahead(0x00F686); }
uint32_t func_00F68A(uint32_t) { return probe_ahead(0x00F68A); }
uint32_t func_00F6A8(uint32_t) { return probe_ahead(0x00F6A8); }

// The split-screen wall check ahead: the next position without the reversed-gravity step,
// probed at x_radius (instead of 10 pixels) in the rounded quadrant of D0. Also called
// directly by an object.
static uint32_t probe_ahead_radius(uint32_t entry) {
    switch (entry) {
    case 0x00F6C8: goto loc_00F6C8;
    case 0x00F702: goto loc_00F702;
    case 0x00F708: goto loc_00F708;
    case 0x00F70E: goto loc_00F70E;
    case 0x00F712: goto loc_00F712;
    }
loc_00F6B4:
    move_l_m(read32(COLLISION_TABLE_1), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B4).w,($F796).w
    cmp_b(0x0C, read8(A0 + OBJ_TOP_SOLID_BIT));     charge(16);  // CMPI.B #$C,$46(A0)
    charge(8); if (Z()) goto loc_00F6C8;                         // BEQ.S loc_00F6C8
    move_l_m(read32(COLLISION_TABLE_2), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B8).w,($F796).w
loc_00F6C8:
    move_b(read8(A0 + OBJ_SIDE_SOLID_BIT), D5);     charge(12);  // MOVE.B $47(A0),D5
    move_l(read32(A0 + OBJ_X), D3);                 charge(16);  // MOVE.L $10(A0),D3
    move_w(read16(A0 + OBJ_XVEL), D1);              charge(12);  // MOVE.W $18(A0),D1
    ext_l(D1);                                      charge(4);   // EXT.L D1
    asl_l(8, D1);                                   charge(24);  // ASL.L #8,D1
    add_l(D1, D3);                                  charge(8);   // ADD.L D1,D3
    move_l(read32(A0 + OBJ_Y), D2);                 charge(16);  // MOVE.L $14(A0),D2
    move_w(read16(A0 + OBJ_YVEL), D1);              charge(12);  // MOVE.W $1A(A0),D1
    ext_l(D1);                                      charge(4);   // EXT.L D1
    asl_l(8, D1);                                   charge(24);  // ASL.L #8,D1
    add_l(D1, D2);                                  charge(8);   // ADD.L D1,D2
    swap_words(D2);                                 charge(4);   // SWAP D2
    swap_words(D3);                                 charge(4);   // SWAP D3
    move_b_m(D0, SENSOR_ANGLE_A);                   charge(12);  // MOVE.B D0,($F768).w
    move_b_m(D0, SENSOR_ANGLE_B);                   charge(12);  // MOVE.B D0,($F76A).w
    move_b(D0, D1);                                 charge(4);   // MOVE.B D0,D1
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    charge(10); if (!N()) goto loc_00F708;                       // BPL.S loc_00F708
    move_b(D1, D0);                                 charge(4);   // MOVE.B D1,D0
    charge(10); if (!N()) goto loc_00F702;                       // BPL.S loc_00F702
    sub_b(1, D0);                                   charge(4);   // SUBQ.B #1,D0
loc_00F702:
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    charge(10); goto loc_00F712;                                 // BRA.S loc_00F712
loc_00F708:
    move_b(D1, D0);                                 charge(4);   // MOVE.B D1,D0
    charge(10); if (!N()) goto loc_00F70E;                       // BPL.S loc_00F70E
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
loc_00F70E:
    add_b(0x1F, D0);                                charge(8);   // ADDI.B #$1F,D0
loc_00F712:
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    charge(12); if (Z()) JMP(0x00F828);                          // BEQ.W $00F828
    cmp_b(0x80, D0);                                charge(8);   // CMPI.B #$80,D0
    charge(12); if (Z()) JMP(0x00FBEE);                          // BEQ.W $00FBEE
    cmp_b(0x40, D0);                                charge(8);   // CMPI.B #$40,D0
    charge(12); if (Z()) JMP(0x00FDC8);                          // BEQ.W $00FDC8
    charge(10); JMP(0x00FAA4);                                   // BRA.W $00FAA4
}
uint32_t func_00F6B4(uint32_t) { return probe_ahead_radius(0x00F6B4); }
uint32_t func_00F6C8(uint32_t) { return probe_ahead_radius(0x00F6C8); }
uint32_t func_00F702(uint32_t) { return probe_ahead_radius(0x00F702); }
uint32_t func_00F708(uint32_t) { return probe_ahead_radius(0x00F708); }
uint32_t func_00F70E(uint32_t) { return probe_ahead_radius(0x00F70E); }
uint32_t func_00F712(uint32_t) { return probe_ahead_radius(0x00F712); }

// Ground probe in the quadrant of the angle D0.b, (D0 + 0x20) AND 0xC0 (the diagonals
// 0x20 and 0xA0 go to the walls here): the sensor pair of that side of the object. Both
// angle bytes start as D0.
static uint32_t probe_quadrant(uint32_t entry) {
    switch (entry) {
    case 0x00F742: goto loc_00F742;
    }
loc_00F72E:
    move_l_m(read32(COLLISION_TABLE_1), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B4).w,($F796).w
    cmp_b(0x0C, read8(A0 + OBJ_TOP_SOLID_BIT));     charge(16);  // CMPI.B #$C,$46(A0)
    charge(8); if (Z()) goto loc_00F742;                         // BEQ.S loc_00F742
    move_l_m(read32(COLLISION_TABLE_2), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B8).w,($F796).w
loc_00F742:
    move_b(read8(A0 + OBJ_SIDE_SOLID_BIT), D5);     charge(12);  // MOVE.B $47(A0),D5
    move_b_m(D0, SENSOR_ANGLE_A);                   charge(12);  // MOVE.B D0,($F768).w
    move_b_m(D0, SENSOR_ANGLE_B);                   charge(12);  // MOVE.B D0,($F76A).w
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    cmp_b(0x40, D0);                                charge(8);   // CMPI.B #$40,D0
    charge(12); if (Z()) JMP(0x00FCCA);                          // BEQ.W $00FCCA
    cmp_b(0x80, D0);                                charge(8);   // CMPI.B #$80,D0
    charge(12); if (Z()) JMP(0x00FAF2);                          // BEQ.W $00FAF2
    cmp_b(0xC0, D0);                                charge(8);   // CMPI.B #$C0,D0
    charge(12); if (Z()) JMP(0x00F9BA);                          // BEQ.W $00F9BA
    FALL_THROUGH(0x00F76E);
}
uint32_t func_00F72E(uint32_t) { return probe_quadrant(0x00F72E); }
uint32_t func_00F742(uint32_t) { return probe_quadrant(0x00F742); }

// Floor under both bottom corners of the object, on its own layer: (x + x_radius,
// y + y_radius) into sensor_angle_a and (x - x_radius, y + y_radius) into sensor_angle_b,
// then the nearer of the two with the floor's fallback. The angle bytes are not preset.
static uint32_t probe_floor_corners(uint32_t entry) {
    switch (entry) {
    case 0x00F782: goto loc_00F782;
    }
loc_00F76E:
    move_l_m(read32(COLLISION_TABLE_1), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B4).w,($F796).w
    cmp_b(0x0C, read8(A0 + OBJ_TOP_SOLID_BIT));     charge(16);  // CMPI.B #$C,$46(A0)
    charge(8); if (Z()) goto loc_00F782;                         // BEQ.S loc_00F782
    move_l_m(read32(COLLISION_TABLE_2), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B8).w,($F796).w
loc_00F782:
    move_b(read8(A0 + OBJ_TOP_SOLID_BIT), D5);      charge(12);  // MOVE.B $46(A0),D5
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(D0, D3);                                  charge(4);   // ADD.W D0,D3
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    movea_w(0x0010, A3);                            charge(8);   // MOVEA.W #$10,A3
    move_w(0, D6);                                  charge(8);   // MOVE.W #0,D6
    BSR(0x00F7B0, func_00F22A, 18);                              // BSR.W $00F22A
    move_w_m(D1, pd_w(A7));                         charge(8);   // MOVE.W D1,-(A7)
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D3);                                  charge(4);   // SUB.W D0,D3
    movea_w(SENSOR_ANGLE_B, A4);                    charge(8);   // LEA ($F76A).w,A4
    movea_w(0x0010, A3);                            charge(8);   // MOVEA.W #$10,A3
    move_w(0, D6);                                  charge(8);   // MOVE.W #0,D6
    BSR(0x00F7DC, func_00F22A, 18);                              // BSR.W $00F22A
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    move_b(0x00, D2);                               charge(8);   // MOVE.B #0,D2
    FALL_THROUGH(0x00F7E2);
}
uint32_t func_00F76E(uint32_t) { return probe_floor_corners(0x00F76E); }
uint32_t func_00F782(uint32_t) { return probe_floor_corners(0x00F782); }

// Nearer of two probes: D0 = the first distance (angle in sensor_angle_a), D1 = the
// second (sensor_angle_b), D2.b = the direction's cardinal angle. Out: D1 = the nearer
// distance, D0 = the other, D3.b = its angle (the second probe's on a tie), a flagged
// angle replaced by D2.b. The common tail of every sensor pair.
static uint32_t nearer_probe(uint32_t entry) {
    switch (entry) {
    case 0x00F7F0: goto loc_00F7F0;
    case 0x00F7F8: goto loc_00F7F8;
    }
loc_00F7E2:
    move_b(read8(SENSOR_ANGLE_B), D3);              charge(12);  // MOVE.B ($F76A).w,D3
    cmp_w(D0, D1);                                  charge(4);   // CMP.W D0,D1
    charge(8); if (cc_le()) goto loc_00F7F0;                    // BLE.S loc_00F7F0
    move_b(read8(SENSOR_ANGLE_A), D3);              charge(12);  // MOVE.B ($F768).w,D3
    exg(D0, D1);                                    charge(6);   // EXG D0,D1
loc_00F7F0:
    btst_l(0, D3);                                  charge(10);  // BTST #0,D3
    charge(8); if (Z()) goto loc_00F7F8;                         // BEQ.S loc_00F7F8
    move_b(D2, D3);                                 charge(4);   // MOVE.B D2,D3
loc_00F7F8:
    RTS();                                                       // RTS
}
uint32_t func_00F7E2(uint32_t) { return nearer_probe(0x00F7E2); }
uint32_t func_00F7F0(uint32_t) { return nearer_probe(0x00F7F0); }
uint32_t func_00F7F8(uint32_t) { return nearer_probe(0x00F7F8); }

// Floor probe reaching 10 pixels below the object's position (0x00F7FA) or below the
// caller's point (0x00F802, D3 = x, D2 = y), with the caller's D5 and table. Its return
// address 0x00F816 is the floor fallback: D2.b := 0x00, then the angle tail of every
// single directional probe (0x00F81A): D3.b := sensor_angle_a, a flagged angle replaced by
// the cardinal angle in D2.b.
static uint32_t probe_down_10(uint32_t entry) {
    switch (entry) {
    case 0x00F802: goto loc_00F802;
    case 0x00F816: goto loc_00F816;
    case 0x00F81A: goto loc_00F81A;
    case 0x00F826: goto loc_00F826;
    }
loc_00F7FA:
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
loc_00F802:
    add_w(0x000A, D2);                              charge(8);   // ADDI.W #$A,D2
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    movea_w(0x0010, A3);                            charge(8);   // MOVEA.W #$10,A3
    move_w(0, D6);                                  charge(8);   // MOVE.W #0,D6
    BSR(0x00F816, func_00F22A, 18);                              // BSR.W $00F22A
loc_00F816:
    move_b(0x00, D2);                               charge(8);   // MOVE.B #0,D2
loc_00F81A:
    move_b(read8(SENSOR_ANGLE_A), D3);              charge(12);  // MOVE.B ($F768).w,D3
    btst_l(0, D3);                                  charge(10);  // BTST #0,D3
    charge(8); if (Z()) goto loc_00F826;                         // BEQ.S loc_00F826
    move_b(D2, D3);                                 charge(4);   // MOVE.B D2,D3
loc_00F826:
    RTS();                                                       // RTS
}
uint32_t func_00F7FA(uint32_t) { return probe_down_10(0x00F7FA); }
uint32_t func_00F802(uint32_t) { return probe_down_10(0x00F802); }
uint32_t func_00F816(uint32_t) { return probe_down_10(0x00F816); }
uint32_t func_00F81A(uint32_t) { return probe_down_10(0x00F81A); }
uint32_t func_00F826(uint32_t) { return probe_down_10(0x00F826); }
