// Slope force and sliding off, shared by the ground steps of all three characters (A0 =
// the player). The running force is the sine of the ground angle times $20 (a standing
// player only starts to slide when it reaches 13); the rolling force is the sine times $50,
// quartered when it works against the roll. Neither acts on a ceiling (angles $60-$9F).
// The slide-off test: on a surface steeper than $18 from level and slower than $280 the
// controls lock for 30 frames, and the player slides down by $80 or, past $30, drops off.
#include "game/players/ram.h"
#include "runtime/translated.h"

static uint32_t running_slope(uint32_t entry) {
    switch (entry) {
    case 0x011DD4: goto loc_011DD4;
    case 0x011DD6: goto loc_011DD6;
    case 0x011DDA: goto loc_011DDA;
    case 0x011DDC: goto loc_011DDC;
    case 0x011DE2: goto loc_011DE2;
    }
loc_011DA6:
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x60, D0);                                charge(8);   // ADDI.B #$60,D0
    cmp_b(0xC0, D0);                                charge(8);   // CMPI.B #$C0,D0
    charge(10); if (!C()) goto loc_011DD4;                       // BCC.S loc_011DD4
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    JSR(0x011DBE, func_001D4C, 20);                              // JSR ($001D4C).l
    muls(0x0020, D0);                               charge(46);  // MULS.W #$20,D0
    asr_l(8, D0);                                   charge(24);  // ASR.L #8,D0
    tst_w(read16(A0 + OBJ_GROUND_VEL));             charge(12);  // TST.W $1C(A0)
    charge(8); if (Z()) goto loc_011DDC;                         // BEQ.S loc_011DDC
    charge(8); if (N()) goto loc_011DD6;                         // BMI.S loc_011DD6
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (Z()) goto loc_011DD4;                         // BEQ.S loc_011DD4
    add_w_m(D0, A0 + OBJ_GROUND_VEL);               charge(16);  // ADD.W D0,$1C(A0)
loc_011DD4:
    RTS();                                                       // RTS
loc_011DD6:
    add_w_m(D0, A0 + OBJ_GROUND_VEL);               charge(16);  // ADD.W D0,$1C(A0)
loc_011DDA:
    RTS();                                                       // RTS
    // Standing still: only a force of 13 or more either way moves the player.
loc_011DDC:
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    charge(10); if (!N()) goto loc_011DE2;                       // BPL.S loc_011DE2
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_011DE2:
    cmp_w(0x000D, D1);                              charge(8);   // CMPI.W #$D,D1
    charge(8); if (C()) goto loc_011DDA;                         // BCS.S loc_011DDA
    add_w_m(D0, A0 + OBJ_GROUND_VEL);               charge(16);  // ADD.W D0,$1C(A0)
    RTS();                                                       // RTS
}
uint32_t func_011DA6(uint32_t) { return running_slope(0x011DA6); }
uint32_t func_011DD4(uint32_t) { return running_slope(0x011DD4); }
uint32_t func_011DD6(uint32_t) { return running_slope(0x011DD6); }
uint32_t func_011DDA(uint32_t) { return running_slope(0x011DDA); }
uint32_t func_011DDC(uint32_t) { return running_slope(0x011DDC); }
uint32_t func_011DE2(uint32_t) { return running_slope(0x011DE2); }

static uint32_t rolling_slope(uint32_t entry) {
    switch (entry) {
    case 0x011E18: goto loc_011E18;
    case 0x011E1E: goto loc_011E1E;
    case 0x011E24: goto loc_011E24;
    case 0x011E28: goto loc_011E28;
    }
loc_011DEE:
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x60, D0);                                charge(8);   // ADDI.B #$60,D0
    cmp_b(0xC0, D0);                                charge(8);   // CMPI.B #$C0,D0
    charge(10); if (!C()) goto loc_011E28;                       // BCC.S loc_011E28
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    JSR(0x011E06, func_001D4C, 20);                              // JSR ($001D4C).l
    muls(0x0050, D0);                               charge(50);  // MULS.W #$50,D0
    asr_l(8, D0);                                   charge(24);  // ASR.L #8,D0
    tst_w(read16(A0 + OBJ_GROUND_VEL));             charge(12);  // TST.W $1C(A0)
    charge(8); if (N()) goto loc_011E1E;                         // BMI.S loc_011E1E
    // Rolling forward (or standing): uphill the force is quartered.
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(10); if (!N()) goto loc_011E18;                       // BPL.S loc_011E18
    asr_l(2, D0);                                   charge(12);  // ASR.L #2,D0
