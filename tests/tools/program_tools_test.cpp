// The built program on a synthetic ROM image, headless: input scripts with every
// directive and their exit codes, the crash report of a failed assertion, and the
// command server driven over TCP by a small client.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "tests/tools/tools_fixture.h"

extern char** environ;

namespace {

// A scratch directory with its own copy of the program, so that the files the program
// keeps beside itself belong to this test alone.
struct program_dir {
    std::string dir;
    explicit program_dir(const char* tag) {
        dir = tools_test_temp_dir(tag) + "/";
        std::filesystem::copy_file(std::string(TSL_BINARY_DIR) + "/frontend/tessaline", dir + "tessaline",
                                   std::filesystem::copy_options::overwrite_existing);
        // A synthetic image: stack pointer, reset vector and console name, and every long
        // entry of the game-mode table at 0x0004C6 pointing at the wait-for-vertical-blank
        // routine 0x001D18, so that the game idles one frame at a time for as long as the
        // test likes; the rest is 0.
        std::vector<uint8_t> rom(0x10000, 0);
        auto put32 = [&](size_t at, uint32_t v) {
            for (int i = 0; i < 4; i++) rom[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
        };
        put32(0, 0x00FFFE00);
        put32(4, 0x00000206);
        memcpy(rom.data() + 0x100, "ORVA DRIVE      ", 16);
        for (size_t i = 0; i < 21; i++) put32(0x4C6 + 4 * i, 0x001D18);
        tools_test_write_file(dir + "game.bin", std::string(rom.begin(), rom.end()));
    }
    // Runs the program to its end; returns its exit status and standard error.
    int run(const std::string& args, std::string* err) const {
        std::string cmd = "cd '" + dir +
                          "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "
                          "timeout 300 ./tessaline " +
                          args + " > out.txt 2> err.txt";
        int raw = std::system(cmd.c_str());
        *err = tools_test_read_file(dir + "err.txt");
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    ~program_dir() { tools_test_remove_dir(dir.substr(0, dir.size() - 1)); }
    void write(const std::string& name, const std::string& text) const { tools_test_write_file(dir + name, text); }
    std::string read(const std::string& name) const { return tools_test_read_file(dir + name); }
};

TEST(ProgramTools, InputScriptRunsEveryDirectiveAndExitsWithItsStatus) {
    program_dir p("e2e_script");
    p.write("script.txt",
            "# every directive once\n"
            "HOLD START\n"
            "WAIT 2\n"
            "RELEASE START\n"
            "PRESS A 1\n"
            "RELEASE\n"
            "WRITE_RAM32 FF0100 DEADBEEF\n"
            "WRITE_RAM16 FF0104 1234\n"
            "WRITE_RAM8 0xFF0106 56\n"
            "ASSERT_RAM16 FF0100 DEAD\n"
            "ASSERT_RAM8 FF0103 EF\n"
            "WAIT_RAM8 FF0106 56\n"
            "WAIT_RAM16 FF0104 1234\n"
            "DUMP_RAM ram.bin\n"
            "SAVE_STATE s.bin\n"
            "SCREENSHOT shot.png\n"
            "WAIT 0x2\n"
            "LOAD_STATE s.bin\n"
            "WAIT 010\n"
            "EXIT 5\n");
    std::string err;
    int status = p.run("game.bin --input-script script.txt --turbo", &err);
    EXPECT_EQ(status, 5) << err;
    EXPECT_NE(err.find("input_script: loaded 19 directives from script.txt\n"), std::string::npos) << err;
    EXPECT_NE(err.find("($FF0100=$DEADBEEF)"), std::string::npos) << err;
    EXPECT_NE(err.find("[input_script] DUMP_RAM requested at frame 3 (path=ram.bin)\n"), std::string::npos) << err;
    EXPECT_NE(err.find("[input_script] SAVE_STATE requested at frame 3 (path=s.bin)\n"), std::string::npos) << err;
    EXPECT_NE(err.find("[input_script] SCREENSHOT requested at frame 3 (path=shot.png)\n"), std::string::npos) << err;
    EXPECT_NE(err.find("[input_script] LOAD_STATE requested at frame 5 (path=s.bin)\n"), std::string::npos) << err;
    EXPECT_NE(err.find("[input_script] EXIT 5 at frame 13\n"), std::string::npos) << err;
    EXPECT_NE(err.find("[input_script] exiting per script directive (code=5)\n"), std::string::npos) << err;

    // The RAM dump holds the written bytes in the game's byte order.
    std::string ram = p.read("ram.bin");
    ASSERT_EQ(ram.size(), 0x10000u);
    const char want[] = {'\xDE', '\xAD', '\xBE', '\xEF', '\x12', '\x34', '\x56'};
    EXPECT_EQ(ram.substr(0x100, 7), std::string(want, 7));
    EXPECT_GT(p.read("s.bin").size(), 0x10000u);
    EXPECT_EQ(p.read("shot.png").substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST(ProgramTools, FailedAssertionExitsWithThreeAndLeavesACrashReport) {
    program_dir p("e2e_assert");
    // A self-made symbol file beside the ROM image: a name every 512 bytes of the first
    // 128 KB, so that every return address of the game's code there gets a name.
    std::string symbols = "address,name\n# one name per 512 bytes\n";
    for (uint32_t a = 0x200; a < 0x20000; a += 0x200) {
        char row[40];
        snprintf(row, sizeof row, "0x%06X,r_%05X\n", a, a);
        symbols += row;
    }
    p.write("annotations_from_disasm.csv", symbols);
    p.write("script.txt", "WAIT 3\nWRITE_RAM8 FF0200 07\nASSERT_RAM8 FF0200 0C\nEXIT 0\n");
    std::string err;
    int status = p.run("game.bin --input-script script.txt --turbo", &err);
    EXPECT_EQ(status, 3) << err;
    EXPECT_NE(err.find("[crash_report] loaded 255 symbols from annotations_from_disasm.csv\n"), std::string::npos) << err;
    const std::string reason = "input_script line 3: ASSERT_RAM8 $FF0200 expected $0C got $07";
    EXPECT_NE(err.find("  CRASH REPORT  frame=4  reason: " + reason + "\n"), std::string::npos) << err;
    std::string log = p.read("last_error.log");
    EXPECT_EQ(log.rfind("\n\n========== crash @ ", 0), 0u) << log;
    EXPECT_NE(log.find("reason: " + reason + "\n"), std::string::npos) << log;
    EXPECT_NE(log.find("  Last access: READ $FF0200\n"), std::string::npos) << log;
    EXPECT_NE(log.find("  Symbol table: 255 entries loaded\n"), std::string::npos) << log;
    // The game waits for the frame inside a subroutine: its return address is on the
    // stack and is named from the file.
    size_t walk = log.find("  Stack walk (A7=$");
    ASSERT_NE(walk, std::string::npos) << log;
    EXPECT_NE(log.find("] $", walk), std::string::npos) << log;
    EXPECT_NE(log.find(" r_", walk), std::string::npos) << log;
    EXPECT_EQ(err.find("exiting per script directive"), std::string::npos) << err;
}

TEST(ProgramTools, BadScriptsLeaveTheGameToItsOwnInput) {
    program_dir p("e2e_badscript");
    p.write("script.txt", "HOLD START\nWAIT 12x\nEXIT 9\n");
    std::string err;
    int status = p.run("game.bin --input-script script.txt --max-frames 3 --turbo", &err);
    EXPECT_EQ(status, 0) << err;
    EXPECT_NE(err.find("input_script: parse error at line 2: WAIT 12x\n"), std::string::npos) << err;
    EXPECT_EQ(err.find("[input_script]"), std::string::npos) << err;
}

// ---------------------------------------------------------------------------
// The command server of a running program

struct running_program {
    pid_t pid = -1;
    ~running_program() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    bool start(const program_dir& p, const std::string& args) {
        std::string cmd = "cd '" + p.dir +
                          "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software exec "
                          "timeout 300 ./tessaline " +
                          args + " > out.txt 2> err.txt";
        const char* argv[] = {"/bin/sh", "-c", cmd.c_str(), nullptr};
        return posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) == 0;
    }
    // Waits for the program to end (its own "timeout 300" is the bound against a hang).
    int wait_exit() {
        int raw = 0;
        pid_t r;
        do {
            r = waitpid(pid, &raw, 0);
        } while (r < 0 && errno == EINTR);
        if (r != pid) return -2;
        pid = -1;
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
};

// A blocking client of the program's server, with a receive timeout.
struct tcp_client {
    int fd = -1;
    std::string pending;
    ~tcp_client() {
        if (fd >= 0) close(fd);
    }
    // Tries until the program listens; the bound (about two minutes) is against a hang only.
    bool connect_to(int port) {
        for (int attempt = 0; attempt < 2400; attempt++) {
            fd = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(static_cast<uint16_t>(port));
            if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
                timeval tv{60, 0};
                setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
                return true;
            }
            close(fd);
            fd = -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    void send_text(const std::string& text) { ::send(fd, text.data(), text.size(), MSG_NOSIGNAL); }
    std::string line() {
        for (;;) {
            size_t lf = pending.find('\n');
            if (lf != std::string::npos) {
                std::string out = pending.substr(0, lf);
                pending.erase(0, lf + 1);
                return out;
            }
            char buf[65536];
            ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n == 0) return "<closed>";
            if (n < 0) return "<timeout>";
            pending.append(buf, static_cast<size_t>(n));
        }
    }
    std::string ask(const std::string& request) {
        send_text(request + "\n");
        return line();
    }
};

// The frame number in a ping reply.
long frame_of(const std::string& pong) {
    size_t at = pong.find("\"frame\":");
    return at == std::string::npos ? -1 : strtol(pong.c_str() + at + 8, nullptr, 10);
}

TEST(ProgramTools, CommandServerDrivesTheRunningProgram) {
    program_dir p("e2e_server");
    int port = tools_test_free_port();
    p.write("debug.ini", "port=" + std::to_string(port) + "\n");
    // The script writes a work-RAM byte through the bus in every displayed frame, for
    // the memory-write log below. The run is paced and each request costs about one
    // frame; the script's 2,000 frames (the most a script holds, over half a minute)
    // leave room for a machine that is slow to answer.
    std::string script;
    for (int i = 0; i < 2000; i++) script += "WRITE_RAM8 FF0300 5A\nWAIT 1\n";
    p.write("script.txt", script);
    running_program prog;
    ASSERT_TRUE(prog.start(p, "game.bin --input-script script.txt"));
    tcp_client c;
    ASSERT_TRUE(c.connect_to(port)) << p.read("err.txt");

    // Framing: split and merged lines, missing cmd, unknown command, ids.
    c.send_text("{\"id\":1,\"cmd\":\"pi");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    c.send_text("ng\"}\n{\"id\":2,\"cmd\":\"nope\"}\n{\"id\":3}\n");
    EXPECT_EQ(c.line().rfind("{\"id\":1,\"ok\":true,\"frame\":", 0), 0u);
    EXPECT_EQ(c.line(), "{\"id\":2,\"ok\":false,\"error\":\"unknown command\"}");
    EXPECT_EQ(c.line(), "{\"id\":3,\"ok\":false,\"error\":\"missing cmd\"}");

    // A frame batch: its reply follows those of later requests of the same poll, and
    // the history has moved on by the whole batch.
    long before = frame_of(c.ask("{\"id\":4,\"cmd\":\"ping\"}"));
    ASSERT_GE(before, 0);
    c.send_text("{\"id\":5,\"cmd\":\"run_frames\",\"count\":20}\n{\"id\":6,\"cmd\":\"continue\"}\n");
    EXPECT_EQ(c.line(), "{\"id\":6,\"ok\":true}");
    EXPECT_EQ(c.line(), "{\"id\":5,\"ok\":true,\"frames_run\":20}");
    long after = frame_of(c.ask("{\"id\":7,\"cmd\":\"ping\"}"));
    EXPECT_GE(after, before + 20);

    // A refused request changes nothing and names its reason.
    EXPECT_EQ(c.ask("{\"id\":8,\"cmd\":\"read_memory\",\"addr\":\"FFFF00\",\"size\":0}"),
              "{\"id\":8,\"ok\":false,\"error\":\"size must be 1-4096\"}");

    // State files by name, refused paths.
    EXPECT_EQ(c.ask("{\"id\":9,\"cmd\":\"save_state\",\"path\":\"one.bin\"}"),
              "{\"id\":9,\"ok\":true,\"cmd\":\"save_state\",\"path\":\"one.bin\"}");
    EXPECT_EQ(c.ask("{\"id\":10,\"cmd\":\"load_state\",\"path\":\"one.bin\"}"),
              "{\"id\":10,\"ok\":true,\"cmd\":\"load_state\",\"path\":\"one.bin\"}");
    EXPECT_EQ(c.ask("{\"id\":11,\"cmd\":\"save_state\",\"path\":\"../one.bin\"}"),
              "{\"id\":11,\"ok\":false,\"error\":\"path must be a bare file name\"}");
    EXPECT_EQ(c.ask("{\"id\":12,\"cmd\":\"load_state\",\"path\":\"missing.bin\"}"),
              "{\"id\":12,\"ok\":false,\"error\":\"load_state failed\"}");
    EXPECT_GT(p.read("one.bin").size(), 0x10000u);

    // The picture and the registers between frames.
    EXPECT_EQ(c.ask("{\"id\":16,\"cmd\":\"screenshot\",\"path\":\"pic.png\"}"),
              "{\"id\":16,\"ok\":true,\"cmd\":\"screenshot\",\"path\":\"pic.png\"}");
    EXPECT_EQ(p.read("pic.png").substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(c.ask("{\"id\":17,\"cmd\":\"get_registers\"}").rfind("{\"id\":17,\"ok\":true,\"D0\":", 0), 0u);
    EXPECT_EQ(c.ask("{\"id\":18,\"cmd\":\"pellix_state\"}").rfind("{\"id\":18,\"ok\":true,\"x\":", 0), 0u);
    EXPECT_EQ(c.ask("{\"id\":19,\"cmd\":\"object_table\",\"count\":0}"), "{\"id\":19,\"ok\":true,\"objects\":[]}");

    // The memory-write log sees the script's writes through the bus in the frames
    // that follow (one ping is one displayed frame).
    EXPECT_EQ(c.ask("{\"id\":20,\"cmd\":\"memory_write_log\",\"action\":\"on\",\"addrs\":[0xFF0300],\"frames\":50}"),
              "{\"id\":20,\"ok\":true,\"file\":\"mem_write_log_native.log\",\"max_frames\":50,\"addrs\":1}");
    for (int i = 0; i < 4; i++) c.ask("{\"id\":21,\"cmd\":\"ping\"}");
    EXPECT_EQ(c.ask("{\"id\":22,\"cmd\":\"memory_write_log\",\"action\":\"off\"}"), "{\"id\":22,\"ok\":true}");
    std::string mem_log = p.read("mem_write_log_native.log");
    EXPECT_EQ(mem_log.rfind("# wall_frame internal_frame game_mode", 0), 0u) << mem_log;
    EXPECT_NE(mem_log.find("\n# watching: 0xFF0300\n"), std::string::npos) << mem_log;
    EXPECT_NE(mem_log.find(" 0xFF0300 0x5A "), std::string::npos) << mem_log.substr(0, 400);

    // An over-long line is answered and dropped; the next request is served.
    c.send_text("{\"id\":13,\"pad\":\"" + std::string(10000, 'x') + "\"}\n");
    EXPECT_EQ(c.line(), "{\"id\":13,\"ok\":false,\"error\":\"request line too long\"}");
    EXPECT_EQ(c.ask("{\"id\":14,\"cmd\":\"continue\"}"), "{\"id\":14,\"ok\":true}");

    // A line of another protocol closes the connection; a new client is served.
    c.send_text("GET / HTTP/1.1\r\nHost: localhost\r\n\r\n");
    EXPECT_EQ(c.line(), "<closed>");
    tcp_client d;
    ASSERT_TRUE(d.connect_to(port));
    EXPECT_EQ(d.ask("{\"id\":15,\"cmd\":\"quit\"}"), "{\"id\":15,\"ok\":true}");
    EXPECT_EQ(prog.wait_exit(), 0) << p.read("err.txt");
    std::string err = p.read("err.txt");
    EXPECT_NE(err.find("[cmd] Listening on 127.0.0.1:" + std::to_string(port) + "\n"), std::string::npos) << err;
    EXPECT_NE(err.find("[cmd] Shutdown\n"), std::string::npos) << err;
    EXPECT_EQ(p.read("dispatch_misses.log").rfind("# dispatch_misses.log", 0), 0u);
}

// File commands never replace the program's own files: the executable, debug.ini, the
// cartridge's save-RAM file and the ROM image.
TEST(ProgramTools, FileCommandsRefuseTheProgramsOwnFiles) {
    program_dir p("e2e_own_files");
    // The image with a save-RAM record (16 KiB, odd bytes), and a save file already there.
    std::string rom = p.read("game.bin");
    const unsigned char record[] = {0x52, 0x41, 0xF8, 0x20, 0x00, 0x20, 0x00, 0x01, 0x00, 0x20, 0x3F, 0xFF};
    rom.replace(0x1B0, sizeof record, reinterpret_cast<const char*>(record), sizeof record);
    p.write("game.bin", rom);
    p.write("game.srm", std::string(16384, 'S'));
    int port = tools_test_free_port();
    const std::string ini = "port=" + std::to_string(port) + "\n";
    p.write("debug.ini", ini);
    const std::string program = p.read("tessaline");
    running_program prog;
    ASSERT_TRUE(prog.start(p, "game.bin"));
    tcp_client c;
    ASSERT_TRUE(c.connect_to(port)) << p.read("err.txt");
    int id = 1;
    for (const char* name : {"tessaline", "debug.ini", "game.srm", "game.bin"}) {
        for (const char* cmd : {"save_state", "screenshot"}) {
            SCOPED_TRACE(std::string(cmd) + " " + name);
            std::string reply = c.ask("{\"id\":" + std::to_string(id) + ",\"cmd\":\"" + cmd + "\",\"path\":\"" + name + "\"}");
            EXPECT_EQ(reply, "{\"id\":" + std::to_string(id) + ",\"ok\":false,\"error\":\"" + cmd + " failed\"}");
            id++;
        }
        // The VRAM dump lands in the working directory, here the program's own.
        EXPECT_EQ(c.ask("{\"id\":" + std::to_string(id) + ",\"cmd\":\"dump_vram\",\"path\":\"" + name + "\"}"),
                  "{\"id\":" + std::to_string(id) + ",\"ok\":false,\"error\":\"refused: one of the program's own files\"}")
            << name;
        id++;
    }
    // Another name beside them is written as usual.
    EXPECT_EQ(c.ask("{\"id\":50,\"cmd\":\"save_state\",\"path\":\"game.state\"}"),
              "{\"id\":50,\"ok\":true,\"cmd\":\"save_state\",\"path\":\"game.state\"}");
    EXPECT_EQ(c.ask("{\"id\":51,\"cmd\":\"quit\"}"), "{\"id\":51,\"ok\":true}");
    EXPECT_EQ(prog.wait_exit(), 0) << p.read("err.txt");
    std::string err = p.read("err.txt");
    EXPECT_NE(err.find("[SAVE] refused " + p.dir + "debug.ini: it is the program's debug.ini"), std::string::npos) << err;
    EXPECT_NE(err.find("[SCREENSHOT] refused " + p.dir + "game.srm: it is the cartridge's save-RAM file"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("[cmd] dump_vram refused debug.ini: it is the program's debug.ini"), std::string::npos) << err;
    EXPECT_EQ(p.read("tessaline"), program);
    EXPECT_EQ(p.read("debug.ini"), ini);
    // The game's own write-back may have changed the save file's bytes, never its kind.
    std::string srm = p.read("game.srm");
    EXPECT_EQ(srm.size(), 16384u);
    EXPECT_NE(srm.substr(0, 4), std::string("\x89PNG", 4));
    EXPECT_EQ(p.read("game.bin"), rom);
    EXPECT_GT(p.read("game.state").size(), 0x10000u);
}

// Watchpoints, inspection and the debugger of the running program.
TEST(ProgramTools, WatchpointsInspectionAndDebuggerOfTheRunningProgram) {
    program_dir p("e2e_inspect");
    int port = tools_test_free_port();
    p.write("debug.ini", "port=" + std::to_string(port) + "\n");
    running_program prog;
    ASSERT_TRUE(prog.start(p, "game.bin --turbo"));
    tcp_client c;
    ASSERT_TRUE(c.connect_to(port)) << p.read("err.txt");

    // A watched byte written through the bus: its line arrives before the next reply.
    EXPECT_EQ(c.ask("{\"id\":1,\"cmd\":\"write_memory\",\"addr\":\"FF0100\",\"hex\":\"05\"}"),
              "{\"id\":1,\"ok\":true,\"bytes_written\":1}");
    EXPECT_EQ(c.ask("{\"id\":2,\"cmd\":\"watch\",\"addr\":\"FF0100\"}"),
              "{\"id\":2,\"ok\":true,\"slot\":0,\"addr\":\"0x0100\"}");
    EXPECT_EQ(c.ask("{\"id\":3,\"cmd\":\"write_memory\",\"addr\":\"FF0100\",\"hex\":\"06\"}"),
              "{\"id\":3,\"ok\":true,\"bytes_written\":1}");
    std::string watched = c.ask("{\"id\":4,\"cmd\":\"read_ram\",\"addr\":\"0100\",\"size\":1}");
    EXPECT_EQ(watched.rfind("{\"watchpoint\":{\"addr\":\"0x0100\",\"old\":5,\"new\":6,\"frame\":", 0), 0u) << watched;
    EXPECT_EQ(c.line(), "{\"id\":4,\"ok\":true,\"addr\":\"0x0100\",\"size\":1,\"hex\":\"06\"}");

    // Z80 RAM written by the 68000 (reset released, bus held), read back in the same poll.
    c.send_text("{\"id\":5,\"cmd\":\"write_memory\",\"addr\":\"A11200\",\"hex\":\"01\"}\n"
                "{\"id\":6,\"cmd\":\"write_memory\",\"addr\":\"A11100\",\"hex\":\"01\"}\n"
                "{\"id\":7,\"cmd\":\"write_memory\",\"addr\":\"A00100\",\"hex\":\"BEEF\"}\n"
                "{\"id\":8,\"cmd\":\"read_z80_ram\",\"addr\":256,\"len\":2}\n");
    for (int id = 5; id <= 7; id++) EXPECT_EQ(c.line().rfind("{\"id\":" + std::to_string(id) + ",\"ok\":true,", 0), 0u);
    EXPECT_EQ(c.line(), "{\"id\":8,\"ok\":true,\"addr\":256,\"len\":2,\"data\":\"beef\"}");

    // Every device reply is one JSON object of its own form.
    struct Probe {
        const char* request;
        const char* prefix;
    };
    const Probe probes[] = {
        {"{\"id\":9,\"cmd\":\"vdp_state\",\"include\":\"cram,vsram\"}", "{\"id\":9,\"ok\":true,\"vdp\":{\"plane_a\":"},
        {"{\"id\":10,\"cmd\":\"read_cram\"}", "{\"id\":10,\"ok\":true,\"entries\":64,\"hex\":\""},
        {"{\"id\":11,\"cmd\":\"z80_state\"}", "{\"id\":11,\"ok\":true,\"z80\":{\"A\":"},
        {"{\"id\":12,\"cmd\":\"fm_state\"}", "{\"id\":12,\"ok\":true,\"fm\":{\"len\":1024,\"raw\":\""},
        {"{\"id\":13,\"cmd\":\"psg_state\"}", "{\"id\":13,\"ok\":true,\"psg\":{\"len\":30,\"raw\":\""},
        {"{\"id\":14,\"cmd\":\"frame_info\"}", "{\"id\":14,\"ok\":true,\"current_frame\":"},
        {"{\"id\":15,\"cmd\":\"audio_stats\"}", "{\"id\":15,\"ok\":true,\"last_fm_frames\":"},
        {"{\"id\":16,\"cmd\":\"rdb_get_state\"}", "{\"id\":16,\"ok\":true,\"parked\":false,"},
        {"{\"id\":17,\"cmd\":\"rdb_count\"}", "{\"id\":17,\"ok\":true,\"count\":"},
        {"{\"id\":18,\"cmd\":\"rdb_insn_counts\"}", "{\"id\":18,\"ok\":true,\"native\":"},
    };
    for (const Probe& pr : probes) {
        std::string r = c.ask(pr.request);
        EXPECT_EQ(r.rfind(pr.prefix, 0), 0u) << r.substr(0, 200);
        EXPECT_TRUE(json_line_is_object(r.c_str())) << r.substr(0, 200);
    }
    // A recorded frame of the history can be read back whole.
    std::string info = c.ask("{\"id\":19,\"cmd\":\"frame_info\"}");
    long current = strtol(info.c_str() + info.find("\"current_frame\":") + 16, nullptr, 10);
    ASSERT_GT(current, 0) << info;
    std::string frame = c.ask("{\"id\":20,\"cmd\":\"get_frame\",\"frame\":" + std::to_string(current - 1) + "}");
    EXPECT_EQ(frame.rfind("{\"id\":20,\"ok\":true,\"frame\":" + std::to_string(current - 1) + ",", 0), 0u);
    EXPECT_TRUE(json_line_is_object(frame.c_str()));

    // The game is never parked: steps are refused, continue is accepted; the always-on
    // trace holds the game's writes to work RAM and the VBlank ring its frames.
    EXPECT_EQ(c.ask("{\"id\":21,\"cmd\":\"rdb_step\"}"), "{\"id\":21,\"ok\":false,\"error\":\"not parked\"}");
    EXPECT_EQ(c.ask("{\"id\":22,\"cmd\":\"rdb_step_over\"}"), "{\"id\":22,\"ok\":false,\"error\":\"not parked\"}");
    EXPECT_EQ(c.ask("{\"id\":23,\"cmd\":\"rdb_continue\"}"), "{\"id\":23,\"ok\":true}");
    std::string dump = c.ask("{\"id\":24,\"cmd\":\"rdb_dump\",\"count\":1}");
    EXPECT_NE(dump.find("\"ranges\":[[\"0xFF0000\",\"0xFFFFFF\"]],\"log\":[{\"f\":"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"returned\":1,\"done\":false}"), std::string::npos) << dump;
    std::string vbla = c.ask("{\"id\":25,\"cmd\":\"rdb_vbla_dump\",\"count\":1}");
    EXPECT_NE(vbla.find("\"returned\":1,"), std::string::npos) << vbla;
    EXPECT_EQ(vbla.find("\"iterate_count\":0,"), std::string::npos) << vbla;

    EXPECT_EQ(c.ask("{\"id\":26,\"cmd\":\"quit\"}"), "{\"id\":26,\"ok\":true}");
    EXPECT_EQ(prog.wait_exit(), 0) << p.read("err.txt");
}


// The items of a reply's list that follows head and closes with "]}": its entries split
// at the commas outside braces; empty when the reply has another form.
std::vector<std::string> list_items(const std::string& reply, const std::string& head) {
    std::vector<std::string> out;
    if (reply.rfind(head, 0) != 0 || reply.size() < head.size() + 2 || reply.compare(reply.size() - 2, 2, "]}") != 0)
        return out;
    std::string body = reply.substr(head.size(), reply.size() - head.size() - 2);
    int depth = 0;
    size_t from = 0;
    for (size_t i = 0; i < body.size(); i++) {
        if (body[i] == '{') depth++;
        else if (body[i] == '}') depth--;
        else if (body[i] == ',' && depth == 0) {
            out.push_back(body.substr(from, i - from));
            from = i + 1;
        }
    }
    if (!body.empty()) out.push_back(body.substr(from));
    return out;
}

// The history after more than a whole ring of frames: a recent frame answers with its
// own record, frames that have left the ring (or are not recorded yet) are refused, and
// spans across either end of the ring mark exactly the frames it no longer holds.
TEST(ProgramTools, FrameHistoryQueriesOnBothSidesOfTheRing) {
    program_dir p("e2e_history");
    int port = tools_test_free_port();
    p.write("debug.ini", "port=" + std::to_string(port) + "\n");
    // Paced at 10 frames a second, so that the displayed frames move on slowly between two
    // requests even on a loaded machine; the batch below runs unpaced.
    running_program prog;
    ASSERT_TRUE(prog.start(p, "game.bin --target-fps 10"));
    tcp_client c;
    ASSERT_TRUE(c.connect_to(port)) << p.read("err.txt");

    // A work-RAM marker that every frame of the batch records, then more than a ring.
    EXPECT_EQ(c.ask("{\"id\":1,\"cmd\":\"write_memory\",\"addr\":\"FF0300\",\"hex\":\"1122\"}"),
              "{\"id\":1,\"ok\":true,\"bytes_written\":2}");
    long first = frame_of(c.ask("{\"id\":2,\"cmd\":\"ping\"}"));
    ASSERT_GE(first, 0);
    EXPECT_EQ(c.ask("{\"id\":3,\"cmd\":\"run_frames\",\"count\":650}"), "{\"id\":3,\"ok\":true,\"frames_run\":650}")
        << p.read("err.txt");

    // A second marker written between two recordings: the ping of the same poll names
    // the last frame recorded before the write.
    c.send_text("{\"id\":4,\"cmd\":\"write_memory\",\"addr\":\"FF0300\",\"hex\":\"A5C3\"}\n{\"id\":5,\"cmd\":\"ping\"}\n");
    EXPECT_EQ(c.line(), "{\"id\":4,\"ok\":true,\"bytes_written\":2}");
    const long w = frame_of(c.line());
    ASSERT_GE(w, first + 650);
    long now = w;
    for (int i = 0; i < 300 && now < w + 3; i++) now = frame_of(c.ask("{\"id\":6,\"cmd\":\"ping\"}"));
    ASSERT_GE(now, w + 3);

    // The whole record of a frame: the marker as it stood at the end of that frame.
    struct recorded {
        long frame;
        const char* marker;
    };
    for (const recorded& r : {recorded{w - 1, "1122"}, recorded{w, "1122"}, recorded{w + 1, "a5c3"}}) {
        std::string rec = c.ask("{\"id\":7,\"cmd\":\"get_frame\",\"frame\":" + std::to_string(r.frame) +
                                ",\"include\":\"wram\"}");
        EXPECT_EQ(rec.rfind("{\"id\":7,\"ok\":true,\"frame\":" + std::to_string(r.frame) + ",\"verify_pass\":-1,", 0),
                  0u)
            << rec.substr(0, 200);
        size_t hex = rec.find(",\"wram\":\"");
        ASSERT_NE(hex, std::string::npos) << r.frame;
        EXPECT_EQ(rec.substr(hex + 9 + 2 * 0x300, 4), r.marker) << r.frame;
        EXPECT_EQ(rec.size(), hex + 9 + 2 * 0x10000 + 2) << r.frame;
        EXPECT_TRUE(json_line_is_object(rec.c_str())) << r.frame;
    }

    // The current frame before the batch of queries below; all of the batch is answered
    // in one poll, so its own frame_info names the ring the queries saw. The spans reach
    // M frames to either side of the ring's ends, which covers the frames that pass
    // before the batch arrives.
    std::string info = c.ask("{\"id\":8,\"cmd\":\"frame_info\"}");
    const long t0 = strtol(info.c_str() + info.find("\"current_frame\":") + 16, nullptr, 10);
    ASSERT_GE(t0, now + 1) << info;
    const long M = 16;
    const long old0 = t0 - 600;
    auto num = [](long v) { return std::to_string(v); };
    std::string batch = "{\"id\":10,\"cmd\":\"frame_info\"}\n";
    batch += "{\"id\":11,\"cmd\":\"get_frame\",\"frame\":" + num(t0 - 1) + "}\n";
    batch += "{\"id\":12,\"cmd\":\"get_frame\",\"frame\":" + num(old0 - 1) + "}\n";
    batch += "{\"id\":13,\"cmd\":\"get_frame\",\"frame\":0}\n";
    batch += "{\"id\":14,\"cmd\":\"get_frame\",\"frame\":" + num(t0 + 1000) + "}\n";
    batch += "{\"id\":15,\"cmd\":\"frame_range\",\"start\":" + num(old0 - M) + ",\"end\":" + num(old0 + M) + "}\n";
    batch += "{\"id\":16,\"cmd\":\"pellix_history\",\"start\":" + num(t0 - M) + ",\"end\":" + num(t0 + M) + "}\n";
    batch += "{\"id\":17,\"cmd\":\"frame_timeseries\",\"from\":" + num(old0 - M) + ",\"to\":" + num(old0 + M) +
             ",\"field\":\"verify_pass\"}\n";
    batch += "{\"id\":18,\"cmd\":\"frame_timeseries\",\"from\":" + num(w - 2) + ",\"to\":" + num(w + 2) +
             ",\"field\":\"wram16[301]\"}\n";
    batch += "{\"id\":19,\"cmd\":\"pellix_history\",\"start\":" + num(old0) + ",\"end\":" + num(t0 - 1) + "}\n";
    batch += "{\"id\":20,\"cmd\":\"frame_range\",\"start\":" + num(old0) + ",\"end\":" + num(t0) + "}\n";
    batch += "{\"id\":21,\"cmd\":\"frame_timeseries\",\"from\":" + num(old0) + ",\"to\":" + num(t0) +
             ",\"field\":\"verify_pass\"}\n";
    c.send_text(batch);

    info = c.line();
    const long t = strtol(info.c_str() + info.find("\"current_frame\":") + 16, nullptr, 10);
    ASSERT_GE(t, t0) << info;
    ASSERT_LT(t - t0, M) << "the game ran on too far between two requests";
    EXPECT_EQ(info, "{\"id\":10,\"ok\":true,\"current_frame\":" + num(t) + ",\"oldest_frame\":" + num(t - 600) +
                        ",\"capacity\":600}");
    auto available = [&](long f) { return f >= t - 600 && f < t; };

    // One whole record of a recent frame; frames older than the ring, and one that is
    // not recorded yet, are refused.
    std::string recent = c.line();
    EXPECT_EQ(recent.rfind("{\"id\":11,\"ok\":true,\"frame\":" + num(t0 - 1) + ",\"verify_pass\":-1,\"m68k\":{", 0), 0u)
        << recent.substr(0, 200);
    EXPECT_NE(recent.find(",\"game_data\":{\"pellix\":{\"version\":2,"), std::string::npos) << recent.substr(0, 400);
    EXPECT_EQ(recent.find("\"wram\""), std::string::npos);
    EXPECT_TRUE(json_line_is_object(recent.c_str()));
    for (int id = 12; id <= 14; id++)
        EXPECT_EQ(c.line(), "{\"id\":" + num(id) + ",\"ok\":false,\"error\":\"frame not in ring buffer\"}");

    // Spans across the ring's start and end: one item per frame, in order, marking the
    // frames the ring does not hold.
    struct span {
        int id;
        long lo, hi;
        const char* head;   // the reply up to the list
        const char* held;   // what an item of a held frame begins with after the frame number
        const char* unheld; // the whole item of a frame the ring does not hold ("" for the frame form)
    };
    const span spans[] = {
        {15, old0 - M, old0 + M, "\"frames\":[", ",\"game_mode\":", ""},
        {16, t0 - M, t0 + M, "\"frames\":[", ",\"x\":", ""},
        {17, old0 - M, old0 + M, "\"field\":\"verify_pass\",\"values\":[", nullptr, "null"},
    };
    for (const span& s : spans) {
        std::string reply = c.line();
        std::vector<std::string> items = list_items(reply, "{\"id\":" + num(s.id) + ",\"ok\":true," + s.head);
        ASSERT_EQ(items.size(), static_cast<size_t>(s.hi - s.lo + 1)) << reply.substr(0, 300);
        size_t held = 0;
        for (long f = s.lo; f <= s.hi; f++) {
            const std::string& item = items[static_cast<size_t>(f - s.lo)];
            bool in = available(f);
            held += in;
            if (!s.held) {
                EXPECT_EQ(item, in ? "-1" : s.unheld) << s.id << " frame " << f;
            } else if (in) {
                std::string lead = "{\"frame\":" + num(f) + s.held;
                EXPECT_EQ(item.rfind(lead, 0), 0u) << s.id << ": " << item;
            } else {
                EXPECT_EQ(item, "{\"frame\":" + num(f) + ",\"available\":false}") << s.id;
            }
        }
        // Both kinds of item occur: each span really crosses an end of the ring.
        EXPECT_GT(held, 0u) << s.id;
        EXPECT_LT(held, items.size()) << s.id;
    }

    // A field of the work RAM over frames on both sides of the second write; the odd
    // index reads the word at the even address below it.
    EXPECT_EQ(c.line(), "{\"id\":18,\"ok\":true,\"field\":\"wram16[301]\",\"values\":[4386,4386,4386,42435,42435]}");

    // A span of exactly the ring's size is accepted, one frame more is refused.
    std::string whole = c.line();
    std::vector<std::string> entries = list_items(whole, "{\"id\":19,\"ok\":true,\"frames\":[");
    ASSERT_EQ(entries.size(), 600u) << whole.substr(0, 300);
    size_t unheld = 0;
    for (long f = old0; f < t0; f++) unheld += !available(f);
    size_t marked = 0;
    for (const std::string& e : entries) marked += e.find("\"available\":false") != std::string::npos;
    EXPECT_EQ(marked, unheld);
    EXPECT_EQ(c.line(), "{\"id\":20,\"ok\":false,\"error\":\"max 600 frames per request\"}");
    EXPECT_EQ(c.line(), "{\"id\":21,\"ok\":false,\"error\":\"range exceeds ring\"}");

    EXPECT_EQ(c.ask("{\"id\":22,\"cmd\":\"quit\"}"), "{\"id\":22,\"ok\":true}");
    EXPECT_EQ(prog.wait_exit(), 0) << p.read("err.txt");
}

}  // namespace
