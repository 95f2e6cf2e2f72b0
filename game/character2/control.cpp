// Character 2's object: the third playable character, played alone in slot 0. The control
// stage loads the register set every routine of the character relies on (speed block
// $FFF760 in A4, camera offset word $FFEE2C in A5, effect object slot 98 in A6), hands the
// frame to the placement edit mode or the frame viewer while edit_mode says so, and
// otherwise runs the routine of its state from the ROM word table: the set-up (0), the
// control routine (2) and the hurt, dying and restart routines beyond.
//
// The control routine: the developer keys, the logical pad, the movement mode by status
// (ground, air, rolling, rolled in the air), the vertical wrap, the display and power-up
// timers, the special-form step, the partner history, water, animation, art and touch.
#include "game/character2/ram.h"
#include "runtime/translated.h"

// The control stage: register set, edit mode, frame viewer, state dispatch.
static uint32_t char2_stage(uint32_t entry) {
    switch (entry) {
    case 0x01646C: goto loc_01646C;
    case 0x01647E: goto loc_01647E;
    case 0x016488: goto loc_016488;
    case 0x01648E: goto loc_01648E;
    }
loc_016444:
    movea_w(P1_TOP_SPEED, A4);                      charge(8);   // LEA ($F760).w,A4
    movea_w(CAMERA_Y_OFFSET, A5);                   charge(8);   // LEA ($EE2C).w,A5
    movea_w(P1_EFFECT_SLOT, A6);                    charge(8);   // LEA ($CC54).w,A6
    tst_w(read16(EDIT_MODE));                       charge(12);  // TST.W ($FE08).w
    charge(8); if (Z()) goto loc_01648E;                         // BEQ.S loc_01648E
    cmp_b(1, read8(EDIT_MODE_KIND));                charge(16);  // CMPI.B #1,($FE09).w
    charge(8); if (Z()) goto loc_016488;                         // BEQ.S loc_016488
    // The frame viewer: B leaves it after this frame; one mapping frame further each frame
    // (0 to 0xFA), its art, shown; no movement, animation or collision.
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(8); if (Z()) goto loc_01646C;                         // BEQ.S loc_01646C
    move_w_m(0, EDIT_MODE);                         charge(16);  // MOVE.W #0,($FE08).w
loc_01646C:
    add_b_m(1, A0 + OBJ_MAPPING_FRAME);             charge(16);  // ADDQ.B #1,$22(A0)
    cmp_b(0xFB, read8(A0 + OBJ_MAPPING_FRAME));     charge(16);  // CMPI.B #$FB,$22(A0)
    charge(8); if (C()) goto loc_01647E;                         // BCS.S loc_01647E
    move_b_m(0, A0 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #0,$22(A0)
loc_01647E:
    JSR(0x016482, func_01810E, 18);                              // BSR.W $01810E
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_016488:
    charge(12); JMP(0x092A0E);                                   // JMP ($092A0E).l
loc_01648E:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(CHAR2_ROUTINE_TABLE + sext_w(D0)), D1);  charge(14);  // MOVE.W $01649C(PC,D0.W),D1
    charge(14); JMP(CHAR2_ROUTINE_TABLE + sext_w(D1));           // JMP $01649C(PC,D1.W)
}
uint32_t func_016444(uint32_t) { return char2_stage(0x016444); }
uint32_t func_01646C(uint32_t) { return char2_stage(0x01646C); }
uint32_t func_01647E(uint32_t) { return char2_stage(0x01647E); }
uint32_t func_016488(uint32_t) { return char2_stage(0x016488); }
uint32_t func_01648E(uint32_t) { return char2_stage(0x01648E); }

