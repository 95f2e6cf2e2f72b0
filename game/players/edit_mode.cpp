// The object-placement edit mode: while edit_mode is set, the object in slot 0 is a cursor in
// place of the character. It shows the object selected from the act's list in the ROM, moves
// freely over the level under controller 1 (no physics: one step on a new press, then after
// a pause a speed that rises every frame up to 16 pixels), cycles through the list with A
// (A with C backwards), places the selected object into a free slot with C, and with B turns
// back into the character, in the air at the cursor's position.
//
// edit_mode's high byte is the step: 0 the entry (saves the look of the character, clamps
// its y and the camera into the level's wrap, lets go of the camera and the currents, leaves
// the water), 2 the per-frame step. An act's list: a word N, then N entries of 10 bytes
// (mapping frame, 3-byte routine address, subtype, 3-byte mappings address, art tile word).
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

constexpr uint32_t EDIT_STEP_TABLE = 0x092A1C;     // 2 word offsets by edit_mode's step byte
constexpr uint32_t EDIT_OBJECT_LISTS = 0x092CAA;   // word offsets of the acts' object lists, by 4 x zone + 2 x act
constexpr uint32_t ITEM_BOX_CODE = 0x01D566;       // the item box's routine: placed with subtype 9

static uint32_t edit_mode(uint32_t entry) {
    switch (entry) {
    case 0x092A20: goto loc_092A20;
    case 0x092A38: goto loc_092A38;
    case 0x092A68: goto loc_092A68;
    case 0x092A6E: goto loc_092A6E;
    case 0x092A8E: goto loc_092A8E;
    case 0x092AA0: goto loc_092AA0;
    case 0x092AB0: goto loc_092AB0;
    case 0x092ABE: goto loc_092ABE;
    case 0x092AD4: goto loc_092AD4;
    case 0x092ADA: goto loc_092ADA;
    case 0x092AEE: goto loc_092AEE;
    case 0x092AFE: goto loc_092AFE;
    case 0x092B16: goto loc_092B16;
    case 0x092B1A: goto loc_092B1A;
    case 0x092B44: goto loc_092B44;
    case 0x092B5E: goto loc_092B5E;
    case 0x092B6A: goto loc_092B6A;
    case 0x092B72: goto loc_092B72;
    case 0x092B7A: goto loc_092B7A;
    case 0x092B96: goto loc_092B96;
    case 0x092BAE: goto loc_092BAE;
    case 0x092BB2: goto loc_092BB2;
    case 0x092C0A: goto loc_092C0A;
    case 0x092C0C: goto loc_092C0C;
    case 0x092C52: goto loc_092C52;
    case 0x092C54: goto loc_092C54;
    case 0x092C88: goto loc_092C88;
    }
    // The step by edit_mode's high byte.
loc_092A0E:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(EDIT_MODE), D0);                   charge(12);  // MOVE.B ($FE08).w,D0
    move_w(read16(EDIT_STEP_TABLE + sext_w(D0)), D1);  charge(14);  // MOVE.W $092A1C(PC,D0.W),D1
    charge(14); JMP(EDIT_STEP_TABLE + sext_w(D1));               // JMP $092A1C(PC,D1.W)
    // The entry step: the character's mappings (and, unless it is dying, its art tile) are
    // kept for the way back.
loc_092A20:
    add_b_m(2, EDIT_MODE);                          charge(16);  // ADDQ.B #2,($FE08).w
    move_l_m(read32(A0 + OBJ_MAPPINGS), EDIT_SAVED_MAPPINGS);  charge(28);  // MOVE.L $C(A0),($FFCA).w
    cmp_b(6, read8(A0 + OBJ_ROUTINE));              charge(16);  // CMPI.B #6,5(A0)
    charge(10); if (!C()) goto loc_092A38;                       // BCC.S loc_092A38
    move_w_m(read16(A0 + OBJ_ART_TILE), EDIT_SAVED_ART_TILE);  charge(20);  // MOVE.W $A(A0),($FFCE).w
    // Into the level's vertical wrap, camera and currents let go; out of the water with the
    // level music and the dry speeds back.
