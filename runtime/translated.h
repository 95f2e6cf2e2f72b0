// Everything a translated 68000 routine uses: the register file under its short names,
// the bus, the addressing modes, the runtime calls for calls, returns and jumps, and the
// 68000 operations with their exact condition codes. A routine reads as one line per
// 68000 instruction: the operation, its cycle charge, and the instruction in standard
// 68000 syntax, which the translation check reads (see the README's development notes):
//
//     move_l(read32(RANDOM_SEED), D1);                charge(16);  // MOVE.L ($F636).w,D1
//     tst_w(D1);                                      charge(4);   // TST.W D1
//     charge(10); if (!Z()) goto seeded;                           // BNE.S seeded
//     move_w_m(read16(pi_w(A1)), pi_w(A2));           charge(12);  // MOVE.W (A1)+,(A2)+
//     JSR(0x0012A4, func_001D24, 18);                              // JSR ($1D24).w
//     RTS();                                                       // RTS
//
// Every routine or entry is defined at the start of a line as
//     uint32_t func_XXXXXX(uint32_t) {
// (six upper-case hexadecimal digits, external linkage): the dispatch table is generated
// at build time from exactly such definitions.
//
// Sized operations take the destination by reference: on a data register a byte or
// word operation changes only its low 8 or 16 bits. A memory destination is read into
// a local, operated on and written back (the *_m forms do exactly that through the bus).
#pragma once
#include <cstdint>

#include "runtime/bus.h"
#include "runtime/cpu.h"
#include "runtime/dispatch.h"

// Runtime calls that translated code makes besides the bus and the dispatch.
uint32_t glue_check_vblank(uint32_t value);
uint32_t glue_yield_for_vblank(uint32_t value);
uint32_t glue_yield_for_interrupt_poll(uint32_t value);
[[noreturn]] void m68k_illegal_trap(uint32_t pc, uint16_t opcode);
[[noreturn]] void m68k_trap_vector(uint32_t vector);

// ---------------------------------------------------------------------------------------
// Short register names (translated code only).

inline uint32_t& D0 = g_cpu.D[0];
inline uint32_t& D1 = g_cpu.D[1];
inline uint32_t& D2 = g_cpu.D[2];
inline uint32_t& D3 = g_cpu.D[3];
inline uint32_t& D4 = g_cpu.D[4];
inline uint32_t& D5 = g_cpu.D[5];
inline uint32_t& D6 = g_cpu.D[6];
inline uint32_t& D7 = g_cpu.D[7];
inline uint32_t& A0 = g_cpu.A[0];
inline uint32_t& A1 = g_cpu.A[1];
inline uint32_t& A2 = g_cpu.A[2];
inline uint32_t& A3 = g_cpu.A[3];
inline uint32_t& A4 = g_cpu.A[4];
inline uint32_t& A5 = g_cpu.A[5];
inline uint32_t& A6 = g_cpu.A[6];
inline uint32_t& A7 = g_cpu.A[7];
inline uint16_t& SR = g_cpu.SR;

// ---------------------------------------------------------------------------------------
// Bus shorthands.

inline uint32_t read8(uint32_t a) { return m68k_read8(a); }
inline uint32_t read16(uint32_t a) { return m68k_read16(a); }
inline uint32_t read32(uint32_t a) { return m68k_read32(a); }
inline void write8(uint32_t a, uint32_t v) { m68k_write8(a, (uint8_t)v); }
inline void write16(uint32_t a, uint32_t v) { m68k_write16(a, (uint16_t)v); }
inline void write32(uint32_t a, uint32_t v) { m68k_write32(a, v); }

// Sign extensions; abs_w turns an absolute short address into its 32-bit form (0xF600 -> 0xFFFFF600).
inline uint32_t sext_b(uint32_t v) { return (uint32_t)(int32_t)(int8_t)(uint8_t)v; }
inline uint32_t sext_w(uint32_t v) { return (uint32_t)(int32_t)(int16_t)(uint16_t)v; }
inline uint32_t abs_w(uint32_t a) { return sext_w(a); }

// Store into the low byte or word of a register, keeping the rest.
inline void set_b(uint32_t& r, uint32_t v) { r = (r & 0xFFFFFF00u) | (v & 0xFFu); }
inline void set_w(uint32_t& r, uint32_t v) { r = (r & 0xFFFF0000u) | (v & 0xFFFFu); }

// ---------------------------------------------------------------------------------------
// Addressing modes. (An)+ and -(An) are the effective address of the operand with the
// register stepped as the 68000 steps it: by the operand size, and by 2 for a byte on A7
// (the stack stays word-aligned; the byte is the high half of the word).
//
//     move_b(read8(pi_b(A0)), D2);                    MOVE.B (A0)+,D2
//     move_l_m(D1, pd_l(A7));                         MOVE.L D1,-(A7)
//     move_w_m(read16(pi_w(A1)), pi_w(A2));           MOVE.W (A1)+,(A2)+
//
// The source operand is formed before the destination, as on the 68000; a register that
// one operand steps is not read again by the other (the rare MOVE (An)+,(An)+ on one
// register is written as two reads of the register in order: pi_w first, then the other).

inline uint32_t step_b(const uint32_t& an) { return &an == &g_cpu.A[7] ? 2u : 1u; }
inline uint32_t pi_b(uint32_t& an) { uint32_t a = an; an += step_b(an); return a; }
inline uint32_t pi_w(uint32_t& an) { uint32_t a = an; an += 2; return a; }
inline uint32_t pi_l(uint32_t& an) { uint32_t a = an; an += 4; return a; }
inline uint32_t pd_b(uint32_t& an) { an -= step_b(an); return an; }
inline uint32_t pd_w(uint32_t& an) { an -= 2; return an; }
inline uint32_t pd_l(uint32_t& an) { an -= 4; return an; }

