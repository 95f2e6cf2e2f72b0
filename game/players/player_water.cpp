// Water entry and exit of the lead character (A0, speed block A4, effect object A6): on
// the frame it crosses the surface, the underwater status bit, the speed constants, the
// music check and, going in, the breath countdown in slot 94 that follows it under water.
// Going in slows the character (x speed halved, y speed quartered); coming out doubles y
// speed unless it is rising faster than 4 pixels a frame, downward speed included, and
// caps it at 16 pixels a frame upward. Both splash (effect animation 1 and sound 0x39)
// unless the y speed ends at 0. A character held by an object keeps its speeds and makes
// no entry splash; one that is hurt is not boosted on the way out.
#include "game/level/ram.h"
#include "game/players/ram.h"
#include "runtime/translated.h"

constexpr uint32_t BREATH_COUNTDOWN = 0x018164;        // code of the air-bubble object
constexpr uint32_t BREATH_SLOT = RESERVED_SLOTS;       // slot 94, written over on every entry
constexpr uint32_t BREATH_PLAYER = 0x40;               // long: the player it counts for

static uint32_t player_water(uint32_t entry) {
    switch (entry) {
    case 0x010E2C: goto loc_010E2C;
    case 0x010E2E: goto loc_010E2E;
    case 0x010E82: goto loc_010E82;
    case 0x010EA6: goto loc_010EA6;
    case 0x010EB6: goto loc_010EB6;
    case 0x010EE0: goto loc_010EE0;
    case 0x010EFC: goto loc_010EFC;
    case 0x010F22: goto loc_010F22;
    }
loc_010E26:
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(10); if (!Z()) goto loc_010E2E;                       // BNE.S loc_010E2E
loc_010E2C:
    RTS();                                                       // RTS
loc_010E2E:
    // Below the surface when water_level < y; level with it counts as out.
    move_w(read16(WATER_LEVEL), D0);                charge(12);  // MOVE.W ($F646).w,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(10); if (cc_ge()) goto loc_010EA6;                    // BGE.S loc_010EA6
    bset_m(6, A0 + OBJ_STATUS);                     charge(20);  // BSET #6,$2A(A0)
    charge(10); if (!Z()) goto loc_010E2C;                       // BNE.S loc_010E2C
    add_b_m(1, WATER_ROUTINE);                      charge(16);  // ADDQ.B #1,($F64D).w
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
    JSR(0x010E4A, func_018682, 18);                              // BSR.W $018682
    move_l_m(BREATH_COUNTDOWN, BREATH_SLOT + OBJ_CODE);  charge(24);  // MOVE.L #$18164,($CB2C).w
    move_b_m(0x81, BREATH_SLOT + OBJ_SUBTYPE);      charge(16);  // MOVE.B #$81,($CB58).w
    move_l_m(A0, BREATH_SLOT + BREATH_PLAYER);      charge(16);  // MOVE.L A0,($CB6C).w
    move_w_m(0x0300, A4);                           charge(12);  // MOVE.W #$300,(A4)
    move_w_m(0x0006, A4 + 2);                       charge(16);  // MOVE.W #6,2(A4)
    move_w_m(0x0040, A4 + 4);                       charge(16);  // MOVE.W #$40,4(A4)
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto loc_010E82;                         // BEQ.S loc_010E82
    move_w_m(0x0500, A4);                           charge(12);  // MOVE.W #$500,(A4)
    move_w_m(0x0018, A4 + 2);                       charge(16);  // MOVE.W #$18,2(A4)
    move_w_m(0x0080, A4 + 4);                       charge(16);  // MOVE.W #$80,4(A4)
loc_010E82:
    tst_b(read8(A0 + OBJ_OBJECT_CONTROL));          charge(12);  // TST.B $2E(A0)
    charge(10); if (!Z()) goto loc_010E2C;                       // BNE.S loc_010E2C
    asr_m(A0 + OBJ_XVEL);                           charge(16);  // ASR.W $18(A0)
    asr_m(A0 + OBJ_YVEL);                           charge(16);  // ASR.W $1A(A0)
    asr_m(A0 + OBJ_YVEL);                           charge(16);  // ASR.W $1A(A0)
    charge(8); if (Z()) goto loc_010E2C;                         // BEQ.S loc_010E2C
    move_w_m(0x0100, A6 + OBJ_ANIM);                charge(16);  // MOVE.W #$100,$20(A6)
    move_w(0x39, D0);                               charge(8);   // MOVE.W #$39,D0
    charge(12); JMP(0x001380);                                   // JMP ($001380).l
loc_010EA6:
    bclr_m(6, A0 + OBJ_STATUS);                     charge(20);  // BCLR #6,$2A(A0)
    charge(12); if (Z()) goto loc_010E2C;                        // BEQ.W loc_010E2C
    add_b_m(1, WATER_ROUTINE);                      charge(16);  // ADDQ.B #1,($F64D).w
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
loc_010EB6:
    JSR(0x010EBA, func_018682, 18);                              // BSR.W $018682
    move_w_m(0x0600, A4);                           charge(12);  // MOVE.W #$600,(A4)
    move_w_m(0x000C, A4 + 2);                       charge(16);  // MOVE.W #$C,2(A4)
    move_w_m(0x0080, A4 + 4);                       charge(16);  // MOVE.W #$80,4(A4)
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) goto loc_010EE0;                         // BEQ.S loc_010EE0
    move_w_m(0x0A00, A4);                           charge(12);  // MOVE.W #$A00,(A4)
    move_w_m(0x0030, A4 + 2);                       charge(16);  // MOVE.W #$30,2(A4)
    move_w_m(0x0100, A4 + 4);                       charge(16);  // MOVE.W #$100,4(A4)
