// Character 1's attached sprite: a second object in a reserved slot that sits on the
// character (its parent, named by the low word of the parent's slot in +$30), takes its
// angle, facing, position and drawing priority every frame and plays an animation chosen
// from the parent's through a selection table, with its own art. Two versions: the full
// screen one (slot 97) and the competition one (slot 96 for a character 1 in slot 0, else
// slot 97).
#include "game/objects/ram.h"
#include "game/partner/ram.h"
#include "runtime/translated.h"

constexpr uint32_t ATTACHED_MAPPINGS = 0x344BB8;
constexpr uint32_t ATTACHED_SCRIPTS = 0x016196;          // the sprite's script table
constexpr uint32_t ATTACHED_SELECTION = 0x016164;        // bytes: the sprite's anim by selection index
constexpr uint32_t SPLIT_ATTACHED_MAPPINGS = 0x2A00A4;
constexpr uint32_t SPLIT_ATTACHED_SCRIPTS = 0x0162C2;
constexpr uint32_t SPLIT_ATTACHED_SELECTION = 0x0162A0;

// Full screen (A0 = the sprite): the display set-up, then every frame the parent's place,
// the selection index (4 while the parent pushes in its frames 0xA9-0xAC, unless a push
// region drives it), the animation and its y-flip under reversed gravity (not in animation
// 3), the art and the display. Pieces: 0x0160D2 the frame routine, 0x016106 selection,
// 0x01612C new animation, 0x01613C animate, 0x01615A art and display.
static uint32_t attached_sprite(uint32_t entry) {
    switch (entry) {
    case 0x0160D2: goto loc_0160D2;
    case 0x016106: goto loc_016106;
    case 0x01612C: goto loc_01612C;
    case 0x01613C: goto loc_01613C;
    case 0x01615A: goto loc_01615A;
    }
loc_0160A6:
    move_l_m(ATTACHED_MAPPINGS, A0 + OBJ_MAPPINGS); charge(24);  // MOVE.L #$344BB8,$C(A0)
    move_w_m(0x06B0, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$6B0,$A(A0)
    move_w_m(0x0100, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$100,8(A0)
    move_b_m(0x18, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$18,7(A0)
    move_b_m(0x18, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$18,6(A0)
    move_b_m(4, A0 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A0)
    move_l_m(0x0160D2, A0 + OBJ_CODE);             charge(20);  // MOVE.L #$0160D2,(A0)
loc_0160D2:
    movea_w(read16(A0 + OBJ_ATTACHED_PARENT), A2);  charge(12);  // MOVEA.W $30(A0),A2
    move_b_m(read8(A2 + OBJ_ANGLE), A0 + OBJ_ANGLE); charge(20); // MOVE.B $26(A2),$26(A0)
    move_b_m(read8(A2 + OBJ_STATUS), A0 + OBJ_STATUS); charge(20); // MOVE.B $2A(A2),$2A(A0)
    move_w_m(read16(A2 + OBJ_X), A0 + OBJ_X);       charge(20);  // MOVE.W $10(A2),$10(A0)
    move_w_m(read16(A2 + OBJ_Y), A0 + OBJ_Y);       charge(20);  // MOVE.W $14(A2),$14(A0)
    move_w_m(read16(A2 + OBJ_PRIORITY), A0 + OBJ_PRIORITY); charge(20); // MOVE.W 8(A2),8(A0)
    and_w_m(0x7FFF, A0 + OBJ_ART_TILE);             charge(20);  // ANDI.W #$7FFF,$A(A0)
    tst_w(read16(A2 + OBJ_ART_TILE));               charge(12);  // TST.W $A(A2)
    charge(10); if (!N()) goto loc_016106;                       // BPL.S loc_016106
    or_w_m(0x8000, A0 + OBJ_ART_TILE);              charge(20);  // ORI.W #$8000,$A(A0)
loc_016106:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A2 + OBJ_ANIM), D0);               charge(12);  // MOVE.B $20(A2),D0
    btst_m(STATUS_PUSHING, A2 + OBJ_STATUS);        charge(16);  // BTST #5,$2A(A2)
    charge(8); if (Z()) goto loc_01612C;                         // BEQ.S loc_01612C
    tst_b(read8(STREAM_FLAG_P2));                   charge(12);  // TST.B ($F7C9).w
    charge(10); if (!Z()) goto loc_01612C;                       // BNE.S loc_01612C
    cmp_b(0xA9, read8(A2 + OBJ_MAPPING_FRAME));     charge(16);  // CMPI.B #$A9,$22(A2)
    charge(8); if (C()) goto loc_01612C;                         // BCS.S loc_01612C
    cmp_b(0xAC, read8(A2 + OBJ_MAPPING_FRAME));     charge(16);  // CMPI.B #$AC,$22(A2)
    charge(10); if (cc_hi()) goto loc_01612C;                    // BHI.S loc_01612C
    moveq(4, D0);                                   charge(4);   // MOVEQ #4,D0
loc_01612C:
    cmp_b(read8(A0 + OBJ_ATTACHED_LAST_ANIM), D0);  charge(12);  // CMP.B $34(A0),D0
    charge(8); if (Z()) goto loc_01613C;                         // BEQ.S loc_01613C
    move_b_m(D0, A0 + OBJ_ATTACHED_LAST_ANIM);      charge(12);  // MOVE.B D0,$34(A0)
    move_b_m(read8(ATTACHED_SELECTION + sext_w(D0)), A0 + OBJ_ANIM); charge(22); // MOVE.B $016164(PC,D0.W),$20(A0)
loc_01613C:
    movea_l(ATTACHED_SCRIPTS, A1);                  charge(12);  // LEA ($016196).l,A1
    BSR(0x016146, func_015868, 18);                              // BSR.W $015868
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_01615A;                         // BEQ.S loc_01615A
    cmp_b(3, read8(A0 + OBJ_ANIM));                 charge(16);  // CMPI.B #3,$20(A0)
    charge(8); if (Z()) goto loc_01615A;                         // BEQ.S loc_01615A
    eor_b_m(2, A0 + OBJ_RENDER_FLAGS);              charge(20);  // EORI.B #2,4(A0)
loc_01615A:
    BSR(0x01615E, func_015C3E, 18);                              // BSR.W $015C3E
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_0160A6(uint32_t) { return attached_sprite(0x0160A6); }
uint32_t func_0160D2(uint32_t) { return attached_sprite(0x0160D2); }
uint32_t func_016106(uint32_t) { return attached_sprite(0x016106); }
uint32_t func_01612C(uint32_t) { return attached_sprite(0x01612C); }
uint32_t func_01613C(uint32_t) { return attached_sprite(0x01613C); }
uint32_t func_01615A(uint32_t) { return attached_sprite(0x01615A); }

// Competition version (A0 = the sprite): its art in slot 97's place at tile 0x06B0 or
// slot 96's at 0x0690; the selection index 4 while the parent pushes, unless its animation
// is 5. Pieces: 0x016214 the rest of the set-up, 0x016232 the frame routine, 0x016266
// selection, 0x01627C new animation, 0x01628C animate, art and display.
static uint32_t split_attached_sprite(uint32_t entry) {
    switch (entry) {
    case 0x016214: goto loc_016214;
    case 0x016232: goto loc_016232;
    case 0x016266: goto loc_016266;
    case 0x01627C: goto loc_01627C;
    case 0x01628C: goto loc_01628C;
    }
loc_0161FA:
    move_l_m(SPLIT_ATTACHED_MAPPINGS, A0 + OBJ_MAPPINGS); charge(24); // MOVE.L #$2A00A4,$C(A0)
    move_w_m(0x06B0, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$6B0,$A(A0)
    cmpa_w(0xCC0A, A0);                             charge(10);  // CMPA.W #$CC0A,A0
    charge(8); if (Z()) goto loc_016214;                         // BEQ.S loc_016214
    move_w_m(0x0690, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$690,$A(A0)
loc_016214:
    move_w_m(0x0100, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$100,8(A0)
    move_b_m(0x18, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$18,7(A0)
    move_b_m(0x18, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$18,6(A0)
    move_b_m(4, A0 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A0)
    move_l_m(0x016232, A0 + OBJ_CODE);             charge(20);  // MOVE.L #$016232,(A0)
loc_016232:
    movea_w(read16(A0 + OBJ_ATTACHED_PARENT), A2);  charge(12);  // MOVEA.W $30(A0),A2
    move_b_m(read8(A2 + OBJ_ANGLE), A0 + OBJ_ANGLE); charge(20); // MOVE.B $26(A2),$26(A0)
    move_b_m(read8(A2 + OBJ_STATUS), A0 + OBJ_STATUS); charge(20); // MOVE.B $2A(A2),$2A(A0)
    move_w_m(read16(A2 + OBJ_X), A0 + OBJ_X);       charge(20);  // MOVE.W $10(A2),$10(A0)
    move_w_m(read16(A2 + OBJ_Y), A0 + OBJ_Y);       charge(20);  // MOVE.W $14(A2),$14(A0)
    move_w_m(read16(A2 + OBJ_PRIORITY), A0 + OBJ_PRIORITY); charge(20); // MOVE.W 8(A2),8(A0)
    and_w_m(0x7FFF, A0 + OBJ_ART_TILE);             charge(20);  // ANDI.W #$7FFF,$A(A0)
    tst_w(read16(A2 + OBJ_ART_TILE));               charge(12);  // TST.W $A(A2)
    charge(10); if (!N()) goto loc_016266;                       // BPL.S loc_016266
    or_w_m(0x8000, A0 + OBJ_ART_TILE);              charge(20);  // ORI.W #$8000,$A(A0)
loc_016266:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A2 + OBJ_ANIM), D0);               charge(12);  // MOVE.B $20(A2),D0
    btst_m(STATUS_PUSHING, A2 + OBJ_STATUS);        charge(16);  // BTST #5,$2A(A2)
    charge(8); if (Z()) goto loc_01627C;                         // BEQ.S loc_01627C
    cmp_b(5, D0);                                   charge(8);   // CMPI.B #5,D0
    charge(8); if (Z()) goto loc_01627C;                         // BEQ.S loc_01627C
    moveq(4, D0);                                   charge(4);   // MOVEQ #4,D0
loc_01627C:
    cmp_b(read8(A0 + OBJ_ATTACHED_LAST_ANIM), D0);  charge(12);  // CMP.B $34(A0),D0
    charge(8); if (Z()) goto loc_01628C;                         // BEQ.S loc_01628C
    move_b_m(D0, A0 + OBJ_ATTACHED_LAST_ANIM);      charge(12);  // MOVE.B D0,$34(A0)
    move_b_m(read8(SPLIT_ATTACHED_SELECTION + sext_w(D0)), A0 + OBJ_ANIM); charge(22); // MOVE.B $0162A0(PC,D0.W),$20(A0)
loc_01628C:
    movea_l(SPLIT_ATTACHED_SCRIPTS, A1);            charge(12);  // LEA ($0162C2).l,A1
    BSR(0x016296, func_015CD6, 18);                              // BSR.W $015CD6
    BSR(0x01629A, func_016022, 18);                              // BSR.W $016022
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_0161FA(uint32_t) { return split_attached_sprite(0x0161FA); }
uint32_t func_016214(uint32_t) { return split_attached_sprite(0x016214); }
uint32_t func_016232(uint32_t) { return split_attached_sprite(0x016232); }
uint32_t func_016266(uint32_t) { return split_attached_sprite(0x016266); }
uint32_t func_01627C(uint32_t) { return split_attached_sprite(0x01627C); }
uint32_t func_01628C(uint32_t) { return split_attached_sprite(0x01628C); }