// Pushes and pops on A7 without flags, for the runtime's own frames (PEA, LINK); translated
// MOVEs to and from the stack use pd_x/pi_x so that they keep MOVE's flags.
inline void push_l(uint32_t v) { write32(pd_l(g_cpu.A[7]), v); }
inline uint32_t pop_l() { return read32(pi_l(g_cpu.A[7])); }
// TRANSITION: the older pushes and pops, until every routine uses pd_x/pi_x.
inline void push_b(uint32_t v) { write8(pd_b(g_cpu.A[7]), v); }
inline uint32_t pop_b() { return read8(pi_b(g_cpu.A[7])); }
inline void push_w(uint32_t v) { write16(pd_w(g_cpu.A[7]), v); }
inline uint32_t pop_w() { return read16(pi_w(g_cpu.A[7])); }

// LINK An,#d and UNLK An (named apart from the C library's link); PEA pushes an address.
inline void link_frame(uint32_t& an, int32_t displacement) {
    push_l(an);
    an = g_cpu.A[7];
    g_cpu.A[7] += (uint32_t)displacement;
}
inline void unlk_frame(uint32_t& an) {
    g_cpu.A[7] = an;
    an = pop_l();
}
inline void pea(uint32_t address) { push_l(address); }

// ---------------------------------------------------------------------------------------
// Instruction bookkeeping: count the instruction, charge its cycles, and hand over to the
// vertical-blank check when the accumulator reaches the threshold.

inline void charge(uint32_t cycles) {
    g_native_insn_count += 1;
    g_cycle_accumulator += cycles;
    g_audio_cycle_counter += cycles;
    if (g_cycle_accumulator >= g_vblank_threshold) glue_check_vblank(0);
}

// ---------------------------------------------------------------------------------------
// Condition codes.

inline bool C() { return (g_cpu.SR & SR_C) != 0; }
inline bool V() { return (g_cpu.SR & SR_V) != 0; }
inline bool Z() { return (g_cpu.SR & SR_Z) != 0; }
inline bool N() { return (g_cpu.SR & SR_N) != 0; }
inline bool X() { return (g_cpu.SR & SR_X) != 0; }

// The conditions of Bcc, Scc and DBcc.
inline bool cc_t() { return true; }
inline bool cc_f() { return false; }
inline bool cc_hi() { return !C() && !Z(); }
inline bool cc_ls() { return C() || Z(); }
inline bool cc_cc() { return !C(); }
inline bool cc_cs() { return C(); }
inline bool cc_ne() { return !Z(); }
inline bool cc_eq() { return Z(); }
inline bool cc_vc() { return !V(); }
inline bool cc_vs() { return V(); }
inline bool cc_pl() { return !N(); }
inline bool cc_mi() { return N(); }
inline bool cc_ge() { return N() == V(); }
inline bool cc_lt() { return N() != V(); }
inline bool cc_gt() { return !Z() && N() == V(); }
inline bool cc_le() { return Z() || N() != V(); }

// Condition by its 4-bit code in the opcode (0 T, 1 F, 2 HI ... 15 LE).
inline bool m68k_cond(uint32_t code) {
    switch (code & 15) {
    case 0: return true;
    case 1: return false;
    case 2: return cc_hi();
    case 3: return cc_ls();
    case 4: return cc_cc();
    case 5: return cc_cs();
    case 6: return cc_ne();
    case 7: return cc_eq();
    case 8: return cc_vc();
    case 9: return cc_vs();
    case 10: return cc_pl();
    case 11: return cc_mi();
    case 12: return cc_ge();
    case 13: return cc_lt();
    case 14: return cc_gt();
    default: return cc_le();
    }
}

// Replace the bits of `which` in the condition codes by those of `bits`.
inline void ccr_set(uint32_t which, uint32_t bits) {
    g_cpu.SR = (uint16_t)((g_cpu.SR & ~which) | (bits & which));
}

// ---------------------------------------------------------------------------------------
// Status register instructions. They write SR and nothing else; a changed interrupt
// mask is seen when the runtime next decides whether to service an interrupt.

inline void move_to_sr(uint32_t v) { g_cpu.SR = (uint16_t)(v & 0xA71F); }
inline void move_to_ccr(uint32_t v) { ccr_set(SR_CCR_MASK, v); }
inline uint32_t move_from_sr() { return g_cpu.SR; }
inline void andi_sr(uint32_t v) { move_to_sr(g_cpu.SR & v); }
inline void ori_sr(uint32_t v) { move_to_sr(g_cpu.SR | v); }
inline void eori_sr(uint32_t v) { move_to_sr(g_cpu.SR ^ v); }
inline void andi_ccr(uint32_t v) { g_cpu.SR &= (uint16_t)(0xFF00 | (v & SR_CCR_MASK)); }
inline void ori_ccr(uint32_t v) { g_cpu.SR |= (uint16_t)(v & SR_CCR_MASK); }
inline void eori_ccr(uint32_t v) { g_cpu.SR ^= (uint16_t)(v & SR_CCR_MASK); }

// ---------------------------------------------------------------------------------------
// Sized operations. The generic forms work on a size of 8, 16 or 32 bits; the named forms
// below are what translated code calls.

