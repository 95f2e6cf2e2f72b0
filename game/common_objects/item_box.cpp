// Item box: a solid box standing (or falling) on the terrain that carries and pushes the
// players and offers a touch box. The touch response bumps it or sets its routine to the
// break step, which frees the players on it, releases the payload icon and an explosion
// into free slots after it, marks its respawn byte (bit 0) and leaves broken remains; a box
// whose respawn byte is marked comes back as broken remains. A vertically flipped box
// falls upward and lands against the ceiling.
#include "game/common_objects/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

constexpr uint32_t ITEM_BOX_ROUTINES = 0x01D574;   // word offsets by routine: set-up, main, break
constexpr uint32_t ITEM_BOX_SCRIPTS = 0x01DB3A;    // one script per subtype; 0x0A breaks to frame 0x0B
constexpr uint32_t ITEM_BOX_MAPPINGS = 0x01DBA2;
constexpr uint32_t OBJ_BOX_FALLING = 0x3C;         // byte: nonzero while the box falls
constexpr uint32_t OBJ_BOX_BREAKER = 0x42;         // word: slot word of the player that broke the box

static uint32_t item_box(uint32_t entry) {
    switch (entry) {
    case 0x01D566: goto loc_01D566;
    case 0x01D57E: goto loc_01D57E;
    case 0x01D5DC: goto loc_01D5DC;
    case 0x01D61A: goto loc_01D61A;
    case 0x01D61E: goto loc_01D61E;
    case 0x01D63A: goto loc_01D63A;
    case 0x01D66C: goto loc_01D66C;
    case 0x01D694: goto loc_01D694;
    case 0x01D696: goto loc_01D696;
    case 0x01D6BC: goto loc_01D6BC;
    case 0x01D6BE: goto loc_01D6BE;
    case 0x01D6C2: goto loc_01D6C2;
    case 0x01D6DC: goto loc_01D6DC;
    case 0x01D70C: goto loc_01D70C;
    case 0x01D716: goto loc_01D716;
    case 0x01D746: goto loc_01D746;
    }
loc_01D566:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(ITEM_BOX_ROUTINES + sext_w(D0)), D1);  charge(14);  // MOVE.W $01D574(PC,D0.W),D1
    charge(14); JMP(ITEM_BOX_ROUTINES + sext_w(D1));             // JMP $01D574(PC,D1.W)
