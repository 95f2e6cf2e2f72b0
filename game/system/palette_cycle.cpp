// Per-zone palette cycling: run once per level frame from the level loop's palette work.
// The dispatcher runs the level palette effect, then jumps through the zone table to the
// routine of the current zone and act, which counts frame delays and, when one runs out,
// copies the next entry of a colour table over fixed colours of the palettes. A cycle's
// delay word counts down and is reloaded when it goes negative; its offset word then
// advances by the entry size and returns to 0 at the wrap, the entry at the old offset
// being shown.
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// ---- Dispatcher -----------------------------------------------------------------------
// The zone table at 0x00215C holds two signed word offsets per zone (act 0, act 1),
// relative to the table.

uint32_t func_002142(uint32_t) {
    JSR(0x002146, func_003750, 18);                              // BSR.W $003750
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(6, D0);                                   charge(18);  // LSR.W #6,D0
    move_w(read16(0x00215C + sext_w(D0)), D0);      charge(14);  // MOVE.W $215C(PC,D0.W),D0
    charge(14); JMP(0x00215C + sext_w(D0));                      // JMP $215C(PC,D0.W)
}

// A zone and act without palette cycling.
uint32_t func_0021BC(uint32_t) {
    RTS();                                                       // RTS
}

// ---- Zone routines ----------------------------------------------------------------------

// Two cycles every 8 frames; the second only while pal_cycle_mode is 0. With the partner
// flag the routine that follows runs instead.
static uint32_t partner_zone_cycles(uint32_t entry) {
    switch (entry) {
    case 0x0021BE: goto loc_0021BE;
    case 0x00220A: goto loc_00220A;
    case 0x00221C: goto loc_00221C;
    }
loc_0021BE:
    tst_b(read8(PALETTE_CYCLE_HOLD));               charge(12);  // TST.B ($F72E).w
    charge(10); if (!Z()) JMP(0x00221E);                         // BNE.S $00221E
    sub_w_m(1, PAL_CYCLE_DELAY_A);                  charge(16);  // SUBQ.W #1,($F634).w
    charge(10); if (!N()) goto loc_00221C;                       // BPL.S loc_00221C
    move_w_m(7, PAL_CYCLE_DELAY_A);                 charge(16);  // MOVE.W #7,($F634).w
    move_w(read16(PAL_CYCLE_FRAME_A), D0);          charge(12);  // MOVE.W ($F632).w,D0
    add_w_m(8, PAL_CYCLE_FRAME_A);                  charge(16);  // ADDQ.W #8,($F632).w
    and_w(0x18, D0);                                charge(8);   // ANDI.W #$18,D0
    movea_l(0x002AF6, A0);                          charge(12);  // LEA ($002AF6).l,A0
    movea_l(abs_w(PALETTE + 0x56), A1);             charge(8);   // LEA ($FC56).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_l_m(read32(A0 + 4 + sext_w(D0)), pi_l(A1)); charge(26); // MOVE.L 4(A0,D0.W),(A1)+
    tst_b(read8(PAL_CYCLE_MODE));                   charge(12);  // TST.B ($F650).w
    charge(10); if (!Z()) goto loc_00221C;                       // BNE.S loc_00221C
    move_w(read16(PAL_CYCLE_INDEX_B), D0);          charge(12);  // MOVE.W ($F652).w,D0
    add_w_m(6, PAL_CYCLE_INDEX_B);                  charge(16);  // ADDQ.W #6,($F652).w
    cmp_w(0x30, read16(PAL_CYCLE_INDEX_B));         charge(16);  // CMPI.W #$30,($F652).w
    charge(8); if (C()) goto loc_00220A;                         // BCS.S loc_00220A
    move_w_m(0, PAL_CYCLE_INDEX_B);                 charge(16);  // MOVE.W #0,($F652).w
loc_00220A:
    movea_l(0x002BF6, A0);                          charge(12);  // LEA ($002BF6).l,A0
    movea_l(abs_w(PALETTE + 0x78), A1);             charge(8);   // LEA ($FC78).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_w_m(read16(A0 + 4 + sext_w(D0)), A1);      charge(18);  // MOVE.W 4(A0,D0.W),(A1)
loc_00221C:
    RTS();                                                       // RTS
}
uint32_t func_0021BE(uint32_t) { return partner_zone_cycles(0x0021BE); }
uint32_t func_00220A(uint32_t) { return partner_zone_cycles(0x00220A); }
uint32_t func_00221C(uint32_t) { return partner_zone_cycles(0x00221C); }

// Two cycles every 10 frames.
static uint32_t ten_frame_cycles(uint32_t entry) {
    switch (entry) {
    case 0x00221E: goto loc_00221E;
    case 0x002240: goto loc_002240;
    case 0x002268: goto loc_002268;
    case 0x00227A: goto loc_00227A;
    }
loc_00221E:
    sub_w_m(1, PAL_CYCLE_DELAY_A);                  charge(16);  // SUBQ.W #1,($F634).w
    charge(10); if (!N()) goto loc_00227A;                       // BPL.S loc_00227A
    move_w_m(9, PAL_CYCLE_DELAY_A);                 charge(16);  // MOVE.W #9,($F634).w
    move_w(read16(PAL_CYCLE_FRAME_A), D0);          charge(12);  // MOVE.W ($F632).w,D0
    add_w_m(8, PAL_CYCLE_FRAME_A);                  charge(16);  // ADDQ.W #8,($F632).w
    cmp_w(0x50, read16(PAL_CYCLE_FRAME_A));         charge(16);  // CMPI.W #$50,($F632).w
    charge(8); if (C()) goto loc_002240;                         // BCS.S loc_002240
    move_w_m(0, PAL_CYCLE_FRAME_A);                 charge(16);  // MOVE.W #0,($F632).w
loc_002240:
    movea_l(0x002B16, A0);                          charge(12);  // LEA ($002B16).l,A0
    movea_l(abs_w(PALETTE + 0x64), A1);             charge(8);   // LEA ($FC64).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_l_m(read32(A0 + 4 + sext_w(D0)), pi_l(A1)); charge(26); // MOVE.L 4(A0,D0.W),(A1)+
    move_w(read16(PAL_CYCLE_INDEX_B), D0);          charge(12);  // MOVE.W ($F652).w,D0
    add_w_m(6, PAL_CYCLE_INDEX_B);                  charge(16);  // ADDQ.W #6,($F652).w
    cmp_w(0x3C, read16(PAL_CYCLE_INDEX_B));         charge(16);  // CMPI.W #$3C,($F652).w
    charge(8); if (C()) goto loc_002268;                         // BCS.S loc_002268
    move_w_m(0, PAL_CYCLE_INDEX_B);                 charge(16);  // MOVE.W #0,($F652).w
loc_002268:
    movea_l(0x002B96, A0);                          charge(12);  // LEA ($002B96).l,A0
    movea_l(abs_w(PALETTE + 0x7A), A1);             charge(8);   // LEA ($FC7A).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_w_m(read16(A0 + 4 + sext_w(D0)), A1);      charge(18);  // MOVE.W 4(A0,D0.W),(A1)
loc_00227A:
    RTS();                                                       // RTS
}
uint32_t func_00221E(uint32_t) { return ten_frame_cycles(0x00221E); }
uint32_t func_002240(uint32_t) { return ten_frame_cycles(0x002240); }
uint32_t func_002268(uint32_t) { return ten_frame_cycles(0x002268); }
uint32_t func_00227A(uint32_t) { return ten_frame_cycles(0x00227A); }

