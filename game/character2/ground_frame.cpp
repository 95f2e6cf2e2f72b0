// Character 2's ground input: once a frame while it walks or stands, the held left and
// right buttons of the logical pad drive the ground speed (the walking routines), a
// character standing still on nearly level ground gets its standing pose (balancing at the
// edge of the terrain or of the object under it, turning round to face the drop, looking
// down or up, with the camera pan after 120 frames), the camera offset relaxes toward its
// rest line, and friction slows it with no direction held. It always runs on into the
// ground velocity step, which turns the ground speed into x and y velocity and stops the
// character at walls.
//
// Registers: A0 = the character, A4 = its speed block, A5 = the camera offset word. D6, D5
// and D4 hold top speed, acceleration and deceleration for the walking routines and the
// velocity step; friction uses D5 (12 in the special form).
#include "game/character2/ram.h"
#include "runtime/translated.h"

uint32_t func_017142(uint32_t) {
    move_w(read16(A4), D6);                         charge(8);   // MOVE.W (A4),D6
    move_w(read16(A4 + 2), D5);                     charge(12);  // MOVE.W 2(A4),D5
    move_w(read16(A4 + 4), D4);                     charge(12);  // MOVE.W 4(A4),D4
    tst_b(read8(A0 + OBJ_STATUS_SECONDARY));        charge(12);  // TST.B $2B(A0)
    charge(12); if (N()) JMP(0x017364);                          // BMI.W $017364
    tst_w(read16(A0 + OBJ_CONTROL_LOCK_TIMER));     charge(12);  // TST.W $32(A0)
    charge(10); if (!Z()) goto no_look;                          // BNE.W no_look
    // Left, then right: with both held both routines run, left first.
    btst_m(2, CTRL_P1_HELD);                        charge(16);  // BTST #2,($F602).w
    charge(8); if (Z()) goto not_left;                           // BEQ.S not_left
    BSR(0x017168, func_017428, 18);                              // BSR.W $017428
not_left:
    btst_m(3, CTRL_P1_HELD);                        charge(16);  // BTST #3,($F602).w
    charge(8); if (Z()) goto standing;                           // BEQ.S standing
    BSR(0x017174, func_0174B4, 18);                              // BSR.W $0174B4
    // Standing still on nearly level ground: pushing ends and the standing pose is set;
    // then the edge tests on the object stood on (D1: the character's x from the object's
    // left side; D2: two pixels short of its right side) or on the terrain.
standing:
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x20, D0);                                charge(8);   // ADDI.B #$20,D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    charge(10); if (!Z()) goto no_look;                          // BNE.W no_look
    tst_w(read16(A0 + OBJ_GROUND_VEL));             charge(12);  // TST.W $1C(A0)
    charge(10); if (!Z()) goto no_look;                          // BNE.W no_look
    bclr_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(20);  // BCLR #5,$2A(A0)
    move_b_m(5, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #5,$20(A0)
    btst_m(STATUS_ON_OBJECT, A0 + OBJ_STATUS);      charge(16);  // BTST #3,$2A(A0)
    charge(12); if (Z()) goto on_terrain;                        // BEQ.W on_terrain
    movea_w(read16(A0 + OBJ_STANDING_ON), A1);      charge(12);  // MOVEA.W $42(A0),A1
    tst_b(read8(A1 + OBJ_STATUS));                  charge(12);  // TST.B $2A(A1)
    charge(12); if (N()) goto looking;                           // BMI.W looking
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A1 + OBJ_WIDTH_PIXELS), D1);       charge(12);  // MOVE.B 7(A1),D1
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    sub_w(2, D2);                                   charge(4);   // SUBQ.W #2,D2
    add_w(read16(A0 + OBJ_X), D1);                  charge(12);  // ADD.W $10(A0),D1
    sub_w(read16(A1 + OBJ_X), D1);                  charge(12);  // SUB.W $10(A1),D1
    cmp_w(2, D1);                                   charge(8);   // CMPI.W #2,D1
    charge(8); if (cc_lt()) goto object_left;                    // BLT.S object_left
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(10); if (cc_ge()) goto object_right;                  // BGE.S object_right
    charge(10); goto looking;                                    // BRA.W looking
    // Balancing at the object's right end: facing left, the character turns round to face
    // the drop and the balancing animation starts again; at the left end the same with the
    // sides swapped.
