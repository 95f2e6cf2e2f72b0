// The player effect object: one per character in slot 98 or 99 for the whole level, idle
// and undrawn in animation 0 until the player's code asks for an effect by writing its
// anim (1 the water-surface splash, 2 the charge effect, 4 the level-start scene effect) or
// routine 6 (the spawner, which leaves a small copy at the player's feet every fourth frame
// while the player stays in animation 13). The object streams the tiles of each new mapping
// frame from ROM art through a per-frame DMA list into 16 tiles of VRAM of its own ($FC00 or
// $FE00); the copies draw what their spawner streamed.
//
// In split screen the same requests are served by a second form with its art already in
// VRAM: no streaming, no character-1 offsets, no reversed gravity, copies also under water.
#include "game/common_objects/ram.h"
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "runtime/translated.h"

// The code pointer: the routine byte picks the step through the ROM table after the jump.
uint32_t func_018B3E(uint32_t) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(PLAYER_EFFECT_ROUTINES + sext_w(D0)), D1);  charge(14);  // MOVE.W $018B4C(PC,D0.W),D1
    charge(14); JMP(PLAYER_EFFECT_ROUTINES + sext_w(D1));        // JMP $018B4C(PC,D1.W)
}

// A0 = the effect object; A2 = its player (the sign-extended word +$42).
static uint32_t player_effect(uint32_t entry) {
    switch (entry) {
    case 0x018BAA: goto loc_018BAA;
    case 0x018BC8: goto loc_018BC8;
    case 0x018BEC: goto loc_018BEC;
    case 0x018C04: goto loc_018C04;
    case 0x018C20: goto loc_018C20;
    case 0x018C60: goto loc_018C60;
    case 0x018C6A: goto loc_018C6A;
    case 0x018C84: goto loc_018C84;
    case 0x018C94: goto loc_018C94;
    case 0x018CAA: goto loc_018CAA;
    case 0x018CB2: goto loc_018CB2;
    case 0x018CB6: goto loc_018CB6;
    case 0x018CD6: goto loc_018CD6;
    case 0x018CE4: goto loc_018CE4;
    case 0x018D14: goto loc_018D14;
    case 0x018D1C: goto loc_018D1C;
    case 0x018D66: goto loc_018D66;
    case 0x018D6A: goto loc_018D6A;
    case 0x018D70: goto loc_018D70;
    case 0x018D72: goto loc_018D72;
    case 0x018D96: goto loc_018D96;
    case 0x018DBE: goto loc_018DBE;
    }
loc_018B54:
    // Set-up: slot 98 serves player 1 from art tile $07E0 and VRAM $FC00; the other slot
    // is character 1's and, unless character 1 plays alone as player 1, serves player 2
    // from $07F0 and $FE00.
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    move_l_m(0x018DF4, A0 + OBJ_MAPPINGS);          charge(24);  // MOVE.L #$018DF4,$C(A0)
    or_b_m(4, A0 + OBJ_RENDER_FLAGS);               charge(20);  // ORI.B #4,4(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    move_b_m(0x10, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$10,7(A0)
    move_w_m(0x07E0, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$7E0,$A(A0)
    move_w_m(0xB000, A0 + EFFECT_PARENT);           charge(16);  // MOVE.W #$B000,$42(A0)
    move_w_m(0xFC00, A0 + EFFECT_ART_VRAM);         charge(16);  // MOVE.W #$FC00,$40(A0)
    cmpa_w(0xCC54, A0);                             charge(10);  // CMPA.W #$CC54,A0
    charge(8); if (Z()) goto loc_018BAA;                         // BEQ.S loc_018BAA
    move_b_m(1, A0 + PLAYER_EFFECT_CHAR1);          charge(16);  // MOVE.B #1,$38(A0)
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(8); if (Z()) goto loc_018BAA;                         // BEQ.S loc_018BAA
    move_w_m(0x07F0, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$7F0,$A(A0)
    move_w_m(0xB04A, A0 + EFFECT_PARENT);           charge(16);  // MOVE.W #$B04A,$42(A0)
    move_w_m(0xFE00, A0 + EFFECT_ART_VRAM);         charge(16);  // MOVE.W #$FE00,$40(A0)
loc_018BAA:
    movea_w(read16(A0 + EFFECT_PARENT), A2);        charge(12);  // MOVEA.W $42(A0),A2
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM), D0);               charge(12);  // MOVE.B $20(A0),D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_w(read16(PLAYER_EFFECT_ANIM_ROUTINES + sext_w(D0)), D1);  charge(14);  // MOVE.W $018BBE(PC,D0.W),D1
    charge(14); JMP(PLAYER_EFFECT_ANIM_ROUTINES + sext_w(D1));   // JMP $018BBE(PC,D1.W)
loc_018BC8:
    // Water surface: on the water line, at the x where it started, unflipped.
    move_w_m(read16(WATER_LEVEL), A0 + OBJ_Y);      charge(20);  // MOVE.W ($F646).w,$14(A0)
    tst_b(read8(A0 + OBJ_PREV_ANIM));               charge(12);  // TST.B $21(A0)
    charge(10); if (!Z()) goto loc_018C94;                       // BNE.W loc_018C94
    move_w_m(read16(A2 + OBJ_X), A0 + OBJ_X);       charge(20);  // MOVE.W $10(A2),$10(A0)
    move_b_m(0, A0 + OBJ_STATUS);                   charge(16);  // MOVE.B #0,$2A(A0)
    and_w_m(0x7FFF, A0 + OBJ_ART_TILE);             charge(20);  // ANDI.W #$7FFF,$A(A0)
    charge(10); goto loc_018C94;                                 // BRA.W loc_018C94
loc_018BEC:
    // Level-start scene: placed at the player's x on its first frame.
    tst_b(read8(A0 + OBJ_PREV_ANIM));               charge(12);  // TST.B $21(A0)
    charge(10); if (!Z()) goto loc_018C04;                       // BNE.S loc_018C04
    move_w_m(read16(A2 + OBJ_X), A0 + OBJ_X);       charge(20);  // MOVE.W $10(A2),$10(A0)
    move_b_m(0, A0 + OBJ_STATUS);                   charge(16);  // MOVE.B #0,$2A(A0)
    and_w_m(0x7FFF, A0 + OBJ_ART_TILE);             charge(20);  // ANDI.W #$7FFF,$A(A0)
loc_018C04:
    movea_l(PLAYER_EFFECT_ANIMS, A1);               charge(12);  // LEA ($018DC0).l,A1
    JSR(0x018C10, func_01ABE8, 20);                              // JSR ($01ABE8).l
    move_l(PLAYER_EFFECT_SCENE_ART, D6);            charge(12);  // MOVE.L #$2C2280,D6
    JSR(0x018C1A, func_018D70, 18);                              // BSR.W $018D70
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_018C20:
    // Charge: on the player while it charges with 12 seconds of air or more and is not hurt.
    cmp_b(12, read8(A2 + OBJ_AIR_LEFT));            charge(16);  // CMPI.B #12,$2C(A2)
    charge(12); if (C()) goto loc_018CAA;                        // BCS.W loc_018CAA
    cmp_b(4, read8(A2 + OBJ_ROUTINE));              charge(16);  // CMPI.B #4,5(A2)
    charge(10); if (!C()) goto loc_018CAA;                       // BCC.S loc_018CAA
    tst_b(read8(A2 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A2)
    charge(8); if (Z()) goto loc_018CAA;                         // BEQ.S loc_018CAA
    move_w_m(read16(A2 + OBJ_X), A0 + OBJ_X);       charge(20);  // MOVE.W $10(A2),$10(A0)
    move_w_m(read16(A2 + OBJ_Y), A0 + OBJ_Y);       charge(20);  // MOVE.W $14(A2),$14(A0)
    move_b_m(read8(A2 + OBJ_STATUS), A0 + OBJ_STATUS);  charge(20);  // MOVE.B $2A(A2),$2A(A0)
    and_b_m(1, A0 + OBJ_STATUS);                    charge(20);  // ANDI.B #1,$2A(A0)
    moveq(4, D0);                                   charge(4);   // MOVEQ #4,D0
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_018C60;                         // BEQ.S loc_018C60
    or_b_m(2, A0 + OBJ_STATUS);                     charge(20);  // ORI.B #2,$2A(A0)
    moveq(-4, D0);                                  charge(4);   // MOVEQ #-4,D0
loc_018C60:
    tst_b(read8(A0 + PLAYER_EFFECT_CHAR1));         charge(12);  // TST.B $38(A0)
    charge(8); if (Z()) goto loc_018C6A;                         // BEQ.S loc_018C6A
    sub_w_m(D0, A0 + OBJ_Y);                        charge(16);  // SUB.W D0,$14(A0)
loc_018C6A:
    // The player's sprite priority, taken on the first frame only.
    tst_b(read8(A0 + OBJ_PREV_ANIM));               charge(12);  // TST.B $21(A0)
    charge(10); if (!Z()) goto loc_018C94;                       // BNE.S loc_018C94
    and_w_m(0x7FFF, A0 + OBJ_ART_TILE);             charge(20);  // ANDI.W #$7FFF,$A(A0)
    tst_w(read16(A2 + OBJ_ART_TILE));               charge(12);  // TST.W $A(A2)
    charge(10); if (!N()) goto loc_018C94;                       // BPL.S loc_018C94
    or_w_m(0x8000, A0 + OBJ_ART_TILE);              charge(20);  // ORI.W #$8000,$A(A0)
    charge(10); goto loc_018C94;                                 // BRA.S loc_018C94
loc_018C84:
    // A copy: gone from view below 12 seconds of air.
    cmp_b(12, read8(A2 + OBJ_AIR_LEFT));            charge(16);  // CMPI.B #12,$2C(A2)
    charge(10); if (!C()) goto loc_018C94;                       // BCC.S loc_018C94
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    RTS();                                                       // RTS
loc_018C94:
    movea_l(PLAYER_EFFECT_ANIMS, A1);               charge(12);  // LEA ($018DC0).l,A1
    JSR(0x018CA0, func_01ABE8, 20);                              // JSR ($01ABE8).l
    JSR(0x018CA4, func_018D6A, 18);                              // BSR.W $018D6A
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_018CAA:
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    RTS();                                                       // RTS
loc_018CB2:
    charge(10); JMP(0x01ABB6);                                   // BRA.W $01ABB6
loc_018CB6:
    // Spawner: while the player stays in animation 13 (or character 2's state byte is 3).
    movea_w(read16(A0 + EFFECT_PARENT), A2);        charge(12);  // MOVEA.W $42(A0),A2
    moveq(16, D1);                                  charge(4);   // MOVEQ #16,D1
    cmp_b(13, read8(A2 + OBJ_ANIM));                charge(16);  // CMPI.B #13,$20(A2)
    charge(8); if (Z()) goto loc_018CE4;                         // BEQ.S loc_018CE4
    moveq(6, D1);                                   charge(4);   // MOVEQ #6,D1
    cmp_b(2, read8(A2 + OBJ_CHAR_ID));              charge(16);  // CMPI.B #2,$38(A2)
    charge(10); if (!Z()) goto loc_018CD6;                       // BNE.S loc_018CD6
    cmp_b(3, read8(A2 + OBJ_AIR_ACTION));           charge(16);  // CMPI.B #3,$2F(A2)
    charge(8); if (Z()) goto loc_018CE4;                         // BEQ.S loc_018CE4
loc_018CD6:
    move_b_m(2, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #2,5(A0)
    move_b_m(0, A0 + PLAYER_EFFECT_SPAWN_TIMER);    charge(16);  // MOVE.B #0,$36(A0)
    RTS();                                                       // RTS
loc_018CE4:
    // A copy every fourth frame, none under water; D1 = its y offset.
    sub_b_m(1, A0 + PLAYER_EFFECT_SPAWN_TIMER);     charge(16);  // SUBQ.B #1,$36(A0)
    charge(10); if (!N()) goto loc_018D66;                       // BPL.S loc_018D66
    move_b_m(3, A0 + PLAYER_EFFECT_SPAWN_TIMER);    charge(16);  // MOVE.B #3,$36(A0)
    btst_m(STATUS_UNDERWATER, A2 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A2)
    charge(10); if (!Z()) goto loc_018D66;                       // BNE.S loc_018D66
    JSR(0x018CFE, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_018D66;                       // BNE.S loc_018D66
    move_l_m(read32(A0), A1);                       charge(20);  // MOVE.L (A0),(A1)
    move_w_m(read16(A2 + OBJ_X), A1 + OBJ_X);       charge(20);  // MOVE.W $10(A2),$10(A1)
    move_w(read16(A2 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A2),D0
    tst_b(read8(A0 + PLAYER_EFFECT_CHAR1));         charge(12);  // TST.B $38(A0)
    charge(8); if (Z()) goto loc_018D14;                         // BEQ.S loc_018D14
    sub_w(4, D1);                                   charge(4);   // SUBQ.W #4,D1
loc_018D14:
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_018D1C;                         // BEQ.S loc_018D1C
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_018D1C:
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, A1 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A1)
    clr_b_m(A1 + OBJ_STATUS);                       charge(16);  // CLR.B $2A(A1)
    move_b_m(3, A1 + OBJ_ANIM);                     charge(16);  // MOVE.B #3,$20(A1)
    add_b_m(2, A1 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A1)
    move_l_m(read32(A0 + OBJ_MAPPINGS), A1 + OBJ_MAPPINGS);  charge(28);  // MOVE.L $C(A0),$C(A1)
    move_b_m(read8(A0 + OBJ_RENDER_FLAGS), A1 + OBJ_RENDER_FLAGS);  charge(20);  // MOVE.B 4(A0),4(A1)
    move_w_m(read16(A0 + OBJ_ART_TILE), A1 + OBJ_ART_TILE);  charge(20);  // MOVE.W $A(A0),$A(A1)
    move_w_m(read16(A0 + EFFECT_PARENT), A1 + EFFECT_PARENT);  charge(20);  // MOVE.W $42(A0),$42(A1)
    move_w_m(0x0080, A1 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A1)
    move_b_m(4, A1 + OBJ_WIDTH_PIXELS);             charge(16);  // MOVE.B #4,7(A1)
    and_w_m(0x7FFF, A1 + OBJ_ART_TILE);             charge(20);  // ANDI.W #$7FFF,$A(A1)
    tst_w(read16(A2 + OBJ_ART_TILE));               charge(12);  // TST.W $A(A2)
    charge(10); if (!N()) goto loc_018D66;                       // BPL.S loc_018D66
    or_w_m(0x8000, A1 + OBJ_ART_TILE);              charge(20);  // ORI.W #$8000,$A(A1)
loc_018D66:
    JSR(0x018D68, func_018D6A, 18);                              // BSR.S $018D6A
    RTS();                                                       // RTS
loc_018D6A:
    move_l(PLAYER_EFFECT_ART, D6);                  charge(12);  // MOVE.L #$18A604,D6
loc_018D70:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_018D72:
    // Art step, D6 = the art: a new mapping frame queues its DMA list's runs of tiles, one
    // after another from the object's VRAM address on.
    move_b(read8(A0 + OBJ_MAPPING_FRAME), D0);      charge(12);  // MOVE.B $22(A0),D0
    cmp_b(read8(A0 + EFFECT_LOADED_FRAME), D0);     charge(12);  // CMP.B $34(A0),D0
    charge(8); if (Z()) goto loc_018DBE;                         // BEQ.S loc_018DBE
    move_b_m(D0, A0 + EFFECT_LOADED_FRAME);         charge(12);  // MOVE.B D0,$34(A0)
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    movea_l(PLAYER_EFFECT_DMA_LISTS, A2);           charge(12);  // LEA ($018EE2).l,A2
    adda_w(read16(A2 + sext_w(D0)), A2);            charge(18);  // ADDA.W 0(A2,D0.W),A2
    move_w(read16(pi_w(A2)), D5);                   charge(8);   // MOVE.W (A2)+,D5
    sub_w(1, D5);                                   charge(4);   // SUBQ.W #1,D5
    charge(8); if (N()) goto loc_018DBE;                         // BMI.S loc_018DBE
    move_w(read16(A0 + EFFECT_ART_VRAM), D4);       charge(12);  // MOVE.W $40(A0),D4
loc_018D96:
    // One run: bits 15-12 the tiles less one, bits 11-0 the first tile.
    move_w(read16(pi_w(A2)), D1);                   charge(8);   // MOVE.W (A2)+,D1
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    rol_w(4, D3);                                   charge(14);  // ROL.W #4,D3
    and_w(0x000F, D3);                              charge(8);   // ANDI.W #$F,D3
    add_w(1, D3);                                   charge(4);   // ADDQ.W #1,D3
    lsl_w(4, D3);                                   charge(14);  // LSL.W #4,D3
    and_l(0x00000FFF, D1);                          charge(14);  // ANDI.L #$FFF,D1
    lsl_l(5, D1);                                   charge(18);  // LSL.L #5,D1
    add_l(D6, D1);                                  charge(8);   // ADD.L D6,D1
    move_w(D4, D2);                                 charge(4);   // MOVE.W D4,D2
    add_w(D3, D4);                                  charge(4);   // ADD.W D3,D4
    add_w(D3, D4);                                  charge(4);   // ADD.W D3,D4
    JSR(0x018DBA, func_001526, 20);                              // JSR ($001526).l
    charge(10); if (dbra(D5)) goto loc_018D96;                   // DBF D5,loc_018D96
loc_018DBE:
    RTS();                                                       // RTS
}
uint32_t func_018B54(uint32_t) { return player_effect(0x018B54); }
uint32_t func_018BAA(uint32_t) { return player_effect(0x018BAA); }
uint32_t func_018BC8(uint32_t) { return player_effect(0x018BC8); }
uint32_t func_018BEC(uint32_t) { return player_effect(0x018BEC); }
uint32_t func_018C04(uint32_t) { return player_effect(0x018C04); }
uint32_t func_018C20(uint32_t) { return player_effect(0x018C20); }
uint32_t func_018C60(uint32_t) { return player_effect(0x018C60); }
uint32_t func_018C6A(uint32_t) { return player_effect(0x018C6A); }
uint32_t func_018C84(uint32_t) { return player_effect(0x018C84); }
uint32_t func_018C94(uint32_t) { return player_effect(0x018C94); }
uint32_t func_018CAA(uint32_t) { return player_effect(0x018CAA); }
uint32_t func_018CB2(uint32_t) { return player_effect(0x018CB2); }
uint32_t func_018CB6(uint32_t) { return player_effect(0x018CB6); }
uint32_t func_018CD6(uint32_t) { return player_effect(0x018CD6); }
uint32_t func_018CE4(uint32_t) { return player_effect(0x018CE4); }
uint32_t func_018D14(uint32_t) { return player_effect(0x018D14); }
uint32_t func_018D1C(uint32_t) { return player_effect(0x018D1C); }
uint32_t func_018D66(uint32_t) { return player_effect(0x018D66); }
uint32_t func_018D6A(uint32_t) { return player_effect(0x018D6A); }
uint32_t func_018D70(uint32_t) { return player_effect(0x018D70); }
uint32_t func_018D72(uint32_t) { return player_effect(0x018D72); }
uint32_t func_018D96(uint32_t) { return player_effect(0x018D96); }
uint32_t func_018DBE(uint32_t) { return player_effect(0x018DBE); }

// The split-screen form's code pointer, by routine through the ROM table after the jump.
uint32_t func_018F86(uint32_t) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(SPLIT_EFFECT_ROUTINES + sext_w(D0)), D1);  charge(14);  // MOVE.W $018F94(PC,D0.W),D1
    charge(14); JMP(SPLIT_EFFECT_ROUTINES + sext_w(D1));         // JMP $018F94(PC,D1.W)
}

// A0 = the split-screen effect object; A2 = its player.
static uint32_t split_player_effect(uint32_t entry) {
    switch (entry) {
    case 0x018FD2: goto loc_018FD2;
    case 0x018FEE: goto loc_018FEE;
    case 0x018FF6: goto loc_018FF6;
    case 0x01903E: goto loc_01903E;
    case 0x019046: goto loc_019046;
    case 0x019058: goto loc_019058;
    case 0x019060: goto loc_019060;
    case 0x019064: goto loc_019064;
    case 0x01907E: goto loc_01907E;
    case 0x0190F0: goto loc_0190F0;
    }
loc_018F9C:
    // Set-up: both objects draw from art tile $07E0; slot 98 follows player 1.
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    move_l_m(0x01910C, A0 + OBJ_MAPPINGS);          charge(24);  // MOVE.L #$01910C,$C(A0)
    or_b_m(4, A0 + OBJ_RENDER_FLAGS);               charge(20);  // ORI.B #4,4(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    move_b_m(0x10, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$10,7(A0)
    move_w_m(0x07E0, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$7E0,$A(A0)
    move_w_m(0xB000, A0 + EFFECT_PARENT);           charge(16);  // MOVE.W #$B000,$42(A0)
    cmpa_w(0xCC54, A0);                             charge(10);  // CMPA.W #$CC54,A0
    charge(8); if (Z()) goto loc_018FD2;                         // BEQ.S loc_018FD2
    move_w_m(0xB04A, A0 + EFFECT_PARENT);           charge(16);  // MOVE.W #$B04A,$42(A0)
loc_018FD2:
    movea_w(read16(A0 + EFFECT_PARENT), A2);        charge(12);  // MOVEA.W $42(A0),A2
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM), D0);               charge(12);  // MOVE.B $20(A0),D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_w(read16(SPLIT_EFFECT_ANIM_ROUTINES + sext_w(D0)), D1);  charge(14);  // MOVE.W $018FE6(PC,D0.W),D1
    charge(14); JMP(SPLIT_EFFECT_ANIM_ROUTINES + sext_w(D1));    // JMP $018FE6(PC,D1.W)
loc_018FEE:
    // Water surface: drawn where it last was.
    move_b_m(0, A0 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #0,$22(A0)
    charge(10); goto loc_019046;                                 // BRA.S loc_019046
loc_018FF6:
    cmp_b(12, read8(A2 + OBJ_AIR_LEFT));            charge(16);  // CMPI.B #12,$2C(A2)
    charge(8); if (C()) goto loc_019058;                         // BCS.S loc_019058
    cmp_b(4, read8(A2 + OBJ_ROUTINE));              charge(16);  // CMPI.B #4,5(A2)
    charge(10); if (!C()) goto loc_019058;                       // BCC.S loc_019058
    tst_b(read8(A2 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A2)
    charge(8); if (Z()) goto loc_019058;                         // BEQ.S loc_019058
    move_w_m(read16(A2 + OBJ_X), A0 + OBJ_X);       charge(20);  // MOVE.W $10(A2),$10(A0)
    move_w_m(read16(A2 + OBJ_Y), A0 + OBJ_Y);       charge(20);  // MOVE.W $14(A2),$14(A0)
    move_b_m(read8(A2 + OBJ_STATUS), A0 + OBJ_STATUS);  charge(20);  // MOVE.B $2A(A2),$2A(A0)
    and_b_m(1, A0 + OBJ_STATUS);                    charge(20);  // ANDI.B #1,$2A(A0)
    tst_b(read8(A0 + OBJ_PREV_ANIM));               charge(12);  // TST.B $21(A0)
    charge(10); if (!Z()) goto loc_019046;                       // BNE.S loc_019046
    and_w_m(0x7FFF, A0 + OBJ_ART_TILE);             charge(20);  // ANDI.W #$7FFF,$A(A0)
    tst_w(read16(A2 + OBJ_ART_TILE));               charge(12);  // TST.W $A(A2)
    charge(10); if (!N()) goto loc_019046;                       // BPL.S loc_019046
    or_w_m(0x8000, A0 + OBJ_ART_TILE);              charge(20);  // ORI.W #$8000,$A(A0)
    charge(10); goto loc_019046;                                 // BRA.S loc_019046
loc_01903E:
    cmp_b(12, read8(A2 + OBJ_AIR_LEFT));            charge(16);  // CMPI.B #12,$2C(A2)
    charge(8); if (C()) goto loc_019058;                         // BCS.S loc_019058
loc_019046:
    movea_l(SPLIT_EFFECT_ANIMS, A1);                charge(12);  // LEA ($0190F2).l,A1
    JSR(0x019052, func_01ABE8, 20);                              // JSR ($01ABE8).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_019058:
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    RTS();                                                       // RTS
loc_019060:
    charge(10); JMP(0x01ABB6);                                   // BRA.W $01ABB6
loc_019064:
    // Spawner: while the player stays in animation 13, a copy 12 pixels below its y every
    // fourth frame, under water too.
    movea_w(read16(A0 + EFFECT_PARENT), A2);        charge(12);  // MOVEA.W $42(A0),A2
    cmp_b(13, read8(A2 + OBJ_ANIM));                charge(16);  // CMPI.B #13,$20(A2)
    charge(8); if (Z()) goto loc_01907E;                         // BEQ.S loc_01907E
    move_b_m(2, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #2,5(A0)
    move_b_m(0, A0 + PLAYER_EFFECT_SPAWN_TIMER);    charge(16);  // MOVE.B #0,$36(A0)
    RTS();                                                       // RTS
loc_01907E:
    move_b_m(0, A0 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #0,$22(A0)
    sub_b_m(1, A0 + PLAYER_EFFECT_SPAWN_TIMER);     charge(16);  // SUBQ.B #1,$36(A0)
    charge(10); if (!N()) goto loc_0190F0;                       // BPL.S loc_0190F0
    move_b_m(3, A0 + PLAYER_EFFECT_SPAWN_TIMER);    charge(16);  // MOVE.B #3,$36(A0)
    JSR(0x019096, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_0190F0;                       // BNE.S loc_0190F0
    move_l_m(read32(A0), A1);                       charge(20);  // MOVE.L (A0),(A1)
    move_w_m(read16(A2 + OBJ_X), A1 + OBJ_X);       charge(20);  // MOVE.W $10(A2),$10(A1)
    move_w(read16(A2 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A2),D0
    add_w(12, D0);                                  charge(8);   // ADDI.W #12,D0
    move_w_m(D0, A1 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A1)
    clr_b_m(A1 + OBJ_STATUS);                       charge(16);  // CLR.B $2A(A1)
    move_b_m(3, A1 + OBJ_ANIM);                     charge(16);  // MOVE.B #3,$20(A1)
    add_b_m(2, A1 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A1)
    move_l_m(read32(A0 + OBJ_MAPPINGS), A1 + OBJ_MAPPINGS);  charge(28);  // MOVE.L $C(A0),$C(A1)
    move_b_m(read8(A0 + OBJ_RENDER_FLAGS), A1 + OBJ_RENDER_FLAGS);  charge(20);  // MOVE.B 4(A0),4(A1)
    move_w_m(read16(A0 + OBJ_ART_TILE), A1 + OBJ_ART_TILE);  charge(20);  // MOVE.W $A(A0),$A(A1)
    move_w_m(read16(A0 + EFFECT_PARENT), A1 + EFFECT_PARENT);  charge(20);  // MOVE.W $42(A0),$42(A1)
    move_w_m(0x0080, A1 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A1)
    move_b_m(4, A1 + OBJ_WIDTH_PIXELS);             charge(16);  // MOVE.B #4,7(A1)
    and_w_m(0x7FFF, A1 + OBJ_ART_TILE);             charge(20);  // ANDI.W #$7FFF,$A(A1)
    tst_w(read16(A2 + OBJ_ART_TILE));               charge(12);  // TST.W $A(A2)
    charge(10); if (!N()) goto loc_0190F0;                       // BPL.S loc_0190F0
    or_w_m(0x8000, A1 + OBJ_ART_TILE);              charge(20);  // ORI.W #$8000,$A(A1)
loc_0190F0:
    RTS();                                                       // RTS
}
uint32_t func_018F9C(uint32_t) { return split_player_effect(0x018F9C); }
uint32_t func_018FD2(uint32_t) { return split_player_effect(0x018FD2); }
uint32_t func_018FEE(uint32_t) { return split_player_effect(0x018FEE); }
uint32_t func_018FF6(uint32_t) { return split_player_effect(0x018FF6); }
uint32_t func_01903E(uint32_t) { return split_player_effect(0x01903E); }
uint32_t func_019046(uint32_t) { return split_player_effect(0x019046); }
uint32_t func_019058(uint32_t) { return split_player_effect(0x019058); }
uint32_t func_019060(uint32_t) { return split_player_effect(0x019060); }
uint32_t func_019064(uint32_t) { return split_player_effect(0x019064); }
uint32_t func_01907E(uint32_t) { return split_player_effect(0x01907E); }
uint32_t func_0190F0(uint32_t) { return split_player_effect(0x0190F0); }
