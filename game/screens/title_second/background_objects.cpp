// The second title screen's background objects: slot 1 sinks slowly while the background
// (plane B) rises into view, starts the scene's shake when it reaches its mark and then
// rides with the background, shaken with the screen; slot 2 is fixed to the background.
#include "game/screens/title_second/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t SINKING_SPRITE_MAPPINGS = 0x0CB924;
static constexpr uint32_t BACKGROUND_SPRITE_MAPPINGS = 0x0CBA4C;

static uint32_t sinking_sprite(uint32_t entry) {
    switch (entry) {
    case 0x0057A2: goto loc_0057A2;
    case 0x0057D2: goto loc_0057D2;
    case 0x0057D8: goto loc_0057D8;
    case 0x005802: goto loc_005802;
    case 0x005832: goto loc_005832;
    case 0x005848: goto loc_005848;
    }
loc_005770:
    move_l_m(SINKING_SPRITE_MAPPINGS, A0 + OBJ_MAPPINGS); charge(24); // MOVE.L #$0CB924,$C(A0)
    move_w_m(0x4680, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$4680,$A(A0)
    move_w_m(0x0140, A0 + OBJ_X);                   charge(16);  // MOVE.W #$140,$10(A0)
    move_w_m(0x00B0, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$B0,$14(A0)
    move_w_m(0x0180, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$180,8(A0)
    move_b_m(0x40, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$40,7(A0)
    move_b_m(0x40, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$40,6(A0)
    move_l_m(0x000057A2, A0 + OBJ_CODE);            charge(20);  // MOVE.L #$57A2,(A0)
loc_0057A2:
    // Half a pixel down a frame to y 0xF0, the background one pixel up to 0x100.
    cmp_w(0x00F0, read16(A0 + OBJ_Y));              charge(16);  // CMPI.W #$F0,$14(A0)
    charge(8); if (Z()) goto loc_0057D8;                         // BEQ.S loc_0057D8
    add_l_m(0x00008000, A0 + OBJ_Y);                charge(32);  // ADDI.L #$8000,$14(A0)
    cmp_w(0x0100, read16(TITLE_PLANE_B_Y));         charge(16);  // CMPI.W #$100,($EE64).w
    charge(8); if (Z()) goto loc_0057D2;                         // BEQ.S loc_0057D2
    add_w_m(1, TITLE_PLANE_B_Y);                    charge(16);  // ADDQ.W #1,($EE64).w
    movea_l(TITLE_PLANE_B_MAP, A1);                 charge(12);  // LEA ($FF7CC0).l,A1
    move_l(0x60000003, D0);                         charge(12);  // MOVE.L #$60000003,D0
    move_w(read16(TITLE_PLANE_B_Y), D1);            charge(12);  // MOVE.W ($EE64).w,D1
    BSR(0x0057D2, func_005CE8, 18);                              // BSR.W $005CE8
loc_0057D2:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_0057D8:
    // At the mark: the scene starts (shake, then the line split).
    move_l_m(read32(A0 + OBJ_X), A0 + OBJ_HOME_X);  charge(28);  // MOVE.L $10(A0),$2E(A0)
    move_l_m(read32(A0 + OBJ_Y), A0 + OBJ_HOME_Y);  charge(28);  // MOVE.L $14(A0),$32(A0)
    move_w_m(0x8000, TITLE_PLANE_B_Y_FRACTION);     charge(16);  // MOVE.W #$8000,($EE66).w
    move_w_m(0x0022, TITLE_SPLIT_TIMER);            charge(16);  // MOVE.W #$22,($EED2).w
    move_w_m(1, SCREEN_EVENT_ROUTINE);              charge(16);  // MOVE.W #1,($EEC0).w
    move_w_m(0x001E, SCREEN_SHAKE);                 charge(16);  // MOVE.W #$1E,($EECC).w
    move_l_m(0x00005802, A0 + OBJ_CODE);            charge(20);  // MOVE.L #$5802,(A0)
loc_005802:
    // Riding with the background (half a pixel a frame) and shaken with the screen.
    BSR(0x005806, func_005D62, 18);                              // BSR.W $005D62
    cmp_w(0x0100, read16(TITLE_PLANE_B_Y));         charge(16);  // CMPI.W #$100,($EE64).w
    charge(8); if (Z()) goto loc_005832;                         // BEQ.S loc_005832
    sub_l_m(0x00008000, A0 + OBJ_HOME_Y);           charge(32);  // SUBI.L #$8000,$32(A0)
    add_l_m(0x00008000, TITLE_PLANE_B_Y);           charge(32);  // ADDI.L #$8000,($EE64).w
    movea_l(TITLE_PLANE_B_MAP, A1);                 charge(12);  // LEA ($FF7CC0).l,A1
    move_l(0x60000003, D0);                         charge(12);  // MOVE.L #$60000003,D0
    move_w(read16(TITLE_PLANE_B_Y), D1);            charge(12);  // MOVE.W ($EE64).w,D1
    BSR(0x005832, func_005CE8, 18);                              // BSR.W $005CE8
loc_005832:
    move_w(read16(A0 + OBJ_HOME_X), D0);            charge(12);  // MOVE.W $2E(A0),D0
    move_w(read16(A0 + OBJ_HOME_Y), D1);            charge(12);  // MOVE.W $32(A0),D1
    tst_w(read16(SCREEN_SHAKE));                    charge(12);  // TST.W ($EECC).w
    charge(8); if (Z()) goto loc_005848;                         // BEQ.S loc_005848
    sub_w(read16(TITLE_SHAKE_X), D0);               charge(12);  // SUB.W ($EE68).w,D0
    sub_w(read16(TITLE_SHAKE_Y), D1);               charge(12);  // SUB.W ($EE6C).w,D1
loc_005848:
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
    move_w_m(D1, A0 + OBJ_Y);                       charge(12);  // MOVE.W D1,$14(A0)
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_005770(uint32_t) { return sinking_sprite(0x005770); }
uint32_t func_0057A2(uint32_t) { return sinking_sprite(0x0057A2); }
uint32_t func_0057D2(uint32_t) { return sinking_sprite(0x0057D2); }
uint32_t func_0057D8(uint32_t) { return sinking_sprite(0x0057D8); }
uint32_t func_005802(uint32_t) { return sinking_sprite(0x005802); }
uint32_t func_005832(uint32_t) { return sinking_sprite(0x005832); }
uint32_t func_005848(uint32_t) { return sinking_sprite(0x005848); }

static uint32_t background_sprite(uint32_t entry) {
    switch (entry) {
    case 0x00587C: goto loc_00587C;
    case 0x00589A: goto loc_00589A;
    }
loc_005856:
    move_l_m(BACKGROUND_SPRITE_MAPPINGS, A0 + OBJ_MAPPINGS); charge(24); // MOVE.L #$0CBA4C,$C(A0)
    move_w_m(0x67A0, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$67A0,$A(A0)
    move_w_m(0x0100, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$100,8(A0)
    move_b_m(0x30, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$30,7(A0)
    move_b_m(8, A0 + OBJ_HEIGHT_PIXELS);            charge(16);  // MOVE.B #8,6(A0)
    move_l_m(0x0000587C, A0 + OBJ_CODE);            charge(20);  // MOVE.L #$587C,(A0)
loc_00587C:
    // Its place on the background, shaken with the screen.
    move_w(0x0140, D0);                             charge(8);   // MOVE.W #$140,D0
    sub_w(read16(TITLE_PLANE_B_X), D0);             charge(12);  // SUB.W ($EE60).w,D0
    move_w(0x01A8, D1);                             charge(8);   // MOVE.W #$1A8,D1
    sub_w(read16(TITLE_PLANE_B_Y), D1);             charge(12);  // SUB.W ($EE64).w,D1
    tst_w(read16(SCREEN_SHAKE));                    charge(12);  // TST.W ($EECC).w
    charge(8); if (Z()) goto loc_00589A;                         // BEQ.S loc_00589A
    sub_w(read16(TITLE_SHAKE_X), D0);               charge(12);  // SUB.W ($EE68).w,D0
    sub_w(read16(TITLE_SHAKE_Y), D1);               charge(12);  // SUB.W ($EE6C).w,D1
loc_00589A:
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
    move_w_m(D1, A0 + OBJ_Y);                       charge(12);  // MOVE.W D1,$14(A0)
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_005856(uint32_t) { return background_sprite(0x005856); }
uint32_t func_00587C(uint32_t) { return background_sprite(0x00587C); }
uint32_t func_00589A(uint32_t) { return background_sprite(0x00589A); }
