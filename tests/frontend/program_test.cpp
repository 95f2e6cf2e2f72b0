// End-to-end: the built program on synthetic ROM images under SDL's dummy drivers.
#include "tests/frontend/frontend_test_util.h"

#include "core/voskodemu.h"

#include <gtest/gtest.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <cstring>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

struct run_result {
    int status = -1;
    std::string err;
};

// A scratch directory holding its own copy of the program, so that the files it keeps
// beside itself (save RAM, states, logs) belong to this test alone.
struct program_dir {
    std::string dir;
    explicit program_dir(const char* tag)
    {
        dir = fe_scratch_dir(tag);
        std::filesystem::copy_file(std::string(TSL_BINARY_DIR) + "/frontend/tessaline", dir + "tessaline",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Kept after a failure for a look at its files; removed otherwise.
    ~program_dir()
    {
        if (!testing::Test::HasFailure()) {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    }
    run_result run(const std::string& args) const
    {
        std::string cmd = "cd '" + dir + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "
                          "timeout 300 ./tessaline " + args + " > out.txt 2> err.txt";
        int raw = std::system(cmd.c_str());
        run_result r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::vector<uint8_t> e = fe_read_file(dir + "err.txt");
        r.err.assign(e.begin(), e.end());
        return r;
    }
    void write_text(const std::string& name, const std::string& text) const
    {
        fe_write_file(dir + name, std::vector<uint8_t>(text.begin(), text.end()));
    }
};

// A synthetic image: stack pointer and reset vector, console name, every game mode of
// the main loop's table (0x0004C6, 21 longs) pointing at the wait for vertical blank
// (0x001D18) so that the game idles a frame at a time, and optionally a save-RAM record
// (odd bytes, non-volatile, 16 KiB).
std::vector<uint8_t> synthetic_rom(size_t size, bool save_ram)
{
    std::vector<uint8_t> rom(size, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; i++)
            if (at + i < rom.size()) rom[at + i] = (uint8_t)(v >> (24 - 8 * i));
    };
    put32(0, 0x00FFFE00);
    put32(4, 0x00000206);
    const char name[] = "ORVA DRIVE      ";
    for (size_t i = 0; i < 16 && 0x100 + i < size; i++) rom[0x100 + i] = (uint8_t)name[i];
    for (size_t i = 0; i < 21; i++) put32(0x4C6 + 4 * i, 0x001D18);
    if (save_ram) {
        put32(0x1B0, 0x5241F820);
        put32(0x1B4, 0x00200001);
        put32(0x1B8, 0x00203FFF);
    }
    return rom;
}

// "[FBHASH] frame=N w=W h=H hash=0x..." lines by frame.
struct picture { int w, h; std::string hash; };
std::map<uint32_t, picture> hashes(const std::string& err)
{
    std::map<uint32_t, picture> out;
    size_t pos = 0;
    while ((pos = err.find("[FBHASH] frame=", pos)) != std::string::npos) {
        unsigned f;
        int w, h;
        char hash[32];
        if (sscanf(err.c_str() + pos, "[FBHASH] frame=%u w=%d h=%d hash=%31s", &f, &w, &h, hash) == 4)
            out[f] = {w, h, hash};
        pos++;
    }
    return out;
}

size_t count_of(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) n++;
    return n;
}

TEST(Program, UsageAndRomErrors)
{
    program_dir p("e2e_usage");
    fe_write_file(p.dir + "empty.bin", {});
    fe_write_file(p.dir + "huge.bin", synthetic_rom(8388609, false));
    struct row { std::string args; int status; std::string message; };
    const row rows[] = {
        {"", 1, "Usage: ./tessaline <pellix.bin>"},
        {"--port game.bin", 1, "Usage:"},
        {"--turbo -x", 1, "Usage:"},
        {"missing.bin", 1, "fopen"},
        {"empty.bin", 1, "ROM size out of range: 0 bytes"},
        {"huge.bin", 1, "ROM size out of range: 8388609 bytes"},
    };
    for (const row& r : rows) {
        run_result res = p.run(r.args);
        EXPECT_EQ(res.status, r.status) << r.args << "\n" << res.err;
        EXPECT_NE(res.err.find(r.message), std::string::npos) << r.args << "\n" << res.err;
    }
    // The largest image is accepted.
    fe_write_file(p.dir + "max.bin", synthetic_rom(8388608, false));
    run_result res = p.run("max.bin --max-frames 1 --turbo");
    EXPECT_EQ(res.status, 0) << res.err;
}

TEST(Program, MaxFramesRunsExactlyThatMany)
{
    program_dir p("e2e_frames");
    fe_write_file(p.dir + "game.bin", synthetic_rom(0x10000, false));
    run_result res = p.run("game.bin --max-frames 3 --hash-frames 1 --port 4500");
    ASSERT_EQ(res.status, 0) << res.err;
    EXPECT_EQ(count_of(res.err, "[DONE] 3 frames completed\n"), 1u) << res.err;
    std::map<uint32_t, picture> h = hashes(res.err);
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h.begin()->first, 1u);
    EXPECT_EQ(h.rbegin()->first, 3u);
    // Without debug.ini a port only changes the window title: no server starts.
    EXPECT_EQ(res.err.find("[cmd]"), std::string::npos) << res.err;
    EXPECT_NE(res.err.find("[pacer] target frame rate: 59.9401 fps"), std::string::npos);
}

