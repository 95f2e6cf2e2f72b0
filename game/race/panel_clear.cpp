// The zone-select screen's one-shot vertical-blank hook: when the entry panel slides
// back, plane A columns 2-10, rows 4-41 are refilled with priority cells, and the boxes of
// the current page are cleared.
#include "game/system/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t IDLE_SCREEN_ROUTINE = 0x00A85C;  // a bare return
static constexpr uint32_t PAGE_BOX_CLEAR = 0x00B006;

// Remove the hook, then fill the columns with auto-increment 0x80 (one row per word).
uint32_t func_00AFC8(uint32_t v) {
    move_l_m(IDLE_SCREEN_ROUTINE, SCRIPTED_SCREEN_ROUTINE); charge(24); // MOVE.L #$A85C,($EF44).w
    move_l(0x42040003, D0);                         charge(12);  // MOVE.L #$42040003,D0
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    move_l(0x80008000, D1);                         charge(12);  // MOVE.L #$80008000,D1
    write16(A6 + 4, 0x8F80); flags_move_w(0x8F80);  charge(16);  // MOVE.W #$8F80,4(A6)
    moveq(8, D2);                                   charge(4);   // MOVEQ #8,D2
    JMP(0x00AFEA);
}

// One column of 38 cells.
uint32_t func_00AFEA(uint32_t v) {
    moveq(0x12, D3);                                charge(4);   // MOVEQ #$12,D3
    write32(A6 + 4, D0); flags_move_l(D0);          charge(16);  // MOVE.L D0,4(A6)
    JMP(0x00AFF0);
}

// The column's fill; then the next column, or auto-increment 2 again and the page boxes.
uint32_t func_00AFF0(uint32_t v) {
fill:
    write32(A6, D1); flags_move_l(D1);              charge(12);  // MOVE.L D1,(A6)
    charge(10); if (dbra(D3)) goto fill;                         // DBF D3
    add_l(0x00020000, D0);                          charge(16);  // ADDI.L #$20000,D0
    charge(10); if (dbra(D2)) JMP(0x00AFEA);                     // DBF D2
    write16(A6 + 4, 0x8F02); flags_move_w(0x8F02);  charge(16);  // MOVE.W #$8F02,4(A6)
    JMP(PAGE_BOX_CLEAR);
}
