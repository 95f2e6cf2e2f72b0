// Progress kept in the current save slot while its game runs: the zone reached with the
// completion level, the grid-map results (entry, items, bits) and the lives and continues,
// each written back to save RAM at once. A game without a slot, or with the attached
// cartridge, stores nothing.
#include "game/save/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Zone progress: the slot takes the zone's progress value (while its game is in progress,
// or when the value reaches the stored one again after it was finished), the end test by
// player mode sets the completion level, and the lives (at most 99) are stored.
static uint32_t record_zone_progress(uint32_t entry) {
    switch (entry) {
    case 0x00C464: goto loc_00C464;
    case 0x00C478: goto loc_00C478;
    case 0x00C488: goto loc_00C488;
    case 0x00C498: goto loc_00C498;
    case 0x00C4AE: goto loc_00C4AE;
    case 0x00C4B0: goto loc_00C4B0;
    case 0x00C4B4: goto loc_00C4B4;
    case 0x00C4C0: goto loc_00C4C0;
    case 0x00C4CC: goto loc_00C4CC;
    }
loc_00C434:
    tst_w(read16(BOOT_CONFIG));                     charge(12);  // TST.W ($FFAE).w
    charge(10); if (!Z()) goto loc_00C4CC;                       // BNE.W loc_00C4CC
    move_l(read32(SAVE_SLOT_PTR), D0);              charge(16);  // MOVE.L ($E660).w,D0
    charge(12); if (Z()) goto loc_00C4CC;                        // BEQ.W loc_00C4CC
    movea_l(D0, A1);                                charge(4);   // MOVEA.L D0,A1
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(7, D0);                                   charge(20);  // LSR.W #7,D0
    move_b(read8(ZONE_PROGRESS_TABLE + sext_w(D0)), D1);  charge(14);  // MOVE.B $C404(PC,D0.W),D1
    move_b(read8(A1 + SLOT_STATE), D0);             charge(8);   // MOVE.B (A1),D0
    and_b(3, D0);                                   charge(8);   // ANDI.B #3,D0
    charge(8); if (Z()) goto loc_00C464;                         // BEQ.S loc_00C464
    // A finished game: an earlier zone replayed changes only the lives.
    cmp_b(read8(A1 + SLOT_PROGRESS), D1);           charge(12);  // CMP.B 3(A1),D1
    charge(8); if (C()) goto loc_00C4B4;                         // BCS.S loc_00C4B4
    and_b_m(0xFC, A1 + SLOT_STATE);                 charge(16);  // ANDI.B #$FC,(A1)
loc_00C464:
    move_b_m(D1, A1 + SLOT_PROGRESS);               charge(12);  // MOVE.B D1,3(A1)
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_00C478;                       // BNE.S loc_00C478
    cmp_b(12, D1);                                  charge(8);   // CMPI.B #12,D1
    charge(10); if (!C()) goto loc_00C498;                       // BCC.S loc_00C498
    charge(10); goto loc_00C4B0;                                 // BRA.S loc_00C4B0
loc_00C478:
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!Z()) goto loc_00C488;                       // BNE.S loc_00C488
    cmp_b(13, D1);                                  charge(8);   // CMPI.B #13,D1
    charge(10); if (!C()) goto loc_00C498;                       // BCC.S loc_00C498
    charge(10); goto loc_00C4B0;                                 // BRA.S loc_00C4B0
loc_00C488:
    // Zone value 13 ends the game only without a full progress count.
    cmp_b(13, D1);                                  charge(8);   // CMPI.B #13,D1
    charge(8); if (C()) goto loc_00C4B0;                         // BCS.S loc_00C4B0
    charge(10); if (cc_hi()) goto loc_00C498;                    // BHI.S loc_00C498
    cmp_b(7, read8(PROGRESS_COUNT));                charge(16);  // CMPI.B #7,($FFB0).w
    charge(10); if (!C()) goto loc_00C4B0;                       // BCC.S loc_00C4B0
loc_00C498:
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
    cmp_b(7, read8(PROGRESS_COUNT));                charge(16);  // CMPI.B #7,($FFB0).w
    charge(8); if (C()) goto loc_00C4AE;                         // BCS.S loc_00C4AE
    moveq(2, D0);                                   charge(4);   // MOVEQ #2,D0
    cmp_b(7, read8(PROGRESS_FULL_COUNT));           charge(16);  // CMPI.B #7,($FFB1).w
    charge(8); if (C()) goto loc_00C4AE;                         // BCS.S loc_00C4AE
    moveq(3, D0);                                   charge(4);   // MOVEQ #3,D0