TEST(Program, StepScreenshotsAreValidPictures)
{
    program_dir p("e2e_shots");
    fe_write_file(p.dir + "game.bin", synthetic_rom(0x10000, false));
    run_result res = p.run("game.bin --max-frames 61 --turbo --hash-frames 61");
    ASSERT_EQ(res.status, 0) << res.err;
    std::map<uint32_t, picture> h = hashes(res.err);
    ASSERT_EQ(h.count(61), 1u);
    for (int f : {0, 30, 60}) {
        char name[64];
        snprintf(name, sizeof name, "screenshots/step2_f%04d.png", f);
        std::string out = fe_check_media("png " + p.dir + name);
        if (out.find("python3") != std::string::npos) GTEST_SKIP() << out;
        int raw = (3 * h[61].w + 1) * h[61].h;
        EXPECT_EQ(out, "png " + std::to_string(h[61].w) + " " + std::to_string(h[61].h) + " " + std::to_string(raw)) << name;
    }
    EXPECT_FALSE(fe_exists(p.dir + "screenshots/step2_f0015.png"));
    EXPECT_FALSE(fe_exists(p.dir + "screenshots/step2_f0090.png"));
}

// Sets colour 0 (the backdrop) through the VDP ports.
std::string backdrop(const char* colour)
{
    return std::string("WRITE_RAM32 C00004 C0000000\nWRITE_RAM16 C00000 ") + colour + "\n";
}

TEST(Program, LoadedStateGivesTheSavedPictures)
{
    program_dir p("e2e_state");
    fe_write_file(p.dir + "game.bin", synthetic_rom(0x10000, false));
    p.write_text("script.txt", "WAIT 5\n" + backdrop("0E00") + "WAIT 2\nSAVE_STATE " + p.dir + "s.bin\nWAIT 4\n" +
                                   backdrop("00E0") + "WAIT 3\nLOAD_STATE " + p.dir + "s.bin\nWAIT 5\nEXIT 0\n");
    run_result res = p.run("game.bin --input-script script.txt --hash-frames 1 --turbo");
    ASSERT_EQ(res.status, 0) << res.err;
    ASSERT_NE(res.err.find("[LOAD] loaded"), std::string::npos) << res.err;
    std::map<uint32_t, picture> h = hashes(res.err);
    // The save ran in the script step of frame S, the load in that of frame L.
    unsigned s = 0, l = 0;
    sscanf(res.err.c_str() + res.err.find("SAVE_STATE requested at frame"), "SAVE_STATE requested at frame %u", &s);
    sscanf(res.err.c_str() + res.err.find("LOAD_STATE requested at frame"), "LOAD_STATE requested at frame %u", &l);
    ASSERT_GT(s, 0u);
    ASSERT_GT(l, s + 3);
    for (unsigned k = 1; k <= 3; k++) EXPECT_EQ(h[l + k].hash, h[s + k].hash) << k;
    EXPECT_NE(h[l].hash, h[s + 1].hash) << "the picture did not change between save and load";
    // The script's exit shuts down at once: no further frame work (no hash) follows it.
    size_t exiting = res.err.find("[input_script] exiting per script directive (code=0)");
    ASSERT_NE(exiting, std::string::npos) << res.err;
    EXPECT_EQ(res.err.find("[FBHASH]", exiting), std::string::npos) << res.err.substr(exiting);
}

