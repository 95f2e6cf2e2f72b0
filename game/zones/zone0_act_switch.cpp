// Zone 0's seamless change from act 1 to act 2: once the module art queued by the
// background events has gone out, the act number, layout, collision tables, H-interrupt
// vector and palette change under the running level, and the players, the camera and
// plane A move 0x2F00 left and 0x80 up into act 2's coordinates. Also the patch of act 2's
// layout and chunks that the switch and act 2's own start apply.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/rings/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "game/zones/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t LINE3_COLOURS = PALETTE + 0x62;  // line 3, colours 1 to 6

// The switch, entered every frame by background state 0x14 (and once as state 0x10 ends);
// while module art is still being sent it only runs the frame tail (0x04FE2E): the
// background's per-column values and the one-value h-scroll fill.
static uint32_t act_switch(uint32_t entry) {
    switch (entry) {
    case 0x04FE2E: goto loc_04FE2E;
    }
loc_04FD62:
    tst_b(read8(MODULE_ART_STATE));                 charge(12);  // TST.B ($FF60).w
    charge(10); if (!Z()) goto loc_04FE2E;                       // BNE.W loc_04FE2E
    move_w_m(0x0001, ZONE_ACT);                     charge(16);  // MOVE.W #1,($FE10).w
    clr_b_m(BOUNDS_EVENT_ROUTINE);                  charge(16);  // CLR.B ($EE33).w
    clr_b_m(OBJECT_LOAD_ROUTINE);                   charge(16);  // CLR.B ($F76C).w
    clr_b_m(RING_MANAGER_ROUTINE);                  charge(16);  // CLR.B ($F710).w
    clr_b_m(BOSS_ACTIVE);                           charge(16);  // CLR.B ($F7AA).w
    clr_b_m(SPECIAL_ENTRY_FLAG);                    charge(16);  // CLR.B ($FF97).w
    BSR(0x04FD88, func_04F8F8, 18);                              // BSR.W $04F8F8
    movem_l_store_predec(0x0D80, A7);               charge(40);  // MOVEM.L D7/A0/A2-A3,-(A7)
    JSR(0x04FD92, func_01C362, 20);                              // JSR ($01C362).l
    JSR(0x04FD98, func_0076A6, 20);                              // JSR ($0076A6).l
    JSR(0x04FD9E, func_007892, 20);                              // JSR ($007892).l
    moveq(0x0B, D0);                                charge(4);   // MOVEQ #11,D0
    JSR(0x04FDA6, func_003DDA, 20);                              // JSR ($003DDA).l
    movem_l_load_postinc(0x0D80, A7);               charge(44);  // MOVEM.L (A7)+,D7/A0/A2-A3
    BSR(0x04FDAE, func_04FE68, 18);                              // BSR.W $04FE68
    move_l_m(0x004E006E, LINE3_COLOURS);            charge(24);  // MOVE.L #$004E006E,($FC62).w
    move_l_m(0x00AE00CE, LINE3_COLOURS + 4);        charge(24);  // MOVE.L #$00AE00CE,($FC66).w
    move_l_m(0x02EE0AEE, LINE3_COLOURS + 8);        charge(24);  // MOVE.L #$02EE0AEE,($FC6A).w
    move_w(0x2F00, D0);                             charge(8);   // MOVE.W #$2F00,D0
    move_w(0x0080, D1);                             charge(8);   // MOVE.W #$80,D1
    sub_w_m(D0, PLAYER_1 + OBJ_X);                  charge(16);  // SUB.W D0,($B010).w
    sub_w_m(D1, PLAYER_1 + OBJ_Y);                  charge(16);  // SUB.W D1,($B014).w
    sub_w_m(D0, PLAYER_2 + OBJ_X);                  charge(16);  // SUB.W D0,($B05A).w
    sub_w_m(D1, PLAYER_2 + OBJ_Y);                  charge(16);  // SUB.W D1,($B05E).w
    BSR(0x04FDE2, func_04F3A0, 18);                              // BSR.W $04F3A0
    sub_w_m(D0, CAMERA_X);                          charge(16);  // SUB.W D0,($EE78).w
    sub_w_m(D1, CAMERA_Y);                          charge(16);  // SUB.W D1,($EE7C).w
    sub_w_m(D0, PLANE_A_X);                         charge(16);  // SUB.W D0,($EE80).w
    sub_w_m(D1, PLANE_A_Y);                         charge(16);  // SUB.W D1,($EE84).w
    move_l_m(0x00100010, CAMERA_MIN_X);             charge(24);  // MOVE.L #$00100010,($EE14).w
    move_l_m(0x00000260, CAMERA_MIN_Y);             charge(24);  // MOVE.L #$00000260,($EE18).w
    move_w_m(0x0260, CAMERA_MAX_Y_TARGET);          charge(16);  // MOVE.W #$260,($EE12).w
    move_w_m(read16(PLANE_A_X), DRAW_FLAGS_A);      charge(20);  // MOVE.W ($EE80).w,($EEB4).w
    move_w_m(read16(PLANE_A_X), DRAW_FLAGS_B);      charge(20);  // MOVE.W ($EE80).w,($EEB6).w
    BSR(0x04FE18, func_04F2DA, 18);                              // BSR.W $04F2DA
    add_w(0xE0, D0);                                charge(8);   // ADDI.W #$E0,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    move_w_m(D0, DRAW_REQUEST_A);                   charge(12);  // MOVE.W D0,($EEC8).w
    move_w_m(0x000F, DRAW_REQUEST_B);               charge(16);  // MOVE.W #$F,($EECA).w
    clr_w_m(BG_EVENT_ROUTINE);                      charge(16);  // CLR.W ($EEC2).w
loc_04FE2E:
    JSR(0x04FE34, func_23B17A, 20);                              // JSR ($23B17A).l
    charge(10); JMP(0x04F072);                                   // BRA.W $04F072
}
uint32_t func_04FD62(uint32_t) { return act_switch(0x04FD62); }
uint32_t func_04FE2E(uint32_t) { return act_switch(0x04FE2E); }

