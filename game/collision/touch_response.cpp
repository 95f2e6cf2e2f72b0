// A player's touch response, once a frame: collect the rings it touches, let a shield send
// hurting projectiles away, then test one box around the player against the touch list so
// that the first object it overlaps reacts. The box is 16 pixels wide (8 for the
// competition players) and 2 x (y_radius - 3) high, or 48 by 48 while the lead character's
// in-air action runs, during which the player counts as invincible.
#include "game/collision/ram.h"
#include "game/level/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// The narrow box (x - 4, 8 wide) of the competition players, then the touch scan; no rings
// and no deflection here.
uint32_t func_00FE6E(uint32_t) {
    move_w(read16(A0 + OBJ_X), D2);                 charge(12);  // MOVE.W $10(A0),D2
    sub_w(0x0004, D2);                              charge(8);   // SUBI.W #4,D2
    move_w(read16(A0 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A0),D3
    moveq(0, D5);                                   charge(4);   // MOVEQ #0,D5
    move_b(read8(A0 + OBJ_Y_RADIUS), D5);           charge(12);  // MOVE.B $1E(A0),D5
    sub_b(3, D5);                                   charge(4);   // SUBQ.B #3,D5
    sub_w(D5, D3);                                  charge(4);   // SUB.W D5,D3
    move_w(0x0008, D4);                             charge(8);   // MOVE.W #8,D4
    add_w(D5, D5);                                  charge(4);   // ADD.W D5,D5
    charge(10); JMP(0x00FF06);                                   // BRA.W $00FF06
}

// The touch response of a player (A0): rings, shield deflection, then the large box while
// the lead character's in-air action runs without shield or invincibility (invincible for
// that one scan), else the normal box.
uint32_t func_00FE8E(uint32_t) {
    JSR(0x00FE94, func_00EA20, 20);                              // JSR ($00EA20).l
    BSR(0x00FE98, func_01041E, 18);                              // BSR.W $01041E
    tst_b(read8(A0 + OBJ_CHAR_ID));                 charge(12);  // TST.B $38(A0)
    charge(10); if (!Z()) JMP(0x00FEEA);                         // BNE.S $00FEEA
    move_b(read8(A0 + OBJ_STATUS_SECONDARY), D0);   charge(12);  // MOVE.B $2B(A0),D0
    and_b(0x73, D0);                                charge(8);   // ANDI.B #$73,D0
    charge(10); if (!Z()) JMP(0x00FEEA);                         // BNE.S $00FEEA
    cmp_b(1, read8(A0 + OBJ_AIR_ACTION));           charge(16);  // CMPI.B #1,$2F(A0)
    charge(10); if (!Z()) JMP(0x00FEEA);                         // BNE.S $00FEEA
    move_b(read8(A0 + OBJ_STATUS_SECONDARY), D0);   charge(12);  // MOVE.B $2B(A0),D0
    move_w_m(D0, pd_w(A7));                         charge(8);   // MOVE.W D0,-(A7)
    bset_m(STATUS2_INVINCIBLE, A0 + OBJ_STATUS_SECONDARY);  charge(20);  // BSET #1,$2B(A0)
    move_w(read16(A0 + OBJ_X), D2);                 charge(12);  // MOVE.W $10(A0),D2
    move_w(read16(A0 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A0),D3
    sub_w(0x0018, D2);                              charge(8);   // SUBI.W #$18,D2
    sub_w(0x0018, D3);                              charge(8);   // SUBI.W #$18,D3
    move_w(0x0030, D4);                             charge(8);   // MOVE.W #$30,D4
    move_w(0x0030, D5);                             charge(8);   // MOVE.W #$30,D5
    BSR(0x00FED8, func_00FF06, 18);                              // BSR.W $00FF06
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    btst_l(STATUS2_INVINCIBLE, D0);                 charge(10);  // BTST #1,D0
    charge(10); if (!Z()) goto kept;                             // BNE.S kept
    bclr_m(STATUS2_INVINCIBLE, A0 + OBJ_STATUS_SECONDARY);  charge(20);  // BCLR #1,$2B(A0)
kept:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    RTS();                                                       // RTS
}

// The normal box (x - 8, 16 wide, y -/+ (y_radius - 3) with the byte subtraction's wrap),
// running on into the touch scan.
uint32_t func_00FEEA(uint32_t) {
    move_w(read16(A0 + OBJ_X), D2);                 charge(12);  // MOVE.W $10(A0),D2
    sub_w(0x0008, D2);                              charge(8);   // SUBI.W #8,D2
    move_w(read16(A0 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A0),D3
    moveq(0, D5);                                   charge(4);   // MOVEQ #0,D5
    move_b(read8(A0 + OBJ_Y_RADIUS), D5);           charge(12);  // MOVE.B $1E(A0),D5
    sub_b(3, D5);                                   charge(4);   // SUBQ.B #3,D5
    sub_w(D5, D3);                                  charge(4);   // SUB.W D5,D3
    move_w(0x0010, D4);                             charge(8);   // MOVE.W #$10,D4
    add_w(D5, D5);                                  charge(4);   // ADD.W D5,D5
    FALL_THROUGH(0x00FF06);
}

// Shield deflection: with any shield, the first hurting object of the touch list (size
// index not 0, status_secondary bit 3 set) inside 48 by 48 pixels around the player is sent
// away from the player at 8 pixels a frame and made untouchable.
static uint32_t shield_deflection(uint32_t entry) {
    switch (entry) {
    case 0x010448: goto loc_010448;
    case 0x010458: goto loc_010458;
    case 0x01045C: goto loc_01045C;
    case 0x01045E: goto loc_01045E;
    case 0x01048E: goto loc_01048E;
    }
loc_01041E:
    move_b(read8(A0 + OBJ_STATUS_SECONDARY), D0);   charge(12);  // MOVE.B $2B(A0),D0
    and_b(0x71, D0);                                charge(8);   // ANDI.B #$71,D0
    charge(8); if (Z()) goto loc_01045C;                         // BEQ.S loc_01045C
    move_w(read16(A0 + OBJ_X), D2);                 charge(12);  // MOVE.W $10(A0),D2
    move_w(read16(A0 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A0),D3
    sub_w(0x0018, D2);                              charge(8);   // SUBI.W #$18,D2
    sub_w(0x0018, D3);                              charge(8);   // SUBI.W #$18,D3
    move_w(0x0030, D4);                             charge(8);   // MOVE.W #$30,D4
    move_w(0x0030, D5);                             charge(8);   // MOVE.W #$30,D5
    movea_w(TOUCH_LIST, A4);                        charge(8);   // LEA ($E380).w,A4
    move_w(read16(pi_w(A4)), D6);                   charge(8);   // MOVE.W (A4)+,D6
    charge(8); if (Z()) goto loc_01045C;                         // BEQ.S loc_01045C
loc_010448:
    movea_w(read16(pi_w(A4)), A1);                  charge(8);   // MOVEA.W (A4)+,A1
    move_b(read8(A1 + OBJ_COLLISION_FLAGS), D0);    charge(12);  // MOVE.B $28(A1),D0
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    cmp_b(0x80, D0);                                charge(8);   // CMPI.B #$80,D0
    charge(8); if (Z()) goto loc_01045E;                         // BEQ.S loc_01045E
loc_010458:
    sub_w(2, D6);                                   charge(4);   // SUBQ.W #2,D6
    charge(10); if (!Z()) goto loc_010448;                       // BNE.S loc_010448
loc_01045C:
    RTS();                                                       // RTS
loc_01045E:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A1 + OBJ_COLLISION_FLAGS), D0);    charge(12);  // MOVE.B $28(A1),D0
    and_w(0x003F, D0);                              charge(8);   // ANDI.W #$3F,D0
    charge(8); if (Z()) goto loc_010458;                         // BEQ.S loc_010458
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    movea_l(TOUCH_SIZES, A2);                       charge(12);  // LEA ($00FF62).l,A2
    adda_w(D0, A2);                                 charge(8);   // ADDA.W D0,A2
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    sub_w(D2, D0);                                  charge(4);   // SUB.W D2,D0
    charge(10); if (!C()) goto x_right;                          // BCC.S x_right
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(8); if (C()) goto loc_01048E;                         // BCS.S loc_01048E
    charge(10); goto loc_010458;                                 // BRA.S loc_010458
x_right:
    cmp_w(D4, D0);                                  charge(4);   // CMP.W D4,D0
    charge(10); if (cc_hi()) goto loc_010458;                    // BHI.S loc_010458
loc_01048E:
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    move_w(read16(A1 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A1),D0
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    sub_w(D3, D0);                                  charge(4);   // SUB.W D3,D0
    charge(10); if (!C()) goto y_below;                          // BCC.S y_below
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(8); if (C()) goto overlap;                            // BCS.S overlap
    charge(10); goto loc_010458;                                 // BRA.S loc_010458
y_below:
    cmp_w(D5, D0);                                  charge(4);   // CMP.W D5,D0
    charge(10); if (cc_hi()) goto loc_010458;                    // BHI.S loc_010458
overlap:
    move_b(read8(A1 + OBJ_STATUS_SECONDARY), D0);   charge(12);  // MOVE.B $2B(A1),D0
    and_b(0x08, D0);                                charge(8);   // ANDI.B #8,D0
    charge(8); if (Z()) goto loc_010458;                         // BEQ.S loc_010458
    move_w(read16(A0 + OBJ_X), D1);                 charge(12);  // MOVE.W $10(A0),D1
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    sub_w(read16(A1 + OBJ_X), D1);                  charge(12);  // SUB.W $10(A1),D1
    sub_w(read16(A1 + OBJ_Y), D2);                  charge(12);  // SUB.W $14(A1),D2
    JSR(0x0104C8, func_001FE4, 20);                              // JSR ($001FE4).l
    JSR(0x0104CE, func_001D4C, 20);                              // JSR ($001D4C).l
    muls(0xF800, D1);                               charge(44);  // MULS.W #-$800,D1
    asr_l(8, D1);                                   charge(24);  // ASR.L #8,D1
    move_w_m(D1, A1 + OBJ_XVEL);                    charge(12);  // MOVE.W D1,$18(A1)
    muls(0xF800, D0);                               charge(44);  // MULS.W #-$800,D0
    asr_l(8, D0);                                   charge(24);  // ASR.L #8,D0
    move_w_m(D0, A1 + OBJ_YVEL);                    charge(12);  // MOVE.W D0,$1A(A1)
    move_b_m(0, A1 + OBJ_COLLISION_FLAGS);          charge(16);  // MOVE.B #0,$28(A1)
    RTS();                                                       // RTS
}
uint32_t func_01041E(uint32_t) { return shield_deflection(0x01041E); }
uint32_t func_010448(uint32_t) { return shield_deflection(0x010448); }
uint32_t func_010458(uint32_t) { return shield_deflection(0x010458); }
uint32_t func_01045C(uint32_t) { return shield_deflection(0x01045C); }
uint32_t func_01045E(uint32_t) { return shield_deflection(0x01045E); }
uint32_t func_01048E(uint32_t) { return shield_deflection(0x01048E); }
