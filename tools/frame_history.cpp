// Frame history ring and the machine snapshots.
#include "tools/frame_history.h"

#include <cstddef>
#include <cstring>

#include "core/voskodemu.h"
#include "runtime/cpu.h"
#include "runtime/game_ram.h"
#include "tools/work_ram.h"

static frame_history_record s_frame_history[FRAME_HISTORY_SIZE];
static uint32_t s_history_last_frame = 0;
static uint32_t s_history_next_frame = 0;

uint32_t frame_history_last_frame() { return s_history_last_frame; }
uint32_t frame_history_next_frame() { return s_history_next_frame; }

int frame_available(uint32_t frame) {
    uint32_t lo = s_history_next_frame > FRAME_HISTORY_SIZE ? s_history_next_frame - FRAME_HISTORY_SIZE : 0;
    if (frame < lo || frame >= s_history_next_frame) return 0;
    return s_frame_history[frame % FRAME_HISTORY_SIZE].frame == frame;
}

const frame_history_record* frame_history_get(uint32_t frame) {
    return frame_available(frame) ? &s_frame_history[frame % FRAME_HISTORY_SIZE] : nullptr;
}

void m68k_snapshot(m68k_snap* out) {
    memset(out, 0, sizeof *out);
    memcpy(out->D, g_cpu.D, sizeof out->D);
    memcpy(out->A, g_cpu.A, sizeof out->A);
    out->USP = g_cpu.USP;
    out->PC = g_cpu.PC;
    out->SR = g_cpu.SR;
    out->C = g_cpu.SR & 1;
    out->V = (g_cpu.SR >> 1) & 1;
    out->Z = (g_cpu.SR >> 2) & 1;
    out->N = (g_cpu.SR >> 3) & 1;
    out->X = (g_cpu.SR >> 4) & 1;
    out->S = (g_cpu.SR >> 13) & 1;
    out->imask = (g_cpu.SR >> 8) & 7;
}

void z80_snapshot(z80_snap* out, const VoskODEmu* core) {
    memset(out, 0, sizeof *out);
    const VoskZ80_State& z = core->z80;
    out->A = z.a;
    out->F = z.f;
    out->B = z.b;
    out->C = z.c;
    out->D = z.d;
    out->E = z.e;
    out->H = z.h;
    out->L = z.l;
    out->Ap = z.alt_a;
    out->Fp = z.alt_f;
    out->Bp = z.alt_b;
    out->Cp = z.alt_c;
    out->Dp = z.alt_d;
    out->Ep = z.alt_e;
    out->Hp = z.alt_h;
    out->Lp = z.alt_l;
    out->IXH = z.ixh;
    out->IXL = z.ixl;
    out->IYH = z.iyh;
    out->IYL = z.iyl;
    out->I = z.i;
    out->R = z.r;
    out->SP = z.sp;
    out->PC = z.pc;
    out->iff = z.iff;
    out->irq_pending = z.interrupt_line;
    memcpy(out->ram, core->z80_ram, sizeof out->ram);
    out->bus_requested = core->z80_bus_requested;
    out->reset_held = core->z80_reset_held;
    out->bank = core->z80_bank;
}

void vdp_snapshot(vdp_snap* out, const VoskODEmu* core) {
    memset(out, 0, sizeof *out);
    const VDP_State& v = core->vdp.state;
    out->plane_a = v.plane_a;
    out->plane_b = v.plane_b;
    out->window = v.window;
    out->sprite_table = v.sprite_table;
    out->hscroll = v.hscroll;
    out->access_addr = v.access_addr;
    out->access_code = v.access_code;
    out->increment = v.increment;
    out->display = v.display;
    out->vint = v.vint;
    out->hint = v.hint;
    out->h40 = v.h40;
    out->v30 = v.v30;
    out->shadow_hl = v.shadow_hl;
    out->bg_color = v.bg_color;
    out->hint_int = v.hint_int;
    out->plane_w_shift = v.plane_w_shift;
    out->plane_h_mask = v.plane_h_mask;
    out->hscroll_mask = v.hscroll_mask;
    out->vscroll_mode = v.vscroll_mode;
    out->in_vblank = v.in_vblank;
    out->dma = v.dma;
    out->dma_mode = v.dma_mode;
    out->dma_len = v.dma_len;
    out->dma_src = static_cast<uint32_t>(v.dma_src_high) << 16 | v.dma_src_low;
    memcpy(out->vram, v.vram, sizeof out->vram);
    memcpy(out->cram, v.cram, sizeof out->cram);
    memcpy(out->vsram, v.vsram, sizeof out->vsram);
}

