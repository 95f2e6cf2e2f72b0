// Zone 10 act 1 background frame: plane B shows the lower background (tied to plane A,
// redrawn as it moves, plane A scrolled per column) or, with the camera's y in
// $800-$EFF, the upper banded background drawn from layout x $1C00. Each switch redraws
// plane B progressively over several frames. In the ending's scene mode it also carries
// out the plane B erase requests and takes plane A's vertical scroll from the scene.
#include "game/scroll/ram.h"
#include "game/scroll/tile_queue_room.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE10_UPPER_BG_BANDS = 0x058502;  // ROM: band heights of the upper background
static constexpr uint32_t ZONE10_COLUMN_BOUNDS = 0x0577B2;   // ROM: column band widths

// Background frame, dispatched on bg_event_routine (arms 0x05789A-0x0578A6). Pieces:
// 0x0578AA state 0 (0x0578EC its lower body), 0x0578F0 the tail of states 0 and 12,
// 0x057916/0x057928/0x057932 the scene mode, 0x057942/0x057946 state 4, 0x057960,
// 0x057974, 0x057996 state 8, 0x05799A/0x0579C4 the upper output, 0x0579D2/0x0579D6
// state 12.
static uint32_t background_frame(uint32_t entry) {
    switch (entry) {
    case 0x0578AA: goto loc_0578AA;
    case 0x0578EC: goto loc_0578EC;
    case 0x0578F0: goto loc_0578F0;
    case 0x057916: goto loc_057916;
    case 0x057928: goto loc_057928;
    case 0x057932: goto loc_057932;
    case 0x057942: goto loc_057942;
    case 0x057946: goto loc_057946;
    case 0x057960: goto loc_057960;
    case 0x057974: goto loc_057974;
    case 0x057996: goto loc_057996;
    case 0x05799A: goto loc_05799A;
    case 0x0579C4: goto loc_0579C4;
    case 0x0579D2: goto loc_0579D2;
    case 0x0579D6: goto loc_0579D6;
    }
loc_0578AA:
    move_w(read16(CAMERA_Y), D0);                   charge(12);  // MOVE.W ($EE7C).w,D0
    and_w(read16(PLANE_A_Y_MASK), D0);              charge(12);  // AND.W ($EEAA).w,D0
    cmp_w(0x800, D0);                               charge(8);   // CMPI.W #$800,D0
    charge(8); if (C()) goto loc_0578EC;                         // BCS.S loc_0578EC
    cmp_w(0xF00, D0);                               charge(8);   // CMPI.W #$F00,D0
    charge(10); if (!C()) goto loc_0578EC;                        // BCC.S loc_0578EC
    // Into the upper background: keep showing the old plane B until it is redrawn.
    move_w_m(read16(PLANE_B_X), EVENT_SCRATCH_L);   charge(20);  // MOVE.W ($EE8C).w,($EEDE).w
    move_w_m(read16(PLANE_B_Y), EVENT_SCRATCH_M);   charge(20);  // MOVE.W ($EE90).w,($EEE0).w
    BSR(0x0578CE, func_057A60, 18);                              // BSR.W $057A60
    JSR(0x0578D4, func_04F2F6, 20);                              // JSR ($04F2F6).l
    add_w(224, D0);                                 charge(8);   // ADDI.W #224,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    move_w_m(D0, DRAW_REQUEST_A);                   charge(12);  // MOVE.W D0,($EEC8).w
    move_w_m(15, DRAW_REQUEST_B);                   charge(16);  // MOVE.W #15,($EECA).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    charge(10); goto loc_057946;                                 // BRA.S loc_057946
loc_0578EC:
    BSR(0x0578F0, func_0579F0, 18);                              // BSR.W $0579F0
loc_0578F0:
    JSR(0x0578F6, func_04EDB4, 20);                              // JSR ($04EDB4).l
    JSR(0x0578FC, func_04F072, 20);                              // JSR ($04F072).l
    JSR(0x057902, func_04F3D4, 20);                              // JSR ($04F3D4).l
    tst_w(read16(PLANE_POS_C));                     charge(12);  // TST.W ($EE98).w
    charge(10); if (!Z()) goto loc_057916;                       // BNE.S loc_057916
    movea_l(ZONE10_COLUMN_BOUNDS, A4);              charge(8);   // LEA $0577B2(PC),A4
    movea_l(abs_w(0xA8BE), A5);                     charge(8);   // LEA ($A8BE).w,A5
    charge(12); JMP(0x04F28C);                                   // JMP ($04F28C).l
loc_057916:
    // Scene mode: an erase request becomes one queue entry of two rows of 16 tiles
    // ($6061), refused (and logged) when the queue has no room for it.
    move_w(read16(ZONE10_BG_ERASE_REQUEST), D0);    charge(12);  // MOVE.W ($EEFA).w,D0
    charge(8); if (Z()) goto loc_057932;                        // BEQ.S loc_057932
    clr_w_m(ZONE10_BG_ERASE_REQUEST);               charge(16);  // CLR.W ($EEFA).w
    if (tile_queue_refuses(A0, 1, 8)) return background_frame(0x057932);
    move_w_m(D0, pi_w(A0));                         charge(8);   // MOVE.W D0,(A0)+
    move_w_m(7, pi_w(A0));                          charge(12);  // MOVE.W #7,(A0)+
    moveq(31, D0);                                  charge(4);   // MOVEQ #31,D0
loc_057928:
    move_w_m(0x6061, pi_w(A0));                     charge(12);  // MOVE.W #$6061,(A0)+
    charge(10); if (dbra(D0)) goto loc_057928;                   // DBF D0,loc_057928
    clr_w_m(A0);                                    charge(12);  // CLR.W (A0)
loc_057932:
    // Plane A scrolls from the scene; the caller's own vertical scroll stores are skipped.
    move_w_m(read16(ZONE10_SCENE_Y), VSCROLL_FACTOR); charge(20);  // MOVE.W ($EEEE).w,($F616).w
    move_w_m(read16(PLANE_B_Y), VSCROLL_PLANE_B);   charge(20);  // MOVE.W ($EE90).w,($F618).w
    adda_l(4, A7); discard_return();                charge(8);   // ADDQ.L #4,A7
    RTS();                                                       // RTS
loc_057942:
    BSR(0x057946, func_057A60, 18);                              // BSR.W $057A60
loc_057946:
    move_w(0x1C00, D1);                             charge(8);   // MOVE.W #$1C00,D1
    move_w(read16(PLANE_B_Y), D2);                  charge(12);  // MOVE.W ($EE90).w,D2
    JSR(0x057954, func_04EF56, 20);                              // JSR ($04EF56).l
    charge(10); if (!N()) goto loc_05799A;                       // BPL.S loc_05799A
    clr_w_m(EVENT_SCRATCH_L);                       charge(16);  // CLR.W ($EEDE).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    charge(10); goto loc_05799A;                                 // BRA.S loc_05799A
loc_057960:
    move_w(read16(CAMERA_Y), D0);                   charge(12);  // MOVE.W ($EE7C).w,D0
    and_w(read16(PLANE_A_Y_MASK), D0);              charge(12);  // AND.W ($EEAA).w,D0
    cmp_w(0x800, D0);                               charge(8);   // CMPI.W #$800,D0
    charge(8); if (C()) goto loc_057974;                         // BCS.S loc_057974
    cmp_w(0xF00, D0);                               charge(8);   // CMPI.W #$F00,D0
    charge(8); if (C()) goto loc_057996;                         // BCS.S loc_057996
loc_057974:
    BSR(0x057978, func_0579F0, 18);                              // BSR.W $0579F0
    JSR(0x05797E, func_04F2F6, 20);                              // JSR ($04F2F6).l
    add_w(224, D0);                                 charge(8);   // ADDI.W #224,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    move_w_m(D0, DRAW_REQUEST_A);                   charge(12);  // MOVE.W D0,($EEC8).w
    move_w_m(15, DRAW_REQUEST_B);                   charge(16);  // MOVE.W #15,($EECA).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    charge(10); goto loc_0579D6;                                 // BRA.S loc_0579D6
loc_057996:
    BSR(0x05799A, func_057A60, 18);                              // BSR.W $057A60
loc_05799A:
    movea_l(abs_w(0xEE90), A6);                     charge(8);   // LEA ($EE90).w,A6
    movea_l(abs_w(0xEE96), A5);                     charge(8);   // LEA ($EE96).w,A5
    move_w(0x1C00, D1);                             charge(8);   // MOVE.W #$1C00,D1
    moveq(32, D6);                                  charge(4);   // MOVEQ #32,D6
    JSR(0x0579AE, func_04EAD8, 20);                              // JSR ($04EAD8).l
    move_w(read16(EVENT_SCRATCH_L), D0);            charge(12);  // MOVE.W ($EEDE).w,D0
    charge(8); if (Z()) goto loc_0579C4;                        // BEQ.S loc_0579C4
    move_w_m(D0, PLANE_B_X);                        charge(12);  // MOVE.W D0,($EE8C).w
    move_w_m(read16(EVENT_SCRATCH_M), PLANE_B_Y);   charge(20);  // MOVE.W ($EEE0).w,($EE90).w
    charge(12); JMP(0x04F072);                                   // JMP ($04F072).l
loc_0579C4:
    movea_l(ZONE10_UPPER_BG_BANDS, A4);             charge(8);   // LEA $058502(PC),A4
    movea_l(abs_w(0xA804), A5);                     charge(8);   // LEA ($A804).w,A5
    charge(12); JMP(0x04F0CE);                                   // JMP ($04F0CE).l
loc_0579D2:
    BSR(0x0579D6, func_0579F0, 18);                              // BSR.W $0579F0
loc_0579D6:
    move_w(read16(PLANE_B_X), D1);                  charge(12);  // MOVE.W ($EE8C).w,D1
    move_w(read16(PLANE_B_Y), D2);                  charge(12);  // MOVE.W ($EE90).w,D2
    JSR(0x0579E4, func_04EF64, 20);                              // JSR ($04EF64).l
    charge(10); if (!N()) goto to_tail;                          // BPL.S to_tail
    move_w_m(0, BG_EVENT_ROUTINE);                  charge(16);  // MOVE.W #0,($EEC2).w
to_tail:
    charge(10); goto loc_0578F0;                                 // BRA.W loc_0578F0
}
uint32_t func_057892(uint32_t) {
    move_w(read16(BG_EVENT_ROUTINE), D0);           charge(12);  // MOVE.W ($EEC2).w,D0
    charge(14); JMP(0x05789A + sext_w(D0));                      // JMP $05789A(PC,D0.W)
}
uint32_t func_05789A(uint32_t) {
    charge(10); JMP(0x0578AA);                                   // BRA.W $0578AA
}
uint32_t func_05789E(uint32_t) {
    charge(10); JMP(0x057942);                                   // BRA.W $057942
}
uint32_t func_0578A2(uint32_t) {
    charge(10); JMP(0x057960);                                   // BRA.W $057960
}
uint32_t func_0578A6(uint32_t) {
    charge(10); JMP(0x0579D2);                                   // BRA.W $0579D2
}
uint32_t func_0578AA(uint32_t) { return background_frame(0x0578AA); }
uint32_t func_0578EC(uint32_t) { return background_frame(0x0578EC); }
uint32_t func_0578F0(uint32_t) { return background_frame(0x0578F0); }
uint32_t func_057916(uint32_t) { return background_frame(0x057916); }
uint32_t func_057928(uint32_t) { return background_frame(0x057928); }
uint32_t func_057932(uint32_t) { return background_frame(0x057932); }
uint32_t func_057942(uint32_t) { return background_frame(0x057942); }
uint32_t func_057946(uint32_t) { return background_frame(0x057946); }
uint32_t func_057960(uint32_t) { return background_frame(0x057960); }
uint32_t func_057974(uint32_t) { return background_frame(0x057974); }
uint32_t func_057996(uint32_t) { return background_frame(0x057996); }
uint32_t func_05799A(uint32_t) { return background_frame(0x05799A); }
uint32_t func_0579C4(uint32_t) { return background_frame(0x0579C4); }
uint32_t func_0579D2(uint32_t) { return background_frame(0x0579D2); }
uint32_t func_0579D6(uint32_t) { return background_frame(0x0579D6); }
