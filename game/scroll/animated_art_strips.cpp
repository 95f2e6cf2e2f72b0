// Animated level art: members whose strips of tiles follow a RAM value. A strip's art is
// a sheet of 8 rows; the value's low three bits pick the row and the next bits a phase
// that rotates the row by whole groups of tiles, so the strip is written as the row's
// tail (from the phase's start) followed by its head: two transfers whose lengths come
// from a table of two words per phase placed with the strip's code. A strip is rewritten
// only when its value differs from the one kept in the second byte of its pair in
// object_script_state; the value is stored before the transfers are queued, so a transfer
// that the full DMA queue drops is not sent again until the value changes. After their
// strips most members run the act's tile-animation script with the pairs that follow.
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Four strips: 4 tiles at $5A40 and 8 at $5AC0 follow event_scratch_o, 16 at $5BC0 and 48
// at $5DC0 follow event_scratch_p (the last one in reverse row order, eight phases); then
// the script with its pairs from $FFF7F8.
uint32_t func_027A58(uint32_t) {
    movea_l(abs_w(OBJECT_SCRIPT_STATE), A3);        charge(8);   // LEA ($F7F0).w,A3
    // Strip 1.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_O), D0);            charge(12);  // MOVE.W ($EEE4).w,D0
    and_w(0x001F, D0);                              charge(8);   // ANDI.W #$1F,D0
    cmp_b(read8(A3 + 1), D0);                       charge(12);  // CMP.B 1(A3),D0
    charge(12); if (Z()) goto strip1_done;                       // BEQ.W strip1_done
    move_b_m(D0, A3 + 1);                           charge(12);  // MOVE.B D0,1(A3)
    moveq(7, D1);                                   charge(4);   // MOVEQ #7,D1
    and_w(D0, D1);                                  charge(4);   // AND.W D0,D1
    mulu(0x0080, D1);                               charge(44);  // MULU.W #$80,D1
    add_l(0x2A87A0, D1);                            charge(16);  // ADDI.L #$2A87A0,D1
    move_l(D1, D4);                                 charge(4);   // MOVE.L D1,D4
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(0x027AB8, A5);                          charge(12);  // LEA ($027AB8).l,A5
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    lsl_w(3, D0);                                   charge(12);  // LSL.W #3,D0
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x5A40, D2);                             charge(8);   // MOVE.W #$5A40,D2
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    JSR(0x027A9E, func_001526, 20);                              // JSR ($001526).l
    move_w(read16(A5), D3);                         charge(8);   // MOVE.W (A5),D3
    charge(8); if (Z()) goto strip1_done;                        // BEQ.S strip1_done
    move_l(D4, D1);                                 charge(4);   // MOVE.L D4,D1
    move_w(read16(A5 - 2), D2);                     charge(12);  // MOVE.W -2(A5),D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(0x5A40, D2);                              charge(8);   // ADDI.W #$5A40,D2
    JSR(0x027AB4, func_001526, 20);                              // JSR ($001526).l
strip1_done:
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    charge(10); goto loc_027AC8;                                 // BRA.S loc_027AC8
    // (Strip 1's length table, 0x027AB8-0x027AC7.)
loc_027AC8:
    // Strip 2.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_O), D0);            charge(12);  // MOVE.W ($EEE4).w,D0
    and_w(0x001F, D0);                              charge(8);   // ANDI.W #$1F,D0
    cmp_b(read8(A3 + 1), D0);                       charge(12);  // CMP.B 1(A3),D0
    charge(12); if (Z()) goto strip2_done;                       // BEQ.W strip2_done
    move_b_m(D0, A3 + 1);                           charge(12);  // MOVE.B D0,1(A3)
    moveq(7, D1);                                   charge(4);   // MOVEQ #7,D1
    and_w(D0, D1);                                  charge(4);   // AND.W D0,D1
    mulu(0x0100, D1);                               charge(44);  // MULU.W #$100,D1
    add_l(0x2A8BA0, D1);                            charge(16);  // ADDI.L #$2A8BA0,D1
    move_l(D1, D4);                                 charge(4);   // MOVE.L D1,D4
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(0x027B24, A5);                          charge(12);  // LEA ($027B24).l,A5
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    lsl_w(4, D0);                                   charge(14);  // LSL.W #4,D0
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x5AC0, D2);                             charge(8);   // MOVE.W #$5AC0,D2
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    JSR(0x027B0A, func_001526, 20);                              // JSR ($001526).l
    move_w(read16(A5), D3);                         charge(8);   // MOVE.W (A5),D3
    charge(8); if (Z()) goto strip2_done;                        // BEQ.S strip2_done
    move_l(D4, D1);                                 charge(4);   // MOVE.L D4,D1
    move_w(read16(A5 - 2), D2);                     charge(12);  // MOVE.W -2(A5),D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(0x5AC0, D2);                              charge(8);   // ADDI.W #$5AC0,D2
    JSR(0x027B20, func_001526, 20);                              // JSR ($001526).l
strip2_done:
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    charge(10); goto loc_027B34;                                 // BRA.S loc_027B34
    // (Strip 2's length table, 0x027B24-0x027B33.)
loc_027B34:
    // Strip 3.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_P), D0);            charge(12);  // MOVE.W ($EEE6).w,D0
    and_w(0x001F, D0);                              charge(8);   // ANDI.W #$1F,D0
    cmp_b(read8(A3 + 1), D0);                       charge(12);  // CMP.B 1(A3),D0
    charge(12); if (Z()) goto strip3_done;                       // BEQ.W strip3_done
    move_b_m(D0, A3 + 1);                           charge(12);  // MOVE.B D0,1(A3)
    moveq(7, D1);                                   charge(4);   // MOVEQ #7,D1
    and_w(D0, D1);                                  charge(4);   // AND.W D0,D1
    mulu(0x0200, D1);                               charge(44);  // MULU.W #$200,D1
    add_l(0x2A93A0, D1);                            charge(16);  // ADDI.L #$2A93A0,D1
    move_l(D1, D4);                                 charge(4);   // MOVE.L D1,D4
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(0x027B90, A5);                          charge(12);  // LEA ($027B90).l,A5
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    lsl_w(5, D0);                                   charge(16);  // LSL.W #5,D0
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x5BC0, D2);                             charge(8);   // MOVE.W #$5BC0,D2
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    JSR(0x027B76, func_001526, 20);                              // JSR ($001526).l
    move_w(read16(A5), D3);                         charge(8);   // MOVE.W (A5),D3
    charge(8); if (Z()) goto strip3_done;                        // BEQ.S strip3_done
    move_l(D4, D1);                                 charge(4);   // MOVE.L D4,D1
    move_w(read16(A5 - 2), D2);                     charge(12);  // MOVE.W -2(A5),D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(0x5BC0, D2);                              charge(8);   // ADDI.W #$5BC0,D2
    JSR(0x027B8C, func_001526, 20);                              // JSR ($001526).l
