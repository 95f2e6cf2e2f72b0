// Character 2's jump start, called first by its ground mode and rolling ground mode, and the
// landing entry that tests the charged-spin flag.
#include "game/character2/ram.h"
#include "runtime/translated.h"

// Jump start (A0 = the slot). A newly pressed A, B or C launches the character away from the
// surface it stands on, unless the terrain that way is nearer than 6 pixels: 0x600 (0x300
// under water) along the surface normal, added to the velocities it had on the ground. The
// jump drops the mode routine's return address, so the final return goes to the mode's
// caller and the rest of the mode (ground movement, move, terrain following) waits for the
// next frame. A jump from a roll takes the default radii and sets the roll-jump bit (no
// steering in the air); any other jump curls the character up and moves it by the radius
// change so that the bottom of its box stays where it was. Under reversed gravity the room
// is measured on the other side, the launch uses the angle as it is.
static uint32_t jump_start(uint32_t entry) {
    switch (entry) {
    case 0x017732: goto loc_017732;
    case 0x01775C: goto loc_01775C;
    case 0x0177DC: goto loc_0177DC;
    case 0x0177E0: goto loc_0177E0;
    case 0x0177E2: goto loc_0177E2;
    }
loc_017710:
    move_b(read8(CTRL_P1_PRESS), D0);               charge(12);  // MOVE.B ($F603).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(12); if (Z()) goto loc_0177E0;                        // BEQ.W loc_0177E0
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_017732;                         // BEQ.S loc_017732
    add_b(0x40, D0);                                charge(8);   // ADDI.B #$40,D0
    neg_b(D0);                                      charge(4);   // NEG.B D0
    sub_b(0x40, D0);                                charge(8);   // SUBI.B #$40,D0
    // The room away from the surface; the probe is too far for a BSR.W.
loc_017732:
    add_b(0x80, D0);                                charge(8);   // ADDI.B #$80,D0
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    JSR(0x017740, func_00F72E, 20);                              // JSR ($00F72E).l
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
    cmp_w(6, D1);                                   charge(8);   // CMPI.W #6,D1
    charge(12); if (cc_lt()) goto loc_0177E0;                    // BLT.W loc_0177E0
    move_w(0x0600, D2);                             charge(8);   // MOVE.W #$600,D2
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_01775C;                         // BEQ.S loc_01775C
    move_w(0x0300, D2);                             charge(8);   // MOVE.W #$300,D2
    // The launch along (angle - $40), products shifted arithmetically.
loc_01775C:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    sub_b(0x40, D0);                                charge(8);   // SUBI.B #$40,D0
    JSR(0x01776C, func_001D4C, 20);                              // JSR ($001D4C).l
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
    JSR(0x01779E, func_001380, 20);                              // JSR ($001380).l
    move_b_m(read8(A0 + OBJ_DEFAULT_Y_RADIUS), A0 + OBJ_Y_RADIUS);  charge(20);  // MOVE.B $44(A0),$1E(A0)
    move_b_m(read8(A0 + OBJ_DEFAULT_X_RADIUS), A0 + OBJ_X_RADIUS);  charge(20);  // MOVE.B $45(A0),$1F(A0)
    btst_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(16);  // BTST #2,$2A(A0)
    charge(10); if (!Z()) goto loc_0177E2;                       // BNE.S loc_0177E2
    move_b_m(0x0E, A0 + OBJ_Y_RADIUS);              charge(16);  // MOVE.B #$E,$1E(A0)
    move_b_m(7, A0 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #7,$1F(A0)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
    bset_m(STATUS_ROLLING, A0 + OBJ_STATUS);        charge(20);  // BSET #2,$2A(A0)
    move_b(0x0E, D0);                               charge(8);   // MOVE.B #$E,D0
    sub_b(read8(A0 + OBJ_DEFAULT_Y_RADIUS), D0);    charge(12);  // SUB.B $44(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_0177DC;                         // BEQ.S loc_0177DC
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_0177DC:
    sub_w_m(D0, A0 + OBJ_Y);                        charge(16);  // SUB.W D0,$14(A0)
loc_0177E0:
    RTS();                                                       // RTS
loc_0177E2:
    bset_m(STATUS_ROLL_JUMP, A0 + OBJ_STATUS);      charge(20);  // BSET #4,$2A(A0)
    RTS();                                                       // RTS
}
uint32_t func_017710(uint32_t) { return jump_start(0x017710); }
uint32_t func_017732(uint32_t) { return jump_start(0x017732); }
uint32_t func_01775C(uint32_t) { return jump_start(0x01775C); }
uint32_t func_0177DC(uint32_t) { return jump_start(0x0177DC); }
uint32_t func_0177E0(uint32_t) { return jump_start(0x0177E0); }
uint32_t func_0177E2(uint32_t) { return jump_start(0x0177E2); }

// Landing entry (A0 = the slot), reached only by its address: with the charged-spin flag set
// only the common part of the landing reset runs (anim, radii and the roll stay); otherwise
// anim 0 and the full reset.
uint32_t func_017B18(uint32_t) {
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(10); if (!Z()) JMP(0x017B6A);                         // BNE.S $017B6A
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    FALL_THROUGH(0x017B24);
}
