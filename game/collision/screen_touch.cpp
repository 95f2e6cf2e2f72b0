// The screen-wide touch pass: some moves reach every object on screen at once. The pass
// walks the whole touch list without a box and treats each registered object drawn on
// screen by its class: ordinary enemies are destroyed for chain points, marked projectiles
// are sent away from the player, special objects learn that both players touched them,
// everything else is left alone.
#include "game/collision/ram.h"
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// The walk (A0 the player): A2-A4 saved and restored; D0 = 0 after a non-empty list.
static uint32_t screen_touch(uint32_t entry) {
    switch (entry) {
    case 0x0104F6: goto loc_0104F6;
    case 0x010500: goto loc_010500;
    case 0x010506: goto loc_010506;
    }
loc_0104EA:
    movem_l_store_predec(0x1C00, A7);               charge(32);  // MOVEM.L A2-A4,-(A7)
    movea_w(TOUCH_LIST, A4);                        charge(8);   // LEA ($E380).w,A4
    move_w(read16(pi_w(A4)), D6);                   charge(8);   // MOVE.W (A4)+,D6
    charge(8); if (Z()) goto loc_010506;                         // BEQ.S loc_010506
loc_0104F6:
    movea_w(read16(pi_w(A4)), A1);                  charge(8);   // MOVEA.W (A4)+,A1
    move_b(read8(A1 + OBJ_COLLISION_FLAGS), D0);    charge(12);  // MOVE.B $28(A1),D0
    charge(8); if (Z()) goto loc_010500;                         // BEQ.S loc_010500
    BSR(0x010500, func_01050C, 18);                              // BSR.S $01050C
loc_010500:
    sub_w(2, D6);                                   charge(4);   // SUBQ.W #2,D6
    charge(10); if (!Z()) goto loc_0104F6;                       // BNE.S loc_0104F6
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_010506:
    movem_l_load_postinc(0x1C00, A7);               charge(36);  // MOVEM.L (A7)+,A2-A4
    RTS();                                                       // RTS
}
uint32_t func_0104EA(uint32_t) { return screen_touch(0x0104EA); }
uint32_t func_0104F6(uint32_t) { return screen_touch(0x0104F6); }
uint32_t func_010500(uint32_t) { return screen_touch(0x010500); }
uint32_t func_010506(uint32_t) { return screen_touch(0x010506); }

// Treat one registered object A1 (D0.b its flags) when it is on screen: enemies without
// hits left to count are destroyed, specials reported, hurting objects deflected.
static uint32_t treat_entry(uint32_t entry) {
    switch (entry) {
    case 0x010526: goto loc_010526;
    }
loc_01050C:
    tst_b(read8(A1 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A1)
    charge(10); if (!N()) goto done;                             // BPL.S done
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    charge(8); if (Z()) goto loc_010526;                         // BEQ.S loc_010526
    cmp_b(0xC0, D0);                                charge(8);   // CMPI.B #$C0,D0
    charge(12); if (Z()) JMP(0x01059C);                          // BEQ.W $01059C
    tst_b(D0);                                      charge(4);   // TST.B D0
    charge(8); if (N()) JMP(0x01058E);                           // BMI.S $01058E
done:
    RTS();                                                       // RTS
loc_010526:
    tst_b(read8(A1 + OBJ_COLLISION_PROPERTY));      charge(12);  // TST.B $29(A1)
    charge(8); if (Z()) JMP(0x01052E);                           // BEQ.S $01052E
    RTS();                                                       // RTS
}
uint32_t func_01050C(uint32_t) { return treat_entry(0x01050C); }
uint32_t func_010526(uint32_t) { return treat_entry(0x010526); }

// Destroy the enemy A1 for the chain's points (this pass's own table; the 16th enemy of a
// chain and later ones 1000) and turn it into the explosion; the player does not bounce.
uint32_t func_01052E(uint32_t) {
    btst_m(2, A1 + OBJ_STATUS);                     charge(16);  // BTST #2,$2A(A1)
    charge(8); if (Z()) goto defeated;                           // BEQ.S defeated
    movea_w(read16(A1 + OBJ_PARENT_FLAGS_PTR), A2); charge(12);  // MOVEA.W $3C(A1),A2
    move_b(read8(A1 + OBJ_PARENT_BIT), D0);         charge(12);  // MOVE.B $3B(A1),D0
    bclr_m(D0, A2);                                 charge(12);  // BCLR D0,(A2)
defeated:
    bset_m(7, A1 + OBJ_STATUS);                     charge(20);  // BSET #7,$2A(A1)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(ENEMY_CHAIN), D0);                charge(12);  // MOVE.W ($F7D0).w,D0
    add_w_m(2, ENEMY_CHAIN);                        charge(16);  // ADDQ.W #2,($F7D0).w
    cmp_w(0x0006, D0);                              charge(8);   // CMPI.W #6,D0
    charge(8); if (C()) goto points;                             // BCS.S points
    moveq(6, D0);                                   charge(4);   // MOVEQ #6,D0
points:
    move_w_m(D0, A1 + OBJ_POINTS_FRAME);            charge(12);  // MOVE.W D0,$3E(A1)
    move_w(read16(SWEEP_POINTS + sext_w(D0)), D0);  charge(14);  // MOVE.W $010586(PC,D0.W),D0
    cmp_w(0x0020, read16(ENEMY_CHAIN));             charge(16);  // CMPI.W #$20,($F7D0).w
    charge(8); if (C()) goto award;                              // BCS.S award
    move_w(1000, D0);                               charge(8);   // MOVE.W #1000,D0
    move_w_m(10, A1 + OBJ_POINTS_FRAME);            charge(16);  // MOVE.W #10,$3E(A1)
award:
    JSR(0x010578, func_00DCCA, 20);                              // JSR ($00DCCA).l
    move_l_m(TOUCH_EXPLOSION_CODE, A1 + OBJ_CODE);  charge(20);  // MOVE.L #$01E5E0,(A1)
    move_b_m(0, A1 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #0,5(A1)
    RTS();                                                       // RTS
}

// A hurting object: sent away from the player when it is marked deflectable.
uint32_t func_01058E(uint32_t) {
    btst_m(3, A1 + OBJ_STATUS_SECONDARY);           charge(16);  // BTST #3,$2B(A1)
    charge(8); if (Z()) goto done;                               // BEQ.S done
    charge(10); JMP(0x010254);                                   // BRA.W $010254
done:
    RTS();                                                       // RTS
}

// A special object: both players' touch bits set; the second player is put on it (in player
// mode 3) curled up in the air.
uint32_t func_01059C(uint32_t) {
    or_b_m(0x03, A1 + OBJ_COLLISION_PROPERTY);      charge(20);  // ORI.B #3,$29(A1)
    cmp_w(0x0003, read16(PLAYER_MODE));             charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto curl;                             // BNE.S curl
    move_w_m(read16(A1 + OBJ_X), PLAYER_2 + OBJ_X); charge(20);  // MOVE.W $10(A1),($B05A).w
    move_w_m(read16(A1 + OBJ_Y), PLAYER_2 + OBJ_Y); charge(20);  // MOVE.W $14(A1),($B05E).w
curl:
    move_b_m(2, PLAYER_2 + OBJ_ANIM);               charge(16);  // MOVE.B #2,($B06A).w
    bset_m(STATUS_IN_AIR, PLAYER_2 + OBJ_STATUS);   charge(20);  // BSET #1,($B074).w
    RTS();                                                       // RTS
}