namespace m68k_op {

template <int Bits> constexpr uint32_t mask() { return Bits == 32 ? 0xFFFFFFFFu : ((1u << Bits) - 1u); }
template <int Bits> constexpr uint32_t msb() { return 1u << (Bits - 1); }

template <int Bits> inline void store(uint32_t& dst, uint32_t v) {
    if constexpr (Bits == 8) set_b(dst, v);
    else if constexpr (Bits == 16) set_w(dst, v);
    else dst = v;
}

// N and Z from a result; V and C cleared; X kept (MOVE, TST and the logic instructions).
template <int Bits> inline void flags_logic(uint32_t r) {
    r &= mask<Bits>();
    uint32_t f = 0;
    if (r & msb<Bits>()) f |= SR_N;
    if (r == 0) f |= SR_Z;
    ccr_set(SR_N | SR_Z | SR_V | SR_C, f);
}

template <int Bits> inline uint32_t add(uint32_t s, uint32_t d, uint32_t x, bool extend) {
    s &= mask<Bits>();
    d &= mask<Bits>();
    uint64_t wide = (uint64_t)s + d + x;
    uint32_t r = (uint32_t)wide & mask<Bits>();
    uint32_t f = 0;
    if (wide > mask<Bits>()) f |= SR_C | SR_X;
    if ((s ^ r) & (d ^ r) & msb<Bits>()) f |= SR_V;
    if (r & msb<Bits>()) f |= SR_N;
    if (extend) {
        // ADDX: Z only cleared by a non-zero result.
        f |= (r == 0) ? (g_cpu.SR & SR_Z) : 0;
    } else if (r == 0) {
        f |= SR_Z;
    }
    ccr_set(SR_CCR_MASK, f);
    return r;
}

// d - s - x; `keep_x` for CMP, which leaves X.
template <int Bits> inline uint32_t sub(uint32_t s, uint32_t d, uint32_t x, bool extend, bool keep_x) {
    s &= mask<Bits>();
    d &= mask<Bits>();
    uint64_t wide = (uint64_t)d - s - x;
    uint32_t r = (uint32_t)wide & mask<Bits>();
    uint32_t f = 0;
    if ((uint64_t)s + x > d) f |= SR_C | SR_X;
    if ((s ^ d) & (r ^ d) & msb<Bits>()) f |= SR_V;
    if (r & msb<Bits>()) f |= SR_N;
    if (extend) {
        f |= (r == 0) ? (g_cpu.SR & SR_Z) : 0;
    } else if (r == 0) {
        f |= SR_Z;
    }
    if (keep_x) ccr_set(SR_N | SR_Z | SR_V | SR_C, f);
    else ccr_set(SR_CCR_MASK, f);
    return r;
}

// Shifts and rotates by a count (an immediate 1-8, or a register's value modulo 64).
template <int Bits> inline uint32_t asl(uint32_t count, uint32_t v) {
    v &= mask<Bits>();
    uint32_t c = count & 63;
    if (c == 0) { flags_logic<Bits>(v); return v; }
    uint32_t r, carry, over;
    if (c < (uint32_t)Bits) {
        r = (v << c) & mask<Bits>();
        carry = (v >> (Bits - c)) & 1;
        // V: the sign bit changed at some point, i.e. the top c+1 bits were not all equal.
        uint32_t top_mask = (uint32_t)(((uint64_t)mask<Bits>() << (Bits - 1 - c)) & mask<Bits>());
        uint32_t top = v & top_mask;
        over = (top != 0 && top != top_mask);
    } else {
        r = 0;
        carry = (c == (uint32_t)Bits) ? (v & 1) : 0;
        over = v != 0;
    }
    uint32_t f = 0;
    if (carry) f |= SR_C | SR_X;
    if (over) f |= SR_V;
    if (r & msb<Bits>()) f |= SR_N;
    if (r == 0) f |= SR_Z;
    ccr_set(SR_CCR_MASK, f);
    return r;
}

template <int Bits> inline uint32_t lsl(uint32_t count, uint32_t v) {
    v &= mask<Bits>();
    uint32_t c = count & 63;
    if (c == 0) { flags_logic<Bits>(v); return v; }
    uint32_t r = c < (uint32_t)Bits ? (v << c) & mask<Bits>() : 0;
    uint32_t carry = c <= (uint32_t)Bits ? (v >> (Bits - c)) & 1 : 0;
    uint32_t f = carry ? (SR_C | SR_X) : 0;
    if (r & msb<Bits>()) f |= SR_N;
    if (r == 0) f |= SR_Z;
    ccr_set(SR_CCR_MASK, f);
    return r;
}

template <int Bits> inline uint32_t asr(uint32_t count, uint32_t v) {
    v &= mask<Bits>();
    uint32_t c = count & 63;
    if (c == 0) { flags_logic<Bits>(v); return v; }
    int32_t sv = (int32_t)(v << (32 - Bits)) >> (32 - Bits);  // sign-extended value
    uint32_t r, carry;
    if (c < (uint32_t)Bits) {
        r = (uint32_t)(sv >> c) & mask<Bits>();
        carry = (uint32_t)(sv >> (c - 1)) & 1;
    } else {
        // Counts beyond the size leave C and X clear, as the public vectors record.
        r = sv < 0 ? mask<Bits>() : 0;
        carry = (c == (uint32_t)Bits && sv < 0) ? 1 : 0;
    }
    uint32_t f = carry ? (SR_C | SR_X) : 0;
    if (r & msb<Bits>()) f |= SR_N;
    if (r == 0) f |= SR_Z;
    ccr_set(SR_CCR_MASK, f);
    return r;
}

template <int Bits> inline uint32_t lsr(uint32_t count, uint32_t v) {
    v &= mask<Bits>();
    uint32_t c = count & 63;
    if (c == 0) { flags_logic<Bits>(v); return v; }
    uint32_t r = c < (uint32_t)Bits ? v >> c : 0;
    uint32_t carry = c <= (uint32_t)Bits ? (v >> (c - 1)) & 1 : 0;
    uint32_t f = carry ? (SR_C | SR_X) : 0;
    if (r & msb<Bits>()) f |= SR_N;
    if (r == 0) f |= SR_Z;
    ccr_set(SR_CCR_MASK, f);
    return r;
}

template <int Bits> inline uint32_t rol(uint32_t count, uint32_t v) {
    v &= mask<Bits>();
    uint32_t c = count & 63;
    if (c == 0) { flags_logic<Bits>(v); return v; }
    uint32_t k = c % Bits;
    uint32_t r = k ? ((v << k) | (v >> (Bits - k))) & mask<Bits>() : v;
    uint32_t f = (r & 1) ? SR_C : 0;
    if (r & msb<Bits>()) f |= SR_N;
    if (r == 0) f |= SR_Z;
    ccr_set(SR_N | SR_Z | SR_V | SR_C, f);
    return r;
}

template <int Bits> inline uint32_t ror(uint32_t count, uint32_t v) {
    v &= mask<Bits>();
    uint32_t c = count & 63;
    if (c == 0) { flags_logic<Bits>(v); return v; }
    uint32_t k = c % Bits;
    uint32_t r = k ? ((v >> k) | (v << (Bits - k))) & mask<Bits>() : v;
    uint32_t f = (r & msb<Bits>()) ? (SR_C | SR_N) : 0;
    if (r == 0) f |= SR_Z;
    ccr_set(SR_N | SR_Z | SR_V | SR_C, f);
    return r;
}

template <int Bits> inline uint32_t roxl(uint32_t count, uint32_t v) {
    v &= mask<Bits>();
    uint32_t k = (count & 63) % (Bits + 1);
    uint32_t x = X() ? 1 : 0;
    for (uint32_t i = 0; i < k; i++) {
        uint32_t out = (v >> (Bits - 1)) & 1;
        v = ((v << 1) | x) & mask<Bits>();
        x = out;
    }
    // With a count of 0 C takes X; X itself changes only when something was shifted.
    uint32_t f = x ? (SR_C | SR_X) : 0;
    if (v & msb<Bits>()) f |= SR_N;
    if (v == 0) f |= SR_Z;
    ccr_set(SR_CCR_MASK, f);
    return v;
}

template <int Bits> inline uint32_t roxr(uint32_t count, uint32_t v) {
    v &= mask<Bits>();
    uint32_t k = (count & 63) % (Bits + 1);
    uint32_t x = X() ? 1 : 0;
    for (uint32_t i = 0; i < k; i++) {
        uint32_t out = v & 1;
        v = (v >> 1) | (x << (Bits - 1));
        x = out;
    }
    uint32_t f = x ? (SR_C | SR_X) : 0;
    if (v & msb<Bits>()) f |= SR_N;
    if (v == 0) f |= SR_Z;
    ccr_set(SR_CCR_MASK, f);
    return v;
}

}  // namespace m68k_op

