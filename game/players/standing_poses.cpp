// Standing poses and looking: the stretch of the ground movement that runs after the input
// step. A player standing still on level ground stands (anim 5), balances at the edge of
// the terrain or of the object under it (anim 6, or 12 further out; the player turns
// toward the drop), looks up (anim 7) or crouches (anim 8). Up or down held for 120 frames
// pans the view by moving the camera offset word at A5 two pixels a frame toward its
// target; otherwise the offset eases back to its rest value 96. Every path continues at
// the friction step of the ground movement.
//
// The floor-edge tests read the sensor angle bytes the control stage copied after the
// previous frame's movement: 3 means that sensor found no floor.
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

static uint32_t standing_poses(uint32_t entry) {
    switch (entry) {
    case 0x0110C8: goto loc_0110C8;
    case 0x0110F6: goto loc_0110F6;
    case 0x011108: goto loc_011108;
    case 0x011118: goto loc_011118;
    case 0x011128: goto loc_011128;
    case 0x011146: goto loc_011146;
    case 0x011166: goto loc_011166;
    case 0x011184: goto loc_011184;
    case 0x0111CE: goto loc_0111CE;
    case 0x0111F6: goto loc_0111F6;
    case 0x011228: goto loc_011228;
    case 0x011250: goto loc_011250;
    case 0x011258: goto loc_011258;
    case 0x011260: goto loc_011260;
    case 0x011268: goto loc_011268;
    case 0x01126E: goto loc_01126E;
    case 0x011276: goto loc_011276;
    case 0x0112A6: goto loc_0112A6;
    case 0x0112B0: goto loc_0112B0;
    case 0x0112E0: goto loc_0112E0;
    case 0x0112EA: goto loc_0112EA;
    case 0x0112F0: goto loc_0112F0;
    case 0x0112FA: goto loc_0112FA;
    }
    // Standing still on level ground: pushing ends and the standing pose is set; then
    // the edge tests on the object stood on or on the terrain.
loc_011092:
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    charge(10); if (!Z()) goto loc_0112EA;                       // BNE.W loc_0112EA
    tst_w(read16(A0 + OBJ_GROUND_VEL));             charge(12);  // TST.W $1C(A0)
    charge(10); if (!Z()) goto loc_0112EA;                       // BNE.W loc_0112EA
    bclr_m(5, A0 + OBJ_STATUS);                     charge(20);  // BCLR #5,$2A(A0)
    move_b_m(5, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #5,$20(A0)
    btst_m(3, A0 + OBJ_STATUS);                     charge(16);  // BTST #3,$2A(A0)
    charge(12); if (Z()) goto loc_011184;                        // BEQ.W loc_011184
    movea_w(read16(A0 + OBJ_STANDING_ON), A1);      charge(12);  // MOVEA.W $42(A0),A1
    tst_b(read8(A1 + OBJ_STATUS));                  charge(12);  // TST.B $2A(A1)
    // An object being deleted gives no edge. D1: the player's x from the object's left
    // side; D2: two pixels short of its right side.
loc_0110C8:
    charge(12); if (N()) goto loc_011276;                        // BMI.W loc_011276
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A1 + OBJ_WIDTH_PIXELS), D1);       charge(12);  // MOVE.B 7(A1),D1
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    sub_w(2, D2);                                   charge(4);   // SUBQ.W #2,D2
    add_w(read16(A0 + OBJ_X), D1);                  charge(12);  // ADD.W $10(A0),D1
    sub_w(read16(A1 + OBJ_X), D1);                  charge(12);  // SUB.W $10(A1),D1
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(10); if (!Z()) goto loc_0110F6;                       // BNE.W loc_0110F6
    cmp_w(2, D1);                                   charge(8);   // CMPI.W #2,D1
    charge(8); if (cc_lt()) goto loc_011146;                     // BLT.S loc_011146
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(10); if (cc_ge()) goto loc_011108;                    // BGE.S loc_011108
    charge(10); goto loc_011276;                                 // BRA.W loc_011276
    // The special form balances with anim 6 only.
loc_0110F6:
    cmp_w(2, D1);                                   charge(8);   // CMPI.W #2,D1
    charge(12); if (cc_lt()) goto loc_011268;                    // BLT.W loc_011268
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(10); if (cc_ge()) goto loc_011258;                    // BGE.W loc_011258
    charge(10); goto loc_011276;                                 // BRA.W loc_011276
    // Right edge of the object: 6 or more pixels past D2 is the stronger pose.