strip3_done:
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    charge(10); goto loc_027BA0;                                 // BRA.S loc_027BA0
    // (Strip 3's length table, 0x027B90-0x027B9F.)
loc_027BA0:
    // Strip 4: row (-v) & 7, phase ((v - 1) >> 3) & 7.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_P), D0);            charge(12);  // MOVE.W ($EEE6).w,D0
    and_w(0x003F, D0);                              charge(8);   // ANDI.W #$3F,D0
    cmp_b(read8(A3 + 1), D0);                       charge(12);  // CMP.B 1(A3),D0
    charge(12); if (Z()) goto strip4_done;                       // BEQ.W strip4_done
    move_b_m(D0, A3 + 1);                           charge(12);  // MOVE.B D0,1(A3)
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    neg_w(D1);                                      charge(4);   // NEG.W D1
    and_w(0x0007, D1);                              charge(8);   // ANDI.W #7,D1
    mulu(0x0600, D1);                               charge(46);  // MULU.W #$600,D1
    add_l(0x2AA3A0, D1);                            charge(16);  // ADDI.L #$2AA3A0,D1
    move_l(D1, D4);                                 charge(4);   // MOVE.L D1,D4
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    and_w(0x0007, D0);                              charge(8);   // ANDI.W #7,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(0x027C0C, A5);                          charge(12);  // LEA ($027C0C).l,A5
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    mulu(0x0030, D0);                               charge(46);  // MULU.W #$30,D0
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x5DC0, D2);                             charge(8);   // MOVE.W #$5DC0,D2
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    JSR(0x027BEE, func_001526, 20);                              // JSR ($001526).l
    move_w(read16(A5), D3);                         charge(8);   // MOVE.W (A5),D3
    charge(8); if (Z()) goto strip4_done;                        // BEQ.S strip4_done
    move_l(D4, D1);                                 charge(4);   // MOVE.L D4,D1
    move_w(read16(A5 - 2), D2);                     charge(12);  // MOVE.W -2(A5),D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(0x5DC0, D2);                              charge(8);   // ADDI.W #$5DC0,D2
    JSR(0x027C04, func_001526, 20);                              // JSR ($001526).l
strip4_done:
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    charge(12); JMP(0x0286E8);                                   // JMP ($0286E8).l
}

// One strip of 32 tiles at $6100 following event_scratch_n - plane_b_x (eight phases);
// then the script with its pairs from $FFF7F2.
uint32_t func_027C36(uint32_t) {
    movea_l(abs_w(OBJECT_SCRIPT_STATE), A3);        charge(8);   // LEA ($F7F0).w,A3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_N), D0);            charge(12);  // MOVE.W ($EEE2).w,D0
    sub_w(read16(PLANE_B_X), D0);                   charge(12);  // SUB.W ($EE8C).w,D0
    and_w(0x003F, D0);                              charge(8);   // ANDI.W #$3F,D0
    cmp_b(read8(A3 + 1), D0);                       charge(12);  // CMP.B 1(A3),D0
    charge(12); if (Z()) goto strip_done;                        // BEQ.W strip_done
    move_b_m(D0, A3 + 1);                           charge(12);  // MOVE.B D0,1(A3)
    moveq(7, D1);                                   charge(4);   // MOVEQ #7,D1
    and_w(D0, D1);                                  charge(4);   // AND.W D0,D1
    mulu(0x0400, D1);                               charge(44);  // MULU.W #$400,D1
    add_l(0x2B5B80, D1);                            charge(16);  // ADDI.L #$2B5B80,D1
    move_l(D1, D4);                                 charge(4);   // MOVE.L D1,D4
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(0x027C9C, A5);                          charge(12);  // LEA ($027C9C).l,A5
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    lsl_w(5, D0);                                   charge(16);  // LSL.W #5,D0
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x6100, D2);                             charge(8);   // MOVE.W #$6100,D2
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    JSR(0x027C80, func_001526, 20);                              // JSR ($001526).l
    move_w(read16(A5), D3);                         charge(8);   // MOVE.W (A5),D3
    charge(8); if (Z()) goto strip_done;                         // BEQ.S strip_done
    move_l(D4, D1);                                 charge(4);   // MOVE.L D4,D1
    move_w(read16(A5 - 2), D2);                     charge(12);  // MOVE.W -2(A5),D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(0x6100, D2);                              charge(8);   // ADDI.W #$6100,D2
    JSR(0x027C96, func_001526, 20);                              // JSR ($001526).l
strip_done:
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    charge(10); JMP(0x0286E8);                                   // BRA.W $0286E8
}