// The raw chip bytes follow the core's own record layout; a record shorter than the
// snapshot leaves the rest of it 0.
void fm_snapshot(fm_snap* out, const VoskODEmu* core) {
    memset(out, 0, sizeof *out);
    const size_t from = offsetof(FM_State, channels);
    const size_t avail = sizeof(FM_State) - from;
    memcpy(out->raw, reinterpret_cast<const uint8_t*>(&core->fm) + from, avail < 1024 ? avail : 1024);
    out->len = 1024;
}

void psg_snapshot(psg_snap* out, const VoskODEmu* core) {
    memset(out, 0, sizeof *out);
    const size_t avail = sizeof(PSG_State) - 4;
    memcpy(out->raw, reinterpret_cast<const uint8_t*>(&core->psg) + 4, avail < 30 ? avail : 30);
    out->len = 30;
}

void wram_snapshot(uint8_t* out, const VoskODEmu* core) {
    for (uint32_t i = 0; i < VOSKODEMU_WORK_RAM_WORDS; i++) {
        uint16_t w = core->work_ram[i];
        out[2 * i] = static_cast<uint8_t>(w >> 8);
        out[2 * i + 1] = static_cast<uint8_t>(w);
    }
}

static void put_le16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

static void put_le32(uint8_t* p, uint32_t v) {
    put_le16(p, static_cast<uint16_t>(v));
    put_le16(p + 2, static_cast<uint16_t>(v >> 16));
}

void tsl_fill_frame_record(uint8_t* game_area) {
    const uint32_t slot0 = PLAYER_1 & 0xFFFF;
    memset(game_area, 0, 32);
    put_le32(game_area + 0, FRAME_GAME_RECORD_VERSION);
    game_area[4] = work_ram_byte(GAME_MODE & 0xFFFF);
    game_area[5] = work_ram_byte(VINT_ROUTINE & 0xFFFF);
    game_area[6] = work_ram_byte(JOY_HELD & 0xFFFF);
    game_area[7] = work_ram_byte(JOY_PRESS & 0xFFFF);
    put_le16(game_area + 8, work_ram_word(CAMERA_X & 0xFFFF));
    put_le16(game_area + 10, work_ram_word(slot0 + OBJ_X));
    put_le16(game_area + 12, work_ram_word(slot0 + OBJ_Y));
    put_le16(game_area + 14, work_ram_word(slot0 + OBJ_XVEL));
    put_le16(game_area + 16, work_ram_word(slot0 + OBJ_YVEL));
    put_le16(game_area + 18, work_ram_word(slot0 + OBJ_GROUND_VEL));
    game_area[20] = work_ram_byte(slot0 + OBJ_ROUTINE);
    game_area[21] = work_ram_byte(slot0 + OBJ_STATUS);
    game_area[22] = work_ram_byte(slot0 + OBJ_ANGLE);
    game_area[23] = work_ram_byte(slot0 + OBJ_CHAR_ID);
    put_le32(game_area + 28, work_ram_long(INTERNAL_FRAME & 0xFFFF));
}

void cmd_server_record_frame(uint32_t frame) {
    s_history_last_frame = frame;
    frame_history_record* rec = &s_frame_history[frame % FRAME_HISTORY_SIZE];
    rec->frame = frame;
    rec->verify_pass = -1;
    m68k_snapshot(&rec->m68k);
    z80_snapshot(&rec->z80, &g_voskodemu);
    vdp_snapshot(&rec->vdp, &g_voskodemu);
    fm_snapshot(&rec->fm, &g_voskodemu);
    psg_snapshot(&rec->psg, &g_voskodemu);
    wram_snapshot(rec->wram, &g_voskodemu);
    memset(rec->game_area, 0, sizeof rec->game_area);
    tsl_fill_frame_record(rec->game_area);
    s_history_next_frame = frame + 1;
}
