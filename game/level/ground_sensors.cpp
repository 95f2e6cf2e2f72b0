// Player ground sensors: keep a grounded player-type object (A0) on the level's terrain.
// The movement code of the characters calls it every frame the object runs along a
// surface. It picks the collision table of the object's layer, turns the object's angle
// into the quadrant its feet point to (floor, right wall, ceiling, left wall), probes the
// terrain under both edges of its feet with the sensor core, takes the angle of the nearer
// surface (or snaps to the nearest multiple of 0x40), and then pushes the object out of the
// surface, pulls it onto it, or lets it leave it (airborne).
//
// Probe 1 writes its angle to sensor_angle_a and probe 2 to sensor_angle_b; both are preset
// to 3 (no usable angle) so a probe that meets no collision shape counts as flat-less.
// Distance responses per variant: 0 nothing; -14..-1 the object is moved out of the
// surface; below -14 nothing; positive: pulled on unless the distance beats the speed
// threshold (|speed| + 4, at most 14), in which case the object leaves the surface.
#include "game/level/ram.h"
#include "runtime/translated.h"

static uint32_t ground_sensors(uint32_t entry) {
    switch (entry) {
    case 0x00EC42: goto loc_00EC42;
    case 0x00EC5A: goto loc_00EC5A;
    case 0x00EC76: goto loc_00EC76;
    case 0x00EC7C: goto loc_00EC7C;
    case 0x00EC84: goto loc_00EC84;
    case 0x00EC88: goto loc_00EC88;
    case 0x00ED12: goto loc_00ED12;
    case 0x00ED14: goto loc_00ED14;
    case 0x00ED22: goto loc_00ED22;
    case 0x00ED2E: goto loc_00ED2E;
    case 0x00ED32: goto loc_00ED32;
    case 0x00ED38: goto loc_00ED38;
    case 0x00ED4C: goto loc_00ED4C;
    case 0x00ED5E: goto loc_00ED5E;
    case 0x00ED6E: goto loc_00ED6E;
    case 0x00ED7A: goto loc_00ED7A;
    case 0x00ED8C: goto loc_00ED8C;
    case 0x00EE00: goto loc_00EE00;
    case 0x00EE02: goto loc_00EE02;
    case 0x00EE0E: goto loc_00EE0E;
    case 0x00EE22: goto loc_00EE22;
    case 0x00EE30: goto loc_00EE30;
    case 0x00EE3C: goto loc_00EE3C;
    case 0x00EE40: goto loc_00EE40;
    case 0x00EE46: goto loc_00EE46;
    case 0x00EE5A: goto loc_00EE5A;
    case 0x00EECE: goto loc_00EECE;
    case 0x00EED0: goto loc_00EED0;
    case 0x00EEDE: goto loc_00EEDE;
    case 0x00EEEA: goto loc_00EEEA;
    case 0x00EEEE: goto loc_00EEEE;
    case 0x00EEF4: goto loc_00EEF4;
    case 0x00EF08: goto loc_00EF08;
    case 0x00EF7C: goto loc_00EF7C;
    case 0x00EF7E: goto loc_00EF7E;
    case 0x00EF8C: goto loc_00EF8C;
    case 0x00EF98: goto loc_00EF98;
    case 0x00EF9C: goto loc_00EF9C;
    case 0x00EFA2: goto loc_00EFA2;
    }
    // The collision table of the object's layer.
loc_00EC2E:
    move_l_m(read32(COLLISION_TABLE_1), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B4).w,($F796).w
    cmp_b(0x0C, read8(A0 + OBJ_TOP_SOLID_BIT));     charge(16);  // CMPI.B #$C,$46(A0)
    charge(8); if (Z()) goto loc_00EC42;                         // BEQ.S loc_00EC42
    move_l_m(read32(COLLISION_TABLE_2), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B8).w,($F796).w
    // Standing on an object: nothing is probed.
loc_00EC42:
    move_b(read8(A0 + OBJ_TOP_SOLID_BIT), D5);      charge(12);  // MOVE.B $46(A0),D5
    btst_m(3, A0 + OBJ_STATUS);                     charge(16);  // BTST #3,$2A(A0)
    charge(8); if (Z()) goto loc_00EC5A;                         // BEQ.S loc_00EC5A
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b_m(D0, SENSOR_ANGLE_A);                   charge(12);  // MOVE.B D0,($F768).w
    move_b_m(D0, SENSOR_ANGLE_B);                   charge(12);  // MOVE.B D0,($F76A).w
    RTS();                                                       // RTS
    // Preset both angles to "none", then the quadrant of the angle: the diagonals 0x20,
    // 0x60, 0xA0 and 0xE0 round to the floor and the ceiling.
loc_00EC5A:
    moveq(3, D0);                                   charge(4);   // MOVEQ #3,D0
    move_b_m(D0, SENSOR_ANGLE_A);                   charge(12);  // MOVE.B D0,($F768).w
    move_b_m(D0, SENSOR_ANGLE_B);                   charge(12);  // MOVE.B D0,($F76A).w
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    charge(10); if (!N()) goto loc_00EC7C;                       // BPL.S loc_00EC7C
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    charge(10); if (!N()) goto loc_00EC76;                       // BPL.S loc_00EC76
    sub_b(1, D0);                                   charge(4);   // SUBQ.B #1,D0
loc_00EC76:
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    charge(10); goto loc_00EC88;                                 // BRA.S loc_00EC88
loc_00EC7C:
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    charge(10); if (!N()) goto loc_00EC84;                       // BPL.S loc_00EC84
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
loc_00EC84:
    add_b(0x1F, D0);                                charge(8);   // ADDI.B #$1F,D0
loc_00EC88:
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    cmp_b(0x40, D0);                                charge(8);   // CMPI.B #$40,D0
    charge(12); if (Z()) goto loc_00EF08;                        // BEQ.W loc_00EF08
    cmp_b(0x80, D0);                                charge(8);   // CMPI.B #$80,D0
    charge(12); if (Z()) goto loc_00EE5A;                        // BEQ.W loc_00EE5A
    cmp_b(0xC0, D0);                                charge(8);   // CMPI.B #$C0,D0
    charge(12); if (Z()) goto loc_00ED8C;                        // BEQ.W loc_00ED8C
    // Floor: probes at x + x_radius and x - x_radius, y + y_radius, downwards.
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
    BSR(0x00ECCE, func_00F22A, 18);                              // BSR.W $00F22A
    move_w_m(D1, pd_w(A7));                         charge(8);   // MOVE.W D1,-(A7)
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(D0, D3);                                  charge(4);   // ADD.W D0,D3
    movea_w(SENSOR_ANGLE_B, A4);                    charge(8);   // LEA ($F76A).w,A4
    movea_w(0x0010, A3);                            charge(8);   // MOVEA.W #$10,A3
    move_w(0, D6);                                  charge(8);   // MOVE.W #0,D6
    BSR(0x00ECFC, func_00F22A, 18);                              // BSR.W $00F22A
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    BSR(0x00ED02, func_00ED4C, 18);                              // BSR.W $00ED4C
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(8); if (Z()) goto loc_00ED12;                         // BEQ.S loc_00ED12
    charge(10); if (!N()) goto loc_00ED14;                       // BPL.S loc_00ED14
    cmp_w(0xFFF2, D1);                              charge(8);   // CMPI.W #-14,D1
    charge(8); if (cc_lt()) goto loc_00ED12;                     // BLT.S loc_00ED12
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
loc_00ED12:
    RTS();                                                       // RTS
    // The surface lies below the feet: pull the object on, or let it leave when the
    // distance beats |xvel| + 4 (at most 14).
loc_00ED14:
    tst_b(read8(A0 + OBJ_SURFACE_LOCK));            charge(12);  // TST.B $3C(A0)
    charge(10); if (!Z()) goto loc_00ED32;                       // BNE.S loc_00ED32
    move_b(read8(A0 + OBJ_XVEL), D0);               charge(12);  // MOVE.B $18(A0),D0
    charge(10); if (!N()) goto loc_00ED22;                       // BPL.S loc_00ED22
    neg_b(D0);                                      charge(4);   // NEG.B D0
loc_00ED22:
    add_b(4, D0);                                   charge(4);   // ADDQ.B #4,D0
    cmp_b(0x0E, D0);                                charge(8);   // CMPI.B #$E,D0
    charge(8); if (C()) goto loc_00ED2E;                         // BCS.S loc_00ED2E
    move_b(0x0E, D0);                               charge(8);   // MOVE.B #$E,D0
loc_00ED2E:
    cmp_b(D0, D1);                                  charge(4);   // CMP.B D0,D1
    charge(10); if (cc_gt()) goto loc_00ED38;                    // BGT.S loc_00ED38
loc_00ED32:
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    RTS();                                                       // RTS
loc_00ED38:
    bset_m(1, A0 + OBJ_STATUS);                     charge(20);  // BSET #1,$2A(A0)
    bclr_m(5, A0 + OBJ_STATUS);                     charge(20);  // BCLR #5,$2A(A0)
    move_b_m(1, A0 + OBJ_PREV_ANIM);                charge(16);  // MOVE.B #1,$21(A0)
    RTS();                                                       // RTS
    // Nearer of the two probes (D0 = probe 1, D1 = probe 2): D1 the nearer distance, D2.b
    // its angle, D3 the other distance; a tie keeps probe 2. Then the angle update: an
    // angle within 0x20 of the current one is taken, anything else (or no usable angle)
    // snaps the current angle to the nearest multiple of 0x40.
loc_00ED4C:
    move_b(read8(SENSOR_ANGLE_B), D2);              charge(12);  // MOVE.B ($F76A).w,D2
    move_w(D0, D3);                                 charge(4);   // MOVE.W D0,D3
    cmp_w(D0, D1);                                  charge(4);   // CMP.W D0,D1
    charge(8); if (cc_le()) goto loc_00ED5E;                    // BLE.S loc_00ED5E
    move_b(read8(SENSOR_ANGLE_A), D2);              charge(12);  // MOVE.B ($F768).w,D2
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
loc_00ED5E:
    btst_l(0, D2);                                  charge(10);  // BTST #0,D2
    charge(10); if (!Z()) goto loc_00ED7A;                       // BNE.S loc_00ED7A
    move_b(D2, D0);                                 charge(4);   // MOVE.B D2,D0
    sub_b(read8(A0 + OBJ_ANGLE), D0);               charge(12);  // SUB.B $26(A0),D0
    charge(10); if (!N()) goto loc_00ED6E;                       // BPL.S loc_00ED6E
    neg_b(D0);                                      charge(4);   // NEG.B D0
loc_00ED6E:
    cmp_b(0x20, D0);                                charge(8);   // CMPI.B #$20,D0
    charge(10); if (!C()) goto loc_00ED7A;                       // BCC.S loc_00ED7A
    move_b_m(D2, A0 + OBJ_ANGLE);                   charge(12);  // MOVE.B D2,$26(A0)
    RTS();                                                       // RTS
loc_00ED7A:
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    move_b_m(D0, A0 + OBJ_ANGLE);                   charge(12);  // MOVE.B D0,$26(A0)
    RTS();                                                       // RTS
    // Right wall: probes at x + y_radius, y - x_radius and y + x_radius, rightwards.
loc_00ED8C:
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(D0, D3);                                  charge(4);   // ADD.W D0,D3
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    movea_w(0x0010, A3);                            charge(8);   // MOVEA.W #$10,A3
    move_w(0, D6);                                  charge(8);   // MOVE.W #0,D6
    BSR(0x00EDB8, func_00F47E, 18);                              // BSR.W $00F47E
    move_w_m(D1, pd_w(A7));                         charge(8);   // MOVE.W D1,-(A7)
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(D0, D3);                                  charge(4);   // ADD.W D0,D3
    movea_w(SENSOR_ANGLE_B, A4);                    charge(8);   // LEA ($F76A).w,A4
    movea_w(0x0010, A3);                            charge(8);   // MOVEA.W #$10,A3
    move_w(0, D6);                                  charge(8);   // MOVE.W #0,D6
    BSR(0x00EDE4, func_00F47E, 18);                              // BSR.W $00F47E
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    BSR(0x00EDEA, func_00ED4C, 18);                              // BSR.W $00ED4C
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(8); if (Z()) goto loc_00EE00;                         // BEQ.S loc_00EE00
    charge(10); if (!N()) goto loc_00EE22;                       // BPL.S loc_00EE22
    cmp_w(0xFFF2, D1);                              charge(8);   // CMPI.W #-14,D1
    charge(8); if (cc_lt()) goto loc_00EE0E;                     // BLT.S loc_00EE0E
    tst_b(read8(A0 + OBJ_RIGHT_WALL_LOCK));         charge(12);  // TST.B $41(A0)
    charge(10); if (!Z()) goto loc_00EE02;                       // BNE.S loc_00EE02
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
loc_00EE00:
    RTS();                                                       // RTS
    // The right-wall lock: while it counts down, the wall holds the angle at 0xC0
    // instead of pushing; it is set when the wall is more than 14 pixels deep in zone 0
    // act 0.
loc_00EE02:
    sub_b_m(1, A0 + OBJ_RIGHT_WALL_LOCK);           charge(16);  // SUBQ.B #1,$41(A0)
    move_b_m(0xC0, A0 + OBJ_ANGLE);                 charge(16);  // MOVE.B #$C0,$26(A0)
    RTS();                                                       // RTS
loc_00EE0E:
    tst_w(read16(ZONE_ACT));                        charge(12);  // TST.W ($FE10).w
    charge(10); if (!Z()) goto loc_00EE00;                       // BNE.S loc_00EE00
    move_b_m(0xC0, A0 + OBJ_ANGLE);                 charge(16);  // MOVE.B #$C0,$26(A0)
    move_b_m(3, A0 + OBJ_RIGHT_WALL_LOCK);          charge(16);  // MOVE.B #3,$41(A0)
    RTS();                                                       // RTS
loc_00EE22:
    tst_b(read8(A0 + OBJ_SURFACE_LOCK));            charge(12);  // TST.B $3C(A0)
    charge(10); if (!Z()) goto loc_00EE40;                       // BNE.S loc_00EE40
    move_b(read8(A0 + OBJ_YVEL), D0);               charge(12);  // MOVE.B $1A(A0),D0
    charge(10); if (!N()) goto loc_00EE30;                       // BPL.S loc_00EE30
    neg_b(D0);                                      charge(4);   // NEG.B D0
loc_00EE30:
    add_b(4, D0);                                   charge(4);   // ADDQ.B #4,D0
    cmp_b(0x0E, D0);                                charge(8);   // CMPI.B #$E,D0
    charge(8); if (C()) goto loc_00EE3C;                         // BCS.S loc_00EE3C
    move_b(0x0E, D0);                               charge(8);   // MOVE.B #$E,D0
loc_00EE3C:
    cmp_b(D0, D1);                                  charge(4);   // CMP.B D0,D1
    charge(10); if (cc_gt()) goto loc_00EE46;                    // BGT.S loc_00EE46
loc_00EE40:
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
    RTS();                                                       // RTS
loc_00EE46:
    bset_m(1, A0 + OBJ_STATUS);                     charge(20);  // BSET #1,$2A(A0)
    bclr_m(5, A0 + OBJ_STATUS);                     charge(20);  // BCLR #5,$2A(A0)
    move_b_m(1, A0 + OBJ_PREV_ANIM);                charge(16);  // MOVE.B #1,$21(A0)
    RTS();                                                       // RTS
    // Ceiling: probes at x + x_radius and x - x_radius, y - y_radius, upwards (the probe
    // row mirrored within its block).
loc_00EE5A:
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    eor_w(0x000F, D2);                              charge(8);   // EORI.W #$F,D2
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(D0, D3);                                  charge(4);   // ADD.W D0,D3
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    movea_w(0xFFF0, A3);                            charge(8);   // MOVEA.W #-16,A3
    move_w(0x0800, D6);                             charge(8);   // MOVE.W #$800,D6
    BSR(0x00EE88, func_00F22A, 18);                              // BSR.W $00F22A
    move_w_m(D1, pd_w(A7));                         charge(8);   // MOVE.W D1,-(A7)
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    eor_w(0x000F, D2);                              charge(8);   // EORI.W #$F,D2
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D3);                                  charge(4);   // SUB.W D0,D3
    movea_w(SENSOR_ANGLE_B, A4);                    charge(8);   // LEA ($F76A).w,A4
    movea_w(0xFFF0, A3);                            charge(8);   // MOVEA.W #-16,A3
    move_w(0x0800, D6);                             charge(8);   // MOVE.W #$800,D6
    BSR(0x00EEB8, func_00F22A, 18);                              // BSR.W $00F22A
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    BSR(0x00EEBE, func_00ED4C, 18);                              // BSR.W $00ED4C
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(8); if (Z()) goto loc_00EECE;                         // BEQ.S loc_00EECE
    charge(10); if (!N()) goto loc_00EED0;                       // BPL.S loc_00EED0
    cmp_w(0xFFF2, D1);                              charge(8);   // CMPI.W #-14,D1
    charge(8); if (cc_lt()) goto loc_00EECE;                     // BLT.S loc_00EECE
    sub_w_m(D1, A0 + OBJ_Y);                        charge(16);  // SUB.W D1,$14(A0)
