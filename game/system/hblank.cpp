// The horizontal-blank (line) interrupt: the entry jumps through the RAM vector that each
// screen sets. Behind it: the split screen's switch to the lower half, four water-line
// routines that rewrite a list of 3-colour CRAM groups from the other palette one group at
// a time, and one that rewrites the whole CRAM from the water palette. Each acts at most
// once per frame (while vint_ran_flag is set); the water routines also run the shared
// level work when the level's vertical blank left it to them.
#include "game/system/ram.h"
#include "runtime/translated.h"

// Entry: jump through hint_vector.
uint32_t func_000D0C(uint32_t) {
    charge(10); JMP(0xFFFFF6);                                   // JMP ($FFF6).w
}

// Split screen: at the line between the halves, display off, the lower half's vertical
// scroll and sprite table, display on again; the return from the interrupt at 0x000DD6.
static uint32_t split_screen_line(uint32_t entry) {
    switch (entry) {
    case 0x000D10: goto loc_000D10;
    case 0x000DD6: goto loc_000DD6;
    }
loc_000D10:
    tst_w(read16(VINT_RAN_FLAG));                   charge(12);  // TST.W ($F644).w
    charge(12); if (Z()) goto loc_000DD6;                        // BEQ.W loc_000DD6
    move_w_m(0, VINT_RAN_FLAG);                     charge(16);  // MOVE.W #0,($F644).w
    movem_l_store_predec(0x2001, A7);               charge(24);  // MOVEM.L D0/A5,-(A7)
wait_off:
    move_w(read16(VDP_CTRL), D0);                   charge(16);  // MOVE.W ($C00004).l,D0
    btst_l(2, D0);                                  charge(10);  // BTST #2,D0
    charge(8); if (Z()) goto wait_off;                           // BEQ.S wait_off
    move_w(read16(VDP_REG1_CACHE), D0);             charge(12);  // MOVE.W ($F60E).w,D0
    and_b(0xBF, D0);                                charge(8);   // ANDI.B #$BF,D0
    move_w_m(D0, VDP_CTRL);                         charge(16);  // MOVE.W D0,($C00004).l
    move_l_m(0x40000010, VDP_CTRL);                 charge(28);  // MOVE.L #$40000010,($C00004).l
    move_l_m(read32(VSCROLL_LOWER_LATCH), VDP_DATA); charge(32);  // MOVE.L ($EE3A).w,($C00000).l
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S grant
    tst_w(read16(SPLIT_SPRITE_BANK));               charge(12);  // TST.W ($EF3C).w
    charge(10); if (!Z()) goto bank_set;                         // BNE.S bank_set
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94019340, A5);                       charge(20);  // MOVE.L #$94019340,(A5)
    move_l_m(0x96BE95C0, A5);                       charge(20);  // MOVE.L #$96BE95C0,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0x7800, A5);                           charge(12);  // MOVE.W #$7800,(A5)
    move_w_m(0x0083, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$83,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
    charge(10); goto released;                                   // BRA.S released
bank_set:
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94019340, A5);                       charge(20);  // MOVE.L #$94019340,(A5)
    move_l_m(0x96BD9580, A5);                       charge(20);  // MOVE.L #$96BD9580,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0x7800, A5);                           charge(12);  // MOVE.W #$7800,(A5)
    move_w_m(0x0083, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$83,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
released:
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
wait_on:
    move_w(read16(VDP_CTRL), D0);                   charge(16);  // MOVE.W ($C00004).l,D0
    btst_l(2, D0);                                  charge(10);  // BTST #2,D0
    charge(8); if (Z()) goto wait_on;                            // BEQ.S wait_on
    move_w(read16(VDP_REG1_CACHE), D0);             charge(12);  // MOVE.W ($F60E).w,D0
    or_b(0x40, D0);                                 charge(8);   // ORI.B #$40,D0
    move_w_m(D0, VDP_CTRL);                         charge(16);  // MOVE.W D0,($C00004).l
    movem_l_load_postinc(0x2001, A7);               charge(28);  // MOVEM.L (A7)+,D0/A5
loc_000DD6:
    RTE();                                                       // RTE
}
uint32_t func_000D10(uint32_t) { return split_screen_line(0x000D10); }
uint32_t func_000DD6(uint32_t) { return split_screen_line(0x000DD6); }

// The water-line routines: line counter off for the rest of the frame, then the swap
// list's groups (fewer when the line is below line 200, none when it is too far below),
// each followed by a delay so that the groups change on successive lines; then the return
// from the interrupt, or the deferred shared level work with every register saved.

