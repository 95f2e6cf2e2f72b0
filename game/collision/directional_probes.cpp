// Directional probes and sensor pairs. A directional probe measures in one direction
// (down, right, up, left) from the caller's point (D2 = y, D3 = x), reaching 10 pixels or
// x_radius beyond it, with the caller's D5 and collision table; it ends in the angle tail
// 0x00F81A with the direction's cardinal angle in D2.b. A sensor pair probes two points
// along one side of the object (angles into sensor_angle_a and sensor_angle_b) and ends in
// the nearer-of-two tail 0x00F7E2. Neither clears the angle bytes first: a probe that
// meets no collision shape answers the angle an earlier probe left there.
#include "game/level/ram.h"
#include "runtime/translated.h"

// Down probe reaching x_radius below the caller's point (not y_radius).
uint32_t func_00F828(uint32_t) {
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    movea_w(0x0010, A3);                            charge(8);   // MOVEA.W #$10,A3
    move_w(0, D6);                                  charge(8);   // MOVE.W #0,D6
    BSR(0x00F840, func_00F22A, 18);                              // BSR.W $00F22A
    move_b(0x00, D2);                               charge(8);   // MOVE.B #0,D2
    charge(10); JMP(0x00F81A);                                   // BRA.S $00F81A
}

// Rightward pair of an object turned a quarter turn: x + y_radius, at y - x_radius
// and y + x_radius.
uint32_t func_00F9BA(uint32_t) {
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(D0, D3);                                  charge(4);   // ADD.W D0,D3
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    movea_w(0x0010, A3);                            charge(8);   // MOVEA.W #$10,A3
    move_w(0, D6);                                  charge(8);   // MOVE.W #0,D6
    BSR(0x00F9E4, func_00F47E, 18);                              // BSR.W $00F47E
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
    BSR(0x00FA10, func_00F47E, 18);                              // BSR.W $00F47E
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    move_b(0xC0, D2);                               charge(8);   // MOVE.B #$C0,D2
    charge(10); JMP(0x00F7E2);                                   // BRA.W $00F7E2
}

// Rightward pair of an upright object: x + x_radius, at y - y_radius and y + y_radius.
uint32_t func_00FA1A(uint32_t) {
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(D0, D3);                                  charge(4);   // ADD.W D0,D3
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    movea_w(0x0010, A3);                            charge(8);   // MOVEA.W #$10,A3
    move_w(0, D6);                                  charge(8);   // MOVE.W #0,D6
    BSR(0x00FA44, func_00F47E, 18);                              // BSR.W $00F47E
    move_w_m(D1, pd_w(A7));                         charge(8);   // MOVE.W D1,-(A7)
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(D0, D3);                                  charge(4);   // ADD.W D0,D3
    movea_w(SENSOR_ANGLE_B, A4);                    charge(8);   // LEA ($F76A).w,A4
    movea_w(0x0010, A3);                            charge(8);   // MOVEA.W #$10,A3
    move_w(0, D6);                                  charge(8);   // MOVE.W #0,D6
    BSR(0x00FA70, func_00F47E, 18);                              // BSR.W $00F47E
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    move_b(0xC0, D2);                               charge(8);   // MOVE.B #$C0,D2
    charge(10); JMP(0x00F7E2);                                   // BRA.W $00F7E2
}

// The players' right wall check from the object's own position: 10 pixels out, or
// x_radius out in split screen (0x00FA7A); the right probes from the caller's point
// (0x00FA88 reach 10, 0x00FAA4 reach x_radius).
static uint32_t probe_right(uint32_t entry) {
    switch (entry) {
    case 0x00FA88: goto loc_00FA88;
    case 0x00FAA4: goto loc_00FAA4;
    }
loc_00FA7A:
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto loc_00FAA4;                       // BNE.S loc_00FAA4
loc_00FA88:
    add_w(0x000A, D3);                              charge(8);   // ADDI.W #$A,D3
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    movea_w(0x0010, A3);                            charge(8);   // MOVEA.W #$10,A3
    move_w(0, D6);                                  charge(8);   // MOVE.W #0,D6
    BSR(0x00FA9C, func_00F47E, 18);                              // BSR.W $00F47E
    move_b(0xC0, D2);                               charge(8);   // MOVE.B #$C0,D2
    charge(10); JMP(0x00F81A);                                   // BRA.W $00F81A
loc_00FAA4:
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(D0, D3);                                  charge(4);   // ADD.W D0,D3
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    movea_w(0x0010, A3);                            charge(8);   // MOVEA.W #$10,A3
    move_w(0, D6);                                  charge(8);   // MOVE.W #0,D6
    BSR(0x00FABC, func_00F47E, 18);                              // BSR.W $00F47E
    move_b(0xC0, D2);                               charge(8);   // MOVE.B #$C0,D2
    charge(10); JMP(0x00F81A);                                   // BRA.W $00F81A
}
uint32_t func_00FA7A(uint32_t) { return probe_right(0x00FA7A); }
uint32_t func_00FA88(uint32_t) { return probe_right(0x00FA88); }
uint32_t func_00FAA4(uint32_t) { return probe_right(0x00FAA4); }