// Flags only: N and Z from the value, V and C cleared, X kept.
inline void tst_b(uint32_t v) { m68k_op::flags_logic<8>(v); }
inline void tst_w(uint32_t v) { m68k_op::flags_logic<16>(v); }
inline void tst_l(uint32_t v) { m68k_op::flags_logic<32>(v); }
inline void flags_move_b(uint32_t v) { m68k_op::flags_logic<8>(v); }
inline void flags_move_w(uint32_t v) { m68k_op::flags_logic<16>(v); }
inline void flags_move_l(uint32_t v) { m68k_op::flags_logic<32>(v); }

// MOVE into a register (or local) with MOVE's flags; MOVEQ sign-extends its byte to 32 bits.
inline void move_b(uint32_t s, uint32_t& d) { set_b(d, s); tst_b(s); }
inline void move_w(uint32_t s, uint32_t& d) { set_w(d, s); tst_w(s); }
inline void move_l(uint32_t s, uint32_t& d) { d = s; tst_l(s); }
inline void moveq(uint32_t imm, uint32_t& d) { d = sext_b(imm); tst_l(d); }

// Address-register forms: 32-bit, word sources sign-extended, no flags (CMPA sets them).
inline void movea_w(uint32_t s, uint32_t& a) { a = sext_w(s); }
inline void movea_l(uint32_t s, uint32_t& a) { a = s; }
inline void adda_w(uint32_t s, uint32_t& a) { a += sext_w(s); }
inline void adda_l(uint32_t s, uint32_t& a) { a += s; }
inline void suba_w(uint32_t s, uint32_t& a) { a -= sext_w(s); }
inline void suba_l(uint32_t s, uint32_t& a) { a -= s; }
inline void cmpa_w(uint32_t s, uint32_t a) { m68k_op::sub<32>(sext_w(s), a, 0, false, true); }
inline void cmpa_l(uint32_t s, uint32_t a) { m68k_op::sub<32>(s, a, 0, false, true); }

// ADD, SUB (also ADDQ, SUBQ, ADDI, SUBI to data), ADDX, SUBX, CMP (also CMPI, CMPM).
inline void add_b(uint32_t s, uint32_t& d) { set_b(d, m68k_op::add<8>(s, d, 0, false)); }
inline void add_w(uint32_t s, uint32_t& d) { set_w(d, m68k_op::add<16>(s, d, 0, false)); }
inline void add_l(uint32_t s, uint32_t& d) { d = m68k_op::add<32>(s, d, 0, false); }
inline void sub_b(uint32_t s, uint32_t& d) { set_b(d, m68k_op::sub<8>(s, d, 0, false, false)); }
inline void sub_w(uint32_t s, uint32_t& d) { set_w(d, m68k_op::sub<16>(s, d, 0, false, false)); }
inline void sub_l(uint32_t s, uint32_t& d) { d = m68k_op::sub<32>(s, d, 0, false, false); }
inline void addx_b(uint32_t s, uint32_t& d) { set_b(d, m68k_op::add<8>(s, d, X(), true)); }
inline void addx_w(uint32_t s, uint32_t& d) { set_w(d, m68k_op::add<16>(s, d, X(), true)); }
inline void addx_l(uint32_t s, uint32_t& d) { d = m68k_op::add<32>(s, d, X(), true); }
inline void subx_b(uint32_t s, uint32_t& d) { set_b(d, m68k_op::sub<8>(s, d, X(), true, false)); }
inline void subx_w(uint32_t s, uint32_t& d) { set_w(d, m68k_op::sub<16>(s, d, X(), true, false)); }
inline void subx_l(uint32_t s, uint32_t& d) { d = m68k_op::sub<32>(s, d, X(), true, false); }
inline void cmp_b(uint32_t s, uint32_t d) { m68k_op::sub<8>(s, d, 0, false, true); }
inline void cmp_w(uint32_t s, uint32_t d) { m68k_op::sub<16>(s, d, 0, false, true); }
inline void cmp_l(uint32_t s, uint32_t d) { m68k_op::sub<32>(s, d, 0, false, true); }

