// The charged spin of the walking mode. From a crouch (anim 8) a new press of A, B or C
// starts charging (anim 9, sound $AB, dust on the effect object unless short of air); each
// further press adds $200 up to $800 while the charge leaks by 1/32 a frame; letting go of
// down releases it as a roll at the speed that the charge's high byte picks from a table
// in the image (the special form has its own), with the camera's horizontal lag set by
// that speed.
//
// While it starts, charges or releases, the routine takes over the frame: it drops its
// caller's return address (one frame, through the runtime's unwind record, so the walking
// mode's remaining steps are skipped and the routine returns to the mode dispatcher), and
// itself keeps the player inside the level bounds, on the floor, and out of the second
// plane's terrain. Otherwise it returns to the walking mode normally.
#include "game/level/ram.h"
#include "game/players/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "game/objects/ram.h"
#include "runtime/translated.h"

// The release speeds: nine words by the charge's high byte (0 to 8).
constexpr uint32_t SPIN_CHARGE_SPEED_TABLE = 0x011CF2;
constexpr uint32_t SPIN_CHARGE_SPEED_TABLE_SPECIAL = 0x011D04;

static uint32_t spin_charge(uint32_t entry) {
    switch (entry) {
    case 0x011C24: goto loc_011C24;
    case 0x011C4C: goto loc_011C4C;
    case 0x011C58: goto loc_011C58;
    case 0x011C5C: goto loc_011C5C;
    case 0x011C5E: goto loc_011C5E;
    case 0x011C8C: goto loc_011C8C;
    case 0x011CAC: goto loc_011CAC;
    case 0x011CCE: goto loc_011CCE;
    case 0x011CDC: goto loc_011CDC;
    case 0x011D16: goto loc_011D16;
    case 0x011D2E: goto loc_011D2E;
    case 0x011D5E: goto loc_011D5E;
    case 0x011D6A: goto loc_011D6A;
    case 0x011D6C: goto loc_011D6C;
    case 0x011D94: goto loc_011D94;
    case 0x011DA0: goto loc_011DA0;
    case 0x011DA4: goto loc_011DA4;
    }
    // The start: a crouching player and a new press of a jump button.
loc_011BDE:
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(10); if (!Z()) goto loc_011C5E;                       // BNE.W loc_011C5E
    cmp_b(8, read8(A0 + OBJ_ANIM));                 charge(16);  // CMPI.B #8,$20(A0)
    charge(10); if (!Z()) goto loc_011C5C;                       // BNE.S loc_011C5C
    move_b(read8(CTRL_P1_PRESS), D0);               charge(12);  // MOVE.B ($F603).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(8); if (Z()) goto loc_011C5C;                         // BEQ.S loc_011C5C
    move_b_m(9, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #9,$20(A0)
    move_w(0xFFAB, D0);                             charge(8);   // MOVE.W #$FFAB,D0
    JSR(0x011C08, func_001380, 20);                              // JSR ($001380).l
    adda_l(4, A7); discard_return();                charge(8);   // ADDQ.L #4,A7
    move_b_m(1, A0 + OBJ_SPIN_CHARGE_FLAG);         charge(16);  // MOVE.B #1,$3D(A0)
    move_w_m(0, A0 + OBJ_SPIN_CHARGE_COUNTER);      charge(16);  // MOVE.W #0,$3E(A0)
    cmp_b(0x0C, read8(A0 + OBJ_AIR_LEFT));          charge(16);  // CMPI.B #$C,$2C(A0)
    charge(8); if (C()) goto loc_011C24;                         // BCS.S loc_011C24
    move_b_m(2, A6 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A6)
    // The frame's end in place of the walking mode's: level bounds, floor, and with the
    // second plane solid, death inside it or a push out of its walls.
loc_011C24:
    JSR(0x011C28, func_0116DE, 18);                            // BSR.W $0116DE
    JSR(0x011C2C, func_010F84, 18);                            // BSR.W $010F84
    tst_b(read8(BG_COLLISION));                     charge(12);  // TST.B ($F664).w
    charge(8); if (Z()) goto loc_011C5C;                         // BEQ.S loc_011C5C
    BSR(0x011C36, func_00F846, 18);                              // BSR.W $00F846
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(12); if (N()) JMP(0x010366);                          // BMI.W $010366
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x011C44, func_00FD9A, 18);                              // BSR.W $00FD9A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_011C4C;                       // BPL.S loc_011C4C
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
loc_011C4C:
    BSR(0x011C50, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_011C58;                       // BPL.S loc_011C58
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
loc_011C58:
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
loc_011C5C:
    RTS();                                                       // RTS
    // Charging: down let go releases the spin as a roll.
loc_011C5E:
    btst_m(1, CTRL_P1_HELD);                        charge(16);  // BTST #1,($F602).w
    charge(10); if (!Z()) goto loc_011D16;                       // BNE.W loc_011D16
    move_b_m(0x0E, A0 + OBJ_Y_RADIUS);              charge(16);  // MOVE.B #$E,$1E(A0)
    move_b_m(7, A0 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #7,$1F(A0)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
    add_w_m(5, A0 + OBJ_Y);                         charge(16);  // ADDQ.W #5,$14(A0)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(12); if (Z()) goto loc_011C8C;                        // BEQ.W loc_011C8C
    sub_w_m(0x000A, A0 + OBJ_Y);                    charge(20);  // SUBI.W #$A,$14(A0)
    // The release speed by the charge's high byte.
loc_011C8C:
    move_b_m(0, A0 + OBJ_SPIN_CHARGE_FLAG);         charge(16);  // MOVE.B #0,$3D(A0)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_SPIN_CHARGE_COUNTER), D0);  charge(12);  // MOVE.B $3E(A0),D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_w_m(read16(SPIN_CHARGE_SPEED_TABLE + sext_w(D0)), A0 + OBJ_GROUND_VEL);  charge(22);  // MOVE.W $011CF2(PC,D0.W),$1C(A0)
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto loc_011CAC;                         // BEQ.S loc_011CAC
    move_w_m(read16(SPIN_CHARGE_SPEED_TABLE_SPECIAL + sext_w(D0)), A0 + OBJ_GROUND_VEL);  charge(22);  // MOVE.W $011D04(PC,D0.W),$1C(A0)
    // The camera's lag: $2000 less twice the speed beyond $800 (in steps of $100), for
    // the camera of the player's own slot; taken before the speed turns left.
loc_011CAC:
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    sub_w(0x0800, D0);                              charge(8);   // SUBI.W #$800,D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    and_w(0x1F00, D0);                              charge(8);   // ANDI.W #$1F00,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(0x2000, D0);                              charge(8);   // ADDI.W #$2000,D0
    movea_w(CAMERA_TRACK_WORD, A1);                 charge(8);   // LEA ($EE24).w,A1
    cmpa_w(0xB000, A0);                             charge(10);  // CMPA.W #$B000,A0
    charge(8); if (Z()) goto loc_011CCE;                         // BEQ.S loc_011CCE
    movea_w(CAMERA_TRACK_WORD_P2, A1);              charge(8);   // LEA ($EE28).w,A1
loc_011CCE:
    move_w_m(D0, A1);                               charge(8);   // MOVE.W D0,(A1)
    btst_m(0, A0 + OBJ_STATUS);                     charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto loc_011CDC;                         // BEQ.S loc_011CDC
    neg_w_m(A0 + OBJ_GROUND_VEL);                   charge(16);  // NEG.W $1C(A0)
loc_011CDC:
    bset_m(2, A0 + OBJ_STATUS);                     charge(20);  // BSET #2,$2A(A0)
    move_b_m(0, A6 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A6)
    move_w(0x00B6, D0);                             charge(8);   // MOVE.W #$B6,D0
    JSR(0x011CF0, func_001380, 18);                              // JSR ($1380).w
    charge(10); goto loc_011D5E;                                 // BRA.S loc_011D5E
    // Down still held: the charge leaks by 1/32 (a charge below $20 no longer leaks; the
    // clamp to 0 is never needed), and a new press adds $200 up to $800 and restarts the
    // charging animation.
loc_011D16:
    tst_w(read16(A0 + OBJ_SPIN_CHARGE_COUNTER));    charge(12);  // TST.W $3E(A0)
    charge(8); if (Z()) goto loc_011D2E;                         // BEQ.S loc_011D2E
    move_w(read16(A0 + OBJ_SPIN_CHARGE_COUNTER), D0);  charge(12);  // MOVE.W $3E(A0),D0
    lsr_w(5, D0);                                   charge(16);  // LSR.W #5,D0
    sub_w_m(D0, A0 + OBJ_SPIN_CHARGE_COUNTER);      charge(16);  // SUB.W D0,$3E(A0)
    charge(10); if (!C()) goto loc_011D2E;                       // BCC.S loc_011D2E
    move_w_m(0, A0 + OBJ_SPIN_CHARGE_COUNTER);      charge(16);  // MOVE.W #0,$3E(A0)
loc_011D2E:
    move_b(read8(CTRL_P1_PRESS), D0);               charge(12);  // MOVE.B ($F603).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(12); if (Z()) goto loc_011D5E;                        // BEQ.W loc_011D5E
    move_w_m(0x0900, A0 + OBJ_ANIM);                charge(16);  // MOVE.W #$900,$20(A0)
    move_w(0xFFAB, D0);                             charge(8);   // MOVE.W #$FFAB,D0
    JSR(0x011D4A, func_001380, 20);                              // JSR ($001380).l
    add_w_m(0x0200, A0 + OBJ_SPIN_CHARGE_COUNTER);  charge(20);  // ADDI.W #$200,$3E(A0)
    cmp_w(0x0800, read16(A0 + OBJ_SPIN_CHARGE_COUNTER));  charge(16);  // CMPI.W #$800,$3E(A0)
    charge(8); if (C()) goto loc_011D5E;                         // BCS.S loc_011D5E
    move_w_m(0x0800, A0 + OBJ_SPIN_CHARGE_COUNTER);  charge(16);  // MOVE.W #$800,$3E(A0)
    // The walking mode's frame ends here; the camera offset eases back toward 96.
loc_011D5E:
    adda_l(4, A7); discard_return();                charge(8);   // ADDQ.L #4,A7
    cmp_w(0x0060, read16(A5));                      charge(12);  // CMPI.W #$60,(A5)
    charge(8); if (Z()) goto loc_011D6C;                         // BEQ.S loc_011D6C
    charge(10); if (!C()) goto loc_011D6A;                       // BCC.S loc_011D6A
    add_w_m(4, A5);                                 charge(12);  // ADDQ.W #4,(A5)
loc_011D6A:
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
loc_011D6C:
    JSR(0x011D70, func_0116DE, 18);                            // BSR.W $0116DE
    JSR(0x011D74, func_010F84, 18);                            // BSR.W $010F84
    tst_b(read8(BG_COLLISION));                     charge(12);  // TST.B ($F664).w
    charge(8); if (Z()) goto loc_011DA4;                         // BEQ.S loc_011DA4
    BSR(0x011D7E, func_00F846, 18);                              // BSR.W $00F846
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(12); if (N()) JMP(0x010366);                          // BMI.W $010366
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x011D8C, func_00FD9A, 18);                              // BSR.W $00FD9A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_011D94;                       // BPL.S loc_011D94
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
loc_011D94:
    BSR(0x011D98, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_011DA0;                       // BPL.S loc_011DA0
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
loc_011DA0:
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
loc_011DA4:
    RTS();                                                       // RTS
}
uint32_t func_011BDE(uint32_t) { return spin_charge(0x011BDE); }
uint32_t func_011C24(uint32_t) { return spin_charge(0x011C24); }
uint32_t func_011C4C(uint32_t) { return spin_charge(0x011C4C); }
uint32_t func_011C58(uint32_t) { return spin_charge(0x011C58); }
uint32_t func_011C5C(uint32_t) { return spin_charge(0x011C5C); }
uint32_t func_011C5E(uint32_t) { return spin_charge(0x011C5E); }
uint32_t func_011C8C(uint32_t) { return spin_charge(0x011C8C); }
uint32_t func_011CAC(uint32_t) { return spin_charge(0x011CAC); }
uint32_t func_011CCE(uint32_t) { return spin_charge(0x011CCE); }
uint32_t func_011CDC(uint32_t) { return spin_charge(0x011CDC); }
uint32_t func_011D16(uint32_t) { return spin_charge(0x011D16); }
uint32_t func_011D2E(uint32_t) { return spin_charge(0x011D2E); }
uint32_t func_011D5E(uint32_t) { return spin_charge(0x011D5E); }
uint32_t func_011D6A(uint32_t) { return spin_charge(0x011D6A); }
uint32_t func_011D6C(uint32_t) { return spin_charge(0x011D6C); }
uint32_t func_011D94(uint32_t) { return spin_charge(0x011D94); }
uint32_t func_011DA0(uint32_t) { return spin_charge(0x011DA0); }
uint32_t func_011DA4(uint32_t) { return spin_charge(0x011DA4); }