// Two cycles every 6 frames, the second by camera position; a third every 2 frames.
static uint32_t camera_zone_cycles(uint32_t entry) {
    switch (entry) {
    case 0x00227C: goto loc_00227C;
    case 0x0022BC: goto loc_0022BC;
    case 0x0022D0: goto loc_0022D0;
    case 0x0022F6: goto loc_0022F6;
    case 0x002318: goto loc_002318;
    case 0x00232C: goto loc_00232C;
    case 0x002332: goto loc_002332;
    }
loc_00227C:
    sub_w_m(1, PAL_CYCLE_DELAY_A);                  charge(16);  // SUBQ.W #1,($F634).w
    charge(10); if (!N()) goto loc_0022F6;                       // BPL.S loc_0022F6
    move_w_m(5, PAL_CYCLE_DELAY_A);                 charge(16);  // MOVE.W #5,($F634).w
    move_w(read16(PAL_CYCLE_FRAME_A), D0);          charge(12);  // MOVE.W ($F632).w,D0
    add_w_m(8, PAL_CYCLE_FRAME_A);                  charge(16);  // ADDQ.W #8,($F632).w
    and_w(0x18, D0);                                charge(8);   // ANDI.W #$18,D0
    movea_l(0x002C26, A0);                          charge(12);  // LEA ($002C26).l,A0
    movea_l(abs_w(PALETTE + 0x78), A1);             charge(8);   // LEA ($FC78).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_l_m(read32(A0 + 4 + sext_w(D0)), pi_l(A1)); charge(26); // MOVE.L 4(A0,D0.W),(A1)+
    move_w(read16(PAL_CYCLE_INDEX_B), D0);          charge(12);  // MOVE.W ($F652).w,D0
    add_w_m(6, PAL_CYCLE_INDEX_B);                  charge(16);  // ADDQ.W #6,($F652).w
    cmp_w(0x30, read16(PAL_CYCLE_INDEX_B));         charge(16);  // CMPI.W #$30,($F652).w
    charge(8); if (C()) goto loc_0022BC;                         // BCS.S loc_0022BC
    move_w_m(0, PAL_CYCLE_INDEX_B);                 charge(16);  // MOVE.W #0,($F652).w
loc_0022BC:
    movea_l(0x002C46, A0);                          charge(12);  // LEA ($002C46).l,A0
    cmp_w(0x3800, read16(CAMERA_X));                charge(16);  // CMPI.W #$3800,($EE78).w
    charge(8); if (C()) goto loc_0022D0;                         // BCS.S loc_0022D0
    movea_l(0x002C76, A0);                          charge(12);  // LEA ($002C76).l,A0
loc_0022D0:
    move_w_m(read16(A0 + sext_w(D0)), PALETTE + 0x48); charge(22); // MOVE.W (A0,D0.W),($FC48).w
    move_w_m(read16(A0 + 2 + sext_w(D0)), PALETTE + 0x50); charge(22); // MOVE.W 2(A0,D0.W),($FC50).w
    move_w_m(read16(A0 + 4 + sext_w(D0)), PALETTE + 0x76); charge(22); // MOVE.W 4(A0,D0.W),($FC76).w
    move_w_m(0x0A0E, PALETTE + 0x5C);               charge(16);  // MOVE.W #$A0E,($FC5C).w
    cmp_w(0x01C0, read16(CAMERA_X));                charge(16);  // CMPI.W #$1C0,($EE78).w
    charge(10); if (!C()) goto loc_0022F6;                       // BCC.S loc_0022F6
    move_w_m(read16(A0 + 4 + sext_w(D0)), PALETTE + 0x5C); charge(22); // MOVE.W 4(A0,D0.W),($FC5C).w
loc_0022F6:
    sub_w_m(1, PAL_CYCLE_DELAY_B);                  charge(16);  // SUBQ.W #1,($F658).w
    charge(10); if (!N()) goto loc_002332;                       // BPL.S loc_002332
    move_w_m(1, PAL_CYCLE_DELAY_B);                 charge(16);  // MOVE.W #1,($F658).w
    move_w(read16(PAL_CYCLE_FRAME_C), D0);          charge(12);  // MOVE.W ($F654).w,D0
    add_w_m(2, PAL_CYCLE_FRAME_C);                  charge(16);  // ADDQ.W #2,($F654).w
    cmp_w(0x34, read16(PAL_CYCLE_FRAME_C));         charge(16);  // CMPI.W #$34,($F654).w
    charge(8); if (C()) goto loc_002318;                         // BCS.S loc_002318
    move_w_m(0, PAL_CYCLE_FRAME_C);                 charge(16);  // MOVE.W #0,($F654).w
loc_002318:
    movea_l(0x002CA6, A0);                          charge(12);  // LEA ($002CA6).l,A0
    cmp_w(0x3800, read16(CAMERA_X));                charge(16);  // CMPI.W #$3800,($EE78).w
    charge(8); if (C()) goto loc_00232C;                         // BCS.S loc_00232C
    movea_l(0x002CDA, A0);                          charge(12);  // LEA ($002CDA).l,A0
loc_00232C:
    move_w_m(read16(A0 + sext_w(D0)), PALETTE + 0x62); charge(22); // MOVE.W (A0,D0.W),($FC62).w
loc_002332:
    RTS();                                                       // RTS
}
uint32_t func_00227C(uint32_t) { return camera_zone_cycles(0x00227C); }
uint32_t func_0022BC(uint32_t) { return camera_zone_cycles(0x0022BC); }
uint32_t func_0022D0(uint32_t) { return camera_zone_cycles(0x0022D0); }
uint32_t func_0022F6(uint32_t) { return camera_zone_cycles(0x0022F6); }
uint32_t func_002318(uint32_t) { return camera_zone_cycles(0x002318); }
uint32_t func_00232C(uint32_t) { return camera_zone_cycles(0x00232C); }
uint32_t func_002332(uint32_t) { return camera_zone_cycles(0x002332); }

// One cycle every 8 frames (every frame while pal_cycle_mode is set), palette and water.
// A boss routine also calls it.
static uint32_t boss_zone_cycle(uint32_t entry) {
    switch (entry) {
    case 0x002334: goto loc_002334;
    case 0x00234C: goto loc_00234C;
    case 0x002368: goto loc_002368;
    case 0x002380: goto loc_002380;
    }
loc_002334:
    sub_w_m(1, PAL_CYCLE_DELAY_A);                  charge(16);  // SUBQ.W #1,($F634).w
    charge(10); if (!N()) goto loc_002380;                       // BPL.S loc_002380
    move_w_m(7, PAL_CYCLE_DELAY_A);                 charge(16);  // MOVE.W #7,($F634).w
    tst_b(read8(PAL_CYCLE_MODE));                   charge(12);  // TST.B ($F650).w
    charge(8); if (Z()) goto loc_00234C;                         // BEQ.S loc_00234C
    move_w_m(0, PAL_CYCLE_DELAY_A);                 charge(16);  // MOVE.W #0,($F634).w
loc_00234C:
    movea_l(0x002D0E, A0);                          charge(12);  // LEA ($002D0E).l,A0
    move_w(read16(PAL_CYCLE_FRAME_A), D0);          charge(12);  // MOVE.W ($F632).w,D0
    add_w_m(8, PAL_CYCLE_FRAME_A);                  charge(16);  // ADDQ.W #8,($F632).w
    cmp_w(0x20, read16(PAL_CYCLE_FRAME_A));         charge(16);  // CMPI.W #$20,($F632).w
    charge(8); if (C()) goto loc_002368;                         // BCS.S loc_002368
    move_w_m(0, PAL_CYCLE_FRAME_A);                 charge(16);  // MOVE.W #0,($F632).w
loc_002368:
    movea_l(abs_w(PALETTE + 0x46), A1);             charge(8);   // LEA ($FC46).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_l_m(read32(A0 + 4 + sext_w(D0)), pi_l(A1)); charge(26); // MOVE.L 4(A0,D0.W),(A1)+
    movea_l(abs_w(PALETTE_WATER + 0x46), A1);       charge(8);   // LEA ($F0C6).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_l_m(read32(A0 + 4 + sext_w(D0)), pi_l(A1)); charge(26); // MOVE.L 4(A0,D0.W),(A1)+
loc_002380:
    RTS();                                                       // RTS
}
uint32_t func_002334(uint32_t) { return boss_zone_cycle(0x002334); }
uint32_t func_00234C(uint32_t) { return boss_zone_cycle(0x00234C); }
uint32_t func_002368(uint32_t) { return boss_zone_cycle(0x002368); }
uint32_t func_002380(uint32_t) { return boss_zone_cycle(0x002380); }

// A zone and act without palette cycling.
uint32_t func_002382(uint32_t) {
    RTS();                                                       // RTS
}

// Three cycles, each into the palette and the water palette; the second every frame.
static uint32_t water_zone_cycles(uint32_t entry) {
    switch (entry) {
    case 0x002384: goto loc_002384;
    case 0x0023AC: goto loc_0023AC;
    case 0x0023CA: goto loc_0023CA;
    case 0x0023E6: goto loc_0023E6;
    case 0x00242C: goto loc_00242C;
    case 0x00243E: goto loc_00243E;
    }
loc_002384:
    sub_w_m(1, PAL_CYCLE_DELAY_A);                  charge(16);  // SUBQ.W #1,($F634).w
    charge(10); if (!N()) goto loc_0023CA;                       // BPL.S loc_0023CA
    move_w_m(3, PAL_CYCLE_DELAY_A);                 charge(16);  // MOVE.W #3,($F634).w
    movea_l(0x002D2E, A0);                          charge(12);  // LEA ($002D2E).l,A0
    move_w(read16(PAL_CYCLE_FRAME_A), D0);          charge(12);  // MOVE.W ($F632).w,D0
    add_w_m(6, PAL_CYCLE_FRAME_A);                  charge(16);  // ADDQ.W #6,($F632).w
    cmp_w(0x60, read16(PAL_CYCLE_FRAME_A));         charge(16);  // CMPI.W #$60,($F632).w
    charge(8); if (C()) goto loc_0023AC;                         // BCS.S loc_0023AC
    move_w_m(0, PAL_CYCLE_FRAME_A);                 charge(16);  // MOVE.W #0,($F632).w
loc_0023AC:
    movea_l(abs_w(PALETTE + 0x72), A1);             charge(8);   // LEA ($FC72).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_w_m(read16(A0 + 4 + sext_w(D0)), A1);      charge(18);  // MOVE.W 4(A0,D0.W),(A1)
    movea_l(0x002E82, A0);                          charge(12);  // LEA ($002E82).l,A0
    movea_l(abs_w(PALETTE_WATER + 0x72), A1);       charge(8);   // LEA ($F0F2).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_w_m(read16(A0 + 4 + sext_w(D0)), A1);      charge(18);  // MOVE.W 4(A0,D0.W),(A1)
loc_0023CA:
    movea_l(0x002D8E, A0);                          charge(12);  // LEA ($002D8E).l,A0
    move_w(read16(PAL_CYCLE_INDEX_B), D0);          charge(12);  // MOVE.W ($F652).w,D0
    add_w_m(6, PAL_CYCLE_INDEX_B);                  charge(16);  // ADDQ.W #6,($F652).w
    cmp_w(0xB4, read16(PAL_CYCLE_INDEX_B));         charge(16);  // CMPI.W #$B4,($F652).w
    charge(8); if (C()) goto loc_0023E6;                         // BCS.S loc_0023E6
    move_w_m(0, PAL_CYCLE_INDEX_B);                 charge(16);  // MOVE.W #0,($F652).w
loc_0023E6:
    movea_l(abs_w(PALETTE + 0x52), A1);             charge(8);   // LEA ($FC52).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_w_m(read16(A0 + 4 + sext_w(D0)), A1);      charge(18);  // MOVE.W 4(A0,D0.W),(A1)
    movea_l(0x002EE2, A0);                          charge(12);  // LEA ($002EE2).l,A0
    movea_l(abs_w(PALETTE_WATER + 0x52), A1);       charge(8);   // LEA ($F0D2).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_w_m(read16(A0 + 4 + sext_w(D0)), A1);      charge(18);  // MOVE.W 4(A0,D0.W),(A1)
    sub_w_m(1, PAL_CYCLE_DELAY_B);                  charge(16);  // SUBQ.W #1,($F658).w
    charge(10); if (!N()) goto loc_00243E;                       // BPL.S loc_00243E
    move_w_m(2, PAL_CYCLE_DELAY_B);                 charge(16);  // MOVE.W #2,($F658).w
    movea_l(0x002E42, A0);                          charge(12);  // LEA ($002E42).l,A0
    move_w(read16(PAL_CYCLE_FRAME_C), D0);          charge(12);  // MOVE.W ($F654).w,D0
    add_w_m(4, PAL_CYCLE_FRAME_C);                  charge(16);  // ADDQ.W #4,($F654).w
    cmp_w(0x40, read16(PAL_CYCLE_FRAME_C));         charge(16);  // CMPI.W #$40,($F654).w
    charge(8); if (C()) goto loc_00242C;                         // BCS.S loc_00242C
    move_w_m(0, PAL_CYCLE_FRAME_C);                 charge(16);  // MOVE.W #0,($F654).w
loc_00242C:
    move_l_m(read32(A0 + sext_w(D0)), PALETTE + 0x4E); charge(30); // MOVE.L (A0,D0.W),($FC4E).w
    movea_l(0x002E42, A0);                          charge(12);  // LEA ($002E42).l,A0
    move_l_m(read32(A0 + sext_w(D0)), PALETTE_WATER + 0x4E); charge(30); // MOVE.L (A0,D0.W),($F0CE).w
loc_00243E:
    RTS();                                                       // RTS
}
uint32_t func_002384(uint32_t) { return water_zone_cycles(0x002384); }
uint32_t func_0023AC(uint32_t) { return water_zone_cycles(0x0023AC); }
uint32_t func_0023CA(uint32_t) { return water_zone_cycles(0x0023CA); }
uint32_t func_0023E6(uint32_t) { return water_zone_cycles(0x0023E6); }
uint32_t func_00242C(uint32_t) { return water_zone_cycles(0x00242C); }
uint32_t func_00243E(uint32_t) { return water_zone_cycles(0x00243E); }

