// Frame history: the whole visible machine state at the end of each of the last 600
// recorded frames, and the snapshot functions that fill such a record (also used for
// live snapshots by the inspection commands).
#pragma once
#include <cstdint>

struct VoskODEmu;

struct m68k_snap {
    uint32_t D[8];
    uint32_t A[8];
    uint32_t USP;
    uint32_t PC;
    uint16_t SR;
    uint8_t C, V, Z, N, X, S;
    uint8_t imask;
};

struct z80_snap {
    uint8_t A, F, B, C, D, E, H, L;
    uint8_t Ap, Fp, Bp, Cp, Dp, Ep, Hp, Lp;
    uint8_t IXH, IXL, IYH, IYL;
    uint8_t I, R;
    uint16_t SP, PC;
    uint8_t iff, irq_pending;
    uint8_t ram[0x2000];
    uint8_t bus_requested, reset_held;
    uint16_t bank;
};

struct vdp_snap {
    uint32_t plane_a, plane_b, window, sprite_table, hscroll;
    uint32_t access_addr;
    uint16_t access_code;
    uint8_t increment;
    uint8_t display, vint, hint;
    uint8_t h40, v30;
    uint8_t shadow_hl;
    uint8_t bg_color;
    uint8_t hint_int;
    uint8_t plane_w_shift, plane_h_mask;
    uint8_t hscroll_mask;
    uint8_t vscroll_mode;
    uint8_t in_vblank;
    uint8_t dma;
    uint8_t dma_mode;
    uint16_t dma_len;
    uint32_t dma_src;
    uint8_t vram[0x10000];
    uint16_t cram[64];
    uint16_t vsram[64];
};

struct fm_snap {
    uint8_t raw[1024];
    uint16_t len;
};

struct psg_snap {
    uint8_t raw[256];
    uint16_t len;
};

enum { FRAME_HISTORY_SIZE = 600, FRAME_GAME_AREA_SIZE = 256, FRAME_GAME_RECORD_VERSION = 2 };

struct frame_history_record {
    uint32_t frame;
    m68k_snap m68k;
    z80_snap z80;
    vdp_snap vdp;
    fm_snap fm;
    psg_snap psg;
    uint8_t wram[0x10000];                     // byte i = the byte at 0xFF0000 + i
    uint8_t game_area[FRAME_GAME_AREA_SIZE];   // first 32 bytes: the game's frame record
    int32_t verify_pass;                       // -1: not verified (nothing verifies here)
};

// Records the state at the end of wall frame F into slot F mod 600.
void cmd_server_record_frame(uint32_t frame);

// Wall frame of the most recent record, and that frame + 1 (both 0 before the first).
uint32_t frame_history_last_frame();
uint32_t frame_history_next_frame();
// 1 when frame F is still held: max(0, next - 600) <= F < next and its slot holds F.
int frame_available(uint32_t frame);
// The record of a held frame, or null.
const frame_history_record* frame_history_get(uint32_t frame);

void m68k_snapshot(m68k_snap* out);
void z80_snapshot(z80_snap* out, const VoskODEmu* core);
void vdp_snapshot(vdp_snap* out, const VoskODEmu* core);
void fm_snapshot(fm_snap* out, const VoskODEmu* core);
void psg_snapshot(psg_snap* out, const VoskODEmu* core);
void wram_snapshot(uint8_t* out, const VoskODEmu* core);

// The game's frame-record hook: fills the 32-byte game record at the start of game_area.
void tsl_fill_frame_record(uint8_t* game_area);
