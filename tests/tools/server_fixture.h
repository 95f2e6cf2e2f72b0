// A running command server with one connected test client, on a freshly reset machine
// (core, runtime, work RAM), working in a scratch directory that is also the current
// directory while the test runs.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/voskodemu.h"
#include "runtime/paths.h"
#include "runtime/cpu.h"
#include "tests/support/fixture.h"
#include "tests/tools/tools_fixture.h"
#include "tools/cmd_server.h"

// Puts bytes into work RAM at an offset (0-0xFFFF, wrapping), in the game's byte order.
inline void server_test_ram_put(uint32_t offset, const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); i++) {
        uint32_t o = static_cast<uint32_t>((offset + i) & 0xFFFF);
        uint16_t& w = g_voskodemu.work_ram[o >> 1];
        if (o & 1) w = static_cast<uint16_t>((w & 0xFF00) | bytes[i]);
        else w = static_cast<uint16_t>((w & 0x00FF) | bytes[i] << 8);
    }
}

inline uint8_t server_test_ram_get(uint32_t offset) {
    uint16_t w = g_voskodemu.work_ram[(offset & 0xFFFF) >> 1];
    return static_cast<uint8_t>((offset & 1) ? w : w >> 8);
}

// The error reply of a request id.
inline std::string server_test_err(int id, const std::string& text) {
    return "{\"id\":" + std::to_string(id) + ",\"ok\":false,\"error\":\"" + text + "\"}";
}

inline std::string server_test_ok(int id) { return "{\"id\":" + std::to_string(id) + ",\"ok\":true}"; }

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x10000);
        fixture_reset();
        dir_ = tools_test_temp_dir("server");
        exe_dir_set((dir_ + "/").c_str());
        char here[1024];
        old_cwd_ = getcwd(here, sizeof here) ? here : "/tmp";
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        port_ = tools_test_free_port();
        testing::internal::CaptureStderr();
        cmd_server_init(port_);
        bool connected = client_.connect_to(port_);
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(connected);
    }
    void TearDown() override {
        client_.close_fd();
        testing::internal::CaptureStderr();
        cmd_server_shutdown();
        testing::internal::GetCapturedStderr();
        if (chdir(old_cwd_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << old_cwd_;
        tools_test_remove_dir(dir_);
    }
    // One request, one reply line.
    std::string ask(const std::string& request) { return client_.ask(request); }

    std::string dir_;
    std::string old_cwd_;
    int port_ = 0;
    tools_test_client client_;
};
