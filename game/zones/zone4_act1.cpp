// Zone 4 act 1 foreground events: the act's foreground layout is rearranged around player
// 1 in six regions, each with a trigger box in ROM. Region 0 looks for the box player 1
// stands in; a region's routine runs while player 1 stays inside its box and the box test
// sends it back to region 0 (with the frame's normal plane A update) as soon as player 1
// leaves.
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t REGION = EVENT_SCRATCH_F;          // 0, or 4 x the box's number
static constexpr uint32_t ARRANGEMENT = EVENT_SCRATCH_G;     // 0 normal, high byte 0xFF alternate
static constexpr uint32_t REGION_BOXES = 0x05282C;           // ROM: six boxes {x min, x max, y min, y max}

// Foreground initialisation: a start left of x 0x180 begins in region 0x18's alternate
// arrangement (0x052412); otherwise rows 18-20, columns 0-4 are copied over rows 13-15
// (0x052404) for its normal one. Then plane A is drawn whole (0x05241C).
static uint32_t zone4_foreground_init(uint32_t entry) {
    switch (entry) {
    case 0x052404: goto loc_052404;
    case 0x052412: goto loc_052412;
    case 0x05241C: goto loc_05241C;
    }
loc_0523EC:
    cmp_w(0x0180, read16(PLAYER_1 + OBJ_X));        charge(16);  // CMPI.W #$180,($B010).w
    charge(8); if (C()) goto loc_052412;                         // BCS.S loc_052412
    move_w(read16(A3 - 8), D0);                     charge(12);  // MOVE.W -8(A3),D0
    sub_w(5, D0);                                   charge(4);   // SUBQ.W #5,D0
    movea_w(read16(A3 + 0x34), A1);                 charge(12);  // MOVEA.W $34(A3),A1
    movea_w(read16(A3 + 0x48), A5);                 charge(12);  // MOVEA.W $48(A3),A5
    moveq(2, D1);                                   charge(4);   // MOVEQ #2,D1
loc_052404:
    move_l_m(read32(pi_l(A5)), pi_l(A1));           charge(20);  // MOVE.L (A5)+,(A1)+
    move_b_m(read8(pi_b(A5)), pi_b(A1));            charge(12);  // MOVE.B (A5)+,(A1)+
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    adda_w(D0, A5);                                 charge(8);   // ADDA.W D0,A5
    charge(10); if (dbra(D1)) goto loc_052404;                   // DBF D1,loc_052404
    charge(10); goto loc_05241C;                                 // BRA.S loc_05241C
loc_052412:
    move_w_m(0x0018, REGION);                       charge(16);  // MOVE.W #$18,($EED2).w
    scc_m(true, ARRANGEMENT);                       charge(16);  // ST ($EED4).w
loc_05241C:
    BSR(0x052420, func_04F2DA, 18);                              // BSR.W $04F2DA
    charge(10); JMP(0x04ECCE);                                   // BRA.W $04ECCE
}
uint32_t func_0523EC(uint32_t) { return zone4_foreground_init(0x0523EC); }
uint32_t func_052404(uint32_t) { return zone4_foreground_init(0x052404); }
uint32_t func_052412(uint32_t) { return zone4_foreground_init(0x052412); }
uint32_t func_05241C(uint32_t) { return zone4_foreground_init(0x05241C); }

// Foreground frame routine: nothing at all while player 1 dies; otherwise (0x05242E) the
// region's routine with A1 at the boxes and D0, D1 = player 1's x, y.
static uint32_t zone4_foreground_frame(uint32_t entry) {
    switch (entry) {
    case 0x05242E: goto loc_05242E;
    }
loc_052424:
    cmp_b(6, read8(PLAYER_1 + OBJ_ROUTINE));        charge(16);  // CMPI.B #6,($B005).w
    charge(8); if (C()) goto loc_05242E;                         // BCS.S loc_05242E
    RTS();                                                       // RTS
loc_05242E:
    movea_l(REGION_BOXES, A1);                      charge(8);   // LEA $05282C(PC),A1
    move_w(read16(PLAYER_1 + OBJ_X), D0);           charge(12);  // MOVE.W ($B010).w,D0
    move_w(read16(PLAYER_1 + OBJ_Y), D1);           charge(12);  // MOVE.W ($B014).w,D1
    move_w(read16(REGION), D2);                     charge(12);  // MOVE.W ($EED2).w,D2
    charge(14); JMP(0x052442 + sext_w(D2));                      // JMP $052442(PC,D2.W)
}
uint32_t func_052424(uint32_t) { return zone4_foreground_frame(0x052424); }
uint32_t func_05242E(uint32_t) { return zone4_foreground_frame(0x05242E); }