loc_092A38:
    move_w(read16(PLANE_A_Y_MASK), D0);             charge(12);  // MOVE.W ($EEAA).w,D0
    and_w_m(D0, A0 + OBJ_Y);                        charge(16);  // AND.W D0,$14(A0)
    and_w_m(D0, CAMERA_Y);                          charge(16);  // AND.W D0,($EE7C).w
    clr_b_m(CAMERA_X_LOCKED);                       charge(16);  // CLR.B ($EE0A).w
    clr_w_m(WATER_CURRENT_FLAGS);                   charge(16);  // CLR.W ($F7C8).w
    bclr_m(6, A0 + OBJ_STATUS);                     charge(20);  // BCLR #6,$2A(A0)
    charge(8); if (Z()) goto loc_092A6E;                         // BEQ.S loc_092A6E
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
    JSR(0x092A5C, func_018682, 20);                              // JSR ($018682).l
    move_w_m(0x0600, P1_TOP_SPEED);                 charge(16);  // MOVE.W #$600,($F760).w
    move_w_m(0x000C, P1_ACCELERATION);              charge(16);  // MOVE.W #$C,($F762).w
loc_092A68:
    move_w_m(0x0080, P1_DECELERATION);              charge(16);  // MOVE.W #$80,($F764).w
    // The cursor starts unanimated; the selection falls back to the list's first entry
    // when this act's list is too short for it.
loc_092A6E:
    move_b_m(0, A0 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #0,$22(A0)
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(6, D0);                                   charge(18);  // LSR.W #6,D0
    and_w(0x7E, D0);                                charge(8);   // ANDI.W #$7E,D0
    movea_l(EDIT_OBJECT_LISTS, A2);                 charge(12);  // LEA ($092CAA).l,A2
loc_092A8E:
    adda_w(read16(A2 + sext_w(D0)), A2);            charge(18);  // ADDA.W 0(A2,D0.W),A2
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
    cmp_b(read8(EDIT_ITEM), D6);                    charge(12);  // CMP.B ($FE06).w,D6
    charge(10); if (cc_hi()) goto loc_092AA0;                    // BHI.S loc_092AA0
    move_b_m(0, EDIT_ITEM);                         charge(16);  // MOVE.B #0,($FE06).w
loc_092AA0:
    BSR(0x092AA4, func_092C88, 18);                              // BSR.W $092C88
    move_b_m(0x0C, EDIT_MOVE_DELAY);                charge(16);  // MOVE.B #$C,($FE0A).w
    move_b_m(1, EDIT_MOVE_SPEED);                   charge(16);  // MOVE.B #1,($FE0B).w
    // The per-frame step: this act's list (A2 = first entry, D6 = the count), the controls,
    // and the cursor displayed.
loc_092AB0:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(6, D0);                                   charge(18);  // LSR.W #6,D0
    and_w(0x7E, D0);                                charge(8);   // ANDI.W #$7E,D0
loc_092ABE:
    movea_l(EDIT_OBJECT_LISTS, A2);                 charge(12);  // LEA ($092CAA).l,A2
    adda_w(read16(A2 + sext_w(D0)), A2);            charge(18);  // ADDA.W 0(A2,D0.W),A2
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
    BSR(0x092ACE, func_092AD4, 18);                              // BSR.W $092AD4
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
    // The controls. Directions: a new press moves at once with all held directions; no
    // direction held resets the pause and the speed; a held direction waits out the pause,
    // then moves every frame a little faster (the speed stops at 0xFF). D4 stays 0 on the
    // frames without a move, so the position is stored back as it was.
loc_092AD4:
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    move_b(read8(JOY_PRESS), D0);                   charge(12);  // MOVE.B ($F605).w,D0
loc_092ADA:
    and_b(0x0F, D0);                                charge(8);   // ANDI.B #$F,D0
    charge(10); if (!Z()) goto loc_092B16;                       // BNE.W loc_092B16
    move_b(read8(JOY_HELD), D0);                    charge(12);  // MOVE.B ($F604).w,D0
    and_b(0x0F, D0);                                charge(8);   // ANDI.B #$F,D0
    charge(10); if (!Z()) goto loc_092AFE;                       // BNE.W loc_092AFE
loc_092AEE:
    move_b_m(0x0C, EDIT_MOVE_DELAY);                charge(16);  // MOVE.B #$C,($FE0A).w
    move_b_m(0x0F, EDIT_MOVE_SPEED);                charge(16);  // MOVE.B #$F,($FE0B).w
    charge(10); goto loc_092B1A;                                 // BRA.W loc_092B1A
loc_092AFE:
    sub_b_m(1, EDIT_MOVE_DELAY);                    charge(16);  // SUBQ.B #1,($FE0A).w
    charge(10); if (!Z()) goto loc_092B1A;                       // BNE.S loc_092B1A
    move_b_m(1, EDIT_MOVE_DELAY);                   charge(16);  // MOVE.B #1,($FE0A).w
    add_b_m(1, EDIT_MOVE_SPEED);                    charge(16);  // ADDQ.B #1,($FE0B).w
    charge(10); if (!Z()) goto loc_092B16;                       // BNE.S loc_092B16
    move_b_m(0xFF, EDIT_MOVE_SPEED);                charge(16);  // MOVE.B #$FF,($FE0B).w
loc_092B16:
    move_b(read8(JOY_HELD), D4);                    charge(12);  // MOVE.B ($F604).w,D4
    // The move: (speed + 1) x 0x1000 in 16.16 units along each direction in D4; up stops
    // at the camera's top limit, down 0xDF below the camera's bottom target, left at 0,
    // right nowhere.
loc_092B1A:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(EDIT_MOVE_SPEED), D0);             charge(12);  // MOVE.B ($FE0B).w,D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    lsr_l(4, D0);                                   charge(16);  // LSR.L #4,D0
    move_l(read32(A0 + OBJ_Y), D2);                 charge(16);  // MOVE.L $14(A0),D2
    move_l(read32(A0 + OBJ_X), D3);                 charge(16);  // MOVE.L $10(A0),D3
    btst_l(0, D4);                                  charge(10);  // BTST #0,D4
    charge(8); if (Z()) goto loc_092B44;                         // BEQ.S loc_092B44
    sub_l(D0, D2);                                  charge(8);   // SUB.L D0,D2
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(CAMERA_MIN_Y), D1);               charge(12);  // MOVE.W ($EE18).w,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    cmp_l(D1, D2);                                  charge(6);   // CMP.L D1,D2
    charge(10); if (cc_ge()) goto loc_092B44;                    // BGE.S loc_092B44
    move_l(D1, D2);                                 charge(4);   // MOVE.L D1,D2
