// Memory commands and watchpoints over a real connection: bytes written through the bus,
// work-RAM dumps, the eight watchpoint slots and their unsolicited lines.
#include <string>
#include <vector>

#include "runtime/bus.h"
#include "tests/tools/server_fixture.h"
#include "tools/frame_history.h"
#include "tools/tool_commands.h"

namespace {

using MemoryCommands = ServerTest;

TEST_F(MemoryCommands, WriteMemoryWritesHexPairsThroughTheBus) {
    struct Case {
        const char* fields;
        std::string reply;
        uint32_t at;                  // work-RAM offset checked afterwards
        std::vector<uint8_t> bytes;   // expected there
    };
    const Case cases[] = {
        {"\"addr\":\"0xFFF600\",\"hex\":\"0102\"", "{\"id\":1,\"ok\":true,\"bytes_written\":2}", 0xF600, {0x01, 0x02}},
        // An odd last character is ignored.
        {"\"addr\":\"FF0010\",\"hex\":\"ABC\"", "{\"id\":1,\"ok\":true,\"bytes_written\":1}", 0x0010, {0xAB, 0x00}},
        {"\"addr\":\"FF0020\",\"hex\":\"\"", "{\"id\":1,\"ok\":true,\"bytes_written\":0}", 0x0020, {0x00}},
        // Each pair is read as a base-16 conversion reads it: valid prefix, sign.
        {"\"addr\":\"FF0030\",\"hex\":\"5GG5-1\"", "{\"id\":1,\"ok\":true,\"bytes_written\":3}", 0x0030,
         {0x05, 0x00, 0xFF}},
        // A leading blank or plus sign is skipped as the conversion skips it.
        {"\"addr\":\"FF0038\",\"hex\":\" 5+7 G\"", "{\"id\":1,\"ok\":true,\"bytes_written\":3}", 0x0038,
         {0x05, 0x07, 0x00}},
        // A leading 0x in the data is the pair "0x", which reads as 0.
        {"\"addr\":\"FF0040\",\"hex\":\"0x7F\"", "{\"id\":1,\"ok\":true,\"bytes_written\":2}", 0x0040, {0x00, 0x7F}},
        // The address wraps into 24 bits on the bus: 0x12FF0050 reaches $FF0050.
        {"\"addr\":\"12FF0050\",\"hex\":\"99\"", "{\"id\":1,\"ok\":true,\"bytes_written\":1}", 0x0050, {0x99}},
        {"\"hex\":\"01\"", server_test_err(1, "missing addr"), 0x0060, {0x00}},
        {"\"addr\":16773120,\"hex\":\"01\"", server_test_err(1, "missing addr"), 0x0060, {0x00}},
        {"\"addr\":\"FF0060\"", server_test_err(1, "missing hex data"), 0x0060, {0x00}},
    };
    for (const Case& c : cases) {
        memset(g_voskodemu.work_ram, 0, sizeof g_voskodemu.work_ram);
        EXPECT_EQ(ask(std::string("{\"id\":1,\"cmd\":\"write_memory\",") + c.fields + "}"), c.reply) << c.fields;
        for (size_t i = 0; i < c.bytes.size(); i++)
            EXPECT_EQ(server_test_ram_get(c.at + static_cast<uint32_t>(i)), c.bytes[i]) << c.fields << " byte " << i;
    }
    // The writes are real bus accesses: they enter the bus-access ring.
    uint64_t before = g_bus_access_total;
    ask("{\"id\":2,\"cmd\":\"write_memory\",\"addr\":\"FF0000\",\"hex\":\"010203\"}");
    EXPECT_EQ(g_bus_access_total - before, 3u);
}

TEST_F(MemoryCommands, ReadRamDumpsWorkRamWithWrapAndSizeRules) {
    server_test_ram_put(0xFFFF, {0xAA, 0xBB});  // $FFFFFF, then $FF0000
    server_test_ram_put(0xF600, {0x0C, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D,
                                 0x0E, 0x0F, 0x10});
    struct Case {
        const char* fields;
        std::string reply;
    };
    const Case cases[] = {
        {"\"addr\":\"FFFF\",\"size\":2", "{\"id\":3,\"ok\":true,\"addr\":\"0xFFFF\",\"size\":2,\"hex\":\"AABB\"}"},
        // Only the low 16 bits of the address count; the default size is 16.
        {"\"addr\":\"12F600\"",
         "{\"id\":3,\"ok\":true,\"addr\":\"0xF600\",\"size\":16,\"hex\":\"0C0102030405060708090A0B0C0D0E0F\"}"},
        {"\"addr\":\"F600\",\"size\":\"4\"",
         "{\"id\":3,\"ok\":true,\"addr\":\"0xF600\",\"size\":16,\"hex\":\"0C0102030405060708090A0B0C0D0E0F\"}"},
        {"\"addr\":\"F600\",\"size\":0", server_test_err(3, "size must be 1-4096")},
        {"\"addr\":\"F600\",\"size\":4097", server_test_err(3, "size must be 1-4096")},
        {"\"addr\":62976", server_test_err(3, "missing addr")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ask(std::string("{\"id\":3,\"cmd\":\"read_ram\",") + c.fields + "}"), c.reply) << c.fields;
    std::string big = ask("{\"id\":4,\"cmd\":\"read_ram\",\"addr\":\"0\",\"size\":4096}");
    EXPECT_EQ(big.size(), std::string("{\"id\":4,\"ok\":true,\"addr\":\"0x0000\",\"size\":4096,\"hex\":\"\"}").size() + 8192);
}

// The unsolicited line of a watched byte.
std::string watch_line(const char* addr, unsigned old_value, unsigned new_value) {
    return std::string("{\"watchpoint\":{\"addr\":\"") + addr + "\",\"old\":" + std::to_string(old_value) +
           ",\"new\":" + std::to_string(new_value) + ",\"frame\":" + std::to_string(frame_history_last_frame()) + "}}";
}

TEST_F(MemoryCommands, WatchAndUnwatchUseSlotsByTheirFullAddress) {
    // Eight slots, also all on one byte; the ninth watch fails.
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(ask("{\"id\":5,\"cmd\":\"watch\",\"addr\":\"FFF600\"}"),
                  "{\"id\":5,\"ok\":true,\"slot\":" + std::to_string(i) + ",\"addr\":\"0xF600\"}");
    }
    EXPECT_EQ(ask("{\"id\":6,\"cmd\":\"watch\",\"addr\":\"F604\"}"), server_test_err(6, "all 8 watchpoint slots full"));
    // The reply showed 0xF600, but a slot is found only by the address as given.
    EXPECT_EQ(ask("{\"id\":7,\"cmd\":\"unwatch\",\"addr\":\"F600\"}"), server_test_err(7, "watchpoint not found"));
    EXPECT_EQ(ask("{\"id\":8,\"cmd\":\"unwatch\",\"addr\":\"0xFFF600\"}"),
              "{\"id\":8,\"ok\":true,\"cleared\":\"0xF600\"}");
    EXPECT_EQ(watchpoint_get(0)->active, 0);
    EXPECT_EQ(watchpoint_get(1)->active, 1);
    // The freed slot is the next one taken.
    EXPECT_EQ(ask("{\"id\":9,\"cmd\":\"watch\",\"addr\":\"F604\"}"),
              "{\"id\":9,\"ok\":true,\"slot\":0,\"addr\":\"0xF604\"}");
    EXPECT_EQ(ask("{\"id\":10,\"cmd\":\"watch\"}"), server_test_err(10, "missing addr"));
    EXPECT_EQ(ask("{\"id\":11,\"cmd\":\"unwatch\",\"addr\":62976}"), server_test_err(11, "missing addr"));
}

TEST_F(MemoryCommands, ChangedBytesAreReportedBeforeTheRepliesOfTheSamePoll) {
    server_test_ram_put(0xF600, {5});
    EXPECT_EQ(ask("{\"id\":12,\"cmd\":\"watch\",\"addr\":\"FFF600\"}"),
              "{\"id\":12,\"ok\":true,\"slot\":0,\"addr\":\"0xF600\"}");
    EXPECT_EQ(ask("{\"id\":13,\"cmd\":\"watch\",\"addr\":\"12F600\"}"),
              "{\"id\":13,\"ok\":true,\"slot\":1,\"addr\":\"0xF600\"}");
    EXPECT_EQ(ask("{\"id\":14,\"cmd\":\"watch\",\"addr\":\"FE10\"}"),
              "{\"id\":14,\"ok\":true,\"slot\":2,\"addr\":\"0xFE10\"}");
    EXPECT_TRUE(client_.silent_after_polls(3));

    // The byte changes between polls and a request arrives: the lines of both slots on
    // the byte come first, then the reply.
    server_test_ram_put(0xF600, {6});
    client_.send_text("{\"id\":15,\"cmd\":\"ping\"}\n");
    EXPECT_EQ(client_.line(), watch_line("0xF600", 5, 6));
    EXPECT_EQ(client_.line(), watch_line("0xF600", 5, 6));
    EXPECT_EQ(client_.line().rfind("{\"id\":15,\"ok\":true,\"frame\":", 0), 0u);
    EXPECT_TRUE(client_.silent_after_polls(3));

    // Unwatching frees the lower slot; the other still reports. Several changes between
    // two polls give one line; a change and its undoing give none.
    EXPECT_EQ(ask("{\"id\":16,\"cmd\":\"unwatch\",\"addr\":\"FFF600\"}"),
              "{\"id\":16,\"ok\":true,\"cleared\":\"0xF600\"}");
    server_test_ram_put(0xF600, {7});
    server_test_ram_put(0xF600, {8});
    server_test_ram_put(0xFE10, {1});
    server_test_ram_put(0xFE10, {0});
    client_.poll_once();
    EXPECT_EQ(client_.line(), watch_line("0xF600", 6, 8));
    EXPECT_TRUE(client_.silent_after_polls(3));

    // A change made while no client is connected is reported to the next client.
    client_.close_fd();
    testing::internal::CaptureStderr();
    for (int i = 0; i < 5; i++) {  // the server notices the closed connection
        cmd_server_poll();
        usleep(1000);
    }
    server_test_ram_put(0xF600, {9});
    tools_test_client next;
    ASSERT_TRUE(next.connect_to(port_));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(next.line(), watch_line("0xF600", 8, 9));
}

TEST_F(MemoryCommands, AddrHistoryValidatesThenAlwaysRefuses) {
    struct Case {
        const char* fields;
        const char* error;
    };
    const Case cases[] = {
        {"\"start\":0,\"end\":1", "missing addr"},
        {"\"addr\":\"F600\"", "invalid start/end"},
        {"\"addr\":\"F600\",\"start\":5", "invalid start/end"},
        {"\"addr\":\"F600\",\"start\":-1,\"end\":3", "invalid start/end"},
        {"\"addr\":\"F600\",\"start\":9,\"end\":8", "invalid start/end"},
        {"\"addr\":\"F600\",\"start\":0,\"end\":600", "max 600 frames per request"},
        {"\"addr\":\"F600\",\"start\":0,\"end\":599",
         "addr_history requires watchpoint recording (use watch + pellix_history for now)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ask(std::string("{\"id\":17,\"cmd\":\"addr_history\",") + c.fields + "}"),
                  server_test_err(17, c.error))
            << c.fields;
}

}  // namespace