loc_01D57E:
    // Set-up; a box already broken comes back as its remains.
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    move_b_m(0x0F, A0 + OBJ_Y_RADIUS);              charge(16);  // MOVE.B #$F,$1E(A0)
    move_b_m(0x0F, A0 + OBJ_X_RADIUS);              charge(16);  // MOVE.B #$F,$1F(A0)
    move_l_m(ITEM_BOX_MAPPINGS, A0 + OBJ_MAPPINGS); charge(24);  // MOVE.L #$01DBA2,$C(A0)
    move_w_m(0x04C4, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$4C4,$A(A0)
    or_b_m(4, A0 + OBJ_RENDER_FLAGS);               charge(20);  // ORI.B #4,4(A0)
    move_w_m(0x0180, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$180,8(A0)
    move_b_m(0x0E, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$E,7(A0)
    move_b_m(0x10, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$10,6(A0)
    move_w(read16(A0 + OBJ_RESPAWN_ENTRY), D0);     charge(12);  // MOVE.W $48(A0),D0
    charge(8); if (Z()) goto whole;                              // BEQ.S whole
    movea_w(D0, A2);                                charge(4);   // MOVEA.W D0,A2
    btst_m(0, A2);                                  charge(12);  // BTST #0,(A2)
    charge(8); if (Z()) goto whole;                              // BEQ.S whole
    move_b_m(0x0B, A0 + OBJ_MAPPING_FRAME);         charge(16);  // MOVE.B #$B,$22(A0)
    move_l_m(0x01B588, A0);                         charge(20);  // MOVE.L #$01B588,(A0)
    RTS();                                                       // RTS
whole:
    move_b_m(0x46, A0 + OBJ_COLLISION_FLAGS);       charge(16);  // MOVE.B #$46,$28(A0)
    move_b_m(read8(A0 + OBJ_SUBTYPE), A0 + OBJ_ANIM);  charge(20);  // MOVE.B $2C(A0),$20(A0)
loc_01D5DC:
    // Main: fall, solid against both players, touchable, animated, shown.
    BSR(0x01D5E0, func_01D63A, 18);                              // BSR.W $01D63A
    moveq(0x19, D1);                                charge(4);   // MOVEQ #$19,D1
    moveq(0x10, D2);                                charge(4);   // MOVEQ #$10,D2
    moveq(0x11, D3);                                charge(4);   // MOVEQ #$11,D3
    move_w(read16(A0 + OBJ_X), D4);                 charge(12);  // MOVE.W $10(A0),D4
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    moveq(3, D6);                                   charge(4);   // MOVEQ #3,D6
    movem_l_store_predec(0x001E, A7);               charge(40);  // MOVEM.L D1-D4,-(A7)
    BSR(0x01D5F8, func_01D696, 18);                              // BSR.W $01D696
    movem_l_load_postinc(0x001E, A7);               charge(44);  // MOVEM.L (A7)+,D1-D4
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    moveq(4, D6);                                   charge(4);   // MOVEQ #4,D6
    BSR(0x01D606, func_01D6C2, 18);                              // BSR.W $01D6C2
    JSR(0x01D60C, func_01040C, 20);                              // JSR ($01040C).l
    movea_l(ITEM_BOX_SCRIPTS, A1);                  charge(12);  // LEA ($01DB3A).l,A1
    BSR(0x01D616, func_01ABE8, 18);                              // BSR.W $01ABE8
    charge(10); goto loc_01D61A;                                 // BRA.W loc_01D61A
loc_01D61A:
    charge(10); JMP(0x01B588);                                   // BRA.W $01B588
loc_01D61E:
    // Breaking animation up to the broken frame, then the remains.
    cmp_b(0x0B, read8(A0 + OBJ_MAPPING_FRAME));     charge(16);  // CMPI.B #$B,$22(A0)
    charge(10); if (!Z()) goto animate;                          // BNE.S animate
    move_l_m(0x01D61A, A0);                         charge(20);  // MOVE.L #$01D61A,(A0)
animate:
    movea_l(ITEM_BOX_SCRIPTS, A1);                  charge(12);  // LEA ($01DB3A).l,A1
    JSR(0x01D638, func_01ABE8, 20);                              // JSR ($01ABE8).l
    charge(10); goto loc_01D61A;                                 // BRA.S loc_01D61A
loc_01D63A:
    // Falling step: with gravity until the floor is reached.
    tst_b(read8(A0 + OBJ_BOX_FALLING));             charge(12);  // TST.B $3C(A0)
    charge(8); if (Z()) goto loc_01D694;                         // BEQ.S loc_01D694
    btst_m(1, A0 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #1,4(A0)
    charge(10); if (!Z()) goto loc_01D66C;                       // BNE.S loc_01D66C
    JSR(0x01D64E, func_01AB32, 20);                              // JSR ($01AB32).l
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(8); if (N()) goto loc_01D694;                         // BMI.S loc_01D694
    JSR(0x01D65A, func_00F938, 20);                              // JSR ($00F938).l
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (cc_gt()) goto loc_01D694;                    // BGT.S loc_01D694
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    clr_w_m(A0 + OBJ_YVEL);                         charge(16);  // CLR.W $1A(A0)
    clr_b_m(A0 + OBJ_BOX_FALLING);                  charge(16);  // CLR.B $3C(A0)
    RTS();                                                       // RTS
loc_01D66C:
    // Flipped: falls upward until the ceiling is reached.
    JSR(0x01D672, func_01AB52, 20);                              // JSR ($01AB52).l
    sub_w_m(0x38, A0 + OBJ_YVEL);                   charge(20);  // SUBI.W #$38,$1A(A0)
    charge(10); if (!N()) goto loc_01D694;                       // BPL.S loc_01D694
    JSR(0x01D680, func_00FC12, 20);                              // JSR ($00FC12).l
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (cc_gt()) goto loc_01D694;                    // BGT.S loc_01D694
    sub_w_m(D1, A0 + OBJ_Y);                        charge(16);  // SUB.W D1,$14(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_b_m(0, A0 + OBJ_BOX_FALLING);              charge(16);  // MOVE.B #0,$3C(A0)
loc_01D694:
    RTS();                                                       // RTS
loc_01D696:
    // Player 1: standing on it, or passing into it to break it (rolling, or character 2
    // in its special phases 1 and 3), or stopped by it.
    btst_m(D6, A0 + OBJ_STATUS);                    charge(12);  // BTST D6,$2A(A0)
    charge(10); if (!Z()) goto loc_01D6DC;                       // BNE.S loc_01D6DC
    cmp_b(2, read8(A1 + OBJ_ANIM));                 charge(16);  // CMPI.B #2,$20(A1)
    charge(8); if (Z()) goto loc_01D6BC;                         // BEQ.S loc_01D6BC
    cmp_b(2, read8(A1 + OBJ_CHAR_ID));              charge(16);  // CMPI.B #2,$38(A1)
    charge(10); if (!Z()) goto loc_01D6BE;                       // BNE.S loc_01D6BE
    cmp_b(1, read8(A1 + 0x2F));                     charge(16);  // CMPI.B #1,$2F(A1)
    charge(8); if (Z()) goto loc_01D6BC;                         // BEQ.S loc_01D6BC
    cmp_b(3, read8(A1 + 0x2F));                     charge(16);  // CMPI.B #3,$2F(A1)
    charge(10); if (!Z()) goto loc_01D6BE;                       // BNE.S loc_01D6BE
loc_01D6BC:
    RTS();                                                       // RTS
loc_01D6BE:
    charge(10); JMP(0x01DF90);                                   // BRA.W $01DF90
loc_01D6C2:
    // Player 2: always solid outside split screen.
    btst_m(4, A0 + OBJ_STATUS);                     charge(16);  // BTST #4,$2A(A0)
    charge(10); if (!Z()) goto loc_01D6DC;                       // BNE.S loc_01D6DC
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(8); if (Z()) goto loc_01D6BE;                         // BEQ.S loc_01D6BE
    cmp_b(2, read8(A1 + OBJ_ANIM));                 charge(16);  // CMPI.B #2,$20(A1)
    charge(8); if (Z()) goto loc_01D6BC;                         // BEQ.S loc_01D6BC
    charge(10); goto loc_01D6BE;                                 // BRA.W loc_01D6BE
loc_01D6DC:
    // Standing: kept on while grounded and within the box's width, else released.
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    btst_m(1, A1 + OBJ_STATUS);                     charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto release;                          // BNE.S release
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(8); if (N()) goto release;                            // BMI.S release
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (C()) goto loc_01D70C;                         // BCS.S loc_01D70C
release:
    bclr_m(3, A1 + OBJ_STATUS);                     charge(20);  // BCLR #3,$2A(A1)
    bset_m(1, A1 + OBJ_STATUS);                     charge(20);  // BSET #1,$2A(A1)
    bclr_m(D6, A0 + OBJ_STATUS);                    charge(16);  // BCLR D6,$2A(A0)
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
loc_01D70C:
    move_w(D4, D2);                                 charge(4);   // MOVE.W D4,D2
    BSR(0x01D712, func_01E19C, 18);                              // BSR.W $01E19C
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
loc_01D716:
    // Break: the players standing on or pushing the box are put in the air.
    move_b(read8(A0 + OBJ_STATUS), D0);             charge(12);  // MOVE.B $2A(A0),D0
    and_b(0x78, D0);                                charge(8);   // ANDI.B #$78,D0
    charge(8); if (Z()) goto loc_01D746;                         // BEQ.S loc_01D746
    move_b(D0, D1);                                 charge(4);   // MOVE.B D0,D1
    and_b(0x28, D1);                                charge(8);   // ANDI.B #$28,D1
    charge(8); if (Z()) goto second_player;                      // BEQ.S second_player
    and_b_m(0xD7, PLAYER_1 + OBJ_STATUS);           charge(20);  // ANDI.B #$D7,($B02A).w
    bset_m(1, PLAYER_1 + OBJ_STATUS);               charge(20);  // BSET #1,($B02A).w
second_player:
    and_b(0x50, D0);                                charge(8);   // ANDI.B #$50,D0
    charge(8); if (Z()) goto loc_01D746;                         // BEQ.S loc_01D746
    and_b_m(0xD7, PLAYER_2 + OBJ_STATUS);           charge(20);  // ANDI.B #$D7,($B074).w
    bset_m(1, PLAYER_2 + OBJ_STATUS);               charge(20);  // BSET #1,($B074).w
loc_01D746:
    // The payload and the explosion in free slots after the box; marked broken.
    and_b_m(0x03, A0 + OBJ_STATUS);                 charge(20);  // ANDI.B #3,$2A(A0)
    clr_b_m(A0 + OBJ_COLLISION_FLAGS);              charge(16);  // CLR.B $28(A0)
    BSR(0x01D754, func_01BAFA, 18);                              // BSR.W $01BAFA
    charge(10); if (!Z()) goto no_payload;                       // BNE.S no_payload
    move_l_m(0x01D7BA, A1);                         charge(20);  // MOVE.L #$01D7BA,(A1)
    move_w_m(read16(A0 + OBJ_X), A1 + OBJ_X);       charge(20);  // MOVE.W $10(A0),$10(A1)
    move_w_m(read16(A0 + OBJ_Y), A1 + OBJ_Y);       charge(20);  // MOVE.W $14(A0),$14(A1)
    move_b_m(read8(A0 + OBJ_ANIM), A1 + OBJ_ANIM);  charge(20);  // MOVE.B $20(A0),$20(A1)
    move_b_m(read8(A0 + OBJ_RENDER_FLAGS), A1 + OBJ_RENDER_FLAGS);  charge(20);  // MOVE.B 4(A0),4(A1)
    move_b_m(read8(A0 + OBJ_STATUS), A1 + OBJ_STATUS);  charge(20);  // MOVE.B $2A(A0),$2A(A1)
    move_w_m(read16(A0 + OBJ_BOX_BREAKER), A1 + OBJ_BOX_BREAKER);  charge(20);  // MOVE.W $42(A0),$42(A1)
no_payload:
    BSR(0x01D784, func_01BAFA, 18);                              // BSR.W $01BAFA
    charge(10); if (!Z()) goto no_explosion;                     // BNE.S no_explosion
    move_l_m(0x01E5E0, A1);                         charge(20);  // MOVE.L #$01E5E0,(A1)
    add_b_m(2, A1 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A1)
    move_w_m(read16(A0 + OBJ_X), A1 + OBJ_X);       charge(20);  // MOVE.W $10(A0),$10(A1)
    move_w_m(read16(A0 + OBJ_Y), A1 + OBJ_Y);       charge(20);  // MOVE.W $14(A0),$14(A1)
no_explosion:
    move_w(read16(A0 + OBJ_RESPAWN_ENTRY), D0);     charge(12);  // MOVE.W $48(A0),D0
    charge(8); if (Z()) goto shown;                              // BEQ.S shown
    movea_w(D0, A2);                                charge(4);   // MOVEA.W D0,A2
    bset_m(0, A2);                                  charge(16);  // BSET #0,(A2)
shown:
    move_b_m(0x0A, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$A,$20(A0)
    move_l_m(0x01D61E, A0);                         charge(20);  // MOVE.L #$01D61E,(A0)
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_01D566(uint32_t) { return item_box(0x01D566); }
uint32_t func_01D57E(uint32_t) { return item_box(0x01D57E); }
uint32_t func_01D5DC(uint32_t) { return item_box(0x01D5DC); }
uint32_t func_01D61A(uint32_t) { return item_box(0x01D61A); }
uint32_t func_01D61E(uint32_t) { return item_box(0x01D61E); }
uint32_t func_01D63A(uint32_t) { return item_box(0x01D63A); }
uint32_t func_01D66C(uint32_t) { return item_box(0x01D66C); }
uint32_t func_01D694(uint32_t) { return item_box(0x01D694); }
uint32_t func_01D696(uint32_t) { return item_box(0x01D696); }
uint32_t func_01D6BC(uint32_t) { return item_box(0x01D6BC); }
uint32_t func_01D6BE(uint32_t) { return item_box(0x01D6BE); }
uint32_t func_01D6C2(uint32_t) { return item_box(0x01D6C2); }
uint32_t func_01D6DC(uint32_t) { return item_box(0x01D6DC); }
uint32_t func_01D70C(uint32_t) { return item_box(0x01D70C); }
uint32_t func_01D716(uint32_t) { return item_box(0x01D716); }
uint32_t func_01D746(uint32_t) { return item_box(0x01D746); }
