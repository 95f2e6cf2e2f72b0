// The bus entry points: byte lanes, word and long accesses, bus time, the ring of recent
// accesses, and the yields that give the host its turn (Z80-bus polls, spinning reads,
// the chunk budget).
#include <gtest/gtest.h>

#include <string>

#include "runtime/bus.h"
#include "runtime/glue.h"
#include "runtime/glue_state.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

static uint8_t s_poll_results[300];

// Polls the Z80 bus request 300 times.
uint32_t func_7E3000(uint32_t) {
    for (int i = 0; i < 300; i++) {
        s_poll_results[i] = (uint8_t)read8(0xA11100);   charge(16);
    }
    moveq(1, D7);                                       charge(4);
    RTS();
}

// Reads one word 300 times.
uint32_t func_7E3100(uint32_t) {
    for (int i = 0; i < 300; i++) {
        D0 = read16(0xFF0000);                          charge(12);
    }
    moveq(1, D7);                                       charge(4);
    RTS();
}

// Reads 100 different words.
uint32_t func_7E3200(uint32_t) {
    for (uint32_t i = 0; i < 100; i++) {
        D0 = read16(0xFF0000 + 2 * i);                  charge(12);
    }
    moveq(1, D7);                                       charge(4);
    RTS();
}

namespace {

class Bus : public ::testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x1000);
        fixture_reset();
    }
    // Runs chunks until the routine sets D7; returns the number of chunks it took.
    int chunks_until_done(uint32_t routine, uint32_t budget) {
        g_cpu.D[7] = 0;
        glue_restart_game_fiber(routine);
        int chunks = 0;
        while (g_cpu.D[7] == 0 && chunks < 10000) {
            glue_run_game_chunk(budget);
            chunks++;
        }
        return chunks;
    }
};

TEST_F(Bus, SizesLanesAndBusTime) {
    uint64_t t0 = g_hybrid_cycle_counter;
    m68k_write8(0xFF0001, 0xAB);
    EXPECT_EQ(fixture_ram_read16(0xFF0000), 0x00ABu);
    m68k_write8(0xFF0000, 0xCD);
    EXPECT_EQ(fixture_ram_read16(0xFF0000), 0xCDABu);
    m68k_write32(0x12FF0010, 0x11223344);  // the address is masked to 24 bits
    EXPECT_EQ(fixture_ram_read32(0xFF0010), 0x11223344u);
    EXPECT_EQ(m68k_read16(0xFF0011), 0x1122u);  // an odd word address reads its word
    EXPECT_EQ(m68k_read32(0xFF0010), 0x11223344u);
    EXPECT_EQ(m68k_read8(0xFF0013), 0x44u);
    m68k_write16(0xFF0020, 0xBEEF);
    EXPECT_EQ(m68k_read16(0xFF0020), 0xBEEFu);
    EXPECT_EQ(g_hybrid_cycle_counter - t0, 8u * 10u);  // 10 per access of any width
    const uint8_t kinds[] = {BUS_W8, BUS_W8, BUS_W32, BUS_R16, BUS_R32, BUS_R8, BUS_W16, BUS_R16};
    for (int i = 0; i < 8; i++) {
        const bus_access_entry& e = bus_access_ring[(g_bus_ring_pos - 8 + i) % BUS_RING_SIZE];
        EXPECT_EQ(e.kind, kinds[i]) << i;
    }
    EXPECT_EQ(bus_access_ring[(g_bus_ring_pos - 6) % BUS_RING_SIZE].address, 0xFF0010u);
}

TEST_F(Bus, Z80PollsOnTheHostAnswerAtOnce) {
    uint64_t t0 = g_hybrid_cycle_counter;
    for (uint32_t a : {0xA11100u, 0xA01FFDu, 0xA01FFFu}) EXPECT_EQ(m68k_read8(a), 0u);
    EXPECT_EQ(g_hybrid_cycle_counter, t0);
}

TEST_F(Bus, Z80PollsInsideAHandlerAnswerAtOnceAndTouchNothing) {
    s_glue.z80_poll.address = 0xA01FFD;
    s_glue.z80_poll.repeats = 7;
    s_glue.chunk_running = 1;  // as when the core raises a handler inside a chunk
    s_glue.chunk_budget = 1000;
    s_glue.in_interrupt = 1;
    uint64_t t0 = g_hybrid_cycle_counter;
    for (uint32_t a : {0xA11100u, 0xA01FFDu, 0xA01FFFu}) EXPECT_EQ(m68k_read8(a), 0u) << std::hex << a;
    s_glue.in_interrupt = 0;
    s_glue.chunk_running = 0;
    EXPECT_EQ(g_hybrid_cycle_counter, t0);
    EXPECT_EQ(s_glue.chunk_budget, 1000);
    EXPECT_EQ(s_glue.z80_poll.address, 0xA01FFDu);
    EXPECT_EQ(s_glue.z80_poll.repeats, 7u);
}

TEST_F(Bus, HostTurnsOtherThanWaitsKeepTheBusWatchdogCount) {
    struct turn_case {
        const char* what;
        uint32_t routine;
        uint32_t budget;
        uint32_t accesses;
    } cases[] = {
        {"Z80-bus polls", 0x7E3000, 100000, 300},
        {"spinning reads", 0x7E3100, 100000, 300},
        {"spent chunk budgets", 0x7E3200, 200, 100},
    };
    for (const turn_case& c : cases) {
        chunks_until_done(c.routine, c.budget);  // the restart zeroes the count
        EXPECT_EQ(s_glue.bus_watchdog_count, c.accesses) << c.what;
    }
}

TEST_F(Bus, Z80PollsInAChunkYieldUntilThe257th) {
    int chunks = chunks_until_done(0x7E3000, 100000);
    EXPECT_EQ(chunks, 257);  // a host turn before each of the first 256 polls
    for (int i = 256; i < 300; i++) EXPECT_EQ(s_poll_results[i], 0u) << i;
}

TEST_F(Bus, SpinningWordReadsYieldInsideThe257thRead) {
    EXPECT_EQ(chunks_until_done(0x7E3100, 100000), 2);
}

TEST_F(Bus, ChunkBudgetYieldsWhenSpent) {
    uint64_t yields = g_chunk_yield_count;
    EXPECT_EQ(chunks_until_done(0x7E3200, 200), 6);  // 20 accesses per chunk
    EXPECT_EQ(g_chunk_yield_count - yields, 5u);
}

TEST_F(Bus, IoTraceLinesAreLimitedTo200) {
    s_io_log_enabled = 1;
    s_io_log_count = 0;
    testing::internal::CaptureStderr();
    m68k_write8(0xA10009, 0x40);
    for (int i = 0; i < 250; i++) m68k_read8(0xA10003);
    std::string err = testing::internal::GetCapturedStderr();
    s_io_log_enabled = 0;
    EXPECT_EQ(err.rfind("[IO-W] $A10009 <= 0x40 (vblk=0 frame=0)\n", 0), 0u);
    EXPECT_NE(err.find("[IO-R] $A10003 => 0x"), std::string::npos);
    size_t lines = 0;
    for (char c : err) lines += c == '\n';
    EXPECT_EQ(lines, 200u);
}

}  // namespace