loc_00EECE:
    RTS();                                                       // RTS
loc_00EED0:
    tst_b(read8(A0 + OBJ_SURFACE_LOCK));            charge(12);  // TST.B $3C(A0)
    charge(10); if (!Z()) goto loc_00EEEE;                       // BNE.S loc_00EEEE
    move_b(read8(A0 + OBJ_XVEL), D0);               charge(12);  // MOVE.B $18(A0),D0
    charge(10); if (!N()) goto loc_00EEDE;                       // BPL.S loc_00EEDE
    neg_b(D0);                                      charge(4);   // NEG.B D0
loc_00EEDE:
    add_b(4, D0);                                   charge(4);   // ADDQ.B #4,D0
    cmp_b(0x0E, D0);                                charge(8);   // CMPI.B #$E,D0
    charge(8); if (C()) goto loc_00EEEA;                         // BCS.S loc_00EEEA
    move_b(0x0E, D0);                               charge(8);   // MOVE.B #$E,D0
loc_00EEEA:
    cmp_b(D0, D1);                                  charge(4);   // CMP.B D0,D1
    charge(10); if (cc_gt()) goto loc_00EEF4;                    // BGT.S loc_00EEF4
loc_00EEEE:
    sub_w_m(D1, A0 + OBJ_Y);                        charge(16);  // SUB.W D1,$14(A0)
    RTS();                                                       // RTS
