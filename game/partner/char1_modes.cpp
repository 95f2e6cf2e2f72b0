// Character 1's four movement modes, chosen each frame by status bits 1 (in the air) and 2
// (rolling): on the ground, in the air (with the flying step while it flies), rolling, and
// rolled in the air. Each is a fixed order of steps on A0 = the character; the charged roll
// and the jump may end a mode's frame early by dropping its return address. The ground,
// roll and jump modes first let go of a lead character that character 1 was carrying; only
// the air mode keeps carrying it. The ground and roll modes end with the background push-
// out while the second plane is solid: an origin inside that terrain kills the character,
// wall overlaps on the left and then on the right push it back out.
#include "game/level/ram.h"
#include "game/partner/ram.h"
#include "game/scroll/ram.h"
#include "runtime/translated.h"

// On the ground: charged roll, jump, slope factor, ground input, roll start, level bounds,
// move, floor follow, slide on steep slopes, push-out.
static uint32_t char1_ground_mode(uint32_t entry) {
    switch (entry) {
    case 0x014760: goto loc_014760;
    case 0x0147A6: goto loc_0147A6;
    case 0x0147B2: goto loc_0147B2;
    case 0x0147B6: goto loc_0147B6;
    }
loc_014748:
    tst_b(read8(PARTNER_CARRY_FLAG));               charge(12);  // TST.B ($F73E).w
    charge(8); if (Z()) goto loc_014760;                         // BEQ.S loc_014760
    move_b_m(0, PLAYER_1 + OBJ_OBJECT_CONTROL);     charge(16);  // MOVE.B #0,($B02E).w
    bset_m(1, PLAYER_1 + OBJ_STATUS);               charge(20);  // BSET #1,($B02A).w
    move_w_m(0, PARTNER_CARRY_FLAG);                charge(16);  // MOVE.W #0,($F73E).w
loc_014760:
    BSR(0x014764, func_0151FC, 18);                              // BSR.W $0151FC
    BSR(0x014768, func_015002, 18);                              // BSR.W $015002
    BSR(0x01476C, func_011DA6, 18);                              // BSR.W $011DA6
    BSR(0x014770, func_0149E4, 18);                              // BSR.W $0149E4
    BSR(0x014774, func_014F74, 18);                              // BSR.W $014F74
    BSR(0x014778, func_014F08, 18);                              // BSR.W $014F08
    JSR(0x01477E, func_01AB94, 20);                              // JSR ($01AB94).l
    BSR(0x014782, func_010F84, 18);                              // BSR.W $010F84
    BSR(0x014786, func_011E2A, 18);                              // BSR.W $011E2A
    tst_b(read8(BG_COLLISION));                     charge(12);  // TST.B ($F664).w
    charge(8); if (Z()) goto loc_0147B6;                         // BEQ.S loc_0147B6
    BSR(0x014790, func_00F846, 18);                              // BSR.W $00F846
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(12); if (N()) JMP(0x010366);                          // BMI.W $010366
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x01479E, func_00FD9A, 18);                              // BSR.W $00FD9A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_0147A6;                       // BPL.S loc_0147A6
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
loc_0147A6:
    BSR(0x0147AA, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_0147B2;                       // BPL.S loc_0147B2
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
loc_0147B2:
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
loc_0147B6:
    RTS();                                                       // RTS
}
uint32_t func_014748(uint32_t) { return char1_ground_mode(0x014748); }
uint32_t func_014760(uint32_t) { return char1_ground_mode(0x014760); }
uint32_t func_0147A6(uint32_t) { return char1_ground_mode(0x0147A6); }
uint32_t func_0147B2(uint32_t) { return char1_ground_mode(0x0147B2); }
uint32_t func_0147B6(uint32_t) { return char1_ground_mode(0x0147B6); }