// NEG, NEGX, NOT, CLR.
inline void neg_b(uint32_t& d) { set_b(d, m68k_op::sub<8>(d, 0, 0, false, false)); }
inline void neg_w(uint32_t& d) { set_w(d, m68k_op::sub<16>(d, 0, 0, false, false)); }
inline void neg_l(uint32_t& d) { d = m68k_op::sub<32>(d, 0, 0, false, false); }
inline void negx_b(uint32_t& d) { set_b(d, m68k_op::sub<8>(d, 0, X(), true, false)); }
inline void negx_w(uint32_t& d) { set_w(d, m68k_op::sub<16>(d, 0, X(), true, false)); }
inline void negx_l(uint32_t& d) { d = m68k_op::sub<32>(d, 0, X(), true, false); }
inline void not_b(uint32_t& d) { set_b(d, ~d); tst_b(d); }
inline void not_w(uint32_t& d) { set_w(d, ~d); tst_w(d); }
inline void not_l(uint32_t& d) { d = ~d; tst_l(d); }
inline void clr_b(uint32_t& d) { set_b(d, 0); tst_b(0); }
inline void clr_w(uint32_t& d) { set_w(d, 0); tst_w(0); }
inline void clr_l(uint32_t& d) { d = 0; tst_l(0); }

// AND, OR, EOR (also their immediate forms).
inline void and_b(uint32_t s, uint32_t& d) { set_b(d, d & s); tst_b(d); }
inline void and_w(uint32_t s, uint32_t& d) { set_w(d, d & s); tst_w(d); }
inline void and_l(uint32_t s, uint32_t& d) { d &= s; tst_l(d); }
inline void or_b(uint32_t s, uint32_t& d) { set_b(d, d | s); tst_b(d); }
inline void or_w(uint32_t s, uint32_t& d) { set_w(d, d | s); tst_w(d); }
inline void or_l(uint32_t s, uint32_t& d) { d |= s; tst_l(d); }
inline void eor_b(uint32_t s, uint32_t& d) { set_b(d, d ^ s); tst_b(d); }
inline void eor_w(uint32_t s, uint32_t& d) { set_w(d, d ^ s); tst_w(d); }
inline void eor_l(uint32_t s, uint32_t& d) { d ^= s; tst_l(d); }

// Shifts and rotates: count first (immediate 1-8, or the count register's value; the
// register count is taken modulo 64), then the destination.
inline void asl_b(uint32_t n, uint32_t& d) { set_b(d, m68k_op::asl<8>(n, d)); }
inline void asl_w(uint32_t n, uint32_t& d) { set_w(d, m68k_op::asl<16>(n, d)); }
inline void asl_l(uint32_t n, uint32_t& d) { d = m68k_op::asl<32>(n, d); }
inline void asr_b(uint32_t n, uint32_t& d) { set_b(d, m68k_op::asr<8>(n, d)); }
inline void asr_w(uint32_t n, uint32_t& d) { set_w(d, m68k_op::asr<16>(n, d)); }
inline void asr_l(uint32_t n, uint32_t& d) { d = m68k_op::asr<32>(n, d); }
inline void lsl_b(uint32_t n, uint32_t& d) { set_b(d, m68k_op::lsl<8>(n, d)); }
inline void lsl_w(uint32_t n, uint32_t& d) { set_w(d, m68k_op::lsl<16>(n, d)); }
inline void lsl_l(uint32_t n, uint32_t& d) { d = m68k_op::lsl<32>(n, d); }
inline void lsr_b(uint32_t n, uint32_t& d) { set_b(d, m68k_op::lsr<8>(n, d)); }
inline void lsr_w(uint32_t n, uint32_t& d) { set_w(d, m68k_op::lsr<16>(n, d)); }
inline void lsr_l(uint32_t n, uint32_t& d) { d = m68k_op::lsr<32>(n, d); }
inline void rol_b(uint32_t n, uint32_t& d) { set_b(d, m68k_op::rol<8>(n, d)); }
inline void rol_w(uint32_t n, uint32_t& d) { set_w(d, m68k_op::rol<16>(n, d)); }
inline void rol_l(uint32_t n, uint32_t& d) { d = m68k_op::rol<32>(n, d); }
inline void ror_b(uint32_t n, uint32_t& d) { set_b(d, m68k_op::ror<8>(n, d)); }
inline void ror_w(uint32_t n, uint32_t& d) { set_w(d, m68k_op::ror<16>(n, d)); }
inline void ror_l(uint32_t n, uint32_t& d) { d = m68k_op::ror<32>(n, d); }
inline void roxl_b(uint32_t n, uint32_t& d) { set_b(d, m68k_op::roxl<8>(n, d)); }
inline void roxl_w(uint32_t n, uint32_t& d) { set_w(d, m68k_op::roxl<16>(n, d)); }
inline void roxl_l(uint32_t n, uint32_t& d) { d = m68k_op::roxl<32>(n, d); }
inline void roxr_b(uint32_t n, uint32_t& d) { set_b(d, m68k_op::roxr<8>(n, d)); }
inline void roxr_w(uint32_t n, uint32_t& d) { set_w(d, m68k_op::roxr<16>(n, d)); }
inline void roxr_l(uint32_t n, uint32_t& d) { d = m68k_op::roxr<32>(n, d); }

// MULU, MULS: 16 x 16 -> 32 into the whole destination register.
inline void mulu(uint32_t s, uint32_t& d) {
    d = (s & 0xFFFF) * (d & 0xFFFF);
    tst_l(d);
}
inline void muls(uint32_t s, uint32_t& d) {
    d = (uint32_t)((int32_t)(int16_t)(uint16_t)s * (int32_t)(int16_t)(uint16_t)d);
    tst_l(d);
}

