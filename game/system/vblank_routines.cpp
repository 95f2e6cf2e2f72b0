// The vertical-blank routines that the screens request through vint_routine, the level's
// vertical-blank work, the common work most routines share (pads, palette, sprite table,
// horizontal scroll, DMA queue) and the shared level work (HUD counters, lag counter,
// pattern-load step, screen timer). The routines run the pattern-load steps at 0x0017D8
// (6 tiles) and 0x0017F4 (3 tiles) and end with the RAM-decompression step at 0x001BF0,
// which they jump to so that its return ends the routine.
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Common work, then the screen timer.
uint32_t func_00076E(uint32_t) {
    JSR(0x000772, func_000C50, 18);                              // BSR.W $000C50
    tst_w(read16(SCREEN_TIMER));                    charge(12);  // TST.W ($F614).w
    charge(12); if (Z()) goto timer_done;                        // BEQ.W timer_done
    sub_w_m(1, SCREEN_TIMER);                       charge(16);  // SUBQ.W #1,($F614).w
timer_done:
    RTS();                                                       // RTS
}

// Pads every 16th frame only, the timer, then the RAM-decompression step; no transfers.
uint32_t func_000780(uint32_t) {
    move_b(read8(INTERNAL_FRAME + 3), D0);          charge(12);  // MOVE.B ($FE0F).w,D0
    and_b(0x0F, D0);                                charge(8);   // ANDI.B #$F,D0
    charge(10); if (!Z()) goto timer;                            // BNE.S timer
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S grant
    JSR(0x0007A0, func_0010DE, 18);                              // BSR.W $0010DE
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
timer:
    tst_w(read16(SCREEN_TIMER));                    charge(12);  // TST.W ($F614).w
    charge(12); if (Z()) goto timer_done;                        // BEQ.W timer_done
    sub_w_m(1, SCREEN_TIMER);                       charge(16);  // SUBQ.W #1,($F614).w
timer_done:
    charge(12); JMP(0x001BF0);                                   // JMP ($001BF0).l
}

// Title screen: its palette step first, so the changed palette goes out this frame.
uint32_t func_0007BA(uint32_t) {
    JSR(0x0007BE, func_004352, 18);                              // JSR ($4352).w
    JSR(0x0007C2, func_000C50, 18);                              // BSR.W $000C50
    move_w_m(read16(JOY_HELD), MENU_JOY_COPY);      charge(20);  // MOVE.W ($F604).w,($F748).w
    JSR(0x0007CC, func_0017D8, 18);                              // BSR.W $0017D8
    tst_w(read16(SCREEN_TIMER));                    charge(12);  // TST.W ($F614).w
    charge(12); if (Z()) goto timer_done;                        // BEQ.W timer_done
    sub_w_m(1, SCREEN_TIMER);                       charge(16);  // SUBQ.W #1,($F614).w
timer_done:
    RTS();                                                       // RTS
}

// Common work only.
uint32_t func_0007DA(uint32_t) {
    JSR(0x0007DE, func_000C50, 18);                              // BSR.W $000C50
    RTS();                                                       // RTS
}

