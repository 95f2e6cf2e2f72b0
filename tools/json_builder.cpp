// JSON reply builder and the snapshot emitters.
#include "tools/json_builder.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int jb_init(json_builder* jb, size_t cap) {
    jb->data = static_cast<char*>(malloc(cap ? cap : 1));
    jb->len = 0;
    jb->cap = cap ? cap : 1;
    jb->failed = jb->data == nullptr;
    if (!jb->data) {
        jb->cap = 0;
        return 0;
    }
    jb->data[0] = '\0';
    return 1;
}

void jb_free(json_builder* jb) {
    free(jb->data);
    jb->data = nullptr;
    jb->len = 0;
    jb->cap = 0;
}

// Makes room for `need` bytes in all (text and NUL); false when it cannot.
static bool jb_reserve(json_builder* jb, size_t need) {
    if (jb->failed || !jb->data) {
        jb->failed = true;
        return false;
    }
    if (need <= jb->cap) return true;
    size_t cap = jb->cap;
    while (cap < need) cap *= 2;
    char* grown = static_cast<char*>(realloc(jb->data, cap));
    if (!grown) {
        jb->failed = true;
        return false;
    }
    jb->data = grown;
    jb->cap = cap;
    return true;
}

int jb_printf(json_builder* jb, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    if (n < 0) return -1;
    if (!jb_reserve(jb, jb->len + static_cast<size_t>(n) + 1)) return -1;
    va_start(ap, fmt);
    vsnprintf(jb->data + jb->len, jb->cap - jb->len, fmt, ap);
    va_end(ap);
    jb->len += static_cast<size_t>(n);
    return n;
}

void jb_hex(json_builder* jb, const uint8_t* bytes, size_t n) {
    static const char digits[] = "0123456789abcdef";
    if (!jb_reserve(jb, jb->len + 2 * n + 5)) return;
    char* p = jb->data + jb->len;
    *p++ = '"';
    for (size_t i = 0; i < n; i++) {
        *p++ = digits[bytes[i] >> 4];
        *p++ = digits[bytes[i] & 15];
    }
    *p++ = '"';
    *p = '\0';
    jb->len += 2 * n + 2;
}

void json_z80(json_builder* jb, const z80_snap* z, bool with_ram) {
    jb_printf(jb,
              "\"z80\":{\"A\":%u,\"F\":%u,\"B\":%u,\"C\":%u,\"D\":%u,\"E\":%u,\"H\":%u,\"L\":%u,\"Ap\":%u,\"Fp\":%u,"
              "\"Bp\":%u,\"Cp\":%u,\"Dp\":%u,\"Ep\":%u,\"Hp\":%u,\"Lp\":%u,\"IXH\":%u,\"IXL\":%u,\"IYH\":%u,\"IYL\":%u,"
              "\"I\":%u,\"R\":%u,\"SP\":%u,\"PC\":%u,\"iff\":%u,\"irq_pending\":%u,\"bus_requested\":%u,"
              "\"reset_held\":%u,\"bank\":%u",
              z->A, z->F, z->B, z->C, z->D, z->E, z->H, z->L, z->Ap, z->Fp, z->Bp, z->Cp, z->Dp, z->Ep, z->Hp, z->Lp,
              z->IXH, z->IXL, z->IYH, z->IYL, z->I, z->R, z->SP, z->PC, z->iff, z->irq_pending, z->bus_requested,
              z->reset_held, z->bank);
    if (with_ram) {
        jb_printf(jb, ",\"ram\":");
        jb_hex(jb, z->ram, sizeof z->ram);
    }
    jb_printf(jb, "}");
}

// 1 when name is one whole item of the comma-separated list.
static bool json_list_has(const char* list, const char* name) {
    if (!list) return false;
    size_t n = strlen(name);
    const char* p = list;
    while (*p) {
        const char* comma = strchr(p, ',');
        size_t len = comma ? static_cast<size_t>(comma - p) : strlen(p);
        if (len == n && memcmp(p, name, n) == 0) return true;
        if (!comma) break;
        p = comma + 1;
    }
    return false;
}

static void json_u16_list(json_builder* jb, const uint16_t* values, int count) {
    for (int i = 0; i < count; i++) jb_printf(jb, "%s%u", i ? "," : "", values[i]);
}

void json_vdp(json_builder* jb, const vdp_snap* v, const char* include) {
    jb_printf(jb,
              "\"vdp\":{\"plane_a\":%u,\"plane_b\":%u,\"window\":%u,\"sprite_table\":%u,\"hscroll\":%u,"
              "\"access_addr\":%u,\"access_code\":%u,\"increment\":%u,\"display\":%u,\"vint\":%u,\"hint\":%u,"
              "\"h40\":%u,\"v30\":%u,\"shadow_hl\":%u,\"bg_color\":%u,\"hint_int\":%u,\"plane_w_shift\":%u,"
              "\"plane_h_mask\":%u,\"hscroll_mask\":%u,\"vscroll_mode\":%u,\"in_vblank\":%u,\"dma\":%u,"
              "\"dma_mode\":%u,\"dma_len\":%u,\"dma_src\":%u",
              v->plane_a, v->plane_b, v->window, v->sprite_table, v->hscroll, v->access_addr, v->access_code,
              v->increment, v->display, v->vint, v->hint, v->h40, v->v30, v->shadow_hl, v->bg_color, v->hint_int,
              v->plane_w_shift, v->plane_h_mask, v->hscroll_mask, v->vscroll_mode, v->in_vblank, v->dma, v->dma_mode,
              v->dma_len, v->dma_src);
    if (json_list_has(include, "vram")) {
        jb_printf(jb, ",\"vram\":");
        jb_hex(jb, v->vram, sizeof v->vram);
    }
    if (json_list_has(include, "cram")) {
        jb_printf(jb, ",\"cram\":[");
        json_u16_list(jb, v->cram, 64);
        jb_printf(jb, "]");
    }
    if (json_list_has(include, "vsram")) {
        jb_printf(jb, ",\"vsram\":[");
        json_u16_list(jb, v->vsram, 64);
        jb_printf(jb, "]");
    }
    jb_printf(jb, "}");
}

void json_fm(json_builder* jb, const fm_snap* f) {
    jb_printf(jb, "\"fm\":{\"len\":%u,\"raw\":", f->len);
    jb_hex(jb, f->raw, f->len <= sizeof f->raw ? f->len : sizeof f->raw);
    jb_printf(jb, "}");
}

void json_psg(json_builder* jb, const psg_snap* p) {
    jb_printf(jb, "\"psg\":{\"len\":%u,\"raw\":", p->len);
    jb_hex(jb, p->raw, p->len <= sizeof p->raw ? p->len : sizeof p->raw);
    jb_printf(jb, "}");
}
