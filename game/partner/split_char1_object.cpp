// Character 1's object in split-screen play, where two people race on the two halves of the
// screen, each steering the character of their own slot. One routine serves slot 0 (player 1,
// first view) and slot 1 (player 2, second view); the slot address alone picks the register
// set (speed block, camera offset word, effect object), the controller, the art slot, the
// restart record and the attached sprite.
//
// Each frame the entry loads the register set and, when both players play character 1, flips
// the sprite out of the other player's view on every second frame (render_flags bit 3 for
// slot 0, bit 4 for slot 1). Slot 0 hands its frames to the edit mode while edit_mode is set.
// The init (routine 0) sets the small split-screen sprite, the speeds from the ROM row of the
// character, and on a fresh start the art tile, the collision layer, the restart record and
// the attached sprite; it falls into the control routine (routine 2): the edit-mode key (slot
// 0 only), the pad of the slot, display and power-up timers, the movement mode, both wraps,
// the sensor angles, animation and art, and the narrow touch test.
#include "game/partner/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

constexpr uint32_t SPLIT_CHAR1_ROUTINE_TABLE = 0x01315A;  // 6 word offsets by routine
constexpr uint32_t SPLIT_CHAR1_MODE_TABLE = 0x01332E;     // 4 word offsets by status AND 6
constexpr uint32_t SPLIT_CHAR1_MAPPINGS = 0x29FEE6;       // character 1's small split-screen sprite set
constexpr uint32_t SPLIT_ATTACHED_SPRITE_CODE = 0x0161FA;  // the attached sprite of split-screen play

