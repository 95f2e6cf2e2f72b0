// Zone 6's seamless change from act 1 to act 2 (background state 4): once the act 2 art
// queued by state 0 has gone out, the act number, layout, collision tables, H-interrupt
// vector and palette change under the running level, act 2's layout patch A goes in, and
// the players, objects, camera and plane A move 0x3A00 left into act 2's coordinates.
// Until then, and as its last step, only the background's h-scroll is filled.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/rings/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE6_BG_HSCROLL_BANDS = 0x05433E;  // ROM: h-scroll fill bands

static uint32_t zone6_act_switch(uint32_t entry) {
    switch (entry) {
    case 0x05428E: goto loc_05428E;
    case 0x0542A6: goto loc_0542A6;
    case 0x05431C: goto loc_05431C;
    case 0x05432E: goto loc_05432E;
    }
loc_05427C:
    tst_b(read8(MODULE_ART_STATE));                 charge(12);  // TST.B ($FF60).w
    charge(10); if (cc_ne()) goto loc_05432E;                    // BNE.W loc_05432E
    move_w_m(0x0601, ZONE_ACT);                     charge(16);  // MOVE.W #$601,($FE10).w
    clr_b_m(BOUNDS_EVENT_ROUTINE);                  charge(16);  // CLR.B ($EE33).w
loc_05428E:
    clr_b_m(OBJECT_LOAD_ROUTINE);                   charge(16);  // CLR.B ($F76C).w
    clr_b_m(RING_MANAGER_ROUTINE);                  charge(16);  // CLR.B ($F710).w
    clr_b_m(BOSS_ACTIVE);                           charge(16);  // CLR.B ($F7AA).w
    clr_b_m(SPECIAL_ENTRY_FLAG);                    charge(16);  // CLR.B ($FF97).w
    BSR(0x0542A2, func_04F8F8, 18);                              // BSR.W $04F8F8
    movem_l_store_predec(0x0D80, A7);               charge(40);  // MOVEM.L D7/A0/A2-A3,-(A7)
loc_0542A6:
    JSR(0x0542AC, func_01C362, 20);                              // JSR ($01C362).l
    JSR(0x0542B2, func_0076A6, 20);                              // JSR ($0076A6).l
    JSR(0x0542B8, func_007892, 20);                              // JSR ($007892).l
    move_w_m(0x8014, VDP_CTRL);                     charge(20);  // MOVE.W #$8014,($C00004).l
    moveq(0x17, D0);                                charge(4);   // MOVEQ #$17,D0
    JSR(0x0542C8, func_003DDA, 20);                              // JSR ($003DDA).l
    movem_l_load_postinc(0x0D80, A7);               charge(44);  // MOVEM.L (A7)+,D7/A0/A2-A3
    BSR(0x0542D0, func_0543CC, 18);                              // BSR.W $0543CC
    move_w(0x3A00, D0);                             charge(8);   // MOVE.W #$3A00,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    sub_w_m(D0, PLAYER_1 + OBJ_X);                  charge(16);  // SUB.W D0,($B010).w
    sub_w_m(D0, PLAYER_2 + OBJ_X);                  charge(16);  // SUB.W D0,($B05A).w
    BSR(0x0542E2, func_04F3B0, 18);                              // BSR.W $04F3B0
    sub_w_m(D0, CAMERA_X);                          charge(16);  // SUB.W D0,($EE78).w
    sub_w_m(D0, PLANE_A_X);                         charge(16);  // SUB.W D0,($EE80).w
    sub_w_m(D0, CAMERA_MIN_X);                      charge(16);  // SUB.W D0,($EE14).w
    sub_w_m(D0, CAMERA_MAX_X);                      charge(16);  // SUB.W D0,($EE16).w
    BSR(0x0542F6, func_04F2DA, 18);                              // BSR.W $04F2DA
    clr_l_m(EVENT_SCRATCH_F);                       charge(24);  // CLR.L ($EED2).w
    clr_l_m(EVENT_SCRATCH_P);                       charge(24);  // CLR.L ($EEE6).w
    clr_w_m(EVENT_SCRATCH_A);                       charge(16);  // CLR.W ($EEA0).w
    clr_w_m(RUMBLE_SOUND_FLAG);                     charge(16);  // CLR.W ($EF40).w
    clr_w_m(BG_Y_OFFSET);                           charge(16);  // CLR.W ($EEBE).w
    move_w_m(0x0040, EVENT_SCRATCH_N);              charge(16);  // MOVE.W #$40,($EEE2).w
    cmp_w(0x0540, read16(CAMERA_Y));                charge(16);  // CMPI.W #$540,($EE7C).w
    charge(8); if (cc_cs()) goto loc_05431C;                     // BCS.S loc_05431C
    neg_w_m(EVENT_SCRATCH_N);                       charge(16);  // NEG.W ($EEE2).w
loc_05431C:
    movem_l_store_predec(0x0D80, A7);               charge(40);  // MOVEM.L D7/A0/A2-A3,-(A7)
    JSR(0x054326, func_02807A, 20);                              // JSR ($02807A).l
    movem_l_load_postinc(0x0D80, A7);               charge(44);  // MOVEM.L (A7)+,D7/A0/A2-A3
    clr_w_m(BG_EVENT_ROUTINE);                      charge(16);  // CLR.W ($EEC2).w
loc_05432E:
    movea_l(ZONE6_BG_HSCROLL_BANDS, A4);            charge(8);   // LEA $05433E(PC),A4
    movea_w(0xA808, A5);                            charge(8);   // LEA ($A808).w,A5
    charge(10); JMP(0x04F0CE);                                   // BRA.W $04F0CE
}
uint32_t func_05427C(uint32_t) { return zone6_act_switch(0x05427C); }
uint32_t func_05428E(uint32_t) { return zone6_act_switch(0x05428E); }
uint32_t func_0542A6(uint32_t) { return zone6_act_switch(0x0542A6); }
uint32_t func_05431C(uint32_t) { return zone6_act_switch(0x05431C); }
uint32_t func_05432E(uint32_t) { return zone6_act_switch(0x05432E); }
