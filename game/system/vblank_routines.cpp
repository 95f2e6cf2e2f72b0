// The vertical-blank routines that the screens request through vint_routine, the level's
// vertical-blank work, the common work most routines share (pads, palette, sprite table,
// horizontal scroll, DMA queue) and the shared level work (HUD counters, lag counter,
// pattern-load step, screen timer).
#include "game/system/interrupts.h"
#include "game/system/ram.h"
#include "game/system/routines.h"
#include "game/system/vblank_transfers.h"
#include "runtime/translated.h"

// Other services the routines call, reached by address.
static constexpr uint32_t PLC_STEP_6_TILES = 0x0017D8;
static constexpr uint32_t PLC_STEP_3_TILES = 0x0017F4;
static constexpr uint32_t RAM_DECOMP_STEP = 0x001BF0;
static constexpr uint32_t TITLE_PALETTE_STEP = 0x004352;
static constexpr uint32_t GRIDMAP_PALETTE_STEP = 0x0087DA;
static constexpr uint32_t GRIDMAP_TILEMAP_STEP = 0x00881A;
static constexpr uint32_t HUD_COUNTERS = 0x00DD06;
static constexpr uint32_t PLANE_ZONE_WRITE = 0x04E800;
static constexpr uint32_t PLANE_TILE_FLUSH = 0x04E758;

// The palette transfer whose source water_palette_first chooses.
static void vblank_palette_by_water() {
    tst_b(read8(WATER_PALETTE_FIRST));              charge(12);  // TST.B ($F64E).w
    charge(10); if (!Z()) goto water;                            // BNE.S
    vblank_dma(TRANSFER_PALETTE);
    charge(10); return;                                          // BRA.S
water:
    vblank_dma(TRANSFER_PALETTE_WATER);
}

// Split-screen sprite choice: without split screen the sprite table; otherwise a bank
// swap when the sprite builder asked for one, then the upper half of bank 0 or, for the
// other bank, the sprite table.
static void vblank_split_sprites() {
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto split;                            // BNE.S
    vblank_dma(TRANSFER_SPRITES);
    charge(10); return;                                          // BRA.S
split:
    tst_w(read16(SPLIT_SPRITE_SWAP));               charge(12);  // TST.W ($EF3E).w
    charge(8); if (Z()) goto no_swap;                            // BEQ.S
    clr_w_m(SPLIT_SPRITE_SWAP);                     charge(16);  // CLR.W ($EF3E).w
    not_w_m(SPLIT_SPRITE_BANK);                     charge(16);  // NOT.W ($EF3C).w
no_swap:
    tst_w(read16(SPLIT_SPRITE_BANK));               charge(12);  // TST.W ($EF3C).w
    charge(10); if (!Z()) goto bank_set;                         // BNE.S
    vblank_dma(TRANSFER_SPLIT_UPPER);
    charge(10); return;                                          // BRA.S
bank_set:
    vblank_dma(TRANSFER_SPRITES);
}

// Common work, then the screen timer.
uint32_t func_00076E(uint32_t v) {
    BSR(0x000772, func_000C50, 18);                              // BSR.W common work
    vblank_timer_step();
    RTS();
}

// Pads every 16th frame only, the timer, then the RAM-decompression step; no transfers.
uint32_t func_000780(uint32_t v) {
    move_b(read8(INTERNAL_FRAME + 3), D0);          charge(12);  // MOVE.B ($FE0F).w,D0
    and_b(0x0F, D0);                                charge(8);   // ANDI.B #$F,D0
    charge(10); if (!Z()) goto timer;                            // BNE.S
    vblank_z80_hold();
    BSR(0x0007A0, func_0010DE, 18);                              // BSR.W pads
    vblank_z80_release();
timer:
    vblank_timer_step();
    charge(10);                                                  // BRA.W
    JMP(RAM_DECOMP_STEP);
}

