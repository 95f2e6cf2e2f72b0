// The build-time generation of the dispatch table from the routines' definitions: only
// definitions count (not declarations or calls), the table is sorted and terminated, a
// definition that cannot be registered or two definitions of one address stop the build,
// and an unchanged table is not rewritten.
#include <gtest/gtest.h>

#include <chrono>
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

// Runs the generator on the listed sources; its messages are kept in `errors`.
int run_generator(const std::string& dir, const std::string& sources, std::string* errors = nullptr) {
    write_file(dir + "/list.txt", sources);
    std::string cmd = "'" + kGenerator + "' '" + dir + "/list.txt' '" + dir + "/table.cpp' 2>'" + dir + "/errors.txt'";
    int status = system(cmd.c_str());
    if (errors) *errors = read_file(dir + "/errors.txt");
    return status;
}

TEST(DispatchGeneration, TableHoldsEveryDefinitionSortedWithTerminator) {
    std::string dir = temp_dir();
    write_file(dir + "/a.cpp",
               "uint32_t func_00B000(uint32_t);\n"                       // declaration
               "static uint32_t func_00D000(uint32_t);\n"                // declaration, not a definition
               "uint32_t func_00A000(uint32_t v) {\n    JSR(0x00A004, func_00B000, 18);\n    RTS();\n}\n"
               "  uint32_t   func_000206 (uint32_t) // reset\n{\n}\n"
               "static int helper_func_00C000(int);\n"
               "static uint32_t tile_decode(uint32_t entry) {\n    return func_00B000(entry);\n}\n"
               "uint32_t func_00160A(uint32_t) { return tile_decode(0x00160A); }\n"
               "uint32_t func_001604(uint32_t entry) { return tile_decode(0x001604); }  // thin entry\n");
    write_file(dir + "/b.cpp", "uint32_t func_00B000(uint32_t name) { RTS(); }\nuint32_t func_000000(uint32_t) {}");
    ASSERT_EQ(run_generator(dir, dir + "/a.cpp\n" + dir + "/b.cpp\n"), 0);
    std::string table = read_file(dir + "/table.cpp");
    const char* order[] = {"{0x000000u, func_000000}", "{0x000206u, func_000206}", "{0x001604u, func_001604}",
                           "{0x00160Au, func_00160A}", "{0x00A000u, func_00A000}", "{0x00B000u, func_00B000}",
                           "{0u, nullptr}"};
    size_t previous = 0;
    for (const char* entry : order) {
        size_t at = table.find(entry);
        ASSERT_NE(at, std::string::npos) << entry;
        EXPECT_GE(at, previous) << entry;
        previous = at;
    }
    EXPECT_NE(table.find("s_dispatch_count = 6u"), std::string::npos);
    EXPECT_EQ(table.find("00C000"), std::string::npos);
    EXPECT_EQ(table.find("00D000"), std::string::npos);
}

TEST(DispatchGeneration, EmptyProgramGivesOnlyTheTerminator) {
    std::string dir = temp_dir();
    write_file(dir + "/empty.cpp", "// nothing translated yet\n");
    ASSERT_EQ(run_generator(dir, dir + "/empty.cpp\n"), 0);
    std::string table = read_file(dir + "/table.cpp");
    EXPECT_NE(table.find("{0u, nullptr}"), std::string::npos);
    EXPECT_NE(table.find("s_dispatch_count = 0u"), std::string::npos);
}

// A definition that cannot be registered stops the build at its file and line; the
// table is not written.
TEST(DispatchGeneration, DefinitionsThatCannotBeRegisteredFailWithFileAndLine) {
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"static uint32_t func_001D24(uint32_t) {", "func_001D24: a routine must have external linkage"},
        {"static uint32_t func_001D24(uint32_t v) { RTS(); }", "func_001D24: a routine must have external linkage"},
        {"uint32_t func_001d24(uint32_t) {", "func_001d24: the address must be written in upper-case"},
        {"uint32_t func_1D24(uint32_t) {", "func_1D24: the address must be six hexadecimal digits"},
        {"uint32_t func_0001D24(uint32_t) {", "func_0001D24: the address must be six hexadecimal digits"},
        {"uint32_t func_001D24_body(uint32_t) {", "func_001D24_body: the address must be six"},
        {"void func_001D24(uint32_t) {", "func_001D24: another signature"},
        {"inline uint32_t func_001D24(uint32_t) {", "func_001D24: another signature"},
        {"uint32_t func_001D24(int v) {", "func_001D24: another signature"},
        {"uint32_t func_001D24() {", "func_001D24: another signature"},
        {"uint32_t func_001D24(uint32_t a, uint32_t b) {", "func_001D24: another signature"},
        {"uint32_t func_001D24(uint32_t) const {", "func_001D24: another signature"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string dir = temp_dir();
        write_file(dir + "/ok.cpp", "uint32_t func_000206(uint32_t) {\n}\n");
        write_file(dir + "/bad.cpp", std::string("// a routine\n\n") + c.line + "\n    RTS();\n}\n");
        std::string errors;
        EXPECT_NE(run_generator(dir, dir + "/ok.cpp\n" + dir + "/bad.cpp\n", &errors), 0);
        EXPECT_NE(errors.find(dir + "/bad.cpp:3: error: cannot register " + c.reason), std::string::npos) << errors;
        EXPECT_EQ(read_file(dir + "/table.cpp"), "");
    }
}

TEST(DispatchGeneration, TwoDefinitionsOfOneAddressFail) {
    std::string dir = temp_dir();
    write_file(dir + "/a.cpp", "uint32_t func_001D24(uint32_t v) {}\n");
    write_file(dir + "/b.cpp", "\nuint32_t func_001D24(uint32_t) { RTS(); }\n");
    std::string errors;
    EXPECT_NE(run_generator(dir, dir + "/a.cpp\n" + dir + "/b.cpp\n", &errors), 0);
    EXPECT_NE(errors.find(dir + "/b.cpp:2: error: func_001D24 defined twice (first at " + dir + "/a.cpp:1)"),
              std::string::npos)
        << errors;
    EXPECT_NE(run_generator(dir, dir + "/missing.cpp\n"), 0);
}

// An unchanged table keeps its file (and its time), so nothing built from it is rebuilt.
TEST(DispatchGeneration, AnUnchangedTableIsNotRewritten) {
    std::string dir = temp_dir();
    write_file(dir + "/a.cpp", "uint32_t func_001D24(uint32_t) {\n    RTS();\n}\n");
    ASSERT_EQ(run_generator(dir, dir + "/a.cpp\n"), 0);
    const std::string table = dir + "/table.cpp";
    const auto old_time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(table, old_time);
    write_file(dir + "/a.cpp", "uint32_t func_001D24(uint32_t) {\n    // a changed body\n    RTS();\n}\n");
    ASSERT_EQ(run_generator(dir, dir + "/a.cpp\n"), 0);
    EXPECT_EQ(std::filesystem::last_write_time(table), old_time);
    write_file(dir + "/a.cpp", "uint32_t func_001D24(uint32_t) {\n}\nuint32_t func_001D30(uint32_t) {\n}\n");
    ASSERT_EQ(run_generator(dir, dir + "/a.cpp\n"), 0);
    EXPECT_NE(std::filesystem::last_write_time(table), old_time);
    EXPECT_NE(read_file(table).find("{0x001D30u, func_001D30}"), std::string::npos);
}

}  // namespace