TEST(Program, DamagedStateFilesAreRefused)
{
    program_dir p("e2e_badstate");
    fe_write_file(p.dir + "game.bin", synthetic_rom(0x10000, false));
    // A good state, saved with a white backdrop, from a first run.
    p.write_text("save.txt", "WAIT 5\n" + backdrop("0EEE") + "WAIT 1\nSAVE_STATE " + p.dir + "good.bin\nWAIT 1\nEXIT 0\n");
    ASSERT_EQ(p.run("game.bin --input-script save.txt --turbo").status, 0);
    std::vector<uint8_t> good = fe_read_file(p.dir + "good.bin");
    ASSERT_GT(good.size(), 1000u);
    std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
    std::vector<uint8_t> oversized = good;
    oversized.push_back(0);
    fe_write_file(p.dir + "truncated.bin", truncated);
    fe_write_file(p.dir + "oversized.bin", oversized);

    // The reference run loads nothing; the others try to load a state at frame 8. A
    // refused file must leave every later picture as in the reference; the good file
    // (white backdrop) shows that the comparison would notice a load.
    const std::string tail = "WAIT 4\n" + backdrop("0E0E") + "WAIT 4\nEXIT 0\n";
    p.write_text("ref.txt", "WAIT 8\n" + tail);
    run_result ref = p.run("game.bin --input-script ref.txt --hash-frames 1 --turbo");
    ASSERT_EQ(ref.status, 0);
    std::map<uint32_t, picture> a = hashes(ref.err);
    struct row { const char* file; bool refused; };
    const row rows[] = {{"truncated.bin", true}, {"oversized.bin", true}, {"good.bin", false}};
    for (const row& r : rows) {
        p.write_text("load.txt", std::string("WAIT 8\nLOAD_STATE ") + p.dir + r.file + "\n" + tail);
        run_result res = p.run("game.bin --input-script load.txt --hash-frames 1 --turbo");
        ASSERT_EQ(res.status, 0) << res.err;
        std::map<uint32_t, picture> b = hashes(res.err);
        ASSERT_EQ(a.size(), b.size());
        size_t differing = 0;
        for (auto& [f, pic] : a) differing += b[f].hash != pic.hash;
        if (r.refused) {
            EXPECT_NE(res.err.find(std::string("[LOAD] failed/truncated ") + p.dir + r.file), std::string::npos)
                << res.err;
            EXPECT_EQ(differing, 0u) << r.file;
        } else {
            EXPECT_NE(res.err.find("[LOAD] loaded"), std::string::npos) << res.err;
            EXPECT_GT(differing, 0u);
        }
    }
}

TEST(Program, SaveRamFileThirtyFramesAfterAChange)
{
    program_dir p("e2e_sram");
    fe_write_file(p.dir + "tess.v1.bin", synthetic_rom(0x10000, true));
    // Map the save RAM and write one byte of it, then run on.
    p.write_text("script.txt", "WAIT 5\nWRITE_RAM8 A130F1 01\nWRITE_RAM8 200001 5A\nWAIT 45\nEXIT 0\n");
    run_result res = p.run("tess.v1.bin --input-script script.txt --hash-frames 1 --turbo");
    ASSERT_EQ(res.status, 0) << res.err;
    EXPECT_NE(res.err.find("[SRAM] no save file yet (" + p.dir + "tess.v1.srm)"), std::string::npos) << res.err;
    size_t write = res.err.find("WRITE_RAM8 at frame");
    size_t flushed = res.err.find("[SRAM] flushed 16384 bytes to " + p.dir + "tess.v1.srm");
    ASSERT_NE(write, std::string::npos);
    ASSERT_NE(flushed, std::string::npos) << res.err;
    // Frame F's hash follows the write; the flush follows the hash of frame F + 30.
    unsigned f = 0;
    sscanf(res.err.c_str() + write, "WRITE_RAM8 at frame %u", &f);
    std::string between = res.err.substr(write, flushed - write);
    EXPECT_EQ(count_of(between, "[FBHASH]"), 31u);
    EXPECT_NE(between.find("[FBHASH] frame=" + std::to_string(f + 30) + " "), std::string::npos);
    std::vector<uint8_t> srm = fe_read_file(p.dir + "tess.v1.srm");
    ASSERT_EQ(srm.size(), 16384u);
    EXPECT_EQ(srm[1], 0x5A);

    // The next start loads it.
    run_result again = p.run("tess.v1.bin --max-frames 1 --turbo");
    EXPECT_NE(again.err.find("[SRAM] loaded 16384/16384 bytes from " + p.dir + "tess.v1.srm"), std::string::npos)
        << again.err;
}

