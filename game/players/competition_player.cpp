// The split-screen competition player object of characters 0 and 2: its routine table,
// its set-up (small radii and sprite, the speed row of its character, the competition art
// and mappings, restart data per slot) and its control routine. Each slot reads its own
// pad into the shared logical pad word before it moves, the display and timers run before
// the movement, the level wraps horizontally, and a narrow touch test stands in for the
// full touch response.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

constexpr uint32_t COMPETITION_STATE_TABLE = 0x01061C;  // six word offsets by routine
constexpr uint32_t COMPETITION_MODE_TABLE = 0x0107EE;   // four word offsets by status AND 6

// Object routine: the state by routine through the table.
uint32_t func_01060E(uint32_t) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(COMPETITION_STATE_TABLE + sext_w(D0)), D1);  charge(14);  // MOVE.W $01061C(PC,D0.W),D1
    charge(14); JMP(COMPETITION_STATE_TABLE + sext_w(D1));       // JMP $01061C(PC,D1.W)
}

// State 0: the set-up, then the control of state 2 in the same frame. A fresh start
// (checkpoint_state 0) also sets the layer, art (palette line 1 and the second mappings
// for any character but 0, the priority bit in zone $12) and the slot's restart data.
static uint32_t competition_init(uint32_t entry) {
    switch (entry) {
    case 0x0106B4: goto loc_0106B4;
    case 0x0106C2: goto loc_0106C2;
    case 0x0106DC: goto loc_0106DC;
    case 0x0106FE: goto loc_0106FE;
    case 0x01070C: goto loc_01070C;
    case 0x010724: goto loc_010724;
    }
loc_010628:
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    move_b_m(11, A0 + OBJ_Y_RADIUS);                charge(16);  // MOVE.B #11,$1E(A0)
    move_b_m(11, A0 + OBJ_DEFAULT_Y_RADIUS);        charge(16);  // MOVE.B #11,$44(A0)
    move_b_m(5, A0 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #5,$1F(A0)
    move_b_m(5, A0 + OBJ_DEFAULT_X_RADIUS);         charge(16);  // MOVE.B #5,$45(A0)
    move_w_m(0x0100, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$100,8(A0)
    move_b_m(12, A0 + OBJ_WIDTH_PIXELS);            charge(16);  // MOVE.B #12,7(A0)
    move_b_m(12, A0 + OBJ_HEIGHT_PIXELS);           charge(16);  // MOVE.B #12,6(A0)
    move_b_m(4, A0 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A0)
    // The speed block from the character's row (8 bytes a row).
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_CHAR_ID), D0);            charge(12);  // MOVE.B $38(A0),D0
    lsl_w(3, D0);                                   charge(12);  // LSL.W #3,D0
    movea_l(PLAYER_SPEED_ROWS, A1);                 charge(12);  // LEA ($1E3C00).l,A1
    movea_l(A1 + sext_w(D0), A1);                   charge(12);  // LEA 0(A1,D0.W),A1
    move_w_m(read16(pi_w(A1)), A4);                 charge(12);  // MOVE.W (A1)+,(A4)
    move_w_m(read16(pi_w(A1)), A4 + 2);             charge(16);  // MOVE.W (A1)+,2(A4)
    move_w_m(read16(A1), A4 + 4);                   charge(16);  // MOVE.W (A1),4(A4)
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(10); if (!Z()) goto loc_010724;                       // BNE.W loc_010724
    move_b_m(0x0C, A0 + OBJ_TOP_SOLID_BIT);         charge(16);  // MOVE.B #$C,$46(A0)
    move_b_m(0x0D, A0 + OBJ_SIDE_SOLID_BIT);        charge(16);  // MOVE.B #$D,$47(A0)
    cmpa_w(0xB000, A0);                             charge(10);  // CMPA.W #$B000,A0
    charge(10); if (!Z()) goto loc_0106DC;                       // BNE.S loc_0106DC
    move_w_m(0x0680, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$680,$A(A0)
    move_l_m(COMPETITION_MAPPINGS_0, A0 + OBJ_MAPPINGS);  charge(24);  // MOVE.L #$29FC3A,$C(A0)
    tst_b(read8(A0 + OBJ_CHAR_ID));                 charge(12);  // TST.B $38(A0)
    charge(8); if (Z()) goto loc_0106B4;                         // BEQ.S loc_0106B4
    move_l_m(COMPETITION_MAPPINGS, A0 + OBJ_MAPPINGS);  charge(24);  // MOVE.L #$2A02AA,$C(A0)
    add_w_m(0x2000, A0 + OBJ_ART_TILE);             charge(20);  // ADDI.W #$2000,$A(A0)
loc_0106B4:
    cmp_b(0x12, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$12,($FE10).w
    charge(10); if (!Z()) goto loc_0106C2;                       // BNE.S loc_0106C2
    bset_m(7, A0 + OBJ_ART_TILE);                   charge(20);  // BSET #7,$A(A0)
loc_0106C2:
    move_w_m(read16(A0 + OBJ_X), SAVED_PLAYER_X);   charge(20);  // MOVE.W $10(A0),($FE2E).w
    move_w_m(read16(A0 + OBJ_Y), SAVED_PLAYER_Y);   charge(20);  // MOVE.W $14(A0),($FE30).w
    move_w_m(read16(A0 + OBJ_ART_TILE), SAVED_PLAYER_ART);  charge(20);  // MOVE.W $A(A0),($FE38).w
    move_w_m(read16(A0 + OBJ_TOP_SOLID_BIT), SAVED_PLAYER_LAYER);  charge(20);  // MOVE.W $46(A0),($FE3A).w
    charge(10); goto loc_010724;                                 // BRA.S loc_010724
loc_0106DC:
    move_w_m(0x06A0, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$6A0,$A(A0)
    move_l_m(COMPETITION_MAPPINGS_0, A0 + OBJ_MAPPINGS);  charge(24);  // MOVE.L #$29FC3A,$C(A0)
    tst_b(read8(A0 + OBJ_CHAR_ID));                 charge(12);  // TST.B $38(A0)
    charge(8); if (Z()) goto loc_0106FE;                         // BEQ.S loc_0106FE
    move_l_m(COMPETITION_MAPPINGS, A0 + OBJ_MAPPINGS);  charge(24);  // MOVE.L #$2A02AA,$C(A0)
    add_w_m(0x2000, A0 + OBJ_ART_TILE);             charge(20);  // ADDI.W #$2000,$A(A0)
loc_0106FE:
    cmp_b(0x12, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$12,($FE10).w
    charge(10); if (!Z()) goto loc_01070C;                       // BNE.S loc_01070C
    bset_m(7, A0 + OBJ_ART_TILE);                   charge(20);  // BSET #7,$A(A0)
loc_01070C:
    move_w_m(read16(A0 + OBJ_X), SAVED_P2_X);       charge(20);  // MOVE.W $10(A0),($FE4C).w
    move_w_m(read16(A0 + OBJ_Y), SAVED_P2_Y);       charge(20);  // MOVE.W $14(A0),($FE4E).w
    move_w_m(read16(A0 + OBJ_ART_TILE), SAVED_P2_ART);  charge(20);  // MOVE.W $A(A0),($FE56).w
    move_w_m(read16(A0 + OBJ_TOP_SOLID_BIT), SAVED_P2_LAYER);  charge(20);  // MOVE.W $46(A0),($FE58).w
loc_010724:
    move_b_m(0, A0 + OBJ_FLIPS_LEFT);               charge(16);  // MOVE.B #0,$30(A0)
    move_b_m(4, A0 + OBJ_FLIP_SPEED);               charge(16);  // MOVE.B #4,$31(A0)
    move_b_m(0, PLAYER_SPECIAL_STATE);              charge(16);  // MOVE.B #0,($FE19).w
    move_b_m(30, A0 + OBJ_AIR_LEFT);                charge(16);  // MOVE.B #30,$2C(A0)
    BSR(0x010740, func_010DDA, 18);                              // BSR.W $010DDA
    FALL_THROUGH(0x010740);
}
uint32_t func_010628(uint32_t) { return competition_init(0x010628); }
uint32_t func_0106B4(uint32_t) { return competition_init(0x0106B4); }
uint32_t func_0106C2(uint32_t) { return competition_init(0x0106C2); }
uint32_t func_0106DC(uint32_t) { return competition_init(0x0106DC); }
uint32_t func_0106FE(uint32_t) { return competition_init(0x0106FE); }
uint32_t func_01070C(uint32_t) { return competition_init(0x01070C); }
uint32_t func_010724(uint32_t) { return competition_init(0x010724); }

// State 2: the control of a competition player, every frame. Slot 0 alone answers the
// debug key (B, when the edit mode is enabled); each slot copies its own controller into
// the logical pad unless its lock is set; then display and timers, the movement mode
// (none while an object holds the player), the wraps, the history, the sensor angles, the
// animation and art of the small sprite, and the narrow touch test.
static uint32_t competition_control(uint32_t entry) {
    switch (entry) {
    case 0x010760: goto loc_010760;
    case 0x010774: goto loc_010774;
    case 0x010780: goto loc_010780;
    case 0x01079E: goto loc_01079E;
    case 0x0107AE: goto loc_0107AE;
    case 0x0107DC: goto loc_0107DC;
    case 0x0107EC: goto loc_0107EC;
    }
loc_010740:
    tst_w(read16(EDIT_MODE_ENABLE));                charge(12);  // TST.W ($FFDA).w
    charge(8); if (Z()) goto loc_010760;                         // BEQ.S loc_010760
    cmpa_w(0xB000, A0);                             charge(10);  // CMPA.W #$B000,A0
    charge(10); if (!Z()) goto loc_010760;                       // BNE.S loc_010760
    btst_m(4, JOY_PRESS);                           charge(16);  // BTST #4,($F605).w
    charge(8); if (Z()) goto loc_010760;                         // BEQ.S loc_010760
    move_w_m(1, EDIT_MODE);                         charge(16);  // MOVE.W #1,($FE08).w
    clr_b_m(CONTROL_LOCK_P1);                       charge(16);  // CLR.B ($F7CA).w
    RTS();                                                       // RTS
loc_010760:
    cmpa_w(0xB000, A0);                             charge(10);  // CMPA.W #$B000,A0
    charge(10); if (!Z()) goto loc_010774;                       // BNE.S loc_010774
    tst_b(read8(CONTROL_LOCK_P1));                  charge(12);  // TST.B ($F7CA).w
    charge(10); if (!Z()) goto loc_010780;                       // BNE.S loc_010780
    move_w_m(read16(JOY_HELD), CTRL_P1_HELD);       charge(20);  // MOVE.W ($F604).w,($F602).w
    charge(10); goto loc_010780;                                 // BRA.S loc_010780
loc_010774:
    tst_b(read8(CONTROL_LOCK_P2));                  charge(12);  // TST.B ($F7CB).w
    charge(10); if (!Z()) goto loc_010780;                       // BNE.S loc_010780
    move_w_m(read16(JOY2_HELD), CTRL_P1_HELD);      charge(20);  // MOVE.W ($F606).w,($F602).w
loc_010780:
    BSR(0x010784, func_010C98, 18);                              // BSR.W $010C98
    btst_m(0, A0 + OBJ_OBJECT_CONTROL);             charge(16);  // BTST #0,$2E(A0)
    charge(10); if (!Z()) goto loc_01079E;                       // BNE.S loc_01079E
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_STATUS), D0);             charge(12);  // MOVE.B $2A(A0),D0
    and_w(6, D0);                                   charge(8);   // ANDI.W #6,D0
    move_w(read16(COMPETITION_MODE_TABLE + sext_w(D0)), D1);  charge(14);  // MOVE.W $0107EE(PC,D0.W),D1
    JSR_ADDR(0x01079E, COMPETITION_MODE_TABLE + sext_w(D1), 22);  // JSR $0107EE(PC,D1.W)
    // A level that wraps vertically (camera_min_y 0xFF00) wraps the y pixel word.
loc_01079E:
    cmp_w(0xFF00, read16(CAMERA_MIN_Y));            charge(16);  // CMPI.W #-$100,($EE18).w
    charge(10); if (!Z()) goto loc_0107AE;                       // BNE.S loc_0107AE
    move_w(read16(PLANE_A_Y_MASK), D0);             charge(12);  // MOVE.W ($EEAA).w,D0
    and_w_m(D0, A0 + OBJ_Y);                        charge(16);  // AND.W D0,$14(A0)
    // Every frame x is wrapped by the level's mask and moved up by $400.
loc_0107AE:
    move_w(read16(CAMERA_SETUP_WORD), D0);          charge(12);  // MOVE.W ($EEA8).w,D0
    and_w_m(D0, A0 + OBJ_X);                        charge(16);  // AND.W D0,$10(A0)
    add_w_m(0x0400, A0 + OBJ_X);                    charge(20);  // ADDI.W #$400,$10(A0)
    BSR(0x0107C0, func_010D66, 18);                              // BSR.W $010D66
    move_b_m(read8(SENSOR_ANGLE_A), A0 + OBJ_LAST_SENSOR_ANGLE_A);  charge(20);  // MOVE.B ($F768).w,$3A(A0)
    move_b_m(read8(SENSOR_ANGLE_B), A0 + OBJ_LAST_SENSOR_ANGLE_B);  charge(20);  // MOVE.B ($F76A).w,$3B(A0)
    btst_m(1, A0 + OBJ_OBJECT_CONTROL);             charge(16);  // BTST #1,$2E(A0)
    charge(10); if (!Z()) goto loc_0107DC;                       // BNE.S loc_0107DC
    BSR(0x0107D8, func_012D36, 18);                              // BSR.W $012D36
    BSR(0x0107DC, func_01309A, 18);                              // BSR.W $01309A
loc_0107DC:
    move_b(read8(A0 + OBJ_OBJECT_CONTROL), D0);     charge(12);  // MOVE.B $2E(A0),D0
    and_b(0xA0, D0);                                charge(8);   // ANDI.B #$A0,D0
    charge(10); if (!Z()) goto loc_0107EC;                       // BNE.S loc_0107EC
    JSR(0x0107EC, func_00FE6E, 20);                              // JSR ($00FE6E).l
loc_0107EC:
    RTS();                                                       // RTS
}
uint32_t func_010740(uint32_t) { return competition_control(0x010740); }
uint32_t func_010760(uint32_t) { return competition_control(0x010760); }
uint32_t func_010774(uint32_t) { return competition_control(0x010774); }
uint32_t func_010780(uint32_t) { return competition_control(0x010780); }
uint32_t func_01079E(uint32_t) { return competition_control(0x01079E); }
uint32_t func_0107AE(uint32_t) { return competition_control(0x0107AE); }
uint32_t func_0107DC(uint32_t) { return competition_control(0x0107DC); }
uint32_t func_0107EC(uint32_t) { return competition_control(0x0107EC); }
