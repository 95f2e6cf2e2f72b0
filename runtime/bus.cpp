// The bus entry points: ring of recent accesses, bus watchdog, bus time, the yields that
// give the host its turn (chunk budget, Z80-bus polls, spinning reads), and the access
// itself through the core's 68000 bus.
#include <cstdio>

#include "core/voskodemu.h"
#include "runtime/bus.h"
#include "runtime/glue.h"
#include "runtime/glue_state.h"

bus_access_entry bus_access_ring[BUS_RING_SIZE];
uint32_t g_bus_ring_pos;
uint64_t g_bus_access_total;
uint64_t g_hybrid_cycle_counter;
uint64_t g_chunk_yield_count;
uint32_t s_io_log_enabled;
uint32_t s_io_log_count;

enum {
    POLL_REPEAT_LIMIT = 256,
    IO_LOG_MAX_LINES = 200,
    BUS_CYCLES_PER_ACCESS = 10,
    NO_POLL_ADDRESS = 0xFFFFFFFFu,
};

static inline void record_access(uint32_t a, uint8_t kind) {
    bus_access_entry& e = bus_access_ring[g_bus_ring_pos % BUS_RING_SIZE];
    e.address = a;
    e.kind = kind;
    g_bus_ring_pos += 1;
    g_bus_access_total += 1;
}

static inline bool handler_or_no_chunk() { return !s_glue.chunk_running || s_glue.in_interrupt; }

// Steps shared by every access after the polling rules: bus time and the chunk budget.
// Returns the bus time to hand to the core (re-read after a yield).
static inline uint32_t advance_bus_time() {
    g_hybrid_cycle_counter += BUS_CYCLES_PER_ACCESS;
    if (s_glue.chunk_running && !s_glue.in_interrupt) {
        s_glue.chunk_budget -= BUS_CYCLES_PER_ACCESS;
        if (s_glue.chunk_budget <= 0) {
            g_chunk_yield_count += 1;
            glue_yield_to_host("cycle-budget");
        }
    }
    return (uint32_t)g_hybrid_cycle_counter;
}

static inline uint16_t core_read(uint32_t a, bool high, bool low, uint32_t t) {
    if (!s_glue.core) return 0;
    return M68kReadCallback(&s_glue.bus_context, a >> 1, high, low, t);
}

static inline void core_write(uint32_t a, bool high, bool low, uint32_t t, uint16_t v) {
    if (!s_glue.core) return;
    M68kWriteCallback(&s_glue.bus_context, a >> 1, high, low, t, v);
}

static inline bool is_io_area(uint32_t a) { return (a & 0xFFFFE0u) == 0xA10000u; }

static void io_log(const char* fmt, uint32_t a, uint32_t v) {
    if (!s_io_log_enabled || s_io_log_count >= IO_LOG_MAX_LINES) return;
    fprintf(stderr, fmt, a, v, (int)s_glue.in_interrupt, (unsigned long long)g_frame_count);
    s_io_log_count += 1;
}

// Spinning word and long reads of one address give the host a turn every 257th read.
static inline void spin_rule(uint32_t a) {
    poll_state& s = s_glue.spin_read;
    if (s_glue.in_interrupt) {
        s.address = NO_POLL_ADDRESS;
        s.repeats = 0;
        return;
    }
    if (a == s.address) {
        if (s.repeats >= POLL_REPEAT_LIMIT) {
            if (s_glue.host_fiber) glue_yield_to_host("spin-read");
            s.repeats = 0;
        } else {
            s.repeats += 1;
        }
    } else {
        s.address = a;
        s.repeats = 1;
    }
}

uint8_t m68k_read8(uint32_t address) {
    uint32_t a = address & 0xFFFFFFu;
    watchdog_check(a, 0);
    record_access(a, BUS_R8);
    if (a == 0xA01FFDu || a == 0xA01FFFu || a == 0xA11100u) {
        // Polls of the Z80's bus or of its mailbox: the host takes a turn before each one,
        // and from the 257th consecutive poll on the wait is answered at once.
        if (handler_or_no_chunk()) return 0;
        poll_state& p = s_glue.z80_poll;
        if (a == p.address) {
            if (p.repeats >= POLL_REPEAT_LIMIT) return 0;
            p.repeats += 1;
        } else {
            p.address = a;
            p.repeats = 1;
        }
        glue_yield_to_host("z80-poll");
    } else {
        s_glue.z80_poll.address = NO_POLL_ADDRESS;
        s_glue.z80_poll.repeats = 0;
    }
    uint32_t t = advance_bus_time();
    bool even = (a & 1) == 0;
    uint16_t w = core_read(a, even, !even, t);
    uint8_t v = even ? (uint8_t)(w >> 8) : (uint8_t)w;
    if (is_io_area(a)) io_log("[IO-R] $%06X => 0x%02X (vblk=%d frame=%llu)\n", a, v);
    return v;
}

uint16_t m68k_read16(uint32_t address) {
    uint32_t a = address & 0xFFFFFFu;
    watchdog_check(a, 0);
    record_access(a, BUS_R16);
    spin_rule(a);
    uint32_t t = advance_bus_time();
    return core_read(a & ~1u, true, true, t);
}

uint32_t m68k_read32(uint32_t address) {
    uint32_t a = address & 0xFFFFFFu;
    watchdog_check(a, 0);
    record_access(a, BUS_R32);
    spin_rule(a);
    uint32_t t = advance_bus_time();
    uint32_t hi = core_read(a & ~1u, true, true, t);
    uint32_t lo = core_read(((a & ~1u) + 2) & 0xFFFFFFu, true, true, t);
    return (hi << 16) | lo;
}

void m68k_write8(uint32_t address, uint8_t value) {
    uint32_t a = address & 0xFFFFFFu;
    watchdog_check(a, 1);
    record_access(a, BUS_W8);
    uint32_t t = advance_bus_time();
    if (is_io_area(a)) io_log("[IO-W] $%06X <= 0x%02X (vblk=%d frame=%llu)\n", a, value);
    bool even = (a & 1) == 0;
    core_write(a, even, !even, t, (uint16_t)(value | (value << 8)));
}

void m68k_write16(uint32_t address, uint16_t value) {
    uint32_t a = address & 0xFFFFFFu;
    watchdog_check(a, 1);
    record_access(a, BUS_W16);
    uint32_t t = advance_bus_time();
    core_write(a & ~1u, true, true, t, value);
}

void m68k_write32(uint32_t address, uint32_t value) {
    uint32_t a = address & 0xFFFFFFu;
    watchdog_check(a, 1);
    record_access(a, BUS_W32);
    uint32_t t = advance_bus_time();
    core_write(a & ~1u, true, true, t, (uint16_t)(value >> 16));
    core_write(((a & ~1u) + 2) & 0xFFFFFFu, true, true, t, (uint16_t)value);
}

void vdp_write_data(uint16_t value) { m68k_write16(0xC00000u, value); }
void vdp_write_ctrl(uint16_t value) { m68k_write16(0xC00004u, value); }
uint16_t vdp_read_data() { return m68k_read16(0xC00000u); }
uint16_t vdp_read_status() { return m68k_read16(0xC00004u); }
void vdp_render_frame() {}
void runtime_init() {}
void runtime_request_vblank() {}
