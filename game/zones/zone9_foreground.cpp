// Zone 9 foreground events, both acts: plane A drawn whole at the start and updated each
// frame from its shaken position. In act 1 a level object can ask for a piece of
// scenery to change: patch A rewrites six chunk cells of foreground rows 14 and 15,
// patch B one cell of row 16, and the visible plane A is redrawn at once.
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE9_ACT1_PATCH_REQUEST = 0xFFEEDE;  // word: <0 patch A, >0 patch B, 0 none

// Act 1 foreground initialisation: plane A drawn whole at its rounded camera position.
uint32_t func_056B04(uint32_t) {
    JSR(0x056B0A, func_04F2DA, 20);                              // JSR ($04F2DA).l
    charge(12); JMP(0x04ECCE);                                   // JMP ($04ECCE).l
}

// Act 1 foreground frame: the shake, then a scenery patch with a redraw of the whole
// visible plane, or the ordinary row and column update.
static uint32_t act1_frame(uint32_t entry) {
    switch (entry) {
    case 0x056B2C: goto loc_056B2C;
    case 0x056B54: goto loc_056B54;
    case 0x056B5E: goto loc_056B5E;
    }
loc_056B10:
    move_w(read16(SCREEN_SHAKE_OFFSET), D0);        charge(12);  // MOVE.W ($EECE).w,D0
    add_w_m(D0, PLANE_A_Y);                         charge(16);  // ADD.W D0,($EE84).w
    tst_w(read16(ZONE9_ACT1_PATCH_REQUEST));        charge(12);  // TST.W ($EEDE).w
    charge(8); if (Z()) goto loc_056B5E;                         // BEQ.S loc_056B5E
    charge(8); if (N()) goto loc_056B2C;                         // BMI.S loc_056B2C
    movea_w(read16(A3 + 0x40), A1);                 charge(12);  // MOVEA.W $40(A3),A1
    move_b_m(0x9C, A1 + 0x0A);                      charge(16);  // MOVE.B #$9C,$A(A1)
    charge(10); goto loc_056B54;                                 // BRA.S loc_056B54
loc_056B2C:
    movea_w(read16(A3 + 0x38), A1);                 charge(12);  // MOVEA.W $38(A3),A1
    adda_w(0x1D, A1);                               charge(12);  // ADDA.W #$1D,A1
    move_b_m(0x44, pi_b(A1));                       charge(12);  // MOVE.B #$44,(A1)+
    move_b_m(0x00, pi_b(A1));                       charge(12);  // MOVE.B #0,(A1)+
    move_b_m(0x4A, A1);                             charge(12);  // MOVE.B #$4A,(A1)
    movea_w(read16(A3 + 0x3C), A1);                 charge(12);  // MOVEA.W $3C(A3),A1
    adda_w(0x1D, A1);                               charge(12);  // ADDA.W #$1D,A1
    move_b_m(0x3E, pi_b(A1));                       charge(12);  // MOVE.B #$3E,(A1)+
    move_b_m(0x00, pi_b(A1));                       charge(12);  // MOVE.B #0,(A1)+
    move_b_m(0x4B, A1);                             charge(12);  // MOVE.B #$4B,(A1)
loc_056B54:
    clr_w_m(ZONE9_ACT1_PATCH_REQUEST);              charge(16);  // CLR.W ($EEDE).w
    charge(12); JMP(0x04ED62);                                   // JMP ($04ED62).l
loc_056B5E:
    charge(12); JMP(0x04ED90);                                   // JMP ($04ED90).l
}
uint32_t func_056B10(uint32_t) { return act1_frame(0x056B10); }
uint32_t func_056B2C(uint32_t) { return act1_frame(0x056B2C); }
uint32_t func_056B54(uint32_t) { return act1_frame(0x056B54); }
uint32_t func_056B5E(uint32_t) { return act1_frame(0x056B5E); }

// Act 2 foreground initialisation: plane A drawn whole at its rounded camera position.
uint32_t func_056FA6(uint32_t) {
    JSR(0x056FAC, func_04F2DA, 20);                              // JSR ($04F2DA).l
    charge(12); JMP(0x04ECCE);                                   // JMP ($04ECCE).l
}

// Act 2 foreground frame: the shake, then the ordinary row and column update.
uint32_t func_056FB2(uint32_t) {
    move_w(read16(SCREEN_SHAKE_OFFSET), D0);        charge(12);  // MOVE.W ($EECE).w,D0
    add_w_m(D0, PLANE_A_Y);                         charge(16);  // ADD.W D0,($EE84).w
    charge(12); JMP(0x04ED90);                                   // JMP ($04ED90).l
}
