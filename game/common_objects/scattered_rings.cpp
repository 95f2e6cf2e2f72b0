// Scattered rings: the rings a hurt player throws out. The spawner (routine 0, put into a
// free slot by the hurt routine with the player's position and, in +$3E, the hurt player's
// slot word) turns itself and up to 31 further free slots into rings thrown in mirrored
// pairs, 8 pairs fast and 8 pairs slower, clears the hurt player's rings and then flies as
// the first ring. A flying ring falls under a light gravity, bounces on the floor (probing
// one frame in eight, staggered by slot, and only while on screen), spins with the shared
// slowing frame and vanishes when the shared count-down runs out or it falls far below the
// camera. Touched, it gives player 1 one ring and plays its pick-up sparkle. Under
// reversed gravity the rings take the second code pointer: they fall upward and bounce on
// ceilings.
#include "game/common_objects/ram.h"
#include "game/objects/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

constexpr uint32_t SCATTERED_RING_ROUTINES = 0x01A658;          // five word offsets, normal gravity
constexpr uint32_t SCATTERED_RING_ROUTINES_REVERSED = 0x01A670; // the same under reversed gravity
constexpr uint32_t RING_PICKUP_SCRIPTS = 0x01A992;              // the sparkle after a pick-up
constexpr uint32_t RING_MAPPINGS = 0x01A99A;                    // shared by every ring object
constexpr uint32_t OBJ_HURT_PLAYER = 0x3E;                      // word, spawner: slot word of the hurt player

// The spawner of the second player's rings resets that player's own counters; player 1,
// who was not hurt, keeps its rings, HUD state and award flags. True when it was so.
static bool reset_second_player_rings(uint32_t spawner) {
    if (read8(spawner + OBJ_HURT_PLAYER + 1) == 0) return false;
    write16(P2_RINGS, 0);
    write8(P2_HUD_RINGS_UPDATE, 0x80);
    write8(P2_RING_AWARD_FLAGS, 0);
    return true;
}

static uint32_t scattered_rings(uint32_t entry) {
    switch (entry) {
    case 0x01A64A: goto loc_01A64A;
    case 0x01A662: goto loc_01A662;
    case 0x01A67A: goto loc_01A67A;
    case 0x01A68C: goto loc_01A68C;
    case 0x01A69E: goto loc_01A69E;
    case 0x01A6A6: goto loc_01A6A6;
    case 0x01A6AE: goto loc_01A6AE;
    case 0x01A6B6: goto loc_01A6B6;
    case 0x01A728: goto loc_01A728;
    case 0x01A738: goto loc_01A738;
    case 0x01A75C: goto loc_01A75C;
    case 0x01A762: goto loc_01A762;
    case 0x01A79C: goto loc_01A79C;
    case 0x01A7B0: goto loc_01A7B0;
    case 0x01A7C2: goto loc_01A7C2;
    case 0x01A7D6: goto loc_01A7D6;
    case 0x01A7E4: goto loc_01A7E4;
    case 0x01A7E8: goto loc_01A7E8;
    case 0x01A814: goto loc_01A814;
    case 0x01A828: goto loc_01A828;
    case 0x01A83C: goto loc_01A83C;
    }
loc_01A64A:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(SCATTERED_RING_ROUTINES + sext_w(D0)), D1);  charge(14);  // MOVE.W $01A658(PC,D0.W),D1
    charge(14); JMP(SCATTERED_RING_ROUTINES + sext_w(D1));       // JMP $01A658(PC,D1.W)
loc_01A662:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(SCATTERED_RING_ROUTINES_REVERSED + sext_w(D0)), D1);  charge(14);  // MOVE.W $01A670(PC,D0.W),D1
    charge(14); JMP(SCATTERED_RING_ROUTINES_REVERSED + sext_w(D1));  // JMP $01A670(PC,D1.W)
loc_01A67A:
    // Spawner: the code pointer every thrown ring takes.
    move_l(0x01A64A, D6);                           charge(12);  // MOVE.L #$01A64A,D6
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_01A68C;                         // BEQ.S loc_01A68C
    move_l(0x01A662, D6);                           charge(12);  // MOVE.L #$01A662,D6
loc_01A68C:
    // As many rings as the hurt player holds, at most 32; the spawner is the first.
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
    moveq(0, D5);                                   charge(4);   // MOVEQ #0,D5
    move_w(read16(RINGS), D5);                      charge(12);  // MOVE.W ($FE20).w,D5
    tst_b(read8(A0 + OBJ_HURT_PLAYER + 1));         charge(12);  // TST.B $3F(A0)
    charge(8); if (Z()) goto loc_01A69E;                         // BEQ.S loc_01A69E
    move_w(read16(P2_RINGS), D5);                   charge(12);  // MOVE.W ($FED0).w,D5