// The entry: register set of the slot, the view toggle, slot 0's edit-mode hand-over, and
// the routine by the ROM word table.
static uint32_t split_char1_entry(uint32_t entry) {
    switch (entry) {
    case 0x013124: goto loc_013124;
    case 0x013130: goto loc_013130;
    case 0x01314C: goto loc_01314C;
    }
loc_013102:
    cmpa_w(PLAYER_1, A0);                           charge(10);  // CMPA.W #$B000,A0
    charge(10); if (!Z()) goto loc_013130;                       // BNE.S loc_013130
    movea_w(P1_TOP_SPEED, A4);                      charge(8);   // LEA ($F760).w,A4
    movea_w(CAMERA_Y_OFFSET, A5);                   charge(8);   // LEA ($EE2C).w,A5
    movea_w(P1_EFFECT_SLOT, A6);                    charge(8);   // LEA ($CC54).w,A6
    move_b(read8(PLAYER_2 + OBJ_CHAR_ID), D0);      charge(12);  // MOVE.B ($B082).w,D0
    cmp_b(read8(A0 + OBJ_CHAR_ID), D0);             charge(12);  // CMP.B $38(A0),D0
    charge(10); if (!Z()) goto loc_013124;                       // BNE.S loc_013124
    bchg_m(3, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCHG #3,4(A0)
loc_013124:
    tst_w(read16(EDIT_MODE));                       charge(12);  // TST.W ($FE08).w
    charge(8); if (Z()) goto loc_01314C;                         // BEQ.S loc_01314C
    charge(12); JMP(0x092A0E);                                   // JMP ($092A0E).l
loc_013130:
    movea_w(P2_TOP_SPEED, A4);                      charge(8);   // LEA ($FEC0).w,A4
    movea_w(CAMERA_Y_OFFSET_DEFAULT, A5);           charge(8);   // LEA ($EE2E).w,A5
    movea_w(P2_EFFECT_SLOT, A6);                    charge(8);   // LEA ($CC9E).w,A6
    move_b(read8(PLAYER_1 + OBJ_CHAR_ID), D0);      charge(12);  // MOVE.B ($B038).w,D0
    cmp_b(read8(A0 + OBJ_CHAR_ID), D0);             charge(12);  // CMP.B $38(A0),D0
    charge(10); if (!Z()) goto loc_01314C;                       // BNE.S loc_01314C
    bchg_m(4, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCHG #4,4(A0)
loc_01314C:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(SPLIT_CHAR1_ROUTINE_TABLE + sext_w(D0)), D1);  charge(14);  // MOVE.W $01315A(PC,D0.W),D1
    charge(14); JMP(SPLIT_CHAR1_ROUTINE_TABLE + sext_w(D1));     // JMP $01315A(PC,D1.W)
}
uint32_t func_013102(uint32_t) { return split_char1_entry(0x013102); }
uint32_t func_013124(uint32_t) { return split_char1_entry(0x013124); }
uint32_t func_013130(uint32_t) { return split_char1_entry(0x013130); }
uint32_t func_01314C(uint32_t) { return split_char1_entry(0x01314C); }

// Routines 0 and 2. The init: the small sprite, the speeds of the character's ROM row (the
// row of char_id 1), and unless restarting the art tile of the slot (high priority in zone
// 0x12), the collision layer, the slot's restart record and its attached sprite (slot 96 for
// slot 0, slot 97 for slot 1); then the somersault bytes, the air and the partner words (the
// partner logic does not run here: the 600 frames of priority only let the flight start), and
// on into the control routine.
static uint32_t split_char1_frame(uint32_t entry) {
    switch (entry) {
    case 0x0131F2: goto loc_0131F2;
    case 0x013218: goto loc_013218;
    case 0x01322C: goto loc_01322C;
    case 0x013250: goto loc_013250;
    case 0x013274: goto loc_013274;
    case 0x013294: goto loc_013294;
    case 0x0132B4: goto loc_0132B4;
    case 0x0132C0: goto loc_0132C0;
    case 0x0132DE: goto loc_0132DE;
    case 0x0132EE: goto loc_0132EE;
    case 0x01331C: goto loc_01331C;
    case 0x01332C: goto loc_01332C;
    }
loc_013166:
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    move_b_m(0x0B, A0 + OBJ_Y_RADIUS);              charge(16);  // MOVE.B #$B,$1E(A0)
    move_b_m(5, A0 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #5,$1F(A0)
    move_b_m(0x0B, A0 + OBJ_DEFAULT_Y_RADIUS);      charge(16);  // MOVE.B #$B,$44(A0)
    move_b_m(5, A0 + OBJ_DEFAULT_X_RADIUS);         charge(16);  // MOVE.B #5,$45(A0)
    move_l_m(SPLIT_CHAR1_MAPPINGS, A0 + OBJ_MAPPINGS);  charge(24);  // MOVE.L #$29FEE6,$C(A0)
    move_w_m(0x0100, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$100,8(A0)
    move_b_m(0x0C, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$C,7(A0)
    move_b_m(0x0C, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$C,6(A0)
    move_b_m(0x84, A0 + OBJ_RENDER_FLAGS);          charge(16);  // MOVE.B #$84,4(A0)
    move_b_m(1, A0 + OBJ_CHAR_ID);                  charge(16);  // MOVE.B #1,$38(A0)
    movea_l(PLAYER_SPEED_ROWS, A1);                 charge(12);  // LEA ($1E3C00).l,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_CHAR_ID), D0);            charge(12);  // MOVE.B $38(A0),D0
    lsl_w(3, D0);                                   charge(12);  // LSL.W #3,D0
    movea_l(A1 + sext_w(D0), A1);                   charge(12);  // LEA 0(A1,D0.W),A1
    move_w_m(read16(pi_w(A1)), A4);                 charge(12);  // MOVE.W (A1)+,(A4)
    move_w_m(read16(pi_w(A1)), A4 + 2);             charge(16);  // MOVE.W (A1)+,2(A4)
    move_w_m(read16(pi_w(A1)), A4 + 4);             charge(16);  // MOVE.W (A1)+,4(A4)
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(10); if (!Z()) goto loc_013250;                       // BNE.W loc_013250
    move_b_m(0x0C, A0 + OBJ_TOP_SOLID_BIT);         charge(16);  // MOVE.B #$C,$46(A0)
    move_b_m(0x0D, A0 + OBJ_SIDE_SOLID_BIT);        charge(16);  // MOVE.B #$D,$47(A0)
    cmpa_w(PLAYER_1, A0);                           charge(10);  // CMPA.W #$B000,A0
    charge(10); if (!Z()) goto loc_013218;                       // BNE.S loc_013218
    move_w_m(0x0680, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$680,$A(A0)
    cmp_b(0x12, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$12,($FE10).w
    charge(10); if (!Z()) goto loc_0131F2;                       // BNE.S loc_0131F2
    bset_m(7, A0 + OBJ_ART_TILE);                   charge(20);  // BSET #7,$A(A0)
    // Slot 0: player 1's restart record and attached sprite.
loc_0131F2:
    move_w_m(read16(A0 + OBJ_X), SAVED_PLAYER_X);   charge(20);  // MOVE.W $10(A0),($FE2E).w
    move_w_m(read16(A0 + OBJ_Y), SAVED_PLAYER_Y);   charge(20);  // MOVE.W $14(A0),($FE30).w
    move_w_m(read16(A0 + OBJ_ART_TILE), SAVED_PLAYER_ART);  charge(20);  // MOVE.W $A(A0),($FE38).w
    move_w_m(read16(A0 + OBJ_TOP_SOLID_BIT), SAVED_PLAYER_LAYER);  charge(20);  // MOVE.W $46(A0),($FE3A).w
    move_l_m(SPLIT_ATTACHED_SPRITE_CODE, FORM_EFFECT_SLOT);  charge(24);  // MOVE.L #$0161FA,($CBC0).w
    move_w_m(A0, FORM_EFFECT_SLOT + OBJ_ATTACHED_PARENT);  charge(12);  // MOVE.W A0,($CBF0).w
    charge(10); goto loc_013250;                                 // BRA.S loc_013250
    // Slot 1: its art tile, player 2's restart record and attached sprite.
loc_013218:
    move_w_m(0x06A0, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$6A0,$A(A0)
    cmp_b(0x12, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$12,($FE10).w
    charge(10); if (!Z()) goto loc_01322C;                       // BNE.S loc_01322C
    bset_m(7, A0 + OBJ_ART_TILE);                   charge(20);  // BSET #7,$A(A0)
loc_01322C:
    move_w_m(read16(A0 + OBJ_X), SAVED_P2_X);       charge(20);  // MOVE.W $10(A0),($FE4C).w
    move_w_m(read16(A0 + OBJ_Y), SAVED_P2_Y);       charge(20);  // MOVE.W $14(A0),($FE4E).w
    move_w_m(read16(A0 + OBJ_ART_TILE), SAVED_P2_ART);  charge(20);  // MOVE.W $A(A0),($FE56).w
    move_w_m(read16(A0 + OBJ_TOP_SOLID_BIT), SAVED_P2_LAYER);  charge(20);  // MOVE.W $46(A0),($FE58).w
    move_l_m(SPLIT_ATTACHED_SPRITE_CODE, ATTACHED_SPRITE_SLOT);  charge(24);  // MOVE.L #$0161FA,($CC0A).w
    move_w_m(A0, ATTACHED_SPRITE_SLOT + OBJ_ATTACHED_PARENT);  charge(12);  // MOVE.W A0,($CC3A).w
loc_013250:
    move_b_m(0, A0 + OBJ_FLIPS_LEFT);               charge(16);  // MOVE.B #0,$30(A0)
    move_b_m(4, A0 + OBJ_FLIP_SPEED);               charge(16);  // MOVE.B #4,$31(A0)
    move_b_m(0x1E, A0 + OBJ_AIR_LEFT);              charge(16);  // MOVE.B #$1E,$2C(A0)
    move_w_m(0, PARTNER_AI_ROUTINE);                charge(16);  // MOVE.W #0,($F708).w
    move_w_m(600, PARTNER_AI_STATE);                charge(16);  // MOVE.W #$258,($F702).w
    move_w_m(0, PARTNER_AI_TIMER);                  charge(16);  // MOVE.W #0,($F704).w
    // Routine 2. The edit-mode key: slot 0 only, B newly pressed on controller 1.
loc_013274:
    tst_w(read16(EDIT_MODE_ENABLE));                charge(12);  // TST.W ($FFDA).w
    charge(8); if (Z()) goto loc_013294;                         // BEQ.S loc_013294
    cmpa_w(PLAYER_1, A0);                           charge(10);  // CMPA.W #$B000,A0
    charge(10); if (!Z()) goto loc_013294;                       // BNE.S loc_013294
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(8); if (Z()) goto loc_013294;                         // BEQ.S loc_013294
    move_w_m(1, EDIT_MODE);                         charge(16);  // MOVE.W #1,($FE08).w
    clr_b_m(CONTROL_LOCK_P1);                       charge(16);  // CLR.B ($F7CA).w
    RTS();                                                       // RTS
    // The pad. Slot 0: player 1's pad, refreshed from controller 1 unless locked.
loc_013294:
    cmpa_w(PLAYER_1, A0);                           charge(10);  // CMPA.W #$B000,A0
    charge(10); if (!Z()) goto loc_0132B4;                       // BNE.S loc_0132B4
    move_w_m(read16(CTRL_P1_HELD), CTRL_P2_HELD);   charge(20);  // MOVE.W ($F602).w,($F66A).w
    tst_b(read8(CONTROL_LOCK_P1));                  charge(12);  // TST.B ($F7CA).w
    charge(10); if (!Z()) goto loc_0132C0;                       // BNE.S loc_0132C0
    move_w_m(read16(JOY_HELD), CTRL_P1_HELD);       charge(20);  // MOVE.W ($F604).w,($F602).w
    move_w_m(read16(JOY_HELD), CTRL_P2_HELD);       charge(20);  // MOVE.W ($F604).w,($F66A).w
    charge(10); goto loc_0132C0;                                 // BRA.S loc_0132C0
    // Slot 1: controller 2 unless locked (the pad then keeps its value).
loc_0132B4:
    tst_b(read8(CONTROL_LOCK_P2));                  charge(12);  // TST.B ($F7CB).w
    charge(10); if (!Z()) goto loc_0132C0;                       // BNE.S loc_0132C0
    move_w_m(read16(JOY2_HELD), CTRL_P2_HELD);      charge(20);  // MOVE.W ($F606).w,($F66A).w
    // Display and timers, then the movement mode unless an object holds the character.
loc_0132C0:
    BSR(0x0132C4, func_0138FE, 18);                              // BSR.W $0138FE
    btst_m(0, A0 + OBJ_OBJECT_CONTROL);             charge(16);  // BTST #0,$2E(A0)
    charge(10); if (!Z()) goto loc_0132DE;                       // BNE.S loc_0132DE
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_STATUS), D0);             charge(12);  // MOVE.B $2A(A0),D0
    and_w(6, D0);                                   charge(8);   // ANDI.W #6,D0
    move_w(read16(SPLIT_CHAR1_MODE_TABLE + sext_w(D0)), D1);  charge(14);  // MOVE.W $01332E(PC,D0.W),D1
    JSR_ADDR(0x0132DE, SPLIT_CHAR1_MODE_TABLE + sext_w(D1), 22);  // JSR $01332E(PC,D1.W)
    // A level that wraps vertically wraps y; x wraps in every split-screen level.
loc_0132DE:
    cmp_w(0xFF00, read16(CAMERA_MIN_Y));            charge(16);  // CMPI.W #-$100,($EE18).w
    charge(10); if (!Z()) goto loc_0132EE;                       // BNE.S loc_0132EE
    move_w(read16(PLANE_A_Y_MASK), D0);             charge(12);  // MOVE.W ($EEAA).w,D0
    and_w_m(D0, A0 + OBJ_Y);                        charge(16);  // AND.W D0,$14(A0)
loc_0132EE:
    move_w(read16(CAMERA_SETUP_WORD), D0);          charge(12);  // MOVE.W ($EEA8).w,D0
    and_w_m(D0, A0 + OBJ_X);                        charge(16);  // AND.W D0,$10(A0)
    add_w_m(0x0400, A0 + OBJ_X);                    charge(20);  // ADDI.W #$400,$10(A0)
    BSR(0x013300, func_010D66, 18);                              // BSR.W $010D66
    move_b_m(read8(SENSOR_ANGLE_A), A0 + OBJ_LAST_SENSOR_ANGLE_A);  charge(20);  // MOVE.B ($F768).w,$3A(A0)
    move_b_m(read8(SENSOR_ANGLE_B), A0 + OBJ_LAST_SENSOR_ANGLE_B);  charge(20);  // MOVE.B ($F76A).w,$3B(A0)
    btst_m(1, A0 + OBJ_OBJECT_CONTROL);             charge(16);  // BTST #1,$2E(A0)
    charge(10); if (!Z()) goto loc_01331C;                       // BNE.S loc_01331C
    BSR(0x013318, func_015CD0, 18);                              // BSR.W $015CD0
    BSR(0x01331C, func_016050, 18);                              // BSR.W $016050
loc_01331C:
    move_b(read8(A0 + OBJ_OBJECT_CONTROL), D0);     charge(12);  // MOVE.B $2E(A0),D0
    and_b(0xA0, D0);                                charge(8);   // ANDI.B #$A0,D0
    charge(10); if (!Z()) goto loc_01332C;                       // BNE.S loc_01332C
    JSR(0x01332C, func_00FE6E, 20);                              // JSR ($00FE6E).l
loc_01332C:
    RTS();                                                       // RTS
}
uint32_t func_013166(uint32_t) { return split_char1_frame(0x013166); }
uint32_t func_0131F2(uint32_t) { return split_char1_frame(0x0131F2); }
uint32_t func_013218(uint32_t) { return split_char1_frame(0x013218); }
uint32_t func_01322C(uint32_t) { return split_char1_frame(0x01322C); }
uint32_t func_013250(uint32_t) { return split_char1_frame(0x013250); }
uint32_t func_013274(uint32_t) { return split_char1_frame(0x013274); }
uint32_t func_013294(uint32_t) { return split_char1_frame(0x013294); }
uint32_t func_0132B4(uint32_t) { return split_char1_frame(0x0132B4); }
uint32_t func_0132C0(uint32_t) { return split_char1_frame(0x0132C0); }
uint32_t func_0132DE(uint32_t) { return split_char1_frame(0x0132DE); }
uint32_t func_0132EE(uint32_t) { return split_char1_frame(0x0132EE); }
uint32_t func_01331C(uint32_t) { return split_char1_frame(0x01331C); }
uint32_t func_01332C(uint32_t) { return split_char1_frame(0x01332C); }
