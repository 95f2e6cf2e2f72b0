// The carry-up marker: an object without a sprite that a boss sequence creates when the lead
// is to be lifted up the screen. It holds a line 0x100 below the top of the view; the
// partner is brought in to wait there, the lead is kept from sinking below it while it is
// not carried, and after 0x168 frames a partner below the line with the lead off screen is
// put on it and starts the lift. With character 1 playing alone, the lead itself is held
// and then starts its own rise. The marker never deletes itself.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/partner/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

namespace {
constexpr uint32_t MARKER_WAIT = 0x30;         // word: frames left of the wait, 0 afterwards
constexpr uint32_t CHAR1_CONTROL_STAGE = 0x01365C;
}

// Code pointers 0x0162D8 (first frame), 0x016334 (waiting), 0x016340 (holding), 0x0163F4
// and 0x01640A (played alone: waiting, holding). Pieces: 0x016328 wait set-up, 0x01636A
// and 0x01637E the lead held, 0x016384 hand-over, 0x0163CE return, 0x0163D0 played alone,
// 0x016442 return.
static uint32_t carry_marker(uint32_t entry) {
    switch (entry) {
    case 0x016328: goto loc_016328;
    case 0x016334: goto loc_016334;
    case 0x016340: goto loc_016340;
    case 0x01636A: goto loc_01636A;
    case 0x01637E: goto loc_01637E;
    case 0x016384: goto loc_016384;
    case 0x0163CE: goto loc_0163CE;
    case 0x0163D0: goto loc_0163D0;
    case 0x0163F4: goto loc_0163F4;
    case 0x01640A: goto loc_01640A;
    case 0x016442: goto loc_016442;
    }
loc_0162D8:
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(12); if (Z()) goto loc_0163D0;                        // BEQ.W loc_0163D0
    move_w(read16(CAMERA_X), D0);                   charge(12);  // MOVE.W ($EE78).w,D0
    add_w(0x40, D0);                                charge(8);   // ADDI.W #$40,D0
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
    move_w(read16(CAMERA_Y), D0);                   charge(12);  // MOVE.W ($EE7C).w,D0
    add_w(0x100, D0);                               charge(8);   // ADDI.W #$100,D0
    move_w_m(D0, A0 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A0)
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    btst_m(7, A1 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #7,4(A1)
    charge(10); if (!Z()) goto loc_016328;                       // BNE.S loc_016328
    move_w_m(read16(A0 + OBJ_X), A1 + OBJ_X);       charge(20);  // MOVE.W $10(A0),$10(A1)
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
    move_w_m(D0, A1 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A1)
    move_l_m(CHAR1_CONTROL_STAGE, A1);              charge(20);  // MOVE.L #$01365C,(A1)
    move_w_m(0x12, PARTNER_AI_ROUTINE);             charge(16);  // MOVE.W #$12,($F708).w
    move_w_m(0, PARTNER_CARRY_FLAG);                charge(16);  // MOVE.W #0,($F73E).w
loc_016328:
    move_w_m(0x168, A0 + MARKER_WAIT);              charge(16);  // MOVE.W #$168,$30(A0)
    move_l_m(0x016334, A0);                         charge(20);  // MOVE.L #$016334,(A0)
loc_016334:
    sub_w_m(1, A0 + MARKER_WAIT);                   charge(16);  // SUBQ.W #1,$30(A0)
    charge(10); if (!Z()) goto loc_016340;                       // BNE.S loc_016340
    move_l_m(0x016340, A0);                         charge(20);  // MOVE.L #$016340,(A0)
loc_016340:
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    tst_b(read8(PARTNER_CARRY_FLAG));               charge(12);  // TST.B ($F73E).w
    charge(10); if (!Z()) goto loc_016384;                       // BNE.S loc_016384
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    cmp_w(read16(A1 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A1),D0
    charge(10); if (!C()) goto loc_016384;                       // BCC.S loc_016384
    move_w_m(D0, A1 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A1)
    move_w_m(0, A1 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A1)
    move_w_m(0, A1 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A1)
    move_w_m(0, A1 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A1)
loc_01636A:
    move_b_m(0, A1 + OBJ_SPIN_CHARGE_FLAG);         charge(16);  // MOVE.B #0,$3D(A1)
    cmp_w(0x14, read16(PARTNER_AI_ROUTINE));        charge(16);  // CMPI.W #$14,($F708).w
    charge(8); if (C()) goto loc_01637E;                         // BCS.S loc_01637E
    move_w_m(read16(A1 + OBJ_X), A0 + OBJ_X);       charge(20);  // MOVE.W $10(A1),$10(A0)
loc_01637E:
    move_b_m(2, A1 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #2,5(A1)
loc_016384:
    tst_b(read8(A1 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A1)
    charge(8); if (N()) goto loc_0163CE;                         // BMI.S loc_0163CE
    cmp_b(2, read8(A1 + OBJ_ROUTINE));              charge(16);  // CMPI.B #2,5(A1)
    charge(10); if (!Z()) goto loc_0163CE;                       // BNE.S loc_0163CE
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    cmp_w(read16(A1 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A1),D0
    charge(10); if (!C()) goto loc_0163CE;                       // BCC.S loc_0163CE
    move_w_m(0x12, PARTNER_AI_ROUTINE);             charge(16);  // MOVE.W #$12,($F708).w
    tst_w(read16(A0 + MARKER_WAIT));                charge(12);  // TST.W $30(A0)
    charge(10); if (!Z()) goto loc_0163CE;                       // BNE.S loc_0163CE
    move_w_m(D0, A1 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A1)
    move_b_m(2, A1 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #2,5(A1)
    move_b_m(0, A1 + OBJ_OBJECT_CONTROL);           charge(16);  // MOVE.B #0,$2E(A1)
    move_b_m(0, A1 + OBJ_SPIN_CHARGE_FLAG);         charge(16);  // MOVE.B #0,$3D(A1)
    move_w_m(read16(A0 + OBJ_X), A1 + OBJ_X);       charge(20);  // MOVE.W $10(A0),$10(A1)
    move_w_m(0x14, PARTNER_AI_ROUTINE);             charge(16);  // MOVE.W #$14,($F708).w
loc_0163CE:
    RTS();                                                       // RTS
    // Character 1 alone: the same line holds the lead (8 below it during the wait), then
    // the lead is put on it and starts its rise.
loc_0163D0:
    move_w(read16(CAMERA_X), D0);                   charge(12);  // MOVE.W ($EE78).w,D0
    add_w(0x40, D0);                                charge(8);   // ADDI.W #$40,D0
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
    move_w(read16(CAMERA_Y), D0);                   charge(12);  // MOVE.W ($EE7C).w,D0
    add_w(0x100, D0);                               charge(8);   // ADDI.W #$100,D0
    move_w_m(D0, A0 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A0)
    move_w_m(0x168, A0 + MARKER_WAIT);              charge(16);  // MOVE.W #$168,$30(A0)
    move_l_m(0x0163F4, A0);                         charge(20);  // MOVE.L #$0163F4,(A0)
loc_0163F4:
    sub_w_m(1, A0 + MARKER_WAIT);                   charge(16);  // SUBQ.W #1,$30(A0)
    charge(10); if (!Z()) goto loc_01640A;                       // BNE.S loc_01640A
    move_l_m(0x01640A, A0);                         charge(20);  // MOVE.L #$01640A,(A0)
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    move_w_m(read16(A0 + OBJ_X), A1 + OBJ_X);       charge(20);  // MOVE.W $10(A0),$10(A1)
loc_01640A:
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    cmp_w(read16(A1 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A1),D0
    charge(10); if (!C()) goto loc_016442;                       // BCC.S loc_016442
    add_w(8, D0);                                   charge(4);   // ADDQ.W #8,D0
    move_w_m(D0, A1 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A1)
    tst_w(read16(A0 + MARKER_WAIT));                charge(12);  // TST.W $30(A0)
    charge(10); if (!Z()) goto loc_016442;                       // BNE.S loc_016442
    move_w_m(read16(A0 + OBJ_Y), A1 + OBJ_Y);       charge(20);  // MOVE.W $14(A0),$14(A1)
    move_b_m(2, A1 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #2,5(A1)
    move_b_m(0, A1 + OBJ_OBJECT_CONTROL);           charge(16);  // MOVE.B #0,$2E(A1)
    move_b_m(0, A1 + OBJ_SPIN_CHARGE_FLAG);         charge(16);  // MOVE.B #0,$3D(A1)
    move_w_m(0x1A, PARTNER_AI_ROUTINE);             charge(16);  // MOVE.W #$1A,($F708).w
loc_016442:
    RTS();                                                       // RTS
}
uint32_t func_0162D8(uint32_t) { return carry_marker(0x0162D8); }
uint32_t func_016328(uint32_t) { return carry_marker(0x016328); }
uint32_t func_016334(uint32_t) { return carry_marker(0x016334); }
uint32_t func_016340(uint32_t) { return carry_marker(0x016340); }
uint32_t func_01636A(uint32_t) { return carry_marker(0x01636A); }
uint32_t func_01637E(uint32_t) { return carry_marker(0x01637E); }
uint32_t func_016384(uint32_t) { return carry_marker(0x016384); }
uint32_t func_0163CE(uint32_t) { return carry_marker(0x0163CE); }
uint32_t func_0163D0(uint32_t) { return carry_marker(0x0163D0); }
uint32_t func_0163F4(uint32_t) { return carry_marker(0x0163F4); }
uint32_t func_01640A(uint32_t) { return carry_marker(0x01640A); }
uint32_t func_016442(uint32_t) { return carry_marker(0x016442); }
