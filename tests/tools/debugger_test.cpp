// The debugger: break tables, steps and the park of the game fiber, and its commands over
// a real connection, parked and not parked.
#include <string>
#include <vector>

#include "runtime/fiber.h"
#include "runtime/glue.h"
#include "runtime/glue_state.h"
#include "tests/tools/server_fixture.h"
#include "tools/rdb.h"
#include "tools/tool_commands.h"

namespace {

class Debugger : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        clear_debugger();
        rdb_autostart();  // as at start-up: all of work RAM is traced
    }
    void TearDown() override {
        clear_debugger();
        ServerTest::TearDown();
    }
    static void clear_debugger() {
        rdb_reset();
        g_mem_write_trace_fn = nullptr;
        rdb_break_clear_all();
        rdb_insn_break_clear_all();
        rdb_cmd_continue();
        g_rdb_resume_now = 0;
    }
};

// ---------------------------------------------------------------------------------------
// Break tables and step flags

TEST_F(Debugger, BreakTablesKeepDistinctAddressesUpToTheirLimits) {
    struct Table {
        int (*add)(uint32_t);
        int (*count)();
        uint32_t (*get)(int);
        void (*clear)();
        int32_t* pending;
        int limit;
    };
    const Table tables[] = {
        {rdb_break_add, rdb_break_count, rdb_break_get, rdb_break_clear_all, &g_rdb_break_pending, RDB_MAX_BREAKS},
        {rdb_insn_break_add, rdb_insn_break_count, rdb_insn_break_get, rdb_insn_break_clear_all, &g_rdb_insn_pending,
         RDB_MAX_INSN_BREAKS},
    };
    for (const Table& t : tables) {
        EXPECT_EQ(*t.pending, 0);
        EXPECT_EQ(t.add(0x12001234), 1);  // stored in 24 bits
        EXPECT_EQ(t.get(0), 0x001234u);
        EXPECT_EQ(*t.pending, 1);
        EXPECT_EQ(t.add(0x001234), 1);    // a stored value again: no second entry
        EXPECT_EQ(t.count(), 1);
        for (int i = 1; i < t.limit; i++) EXPECT_EQ(t.add(0x100000 + 2 * static_cast<uint32_t>(i)), 1);
        EXPECT_EQ(t.count(), t.limit);
        EXPECT_EQ(t.add(0x3FFFFE), 0);
        EXPECT_EQ(t.count(), t.limit);
        EXPECT_EQ(t.get(t.limit), 0u);
        EXPECT_EQ(t.get(-1), 0u);
        t.clear();
        EXPECT_EQ(t.count(), 0);
        EXPECT_EQ(*t.pending, 0);
    }
    // A step keeps the block hook wanted after the breaks are cleared; continue drops it.
    rdb_break_add(0x1000);
    rdb_cmd_step_one();
    rdb_break_clear_all();
    EXPECT_EQ(g_rdb_break_pending, 1);
    EXPECT_EQ(g_rdb_resume_now, 1);
    rdb_cmd_continue();
    EXPECT_EQ(rdb_step_mode(), RDB_STEP_NONE);
    EXPECT_EQ(g_rdb_break_pending, 0);
}

TEST_F(Debugger, StackDepthCountsLongsBelowTheStackTop) {
    struct Case {
        uint32_t a7;
        int32_t depth;
    };
    const Case cases[] = {{0xFFFE00, 0}, {0xFFFDFC, 1}, {0xFFFDFA, 1}, {0xFFFD00, 64}, {0xFFFE04, -1}, {0xFFFE02, 0}};
    for (const Case& c : cases) EXPECT_EQ(rdb_stack_depth(c.a7), c.depth) << std::hex << c.a7;
}

// ---------------------------------------------------------------------------------------
// The park: a stand-in game fiber enters blocks and instructions as translated code that
// reports them would, and the host serves commands while it is parked.

struct block_entry {
    bool insn;      // an instruction rather than a block entry
    uint32_t addr;
    uint32_t a7;
};
std::vector<block_entry> s_script;
std::vector<uint32_t> s_entered;  // addresses whose hook returned