loc_00EEF4:
    bset_m(1, A0 + OBJ_STATUS);                     charge(20);  // BSET #1,$2A(A0)
    bclr_m(5, A0 + OBJ_STATUS);                     charge(20);  // BCLR #5,$2A(A0)
    move_b_m(1, A0 + OBJ_PREV_ANIM);                charge(16);  // MOVE.B #1,$21(A0)
    RTS();                                                       // RTS
    // Left wall: probes at x - y_radius (mirrored within its block), y - x_radius and
    // y + x_radius, leftwards.
loc_00EF08:
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D3);                                  charge(4);   // SUB.W D0,D3
    eor_w(0x000F, D3);                              charge(8);   // EORI.W #$F,D3
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    movea_w(0xFFF0, A3);                            charge(8);   // MOVEA.W #-16,A3
    move_w(0x0400, D6);                             charge(8);   // MOVE.W #$400,D6
    BSR(0x00EF36, func_00F47E, 18);                              // BSR.W $00F47E
    move_w_m(D1, pd_w(A7));                         charge(8);   // MOVE.W D1,-(A7)
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D3);                                  charge(4);   // SUB.W D0,D3
    eor_w(0x000F, D3);                              charge(8);   // EORI.W #$F,D3
    movea_w(SENSOR_ANGLE_B, A4);                    charge(8);   // LEA ($F76A).w,A4
    movea_w(0xFFF0, A3);                            charge(8);   // MOVEA.W #-16,A3
    move_w(0x0400, D6);                             charge(8);   // MOVE.W #$400,D6
    BSR(0x00EF66, func_00F47E, 18);                              // BSR.W $00F47E
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    BSR(0x00EF6C, func_00ED4C, 18);                              // BSR.W $00ED4C
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(8); if (Z()) goto loc_00EF7C;                         // BEQ.S loc_00EF7C
    charge(10); if (!N()) goto loc_00EF7E;                       // BPL.S loc_00EF7E
    cmp_w(0xFFF2, D1);                              charge(8);   // CMPI.W #-14,D1
    charge(8); if (cc_lt()) goto loc_00EF7C;                     // BLT.S loc_00EF7C
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
loc_00EF7C:
    RTS();                                                       // RTS