loc_011E18:
    add_w_m(D0, A0 + OBJ_GROUND_VEL);               charge(16);  // ADD.W D0,$1C(A0)
    RTS();                                                       // RTS
    // Rolling backward: a force toward +x works against the roll.
loc_011E1E:
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (N()) goto loc_011E24;                         // BMI.S loc_011E24
    asr_l(2, D0);                                   charge(12);  // ASR.L #2,D0
loc_011E24:
    add_w_m(D0, A0 + OBJ_GROUND_VEL);               charge(16);  // ADD.W D0,$1C(A0)
loc_011E28:
    RTS();                                                       // RTS
}
uint32_t func_011DEE(uint32_t) { return rolling_slope(0x011DEE); }
uint32_t func_011E18(uint32_t) { return rolling_slope(0x011E18); }
uint32_t func_011E1E(uint32_t) { return rolling_slope(0x011E1E); }
uint32_t func_011E24(uint32_t) { return rolling_slope(0x011E24); }
uint32_t func_011E28(uint32_t) { return rolling_slope(0x011E28); }

static uint32_t slide_off(uint32_t entry) {
    switch (entry) {
    case 0x011E4E: goto loc_011E4E;
    case 0x011E6E: goto loc_011E6E;
    case 0x011E70: goto loc_011E70;
    case 0x011E7E: goto loc_011E7E;
    case 0x011E86: goto loc_011E86;
    }
    // Not with the slide inhibited; a running control lock only counts down.
loc_011E2A:
    charge(4);                                                   // NOP
    tst_b(read8(A0 + OBJ_SURFACE_LOCK));            charge(12);  // TST.B $3C(A0)
    charge(10); if (!Z()) goto loc_011E6E;                       // BNE.S loc_011E6E
    tst_w(read16(A0 + OBJ_CONTROL_LOCK_TIMER));     charge(12);  // TST.W $32(A0)
    charge(10); if (!Z()) goto loc_011E86;                       // BNE.S loc_011E86
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x18, D0);                                charge(8);   // ADDI.B #$18,D0
    cmp_b(0x30, D0);                                charge(8);   // CMPI.B #$30,D0
    charge(8); if (C()) goto loc_011E6E;                         // BCS.S loc_011E6E
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(10); if (!N()) goto loc_011E4E;                       // BPL.S loc_011E4E
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_011E4E:
    cmp_w(0x0280, D0);                              charge(8);   // CMPI.W #$280,D0
    charge(10); if (!C()) goto loc_011E6E;                       // BCC.S loc_011E6E
    move_w_m(0x001E, A0 + OBJ_CONTROL_LOCK_TIMER);  charge(16);  // MOVE.W #$1E,$32(A0)
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b(0x30, D0);                                charge(8);   // ADDI.B #$30,D0
    cmp_b(0x60, D0);                                charge(8);   // CMPI.B #$60,D0
    charge(8); if (C()) goto loc_011E70;                         // BCS.S loc_011E70
    bset_m(1, A0 + OBJ_STATUS);                     charge(20);  // BSET #1,$2A(A0)
loc_011E6E:
    RTS();                                                       // RTS
loc_011E70:
    cmp_b(0x30, D0);                                charge(8);   // CMPI.B #$30,D0
    charge(8); if (C()) goto loc_011E7E;                         // BCS.S loc_011E7E
    add_w_m(0x0080, A0 + OBJ_GROUND_VEL);           charge(20);  // ADDI.W #$80,$1C(A0)
    RTS();                                                       // RTS
loc_011E7E:
    sub_w_m(0x0080, A0 + OBJ_GROUND_VEL);           charge(20);  // SUBI.W #$80,$1C(A0)
    RTS();                                                       // RTS
loc_011E86:
    sub_w_m(1, A0 + OBJ_CONTROL_LOCK_TIMER);        charge(16);  // SUBQ.W #1,$32(A0)
    RTS();                                                       // RTS
}
uint32_t func_011E2A(uint32_t) { return slide_off(0x011E2A); }
uint32_t func_011E4E(uint32_t) { return slide_off(0x011E4E); }
uint32_t func_011E6E(uint32_t) { return slide_off(0x011E6E); }
uint32_t func_011E70(uint32_t) { return slide_off(0x011E70); }
uint32_t func_011E7E(uint32_t) { return slide_off(0x011E7E); }
uint32_t func_011E86(uint32_t) { return slide_off(0x011E86); }
