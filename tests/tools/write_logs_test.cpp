// Memory-write log and FM trace: file formats, ranges, frame limits, refusals that
// change nothing, hook chaining, and their commands over the server.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/voskodemu.h"
#include "runtime/paths.h"
#include "runtime/bus.h"
#include "runtime/cpu.h"
#include "tests/tools/tools_fixture.h"
#include "tools/cmd_server.h"
#include "tools/frame_history.h"
#include "tools/rdb.h"
#include "tools/write_logs.h"

namespace {

std::vector<uint32_t> s_seen;  // addresses the earlier hook saw

void earlier_hook(uint32_t address, uint8_t, uint32_t) { s_seen.push_back(address); }

// A hook that chained itself in front of the log later on.
void later_hook(uint32_t address, uint8_t value, uint32_t cycle) { mem_write_log_callback(address, value, cycle); }

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t lf = text.find('\n', start);
        if (lf == std::string::npos) lf = text.size();
        out.push_back(text.substr(start, lf - start));
        start = lf + 1;
    }
    return out;
}

class WriteLogs : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = tools_test_temp_dir("write_logs");
        ASSERT_NE(getcwd(old_cwd_, sizeof old_cwd_), nullptr);
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        s_seen.clear();
        g_mem_write_trace_fn = nullptr;
        g_fm_write_trace_fn = nullptr;
        memset(g_voskodemu.work_ram, 0, sizeof g_voskodemu.work_ram);
        memset(&g_cpu, 0, sizeof g_cpu);
    }
    void TearDown() override {
        stop_all();
        g_mem_write_trace_fn = nullptr;
        g_fm_write_trace_fn = nullptr;
        ASSERT_EQ(chdir(old_cwd_), 0);
        tools_test_remove_dir(dir_);
    }
    // Stops both logs by their commands' effect: over the server when it runs.
    void stop_all() {
        testing::internal::CaptureStderr();
        int port = tools_test_free_port();
        cmd_server_init(port);
        tools_test_client c;
        if (c.connect_to(port)) {
            c.ask("{\"id\":1,\"cmd\":\"memory_write_log\",\"action\":\"off\"}");
            c.ask("{\"id\":1,\"cmd\":\"fm_trace\",\"action\":\"off\"}");
        }
        c.close_fd();
        cmd_server_shutdown();
        testing::internal::GetCapturedStderr();
    }
    std::string dir_;
    char old_cwd_[1024];
};

