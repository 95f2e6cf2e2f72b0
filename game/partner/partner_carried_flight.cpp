// Partner state 0x18, the flight steered by controller 1 after the lift: the lead's player
// steers the pair left and right and sets the flap rate with up and down. With the lead let
// go, the partner hovers near it, and homes in on it when it leaves the screen or falls
// fast, until the carry step catches it again. The carry step runs last in every frame.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/partner/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// The state's entry and the carried flight: no steering while a person on controller 2 has
// priority; a flap when the frame counter reaches the period (0xC0 with down held, 0x20
// with up, else 0x58); left and right held passed on. Pieces: 0x014164 carried flight,
// 0x014198 up held, 0x0141BA neither, 0x0141D2 left and right, 0x0141E2 the carry step.
static uint32_t steered_flight(uint32_t entry) {
    switch (entry) {
    case 0x014164: goto loc_014164;
    case 0x014198: goto loc_014198;
    case 0x0141BA: goto loc_0141BA;
    case 0x0141D2: goto loc_0141D2;
    case 0x0141E2: goto loc_0141E2;
    }
loc_01414C:
    move_b_m(0xF0, A0 + OBJ_FLIGHT_TIMER);          charge(16);  // MOVE.B #$F0,$25(A0)
    tst_w(read16(PARTNER_AI_STATE));                charge(12);  // TST.W ($F702).w
    charge(8); if (Z()) goto loc_014164;                         // BEQ.S loc_014164
    tst_b(read8(PARTNER_CARRY_FLAG));               charge(12);  // TST.B ($F73E).w
    charge(10); if (!Z()) goto loc_0141E2;                       // BNE.W loc_0141E2
    charge(10); JMP(0x0142E2);                                   // BRA.W $0142E2
loc_014164:
    move_w_m(0, CTRL_P2_HELD);                      charge(16);  // MOVE.W #0,($F66A).w
    tst_b(read8(PARTNER_CARRY_FLAG));               charge(12);  // TST.B ($F73E).w
    charge(12); if (Z()) JMP(0x0142E2);                          // BEQ.W $0142E2
    clr_b_m(PARTNER_HOMING_FLAG);                   charge(16);  // CLR.B ($FAAC).w
    btst_m(1, JOY_HELD);                            charge(16);  // BTST #1,($F604).w
    charge(8); if (Z()) goto loc_014198;                         // BEQ.S loc_014198
    add_b_m(1, PARTNER_FLAP_COUNTER);               charge(16);  // ADDQ.B #1,($F70E).w
    cmp_b(0xC0, read8(PARTNER_FLAP_COUNTER));       charge(16);  // CMPI.B #$C0,($F70E).w
    charge(8); if (C()) goto loc_0141D2;                         // BCS.S loc_0141D2
    move_b_m(0, PARTNER_FLAP_COUNTER);              charge(16);  // MOVE.B #0,($F70E).w
    or_w_m(0x7070, CTRL_P2_HELD);                   charge(20);  // ORI.W #$7070,($F66A).w
    charge(10); goto loc_0141D2;                                 // BRA.S loc_0141D2
loc_014198:
    btst_m(0, JOY_HELD);                            charge(16);  // BTST #0,($F604).w
    charge(8); if (Z()) goto loc_0141BA;                         // BEQ.S loc_0141BA
    add_b_m(1, PARTNER_FLAP_COUNTER);               charge(16);  // ADDQ.B #1,($F70E).w
    cmp_b(0x20, read8(PARTNER_FLAP_COUNTER));       charge(16);  // CMPI.B #$20,($F70E).w
    charge(8); if (C()) goto loc_0141D2;                         // BCS.S loc_0141D2
    move_b_m(0, PARTNER_FLAP_COUNTER);              charge(16);  // MOVE.B #0,($F70E).w
    or_w_m(0x7070, CTRL_P2_HELD);                   charge(20);  // ORI.W #$7070,($F66A).w
    charge(10); goto loc_0141D2;                                 // BRA.S loc_0141D2
loc_0141BA:
    add_b_m(1, PARTNER_FLAP_COUNTER);               charge(16);  // ADDQ.B #1,($F70E).w
    cmp_b(0x58, read8(PARTNER_FLAP_COUNTER));       charge(16);  // CMPI.B #$58,($F70E).w
    charge(8); if (C()) goto loc_0141D2;                         // BCS.S loc_0141D2
    move_b_m(0, PARTNER_FLAP_COUNTER);              charge(16);  // MOVE.B #0,($F70E).w
    or_w_m(0x7070, CTRL_P2_HELD);                   charge(20);  // ORI.W #$7070,($F66A).w
loc_0141D2:
    move_b(read8(JOY_HELD), D0);                    charge(16);  // MOVE.B ($FFF604).l,D0
    and_b(0x0C, D0);                                charge(8);   // ANDI.B #$C,D0
    or_b_m(D0, CTRL_P2_HELD);                       charge(20);  // OR.B D0,($FFF66A).l
loc_0141E2:
    movea_w(PARTNER_CARRY_FLAG, A2);                charge(8);   // LEA ($F73E).w,A2
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    move_w(read16(JOY_HELD), D0);                   charge(12);  // MOVE.W ($F604).w,D0
    charge(10); JMP(0x0143BA);                                   // BRA.W $0143BA
}
uint32_t func_01414C(uint32_t) { return steered_flight(0x01414C); }
uint32_t func_014164(uint32_t) { return steered_flight(0x014164); }
uint32_t func_014198(uint32_t) { return steered_flight(0x014198); }
uint32_t func_0141BA(uint32_t) { return steered_flight(0x0141BA); }
uint32_t func_0141D2(uint32_t) { return steered_flight(0x0141D2); }
uint32_t func_0141E2(uint32_t) { return steered_flight(0x0141E2); }