// No colour: bit 0 of level_object_flag_b flips whenever the low byte of level_frame is 0.
static uint32_t level_flag_flip(uint32_t entry) {
    switch (entry) {
    case 0x002440: goto loc_002440;
    case 0x00244C: goto loc_00244C;
    }
loc_002440:
    tst_b(read8(LEVEL_FRAME));                      charge(12);  // TST.B ($FE05).w
    charge(10); if (!Z()) goto loc_00244C;                       // BNE.S loc_00244C
    bchg_m(0, LEVEL_OBJECT_FLAG_B);                 charge(20);  // BCHG #0,($F7C1).w
loc_00244C:
    RTS();                                                       // RTS
}
uint32_t func_002440(uint32_t) { return level_flag_flip(0x002440); }
uint32_t func_00244C(uint32_t) { return level_flag_flip(0x00244C); }

// Four cycles; the second and third write only while event_scratch_q is set, their
// offsets advancing all the same.
static uint32_t event_zone_cycles(uint32_t entry) {
    switch (entry) {
    case 0x00244E: goto loc_00244E;
    case 0x002476: goto loc_002476;
    case 0x00247C: goto loc_00247C;
    case 0x0024A4: goto loc_0024A4;
    case 0x0024B0: goto loc_0024B0;
    case 0x0024D8: goto loc_0024D8;
    case 0x0024E4: goto loc_0024E4;
    case 0x002500: goto loc_002500;
    case 0x002506: goto loc_002506;
    }
loc_00244E:
    sub_w_m(1, PAL_CYCLE_DELAY_A);                  charge(16);  // SUBQ.W #1,($F634).w
    charge(10); if (!N()) goto loc_00247C;                       // BPL.S loc_00247C
    move_w_m(5, PAL_CYCLE_DELAY_A);                 charge(16);  // MOVE.W #5,($F634).w
    movea_l(0x002FD6, A0);                          charge(12);  // LEA ($002FD6).l,A0
    move_w(read16(PAL_CYCLE_FRAME_A), D0);          charge(12);  // MOVE.W ($F632).w,D0
    add_w_m(4, PAL_CYCLE_FRAME_A);                  charge(16);  // ADDQ.W #4,($F632).w
    cmp_w(0x40, read16(PAL_CYCLE_FRAME_A));         charge(16);  // CMPI.W #$40,($F632).w
    charge(8); if (C()) goto loc_002476;                         // BCS.S loc_002476
    move_w_m(0, PAL_CYCLE_FRAME_A);                 charge(16);  // MOVE.W #0,($F632).w
loc_002476:
    move_l_m(read32(A0 + sext_w(D0)), PALETTE + 0x5C); charge(30); // MOVE.L (A0,D0.W),($FC5C).w
loc_00247C:
    sub_w_m(1, PAL_CYCLE_DELAY_B);                  charge(16);  // SUBQ.W #1,($F658).w
    charge(10); if (!N()) goto loc_0024B0;                       // BPL.S loc_0024B0
    move_w_m(9, PAL_CYCLE_DELAY_B);                 charge(16);  // MOVE.W #9,($F658).w
    movea_l(0x003016, A0);                          charge(12);  // LEA ($003016).l,A0
    move_w(read16(PAL_CYCLE_INDEX_B), D0);          charge(12);  // MOVE.W ($F652).w,D0
    add_w_m(4, PAL_CYCLE_INDEX_B);                  charge(16);  // ADDQ.W #4,($F652).w
    cmp_w(0x48, read16(PAL_CYCLE_INDEX_B));         charge(16);  // CMPI.W #$48,($F652).w
    charge(8); if (C()) goto loc_0024A4;                         // BCS.S loc_0024A4
    move_w_m(0, PAL_CYCLE_INDEX_B);                 charge(16);  // MOVE.W #0,($F652).w
loc_0024A4:
    tst_w(read16(EVENT_SCRATCH_Q));                 charge(12);  // TST.W ($EEE8).w
    charge(8); if (Z()) goto loc_0024B0;                         // BEQ.S loc_0024B0
    move_l_m(read32(A0 + sext_w(D0)), PALETTE + 0x7C); charge(30); // MOVE.L (A0,D0.W),($FC7C).w
loc_0024B0:
    sub_w_m(1, PAL_CYCLE_DELAY_C);                  charge(16);  // SUBQ.W #1,($F65A).w
    charge(10); if (!N()) goto loc_002506;                       // BPL.S loc_002506
    move_w_m(7, PAL_CYCLE_DELAY_C);                 charge(16);  // MOVE.W #7,($F65A).w
    movea_l(0x00305E, A0);                          charge(12);  // LEA ($00305E).l,A0
    move_w(read16(PAL_CYCLE_FRAME_C), D0);          charge(12);  // MOVE.W ($F654).w,D0
    add_w_m(4, PAL_CYCLE_FRAME_C);                  charge(16);  // ADDQ.W #4,($F654).w
    cmp_w(0x18, read16(PAL_CYCLE_FRAME_C));         charge(16);  // CMPI.W #$18,($F654).w
    charge(8); if (C()) goto loc_0024D8;                         // BCS.S loc_0024D8
    move_w_m(0, PAL_CYCLE_FRAME_C);                 charge(16);  // MOVE.W #0,($F654).w
loc_0024D8:
    tst_w(read16(EVENT_SCRATCH_Q));                 charge(12);  // TST.W ($EEE8).w
    charge(8); if (Z()) goto loc_0024E4;                         // BEQ.S loc_0024E4
    move_l_m(read32(A0 + sext_w(D0)), PALETTE + 0x78); charge(30); // MOVE.L (A0,D0.W),($FC78).w
loc_0024E4:
    movea_l(0x003076, A0);                          charge(12);  // LEA ($003076).l,A0
    move_w(read16(PAL_CYCLE_FRAME_D), D0);          charge(12);  // MOVE.W ($F656).w,D0
    add_w_m(4, PAL_CYCLE_FRAME_D);                  charge(16);  // ADDQ.W #4,($F656).w
    cmp_w(0x40, read16(PAL_CYCLE_FRAME_D));         charge(16);  // CMPI.W #$40,($F656).w
    charge(8); if (C()) goto loc_002500;                         // BCS.S loc_002500
    move_w_m(0, PAL_CYCLE_FRAME_D);                 charge(16);  // MOVE.W #0,($F656).w
loc_002500:
    move_l_m(read32(A0 + sext_w(D0)), PALETTE + 0x58); charge(30); // MOVE.L (A0,D0.W),($FC58).w
loc_002506:
    RTS();                                                       // RTS
}
uint32_t func_00244E(uint32_t) { return event_zone_cycles(0x00244E); }
uint32_t func_002476(uint32_t) { return event_zone_cycles(0x002476); }
uint32_t func_00247C(uint32_t) { return event_zone_cycles(0x00247C); }
uint32_t func_0024A4(uint32_t) { return event_zone_cycles(0x0024A4); }
uint32_t func_0024B0(uint32_t) { return event_zone_cycles(0x0024B0); }
uint32_t func_0024D8(uint32_t) { return event_zone_cycles(0x0024D8); }
uint32_t func_0024E4(uint32_t) { return event_zone_cycles(0x0024E4); }
uint32_t func_002500(uint32_t) { return event_zone_cycles(0x002500); }
uint32_t func_002506(uint32_t) { return event_zone_cycles(0x002506); }

// One cycle every 4 frames; the two entries differ only in their table.
static uint32_t three_colour_cycle(uint32_t entry) {
    switch (entry) {
    case 0x002508: goto loc_002508;
    case 0x002510: goto loc_002510;
    case 0x002516: goto loc_002516;
    case 0x002538: goto loc_002538;
    case 0x002544: goto loc_002544;
    }
loc_002508:
    movea_l(0x0030B6, A0);                          charge(12);  // LEA ($0030B6).l,A0
    charge(10); goto loc_002516;                                 // BRA.S loc_002516
loc_002510:
    movea_l(0x0030C8, A0);                          charge(12);  // LEA ($0030C8).l,A0
loc_002516:
    sub_w_m(1, PAL_CYCLE_DELAY_A);                  charge(16);  // SUBQ.W #1,($F634).w
    charge(10); if (!N()) goto loc_002544;                       // BPL.S loc_002544
    move_w_m(3, PAL_CYCLE_DELAY_A);                 charge(16);  // MOVE.W #3,($F634).w
    move_w(read16(PAL_CYCLE_FRAME_A), D0);          charge(12);  // MOVE.W ($F632).w,D0
    add_w_m(6, PAL_CYCLE_FRAME_A);                  charge(16);  // ADDQ.W #6,($F632).w
    cmp_w(0x12, read16(PAL_CYCLE_FRAME_A));         charge(16);  // CMPI.W #$12,($F632).w
    charge(8); if (C()) goto loc_002538;                         // BCS.S loc_002538
    move_w_m(0, PAL_CYCLE_FRAME_A);                 charge(16);  // MOVE.W #0,($F632).w
loc_002538:
    movea_l(abs_w(PALETTE + 0x50), A1);             charge(8);   // LEA ($FC50).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_w_m(read16(A0 + 4 + sext_w(D0)), A1);      charge(18);  // MOVE.W 4(A0,D0.W),(A1)
loc_002544:
    RTS();                                                       // RTS
}
uint32_t func_002508(uint32_t) { return three_colour_cycle(0x002508); }
uint32_t func_002510(uint32_t) { return three_colour_cycle(0x002510); }
uint32_t func_002516(uint32_t) { return three_colour_cycle(0x002516); }
uint32_t func_002538(uint32_t) { return three_colour_cycle(0x002538); }
uint32_t func_002544(uint32_t) { return three_colour_cycle(0x002544); }

