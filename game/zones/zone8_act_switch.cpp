// Zone 8's switch from act 1 to act 2 inside the running level: once the act 2 art has
// been unpacked, zone_act becomes 0x0801, the act 2 layout and collision tables are
// loaded, the object and ring managers start again, palette lines 2 and 3 are set up
// for act 2's fade-in (black now, act 2's colours as the target), and the players and
// the camera are put at fixed places of act 2's layout with the camera locked there.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/rings/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE8_ACT2_LINE2_COLOURS = 0x0560EA;  // ROM: 11 colours, line 2 colours 1-11
static constexpr uint32_t ZONE8_ACT2_LINE3_COLOURS = 0x056100;  // ROM: 15 colours, line 3 colours 1-15
static constexpr uint32_t ZONE8_ACT1_EVENT_WORDS = 0xFFEED4;    // long: the panel request and the fade steps

// The switch (state 0x14 of act 1's background routine); nothing at all happens while
// module art is still being unpacked.
static uint32_t act_switch(uint32_t entry) {
    switch (entry) {
    case 0x055CC6: goto loc_055CC6;
    case 0x055CEA: goto loc_055CEA;
    case 0x055D54: goto loc_055D54;
    }
loc_055C84:
    tst_b(read8(MODULE_ART_STATE));                 charge(12);  // TST.B ($FF60).w
    charge(10); if (!Z()) goto loc_055D54;                       // BNE.W loc_055D54
    move_w_m(0x0801, ZONE_ACT);                     charge(16);  // MOVE.W #$801,($FE10).w
    clr_b_m(BOUNDS_EVENT_ROUTINE);                  charge(16);  // CLR.B ($EE33).w
    clr_b_m(OBJECT_LOAD_ROUTINE);                   charge(16);  // CLR.B ($F76C).w
    clr_b_m(RING_MANAGER_ROUTINE);                  charge(16);  // CLR.B ($F710).w
    clr_b_m(BOSS_ACTIVE);                           charge(16);  // CLR.B ($F7AA).w
    clr_b_m(SPECIAL_ENTRY_FLAG);                    charge(16);  // CLR.B ($FF97).w
    BSR(0x055CAA, func_04F8F8, 18);                              // BSR.W $04F8F8
    movem_l_store_predec(0x0D80, A7);               charge(40);  // MOVEM.L D7/A0/A2-A3,-(A7)
    JSR(0x055CB4, func_01C362, 20);                              // JSR ($01C362).l
    JSR(0x055CBA, func_0076A6, 20);                              // JSR ($0076A6).l
    moveq(3, D0);                                   charge(4);   // MOVEQ #3,D0
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_055CC6;                       // BNE.S loc_055CC6
    moveq(5, D0);                                   charge(4);   // MOVEQ #5,D0
loc_055CC6:
    JSR(0x055CCC, func_003DBE, 20);                              // JSR ($003DBE).l
    moveq(27, D0);                                  charge(4);   // MOVEQ #27,D0
    JSR(0x055CD4, func_003DBE, 20);                              // JSR ($003DBE).l
    moveq(27, D0);                                  charge(4);   // MOVEQ #27,D0
    JSR(0x055CDC, func_003DDA, 20);                              // JSR ($003DDA).l
    movem_l_load_postinc(0x0D80, A7);               charge(44);  // MOVEM.L (A7)+,D7/A0/A2-A3
    BSR(0x055CE4, func_055EFC, 18);                              // BSR.W $055EFC
    movea_w(PALETTE + 0x40, A1);                    charge(8);   // LEA ($FC40).w,A1
    moveq(15, D0);                                  charge(4);   // MOVEQ #15,D0
loc_055CEA:
    clr_l_m(pi_l(A1));                              charge(20);  // CLR.L (A1)+
    charge(10); if (dbra(D0)) goto loc_055CEA;                   // DBF D0,loc_055CEA
    move_w(read16(PLAYER_1 + OBJ_X), D2);           charge(12);  // MOVE.W ($B010).w,D2
    sub_w(read16(PLAYER_2 + OBJ_X), D2);            charge(12);  // SUB.W ($B05A).w,D2
    move_w(read16(PLAYER_1 + OBJ_Y), D3);           charge(12);  // MOVE.W ($B014).w,D3
    sub_w(read16(PLAYER_2 + OBJ_Y), D3);            charge(12);  // SUB.W ($B05E).w,D3
    move_w(0x0140, D0);                             charge(8);   // MOVE.W #$140,D0
    move_w(0x03AC, D1);                             charge(8);   // MOVE.W #$3AC,D1
    move_w_m(D0, PLAYER_1 + OBJ_X);                 charge(12);  // MOVE.W D0,($B010).w
    move_w_m(D1, PLAYER_1 + OBJ_Y);                 charge(12);  // MOVE.W D1,($B014).w
    sub_w(D2, D0);                                  charge(4);   // SUB.W D2,D0
    sub_w(D3, D1);                                  charge(4);   // SUB.W D3,D1
    move_w_m(D0, PLAYER_2 + OBJ_X);                 charge(12);  // MOVE.W D0,($B05A).w
    move_w_m(D1, PLAYER_2 + OBJ_Y);                 charge(12);  // MOVE.W D1,($B05E).w
    move_w(0x00A0, D0);                             charge(8);   // MOVE.W #$A0,D0
    move_w(0x034C, D1);                             charge(8);   // MOVE.W #$34C,D1
    move_w_m(D0, CAMERA_X);                         charge(12);  // MOVE.W D0,($EE78).w
    move_w_m(D1, CAMERA_Y);                         charge(12);  // MOVE.W D1,($EE7C).w
    move_w_m(D0, PLANE_A_X);                        charge(12);  // MOVE.W D0,($EE80).w
    move_w_m(D1, PLANE_A_Y);                        charge(12);  // MOVE.W D1,($EE84).w
    move_w_m(D0, CAMERA_MIN_X);                     charge(12);  // MOVE.W D0,($EE14).w
    move_w_m(D0, CAMERA_MAX_X);                     charge(12);  // MOVE.W D0,($EE16).w
    move_w_m(D1, CAMERA_MIN_Y);                     charge(12);  // MOVE.W D1,($EE18).w
    move_w_m(D1, CAMERA_MAX_Y);                     charge(12);  // MOVE.W D1,($EE1A).w
    move_w_m(D1, CAMERA_MAX_Y_TARGET);              charge(12);  // MOVE.W D1,($EE12).w
    clr_l_m(ZONE8_ACT1_EVENT_WORDS);                charge(24);  // CLR.L ($EED4).w
    clr_w_m(EVENT_TRIGGER_B);                       charge(16);  // CLR.W ($EEC6).w
    clr_w_m(BG_EVENT_ROUTINE);                      charge(16);  // CLR.W ($EEC2).w
loc_055D54:
    RTS();                                                       // RTS
}
uint32_t func_055C84(uint32_t) { return act_switch(0x055C84); }
uint32_t func_055CC6(uint32_t) { return act_switch(0x055CC6); }
uint32_t func_055CEA(uint32_t) { return act_switch(0x055CEA); }
uint32_t func_055D54(uint32_t) { return act_switch(0x055D54); }