// Cycle counts of MULU and MULS with an immediate source (38 + 2n, n the 1 bits of the
// source, or for MULS the 01 and 10 pairs of the source with a 0 appended below bit 0),
// plus the immediate's effective-address time of 4. Any other source: 38 + 16 (+ its EA).
constexpr uint32_t mulu_imm_cycles(uint32_t imm) {
    uint32_t n = 0;
    for (uint32_t v = imm & 0xFFFF; v; v >>= 1) n += v & 1;
    return 38 + 2 * n + 4;
}
constexpr uint32_t muls_imm_cycles(uint32_t imm) {
    uint32_t v = (imm & 0xFFFF) << 1, n = 0;
    for (int i = 0; i < 16; i++) n += ((v >> i) & 3) == 1 || ((v >> i) & 3) == 2;
    return 38 + 2 * n + 4;
}
static_assert(muls_imm_cycles(5) == 50 && mulu_imm_cycles(74) == 48, "the fixed examples");

// DIVU, DIVS: quotient in the low word, remainder in the high word. A zero divisor takes
// no exception: the destination stays, N and Z follow its low word, V and C are cleared.
// A quotient that does not fit in 16 bits sets V, clears C and leaves the destination.
inline void m68k_divide_overflow_flags() { ccr_set(SR_V | SR_C, SR_V); }  // N, Z and X stay
inline void divu(uint32_t s, uint32_t& d) {
    uint32_t div = s & 0xFFFF;
    if (div == 0) { tst_w(d); return; }
    uint32_t q = d / div;
    if (q > 0xFFFF) { m68k_divide_overflow_flags(); return; }
    uint32_t r = d % div;
    d = (r << 16) | q;
    tst_w(q);
}
inline void divs(uint32_t s, uint32_t& d) {
    int32_t div = (int16_t)(uint16_t)s;
    if (div == 0) { tst_w(d); return; }
    int64_t dividend = (int32_t)d;
    int64_t q = dividend / div;
    if (q < -32768 || q > 32767) { m68k_divide_overflow_flags(); return; }
    int64_t r = dividend % div;
    d = ((uint32_t)(r & 0xFFFF) << 16) | (uint32_t)(q & 0xFFFF);
    tst_w((uint32_t)q);
}

// ABCD, SBCD (source, destination byte, with X), NBCD.
uint32_t m68k_bcd_add(uint32_t s, uint32_t d);
uint32_t m68k_bcd_sub(uint32_t s, uint32_t d);
inline void abcd(uint32_t s, uint32_t& d) { set_b(d, m68k_bcd_add(s, d)); }
inline void sbcd(uint32_t s, uint32_t& d) { set_b(d, m68k_bcd_sub(s, d)); }
inline void nbcd(uint32_t& d) { set_b(d, m68k_bcd_sub(d, 0)); }

// BTST, BSET, BCLR, BCHG: Z = the tested bit was 0. The _l forms are the data-register
// forms (bit number modulo 32), the _b forms the memory forms (modulo 8).
inline void btst_l(uint32_t bit, uint32_t v) { ccr_set(SR_Z, (v >> (bit & 31)) & 1 ? 0 : SR_Z); }
inline void btst_b(uint32_t bit, uint32_t v) { ccr_set(SR_Z, (v >> (bit & 7)) & 1 ? 0 : SR_Z); }
inline void bset_l(uint32_t bit, uint32_t& d) { btst_l(bit, d); d |= 1u << (bit & 31); }
inline void bset_b(uint32_t bit, uint32_t& d) { btst_b(bit, d); d |= 1u << (bit & 7); }
inline void bclr_l(uint32_t bit, uint32_t& d) { btst_l(bit, d); d &= ~(1u << (bit & 31)); }
inline void bclr_b(uint32_t bit, uint32_t& d) { btst_b(bit, d); d &= ~(1u << (bit & 7)); }
inline void bchg_l(uint32_t bit, uint32_t& d) { btst_l(bit, d); d ^= 1u << (bit & 31); }
inline void bchg_b(uint32_t bit, uint32_t& d) { btst_b(bit, d); d ^= 1u << (bit & 7); }

// EXT, SWAP, EXG, TAS, Scc.
inline void ext_w(uint32_t& d) { set_w(d, sext_b(d)); tst_w(d); }
inline void ext_l(uint32_t& d) { d = sext_w(d); tst_l(d); }
inline void swap_words(uint32_t& d) { d = (d << 16) | (d >> 16); tst_l(d); }
inline void exg(uint32_t& a, uint32_t& b) { uint32_t t = a; a = b; b = t; }
inline void tas(uint32_t& d) { tst_b(d); set_b(d, d | 0x80); }
inline void scc(bool cond, uint32_t& d) { set_b(d, cond ? 0xFF : 0x00); }

// CHK.W: returns true when the value is outside 0..bound (the caller then traps with
// vector 6); N tells which side.
bool m68k_chk_w(uint32_t bound, uint32_t v);
inline bool chk_w(uint32_t bound, uint32_t v) { return m68k_chk_w(bound, v); }

// DBcc's counter step: the low word of the register minus 1; true while the loop goes on
// (the new word is not -1). Use: if (!cc_xx() && dbra(D1)) goto loop;
inline bool dbra(uint32_t& d) {
    uint32_t w = (d - 1) & 0xFFFF;
    set_w(d, w);
    return w != 0xFFFF;
}

// ---------------------------------------------------------------------------------------
// Memory destinations: read through the bus, operate, write back.

#define TSL_RMW_SRC(name, op, rd, wr) \
    inline void name(uint32_t s, uint32_t a) { uint32_t m = rd(a); op(s, m); wr(a, m); }
#define TSL_RMW_ONE(name, op, rd, wr) \
    inline void name(uint32_t a) { uint32_t m = rd(a); op(m); wr(a, m); }

