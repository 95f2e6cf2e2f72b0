// The item display of a save slot: a child of the save-slot object that draws the seven
// items of the slot's record as seven sub-sprites on its parent, each with its own frame
// for state 1 or 2 (0x10 + item) and for state 3 (0x1C + item), frame 0 for state 0.
#include "game/save/ram.h"
#include "game/screens/save_slots/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Every frame: the child's drawing fields, the parent's position and record, one
// sub-sprite per item, display.
static uint32_t slot_items(uint32_t entry) {
    switch (entry) {
    case 0x00D750: goto loc_00D750;
    case 0x00D768: goto loc_00D768;
    case 0x00D774: goto loc_00D774;
    }
loc_00D70C:
    move_b_m(0x40, A0 + OBJ_RENDER_FLAGS);          charge(16);  // MOVE.B #$40,4(A0)
    move_w_m(SLOT_SCREEN_ART_TILE, A0 + OBJ_ART_TILE); charge(16); // MOVE.W #$829F,$A(A0)
    move_l_m(SLOT_SCREEN_MAPPINGS, A0 + OBJ_MAPPINGS); charge(24); // MOVE.L #$CE0E,$C(A0)
    move_b_m(0x40, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$40,7(A0)
    move_w_m(7, A0 + OBJ_SUB_SPRITE_COUNT);         charge(16);  // MOVE.W #7,$16(A0)
    movea_w(read16(A0 + ITEM_CHILD_PARENT), A1);    charge(12);  // MOVEA.W $48(A0),A1
    movea_l(read32(A1 + SLOT_RECORD_PTR), A2);      charge(16);  // MOVEA.L $30(A1),A2
    move_w(read16(A2 + SLOT_ITEMS), D4);            charge(12);  // MOVE.W 6(A2),D4
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    move_w(read16(A1 + OBJ_Y), D1);                 charge(12);  // MOVE.W $14(A1),D1
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
    move_w_m(D1, A0 + OBJ_Y);                       charge(12);  // MOVE.W D1,$14(A0)
    movea_l(A0 + 0x18, A1);                         charge(8);   // LEA $18(A0),A1
    moveq(0x10, D2);                                charge(4);   // MOVEQ #$10,D2
    moveq(6, D3);                                   charge(4);   // MOVEQ #6,D3
loc_00D750:
    // One item: its two bits from the top of D4; an item at 0 keeps its old position.
    clr_b_m(A1 + 5);                                charge(16);  // CLR.B 5(A1)
    moveq(0, D6);                                   charge(4);   // MOVEQ #0,D6
    rol_w(2, D4);                                   charge(10);  // ROL.W #2,D4
    move_w(D4, D5);                                 charge(4);   // MOVE.W D4,D5
    and_w(3, D5);                                   charge(8);   // ANDI.W #3,D5
    charge(8); if (Z()) goto loc_00D774;                         // BEQ.S loc_00D774
    cmp_w(3, D5);                                   charge(8);   // CMPI.W #3,D5
    charge(10); if (!Z()) goto loc_00D768;                       // BNE.S loc_00D768
    moveq(12, D6);                                  charge(4);   // MOVEQ #12,D6
loc_00D768:
    add_b(D2, D6);                                  charge(4);   // ADD.B D2,D6
    move_w_m(D0, A1);                               charge(8);   // MOVE.W D0,(A1)
    move_w_m(D1, A1 + 2);                           charge(12);  // MOVE.W D1,2(A1)
    move_b_m(D6, A1 + 5);                           charge(12);  // MOVE.B D6,5(A1)
loc_00D774:
    add_w(1, D2);                                   charge(4);   // ADDQ.W #1,D2
    adda_w(6, A1);                                  charge(8);   // ADDQ.W #6,A1
    charge(10); if (dbra(D3)) goto loc_00D750;                   // DBF D3,loc_00D750
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_00D70C(uint32_t) { return slot_items(0x00D70C); }
uint32_t func_00D750(uint32_t) { return slot_items(0x00D750); }
uint32_t func_00D768(uint32_t) { return slot_items(0x00D768); }
uint32_t func_00D774(uint32_t) { return slot_items(0x00D774); }
