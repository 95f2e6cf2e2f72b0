// Dispatch by 68000 address: the table's lookup against the exact-match scan, jump
// instructions kept in work RAM, and the miss logger with its logs.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "runtime/paths.h"
#include "runtime/bus.h"
#include "runtime/glue.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

// A routine near the top of the ROM whose interior holds a BRA.W word.
uint32_t func_3FF000(uint32_t) {
    moveq(0x30, D0);                                charge(4);
    RTS();
}

// Target of the RAM jumps: D0 = 0x500.
uint32_t func_7E0500(uint32_t) {
    move_l(0x500, D0);                              charge(12);
    RTS();
}

namespace {

std::string read_file(const char* path) {
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

int count_lines(const std::string& text, const std::string& line) {
    int n = 0;
    size_t pos = 0;
    while ((pos = text.find(line, pos)) != std::string::npos) {
        n++;
        pos += line.size();
    }
    return n;
}

const char* const kMissLogs[] = {"dispatch_misses.log", "interior_label_misses.log", "interp_fallbacks.log"};

// The miss logs go to the executable's directory; each test points it at a private
// directory, so that test processes running side by side do not share (or remove) them.
class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x400000);
        fixture_rom_poke16(0x3FF010, 0x4E71);  // an interior word other than BRA.W
        fixture_rom_poke16(0x3FF020, 0x6000);  // BRA.W
        fixture_reset();
        snprintf(dir_, sizeof dir_, "/tmp/tsl_dispatch_XXXXXX");
        ASSERT_NE(mkdtemp(dir_), nullptr);
        exe_dir_set((std::string(dir_) + "/").c_str());
    }
    void TearDown() override {
        for (const char* name : kMissLogs) remove(exe_relative(name));
        rmdir(dir_);
        exe_dir_set("./");
    }
    std::string log(const char* name) { return read_file(exe_relative(name)); }
    char dir_[64];
};

TEST_F(Dispatch, LookupGivesExactlyTheScansAnswer) {
    const dispatch_entry* t = game_dispatch_table();
    uint32_t n = game_dispatch_table_size();
    ASSERT_GT(n, 5u);
    EXPECT_EQ(t[n].addr, 0u);
    EXPECT_EQ(t[n].func, nullptr);
    EXPECT_EQ(game_dispatch_table_addr(n), 0u);
    for (uint32_t i = 0; i < n; i++) {
        if (i) {
            EXPECT_LT(t[i - 1].addr, t[i].addr);
        }
        EXPECT_EQ(game_dispatch_table_addr(i), t[i].addr);
        for (int32_t d = -2; d <= 2; d++) {
            uint32_t a = t[i].addr + d;
            EXPECT_EQ(recomp_lookup(a), recomp_lookup_linear(a)) << std::hex << a;
        }
    }
    EXPECT_EQ(recomp_lookup(0x7E0500), func_7E0500);
    EXPECT_EQ(recomp_lookup(0xFFFFFF), nullptr);
}

TEST_F(Dispatch, RamJumpsLeadToTheirRoutines) {
    struct ram_case {
        const char* what;
        uint32_t at;
        uint16_t words[3];
        uint32_t expect;
    } cases[] = {
        {"JMP abs.l", 0xFFFFF6, {0x4EF9, 0x007E, 0x0500}, 0x7E0500},
        {"JSR abs.l is followed like a JMP", 0xFFF000, {0x4EB9, 0x007E, 0x0500}, 0x7E0500},
        {"JMP abs.w, positive word", 0xFFF010, {0x4EF8, 0x1234, 0}, 0x001234},
        {"JMP abs.w, negative word: RAM, followed further", 0xFFF020, {0x4EF8, 0xF000, 0}, 0x7E0500},
        {"jump to itself ends there", 0xFFF100, {0x4EF8, 0xF100, 0}, 0xFFF100},
        {"no jump instruction", 0xFFF200, {0x4E75, 0, 0}, 0xFFF200},
        {"below work RAM: unchanged", 0x001000, {0, 0, 0}, 0x001000},
    };
    for (const ram_case& c : cases) {
        fixture_ram_write16(0xFFF000, 0x4EB9);  // shared target of the negative abs.w case
        fixture_ram_write32(0xFFF002, 0x007E0500);
        for (int i = 0; i < 3; i++) fixture_ram_write16(c.at + 2 * i, c.words[i]);
        EXPECT_EQ(recomp_resolve_ram_trampoline(c.at), c.expect) << c.what;
    }
    // The jump at 0xFFFFF6 runs its routine.
    fixture_ram_write16(0xFFFFF6, 0x4EF9);
    fixture_ram_write32(0xFFFFF8, 0x007E0500);
    g_cpu.D[0] = 0;
    recomp_call_addr(0xFFFFF6);
    EXPECT_EQ(g_cpu.D[0], 0x500u);
}

