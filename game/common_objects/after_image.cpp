// Player after-image (slot 96, special state): player 1's current frame drawn where player 1
// was a few frames before, from its position history, alternating between 2 and 4 frames
// behind from one frame to the next; gone with the special state.
#include "game/common_objects/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

static uint32_t after_image(uint32_t entry) {
    switch (entry) {
    case 0x01A4D0: goto loc_01A4D0;
    }
loc_01A494:
    move_l_m(0x14A8D6, A0 + OBJ_MAPPINGS);          charge(24);  // MOVE.L #$14A8D6,$C(A0)
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(8); if (Z()) goto mapped;                             // BEQ.S mapped
    move_l_m(0x146816, A0 + OBJ_MAPPINGS);          charge(24);  // MOVE.L #$146816,$C(A0)
mapped:
    move_w_m(0x0680, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$680,$A(A0)
    move_w_m(0x0100, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$100,8(A0)
    move_b_m(24, A0 + OBJ_WIDTH_PIXELS);            charge(16);  // MOVE.B #24,7(A0)
    move_b_m(24, A0 + OBJ_HEIGHT_PIXELS);           charge(16);  // MOVE.B #24,6(A0)
    move_b_m(4, A0 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A0)
    move_l_m(0x01A4D0, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$01A4D0,(A0)
loc_01A4D0:
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(12); if (Z()) JMP(0x01ABB6);                          // BEQ.W $01ABB6
    // 3 entries back, or 5 on odd level frames; the index byte wraps in the 256 bytes.
    moveq(12, D0);                                  charge(4);   // MOVEQ #12,D0
    btst_m(0, LEVEL_FRAME);                         charge(16);  // BTST #0,($FE05).w
    charge(8); if (Z()) goto back;                               // BEQ.S back
    moveq(20, D0);                                  charge(4);   // MOVEQ #20,D0
back:
    move_w(read16(HISTORY_INDEX), D1);              charge(12);  // MOVE.W ($EE26).w,D1
    sub_b(D0, D1);                                  charge(4);   // SUB.B D0,D1
    movea_w(HISTORY_POSITIONS & 0xFFFF, A1);        charge(8);   // LEA ($E500).w,A1
    move_w_m(read16(A1 + sext_w(D1)), A0 + OBJ_X);  charge(22);  // MOVE.W 0(A1,D1.W),$10(A0)
    move_w_m(read16(A1 + sext_w(D1) + 2), A0 + OBJ_Y);  charge(22);  // MOVE.W 2(A1,D1.W),$14(A0)
    movea_w(HISTORY_PAD_STATUS & 0xFFFF, A1);       charge(8);   // LEA ($E400).w,A1
    move_b_m(read8(A1 + sext_w(D1) + 3), A0 + OBJ_ART_TILE);  charge(22);  // MOVE.B 3(A1,D1.W),$A(A0)
    move_b_m(read8(PLAYER_1 + OBJ_MAPPING_FRAME), A0 + OBJ_MAPPING_FRAME);  charge(20);  // MOVE.B ($B022).w,$22(A0)
    move_b_m(read8(PLAYER_1 + OBJ_RENDER_FLAGS), A0 + OBJ_RENDER_FLAGS);  charge(20);  // MOVE.B ($B004).w,4(A0)
    move_w_m(read16(PLAYER_1 + OBJ_PRIORITY), A0 + OBJ_PRIORITY);  charge(20);  // MOVE.W ($B008).w,8(A0)
    charge(10); JMP(0x01ABC6);                                   // BRA.W $01ABC6
}
uint32_t func_01A494(uint32_t) { return after_image(0x01A494); }
uint32_t func_01A4D0(uint32_t) { return after_image(0x01A4D0); }
