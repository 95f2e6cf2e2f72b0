// Zone 10 act 1 camera bounds and boss arenas: the vertical bounds from two tables
// searched by player 1's x, the horizontal bounds of the three bands (split by player 1's
// y), the lower and upper arena locks and their bosses, and the lock of the final area
// where the act ends.
#include "game/level/ram.h"
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// This act's meaning of the shared event bytes: the state byte of each arena ($7F fight
// running, $FF fight over; with its lock byte after it also handled as a word) and the
// final-area lock.
static constexpr uint32_t ZONE10_BOSS1_STATE = EVENT_SCRATCH_F;
static constexpr uint32_t ZONE10_BOSS2_STATE = EVENT_SCRATCH_G;
static constexpr uint32_t ZONE10_FINAL_ARENA_LOCKED = EVENT_SCRATCH_I;

// ROM tables searched by player 1's x: {x limit, top bound} and {x limit, bottom bound}.
static constexpr uint32_t ZONE10_TOP_BOUNDS = 0x05778A;
static constexpr uint32_t ZONE10_BOTTOM_BOUNDS = 0x05779A;

// Bounds step, once a frame before the end of the act. Each piece is an entry: 0x05761C
// the event lock and the vertical bounds, 0x057646/0x05764E the top-bound search and
// store, 0x057658/0x05765C/0x057664 the bottom bound, 0x057674 open vertical bounds,
// 0x057686 the middle band and lower arena, 0x0576E8 its boss, 0x05770C/0x05772C the
// upper band and arena, 0x05775C its boss, 0x05777E open horizontal bounds;
// 0x05770A and 0x05777C lead to the return 0x057788.
static uint32_t bounds_step(uint32_t entry) {
    switch (entry) {
    case 0x05761C: goto loc_05761C;
    case 0x057646: goto loc_057646;
    case 0x05764E: goto loc_05764E;
    case 0x057658: goto loc_057658;
    case 0x05765C: goto loc_05765C;
    case 0x057664: goto loc_057664;
    case 0x057674: goto loc_057674;
    case 0x057686: goto loc_057686;
    case 0x0576E8: goto loc_0576E8;
    case 0x05770A: goto loc_05770A;
    case 0x05770C: goto loc_05770C;
    case 0x05772C: goto loc_05772C;
    case 0x05775C: goto loc_05775C;
    case 0x05777C: goto loc_05777C;
    case 0x05777E: goto loc_05777E;
    case 0x057788: goto loc_057788;
    }
loc_0575EA:
    // The final area: camera x $19A0 with player 1 above y $680 fixes the camera for good.
    tst_b(read8(ZONE10_FINAL_ARENA_LOCKED));        charge(12);  // TST.B ($EED8).w
    charge(10); if (!Z()) goto loc_057788;                       // BNE.W loc_057788
    cmp_w(0x19A0, read16(CAMERA_X));                charge(16);  // CMPI.W #$19A0,($EE78).w
    charge(8); if (C()) goto loc_05761C;                         // BCS.S loc_05761C
    cmp_w(0x680, read16(PLAYER_1 + OBJ_Y));         charge(16);  // CMPI.W #$680,($B014).w
    charge(10); if (!C()) goto loc_05761C;                        // BCC.S loc_05761C
    move_w_m(0x19A0, CAMERA_MIN_X);                 charge(16);  // MOVE.W #$19A0,($EE14).w
    move_w_m(0x5C0, CAMERA_MIN_Y);                  charge(16);  // MOVE.W #$5C0,($EE18).w
    move_w_m(0x5C0, CAMERA_MAX_Y_TARGET);           charge(16);  // MOVE.W #$5C0,($EE12).w
    move_b_m(0xFF, ZONE10_FINAL_ARENA_LOCKED);      charge(16);  // MOVE.B #$FF,($EED8).w
    RTS();                                                       // RTS
loc_05761C:
    tst_b(read8(ZONE10_EVENT_LOCK));                charge(12);  // TST.B ($EED7).w
    charge(10); if (!Z()) goto loc_057788;                       // BNE.W loc_057788
    move_b(read8(ZONE10_ARENA1_LOCKED), D0);        charge(12);  // MOVE.B ($EED3).w,D0
    or_b(read8(ZONE10_ARENA2_LOCKED), D0);          charge(12);  // OR.B ($EED5).w,D0
    charge(10); if (!Z()) goto loc_057686;                        // BNE.S loc_057686
    move_w(read16(CAMERA_Y), D0);                   charge(12);  // MOVE.W ($EE7C).w,D0
    cmp_w(0x100, D0);                               charge(8);   // CMPI.W #$100,D0
    charge(8); if (C()) goto loc_057674;                         // BCS.S loc_057674
    cmp_w(0xE00, D0);                               charge(8);   // CMPI.W #$E00,D0
    charge(10); if (!C()) goto loc_057674;                        // BCC.S loc_057674
    move_w(read16(PLAYER_1 + OBJ_X), D1);           charge(12);  // MOVE.W ($B010).w,D1
    movea_l(ZONE10_TOP_BOUNDS, A1);                 charge(8);   // LEA $05778A(PC),A1
loc_057646:
    // First entry whose x limit is above player 1's x.
    cmp_w(read16(pi_w(A1)), D1);                    charge(8);   // CMP.W (A1)+,D1
    charge(8); if (C()) goto loc_05764E;                         // BCS.S loc_05764E
    adda_w(2, A1);                                  charge(8);   // ADDQ.W #2,A1
    charge(10); goto loc_057646;                                 // BRA.S loc_057646
loc_05764E:
    move_w(read16(A1), D2);                         charge(8);   // MOVE.W (A1),D2
    cmp_w(D0, D2);                                  charge(4);   // CMP.W D0,D2
    charge(10); if (cc_hi()) goto loc_057658;                     // BHI.S loc_057658
    move_w_m(D2, CAMERA_MIN_Y);                     charge(12);  // MOVE.W D2,($EE18).w
loc_057658:
    movea_l(ZONE10_BOTTOM_BOUNDS, A1);              charge(8);   // LEA $05779A(PC),A1
loc_05765C:
    cmp_w(read16(pi_w(A1)), D1);                    charge(8);   // CMP.W (A1)+,D1
    charge(8); if (C()) goto loc_057664;                         // BCS.S loc_057664
    adda_w(2, A1);                                  charge(8);   // ADDQ.W #2,A1
    charge(10); goto loc_05765C;                                 // BRA.S loc_05765C
loc_057664:
    move_w(read16(A1), D2);                         charge(8);   // MOVE.W (A1),D2
    cmp_w(D0, D2);                                  charge(4);   // CMP.W D0,D2
    charge(8); if (C()) goto loc_057686;                         // BCS.S loc_057686
    move_w_m(D2, CAMERA_MAX_Y);                     charge(12);  // MOVE.W D2,($EE1A).w
    move_w_m(D2, CAMERA_MAX_Y_TARGET);              charge(12);  // MOVE.W D2,($EE12).w
    charge(10); goto loc_057686;                                 // BRA.S loc_057686
loc_057674:
    move_w_m(0xFF00, CAMERA_MIN_Y);                 charge(16);  // MOVE.W #$FF00,($EE18).w
    move_w_m(0x1000, CAMERA_MAX_Y);                 charge(16);  // MOVE.W #$1000,($EE1A).w
    move_w_m(0x1000, CAMERA_MAX_Y_TARGET);          charge(16);  // MOVE.W #$1000,($EE12).w
loc_057686:
    // Bands by player 1's y: upper below $440, open from $880, the lower arena between.
    move_w(read16(PLAYER_1 + OBJ_Y), D0);           charge(12);  // MOVE.W ($B014).w,D0
    cmp_w(0x440, D0);                               charge(8);   // CMPI.W #$440,D0
    charge(8); if (C()) goto loc_05770C;                        // BCS.S loc_05770C
    cmp_w(0x880, D0);                               charge(8);   // CMPI.W #$880,D0
    charge(10); if (!C()) goto loc_05777E;                       // BCC.W loc_05777E
    tst_b(read8(ZONE10_BOSS1_STATE));               charge(12);  // TST.B ($EED2).w
    charge(12); if (N()) goto loc_05777E;                        // BMI.W loc_05777E
    charge(10); if (!Z()) goto loc_05770A;                        // BNE.S loc_05770A
    tst_b(read8(ZONE10_ARENA1_LOCKED));             charge(12);  // TST.B ($EED3).w
    charge(10); if (!Z()) goto loc_0576E8;                        // BNE.S loc_0576E8
    move_w_m(0x160, CAMERA_MIN_X);                  charge(16);  // MOVE.W #$160,($EE14).w
    move_w_m(0x19A0, CAMERA_MAX_X);                 charge(16);  // MOVE.W #$19A0,($EE16).w
    cmp_w(0x7C0, D0);                               charge(8);   // CMPI.W #$7C0,D0
    charge(12); if (C()) goto loc_057788;                        // BCS.W loc_057788
    cmp_w(0x160, read16(CAMERA_X));                 charge(16);  // CMPI.W #$160,($EE78).w
    charge(10); if (!Z()) goto loc_057788;                       // BNE.W loc_057788
    btst_m(1, PLAYER_1 + OBJ_STATUS);               charge(16);  // BTST #1,($B02A).w
    charge(10); if (!Z()) goto loc_057788;                       // BNE.W loc_057788
    move_w_m(0x160, CAMERA_MAX_X);                  charge(16);  // MOVE.W #$160,($EE16).w
    move_w_m(0x7C0, CAMERA_MIN_Y);                  charge(16);  // MOVE.W #$7C0,($EE18).w
    move_w_m(0x7C0, CAMERA_MAX_Y_TARGET);           charge(16);  // MOVE.W #$7C0,($EE12).w
    move_b_m(0xFF, ZONE10_ARENA1_LOCKED);           charge(16);  // MOVE.B #$FF,($EED3).w
loc_0576E8:
    // The lower boss, once the camera has settled at y $7C0 and a slot is free.
    cmp_w(0x7C0, read16(CAMERA_Y));                 charge(16);  // CMPI.W #$7C0,($EE7C).w
    charge(10); if (!Z()) goto loc_05770A;                        // BNE.S loc_05770A
    JSR(0x0576F6, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_05770A;                        // BNE.S loc_05770A
    move_l_m(0x07A20E, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$07A20E,(A1)
    move_b_m(0xFF, ZONE10_EVENT_LOCK);              charge(16);  // MOVE.B #$FF,($EED7).w
    move_w_m(0x7F00, ZONE10_BOSS1_STATE);           charge(16);  // MOVE.W #$7F00,($EED2).w
loc_05770A:
    charge(10); goto loc_057788;                                 // BRA.S loc_057788
loc_05770C:
    tst_b(read8(ZONE10_BOSS2_STATE));               charge(12);  // TST.B ($EED4).w
    charge(8); if (N()) goto loc_05777E;                         // BMI.S loc_05777E
    charge(10); if (!Z()) goto loc_05777C;                        // BNE.S loc_05777C
    tst_b(read8(ZONE10_ARENA2_LOCKED));             charge(12);  // TST.B ($EED5).w
    charge(10); if (!Z()) goto loc_05775C;                        // BNE.S loc_05775C
    move_w_m(0x1660, CAMERA_MAX_X);                 charge(16);  // MOVE.W #$1660,($EE16).w
    // Left bound $160 until the lower arena has been locked once, then 0.
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    tst_w(read16(ZONE10_BOSS1_STATE));              charge(12);  // TST.W ($EED2).w
    charge(10); if (!Z()) goto loc_05772C;                        // BNE.S loc_05772C
    move_w(0x160, D1);                              charge(8);   // MOVE.W #$160,D1
loc_05772C:
    move_w_m(D1, CAMERA_MIN_X);                     charge(12);  // MOVE.W D1,($EE14).w
    cmp_w(0x420, D0);                               charge(8);   // CMPI.W #$420,D0
    charge(8); if (C()) goto loc_05777C;                         // BCS.S loc_05777C
    cmp_w(0x1660, read16(CAMERA_X));                charge(16);  // CMPI.W #$1660,($EE78).w
    charge(10); if (!Z()) goto loc_05777C;                        // BNE.S loc_05777C
    btst_m(1, PLAYER_1 + OBJ_STATUS);               charge(16);  // BTST #1,($B02A).w
    charge(10); if (!Z()) goto loc_05777C;                        // BNE.S loc_05777C
    move_w_m(0x1660, CAMERA_MIN_X);                 charge(16);  // MOVE.W #$1660,($EE14).w
    move_w_m(0x380, CAMERA_MIN_Y);                  charge(16);  // MOVE.W #$380,($EE18).w
    move_w_m(0x380, CAMERA_MAX_Y_TARGET);           charge(16);  // MOVE.W #$380,($EE12).w
    scc_m(true, ZONE10_ARENA2_LOCKED);              charge(16);  // ST ($EED5).w
loc_05775C:
    // The upper boss, once the camera has settled at y $380 and a slot is free.
    cmp_w(0x380, read16(CAMERA_Y));                 charge(16);  // CMPI.W #$380,($EE7C).w
    charge(10); if (!Z()) goto loc_05777C;                        // BNE.S loc_05777C
    JSR(0x05776A, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_05777C;                        // BNE.S loc_05777C
    move_l_m(0x07A6A6, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$07A6A6,(A1)
    scc_m(true, ZONE10_EVENT_LOCK);                 charge(16);  // ST ($EED7).w
    move_w_m(0x7F00, ZONE10_BOSS2_STATE);           charge(16);  // MOVE.W #$7F00,($EED4).w
loc_05777C:
    charge(10); goto loc_057788;                                 // BRA.S loc_057788
loc_05777E:
    clr_w_m(CAMERA_MIN_X);                          charge(16);  // CLR.W ($EE14).w
    move_w_m(0x19A0, CAMERA_MAX_X);                 charge(16);  // MOVE.W #$19A0,($EE16).w
loc_057788:
    RTS();                                                       // RTS
}
uint32_t func_0575EA(uint32_t) { return bounds_step(0x0575EA); }
uint32_t func_05761C(uint32_t) { return bounds_step(0x05761C); }
uint32_t func_057646(uint32_t) { return bounds_step(0x057646); }
uint32_t func_05764E(uint32_t) { return bounds_step(0x05764E); }
uint32_t func_057658(uint32_t) { return bounds_step(0x057658); }
uint32_t func_05765C(uint32_t) { return bounds_step(0x05765C); }
uint32_t func_057664(uint32_t) { return bounds_step(0x057664); }
uint32_t func_057674(uint32_t) { return bounds_step(0x057674); }
uint32_t func_057686(uint32_t) { return bounds_step(0x057686); }
uint32_t func_0576E8(uint32_t) { return bounds_step(0x0576E8); }
uint32_t func_05770A(uint32_t) { return bounds_step(0x05770A); }
uint32_t func_05770C(uint32_t) { return bounds_step(0x05770C); }
uint32_t func_05772C(uint32_t) { return bounds_step(0x05772C); }
uint32_t func_05775C(uint32_t) { return bounds_step(0x05775C); }
uint32_t func_05777C(uint32_t) { return bounds_step(0x05777C); }
uint32_t func_05777E(uint32_t) { return bounds_step(0x05777E); }
uint32_t func_057788(uint32_t) { return bounds_step(0x057788); }