// Act 2's colours for lines 2 and 3 into both palettes, and act 2's palette cycling.
static uint32_t act2_colours(uint32_t entry) {
    switch (entry) {
    case 0x055F0A: goto loc_055F0A;
    case 0x055F20: goto loc_055F20;
    }
loc_055EFC:
    movea_w(PALETTE + 0x42, A1);                    charge(8);   // LEA ($FC42).w,A1
    movea_w(PALETTE_TARGET + 0x42, A5);             charge(8);   // LEA ($FCC2).w,A5
    movea_l(ZONE8_ACT2_LINE2_COLOURS, A6);          charge(8);   // LEA $0560EA(PC),A6
    moveq(10, D0);                                  charge(4);   // MOVEQ #10,D0
loc_055F0A:
    move_w_m(read16(A6), pi_w(A1));                 charge(12);  // MOVE.W (A6),(A1)+
    move_w_m(read16(pi_w(A6)), pi_w(A5));           charge(12);  // MOVE.W (A6)+,(A5)+
    charge(10); if (dbra(D0)) goto loc_055F0A;                   // DBF D0,loc_055F0A
    movea_w(PALETTE + 0x62, A1);                    charge(8);   // LEA ($FC62).w,A1
    movea_w(PALETTE_TARGET + 0x62, A5);             charge(8);   // LEA ($FCE2).w,A5
    movea_l(ZONE8_ACT2_LINE3_COLOURS, A6);          charge(8);   // LEA $056100(PC),A6
    moveq(14, D0);                                  charge(4);   // MOVEQ #14,D0
loc_055F20:
    move_w_m(read16(A6), pi_w(A1));                 charge(12);  // MOVE.W (A6),(A1)+
    move_w_m(read16(pi_w(A6)), pi_w(A5));           charge(12);  // MOVE.W (A6)+,(A5)+
    charge(10); if (dbra(D0)) goto loc_055F20;                   // DBF D0,loc_055F20
    move_b_m(5, LEVEL_OBJECT_FLAG_C);               charge(16);  // MOVE.B #5,($F7C3).w
    move_w_m(0x0707, PAL_CYCLE_DELAY_A);            charge(16);  // MOVE.W #$707,($F634).w
    move_b_m(0, PAL_CYCLE_MODE);                    charge(16);  // MOVE.B #0,($F650).w
    move_w_m(4, PAL_CYCLE_FRAME_D);                 charge(16);  // MOVE.W #4,($F656).w
    move_w_m(0x00D0, PAL_CYCLE_INDEX_B);            charge(16);  // MOVE.W #$D0,($F652).w
    RTS();                                                       // RTS
}
uint32_t func_055EFC(uint32_t) { return act2_colours(0x055EFC); }
uint32_t func_055F0A(uint32_t) { return act2_colours(0x055F0A); }
uint32_t func_055F20(uint32_t) { return act2_colours(0x055F20); }
