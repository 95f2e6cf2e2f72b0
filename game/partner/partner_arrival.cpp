// The partner's arrival and departure: where it is put when an act starts, the park that
// takes it off the level, the parked wait until controller 2 or a quiet moment calls it in,
// the fly-in to where player 1 was 16 frames earlier with its landing, and the watchdog
// that parks a partner left off screen too long.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/partner/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// State 0x00 (A0 = the partner): the act's start. From a checkpoint, and in any act not
// named below, the ordinary start (at rest, following). Acts 0x0000, 0x0500 and 0x0A00 park
// it idle (state 0x0A, object control 0x83) until level code calls it. Acts 0x0100, 0x0200,
// 0x0600, 0x0900 and 0x1600 follow at once, keeping speeds and status; act 0x0800 and zone
// 0x17 keep the object control as well. Act 0x0300, and act 0x0700 without an attached
// cartridge (BOOT_CONFIG, attached_cartridge), place it for the scripted carry (state 0x0C).
static uint32_t partner_placement(uint32_t entry) {
    switch (entry) {
    case 0x013A32: goto loc_013A32;
    case 0x013A5A: goto loc_013A5A;
    case 0x013A74: goto loc_013A74;
    case 0x013A8E: goto loc_013A8E;
    case 0x013AB4: goto loc_013AB4;
    case 0x013AE2: goto loc_013AE2;
    case 0x013AF4: goto loc_013AF4;
    case 0x013B12: goto loc_013B12;
    case 0x013B18: goto loc_013B18;
    }
loc_013A10:
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    tst_b(read8(PARTNER_SAVED_CHECKPOINT));         charge(12);  // TST.B ($F746).w
    charge(10); if (!Z()) goto loc_013AF4;                       // BNE.W loc_013AF4
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(12); if (Z()) goto loc_013AE2;                        // BEQ.W loc_013AE2
    cmp_w(0x0500, D0);                              charge(8);   // CMPI.W #$500,D0
    charge(12); if (Z()) goto loc_013AE2;                        // BEQ.W loc_013AE2
    cmp_w(0x0A00, D0);                              charge(8);   // CMPI.W #$A00,D0
    charge(12); if (Z()) goto loc_013AE2;                        // BEQ.W loc_013AE2
loc_013A32:
    cmp_w(0x0100, D0);                              charge(8);   // CMPI.W #$100,D0
    charge(12); if (Z()) goto loc_013B12;                        // BEQ.W loc_013B12
    cmp_w(0x0200, D0);                              charge(8);   // CMPI.W #$200,D0
    charge(12); if (Z()) goto loc_013B12;                        // BEQ.W loc_013B12
    cmp_w(0x0600, D0);                              charge(8);   // CMPI.W #$600,D0
    charge(12); if (Z()) goto loc_013B12;                        // BEQ.W loc_013B12
    cmp_w(0x0900, D0);                              charge(8);   // CMPI.W #$900,D0
    charge(12); if (Z()) goto loc_013B12;                        // BEQ.W loc_013B12
    cmp_w(0x1600, D0);                              charge(8);   // CMPI.W #$1600,D0
    charge(12); if (Z()) goto loc_013B12;                        // BEQ.W loc_013B12
loc_013A5A:
    cmp_w(0x0300, D0);                              charge(8);   // CMPI.W #$300,D0
    charge(10); if (!Z()) goto loc_013A74;                       // BNE.S loc_013A74
    move_w_m(0x0018, A0 + OBJ_X);                   charge(16);  // MOVE.W #$18,$10(A0)
    move_w_m(0x0600, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$600,$14(A0)
    charge(10); goto loc_013AB4;                                 // BRA.S loc_013AB4
loc_013A74:
    cmp_w(0x0700, D0);                              charge(8);   // CMPI.W #$700,D0
    charge(10); if (!Z()) goto loc_013A8E;                       // BNE.S loc_013A8E
    tst_b(read8(BOOT_CONFIG));                      charge(12);  // TST.B ($FFAE).w
    charge(10); if (!Z()) goto loc_013A8E;                       // BNE.S loc_013A8E
    move_w_m(0x00D8, A0 + OBJ_X);                   charge(16);  // MOVE.W #$D8,$10(A0)
    move_w_m(0x0500, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$500,$14(A0)
    charge(10); goto loc_013AB4;                                 // BRA.S loc_013AB4
loc_013A8E:
    cmp_w(0x0800, D0);                              charge(8);   // CMPI.W #$800,D0
    charge(12); if (Z()) goto loc_013B18;                        // BEQ.W loc_013B18
    cmp_b(0x17, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$17,($FE10).w
    charge(12); if (Z()) goto loc_013B18;                        // BEQ.W loc_013B18
    charge(10); goto loc_013AF4;                                 // BRA.W loc_013AF4
loc_013AB4:
    move_w_m(0, PARTNER_AI_STATE);                  charge(16);  // MOVE.W #0,($F702).w
    move_w_m(0, PARTNER_AI_TIMER);                  charge(16);  // MOVE.W #0,($F704).w
    move_b_m(2, A0 + OBJ_STATUS);                   charge(16);  // MOVE.B #2,$2A(A0)
    move_w_m(0x0C, PARTNER_AI_ROUTINE);             charge(16);  // MOVE.W #$C,($F708).w
    RTS();                                                       // RTS
loc_013AE2:
    BSR(0x013AE6, func_013ECA, 18);                              // BSR.W $013ECA
    move_w_m(0x0A, PARTNER_AI_ROUTINE);             charge(16);  // MOVE.W #$A,($F708).w
    move_b_m(0x83, A0 + OBJ_OBJECT_CONTROL);        charge(16);  // MOVE.B #$83,$2E(A0)
    RTS();                                                       // RTS
loc_013AF4:
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    move_b_m(0, A0 + OBJ_STATUS);                   charge(16);  // MOVE.B #0,$2A(A0)
loc_013B12:
    move_b_m(0, A0 + OBJ_OBJECT_CONTROL);           charge(16);  // MOVE.B #0,$2E(A0)
loc_013B18:
    move_w_m(6, PARTNER_AI_ROUTINE);                charge(16);  // MOVE.W #6,($F708).w
    move_w_m(0, PARTNER_AI_TIMER);                  charge(16);  // MOVE.W #0,($F704).w
    RTS();                                                       // RTS
}
uint32_t func_013A10(uint32_t) { return partner_placement(0x013A10); }
uint32_t func_013A32(uint32_t) { return partner_placement(0x013A32); }
uint32_t func_013A5A(uint32_t) { return partner_placement(0x013A5A); }
uint32_t func_013A74(uint32_t) { return partner_placement(0x013A74); }
uint32_t func_013A8E(uint32_t) { return partner_placement(0x013A8E); }
uint32_t func_013AB4(uint32_t) { return partner_placement(0x013AB4); }
uint32_t func_013AE2(uint32_t) { return partner_placement(0x013AE2); }
uint32_t func_013AF4(uint32_t) { return partner_placement(0x013AF4); }
uint32_t func_013B12(uint32_t) { return partner_placement(0x013B12); }
uint32_t func_013B18(uint32_t) { return partner_placement(0x013B18); }

// State 0x02 (A0 = the partner, A1 = player 1): parked. A, B, C or Start held on controller
// 2 calls it in at once; otherwise every 64 level frames, unless something holds player 1
// or player 1's status bit 7 is set. The fly-in starts 0xC0 above player 1 (below under
// reversed gravity), in front, with every movement field cleared, held (object control
// 0x81) and in the flight animation; the target is player 1's position.
static uint32_t partner_parked(uint32_t entry) {
    switch (entry) {
    case 0x013B50: goto loc_013B50;
    case 0x013B78: goto loc_013B78;
    case 0x013BF6: goto loc_013BF6;
    }
loc_013B26:
    move_b(read8(CTRL_P2_HELD), D0);                charge(12);  // MOVE.B ($F66A).w,D0
    and_b(0xF0, D0);                                charge(8);   // ANDI.B #$F0,D0
    charge(10); if (!Z()) goto loc_013B50;                       // BNE.W loc_013B50
    move_w(read16(LEVEL_FRAME_WORD), D0);           charge(12);  // MOVE.W ($FE04).w,D0
    and_w(0x3F, D0);                                charge(8);   // ANDI.W #$3F,D0
    charge(10); if (!Z()) goto loc_013BF6;                       // BNE.W loc_013BF6
    tst_b(read8(A1 + OBJ_OBJECT_CONTROL));          charge(12);  // TST.B $2E(A1)
    charge(12); if (N()) goto loc_013BF6;                        // BMI.W loc_013BF6
    btst_m(7, A1 + OBJ_STATUS);                     charge(16);  // BTST #7,$2A(A1)
    charge(10); if (!Z()) goto loc_013BF6;                       // BNE.W loc_013BF6
loc_013B50:
    move_w_m(4, PARTNER_AI_ROUTINE);                charge(16);  // MOVE.W #4,($F708).w
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
    move_w_m(D0, PARTNER_TARGET_X);                 charge(12);  // MOVE.W D0,($F70A).w
    move_w(read16(A1 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A1),D0
    move_w_m(D0, PARTNER_TARGET_Y);                 charge(12);  // MOVE.W D0,($F70C).w
    sub_w(0xC0, D0);                                charge(8);   // SUBI.W #$C0,D0
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_013B78;                         // BEQ.S loc_013B78
    add_w(0x180, D0);                               charge(8);   // ADDI.W #$180,D0
loc_013B78:
    move_w_m(D0, A0 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A0)
    or_w_m(0x8000, A0 + OBJ_ART_TILE);              charge(20);  // ORI.W #$8000,$A(A0)
    move_w_m(0x0100, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$100,8(A0)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w_m(D0, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D0,$18(A0)
    move_w_m(D0, A0 + OBJ_YVEL);                    charge(12);  // MOVE.W D0,$1A(A0)
    move_w_m(D0, A0 + OBJ_GROUND_VEL);              charge(12);  // MOVE.W D0,$1C(A0)
    move_b_m(D0, A0 + OBJ_FLIP_FLAGS);              charge(12);  // MOVE.B D0,$2D(A0)
    move_b_m(D0, A0 + OBJ_AIR_ACTION);              charge(12);  // MOVE.B D0,$2F(A0)
    move_b_m(D0, A0 + OBJ_FLIPS_LEFT);              charge(12);  // MOVE.B D0,$30(A0)
    move_b_m(D0, A0 + OBJ_FLIP_SPEED);              charge(12);  // MOVE.B D0,$31(A0)
    move_w_m(0, A0 + OBJ_CONTROL_LOCK_TIMER);       charge(16);  // MOVE.W #0,$32(A0)
    move_b_m(D0, A0 + OBJ_FLASH_TIMER);             charge(12);  // MOVE.B D0,$34(A0)
    move_b_m(D0, A0 + OBJ_INVINCIBILITY_TIMER);     charge(12);  // MOVE.B D0,$35(A0)
    move_b_m(D0, A0 + OBJ_SPEED_SHOES_TIMER);       charge(12);  // MOVE.B D0,$36(A0)
    move_b_m(D0, A0 + OBJ_SOLID_REPORT);            charge(12);  // MOVE.B D0,$37(A0)
    move_b_m(D0, A0 + OBJ_LOOK_DELAY);              charge(12);  // MOVE.B D0,$39(A0)
    move_w_m(D0, A0 + OBJ_LAST_SENSOR_ANGLE_A);     charge(12);  // MOVE.W D0,$3A(A0)
    move_b_m(D0, A0 + OBJ_SURFACE_LOCK);            charge(12);  // MOVE.B D0,$3C(A0)
    move_b_m(D0, A0 + OBJ_SPIN_CHARGE_FLAG);        charge(12);  // MOVE.B D0,$3D(A0)
    move_w_m(0, A0 + OBJ_SPIN_CHARGE_COUNTER);      charge(16);  // MOVE.W #0,$3E(A0)
    move_b_m(D0, A0 + OBJ_JUMPING);                 charge(12);  // MOVE.B D0,$40(A0)
    move_b_m(D0, A0 + OBJ_RIGHT_WALL_LOCK);         charge(12);  // MOVE.B D0,$41(A0)
    move_b_m(2, A0 + OBJ_STATUS);                   charge(16);  // MOVE.B #2,$2A(A0)
    move_b_m(0x1E, A0 + OBJ_AIR_LEFT);              charge(16);  // MOVE.B #$1E,$2C(A0)
    move_b_m(0x81, A0 + OBJ_OBJECT_CONTROL);        charge(16);  // MOVE.B #$81,$2E(A0)
    move_b_m(0xF0, A0 + OBJ_FLIGHT_TIMER);          charge(16);  // MOVE.B #$F0,$25(A0)
    BSR(0x013BF6, func_0148AC, 18);                              // BSR.W $0148AC
loc_013BF6:
    RTS();                                                       // RTS
}
uint32_t func_013B26(uint32_t) { return partner_parked(0x013B26); }
uint32_t func_013B50(uint32_t) { return partner_parked(0x013B50); }
uint32_t func_013B78(uint32_t) { return partner_parked(0x013B78); }
uint32_t func_013BF6(uint32_t) { return partner_parked(0x013BF6); }

// State 0x04 (A0 = the partner, A1 = player 1): flying in. Off screen for 300 frames it gives
// up and sits parked at (0, 0). Each frame it heads for where player 1 was 16 frames back:
// sideways by a sixteenth of the distance (at most 0x0C) plus player 1's whole-pixel speed
// plus 1, never past the target, facing the way it goes; up or down by a pixel. It lands
// once it was level with the target at the start of the frame and has reached its x, while
// player 1 then was not flagged (history status bit 7) and is not dying; it comes down in the
// air, at rest, following, with player 1's priority and layers.
static uint32_t partner_fly_in(uint32_t entry) {
    switch (entry) {
    case 0x013C3A: goto loc_013C3A;
    case 0x013C50: goto loc_013C50;
    case 0x013C7E: goto loc_013C7E;
    case 0x013C88: goto loc_013C88;
    case 0x013C90: goto loc_013C90;
    case 0x013CA6: goto loc_013CA6;
    case 0x013CAA: goto loc_013CAA;
    case 0x013CBA: goto loc_013CBA;
    case 0x013CBE: goto loc_013CBE;
    case 0x013CCE: goto loc_013CCE;
    case 0x013CD2: goto loc_013CD2;
    case 0x013D34: goto loc_013D34;
    case 0x013D42: goto loc_013D42;
    }
loc_013BF8:
    tst_b(read8(A0 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A0)
    charge(8); if (N()) goto loc_013C3A;                         // BMI.S loc_013C3A
    add_w_m(1, PARTNER_AI_TIMER);                   charge(16);  // ADDQ.W #1,($F704).w
    cmp_w(300, read16(PARTNER_AI_TIMER));           charge(16);  // CMPI.W #300,($F704).w
    charge(8); if (C()) goto loc_013C50;                         // BCS.S loc_013C50
    move_w_m(0, PARTNER_AI_TIMER);                  charge(16);  // MOVE.W #0,($F704).w
    move_w_m(2, PARTNER_AI_ROUTINE);                charge(16);  // MOVE.W #2,($F708).w
    move_b_m(0x81, A0 + OBJ_OBJECT_CONTROL);        charge(16);  // MOVE.B #$81,$2E(A0)
    move_b_m(2, A0 + OBJ_STATUS);                   charge(16);  // MOVE.B #2,$2A(A0)
    move_w_m(0, A0 + OBJ_X);                        charge(16);  // MOVE.W #0,$10(A0)
    move_w_m(0, A0 + OBJ_Y);                        charge(16);  // MOVE.W #0,$14(A0)
    move_b_m(0xF0, A0 + OBJ_FLIGHT_TIMER);          charge(16);  // MOVE.B #$F0,$25(A0)
    BSR(0x013C38, func_0148AC, 18);                              // BSR.W $0148AC
    RTS();                                                       // RTS
loc_013C3A:
    move_b_m(0xF0, A0 + OBJ_FLIGHT_TIMER);          charge(16);  // MOVE.B #$F0,$25(A0)
    bset_m(STATUS_IN_AIR, A0 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A0)
    BSR(0x013C4A, func_0148AC, 18);                              // BSR.W $0148AC
    move_w_m(0, PARTNER_AI_TIMER);                  charge(16);  // MOVE.W #0,($F704).w
loc_013C50:
    // The entry 16 frames back: 16 entries of 4 bytes and the one being written.
    movea_w(HISTORY_POSITIONS, A2);                 charge(8);   // LEA ($E500).w,A2
    move_w(0x10, D1);                               charge(8);   // MOVE.W #$10,D1
    lsl_b(2, D1);                                   charge(10);  // LSL.B #2,D1
    add_b(4, D1);                                   charge(4);   // ADDQ.B #4,D1
    move_w(read16(HISTORY_INDEX), D0);              charge(12);  // MOVE.W ($EE26).w,D0
    sub_b(D1, D0);                                  charge(4);   // SUB.B D1,D0
    move_w_m(read16(A2 + sext_w(D0)), PARTNER_TARGET_X);  charge(22);  // MOVE.W 0(A2,D0.W),($F70A).w
    move_w_m(read16(A2 + 2 + sext_w(D0)), PARTNER_TARGET_Y);  charge(22);  // MOVE.W 2(A2,D0.W),($F70C).w
    move_w(read16(A0 + OBJ_X), D2);                 charge(12);  // MOVE.W $10(A0),D2
    sub_w(read16(PARTNER_TARGET_X), D2);            charge(12);  // SUB.W ($F70A).w,D2
    charge(8); if (Z()) goto loc_013CBE;                         // BEQ.S loc_013CBE
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    charge(10); if (!N()) goto loc_013C7E;                       // BPL.S loc_013C7E
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_013C7E:
    lsr_w(4, D1);                                   charge(14);  // LSR.W #4,D1
    cmp_w(0x0C, D1);                                charge(8);   // CMPI.W #$C,D1
    charge(8); if (C()) goto loc_013C88;                         // BCS.S loc_013C88
    moveq(0x0C, D1);                                charge(4);   // MOVEQ #$C,D1
loc_013C88:
    move_b(read8(A1 + OBJ_XVEL), D3);               charge(12);  // MOVE.B $18(A1),D3
    charge(10); if (!N()) goto loc_013C90;                       // BPL.S loc_013C90
    neg_b(D3);                                      charge(4);   // NEG.B D3
loc_013C90:
    add_b(D3, D1);                                  charge(4);   // ADD.B D3,D1
    add_w(1, D1);                                   charge(4);   // ADDQ.W #1,D1
    tst_w(D2);                                      charge(4);   // TST.W D2
    charge(8); if (N()) goto loc_013CAA;                         // BMI.S loc_013CAA
    bset_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BSET #0,$2A(A0)
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(8); if (C()) goto loc_013CA6;                         // BCS.S loc_013CA6
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
loc_013CA6:
    // Moving left: the step is taken off by adding it negated.
    neg_w(D1);                                      charge(4);   // NEG.W D1
    charge(10); goto loc_013CBA;                                 // BRA.S loc_013CBA
loc_013CAA:
    bclr_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BCLR #0,$2A(A0)
    neg_w(D2);                                      charge(4);   // NEG.W D2
    cmp_w(D2, D1);                                  charge(4);   // CMP.W D2,D1
    charge(8); if (C()) goto loc_013CBA;                         // BCS.S loc_013CBA
    move_w(D2, D1);                                 charge(4);   // MOVE.W D2,D1
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
loc_013CBA:
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
loc_013CBE:
    move_w(read16(A0 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A0),D3
    sub_w(read16(PARTNER_TARGET_Y), D3);            charge(12);  // SUB.W ($F70C).w,D3
    charge(8); if (Z()) goto loc_013CD2;                         // BEQ.S loc_013CD2
    charge(8); if (N()) goto loc_013CCE;                         // BMI.S loc_013CCE
    // Above the target's line: two up and the one down below, one up in all.
    sub_w_m(2, A0 + OBJ_Y);                         charge(16);  // SUBQ.W #2,$14(A0)
loc_013CCE:
    add_w_m(1, A0 + OBJ_Y);                         charge(16);  // ADDQ.W #1,$14(A0)
loc_013CD2:
    movea_w(HISTORY_PAD_STATUS, A2);                charge(8);   // LEA ($E400).w,A2
    tst_b(read8(A2 + 2 + sext_w(D0)));              charge(14);  // TST.B 2(A2,D0.W)
    charge(8); if (N()) goto loc_013D42;                         // BMI.S loc_013D42
    tst_w(D2);                                      charge(4);   // TST.W D2
    charge(10); if (!Z()) goto loc_013D42;                       // BNE.S loc_013D42
    tst_w(D3);                                      charge(4);   // TST.W D3
    charge(10); if (!Z()) goto loc_013D42;                       // BNE.S loc_013D42
    cmp_b(6, read8(PLAYER_1 + OBJ_ROUTINE));        charge(16);  // CMPI.B #6,($B005).w
    charge(10); if (!C()) goto loc_013D42;                       // BCC.S loc_013D42
    move_w_m(6, PARTNER_AI_ROUTINE);                charge(16);  // MOVE.W #6,($F708).w
    move_b_m(0, A0 + OBJ_OBJECT_CONTROL);           charge(16);  // MOVE.B #0,$2E(A0)
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    and_b_m(0x40, A0 + OBJ_STATUS);                 charge(20);  // ANDI.B #$40,$2A(A0)
    bset_m(STATUS_IN_AIR, A0 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A0)
    move_w_m(0, A0 + OBJ_CONTROL_LOCK_TIMER);       charge(16);  // MOVE.W #0,$32(A0)
    and_w_m(0x7FFF, A0 + OBJ_ART_TILE);             charge(20);  // ANDI.W #$7FFF,$A(A0)
    tst_b(read8(A1 + OBJ_ART_TILE));                charge(12);  // TST.B $A(A1)
    charge(10); if (!N()) goto loc_013D34;                       // BPL.S loc_013D34
    or_w_m(0x8000, A0 + OBJ_ART_TILE);              charge(20);  // ORI.W #$8000,$A(A0)
loc_013D34:
    move_b_m(read8(A1 + OBJ_TOP_SOLID_BIT), A0 + OBJ_TOP_SOLID_BIT);  charge(20);  // MOVE.B $46(A1),$46(A0)
    move_b_m(read8(A1 + OBJ_SIDE_SOLID_BIT), A0 + OBJ_SIDE_SOLID_BIT);  charge(20);  // MOVE.B $47(A1),$47(A0)
    RTS();                                                       // RTS
loc_013D42:
    move_b_m(0x81, A0 + OBJ_OBJECT_CONTROL);        charge(16);  // MOVE.B #$81,$2E(A0)
    RTS();                                                       // RTS
}
uint32_t func_013BF8(uint32_t) { return partner_fly_in(0x013BF8); }
uint32_t func_013C3A(uint32_t) { return partner_fly_in(0x013C3A); }
uint32_t func_013C50(uint32_t) { return partner_fly_in(0x013C50); }
uint32_t func_013C7E(uint32_t) { return partner_fly_in(0x013C7E); }
uint32_t func_013C88(uint32_t) { return partner_fly_in(0x013C88); }
uint32_t func_013C90(uint32_t) { return partner_fly_in(0x013C90); }
uint32_t func_013CA6(uint32_t) { return partner_fly_in(0x013CA6); }
uint32_t func_013CAA(uint32_t) { return partner_fly_in(0x013CAA); }
uint32_t func_013CBA(uint32_t) { return partner_fly_in(0x013CBA); }
uint32_t func_013CBE(uint32_t) { return partner_fly_in(0x013CBE); }
uint32_t func_013CCE(uint32_t) { return partner_fly_in(0x013CCE); }
uint32_t func_013CD2(uint32_t) { return partner_fly_in(0x013CD2); }
uint32_t func_013D34(uint32_t) { return partner_fly_in(0x013D34); }
uint32_t func_013D42(uint32_t) { return partner_fly_in(0x013D42); }

// Park (A0 = the partner): off the level at (0x7F00, 0), in the air, held, not flying,
// state 0x02, the priority of controller 2 and the state timer cleared. The watchdog jumps
// here, and then the park returns to the watchdog's caller.
uint32_t func_013ECA(uint32_t) {
    move_w_m(0, PARTNER_AI_STATE);                  charge(16);  // MOVE.W #0,($F702).w
    move_w_m(0, PARTNER_AI_TIMER);                  charge(16);  // MOVE.W #0,($F704).w
    move_w_m(2, PARTNER_AI_ROUTINE);                charge(16);  // MOVE.W #2,($F708).w
    move_b_m(0x81, A0 + OBJ_OBJECT_CONTROL);        charge(16);  // MOVE.B #$81,$2E(A0)
    move_b_m(2, A0 + OBJ_STATUS);                   charge(16);  // MOVE.B #2,$2A(A0)
    move_w_m(0x7F00, A0 + OBJ_X);                   charge(16);  // MOVE.W #$7F00,$10(A0)
    move_w_m(0, A0 + OBJ_Y);                        charge(16);  // MOVE.W #0,$14(A0)
    move_b_m(0, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #0,$2F(A0)
    RTS();                                                       // RTS
}

// Off-screen watchdog (A0 = the partner), run by the following and recovery states before
// they make a pad. Off screen on an object other than the one it last stood on while on
// screen (told by the object's first word), it is parked at once; off screen otherwise it is
// parked after 300 frames. The object it stands on is remembered in scrl_word.
static uint32_t partner_watchdog(uint32_t entry) {
    switch (entry) {
    case 0x013F18: goto loc_013F18;
    case 0x013F24: goto loc_013F24;
    case 0x013F28: goto loc_013F28;
    case 0x013F2E: goto loc_013F2E;
    case 0x013F3E: goto loc_013F3E;
    }
loc_013EFC:
    tst_b(read8(A0 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A0)
    charge(8); if (N()) goto loc_013F28;                         // BMI.S loc_013F28
    btst_m(STATUS_ON_OBJECT, A0 + OBJ_STATUS);      charge(16);  // BTST #3,$2A(A0)
    charge(8); if (Z()) goto loc_013F18;                         // BEQ.S loc_013F18
    movea_w(read16(A0 + OBJ_STANDING_ON), A3);      charge(12);  // MOVEA.W $42(A0),A3
    move_w(read16(SCRL_WORD), D0);           charge(12);  // MOVE.W ($F700).w,D0
    cmp_w(read16(A3), D0);                          charge(8);   // CMP.W (A3),D0
    charge(10); if (!Z()) goto loc_013F24;                       // BNE.S loc_013F24
    charge(10); goto loc_013F2E;                                 // BRA.S loc_013F2E
loc_013F18:
    add_w_m(1, PARTNER_AI_TIMER);                   charge(16);  // ADDQ.W #1,($F704).w
    cmp_w(300, read16(PARTNER_AI_TIMER));           charge(16);  // CMPI.W #300,($F704).w
    charge(8); if (C()) goto loc_013F2E;                         // BCS.S loc_013F2E
loc_013F24:
    charge(10); JMP(0x013ECA);                                   // BRA.W $013ECA
loc_013F28:
    move_w_m(0, PARTNER_AI_TIMER);                  charge(16);  // MOVE.W #0,($F704).w
loc_013F2E:
    btst_m(STATUS_ON_OBJECT, A0 + OBJ_STATUS);      charge(16);  // BTST #3,$2A(A0)
    charge(8); if (Z()) goto loc_013F3E;                         // BEQ.S loc_013F3E
    movea_w(read16(A0 + OBJ_STANDING_ON), A3);      charge(12);  // MOVEA.W $42(A0),A3
    move_w_m(read16(A3), SCRL_WORD);         charge(16);  // MOVE.W (A3),($F700).w
loc_013F3E:
    RTS();                                                       // RTS
}
uint32_t func_013EFC(uint32_t) { return partner_watchdog(0x013EFC); }
uint32_t func_013F18(uint32_t) { return partner_watchdog(0x013F18); }
uint32_t func_013F24(uint32_t) { return partner_watchdog(0x013F24); }
uint32_t func_013F28(uint32_t) { return partner_watchdog(0x013F28); }
uint32_t func_013F2E(uint32_t) { return partner_watchdog(0x013F2E); }
uint32_t func_013F3E(uint32_t) { return partner_watchdog(0x013F3E); }