loc_011108:
    btst_m(0, A0 + OBJ_STATUS);                     charge(16);  // BTST #0,$2A(A0)
    charge(10); if (!Z()) goto loc_011128;                       // BNE.S loc_011128
    move_b_m(6, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #6,$20(A0)
    add_w(6, D2);                                   charge(4);   // ADDQ.W #6,D2
loc_011118:
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(12); if (cc_lt()) goto loc_0112EA;                    // BLT.W loc_0112EA
    move_b_m(0x0C, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$C,$20(A0)
    charge(10); goto loc_0112EA;                                 // BRA.W loc_0112EA
loc_011128:
    bclr_m(0, A0 + OBJ_STATUS);                     charge(20);  // BCLR #0,$2A(A0)
    move_b_m(6, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #6,$20(A0)
    add_w(6, D2);                                   charge(4);   // ADDQ.W #6,D2
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(12); if (cc_lt()) goto loc_0112EA;                    // BLT.W loc_0112EA
    move_b_m(0x0C, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$C,$20(A0)
    charge(10); goto loc_0112EA;                                 // BRA.W loc_0112EA
    // Left edge of the object: more than 4 pixels beyond it is the stronger pose.
loc_011146:
    btst_m(0, A0 + OBJ_STATUS);                     charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto loc_011166;                         // BEQ.S loc_011166
    move_b_m(6, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #6,$20(A0)
    cmp_w(0xFFFC, D1);                              charge(8);   // CMPI.W #-4,D1
    charge(10); if (cc_ge()) goto loc_0112EA;                    // BGE.W loc_0112EA
    move_b_m(0x0C, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$C,$20(A0)
    charge(10); goto loc_0112EA;                                 // BRA.W loc_0112EA
loc_011166:
    bset_m(0, A0 + OBJ_STATUS);                     charge(20);  // BSET #0,$2A(A0)
    move_b_m(6, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #6,$20(A0)
    cmp_w(0xFFFC, D1);                              charge(8);   // CMPI.W #-4,D1
    charge(10); if (cc_ge()) goto loc_0112EA;                    // BGE.W loc_0112EA
    move_b_m(0x0C, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$C,$20(A0)
    charge(10); goto loc_0112EA;                                 // BRA.W loc_0112EA
    // Terrain: floor 12 or more pixels below the player's x is an edge; the sensor that
    // found no floor last frame tells its side, and a second probe 6 pixels further in
    // chooses the stronger pose.
loc_011184:
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    JSR(0x01118C, func_012006, 18);                              // BSR.W $012006
    cmp_w(0x000C, D1);                              charge(8);   // CMPI.W #$C,D1
    charge(12); if (cc_lt()) goto loc_011276;                    // BLT.W loc_011276
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(10); if (!Z()) goto loc_011250;                       // BNE.W loc_011250
    cmp_b(3, read8(A0 + OBJ_LAST_SENSOR_ANGLE_A));  charge(16);  // CMPI.B #3,$3A(A0)
    charge(10); if (!Z()) goto loc_0111F6;                       // BNE.S loc_0111F6
    btst_m(0, A0 + OBJ_STATUS);                     charge(16);  // BTST #0,$2A(A0)
    charge(10); if (!Z()) goto loc_0111CE;                       // BNE.S loc_0111CE
    move_b_m(6, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #6,$20(A0)
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    sub_w(6, D3);                                   charge(4);   // SUBQ.W #6,D3
    JSR(0x0111BC, func_012006, 18);                              // BSR.W $012006
    cmp_w(0x000C, D1);                              charge(8);   // CMPI.W #$C,D1
    charge(12); if (cc_lt()) goto loc_0112EA;                    // BLT.W loc_0112EA
    move_b_m(0x0C, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$C,$20(A0)
    charge(10); goto loc_0112EA;                                 // BRA.W loc_0112EA
loc_0111CE:
    bclr_m(0, A0 + OBJ_STATUS);                     charge(20);  // BCLR #0,$2A(A0)
    move_b_m(6, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #6,$20(A0)
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    sub_w(6, D3);                                   charge(4);   // SUBQ.W #6,D3
    JSR(0x0111E4, func_012006, 18);                              // BSR.W $012006
    cmp_w(0x000C, D1);                              charge(8);   // CMPI.W #$C,D1
    charge(12); if (cc_lt()) goto loc_0112EA;                    // BLT.W loc_0112EA
    move_b_m(0x0C, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$C,$20(A0)
    charge(10); goto loc_0112EA;                                 // BRA.W loc_0112EA
loc_0111F6:
    cmp_b(3, read8(A0 + OBJ_LAST_SENSOR_ANGLE_B));  charge(16);  // CMPI.B #3,$3B(A0)
    charge(10); if (!Z()) goto loc_011276;                       // BNE.S loc_011276
    btst_m(0, A0 + OBJ_STATUS);                     charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto loc_011228;                         // BEQ.S loc_011228
    move_b_m(6, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #6,$20(A0)
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    add_w(6, D3);                                   charge(4);   // ADDQ.W #6,D3
    JSR(0x011216, func_012006, 18);                              // BSR.W $012006
    cmp_w(0x000C, D1);                              charge(8);   // CMPI.W #$C,D1
    charge(12); if (cc_lt()) goto loc_0112EA;                    // BLT.W loc_0112EA
    move_b_m(0x0C, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$C,$20(A0)
    charge(10); goto loc_0112EA;                                 // BRA.W loc_0112EA
loc_011228:
    bset_m(0, A0 + OBJ_STATUS);                     charge(20);  // BSET #0,$2A(A0)
    move_b_m(6, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #6,$20(A0)
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    add_w(6, D3);                                   charge(4);   // ADDQ.W #6,D3
    JSR(0x01123E, func_012006, 18);                              // BSR.W $012006
    cmp_w(0x000C, D1);                              charge(8);   // CMPI.W #$C,D1
    charge(12); if (cc_lt()) goto loc_0112EA;                    // BLT.W loc_0112EA
    move_b_m(0x0C, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$C,$20(A0)
    charge(10); goto loc_0112EA;                                 // BRA.W loc_0112EA
    // Terrain edges in the special form: the side only, anim 6.
loc_011250:
    cmp_b(3, read8(A0 + OBJ_LAST_SENSOR_ANGLE_A));  charge(16);  // CMPI.B #3,$3A(A0)
    charge(10); if (!Z()) goto loc_011260;                       // BNE.S loc_011260
loc_011258:
    bclr_m(0, A0 + OBJ_STATUS);                     charge(20);  // BCLR #0,$2A(A0)
    charge(10); goto loc_01126E;                                 // BRA.S loc_01126E
loc_011260:
    cmp_b(3, read8(A0 + OBJ_LAST_SENSOR_ANGLE_B));  charge(16);  // CMPI.B #3,$3B(A0)
    charge(10); if (!Z()) goto loc_011276;                       // BNE.S loc_011276
loc_011268:
    bset_m(0, A0 + OBJ_STATUS);                     charge(20);  // BSET #0,$2A(A0)
loc_01126E:
    move_b_m(6, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #6,$20(A0)
    charge(10); goto loc_0112EA;                                 // BRA.S loc_0112EA
    // Looking: down first (both held crouches). The pan starts once the button has been
    // held for 120 frames; before that the offset relaxes.
loc_011276:
    btst_m(1, CTRL_P1_HELD);                        charge(16);  // BTST #1,($F602).w
    charge(8); if (Z()) goto loc_0112B0;                         // BEQ.S loc_0112B0
    move_b_m(8, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #8,$20(A0)
    add_b_m(1, A0 + OBJ_LOOK_DELAY);                charge(16);  // ADDQ.B #1,$39(A0)
    cmp_b(0x78, read8(A0 + OBJ_LOOK_DELAY));        charge(16);  // CMPI.B #$78,$39(A0)
    charge(8); if (C()) goto loc_0112F0;                         // BCS.S loc_0112F0
    move_b_m(0x78, A0 + OBJ_LOOK_DELAY);            charge(16);  // MOVE.B #$78,$39(A0)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(10); if (!Z()) goto loc_0112A6;                       // BNE.S loc_0112A6
    cmp_w(0x0008, read16(A5));                      charge(12);  // CMPI.W #8,(A5)
    charge(8); if (Z()) JMP(0x0112FC);                           // BEQ.S $0112FC
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
    charge(10); JMP(0x0112FC);                                   // BRA.S $0112FC
loc_0112A6:
    cmp_w(0x00D8, read16(A5));                      charge(12);  // CMPI.W #$D8,(A5)
    charge(8); if (Z()) JMP(0x0112FC);                           // BEQ.S $0112FC
    add_w_m(2, A5);                                 charge(12);  // ADDQ.W #2,(A5)
    charge(10); JMP(0x0112FC);                                   // BRA.S $0112FC
loc_0112B0:
    btst_m(0, CTRL_P1_HELD);                        charge(16);  // BTST #0,($F602).w
    charge(8); if (Z()) goto loc_0112EA;                         // BEQ.S loc_0112EA
    move_b_m(7, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #7,$20(A0)
    add_b_m(1, A0 + OBJ_LOOK_DELAY);                charge(16);  // ADDQ.B #1,$39(A0)
    cmp_b(0x78, read8(A0 + OBJ_LOOK_DELAY));        charge(16);  // CMPI.B #$78,$39(A0)
    charge(8); if (C()) goto loc_0112F0;                         // BCS.S loc_0112F0
    move_b_m(0x78, A0 + OBJ_LOOK_DELAY);            charge(16);  // MOVE.B #$78,$39(A0)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(10); if (!Z()) goto loc_0112E0;                       // BNE.S loc_0112E0
    cmp_w(0x00C8, read16(A5));                      charge(12);  // CMPI.W #$C8,(A5)
    charge(8); if (Z()) JMP(0x0112FC);                           // BEQ.S $0112FC
    add_w_m(2, A5);                                 charge(12);  // ADDQ.W #2,(A5)
    charge(10); JMP(0x0112FC);                                   // BRA.S $0112FC
loc_0112E0:
    cmp_w(0x0018, read16(A5));                      charge(12);  // CMPI.W #$18,(A5)
    charge(8); if (Z()) JMP(0x0112FC);                           // BEQ.S $0112FC
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
    charge(10); JMP(0x0112FC);                                   // BRA.S $0112FC
    // The look delay restarts, and the camera offset moves two pixels back toward 96.
loc_0112EA:
    move_b_m(0, A0 + OBJ_LOOK_DELAY);               charge(16);  // MOVE.B #0,$39(A0)
loc_0112F0:
    cmp_w(0x0060, read16(A5));                      charge(12);  // CMPI.W #$60,(A5)
    charge(8); if (Z()) JMP(0x0112FC);                           // BEQ.S $0112FC
    charge(10); if (!C()) goto loc_0112FA;                       // BCC.S loc_0112FA
    add_w_m(4, A5);                                 charge(12);  // ADDQ.W #4,(A5)
loc_0112FA:
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
    FALL_THROUGH(0x0112FC);
}
uint32_t func_011092(uint32_t) { return standing_poses(0x011092); }
uint32_t func_0110C8(uint32_t) { return standing_poses(0x0110C8); }
uint32_t func_0110F6(uint32_t) { return standing_poses(0x0110F6); }
uint32_t func_011108(uint32_t) { return standing_poses(0x011108); }
uint32_t func_011118(uint32_t) { return standing_poses(0x011118); }
uint32_t func_011128(uint32_t) { return standing_poses(0x011128); }
uint32_t func_011146(uint32_t) { return standing_poses(0x011146); }
uint32_t func_011166(uint32_t) { return standing_poses(0x011166); }
uint32_t func_011184(uint32_t) { return standing_poses(0x011184); }
uint32_t func_0111CE(uint32_t) { return standing_poses(0x0111CE); }
uint32_t func_0111F6(uint32_t) { return standing_poses(0x0111F6); }
uint32_t func_011228(uint32_t) { return standing_poses(0x011228); }
uint32_t func_011250(uint32_t) { return standing_poses(0x011250); }
uint32_t func_011258(uint32_t) { return standing_poses(0x011258); }
uint32_t func_011260(uint32_t) { return standing_poses(0x011260); }
uint32_t func_011268(uint32_t) { return standing_poses(0x011268); }
uint32_t func_01126E(uint32_t) { return standing_poses(0x01126E); }
uint32_t func_011276(uint32_t) { return standing_poses(0x011276); }
uint32_t func_0112A6(uint32_t) { return standing_poses(0x0112A6); }
uint32_t func_0112B0(uint32_t) { return standing_poses(0x0112B0); }
uint32_t func_0112E0(uint32_t) { return standing_poses(0x0112E0); }
uint32_t func_0112EA(uint32_t) { return standing_poses(0x0112EA); }
uint32_t func_0112F0(uint32_t) { return standing_poses(0x0112F0); }
uint32_t func_0112FA(uint32_t) { return standing_poses(0x0112FA); }