// Act 2's layout patch: with character 2 alone (player mode 3) floor blocks go into chunks
// 0x20, 0x68, 0x7F and 0xB0; then always (0x04FECC) one foreground layout byte and three
// 4-byte background row runs are copied through the row pointers, each run by 0x04FEF6.
static uint32_t act2_layout_patch(uint32_t entry) {
    switch (entry) {
    case 0x04FECC: goto loc_04FECC;
    case 0x04FEF6: goto loc_04FEF6;
    }
loc_04FE68:
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_04FECC;                       // BNE.S loc_04FECC
    movea_l(0xFF1020, A1);                          charge(12);  // LEA ($FF1020).l,A1
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    BSR(0x04FE7C, func_04FF00, 18);                              // BSR.W $04FF00
    movea_l(0xFF3420, A1);                          charge(12);  // LEA ($FF3420).l,A1
    moveq(7, D1);                                   charge(4);   // MOVEQ #7,D1
    BSR(0x04FE86, func_04FF00, 18);                              // BSR.S $04FF00
    move_w_m(0x0CAE, pi_w(A1));                     charge(12);  // MOVE.W #$0CAE,(A1)+
    moveq(5, D1);                                   charge(4);   // MOVEQ #5,D1
    BSR(0x04FE8E, func_04FF00, 18);                              // BSR.S $04FF00
    move_w_m(0x08AE, pi_w(A1));                     charge(12);  // MOVE.W #$08AE,(A1)+
    movea_l(0xFF3FA0, A1);                          charge(12);  // LEA ($FF3FA0).l,A1
    moveq(7, D1);                                   charge(4);   // MOVEQ #7,D1
    BSR(0x04FE9C, func_04FF00, 18);                              // BSR.S $04FF00
    movea_l(0xFF3FB4, A1);                          charge(12);  // LEA ($FF3FB4).l,A1
    move_w_m(0x04B6, pi_w(A1));                     charge(12);  // MOVE.W #$04B6,(A1)+
    move_w_m(0x04CC, pi_w(A1));                     charge(12);  // MOVE.W #$04CC,(A1)+
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    move_w_m(0x04B7, A1 + 2);                       charge(16);  // MOVE.W #$04B7,2(A1)
    movea_l(0xFF5822, A1);                          charge(12);  // LEA ($FF5822).l,A1
    moveq(5, D1);                                   charge(4);   // MOVEQ #5,D1
    BSR(0x04FEBE, func_04FF00, 18);                              // BSR.S $04FF00
    adda_w(6, A1);                                  charge(8);   // ADDQ.W #6,A1
    move_w_m(0x04B6, pi_w(A1));                     charge(12);  // MOVE.W #$04B6,(A1)+
    move_w_m(0x04CC, pi_w(A1));                     charge(12);  // MOVE.W #$04CC,(A1)+
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
loc_04FECC:
    movea_w(read16(LAYOUT_FG_ROWS + 0x40), A1);     charge(12);  // MOVEA.W ($8048).w,A1
    movea_w(read16(LAYOUT_FG_ROWS + 0x0C), A5);     charge(12);  // MOVEA.W ($8014).w,A5
    move_b_m(read8(A5 + 0x7F), A1 + 0x63);          charge(20);  // MOVE.B $7F(A5),$63(A1)
    movea_w(read16(LAYOUT_BG_ROWS + 0x08), A1);     charge(12);  // MOVEA.W ($8012).w,A1
    movea_w(read16(LAYOUT_BG_ROWS + 0x1C), A5);     charge(12);  // MOVEA.W ($8026).w,A5
    BSR(0x04FEE4, func_04FEF6, 18);                              // BSR.S $04FEF6
    movea_w(read16(LAYOUT_BG_ROWS + 0x0C), A1);     charge(12);  // MOVEA.W ($8016).w,A1
    movea_w(read16(LAYOUT_BG_ROWS + 0x20), A5);     charge(12);  // MOVEA.W ($802A).w,A5
    BSR(0x04FEEE, func_04FEF6, 18);                              // BSR.S $04FEF6
    movea_w(read16(LAYOUT_BG_ROWS + 0x10), A1);     charge(12);  // MOVEA.W ($801A).w,A1
    movea_w(read16(LAYOUT_BG_ROWS + 0x24), A5);     charge(12);  // MOVEA.W ($802E).w,A5
loc_04FEF6:
    moveq(3, D0);                                   charge(4);   // MOVEQ #3,D0
copy_byte:
    move_b_m(read8(pi_b(A1)), pi_b(A5));            charge(12);  // MOVE.B (A1)+,(A5)+
    charge(10); if (dbra(D0)) goto copy_byte;                    // DBF D0,copy_byte
    RTS();                                                       // RTS
}
uint32_t func_04FE68(uint32_t) { return act2_layout_patch(0x04FE68); }
uint32_t func_04FECC(uint32_t) { return act2_layout_patch(0x04FECC); }
uint32_t func_04FEF6(uint32_t) { return act2_layout_patch(0x04FEF6); }

// Block-word fill of act 2's patch: D1 + 1 words of block 0x005B at A1 onward.
uint32_t func_04FF00(uint32_t) {
    moveq(0x5B, D0);                                charge(4);   // MOVEQ #$5B,D0
fill:
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    charge(10); if (dbra(D1)) goto fill;                         // DBF D1,fill
    RTS();                                                       // RTS
}
