// The bus entry points: every memory access of translated code, and the host's reads and
// writes of game memory as the game sees it, on 24-bit 68000 addresses.
#pragma once
#include <cstdint>

uint8_t m68k_read8(uint32_t address);
uint16_t m68k_read16(uint32_t address);   // an odd address reads the word containing it
uint32_t m68k_read32(uint32_t address);
void m68k_write8(uint32_t address, uint8_t value);
void m68k_write16(uint32_t address, uint16_t value);
void m68k_write32(uint32_t address, uint32_t value);

// Forwarders for code that names the VDP ports (nothing in this program calls them).
void vdp_write_data(uint16_t value);
void vdp_write_ctrl(uint16_t value);
uint16_t vdp_read_data();
uint16_t vdp_read_status();
void vdp_render_frame();
void runtime_init();
void runtime_request_vblank();

// Kinds of the bus-access ring.
enum {
    BUS_R8 = 0,
    BUS_R16 = 1,
    BUS_R32 = 2,
    BUS_W8 = 3,
    BUS_W16 = 4,
    BUS_W32 = 5,
};

struct bus_access_entry {
    uint32_t address;
    uint8_t kind;
};

enum { BUS_RING_SIZE = 64 };

// The last 64 accesses (entry written = position modulo 64), the running position and
// every access since start.
extern bus_access_entry bus_access_ring[BUS_RING_SIZE];
extern uint32_t g_bus_ring_pos;
extern uint64_t g_bus_access_total;

// Bus time of the current frame in 68000 cycles (+10 per access).
extern uint64_t g_hybrid_cycle_counter;
// Yields because the chunk budget ran out.
extern uint64_t g_chunk_yield_count;
// I/O port trace switch (set by the command server) and lines printed (at most 200).
extern uint32_t s_io_log_enabled;
extern uint32_t s_io_log_count;
