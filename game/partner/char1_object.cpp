// Character 1's object: the per-frame code of the second playable character, in slot 1 as
// the computer partner or in slot 0 when it plays alone. It loads the second register set
// (speed block $FFFEC0, camera offset word $FFEE2E, effect object slot 99) whatever slot it
// runs in, hands a solo frame to the edit mode or the frame viewer, and otherwise runs the
// routine of its state from the ROM word table: the init (0), the control routine (2) and
// the hurt, death and restart routines beyond.
//
// The control routine decides where the logical pad ctrl_p2_held/press comes from: alone,
// controller 1 (unless player 1's pad is locked); as the partner, controller 2 (unless
// control_lock_p2 says otherwise), then the partner logic, whose states may write the pad
// themselves. Then the per-frame body: the movement mode by status, the vertical wrap, the
// display and power-up timers, the powered-up form step, the history recorder (which does
// nothing for slot 1), water, animation, art and touch response.
#include "game/partner/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// The control stage: register set, the solo edit-mode hand-over, the state dispatch.
static uint32_t char1_stage(uint32_t entry) {
    switch (entry) {
    case 0x01368C: goto loc_01368C;
    case 0x01369E: goto loc_01369E;
    case 0x0136A8: goto loc_0136A8;
    case 0x0136AE: goto loc_0136AE;
    }
loc_01365C:
    movea_w(P2_TOP_SPEED, A4);                      charge(8);   // LEA ($FEC0).w,A4
    movea_w(CAMERA_Y_OFFSET_DEFAULT, A5);           charge(8);   // LEA ($EE2E).w,A5
    movea_w(P2_EFFECT_SLOT, A6);                    charge(8);   // LEA ($CC9E).w,A6
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!Z()) goto loc_0136AE;                       // BNE.S loc_0136AE
    tst_w(read16(EDIT_MODE));                       charge(12);  // TST.W ($FE08).w
    charge(8); if (Z()) goto loc_0136AE;                         // BEQ.S loc_0136AE
    cmp_b(1, read8(EDIT_MODE_KIND));                charge(16);  // CMPI.B #1,($FE09).w
    charge(8); if (Z()) goto loc_0136A8;                         // BEQ.S loc_0136A8
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(8); if (Z()) goto loc_01368C;                         // BEQ.S loc_01368C
    move_w_m(0, EDIT_MODE);                         charge(16);  // MOVE.W #0,($FE08).w
    // The frame viewer: one mapping frame further each frame (0 to 0xFA), its art, shown.
loc_01368C:
    add_b_m(1, A0 + OBJ_MAPPING_FRAME);             charge(16);  // ADDQ.B #1,$22(A0)
    cmp_b(0xFB, read8(A0 + OBJ_MAPPING_FRAME));     charge(16);  // CMPI.B #$FB,$22(A0)
    charge(8); if (C()) goto loc_01369E;                         // BCS.S loc_01369E
    move_b_m(0, A0 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #0,$22(A0)
loc_01369E:
    JSR(0x0136A2, func_015C6E, 18);                              // BSR.W $015C6E
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_0136A8:
    charge(12); JMP(0x092A0E);                                   // JMP ($092A0E).l
loc_0136AE:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(CHAR1_ROUTINE_TABLE + sext_w(D0)), D1);  charge(14);  // MOVE.W $0136BC(PC,D0.W),D1
    charge(14); JMP(CHAR1_ROUTINE_TABLE + sext_w(D1));           // JMP $0136BC(PC,D1.W)
}
uint32_t func_01365C(uint32_t) { return char1_stage(0x01365C); }
uint32_t func_01368C(uint32_t) { return char1_stage(0x01368C); }
uint32_t func_01369E(uint32_t) { return char1_stage(0x01369E); }
uint32_t func_0136A8(uint32_t) { return char1_stage(0x0136A8); }
uint32_t func_0136AE(uint32_t) { return char1_stage(0x0136AE); }