// Title screen: its palette step first, so the changed palette goes out this frame.
uint32_t func_0007BA(uint32_t v) {
    JSR_ADDR(0x0007C0, TITLE_PALETTE_STEP, 20);                  // JSR title palette step
    BSR(0x0007C4, func_000C50, 18);                              // BSR.W common work
    move_w_m(read16(JOY_HELD), MENU_JOY_COPY);      charge(20);  // MOVE.W ($F604).w,($F748).w
    JSR_ADDR(0x0007CE, PLC_STEP_6_TILES, 18);                    // BSR.W pattern-load step
    vblank_timer_step();
    RTS();
}

// Common work only.
uint32_t func_0007DA(uint32_t v) {
    BSR(0x0007DE, func_000C50, 18);                              // BSR.W common work
    RTS();
}

// Level value: the grid-map work in game mode 0x34 exactly, the level work otherwise.
uint32_t func_0007E0(uint32_t v) {
    cmp_b(0x34, read8(GAME_MODE));                  charge(16);  // CMPI.B #$34,($F600).w
    charge(12); if (Z()) JMP(0x000C20);                          // BEQ.W
    JMP(0x0007EA);
}

// Level work: pads with the Z80 bus held (until the plane updates are done); in a flash
// frame CRAM turns white (colour 32 black) in place of the palette and line register.
uint32_t func_0007EA(uint32_t v) {
    vblank_z80_hold();
    BSR(0x000800, func_0010DE, 18);                              // BSR.W pads
    tst_b(read8(SCREEN_FLASH_FRAMES));              charge(12);  // TST.B ($F666).w
    charge(8); if (Z()) JMP(0x000838);                           // BEQ.S
    sub_b_m(1, SCREEN_FLASH_FRAMES);                charge(16);  // SUBQ.B #1,($F666).w
    move_l_m(0xC0000000, VDP_CTRL);                 charge(28);  // MOVE.L #$C0000000,($C00004).l
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    moveq(31, D1);                                  charge(4);   // MOVEQ #31,D1
white_low:
    write16(A6, 0x0EEE); flags_move_w(0x0EEE);      charge(12);  // MOVE.W #$EEE,(A6)
    charge(10); if (dbra(D1)) goto white_low;                    // DBF D1
    write16(A6, 0x0000); flags_move_w(0x0000);      charge(12);  // MOVE.W #0,(A6)
    moveq(30, D1);                                  charge(4);   // MOVEQ #30,D1
white_high:
    write16(A6, 0x0EEE); flags_move_w(0x0EEE);      charge(12);  // MOVE.W #$EEE,(A6)
    charge(10); if (dbra(D1)) goto white_high;                   // DBF D1
    charge(10);                                                  // BRA.W
    JMP(0x00088C);
}

// Level work: the palette and the line-interrupt register.
uint32_t func_000838(uint32_t v) {
    vblank_palette_by_water();
    {
        uint32_t w = read16(HINT_REG_CACHE);
        write16(A5, w); flags_move_w(w);            charge(16);  // MOVE.W ($F624).w,(A5)
    }
    JMP(0x00088C);
}

// Level work: horizontal scroll, sprites, DMA queue, lower-half scroll latch, plane
// updates; then the Z80 goes again and the line interrupt may come in. With water whose
// line is above line 92 the shared level work is left to the water line's routine.
uint32_t func_00088C(uint32_t v) {
    vblank_dma(TRANSFER_HSCROLL);
    vblank_split_sprites();
    BSR(0x00093E, func_001588, 18);                              // BSR.W DMA queue
    move_l_m(read32(VSCROLL_FACTOR_LOWER), VSCROLL_LOWER_LATCH); charge(28); // MOVE.L ($F61E).w,($EE3A).w
    JSR_ADDR(0x00094A, PLANE_ZONE_WRITE, 20);                    // JSR zone VDP write
    JSR_ADDR(0x000950, PLANE_TILE_FLUSH, 20);                    // JSR plane tile updates
    vblank_z80_release();
    move_to_sr(0x2300);                             charge(16);  // MOVE #$2300,SR
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(8); if (Z()) goto shared;                             // BEQ.S
    cmp_b(0x5C, read8(HINT_LINE));                  charge(16);  // CMPI.B #$5C,($F625).w
    charge(10); if (!C()) goto shared;                           // BCC.S
    move_b_m(1, DEFERRED_VINT_WORK);                charge(16);  // MOVE.B #1,($F64F).w
    charge(10);                                                  // BRA.W
    JMP(RAM_DECOMP_STEP);
shared:
    BSR(0x000956, func_00095A, 18);                              // BSR.W shared level work
    charge(10);                                                  // BRA.W
    JMP(RAM_DECOMP_STEP);
}