// The level's vertical-blank work. Entry 0x0007E0, the level's table entry, sends game
// mode 0x34 exactly to the grid-map work and every other mode into the level work
// (0x0007EA): pads with the Z80 bus held until the plane updates are done; in a flash
// frame CRAM turns white (colour 32 black) in place of the palette and line register
// (0x000838); then horizontal scroll, sprites, DMA queue, lower-half scroll latch and plane
// updates (0x00088C); then the Z80 goes again and the line interrupt may come in. With
// water whose line is above line 92 the shared level work is left to the water line's
// routine.
static uint32_t level_work(uint32_t entry) {
    switch (entry) {
    case 0x0007E0: goto loc_0007E0;
    case 0x0007EA: goto loc_0007EA;
    case 0x000838: goto loc_000838;
    case 0x00088C: goto loc_00088C;
    }
loc_0007E0:
    cmp_b(0x34, read8(GAME_MODE));                  charge(16);  // CMPI.B #$34,($F600).w
    charge(12); if (Z()) JMP(0x000C20);                          // BEQ.W $000C20
loc_0007EA:
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S grant
    JSR(0x000800, func_0010DE, 18);                              // BSR.W $0010DE
    tst_b(read8(SCREEN_FLASH_FRAMES));              charge(12);  // TST.B ($F666).w
    charge(12); if (Z()) goto loc_000838;                        // BEQ.W loc_000838
    sub_b_m(1, SCREEN_FLASH_FRAMES);                charge(16);  // SUBQ.B #1,($F666).w
    move_l_m(0xC0000000, VDP_CTRL);                 charge(28);  // MOVE.L #$C0000000,($C00004).l
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    moveq(31, D1);                                  charge(4);   // MOVEQ #31,D1
white_low:
    move_w_m(0x0EEE, A6);                           charge(12);  // MOVE.W #$EEE,(A6)
    charge(10); if (dbra(D1)) goto white_low;                    // DBF D1,white_low
    move_w_m(0x0000, A6);                           charge(12);  // MOVE.W #0,(A6)
    moveq(30, D1);                                  charge(4);   // MOVEQ #30,D1
white_high:
    move_w_m(0x0EEE, A6);                           charge(12);  // MOVE.W #$EEE,(A6)
    charge(10); if (dbra(D1)) goto white_high;                   // DBF D1,white_high
    charge(10); goto loc_00088C;                                 // BRA.W loc_00088C
loc_000838:
    tst_b(read8(WATER_PALETTE_FIRST));              charge(12);  // TST.B ($F64E).w
    charge(10); if (!Z()) goto water_palette;                    // BNE.S water_palette
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94009340, A5);                       charge(20);  // MOVE.L #$94009340,(A5)
    move_l_m(0x96FE9500, A5);                       charge(20);  // MOVE.L #$96FE9500,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0xC000, A5);                           charge(12);  // MOVE.W #$C000,(A5)
    move_w_m(0x0080, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$80,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
    charge(10); goto palette_sent;                               // BRA.S palette_sent
water_palette:
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94009340, A5);                       charge(20);  // MOVE.L #$94009340,(A5)
    move_l_m(0x96F89540, A5);                       charge(20);  // MOVE.L #$96F89540,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0xC000, A5);                           charge(12);  // MOVE.W #$C000,(A5)
    move_w_m(0x0080, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$80,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
palette_sent:
    move_w_m(read16(HINT_REG_CACHE), A5);           charge(16);  // MOVE.W ($F624).w,(A5)
loc_00088C:
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x940193C0, A5);                       charge(20);  // MOVE.L #$940193C0,(A5)
    move_l_m(0x96F09500, A5);                       charge(20);  // MOVE.L #$96F09500,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0x7000, A5);                           charge(12);  // MOVE.W #$7000,(A5)
    move_w_m(0x0083, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$83,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(12); if (Z()) goto sprite_table;                      // BEQ.W sprite_table
    tst_w(read16(SPLIT_SPRITE_SWAP));               charge(12);  // TST.W ($EF3E).w
    charge(8); if (Z()) goto no_swap;                            // BEQ.S no_swap
    clr_w_m(SPLIT_SPRITE_SWAP);                     charge(16);  // CLR.W ($EF3E).w
    not_w_m(SPLIT_SPRITE_BANK);                     charge(16);  // NOT.W ($EF3C).w
no_swap:
    tst_w(read16(SPLIT_SPRITE_BANK));               charge(12);  // TST.W ($EF3C).w
    charge(10); if (!Z()) goto sprite_table;                     // BNE.W sprite_table
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94019340, A5);                       charge(20);  // MOVE.L #$94019340,(A5)
    move_l_m(0x96BC9540, A5);                       charge(20);  // MOVE.L #$96BC9540,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0x7800, A5);                           charge(12);  // MOVE.W #$7800,(A5)
    move_w_m(0x0083, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$83,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
    charge(10); goto sprites_sent;                               // BRA.S sprites_sent
sprite_table:
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94019340, A5);                       charge(20);  // MOVE.L #$94019340,(A5)
    move_l_m(0x96FC9500, A5);                       charge(20);  // MOVE.L #$96FC9500,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0x7800, A5);                           charge(12);  // MOVE.W #$7800,(A5)
    move_w_m(0x0083, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$83,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
sprites_sent:
    JSR(0x00091C, func_001588, 18);                              // BSR.W $001588
    move_l_m(read32(VSCROLL_FACTOR_LOWER), VSCROLL_LOWER_LATCH); charge(28);  // MOVE.L ($F61E).w,($EE3A).w
    JSR(0x000928, func_04E800, 20);                              // JSR ($04E800).l
    JSR(0x00092E, func_04E758, 20);                              // JSR ($04E758).l
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    move_to_sr(0x2300);                             charge(16);  // MOVE #$2300,SR
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(8); if (Z()) goto shared;                             // BEQ.S shared
    cmp_b(0x5C, read8(HINT_LINE));                  charge(16);  // CMPI.B #$5C,($F625).w
    charge(10); if (!C()) goto shared;                           // BCC.S shared
    move_b_m(1, DEFERRED_VINT_WORK);                charge(16);  // MOVE.B #1,($F64F).w
    charge(10); JMP(0x001BF0);                                   // BRA.W $001BF0
shared:
    JSR(0x000956, func_00095A, 18);                              // BSR.W $00095A
    charge(10); JMP(0x001BF0);                                   // BRA.W $001BF0
}
uint32_t func_0007E0(uint32_t) { return level_work(0x0007E0); }
uint32_t func_0007EA(uint32_t) { return level_work(0x0007EA); }
uint32_t func_000838(uint32_t) { return level_work(0x000838); }
uint32_t func_00088C(uint32_t) { return level_work(0x00088C); }

