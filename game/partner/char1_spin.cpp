// Character 1's charged roll, the first step of its ground mode. From a duck (anim 8) a
// new press of A, B or C starts charging (anim 9, sound $AB, dust on the effect object
// unless short of air); each further press adds $200 up to $800 while the charge leaks by
// 1/32 a frame; letting go of down releases it as a roll at the speed that the charge's
// high byte picks from a table in the image (the powered-up form has its own), with the
// horizontal lag of the camera of the character's slot set by that speed.
//
// While it starts, charges or releases, the routine takes over the frame: it drops its
// caller's return address (one frame, through the runtime's unwind record, so the ground
// mode's remaining steps are skipped and the routine returns to the mode dispatch), and
// itself keeps the character inside the level bounds, on the floor, and out of the second
// plane's terrain. Otherwise it returns to the ground mode normally.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/partner/ram.h"
#include "game/scroll/ram.h"
#include "runtime/translated.h"

static uint32_t char1_charged_roll(uint32_t entry) {
    switch (entry) {
    case 0x015242: goto loc_015242;
    case 0x01526A: goto loc_01526A;
    case 0x015276: goto loc_015276;
    case 0x01527A: goto loc_01527A;
    case 0x01527C: goto loc_01527C;
    case 0x0152A8: goto loc_0152A8;
    case 0x0152C8: goto loc_0152C8;
    case 0x0152EA: goto loc_0152EA;
    case 0x0152F8: goto loc_0152F8;
    case 0x015332: goto loc_015332;
    case 0x01534A: goto loc_01534A;
    case 0x01537A: goto loc_01537A;
    case 0x015386: goto loc_015386;
    case 0x015388: goto loc_015388;
    case 0x0153B0: goto loc_0153B0;
    case 0x0153BC: goto loc_0153BC;
    case 0x0153C0: goto loc_0153C0;
    }
    // The start: a ducking character and a new press of a jump button.
loc_0151FC:
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(10); if (!Z()) goto loc_01527C;                       // BNE.W loc_01527C
    cmp_b(8, read8(A0 + OBJ_ANIM));                 charge(16);  // CMPI.B #8,$20(A0)
    charge(10); if (!Z()) goto loc_01527A;                       // BNE.S loc_01527A
    move_b(read8(CTRL_P2_HELD + 1), D0);           charge(12);  // MOVE.B ($F66B).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(8); if (Z()) goto loc_01527A;                         // BEQ.S loc_01527A
    move_b_m(9, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #9,$20(A0)
    move_w(0x00AB, D0);                             charge(8);   // MOVE.W #$AB,D0
    JSR(0x015226, func_001380, 20);                              // JSR ($001380).l
    adda_l(4, A7); discard_return();                charge(8);   // ADDQ.L #4,A7
    move_b_m(1, A0 + OBJ_SPIN_CHARGE_FLAG);         charge(16);  // MOVE.B #1,$3D(A0)
    move_w_m(0, A0 + OBJ_SPIN_CHARGE_COUNTER);      charge(16);  // MOVE.W #0,$3E(A0)
    cmp_b(0x0C, read8(A0 + OBJ_AIR_LEFT));          charge(16);  // CMPI.B #$C,$2C(A0)
    charge(8); if (C()) goto loc_015242;                         // BCS.S loc_015242
    move_b_m(2, A6 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A6)
    // The frame's end in place of the walking mode's: level bounds, floor, and with the
    // second plane solid, death inside it or a push out of its walls.
loc_015242:
    JSR(0x015246, func_014F08, 18);                            // BSR.W $014F08
    JSR(0x01524A, func_010F84, 18);                            // BSR.W $010F84
    tst_b(read8(BG_COLLISION));                     charge(12);  // TST.B ($F664).w
    charge(8); if (Z()) goto loc_01527A;                         // BEQ.S loc_01527A
    BSR(0x015254, func_00F846, 18);                              // BSR.W $00F846
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(12); if (N()) JMP(0x010366);                          // BMI.W $010366
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x015262, func_00FD9A, 18);                              // BSR.W $00FD9A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_01526A;                       // BPL.S loc_01526A
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
loc_01526A:
    BSR(0x01526E, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_015276;                       // BPL.S loc_015276
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
loc_015276:
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
loc_01527A:
    RTS();                                                       // RTS
    // Charging: down let go releases the spin as a roll.
loc_01527C:
    btst_m(1, CTRL_P2_HELD);                        charge(16);  // BTST #1,($F66A).w
    charge(10); if (!Z()) goto loc_015332;                       // BNE.W loc_015332
    move_b_m(0x0E, A0 + OBJ_Y_RADIUS);              charge(16);  // MOVE.B #$E,$1E(A0)
    move_b_m(7, A0 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #7,$1F(A0)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
    add_w_m(1, A0 + OBJ_Y);                         charge(16);  // ADDQ.W #1,$14(A0)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(12); if (Z()) goto loc_0152A8;                        // BEQ.W loc_0152A8
    sub_w_m(2, A0 + OBJ_Y);                         charge(16);  // SUBQ.W #2,$14(A0)
    // The release speed by the charge's high byte.
loc_0152A8:
    move_b_m(0, A0 + OBJ_SPIN_CHARGE_FLAG);         charge(16);  // MOVE.B #0,$3D(A0)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_SPIN_CHARGE_COUNTER), D0);  charge(12);  // MOVE.B $3E(A0),D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_w_m(read16(CHAR1_ROLL_SPEEDS + sext_w(D0)), A0 + OBJ_GROUND_VEL);  charge(22);  // MOVE.W $01530E(PC,D0.W),$1C(A0)
    tst_b(read8(PLAYER_STATE_FLAGS));             charge(12);  // TST.B ($F667).w
    charge(8); if (Z()) goto loc_0152C8;                         // BEQ.S loc_0152C8
    move_w_m(read16(CHAR1_ROLL_SPEEDS_POWERED + sext_w(D0)), A0 + OBJ_GROUND_VEL);  charge(22);  // MOVE.W $015320(PC,D0.W),$1C(A0)
    // The camera's lag: $2000 less twice the speed beyond $800 (in steps of $100), for
    // the camera of the character's own slot; taken before the speed turns left.
loc_0152C8:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    sub_w(0x0800, D0);                              charge(8);   // SUBI.W #$800,D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    and_w(0x1F00, D0);                              charge(8);   // ANDI.W #$1F00,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(0x2000, D0);                              charge(8);   // ADDI.W #$2000,D0
    movea_w(CAMERA_TRACK_WORD, A1);                 charge(8);   // LEA ($EE24).w,A1
    cmpa_w(0xB000, A0);                             charge(10);  // CMPA.W #$B000,A0
    charge(8); if (Z()) goto loc_0152EA;                         // BEQ.S loc_0152EA
    movea_w(CAMERA_TRACK_WORD_P2, A1);              charge(8);   // LEA ($EE28).w,A1
loc_0152EA:
    move_w_m(D0, A1);                               charge(8);   // MOVE.W D0,(A1)
    btst_m(0, A0 + OBJ_STATUS);                     charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto loc_0152F8;                         // BEQ.S loc_0152F8
    neg_w_m(A0 + OBJ_GROUND_VEL);                   charge(16);  // NEG.W $1C(A0)
loc_0152F8:
    bset_m(2, A0 + OBJ_STATUS);                     charge(20);  // BSET #2,$2A(A0)
    move_b_m(0, A6 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A6)
    move_w(0x00B6, D0);                             charge(8);   // MOVE.W #$B6,D0
    JSR(0x01530C, func_001380, 18);                              // JSR ($1380).w
    charge(10); goto loc_01537A;                                 // BRA.S loc_01537A
    // Down still held: the charge leaks by 1/32 (a charge below $20 no longer leaks; the
    // clamp to 0 is never needed), and a new press adds $200 up to $800 and restarts the
    // charging animation.
loc_015332:
    tst_w(read16(A0 + OBJ_SPIN_CHARGE_COUNTER));    charge(12);  // TST.W $3E(A0)
    charge(8); if (Z()) goto loc_01534A;                         // BEQ.S loc_01534A
    move_w(read16(A0 + OBJ_SPIN_CHARGE_COUNTER), D0);  charge(12);  // MOVE.W $3E(A0),D0
    lsr_w(5, D0);                                   charge(16);  // LSR.W #5,D0
    sub_w_m(D0, A0 + OBJ_SPIN_CHARGE_COUNTER);      charge(16);  // SUB.W D0,$3E(A0)
    charge(10); if (!C()) goto loc_01534A;                       // BCC.S loc_01534A
    move_w_m(0, A0 + OBJ_SPIN_CHARGE_COUNTER);      charge(16);  // MOVE.W #0,$3E(A0)
loc_01534A:
    move_b(read8(CTRL_P2_HELD + 1), D0);           charge(12);  // MOVE.B ($F66B).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(12); if (Z()) goto loc_01537A;                        // BEQ.W loc_01537A
    move_w_m(0x0900, A0 + OBJ_ANIM);                charge(16);  // MOVE.W #$900,$20(A0)
    move_w(0x00AB, D0);                             charge(8);   // MOVE.W #$AB,D0
    JSR(0x015366, func_001380, 20);                              // JSR ($001380).l
    add_w_m(0x0200, A0 + OBJ_SPIN_CHARGE_COUNTER);  charge(20);  // ADDI.W #$200,$3E(A0)
    cmp_w(0x0800, read16(A0 + OBJ_SPIN_CHARGE_COUNTER));  charge(16);  // CMPI.W #$800,$3E(A0)
    charge(8); if (C()) goto loc_01537A;                         // BCS.S loc_01537A
    move_w_m(0x0800, A0 + OBJ_SPIN_CHARGE_COUNTER);  charge(16);  // MOVE.W #$800,$3E(A0)
    // The walking mode's frame ends here; the camera offset eases back toward 96.
loc_01537A:
    adda_l(4, A7); discard_return();                charge(8);   // ADDQ.L #4,A7
    cmp_w(0x0060, read16(A5));                      charge(12);  // CMPI.W #$60,(A5)
    charge(8); if (Z()) goto loc_015388;                         // BEQ.S loc_015388
    charge(10); if (!C()) goto loc_015386;                       // BCC.S loc_015386
    add_w_m(4, A5);                                 charge(12);  // ADDQ.W #4,(A5)
loc_015386:
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
loc_015388:
    JSR(0x01538C, func_014F08, 18);                            // BSR.W $014F08
    JSR(0x015390, func_010F84, 18);                            // BSR.W $010F84
    tst_b(read8(BG_COLLISION));                     charge(12);  // TST.B ($F664).w
    charge(8); if (Z()) goto loc_0153C0;                         // BEQ.S loc_0153C0
    BSR(0x01539A, func_00F846, 18);                              // BSR.W $00F846
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(12); if (N()) JMP(0x010366);                          // BMI.W $010366
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x0153A8, func_00FD9A, 18);                              // BSR.W $00FD9A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_0153B0;                       // BPL.S loc_0153B0
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
loc_0153B0:
    BSR(0x0153B4, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_0153BC;                       // BPL.S loc_0153BC
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
loc_0153BC:
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
loc_0153C0:
    RTS();                                                       // RTS
}
uint32_t func_0151FC(uint32_t) { return char1_charged_roll(0x0151FC); }
uint32_t func_015242(uint32_t) { return char1_charged_roll(0x015242); }
uint32_t func_01526A(uint32_t) { return char1_charged_roll(0x01526A); }
uint32_t func_015276(uint32_t) { return char1_charged_roll(0x015276); }
uint32_t func_01527A(uint32_t) { return char1_charged_roll(0x01527A); }
uint32_t func_01527C(uint32_t) { return char1_charged_roll(0x01527C); }
uint32_t func_0152A8(uint32_t) { return char1_charged_roll(0x0152A8); }
uint32_t func_0152C8(uint32_t) { return char1_charged_roll(0x0152C8); }
uint32_t func_0152EA(uint32_t) { return char1_charged_roll(0x0152EA); }
uint32_t func_0152F8(uint32_t) { return char1_charged_roll(0x0152F8); }
uint32_t func_015332(uint32_t) { return char1_charged_roll(0x015332); }
uint32_t func_01534A(uint32_t) { return char1_charged_roll(0x01534A); }
uint32_t func_01537A(uint32_t) { return char1_charged_roll(0x01537A); }
uint32_t func_015386(uint32_t) { return char1_charged_roll(0x015386); }
uint32_t func_015388(uint32_t) { return char1_charged_roll(0x015388); }
uint32_t func_0153B0(uint32_t) { return char1_charged_roll(0x0153B0); }
uint32_t func_0153BC(uint32_t) { return char1_charged_roll(0x0153BC); }
uint32_t func_0153C0(uint32_t) { return char1_charged_roll(0x0153C0); }
