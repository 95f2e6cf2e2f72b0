// Character 2 on a wall after a glide (glide_state 4) and climbing over its top edge
// (glide_state 5). On the wall the character climbs up and down with the pad (1 px a
// frame, 2 in the special form), cycling its climbing frames 0xB7-0xBC one step every
// fourth frame of movement; it lets go when zone events lock walls, when something moved
// it off the column it grabbed, when it stands on an object or when the wall ends below
// its feet; it lands on a floor below it (a ceiling under reversed gravity), pulls itself
// over the wall's top edge through the four entries of the climb-up table, and jumps off
// the wall, away from it, when A, B or C is pressed.
#include "game/character2/ram.h"
#include "runtime/translated.h"

// One frame on the wall.
uint32_t func_016BB6(uint32_t) {
    // Let go: walls locked, moved off the grab column, or standing on an object.
    tst_b(read8(CHAR2_WALL_LOCK));                  charge(12);  // TST.B ($F74F).w
    charge(12); if (N()) JMP(0x016ED2);                          // BMI.W $016ED2
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    cmp_w(read16(A0 + OBJ_WALL_GRAB_X), D0);        charge(12);  // CMP.W $12(A0),D0
    charge(10); if (!Z()) JMP(0x016ED2);                         // BNE.W $016ED2
    btst_m(STATUS_ON_OBJECT, A0 + OBJ_STATUS);      charge(16);  // BTST #3,$2A(A0)
    charge(10); if (!Z()) JMP(0x016ED2);                         // BNE.W $016ED2
    clr_w_m(A0 + OBJ_GROUND_VEL);                charge(16);  // CLR.W $1C(A0)
    clr_w_m(A0 + OBJ_XVEL);                      charge(16);  // CLR.W $18(A0)
    clr_w_m(A0 + OBJ_YVEL);                      charge(16);  // CLR.W $1A(A0)
    move_l_m(read32(COLLISION_TABLE_1), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B4).w,($F796).w
    cmp_b(0x0D, read8(A0 + OBJ_SIDE_SOLID_BIT));    charge(16);  // CMPI.B #$D,$47(A0)
    charge(8); if (Z()) goto layer_set;                          // BEQ.S layer_set
    move_l_m(read32(COLLISION_TABLE_2), COLLISION_INDEX_PTR);  charge(28);  // MOVE.L ($F7B8).w,($F796).w
layer_set:
    move_b(read8(A0 + OBJ_SIDE_SOLID_BIT), D5);     charge(12);  // MOVE.B $47(A0),D5
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    btst_m(0, CTRL_P1_HELD);                        charge(16);  // BTST #0,($F602).w
    charge(12); if (Z()) goto not_up;                            // BEQ.W not_up
    // Up: no wall within 3 px at head height starts the climb over the edge; a wall not
    // quite touching there holds the character still; a ceiling pushes it back down.
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(10); if (!Z()) goto up_reversed;                      // BNE.S up_reversed
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    sub_w(0x0B, D2);                                charge(8);   // SUBI.W #$B,D2
    BSR(0x016C16, func_016F4E, 18);                              // BSR.W $016F4E
    cmp_w(4, D1);                                   charge(8);   // CMPI.W #4,D1
    charge(10); if (cc_ge()) JMP(0x016EBA);                      // BGE.W $016EBA
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!Z()) goto tail;                             // BNE.W tail
    move_b(read8(A0 + OBJ_SIDE_SOLID_BIT), D5);     charge(12);  // MOVE.B $47(A0),D5
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    sub_w(8, D2);                                   charge(4);   // SUBQ.W #8,D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    JSR(0x016C38, func_00FBEE, 20);                              // JSR ($00FBEE).l
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto climb_up;                         // BPL.S climb_up
    sub_w_m(D1, A0 + OBJ_Y);                        charge(16);  // SUB.W D1,$14(A0)
    moveq(1, D1);                                   charge(4);   // MOVEQ #1,D1
    charge(10); goto idle_test;                                  // BRA.W idle_test
climb_up:
    sub_w_m(1, A0 + OBJ_Y);                         charge(16);  // SUBQ.W #1,$14(A0)
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto climbed_up;                         // BEQ.S climbed_up
    sub_w_m(1, A0 + OBJ_Y);                         charge(16);  // SUBQ.W #1,$14(A0)
