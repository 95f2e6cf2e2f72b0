// Harmful contacts: the hurt reaction lets shields, invincibility and the flash time after
// a hit protect the player and lets a shield (or the partner's air action) send marked
// projectiles away; otherwise the player is hurt: a shield is lost, or the rings are thrown
// out, or with no rings the player dies. Every hurt throws the player back and starts 120
// frames of flash time. Hazards outside the touch list call the hurt directly.
#include "game/collision/ram.h"
#include "game/level/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// The hurt reaction (A0 the player, A1 the object): protection tests, deflection, then the
// hurt itself. D0 = -1 on every path.
static uint32_t hurt_reaction(uint32_t entry) {
    switch (entry) {
    case 0x010236: goto loc_010236;
    case 0x01023E: goto loc_01023E;
    case 0x010242: goto loc_010242;
    case 0x01024A: goto loc_01024A;
    case 0x010254: goto loc_010254;
    case 0x01028A: goto loc_01028A;
    }
loc_01021E:
    move_b(read8(A0 + OBJ_STATUS_SECONDARY), D0);   charge(12);  // MOVE.B $2B(A0),D0
    and_b(0x73, D0);                                charge(8);   // ANDI.B #$73,D0
    charge(8); if (Z()) goto loc_010242;                         // BEQ.S loc_010242
    and_b(read8(A1 + OBJ_STATUS_SECONDARY), D0);    charge(12);  // AND.B $2B(A1),D0
    charge(10); if (!Z()) goto loc_01023E;                       // BNE.S loc_01023E
    btst_m(STATUS2_SHIELD, A0 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #0,$2B(A0)
    charge(10); if (!Z()) goto loc_01024A;                       // BNE.S loc_01024A
loc_010236:
    btst_m(STATUS2_INVINCIBLE, A0 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #1,$2B(A0)
    charge(8); if (Z()) goto loc_01028A;                         // BEQ.S loc_01028A
loc_01023E:
    moveq(-1, D0);                                  charge(4);   // MOVEQ #-1,D0
    RTS();                                                       // RTS
loc_010242:
    cmp_b(1, read8(A0 + OBJ_AIR_ACTION));           charge(16);  // CMPI.B #1,$2F(A0)
    charge(10); if (!Z()) goto loc_010236;                       // BNE.S loc_010236
loc_01024A:
    move_b(read8(A1 + OBJ_STATUS_SECONDARY), D0);   charge(12);  // MOVE.B $2B(A1),D0
    and_b(0x08, D0);                                charge(8);   // ANDI.B #8,D0
    charge(8); if (Z()) goto loc_010236;                         // BEQ.S loc_010236
loc_010254:
    move_w(read16(A0 + OBJ_X), D1);                 charge(12);  // MOVE.W $10(A0),D1
    move_w(read16(A0 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A0),D2
    sub_w(read16(A1 + OBJ_X), D1);                  charge(12);  // SUB.W $10(A1),D1
    sub_w(read16(A1 + OBJ_Y), D2);                  charge(12);  // SUB.W $14(A1),D2
    JSR(0x01026A, func_001FE4, 20);                              // JSR ($001FE4).l
    JSR(0x010270, func_001D4C, 20);                              // JSR ($001D4C).l
    muls(0xF800, D1);                               charge(44);  // MULS.W #-$800,D1
    asr_l(8, D1);                                   charge(24);  // ASR.L #8,D1
    move_w_m(D1, A1 + OBJ_XVEL);                    charge(12);  // MOVE.W D1,$18(A1)
    muls(0xF800, D0);                               charge(44);  // MULS.W #-$800,D0
    asr_l(8, D0);                                   charge(24);  // ASR.L #8,D0
    move_w_m(D0, A1 + OBJ_YVEL);                    charge(12);  // MOVE.W D0,$1A(A1)
    clr_b_m(A1 + OBJ_COLLISION_FLAGS);              charge(16);  // CLR.B $28(A1)
    charge(10); goto loc_01023E;                                 // BRA.S loc_01023E
loc_01028A:
    tst_b(read8(A0 + OBJ_FLASH_TIMER));             charge(12);  // TST.B $34(A0)
    charge(10); if (!Z()) goto loc_01023E;                       // BNE.W loc_01023E
    movea_l(A1, A2);                                charge(4);   // MOVEA.L A1,A2
    FALL_THROUGH(0x010294);
}
uint32_t func_01021E(uint32_t) { return hurt_reaction(0x01021E); }
uint32_t func_010236(uint32_t) { return hurt_reaction(0x010236); }
uint32_t func_01023E(uint32_t) { return hurt_reaction(0x01023E); }
uint32_t func_010242(uint32_t) { return hurt_reaction(0x010242); }
uint32_t func_01024A(uint32_t) { return hurt_reaction(0x01024A); }
uint32_t func_010254(uint32_t) { return hurt_reaction(0x010254); }
uint32_t func_01028A(uint32_t) { return hurt_reaction(0x01028A); }

// Hurt the player A0 by the object A2. Player 1 (and in split screen the other player, with
// its own ring count) loses its shield, or with rings and no hold its rings through a
// scatter object (none when no slot is free: the rings stay), or with no rings its life;
// the partner of single-player play is only thrown back. The throw: up and away from the
// object, half as fast under water; then 120 frames of flash time and the hurt sound (the
// spikes' own). D0 = -1.
static uint32_t hurt(uint32_t entry) {
    switch (entry) {
    case 0x0102A8: goto loc_0102A8;
    case 0x0102DA: goto loc_0102DA;
    case 0x0102E0: goto loc_0102E0;
    case 0x010312: goto loc_010312;
    case 0x010320: goto loc_010320;
    case 0x010346: goto loc_010346;
    case 0x010350: goto loc_010350;
    case 0x010364: goto loc_010364;
    }
loc_010294:
    move_w(read16(RINGS), D0);                      charge(12);  // MOVE.W ($FE20).w,D0
    cmpa_w(0xB000, A0);                             charge(10);   // CMPA.W #$B000,A0
    charge(8); if (Z()) goto loc_0102A8;                         // BEQ.S loc_0102A8
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(8); if (Z()) goto loc_0102E0;                         // BEQ.S loc_0102E0
    move_w(read16(P2_RINGS), D0);                   charge(12);  // MOVE.W ($FED0).w,D0
loc_0102A8:
    btst_m(STATUS2_SHIELD, A0 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #0,$2B(A0)
    charge(10); if (!Z()) goto loc_0102DA;                       // BNE.S loc_0102DA
    tst_b(read8(A0 + OBJ_SOLID_REPORT));            charge(12);  // TST.B $37(A0)
    charge(8); if (N()) goto loc_0102E0;                         // BMI.S loc_0102E0
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(12); if (Z()) goto loc_010350;                        // BEQ.W loc_010350
    JSR(0x0102C2, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_0102DA;                       // BNE.S loc_0102DA
    move_l_m(RING_SCATTER_CODE, A1 + OBJ_CODE);     charge(20);  // MOVE.L #$01A64A,(A1)
    move_w_m(read16(A0 + OBJ_X), A1 + OBJ_X);       charge(20);  // MOVE.W $10(A0),$10(A1)
    move_w_m(read16(A0 + OBJ_Y), A1 + OBJ_Y);       charge(20);  // MOVE.W $14(A0),$14(A1)
    move_w_m(A0, A1 + OBJ_SCATTER_OWNER);           charge(12);  // MOVE.W A0,$3E(A1)
loc_0102DA:
    and_b_m(0x8E, A0 + OBJ_STATUS_SECONDARY);       charge(20);  // ANDI.B #$8E,$2B(A0)
loc_0102E0:
    move_b_m(PLAYER_ROUTINE_HURT, A0 + OBJ_ROUTINE);  charge(16);  // MOVE.B #4,5(A0)
    JSR(0x0102EC, func_01217E, 20);                              // JSR ($01217E).l
    bset_m(STATUS_IN_AIR, A0 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A0)
    move_w_m(0xFC00, A0 + OBJ_YVEL);                charge(16);  // MOVE.W #-$400,$1A(A0)
    move_w_m(0xFE00, A0 + OBJ_XVEL);                charge(16);  // MOVE.W #-$200,$18(A0)
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_010312;                         // BEQ.S loc_010312
    move_w_m(0xFE00, A0 + OBJ_YVEL);                charge(16);  // MOVE.W #-$200,$1A(A0)
    move_w_m(0xFF00, A0 + OBJ_XVEL);                charge(16);  // MOVE.W #-$100,$18(A0)
loc_010312:
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    cmp_w(read16(A2 + OBJ_X), D0);                  charge(12);  // CMP.W $10(A2),D0
    charge(8); if (C()) goto loc_010320;                         // BCS.S loc_010320
    neg_w_m(A0 + OBJ_XVEL);                         charge(16);  // NEG.W $18(A0)
loc_010320:
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    move_b_m(0x1A, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$1A,$20(A0)
    move_b_m(0x78, A0 + OBJ_FLASH_TIMER);           charge(16);  // MOVE.B #$78,$34(A0)
    moveq(SOUND_HURT, D0);                          charge(4);   // MOVEQ #$35,D0
    cmp_l(SPIKE_CODE_START, read32(A2));            charge(20);  // CMPI.L #$023F84,(A2)
    charge(8); if (C()) goto loc_010346;                         // BCS.S loc_010346
    cmp_l(SPIKE_CODE_END, read32(A2));              charge(20);  // CMPI.L #$024280,(A2)
    charge(10); if (!C()) goto loc_010346;                       // BCC.S loc_010346
    moveq(SOUND_HURT_SPIKES, D0);                   charge(4);   // MOVEQ #$37,D0
loc_010346:
    JSR(0x01034C, func_001380, 20);                              // JSR ($001380).l
    moveq(-1, D0);                                  charge(4);   // MOVEQ #-1,D0
    RTS();                                                       // RTS
loc_010350:
    moveq(SOUND_HURT, D0);                          charge(4);   // MOVEQ #$35,D0
    cmp_l(SPIKE_CODE_START, read32(A2));            charge(20);  // CMPI.L #$023F84,(A2)
    charge(8); if (C()) goto loc_010364;                         // BCS.S loc_010364
    cmp_l(SPIKE_CODE_END, read32(A2));              charge(20);  // CMPI.L #$024280,(A2)
    charge(10); if (!C()) goto loc_010364;                       // BCC.S loc_010364
    moveq(SOUND_HURT_SPIKES, D0);                   charge(4);   // MOVEQ #$37,D0
loc_010364:
    charge(10); JMP(0x01036E);                                   // BRA.S $01036E
}
uint32_t func_010294(uint32_t) { return hurt(0x010294); }
uint32_t func_0102A8(uint32_t) { return hurt(0x0102A8); }
uint32_t func_0102DA(uint32_t) { return hurt(0x0102DA); }
uint32_t func_0102E0(uint32_t) { return hurt(0x0102E0); }
uint32_t func_010312(uint32_t) { return hurt(0x010312); }
uint32_t func_010320(uint32_t) { return hurt(0x010320); }
uint32_t func_010346(uint32_t) { return hurt(0x010346); }
uint32_t func_010350(uint32_t) { return hurt(0x010350); }
uint32_t func_010364(uint32_t) { return hurt(0x010364); }

// The death body (A0 the player, D0.b the sound): no shield or hold, state 6, the standing
// reset, then thrown up at -0x700 in the dying pose, drawn in front of the high-priority
// tiles (the old art_tile kept), and the sound. D0 = -1.
static uint32_t death_body(uint32_t entry) {
    switch (entry) {
    case 0x0103B6: goto loc_0103B6;
    }
loc_01036E:
    clr_b_m(A0 + OBJ_STATUS_SECONDARY);             charge(16);  // CLR.B $2B(A0)
    clr_b_m(A0 + OBJ_SOLID_REPORT);                 charge(16);  // CLR.B $37(A0)
    move_b_m(PLAYER_ROUTINE_DEATH, A0 + OBJ_ROUTINE);  charge(16);  // MOVE.B #6,5(A0)
    move_w_m(D0, pd_w(A7));                         charge(8);   // MOVE.W D0,-(A7)
    JSR(0x010384, func_01217E, 20);                              // JSR ($01217E).l
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    bset_m(STATUS_IN_AIR, A0 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A0)
    move_w_m(0xF900, A0 + OBJ_YVEL);                charge(16);  // MOVE.W #-$700,$1A(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    move_b_m(0x18, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$18,$20(A0)
    move_w_m(read16(A0 + OBJ_ART_TILE), EDIT_SAVED_ART_TILE);  charge(20);  // MOVE.W $A(A0),($FFCE).w
    bset_m(7, A0 + OBJ_ART_TILE);                   charge(20);  // BSET #7,$A(A0)
    JSR(0x0103B6, func_001380, 20);                              // JSR ($001380).l
loc_0103B6:
    moveq(-1, D0);                                  charge(4);   // MOVEQ #-1,D0
    RTS();                                                       // RTS
}
uint32_t func_01036E(uint32_t) { return death_body(0x01036E); }
uint32_t func_0103B6(uint32_t) { return death_body(0x0103B6); }