TEST_F(WriteLogs, CommandLineStartLogsWritesInItsRangesUntilTheFrameLimit) {
    const uint32_t lo[] = {0xFFF604, 0xFF0000, 0x12FFF606};
    const uint32_t hi[] = {0xFFF600, 0xFF0000, 0xFFF606};
    std::string path = dir_ + "/mem.log";
    testing::internal::CaptureStderr();
    ASSERT_EQ(cmd_server_mem_write_log_start_ranges(lo, hi, 3, 2, path.c_str()), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[MEM-WRITE-LOG] Started (CLI): " + path + " (3 addrs, 2 frames)\n");
    EXPECT_EQ(g_mem_write_trace_fn, mem_write_log_callback);

    // Machine state at the write: frame counter, mode, stack and registers.
    ram_put(0xFE0C, {0x00, 0x00, 0x01, 0x00});
    ram_put(0xF600, {0x0C});
    ram_put(0xFDF0, {0xAA, 0x00, 0x12, 0x34, 0x00, 0x00, 0x05, 0x90});
    g_cpu.A[7] = 0x00FFFDF0;
    g_cpu.PC = 0x01000584;
    for (int i = 0; i < 8; i++) g_cpu.D[i] = static_cast<uint32_t>(i);
    mem_write_log_callback(0xFFF602, 0x7F, 1234);   // in range 0 (ends swapped)
    mem_write_log_callback(0xFFF605, 0x01, 1300);   // outside
    mem_write_log_callback(0x01FF0000, 0x02, 1400);  // high byte ignored: in range 1
    mem_write_log_callback(0xFFF606, 0x03, 1500);   // range 2, its own end
    cmd_server_mem_write_log_tick();
    mem_write_log_callback(0xFFF600, 0x04, 1600);   // second counted frame
    testing::internal::CaptureStderr();
    cmd_server_mem_write_log_tick();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[MEM-WRITE-LOG] Captured 2 frames\n");
    EXPECT_EQ(mem_write_log_active(), 0);
    EXPECT_EQ(g_mem_write_trace_fn, nullptr);
    mem_write_log_callback(0xFFF600, 0x05, 1700);   // closed: not logged

    std::vector<std::string> lines = lines_of(tools_test_read_file(path));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0],
              "# wall_frame internal_frame game_mode address value a7 ret0 ret1 ret2 ret3 target_cycle yield func pc "
              "D0 D1 D2 D3 D4 D5 D6 D7 A0 A1 A2 A3 A4 A5 A6 A7");
    EXPECT_EQ(lines[1], "# watching: 0xFFF600-0xFFF604 0xFF0000 0xFFF606");
    char want[512];
    snprintf(want, sizeof want,
             "0 256 12 0xFFF602 0x7F 0xFFFDF0 0x001234 0x000590 0x000000 0x000000 1234 %llu 0x000000 0x000584 "
             "D0=0x00000000 D1=0x00000001 D2=0x00000002 D3=0x00000003 D4=0x00000004 D5=0x00000005 D6=0x00000006 "
             "D7=0x00000007 A0=0x00000000 A1=0x00000000 A2=0x00000000 A3=0x00000000 A4=0x00000000 A5=0x00000000 "
             "A6=0x00000000 A7=0x00FFFDF0",
             static_cast<unsigned long long>(g_chunk_yield_count));
    EXPECT_EQ(lines[2], want);
    EXPECT_EQ(lines[3].substr(0, 24), "0 256 12 0xFF0000 0x02 0");
    EXPECT_EQ(lines[4].substr(0, 24), "0 256 12 0xFFF606 0x03 0");
    EXPECT_EQ(lines[5].substr(0, 24), "1 256 12 0xFFF600 0x04 0");
}

TEST_F(WriteLogs, RefusedStartsChangeNothing) {
    const uint32_t a[33] = {0xFFF600};
    std::string path = dir_ + "/run.log";
    testing::internal::CaptureStderr();
    ASSERT_EQ(cmd_server_mem_write_log_start(a, 1, 0, path.c_str()), 1);
    testing::internal::GetCapturedStderr();
    struct Case {
        int n;
        const char* path;
    };
    std::string blocked = dir_ + "/missing_dir/x.log";
    const Case cases[] = {{0, "x.log"}, {33, "x.log"}, {-1, "x.log"}, {1, blocked.c_str()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        testing::internal::CaptureStderr();
        EXPECT_EQ(cmd_server_mem_write_log_start(a, c.n, 5, c.path), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(mem_write_log_active(), 1);
        EXPECT_EQ(mem_write_log_range_count(), 1);
        EXPECT_EQ(g_mem_write_trace_fn, mem_write_log_callback);
    }
    // The running log goes on writing into its own file, unlimited.
    mem_write_log_callback(0xFFF600, 0x11, 1);
    for (int i = 0; i < 50; i++) cmd_server_mem_write_log_tick();
    EXPECT_EQ(mem_write_log_active(), 1);
    mem_write_log_callback(0xFFF600, 0x22, 2);
    std::vector<std::string> lines;
    testing::internal::CaptureStderr();
    ASSERT_EQ(cmd_server_mem_write_log_start(a, 1, 1, (dir_ + "/other.log").c_str()), 1);
    testing::internal::GetCapturedStderr();
    lines = lines_of(tools_test_read_file(path));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].substr(0, 25), "0 0 0 0xFFF600 0x11 0x000");
    EXPECT_EQ(lines[3].substr(0, 26), "50 0 0 0xFFF600 0x22 0x000");
}

