// The vertical-blank handler: latches the vertical scroll, runs the vertical-blank routine
// that the current screen asked for through vint_routine and the ROM table at 0x0005E6,
// and counts the frame. A vertical blank that finds no request is a lag frame: the lag
// path keeps the level display steady (palette, line interrupt, split-screen scroll and
// sprites) without consuming anything the main loop has prepared.
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// One body with the handler's entries: the handler (0x000584) and its exit (0x0005DC);
// the routine of table index 0 (0x000606), which drops its return address and runs the
// lag path (0x000608); the level lag frame with water (0x00062E, the water palette
// 0x000690, the line register 0x0006B4) and without (0x0006C4, 0x000762).
static uint32_t vblank_handler(uint32_t entry) {
    switch (entry) {
    case 0x000584: goto loc_000584;
    case 0x0005DC: goto loc_0005DC;
    case 0x000606: goto loc_000606;
    case 0x000608: goto loc_000608;
    case 0x00062E: goto loc_00062E;
    case 0x000690: goto loc_000690;
    case 0x0006B4: goto loc_0006B4;
    case 0x0006C4: goto loc_0006C4;
    case 0x000762: goto loc_000762;
    }
    // Save the registers; with a request, wait for the blanking period, send the vertical
    // scroll, take and clear the request and run its routine from the table's offsets
    // (one signed word per even value of vint_routine, bits 1 to 5).
loc_000584:
    charge(4);                                                   // NOP
    movem_l_store_predec(0x7FFF, A7);               charge(128); // MOVEM.L D0-A6,-(A7)
    tst_b(read8(VINT_ROUTINE));                     charge(12);  // TST.B ($F62A).w
    charge(12); if (Z()) goto loc_000608;                        // BEQ.W loc_000608
wait:
    move_w(read16(VDP_CTRL), D0);                   charge(16);  // MOVE.W ($C00004).l,D0
    and_w(0x0008, D0);                              charge(8);   // ANDI.W #8,D0
    charge(8); if (Z()) goto wait;                               // BEQ.S wait
    move_l_m(0x40000010, VDP_CTRL);                 charge(28);  // MOVE.L #$40000010,($C00004).l
    move_l_m(read32(VSCROLL_FACTOR), VDP_DATA);     charge(32);  // MOVE.L ($F616).w,($C00000).l
    btst_m(6, CONSOLE_VERSION);                     charge(16);  // BTST #6,($FFD8).w
    charge(8); if (Z()) goto delay_done;                         // BEQ.S delay_done
    move_w(0x0700, D0);                             charge(8);   // MOVE.W #$700,D0
delay:
    charge(10); if (dbra(D0)) goto delay;                        // DBF D0,delay
delay_done:
    move_b(read8(VINT_ROUTINE), D0);                charge(12);  // MOVE.B ($F62A).w,D0
    move_b_m(0, VINT_ROUTINE);                      charge(16);  // MOVE.B #0,($F62A).w
    move_w_m(1, VINT_RAN_FLAG);                     charge(16);  // MOVE.W #1,($F644).w
    and_w(0x003E, D0);                              charge(8);   // ANDI.W #$3E,D0
    move_w(read16(0x0005E6 + sext_w(D0)), D0);      charge(14);  // MOVE.W $05E6(PC,D0.W),D0
    JSR_ADDR(0x0005DC, 0x0005E6 + sext_w(D0), 22);               // JSR $05E6(PC,D0.W)
    // Exit: count the frame, restore the registers, return from the interrupt.
loc_0005DC:
    add_l_m(1, INTERNAL_FRAME);                     charge(24);  // ADDQ.L #1,($FE0C).w
    movem_l_load_postinc(0x7FFF, A7);               charge(132); // MOVEM.L (A7)+,D0-A6
    RTE();                                                       // RTE
loc_000606:
    adda_l(4, A7); discard_return();                charge(8);   // ADDQ.L #4,A7
    // Lag path: count the lag frame; only the level modes keep their display up.
loc_000608:
    add_w_m(1, LAG_FRAME_COUNT);                    charge(16);  // ADDQ.W #1,($F628).w
    cmp_b(0x88, read8(GAME_MODE));                  charge(16);  // CMPI.B #$88,($F600).w
    charge(8); if (Z()) goto loc_00062E;                         // BEQ.S loc_00062E
    cmp_b(0x8C, read8(GAME_MODE));                  charge(16);  // CMPI.B #$8C,($F600).w
    charge(8); if (Z()) goto loc_00062E;                         // BEQ.S loc_00062E
    cmp_b(0x08, read8(GAME_MODE));                  charge(16);  // CMPI.B #8,($F600).w
    charge(8); if (Z()) goto loc_00062E;                         // BEQ.S loc_00062E
    cmp_b(0x0C, read8(GAME_MODE));                  charge(16);  // CMPI.B #$C,($F600).w
    charge(8); if (Z()) goto loc_00062E;                         // BEQ.S loc_00062E
    charge(10); goto loc_0005DC;                                 // BRA.S loc_0005DC
    // Level lag frame with water: the palette (water palette first when asked) and the
    // line-interrupt register.
loc_00062E:
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(12); if (Z()) goto loc_0006C4;                        // BEQ.W loc_0006C4
    move_w(read16(VDP_CTRL), D0);                   charge(16);  // MOVE.W ($C00004).l,D0
    btst_m(6, CONSOLE_VERSION);                     charge(16);  // BTST #6,($FFD8).w
    charge(8); if (Z()) goto delay_water_done;                   // BEQ.S delay_water_done
    move_w(0x0700, D0);                             charge(8);   // MOVE.W #$700,D0
delay_water:
    charge(10); if (dbra(D0)) goto delay_water;                  // DBF D0,delay_water
delay_water_done:
    move_w_m(1, VINT_RAN_FLAG);                     charge(16);  // MOVE.W #1,($F644).w
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant_water:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant_water;                      // BNE.S grant_water
    tst_b(read8(WATER_PALETTE_FIRST));              charge(12);  // TST.B ($F64E).w
    charge(10); if (!Z()) goto loc_000690;                       // BNE.S loc_000690
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94009340, A5);                       charge(20);  // MOVE.L #$94009340,(A5)
    move_l_m(0x96FE9500, A5);                       charge(20);  // MOVE.L #$96FE9500,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0xC000, A5);                           charge(12);  // MOVE.W #$C000,(A5)
    move_w_m(0x0080, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$80,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
    charge(10); goto loc_0006B4;                                 // BRA.S loc_0006B4
loc_000690:
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94009340, A5);                       charge(20);  // MOVE.L #$94009340,(A5)
    move_l_m(0x96F89540, A5);                       charge(20);  // MOVE.L #$96F89540,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0xC000, A5);                           charge(12);  // MOVE.W #$C000,(A5)
    move_w_m(0x0080, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$80,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
loc_0006B4:
    move_w_m(read16(HINT_REG_CACHE), A5);           charge(16);  // MOVE.W ($F624).w,(A5)
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    charge(10); goto loc_0005DC;                                 // BRA.W loc_0005DC
    // Level lag frame without water: the line-interrupt register and, in split screen,
    // the vertical scroll and the upper half's sprite table of the current bank (no
    // bank swap).
loc_0006C4:
    move_w(read16(VDP_CTRL), D0);                   charge(16);  // MOVE.W ($C00004).l,D0
    btst_m(6, CONSOLE_VERSION);                     charge(16);  // BTST #6,($FFD8).w
    charge(8); if (Z()) goto delay_dry_done;                     // BEQ.S delay_dry_done
    move_w(0x0700, D0);                             charge(8);   // MOVE.W #$700,D0
delay_dry:
    charge(10); if (dbra(D0)) goto delay_dry;                    // DBF D0,delay_dry
delay_dry_done:
    move_w_m(1, VINT_RAN_FLAG);                     charge(16);  // MOVE.W #1,($F644).w
    move_w_m(read16(HINT_REG_CACHE), VDP_CTRL);     charge(24);  // MOVE.W ($F624).w,($C00004).l
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant_dry:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant_dry;                        // BNE.S grant_dry
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(8); if (Z()) goto loc_000762;                         // BEQ.S loc_000762
    move_l_m(0x40000010, VDP_CTRL);                 charge(28);  // MOVE.L #$40000010,($C00004).l
    move_l_m(read32(VSCROLL_FACTOR), VDP_DATA);     charge(32);  // MOVE.L ($F616).w,($C00000).l
    tst_w(read16(SPLIT_SPRITE_BANK));               charge(12);  // TST.W ($EF3C).w
    charge(10); if (!Z()) goto bank_set;                         // BNE.S bank_set
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94019340, A5);                       charge(20);  // MOVE.L #$94019340,(A5)
    move_l_m(0x96BC9540, A5);                       charge(20);  // MOVE.L #$96BC9540,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0x7800, A5);                           charge(12);  // MOVE.W #$7800,(A5)
    move_w_m(0x0083, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$83,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
    charge(10); goto loc_000762;                                 // BRA.S loc_000762
bank_set:
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94019340, A5);                       charge(20);  // MOVE.L #$94019340,(A5)
    move_l_m(0x96FC9500, A5);                       charge(20);  // MOVE.L #$96FC9500,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0x7800, A5);                           charge(12);  // MOVE.W #$7800,(A5)
    move_w_m(0x0083, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$83,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
loc_000762:
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    charge(10); goto loc_0005DC;                                 // BRA.W loc_0005DC
}
uint32_t func_000584(uint32_t) { return vblank_handler(0x000584); }
uint32_t func_0005DC(uint32_t) { return vblank_handler(0x0005DC); }
uint32_t func_000606(uint32_t) { return vblank_handler(0x000606); }
uint32_t func_000608(uint32_t) { return vblank_handler(0x000608); }
uint32_t func_00062E(uint32_t) { return vblank_handler(0x00062E); }
uint32_t func_000690(uint32_t) { return vblank_handler(0x000690); }
uint32_t func_0006B4(uint32_t) { return vblank_handler(0x0006B4); }
uint32_t func_0006C4(uint32_t) { return vblank_handler(0x0006C4); }
uint32_t func_000762(uint32_t) { return vblank_handler(0x000762); }