// In the air: jump height and flight test, air control, level bounds, move with gravity
// (0x38; under water 0x28 of it is taken back, 0x10 net), air angle step, terrain. While
// the character flies the flying step runs instead: the flight control sets the vertical
// speed, the move has no gravity, and with both characters in play the carry step runs
// with controller 1's pad (the lead's release buttons).
static uint32_t char1_air_mode(uint32_t entry) {
    switch (entry) {
    case 0x0147DE: goto loc_0147DE;
    case 0x0147E8: goto loc_0147E8;
    case 0x014820: goto loc_014820;
    }
loc_0147B8:
    tst_b(read8(A0 + OBJ_AIR_ACTION));              charge(12);  // TST.B $2F(A0)
    charge(10); if (!Z()) goto loc_0147E8;                       // BNE.S loc_0147E8
    BSR(0x0147C2, func_0150DA, 18);                              // BSR.W $0150DA
    BSR(0x0147C6, func_014E78, 18);                              // BSR.W $014E78
    BSR(0x0147CA, func_014F08, 18);                              // BSR.W $014F08
    JSR(0x0147D0, func_01AB6C, 20);                              // JSR ($01AB6C).l
    btst_m(6, A0 + OBJ_STATUS);                     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_0147DE;                         // BEQ.S loc_0147DE
    sub_w_m(0x28, A0 + OBJ_YVEL);                   charge(20);  // SUBI.W #$28,$1A(A0)
loc_0147DE:
    BSR(0x0147E2, func_011E8C, 18);                              // BSR.W $011E8C
    BSR(0x0147E6, func_0153C2, 18);                              // BSR.W $0153C2
    RTS();                                                       // RTS
loc_0147E8:
    BSR(0x0147EC, func_014822, 18);                              // BSR.W $014822
    BSR(0x0147F0, func_014E78, 18);                              // BSR.W $014E78
    BSR(0x0147F4, func_014F08, 18);                              // BSR.W $014F08
    JSR(0x0147FA, func_01AB94, 20);                              // JSR ($01AB94).l
    BSR(0x0147FE, func_011E8C, 18);                              // BSR.W $011E8C
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x014806, func_0153C2, 18);                              // BSR.W $0153C2
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
    tst_w(read16(PLAYER_MODE));                     charge(12);  // TST.W ($FF08).w
    charge(10); if (!Z()) goto loc_014820;                       // BNE.S loc_014820
    movea_w(PARTNER_CARRY_FLAG, A2);                charge(8);   // LEA ($F73E).w,A2
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    move_w(read16(JOY_HELD), D0);                   charge(12);  // MOVE.W ($F604).w,D0
    BSR(0x014820, func_0143BA, 18);                              // BSR.W $0143BA
loc_014820:
    RTS();                                                       // RTS
}
uint32_t func_0147B8(uint32_t) { return char1_air_mode(0x0147B8); }
uint32_t func_0147DE(uint32_t) { return char1_air_mode(0x0147DE); }
uint32_t func_0147E8(uint32_t) { return char1_air_mode(0x0147E8); }
uint32_t func_014820(uint32_t) { return char1_air_mode(0x014820); }

