// Zone 6's background scroll (second ROM half, run by act 1's background routines): plane
// B at a sixteenth of plane A, the shake kept out of the divided part of its y, and the
// band x values of the h-scroll fill, each band a little faster than the one above.
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/translated.h"

static uint32_t zone6_background_scroll(uint32_t entry) {
    switch (entry) {
    case 0x23E79A: goto loc_23E79A;
    }
loc_23E756:
    move_w(read16(SCREEN_SHAKE_OFFSET), D1);        charge(12);  // MOVE.W ($EECE).w,D1
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    asr_w(4, D0);                                   charge(14);  // ASR.W #4,D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, PLANE_B_Y);                        charge(12);  // MOVE.W D0,($EE90).w
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    ext_l(D0);                                      charge(4);   // EXT.L D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    asr_l(4, D0);                                   charge(16);  // ASR.L #4,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_w_m(D0, PLANE_B_X);                        charge(12);  // MOVE.W D0,($EE8C).w
    move_w_m(D0, SCROLL_TABLE);                     charge(12);  // MOVE.W D0,($A800).w
    move_w_m(D0, SCROLL_TABLE + 8);                 charge(12);  // MOVE.W D0,($A808).w
    asr_w(1, D0);                                   charge(8);   // ASR.W #1,D0
    move_w_m(D0, EVENT_SCRATCH_N);                  charge(12);  // MOVE.W D0,($EEE2).w
    move_w(read16(PLANE_A_X), D1);                  charge(12);  // MOVE.W ($EE80).w,D1
    ext_l(D1);                                      charge(4);   // EXT.L D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    asr_l(3, D1);                                   charge(14);  // ASR.L #3,D1
    move_l(D1, D0);                                 charge(4);   // MOVE.L D1,D0
    asr_l(4, D0);                                   charge(16);  // ASR.L #4,D0
    movea_w(0xA80A, A1);                            charge(8);   // LEA ($A80A).w,A1
    moveq(3, D2);                                   charge(4);   // MOVEQ #3,D2
    // D2 + 1 band values from D1's whole pixels at (A1)+, D1 stepped by D0 (16.16), then
    // the fixed offsets of the set.
loc_23E79A:
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w_m(D1, pi_w(A1));                         charge(8);   // MOVE.W D1,(A1)+
    swap_words(D1);                                 charge(4);   // SWAP D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    charge(10); if (dbra(D2)) goto loc_23E79A;                   // DBF D2,loc_23E79A
    moveq(10, D0);                                  charge(4);   // MOVEQ #10,D0
    add_w_m(D0, EVENT_SCRATCH_N);                   charge(16);  // ADD.W D0,($EEE2).w
    add_w_m(D0, PLANE_B_X);                         charge(16);  // ADD.W D0,($EE8C).w
    add_w_m(D0, SCROLL_TABLE);                      charge(16);  // ADD.W D0,($A800).w
    add_w_m(D0, SCROLL_TABLE + 8);                  charge(16);  // ADD.W D0,($A808).w
    movea_w(0xA80A, A1);                            charge(8);   // LEA ($A80A).w,A1
    add_w_m(4, pi_w(A1));                           charge(12);  // ADDQ.W #4,(A1)+
    sub_w_m(2, pi_w(A1));                           charge(12);  // SUBQ.W #2,(A1)+
    add_w_m(7, A1);                                 charge(12);  // ADDQ.W #7,(A1)
    RTS();                                                       // RTS
}
uint32_t func_23E756(uint32_t) { return zone6_background_scroll(0x23E756); }
uint32_t func_23E79A(uint32_t) { return zone6_background_scroll(0x23E79A); }