loc_00EF7E:
    tst_b(read8(A0 + OBJ_SURFACE_LOCK));            charge(12);  // TST.B $3C(A0)
    charge(10); if (!Z()) goto loc_00EF9C;                       // BNE.S loc_00EF9C
    move_b(read8(A0 + OBJ_YVEL), D0);               charge(12);  // MOVE.B $1A(A0),D0
    charge(10); if (!N()) goto loc_00EF8C;                       // BPL.S loc_00EF8C
    neg_b(D0);                                      charge(4);   // NEG.B D0
loc_00EF8C:
    add_b(4, D0);                                   charge(4);   // ADDQ.B #4,D0
    cmp_b(0x0E, D0);                                charge(8);   // CMPI.B #$E,D0
    charge(8); if (C()) goto loc_00EF98;                         // BCS.S loc_00EF98
    move_b(0x0E, D0);                               charge(8);   // MOVE.B #$E,D0
loc_00EF98:
    cmp_b(D0, D1);                                  charge(4);   // CMP.B D0,D1
    charge(10); if (cc_gt()) goto loc_00EFA2;                    // BGT.S loc_00EFA2
loc_00EF9C:
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
    RTS();                                                       // RTS
loc_00EFA2:
    bset_m(1, A0 + OBJ_STATUS);                     charge(20);  // BSET #1,$2A(A0)
    bclr_m(5, A0 + OBJ_STATUS);                     charge(20);  // BCLR #5,$2A(A0)
    move_b_m(1, A0 + OBJ_PREV_ANIM);                charge(16);  // MOVE.B #1,$21(A0)
    RTS();                                                       // RTS
}
uint32_t func_00EC2E(uint32_t) { return ground_sensors(0x00EC2E); }
uint32_t func_00EC42(uint32_t) { return ground_sensors(0x00EC42); }
uint32_t func_00EC5A(uint32_t) { return ground_sensors(0x00EC5A); }
uint32_t func_00EC76(uint32_t) { return ground_sensors(0x00EC76); }
uint32_t func_00EC7C(uint32_t) { return ground_sensors(0x00EC7C); }
uint32_t func_00EC84(uint32_t) { return ground_sensors(0x00EC84); }
uint32_t func_00EC88(uint32_t) { return ground_sensors(0x00EC88); }
uint32_t func_00ED12(uint32_t) { return ground_sensors(0x00ED12); }
uint32_t func_00ED14(uint32_t) { return ground_sensors(0x00ED14); }
uint32_t func_00ED22(uint32_t) { return ground_sensors(0x00ED22); }
uint32_t func_00ED2E(uint32_t) { return ground_sensors(0x00ED2E); }
uint32_t func_00ED32(uint32_t) { return ground_sensors(0x00ED32); }
uint32_t func_00ED38(uint32_t) { return ground_sensors(0x00ED38); }
uint32_t func_00ED4C(uint32_t) { return ground_sensors(0x00ED4C); }
uint32_t func_00ED5E(uint32_t) { return ground_sensors(0x00ED5E); }
uint32_t func_00ED6E(uint32_t) { return ground_sensors(0x00ED6E); }
uint32_t func_00ED7A(uint32_t) { return ground_sensors(0x00ED7A); }
uint32_t func_00ED8C(uint32_t) { return ground_sensors(0x00ED8C); }
uint32_t func_00EE00(uint32_t) { return ground_sensors(0x00EE00); }
uint32_t func_00EE02(uint32_t) { return ground_sensors(0x00EE02); }
uint32_t func_00EE0E(uint32_t) { return ground_sensors(0x00EE0E); }
uint32_t func_00EE22(uint32_t) { return ground_sensors(0x00EE22); }
uint32_t func_00EE30(uint32_t) { return ground_sensors(0x00EE30); }
uint32_t func_00EE3C(uint32_t) { return ground_sensors(0x00EE3C); }
uint32_t func_00EE40(uint32_t) { return ground_sensors(0x00EE40); }
uint32_t func_00EE46(uint32_t) { return ground_sensors(0x00EE46); }
uint32_t func_00EE5A(uint32_t) { return ground_sensors(0x00EE5A); }
uint32_t func_00EECE(uint32_t) { return ground_sensors(0x00EECE); }
uint32_t func_00EED0(uint32_t) { return ground_sensors(0x00EED0); }
uint32_t func_00EEDE(uint32_t) { return ground_sensors(0x00EEDE); }
uint32_t func_00EEEA(uint32_t) { return ground_sensors(0x00EEEA); }
uint32_t func_00EEEE(uint32_t) { return ground_sensors(0x00EEEE); }
uint32_t func_00EEF4(uint32_t) { return ground_sensors(0x00EEF4); }
uint32_t func_00EF08(uint32_t) { return ground_sensors(0x00EF08); }
uint32_t func_00EF7C(uint32_t) { return ground_sensors(0x00EF7C); }
uint32_t func_00EF7E(uint32_t) { return ground_sensors(0x00EF7E); }
uint32_t func_00EF8C(uint32_t) { return ground_sensors(0x00EF8C); }
uint32_t func_00EF98(uint32_t) { return ground_sensors(0x00EF98); }
uint32_t func_00EF9C(uint32_t) { return ground_sensors(0x00EF9C); }
uint32_t func_00EFA2(uint32_t) { return ground_sensors(0x00EFA2); }
