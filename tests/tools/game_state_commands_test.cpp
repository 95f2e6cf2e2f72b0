// The game's own commands and the state-file, register and memory commands, over a
// real connection to the command server. (The frontend's file services behind the
// state-file commands are tested with the frontend.)
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "core/voskodemu.h"
#include "runtime/cpu.h"
#include "runtime/paths.h"
#include "tests/tools/tools_fixture.h"
#include "tools/cmd_server.h"

namespace {


// Object slot n of the game's table: code pointer, position, speed, routine, status.
void put_object(int n, uint32_t code, uint16_t x, uint16_t y, uint16_t xvel, uint16_t yvel, uint8_t routine,
                uint8_t status) {
    uint32_t s = 0xB000 + 74 * static_cast<uint32_t>(n);
    ram_put(s, {static_cast<uint8_t>(code >> 24), static_cast<uint8_t>(code >> 16), static_cast<uint8_t>(code >> 8),
                static_cast<uint8_t>(code)});
    ram_put(s + 0x10, {static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(x)});
    ram_put(s + 0x14, {static_cast<uint8_t>(y >> 8), static_cast<uint8_t>(y)});
    ram_put(s + 0x18, {static_cast<uint8_t>(xvel >> 8), static_cast<uint8_t>(xvel)});
    ram_put(s + 0x1A, {static_cast<uint8_t>(yvel >> 8), static_cast<uint8_t>(yvel)});
    ram_put(s + 0x05, {routine});
    ram_put(s + 0x2A, {status});
}

size_t count_of(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) n++;
    return n;
}

class Commands : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = tools_test_temp_dir("commands");
        exe_dir_set((dir_ + "/").c_str());
        memset(g_voskodemu.work_ram, 0, sizeof g_voskodemu.work_ram);
        memset(&g_cpu, 0, sizeof g_cpu);
        port_ = tools_test_free_port();
        testing::internal::CaptureStderr();
        cmd_server_init(port_);
        ASSERT_TRUE(client_.connect_to(port_));
        testing::internal::GetCapturedStderr();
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

TEST_F(Commands, PellixStateReadsTheLeadCharacterAndGameFields) {
    put_object(0, 0x00084040, 0x0160, 0x022C, 0xFF00, 0x0040, 2, 0x21);
    ram_put(0xB01C, {0x80, 0x00});  // ground_vel
    ram_put(0xB026, {0xE0});        // angle
    ram_put(0xB038, {0x01});        // char_id
    ram_put(0xF600, {0x0C});
    ram_put(0xF604, {0x80, 0x10});
    ram_put(0xF62A, {0x14});
    ram_put(0xFE0C, {0x80, 0x00, 0x00, 0x01});
    ram_put(0xEE78, {0x12, 0x34});
    EXPECT_EQ(client_.ask("{\"id\":1,\"cmd\":\"pellix_state\"}"),
              "{\"id\":1,\"ok\":true,\"x\":352,\"y\":556,\"xvel\":-256,\"yvel\":64,\"ground_vel\":-32768,"
              "\"routine\":2,\"status\":33,\"angle\":224,\"char_id\":1,\"game_mode\":12,\"joy_held\":128,"
              "\"joy_press\":16,\"vint_routine\":20,\"internal_frame\":2147483649,\"camera_x\":4660}");
}

