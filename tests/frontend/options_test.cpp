// Command line, debug.ini and memory-write log range lists.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_test_util.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

frontend_options parse(std::vector<std::string> args)
{
    static std::vector<std::string> keep;
    keep = args;
    keep.insert(keep.begin(), "tessaline");
    static std::vector<char*> argv;
    argv.clear();
    for (auto& a : keep) argv.push_back(a.data());
    frontend_options o;
    frontend_parse_options((int)argv.size(), argv.data(), &o);
    return o;
}

std::string str(const char* s) { return s ? s : "(null)"; }

TEST(Options, ValuesAndPositionals)
{
    frontend_options o = parse({"--max-frames", "3", "game.bin", "--turbo", "--hash-frames", "10",
                                "--script-start", "100", "--script-right", "50", "--wav", "a.wav",
                                "--framelog", "f.txt", "--input-script", "s.txt",
                                "--mem-write-log", "0xFF0000-0xFF00FF@600", "--port", "4500",
                                "--target-fps", "50", "-x", "--unknown", "other.bin"});
    EXPECT_EQ(str(o.rom_path), "other.bin");  // the last positional wins
    EXPECT_EQ(o.max_frames, 3u);
    EXPECT_EQ(o.turbo, 1);
    EXPECT_EQ(o.hash_frames, 10u);
    EXPECT_EQ(o.script_start, 100u);
    EXPECT_EQ(o.script_right, 50u);
    EXPECT_EQ(str(o.wav_path), "a.wav");
    EXPECT_EQ(str(o.framelog_path), "f.txt");
    EXPECT_EQ(str(o.input_script), "s.txt");
    EXPECT_EQ(str(o.mem_write_log_spec), "0xFF0000-0xFF00FF@600");
    EXPECT_EQ(o.port, 4500);
    EXPECT_DOUBLE_EQ(o.target_fps, 50.0);
}

TEST(Options, EdgeCases)
{
    // "--port" swallows the path: no ROM path is left.
    frontend_options o = parse({"--port", "game.bin"});
    EXPECT_EQ(o.rom_path, nullptr);
    EXPECT_EQ(o.port, 0);
    // A trailing option without its value is ignored.
    o = parse({"game.bin", "--port"});
    EXPECT_EQ(str(o.rom_path), "game.bin");
    EXPECT_EQ(o.port, 0);

    struct row { std::vector<std::string> args; const char* pacing; const char* interlace; int backend; };
    const row rows[] = {
        {{"--pacing=accurate"}, "accurate", nullptr, FRONTEND_BACKEND_OURS},
        {{"--pacing", "accurate"}, "accurate", nullptr, FRONTEND_BACKEND_OURS},
        {{"--interlace-display=raw"}, nullptr, "raw", FRONTEND_BACKEND_OURS},
        {{"--interlace-display", "tv"}, nullptr, "tv", FRONTEND_BACKEND_OURS},
        {{"--audio-backend=voskodemu"}, nullptr, nullptr, FRONTEND_BACKEND_VOSKODEMU},
        {{"--audio-backend=voskodemu", "--audio-backend=bogus"}, nullptr, nullptr, FRONTEND_BACKEND_VOSKODEMU},
        {{"--audio-backend=voskodemu", "--audio-backend=ours"}, nullptr, nullptr, FRONTEND_BACKEND_OURS},
    };
    for (const row& r : rows) {
        o = parse(r.args);
        EXPECT_EQ(str(o.pacing), str(r.pacing));
        EXPECT_EQ(str(o.interlace), str(r.interlace));
        EXPECT_EQ(o.audio_backend, r.backend);
    }
}

TEST(Options, PortAndRateRangesAreChecked)
{
    struct row { const char* port; int expect; };
    const row ports[] = {{"1", 1}, {"65535", 65535}, {"0", 0}, {"65536", 0}, {"70000", 0},
                         {"-5", 0}, {"12ab", 0}, {"4386", 4386}};
    for (const row& r : ports) EXPECT_EQ(parse({"--port", r.port, "g.bin"}).port, r.expect) << r.port;
    struct frow { const char* fps; double expect; };
    const frow rates[] = {{"59.94", 59.94}, {"0", 0}, {"-60", 0}, {"1e9", 0}, {"nan", 0},
                          {"inf", 0}, {"1000", 1000}, {"30x", 0}};
    for (const frow& r : rates)
        EXPECT_DOUBLE_EQ(parse({"--target-fps", r.fps, "g.bin"}).target_fps, r.expect) << r.fps;
}