// Water line from palette_water, short delays.
static uint32_t water_line(uint32_t entry) {
    switch (entry) {
    case 0x000DD8: goto loc_000DD8;
    case 0x000E56: goto loc_000E56;
    case 0x000E58: goto loc_000E58;
    }
loc_000DD8:
    tst_w(read16(VINT_RAN_FLAG));                   charge(12);  // TST.W ($F644).w
    charge(8); if (Z()) goto loc_000E56;                         // BEQ.S loc_000E56
    clr_w_m(VINT_RAN_FLAG);                         charge(16);  // CLR.W ($F644).w
    movem_l_store_predec(0x0703, A7);               charge(48);  // MOVEM.L D0-D1/A0-A2,-(A7)
    movea_l(VDP_DATA, A1);                          charge(12);  // LEA ($C00000).l,A1
    move_w_m(0x8AFF, A1 + 4);                       charge(16);  // MOVE.W #$8AFF,4(A1)
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S grant
    movea_l(read32(HINT_PALETTE_PTR), A2);          charge(16);  // MOVEA.L ($F62E).w,A2
    moveq(12, D0);                                  charge(4);   // MOVEQ #12,D0
first_delay:
    charge(10); if (dbra(D0)) goto first_delay;                  // DBF D0,first_delay
    move_w(read16(pi_w(A2)), D1);                   charge(8);   // MOVE.W (A2)+,D1
    move_b(read8(HINT_LINE), D0);                   charge(12);  // MOVE.B ($F625).w,D0
    sub_b(200, D0);                                 charge(8);   // SUBI.B #200,D0
    charge(8); if (C()) goto group;                              // BCS.S group
    sub_b(D0, D1);                                  charge(4);   // SUB.B D0,D1
    charge(8); if (C()) goto done;                               // BCS.S done
group:
    move_w(read16(pi_w(A2)), D0);                   charge(8);   // MOVE.W (A2)+,D0
    movea_l(abs_w(PALETTE_WATER), A0);              charge(8);   // LEA ($F080).w,A0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    add_w(0xC000, D0);                              charge(8);   // ADDI.W #$C000,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    clr_w(D0);                                      charge(4);   // CLR.W D0
    move_l_m(D0, A1 + 4);                           charge(16);  // MOVE.L D0,4(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_w_m(read16(pi_w(A0)), A1);                 charge(12);  // MOVE.W (A0)+,(A1)
    charge(4);                                                   // NOP
    charge(4);                                                   // NOP
    moveq(36, D0);                                  charge(4);   // MOVEQ #36,D0
group_delay:
    charge(10); if (dbra(D0)) goto group_delay;                  // DBF D0,group_delay
    charge(10); if (dbra(D1)) goto group;                        // DBF D1,group
done:
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    movem_l_load_postinc(0x0703, A7);               charge(52);  // MOVEM.L (A7)+,D0-D1/A0-A2
    tst_b(read8(DEFERRED_VINT_WORK));               charge(12);  // TST.B ($F64F).w
    charge(10); if (!Z()) goto loc_000E58;                       // BNE.S loc_000E58
loc_000E56:
    RTE();                                                       // RTE
loc_000E58:
    move_b_m(0, DEFERRED_VINT_WORK);                charge(16);  // MOVE.B #0,($F64F).w
    movem_l_store_predec(0x7FFF, A7);               charge(128); // MOVEM.L D0-A6,-(A7)
    JSR(0x000E66, func_00095A, 18);                              // JSR ($095A).w
    movem_l_load_postinc(0x7FFF, A7);               charge(132); // MOVEM.L (A7)+,D0-A6
    RTE();                                                       // RTE
}
uint32_t func_000DD8(uint32_t) { return water_line(0x000DD8); }
uint32_t func_000E56(uint32_t) { return water_line(0x000E56); }
uint32_t func_000E58(uint32_t) { return water_line(0x000E58); }

