// Ring manager: the rings lying in a level are no objects. Each act has a ROM layout of ring
// positions sorted along the level ({x, y} words after a sentinel entry of coordinate 0, up
// to a terminator whose x has bit 15 set), and one status word per layout entry in RAM
// (0 present, sparkle timer and frame while sparkling, 0xFFFF gone). The manager loads the
// act's layout, keeps a window of it around the camera (from 8 pixels before the screen to
// 0x150 pixels after that on x, 0xF0 on y in the y-sorted layout of zone 0x14) and steps the
// sparkle of collected rings. The collection and the drawing work on that window.
#include <cstdio>

#include "game/objects/ram.h"
#include "game/rings/ram.h"
#include "runtime/translated.h"

// Once per level frame (and once at level start): load the layout on the first call, then
// follow the camera.
uint32_t func_00E8AA(uint32_t) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(RING_MANAGER_ROUTINE), D0);        charge(12);  // MOVE.B ($F710).w,D0
    move_w(read16(RING_MANAGER_ROUTINES + sext_w(D0)), D0);  charge(14);  // MOVE.W $00E8B8(PC,D0.W),D0
    charge(14); JMP(RING_MANAGER_ROUTINES + sext_w(D0));         // JMP $00E8B8(PC,D0.W)
}

// First call of an act: reset the status words and the sparkle list, load the act's layout
// and place the window on the camera: on x, or on y in zone 0x14. The left edge is camera
// - 8, at least 1, so the window never starts on the sentinel.
static uint32_t place_window(uint32_t entry) {
    switch (entry) {
    case 0x00E8E2: goto loc_00E8E2;
    case 0x00E8E6: goto loc_00E8E6;
    case 0x00E8F8: goto loc_00E8F8;
    case 0x00E8FA: goto loc_00E8FA;
    case 0x00E904: goto loc_00E904;
    case 0x00E91C: goto loc_00E91C;
    case 0x00E920: goto loc_00E920;
    case 0x00E934: goto loc_00E934;
    case 0x00E936: goto loc_00E936;
    }
loc_00E8BE:
    add_b_m(2, RING_MANAGER_ROUTINE);               charge(16);  // ADDQ.B #2,($F710).w
    JSR(0x00E8C6, func_00EB1A, 18);                              // BSR.W $00EB1A
    cmp_b(0x14, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$14,($FE10).w
    charge(8); if (Z()) goto loc_00E904;                         // BEQ.S loc_00E904
    movea_l(read32(RING_LAYOUT_LEFT), A1);          charge(16);  // MOVEA.L ($EE42).w,A1
    movea_w(RING_STATUS_TABLE, A2);                 charge(8);   // LEA ($E700).w,A2
    move_w(read16(CAMERA_X), D4);                   charge(12);  // MOVE.W ($EE78).w,D4
    sub_w(8, D4);                                   charge(4);   // SUBQ.W #8,D4
    charge(10); if (cc_hi()) goto loc_00E8E6;                    // BHI.S loc_00E8E6
    moveq(1, D4);                                   charge(4);   // MOVEQ #1,D4
    charge(10); goto loc_00E8E6;                                 // BRA.S loc_00E8E6
loc_00E8E2:
    adda_w(4, A1);                                  charge(8);   // ADDQ.W #4,A1
    adda_w(2, A2);                                  charge(8);   // ADDQ.W #2,A2
loc_00E8E6:
    cmp_w(read16(A1), D4);                          charge(8);   // CMP.W (A1),D4
    charge(10); if (cc_hi()) goto loc_00E8E2;                    // BHI.S loc_00E8E2
    move_l_m(A1, RING_LAYOUT_LEFT);                 charge(16);  // MOVE.L A1,($EE42).w
    move_w_m(A2, RING_STATUS_LEFT);                 charge(12);  // MOVE.W A2,($EE4A).w
    add_w(0x0150, D4);                              charge(8);   // ADDI.W #$150,D4
    charge(10); goto loc_00E8FA;                                 // BRA.S loc_00E8FA
loc_00E8F8:
    adda_w(4, A1);                                  charge(8);   // ADDQ.W #4,A1
loc_00E8FA:
    cmp_w(read16(A1), D4);                          charge(8);   // CMP.W (A1),D4
    charge(10); if (cc_hi()) goto loc_00E8F8;                    // BHI.S loc_00E8F8
    move_l_m(A1, RING_LAYOUT_RIGHT);                charge(16);  // MOVE.L A1,($EE46).w
    RTS();                                                       // RTS
loc_00E904:
    // Zone 0x14: the layout is sorted by y and the window follows camera_y.
    add_b_m(2, RING_MANAGER_ROUTINE);               charge(16);  // ADDQ.B #2,($F710).w
    movea_l(read32(RING_LAYOUT_LEFT), A1);          charge(16);  // MOVEA.L ($EE42).w,A1
    movea_w(RING_STATUS_TABLE_VERT, A2);            charge(8);   // LEA ($8600).w,A2
    move_w(read16(CAMERA_Y), D4);                   charge(12);  // MOVE.W ($EE7C).w,D4
    sub_w(8, D4);                                   charge(4);   // SUBQ.W #8,D4
    charge(10); if (cc_hi()) goto loc_00E920;                    // BHI.S loc_00E920
    moveq(1, D4);                                   charge(4);   // MOVEQ #1,D4
    charge(10); goto loc_00E920;                                 // BRA.S loc_00E920
loc_00E91C:
    adda_w(4, A1);                                  charge(8);   // ADDQ.W #4,A1
    adda_w(2, A2);                                  charge(8);   // ADDQ.W #2,A2
loc_00E920:
    cmp_w(read16(A1 + 2), D4);                      charge(12);  // CMP.W 2(A1),D4
    charge(10); if (cc_hi()) goto loc_00E91C;                    // BHI.S loc_00E91C
    move_l_m(A1, RING_LAYOUT_LEFT);                 charge(16);  // MOVE.L A1,($EE42).w
    move_w_m(A2, RING_STATUS_LEFT);                 charge(12);  // MOVE.W A2,($EE4A).w
    add_w(0x00F0, D4);                              charge(8);   // ADDI.W #$F0,D4
    charge(10); goto loc_00E936;                                 // BRA.S loc_00E936
loc_00E934:
    adda_w(4, A1);                                  charge(8);   // ADDQ.W #4,A1
loc_00E936:
    cmp_w(read16(A1 + 2), D4);                      charge(12);  // CMP.W 2(A1),D4
    charge(10); if (cc_hi()) goto loc_00E934;                    // BHI.S loc_00E934
    move_l_m(A1, RING_LAYOUT_RIGHT);                charge(16);  // MOVE.L A1,($EE46).w
    RTS();                                                       // RTS
}
uint32_t func_00E8BE(uint32_t) { return place_window(0x00E8BE); }
uint32_t func_00E8E2(uint32_t) { return place_window(0x00E8E2); }
uint32_t func_00E8E6(uint32_t) { return place_window(0x00E8E6); }
uint32_t func_00E8F8(uint32_t) { return place_window(0x00E8F8); }
uint32_t func_00E8FA(uint32_t) { return place_window(0x00E8FA); }
uint32_t func_00E904(uint32_t) { return place_window(0x00E904); }
uint32_t func_00E91C(uint32_t) { return place_window(0x00E91C); }
uint32_t func_00E920(uint32_t) { return place_window(0x00E920); }
uint32_t func_00E934(uint32_t) { return place_window(0x00E934); }
uint32_t func_00E936(uint32_t) { return place_window(0x00E936); }

// Every later frame on the x-sorted layout: step the sparkles, then move each end of the
// window forward past rings before its edge and back over rings at or after it. The sentinel
// stops every backward step, the terminator every forward one.
static uint32_t follow_camera_x(uint32_t entry) {
    switch (entry) {
    case 0x00E958: goto loc_00E958;
    case 0x00E95C: goto loc_00E95C;
    case 0x00E962: goto loc_00E962;
    case 0x00E966: goto loc_00E966;
    case 0x00E97E: goto loc_00E97E;
    case 0x00E980: goto loc_00E980;
    case 0x00E986: goto loc_00E986;
    case 0x00E988: goto loc_00E988;
    }
loc_00E942:
    JSR(0x00E944, func_00E994, 18);                              // BSR.S $00E994
    movea_l(read32(RING_LAYOUT_LEFT), A1);          charge(16);  // MOVEA.L ($EE42).w,A1
    movea_w(read16(RING_STATUS_LEFT), A2);          charge(12);  // MOVEA.W ($EE4A).w,A2
    move_w(read16(CAMERA_X), D4);                   charge(12);  // MOVE.W ($EE78).w,D4
    sub_w(8, D4);                                   charge(4);   // SUBQ.W #8,D4
    charge(10); if (cc_hi()) goto loc_00E95C;                    // BHI.S loc_00E95C
    moveq(1, D4);                                   charge(4);   // MOVEQ #1,D4
    charge(10); goto loc_00E95C;                                 // BRA.S loc_00E95C
loc_00E958:
    adda_w(4, A1);                                  charge(8);   // ADDQ.W #4,A1
    adda_w(2, A2);                                  charge(8);   // ADDQ.W #2,A2
loc_00E95C:
    cmp_w(read16(A1), D4);                          charge(8);   // CMP.W (A1),D4
    charge(10); if (cc_hi()) goto loc_00E958;                    // BHI.S loc_00E958
    charge(10); goto loc_00E966;                                 // BRA.S loc_00E966
loc_00E962:
    suba_w(4, A1);                                  charge(8);   // SUBQ.W #4,A1
    suba_w(2, A2);                                  charge(8);   // SUBQ.W #2,A2
loc_00E966:
    cmp_w(read16(A1 - 4), D4);                      charge(12);  // CMP.W -4(A1),D4
    charge(8); if (cc_ls()) goto loc_00E962;                     // BLS.S loc_00E962
    move_l_m(A1, RING_LAYOUT_LEFT);                 charge(16);  // MOVE.L A1,($EE42).w
    move_w_m(A2, RING_STATUS_LEFT);                 charge(12);  // MOVE.W A2,($EE4A).w
    movea_l(read32(RING_LAYOUT_RIGHT), A2);         charge(16);  // MOVEA.L ($EE46).w,A2
    add_w(0x0150, D4);                              charge(8);   // ADDI.W #$150,D4
    charge(10); goto loc_00E980;                                 // BRA.S loc_00E980
loc_00E97E:
    adda_w(4, A2);                                  charge(8);   // ADDQ.W #4,A2
loc_00E980:
    cmp_w(read16(A2), D4);                          charge(8);   // CMP.W (A2),D4
    charge(10); if (cc_hi()) goto loc_00E97E;                    // BHI.S loc_00E97E
    charge(10); goto loc_00E988;                                 // BRA.S loc_00E988
loc_00E986:
    suba_w(4, A2);                                  charge(8);   // SUBQ.W #4,A2
loc_00E988:
    cmp_w(read16(A2 - 4), D4);                      charge(12);  // CMP.W -4(A2),D4
    charge(8); if (cc_ls()) goto loc_00E986;                     // BLS.S loc_00E986
    move_l_m(A2, RING_LAYOUT_RIGHT);                charge(16);  // MOVE.L A2,($EE46).w
    RTS();                                                       // RTS
}
uint32_t func_00E942(uint32_t) { return follow_camera_x(0x00E942); }
uint32_t func_00E958(uint32_t) { return follow_camera_x(0x00E958); }
uint32_t func_00E95C(uint32_t) { return follow_camera_x(0x00E95C); }
uint32_t func_00E962(uint32_t) { return follow_camera_x(0x00E962); }
uint32_t func_00E966(uint32_t) { return follow_camera_x(0x00E966); }
uint32_t func_00E97E(uint32_t) { return follow_camera_x(0x00E97E); }
uint32_t func_00E980(uint32_t) { return follow_camera_x(0x00E980); }
uint32_t func_00E986(uint32_t) { return follow_camera_x(0x00E986); }
uint32_t func_00E988(uint32_t) { return follow_camera_x(0x00E988); }

// The sparkle list's count says how many of its 63 slots are taken; the step looks for
// them among those slots only. A count above the taken slots (nothing the game writes
// leads there) would have the step read past the list and step words of the palette
// buffers after it as status words: the step ends at the list's end instead, logged once.
uint32_t g_ring_sparkle_overruns;

static bool sparkle_step_ran_off(uint32_t next) {
    if ((next & 0xFFFFFF) < RING_SPARKLE_LIST_END) return false;
    if (g_ring_sparkle_overruns++ == 0)
        fprintf(stderr, "[GAME] ring sparkle list: the count %u is more than its taken slots; the step stops at its end\n",
                m68k_read16(RING_SPARKLE_LIST));
    return true;
}

// Sparkle step: every sparkling ring counts its timer down from 6; at 0 it shows the next
// sparkle frame, and after frame 7 its status becomes 0xFFFF (gone) and its slot is freed.
static uint32_t sparkle_step(uint32_t entry) {
    switch (entry) {
    case 0x00E99E: goto loc_00E99E;
    case 0x00E9C4: goto loc_00E9C4;
    case 0x00E9C8: goto loc_00E9C8;
    }
loc_00E994:
    movea_w(RING_SPARKLE_LIST, A2);                 charge(8);   // LEA ($EF80).w,A2
    move_w(read16(pi_w(A2)), D1);                   charge(8);   // MOVE.W (A2)+,D1
    sub_w(1, D1);                                   charge(4);   // SUBQ.W #1,D1
    charge(8); if (C()) goto loc_00E9C8;                         // BCS.S loc_00E9C8
loc_00E99E:
    if (sparkle_step_ran_off(A2)) return 0;
    move_w(read16(pi_w(A2)), D0);                   charge(8);   // MOVE.W (A2)+,D0
    charge(8); if (Z()) goto loc_00E99E;                         // BEQ.S loc_00E99E
    movea_w(D0, A1);                                charge(4);   // MOVEA.W D0,A1
    sub_b_m(1, A1);                                 charge(12);  // SUBQ.B #1,(A1)
    charge(10); if (!Z()) goto loc_00E9C4;                       // BNE.S loc_00E9C4
    move_b_m(6, A1);                                charge(12);  // MOVE.B #6,(A1)
    add_b_m(1, A1 + 1);                             charge(16);  // ADDQ.B #1,1(A1)
    cmp_b(8, read8(A1 + 1));                        charge(16);  // CMPI.B #8,1(A1)
    charge(10); if (!Z()) goto loc_00E9C4;                       // BNE.S loc_00E9C4
    move_w_m(0xFFFF, A1);                           charge(12);  // MOVE.W #-1,(A1)
    clr_w_m(A2 - 2);                                charge(16);  // CLR.W -2(A2)
    sub_w_m(1, RING_SPARKLE_LIST);                  charge(16);  // SUBQ.W #1,($EF80).w
loc_00E9C4:
    charge(10); if (dbra(D1)) goto loc_00E99E;                   // DBF D1,loc_00E99E
loc_00E9C8:
    RTS();                                                       // RTS
}
uint32_t func_00E994(uint32_t) { return sparkle_step(0x00E994); }
uint32_t func_00E99E(uint32_t) { return sparkle_step(0x00E99E); }
uint32_t func_00E9C4(uint32_t) { return sparkle_step(0x00E9C4); }
uint32_t func_00E9C8(uint32_t) { return sparkle_step(0x00E9C8); }

// The same on the y-sorted layout of zone 0x14: the entries' y words and camera_y, with
// the window 0xF0 high.
static uint32_t follow_camera_y(uint32_t entry) {
    switch (entry) {
    case 0x00E9E0: goto loc_00E9E0;
    case 0x00E9E4: goto loc_00E9E4;
    case 0x00E9EC: goto loc_00E9EC;
    case 0x00E9F0: goto loc_00E9F0;
    case 0x00EA08: goto loc_00EA08;
    case 0x00EA0A: goto loc_00EA0A;
    case 0x00EA12: goto loc_00EA12;
    case 0x00EA14: goto loc_00EA14;
    }
loc_00E9CA:
    JSR(0x00E9CC, func_00E994, 18);                              // BSR.S $00E994
    movea_l(read32(RING_LAYOUT_LEFT), A1);          charge(16);  // MOVEA.L ($EE42).w,A1
    movea_w(read16(RING_STATUS_LEFT), A2);          charge(12);  // MOVEA.W ($EE4A).w,A2
    move_w(read16(CAMERA_Y), D4);                   charge(12);  // MOVE.W ($EE7C).w,D4
    sub_w(8, D4);                                   charge(4);   // SUBQ.W #8,D4
    charge(10); if (cc_hi()) goto loc_00E9E4;                    // BHI.S loc_00E9E4
    moveq(1, D4);                                   charge(4);   // MOVEQ #1,D4
    charge(10); goto loc_00E9E4;                                 // BRA.S loc_00E9E4
loc_00E9E0:
    adda_w(4, A1);                                  charge(8);   // ADDQ.W #4,A1
    adda_w(2, A2);                                  charge(8);   // ADDQ.W #2,A2
loc_00E9E4:
    cmp_w(read16(A1 + 2), D4);                      charge(12);  // CMP.W 2(A1),D4
    charge(10); if (cc_hi()) goto loc_00E9E0;                    // BHI.S loc_00E9E0
    charge(10); goto loc_00E9F0;                                 // BRA.S loc_00E9F0
loc_00E9EC:
    suba_w(4, A1);                                  charge(8);   // SUBQ.W #4,A1
    suba_w(2, A2);                                  charge(8);   // SUBQ.W #2,A2
loc_00E9F0:
    cmp_w(read16(A1 - 2), D4);                      charge(12);  // CMP.W -2(A1),D4
    charge(8); if (cc_ls()) goto loc_00E9EC;                     // BLS.S loc_00E9EC
    move_l_m(A1, RING_LAYOUT_LEFT);                 charge(16);  // MOVE.L A1,($EE42).w
    move_w_m(A2, RING_STATUS_LEFT);                 charge(12);  // MOVE.W A2,($EE4A).w
    movea_l(read32(RING_LAYOUT_RIGHT), A2);         charge(16);  // MOVEA.L ($EE46).w,A2
    add_w(0x00F0, D4);                              charge(8);   // ADDI.W #$F0,D4
    charge(10); goto loc_00EA0A;                                 // BRA.S loc_00EA0A
loc_00EA08:
    adda_w(4, A2);                                  charge(8);   // ADDQ.W #4,A2
loc_00EA0A:
    cmp_w(read16(A2 + 2), D4);                      charge(12);  // CMP.W 2(A2),D4
    charge(10); if (cc_hi()) goto loc_00EA08;                    // BHI.S loc_00EA08
    charge(10); goto loc_00EA14;                                 // BRA.S loc_00EA14
loc_00EA12:
    suba_w(4, A2);                                  charge(8);   // SUBQ.W #4,A2
loc_00EA14:
    cmp_w(read16(A2 - 2), D4);                      charge(12);  // CMP.W -2(A2),D4
    charge(8); if (cc_ls()) goto loc_00EA12;                     // BLS.S loc_00EA12
    move_l_m(A2, RING_LAYOUT_RIGHT);                charge(16);  // MOVE.L A2,($EE46).w
    RTS();                                                       // RTS
}
uint32_t func_00E9CA(uint32_t) { return follow_camera_y(0x00E9CA); }
uint32_t func_00E9E0(uint32_t) { return follow_camera_y(0x00E9E0); }
uint32_t func_00E9E4(uint32_t) { return follow_camera_y(0x00E9E4); }
uint32_t func_00E9EC(uint32_t) { return follow_camera_y(0x00E9EC); }
uint32_t func_00E9F0(uint32_t) { return follow_camera_y(0x00E9F0); }
uint32_t func_00EA08(uint32_t) { return follow_camera_y(0x00EA08); }
uint32_t func_00EA0A(uint32_t) { return follow_camera_y(0x00EA0A); }
uint32_t func_00EA12(uint32_t) { return follow_camera_y(0x00EA12); }
uint32_t func_00EA14(uint32_t) { return follow_camera_y(0x00EA14); }

// Layout load: the status words are cleared unless the level is entered again from the
// grid-map stage (special_entry_flag keeps the rings already collected; the y-sorted table
// of zone 0x14 is cleared anyway), the sparkle list always. The act's layout is found
// through the ROM index by zone and act; its rings are counted up to the terminator, 511
// at most.
static uint32_t load_layout(uint32_t entry) {
    switch (entry) {
    case 0x00EB2A: goto loc_00EB2A;
    case 0x00EB30: goto loc_00EB30;
    case 0x00EB36: goto loc_00EB36;
    case 0x00EB4C: goto loc_00EB4C;
    case 0x00EB52: goto loc_00EB52;
    case 0x00EB70: goto loc_00EB70;
    case 0x00EB7A: goto loc_00EB7A;
    }
loc_00EB1A:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    tst_b(read8(SPECIAL_ENTRY_FLAG));               charge(12);  // TST.B ($FF97).w
    charge(10); if (!Z()) goto loc_00EB30;                       // BNE.S loc_00EB30
    move_w(0x00FF, D1);                             charge(8);   // MOVE.W #$FF,D1
    movea_w(RING_STATUS_TABLE, A1);                 charge(8);   // LEA ($E700).w,A1
loc_00EB2A:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto loc_00EB2A;                   // DBF D1,loc_00EB2A
loc_00EB30:
    movea_w(RING_SPARKLE_LIST, A1);                 charge(8);   // LEA ($EF80).w,A1
    moveq(31, D1);                                  charge(4);   // MOVEQ #31,D1
loc_00EB36:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto loc_00EB36;                   // DBF D1,loc_00EB36
    cmp_b(0x14, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$14,($FE10).w
    charge(10); if (!Z()) goto loc_00EB52;                       // BNE.S loc_00EB52
    movea_w(RING_STATUS_TABLE_VERT, A1);            charge(8);   // LEA ($8600).w,A1
    move_w(0x00FF, D1);                             charge(8);   // MOVE.W #$FF,D1
loc_00EB4C:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto loc_00EB4C;                   // DBF D1,loc_00EB4C
loc_00EB52:
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(5, D0);                                   charge(16);  // LSR.W #5,D0
    movea_l(RING_LAYOUT_INDEX, A1);                 charge(12);  // LEA ($1E3E58).l,A1
    movea_l(read32(A1 + sext_w(D0)), A1);           charge(18);  // MOVEA.L 0(A1,D0.W),A1
    move_l_m(A1, RING_LAYOUT_LEFT);                 charge(16);  // MOVE.L A1,($EE42).w
    adda_w(4, A1);                                  charge(8);   // ADDQ.W #4,A1
    moveq(0, D5);                                   charge(4);   // MOVEQ #0,D5
    move_w(0x01FE, D0);                             charge(8);   // MOVE.W #$1FE,D0
loc_00EB70:
    tst_l(read32(pi_l(A1)));                        charge(12);  // TST.L (A1)+
    charge(8); if (N()) goto loc_00EB7A;                         // BMI.S loc_00EB7A
    add_w(1, D5);                                   charge(4);   // ADDQ.W #1,D5
    charge(10); if (dbra(D0)) goto loc_00EB70;                   // DBF D0,loc_00EB70
loc_00EB7A:
    move_w_m(D5, ACT_RINGS_LEFT);                   charge(12);  // MOVE.W D5,($FF04).w
    move_w_m(0, ACT_RINGS_AUX);                     charge(16);  // MOVE.W #0,($FF06).w
    RTS();                                                       // RTS
}
uint32_t func_00EB1A(uint32_t) { return load_layout(0x00EB1A); }
uint32_t func_00EB2A(uint32_t) { return load_layout(0x00EB2A); }
uint32_t func_00EB30(uint32_t) { return load_layout(0x00EB30); }
uint32_t func_00EB36(uint32_t) { return load_layout(0x00EB36); }
uint32_t func_00EB4C(uint32_t) { return load_layout(0x00EB4C); }
uint32_t func_00EB52(uint32_t) { return load_layout(0x00EB52); }
uint32_t func_00EB70(uint32_t) { return load_layout(0x00EB70); }
uint32_t func_00EB7A(uint32_t) { return load_layout(0x00EB7A); }