// State 0: radii, mappings, sizes, speeds; on a fresh start also the art, the collision
// layer and (unless back from the separate play area) the restart data. Then the
// somersault bytes, the normal form, full air, and the partner history filled with a point
// 32 px left of and 4 px below the character (the character itself stays put).
static uint32_t char2_setup(uint32_t entry) {
    switch (entry) {
    case 0x016534: goto loc_016534;
    }
loc_0164AA:
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    move_b_m(0x13, A0 + OBJ_Y_RADIUS);              charge(16);  // MOVE.B #$13,$1E(A0)
    move_b_m(9, A0 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #9,$1F(A0)
    move_b_m(0x13, A0 + OBJ_DEFAULT_Y_RADIUS);      charge(16);  // MOVE.B #$13,$44(A0)
    move_b_m(9, A0 + OBJ_DEFAULT_X_RADIUS);         charge(16);  // MOVE.B #9,$45(A0)
    move_l_m(CHAR2_MAPPINGS, A0 + OBJ_MAPPINGS);    charge(24);  // MOVE.L #$14A8D6,$C(A0)
    move_w_m(0x0100, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$100,8(A0)
    move_b_m(0x18, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$18,7(A0)
    move_b_m(0x18, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$18,6(A0)
    move_b_m(4, A0 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A0)
    move_b_m(2, A0 + OBJ_CHAR_ID);                  charge(16);  // MOVE.B #2,$38(A0)
    move_w_m(C2_TOP_SPEED, A4);                     charge(12);  // MOVE.W #$600,(A4)
    move_w_m(C2_ACCELERATION, A4 + 2);              charge(16);  // MOVE.W #$C,2(A4)
    move_w_m(C2_DECELERATION, A4 + 4);              charge(16);  // MOVE.W #$80,4(A4)
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(10); if (!Z()) goto loc_016534;                       // BNE.S loc_016534
    move_w_m(0x0680, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$680,$A(A0)
    move_b_m(0x0C, A0 + OBJ_TOP_SOLID_BIT);         charge(16);  // MOVE.B #$C,$46(A0)
    move_b_m(0x0D, A0 + OBJ_SIDE_SOLID_BIT);        charge(16);  // MOVE.B #$D,$47(A0)
    cmp_b(2, read8(SPECIAL_RETURN_FLAG));           charge(16);  // CMPI.B #2,($FE48).w
    charge(8); if (Z()) goto loc_016534;                         // BEQ.S loc_016534
    move_w_m(read16(A0 + OBJ_X), SAVED_PLAYER_X);   charge(20);  // MOVE.W $10(A0),($FE2E).w
    move_w_m(read16(A0 + OBJ_Y), SAVED_PLAYER_Y);   charge(20);  // MOVE.W $14(A0),($FE30).w
    move_w_m(read16(A0 + OBJ_ART_TILE), SAVED_PLAYER_ART);  charge(20);  // MOVE.W $A(A0),($FE38).w
    move_w_m(read16(A0 + OBJ_TOP_SOLID_BIT), SAVED_PLAYER_LAYER);  charge(20);  // MOVE.W $46(A0),($FE3A).w
loc_016534:
    move_b_m(0, A0 + OBJ_FLIPS_LEFT);               charge(16);  // MOVE.B #0,$30(A0)
    move_b_m(4, A0 + OBJ_FLIP_SPEED);               charge(16);  // MOVE.B #4,$31(A0)
    move_b_m(0, PLAYER_SPECIAL_STATE);              charge(16);  // MOVE.B #0,($FE19).w
    move_b_m(0x1E, A0 + OBJ_AIR_LEFT);              charge(16);  // MOVE.B #$1E,$2C(A0)
    sub_w_m(0x20, A0 + OBJ_X);                      charge(20);  // SUBI.W #$20,$10(A0)
    add_w_m(4, A0 + OBJ_Y);                         charge(20);  // ADDI.W #4,$14(A0)
    JSR(0x01655E, func_010DDA, 20);                              // JSR ($010DDA).l
    add_w_m(0x20, A0 + OBJ_X);                      charge(20);  // ADDI.W #$20,$10(A0)
    sub_w_m(4, A0 + OBJ_Y);                         charge(20);  // SUBI.W #4,$14(A0)
    RTS();                                                       // RTS
}
uint32_t func_0164AA(uint32_t) { return char2_setup(0x0164AA); }
uint32_t func_016534(uint32_t) { return char2_setup(0x016534); }

// State 2, the control routine.
static uint32_t char2_control(uint32_t entry) {
    switch (entry) {
    case 0x016580: goto loc_016580;
    case 0x0165A0: goto loc_0165A0;
    case 0x0165A2: goto loc_0165A2;
    case 0x0165AE: goto loc_0165AE;
    case 0x0165BE: goto loc_0165BE;
    case 0x0165D8: goto loc_0165D8;
    case 0x0165E8: goto loc_0165E8;
    case 0x016614: goto loc_016614;
    case 0x01662C: goto loc_01662C;
    case 0x016630: goto loc_016630;
    case 0x016640: goto loc_016640;
    }
loc_01656C:
    // Developer keys: A flips gravity (taken out of the press byte), B enters the edit
    // mode (with C held the frame viewer) and ends the frame.
    tst_w(read16(EDIT_MODE_ENABLE));                charge(12);  // TST.W ($FFDA).w
    charge(8); if (Z()) goto loc_0165A2;                         // BEQ.S loc_0165A2
    bclr_m(6, JOY_PRESS);                           charge(20);  // BCLR #6,($F605).w
    charge(8); if (Z()) goto loc_016580;                         // BEQ.S loc_016580
    eor_b_m(1, REVERSE_GRAVITY);                    charge(20);  // EORI.B #1,($F7C6).w
loc_016580:
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(8); if (Z()) goto loc_0165A2;                         // BEQ.S loc_0165A2
    move_w_m(1, EDIT_MODE);                         charge(16);  // MOVE.W #1,($FE08).w
    clr_b_m(CONTROL_LOCK_P1);                       charge(16);  // CLR.B ($F7CA).w
    btst_m(5, JOY_HELD);                            charge(16);  // BTST #5,($F604).w
    charge(8); if (Z()) goto loc_0165A0;                         // BEQ.S loc_0165A0
    move_w_m(2, EDIT_MODE);                         charge(16);  // MOVE.W #2,($FE08).w
loc_0165A0:
    RTS();                                                       // RTS
    // The logical pad takes controller 1 unless player 1's pad is locked.
loc_0165A2:
    tst_b(read8(CONTROL_LOCK_P1));                  charge(12);  // TST.B ($F7CA).w
    charge(10); if (!Z()) goto loc_0165AE;                       // BNE.S loc_0165AE
    move_w_m(read16(JOY_HELD), CTRL_P1_HELD);       charge(20);  // MOVE.W ($F604).w,($F602).w
    // Held by an object: no movement mode, and the glide state ends.
loc_0165AE:
    btst_m(0, A0 + OBJ_OBJECT_CONTROL);             charge(16);  // BTST #0,$2E(A0)
    charge(8); if (Z()) goto loc_0165BE;                         // BEQ.S loc_0165BE
    move_b_m(0, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #0,$2F(A0)
    charge(10); goto loc_0165D8;                                 // BRA.S loc_0165D8
loc_0165BE:
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_STATUS), D0);             charge(12);  // MOVE.B $2A(A0),D0
    and_w(6, D0);                                   charge(8);   // ANDI.W #6,D0
    move_w(read16(CHAR2_MODE_TABLE + sext_w(D0)), D1);  charge(14);  // MOVE.W $016642(PC,D0.W),D1
    JSR_ADDR(0x0165D4, CHAR2_MODE_TABLE + sext_w(D1), 22);       // JSR $016642(PC,D1.W)
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
    // A level that wraps vertically (camera_min_y 0xFF00) wraps the y pixel word.
loc_0165D8:
    cmp_w(0xFF00, read16(CAMERA_MIN_Y));            charge(16);  // CMPI.W #-$100,($EE18).w
    charge(10); if (!Z()) goto loc_0165E8;                       // BNE.S loc_0165E8
    move_w(read16(PLANE_A_Y_MASK), D0);             charge(12);  // MOVE.W ($EEAA).w,D0
    and_w_m(D0, A0 + OBJ_Y);                        charge(16);  // AND.W D0,$14(A0)
loc_0165E8:
    BSR(0x0165EA, func_01664A, 18);                              // BSR.S $01664A
    BSR(0x0165EE, func_011B30, 18);                              // BSR.W $011B30
    BSR(0x0165F2, func_010D66, 18);                              // BSR.W $010D66
    BSR(0x0165F6, func_0166EE, 18);                              // BSR.W $0166EE
    move_b_m(read8(SENSOR_ANGLE_A), A0 + OBJ_LAST_SENSOR_ANGLE_A);  charge(20);  // MOVE.B ($F768).w,$3A(A0)
    move_b_m(read8(SENSOR_ANGLE_B), A0 + OBJ_LAST_SENSOR_ANGLE_B);  charge(20);  // MOVE.B ($F76A).w,$3B(A0)
    // With edit_mode_flag set, an animation 0 keeps the animation of last frame.
    tst_b(read8(WATER_CURRENT_FLAGS));              charge(12);  // TST.B ($F7C8).w
    charge(8); if (Z()) goto loc_016614;                         // BEQ.S loc_016614
    tst_b(read8(A0 + OBJ_ANIM));                    charge(12);  // TST.B $20(A0)
    charge(10); if (!Z()) goto loc_016614;                       // BNE.S loc_016614
    move_b_m(read8(A0 + OBJ_PREV_ANIM), A0 + OBJ_ANIM);  charge(20);  // MOVE.B $21(A0),$20(A0)
loc_016614:
    btst_m(1, A0 + OBJ_OBJECT_CONTROL);             charge(16);  // BTST #1,$2E(A0)
    charge(10); if (!Z()) goto loc_016630;                       // BNE.S loc_016630
    JSR(0x016620, func_017D30, 18);                              // BSR.W $017D30
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_01662C;                         // BEQ.S loc_01662C
    eor_b_m(2, A0 + OBJ_RENDER_FLAGS);              charge(20);  // EORI.B #2,4(A0)
loc_01662C:
    JSR(0x016630, func_01810E, 18);                              // BSR.W $01810E
loc_016630:
    move_b(read8(A0 + OBJ_OBJECT_CONTROL), D0);     charge(12);  // MOVE.B $2E(A0),D0
    and_b(0xA0, D0);                                charge(8);   // ANDI.B #$A0,D0
    charge(10); if (!Z()) goto loc_016640;                       // BNE.S loc_016640
    JSR(0x016640, func_00FE8E, 20);                              // JSR ($00FE8E).l
loc_016640:
    RTS();                                                       // RTS
}
uint32_t func_01656C(uint32_t) { return char2_control(0x01656C); }
uint32_t func_016580(uint32_t) { return char2_control(0x016580); }
uint32_t func_0165A0(uint32_t) { return char2_control(0x0165A0); }
uint32_t func_0165A2(uint32_t) { return char2_control(0x0165A2); }
uint32_t func_0165AE(uint32_t) { return char2_control(0x0165AE); }
uint32_t func_0165BE(uint32_t) { return char2_control(0x0165BE); }
uint32_t func_0165D8(uint32_t) { return char2_control(0x0165D8); }
uint32_t func_0165E8(uint32_t) { return char2_control(0x0165E8); }
uint32_t func_016614(uint32_t) { return char2_control(0x016614); }
uint32_t func_01662C(uint32_t) { return char2_control(0x01662C); }
uint32_t func_016630(uint32_t) { return char2_control(0x016630); }
uint32_t func_016640(uint32_t) { return char2_control(0x016640); }

// Display and timed power-ups: shown unless blinking after a hit (4 frames on, 4 off);
// invincibility and speed shoes count one step every 8 frames of the level timer. The end
// of invincibility brings the level music back (not in a boss fight, not short of air);
// the end of the speed shoes restores the normal speeds (the special form's while it
// lasts) and the tempo.
static uint32_t char2_timers(uint32_t entry) {
    switch (entry) {
    case 0x016658: goto loc_016658;
    case 0x01665E: goto loc_01665E;
    case 0x016694: goto loc_016694;
    case 0x01669A: goto loc_01669A;
    case 0x0166DE: goto loc_0166DE;
    case 0x0166EC: goto loc_0166EC;
    }
loc_01664A:
    move_b(read8(A0 + OBJ_FLASH_TIMER), D0);        charge(12);  // MOVE.B $34(A0),D0
    charge(8); if (Z()) goto loc_016658;                         // BEQ.S loc_016658
    sub_b_m(1, A0 + OBJ_FLASH_TIMER);               charge(16);  // SUBQ.B #1,$34(A0)
    lsr_b(3, D0);                                   charge(12);  // LSR.B #3,D0
    charge(10); if (!C()) goto loc_01665E;                       // BCC.S loc_01665E
loc_016658:
    JSR(0x01665E, func_01ABC6, 20);                              // JSR ($01ABC6).l
loc_01665E:
    btst_m(STATUS2_INVINCIBLE, A0 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #1,$2B(A0)
    charge(8); if (Z()) goto loc_01669A;                         // BEQ.S loc_01669A
    tst_b(read8(A0 + OBJ_INVINCIBILITY_TIMER));     charge(12);  // TST.B $35(A0)
    charge(8); if (Z()) goto loc_01669A;                         // BEQ.S loc_01669A
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    and_b(7, D0);                                   charge(8);   // ANDI.B #7,D0
    charge(10); if (!Z()) goto loc_01669A;                       // BNE.S loc_01669A
    sub_b_m(1, A0 + OBJ_INVINCIBILITY_TIMER);       charge(16);  // SUBQ.B #1,$35(A0)
    charge(10); if (!Z()) goto loc_01669A;                       // BNE.S loc_01669A
    tst_b(read8(BOSS_ACTIVE));                      charge(12);  // TST.B ($F7AA).w
    charge(10); if (!Z()) goto loc_016694;                       // BNE.S loc_016694
    cmp_b(0x0C, read8(A0 + OBJ_AIR_LEFT));          charge(16);  // CMPI.B #$C,$2C(A0)
    charge(8); if (C()) goto loc_016694;                         // BCS.S loc_016694
    move_w(read16(LEVEL_MUSIC), D0);                charge(12);  // MOVE.W ($FF90).w,D0
    JSR(0x016694, func_001358, 20);                              // JSR ($001358).l
loc_016694:
    bclr_m(STATUS2_INVINCIBLE, A0 + OBJ_STATUS_SECONDARY);  charge(20);  // BCLR #1,$2B(A0)
loc_01669A:
    btst_m(STATUS2_SPEED_SHOES, A0 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #2,$2B(A0)
    charge(8); if (Z()) goto loc_0166EC;                         // BEQ.S loc_0166EC
    tst_b(read8(A0 + OBJ_SPEED_SHOES_TIMER));       charge(12);  // TST.B $36(A0)
    charge(8); if (Z()) goto loc_0166EC;                         // BEQ.S loc_0166EC
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    and_b(7, D0);                                   charge(8);   // ANDI.B #7,D0
    charge(10); if (!Z()) goto loc_0166EC;                       // BNE.S loc_0166EC
    sub_b_m(1, A0 + OBJ_SPEED_SHOES_TIMER);         charge(16);  // SUBQ.B #1,$36(A0)
    charge(10); if (!Z()) goto loc_0166EC;                       // BNE.S loc_0166EC
    move_w_m(C2_TOP_SPEED, A4);                     charge(12);  // MOVE.W #$600,(A4)
    move_w_m(C2_ACCELERATION, A4 + 2);              charge(16);  // MOVE.W #$C,2(A4)
    move_w_m(C2_DECELERATION, A4 + 4);              charge(16);  // MOVE.W #$80,4(A4)
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto loc_0166DE;                         // BEQ.S loc_0166DE
    move_w_m(C2_FORM_TOP_SPEED, A4);                charge(12);  // MOVE.W #$800,(A4)
    move_w_m(C2_FORM_ACCELERATION, A4 + 2);         charge(16);  // MOVE.W #$18,2(A4)
    move_w_m(C2_FORM_DECELERATION, A4 + 4);         charge(16);  // MOVE.W #$C0,4(A4)
loc_0166DE:
    bclr_m(STATUS2_SPEED_SHOES, A0 + OBJ_STATUS_SECONDARY);  charge(20);  // BCLR #2,$2B(A0)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    charge(12); JMP(0x0013C2);                                   // JMP ($0013C2).l
loc_0166EC:
    RTS();                                                       // RTS
}
uint32_t func_01664A(uint32_t) { return char2_timers(0x01664A); }
uint32_t func_016658(uint32_t) { return char2_timers(0x016658); }
uint32_t func_01665E(uint32_t) { return char2_timers(0x01665E); }
uint32_t func_016694(uint32_t) { return char2_timers(0x016694); }
uint32_t func_01669A(uint32_t) { return char2_timers(0x01669A); }
uint32_t func_0166DE(uint32_t) { return char2_timers(0x0166DE); }
uint32_t func_0166EC(uint32_t) { return char2_timers(0x0166EC); }
