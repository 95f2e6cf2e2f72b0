// The lead character's control state (state 2): one frame of normal play. The debug keys
// (A flips gravity, B enters the edit mode, with C held the mapping-frame viewer), the
// logical pad copied from controller 1 unless a script holds it, the movement mode chosen
// by the status bits, then in a fixed order: vertical wrap, display and power-up timers,
// the special-form step, the partner history, water, the sensor-angle copies, animation
// and art, and the touch response.
//
// A movement step that ends the mode's frame early (the jump start, the charged spin)
// drops the mode routine's return address only; the mode call below returns normally, so
// every service after it still runs and A4 to A6 come back off the stack.
#include "game/level/ram.h"
#include "game/players/ram.h"
#include "runtime/translated.h"

constexpr uint32_t MOVEMENT_MODE_TABLE = 0x010C90;     // ROM: 4 word offsets by status AND 6

static uint32_t player_control(uint32_t entry) {
    switch (entry) {
    case 0x010BCE: goto loc_010BCE;
    case 0x010BEE: goto loc_010BEE;
    case 0x010BF0: goto loc_010BF0;
    case 0x010BF4: goto loc_010BF4;
    case 0x010BFC: goto loc_010BFC;
    case 0x010C0C: goto loc_010C0C;
    case 0x010C26: goto loc_010C26;
    case 0x010C36: goto loc_010C36;
    case 0x010C62: goto loc_010C62;
    case 0x010C7A: goto loc_010C7A;
    case 0x010C7E: goto loc_010C7E;
    case 0x010C8E: goto loc_010C8E;
    }
loc_010BBA:
    // Debug keys: A is taken out of the press byte before the pad copy, so it toggles
    // gravity without making the character jump.
    tst_w(read16(EDIT_MODE_ENABLE));                charge(12);  // TST.W ($FFDA).w
    charge(8); if (Z()) goto loc_010BF0;                         // BEQ.S loc_010BF0
    bclr_m(6, JOY_PRESS);                           charge(20);  // BCLR #6,($F605).w
    charge(8); if (Z()) goto loc_010BCE;                         // BEQ.S loc_010BCE
    eor_b_m(1, REVERSE_GRAVITY);                    charge(20);  // EORI.B #1,($F7C6).w
loc_010BCE:
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(8); if (Z()) goto loc_010BF0;                         // BEQ.S loc_010BF0
    move_w_m(1, EDIT_MODE);                         charge(16);  // MOVE.W #1,($FE08).w
    clr_b_m(CONTROL_LOCK_P1);                       charge(16);  // CLR.B ($F7CA).w
    btst_m(5, JOY_HELD);                            charge(16);  // BTST #5,($F604).w
    charge(8); if (Z()) goto loc_010BEE;                         // BEQ.S loc_010BEE
    move_w_m(2, EDIT_MODE);                         charge(16);  // MOVE.W #2,($FE08).w
loc_010BEE:
    RTS();                                                       // RTS
loc_010BF0:
    tst_b(read8(CONTROL_LOCK_P1));                  charge(12);  // TST.B ($F7CA).w
loc_010BF4:
    charge(10); if (!Z()) goto loc_010BFC;                       // BNE.S loc_010BFC
    move_w_m(read16(JOY_HELD), CTRL_P1_HELD);       charge(20);  // MOVE.W ($F604).w,($F602).w
loc_010BFC:
    btst_m(0, A0 + OBJ_OBJECT_CONTROL);             charge(16);  // BTST #0,$2E(A0)
    charge(8); if (Z()) goto loc_010C0C;                         // BEQ.S loc_010C0C
    move_b_m(0, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #0,$2F(A0)
    charge(10); goto loc_010C26;                                 // BRA.S loc_010C26
loc_010C0C:
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_STATUS), D0);             charge(12);  // MOVE.B $2A(A0),D0
    and_w(6, D0);                                   charge(8);   // ANDI.W #6,D0
    move_w(read16(MOVEMENT_MODE_TABLE + sext_w(D0)), D1);  charge(14);  // MOVE.W $010C90(PC,D0.W),D1
    JSR_ADDR(0x010C22, MOVEMENT_MODE_TABLE + sext_w(D1), 22);    // JSR $010C90(PC,D1.W)
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
loc_010C26:
    // A level that wraps vertically (camera_min_y 0xFF00) wraps the y pixel word.
    cmp_w(0xFF00, read16(CAMERA_MIN_Y));            charge(16);  // CMPI.W #-$100,($EE18).w
    charge(10); if (!Z()) goto loc_010C36;                       // BNE.S loc_010C36
    move_w(read16(PLANE_A_Y_MASK), D0);             charge(12);  // MOVE.W ($EEAA).w,D0
    and_w_m(D0, A0 + OBJ_Y);                        charge(16);  // AND.W D0,$14(A0)