// One strip of 16 tiles at $21C0 following event_scratch_n - plane_b_x; the layered
// strips follow.
uint32_t func_027CCC(uint32_t) {
    movea_l(abs_w(OBJECT_SCRIPT_STATE), A3);        charge(8);   // LEA ($F7F0).w,A3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_N), D0);            charge(12);  // MOVE.W ($EEE2).w,D0
    move_w(read16(PLANE_B_X), D1);                  charge(12);  // MOVE.W ($EE8C).w,D1
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    and_w(0x001F, D0);                              charge(8);   // ANDI.W #$1F,D0
    cmp_b(read8(A3 + 1), D0);                       charge(12);  // CMP.B 1(A3),D0
    charge(12); if (Z()) JMP(0x027D32);                          // BEQ.W $027D32
    move_b_m(D0, A3 + 1);                           charge(12);  // MOVE.B D0,1(A3)
    moveq(7, D1);                                   charge(4);   // MOVEQ #7,D1
    and_w(D0, D1);                                  charge(4);   // AND.W D0,D1
    mulu(0x0200, D1);                               charge(44);  // MULU.W #$200,D1
    add_l(0x2B8580, D1);                            charge(16);  // ADDI.L #$2B8580,D1
    move_l(D1, D4);                                 charge(4);   // MOVE.L D1,D4
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(0x027CBC, A5);                          charge(12);  // LEA ($027CBC).l,A5
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    lsl_w(5, D0);                                   charge(16);  // LSL.W #5,D0
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x21C0, D2);                             charge(8);   // MOVE.W #$21C0,D2
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    JSR(0x027D18, func_001526, 20);                              // JSR ($001526).l
    move_w(read16(A5), D3);                         charge(8);   // MOVE.W (A5),D3
    charge(12); if (Z()) JMP(0x027D32);                          // BEQ.W $027D32
    move_l(D4, D1);                                 charge(4);   // MOVE.L D4,D1
    move_w(0x21C0, D2);                             charge(8);   // MOVE.W #$21C0,D2
    add_w(read16(A5 - 2), D2);                      charge(12);  // ADD.W -2(A5),D2
    add_w(read16(A5 - 2), D2);                      charge(12);  // ADD.W -2(A5),D2
    JSR(0x027D32, func_001526, 20);                              // JSR ($001526).l
    FALL_THROUGH(0x027D32);
}

// Layered strips of the member above (act 0 only): four windows of art, 8, 4, 2 and 1
// tiles at $2440-$261F, whose start moves by one pixel row per unit of -(plane_b_y - s),
// s = event_scratch_o at the full rate for layer 1 and at three quarters, half and a
// quarter of it for layers 2 to 4 (arithmetic shifts). All four are queued when layer 1's
// value changes.
uint32_t func_027D32(uint32_t) {
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    tst_b(read8(ZONE_ACT + 1));                     charge(12);  // TST.B ($FE11).w
    charge(10); if (!Z()) JMP(0x027DF8);                         // BNE.W $027DF8
    // Layer 1.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(PLANE_B_Y), D0);                  charge(12);  // MOVE.W ($EE90).w,D0
    sub_w(read16(EVENT_SCRATCH_O), D0);             charge(12);  // SUB.W ($EEE4).w,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    and_w(0x003F, D0);                              charge(8);   // ANDI.W #$3F,D0
    cmp_b(read8(A3 + 1), D0);                       charge(12);  // CMP.B 1(A3),D0
    charge(12); if (Z()) JMP(0x027DF8);                          // BEQ.W $027DF8
    move_b_m(D0, A3 + 1);                           charge(12);  // MOVE.B D0,1(A3)
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    move_l(0x2B9580, D1);                           charge(12);  // MOVE.L #$2B9580,D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x2440, D2);                             charge(8);   // MOVE.W #$2440,D2
    move_w(0x0080, D3);                             charge(8);   // MOVE.W #$80,D3
    JSR(0x027D70, func_001526, 20);                              // JSR ($001526).l
    // Layer 2: s >> 1 and (s >> 1) >> 1.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_O), D1);            charge(12);  // MOVE.W ($EEE4).w,D1
    asr_w(1, D1);                                   charge(8);   // ASR.W #1,D1
    move_w(read16(PLANE_B_Y), D0);                  charge(12);  // MOVE.W ($EE90).w,D0
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    asr_w(1, D1);                                   charge(8);   // ASR.W #1,D1
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    and_w(0x001F, D0);                              charge(8);   // ANDI.W #$1F,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    move_l(0x2B9780, D1);                           charge(12);  // MOVE.L #$2B9780,D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x2540, D2);                             charge(8);   // MOVE.W #$2540,D2
    move_w(0x0040, D3);                             charge(8);   // MOVE.W #$40,D3
    JSR(0x027DA0, func_001526, 20);                              // JSR ($001526).l
    // Layer 3: s >> 1.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_O), D1);            charge(12);  // MOVE.W ($EEE4).w,D1
    asr_w(1, D1);                                   charge(8);   // ASR.W #1,D1
    move_w(read16(PLANE_B_Y), D0);                  charge(12);  // MOVE.W ($EE90).w,D0
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    and_w(0x000F, D0);                              charge(8);   // ANDI.W #$F,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    move_l(0x2B9880, D1);                           charge(12);  // MOVE.L #$2B9880,D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x25C0, D2);                             charge(8);   // MOVE.W #$25C0,D2
    move_w(0x0020, D3);                             charge(8);   // MOVE.W #$20,D3
    JSR(0x027DCC, func_001526, 20);                              // JSR ($001526).l
    // Layer 4: s >> 2.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_O), D1);            charge(12);  // MOVE.W ($EEE4).w,D1
    asr_w(2, D1);                                   charge(10);  // ASR.W #2,D1
    move_w(read16(PLANE_B_Y), D0);                  charge(12);  // MOVE.W ($EE90).w,D0
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    and_w(0x0007, D0);                              charge(8);   // ANDI.W #$7,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    move_l(0x2B9900, D1);                           charge(12);  // MOVE.L #$2B9900,D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x2600, D2);                             charge(8);   // MOVE.W #$2600,D2
    move_w(0x0010, D3);                             charge(8);   // MOVE.W #$10,D3
    JSR(0x027DF8, func_001526, 20);                              // JSR ($001526).l
    FALL_THROUGH(0x027DF8);
}

// Tail of the layered strips: the act's script with its pairs from $FFF7F4.
uint32_t func_027DF8(uint32_t) {
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    charge(12); JMP(0x0286E8);                                   // JMP ($0286E8).l
}

