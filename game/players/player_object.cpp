// The lead character's object in a level: the code that slot 0 runs every frame. It loads
// the three base registers every player routine relies on (A4 the speed block, A5 the
// camera's vertical offset word, A6 the effect object), hands the slot to the object-
// placement edit mode or the mapping-frame viewer while one runs, and otherwise runs the
// routine of the current state from the ROM word table; state 0 sets the character up.
#include "game/level/ram.h"
#include "game/players/ram.h"
#include "runtime/translated.h"

constexpr uint32_t PLAYER_STATE_TABLE = 0x010AEC;      // ROM: 7 word offsets by routine (0-12)

// Object code of the lead character: debug modes first, then the state dispatch. The
// viewer (edit_mode low byte 2) shows mapping frames 0 to 0xFA in turn, one a frame, until
// B is pressed; the placement mode (low byte 1) runs instead of the player.
static uint32_t player_object(uint32_t entry) {
    switch (entry) {
    case 0x010ABC: goto loc_010ABC;
    case 0x010ACE: goto loc_010ACE;
    case 0x010AD8: goto loc_010AD8;
    case 0x010ADE: goto loc_010ADE;
    }
loc_010A94:
    movea_w(P1_TOP_SPEED, A4);                      charge(8);   // LEA ($F760).w,A4
    movea_w(CAMERA_Y_OFFSET, A5);                   charge(8);   // LEA ($EE2C).w,A5
    movea_w(P1_EFFECT_SLOT, A6);                    charge(8);   // LEA ($CC54).w,A6
    tst_w(read16(EDIT_MODE));                       charge(12);  // TST.W ($FE08).w
    charge(8); if (Z()) goto loc_010ADE;                         // BEQ.S loc_010ADE
    cmp_b(1, read8(EDIT_MODE_KIND));                charge(16);  // CMPI.B #1,($FE09).w
    charge(8); if (Z()) goto loc_010AD8;                         // BEQ.S loc_010AD8
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(8); if (Z()) goto loc_010ABC;                         // BEQ.S loc_010ABC
    move_w_m(0, EDIT_MODE);                         charge(16);  // MOVE.W #0,($FE08).w
loc_010ABC:
    add_b_m(1, A0 + OBJ_MAPPING_FRAME);             charge(16);  // ADDQ.B #1,$22(A0)
    cmp_b(0xFB, read8(A0 + OBJ_MAPPING_FRAME));     charge(16);  // CMPI.B #$FB,$22(A0)
    charge(8); if (C()) goto loc_010ACE;                         // BCS.S loc_010ACE
    move_b_m(0, A0 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #0,$22(A0)
loc_010ACE:
    JSR(0x010AD2, func_012CB4, 18);                              // BSR.W $012CB4
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_010AD8:
    charge(12); JMP(0x092A0E);                                   // JMP ($092A0E).l
loc_010ADE:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(PLAYER_STATE_TABLE + sext_w(D0)), D1);  charge(14);  // MOVE.W $010AEC(PC,D0.W),D1
    charge(14); JMP(PLAYER_STATE_TABLE + sext_w(D1));            // JMP $010AEC(PC,D1.W)
}
uint32_t func_010A94(uint32_t) { return player_object(0x010A94); }
uint32_t func_010ABC(uint32_t) { return player_object(0x010ABC); }
uint32_t func_010ACE(uint32_t) { return player_object(0x010ACE); }
uint32_t func_010AD8(uint32_t) { return player_object(0x010AD8); }
uint32_t func_010ADE(uint32_t) { return player_object(0x010ADE); }

