// What the touch scan's enemy, item-box and special classes do to the player A0 and the
// touched object A1: an attacking player destroys an enemy for chain points and bounces off
// it, or takes one hit off a multi-hit enemy; a player that does not attack is hurt. Item
// boxes break under an attacking player or are bumped from below. Special objects only learn
// which player touched them.
#include "game/collision/ram.h"
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// The item box: by the player's vertical direction (mirrored under reversed gravity and for
// an upside-down box) a bump from below (only when the box allows it and the player is
// under it: the player bounces back, the box jumps) or a break (player 1, or both players in
// split screen, curled up or in the third character's attack: the player bounces, the box
// is broken and remembers who broke it).
uint32_t func_01001A(uint32_t) {
    move_w(read16(A0 + OBJ_YVEL), D0);              charge(12);  // MOVE.W $1A(A0),D0
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto direction;                          // BEQ.S direction
    neg_w(D0);                                      charge(4);   // NEG.W D0
direction:
    btst_m(1, A1 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #1,4(A1)
    charge(8); if (Z()) goto upright;                            // BEQ.S upright
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(10); if (cc_gt()) goto bump;                          // BGT.S bump
    charge(10); goto smash;                                      // BRA.S smash
upright:
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(10); if (!N()) goto smash;                            // BPL.S smash
bump:
    btst_m(1, A1 + OBJ_STATUS);                     charge(16);  // BTST #1,$2A(A1)
    charge(8); if (Z()) goto smash;                              // BEQ.S smash
    btst_m(1, A1 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #1,4(A1)
    charge(10); if (!Z()) goto flipped;                          // BNE.S flipped
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    sub_w(0x0010, D0);                              charge(8);   // SUBI.W #$10,D0
    cmp_w(read16(A1 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A1),D0
    charge(8); if (C()) goto done;                               // BCS.S done
    charge(10); goto bounce;                                     // BRA.S bounce
flipped:
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    add_w(0x0010, D0);                              charge(8);   // ADDI.W #$10,D0
    cmp_w(read16(A1 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A1),D0
    charge(10); if (!C()) goto done;                             // BCC.S done
bounce:
    neg_w_m(A0 + OBJ_YVEL);                         charge(16);  // NEG.W $1A(A0)
    move_w_m(0xFE80, A1 + OBJ_YVEL);                charge(16);  // MOVE.W #-$180,$1A(A1)
    tst_b(read8(A1 + OBJ_BUMP_STATE));              charge(12);  // TST.B $3C(A1)
    charge(10); if (!Z()) goto done;                             // BNE.S done
    move_b_m(4, A1 + OBJ_BUMP_STATE);               charge(16);  // MOVE.B #4,$3C(A1)
done:
    RTS();                                                       // RTS
smash:
    cmpa_l(0xFFFFB000, A0);                         charge(14);  // CMPA.L #$FFFFB000,A0
    charge(8); if (Z()) goto attacks;                            // BEQ.S attacks
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(8); if (Z()) goto kept;                               // BEQ.S kept
attacks:
    cmp_b(2, read8(A0 + OBJ_ANIM));                 charge(16);  // CMPI.B #2,$20(A0)
    charge(8); if (Z()) goto broken;                             // BEQ.S broken
    cmp_b(2, read8(A0 + OBJ_CHAR_ID));              charge(16);  // CMPI.B #2,$38(A0)
    charge(10); if (!Z()) goto kept;                             // BNE.S kept
    cmp_b(1, read8(A0 + OBJ_AIR_ACTION));           charge(16);  // CMPI.B #1,$2F(A0)
    charge(8); if (Z()) goto broken;                             // BEQ.S broken
    cmp_b(3, read8(A0 + OBJ_AIR_ACTION));           charge(16);  // CMPI.B #3,$2F(A0)
    charge(10); if (!Z()) goto kept;                             // BNE.S kept
broken:
    neg_w_m(A0 + OBJ_YVEL);                         charge(16);  // NEG.W $1A(A0)
    move_b_m(4, A1 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #4,5(A1)
    move_w_m(A0, A1 + OBJ_BROKEN_BY);               charge(12);  // MOVE.W A0,$42(A1)
kept:
    RTS();                                                       // RTS
}

// An enemy touched: the player attacks when invincible, curled up (anim 2) or charging a
// spin (anim 9), as the third character in its attack (air action 1 or 3), or as the second
// character in its air action out of the water while below the enemy within 45 degrees of
// straight down; otherwise the enemy hurts it. An ordinary enemy is destroyed; a multi-hit
// enemy throws the player back, saves and clears its flags (its own code restores them),
// notes the hitter and counts the hit (status bit 7 at the last one); the third character's
// attack then ends in its rebound pose.
uint32_t func_0100BC(uint32_t) {
    btst_m(STATUS2_INVINCIBLE, A0 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #1,$2B(A0)
    charge(10); if (!Z()) goto attack;                           // BNE.S attack
    cmp_b(9, read8(A0 + OBJ_ANIM));                 charge(16);  // CMPI.B #9,$20(A0)
    charge(8); if (Z()) goto attack;                             // BEQ.S attack
    cmp_b(2, read8(A0 + OBJ_ANIM));                 charge(16);  // CMPI.B #2,$20(A0)
    charge(8); if (Z()) goto attack;                             // BEQ.S attack
    cmp_b(2, read8(A0 + OBJ_CHAR_ID));              charge(16);  // CMPI.B #2,$38(A0)
    charge(10); if (!Z()) goto second;                           // BNE.S second
    cmp_b(1, read8(A0 + OBJ_AIR_ACTION));           charge(16);  // CMPI.B #1,$2F(A0)
    charge(8); if (Z()) goto attack;                             // BEQ.S attack
    cmp_b(3, read8(A0 + OBJ_AIR_ACTION));           charge(16);  // CMPI.B #3,$2F(A0)
    charge(8); if (Z()) goto attack;                             // BEQ.S attack
    charge(10); JMP(0x01021E);                                   // BRA.W $01021E
second:
    cmp_b(1, read8(A0 + OBJ_CHAR_ID));              charge(16);  // CMPI.B #1,$38(A0)
    charge(10); if (!Z()) JMP(0x01021E);                         // BNE.W $01021E
    tst_b(read8(A0 + OBJ_AIR_ACTION));              charge(12);  // TST.B $2F(A0)
    charge(12); if (Z()) JMP(0x01021E);                          // BEQ.W $01021E
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(10); if (!Z()) JMP(0x01021E);                         // BNE.W $01021E
    move_w(read16(A0 + OBJ_X), D1);                 charge(12);  // MOVE.W $10(A0),D1
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    sub_w(read16(A1 + OBJ_X), D1);                  charge(12);  // SUB.W $10(A1),D1
    sub_w(read16(A1 + OBJ_Y), D2);                  charge(12);  // SUB.W $14(A1),D2
    JSR(0x010122, func_001FE4, 20);                              // JSR ($001FE4).l
    sub_b(0x20, D0);                                charge(8);   // SUBI.B #$20,D0
    cmp_b(0x40, D0);                                charge(8);   // CMPI.B #$40,D0
    charge(10); if (!C()) JMP(0x01021E);                         // BCC.W $01021E
attack:
    tst_b(read8(A1 + OBJ_COLLISION_PROPERTY));      charge(12);  // TST.B $29(A1)
    charge(12); if (Z()) JMP(0x01019A);                          // BEQ.W $01019A
    neg_w_m(A0 + OBJ_XVEL);                         charge(16);  // NEG.W $18(A0)
    neg_w_m(A0 + OBJ_YVEL);                         charge(16);  // NEG.W $1A(A0)
    neg_w_m(A0 + OBJ_GROUND_VEL);                   charge(16);  // NEG.W $1C(A0)
    move_b_m(read8(A1 + OBJ_COLLISION_FLAGS), A1 + OBJ_SAVED_COLLISION_FLAGS);  charge(20);  // MOVE.B $28(A1),$25(A1)
    move_w(A0, D0);                                 charge(4);   // MOVE.W A0,D0
    move_b_m(D0, A1 + OBJ_HIT_BY);                  charge(12);  // MOVE.B D0,$1C(A1)
    clr_b_m(A1 + OBJ_COLLISION_FLAGS);              charge(16);  // CLR.B $28(A1)
    sub_b_m(1, A1 + OBJ_COLLISION_PROPERTY);        charge(16);  // SUBQ.B #1,$29(A1)
    charge(10); if (!Z()) goto rebound;                          // BNE.S rebound
    bset_m(7, A1 + OBJ_STATUS);                     charge(20);  // BSET #7,$2A(A1)
rebound:
    cmp_b(2, read8(A0 + OBJ_CHAR_ID));              charge(16);  // CMPI.B #2,$38(A0)
    charge(10); if (!Z()) goto done;                             // BNE.S done
    cmp_b(1, read8(A0 + OBJ_AIR_ACTION));           charge(16);  // CMPI.B #1,$2F(A0)
    charge(10); if (!Z()) goto done;                             // BNE.S done
    move_b_m(2, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #2,$2F(A0)
    move_b_m(0x21, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$21,$20(A0)
    bclr_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BCLR #0,$2A(A0)
    tst_w(read16(A0 + OBJ_XVEL));                   charge(12);  // TST.W $18(A0)
    charge(8); if (N()) goto radii;                              // BMI.S radii
    bset_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BSET #0,$2A(A0)
radii:
    move_b_m(read8(A0 + OBJ_DEFAULT_Y_RADIUS), A0 + OBJ_Y_RADIUS);  charge(20);  // MOVE.B $44(A0),$1E(A0)
    move_b_m(read8(A0 + OBJ_DEFAULT_X_RADIUS), A0 + OBJ_X_RADIUS);  charge(20);  // MOVE.B $45(A0),$1F(A0)
done:
    RTS();                                                       // RTS
}

// Destroy an ordinary enemy touched by an attacking player: clear its bit in its parent's
// byte, mark it defeated, award the chain's points (the 16th enemy of a chain and later
// ones 1000), turn it into the explosion, and bounce the player: slowed when moving up,
// thrown back up when falling from above, slowed in its fall otherwise.
uint32_t func_01019A(uint32_t) {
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
    move_w(read16(TOUCH_POINTS + sext_w(D0)), D0);  charge(14);  // MOVE.W $010216(PC,D0.W),D0
    cmp_w(0x0020, read16(ENEMY_CHAIN));             charge(16);  // CMPI.W #$20,($F7D0).w
    charge(8); if (C()) goto award;                              // BCS.S award
    move_w(1000, D0);                               charge(8);   // MOVE.W #1000,D0
    move_w_m(10, A1 + OBJ_POINTS_FRAME);            charge(16);  // MOVE.W #10,$3E(A1)
award:
    JSR(0x0101E4, func_00DCCA, 20);                              // JSR ($00DCCA).l
    move_l_m(TOUCH_EXPLOSION_CODE, A1 + OBJ_CODE);  charge(20);  // MOVE.L #$01E5E0,(A1)
    move_b_m(0, A1 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #0,5(A1)
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(8); if (N()) goto rising;                             // BMI.S rising
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    cmp_w(read16(A1 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A1),D0
    charge(10); if (!C()) goto below;                            // BCC.S below
    neg_w_m(A0 + OBJ_YVEL);                         charge(16);  // NEG.W $1A(A0)
    RTS();                                                       // RTS
rising:
    add_w_m(0x0100, A0 + OBJ_YVEL);                 charge(20);  // ADDI.W #$100,$1A(A0)
    RTS();                                                       // RTS
below:
    sub_w_m(0x0100, A0 + OBJ_YVEL);                 charge(20);  // SUBI.W #$100,$1A(A0)
    RTS();                                                       // RTS
}

// A special object touched: only some sizes take note (7, 6, 10, 12, 21, 22, 23, 24, 33);
// they count player 1's touch as 1 and any other tester's as 2 in their property byte.
uint32_t func_0103BA(uint32_t) {
    move_b(read8(A1 + OBJ_COLLISION_FLAGS), D1);    charge(12);  // MOVE.B $28(A1),D1
    and_b(0x3F, D1);                                charge(8);   // ANDI.B #$3F,D1
    cmp_b(0x07, D1);                                charge(8);   // CMPI.B #7,D1
    charge(8); if (Z()) JMP(0x0103FA);                           // BEQ.S $0103FA
    cmp_b(0x06, D1);                                charge(8);   // CMPI.B #6,D1
    charge(8); if (Z()) JMP(0x0103FA);                           // BEQ.S $0103FA
    cmp_b(0x0A, D1);                                charge(8);   // CMPI.B #$A,D1
    charge(8); if (Z()) JMP(0x0103FA);                           // BEQ.S $0103FA
    cmp_b(0x0C, D1);                                charge(8);   // CMPI.B #$C,D1
    charge(8); if (Z()) JMP(0x0103FA);                           // BEQ.S $0103FA
    cmp_b(0x15, D1);                                charge(8);   // CMPI.B #$15,D1
    charge(8); if (Z()) JMP(0x0103FA);                           // BEQ.S $0103FA
    cmp_b(0x16, D1);                                charge(8);   // CMPI.B #$16,D1
    charge(8); if (Z()) JMP(0x0103FA);                           // BEQ.S $0103FA
    cmp_b(0x17, D1);                                charge(8);   // CMPI.B #$17,D1
    charge(8); if (Z()) JMP(0x0103FA);                           // BEQ.S $0103FA
    cmp_b(0x18, D1);                                charge(8);   // CMPI.B #$18,D1
    charge(8); if (Z()) JMP(0x0103FA);                           // BEQ.S $0103FA
    cmp_b(0x21, D1);                                charge(8);   // CMPI.B #$21,D1
    charge(8); if (Z()) JMP(0x0103FA);                           // BEQ.S $0103FA
    RTS();                                                       // RTS
}

// The special object's touch report: +1 from player 1, +2 from any other tester.
uint32_t func_0103FA(uint32_t) {
    cmpa_w(0xB000, A0);                             charge(10);   // CMPA.W #$B000,A0
    charge(10); if (!Z()) goto other;                            // BNE.S other
    add_b_m(1, A1 + OBJ_COLLISION_PROPERTY);        charge(16);  // ADDQ.B #1,$29(A1)
    RTS();                                                       // RTS
other:
    add_b_m(2, A1 + OBJ_COLLISION_PROPERTY);        charge(16);  // ADDQ.B #2,$29(A1)
    RTS();                                                       // RTS
}