// Zone 6 act 0: a timed animation (16 frames of 16 tiles at $2C00, one every fourth run),
// a strip of 20 tiles at $6A00 following event_scratch_n - plane_b_x with one extra tile
// after it, then the act's script from $FFF7F6 while the word $FFF7F4 (set by a level
// object) is non-zero, or until the script's first frame byte reaches 1 once it is 0;
// last the member's own script 0x0289B0 with its pairs from $FFF7FC.
uint32_t func_027E00(uint32_t) {
    movea_l(abs_w(OBJECT_SCRIPT_STATE), A3);        charge(8);   // LEA ($F7F0).w,A3
    sub_b_m(1, A3);                                 charge(12);  // SUBQ.B #1,(A3)
    charge(10); if (!C()) goto strip;                            // BCC.S strip
    move_b_m(3, A3);                                charge(12);  // MOVE.B #3,(A3)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A3 + 1), D0);                      charge(12);  // MOVE.B 1(A3),D0
    add_b_m(1, A3 + 1);                             charge(16);  // ADDQ.B #1,1(A3)
    and_b_m(0x0F, A3 + 1);                          charge(20);  // ANDI.B #$F,1(A3)
    ror_w(7, D0);                                   charge(20);  // ROR.W #7,D0
    move_l(0x2BC340, D1);                           charge(12);  // MOVE.L #$2BC340,D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x2C00, D2);                             charge(8);   // MOVE.W #$2C00,D2
    move_w(0x0100, D3);                             charge(8);   // MOVE.W #$100,D3
    JSR(0x027E34, func_001526, 20);                              // JSR ($001526).l
strip:
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_N), D0);            charge(12);  // MOVE.W ($EEE2).w,D0
    sub_w(read16(PLANE_B_X), D0);                   charge(12);  // SUB.W ($EE8C).w,D0
    and_w(0x001F, D0);                              charge(8);   // ANDI.W #$1F,D0
    cmp_b(read8(A3 + 1), D0);                       charge(12);  // CMP.B 1(A3),D0
    charge(12); if (Z()) goto script;                            // BEQ.W script
    move_b_m(D0, A3 + 1);                           charge(12);  // MOVE.B D0,1(A3)
    moveq(7, D1);                                   charge(4);   // MOVEQ #7,D1
    and_w(D0, D1);                                  charge(4);   // AND.W D0,D1
    mulu(0x0280, D1);                               charge(46);  // MULU.W #$280,D1
    add_l(0x2BA240, D1);                            charge(16);  // ADDI.L #$2BA240,D1
    move_l(D1, D4);                                 charge(4);   // MOVE.L D1,D4
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(0x027EE0, A5);                          charge(8);   // LEA $027EE0(PC),A5
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    mulu(0x0028, D0);                               charge(46);  // MULU.W #$28,D0
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x6A00, D2);                             charge(8);   // MOVE.W #$6A00,D2
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    JSR(0x027E7C, func_001526, 20);                              // JSR ($001526).l
    move_w(read16(A5), D3);                         charge(8);   // MOVE.W (A5),D3
    charge(8); if (Z()) goto extra;                              // BEQ.S extra
    move_l(D4, D1);                                 charge(4);   // MOVE.L D4,D1
    move_w(read16(A5 - 2), D2);                     charge(12);  // MOVE.W -2(A5),D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(0x6A00, D2);                              charge(8);   // ADDI.W #$6A00,D2
    JSR(0x027E92, func_001526, 20);                              // JSR ($001526).l
extra:
    // The tile after the strip's transfers.
    moveq(7, D1);                                   charge(4);   // MOVEQ #7,D1
    and_b(read8(A3 + 1), D1);                       charge(12);  // AND.B 1(A3),D1
    lsl_w(5, D1);                                   charge(16);  // LSL.W #5,D1
    add_l(0x2BB640, D1);                            charge(16);  // ADDI.L #$2BB640,D1
    move_w(read16(A5 - 2), D2);                     charge(12);  // MOVE.W -2(A5),D2
    add_w(read16(A5), D2);                          charge(8);   // ADD.W (A5),D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(0x6A00, D2);                              charge(8);   // ADDI.W #$6A00,D2
    moveq(0x10, D3);                                charge(4);   // MOVEQ #$10,D3
    JSR(0x027EB4, func_001526, 20);                              // JSR ($001526).l
script:
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    tst_w(read16(A3));                              charge(8);   // TST.W (A3)
    charge(10); if (!Z()) goto run_script;                       // BNE.S run_script
    cmp_b(1, read8(A3 + 3));                        charge(16);  // CMPI.B #1,3(A3)
    charge(8); if (Z()) goto own_script;                         // BEQ.S own_script
    clr_w_m(A3 + 2);                                charge(16);  // CLR.W 2(A3)
run_script:
    movea_l(abs_w(OBJECT_SCRIPT_STATE + 6), A3);    charge(8);   // LEA ($F7F6).w,A3
    JSR(0x027ED0, func_0286E8, 20);                              // JSR ($0286E8).l
own_script:
    movea_l(abs_w(OBJECT_SCRIPT_STATE + 12), A3);   charge(8);   // LEA ($F7FC).w,A3
    movea_l(0x0289B0, A2);                          charge(12);  // LEA ($0289B0).l,A2
    charge(12); JMP(0x0286E8);                                   // JMP ($0286E8).l
}