// Water covering the top of the screen: from palette, short delays.
static uint32_t water_top(uint32_t entry) {
    switch (entry) {
    case 0x000E6C: goto loc_000E6C;
    case 0x000EEA: goto loc_000EEA;
    case 0x000EEC: goto loc_000EEC;
    }
loc_000E6C:
    tst_w(read16(VINT_RAN_FLAG));                   charge(12);  // TST.W ($F644).w
    charge(8); if (Z()) goto loc_000EEA;                         // BEQ.S loc_000EEA
    clr_w_m(VINT_RAN_FLAG);                         charge(16);  // CLR.W ($F644).w
    movem_l_store_predec(0x0703, A7);               charge(48);  // MOVEM.L D0-D1/A0-A2,-(A7)
    movea_l(VDP_DATA, A1);                          charge(12);  // LEA ($C00000).l,A1
    move_w_m(0x8AFF, A1 + 4);                       charge(16);  // MOVE.W #$8AFF,4(A1)
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S grant
    movea_l(read32(HINT_PALETTE_PTR), A2);          charge(16);  // MOVEA.L ($F62E).w,A2
    moveq(12, D0);                                  charge(4);   // MOVEQ #12,D0
first_delay:
    charge(10); if (dbra(D0)) goto first_delay;                  // DBF D0,first_delay
    move_w(read16(pi_w(A2)), D1);                   charge(8);   // MOVE.W (A2)+,D1
    move_b(read8(HINT_LINE), D0);                   charge(12);  // MOVE.B ($F625).w,D0
    sub_b(200, D0);                                 charge(8);   // SUBI.B #200,D0
    charge(8); if (C()) goto group;                              // BCS.S group
    sub_b(D0, D1);                                  charge(4);   // SUB.B D0,D1
    charge(8); if (C()) goto done;                               // BCS.S done
group:
    move_w(read16(pi_w(A2)), D0);                   charge(8);   // MOVE.W (A2)+,D0
    movea_l(abs_w(PALETTE), A0);                    charge(8);   // LEA ($FC00).w,A0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    add_w(0xC000, D0);                              charge(8);   // ADDI.W #$C000,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    clr_w(D0);                                      charge(4);   // CLR.W D0
    move_l_m(D0, A1 + 4);                           charge(16);  // MOVE.L D0,4(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_w_m(read16(pi_w(A0)), A1);                 charge(12);  // MOVE.W (A0)+,(A1)
    charge(4);                                                   // NOP
    charge(4);                                                   // NOP
    moveq(36, D0);                                  charge(4);   // MOVEQ #36,D0
group_delay:
    charge(10); if (dbra(D0)) goto group_delay;                  // DBF D0,group_delay
    charge(10); if (dbra(D1)) goto group;                        // DBF D1,group
done:
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    movem_l_load_postinc(0x0703, A7);               charge(52);  // MOVEM.L (A7)+,D0-D1/A0-A2
    tst_b(read8(DEFERRED_VINT_WORK));               charge(12);  // TST.B ($F64F).w
    charge(10); if (!Z()) goto loc_000EEC;                       // BNE.S loc_000EEC
loc_000EEA:
    RTE();                                                       // RTE
loc_000EEC:
    move_b_m(0, DEFERRED_VINT_WORK);                charge(16);  // MOVE.B #0,($F64F).w
    movem_l_store_predec(0x7FFF, A7);               charge(128); // MOVEM.L D0-A6,-(A7)
    JSR(0x000EFA, func_00095A, 18);                              // JSR ($095A).w
    movem_l_load_postinc(0x7FFF, A7);               charge(132); // MOVEM.L (A7)+,D0-A6
    RTE();                                                       // RTE
}
uint32_t func_000E6C(uint32_t) { return water_top(0x000E6C); }
uint32_t func_000EEA(uint32_t) { return water_top(0x000EEA); }
uint32_t func_000EEC(uint32_t) { return water_top(0x000EEC); }

