// Audio, I/O and dispatch-miss commands over a real connection, and the companion
// server's commands that are refused. (The frontend's sound services behind the audio
// commands are tested with the frontend.)
#include <algorithm>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "core/io/io.h"
#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "tests/tools/server_fixture.h"

namespace {

using IoCommands = ServerTest;

std::string stats_reply(int id, const audio_stats& s, int wav) {
    char buf[320];
    snprintf(buf, sizeof buf,
             "{\"id\":%d,\"ok\":true,\"last_fm_frames\":%llu,\"last_psg_frames\":%llu,\"total_fm_frames\":%llu,"
             "\"total_psg_frames\":%llu,\"total_flushes\":%u,\"dropped_flushes\":%u,\"wav_active\":%d}",
             id, static_cast<unsigned long long>(s.last_fm_frames), static_cast<unsigned long long>(s.last_psg_frames),
             static_cast<unsigned long long>(s.total_fm_frames), static_cast<unsigned long long>(s.total_psg_frames),
             s.total_flushes, s.dropped_flushes, wav);
    return buf;
}

// The command server's side of the sound commands, on services of the test's own: the
// statistics and the capture's state come from the services as they are; without them
// the statistics are 0, no capture runs and starting one fails.
struct FakeSound {
    audio_stats stats{};
    std::vector<std::string> started;
    int stops = 0;
    int active = 0;
    std::string refuse;  // a start of this name fails
};
FakeSound g_sound;

void install_fake_sound() {
    g_sound = FakeSound{};
    g_cmd_server_hooks.audio_stats = [](audio_stats* out) { *out = g_sound.stats; };
    g_cmd_server_hooks.wav_start = [](const char* path) {
        if (g_sound.refuse == path) {
            g_sound.active = 0;
            return -1;
        }
        g_sound.started.push_back(path);
        g_sound.active = 1;
        return 0;
    };
    g_cmd_server_hooks.wav_stop = [] {
        g_sound.stops++;
        g_sound.active = 0;
    };
    g_cmd_server_hooks.wav_active = [] { return g_sound.active; };
}

TEST_F(IoCommands, AudioStatsAndWavCaptureThroughTheSoundServices) {
    install_fake_sound();
    g_sound.stats = {700, 2236, 1300, 4472, 2, 1};
    EXPECT_EQ(ask("{\"id\":1,\"cmd\":\"audio_wav\",\"action\":\"status\"}"), "{\"id\":1,\"ok\":true,\"active\":0}");
    EXPECT_EQ(ask("{\"id\":3,\"cmd\":\"audio_stats\"}"), stats_reply(3, g_sound.stats, 0));
    EXPECT_EQ(ask("{\"id\":2,\"cmd\":\"audio_wav\",\"action\":\"start\",\"path\":\"one.wav\"}"), server_test_ok(2));
    EXPECT_EQ(ask("{\"id\":4,\"cmd\":\"audio_stats\"}"), stats_reply(4, g_sound.stats, 1));
    EXPECT_EQ(ask("{\"id\":5,\"cmd\":\"audio_wav\",\"action\":\"status\"}"), "{\"id\":5,\"ok\":true,\"active\":1}");
    EXPECT_EQ(ask("{\"id\":6,\"cmd\":\"audio_wav\",\"action\":\"stop\"}"), server_test_ok(6));
    EXPECT_EQ(ask("{\"id\":7,\"cmd\":\"audio_wav\",\"action\":\"stop\"}"), server_test_ok(7));
    EXPECT_EQ(g_sound.stops, 2);
    // No path: the default name; a refused start is an error and leaves no capture running.
    EXPECT_EQ(ask("{\"id\":8,\"cmd\":\"audio_wav\",\"action\":\"start\"}"), server_test_ok(8));
    g_sound.refuse = "taken.wav";
    EXPECT_EQ(ask("{\"id\":9,\"cmd\":\"audio_wav\",\"action\":\"start\",\"path\":\"taken.wav\"}"),
              server_test_err(9, "cannot open wav file"));
    EXPECT_EQ(ask("{\"id\":10,\"cmd\":\"audio_wav\",\"action\":\"status\"}"), "{\"id\":10,\"ok\":true,\"active\":0}");
    EXPECT_EQ(g_sound.started, (std::vector<std::string>{"one.wav", "audio_capture.wav"}));

    struct Case {
        const char* fields;
        const char* error;
    };
    const Case cases[] = {
        {"", "missing action (start/stop/status)"},
        {",\"action\":1", "missing action (start/stop/status)"},
        {",\"action\":\"Start\"", "action must be start/stop/status"},
        {",\"action\":\"starting\"", "action must be start/stop/status"},
        {",\"action\":\"start\",\"path\":\"../x.wav\"", "path must be a bare file name"},
        {",\"action\":\"start\",\"path\":\"/tmp/x.wav\"", "path must be a bare file name"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ask(std::string("{\"id\":11,\"cmd\":\"audio_wav\"") + c.fields + "}"), server_test_err(11, c.error))
            << c.fields;
    EXPECT_EQ(g_sound.started.size(), 2u);
    g_cmd_server_hooks = cmd_server_hooks{};
}

TEST_F(IoCommands, WithoutSoundServicesNothingIsCaptured) {
    g_cmd_server_hooks = cmd_server_hooks{};
    EXPECT_EQ(ask("{\"id\":1,\"cmd\":\"audio_stats\"}"), stats_reply(1, audio_stats{}, 0));
    EXPECT_EQ(ask("{\"id\":2,\"cmd\":\"audio_wav\",\"action\":\"start\",\"path\":\"one.wav\"}"),
              server_test_err(2, "cannot open wav file"));
    EXPECT_EQ(ask("{\"id\":3,\"cmd\":\"audio_wav\",\"action\":\"stop\"}"), server_test_ok(3));
    EXPECT_EQ(ask("{\"id\":4,\"cmd\":\"audio_wav\",\"action\":\"status\"}"), "{\"id\":4,\"ok\":true,\"active\":0}");
    struct stat st;
    EXPECT_NE(stat((dir_ + "/one.wav").c_str(), &st), 0);
}

TEST_F(IoCommands, IoLogCountsAtMost200PortAccesses) {
    EXPECT_EQ(ask("{\"id\":13,\"cmd\":\"io_log\",\"enable\":1}"), "{\"id\":13,\"ok\":true,\"enabled\":1,\"logged\":0}");
    testing::internal::CaptureStderr();
    for (int i = 0; i < 250; i++) m68k_read8(0xA10003);
    m68k_read16(0xA10002);  // word accesses are never logged
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 200);
    EXPECT_EQ(err.rfind("[IO-R] $A10003 => 0x", 0), 0u) << err.substr(0, 80);
    struct Case {
        const char* fields;
        const char* reply;
    };
    const Case cases[] = {
        {"", "{\"id\":14,\"ok\":true,\"enabled\":1,\"logged\":200}"},
        {",\"enable\":-1", "{\"id\":14,\"ok\":true,\"enabled\":1,\"logged\":200}"},
        {",\"enable\":\"0\"", "{\"id\":14,\"ok\":true,\"enabled\":1,\"logged\":200}"},
        {",\"enable\":0", "{\"id\":14,\"ok\":true,\"enabled\":0,\"logged\":0}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ask(std::string("{\"id\":14,\"cmd\":\"io_log\"") + c.fields + "}"), c.reply) << c.fields;
}

uint32_t s_held_buttons = 0;  // bit per core button id
bool held(void*, uint8_t player, uint8_t button) { return player == 0 && (s_held_buttons >> button & 1); }

TEST_F(IoCommands, ReadJoypadPortDrivesBothPhasesOfThePad) {
    static VoskODEmu_Callbacks callbacks;
    memset(&callbacks, 0, sizeof callbacks);
    callbacks.input_requested = held;
    const VoskODEmu_Callbacks* saved = g_voskodemu.callbacks;
    g_voskodemu.callbacks = &callbacks;
    m68k_write8(0xA10009, 0x40);  // TH is an output, as the game sets it up
    server_test_ram_put(0xF604, {0x80, 0x80});

    struct Case {
        uint32_t buttons;
        const char* combined;
        const char* pressed;
    };
    const Case cases[] = {
        {0, "0xFF", "0x00"},
        {1u << CONTROLLER_BUTTON_START, "0x7F", "0x80"},
        {1u << CONTROLLER_BUTTON_A | 1u << CONTROLLER_BUTTON_UP, "0xBE", "0x41"},
        {1u << CONTROLLER_BUTTON_C | 1u << CONTROLLER_BUTTON_RIGHT, "0xD7", "0x28"},
    };
    for (const Case& c : cases) {
        s_held_buttons = c.buttons;
        // Let the pad's extended-protocol window run out (each bus access is bus time), so
        // that every read starts from the pad's first phase, as one read per frame does.
        for (int i = 0; i < 2000; i++) m68k_read8(0xFF0000);
        std::string r = ask("{\"id\":15,\"cmd\":\"read_joypad_port\"}");
        EXPECT_NE(r.find(std::string("\"combined\":\"") + c.combined + "\",\"buttons\":\"" + c.pressed +
                         "\",\"F604_held\":\"0x80\",\"F605_press\":\"0x80\"}"),
                  std::string::npos)
            << r;
    }
    // The port is left with TH high.
    EXPECT_EQ(g_voskodemu.io_ports[0].data & 0x40, 0x40);
    g_voskodemu.callbacks = saved;
}

TEST_F(IoCommands, DispatchMissInfoListsTheRuntimesRecord) {
    uint32_t count = g_miss_count_any, unique = g_miss_unique_count, last = g_miss_last_addr;
    uint64_t frame = g_miss_last_frame;
    g_miss_count_any = 0;
    g_miss_unique_count = 0;
    g_miss_last_addr = 0;
    g_miss_last_frame = 0;
    EXPECT_EQ(ask("{\"id\":16,\"cmd\":\"dispatch_miss_info\"}"),
              "{\"id\":16,\"ok\":true,\"count\":0,\"unique_count\":0,\"last_addr\":0,\"last_frame\":0,\"unique\":[]}");
    g_miss_count_any = 9;
    g_miss_unique_count = 2;
    g_miss_unique_addrs[0] = 0x1234;
    g_miss_unique_addrs[1] = 0x20000;
    g_miss_last_addr = 0x20000;
    g_miss_last_frame = 5000000000ull;
    EXPECT_EQ(ask("{\"id\":17,\"cmd\":\"dispatch_miss_info\"}"),
              "{\"id\":17,\"ok\":true,\"count\":9,\"unique_count\":2,\"last_addr\":131072,\"last_frame\":5000000000,"
              "\"unique\":[4660,131072]}");
    g_miss_count_any = count;
    g_miss_unique_count = unique;
    g_miss_last_addr = last;
    g_miss_last_frame = frame;
}

TEST_F(IoCommands, CompanionCommandsAreRefusedWhateverTheirFields) {
    struct Case {
        const char* cmd;
        const char* error;
    };
    const Case cases[] = {
        {"t3_range", "t3_range is oracle only (port 4379)"},
        {"t3_reset", "t3_reset is oracle only"},
        {"t3_dump", "t3_dump is oracle only"},
        {"rdb_oracle_break", "rdb_oracle_break is oracle only"},
        {"rdb_oracle_break_clear", "rdb_oracle_break_clear is oracle only"},
        {"rdb_oracle_step_insn", "rdb_oracle_step_insn is oracle only"},
        {"rdb_oracle_continue", "rdb_oracle_continue is oracle only"},
        {"rdb_oracle_step_back", "rdb_oracle_step_back is oracle only"},
        {"rdb_oracle_state", "rdb_oracle_state is oracle only"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ask(std::string("{\"id\":18,\"cmd\":\"") + c.cmd + "\"}"), server_test_err(18, c.error));
        EXPECT_EQ(ask(std::string("{\"id\":19,\"cmd\":\"") + c.cmd + "\",\"lo\":\"0xFF0000\",\"hi\":\"0xFFFFFF\"}"),
                  server_test_err(19, c.error));
    }
}

}  // namespace
