// Zone 10 act 1 background positions: the lower background follows plane A one to one
// (two offset pairs either side of camera x $1800, plus the swing on the left side); the
// upper background moves at half plane A's vertical speed with 30 bands of parallax x and
// a slow drift.
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Lower background positions. The side flag (event_scratch_n) is raised when the camera
// reaches $1800 and cleared when it goes back; on each change the routine runs itself
// again for the new side and resynchronises plane B's column tracking so that the jump
// in plane_b_x draws nothing. 0x057A12 is the left side, 0x057A30 the flag set,
// 0x057A4C the right side.
static uint32_t lower_background(uint32_t entry) {
    switch (entry) {
    case 0x057A12: goto loc_057A12;
    case 0x057A30: goto loc_057A30;
    case 0x057A4C: goto loc_057A4C;
    }
loc_0579F0:
    tst_w(read16(EVENT_SCRATCH_N));                 charge(12);  // TST.W ($EEE2).w
    charge(10); if (!Z()) goto loc_057A30;                       // BNE.S loc_057A30
    cmp_w(0x1800, read16(CAMERA_X));                charge(16);  // CMPI.W #$1800,($EE78).w
    charge(8); if (C()) goto loc_057A12;                         // BCS.S loc_057A12
    scc_m(true, EVENT_SCRATCH_N);                   charge(16);  // ST ($EEE2).w
    BSR(0x057A04, func_0579F0, 18);                              // BSR.S $0579F0
    move_w(read16(PLANE_B_X), D0);                  charge(12);  // MOVE.W ($EE8C).w,D0
    and_w(0xFFF0, D0);                              charge(8);   // ANDI.W #$FFF0,D0
    move_w_m(D0, PLANE_B_X_REDRAW);                 charge(12);  // MOVE.W D0,($EE94).w
    RTS();                                                       // RTS
loc_057A12:
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    add_w(0x160, D0);                               charge(8);   // ADDI.W #$160,D0
    add_w(read16(PLANE_POS_D), D0);                 charge(12);  // ADD.W ($EE9C).w,D0
    move_w_m(D0, PLANE_B_Y);                        charge(12);  // MOVE.W D0,($EE90).w
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    add_w(0x28, D0);                                charge(8);   // ADDI.W #$28,D0
    move_w_m(D0, PLANE_B_X);                        charge(12);  // MOVE.W D0,($EE8C).w
    RTS();                                                       // RTS
loc_057A30:
    cmp_w(0x1800, read16(CAMERA_X));                charge(16);  // CMPI.W #$1800,($EE78).w
    charge(10); if (!C()) goto loc_057A4C;                       // BCC.S loc_057A4C
    clr_w_m(EVENT_SCRATCH_N);                       charge(16);  // CLR.W ($EEE2).w
    BSR(0x057A3E, func_0579F0, 18);                              // BSR.S $0579F0
    move_w(read16(PLANE_B_X), D0);                  charge(12);  // MOVE.W ($EE8C).w,D0
    and_w(0xFFF0, D0);                              charge(8);   // ANDI.W #$FFF0,D0
    move_w_m(D0, PLANE_B_X_REDRAW);                 charge(12);  // MOVE.W D0,($EE94).w
    RTS();                                                       // RTS
loc_057A4C:
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    add_w(0x180, D0);                               charge(8);   // ADDI.W #$180,D0
    move_w_m(D0, PLANE_B_Y);                        charge(12);  // MOVE.W D0,($EE90).w
    move_w_m(read16(PLANE_A_X), PLANE_B_X);         charge(20);  // MOVE.W ($EE80).w,($EE8C).w
    RTS();                                                       // RTS
}
uint32_t func_0579F0(uint32_t) { return lower_background(0x0579F0); }
uint32_t func_057A12(uint32_t) { return lower_background(0x057A12); }
uint32_t func_057A30(uint32_t) { return lower_background(0x057A30); }
uint32_t func_057A4C(uint32_t) { return lower_background(0x057A4C); }

