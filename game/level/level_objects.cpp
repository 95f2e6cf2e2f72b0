// Level-start objects and player placement: at every level start, before the first
// frame, the fixed slots are filled by address: the touch-list reset in slot 2, the
// characters in slots 0 and 1 with their effect objects in slots 98 to 100 by player
// mode (the bonus area and the split screen have their own), the lead's item effect
// carried over a restart, and on a fresh start of some acts a start scene in slot 5 and
// the characters' start pose. Every object installed is a code pointer of another part
// of the game; this only decides which goes where.
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "runtime/translated.h"

constexpr uint32_t ITEM_EFFECT_OWNER = ITEM_EFFECT_SLOT + 0x42;
constexpr uint32_t OBJ_PLAYER_BYTE_40 = 0x40;

// Code pointers of other parts of the game.
constexpr uint32_t TOUCH_LIST_RESET = 0x006C2C;
constexpr uint32_t CHAR0_CONTROL = 0x010A94;
constexpr uint32_t CHAR1_CONTROL = 0x01365C;
constexpr uint32_t CHAR2_CONTROL = 0x016444;
constexpr uint32_t SPLIT_CHAR0_CONTROL = 0x0105C4;
constexpr uint32_t SPLIT_CHAR1_CONTROL = 0x013102;
constexpr uint32_t BONUS_AREA_PLAYER = 0x04B958;
constexpr uint32_t PLAYER_EFFECT = 0x018B3E;
constexpr uint32_t SPLIT_PLAYER_EFFECT = 0x018F86;
constexpr uint32_t DEFAULT_ITEM_EFFECT = 0x0194CE;
constexpr uint32_t ITEM_EFFECT_KIND4 = 0x0195A6;
constexpr uint32_t ITEM_EFFECT_KIND5 = 0x0196C2;
constexpr uint32_t ITEM_EFFECT_KIND6 = 0x0198BE;
constexpr uint32_t START_FIGURE_0000 = 0x067472;
constexpr uint32_t START_SCENE_0500 = 0x0396E4;
constexpr uint32_t START_SCENE_0500_MODE2 = 0x039B66;
constexpr uint32_t START_SCENE_0600 = 0x039A40;
constexpr uint32_t START_SCENE_0800 = 0x041FEE;
constexpr uint32_t START_OBJECT_FOCUS = 0x044A0C;
constexpr uint32_t START_OBJECT_1400 = 0x049EEE;

static uint32_t level_objects(uint32_t entry) {
    switch (entry) {
    case 0x006832: goto loc_006832;
    case 0x006834: goto loc_006834;
    case 0x00685C: goto loc_00685C;
    case 0x006870: goto loc_006870;
    case 0x006886: goto loc_006886;
    case 0x006896: goto loc_006896;
    case 0x0068A6: goto loc_0068A6;
    case 0x0068C2: goto loc_0068C2;
    case 0x0068D0: goto loc_0068D0;
    case 0x0068D8: goto loc_0068D8;
    case 0x0068FC: goto loc_0068FC;
    case 0x00690A: goto loc_00690A;
    case 0x006926: goto loc_006926;
    case 0x00692E: goto loc_00692E;
    case 0x00693E: goto loc_00693E;
    case 0x00695A: goto loc_00695A;
    case 0x006986: goto loc_006986;
    case 0x0069A6: goto loc_0069A6;
    case 0x0069AE: goto loc_0069AE;
    case 0x0069B6: goto loc_0069B6;
    case 0x0069B8: goto loc_0069B8;
    case 0x0069E0: goto loc_0069E0;
    case 0x006A00: goto loc_006A00;
    case 0x006A02: goto loc_006A02;
    case 0x006A28: goto loc_006A28;
    case 0x006A4E: goto loc_006A4E;
    case 0x006A74: goto loc_006A74;
    case 0x006A76: goto loc_006A76;
    case 0x006A8A: goto loc_006A8A;
    case 0x006AB8: goto loc_006AB8;
    case 0x006B1E: goto loc_006B1E;
    case 0x006B42: goto loc_006B42;
    case 0x006B64: goto loc_006B64;
    case 0x006B94: goto loc_006B94;
    case 0x006BD6: goto loc_006BD6;
    case 0x006BD8: goto loc_006BD8;
    case 0x006BE2: goto loc_006BE2;
    case 0x006BEE: goto loc_006BEE;
    case 0x006BF6: goto loc_006BF6;
    case 0x006C04: goto loc_006C04;
    }
loc_0067EE:
    move_l_m(TOUCH_LIST_RESET, FIXED_SLOT_2);       charge(24);  // MOVE.L #$006C2C,($B094).w
    JSR(0x0067FA, func_006A76, 18);                              // BSR.W $006A76
    JSR(0x0067FE, func_0069B8, 18);                              // BSR.W $0069B8
    // Start scenes and poses only on a fresh start.
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(10); if (!Z()) goto loc_0069B6;                       // BNE.W loc_0069B6
    tst_b(read8(SPECIAL_RETURN_FLAG));              charge(12);  // TST.B ($FE48).w
    charge(10); if (!Z()) goto loc_0069B6;                       // BNE.W loc_0069B6
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    movea_w(PLAYER_2, A2);                          charge(8);   // LEA ($B04A).w,A2
    tst_w(read16(ZONE_ACT));                        charge(12);  // TST.W ($FE10).w
    charge(10); if (!Z()) goto loc_006834;                       // BNE.W loc_006834
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!C()) goto loc_006832;                       // BCC.S loc_006832
    move_l_m(START_FIGURE_0000, LEVEL_START_SLOT);  charge(24);  // MOVE.L #$067472,($B172).w
    clr_b_m(HUD_RINGS_SPRITES_ON);                  charge(16);  // CLR.B ($F711).w