climbed_up:
    moveq(1, D1);                                   charge(4);   // MOVEQ #1,D1
    // Not above the top of a level that does not wrap (16 px below camera_min_y).
    cmp_w(0xFF00, read16(CAMERA_MIN_Y));            charge(16);  // CMPI.W #-$100,($EE18).w
    charge(12); if (Z()) goto idle_test;                         // BEQ.W idle_test
    move_w(read16(CAMERA_MIN_Y), D0);               charge(12);  // MOVE.W ($EE18).w,D0
    add_w(0x10, D0);                                charge(8);   // ADDI.W #$10,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(12); if (cc_le()) goto idle_test;                     // BLE.W idle_test
    move_w_m(D0, A0 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A0)
    charge(10); goto idle_test;                                  // BRA.W idle_test
    // Up under reversed gravity: the mirror image, the limit below camera_max_y + 0xD0.
up_reversed:
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    add_w(0x0B, D2);                                charge(8);   // ADDI.W #$B,D2
    BSR(0x016C84, func_016F4E, 18);                              // BSR.W $016F4E
    cmp_w(4, D1);                                   charge(8);   // CMPI.W #4,D1
    charge(10); if (cc_ge()) JMP(0x016EBA);                      // BGE.W $016EBA
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!Z()) goto tail;                             // BNE.W tail
    move_b(read8(A0 + OBJ_SIDE_SOLID_BIT), D5);     charge(12);  // MOVE.B $47(A0),D5
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    add_w(8, D2);                                   charge(4);   // ADDQ.W #8,D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    JSR(0x016CA6, func_00F828, 20);                              // JSR ($00F828).l
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto climb_up_reversed;                // BPL.S climb_up_reversed
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    moveq(1, D1);                                   charge(4);   // MOVEQ #1,D1
    charge(10); goto idle_test;                                  // BRA.W idle_test
climb_up_reversed:
    add_w_m(1, A0 + OBJ_Y);                         charge(16);  // ADDQ.W #1,$14(A0)
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto climbed_up_reversed;                // BEQ.S climbed_up_reversed
    add_w_m(1, A0 + OBJ_Y);                         charge(16);  // ADDQ.W #1,$14(A0)
climbed_up_reversed:
    moveq(1, D1);                                   charge(4);   // MOVEQ #1,D1
    cmp_w(0xFF00, read16(CAMERA_MIN_Y));            charge(16);  // CMPI.W #-$100,($EE18).w
    charge(12); if (Z()) goto idle_test;                         // BEQ.W idle_test
    move_w(read16(CAMERA_MAX_Y), D0);               charge(12);  // MOVE.W ($EE1A).w,D0
    add_w(0xD0, D0);                                charge(8);   // ADDI.W #$D0,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(10); if (cc_ge()) goto idle_test;                     // BGE.W idle_test
    move_w_m(D0, A0 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A0)
    charge(10); goto idle_test;                                  // BRA.W idle_test
    // Down: off the step-down frame 0xBD first (3 px down and away from the wall); the
    // wall must still touch at the feet; a floor below lands the character.
not_up:
    btst_m(1, CTRL_P1_HELD);                        charge(16);  // BTST #1,($F602).w
    charge(12); if (Z()) goto idle_test;                         // BEQ.W idle_test
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(10); if (!Z()) goto down_reversed;                    // BNE.S down_reversed
    cmp_b(0xBD, read8(A0 + OBJ_MAPPING_FRAME));     charge(16);  // CMPI.B #$BD,$22(A0)
    charge(10); if (!Z()) goto down_wall;                        // BNE.S down_wall
    move_b_m(0xB7, A0 + OBJ_MAPPING_FRAME);         charge(16);  // MOVE.B #$B7,$22(A0)
    add_w_m(3, A0 + OBJ_Y);                         charge(16);  // ADDQ.W #3,$14(A0)
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(10); if (!Z()) goto away_right;                       // BNE.S away_right
    sub_w_m(3, A0 + OBJ_X);                         charge(16);  // SUBQ.W #3,$10(A0)
    charge(10); goto down_wall;                                  // BRA.S down_wall
away_right:
    add_w_m(3, A0 + OBJ_X);                         charge(16);  // ADDQ.W #3,$10(A0)
down_wall:
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    add_w(0x0B, D2);                                charge(8);   // ADDI.W #$B,D2
    BSR(0x016D26, func_016F4E, 18);                              // BSR.W $016F4E
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!Z()) JMP(0x016ED2);                         // BNE.W $016ED2
    move_b(read8(A0 + OBJ_TOP_SOLID_BIT), D5);      charge(12);  // MOVE.B $46(A0),D5
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    add_w(9, D2);                                   charge(8);   // ADDI.W #9,D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    JSR(0x016D42, func_00F828, 20);                              // JSR ($00F828).l
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(12); if (N()) goto land;                              // BMI.W land
    add_w_m(1, A0 + OBJ_Y);                         charge(16);  // ADDQ.W #1,$14(A0)
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto climbed_down;                       // BEQ.S climbed_down
    add_w_m(1, A0 + OBJ_Y);                         charge(16);  // ADDQ.W #1,$14(A0)