loc_092B44:
    btst_l(1, D4);                                  charge(10);  // BTST #1,D4
    charge(8); if (Z()) goto loc_092B5E;                         // BEQ.S loc_092B5E
    add_l(D0, D2);                                  charge(8);   // ADD.L D0,D2
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(CAMERA_MAX_Y_TARGET), D1);        charge(12);  // MOVE.W ($EE12).w,D1
    add_w(0xDF, D1);                                charge(8);   // ADDI.W #$DF,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    cmp_l(D1, D2);                                  charge(6);   // CMP.L D1,D2
    charge(8); if (cc_lt()) goto loc_092B5E;                     // BLT.S loc_092B5E
    move_l(D1, D2);                                 charge(4);   // MOVE.L D1,D2
loc_092B5E:
    btst_l(2, D4);                                  charge(10);  // BTST #2,D4
    charge(8); if (Z()) goto loc_092B6A;                         // BEQ.S loc_092B6A
    sub_l(D0, D3);                                  charge(8);   // SUB.L D0,D3
    charge(10); if (!C()) goto loc_092B6A;                       // BCC.S loc_092B6A
    moveq(0, D3);                                   charge(4);   // MOVEQ #0,D3
loc_092B6A:
    btst_l(3, D4);                                  charge(10);  // BTST #3,D4
    charge(8); if (Z()) goto loc_092B72;                         // BEQ.S loc_092B72
    add_l(D0, D3);                                  charge(8);   // ADD.L D0,D3
loc_092B72:
    move_l_m(D2, A0 + OBJ_Y);                       charge(16);  // MOVE.L D2,$14(A0)
    move_l_m(D3, A0 + OBJ_X);                       charge(16);  // MOVE.L D3,$10(A0)
    // With A held: C steps the selection back, A forward (wrapping at the list's ends);
    // the cursor takes the new entry's look and the frame ends.
loc_092B7A:
    btst_m(6, JOY_HELD);                            charge(16);  // BTST #6,($F604).w
    charge(8); if (Z()) goto loc_092BB2;                         // BEQ.S loc_092BB2
    btst_m(5, JOY_PRESS);                           charge(16);  // BTST #5,($F605).w
    charge(8); if (Z()) goto loc_092B96;                         // BEQ.S loc_092B96
    sub_b_m(1, EDIT_ITEM);                          charge(16);  // SUBQ.B #1,($FE06).w
    charge(10); if (!C()) goto loc_092BAE;                       // BCC.S loc_092BAE
    add_b_m(D6, EDIT_ITEM);                         charge(16);  // ADD.B D6,($FE06).w
    charge(10); goto loc_092BAE;                                 // BRA.S loc_092BAE
loc_092B96:
    btst_m(6, JOY_PRESS);                           charge(16);  // BTST #6,($F605).w
    charge(8); if (Z()) goto loc_092BB2;                         // BEQ.S loc_092BB2
    add_b_m(1, EDIT_ITEM);                          charge(16);  // ADDQ.B #1,($FE06).w
    cmp_b(read8(EDIT_ITEM), D6);                    charge(12);  // CMP.B ($FE06).w,D6
    charge(10); if (cc_hi()) goto loc_092BAE;                    // BHI.S loc_092BAE
    move_b_m(0, EDIT_ITEM);                         charge(16);  // MOVE.B #0,($FE06).w