// Set 0 of the staged zone's four-colour cycle, without stages.
static uint32_t four_colour_cycle(uint32_t entry) {
    switch (entry) {
    case 0x002546: goto loc_002546;
    case 0x00256E: goto loc_00256E;
    case 0x00257A: goto loc_00257A;
    }
loc_002546:
    sub_w_m(1, PAL_CYCLE_DELAY_C);                  charge(16);  // SUBQ.W #1,($F65A).w
    charge(10); if (!N()) goto loc_00257A;                       // BPL.S loc_00257A
    move_w_m(5, PAL_CYCLE_DELAY_C);                 charge(16);  // MOVE.W #5,($F65A).w
    movea_l(0x0030DA, A0);                          charge(12);  // LEA ($0030DA).l,A0
    move_w(read16(PAL_CYCLE_FRAME_C), D0);          charge(12);  // MOVE.W ($F654).w,D0
    add_w_m(8, PAL_CYCLE_FRAME_C);                  charge(16);  // ADDQ.W #8,($F654).w
    cmp_w(0x20, read16(PAL_CYCLE_FRAME_C));         charge(16);  // CMPI.W #$20,($F654).w
    charge(8); if (C()) goto loc_00256E;                         // BCS.S loc_00256E
    move_w_m(0, PAL_CYCLE_FRAME_C);                 charge(16);  // MOVE.W #0,($F654).w
loc_00256E:
    movea_l(abs_w(PALETTE + 0x58), A1);             charge(8);   // LEA ($FC58).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_l_m(read32(A0 + 4 + sext_w(D0)), pi_l(A1)); charge(26); // MOVE.L 4(A0,D0.W),(A1)+
loc_00257A:
    RTS();                                                       // RTS
}
uint32_t func_002546(uint32_t) { return four_colour_cycle(0x002546); }
uint32_t func_00256E(uint32_t) { return four_colour_cycle(0x00256E); }
uint32_t func_00257A(uint32_t) { return four_colour_cycle(0x00257A); }

// Staged zone palette: a stage clock (one tick every 900 frames, counter up to 5) starts
// two stage steps on every even count; a stage step (every 4 frames while
// pal_cycle_mode is not 0) copies the next block of 26 colours and moves to the next
// set of the four-colour cycle, whose entry is written in the same frame.
static uint32_t staged_zone_palette(uint32_t entry) {
    switch (entry) {
    case 0x002598: goto loc_002598;
    case 0x0025C4: goto loc_0025C4;
    case 0x0025EC: goto loc_0025EC;
    case 0x0025FA: goto loc_0025FA;
    case 0x00260E: goto loc_00260E;
    case 0x00261A: goto loc_00261A;
    case 0x00262C: goto loc_00262C;
    case 0x002632: goto loc_002632;
    case 0x00264E: goto loc_00264E;
    case 0x00266A: goto loc_00266A;
    }
loc_002598:
    // Stage clock.
    sub_w_m(1, PAL_CYCLE_DELAY_A);                  charge(16);  // SUBQ.W #1,($F634).w
    charge(10); if (!N()) goto loc_0025C4;                       // BPL.S loc_0025C4
    move_w_m(899, PAL_CYCLE_DELAY_A);               charge(16);  // MOVE.W #899,($F634).w
    cmp_b(5, read8(LEVEL_OBJECT_FLAG_C));           charge(16);  // CMPI.B #5,($F7C3).w
    charge(10); if (!C()) goto loc_0025C4;                       // BCC.S loc_0025C4
    add_b_m(1, LEVEL_OBJECT_FLAG_C);                charge(16);  // ADDQ.B #1,($F7C3).w
    btst_m(0, LEVEL_OBJECT_FLAG_C);                 charge(16);  // BTST #0,($F7C3).w
    charge(10); if (!Z()) goto loc_0025C4;                       // BNE.S loc_0025C4
    move_b_m(2, PAL_CYCLE_MODE);                    charge(16);  // MOVE.B #2,($F650).w
    move_w_m(0, PAL_CYCLE_DELAY_B);                 charge(16);  // MOVE.W #0,($F658).w
    // Stage step.
loc_0025C4:
    tst_b(read8(PAL_CYCLE_MODE));                   charge(12);  // TST.B ($F650).w
    charge(8); if (Z()) goto loc_00262C;                         // BEQ.S loc_00262C
    sub_w_m(1, PAL_CYCLE_DELAY_B);                  charge(16);  // SUBQ.W #1,($F658).w
    charge(10); if (!N()) goto loc_00262C;                       // BPL.S loc_00262C
    move_w_m(3, PAL_CYCLE_DELAY_B);                 charge(16);  // MOVE.W #3,($F658).w
    tst_b(read8(PAL_CYCLE_MODE));                   charge(12);  // TST.B ($F650).w
    charge(8); if (N()) goto loc_0025EC;                         // BMI.S loc_0025EC
    sub_b_m(1, PAL_CYCLE_MODE);                     charge(16);  // SUBQ.B #1,($F650).w
    add_w_m(52, PAL_CYCLE_INDEX_B);                 charge(20);  // ADDI.W #52,($F652).w
    add_w_m(1, PAL_CYCLE_FRAME_D);                  charge(16);  // ADDQ.W #1,($F656).w
    charge(10); goto loc_0025FA;                                 // BRA.S loc_0025FA
loc_0025EC:
    add_b_m(1, PAL_CYCLE_MODE);                     charge(16);  // ADDQ.B #1,($F650).w
    sub_w_m(52, PAL_CYCLE_INDEX_B);                 charge(20);  // SUBI.W #52,($F652).w
    sub_w_m(1, PAL_CYCLE_FRAME_D);                  charge(16);  // SUBQ.W #1,($F656).w
loc_0025FA:
    movea_l(0x00317A, A0);                          charge(12);  // LEA ($00317A).l,A0
    move_w(read16(PAL_CYCLE_INDEX_B), D0);          charge(12);  // MOVE.W ($F652).w,D0
    movea_l(A0 + sext_w(D0), A0);                   charge(12);  // LEA (A0,D0.W),A0
    movea_l(abs_w(PALETTE + 0x42), A1);             charge(8);   // LEA ($FC42).w,A1
    moveq(10, D0);                                  charge(4);   // MOVEQ #10,D0
loc_00260E:
    move_w_m(read16(pi_w(A0)), pi_w(A1));           charge(12);  // MOVE.W (A0)+,(A1)+
    charge(10); if (dbra(D0)) goto loc_00260E;                   // DBF D0,loc_00260E
    movea_l(abs_w(PALETTE + 0x62), A1);             charge(8);   // LEA ($FC62).w,A1
    moveq(14, D0);                                  charge(4);   // MOVEQ #14,D0
loc_00261A:
    move_w_m(read16(pi_w(A0)), pi_w(A1));           charge(12);  // MOVE.W (A0)+,(A1)+
    charge(10); if (dbra(D0)) goto loc_00261A;                   // DBF D0,loc_00261A
    move_w(read16(PAL_CYCLE_FRAME_C), D0);          charge(12);  // MOVE.W ($F654).w,D0
    sub_w_m(1, PAL_CYCLE_DELAY_C);                  charge(16);  // SUBQ.W #1,($F65A).w
    charge(8); if (N()) goto loc_002632;                         // BMI.S loc_002632
    charge(10); goto loc_00264E;                                 // BRA.S loc_00264E
    // Four-colour cycle of the current set.
loc_00262C:
    sub_w_m(1, PAL_CYCLE_DELAY_C);                  charge(16);  // SUBQ.W #1,($F65A).w
    charge(10); if (!N()) goto loc_00266A;                       // BPL.S loc_00266A
loc_002632:
    move_w_m(5, PAL_CYCLE_DELAY_C);                 charge(16);  // MOVE.W #5,($F65A).w
    move_w(read16(PAL_CYCLE_FRAME_C), D0);          charge(12);  // MOVE.W ($F654).w,D0
    add_w_m(8, PAL_CYCLE_FRAME_C);                  charge(16);  // ADDQ.W #8,($F654).w
    cmp_w(0x20, read16(PAL_CYCLE_FRAME_C));         charge(16);  // CMPI.W #$20,($F654).w
    charge(8); if (C()) goto loc_00264E;                         // BCS.S loc_00264E
    move_w_m(0, PAL_CYCLE_FRAME_C);                 charge(16);  // MOVE.W #0,($F654).w
loc_00264E:
    movea_l(0x0030DA, A0);                          charge(12);  // LEA ($0030DA).l,A0
    move_w(read16(PAL_CYCLE_FRAME_D), D1);          charge(12);  // MOVE.W ($F656).w,D1
    lsl_w(5, D1);                                   charge(16);  // LSL.W #5,D1
    movea_l(A0 + sext_w(D1), A0);                   charge(12);  // LEA (A0,D1.W),A0
    movea_l(abs_w(PALETTE + 0x58), A1);             charge(8);   // LEA ($FC58).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_l_m(read32(A0 + 4 + sext_w(D0)), pi_l(A1)); charge(26); // MOVE.L 4(A0,D0.W),(A1)+
loc_00266A:
    RTS();                                                       // RTS
}
uint32_t func_002598(uint32_t) { return staged_zone_palette(0x002598); }
uint32_t func_0025C4(uint32_t) { return staged_zone_palette(0x0025C4); }
uint32_t func_0025EC(uint32_t) { return staged_zone_palette(0x0025EC); }
uint32_t func_0025FA(uint32_t) { return staged_zone_palette(0x0025FA); }
uint32_t func_00260E(uint32_t) { return staged_zone_palette(0x00260E); }
uint32_t func_00261A(uint32_t) { return staged_zone_palette(0x00261A); }
uint32_t func_00262C(uint32_t) { return staged_zone_palette(0x00262C); }
uint32_t func_002632(uint32_t) { return staged_zone_palette(0x002632); }
uint32_t func_00264E(uint32_t) { return staged_zone_palette(0x00264E); }
uint32_t func_00266A(uint32_t) { return staged_zone_palette(0x00266A); }