TEST(Program, SaveRamChangedInTheExitFrameIsNotLost)
{
    program_dir p("e2e_sram_exit");
    fe_write_file(p.dir + "game.bin", synthetic_rom(0x10000, true));
    // The write and the exit come in the same frame, before that frame's change check.
    p.write_text("script.txt", "WAIT 5\nWRITE_RAM8 A130F1 01\nWRITE_RAM8 200003 A5\nEXIT 0\n");
    run_result res = p.run("game.bin --input-script script.txt --turbo");
    ASSERT_EQ(res.status, 0) << res.err;
    EXPECT_NE(res.err.find("[SRAM] flushed 16384 bytes to " + p.dir + "game.srm"), std::string::npos) << res.err;
    std::vector<uint8_t> srm = fe_read_file(p.dir + "game.srm");
    ASSERT_EQ(srm.size(), 16384u);
    EXPECT_EQ(srm[3], 0xA5);
}

TEST(Program, WavCaptureOfAPsgToneAndScriptExitStatus)
{
    program_dir p("e2e_wav");
    fe_write_file(p.dir + "game.bin", synthetic_rom(0x10000, false));
    // Tone 0 at period 0x0FE, loudest, written by the 68000 side to the PSG port.
    p.write_text("script.txt", "WAIT 5\nWRITE_RAM8 C00011 8E\nWRITE_RAM8 C00011 0F\nWRITE_RAM8 C00011 90\n"
                               "WAIT 30\nEXIT 4\n");
    // Both sound backends play the same writes: same sizes, same pitch, same level.
    double levels[2] = {0, 0};
    const char* backends[2] = {"ours", "voskodemu"};
    for (int b = 0; b < 2; b++) {
        std::string wav_path = p.dir + backends[b] + ".wav";
        run_result res = p.run(std::string("game.bin --input-script script.txt --turbo --audio-backend=") +
                               backends[b] + " --wav " + wav_path);
        ASSERT_EQ(res.status, 4) << res.err;
        EXPECT_NE(res.err.find(std::string("[audio] backend=") + backends[b]), std::string::npos);
        unsigned exit_frame = 0;
        sscanf(res.err.c_str() + res.err.find("EXIT 4 at frame"), "EXIT 4 at frame %u", &exit_frame);
        ASSERT_GT(exit_frame, 30u);
        // Every frame is one block of 3732 stereo frames, and the header was finished.
        std::vector<uint8_t> wav = fe_read_file(wav_path);
        uint32_t data = exit_frame * 3732u * 4u;
        ASSERT_EQ(wav.size(), 44u + data) << backends[b];
        EXPECT_EQ(fe_le32(&wav[40]), data);
        EXPECT_EQ(fe_le32(&wav[4]), data + 36);
        std::string info = fe_check_media("wav " + wav_path);
        if (info.find("python3") != std::string::npos) GTEST_SKIP() << info;
        EXPECT_EQ(info, "wav 223721 2 2 " + std::to_string(exit_frame * 3732u));
        double hz = 0;
        sscanf(fe_check_media("freq " + wav_path + " 0").c_str(), "freq %lf", &hz);
        EXPECT_NEAR(hz, 3579545.0 / (32 * 254), 3.0) << backends[b];
        sscanf(fe_check_media("level " + wav_path + " 1").c_str(), "level %lf", &levels[b]);
        EXPECT_GT(levels[b], 100.0) << backends[b];
    }
    EXPECT_NEAR(levels[0], levels[1], levels[0] * 0.05);
}

TEST(Program, DebugIniTurnsTheServerOnAndSetsDefaults)
{
    program_dir p("e2e_ini");
    fe_write_file(p.dir + "game.bin", synthetic_rom(0x10000, false));
    int port = 20000 + (int)(getpid() % 20000);
    p.write_text("debug.ini", "port = " + std::to_string(port) + "\npacing=accurate\ninterlace_display=raw\n"
                              "target_fps=50\n");
    run_result res = p.run("game.bin --max-frames 2 --turbo");
    ASSERT_EQ(res.status, 0) << res.err;
    EXPECT_NE(res.err.find("[cmd] Listening on 127.0.0.1:" + std::to_string(port)), std::string::npos) << res.err;
    EXPECT_NE(res.err.find("[pacing] mode=accurate"), std::string::npos);
    EXPECT_NE(res.err.find("[display] interlace_display=raw"), std::string::npos);
    EXPECT_NE(res.err.find("[pacer] target frame rate: 50.0000 fps"), std::string::npos);
    EXPECT_TRUE(fe_exists(p.dir + "dispatch_misses.log"));

    // The command line wins over the file.
    res = p.run("game.bin --max-frames 2 --turbo --pacing=fiber --interlace-display tv --target-fps 30 --port " +
                std::to_string(port + 1));
    ASSERT_EQ(res.status, 0) << res.err;
    EXPECT_NE(res.err.find("[cmd] Listening on 127.0.0.1:" + std::to_string(port + 1)), std::string::npos) << res.err;
    EXPECT_NE(res.err.find("[pacing] mode=fiber"), std::string::npos);
    EXPECT_NE(res.err.find("[display] interlace_display=tv"), std::string::npos);
    EXPECT_NE(res.err.find("[pacer] target frame rate: 30.0000 fps"), std::string::npos);
    res = p.run("game.bin --max-frames 1 --turbo --pacing sideways");
    EXPECT_NE(res.err.find("[pacing] unknown mode 'sideways'"), std::string::npos) << res.err;
}

