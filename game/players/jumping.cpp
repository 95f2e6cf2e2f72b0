// Jumping: the jump start that the ground modes run every frame, and the jump height
// control that opens every airborne mode.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Jump start (A0 = the player). A newly pressed A, B or C launches the player away from the
// ground it stands on, unless the terrain that way is nearer than 6 pixels: 0x680 (0x800 in
// a special form, 0x380 under water) along the surface normal, added to the running
// velocity. A jump drops the mode routine's return address, so its final return goes to the
// mode dispatcher and the rest of the mode (ground movement, bounds, move, floor follow)
// waits for the next frame. A jump from a roll keeps the default radii and sets the
// roll-jump bit; any other jump curls the player up and moves it by the radius change so
// that its feet stay where they were. Under reversed gravity the headroom is measured the
// other way round, but the launch uses the angle as it is.
static uint32_t jump_start(uint32_t entry) {
    switch (entry) {
    case 0x0117FC: goto loc_0117FC;
    case 0x011822: goto loc_011822;
    case 0x01182E: goto loc_01182E;
    case 0x0118AE: goto loc_0118AE;
    case 0x0118B2: goto loc_0118B2;
    case 0x0118B4: goto loc_0118B4;
    }
loc_0117DA:
    move_b(read8(CTRL_P1_PRESS), D0);               charge(12);  // MOVE.B ($F603).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(12); if (Z()) goto loc_0118B2;                        // BEQ.W loc_0118B2
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_0117FC;                         // BEQ.S loc_0117FC
    add_b(0x40, D0);                                charge(8);   // ADDI.B #$40,D0
    neg_b(D0);                                      charge(4);   // NEG.B D0
    sub_b(0x40, D0);                                charge(8);   // SUBI.B #$40,D0
loc_0117FC:
    add_b(0x80, D0);                                charge(8);   // ADDI.B #$80,D0
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x011808, func_00F72E, 18);                              // BSR.W $00F72E
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
    cmp_w(6, D1);                                   charge(8);   // CMPI.W #6,D1
    charge(12); if (cc_lt()) goto loc_0118B2;                    // BLT.W loc_0118B2
    move_w(0x0680, D2);                             charge(8);   // MOVE.W #$680,D2
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto loc_011822;                         // BEQ.S loc_011822
    move_w(0x0800, D2);                             charge(8);   // MOVE.W #$800,D2
loc_011822:
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_01182E;                         // BEQ.S loc_01182E
    move_w(0x0380, D2);                             charge(8);   // MOVE.W #$380,D2
loc_01182E:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    sub_b(0x40, D0);                                charge(8);   // SUBI.B #$40,D0
    JSR(0x01183E, func_001D4C, 20);                              // JSR ($001D4C).l
    muls(D2, D1);                                   charge(54);  // MULS.W D2,D1
    asr_l(8, D1);                                   charge(24);  // ASR.L #8,D1
    add_w_m(D1, A0 + OBJ_XVEL);                     charge(16);  // ADD.W D1,$18(A0)
    muls(D2, D0);                                   charge(54);  // MULS.W D2,D0
    asr_l(8, D0);                                   charge(24);  // ASR.L #8,D0
    add_w_m(D0, A0 + OBJ_YVEL);                     charge(16);  // ADD.W D0,$1A(A0)
    bset_m(STATUS_IN_AIR, A0 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A0)
    bclr_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(20);  // BCLR #5,$2A(A0)
    // The mode routine's return address goes: this routine's RTS ends the mode's frame.
    adda_l(4, A7); discard_return();                charge(8);   // ADDQ.L #4,A7
    move_b_m(1, A0 + OBJ_JUMPING);                  charge(16);  // MOVE.B #1,$40(A0)
    clr_b_m(A0 + OBJ_SURFACE_LOCK);                 charge(16);  // CLR.B $3C(A0)
    move_w(0x0062, D0);                             charge(8);   // MOVE.W #$62,D0
    JSR(0x011870, func_001380, 20);                              // JSR ($001380).l
    move_b_m(read8(A0 + OBJ_DEFAULT_Y_RADIUS), A0 + OBJ_Y_RADIUS);  charge(20);  // MOVE.B $44(A0),$1E(A0)
    move_b_m(read8(A0 + OBJ_DEFAULT_X_RADIUS), A0 + OBJ_X_RADIUS);  charge(20);  // MOVE.B $45(A0),$1F(A0)
    btst_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(16);  // BTST #2,$2A(A0)
    charge(10); if (!Z()) goto loc_0118B4;                       // BNE.S loc_0118B4
    move_b_m(0x0E, A0 + OBJ_Y_RADIUS);              charge(16);  // MOVE.B #$E,$1E(A0)
    move_b_m(7, A0 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #7,$1F(A0)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
    bset_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(20);  // BSET #2,$2A(A0)
    move_b(0x0E, D0);                               charge(8);   // MOVE.B #$E,D0
    sub_b(read8(A0 + OBJ_DEFAULT_Y_RADIUS), D0);    charge(12);  // SUB.B $44(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_0118AE;                         // BEQ.S loc_0118AE
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_0118AE:
    sub_w_m(D0, A0 + OBJ_Y);                        charge(16);  // SUB.W D0,$14(A0)
loc_0118B2:
    RTS();                                                       // RTS
loc_0118B4:
    bset_m(STATUS_ROLL_JUMP, A0 + OBJ_STATUS);      charge(20);  // BSET #4,$2A(A0)
    RTS();                                                       // RTS
}
uint32_t func_0117DA(uint32_t) { return jump_start(0x0117DA); }
uint32_t func_0117FC(uint32_t) { return jump_start(0x0117FC); }
uint32_t func_011822(uint32_t) { return jump_start(0x011822); }
uint32_t func_01182E(uint32_t) { return jump_start(0x01182E); }
uint32_t func_0118AE(uint32_t) { return jump_start(0x0118AE); }
uint32_t func_0118B2(uint32_t) { return jump_start(0x0118B2); }
uint32_t func_0118B4(uint32_t) { return jump_start(0x0118B4); }

