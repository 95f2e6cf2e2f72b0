// Protection overlay: a sprite placed from ROM data that sits on its player (+$42) while the
// player is protected, hidden while it is invulnerable, taking its position, flips and
// sprite priority every frame; it deletes itself once the protection is gone.
#include "game/common_objects/ram.h"
#include "game/players/ram.h"
#include "runtime/translated.h"

constexpr uint32_t OVERLAY_ROUTINES = 0x018764;        // ROM: two word offsets, by routine

// The code pointer, by routine through the ROM table after the jump.
uint32_t func_018756(uint32_t) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(OVERLAY_ROUTINES + sext_w(D0)), D1);  charge(14);  // MOVE.W $018764(PC,D0.W),D1
    charge(14); JMP(OVERLAY_ROUTINES + sext_w(D1));              // JMP $018764(PC,D1.W)
}

// A0 = the overlay; A2 = its player.
static uint32_t protection_overlay(uint32_t entry) {
    switch (entry) {
    case 0x01878C: goto loc_01878C;
    case 0x0187C4: goto loc_0187C4;
    case 0x0187D6: goto loc_0187D6;
    case 0x0187D8: goto loc_0187D8;
    }
loc_018768:
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    move_l_m(0x018A42, A0 + OBJ_MAPPINGS);          charge(24);  // MOVE.L #$018A42,$C(A0)
    move_b_m(4, A0 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    move_b_m(0x18, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$18,7(A0)
    move_w_m(0x079C, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$79C,$A(A0)
loc_01878C:
    movea_w(read16(A0 + EFFECT_PARENT), A2);        charge(12);  // MOVEA.W $42(A0),A2
    btst_m(STATUS2_INVINCIBLE, A2 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #1,$2B(A2)
    charge(10); if (!Z()) goto loc_0187D6;                       // BNE.S loc_0187D6
    btst_m(STATUS2_SHIELD, A2 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #0,$2B(A2)
    charge(8); if (Z()) goto loc_0187D8;                         // BEQ.S loc_0187D8
    move_w_m(read16(A2 + OBJ_X), A0 + OBJ_X);       charge(20);  // MOVE.W $10(A2),$10(A0)
    move_w_m(read16(A2 + OBJ_Y), A0 + OBJ_Y);       charge(20);  // MOVE.W $14(A2),$14(A0)
    move_b_m(read8(A2 + OBJ_STATUS), A0 + OBJ_STATUS);  charge(20);  // MOVE.B $2A(A2),$2A(A0)
    and_w_m(0x7FFF, A0 + OBJ_ART_TILE);             charge(20);  // ANDI.W #$7FFF,$A(A0)
    tst_w(read16(A2 + OBJ_ART_TILE));               charge(12);  // TST.W $A(A2)
    charge(10); if (!N()) goto loc_0187C4;                       // BPL.S loc_0187C4
    or_w_m(0x8000, A0 + OBJ_ART_TILE);              charge(20);  // ORI.W #$8000,$A(A0)
loc_0187C4:
    movea_l(0x018A34, A1);                          charge(12);  // LEA ($018A34).l,A1
    JSR(0x0187D0, func_01ABE8, 20);                              // JSR ($01ABE8).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_0187D6:
    RTS();                                                       // RTS
loc_0187D8:
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}
uint32_t func_018768(uint32_t) { return protection_overlay(0x018768); }
uint32_t func_01878C(uint32_t) { return protection_overlay(0x01878C); }
uint32_t func_0187C4(uint32_t) { return protection_overlay(0x0187C4); }
uint32_t func_0187D6(uint32_t) { return protection_overlay(0x0187D6); }
uint32_t func_0187D8(uint32_t) { return protection_overlay(0x0187D8); }