climbed_down:
    moveq(-1, D1);                                  charge(4);   // MOVEQ #-1,D1
    charge(10); goto idle_test;                                  // BRA.S idle_test
    // Down under reversed gravity: the mirror image, landing on a ceiling.
down_reversed:
    cmp_b(0xBD, read8(A0 + OBJ_MAPPING_FRAME));     charge(16);  // CMPI.B #$BD,$22(A0)
    charge(10); if (!Z()) goto down_wall_reversed;               // BNE.S down_wall_reversed
    move_b_m(0xB7, A0 + OBJ_MAPPING_FRAME);         charge(16);  // MOVE.B #$B7,$22(A0)
    sub_w_m(3, A0 + OBJ_Y);                         charge(16);  // SUBQ.W #3,$14(A0)
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(10); if (!Z()) goto away_right_reversed;              // BNE.S away_right_reversed
    sub_w_m(3, A0 + OBJ_X);                         charge(16);  // SUBQ.W #3,$10(A0)
    charge(10); goto down_wall_reversed;                         // BRA.S down_wall_reversed
away_right_reversed:
    add_w_m(3, A0 + OBJ_X);                         charge(16);  // ADDQ.W #3,$10(A0)
down_wall_reversed:
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    sub_w(0x0B, D2);                                charge(8);   // SUBI.W #$B,D2
    BSR(0x016D8A, func_016F4E, 18);                              // BSR.W $016F4E
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!Z()) JMP(0x016ED2);                         // BNE.W $016ED2
    move_b(read8(A0 + OBJ_TOP_SOLID_BIT), D5);      charge(12);  // MOVE.B $46(A0),D5
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    sub_w(9, D2);                                   charge(8);   // SUBI.W #9,D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    JSR(0x016DA6, func_00FBEE, 20);                              // JSR ($00FBEE).l
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(12); if (N()) goto land_ceiling;                      // BMI.W land_ceiling
    sub_w_m(1, A0 + OBJ_Y);                         charge(16);  // SUBQ.W #1,$14(A0)
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto climbed_down_reversed;              // BEQ.S climbed_down_reversed
    sub_w_m(1, A0 + OBJ_Y);                         charge(16);  // SUBQ.W #1,$14(A0)
climbed_down_reversed:
    moveq(-1, D1);                                  charge(4);   // MOVEQ #-1,D1
    // Hanging still: the floor below (also under reversed gravity) lands the character;
    // otherwise its distance is the step of the frame cycle.
idle_test:
    move_b(read8(CTRL_P1_HELD), D0);                charge(12);  // MOVE.B ($F602).w,D0
    and_b(3, D0);                                   charge(8);   // ANDI.B #3,D0
    charge(10); if (!Z()) goto frame_step;                       // BNE.S frame_step
    move_b(read8(A0 + OBJ_TOP_SOLID_BIT), D5);      charge(12);  // MOVE.B $46(A0),D5
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    add_w(9, D2);                                   charge(8);   // ADDI.W #9,D2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    JSR(0x016DDC, func_00F828, 20);                              // JSR ($00F828).l
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(12); if (N()) goto land;                              // BMI.W land
    // The climbing frames 0xB7-0xBC, one step (forward climbing up, back climbing down)
    // every fourth frame of movement.
frame_step:
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(8); if (Z()) goto tail;                               // BEQ.S tail
    sub_b_m(1, A0 + OBJ_GLIDE_ANGLE);               charge(16);  // SUBQ.B #1,$25(A0)
    charge(10); if (!N()) goto tail;                             // BPL.S tail
    move_b_m(3, A0 + OBJ_GLIDE_ANGLE);              charge(16);  // MOVE.B #3,$25(A0)
    move_b(read8(A0 + OBJ_MAPPING_FRAME), D0);      charge(12);  // MOVE.B $22(A0),D0
    add_b(D1, D0);                                  charge(4);   // ADD.B D1,D0
    cmp_b(0xB7, D0);                                charge(8);   // CMPI.B #$B7,D0
    charge(10); if (!C()) goto not_below;                        // BCC.S not_below
    move_b(0xBC, D0);                               charge(8);   // MOVE.B #$BC,D0