// Shared level work: HUD counters, the lag counter back to 0, a slow pattern-load step,
// the screen timer.
uint32_t func_00095A(uint32_t) {
    JSR(0x000960, func_00DD06, 20);                              // JSR ($00DD06).l
    move_w_m(0, LAG_FRAME_COUNT);                   charge(16);  // MOVE.W #0,($F628).w
    JSR(0x00096A, func_0017F4, 18);                              // BSR.W $0017F4
    tst_w(read16(SCREEN_TIMER));                    charge(12);  // TST.W ($F614).w
    charge(12); if (Z()) goto timer_done;                        // BEQ.W timer_done
    sub_w_m(1, SCREEN_TIMER);                       charge(16);  // SUBQ.W #1,($F614).w
timer_done:
    RTS();                                                       // RTS
}

// The level work's transfers without the plane updates and the shared level work.
uint32_t func_000978(uint32_t) {
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S grant
    JSR(0x00098E, func_0010DE, 18);                              // BSR.W $0010DE
    tst_b(read8(WATER_PALETTE_FIRST));              charge(12);  // TST.B ($F64E).w
    charge(10); if (!Z()) goto water_palette;                    // BNE.S water_palette
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94009340, A5);                       charge(20);  // MOVE.L #$94009340,(A5)
    move_l_m(0x96FE9500, A5);                       charge(20);  // MOVE.L #$96FE9500,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0xC000, A5);                           charge(12);  // MOVE.W #$C000,(A5)
    move_w_m(0x0080, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$80,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
    charge(10); goto palette_sent;                               // BRA.S palette_sent
water_palette:
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94009340, A5);                       charge(20);  // MOVE.L #$94009340,(A5)
    move_l_m(0x96F89540, A5);                       charge(20);  // MOVE.L #$96F89540,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0xC000, A5);                           charge(12);  // MOVE.W #$C000,(A5)
    move_w_m(0x0080, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$80,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
palette_sent:
    move_w_m(read16(HINT_REG_CACHE), A5);           charge(16);  // MOVE.W ($F624).w,(A5)
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x940193C0, A5);                       charge(20);  // MOVE.L #$940193C0,(A5)
    move_l_m(0x96F09500, A5);                       charge(20);  // MOVE.L #$96F09500,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0x7000, A5);                           charge(12);  // MOVE.W #$7000,(A5)
    move_w_m(0x0083, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$83,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(12); if (Z()) goto sprite_table;                      // BEQ.W sprite_table
    tst_w(read16(SPLIT_SPRITE_SWAP));               charge(12);  // TST.W ($EF3E).w
    charge(8); if (Z()) goto no_swap;                            // BEQ.S no_swap
    clr_w_m(SPLIT_SPRITE_SWAP);                     charge(16);  // CLR.W ($EF3E).w
    not_w_m(SPLIT_SPRITE_BANK);                     charge(16);  // NOT.W ($EF3C).w
no_swap:
    tst_w(read16(SPLIT_SPRITE_BANK));               charge(12);  // TST.W ($EF3C).w
    charge(10); if (!Z()) goto sprite_table;                     // BNE.W sprite_table
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94019340, A5);                       charge(20);  // MOVE.L #$94019340,(A5)
    move_l_m(0x96BC9540, A5);                       charge(20);  // MOVE.L #$96BC9540,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0x7800, A5);                           charge(12);  // MOVE.W #$7800,(A5)
    move_w_m(0x0083, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$83,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
    charge(10); goto sprites_sent;                               // BRA.S sprites_sent
sprite_table:
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94019340, A5);                       charge(20);  // MOVE.L #$94019340,(A5)
    move_l_m(0x96FC9500, A5);                       charge(20);  // MOVE.L #$96FC9500,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0x7800, A5);                           charge(12);  // MOVE.W #$7800,(A5)
    move_w_m(0x0083, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$83,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
sprites_sent:
    JSR(0x000A72, func_001588, 18);                              // BSR.W $001588
    move_l_m(read32(VSCROLL_FACTOR_LOWER), VSCROLL_LOWER_LATCH); charge(28);  // MOVE.L ($F61E).w,($EE3A).w
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    JSR(0x000A84, func_0017D8, 18);                              // BSR.W $0017D8
    charge(10); JMP(0x001BF0);                                   // BRA.W $001BF0
}

