// Character 1's flight start: a second press of A, B or C in a jump, once the rise has
// slowed, starts the flight; character 1 playing alone with everything the powered-up
// form needs takes that form instead.
#include "game/hud/ram.h"
#include "game/objects/ram.h"
#include "game/partner/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// The code pointer that puts the powered-up form's sparkles into slot 102 and on.
constexpr uint32_t POWERED_UP_SPARKLES = 0x01A170;

// Flight test (A0 = the character, A4 = its speed block), jumped to from the jump height
// step; returns to that step's caller. Nothing while already flying or without a new press.
// Alone: the transformation when not yet powered up, with progress 7 or more, 50 rings or
// more and the level timer running; otherwise the flight. As the partner the flight starts
// only while a person has used controller 2 lately.
//
// Flight start: a roll ends first (standing radii back, y moved by the radius difference,
// the other way under reversed gravity); then flight state 1 and a full flight timer, and
// the flight animation.
//
// Powered-up transformation: the palette effect, the form's flag and its effect count, the
// character held (object control 0x81) in the transformation animation 0x29, the sparkles,
// the form's speeds 0x800 / 0x18 / 0xC0, the invincibility count cleared and the
// invincibility bit set; sound 0x9F, then music command 0x2C, whose return ends the frame's
// step.
static uint32_t char1_flight_start(uint32_t entry) {
    switch (entry) {
    case 0x015156: goto loc_015156;
    case 0x01515C: goto loc_01515C;
    case 0x015188: goto loc_015188;
    case 0x01518C: goto loc_01518C;
    case 0x0151A2: goto loc_0151A2;
    case 0x0151A4: goto loc_0151A4;
    }
loc_01511C:
    tst_b(read8(A0 + OBJ_AIR_ACTION));              charge(12);  // TST.B $2F(A0)
    charge(10); if (!Z()) goto loc_0151A2;                       // BNE.W loc_0151A2
    move_b(read8(CTRL_P2_HELD + 1), D0);            charge(12);  // MOVE.B ($F66B).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(12); if (Z()) goto loc_0151A2;                        // BEQ.W loc_0151A2
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!Z()) goto loc_015156;                       // BNE.S loc_015156
    tst_b(read8(PLAYER_STATE_FLAGS));               charge(12);  // TST.B ($F667).w
    charge(10); if (!Z()) goto loc_01515C;                       // BNE.S loc_01515C
    cmp_b(7, read8(PROGRESS_FULL_COUNT));                charge(16);  // CMPI.B #7,($FFB1).w
    charge(8); if (C()) goto loc_01515C;                         // BCS.S loc_01515C
    cmp_w(50, read16(RINGS));                       charge(16);  // CMPI.W #50,($FE20).w
    charge(8); if (C()) goto loc_01515C;                         // BCS.S loc_01515C
    tst_b(read8(HUD_TIMER_RUNNING));                charge(12);  // TST.B ($FE1E).w
    charge(10); if (!Z()) goto loc_0151A4;                       // BNE.S loc_0151A4
    charge(10); goto loc_01515C;                                 // BRA.S loc_01515C
loc_015156:
    tst_w(read16(PARTNER_AI_STATE));                charge(12);  // TST.W ($F702).w
    charge(8); if (Z()) goto loc_0151A2;                         // BEQ.S loc_0151A2
loc_01515C:
    btst_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(16);  // BTST #2,$2A(A0)
    charge(8); if (Z()) goto loc_01518C;                         // BEQ.S loc_01518C
    bclr_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(20);  // BCLR #2,$2A(A0)
    move_b(read8(A0 + OBJ_Y_RADIUS), D1);           charge(12);  // MOVE.B $1E(A0),D1
    move_b_m(read8(A0 + OBJ_DEFAULT_Y_RADIUS), A0 + OBJ_Y_RADIUS);  charge(20);  // MOVE.B $44(A0),$1E(A0)
    move_b_m(read8(A0 + OBJ_DEFAULT_X_RADIUS), A0 + OBJ_X_RADIUS);  charge(20);  // MOVE.B $45(A0),$1F(A0)
    sub_b(read8(A0 + OBJ_DEFAULT_Y_RADIUS), D1);    charge(12);  // SUB.B $44(A0),D1
    ext_w(D1);                                      charge(4);   // EXT.W D1
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_015188;                         // BEQ.S loc_015188
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_015188:
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
loc_01518C:
    bclr_m(STATUS_ROLL_JUMP, A0 + OBJ_STATUS);      charge(20);  // BCLR #4,$2A(A0)
    move_b_m(1, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #1,$2F(A0)
    move_b_m(0xF0, A0 + OBJ_FLIGHT_TIMER);          charge(16);  // MOVE.B #$F0,$25(A0)
    BSR(0x0151A2, func_0148AC, 18);                              // BSR.W $0148AC
loc_0151A2:
    RTS();                                                       // RTS
loc_0151A4:
    move_b_m(1, PAL_EFFECT_B);                      charge(16);  // MOVE.B #1,($F65F).w
    move_b_m(0x0F, PAL_EFFECT_A);                   charge(16);  // MOVE.B #$F,($F65E).w
    move_b_m(1, PLAYER_STATE_FLAGS);                charge(16);  // MOVE.B #1,($F667).w
    move_w_m(60, SPECIAL_RING_DRAIN_TIMER);         charge(16);  // MOVE.W #60,($F670).w
    move_b_m(0x81, A0 + OBJ_OBJECT_CONTROL);        charge(16);  // MOVE.B #$81,$2E(A0)
    move_b_m(0x29, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$29,$20(A0)
    move_l_m(POWERED_UP_SPARKLES, FORM_ORBIT_SLOTS + OBJ_CODE);  charge(24);  // MOVE.L #$01A170,($CD7C).w
    move_w_m(0x0800, A4);                           charge(12);  // MOVE.W #$800,(A4)
    move_w_m(0x0018, A4 + 2);                       charge(16);  // MOVE.W #$18,2(A4)
    move_w_m(0x00C0, A4 + 4);                       charge(16);  // MOVE.W #$C0,4(A4)
    clr_b_m(A0 + OBJ_INVINCIBILITY_TIMER);          charge(16);  // CLR.B $35(A0)
    bset_m(1, A0 + OBJ_STATUS_SECONDARY);           charge(20);  // BSET #1,$2B(A0)
    move_w(0x009F, D0);                             charge(8);   // MOVE.W #$9F,D0
    JSR(0x0151F4, func_001380, 20);                              // JSR ($001380).l
    moveq(0x2C, D0);                                charge(4);   // MOVEQ #$2C,D0
    charge(12); JMP(0x001358);                                   // JMP ($001358).l
}
uint32_t func_01511C(uint32_t) { return char1_flight_start(0x01511C); }
uint32_t func_015156(uint32_t) { return char1_flight_start(0x015156); }
uint32_t func_01515C(uint32_t) { return char1_flight_start(0x01515C); }
uint32_t func_015188(uint32_t) { return char1_flight_start(0x015188); }
uint32_t func_01518C(uint32_t) { return char1_flight_start(0x01518C); }
uint32_t func_0151A2(uint32_t) { return char1_flight_start(0x0151A2); }
uint32_t func_0151A4(uint32_t) { return char1_flight_start(0x0151A4); }