// Shared level work: HUD counters, the lag counter back to 0, a slow pattern-load step,
// the screen timer.
uint32_t func_00095A(uint32_t v) {
    JSR_ADDR(0x000960, HUD_COUNTERS, 20);                        // JSR HUD counters
    clr_w_m(LAG_FRAME_COUNT);                       charge(16);  // CLR.W ($F628).w
    JSR_ADDR(0x000968, PLC_STEP_3_TILES, 18);                    // BSR.W pattern-load step
    vblank_timer_step();
    RTS();
}

// The level work's transfers without the plane updates and the shared level work.
uint32_t func_000978(uint32_t v) {
    vblank_z80_hold();
    BSR(0x00098E, func_0010DE, 18);                              // BSR.W pads
    vblank_palette_by_water();
    {
        uint32_t w = read16(HINT_REG_CACHE);
        write16(A5, w); flags_move_w(w);            charge(16);  // MOVE.W ($F624).w,(A5)
    }
    vblank_dma(TRANSFER_HSCROLL);
    vblank_split_sprites();
    BSR(0x000A70, func_001588, 18);                              // BSR.W DMA queue
    move_l_m(read32(VSCROLL_FACTOR_LOWER), VSCROLL_LOWER_LATCH); charge(28); // MOVE.L ($F61E).w,($EE3A).w
    vblank_z80_release();
    JSR_ADDR(0x000A80, PLC_STEP_6_TILES, 18);                    // BSR.W pattern-load step
    charge(10);                                                  // BRA.W
    JMP(RAM_DECOMP_STEP);
}

// Common work, and the same routine again next frame even without a new request.
uint32_t func_000A88(uint32_t v) {
    BSR(0x000A8C, func_000C50, 18);                              // BSR.W common work
    move_b_m(0x0E, VINT_ROUTINE);                   charge(16);  // MOVE.B #$E,($F62A).w
    RTS();
}

// Common work and the line-interrupt register, then the pattern-load step.
uint32_t func_000A94(uint32_t v) {
    BSR(0x000A98, func_000C50, 18);                              // BSR.W common work
    {
        uint32_t w = read16(HINT_REG_CACHE);
        write16(A5, w); flags_move_w(w);            charge(16);  // MOVE.W ($F624).w,(A5)
    }
    charge(10);                                                  // BRA.W
    JMP(PLC_STEP_6_TILES);
}

// Fixed palette, sprites, horizontal scroll and, once per request (bit 0 of
// event_counter), the plane buffer at $FF2000 to VRAM 0xC000.
uint32_t func_000AA0(uint32_t v) {
    vblank_z80_hold();
    BSR(0x000AB6, func_0010DE, 18);                              // BSR.W pads
    vblank_dma(TRANSFER_PALETTE);
    vblank_dma(TRANSFER_SPRITES);
    vblank_dma(TRANSFER_HSCROLL);
    bclr_m(0, EVENT_COUNTER);                       charge(20);  // BCLR #0,($FA88).w
    charge(8); if (Z()) goto queue;                              // BEQ.S
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    write32(A5, 0x94109300); flags_move_l(0x94109300); charge(20); // MOVE.L #$94109300,(A5)
    write32(A5, 0x96909500); flags_move_l(0x96909500); charge(20); // MOVE.L #$96909500,(A5)
    write16(A5, 0x977F); flags_move_w(0x977F);      charge(12);  // MOVE.W #$977F,(A5)
    write16(A5, 0x4000); flags_move_w(0x4000);      charge(12);  // MOVE.W #$4000,(A5)
    move_w_m(0x0083, VDP_DMA_CMD_LOW);              charge(16);  // MOVE.W #$83,($F640).w
    {
        uint32_t w = read16(VDP_DMA_CMD_LOW);
        write16(A5, w); flags_move_w(w);            charge(16);  // MOVE.W ($F640).w,(A5)
    }
queue:
    BSR(0x000B54, func_001588, 18);                              // BSR.W DMA queue
    vblank_z80_release();
    RTS();
}