loc_092BAE:
    charge(10); goto loc_092C88;                                 // BRA.W loc_092C88
    // C places the selected object into a free slot: at the cursor's pixel position, with
    // its render flags (status without the on-screen bit), the entry's subtype and routine
    // (an item box always gets subtype 9). Without a free slot the frame goes on to B.
loc_092BB2:
    btst_m(5, JOY_PRESS);                           charge(16);  // BTST #5,($F605).w
    charge(8); if (Z()) goto leave_test;                         // BEQ.S leave_test
    JSR(0x092BC0, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto leave_test;                       // BNE.S leave_test
    move_w_m(read16(A0 + OBJ_X), A1 + OBJ_X);       charge(20);  // MOVE.W $10(A0),$10(A1)
    move_w_m(read16(A0 + OBJ_Y), A1 + OBJ_Y);       charge(20);  // MOVE.W $14(A0),$14(A1)
    move_b(read8(A0 + OBJ_RENDER_FLAGS), D0);       charge(12);  // MOVE.B 4(A0),D0
    move_b_m(D0, A1 + OBJ_RENDER_FLAGS);            charge(12);  // MOVE.B D0,4(A1)
    and_b(0x7F, D0);                                charge(8);   // ANDI.B #$7F,D0
    move_b_m(D0, A1 + OBJ_STATUS);                  charge(12);  // MOVE.B D0,$2A(A1)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(EDIT_ITEM), D0);                   charge(12);  // MOVE.B ($FE06).w,D0
    mulu(10, D0);                                   charge(46);  // MULU #10,D0
    move_b_m(read8(A2 + sext_w(D0) + 4), A1 + OBJ_SUBTYPE);  charge(22);  // MOVE.B 4(A2,D0.W),$2C(A1)
    move_l_m(read32(A2 + sext_w(D0)), A1);          charge(26);  // MOVE.L 0(A2,D0.W),(A1)
    clr_b_m(A1);                                    charge(12);  // CLR.B (A1)
    cmp_l(ITEM_BOX_CODE, read32(A1));               charge(20);  // CMPI.L #$01D566,(A1)
    charge(10); if (!Z()) goto placed;                           // BNE.S placed
    move_b_m(9, A1 + OBJ_SUBTYPE);                  charge(16);  // MOVE.B #9,$2C(A1)
placed:
    RTS();                                                       // RTS
leave_test:
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
loc_092C0A:
    charge(8); if (Z()) goto placed;                             // BEQ.S placed
    // B leaves: edit mode off, the HUD redrawn whole (interrupts masked, the registers
    // kept), the character's look back, its motion cleared, in the air at the cursor.
loc_092C0C:
    clr_w_m(EDIT_MODE);                             charge(16);  // CLR.W ($FE08).w
    move_to_sr(0x2700);                             charge(16);  // MOVE.W #$2700,SR
    movem_l_store_predec(0x7FFF, A7);               charge(128); // MOVEM.L D0-D7/A0-A6,-(A7)
    JSR(0x092C1E, func_00DE9C, 20);                              // JSR ($00DE9C).l
    movem_l_load_postinc(0x7FFF, A7);               charge(132); // MOVEM.L (A7)+,D0-D7/A0-A6
    move_b_m(1, HUD_SCORE_UPDATE);                  charge(16);  // MOVE.B #1,($FE1F).w
    move_b_m(0x80, HUD_RINGS_UPDATE);               charge(16);  // MOVE.B #$80,($FE1D).w
    move_to_sr(0x2300);                             charge(16);  // MOVE.W #$2300,SR
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    move_l_m(read32(EDIT_SAVED_MAPPINGS), A1 + OBJ_MAPPINGS);  charge(28);  // MOVE.L ($FFCA).w,$C(A1)
    move_w_m(read16(EDIT_SAVED_ART_TILE), A1 + OBJ_ART_TILE);  charge(20);  // MOVE.W ($FFCE).w,$A(A1)
    BSR(0x092C46, func_092C54, 18);                              // BSR.W $092C54
    move_b_m(0x13, A1 + OBJ_Y_RADIUS);              charge(16);  // MOVE.B #$13,$1E(A1)
    move_b_m(9, A1 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #9,$1F(A1)
loc_092C52:
    RTS();                                                       // RTS
    // The character in A1 at rest in the air: no animation, no sub-pixel position, free
    // of objects, no charged roll, no speed, facing kept, control routine.
loc_092C54:
    clr_b_m(A1 + OBJ_ANIM);                         charge(16);  // CLR.B $20(A1)
    clr_w_m(A1 + OBJ_X + 2);                        charge(16);  // CLR.W $12(A1)
    clr_w_m(A1 + OBJ_Y + 2);                        charge(16);  // CLR.W $16(A1)
    clr_b_m(A1 + OBJ_OBJECT_CONTROL);               charge(16);  // CLR.B $2E(A1)
    clr_b_m(A1 + OBJ_SPIN_CHARGE_FLAG);             charge(16);  // CLR.B $3D(A1)
    clr_w_m(A1 + OBJ_XVEL);                         charge(16);  // CLR.W $18(A1)
    clr_w_m(A1 + OBJ_YVEL);                         charge(16);  // CLR.W $1A(A1)
    clr_w_m(A1 + OBJ_GROUND_VEL);                   charge(16);  // CLR.W $1C(A1)
    and_b_m(1, A1 + OBJ_STATUS);                    charge(20);  // ANDI.B #1,$2A(A1)
    or_b_m(2, A1 + OBJ_STATUS);                     charge(20);  // ORI.B #2,$2A(A1)
    move_b_m(2, A1 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #2,5(A1)
    RTS();                                                       // RTS
    // The cursor's look: mappings, art tile and mapping frame of the selected entry.
loc_092C88:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(EDIT_ITEM), D0);                   charge(12);  // MOVE.B ($FE06).w,D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_l_m(read32(A2 + sext_w(D0) + 4), A0 + OBJ_MAPPINGS);  charge(30);  // MOVE.L 4(A2,D0.W),$C(A0)
    move_w_m(read16(A2 + sext_w(D0) + 8), A0 + OBJ_ART_TILE);  charge(22);  // MOVE.W 8(A2,D0.W),$A(A0)
    move_b_m(read8(A2 + sext_w(D0)), A0 + OBJ_MAPPING_FRAME);  charge(22);  // MOVE.B 0(A2,D0.W),$22(A0)
    RTS();                                                       // RTS
}
uint32_t func_092A0E(uint32_t) { return edit_mode(0x092A0E); }
uint32_t func_092A20(uint32_t) { return edit_mode(0x092A20); }
uint32_t func_092A38(uint32_t) { return edit_mode(0x092A38); }
uint32_t func_092A68(uint32_t) { return edit_mode(0x092A68); }
uint32_t func_092A6E(uint32_t) { return edit_mode(0x092A6E); }
uint32_t func_092A8E(uint32_t) { return edit_mode(0x092A8E); }
uint32_t func_092AA0(uint32_t) { return edit_mode(0x092AA0); }
uint32_t func_092AB0(uint32_t) { return edit_mode(0x092AB0); }
uint32_t func_092ABE(uint32_t) { return edit_mode(0x092ABE); }
uint32_t func_092AD4(uint32_t) { return edit_mode(0x092AD4); }
uint32_t func_092ADA(uint32_t) { return edit_mode(0x092ADA); }
uint32_t func_092AEE(uint32_t) { return edit_mode(0x092AEE); }
uint32_t func_092AFE(uint32_t) { return edit_mode(0x092AFE); }
uint32_t func_092B16(uint32_t) { return edit_mode(0x092B16); }
uint32_t func_092B1A(uint32_t) { return edit_mode(0x092B1A); }
uint32_t func_092B44(uint32_t) { return edit_mode(0x092B44); }
uint32_t func_092B5E(uint32_t) { return edit_mode(0x092B5E); }
uint32_t func_092B6A(uint32_t) { return edit_mode(0x092B6A); }
uint32_t func_092B72(uint32_t) { return edit_mode(0x092B72); }
uint32_t func_092B7A(uint32_t) { return edit_mode(0x092B7A); }
uint32_t func_092B96(uint32_t) { return edit_mode(0x092B96); }
uint32_t func_092BAE(uint32_t) { return edit_mode(0x092BAE); }
uint32_t func_092BB2(uint32_t) { return edit_mode(0x092BB2); }
uint32_t func_092C0A(uint32_t) { return edit_mode(0x092C0A); }
uint32_t func_092C0C(uint32_t) { return edit_mode(0x092C0C); }
uint32_t func_092C52(uint32_t) { return edit_mode(0x092C52); }
uint32_t func_092C54(uint32_t) { return edit_mode(0x092C54); }
uint32_t func_092C88(uint32_t) { return edit_mode(0x092C88); }
