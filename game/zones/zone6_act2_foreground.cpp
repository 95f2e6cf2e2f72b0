// Zone 6 act 2's foreground (plane A) events, entered through the scroll engine's zone/act
// tables, and the act's two layout patches: patch A (single chunks of rows 7, 8, 18-20 and
// chunk 0xDB's block list rotated), made by the init or by the act switch, and patch B (6 x 6
// chunks copied from columns 0x94-0x99 to columns 6-11 of rows 0-5), made by the init or
// once player 1 is past x 0x60A (at once for character 2 alone).
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// The init: both patches, then plane A drawn whole.
uint32_t func_054348(uint32_t) {
    BSR(0x05434C, func_0543CC, 18);                              // BSR.W $0543CC
    move_w_m(0x0004, SCREEN_EVENT_ROUTINE);         charge(16);  // MOVE.W #4,($EEC0).w
    clr_l_m(EVENT_SCRATCH_P);                       charge(24);  // CLR.L ($EEE6).w
    clr_w_m(EVENT_SCRATCH_A);                       charge(16);  // CLR.W ($EEA0).w
    clr_w_m(RUMBLE_SOUND_FLAG);                     charge(16);  // CLR.W ($EF40).w
    clr_w_m(BG_Y_OFFSET);                           charge(16);  // CLR.W ($EEBE).w
    BSR(0x054364, func_0543A2, 18);                              // BSR.S $0543A2
    BSR(0x054368, func_04F2DA, 18);                              // BSR.W $04F2DA
    charge(10); JMP(0x04ECCE);                                   // BRA.W $04ECCE
}

// The frame routine: the shake, then state 0 (waiting for patch B) or 4.
static uint32_t zone6_act2_frame(uint32_t entry) {
    switch (entry) {
    case 0x05437C: goto loc_05437C;
    case 0x054380: goto loc_054380;
    case 0x054384: goto loc_054384;
    case 0x05439E: goto loc_05439E;
    }
loc_05436C:
    move_w(read16(SCREEN_SHAKE_OFFSET), D0);        charge(12);  // MOVE.W ($EECE).w,D0
    add_w_m(D0, PLANE_A_Y);                         charge(16);  // ADD.W D0,($EE84).w
    move_w(read16(SCREEN_EVENT_ROUTINE), D0);       charge(12);  // MOVE.W ($EEC0).w,D0
    charge(14); JMP(0x05437C + sext_w(D0));                      // JMP $05437C(PC,D0.W)
loc_05437C:
    charge(10); goto loc_054384;                                 // BRA.W loc_054384
loc_054380:
    charge(10); JMP(0x0543C8);                                   // BRA.W $0543C8
loc_054384:
    cmp_w(0x0003, read16(PLAYER_MODE));             charge(16);  // CMPI.W #3,($FF08).w
    charge(8); if (cc_eq()) JMP(0x0543C2);                       // BEQ.S $0543C2
    cmp_w(0x060A, read16(PLAYER_1 + OBJ_X));        charge(16);  // CMPI.W #$60A,($B010).w
    charge(8); if (cc_cs()) goto loc_05439E;                     // BCS.S loc_05439E
    BSR(0x054396, func_0543A2, 18);                              // BSR.S $0543A2
    add_w_m(4, SCREEN_EVENT_ROUTINE);               charge(16);  // ADDQ.W #4,($EEC0).w
    charge(10); JMP(0x04ED62);                                   // BRA.W $04ED62
loc_05439E:
    charge(10); JMP(0x04ED90);                                   // BRA.W $04ED90
}
uint32_t func_05436C(uint32_t) { return zone6_act2_frame(0x05436C); }
uint32_t func_05437C(uint32_t) { return zone6_act2_frame(0x05437C); }
uint32_t func_054380(uint32_t) { return zone6_act2_frame(0x054380); }
uint32_t func_054384(uint32_t) { return zone6_act2_frame(0x054384); }
uint32_t func_05439E(uint32_t) { return zone6_act2_frame(0x05439E); }