TEST_F(Dispatch, RamJumpsFollowAtMostFourAndWrapInsideWorkRam) {
    // A chain of five RAM jumps: resolution stops at the address reached by the fourth.
    uint32_t at[6] = {0xFF8000, 0xFF8010, 0xFF8020, 0xFF8030, 0xFF8040, 0xFF8050};
    for (int i = 0; i < 5; i++) {
        fixture_ram_write16(at[i], 0x4EF9);
        fixture_ram_write32(at[i] + 2, at[i + 1]);
    }
    EXPECT_EQ(recomp_resolve_ram_trampoline(at[0]), at[4]);
    // An instruction in the last word of work RAM takes its operand from the start of RAM.
    fixture_ram_write16(0xFFFFFE, 0x4EF9);
    fixture_ram_write32(0xFF0000, 0x007E0500);
    EXPECT_EQ(recomp_resolve_ram_trampoline(0xFFFFFE), 0x7E0500u);
    fixture_ram_write16(0xFFFFFE, 0x4EF8);
    fixture_ram_write16(0xFF0000, 0x0500);
    EXPECT_EQ(recomp_resolve_ram_trampoline(0xFFFFFE), 0x000500u);
}

TEST_F(Dispatch, MissesAreLoggedOncePerAddress) {
    uint32_t count0 = g_miss_count_any;
    testing::internal::CaptureStderr();
    recomp_call_addr(0x3FF020);  // inside func_3FF000 but on a BRA.W: an ordinary miss
    recomp_call_addr(0x3FF020);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_miss_count_any, count0 + 2);
    EXPECT_EQ(g_miss_last_addr, 0x3FF020u);
    EXPECT_EQ(count_lines(err, "dispatch miss: $3FF020 (frame 0)"), 1);
    EXPECT_EQ(count_lines(log("dispatch_misses.log"), "extra_func 0x3FF020\n"), 1);
    EXPECT_EQ(count_lines(log("interp_fallbacks.log"), "extra_func 0x3FF020\n"), 1);
    EXPECT_EQ(log("interior_label_misses.log"), "");
}

TEST_F(Dispatch, InteriorLabelMissReadsTheRomCopyWithoutTheBus) {
    uint64_t accesses = g_bus_access_total;
    testing::internal::CaptureStderr();
    recomp_call_addr(0x3FF010);
    recomp_call_addr(0x3FF010);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_bus_access_total, accesses);
    EXPECT_EQ(count_lines(err, "[dispatch] interior-label miss: $3FF010 inside func $000000 at frame 0"), 1);
    EXPECT_EQ(log("interior_label_misses.log"), "addr=0x3FF010 in_func=0x000000 frame=0\n");
    EXPECT_EQ(log("dispatch_misses.log"), "");
}

TEST_F(Dispatch, MissesAtOrAboveTheRomSizeAreDroppedBeforeTheInteriorTest) {
    uint32_t count0 = g_miss_count_any;
    uint32_t unique0 = g_miss_unique_count;
    testing::internal::CaptureStderr();
    recomp_call_addr(0x7E0502);  // inside func_7E0500, above the ROM size
    fixture_ram_write16(0xFFF100, 0x4EF8);
    fixture_ram_write16(0xFFF102, 0xF100);
    recomp_call_addr(0xFFF100);  // a RAM jump to itself
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "");
    EXPECT_EQ(g_miss_count_any, count0 + 2);
    EXPECT_EQ(g_miss_unique_count, unique0);
    EXPECT_EQ(log("interior_label_misses.log"), "");
    EXPECT_EQ(log("dispatch_misses.log"), "");
}

TEST_F(Dispatch, FallbacksCountAndDispatch) {
    int32_t calls = glue_interp_total_calls();
    g_cpu.D[0] = 0;
    hybrid_jmp_interpret(0x7E0500);
    EXPECT_EQ(g_cpu.D[0], 0x500u);
    hybrid_call_interpret(0x7E0500);
    EXPECT_EQ(glue_interp_total_calls(), calls + 2);
}

}  // namespace