loc_00C4AE:
    move_b_m(D0, A1 + SLOT_STATE);                  charge(8);   // MOVE.B D0,(A1)
loc_00C4B0:
    clr_w_m(A1 + SLOT_BITS);                        charge(16);  // CLR.W 4(A1)
loc_00C4B4:
    move_b(read8(LIVES), D0);                       charge(12);  // MOVE.B ($FE12).w,D0
    cmp_b(99, D0);                                  charge(8);   // CMPI.B #99,D0
    charge(8);  if (cc_ls()) goto loc_00C4C0;                    // BLS.S loc_00C4C0
    moveq(99, D0);                                  charge(4);   // MOVEQ #99,D0
loc_00C4C0:
    move_b_m(D0, A1 + SLOT_LIVES);                  charge(12);  // MOVE.B D0,8(A1)
    move_b_m(D0, LIVES);                            charge(12);  // MOVE.B D0,($FE12).w
    JSR(0x00C4CC, func_00C3E4, 18);                              // BSR.W $00C3E4
loc_00C4CC:
    clr_l_m(PROGRESS_BITS);                         charge(24);  // CLR.L ($FF92).w
    RTS();                                                       // RTS
}
uint32_t func_00C434(uint32_t) { return record_zone_progress(0x00C434); }
uint32_t func_00C464(uint32_t) { return record_zone_progress(0x00C464); }
uint32_t func_00C478(uint32_t) { return record_zone_progress(0x00C478); }
uint32_t func_00C488(uint32_t) { return record_zone_progress(0x00C488); }
uint32_t func_00C498(uint32_t) { return record_zone_progress(0x00C498); }
uint32_t func_00C4AE(uint32_t) { return record_zone_progress(0x00C4AE); }
uint32_t func_00C4B0(uint32_t) { return record_zone_progress(0x00C4B0); }
uint32_t func_00C4B4(uint32_t) { return record_zone_progress(0x00C4B4); }
uint32_t func_00C4C0(uint32_t) { return record_zone_progress(0x00C4C0); }
uint32_t func_00C4CC(uint32_t) { return record_zone_progress(0x00C4CC); }

// Grid-map results: the entry nibble (unless in the special mode), the seven item states
// packed two bits each, the progress bits and the continues (at most 99).
static uint32_t record_gridmap_results(uint32_t entry) {
    switch (entry) {
    case 0x00C4F8: goto loc_00C4F8;
    case 0x00C500: goto loc_00C500;
    case 0x00C524: goto loc_00C524;
    case 0x00C530: goto loc_00C530;
    }
loc_00C4D2:
    tst_w(read16(BOOT_CONFIG));                     charge(12);  // TST.W ($FFAE).w
    charge(10); if (!Z()) goto loc_00C530;                       // BNE.S loc_00C530
    tst_l(read32(SAVE_SLOT_PTR));                   charge(16);  // TST.L ($E660).w
    charge(8); if (Z()) goto loc_00C530;                         // BEQ.S loc_00C530
    movea_l(read32(SAVE_SLOT_PTR), A1);             charge(16);  // MOVEA.L ($E660).w,A1
    tst_b(read8(SPECIAL_MODE_FLAG));                charge(12);  // TST.B ($FFBB).w
    charge(10); if (!Z()) goto loc_00C4F8;                       // BNE.S loc_00C4F8
    moveq(0x0F, D0);                                charge(4);   // MOVEQ #$F,D0
    and_b(read8(MODE34_ENTRY), D0);                 charge(12);  // AND.B ($FE16).w,D0
    and_b_m(0xF0, A1 + SLOT_MODE_ENTRY);            charge(20);  // ANDI.B #$F0,2(A1)
    or_b_m(D0, A1 + SLOT_MODE_ENTRY);               charge(16);  // OR.B D0,2(A1)
loc_00C4F8:
    movea_l(abs_w(ITEM_STATES), A2);                charge(8);   // LEA ($FFB2).w,A2
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    moveq(6, D2);                                   charge(4);   // MOVEQ #6,D2
loc_00C500:
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    and_b(3, D1);                                   charge(8);   // ANDI.B #3,D1
    or_b(D1, D0);                                   charge(4);   // OR.B D1,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    charge(10); if (dbra(D2)) goto loc_00C500;                   // DBF D2,loc_00C500
    move_w_m(D0, A1 + SLOT_ITEMS);                  charge(12);  // MOVE.W D0,6(A1)
    move_w_m(read16(PROGRESS_BITS + 2), A1 + SLOT_BITS);  charge(20);  // MOVE.W ($FF94).w,4(A1)
    move_b(read8(CONTINUES), D0);                   charge(12);  // MOVE.B ($FE18).w,D0
    cmp_b(99, D0);                                  charge(8);   // CMPI.B #99,D0
    charge(8);  if (cc_ls()) goto loc_00C524;                    // BLS.S loc_00C524
    moveq(99, D0);                                  charge(4);   // MOVEQ #99,D0
loc_00C524:
    move_b_m(D0, A1 + SLOT_CONTINUES);              charge(12);  // MOVE.B D0,9(A1)
    move_b_m(D0, CONTINUES);                        charge(12);  // MOVE.B D0,($FE18).w
    charge(10); JMP(0x00C3E4);                                   // BRA.W $00C3E4
loc_00C530:
    RTS();                                                       // RTS
}
uint32_t func_00C4D2(uint32_t) { return record_gridmap_results(0x00C4D2); }
uint32_t func_00C4F8(uint32_t) { return record_gridmap_results(0x00C4F8); }
uint32_t func_00C500(uint32_t) { return record_gridmap_results(0x00C500); }
uint32_t func_00C524(uint32_t) { return record_gridmap_results(0x00C524); }
uint32_t func_00C530(uint32_t) { return record_gridmap_results(0x00C530); }