// The arms of regions 0 to 0x18.
uint32_t func_052442(uint32_t) { charge(10); JMP(0x05245E); }    // BRA.W $05245E
uint32_t func_052446(uint32_t) { charge(10); JMP(0x052486); }    // BRA.W $052486
uint32_t func_05244A(uint32_t) { charge(10); JMP(0x052522); }    // BRA.W $052522
uint32_t func_05244E(uint32_t) { charge(10); JMP(0x0525CC); }    // BRA.W $0525CC
uint32_t func_052452(uint32_t) { charge(10); JMP(0x052672); }    // BRA.W $052672
uint32_t func_052456(uint32_t) { charge(10); JMP(0x05272A); }    // BRA.W $05272A
uint32_t func_05245A(uint32_t) { charge(10); JMP(0x0527C2); }    // BRA.W $0527C2

// Region 0: the first of the six boxes that holds player 1 (edges inside) becomes the
// region from the next frame (0x052462 tests one box, 0x05247A steps to the next); the
// plane A update follows (0x052482).
static uint32_t region_search(uint32_t entry) {
    switch (entry) {
    case 0x052462: goto loc_052462;
    case 0x05247A: goto loc_05247A;
    case 0x052482: goto loc_052482;
    }
loc_05245E:
    moveq(4, D2);                                   charge(4);   // MOVEQ #4,D2
    moveq(5, D3);                                   charge(4);   // MOVEQ #5,D3
loc_052462:
    movea_l(A1, A4);                                charge(4);   // MOVEA.L A1,A4
    cmp_w(read16(pi_w(A4)), D0);                    charge(8);   // CMP.W (A4)+,D0
    charge(8); if (C()) goto loc_05247A;                         // BCS.S loc_05247A
    cmp_w(read16(pi_w(A4)), D0);                    charge(8);   // CMP.W (A4)+,D0
    charge(10); if (cc_hi()) goto loc_05247A;                    // BHI.S loc_05247A
    cmp_w(read16(pi_w(A4)), D1);                    charge(8);   // CMP.W (A4)+,D1
    charge(8); if (C()) goto loc_05247A;                         // BCS.S loc_05247A
    cmp_w(read16(pi_w(A4)), D1);                    charge(8);   // CMP.W (A4)+,D1
    charge(10); if (cc_hi()) goto loc_05247A;                    // BHI.S loc_05247A
    move_w_m(D2, REGION);                           charge(12);  // MOVE.W D2,($EED2).w
    charge(10); goto loc_052482;                                 // BRA.S loc_052482
loc_05247A:
    adda_w(8, A1);                                  charge(8);   // ADDQ.W #8,A1
    add_w(4, D2);                                   charge(4);   // ADDQ.W #4,D2
    charge(10); if (dbra(D3)) goto loc_052462;                   // DBF D3,loc_052462
loc_052482:
    charge(10); JMP(0x04ED90);                                   // BRA.W $04ED90
}
uint32_t func_05245E(uint32_t) { return region_search(0x05245E); }
uint32_t func_052462(uint32_t) { return region_search(0x052462); }
uint32_t func_05247A(uint32_t) { return region_search(0x05247A); }
uint32_t func_052482(uint32_t) { return region_search(0x052482); }

// Box test of a region's routine (A1 at its box, D0, D1 = player 1's x, y): inside, it
// returns; outside (0x052822) it drops the region routine's return, goes back to region 0
// and ends the frame with the plane A update (0x052828).
static uint32_t region_box_test(uint32_t entry) {
    switch (entry) {
    case 0x052822: goto loc_052822;
    case 0x052828: goto loc_052828;
    }
loc_052810:
    cmp_w(read16(pi_w(A1)), D0);                    charge(8);   // CMP.W (A1)+,D0
    charge(8); if (C()) goto loc_052822;                         // BCS.S loc_052822
    cmp_w(read16(pi_w(A1)), D0);                    charge(8);   // CMP.W (A1)+,D0
    charge(10); if (cc_hi()) goto loc_052822;                    // BHI.S loc_052822
    cmp_w(read16(pi_w(A1)), D1);                    charge(8);   // CMP.W (A1)+,D1
    charge(8); if (C()) goto loc_052822;                         // BCS.S loc_052822
    cmp_w(read16(pi_w(A1)), D1);                    charge(8);   // CMP.W (A1)+,D1
    charge(10); if (cc_hi()) goto loc_052822;                    // BHI.S loc_052822
    RTS();                                                       // RTS
loc_052822:
    adda_l(4, A7); discard_return();                charge(8);   // ADDQ.L #4,A7
    clr_w_m(REGION);                                charge(16);  // CLR.W ($EED2).w
loc_052828:
    charge(10); JMP(0x04ED90);                                   // BRA.W $04ED90
}
uint32_t func_052810(uint32_t) { return region_box_test(0x052810); }
uint32_t func_052822(uint32_t) { return region_box_test(0x052822); }
uint32_t func_052828(uint32_t) { return region_box_test(0x052828); }
