// Character 2's jump height control, the first step of its air modes, with the air action
// it leads to: the glide start, or the special form when progress, rings and a running
// level timer allow it.
#include "game/character2/ram.h"
#include "game/hud/ram.h"
#include "game/objects/ram.h"
#include "runtime/translated.h"

constexpr uint32_t FORM_EFFECT_CODE = 0x019156;         // the special form's effect object
constexpr uint32_t HIGHER_FORM_EFFECT_CODE = 0x01A494;  // the advanced special form's effect object

// Jump height (A0 = the slot, A4 = its speed block). After a jump, letting go of every action
// button while the character still rises faster than $400 ($200 under water) cuts the rise
// to that speed; once the rise has slowed to it (or the character falls) a new press is the
// air action. Without a jump (thrown by an object) only an upward speed beyond $FC0 is cut,
// and not while the charged-spin flag is set.
//
// The air action: nothing while a glide state is set or without a new press. In a special
// form a press always glides. Otherwise the special form starts when the progress allows it
// (progress_flags 7 or more, or progress_count 7 or more while the lock is clear), with 50
// rings and the level timer running; any failed test glides instead.
//
// The glide start: standing radii $0A, no roll, no roll jump, glide state 1; yvel + $200
// (rising faster than that stops the rise); glide speed $400 the way the character faces,
// glide angle 0 or $80, angle cleared, char2_move_state 2 (in the air), and the glide pose.
//
// The special form: the palette effect, the character frozen in the transformation
// animation, the form by progress_flags with its effect object in slot 96, the form's
// speeds, invincibility with no count-down, sound $9F, and the form's music through the
// driver's command routine, whose return ends this routine.
static uint32_t jump_height(uint32_t entry) {
    switch (entry) {
    case 0x017800: goto loc_017800;
    case 0x017816: goto loc_017816;
    case 0x017818: goto loc_017818;
    case 0x01782C: goto loc_01782C;
    case 0x01782E: goto loc_01782E;
    case 0x01785E: goto loc_01785E;
    case 0x01786C: goto loc_01786C;
    case 0x017898: goto loc_017898;
    case 0x0178AE: goto loc_0178AE;
    case 0x0178CC: goto loc_0178CC;
    case 0x0178CE: goto loc_0178CE;
    }
loc_0177EA:
    tst_b(read8(A0 + OBJ_JUMPING));                 charge(12);  // TST.B $40(A0)
    charge(8); if (Z()) goto loc_017818;                         // BEQ.S loc_017818
    move_w(0xFC00, D1);                             charge(8);   // MOVE.W #-$400,D1
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_017800;                         // BEQ.S loc_017800
    move_w(0xFE00, D1);                             charge(8);   // MOVE.W #-$200,D1
loc_017800:
    cmp_w(read16(A0 + OBJ_YVEL), D1);               charge(12);  // CMP.W $1A(A0),D1
    charge(12); if (cc_le()) goto loc_01782E;                    // BLE.W loc_01782E
    move_b(read8(CTRL_P1_HELD), D0);                charge(12);  // MOVE.B ($F602).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(10); if (!Z()) goto loc_017816;                       // BNE.S loc_017816
    move_w_m(D1, A0 + OBJ_YVEL);                    charge(12);  // MOVE.W D1,$1A(A0)
loc_017816:
    RTS();                                                       // RTS
loc_017818:
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(10); if (!Z()) goto loc_01782C;                       // BNE.S loc_01782C
    cmp_w(0xF040, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #-$FC0,$1A(A0)
    charge(10); if (cc_ge()) goto loc_01782C;                    // BGE.S loc_01782C
    move_w_m(0xF040, A0 + OBJ_YVEL);                charge(16);  // MOVE.W #-$FC0,$1A(A0)
loc_01782C:
    RTS();                                                       // RTS
    // The air action.
loc_01782E:
    tst_b(read8(A0 + OBJ_AIR_ACTION));              charge(12);  // TST.B $2F(A0)
    charge(10); if (!Z()) goto loc_0178CC;                       // BNE.W loc_0178CC
    move_b(read8(CTRL_P1_PRESS), D0);               charge(12);  // MOVE.B ($F603).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(12); if (Z()) goto loc_0178CC;                        // BEQ.W loc_0178CC
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(10); if (!Z()) goto loc_01786C;                       // BNE.S loc_01786C
    cmp_b(7, read8(PROGRESS_FULL_COUNT));                charge(16);  // CMPI.B #7,($FFB1).w
    charge(10); if (!C()) goto loc_01785E;                       // BCC.S loc_01785E
    cmp_b(7, read8(PROGRESS_COUNT));                charge(16);  // CMPI.B #7,($FFB0).w
    charge(8); if (C()) goto loc_01786C;                         // BCS.S loc_01786C
    tst_b(read8(ITEM_HIGH_FLAG));              charge(12);  // TST.B ($FFBA).w
    charge(10); if (!Z()) goto loc_01786C;                       // BNE.S loc_01786C
loc_01785E:
    cmp_w(50, read16(RINGS));                       charge(16);  // CMPI.W #50,($FE20).w
    charge(8); if (C()) goto loc_01786C;                         // BCS.S loc_01786C
    tst_b(read8(HUD_TIMER_RUNNING));                charge(12);  // TST.B ($FE1E).w
    charge(10); if (!Z()) goto loc_0178CE;                       // BNE.S loc_0178CE
    // The glide start.
loc_01786C:
    bclr_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(20);  // BCLR #2,$2A(A0)
    move_b_m(0x0A, A0 + OBJ_Y_RADIUS);              charge(16);  // MOVE.B #$A,$1E(A0)
    move_b_m(0x0A, A0 + OBJ_X_RADIUS);              charge(16);  // MOVE.B #$A,$1F(A0)
    bclr_m(STATUS_ROLL_JUMP, A0 + OBJ_STATUS);      charge(20);  // BCLR #4,$2A(A0)
    move_b_m(GLIDE_GLIDING, A0 + OBJ_AIR_ACTION);   charge(16);  // MOVE.B #1,$2F(A0)
    add_w_m(0x0200, A0 + OBJ_YVEL);                 charge(20);  // ADDI.W #$200,$1A(A0)
    charge(10); if (!N()) goto loc_017898;                       // BPL.S loc_017898
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
loc_017898:
    move_w(0x0400, D0);                             charge(8);   // MOVE.W #$400,D0
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto loc_0178AE;                         // BEQ.S loc_0178AE
    neg_w(D0);                                      charge(4);   // NEG.W D0
    moveq(0x80, D1);                                charge(4);   // MOVEQ #-$80,D1
loc_0178AE:
    move_w_m(D0, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D0,$18(A0)
    move_b_m(D1, A0 + OBJ_GLIDE_ANGLE);             charge(12);  // MOVE.B D1,$25(A0)
    move_w_m(0, A0 + OBJ_ANGLE);                    charge(16);  // MOVE.W #0,$26(A0)
    move_b_m(0, CHAR2_MOVE_STATE);                  charge(16);  // MOVE.B #0,($F74E).w
    bset_m(MOVE_STATE_IN_AIR, CHAR2_MOVE_STATE);    charge(20);  // BSET #1,($F74E).w
    BSR(0x0178CC, func_016FA8, 18);                              // BSR.W $016FA8
loc_0178CC:
    RTS();                                                       // RTS
    // The special form.
loc_0178CE:
    move_b_m(1, PAL_EFFECT_B);                      charge(16);  // MOVE.B #1,($F65F).w
    move_b_m(0x0F, PAL_EFFECT_A);                   charge(16);  // MOVE.B #$F,($F65E).w
    move_w_m(60, SPECIAL_RING_DRAIN_TIMER);         charge(16);  // MOVE.W #60,($F670).w
    move_b_m(0x81, A0 + OBJ_OBJECT_CONTROL);        charge(16);  // MOVE.B #$81,$2E(A0)
    move_b_m(0x1F, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$1F,$20(A0)
    cmp_b(7, read8(PROGRESS_FULL_COUNT));                charge(16);  // CMPI.B #7,($FFB1).w
    charge(10); if (!C()) goto higher;                           // BCC.S higher
    move_b_m(1, PLAYER_SPECIAL_STATE);              charge(16);  // MOVE.B #1,($FE19).w
    move_l_m(FORM_EFFECT_CODE, FORM_EFFECT_SLOT);   charge(24);  // MOVE.L #$019156,($CBC0).w
    charge(10); goto speeds;                                     // BRA.S speeds
higher:
    move_b_m(0xFF, PLAYER_SPECIAL_STATE);           charge(16);  // MOVE.B #$FF,($FE19).w
    move_l_m(HIGHER_FORM_EFFECT_CODE, FORM_EFFECT_SLOT);  charge(24);  // MOVE.L #$01A494,($CBC0).w
speeds:
    move_w_m(C2_FORM_TOP_SPEED, A4);                charge(12);  // MOVE.W #$800,(A4)
    move_w_m(C2_FORM_ACCELERATION, A4 + 2);         charge(16);  // MOVE.W #$18,2(A4)
    move_w_m(C2_FORM_DECELERATION, A4 + 4);         charge(16);  // MOVE.W #$C0,4(A4)
    move_b_m(0, A0 + OBJ_INVINCIBILITY_TIMER);      charge(16);  // MOVE.B #0,$35(A0)
    bset_m(STATUS2_INVINCIBLE, A0 + OBJ_STATUS_SECONDARY);  charge(20);  // BSET #1,$2B(A0)
    moveq(0x9F, D0);                                charge(4);   // MOVEQ #-$61,D0
    JSR(0x017936, func_001380, 20);                              // JSR ($001380).l
    moveq(0x2C, D0);                                charge(4);   // MOVEQ #$2C,D0
    charge(12); JMP(0x001358);                                   // JMP ($001358).l
}
uint32_t func_0177EA(uint32_t) { return jump_height(0x0177EA); }
uint32_t func_017800(uint32_t) { return jump_height(0x017800); }
uint32_t func_017816(uint32_t) { return jump_height(0x017816); }
uint32_t func_017818(uint32_t) { return jump_height(0x017818); }
uint32_t func_01782C(uint32_t) { return jump_height(0x01782C); }
uint32_t func_01782E(uint32_t) { return jump_height(0x01782E); }
uint32_t func_01785E(uint32_t) { return jump_height(0x01785E); }
uint32_t func_01786C(uint32_t) { return jump_height(0x01786C); }
uint32_t func_017898(uint32_t) { return jump_height(0x017898); }
uint32_t func_0178AE(uint32_t) { return jump_height(0x0178AE); }
uint32_t func_0178CC(uint32_t) { return jump_height(0x0178CC); }
uint32_t func_0178CE(uint32_t) { return jump_height(0x0178CE); }