void stand_in_game(void*) {
    for (const block_entry& e : s_script) {
        g_cpu.A[7] = e.a7;
        if (e.insn) rdb_on_insn_slow(e.addr);
        else rdb_on_block_slow(e.addr);
        s_entered.push_back(e.addr);
    }
    for (;;) fiber_switch(s_glue.host_fiber);
}

// What the frame loop does while the game is parked, for one pass: resume when asked.
void serve_resume() {
    if (g_rdb_resume_now) {
        g_rdb_resume_now = 0;
        glue_resume_from_break();
    }
}

TEST_F(Debugger, ParkedGameIsSteppedAndContinuedByCommands) {
    s_script = {
        {false, 0x000F00, 0xFFFE00},  // no break here
        {false, 0x001000, 0xFFFE00},  // break
        {false, 0x001010, 0xFFFDFC},  // after a single step
        {false, 0x002000, 0xFFFDF8},  // a routine called inside the step over: runs through
        {false, 0x002010, 0xFFFDF8},
        {false, 0x001020, 0xFFFDFC},  // back at the depth of the step over
        {true, 0x001022, 0xFFFDFC},   // after an instruction step
        {false, 0x001030, 0xFFFDFC},
    };
    s_entered.clear();
    fiber* game = s_glue.game_fiber;
    fiber* stand_in = fiber_create(0, 0, stand_in_game, nullptr);
    ASSERT_NE(stand_in, nullptr);
    s_glue.game_fiber = stand_in;

    // Not parked: steps are refused, continue is accepted all the same.
    EXPECT_EQ(ask("{\"id\":1,\"cmd\":\"rdb_break\",\"block\":\"0x1000\"}"),
              "{\"id\":1,\"ok\":true,\"block\":\"0x001000\",\"count\":1}");
    for (const char* step : {"rdb_step", "rdb_step_over", "rdb_step_insn"})
        EXPECT_EQ(ask(std::string("{\"id\":2,\"cmd\":\"") + step + "\"}"), server_test_err(2, "not parked")) << step;
    EXPECT_NE(ask("{\"id\":3,\"cmd\":\"rdb_get_state\"}").find("\"parked\":false,\"block\":\"0x000000\""),
              std::string::npos);

    struct Stop {
        const char* command;   // sent while parked at the previous stop (null: start)
        uint32_t parked_at;    // 0: the game runs to its end
        size_t entered;        // hooks returned so far
    };
    const Stop stops[] = {
        {nullptr, 0x001000, 1},
        {"rdb_step", 0x001010, 2},
        {"rdb_step_over", 0x001020, 5},
        {"rdb_step_insn", 0x001022, 6},
        {"rdb_continue", 0, 8},
    };
    for (const Stop& s : stops) {
        if (s.command) {
            size_t seen = s_entered.size();
            EXPECT_EQ(ask(std::string("{\"id\":4,\"cmd\":\"") + s.command + "\"}"), server_test_ok(4)) << s.command;
            EXPECT_EQ(g_rdb_resume_now, 1);
            EXPECT_EQ(s_entered.size(), seen);  // the game stays frozen until the frame loop resumes it
            serve_resume();
        } else {
            glue_resume_from_break();
        }
        const std::string what = s.command ? s.command : "start";
        EXPECT_EQ(s_entered.size(), s.entered) << what;
        EXPECT_EQ(glue_game_yielded_for_break(), s.parked_at ? 1 : 0) << what;
        EXPECT_EQ(rdb_is_parked(), s.parked_at ? 1 : 0) << what;
        std::string state = ask("{\"id\":5,\"cmd\":\"rdb_get_state\"}");
        char want[96];
        snprintf(want, sizeof want, "\"parked\":%s,\"block\":\"0x%06X\"", s.parked_at ? "true" : "false",
                 s.parked_at ? s.parked_at : 0x001022);  // the last park is kept after resuming
        EXPECT_NE(state.find(want), std::string::npos) << what << ": " << state;
    }
    EXPECT_EQ(rdb_parked_pc(), 0x001022u);
    // Three block parks (the instruction park is not counted) out of seven block entries.
    EXPECT_EQ(ask("{\"id\":6,\"cmd\":\"rdb_break_list\"}"),
              "{\"id\":6,\"ok\":true,\"pending\":1,\"slow_count\":7,\"park_count\":3,\"breaks\":[\"0x001000\"]}");
    EXPECT_EQ(ask("{\"id\":7,\"cmd\":\"rdb_step\"}"), server_test_err(7, "not parked"));

    s_glue.game_fiber = game;
    fiber_destroy(stand_in);
    g_rdb_slow_count = 0;
    g_rdb_park_count = 0;
}