// Lives and continues (each at most 99) into the slot, e.g. when a continue is spent.
static uint32_t record_lives(uint32_t entry) {
    switch (entry) {
    case 0x00C54C: goto loc_00C54C;
    case 0x00C560: goto loc_00C560;
    case 0x00C56C: goto loc_00C56C;
    }
loc_00C532:
    tst_w(read16(BOOT_CONFIG));                     charge(12);  // TST.W ($FFAE).w
    charge(10); if (!Z()) goto loc_00C56C;                       // BNE.S loc_00C56C
    move_l(read32(SAVE_SLOT_PTR), D0);              charge(16);  // MOVE.L ($E660).w,D0
    charge(8); if (Z()) goto loc_00C56C;                         // BEQ.S loc_00C56C
    movea_l(D0, A1);                                charge(4);   // MOVEA.L D0,A1
    move_b(read8(LIVES), D0);                       charge(12);  // MOVE.B ($FE12).w,D0
    cmp_b(99, D0);                                  charge(8);   // CMPI.B #99,D0
    charge(8);  if (cc_ls()) goto loc_00C54C;                    // BLS.S loc_00C54C
    moveq(99, D0);                                  charge(4);   // MOVEQ #99,D0
loc_00C54C:
    move_b_m(D0, A1 + SLOT_LIVES);                  charge(12);  // MOVE.B D0,8(A1)
    move_b_m(D0, LIVES);                            charge(12);  // MOVE.B D0,($FE12).w
    move_b(read8(CONTINUES), D0);                   charge(12);  // MOVE.B ($FE18).w,D0
    cmp_b(99, D0);                                  charge(8);   // CMPI.B #99,D0
    charge(8);  if (cc_ls()) goto loc_00C560;                    // BLS.S loc_00C560
    moveq(99, D0);                                  charge(4);   // MOVEQ #99,D0
loc_00C560:
    move_b_m(D0, A1 + SLOT_CONTINUES);              charge(12);  // MOVE.B D0,9(A1)
    move_b_m(D0, CONTINUES);                        charge(12);  // MOVE.B D0,($FE18).w
    charge(10); JMP(0x00C3E4);                                   // BRA.W $00C3E4
loc_00C56C:
    RTS();                                                       // RTS
}
uint32_t func_00C532(uint32_t) { return record_lives(0x00C532); }
uint32_t func_00C54C(uint32_t) { return record_lives(0x00C54C); }
uint32_t func_00C560(uint32_t) { return record_lives(0x00C560); }
uint32_t func_00C56C(uint32_t) { return record_lives(0x00C56C); }