// Upward pair of an upright object: y - y_radius (mirrored within its block), at
// x + x_radius and x - x_radius. The players' ceiling check.
uint32_t func_00FAF2(uint32_t) {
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
    BSR(0x00FB20, func_00F22A, 18);                              // BSR.W $00F22A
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
    BSR(0x00FB50, func_00F22A, 18);                              // BSR.W $00F22A
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    move_b(0x80, D2);                               charge(8);   // MOVE.B #$80,D2
    charge(10); JMP(0x00F7E2);                                   // BRA.W $00F7E2
}

// Upward pair with the edges 2 pixels inside the radius: x + (x_radius - 2) and
// x - (x_radius - 2).
uint32_t func_00FB5A(uint32_t) {
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    eor_w(0x000F, D2);                              charge(8);   // EORI.W #$F,D2
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(2, D0);                                   charge(4);   // SUBQ.W #2,D0
    add_w(D0, D3);                                  charge(4);   // ADD.W D0,D3
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    movea_w(0xFFF0, A3);                            charge(8);   // MOVEA.W #-16,A3
    move_w(0x0800, D6);                             charge(8);   // MOVE.W #$800,D6
    BSR(0x00FB8A, func_00F22A, 18);                              // BSR.W $00F22A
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
    sub_w(2, D0);                                   charge(4);   // SUBQ.W #2,D0
    sub_w(D0, D3);                                  charge(4);   // SUB.W D0,D3
    movea_w(SENSOR_ANGLE_B, A4);                    charge(8);   // LEA ($F76A).w,A4
    movea_w(0xFFF0, A3);                            charge(8);   // MOVEA.W #-16,A3
    move_w(0x0800, D6);                             charge(8);   // MOVE.W #$800,D6
    BSR(0x00FBBC, func_00F22A, 18);                              // BSR.W $00F22A
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    move_b(0x80, D2);                               charge(8);   // MOVE.B #$80,D2
    charge(10); JMP(0x00F7E2);                                   // BRA.W $00F7E2
}

// Up probe from the object's own position (0x00FBC6) or from the caller's point
// (0x00FBCE), reaching 10 pixels.
static uint32_t probe_up_10(uint32_t entry) {
    switch (entry) {
    case 0x00FBCE: goto loc_00FBCE;
    }
loc_00FBC6:
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
loc_00FBCE:
    sub_w(0x000A, D2);                              charge(8);   // SUBI.W #$A,D2
    eor_w(0x000F, D2);                              charge(8);   // EORI.W #$F,D2
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    movea_w(0xFFF0, A3);                            charge(8);   // MOVEA.W #-16,A3
    move_w(0x0800, D6);                             charge(8);   // MOVE.W #$800,D6
    BSR(0x00FBE6, func_00F22A, 18);                              // BSR.W $00F22A
    move_b(0x80, D2);                               charge(8);   // MOVE.B #$80,D2
    charge(10); JMP(0x00F81A);                                   // BRA.W $00F81A
}
uint32_t func_00FBC6(uint32_t) { return probe_up_10(0x00FBC6); }
uint32_t func_00FBCE(uint32_t) { return probe_up_10(0x00FBCE); }

// Up probe reaching x_radius above the caller's point.
uint32_t func_00FBEE(uint32_t) {
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    eor_w(0x000F, D2);                              charge(8);   // EORI.W #$F,D2
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    movea_w(0xFFF0, A3);                            charge(8);   // MOVEA.W #-16,A3
    move_w(0x0800, D6);                             charge(8);   // MOVE.W #$800,D6
    BSR(0x00FC0A, func_00F22A, 18);                              // BSR.W $00F22A
    move_b(0x80, D2);                               charge(8);   // MOVE.B #$80,D2
    charge(10); JMP(0x00F81A);                                   // BRA.W $00F81A
}