// ---------------------------------------------------------------------------------------
// Commands, not parked

TEST_F(Debugger, RangeCommandReadsHexStringsAndDecimalNumbers) {
    struct Case {
        const char* fields;
        std::string reply;
    };
    const std::string need = "need lo + hi (hex strings like \\\"0xA04000\\\")";
    const Case cases[] = {
        {"\"lo\":\"0xFF0000\"", server_test_err(1, need)},
        {"\"lo\":\"FFFFFFFF\",\"hi\":\"0x10\"", server_test_err(1, need)},
        {"\"lo\":-5,\"hi\":\"0x10\"", server_test_err(1, need)},
        {"\"lo\":4096,\"hi\":\"0x2000\"", "{\"id\":1,\"ok\":true,\"lo\":\"0x001000\",\"hi\":\"0x002000\",\"nranges\":2}"},
        // Echoed as sent, stored ordered and in 24 bits.
        {"\"lo\":\"A04003\",\"hi\":\"0x01A04000\"",
         "{\"id\":1,\"ok\":true,\"lo\":\"0xA04003\",\"hi\":\"0x1A04000\",\"nranges\":3}"},
        {"\"lo\":\"zz\",\"hi\":\"1\"", "{\"id\":1,\"ok\":true,\"lo\":\"0x000000\",\"hi\":\"0x000001\",\"nranges\":4}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ask(std::string("{\"id\":1,\"cmd\":\"rdb_range\",") + c.fields + "}"), c.reply) << c.fields;
    uint32_t lo = 0, hi = 0;
    ASSERT_EQ(rdb_range_get(2, &lo, &hi), 1);
    EXPECT_EQ(lo, 0xA04000u);
    EXPECT_EQ(hi, 0xA04003u);
    for (int n = 5; n <= 8; n++)
        EXPECT_EQ(ask("{\"id\":2,\"cmd\":\"rdb_range\",\"lo\":\"0\",\"hi\":\"1\"}"),
                  "{\"id\":2,\"ok\":true,\"lo\":\"0x000000\",\"hi\":\"0x000001\",\"nranges\":" + std::to_string(n) + "}");
    std::string full = ask("{\"id\":3,\"cmd\":\"rdb_range\",\"lo\":\"0\",\"hi\":\"1\"}");
    EXPECT_EQ(full, server_test_err(3, "range table full (max 8) \xE2\x80\x94 call rdb_reset first"));
    EXPECT_TRUE(json_line_is_object(full.c_str()));
    EXPECT_EQ(ask("{\"id\":4,\"cmd\":\"rdb_count\"}"),
              "{\"id\":4,\"ok\":true,\"count\":0,\"ranges\":[[\"0xFF0000\",\"0xFFFFFF\"],[\"0x001000\",\"0x002000\"],"
              "[\"0xA04000\",\"0xA04003\"],[\"0x000000\",\"0x000001\"],[\"0x000000\",\"0x000001\"],"
              "[\"0x000000\",\"0x000001\"],[\"0x000000\",\"0x000001\"],[\"0x000000\",\"0x000001\"]]}");
    EXPECT_EQ(ask("{\"id\":5,\"cmd\":\"rdb_reset\"}"), server_test_ok(5));
    EXPECT_EQ(ask("{\"id\":6,\"cmd\":\"rdb_count\"}"), "{\"id\":6,\"ok\":true,\"count\":0,\"ranges\":[]}");
}