// Three cycles: 16, 16 and 8 frames.
static uint32_t sixteen_frame_cycles(uint32_t entry) {
    switch (entry) {
    case 0x00266C: goto loc_00266C;
    case 0x00268E: goto loc_00268E;
    case 0x0026B6: goto loc_0026B6;
    case 0x0026C2: goto loc_0026C2;
    case 0x0026E4: goto loc_0026E4;
    case 0x0026F0: goto loc_0026F0;
    }
loc_00266C:
    sub_w_m(1, PAL_CYCLE_DELAY_A);                  charge(16);  // SUBQ.W #1,($F634).w
    charge(10); if (!N()) goto loc_0026C2;                       // BPL.S loc_0026C2
    move_w_m(15, PAL_CYCLE_DELAY_A);                charge(16);  // MOVE.W #15,($F634).w
    move_w(read16(PAL_CYCLE_FRAME_A), D0);          charge(12);  // MOVE.W ($F632).w,D0
    add_w_m(8, PAL_CYCLE_FRAME_A);                  charge(16);  // ADDQ.W #8,($F632).w
    cmp_w(0x80, read16(PAL_CYCLE_FRAME_A));         charge(16);  // CMPI.W #$80,($F632).w
    charge(8); if (C()) goto loc_00268E;                         // BCS.S loc_00268E
    move_w_m(0, PAL_CYCLE_FRAME_A);                 charge(16);  // MOVE.W #0,($F632).w
loc_00268E:
    movea_l(0x00327E, A0);                          charge(12);  // LEA ($00327E).l,A0
    movea_l(abs_w(PALETTE + 0x42), A1);             charge(8);   // LEA ($FC42).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_l_m(read32(A0 + 4 + sext_w(D0)), pi_l(A1)); charge(26); // MOVE.L 4(A0,D0.W),(A1)+
    move_w(read16(PAL_CYCLE_INDEX_B), D0);          charge(12);  // MOVE.W ($F652).w,D0
    add_w_m(4, PAL_CYCLE_INDEX_B);                  charge(16);  // ADDQ.W #4,($F652).w
    cmp_w(0x1C, read16(PAL_CYCLE_INDEX_B));         charge(16);  // CMPI.W #$1C,($F652).w
    charge(8); if (C()) goto loc_0026B6;                         // BCS.S loc_0026B6
    move_w_m(0, PAL_CYCLE_INDEX_B);                 charge(16);  // MOVE.W #0,($F652).w
loc_0026B6:
    movea_l(0x0032FE, A0);                          charge(12);  // LEA ($0032FE).l,A0
    move_l_m(read32(A0 + sext_w(D0)), PALETTE + 0x62); charge(30); // MOVE.L (A0,D0.W),($FC62).w
loc_0026C2:
    sub_w_m(1, PAL_CYCLE_DELAY_B);                  charge(16);  // SUBQ.W #1,($F658).w
    charge(10); if (!N()) goto loc_0026F0;                       // BPL.S loc_0026F0
    move_w_m(7, PAL_CYCLE_DELAY_B);                 charge(16);  // MOVE.W #7,($F658).w
    move_w(read16(PAL_CYCLE_FRAME_C), D0);          charge(12);  // MOVE.W ($F654).w,D0
    add_w_m(2, PAL_CYCLE_FRAME_C);                  charge(16);  // ADDQ.W #2,($F654).w
    cmp_w(0x22, read16(PAL_CYCLE_FRAME_C));         charge(16);  // CMPI.W #$22,($F654).w
    charge(8); if (C()) goto loc_0026E4;                         // BCS.S loc_0026E4
    move_w_m(0, PAL_CYCLE_FRAME_C);                 charge(16);  // MOVE.W #0,($F654).w
loc_0026E4:
    movea_l(0x003322, A0);                          charge(12);  // LEA ($003322).l,A0
    move_w_m(read16(A0 + sext_w(D0)), PALETTE + 0x56); charge(22); // MOVE.W (A0,D0.W),($FC56).w
loc_0026F0:
    RTS();                                                       // RTS
}
uint32_t func_00266C(uint32_t) { return sixteen_frame_cycles(0x00266C); }
uint32_t func_00268E(uint32_t) { return sixteen_frame_cycles(0x00268E); }
uint32_t func_0026B6(uint32_t) { return sixteen_frame_cycles(0x0026B6); }
uint32_t func_0026C2(uint32_t) { return sixteen_frame_cycles(0x0026C2); }
uint32_t func_0026E4(uint32_t) { return sixteen_frame_cycles(0x0026E4); }
uint32_t func_0026F0(uint32_t) { return sixteen_frame_cycles(0x0026F0); }

// As the routine before for its first two cycles; the third writes one long twice.
static uint32_t doubled_long_cycles(uint32_t entry) {
    switch (entry) {
    case 0x0026F2: goto loc_0026F2;
    case 0x002714: goto loc_002714;
    case 0x00273C: goto loc_00273C;
    case 0x002748: goto loc_002748;
    case 0x00276A: goto loc_00276A;
    case 0x00277C: goto loc_00277C;
    }
loc_0026F2:
    sub_w_m(1, PAL_CYCLE_DELAY_A);                  charge(16);  // SUBQ.W #1,($F634).w
    charge(10); if (!N()) goto loc_002748;                       // BPL.S loc_002748
    move_w_m(15, PAL_CYCLE_DELAY_A);                charge(16);  // MOVE.W #15,($F634).w
    move_w(read16(PAL_CYCLE_FRAME_A), D0);          charge(12);  // MOVE.W ($F632).w,D0
    add_w_m(8, PAL_CYCLE_FRAME_A);                  charge(16);  // ADDQ.W #8,($F632).w
    cmp_w(0x80, read16(PAL_CYCLE_FRAME_A));         charge(16);  // CMPI.W #$80,($F632).w
    charge(8); if (C()) goto loc_002714;                         // BCS.S loc_002714
    move_w_m(0, PAL_CYCLE_FRAME_A);                 charge(16);  // MOVE.W #0,($F632).w
loc_002714:
    movea_l(0x00327E, A0);                          charge(12);  // LEA ($00327E).l,A0
    movea_l(abs_w(PALETTE + 0x42), A1);             charge(8);   // LEA ($FC42).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_l_m(read32(A0 + 4 + sext_w(D0)), pi_l(A1)); charge(26); // MOVE.L 4(A0,D0.W),(A1)+
    move_w(read16(PAL_CYCLE_INDEX_B), D0);          charge(12);  // MOVE.W ($F652).w,D0
    add_w_m(4, PAL_CYCLE_INDEX_B);                  charge(16);  // ADDQ.W #4,($F652).w
    cmp_w(0x1C, read16(PAL_CYCLE_INDEX_B));         charge(16);  // CMPI.W #$1C,($F652).w
    charge(8); if (C()) goto loc_00273C;                         // BCS.S loc_00273C
    move_w_m(0, PAL_CYCLE_INDEX_B);                 charge(16);  // MOVE.W #0,($F652).w
loc_00273C:
    movea_l(0x0032FE, A0);                          charge(12);  // LEA ($0032FE).l,A0
    move_l_m(read32(A0 + sext_w(D0)), PALETTE + 0x62); charge(30); // MOVE.L (A0,D0.W),($FC62).w
loc_002748:
    sub_w_m(1, PAL_CYCLE_DELAY_B);                  charge(16);  // SUBQ.W #1,($F658).w
    charge(10); if (!N()) goto loc_00277C;                       // BPL.S loc_00277C
    move_w_m(15, PAL_CYCLE_DELAY_B);                charge(16);  // MOVE.W #15,($F658).w
    move_w(read16(PAL_CYCLE_FRAME_C), D0);          charge(12);  // MOVE.W ($F654).w,D0
    add_w_m(8, PAL_CYCLE_FRAME_C);                  charge(16);  // ADDQ.W #8,($F654).w
    cmp_w(0x100, read16(PAL_CYCLE_FRAME_C));        charge(16);  // CMPI.W #$100,($F654).w
    charge(8); if (C()) goto loc_00276A;                         // BCS.S loc_00276A
    move_w_m(0, PAL_CYCLE_FRAME_C);                 charge(16);  // MOVE.W #0,($F654).w
loc_00276A:
    movea_l(0x003344, A0);                          charge(12);  // LEA ($003344).l,A0
    move_l_m(read32(A0 + sext_w(D0)), PALETTE + 0x76); charge(30); // MOVE.L (A0,D0.W),($FC76).w
    move_l_m(read32(A0 + sext_w(D0)), PALETTE + 0x7A); charge(30); // MOVE.L (A0,D0.W),($FC7A).w
loc_00277C:
    RTS();                                                       // RTS
}
uint32_t func_0026F2(uint32_t) { return doubled_long_cycles(0x0026F2); }
uint32_t func_002714(uint32_t) { return doubled_long_cycles(0x002714); }
uint32_t func_00273C(uint32_t) { return doubled_long_cycles(0x00273C); }
uint32_t func_002748(uint32_t) { return doubled_long_cycles(0x002748); }
uint32_t func_00276A(uint32_t) { return doubled_long_cycles(0x00276A); }
uint32_t func_00277C(uint32_t) { return doubled_long_cycles(0x00277C); }