// Zone 6 act 1: the timed animation, a small strip of 2 tiles at $5C60 following
// (event_scratch_o - plane_b_x) & 15, the row art step, then the script from $FFF7F8.
// While the byte $FFF7FF is set (by a boss-related object) only the row art step runs.
uint32_t func_027EF0(uint32_t) {
    movea_l(abs_w(OBJECT_SCRIPT_STATE), A3);        charge(8);   // LEA ($F7F0).w,A3
    tst_b(read8(OBJECT_SCRIPT_STATE + 15));         charge(12);  // TST.B ($F7FF).w
    charge(8); if (Z()) goto animate;                            // BEQ.S animate
    adda_w(4, A3);                                  charge(8);   // ADDQ.W #4,A3
    charge(10); JMP(0x027F66);                                   // BRA.S $027F66
animate:
    sub_b_m(1, A3);                                 charge(12);  // SUBQ.B #1,(A3)
    charge(10); if (!C()) goto small_strip;                      // BCC.S small_strip
    move_b_m(3, A3);                                charge(12);  // MOVE.B #3,(A3)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A3 + 1), D0);                      charge(12);  // MOVE.B 1(A3),D0
    add_b_m(1, A3 + 1);                             charge(16);  // ADDQ.B #1,1(A3)
    and_b_m(0x0F, A3 + 1);                          charge(20);  // ANDI.B #$F,1(A3)
    ror_w(7, D0);                                   charge(20);  // ROR.W #7,D0
    move_l(0x2BC340, D1);                           charge(12);  // MOVE.L #$2BC340,D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x2C00, D2);                             charge(8);   // MOVE.W #$2C00,D2
    move_w(0x0100, D3);                             charge(8);   // MOVE.W #$100,D3
    JSR(0x027F2C, func_001526, 18);                              // JSR ($1526).w
small_strip:
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_O), D0);            charge(12);  // MOVE.W ($EEE4).w,D0
    sub_w(read16(PLANE_B_X), D0);                   charge(12);  // SUB.W ($EE8C).w,D0
    and_w(0x000F, D0);                              charge(8);   // ANDI.W #$F,D0
    cmp_b(read8(A3 + 1), D0);                       charge(12);  // CMP.B 1(A3),D0
    charge(8); if (Z()) goto row_art;                            // BEQ.S row_art
    move_b_m(D0, A3 + 1);                           charge(12);  // MOVE.B D0,1(A3)
    lsl_w(6, D0);                                   charge(18);  // LSL.W #6,D0
    move_l(0x2BB740, D1);                           charge(12);  // MOVE.L #$2BB740,D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x5C60, D2);                             charge(8);   // MOVE.W #$5C60,D2
    moveq(0x20, D3);                                charge(4);   // MOVEQ #$20,D3
    JSR(0x027F5A, func_001526, 18);                              // JSR ($1526).w
row_art:
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    BSR(0x027F60, func_027F66, 18);                              // BSR.W $027F66
    adda_w(4, A3);                                  charge(8);   // ADDQ.W #4,A3
    charge(10); JMP(0x0286E8);                                   // BRA.W $0286E8
}

// Two strips, 8 tiles at $3700 following event_scratch_o - plane_b_x and 32 tiles at
// $3AA0 following event_scratch_n - plane_b_x; then a phase counter at $FFF7FF that level
// objects read (0, 2, ..., 0x56, in steps of 2 per run) and the script from $FFF7F4.
uint32_t func_0280AC(uint32_t) {
    movea_l(abs_w(OBJECT_SCRIPT_STATE), A3);        charge(8);   // LEA ($F7F0).w,A3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_O), D0);            charge(12);  // MOVE.W ($EEE4).w,D0
    move_w(read16(PLANE_B_X), D1);                  charge(12);  // MOVE.W ($EE8C).w,D1
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    and_w(0x001F, D0);                              charge(8);   // ANDI.W #$1F,D0
    cmp_b(read8(A3 + 1), D0);                       charge(12);  // CMP.B 1(A3),D0
    charge(12); if (Z()) goto strip1_done;                       // BEQ.W strip1_done
    move_b_m(D0, A3 + 1);                           charge(12);  // MOVE.B D0,1(A3)
    moveq(7, D1);                                   charge(4);   // MOVEQ #7,D1
    and_w(D0, D1);                                  charge(4);   // AND.W D0,D1
    mulu(0x0100, D1);                               charge(44);  // MULU.W #$100,D1
    add_l(0x0BA1C0, D1);                            charge(16);  // ADDI.L #$BA1C0,D1
    move_l(D1, D4);                                 charge(4);   // MOVE.L D1,D4
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(0x028114, A5);                          charge(12);  // LEA ($028114).l,A5
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    lsl_w(4, D0);                                   charge(14);  // LSL.W #4,D0
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x3700, D2);                             charge(8);   // MOVE.W #$3700,D2
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    JSR(0x0280F8, func_001526, 20);                              // JSR ($001526).l
    move_w(read16(A5), D3);                         charge(8);   // MOVE.W (A5),D3
    charge(12); if (Z()) goto strip1_done;                       // BEQ.W strip1_done
    move_l(D4, D1);                                 charge(4);   // MOVE.L D4,D1
    move_w(read16(A5 - 2), D2);                     charge(12);  // MOVE.W -2(A5),D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(0x3700, D2);                              charge(8);   // ADDI.W #$3700,D2
    JSR(0x028110, func_001526, 20);                              // JSR ($001526).l
strip1_done:
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    charge(10); goto loc_028124;                                 // BRA.S loc_028124
    // (Strip 1's length table, 0x028114-0x028123.)
loc_028124:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_N), D0);            charge(12);  // MOVE.W ($EEE2).w,D0
    sub_w(read16(PLANE_B_X), D0);                   charge(12);  // SUB.W ($EE8C).w,D0
    and_w(0x003F, D0);                              charge(8);   // ANDI.W #$3F,D0
    cmp_b(read8(A3 + 1), D0);                       charge(12);  // CMP.B 1(A3),D0
    charge(12); if (Z()) goto strip2_done;                       // BEQ.W strip2_done
    move_b_m(D0, A3 + 1);                           charge(12);  // MOVE.B D0,1(A3)
    moveq(7, D1);                                   charge(4);   // MOVEQ #7,D1
    and_w(D0, D1);                                  charge(4);   // AND.W D0,D1
    mulu(0x0400, D1);                               charge(44);  // MULU.W #$400,D1
    add_l(0x0BA9C0, D1);                            charge(16);  // ADDI.L #$BA9C0,D1
    move_l(D1, D4);                                 charge(4);   // MOVE.L D1,D4
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(0x028198, A5);                          charge(12);  // LEA ($028198).l,A5
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    lsl_w(5, D0);                                   charge(16);  // LSL.W #5,D0
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x3AA0, D2);                             charge(8);   // MOVE.W #$3AA0,D2
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    JSR(0x02816A, func_001526, 20);                              // JSR ($001526).l
    move_w(read16(A5), D3);                         charge(8);   // MOVE.W (A5),D3
    charge(8); if (Z()) goto strip2_done;                        // BEQ.S strip2_done
    move_l(D4, D1);                                 charge(4);   // MOVE.L D4,D1
    move_w(read16(A5 - 2), D2);                     charge(12);  // MOVE.W -2(A5),D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(0x3AA0, D2);                              charge(8);   // ADDI.W #$3AA0,D2
    JSR(0x028180, func_001526, 20);                              // JSR ($001526).l
