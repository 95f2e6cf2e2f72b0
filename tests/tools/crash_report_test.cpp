// Crash reports: the routine-name table, name lookup, the stack walk, the report's
// layout and the crash log.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/voskodemu.h"
#include "runtime/cpu.h"
#include "tests/tools/tools_fixture.h"
#include "tools/crash_report.h"

namespace {


std::string dump_to_string(const char* reason, const m68k_register_file* regs, uint32_t last, int is_write,
                            uint64_t frame) {
    FILE* f = tmpfile();
    crash_report_dump(f, reason, regs, last, is_write, frame);
    fflush(f);
    rewind(f);
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    fclose(f);
    return out;
}

std::string format(uint32_t addr) {
    char buf[128];
    format_addr(buf, addr);
    return buf;
}

class CrashReport : public ::testing::Test {
protected:
    void SetUp() override {
        memset(g_voskodemu.work_ram, 0, sizeof g_voskodemu.work_ram);
        dir_ = tools_test_temp_dir("crash_report");
        // An empty file empties the table.
        load("");
    }
    int load(const std::string& text) {
        std::string path = dir_ + "/annotations_from_disasm.csv";
        tools_test_write_file(path, text);
        return crash_report_load_symbols(path.c_str());
    }
    void TearDown() override { tools_test_remove_dir(dir_); }
    std::string dir_;
};

TEST_F(CrashReport, SymbolsFileAcceptsAndSkipsLinesByItsRules) {
    // Lines out of address order: the table is sorted before it is searched.
    const char* file =
        "address,name\n"
        "addr,name,comment\n"
        "# a comment\n"
        "   \t# an indented comment\n"
        "\n"
        "0x003000,late_routine,extra field\r\n"
        "  0x001D18 , name  \n"
        "0,reset\n"
        "zz,not_hex\n"
        "addr;name\n"
        "2000,\n"
        "2100,   \n"
        "00001000,Sub_1000\t\n"
        "Addr,header_case_differs\n";
    // "Addr" is not a header (the header test is case-sensitive): it reads as 0xADD.
    EXPECT_EQ(load(file), 5);
    EXPECT_EQ(crash_report_symbol_count(), 5);
    struct Case {
        uint32_t addr;
        const char* formatted;
        const char* lookup;  // null: no name within 256 bytes
    };
    const Case cases[] = {
        {0x000000, "$000000 reset", "reset"},
        {0x000100, "$000100 reset+256", "reset"},
        {0x000101, "$000101 reset+257", nullptr},
        {0x000200, "$000200 reset+512", nullptr},
        {0x000202, "$000202", nullptr},
        {0x000ADD, "$000ADD header_case_differs", "header_case_differs"},
        {0x001000, "$001000 Sub_1000", "Sub_1000"},
        {0x001D18, "$001D18  name", " name"},
        {0x001D1A, "$001D1A  name+2", " name"},
        {0x003000, "$003000 late_routine", "late_routine"},
        {0x003200, "$003200 late_routine+512", nullptr},
        {0xFFFFFF, "$FFFFFF", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addr);
        EXPECT_EQ(format(c.addr), c.formatted);
        const char* name = crash_report_lookup(c.addr);
        if (c.lookup) {
            ASSERT_NE(name, nullptr);
            EXPECT_STREQ(name, c.lookup);
        } else {
            EXPECT_EQ(name, nullptr);
        }
    }
}

TEST_F(CrashReport, LookupDistancesAroundOneEntry) {
    ASSERT_EQ(load("1000,name\n"), 1);
    struct Case {
        uint32_t addr;
        const char* formatted;
        bool named;
    };
    const Case cases[] = {
        {0x000FFF, "$000FFF", false},  {0x001000, "$001000 name", true},   {0x001100, "$001100 name+256", true},
        {0x001101, "$001101 name+257", false}, {0x001200, "$001200 name+512", false}, {0x001202, "$001202", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addr);
        EXPECT_EQ(format(c.addr), c.formatted);
        EXPECT_EQ(crash_report_lookup(c.addr) != nullptr, c.named);
    }
}

TEST_F(CrashReport, MissingFileKeepsTheOldTable) {
    ASSERT_EQ(load("1000,kept\n2000,also_kept\n"), 2);
    std::string missing = dir_ + "/absent.csv";
    EXPECT_EQ(crash_report_load_symbols(missing.c_str()), 0);
    EXPECT_EQ(crash_report_load_symbols(nullptr), 0);
    EXPECT_EQ(crash_report_symbol_count(), 2);
    EXPECT_EQ(format(0x2004), "$002004 also_kept+4");
    // A new file replaces the table whole.
    ASSERT_EQ(load("3000,other\n"), 1);
    EXPECT_EQ(format(0x1000), "$001000");
}

TEST_F(CrashReport, LongSymbolLinesAreNotSplitIntoExtraEntries) {
    // The tail of an over-long line must not be read as a routine of its own.
    std::string line = "1000,long_name" + std::string(600, ' ') + "\n";
    std::string tail_trap = "4000,trap";
    std::string text = "1000," + std::string(506, 'n') + tail_trap + "\n2000,next\n";
    EXPECT_EQ(load(text), 2);
    EXPECT_EQ(format(0x4000), "$004000");
    EXPECT_EQ(format(0x2000), "$002000 next");
    EXPECT_EQ(load(line), 1);
    EXPECT_EQ(format(0x1000), "$001000 long_name");
}

TEST_F(CrashReport, StackWalkFindsPlausibleReturnAddresses) {
    struct Case {
        const char* what;
        uint32_t a7;
        std::vector<uint8_t> bytes;  // at A7's work-RAM offset
        std::string symbols;
        std::string walk;  // lines after the stack-walk heading
    };
    const Case cases[] = {
        {"one plausible long among odd, RAM and zero values", 0xFFFD00,
         {0x00, 0x00, 0x04, 0x00, 0x00, 0xFF, 0x00, 0x00}, "", "    [SP+$000] $000400\n"},
        {"a long followed by zeros is seen again two bytes on", 0xFFFD00, {0x00, 0x00, 0x12, 0x34}, "",
         "    [SP+$000] $001234\n    [SP+$002] $340000\n"},
        {"named return addresses; the high byte is not part of the address", 0xFFFC00,
         {0xAA, 0x00, 0x10, 0xC0}, "1000,caller\n", "    [SP+$000] $0010C0 caller+192\n"},
        {"vector-table and 0xFFFFFFFF values are not return addresses", 0xFFFD00,
         {0x00, 0x00, 0x01, 0xFE, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "",
         "    (no plausible return addresses found in top 256 bytes)\n"},
        {"nothing on an empty stack", 0xFFFE00, {}, "",
         "    (no plausible return addresses found in top 256 bytes)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        memset(g_voskodemu.work_ram, 0, sizeof g_voskodemu.work_ram);
        load(c.symbols);
        ram_put(c.a7 & 0xFFFF, c.bytes);
        m68k_register_file regs{};
        regs.A[7] = c.a7;
        std::string out = dump_to_string("r", &regs, 0, 0, 1);
        char heading[96];
        snprintf(heading, sizeof heading, "  Stack walk (A7=$%06X, scanning for return addresses):\n", c.a7 & 0xFFFFFF);
        size_t at = out.find(heading);
        ASSERT_NE(at, std::string::npos) << out;
        std::string after = out.substr(at + strlen(heading));
        EXPECT_EQ(after.substr(0, after.find("\n\n") + 1), c.walk) << out;
    }
}

TEST_F(CrashReport, StackWalkStopsAtTheEndOfWorkRamAndAfterTwelveLines) {
    // Plausible longs at every even offset from 0xFFF0 on: only offsets 0 to 14 are
    // examined, since the walk does not run past the end of work RAM.
    for (uint32_t o = 0xFFF0; o < 0x10000; o += 2) ram_put(o, {0x00, 0x10});
    ram_put(0x0000, {0x00, 0x10});
    m68k_register_file regs{};
    regs.A[7] = 0x00FFFFF0;
    std::string out = dump_to_string("r", &regs, 0, 0, 1);
    for (uint32_t j = 0; j <= 14; j += 2) {
        char line[64];
        snprintf(line, sizeof line, "    [SP+$%03X] $", j);
        EXPECT_NE(out.find(line), std::string::npos) << j << out;
    }
    EXPECT_EQ(out.find("[SP+$010]"), std::string::npos) << out;

    // A deep stack full of return addresses shows the first twelve only.
    for (uint32_t o = 0xF000; o < 0xF100; o += 2) ram_put(o, {0x00, 0x10});
    regs.A[7] = 0x00FFF000;
    out = dump_to_string("r", &regs, 0, 0, 1);
    EXPECT_NE(out.find("    [SP+$016] $"), std::string::npos) << out;
    EXPECT_EQ(out.find("    [SP+$018] $"), std::string::npos) << out;
}

TEST_F(CrashReport, ReportLayoutIsExact) {
    ASSERT_EQ(load("0x000584,vblank_handler\n0x001D18,wait_vblank\n"), 2);
    ram_put(0xFDF0, {0x00, 0x00, 0x05, 0x90, 0x00, 0x00, 0x1D, 0x18});
    m68k_register_file regs{};
    for (int i = 0; i < 8; i++) {
        regs.D[i] = 0x11111111u * static_cast<uint32_t>(i);
        regs.A[i] = 0x00FF0000u + static_cast<uint32_t>(i);
    }
    regs.A[7] = 0xFFFFFDF0u;  // the high byte is not part of the 24-bit address
    regs.SR = 0x2704;
    const std::string ruler(73, '=');
    const std::string want =
        "\n" + ruler + "\n" +
        "  CRASH REPORT  frame=1234567890123  reason: watchdog: 10000000 bus accesses without yield\n" + ruler +
        "\n"
        "  Last access: WRITE $C00004\n"
        "\n"
        "  Registers:\n"
        "    D0=$00000000 D1=$11111111 D2=$22222222 D3=$33333333\n"
        "    D4=$44444444 D5=$55555555 D6=$66666666 D7=$77777777\n"
        "    A0=$00FF0000 A1=$00FF0001 A2=$00FF0002 A3=$00FF0003\n"
        "    A4=$00FF0004 A5=$00FF0005 A6=$00FF0006 A7=$FFFFFDF0 (SP)\n"
        "    SR=$2704\n"
        "\n"
        "  Stack walk (A7=$FFFDF0, scanning for return addresses):\n"
        "    [SP+$000] $000590 vblank_handler+12\n"
        "    [SP+$004] $001D18 wait_vblank\n"
        "    [SP+$006] $180000\n"
        "\n"
        "  Recent execution trail: (empty \xE2\x80\x94 rdb_on_block hooks not firing;\n"
        "                            regen with --reverse-debug to populate)\n"
        "\n"
        "  Symbol table: 2 entries loaded\n" +
        ruler + "\n";
    EXPECT_EQ(dump_to_string("watchdog: 10000000 bus accesses without yield", &regs, 0xC00004, 1, 1234567890123ull),
              want);
}

TEST_F(CrashReport, ReportWithoutRegistersReasonOrSymbols) {
    const std::string ruler(73, '=');
    const std::string want = "\n" + ruler + "\n  CRASH REPORT  frame=0  reason: (unspecified)\n" + ruler +
                             "\n  Last access: READ $000000\n"
                             "\n  Recent execution trail: (empty \xE2\x80\x94 rdb_on_block hooks not firing;\n"
                             "                            regen with --reverse-debug to populate)\n"
                             "\n  Symbol table: 0 entries loaded  (call crash_report_load_symbols at startup)\n" +
                             ruler + "\n";
    EXPECT_EQ(dump_to_string(nullptr, nullptr, 0, 0, 0), want);
}

TEST_F(CrashReport, BlockTrailShowsTheLast64OldestFirst) {
    // Recording blocks changes the process for good, so it happens in a child process.
    std::string out_path = dir_ + "/trail.txt";
    EXPECT_EXIT(
        {
            load("1000,blk\n");
            for (uint32_t i = 0; i < 70; i++) crash_report_record_block(0x1000 + 2 * i);
            FILE* f = fopen(out_path.c_str(), "w");
            crash_report_dump(f, "t", nullptr, 0, 0, 0);
            fclose(f);
            exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    std::string out = tools_test_read_file(out_path);
    EXPECT_NE(out.find("\n  Recent execution trail (last 64 of 70 block transitions):\n"
                       "    [ 0] $00100C blk+12\n    [ 1] $00100E blk+14\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("    [63] $00108A blk+138\n\n  Symbol table: 1 entries loaded\n"), std::string::npos) << out;
}

TEST_F(CrashReport, PersistentReportGoesToStandardErrorAndTheLog) {
    std::string log = dir_ + "/crash.log";
    crash_report_set_log_path(log.c_str());
    m68k_register_file regs{};
    regs.A[7] = 0xFFFE00;
    for (int round = 0; round < 2; round++) {
        testing::internal::CaptureStderr();
        crash_report_dump_persistent("first", &regs, 0x123456, 0, 5);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, dump_to_string("first", &regs, 0x123456, 0, 5));
    }
    std::string text = tools_test_read_file(log);
    std::string report = dump_to_string("first", &regs, 0x123456, 0, 5);
    // Two appended reports, each under a time-stamp line.
    const std::string head = "\n\n========== crash @ ";
    ASSERT_EQ(text.find(head), 0u) << text;
    size_t stamp_end = text.find(" ==========\n", head.size());
    ASSERT_NE(stamp_end, std::string::npos);
    EXPECT_EQ(stamp_end - head.size(), strlen("2026-01-01 00:00:00"));
    EXPECT_EQ(text.substr(stamp_end + 12, report.size()), report);
    EXPECT_NE(text.find("\n\n========== crash @ ", stamp_end), std::string::npos);

    // A log that cannot be written still leaves the standard-error copy.
    std::string blocked = dir_ + "/no_such_dir/crash.log";
    crash_report_set_log_path(blocked.c_str());
    testing::internal::CaptureStderr();
    crash_report_dump_persistent("second", &regs, 0, 0, 6);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("reason: second"), std::string::npos);

    // Switched off: standard error only.
    crash_report_set_log_path(nullptr);
    std::string before = tools_test_read_file(log);
    testing::internal::CaptureStderr();
    crash_report_dump_persistent("third", &regs, 0, 0, 7);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("reason: third"), std::string::npos);
    EXPECT_EQ(tools_test_read_file(log), before);
    crash_report_set_log_path("last_error.log");
}

}  // namespace
