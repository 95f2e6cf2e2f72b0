// The vertical-blank handler: latches the vertical scroll, runs the vertical-blank routine
// that the current screen asked for through vint_routine and the ROM table at 0x0005E6,
// and counts the frame. A vertical blank that finds no request is a lag frame: the lag
// path keeps the level display steady (palette, line interrupt, split-screen scroll and
// sprites) without consuming anything the main loop has prepared.
#include "game/system/interrupts.h"
#include "game/system/ram.h"
#include "game/system/routines.h"
#include "game/system/vblank_transfers.h"
#include "runtime/translated.h"

// Offsets of the vertical-blank routines from this address, one signed word per even
// value of vint_routine (bits 1 to 5).
static constexpr uint32_t VINT_TABLE = 0x0005E6;

// Handler entry: save the registers; with a request, wait for the blanking period, send
// the vertical scroll, take and clear the request and run its routine.
uint32_t func_000584(uint32_t v) {
    charge(4);                                                   // NOP
    movem_l_store_predec(0x7FFF, A7);               charge(128); // MOVEM.L D0-A6,-(A7)
    tst_b(read8(VINT_ROUTINE));                     charge(12);  // TST.B ($F62A).w
    charge(12); if (Z()) JMP(0x000608);                          // BEQ.W lag path
wait:
    move_w(read16(VDP_CTRL), D0);                   charge(16);  // MOVE.W ($C00004).l,D0
    and_w(0x0008, D0);                              charge(8);   // ANDI.W #8,D0
    charge(8); if (Z()) goto wait;                               // BEQ.S
    vblank_vscroll_write();
    vblank_console_delay();
    move_b(read8(VINT_ROUTINE), D0);                charge(12);  // MOVE.B ($F62A).w,D0
    move_b_m(0, VINT_ROUTINE);                      charge(16);  // MOVE.B #0,($F62A).w
    move_w_m(1, VINT_RAN_FLAG);                     charge(16);  // MOVE.W #1,($F644).w
    and_w(0x003E, D0);                              charge(8);   // ANDI.W #$3E,D0
    move_w(read16(VINT_TABLE + sext_w(D0)), D0);    charge(14);  // MOVE.W table(PC,D0.W),D0
    JSR_ADDR(0x0005DC, VINT_TABLE + sext_w(D0), 22);             // JSR table(PC,D0.W)
    JMP(0x0005DC);
}

// Handler exit: count the frame, restore the registers, return from the interrupt.
uint32_t func_0005DC(uint32_t v) {
    add_l_m(1, INTERNAL_FRAME);                     charge(24);  // ADDQ.L #1,($FE0C).w
    movem_l_load_postinc(0x7FFF, A7);               charge(132); // MOVEM.L (A7)+,D0-A6
    RTE();
}

// Routine of table index 0 (a request without bits 1 to 5): drop the return address and
// handle the frame as a lag frame.
uint32_t func_000606(uint32_t v) {
    adda_l(4, A7); discard_return();                charge(8);   // ADDQ.L #4,A7
    JMP(0x000608);
}

// Lag path: count the lag frame; only the level modes keep their display up.
uint32_t func_000608(uint32_t v) {
    add_w_m(1, LAG_FRAME_COUNT);                    charge(16);  // ADDQ.W #1,($F628).w
    cmp_b(0x88, read8(GAME_MODE));                  charge(16);  // CMPI.B #$88,($F600).w
    charge(8); if (Z()) JMP(0x00062E);                           // BEQ.S
    cmp_b(0x8C, read8(GAME_MODE));                  charge(16);  // CMPI.B #$8C,($F600).w
    charge(8); if (Z()) JMP(0x00062E);                           // BEQ.S
    cmp_b(0x08, read8(GAME_MODE));                  charge(16);  // CMPI.B #8,($F600).w
    charge(8); if (Z()) JMP(0x00062E);                           // BEQ.S
    cmp_b(0x0C, read8(GAME_MODE));                  charge(16);  // CMPI.B #$C,($F600).w
    charge(8); if (Z()) JMP(0x00062E);                           // BEQ.S
    charge(10);                                                  // BRA.S exit
    JMP(0x0005DC);
}

// Level lag frame with water: the palette (water palette first when asked) and the
// line-interrupt register.
uint32_t func_00062E(uint32_t v) {
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(12); if (Z()) JMP(0x0006C4);                          // BEQ.W
    move_w(read16(VDP_CTRL), D0);                   charge(16);  // MOVE.W ($C00004).l,D0
    vblank_console_delay();
    move_w_m(1, VINT_RAN_FLAG);                     charge(16);  // MOVE.W #1,($F644).w
    vblank_z80_hold();
    tst_b(read8(WATER_PALETTE_FIRST));              charge(12);  // TST.B ($F64E).w
    charge(10); if (!Z()) JMP(0x000690);                         // BNE.S
    vblank_dma(TRANSFER_PALETTE);
    charge(10);                                                  // BRA.S
    JMP(0x0006B4);
}

// The water palette instead.
uint32_t func_000690(uint32_t v) {
    vblank_dma(TRANSFER_PALETTE_WATER);
    JMP(0x0006B4);
}

// Line-interrupt register, Z80 released, exit.
uint32_t func_0006B4(uint32_t v) {
    {
        uint32_t w = read16(HINT_REG_CACHE);
        write16(A5, w); flags_move_w(w);            charge(16);  // MOVE.W ($F624).w,(A5)
    }
    vblank_z80_release();
    charge(10);                                                  // BRA.W exit
    JMP(0x0005DC);
}

// Level lag frame without water: the line-interrupt register and, in split screen, the
// vertical scroll and the upper half's sprite table of the current bank (no bank swap).
uint32_t func_0006C4(uint32_t v) {
    move_w(read16(VDP_CTRL), D0);                   charge(16);  // MOVE.W ($C00004).l,D0
    vblank_console_delay();
    move_w_m(1, VINT_RAN_FLAG);                     charge(16);  // MOVE.W #1,($F644).w
    move_w_m(read16(HINT_REG_CACHE), VDP_CTRL);     charge(24);  // MOVE.W ($F624).w,($C00004).l
    vblank_z80_hold();
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(8); if (Z()) JMP(0x000762);                           // BEQ.S
    vblank_vscroll_write();
    tst_w(read16(SPLIT_SPRITE_BANK));               charge(12);  // TST.W ($EF3C).w
    charge(10); if (!Z()) goto bank_set;                         // BNE.S
    vblank_dma(TRANSFER_SPLIT_UPPER);
    charge(10);                                                  // BRA.S
    JMP(0x000762);
bank_set:
    vblank_dma(TRANSFER_SPRITES);
    JMP(0x000762);
}

// Z80 released, exit.
uint32_t func_000762(uint32_t v) {
    vblank_z80_release();
    charge(10);                                                  // BRA.W exit
    JMP(0x0005DC);
}