TSL_RMW_SRC(add_b_m, add_b, read8, write8)
TSL_RMW_SRC(add_w_m, add_w, read16, write16)
TSL_RMW_SRC(add_l_m, add_l, read32, write32)
TSL_RMW_SRC(sub_b_m, sub_b, read8, write8)
TSL_RMW_SRC(sub_w_m, sub_w, read16, write16)
TSL_RMW_SRC(sub_l_m, sub_l, read32, write32)
TSL_RMW_SRC(addx_b_m, addx_b, read8, write8)
TSL_RMW_SRC(addx_w_m, addx_w, read16, write16)
TSL_RMW_SRC(addx_l_m, addx_l, read32, write32)
TSL_RMW_SRC(subx_b_m, subx_b, read8, write8)
TSL_RMW_SRC(subx_w_m, subx_w, read16, write16)
TSL_RMW_SRC(subx_l_m, subx_l, read32, write32)
TSL_RMW_SRC(and_b_m, and_b, read8, write8)
TSL_RMW_SRC(and_w_m, and_w, read16, write16)
TSL_RMW_SRC(and_l_m, and_l, read32, write32)
TSL_RMW_SRC(or_b_m, or_b, read8, write8)
TSL_RMW_SRC(or_w_m, or_w, read16, write16)
TSL_RMW_SRC(or_l_m, or_l, read32, write32)
TSL_RMW_SRC(eor_b_m, eor_b, read8, write8)
TSL_RMW_SRC(eor_w_m, eor_w, read16, write16)
TSL_RMW_SRC(eor_l_m, eor_l, read32, write32)
TSL_RMW_ONE(neg_b_m, neg_b, read8, write8)
TSL_RMW_ONE(neg_w_m, neg_w, read16, write16)
TSL_RMW_ONE(neg_l_m, neg_l, read32, write32)
TSL_RMW_ONE(negx_b_m, negx_b, read8, write8)
TSL_RMW_ONE(negx_w_m, negx_w, read16, write16)
TSL_RMW_ONE(negx_l_m, negx_l, read32, write32)
TSL_RMW_ONE(not_b_m, not_b, read8, write8)
TSL_RMW_ONE(not_w_m, not_w, read16, write16)
TSL_RMW_ONE(not_l_m, not_l, read32, write32)

// Memory bit operations (byte), BCD and TAS on memory.
TSL_RMW_SRC(bset_m, bset_b, read8, write8)
TSL_RMW_SRC(bclr_m, bclr_b, read8, write8)
TSL_RMW_SRC(bchg_m, bchg_b, read8, write8)
TSL_RMW_SRC(abcd_m, abcd, read8, write8)
TSL_RMW_SRC(sbcd_m, sbcd, read8, write8)
TSL_RMW_ONE(nbcd_m, nbcd, read8, write8)
TSL_RMW_ONE(tas_m, tas, read8, write8)
inline void btst_m(uint32_t bit, uint32_t a) { btst_b(bit, read8(a)); }
#undef TSL_RMW_SRC
#undef TSL_RMW_ONE

// Memory shifts and rotates: word size, by one.
#define TSL_RMW_SHIFT(name, op) \
    inline void name(uint32_t a) { uint32_t m = read16(a); op(1, m); write16(a, m); }
TSL_RMW_SHIFT(asl_m, asl_w)
TSL_RMW_SHIFT(asr_m, asr_w)
TSL_RMW_SHIFT(lsl_m, lsl_w)
TSL_RMW_SHIFT(lsr_m, lsr_w)
TSL_RMW_SHIFT(rol_m, rol_w)
TSL_RMW_SHIFT(ror_m, ror_w)
TSL_RMW_SHIFT(roxl_m, roxl_w)
TSL_RMW_SHIFT(roxr_m, roxr_w)
#undef TSL_RMW_SHIFT

// Memory writes with MOVE's flags, CLR and Scc on memory (write only).
inline void move_b_m(uint32_t v, uint32_t a) { write8(a, v); tst_b(v); }
inline void move_w_m(uint32_t v, uint32_t a) { write16(a, v); tst_w(v); }
inline void move_l_m(uint32_t v, uint32_t a) { write32(a, v); tst_l(v); }
inline void clr_b_m(uint32_t a) { write8(a, 0); tst_b(0); }
inline void clr_w_m(uint32_t a) { write16(a, 0); tst_w(0); }
inline void clr_l_m(uint32_t a) { write32(a, 0); tst_l(0); }
inline void scc_m(bool cond, uint32_t a) { write8(a, cond ? 0xFF : 0x00); }

// ---------------------------------------------------------------------------------------
// MOVEM. Register lists are given in plain order: bit 0 = D0 ... bit 7 = D7, bit 8 = A0
// ... bit 15 = A7 (also for the pre-decrement form, whose opcode encodes it reversed).

// Stores to ascending addresses from a; returns the address after the last one stored.
uint32_t movem_w_store(uint32_t list, uint32_t a);
uint32_t movem_l_store(uint32_t list, uint32_t a);
// Pre-decrement stores: D0 ends at the lowest address, the last register at the highest;
// the address register is written back once at the end.
void movem_w_store_predec(uint32_t list, uint32_t& an);
void movem_l_store_predec(uint32_t list, uint32_t& an);
// Loads in the order D0 to A7 from ascending addresses (words sign-extended to 32 bits);
// returns the address after the last one loaded.
uint32_t movem_w_load(uint32_t list, uint32_t a);
uint32_t movem_l_load(uint32_t list, uint32_t a);
// Post-increment loads: the address register is written back once at the end.
void movem_w_load_postinc(uint32_t list, uint32_t& an);
void movem_l_load_postinc(uint32_t list, uint32_t& an);

// ---------------------------------------------------------------------------------------
// Control transfer.

// The unwind that reached a call site goes on to the next one: `dropped` return addresses
// that no level has ended yet; the next call site sees the rest (as its callee's count)
// and the unwind flag. Set after the site's charge, as RTS sets it after its own.
inline void recomp_unwind_further(int32_t dropped) {
    g_split_sp_popped = dropped - 1;
    *g_rte_pending_ptr = 1;
}