TEST(Options, DebugIni)
{
    std::string dir = fe_scratch_dir("ini");
    std::string path = dir + "debug.ini";
    std::string text =
        "  port \t=  4400  \r\n"
        "# comment line without an equals sign\n"
        "target_fps=50.5\n"
        "pacing =\taccurate \t\r\n"
        "interlace_display = a_mode_name_far_longer_than_thirty_one_characters\n"
        "unknown = 3\n";
    ASSERT_TRUE(fe_write_file(path, std::vector<uint8_t>(text.begin(), text.end())));
    frontend_ini ini;
    ASSERT_EQ(frontend_read_ini(path.c_str(), &ini), 1);
    EXPECT_EQ(ini.present, 1);
    EXPECT_EQ(ini.port, 4400);
    EXPECT_DOUBLE_EQ(ini.target_fps, 50.5);
    EXPECT_STREQ(ini.pacing, "accurate");
    EXPECT_EQ(strlen(ini.interlace), 31u);

    std::string bad = "port=99999\ntarget_fps=0\n";
    ASSERT_TRUE(fe_write_file(path, std::vector<uint8_t>(bad.begin(), bad.end())));
    ASSERT_EQ(frontend_read_ini(path.c_str(), &ini), 1);
    EXPECT_EQ(ini.port, 0);
    EXPECT_DOUBLE_EQ(ini.target_fps, 0.0);

    EXPECT_EQ(frontend_read_ini((dir + "none.ini").c_str(), &ini), 0);
    EXPECT_EQ(ini.present, 0);
}

TEST(Options, MemoryWriteRanges)
{
    struct row { const char* spec; int count; std::vector<uint32_t> starts, ends; uint32_t frames; };
    const row rows[] = {
        {"0xFF0000-0xFF00FF,0xFFF600@600", 2, {0xFF0000, 0xFFF600}, {0xFF00FF, 0xFFF600}, 600},
        {"100", 1, {100}, {100}, 0},
        {"010-012", 1, {8}, {10}, 0},  // octal
        {"0x10-0x8", 0, {}, {}, 0},    // end before start
        {"", 0, {}, {}, 0},
        {"1,,2", 0, {}, {}, 0},
        {"0xZZ", 0, {}, {}, 0},
        {"5@x", 0, {}, {}, 0},
    };
    for (const row& r : rows) {
        uint32_t s[32], e[32], n = 99;
        int c = frontend_parse_mem_ranges(r.spec, s, e, &n);
        ASSERT_EQ(c, r.count) << r.spec;
        for (int i = 0; i < c; i++) {
            EXPECT_EQ(s[i], r.starts[i]);
            EXPECT_EQ(e[i], r.ends[i]);
        }
        if (c) {
            EXPECT_EQ(n, r.frames);
        }
    }
    std::string many, too_many;
    for (int i = 0; i < 32; i++) many += (i ? "," : "") + std::to_string(i);
    too_many = many + ",32";
    uint32_t s[32], e[32], n;
    EXPECT_EQ(frontend_parse_mem_ranges(many.c_str(), s, e, &n), 32);
    EXPECT_EQ(frontend_parse_mem_ranges(too_many.c_str(), s, e, &n), 0);
}

TEST(Paths, RuleAndNames)
{
    exe_dir_set("/opt/tsl/");
    struct row { const char* in; const char* out; };
    const row rows[] = {
        {"native_save_3.bin", "/opt/tsl/native_save_3.bin"},
        {"/tmp/x.bin", "/tmp/x.bin"},
        {"\\share\\x.bin", "\\share\\x.bin"},
        {"C:saves/x.bin", "C:saves/x.bin"},
        {"", "/opt/tsl/"},
        {"sub/x.bin", "/opt/tsl/sub/x.bin"},
    };
    char out[512];
    for (const row& r : rows) {
        char* full = frontend_resolve_path(r.in);
        ASSERT_NE(full, nullptr);
        EXPECT_STREQ(full, r.out);
        free(full);
    }
    EXPECT_STREQ(exe_relative("debug.ini"), "/opt/tsl/debug.ini");
    // Nothing is cut: a deep directory and a long name are kept whole.
    std::string deep = "/opt/" + std::string(600, 'd') + "/";
    std::string long_name(600, 'a');
    exe_dir_set(deep.c_str());
    char* full = frontend_resolve_path(long_name.c_str());
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(std::string(full), deep + long_name);
    free(full);
    EXPECT_EQ(std::string(exe_relative("debug.ini")), deep + "debug.ini");
    exe_dir_set("/opt/tsl/");

    struct srow { const char* rom; const char* srm; };
    const srow names[] = {
        {"/roms/pellix.bin", "pellix.srm"},
        {"game.v1.2.bin", "game.v1.2.srm"},
        {"C:\\roms\\tess.rev1.bin", "tess.rev1.srm"},
        {"noext", "noext.srm"},
        {"dir.d/noext", "noext.srm"},
    };
    for (const srow& r : names) {
        sram_file_name(r.rom, out, sizeof out);
        EXPECT_STREQ(out, r.srm) << r.rom;
    }
    frontend_dir_part("/roms/pellix.bin", out, sizeof out);
    EXPECT_STREQ(out, "/roms/");
    frontend_dir_part("pellix.bin", out, sizeof out);
    EXPECT_STREQ(out, "");

    // The real executable's directory is found whatever argv[0] says.
    ASSERT_TRUE(frontend_init_exe_dir("nowhere"));
    EXPECT_EQ(exe_dir()[0], '/');
    EXPECT_EQ(exe_dir()[strlen(exe_dir()) - 1], '/');
}

}  // namespace