// Jump height control (A0 = the player), the first step of every airborne mode. After a
// jump, letting go of every action button while the player still rises faster than 0x400
// (0x200 under water) cuts the rise to that speed; once the rise has slowed to it, the
// mid-air actions take over. A player in the air without a jump (thrown by an object) is
// held to an upward speed of 0xFC0 unless a charged spin is on.
static uint32_t jump_height(uint32_t entry) {
    switch (entry) {
    case 0x0118D2: goto loc_0118D2;
    case 0x0118E8: goto loc_0118E8;
    case 0x0118EA: goto loc_0118EA;
    case 0x0118FE: goto loc_0118FE;
    }
loc_0118BC:
    tst_b(read8(A0 + OBJ_JUMPING));                 charge(12);  // TST.B $40(A0)
    charge(8); if (Z()) goto loc_0118EA;                         // BEQ.S loc_0118EA
    move_w(0xFC00, D1);                             charge(8);   // MOVE.W #-$400,D1
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_0118D2;                         // BEQ.S loc_0118D2
    move_w(0xFE00, D1);                             charge(8);   // MOVE.W #-$200,D1
loc_0118D2:
    cmp_w(read16(A0 + OBJ_YVEL), D1);               charge(12);  // CMP.W $1A(A0),D1
    charge(12); if (cc_le()) JMP(0x011900);                      // BLE.W $011900
    move_b(read8(CTRL_P1_HELD), D0);                charge(12);  // MOVE.B ($F602).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(10); if (!Z()) goto loc_0118E8;                       // BNE.S loc_0118E8
    move_w_m(D1, A0 + OBJ_YVEL);                    charge(12);  // MOVE.W D1,$1A(A0)
loc_0118E8:
    RTS();                                                       // RTS
loc_0118EA:
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(10); if (!Z()) goto loc_0118FE;                       // BNE.S loc_0118FE
    cmp_w(0xF040, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #-$FC0,$1A(A0)
    charge(10); if (cc_ge()) goto loc_0118FE;                    // BGE.S loc_0118FE
    move_w_m(0xF040, A0 + OBJ_YVEL);                charge(16);  // MOVE.W #-$FC0,$1A(A0)
loc_0118FE:
    RTS();                                                       // RTS
}
uint32_t func_0118BC(uint32_t) { return jump_height(0x0118BC); }
uint32_t func_0118D2(uint32_t) { return jump_height(0x0118D2); }
uint32_t func_0118E8(uint32_t) { return jump_height(0x0118E8); }
uint32_t func_0118EA(uint32_t) { return jump_height(0x0118EA); }
uint32_t func_0118FE(uint32_t) { return jump_height(0x0118FE); }