TEST(Program, DeveloperTraceAndRamDumps)
{
    program_dir p("e2e_dev");
    fe_write_file(p.dir + "game.bin", synthetic_rom(0x10000, false));
    // A gameplay mode with the lead character present, a marker word, and a scripted dump.
    p.write_text("script.txt", "WAIT 5\nWRITE_RAM8 FFF600 0C\nWRITE_RAM8 FFB000 01\nWRITE_RAM16 FF0010 ABCD\nWAIT 2\n"
                               "DUMP_RAM script_dump.bin\nWAIT 60\nEXIT 0\n");
    run_result res = p.run("game.bin --input-script script.txt --turbo --framelog trace.txt");
    ASSERT_EQ(res.status, 0) << res.err;
    std::vector<uint8_t> trace = fe_read_file(p.dir + "trace.txt");
    std::string t(trace.begin(), trace.end());
    EXPECT_EQ(t.rfind("F000 mode=", 0), 0u) << t.substr(0, 80);
    EXPECT_NE(t.find("\nF010 mode=0C "), std::string::npos) << t.substr(0, 1000);
    EXPECT_NE(t.find(" obj0=01/00 "), std::string::npos);

    // The scripted dump is in the game's byte order; the automatic one (50 gameplay
    // frames in) holds the core's host-order words.
    std::vector<uint8_t> dump = fe_read_file(p.dir + "script_dump.bin");
    ASSERT_EQ(dump.size(), 65536u);
    EXPECT_EQ(dump[0x10], 0xAB);
    EXPECT_EQ(dump[0x11], 0xCD);
    EXPECT_NE(res.err.find("[RAMDUMP] Wrote " + p.dir + "ramdump_native.bin (50 gameplay frames in)"), std::string::npos)
        << res.err;
    std::vector<uint8_t> host = fe_read_file(p.dir + "ramdump_native.bin");
    ASSERT_EQ(host.size(), 65536u);
    uint16_t word;
    memcpy(&word, &host[0x10], 2);
    EXPECT_EQ(word, 0xABCD);
}

// ---------------------------------------------------------------------------
// Reliability: no save lost on any end, no file replaced that is not the program's to replace.

// The WAV header's sizes agree with the data that follows it.
void expect_finished_wav(const std::string& path)
{
    std::vector<uint8_t> wav = fe_read_file(path);
    ASSERT_GT(wav.size(), 44u) << path;
    EXPECT_EQ(fe_le32(&wav[40]), wav.size() - 44) << path;
    EXPECT_EQ(fe_le32(&wav[4]), wav.size() - 8) << path;
}