// Rolling: jump (not while a charged roll is held), slope factor and rolling speed, level
// bounds, move, floor follow, slide on steep slopes, push-out.
static uint32_t char1_roll_mode(uint32_t entry) {
    switch (entry) {
    case 0x01494C: goto loc_01494C;
    case 0x014956: goto loc_014956;
    case 0x014990: goto loc_014990;
    case 0x01499C: goto loc_01499C;
    case 0x0149A0: goto loc_0149A0;
    }
loc_014934:
    tst_b(read8(PARTNER_CARRY_FLAG));               charge(12);  // TST.B ($F73E).w
    charge(8); if (Z()) goto loc_01494C;                         // BEQ.S loc_01494C
    move_b_m(0, PLAYER_1 + OBJ_OBJECT_CONTROL);     charge(16);  // MOVE.B #0,($B02E).w
    bset_m(1, PLAYER_1 + OBJ_STATUS);               charge(20);  // BSET #1,($B02A).w
    move_w_m(0, PARTNER_CARRY_FLAG);                charge(16);  // MOVE.W #0,($F73E).w
loc_01494C:
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(10); if (!Z()) goto loc_014956;                       // BNE.S loc_014956
    BSR(0x014956, func_015002, 18);                              // BSR.W $015002
loc_014956:
    BSR(0x01495A, func_011DEE, 18);                              // BSR.W $011DEE
    BSR(0x01495E, func_014D32, 18);                              // BSR.W $014D32
    BSR(0x014962, func_014F08, 18);                              // BSR.W $014F08
    JSR(0x014968, func_01AB94, 20);                              // JSR ($01AB94).l
    BSR(0x01496C, func_010F84, 18);                              // BSR.W $010F84
    BSR(0x014970, func_011E2A, 18);                              // BSR.W $011E2A
    tst_b(read8(BG_COLLISION));                     charge(12);  // TST.B ($F664).w
    charge(8); if (Z()) goto loc_0149A0;                         // BEQ.S loc_0149A0
    BSR(0x01497A, func_00F846, 18);                              // BSR.W $00F846
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(12); if (N()) JMP(0x010366);                          // BMI.W $010366
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x014988, func_00FD9A, 18);                              // BSR.W $00FD9A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_014990;                       // BPL.S loc_014990
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
loc_014990:
    BSR(0x014994, func_00FA7A, 18);                              // BSR.W $00FA7A
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_01499C;                       // BPL.S loc_01499C
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
loc_01499C:
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
loc_0149A0:
    RTS();                                                       // RTS
}
uint32_t func_014934(uint32_t) { return char1_roll_mode(0x014934); }
uint32_t func_01494C(uint32_t) { return char1_roll_mode(0x01494C); }
uint32_t func_014956(uint32_t) { return char1_roll_mode(0x014956); }
uint32_t func_014990(uint32_t) { return char1_roll_mode(0x014990); }
uint32_t func_01499C(uint32_t) { return char1_roll_mode(0x01499C); }
uint32_t func_0149A0(uint32_t) { return char1_roll_mode(0x0149A0); }

// Rolled in the air (the jump): the air mode's steps without the flight test, after
// letting go of a carried lead.
static uint32_t char1_jump_mode(uint32_t entry) {
    switch (entry) {
    case 0x0149BA: goto loc_0149BA;
    case 0x0149DA: goto loc_0149DA;
    }
loc_0149A2:
    tst_b(read8(PARTNER_CARRY_FLAG));               charge(12);  // TST.B ($F73E).w
    charge(8); if (Z()) goto loc_0149BA;                         // BEQ.S loc_0149BA
    move_b_m(0, PLAYER_1 + OBJ_OBJECT_CONTROL);     charge(16);  // MOVE.B #0,($B02E).w
    bset_m(1, PLAYER_1 + OBJ_STATUS);               charge(20);  // BSET #1,($B02A).w
    move_w_m(0, PARTNER_CARRY_FLAG);                charge(16);  // MOVE.W #0,($F73E).w
loc_0149BA:
    BSR(0x0149BE, func_0150DA, 18);                              // BSR.W $0150DA
    BSR(0x0149C2, func_014E78, 18);                              // BSR.W $014E78
    BSR(0x0149C6, func_014F08, 18);                              // BSR.W $014F08
    JSR(0x0149CC, func_01AB6C, 20);                              // JSR ($01AB6C).l
    btst_m(6, A0 + OBJ_STATUS);                     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_0149DA;                         // BEQ.S loc_0149DA
    sub_w_m(0x28, A0 + OBJ_YVEL);                   charge(20);  // SUBI.W #$28,$1A(A0)
loc_0149DA:
    BSR(0x0149DE, func_011E8C, 18);                              // BSR.W $011E8C
    BSR(0x0149E2, func_0153C2, 18);                              // BSR.W $0153C2
    RTS();                                                       // RTS
}
uint32_t func_0149A2(uint32_t) { return char1_jump_mode(0x0149A2); }
uint32_t func_0149BA(uint32_t) { return char1_jump_mode(0x0149BA); }
uint32_t func_0149DA(uint32_t) { return char1_jump_mode(0x0149DA); }