object_right:
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(10); if (!Z()) goto object_turn_right;                       // BNE.S object_turn_right
    move_b_m(6, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #6,$20(A0)
    charge(10); goto no_look;                                    // BRA.W no_look
object_turn_right:
    bclr_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BCLR #0,$2A(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    move_b_m(4, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #4,$23(A0)
    move_w_m(0x0606, A0 + OBJ_ANIM);                charge(16);  // MOVE.W #$606,$20(A0)
    charge(10); goto no_look;                                    // BRA.W no_look
object_left:
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto object_turn_left;                          // BEQ.S object_turn_left
    move_b_m(6, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #6,$20(A0)
    charge(10); goto no_look;                                    // BRA.W no_look
object_turn_left:
    bset_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BSET #0,$2A(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    move_b_m(4, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #4,$23(A0)
    move_w_m(0x0606, A0 + OBJ_ANIM);                charge(16);  // MOVE.W #$606,$20(A0)
    charge(10); goto no_look;                                    // BRA.W no_look
    // On terrain: the floor 12 px or more below the centre, and the sensor on that side
    // found nothing last frame (angle byte 3).
on_terrain:
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    JSR(0x017236, func_012006, 20);                              // JSR ($012006).l
    cmp_w(0x000C, D1);                              charge(8);   // CMPI.W #$C,D1
    charge(12); if (cc_lt()) goto looking;                       // BLT.W looking
    cmp_b(3, read8(A0 + OBJ_LAST_SENSOR_ANGLE_A));  charge(16);  // CMPI.B #3,$3A(A0)
    charge(10); if (!Z()) goto terrain_left;                     // BNE.S terrain_left
    // Balancing at the terrain's edge, as on an object.
edge_right:
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(10); if (!Z()) goto turn_right;                       // BNE.S turn_right
    move_b_m(6, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #6,$20(A0)
    charge(10); goto no_look;                                    // BRA.W no_look
turn_right:
    bclr_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BCLR #0,$2A(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    move_b_m(4, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #4,$23(A0)
    move_w_m(0x0606, A0 + OBJ_ANIM);                charge(16);  // MOVE.W #$606,$20(A0)
    charge(10); goto no_look;                                    // BRA.W no_look
terrain_left:
    cmp_b(3, read8(A0 + OBJ_LAST_SENSOR_ANGLE_B));  charge(16);  // CMPI.B #3,$3B(A0)
    charge(10); if (!Z()) goto looking;                          // BNE.S looking
edge_left:
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto turn_left;                          // BEQ.S turn_left
    move_b_m(6, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #6,$20(A0)
    charge(10); goto no_look;                                    // BRA.W no_look
turn_left:
    bset_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BSET #0,$2A(A0)
    move_b_m(0, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A0)
    move_b_m(4, A0 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #4,$23(A0)
    move_w_m(0x0606, A0 + OBJ_ANIM);                charge(16);  // MOVE.W #$606,$20(A0)
    charge(10); goto no_look;                                    // BRA.S no_look
    // Looking: down first (both held looks down). The pan starts once the button has been
    // held for 120 frames; before that the offset relaxes.
looking:
    btst_m(1, CTRL_P1_HELD);                        charge(16);  // BTST #1,($F602).w
    charge(8); if (Z()) goto look_up;                            // BEQ.S look_up
    move_b_m(8, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #8,$20(A0)
    add_b_m(1, A0 + OBJ_LOOK_DELAY);                charge(16);  // ADDQ.B #1,$39(A0)
    cmp_b(0x78, read8(A0 + OBJ_LOOK_DELAY));        charge(16);  // CMPI.B #$78,$39(A0)
    charge(8); if (C()) goto relax;                              // BCS.S relax
    move_b_m(0x78, A0 + OBJ_LOOK_DELAY);            charge(16);  // MOVE.B #$78,$39(A0)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(10); if (!Z()) goto down_reversed;                    // BNE.S down_reversed
    cmp_w(0x0008, read16(A5));                      charge(12);  // CMPI.W #8,(A5)
    charge(8); if (Z()) goto friction;                           // BEQ.S friction
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
    charge(10); goto friction;                                   // BRA.S friction
down_reversed:
    cmp_w(0x00D8, read16(A5));                      charge(12);  // CMPI.W #$D8,(A5)
    charge(8); if (Z()) goto friction;                           // BEQ.S friction
    add_w_m(2, A5);                                 charge(12);  // ADDQ.W #2,(A5)
    charge(10); goto friction;                                   // BRA.S friction
look_up:
    btst_m(0, CTRL_P1_HELD);                        charge(16);  // BTST #0,($F602).w
    charge(8); if (Z()) goto no_look;                            // BEQ.S no_look
    move_b_m(7, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #7,$20(A0)
    add_b_m(1, A0 + OBJ_LOOK_DELAY);                charge(16);  // ADDQ.B #1,$39(A0)
    cmp_b(0x78, read8(A0 + OBJ_LOOK_DELAY));        charge(16);  // CMPI.B #$78,$39(A0)
    charge(8); if (C()) goto relax;                              // BCS.S relax
    move_b_m(0x78, A0 + OBJ_LOOK_DELAY);            charge(16);  // MOVE.B #$78,$39(A0)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(10); if (!Z()) goto up_reversed;                      // BNE.S up_reversed
    cmp_w(0x00C8, read16(A5));                      charge(12);  // CMPI.W #$C8,(A5)
    charge(8); if (Z()) goto friction;                           // BEQ.S friction
    add_w_m(2, A5);                                 charge(12);  // ADDQ.W #2,(A5)
    charge(10); goto friction;                                   // BRA.S friction
up_reversed:
    cmp_w(0x0018, read16(A5));                      charge(12);  // CMPI.W #$18,(A5)
    charge(8); if (Z()) goto friction;                           // BEQ.S friction
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
    charge(10); goto friction;                                   // BRA.S friction
    // The look delay restarts, and the camera offset moves two pixels back toward 0x60.
no_look:
    move_b_m(0, A0 + OBJ_LOOK_DELAY);               charge(16);  // MOVE.B #0,$39(A0)
relax:
    cmp_w(0x0060, read16(A5));                      charge(12);  // CMPI.W #$60,(A5)
    charge(8); if (Z()) goto friction;                           // BEQ.S friction
    charge(10); if (!C()) goto relaxed;                          // BCC.S relaxed
    add_w_m(4, A5);                                 charge(12);  // ADDQ.W #4,(A5)
relaxed:
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
    // Friction, by the acceleration (12 in the special form), only with neither left nor
    // right held; it stops at exactly 0 and never changes the sign.
friction:
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto normal_form;                        // BEQ.S normal_form
    move_w(0x000C, D5);                             charge(8);   // MOVE.W #$C,D5
normal_form:
    move_b(read8(CTRL_P1_HELD), D0);                charge(12);  // MOVE.B ($F602).w,D0
    and_b(0x0C, D0);                                charge(8);   // ANDI.B #$C,D0
    charge(10); if (!Z()) goto done;                             // BNE.S done
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(8); if (Z()) goto done;                               // BEQ.S done
    charge(8); if (N()) goto slow_left;                          // BMI.S slow_left
    sub_w(D5, D0);                                  charge(4);   // SUB.W D5,D0
    charge(10); if (!C()) goto slowed_right;                     // BCC.S slowed_right
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
slowed_right:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    charge(10); goto done;                                       // BRA.S done
slow_left:
    add_w(D5, D0);                                  charge(4);   // ADD.W D5,D0
    charge(10); if (!C()) goto slowed_left;                      // BCC.S slowed_left
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
slowed_left:
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
done:
    FALL_THROUGH(0x017364);
}