// State 0: radii, mappings, sizes and speeds. Alone on a fresh start also the art, the
// collision layer and (unless back from the separate play area) the restart data; as the
// partner the art and player 1's layer and priority. Then the somersault step, the partner
// state (0x12 and 0x20 are kept: the scripted starts set them before the init runs), the
// attached sprite in slot 97 and the copy of the checkpoint state.
static uint32_t char1_init(uint32_t entry) {
    switch (entry) {
    case 0x01375E: goto loc_01375E;
    case 0x013776: goto loc_013776;
    case 0x0137A4: goto loc_0137A4;
    }
loc_0136CA:
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    move_b_m(0x0F, A0 + OBJ_Y_RADIUS);              charge(16);  // MOVE.B #$F,$1E(A0)
    move_b_m(9, A0 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #9,$1F(A0)
    move_b_m(0x0F, A0 + OBJ_DEFAULT_Y_RADIUS);      charge(16);  // MOVE.B #$F,$44(A0)
    move_b_m(9, A0 + OBJ_DEFAULT_X_RADIUS);         charge(16);  // MOVE.B #9,$45(A0)
    move_l_m(CHAR1_MAPPINGS, A0 + OBJ_MAPPINGS);    charge(24);  // MOVE.L #$148EB8,$C(A0)
    move_w_m(0x0100, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$100,8(A0)
    move_b_m(0x18, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$18,7(A0)
    move_b_m(0x18, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$18,6(A0)
    move_b_m(0x84, A0 + OBJ_RENDER_FLAGS);          charge(16);  // MOVE.B #$84,4(A0)
    move_b_m(1, A0 + OBJ_CHAR_ID);                  charge(16);  // MOVE.B #1,$38(A0)
    move_w_m(0x0600, A4);                           charge(12);  // MOVE.W #$600,(A4)
    move_w_m(0x000C, A4 + 2);                       charge(16);  // MOVE.W #$C,2(A4)
    move_w_m(0x0080, A4 + 4);                       charge(16);  // MOVE.W #$80,4(A4)
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!Z()) goto loc_01375E;                       // BNE.S loc_01375E
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(10); if (!Z()) goto loc_013776;                       // BNE.S loc_013776
    move_w_m(0x06A0, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$6A0,$A(A0)
    move_b_m(0x0C, A0 + OBJ_TOP_SOLID_BIT);         charge(16);  // MOVE.B #$C,$46(A0)
    move_b_m(0x0D, A0 + OBJ_SIDE_SOLID_BIT);        charge(16);  // MOVE.B #$D,$47(A0)
    cmp_b(2, read8(SPECIAL_RETURN_FLAG));           charge(16);  // CMPI.B #2,($FE48).w
    charge(8); if (Z()) goto loc_013776;                         // BEQ.S loc_013776
    move_w_m(read16(A0 + OBJ_X), SAVED_PLAYER_X);   charge(20);  // MOVE.W $10(A0),($FE2E).w
    move_w_m(read16(A0 + OBJ_Y), SAVED_PLAYER_Y);   charge(20);  // MOVE.W $14(A0),($FE30).w
    move_w_m(read16(A0 + OBJ_ART_TILE), SAVED_PLAYER_ART);  charge(20);  // MOVE.W $A(A0),($FE38).w
    move_w_m(read16(A0 + OBJ_TOP_SOLID_BIT), SAVED_PLAYER_LAYER);  charge(20);  // MOVE.W $46(A0),($FE3A).w
    charge(10); goto loc_013776;                                 // BRA.S loc_013776
    // The partner: its own art, player 1's collision layer and sprite priority.
loc_01375E:
    move_w_m(0x06A0, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$6A0,$A(A0)
    move_w_m(read16(PLAYER_1 + OBJ_TOP_SOLID_BIT), A0 + OBJ_TOP_SOLID_BIT);  charge(20);  // MOVE.W ($B046).w,$46(A0)
    tst_w(read16(PLAYER_1 + OBJ_ART_TILE));         charge(12);  // TST.W ($B00A).w
    charge(10); if (!N()) goto loc_013776;                       // BPL.S loc_013776
    bset_m(7, A0 + OBJ_ART_TILE);                   charge(20);  // BSET #7,$A(A0)
loc_013776:
    move_b_m(0, A0 + OBJ_FLIPS_LEFT);               charge(16);  // MOVE.B #0,$30(A0)
    move_b_m(4, A0 + OBJ_FLIP_SPEED);               charge(16);  // MOVE.B #4,$31(A0)
    move_b_m(0, PLAYER_STATE_FLAGS);                charge(16);  // MOVE.B #0,($F667).w
    move_b_m(0x1E, A0 + OBJ_AIR_LEFT);              charge(16);  // MOVE.B #$1E,$2C(A0)
    cmp_w(0x20, read16(PARTNER_AI_ROUTINE));        charge(16);  // CMPI.W #$20,($F708).w
    charge(8); if (Z()) goto loc_0137A4;                         // BEQ.S loc_0137A4
    cmp_w(0x12, read16(PARTNER_AI_ROUTINE));        charge(16);  // CMPI.W #$12,($F708).w
    charge(8); if (Z()) goto loc_0137A4;                         // BEQ.S loc_0137A4
    move_w_m(0, PARTNER_AI_ROUTINE);                charge(16);  // MOVE.W #0,($F708).w
loc_0137A4:
    move_w_m(0, PARTNER_AI_STATE);                  charge(16);  // MOVE.W #0,($F702).w
    move_w_m(0, PARTNER_AI_TIMER);                  charge(16);  // MOVE.W #0,($F704).w
    move_l_m(0x0160A6, ATTACHED_SPRITE_SLOT);       charge(24);  // MOVE.L #$0160A6,($CC0A).w
    move_w_m(A0, ATTACHED_SPRITE_SLOT + OBJ_ATTACHED_PARENT);  charge(12);  // MOVE.W A0,($CC3A).w
    move_b_m(read8(CHECKPOINT_STATE), PARTNER_SAVED_CHECKPOINT);  charge(20);  // MOVE.B ($FE2A).w,($F746).w
    RTS();                                                       // RTS
}
uint32_t func_0136CA(uint32_t) { return char1_init(0x0136CA); }
uint32_t func_01375E(uint32_t) { return char1_init(0x01375E); }
uint32_t func_013776(uint32_t) { return char1_init(0x013776); }
uint32_t func_0137A4(uint32_t) { return char1_init(0x0137A4); }

// State 2: the debug keys when alone, the pad source, the partner logic, the per-frame body.
static uint32_t char1_control(uint32_t entry) {
    switch (entry) {
    case 0x0137E0: goto loc_0137E0;
    case 0x013806: goto loc_013806;
    case 0x013808: goto loc_013808;
    case 0x013830: goto loc_013830;
    case 0x01383A: goto loc_01383A;
    case 0x013840: goto loc_013840;
    case 0x01384A: goto loc_01384A;
    case 0x013872: goto loc_013872;
    case 0x01388C: goto loc_01388C;
    case 0x01389C: goto loc_01389C;
    case 0x0138C8: goto loc_0138C8;
    case 0x0138E0: goto loc_0138E0;
    case 0x0138E4: goto loc_0138E4;
    case 0x0138F4: goto loc_0138F4;
    }
loc_0137C4:
    // Debug keys, alone only: A flips gravity (taken out of the press byte first), B
    // enters the edit mode (with C held the frame viewer) and ends the frame.
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!Z()) goto loc_013808;                       // BNE.S loc_013808
    tst_w(read16(EDIT_MODE_ENABLE));                charge(12);  // TST.W ($FFDA).w
    charge(8); if (Z()) goto loc_013808;                         // BEQ.S loc_013808
    bclr_m(6, JOY_PRESS);                           charge(20);  // BCLR #6,($F605).w
    charge(8); if (Z()) goto loc_0137E0;                         // BEQ.S loc_0137E0
    eor_b_m(1, REVERSE_GRAVITY);                    charge(20);  // EORI.B #1,($F7C6).w
loc_0137E0:
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(8); if (Z()) goto loc_013808;                         // BEQ.S loc_013808
    move_w_m(1, EDIT_MODE);                         charge(16);  // MOVE.W #1,($FE08).w
    clr_b_m(CONTROL_LOCK_P1);                       charge(16);  // CLR.B ($F7CA).w
    btst_m(5, JOY_HELD);                            charge(16);  // BTST #5,($F604).w
    charge(8); if (Z()) goto loc_013806;                         // BEQ.S loc_013806
    move_w_m(2, EDIT_MODE);                         charge(16);  // MOVE.W #2,($FE08).w
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
loc_013806:
    RTS();                                                       // RTS
    // The pad. Alone (slot 0): player 1's pad, refreshed from controller 1 unless locked;
    // the partner logic then runs only in the scripted states from 0x1A on.
loc_013808:
    cmpa_w(PLAYER_1, A0);                           charge(10);  // CMPA.W #$B000,A0
    charge(10); if (!Z()) goto loc_013830;                       // BNE.S loc_013830
    move_w_m(read16(CTRL_P1_HELD), CTRL_P2_HELD);   charge(20);  // MOVE.W ($F602).w,($F66A).w
    tst_b(read8(CONTROL_LOCK_P1));                  charge(12);  // TST.B ($F7CA).w
    charge(10); if (!Z()) goto loc_01384A;                       // BNE.S loc_01384A
    move_w_m(read16(JOY_HELD), CTRL_P1_HELD);       charge(20);  // MOVE.W ($F604).w,($F602).w
    move_w_m(read16(JOY_HELD), CTRL_P2_HELD);       charge(20);  // MOVE.W ($F604).w,($F66A).w
    cmp_w(0x1A, read16(PARTNER_AI_ROUTINE));        charge(16);  // CMPI.W #$1A,($F708).w
    charge(8); if (C()) goto loc_01384A;                         // BCS.S loc_01384A
    charge(10); goto loc_013840;                                 // BRA.S loc_013840
    // The partner: control_lock_p2 0 takes controller 2 and runs the logic; positive runs
    // the logic on the pad as it is; negative does neither.
loc_013830:
    tst_b(read8(CONTROL_LOCK_P2));                  charge(12);  // TST.B ($F7CB).w
    charge(8); if (Z()) goto loc_01383A;                         // BEQ.S loc_01383A
    charge(10); if (!N()) goto loc_013840;                       // BPL.S loc_013840
    charge(10); goto loc_01384A;                                 // BRA.S loc_01384A
loc_01383A:
    move_w_m(read16(JOY2_HELD), CTRL_P2_HELD);      charge(20);  // MOVE.W ($F606).w,($F66A).w
loc_013840:
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto loc_01384A;                       // BNE.S loc_01384A
    BSR(0x01384A, func_0139CC, 18);                              // BSR.W $0139CC
    // The per-frame body. Held by an object (object_control bit 0): no movement, the
    // flight ends, and a lead that was being carried is let go.
loc_01384A:
    btst_m(0, A0 + OBJ_OBJECT_CONTROL);             charge(16);  // BTST #0,$2E(A0)
    charge(8); if (Z()) goto loc_013872;                         // BEQ.S loc_013872
    move_b_m(0, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #0,$2F(A0)
    tst_b(read8(PARTNER_CARRY_FLAG));               charge(12);  // TST.B ($F73E).w
    charge(8); if (Z()) goto loc_01388C;                         // BEQ.S loc_01388C
    move_b_m(0, PLAYER_1 + OBJ_OBJECT_CONTROL);     charge(16);  // MOVE.B #0,($B02E).w
    bset_m(1, PLAYER_1 + OBJ_STATUS);               charge(20);  // BSET #1,($B02A).w
    move_w_m(0, PARTNER_CARRY_FLAG);                charge(16);  // MOVE.W #0,($F73E).w
    charge(10); goto loc_01388C;                                 // BRA.S loc_01388C
loc_013872:
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_STATUS), D0);             charge(12);  // MOVE.B $2A(A0),D0
    and_w(6, D0);                                   charge(8);   // ANDI.W #6,D0
    move_w(read16(CHAR1_MODE_TABLE + sext_w(D0)), D1);  charge(14);  // MOVE.W $0138F6(PC,D0.W),D1
    JSR_ADDR(0x013888, CHAR1_MODE_TABLE + sext_w(D1), 22);       // JSR $0138F6(PC,D1.W)
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
    // A level that wraps vertically (camera_min_y 0xFF00) wraps the y pixel word.
loc_01388C:
    cmp_w(0xFF00, read16(CAMERA_MIN_Y));            charge(16);  // CMPI.W #-$100,($EE18).w
    charge(10); if (!Z()) goto loc_01389C;                       // BNE.S loc_01389C
    move_w(read16(PLANE_A_Y_MASK), D0);             charge(12);  // MOVE.W ($EEAA).w,D0
    and_w_m(D0, A0 + OBJ_Y);                        charge(16);  // AND.W D0,$14(A0)
loc_01389C:
    BSR(0x01389E, func_0138FE, 18);                              // BSR.S $0138FE
    BSR(0x0138A2, func_011B26, 18);                              // BSR.W $011B26
    BSR(0x0138A6, func_010D66, 18);                              // BSR.W $010D66
    BSR(0x0138AA, func_014632, 18);                              // BSR.W $014632
    move_b_m(read8(SENSOR_ANGLE_A), A0 + OBJ_LAST_SENSOR_ANGLE_A);  charge(20);  // MOVE.B ($F768).w,$3A(A0)
    move_b_m(read8(SENSOR_ANGLE_B), A0 + OBJ_LAST_SENSOR_ANGLE_B);  charge(20);  // MOVE.B ($F76A).w,$3B(A0)
    // Carried by a push region, an animation 0 keeps the animation of last frame.
    tst_b(read8(STREAM_FLAG_P2));                   charge(12);  // TST.B ($F7C9).w
    charge(8); if (Z()) goto loc_0138C8;                         // BEQ.S loc_0138C8
    tst_b(read8(A0 + OBJ_ANIM));                    charge(12);  // TST.B $20(A0)
    charge(10); if (!Z()) goto loc_0138C8;                       // BNE.S loc_0138C8
    move_b_m(read8(A0 + OBJ_PREV_ANIM), A0 + OBJ_ANIM);  charge(20);  // MOVE.B $21(A0),$20(A0)
loc_0138C8:
    btst_m(1, A0 + OBJ_OBJECT_CONTROL);             charge(16);  // BTST #1,$2E(A0)
    charge(10); if (!Z()) goto loc_0138E4;                       // BNE.S loc_0138E4
    JSR(0x0138D4, func_015862, 18);                              // BSR.W $015862
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_0138E0;                         // BEQ.S loc_0138E0
    eor_b_m(2, A0 + OBJ_RENDER_FLAGS);              charge(20);  // EORI.B #2,4(A0)
loc_0138E0:
    JSR(0x0138E4, func_015C6E, 18);                              // BSR.W $015C6E
loc_0138E4:
    move_b(read8(A0 + OBJ_OBJECT_CONTROL), D0);     charge(12);  // MOVE.B $2E(A0),D0
    and_b(0xA0, D0);                                charge(8);   // ANDI.B #$A0,D0
    charge(10); if (!Z()) goto loc_0138F4;                       // BNE.S loc_0138F4
    JSR(0x0138F4, func_00FE8E, 20);                              // JSR ($00FE8E).l
loc_0138F4:
    RTS();                                                       // RTS
}
uint32_t func_0137C4(uint32_t) { return char1_control(0x0137C4); }
uint32_t func_0137E0(uint32_t) { return char1_control(0x0137E0); }
uint32_t func_013806(uint32_t) { return char1_control(0x013806); }
uint32_t func_013808(uint32_t) { return char1_control(0x013808); }
uint32_t func_013830(uint32_t) { return char1_control(0x013830); }
uint32_t func_01383A(uint32_t) { return char1_control(0x01383A); }
uint32_t func_013840(uint32_t) { return char1_control(0x013840); }
uint32_t func_01384A(uint32_t) { return char1_control(0x01384A); }
uint32_t func_013872(uint32_t) { return char1_control(0x013872); }
uint32_t func_01388C(uint32_t) { return char1_control(0x01388C); }
uint32_t func_01389C(uint32_t) { return char1_control(0x01389C); }
uint32_t func_0138C8(uint32_t) { return char1_control(0x0138C8); }
uint32_t func_0138E0(uint32_t) { return char1_control(0x0138E0); }
uint32_t func_0138E4(uint32_t) { return char1_control(0x0138E4); }
uint32_t func_0138F4(uint32_t) { return char1_control(0x0138F4); }

// Display and timed power-ups: shown unless blinking after a hit (4 frames on, 4 off);
// invincibility and speed-up count one step every 8 frames of the level timer. The end of
// invincibility brings the level music back (not in a boss fight, not short of air); the
// end of the speed-up restores the normal speeds (the powered-up form's while it lasts) and
// the tempo, or in split screen the character's own row of speeds without a sound command.
static uint32_t char1_timers(uint32_t entry) {
    switch (entry) {
    case 0x01390C: goto loc_01390C;
    case 0x013912: goto loc_013912;
    case 0x013948: goto loc_013948;
    case 0x01394E: goto loc_01394E;
    case 0x013998: goto loc_013998;
    case 0x0139A6: goto loc_0139A6;
    case 0x0139A8: goto loc_0139A8;
    }
loc_0138FE:
    move_b(read8(A0 + OBJ_FLASH_TIMER), D0);        charge(12);  // MOVE.B $34(A0),D0
    charge(8); if (Z()) goto loc_01390C;                         // BEQ.S loc_01390C
    sub_b_m(1, A0 + OBJ_FLASH_TIMER);               charge(16);  // SUBQ.B #1,$34(A0)
    lsr_b(3, D0);                                   charge(12);  // LSR.B #3,D0
    charge(10); if (!C()) goto loc_013912;                       // BCC.S loc_013912
loc_01390C:
    JSR(0x013912, func_01ABC6, 20);                              // JSR ($01ABC6).l
loc_013912:
    btst_m(1, A0 + OBJ_STATUS_SECONDARY);           charge(16);  // BTST #1,$2B(A0)
    charge(8); if (Z()) goto loc_01394E;                         // BEQ.S loc_01394E
    tst_b(read8(A0 + OBJ_INVINCIBILITY_TIMER));     charge(12);  // TST.B $35(A0)
    charge(8); if (Z()) goto loc_01394E;                         // BEQ.S loc_01394E
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    and_b(7, D0);                                   charge(8);   // ANDI.B #7,D0
    charge(10); if (!Z()) goto loc_01394E;                       // BNE.S loc_01394E
    sub_b_m(1, A0 + OBJ_INVINCIBILITY_TIMER);       charge(16);  // SUBQ.B #1,$35(A0)
    charge(10); if (!Z()) goto loc_01394E;                       // BNE.S loc_01394E
    tst_b(read8(BOSS_ACTIVE));                      charge(12);  // TST.B ($F7AA).w
    charge(10); if (!Z()) goto loc_013948;                       // BNE.S loc_013948
    cmp_b(0x0C, read8(A0 + OBJ_AIR_LEFT));          charge(16);  // CMPI.B #$C,$2C(A0)
    charge(8); if (C()) goto loc_013948;                         // BCS.S loc_013948
    move_w(read16(LEVEL_MUSIC), D0);                charge(12);  // MOVE.W ($FF90).w,D0
    JSR(0x013948, func_001358, 20);                              // JSR ($001358).l
loc_013948:
    bclr_m(1, A0 + OBJ_STATUS_SECONDARY);           charge(20);  // BCLR #1,$2B(A0)
loc_01394E:
    btst_m(2, A0 + OBJ_STATUS_SECONDARY);           charge(16);  // BTST #2,$2B(A0)
    charge(8); if (Z()) goto loc_0139A6;                         // BEQ.S loc_0139A6
    tst_b(read8(A0 + OBJ_SPEED_SHOES_TIMER));       charge(12);  // TST.B $36(A0)
    charge(8); if (Z()) goto loc_0139A6;                         // BEQ.S loc_0139A6
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    and_b(7, D0);                                   charge(8);   // ANDI.B #7,D0
    charge(10); if (!Z()) goto loc_0139A6;                       // BNE.S loc_0139A6
    sub_b_m(1, A0 + OBJ_SPEED_SHOES_TIMER);         charge(16);  // SUBQ.B #1,$36(A0)
    charge(10); if (!Z()) goto loc_0139A6;                       // BNE.S loc_0139A6
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto loc_0139A8;                       // BNE.S loc_0139A8
    move_w_m(0x0600, A4);                           charge(12);  // MOVE.W #$600,(A4)
    move_w_m(0x000C, A4 + 2);                       charge(16);  // MOVE.W #$C,2(A4)
    move_w_m(0x0080, A4 + 4);                       charge(16);  // MOVE.W #$80,4(A4)
    tst_b(read8(PLAYER_STATE_FLAGS));               charge(12);  // TST.B ($F667).w
    charge(8); if (Z()) goto loc_013998;                         // BEQ.S loc_013998
    move_w_m(0x0800, A4);                           charge(12);  // MOVE.W #$800,(A4)
    move_w_m(0x0018, A4 + 2);                       charge(16);  // MOVE.W #$18,2(A4)
    move_w_m(0x00C0, A4 + 4);                       charge(16);  // MOVE.W #$C0,4(A4)
loc_013998:
    bclr_m(2, A0 + OBJ_STATUS_SECONDARY);           charge(20);  // BCLR #2,$2B(A0)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    charge(12); JMP(0x0013C2);                                   // JMP ($0013C2).l
loc_0139A6:
    RTS();                                                       // RTS
loc_0139A8:
    movea_l(PLAYER_SPEED_ROWS, A1);                 charge(12);  // LEA ($1E3C00).l,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_CHAR_ID), D0);            charge(12);  // MOVE.B $38(A0),D0
    lsl_w(3, D0);                                   charge(12);  // LSL.W #3,D0
    movea_l(A1 + sext_w(D0), A1);                   charge(12);  // LEA 0(A1,D0.W),A1
    move_w_m(read16(pi_w(A1)), A4);                 charge(12);  // MOVE.W (A1)+,(A4)
    move_w_m(read16(pi_w(A1)), A4 + 2);             charge(16);  // MOVE.W (A1)+,2(A4)
    move_w_m(read16(pi_w(A1)), A4 + 4);             charge(16);  // MOVE.W (A1)+,4(A4)
    bclr_m(2, A0 + OBJ_STATUS_SECONDARY);           charge(20);  // BCLR #2,$2B(A0)
    RTS();                                                       // RTS
}
uint32_t func_0138FE(uint32_t) { return char1_timers(0x0138FE); }
uint32_t func_01390C(uint32_t) { return char1_timers(0x01390C); }
uint32_t func_013912(uint32_t) { return char1_timers(0x013912); }
uint32_t func_013948(uint32_t) { return char1_timers(0x013948); }
uint32_t func_01394E(uint32_t) { return char1_timers(0x01394E); }
uint32_t func_013998(uint32_t) { return char1_timers(0x013998); }
uint32_t func_0139A6(uint32_t) { return char1_timers(0x0139A6); }
uint32_t func_0139A8(uint32_t) { return char1_timers(0x0139A8); }

// The partner logic's entry: any button but Start on the pad gives a person 600 frames of
// priority; then the state routine of partner_ai_routine runs with A1 = player 1 and
// returns to the control routine.
static uint32_t partner_logic(uint32_t entry) {
    switch (entry) {
    case 0x0139DC: goto loc_0139DC;
    }
loc_0139CC:
    move_b(read8(CTRL_P2_HELD), D0);                charge(12);  // MOVE.B ($F66A).w,D0
    and_b(0x7F, D0);                                charge(8);   // ANDI.B #$7F,D0
    charge(8); if (Z()) goto loc_0139DC;                         // BEQ.S loc_0139DC
    move_w_m(600, PARTNER_AI_STATE);                charge(16);  // MOVE.W #600,($F702).w
loc_0139DC:
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    move_w(read16(PARTNER_AI_ROUTINE), D0);         charge(12);  // MOVE.W ($F708).w,D0
    move_w(read16(PARTNER_STATE_TABLE + sext_w(D0)), D0);  charge(14);  // MOVE.W $0139EC(PC,D0.W),D0
    charge(14); JMP(PARTNER_STATE_TABLE + sext_w(D0));           // JMP $0139EC(PC,D0.W)
}
uint32_t func_0139CC(uint32_t) { return partner_logic(0x0139CC); }
uint32_t func_0139DC(uint32_t) { return partner_logic(0x0139DC); }