// Upper background: plane B y from plane A's y plus half the swing, wrapped and halved;
// the drift grows by $500 a call; band values L1..L12 (16.16) built from plane A's x / 64
// (H), x / 32 plus the old drift (D) and half of that (E), their pixels written to the
// 30 band x words in the act's order (slow bands 0-12, a rise to L12 at band 20 and back).
uint32_t func_057A60(uint32_t) {
    move_w(read16(PLANE_POS_D), D0);                charge(12);  // MOVE.W ($EE9C).w,D0
    asr_w(1, D0);                                   charge(8);   // ASR.W #1,D0
    add_w(read16(PLANE_A_Y), D0);                   charge(12);  // ADD.W ($EE84).w,D0
    and_w(read16(PLANE_A_Y_MASK), D0);              charge(12);  // AND.W ($EEAA).w,D0
    sub_w(0x800, D0);                               charge(8);   // SUBI.W #$800,D0
    asr_w(1, D0);                                   charge(8);   // ASR.W #1,D0
    add_w(0xA0, D0);                                charge(8);   // ADDI.W #$A0,D0
    move_w_m(D0, PLANE_B_Y);                        charge(12);  // MOVE.W D0,($EE90).w
    movea_l(abs_w(0xA800), A1);                     charge(8);   // LEA ($A800).w,A1
    move_l(read32(A1), D2);                         charge(12);  // MOVE.L (A1),D2
    add_l_m(0x500, pi_l(A1));                       charge(28);  // ADDI.L #$500,(A1)+
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    clr_w(D0);                                      charge(4);   // CLR.W D0
    asr_l(5, D0);                                   charge(18);  // ASR.L #5,D0
    move_l(D0, D1);                                 charge(4);   // MOVE.L D0,D1
    asr_l(1, D1);                                   charge(10);  // ASR.L #1,D1
    add_l(D2, D0);                                  charge(8);   // ADD.L D2,D0
    move_l(D0, D3);                                 charge(4);   // MOVE.L D0,D3
    asr_l(1, D3);                                   charge(10);  // ASR.L #1,D3
    add_l(D2, D1);                                  charge(8);   // ADD.L D2,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w_m(D1, A1);                               charge(8);   // MOVE.W D1,(A1)
    move_w_m(D1, A1 + 6);                           charge(12);  // MOVE.W D1,6(A1)
    move_w_m(D1, A1 + 10);                          charge(12);  // MOVE.W D1,10(A1)
    move_w_m(D1, A1 + 20);                          charge(12);  // MOVE.W D1,20(A1)
    swap_words(D1);                                 charge(4);   // SWAP D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w_m(D1, A1 + 8);                           charge(12);  // MOVE.W D1,8(A1)
    move_w_m(D1, A1 + 14);                          charge(12);  // MOVE.W D1,14(A1)
    swap_words(D1);                                 charge(4);   // SWAP D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w_m(D1, A1 + 4);                           charge(12);  // MOVE.W D1,4(A1)
    move_w_m(D1, A1 + 12);                          charge(12);  // MOVE.W D1,12(A1)
    move_w_m(D1, A1 + 18);                          charge(12);  // MOVE.W D1,18(A1)
    move_w_m(D1, A1 + 22);                          charge(12);  // MOVE.W D1,22(A1)
    move_w_m(D1, A1 + 58);                          charge(12);  // MOVE.W D1,58(A1)
    swap_words(D1);                                 charge(4);   // SWAP D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w_m(D1, A1 + 2);                           charge(12);  // MOVE.W D1,2(A1)
    move_w_m(D1, A1 + 16);                          charge(12);  // MOVE.W D1,16(A1)
    move_w_m(D1, A1 + 24);                          charge(12);  // MOVE.W D1,24(A1)
    move_w_m(D1, A1 + 56);                          charge(12);  // MOVE.W D1,56(A1)
    swap_words(D1);                                 charge(4);   // SWAP D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w_m(D1, A1 + 26);                          charge(12);  // MOVE.W D1,26(A1)
    move_w_m(D1, A1 + 54);                          charge(12);  // MOVE.W D1,54(A1)
    swap_words(D1);                                 charge(4);   // SWAP D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w_m(D1, A1 + 28);                          charge(12);  // MOVE.W D1,28(A1)
    move_w_m(D1, A1 + 52);                          charge(12);  // MOVE.W D1,52(A1)
    swap_words(D1);                                 charge(4);   // SWAP D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w_m(D1, A1 + 30);                          charge(12);  // MOVE.W D1,30(A1)
    move_w_m(D1, A1 + 50);                          charge(12);  // MOVE.W D1,50(A1)
    swap_words(D1);                                 charge(4);   // SWAP D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w_m(D1, A1 + 32);                          charge(12);  // MOVE.W D1,32(A1)
    move_w_m(D1, A1 + 48);                          charge(12);  // MOVE.W D1,48(A1)
    swap_words(D1);                                 charge(4);   // SWAP D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w_m(D1, A1 + 34);                          charge(12);  // MOVE.W D1,34(A1)
    move_w_m(D1, A1 + 46);                          charge(12);  // MOVE.W D1,46(A1)
    swap_words(D1);                                 charge(4);   // SWAP D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w_m(D1, A1 + 36);                          charge(12);  // MOVE.W D1,36(A1)
    move_w_m(D1, A1 + 44);                          charge(12);  // MOVE.W D1,44(A1)
    swap_words(D1);                                 charge(4);   // SWAP D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    add_l(D3, D1);                                  charge(8);   // ADD.L D3,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w_m(D1, A1 + 38);                          charge(12);  // MOVE.W D1,38(A1)
    move_w_m(D1, A1 + 42);                          charge(12);  // MOVE.W D1,42(A1)
    swap_words(D1);                                 charge(4);   // SWAP D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    add_l(D3, D1);                                  charge(8);   // ADD.L D3,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w_m(D1, A1 + 40);                          charge(12);  // MOVE.W D1,40(A1)
    swap_words(D1);                                 charge(4);   // SWAP D1
    RTS();                                                       // RTS
}
