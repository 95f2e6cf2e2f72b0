// The zone-select screen's one-shot vertical-blank hook: when the entry panel slides
// back, plane A columns 2-10, rows 4-41 are refilled with priority cells, and the boxes of
// the current page are cleared.
#include "game/system/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t IDLE_SCREEN_ROUTINE = 0x00A85C;  // a bare return

// Remove the hook, then fill the columns with auto-increment 0x80 (one row per word, one
// column of 38 cells per pass); auto-increment 2 again, and on into the clear of the
// current page's boxes.
static uint32_t panel_clear(uint32_t entry) {
    switch (entry) {
    case 0x00AFC8: goto loc_00AFC8;
    case 0x00AFEA: goto loc_00AFEA;
    case 0x00AFF0: goto loc_00AFF0;
    }
loc_00AFC8:
    move_l_m(IDLE_SCREEN_ROUTINE, SCRIPTED_SCREEN_ROUTINE); charge(24); // MOVE.L #$A85C,($EF44).w
    move_l(0x42040003, D0);                         charge(12);  // MOVE.L #$42040003,D0
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    move_l(0x80008000, D1);                         charge(12);  // MOVE.L #$80008000,D1
    move_w_m(0x8F80, A6 + 4);                       charge(16);  // MOVE.W #$8F80,4(A6)
    moveq(8, D2);                                   charge(4);   // MOVEQ #8,D2
loc_00AFEA:
    moveq(0x12, D3);                                charge(4);   // MOVEQ #$12,D3
    move_l_m(D0, A6 + 4);                           charge(16);  // MOVE.L D0,4(A6)
loc_00AFF0:
    move_l_m(D1, A6);                               charge(12);  // MOVE.L D1,(A6)
    charge(10); if (dbra(D3)) goto loc_00AFF0;                   // DBF D3,loc_00AFF0
    add_l(0x00020000, D0);                          charge(16);  // ADDI.L #$20000,D0
    charge(10); if (dbra(D2)) goto loc_00AFEA;                   // DBF D2,loc_00AFEA
    move_w_m(0x8F02, A6 + 4);                       charge(16);  // MOVE.W #$8F02,4(A6)
    FALL_THROUGH(0x00B006);
}
uint32_t func_00AFC8(uint32_t) { return panel_clear(0x00AFC8); }
uint32_t func_00AFEA(uint32_t) { return panel_clear(0x00AFEA); }
uint32_t func_00AFF0(uint32_t) { return panel_clear(0x00AFF0); }
