// Zone 9's switch from act 1 to act 2 inside the running level: after the act's tally the
// act 2 art is queued; once it is in video memory zone_act becomes 0x0901, act 2's
// layout and collision tables are loaded, and the players, the level objects and the
// camera move 0x2C00 pixels left, so that the same picture goes on in act 2's
// coordinates.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/rings/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE9_ACT2_CHUNKS = 0x1BC738;      // ROM: act 2 data for RAM $FF0180, compressed
static constexpr uint32_t ZONE9_ACT2_CHUNKS_RAM = 0xFF0180;
static constexpr uint32_t ZONE9_ACT2_BLOCKS = 0x1B8A96;      // ROM: act 2 blocks for RAM $FF9128, compressed
static constexpr uint32_t ZONE9_ACT2_BLOCKS_RAM = 0xFF9128;
static constexpr uint32_t ZONE9_ACT2_ART = 0x1B97D6;         // ROM: act 2 module art, to VRAM 0x1200
static constexpr uint32_t ZONE9_ACT1_BG_DRAW_BANDS = 0x056F68;
static constexpr uint32_t ZONE9_ACT1_BG_DEFORM_BANDS = 0x056F6E;

// State 0's first step: the act-end trigger queues act 2's data and art, and the
// background waits in state 0x0C.
uint32_t func_056BD2(uint32_t) {
    tst_w(read16(EVENT_TRIGGER_B));                 charge(12);  // TST.W ($EEC6).w
    charge(8); if (Z()) JMP(0x056C28);                           // BEQ.S $056C28
    clr_w_m(EVENT_TRIGGER_B);                       charge(16);  // CLR.W ($EEC6).w
    movem_l_store_predec(0x0D80, A7);               charge(40);  // MOVEM.L D7/A0/A2-A3,-(A7)
    movea_l(ZONE9_ACT2_CHUNKS, A1);                 charge(12);  // LEA ($1BC738).l,A1
    movea_l(ZONE9_ACT2_CHUNKS_RAM, A2);             charge(12);  // LEA ($FF0180).l,A2
    JSR(0x056BF2, func_001BD8, 20);                              // JSR ($001BD8).l
    movea_l(ZONE9_ACT2_BLOCKS, A1);                 charge(12);  // LEA ($1B8A96).l,A1
    movea_w(ZONE9_ACT2_BLOCKS_RAM, A2);             charge(8);   // LEA ($9128).w,A2
    JSR(0x056C02, func_001BD8, 20);                              // JSR ($001BD8).l
    movea_l(ZONE9_ACT2_ART, A1);                    charge(12);  // LEA ($1B97D6).l,A1
    move_w(0x1200, D2);                             charge(8);   // MOVE.W #$1200,D2
    JSR(0x056C12, func_001AD2, 20);                              // JSR ($001AD2).l
    moveq(48, D0);                                  charge(4);   // MOVEQ #48,D0
    JSR(0x056C1A, func_0016FA, 20);                              // JSR ($0016FA).l
    movem_l_load_postinc(0x0D80, A7);               charge(44);  // MOVEM.L (A7)+,D7/A0/A2-A3
    move_w_m(12, BG_EVENT_ROUTINE);                 charge(16);  // MOVE.W #12,($EEC2).w
    charge(10); JMP(0x056D16);                                   // BRA.W $056D16
}

// State 0x0C: once the module art is unpacked, the switch; the act 1 frame body runs in
// every frame of the state, the switch's included.
static uint32_t act_switch(uint32_t entry) {
    switch (entry) {
    case 0x056D16: goto loc_056D16;
    }
loc_056CAA:
    tst_b(read8(MODULE_ART_STATE));                 charge(12);  // TST.B ($FF60).w
    charge(10); if (!Z()) goto loc_056D16;                       // BNE.S loc_056D16
    move_w_m(0x0901, ZONE_ACT);                     charge(16);  // MOVE.W #$901,($FE10).w
    clr_b_m(BOUNDS_EVENT_ROUTINE);                  charge(16);  // CLR.B ($EE33).w
    clr_b_m(OBJECT_LOAD_ROUTINE);                   charge(16);  // CLR.B ($F76C).w
    clr_b_m(RING_MANAGER_ROUTINE);                  charge(16);  // CLR.B ($F710).w
    clr_b_m(BOSS_ACTIVE);                           charge(16);  // CLR.B ($F7AA).w
    clr_b_m(SPECIAL_ENTRY_FLAG);                    charge(16);  // CLR.B ($FF97).w
    JSR(0x056CD0, func_04F8F8, 20);                              // JSR ($04F8F8).l
    clr_b_m(ITEM_LIST_ROUTINE);                     charge(16);  // CLR.B ($FE65).w
    movem_l_store_predec(0x0D80, A7);               charge(40);  // MOVEM.L D7/A0/A2-A3,-(A7)
    JSR(0x056CDE, func_01C362, 20);                              // JSR ($01C362).l
    JSR(0x056CE4, func_0076A6, 20);                              // JSR ($0076A6).l
    movem_l_load_postinc(0x0D80, A7);               charge(44);  // MOVEM.L (A7)+,D7/A0/A2-A3
    move_w(0x2C00, D0);                             charge(8);   // MOVE.W #$2C00,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    sub_w_m(D0, PLAYER_1 + OBJ_X);                  charge(16);  // SUB.W D0,($B010).w
    sub_w_m(D0, PLAYER_2 + OBJ_X);                  charge(16);  // SUB.W D0,($B05A).w
    JSR(0x056CFC, func_04F3B0, 20);                              // JSR ($04F3B0).l
    sub_w_m(D0, CAMERA_X);                          charge(16);  // SUB.W D0,($EE78).w
    sub_w_m(D0, PLANE_A_X);                         charge(16);  // SUB.W D0,($EE80).w
    sub_w_m(D0, CAMERA_MIN_X);                      charge(16);  // SUB.W D0,($EE14).w
    sub_w_m(D0, CAMERA_MAX_X);                      charge(16);  // SUB.W D0,($EE16).w
    JSR(0x056D12, func_04F2DA, 20);                              // JSR ($04F2DA).l
    clr_w_m(BG_EVENT_ROUTINE);                      charge(16);  // CLR.W ($EEC2).w
loc_056D16:
    BSR(0x056D1A, func_056D40, 18);                              // BSR.W $056D40
    movea_l(ZONE9_ACT1_BG_DRAW_BANDS, A4);          charge(12);  // LEA ($056F68).l,A4
    movea_w(SCROLL_TABLE, A5);                      charge(8);   // LEA ($A800).w,A5
    moveq(32, D6);                                  charge(4);   // MOVEQ #32,D6
    moveq(3, D5);                                   charge(4);   // MOVEQ #3,D5
    JSR(0x056D2E, func_04EDF6, 20);                              // JSR ($04EDF6).l
    movea_l(ZONE9_ACT1_BG_DEFORM_BANDS, A4);        charge(12);  // LEA ($056F6E).l,A4
    movea_w(SCROLL_TABLE + 0x0C, A5);               charge(8);   // LEA ($A80C).w,A5
    BSR(0x056D3C, func_04F0CE, 18);                              // BSR.W $04F0CE
    charge(10); JMP(0x04F3D4);                                   // BRA.W $04F3D4
}
uint32_t func_056CAA(uint32_t) { return act_switch(0x056CAA); }
uint32_t func_056D16(uint32_t) { return act_switch(0x056D16); }