TEST_F(WriteLogs, LogsChainWithOtherWriteHooks) {
    // A hook set before the log keeps getting every write while the log runs, and is
    // put back when the log stops.
    g_mem_write_trace_fn = earlier_hook;
    const uint32_t a[1] = {0xFFF600};
    testing::internal::CaptureStderr();
    ASSERT_EQ(cmd_server_mem_write_log_start(a, 1, 1, (dir_ + "/a.log").c_str()), 1);
    g_mem_write_trace_fn(0xFFF600, 1, 0);
    g_mem_write_trace_fn(0xC00000, 1, 0);
    EXPECT_EQ(s_seen, (std::vector<uint32_t>{0xFFF600, 0xC00000}));
    cmd_server_mem_write_log_tick();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_mem_write_trace_fn, earlier_hook);

    // A hook chained in front of a running log stays in place when the log stops, and
    // the writes still reach the earlier hook through the stopped log.
    testing::internal::CaptureStderr();
    ASSERT_EQ(cmd_server_mem_write_log_start(a, 1, 1, (dir_ + "/b.log").c_str()), 1);
    g_mem_write_trace_fn = later_hook;
    cmd_server_mem_write_log_tick();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_mem_write_trace_fn, later_hook);
    s_seen.clear();
    g_mem_write_trace_fn(0xFFF601, 1, 0);
    EXPECT_EQ(s_seen, (std::vector<uint32_t>{0xFFF601}));

    // The hook was cleared while the stopped log still sat in that chain: the next
    // start hangs the log in again and its writes are logged.
    g_mem_write_trace_fn = nullptr;
    testing::internal::CaptureStderr();
    ASSERT_EQ(cmd_server_mem_write_log_start(a, 1, 0, (dir_ + "/d.log").c_str()), 1);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(g_mem_write_trace_fn, mem_write_log_callback);
    s_seen.clear();
    g_mem_write_trace_fn(0xFFF600, 7, 0);
    EXPECT_TRUE(s_seen.empty());  // the cleared chain is not called again
    testing::internal::CaptureStderr();
    ASSERT_EQ(cmd_server_mem_write_log_start(a, 1, 0, (dir_ + "/e.log").c_str()), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines_of(tools_test_read_file(dir_ + "/d.log")).size(), 3u);
}

TEST_F(WriteLogs, ADebuggerTraceRestartedBehindTheLogCallsNoHookWithoutEnd) {
    // The debugger's tap is in place, the log chains in front of it, the debugger is
    // reset (its tap cannot leave the chain) and traces again: the tap now holds the
    // log as the hook it replaced, while the log still holds the tap.
    rdb_reset();
    ASSERT_EQ(rdb_add_range(0xFF0000, 0xFFFFFF), 1);
    const uint32_t a[1] = {0xFFF600};
    std::string path = dir_ + "/cycle.log";
    testing::internal::CaptureStderr();
    ASSERT_EQ(cmd_server_mem_write_log_start(a, 1, 0, path.c_str()), 1);
    testing::internal::GetCapturedStderr();
    rdb_reset();
    ASSERT_EQ(rdb_add_range(0xFF0000, 0xFFFFFF), 1);
    ASSERT_EQ(g_mem_write_trace_fn, rdb_bus_tap);

    g_mem_write_trace_fn(0xFFF600, 0x01, 0);
    rdb_snapshot_begin();
    uint32_t after_first = rdb_snapshot_count();
    rdb_snapshot_end();
    EXPECT_GE(after_first, 1u);
    // From the second write on every hook runs exactly once.
    for (uint8_t v = 2; v <= 4; v++) g_mem_write_trace_fn(0xFFF600, v, 0);
    rdb_snapshot_begin();
    EXPECT_EQ(rdb_snapshot_count(), after_first + 3);
    rdb_snapshot_end();

    rdb_reset();
    testing::internal::CaptureStderr();
    ASSERT_EQ(cmd_server_mem_write_log_start(a, 1, 0, (dir_ + "/next.log").c_str()), 1);
    testing::internal::GetCapturedStderr();
    std::vector<std::string> lines = lines_of(tools_test_read_file(path));
    ASSERT_EQ(lines.size(), 6u);  // two header lines, one line per write
    for (int i = 0; i < 4; i++) {
        char want[32];
        snprintf(want, sizeof want, "0 0 0 0xFFF600 0x%02X ", i + 1);
        EXPECT_EQ(lines[2 + i].rfind(want, 0), 0u) << lines[2 + i];
    }
}