// Leftward pair of an object turned a quarter turn: x - y_radius (mirrored within its
// block), at y - x_radius and y + x_radius.
uint32_t func_00FCCA(uint32_t) {
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D3);                                  charge(4);   // SUB.W D0,D3
    eor_w(0x000F, D3);                              charge(8);   // EORI.W #$F,D3
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    movea_w(0xFFF0, A3);                            charge(8);   // MOVEA.W #-16,A3
    move_w(0x0400, D6);                             charge(8);   // MOVE.W #$400,D6
    BSR(0x00FCF8, func_00F47E, 18);                              // BSR.W $00F47E
    move_w_m(D1, pd_w(A7));                         charge(8);   // MOVE.W D1,-(A7)
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D3);                                  charge(4);   // SUB.W D0,D3
    eor_w(0x000F, D3);                              charge(8);   // EORI.W #$F,D3
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    movea_w(SENSOR_ANGLE_B, A4);                    charge(8);   // LEA ($F76A).w,A4
    movea_w(0xFFF0, A3);                            charge(8);   // MOVEA.W #-16,A3
    move_w(0x0400, D6);                             charge(8);   // MOVE.W #$400,D6
    BSR(0x00FD28, func_00F47E, 18);                              // BSR.W $00F47E
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    move_b(0x40, D2);                               charge(8);   // MOVE.B #$40,D2
    charge(10); JMP(0x00F7E2);                                   // BRA.W $00F7E2
}

// Leftward pair of an upright object: x - x_radius (mirrored), at y - y_radius and
// y + y_radius.
uint32_t func_00FD32(uint32_t) {
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D3);                                  charge(4);   // SUB.W D0,D3
    eor_w(0x000F, D3);                              charge(8);   // EORI.W #$F,D3
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D2);                                  charge(4);   // SUB.W D0,D2
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    movea_w(0xFFF0, A3);                            charge(8);   // MOVEA.W #-16,A3
    move_w(0x0400, D6);                             charge(8);   // MOVE.W #$400,D6
    BSR(0x00FD60, func_00F47E, 18);                              // BSR.W $00F47E
    move_w_m(D1, pd_w(A7));                         charge(8);   // MOVE.W D1,-(A7)
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D3);                                  charge(4);   // SUB.W D0,D3
    eor_w(0x000F, D3);                              charge(8);   // EORI.W #$F,D3
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    movea_w(SENSOR_ANGLE_B, A4);                    charge(8);   // LEA ($F76A).w,A4
    movea_w(0xFFF0, A3);                            charge(8);   // MOVEA.W #-16,A3
    move_w(0x0400, D6);                             charge(8);   // MOVE.W #$400,D6
    BSR(0x00FD90, func_00F47E, 18);                              // BSR.W $00F47E
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    move_b(0x40, D2);                               charge(8);   // MOVE.B #$40,D2
    charge(10); JMP(0x00F7E2);                                   // BRA.W $00F7E2
}

// The players' left wall check from the object's own position: 10 pixels out, or
// x_radius out in split screen (0x00FD9A); the left probes from the caller's point
// (0x00FDA8 reach 10, 0x00FDC8 reach x_radius), the probe x mirrored within its block.
static uint32_t probe_left(uint32_t entry) {
    switch (entry) {
    case 0x00FDA8: goto loc_00FDA8;
    case 0x00FDC8: goto loc_00FDC8;
    }
loc_00FD9A:
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto loc_00FDC8;                       // BNE.S loc_00FDC8
loc_00FDA8:
    sub_w(0x000A, D3);                              charge(8);   // SUBI.W #$A,D3
    eor_w(0x000F, D3);                              charge(8);   // EORI.W #$F,D3
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    movea_w(0xFFF0, A3);                            charge(8);   // MOVEA.W #-16,A3
    move_w(0x0400, D6);                             charge(8);   // MOVE.W #$400,D6
    BSR(0x00FDC0, func_00F47E, 18);                              // BSR.W $00F47E
    move_b(0x40, D2);                               charge(8);   // MOVE.B #$40,D2
    charge(10); JMP(0x00F81A);                                   // BRA.W $00F81A
loc_00FDC8:
    move_b(read8(A0 + OBJ_X_RADIUS), D0);           charge(12);  // MOVE.B $1F(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(D0, D3);                                  charge(4);   // SUB.W D0,D3
    eor_w(0x000F, D3);                              charge(8);   // EORI.W #$F,D3
    movea_w(SENSOR_ANGLE_A, A4);                    charge(8);   // LEA ($F768).w,A4
    movea_w(0xFFF0, A3);                            charge(8);   // MOVEA.W #-16,A3
    move_w(0x0400, D6);                             charge(8);   // MOVE.W #$400,D6
    BSR(0x00FDE4, func_00F47E, 18);                              // BSR.W $00F47E
    move_b(0x40, D2);                               charge(8);   // MOVE.B #$40,D2
    charge(10); JMP(0x00F81A);                                   // BRA.W $00F81A
}
uint32_t func_00FD9A(uint32_t) { return probe_left(0x00FD9A); }
uint32_t func_00FDA8(uint32_t) { return probe_left(0x00FDA8); }
uint32_t func_00FDC8(uint32_t) { return probe_left(0x00FDC8); }
