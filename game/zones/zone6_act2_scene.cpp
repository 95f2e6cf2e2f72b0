// Zone 6 act 2's scripted scene after the background trigger, once a frame: while the
// camera is locked it follows player 1 to the right only, until it reaches the scene's
// limits; after a 60-frame delay the limits close in behind the camera, and two vertical
// positions (16.16) are integrated: the first carries an object and the camera while the
// lock holds, both move the water level.
#include "game/level/ram.h"
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static uint32_t zone6_scene_motion(uint32_t entry) {
    switch (entry) {
    case 0x0549E8: goto loc_0549E8;
    case 0x0549F8: goto loc_0549F8;
    case 0x0549FC: goto loc_0549FC;
    case 0x054A0A: goto loc_054A0A;
    case 0x054A1A: goto loc_054A1A;
    case 0x054A2A: goto loc_054A2A;
    case 0x054A50: goto loc_054A50;
    case 0x054A74: goto loc_054A74;
    case 0x054A86: goto loc_054A86;
    case 0x054A92: goto loc_054A92;
    }
loc_0549C6:
    cmp_b(0x06, read8(PLAYER_1 + OBJ_ROUTINE));     charge(16);  // CMPI.B #6,($B005).w
    charge(10); if (cc_cc()) goto loc_054A92;                    // BCC.W loc_054A92
    tst_b(read8(CAMERA_X_LOCKED));                  charge(12);  // TST.B ($EE0A).w
    charge(8); if (cc_eq()) goto loc_0549FC;                     // BEQ.S loc_0549FC
    move_w(read16(PLAYER_1 + OBJ_X), D0);           charge(12);  // MOVE.W ($B010).w,D0
    sub_w(read16(CAMERA_X), D0);                    charge(12);  // SUB.W ($EE78).w,D0
    sub_w(0x00A0, D0);                              charge(8);   // SUBI.W #$A0,D0
    charge(8); if (cc_cs()) goto loc_0549E8;                     // BCS.S loc_0549E8
    add_w_m(D0, CAMERA_X);                          charge(16);  // ADD.W D0,($EE78).w
loc_0549E8:
    cmp_w(0x4390, read16(CAMERA_X));                charge(16);  // CMPI.W #$4390,($EE78).w
    charge(10); if (cc_cc()) goto loc_0549F8;                    // BCC.S loc_0549F8
    cmp_w(0x0668, read16(CAMERA_Y));                charge(16);  // CMPI.W #$668,($EE7C).w
    charge(8); if (cc_cs()) goto loc_0549FC;                     // BCS.S loc_0549FC
loc_0549F8:
    clr_b_m(CAMERA_X_LOCKED);                       charge(16);  // CLR.B ($EE0A).w
loc_0549FC:
    tst_w(read16(EVENT_SCRATCH_M));                 charge(12);  // TST.W ($EEE0).w
    charge(8); if (cc_eq()) goto loc_054A0A;                     // BEQ.S loc_054A0A
    sub_w_m(1, EVENT_SCRATCH_M);                    charge(16);  // SUBQ.W #1,($EEE0).w
    charge(10); goto loc_054A92;                                 // BRA.W loc_054A92
loc_054A0A:
    move_w(read16(CAMERA_X), D0);                   charge(12);  // MOVE.W ($EE78).w,D0
    cmp_w(0x4390, D0);                              charge(8);   // CMPI.W #$4390,D0
    charge(8); if (cc_cs()) goto loc_054A1A;                     // BCS.S loc_054A1A
    move_w_m(read16(CAMERA_MAX_X), CAMERA_MIN_X);   charge(20);  // MOVE.W ($EE16).w,($EE14).w
loc_054A1A:
    move_w(read16(CAMERA_Y), D0);                   charge(12);  // MOVE.W ($EE7C).w,D0
    cmp_w(0x0668, D0);                              charge(8);   // CMPI.W #$668,D0
    charge(8); if (cc_cs()) goto loc_054A2A;                     // BCS.S loc_054A2A
    move_w_m(read16(CAMERA_MAX_Y), CAMERA_MIN_Y);   charge(20);  // MOVE.W ($EE1A).w,($EE18).w
    // Position A; D0 its whole-pixel change.
loc_054A2A:
    movea_w(0xEED4, A1);                            charge(8);   // LEA ($EED4).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_B), D0);            charge(12);  // MOVE.W ($EEA2).w,D0
    add_l_m(D0, A1);                                charge(20);  // ADD.L D0,(A1)
    move_w(read16(A1), D0);                         charge(8);   // MOVE.W (A1),D0
    sub_w(read16(EVENT_SCRATCH_K), D0);             charge(12);  // SUB.W ($EEDC).w,D0
    move_w_m(read16(A1), EVENT_SCRATCH_K);          charge(16);  // MOVE.W (A1),($EEDC).w
    move_l(0x00002200, D1);                         charge(12);  // MOVE.L #$2200,D1
    tst_b(read8(CAMERA_X_LOCKED));                  charge(12);  // TST.B ($EE0A).w
    charge(10); if (cc_ne()) goto loc_054A50;                    // BNE.S loc_054A50
    move_l(read32(PLANE_POS_D), D1);                charge(16);  // MOVE.L ($EE9C).w,D1
    // Position B; D1 its whole-pixel change. The carried object and the camera follow A
    // while the lock holds.
loc_054A50:
    add_l_m(D1, EVENT_SCRATCH_I);                   charge(24);  // ADD.L D1,($EED8).w
    move_w(read16(EVENT_SCRATCH_I), D1);            charge(12);  // MOVE.W ($EED8).w,D1
    sub_w(read16(EVENT_SCRATCH_L), D1);             charge(12);  // SUB.W ($EEDE).w,D1
    move_w_m(read16(EVENT_SCRATCH_I), EVENT_SCRATCH_L); charge(20); // MOVE.W ($EED8).w,($EEDE).w
    tst_b(read8(CAMERA_X_LOCKED));                  charge(12);  // TST.B ($EE0A).w
    charge(8); if (cc_eq()) goto loc_054A74;                     // BEQ.S loc_054A74
    movea_w(read16(EVENT_SCRATCH_F), A5);           charge(12);  // MOVEA.W ($EED2).w,A5
    add_w_m(D0, A5 + OBJ_Y);                        charge(16);  // ADD.W D0,$14(A5)
    add_w_m(D0, CAMERA_Y);                          charge(16);  // ADD.W D0,($EE7C).w
loc_054A74:
    move_w(read16(WATER_LEVEL_TARGET), D2);         charge(12);  // MOVE.W ($F64A).w,D2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    add_w(D1, D2);                                  charge(4);   // ADD.W D1,D2
    cmp_w(0x0F00, D2);                              charge(8);   // CMPI.W #$F00,D2
    charge(8); if (cc_cs()) goto loc_054A86;                     // BCS.S loc_054A86
    move_w(0x0F80, D2);                             charge(8);   // MOVE.W #$F80,D2
loc_054A86:
    move_w_m(D2, WATER_LEVEL_TARGET);               charge(12);  // MOVE.W D2,($F64A).w
    move_w_m(D0, EVENT_SCRATCH_P);                  charge(12);  // MOVE.W D0,($EEE6).w
    add_w_m(D1, EVENT_SCRATCH_P);                   charge(16);  // ADD.W D1,($EEE6).w
loc_054A92:
    RTS();                                                       // RTS
}
uint32_t func_0549C6(uint32_t) { return zone6_scene_motion(0x0549C6); }
uint32_t func_0549E8(uint32_t) { return zone6_scene_motion(0x0549E8); }
uint32_t func_0549F8(uint32_t) { return zone6_scene_motion(0x0549F8); }
uint32_t func_0549FC(uint32_t) { return zone6_scene_motion(0x0549FC); }
uint32_t func_054A0A(uint32_t) { return zone6_scene_motion(0x054A0A); }
uint32_t func_054A1A(uint32_t) { return zone6_scene_motion(0x054A1A); }
uint32_t func_054A2A(uint32_t) { return zone6_scene_motion(0x054A2A); }
uint32_t func_054A50(uint32_t) { return zone6_scene_motion(0x054A50); }
uint32_t func_054A74(uint32_t) { return zone6_scene_motion(0x054A74); }
uint32_t func_054A86(uint32_t) { return zone6_scene_motion(0x054A86); }
uint32_t func_054A92(uint32_t) { return zone6_scene_motion(0x054A92); }