// The lead let go: keep homing once started; start homing when the lead is off screen or
// falls at 0x300 or more; otherwise hover (no person on controller 2): no x speed and a
// flap when the shared counter comes to 0x58 (a count left above it by the carried flight
// runs on round first), or at once while sinking at 0x200 or more. Homing steps are fixed
// when it starts (3/8 of the height apart, 1/4 of the width apart), pushed toward the lead
// sideways and only downward. Pieces: 0x014328 flap, 0x01432E hover done, 0x014330 homing
// start, 0x014340 y step, 0x014358 x step, 0x014362 homing step, 0x014390 its y part,
// 0x0143A6 y push, 0x0143AA the carry step.
static uint32_t lone_flight(uint32_t entry) {
    switch (entry) {
    case 0x014328: goto loc_014328;
    case 0x01432E: goto loc_01432E;
    case 0x014330: goto loc_014330;
    case 0x014340: goto loc_014340;
    case 0x014358: goto loc_014358;
    case 0x014362: goto loc_014362;
    case 0x014390: goto loc_014390;
    case 0x0143A6: goto loc_0143A6;
    case 0x0143AA: goto loc_0143AA;
    }
loc_0142E2:
    tst_b(read8(PARTNER_HOMING_FLAG));              charge(12);  // TST.B ($FAAC).w
    charge(10); if (!Z()) goto loc_014362;                       // BNE.W loc_014362
    btst_m(7, A1 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #7,4(A1)
    charge(8); if (Z()) goto loc_014330;                         // BEQ.S loc_014330
    tst_w(read16(PARTNER_AI_STATE));                charge(12);  // TST.W ($F702).w
    charge(10); if (!Z()) goto loc_0143AA;                       // BNE.W loc_0143AA
    cmp_w(0x0300, read16(A1 + OBJ_YVEL));           charge(16);  // CMPI.W #$300,$1A(A1)
    charge(10); if (cc_ge()) goto loc_014330;                    // BGE.S loc_014330
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(0, CTRL_P2_HELD);                      charge(16);  // MOVE.W #0,($F66A).w
    cmp_w(0x0200, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #$200,$1A(A0)
    charge(10); if (cc_ge()) goto loc_014328;                    // BGE.S loc_014328
    add_b_m(1, PARTNER_FLAP_COUNTER);               charge(16);  // ADDQ.B #1,($F70E).w
    cmp_b(0x58, read8(PARTNER_FLAP_COUNTER));       charge(16);  // CMPI.B #$58,($F70E).w
    charge(10); if (!Z()) goto loc_01432E;                       // BNE.S loc_01432E
    move_b_m(0, PARTNER_FLAP_COUNTER);              charge(16);  // MOVE.B #0,($F70E).w
loc_014328:
    or_w_m(0x7070, CTRL_P2_HELD);                   charge(20);  // ORI.W #$7070,($F66A).w
loc_01432E:
    charge(10); goto loc_0143AA;                                 // BRA.S loc_0143AA
loc_014330:
    scc_m(cc_t(), PARTNER_HOMING_FLAG);             charge(16);  // ST ($FAAC).w
    move_w(read16(A1 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A1),D0
    sub_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // SUB.W $14(A0),D0
    charge(10); if (!N()) goto loc_014340;                       // BPL.S loc_014340
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_014340:
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    lsr_w(2, D0);                                   charge(10);  // LSR.W #2,D0
    lsr_w(3, D1);                                   charge(12);  // LSR.W #3,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, CAMERA_MIN_X_GOAL);                charge(12);  // MOVE.W D0,($FA94).w
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    charge(10); if (!N()) goto loc_014358;                       // BPL.S loc_014358
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_014358:
    lsr_w(2, D0);                                   charge(10);  // LSR.W #2,D0
    move_w_m(D0, CAMERA_MAX_X_GOAL);                charge(12);  // MOVE.W D0,($FA92).w
    charge(10); goto loc_0143AA;                                 // BRA.W loc_0143AA
loc_014362:
    move_w_m(0, CTRL_P2_HELD);                      charge(16);  // MOVE.W #0,($F66A).w
    move_w(read16(CAMERA_MAX_X_GOAL), D0);          charge(12);  // MOVE.W ($FA92).w,D0
    move_w(read16(A0 + OBJ_X), D1);                 charge(12);  // MOVE.W $10(A0),D1
    cmp_w(read16(A1 + OBJ_X), D1);                  charge(12);  // CMP.W $10(A1),D1
    charge(10); if (!C()) goto face_left;                        // BCC.S face_left
    bclr_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BCLR #0,$2A(A0)
    add_w_m(D0, A0 + OBJ_XVEL);                     charge(16);  // ADD.W D0,$18(A0)
    charge(10); goto loc_014390;                                 // BRA.W loc_014390
face_left:
    bset_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BSET #0,$2A(A0)
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w_m(D0, A0 + OBJ_XVEL);                     charge(16);  // ADD.W D0,$18(A0)
loc_014390:
    move_w(read16(CAMERA_MIN_X_GOAL), D0);          charge(12);  // MOVE.W ($FA94).w,D0
    move_w(read16(A0 + OBJ_Y), D1);                 charge(12);  // MOVE.W $14(A0),D1
    sub_w(0x10, D1);                                charge(8);   // SUBI.W #$10,D1
    cmp_w(read16(A1 + OBJ_Y), D1);                  charge(12);  // CMP.W $14(A1),D1
    charge(8); if (C()) goto loc_0143A6;                         // BCS.S loc_0143A6
    move_w(0, D0);                                  charge(8);   // MOVE.W #0,D0
loc_0143A6:
    add_w_m(D0, A0 + OBJ_YVEL);                     charge(16);  // ADD.W D0,$1A(A0)
loc_0143AA:
    movea_w(PARTNER_CARRY_FLAG, A2);                charge(8);   // LEA ($F73E).w,A2
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    move_w(read16(JOY_HELD), D0);                   charge(12);  // MOVE.W ($F604).w,D0
    charge(10); JMP(0x0143BA);                                   // BRA.W $0143BA
}
uint32_t func_0142E2(uint32_t) { return lone_flight(0x0142E2); }
uint32_t func_014328(uint32_t) { return lone_flight(0x014328); }
uint32_t func_01432E(uint32_t) { return lone_flight(0x01432E); }
uint32_t func_014330(uint32_t) { return lone_flight(0x014330); }
uint32_t func_014340(uint32_t) { return lone_flight(0x014340); }
uint32_t func_014358(uint32_t) { return lone_flight(0x014358); }
uint32_t func_014362(uint32_t) { return lone_flight(0x014362); }
uint32_t func_014390(uint32_t) { return lone_flight(0x014390); }
uint32_t func_0143A6(uint32_t) { return lone_flight(0x0143A6); }
uint32_t func_0143AA(uint32_t) { return lone_flight(0x0143AA); }