loc_006832:
    RTS();                                                       // RTS
loc_006834:
    cmp_w(0x0100, read16(ZONE_ACT));                charge(16);  // CMPI.W #$100,($FE10).w
    charge(10); if (!Z()) goto loc_006886;                       // BNE.W loc_006886
    move_b_m(0x1B, A1 + OBJ_ANIM);                  charge(16);  // MOVE.B #$1B,$20(A1)
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_00685C;                       // BNE.S loc_00685C
    move_w_m(0x2121, A1 + OBJ_ANIM);                charge(16);  // MOVE.W #$2121,$20(A1)
    move_b_m(1, A1 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #1,$23(A1)
    clr_b_m(A1 + OBJ_ANIM_TIMER);                   charge(16);  // CLR.B $24(A1)
loc_00685C:
    bset_m(1, A1 + OBJ_STATUS);                     charge(20);  // BSET #1,$2A(A1)
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!Z()) goto loc_006870;                       // BNE.S loc_006870
    move_b_m(1, A1 + OBJ_PLAYER_BYTE_40);           charge(16);  // MOVE.B #1,$40(A1)
loc_006870:
    tst_l(read32(A2));                              charge(12);  // TST.L (A2)
    charge(8); if (Z()) goto loc_006886;                         // BEQ.S loc_006886
    move_b_m(0x1B, A2 + OBJ_ANIM);                  charge(16);  // MOVE.B #$1B,$20(A2)
    bset_m(1, A2 + OBJ_STATUS);                     charge(20);  // BSET #1,$2A(A2)
    move_b_m(1, A2 + OBJ_PLAYER_BYTE_40);           charge(16);  // MOVE.B #1,$40(A2)
