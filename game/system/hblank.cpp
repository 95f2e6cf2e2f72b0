// The horizontal-blank (line) interrupt: the entry jumps through the RAM vector that each
// screen sets. Behind it: the split screen's switch to the lower half, four water-line
// routines that rewrite a list of 3-colour CRAM groups from the other palette one group at
// a time, and one that rewrites the whole CRAM from the water palette. Each acts at most
// once per frame (while vint_ran_flag is set); the water routines also run the shared
// level work when the level's vertical blank left it to them.
#include "game/system/interrupts.h"
#include "game/system/ram.h"
#include "game/system/routines.h"
#include "game/system/vblank_transfers.h"
#include "runtime/translated.h"

// Entry: jump through hint_vector.
uint32_t func_000D0C(uint32_t v) {
    charge(10);                                                  // JMP ($FFF6).w
    JMP(HINT_VECTOR);
}

// Split screen: at the line between the halves, display off, the lower half's vertical
// scroll and sprite table, display on again.
uint32_t func_000D10(uint32_t v) {
    tst_w(read16(VINT_RAN_FLAG));                   charge(12);  // TST.W ($F644).w
    charge(12); if (Z()) JMP(0x000DD6);                          // BEQ.W
    move_w_m(0, VINT_RAN_FLAG);                     charge(16);  // MOVE.W #0,($F644).w
    movem_l_store_predec(0x2001, A7);               charge(24);  // MOVEM.L D0/A5,-(A7)
wait_off:
    move_w(read16(VDP_CTRL), D0);                   charge(16);  // MOVE.W ($C00004).l,D0
    btst_l(2, D0);                                  charge(10);  // BTST #2,D0
    charge(8); if (Z()) goto wait_off;                           // BEQ.S
    move_w(read16(VDP_REG1_CACHE), D0);             charge(12);  // MOVE.W ($F60E).w,D0
    and_b(0xBF, D0);                                charge(8);   // ANDI.B #$BF,D0
    move_w_m(D0, VDP_CTRL);                         charge(16);  // MOVE.W D0,($C00004).l
    move_l_m(0x40000010, VDP_CTRL);                 charge(28);  // MOVE.L #$40000010,($C00004).l
    move_l_m(read32(VSCROLL_LOWER_LATCH), VDP_DATA); charge(32); // MOVE.L ($EE3A).w,($C00000).l
    vblank_z80_hold();
    tst_w(read16(SPLIT_SPRITE_BANK));               charge(12);  // TST.W ($EF3C).w
    charge(10); if (!Z()) goto bank_set;                         // BNE.S
    vblank_dma(TRANSFER_SPLIT_LOWER_0);
    charge(10); goto released;                                   // BRA.S
bank_set:
    vblank_dma(TRANSFER_SPLIT_LOWER_1);
released:
    vblank_z80_release();
wait_on:
    move_w(read16(VDP_CTRL), D0);                   charge(16);  // MOVE.W ($C00004).l,D0
    btst_l(2, D0);                                  charge(10);  // BTST #2,D0
    charge(8); if (Z()) goto wait_on;                            // BEQ.S
    move_w(read16(VDP_REG1_CACHE), D0);             charge(12);  // MOVE.W ($F60E).w,D0
    or_b(0x40, D0);                                 charge(8);   // ORI.B #$40,D0
    move_w_m(D0, VDP_CTRL);                         charge(16);  // MOVE.W D0,($C00004).l
    movem_l_load_postinc(0x2001, A7);               charge(28);  // MOVEM.L (A7)+,D0/A5
    JMP(0x000DD6);
}

// The water-line routines differ only in these.
struct hblank_water_member {
    uint32_t source;         // palette the groups are copied from
    uint32_t first_delay;    // D0 of the delay before the first group
    uint32_t nops;           // no-operation instructions per group
    uint32_t group_delay;    // D0 of the delay after each group
    uint32_t exit;           // its return from exception
    uint32_t tail;           // its deferred-work tail
};

// Water line: line counter off for the rest of the frame, then the swap list's groups
// (fewer when the line is below line 200, none when it is too far below), each followed
// by a delay so that the groups change on successive lines.
static uint32_t hblank_water_line(const hblank_water_member& m) {
    tst_w(read16(VINT_RAN_FLAG));                   charge(12);  // TST.W ($F644).w
    charge(12); if (Z()) JMP(m.exit);                            // BEQ.W
    move_w_m(0, VINT_RAN_FLAG);                     charge(16);  // MOVE.W #0,($F644).w
    movem_l_store_predec(0x0703, A7);               charge(48);  // MOVEM.L D0-D1/A0-A2,-(A7)
    movea_l(VDP_DATA, A1);                          charge(12);  // LEA ($C00000).l,A1
    write16(A1 + 4, 0x8AFF); flags_move_w(0x8AFF);  charge(16);  // MOVE.W #$8AFF,4(A1)
    vblank_z80_hold();
    movea_l(read32(HINT_PALETTE_PTR), A2);          charge(16);  // MOVEA.L ($F62E).w,A2
    move_w(m.first_delay, D0);                      charge(8);   // MOVE.W #n,D0
first_delay:
    charge(10); if (dbra(D0)) goto first_delay;                  // DBF D0,*
    move_w(read16(A2), D1); A2 += 2;                charge(8);   // MOVE.W (A2)+,D1
    move_b(read8(HINT_LINE), D0);                   charge(12);  // MOVE.B ($F625).w,D0
    sub_b(200, D0);                                 charge(8);   // SUBI.B #200,D0
    charge(8); if (C()) goto group;                              // BCS.S
    sub_b(D0, D1);                                  charge(4);   // SUB.B D0,D1
    charge(8); if (C()) goto done;                               // BCS.S
group:
    move_w(read16(A2), D0); A2 += 2;                charge(8);   // MOVE.W (A2)+,D0
    movea_l(m.source, A0);                          charge(8);   // LEA (palette).w,A0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    add_w(0xC000, D0);                              charge(8);   // ADDI.W #$C000,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    clr_w(D0);                                      charge(4);   // CLR.W D0
    write32(A1 + 4, D0); flags_move_l(D0);          charge(16);  // MOVE.L D0,4(A1)
    {
        uint32_t l = read32(A0); A0 += 4;
        write32(A1, l); flags_move_l(l);            charge(20);  // MOVE.L (A0)+,(A1)
    }
    {
        uint32_t w = read16(A0); A0 += 2;
        write16(A1, w); flags_move_w(w);            charge(12);  // MOVE.W (A0)+,(A1)
    }
    for (uint32_t i = 0; i < m.nops; i++) charge(4);             // NOP
    move_w(m.group_delay, D0);                      charge(8);   // MOVE.W #n,D0
group_delay:
    charge(10); if (dbra(D0)) goto group_delay;                  // DBF D0,*
    charge(10); if (dbra(D1)) goto group;                        // DBF D1
done:
    vblank_z80_release();
    movem_l_load_postinc(0x0703, A7);               charge(52);  // MOVEM.L (A7)+,D0-D1/A0-A2
    tst_b(read8(DEFERRED_VINT_WORK));               charge(12);  // TST.B ($F64F).w
    charge(10); if (!Z()) JMP(m.tail);                           // BNE.S
    JMP(m.exit);
}

