// Input scripts: parsing, directive semantics frame by frame, requests, limits and
// the failed-assertion exit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "runtime/glue.h"
#include "tests/tools/tools_fixture.h"
#include "tools/crash_report.h"
#include "tools/input_script.h"

namespace {

// A 16 MB address space is more than needed: the accessors see a 64 KB work RAM
// at $FF0000 and count their calls.
uint8_t s_ram[0x10000];
int s_reads = 0;

uint8_t ram_read8(uint32_t a) {
    s_reads++;
    return s_ram[a & 0xFFFF];
}
uint16_t ram_read16(uint32_t a) {
    s_reads++;
    a &= 0xFFFE;
    return static_cast<uint16_t>(s_ram[a] << 8 | s_ram[(a + 1) & 0xFFFF]);
}
void ram_write8(uint32_t a, uint8_t v) { s_ram[a & 0xFFFF] = v; }
void ram_write16(uint32_t a, uint16_t v) {
    a &= 0xFFFE;
    s_ram[a] = static_cast<uint8_t>(v >> 8);
    s_ram[(a + 1) & 0xFFFF] = static_cast<uint8_t>(v);
}
void ram_write32(uint32_t a, uint32_t v) {
    ram_write16(a, static_cast<uint16_t>(v >> 16));
    ram_write16(a + 2, static_cast<uint16_t>(v));
}

void tick(uint64_t f) { input_script_tick(f, ram_read8, ram_read16, ram_write8, ram_write16, ram_write32); }

class InputScript : public ::testing::Test {
protected:
    void SetUp() override {
        memset(s_ram, 0, sizeof s_ram);
        s_reads = 0;
        dir_ = tools_test_temp_dir("input_script");
    }
    // Writes the script text to a file and loads it; returns the load result.
    int load(const std::string& text) {
        std::string path = dir_ + "/script.txt";
        tools_test_write_file(path, text);
        return input_script_load(path.c_str());
    }
    void TearDown() override { tools_test_remove_dir(dir_); }
    std::string dir_;
};

TEST_F(InputScript, ParsesEachDirectiveIntoItsRecord) {
    struct Case {
        const char* line;
        int type;
        uint32_t a, b;
        uint8_t mask;
        const char* path;
    };
    const Case cases[] = {
        {"WAIT 5", OP_WAIT, 5, 0, 0, ""},
        {"wait 0x10", OP_WAIT, 16, 0, 0, ""},
        {"Wait 010", OP_WAIT, 8, 0, 0, ""},
        {"WAIT 0", OP_WAIT, 0, 0, 0, ""},
        {"hold start", OP_HOLD, 0, 0, 0x80, ""},
        {"Hold Start", OP_HOLD, 0, 0, 0x80, ""},
        {"HOLD up", OP_HOLD, 0, 0, 0x01, ""},
        {"HOLD DOWN", OP_HOLD, 0, 0, 0x02, ""},
        {"HOLD LEFT", OP_HOLD, 0, 0, 0x04, ""},
        {"HOLD RIGHT", OP_HOLD, 0, 0, 0x08, ""},
        {"HOLD B", OP_HOLD, 0, 0, 0x10, ""},
        {"HOLD c", OP_HOLD, 0, 0, 0x20, ""},
        {"HOLD A", OP_HOLD, 0, 0, 0x40, ""},
        {"RELEASE", OP_RELEASE, 0, 0, 0xFF, ""},
        {"RELEASE B", OP_RELEASE, 0, 0, 0x10, ""},
        {"PRESS A 3", OP_PRESS, 0, 3, 0x40, ""},
        {"ASSERT_RAM8 FFF600 0C", OP_ASSERT_RAM8, 0xFFF600, 0x0C, 0, ""},
        {"WAIT_RAM8 0xfff601 0x7f", OP_WAIT_RAM8, 0xFFF601, 0x7F, 0, ""},
        {"ASSERT_RAM16 FFFE0E 0100", OP_ASSERT_RAM16, 0xFFFE0E, 0x100, 0, ""},
        {"WAIT_RAM16 FFFE0E 0100", OP_WAIT_RAM16, 0xFFFE0E, 0x100, 0, ""},
        {"WRITE_RAM8 FF0010 AB", OP_WRITE_RAM8, 0xFF0010, 0xAB, 0, ""},
        {"WRITE_RAM16 FF0010 ABCD", OP_WRITE_RAM16, 0xFF0010, 0xABCD, 0, ""},
        {"WRITE_RAM32 FF0010 DEADBEEF", OP_WRITE_RAM32, 0xFF0010, 0xDEADBEEF, 0, ""},
        {"SCREENSHOT", OP_SCREENSHOT, 0, 0, 0, "screenshot.png"},
        {"SCREENSHOT shots/one.png", OP_SCREENSHOT, 0, 0, 0, "shots/one.png"},
        {"SAVE_STATE s1.bin", OP_SAVE_STATE, 0, 0, 0, "s1.bin"},
        {"LOAD_STATE s1.bin", OP_LOAD_STATE, 0, 0, 0, "s1.bin"},
        {"DUMP_RAM ram.bin", OP_DUMP_RAM, 0, 0, 0, "ram.bin"},
        {"EXIT", OP_EXIT, 0, 0, 0, ""},
        {"EXIT 7", OP_EXIT, 7, 0, 0, ""},
        {"  EXIT 0x2A   # comment after", OP_EXIT, 42, 0, 0, ""},
        {"HOLD A extra words are ignored", OP_HOLD, 0, 0, 0x40, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(load(std::string("# header\n\n") + c.line + "\n"), 1);
        ASSERT_EQ(input_script_op_count(), 1);
        const script_op* op = input_script_op(0);
        EXPECT_EQ(op->type, c.type);
        EXPECT_EQ(op->a, c.a);
        EXPECT_EQ(op->b, c.b);
        EXPECT_EQ(op->mask, c.mask);
        EXPECT_STREQ(op->path, c.path);
        EXPECT_EQ(op->line, 3);
        EXPECT_EQ(input_script_active(), 1);
    }
}

TEST_F(InputScript, RefusesMalformedLinesWithTheirLineNumber) {
    const char* bad[] = {
        "HOLD SELECT", "HOLD", "PRESS A", "SAVE_STATE", "LOAD_STATE", "DUMP_RAM", "FOO 1",
        "WAIT", "WAIT 12x", "WAIT 08", "WAIT 0x", "WAIT -1", "WAIT 4294967296", "EXIT 3.5",
        "PRESS A 2frames", "ASSERT_RAM8 FFF600", "ASSERT_RAM8 FFG600 0C", "WRITE_RAM16 FF0000 12Z4",
        "WRITE_RAM32 FF0000 123456789", "WAIT_RAM8 0x 1", "RELEASE X",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        testing::internal::CaptureStderr();
        EXPECT_EQ(load(std::string("HOLD A\n# note\n") + line + "   # trailing\nEXIT 1\n"), 0);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, std::string("input_script: parse error at line 3: ") + line + "\n");
        EXPECT_EQ(input_script_active(), 0);
        // A script that failed to load drives nothing.
        tick(1);
        EXPECT_EQ(input_script_held_mask(), 0);
        EXPECT_EQ(input_script_should_exit(), 0);
    }
}

TEST_F(InputScript, MissingFileAndNullPathLeaveNoScript) {
    ASSERT_EQ(load("HOLD A\n"), 1);
    testing::internal::CaptureStderr();
    std::string missing = dir_ + "/nope.txt";
    EXPECT_EQ(input_script_load(missing.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "input_script: cannot open '" + missing + "'\n");
    EXPECT_EQ(input_script_active(), 0);
    ASSERT_EQ(load("HOLD A\n"), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(input_script_load(nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(input_script_active(), 0);
}

TEST_F(InputScript, LineLengthLimitRefusesLongerLinesWhole) {
    // 255 characters is the longest line; a comment line that long is fine too.
    std::string at_limit = "SCREENSHOT " + std::string(244, 'p');
    ASSERT_EQ(at_limit.size(), 255u);
    ASSERT_EQ(load(at_limit + "\r\n#" + std::string(254, 'c') + "\nEXIT 2\n"), 1);
    EXPECT_EQ(input_script_op_count(), 2);
    EXPECT_EQ(input_script_op(1)->line, 3);

    // A 300-character line could be cut into two directives ("SCREENSHOT xxx" and
    // "EXIT 9" in its tail); it is refused whole with its own line number.
    std::string long_line = "SCREENSHOT " + std::string(244, 'p') + "      EXIT 9" + std::string(32, ' ');
    testing::internal::CaptureStderr();
    EXPECT_EQ(load("HOLD A\n" + long_line + "\nEXIT 1\n"), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("input_script: parse error at line 2: SCREENSHOT ppp", 0), 0u) << err;
    EXPECT_EQ(input_script_active(), 0);
}

TEST_F(InputScript, OnlyRegularFilesAreReadAndAnEndlessLineStopsAtTheLimit) {
    // A device that never ends and a FIFO without a writer are refused at once.
    std::string fifo = dir_ + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {std::string("/dev/zero"), fifo, dir_}) {
        ASSERT_EQ(load("HOLD A\n"), 1);
        testing::internal::CaptureStderr();
        EXPECT_EQ(input_script_load(path.c_str()), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "input_script: '" + path + "' is not a regular file\n");
        EXPECT_EQ(input_script_active(), 0);
    }
    // A file of 4 MB without a line break is refused at its first line.
    testing::internal::CaptureStderr();
    EXPECT_EQ(load(std::string(4 << 20, 'x')), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("input_script: parse error at line 1: xxx", 0), 0u) << err.substr(0, 80);
    EXPECT_EQ(input_script_active(), 0);
}

TEST_F(InputScript, DirectiveTableHoldsExactly4096) {
    std::string ok;
    for (int i = 0; i < 4096; i++) ok += (i % 2) ? "HOLD A\n\n" : "WAIT 0  # c\n";
    EXPECT_EQ(load(ok), 1);
    EXPECT_EQ(input_script_op_count(), 4096);
    testing::internal::CaptureStderr();
    EXPECT_EQ(load(ok + "# comments after the limit are fine\n\nEXIT 1\n"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "input_script: too many directives (>4096)\n");
    EXPECT_EQ(input_script_active(), 0);
}

TEST_F(InputScript, ButtonsFollowHoldWaitReleaseAndTimedPress) {
    ASSERT_EQ(load("HOLD START\nWAIT 2\nRELEASE START\nPRESS A 1\nWAIT 60\nEXIT 7\n"), 1);
    // The mask after the tick of frame F is what the game sees in frame F + 1.
    std::vector<uint8_t> seen(70, 0);
    uint64_t exit_frame = 0;
    for (uint64_t f = 1; f <= 66 && !exit_frame; f++) {
        tick(f);
        seen[f + 1] = input_script_held_mask();
        if (input_script_should_exit()) exit_frame = f;
    }
    EXPECT_EQ(seen[2], 0x80);
    EXPECT_EQ(seen[3], 0x80);
    EXPECT_EQ(seen[4], 0x40);
    for (int f = 5; f <= 63; f++) EXPECT_EQ(seen[f], 0) << f;
    EXPECT_EQ(exit_frame, 63u);
    EXPECT_EQ(input_script_exit_code(), 7);
}

TEST_F(InputScript, WaitsCountFramesInEveryNotation) {
    struct Case {
        const char* wait;
        uint64_t exit_frame;
    };
    const Case cases[] = {{"WAIT 0", 10}, {"WAIT 1", 11}, {"WAIT 0x10", 26}, {"WAIT 010", 18}, {"WAIT 3", 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        ASSERT_EQ(load(std::string(c.wait) + "\nEXIT\n"), 1);
        uint64_t f = 10;
        for (; f < 100; f++) {
            tick(f);
            if (input_script_should_exit()) break;
        }
        EXPECT_EQ(f, c.exit_frame);
        EXPECT_EQ(input_script_exit_code(), 0);
    }
}

TEST_F(InputScript, WaitRamHoldsUntilTheValueAppears) {
    struct Case {
        const char* script;
        uint32_t offset;  // work-RAM offset that gets the value
        uint16_t value;
        bool word;
    };
    const Case cases[] = {
        {"HOLD B\nWAIT_RAM16 FFFE0E 0100\nHOLD C\n", 0xFE0E, 0x0100, true},
        {"HOLD B\nWAIT_RAM8 FFF600 0C\nHOLD C\n", 0xF600, 0x0C, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        memset(s_ram, 0, sizeof s_ram);
        ASSERT_EQ(load(c.script), 1);
        for (uint64_t f = 1; f <= 3; f++) {
            int before = s_reads;
            tick(f);
            EXPECT_EQ(s_reads, before + 1);  // one check per frame
            // The directive before the wait has already run in the first tick.
            EXPECT_EQ(input_script_held_mask(), 0x10);
        }
        if (c.word) ram_write16(c.offset, c.value);
        else ram_write8(c.offset, static_cast<uint8_t>(c.value));
        tick(4);
        EXPECT_EQ(input_script_held_mask(), 0x30);
    }
}

TEST_F(InputScript, WritesGoThroughTheAccessorsAndAreLogged) {
    ASSERT_EQ(load("WRITE_RAM8 FF0001 1AB\nWRITE_RAM16 FF0002 0x12345\nWRITE_RAM32 FF0004 DEADBEEF\n"), 1);
    testing::internal::CaptureStderr();
    tick(5);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s_ram[1], 0xAB);
    EXPECT_EQ(s_ram[2], 0x23);
    EXPECT_EQ(s_ram[3], 0x45);
    const uint8_t want[4] = {0xDE, 0xAD, 0xBE, 0xEF};
    EXPECT_EQ(memcmp(s_ram + 4, want, 4), 0);
    EXPECT_EQ(err,
              "[input_script] WRITE_RAM8 at frame 5 ($FF0001=$AB)\n"
              "[input_script] WRITE_RAM16 at frame 5 ($FF0002=$2345)\n"
              "[input_script] WRITE_RAM32 at frame 5 ($FF0004=$DEADBEEF)\n");
}

TEST_F(InputScript, NullAccessorsReadZeroAndWriteNothing) {
    ASSERT_EQ(load("WRITE_RAM8 FF0000 55\nWAIT_RAM8 FF0000 00\nASSERT_RAM16 FF0000 0000\nHOLD A\n"), 1);
    testing::internal::CaptureStderr();
    input_script_tick(1, nullptr, nullptr, nullptr, nullptr, nullptr);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(s_ram[0], 0);
    EXPECT_EQ(input_script_held_mask(), 0x40);
}

TEST_F(InputScript, RequestsAreTakenOnceAndTheLatestWins) {
    ASSERT_EQ(load("SAVE_STATE a.bin\nSAVE_STATE b.bin\nLOAD_STATE c.bin\nDUMP_RAM d.bin\nSCREENSHOT\nWAIT 1\n"
                   "SCREENSHOT " + std::string(200, 'x') + ".png\n"),
              1);
    testing::internal::CaptureStderr();
    tick(9);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[input_script] SAVE_STATE requested at frame 9 (path=a.bin)\n"), std::string::npos);
    EXPECT_NE(err.find("[input_script] LOAD_STATE requested at frame 9 (path=c.bin)\n"), std::string::npos);
    EXPECT_NE(err.find("[input_script] DUMP_RAM requested at frame 9 (path=d.bin)\n"), std::string::npos);
    EXPECT_NE(err.find("[input_script] SCREENSHOT requested at frame 9 (path=screenshot.png)\n"), std::string::npos);

    struct Take {
        int (*fn)(char*, int);
        const char* want;
    };
    const Take takes[] = {{input_script_take_save_state, "b.bin"},
                          {input_script_take_load_state, "c.bin"},
                          {input_script_take_ram_dump, "d.bin"},
                          {input_script_take_screenshot, "screenshot.png"}};
    for (const Take& t : takes) {
        SCOPED_TRACE(t.want);
        char buf[260] = "junk";
        EXPECT_EQ(t.fn(buf, sizeof buf), 1);
        EXPECT_STREQ(buf, t.want);
        EXPECT_EQ(t.fn(buf, sizeof buf), 0);
    }
    // A short buffer gets a truncated, terminated copy; a null buffer just clears.
    testing::internal::CaptureStderr();
    tick(10);
    testing::internal::GetCapturedStderr();
    char small[6];
    EXPECT_EQ(input_script_take_screenshot(small, sizeof small), 1);
    EXPECT_STREQ(small, "xxxxx");
    EXPECT_EQ(input_script_take_screenshot(nullptr, 0), 0);
}

TEST_F(InputScript, FifthTimedPressIsReportedAndStaysHeldUntilRelease) {
    ASSERT_EQ(load("PRESS UP 2\nPRESS DOWN 2\nPRESS LEFT 2\nPRESS RIGHT 2\nPRESS B 2\nWAIT 5\nRELEASE B\n"), 1);
    testing::internal::CaptureStderr();
    tick(1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("line 5"), std::string::npos) << err;
    EXPECT_NE(err.find("busy"), std::string::npos) << err;
    EXPECT_EQ(input_script_held_mask(), 0x1F);
    tick(2);
    tick(3);
    EXPECT_EQ(input_script_held_mask(), 0x10);  // the four timed presses have ended
    tick(6);
    EXPECT_EQ(input_script_held_mask(), 0x00);
}

TEST_F(InputScript, ReleaseAloneClearsEveryButtonAndTheScriptStaysActiveAfterItsEnd) {
    ASSERT_EQ(load("HOLD A\nHOLD B\nHOLD START\nRELEASE A\nWAIT 1\nRELEASE\nHOLD C\n"), 1);
    tick(1);
    EXPECT_EQ(input_script_held_mask(), 0x90);
    tick(2);
    EXPECT_EQ(input_script_held_mask(), 0x20);
    for (uint64_t f = 3; f < 10; f++) tick(f);
    EXPECT_EQ(input_script_held_mask(), 0x20);
    EXPECT_EQ(input_script_active(), 1);
    EXPECT_EQ(input_script_should_exit(), 0);
}

TEST_F(InputScript, PassingAssertionsGoOn) {
    s_ram[0xF600] = 0x0C;
    s_ram[0xFE0E] = 0x01;
    ASSERT_EQ(load("ASSERT_RAM8 FFF600 0C\nASSERT_RAM16 FFFE0E 0100\nASSERT_RAM8 FFF600 10C\nEXIT 4\n"), 1);
    testing::internal::CaptureStderr();
    tick(1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(input_script_should_exit(), 1);
    EXPECT_EQ(input_script_exit_code(), 4);
}

TEST_F(InputScript, FailedAssertionWritesACrashReportAndExitsWithThree) {
    struct Case {
        const char* script;
        const char* reason;
    };
    const Case cases[] = {
        {"HOLD A\nASSERT_RAM8 FFF600 0C\n", "input_script line 2: ASSERT_RAM8 $FFF600 expected $0C got $07"},
        {"# c\n\nASSERT_RAM16 FFF600 0C00\n", "input_script line 3: ASSERT_RAM16 $FFF600 expected $0C00 got $0700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        s_ram[0xF600] = 0x07;
        ASSERT_EQ(load(c.script), 1);
        std::string log = dir_ + "/last_error.log";
        std::remove(log.c_str());
        crash_report_set_log_path(log.c_str());
        // The program's exiting hook runs first (it writes the save RAM in the program).
        g_glue_hooks.exiting = [] { fprintf(stderr, "[exiting hook]\n"); };
        EXPECT_EXIT(tick(12), ::testing::ExitedWithCode(3), "CRASH REPORT  frame=12(.|\n)*\\[exiting hook\\]");
        g_glue_hooks.exiting = nullptr;
        std::string text = tools_test_read_file(log);
        EXPECT_NE(text.find("========== crash @ "), std::string::npos);
        EXPECT_NE(text.find(std::string("  CRASH REPORT  frame=12  reason: ") + c.reason + "\n"), std::string::npos)
            << text;
        EXPECT_NE(text.find("  Last access: READ $FFF600\n"), std::string::npos) << text;
        crash_report_set_log_path("last_error.log");
    }
}

}  // namespace