TEST(Program, StateOfAnotherCartridgeIsRefusedAndTheSaveFileKept)
{
    program_dir p("e2e_foreign_state");
    fe_write_file(p.dir + "plain.bin", synthetic_rom(0x10000, false));
    fe_write_file(p.dir + "game.bin", synthetic_rom(0x10000, true));
    // A state of the cartridge without save RAM, and one of the game itself.
    p.write_text("plain.txt", "WAIT 3\nSAVE_STATE plain_state.bin\nWAIT 1\nEXIT 0\n");
    ASSERT_EQ(p.run("plain.bin --input-script plain.txt --turbo").status, 0);
    p.write_text("own.txt", "WAIT 3\nWRITE_RAM8 A130F1 01\nWRITE_RAM8 200001 5A\nSAVE_STATE own_state.bin\nEXIT 0\n");
    ASSERT_EQ(p.run("game.bin --input-script own.txt --turbo").status, 0);
    std::vector<uint8_t> srm = fe_read_file(p.dir + "game.srm");
    ASSERT_EQ(srm.size(), 16384u);
    ASSERT_EQ(srm[1], 0x5A);
    // The game's own state with a save-RAM size of 64 written into it.
    std::vector<uint8_t> sixty_four = fe_read_file(p.dir + "own_state.bin");
    ASSERT_GT(sixty_four.size(), offsetof(VoskODEmu, external_ram_info) + 8);
    uint64_t size = 64;
    memcpy(&sixty_four[offsetof(VoskODEmu, external_ram_info) + offsetof(ExternalRAM, size)], &size, 8);
    fe_write_file(p.dir + "sixty_four.bin", sixty_four);

    struct row { const char* state; const char* reason; };
    const row rows[] = {
        {"plain_state.bin", "save-RAM size 0 differs from the cartridge's 16384"},
        {"sixty_four.bin", "save-RAM size 64 differs from the cartridge's 16384"},
    };
    for (const row& r : rows) {
        // Loaded, then 40 frames on: a state taken would have set the file's size by then.
        p.write_text("load.txt", std::string("WAIT 5\nLOAD_STATE ") + r.state + "\nWAIT 40\nEXIT 0\n");
        run_result res = p.run("game.bin --input-script load.txt --turbo");
        ASSERT_EQ(res.status, 0) << res.err;
        EXPECT_NE(res.err.find(p.dir + r.state + ": " + r.reason), std::string::npos) << res.err;
        EXPECT_NE(res.err.find("[LOAD] failed/truncated " + p.dir + r.state), std::string::npos) << res.err;
        EXPECT_EQ(fe_read_file(p.dir + "game.srm"), srm) << r.state;
    }
    // The game's own state loads.
    p.write_text("load.txt", "WAIT 5\nLOAD_STATE own_state.bin\nWAIT 40\nEXIT 0\n");
    run_result res = p.run("game.bin --input-script load.txt --turbo");
    EXPECT_NE(res.err.find("[LOAD] loaded " + p.dir + "own_state.bin"), std::string::npos) << res.err;
    EXPECT_EQ(fe_read_file(p.dir + "game.srm").size(), 16384u);
}