// Water line from palette_water, long delays (consoles with a slow speed probe count).
static uint32_t water_line_slow(uint32_t entry) {
    switch (entry) {
    case 0x000F00: goto loc_000F00;
    case 0x000F7C: goto loc_000F7C;
    case 0x000F7E: goto loc_000F7E;
    }
loc_000F00:
    tst_w(read16(VINT_RAN_FLAG));                   charge(12);  // TST.W ($F644).w
    charge(8); if (Z()) goto loc_000F7C;                         // BEQ.S loc_000F7C
    clr_w_m(VINT_RAN_FLAG);                         charge(16);  // CLR.W ($F644).w
    movem_l_store_predec(0x0703, A7);               charge(48);  // MOVEM.L D0-D1/A0-A2,-(A7)
    movea_l(VDP_DATA, A1);                          charge(12);  // LEA ($C00000).l,A1
    move_w_m(0x8AFF, A1 + 4);                       charge(16);  // MOVE.W #$8AFF,4(A1)
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S grant
    movea_l(read32(HINT_PALETTE_PTR), A2);          charge(16);  // MOVEA.L ($F62E).w,A2
    moveq(27, D0);                                  charge(4);   // MOVEQ #27,D0
first_delay:
    charge(10); if (dbra(D0)) goto first_delay;                  // DBF D0,first_delay
    move_w(read16(pi_w(A2)), D1);                   charge(8);   // MOVE.W (A2)+,D1
    move_b(read8(HINT_LINE), D0);                   charge(12);  // MOVE.B ($F625).w,D0
    sub_b(200, D0);                                 charge(8);   // SUBI.B #200,D0
    charge(8); if (C()) goto group;                              // BCS.S group
    sub_b(D0, D1);                                  charge(4);   // SUB.B D0,D1
    charge(8); if (C()) goto done;                               // BCS.S done
group:
    move_w(read16(pi_w(A2)), D0);                   charge(8);   // MOVE.W (A2)+,D0
    movea_l(abs_w(PALETTE_WATER), A0);              charge(8);   // LEA ($F080).w,A0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    add_w(0xC000, D0);                              charge(8);   // ADDI.W #$C000,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    clr_w(D0);                                      charge(4);   // CLR.W D0
    move_l_m(D0, A1 + 4);                           charge(16);  // MOVE.L D0,4(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_w_m(read16(pi_w(A0)), A1);                 charge(12);  // MOVE.W (A0)+,(A1)
    charge(4);                                                   // NOP
    moveq(51, D0);                                  charge(4);   // MOVEQ #51,D0
group_delay:
    charge(10); if (dbra(D0)) goto group_delay;                  // DBF D0,group_delay
    charge(10); if (dbra(D1)) goto group;                        // DBF D1,group
done:
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    movem_l_load_postinc(0x0703, A7);               charge(52);  // MOVEM.L (A7)+,D0-D1/A0-A2
    tst_b(read8(DEFERRED_VINT_WORK));               charge(12);  // TST.B ($F64F).w
    charge(10); if (!Z()) goto loc_000F7E;                       // BNE.S loc_000F7E
loc_000F7C:
    RTE();                                                       // RTE
loc_000F7E:
    move_b_m(0, DEFERRED_VINT_WORK);                charge(16);  // MOVE.B #0,($F64F).w
    movem_l_store_predec(0x7FFF, A7);               charge(128); // MOVEM.L D0-A6,-(A7)
    JSR(0x000F8C, func_00095A, 18);                              // JSR ($095A).w
    movem_l_load_postinc(0x7FFF, A7);               charge(132); // MOVEM.L (A7)+,D0-A6
    RTE();                                                       // RTE
}
uint32_t func_000F00(uint32_t) { return water_line_slow(0x000F00); }
uint32_t func_000F7C(uint32_t) { return water_line_slow(0x000F7C); }
uint32_t func_000F7E(uint32_t) { return water_line_slow(0x000F7E); }