TEST_F(Commands, ObjectTableListsUsedSlotsAmongTheFirstCount) {
    put_object(0, 0x00084040, 1, 2, 0xFFFF, 3, 4, 5);
    put_object(5, 0x00012345, 10, 20, 0, 0, 0, 0);
    put_object(63, 0x00000002, 0, 0, 0, 0, 0, 0);
    put_object(64, 0x00000004, 0, 0, 0, 0, 0, 0);
    put_object(109, 0x00000006, 0, 0, 0, 0, 0, 0);
    put_object(110, 0x00000008, 0, 0, 0, 0, 0, 0);
    const std::string slot0 =
        "{\"slot\":0,\"code\":\"$084040\",\"x\":1,\"y\":2,\"xvel\":-1,\"yvel\":3,\"routine\":4,\"status\":5}";
    const std::string slot5 =
        "{\"slot\":5,\"code\":\"$012345\",\"x\":10,\"y\":20,\"xvel\":0,\"yvel\":0,\"routine\":0,\"status\":0}";
    struct Case {
        const char* request;
        std::vector<int> slots;
    };
    const Case cases[] = {
        {"{\"id\":1,\"cmd\":\"object_table\"}", {0, 5, 63}},
        {"{\"id\":1,\"cmd\":\"object_table\",\"count\":\"200\"}", {0, 5, 63}},
        {"{\"id\":1,\"cmd\":\"object_table\",\"count\":200}", {0, 5, 63, 64, 109}},
        {"{\"id\":1,\"cmd\":\"object_table\",\"count\":1}", {0}},
        {"{\"id\":1,\"cmd\":\"object_table\",\"count\":0}", {}},
        {"{\"id\":1,\"cmd\":\"object_table\",\"count\":-3}", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        std::string reply = client_.ask(c.request);
        ASSERT_EQ(reply.rfind("{\"id\":1,\"ok\":true,\"objects\":[", 0), 0u) << reply;
        ASSERT_EQ(reply.substr(reply.size() - 2), "]}");
        EXPECT_EQ(count_of(reply, "{\"slot\":"), c.slots.size());
        for (int s : c.slots) EXPECT_NE(reply.find("{\"slot\":" + std::to_string(s) + ","), std::string::npos) << s;
    }
    EXPECT_EQ(client_.ask("{\"id\":2,\"cmd\":\"object_table\",\"count\":6}"),
              "{\"id\":2,\"ok\":true,\"objects\":[" + slot0 + "," + slot5 + "]}");
    // Every slot in use: the reply buffer grows many times over.
    for (int n = 0; n < 110; n++) put_object(n, 0x00FFFFFF, 0xFFFF, 0xFFFF, 0x8000, 0x8000, 0xFF, 0xFF);
    std::string full = client_.ask("{\"id\":3,\"cmd\":\"object_table\",\"count\":110}");
    EXPECT_EQ(count_of(full, "{\"slot\":"), 110u);
    EXPECT_EQ(full.substr(full.size() - 2), "]}");
}

TEST_F(Commands, GetRegistersReportsTheLiveRegisterFile) {
    for (int i = 0; i < 8; i++) {
        g_cpu.D[i] = 0x10 + static_cast<uint32_t>(i);
        g_cpu.A[i] = 0xFF0000 + static_cast<uint32_t>(i);
    }
    g_cpu.D[7] = 0xFFFFFFFF;
    g_cpu.PC = 0x000584;
    g_cpu.USP = 0x1234;
    g_cpu.SR = 0x2704;
    EXPECT_EQ(client_.ask("{\"id\":4,\"cmd\":\"get_registers\"}"),
              "{\"id\":4,\"ok\":true,\"D0\":16,\"D1\":17,\"D2\":18,\"D3\":19,\"D4\":20,\"D5\":21,\"D6\":22,"
              "\"D7\":4294967295,\"A0\":16711680,\"A1\":16711681,\"A2\":16711682,\"A3\":16711683,\"A4\":16711684,"
              "\"A5\":16711685,\"A6\":16711686,\"A7\":16711687,\"PC\":1412,\"SR\":9988,\"USP\":4660,\"C\":0,\"V\":0,"
              "\"Z\":1,\"N\":0,\"X\":0,\"S\":1,\"imask\":7}");
}

TEST_F(Commands, ReadMemoryDumpsWorkRamDirectly) {
    ram_put(0xF600, {0x0C, 0xAB});
    ram_put(0x0000, {0x5A});
    struct Case {
        const char* request;
        std::string reply;
    };
    const Case cases[] = {
        {"{\"id\":1,\"cmd\":\"read_memory\",\"addr\":\"FFF600\",\"size\":1}",
         "{\"id\":1,\"ok\":true,\"addr\":\"0xFFF600\",\"size\":1,\"hex\":\"0C\"}"},
        {"{\"id\":1,\"cmd\":\"read_memory\",\"addr\":\"0xfff600\",\"size\":2}",
         "{\"id\":1,\"ok\":true,\"addr\":\"0xFFF600\",\"size\":2,\"hex\":\"0CAB\"}"},
        {"{\"id\":1,\"cmd\":\"read_memory\",\"addr\":\"1FF0000\",\"size\":1}",
         "{\"id\":1,\"ok\":true,\"addr\":\"0xFF0000\",\"size\":1,\"hex\":\"5A\"}"},
        {"{\"id\":1,\"cmd\":\"read_memory\",\"addr\":\"FFF600\",\"size\":\"4\"}",
         "{\"id\":1,\"ok\":true,\"addr\":\"0xFFF600\",\"size\":16,\"hex\":\"0CAB" + std::string(28, '0') + "\"}"},
        {"{\"id\":1,\"cmd\":\"read_memory\",\"size\":1}", "{\"id\":1,\"ok\":false,\"error\":\"missing addr\"}"},
        {"{\"id\":1,\"cmd\":\"read_memory\",\"addr\":16774656}", "{\"id\":1,\"ok\":false,\"error\":\"missing addr\"}"},
        {"{\"id\":1,\"cmd\":\"read_memory\",\"addr\":\"FF0000\",\"size\":0}",
         "{\"id\":1,\"ok\":false,\"error\":\"size must be 1-4096\"}"},
        {"{\"id\":1,\"cmd\":\"read_memory\",\"addr\":\"FF0000\",\"size\":4097}",
         "{\"id\":1,\"ok\":false,\"error\":\"size must be 1-4096\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(client_.ask(c.request), c.reply);
    }
    std::string big = client_.ask("{\"id\":2,\"cmd\":\"read_memory\",\"addr\":\"FF0000\",\"size\":4096}");
    EXPECT_EQ(big, "{\"id\":2,\"ok\":true,\"addr\":\"0xFF0000\",\"size\":4096,\"hex\":\"5A" + std::string(8190, '0') +
                       "\"}");
}

TEST_F(Commands, FilePathsAreConfinedToBareNames) {
    const char* refused[] = {"../escape.bin", "/tmp/abs.bin", "sub/x.bin", "..", "C:x.bin", "a\\\\b.bin", ""};
    const char* commands[] = {"save_state", "load_state", "screenshot"};
    for (const char* cmd : commands) {
        for (const char* path : refused) {
            SCOPED_TRACE(std::string(cmd) + " " + path);
            std::string req = std::string("{\"id\":6,\"cmd\":\"") + cmd + "\",\"path\":\"" + path + "\"}";
            EXPECT_EQ(client_.ask(req), "{\"id\":6,\"ok\":false,\"error\":\"path must be a bare file name\"}");
        }
    }
    struct stat st;
    EXPECT_NE(stat((dir_ + "/../escape.bin").c_str(), &st), 0);
    EXPECT_NE(stat("/tmp/abs.bin", &st), 0);
}

// The command server's side of the file commands, on file services of the test's own:
// the name each service is handed, the default names, the cut at 255 characters and the
// reply of a service that fails; without services every file command fails.
std::vector<std::string> g_file_calls;

int fake_file_service(const char* kind, const char* path) {
    g_file_calls.push_back(std::string(kind) + " " + path);
    return std::string(path) != "never_saved.bin";
}

TEST_F(Commands, FileCommandsHandTheirNamesToTheFileServices) {
    g_file_calls.clear();
    g_cmd_server_hooks.save_state = [](const char* path) { return fake_file_service("save", path); };
    g_cmd_server_hooks.load_state = [](const char* path) { return fake_file_service("load", path); };
    g_cmd_server_hooks.screenshot = [](const char* path) { return fake_file_service("shot", path); };
    EXPECT_EQ(client_.ask("{\"id\":7,\"cmd\":\"save_state\"}"),
              "{\"id\":7,\"ok\":true,\"cmd\":\"save_state\",\"path\":\"tcp_save.bin\"}");
    EXPECT_EQ(client_.ask("{\"id\":8,\"cmd\":\"save_state\",\"path\":\"slot 1.bin\"}"),
              "{\"id\":8,\"ok\":true,\"cmd\":\"save_state\",\"path\":\"slot 1.bin\"}");
    EXPECT_EQ(client_.ask("{\"id\":9,\"cmd\":\"save_state\",\"path\":7}"),
              "{\"id\":9,\"ok\":true,\"cmd\":\"save_state\",\"path\":\"tcp_save.bin\"}");
    EXPECT_EQ(client_.ask("{\"id\":10,\"cmd\":\"load_state\"}"),
              "{\"id\":10,\"ok\":true,\"cmd\":\"load_state\",\"path\":\"tcp_save.bin\"}");
    EXPECT_EQ(client_.ask("{\"id\":11,\"cmd\":\"load_state\",\"path\":\"never_saved.bin\"}"),
              "{\"id\":11,\"ok\":false,\"error\":\"load_state failed\"}");
    // A name of 300 characters is cut to its first 255, for the service and in the reply.
    const std::string name255(255, 'n');
    EXPECT_EQ(client_.ask("{\"id\":12,\"cmd\":\"screenshot\",\"path\":\"" + name255 + std::string(45, 'm') + "\"}"),
              "{\"id\":12,\"ok\":true,\"cmd\":\"screenshot\",\"path\":\"" + name255 + "\"}");
    EXPECT_EQ(client_.ask("{\"id\":13,\"cmd\":\"screenshot\"}"),
              "{\"id\":13,\"ok\":true,\"cmd\":\"screenshot\",\"path\":\"tcp_screenshot.png\"}");
    const std::vector<std::string> expected = {"save tcp_save.bin", "save slot 1.bin",        "save tcp_save.bin",
                                               "load tcp_save.bin", "load never_saved.bin",   "shot " + name255,
                                               "shot tcp_screenshot.png"};
    EXPECT_EQ(g_file_calls, expected);
    g_cmd_server_hooks = cmd_server_hooks{};

    const char* commands[] = {"save_state", "load_state", "screenshot"};
    for (const char* cmd : commands)
        EXPECT_EQ(client_.ask(std::string("{\"id\":14,\"cmd\":\"") + cmd + "\"}"),
                  std::string("{\"id\":14,\"ok\":false,\"error\":\"") + cmd + " failed\"}");
    EXPECT_EQ(g_file_calls.size(), expected.size());
}

}  // namespace
