// The split-screen competition's player entry: the code pointer of a competition player of
// character 0 or 2 in either player slot. It loads the slot's own speed block, camera
// offset word and effect object (A4, A5, A6) for the player routines, flickers the sprite
// of a player whose rival plays the same character (render_flags bit 3 for slot 0, bit 4
// for the other slot, changed every frame), and runs the competition player object; slot
// 0 runs the edit mode instead while that is on.
#include "game/level/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

static uint32_t competition_entry(uint32_t entry) {
    switch (entry) {
    case 0x0105E6: goto loc_0105E6;
    case 0x0105F2: goto loc_0105F2;
    }
loc_0105C4:
    cmpa_w(0xB000, A0);                             charge(10);  // CMPA.W #$B000,A0
    charge(10); if (!Z()) goto loc_0105F2;                       // BNE.S loc_0105F2
    movea_w(P1_TOP_SPEED, A4);                      charge(8);   // LEA ($F760).w,A4
    movea_w(CAMERA_Y_OFFSET, A5);                   charge(8);   // LEA ($EE2C).w,A5
    movea_w(P1_EFFECT_SLOT, A6);                    charge(8);   // LEA ($CC54).w,A6
    move_b(read8(PLAYER_2 + OBJ_CHAR_ID), D0);      charge(12);  // MOVE.B ($B082).w,D0
    cmp_b(read8(A0 + OBJ_CHAR_ID), D0);             charge(12);  // CMP.B $38(A0),D0
    charge(10); if (!Z()) goto loc_0105E6;                       // BNE.S loc_0105E6
    eor_b_m(0x08, A0 + OBJ_RENDER_FLAGS);           charge(20);  // EORI.B #8,4(A0)
loc_0105E6:
    tst_w(read16(EDIT_MODE));                       charge(12);  // TST.W ($FE08).w
    charge(8); if (Z()) JMP(0x01060E);                           // BEQ.S $01060E
    charge(12); JMP(0x092A0E);                                   // JMP ($092A0E).l
loc_0105F2:
    movea_w(P2_TOP_SPEED, A4);                      charge(8);   // LEA ($FEC0).w,A4
    movea_w(CAMERA_Y_OFFSET_DEFAULT, A5);           charge(8);   // LEA ($EE2E).w,A5
    movea_w(P2_EFFECT_SLOT, A6);                    charge(8);   // LEA ($CC9E).w,A6
    move_b(read8(PLAYER_1 + OBJ_CHAR_ID), D0);      charge(12);  // MOVE.B ($B038).w,D0
    cmp_b(read8(A0 + OBJ_CHAR_ID), D0);             charge(12);  // CMP.B $38(A0),D0
    charge(10); if (!Z()) JMP(0x01060E);                         // BNE.S $01060E
    eor_b_m(0x10, A0 + OBJ_RENDER_FLAGS);           charge(20);  // EORI.B #$10,4(A0)
    FALL_THROUGH(0x01060E);
}
uint32_t func_0105C4(uint32_t) { return competition_entry(0x0105C4); }
uint32_t func_0105E6(uint32_t) { return competition_entry(0x0105E6); }
uint32_t func_0105F2(uint32_t) { return competition_entry(0x0105F2); }