not_below:
    cmp_b(0xBC, D0);                                charge(8);   // CMPI.B #$BC,D0
    charge(8); if (cc_ls()) goto frame_set;                      // BLS.S frame_set
    move_b(0xB7, D0);                               charge(8);   // MOVE.B #$B7,D0
frame_set:
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    // The pose is held; A, B or C newly pressed jumps off the wall, away from it.
tail:
    move_b_m(0x20, A0 + OBJ_ANIM_TIMER);            charge(16);  // MOVE.B #$20,$24(A0)
    move_b_m(0, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A0)
    move_w(read16(CTRL_P1_HELD), D0);               charge(12);  // MOVE.W ($F602).w,D0
    and_w(0x0070, D0);                              charge(8);   // ANDI.W #$70,D0
    charge(8); if (Z()) goto done;                               // BEQ.S done
    move_w_m(0xFC80, A0 + OBJ_YVEL);                charge(16);  // MOVE.W #-$380,$1A(A0)
    move_w_m(0x0400, A0 + OBJ_XVEL);                charge(16);  // MOVE.W #$400,$18(A0)
    bchg_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BCHG #0,$2A(A0)
    charge(10); if (!Z()) goto jump_right;                       // BNE.S jump_right
    neg_w_m(A0 + OBJ_XVEL);                         charge(16);  // NEG.W $18(A0)