// Three cycles: 16, 5 and 20 frames.
static uint32_t three_delay_cycles(uint32_t entry) {
    switch (entry) {
    case 0x00277E: goto loc_00277E;
    case 0x0027A0: goto loc_0027A0;
    case 0x0027B2: goto loc_0027B2;
    case 0x0027D4: goto loc_0027D4;
    case 0x0027E0: goto loc_0027E0;
    case 0x002804: goto loc_002804;
    case 0x002818: goto loc_002818;
    }
loc_00277E:
    sub_w_m(1, PAL_CYCLE_DELAY_C);                  charge(16);  // SUBQ.W #1,($F65A).w
    charge(10); if (!N()) goto loc_0027B2;                       // BPL.S loc_0027B2
    move_w_m(15, PAL_CYCLE_DELAY_C);                charge(16);  // MOVE.W #15,($F65A).w
    move_w(read16(PAL_CYCLE_FRAME_C), D0);          charge(12);  // MOVE.W ($F654).w,D0
    add_w_m(8, PAL_CYCLE_FRAME_C);                  charge(16);  // ADDQ.W #8,($F654).w
    cmp_w(0x30, read16(PAL_CYCLE_FRAME_C));         charge(16);  // CMPI.W #$30,($F654).w
    charge(8); if (C()) goto loc_0027A0;                         // BCS.S loc_0027A0
    move_w_m(0, PAL_CYCLE_FRAME_C);                 charge(16);  // MOVE.W #0,($F654).w
loc_0027A0:
    movea_l(0x00349C, A0);                          charge(12);  // LEA ($00349C).l,A0
    movea_l(abs_w(PALETTE + 0x78), A1);             charge(8);   // LEA ($FC78).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_l_m(read32(A0 + 4 + sext_w(D0)), pi_l(A1)); charge(26); // MOVE.L 4(A0,D0.W),(A1)+
loc_0027B2:
    sub_w_m(1, PAL_CYCLE_DELAY_A);                  charge(16);  // SUBQ.W #1,($F634).w
    charge(10); if (!N()) goto loc_0027E0;                       // BPL.S loc_0027E0
    move_w_m(4, PAL_CYCLE_DELAY_A);                 charge(16);  // MOVE.W #4,($F634).w
    move_w(read16(PAL_CYCLE_FRAME_A), D0);          charge(12);  // MOVE.W ($F632).w,D0
    add_w_m(4, PAL_CYCLE_FRAME_A);                  charge(16);  // ADDQ.W #4,($F632).w
    cmp_w(0x30, read16(PAL_CYCLE_FRAME_A));         charge(16);  // CMPI.W #$30,($F632).w
    charge(8); if (C()) goto loc_0027D4;                         // BCS.S loc_0027D4
    move_w_m(0, PAL_CYCLE_FRAME_A);                 charge(16);  // MOVE.W #0,($F632).w
loc_0027D4:
    movea_l(0x003444, A0);                          charge(12);  // LEA ($003444).l,A0
    move_l_m(read32(A0 + sext_w(D0)), PALETTE + 0x5A); charge(30); // MOVE.L (A0,D0.W),($FC5A).w
loc_0027E0:
    sub_w_m(1, PAL_CYCLE_DELAY_B);                  charge(16);  // SUBQ.W #1,($F658).w
    charge(10); if (!N()) goto loc_002818;                       // BPL.S loc_002818
    move_w_m(19, PAL_CYCLE_DELAY_B);                charge(16);  // MOVE.W #19,($F658).w
    move_w(read16(PAL_CYCLE_INDEX_B), D0);          charge(12);  // MOVE.W ($F652).w,D0
    add_w_m(10, PAL_CYCLE_INDEX_B);                 charge(20);  // ADDI.W #10,($F652).w
    cmp_w(0x28, read16(PAL_CYCLE_INDEX_B));         charge(16);  // CMPI.W #$28,($F652).w
    charge(8); if (C()) goto loc_002804;                         // BCS.S loc_002804
    move_w_m(0, PAL_CYCLE_INDEX_B);                 charge(16);  // MOVE.W #0,($F652).w
loc_002804:
    movea_l(0x003474, A0);                          charge(12);  // LEA ($003474).l,A0
    movea_l(A0 + sext_w(D0), A0);                   charge(12);  // LEA (A0,D0.W),A0
    movea_l(abs_w(PALETTE + 0x50), A1);             charge(8);   // LEA ($FC50).w,A1
    move_l_m(read32(pi_l(A0)), pi_l(A1));           charge(20);  // MOVE.L (A0)+,(A1)+
    move_l_m(read32(pi_l(A0)), pi_l(A1));           charge(20);  // MOVE.L (A0)+,(A1)+
    move_w_m(read16(A0), A1);                       charge(12);  // MOVE.W (A0),(A1)
loc_002818:
    RTS();                                                       // RTS
}
uint32_t func_00277E(uint32_t) { return three_delay_cycles(0x00277E); }
uint32_t func_0027A0(uint32_t) { return three_delay_cycles(0x0027A0); }
uint32_t func_0027B2(uint32_t) { return three_delay_cycles(0x0027B2); }
uint32_t func_0027D4(uint32_t) { return three_delay_cycles(0x0027D4); }
uint32_t func_0027E0(uint32_t) { return three_delay_cycles(0x0027E0); }
uint32_t func_002804(uint32_t) { return three_delay_cycles(0x002804); }
uint32_t func_002818(uint32_t) { return three_delay_cycles(0x002818); }

// Two cycles: 8 and 18 frames.
static uint32_t two_delay_cycles(uint32_t entry) {
    switch (entry) {
    case 0x00281A: goto loc_00281A;
    case 0x002842: goto loc_002842;
    case 0x00284E: goto loc_00284E;
    case 0x002876: goto loc_002876;
    case 0x002882: goto loc_002882;
    }
loc_00281A:
    sub_w_m(1, PAL_CYCLE_DELAY_A);                  charge(16);  // SUBQ.W #1,($F634).w
    charge(10); if (!N()) goto loc_00284E;                       // BPL.S loc_00284E
    move_w_m(7, PAL_CYCLE_DELAY_A);                 charge(16);  // MOVE.W #7,($F634).w
    movea_l(0x0034CC, A0);                          charge(12);  // LEA ($0034CC).l,A0
    move_w(read16(PAL_CYCLE_FRAME_A), D0);          charge(12);  // MOVE.W ($F632).w,D0
    add_w_m(6, PAL_CYCLE_FRAME_A);                  charge(16);  // ADDQ.W #6,($F632).w
    cmp_w(0x12, read16(PAL_CYCLE_FRAME_A));         charge(16);  // CMPI.W #$12,($F632).w
    charge(8); if (C()) goto loc_002842;                         // BCS.S loc_002842
    move_w_m(0, PAL_CYCLE_FRAME_A);                 charge(16);  // MOVE.W #0,($F632).w
loc_002842:
    movea_l(abs_w(PALETTE + 0x5A), A1);             charge(8);   // LEA ($FC5A).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_w_m(read16(A0 + 4 + sext_w(D0)), A1);      charge(18);  // MOVE.W 4(A0,D0.W),(A1)
loc_00284E:
    sub_w_m(1, PAL_CYCLE_DELAY_B);                  charge(16);  // SUBQ.W #1,($F658).w
    charge(10); if (!N()) goto loc_002882;                       // BPL.S loc_002882
    move_w_m(17, PAL_CYCLE_DELAY_B);                charge(16);  // MOVE.W #17,($F658).w
    movea_l(0x0034DE, A0);                          charge(12);  // LEA ($0034DE).l,A0
    move_w(read16(PAL_CYCLE_INDEX_B), D0);          charge(12);  // MOVE.W ($F652).w,D0
    add_w_m(6, PAL_CYCLE_INDEX_B);                  charge(16);  // ADDQ.W #6,($F652).w
    cmp_w(0x7E, read16(PAL_CYCLE_INDEX_B));         charge(16);  // CMPI.W #$7E,($F652).w
    charge(8); if (C()) goto loc_002876;                         // BCS.S loc_002876
    move_w_m(0, PAL_CYCLE_INDEX_B);                 charge(16);  // MOVE.W #0,($F652).w
loc_002876:
    movea_l(abs_w(PALETTE + 0x64), A1);             charge(8);   // LEA ($FC64).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_w_m(read16(A0 + 4 + sext_w(D0)), A1);      charge(18);  // MOVE.W 4(A0,D0.W),(A1)
loc_002882:
    RTS();                                                       // RTS
}
uint32_t func_00281A(uint32_t) { return two_delay_cycles(0x00281A); }
uint32_t func_002842(uint32_t) { return two_delay_cycles(0x002842); }
uint32_t func_00284E(uint32_t) { return two_delay_cycles(0x00284E); }
uint32_t func_002876(uint32_t) { return two_delay_cycles(0x002876); }
uint32_t func_002882(uint32_t) { return two_delay_cycles(0x002882); }

// One cycle every 10 frames.
static uint32_t ten_frame_cycle(uint32_t entry) {
    switch (entry) {
    case 0x002884: goto loc_002884;
    case 0x0028AC: goto loc_0028AC;
    case 0x0028B8: goto loc_0028B8;
    }
loc_002884:
    sub_w_m(1, PAL_CYCLE_DELAY_A);                  charge(16);  // SUBQ.W #1,($F634).w
    charge(10); if (!N()) goto loc_0028B8;                       // BPL.S loc_0028B8
    move_w_m(9, PAL_CYCLE_DELAY_A);                 charge(16);  // MOVE.W #9,($F634).w
    movea_l(0x00355C, A0);                          charge(12);  // LEA ($00355C).l,A0
    move_w(read16(PAL_CYCLE_FRAME_A), D0);          charge(12);  // MOVE.W ($F632).w,D0
    add_w_m(8, PAL_CYCLE_FRAME_A);                  charge(16);  // ADDQ.W #8,($F632).w
    cmp_w(0x50, read16(PAL_CYCLE_FRAME_A));         charge(16);  // CMPI.W #$50,($F632).w
    charge(8); if (C()) goto loc_0028AC;                         // BCS.S loc_0028AC
    move_w_m(0, PAL_CYCLE_FRAME_A);                 charge(16);  // MOVE.W #0,($F632).w
loc_0028AC:
    movea_l(abs_w(PALETTE + 0x44), A1);             charge(8);   // LEA ($FC44).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_l_m(read32(A0 + 4 + sext_w(D0)), pi_l(A1)); charge(26); // MOVE.L 4(A0,D0.W),(A1)+
loc_0028B8:
    RTS();                                                       // RTS
}
uint32_t func_002884(uint32_t) { return ten_frame_cycle(0x002884); }
uint32_t func_0028AC(uint32_t) { return ten_frame_cycle(0x0028AC); }
uint32_t func_0028B8(uint32_t) { return ten_frame_cycle(0x0028B8); }