// Common work, and the same routine again next frame even without a new request.
uint32_t func_000A88(uint32_t) {
    JSR(0x000A8C, func_000C50, 18);                              // BSR.W $000C50
    move_b_m(0x0E, VINT_ROUTINE);                   charge(16);  // MOVE.B #$E,($F62A).w
    RTS();                                                       // RTS
}

// Common work and the line-interrupt register, then the pattern-load step.
uint32_t func_000A94(uint32_t) {
    JSR(0x000A98, func_000C50, 18);                              // BSR.W $000C50
    move_w_m(read16(HINT_REG_CACHE), A5);           charge(16);  // MOVE.W ($F624).w,(A5)
    charge(10); JMP(0x0017D8);                                   // BRA.W $0017D8
}

// Fixed palette, sprites, horizontal scroll and, once per request (bit 0 of
// event_counter), the plane buffer at $FF2000 to VRAM 0xC000.
uint32_t func_000AA0(uint32_t) {
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S grant
    JSR(0x000AB6, func_0010DE, 18);                              // BSR.W $0010DE
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94009340, A5);                       charge(20);  // MOVE.L #$94009340,(A5)
    move_l_m(0x96FE9500, A5);                       charge(20);  // MOVE.L #$96FE9500,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0xC000, A5);                           charge(12);  // MOVE.W #$C000,(A5)
    move_w_m(0x0080, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$80,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94019340, A5);                       charge(20);  // MOVE.L #$94019340,(A5)
    move_l_m(0x96FC9500, A5);                       charge(20);  // MOVE.L #$96FC9500,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0x7800, A5);                           charge(12);  // MOVE.W #$7800,(A5)
    move_w_m(0x0083, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$83,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x940193C0, A5);                       charge(20);  // MOVE.L #$940193C0,(A5)
    move_l_m(0x96F09500, A5);                       charge(20);  // MOVE.L #$96F09500,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0x7000, A5);                           charge(12);  // MOVE.W #$7000,(A5)
    move_w_m(0x0083, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$83,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
    bclr_m(0, EVENT_COUNTER);                       charge(20);  // BCLR #0,($FA88).w
    charge(8); if (Z()) goto queue;                              // BEQ.S queue
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94109300, A5);                       charge(20);  // MOVE.L #$94109300,(A5)
    move_l_m(0x96909500, A5);                       charge(20);  // MOVE.L #$96909500,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0x4000, A5);                           charge(12);  // MOVE.W #$4000,(A5)
    move_w_m(0x0083, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$83,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
queue:
    JSR(0x000B52, func_001588, 18);                              // BSR.W $001588
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    RTS();                                                       // RTS
}

// Fixed palette, sprites, horizontal scroll, DMA queue; pattern-load step, timer,
// RAM-decompression step.
uint32_t func_000B5C(uint32_t) {
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S grant
    JSR(0x000B72, func_0010DE, 18);                              // BSR.W $0010DE
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94009340, A5);                       charge(20);  // MOVE.L #$94009340,(A5)
    move_l_m(0x96FE9500, A5);                       charge(20);  // MOVE.L #$96FE9500,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0xC000, A5);                           charge(12);  // MOVE.W #$C000,(A5)
    move_w_m(0x0080, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$80,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94019340, A5);                       charge(20);  // MOVE.L #$94019340,(A5)
    move_l_m(0x96FC9500, A5);                       charge(20);  // MOVE.L #$96FC9500,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0x7800, A5);                           charge(12);  // MOVE.W #$7800,(A5)
    move_w_m(0x0083, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$83,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x940193C0, A5);                       charge(20);  // MOVE.L #$940193C0,(A5)
    move_l_m(0x96F09500, A5);                       charge(20);  // MOVE.L #$96F09500,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0x7000, A5);                           charge(12);  // MOVE.W #$7000,(A5)
    move_w_m(0x0083, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$83,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
    JSR(0x000BE2, func_001588, 18);                              // BSR.W $001588
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    JSR(0x000BEE, func_0017D8, 18);                              // BSR.W $0017D8
    tst_w(read16(SCREEN_TIMER));                    charge(12);  // TST.W ($F614).w
    charge(12); if (Z()) goto timer_done;                        // BEQ.W timer_done
    sub_w_m(1, SCREEN_TIMER);                       charge(16);  // SUBQ.W #1,($F614).w
timer_done:
    charge(12); JMP(0x001BF0);                                   // JMP ($001BF0).l
}

