// The 68000 operations that are too long to inline: BCD arithmetic, CHK and MOVEM.
#include "runtime/translated.h"

// ABCD: d + s + X in BCD. C and X on a decimal carry, Z cleared by a non-zero result,
// N from bit 7 of the result, V when the decimal correction turned bit 7 on.
uint32_t m68k_bcd_add(uint32_t s, uint32_t d) {
    s &= 0xFF;
    d &= 0xFF;
    uint32_t x = X() ? 1 : 0;
    uint32_t bin = s + d + x;
    uint32_t res = bin;
    uint32_t carry = 0;
    // Both corrections are decided on the binary sum.
    if (((s & 0x0F) + (d & 0x0F) + x) > 9) res += 0x06;
    if (bin > 0x99) {
        res += 0x60;
        carry = 1;
    }
    res &= 0xFF;
    uint32_t f = carry ? (SR_C | SR_X) : 0;
    if (res & 0x80) f |= SR_N;
    if (~bin & res & 0x80) f |= SR_V;
    f |= res ? 0 : (g_cpu.SR & SR_Z);
    ccr_set(SR_CCR_MASK, f);
    return res;
}

// SBCD: d - s - X in BCD (NBCD is 0 - s - X). The binary difference is corrected by 6 when
// the low digit's subtraction borrowed and by 0x60 when the whole subtraction borrowed. C
// and X are that borrow, or a borrow the correction makes itself: on bytes that are not
// BCD a difference below 6 that the low correction takes below 0 (0xF1 - 0xEC gives 0xFF
// with C set). Z cleared by a non-zero result, N from bit 7, V when the correction turned
// bit 7 off.
uint32_t m68k_bcd_sub(uint32_t s, uint32_t d) {
    s &= 0xFF;
    d &= 0xFF;
    uint32_t x = X() ? 1 : 0;
    uint32_t bin = (d - s - x) & 0x1FF;
    uint32_t res = bin;
    uint32_t borrow = d < s + x ? 1 : 0;
    if ((d & 0x0F) < (s & 0x0F) + x) res -= 0x06;
    if (borrow) res -= 0x60;
    res &= 0xFF;
    if (~bin & res & 0x80) borrow = 1;
    uint32_t f = borrow ? (SR_C | SR_X) : 0;
    if (res & 0x80) f |= SR_N;
    if (bin & ~res & 0x80) f |= SR_V;
    f |= res ? 0 : (g_cpu.SR & SR_Z);
    ccr_set(SR_CCR_MASK, f);
    return res;
}

// CHK.W: value outside 0..bound (signed words) traps. N set below 0, cleared above the
// bound; Z, V and C as the processor leaves them (Z from the value, V and C cleared).
bool m68k_chk_w(uint32_t bound, uint32_t v) {
    int32_t b = (int16_t)(uint16_t)bound;
    int32_t n = (int16_t)(uint16_t)v;
    uint32_t f = (n == 0) ? SR_Z : 0;
    if (n < 0) {
        ccr_set(SR_N | SR_Z | SR_V | SR_C, f | SR_N);
        return true;
    }
    if (n > b) {
        ccr_set(SR_N | SR_Z | SR_V | SR_C, f);
        return true;
    }
    ccr_set(SR_Z | SR_V | SR_C, f);
    return false;
}

static uint32_t& movem_reg(int i) { return i < 8 ? g_cpu.D[i] : g_cpu.A[i - 8]; }

uint32_t movem_w_store(uint32_t list, uint32_t a) {
    for (int i = 0; i < 16; i++) {
        if (list & (1u << i)) {
            m68k_write16(a, (uint16_t)movem_reg(i));
            a += 2;
        }
    }
    return a;
}

uint32_t movem_l_store(uint32_t list, uint32_t a) {
    for (int i = 0; i < 16; i++) {
        if (list & (1u << i)) {
            m68k_write32(a, movem_reg(i));
            a += 4;
        }
    }
    return a;
}

// The processor stores from the last register of the list downwards; an address register
// of the list is stored with its value before the instruction.
void movem_w_store_predec(uint32_t list, uint32_t& an) {
    uint32_t a = an;
    for (int i = 15; i >= 0; i--) {
        if (list & (1u << i)) {
            a -= 2;
            m68k_write16(a, (uint16_t)movem_reg(i));
        }
    }
    an = a;
}

void movem_l_store_predec(uint32_t list, uint32_t& an) {
    uint32_t a = an;
    for (int i = 15; i >= 0; i--) {
        if (list & (1u << i)) {
            a -= 4;
            m68k_write32(a, movem_reg(i));
        }
    }
    an = a;
}

uint32_t movem_w_load(uint32_t list, uint32_t a) {
    for (int i = 0; i < 16; i++) {
        if (list & (1u << i)) {
            movem_reg(i) = sext_w(m68k_read16(a));
            a += 2;
        }
    }
    return a;
}

uint32_t movem_l_load(uint32_t list, uint32_t a) {
    for (int i = 0; i < 16; i++) {
        if (list & (1u << i)) {
            movem_reg(i) = m68k_read32(a);
            a += 4;
        }
    }
    return a;
}

void movem_w_load_postinc(uint32_t list, uint32_t& an) {
    uint32_t end = movem_w_load(list, an);
    an = end;
}

void movem_l_load_postinc(uint32_t list, uint32_t& an) {
    uint32_t end = movem_l_load(list, an);
    an = end;
}