// The deferred shared level work of a water routine, with every register saved.
static uint32_t hblank_deferred_work(uint32_t return_address) {
    move_b_m(0, DEFERRED_VINT_WORK);                charge(16);  // MOVE.B #0,($F64F).w
    movem_l_store_predec(0x7FFF, A7);               charge(128); // MOVEM.L D0-A6,-(A7)
    JSR(return_address, func_00095A, 18);                        // JSR ($095A).w
    movem_l_load_postinc(0x7FFF, A7);               charge(132); // MOVEM.L (A7)+,D0-A6
    RTE();
}

// Water line from palette_water, short delays.
uint32_t func_000DD8(uint32_t v) {
    return hblank_water_line({PALETTE_WATER, 12, 2, 36, 0x000E56, 0x000E58});
}

// Water covering the top of the screen: from palette, short delays.
uint32_t func_000E6C(uint32_t v) {
    return hblank_water_line({PALETTE, 12, 2, 36, 0x000EEA, 0x000EEC});
}

// Water line from palette_water, long delays (consoles with a slow speed probe count).
uint32_t func_000F00(uint32_t v) {
    return hblank_water_line({PALETTE_WATER, 27, 1, 51, 0x000F7C, 0x000F7E});
}

// Water covering the top of the screen: from palette, long delays.
uint32_t func_000F92(uint32_t v) {
    return hblank_water_line({PALETTE, 27, 1, 51, 0x00100E, 0x001010});
}

// Water line for one zone: the whole CRAM from palette_water at once, interrupts masked.
uint32_t func_001024(uint32_t v) {
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    tst_w(read16(VINT_RAN_FLAG));                   charge(12);  // TST.W ($F644).w
    charge(12); if (Z()) JMP(0x00109A);                          // BEQ.W
    move_w_m(0, VINT_RAN_FLAG);                     charge(16);  // MOVE.W #0,($F644).w
    movem_l_store_predec(0x0300, A7);               charge(24);  // MOVEM.L A0-A1,-(A7)
    movea_l(VDP_DATA, A1);                          charge(12);  // LEA ($C00000).l,A1
    write16(A1 + 4, 0x8ADF); flags_move_w(0x8ADF);  charge(16);  // MOVE.W #$8ADF,4(A1)
    movea_l(abs_w(PALETTE_WATER), A0);              charge(8);   // LEA ($F080).w,A0
    write32(A1 + 4, 0xC0000000); flags_move_l(0xC0000000); charge(24); // MOVE.L #$C0000000,4(A1)
    for (int i = 0; i < 32; i++) {
        uint32_t l = read32(A0); A0 += 4;
        write32(A1, l); flags_move_l(l);            charge(20);  // MOVE.L (A0)+,(A1) (x32)
    }
    movem_l_load_postinc(0x0300, A7);               charge(28);  // MOVEM.L (A7)+,A0-A1
    tst_b(read8(DEFERRED_VINT_WORK));               charge(12);  // TST.B ($F64F).w
    charge(10); if (!Z()) JMP(0x00109C);                         // BNE.S
    JMP(0x00109A);
}

// Returns from the interrupt that end the routines above.
uint32_t func_000DD6(uint32_t v) { RTE(); }
uint32_t func_000E56(uint32_t v) { RTE(); }
uint32_t func_000EEA(uint32_t v) { RTE(); }
uint32_t func_000F7C(uint32_t v) { RTE(); }
uint32_t func_00100E(uint32_t v) { RTE(); }
uint32_t func_00109A(uint32_t v) { RTE(); }

// Deferred-work tails of the water routines.
uint32_t func_000E58(uint32_t v) { return hblank_deferred_work(0x000E66); }
uint32_t func_000EEC(uint32_t v) { return hblank_deferred_work(0x000EFA); }
uint32_t func_000F7E(uint32_t v) { return hblank_deferred_work(0x000F8C); }
uint32_t func_001010(uint32_t v) { return hblank_deferred_work(0x00101E); }
uint32_t func_00109C(uint32_t v) { return hblank_deferred_work(0x0010AA); }
