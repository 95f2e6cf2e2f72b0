// Water entry and exit of character 1 (A0, speed block A4, effect object A6), checked once a
// frame after the partner history: on the frame it crosses the surface, the underwater
// status bit, the water routine count, the air refill (music only for slot 0), the speed
// constants (the larger set in the powered-up form) and, going in, the breath countdown in
// slot 95 that follows it under water. Going in slows it (x speed halved, y speed
// quartered); coming out doubles y speed unless it rises faster than 4 pixels a frame,
// downward speed included, and caps it at 16 pixels a frame upward when it splashes. An
// object holding the character keeps its speeds and its splash away, except while the
// partner flies in (partner state 4); a hurt character is not boosted on the way out.
#include "game/common_objects/ram.h"
#include "game/level/ram.h"
#include "game/partner/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

static uint32_t char1_water(uint32_t entry) {
    switch (entry) {
    case 0x014638: goto loc_014638;
    case 0x01463A: goto loc_01463A;
    case 0x01468E: goto loc_01468E;
    case 0x01469C: goto loc_01469C;
    case 0x0146BA: goto loc_0146BA;
    case 0x0146F4: goto loc_0146F4;
    case 0x01470A: goto loc_01470A;
    case 0x014718: goto loc_014718;
    case 0x01473E: goto loc_01473E;
    }
loc_014632:
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(10); if (!Z()) goto loc_01463A;                       // BNE.S loc_01463A
loc_014638:
    RTS();                                                       // RTS
loc_01463A:
    // Below the surface when water_level < y; level with it counts as out.
    move_w(read16(WATER_LEVEL), D0);                charge(12);  // MOVE.W ($F646).w,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(10); if (cc_ge()) goto loc_0146BA;                    // BGE.S loc_0146BA
    bset_m(6, A0 + OBJ_STATUS);                     charge(20);  // BSET #6,$2A(A0)
    charge(10); if (!Z()) goto loc_014638;                       // BNE.S loc_014638
    add_b_m(1, WATER_ROUTINE);                      charge(16);  // ADDQ.B #1,($F64D).w
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
    BSR(0x014656, func_018682, 18);                              // BSR.W $018682
    move_l_m(AIR_BUBBLE_CODE, AIR_P2_CONTROLLER + OBJ_CODE);  charge(24);  // MOVE.L #$18164,($CB76).w
    move_b_m(0x81, AIR_P2_CONTROLLER + OBJ_SUBTYPE);  charge(16);  // MOVE.B #$81,($CBA2).w
    move_l_m(A0, AIR_P2_CONTROLLER + AIR_PLAYER);   charge(16);  // MOVE.L A0,($CBB6).w
    move_w_m(0x0300, A4);                           charge(12);  // MOVE.W #$300,(A4)
    move_w_m(0x0006, A4 + 2);                       charge(16);  // MOVE.W #6,2(A4)
    move_w_m(0x0040, A4 + 4);                       charge(16);  // MOVE.W #$40,4(A4)
    tst_b(read8(PLAYER_STATE_FLAGS));               charge(12);  // TST.B ($F667).w
    charge(8); if (Z()) goto loc_01468E;                         // BEQ.S loc_01468E
    move_w_m(0x0400, A4);                           charge(12);  // MOVE.W #$400,(A4)
    move_w_m(0x000C, A4 + 2);                       charge(16);  // MOVE.W #$C,2(A4)
    move_w_m(0x0060, A4 + 4);                       charge(16);  // MOVE.W #$60,4(A4)
loc_01468E:
    cmp_w(0x0004, read16(PARTNER_AI_ROUTINE));      charge(16);  // CMPI.W #4,($F708).w
    charge(8); if (Z()) goto loc_01469C;                         // BEQ.S loc_01469C
    tst_b(read8(A0 + OBJ_OBJECT_CONTROL));          charge(12);  // TST.B $2E(A0)
    charge(10); if (!Z()) goto loc_014638;                       // BNE.S loc_014638
loc_01469C:
    asr_m(A0 + OBJ_XVEL);                           charge(16);  // ASR.W $18(A0)
    asr_m(A0 + OBJ_YVEL);                           charge(16);  // ASR.W $1A(A0)
    asr_m(A0 + OBJ_YVEL);                           charge(16);  // ASR.W $1A(A0)
    charge(8); if (Z()) goto loc_014638;                         // BEQ.S loc_014638
    move_w_m(0x0100, A6 + OBJ_ANIM);                charge(16);  // MOVE.W #$100,$20(A6)
    move_w(0x39, D0);                               charge(8);   // MOVE.W #$39,D0
    charge(12); JMP(0x001380);                                   // JMP ($001380).l
loc_0146BA:
    bclr_m(6, A0 + OBJ_STATUS);                     charge(20);  // BCLR #6,$2A(A0)
    charge(12); if (Z()) goto loc_014638;                        // BEQ.W loc_014638
    add_b_m(1, WATER_ROUTINE);                      charge(16);  // ADDQ.B #1,($F64D).w
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
    BSR(0x0146CE, func_018682, 18);                              // BSR.W $018682
    move_w_m(0x0600, A4);                           charge(12);  // MOVE.W #$600,(A4)
    move_w_m(0x000C, A4 + 2);                       charge(16);  // MOVE.W #$C,2(A4)
    move_w_m(0x0080, A4 + 4);                       charge(16);  // MOVE.W #$80,4(A4)
    tst_b(read8(PLAYER_STATE_FLAGS));               charge(12);  // TST.B ($F667).w
    charge(8); if (Z()) goto loc_0146F4;                         // BEQ.S loc_0146F4
    move_w_m(0x0800, A4);                           charge(12);  // MOVE.W #$800,(A4)
    move_w_m(0x0018, A4 + 2);                       charge(16);  // MOVE.W #$18,2(A4)
    move_w_m(0x00C0, A4 + 4);                       charge(16);  // MOVE.W #$C0,4(A4)
loc_0146F4:
    cmp_b(4, read8(A0 + OBJ_ROUTINE));              charge(16);  // CMPI.B #4,5(A0)
    charge(8); if (Z()) goto loc_014718;                         // BEQ.S loc_014718
    cmp_w(0x0004, read16(PARTNER_AI_ROUTINE));      charge(16);  // CMPI.W #4,($F708).w
    charge(8); if (Z()) goto loc_01470A;                         // BEQ.S loc_01470A
    tst_b(read8(A0 + OBJ_OBJECT_CONTROL));          charge(12);  // TST.B $2E(A0)
    charge(10); if (!Z()) goto loc_014718;                       // BNE.S loc_014718
loc_01470A:
    // The boost doubles any y speed from -0x400 up, a falling one as well.
    move_w(read16(A0 + OBJ_YVEL), D0);              charge(12);  // MOVE.W $1A(A0),D0
    cmp_w(0xFC00, D0);                              charge(8);   // CMPI.W #-$400,D0
    charge(8); if (cc_lt()) goto loc_014718;                     // BLT.S loc_014718
    asl_m(A0 + OBJ_YVEL);                           charge(16);  // ASL.W $1A(A0)
loc_014718:
    cmp_b(0x1C, read8(A0 + OBJ_ANIM));              charge(16);  // CMPI.B #$1C,$20(A0)
    charge(12); if (Z()) goto loc_014638;                        // BEQ.W loc_014638
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(12); if (Z()) goto loc_014638;                        // BEQ.W loc_014638
    move_w_m(0x0100, A6 + OBJ_ANIM);                charge(16);  // MOVE.W #$100,$20(A6)
    cmp_w(0xF000, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #-$1000,$1A(A0)
    charge(10); if (cc_gt()) goto loc_01473E;                    // BGT.S loc_01473E
    move_w_m(0xF000, A0 + OBJ_YVEL);                charge(16);  // MOVE.W #-$1000,$1A(A0)
loc_01473E:
    move_w(0x39, D0);                               charge(8);   // MOVE.W #$39,D0
    charge(12); JMP(0x001380);                                   // JMP ($001380).l
}
uint32_t func_014632(uint32_t) { return char1_water(0x014632); }
uint32_t func_014638(uint32_t) { return char1_water(0x014638); }
uint32_t func_01463A(uint32_t) { return char1_water(0x01463A); }
uint32_t func_01468E(uint32_t) { return char1_water(0x01468E); }
uint32_t func_01469C(uint32_t) { return char1_water(0x01469C); }
uint32_t func_0146BA(uint32_t) { return char1_water(0x0146BA); }
uint32_t func_0146F4(uint32_t) { return char1_water(0x0146F4); }
uint32_t func_01470A(uint32_t) { return char1_water(0x01470A); }
uint32_t func_014718(uint32_t) { return char1_water(0x014718); }
uint32_t func_01473E(uint32_t) { return char1_water(0x01473E); }