TEST_F(WriteLogs, StartingTheLogKeepsTheDebuggerTraceRecording) {
    rdb_reset();
    ASSERT_EQ(rdb_add_range(0xFF0000, 0xFFFFFF), 1);
    const uint32_t a[1] = {0xFFF600};
    testing::internal::CaptureStderr();
    ASSERT_EQ(cmd_server_mem_write_log_start(a, 1, 0, (dir_ + "/c.log").c_str()), 1);
    testing::internal::GetCapturedStderr();
    g_mem_write_trace_fn(0xFFF600, 0x42, 0);
    rdb_snapshot_begin();
    ASSERT_EQ(rdb_snapshot_count(), 1u);
    char buf[256];
    ASSERT_GT(rdb_format_entry(0, buf, sizeof buf), 0);
    EXPECT_NE(std::string(buf).find("\"adr\":\"0xFFF600\",\"val\":\"0x42\""), std::string::npos) << buf;
    rdb_snapshot_end();
    rdb_reset();
    // The log got the write as well.
    testing::internal::CaptureStderr();
    ASSERT_EQ(cmd_server_mem_write_log_start(a, 1, 0, (dir_ + "/c2.log").c_str()), 1);
    testing::internal::GetCapturedStderr();
    std::vector<std::string> lines = lines_of(tools_test_read_file(dir_ + "/c.log"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].rfind("0 0 0 0xFFF600 0x42 ", 0), 0u) << lines[2];
}