// Fixed palette, sprites, horizontal scroll, DMA queue; pattern-load step, timer,
// RAM-decompression step.
uint32_t func_000B5C(uint32_t v) {
    vblank_z80_hold();
    BSR(0x000B72, func_0010DE, 18);                              // BSR.W pads
    vblank_dma(TRANSFER_PALETTE);
    vblank_dma(TRANSFER_SPRITES);
    vblank_dma(TRANSFER_HSCROLL);
    BSR(0x000BE6, func_001588, 18);                              // BSR.W DMA queue
    vblank_z80_release();
    JSR_ADDR(0x000BF2, PLC_STEP_6_TILES, 18);                    // BSR.W pattern-load step
    vblank_timer_step();
    charge(10);                                                  // BRA.W
    JMP(RAM_DECOMP_STEP);
}

// Menus: common work, the pad copy, pattern-load step, timer, RAM-decompression step.
uint32_t func_000C00(uint32_t v) {
    BSR(0x000C04, func_000C50, 18);                              // BSR.W common work
    move_w_m(read16(JOY_HELD), MENU_JOY_COPY);      charge(20);  // MOVE.W ($F604).w,($F748).w
    JSR_ADDR(0x000C0E, PLC_STEP_6_TILES, 18);                    // BSR.W pattern-load step
    vblank_timer_step();
    charge(10);                                                  // BRA.W
    JMP(RAM_DECOMP_STEP);
}

// Grid map: its palette step before the transfers, its tilemap step after them.
uint32_t func_000C20(uint32_t v) {
    JSR_ADDR(0x000C26, GRIDMAP_PALETTE_STEP, 20);                // JSR grid-map palette step
    BSR(0x000C2A, func_000C50, 18);                              // BSR.W common work
    JSR_ADDR(0x000C30, GRIDMAP_TILEMAP_STEP, 20);                // JSR grid-map tilemap step
    vblank_timer_step();
    charge(10);                                                  // BRA.W
    JMP(RAM_DECOMP_STEP);
}

// Scripted screens: common work, then the screen's own routine from
// scripted_screen_routine, the slow pattern-load step and the RAM-decompression step.
uint32_t func_000C3E(uint32_t v) {
    BSR(0x000C42, func_000C50, 18);                              // BSR.W common work
    movea_l(read32(SCRIPTED_SCREEN_ROUTINE), A0);   charge(16);  // MOVEA.L ($EF44).w,A0
    JSR_ADDR(0x000C48, A0, 16);                                  // JSR (A0)
    JSR_ADDR(0x000C4C, PLC_STEP_3_TILES, 18);                    // BSR.W pattern-load step
    charge(10);                                                  // BRA.W
    JMP(RAM_DECOMP_STEP);
}

// Common work: Z80 stopped, pads, palette, sprite table, horizontal scroll, DMA queue.
uint32_t func_000C50(uint32_t v) {
    vblank_z80_hold();
    BSR(0x000C66, func_0010DE, 18);                              // BSR.W pads
    vblank_palette_by_water();
    vblank_dma(TRANSFER_SPRITES);
    vblank_dma(TRANSFER_HSCROLL);
    BSR(0x000CFC, func_001588, 18);                              // BSR.W DMA queue
    vblank_z80_release();
    RTS();
}
