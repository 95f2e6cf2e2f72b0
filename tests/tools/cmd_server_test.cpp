// Command server over a real loopback connection: framing, field getters, dispatch,
// control commands, deferred replies, refusal of foreign protocols, over-long lines,
// clients that do not read, and the shutdown summary.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>

#include "runtime/paths.h"
#include "runtime/dispatch.h"
#include "tests/tools/tools_fixture.h"
#include "tools/cmd_server.h"
#include "tools/frame_history.h"

namespace {

// The reply to "ping": the frame of the latest history record.
std::string pong(int id) {
    return "{\"id\":" + std::to_string(id) + ",\"ok\":true,\"frame\":" + std::to_string(frame_history_last_frame()) +
           "}";
}

class CmdServer : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = tools_test_temp_dir("cmd_server");
        exe_dir_set((dir_ + "/").c_str());
        port_ = tools_test_free_port();
        testing::internal::CaptureStderr();
        cmd_server_init(port_);
        ASSERT_TRUE(client_.connect_to(port_));
        std::string err = testing::internal::GetCapturedStderr();
        ASSERT_NE(err.find("[cmd] Listening on 127.0.0.1:" + std::to_string(port_) + "\n"), std::string::npos) << err;
        ASSERT_NE(err.find("[cmd] Client connected\n"), std::string::npos) << err;
    }
    void TearDown() override {
        client_.close_fd();
        testing::internal::CaptureStderr();
        cmd_server_shutdown();
        testing::internal::GetCapturedStderr();
        tools_test_remove_dir(dir_);
    }
    std::string dir_;
    int port_ = 0;
    tools_test_client client_;
};