strip2_done:
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    move_b(read8(OBJECT_SCRIPT_STATE + 15), D0);    charge(12);  // MOVE.B ($F7FF).w,D0
    add_b(2, D0);                                   charge(4);   // ADDQ.B #2,D0
    cmp_b(0x58, D0);                                charge(8);   // CMPI.B #$58,D0
    charge(8); if (C()) goto store_counter;                      // BCS.S store_counter
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
store_counter:
    move_b_m(D0, OBJECT_SCRIPT_STATE + 15);         charge(12);  // MOVE.B D0,($F7FF).w
    charge(10); JMP(0x0286E8);                                   // BRA.W $0286E8
}

// One strip of 12 tiles at $6600 following event_scratch_n - plane_b_x; when it changes,
// also the 6-tile frame of its value to $6780. No script.
uint32_t func_0281C8(uint32_t) {
    movea_l(abs_w(OBJECT_SCRIPT_STATE), A3);        charge(8);   // LEA ($F7F0).w,A3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_N), D0);            charge(12);  // MOVE.W ($EEE2).w,D0
    move_w(read16(PLANE_B_X), D1);                  charge(12);  // MOVE.W ($EE8C).w,D1
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    and_w(0x001F, D0);                              charge(8);   // ANDI.W #$1F,D0
    cmp_b(read8(A3 + 1), D0);                       charge(12);  // CMP.B 1(A3),D0
    charge(12); if (Z()) goto done;                              // BEQ.W done
    move_b_m(D0, A3 + 1);                           charge(12);  // MOVE.B D0,1(A3)
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    and_w(0x0007, D1);                              charge(8);   // ANDI.W #7,D1
    mulu(0x0180, D1);                               charge(46);  // MULU.W #$180,D1
    move_l(0x0BD9C0, D4);                           charge(12);  // MOVE.L #$BD9C0,D4
    add_l(D1, D4);                                  charge(8);   // ADD.L D1,D4
    move_l(D4, D1);                                 charge(4);   // MOVE.L D4,D1
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    and_w(0x0003, D0);                              charge(8);   // ANDI.W #3,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(0x0281B8, A5);                          charge(12);  // LEA ($0281B8).l,A5
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    mulu(0x0018, D0);                               charge(46);  // MULU.W #$18,D0
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x6600, D2);                             charge(8);   // MOVE.W #$6600,D2
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    JSR(0x02821E, func_001526, 20);                              // JSR ($001526).l
    move_w(read16(A5), D3);                         charge(8);   // MOVE.W (A5),D3
    charge(12); if (Z()) goto frame;                             // BEQ.W frame
    move_l(D4, D1);                                 charge(4);   // MOVE.L D4,D1
    move_w(0x6600, D2);                             charge(8);   // MOVE.W #$6600,D2
    add_w(read16(A5 - 2), D2);                      charge(12);  // ADD.W -2(A5),D2
    add_w(read16(A5 - 2), D2);                      charge(12);  // ADD.W -2(A5),D2
    JSR(0x028238, func_001526, 20);                              // JSR ($001526).l
frame:
    move_b(read8(A3 + 1), D0);                      charge(12);  // MOVE.B 1(A3),D0
    and_w(0x00FF, D0);                              charge(8);   // ANDI.W #$FF,D0
    mulu(0x00C0, D0);                               charge(46);  // MULU.W #$C0,D0
    add_l(0x0BE5C0, D0);                            charge(16);  // ADDI.L #$BE5C0,D0
    move_l(D0, D1);                                 charge(4);   // MOVE.L D0,D1
    move_w(0x6780, D2);                             charge(8);   // MOVE.W #$6780,D2
    move_w(0x0060, D3);                             charge(8);   // MOVE.W #$60,D3
    JSR(0x02825A, func_001526, 20);                              // JSR ($001526).l
done:
    RTS();                                                       // RTS
}

// Images of a set chosen by bits 1-2 of the palette cycle word $FFF656: every eighth run
// the next of three images (set 2 always shows its first) goes to $6600, 6 tiles. No script.
uint32_t func_02825C(uint32_t) {
    movea_l(abs_w(OBJECT_SCRIPT_STATE), A3);        charge(8);   // LEA ($F7F0).w,A3
    sub_b_m(1, A3);                                 charge(12);  // SUBQ.B #1,(A3)
    charge(10); if (!N()) goto done;                             // BPL.S done
    move_b_m(7, A3);                                charge(12);  // MOVE.B #7,(A3)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A3 + 1), D0);                      charge(12);  // MOVE.B 1(A3),D0
    move_b(D0, D1);                                 charge(4);   // MOVE.B D0,D1
    add_b(1, D1);                                   charge(4);   // ADDQ.B #1,D1
    cmp_b(2, D0);                                   charge(8);   // CMPI.B #2,D0
    charge(8); if (C()) goto next_frame;                         // BCS.S next_frame
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
next_frame:
    move_b_m(D1, A3 + 1);                           charge(12);  // MOVE.B D1,1(A3)
    move_w(read16(PAL_CYCLE_FRAME_D), D1);          charge(12);  // MOVE.W ($F656).w,D1
    and_w(0x0006, D1);                              charge(8);   // ANDI.W #6,D1
    move_w(read16(PAL_CYCLE_FRAME_D), D2);          charge(12);  // MOVE.W ($F656).w,D2
    and_w(0x0006, D2);                              charge(8);   // ANDI.W #6,D2
    lsr_w(1, D2);                                   charge(8);   // LSR.W #1,D2
    add_w(D2, D1);                                  charge(4);   // ADD.W D2,D1
    cmp_w(6, D1);                                   charge(8);   // CMPI.W #6,D1
    charge(8); if (Z()) goto fixed_image;                        // BEQ.S fixed_image
    add_w(D0, D1);                                  charge(4);   // ADD.W D0,D1
fixed_image:
    mulu(0x00C0, D1);                               charge(46);  // MULU.W #$C0,D1
    add_l(0x0BFDC0, D1);                            charge(16);  // ADDI.L #$BFDC0,D1
    move_w(0x6600, D2);                             charge(8);   // MOVE.W #$6600,D2
    move_w(0x0060, D3);                             charge(8);   // MOVE.W #$60,D3
    JSR(0x0282B2, func_001526, 20);                              // JSR ($001526).l
done:
    RTS();                                                       // RTS
}

