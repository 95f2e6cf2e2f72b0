// Special-state speed effect (slot 96): while player 1 is in its special state and runs at
// 8 pixels a frame or more, a six-frame animation plays at the player. The first cycle after
// slow or held movement follows the player; each further cycle is left where it started, so
// they fall behind. A request in its anim byte throws the circular burst round player 1.
//
// The circular burst: 16 sprites out of one point in 16 directions, 22.5 degrees apart, at
// 16 pixels a frame, in mirrored pairs; each flies straight, cycles four frames and goes
// once it is off the screen.
#include "game/common_objects/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// A0 = the effect.
static uint32_t speed_effect(uint32_t entry) {
    switch (entry) {
    case 0x01919E: goto loc_01919E;
    case 0x0191A4: goto loc_0191A4;
    case 0x0191B6: goto loc_0191B6;
    case 0x0191E8: goto loc_0191E8;
    case 0x0191EE: goto loc_0191EE;
    case 0x0191FA: goto loc_0191FA;
    case 0x019200: goto loc_019200;
    case 0x01920E: goto loc_01920E;
    case 0x019222: goto loc_019222;
    case 0x019230: goto loc_019230;
    }
loc_019156:
    move_l(SPEED_EFFECT_ART, D1);                   charge(12);  // MOVE.L #$18BD44,D1
    move_w(0xF380, D2);                             charge(8);   // MOVE.W #$F380,D2
    move_w(0x01A0, D3);                             charge(8);   // MOVE.W #$1A0,D3
    JSR(0x01916A, func_001526, 20);                              // JSR ($001526).l
    move_l_m(0x0192DE, A0 + OBJ_MAPPINGS);          charge(24);  // MOVE.L #$0192DE,$C(A0)
    move_b_m(4, A0 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    move_b_m(24, A0 + OBJ_WIDTH_PIXELS);            charge(16);  // MOVE.B #24,7(A0)
    move_b_m(24, A0 + OBJ_HEIGHT_PIXELS);           charge(16);  // MOVE.B #24,6(A0)
    move_w_m(0x079C, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$79C,$A(A0)
    // Player 1's sprite priority, once.
    btst_m(7, PLAYER_1_ART_TILE_HIGH);              charge(16);  // BTST #7,($B00A).w
    charge(8); if (Z()) goto loc_01919E;                         // BEQ.S loc_01919E
    bset_m(7, A0 + OBJ_ART_TILE);                   charge(20);  // BSET #7,$A(A0)
loc_01919E:
    move_l_m(0x0191A4, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$0191A4,(A0)
loc_0191A4:
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(12); if (Z()) goto loc_019230;                        // BEQ.W loc_019230
    tst_b(read8(A0 + OBJ_ANIM));                    charge(12);  // TST.B $20(A0)
    charge(8); if (Z()) goto loc_0191B6;                         // BEQ.S loc_0191B6
    JSR(0x0191B6, func_019236, 18);                              // BSR.W $019236
loc_0191B6:
    tst_b(read8(A0 + SPEED_CYCLE_ACTIVE));          charge(12);  // TST.B $34(A0)
    charge(8); if (Z()) goto loc_019200;                         // BEQ.S loc_019200
    // Six mapping frames of two frames each; the end leaves one frame undrawn.
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_0191E8;                       // BPL.S loc_0191E8
    move_b_m(1, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #1,$24(A0)
    add_b_m(1, A0 + OBJ_MAPPING_FRAME);             charge(16);  // ADDQ.B #1,$22(A0)
    cmp_b(6, read8(A0 + OBJ_MAPPING_FRAME));        charge(16);  // CMPI.B #6,$22(A0)
    charge(8); if (C()) goto loc_0191E8;                         // BCS.S loc_0191E8
    move_b_m(0, A0 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #0,$22(A0)
    move_b_m(0, A0 + SPEED_CYCLE_ACTIVE);           charge(16);  // MOVE.B #0,$34(A0)
    move_b_m(1, A0 + SPEED_CYCLE_FIXED);            charge(16);  // MOVE.B #1,$35(A0)
    RTS();                                                       // RTS
loc_0191E8:
    tst_b(read8(A0 + SPEED_CYCLE_FIXED));           charge(12);  // TST.B $35(A0)
    charge(10); if (!Z()) goto loc_0191FA;                       // BNE.S loc_0191FA
loc_0191EE:
    move_w_m(read16(PLAYER_1 + OBJ_X), A0 + OBJ_X); charge(20);  // MOVE.W ($B010).w,$10(A0)
    move_w_m(read16(PLAYER_1 + OBJ_Y), A0 + OBJ_Y); charge(20);  // MOVE.W ($B014).w,$14(A0)
loc_0191FA:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_019200:
    // Idle: a cycle starts at a ground speed of 0x800 either way, not while held.
    tst_b(read8(PLAYER_1 + OBJ_OBJECT_CONTROL));    charge(12);  // TST.B ($B02E).w
    charge(10); if (!Z()) goto loc_019222;                       // BNE.S loc_019222
    move_w(read16(PLAYER_1 + OBJ_GROUND_VEL), D0);  charge(12);  // MOVE.W ($B01C).w,D0
    charge(10); if (!N()) goto loc_01920E;                       // BPL.S loc_01920E
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_01920E:
    cmp_w(0x0800, D0);                              charge(8);   // CMPI.W #$800,D0
    charge(8); if (C()) goto loc_019222;                         // BCS.S loc_019222
    move_b_m(0, A0 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #0,$22(A0)
    move_b_m(1, A0 + SPEED_CYCLE_ACTIVE);           charge(16);  // MOVE.B #1,$34(A0)
    charge(10); goto loc_0191EE;                                 // BRA.S loc_0191EE
loc_019222:
    move_b_m(0, A0 + SPEED_CYCLE_ACTIVE);           charge(16);  // MOVE.B #0,$34(A0)
    move_b_m(0, A0 + SPEED_CYCLE_FIXED);            charge(16);  // MOVE.B #0,$35(A0)
    RTS();                                                       // RTS
loc_019230:
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}
uint32_t func_019156(uint32_t) { return speed_effect(0x019156); }
uint32_t func_01919E(uint32_t) { return speed_effect(0x01919E); }
uint32_t func_0191A4(uint32_t) { return speed_effect(0x0191A4); }
uint32_t func_0191B6(uint32_t) { return speed_effect(0x0191B6); }
uint32_t func_0191E8(uint32_t) { return speed_effect(0x0191E8); }
uint32_t func_0191EE(uint32_t) { return speed_effect(0x0191EE); }
uint32_t func_0191FA(uint32_t) { return speed_effect(0x0191FA); }
uint32_t func_019200(uint32_t) { return speed_effect(0x019200); }
uint32_t func_01920E(uint32_t) { return speed_effect(0x01920E); }
uint32_t func_019222(uint32_t) { return speed_effect(0x019222); }
uint32_t func_019230(uint32_t) { return speed_effect(0x019230); }

// The burst round player 1 on the effect's request (the anim byte is cleared), then the
// burst itself round A2: D5 counts the sprites, D4 = shift << 8 | angle, negative for a
// mirrored sprite. Works in D0-D5 and A1; A2 is kept.
static uint32_t circular_burst(uint32_t entry) {
    switch (entry) {
    case 0x019240: goto loc_019240;
    case 0x019246: goto loc_019246;
    case 0x0192AE: goto loc_0192AE;
    case 0x0192BE: goto loc_0192BE;
    }
loc_019236:
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    movea_w(PLAYER_1 & 0xFFFF, A2);                 charge(8);   // LEA ($B000).w,A2
loc_019240:
    moveq(15, D5);                                  charge(4);   // MOVEQ #15,D5
    move_w(0x0488, D4);                             charge(8);   // MOVE.W #$488,D4
loc_019246:
    JSR(0x01924C, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_0192BE;                       // BNE.S loc_0192BE
    move_l_m(0x0192C0, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$0192C0,(A1)
    move_b_m(0x84, A1 + OBJ_RENDER_FLAGS);          charge(16);  // MOVE.B #$84,4(A1)
    move_b_m(8, A1 + OBJ_HEIGHT_PIXELS);            charge(16);  // MOVE.B #8,6(A1)
    move_b_m(8, A1 + OBJ_WIDTH_PIXELS);             charge(16);  // MOVE.B #8,7(A1)
    move_w_m(0x0380, A1 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$380,8(A1)
    move_w_m(0x879C, A1 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$879C,$A(A1)
    move_l_m(0x0192EA, A1 + OBJ_MAPPINGS);          charge(24);  // MOVE.L #$0192EA,$C(A1)
    move_w_m(read16(A2 + OBJ_X), A1 + OBJ_X);       charge(20);  // MOVE.W $10(A2),$10(A1)
    move_w_m(read16(A2 + OBJ_Y), A1 + OBJ_Y);       charge(20);  // MOVE.W $14(A2),$14(A1)
    // A mirrored sprite keeps the last velocities with x negated.
    tst_w(D4);                                      charge(4);   // TST.W D4
    charge(8); if (N()) goto loc_0192AE;                         // BMI.S loc_0192AE
    move_b(D4, D0);                                 charge(4);   // MOVE.B D4,D0
    JSR(0x019292, func_001D4C, 20);                              // JSR ($001D4C).l
    move_w(D4, D2);                                 charge(4);   // MOVE.W D4,D2
    lsr_w(8, D2);                                   charge(22);  // LSR.W #8,D2
    asl_w(D2, D0);                                  charge(48);  // ASL.W D2,D0
    asl_w(D2, D1);                                  charge(48);  // ASL.W D2,D1
    move_w(D0, D2);                                 charge(4);   // MOVE.W D0,D2
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    add_b(0x10, D4);                                charge(8);   // ADDI.B #$10,D4
    charge(10); if (!C()) goto loc_0192AE;                       // BCC.S loc_0192AE
    sub_w(0x0080, D4);                              charge(8);   // SUBI.W #$80,D4
    charge(10); if (!C()) goto loc_0192AE;                       // BCC.S loc_0192AE
    move_w(0x0488, D4);                             charge(8);   // MOVE.W #$488,D4
loc_0192AE:
    move_w_m(D2, A1 + OBJ_XVEL);                    charge(12);  // MOVE.W D2,$18(A1)
    move_w_m(D3, A1 + OBJ_YVEL);                    charge(12);  // MOVE.W D3,$1A(A1)
    neg_w(D2);                                      charge(4);   // NEG.W D2
    neg_w(D4);                                      charge(4);   // NEG.W D4
    charge(10); if (dbra(D5)) goto loc_019246;                   // DBF D5,loc_019246
loc_0192BE:
    RTS();                                                       // RTS
}
uint32_t func_019236(uint32_t) { return circular_burst(0x019236); }
uint32_t func_019240(uint32_t) { return circular_burst(0x019240); }
uint32_t func_019246(uint32_t) { return circular_burst(0x019246); }
uint32_t func_0192AE(uint32_t) { return circular_burst(0x0192AE); }
uint32_t func_0192BE(uint32_t) { return circular_burst(0x0192BE); }

// A burst sprite: gone once the sprite build no longer marks it on screen.
static uint32_t burst_sprite(uint32_t entry) {
    switch (entry) {
    case 0x0192CC: goto loc_0192CC;
    }
loc_0192C0:
    tst_b(read8(A0 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A0)
    charge(8); if (N()) goto loc_0192CC;                         // BMI.S loc_0192CC
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_0192CC:
    add_b_m(1, A0 + OBJ_MAPPING_FRAME);             charge(16);  // ADDQ.B #1,$22(A0)
    and_b_m(3, A0 + OBJ_MAPPING_FRAME);             charge(20);  // ANDI.B #3,$22(A0)
    JSR(0x0192DA, func_01AB52, 18);                              // BSR.W $01AB52
    charge(10); JMP(0x01ABC6);                                   // BRA.W $01ABC6
}
uint32_t func_0192C0(uint32_t) { return burst_sprite(0x0192C0); }
uint32_t func_0192CC(uint32_t) { return burst_sprite(0x0192CC); }