// Two cycles: one colour (read 4 bytes into the entry) every 8 frames, two every 32.
static uint32_t single_colour_cycles(uint32_t entry) {
    switch (entry) {
    case 0x0028BA: goto loc_0028BA;
    case 0x0028E2: goto loc_0028E2;
    case 0x0028E8: goto loc_0028E8;
    case 0x002910: goto loc_002910;
    case 0x002916: goto loc_002916;
    }
loc_0028BA:
    sub_w_m(1, PAL_CYCLE_DELAY_A);                  charge(16);  // SUBQ.W #1,($F634).w
    charge(10); if (!N()) goto loc_0028E8;                       // BPL.S loc_0028E8
    move_w_m(7, PAL_CYCLE_DELAY_A);                 charge(16);  // MOVE.W #7,($F634).w
    movea_l(0x0035AC, A0);                          charge(12);  // LEA ($0035AC).l,A0
    move_w(read16(PAL_CYCLE_FRAME_A), D0);          charge(12);  // MOVE.W ($F632).w,D0
    add_w_m(2, PAL_CYCLE_FRAME_A);                  charge(16);  // ADDQ.W #2,($F632).w
    cmp_w(0x3C, read16(PAL_CYCLE_FRAME_A));         charge(16);  // CMPI.W #$3C,($F632).w
    charge(8); if (C()) goto loc_0028E2;                         // BCS.S loc_0028E2
    move_w_m(0, PAL_CYCLE_FRAME_A);                 charge(16);  // MOVE.W #0,($F632).w
loc_0028E2:
    move_w_m(read16(A0 + 4 + sext_w(D0)), PALETTE + 0x5C); charge(22); // MOVE.W 4(A0,D0.W),($FC5C).w
loc_0028E8:
    sub_w_m(1, PAL_CYCLE_DELAY_B);                  charge(16);  // SUBQ.W #1,($F658).w
    charge(10); if (!N()) goto loc_002916;                       // BPL.S loc_002916
    move_w_m(31, PAL_CYCLE_DELAY_B);                charge(16);  // MOVE.W #31,($F658).w
    movea_l(0x0035E8, A0);                          charge(12);  // LEA ($0035E8).l,A0
    move_w(read16(PAL_CYCLE_INDEX_B), D0);          charge(12);  // MOVE.W ($F652).w,D0
    add_w_m(4, PAL_CYCLE_INDEX_B);                  charge(16);  // ADDQ.W #4,($F652).w
    cmp_w(0x34, read16(PAL_CYCLE_INDEX_B));         charge(16);  // CMPI.W #$34,($F652).w
    charge(8); if (C()) goto loc_002910;                         // BCS.S loc_002910
    move_w_m(0, PAL_CYCLE_INDEX_B);                 charge(16);  // MOVE.W #0,($F652).w
loc_002910:
    move_l_m(read32(A0 + sext_w(D0)), PALETTE + 0x72); charge(30); // MOVE.L (A0,D0.W),($FC72).w
loc_002916:
    RTS();                                                       // RTS
}
uint32_t func_0028BA(uint32_t) { return single_colour_cycles(0x0028BA); }
uint32_t func_0028E2(uint32_t) { return single_colour_cycles(0x0028E2); }
uint32_t func_0028E8(uint32_t) { return single_colour_cycles(0x0028E8); }
uint32_t func_002910(uint32_t) { return single_colour_cycles(0x002910); }
uint32_t func_002916(uint32_t) { return single_colour_cycles(0x002916); }

// Two cycles from the colour tables that the level start put into RAM.
static uint32_t ram_table_cycles(uint32_t entry) {
    switch (entry) {
    case 0x002918: goto loc_002918;
    case 0x00293C: goto loc_00293C;
    case 0x002952: goto loc_002952;
    case 0x002976: goto loc_002976;
    case 0x0029A6: goto loc_0029A6;
    }
loc_002918:
    sub_w_m(1, PAL_CYCLE_DELAY_A);                  charge(16);  // SUBQ.W #1,($F634).w
    charge(10); if (!N()) goto loc_002952;                       // BPL.S loc_002952
    move_w_m(0, PAL_CYCLE_DELAY_A);                 charge(16);  // MOVE.W #0,($F634).w
    move_w(read16(PAL_CYCLE_FRAME_A), D0);          charge(12);  // MOVE.W ($F632).w,D0
    add_w_m(14, PAL_CYCLE_FRAME_A);                 charge(20);  // ADDI.W #14,($F632).w
    cmp_w(0xFC, read16(PAL_CYCLE_FRAME_A));         charge(16);  // CMPI.W #$FC,($F632).w
    charge(8); if (C()) goto loc_00293C;                         // BCS.S loc_00293C
    move_w_m(0, PAL_CYCLE_FRAME_A);                 charge(16);  // MOVE.W #0,($F632).w
loc_00293C:
    movea_l(0xFF7800, A0);                          charge(12);  // LEA ($FF7800).l,A0
    movea_l(A0 + sext_w(D0), A0);                   charge(12);  // LEA (A0,D0.W),A0
    movea_l(abs_w(PALETTE + 0x70), A1);             charge(8);   // LEA ($FC70).w,A1
    move_l_m(read32(pi_l(A0)), pi_l(A1));           charge(20);  // MOVE.L (A0)+,(A1)+
    move_l_m(read32(pi_l(A0)), pi_l(A1));           charge(20);  // MOVE.L (A0)+,(A1)+
    move_l_m(read32(pi_l(A0)), pi_l(A1));           charge(20);  // MOVE.L (A0)+,(A1)+
    move_w_m(read16(A0), A1);                       charge(12);  // MOVE.W (A0),(A1)
loc_002952:
    sub_w_m(1, PAL_CYCLE_DELAY_B);                  charge(16);  // SUBQ.W #1,($F658).w
    charge(10); if (!N()) goto loc_0029A6;                       // BPL.S loc_0029A6
    move_w_m(3, PAL_CYCLE_DELAY_B);                 charge(16);  // MOVE.W #3,($F658).w
    move_w(read16(PAL_CYCLE_INDEX_B), D0);          charge(12);  // MOVE.W ($F652).w,D0
    add_w_m(10, PAL_CYCLE_INDEX_B);                 charge(20);  // ADDI.W #10,($F652).w
    cmp_w(0x3E8, read16(PAL_CYCLE_INDEX_B));        charge(16);  // CMPI.W #$3E8,($F652).w
    charge(8); if (C()) goto loc_002976;                         // BCS.S loc_002976
    move_w_m(0, PAL_CYCLE_INDEX_B);                 charge(16);  // MOVE.W #0,($F652).w
loc_002976:
    movea_l(0xFF78FC, A0);                          charge(12);  // LEA ($FF78FC).l,A0
    movea_l(A0 + sext_w(D0), A0);                   charge(12);  // LEA (A0,D0.W),A0
    movea_l(abs_w(PALETTE + 0x42), A1);             charge(8);   // LEA ($FC42).w,A1
    // Three 10-byte blocks of the entry, last first: +80, +40, +0.
    move_l_m(read32(A0 + 80), pi_l(A1));            charge(24);  // MOVE.L 80(A0),(A1)+
    move_l_m(read32(A0 + 84), pi_l(A1));            charge(24);  // MOVE.L 84(A0),(A1)+
    move_w_m(read16(A0 + 88), pi_w(A1));            charge(16);  // MOVE.W 88(A0),(A1)+
    move_l_m(read32(A0 + 40), pi_l(A1));            charge(24);  // MOVE.L 40(A0),(A1)+
    move_l_m(read32(A0 + 44), pi_l(A1));            charge(24);  // MOVE.L 44(A0),(A1)+
    move_w_m(read16(A0 + 48), pi_w(A1));            charge(16);  // MOVE.W 48(A0),(A1)+
    move_l_m(read32(A0), pi_l(A1));                 charge(20);  // MOVE.L (A0),(A1)+
    move_l_m(read32(A0 + 4), pi_l(A1));             charge(24);  // MOVE.L 4(A0),(A1)+
    move_w_m(read16(A0 + 8), pi_w(A1));             charge(16);  // MOVE.W 8(A0),(A1)+
loc_0029A6:
    RTS();                                                       // RTS
}
uint32_t func_002918(uint32_t) { return ram_table_cycles(0x002918); }
uint32_t func_00293C(uint32_t) { return ram_table_cycles(0x00293C); }
uint32_t func_002952(uint32_t) { return ram_table_cycles(0x002952); }
uint32_t func_002976(uint32_t) { return ram_table_cycles(0x002976); }
uint32_t func_0029A6(uint32_t) { return ram_table_cycles(0x0029A6); }

