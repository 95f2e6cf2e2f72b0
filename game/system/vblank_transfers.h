// The standard transfers of the vertical-blank work and the short instruction runs that
// the vertical- and horizontal-blank routines repeat inline (Z80 bus hold and release,
// the console-version delay, the screen-timer step). Each helper is the run of 68000
// instructions that stands in the routine at that place, one line per instruction.
#pragma once
#include <cstdint>

#include "game/system/ram.h"
#include "runtime/translated.h"

// One VDP DMA from work RAM as the routines write it, A5 = the control port: the length
// registers (0x94hh, 0x93ll) and the low source registers (0x96hh, 0x95ll) as two longs,
// the top source register and the first command word as words, then the second command
// word (DMA bit set) stored in vdp_dma_cmd_low and sent from there.
struct vblank_transfer {
    uint32_t length_regs;
    uint32_t source_regs;
    uint16_t source_top;
    uint16_t command_high;
    uint16_t command_low;
};

// palette $FFFC00 -> CRAM 0, 0x40 words.
constexpr vblank_transfer TRANSFER_PALETTE = {0x94009340, 0x96FE9500, 0x977F, 0xC000, 0x0080};
// palette_water $FFF080 -> CRAM 0, 0x40 words.
constexpr vblank_transfer TRANSFER_PALETTE_WATER = {0x94009340, 0x96F89540, 0x977F, 0xC000, 0x0080};
// sprite_table $FFF800 -> VRAM 0xF800, 0x140 words.
constexpr vblank_transfer TRANSFER_SPRITES = {0x94019340, 0x96FC9500, 0x977F, 0x7800, 0x0083};
// Split screen, upper half of bank 0: $FF7880 -> VRAM 0xF800.
constexpr vblank_transfer TRANSFER_SPLIT_UPPER = {0x94019340, 0x96BC9540, 0x977F, 0x7800, 0x0083};
// Split screen, lower half: bank 0 $FF7D80, other bank $FF7B00 -> VRAM 0xF800.
constexpr vblank_transfer TRANSFER_SPLIT_LOWER_0 = {0x94019340, 0x96BE95C0, 0x977F, 0x7800, 0x0083};
constexpr vblank_transfer TRANSFER_SPLIT_LOWER_1 = {0x94019340, 0x96BD9580, 0x977F, 0x7800, 0x0083};
// hscroll_buffer $FFE000 -> VRAM 0xF000, 0x1C0 words.
constexpr vblank_transfer TRANSFER_HSCROLL = {0x940193C0, 0x96F09500, 0x977F, 0x7000, 0x0083};

inline void vblank_dma(const vblank_transfer& t) {
    movea_l(VDP_CTRL, A5);                                      charge(12);  // LEA ($C00004).l,A5
    write32(A5, t.length_regs); flags_move_l(t.length_regs);    charge(20);  // MOVE.L #$94xx93xx,(A5)
    write32(A5, t.source_regs); flags_move_l(t.source_regs);    charge(20);  // MOVE.L #$96xx95xx,(A5)
    write16(A5, t.source_top); flags_move_w(t.source_top);      charge(12);  // MOVE.W #$97xx,(A5)
    write16(A5, t.command_high); flags_move_w(t.command_high);  charge(12);  // MOVE.W #cmd,(A5)
    move_w_m(t.command_low, VDP_DMA_CMD_LOW);                   charge(16);  // MOVE.W #cmd,($F640).w
    {
        uint32_t w = read16(VDP_DMA_CMD_LOW);
        write16(A5, w); flags_move_w(w);                        charge(16);  // MOVE.W ($F640).w,(A5)
    }
}

// Stop the Z80 and wait until it has let go of its bus.
inline void vblank_z80_hold() {
    move_w_m(0x0100, Z80_BUS_REQUEST);                          charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_b(0, read8(Z80_BUS_REQUEST));                          charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                                        // BNE.S
}

inline void vblank_z80_release() {
    move_w_m(0, Z80_BUS_REQUEST);                               charge(20);  // MOVE.W #0,($A11100).l
}

// The extra delay on consoles whose version byte has bit 6 set (never in this game).
inline void vblank_console_delay() {
    btst_m(6, CONSOLE_VERSION);                                 charge(16);  // BTST #6,($FFD8).w
    charge(8); if (Z()) return;                                              // BEQ.S
    move_w(0x0700, D0);                                         charge(8);   // MOVE.W #$700,D0
delay:
    charge(10); if (dbra(D0)) goto delay;                                    // DBF D0,*
}

// Count screen_timer down while it is nonzero.
inline void vblank_timer_step() {
    tst_w(read16(SCREEN_TIMER));                                charge(12);  // TST.W ($F614).w
    charge(8); if (Z()) return;                                              // BEQ.S
    sub_w_m(1, SCREEN_TIMER);                                   charge(16);  // SUBQ.W #1,($F614).w
}

// Plane A and plane B vertical scroll from vscroll_factor into VSRAM 0.
inline void vblank_vscroll_write() {
    move_l_m(0x40000010, VDP_CTRL);                             charge(28);  // MOVE.L #$40000010,($C00004).l
    move_l_m(read32(VSCROLL_FACTOR), VDP_DATA);                 charge(32);  // MOVE.L ($F616).w,($C00000).l
}