// Patch B: rows 0-5, columns 0x94-0x99 copied to columns 6-11.
static uint32_t zone6_patch_b(uint32_t entry) {
    switch (entry) {
    case 0x0543B4: goto loc_0543B4;
    case 0x0543BA: goto loc_0543BA;
    }
loc_0543A2:
    movea_w(read16(A3), A5);                        charge(8);   // MOVEA.W (A3),A5
    movea_l(A5 + 0x94, A5);                         charge(8);   // LEA $94(A5),A5
    movea_w(read16(A3), A1);                        charge(8);   // MOVEA.W (A3),A1
    adda_l(6, A1);                                  charge(8);   // ADDQ.W #6,A1
    move_w(read16(A3 - 8), D0);                     charge(12);  // MOVE.W -8(A3),D0
    sub_w(6, D0);                                   charge(4);   // SUBQ.W #6,D0
    moveq(5, D1);                                   charge(4);   // MOVEQ #5,D1
loc_0543B4:
    move_l_m(read32(pi_l(A5)), pi_l(A1));           charge(20);  // MOVE.L (A5)+,(A1)+
    move_w_m(read16(pi_w(A5)), pi_w(A1));           charge(12);  // MOVE.W (A5)+,(A1)+
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
loc_0543BA:
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    charge(10); if (dbra(D1)) goto loc_0543B4;                   // DBF D1,loc_0543B4
    RTS();                                                       // RTS
}
uint32_t func_0543A2(uint32_t) { return zone6_patch_b(0x0543A2); }
uint32_t func_0543B4(uint32_t) { return zone6_patch_b(0x0543B4); }
uint32_t func_0543BA(uint32_t) { return zone6_patch_b(0x0543BA); }

// State 0 for character 2 alone: patch B at once, then the tile update as in state 4.
static uint32_t zone6_act2_state4(uint32_t entry) {
    switch (entry) {
    case 0x0543C8: goto loc_0543C8;
    }
loc_0543C2:
    BSR(0x0543C4, func_0543A2, 18);                              // BSR.S $0543A2
    add_w_m(4, SCREEN_EVENT_ROUTINE);               charge(16);  // ADDQ.W #4,($EEC0).w
loc_0543C8:
    charge(10); JMP(0x04ED90);                                   // BRA.W $04ED90
}
uint32_t func_0543C2(uint32_t) { return zone6_act2_state4(0x0543C2); }
uint32_t func_0543C8(uint32_t) { return zone6_act2_state4(0x0543C8); }

// Patch A (also made by the act switch).
static uint32_t zone6_patch_a(uint32_t entry) {
    switch (entry) {
    case 0x0543D4: goto loc_0543D4;
    case 0x0543F4: goto loc_0543F4;
    }
loc_0543CC:
    movea_w(read16(0xFF8050), A1);                  charge(12);  // MOVEA.W ($8050).w,A1
    movea_w(read16(0xFF8054), A5);                  charge(12);  // MOVEA.W ($8054).w,A5
loc_0543D4:
    move_b_m(read8(A1 + 5), A5 + 5);                charge(20);  // MOVE.B 5(A1),5(A5)
    move_b_m(0xDB, A1 + 5);                         charge(16);  // MOVE.B #$DB,5(A1)
    BSR(0x0543E4, func_054146, 18);                              // BSR.W $054146
    movea_w(read16(0xFF8054), A5);                  charge(12);  // MOVEA.W ($8054).w,A5
    move_b(read8(A5 + 4), D0);                      charge(12);  // MOVE.B 4(A5),D0
    movea_w(read16(0xFF8058), A1);                  charge(12);  // MOVEA.W ($8058).w,A1
    adda_l(4, A1);                                  charge(8);   // ADDQ.W #4,A1
    move_b_m(D0, pi_b(A1));                         charge(8);   // MOVE.B D0,(A1)+
loc_0543F4:
    move_b_m(D0, pi_b(A1));                         charge(8);   // MOVE.B D0,(A1)+
    move_b_m(D0, pi_b(A1));                         charge(8);   // MOVE.B D0,(A1)+
    movea_w(read16(0xFF8024), A1);                  charge(12);  // MOVEA.W ($8024).w,A1
    move_b_m(0x58, A1 + 0x8A);                      charge(16);  // MOVE.B #$58,$8A(A1)
    movea_w(read16(0xFF8028), A1);                  charge(12);  // MOVEA.W ($8028).w,A1
    move_b_m(0x55, A1 + 0x8A);                      charge(16);  // MOVE.B #$55,$8A(A1)
    RTS();                                                       // RTS
}
uint32_t func_0543CC(uint32_t) { return zone6_patch_a(0x0543CC); }
uint32_t func_0543D4(uint32_t) { return zone6_patch_a(0x0543D4); }
uint32_t func_0543F4(uint32_t) { return zone6_patch_a(0x0543F4); }
