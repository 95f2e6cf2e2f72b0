// Landing: the reset of the air state when a player character comes to rest on something,
// and the bounce of the shield whose mid-air action ends in one.
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Landing reset (A0 = the player). 0x012172, the airborne collision's entry, sets anim 0
// first, or while a charged spin is on keeps radii, animation and roll and clears only the
// air state. 0x01217E hands characters 1 and 2 to their own landing routines (which return
// to this routine's caller); for character 0 it restores the standing radii and, after a
// roll, clears the rolling bit and moves y by the radius change so that the feet stay on
// the surface (the other way on walls and ceilings and under reversed gravity). Then the
// air, push and roll-jump bits, the jump, the enemy chain and the somersault state are
// cleared; a used mid-air action ends in the shield's bounce when character 0 has that
// shield outside the special forms, and is cleared. D1 and D2 come back unchanged.
static uint32_t landing(uint32_t entry) {
    switch (entry) {
    case 0x01217E: goto loc_01217E;
    case 0x0121C4: goto loc_0121C4;
    case 0x0121D2: goto loc_0121D2;
    case 0x0121D8: goto loc_0121D8;
    case 0x01222A: goto loc_01222A;
    case 0x012230: goto loc_012230;
    }
loc_012172:
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(10); if (!Z()) goto loc_0121D8;                       // BNE.S loc_0121D8
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
loc_01217E:
    cmp_b(1, read8(A0 + OBJ_CHAR_ID));              charge(16);  // CMPI.B #1,$38(A0)
    charge(12); if (Z()) JMP(0x015618);                          // BEQ.W $015618
    cmp_b(2, read8(A0 + OBJ_CHAR_ID));              charge(16);  // CMPI.B #2,$38(A0)
    charge(12); if (Z()) JMP(0x017B24);                          // BEQ.W $017B24
    move_b(read8(A0 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A0),D0
    move_b_m(read8(A0 + OBJ_DEFAULT_Y_RADIUS), A0 + OBJ_Y_RADIUS);  charge(20);  // MOVE.B $44(A0),$1E(A0)
    move_b_m(read8(A0 + OBJ_DEFAULT_X_RADIUS), A0 + OBJ_X_RADIUS);  charge(20);  // MOVE.B $45(A0),$1F(A0)
    btst_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(16);  // BTST #2,$2A(A0)
    charge(8); if (Z()) goto loc_0121D8;                         // BEQ.S loc_0121D8
    bclr_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(20);  // BCLR #2,$2A(A0)
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    sub_b(read8(A0 + OBJ_DEFAULT_Y_RADIUS), D0);    charge(12);  // SUB.B $44(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_0121C4;                         // BEQ.S loc_0121C4
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_0121C4:
    move_l_m(D1, pd_l(A7));                         charge(12);  // MOVE.L D1,-(A7)
    move_b(read8(A0 + OBJ_ANGLE), D1);              charge(12);  // MOVE.B $26(A0),D1
    add_b(0x40, D1);                                charge(8);   // ADDI.B #$40,D1
    charge(10); if (!N()) goto loc_0121D2;                       // BPL.S loc_0121D2
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_0121D2:
    add_w_m(D0, A0 + OBJ_Y);                        charge(16);  // ADD.W D0,$14(A0)
    move_l(read32(pi_l(A7)), D1);                   charge(12);  // MOVE.L (A7)+,D1
loc_0121D8:
    bclr_m(STATUS_IN_AIR, A0 + OBJ_STATUS);         charge(20);  // BCLR #1,$2A(A0)
    bclr_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(20);  // BCLR #5,$2A(A0)
    bclr_m(STATUS_ROLL_JUMP, A0 + OBJ_STATUS);      charge(20);  // BCLR #4,$2A(A0)
    move_b_m(0, A0 + OBJ_JUMPING);                  charge(16);  // MOVE.B #0,$40(A0)
    move_w_m(0, ENEMY_CHAIN);                       charge(16);  // MOVE.W #0,($F7D0).w
    move_b_m(0, A0 + OBJ_FLIP_ANGLE);               charge(16);  // MOVE.B #0,$27(A0)
    move_b_m(0, A0 + OBJ_FLIP_FLAGS);               charge(16);  // MOVE.B #0,$2D(A0)
    move_b_m(0, A0 + OBJ_FLIPS_LEFT);               charge(16);  // MOVE.B #0,$30(A0)
    move_b_m(0, A0 + OBJ_LOOK_DELAY);               charge(16);  // MOVE.B #0,$39(A0)
    tst_b(read8(A0 + OBJ_AIR_ACTION));              charge(12);  // TST.B $2F(A0)
    charge(8); if (Z()) goto loc_012230;                         // BEQ.S loc_012230
    tst_b(read8(A0 + OBJ_CHAR_ID));                 charge(12);  // TST.B $38(A0)
    charge(10); if (!Z()) goto loc_01222A;                       // BNE.S loc_01222A
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(10); if (!Z()) goto loc_01222A;                       // BNE.S loc_01222A
    btst_m(6, A0 + OBJ_STATUS_SECONDARY);           charge(16);  // BTST #6,$2B(A0)
    charge(8); if (Z()) goto loc_01222A;                         // BEQ.S loc_01222A
    BSR(0x01222A, func_012232, 18);                              // BSR.S $012232
loc_01222A:
    move_b_m(0, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #0,$2F(A0)
loc_012230:
    RTS();                                                       // RTS
}
uint32_t func_012172(uint32_t) { return landing(0x012172); }
uint32_t func_01217E(uint32_t) { return landing(0x01217E); }
uint32_t func_0121C4(uint32_t) { return landing(0x0121C4); }
uint32_t func_0121D2(uint32_t) { return landing(0x0121D2); }
uint32_t func_0121D8(uint32_t) { return landing(0x0121D8); }
uint32_t func_01222A(uint32_t) { return landing(0x01222A); }
uint32_t func_012230(uint32_t) { return landing(0x012230); }

// Landing bounce (A0 = character 0 landing with its shield's mid-air action used): 0x780
// (0x400 under water) away from the surface is added to the velocity, the player is in the
// air and curled up again (radii 14 and 7, moved by the radius change), the shield starts
// its bounce animation and sound 0x44 plays; the sound routine returns to the caller.
// D1 and D2 come back unchanged.
static uint32_t landing_bounce(uint32_t entry) {
    switch (entry) {
    case 0x012246: goto loc_012246;
    case 0x0122AA: goto loc_0122AA;
    }
loc_012232:
    movem_l_store_predec(0x0006, A7);               charge(24);  // MOVEM.L D1-D2,-(A7)
    move_w(0x0780, D2);                             charge(8);   // MOVE.W #$780,D2
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_012246;                         // BEQ.S loc_012246
    move_w(0x0400, D2);                             charge(8);   // MOVE.W #$400,D2
loc_012246:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    sub_b(0x40, D0);                                charge(8);   // SUBI.B #$40,D0
    JSR(0x012256, func_001D4C, 20);                              // JSR ($001D4C).l
    muls(D2, D1);                                   charge(54);  // MULS.W D2,D1
    asr_l(8, D1);                                   charge(24);  // ASR.L #8,D1
    add_w_m(D1, A0 + OBJ_XVEL);                     charge(16);  // ADD.W D1,$18(A0)
    muls(D2, D0);                                   charge(54);  // MULS.W D2,D0
    asr_l(8, D0);                                   charge(24);  // ASR.L #8,D0
    add_w_m(D0, A0 + OBJ_YVEL);                     charge(16);  // ADD.W D0,$1A(A0)
    movem_l_load_postinc(0x0006, A7);               charge(28);  // MOVEM.L (A7)+,D1-D2
    bset_m(STATUS_IN_AIR, A0 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A0)
    bclr_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(20);  // BCLR #5,$2A(A0)
    move_b_m(1, A0 + OBJ_JUMPING);                  charge(16);  // MOVE.B #1,$40(A0)
    clr_b_m(A0 + OBJ_SURFACE_LOCK);                 charge(16);  // CLR.B $3C(A0)
    move_b_m(0x0E, A0 + OBJ_Y_RADIUS);              charge(16);  // MOVE.B #$E,$1E(A0)
    move_b_m(7, A0 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #7,$1F(A0)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
    bset_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(20);  // BSET #2,$2A(A0)
    move_b(0x0E, D0);                               charge(8);   // MOVE.B #$E,D0
    sub_b(read8(A0 + OBJ_DEFAULT_Y_RADIUS), D0);    charge(12);  // SUB.B $44(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_0122AA;                         // BEQ.S loc_0122AA
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_0122AA:
    sub_w_m(D0, A0 + OBJ_Y);                        charge(16);  // SUB.W D0,$14(A0)
    move_b_m(2, ITEM_EFFECT_SLOT + OBJ_ANIM);            charge(16);  // MOVE.B #2,($CD08).w
    move_w(0x0044, D0);                             charge(8);   // MOVE.W #$44,D0
    charge(12); JMP(0x001380);                                   // JMP ($001380).l
}
uint32_t func_012232(uint32_t) { return landing_bounce(0x012232); }
uint32_t func_012246(uint32_t) { return landing_bounce(0x012246); }
uint32_t func_0122AA(uint32_t) { return landing_bounce(0x0122AA); }