loc_010EE0:
    // The boost doubles any y speed from -0x400 up, a falling one as well.
    cmp_b(4, read8(A0 + OBJ_ROUTINE));              charge(16);  // CMPI.B #4,5(A0)
    charge(8); if (Z()) goto loc_010EFC;                         // BEQ.S loc_010EFC
    tst_b(read8(A0 + OBJ_OBJECT_CONTROL));          charge(12);  // TST.B $2E(A0)
    charge(10); if (!Z()) goto loc_010EFC;                       // BNE.S loc_010EFC
    move_w(read16(A0 + OBJ_YVEL), D0);              charge(12);  // MOVE.W $1A(A0),D0
    cmp_w(0xFC00, D0);                              charge(8);   // CMPI.W #-$400,D0
    charge(8); if (cc_lt()) goto loc_010EFC;                     // BLT.S loc_010EFC
    add_w_m(D0, A0 + OBJ_YVEL);                     charge(16);  // ADD.W D0,$1A(A0)
loc_010EFC:
    cmp_b(0x1C, read8(A0 + OBJ_ANIM));              charge(16);  // CMPI.B #$1C,$20(A0)
    charge(12); if (Z()) goto loc_010E2C;                        // BEQ.W loc_010E2C
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(12); if (Z()) goto loc_010E2C;                        // BEQ.W loc_010E2C
    move_w_m(0x0100, A6 + OBJ_ANIM);                charge(16);  // MOVE.W #$100,$20(A6)
    cmp_w(0xF000, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #-$1000,$1A(A0)
    charge(10); if (cc_gt()) goto loc_010F22;                    // BGT.S loc_010F22
    move_w_m(0xF000, A0 + OBJ_YVEL);                charge(16);  // MOVE.W #-$1000,$1A(A0)
loc_010F22:
    move_w(0x39, D0);                               charge(8);   // MOVE.W #$39,D0
    charge(12); JMP(0x001380);                                   // JMP ($001380).l
}
uint32_t func_010E26(uint32_t) { return player_water(0x010E26); }
uint32_t func_010E2C(uint32_t) { return player_water(0x010E2C); }
uint32_t func_010E2E(uint32_t) { return player_water(0x010E2E); }
uint32_t func_010E82(uint32_t) { return player_water(0x010E82); }
uint32_t func_010EA6(uint32_t) { return player_water(0x010EA6); }
uint32_t func_010EB6(uint32_t) { return player_water(0x010EB6); }
uint32_t func_010EE0(uint32_t) { return player_water(0x010EE0); }
uint32_t func_010EFC(uint32_t) { return player_water(0x010EFC); }
uint32_t func_010F22(uint32_t) { return player_water(0x010F22); }