loc_01A69E:
    cmp_w(32, D5);                                  charge(8);   // CMPI.W #32,D5
    charge(8); if (C()) goto loc_01A6A6;                         // BCS.S loc_01A6A6
    moveq(32, D5);                                  charge(4);   // MOVEQ #32,D5
loc_01A6A6:
    // D4: speed shift in the high byte, angle in the low byte; negative on a pair's second.
    sub_w(1, D5);                                   charge(4);   // SUBQ.W #1,D5
    move_w(0x0288, D4);                             charge(8);   // MOVE.W #$288,D4
    charge(10); goto loc_01A6B6;                                 // BRA.S loc_01A6B6
loc_01A6AE:
    BSR(0x01A6B2, func_01BAFA, 18);                              // BSR.W $01BAFA
    charge(10); if (!Z()) goto loc_01A738;                       // BNE.W loc_01A738
loc_01A6B6:
    move_l_m(D6, A1);                               charge(12);  // MOVE.L D6,(A1)
    add_b_m(2, A1 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A1)
    move_b_m(8, A1 + OBJ_Y_RADIUS);                 charge(16);  // MOVE.B #8,$1E(A1)
    move_b_m(8, A1 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #8,$1F(A1)
    move_w_m(read16(A0 + OBJ_X), A1 + OBJ_X);       charge(20);  // MOVE.W $10(A0),$10(A1)
    move_w_m(read16(A0 + OBJ_Y), A1 + OBJ_Y);       charge(20);  // MOVE.W $14(A0),$14(A1)
    move_l_m(RING_MAPPINGS, A1 + OBJ_MAPPINGS);     charge(24);  // MOVE.L #$01A99A,$C(A1)
    move_w_m(0xA6BC, A1 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$A6BC,$A(A1)
    move_b_m(0x84, A1 + OBJ_RENDER_FLAGS);          charge(16);  // MOVE.B #$84,4(A1)
    move_w_m(0x0180, A1 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$180,8(A1)
    move_b_m(0x47, A1 + OBJ_COLLISION_FLAGS);       charge(16);  // MOVE.B #$47,$28(A1)
    move_b_m(8, A1 + OBJ_WIDTH_PIXELS);             charge(16);  // MOVE.B #8,7(A1)
    move_b_m(0xFF, PICKUP_FLAGS);                   charge(16);  // MOVE.B #-1,($FEB6).w
    tst_w(D4);                                      charge(4);   // TST.W D4
    charge(8); if (N()) goto loc_01A728;                         // BMI.S loc_01A728
    // A pair's first ring: sine and cosine of the angle times 2 to the speed shift.
    move_w(D4, D0);                                 charge(4);   // MOVE.W D4,D0
    JSR(0x01A70C, func_001D4C, 20);                              // JSR ($001D4C).l
    move_w(D4, D2);                                 charge(4);   // MOVE.W D4,D2
    lsr_w(8, D2);                                   charge(22);  // LSR.W #8,D2
    asl_w(D2, D0);                                  charge(48);  // ASL.W D2,D0
    asl_w(D2, D1);                                  charge(48);  // ASL.W D2,D1
    move_w(D0, D2);                                 charge(4);   // MOVE.W D0,D2
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    add_b(0x10, D4);                                charge(8);   // ADDI.B #$10,D4
    charge(10); if (!C()) goto loc_01A728;                       // BCC.S loc_01A728
    // Past a full turn: the angle restarts at 0x88 one speed step slower.
    sub_w(0x0080, D4);                              charge(8);   // SUBI.W #$80,D4
    charge(10); if (!C()) goto loc_01A728;                       // BCC.S loc_01A728
    move_w(0x0288, D4);                             charge(8);   // MOVE.W #$288,D4
loc_01A728:
    // The next ring of the pair takes the same speed with x mirrored.
    move_w_m(D2, A1 + OBJ_XVEL);                    charge(12);  // MOVE.W D2,$18(A1)
    move_w_m(D3, A1 + OBJ_YVEL);                    charge(12);  // MOVE.W D3,$1A(A1)
    neg_w(D2);                                      charge(4);   // NEG.W D2
    neg_w(D4);                                      charge(4);   // NEG.W D4
    charge(10); if (dbra(D5)) goto loc_01A6AE;                   // DBF D5,loc_01A6AE
loc_01A738:
    moveq(-0x47, D0);                               charge(4);   // MOVEQ #-$47,D0
    JSR(0x01A740, func_001380, 20);                              // JSR ($001380).l
    // Only the hurt player's counters are reset (see reset_second_player_rings).
    if (!reset_second_player_rings(A0)) {
    move_w_m(0, RINGS);                             charge(16);  // MOVE.W #0,($FE20).w
    move_b_m(0x80, HUD_RINGS_UPDATE);               charge(16);  // MOVE.B #$80,($FE1D).w
    clr_b_m(RING_AWARD_FLAGS);                      charge(16);  // CLR.B ($FE1B).w
    }
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_01A75C;                         // BEQ.S loc_01A75C
    charge(12); JMP(0x01A7E8);                                   // JMP ($01A7E8).l
loc_01A75C:
    // Flying.
    move_b_m(read8(PICKUP_ANIM_FRAME), A0 + OBJ_MAPPING_FRAME);  charge(20);  // MOVE.B ($FEB7).w,$22(A0)
loc_01A762:
    BSR(0x01A766, func_01AB52, 18);                              // BSR.W $01AB52
    add_w_m(0x18, A0 + OBJ_YVEL);                   charge(20);  // ADDI.W #$18,$1A(A0)
    charge(8); if (N()) goto loc_01A7B0;                         // BMI.S loc_01A7B0
    move_b(D7, D0);                                 charge(4);   // MOVE.B D7,D0
    add_b(read8(INTERNAL_FRAME + 3), D0);           charge(12);  // ADD.B ($FE0F).w,D0
    and_b(7, D0);                                   charge(8);   // ANDI.B #7,D0
    charge(10); if (!Z()) goto loc_01A7B0;                       // BNE.S loc_01A7B0
    tst_b(read8(A0 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A0)
    charge(10); if (!N()) goto loc_01A79C;                       // BPL.S loc_01A79C
    JSR(0x01A786, func_00F994, 20);                              // JSR ($00F994).l
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_01A79C;                       // BPL.S loc_01A79C
    // Into the floor: put back on it and bounce with three quarters of the speed.
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    move_w(read16(A0 + OBJ_YVEL), D0);              charge(12);  // MOVE.W $1A(A0),D0
    asr_w(2, D0);                                   charge(10);  // ASR.W #2,D0
    sub_w_m(D0, A0 + OBJ_YVEL);                     charge(16);  // SUB.W D0,$1A(A0)
    neg_w_m(A0 + OBJ_YVEL);                         charge(16);  // NEG.W $1A(A0)
loc_01A79C:
    tst_b(read8(PICKUP_FLAGS));                     charge(12);  // TST.B ($FEB6).w
    charge(8); if (Z()) goto loc_01A7E4;                         // BEQ.S loc_01A7E4
    move_w(read16(CAMERA_MAX_Y), D0);               charge(12);  // MOVE.W ($EE1A).w,D0
    add_w(0x00E0, D0);                              charge(8);   // ADDI.W #$E0,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(8); if (C()) goto loc_01A7E4;                         // BCS.S loc_01A7E4
loc_01A7B0:
    JSR(0x01A7B6, func_01040C, 20);                              // JSR ($01040C).l
    move_w(read16(EVENT_SCRATCH_E), D0);            charge(12);  // MOVE.W ($EEBC).w,D0
    sub_w_m(D0, A0 + OBJ_X);                        charge(16);  // SUB.W D0,$10(A0)
    charge(10); JMP(0x01ABC6);                                   // BRA.W $01ABC6
loc_01A7C2:
    // Touched: one ring for player 1, then the sparkle.
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    clr_b_m(A0 + OBJ_COLLISION_FLAGS);              charge(16);  // CLR.B $28(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    JSR(0x01A7D6, func_01A596, 20);                              // JSR ($01A596).l
loc_01A7D6:
    movea_l(RING_PICKUP_SCRIPTS, A1);               charge(8);   // LEA $01A992(PC),A1
    JSR(0x01A7E0, func_01ABE8, 20);                              // JSR ($01ABE8).l
    charge(10); JMP(0x01ABC6);                                   // BRA.W $01ABC6
loc_01A7E4:
    charge(10); JMP(0x01ABB6);                                   // BRA.W $01ABB6
loc_01A7E8:
    // Flying under reversed gravity: the same with the move and the probe mirrored.
    move_b_m(read8(PICKUP_ANIM_FRAME), A0 + OBJ_MAPPING_FRAME);  charge(20);  // MOVE.B ($FEB7).w,$22(A0)
    BSR(0x01A7F2, func_01AB94, 18);                              // BSR.W $01AB94
    add_w_m(0x18, A0 + OBJ_YVEL);                   charge(20);  // ADDI.W #$18,$1A(A0)
    charge(8); if (N()) goto loc_01A83C;                         // BMI.S loc_01A83C
    move_b(D7, D0);                                 charge(4);   // MOVE.B D7,D0
    add_b(read8(INTERNAL_FRAME + 3), D0);           charge(12);  // ADD.B ($FE0F).w,D0
    and_b(7, D0);                                   charge(8);   // ANDI.B #7,D0
    charge(10); if (!Z()) goto loc_01A83C;                       // BNE.S loc_01A83C
    tst_b(read8(A0 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A0)
    charge(10); if (!N()) goto loc_01A828;                       // BPL.S loc_01A828
    JSR(0x01A812, func_00FCA0, 20);                              // JSR ($00FCA0).l
    tst_w(D1);                                      charge(4);   // TST.W D1
loc_01A814:
    charge(10); if (!N()) goto loc_01A828;                       // BPL.S loc_01A828
    sub_w_m(D1, A0 + OBJ_Y);                        charge(16);  // SUB.W D1,$14(A0)
    move_w(read16(A0 + OBJ_YVEL), D0);              charge(12);  // MOVE.W $1A(A0),D0
    asr_w(2, D0);                                   charge(10);  // ASR.W #2,D0
    sub_w_m(D0, A0 + OBJ_YVEL);                     charge(16);  // SUB.W D0,$1A(A0)
    neg_w_m(A0 + OBJ_YVEL);                         charge(16);  // NEG.W $1A(A0)
loc_01A828:
    tst_b(read8(PICKUP_FLAGS));                     charge(12);  // TST.B ($FEB6).w
    charge(8); if (Z()) goto loc_01A7E4;                         // BEQ.S loc_01A7E4
    move_w(read16(CAMERA_MAX_Y), D0);               charge(12);  // MOVE.W ($EE1A).w,D0
    add_w(0x00E0, D0);                              charge(8);   // ADDI.W #$E0,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(8); if (C()) goto loc_01A7E4;                         // BCS.S loc_01A7E4
loc_01A83C:
    JSR(0x01A842, func_01040C, 20);                              // JSR ($01040C).l
    move_w(read16(EVENT_SCRATCH_E), D0);            charge(12);  // MOVE.W ($EEBC).w,D0
    sub_w_m(D0, A0 + OBJ_X);                        charge(16);  // SUB.W D0,$10(A0)
    charge(10); JMP(0x01ABC6);                                   // BRA.W $01ABC6
}
uint32_t func_01A64A(uint32_t) { return scattered_rings(0x01A64A); }
uint32_t func_01A662(uint32_t) { return scattered_rings(0x01A662); }
uint32_t func_01A67A(uint32_t) { return scattered_rings(0x01A67A); }
uint32_t func_01A68C(uint32_t) { return scattered_rings(0x01A68C); }
uint32_t func_01A69E(uint32_t) { return scattered_rings(0x01A69E); }
uint32_t func_01A6A6(uint32_t) { return scattered_rings(0x01A6A6); }
uint32_t func_01A6AE(uint32_t) { return scattered_rings(0x01A6AE); }
uint32_t func_01A6B6(uint32_t) { return scattered_rings(0x01A6B6); }
uint32_t func_01A728(uint32_t) { return scattered_rings(0x01A728); }
uint32_t func_01A738(uint32_t) { return scattered_rings(0x01A738); }
uint32_t func_01A75C(uint32_t) { return scattered_rings(0x01A75C); }
uint32_t func_01A762(uint32_t) { return scattered_rings(0x01A762); }
uint32_t func_01A79C(uint32_t) { return scattered_rings(0x01A79C); }
uint32_t func_01A7B0(uint32_t) { return scattered_rings(0x01A7B0); }
uint32_t func_01A7C2(uint32_t) { return scattered_rings(0x01A7C2); }
uint32_t func_01A7D6(uint32_t) { return scattered_rings(0x01A7D6); }
uint32_t func_01A7E4(uint32_t) { return scattered_rings(0x01A7E4); }
uint32_t func_01A7E8(uint32_t) { return scattered_rings(0x01A7E8); }
uint32_t func_01A814(uint32_t) { return scattered_rings(0x01A814); }
uint32_t func_01A828(uint32_t) { return scattered_rings(0x01A828); }
uint32_t func_01A83C(uint32_t) { return scattered_rings(0x01A83C); }