// Entries of the six-phase member: D4 = VRAM of strip 1, D6 = VRAM of strip 2.
uint32_t func_0282B4(uint32_t) {
    move_w(0x2E00, D4);                             charge(8);   // MOVE.W #$2E00,D4
    move_w(0x3280, D6);                             charge(8);   // MOVE.W #$3280,D6
    charge(10); JMP(0x0282D0);                                   // BRA.S $0282D0
}

uint32_t func_0282BE(uint32_t) {
    move_w(0x6400, D4);                             charge(8);   // MOVE.W #$6400,D4
    move_w(0x6880, D6);                             charge(8);   // MOVE.W #$6880,D6
    charge(10); JMP(0x0282D0);                                   // BRA.S $0282D0
}

uint32_t func_0282C8(uint32_t) {
    move_w(0x6400, D4);                             charge(8);   // MOVE.W #$6400,D4
    move_w(0x6880, D6);                             charge(8);   // MOVE.W #$6880,D6
    FALL_THROUGH(0x0282D0);
}

// Strip 1 (36 tiles at D4, six phases): v = (event_scratch_o - plane_b_x - 1) mod 48 of the
// unsigned word, so v steps from 15 to 0 where the difference wraps from 0 to 1. Zone 22
// stops there; elsewhere strip 2 (12 tiles at D6) following event_scratch_n - plane_b_x
// and the script from $FFF7F4.
uint32_t func_0282D0(uint32_t) {
    movea_l(abs_w(OBJECT_SCRIPT_STATE), A3);        charge(8);   // LEA ($F7F0).w,A3
    move_w(read16(EVENT_SCRATCH_O), D0);            charge(12);  // MOVE.W ($EEE4).w,D0
    move_w(read16(PLANE_B_X), D1);                  charge(12);  // MOVE.W ($EE8C).w,D1
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
    and_l(0x0000FFFF, D0);                          charge(14);  // ANDI.L #$FFFF,D0
    divu(48, D0);                                   charge(140); // DIVU.W #48,D0
    clr_w(D0);                                      charge(4);   // CLR.W D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    cmp_b(read8(A3 + 1), D0);                       charge(12);  // CMP.B 1(A3),D0
    charge(12); if (Z()) goto strip1_done;                       // BEQ.W strip1_done
    move_b_m(D0, A3 + 1);                           charge(12);  // MOVE.B D0,1(A3)
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    and_w(0x0007, D1);                              charge(8);   // ANDI.W #7,D1
    mulu(0x0480, D1);                               charge(46);  // MULU.W #$480,D1
    move_l(0x0C0300, D5);                           charge(12);  // MOVE.L #$C0300,D5
    add_l(D1, D5);                                  charge(8);   // ADD.L D1,D5
    move_l(D5, D1);                                 charge(4);   // MOVE.L D5,D1
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(0x02834C, A5);                          charge(12);  // LEA ($02834C).l,A5
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    mulu(0x0030, D0);                               charge(46);  // MULU.W #$30,D0
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(D4, D2);                                 charge(4);   // MOVE.W D4,D2
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    JSR(0x02832A, func_001526, 20);                              // JSR ($001526).l
    move_w(read16(A5), D3);                         charge(8);   // MOVE.W (A5),D3
    charge(12); if (Z()) goto strip1_done;                       // BEQ.W strip1_done
    move_l(D5, D1);                                 charge(4);   // MOVE.L D5,D1
    move_w(D4, D2);                                 charge(4);   // MOVE.W D4,D2
    add_w(read16(A5 - 2), D2);                      charge(12);  // ADD.W -2(A5),D2
    add_w(read16(A5 - 2), D2);                      charge(12);  // ADD.W -2(A5),D2
    JSR(0x028342, func_001526, 20);                              // JSR ($001526).l
strip1_done:
    cmp_b(0x16, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$16,($FE10).w
    charge(10); if (!Z()) goto loc_028364;                       // BNE.S loc_028364
    RTS();                                                       // RTS
    // (Strip 1's length table, six phases, 0x02834C-0x028363.)
loc_028364:
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_N), D0);            charge(12);  // MOVE.W ($EEE2).w,D0
    move_w(read16(PLANE_B_X), D1);                  charge(12);  // MOVE.W ($EE8C).w,D1
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    and_w(0x001F, D0);                              charge(8);   // ANDI.W #$1F,D0
    cmp_b(read8(A3 + 1), D0);                       charge(12);  // CMP.B 1(A3),D0
    charge(12); if (Z()) goto strip2_done;                       // BEQ.W strip2_done
    move_b_m(D0, A3 + 1);                           charge(12);  // MOVE.B D0,1(A3)
    moveq(7, D1);                                   charge(4);   // MOVEQ #7,D1
    and_w(D0, D1);                                  charge(4);   // AND.W D0,D1
    mulu(0x0180, D1);                               charge(46);  // MULU.W #$180,D1
    add_l(0x0C2700, D1);                            charge(16);  // ADDI.L #$C2700,D1
    move_l(D1, D5);                                 charge(4);   // MOVE.L D1,D5
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    and_w(0x0003, D0);                              charge(8);   // ANDI.W #3,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(0x0283D2, A5);                          charge(12);  // LEA ($0283D2).l,A5
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    mulu(0x0018, D0);                               charge(46);  // MULU.W #$18,D0
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(D6, D2);                                 charge(4);   // MOVE.W D6,D2
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    JSR(0x0283B2, func_001526, 20);                              // JSR ($001526).l
    move_w(read16(A5), D3);                         charge(8);   // MOVE.W (A5),D3
    charge(12); if (Z()) goto strip2_done;                       // BEQ.W strip2_done
    move_l(D5, D1);                                 charge(4);   // MOVE.L D5,D1
    move_w(D6, D2);                                 charge(4);   // MOVE.W D6,D2
    add_w(read16(A5 - 2), D2);                      charge(12);  // ADD.W -2(A5),D2
    add_w(read16(A5 - 2), D2);                      charge(12);  // ADD.W -2(A5),D2
    JSR(0x0283CA, func_001526, 20);                              // JSR ($001526).l
