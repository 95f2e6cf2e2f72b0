// The build-time generation of the dispatch table from the routines' definitions: only
// definitions count (not declarations or calls), the table is sorted and terminated, and
// two definitions of one address stop the build.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

const std::string kGenerator = std::string(TSL_BINARY_DIR) + "/runtime/tsl_gen_dispatch_table";

// A scratch directory, removed when the test process exits.
std::string temp_dir() {
    static std::vector<std::string> dirs;
    char tmpl[] = "/tmp/tsl_gen_test_XXXXXX";
    const char* d = mkdtemp(tmpl);
    if (!d) return "/tmp";
    if (dirs.empty()) {
        atexit([] {
            std::error_code ec;
            for (const std::string& dir : dirs) std::filesystem::remove_all(dir, ec);
        });
    }
    dirs.push_back(d);
    return d;
}

void write_file(const std::string& path, const std::string& text) {
    std::ofstream f(path);
    f << text;
}

std::string read_file(const std::string& path) {
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

int run_generator(const std::string& dir, const std::string& sources) {
    write_file(dir + "/list.txt", sources);
    std::string cmd = "'" + kGenerator + "' '" + dir + "/list.txt' '" + dir + "/table.cpp' 2>/dev/null";
    return system(cmd.c_str());
}

TEST(DispatchGeneration, TableHoldsEveryDefinitionSortedWithTerminator) {
    std::string dir = temp_dir();
    write_file(dir + "/a.cpp",
               "uint32_t func_00B000(uint32_t);\n"                       // declaration
               "uint32_t func_00A000(uint32_t v) {\n    JSR(0x00A004, func_00B000, 18);\n    RTS();\n}\n"
               "  uint32_t   func_000206 (uint32_t) // reset\n{\n}\n"
               "static int helper_func_00C000(int);\n"
               "uint32_t func_00c000(uint32_t v) {}\n");                // not upper-case hex: not a routine
    write_file(dir + "/b.cpp", "uint32_t func_00B000(uint32_t v) { RTS(); }\nuint32_t func_000000(uint32_t) {}");
    ASSERT_EQ(run_generator(dir, dir + "/a.cpp\n" + dir + "/b.cpp\n"), 0);
    std::string table = read_file(dir + "/table.cpp");
    size_t p0 = table.find("{0x000000u, func_000000}");
    size_t p1 = table.find("{0x000206u, func_000206}");
    size_t p2 = table.find("{0x00A000u, func_00A000}");
    size_t p3 = table.find("{0x00B000u, func_00B000}");
    size_t end = table.find("{0u, nullptr}");
    ASSERT_NE(p0, std::string::npos);
    ASSERT_NE(p3, std::string::npos);
    EXPECT_LT(p0, p1);
    EXPECT_LT(p1, p2);
    EXPECT_LT(p2, p3);
    EXPECT_LT(p3, end);
    EXPECT_NE(table.find("s_dispatch_count = 4u"), std::string::npos);
    EXPECT_EQ(table.find("00C000"), std::string::npos);
}

TEST(DispatchGeneration, EmptyProgramGivesOnlyTheTerminator) {
    std::string dir = temp_dir();
    write_file(dir + "/empty.cpp", "// nothing translated yet\n");
    ASSERT_EQ(run_generator(dir, dir + "/empty.cpp\n"), 0);
    std::string table = read_file(dir + "/table.cpp");
    EXPECT_NE(table.find("{0u, nullptr}"), std::string::npos);
    EXPECT_NE(table.find("s_dispatch_count = 0u"), std::string::npos);
}

TEST(DispatchGeneration, TwoDefinitionsOfOneAddressFail) {
    std::string dir = temp_dir();
    write_file(dir + "/a.cpp", "uint32_t func_001D24(uint32_t v) {}\n");
    write_file(dir + "/b.cpp", "uint32_t func_001D24(uint32_t v) {}\n");
    EXPECT_NE(run_generator(dir, dir + "/a.cpp\n" + dir + "/b.cpp\n"), 0);
    EXPECT_NE(run_generator(dir, dir + "/missing.cpp\n"), 0);
}

}  // namespace