// JSR/BSR to a known routine or to an address. Pushes the return address, calls with
// g_split_sp_popped saved and zeroed, then either takes the callee's unwind (returns true:
// the piece must return at once; A7 stays) or pops the return address (A7 += 4). The
// JSR's cycles are charged after the callee has returned, on both paths. Every return
// address dropped ends one more level: when the unwind ends this piece, the addresses
// its callee dropped beyond the one its RTS used up (ADDQ.L #8,A7 drops two: its own and
// this piece's) and those this piece had dropped itself carry the unwind on past this
// piece's caller, one level each.
inline bool recomp_jsr_func(uint32_t return_address, recomp_func routine, uint32_t cycles, uint32_t* result) {
    recomp_push_return(return_address);
    int32_t saved = g_split_sp_popped;
    g_split_sp_popped = 0;
    *result = recomp_call_func(routine);
    int32_t dropped_beyond = g_split_sp_popped;
    g_split_sp_popped = saved;
    if (*g_rte_pending_ptr) {
        *g_rte_pending_ptr = 0;
        charge(cycles);
        if (dropped_beyond + saved > 0) recomp_unwind_further(dropped_beyond + saved);
        return true;
    }
    g_cpu.A[7] += 4;
    charge(cycles);
    return false;
}

inline bool recomp_jsr_addr(uint32_t return_address, uint32_t target, uint32_t cycles, uint32_t* result) {
    recomp_push_return(return_address);
    int32_t saved = g_split_sp_popped;
    g_split_sp_popped = 0;
    *result = recomp_call_addr(target);
    int32_t dropped_beyond = g_split_sp_popped;
    g_split_sp_popped = saved;
    if (*g_rte_pending_ptr) {
        *g_rte_pending_ptr = 0;
        charge(cycles);
        if (dropped_beyond + saved > 0) recomp_unwind_further(dropped_beyond + saved);
        return true;
    }
    g_cpu.A[7] += 4;
    charge(cycles);
    return false;
}

// RTS: a routine that discarded its own return address ends its caller too (unwind one
// level). A7 is not changed here; the call site pops the return address. The charge comes
// before the unwind flag is set: a vertical-blank service started by the charge clears
// the current unwind flag and would otherwise swallow the unwind.
inline uint32_t recomp_rts() {
    bool unwind = g_split_sp_popped > 0;
    if (unwind) g_split_sp_popped -= 1;
    charge(16);
    if (unwind) *g_rte_pending_ptr = 1;
    return 0;
}

// RTE: pops SR and PC and always unwinds one level; a return address the routine dropped
// before it is taken up by that level (it is not passed on to the caller's call site).
inline uint32_t recomp_rte() {
    if (g_split_sp_popped > 0) g_split_sp_popped -= 1;
    g_cpu.SR = (uint16_t)m68k_read16(g_cpu.A[7]);
    g_cpu.PC = m68k_read32(g_cpu.A[7] + 2);
    g_cpu.A[7] += 6;
    charge(20);
    *g_rte_pending_ptr = 1;
    return 0;
}

// RTE of a frame that the routine pushed itself (MOVE.L pc,-(A7); MOVE.W sr,-(A7); RTE):
// pops SR and PC and continues at PC on the same call level, a jump through the dispatch.
inline uint32_t recomp_rte_resume() {
    g_cpu.SR = (uint16_t)m68k_read16(g_cpu.A[7]);
    g_cpu.PC = m68k_read32(g_cpu.A[7] + 2);
    g_cpu.A[7] += 6;
    charge(20);
    return recomp_tail_call(g_cpu.PC);
}

// The routine discarded its own return address (ADDQ.L #4,A7 or a pop of it): count it
// before the piece ends. A7 itself changes as the instruction says.
inline void discard_return() { g_split_sp_popped += 1; }

// One line per construct (the return address is the address after the JSR or BSR):
//   JSR(0x0012A4, func_001D24, 18);     JSR/BSR to a known routine (return address, routine, cycles);
//                                       the routine is declared here, so a routine that
//                                       does not exist is a link error
//   JSR_ADDR(0x0012A4, D0, 16);         JSR through a register, a jump table, a code pointer,
//                                       or to a known address whose routine is not built yet
//   JMP(0x001D30);  JMP(A3);            every jump to another routine or entry, known or computed,
//                                       after the instruction's charge on the same line
//   FALL_THROUGH(0x0015D6);             the last instruction runs on into the routine or entry
//                                       that starts right after it (no instruction, no charge)
//   FALL_THROUGH_GAP(0x000238);         the same past bytes of the routine that this program
//                                       leaves untranslated (the check lists every such gap)
//   RTS();  RTE();                      charge 16 and 20 themselves
//   RTE_RESUME();                       an RTE that returns to a frame the routine pushed
//                                       itself: continues at the popped PC on this level
#define JSR(ret, routine, cycles)                                              \
    do {                                                                       \
        uint32_t routine(uint32_t);                                            \
        uint32_t jsr_result_;                                                  \
        if (recomp_jsr_func((ret), (routine), (cycles), &jsr_result_)) return jsr_result_; \
    } while (0)
#define JSR_ADDR(ret, target, cycles)                                          \
    do {                                                                       \
        uint32_t jsr_result_;                                                  \
        if (recomp_jsr_addr((ret), (target), (cycles), &jsr_result_)) return jsr_result_; \
    } while (0)
#define BSR(ret, routine, cycles) JSR(ret, routine, cycles)
#define JMP(target) return recomp_tail_call(target)
#define FALL_THROUGH(address) return recomp_tail_call(address)
#define FALL_THROUGH_GAP(address) return recomp_tail_call(address)
#define RTS() return recomp_rts()
#define RTE() return recomp_rte()
#define RTE_RESUME() return recomp_rte_resume()