TEST_F(WriteLogs, CommandsStartStopAndReportTheLogs) {
    int port = tools_test_free_port();
    testing::internal::CaptureStderr();
    cmd_server_init(port);
    tools_test_client c;
    ASSERT_TRUE(c.connect_to(port));
    struct Step {
        const char* request;
        std::string reply;
    };
    const std::string start_frame = std::to_string(frame_history_last_frame());
    const Step steps[] = {
        // Status of the log that ran last (none, or one of an earlier test).
        {"{\"id\":1,\"cmd\":\"memory_write_log\"}", "{\"id\":1,\"active\":false,\"frames\":" +
                                                         std::to_string(mem_write_log_frames()) + ",\"addrs\":" +
                                                         std::to_string(mem_write_log_range_count()) + "}"},
        {"{\"id\":2,\"cmd\":\"memory_write_log\",\"action\":\"ON\"}",
         "{\"id\":2,\"ok\":false,\"error\":\"action must be on or off\"}"},
        {"{\"id\":3,\"cmd\":\"memory_write_log\",\"action\":\"on\"}",
         "{\"id\":3,\"ok\":false,\"error\":\"missing addrs array\"}"},
        {"{\"id\":4,\"cmd\":\"memory_write_log\",\"action\":\"on\",\"addrs\":5}",
         "{\"id\":4,\"ok\":false,\"error\":\"addrs must be an array\"}"},
        {"{\"id\":5,\"cmd\":\"memory_write_log\",\"action\":\"on\",\"addrs\":[]}",
         "{\"id\":5,\"ok\":false,\"error\":\"addrs empty\"}"},
        {"{\"id\":6,\"cmd\":\"memory_write_log\",\"action\":\"on\",\"addrs\":[\"FFF600\"]}",
         "{\"id\":6,\"ok\":false,\"error\":\"addrs must hold numbers only\"}"},
        {"{\"id\":7,\"cmd\":\"memory_write_log\",\"action\":\"on\",\"addrs\":[16774656, 0xFFF604],\"frames\":0}",
         "{\"id\":7,\"ok\":true,\"file\":\"mem_write_log_native.log\",\"max_frames\":600,\"addrs\":2}"},
        // A refused "on" leaves the running log as it was.
        {"{\"id\":8,\"cmd\":\"memory_write_log\",\"action\":\"on\",\"addrs\":[]}",
         "{\"id\":8,\"ok\":false,\"error\":\"addrs empty\"}"},
        {"{\"id\":9,\"cmd\":\"memory_write_log\"}", "{\"id\":9,\"active\":true,\"frames\":0,\"addrs\":2}"},
        {"{\"id\":10,\"cmd\":\"fm_trace\"}",
         "{\"id\":10,\"active\":false,\"frames\":" + std::to_string(fm_trace_frames()) + "}"},
        {"{\"id\":11,\"cmd\":\"fm_trace\",\"action\":\"on\",\"frames\":-5}",
         "{\"id\":11,\"ok\":true,\"file\":\"fm_trace_native.log\",\"max_frames\":300,\"start_frame\":" + start_frame +
             "}"},
        {"{\"id\":12,\"cmd\":\"fm_trace\",\"action\":\"maybe\"}",
         "{\"id\":12,\"ok\":false,\"error\":\"action must be on or off\"}"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.request);
        EXPECT_EQ(c.ask(s.request), s.reply);
    }
    // Writes during the logs, then a frame counted by each.
    mem_write_log_callback(0xFFF600, 0xAA, 10);
    mem_write_log_callback(0xFFF602, 0xBB, 11);
    g_fm_write_trace_fn(0xA04000, 0x28, 777);
    cmd_server_mem_write_log_tick();
    cmd_server_fm_trace_tick();
    EXPECT_EQ(c.ask("{\"id\":13,\"cmd\":\"fm_trace\"}"), "{\"id\":13,\"active\":true,\"frames\":1}");
    EXPECT_EQ(c.ask("{\"id\":14,\"cmd\":\"fm_trace\",\"action\":\"off\"}"), "{\"id\":14,\"ok\":true}");
    EXPECT_EQ(c.ask("{\"id\":15,\"cmd\":\"memory_write_log\",\"action\":\"off\"}"), "{\"id\":15,\"ok\":true}");
    EXPECT_EQ(c.ask("{\"id\":16,\"cmd\":\"memory_write_log\"}"), "{\"id\":16,\"active\":false,\"frames\":1,\"addrs\":2}");
    EXPECT_EQ(g_mem_write_trace_fn, nullptr);
    EXPECT_EQ(g_fm_write_trace_fn, nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[MEM-WRITE-LOG] Started: mem_write_log_native.log (2 addrs, 600 frames)\n"), std::string::npos);
    EXPECT_NE(err.find("[FM-TRACE] Started: fm_trace_native.log (300 frames)\n"), std::string::npos);
    EXPECT_NE(err.find("[FM-TRACE] Stopped (1 frames)\n"), std::string::npos);
    EXPECT_NE(err.find("[MEM-WRITE-LOG] Stopped (1 frames)\n"), std::string::npos);

    std::vector<std::string> mem = lines_of(tools_test_read_file(dir_ + "/mem_write_log_native.log"));
    ASSERT_EQ(mem.size(), 3u);
    EXPECT_EQ(mem[1], "# watching: 0xFFF600 0xFFF604");
    EXPECT_EQ(mem[2].substr(0, 22), "0 0 0 0xFFF600 0xAA 0x");
    std::vector<std::string> fm = lines_of(tools_test_read_file(dir_ + "/fm_trace_native.log"));
    ASSERT_EQ(fm.size(), 2u);
    EXPECT_EQ(fm[0], "# frame master_cycle address value a7 ret0 ret1 ret2 ret3");
    EXPECT_EQ(fm[1], "0 777 0xA04000 0x28 0x000000 0x000000 0x000000 0x000000 0x000000");
    c.close_fd();
    testing::internal::CaptureStderr();
    cmd_server_shutdown();
    testing::internal::GetCapturedStderr();
}

}  // namespace