TEST(Program, FatalEndsKeepTheLastSaveRamChangeAndFinishTheCapture)
{
    program_dir p("e2e_fatal");
    // The vertical-blank routine of table entry 1 (vint_routine 2) is the endless
    // colour-cycling error loop at 0x00052A: run inside the interrupt, it never yields,
    // and the runtime's watchdog stops the program.
    std::vector<uint8_t> rom = synthetic_rom(0x10000, true);
    rom[0x5E8] = 0xFF;
    rom[0x5E9] = 0x44;  // 0x0005E6 - 0xBC = 0x00052A
    fe_write_file(p.dir + "game.bin", rom);
    // Once the game's main loop runs (its vertical blank counts frames), a change of the
    // save RAM, and ten frames later another, made in the very tick that ends the program.
    const std::string change =
        "WAIT_RAM16 FFFE0E 0001\nWRITE_RAM8 A130F1 01\nWRITE_RAM8 200001 A5\nWAIT 10\nWRITE_RAM8 200003 C3\n";
    struct row { const char* what; std::string script; int status; const char* message; };
    const row rows[] = {
        {"failed assertion", change + "ASSERT_RAM8 FFF600 77\nWAIT 100\nEXIT 0\n", 3, "ASSERT_RAM8 $FFF600 expected $77"},
        {"watchdog", change + "WRITE_RAM8 FFF62A 02\nWAIT 100\nEXIT 0\n", 2, "watchdog"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        remove((p.dir + "game.srm").c_str());
        p.write_text("script.txt", r.script);
        run_result res = p.run("game.bin --input-script script.txt --turbo --wav capture.wav");
        ASSERT_EQ(res.status, r.status) << res.err;
        EXPECT_NE(res.err.find(r.message), std::string::npos) << res.err;
        std::vector<uint8_t> srm = fe_read_file(p.dir + "game.srm");
        ASSERT_EQ(srm.size(), 16384u) << res.err;
        EXPECT_EQ(srm[1], 0xA5);
        EXPECT_EQ(srm[3], 0xC3) << "the change of the last frame was lost";
        expect_finished_wav(p.dir + "capture.wav");
    }
}

// Starts the program without waiting; its standard error goes to err.txt.
pid_t start_program(const program_dir& p, const std::string& args)
{
    std::string cmd = "cd '" + p.dir + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "
                      "exec ./tessaline " + args + " > out.txt 2> err.txt";
    const char* argv[] = {"/bin/sh", "-c", cmd.c_str(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
    return pid;
}

// Waits for the program to end; a program still running after five minutes is killed
// (the bound is against a hang only). Returns the exit status, or -1.
int wait_program(pid_t pid)
{
    int raw = 0;
    for (int i = 0; i < 300 * 20; i++) {
        pid_t r = waitpid(pid, &raw, WNOHANG);
        if (r == pid) return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &raw, 0);
    return -1;
}

TEST(Program, HangUpEndsTheProgramAsTerminateDoesWithEverythingWritten)
{
    program_dir p("e2e_hangup");
    fe_write_file(p.dir + "game.bin", synthetic_rom(0x10000, true));
    // At the display's pace the save RAM changes in every frame, for about a minute.
    std::string script = "WAIT 2\nWRITE_RAM8 A130F1 01\n";
    for (int i = 0; i < 2000; i++) script += "WRITE_RAM8 200001 " + std::to_string(10 + i % 80) + "\nWAIT 1\n";
    p.write_text("script.txt", script);
    pid_t pid = start_program(p, "game.bin --input-script script.txt --wav capture.wav");
    ASSERT_GT(pid, 0);
    // Once a few changes have been made, the terminal goes away.
    std::string err;
    for (int i = 0; i < 120 * 20 && count_of(err, "WRITE_RAM8 at frame") < 5; i++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::vector<uint8_t> e = fe_read_file(p.dir + "err.txt");
        err.assign(e.begin(), e.end());
    }
    ASSERT_GE(count_of(err, "WRITE_RAM8 at frame"), 5u) << err;
    kill(pid, SIGHUP);
    ASSERT_EQ(wait_program(pid), 0);
    std::vector<uint8_t> e = fe_read_file(p.dir + "err.txt");
    err.assign(e.begin(), e.end());
    // The value of the last change made before the end is the one on disk.
    size_t last = err.rfind("($200001=$");
    ASSERT_NE(last, std::string::npos) << err;
    unsigned value = 0;
    sscanf(err.c_str() + last, "($200001=$%02X)", &value);
    std::vector<uint8_t> srm = fe_read_file(p.dir + "game.srm");
    ASSERT_EQ(srm.size(), 16384u) << err;
    EXPECT_EQ(srm[1], value);
    EXPECT_NE(err.find("[SRAM] flushed 16384 bytes"), std::string::npos);
    expect_finished_wav(p.dir + "capture.wav");
}

TEST(Program, StartUpRefusesFifosAndDevicesItWouldReadForEver)
{
    program_dir p("e2e_fifos");
    fe_write_file(p.dir + "game.bin", synthetic_rom(0x10000, true));
    ASSERT_EQ(mkfifo((p.dir + "rom_fifo.bin").c_str(), 0600), 0);
    // A save file that is a FIFO (or a link, which the first write-back could not
    // replace): the program refuses to start rather than lose the game's saves.
    ASSERT_EQ(mkfifo((p.dir + "game.srm").c_str(), 0600), 0);
    run_result res = p.run("game.bin --max-frames 1 --turbo");
    EXPECT_EQ(res.status, 1) << res.err;
    EXPECT_NE(res.err.find("[SRAM] " + p.dir + "game.srm is not a regular file; refusing to start"), std::string::npos)
        << res.err;
    remove((p.dir + "game.srm").c_str());
    fe_write_file(p.dir + "elsewhere.srm", std::vector<uint8_t>(16384, 1));
    ASSERT_EQ(symlink((p.dir + "elsewhere.srm").c_str(), (p.dir + "game.srm").c_str()), 0);
    res = p.run("game.bin --max-frames 1 --turbo");
    EXPECT_EQ(res.status, 1) << res.err;
    EXPECT_NE(res.err.find("game.srm is not a regular file; refusing to start"), std::string::npos) << res.err;
    remove((p.dir + "game.srm").c_str());

    // A ROM image named near the longest file name, with a short extension: its save-RAM
    // name would be one character too long for any file, so no save could be kept.
    const std::string near_longest = std::string(252, 'n');
    fe_write_file(p.dir + near_longest + ".md", synthetic_rom(0x10000, true));
    res = p.run(near_longest + ".md --max-frames 1 --turbo");
    EXPECT_EQ(res.status, 1) << res.err;
    EXPECT_NE(res.err.find("is longer than a file name may be (256 > 255); refusing to start"), std::string::npos)
        << res.err;
    // With the usual extension the save-RAM name is as long as the image's, and it is kept.
    const std::string longest = std::string(251, 'n');
    fe_write_file(p.dir + longest + ".bin", synthetic_rom(0x10000, true));
    p.write_text("save.txt", "WAIT 3\nWRITE_RAM8 A130F1 01\nWRITE_RAM8 200001 3C\nEXIT 0\n");
    res = p.run(longest + ".bin --input-script save.txt --turbo");
    EXPECT_EQ(res.status, 0) << res.err;
    std::vector<uint8_t> kept = fe_read_file(p.dir + longest + ".srm");
    ASSERT_EQ(kept.size(), 16384u) << res.err;
    EXPECT_EQ(kept[1], 0x3C);

    res = p.run("rom_fifo.bin --max-frames 1 --turbo");
    EXPECT_EQ(res.status, 1) << res.err;
    EXPECT_NE(res.err.find("ROM image rom_fifo.bin is not a regular file"), std::string::npos) << res.err;

    // A script that never ends is refused, and the game runs on its own input.
    res = p.run("game.bin --input-script /dev/zero --max-frames 3 --turbo");
    EXPECT_EQ(res.status, 0) << res.err;
    EXPECT_NE(res.err.find("input_script: '/dev/zero' is not a regular file"), std::string::npos) << res.err;
    EXPECT_NE(res.err.find("[DONE] 3 frames completed"), std::string::npos) << res.err;
    struct stat st;
    ASSERT_EQ(lstat((p.dir + "rom_fifo.bin").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(Program, DeepInstallDirectoryKeepsItsFilesWhole)
{
    // An install directory of more than 600 characters, in components of 120.
    std::string top = fe_scratch_dir("deep");
    std::string dir = top;
    for (int i = 0; i < 5; i++) dir += std::string(119, (char)('a' + i)) + "/";
    ASSERT_GT(dir.size(), 600u);
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(std::string(TSL_BINARY_DIR) + "/frontend/tessaline", dir + "tessaline");
    fe_write_file(dir + "game.bin", synthetic_rom(0x10000, true));
    int port = 20000 + (int)((getpid() + 7) % 20000);
    std::string ini = "port=" + std::to_string(port) + "\ntarget_fps=50\n";
    fe_write_file(dir + "debug.ini", std::vector<uint8_t>(ini.begin(), ini.end()));
    std::string script = "WAIT 3\nWRITE_RAM8 A130F1 01\nWRITE_RAM8 200001 6B\nWAIT 2\nSAVE_STATE slot.bin\nEXIT 0\n";
    fe_write_file(dir + "script.txt", std::vector<uint8_t>(script.begin(), script.end()));
    // Started by its full path from the directory at the top, as a program on the PATH is.
    std::string cmd = "cd '" + top + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "
                      "timeout 300 '" + dir + "tessaline' '" + dir + "game.bin' --input-script '" + dir +
                      "script.txt' --turbo > '" + dir + "out.txt' 2> '" + dir + "err.txt'";
    int raw = std::system(cmd.c_str());
    std::vector<uint8_t> e = fe_read_file(dir + "err.txt");
    std::string err(e.begin(), e.end());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << err;
    // debug.ini was read; the save RAM, the state and the server's log lie beside the program.
    EXPECT_NE(err.find("[pacer] target frame rate: 50.0000 fps"), std::string::npos) << err;
    EXPECT_NE(err.find("[cmd] Listening on 127.0.0.1:" + std::to_string(port)), std::string::npos) << err;
    std::vector<uint8_t> srm = fe_read_file(dir + "game.srm");
    ASSERT_EQ(srm.size(), 16384u) << err;
    EXPECT_EQ(srm[1], 0x6B);
    EXPECT_EQ(fe_read_file(dir + "slot.bin").size(), sizeof(VoskODEmu) + 92);
    EXPECT_TRUE(fe_exists(dir + "dispatch_misses.log"));
    // Nothing landed in a directory above it under a cut name (the step screenshots and
    // the runtime's frame log go to the working directory, as always).
    size_t files_outside = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(top))
        if (entry.is_regular_file() && entry.path().string().rfind(dir, 0) != 0 &&
            entry.path().string().rfind(top + "screenshots/", 0) != 0 &&
            entry.path().string() != top + "framelog_step2.txt") {
            files_outside++;
            ADD_FAILURE() << "a file outside the program's directory: " << entry.path();
        }
    EXPECT_EQ(files_outside, 0u);
}

}  // namespace