// By pal_cycle_mode: 0 one cycle with two fixed colours, positive two others, negative
// nothing.
static uint32_t mode_zone_cycles(uint32_t entry) {
    switch (entry) {
    case 0x0029A8: goto loc_0029A8;
    case 0x0029D2: goto loc_0029D2;
    case 0x0029F0: goto loc_0029F0;
    case 0x0029F2: goto loc_0029F2;
    case 0x002A14: goto loc_002A14;
    case 0x002A3C: goto loc_002A3C;
    case 0x002A4E: goto loc_002A4E;
    }
loc_0029A8:
    tst_b(read8(PAL_CYCLE_MODE));                   charge(12);  // TST.B ($F650).w
    charge(8); if (N()) goto loc_0029F0;                         // BMI.S loc_0029F0
    charge(10); if (!Z()) goto loc_0029F2;                       // BNE.S loc_0029F2
    sub_w_m(1, PAL_CYCLE_DELAY_A);                  charge(16);  // SUBQ.W #1,($F634).w
    charge(10); if (!N()) goto loc_0029F0;                       // BPL.S loc_0029F0
    move_w_m(3, PAL_CYCLE_DELAY_A);                 charge(16);  // MOVE.W #3,($F634).w
    move_w(read16(PAL_CYCLE_FRAME_A), D0);          charge(12);  // MOVE.W ($F632).w,D0
    add_w_m(8, PAL_CYCLE_FRAME_A);                  charge(16);  // ADDQ.W #8,($F632).w
    cmp_w(0x40, read16(PAL_CYCLE_FRAME_A));         charge(16);  // CMPI.W #$40,($F632).w
    charge(8); if (C()) goto loc_0029D2;                         // BCS.S loc_0029D2
    move_w_m(0, PAL_CYCLE_FRAME_A);                 charge(16);  // MOVE.W #0,($F632).w
loc_0029D2:
    movea_l(0x003620, A0);                          charge(12);  // LEA ($003620).l,A0
    movea_l(abs_w(PALETTE + 0x54), A1);             charge(8);   // LEA ($FC54).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_l_m(read32(A0 + 4 + sext_w(D0)), pi_l(A1)); charge(26); // MOVE.L 4(A0,D0.W),(A1)+
    move_w_m(0x0E02, PALETTE + 0x5C);               charge(16);  // MOVE.W #$E02,($FC5C).w
    move_w_m(0x0E02, PALETTE + 0x7C);               charge(16);  // MOVE.W #$E02,($FC7C).w
loc_0029F0:
    RTS();                                                       // RTS
loc_0029F2:
    sub_w_m(1, PAL_CYCLE_DELAY_B);                  charge(16);  // SUBQ.W #1,($F658).w
    charge(10); if (!N()) goto loc_002A4E;                       // BPL.S loc_002A4E
    move_w_m(0, PAL_CYCLE_DELAY_B);                 charge(16);  // MOVE.W #0,($F658).w
    move_w(read16(PAL_CYCLE_INDEX_B), D0);          charge(12);  // MOVE.W ($F652).w,D0
    add_w_m(8, PAL_CYCLE_INDEX_B);                  charge(16);  // ADDQ.W #8,($F652).w
    cmp_w(0x78, read16(PAL_CYCLE_INDEX_B));         charge(16);  // CMPI.W #$78,($F652).w
    charge(8); if (C()) goto loc_002A14;                         // BCS.S loc_002A14
    move_w_m(0, PAL_CYCLE_INDEX_B);                 charge(16);  // MOVE.W #0,($F652).w
loc_002A14:
    movea_l(0x003660, A0);                          charge(12);  // LEA ($003660).l,A0
    movea_l(abs_w(PALETTE + 0x54), A1);             charge(8);   // LEA ($FC54).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_l_m(read32(A0 + 4 + sext_w(D0)), pi_l(A1)); charge(26); // MOVE.L 4(A0,D0.W),(A1)+
    move_w(read16(PAL_CYCLE_FRAME_C), D0);          charge(12);  // MOVE.W ($F654).w,D0
    add_w_m(2, PAL_CYCLE_FRAME_C);                  charge(16);  // ADDQ.W #2,($F654).w
    cmp_w(0x0C, read16(PAL_CYCLE_FRAME_C));         charge(16);  // CMPI.W #$C,($F654).w
    charge(8); if (C()) goto loc_002A3C;                         // BCS.S loc_002A3C
    move_w_m(0, PAL_CYCLE_FRAME_C);                 charge(16);  // MOVE.W #0,($F654).w
loc_002A3C:
    movea_l(0x0036E0, A0);                          charge(12);  // LEA ($0036E0).l,A0
    move_w_m(read16(A0 + sext_w(D0)), PALETTE + 0x5C); charge(22); // MOVE.W (A0,D0.W),($FC5C).w
    move_w_m(read16(A0 + sext_w(D0)), PALETTE + 0x7C); charge(22); // MOVE.W (A0,D0.W),($FC7C).w
loc_002A4E:
    RTS();                                                       // RTS
}
uint32_t func_0029A8(uint32_t) { return mode_zone_cycles(0x0029A8); }
uint32_t func_0029D2(uint32_t) { return mode_zone_cycles(0x0029D2); }
uint32_t func_0029F0(uint32_t) { return mode_zone_cycles(0x0029F0); }
uint32_t func_0029F2(uint32_t) { return mode_zone_cycles(0x0029F2); }
uint32_t func_002A14(uint32_t) { return mode_zone_cycles(0x002A14); }
uint32_t func_002A3C(uint32_t) { return mode_zone_cycles(0x002A3C); }
uint32_t func_002A4E(uint32_t) { return mode_zone_cycles(0x002A4E); }

// A cycle unless pal_cycle_mode is negative; a second one while it is positive.
static uint32_t mode_gated_cycles(uint32_t entry) {
    switch (entry) {
    case 0x002A50: goto loc_002A50;
    case 0x002A78: goto loc_002A78;
    case 0x002A8A: goto loc_002A8A;
    case 0x002AB2: goto loc_002AB2;
    case 0x002ABE: goto loc_002ABE;
    }
loc_002A50:
    tst_b(read8(PAL_CYCLE_MODE));                   charge(12);  // TST.B ($F650).w
    charge(8); if (N()) goto loc_002ABE;                         // BMI.S loc_002ABE
    sub_w_m(1, PAL_CYCLE_DELAY_A);                  charge(16);  // SUBQ.W #1,($F634).w
    charge(10); if (!N()) goto loc_002A8A;                       // BPL.S loc_002A8A
    move_w_m(15, PAL_CYCLE_DELAY_A);                charge(16);  // MOVE.W #15,($F634).w
    move_w(read16(PAL_CYCLE_FRAME_A), D0);          charge(12);  // MOVE.W ($F632).w,D0
    add_w_m(8, PAL_CYCLE_FRAME_A);                  charge(16);  // ADDQ.W #8,($F632).w
    cmp_w(0x80, read16(PAL_CYCLE_FRAME_A));         charge(16);  // CMPI.W #$80,($F632).w
    charge(8); if (C()) goto loc_002A78;                         // BCS.S loc_002A78
    move_w_m(0, PAL_CYCLE_FRAME_A);                 charge(16);  // MOVE.W #0,($F632).w
loc_002A78:
    movea_l(0x00327E, A0);                          charge(12);  // LEA ($00327E).l,A0
    movea_l(abs_w(PALETTE + 0x42), A1);             charge(8);   // LEA ($FC42).w,A1
    move_l_m(read32(A0 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L (A0,D0.W),(A1)+
    move_l_m(read32(A0 + 4 + sext_w(D0)), pi_l(A1)); charge(26); // MOVE.L 4(A0,D0.W),(A1)+
loc_002A8A:
    tst_b(read8(PAL_CYCLE_MODE));                   charge(12);  // TST.B ($F650).w
    charge(8); if (Z()) goto loc_002ABE;                         // BEQ.S loc_002ABE
    sub_w_m(1, PAL_CYCLE_DELAY_B);                  charge(16);  // SUBQ.W #1,($F658).w
    charge(10); if (!N()) goto loc_002ABE;                       // BPL.S loc_002ABE
    move_w_m(7, PAL_CYCLE_DELAY_B);                 charge(16);  // MOVE.W #7,($F658).w
    move_w(read16(PAL_CYCLE_FRAME_C), D0);          charge(12);  // MOVE.W ($F654).w,D0
    add_w_m(4, PAL_CYCLE_FRAME_C);                  charge(16);  // ADDQ.W #4,($F654).w
    cmp_w(0x3C, read16(PAL_CYCLE_FRAME_C));         charge(16);  // CMPI.W #$3C,($F654).w
    charge(8); if (C()) goto loc_002AB2;                         // BCS.S loc_002AB2
    move_w_m(0, PAL_CYCLE_FRAME_C);                 charge(16);  // MOVE.W #0,($F654).w
loc_002AB2:
    movea_l(0x0036EC, A0);                          charge(12);  // LEA ($0036EC).l,A0
    move_l_m(read32(A0 + sext_w(D0)), PALETTE + 0x78); charge(30); // MOVE.L (A0,D0.W),($FC78).w
loc_002ABE:
    RTS();                                                       // RTS
}
uint32_t func_002A50(uint32_t) { return mode_gated_cycles(0x002A50); }
uint32_t func_002A78(uint32_t) { return mode_gated_cycles(0x002A78); }
uint32_t func_002A8A(uint32_t) { return mode_gated_cycles(0x002A8A); }
uint32_t func_002AB2(uint32_t) { return mode_gated_cycles(0x002AB2); }
uint32_t func_002ABE(uint32_t) { return mode_gated_cycles(0x002ABE); }

// One cycle every 8 frames, only while pal_cycle_mode is 0.
static uint32_t mode_zero_cycle(uint32_t entry) {
    switch (entry) {
    case 0x002AC0: goto loc_002AC0;
    case 0x002AE8: goto loc_002AE8;
    case 0x002AF4: goto loc_002AF4;
    }
loc_002AC0:
    tst_b(read8(PAL_CYCLE_MODE));                   charge(12);  // TST.B ($F650).w
    charge(10); if (!Z()) goto loc_002AF4;                       // BNE.S loc_002AF4
    sub_w_m(1, PAL_CYCLE_DELAY_A);                  charge(16);  // SUBQ.W #1,($F634).w
    charge(10); if (!N()) goto loc_002AF4;                       // BPL.S loc_002AF4
    move_w_m(7, PAL_CYCLE_DELAY_A);                 charge(16);  // MOVE.W #7,($F634).w
    move_w(read16(PAL_CYCLE_FRAME_A), D0);          charge(12);  // MOVE.W ($F632).w,D0
    add_w_m(4, PAL_CYCLE_FRAME_A);                  charge(16);  // ADDQ.W #4,($F632).w
    cmp_w(0x28, read16(PAL_CYCLE_FRAME_A));         charge(16);  // CMPI.W #$28,($F632).w
    charge(8); if (C()) goto loc_002AE8;                         // BCS.S loc_002AE8
    move_w_m(0, PAL_CYCLE_FRAME_A);                 charge(16);  // MOVE.W #0,($F632).w
loc_002AE8:
    movea_l(0x003728, A0);                          charge(12);  // LEA ($003728).l,A0
    move_l_m(read32(A0 + sext_w(D0)), PALETTE + 0x62); charge(30); // MOVE.L (A0,D0.W),($FC62).w
loc_002AF4:
    RTS();                                                       // RTS
}
uint32_t func_002AC0(uint32_t) { return mode_zero_cycle(0x002AC0); }
uint32_t func_002AE8(uint32_t) { return mode_zero_cycle(0x002AE8); }
uint32_t func_002AF4(uint32_t) { return mode_zero_cycle(0x002AF4); }
