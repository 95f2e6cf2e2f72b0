// Small file helpers shared by the tooling tests.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>
#include <cerrno>
#include <unistd.h>
#include <vector>

#include "tests/support/fixture.h"

// Puts bytes into work RAM at a byte offset, in the game's big-endian order.
inline void ram_put(uint32_t offset, const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); i++) fixture_ram_write8(0xFF0000 | ((offset + i) & 0xFFFF), bytes[i]);
}

// A fresh private directory under the system's temporary directory.
inline std::string tools_test_temp_dir(const char* tag) {
    std::string templ = std::string("/tmp/tsl_") + tag + "_XXXXXX";
    char* made = mkdtemp(templ.data());
    return made ? std::string(made) : std::string("/tmp");
}

// Removes a scratch directory made by tools_test_temp_dir (kept when TSL_KEEP_TEST_DIRS is set).
inline void tools_test_remove_dir(const std::string& dir) {
    if (getenv("TSL_KEEP_TEST_DIRS") || dir.rfind("/tmp/tsl_", 0) != 0) return;
    std::string cmd = "rm -rf '" + dir + "'";
    if (system(cmd.c_str()) != 0) return;
}

inline void tools_test_write_file(const std::string& path, const std::string& text) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return;
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
}

inline std::string tools_test_read_file(const std::string& path) {
    std::string out;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    fclose(f);
    return out;
}

// ---------------------------------------------------------------------------
// A small TCP client for the command server, driven from the test's own thread: every
// wait polls the server in between, as the frame loop would.

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>

#include "tools/cmd_server.h"

// A port that is free right now on 127.0.0.1.
inline int tools_test_free_port() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}

struct tools_test_client {
    int fd = -1;
    std::string pending;  // received text not yet returned as lines
    cmd_poll_result last{};
    // Every poll result seen since the last clear: quit, run_frames and input.
    bool saw_quit = false;
    int saw_run_frames = 0;
    bool saw_input = false;
    uint8_t saw_keys = 0;

    void poll_once() {
        last = cmd_server_poll();
        if (last.quit) saw_quit = true;
        if (last.run_frames) saw_run_frames = last.run_frames;
        if (last.input_valid) {
            saw_input = true;
            saw_keys = last.input_keys;
        }
    }

    bool connect_to(int port) {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port));
        if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return false;
        poll_once();  // the server accepts at its next poll
        return true;
    }

    void send_text(const std::string& text) {
        size_t done = 0;
        while (done < text.size()) {
            ssize_t n = ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return;
            done += static_cast<size_t>(n);
        }
    }

    // Reads what has arrived without waiting; false when the server closed the connection.
    bool drain() {
        char buf[65536];
        for (;;) {
            ssize_t n = recv(fd, buf, sizeof buf, MSG_DONTWAIT);
            if (n > 0) {
                pending.append(buf, static_cast<size_t>(n));
                continue;
            }
            if (n == 0) return false;
            return true;
        }
    }

    // A wait for the server gives up only after this long: a bound against a hang, never
    // a measure of speed (a reply of several MB on a busy machine may take seconds).
    static constexpr std::chrono::seconds kHangBound{300};

    // Polls the server until a whole line has arrived.
    std::string line() {
        auto until = std::chrono::steady_clock::now() + kHangBound;
        while (std::chrono::steady_clock::now() < until) {
            size_t lf = pending.find('\n');
            if (lf != std::string::npos) {
                std::string out = pending.substr(0, lf);
                pending.erase(0, lf + 1);
                return out;
            }
            size_t had = pending.size();
            poll_once();
            if (!drain() && pending.find('\n') == std::string::npos) return "<closed>";
            if (pending.size() == had) usleep(100);  // nothing new: let the machine breathe
        }
        return "<timeout>";
    }

    // Sends one request line and returns the one reply line.
    std::string ask(const std::string& request) {
        send_text(request + "\n");
        return line();
    }

    // Polls a few times and reports whether any text arrived.
    bool silent_after_polls(int polls) {
        for (int i = 0; i < polls; i++) {
            poll_once();
            usleep(1000);
        }
        drain();
        return pending.empty();
    }

    // True once the server has closed the connection (polling while waiting).
    bool closed_by_server() {
        auto until = std::chrono::steady_clock::now() + kHangBound;
        while (std::chrono::steady_clock::now() < until) {
            poll_once();
            char buf[4096];
            ssize_t n = recv(fd, buf, sizeof buf, MSG_DONTWAIT);
            if (n == 0) return true;
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return true;
            if (n > 0) pending.append(buf, static_cast<size_t>(n));
            usleep(1000);
        }
        return false;
    }

    void close_fd() {
        if (fd >= 0) close(fd);
        fd = -1;
    }
    ~tools_test_client() { close_fd(); }
};