jump_right:
    bset_m(STATUS_IN_AIR, A0 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A0)
    move_b_m(1, A0 + OBJ_JUMPING);                  charge(16);  // MOVE.B #1,$40(A0)
    move_b_m(0x0E, A0 + OBJ_Y_RADIUS);              charge(16);  // MOVE.B #$E,$1E(A0)
    move_b_m(7, A0 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #7,$1F(A0)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
    bset_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(20);  // BSET #2,$2A(A0)
    move_b_m(0, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #0,$2F(A0)
done:
    RTS();                                                       // RTS
    // Landed on the floor below: standing, at the floor's angle.
land:
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    move_b_m(read8(SENSOR_ANGLE_A), A0 + OBJ_ANGLE);  charge(20);  // MOVE.B ($F768).w,$26(A0)
    clr_w_m(A0 + OBJ_GROUND_VEL);                charge(16);  // CLR.W $1C(A0)
    clr_w_m(A0 + OBJ_XVEL);                      charge(16);  // CLR.W $18(A0)
    clr_w_m(A0 + OBJ_YVEL);                      charge(16);  // CLR.W $1A(A0)
    BSR(0x016E84, func_017B24, 18);                              // BSR.W $017B24
    move_b_m(5, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #5,$20(A0)
    RTS();                                                       // RTS
    // Landed on a ceiling (reversed gravity): the angle mirrored, (0x80 - a).
land_ceiling:
    sub_w_m(D1, A0 + OBJ_Y);                        charge(16);  // SUB.W D1,$14(A0)
    move_b(read8(SENSOR_ANGLE_A), D0);              charge(12);  // MOVE.B ($F768).w,D0
    add_b(0x40, D0);                                charge(8);   // ADDI.B #$40,D0
    neg_b(D0);                                      charge(4);   // NEG.B D0
    sub_b(0x40, D0);                                charge(8);   // SUBI.B #$40,D0
    move_b_m(D0, A0 + OBJ_ANGLE);                   charge(12);  // MOVE.B D0,$26(A0)
    clr_w_m(A0 + OBJ_GROUND_VEL);                charge(16);  // CLR.W $1C(A0)
    clr_w_m(A0 + OBJ_XVEL);                      charge(16);  // CLR.W $18(A0)
    clr_w_m(A0 + OBJ_YVEL);                      charge(16);  // CLR.W $1A(A0)
    BSR(0x016EB2, func_017B24, 18);                              // BSR.W $017B24
    move_b_m(5, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #5,$20(A0)
    RTS();                                                       // RTS
}

// Start the climb over the edge (state 5): the first climb-up entry at once, unless the
// character is on the step-down frame 0xBD, where the climb goes on from where it is.
uint32_t func_016EBA(uint32_t) {
    move_b_m(GLIDE_CLIMBING_LEDGE, A0 + OBJ_AIR_ACTION);  charge(16);  // MOVE.B #5,$2F(A0)
    cmp_b(0xBD, read8(A0 + OBJ_MAPPING_FRAME));     charge(16);  // CMPI.B #$BD,$22(A0)
    charge(8); if (Z()) goto done;                               // BEQ.S done
    move_b_m(0, A0 + OBJ_GLIDE_ANGLE);              charge(16);  // MOVE.B #0,$25(A0)
    BSR(0x016ED0, func_016EFE, 18);                              // BSR.S $016EFE
done:
    RTS();                                                       // RTS
}

// Let go of the wall: a fall (state 2) in the falling pose, standing radii.
uint32_t func_016ED2(uint32_t) {
    move_b_m(GLIDE_FALLING, A0 + OBJ_AIR_ACTION);   charge(16);  // MOVE.B #2,$2F(A0)
    move_w_m(0x2121, A0 + OBJ_ANIM);                charge(16);  // MOVE.W #$2121,$20(A0)
    move_b_m(0xCB, A0 + OBJ_MAPPING_FRAME);         charge(16);  // MOVE.B #$CB,$22(A0)
    move_b_m(7, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #7,$24(A0)
    move_b_m(1, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #1,$23(A0)
    move_b_m(read8(A0 + OBJ_DEFAULT_Y_RADIUS), A0 + OBJ_Y_RADIUS);  charge(20);  // MOVE.B $44(A0),$1E(A0)
    move_b_m(read8(A0 + OBJ_DEFAULT_X_RADIUS), A0 + OBJ_X_RADIUS);  charge(20);  // MOVE.B $45(A0),$1F(A0)
    RTS();                                                       // RTS
}

// The next climb-up entry: frame, x step (mirrored facing left), y step (mirrored under
// reversed gravity), delay; the entry offset moves on by 4.
uint32_t func_016EFE(uint32_t) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_GLIDE_ANGLE), D0);        charge(12);  // MOVE.B $25(A0),D0
    movea_l(CLIMB_UP_TABLE + sext_w(D0), A1);       charge(12);  // LEA $016F3E(PC,D0.W),A1
    move_b_m(read8(pi_b(A1)), A0 + OBJ_MAPPING_FRAME);  charge(16);  // MOVE.B (A1)+,$22(A0)
    move_b(read8(pi_b(A1)), D0);                    charge(8);   // MOVE.B (A1)+,D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto x_set;                              // BEQ.S x_set
    neg_w(D0);                                      charge(4);   // NEG.W D0
x_set:
    add_w_m(D0, A0 + OBJ_X);                        charge(16);  // ADD.W D0,$10(A0)
    move_b(read8(pi_b(A1)), D0);                    charge(8);   // MOVE.B (A1)+,D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto y_set;                              // BEQ.S y_set
    neg_w(D0);                                      charge(4);   // NEG.W D0
y_set:
    add_w_m(D0, A0 + OBJ_Y);                        charge(16);  // ADD.W D0,$14(A0)
    move_b_m(read8(pi_b(A1)), A0 + OBJ_ANIM_TIMER);  charge(16);  // MOVE.B (A1)+,$24(A0)
    add_b_m(4, A0 + OBJ_GLIDE_ANGLE);               charge(16);  // ADDQ.B #4,$25(A0)
    move_b_m(0, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A0)
    RTS();                                                       // RTS
}

// The wall probe ahead of the character at the y in D2: the distance from its side to the
// wall in the direction it faces (0 touching, negative inside), through the wall probes.
uint32_t func_016F4E(uint32_t) {
    move_b(read8(A0 + OBJ_SIDE_SOLID_BIT), D5);     charge(12);  // MOVE.B $47(A0),D5
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(10); if (!Z()) goto facing_left;                      // BNE.S facing_left
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    charge(10); JMP(0x00FAA4);                                   // BRA.W $00FAA4
facing_left:
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    sub_w(1, D3);                                   charge(4);   // SUBQ.W #1,D3
    charge(10); JMP(0x00FDC8);                                   // BRA.W $00FDC8
}

// One frame of the climb over the edge: each entry lasts its delay (the animation routine
// counts anim_timer down); after the fourth the character stands on top of the ledge.
uint32_t func_016F6C(uint32_t) {
    tst_b(read8(A0 + OBJ_ANIM_TIMER));              charge(12);  // TST.B $24(A0)
    charge(10); if (!Z()) goto done;                             // BNE.S done
    BSR(0x016F74, func_016EFE, 18);                              // BSR.S $016EFE
    cmp_b(0x10, read8(A0 + OBJ_GLIDE_ANGLE));       charge(16);  // CMPI.B #$10,$25(A0)
    charge(10); if (!Z()) goto done;                             // BNE.S done
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto standing;                           // BEQ.S standing
    sub_w_m(1, A0 + OBJ_X);                         charge(16);  // SUBQ.W #1,$10(A0)
standing:
    JSR(0x016FA0, func_017B24, 20);                              // JSR ($017B24).l
    move_b_m(5, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #5,$20(A0)
done:
    RTS();                                                       // RTS
}
