// Special-state orbit sprites: four sprites in slots 102-105 that loop round player 1 while
// the special state lasts. Each flies a short arc out of the player's centre (its velocity
// turns 22.5 degrees a frame) and is pulled back every six frames; they start a quarter turn
// and a frame apart once the art is in. The first one also serves the special move's request
// (its anim byte): four children thrown out of the player and a four-frame white flash.
#include "game/common_objects/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// A0 = the sprite.
static uint32_t orbit_sprites(uint32_t entry) {
    switch (entry) {
    case 0x01937C: goto loc_01937C;
    case 0x0193CA: goto loc_0193CA;
    case 0x0193EC: goto loc_0193EC;
    case 0x01941C: goto loc_01941C;
    case 0x019458: goto loc_019458;
    case 0x019480: goto loc_019480;
    case 0x019486: goto loc_019486;
    }
loc_019348:
    // The group, from slot 102: a quarter turn and one frame apart.
    movea_l(ORBIT_ART, A1);                         charge(12);  // LEA ($14C652).l,A1
    move_w(0xF380, D2);                             charge(8);   // MOVE.W #$F380,D2
    JSR(0x019358, func_001AD2, 20);                              // JSR ($001AD2).l
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    moveq(1, D1);                                   charge(4);   // MOVEQ #1,D1
    moveq(3, D2);                                   charge(4);   // MOVEQ #3,D2
each_sprite:
    move_l_m(0x01937C, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$01937C,(A1)
    move_b_m(D0, A1 + OBJ_ANGLE);                   charge(12);  // MOVE.B D0,$26(A1)
    move_b_m(D1, A1 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D1,$24(A1)
    add_b(0x40, D0);                                charge(8);   // ADDI.B #$40,D0
    add_b(1, D1);                                   charge(4);   // ADDQ.B #1,D1
    movea_l(A1 + 0x4A, A1);                         charge(8);   // LEA $4A(A1),A1
    charge(10); if (dbra(D2)) goto each_sprite;                  // DBF D2,each_sprite
loc_01937C:
    // Waiting: for the module-art queue to be idle, then for the start delay.
    tst_b(read8(MODULE_ART_STATE));                 charge(12);  // TST.B ($FF60).w
    charge(10); if (!Z()) goto waiting;                          // BNE.S waiting
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!Z()) goto waiting;                          // BNE.S waiting
    move_l_m(0x01948C, A0 + OBJ_MAPPINGS);          charge(24);  // MOVE.L #$01948C,$C(A0)
    move_b_m(4, A0 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    move_b_m(24, A0 + OBJ_WIDTH_PIXELS);            charge(16);  // MOVE.B #24,7(A0)
    move_b_m(24, A0 + OBJ_HEIGHT_PIXELS);           charge(16);  // MOVE.B #24,6(A0)
    move_w_m(0x079C, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$79C,$A(A0)
    move_b_m(6, A0 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #6,$22(A0)
    cmpa_w(0xCD7C, A0);                             charge(10);  // CMPA.W #$CD7C,A0
    charge(8); if (Z()) goto first_sprite;                       // BEQ.S first_sprite
    move_l_m(0x0193EC, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$0193EC,(A0)
    charge(10); goto loc_0193EC;                                 // BRA.S loc_0193EC
waiting:
    RTS();                                                       // RTS
first_sprite:
    move_l_m(0x0193CA, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$0193CA,(A0)
loc_0193CA:
    // The special move's request: four children from player 1 and a white flash.
    tst_b(read8(A0 + OBJ_ANIM));                    charge(12);  // TST.B $20(A0)
    charge(8); if (Z()) goto loc_0193EC;                         // BEQ.S loc_0193EC
    clr_b_m(A0 + OBJ_ANIM);                         charge(16);  // CLR.B $20(A0)
    move_w_m(read16(PLAYER_1 + OBJ_X), A0 + OBJ_X); charge(20);  // MOVE.W ($B010).w,$10(A0)
    move_w_m(read16(PLAYER_1 + OBJ_Y), A0 + OBJ_Y); charge(20);  // MOVE.W ($B014).w,$14(A0)
    moveq(2, D2);                                   charge(4);   // MOVEQ #2,D2
    JSR(0x0193E6, func_01980E, 18);                              // BSR.W $01980E
    move_b_m(4, SCREEN_FLASH_FRAMES);               charge(16);  // MOVE.B #4,($F666).w
loc_0193EC:
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(12); if (Z()) goto loc_019486;                        // BEQ.W loc_019486
    // Every third frame step (two frames each) the arc starts again from the centre.
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_01941C;                       // BPL.S loc_01941C
    move_b_m(1, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #1,$24(A0)
    add_b_m(1, A0 + OBJ_MAPPING_FRAME);             charge(16);  // ADDQ.B #1,$22(A0)
    cmp_b(3, read8(A0 + OBJ_MAPPING_FRAME));        charge(16);  // CMPI.B #3,$22(A0)
    charge(8); if (C()) goto loc_01941C;                         // BCS.S loc_01941C
    clr_b_m(A0 + OBJ_MAPPING_FRAME);                charge(16);  // CLR.B $22(A0)
    move_w_m(0, A0 + ORBIT_DX);                     charge(16);  // MOVE.W #0,$30(A0)
    move_w_m(0, A0 + ORBIT_DY);                     charge(16);  // MOVE.W #0,$34(A0)
loc_01941C:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    sub_b_m(0x10, A0 + OBJ_ANGLE);                  charge(20);  // SUBI.B #$10,$26(A0)
    JSR(0x01942E, func_001D4C, 20);                              // JSR ($001D4C).l
    asl_w(3, D0);                                   charge(12);  // ASL.W #3,D0
    asl_w(3, D1);                                   charge(12);  // ASL.W #3,D1
    move_w_m(D0, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D0,$18(A0)
    move_w_m(D1, A0 + OBJ_YVEL);                    charge(12);  // MOVE.W D1,$1A(A0)
    add_w_m(D0, A0 + ORBIT_DX);                     charge(16);  // ADD.W D0,$30(A0)
    add_w_m(D1, A0 + ORBIT_DY);                     charge(16);  // ADD.W D1,$34(A0)
    // The x offset turns with player 1's facing; the y offset never does.
    move_b(read8(A0 + ORBIT_DX), D0);               charge(12);  // MOVE.B $30(A0),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    btst_m(STATUS_FACING_LEFT, PLAYER_1 + OBJ_STATUS);  charge(16);  // BTST #0,($B02A).w
    charge(8); if (Z()) goto unmirrored;                         // BEQ.S unmirrored
    neg_w(D0);                                      charge(4);   // NEG.W D0
unmirrored:
    move_b(read8(A0 + ORBIT_DY), D1);               charge(12);  // MOVE.B $34(A0),D1
    ext_w(D1);                                      charge(4);   // EXT.W D1
loc_019458:
    move_w(read16(PLAYER_1 + OBJ_X), D2);           charge(12);  // MOVE.W ($B010).w,D2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    move_w_m(D2, A0 + OBJ_X);                       charge(12);  // MOVE.W D2,$10(A0)
    move_w(read16(PLAYER_1 + OBJ_Y), D2);           charge(12);  // MOVE.W ($B014).w,D2
    add_w(D1, D2);                                  charge(4);   // ADD.W D1,D2
    move_w_m(D2, A0 + OBJ_Y);                       charge(12);  // MOVE.W D2,$14(A0)
    and_w_m(0x7FFF, A0 + OBJ_ART_TILE);             charge(20);  // ANDI.W #$7FFF,$A(A0)
    btst_m(7, PLAYER_1_ART_TILE_HIGH);              charge(16);  // BTST #7,($B00A).w
    charge(8); if (Z()) goto loc_019480;                         // BEQ.S loc_019480
    or_w_m(0x8000, A0 + OBJ_ART_TILE);              charge(20);  // ORI.W #$8000,$A(A0)
loc_019480:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_019486:
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}
uint32_t func_019348(uint32_t) { return orbit_sprites(0x019348); }
uint32_t func_01937C(uint32_t) { return orbit_sprites(0x01937C); }
uint32_t func_0193CA(uint32_t) { return orbit_sprites(0x0193CA); }
uint32_t func_0193EC(uint32_t) { return orbit_sprites(0x0193EC); }
uint32_t func_01941C(uint32_t) { return orbit_sprites(0x01941C); }
uint32_t func_019458(uint32_t) { return orbit_sprites(0x019458); }
uint32_t func_019480(uint32_t) { return orbit_sprites(0x019480); }
uint32_t func_019486(uint32_t) { return orbit_sprites(0x019486); }

// Four children thrown from the spawner A0 (its position, mappings and art) with the
// velocities of the ROM table; D2.b is their animation (1 from the entry before). Fewer when
// the free slots run out. Changes D0, D1, A1 and A2.
static uint32_t child_spawner(uint32_t entry) {
    switch (entry) {
    case 0x01980E: goto loc_01980E;
    }
loc_01980C:
    moveq(1, D2);                                   charge(4);   // MOVEQ #1,D2
loc_01980E:
    movea_l(ORBIT_CHILD_VELOCITIES, A2);            charge(8);   // LEA $019864(PC),A2
    moveq(3, D1);                                   charge(4);   // MOVEQ #3,D1
each_child:
    JSR(0x01981A, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto spawned;                          // BNE.S spawned
    move_l_m(0x019874, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$019874,(A1)
    move_w_m(read16(A0 + OBJ_X), A1 + OBJ_X);       charge(20);  // MOVE.W $10(A0),$10(A1)
    move_w_m(read16(A0 + OBJ_Y), A1 + OBJ_Y);       charge(20);  // MOVE.W $14(A0),$14(A1)
    move_l_m(read32(A0 + OBJ_MAPPINGS), A1 + OBJ_MAPPINGS);  charge(28);  // MOVE.L $C(A0),$C(A1)
    move_w_m(read16(A0 + OBJ_ART_TILE), A1 + OBJ_ART_TILE);  charge(20);  // MOVE.W $A(A0),$A(A1)
    move_b_m(4, A1 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A1)
    move_w_m(0x0080, A1 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A1)
    move_b_m(8, A1 + OBJ_WIDTH_PIXELS);             charge(16);  // MOVE.B #8,7(A1)
    move_b_m(8, A1 + OBJ_HEIGHT_PIXELS);            charge(16);  // MOVE.B #8,6(A1)
    move_b_m(D2, A1 + OBJ_ANIM);                    charge(12);  // MOVE.B D2,$20(A1)
    move_w_m(read16(pi_w(A2)), A1 + OBJ_XVEL);      charge(16);  // MOVE.W (A2)+,$18(A1)
    move_w_m(read16(pi_w(A2)), A1 + OBJ_YVEL);      charge(16);  // MOVE.W (A2)+,$1A(A1)
    charge(10); if (dbra(D1)) goto each_child;                   // DBF D1,each_child
spawned:
    RTS();                                                       // RTS
}
uint32_t func_01980C(uint32_t) { return child_spawner(0x01980C); }
uint32_t func_01980E(uint32_t) { return child_spawner(0x01980E); }

// A thrown child: falls, plays its script and is gone when the script moves its routine on.
static uint32_t thrown_child(uint32_t entry) {
    switch (entry) {
    case 0x019898: goto loc_019898;
    }
loc_019874:
    JSR(0x01987A, func_01AB52, 20);                              // JSR ($01AB52).l
    add_w_m(0x18, A0 + OBJ_YVEL);                   charge(20);  // ADDI.W #$18,$1A(A0)
    movea_l(ORBIT_CHILD_ANIMS, A1);                 charge(12);  // LEA ($019A2A).l,A1
    JSR(0x01988C, func_01ABE8, 20);                              // JSR ($01ABE8).l
    tst_b(read8(A0 + OBJ_ROUTINE));                 charge(12);  // TST.B 5(A0)
    charge(10); if (!Z()) goto loc_019898;                       // BNE.S loc_019898
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_019898:
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}
uint32_t func_019874(uint32_t) { return thrown_child(0x019874); }
uint32_t func_019898(uint32_t) { return thrown_child(0x019898); }