// Menus: common work, the pad copy, pattern-load step, timer, RAM-decompression step.
uint32_t func_000C00(uint32_t) {
    JSR(0x000C04, func_000C50, 18);                              // BSR.W $000C50
    move_w_m(read16(JOY_HELD), MENU_JOY_COPY);      charge(20);  // MOVE.W ($F604).w,($F748).w
    JSR(0x000C0E, func_0017D8, 18);                              // BSR.W $0017D8
    tst_w(read16(SCREEN_TIMER));                    charge(12);  // TST.W ($F614).w
    charge(12); if (Z()) goto timer_done;                        // BEQ.W timer_done
    sub_w_m(1, SCREEN_TIMER);                       charge(16);  // SUBQ.W #1,($F614).w
timer_done:
    charge(12); JMP(0x001BF0);                                   // JMP ($001BF0).l
}

// Grid map: its palette step before the transfers, its tilemap step after them.
uint32_t func_000C20(uint32_t) {
    JSR(0x000C26, func_0087DA, 20);                              // JSR ($0087DA).l
    JSR(0x000C2A, func_000C50, 18);                              // BSR.W $000C50
    JSR(0x000C30, func_00881A, 20);                              // JSR ($00881A).l
    tst_w(read16(SCREEN_TIMER));                    charge(12);  // TST.W ($F614).w
    charge(8); if (Z()) goto timer_done;                         // BEQ.S timer_done
    sub_w_m(1, SCREEN_TIMER);                       charge(16);  // SUBQ.W #1,($F614).w
timer_done:
    charge(10); JMP(0x001BF0);                                   // BRA.W $001BF0
}

// Scripted screens: common work, then the screen's own routine from
// scripted_screen_routine, the slow pattern-load step and the RAM-decompression step.
uint32_t func_000C3E(uint32_t) {
    JSR(0x000C42, func_000C50, 18);                              // BSR.W $000C50
    movea_l(read32(SCRIPTED_SCREEN_ROUTINE), A0);   charge(16);  // MOVEA.L ($EF44).w,A0
    JSR_ADDR(0x000C48, A0, 16);                                  // JSR (A0)
    JSR(0x000C4C, func_0017F4, 18);                              // BSR.W $0017F4
    charge(10); JMP(0x001BF0);                                   // BRA.W $001BF0
}

// Common work: Z80 stopped, pads, palette, sprite table, horizontal scroll, DMA queue.
uint32_t func_000C50(uint32_t) {
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S grant
    JSR(0x000C66, func_0010DE, 18);                              // BSR.W $0010DE
    tst_b(read8(WATER_PALETTE_FIRST));              charge(12);  // TST.B ($F64E).w
    charge(10); if (!Z()) goto water_palette;                    // BNE.S water_palette
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94009340, A5);                       charge(20);  // MOVE.L #$94009340,(A5)
    move_l_m(0x96FE9500, A5);                       charge(20);  // MOVE.L #$96FE9500,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0xC000, A5);                           charge(12);  // MOVE.W #$C000,(A5)
    move_w_m(0x0080, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$80,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
    charge(10); goto palette_sent;                               // BRA.S palette_sent
water_palette:
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94009340, A5);                       charge(20);  // MOVE.L #$94009340,(A5)
    move_l_m(0x96F89540, A5);                       charge(20);  // MOVE.L #$96F89540,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0xC000, A5);                           charge(12);  // MOVE.W #$C000,(A5)
    move_w_m(0x0080, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$80,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
palette_sent:
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x94019340, A5);                       charge(20);  // MOVE.L #$94019340,(A5)
    move_l_m(0x96FC9500, A5);                       charge(20);  // MOVE.L #$96FC9500,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0x7800, A5);                           charge(12);  // MOVE.W #$7800,(A5)
    move_w_m(0x0083, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$83,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_l_m(0x940193C0, A5);                       charge(20);  // MOVE.L #$940193C0,(A5)
    move_l_m(0x96F09500, A5);                       charge(20);  // MOVE.L #$96F09500,(A5)
    move_w_m(0x977F, A5);                           charge(12);  // MOVE.W #$977F,(A5)
    move_w_m(0x7000, A5);                           charge(12);  // MOVE.W #$7000,(A5)
    move_w_m(0x0083, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$83,($F640).w
    move_w_m(read16(VDP_DMA_CMD_LOW), A5);          charge(16);  // MOVE.W ($F640).w,(A5)
    JSR(0x000D02, func_001588, 18);                              // BSR.W $001588
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    RTS();                                                       // RTS
}