loc_006886:
    cmp_w(0x0900, read16(ZONE_ACT));                charge(16);  // CMPI.W #$900,($FE10).w
    charge(10); if (!Z()) goto loc_006896;                       // BNE.S loc_006896
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(8); if (C()) goto loc_0068A6;                         // BCS.S loc_0068A6
loc_006896:
    cmp_w(0x1600, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1600,($FE10).w
    charge(8); if (Z()) goto loc_0068A6;                         // BEQ.S loc_0068A6
    cmp_w(0x0200, read16(ZONE_ACT));                charge(16);  // CMPI.W #$200,($FE10).w
    charge(10); if (!Z()) goto loc_0068C2;                       // BNE.S loc_0068C2
loc_0068A6:
    move_b_m(0x1B, A1 + OBJ_ANIM);                  charge(16);  // MOVE.B #$1B,$20(A1)
    bset_m(1, A1 + OBJ_STATUS);                     charge(20);  // BSET #1,$2A(A1)
    tst_l(read32(A2));                              charge(12);  // TST.L (A2)
    charge(8); if (Z()) goto loc_0068C2;                         // BEQ.S loc_0068C2
    move_b_m(0x1B, A2 + OBJ_ANIM);                  charge(16);  // MOVE.B #$1B,$20(A2)
    bset_m(1, A2 + OBJ_STATUS);                     charge(20);  // BSET #1,$2A(A2)
loc_0068C2:
    // Zone/acts 0x0300 and 0x0700 (without the attached cartridge): a partner for a
    // single first character, a partner routine for the second.
    cmp_w(0x0700, read16(ZONE_ACT));                charge(16);  // CMPI.W #$700,($FE10).w
    charge(10); if (!Z()) goto loc_0068D0;                       // BNE.S loc_0068D0
    tst_w(read16(BOOT_CONFIG));                     charge(12);  // TST.W ($FFAE).w
    charge(8); if (Z()) goto loc_0068D8;                         // BEQ.S loc_0068D8
loc_0068D0:
    cmp_w(0x0300, read16(ZONE_ACT));                charge(16);  // CMPI.W #$300,($FE10).w
    charge(10); if (!Z()) goto loc_00690A;                       // BNE.S loc_00690A
loc_0068D8:
    cmp_w(1, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #1,($FF08).w
    charge(10); if (!Z()) goto loc_0068FC;                       // BNE.S loc_0068FC
    move_l_m(CHAR1_CONTROL, PLAYER_2);              charge(24);  // MOVE.L #$01365C,($B04A).w
    move_w_m(read16(A1 + OBJ_X), A2 + OBJ_X);       charge(20);  // MOVE.W $10(A1),$10(A2)
    move_w_m(read16(A1 + OBJ_Y), A2 + OBJ_Y);       charge(20);  // MOVE.W $14(A1),$14(A2)
    clr_w_m(PARTNER_AI_ROUTINE);                    charge(20);  // CLR.W ($FFF708).l
    charge(10); goto loc_00690A;                                 // BRA.S loc_00690A
loc_0068FC:
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!Z()) goto loc_00690A;                       // BNE.S loc_00690A
    move_w_m(0x20, PARTNER_AI_ROUTINE);             charge(16);  // MOVE.W #$20,($F708).w
loc_00690A:
    cmp_w(0x0500, read16(ZONE_ACT));                charge(16);  // CMPI.W #$500,($FE10).w
    charge(10); if (!Z()) goto loc_00692E;                       // BNE.S loc_00692E
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(8); if (Z()) goto loc_006926;                         // BEQ.S loc_006926
    charge(10); if (!C()) goto loc_00692E;                       // BCC.S loc_00692E
    move_l_m(START_SCENE_0500, LEVEL_START_SLOT);   charge(24);  // MOVE.L #$0396E4,($B172).w
    charge(10); goto loc_00692E;                                 // BRA.S loc_00692E
loc_006926:
    move_l_m(START_SCENE_0500_MODE2, LEVEL_START_SLOT);  charge(24);  // MOVE.L #$039B66,($B172).w
loc_00692E:
    cmp_w(0x0600, read16(ZONE_ACT));                charge(16);  // CMPI.W #$600,($FE10).w
    charge(10); if (!Z()) goto loc_00693E;                       // BNE.S loc_00693E
    move_l_m(START_SCENE_0600, LEVEL_START_SLOT);   charge(24);  // MOVE.L #$039A40,($B172).w
loc_00693E:
    cmp_w(0x0700, read16(ZONE_ACT));                charge(16);  // CMPI.W #$700,($FE10).w
    charge(10); if (!Z()) goto loc_00695A;                       // BNE.S loc_00695A
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_00695A;                       // BNE.S loc_00695A
    move_b_m(0x1B, A1 + OBJ_ANIM);                  charge(16);  // MOVE.B #$1B,$20(A1)
    bset_m(1, A1 + OBJ_STATUS);                     charge(20);  // BSET #1,$2A(A1)
loc_00695A:
    cmp_w(0x0800, read16(ZONE_ACT));                charge(16);  // CMPI.W #$800,($FE10).w
    charge(10); if (!Z()) goto loc_006986;                       // BNE.S loc_006986
    move_l_m(START_SCENE_0800, LEVEL_START_SLOT);   charge(24);  // MOVE.L #$041FEE,($B172).w
    move_b_m(2, A1 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A1)
    bset_m(1, A1 + OBJ_STATUS);                     charge(20);  // BSET #1,$2A(A1)
    tst_l(read32(A2));                              charge(12);  // TST.L (A2)
    charge(8); if (Z()) goto loc_006986;                         // BEQ.S loc_006986
    move_b_m(2, A2 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A2)
    bset_m(1, A2 + OBJ_STATUS);                     charge(20);  // BSET #1,$2A(A2)
loc_006986:
    cmp_w(0x0B00, read16(ZONE_ACT));                charge(16);  // CMPI.W #$B00,($FE10).w
    charge(8); if (Z()) goto loc_0069AE;                         // BEQ.S loc_0069AE
    cmp_w(0x1601, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1601,($FE10).w
    charge(8); if (Z()) goto loc_0069AE;                         // BEQ.S loc_0069AE
    cmp_w(0x0300, read16(ZONE_ACT));                charge(16);  // CMPI.W #$300,($FE10).w
    charge(8); if (Z()) goto loc_0069A6;                         // BEQ.S loc_0069A6
    cmp_w(0x0900, read16(ZONE_ACT));                charge(16);  // CMPI.W #$900,($FE10).w
    charge(10); if (!Z()) goto loc_0069B6;                       // BNE.S loc_0069B6
loc_0069A6:
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_0069B6;                       // BNE.S loc_0069B6
loc_0069AE:
    move_l_m(START_OBJECT_FOCUS, LEVEL_START_SLOT);  charge(24);  // MOVE.L #$044A0C,($B172).w
loc_0069B6:
    RTS();                                                       // RTS
loc_0069B8:
    // The lead's item effect carried over a restart or a return: not in zone/act
    // 0x0D01, zones 14 to 18 and zone 21.
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    cmp_w(0x0D01, read16(ZONE_ACT));                charge(16);  // CMPI.W #$D01,($FE10).w
    charge(12); if (Z()) goto loc_006A00;                        // BEQ.W loc_006A00
    cmp_b(0x0E, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$E,($FE10).w
    charge(8); if (C()) goto loc_0069E0;                         // BCS.S loc_0069E0
    cmp_b(0x12, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$12,($FE10).w
    charge(12); if (cc_ls()) goto loc_006A00;                    // BLS.W loc_006A00
    cmp_b(0x15, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$15,($FE10).w
    charge(8); if (Z()) goto loc_006A00;                         // BEQ.S loc_006A00
loc_0069E0:
    move_b(read8(SAVED_STATE_C), D0);               charge(12);  // MOVE.B ($FE47).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    clr_b_m(SAVED_STATE_C);                         charge(16);  // CLR.B ($FE47).w
    tst_b(D0);                                      charge(4);   // TST.B D0
    charge(10); if (!Z()) goto loc_006A02;                       // BNE.S loc_006A02
    move_b(read8(SAVED_PLAYER_STATUS2), D0);        charge(12);  // MOVE.B ($FF96).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    clr_b_m(SAVED_PLAYER_STATUS2);                  charge(16);  // CLR.B ($FF96).w
    tst_b(D0);                                      charge(4);   // TST.B D0
    charge(10); if (!Z()) goto loc_006A02;                       // BNE.S loc_006A02
loc_006A00:
    RTS();                                                       // RTS
loc_006A02:
    btst_l(4, D0);                                  charge(10);  // BTST #4,D0
    charge(8); if (Z()) goto loc_006A28;                         // BEQ.S loc_006A28
    move_b(read8(A1 + OBJ_STATUS_SECONDARY), D1);   charge(12);  // MOVE.B $2B(A1),D1
    and_b(0x8E, D1);                                charge(8);   // ANDI.B #$8E,D1
    or_b(0x11, D1);                                 charge(8);   // ORI.B #$11,D1
    move_b_m(D1, A1 + OBJ_STATUS_SECONDARY);        charge(12);  // MOVE.B D1,$2B(A1)
    move_l_m(ITEM_EFFECT_KIND4, ITEM_EFFECT_SLOT);  charge(24);  // MOVE.L #$0195A6,($CCE8).w
    move_w_m(0xB000, ITEM_EFFECT_OWNER);            charge(16);  // MOVE.W #$B000,($CD2A).w
    RTS();                                                       // RTS
loc_006A28:
    btst_l(5, D0);                                  charge(10);  // BTST #5,D0
    charge(8); if (Z()) goto loc_006A4E;                         // BEQ.S loc_006A4E
    move_b(read8(A1 + OBJ_STATUS_SECONDARY), D1);   charge(12);  // MOVE.B $2B(A1),D1
    and_b(0x8E, D1);                                charge(8);   // ANDI.B #$8E,D1
    or_b(0x21, D1);                                 charge(8);   // ORI.B #$21,D1
    move_b_m(D1, A1 + OBJ_STATUS_SECONDARY);        charge(12);  // MOVE.B D1,$2B(A1)
    move_l_m(ITEM_EFFECT_KIND5, ITEM_EFFECT_SLOT);  charge(24);  // MOVE.L #$0196C2,($CCE8).w
    move_w_m(0xB000, ITEM_EFFECT_OWNER);            charge(16);  // MOVE.W #$B000,($CD2A).w
    RTS();                                                       // RTS
loc_006A4E:
    btst_l(6, D0);                                  charge(10);  // BTST #6,D0
    charge(8); if (Z()) goto loc_006A74;                         // BEQ.S loc_006A74
    move_b(read8(A1 + OBJ_STATUS_SECONDARY), D1);   charge(12);  // MOVE.B $2B(A1),D1
    and_b(0x8E, D1);                                charge(8);   // ANDI.B #$8E,D1
    or_b(0x41, D1);                                 charge(8);   // ORI.B #$41,D1
    move_b_m(D1, A1 + OBJ_STATUS_SECONDARY);        charge(12);  // MOVE.B D1,$2B(A1)
    move_l_m(ITEM_EFFECT_KIND6, ITEM_EFFECT_SLOT);  charge(24);  // MOVE.L #$0198BE,($CCE8).w
    move_w_m(0xB000, ITEM_EFFECT_OWNER);            charge(16);  // MOVE.W #$B000,($CD2A).w
    RTS();                                                       // RTS
loc_006A74:
    RTS();                                                       // RTS
loc_006A76:
    // No HUD timer in zones 0x13 to 0x15; zone/act 0x1400 keeps its saved rings and
    // starts with its own object.
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    cmp_w(0x1300, D0);                              charge(8);   // CMPI.W #$1300,D0
    charge(8); if (C()) goto loc_006A8A;                         // BCS.S loc_006A8A
    cmp_w(0x1600, D0);                              charge(8);   // CMPI.W #$1600,D0
    charge(10); if (!C()) goto loc_006A8A;                       // BCC.S loc_006A8A
    clr_b_m(HUD_TIMER_RUNNING);                     charge(16);  // CLR.B ($FE1E).w
loc_006A8A:
    cmp_w(0x1400, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1400,($FE10).w
    charge(10); if (!Z()) goto loc_006AB8;                       // BNE.S loc_006AB8
    move_l_m(START_OBJECT_1400, LEVEL_START_SLOT);  charge(24);  // MOVE.L #$049EEE,($B172).w
    move_w_m(120, LEVEL_START_SLOT + OBJ_X);        charge(16);  // MOVE.W #120,($B182).w
    move_w_m(0x0F30, LEVEL_START_SLOT + OBJ_Y);     charge(16);  // MOVE.W #$F30,($B186).w
    move_w_m(read16(SAVED_RINGS), RINGS);           charge(20);  // MOVE.W ($FE32).w,($FE20).w
    move_b_m(read8(SAVED_RING_AWARD_FLAGS), RING_AWARD_FLAGS);  charge(20);  // MOVE.B ($FE43).w,($FE1B).w
    move_b_m(1, HUD_RINGS_UPDATE);                  charge(16);  // MOVE.B #1,($FE1D).w
loc_006AB8:
    // The characters: the bonus area, the split screen, or by player mode.
    cmp_b(0x15, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$15,($FE10).w
    charge(12); if (Z()) goto loc_006B76;                        // BEQ.W loc_006B76
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto loc_006B94;                       // BNE.W loc_006B94
    move_w(read16(PLAYER_MODE), D0);                charge(12);  // MOVE.W ($FF08).w,D0
    charge(10); if (!Z()) goto loc_006B1E;                       // BNE.S loc_006B1E
    // Both characters, the second as the computer partner 32 pixels behind.
    move_l_m(CHAR0_CONTROL, PLAYER_1);              charge(24);  // MOVE.L #$010A94,($B000).w
    move_l_m(CHAR1_CONTROL, PLAYER_2);              charge(24);  // MOVE.L #$01365C,($B04A).w
    move_w_m(read16(PLAYER_1 + OBJ_X), PLAYER_2 + OBJ_X);  charge(20);  // MOVE.W ($B010).w,($B05A).w
    move_w_m(read16(PLAYER_1 + OBJ_Y), PLAYER_2 + OBJ_Y);  charge(20);  // MOVE.W ($B014).w,($B05E).w
    sub_w_m(0x20, PLAYER_2 + OBJ_X);                charge(20);  // SUBI.W #$20,($B05A).w
    add_w_m(4, PLAYER_2 + OBJ_Y);                   charge(20);  // ADDI.W #4,($B05E).w
    move_l_m(PLAYER_EFFECT, P1_EFFECT_SLOT);        charge(24);  // MOVE.L #$018B3E,($CC54).w
    move_l_m(PLAYER_EFFECT, P2_EFFECT_SLOT);        charge(24);  // MOVE.L #$018B3E,($CC9E).w
    move_l_m(DEFAULT_ITEM_EFFECT, ITEM_EFFECT_SLOT);  charge(24);  // MOVE.L #$0194CE,($CCE8).w
    move_w_m(0xB000, ITEM_EFFECT_OWNER);            charge(16);  // MOVE.W #$B000,($CD2A).w
    move_w_m(0, PARTNER_AI_ROUTINE);                charge(16);  // MOVE.W #0,($F708).w
    RTS();                                                       // RTS
loc_006B1E:
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
    charge(10); if (!Z()) goto loc_006B42;                       // BNE.S loc_006B42
    move_l_m(CHAR0_CONTROL, PLAYER_1);              charge(24);  // MOVE.L #$010A94,($B000).w
    move_l_m(PLAYER_EFFECT, P1_EFFECT_SLOT);        charge(24);  // MOVE.L #$018B3E,($CC54).w
    move_l_m(DEFAULT_ITEM_EFFECT, ITEM_EFFECT_SLOT);  charge(24);  // MOVE.L #$0194CE,($CCE8).w
    move_w_m(0xB000, ITEM_EFFECT_OWNER);            charge(16);  // MOVE.W #$B000,($CD2A).w
    RTS();                                                       // RTS
loc_006B42:
    // The second character alone runs as the lead with the partner's control stage.
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
    charge(10); if (!Z()) goto loc_006B64;                       // BNE.S loc_006B64
    move_l_m(CHAR1_CONTROL, PLAYER_1);              charge(24);  // MOVE.L #$01365C,($B000).w
    add_w_m(4, PLAYER_1 + OBJ_Y);                   charge(20);  // ADDI.W #4,($B014).w
    move_l_m(PLAYER_EFFECT, P2_EFFECT_SLOT);        charge(24);  // MOVE.L #$018B3E,($CC9E).w
    move_w_m(0, PARTNER_AI_ROUTINE);                charge(16);  // MOVE.W #0,($F708).w
    RTS();                                                       // RTS
loc_006B64:
    move_l_m(CHAR2_CONTROL, PLAYER_1);              charge(24);  // MOVE.L #$016444,($B000).w
    move_l_m(PLAYER_EFFECT, P1_EFFECT_SLOT);        charge(24);  // MOVE.L #$018B3E,($CC54).w
    RTS();                                                       // RTS
loc_006B76:
    // The bonus area's own player object and set-up; the camera stands.
    clr_b_m(BONUS_AREA_BYTE);                       charge(16);  // CLR.B ($E408).w
    clr_w_m(BONUS_AREA_WORD);                       charge(16);  // CLR.W ($E406).w
    move_l_m(BONUS_AREA_PLAYER, PLAYER_1);          charge(24);  // MOVE.L #$04B958,($B000).w
    JSR_ADDR(0x006B8C, 0x04B6AA, 20);                            // JSR ($04B6AA).l
    move_b_m(0xFF, CAMERA_FROZEN);                  charge(16);  // MOVE.B #$FF,($EE30).w
    RTS();                                                       // RTS
loc_006B94:
    // Split screen: each player's control entry by character, player 2 at player 1's
    // place, and the split screen's palette line 1.
    move_b(read8(SPLIT_CHAR_P1), D0);               charge(12);  // MOVE.B ($FFEA).w,D0
    JSR(0x006B9A, func_006BD8, 18);                              // BSR.S $006BD8
    move_l_m(D1, PLAYER_1);                         charge(16);  // MOVE.L D1,($B000).w
    move_b_m(read8(SPLIT_CHAR_P1), PLAYER_1 + OBJ_CHAR_ID);  charge(20);  // MOVE.B ($FFEA).w,($B038).w
    move_w_m(read16(PLAYER_1 + OBJ_X), PLAYER_2 + OBJ_X);  charge(20);  // MOVE.W ($B010).w,($B05A).w
    move_w_m(read16(PLAYER_1 + OBJ_Y), PLAYER_2 + OBJ_Y);  charge(20);  // MOVE.W ($B014).w,($B05E).w
    move_l_m(SPLIT_PLAYER_EFFECT, P1_EFFECT_SLOT);  charge(24);  // MOVE.L #$018F86,($CC54).w
    tst_b(read8(SCREEN_STATE));                     charge(12);  // TST.B ($EF49).w
    charge(8); if (Z()) goto loc_006BD6;                         // BEQ.S loc_006BD6
    move_b(read8(SPLIT_CHAR_P2), D0);               charge(12);  // MOVE.B ($FFEB).w,D0
    JSR(0x006BC4, func_006BD8, 18);                              // BSR.S $006BD8
    move_l_m(D1, PLAYER_2);                         charge(16);  // MOVE.L D1,($B04A).w
    move_b_m(read8(SPLIT_CHAR_P2), PLAYER_2 + OBJ_CHAR_ID);  charge(20);  // MOVE.B ($FFEB).w,($B082).w
    move_l_m(SPLIT_PLAYER_EFFECT, P2_EFFECT_SLOT);  charge(24);  // MOVE.L #$018F86,($CC9E).w
loc_006BD6:
    charge(10); goto loc_006BF6;                                 // BRA.S loc_006BF6
loc_006BD8:
    // The split-screen control entry of character D0.b in D1: character 1's, or
    // character 0's for any other.
    tst_b(D0);                                      charge(4);   // TST.B D0
    charge(8); if (Z()) goto loc_006BEE;                         // BEQ.S loc_006BEE
    cmp_b(2, D0);                                   charge(8);   // CMPI.B #2,D0
    charge(10); if (!C()) goto loc_006BEE;                       // BCC.S loc_006BEE
loc_006BE2:
    sub_b(1, D0);                                   charge(4);   // SUBQ.B #1,D0
    charge(10); if (!Z()) goto loc_006BEE;                       // BNE.S loc_006BEE
    move_l(SPLIT_CHAR1_CONTROL, D1);                charge(12);  // MOVE.L #$013102,D1
    RTS();                                                       // RTS
loc_006BEE:
    move_l(SPLIT_CHAR0_CONTROL, D1);                charge(12);  // MOVE.L #$0105C4,D1
    RTS();                                                       // RTS
loc_006BF6:
    movea_l(SPLIT_SCREEN_PALETTE, A1);              charge(12);  // LEA ($006C0C).l,A1
    movea_w(PALETTE_TARGET + 0x20, A2);             charge(8);   // LEA ($FCA0).w,A2
    move_w(0x0F, D1);                               charge(8);   // MOVE.W #$F,D1
loc_006C04:
    move_w_m(read16(pi_w(A1)), pi_w(A2));           charge(12);  // MOVE.W (A1)+,(A2)+
    charge(10); if (dbra(D1)) goto loc_006C04;                   // DBF D1,loc_006C04
    RTS();                                                       // RTS
}
uint32_t func_0067EE(uint32_t) { return level_objects(0x0067EE); }
uint32_t func_006832(uint32_t) { return level_objects(0x006832); }
uint32_t func_006834(uint32_t) { return level_objects(0x006834); }
uint32_t func_00685C(uint32_t) { return level_objects(0x00685C); }
uint32_t func_006870(uint32_t) { return level_objects(0x006870); }
uint32_t func_006886(uint32_t) { return level_objects(0x006886); }
uint32_t func_006896(uint32_t) { return level_objects(0x006896); }
uint32_t func_0068A6(uint32_t) { return level_objects(0x0068A6); }
uint32_t func_0068C2(uint32_t) { return level_objects(0x0068C2); }
uint32_t func_0068D0(uint32_t) { return level_objects(0x0068D0); }
uint32_t func_0068D8(uint32_t) { return level_objects(0x0068D8); }
uint32_t func_0068FC(uint32_t) { return level_objects(0x0068FC); }
uint32_t func_00690A(uint32_t) { return level_objects(0x00690A); }
uint32_t func_006926(uint32_t) { return level_objects(0x006926); }
uint32_t func_00692E(uint32_t) { return level_objects(0x00692E); }
uint32_t func_00693E(uint32_t) { return level_objects(0x00693E); }
uint32_t func_00695A(uint32_t) { return level_objects(0x00695A); }
uint32_t func_006986(uint32_t) { return level_objects(0x006986); }
uint32_t func_0069A6(uint32_t) { return level_objects(0x0069A6); }
uint32_t func_0069AE(uint32_t) { return level_objects(0x0069AE); }
uint32_t func_0069B6(uint32_t) { return level_objects(0x0069B6); }
uint32_t func_0069B8(uint32_t) { return level_objects(0x0069B8); }
uint32_t func_0069E0(uint32_t) { return level_objects(0x0069E0); }
uint32_t func_006A00(uint32_t) { return level_objects(0x006A00); }
uint32_t func_006A02(uint32_t) { return level_objects(0x006A02); }
uint32_t func_006A28(uint32_t) { return level_objects(0x006A28); }
uint32_t func_006A4E(uint32_t) { return level_objects(0x006A4E); }
uint32_t func_006A74(uint32_t) { return level_objects(0x006A74); }
uint32_t func_006A76(uint32_t) { return level_objects(0x006A76); }
uint32_t func_006A8A(uint32_t) { return level_objects(0x006A8A); }
uint32_t func_006AB8(uint32_t) { return level_objects(0x006AB8); }
uint32_t func_006B1E(uint32_t) { return level_objects(0x006B1E); }
uint32_t func_006B42(uint32_t) { return level_objects(0x006B42); }
uint32_t func_006B64(uint32_t) { return level_objects(0x006B64); }
uint32_t func_006B94(uint32_t) { return level_objects(0x006B94); }
uint32_t func_006BD6(uint32_t) { return level_objects(0x006BD6); }
uint32_t func_006BD8(uint32_t) { return level_objects(0x006BD8); }
uint32_t func_006BE2(uint32_t) { return level_objects(0x006BE2); }
uint32_t func_006BEE(uint32_t) { return level_objects(0x006BEE); }
uint32_t func_006BF6(uint32_t) { return level_objects(0x006BF6); }
uint32_t func_006C04(uint32_t) { return level_objects(0x006C04); }

// Object routine of slot 2: empty the touch list; the players scan the list that slots
// 3 and up built in the previous frame.
uint32_t func_006C2C(uint32_t) {
    clr_w_m(TOUCH_LIST);                            charge(20);  // CLR.W ($FFE380).l
    RTS();                                                       // RTS
}