// State 0: radii, mappings, sizes and speeds of the lead character. On a fresh start (no
// checkpoint state) also its art, collision layer and, unless coming back from the
// separate play area, the restart data. Then the partner history is filled with the
// position 32 pixels left of and 4 below the character, so the partner starts behind it.
static uint32_t player_init(uint32_t entry) {
    switch (entry) {
    case 0x010B84: goto loc_010B84;
    case 0x010BA2: goto loc_010BA2;
    }
loc_010AFA:
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    move_b_m(0x13, A0 + OBJ_Y_RADIUS);              charge(16);  // MOVE.B #$13,$1E(A0)
    move_b_m(9, A0 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #9,$1F(A0)
    move_b_m(0x13, A0 + OBJ_DEFAULT_Y_RADIUS);      charge(16);  // MOVE.B #$13,$44(A0)
    move_b_m(9, A0 + OBJ_DEFAULT_X_RADIUS);         charge(16);  // MOVE.B #9,$45(A0)
    move_l_m(PLAYER_MAPPINGS, A0 + OBJ_MAPPINGS);   charge(24);  // MOVE.L #$146620,$C(A0)
    move_w_m(0x0100, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$100,8(A0)
    move_b_m(0x18, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$18,7(A0)
    move_b_m(0x18, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$18,6(A0)
    move_b_m(4, A0 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A0)
    move_b_m(0, A0 + OBJ_CHAR_ID);                  charge(16);  // MOVE.B #0,$38(A0)
    move_w_m(0x0600, A4);                           charge(12);  // MOVE.W #$600,(A4)
    move_w_m(0x000C, A4 + 2);                       charge(16);  // MOVE.W #$C,2(A4)
    move_w_m(0x0080, A4 + 4);                       charge(16);  // MOVE.W #$80,4(A4)
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(10); if (!Z()) goto loc_010B84;                       // BNE.S loc_010B84
    move_w_m(0x0680, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$680,$A(A0)
    move_b_m(0x0C, A0 + OBJ_TOP_SOLID_BIT);         charge(16);  // MOVE.B #$C,$46(A0)
    move_b_m(0x0D, A0 + OBJ_SIDE_SOLID_BIT);        charge(16);  // MOVE.B #$D,$47(A0)
    cmp_b(2, read8(SPECIAL_RETURN_FLAG));           charge(16);  // CMPI.B #2,($FE48).w
    charge(8); if (Z()) goto loc_010B84;                         // BEQ.S loc_010B84
    move_w_m(read16(A0 + OBJ_X), SAVED_PLAYER_X);   charge(20);  // MOVE.W $10(A0),($FE2E).w
    move_w_m(read16(A0 + OBJ_Y), SAVED_PLAYER_Y);   charge(20);  // MOVE.W $14(A0),($FE30).w
    move_w_m(read16(A0 + OBJ_ART_TILE), SAVED_PLAYER_ART);  charge(20);  // MOVE.W $A(A0),($FE38).w
    move_w_m(read16(A0 + OBJ_TOP_SOLID_BIT), SAVED_PLAYER_LAYER);  charge(20);  // MOVE.W $46(A0),($FE3A).w
loc_010B84:
    move_b_m(0, A0 + OBJ_FLIPS_LEFT);               charge(16);  // MOVE.B #0,$30(A0)
    move_b_m(4, A0 + OBJ_FLIP_SPEED);               charge(16);  // MOVE.B #4,$31(A0)
    move_b_m(0, PLAYER_SPECIAL_STATE);              charge(16);  // MOVE.B #0,($FE19).w
    move_b_m(0x1E, A0 + OBJ_AIR_LEFT);              charge(16);  // MOVE.B #$1E,$2C(A0)
    sub_w_m(0x20, A0 + OBJ_X);                      charge(20);  // SUBI.W #$20,$10(A0)
loc_010BA2:
    add_w_m(4, A0 + OBJ_Y);                         charge(20);  // ADDI.W #4,$14(A0)
    BSR(0x010BAC, func_010DDA, 18);                              // BSR.W $010DDA
    add_w_m(0x20, A0 + OBJ_X);                      charge(20);  // ADDI.W #$20,$10(A0)
    sub_w_m(4, A0 + OBJ_Y);                         charge(20);  // SUBI.W #4,$14(A0)
    RTS();                                                       // RTS
}
uint32_t func_010AFA(uint32_t) { return player_init(0x010AFA); }
uint32_t func_010B84(uint32_t) { return player_init(0x010B84); }
uint32_t func_010BA2(uint32_t) { return player_init(0x010BA2); }