bool ends_with(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Numbers of the "log" entries' "adr" values in a dump reply, in order.
std::vector<std::string> dump_addresses(const std::string& reply) {
    std::vector<std::string> out;
    for (size_t at = reply.find("\"adr\":\""); at != std::string::npos; at = reply.find("\"adr\":\"", at + 1))
        out.push_back(reply.substr(at + 7, 8));
    return out;
}

TEST_F(Debugger, DumpPagesThroughTheWriteTrace) {
    // Writes of the game: 5 bytes at $FF0000..., one outside the traced range.
    for (uint32_t i = 0; i < 5; i++) g_mem_write_trace_fn(0xFF0000 + i, static_cast<uint8_t>(0x10 + i), 0);
    g_mem_write_trace_fn(0xC00000, 0x99, 0);
    std::string page = ask("{\"id\":1,\"cmd\":\"rdb_dump\",\"start\":1,\"count\":2}");
    EXPECT_EQ(page.rfind("{\"id\":1,\"ok\":true,\"total\":5,\"start\":1,\"ranges\":[[\"0xFF0000\",\"0xFFFFFF\"]],\"log\":"
                         "[{\"f\":",
                         0),
              0u)
        << page;
    EXPECT_EQ(dump_addresses(page), (std::vector<std::string>{"0xFF0001", "0xFF0002"}));
    EXPECT_NE(page.find("\"val\":\"0x11\""), std::string::npos);
    EXPECT_TRUE(ends_with(page, "}],\"returned\":2,\"done\":false}")) << page;
    std::string rest = ask("{\"id\":2,\"cmd\":\"rdb_dump\",\"start\":3}");
    EXPECT_EQ(dump_addresses(rest), (std::vector<std::string>{"0xFF0003", "0xFF0004"}));
    EXPECT_TRUE(ends_with(rest, "}],\"returned\":2,\"done\":true}")) << rest;
    EXPECT_EQ(ask("{\"id\":3,\"cmd\":\"rdb_dump\",\"start\":5}"),
              "{\"id\":3,\"ok\":true,\"total\":5,\"start\":5,\"ranges\":[[\"0xFF0000\",\"0xFFFFFF\"]],\"log\":[],"
              "\"returned\":0,\"done\":true}");
    for (const char* bad : {"\"start\":-1", "\"count\":0", "\"count\":-3"})
        EXPECT_EQ(ask(std::string("{\"id\":4,\"cmd\":\"rdb_dump\",") + bad + "}"), server_test_err(4, "bad start/count"))
            << bad;
    // A field that is not a number reads as its default.
    EXPECT_EQ(dump_addresses(ask("{\"id\":5,\"cmd\":\"rdb_dump\",\"start\":\"2\",\"count\":\"x\"}")).size(), 5u);

    // Default and largest pages.
    for (uint32_t i = 0; i < 200100; i++) g_mem_write_trace_fn(0xFF0000 + (i & 0xFFFF), 0, 0);
    std::string first = ask("{\"id\":6,\"cmd\":\"rdb_dump\"}");
    EXPECT_EQ(dump_addresses(first).size(), 50000u);
    EXPECT_NE(first.find("\"returned\":50000,\"done\":false}"), std::string::npos);
    std::string most = ask("{\"id\":7,\"cmd\":\"rdb_dump\",\"count\":300000}");
    EXPECT_EQ(dump_addresses(most).size(), 200000u);
    EXPECT_NE(most.find("\"total\":200105,"), std::string::npos);
    EXPECT_TRUE(ends_with(most, "}],\"returned\":200000,\"done\":false}"));
}

TEST_F(Debugger, VblankDumpListsTheFiringsWithTheIterationCount) {
    rdb_vbla_snapshot_begin();
    uint32_t before = rdb_vbla_snapshot_count();
    rdb_vbla_snapshot_end();
    rdb_record_vbla_fire(109312, 41, 0);
    rdb_record_vbla_fire(5, 42, 1);
    uint32_t total = before + 2 > uint32_t{RDB_VBLA_RING_SIZE} ? uint32_t{RDB_VBLA_RING_SIZE} : before + 2;
    std::string wall = std::to_string(cmd_server_current_frame());
    std::string r = ask("{\"id\":1,\"cmd\":\"rdb_vbla_dump\",\"start\":" + std::to_string(total - 2) + "}");
    EXPECT_EQ(r, "{\"id\":1,\"ok\":true,\"total\":" + std::to_string(total) + ",\"start\":" + std::to_string(total - 2) +
                     ",\"iterate_count\":" + std::to_string(rdb_iterate_count()) + ",\"log\":[{\"wall\":" + wall +
                     ",\"acc\":109312,\"game\":41,\"reason\":0},{\"wall\":" + wall +
                     ",\"acc\":5,\"game\":42,\"reason\":1}],\"returned\":2,\"done\":true}");
    EXPECT_EQ(ask("{\"id\":2,\"cmd\":\"rdb_vbla_dump\",\"count\":0}"), server_test_err(2, "bad start/count"));
    // rdb_reset leaves the ring alone.
    ask("{\"id\":3,\"cmd\":\"rdb_reset\"}");
    EXPECT_NE(ask("{\"id\":4,\"cmd\":\"rdb_vbla_dump\",\"start\":0,\"count\":1}").find("\"total\":" + std::to_string(total)),
              std::string::npos);
}

TEST_F(Debugger, BreakCommandsEchoWhatWasSent) {
    struct Case {
        const char* request;
        std::string reply;
    };
    const Case cases[] = {
        {"{\"id\":1,\"cmd\":\"rdb_break\",\"block\":\"0x01D18\"}", "{\"id\":1,\"ok\":true,\"block\":\"0x001D18\",\"count\":1}"},
        {"{\"id\":1,\"cmd\":\"rdb_break\",\"block\":7448}", "{\"id\":1,\"ok\":true,\"block\":\"0x001D18\",\"count\":1}"},
        {"{\"id\":1,\"cmd\":\"rdb_break\",\"block\":\"20\"}", "{\"id\":1,\"ok\":true,\"block\":\"0x000020\",\"count\":2}"},
        {"{\"id\":1,\"cmd\":\"rdb_break\"}", server_test_err(1, "need block (hex string)")},
        {"{\"id\":1,\"cmd\":\"rdb_break_list\"}",
         "{\"id\":1,\"ok\":true,\"pending\":1,\"slow_count\":0,\"park_count\":0,\"breaks\":[\"0x001D18\",\"0x000020\"]}"},
        {"{\"id\":1,\"cmd\":\"rdb_break_clear\"}", server_test_ok(1)},
        {"{\"id\":1,\"cmd\":\"rdb_break_list\"}",
         "{\"id\":1,\"ok\":true,\"pending\":0,\"slow_count\":0,\"park_count\":0,\"breaks\":[]}"},
        {"{\"id\":1,\"cmd\":\"rdb_insn_break\",\"pc\":\"1D1A\"}", "{\"id\":1,\"ok\":true,\"pc\":\"0x001D1A\",\"count\":1}"},
        {"{\"id\":1,\"cmd\":\"rdb_insn_break\",\"pc\":\"nothex\"}", "{\"id\":1,\"ok\":true,\"pc\":\"0x000000\",\"count\":2}"},
        {"{\"id\":1,\"cmd\":\"rdb_insn_break\",\"pc\":-1}", server_test_err(1, "need pc (hex string)")},
        {"{\"id\":1,\"cmd\":\"rdb_insn_break_clear\"}", server_test_ok(1)},
        {"{\"id\":1,\"cmd\":\"rdb_continue\"}", server_test_ok(1)},
    };
    for (const Case& c : cases) EXPECT_EQ(ask(c.request), c.reply) << c.request;
    EXPECT_EQ(rdb_insn_break_count(), 0);
    EXPECT_EQ(g_rdb_insn_pending, 0);
    // Continue while running leaves the resume request set for the next park.
    EXPECT_EQ(g_rdb_resume_now, 1);
    for (int i = 2; i <= 64; i++) rdb_break_add(static_cast<uint32_t>(i));
    rdb_break_add(1);
    EXPECT_EQ(ask("{\"id\":2,\"cmd\":\"rdb_break\",\"block\":\"0x4000\"}"), server_test_err(2, "break table full (max 64)"));
    for (int i = 0; i < 128; i++) rdb_insn_break_add(static_cast<uint32_t>(i));
    EXPECT_EQ(ask("{\"id\":3,\"cmd\":\"rdb_insn_break\",\"pc\":\"0x4000\"}"),
              server_test_err(3, "insn-break table full (max 128)"));
}

TEST_F(Debugger, StateReportsRegistersStackAndARamWindow) {
    for (int i = 0; i < 8; i++) {
        g_cpu.D[i] = 0x100u * static_cast<uint32_t>(i);
        g_cpu.A[i] = 0x200u + static_cast<uint32_t>(i);
    }
    g_cpu.A[7] = 0xFFFFFC;  // the stack's longs wrap around the end of work RAM
    g_cpu.SR = 0x2304;
    g_cpu.PC = 0xAB001D18;
    server_test_ram_put(0xFFFC, {0x12, 0x00, 0x04, 0x00});
    server_test_ram_put(0x0000, {0x00, 0x00, 0x1D, 0x24, 0xAB, 0xCD, 0xEF, 0x01, 0x00, 0x00, 0x00, 0x02});
    for (uint32_t o = 0; o <= 0x800; o++) server_test_ram_put(0x1000 + o, {static_cast<uint8_t>(o)});
    char block[16];
    snprintf(block, sizeof block, "0x%06X", rdb_parked_block());  // the last park of the run, if any
    const std::string head =
        "{\"id\":1,\"ok\":true,\"parked\":false,\"block\":\"" + std::string(block) +
        "\",\"func\":\"0x000000\",\"frame\":" + std::to_string(cmd_server_current_frame()) +
        ",\"D\":[0,256,512,768,1024,1280,1536,1792],\"A\":[512,513,514,515,516,517,518,16777212],\"SR\":\"0x2304\","
        "\"PC\":\"0x001D18\",\"stack\":[\"0x000400\",\"0x001D24\",\"0xCDEF01\",\"0x000002\"]";
    EXPECT_EQ(ask("{\"id\":1,\"cmd\":\"rdb_get_state\"}"), head + "}");
    EXPECT_EQ(ask("{\"id\":1,\"cmd\":\"rdb_get_state\",\"ram_lo\":\"0x1000\"}"), head + "}");
    EXPECT_EQ(ask("{\"id\":1,\"cmd\":\"rdb_get_state\",\"ram_lo\":4096,\"ram_hi\":\"0x1004\"}"), head + "}");
    EXPECT_EQ(ask("{\"id\":1,\"cmd\":\"rdb_get_state\",\"ram_lo\":\"0x1000\",\"ram_hi\":\"0x1003\"}"),
              head + ",\"ram\":\"00010203\",\"ram_lo\":\"0xFF1000\",\"ram_hi\":\"0xFF1003\"}");
    // A full address reads the same bytes and is echoed as the sum.
    EXPECT_EQ(ask("{\"id\":1,\"cmd\":\"rdb_get_state\",\"ram_lo\":\"0xFF1001\",\"ram_hi\":\"0xFF1001\"}"),
              head + ",\"ram\":\"01\",\"ram_lo\":\"0x1FE1001\",\"ram_hi\":\"0x1FE1001\"}");
    std::string widest = ask("{\"id\":1,\"cmd\":\"rdb_get_state\",\"ram_lo\":\"0x1000\",\"ram_hi\":\"0x1800\"}");
    EXPECT_EQ(widest.size(), head.size() + std::string(",\"ram\":\"\",\"ram_lo\":\"0xFF1000\",\"ram_hi\":\"0xFF1800\"}").size() + 4098);
    struct Window {
        const char* fields;
        bool allowed;
    };
    const Window windows[] = {
        {"\"ram_lo\":\"0x1000\",\"ram_hi\":\"0x1801\"", false},
        {"\"ram_lo\":\"0x10\",\"ram_hi\":\"0xF\"", false},
        {"\"ram_lo\":\"0xFFFFFFF0\",\"ram_hi\":\"0xFFFFFFFF\"", true},  // 16 bytes, wrapping in work RAM
    };
    for (const Window& w : windows) {
        std::string r = ask(std::string("{\"id\":2,\"cmd\":\"rdb_get_state\",") + w.fields + "}");
        if (w.allowed) EXPECT_NE(r.find("\"ram\":\"" + std::string(24, '0') + "12000400\""), std::string::npos) << r;
        else EXPECT_EQ(r, server_test_err(2, "ram window must be <=2048 bytes, lo<=hi")) << w.fields;
    }
}

TEST_F(Debugger, InstructionCountsHaveNoOracle) {
    g_native_insn_count = 123456789012ull;
    EXPECT_EQ(ask("{\"id\":1,\"cmd\":\"rdb_insn_counts\"}"),
              "{\"id\":1,\"ok\":true,\"native\":123456789012,\"oracle\":0,\"wall_frame\":" +
                  std::to_string(cmd_server_current_frame()) + "}");
}

}  // namespace
