// The effects in a player's effect slot (100 for player 1, 101 for player 2): the default
// effect that sits on the player from the level start and plays the special move's
// animation when asked, and the kind-4 protection's effect. Both follow the parent player
// (the sign-extended word +$42), hide while it is invulnerable and copy their tiles into
// VRAM tile 0x79C on from an uncompressed block, run by run as a per-frame DMA list says,
// when the mapping frame changes (the default effect for frames 0 and 3 only). A protection
// effect whose player loses the protection, or goes under water (which also ends the
// protection, with a puff), hands the slot back to the default effect.
#include "game/common_objects/ram.h"
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// A0 = the effect; A2 = its player.
static uint32_t default_effect(uint32_t entry) {
    switch (entry) {
    case 0x01952A: goto loc_01952A;
    case 0x0195A4: goto loc_0195A4;
    }
loc_0194CE:
    move_l_m(0x01A0D0, A0 + OBJ_MAPPINGS);          charge(24);  // MOVE.L #$01A0D0,$C(A0)
    move_l_m(DEFAULT_EFFECT_DMA_LISTS, A0 + EFFECT_DMA_LISTS);  charge(24);  // MOVE.L #$01A154,$3C(A0)
    move_l_m(DEFAULT_EFFECT_ART, A0 + EFFECT_ART_SOURCE);  charge(24);  // MOVE.L #$18C084,$38(A0)
    move_b_m(4, A0 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    move_b_m(24, A0 + OBJ_WIDTH_PIXELS);            charge(16);  // MOVE.B #24,7(A0)
    move_b_m(24, A0 + OBJ_HEIGHT_PIXELS);           charge(16);  // MOVE.B #24,6(A0)
    move_w_m(0x079C, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$79C,$A(A0)
    move_w_m(0xF380, A0 + EFFECT_ART_VRAM);         charge(16);  // MOVE.W #$F380,$40(A0)
    // Player 1's sprite priority, whichever player is the parent.
    btst_m(7, PLAYER_1_ART_TILE_HIGH);              charge(16);  // BTST #7,($B00A).w
    charge(8); if (Z()) goto prioritised;                        // BEQ.S prioritised
    bset_m(7, A0 + OBJ_ART_TILE);                   charge(20);  // BSET #7,$A(A0)
prioritised:
    move_w_m(0x0001, A0 + OBJ_ANIM);                charge(16);  // MOVE.W #1,$20(A0)
    move_b_m(0xFF, A0 + EFFECT_LOADED_FRAME);       charge(16);  // MOVE.B #$FF,$34(A0)
    move_l_m(0x01952A, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$01952A,(A0)
loc_01952A:
    movea_w(read16(A0 + EFFECT_PARENT), A2);        charge(12);  // MOVEA.W $42(A0),A2
    btst_m(STATUS2_INVINCIBLE, A2 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #1,$2B(A2)
    charge(10); if (!Z()) goto loc_0195A4;                       // BNE.S loc_0195A4
    move_w_m(read16(A2 + OBJ_X), A0 + OBJ_X);       charge(20);  // MOVE.W $10(A2),$10(A0)
    move_w_m(read16(A2 + OBJ_Y), A0 + OBJ_Y);       charge(20);  // MOVE.W $14(A2),$14(A0)
    move_b_m(read8(A2 + OBJ_STATUS), A0 + OBJ_STATUS);  charge(20);  // MOVE.B $2A(A2),$2A(A0)
    and_b_m(1, A0 + OBJ_STATUS);                    charge(20);  // ANDI.B #1,$2A(A0)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto upright;                            // BEQ.S upright
    or_b_m(2, A0 + OBJ_STATUS);                     charge(20);  // ORI.B #2,$2A(A0)
upright:
    and_w_m(0x7FFF, A0 + OBJ_ART_TILE);             charge(20);  // ANDI.W #$7FFF,$A(A0)
    tst_w(read16(A2 + OBJ_ART_TILE));               charge(12);  // TST.W $A(A2)
    charge(10); if (!N()) goto low_priority;                     // BPL.S low_priority
    or_w_m(0x8000, A0 + OBJ_ART_TILE);              charge(20);  // ORI.W #$8000,$A(A0)
low_priority:
    movea_l(DEFAULT_EFFECT_ANIMS, A1);              charge(12);  // LEA ($0199EA).l,A1
    JSR(0x019578, func_01ABE8, 20);                              // JSR ($01ABE8).l
    // Frame 7 moves the player's special move on to its second phase.
    cmp_b(7, read8(A0 + OBJ_MAPPING_FRAME));        charge(16);  // CMPI.B #7,$22(A0)
    charge(10); if (!Z()) goto phase_done;                       // BNE.S phase_done
    tst_b(read8(A2 + OBJ_AIR_ACTION));              charge(12);  // TST.B $2F(A2)
    charge(8); if (Z()) goto phase_done;                         // BEQ.S phase_done
    move_b_m(2, A2 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #2,$2F(A2)
phase_done:
    // Only frames 0 and 3 bring tiles of their own.
    move_b(read8(A0 + OBJ_MAPPING_FRAME), D0);      charge(12);  // MOVE.B $22(A0),D0
    charge(8); if (Z()) goto stream;                             // BEQ.S stream
    cmp_b(3, D0);                                   charge(8);   // CMPI.B #3,D0
    charge(10); if (!Z()) goto show;                             // BNE.S show
stream:
    JSR(0x01959E, func_01999A, 20);                              // JSR ($01999A).l
show:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_0195A4:
    RTS();                                                       // RTS
}
uint32_t func_0194CE(uint32_t) { return default_effect(0x0194CE); }
uint32_t func_01952A(uint32_t) { return default_effect(0x01952A); }
uint32_t func_0195A4(uint32_t) { return default_effect(0x0195A4); }

// A0 = the kind-4 protection effect; A2 = its player.
static uint32_t kind4_effect(uint32_t entry) {
    switch (entry) {
    case 0x0195F0: goto loc_0195F0;
    case 0x019602: goto loc_019602;
    case 0x019690: goto loc_019690;
    case 0x019692: goto loc_019692;
    case 0x0196B4: goto loc_0196B4;
    }
loc_0195A6:
    move_l_m(0x019AC6, A0 + OBJ_MAPPINGS);          charge(24);  // MOVE.L #$019AC6,$C(A0)
    move_l_m(KIND4_EFFECT_DMA_LISTS, A0 + EFFECT_DMA_LISTS);  charge(24);  // MOVE.L #$019CE6,$3C(A0)
    move_l_m(KIND4_EFFECT_ART, A0 + EFFECT_ART_SOURCE);  charge(24);  // MOVE.L #$18C704,$38(A0)
    move_b_m(4, A0 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    move_b_m(24, A0 + OBJ_WIDTH_PIXELS);            charge(16);  // MOVE.B #24,7(A0)
    move_b_m(24, A0 + OBJ_HEIGHT_PIXELS);           charge(16);  // MOVE.B #24,6(A0)
    move_w_m(0x079C, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$79C,$A(A0)
    move_w_m(0xF380, A0 + EFFECT_ART_VRAM);         charge(16);  // MOVE.W #$F380,$40(A0)
    btst_m(7, PLAYER_1_ART_TILE_HIGH);              charge(16);  // BTST #7,($B00A).w
    charge(8); if (Z()) goto loc_0195F0;                         // BEQ.S loc_0195F0
    bset_m(7, A0 + OBJ_ART_TILE);                   charge(20);  // BSET #7,$A(A0)
loc_0195F0:
    move_w_m(0x0001, A0 + OBJ_ANIM);                charge(16);  // MOVE.W #1,$20(A0)
    move_b_m(0xFF, A0 + EFFECT_LOADED_FRAME);       charge(16);  // MOVE.B #$FF,$34(A0)
    move_l_m(0x019602, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$019602,(A0)
loc_019602:
    movea_w(read16(A0 + EFFECT_PARENT), A2);        charge(12);  // MOVEA.W $42(A0),A2
    btst_m(STATUS2_INVINCIBLE, A2 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #1,$2B(A2)
    charge(10); if (!Z()) goto loc_019690;                       // BNE.W loc_019690
    cmp_b(0x1C, read8(A2 + OBJ_ANIM));              charge(16);  // CMPI.B #$1C,$20(A2)
    charge(8); if (Z()) goto loc_019690;                         // BEQ.S loc_019690
    btst_m(STATUS2_SHIELD, A2 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #0,$2B(A2)
    charge(12); if (Z()) goto loc_0196B4;                        // BEQ.W loc_0196B4
    btst_m(STATUS_UNDERWATER, A2 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A2)
    charge(10); if (!Z()) goto loc_019692;                       // BNE.S loc_019692
    move_w_m(read16(A2 + OBJ_X), A0 + OBJ_X);       charge(20);  // MOVE.W $10(A2),$10(A0)
    move_w_m(read16(A2 + OBJ_Y), A0 + OBJ_Y);       charge(20);  // MOVE.W $14(A2),$14(A0)
    // Flips and priority follow the player only between animations.
    tst_b(read8(A0 + OBJ_ANIM));                    charge(12);  // TST.B $20(A0)
    charge(10); if (!Z()) goto animate;                          // BNE.S animate
    move_b_m(read8(A2 + OBJ_STATUS), A0 + OBJ_STATUS);  charge(20);  // MOVE.B $2A(A2),$2A(A0)
    and_b_m(1, A0 + OBJ_STATUS);                    charge(20);  // ANDI.B #1,$2A(A0)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto upright;                            // BEQ.S upright
    or_b_m(2, A0 + OBJ_STATUS);                     charge(20);  // ORI.B #2,$2A(A0)
upright:
    and_w_m(0x7FFF, A0 + OBJ_ART_TILE);             charge(20);  // ANDI.W #$7FFF,$A(A0)
    tst_w(read16(A2 + OBJ_ART_TILE));               charge(12);  // TST.W $A(A2)
    charge(10); if (!N()) goto animate;                          // BPL.S animate
    or_w_m(0x8000, A0 + OBJ_ART_TILE);              charge(20);  // ORI.W #$8000,$A(A0)
animate:
    movea_l(KIND4_EFFECT_ANIMS, A1);                charge(8);   // LEA $019A02(PC),A1
    JSR(0x019670, func_01ABE8, 20);                              // JSR ($01ABE8).l
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    cmp_b(15, read8(A0 + OBJ_MAPPING_FRAME));       charge(16);  // CMPI.B #15,$22(A0)
    charge(8); if (C()) goto stream;                             // BCS.S stream
    move_w_m(0x0200, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$200,8(A0)
stream:
    JSR(0x01968A, func_01999A, 20);                              // JSR ($01999A).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_019690:
    RTS();                                                       // RTS
loc_019692:
    // Under water the protection ends with a puff where the effect was last frame.
    and_b_m(0x8E, A2 + OBJ_STATUS_SECONDARY);       charge(20);  // ANDI.B #$8E,$2B(A2)
    JSR(0x01969E, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_0196B4;                       // BNE.W loc_0196B4
    move_l_m(0x01E68E, A1);                         charge(20);  // MOVE.L #$01E68E,(A1)
    move_w_m(read16(A0 + OBJ_X), A1 + OBJ_X);       charge(20);  // MOVE.W $10(A0),$10(A1)
    move_w_m(read16(A0 + OBJ_Y), A1 + OBJ_Y);       charge(20);  // MOVE.W $14(A0),$14(A1)
loc_0196B4:
    // The protection is gone: the default effect takes the slot from the next frame.
    and_b_m(0x8E, A2 + OBJ_STATUS_SECONDARY);       charge(20);  // ANDI.B #$8E,$2B(A2)
    move_l_m(0x0194CE, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$0194CE,(A0)
    RTS();                                                       // RTS
}
uint32_t func_0195A6(uint32_t) { return kind4_effect(0x0195A6); }
uint32_t func_0195F0(uint32_t) { return kind4_effect(0x0195F0); }
uint32_t func_019602(uint32_t) { return kind4_effect(0x019602); }
uint32_t func_019690(uint32_t) { return kind4_effect(0x019690); }
uint32_t func_019692(uint32_t) { return kind4_effect(0x019692); }
uint32_t func_0196B4(uint32_t) { return kind4_effect(0x0196B4); }

// Frame-driven art streaming, A0 = an effect with art_source, dma_list_table and art_vram: a
// mapping frame other than the one loaded last queues its list's runs of tiles one after
// another from art_vram on (a full DMA queue drops a run; it is not sent again). Changes
// D0-D5 and A2.
static uint32_t effect_art(uint32_t entry) {
    switch (entry) {
    case 0x0199BE: goto loc_0199BE;
    case 0x0199E8: goto loc_0199E8;
    }
loc_01999A:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_MAPPING_FRAME), D0);      charge(12);  // MOVE.B $22(A0),D0
    cmp_b(read8(A0 + EFFECT_LOADED_FRAME), D0);     charge(12);  // CMP.B $34(A0),D0
    charge(8); if (Z()) goto loc_0199E8;                         // BEQ.S loc_0199E8
    move_b_m(D0, A0 + EFFECT_LOADED_FRAME);         charge(12);  // MOVE.B D0,$34(A0)
    movea_l(read32(A0 + EFFECT_DMA_LISTS), A2);     charge(16);  // MOVEA.L $3C(A0),A2
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    adda_w(read16(A2 + sext_w(D0)), A2);            charge(18);  // ADDA.W 0(A2,D0.W),A2
    move_w(read16(pi_w(A2)), D5);                   charge(8);   // MOVE.W (A2)+,D5
    sub_w(1, D5);                                   charge(4);   // SUBQ.W #1,D5
    charge(8); if (N()) goto loc_0199E8;                         // BMI.S loc_0199E8
    move_w(read16(A0 + EFFECT_ART_VRAM), D4);       charge(12);  // MOVE.W $40(A0),D4
loc_0199BE:
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(pi_w(A2)), D1);                   charge(8);   // MOVE.W (A2)+,D1
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    lsr_w(8, D3);                                   charge(22);  // LSR.W #8,D3
    lsr_w(4, D3);                                   charge(14);  // LSR.W #4,D3
    add_w(1, D3);                                   charge(4);   // ADDQ.W #1,D3
    lsl_w(4, D3);                                   charge(14);  // LSL.W #4,D3
    and_l(0x00000FFF, D1);                          charge(14);  // ANDI.L #$FFF,D1
    lsl_l(5, D1);                                   charge(18);  // LSL.L #5,D1
    add_l(read32(A0 + EFFECT_ART_SOURCE), D1);      charge(18);  // ADD.L $38(A0),D1
    move_w(D4, D2);                                 charge(4);   // MOVE.W D4,D2
    add_w(D3, D4);                                  charge(4);   // ADD.W D3,D4
    add_w(D3, D4);                                  charge(4);   // ADD.W D3,D4
    JSR(0x0199E4, func_001526, 20);                              // JSR ($001526).l
    charge(10); if (dbra(D5)) goto loc_0199BE;                   // DBF D5,loc_0199BE
loc_0199E8:
    RTS();                                                       // RTS
}
uint32_t func_01999A(uint32_t) { return effect_art(0x01999A); }
uint32_t func_0199BE(uint32_t) { return effect_art(0x0199BE); }
uint32_t func_0199E8(uint32_t) { return effect_art(0x0199E8); }

// A0 = the kind-5 protection effect; A2 = its player. Ends like the kind-4 one, under water
// with a white flash of the underwater palette unless a palette fade runs; the special
// move's request throws four children.
static uint32_t kind5_effect(uint32_t entry) {
    switch (entry) {
    case 0x019732: goto loc_019732;
    case 0x01979A: goto loc_01979A;
    case 0x0197C4: goto loc_0197C4;
    case 0x0197C6: goto loc_0197C6;
    case 0x0197CC: goto loc_0197CC;
    case 0x0197DA: goto loc_0197DA;
    case 0x0197F2: goto loc_0197F2;
    }
loc_0196C2:
    move_l(KIND5_EXTRA_TILES, D1);                  charge(12);  // MOVE.L #$18F8E4,D1
    move_w(0xF760, D2);                             charge(8);   // MOVE.W #$F760,D2
    move_w(0x0050, D3);                             charge(8);   // MOVE.W #$50,D3
    JSR(0x0196D6, func_001526, 20);                              // JSR ($001526).l
    move_l_m(0x019DC8, A0 + OBJ_MAPPINGS);          charge(24);  // MOVE.L #$019DC8,$C(A0)
    move_l_m(KIND5_EFFECT_DMA_LISTS, A0 + EFFECT_DMA_LISTS);  charge(24);  // MOVE.L #$019EFA,$3C(A0)
    move_l_m(KIND5_EFFECT_ART, A0 + EFFECT_ART_SOURCE);  charge(24);  // MOVE.L #$18E8A4,$38(A0)
    move_b_m(4, A0 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    move_b_m(24, A0 + OBJ_WIDTH_PIXELS);            charge(16);  // MOVE.B #24,7(A0)
    move_b_m(24, A0 + OBJ_HEIGHT_PIXELS);           charge(16);  // MOVE.B #24,6(A0)
    move_w_m(0x079C, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$79C,$A(A0)
    move_w_m(0xF380, A0 + EFFECT_ART_VRAM);         charge(16);  // MOVE.W #$F380,$40(A0)
    btst_m(7, PLAYER_1_ART_TILE_HIGH);              charge(16);  // BTST #7,($B00A).w
    charge(8); if (Z()) goto prioritised;                        // BEQ.S prioritised
    bset_m(7, A0 + OBJ_ART_TILE);                   charge(20);  // BSET #7,$A(A0)
prioritised:
    move_w_m(0x0001, A0 + OBJ_ANIM);                charge(16);  // MOVE.W #1,$20(A0)
    move_b_m(0xFF, A0 + EFFECT_LOADED_FRAME);       charge(16);  // MOVE.B #$FF,$34(A0)
    move_l_m(0x019732, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$019732,(A0)
loc_019732:
    movea_w(read16(A0 + EFFECT_PARENT), A2);        charge(12);  // MOVEA.W $42(A0),A2
    btst_m(STATUS2_INVINCIBLE, A2 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #1,$2B(A2)
    charge(10); if (!Z()) goto loc_0197C4;                       // BNE.W loc_0197C4
    cmp_b(0x1C, read8(A2 + OBJ_ANIM));              charge(16);  // CMPI.B #$1C,$20(A2)
    charge(8); if (Z()) goto loc_0197C4;                         // BEQ.S loc_0197C4
    btst_m(STATUS2_SHIELD, A2 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #0,$2B(A2)
    charge(8); if (Z()) goto loc_0197CC;                         // BEQ.S loc_0197CC
    btst_m(STATUS_UNDERWATER, A2 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A2)
    charge(10); if (!Z()) goto loc_0197C6;                       // BNE.S loc_0197C6
    move_w_m(read16(A2 + OBJ_X), A0 + OBJ_X);       charge(20);  // MOVE.W $10(A2),$10(A0)
    move_w_m(read16(A2 + OBJ_Y), A0 + OBJ_Y);       charge(20);  // MOVE.W $14(A2),$14(A0)
    move_b_m(read8(A2 + OBJ_STATUS), A0 + OBJ_STATUS);  charge(20);  // MOVE.B $2A(A2),$2A(A0)
    and_b_m(1, A0 + OBJ_STATUS);                    charge(20);  // ANDI.B #1,$2A(A0)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto upright;                            // BEQ.S upright
    or_b_m(2, A0 + OBJ_STATUS);                     charge(20);  // ORI.B #2,$2A(A0)
upright:
    and_w_m(0x7FFF, A0 + OBJ_ART_TILE);             charge(20);  // ANDI.W #$7FFF,$A(A0)
    tst_w(read16(A2 + OBJ_ART_TILE));               charge(12);  // TST.W $A(A2)
    charge(10); if (!N()) goto low_priority;                     // BPL.S low_priority
    or_w_m(0x8000, A0 + OBJ_ART_TILE);              charge(20);  // ORI.W #$8000,$A(A0)
low_priority:
    // The special move's request: four children, the effect's own animation unchanged.
    tst_b(read8(A0 + OBJ_ANIM));                    charge(12);  // TST.B $20(A0)
    charge(8); if (Z()) goto loc_01979A;                         // BEQ.S loc_01979A
    JSR(0x019796, func_01980C, 18);                              // BSR.S $01980C
    clr_b_m(A0 + OBJ_ANIM);                         charge(16);  // CLR.B $20(A0)
loc_01979A:
    movea_l(KIND5_EFFECT_ANIMS, A1);                charge(8);   // LEA $019A2A(PC),A1
    JSR(0x0197A4, func_01ABE8, 20);                              // JSR ($01ABE8).l
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    cmp_b(14, read8(A0 + OBJ_MAPPING_FRAME));       charge(16);  // CMPI.B #14,$22(A0)
    charge(8); if (C()) goto stream;                             // BCS.S stream
    move_w_m(0x0200, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$200,8(A0)
stream:
    JSR(0x0197BE, func_01999A, 20);                              // JSR ($01999A).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_0197C4:
    RTS();                                                       // RTS
loc_0197C6:
    // Under water: a flash unless the level's palette fade runs.
    tst_w(read16(FADE_STEPS_LEFT));                 charge(12);  // TST.W ($EE50).w
    charge(8); if (Z()) goto loc_0197DA;                         // BEQ.S loc_0197DA
loc_0197CC:
    and_b_m(0x8E, A2 + OBJ_STATUS_SECONDARY);       charge(20);  // ANDI.B #$8E,$2B(A2)
    move_l_m(0x0194CE, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$0194CE,(A0)
    RTS();                                                       // RTS
loc_0197DA:
    move_l_m(0x01989E, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$01989E,(A0)
    and_b_m(0x8E, A2 + OBJ_STATUS_SECONDARY);       charge(20);  // ANDI.B #$8E,$2B(A2)
    movea_w(PALETTE_WATER & 0xFFFF, A1);            charge(8);   // LEA ($F080).w,A1
    movea_w(PALETTE_WATER_TARGET & 0xFFFF, A2);     charge(8);   // LEA ($F000).w,A2
    move_w(31, D0);                                 charge(8);   // MOVE.W #31,D0
loc_0197F2:
    // The underwater palette is kept in the fade target and turned white (colour 32 black).
    move_l(0x0EEE0EEE, D1);                         charge(12);  // MOVE.L #$0EEE0EEE,D1
whiten:
    move_l_m(read32(A1), pi_l(A2));                 charge(20);  // MOVE.L (A1),(A2)+
    move_l_m(D1, pi_l(A1));                         charge(12);  // MOVE.L D1,(A1)+
    charge(10); if (dbra(D0)) goto whiten;                       // DBF D0,whiten
    clr_w_m(PALETTE_WATER + 0x40);                  charge(16);  // CLR.W ($F0C0).w
    move_b_m(3, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #3,$24(A0)
    RTS();                                                       // RTS
}
uint32_t func_0196C2(uint32_t) { return kind5_effect(0x0196C2); }
uint32_t func_019732(uint32_t) { return kind5_effect(0x019732); }
uint32_t func_01979A(uint32_t) { return kind5_effect(0x01979A); }
uint32_t func_0197C4(uint32_t) { return kind5_effect(0x0197C4); }
uint32_t func_0197C6(uint32_t) { return kind5_effect(0x0197C6); }
uint32_t func_0197CC(uint32_t) { return kind5_effect(0x0197CC); }
uint32_t func_0197DA(uint32_t) { return kind5_effect(0x0197DA); }
uint32_t func_0197F2(uint32_t) { return kind5_effect(0x0197F2); }

// The flash's count-down: the fourth frame puts the palette back and hands the slot over.
uint32_t func_01989E(uint32_t) {
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto flashing;                         // BPL.S flashing
    movea_w(PALETTE_WATER_TARGET & 0xFFFF, A1);     charge(8);   // LEA ($F000).w,A1
    movea_w(PALETTE_WATER & 0xFFFF, A2);            charge(8);   // LEA ($F080).w,A2
    move_w(31, D0);                                 charge(8);   // MOVE.W #31,D0
restore:
    move_l_m(read32(pi_l(A1)), pi_l(A2));           charge(20);  // MOVE.L (A1)+,(A2)+
    charge(10); if (dbra(D0)) goto restore;                      // DBF D0,restore
    move_l_m(0x0194CE, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$0194CE,(A0)
flashing:
    RTS();                                                       // RTS
}

// A0 = the kind-6 protection effect; A2 = its player. Set up with an air refill; plays its
// own animations on the special move's request; no water test.
static uint32_t kind6_effect(uint32_t entry) {
    switch (entry) {
    case 0x019922: goto loc_019922;
    case 0x01998A: goto loc_01998A;
    case 0x01998C: goto loc_01998C;
    }
loc_0198BE:
    move_l_m(0x019F82, A0 + OBJ_MAPPINGS);          charge(24);  // MOVE.L #$019F82,$C(A0)
    move_l_m(KIND6_EFFECT_DMA_LISTS, A0 + EFFECT_DMA_LISTS);  charge(24);  // MOVE.L #$01A076,$3C(A0)
    move_l_m(KIND6_EFFECT_ART, A0 + EFFECT_ART_SOURCE);  charge(24);  // MOVE.L #$18F984,$38(A0)
    move_b_m(4, A0 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    move_b_m(24, A0 + OBJ_WIDTH_PIXELS);            charge(16);  // MOVE.B #24,7(A0)
    move_b_m(24, A0 + OBJ_HEIGHT_PIXELS);           charge(16);  // MOVE.B #24,6(A0)
    move_w_m(0x079C, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$79C,$A(A0)
    move_w_m(0xF380, A0 + EFFECT_ART_VRAM);         charge(16);  // MOVE.W #$F380,$40(A0)
    btst_m(7, PLAYER_1_ART_TILE_HIGH);              charge(16);  // BTST #7,($B00A).w
    charge(8); if (Z()) goto prioritised;                        // BEQ.S prioritised
    bset_m(7, A0 + OBJ_ART_TILE);                   charge(20);  // BSET #7,$A(A0)
prioritised:
    move_w_m(0x0001, A0 + OBJ_ANIM);                charge(16);  // MOVE.W #1,$20(A0)
    move_b_m(0xFF, A0 + EFFECT_LOADED_FRAME);       charge(16);  // MOVE.B #$FF,$34(A0)
    movea_w(read16(A0 + EFFECT_PARENT), A1);        charge(12);  // MOVEA.W $42(A0),A1
    JSR(0x01991C, func_018682, 18);                              // BSR.W $018682
    move_l_m(0x019922, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$019922,(A0)
loc_019922:
    movea_w(read16(A0 + EFFECT_PARENT), A2);        charge(12);  // MOVEA.W $42(A0),A2
    btst_m(STATUS2_INVINCIBLE, A2 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #1,$2B(A2)
    charge(10); if (!Z()) goto loc_01998A;                       // BNE.S loc_01998A
    cmp_b(0x1C, read8(A2 + OBJ_ANIM));              charge(16);  // CMPI.B #$1C,$20(A2)
    charge(8); if (Z()) goto loc_01998A;                         // BEQ.S loc_01998A
    btst_m(STATUS2_SHIELD, A2 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #0,$2B(A2)
    charge(8); if (Z()) goto loc_01998C;                         // BEQ.S loc_01998C
    move_w_m(read16(A2 + OBJ_X), A0 + OBJ_X);       charge(20);  // MOVE.W $10(A2),$10(A0)
    move_w_m(read16(A2 + OBJ_Y), A0 + OBJ_Y);       charge(20);  // MOVE.W $14(A2),$14(A0)
    move_b_m(read8(A2 + OBJ_STATUS), A0 + OBJ_STATUS);  charge(20);  // MOVE.B $2A(A2),$2A(A0)
    and_b_m(1, A0 + OBJ_STATUS);                    charge(20);  // ANDI.B #1,$2A(A0)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto upright;                            // BEQ.S upright
    or_b_m(2, A0 + OBJ_STATUS);                     charge(20);  // ORI.B #2,$2A(A0)
upright:
    and_w_m(0x7FFF, A0 + OBJ_ART_TILE);             charge(20);  // ANDI.W #$7FFF,$A(A0)
    tst_w(read16(A2 + OBJ_ART_TILE));               charge(12);  // TST.W $A(A2)
    charge(10); if (!N()) goto low_priority;                     // BPL.S low_priority
    or_w_m(0x8000, A0 + OBJ_ART_TILE);              charge(20);  // ORI.W #$8000,$A(A0)
low_priority:
    movea_l(KIND6_EFFECT_ANIMS, A1);                charge(8);   // LEA $019A7A(PC),A1
    JSR(0x01997E, func_01ABE8, 20);                              // JSR ($01ABE8).l
    JSR(0x019984, func_01999A, 20);                              // JSR ($01999A).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_01998A:
    RTS();                                                       // RTS
loc_01998C:
    and_b_m(0x8E, A2 + OBJ_STATUS_SECONDARY);       charge(20);  // ANDI.B #$8E,$2B(A2)
    move_l_m(0x0194CE, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$0194CE,(A0)
    RTS();                                                       // RTS
}
uint32_t func_0198BE(uint32_t) { return kind6_effect(0x0198BE); }
uint32_t func_019922(uint32_t) { return kind6_effect(0x019922); }
uint32_t func_01998A(uint32_t) { return kind6_effect(0x01998A); }
uint32_t func_01998C(uint32_t) { return kind6_effect(0x01998C); }
