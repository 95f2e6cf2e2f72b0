// The debugger's always-on recorders: the work-RAM write trace, its ranges and tap,
// the vertical-blank ring and the counters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/voskodemu.h"
#include "runtime/cpu.h"
#include "tests/tools/tools_fixture.h"
#include "tools/frame_history.h"
#include "tools/rdb.h"

namespace {

std::vector<uint32_t> s_before;
void hook_before(uint32_t address, uint8_t, uint32_t) { s_before.push_back(address); }

std::string entry(uint32_t i) {
    char buf[256];
    int n = rdb_format_entry(i, buf, sizeof buf);
    return n < 0 ? "<none>" : std::string(buf, static_cast<size_t>(n));
}

class Rdb : public ::testing::Test {
protected:
    void SetUp() override {
        rdb_reset();
        g_mem_write_trace_fn = nullptr;
        s_before.clear();
        memset(g_voskodemu.work_ram, 0, sizeof g_voskodemu.work_ram);
        memset(&g_cpu, 0, sizeof g_cpu);
    }
    void TearDown() override {
        rdb_snapshot_end();
        rdb_reset();
        g_mem_write_trace_fn = nullptr;
    }
};

TEST_F(Rdb, AutostartWatchesWorkRamBehindTheEarlierHook) {
    g_mem_write_trace_fn = hook_before;
    rdb_autostart();
    rdb_autostart();  // once only
    EXPECT_EQ(g_mem_write_trace_fn, rdb_bus_tap);
    ASSERT_EQ(rdb_range_count(), 1);
    uint32_t lo = 0, hi = 0;
    ASSERT_EQ(rdb_range_get(0, &lo, &hi), 1);
    EXPECT_EQ(lo, 0xFF0000u);
    EXPECT_EQ(hi, 0xFFFFFFu);
    EXPECT_EQ(rdb_range_get(1, &lo, &hi), 0);
    EXPECT_EQ(rdb_range_get(-1, nullptr, nullptr), 0);

    ram_put(0xFE0C, {0x00, 0x00, 0x01, 0x02});       // internal_frame
    ram_put(0xFDFC, {0x00, 0x00, 0x12, 0x34});       // return address on the stack
    g_cpu.A[7] = 0xFFFDFC;
    // A word write to $FFF600 reaches the hook as two bytes; the end of RAM is
    // watched; the VDP data port is not.
    g_mem_write_trace_fn(0xFFF600, 0x12, 0);
    g_mem_write_trace_fn(0xFFF601, 0x34, 0);
    g_mem_write_trace_fn(0xFFFFFF, 0x56, 0);
    g_mem_write_trace_fn(0xC00000, 0x78, 0);
    EXPECT_EQ(s_before, (std::vector<uint32_t>{0xFFF600, 0xFFF601, 0xFFFFFF, 0xC00000}));

    rdb_snapshot_begin();
    ASSERT_EQ(rdb_snapshot_count(), 3u);
    const std::string f = std::to_string(frame_history_last_frame());
    EXPECT_EQ(entry(0), "{\"f\":" + f + ",\"vint\":258,\"adr\":\"0xFFF600\",\"val\":\"0x12\",\"w\":1,"
                                         "\"func\":\"0x000000\",\"caller\":\"0x001234\"}");
    EXPECT_EQ(entry(1).substr(0, entry(1).find("\"w\"")),
              "{\"f\":" + f + ",\"vint\":258,\"adr\":\"0xFFF601\",\"val\":\"0x34\",");
    EXPECT_NE(entry(2).find("\"adr\":\"0xFFFFFF\""), std::string::npos);
    EXPECT_EQ(entry(3), "<none>");
    char tiny[8];
    EXPECT_EQ(rdb_format_entry(0, tiny, sizeof tiny), -1);
    rdb_snapshot_end();
    EXPECT_EQ(rdb_snapshot_count(), 0u);
    EXPECT_EQ(entry(0), "<none>");
}

TEST_F(Rdb, RangesAreOrderedAndLimitedToEight) {
    ASSERT_EQ(rdb_add_range(0x2000, 0x1000), 1);
    uint32_t lo, hi;
    ASSERT_EQ(rdb_range_get(0, &lo, &hi), 1);
    EXPECT_EQ(lo, 0x1000u);
    EXPECT_EQ(hi, 0x2000u);
    for (int i = 1; i < 8; i++) EXPECT_EQ(rdb_add_range(0x01FF0000, 0xFF0010), 1);
    EXPECT_EQ(rdb_add_range(0, 1), 0);
    EXPECT_EQ(rdb_range_count(), 8);
    // The ends are masked to 24 bits before they are ordered: 0x01FF0000 is $FF0000.
    ASSERT_EQ(rdb_range_get(1, &lo, &hi), 1);
    EXPECT_EQ(lo, 0xFF0000u);
    EXPECT_EQ(hi, 0xFF0010u);
    g_mem_write_trace_fn(0x1800, 1, 0);
    g_mem_write_trace_fn(0x2001, 1, 0);
    rdb_snapshot_begin();
    EXPECT_EQ(rdb_snapshot_count(), 1u);
}

TEST_F(Rdb, RingKeepsTheLastMillionWrites) {
    ASSERT_EQ(rdb_add_range(0, 0xFFFFFF), 1);
    const uint32_t total = RDB_RING_SIZE + 10;
    for (uint32_t i = 0; i < total; i++) rdb_bus_tap(i & 0xFFFFFF, static_cast<uint8_t>(i), 0);
    rdb_snapshot_begin();
    ASSERT_EQ(rdb_snapshot_count(), static_cast<uint32_t>(RDB_RING_SIZE));
    EXPECT_NE(entry(0).find("\"adr\":\"0x00000A\""), std::string::npos) << entry(0);  // the 11th write
    EXPECT_NE(entry(RDB_RING_SIZE - 1).find("\"adr\":\"0x100009\""), std::string::npos);
    EXPECT_EQ(entry(RDB_RING_SIZE), "<none>");
}

TEST_F(Rdb, ResetStopsRecordingButKeepsTheVblankRing) {
    rdb_vbla_snapshot_begin();
    uint32_t before = rdb_vbla_snapshot_count();
    rdb_vbla_snapshot_end();
    rdb_record_vbla_fire(109312, 77, 0);
    rdb_record_vbla_fire(50000, 78, 1);
    ASSERT_EQ(rdb_add_range(0xFF0000, 0xFFFFFF), 1);
    g_mem_write_trace_fn(0xFF0000, 1, 0);
    rdb_reset();
    EXPECT_EQ(g_mem_write_trace_fn, nullptr);
    EXPECT_EQ(rdb_range_count(), 0);
    rdb_bus_tap(0xFF0000, 1, 0);
    rdb_snapshot_begin();
    EXPECT_EQ(rdb_snapshot_count(), 0u);

    rdb_vbla_snapshot_begin();
    uint32_t n = rdb_vbla_snapshot_count();
    ASSERT_EQ(n, before + 2 > RDB_VBLA_RING_SIZE ? uint32_t{RDB_VBLA_RING_SIZE} : before + 2);
    char buf[128];
    const std::string wall = std::to_string(frame_history_last_frame());
    ASSERT_GT(rdb_vbla_format_entry(n - 2, buf, sizeof buf), 0);
    EXPECT_EQ(std::string(buf), "{\"wall\":" + wall + ",\"acc\":109312,\"game\":77,\"reason\":0}");
    ASSERT_GT(rdb_vbla_format_entry(n - 1, buf, sizeof buf), 0);
    EXPECT_EQ(std::string(buf), "{\"wall\":" + wall + ",\"acc\":50000,\"game\":78,\"reason\":1}");
    EXPECT_EQ(rdb_vbla_format_entry(n, buf, sizeof buf), -1);
    rdb_vbla_snapshot_end();
    EXPECT_EQ(rdb_vbla_format_entry(0, buf, sizeof buf), -1);
}

TEST_F(Rdb, CountersAndSharedFlags) {
    uint64_t it = rdb_iterate_count();
    rdb_record_iterate();
    rdb_record_iterate(5);
    EXPECT_EQ(rdb_iterate_count(), it + 2);
    g_native_insn_count = 123456789;
    EXPECT_EQ(rdb_native_insn_count(), 123456789u);
    EXPECT_EQ(rdb_oracle_insn_count(), 0u);
    EXPECT_EQ(g_rdb_current_func, 0u);
}

}  // namespace