loc_010C36:
    BSR(0x010C38, func_010C98, 18);                              // BSR.S $010C98
    BSR(0x010C3C, func_011B30, 18);                              // BSR.W $011B30
    BSR(0x010C40, func_010D66, 18);                              // BSR.W $010D66
    BSR(0x010C44, func_010E26, 18);                              // BSR.W $010E26
    move_b_m(read8(SENSOR_ANGLE_A), A0 + OBJ_LAST_SENSOR_ANGLE_A);  charge(20);  // MOVE.B ($F768).w,$3A(A0)
    move_b_m(read8(SENSOR_ANGLE_B), A0 + OBJ_LAST_SENSOR_ANGLE_B);  charge(20);  // MOVE.B ($F76A).w,$3B(A0)
    // Carried by a velocity box, an animation 0 keeps the animation of last frame.
    tst_b(read8(WATER_CURRENT_FLAGS));              charge(12);  // TST.B ($F7C8).w
    charge(8); if (Z()) goto loc_010C62;                         // BEQ.S loc_010C62
    tst_b(read8(A0 + OBJ_ANIM));                    charge(12);  // TST.B $20(A0)
    charge(10); if (!Z()) goto loc_010C62;                       // BNE.S loc_010C62
    move_b_m(read8(A0 + OBJ_PREV_ANIM), A0 + OBJ_ANIM);  charge(20);  // MOVE.B $21(A0),$20(A0)
loc_010C62:
    // Animation and art, skipped under object_control bit 1; under reversed gravity the
    // frame the animation chose is drawn upside down.
    btst_m(1, A0 + OBJ_OBJECT_CONTROL);             charge(16);  // BTST #1,$2E(A0)
    charge(10); if (!Z()) goto loc_010C7E;                       // BNE.S loc_010C7E
    JSR(0x010C6E, func_012600, 18);                              // BSR.W $012600
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_010C7A;                         // BEQ.S loc_010C7A
    eor_b_m(2, A0 + OBJ_RENDER_FLAGS);              charge(20);  // EORI.B #2,4(A0)
loc_010C7A:
    JSR(0x010C7E, func_012CB4, 18);                              // BSR.W $012CB4
loc_010C7E:
    move_b(read8(A0 + OBJ_OBJECT_CONTROL), D0);     charge(12);  // MOVE.B $2E(A0),D0
    and_b(0xA0, D0);                                charge(8);   // ANDI.B #$A0,D0
    charge(10); if (!Z()) goto loc_010C8E;                       // BNE.S loc_010C8E
    JSR(0x010C8E, func_00FE8E, 20);                              // JSR ($00FE8E).l
loc_010C8E:
    RTS();                                                       // RTS
}
uint32_t func_010BBA(uint32_t) { return player_control(0x010BBA); }
uint32_t func_010BCE(uint32_t) { return player_control(0x010BCE); }
uint32_t func_010BEE(uint32_t) { return player_control(0x010BEE); }
uint32_t func_010BF0(uint32_t) { return player_control(0x010BF0); }
uint32_t func_010BF4(uint32_t) { return player_control(0x010BF4); }
uint32_t func_010BFC(uint32_t) { return player_control(0x010BFC); }
uint32_t func_010C0C(uint32_t) { return player_control(0x010C0C); }
uint32_t func_010C26(uint32_t) { return player_control(0x010C26); }
uint32_t func_010C36(uint32_t) { return player_control(0x010C36); }
uint32_t func_010C62(uint32_t) { return player_control(0x010C62); }
uint32_t func_010C7A(uint32_t) { return player_control(0x010C7A); }
uint32_t func_010C7E(uint32_t) { return player_control(0x010C7E); }
uint32_t func_010C8E(uint32_t) { return player_control(0x010C8E); }