strip2_done:
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    charge(12); JMP(0x0286E8);                                   // JMP ($0286E8).l
}

// Two strips of 32 tiles from one art sheet: at $2A60 following event_scratch_n -
// plane_b_x and at $2E60 following event_scratch_o - layer_c_x; then the script from $FFF7F4.
uint32_t func_0283E2(uint32_t) {
    movea_l(abs_w(OBJECT_SCRIPT_STATE), A3);        charge(8);   // LEA ($F7F0).w,A3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_N), D0);            charge(12);  // MOVE.W ($EEE2).w,D0
    sub_w(read16(PLANE_B_X), D0);                   charge(12);  // SUB.W ($EE8C).w,D0
    and_w(0x003F, D0);                              charge(8);   // ANDI.W #$3F,D0
    cmp_b(read8(A3 + 1), D0);                       charge(12);  // CMP.B 1(A3),D0
    charge(12); if (Z()) goto strip1_done;                       // BEQ.W strip1_done
    move_b_m(D0, A3 + 1);                           charge(12);  // MOVE.B D0,1(A3)
    moveq(7, D1);                                   charge(4);   // MOVEQ #7,D1
    and_w(D0, D1);                                  charge(4);   // AND.W D0,D1
    mulu(0x0400, D1);                               charge(44);  // MULU.W #$400,D1
    add_l(0x2C0180, D1);                            charge(16);  // ADDI.L #$2C0180,D1
    move_l(D1, D4);                                 charge(4);   // MOVE.L D1,D4
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(0x028446, A5);                          charge(12);  // LEA ($028446).l,A5
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    lsl_w(5, D0);                                   charge(16);  // LSL.W #5,D0
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x2A60, D2);                             charge(8);   // MOVE.W #$2A60,D2
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    JSR(0x02842C, func_001526, 20);                              // JSR ($001526).l
    move_w(read16(A5), D3);                         charge(8);   // MOVE.W (A5),D3
    charge(8); if (Z()) goto strip1_done;                        // BEQ.S strip1_done
    move_l(D4, D1);                                 charge(4);   // MOVE.L D4,D1
    move_w(read16(A5 - 2), D2);                     charge(12);  // MOVE.W -2(A5),D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(0x2A60, D2);                              charge(8);   // ADDI.W #$2A60,D2
    JSR(0x028442, func_001526, 20);                              // JSR ($001526).l
strip1_done:
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    charge(10); goto loc_028466;                                 // BRA.S loc_028466
    // (The length table of both strips, 0x028446-0x028465.)
loc_028466:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_O), D0);            charge(12);  // MOVE.W ($EEE4).w,D0
    sub_w(read16(LAYER_C_X), D0);                   charge(12);  // SUB.W ($EE70).w,D0
    and_w(0x003F, D0);                              charge(8);   // ANDI.W #$3F,D0
    cmp_b(read8(A3 + 1), D0);                       charge(12);  // CMP.B 1(A3),D0
    charge(12); if (Z()) goto strip2_done;                       // BEQ.W strip2_done
    move_b_m(D0, A3 + 1);                           charge(12);  // MOVE.B D0,1(A3)
    moveq(7, D1);                                   charge(4);   // MOVEQ #7,D1
    and_w(D0, D1);                                  charge(4);   // AND.W D0,D1
    mulu(0x0400, D1);                               charge(44);  // MULU.W #$400,D1
    add_l(0x2C0180, D1);                            charge(16);  // ADDI.L #$2C0180,D1
    move_l(D1, D4);                                 charge(4);   // MOVE.L D1,D4
    lsr_w(3, D0);                                   charge(12);  // LSR.W #3,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(0x028446, A5);                          charge(12);  // LEA ($028446).l,A5
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    lsl_w(5, D0);                                   charge(16);  // LSL.W #5,D0
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x2E60, D2);                             charge(8);   // MOVE.W #$2E60,D2
    move_w(read16(pi_w(A5)), D3);                   charge(8);   // MOVE.W (A5)+,D3
    JSR(0x0284AC, func_001526, 20);                              // JSR ($001526).l
    move_w(read16(A5), D3);                         charge(8);   // MOVE.W (A5),D3
    charge(8); if (Z()) goto strip2_done;                        // BEQ.S strip2_done
    move_l(D4, D1);                                 charge(4);   // MOVE.L D4,D1
    move_w(read16(A5 - 2), D2);                     charge(12);  // MOVE.W -2(A5),D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(0x2E60, D2);                              charge(8);   // ADDI.W #$2E60,D2
    JSR(0x0284C2, func_001526, 20);                              // JSR ($001526).l
strip2_done:
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    charge(10); JMP(0x0286E8);                                   // BRA.W $0286E8
}

// A strip of 4 tiles at $0A80 scrolled vertically: the source moves by one pixel row per
// unit of (event_scratch_n - plane_b_y) & 0x1F. No script.
uint32_t func_0284C8(uint32_t) {
    movea_l(abs_w(OBJECT_SCRIPT_STATE), A3);        charge(8);   // LEA ($F7F0).w,A3
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(EVENT_SCRATCH_N), D0);            charge(12);  // MOVE.W ($EEE2).w,D0
    sub_w(read16(PLANE_B_Y), D0);                   charge(12);  // SUB.W ($EE90).w,D0
    and_w(0x001F, D0);                              charge(8);   // ANDI.W #$1F,D0
    cmp_b(read8(A3 + 1), D0);                       charge(12);  // CMP.B 1(A3),D0
    charge(8); if (Z()) goto done;                               // BEQ.S done
    move_b_m(D0, A3 + 1);                           charge(12);  // MOVE.B D0,1(A3)
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    move_l(0x2C2180, D1);                           charge(12);  // MOVE.L #$2C2180,D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(0x0A80, D2);                             charge(8);   // MOVE.W #$A80,D2
    move_w(0x0040, D3);                             charge(8);   // MOVE.W #$40,D3
    JSR(0x0284FC, func_001526, 20);                              // JSR ($001526).l
done:
    RTS();                                                       // RTS
}