// Water covering the top of the screen: from palette, long delays.
static uint32_t water_top_slow(uint32_t entry) {
    switch (entry) {
    case 0x000F92: goto loc_000F92;
    case 0x00100E: goto loc_00100E;
    case 0x001010: goto loc_001010;
    }
loc_000F92:
    tst_w(read16(VINT_RAN_FLAG));                   charge(12);  // TST.W ($F644).w
    charge(8); if (Z()) goto loc_00100E;                         // BEQ.S loc_00100E
    clr_w_m(VINT_RAN_FLAG);                         charge(16);  // CLR.W ($F644).w
    movem_l_store_predec(0x0703, A7);               charge(48);  // MOVEM.L D0-D1/A0-A2,-(A7)
    movea_l(VDP_DATA, A1);                          charge(12);  // LEA ($C00000).l,A1
    move_w_m(0x8AFF, A1 + 4);                       charge(16);  // MOVE.W #$8AFF,4(A1)
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S grant
    movea_l(read32(HINT_PALETTE_PTR), A2);          charge(16);  // MOVEA.L ($F62E).w,A2
    moveq(27, D0);                                  charge(4);   // MOVEQ #27,D0
first_delay:
    charge(10); if (dbra(D0)) goto first_delay;                  // DBF D0,first_delay
    move_w(read16(pi_w(A2)), D1);                   charge(8);   // MOVE.W (A2)+,D1
    move_b(read8(HINT_LINE), D0);                   charge(12);  // MOVE.B ($F625).w,D0
    sub_b(200, D0);                                 charge(8);   // SUBI.B #200,D0
    charge(8); if (C()) goto group;                              // BCS.S group
    sub_b(D0, D1);                                  charge(4);   // SUB.B D0,D1
    charge(8); if (C()) goto done;                               // BCS.S done
group:
    move_w(read16(pi_w(A2)), D0);                   charge(8);   // MOVE.W (A2)+,D0
    movea_l(abs_w(PALETTE), A0);                    charge(8);   // LEA ($FC00).w,A0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    add_w(0xC000, D0);                              charge(8);   // ADDI.W #$C000,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    clr_w(D0);                                      charge(4);   // CLR.W D0
    move_l_m(D0, A1 + 4);                           charge(16);  // MOVE.L D0,4(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_w_m(read16(pi_w(A0)), A1);                 charge(12);  // MOVE.W (A0)+,(A1)
    charge(4);                                                   // NOP
    moveq(51, D0);                                  charge(4);   // MOVEQ #51,D0
group_delay:
    charge(10); if (dbra(D0)) goto group_delay;                  // DBF D0,group_delay
    charge(10); if (dbra(D1)) goto group;                        // DBF D1,group
done:
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    movem_l_load_postinc(0x0703, A7);               charge(52);  // MOVEM.L (A7)+,D0-D1/A0-A2
    tst_b(read8(DEFERRED_VINT_WORK));               charge(12);  // TST.B ($F64F).w
    charge(10); if (!Z()) goto loc_001010;                       // BNE.S loc_001010
loc_00100E:
    RTE();                                                       // RTE
loc_001010:
    move_b_m(0, DEFERRED_VINT_WORK);                charge(16);  // MOVE.B #0,($F64F).w
    movem_l_store_predec(0x7FFF, A7);               charge(128); // MOVEM.L D0-A6,-(A7)
    JSR(0x00101E, func_00095A, 18);                              // JSR ($095A).w
    movem_l_load_postinc(0x7FFF, A7);               charge(132); // MOVEM.L (A7)+,D0-A6
    RTE();                                                       // RTE
}
uint32_t func_000F92(uint32_t) { return water_top_slow(0x000F92); }
uint32_t func_00100E(uint32_t) { return water_top_slow(0x00100E); }
uint32_t func_001010(uint32_t) { return water_top_slow(0x001010); }

// Water line for one zone: the whole CRAM from palette_water at once, interrupts masked;
// the return from the interrupt at 0x00109A, the deferred shared level work at 0x00109C.
static uint32_t water_whole_palette(uint32_t entry) {
    switch (entry) {
    case 0x001024: goto loc_001024;
    case 0x00109A: goto loc_00109A;
    case 0x00109C: goto loc_00109C;
    }
loc_001024:
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    tst_w(read16(VINT_RAN_FLAG));                   charge(12);  // TST.W ($F644).w
    charge(8); if (Z()) goto loc_00109A;                         // BEQ.S loc_00109A
    move_w_m(0, VINT_RAN_FLAG);                     charge(16);  // MOVE.W #0,($F644).w
    movem_l_store_predec(0x0300, A7);               charge(24);  // MOVEM.L A0-A1,-(A7)
    movea_l(VDP_DATA, A1);                          charge(12);  // LEA ($C00000).l,A1
    move_w_m(0x8ADF, A1 + 4);                       charge(16);  // MOVE.W #$8ADF,4(A1)
    movea_l(abs_w(PALETTE_WATER), A0);              charge(8);   // LEA ($F080).w,A0
    move_l_m(0xC0000000, A1 + 4);                   charge(24);  // MOVE.L #$C0000000,4(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    move_l_m(read32(pi_l(A0)), A1);                 charge(20);  // MOVE.L (A0)+,(A1)
    movem_l_load_postinc(0x0300, A7);               charge(28);  // MOVEM.L (A7)+,A0-A1
    tst_b(read8(DEFERRED_VINT_WORK));               charge(12);  // TST.B ($F64F).w
    charge(10); if (!Z()) goto loc_00109C;                       // BNE.S loc_00109C
loc_00109A:
    RTE();                                                       // RTE
loc_00109C:
    clr_b_m(DEFERRED_VINT_WORK);                    charge(16);  // CLR.B ($F64F).w
    movem_l_store_predec(0x7FFF, A7);               charge(128); // MOVEM.L D0-A6,-(A7)
    JSR(0x0010A8, func_00095A, 18);                              // JSR ($095A).w
    movem_l_load_postinc(0x7FFF, A7);               charge(132); // MOVEM.L (A7)+,D0-A6
    RTE();                                                       // RTE
}
uint32_t func_001024(uint32_t) { return water_whole_palette(0x001024); }
uint32_t func_00109A(uint32_t) { return water_whole_palette(0x00109A); }
uint32_t func_00109C(uint32_t) { return water_whole_palette(0x00109C); }