TEST_F(CmdServer, RequestsAreFramedByLineAndAnsweredWithTheirIds) {
    struct Case {
        const char* request;
        std::string reply;
    };
    const Case cases[] = {
        {"{\"cmd\":\"ping\"}", pong(0)},
        {"{\"id\":-5,\"cmd\":\"ping\"}", pong(-5)},
        {"{\"id\":7 , \"cmd\" : \"ping\"}", pong(7)},
        {"{\"id\":8,\"cmd\"\t:\"ping\"}", "{\"id\":8,\"ok\":false,\"error\":\"missing cmd\"}"},
        {"{\"id\":3,\"cmd\":5}", "{\"id\":3,\"ok\":false,\"error\":\"missing cmd\"}"},
        {"{\"id\":4}", "{\"id\":4,\"ok\":false,\"error\":\"missing cmd\"}"},
        {"{\"id\":9,\"cmd\":\"PING\"}", "{\"id\":9,\"ok\":false,\"error\":\"unknown command\"}"},
        {"{\"id\":10,\"cmd\":\"ping \"}", "{\"id\":10,\"ok\":false,\"error\":\"unknown command\"}"},
        {"{\"id\":11,\"cmd\":\"continue\"}", "{\"id\":11,\"ok\":true}"},
        {"{\"id\":12,\"cmd\":\"coverage_dump\"}",
         "{\"id\":12,\"ok\":false,\"error\":\"coverage_dump only available in interpreter mode\"}"},
        {"{\"id\":13,\"cmd\":\"pause\"}",
         "{\"id\":13,\"ok\":false,\"error\":\"pause is disabled by policy; query the always-on rings "
         "(frame_timeseries / get_frame / rdb_*) for the window of interest. If the ring is too small, enlarge it.\"}"},
        {"{\"id\":14,\"cmd\":\"ping\"}\r", pong(14)},
        {"  {\"nested\":{\"cmd\":\"x\"},\"id\":15,\"cmd\":\"ping\"}  ", "{\"id\":15,\"ok\":false,\"error\":\"unknown command\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(client_.ask(c.request), c.reply);
    }
    EXPECT_EQ(cmd_server_is_paused(), 0);
}

TEST_F(CmdServer, SplitAndMergedSegmentsRunEachRequestOnce) {
    client_.send_text("{\"id\":1,\"cmd\":\"pi");
    EXPECT_TRUE(client_.silent_after_polls(3));  // no line feed yet: nothing runs
    client_.send_text("ng\"}\n{\"id\":2,\"cmd\":\"ping\"}\n\n{\"id\":3,");
    EXPECT_EQ(client_.line(), pong(1));
    EXPECT_EQ(client_.line(), pong(2));
    EXPECT_TRUE(client_.silent_after_polls(3));  // an empty line gets no reply
    client_.send_text("\"cmd\":\"continue\"}\n");
    EXPECT_EQ(client_.line(), "{\"id\":3,\"ok\":true}");
    EXPECT_TRUE(client_.silent_after_polls(3));
}

// A line of only blanks or a carriage return is a request without "cmd": it gets the
// error reply with id 0 and the connection stays; only a line with nothing in it is skipped.
TEST_F(CmdServer, BlankLinesAreAnsweredAsRequestsWithoutCmd) {
    const char* blanks[] = {"\r", " ", "\t", "   ", " \t\r", "\r\r"};
    for (const char* blank : blanks) {
        SCOPED_TRACE(testing::PrintToString(std::string(blank)));
        client_.send_text(std::string(blank) + "\n");
        EXPECT_EQ(client_.line(), "{\"id\":0,\"ok\":false,\"error\":\"missing cmd\"}");
    }
    client_.send_text("\n\n{\"id\":9,\"cmd\":\"ping\"}\r\n");
    EXPECT_EQ(client_.line(), pong(9));
    EXPECT_TRUE(client_.silent_after_polls(3));
}

TEST_F(CmdServer, RunFramesIsDeferredAndOnlyTheLastOfAPollCounts) {
    EXPECT_EQ(client_.ask("{\"id\":1,\"cmd\":\"run_frames\",\"count\":0}"),
              "{\"id\":1,\"ok\":false,\"error\":\"count must be 1-36000\"}");
    EXPECT_EQ(client_.ask("{\"id\":2,\"cmd\":\"run_frames\",\"count\":36001}"),
              "{\"id\":2,\"ok\":false,\"error\":\"count must be 1-36000\"}");
    EXPECT_EQ(client_.ask("{\"id\":3,\"cmd\":\"run_frames\",\"count\":\"5\"}"),
              "{\"id\":3,\"ok\":false,\"error\":\"count must be 1-36000\"}");

    // Two batches and a ping in one segment: the ping's reply comes first, only the
    // second batch runs, and only its id gets the deferred reply.
    client_.send_text(
        "{\"id\":4,\"cmd\":\"run_frames\",\"count\":36000}\n{\"id\":5,\"cmd\":\"run_frames\",\"count\":7}\n"
        "{\"id\":6,\"cmd\":\"ping\"}\n");
    EXPECT_EQ(client_.line(), pong(6));
    EXPECT_EQ(client_.saw_run_frames, 7);
    cmd_server_send_frame_result(7);
    EXPECT_EQ(client_.line(), "{\"id\":5,\"ok\":true,\"frames_run\":7}");
    // Nothing is pending any more.
    cmd_server_send_frame_result(7);
    EXPECT_TRUE(client_.silent_after_polls(3));
}

TEST_F(CmdServer, SetInputAndQuitReachThePollResult) {
    struct Case {
        const char* request;
        uint8_t keys;
    };
    const Case cases[] = {
        {"{\"id\":1,\"cmd\":\"set_input\",\"keys\":\"80\"}", 0x80},
        {"{\"id\":1,\"cmd\":\"set_input\",\"keys\":128}", 0x80},
        {"{\"id\":1,\"cmd\":\"set_input\",\"keys\":\"128\"}", 0x28},
        {"{\"id\":1,\"cmd\":\"set_input\",\"keys\":\"0x1F0\"}", 0xF0},
        {"{\"id\":1,\"cmd\":\"set_input\"}", 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        client_.saw_input = false;
        EXPECT_EQ(client_.ask(c.request), "{\"id\":1,\"ok\":true}");
        EXPECT_TRUE(client_.saw_input);
        EXPECT_EQ(client_.saw_keys, c.keys);
    }
    EXPECT_FALSE(client_.saw_quit);
    EXPECT_EQ(client_.ask("{\"id\":2,\"cmd\":\"quit\"}"), "{\"id\":2,\"ok\":true}");
    EXPECT_TRUE(client_.saw_quit);
}

TEST_F(CmdServer, LinesThatAreNotOneJsonObjectCloseTheConnection) {
    const char* bad[] = {
        "GET / HTTP/1.1",
        "POST /cmd HTTP/1.1",
        "{\"id\":1,\"cmd\":\"ping\"} trailing",
        "{\"id\":1,\"cmd\":\"ping\"",
        "[{\"id\":1,\"cmd\":\"ping\"}]",
        "\"ping\"",
        "{\"id\":01x,\"cmd\":\"ping\"}",
        "{'id':1}",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        // The request after the bad line must not run either.
        testing::internal::CaptureStderr();
        client_.send_text(std::string(line) + "\n{\"id\":99,\"cmd\":\"quit\"}\n");
        client_.saw_quit = false;
        EXPECT_TRUE(client_.closed_by_server());
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(client_.saw_quit);
        EXPECT_EQ(client_.pending, "");
        client_.close_fd();
        client_.pending.clear();
        testing::internal::CaptureStderr();
        ASSERT_TRUE(client_.connect_to(port_));
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(client_.ask("{\"id\":5,\"cmd\":\"ping\"}"), pong(5));
    }
}

TEST_F(CmdServer, AnOverLongLineIsAnsweredAndDroppedUpToItsLineFeed) {
    // 20,000 bytes without a line feed, then the rest of that line and a good request.
    std::string big = "{\"id\":42,\"cmd\":\"ping\",\"pad\":\"" + std::string(20000, 'x');
    client_.send_text(big);
    EXPECT_EQ(client_.line(), "{\"id\":42,\"ok\":false,\"error\":\"request line too long\"}");
    client_.send_text(std::string(5000, 'y') + "\"}\n{\"id\":43,\"cmd\":\"ping\"}\n");
    EXPECT_EQ(client_.line(), pong(43));
    EXPECT_TRUE(client_.silent_after_polls(5));
    // A line that fits the buffer exactly is still served.
    std::string fits = "{\"id\":44,\"cmd\":\"ping\",\"pad\":\"";
    fits += std::string(8190 - fits.size() - 2, 'z') + "\"}";
    ASSERT_EQ(fits.size(), 8190u);
    EXPECT_EQ(client_.ask(fits), pong(44));
}

TEST_F(CmdServer, AClientThatDoesNotReadIsDroppedWithoutStallingThePoll) {
    int small = 4096;
    setsockopt(client_.fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    // Each request asks for a reply of about 8 KB; the client never reads them.
    std::string request = "{\"id\":1,\"cmd\":\"read_memory\",\"addr\":\"FF0000\",\"size\":4096}\n";
    std::string batch;
    for (int i = 0; i < 100; i++) batch += request;
    // Every poll returns (a poll that blocked on the full socket would hang the test).
    testing::internal::CaptureStderr();
    for (int round = 0; round < 80; round++) {
        ::send(client_.fd, batch.data(), batch.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        for (int p = 0; p < 5; p++) client_.poll_once();
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[cmd] Client does not read its replies; connection closed\n"), std::string::npos);
    // The server takes the next client.
    client_.close_fd();
    tools_test_client next;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(next.connect_to(port_));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(next.ask("{\"id\":2,\"cmd\":\"ping\"}"), pong(2));
}

TEST_F(CmdServer, RepliesToAClosedClientRaiseNoSignal) {
    // With the default action a broken pipe would end the test process.
    signal(SIGPIPE, SIG_DFL);
    std::string many;
    for (int i = 0; i < 200; i++) many += "{\"id\":1,\"cmd\":\"read_memory\",\"addr\":\"FF0000\",\"size\":4096}\n";
    client_.send_text(many);
    cmd_server_poll();
    cmd_server_poll();
    linger lg{1, 0};
    setsockopt(client_.fd, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);  // close with a reset
    client_.close_fd();
    testing::internal::CaptureStderr();
    for (int i = 0; i < 20; i++) cmd_server_poll();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[cmd] Client disconnected\n"), std::string::npos) << err;
    tools_test_client next;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(next.connect_to(port_));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(next.ask("{\"id\":3,\"cmd\":\"ping\"}"), pong(3));
}

TEST_F(CmdServer, ASecondClientWaitsUntilTheFirstLeaves) {
    tools_test_client second;
    ASSERT_TRUE(second.connect_to(port_));
    second.send_text("{\"id\":2,\"cmd\":\"ping\"}\n");
    EXPECT_TRUE(second.silent_after_polls(5));
    EXPECT_EQ(client_.ask("{\"id\":1,\"cmd\":\"ping\"}"), pong(1));
    client_.close_fd();
    testing::internal::CaptureStderr();
    EXPECT_EQ(second.line(), pong(2));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[cmd] Client disconnected\n[cmd] Client connected\n"), std::string::npos) << err;
}

TEST_F(CmdServer, ThePeerOfALoopbackConnectionIsOfThisUser) {
    // The server accepted our client: the kernel's socket table names this user as the
    // owner of the client's socket. A socket that is not connected has no such peer.
    EXPECT_EQ(client_.ask("{\"id\":1,\"cmd\":\"ping\"}"), pong(1));
    int lone = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(cmd_server_peer_is_same_user(lone), 0);
    close(lone);
}

TEST_F(CmdServer, ShutdownWritesTheDispatchMissSummary) {
    struct Case {
        uint32_t any;
        std::vector<uint32_t> unique;
        const char* message;  // null: no message names the file
    };
    const Case cases[] = {
        {0, {}, nullptr},
        {5, {0x01ABCD, 0x000200}, "[cmd] 2 unique dispatch misses written to "},
    };
    for (const Case& c : cases) {
        g_miss_count_any = c.any;
        g_miss_unique_count = static_cast<uint32_t>(c.unique.size());
        for (size_t i = 0; i < c.unique.size(); i++) g_miss_unique_addrs[i] = c.unique[i];
        testing::internal::CaptureStderr();
        cmd_server_shutdown();
        std::string err = testing::internal::GetCapturedStderr();
        std::string path = dir_ + "/dispatch_misses.log";
        std::string want =
            "# dispatch_misses.log \xE2\x80\x94 addresses the recompiled binary\n"
            "# called via call_by_address() that have no generated function.\n"
            "# Add each as `extra_func 0xADDR` to game.cfg, regenerate, rebuild.\n"
            "# Total misses (any address): " + std::to_string(c.any) + "\n" +
            "# Unique missing addresses: " + std::to_string(c.unique.size()) + "\n";
        char line[32];
        for (uint32_t a : c.unique) {
            snprintf(line, sizeof line, "extra_func 0x%06X\n", a);
            want += line;
        }
        EXPECT_EQ(tools_test_read_file(path), want);
        if (c.message) {
            EXPECT_EQ(err, std::string(c.message) + path + "\n[cmd] Shutdown\n");
        } else {
            EXPECT_EQ(err, "[cmd] Shutdown\n");
        }
        EXPECT_EQ(cmd_server_running(), 0);
        // A closed server answers polls with the empty result.
        cmd_poll_result r = cmd_server_poll();
        EXPECT_FALSE(r.quit);
        EXPECT_EQ(r.run_frames, 0);
    }
    g_miss_count_any = 0;
    g_miss_unique_count = 0;
}

TEST(CmdServerStart, BindFailureLeavesTheServerClosed) {
    int port = tools_test_free_port();
    int holder = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(listen(holder, 1), 0);
    testing::internal::CaptureStderr();
    cmd_server_init(port);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[cmd] Failed to bind port " + std::to_string(port) + "\n");
    EXPECT_EQ(cmd_server_running(), 0);
    close(holder);
}

TEST(CmdServerText, FieldGettersFollowTheSubstringRule) {
    struct Case {
        const char* line;
        const char* name;
        int def;
        int want;
    };
    const Case cases[] = {
        {"{\"count\":12}", "count", 5, 12},
        {"{\"count\" : : -7x}", "count", 5, -7},
        {"{\"count\":-}", "count", 5, 0},
        {"{\"count\":\"12\"}", "count", 5, 5},
        {"{\"count\"\t:12}", "count", 5, 5},
        {"{\"amount\":1,\"count\":2}", "count", 5, 2},
        {"{\"o\":{\"count\":1},\"count\":2}", "count", 5, 1},
        {"{\"count\":99999999999}", "count", 5, 2147483647},
        {"{}", "count", 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(json_line_get_int(c.line, c.name, c.def), c.want);
    }
}

TEST(CmdServerText, JsonObjectCheck) {
    struct Case {
        const char* line;
        int object;
    };
    const Case cases[] = {
        {"{}", 1},
        {" \t{\"a\":[1,2.5,-3e2,true,false,null,{\"b\":\"c\\n\\u00e9\"}]}\r", 1},
        {"{\"addrs\":[16774656, 0xFFF604, 010]}", 1},
        {"{\"a\":1,}", 0},
        {"{\"a\" 1}", 0},
        {"{\"a\":\"unterminated}", 0},
        {"{\"a\":\"bad \\q escape\"}", 0},
        {"{\"a\":tru}", 0},
        {"{\"a\":1}{\"b\":2}", 0},
        {"", 0},
        {"GET /favicon.ico HTTP/1.1", 0},
        {"{\"a\":0x}", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(json_line_is_object(c.line), c.object);
    }
    std::string deep(100, '[');
    EXPECT_EQ(json_line_is_object(("{\"a\":" + deep + std::string(100, ']') + "}").c_str()), 0);
}

TEST(CmdServerText, EscapingAndBareNames) {
    struct Esc {
        const char* in;
        size_t cap;
        const char* out;
    };
    const Esc escapes[] = {
        {"plain", 64, "plain"},
        {"a\"b\\c", 64, "a\\\"b\\\\c"},
        {"tab\there\n", 64, "tab\\u0009here\\u000a"},
        {"ab\"", 4, "ab"},  // an escape is never cut in half
    };
    for (const Esc& e : escapes) {
        SCOPED_TRACE(e.in);
        char out[64];
        EXPECT_STREQ(json_escape(e.in, out, e.cap), e.out);
    }
    struct Name {
        const char* path;
        int ok;
    };
    const Name names[] = {
        {"tcp_save.bin", 1}, {"a.b.c", 1},       {"..x", 1},     {"", 0},        {".", 0},
        {"..", 0},           {"../save.bin", 0}, {"/tmp/x", 0},  {"dir/x", 0},   {"dir\\x", 0},
        {"C:x", 0},          {"\\\\host\\x", 0}, {"a\nb", 0},
    };
    for (const Name& n : names) {
        SCOPED_TRACE(n.path);
        EXPECT_EQ(cmd_path_is_bare_name(n.path), n.ok);
    }
    struct Hex {
        const char* text;
        uint32_t value;
    };
    const Hex hexes[] = {{"FFF600", 0xFFF600}, {"0xfff600", 0xFFF600}, {"0X1g", 1}, {"zz", 0}, {"123456789", 0x23456789}};
    for (const Hex& h : hexes) EXPECT_EQ(hex_to_u32(h.text), h.value) << h.text;
}

}  // namespace
